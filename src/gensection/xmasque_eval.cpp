// Evaluation of a prepared stress-strain law at a strain (stress and tangent slope) and the
// strain and stress at one point of a group for a strain plane.
#include <cmath>

#include "gensection/xmasque.h"

double XMASQUE_Prestrain_Factor = 1.0;

const XMASQUE_Law_Segment* Find_XMASQUE_Law_Segment(const XMASQUE_Law_Eval_Block* block, double eps) {
  if (!block) return nullptr;
  // A strain equal to an end belongs to the lower segment; the first reaches down without limit.
  for (int i = 0; i < block->Segment_Count && i < XMASQUE_MAX_SEGMENTS; ++i)
    if (block->Segments[i].End >= eps) return &block->Segments[i];
  return nullptr;
}

void Eval_XMASQUE_Law_Segment(const XMASQUE_Law_Segment* s, double eps, double* stress, double* slope) {
  double f = 0, df = 0;
  double x = s->B * (eps - s->R), n = s->N;
  switch (s->Kind) {
    case 0:
      break;
    case 1:
      f = x, df = 1;
      break;
    case 2:
      f = (2 - x) * x, df = 2 * (1 - x);
      break;
    case 4:
      if (x < 1) {
        double d = 1 + (n - 2) * x;
        f = (n - x) * x / d;
        df = (n - (2 + (n - 2) * x) * x) / (d * d);
      } else {
        f = 1;
      }
      break;
    case 5:
      if (x < 1) {
        double x3 = x * x * x, d = x3 + 2;
        f = 3 * x / d;
        df = 6 * (1 - x3) / (d * d);
      } else {
        f = 1;
      }
      break;
    case 6:
      if (x < 1) {
        double r = std::sqrt(1 - x * x);
        f = 1 - r;
        df = x / r;
      } else {
        f = 1;
      }
      break;
    default:  // kind 3 and every kind above 6
      if (x < 1) {
        f = 1 - std::pow(1 - x, n);
        df = n * std::pow(1 - x, n - 1);
      } else {
        f = 1;
      }
      break;
  }
  if (stress) *stress = s->S0 + s->A * f;
  if (slope) *slope = s->A * s->B * df;
}

int Calc_XMASQUE_Point_State(const XMASQUE_Group_Record* group, const XMASQUE_Polar_Plane* plane, double y, double z,
                             double* strain, double* stress) {
  if (!strain && !stress) return 1;
  XMASQUE_Polar_Plane p = plane ? *plane : XMASQUE_Polar_Plane{};
  double eps = p.Eps0 + p.Kappa * (y * std::cos(p.Angle) + z * std::sin(p.Angle));
  const XMASQUE_Law_Record* law = group ? group->Law : nullptr;
  if (law) {
    const XMASQUE_Polar_Plane& v = law->Eval.Prestrain;
    if (v.Eps0 != 0 || v.Kappa != 0)
      eps += XMASQUE_Prestrain_Factor * (v.Eps0 + v.Kappa * (y * std::cos(v.Angle) + z * std::sin(v.Angle)));
  }
  if (group) eps -= p.X4 * (group->Offset.E0 + group->Offset.Ky * y + group->Offset.Kz * z);
  if (strain) *strain = eps;
  if (stress) {
    // Without a law there is nothing to evaluate: the point carries no stress.
    *stress = 0;
    const XMASQUE_Law_Segment* s = law ? Find_XMASQUE_Law_Segment(&law->Eval, eps) : nullptr;
    if (s && s->Kind >= 0) Eval_XMASQUE_Law_Segment(s, eps, stress, nullptr);
  }
  return 1;
}
