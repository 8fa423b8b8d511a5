// Thin-walled engine: second moments of the line model about the origin and the centroid,
// principal axes (u nearest to y, |alpha| <= pi/4), elastic moduli, Wagner integrals, the
// regularisation of a 2x2 inertia tensor and the plastic neutral axes with W_pl.
#include <cmath>
#include <initializer_list>

#include "thinwall/dwqb_internal.h"

// Sums the lines of the model into moments of inertia and derives the values that depend on them.
// Calc_DWQB_Line_Inertia needs the area and centroid in the result block, and with given elastic
// values also the principal moments and angle. It fixes the principal axes first, then writes U
// and V to the nodes, which Wagner_Integrals reads together with the line areas.
// Calc_DWQB_Plastic_Axes works apart from this on node coordinates, L and T. The three globals
// keep the thin-line centroidal moments, even where the results come from plates or given values.
double DWQB_Thin_I_Y, DWQB_Thin_I_Z, DWQB_Thin_I_YZ;

// Sums over the edges of the strip's rectangle and returns 12 times each moment about the
// coordinate origin; the caller divides. A line from (0, 0) to (2, 0) with t = 1 gives i_y12 = 2
// and i_z12 = 32, that is moments of 2/12 and 8/3.
void Calc_DWQB_Strip_Inertia(double y_a, double y_b, double z_a, double z_b, double t, double* i_y12, double* i_z12,
                             double* i_yz12) {
  *i_y12 = *i_z12 = *i_yz12 = 0.0;
  const double dy = y_b - y_a, dz = z_b - z_a;
  const double l = std::sqrt(dy * dy + dz * dz);
  if (l == 0.0) return;
  const double ny = -dz / l * t / 2.0, nz = dy / l * t / 2.0;
  const double py[4] = {y_a + ny, y_a - ny, y_b - ny, y_b + ny};
  const double pz[4] = {z_a + nz, z_a - nz, z_b - nz, z_b + nz};
  for (int k = 0; k < 4; ++k) {
    const double y1 = py[k], z1 = pz[k], y2 = py[(k + 1) % 4], z2 = pz[(k + 1) % 4];
    const double d = y1 * z2 - y2 * z1;
    *i_y12 += d * (z1 * z1 + z1 * z2 + z2 * z2);
    *i_z12 += d * (y1 * y1 + y1 * y2 + y2 * y2);
    *i_yz12 += d * ((y1 + y2) * (z1 + z2) - (y1 * z2 + y2 * z1) / 2.0);
  }
}

// phi is the direction belonging to l_max and lies within -pi/2 to pi/2, so a caller wanting the
// axis nearest to y must fold it.
static void Principal_Eigen(double i_y, double i_z, double i_yz, double* phi, double* l_max, double* l_min) {
  *phi = 0.5 * std::atan2(-2.0 * i_yz, i_y - i_z);
  const double r = std::sqrt((i_y - i_z) * (i_y - i_z) + 4.0 * i_yz * i_yz);
  *l_max = (i_y + i_z + r) / 2.0;
  *l_min = (i_y + i_z - r) / 2.0;
}

void Calc_DWQB_Principal_Axes(double i_y, double i_z, double i_yz, double* alpha, double* i_u, double* i_v) {
  // A product moment this small leaves the axes unturned, so i_u may then be the smaller moment.
  // This also covers a tensor of zeros.
  if (std::fabs(i_yz) <= 1e-6 * (std::fabs(i_y) + std::fabs(i_z))) {
    *alpha = 0.0;
    *i_u = i_y;
    *i_v = i_z;
    return;
  }
  double phi, l_max, l_min;
  Principal_Eigen(i_y, i_z, i_yz, &phi, &l_max, &l_min);
  // Beyond pi/4 the other principal axis is nearer to y, so the angle shifts by a right angle and
  // the moments swap. For i_y = 1, i_z = 3, i_yz = 1 phi is -67.5 degrees, which gives alpha =
  // 22.5 degrees, i_u = 0.586 and i_v = 3.414.
  const double q = M_PI / 4.0;
  if (std::fabs(phi) <= q) {
    *alpha = phi;
    *i_u = l_max;
    *i_v = l_min;
  } else {
    *alpha = phi > q ? phi - M_PI / 2.0 : phi + M_PI / 2.0;
    *i_u = l_min;
    *i_v = l_max;
  }
}

