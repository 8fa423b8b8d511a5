// Section proof of a member section: elastic stresses of the section model with their extreme
// points, the normal, shear and equivalent stress checks (DIN 18800 El. 747/749/750,
// EN 1993-1-1 6.2.1(5), EN 1999-1-1 6.2.1(5)), one plastic method, the c/t class and flexural
// buckling with the curves of EN 1993-1-1 Tables 6.1 and 6.2, the fire case included.
#include "sectioncheck/section_proof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/numeric.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "base/utilisation_rule.h"
#include "material/alu_grades.h"
#include "material/profil_table.h"
#include "thinwall/steel_grades.h"
#include "sectioncheck/plo_proof.h"
#include "sectioncheck/classify_model.h"
#include "sectioncheck/plastic_axis.h"
#include "material/section_proof_model.h"
#include "sectioncheck/section_proof_tsv.h"
#include "thinwall/dwqb.h"
#include "thinwall/section_util.h"
#include "thinwall/stress_tables.h"

// Turns one set of section forces (kN, kNm, kNm²) into stresses, utilisations and a bit code
// telling which results were found. Check_Section_Proof fills a Proof, has the method bits chosen,
// and goes one of two ways: a general section is rated from its area and two moduli, other shapes
// through a section model. On the model path stresses and strengths come first, then the plastic
// methods, then the elastic and class checks that read their utilisation and level. A failed
// plastic method swaps its bit for the elastic replacement set, which later steps then see. Model
// values and stresses lie in global tables, so the model must be built before they are read. Text
// is logged while this pointer is non-null.
FILE* Section_Proof_Log = nullptr;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT3 = 1.7320508075688772;
const char* const PREFIX = "   ";

// Symbol texts of the notation: ratio label, shear force, St. Venant torsion, warping torsion,
// bimoment.
struct Notation {
  const char *ratio, *shear, *t_t, *t_w, *bimoment;
};
const Notation EC_NOTATION = {"c/t", "V", "T" OLI_SUB "t" OLI_RST, "T" OLI_SUB "w" OLI_RST, "B"};
const Notation DIN_NOTATION = {"b/t", "Q", "T" OLI_SUB "p" OLI_RST, "T" OLI_SUB "s" OLI_RST, "M" OLI_SUB SYM_OMEGA OLI_RST};

// Arguments go straight into a printf-style format, so their number and types must match it. They
// are evaluated even when no log is open; an expensive argument therefore costs time in silent
// runs too.
template <typename... Args>
void Log(const char* format, Args... args) {
  if (Section_Proof_Log) Get_ZEB_Stdio()->fprintf(Section_Proof_Log, format, args...);
}


// Reads the shared result row of the section model built last, so Build_Proof_Section_Model must
// have succeeded for the present section first. Values are in cm units: area in cm², moduli in
// cm³, thickness in cm. The general-section path has no model and must not call this.
double Result(int row) { return DWQB_Exchange.DWQB_Section_Result[row]; }

// Working state of one proof, handed by reference through the steps. Forces are in kN, kNm and
// kNm², stresses and strengths in N/mm²; calls into the section model and the plastic methods
// convert to kN and cm.
struct Proof {
  int std_code;
  bool alu, spatial;
  // Bits put into the working set when a plastic method cannot be used or fails, so that a proof
  // is still made.
  int c;          // elastic replacement set
  // Changes during the run: failing methods and elastic rules that turn out not to apply clear
  // their bits. The log and the final checks read what is left, not what was asked for.
  int set;        // working method bits
  int result;
  int grade_id;
  int L;          // named-profile number
  double F[8];    // N, V_y, V_z, T_t, M_y, M_z, T_w, B
  // Handed out as O1 to O10: two edge stresses, shear stress, equivalent stress, governing stress,
  // limit moment, c/t utilisation of internal and of outstand parts, section utilisation, buckling
  // utilisation. An entry that no step writes stays 0.
  double O[10];
  double f_y, f_y_theta, f_yd, E, k_N, factor;
  // Stress in kN/m² per unit of moment or bimoment, built from plastic values and used by the El.
  // 750 reserve alone. Zero means that the share is left out.
  double k_y, k_z, k_B;
  double sigma_min, sigma_max, sigma_abs, tau_abs, sigma_v_abs;
  double U;       // current plastic utilisation
  int level;      // 0 elastic-elastic, 1 elastic-plastic, 2 plastic-plastic
  int flags;
  Notation notation;
  Section_Code_Record* code;
  char* name;
  Section_Proof_Data_Record* data;
  Section_Proof_Result_Record* record;
  double gamma_M0, gamma_M1;
};

// The type is looked up from the fifth character on, so a non-null name must hold at least four
// characters before its end. A null name gives type 0.
int Name_Type(const char* name) { return name ? Get_Profile_Type_Of_Name(name + 4) : 0; }

// The El. 750 reserve goes together with the failed method, and the elastic replacement set comes
// in. This must happen before Model_Proof tests the set for the elastic checks, otherwise the
// section would be left without them.
void Fail_Method(Proof& p, int bit) {
  p.result |= PROOF_R_METHOD_FAILED;
  p.set = (p.set & ~(bit | PROOF_EL_750)) | p.c;
}

// Whether the elastic stresses leave f_y,d: the largest sigma_v above it, however little (the plain
// rule of a model gate, no tolerance).
bool Elastic_Stress_Exceeds(const Proof& p) {
  // With no design strength the answer is false, which also avoids the division by zero; Strengths
  // reports that case as not proven.
  return p.f_yd > 0 && !Is_Model_Gate_Passed(p.sigma_v_abs / p.f_yd);
}

// The procedure level a plastic result of utilisation U asks for. Class 3 is shown by the elastic
// resistance (EN 1993-1-1 5.5.2(1), 6.2.1(5)): while the largest elastic stress stays within f_y,d
// the class-3 limits stand, whatever the plastic method gives; only a stress beyond it calls on the
// plastic resistance and with it the class-2 limits. Class 1 where the caller allows plastic hinges
// (flags bit 2) and the plastic resistance is used up.
int Plastic_Level(Proof& p, double U, int level) {
  // This test comes first, so level 2 wins over the stress test and Class_By_Stress is then not
  // set. The bound lies a little below 1 so that a resistance used up but for rounding counts: U =
  // 0.9995 with the flag gives level 2, U = 0.99 goes on to the stress test.
  if (U > 0.999 && (p.flags & 4)) return 2;
  if (Elastic_Stress_Exceeds(p)) {
    if (p.record) p.record->Class_By_Stress = 1;
    return 1;
  }
  return level;
}

void Update_Level(Proof& p, double U) {
  // The level can rise but not fall: if it is 1 and the new result asks for 0, it stays 1. The
  // utilisation, in contrast, is replaced by the latest result even when that is smaller.
  p.level = std::max(Plastic_Level(p, U, p.level), p.level);
  p.U = U;
}

// ----- Set-up ---------------------------------------------------------------------------------

void Log_Forces(const Proof& p, const Section_Proof_Options* options) {
  // The low 16 bits of the second option word mark an accidental combination. They affect the log
  // line here; the partial factor itself was already chosen by the caller.
  if (options && (options->Word[1] & 0xFFFF))
    Log("%saußergewöhnliche Kombination:  %s" OLI_SUB "M" OLI_RST " = %.2f\n", PREFIX, SYM_GAMMA, p.gamma_M0);
  const double* F = p.F;
  if (p.spatial) {
    // The torsion printed here is the sum of the St. Venant and warping shares, F[3] + F[6]. The
    // split follows on its own line when there is warping torsion or a bimoment.
    Log("%sSchnittkräfte:  N = %.2f kN,  %s" OLI_SUB SYM_XI OLI_RST " = %.2f kN,  %s" OLI_SUB SYM_ETA OLI_RST
        " = %.2f kN\n%sMomente:  T = %.3f kNm,  M" OLI_SUB SYM_XI OLI_RST " = %.2f kNm,  M" OLI_SUB SYM_ETA OLI_RST
        " = %.2f kNm\n",
        PREFIX, F[0], p.notation.shear, F[1], p.notation.shear, F[2], PREFIX, F[3] + F[6], F[4], F[5]);
    if (F[6] != 0 || F[7] != 0)
      Log("%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm" OLI_SUP "2" OLI_RST "\n", PREFIX,
          p.notation.t_t, F[3], p.notation.t_w, F[6], p.notation.bimoment, F[7]);
  } else {
    Log("%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", PREFIX, F[0], p.notation.shear, F[2], F[4]);
  }
}

