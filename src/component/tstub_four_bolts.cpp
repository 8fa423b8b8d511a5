// T-stub resistance with four bolts per row (flush end plate IH2, extended end plate IH4), which
// EN 1993-1-8 does not treat: the distances, the stiffener moments, the weighting factors of the
// thesis method, modes 1 to 3 of the three methods and the check of the beam flange.
#include <algorithm>
#include <cmath>
#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/tstub.h"
#include "component/tstub_internal.h"

// Finds the tension resistance of a T-stub with four bolts per row as the governing one of three
// failure modes. The caller supplies the mode distances, effective lengths, plastic moments and
// bolt forces; the distance and stiffener steps must run before the modes, and the beam flange
// check after them. A mode that cannot be formed is NaN, which makes the whole result NaN. The
// terms of a found resistance are kept in one shared object, from which the governing mode can be
// printed again later without the original record.
#define SUB(x) OLI_SUB x OLI_RST

// One object serves every T-stub, so the next resistance overwrites it. Get_TStub_Terms hands out
// a reference to it; copy the terms if they are needed beyond the next calculation.
TStub_Terms Kept_TStub_Terms;

namespace {

TStub_Terms &Kept_Terms = Kept_TStub_Terms;

// a / b where b must be positive; NaN marks a mode that cannot be found.
double Div(double a, double b) { return b > 1e-9 ? a / b : NAN; }

void Calc_Weighting_Factors(const TStub_Record &r, TStub_Calc_Work &w, FILE *out, int level)
{
  // The extended part is computed in one direction, and its mode formulas do not read these
  // weights; they are set so that no old values remain.
  if (r.Part == TSTUB_PART_EXTENDED) {
    w.kappa_Fa = 1.0;
    w.kappa_Fi = w.psi_F = w.psi_S = 0.0;
    return;
  }
  const double m = r.M_Mode, m2 = r.M2, l3 = m + r.W;
  if (r.W >= 0.001 && m2 >= 0.001 && m >= 0.001) {
    const double S = 2.0 / (m2 * m2 * m2) + 1.0 / (m * m * m) + 1.0 / (l3 * l3 * l3);
    w.psi_F = (2.0 / (m2 * m2 * m2)) / S;
    w.psi_S = (1.0 / (l3 * l3 * l3) + 1.0 / (m * m * m)) / S;
  } else {
    w.psi_F = w.psi_S = 0.0;
  }
  // w_1 is the distance between the two inner bolts: b_p = 300, e = 40 and w_2 = 60 mm give 100
  // mm. With b_st = 200 mm, kappa_Fi = 160 / 200 = 0.8 and kappa_Fa = 0.2.
  const double w1 = r.B_P - 2.0 * (r.E + r.W);
  if (r.B_St >= 0.001 && r.W >= 0.001 && w1 >= 0.001) {
    w.kappa_Fi = (w1 + r.W) / r.B_St;
    w.kappa_Fa = 1.0 - w.kappa_Fi;
  } else {
    w.kappa_Fi = w.kappa_Fa = 0.0;
  }
  // The return comes after the factors are set, so the detail level has no influence on the
  // result.
  if (!out || level < 2) return;
  const double q = Get_OLI_Para_Indent() / 0.3;
  const double tabs_psi[2] = {q + 22.0, q + 31.0};
  Set_OLI_Para_Tabs(2, nullptr, tabs_psi, 2);
  Printf_OLI(out, "%sGewichtungsfaktoren für den ", OLI_Line_Prefix);
  Printf_OLI(out, OLI_TAB "Flanschteil " OLI_TAB "\xBD" SUB("F") " = (1/l" SUB("1") "\xFA+1/l" SUB("2") "\xFA) / (1/" SYM_SUM "l" SUB("i") "\xFA) = %.3lf\n", w.psi_F);
  Printf_OLI(out, OLI_TAB "Stegteil " OLI_TAB "\xBD" SUB("S") " = (1/l" SUB("3") "\xFA+1/l" SUB("4") "\xFA) / (1/" SYM_SUM "l" SUB("i") "\xFA) = %.3lf\n", w.psi_S);
  if (level >= 3)
    Printf_OLI(out, OLI_TAB "mit l" SUB("1") " = l" SUB("2") " = m" SUB("2") " = %.1lf mm,  l" SUB("3") " = m+e = %.1lf mm,  l" SUB("4") " = m = %.1lf mm\n", m2, l3, m);
  const double tabs_kappa[2] = {q + 22.0, q + 35.0};
  Set_OLI_Para_Tabs(2, nullptr, tabs_kappa, 2);
  Printf_OLI(out, "%sGewichtungsfaktoren für den ", OLI_Line_Prefix);
  Printf_OLI(out, OLI_TAB "inneren Bereich " OLI_TAB SYM_RHO SUB("Fi") " = (w" SUB("1") "+w" SUB("2") ") / b" SUB("st") " = %.3lf\n", w.kappa_Fi);
  Printf_OLI(out, OLI_TAB "äußeren Bereich " OLI_TAB SYM_RHO SUB("Fa") " = (1 - " SYM_RHO SUB("Fi") ") = %.3lf\n", w.kappa_Fa);
  if (level >= 3)
    Printf_OLI(out, OLI_TAB "mit w" SUB("1") " = b" SUB("p") "-2%s(w" SUB("2") "+e) = %.1lf mm,  w" SUB("2") " = %.1lf mm,  b" SUB("st") " = %.1lf mm\n",
               OLI_Times_Sign, w1, r.W, r.B_St);
}

// Mode 1 with e' (thesis method, method 2 of Table 6.2) for one direction.
double Mode_1_Eccentric(double M, double e_prime, double m, double n)
{
  // For e' = 0 this becomes 4M/m. With M = 2 kNm, m = 40, n = 50 and e' = 10 mm it gives 7.6 kNm /
  // 31 mm = 245.2 kN against 200 kN. n must be positive even when e' is 0, because the inner
  // quotient is NaN otherwise.
  return Div(M * (4.0 - Div(e_prime, n)), m - (m + n) * Div(e_prime, 2.0 * n));
}

// Returns mode 1 in N. The table method and the four-bolt method choose between one formula for
// the whole width and, for the thesis method outside the extended part, a sum over flange and web
// direction. Print_TStub_Terms calls it again just for its lines, so it must not change the record
// or the work values.
double Calc_Mode_1(TStub_Record &r, TStub_Calc_Work &w, FILE *out, int level)
{
  const double m = r.M_Mode;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const int thesis = r.Four_Bolt_Method == TSTUB_METHOD_THESIS;
  const int extended = r.Part == TSTUB_PART_EXTENDED;
  const int p1 = out && level >= 1;
  if (p1) Print_Mode_Caption(out, 1);
  // The thesis method outside the extended part goes on to the two directions below, even with
  // method 1 of the table.
  if (r.Table62_Method == 0 && (!thesis || extended)) {
    const double F = Div(4.0 * w.M_pl_1, m);
    if (p1) Printf_OLI(out, "%sF" SUB("T,1,Rd") " = (4%sM" SUB("pl,1,Rd") ") / m = %.2lf kN\n", p, ts, F * 0.001);
    return F;
  }
  if (!thesis) {
    // Method 2 of Table 6.2 with e_w = d_w/4 (AIF report), d_w as for two bolts per row: the washer's
    // diameter where the plate bears one, as the table asks. This is not the lower value: the HV
    // washers of M12, M16, M20 and M30 are wider than the head across corners (M20: 37 against
    // 35.03 mm), and their larger e_w gives a higher F_T,1,Rd than the head would.
    const double e_w = w.e_w;
    if (out && level > 1) Print_TStub_E_W(out, w);
    // Setting e_w to 0 would give 4M/m again. With M = 2 kNm, m = 40, n = 50 and e_w = 37/4 = 9.25
    // mm the result is 763 / 3167.5 in these units, about 240.9 kN instead of 200 kN.
    const double F = Div((8.0 * w.n - 2.0 * e_w) * w.M_pl_1, 2.0 * m * w.n - e_w * (m + w.n));
    if (p1)
      Printf_OLI(out, "%sF" SUB("T,1,Rd") " = ((8%sn-2%se" SUB("w") ")%sM" SUB("pl,1,Rd") ") / (2%sm%sn-e" SUB("w") "%s(m+n)) = %.2lf kN\n", p, ts, ts, ts,
                 ts, ts, ts, F * 0.001);
    return F;
  }
  double e_prime = 0.0;
  if (r.Table62_Method == 1) {
    const double d_0 = r.Bolt.D + r.Bolt.Delta_D;
    // A hole of 22 mm with d_s = 30 and d_e = 34 mm gives 5.5 + 8 = 13.5 mm. With method 1 of the
    // table e' stays 0 and is not used.
    e_prime = 0.25 * d_0 + (r.Bolt.S + r.Bolt.E) / 8.0;
    if (out && level > 1)
      Printf_OLI(out, "%sExzentrizität e' = d" SUB("0") "/4 + (d" SUB("s") "+d" SUB("e") ")/8 = %.1lf mm  mit  d" SUB("s") " = %.2lf mm ("
                      TSTUB_D_S_NAME "),  d" SUB("e") " = %.2lf mm (" TSTUB_D_E_NAME ")\n", p, e_prime, r.Bolt.S, r.Bolt.E);
  }
  if (extended) {
    const double F = Mode_1_Eccentric(w.M_pl_1, e_prime, m, w.n);
    if (p1)
      Printf_OLI(out, "%sF" SUB("T,1,Rd") " = (M" SUB("pl,1,Rd") "%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN\n", p, ts, ts, ts, F * 0.001);
    return F;
  }
  // Flange direction (weighting psi_F) and web direction (psi_S); a flange term without
  // weight is 0, never 0/0.
  double F_F = 0.0, F_S;
  // The test has to come before the division: without a distance m_2 the lever m_s is 0, Div
  // returns NaN, and a weight of 0 times NaN would still be NaN and spoil the sum.
  const int flange_part = w.psi_F > 0.0;
  const char *in_f = level >= 2 ? "in Flanschrichtung " OLI_TAB : "";
  const char *in_s = level >= 2 ? "in Stegrichtung " OLI_TAB : "";
  // Where a stiffener moment exists, two of the four yield lines in flange direction take the
  // weaker of plate and stiffener: M_pl = 2 and M_st = 1 kNm give 4 + 2 = 6 kNm instead of 8. A
  // stiffener at least as strong as the plate gives 4M_pl.
  if (r.Table62_Method == 0) {
    if (flange_part)
      F_F = w.M_st_1 > 0.001 ? w.psi_F * Div(2.0 * w.M_pl_1 + 2.0 * std::min(w.M_pl_1, w.M_st_1), w.m_s)
                             : w.psi_F * Div(4.0 * w.M_pl_1, w.m_s);
    F_S = w.psi_S * Div(4.0 * w.M_pl_1, m);
    if (p1) {
      if (w.M_st_1 > 0.001)
        Printf_OLI(out, "%s%sF" SUB("T,1,F,Rd") " = (2%sM" SUB("pl,1,Rd") "+2%smin(M" SUB("pl,1,Rd") ",M" SUB("pl,st,1,Rd") "))%s\xBD" SUB("F") " / m" SUB("s") " = %.2lf kN\n",
                   p, in_f, ts, ts, ts, F_F * 0.001);
      else
        Printf_OLI(out, "%s%sF" SUB("T,1,F,Rd") " = (4%sM" SUB("pl,1,Rd") "%s\xBD" SUB("F") ") / m" SUB("s") " = %.2lf kN\n", p, in_f, ts, ts, F_F * 0.001);
      Printf_OLI(out, "%s%sF" SUB("T,1,S,Rd") " = (4%sM" SUB("pl,1,Rd") "%s\xBD" SUB("S") ") / m = %.2lf kN\n", p, in_s, ts, ts, F_S * 0.001);
    }
  } else {
    // Both directions use the same plate moment and the same e', but their own levers: m_s and n_s
    // towards the flange, m and n towards the web.
    if (flange_part) F_F = w.psi_F * Mode_1_Eccentric(w.M_pl_1, e_prime, w.m_s, w.n_s);
    F_S = w.psi_S * Mode_1_Eccentric(w.M_pl_1, e_prime, m, w.n);
    if (p1) {
      Printf_OLI(out, "%s%sF" SUB("T,1,F,Rd") " = (M" SUB("pl,1,Rd") "%s\xBD" SUB("F") "%s(4-e'/n" SUB("s") ")) / (m" SUB("s") " - ((m" SUB("s") "+n" SUB("s") ")%se') / (2%sn" SUB("s") ")) = %.2lf kN\n",
                 p, in_f, ts, ts, ts, ts, F_F * 0.001);
      Printf_OLI(out, "%s%sF" SUB("T,1,S,Rd") " = (M" SUB("pl,1,Rd") "%s\xBD" SUB("S") "%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = %.2lf kN\n", p, in_s,
                 ts, ts, ts, ts, F_S * 0.001);
    }
  }
  const double F = F_F + F_S;
  if (p1) Printf_OLI(out, "%sF" SUB("T,1,Rd") " = F" SUB("T,1,F,Rd") " + F" SUB("T,1,S,Rd") " = %.2lf kN\n", p, F * 0.001);
  return F;
}

// Returns mode 2, plate yielding together with bolt failure, in N. The extended part uses the
// usual formula with one lever n; otherwise the three methods differ in how the inner and the
// outer bolts take part.
double Calc_Mode_2(TStub_Record &r, TStub_Calc_Work &w, FILE *out, int level)
{
  const double m = r.M_Mode;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  const int p1 = out && level >= 1;
  if (p1) Print_Mode_Caption(out, 2);
  if (r.Part == TSTUB_PART_EXTENDED) {
    // M_pl,2 = 2 kNm, m = 40, n = 50 mm and a bolt sum of 400 kN give (4 + 20) kNm / 90 mm = 266.7
    // kN.
    const double F = Div(2.0 * w.M_pl_2 + w.n * w.Sum_F_t_Rd, m + w.n);
    if (p1)
      Printf_OLI(out, "%sF" SUB("T,2,Rd") " = (2%sM" SUB("pl,2,Rd") " + n%s" SYM_SUM "F" SUB("t,Rd") ") / (m+n) = %.2lf kN\n", p, ts, ts, F * 0.001);
    return F;
  }
  const double n1 = w.n1, n2 = w.n2;
  if (r.Four_Bolt_Method == TSTUB_METHOD_HANDBOOK) {
    // The bracket reduces the share of the bolts as the inner lever grows: n_1 = 60 and n_2 = 40
    // mm give 3.6 - 0.96 = 2.64. With M_pl,2 = 2 kNm, m = 40 mm and a bolt sum of 400 kN the mode
    // is (4 + 26.4) kNm / 140 mm = 217.1 kN.
    const double F = Div(2.0 * w.M_pl_2 + (n1 + n2) * 0.25 * w.Sum_F_t_Rd * (3.6 - 1.6 * Div(n1, n1 + n2)), m + n1 + n2);
    if (p1)
      Printf_OLI(out, "%sF" SUB("T,2,Rd") " = (2%sM" SUB("pl,2,Rd") " + (n" SUB("1") "+n" SUB("2") ")%s0.25%s" SYM_SUM "F" SUB("t,Rd") "%s(3.6 - 1.6%sn" SUB("1") "/(n" SUB("1") "+n" SUB("2") "))) / (m+n" SUB("1") "+n" SUB("2") ") = %.2lf kN\n",
                 p, ts, ts, ts, ts, ts, F * 0.001);
    return F;
  }
  if (r.Four_Bolt_Method == TSTUB_METHOD_AIF) {
    // The first value lets both bolt lines act, the second only the inner one with half the bolt
    // sum and the moment of mode 1. For the numbers of the handbook example, with M_pl,1 = 2 kNm
    // too, they are 27.2 / 140 and 16 / 100, that is 194.3 and 160 kN, and the smaller one counts.
    const double F_p = Div(2.0 * w.M_pl_2 + 0.5 * w.Sum_F_t_Rd * Div(n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2, n1 + n2), m + n1 + n2);
    const double F_np = Div(2.0 * w.M_pl_1 + 0.5 * w.Sum_F_t_Rd * n1, m + n1);
    const double F = std::min(F_p, F_np);
    if (p1) {
      Printf_OLI(out, "%sF" SUB("T,2,p,Rd") " = (2%sM" SUB("pl,2,Rd") " + 0.5%s" SYM_SUM "F" SUB("t,Rd") "%s(n" SUB("1") OLI_SUP "2" OLI_RST "+2%sn" SUB("2") OLI_SUP "2" OLI_RST "+2%sn" SUB("1") "%sn" SUB("2") ")/(n" SUB("1") "+n" SUB("2") ")) / (m+n" SUB("1") "+n" SUB("2") ") = %.2lf kN\n",
                 p, ts, ts, ts, ts, ts, ts, F_p * 0.001);
      Printf_OLI(out, "%sF" SUB("T,2,np,Rd") " = (2%sM" SUB("pl,1,Rd") " + 0.5%s" SYM_SUM "F" SUB("t,Rd") "%sn" SUB("1") ") / (m+n" SUB("1") ") = %.2lf kN\n", p, ts, ts, ts,
                 F_np * 0.001);
      Printf_OLI(out, "%sF" SUB("T,2,Rd") " = min(F" SUB("T,2,p,Rd") ",F" SUB("T,2,np,Rd") ") = %.2lf kN\n", p, F * 0.001);
    }
    // std::min(F_p, F_np) would return F_p when F_np is NaN, so a value that could not be found
    // would be lost without this test.
    return std::isnan(F_p) || std::isnan(F_np) ? NAN : F;
  }
  const char *in_f = level >= 2 ? "in Flanschrichtung " OLI_TAB : "";
  const char *in_s = level >= 2 ? "in Stegrichtung " OLI_TAB : "";
  // The weights on the plate moment, kappa_Fi psi_F + psi_S here and kappa_Fa psi_F in flange
  // direction, add up to 1, so no part of the moment counts twice. With psi_F = 0.653 and kappa_Fi
  // = 0.8 they are 0.869 and 0.131. Each direction takes twice the force of one bolt.
  const double F_S = Div(2.0 * ((w.kappa_Fi * w.psi_F + w.psi_S) * w.M_pl_2 + w.n * w.F_t_Rd), m + w.n);
  double F_F = 0.0;
  // Without m_2 the flange levers are 0; the flange term then stays 0 and mode 2 rests on the web
  // direction alone.
  const int flange = w.m_s > 0.001 && w.n_s > 0.001;
  if (flange) {
    const double M = w.M_st_2 > 0.001 ? std::min(w.M_pl_2, w.M_st_2) : w.M_pl_2;
    F_F = Div(2.0 * (w.kappa_Fa * w.psi_F * M + w.n_s * w.F_t_Rd), w.m_s + w.n_s);
  }
  if (p1) {
    if (flange) {
      if (w.M_st_2 > 0.001)
        Printf_OLI(out, "%s%sF" SUB("T,2,F,Rd") " = (2%smin(M" SUB("pl,2,Rd") ",M" SUB("pl,st,2,Rd") ")%s" SYM_RHO SUB("Fa") "%s\xBD" SUB("F") " + 2%sn" SUB("s") "%sF" SUB("t,Rd") ") / (m" SUB("s") "+n" SUB("s") ") = %.2lf kN\n",
                   p, in_f, ts, ts, ts, ts, ts, F_F * 0.001);
      else
        Printf_OLI(out, "%s%sF" SUB("T,2,F,Rd") " = (2%sM" SUB("pl,2,Rd") "%s" SYM_RHO SUB("Fa") "%s\xBD" SUB("F") " + 2%sn" SUB("s") "%sF" SUB("t,Rd") ") / (m" SUB("s") "+n" SUB("s") ") = %.2lf kN\n",
                   p, in_f, ts, ts, ts, ts, ts, F_F * 0.001);
    }
    Printf_OLI(out, "%s%sF" SUB("T,2,S,Rd") " = (2%sM" SUB("pl,2,Rd") "%s(" SYM_RHO SUB("Fi") "%s\xBD" SUB("F") "+\xBD" SUB("S") ") + 2%sn%sF" SUB("t,Rd") ") / (m+n) = %.2lf kN\n",
               p, in_s, ts, ts, ts, ts, ts, F_S * 0.001);
    Printf_OLI(out, "%sF" SUB("T,2,Rd") " = F" SUB("T,2,F,Rd") " + F" SUB("T,2,S,Rd") " = %.2lf kN\n", p, (F_F + F_S) * 0.001);
  }
  return F_F + F_S;
}

// Mode 3 with the additional condition F_T,4,Rd of the handbook; F_3 before that condition.
void Print_Mode_3(const TStub_Record &r, double F_3, double F_4, FILE *out)
{
  const char *ts = OLI_Times_Sign;
  // The factor 0.9 is already contained in F_3; this test only decides whether it is shown. It
  // must follow the same cases as Calc_Four_Bolt_Modes, or the printed formula would not match its
  // value.
  const int reduced = r.Four_Bolt_Method != TSTUB_METHOD_THESIS && r.Part != TSTUB_PART_EXTENDED;
  Print_Mode_Caption(out, 3);
  Printf_OLI(out, "%sF" SUB("T,3,Rd") " = %s%s" SYM_SUM "F" SUB("t,Rd") " = %.2lf kN", OLI_Line_Prefix, reduced ? "0.9" : "",
             reduced ? ts : "", F_3 * 0.001);
  // F_4 is set by the handbook method only; with the other two it is 0 and the line ends after
  // F_3.
  if (F_4 > 0.001) {
    if (r.Part == TSTUB_PART_EXTENDED)
      Printf_OLI(out, ",  F" SUB("T,4,Rd") " = 2%sM" SUB("pl,1,Rd") " / m = %.2lf kN", ts, F_4 * 0.001);
    else
      Printf_OLI(out, ",  F" SUB("T,4,Rd") " = (3.6%sM" SUB("pl,1,Rd") ") / (1.8%sm + 0.8%sn" SUB("1") ") = %.2lf kN", ts, ts, ts, F_4 * 0.001);
  }
  Printf_OLI(out, "\n");
}

// Expects F_3 after the limit by F_4, since it prints the value as the outcome of the condition.
void Print_Additional_Condition(double F_3, FILE *out)
{
  Printf_OLI(out, "%sZusatzbedingung (Modus 3 maßgebend):  F" SUB("T,3,Rd") "  " SYM_LE "  F" SUB("T,4,Rd") "  " SYM_ARROW "  F" SUB("T,3,Rd") " = %.2lf kN\n",
             OLI_Line_Prefix, F_3 * 0.001);
}

}  // namespace