// Returns 1 when the tensor is left as it is and 0 when it was changed. result receives the
// reciprocal of the determinant, or the plain product if that is not positive, as for a tensor of
// zeros.
int Regularise_DWQB_Inertia_Tensor(double* i_y, double* i_z, double* i_yz, double* result) {
  double phi, l_max, l_min;
  Principal_Eigen(*i_y, *i_z, *i_yz, &phi, &l_max, &l_min);
  auto reciprocal = [](double a, double b) { return a * b > 0.0 ? 1.0 / (a * b) : a * b; };
  if (std::fabs(l_max) >= 1e-6 * std::fabs(l_min) && std::fabs(l_min) >= 1e-6 * std::fabs(l_max)) {
    *result = reciprocal(l_max, l_min);
    return 1;
  }
  // The negligible one becomes 1e-6 of the other, keeping its sign (exactly 0 counts positive).
  if (std::fabs(l_max) < 1e-6 * std::fabs(l_min))
    l_max = (l_max < 0.0 ? -1e-6 : 1e-6) * std::fabs(l_min);
  else
    l_min = (l_min < 0.0 ? -1e-6 : 1e-6) * std::fabs(l_max);
  *result = reciprocal(l_max, l_min);
  // The changed moments are turned back through the same phi, so the principal directions stay.
  // Principal moments 100 and 0 become 100 and 0.0001, with result = 100.
  const double c = std::cos(phi), s = std::sin(phi);
  *i_y = s * s * l_min + c * c * l_max;
  *i_z = s * s * l_max + c * c * l_min;
  *i_yz = c * s * (l_min - l_max);
  return 0;
}

namespace {

// The sums are left undivided: thin lines need 3 for zz and yy and 6 for yz, strips need 12
// throughout, so the two kinds must not share one object.
struct Sums {
  double zz = 0, yy = 0, yz = 0;
};

void Add_Thin(Sums& s, double area, double y_a, double z_a, double y_b, double z_b) {
  s.zz += area * (z_a * z_a + z_a * z_b + z_b * z_b);
  s.yy += area * (y_a * y_a + y_a * y_b + y_b * y_b);
  s.yz += area * (z_a * y_b + z_b * y_a + 2.0 * (z_a * y_a + z_b * y_b));
}

void Add_Strip(Sums& s, double t, double y_a, double z_a, double y_b, double z_b) {
  double iy, iz, iyz;
  // This call takes both y values before both z values, unlike the parameters of Add_Strip.
  Calc_DWQB_Strip_Inertia(y_a, y_b, z_a, z_b, t, &iy, &iz, &iyz);
  s.zz += iy;
  s.yy += iz;
  s.yz += iyz;
}

void Principal_Extremes(double alpha, double* u_min, double* u_max, double* v_min, double* v_max) {
  const double* r = DWQB_Result();
  const double c = std::cos(alpha), s = std::sin(alpha), ys = r[DWQB_Y_S], zs = r[DWQB_Z_S];
  bool first = true;
  auto widen = [&](double u, double v) {
    if (first || u < *u_min) *u_min = u;
    if (first || u > *u_max) *u_max = u;
    if (first || v < *v_min) *v_min = v;
    if (first || v > *v_max) *v_max = v;
    first = false;
  };
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    n->U = c * (n->Y - ys) + s * (n->Z - zs);
    n->V = c * (n->Z - zs) - s * (n->Y - ys);
    widen(n->U, n->V);
  }
  if (!DWQB_Model.Plate_Inertia) return;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double du = l->Node_B->U - l->Node_A->U, dv = l->Node_B->V - l->Node_A->V;
    const double len = std::sqrt(du * du + dv * dv);
    if (len == 0.0) continue;
    const double nu = -dv / len * l->T / 2.0, nv = du / len * l->T / 2.0;
    for (const DWQB_Node_Record* n : {l->Node_A, l->Node_B}) {
      widen(n->U + nu, n->V + nv);
      widen(n->U - nu, n->V - nv);
    }
  }
}

void Wagner_Integrals() {
  double* r = DWQB_Result();
  double p_v = 0.0, p_u = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double ua = l->Node_A->U, va = l->Node_A->V, ub = l->Node_B->U, vb = l->Node_B->V;
    // Twelve times the integral of v (u² + v²) over the line's area. A line on u = 0 from v = 0 to
    // 2 with area 2 adds 48, and 48 / 12 = 4.
    p_v += l->Area *
           (2.0 * (vb * ub * ub + va * ua * ua) + ((ua + ub) * (ua + ub) + 3.0 * (va * va + vb * vb)) * (va + vb));
    p_u += l->Area *
           (2.0 * (ub * vb * vb + ua * va * va) + ((va + vb) * (va + vb) + 3.0 * (ua * ua + ub * ub)) * (ua + ub));
  }
  const double i_u = r[DWQB_I_U], i_v = r[DWQB_I_V];
  r[DWQB_R_U] = std::fabs(i_u) > 0.001 ? p_v / (12.0 * i_u) : 0.0;
  r[DWQB_R_V] = std::fabs(i_v) > 0.001 ? p_u / (12.0 * i_v) : 0.0;
}

}  // namespace

