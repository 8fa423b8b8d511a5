// Equivalent T-stub record: defaults, clear before each bolt row, copy, link to an owner, input
// check, the text block (version 8 with its older forms) and the printout of the input.
#include "component/tstub.h"
#include <cstring>
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "component/tstub_internal.h"
#include "fastener/bolt_calc.h"
#include "fastener/fastener_util.h"
#include "material/plate.h"

// Process-wide prefixes for the check texts: the message label goes before box texts, the list
// label before lines in the printout. Set_TStub_Labels rewrites them on each Check_TStub call, so
// a later check replaces the setting of an earlier one, and code calling Check_TStub_Flange
// directly inherits whatever was set last.
char TStub_Msg_Label[80];
char TStub_List_Label[80];
char TStub_Distance_Msg_Label[80];
char TStub_Distance_List_Label[80];

// Calls Clear_TStub for the row geometry, then sets what that function leaves alone: plates, bolt,
// part, tensions, weld switches and the link to an owner. Because the link is dropped here,
// Link_TStub has to run after this, not before. The result is 0 for a null record as well, so it
// does not report failure.
int Init_TStub(TStub_Record *record)
{
  if (!record) return 0;
  Clear_TStub(record);
  Init_Plate(&record->Flange);
  Init_Plate(&record->Stiffener);
  record->T_Bp = 0.0;
  Init_Bolt(&record->Bolt);
  record->Part = TSTUB_PART_COLUMN_FLANGE;
  record->Table62_Method = 0;
  record->T_2 = record->T_W = 0.0;
  record->Backing_Plates = 0;
  record->IH2 = record->Weld_Check_Off = record->L_Stub_Flag = record->One_Bolt = 0;
  for (double &F : record->F_t_Ed) F = 0.0;
  record->Owner_Flag = record->Loads_Given = record->Summary = 0;
  // No partial factors are attached until Link_TStub supplies them.
  record->Gamma = nullptr;
  record->E_Min = record->M_Mode = 0.0;
  record->Ultimate = 0;
  record->Weld_Method = 1;
  return 0;
}

// Resets row geometry and effective lengths but keeps plates, bolt, Part, tensions and owner link,
// so an owner can go from one bolt row to the next without entering these again. A field added to
// the record belongs here if it changes per row, otherwise in Init_TStub. Returns its argument,
// null included.
TStub_Record *Clear_TStub(TStub_Record *record)
{
  if (!record) return nullptr;
  record->N_Sr = 0;
  // One row is the smallest count Check_TStub accepts; 0 would be reported as an input error.
  record->N_B = 1;
  record->Individual = record->Inner = record->Adjacent = record->Stiffened_Ext = 0;
  record->Lengths_Given = 0;
  record->Four_Bolt_Method = TSTUB_METHOD_HANDBOOK;
  record->Distance_Check_Mode = 1;
  record->E = record->P = record->M = record->M2 = record->E1 = record->M1 = 0.0;
  record->W_Ext = record->B_P = record->W = record->B_St = record->A_St = record->L_Weld = 0.0;
  record->Weld_Stiffeners = 0;
  record->L_Eff_1 = record->L_Eff_2 = 0.0;
  return record;
}

// Initialises the destination first and then copies field by field, so a new input field must be
// added here by hand or it stays at its default in copies. The owner link (Owner_Flag,
// Loads_Given, Summary, Gamma) is not taken over; a copy needs its own Link_TStub call. Source and
// destination must be different records, since the initialisation would wipe the source.
int Copy_TStub(const TStub_Record *source, TStub_Record *destination)
{
  if (!destination) return 0;
  Init_TStub(destination);
  // A null source therefore leaves the destination at its defaults, not at its former content.
  if (!source) return 0;
  TStub_Record &d = *destination;
  const TStub_Record &s = *source;
  d.N_Sr = s.N_Sr;
  d.N_B = s.N_B;
  d.Individual = s.Individual;
  d.Inner = s.Inner;
  d.Adjacent = s.Adjacent;
  d.Stiffened_Ext = s.Stiffened_Ext;
  d.E = s.E;
  d.P = s.P;
  d.M = s.M;
  d.M2 = s.M2;
  d.E1 = s.E1;
  d.M1 = s.M1;
  d.W_Ext = s.W_Ext;
  d.B_P = s.B_P;
  d.W = s.W;
  d.B_St = s.B_St;
  d.A_St = s.A_St;
  d.Four_Bolt_Method = s.Four_Bolt_Method;
  d.Lengths_Given = s.Lengths_Given;
  d.Distance_Check_Mode = s.Distance_Check_Mode;
  Copy_Plate(&s.Flange, &d.Flange);
  Copy_Plate(&s.Stiffener, &d.Stiffener);
  d.T_Bp = s.T_Bp;
  Copy_Bolt(&s.Bolt, &d.Bolt);
  d.Backing_Plates = s.Backing_Plates;
  d.Part = s.Part;
  // Copies the full array whatever N_B is, so raising the row count later finds the same tensions
  // as in the source.
  for (int i = 0; i < TSTUB_MAX_ROWS; ++i) d.F_t_Ed[i] = s.F_t_Ed[i];
  d.Table62_Method = s.Table62_Method;
  d.T_2 = s.T_2;
  d.T_W = s.T_W;
  d.IH2 = s.IH2;
  d.Weld_Check_Off = s.Weld_Check_Off;
  d.L_Stub_Flag = s.L_Stub_Flag;
  d.One_Bolt = s.One_Bolt;
  return 0;
}

