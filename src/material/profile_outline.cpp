// Outline geometry of profile-manager profiles (I, elliptical and circular hollow, flat, angle,
// rectangular hollow, T, channel, Z) as section sketch models with the rolled radii.
#include "material/profile_outline.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SECANT_STEPS = 200;

// A zero, negative or NaN entry becomes 0, so the outline functions receive a sharp corner instead
// of a bad radius.
double Radius(const Profile_Manager_Record* r, int i) { return r->Numbers[i] > 0 ? double(r->Numbers[i]) : 0.0; }

// Tapered flange: centre line distance from the outer face at the tip and at the web, the
// element thicknesses and the rotation of the tip face (degrees).
struct Flange {
  double z_tip, z_web, t_tip, t_web, theta;
};

Flange Tapered_Flange(double t_f, double s_f, double c, double k) {
  if (s_f <= 0) return {t_f / 2, t_f / 2, t_f, t_f, 0.0};
  double phi = std::atan(s_f / 100.0) / 2.0;
  double z_tip = t_f / 2 - k * std::tan(phi) * c, z_web = t_f / 2 + (1 - k) * std::tan(phi) * c;
  // Thickness is measured square to the tilted centre line, hence the division by cos(phi); phi in
  // degrees turns the tip face back upright.
  return {z_tip, z_web, 2 * z_tip / std::cos(phi), 2 * z_web / std::cos(phi), phi * 180.0 / PI};
}

using E = Section_Sketch_Record;

void Node(E* m, int i, double y, double z) { Set_Section_Sketch_Node(m, i, y, z); }

// Element with the radii (R_A_Pos, R_B_Pos, R_A_Neg, R_B_Neg) and the end rotations.
void Element(E* m, int i, int a, int b, double t_a, double t_b, double rot_a, double rot_b, double ra_p, double rb_p,
             double ra_n, double rb_n, double sagitta = 0.0) {
  Set_Section_Sketch_Element(m, i, a, b, sagitta, t_a, t_b, rot_a, rot_b, ra_p, rb_p, ra_n, rb_n);
}

// y runs from 0 to b and z from one outer flange face to the other. Each flange is split at the
// web into two elements, which gives the web a node to join and lets both halves taper towards
// their tips.
E* I_Outline(double h, double b, double t_w, double t_f, double s_f, double r, double r2) {
  Flange f = Tapered_Flange(t_f, s_f, b / 2, 0.5);
  E* m = New_Section_Sketch(6, 5);
  if (!m) return nullptr;
  Node(m, 0, b, f.z_tip);
  Node(m, 1, b / 2, f.z_web);
  Node(m, 2, 0, f.z_tip);
  Node(m, 3, b, h - f.z_tip);
  Node(m, 4, b / 2, h - f.z_web);
  Node(m, 5, 0, h - f.z_tip);
  // An element running towards +y has +z on its positive side. This half runs the other way, so
  // its inner face, with tip radius r2 and web fillet r, is the negative side; the next half has
  // radii and rotation mirrored.
  Element(m, 0, 0, 1, f.t_tip, f.t_web, f.theta, 0, 0, 0, r2, r);
  Element(m, 1, 2, 1, f.t_tip, f.t_web, -f.theta, 0, r2, r, 0, 0);
  Element(m, 2, 1, 4, t_w, t_w, 0, 0, r, r, r, r);
  Element(m, 3, 3, 4, f.t_tip, f.t_web, -f.theta, 0, r2, r, 0, 0);
  Element(m, 4, 5, 4, f.t_tip, f.t_web, f.theta, 0, 0, 0, r2, r);
  return m;
}

E* Flat_Outline(double h, double b) {
  E* m = New_Section_Sketch(2, 1);
  if (!m) return nullptr;
  Node(m, 0, 0, h / 2);
  Node(m, 1, b, h / 2);
  Element(m, 0, 0, 1, h, h, 0, 0, 0, 0, 0, 0);
  return m;
}

// The corner lies at y = b - t/2, z = h - t/2, and the legs end at z = 0 and y = 0. Only series 60
// also rounds the outer side, with r2 at the leg ends and r3 at the corner; otherwise those
// corners stay sharp.
E* Angle_Outline(const Profile_Manager_Record* rec, double h, double b, double t, double r, double r2, double r3) {
  bool series_60 = rec->Series_Code == 60;
  double r2p = series_60 ? r2 : 0, r3p = series_60 ? r3 : 0;
  E* m = New_Section_Sketch(3, 2);
  if (!m) return nullptr;
  Node(m, 0, b - t / 2, 0);
  Node(m, 1, b - t / 2, h - t / 2);
  Node(m, 2, 0, h - t / 2);
  Element(m, 0, 0, 1, t, t, 0, 0, r2, r, r2p, r3p);
  Element(m, 1, 1, 2, t, t, 0, 0, r, r2, r3p, r2p);
  return m;
}

