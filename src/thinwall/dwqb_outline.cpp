// Thin-walled engine: the closed outline of every plate line in ten segments. Faces of lines
// meeting at a node are cut against each other and the corner rounded by its fillet radius;
// free ends are cut square or at their end-cut rotation, optionally with rounded corners.
#include <cmath>
#include <cstdio>

#include "thinwall/dwqb_internal.h"

namespace {

constexpr int FACE_RIGHT_CODE = 5;
constexpr int FACE_LEFT_CODE = 10;
// Compared with a squared distance, so curves count as meeting within 1e-5.
constexpr double INTERSECT_TOL = 1e-10;
constexpr double ARC_POINTS_FACTOR = 6.454972243679028;  // 0.5 / sqrt(6 * 0.001)

// Intersection state: the two curves and their across-coordinates.
struct Intersection_State {
  // The solve reads its curves from here, so A, B, C_A and C_B must be set before each call of
  // Intersect_DWQB_Curves, which sets Tol2 itself. A and B are copies, so shifting them leaves the
  // lines unchanged.
  DWQB_Line_Geometry_Record A, B;
  double C_A, C_B;
  double Tol2;
} Cut;

}  // namespace

// Callback of the two-unknown solve: F = P_A(x0, c_A) - P_B(x1, c_B); its Jacobian.
void DWQB_Curve_Intersection_Fcn(int, const double* x, double* f, double* jac, int ldj, int* iflag) {
  // iflag 1 asks for the residual and comes back as -1 once the curves meet; iflag 2 asks for the
  // Jacobian, stored by columns with stride ldj.
  if (*iflag == 1) {
    double ya, za, yb, zb;
    Get_DWQB_Geometry_Point(x[0], Cut.C_A, &Cut.A, &ya, &za);
    Get_DWQB_Geometry_Point(x[1], Cut.C_B, &Cut.B, &yb, &zb);
    f[0] = ya - yb;
    f[1] = za - zb;
    if (f[0] * f[0] + f[1] * f[1] <= Cut.Tol2) *iflag = -1;
  } else if (*iflag == 2) {
    double ty, tz;
    Get_DWQB_Geometry_Tangent(x[0], Cut.C_A, &Cut.A, &ty, &tz);
    jac[0] = ty;
    jac[1] = tz;
    Get_DWQB_Geometry_Tangent(x[1], Cut.C_B, &Cut.B, &ty, &tz);
    jac[ldj] = -ty;
    jac[ldj + 1] = -tz;
  }
}

// 2x2 Newton solve of the intersection: at most 50 function evaluations, stop when the
// squared residual is within the tolerance or the step falls below xtol.
int Intersect_DWQB_Curves(double* x_a, double* x_b, double tol2) {
  Cut.Tol2 = tol2;
  const double xtol = std::sqrt(tol2) * 0.001;
  double x[2] = {*x_a, *x_b}, f[2], jac[4];
  int ok = 0;
  for (int evals = 0; evals < 50; ++evals) {
    int iflag = 1;
    DWQB_Curve_Intersection_Fcn(2, x, f, jac, 2, &iflag);
    if (iflag == -1) {
      ok = 1;
      break;
    }
    iflag = 2;
    DWQB_Curve_Intersection_Fcn(2, x, f, jac, 2, &iflag);
    const double det = jac[0] * jac[3] - jac[2] * jac[1];
    // Parallel tangents make the determinant 0 and leave no step to take; the solve then ends as
    // failed.
    if (det == 0.0 || !std::isfinite(det)) break;
    const double d0 = (-f[0] * jac[3] + jac[2] * f[1]) / det;
    const double d1 = (-jac[0] * f[1] + jac[1] * f[0]) / det;
    x[0] += d0;
    x[1] += d1;
    if (!std::isfinite(x[0]) || !std::isfinite(x[1])) break;
    // The step has become too small to gain more. The point is still accepted when the squared
    // residual is within 1e-8, a distance of 1e-4, which is looser than the usual tolerance.
    if (std::fabs(d0) + std::fabs(d1) <= xtol * (std::fabs(x[0]) + std::fabs(x[1]) + xtol)) {
      iflag = 1;
      DWQB_Curve_Intersection_Fcn(2, x, f, jac, 2, &iflag);
      ok = f[0] * f[0] + f[1] * f[1] <= 1e-8;
      break;
    }
  }
  // The last finite position is handed back even after a failure, so callers must go by the return
  // value before using x.
  if (std::isfinite(x[0]) && std::isfinite(x[1])) {
    *x_a = x[0];
    *x_b = x[1];
  }
  return ok;
}

