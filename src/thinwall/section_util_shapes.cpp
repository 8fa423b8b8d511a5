// Closed-form section values of standard shapes: Saint-Venant torsion of a solid rectangle by
// the series solution, the value sets of flat and round bars (and T, I, stored values), and the
// elastic values and torsion constants of rolled shapes as sets of thin rectangles. Units: mm.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "thinwall/section_util.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A thin rectangle: area, centroid (origin mid-height, mid-width; z downward), own inertias.
struct Rect {
  double A, y, z, I_y, I_z;
};

// Width runs along y and height along z, so I_y takes the cube of the height. Swapping the two
// arguments keeps the area but exchanges the inertias.
Rect Make_Rect(double width, double height, double y, double z) {
  return {width * height, y, z, width * height * height * height / 12, height * width * width * width / 12};
}

// Parts rule of a T (one flange over the web) or an I with unequal flanges, for the simple values.
struct Stack_Values {
  double A, z_c, I_y;
};

// Stacks n plates from the top face down, with w the widths and t the heights. The first pass
// finds the centroid below that face, which the second needs for the parallel-axis terms. A 100x10
// flange over a 10x90 web gives A = 1900, first = 5000 + 49500 = 54500 and z_c = 28.7.
Stack_Values Stack(const double* w, const double* t, int n) {
  Stack_Values s{};
  double top = 0, first = 0;
  for (int i = 0; i < n; ++i) {
    s.A += w[i] * t[i];
    first += w[i] * t[i] * (top + t[i] / 2);
    top += t[i];
  }
  s.z_c = Divide_Or_Zero(first, s.A);
  top = 0;
  for (int i = 0; i < n; ++i) {
    double d = s.z_c - top - t[i] / 2;
    s.I_y += w[i] * t[i] * (t[i] * t[i] / 12 + d * d);
    top += t[i];
  }
  return s;
}

// Computes I_y·t_w/S at the centroid, the area that turns V into the greatest web shear stress. U
// is the distance of the centroid from the web end at A_2 (thickness m), and den equals 2S/t_w,
// with t_w expressed as A_web/h_w. With A_2 = 0, as for a T, U counts from the free web end and
// only U² remains.
double Shear_Area_Z(double A, double I_y, double A_1, double e_1, double A_2, double m, double h_w) {
  double A_web = A - A_1 - A_2;
  double U = Divide_Or_Zero(A_1 * (e_1 + 2 * h_w) + h_w * A_web - m * A_2, 2 * A);
  double den = (2 * U + m) * Divide_Or_Zero(h_w * A_2, A_web) + U * U;
  return Divide_Or_Zero(2 * I_y, den);
}

// The 17 simple values from area, moduli fibres, shear areas, inertias, torsion, extents.
struct Simple {
  // t and u are signed distances from the centroid to the two extreme fibres in z, t positive and
  // u negative, so the modulus formed with u comes out negative.
  double A, W_t, t, u, width, A_z, A_y, I_y, I_z, I_t, z_c, height;
};

// The slot order is the contract with the callers of Calc_Simple_Section_Values. Slots 4 and 5
// assume a section symmetric in y, with the fibres at half the width on both sides; a shape
// without that symmetry must overwrite them afterwards, as Simple_Stored does.
void Store_Simple(const Simple& s, double* v) {
  v[0] = s.A;
  v[1] = s.W_t;
  v[2] = Divide_Or_Zero(s.I_y, s.t);
  v[3] = Divide_Or_Zero(s.I_y, s.u);
  v[4] = Divide_Or_Zero(s.I_z, s.width / 2);
  v[5] = -Divide_Or_Zero(s.I_z, s.width / 2);
  v[6] = s.A_z;
  v[7] = s.A_y;
  v[8] = s.I_y;
  v[9] = s.I_z;
  v[10] = s.I_t;
  v[11] = 0;
  v[12] = s.z_c;
  v[13] = -s.width / 2;
  v[14] = s.width / 2;
  v[15] = 0;
  v[16] = s.height;
}