void Calc_DWQB_Line_Inertia() {
  double* r = DWQB_Result();
  const bool given = DWQB_Model.Options & DWQB_OPT_GIVEN_ELASTIC;
  const bool own = DWQB_Model.Plate_Inertia && !given;
  const double ys = r[DWQB_Y_S], zs = r[DWQB_Z_S], a = r[DWQB_A];
  Sums o, c, os, cs;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double ya = l->Node_A->Y, za = l->Node_A->Z, yb = l->Node_B->Y, zb = l->Node_B->Z;
    l->Area = l->L * l->T;
    Add_Thin(o, l->Area, ya, za, yb, zb);
    Add_Thin(c, l->Area, ya - ys, za - zs, yb - ys, zb - zs);
    if (own) {
      Add_Strip(os, l->T, ya, za, yb, zb);
      Add_Strip(cs, l->T, ya - ys, za - zs, yb - ys, zb - zs);
    }
  }
  DWQB_Thin_I_Y = c.zz / 3.0;
  DWQB_Thin_I_Z = c.yy / 3.0;
  DWQB_Thin_I_YZ = c.yz / 6.0;
  if (!given) {
    if (own) {
      r[DWQB_I_Y0] = os.zz / 12.0;
      r[DWQB_I_Z0] = os.yy / 12.0;
      r[DWQB_I_YZ0] = os.yz / 12.0;
      r[DWQB_I_Y] = cs.zz / 12.0;
      r[DWQB_I_Z] = cs.yy / 12.0;
      r[DWQB_I_YZ] = cs.yz / 12.0;
    } else {
      r[DWQB_I_Y0] = o.zz / 3.0;
      r[DWQB_I_Z0] = o.yy / 3.0;
      r[DWQB_I_YZ0] = o.yz / 6.0;
      r[DWQB_I_Y] = DWQB_Thin_I_Y;
      r[DWQB_I_Z] = DWQB_Thin_I_Z;
      r[DWQB_I_YZ] = DWQB_Thin_I_YZ;
    }
    Calc_DWQB_Principal_Axes(r[DWQB_I_Y], r[DWQB_I_Z], r[DWQB_I_YZ], &r[DWQB_ALPHA], &r[DWQB_I_U], &r[DWQB_I_V]);
  } else {
    // Given principal values are turned back to y and z, then moved to the origin by the parallel
    // axis theorem: a = 5 and zs = 2 add 20 to I_Y.
    const double al = r[DWQB_ALPHA], co = std::cos(al), si = std::sin(al);
    if (al == 0.0 && ys == 0.0 && zs == 0.0) {
      r[DWQB_I_Y0] = r[DWQB_I_Y] = r[DWQB_I_U];
      r[DWQB_I_Z0] = r[DWQB_I_Z] = r[DWQB_I_V];
      r[DWQB_I_YZ0] = r[DWQB_I_YZ] = 0.0;
    } else {
      r[DWQB_I_Y] = r[DWQB_I_U] * co * co + r[DWQB_I_V] * si * si;
      r[DWQB_I_Z] = r[DWQB_I_U] * si * si + r[DWQB_I_V] * co * co;
      r[DWQB_I_YZ] = co * si * (r[DWQB_I_V] - r[DWQB_I_U]);
      r[DWQB_I_Y0] = r[DWQB_I_Y] + a * zs * zs;
      r[DWQB_I_Z0] = r[DWQB_I_Z] + a * ys * ys;
      r[DWQB_I_YZ0] = r[DWQB_I_YZ] + a * ys * zs;
    }
  }
  r[DWQB_I_P] = r[DWQB_I_U] + r[DWQB_I_V];
  double u_min = 0.0, u_max = 0.0, v_min = 0.0, v_max = 0.0;
  Principal_Extremes(r[DWQB_ALPHA], &u_min, &u_max, &v_min, &v_max);
  if (!given) {
    // The moduli keep the sign of the distance: I_U = 100 and v_min = -5 give -20. A distance up
    // to 0.001 gives 0 instead of a huge quotient.
    r[DWQB_W_U_VMAX] = std::fabs(v_max) > 0.001 ? r[DWQB_I_U] / v_max : 0.0;
    r[DWQB_W_U_VMIN] = std::fabs(v_min) > 0.001 ? r[DWQB_I_U] / v_min : 0.0;
    r[DWQB_W_V_UMAX] = std::fabs(u_max) > 0.001 ? r[DWQB_I_V] / u_max : 0.0;
    r[DWQB_W_V_UMIN] = std::fabs(u_min) > 0.001 ? r[DWQB_I_V] / u_min : 0.0;
  }
  if (std::fabs(r[DWQB_I_U]) < 1e-4 || std::fabs(r[DWQB_I_V]) < 1e-4) DWQB_Model.State = DWQB_DEGENERATE_INERTIA;
  Wagner_Integrals();
}

