// Section values of a selection of groups (area, centroid, second moments, principal values,
// integral of the squared strain offset) by the group integrators with fixed unit laws, and the
// force scales and start plane they give the equilibrium solvers.
#include <cmath>

#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// Each value comes from integrating an artificial stress over the groups: constant 1 gives area
// and first moments, a stress equal to a coordinate gives second moments, and one equal to a
// prestrain gives its weighted mean. Three of the unit blocks are shared and rewritten between
// passes, and some passes turn the section itself, so calculations must not overlap. The force
// scales and the start plane read their section from the shared context C, which has to be set
// beforehand, and both build on Calc_XMASQUE_Section_Values.
XMASQUE_Solver_Context& C = XMASQUE_Context;

// Unit blocks: constant stress 1, and stress equal to the strain, for every strain.
XMASQUE_Law_Eval_Block Unit_Block(int kind, XMASQUE_Polar_Plane working) {
  XMASQUE_Law_Eval_Block b{};
  b.Working = working;
  b.Segment_Count = 1;
  b.Segments[0] = XMASQUE_Law_Segment{0, XMASQUE_HUGE, 0, 0, kind == 0 ? 1.0 : 0.0, 1.0, 1.0, 1.0, kind, 0};
  return b;
}

// The working planes are given as angle, Eps0, Kappa: Area_Block sees a uniform strain of 1,
// Linear_Block a strain equal to y. The last two start at zero and receive their plane just before
// use.
XMASQUE_Law_Eval_Block Area_Block = Unit_Block(0, {0, 1, 0, 0});
XMASQUE_Law_Eval_Block Linear_Block = Unit_Block(1, {0, 0, 1, 0});
XMASQUE_Law_Eval_Block Offset_Block = Unit_Block(1, {0, 0, 0, 0});
XMASQUE_Law_Eval_Block Prestrain_Block = Unit_Block(1, {0, 0, 0, 0});

bool Selected(const XMASQUE_Group_Record* g, int selection) {
  // A group with factor 0 would add nothing to the sums, so it is left out together with groups
  // that have no law.
  if (!g->Law || g->Params.Factor == 0) return false;
  int typ = Get_XMASQUE_Law_Typ(g->Law);
  if (typ == 1) return selection & XMASQUE_SELECT_ONE_SIDED;
  if (typ == 2) return selection & (g->Params.Flags ? XMASQUE_SELECT_MARKED_STEEL : XMASQUE_SELECT_STEEL);
  return selection & XMASQUE_SELECT_OTHER;
}

int Integrate(const XMASQUE_Group_Record* g, const XMASQUE_Law_Eval_Block* b, double f, double* forces,
              const XMASQUE_Strain_Offset* offset) {
  XMASQUE_Response_Record r{};
  int ok = Integrate_XMASQUE_Group(g, b, f, &r, XMASQUE_WANT_FORCES, offset);
  for (int i = 0; i < 4; ++i) forces[i] = r.Forces[i];
  return ok;
}

// Turns the section by an angle for one pass and puts it back afterwards.
struct Turned {
  XMASQUE_Section_Record* S;
  XMASQUE_Reference_System Saved;
  // Saved is copied before the body changes the reference, and the section is updated after each
  // change so that its derived data match. The result has to be computed while this object lives,
  // as its end turns the section back.
  Turned(XMASQUE_Section_Record* s, double a) : S(s), Saved(s->Reference) {
    Set_XMASQUE_Reference_System(s, Saved.Y0, Saved.Z0, Saved.Angle + a, 0);
    Update_XMASQUE_Section(s, 0);
  }
  ~Turned() {
    Copy_XMASQUE_Reference_System(S, &Saved, 0);
    Update_XMASQUE_Section(S, 0);
  }
};

int Offset_Pass(XMASQUE_Section_Record* s, const XMASQUE_Group_Record* g, double f, double* F) {
  const XMASQUE_Reference_System& r = s->Reference;
  XMASQUE_Strain_Offset o;
  // Brings the group's offset from its own axes into the section's current reference, which may
  // already be shifted and turned.
  Transform_XMASQUE_Strain_Plane(&g->Offset, r.Y0, r.Z0, r.Angle, &o);
  XMASQUE_Cartesian_Plane c{o.E0, o.Ky, o.Kz, 0};
  XMASQUE_Polar_Plane p;
  Convert_Strain_Plane_To_Polar(&c, &p);
  Offset_Block.Working = XMASQUE_Polar_Plane{0, p.Eps0, p.Kappa, 0};
  // Turning the section by the offset's direction lets the offset vary along the first axis only,
  // which is why the working plane above has angle 0. The shift is already contained in o, so only
  // the angle is applied to it inside.
  if (p.Kappa > 0 && std::fabs(p.Angle) > 1e-10) {
    Turned turn(s, p.Angle);
    Transform_XMASQUE_Strain_Plane(&o, 0, 0, p.Angle, &o);
    return Integrate(g, &Offset_Block, f, F, &o);
  }
  return Integrate(g, &Offset_Block, f, F, &o);
}

}  // namespace

