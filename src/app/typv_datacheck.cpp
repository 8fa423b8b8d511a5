// Input check of a position: a joint is built only from a catalogue row that exists and names
// the same profile and bolt, from a bolt of the bolt table, a profile of the profile table, and
// sizes and loads within the bounds of a real joint.
#include "app/typv_datacheck.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

#include "app/typv_joint.h"
#include "proof/neck_weld_proof.h"
#include "base/page_text.h"
#include "base/datafile.h"
#include "fastener/bolt_tables.h"
#include "material/material.h"
#include "material/profil_table.h"
#include "material/profile.h"
#include "material/profile_library.h"

const Value_Range TypV_IM_Bounds[TYPV_IM_BOUNDS] = {
    {0.0, 5000.0, 1, "mm"},     {0.0, 5000.0, 0, "mm"}, {0.0, 200.0, 1, "mm"}, {0.0, 200.0, 0, "mm"},
    {0.0, 100.0, 0, "mm"},      {0.0, 2000.0, 1, "N/mm²"}, {0.0, 1e6, 1, "N/mm²"}, {FILLET_WELD_BETA_W_MIN, 2.0, 0, ""},
    {-1e6, 1e6, 0, "kN"},       {-1e6, 1e6, 0, "kNm"},  {0.0, 100.0, 1, "mm"},
};