void Simple_Rectangle(const float* d, double* v) {
  Simple s{};
  double b = d[0], h = d[1];
  s.A = b * h, s.I_y = b * h * h * h / 12, s.I_z = h * b * b * b / 12;
  s.t = h / 2, s.u = -h / 2, s.width = b, s.height = h, s.z_c = h / 2;
  // Two thirds of the area is I·b/S of a rectangle, so V divided by it is the peak shear stress
  // and not the mean.
  s.A_z = s.A_y = 2 * s.A / 3;
  s.W_t = Calc_Rect_Torsion(&s.I_t, b, h);
  Store_Simple(s, v);
}

// Takes the outer and the inner diameter; an inner diameter of 0 means a solid bar.
void Simple_Round(const float* d, double* v) {
  Simple s{};
  double r = d[0] / 2.0, ri = d[1] / 2.0;
  s.A = PI * (r * r - ri * ri);
  s.I_y = s.I_z = PI / 4 * (r * r * r * r - ri * ri * ri * ri);
  s.I_t = 2 * s.I_y;
  s.W_t = Divide_Or_Zero(s.I_t, r);
  s.t = r, s.u = -r, s.width = d[0], s.height = d[0], s.z_c = r;
  // The same I·b/S rule gives 3/4 of the area for a solid circle. Half the area is its limit for a
  // thin ring, used here for a bore of whatever size.
  s.A_z = s.A_y = ri > 0 ? s.A / 2 : 0.75 * s.A;
  Store_Simple(s, v);
}

void Simple_T(const float* d, double* v) {
  double b = d[0], h_w = d[1], t_w = d[2], t_f = d[3];
  const double w[] = {b, t_w}, t[] = {t_f, h_w};
  Stack_Values st = Stack(w, t, 2);
  Simple s{};
  s.A = st.A, s.I_y = st.I_y, s.z_c = st.z_c;
  // Both plates are centred on the z axis, so I_z needs no parallel-axis terms.
  s.I_z = (t_f * b * b * b + h_w * t_w * t_w * t_w) / 12;
  s.t = t_f + h_w - st.z_c, s.u = -st.z_c, s.width = std::max(b, t_w), s.height = t_f + h_w;
  s.W_t = Calc_Rect_Torsion(&s.I_t, t_f + h_w, b);
  s.A_y = 2 * s.A / 3;
  s.A_z = Shear_Area_Z(s.A, s.I_y, b * t_f, t_f, 0, 0, h_w);
  Store_Simple(s, v);
}

void Simple_I(const float* d, double* v) {
  double t_u = d[0], b_u = d[1], h_w = d[2], t_w = d[3], t_o = d[4], b_o = d[5];
  // The stack starts with the b_o flange, so z_c counts from its outer face. That makes t the
  // distance to this face and u the negative distance to the b_u face.
  const double w[] = {b_o, t_w, b_u}, t[] = {t_o, h_w, t_u};
  Stack_Values st = Stack(w, t, 3);
  Simple s{};
  s.A = st.A, s.I_y = st.I_y, s.z_c = st.z_c;
  s.I_z = (t_o * b_o * b_o * b_o + h_w * t_w * t_w * t_w + t_u * b_u * b_u * b_u) / 12;
  s.height = t_o + h_w + t_u;
  s.t = st.z_c, s.u = st.z_c - s.height, s.width = std::max({b_o, b_u, t_w});
  s.W_t = Calc_Rect_Torsion(&s.I_t, t_w, s.height);
  s.A_y = 2 * s.A / 3;
  s.A_z = Shear_Area_Z(s.A, s.I_y, b_u * t_u, t_u, b_o * t_o, t_o, h_w);
  Store_Simple(s, v);
}

// A stored fibre value of 0 stands for half the extent.
double Fibre(double I, double stored, double half) { return stored != 0 ? std::fabs(I * 1e-6 / stored) : half; }