namespace {

void Straight_Curve(double y1, double z1, double y2, double z2, DWQB_Line_Geometry_Record* g) {
  Init_DWQB_Line_Geometry(y1, z1, y2, z2, 0.0, 0.0, 0.0, 0.001, g);
}

// A copy with its radius changed by d. The fillet solves intersect two such copies, and the x
// found there is then used on the unshifted face as the tangent point.
DWQB_Line_Geometry_Record Shifted(const DWQB_Line_Geometry_Record& g, double d) {
  DWQB_Line_Geometry_Record s = g;
  s.Radius += d;
  return s;
}

double Distance(double y1, double z1, double y2, double z2) { return std::hypot(y2 - y1, z2 - z1); }

// Rise of a fillet piece of chord d on a circle of signed radius rho (negative rise for rho > 0).
double Fillet_Rise(double rho, double d) {
  // For rho = 10 and d = 14.142, q is 50 and the rise 10 - 7.071 = 2.929, returned as -2.929. A
  // chord as long as the diameter or longer gets the radius as rise.
  const double q = rho * rho - d * d / 4.0;
  double s = q <= 0.0 ? std::fabs(rho) : std::fabs(rho) - std::sqrt(q);
  return rho > 0.0 ? -s : s;
}

// A rise within a thousandth of the chord is drawn straight, with 0 points. Otherwise beta is half
// the opening angle: a quarter circle has beta = 0.785, times the factor 5.07, cut to 5, doubled
// to 10 and raised to the minimum of 20.
int Fillet_Points(double rise, double d) {
  if (std::fabs(rise) <= 0.001 * d) return 0;
  const double beta = std::acos((d * d - 4.0 * rise * rise) / (d * d + 4.0 * rise * rise));
  const int n = 2 * static_cast<int>(beta * ARC_POINTS_FACTOR);
  return n > 20 ? n : 20;
}

// One line's share of a corner, seen along the outline, which runs on the right face from A to B
// and on the left face back to A. Arriving means running towards the node: First then lies next to
// the face and Second ends at the node. Leaving, First starts at the node.
struct Pair {
  DWQB_Line_Record* Line;
  int Code;
  bool Arriving;
  DWQB_Outline_Segment* First;
  DWQB_Outline_Segment* Second;
  double X_End;  // local x of the node
  double C;      // face
};

Pair Make_Pair(DWQB_Line_Record* l, int code, bool arriving) {
  Pair p{l, code, arriving, nullptr, nullptr, 0.0, 0.0};
  if (!l) return p;
  const bool right = code == FACE_RIGHT_CODE;
  if (arriving) {
    p.First = &l->Segments[right ? 3 : 8];
    p.Second = &l->Segments[right ? 4 : 9];
    p.X_End = right ? 1.0 : -1.0;
    p.C = right ? -1.0 : 1.0;
  } else {
    p.First = &l->Segments[right ? 0 : 5];
    p.Second = &l->Segments[right ? 1 : 6];
    p.X_End = right ? -1.0 : 1.0;
    p.C = right ? -1.0 : 1.0;
  }
  return p;
}

// Flags are overwritten, not merged, and Owner is cleared, so segment index, inner mark and owner
// have to be put in after this call.
void Set_Segment(DWQB_Outline_Segment* s, unsigned flags, double y1, double z1, double x1, double c1, double y2,
                 double z2, double x2, double c2, double rise, int n_points) {
  s->Flags = flags;
  s->N_Points = n_points;
  s->Y_S = y1;
  s->Z_S = z1;
  s->Y_E = y2;
  s->Z_E = z2;
  s->X_S = x1;
  s->X_E = x2;
  s->C_S = c1;
  s->C_E = c2;
  s->Rise = rise;
  s->Owner = nullptr;
}

// Corner without fillet at the face point of local x.
void Plain_Corner(const Pair& p, double x) {
  double py, pz, ny, nz;
  Get_DWQB_Geometry_Point(x, p.C, &p.Line->Geometry, &py, &pz);
  Get_DWQB_Geometry_Point(p.X_End, 0.0, &p.Line->Geometry, &ny, &nz);
  // The unused fillet piece shrinks to the face point but still counts as set, because
  // Face_Segment requires both corner pieces and reads its end points from the one next to the
  // face.
  const unsigned collapsed = DWQB_SEG_EMPTY | DWQB_SEG_SET;
  if (p.Arriving) {
    Set_Segment(p.First, collapsed, py, pz, x, p.C, py, pz, x, p.C, 0.0, 0);
    Set_Segment(p.Second, DWQB_SEG_SET, py, pz, x, p.C, ny, nz, p.X_End, 0.0, 0.0, 0);
  } else {
    Set_Segment(p.First, DWQB_SEG_SET, ny, nz, p.X_End, 0.0, py, pz, x, p.C, 0.0, 0);
    Set_Segment(p.Second, collapsed, py, pz, x, p.C, py, pz, x, p.C, 0.0, 0);
  }
}

// Corner with fillet: the fillet piece between the tangent point (x_t on the face) and the
// point M (x_m, c/2 nominally), and the straight piece between M and the node.
void Fillet_Corner(const Pair& p, double x_m, double ym, double zm, double x_t, double rho) {
  double ty, tz, ny, nz;
  Get_DWQB_Geometry_Point(x_t, p.C, &p.Line->Geometry, &ty, &tz);
  Get_DWQB_Geometry_Point(p.X_End, 0.0, &p.Line->Geometry, &ny, &nz);
  const double d = Distance(ty, tz, ym, zm);
  const double rise = Fillet_Rise(rho, d);
  const unsigned arc = DWQB_SEG_SET | DWQB_SEG_ARC;
  if (p.Arriving) {
    Set_Segment(p.First, arc, ty, tz, x_t, p.C, ym, zm, x_m, p.C / 2.0, rise, Fillet_Points(rise, d));
    Set_Segment(p.Second, DWQB_SEG_SET, ym, zm, x_m, p.C / 2.0, ny, nz, p.X_End, 0.0, 0.0, 0);
  } else {
    Set_Segment(p.First, DWQB_SEG_SET, ny, nz, p.X_End, 0.0, ym, zm, x_m, p.C / 2.0, 0.0, 0);
    Set_Segment(p.Second, arc, ym, zm, x_m, p.C / 2.0, ty, tz, x_t, p.C, rise, Fillet_Points(rise, d));
  }
}

}  // namespace

