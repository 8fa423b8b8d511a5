// Basic components 10 (bolts in tension, with punching) and 11 (bolts in shear) of a joint side:
// the component records filled from the joint, checked, computed and stored as the resistance of
// one bolt row of bolts_per_row bolts.
#include <algorithm>
#include <cmath>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/gk10_12_bolts.h"
#include "fastener/bolt_resist.h"
#include "material/plate.h"
#include "method/bolt_components.h"
#include "method/joint_resistance.h"
#include "sketch/component_sketch.h"

namespace {

// Plates under head or nut for punching: the end plate of a splice; at a column the end plate and
// the column flange; at flange cleats the cleat's leg at the column (t_fo), the column flange and
// the beam flange. index is the subscript of the plate's thickness as the list names it elsewhere
// (t_p the end plate, t_fc the column flange), so that t_p never stands for another plate.
struct Punching_Plate {
    const char* name;
    const char* index;
    double t;
    const Material_Record* material;
};

int Get_Punching_Plates(const Joint_Record* joint, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                        Punching_Plate* plates)
{
    const Profile_Record* c = &joint->geometry.column.profile;
    if (s->joint_type == JOINT_FLANGE_CLEATS) {
        const Profile_Record* js = &r->beam_data.joint_section;
        plates[0] = {"Flanschwinkel", "1a", s->cleat_profile.T_FO, &s->cleat_profile.Material};
        plates[1] = {"Stützenflansch", "fc", c->T_FU, &c->Material};
        plates[2] = {"Trägerflansch", "fb", js->T_FO, &js->Material};
        return 3;
    }
    plates[0] = {"Stirnblech", "p", s->end_plate.T, &s->end_plate.Material};
    if (joint->geometry.config == JOINT_BEAM_SPLICE) return 1;
    plates[1] = {"Stützenflansch", "fc", c->T_FU, &c->Material};
    return 2;
}

// The plate of the smallest t f_u punches (the later one when equal: the column flange before the
// end plate); it goes into the record, and its index is returned.
int Get_Punching_Plate(const Punching_Plate* plates, int n, Plate_Record* plate)
{
    int k = 0;
    for (int i = 1; i < n; ++i)
        if (plates[i].t * plates[i].material->Fu <= plates[k].t * plates[k].material->Fu) k = i;
    Copy_Material(plates[k].material, &plate->Material);
    plate->T = plates[k].t;
    return k;
}

// Where the bolts punch through more than one plate: says which of them the punching resistance
// below is formed with, under the symbol of that plate's thickness.
void Print_Punching_Plate(const Punching_Plate* plates, int n, int k, FILE* list)
{
    if (n < 2) return;
    Printf_OLI(list,
               "%sDurchstanzen mit dem %s t%sf" OLI_SUB "u" OLI_RST ": %s t" OLI_SUB "%s" OLI_RST " = %.1lf mm, f" OLI_SUB "u"
               OLI_RST " = %.1lf N/mm² (",
               OLI_Line_Prefix, n > 2 ? "kleinsten" : "kleineren", OLI_Times_Sign, plates[k].name, plates[k].index,
               plates[k].t, plates[k].material->Fu);
    bool first = true;
    for (int i = 0; i < n; ++i) {
        if (i == k) continue;
        Printf_OLI(list, "%s%s: %.1lf mm, %.1lf N/mm²", first ? "" : "; ", plates[i].name, plates[i].t,
                   plates[i].material->Fu);
        first = false;
    }
    Printf_OLI(list, ")\n");
}

// Block tearing of one shear row of n bolts towards the plate edge at e1 (EN 1993-1-8 3.10.2,
// (3.9)): 1 the block between the outer bolts (tension over w - (n-1) d_0), 2 the two strips
// outside them (tension over 2 e2 - d_0), 3 each bolt shearing out on its own (no tension face);
// shear along two planes per block, 2 (e1 - d_0/2) per bolt line. Returns the smallest V_eff,Rd.
double Calc_Row_Block_Tearing(const Joint_Record* joint, const Plate_Record* plate, bool column_flange, int n,
                              double e1, double e2, double w, double d_0, FILE* list, int level)
{
    const bool P = list && level >= 1;
    const double h_1 = 2.0 * (e1 - d_0 / 2.0);
    const double b_net[3] = {w - (n - 1) * d_0, 2.0 * e2 - d_0, 0.0};
    const double h_net[3] = {h_1, h_1, n * h_1};
    const char* t = column_flange ? "t╬\\f╬r" : "t╬\\p╬r";
    if (P) Printf_OLI(list, "%sBlockversagen:\n", OLI_Line_Prefix);
    double V = 1e10;
    for (int k = 0; k < 3; ++k) {
        if (P) {
            Printf_OLI(list, "%sVersagensform %d: ", OLI_Line_Prefix, k + 1);
            Printf_OLI(list, "Zug: A╬\\nt╬r = %s%sb╬\\net╬r = %.2lf cm²", t, OLI_Times_Sign, plate->T * b_net[k] * 0.01);
            Printf_OLI(list, ", Schub: A╬\\nv╬r = %s%sh╬\\net╬r = %.2lf cm²\n", t, OLI_Times_Sign, plate->T * h_net[k] * 0.01);
        }
        const double V_k = Calc_Block_Tearing_Resistance(1, plate->T, std::max(b_net[k], 0.0), std::max(h_net[k], 0.0),
                                                         plate->Material.Fy, plate->Material.Fu, joint->gamma_m.Gamma_M0,
                                                         joint->gamma_m.Gamma_M2, P ? list : nullptr, 1);
        V = std::min(V, V_k);
    }
    return V;
}

// Summary of the bolt resistances of a row at detail level 0: one value when every row of the part
// holds bolts_per_row bolts (or the part has no rows), otherwise the value of each row with bolts,
// F (bolts in the row) / bolts_per_row, four to a line.
struct Bolt_Summary_Texts {
    const char* one_line;   // prefix, F in kN, bolts per row
    const char* per_row;    // prefix
    const char* row;        // row number, its F in kN
};

void Print_Bolt_Summary(FILE* list, const Bolt_Summary_Texts& texts, const int* bolts, int first, int last, int bpr,
                        double F)
{
    bool uniform = true;
    for (int i = first; i < last; ++i) uniform = uniform && (bolts[i] == 0 || bolts[i] == bpr);
    if (uniform) {
        Printf_OLI(list, texts.one_line, OLI_Line_Prefix, F * 0.001, bpr);
        return;
    }
    Printf_OLI(list, texts.per_row, OLI_Line_Prefix);
    int k = 0;
    for (int i = first; i < last; ++i) {
        if (bolts[i] <= 0) continue;
        if (k > 0) Printf_OLI(list, k % 4 == 0 ? ",\n%s" : ",", OLI_Line_Prefix);
        Printf_OLI(list, texts.row, i + 1, F * double(bolts[i]) / double(bpr) * 0.001);
        ++k;
    }
    Printf_OLI(list, "\n");
}

// The bolts of the shear rows, the last rows of the side, in their places of a row array.
int Get_Shear_Row_Bolt_Array(const Joint_Record* joint, const Joint_Side_Record* s, const Joint_Side_Result_Record* r,
                             int* bolts, int* first)
{
    const int rows = s->rows < SIDE_RESULT_ROWS ? s->rows : SIDE_RESULT_ROWS;
    *first = rows - (r->shear_rows < rows ? r->shear_rows : rows);
    for (int i = 0; i < SIDE_RESULT_ROWS; ++i) bolts[i] = i >= *first && i < rows ? Get_Row_Shear_Bolts(joint, s, r, i) : 0;
    return rows;
}

// A plate the bolts of a shear row bear on, with what it takes from the end plate's layout: the
// widening of its edge distances across the load and where it ends in the load direction.
struct Bearing_Plate_View {
    int kind;            // Bearing_Plate
    const char* name;
    Plate_Record plate;
    double widening;     // its edge distance less the end plate's
    int direction;       // 1: the bolts bear on it as on the end plate, -1: the other way
    double end_up;       // first row to the plate's upper end (0: the plate goes on)
    double end_down;     // last row to the plate's lower end (0: the plate goes on)
    const char* end_name;
};

struct Bearing_Plates {
    Bearing_Plate_View view[2];
};

// The end plate's end distances in the load direction, EN 1993-1-8 Table 3.4: e_1 is measured to
// the plate's end whatever lies between, the beam flange welded to it too. The upper one is e_o; the
// lower one follows from the plate's length and the rows' pitches (the side result's e_u belongs to
// the rows left in tension).
void Get_End_Plate_Ends(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int rows, double* up,
                        double* down)
{
    const double l_p = s->end_plate.L > 0.1 ? s->end_plate.L : r->hp_o + r->beam_data.joint_section.H + r->hp_u;
    double e_u = l_p - r->e_o;
    for (int k = 0; k + 1 < rows; ++k) e_u -= r->shear_row_pitch[k];
    *up = r->e_o > 0.001 ? r->e_o : 0.0;
    *down = e_u > 0.001 ? e_u : 0.0;
}

// The end plate, and the plate the bolts pass on to: the other end plate of a splice (its own
// plate record when the splice has both sides, laid out as this one), or the column flange with its
// own thickness, strength and edge distance (b_fc - b_p)/2 wider than the end plate's. The bolts
// bear on either the other way than on the end plate. The column flange ends only at a free column
// end above the first row, e_1' away (below it in the mirrored model); elsewhere the column goes on.
Bearing_Plates Get_Bearing_Plates(const Joint_Record* joint, const Joint_Side_Record* s,
                                  const Joint_Side_Result_Record* r, int rows)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    static const char plate_end[] = "bis zum Blechrand in Kraftrichtung";
    Bearing_Plates b{};
    double up = 0.0, down = 0.0;
    Get_End_Plate_Ends(s, r, rows, &up, &down);
    b.view[0] = {BEARING_END_PLATE, Get_Bearing_Plate_Name(BEARING_END_PLATE), {}, 0.0, 1, up, down, plate_end};
    Copy_Plate(&s->end_plate, &b.view[0].plate);
    Bearing_Plate_View& other = b.view[1];
    if (g->config == JOINT_BEAM_SPLICE) {
        const int k = s == &g->side[0] ? 1 : 0;
        const bool both = g->sides == JOINT_SIDES_BOTH && g->side[k].joint_type == JOINT_END_PLATE;
        other = {BEARING_OTHER_END_PLATE, Get_Bearing_Plate_Name(BEARING_OTHER_END_PLATE), {}, 0.0, -1, up, down,
                 plate_end};
        Copy_Plate(both ? &g->side[k].end_plate : &s->end_plate, &other.plate);
        return b;
    }
    const Profile_Record* c = &g->column.profile;
    const double e_1c = s->e1_column > 0.001 ? s->e1_column : 0.0;
    other = {BEARING_COLUMN_FLANGE, Get_Bearing_Plate_Name(BEARING_COLUMN_FLANGE), {}, 0.0, -1,
             r->mirrored ? 0.0 : e_1c, r->mirrored ? e_1c : 0.0, "bis zum freien Stützenende"};
    Copy_Material(&c->Material, &other.plate.Material);
    other.plate.T = c->T_FU;
    other.plate.B = c->B_FU > 0.1 ? c->B_FU : s->end_plate.B;
    other.widening = (other.plate.B - s->end_plate.B) / 2.0;
    return b;
}

