// Integration of one group of the general section for a strain plane given in the turned system
// (strain = eps0 + kappa·u): the four generalised forces and their tangent, added to a record.
#include <cmath>

#include "gensection/xmasque.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// 3-point Gauss-Legendre rule on [0, 1].
const double G3_X[3] = {(1 - 0.7745966692414834) / 2, 0.5, (1 + 0.7745966692414834) / 2};
// The weights sum to 1, so the caller multiplies by the length of the piece. The rule is exact for
// polynomials up to degree 5.
const double G3_W[3] = {5.0 / 18, 4.0 / 9, 5.0 / 18};
// 5-point Gauss-Legendre rule on [0, 1]; the weights sum to 1.
const double G5_X[5] = {0.04691007703066800, 0.23076534494715845, 0.5, 0.76923465505284155, 0.95308992296933200};
const double G5_W[5] = {0.11846344252809454, 0.23931433524968324, 0.28444444444444444, 0.23931433524968324,
                        0.11846344252809454};

// Sums of a weighted point set: the integrals that build forces and tangent.
struct Sums {
  // u and v are the turned coordinates Y_L and Z_L, σ the stress and E the tangent slope of the
  // law. Strain varies with u only, so σ and E are constant along v.
  double s, su, sv;                 // ∫σ, ∫σu, ∫σv
  double e, eu, ev, euu, euv, evv;  // ∫E, ∫Eu, ∫Ev, ∫Eu², ∫Euv, ∫Ev²
};

// The weight w must already contain the length or area that the point stands for.
void Add_Point(Sums& a, double sigma, double E, double u, double v, double w) {
  a.s += w * sigma, a.su += w * sigma * u, a.sv += w * sigma * v;
  a.e += w * E, a.eu += w * E * u, a.ev += w * E * v;
  a.euu += w * E * u * u, a.euv += w * E * u * v, a.evv += w * E * v * v;
}

void Add_Scaled(Sums& a, const Sums& b, double f) {
  a.s += f * b.s, a.su += f * b.su, a.sv += f * b.sv;
  a.e += f * b.e, a.eu += f * b.eu, a.ev += f * b.ev;
  a.euu += f * b.euu, a.euv += f * b.euv, a.evv += f * b.evv;
}

// Adds factor times the sums; with an offset (e0, ky, kz) also force 3, column 3 and row 3.
void Add_Sums(XMASQUE_Response_Record* r, const Sums& a, double f, int flags, const XMASQUE_Strain_Offset* o) {
  // The moment about the second axis is -∫σu, hence the subtraction here and in the third tangent
  // column. Force 3 weights the stress with the offset strain e0 + ky·u + kz·v.
  if (flags & XMASQUE_WANT_FORCES) {
    r->Forces[0] += f * a.s;
    r->Forces[1] += f * a.sv;
    r->Forces[2] -= f * a.su;
    if (o) r->Forces[3] += f * (o->E0 * a.s + o->Ky * a.su + o->Kz * a.sv);
  }
  if (flags & XMASQUE_WANT_TANGENT) {
    double (*t)[4] = r->Tangent;
    // The row is the strain parameter (eps0, curvature along u, curvature along v) and the column
    // is the force. A row therefore has the layout of a force vector, and the plane solver passes
    // it to Scale_Forces as one.
    t[0][0] += f * a.e, t[0][1] += f * a.ev, t[0][2] -= f * a.eu;
    t[1][0] += f * a.eu, t[1][1] += f * a.euv, t[1][2] -= f * a.euu;
    t[2][0] += f * a.ev, t[2][1] += f * a.evv, t[2][2] -= f * a.euv;
    if (o) {
      double e0 = o->E0, ky = o->Ky, kz = o->Kz;
      double e_off = e0 * a.e + ky * a.eu + kz * a.ev;
      double eu_off = e0 * a.eu + ky * a.euu + kz * a.euv;
      double ev_off = e0 * a.ev + ky * a.euv + kz * a.evv;
      // This is ∫E(e0 + ky·u + kz·v)², expanded into the sums at hand.
      double e_off2 = e0 * e0 * a.e + ky * ky * a.euu + kz * kz * a.evv + 2 * e0 * ky * a.eu + 2 * e0 * kz * a.ev +
                      2 * ky * kz * a.euv;
      t[0][3] += f * e_off, t[1][3] += f * eu_off, t[2][3] += f * ev_off;
      // The fourth plane parameter X4 reduces the strain by X4 times the offset strain, so row 3
      // has the opposite signs of column 3. With only e0 = 1, the derivative of force 3 by X4 is
      // -∫E.
      t[3][0] -= f * e_off, t[3][1] -= f * ev_off, t[3][2] += f * eu_off, t[3][3] -= f * e_off2;
    }
  }
}

