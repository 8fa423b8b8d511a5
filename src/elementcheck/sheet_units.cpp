// Conversions of the element records between N and mm and the sheet units of the element pages
// (kN, kN/cm², cm²), and the page globals that hold option bits while a record is on a page.
#include "elementcheck/sheet_units.h"
#include <cmath>
#include <initializer_list>

int Bolt_Thread_In_Shear_Plane;
int Bolt_Single_Lap_One_Row;
int Bolt_Group_Symmetric;
int Bolt_Plate2_Without_Proof;
int Bolt_Plate1_Without_Proof;
int Eye_Bar_Geometry_Check;
int Eye_Bar_Geometry_Option;
double Bolt_Angle_Row_Count_Edit;
int Weld_Method_Directional;
int Weld_Eccentricity_Stresses;
double TStub_Row_Count_Edit;
int TStub_Four_Bolts;
double Bolt_Slot_Length;

namespace {

// The option bits the bolted-connection page edits through its globals; all others pass unchanged.
constexpr int BOLT_PAGE_OPTIONS = BC_OPT_THREAD_IN_SHEAR | BC_OPT_SINGLE_LAP_ONE_ROW | BC_OPT_CONCENTRIC_GROUP |
                                  BC_OPT_PLATE2_NO_PROOF | BC_OPT_PLATE1_NO_PROOF;
constexpr int WELD_PAGE_OPTIONS = WC_OPT_DIRECTIONAL | WC_OPT_ECCENTRIC;
// Tension categories D and E are numbered 1 and 2 on the page.
constexpr int TENSION_CATEGORY_OFFSET = 3;
// The largest number of bolts per row the angle check takes from its page field.
constexpr int MAX_ANGLE_BOLTS_PER_ROW = 999;

// A count edited as a double: truncated after adding 0.1 (3.95 is 4), held within lo..hi; a value
// that is no number leaves the count as it was.
int Truncate_Count(double edited, int lo, int hi, int current)
{
  const double count = std::isfinite(edited) ? std::trunc(edited + 0.1) : current;
  if (count < lo) return lo;
  if (count > hi) return hi;
  return static_cast<int>(count);
}

int Option_Bit(int options, int bit) { return (options & bit) ? 1 : 0; }

void Scale_Bolt_Conn_Forces(Bolt_Conn_Record &r, double factor)
{
  for (double *F : {&r.F_v_Ed, &r.F_v_Ed_ser, &r.Sum_F_v_Ed, &r.F_t_Ed, &r.F_t_Ed_ser, &r.V_eff_Ed, &r.N_Ed}) *F *= factor;
}

// Line forces in the weld root are shown in kN for the whole weld of a fillet or butt weld of given
// length (N/m · mm · 1e-6), else in kN/cm (N/m · 1e-5). Returns the factor from N/m to the page.
double Weld_Root_Force_Factor(const Weld_Record &w)
{
  if ((w.Type == WELD_FILLET || w.Type == WELD_BUTT) && w.L_w > 0.001) {
    double l = Calc_Weld_Effective_Length(&w, nullptr);
    if (l < 0.001) l = w.L_w;
    return l * 1e-6;
  }
  return 1e-5;
}

void Scale_Weld_Conn(Weld_Conn_Record &r, double force_factor, double stress_factor, double root_factor)
{
  for (double *F : {&r.N, &r.M_Par, &r.M_Perp, &r.V_Par, &r.V_Perp}) *F *= force_factor;
  for (double *s : {&r.Sigma_Perp, &r.Tau_Perp, &r.Tau_Par, &r.Sigma_w_Ed}) *s *= stress_factor;
  for (double *f : {&r.F_Sigma_Perp, &r.F_Tau_Perp, &r.F_Tau_Par, &r.F_w_Ed}) *f *= root_factor;
}

// Every one of the 20 places, not only the rows in use: a row count changed on the page must find
// the rows beyond the old count in the same units as the others.
void Scale_TStub_Forces(TStub_Record &r, double factor)
{
  for (double &F : r.F_t_Ed) F *= factor;
}

}  // namespace

void Convert_Bolt_To_Page_Units(Bolt_Record *bolt)
{
  if (!bolt) return;
  if (bolt->User_Dimensions) bolt->Size_Index = bolt->Eff_Size;
  if (bolt->User_Strengths) bolt->Class_Index = bolt->Eff_Class;
  bolt->A *= 0.01;
  bolt->A_s *= 0.01;
  bolt->Given_Preload *= 0.001;
  if (bolt->Hole_Type > 1) Bolt_Slot_Length = bolt->Hole_Extra + bolt->D + bolt->Delta_D;
}

int Convert_Bolt_From_Page_Units(Bolt_Record *bolt)
{
  if (!bolt) return 1;
  bolt->A *= 100.0;
  bolt->A_s *= 100.0;
  bolt->Given_Preload *= 1000.0;
  if (bolt->Hole_Type > 1) bolt->Hole_Extra = Bolt_Slot_Length - (bolt->D + bolt->Delta_D);
  return Check_Bolt(bolt, nullptr, 0);
}

Weld_Record *Convert_Weld_To_Page_Units(Weld_Record *weld) { return weld; }

