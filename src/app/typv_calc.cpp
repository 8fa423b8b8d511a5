// Compute-and-list driver of the typed connection.
#include "app/typv_calc.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/numeric.h"
#include "base/printed_terms.h"
#include "frame/utilisation_cells.h"
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_citation.h"
#include "frame/list_picture.h"
#include "frame/print_control_list.h"
#include "app/startup.h"
#include "app/typv_datacheck.h"
#include "app/typv_joint.h"
#include "app/typv_resistance.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "base/utilisation_rule.h"
#include "graphics/plot_file.h"
#include "joint/force_print.h"
#include "text/cp850.h"
#include "joint/joint_record.h"
#include "material/profile_check.h"
#include "material/profile_print.h"
#include "material/material.h"
#include "joint/joint_geometry.h"
#include "joint/side_result.h"
#include "joint/load_case_results.h"
#include "proof/neck_weld_proof.h"
#include "proof/proof_driver.h"
#include "listlayout/oli_layout.h"

Joint_Record TypV_IM_Joint = {};

namespace {
const double Bolt_Class_Values[10] = {4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9, 50, 70, 80};

struct Unit_Case {
    const char *label;
    double N, M, V;
};
// Resistances only: six unit cases at the beam end (N in N, M in N mm, V in N).
const Unit_Case Unit_Cases[6] = {
    {"Biegemoment (oben Zug) + Querkraft", 0, 1000000, 1000},
    {"Biegemoment (unten Zug) + Querkraft", 0, -1000000, 1000},
    {"Zugkraft + Biegemoment (oben Zug) + Querkraft", -1000, 10000, 1000},
    {"Zugkraft + Biegemoment (unten Zug) + Querkraft", -1000, -10000, 1000},
    {"Druckkraft + Biegemoment (oben Zug)", 1000, 10000, 0},
    {"Druckkraft + Biegemoment (unten Zug)", 1000, -10000, 0},
};

const char *P() { return OLI_Line_Prefix; }

// Tab stops of the lines of the catalogue row and of the parts' grades: the label, its values.
const double ROW_TABS[2] = {6.0, 15.0};

std::string Trimmed(const char *text)
{
    char buffer[LOAD_CASE_LABEL_SIZE + 32];
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    Trim_String(buffer);
    return buffer;
}

std::string Grade_Name(int index)
{
    return Trimmed(index >= 0 && index < EN_GRADE_COUNT ? EN_Grade_Table[index].Name : "");
}

void Print_Title(FILE *f)
{
    Set_OLI_Bookmark_Depth(2);
    OLI_setFlags(f, 0x380);
    Printf_OLI(f, "\xCEHTypisierter IM-Anschluss\n");
    Printf_OLI(f, "Momententragfähiger IM-Anschluss");
    Printf_OLI(f, "  \xCES%s, NA: %s", Get_Norm_Citation(13, 1, 1), Get_NAD_Display_Name());
    Printf_OLI(f, "\n");
    Add_OLI_Para_Space(0.3);
}

void Print_Notes(FILE *f, const TypV_IM_Record *r)
{
    if (Is_NAD_Chosen_By_Default())
        Printf_OLI(f, "%sDie Position nennt keinen Parametersatz des nationalen Anhangs (kein Eintrag ACTIV_NADNAME): "
                      "gerechnet wird mit dem voreingestellten Satz \"%s\".\n", P(), Get_NAD_Display_Name());
    // The rows come from the program's own catalogue file; its source line says how it was made.
    const int k = Get_TypV_IM_Table_Index(r->grade_index, r->bolt_class_index);
    Printf_OLI(f, "%sDie Abmessungen des Trägers, der Schrauben, der Stirnplatte und der Schweißnähte, das Material\n", P());
    if (k >= 0)
        Printf_OLI(f, "%ssowie die Anordnung der Schrauben stammen aus der Katalogdatei %s des Programms.\n", P(),
                   Get_TypV_IM_Table_File(k));
    else
        Printf_OLI(f, "%ssowie die Anordnung der Schrauben stammen aus dem Katalog des Programms.\n", P());
    // A file without its source line (an older one, or one cut off after its rows) says so. The line
    // is the catalogue file's text: its control characters and the list's escape character are
    // written as their stand-ins.
    if (k >= 0 && Get_TypV_IM_Table_Source(k)[0])
        Printf_OLI(f, "%sQuelle laut Katalogdatei: %s\n", P(), Make_Text_Visible(Get_TypV_IM_Table_Source(k)).c_str());
    else if (k >= 0)
        Printf_OLI(f, "%sDie Katalogdatei nennt keine Quelle ihrer Abmessungen.\n", P());
    if (r->row.id >= 1)
        Printf_OLI(f, "%sHierzu sind die laufende Nr. sowie die zugehörigen Parameter protokolliert.\n", P());
    if (r->mirrored) Printf_OLI(f, "%sDie Anschlussgeometrie ist gegenüber der Katalogvorlage gespiegelt.\n", P());
    if (r->connection_type == 0) {
        Printf_OLI(f, "%sDie Stütze ist unabhängig vom Katalog gewählt", P());
        if (r->stiffeners) Printf_OLI(f, ", die Stegsteifen sind durchlaufend ausgeführt");
        Printf_OLI(f, ".\n");
    }
    Printf_OLI(f, "%sDie MNV-Interaktion erfolgt nach Vandermeer (in Vellmar/Tessloff: Design of Joints in Steel and Composite Structures).\n", P());
    if (r->row.p_2 >= 0.01)
        Printf_OLI(f, "%sVerbindungen mit 4 Schrauben je Reihe werden nach dem AIF-Forschungsbericht Nr. 15059 bemessen.\n", P());
    if (r->loads.kind == LOAD_KIND_NONE)
        Printf_OLI(f, "%sDie maximale Normalkrafttragfähigkeit wird ohne Druck-/Schubkomponenten und Linearisierung berechnet.\n", P());
    Add_OLI_Para_Space(0.3);
}

void Print_Row(FILE *f, const TypV_IM_Record *r)
{
    const TypV_IM_Row_Record &row = r->row;
    const std::string grade_name = Grade_Name(r->grade_index);
    const int c = r->bolt_class_index;
    Printf_OLI(f, "%s%s,  Stahlgüte %s,  Festigkeitsklasse der Schrauben %.1lf\n", P(),
               r->connection_type == 0 ? "Träger-Stützenverbindung" : "Trägerstoß", grade_name.c_str(),
               c >= 0 && c < 10 ? Bolt_Class_Values[c] : 0.0);
    Set_OLI_Para_Tabs(2, nullptr, ROW_TABS, 2);
    // Profile and bolt names as the position file gives them, made visible as every text from a file.
    Printf_OLI(f, "%s%5d: \xCEtTrägerprofil %s,  Schraubengröße %s,  Anschluss mit %s\n", P(), row.id,
               Make_Text_Visible(row.profile).c_str(), Make_Text_Visible(row.bolt).c_str(), Get_TypV_IM_Arrangement_Text(row.code));
    Printf_OLI(f, "%s \xCEtStirnplatte: \xCEtt\xCE\\p\xCEr = %.0lf mm,  b\xCE\\p\xCEr = %.0lf mm,  h\xCE\\p\xCEr = %.0lf mm",
               P(), row.t_p, row.b_p, row.h_p);
    Printf_OLI(f, ",  e\xCE\\1\xCEr = %.0lf mm", row.e_1);
    // Items from p_1,1 on; positions 2 and 8 start a new line.
    int item = 0;
    auto separator = [&]() {
        if (item == 2 || item == 8) Printf_OLI(f, "\n%s \xCEt \xCEt", P());
        else Printf_OLI(f, ",  ");
        ++item;
    };
    for (int i = 0; i < TYPV_IM_PITCHES && row.p_1[i] >= 0.01; ++i) {
        separator();
        Printf_OLI(f, "p\xCE\\1,%d\xCEr = %.0lf mm", i + 1, row.p_1[i]);
    }
    separator();
    Printf_OLI(f, "u\xCE\\1\xCEr = %.0lf mm", row.u_1);
    separator();
    Printf_OLI(f, "w = %.0lf mm", row.w);
    // The rows of four bolts take p_2 as w_2, the distance of the inner to the outer bolt by which the
    // T-stub lines name it: said here, where the value is given.
    if (row.p_2 > 0.01) {
        separator();
        Printf_OLI(f, "p\xCE\\2\xCEr = w\xCE\\2\xCEr = %.0lf mm", row.p_2);
    }
    Printf_OLI(f, "\n");
    Printf_OLI(f, "%s     \xCEtKehlnähte: \xCEta\xCE\\f\xCEr = %.0lf mm,  a\xCE\\w\xCEr = %.0lf mm\n", P(), row.a_f, row.a_w);
}

// One part's grade as the computation takes it: the grade (or "Stahlparameter" for the engineer's
// values) with f_y and f_u of the part's thickness range (EN 1993-1-1 Table 3.1), and whose grade
// it is.
void Print_Part_Grade(FILE *f, const char *part, const Material_Record &m, const char *source)
{
    const std::string name = m.User_Values ? "Stahlparameter" : Grade_Name(m.Grade_Index);
    Printf_OLI(f, "%s \xCEt%s: \xCEt%s,  f\xCE\\y\xCEr = %.0lf N/mm²,  f\xCE\\u\xCEr = %.0lf N/mm²  (%s)\n", P(), part,
               name.c_str(), m.Fy, m.Fu, source);
}

// The web stiffeners as the built joint takes them: at each beam flange a plate on either side of
// the column web, and the throats of their welds to the flanges and to the web.
void Print_Column_Stiffeners(FILE *f, const Joint_Record *j)
{
    int present = 0;
    double cutout = 0, a_f = 0, a_w = 0;
    Plate_Record p{};
    if (j) Get_Tension_Stiffener_Plate(&j->geometry, 0, 0, &present, &cutout, &a_f, &a_w, &p);
    if (!present) {
        Printf_OLI(f, "%sHorizontale Stegsteifen\n", P());
        return;
    }
    Printf_OLI(f, "%sHorizontale Stegsteifen in Höhe der Trägerflansche, je Seite des Stützenstegs ein Blech:\n", P());
    // b_st with the decimals of every other line that gives it (the stiffener checks, the rib proof).
    Printf_OLI(f, "%s \xCEtt\xCE\\st\xCEr = %.1lf mm,  b\xCE\\st\xCEr = %.2lf mm,  l\xCE\\st\xCEr = %.1lf mm", P(), p.T, p.B, p.L);
    if (cutout > 0.001) Printf_OLI(f, ",  Eckausschnitt %.1lf mm", cutout);
    // One line with the plates: the head leaves the joint drawing room on its page.
    Printf_OLI(f, ";  Kehlnähte: a\xCE\\f\xCEr = %.0lf mm an den Flanschen,  a\xCE\\w\xCEr = %.0lf mm am Steg\n", a_f, a_w);
}

// The grade of each part as the built joint holds it: beam and end plate take the joint's grade,
// the column its own from the input (the joint's where the input names none), the column's
// stiffeners the weaker of the column's and the joint's.
void Print_Part_Grades(FILE *f, const TypV_IM_Record *r, const Joint_Record *j)
{
    Material_Record column_grade;
    const bool own = Get_TypV_IM_Column_Grade(r, &column_grade) != 0;
    const Joint_Side_Record &s = j->geometry.side[0];
    const Joint_Column_Record &c = j->geometry.column;
    const char *joint = "Stahlgüte des Anschlusses";
    Set_OLI_Para_Tabs(2, nullptr, ROW_TABS, 2);
    Printf_OLI(f, "%sGerechnet wird mit den Stahlgüten:\n", P());
    Print_Part_Grade(f, "Träger", s.beam.Material, joint);
    Print_Part_Grade(f, "Stirnplatte", s.end_plate.Material, joint);
    Print_Part_Grade(f, "Stütze", c.profile.Material,
                     own ? "Eingabe der Stütze" : "Stahlgüte des Anschlusses, die Eingabe der Stütze nennt keine");
    if (c.stiffeners)
        Print_Part_Grade(f, "Stegsteifen", c.stiffener_plate.Material,
                         c.stiffener_plate.Material.Fy_40 < c.profile.Material.Fy_40
                             ? "die kleinere der Güten von Stütze und Anschluss: die des Anschlusses"
                             : "die kleinere der Güten von Stütze und Anschluss: die der Stütze");
}

// A welded column's flanges hold to its web by fillet welds (not a rolled one, not butt welded).
bool Has_Column_Neck_Welds(const TypV_IM_Record *r)
{
    return r->connection_type == 0 && Has_Fillet_Neck_Welds(r->column);
}

// What the neck welds carry across their axis, of each zone where it is largest per unit length:
// of the combinations given, or, for the resistances alone, of the actions at the resistances the
// final result states; and where it comes from ("Lk 1", "M_j1,Rd = 84.1 kNm").
struct Neck_Weld_Zone {
    Web_Line_Force force;
    std::string source;
};
struct Neck_Weld_Report {
    Neck_Weld_Zone compression, tension;
    const char *none;                   // why neither zone has a force
};

// The joint computed without the list, for what the head states before the listed computation.
void Run_Proofs_Silently(Joint_Record *j)
{
    const int refresh = Refresh_Mode;
    Refresh_Mode = 1;
    TypV_IM_Run_Proofs(j, nullptr);
    Refresh_Mode = refresh;
}

// The forces the neck welds carry in the combinations, of the joint computed with them.
Neck_Weld_Report Get_Neck_Welds_Of_Combinations(const Joint_Record *j)
{
    Neck_Weld_Report report{{j->web_compression, ""}, {j->web_tension, ""},
                            j->summaries && !j->results_flag ? "Keine Kombination belastet die Halsnähte."
                                                             : "Die Berechnung ergibt keine Kräfte an den Halsnähten."};
    for (Neck_Weld_Zone *z : {&report.compression, &report.tension})
        if (z->force.load_case > 0) z->source = "Lk " + std::to_string(z->force.load_case);
    return report;
}

// The stresses on each weld's throat from q, and f_1w,d and f_2w,d with their terms: f_u and beta_w
// with the digits an engineer's grade gives them (beta_w = 0.875, not "0.88"), so that the
// strengths follow from the figures printed.
void Print_Neck_Weld_Strength(FILE *f, const Neck_Weld_Strength &s)
{
    const char *ts = OLI_Times_Sign, *perp = OLI_Perpendicular_Sign;
    const int f_u_decimals = Get_Shown_Decimals(s.f_u, 0);
    Printf_OLI(f, "%s \xCEt \xCEtje Naht \xCC\xCE\\%s\xCEr = \xD6\xCE\\%s\xCEr = q/(2%s2\xCE/1/2\xCEr%sa),  \xD6\xCE\\%s\xCEr = 0,  q = F/b\n",
               P(), perp, perp, ts, ts, OLI_Parallel_Sign);
    Printf_OLI(f, "%s \xCEt \xCEtf\xCE\\1w,d\xCEr = f\xCE\\u\xCEr/(\xBB\xCE\\w\xCEr%s\xC0\xCE\\M2\xCEr) = %.*lf/(%.*lf%s%.2lf) = %.1lf N/mm²,  "
                  "f\xCE\\2w,d\xCEr = 0.9%sf\xCE\\u\xCEr/\xC0\xCE\\M2\xCEr = 0.9%s%.*lf/%.2lf = %.1lf N/mm²\n",
               P(), ts, f_u_decimals, s.f_u, Get_Shown_Decimals(s.beta_w, 2), s.beta_w, ts, s.gamma_M2, s.f_1w_d, ts, ts,
               f_u_decimals, s.f_u, s.gamma_M2, s.f_2w_d);
}

// The quotient a_min/a of the figures printed beside it, and U: where three decimals would show
// the quotient as 1 (3.0/2.999 = 1.0003) the throat still fails, by the smallest figure above 1,
// which the line names as that rule beside the quotient's value.
std::string Get_Throat_Quotient_Text(const Printed_Check &throat, double a, double U)
{
    return Get_Utilisation_Proof_Text_Showing(NECK_WELD_A_MIN / Get_Printed_Value(a, throat.a_decimals), U);
}

// One zone: its width at the welds, q = F/b, and the two conditions of (4.1) with their U.
void Print_Neck_Weld_Zone(FILE *f, const char *zone, const char *F, const Neck_Weld_Strength &s, const Neck_Weld_Zone &z)
{
    if (z.source.empty()) return;
    const char *ts = OLI_Times_Sign, *perp = OLI_Perpendicular_Sign;
    const Neck_Weld_Stress w = Calc_Neck_Weld_Stress(s, z.force);
    Printf_OLI(f, "%s \xCEt%s \xCEtb", P(), zone);
    Print_Junction_Width(f, z.force.width);
    // q and each stress with the digits that give each other and the U beside its strength
    // (Get_Neck_Weld_Figures); F and b with those that give q.
    const bool stresses = w.U >= U_FAILED_LIMIT;
    const Neck_Weld_Figures figures = Get_Neck_Weld_Figures(s, w);
    const Printed_Term q = figures.q;
    const int d_1 = figures.sigma_1_decimals, d_2 = figures.sigma_perp_decimals;
    Printed_Term t[2] = {{z.force.F_Ed * 0.001, 2}, {z.force.width.b, 1}};
    Choose_Term_Decimals(2, t, [](const double *v) { return v[0] / v[1]; }, w.q * 0.001, q.decimals);
    Printf_OLI(f, "\n%s \xCEt \xCEtq = %s/b = %.*lf kN / %.*lf mm = %.*lf kN/mm  (%s)\n", P(), F, t[0].decimals, t[0].value,
               t[1].decimals, t[1].value, q.decimals, w.q * 0.001, z.source.c_str());
    Printf_OLI(f, "%s \xCEt \xCEt", P());
    if (!stresses) {
        Print_Neck_Weld_U(f, w.U);
        return;
    }
    Printf_OLI(f, "\xCC\xCE\\1,w,Ed\xCEr = (\xCC\xCE\\%s\xCEr² + 3%s\xD6\xCE\\%s\xCEr²)\xCE/1/2\xCEr = q/(2\xCE/1/2\xCEr%sa) = %.*lf N/mm²:  "
                  "U = \xCC\xCE\\1,w,Ed\xCEr/f\xCE\\1w,d\xCEr = %s\n",
               perp, ts, perp, ts, d_1, w.sigma_1, Get_Utilisation_Proof_Text(w.U_1).c_str());
    Printf_OLI(f, "%s \xCEt \xCEt\xCC\xCE\\2,w,Ed\xCEr = \xCC\xCE\\%s\xCEr = %.*lf N/mm²:  U = \xCC\xCE\\2,w,Ed\xCEr/f\xCE\\2w,d\xCEr = %s\n", P(),
               perp, d_2, w.sigma_perp, Get_Utilisation_Proof_Text(w.U_2).c_str());
}

// Tab stops of the neck welds' zone lines: the zone, its figures.
const double NECK_WELD_TABS[2] = {0.5, 3.0};

// The neck welds of a welded column, proved beside it (EN 1993-1-8 4.5.3.2): each zone's force
// across their axis over the width at which it reaches them, of the combination (or the action at
// its resistance) where it is largest, and the throat's lower limit (4.5.2(2)). Every case counts
// its own U into the joint's result.
void Print_Neck_Welds(FILE *f, const TypV_IM_Record *r, const Joint_Record *built, const Neck_Weld_Report &report)
{
    if (!built) {
        Printf_OLI(f, "%sHalsnähte der Stütze: ohne Nachweis, der Anschluss ist nicht berechnet.\n", P());
        return;
    }
    const Neck_Weld_Strength s = Get_Neck_Weld_Strength(built);
    const bool loaded = !report.compression.source.empty() || !report.tension.source.empty();
    // The throat proved, with the digits that show it, as every line below prints it: 2.999 mm is
    // not "3.0 mm".
    const Printed_Check throat = Get_Neck_Weld_Throat_Check(s.a);
    Printf_OLI(f, "%sHalsnähte der Stütze: je Flansch zwei Kehlnähte a = %.*lf mm, nachgewiesen nach EN 1993-1-8 4.5.3.2\n",
               P(), throat.a_decimals, s.a);
    Printf_OLI(f, "%sfür die Flanschkräfte F quer zur Nahtachse, über die Breite b bis zu den Nähten (ohne 5%ss darunter)%s\n",
               P(), OLI_Times_Sign, loaded ? ", am größten:" : ":");
    Set_OLI_Para_Tabs(2, nullptr, NECK_WELD_TABS, 2);
    Print_Neck_Weld_Strength(f, s);
    Print_Neck_Weld_Zone(f, "Druckzone:", "F\xCE\\c,Ed\xCEr", s, report.compression);
    Print_Neck_Weld_Zone(f, "Zugzone:", "F\xCE\\t,Ed\xCEr", s, report.tension);
    if (!loaded) Printf_OLI(f, "%s \xCEt \xCEt%s\n", P(), report.none ? report.none : "");
    // A throat of 3 mm or more meets the limit and is no utilisation of the joint; a thinner one
    // carries no load and fails by the ratio of the limit to it, whatever the tolerance.
    const double U_a = Calc_Neck_Weld_Throat_U(s.a);
    Printf_OLI(f, "%s \xCEtNahtdicke: \xCEta = %.*lf mm %s a\xCE\\min\xCEr = %.*lf mm (EN 1993-1-8 4.5.2(2))", P(),
               throat.a_decimals, s.a, throat.sign, throat.b_decimals, NECK_WELD_A_MIN);
    if (U_a == 0.0) {
        Printf_OLI(f, "  %s\n", Get_OLI_Mark_Ok());
    } else if (U_a < U_FAILED_LIMIT) {
        Printf_OLI(f, ":  ");
        Print_Neck_Weld_U(f, U_a);
    } else {
        Printf_OLI(f, ":  U = a\xCE\\min\xCEr/a = %s\n", Get_Throat_Quotient_Text(throat, s.a, U_a).c_str());
    }
    // The engineer's tolerance is for a ratio of a load to a resistance: said where a throat below
    // the least one leaves the final result without it.
    if (U_a != 0.0 && r->print_control.tolerance > 0.0)
        Printf_OLI(f, "%s \xCEt \xCEta\xCE\\min\xCEr ist ein Mindestmaß, keine Ausnutzung: die Toleranz im Endergebnis (%s%%) gilt für diesen Anschluss nicht\n",
                   P(), Value_Range_Number(r->print_control.tolerance).c_str());
    // The column's section is computed with the throat its check gives the welds (one below 3 mm as
    // one of 3 mm): said where that is not the throat proved above.
    const double a_section = built->geometry.column.profile.A_O;
    if (std::fabs(a_section - s.a) > 1e-9)
        Printf_OLI(f, "%s \xCEtQuerschnitt: \xCEtQuerschnittswerte der Stütze mit a = %.1lf mm gerechnet, nachgewiesen ist a = %.*lf mm\n",
                   P(), a_section, throat.a_decimals, s.a);
}

// The column with its stiffeners, its neck welds where they are fillet welds, and with a built
// joint the grade of each part.
void Print_Column(FILE *f, TypV_IM_Record *r, const Joint_Record *built, const Neck_Weld_Report &neck)
{
    Printf_OLI(f, "%sStütze: ", P());
    Print_Profile(&r->column, f, 0, 0, 0);
    if (r->stiffeners) Print_Column_Stiffeners(f, built);
    if (Has_Column_Neck_Welds(r)) Print_Neck_Welds(f, r, built, neck);
    if (built) Print_Part_Grades(f, r, built);
}

struct Load_Symbols {
    const char *line[3];     // N, M, V of a combination line
    const char *caption[3];
    const char *title[3];
};

Load_Symbols Symbols_Of_Kind(int kind)
{
    if (kind == LOAD_KIND_NODE)
        return {{"\xCEtN\xCE\\j,b,Ed\xCEr = %.2lf kN  ", "\xCEtM\xCE\\j,b,Ed\xCEr = %.2lf kNm  ", "\xCEtV\xCE\\j,b,Ed\xCEr = %.2lf kN  "},
                {"N\xCE\\j,b1,Ed\xCEr", "M\xCE\\j,b1,Ed\xCEr", "V\xCE\\j,b1,Ed\xCEr"},
                {"  N\xCE\\j,b1,Ed\xCEr", "  M\xCE\\j,b1,Ed\xCEr", "  V\xCE\\j,b1,Ed\xCEr"}};
    if (kind == LOAD_KIND_PLANE)
        return {{"\xCEtN\xCE\\d\xCEr = %.2lf kN  ", "\xCEtM\xCE\\d\xCEr = %.2lf kNm  ", "\xCEtV\xCE\\d\xCEr = %.2lf kN  "},
                {"N\xCE\\d1\xCEr", "M\xCE\\d1\xCEr", "V\xCE\\d1\xCEr"},
                {"      N\xCE\\d1\xCEr ", "      M\xCE\\d1\xCEr ", "      V\xCE\\d1\xCEr "}};
    return {{"\xCEtN\xCE\\b,Ed\xCEr = %.2lf kN  ", "\xCEtM\xCE\\b,Ed\xCEr = %.2lf kNm  ", "\xCEtV\xCE\\b,Ed\xCEr = %.2lf kN  "},
            {"N\xCE\\b1,Ed\xCEr", "M\xCE\\b1,Ed\xCEr", "V\xCE\\b1,Ed\xCEr"},
            {"    N\xCE\\b1,Ed\xCEr", "    M\xCE\\b1,Ed\xCEr", "    V\xCE\\b1,Ed\xCEr"}};
}

// N and V in kN, M in kNm at the beam end b1.
void Case_Values(const Load_Case_Row_Record &c, double v[3])
{
    v[0] = c.values[0] * 0.001;
    v[1] = c.values[1] * 1e-6;
    v[2] = c.values[2] * 0.001;
}

void Print_Load_Lines(FILE *f, const TypV_IM_Record *r, const Load_Case_Row_Record *cases, const Load_Symbols &s)
{
    const double tabs[3] = {5.0, 25.0, 45.0};
    for (int i = 0; i < r->loads.count; ++i) {
        Set_OLI_Para_Tabs(2, nullptr, tabs, 3);
        Printf_OLI(f, "%sLk %d", P(), i + 1);
        char label[LIST_LABEL_SIZE];
        Make_List_Label(cases[i].label, label, sizeof label);
        if (r->print_control.result_mode == 3 || !*label) Printf_OLI(f, ":");
        else Printf_OLI(f, ": \xCEt%s\n%s", Get_OLI_Text_Grey(label), P());
        double v[3];
        Case_Values(cases[i], v);
        if (!Is_Load_Case_Nonzero(&r->loads, i)) {
            Printf_OLI(f, "\n");
            continue;
        }
        // Every value in its column, a zero too, so that N, M and V stand under each other.
        Printf_OLI(f, " ");
        for (int k = 0; k < 3; ++k) Printf_OLI(f, s.line[k], std::fabs(v[k]) < 0.005 ? 0.0 : v[k]);
        Printf_OLI(f, "\n");
    }
}

void Print_Load_Table(FILE *f, const TypV_IM_Record *r, const Load_Case_Row_Record *cases, const Load_Symbols &s)
{
    bool used[3] = {};
    for (int i = 0; i < r->loads.count; ++i) {
        double v[3];
        Case_Values(cases[i], v);
        for (int k = 0; k < 3; ++k) used[k] = used[k] || std::fabs(v[k]) > 0.001;
    }
    const int n = used[0] + used[1] + used[2];
    End_OLI_Paragraph(f);
    OLI_setFlags(f, 0x280);
    ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
    io->fprintf(f, "#SHOWTABLE\n0 0 %d\n", n > 0 ? 1 : 0);
    const int kind = r->loads.kind;
    if (n > 0) {
        std::string caption = " ";
        for (int k = 0, m = 0; k < 3; ++k)
            if (used[k]) caption += std::string(m++ ? "," : "") + s.caption[k];
        caption += ": Schnittgrößen nach der ";
        caption += kind == LOAD_KIND_NODE || kind == LOAD_KIND_SECTION_STATICS ? "Vorzeichenregel der Statik"
                                                                             : "Vorzeichenregel des EC 3-1-8";
        io->fprintf(f, "%s\n", caption.c_str());
    }
    io->fprintf(f, "1 1 -1 -1 3\n4.4 4.6 %.1lf\n", 10.0 * n + 4.5);
    std::string head = " Lk  ", units = " --  ";
    for (int k = 0; k < 3; ++k)
        if (used[k]) {
            head += s.title[k];
            units += k == 1 ? "     kNm  " : "     kN   ";
        }
    io->fprintf(f, "%s\n%s\n", head.c_str(), units.c_str());
    for (int i = 0; i < r->loads.count; ++i) {
        double v[3];
        Case_Values(cases[i], v);
        char value[FIXED_TEXT_ROOM];
        Print_Case_Number_Cell(f, i + 1);
        for (int k = 0; k < 3; ++k)
            if (used[k]) {
                if (std::fabs(v[k]) > 0.001) io->fprintf(f, "%s ", Format_Fixed(value, v[k], 9, 2));
                else io->fprintf(f, "     ---  ");
            }
        char label[LIST_LABEL_SIZE];
        Make_List_Label(cases[i].label, label, sizeof label);
        if (*label) io->fprintf(f, "  %s", label);
        io->fprintf(f, "\n");
    }
    io->fprintf(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_setFlags(f, 0x380);
}

// Width kept free at the right for the sign sketch (3.5 cm at 14 cm of the 17 cm body).
constexpr double Load_Sketch_Room_CM = 3.2;

void Print_Loads(FILE *f, const TypV_IM_Record *r)
{
    const int kind = r->loads.kind;
    const Load_Case_Row_Record *cases = Get_Active_Load_Cases(&r->loads);
    if (kind == LOAD_KIND_NONE || !cases || r->loads.count < 1) return;
    if (Has_TypV_IM_No_Combination(&r->loads)) return;
    End_OLI_Paragraph(f);
    OLI_storeYPosition(f, 1);
    OLI_setMarginsCM(f, 1, 14.0, 0.0);
    Print_OLI_Picture(f, Get_Load_Kind_Sign_Picture(kind), 3.5, 3.5);
    OLI_restoreYPosition(f, 1);
    // The loads stand beside the sketch, clear of it, rather than below it.
    OLI_setMarginsCM(f, 1, 0.0, Load_Sketch_Room_CM);
    if (kind == LOAD_KIND_NODE) Printf_OLI(f, "%sSchnittgrößen im Schnittpunkt der Systemachsen:\n", P());
    else if (kind == LOAD_KIND_SECTION_STATICS) Printf_OLI(f, "%sSchnittgrößen im Anschnitt der Verbindung:\n", P());
    else Printf_OLI(f, "%sSchnittgrößen im Anschnitt der Verbindung (EC3-KoS):\n", P());
    const Load_Symbols s = Symbols_Of_Kind(kind);
    if (r->loads.count <= 4) Print_Load_Lines(f, r, cases, s);
    else Print_Load_Table(f, r, cases, s);
    End_OLI_Paragraph(f);
    OLI_setMarginsCM(f, 1, 0.0, 0.0);
    OLI_setYPositionCM(f, 4, 0.0);
    Add_OLI_Para_Space(0.3);
}

void Set_Joint_Loads(TypV_IM_Record *r, Joint_Record *j)
{
    if (r->loads.kind == LOAD_KIND_NONE) {
        Init_Load_Cases(&j->load_cases, 6, LOAD_KIND_PLANE);
        for (int i = 0; i < 6; ++i) {
            Load_Case_Row_Record &c = j->load_cases.plane_cases[i];
            std::snprintf(c.label, sizeof c.label, "%s", Unit_Cases[i].label);
            c.values[0] = Unit_Cases[i].N;
            c.values[1] = Unit_Cases[i].M;
            c.values[2] = Unit_Cases[i].V;
        }
        j->splice_shear_proof = 0;
        j->print_control.design_values = 0;
        // Under unit loads no combination governs: neither the table of the combinations' U nor
        // the governing combination in detail has a meaning, and every unit case is listed.
        if (r->print_control.result_mode == 3 || r->print_control.result_mode == 4) j->print_control.result_mode = 0;
        r->loads_given = 0;
    } else {
        Copy_Active_Load_Cases(&r->loads, &j->load_cases);
        r->loads_given = 1;
    }
}

void Copy_Results_With_Loads(TypV_IM_Record *r, const Joint_Record *j)
{
    r->max_utilisation = j->max_utilisation;
    r->min_stiffness = j->side_max_value[0];
    r->rotation = j->side_companion_b[0];
    r->governing = j->governing_case > 0 ? j->governing_case - 1 : -1;
    r->error_flag = j->results_flag;
    if (!j->summaries) return;
    static_assert(TYPED_RESULT_VALUES == TYPV_IM_RESULT_VALUES, "one result row per combination");
    for (int i = 0; i < r->result_count && i < j->load_cases.count; ++i) {
        const Joint_Side_Summary_Record side = j->summaries->Get_Side(i, 0);
        Get_Typed_Result_Values(&side, r->results[i].v);
    }
}

double Smallest(std::initializer_list<double> values)
{
    double m = 0;
    for (double v : values)
        if (v >= 0.001 && (m == 0 || v < m)) m = v;
    return m;
}

// One resistance of the summary: the largest load of its action that the complete proofs carry,
// what limits it, and beside it the component method's value from the unit cases.
struct Resistance_Line {
    const char *label, *symbol, *unit;
    double to_unit;                  // from N or N mm
    int action;                      // TypV_IM_Action
    int unit_cases;                  // bit k: unit case k gives the component value
    double component;                // in the unit, 0 none
    TypV_IM_Accepted_Load accepted;
    int component_case = 0;          // the unit case (from 1) that gives the component value, 0 none
};

struct Resistance_Summary {
    Resistance_Line lines[TYPV_IM_ACTIONS] = {
        {"Momententragfähigkeit (M+):", UNIT_SYMBOL_M_J1_RD, "kNm", 1e-6, TYPV_IM_MOMENT_TOP_TENSION, 0x01, 0, {}},
        {"Momententragfähigkeit (M-):", UNIT_SYMBOL_M_J2_RD, "kNm", 1e-6, TYPV_IM_MOMENT_BOTTOM_TENSION, 0x02, 0, {}},
        {"Zugtragfähigkeit:", UNIT_SYMBOL_N_JT_RD, "kN", 1e-3, TYPV_IM_TENSION, 0x0C, 0, {}},
        {"Drucktragfähigkeit:", UNIT_SYMBOL_N_JC_RD, "kN", 1e-3, TYPV_IM_COMPRESSION, 0x30, 0, {}},
        {"Querkrafttragfähigkeit:", "V\xCE\\j,Rd\xCEr", "kN", 1e-3, TYPV_IM_SHEAR, 0x0F, 0, {}},
    };
    char failed_cases[TYPV_IM_ACTIONS][40] = {};   // unit cases of a line that failed ("Lk 3, Lk 4")
    double S_j_ini_hogging = 0;                     // S_j,ini of unit case 2 (M-), MNm/rad
};

// The component method's values of the six unit cases.
void Copy_Resistances(TypV_IM_Record *r, const Joint_Record *j, Resistance_Summary *summary)
{
    if (!j->summaries || j->load_cases.count < 6) return;
    Joint_Side_Summary_Record unit_cases[6];
    const Joint_Side_Summary_Record *c[6];
    for (int i = 0; i < 6; ++i) {
        unit_cases[i] = j->summaries->Get_Side(i, 0);
        c[i] = &unit_cases[i];
    }
    r->S_j_ini = c[0]->S_j_ini * 1e-9;
    summary->S_j_ini_hogging = c[1]->S_j_ini * 1e-9;
    const double component[TYPV_IM_ACTIONS] = {
        c[0]->M_j_Rd, c[1]->M_j_Rd, Smallest({c[2]->N_j_t_Rd, c[3]->N_j_t_Rd}), Smallest({c[4]->N_j_c_Rd, c[5]->N_j_c_Rd}),
        Smallest({c[0]->V_j_Rd, c[0]->V_j_b_Rd, c[1]->V_j_Rd, c[2]->V_j_Rd, c[3]->V_j_Rd})};
    // Each case's value of each action, to name the case the component value comes from.
    const double by_case[TYPV_IM_ACTIONS][6] = {
        {c[0]->M_j_Rd, 0, 0, 0, 0, 0},
        {0, c[1]->M_j_Rd, 0, 0, 0, 0},
        {0, 0, c[2]->N_j_t_Rd, c[3]->N_j_t_Rd, 0, 0},
        {0, 0, 0, 0, c[4]->N_j_c_Rd, c[5]->N_j_c_Rd},
        {Smallest({c[0]->V_j_Rd, c[0]->V_j_b_Rd}), c[1]->V_j_Rd, c[2]->V_j_Rd, c[3]->V_j_Rd, 0, 0}};
    for (int a = 0; a < TYPV_IM_ACTIONS; ++a) {
        Resistance_Line &line = summary->lines[a];
        line.component = component[a] * line.to_unit;
        for (int k = 0; k < 6 && !line.component_case; ++k)
            if (component[a] >= 0.001 && by_case[a][k] == component[a]) line.component_case = k + 1;
        for (int k = 0; k < 6; ++k) {
            if (!(line.unit_cases & (1 << k)) || c[k]->U_Side >= U_FAILED_LIMIT) continue;
            char *text = summary->failed_cases[a];
            const size_t used = std::strlen(text);
            std::snprintf(text + used, sizeof summary->failed_cases[a] - used, "%sLk %d", used ? ", " : "", k + 1);
        }
    }
    r->M_c_Rd = c[0]->M_c_Rd_Beam * 1e-6;
}

// The resistances that the complete proofs accept, searched from the component values (100 kN or
// 100 kNm where the component method gave none).
void Find_Accepted_Resistances(TypV_IM_Record *r, Resistance_Summary *summary)
{
    double *fields[TYPV_IM_ACTIONS] = {&r->M_j1_Rd, &r->M_j2_Rd, &r->N_jt_Rd, &r->N_jc_Rd, &r->V_j_Rd};
    for (int a = 0; a < TYPV_IM_ACTIONS; ++a) {
        Resistance_Line &line = summary->lines[a];
        const double start = (line.component > 0.001 ? line.component : 100.0) / line.to_unit;
        line.accepted = Find_TypV_IM_Accepted_Load(r, line.action, start);
        // Stated to 0.1 kN or kNm, rounded down: the stated value itself is a load found carried.
        const double stated = std::floor(line.accepted.load * line.to_unit * 10.0) / 10.0;
        line.accepted.load = stated / line.to_unit;
        *fields[a] = stated;
    }
}

// The component method's values of the unit cases and the resistances every proof accepts.
void Summarise_Resistances(TypV_IM_Record *r, const Joint_Record *j, Resistance_Summary *summary)
{
    Copy_Resistances(r, j, summary);
    // Without results of the unit cases (no proofs run) there is nothing to search from.
    if (j->summaries) Find_Accepted_Resistances(r, summary);
}

// A zone's force where it exceeds the zone's so far per unit length, with where it comes from.
void Keep_Neck_Weld_Zone(Neck_Weld_Zone *z, const Web_Line_Force &f, const std::string &source)
{
    if (f.load_case < 1 || f.width.b <= 0.001) return;
    if (z->source.empty() || Get_Line_Force(f) > Get_Line_Force(z->force)) *z = {f, source};
}

// The neck welds at the resistances the final result states: each action alone at its stated
// resistance (the largest load that every proof carries, the neck welds' own among them), of each
// zone the action whose force per unit length is largest.
Neck_Weld_Report Find_Neck_Welds_At_Resistances(const TypV_IM_Record *r, const Resistance_Summary &summary)
{
    Neck_Weld_Report report{{}, {}, "Der Anschluss trägt keine der Schnittgrößen allein (s. Endergebnis)."};
    for (const Resistance_Line &line : summary.lines) {
        const double stated = line.accepted.load * line.to_unit;
        if (stated <= 0.001) continue;
        Web_Line_Force compression{}, tension{};
        Find_TypV_IM_Junction_Forces(r, line.action, line.accepted.load, &compression, &tension);
        char source[64];
        std::snprintf(source, sizeof source, "%s = %.1lf %s", line.symbol, stated, line.unit);
        Keep_Neck_Weld_Zone(&report.compression, compression, source);
        Keep_Neck_Weld_Zone(&report.tension, tension, source);
    }
    return report;
}

void Print_Resistance_Line(FILE *f, const char *bold, const Resistance_Line &line, const char *failed_cases)
{
    const double accepted = line.accepted.load * line.to_unit;
    Printf_OLI(f, "%s%s%s\xCEr \xCEt%s \xCEt= ", P(), bold, line.label, line.symbol);
    if (accepted > 0.001) Printf_OLI(f, "%.1lf %s", accepted, line.unit);
    else Printf_OLI(f, "%s", Get_OLI_Text_Red("nicht bestimmbar"));
    if (line.component > 0.001) {
        Printf_OLI(f, ",  Komponentenmethode %.1lf %s", line.component, line.unit);
        if (line.component_case) Printf_OLI(f, " (Lk %d)", line.component_case);
    }
    else if (*failed_cases) Printf_OLI(f, ",  Komponentenmethode nicht bestimmbar, s. %s", failed_cases);
    Printf_OLI(f, "\n");
    Printf_OLI(f, "%s\xCEt \xCEt%s %s\n", P(), accepted > 0.001 ? "begrenzt durch" : "Grund:", line.accepted.limit);
}

// The resistances of the last computation without loads, for the pages; none searched: no limits.
Resistance_Summary Last_Summary;

void Print_Final_Result(FILE *f, const TypV_IM_Record *r, const Resistance_Summary &summary)
{
    End_OLI_Paragraph(f);
    OLI_reserveSpaceCM(f, 3.0);
    Print_OLI_Heading_Flags(f, 1, 0, "Endergebnis");
    Add_OLI_Para_Space(0.3);
    Printf_OLI(f, "%sJede Tragfähigkeit ist die größte allein wirkende Schnittgröße im Anschnitt, mit der alle Nachweise\n", P());
    Printf_OLI(f, "%serfüllt sind; daneben steht der Wert der Komponentenmethode aus den Einheitslastfällen.\n", P());
    Printf_OLI(f, "%sM+: Biegemoment mit Zug oben (Lk 1),  M-: Biegemoment mit Zug unten (Lk 2).\n", P());
    Add_OLI_Para_Space(0.3);
    const char *bold = r->print_control.result_mode >= 1 ? "\xCEH" : "";
    const double tabs[2] = {22.0, 27.0};
    // A joint whose rows differ above and below has an initial stiffness of its own for either
    // sign of the moment (unit cases 1 and 2): both are given where they differ as printed.
    const bool by_sign = summary.S_j_ini_hogging > 0.001 && std::fabs(summary.S_j_ini_hogging - r->S_j_ini) >= 0.05;
    if (r->S_j_ini > 0.001) {
        Set_OLI_Para_Tabs(2, nullptr, tabs, 2);
        Printf_OLI(f, "%s%sAnfangssteifigkeit%s:\xCEr \xCEt", P(), bold, by_sign ? " (M+)" : "");
        Printf_OLI(f, "S\xCE\\j%s,ini\xCEr \xCEt= %.1lf MNm/rad\n", by_sign ? "1" : "", r->S_j_ini);
    }
    if (by_sign) {
        Set_OLI_Para_Tabs(2, nullptr, tabs, 2);
        Printf_OLI(f, "%s%sAnfangssteifigkeit (M-):\xCEr \xCEt", P(), bold);
        Printf_OLI(f, "S\xCE\\j2,ini\xCEr \xCEt= %.1lf MNm/rad\n", summary.S_j_ini_hogging);
    }
    for (int a = 0; a < TYPV_IM_ACTIONS; ++a) {
        const Resistance_Line &line = summary.lines[a];
        // Every searched resistance has its line, with the reason where none is carried: the
        // summary never drops one without saying why.
        if (!*line.accepted.limit) continue;
        Set_OLI_Para_Tabs(2, nullptr, tabs, 2);
        Print_Resistance_Line(f, bold, line, summary.failed_cases[a]);
    }
    if (r->M_c_Rd > 0.001) {
        Set_OLI_Para_Tabs(2, nullptr, tabs, 2);
        // The label's first line resets its emphasis as every label does (a lone escape byte at
        // the line end is a damaged escape to the list viewer).
        Printf_OLI(f, "%s%sMomententragfähigkeit\xCEr\n", P(), bold);
        Printf_OLI(f, "%s%sdes Trägerquerschnitts:\xCEr \xCEt", P(), bold);
        Printf_OLI(f, "M\xCE\\c,Rd\xCEr \xCEt= %.1lf kNm", r->M_c_Rd);
        Printf_OLI(f, "\n");
    }
    Add_OLI_Para_Space(0.3);
}

// A text of the pages in the list's notation: an index after '_' ("t_f", "p_1,1") set as an index,
// the dot of a product as the list's multiplication dot and a square root "√2" as 2^(1/2). The
// list font shows the byte of the pages' dot (cp850 0xFA) as a superscript three, and cp850 has no
// root sign. Its literal spans (a path, a name) are the program's words of none of these: they are
// printed as written ("TV01_03" sets no index).
std::string Get_OLI_Text_Of_Page_Text(const Page_Text &page)
{
    static const std::string dot = "·", root = "√";
    const std::string &text = page.text;
    std::string out;
    auto literal = page.literal.begin();
    for (size_t i = 0; i < text.size();) {
        if (literal != page.literal.end() && literal->begin <= i) {
            const size_t end = literal->begin + literal->length;
            if (end > i) out += text.substr(i, end - i);
            i = std::max(i, end);
            ++literal;
        } else if (text.compare(i, dot.size(), dot) == 0) {
            out += OLI_Times_Sign;
            i += dot.size();
        } else if (text.compare(i, root.size(), root) == 0) {
            size_t end = i + root.size();
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            out += text.substr(i + root.size(), end - i - root.size()) + OLI_SUP "1/2" OLI_RST;
            i = end;
        } else if (text[i] == '_' && i + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[i + 1]))) {
            // The index runs over letters and digits, and over a comma between them ("1,1").
            size_t end = i + 1;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                                         (text[end] == ',' && end + 1 < text.size() &&
                                          std::isalnum(static_cast<unsigned char>(text[end + 1])))))
                ++end;
            out += OLI_SUB + text.substr(i + 1, end - i - 1) + OLI_RST;
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A position that builds no joint has no result: where the list gives its result it says why, in
// the words of the pages (a column's field and its limit), after the input it was given.
void Print_Not_Computed(FILE *f, const Page_Text &reason)
{
    End_OLI_Paragraph(f);
    OLI_reserveSpaceCM(f, 3.0);
    Print_OLI_Heading_Flags(f, 1, 0, "Endergebnis");
    Add_OLI_Para_Space(0.3);
    Printf_OLI(f, "%s%s" OLI_HEAD "%s" OLI_RST "%s\n", P(), Get_OLI_Colour_Red(), TYPV_IM_NOT_COMPUTED_HEAD,
               Get_OLI_Colour_Reset());
    Printf_OLI(f, "%s%s%s%s\n", P(), Get_OLI_Colour_Red(), Get_OLI_Text_Of_Page_Text(reason).c_str(),
               Get_OLI_Colour_Reset());
    Add_OLI_Para_Space(0.3);
    Print_OLI_Proof_Not_Done(f, "");
    Add_OLI_Para_Space(0.3);
}

int Run_Proofs(Joint_Record *joint, FILE *list)
{
    Run_Joint_Proofs(joint, list);
    return 0;
}

std::string Open_List_Name;
std::string Open_List_Temp_Name;
// errno of the last list that could not be opened or completed.
int List_Error = 0;
std::string List_Refusal;

// Why the input check refuses the position being computed (Calc_TypV_IM_Position), empty when it
// takes it or when a record alone is computed.
Page_Text Input_Problem;

// Why the record makes no joint before it is built: a member whose profile the tables refuse, or a
// column that makes no section (a neck weld without throat among them), is never computed as if it
// were sound; nor is a position that the input check refuses, which a refresh run does not compute
// (a row whose fields are not its catalogue row's, a lower flange of its own): the sheet computes
// what a refresh run computes.
Page_Text Find_Build_Problem(const TypV_IM_Record *r)
{
    if (r->row.id == 0) return Page_Words("keine Verbindung aus dem Katalog gewählt");
    // The input check's first refusal, in the words of the boxes, the export and a refresh run; a
    // record computed alone (a row the search tries) by its members.
    return Input_Problem.text.empty() ? Find_TypV_IM_Member_Problem(r) : Input_Problem;
}
}