// Cuts face c of the line with a straight line through the node in direction (-sin theta, cos
// theta), so theta = 0 cuts along +z and theta is the direction the cut stands square to. *x is
// the starting guess on entry and changes only on success.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node_Record* node, double* x, const DWQB_Line_Record* line, double theta,
                                double c) {
  const double len = line->Geometry.Length;
  Straight_Curve(node->Y, node->Z, node->Y - len * std::sin(theta), node->Z + len * std::cos(theta), &Cut.A);
  Cut.B = line->Geometry;
  Cut.C_A = 0.0;
  Cut.C_B = c;
  double xa = 0.0, xb = *x;
  if (Intersect_DWQB_Curves(&xa, &xb, INTERSECT_TOL)) {
    *x = xb;
    return 1;
  }
  std::fprintf(stderr, "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n", node->Id,
              theta, line->Id);
  return 0;
}

namespace {

// Free end of one line at the node: rotated or square cut, optionally with a rounded corner.
void Free_End(const DWQB_Node_Record* node, const Pair& p) {
  DWQB_Line_Record* l = p.Line;
  if (l->Kind == 1) {
    Plain_Corner(p, p.X_End);
    return;
  }
  const bool at_b = p.X_End > 0.0;
  const double rot = at_b ? l->Rot_B : l->Rot_A;
  double x = p.X_End;
  if (std::fabs(rot) > 1e-6) {
    // Chord angle minus Alpha at end B, plus Alpha at end A, is the line's direction at that end;
    // the end-cut rotation is measured from there.
    const double theta = at_b ? rot + l->Geometry.Chord_Angle - l->Geometry.Alpha
                              : rot + l->Geometry.Chord_Angle + l->Geometry.Alpha;
    if (!_Calc_Line_Node_Rot_Outline(node, &x, l, theta, p.C)) {
      std::fprintf(stderr, "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", l->Id);
      Plain_Corner(p, p.X_End);
      return;
    }
  }
  const bool right = p.Code == FACE_RIGHT_CODE;
  const double r = p.Arriving ? (right ? l->R_B_Right : l->R_A_Left) : (right ? l->R_A_Right : l->R_B_Left);
  if (r <= 1e-6) {
    Plain_Corner(p, x);
    return;
  }
  double cy, cz;
  Get_DWQB_Geometry_Point(x, p.C, &l->Geometry, &cy, &cz);
  DWQB_Line_Geometry_Record cut;
  if (p.Arriving)
    Straight_Curve(cy, cz, node->Y, node->Z, &cut);
  else
    Straight_Curve(node->Y, node->Z, cy, cz, &cut);
  // The fillet touches the end cut and the face, so both are shifted by r before intersecting. The
  // sign turns for the left face because the outline runs against the line's direction there.
  Cut.A = Shifted(cut, r);
  Cut.B = Shifted(l->Geometry, right ? r : -r);
  Cut.C_A = 0.0;
  Cut.C_B = p.C;
  // The cut starts at the corner when arriving and ends there when leaving, so the search begins
  // at the corner in both cases.
  double xa = p.Arriving ? -1.0 : 1.0, xb = x;
  if (!Intersect_DWQB_Curves(&xa, &xb, INTERSECT_TOL)) {
    if (p.Arriving)
      std::fprintf(stderr, "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", l->Id, node->Id);
    else
      std::fprintf(stderr, "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", node->Id, l->Id);
    Plain_Corner(p, x);
    return;
  }
  double ty, tz;
  Get_DWQB_Geometry_Centre_Point(&cut, xa, &ty, &tz);
  Fillet_Corner(p, x, ty, tz, xb, r);
}

// The tangent in the outline's walking direction, hence reversed on the left face, and divided by
// the line length so that long and short plates compare alike. A zero length gives a zero vector,
// which leads Two_Line_Corner to the collinear cut.
void Unit_Tangent(const Pair& p, double x, double* ty, double* tz) {
  Get_DWQB_Geometry_Tangent(x, p.C, &p.Line->Geometry, ty, tz);
  const double len = p.Line->Geometry.Length;
  const double f = len > 0.0 ? (p.Code == FACE_LEFT_CODE ? -1.0 : 1.0) / len : 0.0;
  *ty *= f;
  *tz *= f;
}

// Perpendicular cut of both faces through the node (nearly collinear lines).
void Collinear_Cut(const DWQB_Node_Record* node, const Pair& l, const Pair& r, double tl_y, double tl_z, double tr_y,
                   double tr_z) {
  double xl = l.X_End, xr = r.X_End;
  // The sum of both directions bisects the bend, and the cut stands square to it. Lines folded
  // back on each other have a sum near 0 and no such direction; they keep their end points at the
  // node.
  if (std::fabs(tl_z + tr_z) + std::fabs(tl_y + tr_y) > 1e-6) {
    const double theta = std::atan2(tl_z + tr_z, tl_y + tr_y);
    if (!_Calc_Line_Node_Rot_Outline(node, &xl, l.Line, theta, l.C)) xl = l.X_End;
    if (!_Calc_Line_Node_Rot_Outline(node, &xr, r.Line, theta, r.C)) xr = r.X_End;
  }
  Plain_Corner(l, xl);
  Plain_Corner(r, xr);
}

// Corner of the arriving pair l and the leaving pair r at the node.
void Two_Line_Corner(const DWQB_Node_Record* node, const Pair& l, const Pair& r) {
  double tl_y, tl_z, tr_y, tr_z;
  Unit_Tangent(l, l.X_End, &tl_y, &tl_z);
  Unit_Tangent(r, r.X_End, &tr_y, &tr_z);
  const double k = tl_y * tr_z - tr_y * tl_z;
  // Nearly parallel faces would meet far away or not at all, so they are cut through the node
  // instead.
  if (std::fabs(k) <= 0.01) {
    Collinear_Cut(node, l, r, tl_y, tl_z, tr_y, tr_z);
    return;
  }
  Cut.A = l.Line->Geometry;
  Cut.B = r.Line->Geometry;
  Cut.C_A = l.C;
  Cut.C_B = r.C;
  double xl = l.X_End, xr = r.X_End;
  if (!Intersect_DWQB_Curves(&xl, &xr, INTERSECT_TOL)) {
    std::fprintf(stderr, "_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->Id, l.Line->Id,
                r.Line->Id);
    Collinear_Cut(node, l, r, tl_y, tl_z, tr_y, tr_z);
    return;
  }
  const double r_l = l.Code == FACE_LEFT_CODE ? l.Line->R_A_Left : l.Line->R_B_Right;
  const double r_r = r.Code == FACE_LEFT_CODE ? r.Line->R_B_Left : r.Line->R_A_Right;
  double rad = r_r;
  // Two different radii at one corner are reported and averaged: 8 and 10 give 9.
  if (std::fabs(r_l - r_r) > 1e-6) {
    std::fprintf(stderr, "_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", l.Line->Id, r.Line->Id, r_l, r_r);
    rad = (r_l + r_r) / 2.0;
  }
  if (rad <= 1e-6) {
    Plain_Corner(l, xl);
    Plain_Corner(r, xr);
    return;
  }
  // The sign of k tells which way the outline bends, and with it the side of the faces on which
  // the fillet's centre lies.
  const double rho = k < 0.0 ? -rad : rad;
  Cut.A = Shifted(l.Line->Geometry, l.Code == FACE_RIGHT_CODE ? rho : -rho);
  Cut.B = Shifted(r.Line->Geometry, r.Code == FACE_RIGHT_CODE ? rho : -rho);
  double xl2 = xl, xr2 = xr;
  if (!Intersect_DWQB_Curves(&xl2, &xr2, INTERSECT_TOL)) {
    std::fprintf(stderr, "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->Id,
                l.Line->Id, r.Line->Id);
    Plain_Corner(l, xl);
    Plain_Corner(r, xr);
    return;
  }
  double ply, plz, pry, prz;
  Get_DWQB_Geometry_Point(xl2, l.C, &l.Line->Geometry, &ply, &plz);
  Get_DWQB_Geometry_Point(xr2, r.C, &r.Line->Geometry, &pry, &prz);
  DWQB_Line_Geometry_Record arc;
  // The fillet runs between the two tangent points and is split at its middle. Both lines get the
  // same middle point, so their outlines meet there without a gap.
  Init_DWQB_Line_Geometry(ply, plz, pry, prz, Fillet_Rise(rho, Distance(ply, plz, pry, prz)), 0.0, 0.0, 0.001, &arc);
  double my, mz;
  Get_DWQB_Geometry_Centre_Point(&arc, 0.0, &my, &mz);
  Fillet_Corner(l, xl, my, mz, xl2, rho);
  Fillet_Corner(r, xr, my, mz, xr2, rho);
}

}  // namespace

