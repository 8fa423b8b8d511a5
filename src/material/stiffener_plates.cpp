// Plate lines of one longitudinal stiffener standing on a plate of a plate-assembled section
// (flat, angle, tee, channel as U-rib, trapezoidal rib), plate lines in mm, rib geometry.
#include "material/stiffener_plates.h"

#include <cmath>

#include "material/profile_check.h"

// Turns a stiffener profile into nodes and plate lines of the section model. The shape type
// selects how centre-line points are set off from the attachment point, along n away from the
// plate and along e in its plane; the line builder then numbers and registers them through the
// caller's counters. Geometry stays in mm until nodes and lines are handed over in cm. The width
// mode is shared state that only the width calculation reads.
int Stiffener_Width_Mode = 1;

namespace {

struct Vec {
  double y, z;
};
Vec operator+(Vec a, Vec b) { return {a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.y - b.y, a.z - b.z}; }
Vec operator*(double k, Vec a) { return {k * a.y, k * a.z}; }

// Side 1 lies to the right of a -> b with y to the right and z downward.
bool Is_Side_1(Vec a, Vec b, Vec toward) {
  // Sign of the cross product: for a line running right (1, 0) and toward pointing down (0, 1) it
  // gives 1, so side 1. A parallel direction gives 0 and counts as the other side.
  Vec u = b - a;
  return -u.z * toward.y + u.y * toward.z > 0.0;
}

struct Line_Builder {
  DWQB_Plate_Values* work;
  int* node_counter;
  int* line_counter;

  int Node(Vec p) {
    int id = (*node_counter)++;
    Add_DWQB_Node(id, p.y * 0.1, p.z * 0.1);
    return id;
  }

  // A line of thickness t; corner radius c_a at a and c_b at b on the side facing `inner`.
  void Line(int a, Vec pa, int b, Vec pb, double t, Vec inner, double c_a, double c_b, bool both_a = false,
            bool both_b = false) {
    *work = DWQB_Plate_Values{};
    work->T_A = work->T_B = t;
    bool side_1 = Is_Side_1(pa, pb, inner);
    (side_1 || both_a ? work->R_A_Left : work->R_A_Right) = c_a;
    if (both_a) work->R_A_Right = c_a;
    (side_1 || both_b ? work->R_B_Left : work->R_B_Right) = c_b;
    if (both_b) work->R_B_Right = c_b;
    Add_Plate_Line_Mm((*line_counter)++, a, b, work);
  }
};

double Web_Angle_Of(const Profile_Record* p) { return Calc_Profile_Web_Angle(p); }

}  // namespace

int Add_Plate_Line_Mm(int line_id, int node_a, int node_b, const DWQB_Plate_Values* plate_mm) {
  DWQB_Plate_Values cm{};
  if (plate_mm) {
    cm = *plate_mm;
    double* v = &cm.T_A;
    // Scales nine consecutive doubles starting at T_A, so the layout of DWQB_Plate_Values matters
    // here. The copy keeps the caller's values in mm.
    for (int i = 0; i < 9; ++i) v[i] *= 0.1;
  }
  return Add_DWQB_Line(line_id, 0, node_a, node_b, &cm) ? 0 : 1;
}

void Calc_Stiffener_Rib_Geometry(const Profile_Record* s, double t_p, double* alpha, double* t_prime, double* v,
                                 double* w) {
  double a = 0, tp = 0, vv = 0, ww = 0;
  if (s && (s->Shape_Type == 6 || s->Shape_Type == 12)) {
    ww = (s->H - s->T_FO) / 2;
  } else if (s && s->Shape_Type == 17) {
    Calc_Rib_Geometry(s, t_p, &a, &tp, &vv, &ww);
  }
  if (alpha) *alpha = a;
  if (t_prime) *t_prime = tp;
  if (v) *v = vv;
  if (w) *w = ww;
}

void Calc_Rib_Geometry(const Profile_Record* s, double t_p, double* alpha, double* t_prime, double* v, double* w) {
  double a = 0, tp = 0, vv = 0, ww = 0;
  if (s) {
    a = Web_Angle_Of(s);
    tp = s->T_W / std::cos(a);
    vv = (t_p / 2 + s->H - s->T_FO / 2) * std::tan(a);
    // B_FU is the outer width at the plate surface; half the plate thickness is added along the
    // slope and half a leg taken off. With tan a = 0.25, t_p = 12, T_W = 6 and B_FU = 300, tp is
    // 6.18 and each foot lies 148.4 from the middle.
    ww = (t_p * std::tan(a) - tp + s->B_FU) / 2;
  }
  if (alpha) *alpha = a;
  if (t_prime) *t_prime = tp;
  if (v) *v = vv;
  if (w) *w = ww;
}

int Is_Rib_Profile_Type(const Profile_Record* p) {
  return p && (p->Shape_Type == 6 || p->Shape_Type == 12 || p->Shape_Type == 17) ? 1 : 0;
}

double Get_Stiffener_Leg_Thickness(const Profile_Record* p) {
  if (!p) return 0.0;
  if (p->Shape_Type == 6 || p->Shape_Type == 12) return p->T_FO;
  if (p->Shape_Type == 17) return p->T_W / std::cos(Web_Angle_Of(p));
  return p->T_W;
}

