// Basic component 9, plate in tension, compression or shear: record family and resistances.
#include "component/gk9_plate.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/component_names.h"
#include "component/gk_family.h"
#include "fastener/fastener_util.h"
#include "material/plate_resistance.h"

#define SUB(x) OLI_SUB x OLI_RST

int Init_GK9_Plate(GK9_Plate_Record *record)
{
  if (!record) return 0;
  GK9_Plate_Record &r = *record;
  r.Genormt = 1;
  r.Gamma_M0 = r.Gamma_M2 = r.T = r.B = r.L = r.B_Net = r.B_Eff = 0.0;
  r.Check_Tension = r.Check_Compression = r.Check_Shear = r.Class = 0;
  r.N_T_Rd = r.N_C_Rd = r.V_Rd = 0.0;
  return Init_Material(&r.Material);
}

GK9_Plate_Record *Clear_GK9_Plate(GK9_Plate_Record *record)
{
  if (!record) return nullptr;
  record->N_T_Rd = record->N_C_Rd = record->V_Rd = 0.0;
  return record;
}

void Set_GK9_Plate_Gammas(GK9_Plate_Record *record)
{
  if (!record || !record->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  record->Gamma_M0 = gamma[0];
  record->Gamma_M2 = gamma[2];
}

void Set_GK9_Plate_Defaults(GK9_Plate_Record *record)
{
  if (!record) return;
  Init_GK9_Plate(record);
  GK9_Plate_Record &r = *record;
  Set_Material_Default(&r.Material);
  r.Check_Tension = r.Check_Shear = 1;
  r.Check_Compression = 0;
  r.T = 8.0;
  r.B = 280.0;
  r.L = 560.0;
  r.B_Net = 236.0;
  r.Class = 1;
  Set_GK9_Plate_Gammas(record);
}

int Check_GK9_Plate(GK9_Plate_Record *record, FILE *list, int extra, int messages)
{
  (void)extra;
  if (!record) return 0;
  GK9_Plate_Record &r = *record;
  int err = r.T < 0.01 || r.B < 0.01;
  if (r.L < 0.01) r.L = 2.0 * r.B;
  if (r.Check_Compression && (r.Class < 1 || r.Class > 4)) {
    if (list) Printf_OLI(list, "%sQuerschnittsklasse %d nicht zulässig !\n", OLI_Line_Prefix, r.Class);
    Show_Fastener_Message(messages, "Querschnittsklasse %d nicht zulässig!", r.Class);
    err = 1;
  }
  if (r.Check_Tension && r.B_Net - 0.01 > r.B) {
    if (list) Printf_OLI(list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", OLI_Line_Prefix);
    Show_Fastener_Message(messages, "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    err = 1;
  }
  if (Check_Material(&r.Material, r.T, list, Use_Message_Boxes(messages), "")) err = 1;
  return err;
}

int Copy_GK9_Plate(const GK9_Plate_Record *source, GK9_Plate_Record *destination)
{
  if (!destination) return 0;
  Init_GK9_Plate(destination);
  if (!source) return 0;
  GK9_Plate_Record &d = *destination;
  const GK9_Plate_Record &s = *source;
  d.Genormt = s.Genormt;
  d.Gamma_M0 = s.Gamma_M0;
  d.Gamma_M2 = s.Gamma_M2;
  d.T = s.T;
  d.B = s.B;
  d.L = s.L;
  d.Check_Tension = s.Check_Tension;
  d.Check_Compression = s.Check_Compression;
  d.Check_Shear = s.Check_Shear;
  d.B_Net = s.B_Net;
  d.Class = s.Class;
  d.B_Eff = s.B_Eff;
  return Copy_Material(&s.Material, &d.Material);
}

int Write_GK9_Plate(FILE *file, const GK9_Plate_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const GK9_Plate_Record &r = *record;
  if (Write_GK_Version(file, GK9_VERSION)) return 1;
  if (io->fprintf(file, " %d %d %d %d\n", r.Check_Tension, r.Check_Compression, r.Check_Shear, r.Class) < 0) return 1;
  if (io->fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r.B_Net, r.B, r.T, r.L, r.Gamma_M0, r.Gamma_M2) < 0) return 1;
  if (Write_Material(file, &r.Material)) return 1;
  return io->fprintf(file, " %d %lf\n", r.Genormt, r.B_Eff) < 0 ? 1 : 0;
}

int Read_GK9_Plate(FILE *file, GK9_Plate_Record *record)
{
  if (!file || !record) return 1;
  GK9_Plate_Record &r = *record;
  int version = 0;
  if (Read_GK_Version(file, GK9_VERSION, &version)) return 1;
  if (version >= 1) {
    if (fscanf(file, "%d%d%d%d", &r.Check_Tension, &r.Check_Compression, &r.Check_Shear, &r.Class) != 4) return 1;
    if (fscanf(file, "%lf%lf%lf%lf%lf", &r.B_Net, &r.B, &r.T, &r.L, &r.Gamma_M0) != 5) return 1;
    if (version >= 2 && fscanf(file, "%lf", &r.Gamma_M2) != 1) return 1;
    if (Read_Material(file, &r.Material)) return 1;
    if (version >= 3 && fscanf(file, "%d", &r.Genormt) != 1) return 1;
    if (version >= 4 && fscanf(file, "%lf", &r.B_Eff) != 1) return 1;
  }
  if (r.L < 0.01) r.L = 2.0 * r.B;
  Check_Material(&r.Material, r.T, nullptr, 0, "");
  return 0;
}

// Heading of one check block; raises the indent at level >= 1.
static void Open_Block(FILE *list, int level, const char *heading)
{
  if (!list || level < 1) return;
  Printf_OLI(list, "%s%s%s%s", OLI_Line_Prefix, level >= 2 ? OLI_HEAD : "", heading, level == 1 ? ":\n" : "\n");
  Add_OLI_Para_Indent(0.3);
}

static void Close_Block(FILE *list, int level)
{
  if (list && level >= 1) Add_OLI_Para_Indent(-0.3);
}

static double Calc_Compression(const GK9_Plate_Record &r, FILE *list, int level)
{
  const double f_y = r.Material.Fy;
  const char *ts = OLI_Times_Sign;
  const int class_4 = r.Class > 3;
  if (class_4 && r.B_Eff <= 0.01) {
    if (list && level >= 1)
      Printf_OLI(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n", OLI_Line_Prefix, r.Class);
    return 0.0;
  }
  const double A = (class_4 ? r.B_Eff : r.B) * r.T;
  // A missing partial factor gives no resistance rather than an infinite one.
  const double N = r.Gamma_M0 > 0.001 ? A * f_y / r.Gamma_M0 : 0.0;
  if (!list) return N;
  if (level >= 1)
    Printf_OLI(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d: ", OLI_Line_Prefix, r.Class);
  else
    Printf_OLI(list, "%sDrucktragfähigkeit ", OLI_Line_Prefix);
  if (class_4)
    Printf_OLI(list, "N" SUB("c,Rd") " = (A" SUB("eff") "%sf" SUB("y") ") / " SYM_GAMMA SUB("M0") " = %.2lf kN  mit A" SUB("eff") " = b" SUB("eff") "%st = %.2lf cm²", ts,
               N * 0.001, ts, A * 0.01);
  else
    Printf_OLI(list, "N" SUB("c,Rd") " = (A%sf" SUB("y") ") / " SYM_GAMMA SUB("M0") " = %.2lf kN  mit A = b%st = %.2lf cm²", ts, N * 0.001, ts, A * 0.01);
  Printf_OLI(list, "\n");
  return N;
}

int Calc_GK9_Plate(GK9_Plate_Record *record, FILE *list, int level)
{
  GK9_Plate_Record &r = *record;
  Clear_GK9_Plate(record);
  const double f_y = r.Material.Fy, f_u = r.Material.Fu;
  int status = 0;
  if (r.Check_Tension) {
    Open_Block(list, level, "Tragfähigkeit eines Blechs mit Zugbeanspruchung");
    r.N_T_Rd = Print_Plate_Tension_Resistance(f_y, f_u, r.T, r.B, r.B_Net, r.Gamma_M0, r.Gamma_M2, list, level);
    status |= Print_GK_Resistance_Status(list, r.N_T_Rd);
    Close_Block(list, level);
  }
  if (r.Check_Compression) {
    Open_Block(list, level, "Tragfähigkeit eines Blechs mit Druckbeanspruchung");
    r.N_C_Rd = Calc_Compression(r, list, level);
    status |= Print_GK_Resistance_Status(list, r.N_C_Rd);
    Close_Block(list, level);
  }
  if (r.Check_Shear) {
    Open_Block(list, level, "Tragfähigkeit eines Blechs mit Schubbeanspruchung");
    r.V_Rd = Print_Plate_Shear_Resistance(f_y, f_u, r.T, r.B, r.B_Net, r.Gamma_M0, r.Gamma_M2, list, level, "b");
    status |= Print_GK_Resistance_Status(list, r.V_Rd);
    Close_Block(list, level);
  }
  return status;
}

int Print_GK9_Plate(const GK9_Plate_Record *record, FILE *list, int option)
{
  if (!record || !list) return 0;
  const GK9_Plate_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  Printf_OLI(list, "%sBlechdicke t = %.1lf mm", p, r.T);
  if (r.Check_Tension || r.Check_Compression) {
    Printf_OLI(list, ",  Blechbreite b = %.1lf mm", r.B);
    if (r.Check_Tension) Printf_OLI(list, ",  Netto-Breite b" SUB("net") " = %.1lf mm", r.B_Net);
    if (r.Check_Compression && r.Class == 4) Printf_OLI(list, ",  wirksame Breite b" SUB("eff") " = %.1lf mm", r.B_Eff);
  } else if (r.Check_Shear) {
    Printf_OLI(list, ",  Blechhöhe h = %.1lf mm", r.B);
    Printf_OLI(list, ",  Blechhöhe unter Lochabzug h" SUB("net") " = %.1lf mm", r.B_Net);
  }
  if (r.Check_Tension || r.Check_Compression || r.Check_Shear) {
    Printf_OLI(list, "\n");
    if (r.Check_Compression)
      Printf_OLI(list, "%sQuerschnittsklasse %d " OLI_SMALL "(%s)", p, r.Class,
                 r.Class >= 1 && r.Class <= 4 ? Section_Class_Texts[r.Class - 1] : "");
  }
  Printf_OLI(list, "\n");
  Print_Material(&r.Material, list, 0, option, "");
  Printf_OLI(list, "\n");
  if (r.Check_Tension || r.Check_Shear)
    Printf_OLI(list, "%sMaterialsicherheitsbeiwerte:  " SYM_GAMMA SUB("M0") " = %.2lf,  " SYM_GAMMA SUB("M2") " = %.2lf", p, r.Gamma_M0, r.Gamma_M2);
  else
    Printf_OLI(list, "%sMaterialsicherheitsbeiwert:  " SYM_GAMMA SUB("M0") " = %.2lf", p, r.Gamma_M0);
  Print_GK_Gamma_Tail(list, r.Genormt);
  return 0;
}