// Takes a snapshot after a resistance was found. F_3 is stored twice, from the bolts and after the
// additional condition, so w.F_3 must already be limited when this is called.
void Keep_TStub_Terms(const TStub_Record &r, const TStub_Calc_Work &w, int mode, double F_3_bolts, double F_T_Rd)
{
  TStub_Terms &t = Kept_Terms;
  // Clearing everything first keeps fields that are not set below, such as the beam flange limit,
  // the welds and the prying data, from surviving from an earlier T-stub.
  t = TStub_Terms{};
  t.valid = std::isfinite(F_T_Rd);
  t.method = r.Four_Bolt_Method, t.part = r.Part, t.table62 = r.Table62_Method;
  t.l_stub = Is_TStub_L_Stub(&r), t.n_sr = r.N_Sr, t.n_b = r.N_B, t.mode = mode;
  t.m = r.M_Mode, t.e_min = r.E_Min, t.w = r.W;
  t.d_e = r.Bolt.E, t.d_0 = r.Bolt.D + r.Bolt.Delta_D, t.d_s = r.Bolt.S, t.d_w = w.d_w;
  t.n = w.n, t.n1 = w.n1, t.n2 = w.n2, t.n_s = w.n_s, t.m_s = w.m_s;
  t.psi_F = w.psi_F, t.psi_S = w.psi_S, t.kappa_Fi = w.kappa_Fi, t.kappa_Fa = w.kappa_Fa;
  t.M_pl_1 = w.M_pl_1, t.M_pl_2 = w.M_pl_2, t.M_st_1 = w.M_st_1, t.M_st_2 = w.M_st_2, t.M_bp = w.M_bp;
  t.l_eff_1 = r.L_Eff_1, t.l_eff_2 = r.L_Eff_2, t.t_f = r.Flange.T, t.t_bp = r.T_Bp, t.f = w.k, t.gamma = w.gamma;
  t.ultimate = r.Ultimate;
  t.F_t_Rd = w.F_t_Rd, t.Sum_F_t_Rd = w.Sum_F_t_Rd;
  t.F_1 = w.F_1, t.F_2 = w.F_2, t.F_3 = F_3_bolts, t.F_4 = w.F_4, t.F_3_limited = w.F_3;
}

