// The EN 1993, EN 1995, EN 1996 and EN 1999 editing pages of a national-annex set: collapsible
// groups of rows in a view area (EN 1993-1-1 with -1-2, EN 1993-1-8 with -1-5, -1-9 and -6;
// EN 1995-1-1 with its pictures; EN 1996-1-1; EN 1999-1-1), the same clauses, symbols and meanings
// as the printed tables, with number fields, check boxes and radio buttons bound to the block.
// The rows of all annex pages share one painter, Add_NAD_Sheet_Row.
#include "annex/nad_pages.h"

#include <cassert>
#include <cstring>
#include <string>

#include "annex/nad_apps.h"
#include "annex/nad_print.h"
#include "gui/px.h"
#include "widgets/view_area.h"

namespace {

// Builds the editing pages for Eurocodes 3, 5, 6 and 9 as one column of controls. A running y goes
// down through the builders: each adds its rows at the y it gets and returns the y for whatever
// follows. The controls receive addresses rather than values, namely record members, group open
// flags and flags that say whether a control may be used, so the record has to outlive the page
// built on it. The flags are shared by the pages, and the page built last sets Editable for all of
// them. A build clears the area, adds the rows of the selected parts and updates the area last.
constexpr int FONT = 0x1000, SMALL = 0x1002, HEADER = 0x11000;
// The usual x of a number field; its "=" stands 18 to the left, at 118. It is also the column of
// NKL 1 and of the fields for high consequences in EN 1993-1-9.
constexpr int FIELD_X = 136;
// Character codes for the letter argument of Symbol, where other rows pass plain text such as "k"
// or "NCI". The text functions get their Greek letters, as in χLT, within the string instead.
constexpr const char* GAMMA = "\xC0", *LAMBDA = "\xC5", *BETA = "\xBB", *ETA = "\xC1";

const NAD_Page_Colours& Colours() { return Get_NAD_Page_Colours(); }

// Groups stay open or closed from one building of the page to the next, each on its own flag: the
// groups of EN 1993-1-5, -1-9 and -6 below EN 1993-1-8 open and close apart from it.
int EC3_1_Open = 1, EC3_8_Open = 1, EC3_1_5_Open = 1, EC3_1_9_Open = 1, EC3_6_Open = 1;
int EC5_Open = 1, EC6_Open = 1, EC9_Open = 1;
// Default active flag of the controls, always 0 or 1. It is set before any row is added, because
// rows both pass its address on and derive the flags below from its value.
int Editable = 0;
// Active flags of controls that depend on a choice as well as on Editable. They are computed while
// the rows are built and live at namespace scope, so that their addresses stay valid after the
// builder returns.
int F_Field_Active = 0, Kc_Field_Active = 0, Kc_Radio_Active = 0, Kcr_Field_Active = 0;

void Symbol(int area, int x, int y, const char* letter, const char* subscript)
{
    Add_NAD_Symbol(area, x, y, letter, subscript);
}

// A row with a factor: clause, symbol and field, and its meaning; the next y.
int Factor_Row(int area, int y, const char* clause, const char* letter, const char* subscript, double* value,
               const char* format, const char* meaning, int* active = nullptr, int x = FIELD_X)
{
    Symbol(area, 67, y, letter, subscript);
    Add_Text_to_View_Area(area, x - 18, y, "=", FONT, Colours().black, 0);
    // Without a flag of its own the field follows Editable. The value goes in by address, so the
    // field works on the record's own double and not on a copy.
    Add_Float_Edit_to_View_Area(area, x, y, value, format, FONT, Colours().black, active ? active : &Editable);
    return Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, clause, nullptr, meaning, SMALL);
}

// The check box in the heading is bound to the group's open flag. The caller reads that flag right
// after this call to decide whether to add the rows, so a toggled group changes its rows at the
// next build.
int Group_Heading(int area, int y, const char* title, int* open)
{
    // Headings use this flag instead of Editable, so that groups can be opened and closed on a
    // page that is not editable. It is static because its address is handed to the check box.
    static int always = 1;
    Add_Filled_Rect_to_View_Area(area, 4, y - 13, 382, y + 6, Colours().heading);
    Add_Check_Box_to_View_Area(area, 26, y, title, HEADER, Colours().black, open, &always);
    return y + 22;
}

// The row painter's own next y is not used: the line sits 6 below y and the rows start at y + 24,
// whatever the header row returns.
int Column_Heads(int area, int y)
{
    Add_NAD_Sheet_Row(area, y, 0, 0, 0, "Kapitel", "Parameter", "Erläuterung", HEADER);
    Add_Line_to_View_Area(area, 4, y + 6, 382, y + 6, Colours().black);
    return y + 24;
}

