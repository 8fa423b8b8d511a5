// Splice utilisation table. A symmetric splice is checked on one beam only, which may be the
// left or the right one from case to case; the table shows for each case the side that was
// checked, under one set of columns without a side header.
#include "proof/splice_table.h"

#include <cmath>
#include <string>

#include "frame/utilisation_cells.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "listlayout/oli_layout.h"
#include "joint/case_summary_store.h"
#include "proof/utilisation_table.h"
#include "base/utilisation_rule.h"

namespace {

// Prints one row per load case with the splice utilisations and the joint's U. All cases are
// scanned first to choose the columns, so a kind without a value in any case takes no space. The
// rows are then printed against the largest U, and the marks they return decide what the legend
// explains, which is why the legend comes last. For a symmetric splice the side is looked up anew
// for each case, both when choosing columns and when printing cells.
constexpr int KINDS = 3;   // U_l, U_sigma, U_c/t

double Splice_Value(const Joint_Side_Summary_Record& r, int kind)
{
    return kind == 0 ? r.U_Splice_Plates : kind == 1 ? r.U_Splice_Stress : r.U_Splice_CT;
}

const char* const HEADERS[KINDS] = {"   U" OLI_SUB "l" OLI_RST "   ", "   U" OLI_SUB SYM_SIGMA OLI_RST "   ",
                                    "   U" OLI_SUB "c/t" OLI_RST " "};
const char* const LEGENDS[KINDS] = {"U" OLI_SUB "l" OLI_RST ": Ausnutzung der Laschen",
                                    "U" OLI_SUB SYM_SIGMA OLI_RST ": Spannungsausnutzung der Träger",
                                    "U" OLI_SUB "c/t" OLI_RST ": c/t-Ausnutzung der Träger"};

// n_l counts the left beam's columns and n those of both beams. A symmetric splice leaves row 0
// empty, so its n_l is 0.
struct Splice_Table {
    int symmetric;
    int shown[2][KINDS];   // [side][kind]; the symmetric table uses row 1
    int n_l, n;
};

// The side record a table column reads in case k.
Joint_Side_Summary_Record Column_Side(const Joint_Record* joint, const Splice_Table& t, int k, int side)
{
    const Load_Case_Summary_Record c = joint->summaries->Get(k);
    // The side argument has no effect for a symmetric splice; the case itself tells which beam was
    // checked.
    return c.side[t.symmetric ? Get_Splice_Checked_Side(&c) : side];
}

Splice_Table Choose_Splice_Columns(const Joint_Record* joint)
{
    Splice_Table t{};
    t.symmetric = Is_Splice_Symmetric(&joint->geometry);
    // One case with a value above 0.001 is enough to open a column for all cases. A negative
    // value, as a failed check leaves, does not open one.
    for (int k = 0; k < joint->load_cases.count; k++)
        for (int side = t.symmetric ? 1 : 0; side < 2; side++)
            for (int kind = 0; kind < KINDS; kind++)
                if (Splice_Value(Column_Side(joint, t, k, side), kind) > 0.001) t.shown[side][kind] = 1;
    for (int kind = 0; kind < KINDS; kind++) {
        t.n_l += t.shown[0][kind];
        t.n += t.shown[0][kind] + t.shown[1][kind];
    }
    return t;
}

// The largest U of the cases, which the U column shows: each case's U holds its beams' plates,
// stresses and c/t. A computation that failed marks none.
double Find_Governing_Value(const Joint_Record* joint)
{
    double g = 0;
    // Starting from 0 keeps negative U values of failed cases out of the maximum.
    for (int k = 0; k < joint->load_cases.count; k++) g = std::fmax(g, joint->summaries->Get_U_Joint(k));
    return joint->results_flag ? -1.0 : g;
}

// The table's rows; the marks their governing cells carry.
Governing_Marks Print_Splice_Block(const Joint_Record* joint, FILE* list, const Splice_Table& t, double g)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    const int cases = joint->load_cases.count;
    io->fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
    if (cases > 20) io->fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // Each utilisation column is 8 characters wide in the header and adds 8 here. Two left columns
    // out of four give 20.5 and 36.5.
    io->fprintf(list, "\n4.4 4.6 %.1lf %.1lf\n", 8.0 * t.n_l + 4.5, 8.0 * t.n + 4.5);
    // With a single utilisation column that column is dropped and U stands alone. Header, rule and
    // rows all test this; if one of them did not, the columns would no longer line up.
    const int one_column = t.n == 1;
    io->fprintf(list, " Lk  ");
    for (int side = 0; side < 2 && !one_column; side++)
        for (int kind = 0; kind < KINDS; kind++)
            if (t.shown[side][kind]) io->fprintf(list, "%s", HEADERS[kind]);
    io->fprintf(list, "   U    \n --  ");
    for (int i = 0; i < (one_column ? 0 : t.n); i++) io->fprintf(list, "   ---  ");
    io->fprintf(list, "  ---   \n");
    Governing_Marks marks;
    for (int k = 0; k < cases; k++) {
        const double U = joint->summaries->Get_U_Joint(k);
        Print_Case_Number_Cell(list, k + 1);
        for (int side = 0; side < 2 && !one_column; side++)
            for (int kind = 0; kind < KINDS; kind++)
                if (t.shown[side][kind]) {
                    // Reads through the same lookup that chose the columns, so a symmetric table
                    // can show side 0 in one row and side 1 in the next.
                    const double v = Splice_Value(Column_Side(joint, t, k, side), kind);
                    Print_Utilisation_Cell(list, U, v, joint->print_control.tolerance);
                }
        // Marks are collected over all rows, because the legend has to explain each one that
        // occurs.
        marks |= Print_Governing_Cell(list, U, g, 1, joint->print_control.tolerance);
        io->fprintf(list, "\n");
    }
    io->fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5);
    OLI_setFlags(list, 896);
    return marks;
}

