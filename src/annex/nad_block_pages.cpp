// The EN 1993, EN 1996 and EN 1999 editing pages of a national-annex set: collapsible groups of
// rows in a view area (EN 1993-1-1 with -1-2, EN 1993-1-8 with -1-5, -1-9 and -6; EN 1996-1-1;
// EN 1999-1-1), the same clauses, symbols and meanings as the printed tables, with number fields
// bound to the block. The rows of all annex pages share one painter, Add_NAD_Sheet_Row.
#include "annex/nad_pages.h"

#include "annex/nad_apps.h"
#include "annex/nad_print.h"
#include "gui/px.h"
#include "widgets/view_area.h"

namespace {

constexpr int FONT = 0x1000, SMALL = 0x1002, HEADER = 0x11000;
constexpr int FIELD_X = 136;
constexpr const char* GAMMA = "\xC0", *LAMBDA = "\xC5", *BETA = "\xBB", *ETA = "\xC1";

const NAD_Page_Colours& Colours() { return Get_NAD_Page_Colours(); }

// Groups stay open or closed from one building of the page to the next.
int EC3_1_Open = 1, EC3_8_Open = 1, EC6_Open = 1, EC9_Open = 1;
int Editable = 0;
int F_Field_Active = 0, Kc_Field_Active = 0, Kc_Radio_Active = 0;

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
    Add_Float_Edit_to_View_Area(area, x, y, value, format, FONT, Colours().black, active ? active : &Editable);
    return Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, clause, nullptr, meaning, SMALL);
}

int Group_Heading(int area, int y, const char* title, int* open)
{
    static int always = 1;
    Add_Filled_Rect_to_View_Area(area, 4, y - 13, 382, y + 6, Colours().heading);
    Add_Check_Box_to_View_Area(area, 26, y, title, HEADER, Colours().black, open, &always);
    return y + 22;
}

int Column_Heads(int area, int y)
{
    Add_NAD_Sheet_Row(area, y, 0, 0, 0, "Kapitel", "Parameter", "Erläuterung", HEADER);
    Add_Line_to_View_Area(area, 4, y + 6, 382, y + 6, Colours().black);
    return y + 24;
}

int Situation_Factors(int area, int y, const char* clause, const char* situation, double* m0, double* m1, double* m2,
                      bool with_m2)
{
    Add_NAD_Sheet_Row(area, y, 16, 5, Colours().row, nullptr, situation, "Teilsicherheitsbeiwerte Baustahl", SMALL);
    y = Add_NAD_Sheet_Row(area, y, 0, 0, 0, clause, nullptr, nullptr, FONT) + 16;
    y = Factor_Row(area, y, nullptr, GAMMA, "M0", m0, "%5.2f", "Querschnittsversagen");
    y = Factor_Row(area, y, nullptr, GAMMA, "M1", m1, "%5.2f", "Stabilitätsversagen");
    if (with_m2) y = Factor_Row(area, y, nullptr, GAMMA, "M2", m2, "%5.2f", "Bruchversagen infolge Zug");
    return y;
}

int Build_EC3_1(int area, int y, NAD_EC3_1_Record* s)
{
    y = Group_Heading(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &EC3_1_Open);
    if (!EC3_1_Open) return y;
    y = Column_Heads(area, y + 10);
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
        Kc_Radio_Active = Editable && !s->f_given;
        Kc_Field_Active = Kc_Radio_Active && !s->kc_from_table;
        Add_Check_Box_to_View_Area(area, 87, y, "Faktor f vorgeben", FONT, Colours().black, &s->f_given, &Editable);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, "6.3.2.3(2)", nullptr, "Berechnung des", SMALL);
        y = Factor_Row(area, y, nullptr, "f", "", &s->f_value, "%5.3f", "Abminderungsfaktors χLT", &F_Field_Active);
        Add_Radio_Button_to_View_Area(area, 87, y, "aus Tabelle 6.6", FONT, Colours().black, 1, &s->kc_from_table,
                                      &Kc_Radio_Active);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, nullptr, SMALL);
        Add_Radio_Button_to_View_Area(area, 87, y, "k   vorgeben", FONT, Colours().black, 0, &s->kc_from_table,
                                      &Kc_Radio_Active);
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