// One design situation: a band naming it, then the factors M0 and M1, and M2 only on request. A
// null clause leaves the clause column empty, which the second situation uses to avoid repeating
// 6.1(1).
int Situation_Factors(int area, int y, const char* clause, const char* situation, double* m0, double* m1, double* m2,
                      bool with_m2)
{
    // Both calls paint at the same y: the first puts down the band with the situation and its
    // meaning, the second adds only the clause, in FONT instead of SMALL. The next y comes from
    // the second call, plus 16.
    Add_NAD_Sheet_Row(area, y, 16, 5, Colours().row, nullptr, situation, "Teilsicherheitsbeiwerte Baustahl", SMALL);
    y = Add_NAD_Sheet_Row(area, y, 0, 0, 0, clause, nullptr, nullptr, FONT) + 16;
    y = Factor_Row(area, y, nullptr, GAMMA, "M0", m0, "%5.2f", "Querschnittsversagen");
    y = Factor_Row(area, y, nullptr, GAMMA, "M1", m1, "%5.2f", "Stabilitätsversagen");
    if (with_m2) y = Factor_Row(area, y, nullptr, GAMMA, "M2", m2, "%5.2f", "Bruchversagen infolge Zug");
    return y;
}

// A closed group returns the y just below its heading. Called with y = 20, the heading gives 42;
// if the group is open, the column heads start at 52 and the first row at 76.
int Build_EC3_1(int area, int y, NAD_EC3_1_Record* s)
{
    y = Group_Heading(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &EC3_1_Open);
    if (!EC3_1_Open) return y;
    y = Column_Heads(area, y + 10);
    // Part 0 governs both situations, part 1 adds M2 to each of them, and part 4 adds the
    // accidental situation. Parts 1 and 4 have no effect here while part 0 is off.
    if (Get_NAD_EC3_Print_Part(0)) {
        y = Situation_Factors(area, y, "6.1(1)", "ständig/vorübergehend", &s->gamma_M0, &s->gamma_M1, &s->gamma_M2,
                              Get_NAD_EC3_Print_Part(1));
        if (Get_NAD_EC3_Print_Part(4))
            y = Situation_Factors(area, y, nullptr, "außergewöhnlich", &s->gamma_M0_acc, &s->gamma_M1_acc, &s->gamma_M2_acc,
                                  Get_NAD_EC3_Print_Part(1));
        y += 8;
    }
    if (Get_NAD_EC3_Print_Part(5)) {
        Add_Check_Box_to_View_Area(area, 87, y, "f auf χLT ansetzen", FONT, Colours().black, &s->apply_f_ltb, &Editable);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, "6.3.2.2(2)", nullptr,
                              "Faktor f zur Modifizierung (Biegedrillknicken)", SMALL);
        y = Factor_Row(area, y, "6.3.2.3(1)", LAMBDA, "LT,0", &s->lambda_LT0, "%5.2f", "Schlankheitsgrad Gl. (6.57)");
        y = Factor_Row(area, y, nullptr, BETA, "", &s->beta_LT, "%5.2f", "Korrekturfaktor Gl. (6.57)");
        // f is typed only when it is given; kc only when f is not given and kc is not from Table 6.6.
        F_Field_Active = Editable && s->f_given;
        // With Editable 1 and f_given 1, only the field for f is active. With f_given 0 the two
        // radio buttons are active, and the kc field joins them once kc_from_table is 0. With
        // Editable 0 all three flags are 0. They are worked out during the build, so a change of
        // f_given reaches them at the next one.
        Kc_Radio_Active = Editable && !s->f_given;
        Kc_Field_Active = Kc_Radio_Active && !s->kc_from_table;
        Add_Check_Box_to_View_Area(area, 87, y, "Faktor f vorgeben", FONT, Colours().black, &s->f_given, &Editable);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, "6.3.2.3(2)", nullptr, "Berechnung des", SMALL);
        y = Factor_Row(area, y, nullptr, "f", "", &s->f_value, "%5.3f", "Abminderungsfaktors χLT", &F_Field_Active);
        // This button and "vorgeben" below share kc_from_table, storing 1 and 0; the flag computed
        // above relies on exactly these two values.
        Add_Radio_Button_to_View_Area(area, 87, y, "aus Tabelle 6.6", FONT, Colours().black, 1, &s->kc_from_table,
                                      &Kc_Radio_Active);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, nullptr, SMALL);
        Add_Radio_Button_to_View_Area(area, 87, y, "k   vorgeben", FONT, Colours().black, 0, &s->kc_from_table,
                                      &Kc_Radio_Active);
        // The label "k   vorgeben" leaves blanks after the k for this subscript, which is a text
        // of its own set 2 lower. A change to the label or its x has to move it too.
        Add_Text_to_View_Area(area, 95, y + 2, "c", SMALL, Colours().black, 0);
        Add_Float_Edit_to_View_Area(area, FIELD_X + 40, y, &s->kc_value, "%5.3f", FONT, Colours().black,
                                    &Kc_Field_Active);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, nullptr, SMALL);
        y += 8;
    }
    if (Get_NAD_EC3_Print_Part(9))
        y = Factor_Row(area, y, "2.3(1)", GAMMA, "M,fi", &s->gamma_M_fi, "%5.2f",
                       "EN 1993-1-2, Brandfall:\nmechanisches Versagen") + 8;
    return y;
}