// ----- General section given by A, W_o, W_u -------------------------------------------

void General_Section(Proof& p) {
  // Here the shape numbers are in m² and m³, so kN and kNm give kN/m² and the factor 0.001 gives
  // MN/m². With A = 0.005, W_o = W_u = 0.0005, N = 100 and M = 50 the axial stress is 20 and the
  // edges get -80 and 120 MN/m². A zero area or modulus drops its share instead of dividing by
  // zero.
  double A = p.data->Shape_Numbers[0], W_o = p.data->Shape_Numbers[2], W_u = p.data->Shape_Numbers[3];
  double N = p.F[0], M = p.F[4];
  double s_N = A != 0 ? N / A : 0.0;
  // The modulus is taken by amount, so its sign in the input does not matter: a positive moment
  // always presses the upper edge and pulls the lower one.
  double s_o = W_o != 0 ? s_N - M * std::fabs(1 / W_o) : s_N;
  double s_u = W_u != 0 ? s_N + M * std::fabs(1 / W_u) : s_N;
  p.O[0] = s_o * 0.001, p.O[1] = s_u * 0.001;
  p.result |= PROOF_R_SIGMA;
  Log("%sSpannungen (elast.):  %s" OLI_SUB "o" OLI_RST " = %.2f MN/m" OLI_SUP "2" OLI_RST ",  %s" OLI_SUB "u" OLI_RST
      " = %.2f MN/m" OLI_SUP "2" OLI_RST,
      PREFIX, SYM_SIGMA, p.O[0], SYM_SIGMA, p.O[1]);
  if (p.set & PROOF_ELASTIC_ALL) {
    // Thickness 0 is passed because a general section has no plates from which a
    // thickness-dependent strength could be read.
    double f_y = p.alu ? Get_Alu_Grade_F0(p.grade_id) : Get_Steel_Grade_Fy(p.grade_id, 0);
    if (p.set & PROOF_FIRE) f_y *= p.data->K_Y_Fi;
    p.result |= 0x2900;
    p.O[4] = std::max(std::fabs(p.O[0]), std::fabs(p.O[1]));
    p.f_yd = p.gamma_M0 > 0 ? f_y / p.gamma_M0 : 0.0;
    p.O[8] = Rate_Load(p.O[4], p.f_yd);
    Log(",  %s/%s" OLI_SUB "R,d" OLI_RST " = %.1f/%.1f = %.3f\n", SYM_SIGMA, SYM_SIGMA, p.O[4], p.f_yd, p.O[8]);
  } else {
    Log("\n");
  }
}

// ----- Steps 4 to 7: the section model, its stresses and the strengths -------------------------

void Store_Points(Proof& p) {
  // Maps the seven point slots of the record to entries of the extreme-point table; slot 2, for
  // example, takes entry 6. The order of this list fixes the meaning of each slot for readers of
  // the record.
  static const int order[7] = {0, 1, 6, 2, 3, 7, 8};
  const Section_Stress_Tables& s = Section_Stress;
  for (int k = 0; k < 7; ++k) {
    int i = s.Extreme_Points[order[k]];
    // An extreme without a usable point is skipped. Its slot keeps the zeros from the clearing at
    // the start of the proof, so later slots do not move up.
    if (i < 0 || i >= s.Point_Count || i >= SECTION_MAX_POINTS) continue;
    // Coordinates are stored relative to the point given by DWQB_Y_S and DWQB_Z_S, not in the axes
    // in which the model was drawn.
    p.record->Points[k] = {s.Point_Y[i] - Result(DWQB_Y_S), s.Point_Z[i] - Result(DWQB_Z_S), s.Point_Sigma[i],
                           s.Point_Tau[i], s.Point_Sigma_V[i]};
  }
}

void Model_Stresses(Proof& p) {
  const double* F = p.F;
  // The model works in kN and cm: moments in kNm are multiplied by 100, the bimoment in kNm² by
  // 10000. Stresses come back in kN/cm² and are multiplied by 10 for N/mm². This call fills
  // Section_Stress, which must be done before Store_Points reads it.
  Calc_Section_Part_Stresses(F[0], F[1], F[2], F[3] * 100, F[4] * 100, F[5] * 100, F[6] * 100, F[7] * 10000);
  const double* x = Section_Stress.Extremes;
  p.sigma_min = x[0] * 10, p.sigma_max = x[1] * 10;
  p.sigma_abs = std::fabs(x[6]) * 10, p.tau_abs = std::fabs(x[7]) * 10, p.sigma_v_abs = std::fabs(x[8]) * 10;
  if (p.record) Store_Points(p);
  Log("%sNormalspannungen (elast.):  %s" OLI_SUB "max" OLI_RST " = %.2f MN/m" OLI_SUP "2" OLI_RST ",  %s" OLI_SUB
      "min" OLI_RST " = %.2f MN/m" OLI_SUP "2" OLI_RST "\n",
      PREFIX, SYM_SIGMA, p.sigma_max, SYM_SIGMA, p.sigma_min);
  Log("%sextr. Spannungen (elast.):  %s = %.2f MN/m" OLI_SUP "2" OLI_RST ",  %s = %.2f MN/m" OLI_SUP "2" OLI_RST
      ",  %s" OLI_SUB "v" OLI_RST " = %.2f MN/m" OLI_SUP "2" OLI_RST "\n",
      PREFIX, SYM_SIGMA, p.sigma_abs, SYM_TAU, p.tau_abs, SYM_SIGMA, p.sigma_v_abs);
}

void Strengths(Proof& p) {
  // The steel strength depends on thickness; the thickest part of the model decides, converted
  // from cm to mm.
  p.f_y = p.alu ? Get_Alu_Grade_F0(p.grade_id) : Get_Steel_Grade_Fy(p.grade_id, 10 * Result(DWQB_T_MAX));
  p.E = p.alu ? Get_Alu_Grade_E_G(p.grade_id, nullptr) : Get_Steel_Grade_E_G(p.grade_id, nullptr);
  bool fire = p.set & PROOF_FIRE;
  p.f_y_theta = fire ? p.f_y * p.data->K_Y_Fi : p.f_y;
  // In fire the classification gets the factor 0.85, the reduction that EN 1993-1-2 puts on
  // epsilon. It does not touch the strength, which is reduced by K_Y_Fi.
  p.factor = fire ? 0.85 : 1.0;
  p.f_yd = p.gamma_M0 > 0 ? p.f_y_theta / p.gamma_M0 : 0.0;
  if (p.f_yd <= 0) p.result |= PROOF_R_NOT_PROVEN;
  // Keeps the methods as chosen, before any fails or drops out. Finish stores the remaining set
  // separately, so comparing the two shows what changed.
  if (p.record) p.record->Method_Bits = p.set;
  double A = Result(DWQB_A);
  // Made so that k_N * N * 0.001 is in N/mm²: with A = 50 cm², k_N = 200, and 500 kN give 100
  // N/mm². Without an area the axial share is 0.
  p.k_N = A > 0 ? 10000 / A : 0.0;
}

