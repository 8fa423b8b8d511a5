// Standard shapes in the thin-walled model: nodes and plate lines along the wall centre lines
// (y to the right, z upwards, cm), the compact tables of the exchange block, and for every line
// its plate-part kind and c/t ratio for the classification (EN 1993-1-1 Table 5.2).
#include "material/standard_shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "material/profil_table.h"
#include "thinwall/section_util.h"
#include "thinwall/dwqb.h"
#include "thinwall/stress_tables.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Kind follows the line's direction: 0 has its free end at A, 1 has it at B, 2 is held at both
// ends, and -1 is tube wall. Swapping A and B of an outstanding part therefore means changing its
// kind too.
struct Shape_Line {
  int A, B;       // node numbers from 1
  double T;
  int Kind;
  double CT;
};

// A node's number is its index in Y and Z plus 1, so both vectors must grow together and the order
// of insertion fixes the numbers the lines use.
struct Shape_Model {
  std::vector<double> Y, Z;
  std::vector<Shape_Line> Lines;
};

// Lays the nodes and lines and fills the compact tables and the part table.
void Lay(const Shape_Model& m) {
  DWQB_Exchange_Block& x = DWQB_Exchange;
  int n = int(m.Y.size());
  for (int i = 0; i < n; ++i) {
    Add_DWQB_Node(i + 1, m.Y[i], m.Z[i]);
    // Nodes beyond the compact table still enter the model through Add_DWQB_Node; only the table
    // copy is bounded.
    if (i < DWQB_TABLE_SIZE) {
      x.Node_Id[i] = i + 1;
      x.Node_Y[i] = float(m.Y[i]);
      x.Node_Z[i] = float(m.Z[i]);
    }
  }
  int k = 0;
  for (const Shape_Line& l : m.Lines) {
    Add_DWQB_Plate_Line(k + 1, l.A, l.B, l.T);
    x.Line_Id[k] = k + 1;
    // Ids count from 1, but the end nodes are stored from 0, as indexes into Node_Y and Node_Z.
    x.Line_Node_A[k] = l.A - 1;
    x.Line_Node_B[k] = l.B - 1;
    x.Line_T[k] = float(l.T);
    Section_Stress.Part_Kind[k] = l.Kind;
    Section_Stress.Part_CT[k] = l.CT;
    // The part refers to two stress points 30 apart in its line's own block: the first line gives
    // 0 and 30, the next SECTION_POINTS_PER_LINE and 30 more.
    Section_Stress.Part_Points[k][0] = SECTION_POINTS_PER_LINE * k;
    Section_Stress.Part_Points[k][1] = SECTION_POINTS_PER_LINE * k + 30;
    ++k;
  }
  x.Node_Count = n;
  x.Line_Count = k;
}

double Min3(double a, double b, double c) { return std::fmin(a, std::fmin(b, c)); }
// Replaces an exact zero only. With e = 0 the flange tip and the web foot would coincide and the
// line between them would have no length.
double Non_Zero(double v) { return v == 0.0 ? 0.001 : v; }

// The origin is the top right corner, so y runs from 0 to -b and z from 0 to -h. Nodes 1 to 3 are
// the bottom flange, 4 to 6 the top one. With h = b = 20, s = 0.9, t = 1.5 and r = 1.8, the flange
// ratio is (10 - 0.45 - 1.8) / 1.5 = 5.17 and the web ratio (20 - 3 - 3.6) / 0.9 = 14.9.
Shape_Model I_Section(const float* d, double r) {
  double h = d[0], b = d[1], s = d[2], t = d[3];
  double ct_f = (b / 2 - s / 2 - r) / t, ct_w = (h - 2 * t - 2 * r) / s;
  return {{0, -b / 2, -b, 0, -b / 2, -b},
          {t / 2 - h, t / 2 - h, t / 2 - h, -t / 2, -t / 2, -t / 2},
          {{1, 2, t, 0, ct_f}, {3, 2, t, 0, ct_f}, {2, 5, s, 2, ct_w}, {4, 5, t, 0, ct_f}, {6, 5, t, 0, ct_f}}};
}