namespace {

// A value as the message shows it, as the bounds are shown.
std::string Shown(double value) { return Value_Range_Number(value); }

std::string Trimmed(const char *name)
{
    char buffer[TYPV_IM_PROFILE_NAME_SIZE];
    std::snprintf(buffer, sizeof buffer, "%s", name);
    Trim_String(buffer);
    return buffer;
}

// "Lk 1: N_b1 = -2000000 kN (zulässig: -1000000 bis 1000000 kN)": a value that its bound refuses.
std::string Refused(const std::string &field, const Value_Range &range, double value)
{
    const std::string unit = *range.unit ? std::string(" ") + range.unit : "";
    return field + " = " + Value_Range_Refused_Number(range, value) + unit + " (zulässig: " + Value_Range_Text(range) +
           ")";
}

struct Size {
    std::string field;   // what the message names
    double value;        // in the unit of its bound
    int bound;           // TypV_IM_Bound_Kind
};

// A size outside its bound: NaN is in no range and is refused as well.
bool Check_Sizes(const std::vector<Size> &sizes, std::string *problem)
{
    for (const Size &s : sizes) {
        const Value_Range &range = TypV_IM_Bounds[s.bound];
        if (Is_In_Value_Range(range, s.value)) continue;
        *problem = Refused(s.field, range, s.value);
        return false;
    }
    return true;
}

// The lengths of a catalogue row in the order of the input file, with their bounds.
std::vector<Size> Row_Sizes(const TypV_IM_Row_Record &r)
{
    const int L = TYPV_IM_BOUND_SIDE, D = TYPV_IM_BOUND_DISTANCE, T = TYPV_IM_BOUND_THICKNESS, A = TYPV_IM_BOUND_THROAT;
    std::vector<Size> sizes = {{"Stirnplattendicke t_p", r.t_p, T},
                               {"Stirnplattenbreite b_p", r.b_p, L},
                               {"Stirnplattenhöhe h_p", r.h_p, L},
                               {"Randabstand e_1", r.e_1, D}};
    for (int i = 0; i < TYPV_IM_PITCHES; ++i)
        sizes.push_back({"Schraubenabstand p_1," + std::to_string(i + 1), r.p_1[i], D});
    sizes.insert(sizes.end(), {{"Überstand u_1", r.u_1, D},
                               {"Schraubenabstand w", r.w, D},
                               {"Schraubenabstand p_2", r.p_2, D},
                               {"Kehlnaht a_f", r.a_f, A},
                               {"Kehlnaht a_w", r.a_w, A}});
    return sizes;
}

// The column of a beam-to-column joint is an I section (two flanges and one web) that the position
// gives: the column block of the sheet offers no other.
bool Check_Column_Shape(const Profile_Record &c, std::string *problem)
{
    if (c.Kind == 2) {
        *problem = "Stütze: Profilart = 2 (kein Profil; zulässig für eine Träger-Stützenverbindung: 0 = parametrisiert, "
                   "1 = Walzprofil)";
        return false;
    }
    if (Is_I_Profile_Type(c.Shape_Type)) return true;
    *problem = "Stütze: Profilform = " + std::to_string(c.Shape_Type) +
               " (zulässig: die Doppel-T-Profile 4 = I, 5 = H, 7 = DIL, 10 = S, 13 = W)";
    return false;
}

// The sizes of a column as the pages name them, with their bounds.
struct Column_Size {
    const char *name;
    double Profile_Record::*field;
    int bound;
};
const Column_Size Column_Sizes[] = {
    {"Höhe h", &Profile_Record::H, TYPV_IM_BOUND_SIDE},
    {"Stegdicke t_w", &Profile_Record::T_W, TYPV_IM_BOUND_THICKNESS},
    {"obere Flanschbreite b", &Profile_Record::B_FO, TYPV_IM_BOUND_SIDE},
    {"obere Flanschdicke t_f", &Profile_Record::T_FO, TYPV_IM_BOUND_THICKNESS},
    {"untere Flanschbreite b", &Profile_Record::B_FU, TYPV_IM_BOUND_SIDE},
    {"untere Flanschdicke t_f", &Profile_Record::T_FU, TYPV_IM_BOUND_THICKNESS},
    {"Ausrundung r", &Profile_Record::R, TYPV_IM_BOUND_RADIUS},
    {"Halsnaht a", &Profile_Record::A_O, TYPV_IM_BOUND_THROAT},
    {"Halsnaht a", &Profile_Record::A_U, TYPV_IM_BOUND_THROAT},
};

bool Check_Column(const Profile_Record &c, std::string *problem)
{
    std::vector<Size> sizes;
    for (const Column_Size &s : Column_Sizes) sizes.push_back({std::string("Stütze: ") + s.name, c.*s.field, s.bound});
    return Check_Sizes(sizes, problem);
}

// One limit of a section, sum of coefficient × dimension < 0, with its text (lengths in mm).
struct Section_Term {
    double coefficient;
    double Profile_Record::*field;
    const char *name;   // the page's label and symbol
};
// The message names the rule's first term unless the engineer changed another one.
struct Section_Rule {
    std::vector<Section_Term> terms;
    const char *text;
};

std::vector<Section_Rule> Column_Section_Rules(const Profile_Record &c)
{
    const Section_Term t_f = {2.0, &Profile_Record::T_FO, "Flanschdicke t_f"},
                       h = {-1.0, &Profile_Record::H, "Profilhöhe h"},
                       t_w = {1.0, &Profile_Record::T_W, "Stegdicke t_w"},
                       b_f = {-1.0, &Profile_Record::B_FO, "Flanschbreite b_f"};
    std::vector<Section_Rule> rules = {{{t_f, h}, "2·t_f < h"}, {{t_w, b_f}, "t_w < b_f"}};
    if (c.Rolled) {
        const Section_Term r = {2.0, &Profile_Record::R, "Ausrundungsradius r"};
        rules.push_back({{r, t_f, h}, "2·t_f + 2·r < h"});
        rules.push_back({{r, t_w, b_f}, "t_w + 2·r < b_f"});
    } else if (Has_Fillet_Neck_Welds(c)) {
        const Section_Term a = {2.0 * std::sqrt(2.0), &Profile_Record::A_O, "Halsnaht a"};
        rules.push_back({{a, t_f, h}, "2·t_f + 2·√2·a < h"});
        rules.push_back({{a, t_w, b_f}, "t_w + 2·√2·a < b_f"});
    }
    return rules;
}

// The limit of one dimension that all rules holding it give together, while the others stay as
// they are: each rule bounds it where its sum reaches 0 (from above for a positive coefficient,
// from below for a negative one, the same sign in every rule), and the tightest bound is the limit,
// told with the rule that sets it.
struct Field_Limit {
    double bound = 0.0;
    double coefficient = 0.0;
    const Section_Rule *rule = nullptr;
};

Field_Limit Get_Field_Limit(const Profile_Record &c, const std::vector<Section_Rule> &rules,
                            double Profile_Record::*field)
{
    Field_Limit limit;
    for (const Section_Rule &rule : rules) {
        double sum = 0.0, coefficient = 0.0;
        for (const Section_Term &t : rule.terms) {
            sum += t.coefficient * (c.*t.field);
            if (t.field == field) coefficient = t.coefficient;
        }
        if (coefficient == 0.0) continue;
        const double bound = c.*field - sum / coefficient;
        const bool tighter = coefficient > 0 ? bound < limit.bound : bound > limit.bound;
        if (!limit.rule || tighter) limit = {bound, coefficient, &rule};
    }
    return limit;
}

// The limit in whole millimetres, as the fields' ranges give theirs: a bound within the 0.001 mm of
// geometric limits of a whole one as that ("unter 150 mm", "über 65 mm": the profile tables hold
// their sizes as single floats, 27 mm as 27.0000006), any other as the last whole millimetre that
// keeps the rule with the 0.001 mm it holds to ("bis 92 mm" under 92.63 mm, "ab 26 mm" over
// 25.14 mm).
std::string Limit_Text(const Field_Limit &limit)
{
    const double whole = std::round(limit.bound);
    if (std::fabs(limit.bound - whole) < 0.001)
        return (limit.coefficient > 0 ? "unter " : "über ") + Shown(whole) + " mm";
    const double spare = 0.001 / std::fabs(limit.coefficient);
    return limit.coefficient > 0 ? "bis " + Shown(std::floor(limit.bound - spare)) + " mm"
                                 : "ab " + Shown(std::ceil(limit.bound + spare)) + " mm";
}

std::string Section_Problem(const Profile_Record &c, const std::vector<Section_Rule> &rules, const Section_Term &t)
{
    const Field_Limit limit = Get_Field_Limit(c, rules, t.field);
    return std::string("Stütze: ") + t.name + " = " + Shown(c.*t.field) + " mm (zulässig: " + Limit_Text(limit) +
           ", damit " + limit.rule->text + ")";
}

// The column is computed doubly symmetric, as the page shows it (one flange and its neck welds for
// both): a lower flange or neck weld of its own would be listed as it stands and computed as the
// upper one. It is refused, naming the field, until the engineer edits the flange.
bool Check_Column_Symmetric(const Profile_Record &c, std::string *problem)
{
    if (c.Kind == 2 || !Is_I_Profile_Type(c.Shape_Type)) return true;
    const std::string why = " wie oben; die Stütze wird doppeltsymmetrisch berechnet)";
    const struct {
        const char *name;
        double lower, upper;
    } sizes[] = {{"untere Flanschbreite b", c.B_FU, c.B_FO},
                 {"untere Flanschdicke t_f", c.T_FU, c.T_FO},
                 {"untere Halsnaht a", c.Rolled ? 0.0 : c.A_U, c.Rolled ? 0.0 : c.A_O}};
    for (const auto &s : sizes) {
        if (std::fabs(s.lower - s.upper) <= TYPV_IM_ROW_TOLERANCE) continue;
        *problem = std::string("Stütze: ") + s.name + " = " + Shown(s.lower) + " mm (zulässig: " + Shown(s.upper) +
                   " mm" + why;
        return false;
    }
    const auto weld = [](int full_pen) { return full_pen ? "Stumpfnaht" : "Kehlnaht"; };
    if (c.Rolled || (c.Full_Pen_U != 0) == (c.Full_Pen_O != 0)) return true;
    *problem = std::string("Stütze: untere Halsnaht = ") + weld(c.Full_Pen_U) + " (zulässig: " + weld(c.Full_Pen_O) + why;
    return false;
}

// The engineer's own grade of the column is computed with as given (Get_TypV_IM_Column_Grade):
// f_y and f_u for t <= 40 mm (the stiffeners) and for the column's thickest wall, E and beta_w
// (EN 1993-1-8 Table 4.1, from 0.8; it divides the fillet welds' strength) within the bounds of a
// steel.
bool Check_Column_Grade(const TypV_IM_Record &r, std::string *problem)
{
    Material_Record m;
    if (!Get_TypV_IM_Column_Grade(&r, &m) || !m.User_Values) return true;
    const double t = Get_Profile_Max_Thickness(&r.column);
    Material_Record thickest;
    Copy_Material_For_Thickness(&m, &thickest, t);
    const std::string at_t = " (t = " + Shown(t) + " mm)";
    const std::string f_y_t = "Stütze: Streckgrenze f_y" + at_t, f_u_t = "Stütze: Zugfestigkeit f_u" + at_t;
    const int S = TYPV_IM_BOUND_STRENGTH;
    return Check_Sizes({{"Stütze: Streckgrenze f_y (t bis 40 mm)", m.Fy_40, S},
                        {"Stütze: Zugfestigkeit f_u (t bis 40 mm)", m.Fu_40, S},
                        {f_y_t.c_str(), thickest.Fy, S},
                        {f_u_t.c_str(), thickest.Fu, S},
                        {"Stütze: E-Modul E", m.E, TYPV_IM_BOUND_MODULUS},
                        {"Stütze: Korrelationsbeiwert beta_w", m.Beta_W, TYPV_IM_BOUND_BETA_W}},
                       problem);
}

// The tabular list (and the list of one combination) shows in detail the governing combination
// (detail 1), none (0) or combination n (-n): a combination the position does not have would leave
// the detail out without a word.
bool Check_Detail_Case(const TypV_IM_Record &r, std::string *problem)
{
    const int detail = r.print_control.detail, mode = r.print_control.result_mode, n = r.loads.count;
    if (r.loads.kind == LOAD_KIND_NONE || (mode != 3 && mode != 5) || Is_Print_Control_Detail_Case(detail, n)) return true;
    *problem = "Ausdrucksteuerung: " + Get_Print_Control_Detail_Coding(detail, n);
    return false;
}

bool Check_Loads(const Load_Cases_Record &loads, std::string *problem)
{
    const Load_Case_Row_Record *cases = Get_Active_Load_Cases(&loads);
    if (loads.kind == LOAD_KIND_NONE || !cases) return true;
    static const char *const names[3] = {"N", "M", "V"};
    static const char *const ends[4] = {"b1", "b2", "c1", "c2"};
    for (int k = 0; k < loads.count; ++k)
        for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i) {
            // The record holds N and N mm; the bounds are in kN and kNm, as the loads are typed.
            const bool moment = i % 3 == 1;
            const Value_Range &range = TypV_IM_Bounds[moment ? TYPV_IM_BOUND_MOMENT : TYPV_IM_BOUND_FORCE];
            const double v = cases[k].values[i] * (moment ? 1e-6 : 1e-3);
            if (Is_In_Value_Range(range, v)) continue;
            *problem = Refused("Lk " + std::to_string(k + 1) + ": " + names[i % 3] + "_" + ends[i / 3], range, v);
            return false;
        }
    return true;
}