// Plastic section moduli of the El. 750 reserve (named rolled I-profiles only).
void Plastic_Moduli(Proof& p) {
  p.k_y = p.k_z = p.k_B = 0;
  if (p.L < 1) {
    p.set &= ~PROOF_EL_750;
    return;
  }
  bool din = p.std_code != 1 && p.std_code != 2;
  double W_y = Result(DWQB_W_PL_Y), W_z = Result(DWQB_W_PL_Z);
  if (din) {
    // Outside the two Eurocode settings the plastic modulus is limited to 1.25 times the smaller
    // elastic one. With W_pl = 800 and elastic moduli of 600 and 650 cm³ the value used is 750.
    W_y = std::min(W_y, 1.25 * std::min(std::fabs(Result(DWQB_W_U_VMAX)), std::fabs(Result(DWQB_W_U_VMIN))));
    W_z = std::min(W_z, 1.25 * std::min(std::fabs(Result(DWQB_W_V_UMAX)), std::fabs(Result(DWQB_W_V_UMIN))));
  }
  bool type_1 = Name_Type(p.name) == 1;
  // The plane proof needs the y-axis factor alone. A missing modulus or a profile that is not type
  // 1 withdraws the El. 750 reserve but leaves the other checks as they are.
  if (!p.spatial) {
    if (W_y > 0) {
      p.k_y = 1e6 / W_y;
      if (!type_1) p.set &= ~PROOF_EL_750;
    } else {
      p.set &= ~PROOF_EL_750;
    }
    return;
  }
  p.k_y = W_y > 0 ? 1e6 / W_y : 0.0;
  p.k_z = W_z > 0 ? 1e6 / W_z : 0.0;
  double w = std::min(std::fabs(Result(DWQB_OMEGA_MIN)), std::fabs(Result(DWQB_OMEGA_MAX))), I_w = Result(DWQB_I_W);
  // The factor 1e8 covers kNm² to kNcm², kN/cm² to N/mm² and the 0.001 applied later in
  // Elastic_Checks. Without warping stiffness or warping ordinates the share is 0.
  p.k_B = (I_w > 0 && w > 0) ? w / I_w * 1e8 : 0.0;
  if (!(W_y > 0 && W_z > 0 && type_1)) p.set &= ~PROOF_EL_750;
}

void Stress_Results(Proof& p) {
  // In the plane proof the first two results are upper and lower edge, as in General_Section: a
  // positive moment puts the smallest stress on top. The spatial proof has no such edges and gives
  // maximum, then minimum.
  if (p.spatial || p.F[4] <= 0) p.O[0] = p.sigma_max, p.O[1] = p.sigma_min;
  else p.O[0] = p.sigma_min, p.O[1] = p.sigma_max;
  p.O[2] = p.tau_abs, p.O[3] = p.sigma_v_abs;
  p.result |= 0x700;
  // Starting point for the plastic methods: no plastic utilisation and level elastic-elastic. It
  // has to come before them, since Update_Level compares with the level stored here.
  p.U = 0, p.level = 0;
}

// ----- Plastic interaction by formula (plane proof) ------------------------------------

void Interaction(Proof& p, int pass_through) {
  p.level = 1;
  double D[6];
  // The partial factor is divided into a local copy. Doing it in the caller's data would reduce
  // the value again at each further proof with the same record.
  for (int i = 0; i < 6; ++i) D[i] = p.data->Interaction[i];
  D[4] = p.gamma_M0 > 0 ? D[4] / p.gamma_M0 : 0.0;
  double M_gr = 0, U = 0, pair[2] = {0, 0};
  int exceeded = 0;
  int error = Calc_Section_Utilisation(pass_through, p.F[0], p.F[4], p.F[2], D, p.code->Interaction_Kind, &M_gr,
                                       &exceeded, &U, pair);
  if (error == 0) {
    p.O[5] = M_gr;
    // The stress test behind this needs sigma_v_abs and f_yd, so Model_Stresses and Strengths must
    // have run. The level starts from 0 here and rises if the elastic stress leaves f_y,d or
    // plastic hinges are allowed and used up.
    p.level = Plastic_Level(p, U, 0);
    p.U = U;
    p.result |= 0x4F00;
    Log("%sAusnutzung aus Interaktion:  M" OLI_SUB "gr" OLI_RST " = %.2f kNm  %s  U" OLI_SUB "%s" OLI_RST " = %.3f\n",
        PREFIX, M_gr, SYM_ARROW, SYM_SIGMA, U);
    return;
  }
  // The formula gave no utilisation, so the elastic replacement set takes its place, and level and
  // utilisation go back to 0 to keep an unfinished plastic result out of the later maximum.
  p.set = (p.set & ~(PROOF_INTERACTION | PROOF_EL_750)) | p.c;
  p.result |= 0x11008700;
  p.level = 0, p.U = 0;
  Log("%s" OLI_BOLD "Fehler" OLI_RST " in Interaktion:  ", PREFIX);
  switch (error) {
    // For the known errors the pair holds the ratio found and the bound it went over, as the
    // printed text shows.
    case 1: Log("N / N" OLI_SUB "pl" OLI_RST " = %.2f > %.2f", pair[0], pair[1]); break;
    case 2:
      Log("%s / %s" OLI_SUB "pl" OLI_RST " = %.2f > %.2f", p.notation.shear, p.notation.shear, pair[0], pair[1]);
      break;
    case 3: Log("N" OLI_SUB "0" OLI_RST " / N" OLI_SUB "pl" OLI_RST " = %.2f > %.2f", pair[0], pair[1]); break;
    case 4: Log("M / M" OLI_SUB "pl" OLI_RST " = %.2f > %.2f", pair[0], pair[1]); break;
    default: Log("unbekannter Fehler !!!"); break;
  }
  Log("\n");
}

// ----- Steps 9 to 12: the plastic methods ------------------------------------------------------

void Plastic_Forces(const Proof& p, double* P) {
  const double* F = p.F;
  double v[8] = {F[0], F[1], F[2], F[3] * 100, F[4] * 100, F[5] * 100, F[6] * 100, F[7] * 10000};
  // The plastic methods want forces in the reference axes of the model. Unless the stress mode is
  // 1 they are turned by Ref_Alpha in a local array, so p.F keeps the axes in which the results
  // are logged and buckling is checked.
  if (Section_Stress.Stress_Mode != 1)
    Transform_Section_Forces(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], Section_Stress.Ref_Alpha,
                             Section_Stress.Stress_Mode);
  std::copy(v, v + 8, P);
}

void Log_TSV_Reason(const TSV_Result_Record& r, bool failed, int kind) {
  int S = r.Status;
  // The status bits are tested in the order in which the method places the forces, and the first
  // missing one gives the message. Status 0x13, for example, has 0x10, 0x1 and 0x2 but lacks 0x4,
  // so the normal force is named. A valid result can also lack a bit; then the reason is printed
  // without the notice of the elastic fallback.
  if (!(S & 0x10)) Log("%s" OLI_BOLD "Der Querschnitt kann nicht nachgewiesen werden !!!" OLI_RST "\n", PREFIX);
  else if (!(S & 0x1))
    Log("%s" OLI_BOLD "Die Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!" OLI_RST "\n", PREFIX);
  else if (!(S & 0x2) && (kind == 1 || kind == 14 || kind == 15))
    Log("%s" OLI_BOLD "Die Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!" OLI_RST "\n",
        PREFIX);
  else if (!(S & 0x2))
    Log("%s" OLI_BOLD "Die Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!" OLI_RST
        "\n",
        PREFIX);
  else if (!(S & 0x4))
    Log("%s" OLI_BOLD
        "Die Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!" OLI_RST "\n",
        PREFIX);
  else if (!(S & 0x8))
    Log("%s" OLI_BOLD "Das y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht "
        "aufgenommen werden !!!" OLI_RST "\n",
        PREFIX);
  else if (failed)
    Log("%s" OLI_BOLD "Unbekannter Fehler" OLI_RST " in Teilschnittgrößenverfahren !!!\n", PREFIX);
  if (failed) Log("%s" OLI_BOLD "Der Nachweis wird elastisch geführt !!!\n", PREFIX);
}

