// Thin-walled engine: area moments of the real outline by Green's theorem (each straight
// boundary piece gives its share of ∫y^m z^n dA), part values (centroid, principal axes, Wagner
// integrals, extents, moduli), shear centre and warping constant of a part, strip integrals of a line.
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "thinwall/dwqb_internal.h"

namespace {

// The midpoint and half-lengths of an edge and their powers up to the fifth, formed once for the
// moments of every order an edge adds.
struct Edge_Powers {
  // Points of the edge are (Y + s dy, Z + s dz) with s from -1 to 1; y from 2 to 6 gives Y = 4 and
  // dy = 2.
  double Y, Z, dy, dz;
  double pY[6], pdy[6], pZ[6], pdz[6];
  Edge_Powers(double y1, double z1, double y2, double z2)
      : Y((y1 + y2) / 2.0), Z((z1 + z2) / 2.0), dy((y2 - y1) / 2.0), dz((z2 - z1) / 2.0) {
    // Powers by products: this runs for every edge of every outline, and a call of pow each time
    // made it the most expensive line of the section computation.
    pY[0] = pdy[0] = pZ[0] = pdz[0] = 1.0;
    for (int k = 1; k <= 5; ++k) {
      pY[k] = pY[k - 1] * Y;
      pdy[k] = pdy[k - 1] * dy;
      pZ[k] = pZ[k - 1] * Z;
      pdz[k] = pdz[k - 1] * dz;
    }
  }
};

// Green's theorem gives 1/(m+n+2) ∮ y^m z^n (y dz - z dy), and along a straight edge the bracket
// is constant. The share is signed: an outline turning from +y towards +z counts positive, and the
// edges must close before the sum is an area moment. Orders outside 0 to 5 give 0, as the tables
// end there.
double Edge_Moment(const Edge_Powers& p, int m, int n) {
  static const int binomial[6][6] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};
  // y^m z^n = Σ_i Σ_j C(m,i) Y^(m-i) (s dy)^i C(n,j) Z^(n-j) (s dz)^j; ∫ s^2k ds / 2 = 1/(2k+1)
  if (m < 0 || n < 0 || m > 5 || n > 5) return 0.0;
  double sum = 0.0;
  for (int i = 0; i <= m; ++i)
    for (int j = 0; j <= n; ++j) {
      if ((i + j) % 2 != 0) continue;
      sum += binomial[m][i] * p.pY[m - i] * p.pdy[i] * binomial[n][j] * p.pZ[n - j] * p.pdz[j] / (i + j + 1);
    }
  // For the unit square at the origin the edge (1,0) to (1,1) has Y = 1 and dz = 0.5 and gives
  // 0.5, the edge (1,1) to (0,1) the other 0.5, the two edges through the origin nothing.
  return 2.0 * (p.Y * p.dz - p.Z * p.dy) / (m + n + 2) * sum;
}

}  // namespace

double Calc_DWQB_Edge_Moment(int m, int n, double y1, double z1, double y2, double z2) {
  return Edge_Moment(Edge_Powers(y1, z1, y2, z2), m, n);
}

