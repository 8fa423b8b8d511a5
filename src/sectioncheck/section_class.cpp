// Cross-section class of a whole steel profile (EN 1993-1-1 5.5, Table 5.2): the elastic stress
// plane under N, M_y, M_z gives each plate part its compression ratio alpha and largest
// compressive stress; each part is classified and the section takes the largest class.
#include "sectioncheck/section_class.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_fit.h"
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include "base/oli_symbols.h"
#include "material/profile_check.h"
#include "sectioncheck/classify.h"
#include "sectioncheck/section_plastic_axis.h"

namespace {

constexpr double E_STEEL = 210000.0;


// Linear normal stress over the section, compression negative, coordinates from the centroid
// (y horizontal, z downward).
struct Stress_Plane {
  double sigma_N, k_y, k_z;
  double At(double y, double z) const { return sigma_N + k_y * y + k_z * z; }
};

struct Point { double y, z; };

// The zero line as two points; false when the plane has no zero line (no curvature).
struct Zero_Line { Point p1, p2; };

Zero_Line Make_Zero_Line(const Stress_Plane& s, const Profile_Record* p)
{
  // Two horizontal levels a finite distance apart; z_s itself is the spread the plane is drawn over.
  const double d = p->Z_S > 0.001 ? p->Z_S : std::max(p->H / 2.0, 1.0);
  if (std::fabs(s.k_y) > 0.0) {
    return {{-s.sigma_N / s.k_y + d * s.k_z / s.k_y, -d}, {-s.sigma_N / s.k_y - d * s.k_z / s.k_y, d}};
  }
  const double w = p->B_FO > 0.001 ? p->B_FO : p->T_W;
  const double z0 = -s.sigma_N / s.k_z;
  return {{-w / 2.0, z0}, {w / 2.0, z0}};
}

bool Crosses(const Zero_Line& zl, Point a, Point b)
{
  double y, z;
  return Intersect_Lines(zl.p1.y, zl.p1.z, zl.p2.y, zl.p2.z, a.y, a.z, b.y, b.z, &y, &z) == 0;
}

struct Part_Result {
  double alpha = 0.0;
  double sigma = 0.0;
  bool evaluated = false;
};

Part_Result Constant_Part(double sigma)
{
  Part_Result r;
  r.alpha = sigma < 0.0 ? CT_ALPHA_FULL : 0.0;
  r.sigma = sigma;
  r.evaluated = true;
  return r;
}

Part_Result Internal_From_Ends(double s_a, double s_b)
{
  Part_Result r;
  r.evaluated = true;
  const double s_min = std::min(s_a, s_b), s_max = std::max(s_a, s_b);
  r.sigma = s_min;
  if (s_min >= 0.0) r.alpha = 0.0;
  else if (s_a == s_b) r.alpha = CT_ALPHA_FULL;
  else r.alpha = s_min / (s_min - s_max);
  return r;
}

Part_Result Internal_Part(const Stress_Plane& s, const Zero_Line& zl, Point a, Point b)
{
  if (!Crosses(zl, a, b)) return Constant_Part(s.At(a.y, a.z));
  return Internal_From_Ends(s.At(a.y, a.z), s.At(b.y, b.z));
}

// Outstand with its tip T and root R: negative alpha when the root is the more compressed end.
Part_Result Outstand_From_Ends(double s_tip, double s_root, double full_alpha)
{
  Part_Result r;
  r.evaluated = true;
  if (s_root < s_tip) {
    const double a = s_root / (s_root - s_tip);
    r.alpha = a > 0.01 ? -a : 0.0;
    r.sigma = s_root;
  } else if (s_tip == s_root) {
    r.alpha = s_tip >= 0.0 ? 0.0 : full_alpha;
    r.sigma = s_tip;
  } else {
    const double a = s_tip / (s_tip - s_root);
    r.alpha = a > 0.01 ? a : 0.0;
    r.sigma = s_tip;
  }
  return r;
}

Part_Result Outstand_Part(const Stress_Plane& s, const Zero_Line& zl, Point tip, Point root, double full_alpha)
{
  if (!Crosses(zl, tip, root)) return Constant_Part(s.At(tip.y, tip.z));
  return Outstand_From_Ends(s.At(tip.y, tip.z), s.At(root.y, root.z), full_alpha);
}

// I-like flange from -b/2 to +b/2: the tip is the end with the smaller stress, the root on its side.
Part_Result I_Flange_Part(const Stress_Plane& s, const Zero_Line& zl, double b, double z, double root_y)
{
  const Point a{-b / 2.0, z}, bb{b / 2.0, z};
  if (!Crosses(zl, a, bb)) return Constant_Part(s.At(a.y, a.z));
  const double s_a = s.At(a.y, z), s_b = s.At(bb.y, z);
  if (s_a == s_b) {
    Part_Result r;
    r.evaluated = true;
    return r;
  }
  const bool left = s_a < s_b;
  const double s_tip = left ? s_a : s_b;
  const double s_root = s.At(left ? -root_y : root_y, z);
  return Outstand_From_Ends(s_tip, s_root, CT_ALPHA_FULL);
}

// Both webs of a box: the right web replaces the left one when it is more compressed.
Part_Result Box_Webs(const Stress_Plane& s, const Zero_Line& zl, const Profile_Record* p, double c_h)
{
  const double z_a = p->T_FO + c_h - p->Z_S, z_b = p->H - p->Z_S - p->T_FU - c_h;
  const Point la{-p->B_FO / 2.0 + p->T_W / 2.0, z_a}, lb{-p->B_FU / 2.0 + p->T_W / 2.0, z_b};
  const Point ra{(p->B_FO - p->T_W) / 2.0, z_a}, rb{(p->B_FU - p->T_W) / 2.0, z_b};
  if (!Crosses(zl, la, lb)) {
    Part_Result left = Constant_Part(s.At(la.y, la.z));
    const double s_r = s.At(ra.y, ra.z);
    return s_r < left.sigma ? Constant_Part(s_r) : left;
  }
  Part_Result left = Internal_From_Ends(s.At(la.y, la.z), s.At(lb.y, lb.z));
  const double s_ra = s.At(ra.y, ra.z), s_rb = s.At(rb.y, rb.z);
  if (s_ra < left.sigma || s_rb < left.sigma) return Internal_From_Ends(s_ra, s_rb);
  return left;
}

struct Part_Set {
  Part_Result fo, fu, w;
};

void Classify_Parts_Of_Shape(const Profile_Record* p, const Stress_Plane& s, Part_Set* out)
{
  double c_o = 0.0, c_u = 0.0, c_h = 0.0;
  Get_Profile_Corner_Sizes(p, &c_o, &c_u, &c_h);
  const Zero_Line zl = Make_Zero_Line(s, p);
  const int type = p->Shape_Type;
  const double z_s = p->Z_S, y_s = p->Y_S, h = p->H;
  const double z_fo = p->T_FO / 2.0 - z_s, z_fu = h - z_s - p->T_FU / 2.0;
  switch (type) {
    case 4: case 5: case 7: case 10: case 13:
      out->fo = I_Flange_Part(s, zl, p->B_FO, z_fo, p->T_W / 2.0 + c_o);
      out->fu = I_Flange_Part(s, zl, p->B_FU, z_fu, p->T_W / 2.0 + c_u);
      out->w = Internal_Part(s, zl, {0.0, p->T_FO + c_o - z_s}, {0.0, h - z_s - p->T_FU - c_u});
      break;
    case 6: case 12: case 15:
      out->fo = I_Flange_Part(s, zl, p->B_FO, z_fo, p->T_W / 2.0 + c_o);
      out->w = Internal_Part(s, zl, {0.0, p->T_FO + c_o - z_s}, {0.0, h - z_s - p->T_FU - c_u});
      break;
    case 11:
      out->fo = I_Flange_Part(s, zl, p->B_FO, z_fo, p->T_W / 2.0 + c_o);
      out->w = Outstand_Part(s, zl, {0.0, h - z_s - p->T_FU - c_u}, {0.0, p->T_FO + c_o - z_s}, -CT_ALPHA_FULL);
      break;
    case 1:
      out->w = Internal_Part(s, zl, {0.0, p->T_FO + c_o - z_s}, {0.0, h - z_s - p->T_FU - c_u});
      break;
    case 8: case 16:
      out->fo = Internal_Part(s, zl, {-p->B_FO / 2.0 + p->T_W + c_h, z_fo}, {p->B_FO / 2.0 - p->T_W - c_h, z_fo});
      out->fu = Internal_Part(s, zl, {-p->B_FU / 2.0 + p->T_W + c_h, z_fu}, {p->B_FU / 2.0 - p->T_W - c_h, z_fu});
      out->w = Box_Webs(s, zl, p, c_h);
      break;
    case 3: {
      const double z_leg = h - z_s - p->T_FO / 2.0;
      out->fo = Outstand_Part(s, zl, {-y_s - p->B_FO, z_leg}, {-y_s - p->T_W - c_o, z_leg}, CT_ALPHA_FULL);
      const double y_leg = -p->T_W / 2.0 - y_s;
      out->w = Outstand_Part(s, zl, {y_leg, -z_s}, {y_leg, h - z_s - p->T_FO - c_o}, CT_ALPHA_FULL);
      break;
    }
    default:
      break;
  }
}

// Round bar and tube: the extreme stresses of the ring under the resultant moment.
void Round_Part(const Profile_Record* p, double sigma_N, double M_y, double M_z, Part_Result* w)
{
  w->evaluated = true;
  if (p->I_Y == 0.0) {
    *w = Constant_Part(sigma_N);
    return;
  }
  const double delta = p->H / 2.0 * std::sqrt(M_y * M_y + M_z * M_z) / p->I_Y;
  const double s_min = sigma_N - delta, s_max = sigma_N + delta;
  w->sigma = s_min;
  // A ring wholly in tension has no compressed part (the ratio would come out negative).
  if (s_min >= 0.0) w->alpha = 0.0;
  else if (s_min == s_max) w->alpha = CT_ALPHA_FULL;
  else w->alpha = s_min / (s_min - s_max);
}

void Write_Part(const Part_Result& r, double* alpha, double* sigma)
{
  if (alpha) *alpha = r.alpha;
  if (sigma) *sigma = -r.sigma;
}

bool Differs_From_One(const Part_Result& r) { return r.evaluated && std::fabs(r.alpha - 1.0) > 0.01; }

}  // namespace

