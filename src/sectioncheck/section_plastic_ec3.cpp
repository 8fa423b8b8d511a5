// Plastic cross-section check by EN 1993-1-1 6.2 with closed formulas: resistances, torsion,
// shear and its reduction of the yield strength (6.2.6 to 6.2.8), normal force, bending with
// shear and with normal force (6.2.9) and biaxial bending (6.2.9.1(6)). Forces in N and Nmm.
#include "sectioncheck/section_plastic_ec3.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "material/plate_resistance.h"
#include "material/profile_check.h"
#include "material/profile_model.h"
#include "material/plate_assembly.h"
#include "sectioncheck/section_class.h"
#include "sectioncheck/section_class_buckling.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT3 = 1.7320508075688772;
#define GAMMA_M0 SYM_GAMMA OLI_SUB "M0" OLI_RST

struct Check {
  Profile_Record* p;
  FILE* list;
  int detail;
  double g, f_y, tau_Rd;
  double N, My, Mz, Vy, Vz, Tt, Tw, B;
  bool I, rhs, tube, flat;
  std::string lN = "pl,", lVy = "pl,", lVz = "pl,", lMy = "pl,", lMz = "pl,", lA = "";
  double N_Rd = 0, My_Rd = 0, Mz_Rd = 0, Vz_Rd = 0, Vy_Rd = 0;
  double tau_t = 0, rho_y = 0, rho_z = 0, A_red = 0;
  double U = 0, U_pl = 0;

  // A text without arguments goes out as it stands (it holds no conversions).
  template <typename... Args>
  void Out(const char* format, Args... args) const {
    if (list && detail >= 1) Put(format, args...);
  }
  template <typename... Args>
  void Any(const char* format, Args... args) const {
    if (list) Put(format, args...);
  }
  template <typename... Args>
  void Put(const char* format, Args... args) const {
    if constexpr (sizeof...(Args) == 0)
      Printf_OLI(list, "%s", format);
    else
      Printf_OLI(list, format, args...);
  }
  bool Moment() const { return My != 0 || Mz != 0; }
  const char* T() const { return OLI_Times_Sign; }
};

double Utilisation(double E, double R) { return Round_Utilisation(R <= 0.001 ? 1000.0 : std::fabs(E) / R); }

// A proof line of steps 11, 13, 15 and 18: written with any list, "Nachweis: " from detail 1.
void Proof_Line(const Check& c, const std::string& ratio, double U) {
  c.Any("%s", OLI_Line_Prefix);
  if (c.detail >= 1) c.Any("Nachweis: ");
  c.Any("%s", ratio.c_str());
  c.Any(" = %s" OLI_RST, Get_Utilisation_Proof_Text(U).c_str());
  c.Any("\n");
}

void Heading(const Check& c, const char* text) { c.Out("%s" OLI_UNDERLINE "%s\n", OLI_Line_Prefix, text); }

// The list of forces or resistances: items separated by ",  ", a line break before item k.
struct Item_List {
  const Check& c;
  int count = 0, break_at;
  void Item(const char* format, double v, const char* axis = nullptr) {
    const char* sep = count == 0 ? "" : ",  ";
    if (count == break_at) c.Out("\n%s  ", OLI_Line_Prefix), sep = "";
    if (axis) c.Out(format, sep, axis, v);
    else c.Out(format, sep, v);
    ++count;
  }
};