const XMASQUE_Strain_Offset* Offset_In_Force(const XMASQUE_Strain_Offset* o) {
  return Is_XMASQUE_Strain_Offset_Active(o) ? o : nullptr;
}

// Walks a straight piece from its end with the smaller u through the law's segments and hands
// each part to the integrand (u1, v1, u2, v2, segment).
template <class F>
void Walk_Segments(const XMASQUE_Law_Eval_Block* b, double ua, double va, double ub, double vb, F part) {
  // The walk needs strain that does not fall from start to end, so Working.Kappa must not be
  // negative and the segments must be sorted by ascending End. Swapping the ends loses the
  // direction of the edge; a caller that depends on it has to restore the sign.
  if (ub < ua) std::swap(ua, ub), std::swap(va, vb);
  double eps0 = b->Working.Eps0, k = b->Working.Kappa;
  double e_s = eps0 + k * ua, e_e = eps0 + k * ub;
  double uc = ua, vc = va, ec = e_s;
  for (int i = 0; i < b->Segment_Count; ++i) {
    const XMASQUE_Law_Segment& s = b->Segments[i];
    // A piece that starts exactly at an End goes to the next segment, which avoids parts of zero
    // length.
    if (ec >= s.End) continue;
    bool last = e_e <= s.End;
    double u2 = ub, v2 = vb;
    if (!last) {
      // Here ec < s.End < e_e, so the divisor is positive; a piece of constant strain is last in
      // its segment and does not get here. For strains -2 to 2 over u = 0 to 4 and Ends at -1 and
      // 1, lambda is 1/4 and then 2/3 of the rest, which cuts at u = 1 and u = 3.
      double lambda = (s.End - ec) / (e_e - ec);
      u2 = uc + lambda * (ub - uc);
      v2 = vc + lambda * (vb - vc);
    }
    // A segment with negative Kind adds nothing, but the walk still moves past it. Strain beyond
    // the last End adds nothing either.
    if (s.Kind >= 0) part(uc, vc, u2, v2, s);
    ec = s.End;
    if (last) break;
    uc = u2, vc = v2;
  }
}

double Strain(const XMASQUE_Law_Eval_Block* b, double u) { return b->Working.Eps0 + b->Working.Kappa * u; }

}  // namespace

// Adds the integrals along each edge, multiplied by the item's Value. Offsets are not passed on,
// so force 3 and the fourth row and column of the tangent stay unchanged.
int Integrate_XMASQUE_Line_Group(const XMASQUE_Law_Eval_Block* block, const Ptr_Array_Record* members,
                                 XMASQUE_Response_Record* response, double factor, int flags) {
  if (!block || !members || !response) return 1;
  for (int m = 0; m < members->count; ++m) {
    const XMASQUE_Group_Item* item = static_cast<const XMASQUE_Group_Item*>(members->items[m]);
    const XMASQUE_Edge_Record* edge = item ? static_cast<const XMASQUE_Edge_Record*>(item->Object) : nullptr;
    if (!edge) continue;
    Sums a{};
    Walk_Segments(block, edge->Start->Y_L, edge->Start->Z_L, edge->End->Y_L, edge->End->Z_L,
                  [&](double u1, double v1, double u2, double v2, const XMASQUE_Law_Segment& s) {
                    double du = u2 - u1, dv = v2 - v1, L = std::sqrt(du * du + dv * dv);
                    // Constant stress has no slope, so only the stress sums grow, and the midpoint
                    // gives the exact first moments.
                    if (s.Kind == 0) {
                      double um = (u1 + u2) / 2, vm = (v1 + v2) / 2;
                      a.s += s.S0 * L, a.sv += s.S0 * L * vm, a.su += s.S0 * L * um;
                      return;
                    }
                    for (int p = 0; p < 3; ++p) {
                      double u = u1 + G3_X[p] * du, v = v1 + G3_X[p] * dv, sigma, E;
                      Eval_XMASQUE_Law_Segment(&s, Strain(block, u), &sigma, &E);
                      Add_Point(a, sigma, E, u, v, G3_W[p] * L);
                    }
                  });
    Add_Sums(response, a, factor * item->Value, flags, nullptr);
  }
  return 1;
}