namespace {

// The elastic stress plane of a profile with its parts (steps 3 and 4): for round sections and a
// plane without curvature `message` is false and the plane has no direction.
struct Elastic_Parts {
  Part_Set parts;
  Stress_Plane s{0.0, 0.0, 0.0};
  bool message = true;
};

Elastic_Parts Form_Elastic_Parts(const Profile_Record* p, double N, double M_y, double M_z)
{
  Elastic_Parts e;
  const double sigma_N = p->A == 0.0 ? 0.0 : -N / p->A;
  e.s.sigma_N = sigma_N;
  if (p->Shape_Type == 2 || p->Shape_Type == 9) {
    Round_Part(p, sigma_N, M_y, M_z, &e.parts.w);
    e.message = false;
    return e;
  }
  const double det = p->I_Y * p->I_Z - p->I_YZ * p->I_YZ;
  if (det != 0.0) {
    e.s.k_y = (p->I_Y * M_z + p->I_YZ * M_y) / det;
    e.s.k_z = -(p->I_Z * M_y + p->I_YZ * M_z) / det;
  }
  if (det == 0.0 || (e.s.k_y == 0.0 && e.s.k_z == 0.0)) {
    Part_Result uniform;
    uniform.alpha = sigma_N < 0.0 ? 1.0 : 0.0;
    uniform.sigma = sigma_N;
    e.parts.fo = e.parts.fu = e.parts.w = uniform;
    e.message = false;
    e.s.k_y = e.s.k_z = 0.0;
    return e;
  }
  Classify_Parts_Of_Shape(p, e.s, &e.parts);
  return e;
}

bool Has_No_Moment(double M_y, double M_z) { return std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1; }

}  // namespace