// The arriving line comes first, the leaving one second, and either may be null. If one is missing
// or of kind 1, the lines present are closed as free ends, independent of each other.
void _Line_Outline(const DWQB_Node_Record* node, DWQB_Line_Record* l, int l_code, DWQB_Line_Record* r, int r_code) {
  const Pair pl = Make_Pair(l, l_code, true);
  const Pair pr = Make_Pair(r, r_code, false);
  if (l && r && l->Kind != 1 && r->Kind != 1) {
    Two_Line_Corner(node, pl, pr);
    return;
  }
  if (l) Free_End(node, pl);
  if (r) Free_End(node, pr);
}

namespace {

bool Is_Set(const DWQB_Outline_Segment& s) { return s.Flags & DWQB_SEG_SET; }

// The partner of a corner of line x at the node, following the links past lines of kind 1.
// Returns false when the links are inconsistent.
bool Find_Partner(DWQB_Line_Record* x, DWQB_Node_Record* node, DWQB_Line_Record* link, bool want_arriving,
                  DWQB_Line_Record** partner, int* code) {
  *partner = nullptr;
  *code = 0;
  if (x->Kind == 1) return true;
  // Coming back to x means there is no partner, which is a valid result; the guard ends a chain of
  // links that loops without reaching x.
  for (int guard = 0; link && link != x && guard <= DWQB_TABLE_SIZE; ++guard) {
    const bool at_b = link->Node_B == node, at_a = link->Node_A == node;
    if (!at_a && !at_b) {
      std::fprintf(stderr, "Fehler in _Set_Line_Outlines: line %d\n", x->Id);
      return false;
    }
    if (link->Kind != 1) {
      *partner = link;
      if (at_b)
        *code = want_arriving ? FACE_RIGHT_CODE : FACE_LEFT_CODE;
      else
        *code = want_arriving ? FACE_LEFT_CODE : FACE_RIGHT_CODE;
      return true;
    }
    // A line of kind 1 is passed on the side opposite to the face sought: the arriving face at end
    // B is the right one, so the walk goes on by Link_B_Left.
    if (want_arriving)
      link = at_b ? link->Link_B_Left : link->Link_A_Right;
    else
      link = at_a ? link->Link_A_Left : link->Link_B_Right;
  }
  return true;
}

// Finds the neighbour and calls _Line_Outline in arriving, leaving order. When both are real lines
// this also fills the neighbour's two corner segments, which Outline_Line then finds set and
// skips.
bool Line_Corner(DWQB_Line_Record* x, DWQB_Node_Record* node, DWQB_Line_Record* link, bool x_arriving, int x_code) {
  DWQB_Line_Record* partner;
  int code;
  if (!Find_Partner(x, node, link, !x_arriving, &partner, &code)) return false;
  if (x_arriving)
    _Line_Outline(node, x, x_code, partner, code);
  else
    _Line_Outline(node, partner, code, x, x_code);
  return true;
}

bool Face_Segment(DWQB_Line_Record* l, int face, int before, int after, const int needed[4]) {
  for (int k = 0; k < 4; ++k)
    if (!Is_Set(l->Segments[needed[k]])) {
      std::fprintf(stderr, "Fehler in _Set_Line_Outlines: line %d\n", l->Id);
      return false;
    }
  const DWQB_Outline_Segment& b = l->Segments[before];
  const DWQB_Outline_Segment& a = l->Segments[after];
  const bool arc = l->Geometry.Alpha != 0.0;
  Set_Segment(&l->Segments[face], DWQB_SEG_SET | (arc ? DWQB_SEG_ARC : 0u), b.Y_E, b.Z_E, b.X_E, b.C_E, a.Y_S, a.Z_S,
              a.X_S, a.C_S, 0.0, arc ? l->Geometry.N_Sub : 0);
  // Has to follow Set_Segment, which clears the owner.
  l->Segments[face].Owner = l;
  return true;
}

// Segments 0 and 1 lead from node A to the right face 2, 3 and 4 from it to node B, 5 and 6 on to
// the left face 7, 8 and 9 back to A. Corners come before the face between them, since the face
// takes its ends from segments 1 and 3, or 6 and 8. A failure stops the line there.
bool Outline_Line(DWQB_Line_Record* l) {
  static const int right_needed[4] = {0, 1, 3, 4};
  static const int left_needed[4] = {5, 6, 8, 9};
  if (!Is_Set(l->Segments[0]) && !Line_Corner(l, l->Node_A, l->Link_A_Right, false, FACE_RIGHT_CODE)) return false;
  if (!Is_Set(l->Segments[4]) && !Line_Corner(l, l->Node_B, l->Link_B_Right, true, FACE_RIGHT_CODE)) return false;
  if (!Face_Segment(l, 2, 1, 3, right_needed)) return false;
  if (!Is_Set(l->Segments[5]) && !Line_Corner(l, l->Node_B, l->Link_B_Left, false, FACE_LEFT_CODE)) return false;
  if (!Is_Set(l->Segments[9]) && !Line_Corner(l, l->Node_A, l->Link_A_Left, true, FACE_LEFT_CODE)) return false;
  return Face_Segment(l, 7, 6, 8, left_needed);
}

void Set_Point(DWQB_Outline_Segment& s, bool start, double y, double z) {
  (start ? s.Y_S : s.Y_E) = y;
  (start ? s.Z_S : s.Z_E) = z;
}

// A corner that lies beyond the node closes the outline there instead of at the node.
void Trim_End(DWQB_Line_Record* l, int out, int in, const DWQB_Node_Record* far) {
  DWQB_Outline_Segment& so = l->Segments[out];
  DWQB_Outline_Segment& si = l->Segments[in];
  if (!Is_Set(so) || !Is_Set(si)) return;
  double ey = so.Y_S - far->Y, ez = so.Z_S - far->Z;
  const double len = std::hypot(ey, ez);
  if (len > 0.0) {
    ey /= len;
    ez /= len;
  }
  const double c_in_y = si.Y_S, c_in_z = si.Z_S, c_out_y = so.Y_E, c_out_z = so.Z_E;
  // The cross product with the axis from the far node shows whether a corner has crossed to the
  // other side. With A = (0,0), B = (100,0) and the left corner at A on z = -2 it is -2, so both
  // end pieces are made to meet at that corner. A zero axis length trims nothing.
  if (ey * (so.Z_S - c_in_z) - ez * (so.Y_S - c_in_y) < -1e-7) {
    Set_Point(so, true, c_in_y, c_in_z);
    Set_Point(si, false, c_in_y, c_in_z);
  } else if (ey * (c_out_z - so.Z_S) - ez * (c_out_y - so.Y_S) < -1e-7) {
    Set_Point(so, true, c_out_y, c_out_z);
    Set_Point(si, false, c_out_y, c_out_z);
  }
}

}  // namespace

