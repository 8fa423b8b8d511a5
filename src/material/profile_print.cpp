// Printed profile block of the output list: heading, dimension line(s) by shape, rolled or
// welded detailing, the section values (evaluated afresh with the plastic moduli) and the
// material. Units printed: mm, cm², cm⁴, cm⁶, cm³.
#include "material/profile_print.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "material/profile_check.h"
#include "material/plate_assembly.h"
#include "text/cp850.h"

namespace {

// Sizes count as equal up to and including a difference of 0.001 mm, far below the one decimal
// printed, so rounding noise in a record does not split one dimension into two.
bool Same(double a, double b) { return std::fabs(a - b) <= 0.001; }

// Collects the text of one printed block piece by piece; printf-style appends.
struct Text {
  // Grows with each call and is emptied by Flush alone, so a line may be put together from many
  // calls.
  std::string s;
  // The attribute counts the hidden this pointer as argument 1, hence 2 for the format and 3 for
  // the first value; with it the compiler can check each call's arguments against its format.
  void operator()(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    // vsnprintf cuts a single append at 399 characters plus the terminator. The limit holds per
    // call, not for the block, so longer text has to be spread over several calls.
    char buffer[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    s += buffer;
  }
};

// A weld throat is proved as given: 2.999 mm prints so, not as "3.0 mm" beside its proof.
int Throat_Decimals(double a) { return Get_Shown_Decimals(a, 1); }

// Gives only the first half of a word; the callers' format adds "gefertigt" directly behind it.
const char* Made(const Profile_Record* p) { return p->Hot_Finished ? "warm" : "kalt"; }
// Width and thickness must both agree; one difference is enough to make the callers print upper
// and lower flange separately.
bool Flanges_Equal(const Profile_Record* p) { return Same(p->B_FO, p->B_FU) && Same(p->T_FO, p->T_FU); }

// Builds one line, sometimes two, from three parts: the sizes by shape, then radii or welds, then
// the line end. The cases leave the line open, because the detailing after the switch still
// appends to it.
void Dims_Compact(const Profile_Record* p, Text& t, bool material_follows) {
  const char* pre = OLI_Line_Prefix;
  t("%s", pre);
  switch (p->Shape_Type) {
    case 1: t("h = %.1lf mm,  t = %.1lf mm", p->H, p->T_W); break;
    case 2: t("d = %.1lf mm", p->H); break;
    case 3:
      // A hex escape in C++ takes in every hex digit that follows. \xCEr works because r is not
      // one; a letter from a to f or a digit straight after \xCE would be swallowed, so split the
      // literal there.
      if (Same(p->T_W, p->T_FO)) t("l\xCE\\1\xCEr = %.1lf mm,  l\xCE\\2\xCEr = %.1lf mm,  t = %.1lf mm", p->H, p->B_FO, p->T_W);
      else
        t("l\xCE\\1\xCEr = %.1lf mm,  t\xCE\\1\xCEr = %.1lf mm,  l\xCE\\2\xCEr = %.1lf mm,  t\xCE\\2\xCEr = %.1lf mm", p->H,
          p->T_W, p->B_FO, p->T_FO);
      break;
    case 4: case 5: case 7: case 10: case 13:
      t("h = %.1lf mm,  t\xCE\\w\xCEr = %.1lf mm,  ", p->H, p->T_W);
      if (Flanges_Equal(p)) t("b\xCE\\f\xCEr = %.1lf mm,  t\xCE\\f\xCEr = %.1lf mm", p->B_FO, p->T_FO);
      else
        t("b\xCE\\fo\xCEr = %.1lf mm,  t\xCE\\fo\xCEr = %.1lf mm,  b\xCE\\fu\xCEr = %.1lf mm,  t\xCE\\fu\xCEr = %.1lf mm",
          p->B_FO, p->T_FO, p->B_FU, p->T_FU);
      break;
    // These shapes have one length for both flanges: B_FO is printed as l and B_FU is not read.
    case 6: case 12:
      t("h = %.1lf mm,  ", p->H);
      if (Same(p->T_W, p->T_FO)) t("l = %.1lf mm,  t = %.1lf mm", p->B_FO, p->T_W);
      else t("t\xCE\\w\xCEr = %.1lf mm,  l = %.1lf mm,  t\xCE\\f\xCEr = %.1lf mm", p->T_W, p->B_FO, p->T_FO);
      break;
    case 8:
      t("h = %.1lf mm,  t\xCE\\w\xCEr = %.1lf mm,  b = %.1lf mm,  t\xCE\\f\xCEr = %.1lf mm,  %sgefertigt", p->H, p->T_W,
        p->B_FO, p->T_FO, Made(p));
      break;
    case 9: t("d = %.1lf mm,  t = %.1lf mm,  %sgefertigt", p->H, p->T_W, Made(p)); break;
    case 11: case 15:
      t("h = %.1lf mm,  t\xCE\\w\xCEr = %.1lf mm,  b\xCE\\f\xCEr = %.1lf mm,  t\xCE\\f\xCEr = %.1lf mm", p->H, p->T_W,
        p->B_FO, p->T_FO);
      break;
    case 14: {
      // B_FO is the overall width, in which the two flanges overlap by the web: B = 2·b_f - t_w.
      // With B_FO = 190 and T_W = 10 this gives b_f = 100, and 2·100 - 10 = 190 again.
      double b_f = (p->B_FO + p->T_W) / 2;
      t("h = %.1lf mm,  ", p->H);
      if (Same(p->T_FO, p->T_W)) t("b = %.1lf mm (b\xCE\\f\xCEr = %.1lf mm),  t = %.1lf mm", p->B_FO, b_f, p->T_W);
      else
        t("t\xCE\\w\xCEr = %.1lf mm,  b = %.1lf mm (b\xCE\\f\xCEr = %.1lf mm),  t\xCE\\f\xCEr = %.1lf mm", p->T_W, p->B_FO,
          b_f, p->T_FO);
      break;
    }
    case 16:
      t("h = %.1lf mm,  t\xCE\\w\xCEr = %.1lf mm (2x),  ", p->H, p->T_W);
      if (Same(p->B_FO, p->B_FU)) t("b\xCE\\f\xCEr = %.1lf mm", p->B_FO);
      else t("b\xCE\\fo\xCEr = %.1lf mm,  b\xCE\\fu\xCEr = %.1lf mm", p->B_FO, p->B_FU);
      // Thicknesses and projections are tested together: if either pair differs, all four values
      // are printed, on a second line that needs its own prefix.
      if (Same(p->T_FO, p->T_FU) && Same(p->B_UO, p->B_UU))
        t(",  b\xCE\\\x81\xCEr = %.1lf mm,  t\xCE\\f\xCEr = %.1lf mm", p->B_UO, p->T_FO);
      else
        t("\n%sb\xCE\\\x81o\xCEr = %.1lf mm,  t\xCE\\fo\xCEr = %.1lf mm,  b\xCE\\\x81u\xCEr = %.1lf mm,  t\xCE\\fu\xCEr = %.1lf mm",
          pre, p->B_UO, p->T_FO, p->B_UU, p->T_FU);
      break;
    case 17:
      t("h = %.1lf mm,  ", p->H);
      if (Same(p->T_FO, p->T_W)) t("b\xCE\\f\xCEr = %.1lf mm,  t = %.1lf mm", p->B_FO, p->T_W);
      else t("t\xCE\\w\xCEr = %.1lf mm,  b\xCE\\f\xCEr = %.1lf mm,  t\xCE\\f\xCEr = %.1lf mm", p->T_W, p->B_FO, p->T_FO);
      // For this shape B_FU holds the foot width b, not the width of a lower flange.
      t(",  b = %.1lf mm", p->B_FU);
      break;
  }
  int c = p->Shape_Type;
  // Rolled sections show radii and never reach the weld branches; the others show weld throats and
  // never radii.
  if (p->Rolled) {
    bool with_r = c == 3 || c == 6 || c == 12 || c == 8 || c == 11 || c == 14 || c == 15 || Is_I_Profile_Type(c);
    // A radius of 0.1 mm or less counts as not given and is left out.
    if (with_r && p->R > 0.1) t(",  r = %.1lf mm", p->R);
    bool with_r2 = c == 3 || c == 8 || c == 11 || c == 14 || c == 15;
    if (with_r && with_r2 && p->R2 > 0.1) t(",  r\xCE\\2\xCEr = %.1lf mm", p->R2);
  } else if (c == 11 || c == 15) {
    if (p->Full_Pen_O) t(",  durchgeschweißt");
    else t(",  Kehlnaht a = %.*lf mm", Throat_Decimals(p->A_O), p->A_O);
  } else if (Is_I_Profile_Type(c) && (p->A_O > 0.1 || p->A_U > 0.1)) {
    if (Flanges_Equal(p)) t("\n%s", pre);
    else t(",  ");
    // One seam text serves both flanges only if penetration flags and throats agree. Throats of 4
    // and 5 mm, or one flange welded through and the other not, give separate texts for top and
    // bottom.
    if (p->Full_Pen_O != p->Full_Pen_U || std::fabs(p->A_O - p->A_U) > 0.001) {
      if (p->Full_Pen_O) t("oben durchgeschweißt");
      else t("oben Kehlnaht a\xCE\\o\xCEr = %.*lf mm", Throat_Decimals(p->A_O), p->A_O);
      t(",  ");
      if (p->Full_Pen_U) t("unten durchgeschweißt");
      else t("unten Kehlnaht a\xCE\\u\xCEr = %.*lf mm", Throat_Decimals(p->A_U), p->A_U);
    } else if (p->Full_Pen_O) {
      t("durchgeschweißt");
    } else {
      // Reached only when both seams agree within 0.001 mm, so the upper throat speaks for the
      // lower one too.
      t("Kehlnaht a = %.*lf mm", Throat_Decimals(p->A_O), p->A_O);
    }
  }
  // Only shape 1 has a line short enough to be left open here, so that the material printed next
  // continues it; the other shapes end their line in any case.
  t(c == 1 && material_follows ? ",  " : "\n");
}

// Unlike Dims_Compact, each case closes its own last line, so Detailing_Labelled can start with a
// prefix. A shape outside 1 to 17 would add nothing; Print_Profile turns those away beforehand.
void Dims_Labelled(const Profile_Record* p, Text& t) {
  const char* pre = OLI_Line_Prefix;
  switch (p->Shape_Type) {
    case 1: t("%sHöhe h = %.1lf mm,  Dicke t = %.1lf mm\n", pre, p->H, p->T_W); break;
    case 2: t("%sDurchmesser d = %.1lf mm\n", pre, p->H); break;
    case 3:
      if (Same(p->T_W, p->T_FO))
        t("%sSchenkellängen l\xCE\\1\xCEr = %.1lf mm,  l\xCE\\2\xCEr = %.1lf mm,  Schenkeldicke t = %.1lf mm\n", pre, p->H,
          p->B_FO, p->T_W);
      else
        t("%sSchenkellänge 1 l\xCE\\1\xCEr = %.1lf mm,  Schenkeldicke 1 t\xCE\\1\xCEr = %.1lf mm\n"
          "%sSchenkellänge 2 l\xCE\\2\xCEr = %.1lf mm,  Schenkeldicke 2 t\xCE\\2\xCEr = %.1lf mm\n",
          pre, p->H, p->T_W, pre, p->B_FO, p->T_FO);
      break;
    case 4: case 5: case 7: case 10: case 13: case 11: case 15:
      t("%sGesamthöhe h = %.1lf mm,  Stegdicke t\xCE\\w\xCEr = %.1lf mm\n", pre, p->H, p->T_W);
      // Shapes 11 and 15 have a single flange. They are named here so that whatever stands in B_FU
      // and T_FU cannot bring up the two-flange lines.
      if (Flanges_Equal(p) || p->Shape_Type == 11 || p->Shape_Type == 15)
        t("%sFlanschbreite b\xCE\\f\xCEr = %.1lf mm,  Flanschdicke t\xCE\\f\xCEr = %.1lf mm\n", pre, p->B_FO, p->T_FO);
      else
        t("%sFlanschbreite oben b\xCE\\fo\xCEr = %.1lf mm,  Flanschdicke oben t\xCE\\fo\xCEr = %.1lf mm\n"
          "%sFlanschbreite unten b\xCE\\fu\xCEr = %.1lf mm,  Flanschdicke unten t\xCE\\fu\xCEr = %.1lf mm\n",
          pre, p->B_FO, p->T_FO, pre, p->B_FU, p->T_FU);
      break;
    case 6: case 12:
      // The line stays open: with equal thicknesses the rest fits on it, otherwise the web
      // thickness ends it and the flange sizes start a new one.
      t("%sProfilhöhe h = %.1lf mm,  ", pre, p->H);
      if (Same(p->T_W, p->T_FO)) t("Schenkellängen l = %.1lf mm,  Profildicke t = %.1lf mm\n", p->B_FO, p->T_W);
      else
        t("Stegdicke t\xCE\\w\xCEr = %.1lf mm\n%sSchenkellängen l = %.1lf mm,  Schenkeldicken t\xCE\\f\xCEr = %.1lf mm\n",
          p->T_W, pre, p->B_FO, p->T_FO);
      break;
    case 8:
      t("%sGesamthöhe h = %.1lf mm,  Stegdicke t\xCE\\w\xCEr = %.1lf mm\n"
        "%sGesamtbreite b = %.1lf mm,  Flanschdicke t\xCE\\f\xCEr = %.1lf mm,  %sgefertigt\n",
        pre, p->H, p->T_W, pre, p->B_FO, p->T_FO, Made(p));
      break;
    case 9: t("%sDurchmesser d = %.1lf mm,  Wanddicke t = %.1lf mm,  %sgefertigt\n", pre, p->H, p->T_W, Made(p)); break;
    case 14: {
      double b_f = (p->B_FO + p->T_W) / 2;
      t("%sProfilhöhe h = %.1lf mm,  ", pre, p->H);
      if (Same(p->T_FO, p->T_W))
        t("Profilbreite b = %.1lf mm (Flanschbreite b\xCE\\f\xCEr = %.1lf mm),  Flansch-, Stegdicke t = %.1lf mm\n",
          p->B_FO, b_f, p->T_W);
      else
        t("Stegdicke t\xCE\\w\xCEr = %.1lf mm\n%sProfilbreite b = %.1lf mm (Flanschbreite b\xCE\\f\xCEr = %.1lf mm),  "
          "Flanschdicke t\xCE\\f\xCEr = %.1lf mm\n",
          p->T_W, pre, p->B_FO, b_f, p->T_FO);
      break;
    }
    case 16:
      t("%sGesamthöhe h = %.1lf mm,  Stegdicke t\xCE\\w\xCEr = %.1lf mm,  ", pre, p->H, p->T_W);
      if (Same(p->B_FO, p->B_FU)) t("Flanschbreite b\xCE\\f\xCEr = %.1lf mm", p->B_FO);
      else t("Flanschbreiten b\xCE\\fo\xCEr = %.1lf mm,  b\xCE\\fu\xCEr = %.1lf mm", p->B_FO, p->B_FU);
      t("\n%s", pre);
      if (Same(p->T_FO, p->T_FU) && Same(p->B_UO, p->B_UU))
        t("Überstand b\xCE\\\x81\xCEr = %.1lf mm,  Flanschdicke t\xCE\\f\xCEr = %.1lf mm\n", p->B_UO, p->T_FO);
      else
        t("Flanschdicken t\xCE\\fo\xCEr = %.1lf mm,  t\xCE\\fu\xCEr = %.1lf mm,  "
          "Überstande b\xCE\\\x81o\xCEr = %.1lf mm,  b\xCE\\\x81u\xCEr = %.1lf mm\n",
          p->T_FO, p->T_FU, p->B_UO, p->B_UU);
      break;
    case 17:
      t("%sProfilhöhe h = %.1lf mm,  ", pre, p->H);
      if (Same(p->T_FO, p->T_W)) t("Flanschbreite b\xCE\\f\xCEr = %.1lf mm,  Profildicke t = %.1lf mm", p->B_FO, p->T_W);
      else
        t("Stegdicke t\xCE\\w\xCEr = %.1lf mm\n%sFlanschbreite b\xCE\\f\xCEr = %.1lf mm,  Flanschdicke t\xCE\\f\xCEr = %.1lf mm",
          p->T_W, pre, p->B_FO, p->T_FO);
      t(",  Fußbreite b = %.1lf mm\n", p->B_FU);
      break;
  }
}

// Adds at most one line, and none at all when the record has no radius or throat above 0.1 mm to
// report.
void Detailing_Labelled(const Profile_Record* p, Text& t) {
  int c = p->Shape_Type;
  if (c == 1 || c == 2 || c == 9 || c == 17) return;
  const char* pre = OLI_Line_Prefix;
  if (p->Rolled) {
    bool has_r = p->R > 0.1, has_r2 = p->R2 > 0.1;
    if (!has_r && !has_r2) return;
    // Completes the German word as the plural "radien" when both radii follow, or as "radius" for
    // one.
    t("%sgewalztes Profil, Ausrundungsradi%s", pre, has_r && has_r2 ? "en" : "us");
    if (has_r) t(" r = %.1lf mm", p->R);
    if (has_r && has_r2) t(",");
    if (has_r2) t(" r\xCE\\2\xCEr = %.1lf mm", p->R2);
    t("\n");
    return;
  }
  // This test comes before the penetration flags are looked at: at least one throat must exceed
  // 0.1 mm for the weld line to appear.
  if (!(p->A_O > 0.1 || p->A_U > 0.1)) return;
  t("%sgeschweißtes Profil", pre);
  // These shapes are reported as welded through on the strength of their type; flags and throat
  // sizes are not consulted.
  if (c == 3 || c == 6 || c == 8 || c == 12 || c == 16) {
    t(" (durchgeschweißt)");
  } else if (Is_I_Profile_Type(c) && (p->Full_Pen_O != p->Full_Pen_U || std::fabs(p->A_O - p->A_U) > 0.001)) {
    t(": ");
    if (p->Full_Pen_O) t("oben durchgeschweißt (DHV-Naht)");
    else t("oben Kehlnaht a\xCE\\o\xCEr = %.*lf mm", Throat_Decimals(p->A_O), p->A_O);
    t(", ");
    if (p->Full_Pen_U) t("unten durchgeschweißt (DHV-Naht)");
    else t("unten Kehlnaht a\xCE\\u\xCEr = %.*lf mm", Throat_Decimals(p->A_U), p->A_U);
  } else if (p->Full_Pen_O) {
    t(", durchgeschweißt (DHV-Naht)");
  } else {
    t(", Kehlnahtdicke a = %.*lf mm", Throat_Decimals(p->A_O), p->A_O);
  }
  t("\n");
}

// Principal moments about the axes turned by φ, with 2φ = atan(-2 I_yz / (I_y - I_z)).
void Principal_Moments(const Profile_Record* p, double* I_xi, double* I_eta) {
  double d = p->I_Y - p->I_Z;
  // With I_y = I_z, as in an equal-leg angle, the quotient would divide by zero. The limit ±π/2 is
  // used instead, with the sign that makes r = |I_yz|, so I_xi becomes the larger moment.
  double two_phi = std::fabs(d) > 1e-9 ? std::atan(-2.0 * p->I_YZ / d) : (p->I_YZ > 0 ? -M_PI / 2 : M_PI / 2);
  // Example: I_y = 10, I_z = 4, I_yz = -4 give tan 2φ = 4/3, m = 7 and r = 3·0.6 + 4·0.8 = 5, so
  // the moments are 12 and 2. As atan keeps φ within ±45°, I_xi belongs to the axis nearer y and
  // is the smaller one when I_y < I_z.
  double m = (p->I_Y + p->I_Z) / 2, r = d / 2 * std::cos(two_phi) - p->I_YZ * std::sin(two_phi);
  *I_xi = m + r;
  *I_eta = m - r;
}

// Only formats what the record holds, so Check_Profile must have run before. The fields are in mm
// units; the factors bring them to cm, for example 5380 mm² · 0.01 = 53.80 cm².
void Values_Labelled(const Profile_Record* p, Text& t) {
  const char* pre = OLI_Line_Prefix;
  int c = p->Shape_Type;
  if (c == 17) {
    t("%slichte Profilhöhe d\xCE\\w\xCEr = %.1lf mm,  lichte Flanschbreite c\xCE\\f\xCEr = %.1lf mm\n", pre, p->D_W, p->C_FO);
  } else if (c == 16) {
    t("%slichte Profilhöhe d\xCE\\w\xCEr = %.1lf mm,  ", pre, p->D_W);
    if (std::fabs(p->B_FO - p->B_FU) < 0.001) t("lichte Flanschbreite b\xCE\\f\xCEr = %.1lf mm", p->C_FO);
    else t("lichte Flanschbreiten c\xCE\\fo\xCEr = %.1lf mm,  c\xCE\\fu\xCEr = %.1lf mm", p->C_FO, p->C_FU);
    t("\n");
  } else {
    t("%sSteghöhe ohne Ausrundung/Schweißnaht d\xCE\\w\xCEr = %.1lf mm\n", pre, p->D_W);
    // Shapes 1, 2, 8 and 9 get no line for the free width of a flange side.
    if (!(c == 1 || c == 2 || c == 8 || c == 9)) {
      if (std::fabs(p->C_FO - p->C_FU) < 0.001)
        t("%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c\xCE\\f\xCEr = %.1lf mm\n", pre, p->C_FO);
      else
        t("%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c\xCE\\fo\xCEr = %.1lf mm,  c\xCE\\fu\xCEr = %.1lf mm\n",
          pre, p->C_FO, p->C_FU);
    }
  }
  if (c == 3 || c == 6 || c == 12)
    t("%sSchwerpunktabstand von links oben y\xCE\\s\xCEr = %.1lf mm,  z\xCE\\s\xCEr = %.1lf mm\n", pre, p->Y_S, p->Z_S);
  else
    t("%sSchwerpunktabstand von oben z\xCE\\s\xCEr = %.1lf mm\n", pre, p->Z_S);
  // If either offset exceeds 0.01 mm both are printed, so a zero beside a real offset stays
  // visible.
  if (std::fabs(p->Y_M) > 0.01 || std::fabs(p->Z_M) > 0.01)
    t("%sAbstand des Schubmittelpunkts vom Schwerpunkt y\xCE\\M\xCEr = %.1lf mm,  z\xCE\\M\xCEr = %.1lf mm\n", pre, p->Y_M,
      p->Z_M);
  t("%sQuerschnittsfläche A = %.2lf cm²", pre, p->A * 0.01);
  if (p->U > 0.1) t(",  Umfang U = %.2lf cm", p->U * 0.1);
  t("\n");
  t("%sFlächenträgheitsmomente I\xCE\\y\xCEr = %.2lf cm\xCE/4\xCEr,  I\xCE\\z\xCEr = %.2lf cm\xCE/4\xCEr", pre, p->I_Y * 1e-4,
    p->I_Z * 1e-4);
  if (std::fabs(p->I_YZ) > 0.01) t(",  I\xCE\\yz\xCEr = %.2lf cm\xCE/4\xCEr", p->I_YZ * 1e-4);
  // The angle printed is the stored Alpha, while the moments are worked out here from I_Y, I_Z and
  // I_YZ; the four fields must therefore stem from the same evaluation.
  if (std::fabs(p->Alpha) > 0.01) {
    double I_xi, I_eta;
    Principal_Moments(p, &I_xi, &I_eta);
    t("\n%sHauptträgheitsmomente I\xCE\\\xC1\xCEr = %.2lf cm\xCE/4\xCEr,  I\xCE\\\xD3\xCEr = %.2lf cm\xCE/4\xCEr,  "
      "Hauptachsendrehwinkel \xBA = %.2lf°",
      pre, I_xi * 1e-4, I_eta * 1e-4, p->Alpha);
  }
  t("\n");
  if (p->W_Pl_Y * 1e-3 > 0.001 || p->W_Pl_Z * 1e-3 > 0.001)
    t("%splastische Widerstandsmomente W\xCE\\pl,y\xCEr = %.2lf cm·,  W\xCE\\pl,z\xCEr = %.2lf cm·\n", pre, p->W_Pl_Y * 1e-3,
      p->W_Pl_Z * 1e-3);
  t("%swirksame Schubflächen A\xCE\\vy\xCEr = %.2lf cm²,  A\xCE\\vz\xCEr = %.2lf cm²\n", pre, p->A_Vy * 0.01, p->A_Vz * 0.01);
  // The threshold applies to the converted value: 0.001 cm⁴ is 10 mm⁴. Anything at or below it
  // drops the whole line.
  if (p->I_T * 1e-4 > 0.001) t("%sTorsionsträgheitsmoment I\xCE\\T\xCEr = %.2lf cm\xCE/4\xCEr\n", pre, p->I_T * 1e-4);
  if (p->I_W * 1e-6 > 0.001) t("%sWölbträgheitsmoment I\xCE\\\xD0\xCEr = %.2lf cm\xCE/6\xCEr\n", pre, p->I_W * 1e-6);
}

// The short form leaves out plastic moduli, shear areas, perimeter and warping constant, and shows
// y_s for any shape where it exceeds 0.01 mm.
void Values_Compact(const Profile_Record* p, Text& t) {
  const char* pre = OLI_Line_Prefix;
  t("%sA = %.2lf cm²,  I\xCE\\y\xCEr = %.2lf cm\xCE/4\xCEr,  I\xCE\\z\xCEr = %.2lf cm\xCE/4\xCEr", pre, p->A * 0.01,
    p->I_Y * 1e-4, p->I_Z * 1e-4);
  bool yz = std::fabs(p->I_YZ) > 0.01, alpha = std::fabs(p->Alpha) > 0.01;
  if (yz) t(",  I\xCE\\yz\xCEr = %.2lf cm\xCE/4\xCEr", p->I_YZ * 1e-4);
  if (alpha) t(",  \xBA = %.2lf°", p->Alpha);
  // With I_yz or α the first line is full: the remaining items start a new line.
  const char* sep = (yz || alpha) ? "\n" : ",  ";
  bool it = p->I_T * 1e-4 > 0.001, ys = std::fabs(p->Y_S) > 0.01;
  if (it) {
    // The prefix belongs only at the start of a line. Whichever item comes first uses up the
    // pending break and resets sep, so the break happens once.
    t("%s%sI\xCE\\T\xCEr = %.2lf cm\xCE/4\xCEr", sep, sep[0] == '\n' ? pre : "", p->I_T * 1e-4);
    sep = ",  ";
  }
  if (ys) {
    t("%s%sy\xCE\\s\xCEr = %.1lf mm", sep, sep[0] == '\n' ? pre : "", p->Y_S);
    sep = ",  ";
  }
  // z_s is printed unconditionally, so it takes the break itself when neither I_T nor y_s came
  // before it.
  t("%s%sz\xCE\\s\xCEr = %.1lf mm", sep, sep[0] == '\n' ? pre : "", p->Z_S);
  if (std::fabs(p->Y_M) > 0.01 || std::fabs(p->Z_M) > 0.01) {
    // Two more items fit behind z_s only if it stands without I_T and y_s; otherwise they get a
    // new line.
    if (it || ys) t("\n%s", pre);
    else t(",  ");
    t("y\xCE\\M\xCEr = %.1lf mm,  z\xCE\\M\xCEr = %.1lf mm", p->Y_M, p->Z_M);
  }
  t("\n");
}

// Printf_OLI formats into a buffer of 1000 bytes: the block goes out line by line.
void Flush(FILE* file, Text& t) {
  size_t start = 0;
  while (start < t.s.size()) {
    size_t end = t.s.find('\n', start);
    // The newline stays with its piece. A rest without one goes out as it is: "a\nbc" is sent as
    // "a\n" and "bc", leaving the line open for what is printed next.
    end = end == std::string::npos ? t.s.size() : end + 1;
    // The text goes through "%s" so that a percent sign in a profile name is not taken for a
    // format.
    Printf_OLI(file, "%s", t.s.substr(start, end - start).c_str());
    start = end;
  }
  // Print_Profile flushes the same Text twice; without clearing, the heading would appear again.
  t.s.clear();
}

}  // namespace

// Returns 0 only for a missing file or record; an impossible shape still gives 1. The text is
// collected in t and must be flushed before anything else writes to the file or changes the
// indent.
int Print_Profile(Profile_Record* p, FILE* file, int long_form, int detail, int flags) {
  if (!file || !p) return 0;
  bool material = flags & 1;
  Text t;
  // A record of this kind is material alone: no heading, no sizes, and no output at all unless bit
  // 0 is set.
  if (p->Kind == 2) {
    if (material) Print_Material(&p->Material, file, flags & 6, detail, "");
    return 1;
  }
  if (p->Kind == 0) {
    char name[16];
    std::snprintf(name, sizeof name, "%s", Get_Profile_Type_Name(p->Shape_Type));
    // Trailing blanks are cut so that the closing bracket follows the name directly.
    for (int n = int(std::strlen(name)); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = '\0';
    t("%sProfilparameter (%s):\n", OLI_Line_Prefix, name);
  } else {
    char name[PROFILE_NAME_WIDTH];
    std::snprintf(name, sizeof name, "%s", p->Name);
    for (int n = int(std::strlen(name)); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = '\0';
    const char* lead = name + std::strspn(name, " ");
    // With detail 0 and the material wanted, the heading ends in a comma and Print_Material goes
    // on in the same line.
    t("%sProfil  %s%s", OLI_Line_Prefix, Make_Text_Visible(lead).c_str(), detail == 0 && material ? ",  " : "\n");
  }
  // A named profile shows its sizes only when details are asked for; one given by parameters
  // always does, as its heading names just the shape.
  bool block = p->Kind == 0 || detail;
  if (block) {
    // The heading has to be out before the indent grows, since only the lines below it are to be
    // set in.
    Flush(file, t);
    Add_OLI_Para_Indent(0.3);
    if (p->Shape_Type <= 0 || p->Shape_Type > 17) {
      Printf_OLI(file, "%s\xCEHProfil nicht möglich %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
      // This early return must take back the indent itself, or all later output would stay shifted
      // by 0.3.
      Add_OLI_Para_Indent(-0.3);
      return 1;
    }
    if (long_form) {
      Dims_Labelled(p, t);
      Detailing_Labelled(p, t);
    } else {
      Dims_Compact(p, t, detail == 0 && material);
    }
  }
  if (detail) {
    // The plastic moduli are switched on for this one evaluation. Afterwards the switch is 0
    // whatever it was before. The sizes are already in t by now, so they print as the record held
    // them on entry.
    Set_Section_Wpl_Switch(1);
    Check_Profile(p, nullptr, 0, nullptr);
    Set_Section_Wpl_Switch(0);
    if (long_form) Values_Labelled(p, t);
    else Values_Compact(p, t);
  }
  // Print_Material writes to the file directly, so pending text must go first to keep the order.
  // Without a block this is also where the heading is written.
  Flush(file, t);
  if (material) Print_Material(&p->Material, file, flags & 6, detail, "");
  if (block) Add_OLI_Para_Indent(-0.3);
  return 1;
}
