// Plastic neutral axis of the section model: the zones that yield in compression and in tension
// at f_y,d under a normal force, parted by a line parallel to the elastic zero line of the bending
// stresses, and each plate part's compressed fraction at it (EN 1993-1-1 Table 5.2, classes 1, 2).
#include "sectioncheck/plastic_axis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "sectioncheck/kept_entries.h"
#include "thinwall/stress_tables.h"

namespace {

// The bending stress of a point: its elastic stress less the share of the normal force N (kN).
double Bending_Stress(int p, double N) {
  return Section_Stress.Point_Sigma[p] - N * Section_Stress.Coef_N[p];
}

int Line_Count() { return std::clamp(Section_Stress.Part_Count, 0, SECTION_MAX_LINES); }

// A section model's pieces: its plate lines along their centre lines, piece by piece between two
// stations, each with its first point and its area (cm²), the pieces without area left out; a line
// that carries no normal stress (no normal-stress coefficient) has no share in the axial
// equilibrium. The places, thicknesses and normal-stress coefficients of the points it was measured
// from name the model.
struct Strip_Model {
  int number = 0;
  std::vector<double> points;   // Point_Y, Point_Z, Point_T, Coef_N of the model's points in turn
  std::vector<int> first;
  std::vector<double> A;
  double A_total = 0.0;
};

int Point_Count() { return SECTION_POINTS_PER_LINE * Line_Count(); }

const double* const Point_Arrays[] = {Section_Stress.Point_Y, Section_Stress.Point_Z, Section_Stress.Point_T,
                                      Section_Stress.Coef_N};

bool Is_Current(const Strip_Model& m) {
  const size_t n = Point_Count();
  if (m.points.size() != 4 * n) return false;
  for (int k = 0; k < 4; ++k)
    if (std::memcmp(&m.points[k * n], Point_Arrays[k], n * sizeof(double)) != 0) return false;
  return true;
}

void Measure_Model(Strip_Model* m, int number) {
  const Section_Stress_Tables& s = Section_Stress;
  const int n = Point_Count();
  m->number = number;
  m->points.clear(), m->first.clear(), m->A.clear();
  for (const double* a : Point_Arrays) m->points.insert(m->points.end(), a, a + n);
  m->A_total = 0.0;
  for (int i = 0; i < Line_Count(); ++i) {
    for (int k = 0; k + 1 < SECTION_STATIONS_PER_LINE; ++k) {
      const int p = SECTION_POINTS_PER_LINE * i + 3 * k, q = p + 3;
      if (s.Coef_N[p] == 0.0 && s.Coef_N[q] == 0.0) continue;
      const double L = std::hypot(s.Point_Y[q] - s.Point_Y[p], s.Point_Z[q] - s.Point_Z[p]);
      const double t = (s.Point_T[p] + s.Point_T[q]) / 2;
      if (L * t <= 0.0) continue;
      m->first.push_back(p), m->A.push_back(L * t);
      m->A_total += L * t;
    }
  }
}

// The fraction of a piece whose stress, linear from b_0 to b_1, lies below the level beta.
double Fraction_Below(double b_0, double b_1, double beta) {
  if (b_0 < beta && b_1 < beta) return 1.0;
  if (b_0 >= beta && b_1 >= beta) return 0.0;
  return b_0 < beta ? (beta - b_0) / (b_1 - b_0) : (beta - b_1) / (b_0 - b_1);
}

// The area below a level of one bending field b of one model (areas cm², levels kN/cm², two
// values a piece, tension positive, linear along the piece): piecewise linear between the levels of
// the pieces' ends, with a step where a piece lies along a level (a flange along the axis of
// bending). Below level k lies `left`, at or below it `right`.
struct Field_Table {
  int model = 0;
  std::vector<double> b;
  int j_max = 0;   // the largest value of b in magnitude
  std::vector<double> level, left, right;
};

double Area_Below(const Strip_Model& m, const std::vector<double>& b, double beta) {
  double A_c = 0.0;
  for (size_t i = 0; i < m.A.size(); ++i) A_c += m.A[i] * Fraction_Below(b[2 * i], b[2 * i + 1], beta);
  return A_c;
}

void Tabulate(const Strip_Model& m, Field_Table* t) {
  t->model = m.number;
  t->j_max = 0;
  for (size_t j = 0; j < t->b.size(); ++j)
    if (std::fabs(t->b[j]) > std::fabs(t->b[t->j_max])) t->j_max = static_cast<int>(j);
  t->level = t->b;
  std::sort(t->level.begin(), t->level.end());
  t->level.erase(std::unique(t->level.begin(), t->level.end()), t->level.end());
  t->left.resize(t->level.size());
  t->right.resize(t->level.size());
  for (size_t k = 0; k < t->level.size(); ++k) {
    t->left[k] = t->right[k] = Area_Below(m, t->b, t->level[k]);
    for (size_t i = 0; i < m.A.size(); ++i)
      if (t->b[2 * i] == t->level[k] && t->b[2 * i + 1] == t->level[k]) t->right[k] += m.A[i];
  }
}

// The level of the tabulated field with the area A_c below it (0 < A_c < A): on a step, its level;
// between two levels, where the straight line between them reaches A_c.
double Level_Of_Area(const Field_Table& t, double A_c) {
  const size_t k = std::min<size_t>(std::lower_bound(t.right.begin(), t.right.end(), A_c) - t.right.begin(),
                                    t.level.size() - 1);
  if (k == 0 || t.left[k] <= A_c) return t.level[k];
  return t.level[k - 1] + (A_c - t.right[k - 1]) / (t.left[k] - t.right[k - 1]) * (t.level[k] - t.level[k - 1]);
}

// The factor s by which the field b is s times the table's (to the last digits); false where it is
// no multiple of it.
bool Scale_Of(const Field_Table& t, const std::vector<double>& b, double* s) {
  const double b_ref = t.b[t.j_max];
  if (t.b.size() != b.size() || b_ref == 0.0) return false;
  *s = b[t.j_max] / b_ref;
  const double tol = 1e-10 * std::fabs(b[t.j_max]);
  for (size_t j = 0; j < b.size(); ++j)
    if (!(std::fabs(b[j] - *s * t.b[j]) <= tol)) return false;
  return true;
}

// The models and the tables of their fields last met: the load cases of a joint stress the same
// few sections with fields that are multiples of one another (the moment of each case about the
// same axis), so that each is measured and tabulated once.
Kept_Entries<Strip_Model, 4> Kept_Models;
Kept_Entries<Field_Table, 8> Kept_Fields;
int Models = 0;

const Strip_Model& Get_Strip_Model() {
  for (int i = 0; i < Kept_Models.count; ++i)
    if (Is_Current(Kept_Models.entries[i])) return Kept_Models.entries[i];
  Strip_Model& m = Kept_Models.Take();
  Measure_Model(&m, ++Models);
  return m;
}

// The table of the field b on the model, and the factor of b to it.
const Field_Table& Get_Field_Table(const Strip_Model& m, const std::vector<double>& b, double* s) {
  for (int i = 0; i < Kept_Fields.count; ++i) {
    const Field_Table& t = Kept_Fields.entries[i];
    if (t.model == m.number && Scale_Of(t, b, s)) return t;
  }
  Field_Table& t = Kept_Fields.Take();
  t.b = b;
  Tabulate(m, &t);
  *s = 1.0;
  return t;
}

// The level of the bending stress b = s·(the table's field) that leaves the area A_c below it
// (compressed); below or above the field's extremes where no area or all of it is compressed. Where
// the field is constant over a plate lying along the axis, the level settles on it. For s < 0 the
// area below b is the table's area above.
double Axis_Level(const Field_Table& t, double s, double A, double A_c, double lo, double hi) {
  if (A_c <= 0.0) return lo - 1.0;
  if (A_c >= A) return hi + 1.0;
  return s * Level_Of_Area(t, s > 0.0 ? A_c : A - A_c);
}

// An end of a part's c length on its centre line: its place (cm) and its bending stress,
// interpolated between the strand's end points where fillets cut it (as its elastic stresses).
struct Part_End {
  double y, z, b;
};

Part_End Interpolated_End(int a, int b, double g, double N) {
  const Section_Stress_Tables& s = Section_Stress;
  const auto at = [](const double* v, int p) { return p >= 0 && p < SECTION_MAX_POINTS ? v[p] : 0.0; };
  const auto stress = [N](int p) { return p >= 0 && p < SECTION_MAX_POINTS ? Bending_Stress(p, N) : 0.0; };
  return {(1 - g) * at(s.Point_Y, a) + g * at(s.Point_Y, b), (1 - g) * at(s.Point_Z, a) + g * at(s.Point_Z, b),
          (1 - g) * stress(a) + g * stress(b)};
}

// The stresses at the ends of the part's c length. Where no fillet fractions cut the part's
// strand (the standard shapes lay a plate along its whole centre line and give c/t alone), c lies
// at the free edge of an outstand and in the middle of an internal part, as their junctions
// leave it (a web between two flanges, a flange outstand from its tip).
void Place_C_Length(int kind, double c, double L, double* b_0, double* b_1) {
  if (L <= 0.0 || c >= L) return;
  const double e_0 = *b_0, e_1 = *b_1;
  const auto at = [&](double x) { return e_0 + (e_1 - e_0) * x / L; };
  if (kind == 0) *b_1 = at(c);
  else if (kind == 1) *b_0 = at(L - c);
  else *b_0 = at((L - c) / 2), *b_1 = at((L + c) / 2);
}

// The part's state at the level beta; the compressed side takes the level's tolerance in, so that
// a plate lying on the axis counts as compressed (on the safe side).
Part_Plastic_State Part_State(int i, double N, double beta, double beta_0, double tol) {
  const Section_Stress_Tables& s = Section_Stress;
  Part_Plastic_State st{};
  double c_t = 0.0;
  const int kind = Get_Section_Part_Stresses(i, &c_t, nullptr, nullptr);
  if (kind == -2) return st;
  const int a = s.Part_Points[i][0], b = s.Part_Points[i][1];
  const Part_End e_0 = Interpolated_End(a, b, s.Part_Fillet[i][0], N);
  const Part_End e_1 = Interpolated_End(b, a, s.Part_Fillet[i][1], N);
  const double L = 10 * std::hypot(e_1.y - e_0.y, e_1.z - e_0.z);
  st.t = a >= 0 && a < SECTION_MAX_POINTS ? 10 * s.Point_T[a] : 0.0;
  st.c = std::min(L, c_t * st.t);
  double b_0 = e_0.b, b_1 = e_1.b;
  Place_C_Length(kind, st.c, L, &b_0, &b_1);
  const double fraction = Fraction_Below(b_0, b_1, beta + tol);
  st.c_c = fraction * st.c;
  // Outstands: the free edge is the first end for kind 0, the second for kind 1.
  const bool outstand = kind == 0 || kind == 1;
  const double free_edge = kind == 0 ? b_0 : b_1;
  st.Alpha = outstand && fraction > 0.0 && fraction < 1.0 && free_edge >= beta + tol ? -fraction : fraction;
  const double d_0 = b_0 - beta_0, d_1 = b_1 - beta_0;
  st.Mid_Axis = d_0 * d_1 < 0.0 && std::fabs(d_0 + d_1) <= 1e-6 * (std::fabs(d_0) + std::fabs(d_1));
  return st;
}

}  // namespace