void Calc_Section_Part_Alpha(const Profile_Record* p, double* alpha_fo, double* alpha_fu, double N, double M_y,
                             double M_z, double* alpha_w, double* sigma_fo, double* sigma_fu, double* sigma_w,
                             FILE* list)
{
  for (double* v : {alpha_fo, alpha_fu, alpha_w, sigma_fo, sigma_fu, sigma_w})
    if (v) *v = 0.0;
  if (!p) return;
  const bool no_moment = Has_No_Moment(M_y, M_z);
  if (std::fabs(N) < 0.1 && no_moment) return;
  if (no_moment) {
    if (N <= 0.001) return;
    const double s = p->A == 0.0 ? 0.0 : N / p->A;
    for (double* v : {alpha_fo, alpha_fu, alpha_w})
      if (v) *v = CT_ALPHA_FULL;
    for (double* v : {sigma_fo, sigma_fu, sigma_w})
      if (v) *v = s;
    return;
  }
  const Elastic_Parts e = Form_Elastic_Parts(p, N, M_y, M_z);
  Write_Part(e.parts.fo, alpha_fo, sigma_fo);
  Write_Part(e.parts.fu, alpha_fu, sigma_fu);
  Write_Part(e.parts.w, alpha_w, sigma_w);
  if (list && e.message && (Differs_From_One(e.parts.fo) || Differs_From_One(e.parts.fu) || Differs_From_One(e.parts.w)))
    Printf_OLI(list, "%sDer Beiwert " SYM_ALPHA " wird elastisch ermittelt.\n", OLI_Line_Prefix);
}