// Where the bolts of shear row i stand across the load: the edge distance of its outer bolts and
// the smallest spacing between two of them. A row of four has w_2 between outer and inner bolt and
// w_1 = b_p - 2 (e_2 + w_2) between the inner ones; the two inner bolts of a four-bolt layout stand
// e_2 + w_2 from the edge.
struct Row_Gauge {
    double e2, p2;
};

Row_Gauge Get_Row_Gauge(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int i, double widening)
{
    const int n = r->row_shear_bolts[i];
    const double w2 = s->bolts_per_row == 4 ? s->w2 : 0.0;
    const bool inner = s->bolts_per_row == 4 && n == 2 && r->row_flag[i] == 1;
    const double e2 = s->e2 + (inner ? w2 : 0.0);
    const double w1 = s->end_plate.B - 2.0 * (s->e2 + w2);
    double p2 = 0.0;
    if (n > 2) p2 = w2 > 0.1 ? std::min(w2, w1) : w1;
    else if (n == 2) p2 = s->end_plate.B - 2.0 * e2;
    return {e2 + widening, std::max(p2, 0.0)};
}

// End and pitch distance of row i of the plate v in the direction the bolts bear (1 towards the
// upper edge, -1 towards the lower, 0 no shear): the end row on that side has the plate's end
// distance where the plate ends there; every other row the pitch to its neighbour on that side.
void Get_Row_Load_Distances(const Joint_Side_Result_Record* r, const Bearing_Plate_View& v, int i, int rows,
                            int direction, double* e1, double* p1)
{
    *e1 = *p1 = 0.0;
    if (direction > 0) {
        if (i > 0) *p1 = r->shear_row_pitch[i - 1];
        else *e1 = v.end_up;
    } else if (direction < 0) {
        if (i < rows - 1) *p1 = r->shear_row_pitch[i];
        else *e1 = v.end_down;
    }
}

