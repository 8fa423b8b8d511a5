// Basic component 19, weld: the design resistance F_w,Rd of the simplified method of EN 1993-1-8
// 4.5.3.3 over the weld length (doubled for fillet welds on both sides), or the design strengths of
// the directional method 4.5.3.2, through one weld-connection work record.
#include "component/gk19_weld.h"
#include "base/datafile.h"
#include "component/gk_family.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "fastener/weld_conn.h"
#include "material/gamma_m.h"

namespace {

// Rates the weld between two plates by translating the component record into a temporary
// weld-connection record, running Calc_Weld_Conn on it and taking the strengths back. The
// simplified method then turns the strength per metre into a force and doubles it for a two-sided
// fillet weld; the directional method hands over two stresses. The remaining functions prepare,
// check, copy, store and print the same record. A record has to be initialised before it is read
// or calculated, and its partial factor must be set before the calculation, because Init leaves it
// at zero.
void Fill_Weld_Conn(const GK19_Weld_Record *rec, Weld_Conn_Record *wc)
{
  Copy_Weld(&rec->Weld, &wc->Weld);
  // The effective length is the whole weld length: no 2a deduction at the ends.
  wc->Weld.Full_Length = 1;
  Copy_Plate(&rec->Plate_1, &wc->Plate_1);
  Copy_Plate(&rec->Plate_2, &wc->Plate_2);
  wc->Side = rec->Side;
  // A packing plate of 0.1 mm or less counts as none; the two packing fields of wc then keep what
  // Init_Weld_Conn gave them.
  if (rec->Packing && rec->T_P > 0.1) {
    wc->Packing = 1;
    wc->T_Packing = rec->T_P;
  }
  const int check_only = rec->Check_Only ? WC_OPT_CHECK_ONLY : 0;
  // Any method other than 1 runs as the simplified one, matching the branch in Calc_GK19_Weld.
  wc->Options = (rec->Method == 1 ? WC_OPT_DIRECTIONAL : 0) | check_only;
}

int Calc_Simplified(GK19_Weld_Record *rec, const Weld_Conn_Record &wc, FILE *out, int level)
{
  const char *P = OLI_Line_Prefix;
  const double l_w = rec->Weld.L_w;
  rec->F_w_Rd = wc.F_w_Rd;
  if (l_w > 0.001) {
    // The strength is in N/m and the length in mm, hence the factor 0.001: 800000 N/m over 200 mm
    // gives 160000 N. Without a length the result stays a force per metre.
    rec->F_w_Rd = wc.F_w_Rd * wc.L_eff * 0.001;
    if (out && level > 1)
      Printf_OLI(out, "%sNahtlänge l" OLI_SUB "eff" OLI_RST " = %.1lf mm  " SYM_ARROW "  F" OLI_SUB "w,Rd" OLI_RST "%sl" OLI_SUB "eff" OLI_RST
                      " = %.1lf kN\n", P, wc.L_eff, OLI_Times_Sign, rec->F_w_Rd * 0.001);
  }
  const bool both = rec->Weld.Type == WELD_FILLET && rec->Side == 0;
  // Side 0 means the same fillet on both sides of plate 2, so 160000 N becomes 320000 N. Butt
  // welds are not doubled.
  if (both) {
    rec->F_w_Rd *= 2.0;
    if (out && level > 1) {
      Printf_OLI(out, "%sbeidseitige Naht  " SYM_ARROW "  2%sF" OLI_SUB "w,Rd" OLI_RST " =", P, OLI_Times_Sign);
      // N/m times 1e-5 is kN/cm: 1600000 N/m prints as 16.00 kN/cm.
      if (l_w < 0.1) Printf_OLI(out, " %.2lf kN/cm\n", rec->F_w_Rd * 1e-5);
      else Printf_OLI(out, " %.1lf kN\n", rec->F_w_Rd * 0.001);
    }
  }
  // Level 1 skips the intermediate lines above, so the total is printed here if length or doubling
  // changed the value.
  if (out && level == 1 && (both || l_w > 0.001)) {
    Printf_OLI(out, "%sGesamt F" OLI_SUB "w,Rd" OLI_RST " =", P);
    if (l_w >= 0.1) Printf_OLI(out, " %.1lf kN\n", rec->F_w_Rd * 0.001);
    else Printf_OLI(out, " %.2lf kN/cm\n", rec->F_w_Rd * 1e-5);
  }
  return Print_GK_Resistance_Status(out, rec->F_w_Rd) ? 1 : wc.Result_Flags;
}

}  // namespace

