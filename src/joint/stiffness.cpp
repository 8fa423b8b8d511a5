// Stiffness coefficients of the basic components (EN 1993-1-8 Table 6.11), the effective
// stiffness of each tension row, z_eq and k_eq of an end plate (EN 1993-1-8 6.3.3.1).
#include "joint/stiffness.h"

#include <cmath>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "component/column_web_routines.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_tables.h"
#include "joint/joint_geometry.h"
#include "joint/kept_components.h"
#include "joint/lever_arm.h"

namespace {

// Marks a rigid component or row. Tests are written as k < INF, and a rigid part adds 0 to a sum
// of 1/k, so it drops out without a special case.
constexpr double INF = STIFFNESS_INFINITE;
constexpr int M16_SIZE_INDEX = 5;

// What a coefficient routine needs, passed as one value so that a changed copy can redirect or
// silence it. The pointers are borrowed from the caller. Calc_GK_Stiffness_Coefficient fills the
// fields by position, so their order matters. The row counts from 0, while the printed row number
// is one higher.
struct K_Context {
    const Joint_Geometry_Record* geometry;
    const Joint_Side_Record* s;
    const Joint_Side_Result_Record* r;
    int row;
    int i;
    FILE* list;   // errors go here at every level, the coefficient lines from level 1
    int level;
    bool print() const { return list != nullptr && level >= 1; }
};

// Component i has bit i - 1: component 10 is tested with 1 << 9 = 512. The shift holds for i from
// 1 to 31, which the caller checks first.
bool Component_Computed(const Joint_Side_Result_Record* r, int i)
{
    return (r->component_flags & (1 << (i - 1))) != 0;
}

// Tests the range before it reads row_type, so an index outside the result arrays counts as a row
// without tension.
bool Row_In_Tension(const K_Context& c)
{
    return c.row >= 0 && c.row < SIDE_RESULT_ROWS && c.r->row_type[c.row] != 0;
}

// Ends a coefficient line: at level 2 the row of a bolted side, then the line end.
void End_K_Line(const K_Context& c)
{
    if (c.level >= 2 && c.s->joint_type != JOINT_WELDED) Printf_OLI(c.list, "  (Schraubenreihe %d)", c.row + 1);
    Printf_OLI(c.list, "\n");
}

// Returns the rigid value whether or not the reason is printed, so the result does not depend on
// the print level.
double Infinite_Note(const K_Context& c, const char* why)
{
    if (c.print()) Printf_OLI(c.list, "%sk╬\\%d╬r = ý  %s\n", OLI_Line_Prefix, c.i, why);
    return INF;
}

// The message appears at any level as long as there is a list. The -1 lies below the 0.001 limit
// that Calc_Row_Sum applies to k_3, k_4, k_5 and k_10, so such a row becomes invalid and is not
// taken as very soft.
double K_Error(const K_Context& c, const char* detail)
{
    if (c.list)
        Printf_OLI(c.list, "%s%s:  Fehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n",
                   OLI_Line_Prefix, detail, c.i);
    return -1.0;
}

// Clear web depth d_c of the column: the profile's own, else between the roots.
double Column_Web_Depth(const Profile_Record* p)
{
    return p->D_W > 0.1 ? p->D_W : Calc_Free_Web_Height(p, 0.0, 0.0);
}

// Effective web thickness of components 2 and 3 with n supplementary web plates
// (EN 1993-1-8 6.2.6.2(6)): one plate adds half the web, two plates a whole web.
double Web_Thickness_With_Plates(double t_wc, int n)
{
    // More than two plates count as two. For a 10 mm web one plate gives 10 * (1 + 0.5) = 15 mm,
    // two or more give 20 mm; the division by 2.0 keeps the half that an integer division would
    // lose.
    if (n > 2) n = 2;
    return t_wc * (1.0 + n / 2.0);
}

// Compares just the first four characters, so a name such as S355J2 matches S355. The first grade
// must be given; the second and third may be null.
bool Grade_Starts(const Material_Record* m, const char* a, const char* b, const char* c)
{
    const char* name = m->Name;
    return std::strncmp(name, a, 4) == 0 || (b && std::strncmp(name, b, 4) == 0) || (c && std::strncmp(name, c, 4) == 0);
}

// Component 3: the web plate counts by its weld (EN 1993-1-8 6.2.6.3(8)).
double Web_Thickness_Tension(const Joint_Column_Record* col)
{
    const double t_wc = col->profile.T_W, t_s = col->web_plate.T, a_s = col->web_plate_weld;
    const int n = col->web_plate_count;
    if (n < 1 || t_s <= 0.001) return t_wc;
    // The weld decides in three steps, shown for a 10 mm plate: a weld of 10 mm lets the plates
    // count in full, one of 8 mm exceeds 10 / sqrt(2) = 7.07 mm and gives 1.4 or 1.3 times the web
    // by grade, and one of 7 mm leaves the bare web. The 0.001 mm keeps a weld exactly at a limit
    // on its upper side.
    if (a_s > t_s - 0.001) return Web_Thickness_With_Plates(t_wc, n);
    if (a_s > t_s / std::sqrt(2.0) - 0.001) {
        if (Grade_Starts(&col->web_plate.Material, "S235", "S275", "S355")) return 1.4 * t_wc;
        if (Grade_Starts(&col->web_plate.Material, "S420", "S460", nullptr)) return 1.3 * t_wc;
    }
    return t_wc;
}

// Shear stiffness 0.38 A_vc / (beta z) of the column web panel. With A_vc = 2000 mm², beta = 1 and
// z = 300 mm it is 2.53 mm. The two early returns for a stiffened panel and for beta near zero
// come first because neither needs a lever arm.
double K1_Web_Panel(const K_Context& c)
{
    const Joint_Column_Record* col = &c.geometry->column;
    if (col->stiffeners && col->diagonal_stiffeners) return Infinite_Note(c, "(ausgesteift)");
    // A beta near zero means that the panel gets no shear from the moments; the return also keeps
    // the division below from a zero denominator.
    const double beta = c.r->beta_j;
    if (beta < 0.001) return Infinite_Note(c, "(irrelevant, da M╬\\1╬r = M╬\\2╬r)");
    // The side index is recovered by pointer difference, so c.s must point into the side array of
    // this same geometry. The call gets no list, which keeps the steps of the lever arm out of the
    // coefficient line.
    const double z = Calc_Inner_Lever_Arm(c.geometry, static_cast<int>(c.s - c.geometry->side), c.r, nullptr, nullptr,
                                          nullptr, 0);
    if (z < 0.001) {
        char detail[40];
        snprintf(detail, sizeof detail, "z = %.1lf mm", z);
        return K_Error(c, detail);
    }
    double b_s = col->web_plate.B;
    // Without a given plate width the free web height, reduced by the plate's weld and thickness,
    // stands in for it.
    if (b_s < 0.1) b_s = Calc_Free_Web_Height(&col->profile, col->web_plate_weld, col->web_plate.T);
    const double A_vc = Calc_Shear_Area_Web_Plates(col->profile.A_Vz, col->web_plate_count, b_s, col->web_plate.T,
                                                   col->profile.T_W, nullptr, 0);
    const double k = 0.38 * A_vc / (beta * z);
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm", OLI_Line_Prefix, c.i, OLI_Times_Sign,
                   OLI_Times_Sign, k);
        // Areas are held in mm² and printed in cm², hence the factor 0.01.
        Printf_OLI(c.list, ",  A╬\\vc╬r = %.2lf cm²,  ╗ = %.1lf,  z = %.1lf mm", A_vc * 0.01, beta, z);
        End_K_Line(c);
    }
    return k;
}

