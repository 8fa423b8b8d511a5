// The utilisation table of a computation model, with its legend.

#include "proof/utilisation_table.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "base/numeric.h"
#include "frame/utilisation_cells.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "listlayout/oli_layout.h"
#include "joint/side_result.h"
#include "joint/load_case_results.h"
#include "base/utilisation_rule.h"

namespace {

// A macro rather than a constant, so that it joins the neighbouring string literals at compile
// time. It is one byte, which lets the infinity cell of Print_Rotation_Cells keep eight
// characters: three blanks, the sign, four blanks.
#define SYM_INFINITY "\xEC"
#define SYM_SIGMA_U "\xCC"

// 180 / pi; phi_j_Ed is held in radians and printed in degrees.
constexpr double RAD_TO_DEG = 57.29577951308232;

// The member pointer lets one list drive the choice of columns, the header, the rows, the legend
// and the search for the governing check, so these agree on order and wording.
struct Table_Column {
    double Joint_Side_Summary_Record::*field;
    // Eight visible characters, not counting the OLI marks: two blanks, "U", the index, then
    // blanks as filler, so "m" takes four and "wp" three. A header of another width would shift
    // the columns against the cells and the "---" rule below it.
    const char* header;
    // Points to a string literal, so Get_Governing_Check_Legend can hand it out without the caller
    // owning or freeing it.
    const char* legend;
    // Shown only where it gives a case its U: the c/t ratios of the sections at the cut, which
    // count for U as every check does but would otherwise fill a column in nearly every table.
    bool where_governing = false;
};

// The sections at the cut (stresses, then the c/t ratios), the checks of the joint, U, then the
// thermal layer; U and the rotation columns are handled apart.
const Table_Column CHECK_COLUMNS[] = {
    {&Joint_Side_Summary_Record::U_Stress_Beam, "  U" OLI_SUB SYM_SIGMA_U ",b" OLI_RST "  ",
     "U" OLI_SUB SYM_SIGMA_U ",b" OLI_RST ": Spannungsausnutzung am Träger"},
    {&Joint_Side_Summary_Record::U_Stress_Column, "  U" OLI_SUB SYM_SIGMA_U ",c" OLI_RST "  ",
     "U" OLI_SUB SYM_SIGMA_U ",c" OLI_RST ": Spannungsausnutzung an der Stütze"},
    {&Joint_Side_Summary_Record::U_Stress_Haunch, "  U" OLI_SUB SYM_SIGMA_U ",v" OLI_RST "  ",
     "U" OLI_SUB SYM_SIGMA_U ",v" OLI_RST ": Spannungsausnutzung am Träger (Voutenanschnitt)"},
    {&Joint_Side_Summary_Record::U_CT_Beam, "  U" OLI_SUB "c/t,b" OLI_RST,
     "U" OLI_SUB "c/t,b" OLI_RST ": c/t-Ausnutzung am Träger", true},
    {&Joint_Side_Summary_Record::U_CT_Column, "  U" OLI_SUB "c/t,c" OLI_RST,
     "U" OLI_SUB "c/t,c" OLI_RST ": c/t-Ausnutzung an der Stütze", true},
    {&Joint_Side_Summary_Record::U_CT_Haunch, "  U" OLI_SUB "c/t,v" OLI_RST,
     "U" OLI_SUB "c/t,v" OLI_RST ": c/t-Ausnutzung am Träger (Voutenanschnitt)", true},
    {&Joint_Side_Summary_Record::U_Bending, "  U" OLI_SUB "m" OLI_RST "    ",
     "U" OLI_SUB "m" OLI_RST ": Ausnutzung aus Biegung"},
    {&Joint_Side_Summary_Record::U_Bolt_Shear, "  U" OLI_SUB "v" OLI_RST "    ",
     "U" OLI_SUB "v" OLI_RST ": Ausnutzung aus Abscheren/Lochleibung"},
    {&Joint_Side_Summary_Record::U_Bolt_Shear_Leg2, "  U" OLI_SUB "v2" OLI_RST "   ",
     "U" OLI_SUB "v2" OLI_RST ": Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)"},
    {&Joint_Side_Summary_Record::U_Column_Web_Shear, "  U" OLI_SUB "wp" OLI_RST "   ",
     "U" OLI_SUB "wp" OLI_RST ": Ausnutzung aus Schub im Stützensteg"},
    {&Joint_Side_Summary_Record::U_Shear_Plastic, "  U" OLI_SUB "pl" OLI_RST "   ",
     "U" OLI_SUB "pl" OLI_RST ": Ausnutzung aus Schub (plastisch)"},
    {&Joint_Side_Summary_Record::U_End_Plate_Shear, "  U" OLI_SUB "ep" OLI_RST "   ",
     "U" OLI_SUB "ep" OLI_RST ": Ausnutzung aus Schub im Stirnblech"},
    {&Joint_Side_Summary_Record::U_Welds, "  U" OLI_SUB "sb" OLI_RST "   ",
     "U" OLI_SUB "sb" OLI_RST ": Ausnutzung aus Schweißnaht"},
    {&Joint_Side_Summary_Record::U_Neck_Welds, "  U" OLI_SUB "hn" OLI_RST "   ",
     "U" OLI_SUB "hn" OLI_RST ": Ausnutzung der Halsnähte der Stütze"},
    {&Joint_Side_Summary_Record::U_Stiffeners, "  U" OLI_SUB "ss" OLI_RST "   ",
     "U" OLI_SUB "ss" OLI_RST ": Ausnutzung aus Steifen/Rippen"},
    {&Joint_Side_Summary_Record::U_Partial_Forces, "  U" OLI_SUB "Gk" OLI_RST "   ",
     "U" OLI_SUB "Gk" OLI_RST ": Ausnutzung aus Teilschnittgrößen"},
    {&Joint_Side_Summary_Record::U_Buckling, "  U" OLI_SUB "sc" OLI_RST "   ",
     "U" OLI_SUB "sc" OLI_RST ": Ausnutzung aus Beulen"},
    {&Joint_Side_Summary_Record::U_Shear_Panel, "  U" OLI_SUB "sw" OLI_RST "   ",
     "U" OLI_SUB "sw" OLI_RST ": Ausnutzung aus Schubfeld"},
    {&Joint_Side_Summary_Record::U_Thermal_Layer, "  U" OLI_SUB "tt" OLI_RST "   ",
     "U" OLI_SUB "tt" OLI_RST ": Auslastung der thermischen Trennschicht"},
    {&Joint_Side_Summary_Record::U_Thermal_Layer_Bolts, "  U" OLI_SUB "ts" OLI_RST "   ",
     "U" OLI_SUB "ts" OLI_RST ": Auslastung der Schrauben (Trennschicht)"},
};
// This and the next two constants are positions in CHECK_COLUMNS: 0 to 5 are the sections, 6 is
// bending, 6 to 17 the joint's checks, 18 and 19 the thermal layer. The assertion below compares
// just the total, so whoever inserts or moves an entry has to adapt the boundaries by hand.
constexpr int N_SECTION = 6;   // the stress and c/t columns of the sections at the cut
constexpr int BENDING_COLUMN = 6;
constexpr int N_CHECKS = 18;
constexpr int N_COLUMNS = 20;
static_assert(std::size(CHECK_COLUMNS) == N_COLUMNS, "every column is counted");
const char* const MNV_HEADER = "  U" OLI_SUB "MNV" OLI_RST "  ";
const char* const MNV_LEGEND = "U" OLI_SUB "MNV" OLI_RST ": Ausnutzung aus MNV-Interaktion";

// What one side's table shows. The counts serve the character positions in Print_Table_Block and
// must match the flags in shown and rotation.
struct Table_Layout {
    bool shown[N_COLUMNS];
    bool rotation;
    // n_s is contained in n_c: two stress columns and three joint checks give n_s = 2 and n_c = 5.
    // n_t counts the thermal columns, n_r is 0 or 3. U belongs to none of them and is added as + 1
    // where widths are formed.
    int n_s, n_c, n_t, n_r;
};

// A column appears as soon as one load case of the side has a value above 0.001 in it, so the
// table has the same columns in its rows although single cells may be empty. Without summaries the
// layout stays empty and the table consists of U.
Table_Layout Choose_Columns(const Joint_Record* joint, int side)
{
    Table_Layout t{};
    int count = 0;
    for (int k = 0; k < joint->load_cases.count && joint->summaries; ++k) {
        const Joint_Side_Summary_Record r = joint->summaries->Get_Side(k, side);
        for (int c = 0; c < N_COLUMNS; ++c) {
            const double U = r.*CHECK_COLUMNS[c].field;
            // The cell that gives the case its U, as its cell is underlined.
            const bool gives_U = r.U_Side > 0.001 && std::fabs(U - r.U_Side) < 0.0001;
            if (U > 0.001 && (!CHECK_COLUMNS[c].where_governing || gives_U)) t.shown[c] = true;
        }
        if (r.S_j_ini > 0.001) t.rotation = true;
    }
    for (int c = 0; c < N_COLUMNS; ++c) count += t.shown[c];
    // Rotation weighs as its three columns. A count of 3 with rotation set therefore means no
    // check column at all, while three checks without rotation keep their columns, and one check
    // with rotation counts 4 and stays too.
    count += t.rotation ? 3 : 0;
    // One column beside U says nothing U does not: the table then shows U alone.
    if (count == 1 || (count == 3 && t.rotation)) {
        for (bool& s : t.shown) s = false;
        t.rotation = false;
    }
    // Counted after the reset above, so that the counts describe the columns that are really
    // printed.
    for (int c = 0; c < N_COLUMNS; ++c) {
        if (!t.shown[c]) continue;
        if (c < N_SECTION) ++t.n_s;
        if (c < N_CHECKS) ++t.n_c; else ++t.n_t;
    }
    t.n_r = t.rotation ? 3 : 0;
    return t;
}


// With the M-N-V interaction of an end plate joint the bending column holds the interaction's
// utilisation. Header, legend and governing check ask here, so that they name it alike.
bool Is_MNV_Column(const Joint_Record* joint, int side)
{
    return joint->geometry.side[side].joint_type == JOINT_END_PLATE && joint->geometry.opt_mnv_interaction;
}

// The table's rows; the marks their governing cells carry.
Governing_Marks Print_Table_Block(const Joint_Record* joint, FILE* list, int side, const Table_Layout& t,
                       double maximum, int both)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    // Without summaries the block still gets its header and end mark, but no rows.
    const int n = joint->summaries ? joint->load_cases.count : 0;
    OLI_setFlags(list, 640);
    io->fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8");
    // The sum is the number of columns after the case number, U included: eight checks and U make
    // 9 and stay below the limit, six checks, U and rotation make 10 and exceed it.
    if (t.n_c + 1 + t.n_t + t.n_r > 9 || n > 20) io->fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // Positions in characters: the case number takes five, each further column eight. They lie
    // after the case number, after the section columns, before and after U, after the thermal
    // layer and after the rotation. With n_s = 2, n_c = 5, n_t = 0, n_r = 3 this gives 20.4, 20.6,
    // 44.5, 52.5, 52.5 and 76.5; groups without columns collapse onto their neighbour.
    io->fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * t.n_s + 4.4, 8.0 * t.n_s + 4.6,
                8.0 * t.n_c + 4.5, 8.0 * (t.n_c + 1) + 4.5, 8.0 * (t.n_c + 1 + t.n_t) + 4.5,
                8.0 * (t.n_c + 1 + t.n_t + t.n_r) + 4.5);
    const bool mnv = Is_MNV_Column(joint, side);
    io->fprintf(list, " Lk  ");
    // Checks, U, thermal layer, rotation: the rows below repeat this order and the same shown
    // flags, since nothing else ties a cell to its header.
    for (int c = 0; c < N_CHECKS; ++c)
        if (t.shown[c]) io->fprintf(list, "%s", c == BENDING_COLUMN && mnv ? MNV_HEADER : CHECK_COLUMNS[c].header);
    io->fprintf(list, "   U    ");
    for (int c = N_CHECKS; c < N_COLUMNS; ++c)
        if (t.shown[c]) io->fprintf(list, "%s", CHECK_COLUMNS[c].header);
    if (t.rotation)
        io->fprintf(list, "   S" OLI_SUB "j,ini" OLI_RST "  S" OLI_SUB "j" OLI_RST "      " SYM_PHI OLI_SUB "j" OLI_RST "   ");
    io->fprintf(list, "\n --  ");
    for (int i = 0; i < t.n_c + 1 + t.n_t; ++i) io->fprintf(list, "  ---   ");
    if (t.rotation) io->fprintf(list, "  MNm/rad MNm/rad  °    ");
    io->fprintf(list, "\n");
    // Collected over the rows, so that the legend explains a mark if at least one cell carries it.
    Governing_Marks marks;
    for (int k = 0; k < n; ++k) {
        const Joint_Side_Summary_Record r = joint->summaries->Get_Side(k, side);
        Print_Case_Number_Cell(list, k + 1);
        for (int c = 0; c < N_CHECKS; ++c) {
            const double v = r.*CHECK_COLUMNS[c].field;
            if (t.shown[c]) Print_Utilisation_Cell(list, r.U_Side, v, joint->print_control.tolerance);
        }
        // With a table for both sides the star is switched off; the "!" does not depend on it.
        marks |= Print_Governing_Cell(list, r.U_Side, maximum, !both, joint->print_control.tolerance);
        for (int c = N_CHECKS; c < N_COLUMNS; ++c) {
            if (!t.shown[c]) continue;
            double v = r.*CHECK_COLUMNS[c].field;
            // An exceeded thermal column is printed in red here, beside the governing cell's own
            // alert. One blank and seven digits keep the eight characters.
            if (Is_Utilisation_Exceeded(v, joint->print_control.tolerance))
                io->fprintf(list, "%s %7.3lf%s", Get_OLI_Colour_Red(), Get_Utilisation_Figure(v), Get_OLI_Colour_Reset());
            else
                Print_Utilisation_Cell(list, r.U_Side, v, joint->print_control.tolerance);
        }
        if (t.rotation) Print_Rotation_Cells(list, r);
        io->fprintf(list, "\n");
    }
    io->fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5);
    OLI_setFlags(list, 896);
    return marks;
}