// Attaches the record to an owner. Only the pointer to the partial factors is kept, so gamma must
// outlive the record or be linked again. load_switch ends up in Loads_Given, which decides whether
// Print_TStub lists the tensions. Ultimate and Weld_Method fall back to their defaults on each
// call.
void Link_TStub(TStub_Record *record, int owner_flag, int load_switch, const Gamma_M_Record *gamma)
{
  if (!record) return;
  record->Owner_Flag = owner_flag;
  record->Loads_Given = load_switch;
  record->Summary = 1;
  record->Gamma = gamma;
  record->Ultimate = 0;
  record->Weld_Method = 1;
}

int Is_TStub_L_Stub(const TStub_Record *record)
{
  if (!record) return 0;
  // The flag alone is not enough: it counts with given effective lengths or for the extended part.
  // With L_Stub_Flag = 1 on a column flange and Lengths_Given = 0 the result is 0. Print_TStub
  // tests the same condition in negated form, so change both together.
  return record->L_Stub_Flag && (record->Lengths_Given || record->Part == TSTUB_PART_EXTENDED) ? 1 : 0;
}

// Bounds the loops over F_t_Ed when writing and printing: -3 gives 0, 5 gives 5, and a count above
// TSTUB_MAX_ROWS gives TSTUB_MAX_ROWS. The record itself is not corrected; Check_TStub reports the
// bad count. The record must not be null.
int TStub_Row_Count(const TStub_Record *record)
{
  if (record->N_B < 0) return 0;
  return record->N_B > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : record->N_B;
}

// Brings dependent fields into line before a check, changing the record in place. It must run
// before Part, Table62_Method or B_St are evaluated, because it may overwrite all three. The
// record must not be null.
void Prepare_TStub(TStub_Record *record)
{
  // The stub keeps its flange dimension in L; Read_TStub moves B to L for the oldest blocks for
  // the same reason. A leftover B is cleared so that it cannot enter the plate checks.
  record->Flange.B = 0.0;
  record->Stiffener.B = 0.0;
  // Every computation takes the bolt as an ordinary bolt in a normal hole.
  record->Bolt.Kind = BOLT_KIND_BOLT;
  record->Bolt.Hole_Type = 0;
  record->Bolt.Countersunk = 0;
  if (record->N_Sr == 4) {
    // A stiffener length above 0.1 mm takes precedence over B_St: L = 120 with B_St = 100 gives
    // B_St = 120, while L = 0 keeps 100.
    if (record->Stiffener.L > 0.1) record->B_St = record->Stiffener.L;
    // The handbook and AIF methods each fix the Table 6.2 procedure, so a user's choice is
    // overwritten. Only the thesis method keeps it, which is why Print_TStub names the procedure
    // for four bolts with that method alone.
    if (record->Four_Bolt_Method == TSTUB_METHOD_HANDBOOK) record->Table62_Method = 0;
    if (record->Four_Bolt_Method == TSTUB_METHOD_AIF) record->Table62_Method = 1;
    // With given effective lengths the user's part no longer counts and is fixed: end plate for
    // four bolts per row, column flange in the other branch.
    if (record->Lengths_Given)
      record->Part = TSTUB_PART_END_PLATE;
    else if (record->Part == TSTUB_PART_COLUMN_FLANGE)
      Copy_Material(&record->Flange.Material, &record->Stiffener.Material);
  } else if (record->Lengths_Given) {
    record->Part = TSTUB_PART_COLUMN_FLANGE;
  }
}

