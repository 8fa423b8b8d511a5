// The record of a rolled section computed from its sizes: area, centroid, second moments, principal
// axes, elastic and plastic moduli from the outline with its root fillets and toe roundings (of a
// parallel-flange I section by its parts in closed form); I_T of open sections with the junction
// terms of El Darwish and Johnston, of hollow sections by Bredt.
#include "material/profile_table_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "material/outline_polygon.h"

namespace {

// Value slots of one record (cm units). Slots 5, 11, 12, 27 to 30 are carried by the program
// unread; they hold the mass per metre, the radii of gyration, A_vz, the coated surface per
// metre and the elastic moduli about y and z, for readers of the table.
enum Slot {
  V_H = 0, V_B = 1, V_TW = 2, V_TF = 3, V_A = 4, V_MASS = 5, V_ZS_BOTTOM = 6, V_YS_LEFT = 7,
  V_TAN_ALPHA = 8, V_IY = 9, V_IZ = 10, V_IY_RADIUS = 11, V_IZ_RADIUS = 12, V_I_XI = 13,
  V_W_XI_1 = 14, V_W_XI_2 = 15, V_WPL_Y = 16, V_WPL_Y_2 = 17, V_I_ETA = 18, V_W_ETA_1 = 19,
  V_W_ETA_2 = 20, V_WPL_Z = 21, V_WPL_Z_2 = 22, V_IT = 23, V_IW = 24, V_R = 25, V_R2 = 26,
  V_AVZ = 27, V_SURFACE = 28, V_WEL_Y = 29, V_WEL_Z = 30, VALUE_SLOTS = 35
};

constexpr double STEEL_DENSITY = 7850.0;   // kg/m³
constexpr int ROUND_POINTS = 256;          // outline points of a tube or an ellipse for its extreme fibres

// Section values of one outline before they are written in cm units.
struct Section_Values {
  Polygon_Values P;
  double I_T, I_w, A_vz, Perimeter;
};

// Torsion constant of a rolled T junction of two plates with a root fillet on both sides
// (web t_w into flange t_f): coefficient α and inscribed-circle diameter D after
// El Darwish and Johnston, as used for the published I_T of rolled I sections.
double Junction_T(double t_w, double t_f, double r) {
  double alpha = (t_w / t_f) * (0.145 + 0.1 * r / t_f);
  double D = ((r + t_w / 2) * (r + t_w / 2) + (r + t_f) * (r + t_f) - r * r) / (2 * r + t_f);
  return alpha * std::pow(D, 4);
}

// The same for an L junction of two plates with one root fillet.
double Junction_L(double t1, double t2, double r) {
  double t_min = std::min(t1, t2), t_max = std::max(t1, t2);
  double alpha = (t_min / t_max) * (0.07 + 0.076 * r / t_max);
  double D = 2.0 * ((3 * r + t1 + t2) - std::sqrt(2.0 * (2 * r + t1) * (2 * r + t2)));
  return alpha * std::pow(D, 4);
}

double Rect_Torsion(double l, double t) {
  return l * t * t * t / 3.0 * (1.0 - 0.63 * t / l + 0.052 * std::pow(t / l, 5));
}

// The inner face of a flange that slopes by s_f (%) from its tip towards the web, the nominal t_f
// holding at the distance `nominal` from the tip: its distance from the outer face at the tip and
// at the web face, `outstand` from the tip (DIN 1025-1 IPN: a quarter of the width from the tip;
// DIN 1026-1 UPN: half the width). A parallel flange (s_f = 0) has t_f at both.
struct Flange_Face {
  double z_tip, z_web;
};

Flange_Face Sloping_Flange(double t_f, double s_f, double nominal, double outstand) {
  const double s = s_f / 100.0;
  return {t_f - s * nominal, t_f + s * (outstand - nominal)};
}

// Outline of an I section, y from the left flange tip, z from the top edge; flange tips rounded by r2.
Outline_Ring I_Outline(double h, double b, double t_w, double t_f, double r, double r2, double s_f) {
  double yl = (b - t_w) / 2, yr = (b + t_w) / 2;
  const Flange_Face f = Sloping_Flange(t_f, s_f, b / 4, yl);
  return {{{0, 0, 0}, {b, 0, 0}, {b, f.z_tip, r2}, {yr, f.z_web, r}, {yr, h - f.z_web, r}, {b, h - f.z_tip, r2},
           {b, h, 0}, {0, h, 0}, {0, h - f.z_tip, r2}, {yl, h - f.z_web, r}, {yl, f.z_web, r}, {0, f.z_tip, r2}},
          false};
}

// Tee: flange on top, stem centred below; toes of flange and stem rounded by r2.
Outline_Ring Tee_Outline(double h, double b, double t_w, double t_f, double r, double r2) {
  double yl = (b - t_w) / 2, yr = (b + t_w) / 2;
  return {{{0, 0, 0}, {b, 0, 0}, {b, t_f, r2}, {yr, t_f, r}, {yr, h, r2}, {yl, h, r2},
           {yl, t_f, r}, {0, t_f, r2}},
          false};
}

// EN 10055 tee, flange on top: the underside of each flange half slopes by s_f and both stem faces
// by s_w (%, 2 % each), the nominal thicknesses holding a quarter of the width from the flange tips
// and half-way down the stem below the flange. Parallel faces would overstate I_y by 6 to 8 %.
Outline_Ring Tapered_Tee_Outline(double h, double b, double t_w, double t_f, double r, double r2, double s_f,
                                 double s_w) {
  const double slope_f = s_f / 100.0, slope_w = s_w / 100.0;
  double z_m = (t_f + h) / 2;
  // Corner of the flange underside z = t_f + slope_f·(y - b/4) with the stem face
  // y = b/2 - t_w/2 - slope_w·(z_m - z), solved for z.
  double z_i = (t_f + slope_f * (b / 4 - t_w / 2 - slope_w * z_m)) / (1 - slope_f * slope_w);
  double y_i = b / 2 - t_w / 2 - slope_w * (z_m - z_i);
  double z_tip = t_f - slope_f * b / 4;
  double half_toe = t_w / 2 - slope_w * (h - z_m);
  return {{{0, 0, 0}, {b, 0, 0}, {b, z_tip, r2}, {b - y_i, z_i, r}, {b / 2 + half_toe, h, r2},
           {b / 2 - half_toe, h, r2}, {y_i, z_i, r}, {0, z_tip, r2}},
          false};
}

// Angle: leg 1 (t1) vertical along the left edge, leg 2 (t2) along the bottom.
Outline_Ring Angle_Outline(double h, double b, double t1, double t2, double r, double r2) {
  return {{{0, 0, 0}, {t1, 0, r2}, {t1, h - t2, r}, {b, h - t2, r2}, {b, h, 0}, {0, h, 0}}, false};
}

// Channel: web along the left edge, flange tips rounded by r2.
Outline_Ring Channel_Outline(double h, double b, double t_w, double t_f, double r, double r2, double s_f) {
  const Flange_Face f = Sloping_Flange(t_f, s_f, b / 2, b - t_w);
  return {{{0, 0, 0}, {b, 0, 0}, {b, f.z_tip, r2}, {t_w, f.z_web, r}, {t_w, h - f.z_web, r}, {b, h - f.z_tip, r2},
           {b, h, 0}, {0, h, 0}},
          false};
}

// Z: upper flange to the left of the web, lower flange to the right; f = flange width
// including the web, so the overall width is 2f - t_w.
Outline_Ring Z_Outline(double h, double f, double t_w, double t_f, double r, double r2) {
  double B = 2 * f - t_w;
  return {{{0, 0, 0}, {f, 0, 0}, {f, h - t_f, r}, {B, h - t_f, r2}, {B, h, 0}, {f - t_w, h, 0},
           {f - t_w, t_f, r}, {0, t_f, r2}},
          false};
}

Outline_Ring Rect_Outline(double h, double b, double r, double y0, double z0, bool hole) {
  return {{{y0, z0, r}, {y0 + b, z0, r}, {y0 + b, z0 + h, r}, {y0, z0 + h, r}}, hole};
}

double Outline_Perimeter(const Polygon_Values& p) {
  double u = 0;
  size_t n = p.Y.size();
  for (size_t i = 0; i < n; ++i) u += std::hypot(p.Y[(i + 1) % n] - p.Y[i], p.Z[(i + 1) % n] - p.Z[i]);
  return u;
}

// A fillet spandrel of radius r, the part of the r × r square in a right-angled corner that the
// quarter circle tangent to both faces leaves: area (1 - π/4)·r², centroid e = r·(10 - 3π)/(12 - 3π)
// from either face, second moment r⁴·(1 - 5π/16) about either face and so I_c = r⁴·(1 - 5π/16) - a·e²
// about its own centroid (the same both ways). A root fillet adds one, a rounded tip takes one off.
struct Spandrel {
  double a, e, I_c;
};

Spandrel Spandrel_Of(double r) {
  const double a = (1.0 - M_PI / 4.0) * r * r, e = r * (10.0 - 3.0 * M_PI) / (12.0 - 3.0 * M_PI);
  return {a, e, r * r * r * r * (1.0 - 5.0 * M_PI / 16.0) - a * e * e};
}

// A parallel-flange I section by its parts, exactly: two flanges b × t_f, the web between them,
// four root fillets r beside the web and four flange tips rounded by r2 on their inner corners.
// Symmetric about both axes, it has its centroid and both equal-area axes at h/2 and b/2, so W_pl
// is twice the first moment of a half; its extreme fibres are the outer faces.
Polygon_Values I_Section_Values(const Profile_Table_Sizes& d) {
  const Spandrel f = Spandrel_Of(d.r), t = Spandrel_Of(d.r2);
  const double h_w = d.h - 2.0 * d.t_f;
  // Distances of the parts' centroids from the axes through the centroid: z across y, y across z.
  const double z_flange = (d.h - d.t_f) / 2.0, z_fillet = h_w / 2.0 - f.e, z_tip = h_w / 2.0 + t.e;
  const double y_fillet = d.t_w / 2.0 + f.e, y_tip = d.b / 2.0 - t.e;
  Polygon_Values p{};
  p.A = 2.0 * d.b * d.t_f + h_w * d.t_w + 4.0 * (f.a - t.a);
  p.y_s = d.b / 2.0;
  p.z_s = d.h / 2.0;
  p.I_y = 2.0 * (d.b * d.t_f * d.t_f * d.t_f / 12.0 + d.b * d.t_f * z_flange * z_flange) + d.t_w * h_w * h_w * h_w / 12.0 +
          4.0 * (f.I_c + f.a * z_fillet * z_fillet) - 4.0 * (t.I_c + t.a * z_tip * z_tip);
  p.I_z = 2.0 * d.t_f * d.b * d.b * d.b / 12.0 + h_w * d.t_w * d.t_w * d.t_w / 12.0 +
          4.0 * (f.I_c + f.a * y_fillet * y_fillet) - 4.0 * (t.I_c + t.a * y_tip * y_tip);
  p.W_pl_y = 2.0 * (d.b * d.t_f * z_flange + d.t_w * h_w * h_w / 8.0 + 2.0 * (f.a * z_fillet - t.a * z_tip));
  p.W_pl_z = 2.0 * (d.t_f * d.b * d.b / 4.0 + h_w * d.t_w * d.t_w / 8.0 + 2.0 * (f.a * y_fillet - t.a * y_tip));
  p.y_max = d.b;
  p.z_max = d.h;
  p.Y = {0.0, d.b, d.b, 0.0};
  p.Z = {0.0, 0.0, d.h, d.h};
  return p;
}

// I_T of rolled I sections: two flanges and the web as rectangles plus the two T junctions;
// I_w of the flanges alone, t_f b³ (h - t_f)²/24, as the section tables define it (the whole
// I_z with web and fillets would put it 0.15 to 0.45 % higher); A_vz by EN 1993-1-1 6.2.6(3)a.
// Sloping flanges (IPN) take I_T of parallel ones of their nominal t_f; only their outline is laid
// as a polygon. The warping of I and channel sections comes from their flanges bending about z: a
// sloping flange warps less than a parallel one of its nominal thickness by the ratio of their I_z
// (IPN 300: I_w = 91800 cm⁶ as tabulated, against 106200 cm⁶ of parallel flanges). The perimeter of
// parallel flanges: the straight faces 4b + 2h - 2t_w less 2r - πr/2 at each of the four fillets
// and 2r2 - πr2/2 at each rounded tip.
Section_Values I_Values(const Profile_Table_Sizes& d) {
  Section_Values s{};
  const Polygon_Values parallel = I_Section_Values(d);
  s.P = d.s_f > 0 ? Calc_Outline_Values({I_Outline(d.h, d.b, d.t_w, d.t_f, d.r, d.r2, d.s_f)}) : parallel;
  s.I_T = 2.0 / 3.0 * (d.b - 0.63 * d.t_f) * std::pow(d.t_f, 3) +
          (d.h - 2 * d.t_f) * std::pow(d.t_w, 3) / 3.0 + 2.0 * Junction_T(d.t_w, d.t_f, d.r);
  s.I_w = d.t_f * std::pow(d.b, 3) * (d.h - d.t_f) * (d.h - d.t_f) / 24.0;
  if (d.s_f > 0) s.I_w *= s.P.I_z / parallel.I_z;
  s.A_vz = std::max(s.P.A - 2 * d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f, (d.h - 2 * d.t_f) * d.t_w);
  s.Perimeter = d.s_f > 0 ? Outline_Perimeter(s.P)
                          : 4 * d.b + 2 * d.h - 2 * d.t_w - (8.0 - 2.0 * M_PI) * (d.r + d.r2);
  return s;
}

// Tee with parallel faces (half an I section): its stem's end counts in full.
Section_Values Tee_Values(const Profile_Table_Sizes& d) {
  Section_Values s{};
  s.P = Calc_Outline_Values({Tee_Outline(d.h, d.b, d.t_w, d.t_f, d.r, d.r2)});
  s.I_T = (d.b - 0.63 * d.t_f) * std::pow(d.t_f, 3) / 3.0 + (d.h - d.t_f) * std::pow(d.t_w, 3) / 3.0 +
          Junction_T(d.t_w, d.t_f, d.r);
  s.A_vz = s.P.A - d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f / 2;
  s.Perimeter = Outline_Perimeter(s.P);
  return s;
}

Section_Values Tapered_Tee_Values(const Profile_Table_Sizes& d) {
  Section_Values s{};
  s.P = Calc_Outline_Values({Tapered_Tee_Outline(d.h, d.b, d.t_w, d.t_f, d.r, d.r2, d.s_f, d.s_w)});
  s.I_T = (d.b - 0.63 * d.t_f) * std::pow(d.t_f, 3) / 3.0 +
          (d.h - d.t_f - 0.63 * d.t_w / 2) * std::pow(d.t_w, 3) / 3.0 + Junction_T(d.t_w, d.t_f, d.r);
  s.A_vz = s.P.A - d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f / 2;
  s.Perimeter = Outline_Perimeter(s.P);
  return s;
}

Section_Values Angle_Values(const Profile_Table_Sizes& d) {
  const double t1 = d.t_w, t2 = d.t_f > 0 ? d.t_f : d.t_w;
  Section_Values s{};
  s.P = Calc_Outline_Values({Angle_Outline(d.h, d.b, t1, t2, d.r, d.r2)});
  s.I_T = (d.h - 0.63 * t1 / 2) * std::pow(t1, 3) / 3.0 + (d.b - t1 - 0.63 * t2 / 2) * std::pow(t2, 3) / 3.0 +
          Junction_L(t1, t2, d.r);
  s.A_vz = s.P.A * d.h / (d.b + d.h);
  s.Perimeter = Outline_Perimeter(s.P);
  return s;
}

// Channel: I_w with the shear centre of a parallel-flange channel (b' = b - t_w/2, h' = h - t_f),
// sloping flanges by the ratio of their I_z as the I section's.
Section_Values Channel_Values(const Profile_Table_Sizes& d) {
  Section_Values s{};
  s.P = Calc_Outline_Values({Channel_Outline(d.h, d.b, d.t_w, d.t_f, d.r, d.r2, d.s_f)});
  s.I_T = 2.0 / 3.0 * (d.b - 0.63 * d.t_f / 2) * std::pow(d.t_f, 3) +
          (d.h - 2 * d.t_f) * std::pow(d.t_w, 3) / 3.0 + 2.0 * Junction_L(d.t_w, d.t_f, d.r);
  double bp = d.b - d.t_w / 2, hp = d.h - d.t_f;
  s.I_w = d.t_f * std::pow(bp, 3) * hp * hp / 12.0 * (3 * bp * d.t_f + 2 * hp * d.t_w) /
          (6 * bp * d.t_f + hp * d.t_w);
  if (d.s_f > 0) s.I_w *= s.P.I_z / Calc_Outline_Values({Channel_Outline(d.h, d.b, d.t_w, d.t_f, d.r, d.r2, 0)}).I_z;
  s.A_vz = s.P.A - 2 * d.b * d.t_f + (d.t_w + d.r) * d.t_f;
  s.Perimeter = Outline_Perimeter(s.P);
  return s;
}

// Z: the record holds the overall width 2f - t_w; I_w of the point-symmetric Z.
Section_Values Z_Values(const Profile_Table_Sizes& d) {
  const double f = (d.b + d.t_w) / 2;
  Section_Values s{};
  s.P = Calc_Outline_Values({Z_Outline(d.h, f, d.t_w, d.t_f, d.r, d.r2)});
  s.I_T = 2.0 / 3.0 * (f - 0.63 * d.t_f / 2) * std::pow(d.t_f, 3) +
          (d.h - 2 * d.t_f) * std::pow(d.t_w, 3) / 3.0 + 2.0 * Junction_L(d.t_w, d.t_f, d.r);
  double bp = f - d.t_w / 2, hp = d.h - d.t_f;
  s.I_w = d.t_f * std::pow(bp, 3) * hp * hp / 12.0 * (bp * d.t_f + 2 * hp * d.t_w) /
          (2 * bp * d.t_f + hp * d.t_w);
  s.A_vz = d.t_w * (d.h - 2 * d.t_f);
  s.Perimeter = Outline_Perimeter(s.P);
  return s;
}

// Hollow section with the outer corner radius r and the inner r2; I_T by EN 10210-2 (Bredt with
// the mean corner radius R_c).
Section_Values Box_Values(const Profile_Table_Sizes& d) {
  double t = d.t_w, ro = d.r, ri = d.r2;
  Section_Values s{};
  s.P = Calc_Outline_Values({Rect_Outline(d.h, d.b, ro, 0, 0, false),
                             Rect_Outline(d.h - 2 * t, d.b - 2 * t, ri, t, t, true)});
  double Rc = (ro + ri) / 2;
  double h_p = 2 * ((d.b - t) + (d.h - t)) - 2 * Rc * (4 - M_PI);
  double A_h = (d.b - t) * (d.h - t) - Rc * Rc * (4 - M_PI);
  double K = 2 * A_h * t / h_p;
  s.I_T = t * t * t * h_p / 3 + 2 * K * A_h;
  s.A_vz = s.P.A * d.h / (d.b + d.h);
  s.Perimeter = 2 * (d.h + d.b) - 2 * ro * (4 - M_PI);
  return s;
}

// A flat of height h and width b.
Section_Values Flat_Values(const Profile_Table_Sizes& d) {
  Section_Values s{};
  s.P = Calc_Outline_Values({Rect_Outline(d.h, d.b, 0, 0, 0, false)});
  s.I_T = Rect_Torsion(d.h, d.b);
  s.A_vz = s.P.A;
  s.Perimeter = 2 * (d.h + d.b);
  return s;
}

// The outer points of an ellipse of the axes h (vertical) and b centred in its box, for the extreme fibres.
void Add_Ellipse_Points(double h, double b, Polygon_Values* p) {
  for (int i = 0; i < ROUND_POINTS; ++i) {
    p->Y.push_back(b / 2 + b / 2 * std::cos(2 * M_PI * i / ROUND_POINTS));
    p->Z.push_back(h / 2 + h / 2 * std::sin(2 * M_PI * i / ROUND_POINTS));
  }
}

// Circular hollow section of diameter D and wall t by its closed forms (I_T = 2I for the
// thin-walled tube, and as well for the round bar, t = D/2).
Section_Values Tube_Values(double D, double t) {
  double d = D - 2 * t;
  Polygon_Values p{};
  p.A = M_PI / 4 * (D * D - d * d);
  p.I_y = p.I_z = M_PI / 64 * (std::pow(D, 4) - std::pow(d, 4));
  p.W_pl_y = p.W_pl_z = (std::pow(D, 3) - std::pow(d, 3)) / 6;
  p.y_s = p.z_s = D / 2;
  p.y_max = p.z_max = D;
  Add_Ellipse_Points(D, D, &p);
  return {p, 2 * p.I_y, 0, 2 * p.A / M_PI, M_PI * D};
}

// Ramanujan's perimeter of an ellipse of the semi-axes a and c.
double Ellipse_Perimeter(double a, double c) {
  return M_PI * (3 * (a + c) - std::sqrt((3 * a + c) * (a + 3 * c)));
}

// Elliptical hollow section of the outer axes h and b and the wall t by its closed forms: the
// plastic modulus of a solid ellipse is 4/3·a²·c; I_T by Bredt over the wall's centre line.
Section_Values Ellipse_Values(double h, double b, double t) {
  const double a = h / 2, c = b / 2, a_i = a - t, c_i = c - t;
  Polygon_Values p{};
  p.A = M_PI * (a * c - a_i * c_i);
  p.I_y = M_PI / 4 * (c * a * a * a - c_i * a_i * a_i * a_i);
  p.I_z = M_PI / 4 * (a * c * c * c - a_i * c_i * c_i * c_i);
  p.W_pl_y = 4.0 / 3.0 * (a * a * c - a_i * a_i * c_i);
  p.W_pl_z = 4.0 / 3.0 * (c * c * a - c_i * c_i * a_i);
  p.y_s = c;
  p.z_s = a;
  p.y_max = b;
  p.z_max = h;
  Add_Ellipse_Points(h, b, &p);
  const double A_m = M_PI * (a - t / 2) * (c - t / 2);
  return {p, 4 * A_m * A_m * t / Ellipse_Perimeter(a - t / 2, c - t / 2), 0, p.A * h / (b + h),
          Ellipse_Perimeter(a, c)};
}

Section_Values Shape_Values(Profile_Table_Shape shape, const Profile_Table_Sizes& s) {
  switch (shape) {
    case TABLE_SHAPE_I: return I_Values(s);
    case TABLE_SHAPE_TEE: return Tee_Values(s);
    case TABLE_SHAPE_TAPERED_TEE: return Tapered_Tee_Values(s);
    case TABLE_SHAPE_CHANNEL: return Channel_Values(s);
    case TABLE_SHAPE_ANGLE: return Angle_Values(s);
    case TABLE_SHAPE_Z: return Z_Values(s);
    case TABLE_SHAPE_BOX: return Box_Values(s);
    case TABLE_SHAPE_TUBE: return Tube_Values(s.h, s.t_w);
    case TABLE_SHAPE_ELLIPSE: return Ellipse_Values(s.h, s.b, s.t_f);
    case TABLE_SHAPE_FLAT: return Flat_Values(s);
    case TABLE_SHAPE_BAR: return Tube_Values(s.h, s.h / 2);
  }
  return {};
}

}  // namespace

