// Bolt components 10, 11 and 12 of EN 1993-1-8 Table 6.1: bolts in tension (F_t,Rd and B_p,Rd,
// Table 3.4), bolts in shear (F_v,Rd or the slip resistance F_s,Rd of 3.9) and a plate in bearing
// at every bolt of a group, each through one bolt of a bolted-connection work record.
#include "component/gk10_12_bolts.h"
#include <algorithm>
#include "base/datafile.h"
#include "component/gk_family.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_resist.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"
#include "material/gamma_m.h"

namespace {

void Print_Zero_Resistance(FILE *out)
{
  if (out) Printf_OLI(out, "%s" OLI_HEAD "Widerstand = 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
}

// Work record of one bolt: the component's bolt and a partial-factor set that it points to.
struct Work {
  Bolt_Conn_Record conn;
  Gamma_M_Record gamma;
  Work(const Bolt_Record &bolt)
  {
    Init_Bolt_Conn(&conn);
    Init_Gamma_M(&gamma);
    conn.Gamma_M = &gamma;
    Copy_Bolt(&bolt, &conn.Bolt);
  }
  Work(const Work &) = delete;
  Work &operator=(const Work &) = delete;
};

bool Is_Slip_Resistant(const Bolt_Record &b) { return b.Preloadable && b.Controlled_Preload; }

// Category E for preloaded slip-resistant bolts, D otherwise (EN 1993-1-8 3.4.2).
int Set_Tension_Category(Bolt_Conn_Record *conn, FILE *out, int level)
{
  const bool e = Is_Slip_Resistant(conn->Bolt);
  conn->Tension_Cat = e ? BC_CAT_E : BC_CAT_D;
  if (out && level > 1) Printf_OLI(out, "%sSchraubenkategorie %s:\n", OLI_Line_Prefix, e ? "E" : "D");
  return conn->Tension_Cat;
}

void Print_Bolt_Block(const Bolt_Record *bolt, FILE *out, int option)
{
  Printf_OLI(out, "%sVerbindungsmittel:\n", OLI_Line_Prefix);
  Add_OLI_Para_Indent(0.3);
  Print_Bolt(bolt, -1, 1, out, option);
  Add_OLI_Para_Indent(-0.3);
}

void Print_Plate_Block(const Plate_Record *plate, FILE *out, int option)
{
  Printf_OLI(out, "%sAnschlussblech:\n", OLI_Line_Prefix);
  Add_OLI_Para_Indent(0.3);
  Print_Plate(plate, out, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, option, "");
  Add_OLI_Para_Indent(-0.3);
}

void Print_Count(FILE *out, int n)
{
  if (n > 1) Printf_OLI(out, "%sAnzahl Schrauben n" OLI_SUB "s" OLI_RST " = %d\n", OLI_Line_Prefix, n);
}

void Print_GK10_Sum(const GK10_Bolts_Tension_Record *rec, FILE *out, int level)
{
  const bool t = rec->Check_Tension, p = rec->Check_Punching;
  const double F = rec->F_tp_Rd * 0.001;
  const char *P = OLI_Line_Prefix;
  if (level == 0) {
    if (t && p) Printf_OLI(out, "%sZug-/Durchstanztragfähigkeit F" OLI_SUB "tp,Rd" OLI_RST " = %.2lf kN\n", P, F);
    else if (!p) Printf_OLI(out, "%sZugtragfähigkeit F" OLI_SUB "t,Rd" OLI_RST " = %.2lf kN\n", P, F);
    else Printf_OLI(out, "%sDurchstanztragfähigkeit B" OLI_SUB "p,Rd" OLI_RST " = %.2lf kN\n", P, F);
    return;
  }
  const int n = rec->N;
  const char *T = OLI_Times_Sign;
  if (n > 1) {
    if (t && p)
      Printf_OLI(out, "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  " SYM_SUM "F" OLI_SUB "tp,Rd" OLI_RST " = %d%smin(F" OLI_SUB "t,Rd" OLI_RST
                      ", B" OLI_SUB "p,Rd" OLI_RST ") = %.2lf kN\n", P, n, n, T, F);
    else if (t)
      Printf_OLI(out, "%sZugtragfähigkeit für %d Schrauben:  " SYM_SUM "F" OLI_SUB "t,Rd" OLI_RST " = %d%sF" OLI_SUB "t,Rd" OLI_RST " = %.2lf kN\n",
                 P, n, n, T, F);
    else
      Printf_OLI(out, "%sDurchstanztragfähigkeit für %d Schrauben:  " SYM_SUM "B" OLI_SUB "p,Rd" OLI_RST " = %d%sB" OLI_SUB "p,Rd" OLI_RST
                      " = %.2lf kN\n", P, n, n, T, F);
  } else if (t && p) {
    Printf_OLI(out, "%sZug-/Durchstanztragfähigkeit:  F" OLI_SUB "tp,Rd" OLI_RST " = min(F" OLI_SUB "t,Rd" OLI_RST ", B" OLI_SUB "p,Rd" OLI_RST
                    ") = %.2lf kN\n", P, F);
  }
}

// Shear phase of component 11; returns the status, or -1 when the phase found no resistance.
int Calc_GK11_Shear_Phase(GK11_Bolts_Shear_Record *rec, FILE *out, int level)
{
  Work w(rec->Bolt);
  Bolt_Conn_Record &c = w.conn;
  w.gamma.Gamma_M2 = rec->Gamma_M2;
  w.gamma.Gamma_M3 = rec->Gamma_M3;
  if (rec->Options & GK11_OPT_THREAD) c.Options |= BC_OPT_THREAD_IN_SHEAR;
  c.T_Packing = rec->T_P;
  c.Packing = rec->T_P > 0.001;
  c.L_j = rec->L_j;
  int status;
  double per_bolt, multiplier;
  if (Is_Slip_Resistant(rec->Bolt)) {
    c.Shear_Cat = BC_CAT_C;
    c.Shear_Planes = rec->Shear_Planes;
    c.Slip_Class = rec->Slip_Class;
    c.F_t_Ed = 0.0;
    if (out && level > 0)
      Printf_OLI(out, "%sSchraubenkategorie C (Gleitflächenklasse %s):\n", OLI_Line_Prefix, Get_Slip_Class_Name(rec->Slip_Class));
    status = Calc_Bolt_Conn_Slip(&c, out, level);
    per_bolt = c.Results[BC_F_S_RD];
    multiplier = rec->N;
  } else {
    c.Shear_Cat = BC_CAT_A;
    if (out && level > 1) Printf_OLI(out, "%sSchraubenkategorie A:\n", OLI_Line_Prefix);
    status = Calc_Bolt_Conn_Shear(&c, out, level);
    per_bolt = c.Results[BC_F_V_RD];
    multiplier = (double)rec->N * rec->Shear_Planes;
  }
  // No shear resistance of one bolt (an oversize hole takes none, EN 1993-1-8 3.6.1): the
  // component has none either, which is a failure and says so.
  if (per_bolt < 0.001) {
    Print_Zero_Resistance(out);
    return 1;
  }
  rec->F_v_Rd = multiplier * per_bolt;
  if (out) {
    const char *T = OLI_Times_Sign;
    if (level == 0) {
      Printf_OLI(out, "%sF" OLI_SUB "v,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, rec->F_v_Rd * 0.001);
    } else if (rec->N > 1 || rec->Shear_Planes > 1) {
      if (rec->N > 1)
        Printf_OLI(out, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  " SYM_SUM "F" OLI_SUB "v,Rd" OLI_RST " = %d%s", OLI_Line_Prefix,
                   rec->N, "n", rec->Shear_Planes, rec->N, T);
      else
        Printf_OLI(out, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  " SYM_SUM "F" OLI_SUB "v,Rd" OLI_RST " = ", OLI_Line_Prefix,
                   rec->Shear_Planes);
      if (rec->Shear_Planes > 1) Printf_OLI(out, "%d%s", rec->Shear_Planes, T);
      Printf_OLI(out, "F" OLI_SUB "v,Rd" OLI_RST " = %.2lf kN\n", rec->F_v_Rd * 0.001);
    }
  }
  return Print_GK_Resistance_Status(out, rec->F_v_Rd) ? 1 : status;
}

int Calc_GK11_Tension_Phase(GK11_Bolts_Shear_Record *rec, FILE *out, int level)
{
  Work w(rec->Bolt);
  // Only gamma_M2: without gamma_M7 the preload limit of the tension resistance does not apply.
  w.gamma.Gamma_M2 = rec->Gamma_M2;
  Set_Tension_Category(&w.conn, out, level);
  if (Calc_Bolt_Conn_Tension(&w.conn, out, level)) {
    Print_Zero_Resistance(out);
    return 1;
  }
  rec->F_t_Rd = rec->N * w.conn.Results[BC_F_T_RD];
  if (out) {
    if (level == 0)
      Printf_OLI(out, "%sF" OLI_SUB "t,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix, rec->F_t_Rd * 0.001);
    else if (rec->N > 1)
      Printf_OLI(out, "%sZugtragfähigkeit für %d Schrauben:  " SYM_SUM "F" OLI_SUB "t,Rd" OLI_RST " = %d%sF" OLI_SUB "t,Rd" OLI_RST " = %.2lf kN\n",
                 OLI_Line_Prefix, rec->N, rec->N, OLI_Times_Sign, rec->F_t_Rd * 0.001);
  }
  return Print_GK_Resistance_Status(out, rec->F_t_Rd);
}

// Versions up to 5 knew only p_1: two rows when it is given.
void Derive_GK12_Rows(GK12_Plate_Bearing_Record *rec)
{
  if (rec->P_1 > 0.01) {
    rec->Rows = 2;
    Show_Fastener_Message(1, "%s", "Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung "
                                   "festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
  } else {
    rec->Rows = 1;
  }
}

void Print_Distance_Pair(FILE *out, const char *index, double e, double p)
{
  Printf_OLI(out, "%s", OLI_Line_Prefix);
  if (e > 0.001) Printf_OLI(out, "Randabstand e" OLI_SUB "%s" OLI_RST " = %.1lf mm", index, e);
  if (e > 0.001 && p > 0.001) Printf_OLI(out, ",  ");
  if (p > 0.001) Printf_OLI(out, "Lochabstand p" OLI_SUB "%s" OLI_RST " = %.1lf mm", index, p);
  Printf_OLI(out, "\n");
}

}  // namespace

// ---- Component 10 ----

int Calc_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  rec->F_tp_Rd = 0.0;
  Work w(rec->Bolt);
  Bolt_Conn_Record &c = w.conn;
  w.gamma.Gamma_M2 = rec->Gamma_M2;
  w.gamma.Gamma_M7 = rec->Gamma_M7;
  Copy_Plate(&rec->Plate, &c.Plate_1);
  Copy_Plate(&rec->Plate, &c.Plate_2);
  c.K2_One = rec->K2_One;
  Set_Tension_Category(&c, out, level);
  int failed = 0;
  if (rec->Check_Tension) failed |= Calc_Bolt_Conn_Tension(&c, out, level);
  if (rec->Check_Punching) failed |= Calc_Bolt_Conn_Punching(&c, out, level, rec->Plate_Index);
  if (failed) {
    Print_Zero_Resistance(out);
    return 1;
  }
  const double F_t = c.Results[BC_F_T_RD], B_p = c.Results[BC_B_P_RD];
  double one = 0.0;
  if (rec->Check_Tension && rec->Check_Punching) one = std::min(F_t, B_p);
  else if (rec->Check_Tension) one = F_t;
  else if (rec->Check_Punching) one = B_p;
  rec->F_tp_Rd = rec->N * one;
  if (out) Print_GK10_Sum(rec, out, level);
  return Print_GK_Resistance_Status(out, rec->F_tp_Rd);
}

GK10_Bolts_Tension_Record *Clear_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec)
{
  if (rec) rec->F_tp_Rd = 0.0;
  return rec;
}

int Init_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec)
{
  if (!rec) return 0;
  *rec = GK10_Bolts_Tension_Record{};
  rec->Genormt = 1;
  rec->N = 1;
  rec->Check_Tension = rec->Check_Punching = 1;
  Init_Bolt(&rec->Bolt);
  return Init_Plate(&rec->Plate);
}

void Set_GK10_Bolts_Tension_Gammas(GK10_Bolts_Tension_Record *rec)
{
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  rec->Gamma_M2 = gamma[2];
  rec->Gamma_M7 = gamma[7];
}

void Set_GK10_Bolts_Tension_Defaults(GK10_Bolts_Tension_Record *rec)
{
  if (!rec) return;
  Init_GK10_Bolts_Tension(rec);
  Set_Bolt_Defaults(&rec->Bolt);
  Set_Material_Default(&rec->Plate.Material);
  rec->Plate.T = 20;
  Set_GK10_Bolts_Tension_Gammas(rec);
}

int Check_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec, FILE *out, int, int messages)
{
  if (!rec) return 0;
  if (rec->N < 1) rec->N = 1;
  int error = Check_Bolt(&rec->Bolt, out, messages) != 0;
  error |= Check_Plate(&rec->Plate, out, messages, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ") != 0;
  return error;
}

int Copy_GK10_Bolts_Tension(const GK10_Bolts_Tension_Record *src, GK10_Bolts_Tension_Record *dst)
{
  if (!dst) return 0;
  Init_GK10_Bolts_Tension(dst);
  if (!src) return 1;
  dst->Genormt = src->Genormt;
  dst->Gamma_M2 = src->Gamma_M2;
  dst->Gamma_M7 = src->Gamma_M7;
  Copy_Bolt(&src->Bolt, &dst->Bolt);
  dst->N = src->N;
  Copy_Plate(&src->Plate, &dst->Plate);
  dst->K2_One = src->K2_One;
  dst->Check_Tension = src->Check_Tension;
  dst->Check_Punching = src->Check_Punching;
  dst->Plate_Index = src->Plate_Index;
  return 1;
}

int Write_GK10_Bolts_Tension(FILE *file, GK10_Bolts_Tension_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n %lf\n", GK10_VERSION, rec->Gamma_M2) < 0) return 1;
  if (Write_Bolt(file, &rec->Bolt)) return 1;
  if (io->fprintf(file, " %d %d\n", rec->Genormt, rec->N) < 0) return 1;
  if (Write_Plate(file, &rec->Plate)) return 1;
  return io->fprintf(file, " %lf\n", rec->Gamma_M7) < 0;
}

int Read_GK10_Bolts_Tension(FILE *file, GK10_Bolts_Tension_Record *rec)
{
  if (!file || !rec) return 1;
  int v = 0;
  if (Read_GK_Version(file, GK10_VERSION, &v)) return 1;
  if (v <= 0) return 0;
  if (fscanf(file, "%lf", &rec->Gamma_M2) != 1 || Read_Bolt(file, &rec->Bolt)) return 1;
  if (v >= 2 && fscanf(file, "%d", &rec->Genormt) != 1) return 1;
  if (v >= 3 && fscanf(file, "%d", &rec->N) != 1) return 1;
  if (v >= 4 && Read_Plate(file, &rec->Plate)) return 1;
  if (v >= 5 && fscanf(file, "%lf", &rec->Gamma_M7) != 1) return 1;
  return 0;
}

int Print_GK10_Bolts_Tension(GK10_Bolts_Tension_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  Print_Bolt_Block(&rec->Bolt, out, option);
  Print_Plate_Block(&rec->Plate, out, option);
  Print_Count(out, rec->N);
  Printf_OLI(out, "%sMaterialsicherheitsbeiwerte:  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf,  " SYM_GAMMA OLI_SUB "M7" OLI_RST " = %.2lf",
             OLI_Line_Prefix, rec->Gamma_M2, rec->Gamma_M7);
  Print_GK_Gamma_Tail(out, rec->Genormt);
  return 1;
}

// ---- Component 11 ----

int Calc_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  rec->F_v_Rd = rec->F_t_Rd = 0.0;
  int status = Calc_GK11_Shear_Phase(rec, out, level);
  // The tension phase runs also after a failed shear phase, and its failure adds to it.
  if (rec->With_Tension) status |= Calc_GK11_Tension_Phase(rec, out, level);
  return status;
}

