// Internal forces of the load cases of a joint in the output list.
#include "joint/force_print.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "frame/list_picture.h"
#include "text/cp850.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/stdio_table.h"
#include "listlayout/oli_layout.h"
#include "joint/side_result.h"
#include "joint/case_summary_store.h"

namespace {

// Writes the entered load cases of a joint into the output list, as running text for up to four
// cases and as a table from five on. Print_Load_Cases decides this and adds sketch and heading.
// Values come in rows of twelve: N, M and V for four member ends in turn, so index / 3 gives the
// end and index % 3 the kind of force. The symbol and title tables follow the same order. The text
// form compares raw values with the tolerance, the table converted ones. Labels are cleaned before
// they reach the list.
constexpr double TOL = 0.001;

// Symbol tables by load kind: [kind group][end][N, M, V]; %s is the b1 suffix.
const char* const Text_Symbols[3][4][3] = {
    {{"N╬\\b%s,Ed╬r = %.2lf kN  ", "M╬\\b%s,Ed╬r = %.2lf kNm  ", "V╬\\b%s,Ed╬r = %.2lf kN  "},
     {"N╬\\b2,Ed╬r = %.2lf kN  ", "M╬\\b2,Ed╬r = %.2lf kNm  ", "V╬\\b2,Ed╬r = %.2lf kN  "},
     {"N╬\\c1,Ed╬r = %.2lf kN  ", "M╬\\c1,Ed╬r = %.2lf kNm  ", "V╬\\c1,Ed╬r = %.2lf kN  "},
     {"N╬\\c2,Ed╬r = %.2lf kN  ", "M╬\\c2,Ed╬r = %.2lf kNm  ", "V╬\\c2,Ed╬r = %.2lf kN  "}},
    {{"N╬\\j,b%s,Ed╬r = %.2lf kN  ", "M╬\\j,b%s,Ed╬r = %.2lf kNm  ", "V╬\\j,b%s,Ed╬r = %.2lf kN  "},
     {"N╬\\j,b2,Ed╬r = %.2lf kN  ", "M╬\\j,b2,Ed╬r = %.2lf kNm  ", "V╬\\j,b2,Ed╬r = %.2lf kN  "},
     {"N╬\\j,c1,Ed╬r = %.2lf kN  ", "M╬\\j,c1,Ed╬r = %.2lf kNm  ", "V╬\\j,c1,Ed╬r = %.2lf kN  "},
     {"N╬\\j,c2,Ed╬r = %.2lf kN  ", "M╬\\j,c2,Ed╬r = %.2lf kNm  ", "V╬\\j,c2,Ed╬r = %.2lf kN  "}},
    {{"N╬\\d%s╬r = %.2lf kN  ", "M╬\\d%s╬r = %.2lf kNm  ", "V╬\\d%s╬r = %.2lf kN  "},
     {"N╬\\d2╬r = %.2lf kN   ", "M╬\\d2╬r = %.2lf kNm  ", "V╬\\d2╬r = %.2lf kN   "},
     {"N╬\\c1╬r = %.2lf kN  ", "M╬\\c1╬r = %.2lf kNm  ", "V╬\\c1╬r = %.2lf kN  "},
     {"N╬\\c2╬r = %.2lf kN  ", "M╬\\c2╬r = %.2lf kNm  ", "V╬\\c2╬r = %.2lf kN  "}}};

// Only the first three entries of a group contain a %s for the suffix; the table caption relies on
// this.
const char* const Caption_Symbols[3][12] = {
    {"N╬\\b%s,Ed╬r", "M╬\\b%s,Ed╬r", "V╬\\b%s,Ed╬r", "N╬\\b2,Ed╬r", "M╬\\b2,Ed╬r", "V╬\\b2,Ed╬r", "N╬\\c1,Ed╬r",
     "M╬\\c1,Ed╬r", "V╬\\c1,Ed╬r", "N╬\\c2,Ed╬r", "M╬\\c2,Ed╬r", "V╬\\c2,Ed╬r"},
    {"N╬\\j,b%s,Ed╬r", "M╬\\j,b%s,Ed╬r", "V╬\\j,b%s,Ed╬r", "N╬\\j,b2,Ed╬r", "M╬\\j,b2,Ed╬r", "V╬\\j,b2,Ed╬r",
     "N╬\\j,c1,Ed╬r", "M╬\\j,c1,Ed╬r", "V╬\\j,c1,Ed╬r", "N╬\\j,c2,Ed╬r", "M╬\\j,c2,Ed╬r", "V╬\\j,c2,Ed╬r"},
    {"N╬\\d%s╬r", "M╬\\d%s╬r", "V╬\\d%s╬r", "N╬\\d2╬r", "M╬\\d2╬r", "V╬\\d2╬r", "N╬\\c1╬r", "M╬\\c1╬r", "V╬\\c1╬r",
     "N╬\\c2╬r", "M╬\\c2╬r", "V╬\\c2╬r"}};

// Column titles, 14 characters each: [kind group][two beams][column].
const char* const Titles_First[3][2][3] = {
    {{"    N╬\\b,Ed╬r ", "    M╬\\b,Ed╬r ", "    V╬\\b,Ed╬r "}, {"    N╬\\b1,Ed╬r", "    M╬\\b1,Ed╬r", "    V╬\\b1,Ed╬r"}},
    {{"  N╬\\j,b,Ed╬r ", "  M╬\\j,b,Ed╬r ", "  V╬\\j,b,Ed╬r "}, {"  N╬\\j,b1,Ed╬r", "  M╬\\j,b1,Ed╬r", "  V╬\\j,b1,Ed╬r"}},
    {{"      N╬\\d╬r  ", "      M╬\\d╬r  ", "      V╬\\d╬r  "}, {"      N╬\\d1╬r ", "      M╬\\d1╬r ", "      V╬\\d1╬r "}}};
// Starts with the second member end, so a value column c is found at c - 3.
const char* const Titles_Rest[3][9] = {
    {"    N╬\\b2,Ed╬r", "    M╬\\b2,Ed╬r", "    V╬\\b2,Ed╬r", "    N╬\\c1,Ed╬r", "    M╬\\c1,Ed╬r", "    V╬\\c1,Ed╬r",
     "    N╬\\c2,Ed╬r", "    M╬\\c2,Ed╬r", "    V╬\\c2,Ed╬r"},
    {"  N╬\\j,b2,Ed╬r", "  M╬\\j,b2,Ed╬r", "  V╬\\j,b2,Ed╬r", "  N╬\\j,c1,Ed╬r", "  M╬\\j,c1,Ed╬r", "  V╬\\j,c1,Ed╬r",
     "  N╬\\j,c2,Ed╬r", "  M╬\\j,c2,Ed╬r", "  V╬\\j,c2,Ed╬r"},
    {"      N╬\\d2╬r ", "      M╬\\d2╬r ", "      V╬\\d2╬r ", "      N╬\\c1╬r ", "      M╬\\c1╬r ", "      V╬\\c1╬r ",
     "      N╬\\c2╬r ", "      M╬\\c2╬r ", "      V╬\\c2╬r "}};

// Gives the first index of the symbol and title tables. Kinds other than node and plane share
// group 0.
int Kind_Group(int kind)
{
    return kind == LOAD_KIND_NODE ? 1 : kind == LOAD_KIND_PLANE ? 2 : 0;
}

// Converts N to kN and Nmm to kNm. Positions 1, 4, 7 and 10 are moments: 25000000 at index 4 gives
// 25.0, while 25000 at index 3 gives 25.0 as well.
double In_Units(int i, double value)
{
    return i % 3 == 1 ? value * 1e-6 : value * 0.001;
}

// True only for a column with beams on both sides; a splice or frame corner with both sides does
// not count.
bool Two_Beams(const Joint_Geometry_Record* g)
{
    return g->config == JOINT_BEAM_TO_COLUMN && g->sides == JOINT_SIDES_BOTH;
}

// The side whose beam angle the computed column line uses: the present one.
double Present_Beam_Angle(const Joint_Geometry_Record* g)
{
    return g->side[g->sides == JOINT_SIDE_LEFT ? 1 : 0].beam_angle;
}

// The height is stored before and restored after the picture, so the text that follows starts
// beside it and not below.
void Print_Picture_Block(FILE* list, const char* name, double width, double margin)
{
    End_OLI_Paragraph(list);
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, margin, 0.0);
    Print_OLI_Picture(list, name, width, 2.5);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0, 0.0);
}