// The scale factors are powers of 100: 100 for lengths, 1e4 for the area, 1e6 for moduli and 1e8
// for inertias, so one stored length unit is 100 mm. Fibre turns a stored modulus back into a
// distance: I = 2e8 mm⁴ with a stored 2 gives 2e8·1e-6/2 = 100 mm.
void Simple_Stored(const float* f, double* v) {
  double A = f[0] * 1e4, I_y = f[1] * 1e8, I_z = f[2] * 1e8, I_t = f[3] * 1e8;
  double width = f[4] * 100.0, height = f[5] * 100.0;
  double t = Fibre(I_y, f[9], height / 2), u = -Fibre(I_y, f[10], height / 2);
  double z1 = Fibre(I_z, f[11], width / 2), z2 = -Fibre(I_z, f[12], width / 2);
  Simple s{};
  s.A = A, s.I_y = I_y, s.I_z = I_z, s.I_t = I_t, s.t = t, s.u = u, s.width = width, s.height = height, s.z_c = t;
  s.A_y = s.A_z = 2 * A / 3;
  Store_Simple(s, v);
  // Replaces the symmetric pair just written by Store_Simple, so it must come after that call. z2
  // is negative, which keeps the sign convention of slot 5.
  v[4] = Divide_Or_Zero(I_z, z1);
  v[5] = Divide_Or_Zero(I_z, z2);
}

// Elastic values of the rolled shapes built from rectangles.
struct Rolled {
  Rect part[3];
  int n;
  double b, h;
  bool skew;  // angle and Z: principal axes turned
};

// The parts do not overlap, so their areas and inertias can simply be added. Type 13 orders its
// dimensions differently from the others, and a type without a case leaves n = 0.
Rolled Rolled_Parts(int type, const float* d) {
  Rolled r{};
  double h = d[0], b = d[1], t_w = d[2], t_f = d[3];
  r.b = b, r.h = h;
  switch (type) {
    case 1:
      r.part[0] = Make_Rect(b, t_f, 0, -(h - t_f) / 2);
      r.part[1] = Make_Rect(b, t_f, 0, (h - t_f) / 2);
      r.part[2] = Make_Rect(t_w, h - 2 * t_f, 0, 0);
      r.n = 3;
      break;
    case 2:
      r.part[0] = Make_Rect(b, t_f, 0, -(h - t_f) / 2);
      // The web is shifted down by half the flange: with h = 100 and t_f = 10 it runs from -40 to
      // 50 and its centre lies at 5.
      r.part[1] = Make_Rect(t_w, h - t_f, 0, t_f / 2);
      r.n = 2;
      break;
    case 3:
      r.part[0] = Make_Rect(b, t_f, 0, -(h - t_f) / 2);
      r.part[1] = Make_Rect(b, t_f, 0, (h - t_f) / 2);
      // The web lies flush with the +y edge, which moves the centroid off mid-width. The section
      // stays symmetric about the y axis, so I_yz vanishes and skew stays false.
      r.part[2] = Make_Rect(t_w, h - 2 * t_f, (b - t_w) / 2, 0);
      r.n = 3;
      break;
    case 5:
      r.part[0] = Make_Rect(t_w, h, (b - t_w) / 2, 0);
      // The horizontal leg is shortened by t_w so that the corner counts once, in the vertical
      // leg.
      r.part[1] = Make_Rect(b - t_w, t_f, -t_w / 2, (h - t_f) / 2);
      r.n = 2, r.skew = true;
      break;
    case 6: {
      // b is the overall width across both flanges, which overlap at the web, hence b = 2w - t_w.
      // With b = 110 and t_w = 10, w is 60 and s is 25, so the upper flange reaches from -5 to 55.
      double w = (b + t_w) / 2, s = (w - t_w) / 2;
      r.part[0] = Make_Rect(t_w, h - 2 * t_f, 0, 0);
      r.part[1] = Make_Rect(w, t_f, s, -(h - t_f) / 2);
      r.part[2] = Make_Rect(w, t_f, -s, (h - t_f) / 2);
      r.n = 3, r.skew = true;
      break;
    }
    case 13: {
      // The order here is h, t_fo, t_fu, t_w, b_fo, b_fu. The values read at the top as b, t_w and
      // t_f mean something else for this type, so t_w and r.b are set again.
      double t_fo = d[1], t_fu = d[2], b_fo = d[4], b_fu = d[5];
      t_w = d[3];
      r.part[0] = Make_Rect(b_fo, t_fo, 0, -(h - t_fo) / 2);
      r.part[1] = Make_Rect(b_fu, t_fu, 0, (h - t_fu) / 2);
      r.part[2] = Make_Rect(t_w, h - t_fo - t_fu, 0, (t_fo - t_fu) / 2);
      r.n = 3, r.b = std::max(b_fo, b_fu);
      break;
    }
    default: break;
  }
  return r;
}

