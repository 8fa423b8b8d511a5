// Stress check of a profile section at a cut of the joint: the gate by check mode and shape,
// the closed-form elastic check of flat and round bars (von Mises at the surface), and the
// hand-over of every other section to the section stress proof through the section engine.
#include "sectioncheck/section_stress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/oli_symbols.h"
#include "material/plate_resistance.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "material/profile_model.h"
#include "thinwall/steel_grades.h"
#include "sectioncheck/section_class.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SHAPE_FLAT = 1;
constexpr int SHAPE_ROUND = 2;
constexpr int SHAPE_TUBE = 9;

// Shared state of the two functions at the end: Set_Section_Check_Index stores the number here and
// Get_Section_Check_Suffix turns it into text. The stress check itself does not read it.
int Check_Index = 0;
char Check_Suffix[12];

// Forces are in kN and moments in kNm, as the heading prints them; the factors 1000 and 1e6
// further down turn them into N and Nmm.
struct Forces {
  double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

// Forces below the tolerances of the check are exactly zero.
void Clear_Small_Forces(Forces& f) {
  for (double* v : {&f.N, &f.V_y, &f.V_z})
    if (std::fabs(*v) < 0.01) *v = 0;
  // Moments keep a tolerance a hundred times finer than the forces, so 0.005 kNm survives while
  // 0.005 kN becomes zero.
  for (double* v : {&f.M_y, &f.M_z, &f.T_t, &f.T_w})
    if (std::fabs(*v) < 0.0001) *v = 0;
  if (std::fabs(f.B) < 1e-6) f.B = 0;
}

// Coarser for moments than Clear_Small_Forces: a moment of 0.0005 kNm survives the clearing but
// still counts as zero here.
bool All_Zero(const Forces& f) {
  for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B})
    if (std::fabs(v) >= 0.001) return false;
  return true;
}

// EN 1993-1-1 6.2.7(7): the warping torsion of a tube, a flat or a round bar may be neglected.
void Drop_Warping(int type, Forces& f, FILE* list, int detail) {
  if (std::fabs(f.T_w) <= 0.0001 && std::fabs(f.B) <= 1e-6) return;
  // Both terms are cleared in the caller's forces even when nothing is printed, so the later steps
  // work without them. The early return above keeps the note out of the list when there was no
  // warping to drop.
  f.T_w = f.B = 0;
  if (!list || detail < 1) return;
  const char* what = type == SHAPE_TUBE ? "Hohlprofil" : (type == SHAPE_FLAT ? "Flachstahl" : "Rundstahl");
  Printf_OLI(list, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n", OLI_Line_Prefix,
             what);
}

// Stresses in N/mm². sigma_max and sigma_min keep their sign, tau and sigma_v are magnitudes, and
// U_ct stays zero unless the c/t check was asked for.
struct Closed_Result {
  double sigma_Rd, sigma_max, sigma_min, tau, sigma_v, U, U_ct;
};

// σ_v against σ_v,Rd as the proof line prints them (N/mm², two decimals), and its U alone.
constexpr int COMPARISON_STRESS_DECIMALS = 2;
// Uses the same decimals as Comparison_Stress_U, so the printed relation sign and the utilisation
// rest on the same rounding.
Proof_Relation Comparison_Stress_Proof(const Closed_Result& r)
{
  return Get_Proof_Relation(r.sigma_v, r.sigma_Rd, 1.0, COMPARISON_STRESS_DECIMALS, COMPARISON_STRESS_DECIMALS);
}
double Comparison_Stress_U(const Closed_Result& r)
{
  return Get_Proof_Verdict(r.sigma_v, r.sigma_Rd, 1.0, COMPARISON_STRESS_DECIMALS, COMPARISON_STRESS_DECIMALS).U;
}