// The flange lies at the bottom and the stem's free end, node 4, at z = 0. The smaller thickness m
// takes the place of a root radius in the c/t ratios.
Shape_Model T_Section(const float* d) {
  double h = d[0], b = d[1], s = d[2], t = d[3], m = std::fmin(s, t);
  double ct_f = ((b - s) / 2 - m) / t;
  return {{0, -b / 2, -b, -b / 2},
          {t / 2 - h, t / 2 - h, t / 2 - h, 0},
          {{1, 2, t, 0, ct_f}, {3, 2, t, 0, ct_f}, {4, 2, s, 0, (h - t - m) / s}}};
}

// The lines form one chain from tip to tip, so the last flange runs from the web outwards and is
// the one part of kind 1.
Shape_Model Channel(const float* d) {
  double h = d[0], b = d[1], s = d[2], t = d[3], m = std::fmin(s, t);
  double ct_f = (b - s / 2 - m) / t;
  return {{-b, -s / 2, -s / 2, -b},
          {t / 2 - h, t / 2 - h, -t / 2, -t / 2},
          {{1, 2, t, 0, ct_f}, {2, 3, s, 2, (h - 2 * t - 2 * m) / s}, {3, 4, t, 1, ct_f}}};
}

// The lines close a loop 1, 2, 4, 3, 1, hence every wall is held at both ends. With h = 20, b = 10
// and s = t = 1 the ratios are 6 for the flanges and 16 for the webs.
Shape_Model Hollow_Rectangle(const float* d) {
  double h = d[0], b = d[1], s = d[2], t = d[3], m = std::fmin(s, t);
  double ct_f = (b - 2 * s - 2 * m) / t, ct_w = (h - 2 * t - 2 * m) / s;
  return {{-s / 2, s / 2 - b, -s / 2, s / 2 - b},
          {-t / 2, -t / 2, t / 2 - h, t / 2 - h},
          {{1, 2, t, 2, ct_f}, {2, 4, s, 2, ct_w}, {4, 3, t, 2, ct_f}, {3, 1, s, 2, ct_w}}};
}

Shape_Model Angle(const float* d) {
  double a = d[0], c = d[1], t1 = d[2], t2 = d[3], m;
  // A missing second thickness means equal legs; without this the second ratio would divide by
  // zero. Legs 10 and 8 with t1 = 1 then give 8.5 and 6.5.
  if (std::fabs(d[3]) < 0.01) {
    t2 = t1;
    m = t1;
  } else {
    m = std::fmin(t1, t2);
  }
  return {{-t1 / 2, -t1 / 2, -c},
          {-a, -t2 / 2, -t2 / 2},
          {{1, 2, t1, 0, (a - t2 / 2 - m) / t1}, {3, 2, t2, 0, (c - t1 / 2 - m) / t2}}};
}

// Here b is the overall width over both flanges, which meet the web at -b/2;
// Get_Standard_Shape_Numbers converts a single flange width to it.
Shape_Model Z_Section(const float* d) {
  double h = d[0], b = d[1], s = d[2], t = d[3], m = std::fmin(s, t);
  double ct_f = ((b - s) / 2 - m) / t;
  return {{0, -b / 2, -b / 2, -b},
          {t / 2 - h, t / 2 - h, -t / 2, -t / 2},
          {{1, 2, t, 0, ct_f}, {2, 3, s, 2, (h - 2 * t - 2 * m) / s}, {4, 3, t, 0, ct_f}}};
}

// Round tube: 16 nodes on the centre-line circle, node 1 at the bottom, node 9 at the top.
Shape_Model Tube(const float* d) {
  // R is the centre-line radius: D = 10 and t = 1 give 4.5, so node 1 lies at z = -9.5 and node 9
  // at -0.5. d[1] is not read.
  double D = d[0], t = d[2], R = (D - t) / 2;
  Shape_Model m;
  for (int k = 1; k <= 16; ++k) {
    double theta = (k - 1) * PI / 8;
    m.Y.push_back(-D / 2 - R * std::sin(theta));
    m.Z.push_back(-D / 2 - R * std::cos(theta));
  }
  double ct = D / t;
  // Both runs start at the top node: 9 down to 1 on the left side, then 9 to 16 on the right, with
  // the last line closing the ring.
  for (int k = 9; k >= 2; --k) m.Lines.push_back({k, k - 1, t, -1, ct});
  for (int k = 9; k <= 15; ++k) m.Lines.push_back({k, k + 1, t, -1, ct});
  m.Lines.push_back({16, 1, t, -1, ct});
  return m;
}