double K_Web_Error_Depth(const K_Context& c, double d_c)
{
    char detail[40];
    snprintf(detail, sizeof detail, "d╬\\c╬r = %.1lf mm", d_c);
    return K_Error(c, detail);
}

// For b_eff = 200 mm, t = 8 mm and d_c = 160 mm the result is 0.7 * 200 * 8 / 160 = 7.0 mm. The
// web plates count here by their number alone; their weld matters in component 3. Stiffeners make
// the web rigid if they run over the full height.
double K2_Web_Compression(const K_Context& c)
{
    const Joint_Column_Record* col = &c.geometry->column;
    if (col->stiffeners && col->stiffener_full_height) return Infinite_Note(c, "(ausgesteift)");
    const double d_c = Column_Web_Depth(&col->profile);
    if (d_c < 0.001) return K_Web_Error_Depth(c, d_c);
    const double t = Web_Thickness_With_Plates(col->profile.T_W, col->web_plate_count);
    const double k = 0.7 * c.r->b_eff_c_wc * t / d_c;
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,c,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm", OLI_Line_Prefix, c.i,
                   OLI_Times_Sign, OLI_Times_Sign, k);
        Printf_OLI(c.list, ",  b╬\\eff,c,wc╬r = %.1lf mm,  t╬\\wc╬r = %.1lf mm,  d╬\\c╬r = %.1lf mm", c.r->b_eff_c_wc, t, d_c);
        End_K_Line(c);
    }
    return k;
}

double K3_Web_Tension(const K_Context& c)
{
    const Joint_Column_Record* col = &c.geometry->column;
    double b;
    if (c.s->joint_type == JOINT_WELDED) {
        // Full-height stiffeners make the tension web rigid in the welded case; a bolted side
        // takes the width of its row and does not ask for stiffeners.
        if (col->stiffeners && col->stiffener_full_height) return Infinite_Note(c, "(ausgesteift)");
        b = c.r->b_eff_t_wc;
    } else {
        // EN 1993-1-8 Table 6.11: b_eff,t,wc of a bolt row is the smallest effective length of the
        // column flange for this row, taken alone or as part of a group (Tables 6.4, 6.5).
        if (!Row_In_Tension(c)) return 0.0;
        b = c.r->l_eff_fc_stiff_row[c.row];
    }
    const double d_c = Column_Web_Depth(&col->profile);
    if (d_c < 0.001) return K_Web_Error_Depth(c, d_c);
    const double k = 0.7 * b * Web_Thickness_Tension(col) / d_c;
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm", OLI_Line_Prefix, c.i,
                   OLI_Times_Sign, OLI_Times_Sign, k);
        Printf_OLI(c.list, ",  b╬\\eff,t,wc╬r = %.1lf mm", b);
        End_K_Line(c);
    }
    return k;
}

// Index of the plate thickness in the printed formulas: the column flange t_fc (component 4 and its
// outer part 41), else the end plate t_p.
const char* Plate_Index(int i)
{
    return i == 4 || i == STIFFNESS_GK_4F ? "fc" : "p";
}