GK11_Bolts_Shear_Record *Clear_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec)
{
  if (rec) rec->F_v_Rd = rec->F_t_Rd = 0.0;
  return rec;
}

int Init_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec)
{
  if (!rec) return 0;
  *rec = GK11_Bolts_Shear_Record{};
  rec->Genormt = 1;
  rec->Shear_Planes = 1;
  rec->N = 1;
  return Init_Bolt(&rec->Bolt) != nullptr;
}

void Set_GK11_Bolts_Shear_Gammas(GK11_Bolts_Shear_Record *rec)
{
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  rec->Gamma_M2 = gamma[2];
  rec->Gamma_M3 = gamma[3];
}

void Set_GK11_Bolts_Shear_Defaults(GK11_Bolts_Shear_Record *rec)
{
  if (!rec) return;
  Init_GK11_Bolts_Shear(rec);
  Set_Bolt_Defaults(&rec->Bolt);
  Set_GK11_Bolts_Shear_Gammas(rec);
}

int Check_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec, FILE *out, int, int messages)
{
  if (!rec) return 0;
  if (rec->N < 1) rec->N = 1;
  const bool thread = rec->Options & GK11_OPT_THREAD;
  int error = rec->Options != 0 && !thread;
  error |= Check_Bolt(&rec->Bolt, out, messages) != 0;
  // A fitted bolt carries on its shank; the thread cannot lie in the shear plane.
  if (rec->Bolt.Fitted && thread) error = 1;
  return error;
}