int Calc_XMASQUE_Section_Values(XMASQUE_Section_Record* section, int selection, int level,
                                XMASQUE_Section_Values* v) {
  if (!v) return 0;
  *v = XMASQUE_Section_Values{};
  if (!section) return 0;
  // Level 1 stops at area and centroid, 2 adds second moments and principal values, 3 adds the
  // offset integral; zero or less asks for everything.
  if (level <= 0) level = 1000;
  Update_XMASQUE_Section(section, 0);
  int ok = 1;
  for (int i = 0; i < Count_XMASQUE_Groups(section); ++i) {
    const XMASQUE_Group_Record* g = Get_XMASQUE_Group(section, i);
    if (!Selected(g, selection)) continue;
    double f = g->Params.Factor, F[4];
    if (!Integrate(g, &Area_Block, f, F, nullptr)) {
      // A failing group does not stop the loop, so a result of 0 may come with sums from the other
      // groups.
      ok = 0;
      continue;
    }
    // A force at positive y gives a negative F[2], hence the minus sign: area 2 at y = 3 gives
    // F[2] = -6 and, after the division below, Y_C = 3.
    v->Area += F[0], v->Y_C -= F[2], v->Z_C += F[1];
    if (level < 2) continue;
    if (!Integrate(g, &Linear_Block, f, F, nullptr)) {
      ok = 0;
      continue;
    }
    v->YY -= F[2], v->YZ += F[1];
    Linear_Block.Working.Angle = PI / 2;
    int turned_ok;
    {
      // The inner block ends the turn at once, because Offset_Pass further down reads the
      // section's reference again.
      Turned turn(section, PI / 2);
      turned_ok = Integrate(g, &Linear_Block, f, F, nullptr);
    }
    // The block is shared, so its angle is reset before the failure check; otherwise a failed pass
    // would hand a turned block to the next group.
    Linear_Block.Working.Angle = 0;
    if (!turned_ok) {
      ok = 0;
      continue;
    }
    v->ZZ -= F[2];
    if (level >= 3 && (Get_XMASQUE_Mode() & XMASQUE_MODE_OFFSETS) && Is_XMASQUE_Strain_Offset_Active(&g->Offset) &&
        (g->Type == XMASQUE_POINT_GROUP || g->Type == XMASQUE_AREA_GROUP)) {
      if (!Offset_Pass(section, g, f, F)) ok = 0;
      else v->Offset_Sq += F[3];
    }
  }
  if (v->Area != 0) v->Y_C /= v->Area, v->Z_C /= v->Area;
  if (level >= 2) {
    // Moves the second moments from the reference origin to the centroid. YY, ZZ and YZ themselves
    // remain about the origin.
    double A = v->Area, P = v->ZZ - A * v->Z_C * v->Z_C, Q = v->YY - A * v->Y_C * v->Y_C;
    double R = v->YZ - A * v->Y_C * v->Z_C;
    // Without this relative tolerance, rounding noise in R could give an arbitrary angle when P
    // and Q are equal.
    if (std::fabs(R) <= (std::fabs(P) + std::fabs(Q)) * 1e-10) {
      v->Main_1 = P, v->Main_2 = Q, v->Main_Angle = 0;
    } else {
      double phi = 0.5 * std::atan2(-2 * R, P - Q), r = std::sqrt((P - Q) * (P - Q) + 4 * R * R);
      double a = (P + Q + r) / 2, b = (P + Q - r) / 2;
      // Keeps the angle within 45 degrees either way, so Main_1 stays with the axis nearer to P
      // and need not be the larger value. P = 1, Q = 3, R = 1 give phi = -67.5 degrees, then 22.5
      // degrees with Main_1 = 0.586 and Main_2 = 3.414.
      if (phi > PI / 4 || phi < -PI / 4) {
        std::swap(a, b);
        phi += phi > PI / 4 ? -PI / 2 : PI / 2;
      }
      v->Main_1 = a, v->Main_2 = b, v->Main_Angle = phi;
    }
  }
  return ok;
}

