// The neck welds of a welded column: the two fillet welds that hold each flange to the web carry
// the beam flanges' forces across their axis into the web. Proved by the directional method of
// EN 1993-1-8 4.5.3.2 for each load case, with the throat's lower limit of 4.5.2(2).
#pragma once

#include <cstdio>

#include "base/oli.h"
#include "base/printed_terms.h"
#include "joint/joint_record.h"
#include "joint/side_result.h"

// EN 1993-1-8 4.5.2(2): a fillet weld's throat is at least 3 mm.
constexpr double NECK_WELD_A_MIN = 3.0;

// A parametrised column whose flanges are fillet welded to its web (welded, not rolled, not butt
// welded; the profile tables hold rolled sections only).
bool Has_Fillet_Neck_Welds(const Profile_Record& column);
// A joint whose beams pass their flange forces into a column with fillet neck welds.
bool Has_Joint_Neck_Welds(const Joint_Record* joint);

// What the welds resist: their throat a (mm), f_u and beta_w of the weaker of flange and web
// (4.5.3.2(6)), gamma_M2, f_1w,d = f_u/(beta_w gamma_M2) and f_2w,d = 0.9 f_u/gamma_M2 (N/mm²).
struct Neck_Weld_Strength {
    double a, f_u, beta_w, gamma_M2, f_1w_d, f_2w_d;
};
Neck_Weld_Strength Get_Neck_Weld_Strength(const Joint_Record* joint);

// What one side passes across the junction in a case: the larger per unit length of the flanges
// in compression, each over its own width, and the tension zone's whole tension over its width.
struct Neck_Weld_Loads {
    Web_Line_Force compression, tension;   // load_case 0
};
Neck_Weld_Loads Get_Neck_Weld_Loads(const Joint_Side_Result_Record& r);

// The force per unit length that a zone passes across the neck welds, F/b (N/mm); 0 without a width.
double Get_Line_Force(const Web_Line_Force& f);

// The two welds under F over the junction's width: q = F/b (N/mm); on each weld's throat, the
// force q/2 at 45° to it, sigma_perp = tau_perp = q/(2 sqrt2 a), tau_par = 0; condition 1 of (4.1)
// sigma_1,w = (sigma_perp² + 3 tau_perp²)^1/2 = q/(sqrt2 a) against f_1w,d, condition 2
// sigma_perp against f_2w,d; U the larger ratio (0 without load, -1 for a load with no width or
// no strength to take it).
// U_1 and U_2 are those of the lines that print each stress with NECK_WELD_STRESS_DECIMALS beside
// its strength printed with NECK_WELD_STRENGTH_DECIMALS (Get_Proof_Verdict): a stress printed above
// its strength fails however little it exceeds it.
struct Neck_Weld_Stress {
    double q, sigma_perp, sigma_1, U_1, U_2, U;
};
constexpr int NECK_WELD_STRESS_DECIMALS = 1, NECK_WELD_STRENGTH_DECIMALS = 1;
Neck_Weld_Stress Calc_Neck_Weld_Stress(const Neck_Weld_Strength& s, const Web_Line_Force& load);

// The figures a zone's lines print: q = F/b (kN/mm) with the digits that give each throat stress's
// figure from the throat as printed (q = 1.5274 kN/mm for 360.1 N/mm² at a = 2.999 mm, not 1.527
// that gives 360.0), and so its U; each stress with the decimals that give its U beside its
// strength (Get_Printed_Load_Decimals). Every line that prints a zone's q prints this figure.
struct Neck_Weld_Figures {
    Printed_Term q;
    int sigma_1_decimals, sigma_perp_decimals;
};
Neck_Weld_Figures Get_Neck_Weld_Figures(const Neck_Weld_Strength& s, const Neck_Weld_Stress& w);

// A throat below 3 mm: a weld that thin carries no load (4.5.2(2)). Only the binary rounding of a
// throat read is forgiven; 2.999 mm is below.
bool Is_Neck_Weld_Throat_Short(double a);
// a_min/a of a throat below 3 mm, at least the smallest figure above 1 (1.001): a least size is no
// ratio of a load to a resistance, which the 1.001 rule would count as 1 (3/2.999 = 1.0003);
// a throat of 3 mm or more gives 0.
double Calc_Neck_Weld_Throat_U(double a);
// The tolerance the final result grants (per cent): the engineer's, none where the neck welds'
// throat a is below 3 mm. That tolerance is for a ratio of a load to a resistance; a final result
// that fails a least size carries nothing by it, and every line judges as that final result does.
double Get_Neck_Weld_Final_Tolerance(double a, double tolerance);
// The throat a beside its limit a_min as every line prints them (a first, with the decimals that
// show it, "2.999" not "3.0"): the sign true of both figures and of the check ("2.999 < 3.0",
// "2.96 < 3.00", not "3.0 < 3.0"), and below the limit the decimals that give U = a_min/a ("2.94 <
// 3.0" beside 1.020, not "2.9 < 3.0").
Printed_Check Get_Neck_Weld_Throat_Check(double a);

// U of the neck welds of the side in the case (both zones and the throat's limit) into
// U_Neck_Welds, which the side's verdict takes with its other checks (Fold_Side_Utilisations);
// with a list its line among the case's proofs.
void Check_Neck_Welds(const Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list);
// "U = 0.509  <=  1  ok" and the line's end, or in red why the welds cannot be proved.
void Print_Neck_Weld_U(FILE* list, double U);