// The bolt name must be a size of the bolt table ("M12" ... "M36"), as a whole.
bool Check_Bolt_Name(const TypV_IM_Row_Record &row, std::string *problem)
{
    const std::string bolt = Trimmed(row.bolt);
    const int index = Get_TypV_IM_Bolt_Size_Index(bolt.c_str());
    if (index >= 0 && strcasecmp(bolt.c_str(), Get_Bolt_Size_Name(index)) == 0) return true;
    *problem = "Schraubengröße \"" + bolt + "\" steht nicht in der Schraubentabelle (M12, M16, M20, M22, M24, M27, M30, M36)";
    return false;
}

// Why the profile tables give no record for a member's profile name: the look-up refused the record
// or cannot read the table ("Trägerprofil \"IPE300\" kann nicht verwendet werden: /data/PROFIL:
// Profil \"IPE300\": Breite b = nan mm ist keine Zahl"), or the table read does not hold the name
// ("Trägerprofil \"IPE999\" steht nicht in der Profiltabelle PROFIL"), named as the data folder
// holds it. The name stands in it as written. refused: the last look-up was the name's and has a
// refusal.
Page_Text Profile_Not_In_Table(const char *member, const std::string &name, bool refused)
{
    const Page_Text named = Page_Words(std::string(member) + " \"") + Page_Literal(name);
    if (refused) return named + Page_Words("\" kann nicht verwendet werden: ") + Get_Profile_Refusal_Text();
    return named + Page_Words("\" steht nicht in der Profiltabelle ") + Page_Literal(Get_Profile_Lookup_Name());
}

