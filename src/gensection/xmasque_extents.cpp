// Strain extents of a section for a strain plane (smallest and largest strain of the one-sided
// and two-sided groups, group by group with their effective planes) and the strain utilisation
// against the section's strain ranges.
#include <cmath>

#include "gensection/xmasque.h"

namespace {

// Strains at the two ends of a group's u range for its effective plane, in the turned system.
struct Group_Strains {
  double Lo, Hi, U_Lo, U_Hi;
};

// The caller has turned the section into the plane's direction. The effective plane is built as
// the section response builds the working plane of the group's law (offset and law prestrain
// with the global prestrain factor), so that extents and forces see the same strains; the unit
// plane of the fibres leaves the prestrain out (its strain is the coordinate u).
// Returns false without range.
bool Effective_Group_Strains(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane* plane,
                             const XMASQUE_Group_Record* g, bool with_prestrain, Group_Strains* out) {
  XMASQUE_Reference_System saved = s->Reference;
  bool offset = (s->Options.Flags & XMASQUE_OPT_OFFSETS) && Is_XMASQUE_Strain_Offset_Active(&g->Offset) &&
                plane->X4 != 0;
  const XMASQUE_Polar_Plane& pre = g->Law->Eval.Prestrain;
  bool prestrain = with_prestrain && (s->State & XMASQUE_ST_PRESTRAIN) && (pre.Eps0 != 0 || pre.Kappa != 0);
  XMASQUE_Polar_Plane section_plane{0, plane->Eps0, plane->Kappa, 0};
  XMASQUE_Polar_Plane E = section_plane;
  bool turned = false;
  if (offset || prestrain) {
    XMASQUE_Polar_Plane Q{};
    if (prestrain)
      Q = XMASQUE_Polar_Plane{pre.Angle, pre.Eps0 * XMASQUE_Prestrain_Factor, pre.Kappa * XMASQUE_Prestrain_Factor, 0};
    if (offset) {
      XMASQUE_Strain_Offset o;
      Transform_XMASQUE_Strain_Plane(&g->Offset, saved.Y0, saved.Z0, saved.Angle, &o);
      XMASQUE_Cartesian_Plane c{o.E0, o.Ky, o.Kz, 0};
      XMASQUE_Polar_Plane O;
      Convert_Negated_Strain_Plane_To_Polar(&c, plane->X4, &O);
      Add_XMASQUE_Polar_Planes(&O, &Q, &Q);
    }
    Add_XMASQUE_Polar_Planes(&section_plane, &Q, &E);
    if (E.Kappa != 0 && std::fabs(E.Angle) > 1e-10) {
      Set_XMASQUE_Reference_System(s, saved.Y0, saved.Z0, saved.Angle + E.Angle, 0);
      Update_XMASQUE_Section(s, 0);
      turned = true;
    }
  }
  double lo, hi;
  bool has = Get_XMASQUE_Group_U_Range(g, &lo, &hi);
  if (turned) {
    Copy_XMASQUE_Reference_System(s, &saved, 0);
    Update_XMASQUE_Section(s, 0);
  }
  if (!has) return false;
  Group_Strains r{E.Eps0 + E.Kappa * lo, E.Eps0 + E.Kappa * hi, lo, hi};
  if (r.Lo > r.Hi) r = Group_Strains{r.Hi, r.Lo, hi, lo};
  *out = r;
  return true;
}

// Turns the section by the plane's angle for the duration of a measurement.
struct Turn {
  XMASQUE_Section_Record* S;
  XMASQUE_Reference_System Saved;
  bool On;
  Turn(XMASQUE_Section_Record* s, double phi) : S(s), Saved(s->Reference), On(phi != 0) {
    if (On) Set_XMASQUE_Reference_System(s, Saved.Y0, Saved.Z0, Saved.Angle + phi, 0);
    Update_XMASQUE_Section(s, 0);
  }
  ~Turn() {
    if (On) Copy_XMASQUE_Reference_System(S, &Saved, 0);
  }
};

// Merges the strains of one group into the extents.
void Merge_Group_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                         const XMASQUE_Group_Record* group, bool with_prestrain, XMASQUE_Strain_Extents* x) {
  int typ = Get_XMASQUE_Law_Typ(group->Law);
  if (typ != 1 && typ != 2) return;
  Group_Strains g;
  if (!Effective_Group_Strains(section, plane, group, with_prestrain, &g)) return;
  double &mn = typ == 1 ? x->Min1 : x->Min2, &mx = typ == 1 ? x->Max1 : x->Max2;
  double &umn = typ == 1 ? x->U_Min1 : x->U_Min2, &umx = typ == 1 ? x->U_Max1 : x->U_Max2;
  if (g.Lo < mn) mn = g.Lo, umn = g.U_Lo;
  if (g.Hi > mx) mx = g.Hi, umx = g.U_Hi;
}