// S[0] to S[9] collect the moments about the origin in the order of the table, S[10] to S[13] the
// least and greatest y, then z. Values are added, so sums and *first must be zero before a new
// outline starts.
void Add_DWQB_Outline_Moments(DWQB_Moment_Sums* s, int* first, double y1, double z1, double y2, double z2) {
  static const int order[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  const Edge_Powers powers(y1, z1, y2, z2);
  for (int k = 0; k < 10; ++k) s->S[k] += Edge_Moment(powers, order[k][0], order[k][1]);
  // The first point seeds the extents; starting from 0 would give an outline from y = 5 to 9 a
  // minimum of 0.
  if (!*first) {
    s->S[10] = s->S[11] = y1;
    s->S[12] = s->S[13] = z1;
    *first = 1;
  }
  for (double y : {y1, y2}) {
    s->S[10] = std::fmin(s->S[10], y);
    s->S[11] = std::fmax(s->S[11], y);
  }
  for (double z : {z1, z2}) {
    s->S[12] = std::fmin(s->S[12], z);
    s->S[13] = std::fmax(s->S[13], z);
  }
}

int Add_DWQB_Outline_Moments_Cb(double y1, double z1, double y2, double z2, double, double, void* user) {
  auto* w = static_cast<DWQB_Moment_Walk*>(user);
  Add_DWQB_Outline_Moments(w->Sums, &w->First, y1, z1, y2, z2);
  return 1;
}

// Iy and Iz collect the first moments ∫y dA and ∫z dA here. A gap between the previous end and
// this start is reported, but the sums go on; the x values serve that message alone.
int Apply_Init_Line_Shear_Constants(DWQB_Shear_Constants_Record* r, double y1, double z1, double y2, double z2,
                                    double x1, double x2) {
  const Edge_Powers powers(y1, z1, y2, z2);
  r->A += Edge_Moment(powers, 0, 0);
  r->Iy += Edge_Moment(powers, 1, 0);
  r->Iz += Edge_Moment(powers, 0, 1);
  if (r->Has_Segment) {
    const double jump = std::fabs(y1 - r->Y_Last) + std::fabs(z1 - r->Z_Last);
    if (jump > 1e-6)
      std::fprintf(stderr, "Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> (%.2f: "
                  "%.2f,%.2f)\n",
                  r->Line_Id, r->Parameter, jump, r->X_Last, r->Y_Last, r->Z_Last, x1, y1, z1);
  }
  r->Has_Segment = 1;
  r->Y_Last = y2;
  r->Z_Last = z2;
  r->X_Last = x2;
  return 1;
}

static void Principal(double i_y, double i_z, double i_yz, DWQB_Part_Values_Record* v) {
  Calc_DWQB_Principal_Axes(i_y, i_z, i_yz, &v->V[11], &v->V[12], &v->V[13]);
}

// Needs s[0] to s[5] in the order of the outline sums and writes V[0] to V[13], leaving later
// entries as they were. V[3] to V[7] refer to the origin, V[8] to V[10] to the centroid.
int Calc_DWQB_Moment_Values(const double* s, DWQB_Part_Values_Record* v) {
  if (!v) return 0;
  for (int k = 0; k < 14; ++k) v->V[k] = 0.0;
  const double a = s[0];
  v->V[0] = a;
  v->V[3] = s[1];
  v->V[4] = s[2];
  v->V[5] = s[5];
  v->V[6] = s[3];
  v->V[7] = s[4];
  double ys = 0.0, zs = 0.0;
  // Without a positive area the centroid stays at the origin, so nothing is divided by zero and
  // the shift below changes nothing.
  if (a > 0.0) {
    ys = s[1] / a;
    zs = s[2] / a;
  }
  v->V[1] = ys;
  v->V[2] = zs;
  // Steiner's shift: a rectangle with y from 0 to 2 and z from 0 to 3 has s[5] = 18, zs = 1.5 and
  // a = 6, so 18 - 13.5 = 4.5.
  v->V[8] = s[5] - zs * zs * a;
  v->V[9] = s[3] - ys * ys * a;
  v->V[10] = s[4] - ys * zs * a;
  Principal(v->V[8], v->V[9], v->V[10], v);
  return 0;
}

int Calc_DWQB_Outline_Values(const DWQB_Moment_Sums* sums, DWQB_Part_Values_Record* v) {
  std::memset(v, 0, sizeof *v);
  const double* s = sums->S;
  Calc_DWQB_Moment_Values(s, v);
  const double a = s[0], ys = v->V[1], zs = v->V[2];
  const double dy3 = s[6] - 3 * ys * s[3] + 3 * ys * ys * s[1] - ys * ys * ys * a;
  const double dyz2 = s[8] - 2 * zs * s[4] + zs * zs * s[1] - ys * s[5] + 2 * ys * zs * s[2] - ys * zs * zs * a;
  const double dz3 = s[9] - 3 * zs * s[5] + 3 * zs * zs * s[2] - zs * zs * zs * a;
  const double dy2z = s[7] - 2 * ys * s[4] + ys * ys * s[2] - zs * s[3] + 2 * ys * zs * s[1] - ys * ys * zs * a;
  // These are ∫y r² and ∫z r² about the centroid. Rotation leaves r² unchanged, so the pair turns
  // to the principal axes like a vector; du keeps the unturned value for the second component.
  double d_u = dy3 + dyz2, d_v = dz3 + dy2z;
  const double al = v->V[11];
  if (al != 0.0) {
    const double c = std::cos(al), si = std::sin(al), du = d_u;
    d_u = du * c + d_v * si;
    d_v = d_v * c - du * si;
  }
  v->V[14] = v->V[13] > 0.0 ? d_u / v->V[13] : 0.0;
  v->V[15] = v->V[12] > 0.0 ? d_v / v->V[12] : 0.0;
  v->V[16] = s[10] - ys;
  v->V[17] = s[11] - ys;
  v->V[18] = s[12] - zs;
  v->V[19] = s[13] - zs;
  v->V[20] = s[14];
  v->V[21] = s[15];
  // The moduli keep the sign of the edge distance: I = 4.5 with edges at -1.5 and 1.5 gives -3 and
  // 3. They belong to the centroidal y and z axes, not the principal ones.
  if (v->V[18] != 0.0) v->V[22] = v->V[8] / v->V[18];
  if (v->V[19] != 0.0) v->V[23] = v->V[8] / v->V[19];
  if (v->V[16] != 0.0) v->V[24] = v->V[9] / v->V[16];
  if (v->V[17] != 0.0) v->V[25] = v->V[9] / v->V[17];
  return 0;
}

// Finds the pole for which the sectorial coordinate ω has no moment with y or z, from the strip
// integrals in Gross and the integrals of ω in Warp. V[0] and V[1] are the centre, V[4] is the
// warping constant. A zero area leaves the record cleared.
int Calc_DWQB_Part_Shear_Centre(const DWQB_Value_Block* s, DWQB_Shear_Centre_Record* r) {
  std::memset(r, 0, sizeof *r);
  const double* g = s->Gross;
  const double* w = s->Warp;
  const double a = g[0];
  if (a == 0.0) return 0;
  const double ys = g[1] / a, zs = g[2] / a;
  double i_y = g[5] - zs * zs * a, i_z = g[3] - ys * ys * a, i_yz = g[4] - ys * zs * a;
  const double i_wz = w[2] - zs * w[0], i_wy = w[1] - ys * w[0], w_m = w[0] / a;
  double ry = i_y, rz = i_z, ryz = -i_yz, d = 0.0;
  double c1 = 0.0, c2 = 0.0;
  // The call works on copies; the formulas keep the plain inertias and take just the factor d from
  // it. When it returns false the centre is put at the centroid and c1 and c2 stay 0.
  if (Regularise_DWQB_Inertia_Tensor(&ry, &rz, &ryz, &d)) {
    r->V[0] = d * (i_wz * i_z - i_wy * i_yz);
    r->V[1] = d * (i_yz * i_wz - i_wy * i_y);
    r->V[6] = w[2] - 2 * zs * w[0] + zs * g[4] - ys * g[5];
    r->V[7] = w[1] - 2 * ys * w[0] + zs * g[3] - ys * g[4];
    c1 = (r->V[0] - ys) * r->V[6];
    c2 = (zs - r->V[1]) * r->V[7];
  } else {
    r->V[0] = ys;
    r->V[1] = zs;
    r->V[6] = w[2] - 2 * zs * w[0] + zs * g[4] - ys * g[5];
    r->V[7] = w[1] - 2 * ys * w[0] + zs * g[3] - ys * g[4];
  }
  const double i_w = w[3] - a * w_m * w_m - i_wz * r->V[0] + i_wy * r->V[1];
  const double i_t = s->Torsion + s->Torsion_Cells;
  // Warping that is tiny beside torsion is taken as 0, and V[8] then stays 0 instead of dividing
  // by a rounding remainder. A = 100 and I_t = 50 put the limit at 0.005.
  if (i_w < 1e-6 * a * i_t) {
    r->V[4] = 0.0;
    r->V[5] = c1 + c2;
  } else {
    r->V[4] = i_w;
    r->V[5] = c1 + c2 + i_w;
    if (i_w > 0.0)
      r->V[8] = (w[4] + w[6] - (g[9] + g[7]) * r->V[0] - (g[5] + g[3]) * (ys * r->V[1] + w_m - zs * r->V[0]) +
                 (g[6] + g[8]) * r->V[1]) /
                i_w;
  }
  r->V[2] = s->Omega_Min;
  r->V[3] = s->Omega_Max;
  return 0;
}

// Puts marks, Index and accumulators of the nodes back to their starting values, so that a
// following walk does not add to old results.
static void Clear_Node_Integration() {
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    n->Flags &= ~DWQB_NODE_REACHED;
    n->Index = n->Use_Count;
    for (double& a : n->Ext_Acc) a = 0.0;
  }
}