// The rows of the groups below EN 1993-1-8 that share its block; each returns the next y.
int EC3_1_5_Rows(int area, int y, NAD_EC3_8_Record* s)
{
    // The two buttons store the number of the note itself, 2 or 3, in shear_lag_note. With any
    // other value in the record neither button matches.
    Add_Radio_Button_to_View_Area(area, 87, y, "Anmerkung 2", FONT, Colours().black, 2, &s->shear_lag_note, &Editable);
    y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, "3.1(1)", nullptr, "zur Berücksichtigung der", SMALL);
    Add_Radio_Button_to_View_Area(area, 87, y, "Anmerkung 3", FONT, Colours().black, 3, &s->shear_lag_note, &Editable);
    y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, "Schubverzerrungen", SMALL);
    return Factor_Row(area, y, "5.1(2)", ETA, "", &s->eta, "%5.2f", "Beiwert zum Schubbeulen") + 8;
}

int EC3_1_9_Rows(int area, int y, NAD_EC3_8_Record* s)
{
    Add_Text_to_View_Area(area, 76, y, "niedrig", SMALL, Colours().black, 0);
    Add_Text_to_View_Area(area, 136, y, "hoch", SMALL, Colours().black, 0);
    y = Add_NAD_Sheet_Row(area, y, 16, 5, Colours().row, "3(7)", nullptr, "Schadensfolgen:", SMALL);
    // Rows are the two design concepts, columns the low and high consequences: grid[1][1] is
    // gamma_Mf_sl_high, shown at x 136 in the second row. The array is local, but only the record
    // addresses held in it are passed on.
    double* grid[2][2] = {{&s->gamma_Mf_dt_low, &s->gamma_Mf_dt_high}, {&s->gamma_Mf_sl_low, &s->gamma_Mf_sl_high}};
    const char* meaning[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"};
    for (int r = 0; r < 2; r++) {
        // The symbol stands at 40 instead of 67 because the first of the two fields already begins
        // at 76.
        Symbol(area, 40, y, GAMMA, "Mf");
        Add_Float_Edit_to_View_Area(area, 76, y, grid[r][0], "%5.2f", FONT, Colours().black, &Editable);
        Add_Float_Edit_to_View_Area(area, FIELD_X, y, grid[r][1], "%5.2f", FONT, Colours().black, &Editable);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, meaning[r], SMALL);
    }
    return y + 8;
}

int EC3_6_Rows(int area, int y, NAD_EC3_8_Record* s)
{
    return Factor_Row(area, y, "7.5(1)", GAMMA, "M,ser", &s->gamma_M_ser, "%5.2f", "Teilsicherheitsbeiwert (GZG)") + 8;
}

// A group's heading with its own open flag, and its rows only while it is open.
int EC3_Group(int area, int y, const char* title, int* open, NAD_EC3_8_Record* s,
              int (*rows)(int, int, NAD_EC3_8_Record*))
{
    y = Group_Heading(area, y + 8, title, open);
    return *open ? rows(area, y, s) : y;
}

// There is no early return when this group is closed: the groups for -1-5, -1-9 and -6 follow
// under their own flags and must still appear. Its own factors need the group open and both print
// parts 0 and 3.
int Build_EC3_8(int area, int y, NAD_EC3_8_Record* s)
{
    y = Group_Heading(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &EC3_8_Open);
    if (EC3_8_Open) y = Column_Heads(area, y + 10);
    if (EC3_8_Open && Get_NAD_EC3_Print_Part(0) && Get_NAD_EC3_Print_Part(3)) {
        y = Factor_Row(area, y, "2.2(2)", GAMMA, "M3", &s->gamma_M3, "%5.2f", "Gleitfestigkeit (Kat.C, GZT)");
        y = Factor_Row(area, y, nullptr, GAMMA, "M3,ser", &s->gamma_M3_ser, "%5.2f", "Gleitfestigkeit (Kat.B, GZG)");
        y = Factor_Row(area, y, nullptr, GAMMA, "M4", &s->gamma_M4, "%5.2f", "Injektionsschrauben");
        y = Factor_Row(area, y, nullptr, GAMMA, "M5", &s->gamma_M5, "%5.2f", "Hohlprofile in Fachwerken");
        y = Factor_Row(area, y, nullptr, GAMMA, "M6,ser", &s->gamma_M6_ser, "%5.2f", "Bolzen (GZG)");
        y = Factor_Row(area, y, nullptr, GAMMA, "M7", &s->gamma_M7, "%5.2f", "Vorspannung hochfester\nSchrauben") + 8;
    }
    // Parts 6, 7 and 8 decide whether a group appears at all, heading included; the open flag
    // decides only about its rows. These groups get no column heads of their own.
    if (Get_NAD_EC3_Print_Part(6))
        y = EC3_Group(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &EC3_1_5_Open, s, EC3_1_5_Rows);
    if (Get_NAD_EC3_Print_Part(7))
        y = EC3_Group(area, y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &EC3_1_9_Open, s, EC3_1_9_Rows);
    if (Get_NAD_EC3_Print_Part(8))
        y = EC3_Group(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &EC3_6_Open, s, EC3_6_Rows);
    return y;
}