// r rounds the outer corners and r2 the inner ones. They change places between the element pairs
// because the positive side faces inwards on the first two elements and outwards on the last two.
E* Box_Outline(double h, double b, double t, double r, double r2) {
  E* m = New_Section_Sketch(4, 4);
  if (!m) return nullptr;
  Node(m, 0, b - t / 2, t / 2);
  Node(m, 1, t / 2, t / 2);
  Node(m, 2, b - t / 2, h - t / 2);
  Node(m, 3, t / 2, h - t / 2);
  Element(m, 0, 1, 0, t, t, 0, 0, r2, r2, r, r);
  Element(m, 1, 0, 2, t, t, 0, 0, r2, r2, r, r);
  Element(m, 2, 1, 3, t, t, 0, 0, r, r, r2, r2);
  Element(m, 3, 3, 2, t, t, 0, 0, r, r, r2, r2);
  return m;
}

E* Tee_Outline(double h, double b, double t_w, double t_f, double s_f, double s_w, double r, double r2, double r3) {
  Flange f = Tapered_Flange(t_f, s_f, b / 2, 0.5);
  // Each web face slopes by s_w percent, so t_w holds at mid-length. A web 100 long with t_w = 10
  // and s_w = 2 gives d = 2, thus 12 at the flange and 8 at the end.
  double d = s_w > 0 ? (h - f.z_web) * s_w / 100.0 : 0.0;
  E* m = New_Section_Sketch(4, 3);
  if (!m) return nullptr;
  Node(m, 0, b, f.z_tip);
  Node(m, 1, b / 2, f.z_web);
  Node(m, 2, 0, f.z_tip);
  Node(m, 3, b / 2, h);
  Element(m, 0, 0, 1, f.t_tip, f.t_web, f.theta, 0, 0, 0, r2, r);
  Element(m, 1, 2, 1, f.t_tip, f.t_web, -f.theta, 0, r2, r, 0, 0);
  Element(m, 2, 1, 3, t_w + d, t_w - d, 0, 0, r, r3, r, r3);
  return m;
}

E* Channel_Outline(const Profile_Manager_Record* rec, double h, double b, double t_w, double t_f, double s_f, double r,
                   double r2) {
  double c = b - t_w / 2;
  int s = rec->Series_Code;
  bool half = s == 16 || ((s == 15 || s == 54) && h > 300);
  // The nominal t_f lies at c/2 from the tip for the half cases, else at b/2. With b = 100 and t_w
  // = 10, c is 95 and k is 0.5 or about 0.526. The test on c avoids dividing by 0.
  double k = c == 0 ? 0.5 : (half ? (c / 2) / c : (b / 2) / c);
  Flange f = Tapered_Flange(t_f, s_f, c, k);
  E* m = New_Section_Sketch(4, 3);
  if (!m) return nullptr;
  Node(m, 0, 0, f.z_tip);
  Node(m, 1, c, f.z_web);
  Node(m, 2, c, h - f.z_web);
  Node(m, 3, 0, h - f.z_tip);
  Element(m, 0, 0, 1, f.t_tip, f.t_web, -f.theta, 0, r2, r, 0, 0);
  Element(m, 1, 1, 2, t_w, t_w, 0, 0, r, r, 0, 0);
  // This flange runs from web to tip, so thicknesses, rotation and radii come in the reverse order
  // of the first flange.
  Element(m, 2, 2, 3, f.t_web, f.t_tip, 0, f.theta, r, r2, 0, 0);
  return m;
}

E* Z_Outline(double h, double b, double t_w, double t_f, double r, double r2) {
  E* m = New_Section_Sketch(4, 3);
  if (!m) return nullptr;
  Node(m, 0, b, t_f / 2);
  Node(m, 1, b / 2, t_f / 2);
  Node(m, 2, b / 2, h - t_f / 2);
  Node(m, 3, 0, h - t_f / 2);
  Element(m, 0, 0, 1, t_f, t_f, 0, 0, 0, 0, r2, r);
  // The flanges leave the web on opposite sides, so each web end has its fillet on one side only.
  Element(m, 1, 1, 2, t_w, t_w, 0, 0, 0, r, r, 0);
  Element(m, 2, 2, 3, t_f, t_f, 0, 0, r, r2, 0, 0);
  return m;
}

// Takes the ellipse point (x, y) and lays one circular arc through it and the vertex at B, another
// through it and the vertex at A. The result is 0 when both arc centres lie on one line with the
// point, so that the arcs meet without a kink. For A = B it is 0 at every x between 0 and B, apart
// from rounding.
double Ellipse_F(double A, double B, double x, double* y_out) {
  // The clamp keeps the root real when a secant step lands beyond B.
  double y = std::sqrt(std::fmax(B * B - x * x, 0.0)) * A / B;
  double d2 = B - x, d6 = A - y;
  *y_out = y;
  // At a vertex one sagitta is 0 and its arc radius would divide by 0.
  if (d2 == 0.0 || d6 == 0.0) return -x * y;
  return ((y * y + d2 * d2) / (2 * d2) - d2) * ((d6 * d6 + x * x) / (2 * d6) - d6) - x * y;
}

}  // namespace

