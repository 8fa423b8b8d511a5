// The neck welds of a welded column under the beam flanges' forces across their axis: the force
// per unit length at the flange-to-web junction, the throat stresses of the two fillet welds and
// their utilisation by EN 1993-1-8 4.5.3.2, for each side of each load case.
#include "proof/neck_weld_proof.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "fastener/weld_conn.h"
#include "graphics/oli_heading.h"
#include "joint/joint_heading_level.h"
#include "joint/joint_geometry.h"
#include "joint/load_case_results.h"
#include "material/material.h"

namespace {

// A plate of the column: its thickness and the column's grade with the strengths of that thickness.
Plate_Record Column_Plate(const Profile_Record& c, double t)
{
    Plate_Record p{};
    p.T = t;
    Copy_Material_For_Thickness(&c.Material, &p.Material, t);
    return p;
}

Web_Line_Force Zone(double F, const Junction_Width& w) { return Web_Line_Force{F > 0.001 ? F : 0.0, w, 0}; }

// A stress on the throat against its strength as their lines print them; below 0.001 none.
double Rate_Throat_Stress(double sigma, double f)
{
    const double U = Get_Proof_Verdict(sigma, f, 1.0, NECK_WELD_STRESS_DECIMALS, NECK_WELD_STRENGTH_DECIMALS).U;
    return U < 0.001 ? 0.0 : U;
}

}  // namespace

double Get_Line_Force(const Web_Line_Force& f) { return f.width.b > 0.001 ? f.F_Ed / f.width.b : 0.0; }

bool Has_Fillet_Neck_Welds(const Profile_Record& column)
{
    return column.Kind == 0 && column.Rolled == 0 && column.Full_Pen_O == 0;
}

bool Has_Joint_Neck_Welds(const Joint_Record* joint)
{
    return joint && joint->geometry.config != JOINT_BEAM_SPLICE && Has_Fillet_Neck_Welds(joint->geometry.column.profile);
}

Neck_Weld_Strength Get_Neck_Weld_Strength(const Joint_Record* joint)
{
    // The components take the column's upper flange and its welds for the flange the beams meet.
    const Joint_Column_Record& column = joint->geometry.column;
    const Profile_Record& c = column.profile;
    const Plate_Record flange = Column_Plate(c, c.T_FO), web = Column_Plate(c, c.T_W);
    Neck_Weld_Strength s{};
    s.a = column.neck_weld_throat > 0.0 ? column.neck_weld_throat : c.A_O;
    s.f_u = Get_Weld_Governing_Fu(&flange, &web, &s.beta_w);
    s.gamma_M2 = joint->gamma_m.Gamma_M2;
    if (s.gamma_M2 >= 0.01 && s.beta_w >= 0.001) {
        s.f_1w_d = s.f_u / (s.beta_w * s.gamma_M2);
        s.f_2w_d = 0.9 * s.f_u / s.gamma_M2;
    }
    return s;
}

Neck_Weld_Loads Get_Neck_Weld_Loads(const Joint_Side_Result_Record& r)
{
    // The case's lower flange is its compression flange, the upper one its tension flange; either
    // may carry the other sense under a normal force. A flange in compression bears on the column
    // over its own width; all tension goes through the bolt rows of the tension zone.
    const Web_Line_Force lower = Zone(r.N_bc, r.junction_c_lower), upper = Zone(-r.N_bt, r.junction_c_upper);
    const bool upper_governs = upper.F_Ed > 0.0 && (lower.F_Ed <= 0.0 || Get_Line_Force(upper) > Get_Line_Force(lower) ||
                                                    lower.width.b <= 0.001);
    Neck_Weld_Loads loads{upper_governs ? upper : lower, Zone(std::max(r.N_bt, 0.0) + std::max(-r.N_bc, 0.0), r.junction_t)};
    return loads;
}

Neck_Weld_Stress Calc_Neck_Weld_Stress(const Neck_Weld_Strength& s, const Web_Line_Force& load)
{
    Neck_Weld_Stress w{};
    if (load.F_Ed <= 0.001) return w;
    if (load.width.b <= 0.001 || s.a < 0.001 || s.f_1w_d <= 0.001 || s.f_2w_d <= 0.001) {
        w.U = -1.0;
        return w;
    }
    w.q = load.F_Ed / load.width.b;
    w.sigma_perp = w.q / (2.0 * std::sqrt(2.0) * s.a);
    w.sigma_1 = std::sqrt(w.sigma_perp * w.sigma_perp + 3.0 * w.sigma_perp * w.sigma_perp);
    w.U_1 = Rate_Throat_Stress(w.sigma_1, s.f_1w_d);
    w.U_2 = Rate_Throat_Stress(w.sigma_perp, s.f_2w_d);
    w.U = std::max(w.U_1, w.U_2);
    return w;
}

namespace {

// What a figure of q must give: the stresses' figures at the throat printed and, with U, the zone's
// U over the strengths printed (a line that prints q and U alone).
struct Q_Rule {
    double a, f_1, f_2, U, sigma_perp;   // figures
    int sigma_perp_decimals;
};

// sigma_1 = q/(sqrt2 a) of a figure of q (kN/mm) where its sigma_perp = sigma_1/2 gives sigma_perp's
// figure and, with_U, sigma_1/f_1w,d and sigma_perp/f_2w,d give the value U shows; else -1, which no figure of
// sigma_1 matches.
double Sigma_Of_Q(double q, const Q_Rule& r, bool with_U)
{
    const double sigma_1 = q * 1000.0 / (std::sqrt(2.0) * r.a);
    if (Get_Printed_Value(sigma_1 / 2.0, r.sigma_perp_decimals) != r.sigma_perp) return -1.0;
    if (with_U && Get_Utilisation_Shown_Value(std::max(sigma_1 / r.f_1, sigma_1 / 2.0 / r.f_2)) != r.U) return -1.0;
    return sigma_1;
}

}  // namespace