void Print_Table_Legend(const Joint_Record* joint, FILE* list, int side, const Table_Layout& t, int both,
                        const Governing_Marks& marks)
{
    // Style 3 holds for the legend; style 4 is set again at its end for what follows.
    Set_OLI_Para_Style(3);
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    int i = 0;
    const bool mnv = Is_MNV_Column(joint, side);
    for (int c = 0; c < N_CHECKS; ++c) {
        if (!t.shown[c]) continue;
        // A copy, because the suffix below may be appended and the literal in the list must stay
        // as it is.
        std::string item = c == BENDING_COLUMN && mnv ? MNV_LEGEND : CHECK_COLUMNS[c].legend;
        // The beam's columns at the cut beside those at the end of the haunch.
        if ((c == 0 && t.shown[2]) || (c == 3 && t.shown[5])) item += " (Anschnitt)";
        Print_OLI_List_Item(list, i++, 3, item.c_str());
    }
    Print_OLI_List_Item(list, i++, 3, both ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
    for (int c = N_CHECKS; c < N_COLUMNS; ++c)
        if (t.shown[c]) Print_OLI_List_Item(list, i++, 3, CHECK_COLUMNS[c].legend);
    if (t.rotation) {
        Print_OLI_List_Item(list, i++, 3, "S" OLI_SUB "j,ini" OLI_RST ": Anfangsrotationssteifigkeit");
        Print_OLI_List_Item(list, i++, 3, "S" OLI_SUB "j" OLI_RST ": Rotationssteifigkeit");
        Print_OLI_List_Item(list, i++, 3, SYM_PHI OLI_SUB "j" OLI_RST ": Verdrehung");
    }
    Printf_OLI(list, "\n");
    // Only the marks the table's cells carry: two sides' tables and a failed computation star no
    // maximum.
    const std::string legend = Get_Governing_Marks_Legend(marks);
    if (!legend.empty()) Printf_OLI(list, "%s\n", legend.c_str());
    Set_OLI_Para_Style(4);
    Add_OLI_Para_Space(0.3);
}

}  // namespace