// Lists the outline corners of an angle (6) or else a Z (8), in the axes of Rolled_Parts; y and z
// need room for 8. Once the axes are turned, the extreme fibres lie at corners that cannot be read
// from b and h. A change to the parts of type 5 or 6 must be repeated here.
void Corners(int type, const float* d, double* y, double* z, int* n) {
  double h = d[0], b = d[1], t_w = d[2], t_f = d[3];
  if (type == 5) {
    const double cy[] = {b / 2 - t_w, b / 2, b / 2, -b / 2, -b / 2, b / 2 - t_w};
    const double cz[] = {-h / 2, -h / 2, h / 2, h / 2, h / 2 - t_f, h / 2 - t_f};
    std::copy(cy, cy + 6, y), std::copy(cz, cz + 6, z), *n = 6;
  } else {
    const double cy[] = {-t_w / 2, b / 2, b / 2, t_w / 2, t_w / 2, -b / 2, -b / 2, -t_w / 2};
    const double cz[] = {-h / 2, -h / 2, t_f - h / 2, t_f - h / 2, h / 2, h / 2, h / 2 - t_f, h / 2 - t_f};
    std::copy(cy, cy + 8, y), std::copy(cz, cz + 8, z), *n = 8;
  }
}

// values: flags, b, h, A, y_S, z_S, I_t, α, I_y, I_z, W_y(+z), W_y(-z), W_z(+y), W_z(-y).
void Store_Elastic(double* v, double A, double y_S, double z_S, double alpha, double I_y, double I_z, double z_max,
                   double z_min, double y_max, double y_min) {
  // Leaves slots 0, 1, 2 and 6 to the callers. The minimum distances are negative, so the moduli
  // in slots 11 and 13 are negative too.
  v[3] = A, v[4] = y_S, v[5] = z_S, v[7] = alpha, v[8] = I_y, v[9] = I_z;
  v[10] = Divide_Or_Zero(I_y, z_max), v[11] = Divide_Or_Zero(I_y, z_min);
  v[12] = Divide_Or_Zero(I_z, y_max), v[13] = Divide_Or_Zero(I_z, y_min);
}

void Elastic_Rolled(int type, const float* d, double* v) {
  Rolled r = Rolled_Parts(type, d);
  double A = 0, Sy = 0, Sz = 0, Iy = 0, Iz = 0, Iyz = 0;
  for (int i = 0; i < r.n; ++i) {
    const Rect& p = r.part[i];
    A += p.A, Sy += p.A * p.y, Sz += p.A * p.z;
    Iy += p.I_y + p.A * p.z * p.z, Iz += p.I_z + p.A * p.y * p.y, Iyz += p.A * p.y * p.z;
  }
  double y_S = Divide_Or_Zero(Sy, A), z_S = Divide_Or_Zero(Sz, A);
  // Moves the sums from the mid-height, mid-width origin to the centroid; the fibre distances and
  // the principal axes below depend on it.
  Iy -= A * z_S * z_S, Iz -= A * y_S * y_S, Iyz -= A * y_S * z_S;
  v[1] = r.b, v[2] = r.h;
  double alpha = 0;
  double z_max = r.h / 2 - z_S, z_min = -r.h / 2 - z_S, y_max = r.b / 2 - y_S, y_min = -r.b / 2 - y_S;
  // The relative threshold keeps rounding noise in I_yz from turning the axes.
  if (r.skew && std::fabs(Iyz) > 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
    alpha = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
    // Principal values about the axes nearest to the section's own y and z.
    if (alpha > PI / 4) alpha -= PI / 2;
    // Shifting by 90° exchanges the two principal axes, so 80° becomes -10°. After the shift I_eta
    // may be the smaller value; it belongs to the axis nearest y, not to the strong axis.
    if (alpha < -PI / 4) alpha += PI / 2;
    double c = std::cos(alpha), s = std::sin(alpha);
    double I_eta = (Iy + Iz) / 2 + (Iy - Iz) / 2 * std::cos(2 * alpha) - Iyz * std::sin(2 * alpha);
    double I_zeta = Iy + Iz - I_eta;
    double cy[8], cz[8];
    int n = 0;
    Corners(type, d, cy, cz, &n);
    // Drops the extremes measured along the unturned axes before the corners are projected on the
    // turned ones.
    z_max = y_max = -1e300, z_min = y_min = 1e300;
    for (int i = 0; i < n; ++i) {
      double y = cy[i] - y_S, z = cz[i] - z_S;
      double eta = y * c + z * s, zeta = -y * s + z * c;
      z_max = std::max(z_max, zeta), z_min = std::min(z_min, zeta);
      y_max = std::max(y_max, eta), y_min = std::min(y_min, eta);
    }
    Iy = I_eta, Iz = I_zeta;
  }
  Store_Elastic(v, A, y_S, z_S, alpha, Iy, Iz, z_max, z_min, y_max, y_min);
}