// A page of one group: the area cleared, the note (if any) above the group's heading and, when
// the group is open, its column headings and the rows that rows() adds from the y it gets
// (returning the next y).
template <typename Rows>
void Build_One_Group_Page(int area, int editable, const char* title, int* open, Rows rows, const char* note = nullptr)
{
    // Reduced to 0 or 1 and set before rows() runs, since the row builders read it to derive their
    // own active flags.
    Editable = editable ? 1 : 0;
    Clear_View_Area(area);
    int y = 20;
    // The note pushes everything down by 26: the heading moves from y 20 to 46, and the first row
    // of an open group from 76 to 102.
    if (note) {
        Add_Text_to_View_Area(area, 10, y, note, FONT, Colours().black, 0);
        y += 26;
    }
    y = Group_Heading(area, y, title, open);
    // rows() is not called for a closed group, so anything it queries or computes is skipped too.
    if (*open) y = rows(Column_Heads(area, y + 10));
    // A blank white row closes the page below the last row or heading. Its next y is not needed.
    Add_NAD_Sheet_Row(area, y, 10, 0, Colours().white, nullptr, nullptr, nullptr, FONT);
    Update_View_Area(area);
}

// ---- EN 1995 ----

// The parts of the EN 1995 page, each a heading over its picture; the picture numbers run 1 to 9.
const int EC5_PICTURE_NUMBERS[NAD_EC5_PICTURES] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// The heading (a second line after "\n") over the part's picture; the next y.
int EC5_Part_Heading(int area, int y, const char* title, int picture)
{
    // The title is split at its first line break, since each line is added as a separate text.
    // Without a break the whole title is the first line.
    const char* second = strchr(title, '\n');
    const std::string first = second ? std::string(title, static_cast<size_t>(second - title)) : std::string(title);
    Add_Text_to_View_Area(area, 10, y + 4, first.c_str(), HEADER, Colours().black, 0);
    // y itself moves down 16 here, so that the picture follows the second line. For a two-line
    // title at y = 100 the texts stand at 104 and 120 and the picture starts at 128.
    if (second) Add_Text_to_View_Area(area, 10, (y += 16) + 4, second + 1, HEADER, Colours().black, 0);
    y += 12;
    const NAD_EC5_Strip s = Get_NAD_EC5_Picture_Strip(picture);
    // Top and bottom are both inclusive, hence the + 1. Picture 8 runs from 832 to 944, which
    // makes 113 rows; starting at 128 it ends at 240, and the next y is 128 + 113 + 16 = 257.
    const int h = s.bottom - s.top + 1;
    // The callback gets the address of the picture's number, so the number must be in static
    // storage and not in the local parameter. The const_cast only fits the callback's pointer
    // type; Draw_NAD_EC5_Picture just reads it.
    Add_Draw_Callback_to_View_Area(area, 6, y, 6 + s.width - 1, y + h - 1,
                                   const_cast<int*>(&EC5_PICTURE_NUMBERS[picture - 1]), Draw_NAD_EC5_Picture);
    return y + h + 16;
}

// A radio button of a choice on its row (bands first, the label may run into the meaning column).
int EC5_Choice_Row(int area, int y, const char* clause, const char* label, int value, int* bound, const char* meaning)
{
    // The row goes in before the button so that its band does not cover a long label. Its next y
    // is kept until the button has been placed at the old y.
    const int next = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, clause, nullptr, meaning, SMALL);
    Add_Radio_Button_to_View_Area(area, 87, y, label, FONT, Colours().black, value, bound, &Editable);
    return next;
}

// Three fields of a service-class row (NKL 1 to 3) at x 136, 201 and 266.
constexpr int EC5_CLASS_X[3] = {FIELD_X, 201, 266};

// Plain texts without a band, so the step to the next row is the fixed 18.
int EC5_Class_Heads(int area, int y)
{
    for (int k = 0; k < 3; k++) {
        const char* head[3] = {"NKL 1", "NKL 2", "NKL 3"};
        Add_Text_to_View_Area(area, EC5_CLASS_X[k] + 2, y, head[k], SMALL, Colours().black, 0);
    }
    return y + 18;
}

// The row's bands come first: the fields of NKL 2 and 3 stand on the meaning column's band.
int EC5_Class_Row(int area, int y, const char* clause, const char* duration, const char* label, const char* subscript,
                  double* values)
{
    const int next = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, clause, nullptr, nullptr, SMALL);
    if (duration) Add_Text_to_View_Area(area, 10, y, duration, SMALL, Colours().black, 0);
    Symbol(area, 67, y, label, subscript);
    // values must point to three consecutive doubles in the order NKL 1, 2, 3; each field gets the
    // address of its own element.
    for (int k = 0; k < 3; k++)
        Add_Float_Edit_to_View_Area(area, EC5_CLASS_X[k], y, &values[k], "%4.2f", FONT, Colours().black, &Editable);
    return next;
}