void Set_XMASQUE_Force_Scales(const double* forces) {
  XMASQUE_Section_Values V;
  Calc_XMASQUE_Section_Values(C.Section, XMASQUE_SELECT_ALL, 3, &V);
  double N = forces[0], My = forces[1] - V.Z_C * N, Mz = forces[2] + V.Y_C * N, F4 = forces[3];
  double a = V.Area > 0 ? 1 / V.Area : 1;
  double m2 = V.Main_1 * V.Main_1 + V.Main_2 * V.Main_2;
  double b = m2 > 0 ? 1 / std::sqrt(m2) : 1;
  double c = V.Offset_Sq > 0 ? 1 / V.Offset_Sq : 1;
  double d = a * N * N + b * (My * My + Mz * Mz) + c * F4 * F4;
  if (d > 0) {
    // The scales give the load, with moments taken about the centroid, a length of 1. For area
    // 0.25 and N = 10 alone, a = 4, d = 400 and Scale_N = 0.1. A zero load has no length to divide
    // by and gets scales of 1.
    C.Scale_N = std::sqrt(a / d);
    C.Scale_My = C.Scale_Mz = std::sqrt(b / d);
    C.Scale_4 = std::sqrt(c / d);
  } else {
    C.Scale_N = C.Scale_My = C.Scale_Mz = C.Scale_4 = 1.0;
  }
}

void Estimate_XMASQUE_Plane_Start(const double* forces, XMASQUE_Polar_Plane* plane) {
  *plane = XMASQUE_Polar_Plane{0, -0.0001, 0, 0};
  XMASQUE_Section_Record* s = C.Section;
  XMASQUE_Section_Values V;
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ALL, 2, &V);
  double lo = 0, hi = 0;
  bool first = true;
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) {
    const XMASQUE_Law_Record* law = Get_XMASQUE_Group(s, i)->Law;
    int typ = Get_XMASQUE_Law_Typ(law);
    if (typ != 1 && typ != 2) continue;
    double e = law->Eval.Prestrain.Eps0;
    if (first) lo = hi = e, first = false;
    lo = std::fmin(lo, e), hi = std::fmax(hi, e);
  }
  // Middle of the smallest and largest prestrain among laws of type 1 and 2, or 0 if there are
  // none.
  double m = (lo + hi) / 2;
  double N = forces[0], My = forces[1] - V.Z_C * N, Mz = forces[2] + V.Y_C * N;
  double b1 = V.Main_1 > 0 ? 1 / V.Main_1 : 1, b2 = V.Main_2 > 0 ? 1 / V.Main_2 : 1;
  double a = V.Area > 0 ? 1 / V.Area : 1;
  double c = std::cos(V.Main_Angle), sn = std::sin(V.Main_Angle);
  double u = (My * c + Mz * sn) * b1, w = (Mz * c - My * sn) * b2;
  if (u != 0 || w != 0) {
    plane->Angle = std::atan2(w, u) + V.Main_Angle;
    double g = std::hypot(V.Main_1, V.Main_2) * a;
    // The moments set only the direction; the size comes from the section's radius of gyration,
    // the root of g. The cap joins smoothly, as g = 0.0001 gives 0.01 / 0.01 = 1.
    plane->Kappa = g >= 0.0001 ? 0.01 / std::sqrt(g) : 1;
  }
  // Chosen so that the strain at the centroid is -0.0001 - m whatever the curvature.
  plane->Eps0 = -0.0001 - m - plane->Kappa * (V.Y_C * std::cos(plane->Angle) + V.Z_C * std::sin(plane->Angle));
}

int Calc_XMASQUE_Mean_Prestrain(XMASQUE_Section_Record* section, int selection, XMASQUE_Polar_Plane* plane) {
  if (!section || !plane) return 0;
  *plane = XMASQUE_Polar_Plane{};
  Update_XMASQUE_Section(section, 0);
  double A = 0, Ne = 0, Sy = 0, Sz = 0;
  int ok = 1;
  for (int i = 0; i < Count_XMASQUE_Groups(section); ++i) {
    const XMASQUE_Group_Record* g = Get_XMASQUE_Group(section, i);
    if (!Selected(g, selection)) continue;
    double f = g->Params.Factor, F[4];
    if (!Integrate(g, &Area_Block, f, F, nullptr)) {
      ok = 0;
      continue;
    }
    A += F[0];
    // With the law's prestrain as working plane the stress equals the prestrain, so F[0] is its
    // integral over the group. Areas 2 and 1 with prestrains 0.001 and 0.004 give Ne = 0.006 and a
    // mean of 0.002.
    Prestrain_Block.Working = g->Law ? g->Law->Eval.Prestrain : XMASQUE_Polar_Plane{};
    if (!Integrate(g, &Prestrain_Block, f, F, nullptr)) {
      ok = 0;
      continue;
    }
    Ne += F[0], Sy -= F[2], Sz += F[1];
  }
  // With zero area inv is 0 as well, which yields a zero plane instead of a division by zero.
  double inv = A > 0 ? 1 / A : A;
  plane->Eps0 = Ne * inv;
  XMASQUE_Cartesian_Plane c{0, Sy * inv, Sz * inv, 0};
  XMASQUE_Polar_Plane p;
  Convert_Strain_Plane_To_Polar(&c, &p);
  plane->Kappa = p.Kappa;
  plane->Angle = p.Angle;
  return ok;
}