int Set_DWQB_Part_Values(DWQB_Result_Group_Record* part, void* out) {
  Calc_DWQB_Outline_Values(&part->V.Sums, static_cast<DWQB_Part_Values_Record*>(out));
  Clear_Node_Integration();
  return 1;
}

// The second record gets the part's outline values with the centroid and principal values of
// its centre-line strips, and the centroidal moments of the first record.
int Set_DWQB_Part_Gross_Values(DWQB_Result_Group_Record* part, void* out) {
  // out must point to two consecutive records, the first already filled, because its V[8] to V[10]
  // are read below.
  auto* rec = static_cast<DWQB_Part_Values_Record*>(out);
  DWQB_Part_Values_Record gross;
  Calc_DWQB_Outline_Values(&part->V.Sums, &rec[1]);
  Calc_DWQB_Moment_Values(part->V.Gross, &gross);
  for (int k : {1, 2, 11, 12, 13}) rec[1].V[k] = gross.V[k];
  for (int k : {8, 9, 10}) rec[1].V[k] = rec[0].V[k];
  return 1;
}

int Set_DWQB_Part_Shear_Centre(DWQB_Result_Group_Record* part, void* out) {
  auto* ctx = static_cast<DWQB_Warping_Pass_Context*>(out);
  ctx->Omega_Min = ctx->Omega_Max = 0.0;
  ctx->Omega_Set = 0;
  Calc_DWQB_Part_Shear_Centre(&part->V, &ctx->Centre);
  return 1;
}