int (*TypV_IM_Run_Proofs)(Joint_Record *joint, FILE *list) = Run_Proofs;

const char *Get_TypV_IM_Arrangement_Text(int code)
{
    switch (code) {
    case 0: case 1: case 2: return "2 Schrauben je Reihe";
    case 10: case 11: case 12: return "4 Schrauben je Reihe";
    case 20: case 21: case 22: return "4 und 2 Schrauben je Reihe";
    case 30: case 31: case 32: return "4/2/4 Schrauben je Reihe";
    default: return "  -- ";
    }
}

void Calc_TypV_IM_Connection(TypV_IM_Record *r, FILE *list, bool every_result_row)
{
    const int refresh = Refresh_Mode;
    // Every proof line of the list judges its U with the tolerance of the final result: the neck
    // welds beside the column as well as the proofs of the joint.
    const Utilisation_Tolerance_Scope tolerance_marks(Get_TypV_IM_Tolerance(r));
    // Building the joint and every load case check the same profiles: their section values are
    // computed once per computation.
    Kept_Profile_Values_Scope kept_profiles;
    Reset_TypV_IM_Results(r, every_result_row ? r->loads.count : 1);
    Last_Summary = Resistance_Summary{};
    Joint_Record *j = &TypV_IM_Joint;
    Init_Joint(j);
    // Results of an earlier computation never pass for this one's (their count may differ).
    Free_Joint_Results(j);
    // Built before the head, which states the grade each part is computed with and sizes the
    // column's stiffeners as the joint takes them; the build is silent.
    // A joint the data check refuses is told in the check's own words, the boxes a refresh run of
    // the position shows.
    r->not_computed = Find_Build_Problem(r);
    std::string refused;
    const bool built = r->not_computed.text.empty() && Build_TypV_IM_Joint(r, j, &refused) == 0;
    if (!built && r->not_computed.text.empty()) r->not_computed = Page_Words(refused);
    // The position's summary below the title is the first part of the input protocol: its heading
    // stands above it, and the run's own input follows under the same heading.
    const bool input_heading = list && (r->print_control.input || r->print_control.material_factors);
    if (built) Set_Joint_Loads(r, j);
    // A welded column's neck welds are proved beside it, before the proofs of the joint are listed:
    // for the combinations from a run without the list, for the resistances alone at the
    // resistances the final result states. Those are found before the listed run, from a run
    // without the list: the listed run ends its proof with them, before the closing sections.
    Resistance_Summary summary;
    bool summarised = false;
    Neck_Weld_Report neck{};
    const bool neck_welds = list && built && Has_Column_Neck_Welds(r);
    if (neck_welds || (list && built && Is_Unit_Case_Run(j))) {
        Run_Proofs_Silently(j);
        if (!j->splice_shear_proof) {
            Summarise_Resistances(r, j, &summary);
            summarised = true;
        }
        if (neck_welds)
            neck = j->splice_shear_proof ? Get_Neck_Welds_Of_Combinations(j) : Find_Neck_Welds_At_Resistances(r, summary);
    }
    if (list) {
        Print_Title(list);
        if (input_heading) Open_Joint_Input_Heading(list);
        Print_Notes(list, r);
        if (r->row.id >= 1) Print_Row(list, r);
        if (r->connection_type == 0) Print_Column(list, r, built ? j : nullptr, neck);
        Print_Loads(list, r);
        Print_OLI_Remarks(list, r->print_control.remarks);
        End_OLI_Paragraph(list);
    }
    if (!built) {
        if (list) {
            Print_Not_Computed(list, r->not_computed);
            End_OLI_Paragraph(list);
        }
        return;
    }
    Refresh_Mode = 1;
    const int table = Get_TypV_IM_Table_Index(r->grade_index, r->bolt_class_index);
    Joint_Catalogue_Source = table >= 0 ? Get_TypV_IM_Table_Source(table) : nullptr;
    Joint_Input_Heading_Open = input_heading ? 1 : 0;
    if (summarised) Joint_Caller_Final_Result = [r, &summary](FILE *f) { Print_Final_Result(f, r, summary); };
    TypV_IM_Run_Proofs(j, list);
    Joint_Input_Heading_Open = 0;
    Joint_Caller_Final_Result = nullptr;
    Refresh_Mode = refresh ? 1 : 0;
    if (j->splice_shear_proof) {
        Copy_Results_With_Loads(r, j);
        if (list) End_OLI_Paragraph(list);
        return;
    }
    if (!summarised) Summarise_Resistances(r, j, &summary);
    Last_Summary = summary;
    if (list) End_OLI_Paragraph(list);
}