// Components 4 and 5: T-stub in bending, 0.9 l_eff t^3 (1 - psi) / m^3.
double K_Flange_Bending(const K_Context& c, double t, double l_eff, double m, double psi)
{
    // An inactive row or a missing m gives 0 without a message. Calc_Row_Sum treats that 0 as
    // invalid, so its callers skip inactive rows before they ask for a sum.
    if (!Row_In_Tension(c) || m <= 0.001) return 0.0;
    // With l_eff = 100 mm, t = 20 mm, m = 40 mm and psi = 0 this is 0.9 * 100 * 8000 / 64000 =
    // 11.25 mm. A psi of 0.4 leaves the share 0.6 to this part of the row, that is 6.75 mm. Both t
    // and m enter with the third power, so small changes in them weigh heavily.
    const double k = 0.9 * l_eff * t * t * t * (1.0 - psi) / (m * m * m);
    if (c.print()) {
        if (psi <= 0.001)
            Printf_OLI(c.list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm", OLI_Line_Prefix, c.i,
                       OLI_Times_Sign, OLI_Times_Sign, Plate_Index(c.i), k);
        else
            Printf_OLI(c.list, "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm", OLI_Line_Prefix,
                       c.i, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, Plate_Index(c.i), k);
        Printf_OLI(c.list, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm", l_eff, m);
        End_K_Line(c);
    }
    return k;
}

double K4_Column_Flange(const K_Context& c)
{
    const int r = c.row;
    // The range test has to stand here, since the row arrays are read while the arguments of
    // K_Flange_Bending are formed, before its own row test runs.
    if (r < 0 || r >= SIDE_RESULT_ROWS) return 0.0;
    return K_Flange_Bending(c, c.geometry->column.profile.T_FU, c.r->l_eff_fc_stiff_row[r], c.r->m_fc_row[r],
                            c.r->psi_fc_row[r]);
}

double K5_End_Plate(const K_Context& c)
{
    const int r = c.row;
    // Guards the reads of the end plate arrays in the next statement, as in K4_Column_Flange.
    if (r < 0 || r >= SIDE_RESULT_ROWS) return 0.0;
    return K_Flange_Bending(c, c.s->end_plate.T, c.r->l_eff_ep_stiff_row[r], c.r->m_ep_row[r], c.r->psi_ep_row[r]);
}

// Outer part F of a four-bolt row (method 1): the first row in the overhang keeps the plain
// value; below the overhang the factor is 1/9, else 0.9.
double K_Four_Bolt_Outer(const K_Context& c, int plain, double t, double l_eff, double m_2, double psi,
                         double overhang, double first_row_edge, const char* name)
{
    // A copy of the context carries the number of the plain component, so that a fallback to the
    // plain routine prints under 4 or 5 and not under the code of the outer part.
    K_Context silent = c;
    silent.i = plain;
    const bool four_bolt_row = c.geometry->four_bolt_method == 1 && c.s->bolts_per_row == 4 && c.row >= 0 &&
                               c.row < SIDE_RESULT_ROWS && c.r->row_type[c.row] == 4;
    if (!four_bolt_row) {
        // A row that is not split has no outer part of its own: the plain coefficient is returned,
        // and without a list neither its line nor an error message appears.
        silent.list = nullptr;
        return plain == 5 ? K5_End_Plate(silent) : K4_Column_Flange(silent);
    }
    const bool first_in_overhang = first_row_edge < overhang;
    if (c.row == 0 && first_in_overhang) return plain == 5 ? K5_End_Plate(silent) : K4_Column_Flange(silent);
    if (m_2 <= 0.001) {
        char detail[40];
        snprintf(detail, sizeof detail, "m = %.1lf", m_2);
        return K_Error(c, detail);
    }
    const double factor = first_in_overhang ? 0.9 : 1.0 / 9.0;
    const double k = factor * t * t * t * l_eff * psi / (m_2 * m_2 * m_2);
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%s,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\%s╬r· / m╬\\2╬r· = %.2lf mm", OLI_Line_Prefix,
                   name, factor, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, Plate_Index(c.i), k);
        Printf_OLI(c.list, ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm", l_eff, m_2);
        End_K_Line(c);
    }
    return k;
}

// The cleat angle's leg 2 (b_fo, t_fo) lies at the column, its leg 1 (h, t_w) on the beam flange:
// m runs in the leg at the column from its bolt row down to the inner face of the other leg.
double K6_Flange_Cleat(const K_Context& c)
{
    const Profile_Record* a = &c.s->cleat_profile;
    const double t_a = a->T_FO, t_1 = a->T_W, l_a = a->B_FO, r_a = a->R, e = c.s->e_top;
    // A gap of up to 0.4 t_a, 4 mm for a 10 mm leg, lets m end 0.8 r_a before the other leg; a
    // wider gap makes it longer. With l_a = 90, t_1 = 10, r_a = 12 and e = 40 mm the small gap
    // gives 90 - 10 - 9.6 - 40 = 30.4 mm, the wide one 5 - 10 + 90 - 40 = 45 mm.
    const double m = c.s->cleat_gap <= 0.4 * t_a ? l_a - t_1 - 0.8 * r_a - e : t_a / 2.0 - t_1 + l_a - e;
    if (m < 0.001) {
        char detail[40];
        snprintf(detail, sizeof detail, "m = %.1lf", m);
        return K_Error(c, detail);
    }
    // Half the cleat length serves as effective length: a cleat of 150 mm counts with 75 mm, which
    // for t_a = 10 mm and m = 30.4 mm gives k = 2.40 mm.
    const double l_eff = c.s->cleat_length / 2.0;
    const double k = 0.9 * l_eff * t_a * t_a * t_a / (m * m * m);
    if (c.print())
        Printf_OLI(c.list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm\n", OLI_Line_Prefix, c.i,
                   OLI_Times_Sign, OLI_Times_Sign, k);
    return k;
}

// The plies the bolts of a side clamp: the other end plate or the column flange, the side's end
// plate or cleat leg, a packing plate and a thermal layer.
double Bolt_Grip(const Joint_Geometry_Record* g, const Joint_Side_Record* s)
{
    // In a beam splice the side's own end plate thickness stands for the plate opposite as well,
    // so two 20 mm plates give 40 mm, and a 5 mm thermal layer between them raises the grip to 45
    // mm.
    double grip = g->config == JOINT_BEAM_SPLICE ? s->end_plate.T : g->column.profile.T_FU;
    grip += s->joint_type == JOINT_FLANGE_CLEATS ? s->cleat_profile.T_FO : s->end_plate.T;
    if (s->packing_plate) grip += s->packing_plate_rec.T;
    if (s->thermal_layer) grip += s->thermal_layer_plate.T;
    return grip;
}

// Bolts in tension. EN 1993-1-8 Table 6.11 gives k_10 = 1.6 A_s / L_b for preloaded and
// non-preloaded bolts alike, so no bolt gets a larger factor.
double K10_Bolts_Tension(const K_Context& c)
{
    const Joint_Side_Record* s = c.s;
    constexpr double factor = 1.6;
    // Nothing here depends on the row, so the rows of a side share one k_10. It covers a row of
    // two bolts; rows of four are handled where the coefficients are summed.
    const double grip = Bolt_Grip(c.geometry, s);
    const double L_b = Calc_Bolt_Elongation_Length(&s->bolt, grip, nullptr, 0);
    if (L_b < 0.001) {
        char detail[40];
        snprintf(detail, sizeof detail, "L╬\\b╬r = %.1lf", L_b);
        return K_Error(c, detail);
    }
    // For A_s = 245 mm² and L_b = 56 mm the result is 1.6 * 245 / 56 = 7.0 mm.
    const double k = factor * s->bolt.A_s / L_b;
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = %.2lf mm,  ", OLI_Line_Prefix, c.i, factor,
                   OLI_Times_Sign, k);
        // The second call repeats the length calculation with the list, so that its line follows
        // the coefficient. It must get the same grip as the silent call above, or the printed
        // length would not belong to the printed k_10.
        Calc_Bolt_Elongation_Length(&s->bolt, grip, c.list, 1);
        End_K_Line(c);
    }
    return k;
}

