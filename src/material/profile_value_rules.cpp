// Rules for the section values of a profile-table record: each value its sizes determine is compared
// with the record the sizes give (Calc_Profile_Table_Values) within a tolerance, each value they do
// not determine is held to a bound of its own. The tolerances take the tables of other writers (the
// profile manager's file): rounded figures, I_T and I_w by other formulas.
#include "material/profile_value_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/profil_table.h"
#include "material/profile_table_values.h"
#include "text/value_range.h"

namespace {

enum Value_Slot {
  H = 0, B = 1, T_W = 2, T_F = 3, AREA = 4, Z_BOTTOM = 6, Y_LEFT = 7, TAN_ALPHA = 8, I_Y = 9, I_Z = 10,
  I_XI = 13, W_XI_TOP = 14, W_XI_BOTTOM = 15, W_PL_Y = 16, W_PL_Y_2 = 17, I_ETA = 18, W_ETA_LEFT = 19,
  W_ETA_RIGHT = 20, W_PL_Z = 21, W_PL_Z_2 = 22, I_T = 23, I_W = 24, R = 25, R_2 = 26
};

// The values of a record that a refusal names, in the unit it shows them in and its factor from the
// table's cm; any other value is named by its index.
struct Named_Value {
  int index;
  const char* name;
  const char* unit;
  double factor;
};
constexpr Named_Value Named_Values[] = {
    {H, "Höhe h", " mm", 10.0},
    {B, "Breite b", " mm", 10.0},
    {T_W, "Stegdicke t_w", " mm", 10.0},
    {T_F, "Flanschdicke t_f", " mm", 10.0},
    {AREA, "Fläche A", " mm²", 100.0},
    {Z_BOTTOM, "Schwerpunktabstand vom unteren Rand", " mm", 10.0},
    {Y_LEFT, "Schwerpunktabstand vom linken Rand", " mm", 10.0},
    {TAN_ALPHA, "Hauptachsenneigung tan α", "", 1.0},
    {I_Y, "Flächenmoment I_y", " mm⁴", 1e4},
    {I_Z, "Flächenmoment I_z", " mm⁴", 1e4},
    {I_XI, "Hauptflächenmoment I_ξ", " mm⁴", 1e4},
    {W_XI_TOP, "Widerstandsmoment W_ξ,o", " mm³", 1e3},
    {W_XI_BOTTOM, "Widerstandsmoment W_ξ,u", " mm³", 1e3},
    {W_PL_Y, "plastisches Widerstandsmoment W_pl,y", " mm³", 1e3},
    {W_PL_Y_2, "plastisches Widerstandsmoment W_pl,y (Tabellenwert 17)", " mm³", 1e3},
    {I_ETA, "Hauptflächenmoment I_η", " mm⁴", 1e4},
    {W_ETA_LEFT, "Widerstandsmoment W_η,l", " mm³", 1e3},
    {W_ETA_RIGHT, "Widerstandsmoment W_η,r", " mm³", 1e3},
    {W_PL_Z, "plastisches Widerstandsmoment W_pl,z", " mm³", 1e3},
    {W_PL_Z_2, "plastisches Widerstandsmoment W_pl,z (Tabellenwert 22)", " mm³", 1e3},
    {I_T, "Torsionsflächenmoment I_T", " mm⁴", 1e4},
    {I_W, "Wölbflächenmoment I_w", " mm⁶", 1e6},
    {R, "Ausrundungsradius r", " mm", 10.0},
    {R_2, "Ausrundungsradius r_2", " mm", 10.0},
};

const Named_Value* Name_Of(int index) {
  for (const Named_Value& n : Named_Values)
    if (n.index == index) return &n;
  return nullptr;
}

// A figure the sizes give, in the unit of its value: "5381.23 mm²".
std::string Shown_Figure(int index, double cm_value) {
  const Named_Value* n = Name_Of(index);
  return Value_Range_Number(cm_value * n->factor) + n->unit;
}

// How a value is held to what the sizes give.
enum Check_Kind {
  WITHIN_RATIO,     // |v - e| <= tolerance·|e|
  WITHIN_MAGNITUDE, // the same for |v| (moduli whose sign the section model does not read)
  WITHIN_SIZE,      // |v - e| <= tolerance·(the size of `size`): a distance across the section
  PRINCIPAL_ANGLE,  // tan α: see Angle_Misfit
  WARPING,          // I_w: see Warping_Misfit
};

struct Value_Rule {
  int index;
  Check_Kind kind;
  double tolerance;
  int size;   // WITHIN_SIZE: the size the distance is measured along
};

// The tolerances hold published tables laid with their slopes and radii: IPN 300 (DIN 1025-1) and
// UPN 300 (DIN 1026-1) keep A, the second moments, the moduli and the centroid within 0.4 % of
// what their sizes give here, I_w within 2 %; their I_T lies 10 % above (IPN) and 3 % below (UPN)
// the junction formula of El Darwish and Johnston. Tables that give a figure to two decimals of
// its cm unit round it by up to 0.005, which decides for the smallest sections (a modulus of
// 0.16 cm³): every ratio takes that much besides its share.
constexpr double TABLE_ROUNDING = 0.005;
constexpr Value_Rule Value_Rules[] = {
    {AREA, WITHIN_RATIO, 0.02, 0},
    {Z_BOTTOM, WITHIN_SIZE, 0.02, H},
    {Y_LEFT, WITHIN_SIZE, 0.02, B},
    {TAN_ALPHA, PRINCIPAL_ANGLE, 0.0, 0},
    {I_Y, WITHIN_RATIO, 0.03, 0},
    {I_Z, WITHIN_RATIO, 0.03, 0},
    {I_XI, WITHIN_RATIO, 0.03, 0},
    {W_XI_TOP, WITHIN_MAGNITUDE, 0.03, 0},
    {W_XI_BOTTOM, WITHIN_MAGNITUDE, 0.03, 0},
    {W_PL_Y, WITHIN_RATIO, 0.03, 0},
    {W_PL_Y_2, WITHIN_RATIO, 0.03, 0},
    {I_ETA, WITHIN_RATIO, 0.03, 0},
    {W_ETA_LEFT, WITHIN_MAGNITUDE, 0.03, 0},
    {W_ETA_RIGHT, WITHIN_MAGNITUDE, 0.03, 0},
    {W_PL_Z, WITHIN_RATIO, 0.03, 0},
    {W_PL_Z_2, WITHIN_RATIO, 0.03, 0},
    {I_T, WITHIN_RATIO, 0.15, 0},
    {I_W, WARPING, 0.10, 0},
};

// A section symmetric about y or z has its principal axes along them: tan α = 0, within the
// rounding of a tabulated 0. L and Z sections are turned by what their sizes give, within 1°.
constexpr double SYMMETRIC_TAN_ALPHA = 0.001;
constexpr double PRINCIPAL_ANGLE_DEGREES = 1.0;
// A shape without a warping constant of its own is held to 1.5 times its thick-walled value.
constexpr double WARPING_BOUND_FACTOR = 1.5;

// A shape a record may be laid as, with the slopes (%) of its flanges and of a tee's stem.
struct Shape_Choice {
  Profile_Table_Shape shape;
  double s_f, s_w;
};

// The shapes a letter may be laid as when its record carries no slopes (PROFIL): an I section with
// parallel flanges (EN 10365) or the 14 % of DIN 1025-1 (IPN); a channel with parallel flanges (UPE)
// or the 8 % and 5 % of DIN 1026-1 (UPN up to and above 300 mm); a tee with parallel faces (cut
// from an I section) or the 2 % of EN 10055. Whether the shape is symmetric about y or z, and
// whether its thin-walled warping constant is its own (D, U, Z) rather than 0 or small.
struct Letter_Shapes {
  char letter;
  Shape_Choice choices[3];
  int count;
  bool symmetric, warping;
};
constexpr Letter_Shapes Letters[] = {
    {'D', {{TABLE_SHAPE_I, 0, 0}, {TABLE_SHAPE_I, 14, 0}}, 2, true, true},
    {'U', {{TABLE_SHAPE_CHANNEL, 0, 0}, {TABLE_SHAPE_CHANNEL, 8, 0}, {TABLE_SHAPE_CHANNEL, 5, 0}}, 3, true, true},
    {'T', {{TABLE_SHAPE_TEE, 0, 0}, {TABLE_SHAPE_TAPERED_TEE, 2, 2}}, 2, true, false},
    {'L', {{TABLE_SHAPE_ANGLE, 0, 0}}, 1, false, false},
    {'Z', {{TABLE_SHAPE_Z, 0, 0}}, 1, false, true},
    {'R', {{TABLE_SHAPE_BOX, 0, 0}}, 1, true, false},
    {'K', {{TABLE_SHAPE_TUBE, 0, 0}}, 1, true, false},
    {'E', {{TABLE_SHAPE_ELLIPSE, 0, 0}}, 1, true, false},
    {'F', {{TABLE_SHAPE_FLAT, 0, 0}}, 1, true, false},
    {'O', {{TABLE_SHAPE_BAR, 0, 0}}, 1, true, false},
};

const Letter_Shapes* Shapes_Of(int letter) {
  for (const Letter_Shapes& l : Letters)
    if (l.letter == letter) return &l;
  return nullptr;
}

// The one shape of a record that carries its slopes (the profile manager's): the shape of its
// letter with those slopes; a tee with sloping faces is the tapered one. Shapes without sloping
// faces ignore them, as their outlines do.
Shape_Choice Choice_With_Slopes(const Letter_Shapes& letter, const float* slopes) {
  Shape_Choice c = letter.choices[0];
  if (letter.letter != 'D' && letter.letter != 'U' && letter.letter != 'T') return c;
  c.s_f = slopes[0];
  c.s_w = letter.letter == 'T' ? slopes[1] : 0.0;
  if (letter.letter == 'T' && (c.s_f > 0 || c.s_w > 0)) c.shape = TABLE_SHAPE_TAPERED_TEE;
  return c;
}

// Whether a value (cm units) lies within its share of the figure, besides the rounding of a table,
// on the figure's side of 0: no rounding makes an area, a modulus or a torsion constant 0.
bool Is_Within(double value, double expected, double tolerance) {
  return value * expected > 0 && std::fabs(value - expected) <= tolerance * std::fabs(expected) + TABLE_ROUNDING;
}

std::string Percent(double tolerance) { return Value_Range_Number(100.0 * tolerance) + " %"; }

std::string Misfit(const float* v, int index, double expected, const std::string& tolerance) {
  return Show_Profile_Value(v, index) + " passt nicht zu den Abmessungen: sie ergeben " + Shown_Figure(index, expected) +
         " (Toleranz " + tolerance + ")";
}

std::string Angle_Misfit(const float* v, const float* e, const Letter_Shapes& shape) {
  if (shape.symmetric)
    return std::fabs(v[TAN_ALPHA]) <= SYMMETRIC_TAN_ALPHA
               ? ""
               : Misfit(v, TAN_ALPHA, 0.0, "± " + Value_Range_Number(SYMMETRIC_TAN_ALPHA));
  const double degrees = (std::atan(double(v[TAN_ALPHA])) - std::atan(double(e[TAN_ALPHA]))) * 180.0 / M_PI;
  return std::fabs(degrees) <= PRINCIPAL_ANGLE_DEGREES
             ? ""
             : Misfit(v, TAN_ALPHA, e[TAN_ALPHA], "± " + Value_Range_Number(PRINCIPAL_ANGLE_DEGREES) + "° von α");
}

// I_w of a closed thin-walled box of the centre-line sides b and h with the walls t_b (along b) and
// t_h (along h): its warping ordinate is linear on every wall, ±(bh/4)·(h t_b - b t_h)/(b t_h + h t_b)
// at the corners, so I_w = b²h²(h t_b - b t_h)²(b t_b + h t_h) / (24 (b t_h + h t_b)²); 0 when square.
double Box_Warping(double b, double h, double t_b, double t_h) {
  const double k = h * t_b - b * t_h, n = b * t_h + h * t_b;
  return b * b * h * h * k * k * (b * t_b + h * t_h) / (24.0 * n * n);
}

// The warping constant (mm⁶) of a shape whose thin-walled value is 0 or small, as thick walls and
// closed cells give it: a plate of width c and thickness t turning about its own centre has
// c³t³/144, about one end c³t³/36; a tee's flange turns about its centre and its stem about the
// flange, an angle's legs about their corner; a box and an ellipse warp as the box of their centre
// lines plus their walls' own; a tube and a round bar do not warp.
double Warping_Bound(Profile_Table_Shape shape, const Profile_Table_Sizes& s) {
  const auto cube = [](double x) { return x * x * x; };
  switch (shape) {
    case TABLE_SHAPE_TEE:
    case TABLE_SHAPE_TAPERED_TEE:
      return cube(s.t_f * s.b) / 144.0 + cube(s.t_w * (s.h - s.t_f / 2)) / 36.0;
    case TABLE_SHAPE_ANGLE: {
      const double t2 = s.t_f > 0 ? s.t_f : s.t_w;
      return (cube(s.t_w * (s.h - t2 / 2)) + cube(t2 * (s.b - s.t_w / 2))) / 36.0;
    }
    case TABLE_SHAPE_BOX:
    case TABLE_SHAPE_ELLIPSE: {
      const double t = shape == TABLE_SHAPE_BOX ? s.t_w : s.t_f, b = s.b - t, h = s.h - t;
      return Box_Warping(b, h, t, t) + 2.0 * (cube(b * t) + cube(h * t)) / 144.0;
    }
    case TABLE_SHAPE_FLAT: return cube(s.h * s.b) / 144.0;
    default: return 0.0;
  }
}

std::string Warping_Misfit(const float* v, const float* e, const Letter_Shapes& letter, Profile_Table_Shape shape,
                           const Profile_Table_Sizes& s, double tolerance) {
  const double i_w = v[I_W];
  if (letter.warping)
    return Is_Within(i_w, e[I_W], tolerance) ? "" : Misfit(v, I_W, e[I_W], "± " + Percent(tolerance));
  // 0 or below: not given (ProfilData.bin marks a value it does not give by a negative number).
  const double bound = WARPING_BOUND_FACTOR * Warping_Bound(shape, s) / 1e6;
  if (i_w <= bound) return "";
  return Show_Profile_Value(v, I_W) + " passt nicht zu den Abmessungen: sie ergeben höchstens " + Shown_Figure(I_W, bound);
}

std::string Rule_Misfit(const Value_Rule& rule, const float* v, const float* e, const Letter_Shapes& letter,
                        Profile_Table_Shape shape, const Profile_Table_Sizes& s) {
  const int i = rule.index;
  const double value = v[i], expected = e[i];
  switch (rule.kind) {
    case WITHIN_RATIO:
      return Is_Within(value, expected, rule.tolerance) ? "" : Misfit(v, i, expected, "± " + Percent(rule.tolerance));
    case WITHIN_MAGNITUDE:
      return Is_Within(std::fabs(value), std::fabs(expected), rule.tolerance)
                 ? ""
                 : Misfit(v, i, expected, "± " + Percent(rule.tolerance) + " im Betrag");
    case WITHIN_SIZE: {
      const double size = v[rule.size];
      return std::fabs(value - expected) <= rule.tolerance * size
                 ? ""
                 : Misfit(v, i, expected, "± " + Percent(rule.tolerance) + " von " + Name_Of(rule.size)->name);
    }
    case PRINCIPAL_ANGLE: return Angle_Misfit(v, e, letter);
    case WARPING: return Warping_Misfit(v, e, letter, shape, s, rule.tolerance);
  }
  return "";
}

// The sizes of a record in mm with the slopes of a shape; a negative toe radius reads as none.
Profile_Table_Sizes Sizes_Of(const float* v, const Shape_Choice& c) {
  return {10.0 * v[H], 10.0 * v[B], 10.0 * v[T_W], 10.0 * v[T_F], 10.0 * v[R], 10.0 * std::max(0.0f, v[R_2]),
          c.s_f, c.s_w};
}

// The first misfit of the record against one shape, and how many values miss.
struct Shape_Misfits {
  std::string first;
  int count;
};

Shape_Misfits Misfits_As(const float* v, const Letter_Shapes& letter, const Shape_Choice& choice) {
  const Profile_Table_Sizes s = Sizes_Of(v, choice);
  float e[PROFILE_VALUE_COUNT];
  Calc_Profile_Table_Values(choice.shape, s, e);
  Shape_Misfits m{"", 0};
  for (const Value_Rule& rule : Value_Rules) {
    const std::string misfit = Rule_Misfit(rule, v, e, letter, choice.shape, s);
    if (misfit.empty()) continue;
    if (m.count++ == 0) m.first = misfit;
  }
  return m;
}

}  // namespace