int Copy_GK11_Bolts_Shear(const GK11_Bolts_Shear_Record *src, GK11_Bolts_Shear_Record *dst)
{
  if (!dst) return 0;
  Init_GK11_Bolts_Shear(dst);
  if (!src) return 1;
  *dst = *src;
  Copy_Bolt(&src->Bolt, &dst->Bolt);
  Clear_GK11_Bolts_Shear(dst);
  return 1;
}

int Write_GK11_Bolts_Shear(FILE *file, GK11_Bolts_Shear_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n %d %d %lf\n", GK11_VERSION, 0, rec->Options, rec->Gamma_M2) < 0) return 1;
  if (Write_Bolt(file, &rec->Bolt)) return 1;
  return io->fprintf(file, " %lf %d %d\n %d %lf %d %d %lf\n", rec->T_P, rec->Genormt, rec->N, rec->Slip_Class, rec->Gamma_M3,
                     rec->With_Tension, rec->Shear_Planes, rec->L_j) < 0;
}

int Read_GK11_Bolts_Shear(FILE *file, GK11_Bolts_Shear_Record *rec)
{
  if (!file || !rec) return 1;
  int v = 0, placeholder = 0;
  if (Read_GK_Version(file, GK11_VERSION, &v)) return 1;
  if (v <= 0) return 0;
  if (fscanf(file, "%d%d%lf", &placeholder, &rec->Options, &rec->Gamma_M2) != 3 || Read_Bolt(file, &rec->Bolt)) return 1;
  if (v == 1) {
    // Version 1 kept a whole packing plate; only its thickness is used now.
    Plate_Record packing;
    Init_Plate(&packing);
    if (Read_Plate(file, &packing)) return 1;
    rec->T_P = packing.T;
  } else if (fscanf(file, "%lf", &rec->T_P) != 1) {
    return 1;
  }
  if (v >= 3 && fscanf(file, "%d", &rec->Genormt) != 1) return 1;
  if (v >= 4 && fscanf(file, "%d", &rec->N) != 1) return 1;
  if (v >= 5 && fscanf(file, "%d%lf", &rec->Slip_Class, &rec->Gamma_M3) != 2) return 1;
  if (v >= 6 && fscanf(file, "%d", &rec->With_Tension) != 1) return 1;
  if (v >= 7 && fscanf(file, "%d", &rec->Shear_Planes) != 1) return 1;
  if (v >= 8 && fscanf(file, "%lf", &rec->L_j) != 1) return 1;
  return 0;
}