void Calc_TypV_IM_Position(TypV_IM_Record *r, FILE *list, bool every_result_row)
{
    Input_Problem = Find_TypV_IM_Input_Problem(r);
    Calc_TypV_IM_Connection(r, list, every_result_row);
    Input_Problem = {};
}

TypV_IM_Resistance_Limit Get_TypV_IM_Resistance_Limit(int action)
{
    if (action < 0 || action >= TYPV_IM_ACTIONS) return {"", false, 0.0, "", 0};
    const Resistance_Line &line = Last_Summary.lines[action];
    return {line.accepted.limit, line.accepted.load * line.to_unit > 0.001, line.component, line.unit,
            line.component_case};
}

std::string Find_TypV_IM_Cases_Without_Result()
{
    const Joint_Record &j = TypV_IM_Joint;
    const std::string all = "alle Lastkombinationen";
    if (!j.summaries) return all;
    if (!j.results_flag) return "";
    std::string missing;
    for (int k = 0; k < j.load_cases.count; ++k)
        if (j.summaries->Get_U_Joint(k) < U_FAILED_LIMIT) missing += (missing.empty() ? "Lk " : ", Lk ") + std::to_string(k + 1);
    return missing.empty() ? all : missing;
}

bool (*TypV_IM_Output_Before_Rename)(const std::string &name, std::string *why) = nullptr;
void (*TypV_IM_List_Rename_Step_Hook)() = nullptr;