// Bottom row of the built-up sections: y = B/2, B/2 - e, 0, e - B/2, -B/2.
void Bottom_Row(Shape_Model& m, double B, double e, double z_u) {
  // The built-up shapes name nodes by fixed numbers, so this row must go into an empty model
  // first: 1 and 5 are the tips, 2 and 4 the web feet, 3 the middle. Unlike the rolled shapes, y
  // is centred on 0.
  for (double y : {B / 2, B / 2 - e, 0.0, e - B / 2, -B / 2}) {
    m.Y.push_back(y);
    m.Z.push_back(z_u);
  }
}

Shape_Model Q31(const float* d) {
  // d[6] covers both webs, so each gets half of it.
  double e = Non_Zero(d[2]), B = d[4], H = d[7], t_o = d[1], t_u = d[5], W = d[6] / 2;
  Shape_Model m;
  Bottom_Row(m, B, e, t_u / 2 - H);
  for (double y : {B / 2, B / 2 - e, 0.0, e - B / 2, -B / 2}) {
    m.Y.push_back(y);
    m.Z.push_back(-t_o / 2);
  }
  // The middle node splits each flange between the webs, yet both halves carry the ratio of the
  // full clear width: B = 60, e = 5 and W = 1 give c_i = 49, not half of it.
  double c_o = e - W / 2, c_i = B - 2 * e - W, ct_w = (H - t_u - t_o - 2 * Min3(W, t_o, t_u)) / W;
  m.Lines = {{6, 7, t_o, 0, c_o / t_o}, {8, 7, t_o, 2, c_i / t_o}, {7, 2, W, 2, ct_w}, {1, 2, t_u, 0, c_o / t_u},
             {2, 3, t_u, 2, c_i / t_u}, {10, 9, t_o, 0, c_o / t_o}, {8, 9, t_o, 2, c_i / t_o}, {9, 4, W, 2, ct_w},
             {5, 4, t_u, 0, c_o / t_u}, {4, 3, t_u, 2, c_i / t_u}};
  return m;
}

Shape_Model Q23(const float* d) {
  double e = Non_Zero(d[2]), f = Non_Zero(d[3]), w_o = d[0], B = d[4], H = d[7], t_o = d[1], t_u = d[5];
  double W = d[6] / 2;
  Shape_Model m;
  Bottom_Row(m, B, e, t_u / 2 - H);
  // Two separate top flanges of width w_o, each reaching f outwards from its web; no line joins
  // nodes 8 and 9, so the top stays open. B = 60, e = 10, f = 5 and w_o = 20 put the nodes at 25,
  // 20, 5, -5, -20 and -25.
  for (double y : {B / 2 - e + f, B / 2 - e, B / 2 - e + f - w_o, w_o - f + e - B / 2, e - B / 2, e - B / 2 - f}) {
    m.Y.push_back(y);
    m.Z.push_back(-t_o / 2);
  }
  double ct_o = (f - W / 2) / t_o, ct_w = (H - t_u - t_o - 2 * Min3(W, t_o, t_u)) / W;
  double ct_e = (e - W / 2) / t_u, ct_i = (B - W) / t_u;
  m.Lines = {{6, 7, t_o, 0, ct_o},  {8, 7, t_o, 0, ct_o},  {7, 2, W, 2, ct_w}, {1, 2, t_u, 0, ct_e},
             {2, 3, t_u, 2, ct_i},  {11, 10, t_o, 0, ct_o}, {9, 10, t_o, 0, ct_o}, {10, 4, W, 2, ct_w},
             {5, 4, t_u, 0, ct_e},  {4, 3, t_u, 2, ct_i}};
  return m;
}