// Removes combinations of row flags that make no sense for the given part. The part comes from the
// argument; r.Part is neither read nor changed, so the caller has to keep the two in step.
void Normalise_TStub_Part(TStub_Record *record, int part)
{
  TStub_Record &r = *record;
  // Also catches the 0 that Clear_TStub leaves in N_Sr, turning it into the ordinary row of two
  // bolts.
  if (r.N_Sr != 2 && r.N_Sr != 4) r.N_Sr = 2;
  // The extended part holds a single outer row beside the beam's tension flange, so count and
  // flags are all fixed: N_B = 3 with Inner = 1 becomes N_B = 1, Inner = 0, Adjacent = 1.
  if (part == TSTUB_PART_EXTENDED) {
    r.N_B = 1;
    r.Individual = 1;
    r.Inner = 0;
    r.Adjacent = 1;
  } else if (part == TSTUB_PART_END_PLATE && !r.Inner) {
    // Between the flanges, a row beside the tension flange counts as an inner row; without Inner
    // the Adjacent flag has no meaning and is dropped.
    r.Adjacent = 0;
  } else if (part == TSTUB_PART_COLUMN_FLANGE) {
    r.N_Sr = 2;
  }
}

// The message label ends with a line break because a box shows it as a heading; the list label
// ends with a colon because the error follows on the same line. strcpy checks no length, so longer
// texts must still fit the 80-byte buffers, counting umlauts as more than one byte in UTF-8.
void Set_TStub_Labels(int on)
{
  strcpy(TStub_Msg_Label, on ? "Äquivalenter T-Stummel (Zug)\n" : "");
  strcpy(TStub_List_Label, on ? "Äquivalenter T-Stummel (Zug): " : "");
}