namespace {

// The record and work values of kept terms, for the mode printers.
void Restore_Terms(const TStub_Terms &t, TStub_Record *r, TStub_Calc_Work *w)
{
  r->Four_Bolt_Method = t.method, r->Part = t.part, r->Table62_Method = t.table62;
  r->N_Sr = t.n_sr, r->N_B = t.n_b, r->M_Mode = t.m, r->E_Min = t.e_min, r->W = t.w;
  // The terms hold only the finished hole diameter. Putting it in D with a clearance of 0 makes
  // the sum D + Delta_D in Calc_Mode_1 give the hole again.
  r->Bolt.E = t.d_e, r->Bolt.D = t.d_0, r->Bolt.Delta_D = 0.0, r->Bolt.S = t.d_s;
  w->n = t.n, w->n1 = t.n1, w->n2 = t.n2, w->n_s = t.n_s, w->m_s = t.m_s;
  w->psi_F = t.psi_F, w->psi_S = t.psi_S, w->kappa_Fi = t.kappa_Fi, w->kappa_Fa = t.kappa_Fa;
  w->M_pl_1 = t.M_pl_1, w->M_pl_2 = t.M_pl_2, w->M_st_1 = t.M_st_1, w->M_st_2 = t.M_st_2, w->M_bp = t.M_bp;
  w->F_t_Rd = t.F_t_Rd, w->Sum_F_t_Rd = t.Sum_F_t_Rd;
  w->F_1 = t.F_1, w->F_2 = t.F_2, w->F_3 = t.F_3_limited, w->F_4 = t.F_4;
  w->d_w = t.d_w;
  // e_w is not kept but formed again from the stored d_w, so it follows the same rule as in the
  // calculation.
  w->e_w = Get_TStub_E_W(t.table62, t.n_sr, t.method, t.d_w);
}

// The terms lines: the distances with the rules that give n (n_1, n_2 or n_s), the eccentricity,
// L_b against L_b* (two bolts), the weights, the moments and bolt forces of the modes, and the
// other modes' values.
void Print_Term_Values(const TStub_Terms &t, FILE *out)
{
  const char *ts = OLI_Times_Sign;
  const int four = t.n_sr == 4;
  const int thesis = four && t.method == TSTUB_METHOD_THESIS, extended = t.part == TSTUB_PART_EXTENDED;
  // Chooses which rule for n is printed: the one with e_min and 1.25 m serves T-stubs with two
  // bolts per row and the extended part.
  const int two_bolt_n = !four || extended;
  Printf_OLI(out, "%smit m = %.2lf mm", OLI_Line_Prefix, t.m);
  if (thesis && !extended && t.m_s > 0.001) Printf_OLI(out, ",  m" SUB("s") " = m" SUB("2") " = %.2lf mm", t.m_s);
  if (four && !thesis && !extended) Printf_OLI(out, ",  w" SUB("2") " = %.2lf mm", t.w);
  if (!thesis || extended) Printf_OLI(out, ",  e" SUB("min") " = %.2lf mm", t.e_min);
  if (t.table62 == 1 && !t.no_prying) {
    if (!thesis) {
      Printf_OLI(out, ",  e" SUB("w") " = d" SUB("%s") "/4 = %.2lf mm  mit  ", t.d_w.washer ? "p" : "e", 0.25 * t.d_w.d_w);
      Print_TStub_D_W(out, t.d_w);
    } else
      Printf_OLI(out, ",  e' = d" SUB("0") "/4 + (d" SUB("s") "+d" SUB("e") ")/8 = %.2lf mm  mit  d" SUB("s") " = %.2lf mm (" TSTUB_D_S_NAME
                      "),  d" SUB("e") " = %.2lf mm (" TSTUB_D_E_NAME ")",
                 0.25 * t.d_0 + (t.d_s + t.d_e) / 8.0, t.d_s, t.d_e);
  }
  Printf_OLI(out, "\n");
  if (t.prying_compared) Print_Prying_Line(out, t.L_b, t.L_b_star, t.no_prying);
  // Without prying n takes no part in the modes.
  if (!t.no_prying) {
    Printf_OLI(out, "%s", OLI_Line_Prefix);
    if (two_bolt_n)
      Printf_OLI(out, "n = min(e" SUB("min") ",1.25%sm) = %.2lf mm", ts, t.n);
    else if (!thesis)
      Printf_OLI(out, "n = min(w" SUB("2") "+e" SUB("min") ",1.25%sm) = %.2lf mm,  n" SUB("1") " = w" SUB("2") ",  n" SUB("2") " = min(e" SUB("min") ",1.25%sm+n" SUB("1") ") = %.2lf mm",
                 ts, t.n, ts, t.n2);
    else {
      Printf_OLI(out, "n = 1.25%sm = %.2lf mm", ts, t.n);
      if (t.m_s > 0.001) Printf_OLI(out, ",  n" SUB("s") " = 1.25%sm" SUB("s") " = %.2lf mm", ts, t.n_s);
      Printf_OLI(out, ",  \xBD" SUB("F") " = %.3lf,  \xBD" SUB("S") " = %.3lf,  " SYM_RHO SUB("Fi") " = %.3lf,  " SYM_RHO SUB("Fa") " = %.3lf",
                 t.psi_F, t.psi_S, t.kappa_Fi, t.kappa_Fa);
    }
    Printf_OLI(out, "\n");
  }
  Printf_OLI(out, "%s", OLI_Line_Prefix);
  // Moments that differ by less than 0.5 Nmm are printed as one value.
  if (std::fabs(t.M_pl_1 - t.M_pl_2) < 0.5)
    Printf_OLI(out, "M" SUB("pl,1,Rd") " = M" SUB("pl,2,Rd") " = %.3lf kNm", t.M_pl_1 * 1e-6);
  else
    Printf_OLI(out, "M" SUB("pl,1,Rd") " = %.3lf kNm,  M" SUB("pl,2,Rd") " = %.3lf kNm", t.M_pl_1 * 1e-6, t.M_pl_2 * 1e-6);
  if (t.M_st_1 > 0.001) Printf_OLI(out, ",  M" SUB("pl,st,1,Rd") " = %.3lf kNm,  M" SUB("pl,st,2,Rd") " = %.3lf kNm", t.M_st_1 * 1e-6, t.M_st_2 * 1e-6);
  if (t.backing) Printf_OLI(out, ",  M" SUB("bp,Rd") " = %.3lf kNm", t.M_bp * 1e-6);
  Printed_Term F_t{t.F_t_Rd * 0.001, 2};
  const int n = t.n_sr * t.n_b;
  Choose_Term_Decimals(1, &F_t, [n](const double* v) { return n * v[0]; }, t.Sum_F_t_Rd * 0.001, 2);
  Printf_OLI(out, ",  " SYM_SUM "F" SUB("t,Rd") " = %d%sn" SUB("b") "%sF" SUB("t,Rd") " = %d%s%d%s%.*lf = %.2lf kN", t.n_sr, ts, ts,
             t.n_sr, ts, t.n_b, ts, F_t.decimals, F_t.value, t.Sum_F_t_Rd * 0.001);
  // What the plastic moments are made of (EN 1993-1-8 Table 6.2).
  const char *k = t.ultimate ? "u" : "y", *g = t.ultimate ? "M2" : "M0";
  Printf_OLI(out, "\n%smit M" SUB("pl,Rd") " = 0.25%s" SYM_SUM "l" SUB("eff") "%st" SUB("f") OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s" OLI_RST
                  " / " SYM_GAMMA OLI_SUB "%s" OLI_RST ":  ",
             OLI_Line_Prefix, ts, ts, ts, k, g);
  // Σl_eff, t_f, f and γ with the digits whose product gives M_pl,1,Rd and M_pl,2,Rd as printed above
  // ("Σl_eff = 242.65 mm" beside t_f = 25.0 mm for 8.910 kNm, not 242.6 mm that gives 8.908).
  const auto M_pl = [](const double* v) { return 0.25 * v[0] * v[1] * v[1] * v[2] / v[3] * 1e-6; };
  Printed_Term m1[4] = {{t.l_eff_1, 1}, {t.t_f, 1}, {t.f, 1}, {t.gamma, 2}};
  Choose_Term_Decimals(4, m1, M_pl, t.M_pl_1 * 1e-6, 3);
  // The second moment starts with the decimals already chosen for the first, because thickness,
  // strength and partial factor are printed once for both.
  Printed_Term m2[4] = {{t.l_eff_2, 1}, m1[1], m1[2], m1[3]};
  Choose_Term_Decimals(4, m2, M_pl, t.M_pl_2 * 1e-6, 3);
  // The larger number of decimals is taken for the shared values, so the more demanding of the two
  // products decides.
  const int d_t = std::max(m1[1].decimals, m2[1].decimals), d_f = std::max(m1[2].decimals, m2[2].decimals),
            d_g = std::max(m1[3].decimals, m2[3].decimals);
  if (std::fabs(t.l_eff_1 - t.l_eff_2) < 0.05)
    Printf_OLI(out, SYM_SUM "l" SUB("eff") " = %.*lf mm", m1[0].decimals, t.l_eff_1);
  else
    Printf_OLI(out, SYM_SUM "l" SUB("eff,1") " = %.*lf mm,  " SYM_SUM "l" SUB("eff,2") " = %.*lf mm", m1[0].decimals, t.l_eff_1,
               m2[0].decimals, t.l_eff_2);
  Printf_OLI(out, ",  t" SUB("f") " = %.*lf mm", d_t, t.t_f);
  if (t.backing) Printf_OLI(out, ",  t" SUB("bp") " = %.1lf mm", t.t_bp);
  Printf_OLI(out, ",  f" OLI_SUB "%s" OLI_RST " = %.*lf N/mm²,  " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.*lf", k, d_f, t.f, g, d_g,
             t.gamma);
  Printf_OLI(out, "\n%sübrige Modi: ", OLI_Line_Prefix);
  // Without prying, modes 1 and 2 are a single mode held in F_1, so there is just one other value
  // to show.
  if (t.no_prying) {
    if (t.mode == 3) Printf_OLI(out, "F" SUB("T,1-2,Rd") " = %.2lf kN", t.F_1 * 0.001);
    else Printf_OLI(out, "F" SUB("T,3,Rd") " = %.2lf kN", t.F_3_limited * 0.001);
  } else {
    // Mode 3 enters after the additional condition; the loop then leaves out the governing mode,
    // which has been printed in full before.
    const double F[3] = {t.F_1, t.F_2, t.F_3_limited};
    for (int k = 1, first = 1; k <= 3; ++k)
      if (k != t.mode) {
        Printf_OLI(out, "%sF" OLI_SUB "T,%d,Rd" OLI_RST " = %.2lf kN", first ? "" : ",  ", k, F[k - 1] * 0.001);
        first = 0;
      }
  }
  if (t.l_stub) Printf_OLI(out, ";  L-Stummelflansch: F" SUB("T,Rd") " halbiert");
  if (t.max_F > 0.001) Printf_OLI(out, ";  Trägerflansch: max F" SUB("T,Rd") " = %.2lf kN", t.max_F * 0.001);
  if (t.F_w > 0.001) Printf_OLI(out, ";  Schweißnähte: F" SUB("T,w,Rd") " = %.2lf kN", t.F_w * 0.001);
  Printf_OLI(out, "\n");
}

}  // namespace