void TSV_Method(Proof& p, const double* P, const double* strength) {
  double forces[8];
  std::copy(P, P + 8, forces);
  if (!(p.set & PROOF_VARIANT)) {
    // El. 755: limit moments no higher than 1.25 times the elastic ones.
    double a_y = p.data->Method_Data[14], a_z = p.data->Method_Data[15];
    // The limit on the moment capacity is applied by raising the moment instead: 0.8 * a is a /
    // 1.25. With a_y = 1.5 the moment grows by 1.2, which has the same effect as cutting the
    // capacity from 1.5 to 1.25 times the elastic one. The bimoment goes with M_z. The change is
    // made on a copy, so the caller's forces stay as they were.
    if (a_y > 1.25) forces[4] *= 0.8 * a_y;
    if (a_z > 1.25) forces[5] *= 0.8 * a_z, forces[7] *= 0.8 * a_z;
  }
  TSV_Result_Record r;
  if (!Calc_TSV_Proof(forces, strength, p.code, p.data, p.name, &r)) {
    Fail_Method(p, PROOF_TSV);
    Log("%s" OLI_BOLD "Unbekannter Fehler" OLI_RST " in Teilschnittgrößenverfahren !!!\n", PREFIX);
    return;
  }
  if (p.record) p.record->TSV = r;
  Print_TSV_Result(Section_Proof_Log, nullptr, PREFIX, &r);
  bool valid = r.Status & TSV_U_VALID;
  if (valid) {
    Update_Level(p, r.U);
    // The limit moment is taken for the direction in which the moment acts, with M_y = 0 counted
    // as positive, and converted from kNcm to kNm.
    p.O[5] = std::fabs(forces[4] >= 0 ? r.M_max_s : r.M_min_s) * 0.01;
    p.result |= 0x4800;
  } else {
    Fail_Method(p, PROOF_TSV);
  }
  Log_TSV_Reason(r, !valid, Get_TSV_Options(p.code, p.data) & 0xF);
}

// A plastic method that found no result: the elastic checks take over.
void Fail_Plastic_Method(Proof& p, int bit, const char* method) {
  Fail_Method(p, bit);
  Log("%s" OLI_BOLD "Unbekannter Fehler" OLI_RST " %s !!!\n", PREFIX, method);
}

// A computed plastic result: procedure level, plastic bits and the limit moment (kNcm to kNm).
void Accept_Plastic_Result(Proof& p, double U, double M_y) {
  // A diagnostic of the method, not a message of the program: standard error, as the engine's others.
  if (U > 990000) std::fputs("  pl: U > 0.99e6\n", stderr);
  Update_Level(p, U);
  p.result |= 0x4800;
  p.O[5] = std::fabs(M_y) * 0.01;
}

// The per-line result lists of the plastic methods, asked for by the log and by the kept pair: one
// of each kind for the run, which each method reuses, grows or frees as it fills it.
PLO_Line_Result_List* PLO_Lines = nullptr;
TSVEX_Line_List* TSVEX_Lines = nullptr;

// The address a method fills its per-line results through, none when nobody reads them.
template <typename List>
List** Line_List_Address(List** list) {
  return (Section_Proof_Log || Get_Keep_Plastic_Results()) ? list : nullptr;
}

// Plastic limit state by strain iteration on the section model, with f_y,d and the PLO data.
void PLO_Method(Proof& p, const double* P) {
  const float* d = Get_PLO_Data(p.code, p.data);
  // Strengths and modulus go over in kN/cm², hence the factor 0.1. A last data value of 0 counts
  // as not given and becomes 1.0.
  PLO_Material_Record m{p.f_y_theta * 0.1, p.f_yd * 0.1, p.E * 0.1, d[3], d[4], 0, d[5] != 0 ? d[5] : 1.0};
  Plastic_Force_Record f{P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7]};
  PLO_Result_Record r{};
  PLO_Line_Result_List** lines = Line_List_Address(&PLO_Lines);
  const int ok = Calc_PLO_Proof(&f, &m, p.code, p.data, nullptr, &r, lines);
  // The kept pointer is renewed before success is tested, because the call may have moved or freed
  // the list even when it failed; an old pointer would then be left in the kept results.
  if (Kept_Plastic_Results* kept = Get_Kept_Plastic_Results()) kept->PLO_Lines = PLO_Lines;
  if (!ok) return Fail_Plastic_Method(p, PROOF_PLO, "im Verfahren der Dehnungsiteration");
  if (p.record) p.record->PLO = r;
  Print_DWQB_PLO_Result(Section_Proof_Log, nullptr, PREFIX, &f, &r, lines ? PLO_Lines : nullptr);
  if (r.Flags & PLO_COMPUTED) Accept_Plastic_Result(p, r.U, r.M_y);
}

// Extended partial-internal-forces method through an installed solver (none in this program:
// the method then fails and the elastic checks take over).
void TSVEX_Method(Proof& p, const double* P) {
  PLO_Material_Record m{p.f_y_theta * 0.1, p.f_yd * 0.1, p.E * 0.1, 0, 0, 0, 1.0};
  Plastic_Force_Record f{P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7]};
  TSVEX_Result_Record r{};
  TSVEX_Line_List** lines = Line_List_Address(&TSVEX_Lines);
  const int ok = Calc_TSVEX_Proof_Of_Record(&f, &m, p.code, p.data, nullptr, &r, lines);
  // As in PLO_Method, the list pointer is passed on even after a failure, since the call may have
  // changed it.
  if (Kept_Plastic_Results* kept = Get_Kept_Plastic_Results()) kept->TSVEX_Lines = TSVEX_Lines;
  if (!ok) return Fail_Plastic_Method(p, PROOF_TSVEX, "im Teilschnittgrößen-Verfahren");
  if (p.record) p.record->TSVEX = r;
  Print_TSVEX_Result(Section_Proof_Log, nullptr, PREFIX, &f, &r, lines ? TSVEX_Lines : nullptr);
  if (r.Flags & TSVEX_COMPUTED) Accept_Plastic_Result(p, r.U, r.M_y);
}

void Plastic_Methods(Proof& p) {
  // Must follow Model_Stresses and Strengths: the force transformation reads the stress mode and
  // the methods take the strengths found there. Interaction may have changed the set before this
  // test.
  if (!(p.set & (PROOF_PLO | PROOF_TSVEX | PROOF_TSV))) return;
  double P[8];
  Plastic_Forces(p, P);
  double strength[2] = {p.f_y_theta * 0.1, p.f_yd * 0.1};
  if (p.set & PROOF_PLO) PLO_Method(p, P);
  if (p.set & PROOF_TSVEX) TSVEX_Method(p, P);
  if (p.set & PROOF_TSV) TSV_Method(p, P, strength);
}

// ----- Elastic checks --------------------------------------------------------------------------

// El. 749 in the spatial proof: the four corner stresses stay within 0.8 f_y,d.
bool Corners_Within(const Proof& p) {
  // The four moduli belong to the corner points, so each corner gets one stress. If one of them is
  // 0 the stress cannot be formed and the corner limit is not applied.
  double W[4] = {Result(DWQB_W_U_VMAX), Result(DWQB_W_U_VMIN), Result(DWQB_W_V_UMAX), Result(DWQB_W_V_UMIN)};
  for (double w : W)
    if (w == 0) return true;
  double s_N = 0.001 * p.k_N * p.F[0], M_y = p.F[4], M_z = p.F[5];
  // With kNm and cm³ the factor 1000 gives N/mm²: 60 kNm over 500 cm³ is 120. At f_y,d = 200 the
  // bound is 160, so this corner passes. M_z enters with a minus sign because of its direction
  // relative to the section axes.
  double s[4] = {s_N + 1000 * M_y / W[0], s_N + 1000 * M_y / W[1], s_N - 1000 * M_z / W[2], s_N - 1000 * M_z / W[3]};
  for (double v : s)
    if (std::fabs(v) > 0.8 * p.f_yd) return false;
  return true;
}