// The rolled column against the tables' record of its name (table): its shape, its execution and
// its sizes.
bool Check_Column_Is_Table_Record(const Profile_Record &c, const Profile_Record &table, Page_Text *problem)
{
    const std::string name = Trimmed(c.Name);
    const Page_Text in_table = Page_Words("Stützenprofil \"") + Page_Literal(name) + Page_Words("\" ");
    const Page_Text table_file = Page_Words(" der Profiltabelle ") + Page_Literal(Get_Profile_Lookup_Name());
    if (!Is_I_Profile_Type(table.Shape_Type)) {
        *problem = in_table + Page_Words("ist in") + table_file + Page_Words(" kein Doppel-T-Profil");
        return false;
    }
    if (!c.Rolled) {
        *problem = in_table + Page_Words("ist in") + table_file + Page_Words(" gewalzt, die Eingabedatei nennt es geschweißt");
        return false;
    }
    const double Profile_Record::*off = Find_Profile_Size_Off_Table(&c, &table);
    if (!off) return true;
    for (const Column_Size &s : Column_Sizes)
        if (s.field == off) {
            *problem = in_table + Page_Words("hat in") + table_file +
                       Page_Words(std::string(" ") + s.name + " = " + Shown(table.*off) + " mm, die Eingabedatei nennt " +
                                  Shown(c.*off) + " mm");
            break;
        }
    return false;
}