int _Set_Line_Outlines() {
  // Clearing comes first because Outline_Line skips corners already marked as set, and because a
  // failed length check must not leave old outlines behind.
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    for (DWQB_Outline_Segment& s : l->Segments) s.Flags = DWQB_SEG_EMPTY;
  // A length beyond the engine's bound gives no outline: its corners and fillets would be NaN.
  if (Check_DWQB_Lengths() != DWQB_OK) return 0;
  // A line that fails does not stop the others; the segments it did not reach stay empty unless a
  // neighbour fills them.
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) Outline_Line(l);
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    // The low four bits take the segment's index 0 to 9. This and the inner marks wait until the
    // corners are finished, since a neighbour's corner overwrites the flags of this line's
    // segments.
    for (unsigned i = 0; i < 10; ++i) l->Segments[i].Flags = (l->Segments[i].Flags & ~0xFu) | i;
    if (l->Link_A_Left || l->Link_A_Right) {
      l->Segments[0].Flags |= DWQB_SEG_INNER;
      l->Segments[9].Flags |= DWQB_SEG_INNER;
    }
    if (l->Link_B_Left || l->Link_B_Right) {
      l->Segments[4].Flags |= DWQB_SEG_INNER;
      l->Segments[5].Flags |= DWQB_SEG_INNER;
    }
    Trim_End(l, 0, 9, l->Node_B);
    Trim_End(l, 5, 4, l->Node_A);
  }
  return 1;
}