int Print_GK11_Bolts_Shear(GK11_Bolts_Shear_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  const bool slip = Is_Slip_Resistant(rec->Bolt);
  Print_Bolt(&rec->Bolt, (rec->Options & GK11_OPT_THREAD) ? 1 : 0, 1, out, option);
  Printf_OLI(out, "%s%d-schnittige Verbindung", OLI_Line_Prefix, rec->Shear_Planes);
  if (rec->T_P > 0.001) Printf_OLI(out, " mit Futterblech, Blechdicke t" OLI_SUB "p" OLI_RST " = %.1lf mm", rec->T_P);
  Printf_OLI(out, "\n");
  if (rec->L_j > 0.001) Printf_OLI(out, "%sLanger Anschluss mit L" OLI_SUB "j" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, rec->L_j);
  if (slip)
    Printf_OLI(out, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl " SYM_MU " = %.2lf)\n", OLI_Line_Prefix,
               Get_Slip_Class_Name(rec->Slip_Class), Get_Slip_Factor(rec->Slip_Class, 0.0));
  Print_Count(out, rec->N);
  Printf_OLI(out, "%sMaterialsicherheitsbeiwerte:  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf", OLI_Line_Prefix, rec->Gamma_M2);
  if (slip) Printf_OLI(out, ",  " SYM_GAMMA OLI_SUB "M3" OLI_RST " = %.2lf", rec->Gamma_M3);
  Print_GK_Gamma_Tail(out, rec->Genormt);
  return 1;
}

