// Plastic limits of the thin-walled model: the two cached nonlinear sections (one for the
// plastic section moduli, one for the plastic limit-state check with the caller's law) and the
// plastic limit values about the y, z and principal axes through the centroid.
#include <cmath>

#include "thinwall/steel_grades.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_plastic.h"

namespace {

// Turns the thin-walled part tree into nonlinear sections and keeps two of them between calls,
// each in a slot with its own failure flag. Both come from Build_Section and differ in their law:
// one uses a fixed steel grade, the other the five numbers passed to Get_DWQB_PLO_Section. Nothing
// here compares the current model with the one a section was built from, so a changed model needs
// Free_DWQB_Nonlinear_Sections before the next request.
constexpr double PI = 3.14159265358979323846;

// A null Section with Failed false means not built yet; Failed true means a build was tried and is
// not repeated until the flag is cleared.
struct Cached_Section {
  XMASQUE_Section_Record* Section = nullptr;
  bool Failed = false;
};

Cached_Section Limits_Section, PLO_Section;
XMASQUE_Law_Params Limits_Law{};  // made once per run from the first model's thickness
bool Limits_Law_Set = false;
double PLO_Params[5] = {0, 0, 0, 0, 0};

bool Analysis_On() {
  return DWQB_Enabled || ((DWQB_Exchange.Options | DWQB_Model.Options) & DWQB_OPT_EXTENDED);
}

void Drop(Cached_Section& c) {
  Free_XMASQUE_Section(c.Section);
  c.Section = nullptr;
}

// Walks the part tree into a new nonlinear section with the law; null when the walk failed.
XMASQUE_Section_Record* Build_Section(const XMASQUE_Law_Params& law) {
  int mode = Get_XMASQUE_Mode();
  // The mode is global, so it is saved first and put back below whether or not the walk succeeds.
  Set_XMASQUE_Mode(mode | XMASQUE_MODE_OFFSETS);
  DWQB_Outline_Section_Context c{};
  c.Law = law;
  if (DWQB_Model.Shear_Centre) c.Y_P = DWQB_Model.Shear_Centre->V[0], c.Z_P = DWQB_Model.Shear_Centre->V[1];
  DWQB_Tree_Visitor v{};
  v.root_begin = Begin_DWQB_Outline_Section;
  v.pair_visit = Add_DWQB_Line_To_Nonlinear_Section;
  v.root_end = Calibrate_DWQB_Strain_Offsets;
  // One context serves all three callbacks: the first creates the section, the second adds a group
  // per line and sums the warping moments, and the last needs those sums.
  v.root_context = v.pair_context = &c;
  int ok = Walk_DWQB_Part_Tree(&v);
  if (ok) Update_XMASQUE_Section(c.Section, 0);
  Set_XMASQUE_Mode(mode);
  if (!ok) {
    Free_XMASQUE_Section(c.Section);
    return nullptr;
  }
  return c.Section;
}

void Set_Up_Limits_Law() {
  if (Limits_Law_Set) return;
  // Set before the lookup, so a missing grade is not looked up again.
  Limits_Law_Set = true;
  const Steel_Grade_Record* grade = Get_Steel_Grade(5);
  if (!grade) return;  // the built-in default law: all zero
  double t_max = DWQB_Model.Part_Values ? DWQB_Model.Part_Values->V[21] : 0;
  // The factor is 1/1.1: a yield value of 240 gives f = 218.2, and the last law argument below
  // becomes f / 150 = 1.45.
  double f = Get_Steel_Grade_Fy(5, t_max) * 0.9090909090909091;
  Init_XMASQUE_Bilinear_Law(grade->E, f, 150, f * 0.006666666666666667, &Limits_Law);
}

}  // namespace

void Free_DWQB_Nonlinear_Sections() {
  Drop(Limits_Section);
  Drop(PLO_Section);
  Limits_Section.Failed = PLO_Section.Failed = false;
}

int Calc_DWQB_Plastic_Limits(DWQB_Section_Values_Record* record) {
  if (!record) return 0;
  *record = DWQB_Section_Values_Record{};
  // A value of -1 marks a direction without a result; it is overwritten only when the limit state
  // is found.
  for (DWQB_Plastic_Limit_Half& h : record->Half) h.Value[3] = -1.0;
  if (!Analysis_On() || Limits_Section.Failed) return 0;
  if (!Limits_Section.Section) {
    Set_Up_Limits_Law();
    Limits_Section.Section = Build_Section(Limits_Law);
    if (!Limits_Section.Section) {
      Limits_Section.Failed = true;
      return 0;
    }
  }
  const DWQB_Part_Values_Record* pv = DWQB_Model.Part_Values;
  double ys = pv ? pv->V[1] : 0, zs = pv ? pv->V[2] : 0, alpha = pv ? pv->V[11] : 0;
  const XMASQUE_Law_Params& p = Limits_Law;
  double f_lim = (p.Epsu - p.EpsZ) * p.Steigung + p.BetaZ;  // stress at the strain limit
  // Axis k fills Half[k] with the other moment free and Half[k + 4] with it held at zero.
  double theta[4] = {0, PI / 2, alpha, alpha + PI / 2};
  for (int k = 0; k < 4; ++k)
    Calc_DWQB_Plastic_Limit_Pair(Limits_Section.Section, &record->Half[k], &record->Half[k + 4], f_lim, ys, zs,
                                 theta[k]);
  return 1;
}

XMASQUE_Section_Record* Get_DWQB_PLO_Section(const double* p) {
  if (!Analysis_On() || !p) return nullptr;
  bool changed = false;
  for (int i = 0; i < 5; ++i) changed = changed || std::fabs(p[i] - PLO_Params[i]) > 1e-8;
  // New parameters also clear an earlier failure, so the new law gets its own attempt.
  if (changed) {
    Drop(PLO_Section);
    PLO_Section.Failed = false;
    for (int i = 0; i < 5; ++i) PLO_Params[i] = p[i];
  } else if (PLO_Section.Failed) {
    return nullptr;
  } else if (PLO_Section.Section) {
    return PLO_Section.Section;
  }
  double e_u = p[2] <= 0 ? 150 : p[2];
  XMASQUE_Law_Params law;
  // With p[0] = 24, p[3] = 0.001 and e_u = 150 the last argument is 240 / 150 = 1.6.
  if (!Init_XMASQUE_Bilinear_Law(10 * p[1], 10 * p[0], e_u, p[3] * 10000 * p[0] / e_u, &law)) return nullptr;
  Drop(PLO_Section);
  PLO_Section.Section = Build_Section(law);
  if (!PLO_Section.Section) {
    PLO_Section.Failed = true;
    return nullptr;
  }
  XMASQUE_Options_Record o;
  if (Get_XMASQUE_Options(PLO_Section.Section, &o)) {
    if (p[4] > 0) o.Flags |= XMASQUE_OPT_HARDENING;
    else o.Flags &= ~XMASQUE_OPT_HARDENING;
    Set_XMASQUE_Options(PLO_Section.Section, &o);
  }
  return PLO_Section.Section;
}

// Never builds: the result is null until Get_DWQB_PLO_Section has succeeded.
XMASQUE_Section_Record* Get_DWQB_PLO_Section_Cached() {
  return Analysis_On() && !PLO_Section.Failed ? PLO_Section.Section : nullptr;
}

XMASQUE_Group_Record* Find_DWQB_PLO_Group(XMASQUE_Section_Record* section, int id) {
  return section ? Find_XMASQUE_Group(section, id, nullptr) : nullptr;
}
