// Single-element check record: initial values, the link blocks of the four embedded elements and
// the record's block in a text data file (format version 0; a negative version means the example).
#include "elementcheck/element_check.h"
#include "base/datafile.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "material/gamma_m.h"

// Brings a check record into its starting state, hands its shared settings to the four embedded
// elements, and moves it to and from a text block. Each link function passes on the two switches
// and the address of the record's own Gamma_M, so it has to run again after a switch changes or
// the record is copied. Writer and reader walk through the same sequence: version, seven flags,
// seven blocks. Reading starts from the initial values, so a refused block never leaves a mixture
// behind.
void Init_Element_Check(Element_Check_Record *record)
{
  if (!record) return;
  Element_Check_Record &r = *record;
  Init_Gamma_M(&r.Gamma_M);
  // While Genormt is non-zero, each run calls Update_Gamma_M again before it computes; only with 0
  // does the run leave the factors as they were entered or read.
  r.Gamma_M.Genormt = 1;
  Update_Gamma_M(&r.Gamma_M);
  r.Common_Material_On = 1;
  Init_Material(&r.Common_Material);
  r.Host_Value = 0;
  r.With_Design_Loads = 0;
  r.Bolt_Check_On = 1;
  Init_Bolt_Conn(&r.Bolt_Conn);
  r.Weld_Check_On = 1;
  Init_Weld_Conn(&r.Weld_Conn);
  r.TStub_Check_On = 1;
  Init_TStub(&r.TStub);
  r.TStub_Compr_Check_On = 1;
  Init_TStub_Compr(&r.TStub_Compr);
  r.U_Max = 0.0;
  Init_Print_Control(&r.Print_Control);
}

void Free_Element_Check(Element_Check_Record *record)
{
  if (record) Free_Print_Control(&record->Print_Control);
}

Element_Check_Record *Link_Bolt_Conn(Element_Check_Record *record)
{
  if (!record) return record;
  // The argument list selects the bolt connection's own overload, so this is a call to another
  // function and no recursion.
  Link_Bolt_Conn(&record->Bolt_Conn, &record->Gamma_M, record->Common_Material_On, record->With_Design_Loads);
  return record;
}

Element_Check_Record *Link_Weld_Conn(Element_Check_Record *record)
{
  if (!record) return record;
  Weld_Conn_Record &w = record->Weld_Conn;
  w.Material_Once = record->Common_Material_On;
  w.Proofs = record->With_Design_Loads;
  w.Summary = 1;
  // Points into this very record. After a copy by value the copy still refers to the original's
  // factors until it is linked again.
  w.Gamma_M = &record->Gamma_M;
  return record;
}

Element_Check_Record *Link_TStub(Element_Check_Record *record)
{
  if (!record) return record;
  Link_TStub(&record->TStub, record->Common_Material_On, record->With_Design_Loads, &record->Gamma_M);
  return record;
}

Element_Check_Record *Link_TStub_Compr(Element_Check_Record *record)
{
  if (!record) return record;
  Link_TStub_Compr(&record->TStub_Compr, record->Common_Material_On, record->With_Design_Loads, &record->Gamma_M);
  return record;
}

int Write_Element_Check(FILE *file, Element_Check_Record *record)
{
  if (!file || !record) return 1;
  const Element_Check_Record &r = *record;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n", ELEMENT_CHECK_VERSION) < 0) return 1;
  // The flags stand in their historical file order, not in the record's.
  if (io->fprintf(file, " %d %d %d %d %d %d %d\n", r.Bolt_Check_On, r.Weld_Check_On, r.TStub_Check_On,
                  r.TStub_Compr_Check_On, r.Host_Value, r.With_Design_Loads, r.Common_Material_On) < 0)
    return 1;
  // The || chain stops at the first block that reports failure; whatever was written before it
  // stays in the file.
  if (Write_Gamma_M(file, &r.Gamma_M) || Write_Material(file, &r.Common_Material)) return 1;
  if (Write_Bolt_Conn(file, &record->Bolt_Conn) || Write_Weld_Conn(file, &r.Weld_Conn)) return 1;
  if (Write_TStub(file, &r.TStub) || Write_TStub_Compr(file, &r.TStub_Compr)) return 1;
  return Write_Print_Control(file, &record->Print_Control) ? 1 : 0;
}