// ---- Component 12 ----

int Calc_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec, FILE *out, int level)
{
  if (!rec) return 1;
  rec->F_b_Rd = 0.0;
  Work w(rec->Bolt);
  Bolt_Conn_Record &c = w.conn;
  w.gamma.Gamma_M2 = rec->Gamma_M2;
  Copy_Plate(&rec->Plate, &c.Plate_1);
  Copy_Plate(&rec->Plate, &c.Plate_2);
  c.T_Packing = rec->T_P;
  c.Packing = rec->T_P > 0.001;
  c.P1 = rec->P_1;
  c.P2 = rec->P_2;
  c.Shear_Planes = rec->Shear_Planes;
  c.Slot_Bearing_Share = rec->Slot_Bearing_Share;
  // One bolt row in single shear: the bearing of Table 3.4 note 3 (single lap).
  if (rec->Single_Lap && rec->Shear_Planes == 1 && rec->P_1 < 0.01 && rec->Rows == 1) c.Options |= BC_OPT_SINGLE_LAP_ONE_ROW;
  int failed = 0;
  const int n2 = rec->Bolts_Per_Row;
  for (int r = 1; r <= rec->Rows; ++r) {
    // End distances only at the first row, edge distances only at the outer bolts of a row.
    c.E1_1 = c.E1_2 = r == 1 ? rec->E_1 : 0.0;
    if (out && level > 1 && rec->Rows != 1) Printf_OLI(out, "%sSchraubenreihe %d:\n", OLI_Line_Prefix, r);
    for (int b = 1; b <= n2; ++b) {
      c.E2 = b == 1 || b == n2 ? rec->E_2 : 0.0;
      if (out && level > 0 && n2 != 1) {
        Printf_OLI(out, "%sSchraube %d: ", OLI_Line_Prefix, b);
        if (level != 1) Printf_OLI(out, "\n");
      }
      if (Calc_Bolt_Conn_Bearing(&c, out, level, 1)) {
        failed = 1;
        break;
      }
      rec->F_b_Rd += c.Results[BC_F_B_RD_1];
    }
  }
  if (out) {
    const int count = rec->Rows * n2;
    if (level == 0) {
      Printf_OLI(out, "%s%sF" OLI_SUB "b,Rd", OLI_Line_Prefix, count >= 2 ? SYM_SUM : "");
      if (rec->Row_Label > 0) Printf_OLI(out, ",%d", rec->Row_Label);
      Printf_OLI(out, OLI_RST " = %.2lf kN\n", rec->F_b_Rd * 0.001);
    } else if (count > 1) {
      Printf_OLI(out, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  " SYM_SUM "F" OLI_SUB "b,Rd" OLI_RST " = %.2lf kN\n", OLI_Line_Prefix,
                 rec->Rows, n2, rec->F_b_Rd * 0.001);
    }
  }
  return Print_GK_Resistance_Status(out, rec->F_b_Rd) || failed;
}