Neck_Weld_Figures Get_Neck_Weld_Figures(const Neck_Weld_Strength& s, const Neck_Weld_Stress& w)
{
    Neck_Weld_Figures f{{w.q * 0.001, 3}, NECK_WELD_STRESS_DECIMALS, NECK_WELD_STRESS_DECIMALS};
    if (w.U < U_FAILED_LIMIT) return f;
    f.sigma_1_decimals = Get_Printed_Load_Decimals(w.sigma_1, NECK_WELD_STRESS_DECIMALS, s.f_1w_d, NECK_WELD_STRENGTH_DECIMALS, w.U_1);
    f.sigma_perp_decimals =
        Get_Printed_Load_Decimals(w.sigma_perp, NECK_WELD_STRESS_DECIMALS, s.f_2w_d, NECK_WELD_STRENGTH_DECIMALS, w.U_2);
    const Q_Rule rule{Get_Printed_Value(s.a, Get_Neck_Weld_Throat_Check(s.a).a_decimals),
                      Get_Printed_Value(s.f_1w_d, NECK_WELD_STRENGTH_DECIMALS),
                      Get_Printed_Value(s.f_2w_d, NECK_WELD_STRENGTH_DECIMALS), Get_Utilisation_Shown_Value(w.U),
                      Get_Printed_Value(w.sigma_perp, f.sigma_perp_decimals), f.sigma_perp_decimals};
    // The digits that give U as well; where none do (a U the rule sets, not a quotient), those that
    // give the stresses.
    for (const bool with_U : {true, false}) {
        Printed_Term q = f.q;
        Choose_Term_Decimals(1, &q, [&](const double* v) { return Sigma_Of_Q(v[0], rule, with_U); }, w.sigma_1,
                             f.sigma_1_decimals);
        const double figure = Get_Printed_Value(q.value, q.decimals);
        if (Get_Printed_Value(Sigma_Of_Q(figure, rule, with_U), f.sigma_1_decimals) ==
            Get_Printed_Value(w.sigma_1, f.sigma_1_decimals)) {
            f.q = q;
            break;
        }
    }
    return f;
}

bool Is_Neck_Weld_Throat_Short(double a) { return a < NECK_WELD_A_MIN - 1e-9; }

double Calc_Neck_Weld_Throat_U(double a)
{
    if (!Is_Neck_Weld_Throat_Short(a)) return 0.0;
    if (a <= 0.001) return -1.0;
    return std::max(NECK_WELD_A_MIN / a, SMALLEST_FAILING_FIGURE);
}

double Get_Neck_Weld_Final_Tolerance(double a, double tolerance) { return Is_Neck_Weld_Throat_Short(a) ? 0.0 : tolerance; }

Printed_Check Get_Neck_Weld_Throat_Check(double a)
{
    const double U = Calc_Neck_Weld_Throat_U(a);
    const Printed_Check c = Get_Printed_Check_GE(a, Get_Shown_Decimals(a, 1), NECK_WELD_A_MIN, 1, U != 0.0);
    if (!(U > 0.0)) return c;
    const Printed_Pair q = Get_Printed_Quotient(NECK_WELD_A_MIN, c.b_decimals, a, c.a_decimals, U);
    return {q.b_decimals, q.a_decimals, Get_Printed_Sign_GE(a, q.b_decimals, NECK_WELD_A_MIN, q.a_decimals)};
}

void Check_Neck_Welds(const Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list)
{
    Joint_Side_Result_Record* r = &results->side[side];
    const Neck_Weld_Strength s = Get_Neck_Weld_Strength(joint);
    const Neck_Weld_Loads loads = Get_Neck_Weld_Loads(*r);
    const Neck_Weld_Stress c = Calc_Neck_Weld_Stress(s, loads.compression), t = Calc_Neck_Weld_Stress(s, loads.tension);
    r->U_Neck_Welds = 0.0;
    for (double U : {c.U, t.U, Calc_Neck_Weld_Throat_U(s.a)}) Merge_Utilisation(&r->U_Neck_Welds, U);
    if (!list) return;
    End_OLI_Paragraph(list);
    Print_OLI_Heading(list, Joint_Heading_Level, "Nachweis der Halsnähte der Stütze");
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    // Each q as the zone's own lines print it: its figure gives the zone's stress and so its U.
    for (const auto& [zone, w] : {std::pair{"Druckzone", c}, std::pair{"Zugzone", t}}) {
        if (!(w.q > 0.0)) continue;
        const Printed_Term q = Get_Neck_Weld_Figures(s, w).q;
        Printf_OLI(list, "%s q = %.*lf kN/mm,  ", zone, q.decimals, q.value);
    }
    // The throat as the column's line prints it: 2.999 mm is not "3.0 mm" beside its U.
    const int a_decimals = Get_Neck_Weld_Throat_Check(s.a).a_decimals;
    Printf_OLI(list, "a = %.*lf mm (s. Stütze):  ", a_decimals, s.a);
    Print_Neck_Weld_U(list, r->U_Neck_Welds);
}

void Print_Neck_Weld_U(FILE* list, double U)
{
    if (U < U_FAILED_LIMIT)
        Printf_OLI(list, "%s\n", Get_OLI_Text_Red("nicht nachweisbar: keine Breite oder Festigkeit, die die Kraft aufnimmt"));
    else Printf_OLI(list, "U = %s\n", Get_Utilisation_Proof_Text(U).c_str());
}