namespace {

// One part as the classification takes it: its elastic alpha and largest compressive stress, and
// its compressed fraction at the plastic neutral axis (0 where none is formed).
struct Part_Alphas {
  double alpha, sigma, alpha_pl;
};

struct Section_Alphas {
  Part_Alphas fo, fu, w;
};

// The parts' compressed fractions at the plastic neutral axis under N, parallel to the elastic
// zero line (EN 1993-1-1 Table 5.2 forms alpha of classes 1 and 2 from the plastic distribution).
// None where the plane has no direction (pure compression keeps alpha = 1) or the shape no plate
// model: the elastic alpha stands there.
Part_Set Form_Plastic_Parts(const Profile_Record* p, double N, const Elastic_Parts& e, Plastic_Axis* axis)
{
  Part_Set parts;
  *axis = Plastic_Axis{false, 0.0, 0.0, 0.0};
  if (!e.message) return parts;
  *axis = Find_Plastic_Axis(p, N, e.s.k_y, e.s.k_z);
  if (axis->found) Classify_Parts_Of_Shape(p, Stress_Plane{-axis->d_0, e.s.k_y, e.s.k_z}, &parts);
  return parts;
}

bool Plastic_Stands(const Part_Alphas& a) { return Get_Class_12_Alpha(a.alpha, a.alpha_pl) != a.alpha; }

// A doubly symmetric I under M_y: the plastic alpha of its web is the closed form of Table 5.2,
// 0.5 + N/(2 c t_w f_y) while the plastic neutral axis lies in the web.
bool Is_Symmetric_I_In_M_y(const Profile_Record* p, double M_z)
{
  double c_o = 0.0, c_u = 0.0, c_h = 0.0;
  Get_Profile_Corner_Sizes(p, &c_o, &c_u, &c_h);
  return Is_I_Profile_Type(p->Shape_Type) && std::fabs(M_z) < 0.1 && p->B_FO == p->B_FU && p->T_FO == p->T_FU &&
         c_o == c_u && p->D_W > 0.0 && p->T_W > 0.0;
}

// "α = 0.5 + N/(2·c·t_w·f_y) = 0.5 + 694.71·10³/(2·331.0·8.6·235) = 1.019 > 1" and "→  α = 1.000":
// the formula and, beyond 0 to 1, the alpha that stands.
std::vector<std::string> Web_Alpha_Terms(const Profile_Record* p, double N)
{
  const double f_y = p->Material.Fy, v = 0.5 + N / (2.0 * p->D_W * p->T_W * f_y);
  const char* X = OLI_Times_Sign;
  // N in kN times 10³ so that the terms, all in N and mm, give the printed value.
  std::string formula =
      Format_OLI_Part(SYM_ALPHA " = 0.5 + N/(2%sc%st" OLI_SUB "w" OLI_RST "%sf" OLI_SUB "y" OLI_RST
                      ") = 0.5 %c %.2lf%s10" OLI_SUP "3" OLI_RST "/(2%s%.1lf%s%.1lf%s%.0lf) = %.3lf",
                      X, X, X, N < 0.0 ? '-' : '+', std::fabs(N) * 0.001, X, X, p->D_W, X, p->T_W, X, f_y, v);
  if (v > 1.0) return {formula + " > 1", SYM_ARROW "  " SYM_ALPHA " = 1.000"};
  if (v < 0.0) return {formula + " < 0", SYM_ARROW "  " SYM_ALPHA " = 0.000"};
  return {formula};
}

// The plastic neutral axis of any other section: its compressed area and where it lies.
std::vector<std::string> Axis_Terms(const Plastic_Axis& axis, const Stress_Plane& s, double N, double f_y)
{
  const std::string area =
      Format_OLI_Part("plastische Nulllinie mit A" OLI_SUB "c" OLI_RST " = (A + N/f" OLI_SUB "y" OLI_RST
                      ")/2 = (%.2lf %c %.2lf)/2 = %.2lf cm²",
                      axis.A * 0.01, N < 0.0 ? '-' : '+', std::fabs(N) / f_y * 0.01, axis.A_c * 0.01);
  const double k2 = s.k_y * s.k_y + s.k_z * s.k_z;
  if (s.k_y == 0.0) return {area, Format_OLI_Part("bei z = %.1lf mm", axis.d_0 / s.k_z)};
  return {area, Format_OLI_Part("durch y = %.1lf mm, z = %.1lf mm", s.k_y * axis.d_0 / k2, s.k_z * axis.d_0 / k2)};
}

// A line of alpha: its label and terms, broken between them where the list's width cannot hold it,
// the later terms under the first (the arrow to the alpha that stands, the axis's place).
void Print_Alpha_Terms(FILE* list, const char* label, std::vector<std::string> terms, const char* tail)
{
  terms.back() += tail;
  // The place of the axis follows its area as a clause of one sentence; the arrow stands apart.
  const std::string second = terms.size() > 1 ? terms[1] : "";
  const std::vector<std::string> joins{"", second.compare(0, std::strlen(SYM_ARROW), SYM_ARROW) == 0 ? "  " : " "};
  Print_OLI_Formula_Parts(list, std::string(OLI_Line_Prefix) + label + " ", terms, joins, true);
}

// Which alpha the class 1/2 limits take, with the terms a checker redoes it by: the plastic one
// where it is the larger for some part, else the elastic one (the plastic web alpha of an I beside
// it where a normal force acts).
void Print_Alpha_Line(FILE* list, const Profile_Record* p, double N, double M_z, const Elastic_Parts& e,
                      const Plastic_Axis& axis, const Section_Alphas& a)
{
  const bool symmetric_I = Is_Symmetric_I_In_M_y(p, M_z);
  if (Plastic_Stands(a.fo) || Plastic_Stands(a.fu) || Plastic_Stands(a.w)) {
    const bool web = symmetric_I && Plastic_Stands(a.w) && !Plastic_Stands(a.fo) && !Plastic_Stands(a.fu);
    Print_Alpha_Terms(list, "Beiwert " SYM_ALPHA " für Q-Klasse 1, 2 plastisch:",
                      web ? Web_Alpha_Terms(p, N) : Axis_Terms(axis, e.s, N, p->Material.Fy), "");
    return;
  }
  if (!e.message || !(Differs_From_One(e.parts.fo) || Differs_From_One(e.parts.fu) || Differs_From_One(e.parts.w)))
    return;
  if (symmetric_I && axis.found && std::fabs(N) >= 0.1) {
    Print_Alpha_Terms(list, "Beiwert " SYM_ALPHA " elastisch (plastisch kleiner:", Web_Alpha_Terms(p, N), ")");
    return;
  }
  Printf_OLI(list, "%sDer Beiwert " SYM_ALPHA " wird elastisch ermittelt.\n", OLI_Line_Prefix);
}

// Elastic and plastic alpha of the parts; at level 2 the line that says which alpha stands.
Section_Alphas Form_Section_Alphas(const Profile_Record* p, double N, double M_y, double M_z, FILE* list)
{
  Section_Alphas a{};
  if (Has_No_Moment(M_y, M_z)) {
    Calc_Section_Part_Alpha(p, &a.fo.alpha, &a.fu.alpha, N, M_y, M_z, &a.w.alpha, &a.fo.sigma, &a.fu.sigma,
                            &a.w.sigma, nullptr);
    return a;
  }
  const Elastic_Parts e = Form_Elastic_Parts(p, N, M_y, M_z);
  Write_Part(e.parts.fo, &a.fo.alpha, &a.fo.sigma);
  Write_Part(e.parts.fu, &a.fu.alpha, &a.fu.sigma);
  Write_Part(e.parts.w, &a.w.alpha, &a.w.sigma);
  Plastic_Axis axis;
  const Part_Set pl = Form_Plastic_Parts(p, N, e, &axis);
  a.fo.alpha_pl = pl.fo.alpha, a.fu.alpha_pl = pl.fu.alpha, a.w.alpha_pl = pl.w.alpha;
  if (list) Print_Alpha_Line(list, p, N, M_z, e, axis, a);
  return a;
}

}  // namespace