// The disc is swept by an angle th with u = uc - r·cos(th), from 0 at its smallest u to PI at its
// largest. Each law segment covers one range of th, so the walk needs a curvature that is not
// negative, as for straight pieces.
int Integrate_XMASQUE_Circle_Group(const XMASQUE_Law_Eval_Block* block, const XMASQUE_Group_Record* circle,
                                   XMASQUE_Response_Record* response, double factor, int flags) {
  if (!block || !circle || !circle->Centre || !response) return 1;
  double r = circle->Radius;
  if (r == 0) return 1;
  if (r < 0) r = -r, factor = -factor;  // a hole: the disc is subtracted
  double uc = circle->Centre->Y_L, vc = circle->Centre->Z_L;
  double eps0 = block->Working.Eps0, k = block->Working.Kappa;
  double th_c = 0, ec = eps0 + k * (uc - r);
  Sums a{};
  for (int i = 0; i < block->Segment_Count; ++i) {
    const XMASQUE_Law_Segment& s = block->Segments[i];
    if (ec >= s.End) continue;
    bool last = eps0 + k * (uc + r) <= s.End;
    double th_e = PI;
    if (!last) {
      // Since the disc reaches beyond this End, k is not zero. c is the distance from the cut back
      // to the centre and the root is half the chord: for r = 5, uc = 0 and a cut at u = -3, c =
      // 3, the half chord is 4 and th_e = atan2(4, 3), about 0.927. Rounding can push q below
      // zero, hence the test.
      double u_star = (s.End - eps0) / k, c = uc - u_star, q = r * r - c * c;
      th_e = std::atan2(q > 0 ? std::sqrt(q) : 0, c);
    }
    double dth = th_e - th_c;
    if (s.Kind == 0) {
      // Closed form of ∫2r²sin²(th) over the range. For the whole disc, dth = PI and the sine term
      // vanishes, which leaves PI·r².
      double A = r * r * (dth - std::cos(th_c + th_e) * std::sin(dth));
      double sc = std::sin(th_c), se = std::sin(th_e);
      double Au = uc * A + (2.0 / 3) * r * r * r * (sc * sc * sc - se * se * se);
      a.s += s.S0 * A, a.sv += s.S0 * A * vc, a.su += s.S0 * Au;
    } else if (s.Kind > 0) {
      double ev2 = 0;
      Sums b{};
      for (int p = 0; p < 5; ++p) {
        double th = th_c + G5_X[p] * dth, u = uc - r * std::cos(th);
        // q is the half chord squared, r²sin²(th). A strip is 2·r·sin(th) high and r·sin(th)·dth
        // wide, so its area is 2·q·dth times the Gauss weight.
        double q = (u - (uc - r)) * ((uc + r) - u), W = G5_W[p] * q * 2 * dth, sigma, E;
        Eval_XMASQUE_Law_Segment(&s, Strain(block, u), &sigma, &E);
        // The chord is symmetric about vc, so vc serves as v in the sums that are linear in v.
        // Only ∫Ev² also needs the spread along the chord, the half chord squared over 3, which
        // ev2 collects.
        Add_Point(b, sigma, E, u, vc, W);
        ev2 += E * q * W / 3;  // the chord's spread about v_c
      }
      b.evv += ev2;
      Add_Scaled(a, b, 1.0);
    }
    ec = s.End;
    th_c = th_e;
    if (last) break;
  }
  Add_Sums(response, a, factor, flags, nullptr);
  return 1;
}