// Components 11 and 12 take their steel values from the part that is bolted on, which is the cleat
// on a cleated side and otherwise the end plate.
const Material_Record* Connected_Plate_Material(const Joint_Side_Record* s)
{
    return s->joint_type == JOINT_FLANGE_CLEATS ? &s->cleat_profile.Material : &s->end_plate.Material;
}

double K11_Bolts_Shear(const K_Context& c)
{
    const Bolt_Record* bolt = &c.s->bolt;
    const double d_M16 = Get_Bolt_Diameter(M16_SIZE_INDEX, 16.0, 0);
    const double E = Connected_Plate_Material(c.s)->E;
    const double d = bolt->D;
    const double n_b = c.r->shear_rows;
    if (E <= 0.001) return K_Error(c, "E = 0");
    // With n_b = 2, d = 20 mm, F_ub = 800 N/mm², E = 210000 N/mm² and d_M16 = 16 mm this gives
    // 10240000 / 3360000 = 3.05 mm.
    const double k = 16.0 * n_b * d * d * bolt->F_ub / (E * d_M16);
    if (c.print())
        Printf_OLI(c.list, "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n", OLI_Line_Prefix, c.i,
                   OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, k);
    return k;
}

// Edge distance e_b, pitch p_b and plate thickness t_j of the bearing row.
void Bearing_Geometry(const K_Context& c, double* e_b, double* p_b, double* t_j)
{
    const Joint_Side_Record* s = c.s;
    const int r = c.row;
    if (s->joint_type == JOINT_FLANGE_CLEATS) {
        // row 0 in the leg at the column (t_fo), the rows after it in the leg on the beam flange (t_w)
        if (r == 0) {
            *e_b = c.r->e_o;
            *p_b = 0.0;
            *t_j = s->cleat_profile.T_FO;
        } else {
            *e_b = s->cleat_e + (r - 1) * s->cleat_p;
            *p_b = s->cleat_p;
            *t_j = s->cleat_profile.T_W;
        }
        return;
    }
    const int rows = s->rows < SIDE_RESULT_ROWS ? s->rows : SIDE_RESULT_ROWS;
    *e_b = c.r->e_o;
    // Adds up the pitches above the row: with e_o = 40 mm and pitches of 80 and 120 mm the rows
    // lie 40, 120 and 240 mm from the edge.
    for (int k = 0; k < r && k < SIDE_RESULT_ROWS; k++) *e_b += c.r->row_pitch[k];
    // An outer row has one neighbour and takes the pitch to it, an inner row takes the mean of the
    // two next to it. Pitches of 80 and 120 mm give 80, 100 and 120 mm for three rows. Row 0 must
    // be handled first, because the other branches read row_pitch[r - 1].
    if (r == 0)
        *p_b = rows > 1 ? c.r->row_pitch[0] : 0.0;
    else if (r >= rows - 1)
        *p_b = c.r->row_pitch[r - 1];
    else
        *p_b = (c.r->row_pitch[r - 1] + c.r->row_pitch[r]) / 2.0;
    *t_j = s->end_plate.T;
}

double K12_Plate_Bearing(const K_Context& c)
{
    const Joint_Side_Record* s = c.s;
    double k = 0.0, k_b = 0.0, k_t = 0.0;
    if (s->joint_type == JOINT_END_PLATE || s->joint_type == JOINT_FLANGE_CLEATS) {
        double e_b, p_b, t_j;
        Bearing_Geometry(c, &e_b, &p_b, &t_j);
        const double d = s->bolt.D;
        const double d_M16 = Get_Bolt_Diameter(M16_SIZE_INDEX, 16.0, 0);
        const Material_Record* m = Connected_Plate_Material(s);
        if (d <= 0.001 || m->E <= 0.001) return K_Error(c, "d = 0");
        double k_b1 = 0.25 * e_b / d + 0.5;
        // Both factors are capped at 1.25, reached at e_b = 3 d and p_b = 3.5 d. With d = 20 mm,
        // e_b = 40 mm gives 0.5 + 0.5 = 1.0 and p_b = 60 mm gives 0.75 + 0.375 = 1.125; the
        // smaller one, 1.0, is used.
        if (0.25 * e_b / d > 0.75) k_b1 = 1.25;
        double k_b2 = 0.25 * p_b / d + 0.375;
        if (0.25 * p_b / d > 0.875) k_b2 = 1.25;
        k_b = std::fmin(k_b1, k_b2);
        // A 20 mm plate gives 1.5 * 20 / 16 = 1.875. The cap of 2.5 takes over from about 26.7 mm,
        // beyond which a thicker plate adds no stiffness.
        k_t = std::fmin(1.5 * t_j / d_M16, 2.5);
        k = 24.0 * c.r->shear_rows * k_b * k_t * d * m->Fu / m->E;
    }
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm", OLI_Line_Prefix,
                   c.i, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign, k);
        if (c.level >= 2) Printf_OLI(c.list, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf", k_b, k_t);
        End_K_Line(c);
    }
    return k;
}

double K15_Thermal_Layer(const K_Context& c)
{
    const Joint_Side_Record* s = c.s;
    // The effective area is taken from the result record, so the check that fills layer_results
    // has to run before this coefficient is asked for.
    const double A_eff = c.r->layer_results[1];
    const double E_e = s->thermal_layer_plate.Material.E, t_e = s->thermal_layer_plate.T;
    const double E_p = s->end_plate.Material.E;
    if (t_e * E_p <= 0.001) return K_Error(c, "t╬\\e╬r = 0");
    // The layer's stiffness A E_e / t_e is divided by the modulus of the end plate, which turns it
    // into a length like the other coefficients. For 10000 mm², 2000 N/mm², 10 mm and 210000 N/mm²
    // it is 9.52 mm.
    const double k = A_eff * E_e / (t_e * E_p);
    if (c.print()) {
        Printf_OLI(c.list, "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm", OLI_Line_Prefix, c.i,
                   OLI_Times_Sign, OLI_Times_Sign, k);
        Printf_OLI(c.list, ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf N/mm²", A_eff * 0.01,
                   E_e, E_p);
        End_K_Line(c);
    }
    return k;
}

}  // namespace