void Print_Heading(const Check& c) {
  c.Out("%splastischer Spannungsnachweis für  ", OLI_Line_Prefix);
  Item_List l{c, 0, 4};
  if (c.N != 0) l.Item("%sN" OLI_SUB "Ed" OLI_RST " = %.2lf kN", c.N * 0.001);
  if (c.tube) {
    if (c.My != 0) l.Item("%sM" OLI_SUB "Ed" OLI_RST " = %.2lf kNm", c.My * 1e-6);
    if (c.Vz != 0) l.Item("%sV" OLI_SUB "Ed" OLI_RST " = %.2lf kN", c.Vz * 0.001);
  } else {
    if (c.My != 0) l.Item("%sM" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm", c.My * 1e-6, "y");
    if (c.Vz != 0) l.Item("%sV" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kN", c.Vz * 0.001, "z");
    if (c.Mz != 0) l.Item("%sM" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kNm", c.Mz * 1e-6, "z");
    if (c.Vy != 0) l.Item("%sV" OLI_SUB "%s,Ed" OLI_RST " = %.2lf kN", c.Vy * 0.001, "y");
  }
  if (c.Tt != 0) l.Item("%sT" OLI_SUB "t,Ed" OLI_RST " = %.2lf kNm", c.Tt * 1e-6);
  if (c.Tw != 0) l.Item("%sM" OLI_SUB SYM_OMEGA ",Ed" OLI_RST " = %.2lf kNm", c.Tw * 1e-6);
  if (c.B != 0) l.Item("%sB" OLI_SUB "Ed" OLI_RST " = %.2lf kNm²", c.B * 1e-9);
  c.Out("\n");
}

void Resistances(Check& c) {
  const Profile_Record* p = c.p;
  c.N_Rd = p->A * c.f_y / c.g;
  c.My_Rd = p->W_Pl_Y * c.f_y / c.g;
  c.Mz_Rd = p->W_Pl_Z * c.f_y / c.g;
  c.Vz_Rd = p->A_Vz * c.f_y / (SQRT3 * c.g);
  c.Vy_Rd = p->A_Vy * c.f_y / (SQRT3 * c.g);
  c.A_red = p->A;
  c.Out("%splastische Kenngrößen: ", OLI_Line_Prefix);
  Item_List l{c, 0, 2};
  const char* t = c.T();
  char f[160];
  auto item = [&](const char* fmt, double v) {
    std::snprintf(f, sizeof f, fmt, "%s", t, t);
    l.Item(f, v);
  };
  if (c.N != 0) item("%sN" OLI_SUB "pl,Rd" OLI_RST " = A%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0 " = %%.2lf kN", c.N_Rd * 0.001);
  if (c.tube) {
    if (c.My != 0)
      item("%sM" OLI_SUB "pl,Rd" OLI_RST " = W" OLI_SUB "pl" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0 " = %%.2lf kNm",
           c.My_Rd * 1e-6);
    if (c.Vz != 0)
      item("%sV" OLI_SUB "pl,Rd" OLI_RST " = A" OLI_SUB "v" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/(3" OLI_SUP "1/2" OLI_RST
           "%s" GAMMA_M0 ") = %%.2lf kN",
           c.Vz_Rd * 0.001);
  } else {
    if (c.My != 0)
      item("%sM" OLI_SUB "pl,y,Rd" OLI_RST " = W" OLI_SUB "pl,y" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
           " = %%.2lf kNm",
           c.My_Rd * 1e-6);
    if (c.Vz != 0)
      item("%sV" OLI_SUB "pl,z,Rd" OLI_RST " = A" OLI_SUB "vz" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/(3" OLI_SUP "1/2" OLI_RST
           "%s" GAMMA_M0 ") = %%.2lf kN",
           c.Vz_Rd * 0.001);
    if (c.Mz != 0)
      item("%sM" OLI_SUB "pl,z,Rd" OLI_RST " = W" OLI_SUB "pl,z" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
           " = %%.2lf kNm",
           c.Mz_Rd * 1e-6);
    if (c.Vy != 0)
      item("%sV" OLI_SUB "pl,y,Rd" OLI_RST " = A" OLI_SUB "vy" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/(3" OLI_SUP "1/2" OLI_RST
           "%s" GAMMA_M0 ") = %%.2lf kN",
           c.Vy_Rd * 0.001);
  }
  c.Out("\n");
}

double Torsion_Modulus(const Check& c) {
  const Profile_Record* p = c.p;
  if (c.tube) {
    double r = (p->H - p->T_W) / 2;
    return 2 * PI * p->T_W * r * r;
  }
  if (c.rhs) {
    double bm = p->B_FO - p->T_W, hm = p->H - p->T_FO, Am = hm * bm;
    if (p->Rolled) {
      // The wall's mid-line turns the corner at the mean of the outer and the inner radius.
      double outer, lower, inner;
      Get_Profile_Corner_Sizes(p, &outer, &lower, &inner);
      double r = (outer + inner) / 2;
      Am = bm * (hm - 2 * r) + (PI * r + 2 * (bm - 2 * r)) * r;
    }
    return 2 * std::min(p->T_W, p->T_FO) * Am;
  }
  if (c.I) return p->I_T / std::max({p->T_FO, p->T_FU, p->T_W});
  if (c.flat) {
    double w = 0;
    Calc_Torsion_Constant_Rect(p->T_W, p->H, &w);
    return w;
  }
  return 0;
}

// Torsion check against the plastic torsion resistance; false when its utilisation is not carried.
// T_Ed <= T_Rd of EN 1993-1-1 6.2.7(1) holds whatever else acts: beside N or a moment the torsion
// stress is checked as well, and only below τ_Rd does it reduce the strength left for them.
bool Torsion(Check& c) {
  if (std::fabs(c.Tt) <= 100) return true;
  Heading(c, "Torsion");
  double W = Torsion_Modulus(c);
  c.tau_t = W > 0.001 ? std::fabs(c.Tt) / W : 0;
  // A stress a hair below its strength counts as the strength (the safe side); one above it stays
  // as it is and fails, however little.
  if (c.tau_t < c.tau_Rd && c.tau_Rd - c.tau_t <= 0.01) c.tau_t = c.tau_Rd;
  const char* min = c.tube ? "" : "min ";
  c.Out("%s" SYM_TAU OLI_SUB "t,Ed" OLI_RST " = |T" OLI_SUB "t,Ed" OLI_RST "|/%sW" OLI_SUB "t" OLI_RST " = %.2lf N/mm²",
        OLI_Line_Prefix, min, c.tau_t);
  if (c.detail >= 2) c.Out(",  %sW" OLI_SUB "t" OLI_RST " = %.2lf cm" SYM_CUBED, min, W * 0.001);
  c.Out("\n");
  double U_T = Round_Utilisation(c.tau_Rd > 0 ? c.tau_t / c.tau_Rd : 1000);
  c.U_pl = std::max(c.U_pl, U_T);
  if (U_T > 0.001) Proof_Line(c, SYM_TAU OLI_SUB "t,Ed" OLI_RST "/" SYM_TAU OLI_SUB "Rd" OLI_RST, U_T);
  return Is_Utilisation_Ok(U_T);
}

double Root_Or_Zero(double v) { return v > 0 ? std::sqrt(v) : 0; }

// Subscript of a torsion modulus: "t" for the tube, "t,z" and "t,y" for the shear directions.
std::string Torsion_Sub(const char* axis) { return std::string("t") + (axis[0] ? "," : "") + axis; }

// With detail 2 the torsion stress a shear resistance is reduced by, and the modulus it comes from.
void Print_Torsion_Stress(const Check& c, const char* axis, double tau, double W) {
  if (c.detail < 2) return;
  const std::string W_sub = Torsion_Sub(axis), tau_sub = W_sub + ",Ed";
  c.Out("%s" SYM_TAU OLI_SUB "%s" OLI_RST " = |T" OLI_SUB "t,Ed" OLI_RST "|/W" OLI_SUB "%s" OLI_RST " = %.2lf N/mm²",
        OLI_Line_Prefix, tau_sub.c_str(), W_sub.c_str(), tau);
  c.Out(",  W" OLI_SUB "%s" OLI_RST " = %.2lf cm" SYM_CUBED, W_sub.c_str(), W * 0.001);
  c.Out("\n");
  c.Out("%s  ", OLI_Line_Prefix);
}

// The factor f_T of one shear resistance: "1 - τ/τ_Rd" for hollow sections, the root otherwise
// (with 1.25 τ_Rd for the web of an I-section).
void Print_Torsion_Factor(const Check& c, const char* axis, double f, bool root, bool I_web) {
  const std::string tau = Torsion_Sub(axis) + ",Ed";
  if (!root) {
    c.Out("f" OLI_SUB "T%s%s" OLI_RST " = 1 - " SYM_TAU OLI_SUB "%s" OLI_RST "/" SYM_TAU OLI_SUB "Rd" OLI_RST OLI_RST " = %.3lf",
          axis[0] ? "," : "", axis, tau.c_str(), f);
    return;
  }
  c.Out("f" OLI_SUB "T,%s" OLI_RST " = ", axis);
  if (f > 0.001) {
    const std::string limit =
        I_web ? std::string("(1.25") + c.T() + SYM_TAU OLI_SUB "Rd" OLI_RST ")" : std::string(SYM_TAU OLI_SUB "Rd" OLI_RST);
    c.Out("(1 - " SYM_TAU OLI_SUB "%s" OLI_RST "/%s)" OLI_SUP "1/2" OLI_RST, tau.c_str(), limit.c_str());
  }
  c.Out(" = %.3lf", f);
}

// Shear resistances reduced for torsion (EN 1993-1-1 6.2.7(9)).
void Shear_Under_Torsion(Check& c) {
  if (std::fabs(c.Tt) <= 100 || (std::fabs(c.Vz) <= 10 && std::fabs(c.Vy) <= 10)) return;
  const Profile_Record* p = c.p;
  Heading(c, "Querkraft und Torsion");
  const double W_t = Torsion_Modulus(c);
  double r = c.tau_Rd > 0 ? c.tau_t / c.tau_Rd : 1;
  if (std::fabs(c.Vz) > 10) {
    double f = 0, tz = c.tau_t, W = W_t;
    if (c.tube || c.rhs) f = 1 - r;
    else if (c.flat) f = Root_Or_Zero(1 - r);
    else if (c.I) W = p->I_T / p->T_W, tz = std::fabs(c.Tt) / W, f = Root_Or_Zero(1 - tz / (1.25 * c.tau_Rd));
    f = std::max(f, 0.0);
    c.Vz_Rd *= f;
    c.lVz += "T,";
    c.Out(c.tube ? "%sAbminderung:  " : "%sAbminderung V" OLI_SUB "z" OLI_RST ":  ", OLI_Line_Prefix);
    Print_Torsion_Stress(c, c.tube ? "" : "z", tz, W);
    Print_Torsion_Factor(c, c.tube ? "" : "z", f, c.flat || c.I, c.I);
    c.Out("  " SYM_ARROW "  V" OLI_SUB "%s%sRd" OLI_RST " = %.2lf kN\n", c.lVz.c_str(), c.tube ? "" : "z,", c.Vz_Rd * 0.001);
  }
  if (std::fabs(c.Vy) > 10) {
    double f = 0, ty = c.tau_t, W = W_t;
    if (c.rhs) f = 1 - r;
    else if (c.flat) f = Root_Or_Zero(1 - r);
    else if (c.I) W = p->I_T / std::max(p->T_FO, p->T_FU), ty = std::fabs(c.Tt) / W, f = Root_Or_Zero(1 - ty / c.tau_Rd);
    f = std::max(f, 0.0);
    c.Vy_Rd *= f;
    c.lVy += "T,";
    c.Out("%sAbminderung V" OLI_SUB "y" OLI_RST ":  ", OLI_Line_Prefix);
    Print_Torsion_Stress(c, "y", ty, W);
    Print_Torsion_Factor(c, "y", f, !c.rhs, false);
    c.Out("  " SYM_ARROW "  V" OLI_SUB "%sy,Rd" OLI_RST " = %.2lf kN\n", c.lVy.c_str(), c.Vy_Rd * 0.001);
  }
}

// ρ of EN 1993-1-1 6.2.8(3) against half the shear resistance.
double Rho(double V, double V_Rd) {
  double h = 0.5 * V_Rd;
  if (std::fabs(V) <= h + 0.001) return 0;
  if (h < 0.001) return 1;
  double r = std::fabs(V) / h - 1;
  return std::min(r * r, 1.0);
}

// One reduction factor of 6.2.8(3): half the shear resistance against the shear force, then ρ.
// The tube has one shear force and one ρ, written without an axis.
void Print_Rho(const Check& c, const char* part, const char* axis, const std::string& label, double V, double V_Rd,
               double rho) {
  const std::string ax = c.tube ? "" : axis, v_ed = c.tube ? std::string("V" OLI_SUB "Ed" OLI_RST)
                                             : "|V" OLI_SUB + ax + ",Ed" OLI_RST "|";
  const std::string v_rd = "V" OLI_SUB + label + ax + (c.tube ? "" : ",") + "Rd" OLI_RST;
  const std::string rho_s = c.tube ? std::string(SYM_RHO) : SYM_RHO OLI_SUB + ax + OLI_RST;
  if (!c.tube) c.Out("%s%s:  ", OLI_Line_Prefix, part);
  // A shear force above half the resistance reduces (rho > 0): the figures then part with half the
  // resistance below; the sign is that of the two figures.
  const Printed_Check p = Get_Printed_Check_GE(0.5 * V_Rd * 0.001, 2, std::fabs(V) * 0.001, 2, rho != 0);
  c.Out("%.1lf%s%s = %.*lf kN  %s  %s = %.*lf kN", 0.5, c.T(), v_rd.c_str(), p.a_decimals, 0.5 * V_Rd * 0.001,
        Get_Printed_Sign_LE(0.5 * V_Rd * 0.001, p.a_decimals, std::fabs(V) * 0.001, p.b_decimals), v_ed.c_str(), p.b_decimals,
        std::fabs(V) * 0.001);
  if (rho == 0) {
    c.Out(":  %s = %.0lf  (keine Abminderung)", rho_s.c_str(), 0.0);
  } else {
    double sq = std::pow(std::fabs(V) / (0.5 * V_Rd) - 1, 2);
    c.Out(":  %s = (%s/(%.1lf%s%s) - 1)² = %.3lf", rho_s.c_str(), v_ed.c_str(), 0.5, c.T(), v_rd.c_str(), sq);
    // rho is capped at 1 (Rho): a figure printed above 1 says so. This is no utilisation and
    // takes no figure of the utilisation rule.
    if (Compare_Printed_Values(sq, 3, 1.0, 3) > 0) c.Out(" > 1  " SYM_ARROW "  %s = 1", rho_s.c_str());
  }
  c.Out("\n");
}

// Beside a shear force beyond its resistance the section has no yield strength left for N or a
// moment: ρ = (2 V_Ed/V_pl,Rd - 1)² of EN 1993-1-1 6.2.8(3) and 6.2.10(3) exceeds 1 and 6.2.6(1)
// is not met, so each of them fails with the utilisation of a resistance of nothing, whatever
// tolerance the shear's own verdict is given. Ends the check (false).
bool Fail_Beside_Shear(Check& c) {
  c.Out("%sQuerkraft über V" OLI_SUB "pl,Rd" OLI_RST ": keine Tragfähigkeit für Normalkraft und Biegung  (EC 3-1-1, 6.2.8(3))\n",
        OLI_Line_Prefix);
  c.lN += "V,", c.lMy += "V,", c.lMz += "V,";
  c.N_Rd = c.My_Rd = c.Mz_Rd = 0;
  if (c.N != 0) Proof_Line(c, "|N" OLI_SUB "Ed" OLI_RST "|/N" OLI_SUB + c.lN + "Rd" OLI_RST, U_NO_RESISTANCE);
  if (c.My != 0) Proof_Line(c, "|M" OLI_SUB "y,Ed" OLI_RST "|/M" OLI_SUB + c.lMy + "y,Rd" OLI_RST, U_NO_RESISTANCE);
  if (c.Mz != 0) Proof_Line(c, "|M" OLI_SUB "z,Ed" OLI_RST "|/M" OLI_SUB + c.lMz + "z,Rd" OLI_RST, U_NO_RESISTANCE);
  c.U_pl = std::max(c.U_pl, U_NO_RESISTANCE);
  return false;
}

// Shear checks V_Ed <= V_pl,T,Rd per axis; false when a shear force is not carried or leaves no
// resistance for N or a moment beside it. EN 1993-1-1 6.2.6(1) and 6.2.7(9) hold whatever else
// acts: with N or a moment the shear is checked as well, and only up to V_pl,T,Rd does it reduce
// the yield strength by ρ (6.2.8). Whether V_Ed lies beyond V_pl,T,Rd asks the printed figure of
// its utilisation by the plain rule (a figure of 1.000 is V_pl,Rd itself, where ρ = 1), never the
// engineer's tolerance, which belongs to the shear's own verdict.
bool Shear(Check& c) {
  bool vz = std::fabs(c.Vz) > 10, vy = std::fabs(c.Vy) > 10;
  if (vz || vy) {
    Heading(c, "Querkraft");
    bool carried = true, beyond = false;
    auto prove = [&](double u, const std::string& ratio) {
      Proof_Line(c, ratio, u);
      c.U_pl = std::max(c.U_pl, u);
      carried = carried && Is_Utilisation_Ok(u);
      beyond = beyond || !Is_Model_Gate_Passed(u);
    };
    if (vz)
      prove(Utilisation(c.Vz, c.Vz_Rd), c.tube ? "V" OLI_SUB "Ed" OLI_RST "/V" OLI_SUB + c.lVz + "Rd" OLI_RST
                                               : "|V" OLI_SUB "z,Ed" OLI_RST "|/V" OLI_SUB + c.lVz + "z,Rd" OLI_RST);
    if (vy) prove(Utilisation(c.Vy, c.Vy_Rd), "|V" OLI_SUB "y,Ed" OLI_RST "|/V" OLI_SUB + c.lVy + "y,Rd" OLI_RST);
    if (c.N == 0 && !c.Moment()) return carried;
    if (beyond) return Fail_Beside_Shear(c);
    c.Out(c.tube ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n", OLI_Line_Prefix);
    if (vz) {
      c.rho_z = Rho(c.Vz, c.Vz_Rd);
      Print_Rho(c, c.I ? "Steg" : "z-Ri", "z", c.lVz, c.Vz, c.Vz_Rd, c.rho_z);
    }
    if (vy) {
      c.rho_y = Rho(c.Vy, c.Vy_Rd);
      Print_Rho(c, c.I ? "Flansche" : "y-Ri", "y", c.lVy, c.Vy, c.Vy_Rd, c.rho_y);
    }
  } else if (std::fabs(c.Tt) > 100 && (c.N != 0 || c.Moment())) {
    // Torsion alone reduces the yield strength by 1 - (1 - (τ_t/τ_Rd)²)^1/2, which never exceeds 1.
    double r = c.tau_Rd > 0 ? c.tau_t / c.tau_Rd : 1;
    double rho = 1 - Root_Or_Zero(1 - r * r);
    c.rho_y = c.rho_z = rho;
    if (c.tube) c.Out("%sAbminderungsfaktor:  " SYM_RHO " = ", OLI_Line_Prefix);
    else c.Out("%sAbminderungsfaktoren:  " SYM_RHO OLI_SUB "y" OLI_RST " = " SYM_RHO OLI_SUB "z" OLI_RST " = ", OLI_Line_Prefix);
    if (rho <= 0.001) c.Out("%.0lf  (keine Abminderung)", 0.0);
    else c.Out("1 - (1-(" SYM_TAU OLI_SUB "t,Ed" OLI_RST "/" SYM_TAU OLI_SUB "Rd" OLI_RST ")²)" OLI_SUP "1/2" OLI_RST " = %.3lf", rho);
    c.Out("\n");
  }
  return true;
}

// |N_Ed|/N_Rd with the resistance as reduced so far; false when its utilisation is not carried.
bool Prove_Normal(Check& c) {
  const double u = Utilisation(c.N, c.N_Rd);
  Proof_Line(c, "|N" OLI_SUB "Ed" OLI_RST "|/N" OLI_SUB + c.lN + "Rd" OLI_RST, u);
  c.U_pl = std::max(c.U_pl, u);
  return Is_Utilisation_Ok(u);
}

// The normal-force resistance of the area left by the shear; false when none is left.
bool Normal_With_Shear(Check& c) {
  if (std::fabs(c.N) <= 10 || (c.rho_z <= 0.001 && c.rho_y <= 0.001)) return true;
  const Profile_Record* p = c.p;
  c.Out("%s" OLI_UNDERLINE "Normalkraft und Querkraft%s\n", OLI_Line_Prefix, std::fabs(c.Tt) > 100 ? "/Torsion" : "");
  c.lN += "V,";
  if (c.tube) {
    double rho = std::max(c.rho_z, c.rho_y);
    c.N_Rd = (1 - rho) * p->A * c.f_y / c.g;
    c.Out("%sN" OLI_SUB "%sRd" OLI_RST " = A" OLI_SUB "%s" OLI_RST "%s(1-" SYM_RHO ")%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
          " = %.2lf kN\n",
          OLI_Line_Prefix, c.lN.c_str(), c.lA.c_str(), c.T(), c.T(), c.N_Rd * 0.001);
  } else {
    double A_w, A_f;
    if (c.I) {
      A_f = p->B_FO * p->T_FO + p->B_FU * p->T_FU, A_w = p->A - A_f;
    } else if (c.flat) {
      double h = p->H, t = p->T_W;
      A_w = h >= 5 * t ? p->A : (5 * h <= t ? 0 : p->A * h / (5 * t));
      A_f = p->A - A_w;
    } else {
      A_w = p->A_Vz, A_f = p->A - p->A_Vz;
    }
    double dAw = c.rho_z * A_w, dAf = c.rho_y * A_f;
    c.A_red = p->A - dAw - dAf;
    c.lA = "red";
    c.N_Rd = c.A_red * c.f_y / c.g;
    if (c.detail >= 2 && c.rho_z > 0.001)
      c.Out("%s%s:  " SYM_DELTA "A" OLI_SUB "w" OLI_RST " = " SYM_RHO OLI_SUB "z" OLI_RST "%sA" OLI_SUB "w" OLI_RST
            " = %.2lf cm²,  A" OLI_SUB "w" OLI_RST " = %.2lf cm²\n",
            OLI_Line_Prefix, c.I ? "Steg" : "z-Ri", c.T(), dAw * 0.01, A_w * 0.01);
    if (c.detail >= 2 && c.rho_y > 0.001)
      c.Out("%s%s:  " SYM_DELTA "A" OLI_SUB "f" OLI_RST " = " SYM_RHO OLI_SUB "y" OLI_RST "%sA" OLI_SUB "f" OLI_RST
            " = %.2lf cm²,  A" OLI_SUB "f" OLI_RST " = %.2lf cm²\n",
            OLI_Line_Prefix, c.I ? "Flansche" : "y-Ri", c.T(), dAf * 0.01, A_f * 0.01);
    c.Out("%s  " SYM_ARROW "  N" OLI_SUB "%sRd" OLI_RST " = A" OLI_SUB "%s" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
          " = %.2lf kN",
          OLI_Line_Prefix, c.lN.c_str(), c.lA.c_str(), c.T(), c.N_Rd * 0.001);
    if (c.detail >= 2) {
      c.Out(",  A" OLI_SUB "%s" OLI_RST " = A", c.lA.c_str());
      if (c.rho_z > 0.001) c.Out(" - " SYM_DELTA "A" OLI_SUB "w" OLI_RST);
      if (c.rho_y > 0.001) c.Out(" - " SYM_DELTA "A" OLI_SUB "f" OLI_RST);
      c.Out(" = %.2lf cm²\n", c.A_red * 0.01);
    }
    c.Out("\n");
  }
  // With V_Ed at V_pl,Rd (rho = 1) no yield strength is left for N (6.2.8(3)): the normal force
  // beside it fails, whatever moment acts, with the utilisation of a resistance of nothing.
  if (c.N_Rd < 0.001) return Prove_Normal(c);
  return true;
}

// Normal force without moment, N_Ed <= N_Rd; false when its utilisation is not carried.
bool Normal_Alone(Check& c) {
  if (std::fabs(c.N) <= 10 || c.Moment()) return true;
  Heading(c, "Normalkraft");
  return Prove_Normal(c);
}

// Moment resistances reduced by the shear (EN 1993-1-1 6.2.8).
void Bending_With_Shear(Check& c) {
  if (!c.Moment() || (c.rho_z <= 0.001 && c.rho_y <= 0.001)) return;
  const Profile_Record* p = c.p;
  c.Out("%s" OLI_UNDERLINE "Biegung und Querkraft%s\n", OLI_Line_Prefix, std::fabs(c.Tt) > 100 ? "/Torsion" : "");
  if (c.tube) {
    double rho = std::max(c.rho_z, c.rho_y);
    c.lMy += "V,";
    c.My_Rd = (1 - rho) * p->W_Pl_Y * c.f_y / c.g;
    c.Out("%sM" OLI_SUB "%sRd" OLI_RST " = W" OLI_SUB "pl" OLI_RST "%s(1-" SYM_RHO ")%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
          " = %.2lf kNm\n",
          OLI_Line_Prefix, c.lMy.c_str(), c.T(), c.T(), c.My_Rd * 1e-6);
    return;
  }
  if (c.rho_z > 0.001) {
    double Wf = c.flat ? 0
                       : p->B_FU * p->T_FU * (p->H - p->Z_S - p->T_FU / 2) + p->B_FO * p->T_FO * (p->Z_S - p->T_FO / 2);
    double Ww = p->W_Pl_Y - Wf, WV = p->W_Pl_Y - c.rho_z * Ww;
    c.My_Rd = WV * c.f_y / c.g;
    c.lMy += "V,";
    if (c.flat)
      c.Out("%sz-Ri:  W" OLI_SUB "V,y" OLI_RST " = (1-" SYM_RHO OLI_SUB "z" OLI_RST ")%sW" OLI_SUB "pl,y" OLI_RST
            " = %.2lf cm" SYM_CUBED "\n",
            OLI_Line_Prefix, c.T(), (p->W_Pl_Y - c.rho_z * p->W_Pl_Y) * 0.001);
    else
      c.Out("%s%s:  W" OLI_SUB "V,y" OLI_RST " = W" OLI_SUB "pl,y" OLI_RST " - " SYM_RHO OLI_SUB "z" OLI_RST "%sW" OLI_SUB
            "pl,w" OLI_RST " = %.2lf cm" SYM_CUBED ",  W" OLI_SUB "pl,w" OLI_RST " = W" OLI_SUB "pl,y" OLI_RST "-W" OLI_SUB
            "pl,y,f" OLI_RST " = %.2lf cm" SYM_CUBED ",  W" OLI_SUB "pl,y,f" OLI_RST " = 2%sb" OLI_SUB "f" OLI_RST "%st" OLI_SUB
            "f" OLI_RST "%sz" OLI_SUB "f" OLI_RST " = %.2lf cm" SYM_CUBED "\n",
            OLI_Line_Prefix, c.I ? "Steg" : "z-Ri", c.T(), WV * 0.001, Ww * 0.001, c.T(), c.T(), c.T(), Wf * 0.001);
    c.Out("%s  " SYM_ARROW "  M" OLI_SUB "%sy,Rd" OLI_RST " = W" OLI_SUB "V,y" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
          " = %.2lf kNm\n",
          OLI_Line_Prefix, c.lMy.c_str(), c.T(), c.My_Rd * 1e-6);
  }
  if (c.rho_y > 0.001) {
    double Wf = c.flat ? p->W_Pl_Z : (p->T_FU * p->B_FU * p->B_FU + p->T_FO * p->B_FO * p->B_FO) / 4;
    double WV = p->W_Pl_Z - c.rho_y * Wf;
    c.Mz_Rd = WV * c.f_y / c.g;
    c.lMz += "V,";
    if (c.flat)
      c.Out("%sy-Ri:  W" OLI_SUB "V,z" OLI_RST " = (1-" SYM_RHO OLI_SUB "y" OLI_RST ")%sW" OLI_SUB "pl,z" OLI_RST
            " = %.2lf cm" SYM_CUBED "\n",
            OLI_Line_Prefix, c.T(), WV * 0.001);
    else
      c.Out("%s%s:  W" OLI_SUB "V,z" OLI_RST " = W" OLI_SUB "pl,z" OLI_RST " - " SYM_RHO OLI_SUB "y" OLI_RST "%sW" OLI_SUB
            "pl,z,f" OLI_RST " = %.2lf cm" SYM_CUBED ",  W" OLI_SUB "pl,z,f" OLI_RST " = 2%sb" OLI_SUB "f" OLI_RST "%st" OLI_SUB
            "f" OLI_RST "%sb" OLI_SUB "f" OLI_RST "/4 = %.2lf cm" SYM_CUBED "\n",
            OLI_Line_Prefix, c.I ? "Flansche" : "y-Ri", c.T(), WV * 0.001, c.T(), c.T(), c.T(), Wf * 0.001);
    c.Out("%s  " SYM_ARROW "  M" OLI_SUB "%sz,Rd" OLI_RST " = W" OLI_SUB "V,z" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0
          " = %.2lf kNm\n",
          OLI_Line_Prefix, c.lMz.c_str(), c.T(), c.Mz_Rd * 1e-6);
  }
}

// One moment resistance reduced by the normal force: the factor above 1 is shown and not applied.
struct Normal_Reduction {
  const char* axis;      // "y" or "z"
  double f;              // the factor as formed
  double& M_Rd;
  std::string& label;
};

// The factor's figure, its comparison with 1 and, above 1, the note that 1 is taken.
void Print_Factor_Limit(const Check& c, const Normal_Reduction& r) {
  const bool capped = r.f > 1;
  const Printed_Check p = Get_Printed_Check_LE(r.f, 3, 1.0, 0, capped);
  c.Out("%.*lf  %s  %.*lf", p.a_decimals, r.f, p.sign, p.b_decimals, 1.0);
  if (capped) c.Out(" " SYM_ARROW " f" OLI_SUB "N,%s" OLI_RST " = 1", r.axis);
}

// Applies the factor and prints the reduced resistance "M_N,y,Rd = M_pl,y,Rd·f_N,y = ...".
void Apply_Normal_Reduction(Check& c, Normal_Reduction& r) {
  r.M_Rd *= std::clamp(r.f, 0.0, 1.0);
  r.label += "N,";
  c.Out("M" OLI_SUB "%s%s,Rd" OLI_RST " = M" OLI_SUB "pl,%s,Rd" OLI_RST "%sf" OLI_SUB "N,%s" OLI_RST " = %.2lf kNm", r.label.c_str(),
        r.axis, r.axis, c.T(), r.axis, r.M_Rd * 1e-6);
}

// Detail 1 of an I- or hollow section: the reduced resistance with its factor on one line.
void Print_Reduced_Resistance(Check& c, Normal_Reduction& r) {
  c.Out("%s", OLI_Line_Prefix);
  const double f = r.f;
  Apply_Normal_Reduction(c, r);
  c.Out(",  f" OLI_SUB "N,%s" OLI_RST " = %.3lf", r.axis, f);
  if (f > 1) c.Out(" " SYM_ARROW " f" OLI_SUB "N,%s" OLI_RST " = 1", r.axis);
  c.Out("\n");
}

// Flat bar (f_N = 1 - n², EN 1993-1-1 6.2.9.1 for a rectangle) and tube (f_N = 1 - n^1.7).
void Reduce_Bar(Check& c, Normal_Reduction& r, double n) {
  c.Out("%sAbminderung M" OLI_SUB "%s" OLI_RST ":  ", OLI_Line_Prefix, r.axis);
  c.Out(c.flat ? "f" OLI_SUB "N,%s" OLI_RST " = 1-n² = " : "f" OLI_SUB "N,%s" OLI_RST " = 1-n" OLI_SUP "1.7" OLI_RST " = ", r.axis);
  Print_Factor_Limit(c, r);
  c.Out(",  n = |N" OLI_SUB "Ed" OLI_RST "|/N" OLI_SUB "%sRd" OLI_RST " = %.3lf", c.lN.c_str(), n);
  if (c.tube) c.Out("\n%s", OLI_Line_Prefix);
  c.Out("  " SYM_ARROW "  ");
  Apply_Normal_Reduction(c, r);
  c.Out("\n");
}

// "n = |N_Ed|/N_Rd = ...,  a = (A - A_x)/A = ... ≤ 0.5" of an I- or hollow section.
void Print_N_And_A(const Check& c, double n, const char* deducted, double a) {
  c.Out(",  n = |N" OLI_SUB "Ed" OLI_RST "|/N" OLI_SUB "%sRd" OLI_RST " = %.3lf,  a = (A" OLI_SUB "%s" OLI_RST "-A" OLI_SUB "%s" OLI_RST
        ")/A" OLI_SUB "%s" OLI_RST " = %.3lf " SYM_LE " 0.5\n",
        c.lN.c_str(), n, c.lA.c_str(), deducted, c.lA.c_str(), a);
}

// "A_w = h_w·t_w·(1-ρ) = ... cm²" with the shear reduction where one applies.
void Print_Area(const Check& c, const char* text, const char* rho_axis, double rho, double A) {
  c.Out("%s", text);
  if (rho > 0.001) c.Out("%s(1-" SYM_RHO OLI_SUB "%s" OLI_RST ")", c.T(), rho_axis);
  c.Out(" = %.2lf cm²", A * 0.01);
}

// I-sections and rectangular hollow sections, EN 1993-1-1 6.2.9.1(5) with the areas left by the shear.
void Reduce_Plate_Section(Check& c, Normal_Reduction& ry, Normal_Reduction& rz, double n, double a, double a_w,
                          double Nc_y, double Nc_z, double hw, double Af_red) {
  const Profile_Record* p = c.p;
  const std::string Aw = std::string("A" OLI_SUB "w" OLI_RST " = h" OLI_SUB "w" OLI_RST) + c.T() + "t" OLI_SUB "w" OLI_RST;
  if (c.My != 0) {
    c.Out("%sAbminderung M" OLI_SUB "y" OLI_RST ":  ", OLI_Line_Prefix);
    const bool below = c.I && std::fabs(c.N) <= Nc_y + 0.001;
    if (c.I) {
      c.Out("N" OLI_SUB "c,lim" OLI_RST " = min(0.25%sN" OLI_SUB "%sRd" OLI_RST ", 0.5%sA" OLI_SUB "w" OLI_RST "%sf" OLI_SUB "y" OLI_RST
            "/" GAMMA_M0 ") = %.2lf kN",
            c.T(), c.lN.c_str(), c.T(), c.T(), Nc_y * 0.001);
      Print_Area(c, (",  " + Aw).c_str(), "z", c.rho_z, hw * p->T_W * (1 - c.rho_z));
      c.Out("\n");
      c.Out(below ? "%sN" OLI_SUB "Ed" OLI_RST " " SYM_LE " N" OLI_SUB "c,lim" OLI_RST ":  f" OLI_SUB "N,y" OLI_RST " = 1  " SYM_ARROW "  "
                  : "%s  N" OLI_SUB "Ed" OLI_RST " > N" OLI_SUB "c,lim" OLI_RST ":  ",
            OLI_Line_Prefix);
    }
    if (!below) {
      c.Out("f" OLI_SUB "N,y" OLI_RST " = (1-n)/(1-0.5%sa) = ", c.T());
      Print_Factor_Limit(c, ry);
      Print_N_And_A(c, n, "f", a);
      const std::string Af = std::string(OLI_Line_Prefix) + "  A" OLI_SUB "f" OLI_RST " = 2" + c.T() + "b" OLI_SUB "f" OLI_RST + c.T() +
                             "t" OLI_SUB "f" OLI_RST;
      Print_Area(c, Af.c_str(), "y", c.rho_y, Af_red);
      c.Out(",  A" OLI_SUB "%s" OLI_RST " = %.2lf cm²", c.lA.c_str(), c.A_red * 0.01);
      c.Out("  " SYM_ARROW "  ");
    }
    Apply_Normal_Reduction(c, ry);
    c.Out("\n");
  }
  if (c.Mz != 0) {
    c.Out("%sAbminderung M" OLI_SUB "z" OLI_RST ":  ", OLI_Line_Prefix);
    if (c.I) {
      c.Out("N" OLI_SUB "c,lim" OLI_RST " = A" OLI_SUB "w" OLI_RST "%sf" OLI_SUB "y" OLI_RST "/" GAMMA_M0 ") = %.2lf kN", c.T(), Nc_z * 0.001);
      Print_Area(c, (",  " + Aw).c_str(), "z", c.rho_z, hw * p->T_W * (1 - c.rho_z));
      c.Out("\n");
      if (std::fabs(c.N) <= Nc_z + 0.001 || n <= a + 0.001) {
        c.Out("%sN" OLI_SUB "Ed" OLI_RST " " SYM_LE " N" OLI_SUB "c,lim" OLI_RST " oder n " SYM_LE " a:  f" OLI_SUB "N,z" OLI_RST
              " = 1  " SYM_ARROW "  ",
              OLI_Line_Prefix);
      } else {
        c.Out("%s  N" OLI_SUB "Ed" OLI_RST " > N" OLI_SUB "c,lim" OLI_RST " und n > a:  f" OLI_SUB "N,z" OLI_RST
              " = 1-((n-a)/(1-a))² = ",
              OLI_Line_Prefix);
        Print_Factor_Limit(c, rz);
        c.Out("%s  " SYM_ARROW "  ", OLI_Line_Prefix);
      }
    } else {
      c.Out("f" OLI_SUB "N,z" OLI_RST " = (1-n)/(1-0.5%sa) = ", c.T());
      Print_Factor_Limit(c, rz);
      Print_N_And_A(c, n, "w", a_w);
      const std::string Aw2 = std::string(OLI_Line_Prefix) + "  A" OLI_SUB "w" OLI_RST " = 2" + c.T() + "h" OLI_SUB "w" OLI_RST + c.T() +
                              "t" OLI_SUB "w" OLI_RST;
      Print_Area(c, Aw2.c_str(), "z", c.rho_z, 2 * hw * p->T_W * (1 - c.rho_z));
      c.Out("%s  " SYM_ARROW "  ", OLI_Line_Prefix);
    }
    Apply_Normal_Reduction(c, rz);
    c.Out("\n");
  }
}

// Moment resistances reduced by the normal force (EN 1993-1-1 6.2.9.1).
void Bending_With_Normal(Check& c) {
  if (std::fabs(c.N) <= 10 || !c.Moment()) return;
  const Profile_Record* p = c.p;
  Heading(c, "Biegung und Normalkraft");
  const double n = c.N_Rd > 0.001 ? std::fabs(c.N) / c.N_Rd : 1000;
  Normal_Reduction ry{"y", 1, c.My_Rd, c.lMy}, rz{"z", 1, c.Mz_Rd, c.lMz};
  if (c.flat || c.tube) {
    const double f = c.flat ? (n > 1 ? 0 : 1 - n * n) : (std::pow(n, 1.7) > 1 ? 0 : 1 - std::pow(n, 1.7));
    ry.f = rz.f = f;
    if (c.My != 0) Reduce_Bar(c, ry, n);
    if (c.Mz != 0 && !c.tube) Reduce_Bar(c, rz, n);
    return;
  }
  const double hw = p->H - p->T_FO - p->T_FU;
  const double Af_red = (1 - c.rho_y) * (p->B_FO * p->T_FO + p->B_FU * p->T_FU);
  const double a = c.A_red > 0 ? std::min((c.A_red - Af_red) / c.A_red, 0.5) : 0;
  double a_w = 0, Nc_y = 0, Nc_z = 0;
  if (c.I) {
    // 6.2.9.1(4), (5): the limits come from the web's h_w t_w f_y / γ_M0, its yield strength
    // reduced by the shear that the web carries, V_z (6.2.8(3), (6.29)); V_y lies in the flanges
    // and leaves the web's limit as it is, about either axis.
    const double N_web = hw * p->T_W * (1 - c.rho_z) * c.f_y / c.g;
    Nc_y = std::min(0.25 * c.N_Rd, 0.5 * N_web);
    ry.f = std::fabs(c.N) <= Nc_y + 0.001 ? 1 : std::clamp((1 - n) / (1 - 0.5 * a), 0.0, 1.0);
    Nc_z = N_web;
    if (std::fabs(c.N) > Nc_z + 0.001 && n > a + 0.001) {
      const double s = std::pow((n - a) / (1 - a), 2);
      rz.f = s > 1 ? 0 : 1 - s;
    }
  } else {
    ry.f = (1 - n) / (1 - 0.5 * a);
    a_w = c.A_red > 0 ? std::min((c.A_red - 2 * hw * p->T_W * (1 - c.rho_z)) / c.A_red, 0.5) : 0;
    rz.f = (1 - n) / (1 - 0.5 * a_w);
  }
  if (c.detail >= 2) {
    Reduce_Plate_Section(c, ry, rz, n, a, a_w, Nc_y, Nc_z, hw, Af_red);
    return;
  }
  if (c.My != 0) Print_Reduced_Resistance(c, ry);
  if (c.Mz != 0) Print_Reduced_Resistance(c, rz);
}

// Bending check about one or both axes (EN 1993-1-1 6.2.9.1(6) for both).
void Bending(Check& c) {
  if (!c.Moment()) return;
  Heading(c, "Biegung");
  double u;
  if (c.My == 0 || c.Mz == 0 || c.tube) {
    bool y = c.My != 0;
    u = Utilisation(y ? c.My : c.Mz, y ? c.My_Rd : c.Mz_Rd);
    Proof_Line(c, y ? "|M" OLI_SUB "y,Ed" OLI_RST "|/M" OLI_SUB + c.lMy + "y,Rd" OLI_RST
                    : "|M" OLI_SUB "z,Ed" OLI_RST "|/M" OLI_SUB + c.lMz + "z,Rd" OLI_RST,
               u);
  } else {
    double n = c.N_Rd > 0.001 ? std::fabs(c.N) / c.N_Rd : 1000, a = 1, b = 1;
    // 6.2.9.1(6): 1.66/(1 - 1.13 n²) between 1 and 6; a denominator of 0 or below gives 6 or 1.
    if (c.rhs) a = b = std::clamp(1.66 / (1 - 1.13 * n * n), 1.0, 6.0);
    else if (c.I) a = 2, b = std::max(5 * n, 1.0);
    double ty = c.My_Rd <= 0.001 ? 1000 : std::pow(std::fabs(c.My) / c.My_Rd, a);
    double tz = c.Mz_Rd <= 0.001 ? 1000 : std::pow(std::fabs(c.Mz) / c.Mz_Rd, b);
    u = std::max(Round_Utilisation(ty + tz), 0.0);
    c.Any("%s", OLI_Line_Prefix);
    if (c.detail >= 1) c.Any("Nachweis: ");
    if (c.flat)
      c.Any("|M" OLI_SUB "y,Ed" OLI_RST "|/M" OLI_SUB "%sy,Rd" OLI_RST " + |M" OLI_SUB "z,Ed" OLI_RST "|/M" OLI_SUB "%sz,Rd" OLI_RST,
            c.lMy.c_str(), c.lMz.c_str());
    else
      c.Any("(|M" OLI_SUB "y,Ed" OLI_RST "|/M" OLI_SUB "%sy,Rd" OLI_RST ")" OLI_SUP SYM_ALPHA OLI_RST " + (|M" OLI_SUB "z,Ed" OLI_RST
            "|/M" OLI_SUB "%sz,Rd" OLI_RST ")" OLI_SUP SYM_BETA OLI_RST,
            c.lMy.c_str(), c.lMz.c_str());
    if (c.detail >= 1) {
      // The two terms with the decimals whose sum gives U's figure.
      Printed_Term t[2] = {{ty, UTILISATION_DECIMALS}, {tz, UTILISATION_DECIMALS}};
      Choose_Term_Decimals(2, t, [](const double* v) { return v[0] + v[1]; }, u, Get_Utilisation_Shown_Value);
      c.Any(" = %.*lf + %.*lf", t[0].decimals, ty, t[1].decimals, tz);
    }
    c.Any(" = %s" OLI_RST "\n", Get_Utilisation_Proof_Text(u).c_str());
    if (c.detail >= 1 && !c.flat) {
      c.Any("%s  mit " SYM_ALPHA " = %.2lf,  " SYM_BETA " = %.2lf", OLI_Line_Prefix, a, b);
      if (c.I) c.Any(" = 5%sn " SYM_GE " 1", c.T());
      c.Any("\n");
    }
  }
  c.U_pl = std::max(c.U_pl, u);
}

}  // namespace

int Check_Section_Plastic_EC3(Profile_Record* p, double gamma_M0, int no_raise, int material_E, int proof, double N,
                              double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                              double* U, double* U_pl, double* U_ct, FILE* list, int detail) {
  if (U) *U = 0;
  if (U_pl) *U_pl = 0;
  if (U_ct) *U_ct = 0;
  if (!p) return 2;
  auto small = [](double v, double limit) { return std::fabs(v) < limit ? 0.0 : v; };
  Check c{p, list, detail, gamma_M0, p->Material.Fy, 0,
          small(N, 10), small(M_y, 100), small(M_z, 100), small(V_y, 10), small(V_z, 10), small(T_t, 100),
          small(T_w, 100), small(B, 1000), false, false, false, false};
  c.tau_Rd = Calc_Shear_Design_Strength(c.f_y, gamma_M0);
  auto finish = [&](int result) {
    c.U = std::max(c.U, c.U_pl);
    if (U) *U = c.U;
    if (U_pl) *U_pl = c.U_pl;
    return result;
  };
  const double F[8] = {c.N, c.My, c.Mz, c.Vy, c.Vz, c.Tt, c.Tw, c.B};
  bool any = false;
  for (double v : F) any = any || std::fabs(v) >= 0.001;
  if (proof && !any) {
    c.Out("%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
    return 0;
  }
  int type = p->Shape_Type;
  c.I = Is_I_Profile_Type(type), c.rhs = type == 8, c.tube = type == 9, c.flat = type == 1;
  if (p->Kind == 2) {
    c.Out("%sV6-PLAX-Profil: Berechnung nicht möglich %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 2;
  }
  if (!(c.I || c.rhs || c.tube || c.flat)) {
    c.Out("%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 2;
  }
  if (c.I && (std::fabs(p->B_FO - p->B_FU) > 0.1 * std::max(p->B_FO, p->B_FU) ||
              std::fabs(p->T_FO - p->T_FU) > 0.1 * std::max(p->T_FO, p->T_FU))) {
    c.Out("%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich %s\n", OLI_Line_Prefix,
          Get_OLI_Mark_Red_Alert());
    return 2;
  }
  if (proof) {
    if (U_ct && !c.flat) {
      *U_ct = Calc_Section_CT_Utilisation(p, 0, -c.N, -c.My, -c.Mz, gamma_M0, no_raise, material_E, list, detail);
      c.U = std::max(c.U, *U_ct);
      if (list && detail >= 2 && *U_ct > 0.001) Add_OLI_Para_Space(0.3);
    }
    if (c.tube) {
      bool v2 = c.Vy != 0 && c.Vz != 0, m2 = c.My != 0 && c.Mz != 0;
      double V = std::hypot(c.Vy, c.Vz), M = std::hypot(c.My, c.Mz);
      if (v2 || m2) {
        c.Out("%sKreis-Hohlprofil:  ", OLI_Line_Prefix);
        if (v2) c.Out("V = (V" OLI_SUB "y" OLI_RST "²+V" OLI_SUB "z" OLI_RST "²)" OLI_SUP "1/2" OLI_RST " = %.2lf kN", V * 0.001);
        if (v2 && m2) c.Out(",  ");
        if (m2) c.Out("M = (M" OLI_SUB "y" OLI_RST "²+M" OLI_SUB "z" OLI_RST "²)" OLI_SUP "1/2" OLI_RST " = %.2lf kNm", M * 1e-6);
        c.Out("\n");
      }
      c.Vz = V, c.Vy = 0, c.My = M, c.Mz = 0;
    }
    Print_Heading(c);
    if (c.I) {
      bool problem = false;
      if (std::fabs(c.N) > 10 || std::fabs(c.My) > 10 || std::fabs(c.Mz) > 10)
        problem = Check_Plate_Buckling_Class(p, 1, -c.N, -c.My, -c.Mz, gamma_M0, list, 1) != 0;
      if (std::fabs(c.Vy) > 10 || std::fabs(c.Vz) > 10)
        problem = Check_Web_Shear_Buckling(p->H - p->T_FO - p->T_FU, p->T_W, c.f_y, p->Material.E, list, 1) != 0 || problem;
      if (problem) {
        c.Out("%sNachweis nicht möglich %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
        return finish(2);
      }
    }
    if (std::fabs(c.Tw) > 100 || std::fabs(c.B) > 1000 || c.Tw != 0 || c.B != 0) {
      if (c.tube || c.flat) {
        if (std::fabs(c.Tw) > 100 || std::fabs(c.B) > 1000)
          c.Out(c.tube ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"
                       : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                OLI_Line_Prefix);
        c.Tw = c.B = 0;
      } else {
        c.Out("%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n", OLI_Line_Prefix,
              Get_OLI_Mark_Red_Alert());
        return finish(2);
      }
    }
  }
  Set_Section_Wpl_Switch(1);
  Check_Profile(p, nullptr, 0, "");
  Set_Section_Wpl_Switch(0);
  Resistances(c);
  if (!proof) return 0;
  if (!Torsion(c)) return finish(0);
  Shear_Under_Torsion(c);
  if (!Shear(c)) return finish(0);
  if (!Normal_With_Shear(c)) return finish(0);
  if (!Normal_Alone(c)) return finish(0);
  Bending_With_Shear(c);
  Bending_With_Normal(c);
  Bending(c);
  return finish(0);
}