// A stress against its strength (N/mm²) as the elastic proof lines print them, with two decimals:
// a printed stress above its printed strength is never carried as 1.
double Elastic_Utilisation(double stress, double strength) { return Get_Proof_Verdict(stress, strength, 1.0, 2, 2).U; }

// Rates normal, shear and equivalent stress and then decides whether an El. 750 result replaces
// the elastic one. It may raise the level, so it has to run before Class_Check.
void Elastic_Checks(Proof& p) {
  double u_s = 0, u_t = 0, u_v = 0, u_s750 = 0, u_v750 = 0, sigma_R = p.f_yd;
  double tau_Rd = p.f_yd / SQRT3;
  bool el750 = false;
  if (p.set & PROOF_SIGMA) {
    u_s = Elastic_Utilisation(p.sigma_abs, p.f_yd);
    if (p.set & PROOF_EL_750) {
      const double* F = p.F;
      // Stress from plastic moduli, in N/mm². With M_y = 105 kNm, W_pl = 600 cm³ and no other
      // force it is 175, while an elastic modulus of 500 cm³ gives 210. At f_y,d = 200 the elastic
      // ratio of 1.05 fails and the reserve gives 0.875.
      double s = (std::fabs(p.k_y * F[4]) + (p.spatial ? std::fabs(p.k_z * F[5]) : 0.0) + std::fabs(p.k_N * F[0])) *
                 0.001;
      if (F[7] != 0) s += std::fabs(p.k_B * F[7]) * 0.001;
      u_s750 = Rate_Load(s, p.f_yd);
      u_v750 = Rate_Load(std::sqrt(s * s + 3 * p.tau_abs * p.tau_abs), p.f_yd);
      el750 = true;
      // Cleared while the result is just a candidate; it is set again below if the reserve is
      // really used, and the log relies on that.
      p.set &= ~PROOF_EL_750;
    }
  }
  if (p.set & PROOF_TAU) u_t = Elastic_Utilisation(p.tau_abs, tau_Rd);
  bool el747_stands = false;
  if (p.set & PROOF_SIGMA_V) {
    // The equivalent stress is skipped unless both stresses pass half their limits. With f_y,d =
    // 200 the shear limit is 115.5: sigma = 150 with tau = 50 needs no check, with tau = 70 it
    // does, and sigma_v is then about 193 for both at the same point.
    if ((p.set & PROOF_EL_747) && !(p.sigma_abs > 0.5 * p.f_yd && p.tau_abs > 0.5 * tau_Rd)) {
      u_v = 0;
      p.set &= ~PROOF_EL_749;
      el747_stands = true;
    } else {
      if (p.set & PROOF_EL_749) {
        bool allowed = p.spatial ? Corners_Within(p) : p.sigma_abs <= 0.8 * p.f_yd;
        // El. 749 raises the limit for the equivalent stress alone, from 200 to 220 N/mm² for
        // f_y,d = 200; normal and shear stress keep theirs.
        if (allowed) sigma_R = 1.1 * p.f_yd;
        else p.set &= ~PROOF_EL_749;
      }
      // The aluminium criterion bounds the square of sigma_v / f by C, so the stress limit grows
      // with the square root of C.
      if (p.alu) sigma_R *= std::sqrt(Get_Alu_Criterion_C());
      p.set &= ~PROOF_EL_747;
      u_v = Elastic_Utilisation(p.sigma_v_abs, sigma_R);
    }
  }
  // Which method's limit stands is a model choice: the plain rule, never the engineer's tolerance.
  if (el750 && ((!Is_Model_Gate_Passed(u_s) && u_s750 < u_s) || (!Is_Model_Gate_Passed(u_v) && u_v750 < u_v))) {
    u_s = u_s750, u_v = u_v750, sigma_R = p.f_yd;
    p.set = (p.set & ~PROOF_EL_747) | PROOF_EL_750;
    el747_stands = false;
    // Using plastic moduli is an elastic-plastic proof, so the class check must use the class-2
    // limits. A level already reached by a plastic method is kept.
    if (p.level == 0) p.level = 1;
  }
  // The utilisation of a plastic method also counts here, so a low elastic ratio cannot hide a
  // higher plastic one.
  double u = std::max({u_v, u_s, u_t, p.U});
  p.result |= PROOF_R_UTIL;
  p.O[8] = u;
  if (p.record) {
    Section_Proof_Result_Record* r = p.record;
    r->F_yd = p.f_yd * 0.1, r->Tau_Rd = tau_Rd * 0.1, r->Sigma_R = sigma_R * 0.1;
    r->U_Sigma = u_s, r->U_Tau = u_t, r->U_Sigma_V = u_v, r->U_Elastic = u;
  }
  if (!Section_Proof_Log) return;
  const char* sep = "";
  Log("%s", PREFIX);
  if (p.set & PROOF_SIGMA) {
    // The stress is printed as ratio times strength, not taken from the model. After a switch to
    // El. 750 the line therefore shows the stress that belongs to the ratio.
    Log("%s%s/%s" OLI_SUB "R,d" OLI_RST " = %.1f/%.1f = %.3f", sep, SYM_SIGMA, SYM_SIGMA, u_s * p.f_yd, p.f_yd, u_s);
    sep = ",  ";
  }
  if (p.set & PROOF_TAU) {
    Log("%s%s/%s" OLI_SUB "R,d" OLI_RST " = %.1f/%.1f = %.3f", sep, SYM_TAU, SYM_TAU, u_t * tau_Rd, tau_Rd, u_t);
    sep = ",  ";
  }
  if (p.set & PROOF_SIGMA_V) {
    if (el747_stands) Log("  (El. 747)");
    else
      Log("%s%s" OLI_SUB "v" OLI_RST "/%s" OLI_SUB "vR,d" OLI_RST " = %.1f/%.1f = %.3f", sep, SYM_SIGMA, SYM_SIGMA,
          u_v * sigma_R, sigma_R, u_v);
  }
  if (p.set & PROOF_EL_749) Log("  (El. 749)");
  if (p.set & PROOF_EL_750) Log("  (El. 750)");
  Log("\n");
}

// ----- Cross-section class ---------------------------------------------------------------------

// The alpha of the part that governs slot j of the classification, with the terms of its plastic
// neutral axis.
Proof_CT_Alpha CT_Alpha_Of(const Section_CT_Result_Record& v, int j, const Part_Plastic_State* states, bool unbent) {
  // The part number is held within the table before it is used as an index, so a slot with no
  // valid part reads an existing entry.
  const int part = std::clamp(v.Part[j], 0, SECTION_MAX_LINES - 1);
  const Part_Plastic_State& s = states[part];
  return {v.Alpha[j], v.Alpha_Elastic[j], v.Alpha_Plastic[j], v.Psi[j], s.c, s.t, s.c_c, v.Alpha_Is_Plastic[j],
          Get_Section_Part_Stresses(part, nullptr, nullptr, nullptr), s.Mid_Axis, v.Psi_Forces[j], unbent ? 1 : 0};
}