// Writes x, y and the sagittas B - x and A - y to out, which needs room for four values. A and B
// must be positive. If the two starting values are already equal, the point at 0.7 B is returned.
void Solve_Ellipse_Arc_Point(double A, double B, double* out) {
  double yP, yQ, y_new = 0;
  double xP = 0.8 * B, xQ = 0.7 * B;
  double FP = Ellipse_F(A, B, xP, &yP), FQ = Ellipse_F(A, B, xQ, &yQ);
  double x = xQ, y = yQ;
  // The secant search stops on equal values; a bounded number of steps keeps a search that
  // never meets that test from running on.
  for (int step = 0; step < SECANT_STEPS && FP != FQ; ++step) {
    double x_new = (xQ * FP - xP * FQ) / (FP - FQ);
    double F_new = Ellipse_F(A, B, x_new, &y_new);
    x = x_new;
    y = y_new;
    // The new point replaces whichever old one has the function value nearer to its own; on a tie
    // P goes.
    if (std::fabs(FQ - F_new) <= std::fabs(FP - F_new)) {
      xP = x_new;
      FP = F_new;
    } else {
      xQ = x_new;
      FQ = F_new;
    }
  }
  out[0] = x;
  out[1] = y;
  out[2] = B - x;
  out[3] = A - y;
}

// A semi-axis of the wall's centre line must be a positive length: with none (a wall as thick as
// the section is high or wide) the arc search divides by 0 and every point is NaN.
static bool Is_Ellipse_Semi_Axis(const char* label, double axis, const char* side, double size, double t) {
  // The comparison already rejects NaN; isfinite adds infinity.
  if (axis > 0 && std::isfinite(axis)) return true;
  std::fprintf(stderr, "Elliptisches Hohlprofil: Halbachse %s = (%s - t)/2 = %g ist nicht größer als 0 (%s = %g, t = %g), "
               "das Profil hat keinen Umriss\n",
               label, side, axis, side, size, t);
  return false;
}

Section_Sketch_Record* Build_Ellipse_Tube_Outline(double h, double b, double t) {
  double A = (h - t) / 2, B = (b - t) / 2, p[4];
  if (!Is_Ellipse_Semi_Axis("A", A, "h", h, t) || !Is_Ellipse_Semi_Axis("B", B, "b", b, t)) return nullptr;
  Solve_Ellipse_Arc_Point(A, B, p);
  double x = p[0], y = p[1];
  E* m = New_Section_Sketch(4, 4);
  if (!m) return nullptr;
  Node(m, 0, b / 2 + x, h / 2 + y);
  Node(m, 1, b / 2 - x, h / 2 + y);
  Node(m, 2, b / 2 - x, h / 2 - y);
  Node(m, 3, b / 2 + x, h / 2 - y);
  // Elements 0 and 2 join points at equal z and bulge by A - y, the other two by B - x. The minus
  // sign bends them outwards for this node order.
  const double sag[4] = {-(A - y), -(B - x), -(A - y), -(B - x)};
  for (int i = 0; i < 4; ++i) Element(m, i, i, (i + 1) % 4, t, t, 0, 0, 0, 0, 0, 0, sag[i]);
  return m;
}

Section_Sketch_Record* Build_Circle_Tube_Outline(double D, double t) {
  E* m = New_Section_Sketch(2, 2);
  if (!m) return nullptr;
  Node(m, 0, D - t / 2, D / 2);
  Node(m, 1, t / 2, D / 2);
  // Each half circle has the centre-line radius as its sagitta: D = 100 and t = 10 give nodes at y
  // = 95 and 5 and a sagitta of -45. The second element runs back, so the same sign closes the
  // ring.
  Element(m, 0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
  Element(m, 1, 1, 0, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
  return m;
}

Section_Sketch_Record* Build_Profile_Outline(const Profile_Manager_Record* rec) {
  if (!rec) return nullptr;
  const float* n = rec->Numbers;
  double h = n[0], b = n[1], t_w = n[2], t_f = n[3];
  double r = Radius(rec, 26), r2 = Radius(rec, 27), r3 = Radius(rec, 28);
  double s_f = n[37], s_w = n[38];
  switch (rec->Shape_Letter) {
    case 'D': return I_Outline(h, b, t_w, t_f, s_f, r, r2);
    // The elliptical tube takes its wall thickness from Numbers[3], while K, L and R take it from
    // Numbers[2].
    case 'E': return Build_Ellipse_Tube_Outline(h, b, t_f);
    case 'F': return Flat_Outline(h, b);
    case 'K': return Build_Circle_Tube_Outline(h, t_w);
    case 'L': return Angle_Outline(rec, h, b, t_w, r, r2, r3);
    case 'R': return Box_Outline(h, b, t_w, r, r2);
    case 'T': return Tee_Outline(h, b, t_w, t_f, s_f, s_w, r, r2, r3);
    case 'U': return Channel_Outline(rec, h, b, t_w, t_f, s_f, r, r2);
    case 'Z': return Z_Outline(h, b, t_w, t_f, r, r2);
    default: return nullptr;
  }
}
