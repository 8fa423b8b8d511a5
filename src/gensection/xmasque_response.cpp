// Section response to a strain plane: the four generalised forces (N, My, Mz, F4) that the
// groups carry and their tangent, group by group in the plane's turned system, with base laws,
// law prestrains, group strain offsets and the global force factors.
#include <cmath>
#include <utility>

#include "gensection/xmasque.h"

namespace {

// Adds up forces and tangent of a section for one strain plane. The section's reference system is
// turned into the plane's direction, each group is integrated there, and the sum is turned back
// before the global force factors act on it. A group whose strain offset or law prestrain changes
// the direction gets a further turn of its own, undone before the next group. Reference system and
// law prestrain are shared state, changed for the duration and then put back, so evaluations of
// one section cannot overlap.
constexpr double PI = 3.14159265358979323846;
constexpr int OWN_DIAGONAL[4] = {0, 2, 1, 3};  // force index paired with each plane variable

// Turns a record of the turned system back by the angle a: indices 1 and 2 form a pair.
void Turn_Back(XMASQUE_Response_Record* r, double a, bool fourth) {
  double c = std::cos(a), s = std::sin(a);
  // Both new values need both old ones, hence the temporaries; 90° takes (1, 0) to (0, 1). Columns
  // and then rows of the tangent pass through it, so both of its indices are turned.
  auto pair = [&](double& p, double& q) {
    double np = p * c - q * s, nq = q * c + p * s;
    p = np, q = nq;
  };
  pair(r->Forces[1], r->Forces[2]);
  for (int row = 0; row < 4; ++row) {
    if (row == 3 && !fourth) continue;
    pair(r->Tangent[row][1], r->Tangent[row][2]);
  }
  for (int col = 0; col < 4; ++col) {
    if (col == 3 && !fourth) continue;
    pair(r->Tangent[1][col], r->Tangent[2][col]);
  }
}

void Add_Into(XMASQUE_Response_Record* acc, const XMASQUE_Response_Record& t, bool fourth) {
  for (int j = 0; j < 4; ++j)
    if (j < 3 || fourth) acc->Forces[j] += t.Forces[j];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if ((i < 3 && j < 3) || fourth) acc->Tangent[i][j] += t.Tangent[i][j];
}

// Fourth force and fourth row and column from the offset o (e0, ky, kz) of the group.
void Fill_Fourth(XMASQUE_Response_Record* t, const XMASQUE_Strain_Offset& o) {
  double o0 = o.E0, o1 = o.Ky, o2 = o.Kz;
  double (*T)[4] = t->Tangent;
  t->Forces[3] = o0 * t->Forces[0] + o2 * t->Forces[1] - o1 * t->Forces[2];
  // Column 3 must be complete first: the fourth row and T[3][3] are built from it.
  for (int r = 0; r < 3; ++r) T[r][3] = o0 * T[r][0] + o2 * T[r][1] - o1 * T[r][2];
  T[3][0] = -T[0][3];
  T[3][1] = -T[2][3];
  T[3][2] = T[1][3];
  T[3][3] = -(o0 * T[0][3] + o1 * T[1][3] + o2 * T[2][3]);
}

// One group evaluated with one law and weight w, added to the accumulator.
int Add_Group_Contribution(XMASQUE_Section_Record* s, XMASQUE_Law_Record* law, const XMASQUE_Polar_Plane& plane,
                           const XMASQUE_Group_Record* g, double w, XMASQUE_Response_Record* acc, int what) {
  if (w == 0) return 1;
  XMASQUE_Reference_System base = s->Reference;
  bool offset = (s->Options.Flags & XMASQUE_OPT_OFFSETS) && Is_XMASQUE_Strain_Offset_Active(&g->Offset);
  XMASQUE_Strain_Offset o{};
  if (offset) Transform_XMASQUE_Strain_Plane(&g->Offset, base.Y0, base.Z0, base.Angle, &o);
  // A reference into the law, which several groups can share; the scaled prestrain is replaced by
  // the saved copy before returning.
  XMASQUE_Polar_Plane& pre = law->Eval.Prestrain;
  bool prestrain = pre.Eps0 != 0 || pre.Kappa != 0;
  XMASQUE_Polar_Plane saved_pre = pre;
  if (prestrain && XMASQUE_Prestrain_Factor != 1.0) {
    pre.Eps0 *= XMASQUE_Prestrain_Factor;
    pre.Kappa *= XMASQUE_Prestrain_Factor;
  }
  // The angle of plane is not used here: the section is expected to stand turned into it already.
  XMASQUE_Polar_Plane section_plane{0, plane.Eps0, plane.Kappa, 0};
  XMASQUE_Polar_Plane& work = law->Eval.Working;
  work = section_plane;
  double beta = 0;
  if (offset || prestrain) {
    XMASQUE_Polar_Plane Q = prestrain ? pre : XMASQUE_Polar_Plane{};
    if (offset && plane.X4 != 0) {
      XMASQUE_Cartesian_Plane c{o.E0, o.Ky, o.Kz, 0};
      XMASQUE_Polar_Plane R;
      Convert_Negated_Strain_Plane_To_Polar(&c, plane.X4, &R);
      Add_XMASQUE_Polar_Planes(&R, &Q, &Q);
    }
    Add_XMASQUE_Polar_Planes(&section_plane, &Q, &work);
    // The integration gets a plane of angle 0, so a sum with another direction needs the section
    // turned by beta as well, and the offset with it. Angles up to 1e-10 count as 0.
    if (work.Kappa != 0 && std::fabs(work.Angle) > 1e-10) {
      beta = work.Angle;
      Set_XMASQUE_Reference_System(s, base.Y0, base.Z0, base.Angle + beta, 0);
      Update_XMASQUE_Section(s, 0);
      Transform_XMASQUE_Strain_Plane(&o, 0, 0, beta, &o);
    }
  }
  work.Angle = 0;
  work.X4 = 0;
  // Without offset or turn the group goes straight into the accumulator; otherwise temp is needed,
  // since turning acc would turn the earlier groups again.
  bool direct = !offset && beta == 0;
  XMASQUE_Response_Record temp{};
  int ok = Integrate_XMASQUE_Group(g, &law->Eval, w, direct ? acc : &temp, what, nullptr);
  if (offset) Fill_Fourth(&temp, o);
  if (beta != 0) {
    Turn_Back(&temp, beta, offset);
    Add_Into(acc, temp, offset);
    Copy_XMASQUE_Reference_System(s, &base, 0);
    Update_XMASQUE_Section(s, 0);
  } else if (offset) {
    Add_XMASQUE_Response(acc, &temp, acc);
  }
  pre = saved_pre;
  return ok;
}

// Forces and tangent of every group; what selects forces only or everything.
int Section_Loop(XMASQUE_Section_Record* s, const XMASQUE_Polar_Plane* in, double factor,
                 XMASQUE_Response_Record* acc, int what) {
  *acc = XMASQUE_Response_Record{};
  XMASQUE_Polar_Plane plane = *in;
  if (plane.Kappa < 0) plane.Kappa = -plane.Kappa, plane.Angle += PI;  // the same strains, kappa >= 0
  XMASQUE_Reference_System base = s->Reference;
  if (plane.Angle != 0) Set_XMASQUE_Reference_System(s, base.Y0, base.Z0, base.Angle + plane.Angle, 0);
  Update_XMASQUE_Section(s, 0);
  int ok = 1;
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) {
    const XMASQUE_Group_Record* g = Get_XMASQUE_Group(s, i);
    XMASQUE_Law_Record* law = g->Law;
    // A group without law makes the return value 0, yet the remaining groups are still summed.
    if (!law) {
      ok = 0;
      continue;
    }
    // The factor reaches just the groups with law type 2 and non-zero flags: with factor 2 and
    // Params.Factor 0.5 such a group weighs 1, and another with the same Params.Factor weighs 0.5.
    double w = (Get_XMASQUE_Law_Typ(law) == 2 && g->Params.Flags != 0) ? factor : 1.0;
    w *= g->Params.Factor;
    if (!Add_Group_Contribution(s, law, plane, g, w, acc, what)) {
      ok = 0;
      continue;
    }
    // The base law acts on the same group with its own weight; a Base_Factor of -1 subtracts it. A
    // base of the base is not followed.
    if (law->Base && law->Base != law && law->Base_Factor != 0) {
      XMASQUE_Response_Record temp{};
      if (!Add_XMASQUE_Law_Response(s, law->Base, &plane, g, w * law->Base_Factor, &temp, what)) ok = 0;
      Add_XMASQUE_Response(acc, &temp, acc);
    }
  }
  if (plane.Angle != 0) {
    Turn_Back(acc, plane.Angle, s->Options.Flags & XMASQUE_OPT_OFFSETS);
    Copy_XMASQUE_Reference_System(s, &base, 0);
  }
  const double* f = Get_XMASQUE_Force_Factors(nullptr);
  if (f) {
    for (int c = 0; c < 4; ++c) acc->Forces[c] *= f[c];
    if (what & XMASQUE_WANT_TANGENT) {
      for (int r = 0; r < 4; ++r) {
        double fr = f[OWN_DIAGONAL[r]];
        // With f[2] = 0 this clears column 2 and row 1, the variable paired with force 2, and the
        // next line puts 1e-6 into Tangent[1][2].
        for (int c = 0; c < 4; ++c) acc->Tangent[r][c] *= f[c] * fr;
        if (fr == 0) acc->Tangent[r][OWN_DIAGONAL[r]] = 1e-6;  // keeps the matrix regular
      }
    }
  }
  return ok;
}

}  // namespace