void Set_Stiffener_Width_Mode(int mode) { Stiffener_Width_Mode = mode; }
int Get_Stiffener_Width_Mode() { return Stiffener_Width_Mode; }

double Calc_Stiffener_Width(const Profile_Record* p, double t_p) {
  if (!p) return 0.0;
  // With H = 200 and T_FO = 10 the width is 200 over the outer faces, or 190 between the leg
  // centres in mode 0.
  if (p->Shape_Type == 6 || p->Shape_Type == 12) return p->H - p->T_FO + (Stiffener_Width_Mode ? p->T_FO : 0.0);
  if (p->Shape_Type == 17) {
    double a = Web_Angle_Of(p);
    return p->B_FU + t_p * std::tan(a) - p->T_W / std::cos(a);
  }
  return Stiffener_Width_Mode ? p->T_W : 0.0;
}

void Add_Stiffener_Lines(DWQB_Plate_Values* work, const Profile_Record* s, int* node_counter, double t_p,
                         int* line_counter, int attach_node, double y0, double z0, int d, int orientation,
                         int other_foot) {
  if (!work || !s || !node_counter || !line_counter || attach_node < 0 || *node_counter < 0 || *line_counter < 0)
    return;
  Line_Builder b{work, node_counter, line_counter};
  Vec n = orientation ? Vec{0.0, double(d)} : Vec{double(-d), 0.0};
  Vec e = orientation ? Vec{1.0, 0.0} : Vec{0.0, 1.0};
  Vec A{y0, z0};
  // A weld throat becomes its leg length: A_O = 5 gives 7.07.
  double c = s->Rolled ? s->R : std::sqrt(2.0) * s->A_O;
  double c2 = s->Rolled ? s->R2 : 0.0;
  switch (s->Shape_Type) {
    case 1: {
      Vec P = A + (t_p / 2 + s->H) * n;
      b.Line(attach_node, A, b.Node(P), P, s->T_W, n, 0, 0);
      break;
    }
    case 3: {
      Vec m = orientation ? double(d) * e : double(-d) * e;
      Vec Q = A + (t_p / 2 + s->H - s->T_FO / 2) * n;
      int q = b.Node(Q);
      b.Line(attach_node, A, q, Q, s->T_W, m, 0, c);
      // B_FO counts from the outer web face but the line starts at the web centre: 75 with an 8 mm
      // web gives 71.
      Vec T = Q + (s->B_FO - s->T_W / 2) * m;
      int tip = b.Node(T);
      b.Line(q, Q, tip, T, s->T_FO, -1.0 * n, c, c2);
      break;
    }
    case 11: case 15: {
      Vec J = A + (t_p / 2 + s->H - s->T_FO / 2) * n;
      int j = b.Node(J);
      // Both flange halves end at j, so the web carries the radius on both sides there.
      b.Line(attach_node, A, j, J, s->T_W, n, 0, c, false, true);
      Vec T1 = J - (double(d) * s->B_FO / 2) * e, T2 = J + (double(d) * s->B_FO / 2) * e;
      int t1 = b.Node(T1);
      b.Line(t1, T1, j, J, s->T_FO, -1.0 * n, c2, c);
      int t2 = b.Node(T2);
      b.Line(t2, T2, j, J, s->T_FO, -1.0 * n, c2, c);
      break;
    }
    case 6: case 12: {
      double w = (s->H - s->T_FO) / 2, D = t_p / 2 + s->B_FO - s->T_FO / 2;
      // For ribs (y0, z0) is the middle between the feet, while attach_node must already lie at
      // F_first: w to the left on a flange, w below on a web. other_foot lies opposite.
      Vec F_first = orientation ? A - w * e : A + w * e;
      Vec F_other = orientation ? A + w * e : A - w * e;
      Vec B1 = F_first + D * n, B2 = F_other + D * n;
      int b1 = b.Node(B1), b2 = b.Node(B2);
      b.Line(attach_node, F_first, b1, B1, s->T_FO, F_other - F_first, 0, c);
      b.Line(b1, B1, b2, B2, s->T_W, -1.0 * n, c, c);
      b.Line(b2, B2, other_foot, F_other, s->T_FO, F_first - F_other, c, 0);
      break;
    }
    case 17: {
      double w = 0, v = 0;
      Calc_Stiffener_Rib_Geometry(s, t_p, nullptr, nullptr, &v, &w);
      double D = t_p / 2 + s->H - s->T_FO / 2;
      Vec F_first = orientation ? A - w * e : A + w * e;
      Vec F_other = orientation ? A + w * e : A - w * e;
      double sgn = orientation ? 1.0 : -1.0;
      // The legs lean inwards by v: w = 148.4 and v = 63.25 leave 85.2 to each side. D must match
      // the height used for v, or the legs lose their angle.
      Vec C1 = A - (sgn * (w - v)) * e + D * n, C2 = A + (sgn * (w - v)) * e + D * n;
      int c1 = b.Node(C1), c2n = b.Node(C2);
      b.Line(attach_node, F_first, c1, C1, s->T_W, n, 0, 0);
      b.Line(c1, C1, c2n, C2, s->T_FO, n, 0, 0);
      b.Line(c2n, C2, other_foot, F_other, s->T_W, n, 0, 0);
      break;
    }
    default:
      break;
  }
}