// A row that follows a two-line meaning starts 6 lower, to keep clear of the second line. The fire
// factor follows a one-line meaning and needs no such gap.
int EC5_Material_Factors(int area, int y, NAD_EC5_Record* b)
{
    y = EC5_Part_Heading(area, y, "Materialsicherheitsbeiwerte", 1);
    y = Factor_Row(area, y, "2.4.1", GAMMA, "M", &b->gamma_M_solid, "%4.2f", "ständig/vorübergehend:\nVollholz");
    y = Factor_Row(area, y + 6, nullptr, GAMMA, "M", &b->gamma_M_glulam, "%4.2f", "ständig/vorübergehend:\nBrettschichtholz");
    y = Factor_Row(area, y + 6, nullptr, GAMMA, "M", &b->gamma_M_acc, "%4.2f", "außergewöhnlich: alle");
    return Factor_Row(area, y, nullptr, GAMMA, "M,fi", &b->gamma_M_fire, "%4.2f", "Brandschutz (EN 1995-1-2):\nalle") + 8;
}

int EC5_Modification_Factors(int area, int y, NAD_EC5_Record* b)
{
    const char* durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    y = EC5_Part_Heading(area, y, "Modifikationsbeiwerte", 2);
    const int next = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, "3.1.3", nullptr, nullptr, SMALL);
    // The blanks after the k in the label make room for the subscript "mod", added separately at
    // 95. Both come after the row, so its band lies beneath them.
    Add_Check_Box_to_View_Area(area, 87, y, "k        nach Tabelle NA.1 (b)", FONT, Colours().black, &b->kmod_na1_b, &Editable);
    Add_Text_to_View_Area(area, 95, y + 2, "mod", SMALL, Colours().black, 0);
    y = next;
    y = EC5_Class_Heads(area, y + 4);
    // k_mod is indexed by load duration first, then by service class: k_mod[2][0] is "mittel" in
    // NKL 1. The order of durations must therefore match the record. The duration name takes the
    // place of the clause, which is null here.
    for (int i = 0; i < 5; i++) y = EC5_Class_Row(area, y, nullptr, durations[i], "k", "mod", b->k_mod[i]);
    return y + 8;
}

int EC5_Deformation_Factors(int area, int y, NAD_EC5_Record* b)
{
    y = EC5_Part_Heading(area, y, "Verformungsbeiwerte", 3);
    y = EC5_Class_Heads(area, y);
    return EC5_Class_Row(area, y, "3.1.4", nullptr, "k", "def", b->k_def) + 8;
}

// The record holds the divisor of the span, not a length: 300 reads as l / 300. Index i picks the
// deflection, and the second index is 0 for the single-span beam and 1 for the cantilever.
int EC5_Deflection_Limits(int area, int y, NAD_EC5_Record* b)
{
    const char* rows[3][2] = {{"w", "inst"}, {"w", "fin"}, {"w", "net,fin"}};
    y = EC5_Part_Heading(area, y, "Verformungsgrenzwerte", 4);
    Add_Text_to_View_Area(area, FIELD_X - 18, y, "Einfeldträger", SMALL, Colours().black, 0);
    Add_Text_to_View_Area(area, 236, y, "Kragträger", SMALL, Colours().black, 0);
    y += 18;
    for (int i = 0; i < 3; i++) {
        // The clause is shown on the first row only. The row comes before the fields because the
        // cantilever column lies on the band of the meaning column.
        const int next = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, i == 0 ? "7.2" : nullptr, nullptr, nullptr, SMALL);
        Symbol(area, 67, y, rows[i][0], rows[i][1]);
        Add_Text_to_View_Area(area, FIELD_X - 14, y, "l /", FONT, Colours().black, 0);
        Add_Float_Edit_to_View_Area(area, FIELD_X + 4, y, &b->defl_limit[i][0], "%3.0f", FONT, Colours().black, &Editable);
        Add_Text_to_View_Area(area, 236, y, "l /", FONT, Colours().black, 0);
        Add_Float_Edit_to_View_Area(area, 254, y, &b->defl_limit[i][1], "%3.0f", FONT, Colours().black, &Editable);
        y = next;
    }
    return y + 8;
}