namespace {

// The example input that a block of negative version stands for.
void Set_Element_Check_Example(Element_Check_Record &r)
{
  // Relies on a record that has just been initialised: the four check switches are still 1, so the
  // example covers every element.
  r.With_Design_Loads = 1;
  Set_Material_Default(&r.Common_Material);

  Bolt_Conn_Record &b = r.Bolt_Conn;
  Set_Bolt_Defaults(&b.Bolt);
  b.Plate_1.T = 10.0;
  b.Plate_2.T = 16.0;
  // Needs the bolt defaults set above, because Preloadable decides the category: E for a
  // preloadable bolt, D otherwise.
  b.Tension_Cat = b.Bolt.Preloadable ? BC_CAT_E : BC_CAT_D;
  b.E1_1 = 50.0;
  b.E1_2 = 50.0;
  b.E2 = 40.0;
  b.P1 = 70.0;
  b.P2 = 80.0;

  Weld_Conn_Record &w = r.Weld_Conn;
  Set_Weld_Defaults(&w.Weld);
  w.Side = 0;
  w.Options = WC_OPT_DIRECTIONAL | WC_OPT_ECCENTRIC;
  w.Plate_1.T = 10.0;
  w.Plate_2.T = 16.0;

  TStub_Record &t = r.TStub;
  t.Individual = 1;
  t.Inner = 1;
  t.E = 50.0;
  t.M = 30.0;
  t.E1 = 60.0;
  t.Flange.T = 20.0;
  Set_Bolt_Defaults(&t.Bolt);

  TStub_Compr_Record &c = r.TStub_Compr;
  c.Plate.T = 20.0;
  c.Plate.B = 250.0;
  c.Plate.L = 400.0;
  c.C_1 = 40.0;
  c.C_2 = 0.0;
  c.T_S = 10.0;
  c.B_S = 250.0;
}

// Everything after the version: the flags and the seven blocks; 1 at the first failure.
int Read_Element_Check_Body(FILE *file, Element_Check_Record &r)
{
  // Maps file position to field and must match the order in Write_Element_Check. The line "1 0 1 1
  // 0 1 1" switches off the weld check, sets Host_Value to 0 and everything else to 1.
  int *const flags[] = {&r.Bolt_Check_On, &r.Weld_Check_On, &r.TStub_Check_On, &r.TStub_Compr_Check_On,
                        &r.Host_Value, &r.With_Design_Loads, &r.Common_Material_On};
  if (Read_Int_Tokens(file, flags, 7)) return 1;
  if (Read_Gamma_M(file, &r.Gamma_M) || Read_Material(file, &r.Common_Material)) return 1;
  // The notices on converted old bolt blocks concern only a bolt check that is switched on.
  if (Read_Bolt_Conn(file, &r.Bolt_Conn, r.Bolt_Check_On) || Read_Weld_Conn(file, &r.Weld_Conn)) return 1;
  if (Read_TStub(file, &r.TStub) || Read_TStub_Compr(file, &r.TStub_Compr)) return 1;
  return Read_Print_Control(file, &r.Print_Control);
}

// A half-read record would mix the file's values with initial ones: start again from scratch.
int Refuse_Element_Check(Element_Check_Record &r)
{
  Init_Element_Check(&r);
  // Refresh_Mode suppresses only the message; the reset and the return value 1 stay the same.
  if (!Refresh_Mode)
    PrintMessage("Die Daten der Einzelnachweise sind unvollständig oder fehlerhaft.\n"
                 "Es gelten die Anfangswerte.");
  return 1;
}

}  // namespace

int Read_Element_Check(FILE *file, Element_Check_Record *record)
{
  if (!record) return 1;
  Element_Check_Record &r = *record;
  Init_Element_Check(&r);
  if (!file) return Refuse_Element_Check(r);
  int version = 0;
  if (Read_Int_Token(file, &version)) return Refuse_Element_Check(r);
  // Nothing after the version number is read here: a block starting with -1 gives the example,
  // whatever follows it.
  if (version < 0) {
    Set_Element_Check_Example(r);
    return 0;
  }
  // No field has been read at this point, so the record still holds its initial values and needs
  // no second reset.
  if (!Check_Data_Version(version, ELEMENT_CHECK_VERSION, Data_Kind_Input)) return 1;
  return Read_Element_Check_Body(file, r) ? Refuse_Element_Check(r) : 0;
}