// Turns the area integral into a sum over the boundary edges, -∮(…)du, with v integrated in closed
// form. The edges must form closed outlines: counterclockwise ones in (u, v) count as positive and
// clockwise ones are subtracted. For the unit square run counterclockwise, the bottom edge gives 0
// and the top edge, at v = 1, gives 1.
int Integrate_XMASQUE_Area_Group(const XMASQUE_Strain_Offset* offset, const XMASQUE_Law_Eval_Block* block,
                                 const Ptr_Array_Record* members, double factor, XMASQUE_Response_Record* response,
                                 int flags) {
  if (!block || !members || !response) return 1;
  const XMASQUE_Strain_Offset* o = Offset_In_Force(offset);
  Sums total{};
  for (int m = 0; m < members->count; ++m) {
    const XMASQUE_Edge_Record* edge = static_cast<const XMASQUE_Edge_Record*>(members->items[m]);
    if (!edge) continue;
    double ua = edge->Start->Y_L, ub = edge->End->Y_L;
    // An edge at constant u has du = 0 and adds nothing to the boundary integral.
    if (ua == ub) continue;
    // Walk_Segments always runs towards larger u, so the direction of the edge is put back through
    // this sign.
    double sign = ua < ub ? 1.0 : -1.0;
    Sums a{};
    Walk_Segments(block, ua, edge->Start->Z_L, ub, edge->End->Z_L,
                  [&](double u1, double v1, double u2, double v2, const XMASQUE_Law_Segment& s) {
                    double du = u2 - u1, dv = v2 - v1;
                    if (s.Kind == 0) {
                      double s0 = s.S0;
                      // Exact integrals of v, v²/2 and u·v along the straight edge, times the
                      // constant stress.
                      a.s -= du * s0 * (v1 + v2) / 2;
                      a.sv -= du * s0 * (v1 * v1 + v1 * v2 + v2 * v2) / 6;
                      a.su -= du * s0 * (2 * u1 * v1 + u1 * v2 + u2 * v1 + 2 * u2 * v2) / 6;
                      return;
                    }
                    for (int p = 0; p < 3; ++p) {
                      double u = u1 + G3_X[p] * du, v = v1 + G3_X[p] * dv, sigma, E;
                      Eval_XMASQUE_Law_Segment(&s, Strain(block, u), &sigma, &E);
                      double w = -G3_W[p] * du;
                      // Integrating over v from 0 to the edge turns 1, v and v² into v, v²/2 and
                      // v³/3, which is where the divisors come from.
                      a.s += w * v * sigma, a.sv += w * v * v * sigma / 2, a.su += w * u * v * sigma;
                      a.e += w * v * E, a.ev += w * v * v * E / 2, a.eu += w * u * v * E;
                      a.euv += w * u * v * v * E / 2, a.euu += w * u * u * v * E, a.evv += w * v * v * v * E / 3;
                    }
                  });
    Add_Scaled(total, a, sign);
  }
  Add_Sums(response, total, factor, flags, o);
  return 1;
}

// Each point counts as its item's Value concentrated at the node. The offset still enters force 3
// and the tangent through Add_Sums.
int Integrate_XMASQUE_Point_Group(const XMASQUE_Strain_Offset* offset, const XMASQUE_Law_Eval_Block* block,
                                  const Ptr_Array_Record* members, double factor, XMASQUE_Response_Record* response,
                                  int flags) {
  if (!block || !members || !response) return 1;
  const XMASQUE_Strain_Offset* o = Offset_In_Force(offset);
  for (int m = 0; m < members->count; ++m) {
    const XMASQUE_Group_Item* item = static_cast<const XMASQUE_Group_Item*>(members->items[m]);
    const XMASQUE_Node_Record* node = item ? static_cast<const XMASQUE_Node_Record*>(item->Object) : nullptr;
    if (!node) continue;
    double u = node->Y_L, v = node->Z_L;
    double eps = Strain(block, u);  // the offset is not added to the strain of a point
    // A strain equal to an End belongs to the lower segment here, unlike in Walk_Segments. Above
    // the last End no segment is found and the point adds nothing.
    const XMASQUE_Law_Segment* s = Find_XMASQUE_Law_Segment(block, eps);
    if (!s || s->Kind < 0) continue;
    double sigma, E;
    Eval_XMASQUE_Law_Segment(s, eps, &sigma, &E);
    Sums a{};
    Add_Point(a, sigma, s->Kind == 0 ? 0 : E, u, v, item->Value);
    Add_Sums(response, a, factor, flags, o);
  }
  return 1;
}