namespace {
// Both names are looked at before either copy is renamed: a list refused leaves no plot file of its
// own beside the old list, and the reverse.
bool Are_Output_Names_Still_Free()
{
    List_Refusal.clear();
    if (TypV_IM_List_Rename_Step_Hook) TypV_IM_List_Rename_Step_Hook();
    if (!TypV_IM_Output_Before_Rename) return true;
    if (Is_Plot_File_Finished() && !TypV_IM_Output_Before_Rename(TypV_IM_Start.plot_file_name, &List_Refusal))
        return false;
    return TypV_IM_Output_Before_Rename(Open_List_Name, &List_Refusal);
}
}  // namespace

const std::string &Get_OLI_List_Refusal() { return List_Refusal; }

FILE *Open_OLI_List(const char *number, const char *title, int no_new_page, double space_cm, int no_numbering)
{
    // Written beside the list and renamed over it when complete: a failed write keeps the last list.
    char name[START_NAME_SIZE + START_SUFFIX_SIZE];
    Make_Component_File_Name(name, TypV_IM_Start.list_suffix, sizeof name);
    Open_List_Name = name;
    FILE *f = Create_File_Beside(Open_List_Name, &Open_List_Temp_Name);
    if (!f) {
        List_Error = errno;
        return nullptr;
    }
    Init_OLI_Headings(0, 0, no_numbering ? 3 : 1);
    Set_OLI_Bookmark_Depth(6);
    Set_OLI_Bookmark_Close_Depth(1);
    if (no_new_page == 0) Get_ZEB_Stdio()->fprintf(f, "#NEWPAGE\n");
    End_OLI_Paragraph(f);
    Reset_OLI_Para_Format();
    OLI_reserveSpaceCM(f, space_cm);
    const bool has_number = number && *number, has_title = title && *title;
    std::string contents;
    if (has_number) contents = std::string(" POS. ") + number + (has_title ? std::string(": ") + title : "");
    else if (has_title) contents = std::string(" ") + title;
    if (contents.size() > 255) contents.resize(255);
    Get_ZEB_Stdio()->fprintf(f, "#CONTENTS\n%s\n", contents.c_str());
    if (const char *version = Read_Program_Version("Z6-OD318")) {
        std::string banner = version;
        // The seventh and eighth characters carry the program's short code.
        if (banner.size() >= 8) banner.replace(6, 2, "IM");
        OLI_storeYPosition(f, 1);
        OLI_setMarginsCM(f, 1, 13.0, 0);
        Get_ZEB_Stdio()->fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCES%s\n#END_OF_TEXT\n", banner.c_str());
        OLI_restoreYPosition(f, 1);
        OLI_setMarginsCM(f, 1, 0, 0);
    }
    return f;
}

int Close_OLI_List(FILE *file)
{
    if (!file) return 0;
    End_OLI_Paragraph(file);
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    if (!written || !Are_Output_Names_Still_Free()) {
        Replace_File_By_Copy(file, Open_List_Temp_Name, Open_List_Name, false);
        List_Error = written ? 0 : errno;
        Discard_Plot_File();
        // No plot file of this list stands under its name: what stands there is none of the writer's.
        if (Joint_Plot_File_State == JOINT_PLOT_WRITTEN) Joint_Plot_File_State = JOINT_PLOT_NOT_ASKED;
        return 1;
    }
    // The plot goes first: once the list is current, so is the drawing beside it. A run killed
    // before leaves both old files, one killed between them a current plot beside the old list.
    if (Commit_Plot_File() < 0) Joint_Plot_File_State = JOINT_PLOT_FAILED;
    if (Replace_File_By_Copy(file, Open_List_Temp_Name, Open_List_Name, true)) return 0;
    List_Error = errno;
    return 1;
}

int Get_OLI_List_Error() { return List_Error; }
