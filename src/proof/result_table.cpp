// Result table of a joint: stiffness of both sides, U of the connection, node equilibrium.

#include "proof/result_table.h"

#include <algorithm>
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

// Where the member ends act and how their forces lie, in the plane of the joint: x to the right,
// y up, from the node (the column axis on the system line of the right beam, or of the left one
// where it stands alone).
struct Node_Geometry {
    double alpha[2];       // right and left beam: inclination of the system line, rising away from the column (rad)
    double beam[2][2];     // (x, y) of the right and the left beam end
    double column[2][2];   // (x, y) of the column end below and above
    double alpha_c;        // column head: inclination of the column's cuts (rad)
};

// The beam of side s at the column face: the height of its system line there above the lower column
// cut (the top edge at d_st, the member axis distance below it, for an end plate t_p tan(alpha)
// less), as the transformation of the internal forces places it.
double Beam_Axis_Height(const Joint_Geometry_Record& g, int s)
{
    const Joint_Side_Record& side = g.side[s];
    double y = g.column.stiffener_spacing + g.column.top_stiffener_position - Calc_Member_Axis_Distance(&side, 0);
    if (s == 1) y -= g.side_offset;
    if (side.joint_type == JOINT_END_PLATE) y -= side.end_plate.T * std::tan(side.joint_angle * DEG);
    return y;
}

// The node geometry of a beam-to-column joint or a column head. The side that stands alone (or the
// right one of two) sets the node; its column face lies h_c - z_c from the column axis, the other
// face z_c. Where one side stands alone, the other beam end is the cantilever arm, in line with the
// beam. With two sides, the left beam's system line meets the column axis the beam axis offset
// lower. Section forces act at the column faces and at the column cuts (d_st apart); node forces
// at the node, the left beam's where its own system line meets the column axis.
Node_Geometry Make_Node_Geometry(const Joint_Record* j)
{
    const Joint_Geometry_Record& g = j->geometry;
    const int ref = g.sides == JOINT_SIDE_LEFT ? 1 : 0, other = 1 - ref;
    const double sign = ref == 0 ? 1.0 : -1.0;   // x of the reference side's face
    const double face[2] = {g.column.profile.H - g.column.profile.Z_S, g.column.profile.Z_S};
    Node_Geometry n{};
    n.alpha[ref] = g.side[ref].joint_angle * DEG;
    n.alpha[other] = g.sides == JOINT_SIDES_BOTH ? g.side[other].joint_angle * DEG : -n.alpha[ref];
    n.alpha_c = Calc_Column_Head_Angle(&g, 0);
    const double y_node = Beam_Axis_Height(g, ref) - face[0] * std::tan(n.alpha[ref]);
    const double offset = Calc_Beam_Axis_Offset(&g);
    if (j->load_cases.kind == LOAD_KIND_NODE) {
        n.beam[other][1] = -offset;
        return n;
    }
    n.beam[ref][0] = sign * face[0];
    n.beam[ref][1] = face[0] * std::tan(n.alpha[ref]);
    n.beam[other][0] = -sign * face[1];
    n.beam[other][1] = -offset + face[1] * std::tan(n.alpha[other]);
    n.column[0][1] = -y_node;
    n.column[1][1] = g.column.stiffener_spacing - y_node;
    return n;
}

}  // namespace

// The forces the member ends exert on the node, in the sign convention of EC 3-1-8 (positive N
// compression, positive M tension at the top; statics changes N and M at every end and V at the
// left beam and the column below): a beam's N pushes the node away from it and its V pulls it down,
// M acts clockwise at the right beam and counter-clockwise at the left one; the column below pushes
// it up by N and to the right by V with M counter-clockwise, the column above down, to the right,
// clockwise. Forces on the system axes (section and node forces) are turned by each beam's
// inclination, the column standing upright; forces perpendicular to the connection planes are
// normal and tangential to them: the beams' column faces stand upright, and the column's cuts lie
// at the column head's inclination. H to the right, V up, M counter-clockwise about the node.
void Calc_Node_Equilibrium(const Joint_Record* j, int k, double sums[3])
{
    sums[0] = sums[1] = sums[2] = 0.0;
    const Load_Case_Row_Record* rows = Get_Active_Load_Cases(&j->load_cases);
    if (!rows || k < 0 || k >= j->load_cases.count) return;
    double v[12];
    std::copy(rows[k].values, rows[k].values + 12, v);
    const int kind = j->load_cases.kind;
    if (kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS) {
        for (int end = 0; end < 4; ++end) v[3 * end] = -v[3 * end], v[3 * end + 1] = -v[3 * end + 1];
        v[5] = -v[5];
        v[8] = -v[8];
    }
    const Node_Geometry n = Make_Node_Geometry(j);
    const bool plane = kind == LOAD_KIND_PLANE;
    auto add = [sums](const double at[2], double F_x, double F_y, double M) {
        sums[0] += F_x;
        sums[1] += F_y;
        sums[2] += at[0] * F_y - at[1] * F_x + M;
    };
    for (int b = 0; b < 2; ++b) {
        const double N = v[3 * b], M = v[3 * b + 1], V = v[3 * b + 2], a = plane ? 0.0 : n.alpha[b];
        const double N_d = N * std::cos(a) - V * std::sin(a), V_d = N * std::sin(a) + V * std::cos(a);
        add(n.beam[b], b == 0 ? -N_d : N_d, -V_d, b == 0 ? -M : M);
    }
    const double a_c = plane ? n.alpha_c : 0.0, c = std::cos(a_c), s = std::sin(a_c);
    for (int e = 0; e < 2; ++e) {
        const double N = v[6 + 3 * e], M = v[7 + 3 * e], V = v[8 + 3 * e], toward = e == 0 ? 1.0 : -1.0;
        add(n.column[e], -toward * N * s + V * c, toward * N * c + V * s, toward * M);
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
    Governing_Marks marks;
    for (int k = 0; k < n; ++k) {
        const Load_Case_Summary_Record c = j->summaries->Get(k);
        Print_Case_Number_Cell(list, k + 1);
        if (R0) Print_Rotation_Cells(list, c.side[0]);
        if (R1) Print_Rotation_Cells(list, c.side[1]);
        if (U) marks |= Print_Governing_Cell(list, c.U_Joint, gov, 1, j->print_control.tolerance);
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
    const std::string legend = Get_Governing_Marks_Legend(marks);
    if (!legend.empty()) Printf_OLI(list, "%s\n", legend.c_str());
    Set_OLI_Para_Style(4);
    Add_OLI_Para_Space(0.3);
}