GK12_Plate_Bearing_Record *Clear_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec)
{
  if (rec) rec->F_b_Rd = 0.0;
  return rec;
}

int Init_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec)
{
  if (!rec) return 0;
  *rec = GK12_Plate_Bearing_Record{};
  rec->Genormt = 1;
  rec->Rows = 1;
  rec->Bolts_Per_Row = 2;
  rec->Single_Lap = 1;
  rec->Shear_Planes = 1;
  Init_Bolt(&rec->Bolt);
  return Init_Plate(&rec->Plate);
}

void Set_GK12_Plate_Bearing_Gammas(GK12_Plate_Bearing_Record *rec)
{
  if (!rec || !rec->Genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  rec->Gamma_M2 = gamma[2];
}

void Set_GK12_Plate_Bearing_Defaults(GK12_Plate_Bearing_Record *rec)
{
  if (!rec) return;
  Init_GK12_Plate_Bearing(rec);
  Set_Bolt_Defaults(&rec->Bolt);
  Set_Material_Default(&rec->Plate.Material);
  rec->Plate.T = 20;
  rec->Rows = 2;
  rec->Bolts_Per_Row = 2;
  rec->E_1 = 40;
  rec->E_2 = 30;
  rec->P_1 = 120;
  rec->P_2 = 80;
  rec->Slot_Bearing_Share = 0;
  Set_GK12_Plate_Bearing_Gammas(rec);
}

int Check_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec, FILE *out, int, int messages)
{
  if (!rec) return 0;
  if (rec->Rows < 1) rec->Rows = 1;
  if (rec->Bolts_Per_Row < 1) rec->Bolts_Per_Row = 1;
  int error = Check_Bolt(&rec->Bolt, out, messages) != 0;
  error |= Check_Plate(&rec->Plate, out, messages, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ") != 0;
  if (rec->Rows > 1 && rec->P_1 < 0.01) error = 1;
  if (rec->Bolts_Per_Row > 1 && rec->P_2 < 0.01) error = 1;
  if (!(rec->Rows == 1 && rec->Bolts_Per_Row > 1)) rec->Row_Label = 0;
  return error;
}

int Copy_GK12_Plate_Bearing(const GK12_Plate_Bearing_Record *src, GK12_Plate_Bearing_Record *dst)
{
  if (!dst) return 0;
  Init_GK12_Plate_Bearing(dst);
  if (!src) return 1;
  dst->Genormt = src->Genormt;
  dst->Gamma_M2 = src->Gamma_M2;
  Copy_Bolt(&src->Bolt, &dst->Bolt);
  dst->T_P = src->T_P;
  Copy_Plate(&src->Plate, &dst->Plate);
  dst->Rows = src->Rows;
  dst->Bolts_Per_Row = src->Bolts_Per_Row;
  dst->E_1 = src->E_1;
  dst->E_2 = src->E_2;
  dst->P_1 = src->P_1;
  dst->P_2 = src->P_2;
  dst->Single_Lap = src->Single_Lap;
  dst->Shear_Planes = src->Shear_Planes;
  dst->Row_Label = src->Row_Label;
  dst->Slot_Bearing_Share = src->Slot_Bearing_Share;
  return 1;
}

int Write_GK12_Plate_Bearing(FILE *file, GK12_Plate_Bearing_Record *rec)
{
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n %d %lf\n %lf %lf %lf %lf\n", GK12_VERSION, 0, rec->Gamma_M2, rec->E_1, rec->E_2, rec->P_1,
                  rec->P_2) < 0)
    return 1;
  if (Write_Bolt(file, &rec->Bolt) || Write_Plate(file, &rec->Plate)) return 1;
  return io->fprintf(file, " %d %d %d %lf\n %d %d\n", rec->Genormt, rec->Bolts_Per_Row, rec->Single_Lap, rec->T_P,
                     rec->Shear_Planes, rec->Rows) < 0;
}