// Gives one coefficient in mm. Values down to 0 and below mean that it could not be formed, while
// INF means rigid. INF is also the answer for null input and for a component that was not computed
// or has no rule, so such a component adds nothing to a sum of 1/k. The side index is not checked.
double Calc_GK_Stiffness_Coefficient(const Joint_Geometry_Record* geometry, int side, int r, int i,
                                     const Joint_Side_Result_Record* result, FILE* list, int level)
{
    // The outer parts of a four-bolt row have codes of their own but belong to components 4 and 5,
    // so they are mapped before the flag test, whose bit mask covers 1 to 31 and nothing above.
    const int base = i == STIFFNESS_GK_5F ? 5 : i == STIFFNESS_GK_4F ? 4 : i;
    if (!geometry || !result || base < 1 || base > 31 || !Component_Computed(result, base)) return INF;
    // Numbers listed here without a case below, such as 7 or 19, still get their heading at level
    // 2 and then count as rigid; numbers not listed return before anything is printed.
    static const int known[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20, STIFFNESS_GK_5F, STIFFNESS_GK_4F};
    bool has_rule = false;
    for (int k : known) has_rule = has_rule || k == i;
    if (!has_rule) return INF;
    const K_Context c{geometry, &geometry->side[side], result, r, i, list, level};
    if (c.list && level >= 2) Printf_OLI(list, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", OLI_Line_Prefix, base);
    const Joint_Side_Record* s = c.s;
    // This bounded index serves the array reads in the arguments below. The context keeps the
    // index as it was passed, so the routines can still detect a row that is out of range.
    const int row = r >= 0 && r < SIDE_RESULT_ROWS ? r : 0;
    switch (i) {
    case 1: return K1_Web_Panel(c);
    case 2: return K2_Web_Compression(c);
    case 3: return K3_Web_Tension(c);
    case 4: return K4_Column_Flange(c);
    case 5: return K5_End_Plate(c);
    case STIFFNESS_GK_5F:
        return K_Four_Bolt_Outer(c, 5, s->end_plate.T, result->l_eff_ep_stiff_row[row], result->m2_ep_row[row],
                                 result->psi_ep_row[row], result->hp_o, result->e_o, "5");
    case STIFFNESS_GK_4F:
        return K_Four_Bolt_Outer(c, 4, geometry->column.profile.T_FU, result->l_eff_fc_stiff_row[row],
                                 result->m2_fc_row[row], result->psi_fc_row[row], geometry->column.top_stiffener_position,
                                 result->e1_column, "4");
    case 6: return K6_Flange_Cleat(c);
    case 10: return K10_Bolts_Tension(c);
    case 11: return K11_Bolts_Shear(c);
    case 12: return K12_Plate_Bearing(c);
    case 15: return K15_Thermal_Layer(c);
    default: return INF;
    }
}

namespace {

// Sum of 1/k of one tension row; 0 when every component is rigid, -1 when the row is invalid.
// The coefficients are printed through `list` at `level`.
// How the row's coefficients combine: a row of a column joint adds 1/k_i of its components; a
// splice row has an end plate on either side (2/k_5), a row of four bolts two bolts in each half
// (1/(2 k_10)), or, split into the outer and inner T-stubs, the two halves in parallel.
enum class Row_Formula { Each_Once, Both_Plates, Both_Plates_Four_Bolts, Four_Bolt_Halves };

// Result of Calc_Row_Sum with all that is needed to print it. An invalid row is marked by the flag
// and its sum stays 0, so the flag must be read before the sum; otherwise the row would look
// rigid.
struct Row_Sum {
    double k[5];          // k_3, k_4, k_5, k_10, k_15
    double sum;
    bool valid;
    Row_Formula formula = Row_Formula::Each_Once;
    double k5_F = 0.0;    // k_5 of the outer half of a four-bolt row split into halves
};

// Turns a rigid part into a contribution of exactly 0. The callers sort out values near zero
// beforehand, as there is no test for them here.
double Inverse(double k)
{
    return k < INF ? 1.0 / k : 0.0;
}

bool Four_Bolt_Row(const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int row)
{
    return s->bolts_per_row == 4 && r->row_type[row] == 4;
}

// Collects the coefficients of one row and adds up their flexibilities, with the formula chosen by
// joint type and bolt pattern. The chosen formula is recorded so that the print routines show the
// same one. The row must lie within the result arrays, which Row_Limit ensures for the loops that
// call this.
Row_Sum Calc_Row_Sum(const Joint_Geometry_Record* g, int side, const Joint_Side_Result_Record* r, int row, FILE* list,
                     int level)
{
    const Joint_Side_Record* s = &g->side[side];
    Row_Sum out{{INF, INF, INF, INF, INF}, 0.0, true};
    if (g->config != JOINT_BEAM_SPLICE) {
        const int comps[4] = {3, 4, 5, 10};
        for (int j = 0; j < 4; j++) {
            // The loop goes on after an invalid coefficient, so the remaining ones are still
            // formed and printed. k_15 is not asked for in a column joint and stays rigid.
            out.k[j < 3 ? j : 3] = Calc_GK_Stiffness_Coefficient(g, side, row, comps[j], r, list, level);
            if (out.k[j < 3 ? j : 3] <= 0.001) out.valid = false;
        }
        if (out.valid)
            for (int j = 0; j < 4; j++) out.sum += Inverse(out.k[j]);
        return out;
    }
    const double k5 = out.k[2] = Calc_GK_Stiffness_Coefficient(g, side, row, 5, r, list, level);
    const double k10 = out.k[3] = Calc_GK_Stiffness_Coefficient(g, side, row, 10, r, list, level);
    const double k15 = out.k[4] = s->thermal_layer ? Calc_GK_Stiffness_Coefficient(g, side, row, 15, r, list, level) : INF;
    // A valid k_15 does not rescue a row whose k_5 or k_10 cannot be formed: 2/k_5 and 1/k_10
    // stay in its sum.
    if (k5 <= 0.001 || k10 <= 0.001) {
        out.valid = false;
        return out;
    }
    // A four-bolt row is summed as a whole unless method 1 splits it; even then a first row above
    // the beam, with e_o smaller than hp_o, stays whole. For k_5 = 10 and k_10 = 8 mm the sum is
    // 0.2 + 1/16 = 0.2625, so k_eff = 3.81 mm.
    if (Four_Bolt_Row(s, r, row) && (g->four_bolt_method != 1 || (row == 0 && r->e_o < r->hp_o))) {
        out.sum = 2.0 * Inverse(k5) + (k10 < INF ? 1.0 / (2.0 * k10) : 0.0);
        out.formula = Row_Formula::Both_Plates_Four_Bolts;
    } else if (Four_Bolt_Row(s, r, row)) {
        // Asked for after the plain k_5, so the two lines follow each other in the list. An outer
        // half that cannot be formed makes the whole row invalid.
        const double k5F = Calc_GK_Stiffness_Coefficient(g, side, row, STIFFNESS_GK_5F, r, list, level);
        if (k5F <= 0.001) {
            out.valid = false;
            return out;
        }
        // Within a half the parts act in series, and the two halves act side by side, so their
        // stiffnesses add. For k_5 = 10, k_5F = 5 and k_10 = 8 mm, k_S = 1 / 0.325 = 3.08 and k_F
        // = 1 / 0.525 = 1.90, together 4.98 mm.
        const double k_S = 1.0 / (2.0 * Inverse(k5) + Inverse(k10));
        const double k_F = 1.0 / (2.0 * Inverse(k5F) + Inverse(k10));
        out.sum = 1.0 / (k_S + k_F);
        out.formula = Row_Formula::Four_Bolt_Halves;
        out.k5_F = k5F;
    } else {
        // Two bolts between two end plates: k_5 = 10 and k_10 = 8 mm give 0.2 + 0.125 = 0.325,
        // hence k_eff = 3.08 mm.
        out.sum = 2.0 * Inverse(k5) + Inverse(k10);
        out.formula = Row_Formula::Both_Plates;
    }
    // The thermal layer lies in series with the whole row, also with one split into halves, so it
    // is added after the formula has been chosen. A k_15 that is rigid or not positive leaves the
    // sum as it is.
    if (k15 > 0.001 && k15 < INF) out.sum += 1.0 / k15;
    return out;
}

// Effective stiffness of a row: 1/sum; `INF` when the row is rigid; -1 when invalid.
double Effective_Row_Stiffness(const Joint_Geometry_Record* g, const Row_Sum& rs)
{
    if (!rs.valid) return -1.0;
    // The limit decides when a row counts as rigid. In a column joint a sum of 0.0005 is rigid; in
    // a splice the same sum still gives 2000 mm.
    const double limit = g->config == JOINT_BEAM_SPLICE ? 1e-8 : 0.001;
    return rs.sum > limit ? 1.0 / rs.sum : INF;
}

void Print_Row_Coefficients(FILE* list, const Row_Sum& rs)
{
    static const char* const names[5] = {"k╬\\3╬r = %.2lf mm", "k╬\\4╬r = %.2lf mm", "k╬\\5╬r = %.2lf mm",
                                         "k╬\\10╬r = %.2lf mm", "k╬\\15╬r = %.2lf mm"};
    bool first = true;
    for (int j = 0; j < 5; j++) {
        // Written as a negated comparison, so that a value that is not a number is skipped along
        // with the rigid ones. The coefficients of an invalid row, such as -1, are printed.
        if (!(rs.k[j] < INF)) continue;
        if (!first) Printf_OLI(list, ",  ");
        Printf_OLI(list, names[j], rs.k[j]);
        first = false;
        // The outer k_5 belongs directly after the plain one, and is shown for split rows alone
        // because the field is 0 otherwise.
        if (j == 2 && rs.formula == Row_Formula::Four_Bolt_Halves)
            Printf_OLI(list, ",  k╬\\5,F╬r = %.2lf mm", rs.k5_F);
    }
}

// The sum of the row as it is formed, so that the printed coefficients give the printed k_eff.
void Print_Row_Formula(FILE* list, int row, const Row_Sum& rs)
{
    // Uses the same limits as the sum, so the term shows up exactly when k_15 was added.
    const char* k15 = rs.k[4] > 0.001 && rs.k[4] < INF ? " + 1/k╬\\15╬r" : "";
    switch (rs.formula) {
    case Row_Formula::Each_Once: Printf_OLI(list, "1 / ▓(1/k╬\\i,%d╬r)", row + 1); break;
    case Row_Formula::Both_Plates: Printf_OLI(list, "1 / (2/k╬\\5╬r + 1/k╬\\10╬r%s)", k15); break;
    case Row_Formula::Both_Plates_Four_Bolts:
        Printf_OLI(list, "1 / (2/k╬\\5╬r + 1/(2%sk╬\\10╬r)%s)", OLI_Times_Sign, k15);
        break;
    case Row_Formula::Four_Bolt_Halves:
        // With a thermal layer the two halves have to be written as one flexibility before 1/k_15
        // can be added; without it k_eff is simply the sum of their stiffnesses.
        if (*k15)
            Printf_OLI(list, "1 / (1/(1/(2/k╬\\5╬r + 1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r + 1/k╬\\10╬r))%s)", k15);
        else
            Printf_OLI(list, "1/(2/k╬\\5╬r + 1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r + 1/k╬\\10╬r)");
        break;
    }
}

void Print_K_Eff(FILE* list, int row, const Row_Sum& rs, double k_eff)
{
    // A negative value stands for an invalid row, whose formula would mean nothing; question marks
    // take its place.
    if (k_eff < 0.0) {
        Printf_OLI(list, "  ê  k╬\\eff,%d╬r = ???\n", row + 1);
        return;
    }
    Printf_OLI(list, "  ê  k╬\\eff,%d╬r = ", row + 1);
    Print_Row_Formula(list, row, rs);
    if (k_eff >= INF)
        Printf_OLI(list, " = ý\n");
    else
        Printf_OLI(list, " = %.3lf mm\n", k_eff);
}

bool Has_End_Plate(const Joint_Geometry_Record* g, int side)
{
    return g->side[side].joint_type == JOINT_END_PLATE;
}

// Limits the count to the length of the result arrays, so the loops over tension rows can index
// them without a further test.
int Row_Limit(const Joint_Geometry_Record* g, const Joint_Side_Result_Record* r)
{
    const int n = Get_Side_Tension_Row_Count(g, r);
    return n < SIDE_RESULT_ROWS ? n : SIDE_RESULT_ROWS;
}

}  // namespace

// Lever arm z_eq as the mean of the row heights weighted with k_eff h. Rows with k_eff = 3 and 2
// mm at 400 and 300 mm give 660000 / 1800 = 366.7 mm. Returns 0 for null input or a side without
// an end plate and -1 when a row is invalid or no finite row contributes, so callers must test for
// a positive value.
double Calc_Equivalent_Lever_Arm(const Joint_Geometry_Record* geometry, int side,
                                 const Joint_Side_Result_Record* result, FILE* list, int level)
{
    if (!geometry || !result || !Has_End_Plate(geometry, side)) return 0.0;
    if (level < 1) list = nullptr;
    double z_eq;
    // A kept value is used just for silent calls; a printing call has to go through the rows again
    // to show them. Since the list is dropped below level 1 first, such calls count as silent too.
    if (!list && Take_Kept_Lever_Arm(geometry, side, result, &z_eq)) return z_eq;
    const double indent = Get_OLI_Para_Indent();
    const bool rows_printed = list && level >= 2;
    if (list) {
        Printf_OLI(list, "%s╬Häquivalenter innerer Hebelarm╬r: ", OLI_Line_Prefix);
        if (rows_printed) {
            Printf_OLI(list, "\n");
            Set_OLI_Para_Indent(indent + 0.3);
        }
    }
    double sum_kh2 = 0.0, sum_kh = 0.0;
    bool valid = true;
    const int n = Row_Limit(geometry, result);
    for (int row = 0; row < n && valid; row++) {
        if (result->row_type[row] == 0) continue;
        // The coefficients are formed without a list; the rows are printed in short form from the
        // returned record.
        const Row_Sum rs = Calc_Row_Sum(geometry, side, result, row, nullptr, 0);
        const double k_eff = Effective_Row_Stiffness(geometry, rs);
        if (rows_printed) {
            Printf_OLI(list, "%s%2d: ", OLI_Line_Prefix, row + 1);
            Print_Row_Coefficients(list, rs);
            Print_K_Eff(list, row, rs, k_eff);
        }
        // One invalid row spoils the whole result, because leaving it out would shift the lever
        // arm without any sign of it.
        if (k_eff < 0.0) {
            valid = false;
            break;
        }
        // A rigid row has no finite weight and is left out of both sums, in the same way as in the
        // sum of Calc_Effective_Row_Stiffness.
        if (k_eff >= INF) continue;
        const double h = result->row_height[row];
        sum_kh2 += k_eff * h * h;
        sum_kh += k_eff * h;
    }
    z_eq = valid && sum_kh > 0.001 ? sum_kh2 / sum_kh : -1.0;
    // A failed result of -1 is kept as well, so the next silent call need not repeat the rows to
    // find the same failure.
    if (!list) Keep_Lever_Arm(geometry, side, result, z_eq);
    if (list) {
        Printf_OLI(list, "%sz╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)", rows_printed ? OLI_Line_Prefix : "",
                   OLI_Times_Sign, OLI_Times_Sign);
        if (rows_printed && sum_kh2 < 100000.0 && sum_kh < 100000.0)
            Printf_OLI(list, " = %.1lf / %.1lf", sum_kh2, sum_kh);
        if (z_eq > 0.0)
            Printf_OLI(list, " = %.1lf mm\n", z_eq);
        else
            Printf_OLI(list, " = ???\n");
        // Undoes the deeper indent of the row lines; the caller's indent was saved before the
        // first change.
        Set_OLI_Para_Indent(indent);
    }
    return z_eq;
}

namespace {

// The branches repeat the choice made in Calc_Row_Sum, including the test for a first row above
// the beam. A change to one of them needs the same change in the other, or the printed formula no
// longer matches the printed sum.
void Print_Row_Sum_Line(FILE* list, const Joint_Geometry_Record* g, int side, const Joint_Side_Result_Record* r,
                        int row, const Row_Sum& rs)
{
    const Joint_Side_Record* s = &g->side[side];
    if (g->config != JOINT_BEAM_SPLICE)
        Printf_OLI(list, "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r", OLI_Line_Prefix, row + 1);
    else if (!Four_Bolt_Row(s, r, row))
        Printf_OLI(list, "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r", OLI_Line_Prefix, row + 1);
    else if (g->four_bolt_method != 1 || (row == 0 && r->e_o < r->hp_o))
        Printf_OLI(list, "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r)", OLI_Line_Prefix, row + 1,
                   OLI_Times_Sign);
    else
        Printf_OLI(list,
                   "%s▓(1/k╬\\i,%d╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r))",
                   OLI_Line_Prefix, row + 1);
    if (g->config == JOINT_BEAM_SPLICE && rs.k[4] > 0.001 && rs.k[4] < INF) Printf_OLI(list, " + 1/k╬\\15╬r");
    Printf_OLI(list, " = %.3lf", rs.sum);
}

// The short form of the rows gives only the coefficients: the formulas they come from, with the
// values every row shares, stand above them (EN 1993-1-8 Table 6.11) ...
void Print_Row_Formulas(FILE* list, const Joint_Geometry_Record* g, const Joint_Side_Record* s)
{
    const char* x = OLI_Times_Sign;
    // The same grip and length routine as in component 10, so the L_b shown above the rows is the
    // one their k_10 was formed with.
    const double L_b = Calc_Bolt_Elongation_Length(&s->bolt, Bolt_Grip(g, s), nullptr, 0);
    if (g->config != JOINT_BEAM_SPLICE) {
        const Joint_Column_Record* col = &g->column;
        Printf_OLI(list, "%s  mit  k╬\\3╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r,  k╬\\4╬r = 0.9%sl╬\\eff╬r%st╬\\fc╬r· / m·,  ",
                   OLI_Line_Prefix, x, x, x, x);
        Printf_OLI(list, "k╬\\5╬r = 0.9%sl╬\\eff╬r%st╬\\p╬r· / m·,  k╬\\10╬r = 1.6%sA╬\\s╬r / L╬\\b╬r\n", x, x, x);
        Printf_OLI(list, "%s  t╬\\wc╬r = %.1lf mm,  d╬\\c╬r = %.1lf mm,  t╬\\fc╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm,  "
                         "A╬\\s╬r = %.1lf mm²,  L╬\\b╬r = %.1lf mm\n",
                   OLI_Line_Prefix, Web_Thickness_Tension(col), Column_Web_Depth(&col->profile), col->profile.T_FU,
                   s->end_plate.T, s->bolt.A_s, L_b);
    } else {
        Printf_OLI(list, "%s  mit  k╬\\5╬r = 0.9%sl╬\\eff╬r%st╬\\p╬r· / m·,  k╬\\10╬r = 1.6%sA╬\\s╬r / L╬\\b╬r,  "
                         "t╬\\p╬r = %.1lf mm,  A╬\\s╬r = %.1lf mm²,  L╬\\b╬r = %.1lf mm\n",
                   OLI_Line_Prefix, x, x, x, s->end_plate.T, s->bolt.A_s, L_b);
    }
}

// ... and below each row its own lengths: b_eff,t,wc (the column flange's l_eff of the row), l_eff
// and m of the column flange and of the end plate.
void Print_Row_Lengths(FILE* list, const Joint_Geometry_Record* g, const Joint_Side_Result_Record* r, int row)
{
    // Guards the array reads below; an index out of range prints nothing.
    if (row < 0 || row >= SIDE_RESULT_ROWS) return;
    Printf_OLI(list, "%s      ", OLI_Line_Prefix);
    if (g->config != JOINT_BEAM_SPLICE)
        Printf_OLI(list, "Stützenflansch: b╬\\eff,t,wc╬r = l╬\\eff╬r = %.1lf mm,  m = %.1lf mm;  ", r->l_eff_fc_stiff_row[row],
                   r->m_fc_row[row]);
    Printf_OLI(list, "Stirnblech: l╬\\eff╬r = %.1lf mm,  m = %.1lf mm\n", r->l_eff_ep_stiff_row[row], r->m_ep_row[row]);
}

// At least one active row, and each of them without a finite coefficient.
bool Every_Active_Row_Rigid(const Joint_Geometry_Record* g, int side, const Joint_Side_Result_Record* r, int n)
{
    bool any = false;
    for (int row = 0; row < n; row++) {
        if (r->row_type[row] == 0) continue;
        // An invalid row yields -1, which is below INF, so it also ends the search with false and
        // does not pass as rigid.
        if (Effective_Row_Stiffness(g, Calc_Row_Sum(g, side, r, row, nullptr, 0)) < INF) return false;
        any = true;
    }
    return any;
}

}  // namespace

// Forms k_eq = sum(k_eff h) / z_eq. Rows of 3 mm at 400 mm and 2 mm at 300 mm give 1800 / 366.7 =
// 4.91 mm. INF is returned when all active rows are rigid, and 0 when k_eq cannot be determined or
// the side has no end plate.
double Calc_Effective_Row_Stiffness(const Joint_Geometry_Record* geometry, int side,
                                    const Joint_Side_Result_Record* result, FILE* list, int level)
{
    if (!geometry || !result || !Has_End_Plate(geometry, side)) return 0.0;
    if (level < 1) list = nullptr;
    const Joint_Side_Record* s = &geometry->side[side];
    const int n = Row_Limit(geometry, result);
    const double indent = Get_OLI_Para_Indent();
    if (list) Printf_OLI(list, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n", OLI_Line_Prefix, n);
    if (list && level < 2) Print_Row_Formulas(list, geometry, s);
    double sum_kh = 0.0;
    bool finite_row = false;
    for (int row = 0; row < n; row++) {
        // Set again on each pass, because a printed row moves the indent on to 0.6 for its
        // coefficient lines.
        if (list && level >= 2) Set_OLI_Para_Indent(indent + 0.3);
        if (result->row_type[row] == 0) {
            if (list && level >= 2) Printf_OLI(list, "%sSchraubenreihe %d nicht aktiv\n", OLI_Line_Prefix, row + 1);
            continue;
        }
        Row_Sum rs;
        if (list && level >= 2) {
            Printf_OLI(list, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d", OLI_Line_Prefix, row + 1);
            if (s->bolts_per_row == 4) Printf_OLI(list, " ╬S(%d Schrauben)╬r", 4);
            Printf_OLI(list, ":\n");
            Set_OLI_Para_Indent(indent + 0.6);
            // The coefficients print one level lower than this routine: at level 2 they give their
            // formula line but not the row number or heading, which the line above already shows.
            rs = Calc_Row_Sum(geometry, side, result, row, list, level - 1);
            Print_Row_Sum_Line(list, geometry, side, result, row, rs);
        } else {
            rs = Calc_Row_Sum(geometry, side, result, row, nullptr, 0);
            if (list) {
                // The row's coefficients and the lengths they are formed from stand on one page.
                Keep_OLI_Caption_With_Next(list, 1);
                Printf_OLI(list, "%s%2d: ", OLI_Line_Prefix, row + 1);
                Print_Row_Coefficients(list, rs);
            }
        }
        const double k_eff = Effective_Row_Stiffness(geometry, rs);
        if (list) Print_K_Eff(list, row, rs, k_eff);
        if (list && level < 2) Print_Row_Lengths(list, geometry, result, row);
        if (k_eff < 0.0) {
            // The sum is cleared so that no partial k_eq remains from the rows above. The lever
            // arm meets the same invalid row, returns -1 and leads to the message below.
            sum_kh = 0.0;
            break;
        }
        if (k_eff < INF) {
            sum_kh += k_eff * result->row_height[row];
            // Kept apart from the sum because a finite row at height 0 adds nothing to it; the
            // flag stops such a joint from being taken for rigid.
            finite_row = true;
        }
    }
    if (list) Set_OLI_Para_Indent(indent);
    // This has to be settled before the lever arm is formed, which leaves rigid rows out and would
    // return -1 if there were no others.
    if (!finite_row && sum_kh == 0.0 && Every_Active_Row_Rigid(geometry, side, result, n)) {
        if (list) Printf_OLI(list, "%sk╬\\eq╬r = ý\n", OLI_Line_Prefix);
        return INF;
    }
    // At level 1 the lever arm is formed silently, which allows a kept value, and is printed at
    // the end of the k_eq line. From level 2 on it prints its own block first.
    const double z_eq = Calc_Equivalent_Lever_Arm(geometry, side, result, level >= 2 ? list : nullptr, level - 1);
    if (z_eq <= 0.001) {
        if (list) Printf_OLI(list, "%s╬Hk╬\\eq╬r╬H nicht ermittelbar %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
        return 0.0;
    }
    const double k_eq = sum_kh / z_eq;
    if (list) {
        Printf_OLI(list, "%sk╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm", OLI_Line_Prefix, OLI_Times_Sign, k_eq);
        if (level == 1)
            Printf_OLI(list, ",  z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r) = %.1lf mm", OLI_Times_Sign,
                       OLI_Times_Sign, z_eq);
        Printf_OLI(list, "\n");
    }
    return k_eq;
}
