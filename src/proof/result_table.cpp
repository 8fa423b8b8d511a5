// Result table of a joint: stiffness of both sides, U of the connection, node equilibrium.

#include "proof/result_table.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "frame/utilisation_cells.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_geometry.h"
#include "joint/side_result.h"
#include "joint/case_summary_store.h"
#include "proof/proof_options.h"
#include "proof/utilisation_table.h"

namespace {

constexpr double DEG = 0.017453292519943295;

bool Any_Case(const Joint_Record* j, bool (*test)(const Load_Case_Summary_Record&, int), int side)
{
    for (int k = 0; k < j->load_cases.count && j->summaries; ++k)
        if (test(j->summaries->Get(k), side)) return true;
    return false;
}

void Print_Equilibrium_Cells(FILE* list, const double sums[3])
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    const double shown[3] = {std::fabs(sums[0]) * 0.001, std::fabs(sums[1]) * 0.001, std::fabs(sums[2]) * 1e-6};
    for (double v : shown) {
        if (v >= 1e7) io->fprintf(list, "   \xEC    ");
        else io->fprintf(list, "%7.2lf ", v);
    }
    const bool ok = std::fabs(sums[0]) <= 1000 && std::fabs(sums[1]) <= 1000 && std::fabs(sums[2]) <= 1e6;
    io->fprintf(list, " %s ", ok ? Get_OLI_Mark_Ok() : Get_OLI_Mark_Blue_Alert());
}

}  // namespace

// Member ends b1 (right beam), b2 (left beam), c1 (column below), c2 (column above); each end's
// N acts along the member axis pointing away from the node (tension positive), V across it, M
// about the node; the beams' inclinations turn their forces, and the offset e between the
// beams' system lines gives the left beam's forces a lever arm about the node.
void Calc_Node_Equilibrium(const Joint_Record* j, int k, double sums[3])
{
    sums[0] = sums[1] = sums[2] = 0.0;
    const Load_Case_Row_Record* rows = Get_Active_Load_Cases(&j->load_cases);
    if (!rows || k < 0 || k >= j->load_cases.count) return;
    const double* v = rows[k].values;
    const double a1 = j->geometry.side[0].beam_angle * DEG, a2 = j->geometry.side[1].beam_angle * DEG;
    // Directions from the node: right beam, left beam, column below, column above.
    const double dir[4][2] = {{std::cos(a1), std::sin(a1)}, {-std::cos(a2), std::sin(a2)}, {0, -1}, {0, 1}};
    const double e = j->geometry.sides == JOINT_SIDES_BOTH ? Calc_Beam_Axis_Offset(&j->geometry) : 0.0;
    for (int end = 0; end < 4; ++end) {
        const double N = v[3 * end], M = v[3 * end + 1], V = v[3 * end + 2];
        const double Fx = N * dir[end][0] - V * dir[end][1], Fy = N * dir[end][1] + V * dir[end][0];
        sums[0] += Fx;
        sums[1] += Fy;
        sums[2] += M;
        if (end == 1) sums[2] += -Fx * e;
    }
}