// Checks the c/t ratios against the limits that the final level calls for, so it has to run after
// the plastic methods and the elastic checks.
void Class_Check(Proof& p) {
  // Level 0 gives index 2 and class 3, level 1 gives class 2, level 2 gives class 1. The same
  // index picks the DIN table in the log.
  int i = 2 - p.level;
  int options = 0x1;
  if (p.alu) {
    if (Is_Alu_Grade_Class_B(p.grade_id)) options |= 0x1000;
    if (p.L <= 0) options |= 0x2000;
  }
  if (p.set & PROOF_FIRE) options |= 0x4;
  int k = i + 1;
  // EN 1993-1-1 classes parts for classes 1 and 2 by their plastic stress distribution: the
  // compressed fraction of each part at the plastic neutral axis under N. Class 3 takes psi alone:
  // where it is the class asked for, no part has a plastic state.
  static const Part_Plastic_State no_states[SECTION_MAX_LINES] = {};
  Part_Plastic_State plastic_states[SECTION_MAX_LINES];
  double alpha_pl[SECTION_MAX_LINES];
  const bool plastic = p.std_code == 1 && k < 3;
  if (plastic) {
    // The states and the plastic fractions derived from them live on the stack; the request below
    // only points to the fractions, so they must last until Calc_Section_Model_CT returns.
    Calc_Section_Plastic_States(p.F[0], p.f_yd, plastic_states, SECTION_MAX_LINES);
    for (int j = 0; j < SECTION_MAX_LINES; ++j) alpha_pl[j] = plastic_states[j].Alpha;
  }
  const Part_Plastic_State* states = plastic ? plastic_states : no_states;
  Section_CT_Request_Record request = {(p.std_code == 1 || p.std_code == 2) ? p.std_code : 0, options, p.f_y, p.E,
                                       p.f_yd, p.factor, nullptr, plastic ? alpha_pl : nullptr};
  Section_CT_Result_Record values{};
  double outstand = 0, internal = 0, eps = 0;
  // Without a classification every value stays 0.
  if (Calc_Section_Model_CT(&request, &values)) {
    // The result arrays have three entries per group, one per class: outstand from 0, internal
    // from 3, epsilon from 12. For class 2 these are V[1], V[4] and V[13].
    outstand = values.V[k - 1], internal = values.V[3 + k - 1], eps = values.V[12 + k - 1];
  }
  p.O[6] = internal, p.O[7] = outstand;
  p.result |= PROOF_R_CLASS;
  if (p.record) {
    p.record->U_CT_Internal = internal, p.record->U_CT_Outstand = outstand;
    p.record->CT_Outstand = values.C_T[k - 1];
    p.record->CT_Limit_Outstand = values.Limit[k - 1];
    p.record->CT_Internal = values.C_T[3 + k - 1];
    p.record->CT_Limit_Internal = values.Limit[3 + k - 1];
    p.record->CT_Factor_Outstand = values.Factor[k - 1];
    p.record->CT_Eps_Outstand = values.Eps[k - 1];
    p.record->CT_Raised_Outstand = values.Raised[k - 1];
    p.record->CT_Factor_Internal = values.Factor[3 + k - 1];
    p.record->CT_Eps_Internal = values.Eps[3 + k - 1];
    p.record->CT_Raised_Internal = values.Raised[3 + k - 1];
    p.record->CT_Eps_Plain_Outstand = values.Eps_Plain[k - 1];
    p.record->CT_Sigma_Com_Outstand = values.Sigma_Com[k - 1];
    p.record->CT_Eps_Plain_Internal = values.Eps_Plain[3 + k - 1];
    p.record->CT_Sigma_Com_Internal = values.Sigma_Com[3 + k - 1];
    p.record->CT_F_yd = request.F_yd;
    const bool unbent = p.F[4] == 0.0 && p.F[5] == 0.0 && p.F[7] == 0.0;
    p.record->CT_Alpha_Outstand = CT_Alpha_Of(values, k - 1, states, unbent);
    p.record->CT_Alpha_Internal = CT_Alpha_Of(values, 3 + k - 1, states, unbent);
    // The record counts compression as positive, the forces of the proof count tension as
    // positive.
    p.record->CT_N_Ed = -p.F[0];
    p.record->Class_Index = i;
    p.record->U_Class = std::max(internal, outstand);
  }
  const char* ratio = p.notation.ratio;
  if (p.std_code == 1 || p.std_code == 2)
    Log("%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s" OLI_SUB "o-o" OLI_RST " = %.3f,  %s" OLI_SUB "--o" OLI_RST
        " = %.3f\n",
        PREFIX, ratio, p.alu ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2", k, SYM_EPS, eps, ratio, internal,
        ratio, outstand);
  else
    Log("%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s" OLI_SUB "o-o" OLI_RST " = %.3f,  %s" OLI_SUB "--o" OLI_RST
        " = %.3f\n",
        PREFIX, ratio, i == 2 ? "12-14" : (i == 1 ? "15" : "18"), SYM_EPS, eps, ratio, internal, ratio, outstand);
}

// ----- Flexural buckling -----------------------------------------------------------------------

double Imperfection(int curve) {
  static const double alpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
  // A curve number outside the table gets 0.76, the largest value and so the lowest buckling
  // resistance.
  return (curve >= 0 && curve <= 4) ? alpha[curve] : 0.76;
}

const char* Curve_Name(int curve) {
  static const char* const names[5] = {"a0", "a", "b", "c", "d"};
  return (curve >= 0 && curve <= 4) ? names[curve] : "?";
}

// The section values buckling asks for: the area and the two moments of inertia (cm², cm⁴), the
// height-to-width ratio, the governing thickness (mm) and the thickness the yield strength goes by.
struct Buckling_Section {
  double A, I_1, I_2, h_b, t_f, t_fy;
};

// The section model's values (step 17): principal moments in the spatial proof, I_y and I_z in the
// plane proof of a section in its principal axes, else the smaller principal moment for both.
Buckling_Section Model_Buckling_Section(const Proof& p) {
  // Thickness goes from cm to mm, the unit of the strength and curve tables. The same thickest
  // part is used for both purposes.
  Buckling_Section b{Result(DWQB_A), 0, 0, 0, 10 * Result(DWQB_T_MAX), 10 * Result(DWQB_T_MAX)};
  double width = Result(DWQB_Y_MAX) - Result(DWQB_Y_MIN), height = Result(DWQB_Z_MAX) - Result(DWQB_Z_MIN);
  // A section of zero width gets the ratio 0 instead of a division by zero.
  b.h_b = width != 0 ? height / width : 0.0;
  if (p.spatial) {
    b.I_1 = Result(DWQB_I_U), b.I_2 = Result(DWQB_I_V);
  } else if (std::fabs(Result(DWQB_ALPHA)) <= 0.001) {
    b.I_1 = Result(DWQB_I_Y), b.I_2 = Result(DWQB_I_Z);
  } else {
    b.I_1 = b.I_2 = std::min(Result(DWQB_I_U), Result(DWQB_I_V));
  }
  return b;
}

// A general section is known by its area (m² to cm²) and its two section moduli alone: without a
// moment of inertia no axis can be checked, and no model of an earlier section stands in for it.
Buckling_Section General_Buckling_Section(const Proof& p) {
  return {p.data->Shape_Numbers[0] * 1e4, 0, 0, 0, 0, 0};
}