const TStub_Terms &Get_TStub_Terms() { return Kept_Terms; }

// Rebuilds a record and work values from the kept terms and runs the mode functions again for
// their text, discarding what they return. A new field read by a mode formula must therefore be
// added to Keep_TStub_Terms and Restore_Terms, or it will be 0 here. Terms that are not valid
// print nothing.
void Print_TStub_Terms(FILE *out, const TStub_Terms &t)
{
  if (!out || !t.valid) return;
  TStub_Record r{};
  TStub_Calc_Work w{};
  Restore_Terms(t, &r, &w);
  Add_OLI_Para_Indent(0.3);
  if (t.n_sr != 4) {
    Print_Two_Bolt_Mode(r, w, t.mode, t.no_prying, t.backing, out, 0.0);
  } else {
    if (t.mode == 1) Calc_Mode_1(r, w, out, 1);
    if (t.mode == 2) Calc_Mode_2(r, w, out, 1);
    if (t.mode == 3) {
      // The mode line shows F_3 from the bolts alone and the condition below the limited value, in
      // the same order as during the calculation.
      Print_Mode_3(r, t.F_3, t.F_4, out);
      if (t.F_4 > 0.001) Print_Additional_Condition(t.F_3_limited, out);
    }
  }
  Print_Term_Values(t, out);
  Add_OLI_Para_Indent(-0.3);
}

