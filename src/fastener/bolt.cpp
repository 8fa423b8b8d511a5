// Fastener record: construction, editor defaults, the evaluating check (tables of EN 1993-1-8, rules of
// the German annex), copy, compare and the data-file block (version 5).
#include "fastener/bolt.h"
#include <cmath>
#include <cstdarg>
#include <cstring>
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"

namespace {

// Turns a partly entered fastener record into a complete one, and stores, copies and compares such
// records. Check_Bolt is the centre: it settles contradictory flags first, then fills dimensions,
// hole, strengths, preloading and the effective class and size, each stage reading what the
// earlier ones left in the record. Rivets and pins take a shorter branch of their own. Input
// errors are reported and gathered in a return value of 0 or 1 while the remaining stages still
// run. Eff_Class, Eff_Size and Preloadable are not in the data file, so a record just read needs
// Check_Bolt before they hold.
constexpr int CLASS_4_8 = 1, CLASS_5_8 = 3, CLASS_6_8 = 4, CLASS_8_8 = 5, CLASS_10_9 = 6;
constexpr int CLASS_50 = 7, CLASS_70 = 8, CLASS_80 = 9;

// One input error: the message box shows the text (with a line end when asked), the list line
// carries the text and the red alert mark.
void Report_Error(FILE *out, int messages, int box_newline, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

// The text is built once in a fixed buffer, and vsnprintf cuts it after 299 characters. Both
// outputs receive it as an argument of "%s", so a percent sign inside the finished text is not
// interpreted a second time.
void Report_Error(FILE *out, int messages, int box_newline, const char *format, ...)
{
  char text[300];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Show_Fastener_Message(messages, box_newline ? "%s\n" : "%s", text);
  if (out) Printf_OLI(out, "%s%s %s\n", OLI_Line_Prefix, text, Get_OLI_Mark_Red_Alert());
}

void Set_Table_Strengths(Bolt_Record *bolt, double f_y, double f_u)
{
  bolt->Material.Fy = f_y;
  bolt->Material.Fu = f_u;
}

// Rivets and pins carry no bolt fields: only their material and hole are evaluated.
int Check_Rivet_Or_Pin(Bolt_Record *bolt, FILE *out, int messages)
{
  const bool rivet = bolt->Kind == BOLT_KIND_RIVET;
  const int na_de = Is_NA_DE_Active();
  Material_Record &m = bolt->Material;
  int err = 0;
  bool na_de_note = false;
  // The bolt-only flags are cleared so that values left from an earlier choice of Kind do not
  // linger in the record.
  bolt->Hole_Type = 0;
  bolt->Fitted = 0;
  bolt->Countersunk = 0;
  if (bolt->Material_Index == 2) {
    err |= Check_Material(&m, rivet ? bolt->Hole_D : bolt->Pin_D, out, Use_Message_Boxes(messages), "") != 0;
    // A rivet of grade S235 is rated with f_u = 400 N/mm² unless the user entered the values. The
    // line follows Check_Material so that the 400 stands whatever that call leaves in Fu.
    if (rivet && !m.User_Values && Is_Grade_S235(m.Ref_Grade_Index)) m.Fu = 400.0;
    // Rivets are admitted in S235 only, pins in S235 or S355. The result counts only while the
    // German annex is active and the grade was chosen rather than entered as own values.
    const bool admitted = rivet ? Is_Grade_S235(m.Ref_Grade_Index)
                                : Is_Grade_S235(m.Ref_Grade_Index) || Is_Grade_S355(m.Ref_Grade_Index);
    if (na_de && !m.User_Values && !admitted) {
      Report_Error(out, messages, !rivet, "NA-DE: Stahlgüte %s nicht zugelassen",
                   Get_EN_Grade_Name(m.User_Values, m.Ref_Grade_Index));
      err = 1;
    }
  } else if (bolt->Material_Index == 0 || bolt->Material_Index == 1) {
    const int i = bolt->Material_Index;
    if (rivet) Set_Table_Strengths(bolt, Get_Rivet_Steel_Fy(i, m.Fy), Get_Rivet_Steel_Fu(i, m.Fu));
    else Set_Table_Strengths(bolt, Get_Pin_Material_Fy(i, m.Fy), Get_Pin_Material_Fu(i, m.Fu));
    if (!na_de && out) {
      Printf_OLI(out, "%s%s entsprechend " OLI_UNDERLINE "deutschem" OLI_RST " nationalen Anhang (NA-DE)\n",
                 OLI_Line_Prefix, rivet ? "Nietwerkstoff" : "Bolzenwerkstoff");
      // The paragraph space is put off to the end of the function, so error lines for the
      // diameters still follow the note directly.
      na_de_note = true;
    }
  }
  if (rivet && bolt->Hole_D < 0.001) {
    Report_Error(out, messages, 0, "Nietlochdurchmesser = %.1lf mm", bolt->Hole_D);
    err = 1;
  }
  if (!rivet && bolt->Pin_D < 0.001) {
    Report_Error(out, messages, 0, "Bolzendurchmesser = %.1lf mm", bolt->Pin_D);
    err = 1;
    if (!out) {
      if (bolt->Hole_D < bolt->Pin_D) bolt->Hole_D = bolt->Pin_D;
      return 1;
    }
  }
  // A pin hole is at least as wide as its pin: with Pin_D = 30 and Hole_D = 0 the hole becomes 30
  // mm, a larger entered hole stays.
  if (!rivet && bolt->Hole_D < bolt->Pin_D) bolt->Hole_D = bolt->Pin_D;
  if (na_de_note) Add_OLI_Para_Space(0.3);
  return err;
}

// The order of the steps matters. Own dimensions clear Fitted before Fitted can force a normal
// hole, so a bolt with own dimensions keeps its oversize or slotted hole. Injection bolts come
// first because they lose Fitted and Countersunk, which the later steps test.
void Normalise_Bolt_Flags(Bolt_Record *bolt)
{
  if (bolt->Kind == BOLT_KIND_INJECTION) {
    bolt->HV = 1;
    bolt->Fitted = 0;
    bolt->Countersunk = 0;
    // Injection bolts know only the normal and the oversize hole; a slot of any type becomes
    // oversize.
    if (bolt->Hole_Type > 1) bolt->Hole_Type = 1;
  }
  if (bolt->User_Dimensions) bolt->Fitted = 0;
  if (bolt->Fitted) bolt->Hole_Type = 0;
  if (!bolt->Controlled_Preload) {
    // Long slots exist only for slip-resistant connections.
    if (bolt->Hole_Type == 4) bolt->Hole_Type = 2;
    // The direction is kept when a long slot is shortened: type 4 becomes 2 and type 5 becomes 3.
    if (bolt->Hole_Type == 5) bolt->Hole_Type = 3;
  }
  if (bolt->Countersunk) bolt->Hole_Type = 0;
}

// Runs only for bolts without own dimensions and overwrites whatever the dimension fields held. It
// needs the flags already normalised, because Fitted selects diameter and clearance, and HV
// selects head, nut and washer.
int Set_Table_Dimensions(Bolt_Record *bolt, FILE *out, int messages)
{
  int err = 0;
  const int i = bolt->Size_Index;
  if (bolt->Kind == BOLT_KIND_INJECTION && i < BOLT_FIRST_HV_SIZE) {
    Report_Error(out, messages, 1, "Schraubengröße %s nicht zugelassen", Get_Bolt_Size_Name(i));
    // A refused size does not end the function: the dimensions are still filled in, so the later
    // stages work with figures that match Size_Index.
    err = 1;
  }
  if (i >= 0 && i < BOLT_SIZE_COUNT) {
    bolt->D = Get_Bolt_Diameter(i, bolt->D, bolt->Fitted);
    bolt->Delta_D = Get_Bolt_Hole_Clearance(i, bolt->Delta_D, bolt->Fitted);
    // The shank area follows from the diameter set two lines above, so D has to come first: d = 20
    // mm gives 314.16 mm².
    bolt->A = M_PI / 4.0 * bolt->D * bolt->D;
    bolt->A_s = Get_Bolt_Stress_Area(i, bolt->A_s);
    bolt->S = Get_Bolt_Width_Across_Flats(i, bolt->S, bolt->HV);
    bolt->E = Get_Bolt_Width_Across_Corners(i, bolt->E, bolt->HV);
    bolt->T_P = Get_Washer_Thickness(i, bolt->T_P, bolt->HV);
    bolt->D_P = Get_Washer_Diameter(i, bolt->D_P, bolt->HV);
    bolt->T_K = Get_Bolt_Head_Height(i, bolt->T_K, bolt->HV);
    bolt->T_M = Get_Nut_Height(i, bolt->T_M, bolt->HV);
  }
  bolt->Washers = 1;
  if (bolt->Countersunk) {
    // An entered countersunk height replaces the table height just set; zero keeps the normal head
    // or nut. Head and nut are decided separately, so a countersunk head may go with a normal nut.
    if (bolt->T_K_S > 0.001) bolt->T_K = bolt->T_K_S;
    if (bolt->T_M_S > 0.001) bolt->T_M = bolt->T_M_S;
  }
  // Any hole other than the normal one gets washers on both sides. Set_Preloading later raises the
  // count to 2 for preloadable bolts as well.
  if (bolt->Hole_Type > 0) bolt->Washers = 2;
  return err;
}

// Hole_Extra has two meanings. For an oversize hole it is the whole clearance and may not fall
// below the normal one: with Delta_D = 2 an entry of 0 becomes 2. For a slot it is the length
// added to the round hole, where zero is allowed.
void Complete_Hole(Bolt_Record *bolt)
{
  if (bolt->Hole_Type == 1 && bolt->Hole_Extra < bolt->Delta_D) bolt->Hole_Extra = bolt->Delta_D;
  if (bolt->Hole_Type > 1 && bolt->Hole_Extra < 0.0) bolt->Hole_Extra = 0.0;
  // A countersunk head narrower than the hole is taken as not entered and replaced by the mean of
  // the two widths: S = 32 and E = 35.03 give 33.515 mm.
  if (bolt->Countersunk && bolt->Countersunk_Head_D < bolt->D + bolt->Delta_D)
    bolt->Countersunk_Head_D = (bolt->S + bolt->E) / 2.0;
}

// Own strengths are only checked against each other; table strengths are loaded from the class
// after checking that the class is admitted for this kind of bolt.
int Set_Strengths(Bolt_Record *bolt, FILE *out, int messages)
{
  int err = 0;
  const int c = bolt->Class_Index;
  if (bolt->User_Strengths) {
    if (bolt->F_ub < bolt->F_yb) {
      // Only a yield strength at least 0.1 N/mm² above the tensile strength is an error. A smaller
      // excess is levelled out silently: 500.05 against 500 becomes 500.
      if (bolt->F_yb >= bolt->F_ub + 0.1) {
        Report_Error(out, messages, 0, "Streckgrenze > Zugfestigkeit");
        err = 1;
      } else {
        bolt->F_yb = bolt->F_ub;
      }
    }
    return err;
  }
  if (bolt->Kind == BOLT_KIND_BOLT) {
    if (Is_NA_DE_Active() && (c == CLASS_4_8 || c == CLASS_5_8 || c == CLASS_6_8)) {
      Report_Error(out, messages, 0, "NA-DE: Schraubenklasse %s nicht zugelassen", Get_Bolt_Class_Name(c));
      err = 1;
    }
    // Stainless classes lose the countersunk flag here, before Set_Preloading looks at it.
    if (c >= BOLT_FIRST_STAINLESS_CLASS) bolt->Countersunk = 0;
  } else if (c != CLASS_8_8 && c != CLASS_10_9) {
    Report_Error(out, messages, 0, "Schraubenklasse %s nicht zugelassen", Get_Bolt_Class_Name(c));
    err = 1;
  }
  // The strengths are loaded for a refused class too, so the following stages still find figures
  // that belong to the class.
  bolt->F_yb = Get_Bolt_Class_Fyb(c, bolt->F_yb);
  bolt->F_ub = Get_Bolt_Class_Fub(c, bolt->F_ub);
  // Elongation comes from the table for the carbon steel classes only; a stainless bolt keeps the
  // value already in the record.
  if (c >= 0 && c < BOLT_FIRST_STAINLESS_CLASS) bolt->Elongation = Get_Bolt_Class_Elongation(c, 0, 0, bolt->Elongation);
  return err;
}

// Stainless bolts of EN ISO 3506 exist only up to a size that depends on the class.
int Check_Stainless_Size(const Bolt_Record *bolt, FILE *out, int messages)
{
  double d_max;
  switch (bolt->Class_Index) {
    // Each limit lies 0.1 mm above a whole diameter so that this diameter itself passes: in class
    // 80 a bolt of 20 mm is accepted and one of 22 mm refused.
    case CLASS_50: d_max = 39.1; break;
    case CLASS_70: d_max = 24.1; break;
    case CLASS_80: d_max = 20.1; break;
    default: return 0;
  }
  if (bolt->Kind != BOLT_KIND_BOLT || bolt->User_Strengths || bolt->D <= d_max) return 0;
  char size[40];
  if (bolt->User_Dimensions) snprintf(size, sizeof size, "d = %.1lf mm", bolt->D);
  else snprintf(size, sizeof size, "%s", Get_Bolt_Size_Name(bolt->Size_Index));
  char cls[16];
  snprintf(cls, sizeof cls, "%s", Get_Bolt_Class_Name(bolt->Class_Index));
  Report_Error(out, messages, 0, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen", cls, size);
  return 1;
}

// Decides whether the bolt can be preloaded at all and withdraws Controlled_Preload if not. It has
// to follow Set_Strengths, which settles F_ub and may clear Countersunk.
void Set_Preloading(Bolt_Record *bolt, FILE *out, int messages)
{
  const int c = bolt->Class_Index;
  // Preloading takes an HV set plus a strong enough bolt: class 8.8, 10.9 or stainless 80, or own
  // strengths with f_ub above 700.1 N/mm², so that 700 fails and 800 passes.
  int preloadable = bolt->HV && (bolt->User_Strengths ? bolt->F_ub > 700.1
                                                      : c == CLASS_8_8 || c == CLASS_10_9 || c == CLASS_80);
  if (preloadable && bolt->Countersunk) {
    Show_Fastener_Message(messages, "Senkschraube: Vorspannung der Schraube nicht möglich");
    if (out) Printf_OLI(out, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n", OLI_Line_Prefix);
    // A countersunk bolt loses its HV set with a notice only; the return value of Check_Bolt is
    // not affected.
    bolt->HV = 0;
    preloadable = 0;
  }
  if (preloadable && !bolt->User_Dimensions) bolt->Washers = 2;
  bolt->Preloadable = preloadable;
  if (!preloadable) bolt->Controlled_Preload = 0;
}

// User strengths are rated as the class of the nearest f_ub; the earlier candidate wins a tie.
void Set_Effective_Class(Bolt_Record *bolt)
{
  if (!bolt->User_Strengths) {
    bolt->Eff_Class = bolt->Class_Index;
    return;
  }
  // Classes 4.8 and 5.8 are not among the candidates. The previous Class_Index decides which list
  // is searched, so a stainless bolt is never rated as carbon steel or the reverse.
  static const int carbon[] = {0, 2, 4, CLASS_8_8, CLASS_10_9};
  static const int stainless[] = {CLASS_50, CLASS_70, CLASS_80};
  const bool is_stainless = bolt->Class_Index >= BOLT_FIRST_STAINLESS_CLASS;
  const int *list = is_stainless ? stainless : carbon;
  const int n = is_stainless ? 3 : 5;
  int best = list[0];
  // The strict comparison makes the earlier entry win: an own f_ub of 900 lies equally far from
  // 8.8 (800) and 10.9 (1000) and is rated 8.8.
  for (int k = 1; k < n; ++k)
    if (std::fabs(Get_Bolt_Class_Fub(list[k], 0) - bolt->F_ub) < std::fabs(Get_Bolt_Class_Fub(best, 0) - bolt->F_ub))
      best = list[k];
  bolt->Class_Index = best;
  bolt->Eff_Class = best;
}

// A bolt with own dimensions takes the table size nearest to its diameter. Size_Index itself is
// overwritten, so lookups by size have a usable index.
void Set_Effective_Size(Bolt_Record *bolt)
{
  if (bolt->User_Dimensions) bolt->Size_Index = Get_Nearest_Bolt_Size(bolt->D);
  bolt->Eff_Size = bolt->Size_Index;
}

}  // namespace

int Is_Bolt_Stainless(const Bolt_Record *bolt)
{
  return bolt->Class_Index >= BOLT_FIRST_STAINLESS_CLASS && bolt->Class_Index < BOLT_CLASS_COUNT;
}

// Zeroes the whole record before Init_Material sets up the embedded material; in the reverse order
// memset would wipe that out. A null pointer is handed back, which Set_Bolt_Defaults uses to stop.
Bolt_Record *Init_Bolt(Bolt_Record *bolt)
{
  if (!bolt) return bolt;
  memset(bolt, 0, sizeof *bolt);
  Init_Material(&bolt->Material);
  return bolt;
}

// Writes a complete preloadable bolt of 20 mm in class 10.9, including the fields otherwise
// derived by Check_Bolt. The figures belong together, for instance A = 100π = π/4 · 20², so a
// change of size or class here needs all of them changed.
void Set_Bolt_Defaults(Bolt_Record *bolt)
{
  if (!Init_Bolt(bolt)) return;
  bolt->Kind = BOLT_KIND_BOLT;
  bolt->Size_Index = 6;
  bolt->Class_Index = CLASS_10_9;
  bolt->HV = 1;
  bolt->D = 20;
  bolt->Delta_D = 2;
  bolt->A = 100.0 * M_PI;
  bolt->A_s = 245;
  bolt->S = 32;
  bolt->E = 35.03;
  bolt->T_P = 4;
  bolt->D_P = 37;
  bolt->T_K = 12.5;
  bolt->T_M = 16;
  bolt->F_B_Resin = 150;
  bolt->F_yb = 900;
  bolt->F_ub = 1000;
  bolt->Elongation = 9;
  bolt->Washers = 2;
  bolt->Preloadable = 1;
  bolt->Eff_Class = CLASS_10_9;
  bolt->Eff_Size = 6;
}

// Returns 1 if at least one input error was found, otherwise 0, which also covers a null record
// and an unknown Kind. The record is changed in place.
int Check_Bolt(Bolt_Record *bolt, FILE *out, int messages)
{
  if (!bolt) return 0;
  if (bolt->Kind == BOLT_KIND_RIVET || bolt->Kind == BOLT_KIND_PIN) return Check_Rivet_Or_Pin(bolt, out, messages);
  if (bolt->Kind != BOLT_KIND_BOLT && bolt->Kind != BOLT_KIND_INJECTION) {
    bolt->Hole_Type = 0;
    bolt->Fitted = 0;
    bolt->Countersunk = 0;
    return 0;
  }
  int err = 0;
  // The stages depend on this order. Each result is joined with |=, so an error in one stage does
  // not keep the following ones from completing the record.
  Normalise_Bolt_Flags(bolt);
  if (!bolt->User_Dimensions) err |= Set_Table_Dimensions(bolt, out, messages);
  Complete_Hole(bolt);
  err |= Set_Strengths(bolt, out, messages);
  err |= Check_Stainless_Size(bolt, out, messages);
  Set_Preloading(bolt, out, messages);
  Set_Effective_Class(bolt);
  Set_Effective_Size(bolt);
  return err;
}

// The material is copied again by its own routine after the plain assignment, so that routine has
// the last word on it. Null pointers and copying a record onto itself do nothing.
void Copy_Bolt(const Bolt_Record *src, Bolt_Record *dst)
{
  if (!src || !dst || src == dst) return;
  *dst = *src;
  Copy_Material(&src->Material, &dst->Material);
}

// Returns 1 for equal records, and 0 for a difference or a null pointer. Eff_Class, Eff_Size and
// Preloadable, which Check_Bolt derives, take no part.
int Compare_Bolt(const Bolt_Record *a, const Bolt_Record *b)
{
  if (!a || !b) return 0;
  // The two lists are compared position by position with the length of the first, so a new field
  // must enter both at the same place.
  const int ints_a[] = {a->Kind, a->Size_Index, a->Class_Index, a->Hole_Type, a->HV, a->Fitted,
                        a->Controlled_Preload, a->Countersunk, a->Material_Index, a->Replaceable,
                        a->User_Strengths, a->User_Dimensions};
  const int ints_b[] = {b->Kind, b->Size_Index, b->Class_Index, b->Hole_Type, b->HV, b->Fitted,
                        b->Controlled_Preload, b->Countersunk, b->Material_Index, b->Replaceable,
                        b->User_Strengths, b->User_Dimensions};
  for (size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; ++i)
    if (ints_a[i] != ints_b[i]) return 0;
  const double dbl_a[] = {a->Hole_Extra, a->T_K_S, a->T_M_S, a->Countersunk_Head_D, a->Hole_D, a->Pin_D,
                          a->F_B_Resin, a->Given_Preload, a->F_yb, a->F_ub, a->Elongation, a->D, a->Delta_D,
                          a->A, a->A_s, a->S, a->E, a->T_P, a->D_P, a->T_K, a->T_M};
  const double dbl_b[] = {b->Hole_Extra, b->T_K_S, b->T_M_S, b->Countersunk_Head_D, b->Hole_D, b->Pin_D,
                          b->F_B_Resin, b->Given_Preload, b->F_yb, b->F_ub, b->Elongation, b->D, b->Delta_D,
                          b->A, b->A_s, b->S, b->E, b->T_P, b->D_P, b->T_K, b->T_M};
  // Lengths, areas, strengths and forces share one absolute tolerance: 20.005 equals 20, while
  // 20.02 does not.
  for (size_t i = 0; i < sizeof dbl_a / sizeof dbl_a[0]; ++i)
    if (std::fabs(dbl_a[i] - dbl_b[i]) > 0.01) return 0;
  return Is_Material_Equal(&a->Material, &b->Material) ? 1 : 0;
}

// Returns 0 on success and 1 on a null pointer or a failed write. The order of the values is the
// file format and has to match Read_Bolt_Values; a new field belongs at the end, with a higher
// BOLT_VERSION.
int Write_Bolt(FILE *file, Bolt_Record *bolt)
{
  if (!file || !bolt) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const Bolt_Record &b = *bolt;
  if (io->fprintf(file, " %d\n", BOLT_VERSION) < 0) return 1;
  if (io->fprintf(file,
                  " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                  " %lf %lf %d %d %d %lf %lf %lf %lf %d\n",
                  b.Kind, b.Class_Index, b.Controlled_Preload, b.Hole_Type, b.T_K_S, b.HV, b.Fitted,
                  b.Size_Index, b.User_Strengths, b.User_Dimensions, b.F_yb, b.F_ub, b.D, b.Delta_D, b.Hole_D,
                  b.A, b.A_s, b.S, b.E, b.T_P, b.D_P, b.T_K, b.T_M, b.F_B_Resin, b.Hole_Extra, b.Pin_D,
                  b.Replaceable, b.Material_Index, b.Countersunk, b.T_M_S, b.Countersunk_Head_D,
                  b.Elongation, b.Given_Preload, b.Washers) < 0)
    return 1;
  return Write_Material(file, &bolt->Material) ? 1 : 0;
}

namespace {

#define BOLT_FIELD "Verbindungsmittel: "

// A size of the fastener read from a file: never negative.
int Read_Bolt_Size(FILE *file, double *value, const char *field)
{
  return Read_Double_Token_Field(file, value, field, Fastener_Length_Range);
}

// The fields of the block after its version, each refused with its line and name when it is no
// number or lies outside what the field can take: codes and indices address the tables, sizes
// and strengths are never negative. Version 0 counted the sizes from M12 (eight sizes).
int Read_Bolt_Values(FILE *file, Bolt_Record &b, int version)
{
  // In version 0 index 0 meant M12, which now has index 4. The range is therefore narrowed before
  // reading and the shift added afterwards: a stored 2 becomes 6.
  const int first_size = version == 0 ? 4 : 0;
  // The chain of || reads the tokens strictly in file order and stops at the first one refused, so
  // its terms cannot be rearranged.
  if (Read_Code_Token(file, &b.Kind, BOLT_FIELD "Art", {BOLT_KIND_BOLT, BOLT_KIND_RIVET, BOLT_KIND_INJECTION, BOLT_KIND_PIN},
                      "0 = Schraube, 1 = Niet, 2 = Injektionsschraube, 3 = Bolzen") ||
      Read_Int_Token_Field(file, &b.Class_Index, BOLT_FIELD "Festigkeitsklasse", 0, BOLT_CLASS_COUNT - 1) ||
      Read_Flag_Token(file, &b.Controlled_Preload, BOLT_FIELD "planmäßig vorgespannt") ||
      Read_Int_Token_Field(file, &b.Hole_Type, BOLT_FIELD "Lochart", 0, 5) ||
      Read_Bolt_Size(file, &b.T_K_S, BOLT_FIELD "Kopfhöhe der Senkschraube") ||
      Read_Flag_Token(file, &b.HV, BOLT_FIELD "HV-Garnitur") || Read_Flag_Token(file, &b.Fitted, BOLT_FIELD "Passschraube") ||
      Read_Int_Token_Field(file, &b.Size_Index, BOLT_FIELD "Größe", 0, BOLT_SIZE_COUNT - 1 - first_size) ||
      Read_Flag_Token(file, &b.User_Strengths, BOLT_FIELD "eigene Festigkeiten") ||
      Read_Flag_Token(file, &b.User_Dimensions, BOLT_FIELD "eigene Abmessungen") ||
      Read_Double_Token_Field(file, &b.F_yb, BOLT_FIELD "Streckgrenze f_yb", Fastener_Strength_Range) ||
      Read_Double_Token_Field(file, &b.F_ub, BOLT_FIELD "Zugfestigkeit f_ub", Fastener_Strength_Range) ||
      Read_Bolt_Size(file, &b.D, BOLT_FIELD "Durchmesser d") || Read_Bolt_Size(file, &b.Delta_D, BOLT_FIELD "Lochspiel") ||
      Read_Bolt_Size(file, &b.Hole_D, BOLT_FIELD "Lochdurchmesser d_0") ||
      Read_Double_Token_Field(file, &b.A, BOLT_FIELD "Schaftquerschnitt A", Fastener_Area_Range) ||
      Read_Double_Token_Field(file, &b.A_s, BOLT_FIELD "Spannungsquerschnitt A_s", Fastener_Area_Range) ||
      Read_Bolt_Size(file, &b.S, BOLT_FIELD "Schlüsselweite s") || Read_Bolt_Size(file, &b.E, BOLT_FIELD "Eckmaß e") ||
      Read_Bolt_Size(file, &b.T_P, BOLT_FIELD "Scheibendicke") ||
      Read_Bolt_Size(file, &b.D_P, BOLT_FIELD "Scheibendurchmesser") || Read_Bolt_Size(file, &b.T_K, BOLT_FIELD "Kopfhöhe k") ||
      Read_Bolt_Size(file, &b.T_M, BOLT_FIELD "Mutterhöhe m") ||
      Read_Double_Token_Field(file, &b.F_B_Resin, BOLT_FIELD "Lochleibungsfestigkeit f_b,resin", Fastener_Strength_Range) ||
      Read_Bolt_Size(file, &b.Hole_Extra, BOLT_FIELD "Übermaß oder Langlochlänge") ||
      Read_Bolt_Size(file, &b.Pin_D, BOLT_FIELD "Bolzendurchmesser d") ||
      Read_Flag_Token(file, &b.Replaceable, BOLT_FIELD "austauschbarer Bolzen") ||
      Read_Int_Token_Field(file, &b.Material_Index, BOLT_FIELD "Werkstoff", 0, 2))
    return 1;
  if (version == 0) b.Size_Index += first_size;
  // Fields that an older version lacks are not touched and keep what the record held before the
  // call.
  if (version >= 2 && (Read_Flag_Token(file, &b.Countersunk, BOLT_FIELD "Senkschraube") ||
                       Read_Bolt_Size(file, &b.T_M_S, BOLT_FIELD "Mutterhöhe der Senkmutter") ||
                       Read_Bolt_Size(file, &b.Countersunk_Head_D, BOLT_FIELD "Senkkopfdurchmesser")))
    return 1;
  if (version >= 3 && Read_Double_Token_Field(file, &b.Elongation, BOLT_FIELD "Bruchdehnung", Fastener_Percent_Range))
    return 1;
  // A given preload of 0.1 N or less stands for the computed one.
  if (version >= 4 && Read_Double_Token_Named(file, &b.Given_Preload, BOLT_FIELD "Vorspannkraft F_p,C")) return 1;
  return version >= 5 && Read_Code_Token(file, &b.Washers, BOLT_FIELD "Scheiben", {0, 1, 2},
                                         "0 = keine Angabe, 1 = einseitig, 2 = beidseitig");
}

}  // namespace

// Returns 0 on success. The version is checked before any field is read, because it decides how
// many follow. After a failure the record may be partly overwritten.
int Read_Bolt(FILE *file, Bolt_Record *bolt)
{
  if (!file || !bolt) return 1;
  int version = 0;
  if (Read_Int_Token_Named(file, &version, "Version des Verbindungsmittels") ||
      !Check_Block_Version(file, version, BOLT_VERSION, Data_Kind_Input, "des Verbindungsmittels"))
    return 1;
  if (Read_Bolt_Values(file, *bolt, version)) return 1;
  return Read_Material(file, &bolt->Material) ? 1 : 0;
}

// The default bolt gives 10, 17.515, 12.5, 16, 4, 4 and 18.5 mm; with a washer on one side only
// the fifth value becomes 0.
Bolt_Sizes Get_Bolt_Sizes(const Bolt_Record& b)
{
    return {b.D / 2, b.E / 2, b.T_K, b.T_M, b.Washers == 2 ? b.T_P : 0.0, b.T_P, b.D_P / 2};
}

// With D_P = 37 and E = 35.03, washers on both sides give 37. A washer on one side gives 35.03,
// the smaller one, and the flag is then false.
Bolt_Bearing_Diameter Get_Bolt_Bearing_Diameter(const Bolt_Record& b)
{
    if (b.Washers == 2 || (b.Washers == 1 && b.D_P <= b.E)) return {b.D_P, true};
    return {b.E, false};
}