void Print_Rotation_Cells(FILE* list, const Joint_Side_Summary_Record& r)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    // A row can come here although the table has rotation columns, as another load case may have
    // brought them up. The dashes fill the full 24 characters of the three cells.
    if (r.S_j_ini < 0.1) {
        io->fprintf(list, "    ---     ---     --- ");
        return;
    }
    // The factor turns N mm/rad into MNm/rad: 5e10 prints as 50.0. From 1e20 the stiffness counts
    // as rigid and gets the infinity sign, as its figure would not fit seven characters.
    const auto stiffness = [&](double S) {
        char text[FIXED_TEXT_ROOM];
        if (S >= 1e20) io->fprintf(list, "   " SYM_INFINITY "    ");
        else io->fprintf(list, "%s ", Format_Fixed(text, S * 1e-9, 7, 1));
    };
    stiffness(r.S_j_ini);
    // Without M_j,Rd (the M-N-V interaction gives none) mu = (1.5 M_j,Ed / M_j,Rd)^psi has no value:
    // the stiffness leaves S_j and phi_j at 0, which would read as a pinned joint.
    if (r.M_j_Rd < 0.001 && r.S_j < 0.001) {
        io->fprintf(list, "    ---     --- ");
        return;
    }
    stiffness(r.S_j);
    char text[FIXED_TEXT_ROOM];
    // A rotation this small is written as a bare 0; 0.01 rad prints as 0.573.
    if (r.phi_j_Ed <= 1e-8) io->fprintf(list, "   0    ");
    else io->fprintf(list, "%s ", Format_Fixed(text, r.phi_j_Ed * RAD_TO_DEG, 7, 3));
}