// k_cr: mode 1 the two values typed here, mode 2 the German annex's values by material.
int EC5_Crack_Factor(int area, int y, NAD_EC5_Record* b)
{
    y = EC5_Part_Heading(area, y, "Tragfähigkeit: Rissfaktor", 5);
    // The two kcr fields can be typed in only in mode 1 on an editable page. In mode 2 they stay
    // visible but inactive, with the record's values kept.
    Kcr_Field_Active = Editable && b->k_cr_mode == 1;
    y = EC5_Choice_Row(area, y, "6.1.7(2)", "Werte vorgeben", 1, &b->k_cr_mode, nullptr);
    y = Factor_Row(area, y, nullptr, "k", "cr", &b->k_cr_solid, "%4.2f", "Vollholz und\nBrettschichtholz", &Kcr_Field_Active);
    y = Factor_Row(area, y + 6, nullptr, "k", "cr", &b->k_cr_other, "%4.2f", "andere Holzprodukte", &Kcr_Field_Active);
    y = EC5_Choice_Row(area, y, nullptr, "Werte des NA-DE", 2, &b->k_cr_mode, "2,0/f      Nadelholz, 0,67 Laubholz");
    // y already belongs to the next row here, so the subscript goes back up by 18 into the row
    // just added. The blanks after the f in that row's text leave space for it; the offset depends
    // on the row height.
    Add_Text_to_View_Area(area, 228, y - 18, "v,k", SMALL, Colours().black, 0);
    y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, "2,5/f      BSH, 1,0 andere", SMALL);
    Add_Text_to_View_Area(area, 228, y - 18, "v,k", SMALL, Colours().black, 0);
    return y + 8;
}

// Both rows carry the symbol k shape, and only the meaning tells them apart: the first value is
// the slope in 1 + value · h/b, the second the upper limit. A slope of 0.15 with h/b = 2 gives
// 1.30 before the limit.
int EC5_Torsion(int area, int y, NAD_EC5_Record* b)
{
    y = EC5_Part_Heading(area, y, "Tragfähigkeit: Nachweis der Torsionsspannungen", 6);
    y = Factor_Row(area, y, "6.1.8", "k", "shape", &b->k_shape_slope, "%4.2f", "Steigung: 1 + Wert · h/b");
    return Factor_Row(area, y, nullptr, "k", "shape", &b->k_shape_max, "%4.2f", "Höchstwert") + 8;
}

// Stores 1 for the characteristic and 2 for the quasi-permanent combination in w_net_fin_comb. The
// offset of 23 reaches back into a row with a two-line meaning, where the blanks after the w take
// the subscript.
int EC5_Final_Deflection(int area, int y, NAD_EC5_Record* b)
{
    y = EC5_Part_Heading(area, y, "Gebrauchstauglichkeit: 3. Teilnachweis", 7);
    y = EC5_Choice_Row(area, y, "7.2", "EC 5, 7.2", 1, &b->w_net_fin_comb, "w        aus der charakteristischen\nKombination");
    Add_Text_to_View_Area(area, 213, y - 23, "inst", SMALL, Colours().black, 0);
    y = EC5_Choice_Row(area, y + 6, nullptr, "NA.A1", 2, &b->w_net_fin_comb, "w        aus der quasi-ständigen\nKombination");
    Add_Text_to_View_Area(area, 213, y - 23, "inst", SMALL, Colours().black, 0);
    return y + 8;
}

int EC5_Torsional_Buckling(int area, int y, NAD_EC5_Record* b)
{
    y = EC5_Part_Heading(area, y, "Biegedrillknicken:\nBerechnung der bezogenen Kippschlankheit", 8);
    return Factor_Row(area, y, "6.3.3(2)", "NCI", "", &b->nci_factor, "%4.2f", "Faktor der bezogenen\nKippschlankheit (BSH)") + 8;
}

// The check-box counterpart of EC5_Choice_Row, with the same order: first the row, then the box,
// so that a long label remains readable across the meaning column.
int EC5_Switch_Row(int area, int y, const char* clause, const char* label, int* value)
{
    const int next = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, clause, nullptr, nullptr, SMALL);
    Add_Check_Box_to_View_Area(area, 87, y, label, FONT, Colours().black, value, &Editable);
    return next;
}