// Only point and area groups receive the offset. An unknown type returns 0 and leaves the response
// as it was.
int Integrate_XMASQUE_Group(const XMASQUE_Group_Record* g, const XMASQUE_Law_Eval_Block* block, double factor,
                            XMASQUE_Response_Record* response, int flags, const XMASQUE_Strain_Offset* offset) {
  switch (g->Type) {
    case XMASQUE_POINT_GROUP:
      return Integrate_XMASQUE_Point_Group(offset, block, g->Members, factor, response, flags);
    case XMASQUE_AREA_GROUP:
      return Integrate_XMASQUE_Area_Group(offset, block, g->Members, factor, response, flags);
    case XMASQUE_CIRCLE_GROUP:
      return Integrate_XMASQUE_Circle_Group(block, g, response, factor, flags);
    case XMASQUE_LINE_GROUP:
      return Integrate_XMASQUE_Line_Group(block, g->Members, response, factor, flags);
    default:
      return 0;
  }
}

// Reads the turned coordinates, so the section must be updated for the wanted direction first.
// Without a range it returns 0 and leaves min and max untouched.
int Get_XMASQUE_Group_U_Range(const XMASQUE_Group_Record* group, double* min, double* max) {
  if (!group) return 0;
  double lo = XMASQUE_HUGE, hi = -XMASQUE_HUGE;
  auto take = [&](double u) { lo = std::fmin(lo, u), hi = std::fmax(hi, u); };
  const Ptr_Array_Record* m = group->Members;
  switch (group->Type) {
    case XMASQUE_POINT_GROUP:
      for (int i = 0; m && i < m->count; ++i)
        take(static_cast<const XMASQUE_Node_Record*>(static_cast<const XMASQUE_Group_Item*>(m->items[i])->Object)->Y_L);
      break;
    case XMASQUE_AREA_GROUP:
    case XMASQUE_LINE_GROUP:
      for (int i = 0; m && i < m->count; ++i) {
        const void* p = m->items[i];
        const XMASQUE_Edge_Record* e = group->Type == XMASQUE_AREA_GROUP
                                           ? static_cast<const XMASQUE_Edge_Record*>(p)
                                           : static_cast<const XMASQUE_Edge_Record*>(
                                                 static_cast<const XMASQUE_Group_Item*>(p)->Object);
        take(e->Start->Y_L);
        take(e->End->Y_L);
      }
      break;
    case XMASQUE_CIRCLE_GROUP:
      // For a hole the negative radius puts lo above hi, so it reports no range: centre 2 and
      // radius -1 give lo = 3 and hi = 1.
      if (group->Centre) lo = group->Centre->Y_L - group->Radius, hi = group->Centre->Y_L + group->Radius;
      break;
    default:
      break;
  }
  if (lo > hi) return 0;
  if (min) *min = lo;
  if (max) *max = hi;
  return 1;
}

// A null operand counts as zero. The sum is built in a local record, so out may be the same record
// as a or b.
int Add_XMASQUE_Response(const XMASQUE_Response_Record* a, const XMASQUE_Response_Record* b,
                         XMASQUE_Response_Record* out) {
  if (!out) return 0;
  XMASQUE_Response_Record r{};
  const double* pa = a ? &a->Forces[0] : nullptr;
  const double* pb = b ? &b->Forces[0] : nullptr;
  double* pr = &r.Forces[0];
  for (int i = 0; i < 4; ++i) pr[i] = (pa ? pa[i] : 0) + (pb ? pb[i] : 0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.Tangent[i][j] = (a ? a->Tangent[i][j] : 0) + (b ? b->Tangent[i][j] : 0);
  *out = r;
  return 1;
}