// The plate of a row with the distances its bearing is computed with.
void Print_Row_Plate(FILE* list, const Bearing_Plate_View& v, double V, double e1, double p1, const Row_Gauge& gauge)
{
    Printf_OLI(list, "%s%s", OLI_Line_Prefix, v.name);
    if (std::fabs(V) > 0.001) Printf_OLI(list, " ╬S(für V╬\\b╬r╬S %s 0)╬r", V > 0.0 ? ">" : "<");
    Printf_OLI(list, ":  ");
    if (e1 > 0.001) Printf_OLI(list, "e╬\\1╬r = %.1lf mm (%s),  ", e1, v.end_name);
    else if (p1 > 0.001) Printf_OLI(list, "p╬\\1╬r = %.1lf mm,  ", p1);
    else if (std::fabs(V) > 0.001)
        Printf_OLI(list, "ohne e╬\\1╬r%s,  ", v.kind == BEARING_COLUMN_FLANGE ? " (durchlaufende Stütze)" : "");
    Printf_OLI(list, "e╬\\2╬r = %.1lf mm", gauge.e2);
    if (gauge.p2 > 0.001) Printf_OLI(list, ",  p╬\\2╬r = %.1lf mm", gauge.p2);
    Printf_OLI(list, "\n");
}

// "n·F kN = n F kN" of the bolts of a row, each with F: F with the decimals more that make the
// figure of the row's resistance printed beside it (2·228.375 kN = 456.75 kN, not 2·228.38).
void Print_Row_Multiple(FILE* list, int n, double F, int decimals)
{
    Printed_Term term{F * 0.001, decimals};
    Choose_Term_Decimals(1, &term, [n](const double* f) { return n * f[0]; }, n * F * 0.001, decimals);
    Printf_OLI(list, "%d%s%.*lf kN = %.*lf kN", n, OLI_Times_Sign, term.decimals, term.value, decimals, n * F * 0.001);
}