int Convert_Weld_From_Page_Units(Weld_Record *weld)
{
  if (!weld) return 1;
  return Check_Weld(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

void Bolt_Conn_to_Sheet_Units(Bolt_Conn_Record *record)
{
  if (!record) return;
  Bolt_Conn_Record &r = *record;
  if (r.Tension_Cat > 0) r.Tension_Cat -= TENSION_CATEGORY_OFFSET;
  Bolt_Thread_In_Shear_Plane = Option_Bit(r.Options, BC_OPT_THREAD_IN_SHEAR);
  Bolt_Single_Lap_One_Row = Option_Bit(r.Options, BC_OPT_SINGLE_LAP_ONE_ROW);
  Bolt_Group_Symmetric = Option_Bit(r.Options, BC_OPT_CONCENTRIC_GROUP);
  Bolt_Plate2_Without_Proof = Option_Bit(r.Options, BC_OPT_PLATE2_NO_PROOF);
  Bolt_Plate1_Without_Proof = r.Bolt.Kind == BOLT_KIND_PIN ? Option_Bit(r.Options, BC_OPT_PLATE1_NO_PROOF) : 0;
  Scale_Bolt_Conn_Forces(r, 0.001);
  r.A_Net *= 0.01;
  Bolt_Angle_Row_Count_Edit = r.Bolts_Per_Row;
  Eye_Bar_Geometry_Check = r.Eye_Option > 0 ? 1 : 0;
  Eye_Bar_Geometry_Option = r.Eye_Option != 0 ? r.Eye_Option : 1;
  Convert_Bolt_To_Page_Units(&r.Bolt);
}

int Bolt_Conn_from_Sheet_Units(Bolt_Conn_Record *record)
{
  if (!record) return 1;
  Bolt_Conn_Record &r = *record;
  if (r.Tension_Cat > 0) r.Tension_Cat += TENSION_CATEGORY_OFFSET;
  Scale_Bolt_Conn_Forces(r, 1000.0);
  r.A_Net *= 100.0;
  // Only the bits the page edits are rebuilt; bits it does not know (pins, separation layer) stay.
  int options = r.Options & ~BOLT_PAGE_OPTIONS;
  if (Bolt_Thread_In_Shear_Plane) options |= BC_OPT_THREAD_IN_SHEAR;
  if (Bolt_Single_Lap_One_Row) options |= BC_OPT_SINGLE_LAP_ONE_ROW;
  if (Bolt_Group_Symmetric) options |= BC_OPT_CONCENTRIC_GROUP;
  if (Bolt_Plate2_Without_Proof) options |= BC_OPT_PLATE2_NO_PROOF;
  if (Bolt_Plate1_Without_Proof) options |= BC_OPT_PLATE1_NO_PROOF;
  r.Options = options;
  r.Bolts_Per_Row = Truncate_Count(Bolt_Angle_Row_Count_Edit, 1, MAX_ANGLE_BOLTS_PER_ROW, r.Bolts_Per_Row);
  r.Eye_Option = Eye_Bar_Geometry_Check ? Eye_Bar_Geometry_Option : 0;
  return Convert_Bolt_From_Page_Units(&r.Bolt);
}

void Weld_Conn_to_Sheet_Units(Weld_Conn_Record *record)
{
  if (!record) return;
  Weld_Conn_Record &r = *record;
  Scale_Weld_Conn(r, 0.001, 0.1, Weld_Root_Force_Factor(r.Weld));
  Weld_Eccentricity_Stresses = Option_Bit(r.Options, WC_OPT_ECCENTRIC);
  Weld_Method_Directional = Option_Bit(r.Options, WC_OPT_DIRECTIONAL);
  Convert_Weld_To_Page_Units(&r.Weld);
}

int Weld_Conn_from_Sheet_Units(Weld_Conn_Record *record)
{
  if (!record) return 1;
  Weld_Conn_Record &r = *record;
  Scale_Weld_Conn(r, 1000.0, 10.0, 1.0 / Weld_Root_Force_Factor(r.Weld));
  // The page edits bits 3 and 5 only; the other option bits stay as they were.
  r.Options = (r.Options & ~WELD_PAGE_OPTIONS) | (Weld_Method_Directional ? WC_OPT_DIRECTIONAL : 0) |
              (Weld_Eccentricity_Stresses ? WC_OPT_ECCENTRIC : 0);
  return Convert_Weld_From_Page_Units(&r.Weld);
}

void TStub_to_Sheet_Units(TStub_Record *record)
{
  if (!record) return;
  Scale_TStub_Forces(*record, 0.001);
  Convert_Bolt_To_Page_Units(&record->Bolt);
  TStub_Row_Count_Edit = record->N_B;
  TStub_Four_Bolts = record->N_Sr == 4 ? 1 : 0;
}

int TStub_from_Sheet_Units(TStub_Record *record)
{
  if (!record) return 1;
  Scale_TStub_Forces(*record, 1000.0);
  const int result = Convert_Bolt_From_Page_Units(&record->Bolt);
  // The forces are held for at most 20 rows.
  record->N_B = Truncate_Count(TStub_Row_Count_Edit, 1, TSTUB_MAX_ROWS, record->N_B);
  record->N_Sr = TStub_Four_Bolts == 1 ? 4 : 2;
  return result;
}

void TStub_Compr_to_Sheet_Units(TStub_Compr_Record *record)
{
  if (record) record->F_C_Ed *= 0.001;
}

void TStub_Compr_from_Sheet_Units(TStub_Compr_Record *record)
{
  if (record) record->F_C_Ed *= 1000.0;
}