// Changes the forces it is given: for a round bar the resultants replace the components, and
// Print_Closed_Form later shows these resultants.
Closed_Result Closed_Form_Values(const Profile_Record* p, double gamma_M0, int no_raise, int material_E, Forces& f,
                                 bool want_ct, FILE* list, int detail) {
  Closed_Result r{};
  bool round = p->Shape_Type == SHAPE_ROUND;
  r.sigma_Rd = gamma_M0 > 0 ? Calc_Design_Strength(p->Material.Fy, gamma_M0) : 0.0;
  // A circle has no preferred axis, so both moments and both shear forces merge into one resultant
  // each. M_y = 3 and M_z = 4 kNm become M_y = 5 and M_z = 0.
  if (round) {
    f.M_y = std::sqrt(f.M_y * f.M_y + f.M_z * f.M_z), f.M_z = 0;
    f.V_z = std::sqrt(f.V_y * f.V_y + f.V_z * f.V_z), f.V_y = 0;
  }
  double h = p->H, t = p->T_W, A = p->A;
  // A section without area or inertia carries no stress from these terms instead of a division.
  double s_N = A > 0 ? 1000 * f.N / A : 0.0;
  // Bending stress at the outermost fibre, moment times half the depth over the inertia; the
  // shares of both axes add up at a corner of the flat. For a flat with h = 100 and t = 10 mm, I_Y
  // is 833333 mm⁴, so M_y = 1 kNm gives 60 N/mm².
  double s_b = 1e6 * ((p->I_Y > 0 ? std::fabs(f.M_y) * h / (2 * p->I_Y) : 0.0) +
                      (!round && p->I_Z > 0 ? std::fabs(f.M_z) * t / (2 * p->I_Z) : 0.0));
  // With N = 100 kN on the same flat (A = 1000 mm²) s_N is 100, so the extremes are 160 and 40
  // N/mm².
  r.sigma_max = s_N + s_b, r.sigma_min = s_N - s_b;
  // Under compression the minimum has the larger magnitude, so both ends are compared.
  double s_x = std::max(std::fabs(r.sigma_max), std::fabs(r.sigma_min));
  double tau_V, W_t = 0;
  if (round) {
    // Peak shear is 4/3 of the mean V/A in a solid circle and 3/2 in a rectangle; the factors
    // 4000/3 and 1500 include the step from kN to N.
    tau_V = A > 0 ? 4000.0 / 3.0 * f.V_z / A : 0.0;
    W_t = PI / 2 * std::pow(h / 2, 3);
  } else {
    tau_V = A > 0 ? 1500 * std::sqrt(f.V_y * f.V_y + f.V_z * f.V_z) / A : 0.0;
    // The call is made for W_t, which it fills through the pointer; the returned value is not
    // needed.
    Calc_Torsion_Constant_Rect(t, h, &W_t);
  }
  double tau_T = W_t > 0.001 ? 1e6 * std::fabs(f.T_t) / W_t : 0.0;
  // The peaks of transverse shear and torsion are added as if they met at one point, and sigma_v
  // also joins them with the full bending stress, which gives an upper estimate. With 160 and 30
  // N/mm², sigma_v is about 168.2.
  r.tau = std::fabs(tau_V) + tau_T;
  // Torsion shear peaks at the surface where the bending stress peaks: von Mises of both.
  r.sigma_v = std::sqrt(s_x * s_x + 3 * r.tau * r.tau);
  // The section class call takes N and Nmm with the opposite sign to the forces used here. Without
  // this call U_ct keeps its initial zero.
  if (want_ct)
    Calc_Section_Class(p, -1000 * f.N, -1e6 * f.M_y, -1e6 * f.M_z, gamma_M0, no_raise, material_E, nullptr, nullptr,
                       nullptr, 3, &r.U_ct, list, detail, "");
  r.U = Comparison_Stress_U(r);
  r.U_ct = Round_Utilisation(r.U_ct);
  return r;
}