Governing_Marks Print_Governing_Cell(FILE* list, double U, double maximum, int star, double tolerance)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (U <= 0.001) {
        io->fprintf(list, "  ---   ");
        return {};
    }
    // The caller passes -1 as maximum after a failed computation. U is above 0.001 here, so the
    // difference exceeds 1 and no cell is taken for the maximum.
    const bool at_max = std::fabs(U - maximum) < 0.0001;
    const Governing_Marks marks{at_max && star != 0, Is_Utilisation_Exceeded(U, tolerance)};
    // Red takes precedence over blue. The blue follows at_max and not the star, so it also appears
    // where the star is switched off.
    const char* colour = marks.alert ? Get_OLI_Colour_Red() : at_max ? Get_OLI_Colour_Blue() : "";
    // The cell keeps its eight characters: a second mark takes the figure's leading blank.
    const char* marker = marks.star && marks.alert ? OLI_HEAD "*!" OLI_RST
                         : marks.star              ? OLI_HEAD "*" OLI_RST
                         : marks.alert             ? OLI_HEAD "!" OLI_RST
                                                   : " ";
    // Seven characters and a one-character marker, or six and "*!", make eight either way: "
    // 0.875*" and " 1.526*!".
    io->fprintf(list, "%s%*.3lf%s%s", colour, marks.star && marks.alert ? 6 : 7, Get_Utilisation_Figure(U), marker,
                Get_OLI_Colour_Reset());
    return marks;
}