int Build_EC3_8(int area, int y, NAD_EC3_8_Record* s)
{
    y = Group_Heading(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &EC3_8_Open);
    if (!EC3_8_Open) return y;
    y = Column_Heads(area, y + 10);
    if (Get_NAD_EC3_Print_Part(0) && Get_NAD_EC3_Print_Part(3)) {
        y = Factor_Row(area, y, "2.2(2)", GAMMA, "M3", &s->gamma_M3, "%5.2f", "Gleitfestigkeit (Kat.C, GZT)");
        y = Factor_Row(area, y, nullptr, GAMMA, "M3,ser", &s->gamma_M3_ser, "%5.2f", "Gleitfestigkeit (Kat.B, GZG)");
        y = Factor_Row(area, y, nullptr, GAMMA, "M4", &s->gamma_M4, "%5.2f", "Injektionsschrauben");
        y = Factor_Row(area, y, nullptr, GAMMA, "M5", &s->gamma_M5, "%5.2f", "Hohlprofile in Fachwerken");
        y = Factor_Row(area, y, nullptr, GAMMA, "M6,ser", &s->gamma_M6_ser, "%5.2f", "Bolzen (GZG)");
        y = Factor_Row(area, y, nullptr, GAMMA, "M7", &s->gamma_M7, "%5.2f", "Vorspannung hochfester\nSchrauben") + 8;
    }
    if (Get_NAD_EC3_Print_Part(6)) {
        y = Group_Heading(area, y + 8, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &EC3_8_Open);
        Add_Radio_Button_to_View_Area(area, 87, y, "Anmerkung 2", FONT, Colours().black, 2, &s->shear_lag_note, &Editable);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, "3.1(1)", nullptr, "zur Berücksichtigung der", SMALL);
        Add_Radio_Button_to_View_Area(area, 87, y, "Anmerkung 3", FONT, Colours().black, 3, &s->shear_lag_note, &Editable);
        y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, "Schubverzerrungen", SMALL);
        y = Factor_Row(area, y, "5.1(2)", ETA, "", &s->eta, "%5.2f", "Beiwert zum Schubbeulen") + 8;
    }
    if (Get_NAD_EC3_Print_Part(7)) {
        y = Group_Heading(area, y + 8, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &EC3_8_Open);
        Add_Text_to_View_Area(area, 76, y, "niedrig", SMALL, Colours().black, 0);
        Add_Text_to_View_Area(area, 136, y, "hoch", SMALL, Colours().black, 0);
        y = Add_NAD_Sheet_Row(area, y, 16, 5, Colours().row, "3(7)", nullptr, "Schadensfolgen:", SMALL);
        double* grid[2][2] = {{&s->gamma_Mf_dt_low, &s->gamma_Mf_dt_high}, {&s->gamma_Mf_sl_low, &s->gamma_Mf_sl_high}};
        const char* meaning[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"};
        for (int r = 0; r < 2; r++) {
            Symbol(area, 40, y, GAMMA, "Mf");
            Add_Float_Edit_to_View_Area(area, 76, y, grid[r][0], "%5.2f", FONT, Colours().black, &Editable);
            Add_Float_Edit_to_View_Area(area, FIELD_X, y, grid[r][1], "%5.2f", FONT, Colours().black, &Editable);
            y = Add_NAD_Sheet_Row(area, y, 20, 5, Colours().row, nullptr, nullptr, meaning[r], SMALL);
        }
        y += 8;
    }
    if (Get_NAD_EC3_Print_Part(8)) {
        y = Group_Heading(area, y + 8, "EN 1993-6 (Eurocode 3, Kranbahnen)", &EC3_8_Open);
        y = Factor_Row(area, y, "7.5(1)", GAMMA, "M,ser", &s->gamma_M_ser, "%5.2f", "Teilsicherheitsbeiwert (GZG)") + 8;
    }
    return y;
}

// A page of one group: the area cleared, the group's heading and, when it is open, its column
// headings and the rows that rows() adds from the y it gets (returning the next y).
template <typename Rows>
void Build_One_Group_Page(int area, int editable, const char* title, int* open, Rows rows)
{
    Editable = editable ? 1 : 0;
    Clear_View_Area(area);
    int y = Group_Heading(area, 20, title, open);
    if (*open) y = rows(Column_Heads(area, y + 10));
    Add_NAD_Sheet_Row(area, y, 10, 0, Colours().white, nullptr, nullptr, nullptr, FONT);
    Update_View_Area(area);
}

}  // namespace

void Build_NAD_EC6_Sheet(int area, NAD_EC6_Record* b, int editable)
{
    Build_One_Group_Page(area, editable, "EN 1996-1-1 (Eurocode 6)", &EC6_Open, [&](int y) {
        constexpr int x = 106;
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