void Print_Closed_Heading(const Forces& f, bool round, FILE* list) {
  Printf_OLI(list, "%selastischer Spannungsnachweis für  ", OLI_Line_Prefix);
  const char* y = round ? "" : "y";
  const char* z = round ? "" : "z";
  int count = 0;
  // A format with an axis takes three values, one without takes two, so axis must be null exactly
  // when the format has no second %s. Skipped forces do not count towards the separator or the
  // line break.
  auto item = [&](double v, const char* format, const char* axis) {
    if (std::fabs(v) <= 0.001) return;
    const char* sep = count == 0 ? "" : ", ";
    // After four printed forces the line wraps, and the fifth starts without a comma.
    if (count == 4) Printf_OLI(list, "\n%s  ", OLI_Line_Prefix), sep = "";
    if (axis) Printf_OLI(list, format, sep, axis, v);
    else Printf_OLI(list, format, sep, v);
    ++count;
  };
  item(f.N, "%sN" OLI_SUB "Ed" OLI_RST " = %.2lf kN", nullptr);
  item(f.M_y, "%sM" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm", y);
  item(f.V_z, "%sV" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kN", z);
  item(f.M_z, "%sM" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm", z);
  item(f.V_y, "%sV" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kN", y);
  item(f.T_t, "%sT" OLI_SUB "t,Ed" OLI_RST " = %.2lf kNm", nullptr);
  Printf_OLI(list, "\n");
}

// Detail 1 adds the heading, detail 2 the stresses and, for a proof, the design value; the result
// line is printed at every level. The paragraph tab set for it is cleared at the end so that later
// output is not affected.
void Print_Closed_Form(const Closed_Result& r, const Forces& f, bool round, int proof, FILE* list, int detail) {
  if (detail >= 1) Print_Closed_Heading(f, round, list);
  if (detail >= 2)
    Printf_OLI(list,
               "%selastische Spannungen: min / max " SYM_SIGMA OLI_SUB "x" OLI_RST " = %.2lf / %.2lf N/mm², max " SYM_TAU
               " = %.2lf N/mm²,  max " SYM_SIGMA OLI_SUB "v" OLI_RST " = %.2lf N/mm²\n",
               OLI_Line_Prefix, r.sigma_min, r.sigma_max, r.tau, r.sigma_v);
  if (detail >= 2 && proof)
    Printf_OLI(list, "%szul. Vergleichsspannung: " SYM_SIGMA OLI_SUB "v,Rd" OLI_RST " = %.1lf N/mm²\n", OLI_Line_Prefix,
               r.sigma_Rd);
  Set_OLI_Para_Single_Tab(1, 8);
  Printf_OLI(list, "%s%s", OLI_Line_Prefix, detail >= 1 ? "Nachweis: " OLI_TAB : "");
  const Proof_Relation v = Comparison_Stress_Proof(r);
  Printf_OLI(list,
             SYM_SIGMA OLI_SUB "v" OLI_RST " = %.*lf N/mm²  %s  " SYM_SIGMA OLI_SUB "v,Rd" OLI_RST " = %.*lf N/mm²  " SYM_ARROW
                      "  U%s = %s\n",
             v.E_decimals, r.sigma_v, v.sign, v.R_decimals, r.sigma_Rd, detail >= 2 ? OLI_SUB SYM_SIGMA "v" OLI_RST : "",
             Get_Utilisation_Proof_Text(r.U).c_str());
  if (r.U > 0.001 && r.U_ct > 0.001) {
    Printf_OLI(list, "%s%sU" OLI_SUB SYM_SIGMA OLI_RST " = %s" OLI_RST ",  %sU" OLI_SUB "c/t" OLI_RST
                     " = %s" OLI_RST "\n",
               OLI_Line_Prefix, detail >= 1 ? "Ausnutzungen: Tragfähigkeit " : "", Get_Utilisation_Proof_Text(r.U).c_str(), detail >= 1 ? "c/t-Verhältnis " : "", Get_Utilisation_Proof_Text(r.U_ct).c_str());
  }
  Clear_OLI_Para_Tabs();
}

// Each output pointer may be null. U is the larger of the stress and c/t utilisations, but the c/t
// part is computed only when U_ct is given; without it U covers the stress alone.
int Closed_Form(const Profile_Record* p, double gamma_M0, int no_raise, int material_E, int proof, Forces& f,
                double* U, double* U_sigma, double* U_ct, double* sigma_max, double* sigma_min, double* tau,
                double* sigma_v, double* M_pl_N_Q, FILE* list, int detail) {
  Closed_Result r = Closed_Form_Values(p, gamma_M0, no_raise, material_E, f, U_ct != nullptr, list, detail);
  if (U) *U = std::max(std::max(r.U, 0.0), r.U_ct);
  if (U_sigma) *U_sigma = r.U;
  if (U_ct) *U_ct = r.U_ct;
  if (sigma_max) *sigma_max = r.sigma_max;
  if (sigma_min) *sigma_min = r.sigma_min;
  if (tau) *tau = r.tau;
  if (sigma_v) *sigma_v = r.sigma_v;
  if (M_pl_N_Q) *M_pl_N_Q = 0;
  if (list) Print_Closed_Form(r, f, p->Shape_Type == SHAPE_ROUND, proof, list, detail);
  return SECTION_STRESS_DONE;
}

// Model flag of a thin flat bar by the plane of its loading: 2 upright strip, 3 lying strip,
// 1 solid rectangle.
int Flat_Bar_Flag(const Profile_Record* p, const Forces& f) {
  // The caller sends only flats with a side ratio of at least 5.001 here, so one thickness test
  // already holds and the loading decides. A 100 x 10 upright flat with M_y alone gives 2; adding
  // M_z gives 1.
  double h = p->H, t = p->T_W;
  if (std::fabs(f.M_z) < 0.01 && std::fabs(f.V_y) < 0.01 && t < 0.25 * h) return 2;
  if (std::fabs(f.M_y) < 0.01 && std::fabs(f.V_z) < 0.01 && h < 0.25 * t) return 3;
  return 1;
}

// The format needs two %s, for the line prefix and the alert mark.
void Refuse(FILE* list, int detail, const char* format) {
  if (list && detail >= 1) Printf_OLI(list, format, OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
}

}  // namespace

// Clears small forces, then lets mode and shape choose between refusal, closed form and section
// engine. Returns 0 without writing the outputs when the forces of a proof are zero, the check is
// refused or no section can be built, so callers must look at the return value before using them.
int Check_Section_Stress_Elastic(const Profile_Record* p, double gamma_M0, int no_raise, int material_E, int proof,
                                 int mode, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                                 double T_w, double B, double* U, double* U_sigma, double* U_ct, double* sigma_max,
                                 double* sigma_min, double* tau, double* sigma_v, double* M_pl_N_Q, FILE* list,
                                 int detail) {
  Forces f = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
  Clear_Small_Forces(f);
  // Only a proof stops here; a plain stress calculation goes on with zero forces.
  if (proof && All_Zero(f)) {
    if (list && detail >= 1)
      Printf_OLI(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix,
                 Get_OLI_Mark_Blue_Alert());
    return 0;
  }
  int type = p->Shape_Type;
  bool bar = type == SHAPE_FLAT || type == SHAPE_ROUND;
  int flag = 0;
  bool closed = false;
  // Kind 2 is tested before the shape. In modes above 1 it passes with flag 0 and keeps its
  // warping terms.
  if (mode >= 1 && p->Kind == 2) {
    if (mode == 1) {
      Refuse(list, detail, "%sV6-PLAX-Profil: Nachweis nicht möglich %s\n");
      return 0;
    }
  } else if (mode >= 1 && bar) {
    Refuse(list, detail, "%splastischer Nachweis für dieses Profil nicht möglich %s\n");
    return 0;
  } else if (mode == 1 && Is_Profile_Type_In_Group(9, type)) {
    Refuse(list, detail, "%splastischer Nachweis für dieses Profil nicht möglich %s\n");
    return 0;
  } else {
    if (type == SHAPE_TUBE || bar) Drop_Warping(type, f, list, detail);
    if (mode == 0) {
      // Elastic mode only: round bars and stocky flats use the closed form, so 40 x 10 (ratio 4)
      // goes there while 100 x 10 (ratio 10) gets a thin-bar flag for the engine.
      if (p->Kind == 2 || !bar) flag = 1;
      else if (type == SHAPE_ROUND) closed = true;
      else if (p->H / p->T_W < 5.001 && p->T_W / p->H < 5.001) closed = true;
      else flag = Flat_Bar_Flag(p, f);
    }
  }
  if (closed)
    return Closed_Form(p, gamma_M0, no_raise, material_E, proof, f, U, U_sigma, U_ct, sigma_max, sigma_min, tau,
                       sigma_v, M_pl_N_Q, list, detail);
  const Section_Sel_Record* section = Build_Profile_DWQB_Section(p, flag);
  if (!section) return 0;
  int grade = Get_Material_Steel_Grade_Id(&p->Material);
  double f_y = Get_Steel_Grade_Fy(grade, Get_Profile_Max_Thickness(p));
  // The profile's yield strength must agree with that of its grade at the greatest thickness to
  // within 1 N/mm²; 355 against 345 ends with its own return code. The closed form has returned
  // before this and works with the profile's value directly.
  if (std::fabs(f_y - p->Material.Fy) > 1.0) return SECTION_STRESS_GRADE;
  const int options[10] = {mode, 0, 0, 1, 0, 0, 0, 0, 1, 1};
  return Check_Section_Stress_Proof(section, options, proof, gamma_M0, type == SHAPE_TUBE ? 1 : 0, f.N, f.M_y, f.M_z,
                                    f.V_y, f.V_z, f.T_t, f.T_w, f.B, U, U_sigma, U_ct, sigma_max, sigma_min, tau,
                                    sigma_v, M_pl_N_Q, list, detail);
}

int Set_Section_Check_Index(int index) { return Check_Index = index; }

// Index 3 gives "_3". The text lies in one shared buffer that the next call overwrites, so copy it
// to keep it; the 12 characters hold any non-negative index.
const char* Get_Section_Check_Suffix() {
  std::snprintf(Check_Suffix, sizeof Check_Suffix, "_%d", Check_Index);
  return Check_Suffix;
}