std::string Get_Governing_Marks_Legend(const Governing_Marks& marks)
{
    std::string text = marks.star ? OLI_HEAD "*" OLI_RST ") maximale Ausnutzung" : "";
    if (marks.alert) text += std::string(marks.star ? ";  " : "") + OLI_HEAD "!" OLI_RST ") Nachweis nicht erfüllt";
    return text;
}

// For each side of the joint the columns are chosen first, then the maximum is formed, the rows
// are printed, and last the legend, which needs the marks the rows returned.
void Print_Utilisation_Table(const Joint_Record* joint, FILE* list, const char* title)
{
    if (!joint || !list) return;
    const int both = joint->geometry.sides == JOINT_SIDES_BOTH;
    double maximum = 0.0;
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the right one, side 1 the left. For a one-sided joint the comparison lets side
        // 0 through when the joint is on the right and side 1 otherwise.
        if (!(both || (side == 0) == (joint->geometry.sides == JOINT_SIDE_RIGHT))) continue;
        const Table_Layout t = Choose_Columns(joint, side);
        for (int k = 0; k < joint->load_cases.count && joint->summaries; ++k)
            maximum = std::fmax(maximum, joint->summaries->Get_Side(k, side).U_Side);
        // After a failed computation no value is the maximum.
        const double marked = joint->results_flag ? -1.0 : maximum;
        Printf_OLI(list, "%s" OLI_HEAD "Ausnutzung", OLI_Line_Prefix);
        if (t.rotation) Printf_OLI(list, "/Rotation");
        if (both) Printf_OLI(list, " je Anschlussseite (%s)", side == 0 ? "rechts" : "links");
        else if (title && std::strlen(title) > 1) Printf_OLI(list, " %s", title);
        Printf_OLI(list, "\n");
        End_OLI_Paragraph(list);
        const Governing_Marks marks = Print_Table_Block(joint, list, side, t, marked, both);
        Print_Table_Legend(joint, list, side, t, both, marks);
    }
}

// Searches the whole list, including c/t columns that the table may leave out. A failed check ends
// the search, so among several the first in list order is named, even beside a larger utilisation.
const char* Get_Governing_Check_Legend(const Joint_Record* joint, const Joint_Side_Summary_Record& r, int side)
{
    int governing = -1;
    // Start value and threshold in one: if nothing exceeds 0.001 and nothing failed, governing
    // stays -1 and the result is null.
    double largest = 0.001;
    for (int c = 0; c < N_COLUMNS; ++c) {
        const double U = r.*CHECK_COLUMNS[c].field;
        if (U < U_FAILED_LIMIT) {
            governing = c;
            break;
        }
        // Strictly greater, so of equal values the earlier column wins: 0.62, 0.85, 0.85 names the
        // second.
        if (U > largest) largest = U, governing = c;
    }
    if (governing < 0) return nullptr;
    return governing == BENDING_COLUMN && Is_MNV_Column(joint, side) ? MNV_LEGEND : CHECK_COLUMNS[governing].legend;
}