int Set_DWQB_Part_Shear_Centre_Full(DWQB_Result_Group_Record* part, void* out) {
  auto* ctx = static_cast<DWQB_Warping_Pass_Context*>(out);
  Calc_DWQB_Part_Shear_Centre(&part->V, &ctx->Centre);
  ctx->Sums = &part->V;
  // This limit scales with the area cubed, which has the dimension of a warping constant: A = 100
  // drops values below 1. V[5] and V[8] keep what was computed before.
  if (ctx->Centre.V[4] < 1e-6 * std::pow(std::fabs(part->V.Gross[0]), 3)) ctx->Centre.V[4] = 0.0;
  Clear_Node_Integration();
  return 1;
}

// The elastic values normal stresses are formed with: those the caller declared given (a rolled
// profile's table values, root fillets included) where it declared them, else the model's own.
// The model's plates leave the fillets out: HEAA 320 has A = 94.58 cm² and I_y = 16446 cm⁴ with
// them, its plates 88.32 cm² and 15331 cm⁴, and an elastic stress of the plates lay 6 % high.
DWQB_Elastic_Values Get_DWQB_Elastic_Values() {
  DWQB_Elastic_Values e{};
  if (DWQB_Model.Options & DWQB_OPT_GIVEN_ELASTIC) {
    const DWQB_Given_Values& g = DWQB_Given;
    e = {g.A, g.Y_S, g.Z_S, g.Alpha, g.I_U, g.I_V};
  } else if (const DWQB_Part_Values_Record* p = DWQB_Model.Part_Values) {
    e = {p->V[0], p->V[1], p->V[2], p->V[11], p->V[12], p->V[13]};
  }
  return e;
}

// Gives the factors of axial force and the two principal bending moments in the normal stress at
// (y, z): 1/A, v/I_u and -u/I_v. With I_u = 100, v = 5 gives 0.05. A zero area or inertia leaves
// its factor at 0.
int Get_DWQB_Normal_Stress_Coefficients(double out[3], double y, double z) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = 0.0;
  // Without part values the factors stay 0, even when given elastic values are declared.
  if (!DWQB_Model.Part_Values) return 1;
  const DWQB_Elastic_Values e = Get_DWQB_Elastic_Values();
  const double al = e.Alpha;
  double u = y - e.Y_S, v = z - e.Z_S;
  if (al != 0.0) {
    const double c = std::cos(al), s = std::sin(al), du = u;
    u = du * c + v * s;
    v = v * c - du * s;
  }
  if (e.A != 0.0) out[0] = 1.0 / e.A;
  if (e.I_U != 0.0) out[1] = v / e.I_U;
  if (e.I_V != 0.0) out[2] = -u / e.I_V;
  return 1;
}

