// Elastic pressure distribution on a thermal separation layer under N, M, the bolt preloads and the
// bolt tensions of the tension zone; the shape-factor limit of the bearing pad; the bolts through the
// layer proved as pins in single shear with the bending moment over the layer thickness.
#include "component/thermal_layer.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_proof.h"
#include "fastener/pin_proof.h"
#include "material/gamma_m.h"

namespace {

// Everything of the pressure computation, lengths from the layer's mid-length, downwards positive.
struct Layer_State {
  double half, e, M_e, z[GK15_MAX_ROWS], N_0, M_0, sigma_o, sigma_u, z_0, h_0, z_c;
  double sum_F_r, sum_Fz, M_p, N_1, h_m, sigma_m, S, sigma_zul_raw;
  // The bolt holes in the effective length h_m: their area A_L and the free edge U_L they add to
  // the loaded part; n_cut of them reach over an end of h_m and count in part.
  double A_L, U_L;
  int n_tension, n_c, n_d, n_cut, n_whole;
};

// The mean pressure a bearing pad is allowed, whatever its shape factor gives (N/mm²).
constexpr double SIGMA_M_ZUL_MAX = 30.0;

// One decision for the value taken and the line that shows it: (S²+S+1)/0.7 above the cap.
bool Is_Mean_Pressure_Capped(double sigma_zul_raw) { return sigma_zul_raw > SIGMA_M_ZUL_MAX; }

// The paragraph indent of the list is the same on every way out of the function.
struct Indent_Keeper {
  FILE *out;
  double saved;
  explicit Indent_Keeper(FILE *o) : out(o), saved(o ? Get_OLI_Para_Indent() : 0.0) {}
  ~Indent_Keeper()
  {
    if (out) Set_OLI_Para_Indent(saved);
  }
};

int Row_Count(const GK15_Thermal_Layer_Record *rec) { return std::clamp(rec->N_s, 0, GK15_MAX_ROWS); }

bool In_Tension_Zone(const Layer_State &s, double z)
{
  if (s.sigma_o > s.sigma_u + 0.001) return z < s.z_0;
  if (s.sigma_o < s.sigma_u - 0.001) return z > s.z_0;
  return false;
}

void Calc_Stresses(const GK15_Thermal_Layer_Record *rec, Layer_State &s)
{
  const double b_e = rec->Layer.B, l_e = rec->Layer.L;
  const double sigma_N = -s.N_0 / (b_e * l_e);
  const double k = s.M_0 / (b_e * l_e * l_e * l_e / 12.0);
  s.sigma_o = sigma_N + k * s.half;
  s.sigma_u = sigma_N - k * s.half;
  if (std::fabs(s.sigma_u - s.sigma_o) < 0.01) s.sigma_o = s.sigma_u = (s.sigma_o + s.sigma_u) / 2.0;
}

void Calc_Zero_Line(const GK15_Thermal_Layer_Record *rec, Layer_State &s)
{
  const double l_e = rec->Layer.L;
  s.z_0 = std::fabs(s.sigma_o - s.sigma_u) > 0.001 ? s.sigma_o / (s.sigma_o - s.sigma_u) * l_e - s.half : s.half;
  if (s.sigma_o <= s.sigma_u) {
    s.h_0 = s.half + s.z_0;
    s.z_c = s.half;
  } else {
    s.h_0 = s.half - s.z_0;
    s.z_c = -s.half;
  }
  s.h_0 = std::clamp(s.h_0, 0.0, l_e);
}

// Tension forces of the bolts above or below the zero line, given or from the stress block.
void Calc_Tension_Zone(const GK15_Thermal_Layer_Record *rec, Layer_State &s)
{
  const int n = Row_Count(rec);
  const double l_e = rec->Layer.L;
  s.sum_F_r = s.sum_Fz = 0.0;
  s.n_tension = 0;
  if (rec->Uniform == 0) {
    for (int i = 0; i < n; ++i) {
      if (!In_Tension_Zone(s, s.z[i]) || rec->F_r[i] <= 0.001) continue;
      s.sum_F_r += rec->F_r[i];
      s.sum_Fz += rec->F_r[i] * s.z[i];
      ++s.n_tension;
    }
  } else if (n > 0) {
    double T = (s.z_0 - s.z_c) * s.N_0 / l_e + 6.0 * s.M_0 * (s.z_0 * s.z_0 - s.z_c * s.z_c) / (l_e * l_e * l_e);
    if (s.sigma_u < s.sigma_o - 0.001) T = -T;
    double sum_z = 0.0;
    for (int i = 0; i < n; ++i)
      if (In_Tension_Zone(s, s.z[i])) {
        ++s.n_tension;
        sum_z += s.z[i];
      }
    if (T > 0.001 && s.n_tension > 0) {
      s.sum_F_r = T;
      s.sum_Fz = T * sum_z / s.n_tension;
    } else {
      s.n_tension = 0;
    }
  }
  s.n_c = n - s.n_tension;
}

// The preloads press the layer at their rows, not at its mid-length: with N and M they make the
// force N_0 and the moment M_0 about the mid-length that the layer's stresses, its more compressed
// edge and its compression resultant all answer to. The end plate is in equilibrium only so; were
// their moment dropped where N and M vanish, the layer's pressure would jump there.
void Calc_Preload_Resultant(const GK15_Thermal_Layer_Record *rec, Layer_State &s)
{
  const int n = Row_Count(rec);
  double sum_z = 0.0;
  for (int i = 0; i < n; ++i) sum_z += s.z[i];
  s.N_0 = rec->N + n * rec->N_sr * rec->F_p_C;
  s.M_p = std::fabs(sum_z) > 0.1 ? rec->N_sr * rec->F_p_C * sum_z : 0.0;
  s.M_0 = s.M_e + s.M_p;
}

// The effective compression zone: the length h_m from the more compressed edge (centred where both
// edges are pressed alike), from..to along the layer; none where neither edge is compressed. An end
// that is the layer's own edge bounds no row and cuts no hole: the rows and their holes lie within
// the layer.
struct Loaded_Length {
  bool any;
  double from, to;
  bool layer_from, layer_to;   // the end is the layer's own edge
};

Loaded_Length Get_Loaded_Length(const Layer_State &s)
{
  if (s.sigma_o < s.sigma_u - 0.001) return {true, -s.half, s.h_m - s.half, true, false};
  if (s.sigma_o < -0.001 && s.sigma_u < -0.001) {
    if (s.sigma_o <= s.sigma_u + 0.001) return {true, -s.h_m / 2.0, s.h_m / 2.0, false, false};
    return {true, s.half - s.h_m, s.half, false, true};
  }
  if (s.sigma_o > s.sigma_u + 0.001) return {true, s.half - s.h_m, s.half, false, true};
  return {false, 0.0, 0.0, false, false};
}

// Rows whose axis lies in the effective compression zone: their bolts share the shear force.
int Count_Compressed_Rows(const GK15_Thermal_Layer_Record *rec, const Layer_State &s)
{
  const Loaded_Length L = Get_Loaded_Length(s);
  if (!L.any) return 0;
  int count = 0;
  for (int i = 0; i < Row_Count(rec); ++i) {
    const double z = s.z[i];
    count += (L.layer_from || z > L.from + 0.001) && (L.layer_to || z < L.to - 0.001);
  }
  return count;
}

// The part of a bolt hole of radius r at z on the near side of the line y across the layer: its
// area, its arc and the chord the line draws through it.
struct Circle_Cut {
  double A, arc, chord;
};

Circle_Cut Cut_Circle_Below(double z, double r, double y)
{
  const double t = std::clamp(y - z, -r, r), phi = std::acos(-t / r);
  return {r * r * (phi - std::sin(phi) * std::cos(phi)), 2.0 * r * phi, 2.0 * std::sqrt(std::max(0.0, r * r - t * t))};
}

// The holes of the rows in the shape factor: each by its part in the effective length, its area
// out of the loaded area and, as free edge, its circumference there less the chords an end of h_m
// draws through it (the loaded part's edge runs round the hole there, not across it). A hole wholly
// in h_m counts whole and one wholly outside not at all, so that S runs on through the load where
// a row's axis passes an end of h_m, where counting the row's holes whole or not at all would make
// it jump.
void Take_Loaded_Holes(const GK15_Thermal_Layer_Record *rec, Layer_State &s)
{
  s.A_L = s.U_L = 0.0;
  s.n_cut = s.n_whole = 0;
  const Loaded_Length L = Get_Loaded_Length(s);
  const double r = (rec->Bolt.D + rec->Bolt.Delta_D) / 2.0;
  if (!L.any || r <= 0.0) return;
  for (int i = 0; i < Row_Count(rec); ++i) {
    const Circle_Cut from = Cut_Circle_Below(s.z[i], r, L.layer_from ? -INFINITY : L.from);
    const Circle_Cut to = Cut_Circle_Below(s.z[i], r, L.layer_to ? INFINITY : L.to);
    const double A = to.A - from.A;
    if (A <= 0.0) continue;
    s.A_L += rec->N_sr * A;
    s.U_L += rec->N_sr * (to.arc - from.arc - to.chord - from.chord);
    if (to.chord > 0.0 || from.chord > 0.0) s.n_cut += rec->N_sr;
    else s.n_whole += rec->N_sr;
  }
}

const char *Plural_N(int n) { return n == 1 ? "" : "n"; }

void Print_Effective_Length_Head(const GK15_Thermal_Layer_Record *rec, const Layer_State &s, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%s" OLI_HEAD "effektive Trennschichtlänge:\n", P);
  Add_OLI_Para_Indent(0.3);
  if (rec->Uniform && s.n_c < Row_Count(rec)) Printf_OLI(out, "%sAnnahme: Schraubenkräfte gleichmäßig verteilt\n", P);
  const bool n_given = std::fabs(rec->N) > 0.001, m_given = std::fabs(s.M_e) > 0.001;
  if (!n_given && !m_given) return;
  Printf_OLI(out, "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) ", P, s.e);
  if (n_given) {
    Printf_OLI(out, "N = %.2lf kN", rec->N * 0.001);
    if (m_given) Printf_OLI(out, ",  ");
  }
  if (m_given) Printf_OLI(out, "M = %.2lf kNm", s.M_e * 1e-6);
  Printf_OLI(out, "\n");
}

void Print_Preload_Terms(const GK15_Thermal_Layer_Record *rec, const Layer_State &s, FILE *out)
{
  if (std::fabs(s.M_p) > 0.001)
    Printf_OLI(out, "+%d%sF" OLI_SUB "p,C" OLI_RST "%s" SYM_SUM "z" OLI_SUB "r,i" OLI_RST, rec->N_sr, OLI_Times_Sign, OLI_Times_Sign);
}

void Print_Effective_Length_Detail(const GK15_Thermal_Layer_Record *rec, const Layer_State &s, double h_m_raw, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  if (rec->Uniform == 0) {
    Printf_OLI(out, "%sSchraubenzugkraft " SYM_SUM "F" OLI_SUB "r,i" OLI_RST " = %.1lf kN,  " SYM_SUM "(F" OLI_SUB "r,i" OLI_RST "%sz" OLI_SUB "r,i" OLI_RST
                    ") = %.1lf kNm\n", P, s.sum_F_r * 0.001, T, s.sum_Fz * 1e-6);
  } else {
    Printf_OLI(out, "%selastische Spannungen%s oben/unten " SYM_SIGMA OLI_SUB "o" OLI_RST " = %.2lf N/mm²,  " SYM_SIGMA OLI_SUB "u" OLI_RST
                    " = %.2lf N/mm²\n", P, std::fabs(rec->F_p_C) > 0.001 ? " (einschl. Vorspannung)" : "", s.sigma_o, s.sigma_u);
    Printf_OLI(out, "%sNulldurchgang z" OLI_SUB "0" OLI_RST " = %.1lf mm", P, s.z_0);
    if (s.z_0 > s.half - 0.001) Printf_OLI(out, "  " SYM_GE "  %.1lf mm  (überdrückt)", s.half);
    else if (s.z_0 < -s.half - 0.001) Printf_OLI(out, "  " SYM_LE "  %.1lf mm  (überdrückt)", -s.half);
    Printf_OLI(out, "\n");
    Printf_OLI(out, "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) " SYM_SUM "F" OLI_SUB "r,i" OLI_RST " = %.1lf kN,  " SYM_SUM
                    "(F" OLI_SUB "r,i" OLI_RST "%sz" OLI_SUB "r,i" OLI_RST ") = %.1lf kNm\n",
               P, s.n_tension, Plural_N(s.n_tension), s.sum_F_r * 0.001, T, s.sum_Fz * 1e-6);
    if (rec->F_p_C > 0.001) {
      Printf_OLI(out, "%sVorspannkraft insgesamt " SYM_SUM "F" OLI_SUB "p,C" OLI_RST " = n%s%d%sF" OLI_SUB "p,C" OLI_RST " = %.1lf kN", P, T,
                 rec->N_sr, T, (s.N_0 - rec->N) * 0.001);
      if (std::fabs(s.M_p) > 0.001)
        Printf_OLI(out, ",  %d%sF" OLI_SUB "p,C" OLI_RST "%s" SYM_SUM "z" OLI_SUB "r,i" OLI_RST " = %.1lf kNm", rec->N_sr, T, T, s.M_p * 1e-6);
      Printf_OLI(out, "\n");
    }
  }
  const char *sign = s.sigma_u < s.sigma_o ? "-" : "";
  Printf_OLI(out, "%seffektive Trennschichtlänge h" OLI_SUB "m" OLI_RST, P);
  Printf_OLI(out, " = %s2%s(z + (M+" SYM_SUM "(F" OLI_SUB "r,i" OLI_RST "%sz" OLI_SUB "r,i" OLI_RST ")", sign, T, T);
  Print_Preload_Terms(rec, s, out);
  Printf_OLI(out, ")/(N+" SYM_SUM "F" OLI_SUB "r,i" OLI_RST);
  if (rec->F_p_C > 0.001) Printf_OLI(out, "+" SYM_SUM "F" OLI_SUB "p,C" OLI_RST);
  Printf_OLI(out, "))");
  Printf_OLI(out, " = %.1lf mm", h_m_raw);
  Printf_OLI(out, ",  z = %.1lf mm", s.z_c);
  Printf_OLI(out, "\n");
}

void Print_Mean_Pressure(const GK15_Thermal_Layer_Record *rec, const Layer_State &s, FILE *out, int level)
{
  const char *T = OLI_Times_Sign;
  Printf_OLI(out, "%smittlere Druckspannung " SYM_SIGMA OLI_SUB "m" OLI_RST, OLI_Line_Prefix);
  if (level == 1) {
    Printf_OLI(out, " = %.2lf N/mm²\n", s.sigma_m);
    return;
  }
  const bool preload = rec->F_p_C > 0.001;
  Printf_OLI(out, " = %s(N+" SYM_SUM "F" OLI_SUB "r,i" OLI_RST, s.sigma_u < s.sigma_o ? "-" : "");
  if (preload) Printf_OLI(out, "+" SYM_SUM "F" OLI_SUB "p,C" OLI_RST);
  Printf_OLI(out, ")² / (b" OLI_SUB "e" OLI_RST "%s[2%sz%s(N+" SYM_SUM "F" OLI_SUB "r,i" OLI_RST, T, T, T);
  if (preload) Printf_OLI(out, "+" SYM_SUM "F" OLI_SUB "p,C" OLI_RST);
  Printf_OLI(out, ") + 2%s(M+" SYM_SUM "(F" OLI_SUB "r,i" OLI_RST "%sz" OLI_SUB "r,i" OLI_RST ")", T, T);
  Print_Preload_Terms(rec, s, out);
  Printf_OLI(out, ")])");
  Printf_OLI(out, " = %.2lf N/mm²\n", s.sigma_m);
  Add_OLI_Para_Indent(-0.3);
}

// The shape factor with the holes in h_m: n_d whole holes as the rows in the zone give them, or, where
// an end of h_m cuts holes, their area A_L and edge U_L in h_m.
void Print_Shape_Factor(const GK15_Thermal_Layer_Record *rec, const Layer_State &s, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const double d0 = rec->Bolt.D + rec->Bolt.Delta_D;
  const bool cut = s.n_cut > 0;
  const std::string n_d = "n" OLI_SUB "d" OLI_RST + std::string(T);
  const std::string holes_A = cut ? "A" OLI_SUB "L" OLI_RST : n_d + "A" OLI_SUB "s" OLI_RST;
  const std::string holes_U = cut ? "U" OLI_SUB "L" OLI_RST : n_d + "U" OLI_SUB "s" OLI_RST;
  Printf_OLI(out, "%sFormfaktor S = (h" OLI_SUB "m" OLI_RST "%sb" OLI_SUB "e" OLI_RST "-%s) / (t" OLI_SUB "e" OLI_RST "%s(2%s(h" OLI_SUB "m" OLI_RST
                  "+b" OLI_SUB "e" OLI_RST ")+%s)) = %.3lf",
             P, T, holes_A.c_str(), T, T, holes_U.c_str(), s.S);
  if (cut) {
    Printf_OLI(out, ",  A" OLI_SUB "L" OLI_RST " = %.1lf mm²,  U" OLI_SUB "L" OLI_RST " = %.1lf mm\n", s.A_L, s.U_L);
    Printf_OLI(out, "%sA" OLI_SUB "L" OLI_RST ", U" OLI_SUB "L" OLI_RST ": Fläche und freier Rand der Löcher in h" OLI_SUB "m" OLI_RST "; je Loch ", P);
  } else {
    Printf_OLI(out, ",  ");
  }
  Printf_OLI(out, "A" OLI_SUB "s" OLI_RST " = " SYM_PI "%s(d+" SYM_DELTA "d)²/4 = %.1lf mm²,  U" OLI_SUB "s" OLI_RST " = " SYM_PI "%s(d+" SYM_DELTA
                  "d) = %.1lf mm\n", T, M_PI * d0 * d0 / 4.0, T, M_PI * d0);
  if (cut)
    Printf_OLI(out, "%s%d Löcher ganz in h" OLI_SUB "m" OLI_RST ", %d am Ende von h" OLI_SUB "m" OLI_RST
                    " anteilig: ihr Teil in h" OLI_SUB "m" OLI_RST ", ihr Rand ohne die Sehne am Ende\n",
               P, s.n_whole, s.n_cut);
}

void Print_Layer_Proof(const GK15_Thermal_Layer_Record *rec, const Layer_State &s, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  const double eta = rec->Eta;
  if (level >= 1) Printf_OLI(out, "%s" OLI_HEAD "Nachweis der Trennschicht:\n", P);
  if (level >= 2) {
    Add_OLI_Para_Indent(0.3);
    const int rows = rec->N_sr > 0 ? s.n_d / rec->N_sr : 0;
    Printf_OLI(out, "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n" OLI_SUB "d" OLI_RST " = %d\n", P, rows, Plural_N(rows),
               s.n_d);
    Print_Shape_Factor(rec, s, out);
    Printf_OLI(out, "%szulässige mittlere Druckspannung " SYM_SIGMA OLI_SUB "m,zul" OLI_RST, P);
    const bool capped = Is_Mean_Pressure_Capped(s.sigma_zul_raw);
    const Printed_Check c = Get_Printed_Check_LE(s.sigma_zul_raw, 2, SIGMA_M_ZUL_MAX, 0, capped);
    Printf_OLI(out, " = (S²+S+1)/0.7 = %.*lf N/mm²  %s  %.*lf N/mm²", c.a_decimals, s.sigma_zul_raw, c.sign, c.b_decimals,
               SIGMA_M_ZUL_MAX);
    if (capped)
      Printf_OLI(out, "  " SYM_ARROW "  " SYM_SIGMA OLI_SUB "m,zul" OLI_RST " = %.2lf N/mm²", rec->Sigma_m_zul);
    Printf_OLI(out, "\n");
    Printf_OLI(out, "%sAuslastung der Trennschicht", P);
    Printf_OLI(out, " " SYM_SIGMA OLI_SUB "m" OLI_RST "/" SYM_SIGMA OLI_SUB "m,zul" OLI_RST " =");
  } else if (level == 1) {
    Printf_OLI(out, "%sFormfaktor S", P);
    Printf_OLI(out, " = %.3lf", s.S);
    Printf_OLI(out, " für %d Schrauben im Druckbereich", s.n_d);
    if (s.n_cut > 0) Printf_OLI(out, ", %d Löcher am Ende von h" OLI_SUB "m" OLI_RST " anteilig", s.n_cut);
    Printf_OLI(out, "\n");
    Printf_OLI(out, "%szulässige mittlere Druckspannung " SYM_SIGMA OLI_SUB "m,zul" OLI_RST, P);
    Printf_OLI(out, " = %.2lf N/mm²", rec->Sigma_m_zul);
    Printf_OLI(out, "\n");
    Printf_OLI(out, "%sAuslastung der Trennschicht", P);
  } else {
    Printf_OLI(out, " " SYM_SIGMA OLI_SUB "m" OLI_RST "/" SYM_SIGMA OLI_SUB "m,zul" OLI_RST " =");
  }
  Printf_OLI(out, " %s\n", Get_Utilisation_Proof_Text(eta).c_str());
  if (level >= 2) Add_OLI_Para_Indent(-0.3);
}

// Part B: the bolts share V_Ed; each is a pin in single shear with the moment over the layer
// thickness, its thread in the shear plane (diameter of the stress area).
double Prove_Layer_Bolts(GK15_Thermal_Layer_Record *rec, FILE *out, int level, int n_d, double h_m)
{
  if (std::fabs(rec->V_Ed) <= 0.001) return h_m;
  const char *P = OLI_Line_Prefix;
  const char *T = OLI_Times_Sign;
  const Bolt_Record &lb = rec->Bolt;
  const bool preload_note = rec->F_p_C > 0.1;
  const char *note = "%s" OLI_SMALL "Die Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht berücksichtigt.\n";
  if (out) {
    Printf_OLI(out, "%s" OLI_HEAD "Nachweis der Schrauben:\n", P);
    if (level == 1 && preload_note) Printf_OLI(out, note, P);
    if (level >= 2) {
      Add_OLI_Para_Indent(0.3);
      if (preload_note) Printf_OLI(out, note, P);
      Printf_OLI(out, "%sBemessungsgröße V" OLI_SUB "Ed" OLI_RST " = %.2lf kN\n", P, rec->V_Ed * 0.001);
    }
  }
  if (n_d == 0) {
    n_d = 1;
    if (out && level >= 2)
      Printf_OLI(out, "%skeine Schraube im Druckbereich der Trennschicht  " SYM_ARROW "  Nachweis für n" OLI_SUB "d" OLI_RST " = %d Schraubenreihe.\n", P, 1);
  }
  const double t_e = rec->Layer.T;
  const double F_Ed = std::fabs(rec->V_Ed) / n_d;
  const double d_s = 2.0 * std::sqrt(lb.A_s / M_PI);
  Bolt_Conn_Record c;
  Gamma_M_Record g;
  Init_Bolt_Conn(&c);
  Init_Gamma_M(&g);
  g.Gamma_M0 = rec->Gamma_M0;
  g.Gamma_M2 = rec->Gamma_M2;
  c.Gamma_M = &g;
  Bolt_Record &pin = c.Bolt;
  pin.Kind = BOLT_KIND_PIN;
  pin.Material_Index = 2;
  pin.Replaceable = 0;
  pin.Pin_D = d_s;
  pin.Hole_D = lb.D + lb.Delta_D;
  Set_Material_Default(&pin.Material);
  Material_Record &m = pin.Material;
  m.User_Values = 1;
  m.Fy_40 = m.Fy_80 = m.Fy_Over_80 = m.Fy = lb.F_yb;
  m.Fu_40 = m.Fu_80 = m.Fu_Over_80 = m.Fu = lb.F_ub;
  pin.Class_Index = lb.Class_Index;
  pin.User_Strengths = lb.User_Strengths;
  pin.F_yb = lb.F_yb;
  pin.F_ub = lb.F_ub;
  pin.Eff_Class = lb.Eff_Class;
  // Only the thicknesses of the plates count: with no bearing check their material is never read.
  c.Plate_1.T = t_e;
  c.Plate_2.T = rec->T_p;
  c.Eye_Clearance = 0.0;
  c.Eye_Option = 0;
  c.Forces_Given = 1;
  c.F_v_Ed = F_Ed;
  c.M_Ed = F_Ed * t_e / 1000.0;
  c.Options |= BC_OPT_PLATE2_NO_PROOF | BC_OPT_PIN_NO_BEARING | BC_OPT_PIN_M_GIVEN | BC_OPT_SEPARATION_LAYER;
  if (out && level >= 1) {
    Printf_OLI(out, "%sAbscherkraft:  F" OLI_SUB "Ed" OLI_RST " = V" OLI_SUB "Ed" OLI_RST " / n" OLI_SUB "d" OLI_RST " = %.1lf kN\n", P, F_Ed * 0.001);
    // The moment the pin proof takes (N·m) in the digits that proof prints it with: one figure,
    // not a half-way value rounded once up and once down, nor fewer digits than give its U.
    Printf_OLI(out, "%sBiegemoment:  M" OLI_SUB "Ed" OLI_RST " = V" OLI_SUB "Ed" OLI_RST " %s t" OLI_SUB "e" OLI_RST " / n" OLI_SUB "d" OLI_RST " = %.*lf kNm",
               P, T, Get_Pin_Moment_Decimals(&c), c.M_Ed * 0.001);
    if (level >= 2) {
      Printf_OLI(out, ", t" OLI_SUB "e" OLI_RST " = %.1lf mm, n" OLI_SUB "d" OLI_RST " = %d", t_e, n_d);
      Printf_OLI(out, "\n");
      Printf_OLI(out, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n", P);
      Printf_OLI(out, "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A" OLI_SUB "s" OLI_RST "/" SYM_PI ")" OLI_SUP "1/2" OLI_RST " = %.2lf mm\n", P, T,
                 d_s);
    } else {
      Printf_OLI(out, "\n");
    }
  }
  const int failed = Calc_Bolt_Conn_Proof(&c, out, level);
  rec->U_Max = c.Results[BC_U_MAX];
  // A proof its utilisation fails gives its verdict in U_max, above 1; one that fails without such a
  // U (its input refused: U_max = -1, or a resistance below 0) could not be made.
  const bool verdict = rec->U_Max > 1.0 && !Is_Utilisation_Ok(rec->U_Max);
  return failed && !verdict ? -1.0 : h_m;
}

// Bolts sharing V_Ed where the layer has no compression zone: all bolts of the given rows.
double No_Compression(GK15_Thermal_Layer_Record *rec, FILE *out, int level, int rows)
{
  return Prove_Layer_Bolts(rec, out, level, rows * rec->N_sr, 0.0);
}

void Print_No_Compression(FILE *out, int level, const char *why)
{
  if (out && level >= 1)
    Printf_OLI(out, "%sTrennschicht überzogen:%s" SYM_ARROW "  effektive Trennschichtlänge h" OLI_SUB "m" OLI_RST " = 0\n", OLI_Line_Prefix, why);
}

}  // namespace

bool Has_GK15_Layer_Pressure(const GK15_Thermal_Layer_Record *rec)
{
  return std::fabs(rec->N) >= 0.001 || std::fabs(rec->M) >= 0.001 || rec->F_p_C >= 0.001;
}

bool Has_GK15_Layer_Load(const GK15_Thermal_Layer_Record *rec)
{
  return Has_GK15_Layer_Pressure(rec) || std::fabs(rec->V_Ed) > 0.001;
}

double Calc_GK15_Layer_Bolts(GK15_Thermal_Layer_Record *rec, FILE *out, int level)
{
  if (!rec) return -1.0;
  Indent_Keeper keeper(out);
  // Without N, M and preload the layer carries no pressure; a shear force still loads its bolts.
  if (!Has_GK15_Layer_Pressure(rec)) return No_Compression(rec, out, level, Row_Count(rec));
  Layer_State s{};
  const int n = Row_Count(rec);
  const double b_e = rec->Layer.B, l_e = rec->Layer.L, t_e = rec->Layer.T;
  s.half = l_e / 2.0;
  s.e = rec->Z_se - s.half;
  s.M_e = rec->N * s.e + rec->M;
  for (int i = 0; i < n; ++i) s.z[i] = rec->Z_r[i] + s.e;
  Calc_Preload_Resultant(rec, s);
  Calc_Stresses(rec, s);
  if (s.sigma_o > -0.001 && s.sigma_u > -0.001) {
    Print_No_Compression(out, level, " nur Zugspannungen vorhanden  ");
    return No_Compression(rec, out, level, n);
  }
  Calc_Zero_Line(rec, s);
  if (s.h_0 < 0.001) {
    Print_No_Compression(out, level, " keine Druckzone vorhanden  ");
    return No_Compression(rec, out, level, n);
  }
  Calc_Tension_Zone(rec, s);
  if (out && level >= 2) Print_Effective_Length_Head(rec, s, out);
  if (std::fabs(rec->N) <= 0.001 && std::fabs(s.M_e) <= 0.001 && rec->F_p_C <= 0.001)
    return No_Compression(rec, out, level, s.n_c);
  const double M_add = s.sum_Fz + s.M_p;
  s.N_1 = s.N_0 + s.sum_F_r;
  double h_m = std::fabs(s.N_1) > 0.001 ? 2.0 * s.z_c + 2.0 * (s.M_e + M_add) / s.N_1 : s.h_0;
  if (s.sigma_u < s.sigma_o) h_m = -h_m;
  if (out && level >= 2) Print_Effective_Length_Detail(rec, s, h_m, out);
  if (out && level == 1)
    Printf_OLI(out, "%seffektive Trennschichtlänge h" OLI_SUB "m" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, h_m);
  if (h_m > s.h_0 + 0.01) {
    if (out && level >= 1)
      Printf_OLI(out, "%sh" OLI_SUB "m" OLI_RST " > h" OLI_SUB "0" OLI_RST "  " SYM_ARROW "  h" OLI_SUB "m" OLI_RST " = h" OLI_SUB "0" OLI_RST " = %.1lf mm\n",
                 OLI_Line_Prefix, s.h_0);
  } else if (h_m < 0.001) {
    if (out && level >= 1)
      Printf_OLI(out, "%sh" OLI_SUB "m" OLI_RST " " SYM_LE " 0  " SYM_ARROW "  Fehler: kein Druckbereich vorhanden %s\n", OLI_Line_Prefix,
                 Get_OLI_Mark_Red_Alert());
    return -1.0;
  }
  // sigma_m = N_1 / (b_e h_m) with h_m before the limit to h_0.
  const double divisor = 2.0 * b_e * (s.M_e + M_add + s.z_c * s.N_1);
  s.sigma_m = std::fabs(divisor) > 0.001 ? s.N_1 * s.N_1 / divisor : 0.0;
  if (s.sigma_u < s.sigma_o) s.sigma_m = -s.sigma_m;
  s.h_m = std::min(h_m, s.h_0);
  if (out && level >= 1) Print_Mean_Pressure(rec, s, out, level);
  s.n_d = Count_Compressed_Rows(rec, s) * rec->N_sr;
  // Shape factor of the loaded part of the bearing pad, bolt holes taken out.
  Take_Loaded_Holes(rec, s);
  const double D = t_e * (2.0 * (s.h_m + b_e) + s.U_L);
  if (std::fabs(D) > 0.001) {
    s.S = (b_e * s.h_m - s.A_L) / D;
    s.sigma_zul_raw = (s.S * s.S + s.S + 1.0) / 0.7;
    rec->Sigma_m_zul = Is_Mean_Pressure_Capped(s.sigma_zul_raw) ? SIGMA_M_ZUL_MAX : s.sigma_zul_raw;
  } else {
    s.S = 0.0;
    s.sigma_zul_raw = rec->Sigma_m_zul = 1.0 / 0.7;
  }
  // eta is the layer's verdict, carried as every utilisation is: an overloaded layer still has its
  // bolts proved and its compression resistance, so that the joint fails by its U, not by an error.
  rec->Eta = Round_Utilisation(s.sigma_m / rec->Sigma_m_zul);
  if (out) Print_Layer_Proof(rec, s, out, level);
  return Prove_Layer_Bolts(rec, out, level, s.n_d, s.h_m);
}