namespace {

// Working state of one classification: shared arguments and the largest class and U so far.
struct Class_Job {
  const Profile_Record* p;
  double f_y, E, gamma_M0;
  int ref;
  FILE* list;
  int level;
  int cls = 0;
  double U = 0.0;

  int Part(int kind, double c_t, const Part_Alphas& a, const char* label)
  {
    double u = 0.0;
    const int c =
        Calc_Plate_CT_Class_Plastic(kind, ref, &u, c_t, f_y, E, a.alpha, a.alpha_pl, a.sigma, gamma_M0, list, level, label);
    if (list && level > 0) Printf_OLI(list, "\n");
    cls = std::max(cls, c);
    U = std::max(U, u);
    return c;
  }
};

double Ratio(double c, double t) { return t > 0.0 ? c / t : 0.0; }

void Write_Classes(int* class_fo, int* class_fu, int* class_w, int fo, int fu, int w)
{
  if (class_fo) *class_fo = fo;
  if (class_fu) *class_fu = fu;
  if (class_w) *class_w = w;
}

void Print_Section_Class_Header(const Class_Job& job, const char* label)
{
  const char* P = OLI_Line_Prefix;
  if (job.level == 1 && job.ref > 0)
    Printf_OLI(job.list, "%s" OLI_SMALL "c/t-Ausnutzung bzgl. Q-Klasse %d\n", P, job.ref);
  if (job.level < 2) return;
  Printf_OLI(job.list, "%sQuerschnittsklasse", P);
  if (label) Printf_OLI(job.list, "%s", label);
  Printf_OLI(job.list, " (" SYM_EPS " = %.2lf)", static_cast<double>(Calc_Epsilon_235(job.f_y, job.E, nullptr)));
  if (job.ref > 0) Printf_OLI(job.list, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", job.ref);
  Printf_OLI(job.list, ": ");
  if (job.p->Shape_Type != 2) Printf_OLI(job.list, "\n");
}

void Print_Section_Class_Summary(const Class_Job& job)
{
  Printf_OLI(job.list, "%s", OLI_Line_Prefix);
  if (job.level >= 1) Printf_OLI(job.list, "Gesamt: ");
  Printf_OLI(job.list, "Q-Klasse %d", job.cls);
  if (job.U > 0.001) {
    Printf_OLI(job.list, ",  ");
    if (job.level >= 1) Printf_OLI(job.list, "c/t-Ausnutzung ");
    Printf_OLI(job.list, "U" OLI_SUB "c/t" OLI_RST " = %s" OLI_RST, Get_Utilisation_Proof_Text(job.U).c_str());
  }
  Printf_OLI(job.list, "\n");
}

bool Is_Known_Type(int type) { return type >= 1 && type <= 17; }

bool Is_Wholly_Compressed(double alpha)
{
  return std::fabs(alpha) >= CT_ALPHA_FULL || std::fabs(std::fabs(alpha) - 1.0) < 0.01;
}

// Angles (Table 5.2, sheet 3): each leg is an outstand; in compression the angle must also meet
// h/t <= 15 eps and (b + h)/2t <= 11.5 eps, else it is class 4. Both legs are classified as
// outstands always, and the two angle conditions are added while the angle is wholly compressed.
void Classify_Angle(const Profile_Record* p, Class_Job* job, const Part_Alphas& a_fo, const Part_Alphas& a_w, int* fo,
                    int* w)
{
  *fo = job->Part(CT_KIND_OUTSTAND, Ratio(p->C_FO, p->T_FO), a_fo, "Schenkel 2");
  *w = job->Part(CT_KIND_OUTSTAND, Ratio(p->D_W, p->T_W), a_w, "Schenkel 1");
  if (!Is_Wholly_Compressed(a_fo.alpha) || !Is_Wholly_Compressed(a_w.alpha)) return;
  // The conditions limit class 3 only: they may make the angle class 4 and, against a class-3
  // reference, raise its utilisation; their class 1/2 factors do not apply to angles.
  Class_Job conditions = *job;
  conditions.cls = 0;
  conditions.U = 0.0;
  if (conditions.ref < 3) conditions.ref = 0;
  const double h_t = Ratio(p->H, p->T_W), b_t = Ratio(p->B_FO, p->T_FO);
  if (conditions.Part(CT_KIND_ANGLE_LEG, std::max(h_t, b_t), {a_fo.alpha, a_fo.sigma, 0.0}, "Bedingung 1") == 4) *fo = 4;
  if (conditions.Part(CT_KIND_ANGLE_MEAN, (h_t + b_t) / 2.0, {a_w.alpha, a_w.sigma, 0.0}, "Bedingung 2") == 4) *w = 4;
  job->cls = std::max({job->cls, *fo, *w});
  job->U = std::max(job->U, conditions.U);
}

}  // namespace

int Calc_Section_Class(const Profile_Record* p, double N, double M_y, double M_z, double gamma_M0, int no_raise,
                       int use_material_E, int* class_fo, int* class_fu, int* class_w, int reference_class, double* U,
                       FILE* list, int level, const char* label)
{
  if (!p || (N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) || p->Kind == 2) {
    Write_Classes(class_fo, class_fu, class_w, 0, 0, 0);
    if (U) *U = 0.0;
    return 0;
  }
  Class_Job job{p, p->Material.Fy, use_material_E ? p->Material.E : E_STEEL, no_raise ? 0.0 : gamma_M0,
                reference_class, list, level};
  if (job.E < 0.001) job.E = E_STEEL;
  if (list) Print_Section_Class_Header(job, label);
  // An unknown shape has no parts: -1, and the caller's class variables keep what it set them to.
  if (!Is_Known_Type(p->Shape_Type)) return -1;
  const Section_Alphas a = Form_Section_Alphas(p, N, M_y, M_z, level == 2 ? list : nullptr);
  int fo = 0, fu = 0, w = 0;
  switch (p->Shape_Type) {
    case 1: w = job.Part(CT_KIND_INTERNAL, Ratio(p->H, p->T_W), a.w, nullptr); break;
    case 2: w = 1, job.cls = 1; break;
    case 3: Classify_Angle(p, &job, a.fo, a.w, &fo, &w); break;
    case 4: case 5: case 7: case 10: case 13:
      fo = job.Part(CT_KIND_OUTSTAND, Ratio(p->C_FO, p->T_FO), a.fo, "Flansch oben");
      fu = job.Part(CT_KIND_OUTSTAND, Ratio(p->C_FU, p->T_FU), a.fu, "Flansch unten");
      w = job.Part(CT_KIND_INTERNAL, Ratio(p->D_W, p->T_W), a.w, "Steg");
      break;
    case 6: case 12:
      // The flange outstand is measured against the flange thickness (Table 5.2, sheet 2).
      fo = job.Part(CT_KIND_OUTSTAND, Ratio(p->C_FO, p->T_FO), a.fo, "Flansche");
      w = job.Part(CT_KIND_INTERNAL, Ratio(p->D_W, p->T_W), a.w, "Steg");
      break;
    case 8:
      fo = job.Part(CT_KIND_INTERNAL, Ratio(p->C_FO, p->T_FO), a.fo, "Flansch oben");
      fu = job.Part(CT_KIND_INTERNAL, Ratio(p->C_FU, p->T_FU), a.fu, "Flansch unten");
      w = job.Part(CT_KIND_INTERNAL, Ratio(p->D_W, p->T_W), a.w, "Stege");
      break;
    case 9: w = job.Part(CT_KIND_ROUND_TUBE, Ratio(p->H, p->T_W), a.w, nullptr); break;
    case 11: case 15:
      fo = job.Part(CT_KIND_OUTSTAND, Ratio(p->C_FO, p->T_FO), a.fo, "Flansch");
      w = job.Part(CT_KIND_OUTSTAND, Ratio(p->D_W, p->T_W), a.w, "Steg");
      break;
    case 14:
      fo = job.Part(CT_KIND_OUTSTAND, Ratio(p->C_FO, p->T_FO), {1.0, 0.0, 0.0}, "Flansche");
      w = job.Part(CT_KIND_INTERNAL, Ratio(p->D_W, p->T_W), {1.0, 0.0, 0.0}, "Steg");
      break;
    case 16:
      fo = job.Part(CT_KIND_INTERNAL, Ratio(p->C_FO, p->T_FO), a.fo, "Flansch oben");
      if (fo > 0 && p->B_UO > 0.001)
        fo = std::max(fo, job.Part(CT_KIND_OUTSTAND, Ratio(p->B_UO, p->T_FO), {1.0, a.fo.sigma, 0.0}, "Überstand oben"));
      fu = job.Part(CT_KIND_INTERNAL, Ratio(p->C_FU, p->T_FU), a.fu, "Flansch unten");
      if (fu > 0 && p->B_UU > 0.001)
        fu = std::max(fu, job.Part(CT_KIND_OUTSTAND, Ratio(p->B_UU, p->T_FU), {1.0, a.fu.sigma, 0.0}, "Überstand unten"));
      w = job.Part(CT_KIND_INTERNAL, Ratio(p->D_W, p->T_W), a.w, "Stege");
      break;
    default:
      break;
  }
  job.U = Round_Utilisation(job.U);
  Write_Classes(class_fo, class_fu, class_w, fo, fu, w);
  if (U) *U = job.U;
  if (list && job.cls > 0 && (fo > 0 || fu > 0)) Print_Section_Class_Summary(job);
  return job.cls;
}

double Calc_Section_CT_Utilisation(const Profile_Record* p, int plastic, double N, double M_y, double M_z,
                                   double gamma_M0, int no_raise, int use_material_E, FILE* list, int level)
{
  if (plastic < 0 || !p || p->Kind == 2) return 0.0;
  double U = 0.0;
  Calc_Section_Class(p, N, M_y, M_z, gamma_M0, no_raise, use_material_E, nullptr, nullptr, nullptr,
                     plastic > 0 ? 2 : 3, &U, list, level, "");
  return U;
}