// Needs M_Mode, and outside the thesis method E_Min, to be set by the caller. Sets the levers that
// the mode formulas divide by, so it has to run before them.
void Calc_Four_Bolt_Distances(const TStub_Record *record, TStub_Calc_Work *w, FILE *out, int level)
{
  const TStub_Record &r = *record;
  const double m = r.M_Mode;
  const int print = out && level > 1;
  if (r.Four_Bolt_Method == TSTUB_METHOD_THESIS) {
    // The thesis method takes n from m alone, without a limit by the edge distance, and does the
    // same for the flange direction: m = 40 and m_2 = 35 mm give n = 50 and n_s = 43.75 mm.
    w->n = 1.25 * m;
    if (print) Printf_OLI(out, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", OLI_Line_Prefix, OLI_Times_Sign, w->n, m);
    if (r.M2 > 0.001) {
      w->m_s = r.M2;
      w->n_s = 1.25 * r.M2;
      if (print)
        Printf_OLI(out, "%sn" SUB("s") " = 1.25%sm" SUB("s") " = %.1lf mm,  m" SUB("s") " = m" SUB("2") " = %.1lf mm\n", OLI_Line_Prefix,
                   OLI_Times_Sign, w->n_s, w->m_s);
    } else {
      w->m_s = w->n_s = 0.0;
    }
    return;
  }
  w->n1 = r.W;
  // With m = 40, w_2 = 60 and e_min = 40 mm, n = min(50, 100) = 50 mm and n_2 = min(40, 110) = 40
  // mm. n_1 must be set before n_2, which uses it.
  w->n = std::min(1.25 * m, r.W + r.E_Min);
  w->n2 = std::min(r.E_Min, 1.25 * m + w->n1);
  if (print) {
    Printf_OLI(out, "%sm = %.1lf mm,  n = min(w" SUB("2") "+e" SUB("min") ",1.25%sm) = %.1lf mm\n", OLI_Line_Prefix, m, OLI_Times_Sign, w->n);
    Printf_OLI(out, "%sn" SUB("1") " = w" SUB("2") " = %.1lf mm,  n" SUB("2") " = min(e" SUB("min") ",1.25%sm+n" SUB("1") ") = %.1lf mm,  e" SUB("min") " = %.1lf mm\n",
               OLI_Line_Prefix, w->n1, OLI_Times_Sign, w->n2, r.E_Min);
  }
}

// Must run after the effective lengths and the partial factor are known and before the modes,
// which read both moments.
void Calc_Four_Bolt_Stiffener_Moments(const TStub_Record *record, TStub_Calc_Work *w, FILE *out, int level)
{
  const TStub_Record &r = *record;
  w->M_st_1 = w->M_st_2 = 0.0;
  // The moments stay 0 outside this one case, and the mode formulas take 0 as the sign that no
  // stiffener limits the flange direction.
  if (r.Four_Bolt_Method != TSTUB_METHOD_THESIS || !r.Inner || !r.Adjacent || !r.IH2) return;
  // The strength follows the Ultimate flag while gamma comes from the work values, so the caller
  // must have chosen gamma by the same flag; the printed label relies on that too.
  const double k = r.Ultimate ? r.Stiffener.Material.Fu : r.Stiffener.Material.Fy;
  const double t = r.Stiffener.T;
  // An effective length of 200 mm, t_st = 12 mm, f_y = 235 N/mm² and gamma = 1.0 give 0.25 x 200 x
  // 144 x 235 = 1.692 million Nmm, about 1.69 kNm.
  w->M_st_1 = 0.25 * r.L_Eff_1 * t * t * k / w->gamma;
  w->M_st_2 = 0.25 * r.L_Eff_2 * t * t * k / w->gamma;
  if (!out || level < 1) return;
  const char *ts = OLI_Times_Sign;
  const char *ks = r.Ultimate ? "u,st" : "y,st";
  const char *g = r.Ultimate ? "M2" : "M0";
  if (std::fabs(r.L_Eff_1 - r.L_Eff_2) < 0.1)
    Printf_OLI(out, "%sfür Modus 1+2:  M" SUB("pl,st,Rd") " = (0.25%s" SYM_SUM "l" SUB("eff") "%st" SUB("st") OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s" OLI_RST ") / " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf kNm",
               OLI_Line_Prefix, ts, ts, ts, ks, g, w->M_st_1 * 1e-6);
  else
    Printf_OLI(out, "%sfür Modus 1:  M" SUB("pl,st,1,Rd") " = (0.25%s" SYM_SUM "l" SUB("eff,1") "%st" SUB("st") OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s" OLI_RST ") / " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf kNm",
               OLI_Line_Prefix, ts, ts, ts, ks, g, w->M_st_1 * 1e-6);
  if (level >= 2)
    Printf_OLI(out, ",  t" SUB("st") " = %.1lf mm,  f" OLI_SUB "%s" OLI_RST " = %.1lf N/mm²,  " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf", t, ks, k, g, w->gamma);
  Printf_OLI(out, "\n");
  if (std::fabs(r.L_Eff_1 - r.L_Eff_2) >= 0.1)
    Printf_OLI(out, "%sfür Modus 2:  M" SUB("pl,st,2,Rd") " = (0.25%s" SYM_SUM "l" SUB("eff,2") "%st" SUB("st") OLI_SUP "2" OLI_RST "%sf" OLI_SUB "%s" OLI_RST ") / " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf kNm\n",
               OLI_Line_Prefix, ts, ts, ts, ks, g, w->M_st_2 * 1e-6);
}