int Calc_GK19_Weld(GK19_Weld_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  rec->F_w_Rd = 0.0;
  Weld_Conn_Record wc;
  Gamma_M_Record gamma;
  Init_Weld_Conn(&wc);
  Init_Gamma_M(&gamma);
  gamma.Gamma_M2 = rec->Gamma_M2;
  // wc keeps a pointer to this local, so gamma has to stay alive until Calc_Weld_Conn has
  // returned.
  wc.Gamma_M = &gamma;
  Fill_Weld_Conn(rec, &wc);
  Calc_Weld_Conn(&wc, out, level, 0, "");
  // A pure check yields no resistance: F_w_Rd stays 0 and the flags alone carry the outcome.
  if (rec->Check_Only) return wc.Result_Flags;
  if (rec->Method != 1) return Calc_Simplified(rec, wc, out, level);
  rec->F_1w_d = wc.F_1w_d;
  rec->F_2w_d = wc.F_2w_d;
  // Either stress being negative is reported as -1.0, and either being practically zero as 0.0;
  // the negative test must come first, since a negative value would also pass the second.
  if (rec->F_1w_d < -0.001 || rec->F_2w_d < -0.001) return Print_GK_Resistance_Status(out, -1.0);
  if (rec->F_1w_d < 0.001 || rec->F_2w_d < 0.001) return Print_GK_Resistance_Status(out, 0.0);
  return wc.Result_Flags;
}

GK19_Weld_Record *Clear_GK19_Weld(GK19_Weld_Record *rec)
{
  if (rec) rec->F_w_Rd = 0.0;
  return rec;
}

int Init_GK19_Weld(GK19_Weld_Record *rec)
{
  if (!rec) return 0;
  rec->Genormt = 1;
  rec->Gamma_M2 = 0.0;
  Init_Weld(&rec->Weld);
  Init_Plate(&rec->Plate_1);
  rec->Packing = 0;
  rec->T_P = 0.0;
  rec->Side = 0;
  rec->Check_Only = 0;
  rec->Method = 0;
  rec->F_w_Rd = 0.0;
  return Init_Plate(&rec->Plate_2);
}

void Set_GK19_Weld_Gammas(GK19_Weld_Record *rec)
{
  // With Genormt at 0 the user's own Gamma_M2 is kept.
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  rec->Gamma_M2 = gamma[2];
}

void Set_GK19_Weld_Defaults(GK19_Weld_Record *rec)
{
  if (!rec) return;
  Init_GK19_Weld(rec);
  Set_Weld_Defaults(&rec->Weld);
  rec->Side = 0;
  Set_Material_Default(&rec->Plate_1.Material);
  rec->Plate_1.T = 13;
  Set_Material_Default(&rec->Plate_2.Material);
  rec->Plate_2.T = 20;
  rec->Method = 0;
  rec->Genormt = 1;
  // Comes last because it acts on Genormt, which must already be 1.
  Set_GK19_Weld_Gammas(rec);
}

int Check_GK19_Weld(GK19_Weld_Record *rec, FILE *out, int extra, int messages)
{
  if (!rec) return 0;
  // The results are joined with |= so that the weld and both plates are checked and can report in
  // one run.
  int error = Check_Weld(&rec->Weld, rec->Plate_1.T, rec->Plate_2.T, rec->Side, 0, out, messages, "", extra) != 0;
  const int flags = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
  error |= Check_Plate(&rec->Plate_1, out, messages, flags, "Blech 1: ") != 0;
  error |= Check_Plate(&rec->Plate_2, out, messages, flags, "Blech 2: ") != 0;
  return error;
}