void Elastic_Hollow(int type, const float* d, double* v) {
  double h = d[0], b = d[1], t_w = d[2], t_f = d[3];
  if (type == 7) {
    double D = d[0], t = d[2], ro = D / 2, ri = (D - 2 * t) / 2;
    double A = PI * (ro * ro - ri * ri), I = PI * (ro * ro * ro * ro - ri * ri * ri * ri) / 4;
    v[1] = v[2] = D;
    Store_Elastic(v, A, 0, 0, 0, I, I, D / 2, -D / 2, D / 2, -D / 2);
    return;
  }
  double bi = b - 2 * t_w, hi = h - 2 * t_f;
  double A = b * h - bi * hi;
  double I_y = (b * h * h * h - bi * hi * hi * hi) / 12, I_z = (h * b * b * b - hi * bi * bi * bi) / 12;
  v[1] = b, v[2] = h;
  Store_Elastic(v, A, 0, 0, 0, I_y, I_z, h / 2, -h / 2, b / 2, -b / 2);
}

// Type 4 uses Bredt's formula on the wall centre lines: a 100x100 box with 5 mm walls gives
// 2·25·9025²/950 = 4286875 mm⁴. Open shapes sum b·t³/3 over their plates, shorten each free end by
// 0.315·t, and add a·D⁴ for each junction of web and flange.
double Torsion_Rolled(int type, const float* d) {
  double h = d[0], b = d[1], t_w = d[2], t_f = d[3];
  if (type == 4) {
    double den = t_w * (b - t_w) + t_f * (h - t_f), a = (b - t_w) * (h - t_f);
    return Divide_Or_Zero(2 * t_w * t_f * a * a, den);
  }
  if (type == 7) {
    double ro = d[0] / 2.0, ri = (d[0] - 2.0 * d[2]) / 2;
    return PI * (ro * ro * ro * ro - ri * ri * ri * ri) / 2;
  }
  double t_max = std::max(t_f, t_w), t_min = std::min(t_f, t_w);
  double ratio = Divide_Or_Zero(t_min, t_max);
  bool i_or_t = type == 1 || type == 2;
  double a = (i_or_t ? 0.145 : 0.076) * ratio;
  double D = i_or_t ? Divide_Or_Zero(t_f * t_f + t_w * t_w / 4, t_f)
                    : 2 * (t_f + t_w - std::sqrt(2 * std::fabs(t_f * t_w)));
  double aD4 = a * D * D * D * D;
  double tf3 = t_f * t_f * t_f, tw3 = t_w * t_w * t_w;
  switch (type) {
    case 1: return (2 * tf3 * (b - 0.63 * t_f) + tw3 * (h - 2 * t_f)) / 3 + 2 * aD4;
    case 3: return (2 * tf3 * (b - 0.315 * t_f) + tw3 * (h - 2 * t_f)) / 3 + 2 * aD4;
    case 6: return (2 * tf3 * ((b + t_w) / 2 - 0.315 * t_f) + tw3 * (h - 2 * t_f)) / 3 + 2 * aD4;
    case 2: return (tw3 * (h - t_f - 0.315 * t_w) + tf3 * (b - 0.63 * t_f)) / 3 + aD4;
    case 5: return aD4 + (tw3 * (h - t_f - 0.315 * t_w) + tf3 * (b - 0.315 * t_f)) / 3;
    default: return 0;
  }
}

}  // namespace