// The clause group as the printed clause table has it: the national-annex rules and the steel and
// gypsum factors only for a set of the German annex (its option).
int EC5_Clauses(int area, int y, NAD_EC5_Record* b)
{
    // The position here is the index into gamma_M_material, from 0 for laminated veneer lumber to
    // 7 for nail plates. Reordering the texts alone would label the wrong factors.
    const char* materials[8] = {"Furnierschichtholz,\nSperrholz, OSB", "Spanplatten", "Faserplatten, hart",
                                "Faserplatten, mittelhart", "MDF-Platten", "Faserplatten, weich",
                                "Verbindungen", "Nagelplatten"};
    y = EC5_Part_Heading(area, y, "Regeln des nationalen Anhangs", 9);
    y = EC5_Switch_Row(area, y, "2.3.1.2(2)P", "Tabelle NA.1 anwenden", &b->na1_applies);
    y = Factor_Row(area, y + 6, "2.4.1", GAMMA, "M", &b->gamma_M_clt, "%4.2f", "Brettsperrholz");
    for (int i = 0; i < 8; i++) y = Factor_Row(area, y + (i == 0 ? 6 : 0), nullptr, GAMMA, "M", &b->gamma_M_material[i], "%4.2f", materials[i]);
    // Without the option the group ends after the eight materials. Entries 8 and 9 of
    // gamma_M_material, steel and gypsum, and the switches below then stay in the record but are
    // not shown.
    if (!b->option) return y + 8;
    y = Factor_Row(area, y, nullptr, GAMMA, "M", &b->gamma_M_material[8], "%4.2f", "Stahl in Verbindungen");
    y = Factor_Row(area, y, nullptr, GAMMA, "M", &b->gamma_M_material[9], "%4.2f", "Gipskarton, etc.") + 6;
    y = EC5_Switch_Row(area, y, "3.1.3", "Tabelle NA.4 anwenden", &b->na4_applies);
    y = EC5_Switch_Row(area, y, "8.3.2", "Tabelle NA.15 anwenden", &b->na15_applies);
    y = EC5_Switch_Row(area, y, "8.3.1.2", "NA.11 anwenden", &b->na11_applies);
    y = EC5_Switch_Row(area, y, "8.5.3(2)", "Gewindestangen nach NA-DE", &b->threaded_rods_na);
    y = EC5_Switch_Row(area, y, "6.3.3(7)", "Biegedrillknicken nach NA-DE", &b->ltb_na);
    y = EC5_Switch_Row(area, y, "8.2.4(1)", "Vereinfachtes Verfahren nach NA-DE", &b->simplified_fastener_na);
    y = EC5_Switch_Row(area, y, "9.2.4.2", "NA.20 anwenden", &b->na20_applies);
    y = EC5_Switch_Row(area, y, "9.2.4.2", "NA.21 anwenden", &b->na21_applies);
    y = EC5_Switch_Row(area, y, "6.1", "NA.8.1.6 anwenden", &b->na816_applies);
    return EC5_Switch_Row(area, y, "8.6", "NA.8.6 (NA.7) anwenden", &b->na7_applies) + 8;
}

}  // namespace

// The nine pictures are horizontal strips of one bitmap, given by their first and last pixel row
// and their width. Neighbouring strips may share rows: 5 ends at 541 while 6 begins at 540.
NAD_EC5_Strip Get_NAD_EC5_Picture_Strip(int n)
{
    static const NAD_EC5_Strip strips[NAD_EC5_PICTURES] = {
        {0, 130, 368},   {142, 237, 368}, {244, 304, 368}, {310, 415, 368}, {418, 541, 368},
        {540, 697, 376}, {700, 829, 376}, {832, 944, 376}, {940, 1049, 376}};
    // n counts from 1, unlike the print parts, which count from 0. The assert is absent in builds
    // with NDEBUG, so callers must keep to the range 1 to 9.
    assert(n >= 1 && n <= NAD_EC5_PICTURES);
    return strips[n - 1];
}

// Draws one strip at its original size: the target rectangle is computed from the strip's width
// and height, starting at x1, y1. The lower right corner passed by the view area is therefore
// ignored.
void Draw_NAD_EC5_Picture(int x1, int y1, int, int, void* n)
{
    const NAD_EC5_Strip s = Get_NAD_EC5_Picture_Strip(*static_cast<const int*>(n));
    pxDrawPartialTransparentDIB(NAD_EC5_PICTURE_BMP, 0, s.top, s.width - 1, s.bottom, x1, y1, x1 + s.width - 1,
                                y1 + s.bottom - s.top, 201, -1, NAD_FLAG_KEY_R, NAD_FLAG_KEY_G, NAD_FLAG_KEY_B);
}

void Build_NAD_EC5_Sheet(int area, NAD_EC5_Record* b, int editable)
{
    // Must come before the page is built, because the rows ask Get_NAD_EC5_Print_Part for the
    // selection.
    Select_NAD_EC5_Print_Parts();
    Build_One_Group_Page(
        area, editable, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &EC5_Open,
        [&](int y) {
            using Part = int (*)(int, int, NAD_EC5_Record*);
            // The order is that of the print parts, so part i belongs to picture i + 1: index 4 is
            // EC5_Crack_Factor, which draws picture 5. A part that is not selected loses its
            // heading and picture as well as its rows.
            const Part parts[NAD_EC5_PICTURES] = {EC5_Material_Factors,  EC5_Modification_Factors, EC5_Deformation_Factors,
                                                  EC5_Deflection_Limits, EC5_Crack_Factor,         EC5_Torsion,
                                                  EC5_Final_Deflection,  EC5_Torsional_Buckling,   EC5_Clauses};
            for (int i = 0; i < NAD_EC5_PICTURES; i++)
                if (Get_NAD_EC5_Print_Part(i)) y = parts[i](area, y + 6, b);
            return y;
        },
        "Parameter für alle kest-Stabwerksprogramme");
}

