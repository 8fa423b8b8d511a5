// Section stress proof of a profile: the member-section proof runs silently on the section the
// stress check has just described; this file writes the account of its results (heading with
// the forces, stress points, elastic proof lines, partial internal forces of I-sections, c/t
// utilisations, or only the plastic limit moment M_pl,N,Q) and returns the chosen values.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "base/oli_fit.h"
#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/oli_symbols.h"
#include "thinwall/profile_plastic.h"
#include "material/section_sel.h"
#include "sectioncheck/classify.h"
#include "sectioncheck/section_proof.h"
#include "sectioncheck/section_proof_tsv.h"
#include "sectioncheck/section_stress.h"

namespace {

// Bits of the proof's final method set: a plastic method finished; elastic stress checks done.
constexpr int FINAL_PLASTIC = 0x1500001;
constexpr int FINAL_ELASTIC = 0x31C;

float Control(int k) { return static_cast<float>(k * 65536 + k + 0.1); }

// A stress and its strength as the proof lines print them (two decimals) with the sign between them;
// where the utilisation U beside them prints above 1, the figures part on that side, and where U is
// their quotient they take the decimals more that give its figure.
Printed_Check Rel(double a, double b, double U)
{
  const Printed_Check c = Get_Printed_Check_LE(a, 2, b, 2, Get_Utilisation_Figure(U) > 1.0);
  const Printed_Pair q = Get_Printed_Quotient(a, c.a_decimals, b, c.b_decimals, U);
  return {q.a_decimals, q.b_decimals, Get_Printed_Sign_LE(a, q.a_decimals, b, q.b_decimals)};
}

struct Stress_Proof {
  const Section_Sel_Record* section;
  const int* options;
  int proof;
  double F[8];  // N, M_y, M_z, V_y, V_z, T_t, T_w, B in the order of the arguments
  Section_Code_Record code;
  Section_Proof_Data_Record data;
  char name[SECTION_NAME_SIZE + 1];
  Section_Proof_Result_Record r;
  double O[9];
  int word;
  double U_sigma, U_ct, U_gov;
  FILE* list;
  int detail;
};

void Set_Up(Stress_Proof& s) {
  s.code = Section_Code_Record{};
  s.code.Kind = -1, s.code.Reserved_6 = -1, s.code.Reserved_8 = 4;
  std::memset(&s.data, 0, sizeof s.data);
  std::memset(s.name, 0, sizeof s.name);
  if (!Get_Section_Code_At(s.section, 0.5, &s.code, &s.data, s.name)) return;
  s.code.Kind = 2;
  bool plastic = s.options[0] > 0;
  s.data.Method_Word = Control(plastic ? 3 : 2);
  s.data.Class_Word = Control(s.options[9]);
  s.data.Elastic_Word = Control(4 + (s.options[1] ? 1 : 0) + (s.options[2] ? 2 : 0));
  s.data.Options_Word = 4096.0f * 65536.0f + 4096.0f;
  if (plastic) {
    // Rolled I-sections as equivalent plates that keep A, the shear area of EN 1993-1-1
    // 6.2.6(3)a and W_pl (root fillets included); a plate model without the fillets would give
    // V_pl,Rd some 20 % and M_pl,Rd some 2 % below the standard's values. When the method is not
    // applicable, its answer becomes the method.
    int k = Calc_TSV_Kept(1, &s.code, &s.data, s.name, TSV_EQUIVALENT_PLATES);
    if (k != 3) s.data.Method_Word = Control(k);
  }
}

void Heading(const Stress_Proof& s) {
  FILE* f = s.list;
  Set_OLI_Para_Single_Tab(2, 1.5);
  Printf_OLI(f, "%s%slastische%s für  ", OLI_Line_Prefix, s.options[0] > 0 ? "p" : "e",
             s.proof ? "r Spannungsnachweis" : " Spannungen");
  const double N = s.F[0], M_y = s.F[1], M_z = s.F[2], V_y = s.F[3], V_z = s.F[4], T_t = s.F[5], T_w = s.F[6],
               B = s.F[7];
  int count = 0;
  auto item = [&](double v, const char* format, const char* axis) {
    if (std::fabs(v) <= 0.01) return;
    const char* sep = count == 0 ? "" : (count == 4 ? OLI_TAB : ", ");
    if (axis) Printf_OLI(f, format, sep, axis, v);
    else Printf_OLI(f, format, sep, v);
    if (++count == 4) Printf_OLI(f, "\n");
  };
  item(N, "%sN = %.2lf kN", nullptr);
  item(M_y, "%sM" OLI_SUB "%s" OLI_RST " = %.2lf kNm", "y");
  item(V_z, "%sV" OLI_SUB "%s" OLI_RST " = %.2lf kN", "z");
  item(M_z, "%sM" OLI_SUB "%s" OLI_RST " = %.2lf kNm", "z");
  item(V_y, "%sV" OLI_SUB "%s" OLI_RST " = %.2lf kN", "y");
  item(T_t, "%sT" OLI_SUB "t" OLI_RST " = %.2lf kNm", nullptr);
  item(T_w, "%sT" OLI_SUB SYM_OMEGA OLI_RST " = %.2lf kNm", nullptr);
  item(B, "%sB = %.2lf kNm²", nullptr);
  Printf_OLI(f, "\n");
}

void Adjust_CT(Stress_Proof& s) {
  const double* p = s.section->Dims_1;
  Section_Proof_Result_Record& r = s.r;
  if (s.section->Type == 1 &&
      (std::fabs(2 * p[6] - p[1]) < 0.0001 || std::fabs(2 * p[5] - p[0]) < 0.0001)) {
    // The flat-bar strip models: two webs or two flanges together make the one plate.
    r.U_CT_Internal /= 2, r.U_CT_Outstand /= 2, r.U_Class /= 2;
    r.CT_Internal /= 2, r.CT_Outstand /= 2;
  } else if (s.section->Type == 9 && 10 * p[2] < 10 * p[1] + 5 * p[6] - 0.001) {
    r.U_CT_Outstand = 0;
  }
}

void Round_Utilisations(Stress_Proof& s) {
  Section_Proof_Result_Record& r = s.r;
  if (r.Final_Bits & PROOF_TSV) {
    for (double* u : {&r.TSV.U_tau_o, &r.TSV.U_tau_u, &r.TSV.U_tau_s, &r.TSV.U_MS_o, &r.TSV.U_MS_u, &r.TSV.U_N,
                      &r.TSV.U_My, &r.TSV.U})
      *u = Round_Utilisation(*u);
  } else {
    for (double* u : {&r.U_Sigma, &r.U_Tau, &r.U_Sigma_V, &r.U_Elastic}) *u = Round_Utilisation(*u);
  }
  for (double* u : {&r.U_CT_Internal, &r.U_CT_Outstand, &s.U_sigma, &s.U_ct, &s.U_gov}) *u = Round_Utilisation(*u);
}

void Point_Line(FILE* f, const char* label, const Proof_Stress_Point& p, double tau_sign) {
  Printf_OLI(f,
             "%s%s " OLI_TAB "bei y = %.1lf mm, z = %.1lf mm: " OLI_TAB SYM_SIGMA OLI_SUB "x" OLI_RST
             " = %.2lf N/mm², " SYM_TAU " = %.2lf N/mm², " SYM_SIGMA OLI_SUB "v" OLI_RST " = %.2lf N/mm²\n",
             OLI_Line_Prefix, label, p.Y * 10, p.Z * 10, p.Sigma * 10, tau_sign * p.Tau * 10, p.Sigma_V * 10);
}

void Stress_Points(const Stress_Proof& s) {
  FILE* f = s.list;
  const Proof_Stress_Point* P = s.r.Points;
  double indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(indent + 0.3);
  const double tabs[2] = {9, 35};
  Set_OLI_Para_Tabs(1, nullptr, tabs, 2);
  if (std::fabs(P[POINT_SIGMA_MAX].Sigma) > 0.001) Point_Line(f, "max " SYM_SIGMA OLI_SUB "x" OLI_RST, P[POINT_SIGMA_MAX], 1);
  if (std::fabs(P[POINT_SIGMA_MIN].Sigma) > 0.001) Point_Line(f, "min " SYM_SIGMA OLI_SUB "x" OLI_RST, P[POINT_SIGMA_MIN], 1);
  bool min_larger = std::fabs(P[POINT_TAU_MIN].Tau) > std::fabs(P[POINT_TAU_MAX].Tau);
  const Proof_Stress_Point& t = min_larger ? P[POINT_TAU_MIN] : P[POINT_TAU_MAX];
  if (std::fabs(t.Tau) > 0.001) Point_Line(f, "max " SYM_TAU, t, min_larger ? -1 : 1);
  Point_Line(f, "max " SYM_SIGMA OLI_SUB "v" OLI_RST, P[POINT_SIGMA_V], 1);
  Clear_OLI_Para_Tabs();
  Set_OLI_Para_Indent(indent);
}

void Elastic_Lines(const Stress_Proof& s) {
  FILE* f = s.list;
  const Section_Proof_Result_Record& r = s.r;
  bool u_s = r.U_Sigma > 0.001, u_t = r.U_Tau > 0.001;
  if (s.detail >= 2 && s.section->Type != 10 && s.section->Type != 1) Stress_Points(s);
  if (s.detail >= 2) {
    Printf_OLI(f, "zul. %s%sVergleichsspannung: ", u_s ? "Normal-, " : "", u_t ? "Schub-, " : "");
    if (u_s) Printf_OLI(f, SYM_SIGMA OLI_SUB "x,Rd" OLI_RST " = %.1lf N/mm²,  ", r.F_yd * 10);
    if (u_t) Printf_OLI(f, SYM_TAU OLI_SUB "Rd" OLI_RST " = %.1lf N/mm²,  ", r.Tau_Rd * 10);
    Printf_OLI(f, SYM_SIGMA OLI_SUB "v,Rd" OLI_RST " = %.1lf N/mm²\n", r.Sigma_R * 10);
  }
  Set_OLI_Para_Single_Tab(1, 8);
  Printf_OLI(f, "%sNachweis: ", OLI_Line_Prefix);
  if (s.detail >= 2 && u_s) {
    double v = std::fabs(r.Points[POINT_SIGMA_ABS].Sigma) * 10;
    const Printed_Check c = Rel(v, r.F_yd * 10, r.U_Sigma);
    Printf_OLI(f,
               OLI_TAB "max |" SYM_SIGMA OLI_SUB "x" OLI_RST "| = %.*lf N/mm²  %s  " SYM_SIGMA OLI_SUB "x,Rd" OLI_RST
                      " = %.*lf N/mm²  " SYM_ARROW "  U" OLI_SUB SYM_SIGMA "x" OLI_RST " = %s\n",
               c.a_decimals, v, c.sign, c.b_decimals, r.F_yd * 10, Get_Utilisation_Proof_Text(r.U_Sigma).c_str());
  }
  if (s.detail >= 2 && u_t) {
    double v = std::fabs(r.Points[POINT_TAU_ABS].Tau) * 10;
    const Printed_Check c = Rel(v, r.Tau_Rd * 10, r.U_Tau);
    Printf_OLI(f,
               OLI_TAB "max " SYM_TAU " = %.*lf N/mm²  %s  " SYM_TAU OLI_SUB "Rd" OLI_RST " = %.*lf N/mm²  " SYM_ARROW
                      "  U" OLI_SUB SYM_TAU OLI_RST " = %s\n",
               c.a_decimals, v, c.sign, c.b_decimals, r.Tau_Rd * 10, Get_Utilisation_Proof_Text(r.U_Tau).c_str());
  }
  double v = r.Points[POINT_SIGMA_V].Sigma_V * 10;
  const Printed_Check c = Rel(v, r.Sigma_R * 10, r.U_Sigma_V);
  Printf_OLI(f,
             OLI_TAB SYM_SIGMA OLI_SUB "v" OLI_RST " = %.*lf N/mm²  %s  " SYM_SIGMA OLI_SUB "v,Rd" OLI_RST
                    " = %.*lf N/mm²  " SYM_ARROW "  U" OLI_SUB SYM_SIGMA "%s" OLI_RST " = %s\n",
             c.a_decimals, v, c.sign, c.b_decimals, r.Sigma_R * 10, (s.detail >= 2 && (u_s || u_t)) ? "v" : "", Get_Utilisation_Proof_Text(r.U_Sigma_V).c_str());
  if (s.detail >= 2 && (u_s || u_t))
    Printf_OLI(f, OLI_TAB "Gesamt: U" OLI_SUB SYM_SIGMA OLI_RST " = %s\n", Get_Utilisation_Proof_Text(r.U_Elastic).c_str());
  Clear_OLI_Para_Tabs();
}

// One plate block of the partial-internal-forces account.
struct Plate_Block {
  const char *label, *sub;
  double V, T, U_tau, M, rho, U_MS, N_max, N_min;
  bool flange;
};

// The yield strength a plate keeps for its normal stresses under its shear utilisation u, and the
// rule that gave it: von Mises, or EN 1993-1-1 6.2.8(3) where its 1 - rho is the smaller.
void Reduction_Line(FILE* f, const Plate_Block& b) {
  const double u = b.U_tau, mises = Calc_Shear_Mises_Factor(u), ec3 = Calc_Shear_EC3_Factor(u);
  Printf_OLI(f, "\n%s " OLI_TAB "Reduktionsfaktor der Streckgrenze " SYM_RHO_YIELD OLI_SUB "y," SYM_TAU ",%s" OLI_RST " = ",
             OLI_Line_Prefix, b.sub);
  if (Get_Shear_Strength_Rule(u) == SHEAR_RULE_EC3)
    Printf_OLI(f, "1 - " SYM_RHO " = 1 - (2%sU" OLI_SUB SYM_TAU ",%s" OLI_RST " - 1)² = %.3lf  %s  (1 - U" OLI_SUB SYM_TAU ",%s" OLI_RST
                  "²)" OLI_SUP "1/2" OLI_RST " = %.3lf  " SYM_ARROW "  EC 3-1-1, 6.2.8(3) maßgebend",
               OLI_Times_Sign, b.sub, ec3, Get_Printed_Sign_LE(ec3, 3, mises, 3), b.sub, mises);
  else
    Printf_OLI(f, "(1 - U" OLI_SUB SYM_TAU ",%s" OLI_RST "²)" OLI_SUP "1/2" OLI_RST " = %.3lf  %s  1 - " SYM_RHO " = %.3lf  " SYM_ARROW
                  "  von Mises maßgebend",
               b.sub, mises, Get_Printed_Sign_LE(mises, 3, ec3, 3), ec3);
}

// The plate's label and its shear: shear force, torsion, shear stress with its utilisation and the
// yield strength that the shear leaves for normal stresses; the line stays open.
void Plate_Shear(const Stress_Proof& s, const Plate_Block& b) {
  FILE* f = s.list;
  const TSV_Result_Record& t = s.r.TSV;
  Printf_OLI(f, "%s%s: " OLI_TAB, OLI_Line_Prefix, b.label);
  const char* sep = "";
  if (std::fabs(b.V) > 0.001) Printf_OLI(f, "Querkraft V" OLI_SUB "%s" OLI_RST " = %.2lf kN", b.sub, b.V), sep = ", ";
  if (std::fabs(b.T) > 0.001)
    Printf_OLI(f, "%sTorsion T" OLI_SUB "p%s" OLI_RST " = %.2lf kNm", sep, b.sub, b.T * 0.01), sep = ", ";
  if (b.U_tau > 0.001)
    Printf_OLI(f, "%sSchubspg. " SYM_TAU OLI_SUB "%s" OLI_RST " = %.2lf N/mm²  " SYM_ARROW "  U" OLI_SUB SYM_TAU ",%s" OLI_RST
                  " = %.3lf",
               sep, b.sub, t.tau_R * 10 * b.U_tau, b.sub, b.U_tau);
  if (b.U_tau > 0.001) Reduction_Line(f, b);
}

void Plate_Lines(const Stress_Proof& s, const Plate_Block& b) {
  FILE* f = s.list;
  double values[] = {b.V, b.T, b.U_tau, b.M, b.N_max, b.N_min};
  if (std::none_of(values, values + 6, [](double v) { return std::fabs(v) > 0.001; })) return;
  const TSV_Result_Record& t = s.r.TSV;
  Plate_Shear(s, b);
  if (b.flange && std::fabs(b.M) > 0.001) {
    Printf_OLI(f, "\n%s " OLI_TAB "Gurtbiegung M" OLI_SUB SYM_SIGMA ",%s" OLI_RST " = %.2lf kNm, ", OLI_Line_Prefix, b.sub,
               b.M * 0.01);
    if (b.U_MS > 0.001)
      Printf_OLI(f, "Biegespannung " SYM_SIGMA OLI_SUB "%s" OLI_RST " = %.2lf N/mm²  " SYM_ARROW "  U" OLI_SUB SYM_SIGMA
                    ",%s" OLI_RST " = %.3lf",
                 b.sub, t.f_y * 10 * b.rho * b.U_MS, b.sub, b.U_MS);
    else Printf_OLI(f, "keine weitere Lastaufnahme möglich %s", Get_OLI_Mark_Red_Alert());
  }
  if (b.N_max != 0 || b.N_min != 0)
    Printf_OLI(f, "\n%s " OLI_TAB "Grenznormalkräfte N" OLI_SUB "max,%s" OLI_RST " = %.2lf kN, N" OLI_SUB "min,%s" OLI_RST
                  " = %.2lf kN",
               OLI_Line_Prefix, b.sub, b.N_max, b.sub, b.N_min);
  Printf_OLI(f, "\n");
}

void Main_Bending(const Stress_Proof& s) {
  FILE* f = s.list;
  const TSV_Result_Record& t = s.r.TSV;
  if (t.N == 0 && t.M_y_s == 0) return;
  Printf_OLI(f, "%sHauptbieg.: " OLI_TAB, OLI_Line_Prefix);
  if (t.N != 0) {
    Printf_OLI(f, "N = %.2lf kN", t.N);
    if (t.N_max != 0 || t.N_min != 0) {
      Printf_OLI(f, ", Grenznormalkräfte N" OLI_SUB "max" OLI_RST " = %.2lf kN, N" OLI_SUB "min" OLI_RST " = %.2lf kN",
                 t.N_max, t.N_min);
      if (t.U_N > 0.001) Printf_OLI(f, "  " SYM_ARROW "  U" OLI_SUB "N" OLI_RST " = %.3lf", t.U_N);
    }
    if (t.M_y_s != 0) Printf_OLI(f, "\n " OLI_TAB);
  }
  if (t.M_y_s != 0) {
    Printf_OLI(f, "M" OLI_SUB "y" OLI_RST " = %.2lf kNm, ", t.M_y_s * 0.01);
    if (t.M_max_s == 0 && t.M_min_s == 0) {
      Printf_OLI(f, "keine weitere Lastaufnahme möglich %s", Get_OLI_Mark_Red_Alert());
    } else {
      Printf_OLI(f, "Grenzmomente M" OLI_SUB "y,max" OLI_RST " = %.2lf kNm, M" OLI_SUB "y,min" OLI_RST " = %.2lf kNm",
                 t.M_max_s * 0.01, t.M_min_s * 0.01);
      if (t.U_My > 0.001) Printf_OLI(f, "  " SYM_ARROW "  U" OLI_SUB "My" OLI_RST " = %.3lf", t.U_My);
    }
  }
  Printf_OLI(f, "\n");
}

// What the total comes from: one of its parts (N, M_y, the shear of a plate) where it is that
// part's utilisation, within the accuracy of the load increase, else the load increase of all forces together, with the parts beside it.
void Governing_TSV_Line(FILE* f, const TSV_Result_Record& t) {
  if (t.U <= 0.001) return;
  struct Part {
    const char *name, *symbol;
    double U;
  };
  const Part parts[] = {{"Normalkraft", "N", t.U_N},
                        {"Biegung", "My", t.U_My},
                        {"Schub im Obergurt", SYM_TAU ",O", t.U_tau_o},
                        {"Schub im Untergurt", SYM_TAU ",U", t.U_tau_u},
                        {"Schub im Steg", SYM_TAU ",S", t.U_tau_s}};
  const Part* largest = &parts[0];
  for (const Part& p : parts)
    if (p.U > largest->U) largest = &p;
  Printf_OLI(f, "%s " OLI_TAB "maßgebend: ", OLI_Line_Prefix);
  // The load increase stops within 0.5 % below the limit (a trial utilisation of 0.995 to 1).
  if (t.U <= largest->U / 0.995 + 0.0005) {
    Printf_OLI(f, "%s, U" OLI_SUB "%s" OLI_RST " = %.3lf\n", largest->name, largest->symbol, largest->U);
    return;
  }
  Printf_OLI(f, "Laststeigerung aller Schnittgrößen zusammen (Einzelwerte");
  const char* sep = ": ";
  for (const Part& p : parts)
    if (p.U > 0.001) {
      Printf_OLI(f, "%sU" OLI_SUB "%s" OLI_RST " = %.3lf", sep, p.symbol, p.U);
      sep = ", ";
    }
  Printf_OLI(f, ")\n");
}

#define XI_S SYM_RHO_YIELD OLI_SUB "y," SYM_TAU ",S" OLI_RST

// M_y,max with the terms it is formed of where the section gives it in closed form (a doubly
// symmetric I section, flanges without shear and bending, the neutral axis in the web): the
// flanges outside the shear area at f_y, the shear area at xi·f_y, less what N takes of the web.
void Limit_Moment_Lines(const Stress_Proof& s) {
  const TSV_Result_Record& t = s.r.TSV;
  TSV_Limit_Moment_Terms m;
  if (t.M_y_s == 0 || !Get_TSV_Limit_Moment_Terms(&s.code, &s.data, s.name, t, &m)) return;
  FILE* f = s.list;
  const char* X = OLI_Times_Sign;
  const char* web = m.real ? "w" : "v";
  const double W = m.W_f + m.xi * m.W_v;  // cm³
  const double M_N = m.N * m.N / (4 * m.xi * m.f_y * m.t);  // kNcm
  Printf_OLI(f, "%s " OLI_TAB "M" OLI_SUB "y,max" OLI_RST " = -M" OLI_SUB "y,min" OLI_RST " = f" OLI_SUB "y" OLI_RST "%sW" OLI_SUB
                "pl,V" OLI_RST, OLI_Line_Prefix, X);
  // Each line's terms with the decimals that give the result it prints.
  if (m.N != 0) {
    Printed_Term d[2] = {{m.f_y * W * 0.01, 2}, {M_N * 0.01, 2}};
    Choose_Term_Decimals(2, d, [](const double* v) { return v[0] - v[1]; }, t.M_max_s * 0.01, 2);
    Printf_OLI(f, " - N²/(4%s" XI_S "%sf" OLI_SUB "y" OLI_RST "%st" OLI_SUB "%s" OLI_RST ") = %.*lf - %.*lf", X, X, X, web,
               d[0].decimals, d[0].value, d[1].decimals, d[1].value);
  }
  Printf_OLI(f, " = %.2lf kNm\n", t.M_max_s * 0.01);
  Printed_Term w[3] = {{m.W_f, 2}, {m.xi, 3}, {m.W_v, 2}};
  Choose_Term_Decimals(3, w, [](const double* v) { return v[0] + v[1] * v[2]; }, W, 2);
  Printf_OLI(f, "%s " OLI_TAB "mit W" OLI_SUB "pl,V" OLI_RST " = W" OLI_SUB "pl,f" OLI_RST " + " XI_S "%sW" OLI_SUB "pl,v" OLI_RST
                " = %.*lf + %.*lf%s%.*lf = %.2lf cm" SYM_CUBED ",  f" OLI_SUB "y" OLI_RST " = %.1lf N/mm²",
             OLI_Line_Prefix, X, w[0].decimals, m.W_f, w[1].decimals, m.xi, X, w[2].decimals, m.W_v, W, m.f_y * 10);
  if (m.N != 0 && m.real) Printf_OLI(f, ",  t" OLI_SUB "w" OLI_RST " = %.1lf mm", m.t * 10);
  // The equivalent plates' web keeps A_v and W_pl,v: its thickness follows from them.
  if (m.N != 0 && !m.real)
    Printf_OLI(f, ",  t" OLI_SUB "v" OLI_RST " = A" OLI_SUB "v" OLI_RST "²/(4%sW" OLI_SUB "pl,v" OLI_RST ") = %.2lf mm", X, m.t * 10);
  Printf_OLI(f, "\n%s " OLI_TAB "W" OLI_SUB "pl,f" OLI_RST ": Gurte außerhalb der Schubfläche,  W" OLI_SUB "pl,v" OLI_RST
                ": Schubfläche A" OLI_SUB "v" OLI_RST " = %.2lf cm² (EC 3-1-1, 6.2.6(3)a)\n",
             OLI_Line_Prefix, m.A_v);
}

// The model that reduced the limits for the shear: up to half the plastic shear resistance
// EN 1993-1-1 6.2.8(2) reduces nothing, and the von Mises strength of the shear areas is this
// proof's own reduction on the safe side; above it 6.2.8(3) with 6.2.10(3).
void Shear_Reduction_Line(FILE* f, const Plate_Block* plates) {
  bool half = true;
  for (int k = 0; k < 3; ++k) half = half && plates[k].U_tau <= 0.5;
  Printf_OLI(f, "%s " OLI_TAB "Grenzwerte für Querkraft abgemindert: " SYM_RHO_YIELD OLI_SUB "y," SYM_TAU OLI_RST
                "%sf" OLI_SUB "y" OLI_RST " in den Schubflächen ", OLI_Line_Prefix, OLI_Times_Sign);
  if (half)
    Printf_OLI(f, "nach von Mises,\n%s " OLI_TAB "eigene Abminderung auf der sicheren Seite (EC 3-1-1, 6.2.8(2): bei V" OLI_SUB "Ed" OLI_RST
                  " " SYM_LE " V" OLI_SUB "pl,Rd" OLI_RST "/2 keine; hier U" OLI_SUB SYM_TAU OLI_RST " " SYM_LE " 0.5)\n",
               OLI_Line_Prefix);
  else
    Printf_OLI(f, "(EC 3-1-1, 6.2.8(3), 6.2.10(3))\n");
}

void TSV_Lines(const Stress_Proof& s) {
  FILE* f = s.list;
  const TSV_Result_Record& t = s.r.TSV;
  Set_OLI_Para_Single_Tab(1, 10);
  const Plate_Block plates[3] = {
      {"Obergurt", "O", t.V_o, t.M_xp_o, t.U_tau_o, t.M_Sa_o, t.rho_o, t.U_MS_o, t.N_o_max, t.N_o_min, true},
      {"Untergurt", "U", t.V_u, t.M_xp_u, t.U_tau_u, t.M_Sa_u, t.rho_u, t.U_MS_u, t.N_u_max, t.N_u_min, true},
      {"Steg", "S", t.V_s, t.M_xp_s, t.U_tau_s, 0, t.rho_s, 0, t.N_s_max, t.N_s_min, false}};
  bool sheared = false;
  for (const Plate_Block& b : plates) sheared = sheared || b.U_tau > 0.001;
  if (s.detail >= 2) {
    Printf_OLI(f, "%szul. Normal-/Schubspannung: " SYM_SIGMA OLI_SUB "x,Rd" OLI_RST " = %.1lf N/mm²,  " SYM_TAU OLI_SUB
                  "Rd" OLI_RST " = %.1lf N/mm²\n",
               OLI_Line_Prefix, t.f_y * 10, t.tau_R * 10);
    for (const Plate_Block& b : plates) Plate_Lines(s, b);
  } else {
    // The shorter account keeps the shear of each plate that carries it: the limits below are
    // formed with the yield strength it leaves.
    for (const Plate_Block& b : plates)
      if (b.U_tau > 0.001) {
        Plate_Shear(s, b);
        Printf_OLI(f, "\n");
      }
  }
  Main_Bending(s);
  Limit_Moment_Lines(s);
  if (sheared && (t.N != 0 || t.M_y_s != 0)) Shear_Reduction_Line(f, plates);
  // The total keeps the line that says what it comes from on its page.
  if (t.U > 0.001) Keep_OLI_Caption_With_Next(f, 1);
  // The section's own symbol: "max U" names the joint's utilisation in the same list.
  Printf_OLI(f, "%sGesamt (ggf. aus Laststeigerung): U" OLI_SUB SYM_SIGMA OLI_RST " = %s\n", OLI_Line_Prefix,
             Get_Utilisation_Proof_Text(t.U).c_str());
  Governing_TSV_Line(f, t);
  Clear_OLI_Para_Tabs();
}

// The governing part's c/t and the limit of EN 1993-1-1 Table 5.2 that make its U: the limit
// factor times epsilon, raised by (f_yd / sigma_com,Ed)^0.5 for class 3 where the part's stress
// stays below the yield strength (5.5.2(9)).
struct CT_Figures {
  double c_t = 0.0, limit = 0.0, factor = 0.0, eps = 0.0;
  int raised = 0;
  double eps_plain = 0.0, sigma_com = 0.0, f_yd = 0.0;  // where raised: epsilon, sigma_com,Ed, f_yd (N/mm²)
  // Classes 1 and 2: the alpha of the limit and the compression N_Ed (kN) of its plastic axis.
  const Proof_CT_Alpha* alpha = nullptr;
  double N_Ed = 0.0;
};

// The plastic alpha with its terms: in a section without bending the part wholly compressed by N
// alone; for a web halved by the axis of pure bending 0.5 + N/(2 c t f_y,d), between 0 and 1 (EN
// 1993-1-1 Table 5.2); otherwise the compressed length of c at the plastic neutral axis under N.
std::string Plastic_Alpha_Terms(const Proof_CT_Alpha& a, double N_Ed, double f_yd) {
  const double alpha = std::fabs(a.Alpha_Plastic);
  if (a.Unbent && alpha >= 1.0) return Format_OLI_Part("1 (N = %.2lf kN ohne Biegung)", N_Ed);
  if (a.c <= 0.0) return alpha <= 0.0 ? "nicht gedrückt" : Format_OLI_Part("%.3lf", alpha);
  const double web = a.t > 0 && f_yd > 0 ? 0.5 + N_Ed * 1e3 / (2 * a.c * a.t * f_yd) : 0.0;
  if (a.Kind == 2 && a.Mid_Axis && std::fabs(std::clamp(web, 0.0, 1.0) - alpha) <= 1e-6) {
    Printed_Term t[4] = {{N_Ed, 2}, {a.c, 1}, {a.t, 1}, {f_yd, 2}};
    Choose_Term_Decimals(4, t, [](const double* v) { return 0.5 + v[0] * 1e3 / (2 * v[1] * v[2] * v[3]); }, web, 3);
    // N in tension stands in brackets with its sign; no negative zero.
    return Format_OLI_Part("0.5 + N/(2" SYM_TIMES "c" SYM_TIMES "t" SYM_TIMES "f" OLI_SUB "y,d" OLI_RST
                           ") = 0.5 + %s%.*lf%s" SYM_TIMES "10" OLI_SUP "3" OLI_RST "/(2" SYM_TIMES "%.*lf" SYM_TIMES
                           "%.*lf" SYM_TIMES "%.*lf) = %.3lf%s",
                           N_Ed < 0 ? "(" : "", t[0].decimals, N_Ed + 0.0, N_Ed < 0 ? ")" : "", t[1].decimals, a.c,
                           t[2].decimals, a.t, t[3].decimals, f_yd, web,
                           web > 1.0 ? ", höchstens 1" : web < 0.0 ? ", mindestens 0: nicht gedrückt" : "");
  }
  Printed_Term t[2] = {{a.c_c, 1}, {a.c, 1}};
  Choose_Term_Decimals(2, t, [](const double* v) { return v[1] > 0 ? v[0] / v[1] : 0.0; }, alpha, 3);
  return Format_OLI_Part("c" OLI_SUB "c" OLI_RST "/c = %.*lf/%.*lf = %.3lf%s (Nulllinie für N = %.2lf kN, f" OLI_SUB
                         "y,d" OLI_RST " = %.2lf N/mm²)",
                         t[0].decimals, a.c_c, t[1].decimals, a.c, alpha,
                         a.Alpha_Plastic < 0 ? " am gestützten Rand" : "", N_Ed, f_yd);
}

// The elastic alpha with its terms: 1/(1 - psi) for a stress gradient with tension, 1 where the
// part is wholly compressed; where the end stresses give psi below -1, the limits take -1 (0.5).
std::string Elastic_Alpha_Terms(const Proof_CT_Alpha& a) {
  if (a.Alpha_Elastic <= 0.0) return "nicht gedrückt";
  if (a.Psi >= 0.0) return Format_OLI_Part("1 (" SYM_PSI " = %.3lf " SYM_GE " 0)", a.Psi);
  Printed_Term t[1] = {{-a.Psi, 3}};
  Choose_Term_Decimals(1, t, [](const double* v) { return 1 / (1 + v[0]); }, a.Alpha_Elastic, 3);
  std::string text =
      Format_OLI_Part("1/(1 - " SYM_PSI ") = 1/(1 + %.*lf) = %.3lf", t[0].decimals, -a.Psi, a.Alpha_Elastic);
  if (a.Psi_Forces < a.Psi)
    text += Format_OLI_Part(" (" SYM_PSI " = %.3lf, Grenze mit " SYM_PSI " = %.3lf)", a.Psi_Forces, a.Psi);
  return text;
}

// Under a class-1 or class-2 line: the alpha its limit takes, the larger of the plastic and the
// elastic one (EN 1993-1-1 Table 5.2: classes 1 and 2 by the plastic stress distribution), both
// with their terms; "ganz gedrückt" for a web that both compress wholly, so that its 33 or 38
// epsilon can be traced too (an outstand wholly compressed keeps its plain line). A line too long
// for the list's width breaks before the elastic alpha.
void CT_Alpha_Line(FILE* f, const CT_Figures& c) {
  if (!c.alpha) return;
  const Proof_CT_Alpha& a = *c.alpha;
  const bool whole = a.Alpha_Elastic >= 1.0 && std::fabs(a.Alpha_Plastic) >= 1.0;
  if (whole && a.Kind != 2) return;
  const std::string head = Format_OLI_Part(OLI_TAB SYM_ALPHA " = %.3lf (%s):  ", a.Alpha,
                                     whole ? "ganz gedrückt" : a.Plastic ? "plastisch" : "elastisch");
  Print_OLI_Formula_Parts(f, head,
                          {"plastisch " + Plastic_Alpha_Terms(a, c.N_Ed, c.f_yd) + ",", "elastisch " + Elastic_Alpha_Terms(a)});
}

// The raised epsilon of a class-3 limit under the lines that use it, with what it is formed from so
// that it can be formed again: epsilon, f_yd and the part's sigma_com,Ed, with the digits that give
// the figure of epsilon' its line prints (eps_decimals); support names the part where two parts
// raise it differently.
void CT_Raised_Note(FILE* f, const char* support, const CT_Figures& c, int eps_decimals) {
  Printf_OLI(f, OLI_TAB "%s%s\n", support,
             Get_Raised_Epsilon_Text(c.eps_plain, c.f_yd, c.sigma_com, c.eps, eps_decimals).c_str());
}

// The figures of a c/t line: c/t and its limit with the digits whose quotient gives U_c/t's figure
// (5.275 / 17.45 beside 0.302, not 5.28 that gives 0.303); the factor and epsilon, epsilon with at
// least eps_decimals, with those whose product gives the limit printed.
struct CT_Line_Figures {
  Printed_Pair q;
  Printed_Term t[2];
};

CT_Line_Figures Choose_CT_Line_Figures(const CT_Figures& c, double u, int eps_decimals) {
  CT_Line_Figures l{Get_Printed_Quotient(c.c_t, 2, c.limit, 2, u), {{c.factor, 2}, {c.eps, eps_decimals}}};
  Choose_Term_Decimals(2, l.t, [](const double* v) { return v[0] * v[1]; }, c.limit, l.q.b_decimals);
  return l;
}

// The c/t line of a part; returns the decimals of the raised epsilon it prints, 0 where it prints
// none that a note must explain.
int CT_Line(FILE* f, bool tube, const char* support, double u, const CT_Figures& c = {}, int eps_decimals = 3) {
  Printf_OLI(f, OLI_TAB "%s", tube ? "" : support);
  if (c.c_t <= 0.001 || c.limit <= 0.001) {
    Printf_OLI(f, "Ausnutzung U" OLI_SUB "c/t" OLI_RST " = %s" OLI_RST "\n", Get_Utilisation_Proof_Text(u).c_str());
    return 0;
  }
  const CT_Line_Figures l = Choose_CT_Line_Figures(c, u, eps_decimals);
  Printf_OLI(f, "c/t = %.*lf,  max c/t = ", l.q.a_decimals, c.c_t);
  if (c.factor > 0.001)
    Printf_OLI(f, "%.*lf%s" SYM_EPS "%s = %.*lf%s%.*lf = ", l.t[0].decimals, c.factor, OLI_Times_Sign, c.raised ? "'" : "",
               l.t[0].decimals, c.factor, OLI_Times_Sign, l.t[1].decimals, c.eps);
  Printf_OLI(f, "%.*lf:  U" OLI_SUB "c/t" OLI_RST " = %s" OLI_RST "\n", l.q.b_decimals, c.limit, Get_Utilisation_Proof_Text(u).c_str());
  if (c.factor > 0.001) CT_Alpha_Line(f, c);
  return c.raised && c.sigma_com > 0.0 && c.factor > 0.001 ? l.t[1].decimals : 0;
}

// The decimals both c/t lines print one epsilon with where both parts take the same (one value,
// one figure): the finer of those each line needs; 3 otherwise.
int Shared_Eps_Decimals(const CT_Figures& outstand, double out, const CT_Figures& internal, double in) {
  const auto shown = [](const CT_Figures& c, double u) { return u > 0.01 && c.c_t > 0.001 && c.limit > 0.001 && c.factor > 0.001; };
  if (!shown(outstand, out) || !shown(internal, in) || outstand.eps != internal.eps) return 3;
  return std::max(Choose_CT_Line_Figures(outstand, out, 3).t[1].decimals, Choose_CT_Line_Figures(internal, in, 3).t[1].decimals);
}

// The notes of the raised epsilons of both parts: one where both take the same (one stress, one
// figure), with the finer decimals of their lines.
void CT_Raised_Notes(FILE* f, const CT_Figures& outstand, int d_out, const CT_Figures& internal, int d_in) {
  if (d_out > 0 && d_in > 0 && outstand.eps_plain == internal.eps_plain && outstand.sigma_com == internal.sigma_com) {
    CT_Raised_Note(f, "", outstand, std::max(d_out, d_in));
    return;
  }
  const bool both = d_out > 0 && d_in > 0;
  if (d_out > 0) CT_Raised_Note(f, both ? "einseitig gestützt: " : "", outstand, d_out);
  if (d_in > 0) CT_Raised_Note(f, both ? "beidseitig gestützt: " : "", internal, d_in);
}

// Why class 2 is asked for: the elastic stress that leaves f_y,d, with its place (y, z from the
// centroid), printed with the digits that show it above f_y,d (EN 1993-1-1 5.5.2(1), 6.2.1(5)).
void Class_Stress_Reason(FILE* f, const Section_Proof_Result_Record& r) {
  const Proof_Stress_Point& P = r.Points[POINT_SIGMA_V];
  const double sigma_v = P.Sigma_V * 10, f_yd = r.CT_F_yd;
  const Printed_Check c = Get_Printed_Check_LE(sigma_v, 2, f_yd, 2, true);
  Printf_OLI(f, " (elastisch " SYM_SIGMA OLI_SUB "v" OLI_RST " = %.*lf N/mm²  %s  f" OLI_SUB "y,d" OLI_RST
                " = %.*lf N/mm² bei y = %.1lf mm, z = %.1lf mm)",
             c.a_decimals, sigma_v, c.sign, c.b_decimals, f_yd, P.Y * 10, P.Z * 10);
}

// The stresses of that place, so that its sigma_v can be formed again: sigma_x and tau of the point,
// whose shear may come from a web end that the list prints nowhere else (the flange's mid-line above
// the web), with the digits whose sigma_v = (sigma_x² + 3 tau²)^0.5 gives the figure of the heading.
void Class_Stress_Terms(FILE* f, const Section_Proof_Result_Record& r) {
  const Proof_Stress_Point& P = r.Points[POINT_SIGMA_V];
  const double sigma_v = P.Sigma_V * 10;
  const int v_decimals = Get_Printed_Check_LE(sigma_v, 2, r.CT_F_yd, 2, true).a_decimals;
  Printed_Term t[2] = {{P.Sigma * 10, 2}, {P.Tau * 10, 2}};
  Choose_Term_Decimals(2, t, [](const double* v) { return std::sqrt(v[0] * v[0] + 3 * v[1] * v[1]); }, sigma_v,
                       v_decimals);
  Printf_OLI(f, OLI_TAB "mit " SYM_SIGMA OLI_SUB "x" OLI_RST " = %.*lf N/mm²,  " SYM_TAU " = %.*lf N/mm²  " SYM_ARROW
                "  " SYM_SIGMA OLI_SUB "v" OLI_RST " = (" SYM_SIGMA OLI_SUB "x" OLI_RST "² + 3" SYM_TIMES SYM_TAU
                "²)" OLI_SUP "0.5" OLI_RST " = %.*lf N/mm²\n",
             t[0].decimals, t[0].value, t[1].decimals, t[1].value, v_decimals, sigma_v);
}

void CT_Block(const Stress_Proof& s, bool tube) {
  FILE* f = s.list;
  const Section_Proof_Result_Record& r = s.r;
  double in = r.U_CT_Internal, out = r.U_CT_Outstand;
  if (s.detail >= 1 && (in > 0.01 || out > 0.01)) {
    Set_OLI_Para_Single_Tab(1, 10);
    if (s.detail == 1) {
      Printf_OLI(f, "%sc/t-Verhältnis: ", OLI_Line_Prefix);
    } else {
      Add_OLI_Para_Space(0.3);
      Printf_OLI(f, "%sc/t-Verhältnis", OLI_Line_Prefix);
      if (r.Class_Index >= 0) {
        Printf_OLI(f, " bzgl. Q-Klasse %d", r.Class_Index + 1);
        const bool by_stress = r.Class_Index == 1 && r.Class_By_Stress;
        if (by_stress) Class_Stress_Reason(f, r);
        Printf_OLI(f, ":\n");
        if (by_stress) Class_Stress_Terms(f, r);
      }
    }
    const bool class_12 = r.Class_Index == 0 || r.Class_Index == 1;
    const CT_Figures outstand{r.CT_Outstand, r.CT_Limit_Outstand, r.CT_Factor_Outstand, r.CT_Eps_Outstand,
                              r.CT_Raised_Outstand, r.CT_Eps_Plain_Outstand, r.CT_Sigma_Com_Outstand, r.CT_F_yd,
                              class_12 ? &r.CT_Alpha_Outstand : nullptr, r.CT_N_Ed};
    const CT_Figures internal{r.CT_Internal, r.CT_Limit_Internal, r.CT_Factor_Internal, r.CT_Eps_Internal,
                              r.CT_Raised_Internal, r.CT_Eps_Plain_Internal, r.CT_Sigma_Com_Internal, r.CT_F_yd,
                              class_12 ? &r.CT_Alpha_Internal : nullptr, r.CT_N_Ed};
    const int eps_decimals = Shared_Eps_Decimals(outstand, out, internal, in);
    const int d_out = out > 0.01 ? CT_Line(f, tube, "einseitig gestützt: ", out, outstand, eps_decimals) : 0;
    const int d_in = in > 0.01 ? CT_Line(f, tube, "beidseitig gestützt: ", in, internal, eps_decimals) : 0;
    if (s.detail >= 2 && in > 0.01 && out > 0.01 && s.U_ct > 0.01) CT_Line(f, tube, "gesamt: ", s.U_ct);
    CT_Raised_Notes(f, outstand, d_out, internal, d_in);
    Clear_OLI_Para_Tabs();
  }
  if (s.detail == 0 && (s.U_sigma > 0.001 || s.U_ct > 0.001)) {
    Printf_OLI(f, "%s", OLI_Line_Prefix);
    if (s.U_sigma > 0.001)
      Printf_OLI(f, "U" OLI_SUB SYM_SIGMA OLI_RST " = %s" OLI_RST, Get_Utilisation_Proof_Text(s.U_sigma).c_str());
    if (s.U_sigma > 0.001 && s.U_ct > 0.001) Printf_OLI(f, ",  ");
    if (s.U_ct > 0.001)
      Printf_OLI(f, "U" OLI_SUB "c/t" OLI_RST " = %s" OLI_RST, Get_Utilisation_Proof_Text(s.U_ct).c_str());
    Printf_OLI(f, "\n");
  }
}

int With_Plastic_Mark(const Stress_Proof& s) {
  bool elastic_only = s.options[0] > 0 && !(s.word & PROOF_R_PLASTIC) && (s.r.Final_Bits & FINAL_ELASTIC);
  return elastic_only ? s.word | PROOF_R_PLASTIC : s.word;
}

int Printout(const Stress_Proof& s, bool tube) {
  FILE* f = s.list;
  int final_bits = s.r.Final_Bits;
  if (s.word & PROOF_R_NOT_PROVEN) {
    Printf_OLI(f, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return s.word;
  }
  if (s.options[0] > 0 && !(final_bits & FINAL_PLASTIC)) {
    Printf_OLI(f, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", OLI_Line_Prefix);
    if (final_bits & FINAL_ELASTIC) Printf_OLI(f, " %s", Get_OLI_Mark_Red_Alert());
    Printf_OLI(f, "\n");
    if (!(final_bits & FINAL_ELASTIC)) return s.word;
  }
  if (!s.proof) {
    if (s.word & PROOF_R_PLASTIC)
      Printf_OLI(f, "%s%sM" OLI_SUB "pl,N,Q" OLI_RST " = %.2lf kNm\n", OLI_Line_Prefix,
                 s.detail >= 1 ? "plastisches Grenzmoment: " : "", s.O[5]);
    return s.word;
  }
  if (s.detail >= 1) {
    if (s.detail >= 2 && !(s.word & PROOF_R_PLASTIC)) {
      const Proof_Stress_Point* P = s.r.Points;
      double sx = std::max(std::fabs(P[POINT_SIGMA_MIN].Sigma), std::fabs(P[POINT_SIGMA_MAX].Sigma)) * 10;
      double tx = std::max(std::fabs(P[POINT_TAU_MIN].Tau), std::fabs(P[POINT_TAU_MAX].Tau)) * 10;
      Printf_OLI(f, "%selastische Spannungen: max |" SYM_SIGMA OLI_SUB "x" OLI_RST "| = %.2lf N/mm²,  max " SYM_TAU
                    " = %.2lf N/mm²,  max " SYM_SIGMA OLI_SUB "v" OLI_RST " = %.2lf N/mm²\n",
                 OLI_Line_Prefix, sx, tx, P[POINT_SIGMA_V].Sigma_V * 10);
    }
    if (final_bits & PROOF_TSV) TSV_Lines(s);
    else Elastic_Lines(s);
  }
  CT_Block(s, tube);
  return With_Plastic_Mark(s);
}

}  // namespace

int Check_Section_Stress_Proof(const Section_Sel_Record* section, const int* options, int proof, double gamma_M0,
                               int tube, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                               double T_w, double B, double* U, double* U_sigma, double* U_ct, double* sigma_max,
                               double* sigma_min, double* tau, double* sigma_v, double* M_pl_N_Q, FILE* list,
                               int detail) {
  Stress_Proof s{};
  s.section = section, s.options = options, s.proof = proof, s.list = list, s.detail = detail;
  const double F[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
  std::copy(F, F + 8, s.F);
  Set_Up(s);
  bool heading = list && detail >= 1;
  if (heading) Heading(s);
  const Section_Proof_Options proof_options = {{1, 0}};
  double* O = s.O;
  s.word = Check_Section_Proof_With_Result(&proof_options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, &s.code, s.name,
                                           &s.data, gamma_M0, &O[0], &O[1], &O[2], &O[3], &O[4], &O[5], &O[6], &O[7],
                                           &O[8], 0, 1, nullptr, 0, &s.r);
  O[6] = O[7] = O[8] = 0;
  if (!(s.word & PROOF_R_SIGMA)) {
    if (heading) Printf_OLI(list, "%sNachweis wurde nicht geführt\n", OLI_Line_Prefix);
    return 0;
  }
  Adjust_CT(s);
  s.U_sigma = s.r.U_Section, s.U_ct = s.r.U_Class, s.U_gov = s.r.U_Overall;
  Round_Utilisations(s);
  if (!U_sigma) s.U_sigma = 0;
  if (!U_ct) s.U_ct = s.r.U_CT_Internal = s.r.U_CT_Outstand = 0;
  if (!proof) {
    s.U_sigma = s.U_ct = s.U_gov = 0;
    O[0] = O[1] = O[2] = O[3] = 0;
  }
  if (U) *U = s.U_gov;
  if (U_sigma) *U_sigma = s.U_sigma;
  if (U_ct) *U_ct = s.U_ct;
  if (sigma_max) *sigma_max = std::max(O[0], O[1]);
  if (sigma_min) *sigma_min = std::min(O[0], O[1]);
  if (tau) *tau = O[2];
  if (sigma_v) *sigma_v = O[3];
  if (M_pl_N_Q) *M_pl_N_Q = O[5];
  if (!list) return With_Plastic_Mark(s);
  return Printout(s, tube != 0);
}
