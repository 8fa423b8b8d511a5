// Analysis kinds of the current section: strain state of a plane through two fibre strains,
// state under given forces, ultimate limit state, required reinforcement, and the resultants
// with lever arm; each fills one result record with the strains and stresses at the section's
// points (at most 256).
#include <algorithm>
#include <cmath>

#include "gensection/xmasque_plane_util.h"

using namespace xmasque_detail;

namespace {

// Borrowed pointer: the functions here set, read and drop it but do not free the section.
// Run_XMASQUE_Request analyses whatever it points to.
XMASQUE_Section_Record* Current = nullptr;
// With 0, incoming moments refer to the origin and Run_XMASQUE_Request moves them to the centroid;
// with 1 they already refer to the centroid and are used as given.
int Current_Mode = 0;
constexpr double DEG = 57.29577951308232;
const XMASQUE_Solver_Tolerance FINE = {1e-6, 100};

// Visits the section points in order; returns false for a group that has no points to give.
template <class F>
bool Each_Point(const XMASQUE_Section_Record* s, F visit) {
  // A bad group or item stops the walk after earlier points have already been visited, so on false
  // a caller has to discard what its visitor gathered.
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) {
    const XMASQUE_Group_Record* g = Get_XMASQUE_Group(s, i);
    const Ptr_Array_Record* m = g->Members;
    switch (g->Type) {
      case XMASQUE_POINT_GROUP:
      case XMASQUE_AREA_GROUP:
      case XMASQUE_LINE_GROUP:
        if (!m || m->count == 0) return false;
        for (int k = 0; k < m->count; ++k) {
          const void* item = m->items[k];
          if (!item) return false;
          if (g->Type == XMASQUE_POINT_GROUP) {
            const XMASQUE_Node_Record* n =
                static_cast<const XMASQUE_Node_Record*>(static_cast<const XMASQUE_Group_Item*>(item)->Object);
            visit(g, n->Y, n->Z);
          } else if (g->Type == XMASQUE_AREA_GROUP) {
            const XMASQUE_Edge_Record* e = static_cast<const XMASQUE_Edge_Record*>(item);
            // An area edge gives just its start, since in a closed outline its end is the start of
            // the next edge.
            visit(g, e->Start->Y, e->Start->Z);
          } else {
            const XMASQUE_Edge_Record* e =
                static_cast<const XMASQUE_Edge_Record*>(static_cast<const XMASQUE_Group_Item*>(item)->Object);
            // A line gives both ends, so two lines meeting at a node yield that node twice.
            visit(g, e->Start->Y, e->Start->Z);
            visit(g, e->End->Y, e->End->Z);
          }
        }
        break;
      case XMASQUE_CIRCLE_GROUP: {
        if (!g->Centre) return false;
        // 32-gon of the circle's area; a hole runs the other way.
        double a = 2 * PI / XMASQUE_CIRCLE_POINTS, r = std::fabs(g->Radius) * std::sqrt(a / std::sin(a));
        // The corner radius comes from equating n/2·R²·sin a with π·r². For r = 1 and 32 corners R
        // is about 1.0032, so the corners lie slightly outside the circle.
        double dir = g->Radius < 0 ? -1 : 1;
        for (int k = 0; k < XMASQUE_CIRCLE_POINTS; ++k)
          visit(g, g->Centre->Y + r * std::cos(dir * k * a), g->Centre->Z + r * std::sin(dir * k * a));
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

struct Centroid {
  double A, Y, Z;
};

// Also stores the centroid in the record. Run_XMASQUE_Kind_Scaled_Reinforcement bypasses this and
// relies on its caller for those two fields.
Centroid Concrete_Centroid(XMASQUE_Section_Record* s, XMASQUE_Analysis_Result* r) {
  XMASQUE_Section_Values V;
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ONE_SIDED, 1, &V);
  r->Centroid_Y = V.Y_C, r->Centroid_Z = V.Z_C;
  return Centroid{V.Area, V.Y_C, V.Z_C};
}

// Moves moments from the centroid to the origin, the reference in which the solvers are called.
// With N = -100, c.Z = 0.5 and My = 20 the moment becomes 20 - 50 = -30; Forces_Out turns it back
// into 20.
void To_Origin(double* F, const Centroid& c) {
  F[1] += c.Z * F[0];
  F[2] -= c.Y * F[0];
}

void Forces_Out(XMASQUE_Analysis_Result* r, const double* F, const Centroid& c, double scale) {
  r->N = F[0] * scale;
  r->My = (F[1] - c.Z * F[0]) * scale;
  r->Mz = (F[2] + c.Y * F[0]) * scale;
}

// Turns a load factor into the scale for Forces_Out, 1.25 giving 0.8. A zero factor gives zero
// forces in the record instead of an infinite value.
double Inverse(double lambda) { return lambda != 0 ? 1 / lambda : 0; }

bool Extents_Out(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane& p, XMASQUE_Analysis_Result* r) {
  XMASQUE_Strain_Extents x;
  if (!Get_XMASQUE_Strain_Extents(s, &p, &x)) return false;
  r->Min2 = x.Min2, r->Min1 = x.Min1, r->Max1 = x.Max1, r->Max2 = x.Max2;
  return true;
}

bool Axis_Out(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane& p, XMASQUE_Analysis_Result* r) {
  double axis[3];
  if (!Normalize_XMASQUE_Axis_Angle(s, &p, axis)) return false;
  r->Axis_Angle = axis[0] * DEG, r->Axis_Y = axis[1], r->Axis_Z = axis[2];
  return true;
}

void Plane_Out(const XMASQUE_Polar_Plane& p, XMASQUE_Analysis_Result* r) {
  r->Eps0 = p.Eps0;
  r->Plane_Angle = p.Angle * DEG;
}

// Finishing steps of a kind from the result plane and the forces it carries.
int Finish(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane& p, const double* F, const Centroid& c, double scale,
           bool axis, XMASQUE_Analysis_Result* r) {
  // Plane and forces are written before the steps that can fail, so a return of 0 leaves the
  // record partly filled. Run_XMASQUE_Request clears it in that case.
  Plane_Out(p, r);
  Forces_Out(r, F, c, scale);
  if (!Extents_Out(s, p, r)) return 0;
  if (axis && !Axis_Out(s, p, r)) return 0;
  return Calc_XMASQUE_Point_Results(s, &p, r);
}

}  // namespace

int Set_Current_XMASQUE_Section(XMASQUE_Section_Record* section, int mode, int reset) {
  if (reset) Current = nullptr;
  // A null section without reset keeps the previous one, yet the mode below is still replaced; any
  // mode other than 1 counts as 0.
  if (section) Current = section;
  Current_Mode = mode == 1;
  return 1;
}

int Clear_Current_XMASQUE_Section() {
  bool had = Current != nullptr;
  Current = nullptr;
  return had ? 1 : 0;
}

// Entry k belongs to the k-th point visited by Each_Point, so a reader of the record has to walk
// the groups in the same order. Surplus points are skipped without making the call fail.
int Calc_XMASQUE_Point_Results(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                               XMASQUE_Analysis_Result* r) {
  int k = 0;
  return Each_Point(section, [&](const XMASQUE_Group_Record* g, double y, double z) {
           // Points beyond the 256th have no place in the record and are not written.
           if (k >= XMASQUE_POINT_COUNT) return;
           Calc_XMASQUE_Plane_Strain(section, plane, y, z, &r->Strains[k]);
           Calc_XMASQUE_Law_Stress(g->Law, r->Strains[k], &r->Stresses[k]);
           ++k;
         })
             ? 1
             : 0;
}

// Looks for the lowest strain among area and circle points and the highest among line and point
// groups. The coordinates go into fields that otherwise hold the strain extents, so the two uses
// must not overlap in time.
int Find_XMASQUE_Extreme_Points(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                XMASQUE_Analysis_Result* r) {
  double s_min = 1e10, s_max = -1e10, c[2] = {0, 0}, t[2] = {0, 0};
  bool ok = Each_Point(section, [&](const XMASQUE_Group_Record* g, double y, double z) {
    double e;
    Calc_XMASQUE_Plane_Strain(section, plane, y, z, &e);
    if (g->Type == XMASQUE_AREA_GROUP || g->Type == XMASQUE_CIRCLE_GROUP) {
      // The strict comparison keeps the first of several points with equal strain.
      if (e < s_min) s_min = e, c[0] = y, c[1] = z;
    } else if (e > s_max) {
      s_max = e, t[0] = y, t[1] = z;
    }
  });
  if (!ok) return 0;
  // With no groups the compression point gets 1e10, which Run_XMASQUE_Kind_Lever_Arm reads as "no
  // point found".
  if (Count_XMASQUE_Groups(section) == 0) {
    r->Spare2 = 1e10, r->Min2 = 1e10, r->Min1 = 0, r->Max1 = 0;
    return 1;
  }
  // Spare2, Min2, Min1 and Max1 are addressed as one array of four, so they have to stay adjacent
  // and in this order in the record.
  double* cp = &r->Spare2;  // point fields: compression y, z, tension y, z
  // Strains -2 and 3 store both points; a section wholly on one side stores that side's point and
  // zeros the other. If a decisive strain is exactly 0 no branch may apply, and the values preset
  // by the caller remain.
  if (s_min < 0 && s_max > 0) cp[0] = c[0], cp[1] = c[1], cp[2] = t[0], cp[3] = t[1];
  else if (s_max < 0) cp[0] = c[0], cp[1] = c[1], cp[2] = 0, cp[3] = 0;
  else if (s_max >= 0 && s_min > 0) cp[0] = 0, cp[1] = 0, cp[2] = t[0], cp[3] = t[1];
  return 1;
}

int Run_XMASQUE_Kind_Fibre_Plane(XMASQUE_Section_Record* s, const double* input, int flags,
                                 XMASQUE_Analysis_Result* r) {
  XMASQUE_Polar_Plane p;
  double F[4];
  if (!Calc_XMASQUE_Plane_From_Fibre_Strains(s, input, flags, &p)) return 0;
  // No iteration is needed: the plane is fixed by the fibre strains, and the forces follow by
  // integrating the stresses it causes.
  if (!Calc_XMASQUE_Section_Forces(s, &p, 1.0, F)) return 0;
  Centroid c = Concrete_Centroid(s, r);
  return Finish(s, p, F, c, 1.0, true, r);
}

// The forces come in about the centroid and are overwritten with those of the final plane about
// the origin.
int Run_XMASQUE_Kind_Service_State(XMASQUE_Section_Record* s, double* forces, XMASQUE_Analysis_Result* r) {
  Centroid c = Concrete_Centroid(s, r);
  double F[4] = {forces[0], forces[1], forces[2], 0};
  To_Origin(F, c);
  XMASQUE_Plane_Solution_Record ps{};
  if (!Solve_XMASQUE_Plane_Or_Limit(s, F, 1.0, &FINE, &ps, 0)) return 0;
  XMASQUE_Polar_Plane p = ps.Plane;
  double u;
  if (!Utilisation_Of(s, p, &u)) return 0;
  // Slightly past the limit, the ultimate plane is taken instead if it carries practically the
  // whole load. Utilisation 1.1 with load factor 0.997 is accepted, 0.99 is refused, and
  // utilisation 1.2 or more fails at once.
  if (u > 1) {
    if (u >= 1.2) return 0;
    XMASQUE_Limit_State_Record L{};
    if (!Calc_XMASQUE_Limit_State_Unit(s, F, 1.0, &FINE, &L, 0) || L.Load_Factor <= 0.995) return 0;
    p = L.Plane;
  }
  double G[4];
  // Integrated again so that the reported forces match the plane that was kept, which may be the
  // limit plane.
  Calc_XMASQUE_Section_Forces(s, &p, 1.0, G);
  std::copy(G, G + 3, forces);
  return Finish(s, p, G, c, 1.0, true, r);
}

int Run_XMASQUE_Kind_Limit_State(XMASQUE_Section_Record* s, double* forces, XMASQUE_Analysis_Result* r) {
  Centroid c = Concrete_Centroid(s, r);
  double F[4] = {forces[0], forces[1], forces[2], 0};
  To_Origin(F, c);
  XMASQUE_Limit_State_Record L{};
  if (!Calc_XMASQUE_Limit_State_Unit(s, F, 1.0, &FINE, &L, 0)) return 0;
  r->Load_Factor = L.Load_Factor;
  // The plane and its strains are those of the ultimate state, while the forces are divided by the
  // load factor: an ultimate N of -500 at factor 1.25 is reported as -400.
  return Finish(s, L.Plane, L.Forces, c, Inverse(L.Load_Factor), true, r);
}

// Tries the lowest permitted reinforcement factor and scales it down by the spare capacity. Unlike
// the other force kinds it expects the forces about the origin.
int Run_XMASQUE_Kind_Scaled_Reinforcement(XMASQUE_Section_Record* s, double* forces,
                                          const XMASQUE_Design_Request* q, const XMASQUE_Section_Values* v,
                                          XMASQUE_Analysis_Result* r) {
  // Written as a negated condition so that a NaN is refused too; the bounds also protect the
  // divisions by the areas below.
  if (!(q->Factor_Lo >= 0.0001 && q->Unit_Area > 0 && v->Area >= 0.0001)) return 0;
  Centroid c{v->Area, v->Y_C, v->Z_C};
  double F[4] = {forces[0], forces[1], forces[2], 0};
  XMASQUE_Limit_State_Record L{};
  XMASQUE_Strain_Extents x;
  double x0 = q->Factor_Lo;
  if (!Calc_XMASQUE_Limit_State_Unit(s, F, x0, &FINE, &L, 0) || !Get_XMASQUE_Strain_Extents(s, &L.Plane, &x)) return 0;
  double gamma = q->Safety >= 0.0001 ? q->Safety : Safety_From_XMASQUE_Steel_Strain(x.Max2);
  // The lowest reinforcement has no reserve, so the caller has to search for a larger factor.
  if (L.Load_Factor / gamma <= 1) return 0;
  // The areas cancel, leaving x1 = x0 / (load factor / gamma). With x0 = 0.5, unit area 20 and
  // area 4000, rho0 is 0.25 percent; a reserve of 1.25 gives 0.2 percent and x1 = 0.4.
  double rho0 = x0 * 100 * q->Unit_Area / v->Area, rho1 = rho0 / (L.Load_Factor / gamma);
  double x1 = rho1 * 0.01 * v->Area / q->Unit_Area;
  // The first limit state belongs to x0, so plane and load factor are found again for the reduced
  // steel.
  if (!Calc_XMASQUE_Limit_State_Unit(s, F, x1, &FINE, &L, 0)) return 0;
  r->Load_Factor = L.Load_Factor;
  r->Factor = x1;
  double G[4];
  Calc_XMASQUE_Section_Forces(s, &L.Plane, x1, G);
  std::copy(G, G + 3, forces);
  return Finish(s, L.Plane, G, c, Inverse(L.Load_Factor), false, r);
}

int Run_XMASQUE_Kind_Required_Reinforcement(XMASQUE_Section_Record* s, double* forces,
                                            const XMASQUE_Design_Request* q, XMASQUE_Analysis_Result* r) {
  Centroid c = Concrete_Centroid(s, r);
  double F[4] = {forces[0], forces[1], forces[2], 0};
  To_Origin(F, c);
  XMASQUE_Section_Values v{};
  v.Area = c.A, v.Y_C = c.Y, v.Z_C = c.Z;
  // The cheap attempt comes first; the factor search below runs when the attempt fails for any
  // reason.
  if (Run_XMASQUE_Kind_Scaled_Reinforcement(s, F, q, &v, r)) return 1;
  XMASQUE_Required_Factor_Record R{};
  // A factor search that ends short of the required capacity (code 2) gives no design.
  if (!Calc_XMASQUE_Required_Factor(s, F, q, &FINE, &R) || R.Code == 0x1000 || R.Code == 2) return 0;
  r->Load_Factor = R.Limit_State.Load_Factor;
  r->Factor = R.Factor;
  double G[4];
  Calc_XMASQUE_Section_Forces(s, &R.Limit_State.Plane, R.Factor, G);
  std::copy(G, G + 3, forces);
  return Finish(s, R.Limit_State.Plane, G, c, Inverse(R.Limit_State.Load_Factor), false, r);
}

// Reuses record fields for other quantities: Axis_Angle holds the distance between the two
// resultants, Axis_Y and Axis_Z hold depths measured from the extreme compression point.
int Run_XMASQUE_Kind_Lever_Arm(XMASQUE_Section_Record* s, const double* input, int flags,
                               XMASQUE_Analysis_Result* r) {
  XMASQUE_Polar_Plane p;
  double* side = &r->N;  // tension side N, y, z, then compression side N, y, z
  double* points = &r->Spare2;
  int ok = 0;
  if (Calc_XMASQUE_Plane_From_Fibre_Strains(s, input, flags, &p) && Calc_XMASQUE_Side_Resultants(s, &p, 1.0, side)) {
    double N1 = side[0], N2 = side[3];
    // Resultants at (0, 0.1) and (0.3, 0.5) are 0.5 apart. With one side unloaded there is no
    // couple, hence 0.
    r->Axis_Angle = (N1 != 0 && N2 != 0) ? std::hypot(side[1] - side[4], side[2] - side[5]) : 0;
    if (N1 == 0 && N2 == 0) {
      ok = 1;
    } else {
      double axis[3];
      // The preset marks coordinates that the search leaves unwritten, which the test below then
      // rejects.
      points[0] = points[1] = points[2] = points[3] = 1e10;
      if (Normalize_XMASQUE_Axis_Angle(s, &p, axis) && Find_XMASQUE_Extreme_Points(s, &p, r) &&
          points[0] != 1e10 && points[1] != 1e10 && points[2] != 1e10 && points[3] != 1e10) {
        double a = axis[0], sa = std::sin(a), ca = std::cos(a);
        // Both depths are projections on the normal (sin a, -cos a) of the axis. For a = 0, axis z
        // = 0.2, compression point z = 0.3 and tension point z = -0.25 they are 0.1 and 0.55.
        r->Axis_Y = (axis[1] - points[0]) * sa - (axis[2] - points[1]) * ca;
        r->Axis_Z = (points[2] - points[0]) * sa - (points[3] - points[1]) * ca;
        ok = 1;
      }
    }
  }
  // The four fields served as scratch space and are zeroed on success as well as on failure.
  points[0] = points[1] = points[2] = points[3] = 0;
  return ok;
}

// The forces go to the solver unchanged, so they must already refer to the origin. A null plane
// merely asks whether a solution exists.
int Get_XMASQUE_Plane_Of_Forces(XMASQUE_Section_Record* section, const double* forces, XMASQUE_Polar_Plane* plane) {
  XMASQUE_Plane_Solution_Record ps{};
  if (!Solve_XMASQUE_Plane_Or_Limit(section, forces, 1.0, &FINE, &ps, 0)) return 0;
  if (plane) *plane = ps.Plane;
  return 1;
}

// Returns 1 even without a section or after a failed kind; a failure shows as a cleared record.
// Kind 4 reads v up to index 5.
int Run_XMASQUE_Request(int kind, const double* v, XMASQUE_Analysis_Result* r) {
  *r = XMASQUE_Analysis_Result{};
  XMASQUE_Section_Record* s = Current;
  if (!s) return 1;
  Invalidate_XMASQUE_Section(s, 0x7 | XMASQUE_ST_OFFSETS_CHECKED);
  double F[3] = {v[0], v[1], v[2]};
  if (!Current_Mode) {
    XMASQUE_Section_Values V;
    Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ONE_SIDED, 1, &V);
    F[1] = v[1] - V.Z_C * F[0];
    F[2] = v[2] + V.Y_C * F[0];
  }
  int ok = 0;
  // For kinds 1 and 5 the first value is an angle in degrees, for kinds 2 to 4 it is the axial
  // force.
  double plane_input[3] = {v[0] * 0.017453292519943295, v[1], v[2]};
  int fibre_flags = v[3] == 1.0 ? 0x10 : 0x20;
  // Saved before the call because a kind may overwrite F.
  if (kind >= 2 && kind <= 4) std::copy(F, F + 3, r->Input);
  switch (kind) {
    case 1:
      ok = Run_XMASQUE_Kind_Fibre_Plane(s, plane_input, fibre_flags, r);
      break;
    case 2:
      ok = Run_XMASQUE_Kind_Service_State(s, F, r);
      break;
    case 3:
      ok = Run_XMASQUE_Kind_Limit_State(s, F, r);
      break;
    case 4: {
      XMASQUE_Section_Values V1, V2;
      Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ONE_SIDED, 0, &V1);
      Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_MARKED_STEEL, 0, &V2);
      double A1 = V1.Area, A2 = V2.Area;
      // The lower factor turns a percentage of the section area into a multiple of the marked
      // steel: 0.2 percent of 4000 with 8 of steel gives 1. Without marked steel it is 0, which
      // the scaled attempt refuses.
      XMASQUE_Design_Request q{A2 > 0 ? 0.01 * v[4] * A1 / A2 : 0, 100 * v[5] * A1, A2, v[3]};
      ok = Run_XMASQUE_Kind_Required_Reinforcement(s, F, &q, r);
      break;
    }
    case 5:
      ok = Run_XMASQUE_Kind_Lever_Arm(s, plane_input, fibre_flags, r);
      break;
    default:
      break;
  }
  if (!ok) *r = XMASQUE_Analysis_Result{};
  return 1;
}