// Summary of component 12 at detail level 0: each shear row's bearing as the bolts that take shear
// times the bearing of its weakest bolt on the plate that governs (EN 1993-1-8 3.7(1)), or the block
// that tears out, so that the F_b,Rd of the shear resistances stands here with its plate.
void Print_Bearing_Summary(FILE* list, const Joint_Record* joint, const Joint_Side_Record* s,
                           const Joint_Side_Result_Record* r, int first, int rows)
{
    Printf_OLI(list, "%sLochleibungstragfähigkeit je Reihe:  ▓F╬\\b,Rd╬r = n%sF╬\\b,Rd╬r  (n Schrauben auf Abscheren, "
                     "F╬\\b,Rd╬r der schwächsten Schraube)\n",
               OLI_Line_Prefix, OLI_Times_Sign);
    for (int i = first; i < rows; ++i) {
        const int n_r = r->row_shear_bolts[i], n_v = Get_Row_Shear_Bolts(joint, s, r, i);
        const double F = r->F_b_Rd_row[i];
        if (n_r <= 0 || n_v <= 0 || F <= 0.001) continue;
        const int plate = r->bearing_plate_row[i];
        Printf_OLI(list, "%s  Reihe %d:  ▓F╬\\b,Rd,%d╬r = ", OLI_Line_Prefix, i + 1, i + 1);
        if (plate & BEARING_BLOCK_TEARING) Printf_OLI(list, "V╬\\eff,Rd╬r = %.1lf kN  (", F * 0.001);
        else {
            Print_Row_Multiple(list, n_v, F / n_v, 1);
            Printf_OLI(list, "  (");
        }
        if (n_v != n_r) Printf_OLI(list, "%d von %d Schrauben, ", n_v, n_r);
        Printf_OLI(list, "%s maßgebend)\n", Get_Bearing_Plate_Name(plate));
    }
}

}  // namespace