void Print_Coordinate_Picture(const Joint_Geometry_Record* g, int kind, FILE* list)
{
    if (kind == LOAD_KIND_NONE) return;
    // These two kinds use the sign rule of structural statics; the table caption draws the same
    // line.
    const char* ending = kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS ? "_1" : "_0";
    std::string name;
    // Margin and width add up to 17 cm in both settings, so the wider pictures end at the same
    // right edge.
    double width = 3.0, margin = 14.0;
    if (g->config == JOINT_BEAM_TO_COLUMN) {
        name = g->sides == JOINT_SIDE_RIGHT ? "kos_lasten1" : g->sides == JOINT_SIDE_LEFT ? "kos_lasten1a" : "kos_lasten1b";
        if (g->sides == JOINT_SIDES_BOTH) width = 4.0, margin = 13.0;
    } else if (g->config == JOINT_BEAM_SPLICE) {
        name = "kos_lasten";
    } else if (g->config == JOINT_FRAME_CORNER) {
        // A frame corner with both sides gets no sketch.
        if (g->sides == JOINT_SIDES_BOTH) return;
        name = g->variant == 3 ? (g->sides == JOINT_SIDE_RIGHT ? "kos_lasten3" : "kos_lasten3a")
                               : (g->sides == JOINT_SIDE_RIGHT ? "kos_lasten2" : "kos_lasten2a");
        if (g->variant != 3) width = 4.0, margin = 13.0;
    } else {
        name = "kos_lasten2";
        width = 4.0, margin = 13.0;
    }
    Print_Picture_Block(list, (name + ending).c_str(), width, margin);
}

