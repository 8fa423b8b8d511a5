// Partial-internal-forces method, printed account: partial forces of the plates, shear and
// reduction factors, flange bending, limit normal forces and moments, and the load increase.
// Moments are printed in kNm (× 0.01 from kNcm).
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "thinwall/pif.h"

namespace {

// Bundles the target stream and the line prefix. The prefix is not added by the call itself: a
// format that begins a line has to take out.pre as its first argument, while pieces that continue
// a line leave it out.
struct Printer {
  FILE* f;
  const char* pre;
  template <typename... Args>
  void operator()(const char* format, Args... args) const {
    Get_ZEB_Stdio()->fprintf(f, format, args...);
  }
};

// Serves round sections and rectangles alike, because both evaluations store the resultant shear
// force and the whole primary torsion in the web fields V_s and M_xp_s.
void Shear_Line_Round(const Printer& out, const TSV_Result_Record* r) {
  out("%sAusnutzung aus Schub:  V = %.2f kN,  M" OLI_SUB "xp" OLI_RST " = %.2f kNm  %s  U" OLI_SUB "%s" OLI_RST
      " = %.3f\n",
      out.pre, r->V_s, r->M_xp_s * 0.01, SYM_ARROW, SYM_TAU, r->U_tau);
}

// The evaluation returns at the first check that fails, and values behind that point keep their
// defaults (-1 for rho_s and the utilisations). The status tests end the account early so that
// these are not printed as results.
void Print_Round(const Printer& out, const TSV_Result_Record* r) {
  int S = r->Status;
  Shear_Line_Round(out, r);
  if (!(S & TSV_REDUCED)) return;
  out("%sReduktionsfaktor der Streckgrenze:  %s" OLI_SUB "y,%s" OLI_RST " = %.3f\n", out.pre, SYM_RHO_YIELD, SYM_TAU, r->rho_s);
  if (!(S & TSV_LIMIT_N)) return;
  out("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U" OLI_SUB "N" OLI_RST " = %.3f\n",
      out.pre, r->N_min, SYM_LE, SYM_LE, r->N_max, r->N, SYM_ARROW, r->U_N);
  if (!(S & TSV_LIMIT_M)) return;
  // For a round section M is the resultant of both axes, and U comes from the interaction formula,
  // not from M divided by the limit. With U_N = 0.5 and M = 0.5 M_pl the limit is 0.707 M_pl, yet
  // U = 2/π · asin(0.5) + 0.5 = 0.833.
  out("%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U" OLI_SUB "My" OLI_RST " = %.3f\n",
      out.pre, r->M_min_r * 0.01, SYM_LE, SYM_LE, r->M_max_r * 0.01, r->M_y_r * 0.01, SYM_ARROW, r->U_My);
  if ((S & TSV_U_VALID) && (S & TSV_COMPLETE))
    out("%sAusnutzung aus Teilschnittgrößenverfahren:  U" OLI_SUB "%s" OLI_RST " = %.3f\n", out.pre, SYM_SIGMA, r->U);
}

void Print_Rectangle(const Printer& out, const TSV_Result_Record* r) {
  Shear_Line_Round(out, r);
  out("%sAusnutzung aus y-Biegung:  N = %.2f kN,  M" OLI_SUB "y" OLI_RST " = %.2f kNm  %s  U" OLI_SUB "My" OLI_RST
      " = %.3f\n",
      out.pre, r->N, r->M_y_r * 0.01, SYM_ARROW, r->U_My);
  // A rectangle has no flanges, so its evaluation keeps M_z in the flange bending field M_Sa_u and
  // a bending utilisation in U_MS.
  out("%sAusnutzung aus y/z-Biegung:  M" OLI_SUB "z" OLI_RST " = %.2f kNm,  U" OLI_SUB "My" OLI_RST " = %.3f  %s  U" OLI_SUB
      "Myz" OLI_RST " = %.3f\n",
      out.pre, r->M_Sa_u * 0.01, r->U_My, SYM_ARROW, r->U_MS);
  out("%sAusnutzung aus Schub und Biegung:  U" OLI_SUB "%s" OLI_RST " = %.3f\n", out.pre, SYM_SIGMA, r->U);
}

void Print_Limits(const Printer& out, const TSV_Result_Record* r) {
  int S = r->Status;
  if (S & TSV_UPPER)
    out("%sGrenznormalkräfte Gurt oben:  %.2f kN %s N" OLI_SUB "o" OLI_RST " %s %.2f kN\n", out.pre, r->N_o_min, SYM_LE, SYM_LE,
        r->N_o_max);
  if (S & TSV_LOWER)
    out("%sGrenznormalkräfte Gurt unten:  %.2f kN %s N" OLI_SUB "u" OLI_RST " %s %.2f kN\n", out.pre, r->N_u_min, SYM_LE,
        SYM_LE, r->N_u_max);
  if (S & TSV_WEB)
    out("%sGrenznormalkräfte Steg:  %.2f kN %s N" OLI_SUB "s" OLI_RST " %s %.2f kN\n", out.pre, r->N_s_min, SYM_LE, SYM_LE,
        r->N_s_max);
  // U_N is the distance of N from the middle of the range, divided by half the range. For limits
  // of -100 and 300 kN and N = 200 kN this gives (200 - 100) / 200 = 0.5, not 200 / 300.
  out("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U" OLI_SUB "N" OLI_RST " = %.3f\n", out.pre, r->N_min,
      SYM_LE, SYM_LE, r->N_max, SYM_ARROW, r->U_N);
}

void Print_I(const Printer& out, const TSV_Result_Record* r) {
  int S = r->Status;
  bool up = S & TSV_UPPER, low = S & TSV_LOWER, web = S & TSV_WEB;
  if (up)
    out("%sTeilschnittgrößen Gurt oben:  V" OLI_SUB "o" OLI_RST " = %.2f kN,  M" OLI_SUB "xp,o" OLI_RST
        " = %.2f kNm,  M" OLI_SUB "Sa,o" OLI_RST " = %.2f kNm\n",
        out.pre, r->V_o, r->M_xp_o * 0.01, r->M_Sa_o * 0.01);
  if (low)
    out("%sTeilschnittgrößen Gurt unten:  V" OLI_SUB "u" OLI_RST " = %.2f kN,  M" OLI_SUB "xp,u" OLI_RST
        " = %.2f kNm,  M" OLI_SUB "Sa,u" OLI_RST " = %.2f kNm\n",
        out.pre, r->V_u, r->M_xp_u * 0.01, r->M_Sa_u * 0.01);
  if (web)
    out("%sTeilschnittgrößen Steg:  V" OLI_SUB "s" OLI_RST " = %.2f kN,  M" OLI_SUB "xp,s" OLI_RST " = %.2f kNm\n",
        out.pre, r->V_s, r->M_xp_s * 0.01);
  // This moment is already shifted to the centroid (M_y_r - N · z_c), so it can be compared
  // directly with the limits M_min_s and M_max_s printed at the end.
  out("%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M" OLI_SUB "y,s" OLI_RST " = %.2f kNm\n",
      out.pre, r->N, r->M_y_s * 0.01);
  // The separator of a plate is empty for the plate that comes first in the shear line.
  const char* sep_o = "";
  // With a lower flange and a web but no upper flange, sep_u is empty and sep_s is a comma, so the
  // list still starts without one.
  const char* sep_u = up ? "," : "";
  const char* sep_s = (up || low) ? "," : "";
  out("%sAusnutzung aus Schub:", out.pre);
  if (up) out("%s  U" OLI_SUB "%s,o" OLI_RST " = %.3f", sep_o, SYM_TAU, r->U_tau_o);
  if (low) out("%s  U" OLI_SUB "%s,u" OLI_RST " = %.3f", sep_u, SYM_TAU, r->U_tau_u);
  if (web) out("%s  U" OLI_SUB "%s,s" OLI_RST " = %.3f", sep_s, SYM_TAU, r->U_tau_s);
  out("  %s  U" OLI_SUB "%s" OLI_RST " = %.3f\n", SYM_ARROW, SYM_TAU, r->U_tau);
  // The shear line above is printed first on purpose of order: if U_tau exceeds 1, the evaluation
  // stops there and the reduction factors of the plates are still -1.
  if (!(S & TSV_REDUCED)) return;
  out("%sReduktionsfaktoren der Streckgrenzen: ", out.pre);
  if (up) out("%s  %s" OLI_SUB "y,%s,o" OLI_RST " = %.3f", sep_o, SYM_RHO_YIELD, SYM_TAU, r->rho_o);
  if (low) out("%s  %s" OLI_SUB "y,%s,u" OLI_RST " = %.3f", sep_u, SYM_RHO_YIELD, SYM_TAU, r->rho_u);
  if (web) out("%s  %s" OLI_SUB "y,%s,s" OLI_RST " = %.3f", sep_s, SYM_RHO_YIELD, SYM_TAU, r->rho_s);
  out("\n");
  out("%sAusnutzung aus Gurtbiegung M" OLI_SUB "Sa" OLI_RST ": ", out.pre);
  if (up) out("%s  U" OLI_SUB "MS,o" OLI_RST " = %.3f", "", r->U_MS_o);
  if (low) out("%s  U" OLI_SUB "MS,u" OLI_RST " = %.3f", sep_u, r->U_MS_u);
  out("  %s  U" OLI_SUB "MS" OLI_RST " = %.3f\n", SYM_ARROW, r->U_MS);
  // If flange bending alone exceeds its plastic limit, the evaluation returns before it adds up
  // N_min and N_max, which are then still 0.
  if (!(S & TSV_LIMIT_N)) return;
  Print_Limits(out, r);
  if (S & TSV_LIMIT_M)
    out("%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M" OLI_SUB "y,s" OLI_RST " %s %.2f kNm  %s  U" OLI_SUB
        "My" OLI_RST " = %.3f\n",
        out.pre, r->M_min_s * 0.01, SYM_LE, SYM_LE, r->M_max_s * 0.01, SYM_ARROW, r->U_My);
}

}  // namespace

// Returns 0 without a stream or a result, otherwise 1, even if the status lets no line be printed.
// A null prefix counts as empty, and the second parameter is not used.
int Print_TSV_Result(FILE* stream, const void*, const char* prefix, const TSV_Result_Record* r) {
  if (!stream || !r) return 0;
  Printer out = {stream, prefix ? prefix : ""};
  int S = r->Status;
  if (S & TSV_PARTIAL) {
    if (S & TSV_ROUND) Print_Round(out, r);
    else if (S & TSV_RECTANGLE) Print_Rectangle(out, r);
    else Print_I(out, r);
  }
  // The comparison needs TSV_U_VALID set and TSV_RECTANGLE clear. Solve_TSV runs no load search
  // for rectangles, whose U comes from the closed formula. The test stands outside the TSV_PARTIAL
  // block because Merge can make U valid with 1/λ even if the evaluation itself stopped early.
  if ((S & (TSV_U_VALID | TSV_RECTANGLE)) == TSV_U_VALID)
    out("%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U" OLI_SUB "%s,pl" OLI_RST " = %.3f\n", out.pre,
        SYM_SIGMA, r->U);
  return 1;
}