// Returns F_T,Rd in N, or NaN when a mode cannot be formed. The effective lengths, moments, bolt
// forces and levers must be in place; the three modes and F_4 remain in the work values for the
// caller.
double Calc_Four_Bolt_Modes(TStub_Record *record, TStub_Calc_Work *w, FILE *out, int level)
{
  TStub_Record &r = *record;
  const double m = r.M_Mode;
  const int thesis = r.Four_Bolt_Method == TSTUB_METHOD_THESIS;
  const int extended = r.Part == TSTUB_PART_EXTENDED;
  // The weights come first because modes 1 and 2 of the thesis method multiply by them.
  if (thesis) Calc_Weighting_Factors(r, *w, out, level);
  w->F_1 = Calc_Mode_1(r, *w, out, level);
  w->F_2 = Calc_Mode_2(r, *w, out, level);
  w->F_4 = 0.0;
  if (thesis) {
    w->F_3 = w->Sum_F_t_Rd;
  } else {
    w->F_3 = extended ? w->Sum_F_t_Rd : 0.9 * w->Sum_F_t_Rd;
    // With M_pl,1 = 2 kNm, m = 40 and n_1 = 60 mm the handbook limit is 7.2 kNm / 120 mm = 60 kN;
    // in the extended part it would be 4 kNm / 40 mm = 100 kN.
    if (r.Four_Bolt_Method == TSTUB_METHOD_HANDBOOK)
      w->F_4 = extended ? Div(2.0 * w->M_pl_1, m) : Div(3.6 * w->M_pl_1, 1.8 * m + 0.8 * w->n1);
  }
  if (out && level >= 1) Print_Mode_3(r, w->F_3, w->F_4, out);
  // The test is needed because comparisons with NaN are false, so std::min could hide a missing
  // mode. Leaving here skips Keep_TStub_Terms, and the kept terms remain as they were.
  if (std::isnan(w->F_1) || std::isnan(w->F_2) || std::isnan(w->F_4)) return NAN;
  const double F_3_bolts = w->F_3;
  // The mode is chosen with F_3 before the additional condition, which applies only if mode 3
  // governs. F_1 = 500, F_2 = 450, F_3 = 360 and F_4 = 300 kN give mode 3 and 300 kN.
  const int mode = Get_Governing_Mode(w->F_1, w->F_2, w->F_3);
  double F_T_Rd = std::min(w->F_1, w->F_2);
  if (mode == 3) {
    if (w->F_4 > 0.001) {
      w->F_3 = std::min(w->F_3, w->F_4);
      if (out && level >= 1) Print_Additional_Condition(w->F_3, out);
    }
    F_T_Rd = w->F_3;
  }
  Keep_TStub_Terms(r, *w, mode, F_3_bolts, F_T_Rd);
  return F_T_Rd;
}