void Print_Heading(const Load_Cases_Record* cases, FILE* list)
{
    switch (cases->kind) {
    case LOAD_KIND_SECTION:
    case LOAD_KIND_SECTION_STATICS:
        Printf_OLI(list, "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n", OLI_Line_Prefix);
        break;
    case LOAD_KIND_NODE:
        Printf_OLI(list, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen", OLI_Line_Prefix);
        if (cases->unhaunched_axis) Printf_OLI(list, " bezogen auf die ungevoutete Trägerachse");
        Printf_OLI(list, "\n");
        break;
    case LOAD_KIND_PLANE:
        Printf_OLI(list, "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n", OLI_Line_Prefix);
        break;
    default: break;
    }
}

double Case_Utilisation(const Joint_Record* joint, int i)
{
    // Without stored summaries the utilisation reads as 0, which the callers treat as "nothing to
    // show".
    return joint->summaries ? joint->summaries->Get_U_Joint(i) : 0.0;
}

// Writes a text straight into the list file (not through the paragraph formatter).
void Put(FILE* list, const char* text)
{
    Get_ZEB_Stdio()->fprintf(list, "%s", text);
}

// N, M and V of one member end, each of them, a zero as 0.00: the values of the cases stand one
// under the other from the tab on, M never where another case has N.
void Print_Triple(FILE* list, const char* const* texts, const double* v, const char* suffix)
{
    Printf_OLI(list, " ╬t");
    for (int i = 0; i < 3; i++) {
        const double value = std::fabs(v[i]) <= TOL ? 0.0 : In_Units(i, v[i]);
        // Only the texts of the first member end take a suffix before the number. They are
        // recognised by address, so callers must pass the table rows themselves and not copies; a
        // wrong match would hand the format arguments of the wrong type.
        const bool first = texts == Text_Symbols[0][0] || texts == Text_Symbols[1][0] || texts == Text_Symbols[2][0];
        if (first)
            Printf_OLI(list, texts[i], suffix, value);
        else
            Printf_OLI(list, texts[i], value);
    }
}

// Kind 1 of a frame corner: the column forces at c1 follow from the two beams (printed only).
void Print_Computed_Column(const Joint_Geometry_Record* g, const double* v, FILE* list)
{
    // The column forces balance the two beams at the node, resolved by the beam angle. With angle
    // 0, V1 = 50000 and V2 = 10000, N becomes -40.00 kN for a right-hand beam and +40.00 kN for a
    // left-hand one, because the left side is the mirror image.
    const double a = Present_Beam_Angle(g) * M_PI / 180.0;
    const double N1 = v[0], M1 = v[1], V1 = v[2], N2 = v[3], M2 = v[4], V2 = v[5];
    double c[3];
    if (g->sides == JOINT_SIDE_LEFT) {
        c[0] = std::sin(a) * (N1 - N2) + std::cos(a) * (V1 - V2);
        c[1] = M2 - M1;
        c[2] = std::cos(a) * (N2 - N1) + std::sin(a) * (V1 - V2);
    } else {
        c[0] = std::sin(a) * (N1 - N2) + std::cos(a) * (V2 - V1);
        c[1] = M1 - M2;
        c[2] = std::cos(a) * (N1 - N2) + std::sin(a) * (V1 - V2);
    }
    // A column without force gets no line at all, not even a prefix.
    if (std::fabs(c[0]) <= TOL && std::fabs(c[1]) <= TOL && std::fabs(c[2]) <= TOL) return;
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Print_Triple(list, Text_Symbols[1][2], c, "");
    Printf_OLI(list, "(berechnet)\n");
}

void Print_Text_Form(const Joint_Record* joint, FILE* list, int result_mode)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Load_Cases_Record* cases = &joint->load_cases;
    const int kind = cases->kind;
    const Load_Case_Row_Record* rows = Get_Active_Load_Cases(cases);
    if (!rows) return;
    const int group = Kind_Group(kind);
    const bool two = Two_Beams(g);
    // The column head numbers its beam ends too, although Two_Beams is false for it.
    const char* suffix = two || g->config == JOINT_COLUMN_HEAD ? "1" : "";
    Set_OLI_Para_Single_Tab(2, 5.0);
    for (int i = 0; i < cases->count; i++) {
        Printf_OLI(list, "%sLk %d", OLI_Line_Prefix, i + 1);
        char label[LIST_LABEL_SIZE];
        Make_List_Label(rows[i].label, label, sizeof label);
        // With a label the forces move to a new line with its own prefix; without one they
        // continue after the colon.
        if (result_mode != 3 && *label) {
            Put(list, ": ╬t");
            Put(list, Get_OLI_Text_Grey(label));
            Put(list, "\n");
            Put(list, OLI_Line_Prefix);
        } else {
            Printf_OLI(list, ":");
        }
        // An empty case still shows its number, so the numbering in the list has no gaps.
        if (!Is_Load_Case_Nonzero(cases, i)) {
            Printf_OLI(list, "\n");
            continue;
        }
        const double* v = rows[i].values;
        bool first_line = true;
        for (int end = 0; end < 4; end++) {
            const double* t = v + 3 * end;
            // Member ends without a value are skipped as a whole, but an end with one value prints
            // its full triple.
            if (!(std::fabs(t[0]) > TOL || std::fabs(t[1]) > TOL || std::fabs(t[2]) > TOL)) continue;
            // The first printed end continues the line already begun; later ones need a prefix of
            // their own.
            if (!first_line) Printf_OLI(list, "%s", OLI_Line_Prefix);
            first_line = false;
            Print_Triple(list, Text_Symbols[group][end], t, suffix);
            if (end == 0) {
                // For forces given at the connection plane the column head gets no side remark,
                // unlike the other kinds.
                const bool right = kind == LOAD_KIND_PLANE ? two : (two || g->config == JOINT_COLUMN_HEAD);
                if (right)
                    Printf_OLI(list, "(rechts)");
                else if (kind == LOAD_KIND_NODE && Case_Utilisation(joint, i) > TOL)
                    Printf_OLI(list, "U = %.3lf", Get_Utilisation_Figure(Case_Utilisation(joint, i)));
            } else if (end == 1) {
                Printf_OLI(list, two || g->config == JOINT_COLUMN_HEAD ? "(links)" : "(Kragarm)");
            } else {
                Printf_OLI(list, end == 2 ? "(unten)" : "(oben)");
            }
            Printf_OLI(list, "\n");
        }
        // Entered column forces take priority: the computed line appears only if the triple at
        // index 6 to 8 is empty.
        const bool c1_empty = std::fabs(v[6]) <= TOL && std::fabs(v[7]) <= TOL && std::fabs(v[8]) <= TOL;
        if (kind == LOAD_KIND_NODE && g->config == JOINT_FRAME_CORNER && g->variant != 3 && c1_empty)
            Print_Computed_Column(g, v, list);
    }
}