void Build_NAD_EC6_Sheet(int area, NAD_EC6_Record* b, int editable)
{
    Build_One_Group_Page(area, editable, "EN 1996-1-1 (Eurocode 6)", &EC6_Open, [&](int y) {
        // Fields stand 30 further left than usual, with the "=" at 88. The nullptr in these calls
        // keeps Editable as the active flag and is there only to reach the x argument.
        constexpr int x = 106;
        // Flag 0 brings in the ultimate-limit-state factors, and flag 1 adds the accidental and
        // seismic ones among them. The serviceability factor depends on neither and is shown
        // whenever the group is open.
        if (Get_NAD_Application_Part_Flag(6, 0)) {
            y = Add_NAD_Sheet_Row(area, y, 16, 5, Colours().row, "2.4.3", nullptr, "Teilsicherheitsbeiwerte Mauerwerk",
                                  SMALL);
            y = Factor_Row(area, y + 8, nullptr, GAMMA, "M", &b->gamma_M_persistent, "%5.2f",
                           "ständige und vorübergehende\nBemessungssituation", nullptr, x);
            if (Get_NAD_Application_Part_Flag(6, 1)) {
                y = Factor_Row(area, y + 6, nullptr, GAMMA, "M", &b->gamma_M_accidental, "%5.2f",
                               "außergewöhnliche\nBemessungssituation", nullptr, x);
                y = Factor_Row(area, y + 6, nullptr, GAMMA, "M", &b->gamma_M_seismic, "%5.2f",
                               "Erdbeben-\nBemessungssituation", nullptr, x);
            }
        }
        return Factor_Row(area, y + 14, "2.4.4", GAMMA, "M", &b->gamma_M_ser, "%5.2f",
                          "Grenzzustand der\nGebrauchstauglichkeit", nullptr, x);
    });
}

void Build_NAD_EC9_Sheet(int area, NAD_EC9_Record* b, int editable)
{
    Build_One_Group_Page(area, editable, "EN 1999-1-1 (Eurocode 9, Aluminium)", &EC9_Open, [&](int y) {
        // Flag 0 shows M0 and M1, flag 1 adds M2, and flag 2 adds the connection factors; both
        // additions need flag 0 as well. With flags 1, 0, 1 the page has M0, M1, the constant C
        // and the six connection factors. C is independent of the flags.
        const int parts[3] = {Get_NAD_Application_Part_Flag(9, 0), Get_NAD_Application_Part_Flag(9, 1),
                              Get_NAD_Application_Part_Flag(9, 2)};
        if (parts[0]) {
            y = Factor_Row(area, y, "6.1.3(1)", GAMMA, "M0", &b->gamma_M0, "%5.2f", "Querschnittsversagen");
            y = Factor_Row(area, y, nullptr, GAMMA, "M1", &b->gamma_M1, "%5.2f", "Stabilitätsversagen");
            if (parts[1]) y = Factor_Row(area, y, nullptr, GAMMA, "M2", &b->gamma_M2, "%5.2f", "Bruchversagen infolge Zug");
            y += 8;
        }
        y = Factor_Row(area, y, "6.2.1(5)", "C", "", &b->c_constant, "%5.2f", "Konstante, ANMERKUNG 2") + 8;
        if (parts[0] && parts[2]) {
            y = Factor_Row(area, y, "8.1.1(2)", GAMMA, "Mp", &b->gamma_Mp, "%5.2f", "Bolzenverbindungen");
            y = Factor_Row(area, y, nullptr, GAMMA, "Mw", &b->gamma_Mw, "%5.2f", "Schweißverbindungen");
            y = Factor_Row(area, y, nullptr, GAMMA, "Ms,ser", &b->gamma_Ms_ser, "%5.2f", "Gleitwiderstand im GZG");
            y = Factor_Row(area, y, nullptr, GAMMA, "Ms,ult", &b->gamma_Ms_ult, "%5.2f", "Gleitwiderstand im GZT");
            y = Factor_Row(area, y, nullptr, GAMMA, "Ma", &b->gamma_Ma, "%5.2f", "Geklebte Verbindungen");
            y = Factor_Row(area, y, nullptr, GAMMA, "Mp,ser", &b->gamma_Mp_ser, "%5.2f", "Bolzen im GZG");
        }
        return y;
    });
}

// Follows the same steps as Build_One_Group_Page but places several groups on one page, each with
// its own open flag. The print parts are selected first because both builders query them. With the
// first group closed, the second heading starts at y = 20 + 22 + 10 = 52.
void Build_NAD_EC3_Sheet(int area, NAD_EC3_Record* block, int editable)
{
    Select_NAD_EC3_Print_Parts();
    Editable = editable ? 1 : 0;
    Clear_View_Area(area);
    int y = 20;
    y = Build_EC3_1(area, y, &block->ec3_1);
    y = Build_EC3_8(area, y + 10, &block->ec3_8);
    Add_NAD_Sheet_Row(area, y, 10, 0, Colours().white, nullptr, nullptr, nullptr, FONT);
    Update_View_Area(area);
}