// Reads F_T_Rd and may lower it, so it must follow the modes. Outside the extended part it also
// needs psi_S and L_Eff_Used. The owner's partial factors must be linked.
void Check_Four_Bolt_Beam_Flange(TStub_Record *record, const TStub_Calc_Work *w, FILE *out, int level)
{
  TStub_Record &r = *record;
  const int l_stub = Is_TStub_L_Stub(&r);
  double A_F = r.B_St * r.Stiffener.T;
  // An L-stub counts half the flange area, and below half the web area as well, so both terms
  // refer to the same half section.
  if (l_stub) A_F *= 0.5;
  const int p1 = out && level >= 1;
  const char *p = OLI_Line_Prefix;
  const char *ts = OLI_Times_Sign;
  // The limit is formed with f_y and gamma_M0 even where the plastic moments use f_u and gamma_M2.
  const double f_y = r.Stiffener.Material.Fy, gamma = r.Gamma->Gamma_M0;
  // Without a flange area no limit can be formed; F_T_Rd stays as it is and the kept limit remains
  // 0.
  if (A_F <= 0.001) {
    if (p1)
      Printf_OLI(out, "%sA" SUB("F") " = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n", p);
    return;
  }
  double max_F;
  double A_S = 0.0;
  const bool extended = r.Part == TSTUB_PART_EXTENDED;
  if (extended) {
    // b_st = 200 mm and t_st = 12 mm give 2400 mm², and with f_y = 235 N/mm² and gamma_M0 = 1.0 a
    // limit of 564 kN; a resistance of 600 kN would be lowered to that.
    max_F = A_F * f_y / gamma;
  } else {
    if (!r.Adjacent) return;
    // The web adds the part of the effective length that psi_S assigns to it: 200 x 0.347 x 8 =
    // 555 mm². Together with the 2400 mm² of the flange the limit rises to about 694 kN.
    A_S = r.L_Eff_Used * w->psi_S * r.T_W;
    if (l_stub) A_S *= 0.5;
    if (A_S <= 0.001) {
      if (p1)
        Printf_OLI(out, "%sA" SUB("S") " = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht durchgeführt werden!\n", p);
      return;
    }
    max_F = (A_F + A_S) * f_y / gamma;
  }
  // The flange's own tension resistance caps F_T,Rd where it is smaller.
  const bool governs = max_F < r.F_T_Rd;
  if (p1) {
    // The comparison gets the verdict already reached, so the printed sign and decimals can follow
    // it instead of the rounded numbers.
    const Printed_Check c = Get_Printed_Check_GE(max_F * 0.001, 2, r.F_T_Rd * 0.001, 2, governs);
    if (extended)
      Printf_OLI(out, "%sZugtragfähigkeit des Trägerflanschs:  max F" SUB("T,Rd") " = (A" SUB("F") "%sf" SUB("y,st") ") / " SYM_GAMMA SUB("M0") " = %.*lf kN", p, ts,
                 c.a_decimals, max_F * 0.001);
    else
      Printf_OLI(out, "%sZugtragfähigkeit des Trägerflanschs:  max F" SUB("T,Rd") " = (A" SUB("F") "+A" SUB("S") ")%sf" SUB("y,st") " / " SYM_GAMMA SUB("M0") " = %.*lf kN", p, ts,
                 c.a_decimals, max_F * 0.001);
    Printf_OLI(out, " %s F" SUB("T,Rd"), c.sign);
    if (!governs)
      Printf_OLI(out, "  %s", Get_OLI_Mark_Ok());
    else
      Printf_OLI(out, "  " SYM_ARROW "  F" SUB("T,Rd") " = %.1lf kN", max_F * 0.001);
    Printf_OLI(out, "\n");
    if (level >= 2) {
      if (r.Part == TSTUB_PART_EXTENDED) {
        Printf_OLI(out, "%s  mit  A" SUB("F") " = b" SUB("st") "%st" SUB("st") "%s = %.1lf mm²", p, ts, l_stub ? "/2" : "", A_F);
        Printf_OLI(out, ",  b" SUB("st") " = %.1lf mm,  t" SUB("st") " = %.1lf mm,  f" SUB("y,st") " = %.1lf N/mm²\n", r.B_St, r.Stiffener.T, f_y);
      } else {
        Printf_OLI(out, "%s  mit  A" SUB("F") " = b" SUB("st") "%st" SUB("st") "%s = %.1lf mm²,  A" SUB("S") " = l" SUB("eff") "%s\xBD" SUB("S") "%st" SUB("w") "%s = %.1lf mm²",
                   p, ts, l_stub ? "/2" : "", A_F, ts, ts, l_stub ? "/2" : "", A_S);
        Printed_Term l[2] = {{r.L_Eff_Used, 1}, {w->psi_S, 3}};
        Choose_Term_Decimals(2, l, [](const double* v) { return v[0] * v[1]; }, r.L_Eff_Used * w->psi_S, 1);
        Printf_OLI(out, ",  l" SUB("eff") "%s\xBD" SUB("S") " = %.*lf%s%.*lf = %.1lf mm\n", ts, l[0].decimals, r.L_Eff_Used, ts, l[1].decimals,
                   w->psi_S, r.L_Eff_Used * w->psi_S);
        Printf_OLI(out, "%s    b" SUB("st") " = %.1lf mm,  t" SUB("st") " = %.1lf mm,  f" SUB("y,st") " = %.1lf N/mm²,  t" SUB("w") " = %.1lf mm\n", p, r.B_St,
                   r.Stiffener.T, f_y, r.T_W);
      }
    }
  }
  // The reduction stands outside the printing, so it applies at every detail level.
  if (governs) r.F_T_Rd = max_F;
  // The limit is kept even when it does not govern, and Print_Term_Values then lists it.
  // Keep_TStub_Terms clears the field, so this line must run after it.
  Kept_Terms.max_F = max_F;
}