// Which of the twelve value columns the joint keeps.
void Kept_Columns(const Joint_Geometry_Record* g, bool keep[12])
{
    // The first beam and the lower column end are kept for every joint. Two beams keep all twelve
    // columns, and a frame corner other than variant 3 adds M and V of the second beam, but not
    // its N.
    for (int i = 0; i < 12; i++) keep[i] = i < 3 || (i >= 6 && i < 9);
    if (Two_Beams(g)) {
        for (int i = 0; i < 12; i++) keep[i] = true;
    } else if (g->config == JOINT_FRAME_CORNER && g->variant != 3) {
        keep[4] = keep[5] = true;
    }
}

void Print_Table_Form(const Joint_Record* joint, FILE* list)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Load_Cases_Record* cases = &joint->load_cases;
    const int kind = cases->kind;
    const Load_Case_Row_Record* rows = Get_Active_Load_Cases(cases);
    const int group = Kind_Group(kind);
    const bool two = Two_Beams(g) || g->config == JOINT_COLUMN_HEAD;
    const char* suffix = two ? "1" : "";
    bool present[12] = {}, keep[12];
    bool has_U = false;
    for (int i = 0; i < cases->count; i++) {
        if (Case_Utilisation(joint, i) > TOL) has_U = true;
        // Utilisations are collected even without load rows, so this check comes after them.
        if (!rows) continue;
        for (int c = 0; c < 12; c++)
            if (std::fabs(In_Units(c, rows[i].values[c])) > TOL) present[c] = true;
    }
    Kept_Columns(g, keep);
    bool shown[12];
    int n[4] = {0, 0, 0, 0};
    for (int c = 0; c < 12; c++) {
        // Without rows no column is shown, which also keeps the value loop below from reading
        // through a null pointer.
        shown[c] = rows && keep[c] && present[c];
        if (shown[c]) n[c / 3]++;
    }
    const int n_U = has_U ? 1 : 0;
    const int columns = n[0] + n[1] + n[2] + n[3] + n_U;
    End_OLI_Paragraph(list);
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 14.0, 0.0);
    if (kind != LOAD_KIND_NONE)
        Print_OLI_Picture(list, kind == LOAD_KIND_NODE ? "schweissnaht_1" : kind == LOAD_KIND_PLANE ? "schweissnaht_3"
                                                                                                    : "schweissnaht_2",
                          3.5, 3.5);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0, 0.0);
    OLI_setFlags(list, 0x280);
    OLI_setBookmark(list, 14, nullptr);
    auto put = [&](const std::string& s) { Put(list, s.c_str()); };
    // The last number tells whether a caption line follows, so it must use the same condition as
    // the block below.
    put(Format_Static_String("#SHOWTABLE\n0 0 %d\n", n[0] > 0 ? 1 : 0));
    if (n[0] > 0) {
        std::string caption = " ";
        bool first = true;
        for (int c = 0; c < 12; c++) {
            if (!shown[c]) continue;
            if (!first) caption += ",";
            first = false;
            char symbol[40];
            snprintf(symbol, sizeof symbol, Caption_Symbols[group][c], suffix);
            // Symbols after the third contain no placeholder and are taken directly from the
            // table.
            caption += c < 3 ? symbol : Caption_Symbols[group][c];
        }
        caption += ": Schnittgrößen nach der ";
        caption += kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS ? "Vorzeichenregel der Statik"
                                                                                : "Vorzeichenregel des EC 3-1-8";
        put(caption + "\n");
    }
    put("1 1 -1 -1 8");
    if (columns > 9 || cases->count > 20) put(" 0 0 0 0 0 0 0 2");
    // Running totals give the right edge of each member end, at ten characters a column. With 3,
    // 0, 2 and 0 columns plus the utilisation, the positions are 34.5, 34.5, 54.5, 54.5, 54.5 and
    // 64.5.
    const int b = n[0], bb = b + n[1], bbc = bb + n[2], all = bbc + n[3];
    char line[200];
    snprintf(line, sizeof line, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 10.0 * b + 4.5, 10.0 * bb + 4.5,
             10.0 * bbc + 4.5, 10.0 * all + 4.5, 10.0 * all + 4.5, 10.0 * (all + n_U) + 4.5);
    put(line);
    std::string titles = " Lk  ", units = " --  ";
    for (int c = 0; c < 12; c++) {
        if (!shown[c]) continue;
        // The 14 characters of a title include four of markup, which leaves the ten characters
        // that units and values occupy.
        titles += c < 3 ? Titles_First[group][two ? 1 : 0][c] : Titles_Rest[group][c - 3];
        units += c % 3 == 1 ? "     kNm  " : "     kN   ";
    }
    if (has_U) {
        titles += "     U    ";
        units += "          ";
    }
    put(titles + "\n");
    put(units + "\n");
    for (int i = 0; i < cases->count; i++) {
        char number[32], value_text[FIXED_TEXT_ROOM];
        std::string row = std::string(" ") + Format_Int_Left(number, i + 1, 4);
        for (int c = 0; c < 12; c++) {
            if (!shown[c]) continue;
            const double value = In_Units(c, rows[i].values[c]);
            // Nine characters and a blank, or a dash text of the same ten, keep the columns
            // aligned. A value such as 0.002 passes the limit and shows as 0.00.
            row += std::fabs(value) > TOL ? std::string(Format_Fixed(value_text, value, 9, 2)) + " " : "     ---  ";
        }
        if (has_U) {
            const double U = Case_Utilisation(joint, i);
            row += U > TOL ? std::string(Format_Fixed(value_text, U, 9, 3)) + " " : "     ---  ";
        }
        char label[LIST_LABEL_SIZE] = "";
        if (rows) Make_List_Label(rows[i].label, label, sizeof label);
        // Stands behind the last column, so its length cannot shift any value.
        if (*label) row += std::string("  ") + label;
        put(row + "\n");
    }
    put("#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5);
    OLI_setFlags(list, 0x380);
    Printf_OLI(list, " \n");
    Add_OLI_Para_Space(-0.3);
}

}  // namespace

