// Printouts of a member-section proof object: section, material, proof description, material
// line and elastic line. Values of the proof data are m-based (areas m², moduli m³) and turned
// into cm here; the section model's values are in cm already.
#include "sectioncheck/section_proof_print.h"

#include <cmath>
#include <cstring>

#include "base/oli_symbols.h"
#include "base/quoted.h"
#include "base/stdio_table.h"
#include "material/alu_grades.h"
#include "thinwall/steel_grades.h"
#include "sectioncheck/section_proof.h"
#include "material/section_proof_model.h"
#include "thinwall/dwqb.h"
#include "thinwall/tsvex.h"

// Puts the German text of a member-section proof together piece by piece and sends it to
// Section_Print_Log. Four of the five printers take an object id and fetch their records through
// the installed hook, while the section printer is handed them directly and is also called by the
// material printer. Section values come from the shared DWQB_Exchange record, so a model has to be
// built before Model() is read, and a later build replaces what was there. Many helpers leave a
// line open for the next one to continue, so the order of the calls is part of the output format.
FILE* Section_Print_Log = nullptr;

namespace {

constexpr double DEG = 57.29577951308232;
constexpr double PI = 3.14159265358979323846;
const char* const PREFIX = "  ";
// The flange-eccentricity ratio of the TSV plates.
#define SYM_ECC "\xBD"
#define MNM2 " MN/m" OLI_SUP "2" OLI_RST

// While this is null, Get_Records fails and the printers that work from an object id return 0
// without writing.
Section_Proof_Records_Hook Records_Hook = nullptr;

// Result of the latest write, shared by all helpers. Printers reset it to 0 and return it at the
// end, so a caller gets the result of the last fprintf and not a total.
int last = 0;

template <typename... Args>
int Out(const char* format, Args... args) {
  // Without a log the call leaves last alone, so a printer that has just reset it returns 0.
  if (!Section_Print_Log) return 0;
  last = Get_ZEB_Stdio()->fprintf(Section_Print_Log, format, args...);
  return last;
}

// The record is cleared before the hook runs, so fields the hook leaves out are null. Code and
// Data are required; Name may stay null, and a caller that uses it has to allow for that.
bool Get_Records(int object_id, Section_Proof_Print_Records* r) {
  *r = Section_Proof_Print_Records{};
  return Records_Hook && Records_Hook(object_id, r) && r->Code && r->Data;
}

// The standard is in the low 16 bits of the first option word: 0 for DIN 18800, 1 for EN 1993, 2
// for EN 1999. Missing options count as 1, although the grade lookups below treat them separately.
int Std_Code(const Section_Proof_Options* options) { return options ? options->Word[0] & 0xFFFF : 1; }

// Builds the section model as the proof does; > 0 is the builder's failure code.
int Build_Model(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name, int spatial) {
  // The mode depends on both the shape and the plane or spatial case, so callers must pass the
  // same spatial value throughout one printout to get matching section values.
  int mode = Get_Effective_Section_Model_Mode(code->Shape_Code, spatial);
  return Build_Proof_Section_Model(nullptr, code, name, data->Shape_Numbers, mode, nullptr, nullptr);
}

// Gives whatever the most recent build left behind, in cm units; it cannot tell whether that build
// belonged to the current object.
double Model(int row) { return DWQB_Exchange.DWQB_Section_Result[row]; }

// Largest plate thickness of the model in mm, 0 when no model.
double Model_T_Max(const Section_Proof_Print_Records& r, int spatial) {
  if (Build_Model(r.Code, r.Data, r.Name, spatial) > 0) return 0.0;
  // From cm to mm, the unit in which the strength lookup and the printout take the thickness: 1.2
  // cm becomes 12 mm.
  return 10.0 * Model(DWQB_T_MAX);
}

// Yield strength in MN/m² for a thickness t in mm. Aluminium ignores the thickness, and without
// options a fixed 235 is used.
double Grade_Fy(const Section_Proof_Options* options, int grade_number, double t) {
  if (!options) return 235.0;
  if (Std_Code(options) == 2) return Get_Alu_Grade_F0(grade_number);
  return Get_Steel_Grade_Fy(Make_Grade_Id_Of_Code(Std_Code(options), grade_number), t);
}

// Follows the same three branches as Grade_Fy, so name and strength belong to the same grade;
// without options the name is only a placeholder.
const char* Grade_Name(const Section_Proof_Options* options, int grade_number) {
  if (!options) return "?????";
  if (Std_Code(options) == 2) return Get_Alu_Grade_Name(grade_number);
  return Get_Steel_Grade_Name(Make_Grade_Id_Of_Code(Std_Code(options), grade_number));
}

// " %sMaterial (standard)" of the material printouts.
void Material_Head(const Section_Proof_Options* options) {
  int c = Std_Code(options);
  Out(" %sMaterial", PREFIX);
  if (c == 1) Out(" (EN 1993)");
  else if (c == 2) Out(" (EN 1999)");
  else if (c == 0) Out(" (DIN 18800)");
  else Out(" (%s)", "?????");
}

// Anything but standard 2 is called steel, including missing options and unknown standard codes.
const char* Material_Kind(const Section_Proof_Options* options) { return Std_Code(options) == 2 ? "Aluminium" : "Stahl"; }

// The fire-case line; lead is "\n" where it continues the material line.
void Fire_Line(const char* lead, const Section_Proof_Data_Record* d, double f_y) {
  // Prints the product as well as its factors: f_y = 235 with K_Y_Fi = 0.6 reads 235 * 0.6000 =
  // 141.00. The line ends with a newline, so nothing can be appended to it.
  Out("%s %sBrandfall:  T" OLI_SUB "fi" OLI_RST " = %.2f °C,  f" OLI_SUB "y,k,fi" OLI_RST " = f" OLI_SUB "y,k" OLI_RST
      " * k" OLI_SUB "y,fi" OLI_RST " = %.0f * %.4f" MNM2 " = %.2f" MNM2 "\n",
      lead, PREFIX, d->T_Fi, f_y, d->K_Y_Fi, f_y * d->K_Y_Fi);
}

// ----- Section ----------------------------------------------------------------------------------

int Spatial_Shape_Number(int type) { return type == 12 ? 13 : type == 13 ? 11 : type == 11 ? 12 : type; }

// Turns the shape code into the type number printed for the plane case. Several codes share a
// number, for example 2 and 4 both give 2, so the printed number cannot be mapped back.
int Plane_Shape_Number(int type) {
  static const int map[15] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
  // Codes outside 0 to 14 pass through unchanged instead of indexing past the table.
  return type >= 0 && type <= 14 ? map[type] : type;
}

const char* Shape_Name(int type) {
  static const char* const names[15] = {"",
                                        "I-Querschnitt",
                                        "T-Querschnitt",
                                        "U-Querschnitt",
                                        "M-Querschnitt",
                                        "L-Querschnitt",
                                        "Z-Querschnitt",
                                        "Rohr",
                                        "doppeltsymm. Kasten",
                                        "Pi-Querschnitt",
                                        "einfachsymm. Kasten",
                                        "Flacheisen",
                                        "Rundstahl",
                                        "allg. I-Querschnitt",
                                        "gedrehter I-Querschnitt"};
  // Code 0 has an empty table entry and is sent to the placeholder together with codes outside the
  // table.
  return type >= 1 && type <= 14 ? names[type] : "?????";
}

// Works by joining adjacent string literals, so the argument must itself be a literal; text known
// only at run time goes in through a %s.
#define SUB(x) OLI_SUB x OLI_RST

// Prints the dimensions of a parametric shape without a closing newline. The numbers are already
// in cm and are not scaled.
void Shape_Geometry(int type, const float* s) {
  double d[9] = {0};
  // Shifted by one so that d[n] is shape number n, counted from 1.
  for (int i = 0; i < 8; ++i) d[i + 1] = s[i];
  switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
      Out("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[1], d[3], d[2], d[4]);
      break;
    // Number 1 is the outer diameter and number 3 the wall: 20 and 1 give radii of 10.0 and 9.0
    // cm.
    case 7: Out("r" SUB("a") " = %.1f cm,  r" SUB("i") " = %.1f cm", d[1] / 2, d[1] / 2 - d[3]); break;
    // The box shapes 8 to 10 store the thickness of both webs together in number 7, so half of it
    // is printed as s; a stored 2.0 appears as 1.0 cm.
    case 8:
      Out("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b" SUB("ü") " = %.1f cm,  t = %.1f cm", d[8], d[7] / 2, d[5], d[3],
          d[6]);
      break;
    case 9:
      Out("h = %.1f cm,  s = %.1f cm,  b" SUB("o") " = %.1f cm,  b" SUB("oü") " = %.1f cm,  t" SUB("o")
          " = %.1f cm\n %s    b" SUB("u") " = %.1f cm,  b" SUB("uü") " = %.1f cm,  t" SUB("u") " = %.1f cm",
          d[8], d[7] / 2, d[5], d[3], d[6], PREFIX, d[1], d[4], d[2]);
      break;
    case 10:
      Out("h = %.1f cm,  s = %.1f cm,  b" SUB("o") " = %.1f cm,  b" SUB("oü") " = %.1f cm,  t" SUB("o")
          " = %.1f cm\n %s    t" SUB("uü") " = %.1f cm,  t" SUB("u") " = %.1f cm",
          d[8], d[7] / 2, d[5], d[3], d[6], PREFIX, d[4], d[2]);
      break;
    case 11: Out("h = %.1f cm,  b = %.1f cm", d[1], d[2]); break;
    case 12: Out("d = %.1f cm", d[1]); break;
    // The two flanges differ here, so the numbers are ordered unlike those of case 1: number 4 is
    // the web, 5 and 2 the upper flange, 6 and 3 the lower one.
    case 13:
      Out("h = %.1f cm,  s = %.1f cm,  b" SUB("o") " = %.1f cm,  t" SUB("o") " = %.1f cm,  b" SUB("u")
          " = %.2f cm,  t" SUB("u") " = %.1f cm",
          d[1], d[4], d[5], d[2], d[6], d[3]);
      break;
    default: Out("?????"); break;
  }
}

// Prints a rolled profile from its name record. The designation starts at the fifth character, and
// a minus sign in the first one marks a profile turned by 90°.
void Profile_Line(const char* name, int spatial) {
  char buffer[SECTION_NAME_SIZE] = {};
  char source[37] = {};
  // At most 36 characters go into a zeroed 37-byte buffer, so the text stays terminated even when
  // the name record is filled to its end with blanks.
  if (name) std::strncpy(source, name + 4, 36);
  Copy_String_Trimmed(source, buffer, 37, Trim_Leading | Trim_Trailing);
  Out("Profil %s", buffer);
  bool turned = name && name[0] == '-';
  if (spatial) {
    if (turned) Out(" (90° gedreht)");
  } else {
    // In the plane case turning is expressed through the bending axis: z for a turned profile, y
    // otherwise.
    Out(", Biegung um die %s-Achse", turned ? "z" : "y");
  }
}

// Needs a successful Build_Model just before it. The plane case stops after area and one moment of
// inertia; the spatial case adds the second axis, the principal axes and torsion.
void Section_Values(int spatial) {
  Out(" %sQuerschnittswerte:  ", PREFIX);
  if (!spatial) {
    Out("A = %.1f cm" OLI_SUP "2" OLI_RST ",  I" SUB("m") " = %.1f cm" OLI_SUP "4" OLI_RST "\n", Model(DWQB_A),
        Model(DWQB_I_Y));
    return;
  }
  Out("A = %.1f cm" OLI_SUP "2" OLI_RST ",  I" SUB("m") " = %.1f cm" OLI_SUP "4" OLI_RST ",  I" SUB("n")
      " = %.1f cm" OLI_SUP "4" OLI_RST ",  I" SUB("mn") " = %.1f cm" OLI_SUP "4" OLI_RST "\n",
      Model(DWQB_A), Model(DWQB_I_Y), Model(DWQB_I_Z), Model(DWQB_I_YZ));
  double alpha = Model(DWQB_ALPHA);
  // The angle is in radians, so the limit is about 0.06°. Below it the principal axes practically
  // coincide with the section axes and their line would only repeat the values above.
  if (std::fabs(alpha) > 0.001)
    Out(" %sQuerschnittswerte (Hauptachsen):  I" OLI_SUB "%s" OLI_RST " = %.1f cm" OLI_SUP "4" OLI_RST ",  I" OLI_SUB
        "%s" OLI_RST " = %.1f cm" OLI_SUP "4" OLI_RST ",  %s = %.2f °\n",
        PREFIX, SYM_XI, Model(DWQB_I_U), SYM_ETA, Model(DWQB_I_V), SYM_ALPHA, alpha * DEG);
  Out(" %sQuerschnittswerte (Torsion):  I" SUB("T") " = %.2f cm" OLI_SUP "4" OLI_RST ",  I" SUB("w")
      " = %.2f cm" OLI_SUP "6" OLI_RST "\n",
      PREFIX, Model(DWQB_I_T), Model(DWQB_I_W));
}

// ----- Material: interaction and TSV data ----------------------------------------------------

void Interaction_Data(const Section_Code_Record* code, const Section_Proof_Data_Record* d) {
  // The five values change meaning with the kind: v[3] is a plastic modulus for kind 1 but a
  // height for kind 2. Only v[4], the strength, is read the same way for every kind.
  const float* v = d->Interaction;
  int kind = code->Interaction_Kind;
  Out(" %sInteraktionsbedingung %d:", PREFIX, kind);
  static const char* const texts[6] = {nullptr,
                                       "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
                                       "  Biegung um y-Achse - einfachsymmetrisch",
                                       "  Biegung um y-Achse - doppeltsymmetrisch",
                                       "  Biegung um z-Achse - doppeltsymmetrisch",
                                       "  Biegung um y- und z-Achse - Kreisring"};
  // The range check also keeps the null entry at index 0 away from the %s.
  if (kind >= 1 && kind <= 5) Out("%s", texts[kind]);
  Out("\n %sInteraktionswerte:  ", PREFIX);
  switch (kind) {
    case 1:
      // Areas are scaled by 10⁴, lengths by 10² and moduli by 10⁶: 0.01 m² prints as 100.0 cm² and
      // 0.001 m³ as 1000.0 cm³.
      Out("A = %.1f cm" OLI_SUP "2" OLI_RST ",  h" SUB("S") " = %.1f cm,  s = %.1f cm,  W" SUB("pl")
          " = %.1f cm" OLI_SUP "3" OLI_RST,
          v[0] * 10000.0, v[1] * 100.0, v[2] * 100.0, v[3] * 1e6);
      break;
    case 2:
      Out("A" SUB("1") " = %.1f cm" OLI_SUP "2" OLI_RST ",  A" SUB("2") " = %.1f cm" OLI_SUP "2" OLI_RST ",  A" SUB("3")
          " = %.1f cm" OLI_SUP "2" OLI_RST ",  h" SUB("S") " = %.1f cm",
          v[0] * 10000.0, v[1] * 10000.0, v[2] * 10000.0, v[3] * 100.0);
      break;
    case 3:
      Out("A = %.1f cm" OLI_SUP "2" OLI_RST ",  A" SUB("S") " = %.1f cm" OLI_SUP "2" OLI_RST ",  h" SUB("S") " = %.1f cm",
          v[0] * 10000.0, v[1] * 10000.0, v[2] * 100.0);
      break;
    case 4:
      Out("A" SUB("G") " = %.1f cm" OLI_SUP "2" OLI_RST ",  A" SUB("S") " = %.1f cm" OLI_SUP "2" OLI_RST ",  b = %.1f cm",
          v[0] * 10000.0, v[1] * 10000.0, v[2] * 100.0);
      break;
    case 5: Out("d" SUB("M") " = %.1f cm,  t = %.1f cm", v[0] * 100.0, v[1] * 100.0); break;
    default: break;
  }
  // Stored in kN/m² and printed in MN/m², so 240000 appears as 240.0. It closes the line for
  // unknown kinds too.
  Out(",  %s" SUB("S") " = %.1f" MNM2 "\n", SYM_BETA, v[4] * 0.001);
}

// Indices of the sixteen TSV data values (cm).
enum { T_Y0 = 0, T_Z0, T_YO, T_ZO, T_YS, T_ZS, T_YU, T_ZU, T_BO, T_TO, T_HS, T_TS, T_BU, T_TU, T_ALPHA_Y, T_ALPHA_Z };

// Describes the plates held in the method slot. The low four bits of the options select the model,
// and alpha is passed in because the caller read it from an earlier build.
void TSV_Data(const Section_Code_Record* code, Section_Proof_Data_Record* data, int spatial, double alpha) {
  int kind = data->Method_Options & 0xF;
  const float* t = Get_TSV_Data(code, data);
  if (kind == 2 || kind == 3) {
    Out(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n", PREFIX, kind,
        SYM_ALPHA, alpha * DEG);
    // A plate without width or thickness does not exist in this section and gets no line.
    // Positions are printed relative to the reference point, not as stored.
    if (t[T_TO] > 0 && t[T_BO] > 0)
      Out(" %s b" SUB("o") " = %.2f cm,  t" SUB("o") " = %.2f cm,  y" SUB("o") " = %.2f cm,  z" SUB("o") " = %.2f cm\n",
          PREFIX, t[T_BO], t[T_TO], t[T_YO] - t[T_Y0], t[T_ZO] - t[T_Z0]);
    if (t[T_HS] > 0 && t[T_TS] > 0)
      Out(" %s h" SUB("s") " = %.2f cm,  t" SUB("s") " = %.2f cm\n", PREFIX, t[T_HS], t[T_TS]);
    if (t[T_TU] > 0 && t[T_BU] > 0)
      Out(" %s b" SUB("u") " = %.2f cm,  t" SUB("u") " = %.2f cm,  y" SUB("u") " = %.2f cm,  z" SUB("u") " = %.2f cm\n",
          PREFIX, t[T_BU], t[T_TU], t[T_YU] - t[T_Y0], t[T_ZU] - t[T_Z0]);
  } else if (kind == 14) {
    double d = t[T_HS], w = t[T_TS];
    // A wall of half the diameter means a solid bar: d = 5 and w = 2.5 leave a hole of 0. The
    // relative tolerance absorbs float rounding, while w = 1 gives a ring with an inner diameter
    // of 3.00 cm.
    if (1e-5 * d > d - 2 * w) Out(" %sRundstahl-Querschnitt:  d = %.2f cm\n", PREFIX, d);
    else Out(" %sKreisring-Querschnitt:  d" SUB("a") " = %.2f cm,  d" SUB("i") " = %.2f cm\n", PREFIX, d, d - 2 * w);
  } else if (kind == 15) {
    Out(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", PREFIX, t[T_HS], t[T_TS]);
  } else if (kind == 1) {
    Out(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", PREFIX, t[T_HS], t[T_TS]);
  }
  // The plane case knows only the factor about the first axis; both factors come from the last two
  // slot values.
  if (spatial)
    Out(" %sPlastische Formbeiwerte:  %s" OLI_SUB "pl,%s" OLI_RST " = %.3f,  %s" OLI_SUB "pl,%s" OLI_RST " = %.3f\n",
        PREFIX, SYM_ALPHA, SYM_XI, t[T_ALPHA_Y], SYM_ALPHA, SYM_ETA, t[T_ALPHA_Z]);
  else
    Out(" %sPlastischer Formbeiwert:  %s" SUB("pl") " = %.3f\n", PREFIX, SYM_ALPHA, t[T_ALPHA_Y]);
}

// ----- Description ------------------------------------------------------------------------------

struct Design {
  // True for EN 1993 and EN 1999 alike; it selects the wording and the c/t label.
  bool eurocode;
  // The strengths are in MN/m² and already divided by gamma_M; with a gamma_M of 0 they are set to
  // 0.
  double gamma_M, f_yd, tau_Rd;
  const Section_Proof_Data_Record* data;
  // Method flags that decide which block is printed and which additions it gets.
  int set;
};

// Begins with a colon and a newline because it completes a heading that the caller has left open.
void Design_Line(const Design& g) {
  Out(":\n %s %s" SUB("M") " = %.2f,  f" SUB("y,d") " = %.2f" MNM2 ",  %s" SUB("R,d") " = %.2f" MNM2 "\n", PREFIX,
      SYM_GAMMA, g.gamma_M, g.f_yd, SYM_TAU, g.tau_Rd);
}

// Limitation of the limit moments (DIN 18800 El. 755): factor 0.8 α_pl above α_pl = 1.25.
double Limit_Factor(double alpha_pl) { return alpha_pl > 1.25 ? 0.8 * alpha_pl : 1.0; }

void Limitation_Lines(const Design& g, double alpha_y, double alpha_z) {
  // This flag lifts the limitation, so the factors are replaced by a statement, and only the DIN
  // wording names the element.
  if (g.set & PROOF_VARIANT) {
    if (g.eurocode) Out(" %s Keine Begrenzung der Grenzbiegemomente.\n", PREFIX);
    else Out(" %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", PREFIX);
    return;
  }
  // A shape factor of 1.14 prints 1.000 and one of 1.5 prints 1.200. There is no jump at 1.25,
  // where 0.8 times the factor is exactly 1.
  Out(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", PREFIX);
  Out("  %s" OLI_SUB "M%s" OLI_RST " = %.3f,  %s" OLI_SUB "M%s" OLI_RST " = %.3f\n", SYM_GAMMA, SYM_XI,
      Limit_Factor(alpha_y), SYM_GAMMA, SYM_ETA, Limit_Factor(alpha_z));
}

// Plastic limit forces of the TSV plates (kN, m) with τ_R and f in kN/m².
void TSV_Plate_Forces(const Section_Code_Record* code, Section_Proof_Data_Record* data, const Design& g) {
  int kind = data->Method_Options & 0xF;
  const float* t = Get_TSV_Data(code, data);
  // Strengths go from MN/m² to kN/m² and the slot's cm to m, so the products below come out
  // directly in kN and kNm.
  double tau_R = 1000.0 * g.tau_Rd, f = 1000.0 * g.f_yd;
  auto m = [&](int i) { return 0.01 * t[i]; };
  if (kind == 2 || kind == 3) {
    Out(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", PREFIX);
    struct Plate { int b, t; bool present; };
    Plate p[3] = {{T_BO, T_TO, false}, {T_HS, T_TS, false}, {T_BU, T_TU, false}};
    double J = 0;
    // The sum over b·t³ must be complete before any plate is printed, since each line gives that
    // plate's share of it. Absent plates add nothing and are skipped later.
    for (Plate& q : p) {
      q.present = t[q.t] > 0 && t[q.b] > 0;
      if (q.present) J += m(q.b) * std::pow(m(q.t), 3);
    }
    for (int k = 0; k < 3; ++k) {
      if (!p[k].present) continue;
      double b = m(p[k].b), th = m(p[k].t);
      // For b = 0.2 m, t = 0.01 m and f = 235000 kN/m², N_pl is 470.0 kN and M_pl = N_pl·b/4 is
      // 23.5 kNm. M_pl is the moment bending the plate along its width b.
      double V_pl = tau_R * b * th, M_xp = tau_R * (2 * b - th) * th * th / 4, N_pl = f * b * th, M_pl = N_pl * b / 4;
      double ratio = J > 0 ? b * th * th * th / J : 0.0;
      // The flange lines add the offset from the reference point relative to half the width: 5 cm
      // on a 20 cm flange gives 0.50. The width is known to be positive here because the plate is
      // present.
      if (k == 0)
        Out(" %s  V" SUB("pl,o") " = %.1f,  M" SUB("pl,xp,o") " = %.2f,  N" SUB("pl,o") " = %.1f,  M" SUB("pl,o")
            " = %.2f,  I" SUB("T,o") "/I" SUB("T") " = %.2f,  %s" SUB("o") " = %.2f\n",
            PREFIX, V_pl, M_xp, N_pl, M_pl, ratio, SYM_ECC, 2 * (t[T_YO] - t[T_Y0]) / t[T_BO]);
      else if (k == 1)
        Out(" %s  V" SUB("pl,s") " = %.1f,  M" SUB("pl,xp,s") " = %.2f,  N" SUB("pl,s") " = %.1f,  M" SUB("pl,s")
            " = %.2f,  I" SUB("T,s") "/I" SUB("T") " = %.2f\n",
            PREFIX, V_pl, M_xp, N_pl, M_pl, ratio);
      else
        Out(" %s  V" SUB("pl,u") " = %.1f,  M" SUB("pl,xp,u") " = %.2f,  N" SUB("pl,u") " = %.1f,  M" SUB("pl,u")
            " = %.2f,  I" SUB("T,u") "/I" SUB("T") " = %.2f,  %s" SUB("u") " = %.2f\n",
            PREFIX, V_pl, M_xp, N_pl, M_pl, ratio, SYM_ECC, 2 * (t[T_YU] - t[T_Y0]) / t[T_BU]);
    }
  } else if (kind == 15) {
    // Same formulas as for a single plate, but with a plastic moment about both axes, one using
    // the height and one the thickness.
    double b = m(T_HS), th = m(T_TS);
    double N_pl = f * b * th;
    Out(" %s V" SUB("pl") " = %.1f kN,  M" SUB("pl,xp") " = %.2f kNm,  N" SUB("pl") " = %.1f kN,  M" SUB("y,pl")
        " = %.2f kNm,  M" SUB("z,pl") " = %.2f kNm\n",
        PREFIX, tau_R * b * th, tau_R * (2 * b - th) * th * th / 4, N_pl, N_pl * b / 4, N_pl * th / 4);
  } else if (kind == 1 || kind == 14) {
    // Tube and round bar share these formulas; a solid bar has a wall equal to its radius, so r_i
    // is 0. With radii 0.1 and 0.09 m and f = 235000 kN/m², N_pl = π·f·0.0019 is about 1402.7 kN.
    double r_a = m(T_HS) / 2, r_i = r_a - m(T_TS);
    double A2 = r_a * r_a - r_i * r_i, A3 = r_a * r_a * r_a - r_i * r_i * r_i;
    Out(" %s V" SUB("pl") " = %.1f kN,  M" SUB("pl,xp") " = %.2f kNm,  N" SUB("pl") " = %.1f kN,  M" SUB("pl")
        " = %.2f kNm\n",
        PREFIX, 2 * tau_R * A2, 2 * PI / 3 * tau_R * A3, PI * f * A2, 4.0 / 3.0 * f * A3);
  }
}

// Leaves its line open so that the checked quantities and local plasticity can follow;
// Method_Block writes the final newline.
void Elastic_Block(const Design& g, int std_code) {
  if (std_code == 1)
    Out(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s" SUB("M") " = %.2f", PREFIX, SYM_GAMMA, g.gamma_M);
  else if (std_code == 2)
    Out(" %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s" SUB("M") " = %.2f,  C = %.2f", PREFIX, SYM_GAMMA,
        g.gamma_M, Get_Alu_Criterion_C());
  else
    Out(" %sElastischer Nachweis (El. 747):  %s" SUB("M") " = %.2f", PREFIX, SYM_GAMMA, g.gamma_M);
}

// ",  Ausnutzung aus σ, τ, σ_v" for the checked quantities of a method word.
void Checked_Quantities(int word) {
  if (!(word & 0x31C)) return;
  Out(",  Ausnutzung aus ");
  // Empty before the first symbol and a comma afterwards, so any combination of flags is separated
  // correctly. The comma operator keeps the change of separator inside the condition.
  const char* sep = "";
  if (word & PROOF_SIGMA) Out("%s%s", sep, SYM_SIGMA), sep = ", ";
  if (word & PROOF_TAU) Out("%s%s", sep, SYM_TAU), sep = ", ";
  if (word & PROOF_SIGMA_V) Out("%s%s" SUB("v"), sep, SYM_SIGMA);
}

void Local_Plasticity(int set) {
  if (!(set & (PROOF_EL_747 | PROOF_EL_749 | PROOF_EL_750))) return;
  // Starts with a newline because the elastic line before it is still open, and leaves its own
  // line open as well.
  Out("\n %sÖrtlich begrenzte Plastizierung nach ", PREFIX);
  const char* sep = "";
  if (set & PROOF_EL_747) Out("%sEl. 747", sep), sep = ", ";
  if (set & PROOF_EL_749) Out("%sEl. 749", sep), sep = ", ";
  if (set & PROOF_EL_750) Out("%sEl. 750", sep);
}

// Prints exactly one method, the first flag that matches in the order interaction, strain
// iteration, extended partial forces, partial forces; with none set the elastic proof is
// described. The limit-ratio line follows in every case.
void Method_Block(const Section_Proof_Print_Records& r, const Design& g, int std_code) {
  Section_Proof_Data_Record* d = r.Data;
  int set = g.set;
  if (set & PROOF_INTERACTION) {
    if (g.eurocode) Out(" %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d", PREFIX, r.Code->Interaction_Kind);
    else Out(" %sPlastischer Nachweis (El. 757):  Interaktion %d", PREFIX, r.Code->Interaction_Kind);
    // The stored strength is divided by gamma_M and brought to MN/m²: 240000 / 1.1 prints as
    // 218.2. A gamma_M of 0 prints 0.0 instead of dividing.
    Out(",  %s" SUB("M") " = %.2f,  %s" SUB("S,d") " = %.1f" MNM2 "\n", SYM_GAMMA, g.gamma_M, SYM_BETA,
        g.gamma_M != 0 ? d->Interaction[4] / g.gamma_M * 0.001 : 0.0);
  } else if (set & PROOF_PLO) {
    Out(" %sPlastischer Querschnittsnachweis: Dehnungsiteration", PREFIX);
    // For this method the slot holds the two shape factors first and then the tolerance, whereas
    // the partial-forces method keeps its shape factors in the last two of sixteen values.
    if (d->Method_Options & 0x2) Out(", ohne Iteration der Schubausnutzung");
    else Out(", Iteration der Schubausnutzung (tol = %.3g)", d->Method_Data[2]);
    Design_Line(g);
    Limitation_Lines(g, d->Method_Data[0], d->Method_Data[1]);
  } else if (set & PROOF_TSVEX) {
    Out(" %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren", PREFIX);
    Design_Line(g);
    Limitation_Lines(g, d->Method_Data[0], d->Method_Data[1]);
    // Receives the log stream itself instead of going through Out, so last keeps the value of the
    // line before.
    Print_TSVEX_Lines(Section_Print_Log, nullptr, PREFIX);
  } else if (set & PROOF_TSV) {
    Out(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren", PREFIX);
    // These are the twenty bits above the model kind, where Calc_TSV stores its flag value. Values
    // other than 0 and 1 add no remark.
    int flags = (d->Method_Options >> 4) & 0xFFFFF;
    if (flags == 0) Out(" ohne Umlagerung");
    else if (flags == 1) Out(" mit Umlagerung");
    Design_Line(g);
    Limitation_Lines(g, d->Method_Data[T_ALPHA_Y], d->Method_Data[T_ALPHA_Z]);
    TSV_Plate_Forces(r.Code, d, g);
  } else {
    Elastic_Block(g, std_code);
    Checked_Quantities(set);
    Local_Plasticity(set);
    Out("\n");
  }
  // The ratio label of the notation: a DIN proof writes "c/t" too when the notation mode asks for it.
  const bool ec_symbols = g.eurocode || (Get_Proof_Notation_Mode() & 1);
  Out(" %s%sGrenzwerte grenz (%s)\n", PREFIX, (set & PROOF_CLASS) ? "" : "keine ", ec_symbols ? "c/t" : "b/t");
}

void Buckling_Lines(const Section_Proof_Data_Record* d, int set, int spatial) {
  // Lengths are stored in m and printed in cm: a factor of 0.7 on 5 m reads 0.70 * 500 cm = 350
  // cm.
  auto length = [&](double beta, double L) {
    Out(":  L" SUB("cr") " = %s * L = %.2f * %.0f cm = %.0f cm\n", SYM_BETA, beta, L * 100, beta * L * 100);
  };
  // The two directions are independent, so none, one or both may be printed. Spatial proofs name
  // the principal axis, plane proofs say in or out of the plane.
  if (set & PROOF_BUCKLING_1) {
    if (spatial) Out(" %sKnicken um die %s-Achse", PREFIX, SYM_XI);
    else Out(" %sKnicken in der Ebene", PREFIX);
    length(d->Beta_Y, d->L_Y);
  }
  if (set & PROOF_BUCKLING_2) {
    if (spatial) Out(" %sKnicken um die %s-Achse", PREFIX, SYM_ETA);
    else Out(" %sKnicken aus der Ebene heraus", PREFIX);
    length(d->Beta_Z, d->L_Z);
  }
}

}  // namespace

void Set_Section_Proof_Records_Hook(Section_Proof_Records_Hook hook) { Records_Hook = hook; }

// Returns 0 for missing records, the builder's positive code when the model fails, and otherwise
// the result of the last write. The first two cases write nothing.
int Print_Section_Proof_Section(const Section_Proof_Options*, int, const Section_Code_Record* code,
                                const Section_Proof_Data_Record* data, const char* name, int spatial) {
  if (!code || !data) return 0;
  last = 0;
  int type = code->Shape_Code;
  // Built before the first output, because the title of a user-defined section and the section
  // values are both read from the result.
  int built = Build_Model(code, data, name, spatial);
  if (built > 0) return built;
  Out(" %s", PREFIX);
  const float* s = data->Shape_Numbers;
  // A general section is given by values instead of dimensions: its numbers are an area in m² and
  // two moduli in m³, printed without sign. It returns here, without the section values.
  if (type < 0) {
    return Out("Allgemeiner Querschnitt:  A = %.1f cm" OLI_SUP "2" OLI_RST ",  W" SUB("o") " = %.1f cm" OLI_SUP
               "3" OLI_RST ",  W" SUB("u") " = %.1f cm" OLI_SUP "3" OLI_RST "\n",
               s[0] * 10000.0, std::fabs(s[2]) * 1e6, std::fabs(s[3]) * 1e6);
  }
  if (type == 99) {
    // One byte longer than the name field and zeroed, so the copied title is terminated even if it
    // fills the whole field.
    char title[sizeof DWQB_Exchange.Name + 1] = {};
    std::memcpy(title, DWQB_Exchange.Name, sizeof DWQB_Exchange.Name);
    Out("Benutzerdefinierter Querschnitt aus V6-PLAX: %s\n", title);
  } else if (code->Profile_Number > 0) {
    Profile_Line(name, spatial);
    Out("\n");
  } else {
    if (spatial) Out("Querschnitts-Typ S%d", Spatial_Shape_Number(type));
    else Out("Querschnitts-Typ %d", Plane_Shape_Number(type));
    Out(":  %s\n %sQuerschnittsgeometrie:  ", Shape_Name(type), PREFIX);
    Shape_Geometry(type, s);
    Out("\n");
  }
  // Shape code 0 ends after the heading, without section values.
  if (type == 0) return last;
  Section_Values(spatial);
  return last;
}

int Print_Section_Proof_Material(const Section_Proof_Options* options, int object_id, int spatial) {
  Section_Proof_Print_Records r;
  if (!Get_Records(object_id, &r)) return 0;
  last = 0;
  int set = Get_Section_Proof_Methods(options, r.Code, r.Name, r.Data, spatial);
  int grade = r.Code->Grade_Id & 0xFFFF;
  double t_max = Model_T_Max(r, spatial);
  // Read right after Model_T_Max has built the model; the section printout below builds again, and
  // the angle is needed after that.
  double alpha = Model(DWQB_ALPHA);
  double f_y = Grade_Fy(options, grade, t_max);
  Material_Head(options);
  Out(":  %s %s,  t" SUB("max") " = %.0f mm", Material_Kind(options), Grade_Name(options, grade), t_max);
  // In the fire case the strength appears on its own line, reduced by the fire factor, so the
  // short form would repeat it.
  if (set & PROOF_FIRE) Fire_Line("\n", r.Data, f_y);
  else Out(",  f" SUB("y,k") " = %.0f" MNM2 "\n", f_y);
  Print_Section_Proof_Section(options, object_id, r.Code, r.Data, r.Name, spatial);
  // The interaction data take precedence: when that flag is set, the partial-forces data are not
  // printed even if their flag is set too.
  if (set & PROOF_INTERACTION) {
    Interaction_Data(r.Code, r.Data);
    return last;
  }
  if (set & PROOF_TSV) TSV_Data(r.Code, r.Data, spatial, alpha);
  return last;
}

int Print_Section_Proof_Description(int object_id, const Proof_Standard_Record* standard, int, int, int, int spatial) {
  Section_Proof_Print_Records r;
  if (!Get_Records(object_id, &r)) return 0;
  last = 0;
  Section_Proof_Options options = Get_Proof_Options_Pair_Of_Standard(standard);
  int w0 = options.Word[0], std_code = w0 & 0xFFFF;
  int set = Get_Section_Proof_Methods(&options, r.Code, r.Name, r.Data, spatial);
  Design g{};
  g.eurocode = std_code == 1 || std_code == 2;
  g.data = r.Data;
  g.set = set;
  // Without factors gamma_M stays 0, which turns the design strengths into 0. Standard 214 takes
  // the third factor, but only if it is positive.
  if (standard && standard->Gamma) {
    g.gamma_M = standard->Gamma[0];
    if (standard->Code == 214 && standard->Gamma[2] > 0) g.gamma_M = standard->Gamma[2];
  }
  double k = (set & PROOF_FIRE) ? r.Data->K_Y_Fi : 1.0;
  int grade = r.Code->Grade_Id & 0xFFFF;
  // Outside the fire case no model is built here and the strength is looked up for thickness 0;
  // the fire case repeats the lookup with the real largest thickness.
  double f_y = Grade_Fy(&options, grade, 0.0);
  if (set & PROOF_FIRE) {
    f_y = Grade_Fy(&options, grade, Model_T_Max(r, spatial));
    Fire_Line("", r.Data, f_y);
  }
  // This bit suppresses the method block and 0x40000 the buckling lines, each on its own.
  if (!(w0 & 0x20000)) {
    // With k = 1, f_y = 235 and gamma_M = 1.1 this gives 213.64 MN/m² and, divided by √3, a shear
    // strength of 123.34 MN/m².
    g.f_yd = g.gamma_M != 0 ? k * f_y / g.gamma_M : 0.0;
    g.tau_Rd = g.gamma_M != 0 ? g.f_yd / std::sqrt(3.0) : 0.0;
    Method_Block(r, g, std_code);
  }
  if (!(w0 & 0x40000)) Buckling_Lines(r.Data, set, spatial);
  return last;
}

// Builds no section model: the thickness is taken from the proof data and serves both the strength
// lookup and the printed value.
int Print_Section_Proof_Material_Line(const Section_Proof_Options* options, int object_id) {
  Section_Proof_Print_Records r;
  if (!Get_Records(object_id, &r)) return 0;
  last = 0;
  int grade = r.Code->Grade_Id & 0xFFFF;
  double d = 10.0 * r.Data->Interaction[0];
  double f_y = Grade_Fy(options, grade, d);
  Material_Head(options);
  return Out(":  %s %s,  d = %.1f mm,  f" SUB("y,k") " = %.0f" MNM2 "\n", Material_Kind(options),
             Grade_Name(options, grade), d, f_y);
}

int Print_Section_Proof_Elastic_Line(int object_id, const Proof_Standard_Record* standard) {
  Section_Proof_Print_Records r;
  if (!standard || !Get_Records(object_id, &r)) return 0;
  last = 0;
  double gamma_M = standard->Gamma ? standard->Gamma[0] : 0.0;
  bool eurocode = standard->Code >= 211 && standard->Code <= 214;
  // One word carries both sets of checks: 0x001C0008 names σ, τ and σ_v for a Eurocode standard
  // but only τ for DIN. The mask after the shift removes copies of the sign bit.
  int word = eurocode ? (r.Elastic_Check_Word >> 16) & 0xFFFF : r.Elastic_Check_Word & 0xFFFF;
  if (eurocode) Out(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s" SUB("M") " = %.2f", PREFIX, SYM_GAMMA, gamma_M);
  else Out(" %sElastischer Nachweis (El. 747):  %s" SUB("M") " = %.2f", PREFIX, SYM_GAMMA, gamma_M);
  Checked_Quantities(word);
  return Out("\n");
}