// A rolled column (kind 1) is the record its name names in the profile tables, as the beam of a
// catalogue row is: the list names the column by that name and the computation takes the table's
// torsion and warping constants. A name the tables do not hold, a record they refuse, a table that
// cannot be read, and a record whose shape or sizes are not the table's record of the name (a
// damaged or hand-made position: which of the two was meant cannot be told) refuse the column,
// naming what differs, the table's value first.
bool Check_Column_Profile(const Profile_Record &c, Page_Text *problem)
{
    if (c.Kind != 1) return true;
    Profile_Record table;
    const int found = Get_Profile_Table_Record(&c, &table);
    if (found <= 0) {
        *problem = Profile_Not_In_Table("Stützenprofil", Trimmed(c.Name), *Get_Profile_Refusal());
        return false;
    }
    return Check_Column_Is_Table_Record(c, table, problem);
}

// Why the column of a beam-to-column joint makes no joint, in the order in which the input check
// takes its fields: its shape, its sizes, the profile tables' record of its name, its section, its
// symmetry and its grade. The computation, the export, the search and the input check name the first
// of these alike. Empty when the column makes one.
Page_Text Find_Column_Problem(const TypV_IM_Record &r)
{
    std::string problem;
    if (!Check_Column_Shape(r.column, &problem) || !Check_Column(r.column, &problem)) return Page_Words(problem);
    Page_Text table;
    if (!Check_Column_Profile(r.column, &table)) return table;
    if (!Check_TypV_IM_Column_Section(r.column, nullptr, &problem) || !Check_Column_Symmetric(r.column, &problem) ||
        !Check_Column_Grade(r, &problem))
        return Page_Words(problem);
    return {};
}

// The row of the input file must be the catalogue's row of its id: the computation takes the
// row's data from the input file, which would otherwise pass for a catalogue connection.
bool Check_Row_Chosen(const TypV_IM_Row_Record &row, std::string *problem)
{
    if (row.id != 0) return true;
    *problem = "keine Verbindung aus dem Katalog gewählt (laufende Nr. = 0)";
    return false;
}

// Only the arrangements of the catalogue's kinds (tens digit 0 to 3) and overhangs (units digit
// 0 to 2) make a joint; any other code has no bolt pattern and no text in the list.
bool Check_Arrangement(const TypV_IM_Row_Record &row, std::string *problem)
{
    if (Is_TypV_IM_Arrangement(row.code)) return true;
    *problem = "Anordnung " + std::to_string(row.code) +
               " gibt es im Katalog nicht (zulässig: 0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32)";
    return false;
}

// The first field, in the order of the input file, in which the position's row differs from the
// catalogue's: the list says that its dimensions come from the catalogue, so they must be its own.
bool Check_Row_Fields(const TypV_IM_Row_Record &row, const TypV_IM_Row_Record &found, std::string *problem)
{
    const std::string id = "laufende Nr. " + std::to_string(row.id);
    if (row.code != found.code) {
        *problem = id + " hat im Katalog die Anordnung " + std::to_string(found.code) + ", die Eingabedatei nennt " +
                   std::to_string(row.code);
        return false;
    }
    const std::vector<Size> input = Row_Sizes(row), catalogue = Row_Sizes(found);
    for (size_t i = 0; i < input.size(); ++i) {
        // The catalogue holds whole millimetres, the input file six decimals.
        if (std::fabs(input[i].value - catalogue[i].value) <= TYPV_IM_ROW_TOLERANCE) continue;
        *problem = id + " hat im Katalog " + input[i].field + " = " + Shown(catalogue[i].value) +
                   " mm, die Eingabedatei nennt " + Shown(input[i].value) + " mm";
        return false;
    }
    return true;
}