// Cleans a label for the list: convert to list bytes, replace the special ones, convert back, then
// trim blanks at both ends. "  Wind  " becomes "Wind", and a label of blanks only becomes empty.
std::string Make_List_Label_Text(const std::string& label)
{
    // Judge the bytes the list will hold: the quotes 0xAE, 0xAF frame bookmark texts, whichever
    // character of the label became them, and become plain quotes; a control character and the
    // escape byte 0xCE, which starts a format escape, become their stand-ins.
    std::string bytes = Convert_UTF8_To_CP850(label);
    for (char& ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b == 0xAE || b == 0xAF) ch = '"';
    }
    std::string text = Convert_CP850_To_UTF8(Make_Text_Visible(bytes));
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Leaves an empty string for a null label, and nothing is written if the buffer has no room.
// Longer text is cut to fit.
void Make_List_Label(const char* label, char* out, int size)
{
    if (size < 1) return;
    out[0] = '\0';
    if (!label) return;
    // The length is bounded because a label that fills its field may have no terminating zero.
    snprintf(out, size, "%s", Make_List_Label_Text(std::string(label, strnlen(label, LOAD_CASE_LABEL_SIZE))).c_str());
}

void Print_Load_Cases(const Joint_Record* joint, FILE* list, int result_mode)
{
    if (!joint || !list) return;
    const Load_Cases_Record* cases = &joint->load_cases;
    if (cases->count < 1) return;
    // A single case without forces prints nothing, not even the heading; with two or more cases
    // even empty ones are listed.
    if (cases->count == 1 && !Is_Load_Case_Nonzero(cases, 0)) return;
    const Joint_Geometry_Record* g = &joint->geometry;
    const bool table = cases->count >= 5;
    // The table places its own picture at the right, and with two beams it can reach twelve value
    // columns, so the sketch is left out there.
    if (joint->print_control.sketches && !(table && Two_Beams(g))) Print_Coordinate_Picture(g, cases->kind, list);
    Print_Heading(cases, list);
    // The result mode matters only for the text form, where 3 drops the labels; the table prints
    // them regardless.
    if (table)
        Print_Table_Form(joint, list);
    else
        Print_Text_Form(joint, list, result_mode);
}