// Adds to response without clearing it. A null plane counts as zero strain, and a factor of 0
// succeeds before the pointers are looked at.
int Add_XMASQUE_Law_Response(XMASQUE_Section_Record* section, XMASQUE_Law_Record* law,
                             const XMASQUE_Polar_Plane* plane, const XMASQUE_Group_Record* group, double factor,
                             XMASQUE_Response_Record* response, int what) {
  if (factor == 0) return 1;
  if (!section || !law || !group || !response) return 0;
  XMASQUE_Polar_Plane p = plane ? *plane : XMASQUE_Polar_Plane{};
  return Add_Group_Contribution(section, law, p, group, factor, response, what);
}

// Forces are written even when the result is 0: zeros for a missing section or plane, otherwise
// what the loop has summed.
int Sum_XMASQUE_Section_Forces(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double* forces,
                               double factor) {
  if (!forces) return 0;
  if (!section || !plane) {
    forces[0] = forces[1] = forces[2] = forces[3] = 0;
    return 0;
  }
  XMASQUE_Response_Record r;
  int ok = Section_Loop(section, plane, factor, &r, XMASQUE_WANT_FORCES);
  for (int i = 0; i < 4; ++i) forces[i] = r.Forces[i];
  return ok;
}

// Same sum as Sum_XMASQUE_Section_Forces, but with factor and forces in swapped order, which
// matters when one call is exchanged for the other.
int Calc_XMASQUE_Section_Forces(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double factor,
                                double* forces) {
  if (!forces) return 0;
  return Sum_XMASQUE_Section_Forces(section, plane, forces, factor) ? 1 : 0;
}

int Calc_XMASQUE_Section_Response(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double factor,
                                  XMASQUE_Response_Record* response) {
  if (!response) return 0;
  *response = XMASQUE_Response_Record{};
  if (!section || !plane) return 0;
  return Section_Loop(section, plane, factor, response, XMASQUE_WANT_FORCES | XMASQUE_WANT_TANGENT);
}

int Calc_XMASQUE_Ultimate_Forces(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* state, double factor,
                                 double* forces) {
  if (!section || !state || !forces) return 0;
  XMASQUE_Polar_Plane p;
  if (section->State & XMASQUE_ST_USE_HULL) {
    p = XMASQUE_Polar_Plane{};
    if (!Get_XMASQUE_Ultimate_Strain_Plane(section, state, &p) || !section->Hull) return 0;
  } else if (!Map_XMASQUE_Ultimate_Plane(section, state->Angle, state->T, &p)) {
    return 0;
  }
  return Sum_XMASQUE_Section_Forces(section, &p, forces, factor);
}