// t[26] to t[33] hold low and high pairs of four measures taken from (Y_0, Z_0): the projections
// on D1 and D2, and the two offsets, rotated if Turn is set.
int Update_DWQB_Extents(DWQB_Extent_Walker* w, double y1, double z1, double y2, double z2) {
  double* t = w->Target->V;
  for (int k = 0; k < 2; ++k) {
    const double dy = (k ? y2 : y1) - w->Y_0, dz = (k ? z2 : z1) - w->Z_0;
    const double p1 = w->D1[0] * dy + w->D1[1] * dz, p2 = w->D2[0] * dy + w->D2[1] * dz;
    double yt = dy, zt = dz;
    if (w->Turn) {
      yt = w->Cos * dy - w->Sin * dz;
      zt = w->Sin * dy + w->Cos * dz;
    }
    const double vals[4] = {p1, p2, yt, zt};
    for (int j = 0; j < 4; ++j) {
      double& lo = t[26 + 2 * j];
      double& hi = t[27 + 2 * j];
      if (!w->Initialised) {
        lo = hi = vals[j];
      } else {
        lo = std::fmin(lo, vals[j]);
        hi = std::fmax(hi, vals[j]);
      }
    }
    // Set inside the loop, so the first point seeds the pairs and the second already widens them.
    w->Initialised = 1;
  }
  return 1;
}

int Update_DWQB_Extents_Cb(double y1, double z1, double y2, double z2, double, double, void* user) {
  return Update_DWQB_Extents(static_cast<DWQB_Extent_Walker*>(user), y1, z1, y2, z2);
}

int Add_DWQB_Segment_Length(double y1, double z1, double y2, double z2, double, double, void* sum) {
  *static_cast<double*>(sum) += std::hypot(y2 - y1, z2 - z1);
  return 1;
}

// Passes on the part of an outline with x up to X_Limit. On the way out it adds an edge from the
// cut face to the centre line, on the way back one from there to the other face, so the clipped
// outline stays closed. The walk must start on the kept side, as the first crossing counts as the
// way out.
int Clip_DWQB_Outline_Segment(double y1, double z1, double y2, double z2, double x1, double x2, void* user) {
  auto* c = static_cast<DWQB_Clip_Record*>(user);
  if (x1 > c->X_Limit && x2 > c->X_Limit) return 1;
  if ((x1 - c->X_Limit) * (x2 - c->X_Limit) < 0.0) {
    const double f = (c->X_Limit - x1) / (x2 - x1);
    const double yc = y1 + f * (y2 - y1), zc = z1 + f * (z2 - z1);
    if (x1 > c->X_Limit) {
      y1 = yc;
      z1 = zc;
      x1 = c->X_Limit;
    } else {
      y2 = yc;
      z2 = zc;
      x2 = c->X_Limit;
    }
    // 1 means leaving now, 2 outside, 3 returning now, 4 joined again to the centre point.
    c->State = c->State == 2 ? 3 : 1;
  }
  if (c->State == 3) {
    if (!c->Inner(c->Y_First, c->Z_First, y1, z1, c->X_Stored, x1, c->Context)) return 0;
    c->State = 4;
  }
  if (!c->Inner(y1, z1, y2, z2, x1, x2, c->Context)) return 0;
  if (c->State == 1) {
    c->X_Stored = std::fmax(-1.0, std::fmin(1.0, x2));
    Get_DWQB_Geometry_Centre_Point(&c->Line->Geometry, c->X_Stored, &c->Y_First, &c->Z_First);
    if (!c->Inner(y2, z2, c->Y_First, c->Z_First, x2, c->X_Stored, c->Context)) return 0;
    c->State = 2;
  }
  return 1;
}

