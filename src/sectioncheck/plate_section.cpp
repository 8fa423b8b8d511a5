// Plate-section record of a member at a bolted splice: clearing, the printed net-section values,
// and stresses at section points through the stress points of the thin-walled engine, which
// refer to the model the preparation computed (nothing may rebuild it in between).
#include "sectioncheck/plate_section.h"

#include <cmath>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "material/profile_check.h"

DWQB_Stress_Point_Record Plate_Section_Stress_Points[PLATE_SECTION_MAX_POINTS];

namespace {

constexpr double EPS = 0.001;

void Init_Plate_Part(Plate_Part_Record* part)
{
  Init_Profile(&part->Stiffener);
  part->Count = 0;
  part->Reserved = 0.0;
  for (int i = 0; i < PLATE_PART_MAX_STIFFENERS; ++i) part->S[i] = 0.0, part->Caller_Ints[i] = 0;
  part->Caller_Int_1 = part->Caller_Int_2 = 0;
}

void Print_Not_Computable(FILE* list)
{
  if (list) Printf_OLI(list, "%sQuerschnittswerte nicht ermittelbar %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
}

// Where the stiffener row of plate `index` (0 web, 1 upper, 2 lower flange) starts, in the measure
// of its hole positions e; false when the shape lays no holes and stiffeners on that plate.
bool Stiffener_Origin(const Profile_Record* p, int index, double* origin)
{
  const int type = p->Shape_Type;
  if (type == 1) {
    *origin = 0.0;
    return index == 0;
  }
  if (Is_I_Profile_Type(type)) {
    *origin = index == 0 ? p->T_FO : 0.0;
    return true;
  }
  if (type == 16) {
    *origin = index == 0 ? p->T_FO : p->T_W;
    return true;
  }
  return false;
}

// The model lays hole i, then stiffener i, then hole i + 1 along the plate, in the order given
// and without sorting: holes and stiffeners out of that order, or overlapping, would make plate
// lines run backwards, so such a row is refused.
bool Is_Row_In_Order(const Profile_Record* p, const Plate_Part_Record& part, const Plate_Holes_Record& holes, int index)
{
  const int n = part.Count;
  if (n <= 0) return true;
  if (n > PLATE_PART_MAX_STIFFENERS) return false;
  double origin = 0.0;
  if (!Stiffener_Origin(p, index, &origin)) return true;
  double reached = -1.0e300;
  double stiffener = origin;
  for (int i = 0; i <= n; ++i) {
    if (holes.D[i] > EPS) {
      const double start = holes.E[i] - holes.D[i] / 2.0, end = holes.E[i] + holes.D[i] / 2.0;
      if (start <= reached + EPS) return false;
      reached = end;
    }
    if (i == n) break;
    if (i > 0 && part.S[i] <= EPS) return false;
    stiffener += part.S[i];
    if (stiffener <= reached + EPS) return false;
    reached = stiffener;
  }
  return true;
}

bool Are_Rows_In_Order(const Profile_Record* p, const Plate_Section_Record* rec)
{
  for (int i = 0; i < 3; ++i)
    if (!Is_Row_In_Order(p, rec->Parts[i], rec->Holes[i], i)) return false;
  return true;
}

bool Is_Point_Count_Valid(int count) { return count >= 0 && count <= PLATE_SECTION_MAX_POINTS; }

void Print_Section_Values(const Profile_Record* p, double y_0, FILE* list, int level, int plastic)
{
  const char* P = OLI_Line_Prefix;
  Printf_OLI(list, "%s", P);
  if (level == 1) {
    Printf_OLI(list, "Querschnittswerte");
    Printf_OLI(list, ": ");
  } else {
    Printf_OLI(list, OLI_UNDERLINE);
    Printf_OLI(list, "Querschnittswerte");
    Printf_OLI(list, "\n%s", P);
  }
  Printf_OLI(list,
             "A = %.2lf cm²,  z" OLI_SUB "s" OLI_RST " = %.1lf mm, I" OLI_SUB "y" OLI_RST " = %.2lf cm" OLI_SUP "4" OLI_RST
             ",  y" OLI_SUB "s" OLI_RST " = %.1lf mm, I" OLI_SUB "z" OLI_RST " = %.2lf cm" OLI_SUP "4" OLI_RST "\n",
             p->A * 0.01, p->Z_S, p->I_Y * 0.0001, p->Y_S - y_0, p->I_Z * 0.0001);
  if (plastic && (p->W_Pl_Y > 0.1 || p->W_Pl_Z > 0.1)) {
    Printf_OLI(list, "%s", P);
    Printf_OLI(list, "W" OLI_SUB "pl,y" OLI_RST " = %.2lf cm" OLI_SUP "3" OLI_RST ", W" OLI_SUB "pl,z" OLI_RST " = %.2lf cm" OLI_SUP
                     "3" OLI_RST, p->W_Pl_Y * 0.001, p->W_Pl_Z * 0.001);
    Printf_OLI(list, "\n");
  }
}

}  // namespace

void Init_Plate_Section(Plate_Section_Record* rec)
{
  if (!rec) return;
  Init_Profile(&rec->Profile);
  for (int i = 0; i < 3; ++i) {
    Init_Plate_Part(&rec->Parts[i]);
    for (int k = 0; k < PLATE_HOLE_MAX; ++k) rec->Holes[i].D[k] = rec->Holes[i].E[k] = 0.0;
  }
  rec->Mirrored = 0;
  rec->Point_Count = 0;
  for (Section_Point_Record& pt : rec->Points) pt = Section_Point_Record{0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

void Clear_Section_Forces(Section_Forces_Record* forces)
{
  if (forces) *forces = Section_Forces_Record{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

int Print_Plate_Section_Values(Plate_Section_Record* rec, Profile_Record* profile, FILE* list, int level, int plastic)
{
  if (!rec || !profile) return 1;
  const int checked = Check_Profile(profile, nullptr, 0, "");
  if (checked) return checked;
  const double y_0 = profile->Y_S;
  if (profile->Kind != 2) {
    // A failed net section leaves the caller's profile with its gross values.
    const Profile_Record gross = *profile;
    // The net section's plastic moduli exist while the caller has the section switch set.
    if (!Are_Rows_In_Order(profile, rec) ||
        Calc_Plate_Section_Values(profile, rec->Parts, rec->Holes, rec->Mirrored, 0, nullptr)) {
      *profile = gross;
      Print_Not_Computable(list);
      return 1;
    }
  }
  if (!list || level <= 0) return 0;
  Print_Section_Values(profile, y_0, list, level, plastic);
  return 0;
}

namespace {

int Prepare_Points(Plate_Section_Record* rec, FILE* list)
{
  const int count = rec->Point_Count;
  if (!Is_Point_Count_Valid(count)) {
    Print_Not_Computable(list);
    return 1;
  }
  for (int i = 0; i < count; ++i) rec->Points[i].Sigma = rec->Points[i].Tau = rec->Points[i].Sigma_V = 0.0;
  const bool taken_over = rec->Profile.Kind == 2;
  if (count == 0 && taken_over) return 0;
  if (!taken_over) {
    // As in the print: a failed net section gives the record its member's values back.
    const Profile_Record gross = rec->Profile;
    if (!Are_Rows_In_Order(&rec->Profile, rec) ||
        Calc_Plate_Section_Values(&rec->Profile, rec->Parts, rec->Holes, rec->Mirrored, count, rec->Points)) {
      rec->Profile = gross;
      Print_Not_Computable(list);
      return 1;
    }
  }
  int result = 0;
  for (int i = 0; i < count; ++i) {
    DWQB_Stress_Point_Record& slot = Plate_Section_Stress_Points[i];
    slot = DWQB_Default_Stress_Point;
    const Section_Point_Record& pt = rec->Points[i];
    if (pt.Id < 0) continue;
    // A taken-over section keeps its owner's line ids; one that names no line of the current
    // model cannot carry a stress point.
    if (!Find_DWQB_Line(pt.Line) ||
        !Init_DWQB_Stress_Point(pt.Line, pt.Y * 0.1, pt.Z * 0.1, 0, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0, &slot))
      result = 1;
  }
  return result;
}

int Calc_Point_Stresses(Plate_Section_Record* rec, const Section_Forces_Record* f)
{
  if (!Is_Point_Count_Valid(rec->Point_Count)) return 1;
  if (std::fabs(f->N) < EPS && std::fabs(f->M_y) < EPS && std::fabs(f->V_z) < EPS && std::fabs(f->M_z) < EPS &&
      std::fabs(f->V_y) < EPS && std::fabs(f->M_x) < EPS)
    return 0;
  const DWQB_Force_Record forces{f->N * 0.001, f->M_y * 0.0001, f->M_z * 0.0001, f->V_y * 0.001, f->V_z * 0.001,
                                 0.0, 0.0, 0.0};
  for (int i = 0; i < rec->Point_Count; ++i) {
    Section_Point_Record& pt = rec->Points[i];
    if (pt.Id < 0) continue;
    DWQB_Point_Stress_Record out{};
    if (!Calc_DWQB_Point_Stress(&Plate_Section_Stress_Points[i], &forces, &out)) return 1;
    pt.Sigma = 10.0 * out.Sigma;
    pt.Tau = 10.0 * out.Tau;
    pt.Sigma_V = 10.0 * out.Sigma_V;
  }
  return 0;
}

}  // namespace

int Calc_Plate_Section_Point_Stresses(Plate_Section_Record* rec, const Section_Forces_Record* forces, FILE* list)
{
  if (!rec) return 1;
  return forces ? Calc_Point_Stresses(rec, forces) : Prepare_Points(rec, list);
}