namespace {

double Node_Coordinate(const DWQB_Node_Record* n, int dir) { return dir == 0 ? n->Y : n->Z; }

// Area below and above the axis coordinate = c (direction 0: vertical axis y = c).
void Split_Area(int dir, double c, double* below, double* above) {
  *below = *above = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double a = Node_Coordinate(l->Node_A, dir), b = Node_Coordinate(l->Node_B, dir);
    const double h = l->T / 2.0, al = l->L * l->T;
    // A line lying along the axis within its thickness is divided across the thickness, which
    // keeps the balance from jumping as the axis passes it. T = 10, L = 100 and m = 2 give 300
    // below and 700 above.
    if (std::fabs(a - c) < h && std::fabs(b - c) < h) {
      const double m = (a + b) / 2.0 - c;
      *below += (h - m) * l->L;
      *above += (h + m) * l->L;
    } else if (a >= c && b >= c) {
      *above += al;
    } else if (a <= c && b <= c) {
      *below += al;
    } else {
      const double f = (c - std::fmin(a, b)) / std::fabs(a - b);
      *below += f * al;
      *above += (1.0 - f) * al;
    }
  }
}

double Find_Plastic_Axis(int dir, double a, double start) {
  double lo = 0.0, hi = 0.0;
  bool first = true;
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    const double v = Node_Coordinate(n, dir);
    if (first || v < lo) lo = v;
    if (first || v > hi) hi = v;
    first = false;
  }
  double f_lo = a, f_hi = -a, c = start;
  // Each new c lies one to three quarters of the way through the bracket, since the regula-falsi
  // share is 0 to 0.5 and 0.25 is added, so each further step cuts off at least a quarter.
  for (int steps = 0;;) {
    double below, above;
    Split_Area(dir, c, &below, &above);
    const double diff = above - below;
    if (std::fabs(diff) < 1e-4 * a) return c;
    ++steps;
    if (std::fabs(hi - lo) < 0.001 || steps >= 50) return c;
    if (above <= below) {
      hi = c;
      f_hi = diff;
    }
    if (below <= above) {
      lo = c;
      f_lo = diff;
    }
    // mean of the regula-falsi point and the midpoint
    c = lo + (hi - lo) * (f_lo / (2.0 * (f_lo - f_hi)) + 0.25);
  }
}

// First moment of the area about the axis, each side counted positive.
double Plastic_Modulus(int dir, double c) {
  double w = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double a = Node_Coordinate(l->Node_A, dir), b = Node_Coordinate(l->Node_B, dir);
    if ((a - c) * (b - c) < 0.0) {
      // Without the split the two sides would cancel: a = -2, b = 2, c = 0 with T = 1 and L = 4
      // gives 2 + 2 = 4 instead of 0.
      const double f = (c - a) / (b - a);
      const double l1 = f * l->L, l2 = (1.0 - f) * l->L;
      w += std::fabs((a + c) / 2.0 - c) * l1 * l->T + std::fabs((c + b) / 2.0 - c) * l2 * l->T;
    } else {
      w += std::fabs((a + b) / 2.0 - c) * l->L * l->T;
    }
  }
  return w;
}

}  // namespace

void Calc_DWQB_Plastic_Axes(double a, double y0, double z0) {
  double* r = DWQB_Result();
  const double y_pl = Find_Plastic_Axis(0, a, y0);
  const double z_pl = Find_Plastic_Axis(1, a, z0);
  r[DWQB_Y_PL] = y_pl;
  r[DWQB_Z_PL] = z_pl;
  // An axis at constant y yields the modulus about z, and one at constant z that about y.
  r[DWQB_W_PL_Z] = Plastic_Modulus(0, y_pl);
  r[DWQB_W_PL_Y] = Plastic_Modulus(1, z_pl);
}