void Print_Result_Table(const Joint_Record* j, FILE* list)
{
    if (!list || !j) return;
    const Joint_Geometry_Record& g = j->geometry;
    if (g.config != JOINT_BEAM_TO_COLUMN && g.config != JOINT_COLUMN_HEAD) return;
    const bool both = g.sides == JOINT_SIDES_BOTH && !(g.config == JOINT_COLUMN_HEAD && g.variant == 1);
    bool E, R0 = false, R1 = false, U = false;
    if (both) {
        E = Opt_Equilibrium_Output(j);
        R0 = Any_Case(j, [](const Load_Case_Summary_Record& c, int s) { return c.side[s].S_j_ini > 0.001; }, 0);
        R1 = Any_Case(j, [](const Load_Case_Summary_Record& c, int s) { return c.side[s].S_j_ini > 0.001; }, 1);
        U = j->input_state && Any_Case(j, [](const Load_Case_Summary_Record& c, int) { return c.U_Joint > 0.001; }, 0);
    } else {
        E = Opt_Equilibrium_Output(j) && !Opt_Column_End(j);
    }
    if (!E && !R0 && !R1 && !U) return;
    const int n = j->summaries ? j->load_cases.count : 0;
    double gov = 0.0;
    for (int k = 0; k < n; ++k) gov = std::fmax(gov, j->summaries->Get_U_Joint(k));
    if (j->results_flag) gov = -1.0;
    if (both) {
        Printf_OLI(list, "%s" OLI_HEAD "%s%s%s der Verbindung\n", OLI_Line_Prefix, U ? "Ausnutzung" : "",
                   U && (R0 || R1) ? "/" : "", R0 || R1 ? "Rotation" : "");
        End_OLI_Paragraph(list);
    } else {
        OLI_setYPositionCM(list, 1, 0.3);
    }
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    const int r0 = R0 ? 3 : 0, r1 = R1 ? 3 : 0;
    const double base = U ? 12.5 : 4.5;
    OLI_setFlags(list, 640);
    io->fprintf(list, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 5", both || E ? 2 : 1);
    if (n > 20) io->fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    io->fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * r0 + 4.5, 8.0 * (r0 + r1) + 4.5, base + 8.0 * (r0 + r1));
    if (both || E) {
        io->fprintf(list, "     ");
        if (R0) io->fprintf(list, "%s", both ? "         rechts         " : "                        ");
        if (R1) io->fprintf(list, "%s", both ? "          links         " : "                        ");
        if (U) io->fprintf(list, "        ");
        if (E) io->fprintf(list, "       Gleichgewicht  ");
        io->fprintf(list, "\n");
    }
    const char* rot_head = "   S" OLI_SUB "j,ini" OLI_RST "  S" OLI_SUB "j" OLI_RST "      " SYM_PHI OLI_SUB "j" OLI_RST "   ";
    io->fprintf(list, " Lk  %s%s%s%s\n", R0 ? rot_head : "", R1 ? rot_head : "", U ? "   U" OLI_SUB "j" OLI_RST "   " : "",
                E ? "    " SYM_SUM "H      " SYM_SUM "V      " SYM_SUM "M" : "");
    io->fprintf(list, " --  %s%s%s%s\n", R0 ? "  MNm/rad MNm/rad  °    " : "", R1 ? "  MNm/rad MNm/rad  °    " : "",
                U ? "        " : "", E ? "    kN      kN      kNm              " : "");
    for (int k = 0; k < n; ++k) {
        const Load_Case_Summary_Record c = j->summaries->Get(k);
        Print_Case_Number_Cell(list, k + 1);
        if (R0) Print_Rotation_Cells(list, c.side[0]);
        if (R1) Print_Rotation_Cells(list, c.side[1]);
        if (U) Print_Governing_Cell(list, c.U_Joint, gov, 1, j->print_control.tolerance);
        if (E) {
            double sums[3];
            Calc_Node_Equilibrium(j, k, sums);
            Print_Equilibrium_Cells(list, sums);
        }
        io->fprintf(list, "\n");
    }
    io->fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5);
    OLI_setFlags(list, 896);
    Set_OLI_Para_Style(3);
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    int i = 0;
    if (both && (R0 || R1)) {
        Print_OLI_List_Item(list, i++, 5, "S" OLI_SUB "j,ini" OLI_RST ": Anfangsrotationssteifigkeit");
        Print_OLI_List_Item(list, i++, 5, "S" OLI_SUB "j" OLI_RST ": Rotationssteifigkeit");
        Print_OLI_List_Item(list, i++, 5, SYM_PHI OLI_SUB "j" OLI_RST ": Verdrehung");
    }
    if (U) Print_OLI_List_Item(list, i++, 5, "U" OLI_SUB "j" OLI_RST ": Ausnutzung der Verbindung");
    if (E) {
        char text[80];
        snprintf(text, sizeof text, "Gleichgewichtstoleranzen %.0lf kN / %.0lf kNm", 1.0, 1.0);
        Print_OLI_List_Item(list, i++, 5, text);
    }
    Printf_OLI(list, "\n");
    if (U) Printf_OLI(list, OLI_HEAD "*" OLI_RST ") maximale Ausnutzung\n");
    Set_OLI_Para_Style(4);
    Add_OLI_Para_Space(0.3);
}