Shape_Model Q24(const float* d) {
  // w_i enters only the top plate's ratio; the plate is laid between the webs from B and e, so
  // changing w_i moves no node.
  double e = Non_Zero(d[2]), p = Non_Zero(d[3]), w_i = d[0], B = d[4], H = d[7], t_o = d[1], t_u = d[5];
  double W = d[6] / 2;
  Shape_Model m;
  Bottom_Row(m, B, e, t_u / 2 - H);
  for (double y : {B / 2 - e, 0.0, e - B / 2}) {
    m.Y.push_back(y);
    m.Z.push_back(-p);
  }
  // The web tips at z = 0 stand p above the top plate's centre line. They come after nodes 6 to 8
  // because the lines call them 9 and 10.
  m.Y.push_back(B / 2 - e);
  m.Z.push_back(0);
  m.Y.push_back(e - B / 2);
  m.Z.push_back(0);
  double ct_tip = (p - t_o / 2) / W, ct_top = (w_i - W) / t_o, ct_w = (H - p - t_u - t_o) / W;
  double ct_e = (e - W / 2) / t_u, ct_i = (B - W) / t_u;
  m.Lines = {{9, 6, W, 0, ct_tip},  {7, 6, t_o, 2, ct_top}, {6, 2, W, 2, ct_w}, {1, 2, t_u, 0, ct_e},
             {2, 3, t_u, 2, ct_i},  {10, 8, W, 0, ct_tip},  {7, 8, t_o, 2, ct_top}, {8, 4, W, 2, ct_w},
             {5, 4, t_u, 0, ct_e},  {4, 3, t_u, 2, ct_i}};
  return m;
}

Shape_Model Q22(const float* d) {
  // The numbers come in another order than for the rolled I: height, bottom and top flange
  // thickness, web, then bottom and top width.
  double H = d[0], t_u = d[1], t_o = d[2], s = d[3], B_u = d[4], B_o = d[5];
  double ct_u = (B_u / 2 - s / 2 - std::fmin(t_u, s)) / t_u, ct_o = (B_o / 2 - s / 2 - std::fmin(t_o, s)) / t_o;
  double ct_w = (H - t_u - t_o - 2 * std::fmin(t_o, std::fmin(t_u, s))) / s;
  return {{B_u / 2, 0, -B_u / 2, B_o / 2, 0, -B_o / 2},
          {t_u / 2 - H, t_u / 2 - H, t_u / 2 - H, -t_o / 2, -t_o / 2, -t_o / 2},
          {{1, 2, t_u, 0, ct_u}, {3, 2, t_u, 0, ct_u}, {2, 5, s, 2, ct_w}, {4, 5, t_o, 0, ct_o}, {6, 5, t_o, 0, ct_o}}};
}

bool Starts_With(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

// Shape by the name when no table code decides: 1 I, 2 T, 3 channel, 4 hollow, 5 angle,
// 6 Z, 7 tube, 8 Q31, 9 Q23, 10 Q24, 13 Q22, 0 none.
int Shape_Of_Name(const char* name) {
  // Unsigned, because a signed char holding 0xAB would be negative and never match below.
  unsigned char c = static_cast<unsigned char>(name[0]);
  if (c == 'H' || c == 'I' || c == 'S' || c == 'W' || Starts_With(name, "DIL")) return 1;
  if (c == 'U' || c == 'C') return 3;
  if (c == 'L') return 5;
  if (c == 'Z') return 6;
  if (Starts_With(name, "1/2I") || c == 'T' || c == 0xAB || Starts_With(name, "TB")) return 2;
  // Must precede the test for a plain R, or names starting with RR would become round tubes.
  if (Starts_With(name, "MSH") || c == 'M' || Starts_With(name, "QR") || Starts_With(name, "RR")) return 4;
  if (c == 'R') return 7;
  if (Starts_With(name, "Q23")) return 9;
  if (Starts_With(name, "Q24")) return 10;
  if (Starts_With(name, "Q22")) return 13;
  if (Starts_With(name, "Q31")) return 8;
  return 0;
}

}  // namespace