int Read_GK12_Plate_Bearing(FILE *file, GK12_Plate_Bearing_Record *rec)
{
  if (!file || !rec) return 1;
  int v = 0, placeholder = 0;
  if (Read_GK_Version(file, GK12_VERSION, &v)) return 1;
  if (v >= 1) {
    if (fscanf(file, "%d%lf%lf%lf%lf%lf", &placeholder, &rec->Gamma_M2, &rec->E_1, &rec->E_2, &rec->P_1, &rec->P_2) != 6) return 1;
    if (Read_Bolt(file, &rec->Bolt) || Read_Plate(file, &rec->Plate)) return 1;
    if (v == 1) {
      Plate_Record dropped;
      Init_Plate(&dropped);
      if (Read_Plate(file, &dropped)) return 1;
    }
    if (v >= 3 && fscanf(file, "%d", &rec->Genormt) != 1) return 1;
    if (v >= 4 && fscanf(file, "%d", &rec->Bolts_Per_Row) != 1) return 1;
    if (v >= 5 && fscanf(file, "%d%lf", &rec->Single_Lap, &rec->T_P) != 2) return 1;
    if (v == 5 || v == 6) rec->Single_Lap = 1;
    if (v >= 6) return fscanf(file, "%d%d", &rec->Shear_Planes, &rec->Rows) != 2;
  }
  if (v <= 5) Derive_GK12_Rows(rec);
  return 0;
}