// Reports one flange error both ways: a box when asked, a list line when a list is given.
static void Report_Flange_Error(FILE *out, int message_flag)
{
  Show_Fastener_Message(message_flag, "%sFehler in den Abmessungen des T-Stummelflanschs", TStub_Msg_Label);
  if (out) Printf_OLI(out, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", OLI_Line_Prefix, TStub_List_Label);
}

// Collects errors instead of stopping at the first, so one run reports every flange, stiffener and
// bolt error it finds. Returns 1 if there was at least one, otherwise 0. Expects a non-null record
// already passed through Prepare_TStub and labels already set, as Check_TStub does.
int Check_TStub_Flange(TStub_Record *record, FILE *out, int message_flag)
{
  int err = 0;
  const int four = TStub_Bolts_Per_Row(record) == 4;
  const int extended = record->Part == TSTUB_PART_EXTENDED;
  const double d_p = record->Bolt.D_P;
  // The thesis method needs the stiffener length and the weld thickness A_St in the extended part,
  // so values under 0.1 mm count as not entered. Flange thickness is required for all parts,
  // flange length only for the extended one.
  if ((four && record->Four_Bolt_Method == TSTUB_METHOD_THESIS && extended &&
       (record->Stiffener.L < 0.1 || record->A_St < 0.1)) ||
      record->Flange.T < 0.001 || (extended && record->Flange.L < 0.001)) {
    Report_Flange_Error(out, message_flag);
    err = 1;
  }
  const double l_f = record->Flange.L;
  // A missing length was already reported above; skipping it here avoids a second, misleading
  // message about the distances.
  if (extended && l_f >= 0.001) {
    // What remains of the flange length between the two bolt axes must be at least D_P. With e =
    // 40 and D_P = 30 the need is 110 mm: 110 passes, 109.9 fails. The 0.001 mm allowance keeps
    // rounding from rejecting an exact fit.
    if (!four && l_f + 0.001 < d_p + 2.0 * record->E) {
      Show_Fastener_Message(message_flag, "%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", TStub_Msg_Label,
                            d_p + 2.0 * record->E, l_f);
      if (out)
        Printf_OLI(out, "%s%sAbstand 2%se+d" OLI_SUB "p" OLI_RST " = %.1lf mm " SYM_GE " Flanschlänge l" OLI_SUB "f" OLI_RST " = %.1lf mm\n",
                   OLI_Line_Prefix, TStub_List_Label, OLI_Times_Sign, d_p + 2.0 * record->E, l_f);
      err = 1;
    }
    // With four bolts, e and w are taken off at both sides and D_P must still fit between the two
    // inner axes: e = 40, w = 60, D_P = 30 need 2*(40 + 60) + 30 = 230 mm.
    const double need = d_p + 2.0 * (record->E + record->W);
    if (four && l_f + 0.001 < need) {
      Show_Fastener_Message(message_flag, "%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", TStub_Msg_Label,
                            need, l_f);
      if (out)
        Printf_OLI(out, "%s%sAbstand 2%s(e+w" OLI_SUB "2" OLI_RST ")+d" OLI_SUB "p" OLI_RST " = %.1lf mm " SYM_GE " Flanschlänge l" OLI_SUB "f" OLI_RST " = %.1lf mm\n",
                   OLI_Line_Prefix, TStub_List_Label, OLI_Times_Sign, need, l_f);
      err = 1;
    }
  }
  const int show = Use_Message_Boxes(message_flag);
  if (Check_Plate(&record->Flange, out, show, 65, TStub_List_Label)) err = 1;
  // A stiffener of 0.1 mm or less counts as not present and is not an error.
  if (four && record->Stiffener.T > 0.1 && Check_Plate(&record->Stiffener, out, show, 65, TStub_List_Label)) err = 1;
  if (Check_Bolt(&record->Bolt, out, show)) err = 1;
  return err;
}

// Runs the whole input check: prepare, set labels, then four-bolt rules, row count and flange.
// Besides reporting, it alters the record through Prepare_TStub. Returns 1 on an error and 0
// otherwise; a null record also gives 0, so callers cannot take 0 as proof that a record exists.
int Check_TStub(TStub_Record *record, FILE *out, int message_flag, int label_flag)
{
  if (!record) return 0;
  Prepare_TStub(record);
  Set_TStub_Labels(label_flag);
  // Part must be read after Prepare_TStub, which may just have replaced it.
  int err = Check_TStub_Four_Bolt_Rules(record, record->Part, record->Bolt.D_P, out, message_flag);
  if (record->N_B < 1 || record->N_B > TSTUB_MAX_ROWS) {
    // The design tensions are held for at most 20 rows.
    Show_Fastener_Message(message_flag, "%sAnzahl der Schraubenreihen nb = %d außerhalb 1 bis %d", TStub_Msg_Label,
                          record->N_B, TSTUB_MAX_ROWS);
    if (out)
      Printf_OLI(out, "%s%sAnzahl der Schraubenreihen n" OLI_SUB "b" OLI_RST " = %d außerhalb 1 bis %d %s\n", OLI_Line_Prefix,
                 TStub_List_Label, record->N_B, TSTUB_MAX_ROWS, Get_OLI_Mark_Red_Alert());
    err = 1;
  }
  if (Check_TStub_Flange(record, out, message_flag)) err = 1;
  // The closing line about the missing resistance appears only when the check runs without labels;
  // with labels on, just the individual errors are listed.
  if (!label_flag && out && err)
    Printf_OLI(out, "%s" OLI_HEAD "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
               OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
  return err;
}

// Writes the block in exactly the order Read_TStub expects, returning 1 at the first failed write
// and leaving a partial block behind. Line breaks are for the eye, since the reader skips white
// space. A new field needs a higher version number, a place at the end of its part and a matching
// version test in the reader.
int Write_TStub(FILE *file, const TStub_Record *record)
{
  if (!file || !record) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const TStub_Record &r = *record;
  if (io->fprintf(file, " %d\n", TSTUB_VERSION) < 0) return 1;
  if (io->fprintf(file, " %d\n", TSTUB_GEOMETRY_VERSION) < 0) return 1;
  if (io->fprintf(file, " %d %d %d\n", r.Lengths_Given, r.Inner, r.Adjacent) < 0) return 1;
  if (io->fprintf(file, " %lf %lf", r.L_Eff_1, r.L_Eff_2) < 0) return 1;
  if (io->fprintf(file, " %lf %lf %d %lf %lf %lf %lf %lf\n", r.E, r.E1, r.N_B, r.P, r.M, r.B_P, r.M2, r.M1) < 0)
    return 1;
  if (io->fprintf(file, " %d", r.Individual) < 0) return 1;
  if (io->fprintf(file, " %d %lf %lf %lf", r.N_Sr, r.W, r.B_St, r.A_St) < 0) return 1;
  if (io->fprintf(file, " %d", r.Four_Bolt_Method) < 0) return 1;
  if (io->fprintf(file, " %lf", r.W_Ext) < 0) return 1;
  if (io->fprintf(file, " %d\n", r.Stiffened_Ext) < 0) return 1;
  if (Write_Plate(file, &r.Flange)) return 1;
  // The backing plate survives in the format as a full plate of which only the thickness is used.
  // It must stay, because the reader takes a plate at this position for all versions.
  Plate_Record legacy;
  Init_Plate(&legacy);
  legacy.T = r.T_Bp;
  if (Write_Plate(file, &legacy)) return 1;
  // Write_Bolt works on a local copy, so the const record is not handed out for change.
  Bolt_Record bolt = r.Bolt;
  if (Write_Bolt(file, &bolt)) return 1;
  // The first tension is written even when N_B is 0, since the reader expects it unconditionally;
  // the loop adds rows 2 to N_B. Three rows give three values, zero or one row gives one.
  if (io->fprintf(file, " %d %d %lf", r.Part, r.Table62_Method, r.F_t_Ed[0]) < 0) return 1;
  for (int i = 1; i < TStub_Row_Count(&r); ++i)
    if (io->fprintf(file, " %lf", r.F_t_Ed[i]) < 0) return 1;
  if (io->fprintf(file, "\n") < 0) return 1;
  if (io->fprintf(file, " %d", r.Backing_Plates) < 0) return 1;
  if (io->fprintf(file, " %lf\n", r.T_2) < 0) return 1;
  if (Write_Plate(file, &r.Stiffener)) return 1;
  if (io->fprintf(file, " %lf %d %d %d %d\n", r.T_W, r.IH2, r.Weld_Check_Off, r.L_Stub_Flag, r.One_Bolt) < 0)
    return 1;
  return 0;
}

// The geometry part of the block, by its own inner version.
static int Read_TStub_Geometry(FILE *file, TStub_Record &r)
{
  // Fields newer than the stored inner version are not touched and keep what the record held, so
  // it should be initialised before reading. Inner version 2, for example, brings N_Sr, W, B_St
  // and A_St but leaves Four_Bolt_Method, W_Ext and Stiffened_Ext alone.
  int inner = 0;
  if (fscanf(file, "%d", &inner) != 1) return 1;
  if (inner < 0 || !Check_Data_Version(inner, TSTUB_GEOMETRY_VERSION, Data_Kind_Input)) return 1;
  if (fscanf(file, "%d%d%d", &r.Lengths_Given, &r.Inner, &r.Adjacent) != 3) return 1;
  if (fscanf(file, "%lf%lf", &r.L_Eff_1, &r.L_Eff_2) != 2) return 1;
  if (fscanf(file, "%lf%lf%d%lf%lf%lf%lf%lf", &r.E, &r.E1, &r.N_B, &r.P, &r.M, &r.B_P, &r.M2, &r.M1) != 8) return 1;
  // The design tensions below are stored per row: a row count outside the array is a broken block.
  if (r.N_B < 0 || r.N_B > TSTUB_MAX_ROWS) return 1;
  if (inner >= 1 && fscanf(file, "%d", &r.Individual) != 1) return 1;
  if (inner >= 2 && (fscanf(file, "%d%lf", &r.N_Sr, &r.W) != 2 || fscanf(file, "%lf%lf", &r.B_St, &r.A_St) != 2))
    return 1;
  if (inner >= 3 && fscanf(file, "%d", &r.Four_Bolt_Method) != 1) return 1;
  if (inner >= 4 && fscanf(file, "%lf", &r.W_Ext) != 1) return 1;
  if (inner >= 5 && fscanf(file, "%d", &r.Stiffened_Ext) != 1) return 1;
  return 0;
}

// Reads the block field by field, then converts older forms to the current meaning. Returns 1 on a
// null argument, an unaccepted version or a broken value; the record may then be partly
// overwritten and should not be used.
int Read_TStub(FILE *file, TStub_Record *record)
{
  if (!file || !record) return 1;
  TStub_Record &r = *record;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (version < 0 || !Check_Data_Version(version, TSTUB_VERSION, Data_Kind_Input)) return 1;
  if (Read_TStub_Geometry(file, r)) return 1;
  if (Read_Plate(file, &r.Flange)) return 1;
  Plate_Record legacy;
  Init_Plate(&legacy);
  if (Read_Plate(file, &legacy)) return 1;
  r.T_Bp = legacy.T;
  if (Read_Bolt(file, &r.Bolt)) return 1;
  if (fscanf(file, "%d%d%lf", &r.Part, &r.Table62_Method, &r.F_t_Ed[0]) != 3) return 1;
  // N_B can index the array directly because Read_TStub_Geometry has already rejected counts
  // outside 0 to TSTUB_MAX_ROWS. Rows past N_B keep their former values.
  for (int i = 1; i < r.N_B; ++i)
    if (fscanf(file, "%lf", &r.F_t_Ed[i]) != 1) return 1;
  if (version >= 3 && fscanf(file, "%d", &r.Backing_Plates) != 1) return 1;
  if (version >= 4 && fscanf(file, "%lf", &r.T_2) != 1) return 1;
  if (version >= 5) {
    if (Read_Plate(file, &r.Stiffener)) return 1;
    if (fscanf(file, "%lf%d", &r.T_W, &r.IH2) != 2) return 1;
  }
  if (version >= 6 && fscanf(file, "%d", &r.Weld_Check_Off) != 1) return 1;
  if (version >= 7 && fscanf(file, "%d", &r.L_Stub_Flag) != 1) return 1;
  if (version >= 8 && fscanf(file, "%d", &r.One_Bolt) != 1) return 1;
  // The conversions add up, oldest first: a version 2 block skips this one but passes through all
  // those below. They run after the complete block is read, since they rely on its plates and
  // geometry.
  if (version <= 1) {
    r.Flange.L = r.Flange.B;
    r.Flange.B = 0.0;
  }
  // Old blocks have no switch for backing plates, so it follows from the thickness: 10 mm turns it
  // on, 0 turns it off.
  if (version <= 2) r.Backing_Plates = r.T_Bp > 0.1;
  if (version <= 3) r.T_2 = 0.0;
  if (version <= 4) {
    // The plate must be initialised before its length is set, or the length taken from B_St would
    // be lost. Prepare_TStub later passes this L back to B_St for four bolts.
    Init_Plate(&r.Stiffener);
    r.IH2 = 0;
    r.Stiffener.L = r.B_St;
  }
  // Blocks before version 6 hold no weld switch: their welds were never checked.
  if (version <= 5) r.Weld_Check_Off = 1;
  return 0;
}

// One indentation step of the printout.
static void Indent(double step) { Set_OLI_Para_Indent(Get_OLI_Para_Indent() + step); }

// A method that is neither thesis nor handbook is given the AIF report as its source, so a new
// method needs its own branch here.
static const char *Method_Ref_Text(int method)
{
  return method == TSTUB_METHOD_THESIS     ? "T. Kramer, Dissertation, TU Dortmund"
         : method == TSTUB_METHOD_HANDBOOK ? "Hallstedt, Stahlbau-Praxis nach EC 3, Bd.3"
                                           : "dem Schlussbericht des AIF-Projekts 15059";
}

// Prints why four-bolt rows need a source outside the standard, and which one is used. kind 1 and
// 0 introduce the text as an IH2 or IH4 connection, another value omits that heading; level above
// 1 adds the description of the connection.
void Print_TStub_Method_Ref(int method, int kind, FILE *out, int level)
{
  if (!out) return;
  Set_OLI_Para_Single_Tab(0, 12.0);
  if (kind == 1 || kind == 0) {
    Printf_OLI(out, kind == 1 ? "%sIH2-Anschluss: " : "%sIH4-Anschluss: ", OLI_Line_Prefix);
    if (level > 1)
      Printf_OLI(out, kind == 1 ? OLI_TAB "Stirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung\n"
                                : OLI_TAB "Stirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung\n");
    Printf_OLI(out, "%s" OLI_TAB, OLI_Line_Prefix);
  } else {
    Printf_OLI(out, "%s", OLI_Line_Prefix);
  }
  Printf_OLI(out, "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 " OLI_UNDERLINE "nicht" OLI_RST " behandelt.\n");
  Printf_OLI(out, "%sDie Bemessung erfolgt nach ", OLI_Line_Prefix);
  Printf_OLI(out, "%s.\n", Method_Ref_Text(method));
  Add_OLI_Para_Space(0.3);
}

static void Print_TStub_Given_Lengths(const TStub_Record &r, FILE *out, int four)
{
  const char *p = OLI_Line_Prefix;
  if (four) {
    Printf_OLI(out, "%sAbstand der Schraubenachsen voneinander w" OLI_SUB "2" OLI_RST " = %.1lf mm\n", p, r.W);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n", p, r.E);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", p, r.M);
    // m2 is measured to the beam flange, so it is meaningful only for a row beside that flange.
    if (r.Adjacent)
      Printf_OLI(out, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m" OLI_SUB "2" OLI_RST " = %.1lf mm\n", p, r.M2);
  } else {
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", p, r.E);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", p, r.M);
  }
  Printf_OLI(out, "%sWirksame Länge des T-Stummels für Modus 1 " SYM_SUM "l" OLI_SUB "eff,1" OLI_RST " = %.1lf mm\n", p, r.L_Eff_1);
  Printf_OLI(out, "%sWirksame Länge des T-Stummels für Modus 2 " SYM_SUM "l" OLI_SUB "eff,2" OLI_RST " = %.1lf mm\n", p, r.L_Eff_2);
}

// Prints the distances in the wording of the part, then the row arrangement. It is the counterpart
// of Print_TStub_Given_Lengths for stubs whose effective lengths are not given.
static void Print_TStub_Geometry(const TStub_Record &r, FILE *out, int four)
{
  const char *p = OLI_Line_Prefix;
  if (four) {
    if (r.Part == TSTUB_PART_EXTENDED)
      Printf_OLI(out, "%sSchweißnahtdicke am Trägerzugflansch a" OLI_SUB "st" OLI_RST " = %.1lf mm\n", p, r.A_St);
    Printf_OLI(out, "%sAbstand der Schraubenachsen voneinander w" OLI_SUB "2" OLI_RST " = %.1lf mm\n", p, r.W);
  }
  if (r.Part == TSTUB_PART_EXTENDED) {
    Printf_OLI(out, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", p, r.E);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", p, r.E1);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m" OLI_SUB "1" OLI_RST " = %.1lf mm\n", p, r.M1);
    // The extended part has a single row, so the lines on row count, spacing and grouping below do
    // not apply.
    return;
  }
  const int plate = r.Part == TSTUB_PART_END_PLATE;
  if (plate) {
    Printf_OLI(out, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", p, r.E);
    if (r.E1 > 0.1)
      Printf_OLI(out, "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", p, r.E1);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", p, r.M);
    if (r.Adjacent)
      Printf_OLI(out, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m" OLI_SUB "2" OLI_RST " = %.1lf mm\n", p, r.M2);
    if (four) Printf_OLI(out, "%sDicke des T-Stummelstegs t" OLI_SUB "w" OLI_RST " = %.1lf mm\n", p, r.T_W);
  } else {
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n", p, r.E);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", p, r.E1);
    Printf_OLI(out, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n", p, r.M);
    if (r.Adjacent)
      Printf_OLI(out, "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m" OLI_SUB "2" OLI_RST " = %.1lf mm\n", p, r.M2);
    if (four) Printf_OLI(out, "%sStegdicke der Stütze t" OLI_SUB "w" OLI_RST " = %.1lf mm\n", p, r.T_W);
  }
  // A single row has no spacing p and no group, so it is described by its position alone and the
  // function ends here.
  if (r.N_B == 1) {
    Printf_OLI(out, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n" OLI_SUB "b" OLI_RST " = 1)\n", p);
    Printf_OLI(out, r.Inner ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe", p);
    if (r.Adjacent) Printf_OLI(out, plate ? " neben dem Trägerzugflansch" : " neben einer Steife");
    Printf_OLI(out, "\n");
    return;
  }
  if (plate)
    Printf_OLI(out, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n" OLI_SUB "b" OLI_RST " = %d\n", p, r.N_B);
  else
    Printf_OLI(out, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n" OLI_SUB "b" OLI_RST " = %d\n", p,
               TStub_Bolts_Per_Row(&r), r.N_B);
  Printf_OLI(out, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", p, r.P);
  Printf_OLI(out, r.Individual ? "%sSchraubenreihe einzeln betrachtet\n"
                               : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n", p);
  if (r.Adjacent)
    Printf_OLI(out, plate ? "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"
                          : "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n", p);
}

// Prints the input in fixed order: flange, stiffener, bolts, loads, parameters. It reads the
// record as it stands, without calling Prepare_TStub, so fields that function adjusts appear
// adjusted only if a check ran before.
void Print_TStub(const TStub_Record *record, FILE *out, int level)
{
  (void)level;
  if (!record || !out) return;
  const TStub_Record &r = *record;
  const char *p = OLI_Line_Prefix;
  const int four = TStub_Bolts_Per_Row(&r) == 4;
  Printf_OLI(out, "%s" OLI_HEAD "T-Stummelflansch" OLI_RST " mit ", p);
  const int wide = r.Part == TSTUB_PART_EXTENDED || (four && r.Four_Bolt_Method == TSTUB_METHOD_THESIS);
  Print_Plate(&r.Flange, out, wide ? 81 : 65, 0, "f");
  if (!four && r.Part == TSTUB_PART_COLUMN_FLANGE && r.Backing_Plates) {
    // Indent changes the paragraph state shared by the whole printout, so each step in needs its
    // step out; a return added in between would shift all that follows.
    Indent(0.3);
    Printf_OLI(out, "%sVerstärkungsblech mit ", p);
    Printf_OLI(out, "Dicke t" OLI_SUB "p" OLI_RST " = %.1lf mm\n", r.T_Bp);
    Indent(-0.3);
  }
  if (four) {
    Printf_OLI(out, "%s" OLI_HEAD "Zugsteife" OLI_RST " mit ", p);
    Print_Plate(&r.Stiffener, out, r.Part == TSTUB_PART_COLUMN_FLANGE ? 65 : 81, 0, "st");
  }
  Printf_OLI(out, "%s" OLI_HEAD "Verbindungsmittel\n", p);
  Indent(0.3);
  Print_Bolt(&r.Bolt, -1, 6, out, 0);
  if (r.T_2 > 0.1) Printf_OLI(out, "%sDicke des Anschlussblechs t" OLI_SUB "2" OLI_RST " = %.1lf mm\n", p, r.T_2);
  Indent(-0.3);
  if (r.Loads_Given) {
    Printf_OLI(out, "%s" OLI_HEAD "Belastung\n", p);
    Indent(0.3);
    // Tensions are held in N and printed in kN: 125000 becomes 125.0. The row number appears only
    // with more than one row and counts from 1.
    for (int i = 0; i < TStub_Row_Count(&r); ++i) {
      Printf_OLI(out, "%sBemessungswert der Zugkraft je Schraube ", p);
      if (r.N_B > 1) Printf_OLI(out, "in Reihe %d ", i + 1);
      Printf_OLI(out, "F" OLI_SUB "t,Ed" OLI_RST " = %.1lf kN\n", r.F_t_Ed[i] * 0.001);
    }
    Indent(-0.3);
  }
  Printf_OLI(out, "%s" OLI_HEAD "Nachweisparameter\n", p);
  Indent(0.3);
  // With given effective lengths, Part is merely what Prepare_TStub assigned, so naming a verified
  // component would mislead.
  if (!r.Lengths_Given)
    Printf_OLI(out, r.Part == TSTUB_PART_END_PLATE ? "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n"
                    : r.Part == TSTUB_PART_EXTENDED ? "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"
                                                    : "%sNachweis des Stützenflanschs\n",
               p);
  if (four) {
    Printf_OLI(out, "%sAnzahl Schrauben je Schraubenreihe n" OLI_SUB "sr" OLI_RST " = %d", p, 4);
    // The IH2 or IH4 name is given only for an inner row beside the flange or a stiffener.
    if (r.Inner && r.Adjacent) Printf_OLI(out, " (%s-Anschluss)", r.IH2 ? "IH2" : "IH4");
    Printf_OLI(out, "\n");
    Printf_OLI(out, "%sBerechnungsmethode nach %s\n", p, Method_Ref_Text(r.Four_Bolt_Method));
  } else {
    Printf_OLI(out, "%sAnzahl Schrauben je Schraubenreihe n" OLI_SUB "sr" OLI_RST " = %d\n", p, 2);
  }
  // Table62_Method counts from 0 but the printed procedure from 1, so a stored 1 reads as
  // procedure 2.
  if (!four || r.Four_Bolt_Method == TSTUB_METHOD_THESIS)
    Printf_OLI(out, "%sAnwendung von Verfahren %d\n", p, r.Table62_Method + 1);
  if (r.Lengths_Given)
    Print_TStub_Given_Lengths(r, out, four);
  else
    Print_TStub_Geometry(r, out, four);
  if (r.L_Stub_Flag) {
    if (!r.Lengths_Given && r.Part != TSTUB_PART_EXTENDED)
      Printf_OLI(out, "\n");
    else
      Printf_OLI(out, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n", p);
  }
  // The remark applies to two-bolt rows in the extended part, and only where tensions are listed.
  if (r.Part == TSTUB_PART_EXTENDED && !four && r.One_Bolt && r.Loads_Given)
    Printf_OLI(out, "%sNachweis für nur eine Schraube im Überstand\n", p);
  Printf_OLI(out, "\n");
  Indent(-0.3);
}
