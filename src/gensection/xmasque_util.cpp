// Plane, force and law utilities of the section analysis: the neutral axis of a plane, the
// strain at a point, the stress of a law, the resultants of the two sides of a section, moving
// force records between reference systems and the box of a section's nodes.
#include <cmath>
#include <cstring>

#include "gensection/xmasque.h"

namespace {

// The helpers share one convention: strain is Eps0 + Kappa * u, with u measured along the plane's
// angle, and a force record holds the normal force, two moments and a fourth value that a change
// of reference leaves alone. The movers shift and then turn, and the unmovers undo this in reverse
// order. Most functions only read their inputs, but the side resultants switch the section's laws
// and have to switch them back before returning.
constexpr double PI = 3.14159265358979323846;

void Move(const double* in, XMASQUE_Reference_System s, double* out) {
  // Working on a copy lets in and out be the same array.
  double f[4] = {in[0], in[1], in[2], in[3]};
  // The shift comes before the turn because Y0 and Z0 apply to the unturned moments. With f[0] =
  // -100 and Z0 = 0.2, a zero f[1] becomes 20.
  f[1] -= s.Z0 * f[0];
  f[2] += s.Y0 * f[0];
  if (s.Angle != 0) {
    double c = std::cos(s.Angle), sn = std::sin(s.Angle), my = f[1], mz = f[2];
    f[1] = my * c + mz * sn;
    f[2] = mz * c - my * sn;
  }
  std::memcpy(out, f, sizeof f);
}

void Unmove(const double* in, XMASQUE_Reference_System s, double* out) {
  double f[4] = {in[0], in[1], in[2], in[3]};
  // Turning back first returns the moments to the axes in which Y0 and Z0 apply. The 20 of the
  // example in Move then goes back to 20 + 0.2 * -100 = 0.
  if (s.Angle != 0) {
    double c = std::cos(s.Angle), sn = std::sin(s.Angle), my = f[1], mz = f[2];
    f[1] = my * c - mz * sn;
    f[2] = mz * c + my * sn;
  }
  f[1] += s.Z0 * f[0];
  f[2] -= s.Y0 * f[0];
  std::memcpy(out, f, sizeof f);
}

XMASQUE_Reference_System System_Of(double y0, double z0, double angle, int flags) {
  XMASQUE_Reference_System s{y0, z0, angle};
  if (flags) Invert_XMASQUE_Reference_System(&s, &s, flags);
  return s;
}

}  // namespace

int Normalize_XMASQUE_Axis_Angle(const XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane,
                                 double* axis) {
  if (!section || !plane || !axis) return 0;
  double a = plane->Angle;
  // For plane angles from -PI to PI this keeps the axis angle from 0 up to 2 PI: -3/4 PI gives 7/4
  // PI, not -1/4 PI.
  axis[0] = a < -PI / 2 ? a + 5 * PI / 2 : a + PI / 2;
  double e = plane->Eps0, k = plane->Kappa, d;
  // The axis lies where Eps0 + Kappa * u is zero, so Eps0 = -0.001 and Kappa = 0.00001 give d =
  // 100. Nearly uniform strain would push it out without bound, so the distance is held at 1e10
  // with the matching sign.
  if (std::fabs(e) <= 1e10 * std::fabs(k)) d = -e / k;
  else d = e * k > 0 ? -1e10 : 1e10;
  axis[1] = d * std::cos(a);
  axis[2] = d * std::sin(a);
  return 1;
}

int Calc_XMASQUE_Plane_Strain(const XMASQUE_Section_Record*, const XMASQUE_Polar_Plane* plane, double y, double z,
                              double* strain) {
  *strain = plane->Eps0 + plane->Kappa * (y * std::cos(plane->Angle) + z * std::sin(plane->Angle));
  return 1;
}