int Calc_Section_Plastic_States(double N, double f_yd, Part_Plastic_State* states, int count) {
  const int n = Line_Count();
  const Strip_Model& model = Get_Strip_Model();
  static std::vector<double> b;
  b.resize(2 * model.first.size());
  double lo = HUGE_VAL, hi = -HUGE_VAL, sum = 0.0;
  for (size_t i = 0; i < model.first.size(); ++i) {
    const double b_0 = Bending_Stress(model.first[i], N), b_1 = Bending_Stress(model.first[i] + 3, N);
    b[2 * i] = b_0, b[2 * i + 1] = b_1;
    lo = std::min({lo, b_0, b_1}), hi = std::max({hi, b_0, b_1}), sum += b_0 + b_1;
  }
  int filled = 0;
  // Stresses that are no numbers make no axis (nor a table that could be sorted): their sum is none.
  if (!b.empty() && std::isfinite(sum) && f_yd > 0.0) {
    const double A = model.A_total;
    // f_y,d in kN/cm²: the compressed area less the tensioned one carries the compression -N.
    const double A_c = (A - N / (f_yd / 10)) / 2;
    const double tol = 1e-9 * std::max({std::fabs(lo), std::fabs(hi), hi - lo});
    double beta = 0.0, beta_0 = 0.0;
    if (hi - lo <= tol) {
      // Without bending the whole section is compressed or in tension with the normal force.
      beta = N < 0.0 ? hi + 1.0 : lo - 1.0, beta_0 = lo - 1.0;
    } else {
      double s = 1.0;
      const Field_Table& t = Get_Field_Table(model, b, &s);
      beta = Axis_Level(t, s, A, A_c, lo, hi), beta_0 = Axis_Level(t, s, A, A / 2, lo, hi);
    }
    for (; filled < std::min(n, count); ++filled) states[filled] = Part_State(filled, N, beta, beta_0, tol);
  }
  for (int i = filled; i < count; ++i) states[i] = {};
  return n;
}