// d needs 26 values when profile_number is positive, since d[25] is read then; otherwise the
// built-up shapes read up to d[7].
int Build_Standard_Shape_Model(int profile_number, const char* name, const float* d, int* standard_flag) {
  if (standard_flag) *standard_flag = 1;
  // Cleared before the argument check, so null input or an unknown shape leaves both counts at 0.
  // The return value is 0 in either case, so the counts tell whether something was laid.
  DWQB_Exchange.Node_Count = DWQB_Exchange.Line_Count = 0;
  if (!name || !d) return 0;
  int shape = 0;
  if (profile_number > 0) shape = Get_Profile_Type_Of_Name(name);
  // The table's type code wins and the name decides only when that is 0. Codes 11 and 12 become
  // -1, which lays nothing.
  if (shape == 0) shape = Shape_Of_Name(name);
  else if (shape == 11 || shape == 12) shape = -1;
  // The root radius enters the c/t ratios of table I-sections only; otherwise min(s, t).
  double r = (profile_number >= 1 && d[25] > 0.01) ? d[25] : std::fmin(d[2], d[3]);
  switch (shape) {
    case 1: Lay(I_Section(d, r)); break;
    case 2: Lay(T_Section(d)); break;
    case 3: Lay(Channel(d)); break;
    case 4: Lay(Hollow_Rectangle(d)); break;
    case 5: Lay(Angle(d)); break;
    case 6: Lay(Z_Section(d)); break;
    case 7: Lay(Tube(d)); break;
    case 8: Lay(Q31(d)); break;
    case 9: Lay(Q23(d)); break;
    case 10: Lay(Q24(d)); break;
    case 13: Lay(Q22(d)); break;
    default: break;
  }
  return 0;
}

int Get_Standard_Shape_Numbers(int shape_code, float* key, const float* n, char* key_name) {
  // The first letters matter: Shape_Of_Name turns each of these names back into its own shape
  // code.
  static const char* const names[] = {nullptr, "I-Querschnitt  ", "T-Querschnitt  ", "U-Querschnitt  ",
                                      "M-Querschnitt  ", "L-Querschnitt  ", "Z-Querschnitt  ", "R-Querschnitt  "};
  // An unlisted code also copies four numbers, but leaves key_name untouched.
  int count = 4;
  const char* name = nullptr;
  if (shape_code >= 1 && shape_code <= 7) name = names[shape_code];
  else if (shape_code == 14) name = names[1];
  else if (shape_code == 8) count = 8, name = "Q31";
  else if (shape_code == 9) count = 8, name = "Q23";
  else if (shape_code == 10) count = 8, name = "Q24";
  else if (shape_code == 13) count = 6, name = "Q22";
  for (int i = 0; i < count; ++i) key[i] = n[i];
  // A flange width of 8 with a web of 1 gives 15, from which Z_Section gets back (15 - 1) / 2 = 7
  // of clear flange.
  if (shape_code == 6) key[1] = 2.0f * n[1] - n[2];   // overall width from the flange width
  if (name && key_name) {
    // Zeroing first and copying one byte less keeps the name terminated even if it fills the
    // buffer.
    std::memset(key_name, 0, STANDARD_SHAPE_NAME_SIZE);
    std::strncpy(key_name, name, STANDARD_SHAPE_NAME_SIZE - 1);
  }
  return count;
}

int Get_Standard_Shape_Values(int shape_code, const float* numbers, int request, Standard_Shape_Values* out) {
  if (!numbers || !out) return 0;
  // The shape codes 1 to 7 and 13 name the same shapes as the profile tables' type codes, with
  // the numbers in the order the closed forms take them; an angle whose second leg has no
  // thickness is laid with both legs of the first one's (Angle above), and so described here.
  float d[8];
  // Eight numbers are copied whatever the shape, so the caller's array must hold that many.
  std::copy(numbers, numbers + 8, d);
  if (shape_code == 5 && std::fabs(d[3]) < 0.01) d[3] = d[2];
  double v[17];
  // Only bits 2 and 4 of the request are passed on: 7 becomes 6 and 1 becomes 0. On failure *out
  // stays as it was.
  if (!Calc_Rolled_Section_Values(shape_code, d, request & 6, v)) return 0;
  // v[0] is the answer code; the sixteen section values follow it, so V[0] is v[1].
  out->Answer = static_cast<int>(v[0]);
  std::copy(v + 1, v + 17, out->V);
  return 1;
}