std::string Show_Profile_Value(const float* v, int index, const Value_Range* refused) {
  const Named_Value* n = Name_Of(index);
  const double value = n ? double(v[index]) * n->factor : v[index];
  const std::string shown = refused ? Value_Range_Refused_Number(*refused, value) : Value_Range_Number(value);
  return n ? std::string(n->name) + " = " + shown + n->unit : "Tabellenwert " + std::to_string(index) + " = " + shown;
}

bool Is_Profile_Shape_Letter(int letter) { return Shapes_Of(letter) != nullptr; }

// A record without slopes may be any of its letter's shapes: it is taken when it keeps every rule as
// one of them, and a refusal names the first misfit of the shape it comes nearest to (the fewest
// misfits, the first of equals).
std::string Find_Profile_Value_Misfit(const float* v, int letter, const float* slopes) {
  const Letter_Shapes* shapes = Shapes_Of(letter);
  if (!shapes) return "";
  if (slopes) return Misfits_As(v, *shapes, Choice_With_Slopes(*shapes, slopes)).first;
  Shape_Misfits nearest{"", 0};
  for (int k = 0; k < shapes->count; ++k) {
    const Shape_Misfits m = Misfits_As(v, *shapes, shapes->choices[k]);
    if (m.count == 0) return "";
    if (k == 0 || m.count < nearest.count) nearest = m;
  }
  return nearest.first;
}