char Get_Profile_Table_Shape_Letter(Profile_Table_Shape shape) {
  switch (shape) {
    case TABLE_SHAPE_I: return 'D';
    case TABLE_SHAPE_TEE: case TABLE_SHAPE_TAPERED_TEE: return 'T';
    case TABLE_SHAPE_CHANNEL: return 'U';
    case TABLE_SHAPE_ANGLE: return 'L';
    case TABLE_SHAPE_Z: return 'Z';
    case TABLE_SHAPE_BOX: return 'R';
    case TABLE_SHAPE_TUBE: return 'K';
    case TABLE_SHAPE_ELLIPSE: return 'E';
    case TABLE_SHAPE_FLAT: return 'F';
    case TABLE_SHAPE_BAR: return 'O';
  }
  return ' ';
}

// Principal axes in the record's frame (y = -distance from the left edge, z downward), so that
// I_yz = -(I_xi - I_eta)/2 · sin 2α.
void Calc_Profile_Table_Values(Profile_Table_Shape shape, const Profile_Table_Sizes& d, float* v) {
  const Section_Values s = Shape_Values(shape, d);
  const Polygon_Values& p = s.P;
  double I_yz = -p.I_yz;
  double alpha = 0.0, I_xi = p.I_y, I_eta = p.I_z;
  if (std::fabs(I_yz) > 1e-6 * (p.I_y + p.I_z)) {
    alpha = 0.5 * std::atan2(-2.0 * I_yz, p.I_y - p.I_z);
    double m = (p.I_y + p.I_z) / 2, R = std::hypot((p.I_y - p.I_z) / 2, I_yz);
    I_xi = m + R;
    I_eta = m - R;
  }
  // Extreme fibres about the principal axes: v across ξ, u across η.
  double ca = std::cos(alpha), sa = std::sin(alpha);
  double v_min = 0, v_max = 0, u_min = 0, u_max = 0;
  for (size_t i = 0; i < p.Y.size(); ++i) {
    double y = -(p.Y[i] - p.y_s), z = p.Z[i] - p.z_s;
    double u = y * ca + z * sa, w = -y * sa + z * ca;
    v_min = std::min(v_min, w);
    v_max = std::max(v_max, w);
    u_min = std::min(u_min, u);
    u_max = std::max(u_max, u);
  }
  std::fill(v, v + VALUE_SLOTS, 0.0f);
  v[V_H] = d.h / 10;
  v[V_B] = d.b / 10;
  v[V_TW] = d.t_w / 10;
  v[V_TF] = d.t_f / 10;
  v[V_A] = p.A / 100;
  v[V_MASS] = p.A * 1e-6 * STEEL_DENSITY;
  v[V_ZS_BOTTOM] = (p.z_max - p.z_s) / 10;
  v[V_YS_LEFT] = (p.y_s - p.y_min) / 10;
  v[V_TAN_ALPHA] = std::tan(alpha);
  v[V_IY] = p.I_y / 1e4;
  v[V_IZ] = p.I_z / 1e4;
  v[V_IY_RADIUS] = std::sqrt(p.I_y / p.A) / 10;
  v[V_IZ_RADIUS] = std::sqrt(p.I_z / p.A) / 10;
  v[V_I_XI] = I_xi / 1e4;
  v[V_W_XI_1] = I_xi / -v_min / 1e3;
  v[V_W_XI_2] = -I_xi / v_max / 1e3;
  v[V_WPL_Y] = v[V_WPL_Y_2] = p.W_pl_y / 1e3;
  v[V_I_ETA] = I_eta / 1e4;
  v[V_W_ETA_1] = I_eta / u_max / 1e3;
  v[V_W_ETA_2] = -I_eta / -u_min / 1e3;
  v[V_WPL_Z] = v[V_WPL_Z_2] = p.W_pl_z / 1e3;
  v[V_IT] = s.I_T / 1e4;
  v[V_IW] = s.I_w / 1e6;
  v[V_R] = d.r / 10;
  v[V_R2] = d.r2 / 10;
  v[V_AVZ] = s.A_vz / 100;
  v[V_SURFACE] = s.Perimeter / 1000;
  v[V_WEL_Y] = p.I_y / std::max(p.z_s - p.z_min, p.z_max - p.z_s) / 1e3;
  v[V_WEL_Z] = p.I_z / std::max(p.y_s - p.y_min, p.y_max - p.y_s) / 1e3;
}