void Print_Splice_Legend(FILE* list, const Splice_Table& t, const Governing_Marks& marks)
{
    Set_OLI_Para_Style(3);
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    int i = 0;
    // A kind is explained once even when both beams show it, and not at all when its column was
    // dropped.
    for (int kind = 0; kind < KINDS && t.n != 1; kind++)
        if (t.shown[0][kind] || t.shown[1][kind]) Print_OLI_List_Item(list, i++, 3, LEGENDS[kind]);
    Print_OLI_List_Item(list, i++, 3, "U: Ausnutzung der Verbindung");
    const std::string legend = Get_Governing_Marks_Legend(marks);
    // The separator is part of the text here, and the item is passed with index 0 instead of the
    // running one.
    if (!legend.empty()) Print_OLI_List_Item(list, 0, 3, (", " + legend).c_str());
    Printf_OLI(list, "\n");
    Set_OLI_Para_Style(4);
    Add_OLI_Para_Space(0.3);
}

} // namespace

int Is_Splice_Symmetric(const Joint_Geometry_Record* g)
{
    if (!Is_Profile_Equal(&g->side[0].beam, &g->side[1].beam)) return 0;
    for (const Splice_Plates_Record* s : {&g->splice_top, &g->splice_web, &g->splice_bottom})
        if (!Is_Equal_Bolt_Layout(&s->layout_left, &s->layout_right)) return 0;
    // Beams and bolt layouts can be equal while the centroids are offset; the web holes then sit
    // at different heights in the two beams, so both need checking.
    return std::fabs(g->splice_offset) <= 0.001;
}

int Get_Splice_Checked_Side(const Load_Case_Summary_Record* c)
{
    // Side 1 is asked first, so it wins when both sides hold values. The amount is compared so
    // that a failed check's negative value also counts as written: side 1 all zero and side 0 with
    // -1 gives side 0.
    for (int kind = 0; kind < KINDS; kind++)
        if (std::fabs(Splice_Value(c->side[1], kind)) > 0.0001) return 1;
    for (int kind = 0; kind < KINDS; kind++)
        if (std::fabs(Splice_Value(c->side[0], kind)) > 0.0001) return 0;
    // Neither side holds a value, for instance in a case without forces; either would show zeros.
    return 1;
}

void Print_Splice_Utilisation(const Joint_Record* joint, FILE* list)
{
    if (!joint || !list || !joint->summaries) return;
    const Splice_Table t = Choose_Splice_Columns(joint);
    const double g = Find_Governing_Value(joint);
    Printf_OLI(list, "%s" OLI_HEAD "Ausnutzungen", OLI_Line_Prefix);
    if (!t.symmetric) {
        // The wide side titles need at least two columns under the left beam; otherwise the short
        // pair is printed.
        if (t.n_l >= 2 && t.n != 1)
            Printf_OLI(list, "\n%s                     Träger links                        Träger rechts", OLI_Line_Prefix);
        else
            Printf_OLI(list, "\n%s           links       rechts", OLI_Line_Prefix);
    }
    Printf_OLI(list, "\n");
    End_OLI_Paragraph(list);
    OLI_setFlags(list, 640);
    const Governing_Marks marks = Print_Splice_Block(joint, list, t, g);
    Print_Splice_Legend(list, t, marks);
}