int Print_GK12_Plate_Bearing(GK12_Plate_Bearing_Record *rec, FILE *out, int option)
{
  if (!rec || !out) return 0;
  Print_Bolt_Block(&rec->Bolt, out, option);
  Print_Plate_Block(&rec->Plate, out, option);
  Printf_OLI(out, "%s%d-schnittige Verbindung", OLI_Line_Prefix, rec->Shear_Planes);
  if (rec->T_P != 0.0) Printf_OLI(out, " mit Futterblech, Blechdicke t" OLI_SUB "p" OLI_RST " = %.1lf mm", rec->T_P);
  Printf_OLI(out, "\n");
  if (rec->E_1 > 0.001 || rec->P_1 > 0.001) {
    Printf_OLI(out, "%sLochleibung in Kraftrichtung:\n", OLI_Line_Prefix);
    Add_OLI_Para_Indent(0.3);
    if (rec->Rows > 1) Printf_OLI(out, "%sAnzahl Schraubenreihen n" OLI_SUB "s1" OLI_RST " = %d\n", OLI_Line_Prefix, rec->Rows);
    Print_Distance_Pair(out, "1", rec->E_1, rec->P_1);
    if (rec->Single_Lap && rec->Shear_Planes == 1 && rec->Rows == 1 && rec->P_1 < 0.01)
      Printf_OLI(out, "%seinschnittige Verbindung mit einer Schraubenreihe\n", OLI_Line_Prefix);
    Add_OLI_Para_Indent(-0.3);
  }
  if (rec->E_2 > 0.001 || rec->P_2 > 0.001) {
    Printf_OLI(out, "%sLochleibung quer zur Kraftrichtung:\n", OLI_Line_Prefix);
    Add_OLI_Para_Indent(0.3);
    if (rec->Bolts_Per_Row > 1)
      Printf_OLI(out, "%sAnzahl Schrauben je Schraubenreihe n" OLI_SUB "s2" OLI_RST " = %d\n", OLI_Line_Prefix, rec->Bolts_Per_Row);
    Print_Distance_Pair(out, "2", rec->E_2, rec->P_2);
    Add_OLI_Para_Indent(-0.3);
  }
  Printf_OLI(out, "%sMaterialsicherheitsbeiwert:  " SYM_GAMMA OLI_SUB "M2" OLI_RST " = %.2lf", OLI_Line_Prefix, rec->Gamma_M2);
  Print_GK_Gamma_Tail(out, rec->Genormt);
  return 1;
}