// Returns the torsion modulus W_t and stores I_t if asked; the order of the sides does not matter.
// A 10x10 square gives I_t = 1406 mm⁴ and W_t = 208 mm³. A side of 0 or less gives 0 for both.
double Calc_Rect_Torsion(double* I_t, double a, double b) {
  if (I_t) *I_t = 0;
  if (a <= 0 || b <= 0) return 0;
  double t = std::min(a, b), h = std::max(a, b);
  double lambda = PI * h / (2 * t), S1 = 0, S2 = 0;
  for (int i = 1; i <= 29; i += 2) {
    double i5 = std::pow(i, 5.0);
    double t1 = std::tanh(i * lambda) / i5, t2 = 1.0 / (i * i * std::cosh(i * lambda));
    S1 += t1, S2 += t2;
    // The first term falls below the limit at i = 11 (1/11⁵ = 6.2e-6), where the cosh term is
    // already far smaller, so six terms suffice for any ratio of the sides.
    if (std::fabs(t1) < 1e-5 && t2 < 1e-5) break;
  }
  double pi5 = std::pow(PI, 5.0);
  double It = t * t * t * h / 3 * (1 - 192 * t * S1 / (pi5 * h));
  if (I_t) *I_t = It;
  return It / (t * (1 - 8 / (PI * PI) * S2));
}

// The result is 0 in every case and tells nothing about success; unset values stay 0. n is the
// room in values, of which at most 17 are written.
int Calc_Simple_Section_Values(int type, const float* dims, double* values, int n) {
  if (!values || n < 1) return 0;
  double v[17] = {};
  if (dims) {
    switch (type) {
      case 1: Simple_Rectangle(dims, v); break;
      case 4: Simple_Round(dims, v); break;
      case 2: Simple_T(dims, v); break;
      case 3: Simple_I(dims, v); break;
      case 99: Simple_Stored(dims, v); break;
      default:
        v[0] = dims[0] * 1e4, v[2] = dims[3] * 1e6, v[3] = dims[2] * 1e6;
        break;
    }
  }
  for (int i = 0; i < n && i < 17; ++i) values[i] = v[i];
  return 0;
}

int Calc_Rolled_Section_Values(int type, const float* dims, int wanted, double* values) {
  if (!values) return 0;
  // Clears 17 slots whatever is wanted, so the caller's array must hold that many even for torsion
  // alone.
  std::fill(values, values + 17, 0.0);
  bool known = (type >= 1 && type <= 7) || type == 13;
  if (!dims || !known) return 0;
  // A circular hollow section with a wall thicker than its radius is no section; a rectangular
  // one whose walls meet has no void, and the thin-walled box values (Bredt's torsion) do not
  // describe it (the models of a flat bar as a box of two thick walls are such boxes).
  if (type == 7 && dims[0] - 2.0 * dims[2] < 0) return 0;
  if (type == 4 && (dims[1] - 2.0 * dims[2] <= 0 || dims[0] - 2.0 * dims[3] <= 0)) return 0;
  int flags = 0;
  if (wanted & 2) {
    if (type == 4 || type == 7) Elastic_Hollow(type, dims, values);
    else Elastic_Rolled(type, dims, values);
    flags |= 2;
  }
  // Type 13 is left out because Torsion_Rolled reads the dimensions as h, b, t_w, t_f. Asking for
  // torsion alone therefore returns 0 for it.
  if ((wanted & 4) && type != 13) {
    values[6] = Torsion_Rolled(type, dims);
    flags |= 4;
  }
  // Reports which groups were really computed, which can be fewer than wanted.
  values[0] = flags;
  return flags ? 1 : 0;
}