// The extents of the section for the plane, a missing typ filled in from the other.
void Section_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, bool with_prestrain,
                     XMASQUE_Strain_Extents* x) {
  *x = XMASQUE_Strain_Extents{plane->Angle, XMASQUE_HUGE, -XMASQUE_HUGE, XMASQUE_HUGE, -XMASQUE_HUGE, 0, 0, 0, 0};
  {
    Turn turn(section, plane->Angle);
    for (int i = 0; i < Count_XMASQUE_Groups(section); ++i)
      Merge_Group_Extents(section, plane, Get_XMASQUE_Group(section, i), with_prestrain, x);
  }
  bool has1 = x->Min1 <= x->Max1, has2 = x->Min2 <= x->Max2;
  if (!has1 && has2) {
    x->Min1 = x->Min2, x->Max1 = x->Max2, x->U_Min1 = x->U_Min2, x->U_Max1 = x->U_Max2;
  } else if (has1 && !has2) {
    x->Min2 = x->Min1, x->Max2 = x->Max1, x->U_Min2 = x->U_Min1, x->U_Max2 = x->U_Max1;
  } else if (!has1 && !has2) {
    x->Min1 = x->Max1 = x->Min2 = x->Max2 = 0;
  }
}

void Measure(XMASQUE_Strain_Utilisation* r, double ratio) {
  if (ratio > 0 && ratio > r->Ratio_Max) r->Ratio_Max = ratio;
  if (ratio < 0 && ratio < r->Ratio_Min) r->Ratio_Min = ratio;
}

}  // namespace

int Update_XMASQUE_Group_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                 const XMASQUE_Group_Record* group, XMASQUE_Strain_Extents* x) {
  Merge_Group_Extents(section, plane, group, true, x);
  return 1;
}

int Calc_XMASQUE_Strain_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                XMASQUE_Strain_Extents* x) {
  Section_Extents(section, plane, true, x);
  return 1;
}

int Calc_XMASQUE_Unit_Extents(XMASQUE_Section_Record* section, double angle, XMASQUE_Strain_Extents* x) {
  XMASQUE_Polar_Plane unit{angle, 0, 1, 0};
  Section_Extents(section, &unit, false, x);
  return 1;
}

int Get_XMASQUE_Strain_Extents(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                               XMASQUE_Strain_Extents* extents) {
  if (!section || !plane || !extents) return 0;
  return Calc_XMASQUE_Strain_Extents(section, plane, extents);
}

int Calc_XMASQUE_Strain_Utilisation(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                    XMASQUE_Strain_Utilisation* r) {
  if (!section || !plane || !r) return 0;
  XMASQUE_Strain_Extents x;
  if (!Calc_XMASQUE_Strain_Extents(section, plane, &x)) return 0;
  double max1 = x.Max1;
  *r = XMASQUE_Strain_Utilisation{};
  Turn turn(section, plane->Angle);
  double c_lim = section->Range1[0], c_2 = section->Range1[1];
  double s_neg = section->Range2[0], s_pos = section->Range2[1];
  for (int i = 0; i < Count_XMASQUE_Groups(section); ++i) {
    const XMASQUE_Group_Record* g = Get_XMASQUE_Group(section, i);
    int typ = Get_XMASQUE_Law_Typ(g->Law);
    if (typ != 1 && typ != 2) continue;
    Group_Strains e;
    if (!Effective_Group_Strains(section, plane, g, true, &e)) continue;
    if (typ == 2) {
      if (s_pos > 0) Measure(r, e.Lo / s_pos), Measure(r, e.Hi / s_pos);
      if (s_neg < 0) Measure(r, e.Lo / s_neg), Measure(r, e.Hi / s_neg);
    } else if (c_2 < 0 && e.Hi <= 0 && max1 <= 0) {
      // Fully compressed concrete-like groups: the pivot rule between eps_c2 and eps_cu.
      double a = (c_lim - c_2) * max1 / c_2, ratio;
      if (a >= 0) {
        ratio = e.Lo / c_lim;
      } else {
        double D = c_lim * c_lim - 4 * a * e.Lo;
        if (D < 0) {
          ratio = e.Lo / c_2;
        } else {
          ratio = (std::sqrt(D) + c_lim) / (2 * a);
          if (e.Lo > c_2 * ratio) ratio = e.Lo / c_2;
          else if (e.Lo < ratio * c_lim) ratio = e.Lo / c_lim;
        }
      }
      r->Ratio_Max = std::fmax(r->Ratio_Max, ratio);
    } else {
      if (c_2 > 0) Measure(r, e.Lo / c_2), Measure(r, e.Hi / c_2);
      if (c_lim < 0) Measure(r, e.Lo / c_lim), Measure(r, e.Hi / c_lim);
    }
    r->Ratio_Last = r->Ratio_Max;
  }
  return 1;
}