int Calc_XMASQUE_Law_Stress(const XMASQUE_Law_Record* law, double strain, double* stress) {
  if (!law) return 0;
  XMASQUE_Law_Record copy = *law;  // the law itself is not changed
  if (!Prepare_XMASQUE_Law(&copy, nullptr)) {
    if (stress) *stress = 0;
    return 0;
  }
  double s = 0;
  // Finding no segment, or one with a negative Kind, counts as success with stress 0; only a null
  // law or a failed preparation returns 0.
  const XMASQUE_Law_Segment* seg = Find_XMASQUE_Law_Segment(&copy.Eval, strain);
  if (seg && seg->Kind >= 0) Eval_XMASQUE_Law_Segment(seg, strain, &s, nullptr);
  if (stress) *stress = s;
  return 1;
}

int Calc_XMASQUE_Law_Stress_Slope(const XMASQUE_Law_Eval_Block* block, double factor, double strain, double* stress,
                                  double* slope) {
  const XMASQUE_Law_Segment* seg = Find_XMASQUE_Law_Segment(block, strain);
  // Here a strain without a segment leaves stress and slope unwritten, so the caller has to preset
  // them.
  if (!seg) return 1;
  double s = 0, d = 0;
  if (seg->Kind >= 0) Eval_XMASQUE_Law_Segment(seg, strain, &s, &d);
  if (stress) *stress = factor * s;
  if (slope) *slope = factor * d;
  return 1;
}

int Calc_XMASQUE_Side_Resultants(XMASQUE_Section_Record* section, const XMASQUE_Polar_Plane* plane, double factor,
                                 double* r) {
  if (!section || !plane || !r) return 0;
  for (int side = 1; side <= 2; ++side) {
    Prepare_XMASQUE_Laws_Cut(section, side);
    double F[4];
    Sum_XMASQUE_Section_Forces(section, plane, F, factor);
    double* out = r + 3 * (side - 1);
    out[0] = F[0];
    // The point of action follows from the moments: F[0] = -50 and F[2] = 5 give 0.1. Without a
    // normal force there is no such point and both coordinates are set to 0.
    out[1] = F[0] != 0 ? -F[2] / F[0] : 0;
    out[2] = F[0] != 0 ? F[1] / F[0] : 0;
  }
  // Puts the laws back to the setting for side 0, as the loop leaves them cut for side 2.
  Prepare_XMASQUE_Laws_Cut(section, 0);
  return 1;
}

int Move_XMASQUE_Forces(const double* in, double y0, double z0, double angle, double* out, int flags) {
  if (!in || !out) return 0;
  Move(in, System_Of(y0, z0, angle, flags), out);
  return 1;
}

int Move_XMASQUE_Forces_Sys(const double* in, const XMASQUE_Reference_System* system, double* out, int flags) {
  if (!in || !out || !system) return 0;
  return Move_XMASQUE_Forces(in, system->Y0, system->Z0, system->Angle, out, flags);
}

int Unmove_XMASQUE_Forces(const double* in, double y0, double z0, double angle, double* out, int flags) {
  if (!in || !out) return 0;
  Unmove(in, System_Of(y0, z0, angle, flags), out);
  return 1;
}

int Unmove_XMASQUE_Forces_Sys(const double* in, const XMASQUE_Reference_System* system, double* out, int flags) {
  if (!in || !out || !system) return 0;
  return Unmove_XMASQUE_Forces(in, system->Y0, system->Z0, system->Angle, out, flags);
}

int Get_XMASQUE_Node_Box(const XMASQUE_Section_Record* section, double* box, int which) {
  if (!section || !box) return 0;
  for (int i = 0; i < Count_XMASQUE_Nodes(section); ++i) {
    const XMASQUE_Node_Record* n = Get_XMASQUE_Node(section, i);
    double y = which ? n->Y_L : n->Y, z = which ? n->Z_L : n->Z;
    // The first node seeds all four limits, so a section lying entirely on one side of the origin
    // gets a tight box. Without nodes the box is left as it was and the result is still 1.
    if (i == 0) {
      box[0] = box[1] = y, box[2] = box[3] = z;
      continue;
    }
    if (y < box[0]) box[0] = y;
    else if (y > box[1]) box[1] = y;
    if (z < box[2]) box[2] = z;
    else if (z > box[3]) box[3] = z;
  }
  return 1;
}