namespace {

// Integrals of a tapered strip over the fraction f of the arc from end A, about the circle's
// centre. phi is half the strip's angle; s1 and s2 are the means of cos(t phi) and cos(2 t phi)
// for t from -1 to 1, d1 and d2 those of t sin(t phi) and t sin(2 t phi), which carry the taper
// rr.
void Arc_Strip(const DWQB_Line_Geometry_Record& g, double f, double a, double rr, double out[5]) {
  const double theta = g.Alpha, R = g.Radius, phi = f * theta;
  double s1, s2, d1, d2;
  // Near phi = 0 the quotients below would divide by zero or subtract almost equal numbers, so
  // series replace them.
  if (std::fabs(phi) < 1e-6) {
    s1 = 1.0 - phi * phi / 6.0;
    s2 = 1.0 - 2.0 * phi * phi / 3.0;
    d1 = phi * (1.0 - 0.1 * phi * phi) / 3.0;
    d2 = 2.0 * phi * (1.0 - 0.4 * phi * phi) / 3.0;
  } else {
    s1 = std::sin(phi) / phi;
    s2 = std::sin(2 * phi) / (2 * phi);
    d1 = (s1 - std::cos(phi)) / phi;
    d2 = (s2 - std::cos(2 * phi)) / (2 * phi);
  }
  const double beta = theta - phi;
  const double ty = g.U_Y * std::cos(beta) - g.U_Z * std::sin(beta);
  const double tz = g.U_Y * std::sin(beta) + g.U_Z * std::cos(beta);
  const double P = a * R * R * (1 + s2) / 2, Q = a * R * R * (1 - s2) / 2, H = a * R * R * rr * d2 / 2;
  out[0] = ty * rr * a * R * d1 - tz * s1 * a * R;  // ∫(y - c_y)
  out[1] = ty * s1 * a * R + tz * rr * a * R * d1;  // ∫(z - c_z)
  out[2] = ty * ty * Q - 2 * ty * tz * H + tz * tz * P;
  out[3] = ty * ty * P + 2 * ty * tz * H + tz * tz * Q;
  out[4] = (ty * ty - tz * tz) * H + ty * tz * (Q - P);
}

}  // namespace

// Integrates along the centre line from end A (x = -1) to x; the plate's own inertia across its
// thickness is left out. A null line gives zeros, and outputs not wanted may be null.
void Calc_DWQB_Line_Strip_Values(const DWQB_Line_Record* line, double x, double* a_out, double* iy_out,
                                 double* iz_out, double* iyy_out, double* izz_out, double* iyz_out) {
  double a = 0, iy = 0, iz = 0, iyy = 0, izz = 0, iyz = 0;
  if (line) {
    const DWQB_Line_Geometry_Record& g = line->Geometry;
    const double f = (x + 1.0) / 2.0, l = f * g.Length;
    const double t_a = line->T_A, t_x = line->T_A + f * (line->T_B - line->T_A);
    a = l * (t_a + t_x) / 2.0;
    // The thickness is its mean times (1 + rr t): 10 growing to 20 gives rr = 1/3.
    const double rr = t_a + t_x != 0.0 ? (t_x - t_a) / (t_a + t_x) : 0.0;
    if (g.Alpha == 0.0) {
      double cy, cz;
      Get_DWQB_Geometry_Centre_Point(&g, f - 1.0, &cy, &cz);
      // e is the taper's first moment about the strip's middle: a = 1500, l = 100 and rr = 1/3
      // give 8333, so the centroid lies 5.56 towards the thicker end.
      const double e = a * l * rr / 6.0, dy = g.U_Y, dz = g.U_Z;
      iy = a * cy + dy * e;
      iz = a * cz + dz * e;
      iyy = a * cy * cy + 2 * cy * dy * e + dy * dy * a * l * l / 12.0;
      izz = a * cz * cz + 2 * cz * dz * e + dz * dz * a * l * l / 12.0;
      iyz = a * cy * cz + (cy * dz + cz * dy) * e + dy * dz * a * l * l / 12.0;
    } else {
      double m[5];
      Arc_Strip(g, f, a, rr, m);
      const double cy = g.Y_C, cz = g.Z_C;
      iy = m[0] + cy * a;
      iz = m[1] + cz * a;
      iyy = m[2] + 2 * cy * m[0] + cy * cy * a;
      izz = m[3] + 2 * cz * m[1] + cz * cz * a;
      iyz = m[4] + cy * m[1] + cz * m[0] + cy * cz * a;
    }
  }
  if (a_out) *a_out = a;
  if (iy_out) *iy_out = iy;
  if (iz_out) *iz_out = iz;
  if (iyy_out) *iyy_out = iyy;
  if (izz_out) *izz_out = izz;
  if (iyz_out) *iyz_out = iyz;
}