// The catalogue's row of the position's id into found; it must name the same profile and bolt.
bool Check_Catalogue_Row(const TypV_IM_Record *r, TypV_IM_Row_Record *found, std::string *problem)
{
    const TypV_IM_Row_Record &row = r->row;
    found->id = row.id;
    if (Load_TypV_IM_Row(found, r->grade_index, r->bolt_class_index) != 0) {
        *problem = "laufende Nr. " + std::to_string(row.id) + " steht nicht im Katalog der gewählten Stahlgüte und Schraubenklasse";
        return false;
    }
    const std::string profile = Trimmed(row.profile), bolt = Trimmed(row.bolt);
    if (strcasecmp(profile.c_str(), found->profile) == 0 && strcasecmp(bolt.c_str(), found->bolt) == 0) return true;
    *problem = "laufende Nr. " + std::to_string(row.id) + " gehört im Katalog zu " + found->profile + " " + found->bolt +
               ", die Eingabedatei nennt " + profile + " " + bolt;
    return false;
}
}

bool Check_TypV_IM_Column_Section(const Profile_Record &column, const Profile_Record *before, std::string *problem)
{
    if (column.Kind != 0 || !Is_I_Profile_Type(column.Shape_Type)) return true;
    Profile_Record c = column;
    Set_Profile_Symmetric(&c);
    // Without a throat the flanges are not joined to the web: no section, and nothing computed as
    // if the weld were there.
    const Size neck_weld = {"Stütze: Halsnaht a", c.A_O, TYPV_IM_BOUND_NECK_WELD};
    if (Has_Fillet_Neck_Welds(c) && !Check_Sizes({neck_weld}, problem)) return false;
    const std::vector<Section_Rule> rules = Column_Section_Rules(c);
    for (const Section_Rule &rule : rules) {
        double sum = 0.0;
        for (const Section_Term &t : rule.terms) sum += t.coefficient * (c.*t.field);
        // Geometric limits hold with 0.001 mm to spare: a web or outstand of no width is none.
        if (sum <= -0.001) continue;
        size_t named = 0;
        for (size_t i = 0; before && i < rule.terms.size(); ++i)
            if (c.*rule.terms[i].field != before->*rule.terms[i].field) {
                named = i;
                break;
            }
        *problem = Section_Problem(c, rules, rule.terms[named]);
        return false;
    }
    return true;
}

bool Check_TypV_IM_Beam_Profile(const TypV_IM_Row_Record &row, Page_Text *problem)
{
    char name[TYPV_IM_PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", Trimmed(row.profile).c_str());
    Normalize_HE_Profile_Name(name);
    if (name[0] && Get_Profile_Values(name, nullptr, nullptr) > 0) return true;
    *problem = Profile_Not_In_Table("Trägerprofil", Trimmed(row.profile), name[0] && *Get_Profile_Refusal());
    return false;
}

Page_Text Find_TypV_IM_Member_Problem(const TypV_IM_Record *r)
{
    Page_Text problem;
    // A row not chosen names no beam: the row's own check says so where it is asked.
    if (!Trimmed(r->row.profile).empty() && !Check_TypV_IM_Beam_Profile(r->row, &problem)) return problem;
    return r->connection_type == 0 ? Find_Column_Problem(*r) : problem;
}

Page_Text Find_TypV_IM_Column_Off_Table(const TypV_IM_Record *r)
{
    Page_Text problem;
    Profile_Record table;
    if (r->connection_type == 0 && r->column.Kind == 1 && Get_Profile_Table_Record(&r->column, &table) > 0)
        Check_Column_Is_Table_Record(r->column, table, &problem);
    return problem;
}

Page_Text Find_TypV_IM_Input_Problem(const TypV_IM_Record *r)
{
    std::string problem;
    if (!Check_Row_Chosen(r->row, &problem) || !Check_Bolt_Name(r->row, &problem)) return Page_Words(problem);
    Page_Text beam;
    if (!Check_TypV_IM_Beam_Profile(r->row, &beam)) return beam;
    TypV_IM_Row_Record found{};
    if (!Check_Arrangement(r->row, &problem) || !Check_Catalogue_Row(r, &found, &problem) ||
        !Check_Sizes(Row_Sizes(r->row), &problem) || !Check_Row_Fields(r->row, found, &problem))
        return Page_Words(problem);
    if (r->connection_type == 0) {
        const Page_Text column = Find_Column_Problem(*r);
        if (!column.text.empty()) return column;
    }
    if (!Check_Loads(r->loads, &problem) || !Check_Detail_Case(*r, &problem)) return Page_Words(problem);
    return {};
}

int Check_TypV_IM_Input(const TypV_IM_Record *r, std::string *problem)
{
    const Page_Text found = Find_TypV_IM_Input_Problem(r);
    if (found.text.empty()) return 0;
    *problem = found.text;
    return 1;
}