int Copy_GK19_Weld(const GK19_Weld_Record *src, GK19_Weld_Record *dst)
{
  if (!dst) return 0;
  // Init leaves F_w_Rd at 0 and results are not copied, so the copy needs a new calculation.
  // Source and destination must be different records, as this call would wipe the source.
  Init_GK19_Weld(dst);
  if (!src) return 1;
  dst->Genormt = src->Genormt;
  dst->Gamma_M2 = src->Gamma_M2;
  dst->Side = src->Side;
  dst->Packing = src->Packing;
  dst->T_P = src->T_P;
  dst->Check_Only = src->Check_Only;
  dst->Method = src->Method;
  Copy_Weld(&src->Weld, &dst->Weld);
  Copy_Plate(&src->Plate_1, &dst->Plate_1);
  Copy_Plate(&src->Plate_2, &dst->Plate_2);
  return 1;
}

int Write_GK19_Weld(FILE *file, GK19_Weld_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  if (Write_GK_Version(file, GK19_VERSION) || io->fprintf(file, " %lf %d %d %lf\n", rec->Gamma_M2, rec->Side, rec->Packing, rec->T_P) < 0) return 1;
  if (Write_Weld(file, &rec->Weld) || Write_Plate(file, &rec->Plate_1) || Write_Plate(file, &rec->Plate_2)) return 1;
  // Genormt and Method stand at the end of the block because Read_GK19_Weld expects them there, by
  // version. Check_Only is not stored.
  return io->fprintf(file, " %d %d\n", rec->Genormt, rec->Method) < 0;
}

int Read_GK19_Weld(FILE *file, GK19_Weld_Record *rec)
{
  if (!file || !rec) return 1;
  int v = 0;
  if (Read_GK_Version(file, GK19_VERSION, &v)) return 1;
  // An empty block counts as success and leaves the record as the caller prepared it.
  if (v <= 0) return 0;
  if (fscanf(file, "%lf%d%d%lf", &rec->Gamma_M2, &rec->Side, &rec->Packing, &rec->T_P) != 4) return 1;
  if (Read_Weld(file, &rec->Weld) || Read_Plate(file, &rec->Plate_1) || Read_Plate(file, &rec->Plate_2)) return 1;
  // Fields missing from older blocks keep the caller's values: a version 2 block supplies Genormt
  // but not Method.
  if (v >= 2 && fscanf(file, "%d", &rec->Genormt) != 1) return 1;
  if (v >= 3 && fscanf(file, "%d", &rec->Method) != 1) return 1;
  return 0;
}

int Print_GK19_Weld(GK19_Weld_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  const char *P = OLI_Line_Prefix;
  const Weld_Record &w = rec->Weld;
  Printf_OLI(out, "%sSchweißnaht:\n", P);
  Add_OLI_Para_Indent(0.3);
  Print_Weld(&w, rec->Side, rec->Packing, out, 2);
  const bool one_sided = w.Type == WELD_FILLET || (w.Type == WELD_BUTT && !w.Full_Penetration);
  if (one_sided && (rec->Side == 1 || rec->Side == 2))
    Printf_OLI(out, "%swie beidseitige Schweißnaht, nur die %s Seite wird berechnet\n", P, rec->Side == 1 ? "linke" : "rechte");
  Add_OLI_Para_Indent(-0.3);
  Printf_OLI(out, "%sVerbindungsbleche:\n", P);
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(out, "%sBlech 1:  ", P);
  Print_Plate(&rec->Plate_1, out, 67, option, "1");
  Printf_OLI(out, "%sBlech 2:  ", P);
  Print_Plate(&rec->Plate_2, out, 67, option, "2");
  Add_OLI_Para_Indent(-0.3);
  if (w.Type == WELD_FILLET && rec->Packing && rec->T_P > 0.1)
    Printf_OLI(out, "%sFutterblech mit t" OLI_SUB "p" OLI_RST " = %.1lf mm\n", P, rec->T_P);
  Printf_OLI(out, "%sMaterialsicherheitsbeiwert:  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf", P, rec->Gamma_M2);
  Print_GK_Gamma_Tail(out, rec->Genormt);
  if (!rec->Check_Only) Printf_OLI(out, rec->Method == 1 ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n", P);
  return 1;
}