int Calc_Joint_GK10(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    GK10_Bolts_Tension_Record rec;
    Init_GK10_Bolts_Tension(&rec);
    rec.Genormt = 0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    rec.Gamma_M7 = joint->gamma_m.Gamma_M7;
    Copy_Bolt(&s->bolt, &rec.Bolt);
    rec.N = s->bolts_per_row;
    Punching_Plate plates[3];
    const int n_plates = Get_Punching_Plates(joint, s, r, plates);
    if (s->joint_type != JOINT_FLANGE_CLEATS) Copy_Plate(&s->end_plate, &rec.Plate);
    const int punching = Get_Punching_Plate(plates, n_plates, &rec.Plate);
    rec.Plate_Index = plates[punching].index;
    if (Check_GK10_Bolts_Tension(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    if (Open_Component_Sketch(sketch, list)) Show_GK10_Sketch(&rec, list);
    if (list && level >= 1) Print_Punching_Plate(plates, n_plates, punching, list);
    const int failed = Calc_GK10_Bolts_Tension(&rec, level >= 1 ? list : nullptr, level);
    r->F_t_Rd_row_bolts = rec.F_tp_Rd;
    r->component_flags |= GK_Bit(10);
    if (list && level == 0) {
        static const Bolt_Summary_Texts shear = {
            "%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
            "%sZugtragfähigkeiten je Reihe (Schub):", "  ▓F╬\\tp,Rd,%d╬r = %.1lf kN"};
        static const Bolt_Summary_Texts bending = {
            "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
            "%sZugtragfähigkeiten je Reihe (Biegung):", "  ▓F╬\\tp,Rd,%d╬r = %.1lf kN"};
        int shear_bolts[SIDE_RESULT_ROWS], first_shear = 0;
        const int rows = Get_Shear_Row_Bolt_Array(joint, s, r, shear_bolts, &first_shear);
        Print_Bolt_Summary(list, shear, shear_bolts, first_shear, rows, s->bolts_per_row, rec.F_tp_Rd);
        const int n = joint->geometry.opt_rows_individually ? r->tension_rows : r->tension_group_rows;
        Print_Bolt_Summary(list, bending, r->row_bolts, 0, n, s->bolts_per_row, rec.F_tp_Rd);
    }
    return failed;
}

int Calc_Joint_GK11(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    const Joint_Side_Record* s = &joint->geometry.side[side];
    GK11_Bolts_Shear_Record rec;
    Init_GK11_Bolts_Shear(&rec);
    rec.Genormt = 0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    rec.Gamma_M3 = joint->gamma_m.Gamma_M3;
    rec.Options = s->thread_in_shear_plane ? GK11_OPT_THREAD : 0;
    Copy_Bolt(&s->bolt, &rec.Bolt);
    rec.N = s->bolts_per_row;
    rec.Slip_Class = s->slip_class;
    if (Check_GK11_Bolts_Shear(&rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 1;
    }
    if (Open_Component_Sketch(sketch, list)) Show_GK11_Sketch(&rec, list);
    const int failed = Calc_GK11_Bolts_Shear(&rec, level >= 1 ? list : nullptr, level);
    r->F_v_Rd_row_bolts = rec.F_v_Rd;
    r->component_flags |= GK_Bit(11);
    if (list && level == 0) {
        // A shear row of fewer bolts than bolts_per_row carries its share of the row's value.
        static const Bolt_Summary_Texts texts = {
            "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN  (%d Schrauben)\n", "%sje Reihe:",
            "  ▓F╬\\v,Rd,%d╬r = %.1lf kN"};
        int shear_bolts[SIDE_RESULT_ROWS], first_shear = 0;
        const int rows = Get_Shear_Row_Bolt_Array(joint, s, r, shear_bolts, &first_shear);
        Print_Bolt_Summary(list, texts, shear_bolts, first_shear, rows, s->bolts_per_row, rec.F_v_Rd);
    }
    return failed;
}

int Get_Row_Shear_Bolts(const Joint_Record* joint, const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int i)
{
    const int n_r = r->row_shear_bolts[i];
    if (s->joint_type != JOINT_END_PLATE) return s->shear_row_bolts;
    if (!joint->geometry.opt_simplified_shear) return n_r;
    // The simplified rule counts shear_row_bolts of each row, never more bolts than the row holds.
    return std::min(s->shear_row_bolts, std::max(n_r, 0));
}

const char* Get_Bearing_Plate_Name(int plate)
{
    static const char* const names[2][3] = {
        {"Stirnblech", "Stützenflansch", "Stirnblech des anderen Trägers"},
        {"Blockversagen Stirnblech", "Blockversagen Stützenflansch", "Blockversagen Stirnblech des anderen Trägers"}};
    const int kind = plate & ~BEARING_BLOCK_TEARING;
    return names[(plate & BEARING_BLOCK_TEARING) ? 1 : 0][kind >= 0 && kind <= 2 ? kind : 0];
}

namespace {

// Bearing of one leg of a flange cleat (angle leg 2 with t_fo at the column, leg 1 with t_w on the
// beam flange): its rows of bolts_per_row bolts across the cleat length b_a, the first at e_1 from
// the leg's end, the others p_1 apart. *F receives the resistance of all its bolts (0 when the
// check fails, what was computed when the computation fails); returns 0, 1 when the computation
// failed, 2 when the check failed.
int Calc_Cleat_Leg_Bearing(const Joint_Record* joint, const Joint_Side_Record* s, GK12_Plate_Bearing_Record* rec,
                           double t, int rows, double e_1, double p_1, FILE* list, int level, int* sketch, double* F)
{
    const double w2 = s->bolts_per_row == 4 ? s->w2 : 0.0;
    *F = 0.0;
    Copy_Material(&s->cleat_profile.Material, &rec->Plate.Material);
    rec->Plate.T = t;
    rec->Plate.B = s->cleat_length;
    rec->Rows = rows;
    rec->Bolts_Per_Row = s->bolts_per_row;
    rec->E_1 = e_1;
    rec->P_1 = rows > 1 ? p_1 : 0.0;
    rec->E_2 = s->e2;
    rec->P_2 = w2 > 0.1 ? std::min(w2, s->cleat_length - 2.0 * (s->e2 + w2)) : s->cleat_length - 2.0 * s->e2;
    if (Check_GK12_Plate_Bearing(rec, list, joint->print_control.extra_information, 0)) {
        Print_OLI_Datacheck_Error(list, "");
        return 2;
    }
    if (Open_Component_Sketch(*sketch, list)) Show_GK12_Sketch(rec, list);
    *sketch = 0;
    const int failed = Calc_GK12_Plate_Bearing(rec, list && level >= 1 ? list : nullptr, level);
    *F = rec->F_b_Rd;
    return failed ? 1 : 0;
}

// Component 12 of a flange-cleat side: the row in the leg at the column flange (e_1 = e_o) and the
// rows in the leg on the beam flange (e_t, p_t), the latter stored as the value of one row.
int Calc_Cleat_Bearing(const Joint_Record* joint, const Joint_Side_Record* s, Joint_Side_Result_Record* r, FILE* list,
                       int level, int sketch)
{
    const bool P = list && level >= 1;
    GK12_Plate_Bearing_Record rec;
    Init_GK12_Plate_Bearing(&rec);
    rec.Genormt = 0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    Copy_Bolt(&s->bolt, &rec.Bolt);
    r->F_b_Rd_cleat_column = r->F_b_Rd_cleat_beam = 0.0;
    if (P) Printf_OLI(list, "%sSchenkel am Stützenflansch\n", OLI_Line_Prefix);
    const int column = Calc_Cleat_Leg_Bearing(joint, s, &rec, s->cleat_profile.T_FO, 1, r->e_o, 0.0, list, level,
                                              &sketch, &r->F_b_Rd_cleat_column);
    if (column != 2) r->component_flags |= GK_Bit(12);
    const int rows = std::min(s->cleat_rows, SIDE_RESULT_ROWS - 1);
    if (rows < 1) return column ? 1 : 0;
    if (P) Printf_OLI(list, "%s╬HSchenkel am Trägerflansch\n", OLI_Line_Prefix);
    double F = 0.0;
    const int beam = Calc_Cleat_Leg_Bearing(joint, s, &rec, s->cleat_profile.T_W, rows, s->cleat_e, s->cleat_p, list,
                                            level, &sketch, &F);
    if (beam != 2) r->component_flags |= GK_Bit(12);
    r->F_b_Rd_cleat_beam = F / rows;
    if (P)
        Printf_OLI(list, "%sLochleibungstragfähigkeit einer Schraubenreihe am Trägerflansch:  F╬\\b,Rd╬r = %.1lf kN\n",
                   OLI_Line_Prefix, r->F_b_Rd_cleat_beam * 0.001);
    return column || beam ? 1 : 0;
}

}  // namespace

int Calc_Joint_GK12(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch)
{
    if (joint->geometry.side[side].joint_type == JOINT_FLANGE_CLEATS)
        return Calc_Cleat_Bearing(joint, &joint->geometry.side[side], r, list, level, sketch);
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    const bool P = list && level >= 1;
    GK12_Plate_Bearing_Record rec;
    Init_GK12_Plate_Bearing(&rec);
    rec.Genormt = 0;
    rec.Gamma_M2 = joint->gamma_m.Gamma_M2;
    Copy_Bolt(&s->bolt, &rec.Bolt);
    // The weakest bolt of a row on one plate: one bolt with the row's edge distance and its smallest
    // spacing (k_1 of an edge bolt, EN 1993-1-8 Table 3.4, is never above an inner bolt's).
    rec.Rows = 1;
    rec.Bolts_Per_Row = 1;
    rec.T_P = 0.0;
    rec.Shear_Planes = 1;
    // Each shear row is computed on its own, but the rows of an end plate are no single-lap joint of
    // one bolt row: the plate welded to the beam cannot rotate in the lap, so the limit
    // k_1 alpha_b <= 1.5 of EN 1993-1-8 3.6.1(10) does not apply.
    rec.Single_Lap = 0;
    const int rows = std::min(s->rows, SIDE_RESULT_ROWS);
    const int first = rows - std::clamp(r->shear_rows, 0, rows);
    const Bearing_Plates plates = Get_Bearing_Plates(joint, s, r, rows);
    const double V = r->V_d;
    // The bolts bear on the end plate towards the edge the shear force points to (upwards for
    // V > 0), on the column flange and on the other end plate of a splice the other way.
    const int upward = V > 0.001 ? 1 : V < -0.001 ? -1 : 0;
    if (P) {
        Printf_OLI(list, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n", OLI_Line_Prefix);
        Add_OLI_Para_Indent(0.3);
    }
    int result = 0;
    for (int i = first; i < rows; ++i) {
        const int n_r = r->row_shear_bolts[i], n_v = Get_Row_Shear_Bolts(joint, s, r, i);
        if (P) {
            Keep_OLI_Caption_With_Next(list, 2);
            Printf_OLI(list, "%sReihe %d", OLI_Line_Prefix, i + 1);
            if (n_v != n_r) Printf_OLI(list, "  (%d von %d Schrauben angesetzt)", n_v, n_r);
            Printf_OLI(list, "\n");
        }
        double F = 1e10;
        int governs = BEARING_END_PLATE;
        for (const Bearing_Plate_View& v : plates.view) {
            if (n_r <= 0) break;
            const Row_Gauge gauge = Get_Row_Gauge(s, r, i, v.widening);
            double e1 = 0.0, p1 = 0.0;
            Get_Row_Load_Distances(r, v, i, rows, v.direction * upward, &e1, &p1);
            Copy_Plate(&v.plate, &rec.Plate);
            rec.E_1 = e1;
            rec.P_1 = p1;
            rec.E_2 = gauge.e2;
            rec.P_2 = gauge.p2;
            if (P) Print_Row_Plate(list, v, V, e1, p1, gauge);
            if (Check_GK12_Plate_Bearing(&rec, list, joint->print_control.extra_information, 0)) {
                Print_OLI_Datacheck_Error(list, "");
                result = 1;
                F = 0.0;
                continue;
            }
            // One sketch for the component: with the first row whose data pass the check.
            if (Open_Component_Sketch(sketch, list)) Show_GK12_Sketch(&rec, list);
            sketch = 0;
            if (Calc_GK12_Plate_Bearing(&rec, P ? list : nullptr, level)) result = 1;
            r->component_flags |= GK_Bit(12);
            // EN 1993-1-8 3.7(1): the bolts of the row that take shear, each with the smallest
            // bearing resistance of any of them.
            double F_k = n_v * rec.F_b_Rd;
            int code = v.kind;
            if (P) {
                Printf_OLI(list, "%s%d%sF╬\\b,Rd╬r = ", OLI_Line_Prefix, n_v, OLI_Times_Sign);
                Print_Row_Multiple(list, n_v, rec.F_b_Rd, 2);
                Printf_OLI(list, "\n");
            }
            if (g->block_tearing == 0 && e1 > 0.001) {
                const double d_0 = rec.Bolt.D + rec.Bolt.Delta_D;
                const double V_eff = Calc_Row_Block_Tearing(joint, &v.plate, v.kind == BEARING_COLUMN_FLANGE, n_r, e1,
                                                            gauge.e2, v.plate.B - 2.0 * gauge.e2, d_0, list, level);
                if (V_eff < F_k) {
                    F_k = V_eff;
                    code |= BEARING_BLOCK_TEARING;
                }
                if (P)
                    Printf_OLI(list, "%sLochleibungstragfähigkeit einschl. Blockversagen:  min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = %.1lf kN\n",
                               OLI_Line_Prefix, F_k * 0.001);
            }
            if (F_k < F) {
                F = F_k;
                governs = code;
            }
        }
        if (n_r <= 0 || F > 1e9) F = 0.0;
        if (P && n_r > 0)
            Printf_OLI(list, "%sF╬\\b,Rd,%d╬r = %.2lf kN  (%s maßgebend)\n", OLI_Line_Prefix, i + 1, F * 0.001,
                       Get_Bearing_Plate_Name(governs));
        r->F_b_Rd_row[i] = F;
        r->bearing_plate_row[i] = governs;
    }
    if (P) {
        Add_OLI_Para_Indent(-0.3);
        Printf_OLI(list, "%sLochleibungstragfähigkeiten (%d Reihen)\n", OLI_Line_Prefix, rows - first);
        for (int i = first; i < rows; ++i)
            Printf_OLI(list, "%s▓F╬\\b,Rd,%d╬r = %.2lf kN\n", OLI_Line_Prefix, i + 1, r->F_b_Rd_row[i] * 0.001);
    }
    if (list && level == 0) Print_Bearing_Summary(list, joint, s, r, first, rows);
    return result;
}