// Follows the buckling curves: with I = 1250 cm⁴, A = 50 cm², L_cr = 400 cm, f_y = 235, E = 210000
// N/mm² and gamma_M1 = 1, lambda is 400 / (5 * 93.9) = 0.852. Curve b gives Phi = 0.974 and chi =
// 0.692, so N_b is 813 kN, and N = -500 kN gives U = 0.615.
void Buckling_Axis(Proof& p, int axis, double I, double A, double N_pl_d, double lambda_1, double h_b, double t_f,
                   bool turned) {
  // Without a moment of inertia the axis is passed over and its result bit stays unset, which
  // tells the caller that it was not checked.
  if (I <= 1e-8) return;
  double beta = axis == 1 ? p.data->Beta_Y : p.data->Beta_Z, L = (axis == 1 ? p.data->L_Y : p.data->L_Z) * 100.0;
  double L_cr = beta * L;
  double lambda = L_cr / (std::sqrt(I / A) * lambda_1);
  // Axis 2 normally uses the second column of the curve table. A turned profile swaps the two
  // columns, because its strong and weak axes change places.
  int column = (axis == 2) != turned ? 1 : 0;
  int shape = p.L > 0 ? Name_Type(p.name) : p.code->Shape_Code;
  int curve = Get_Buckling_Curve(column, p.grade_id, shape, h_b, t_f, p.L);
  double a = Imperfection(curve);
  double Phi = 0.5 * (1 + a * (lambda - 0.2) + lambda * lambda);
  // The first case keeps the root from a negative argument. Below lambda = 0.2 the formula can
  // exceed 1 and is capped: lambda = 0.1 with a = 0.34 would give about 1.04.
  double chi = Phi < lambda ? 1.0 : std::min(1.0, 1 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
  double N_b = chi * N_pl_d, U = -p.F[0] / N_b;
  // The worse of the checked axes remains, so the result does not depend on their order.
  p.O[9] = std::max({p.O[9], U, 0.0});
  p.result |= axis == 1 ? 0x10000 : 0x20000;
  if (!p.spatial) Log(axis == 1 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", PREFIX);
  else Log("%sKnicken um die %s-Achse", PREFIX, axis == 1 ? SYM_XI : SYM_ETA);
  Log(":  L" OLI_SUB "cr" OLI_RST " = %s * L = %.2f * %.0f cm = %.0f cm,  %s" OLI_SUB "quer" OLI_RST " = %.3f, %s[%s] = %.2f\n",
      SYM_BETA, beta, L, L_cr, SYM_LAMBDA, lambda, SYM_ALPHA, Curve_Name(curve), a);
  Log("%s    %s = %.3f,  N" OLI_SUB "b,Rd" OLI_RST " = %s * N" OLI_SUB "pl,d" OLI_RST " = %.3f * %.2f kN = %.2f kN  %s  U" OLI_SUB
      "b,Rd" OLI_RST " = %.3f\n",
      PREFIX, SYM_PHI, Phi, SYM_CHI, chi, N_pl_d, N_b, SYM_ARROW, U);
}

void Buckling(Proof& p, const Buckling_Section& b) {
  double N = p.F[0];
  // Positive forces are tension. No axis bit is set here, so the zero utilisation can be told from
  // a computed one.
  if (N >= 0) {
    p.O[9] = 0;
    Log("%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", PREFIX, N);
    return;
  }
  // Strength and modulus are fetched again instead of being taken from the Proof: the
  // general-section path does not run Strengths, and buckling needs its own thickness and
  // gamma_M1. In fire the modulus is reduced here as well.
  double f_y = p.alu ? Get_Alu_Grade_F0(p.grade_id) : Get_Steel_Grade_Fy(p.grade_id, b.t_fy);
  double E = p.alu ? Get_Alu_Grade_E_G(p.grade_id, nullptr) : Get_Steel_Grade_E_G(p.grade_id, nullptr);
  if (p.set & PROOF_FIRE) f_y *= p.data->K_Y_Fi, E *= p.data->K_E_Fi;
  // Without strength, modulus, partial factor or area no slenderness can be formed.
  if (f_y <= 0 || E <= 0 || p.gamma_M1 <= 0 || b.A <= 0) {
    p.result |= PROOF_R_NOT_PROVEN;
    return;
  }
  // The factor 0.1 turns N/mm² into kN/cm², so with cm² the result is in kN: 235 N/mm², gamma_M1 =
  // 1 and 50 cm² give 1175 kN.
  double N_pl_d = 0.1 * f_y / p.gamma_M1 * b.A, lambda_1 = PI * std::sqrt(E / f_y);
  // A leading minus in the name of a named profile marks it as turned. Its height-to-width ratio
  // is inverted, as the curve table is entered with the ratio of the unturned profile.
  bool turned = p.L > 0 && p.name && p.name[0] == '-';
  double h_b = turned ? (b.h_b != 0 ? 1 / b.h_b : 0.0) : b.h_b;
  if (p.set & PROOF_BUCKLING_1) Buckling_Axis(p, 1, b.I_1, b.A, N_pl_d, lambda_1, h_b, b.t_f, turned);
  if (p.set & PROOF_BUCKLING_2) Buckling_Axis(p, 2, b.I_2, b.A, N_pl_d, lambda_1, h_b, b.t_f, turned);
}

// Gathers the closing values after section and buckling checks are done. Without a class check
// U_Class is still 0 from the clearing of the record, so it does not affect the maximum.
int Finish(Proof& p) {
  if (p.record) {
    Section_Proof_Result_Record* r = p.record;
    r->Final_Bits = p.set;
    r->Result_Code = p.result;
    r->U_Section = p.O[8];
    r->U_Buckling = p.O[9];
    r->U_Overall = std::max({p.O[8], r->U_Class, p.O[9]});
  }
  return p.result;
}

// ----- Section methods on the model ------------------------------------------------------------

void Model_Proof(Proof& p, int pass_through) {
  Model_Stresses(p);
  Strengths(p);
  Plastic_Moduli(p);
  Stress_Results(p);
  if (!p.spatial && (p.set & PROOF_INTERACTION)) Interaction(p, pass_through);
  Plastic_Methods(p);
  if (p.set & PROOF_ELASTIC_ALL) Elastic_Checks(p);
  else if (p.result & PROOF_R_UTIL) p.O[8] = p.U;
  // A governing stress is given when no plastic method remains in the set, which includes one that
  // failed and was replaced. It is the utilisation turned back into N/mm².
  if (!(p.set & (PROOF_INTERACTION | PROOF_TSV | PROOF_PLO | PROOF_TSVEX))) {
    p.result |= PROOF_R_GOVERNING;
    p.O[4] = p.O[8] * p.f_yd;
  }
  if (p.set & PROOF_CLASS) Class_Check(p);
}

}  // namespace

int Get_Section_Proof_Methods(const Section_Proof_Options* options, const Section_Code_Record* code, const char* name,
                              const Section_Proof_Data_Record* data, int spatial) {
  // The low half of the first word is the code number, which also selects the control words of the
  // data. The upper bits switch groups off: 0x20000 the section methods, 0x40000 buckling.
  int w0 = options ? options->Word[0] : 0, w1 = options ? options->Word[1] : 0;
  int std_code = w0 & 0xFFFF;
  int method = Get_Control_Word(data->Method_Word, std_code);
  int cls = Get_Control_Word(data->Class_Word, std_code);
  int el = Get_Control_Word(data->Elastic_Word, std_code);
  int opt = Get_Control_Word(data->Options_Word, std_code);
  bool ec3 = std_code == 1;
  // M1 removes exactly the bits of c below: 0xFFFFFC03 is the complement of 0x3FC. M2 clears
  // 0x100000 as well. So a plastic method that stays drops the elastic replacement set, and one
  // that is refused brings it in.
  int M1 = ec3 ? ~0x10 : static_cast<int>(0xFFFFFC03u), M2 = ec3 ? ~(0x10 | 0x100000) : static_cast<int>(0xFFEFFC03u);
  int c = ec3 ? 0x10 : 0x3FC;
  int L = code->Shape_Code == 99 ? 0 : code->Profile_Number;
  int set = 0;
  bool methods = true;
  // A general section allows the normal stress check alone; a request for the equivalent stress
  // leads to the same check. The plane proof ends here, the spatial one goes on to the buckling
  // bits.
  if (code->Shape_Code < 0) {
    set = ((el & 1) || (el & 4)) ? PROOF_SIGMA : 0;
    if (w0 & 0x20000) set = 0;
    if (!spatial) return set;
    methods = false;
  } else if (w0 & 0x20000) {
    methods = false;
  }
  if (methods) {
    static const int method_bits[6] = {0, PROOF_INTERACTION, 0, PROOF_TSV, PROOF_PLO, PROOF_TSVEX};
    // Method numbers 0 and 2 and those outside 1 to 5 choose no plastic method.
    if (method >= 1 && method <= 5) set = method_bits[method];
    if (cls) set |= PROOF_CLASS;
    if (el & 1) set |= PROOF_SIGMA;
    if (el & 2) set |= PROOF_TAU;
    if (el & 4) set |= PROOF_SIGMA_V;
    if (opt & 1) set |= PROOF_EL_747;
    if (opt & 2) set |= PROOF_EL_749;
    if (opt & 4) set |= PROOF_EL_750;
    // Fire needs both the member's own option and the switch in the second option word.
    if ((opt & 0x2000) && (w1 & 0x10000)) set |= PROOF_FIRE;
    if (set & PROOF_INTERACTION) {
      // Interaction formulas exist for the plane proof and kinds 1 to 5; other cases fall back to
      // the elastic set.
      if (!spatial && code->Interaction_Kind >= 1 && code->Interaction_Kind <= 5) set &= M2;
      else set = (set & ~PROOF_INTERACTION) | c;
    }
    int slot = data->Method_Options, kind = slot & 0xF;
    bool valid = slot & PROOF_SLOT_VALID;
    for (int bit : {PROOF_TSV, PROOF_PLO, PROOF_TSVEX}) {
      if (!(set & bit)) continue;
      // A method stays if its option slot is marked valid; TSV also needs one of the five listed
      // kinds. Otherwise its bit is replaced by the elastic set.
      bool stays = valid && (bit != PROOF_TSV || kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15);
      if (stays) set = (((set & ~PROOF_INTERACTION) & M1) | bit | ((opt & 0x1000) ? PROOF_VARIANT : 0));
      else set = (set & ~(bit | PROOF_INTERACTION)) | c;
    }
    if (set & (PROOF_EL_747 | PROOF_EL_749 | PROOF_EL_750)) {
      // These three rules modify elastic checks, so asking for one brings in the group 0x31C,
      // which lies within 0x3FC. It comes after the method loop, whose mask could clear the group
      // again.
      set |= 0x31C;
      if (!(L > 0 && Name_Type(name) == 1)) set &= ~PROOF_EL_750;
    }
    if (set & PROOF_CLASS) {
      int type = L > 0 ? Name_Type(name) : code->Shape_Code;
      if (type == 11 || type == 12) set &= ~PROOF_CLASS;
    }
  }
  // Buckling bits are given for code number 1 alone. With 0x10000 in the first word the first axis
  // is left out, and in the spatial proof the second one too.
  if (ec3 && !(w0 & 0x40000)) {
    if (spatial && (w0 & 0x10000)) {
      if (opt & 0x400) set |= PROOF_BUCKLING_3;
    } else {
      if (opt & 0x200) set |= PROOF_BUCKLING_2;
      if (!(w0 & 0x10000) && (opt & 0x100)) set |= PROOF_BUCKLING_1;
      if (opt & 0x400) set |= PROOF_BUCKLING_3;
    }
  }
  return set;
}

int Check_Section_Proof(const Section_Proof_Options* options, double N, double V_y, double V_z, double T_t,
                        double M_y, double M_z, double T_w, double B, Section_Code_Record* code, char* name,
                        Section_Proof_Data_Record* data, double gamma_M0, double* O1, double* O2, double* O3,
                        double* O4, double* O5, double* O6, double* O7, double* O8, double* O9, double gamma_M1,
                        double* O10, int flags, int spatial, FILE* import_file, int pass_through,
                        Section_Proof_Result_Record* record) {
  // Zero-initialised, so results no step reaches are returned as 0. The options may be null, which
  // gives code number 0 and the DIN notation; code and data are read without a test and must be
  // present.
  Proof p{};
  p.std_code = options ? options->Word[0] & 0xFFFF : 0;
  p.alu = p.std_code == 2;
  bool eurocode = p.std_code == 1 || p.std_code == 2 || (Get_Proof_Notation_Mode() & 1);
  p.notation = eurocode ? EC_NOTATION : DIN_NOTATION;
  p.spatial = spatial != 0;
  p.c = p.std_code == 1 ? 0x10 : 0x3FC;
  p.flags = flags;
  p.code = code, p.name = name, p.data = data, p.record = record;
  p.gamma_M0 = gamma_M0, p.gamma_M1 = gamma_M1;
  const double F[8] = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
  std::copy(F, F + 8, p.F);
  // The record is cleared first because several steps leave fields unwritten. Class index -1 then
  // means that no classification was made.
  if (record) {
    *record = Section_Proof_Result_Record{};
    record->Class_Index = -1;
    if (options) record->Options = *options;
  }
  if (Get_Keep_Plastic_Results()) Clear_Kept_Plastic_Results();
  p.grade_id = Make_Grade_Id_Of_Code(p.std_code, code->Grade_Id & 0xFFFF);
  p.L = code->Shape_Code == 99 ? 0 : code->Profile_Number;
  p.set = Get_Section_Proof_Methods(options, code, name, data, spatial);
  Log_Forces(p, options);
  const bool buckling = p.set & (PROOF_BUCKLING_1 | PROOF_BUCKLING_2 | PROOF_BUCKLING_3);
  if (code->Shape_Code < 0) {
    General_Section(p);
    if (buckling) Buckling(p, General_Buckling_Section(p));
  } else {
    int mode = Get_Effective_Section_Model_Mode(code->Shape_Code, spatial);
    // A positive return means that the model failed. The result code is then just that bit,
    // buckling is skipped as well, and the outputs are 0.
    if (Build_Proof_Section_Model(nullptr, code, name, data->Shape_Numbers, mode, import_file, nullptr) > 0) {
      p.result = PROOF_R_NO_MODEL;
    } else {
      Model_Proof(p, pass_through);
      if (buckling) Buckling(p, Model_Buckling_Section(p));
    }
  }
  double* out[10] = {O1, O2, O3, O4, O5, O6, O7, O8, O9, O10};
  // A caller may pass null for outputs it does not want. They are written on the failure path too,
  // so no old value remains.
  for (int i = 0; i < 10; ++i)
    if (out[i]) *out[i] = p.O[i];
  return Finish(p);
}

// Sets the warping torsion to 0 and uses one partial factor for section and buckling. The buckling
// utilisation lands in a local and is dropped, though the returned code can still carry its bits.
int Check_Section_Proof_Without_Tw(const Section_Proof_Options* options, double N, double V_y, double V_z, double T_t,
                                   double M_y, double M_z, double B, Section_Code_Record* code, char* name,
                                   Section_Proof_Data_Record* data, double gamma_M, double* O1, double* O2,
                                   double* O3, double* O4, double* O5, double* O6, double* O7, double* O8, double* O9,
                                   int flags, int spatial, FILE* import_file, int pass_through) {
  double O10 = 0;
  return Check_Section_Proof(options, N, V_y, V_z, T_t, M_y, M_z, 0.0, B, code, name, data, gamma_M, O1, O2, O3, O4,
                             O5, O6, O7, O8, O9, gamma_M, &O10, flags, spatial, import_file, pass_through, nullptr);
}

// The same with the warping torsion given by the caller; here too the buckling utilisation itself
// is not passed on.
int Check_Section_Proof_With_Tw(const Section_Proof_Options* options, double N, double V_y, double V_z, double T_t,
                                double M_y, double M_z, double T_w, double B, Section_Code_Record* code, char* name,
                                Section_Proof_Data_Record* data, double gamma_M, double* O1, double* O2, double* O3,
                                double* O4, double* O5, double* O6, double* O7, double* O8, double* O9, int flags,
                                int spatial, FILE* import_file, int pass_through) {
  double O10 = 0;
  return Check_Section_Proof(options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, code, name, data, gamma_M, O1, O2, O3, O4,
                             O5, O6, O7, O8, O9, gamma_M, &O10, flags, spatial, import_file, pass_through, nullptr);
}

// Fills the caller's record as well. The tenth output is again a local, but the buckling
// utilisation can be read from U_Buckling in the record.
int Check_Section_Proof_With_Result(const Section_Proof_Options* options, double N, double V_y, double V_z,
                                    double T_t, double M_y, double M_z, double T_w, double B,
                                    Section_Code_Record* code, char* name, Section_Proof_Data_Record* data,
                                    double gamma_M, double* O1, double* O2, double* O3, double* O4, double* O5,
                                    double* O6, double* O7, double* O8, double* O9, int flags, int spatial,
                                    FILE* import_file, int pass_through, Section_Proof_Result_Record* result) {
  double O10 = 0;
  return Check_Section_Proof(options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, code, name, data, gamma_M, O1, O2, O3, O4,
                             O5, O6, O7, O8, O9, gamma_M, &O10, flags, spatial, import_file, pass_through, result);
}
