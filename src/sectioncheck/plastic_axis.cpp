// Plastic neutral axis of the section model: the zones that yield in compression and in tension
// at f_y,d under a normal force, parted by a line parallel to the elastic zero line of the bending
// stresses, and each plate part's compressed fraction at it (EN 1993-1-1 Table 5.2, classes 1, 2).
#include "sectioncheck/plastic_axis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "thinwall/stress_tables.h"

namespace {

// The bending stress of a point: its elastic stress less the share of the normal force N (kN).
double Bending_Stress(int p, double N) {
  return Section_Stress.Point_Sigma[p] - N * Section_Stress.Coef_N[p];
}

int Line_Count() { return std::clamp(Section_Stress.Part_Count, 0, SECTION_MAX_LINES); }

// The plate lines along their centre lines, piece by piece between two stations, as a load case
// finds them: where each piece lies (its first point and the places and thicknesses of its ends,
// which name the model) and the bending stress at its ends (kN/cm², tension positive), which runs
// linearly between them. A line that carries no normal stress (no normal-stress coefficient) has
// no share in the axial equilibrium.
constexpr int WHERE = 7;   // values a piece
struct Model_Strips {
  int n = 0;
  std::vector<double> where, b;   // WHERE and two values a piece
};

void Collect_Strips(double N, Model_Strips* m) {
  const Section_Stress_Tables& s = Section_Stress;
  const size_t most = size_t(Line_Count()) * (SECTION_STATIONS_PER_LINE - 1);
  if (m->b.size() < 2 * most) m->where.resize(WHERE * most), m->b.resize(2 * most);
  m->n = 0;
  for (int i = 0; i < Line_Count(); ++i) {
    for (int k = 0; k + 1 < SECTION_STATIONS_PER_LINE; ++k) {
      const int p = SECTION_POINTS_PER_LINE * i + 3 * k, q = p + 3;
      if (s.Coef_N[p] == 0.0 && s.Coef_N[q] == 0.0) continue;
      double* w = &m->where[WHERE * m->n];
      w[0] = p, w[1] = s.Point_Y[p], w[2] = s.Point_Z[p], w[3] = s.Point_T[p];
      w[4] = s.Point_Y[q], w[5] = s.Point_Z[q], w[6] = s.Point_T[q];
      m->b[2 * m->n] = Bending_Stress(p, N), m->b[2 * m->n + 1] = Bending_Stress(q, N);
      ++m->n;
    }
  }
}

// The fraction of a piece whose stress, linear from b_0 to b_1, lies below the level beta.
double Fraction_Below(double b_0, double b_1, double beta) {
  if (b_0 < beta && b_1 < beta) return 1.0;
  if (b_0 >= beta && b_1 >= beta) return 0.0;
  return b_0 < beta ? (beta - b_0) / (b_1 - b_0) : (beta - b_1) / (b_0 - b_1);
}

// The area below a level of one bending field of one model (areas cm², levels kN/cm²): piecewise
// linear between the levels of the pieces' ends, with a step where a piece lies along a level (a
// flange along the axis of bending). Below level k lies `left`, at or below it `right`. Tables of
// one model share its number.
struct Strip_Table {
  int model = 0;
  std::vector<double> where, A;   // the model's pieces and their areas (0: no share)
  std::vector<double> b;          // the field tabulated
  int j_max = 0;                  // its largest value in magnitude
  std::vector<double> level, left, right;
};

double Area_Below(const Strip_Table& t, double beta) {
  double A_c = 0.0;
  for (size_t i = 0; i < t.A.size(); ++i)
    if (t.A[i] > 0.0) A_c += t.A[i] * Fraction_Below(t.b[2 * i], t.b[2 * i + 1], beta);
  return A_c;
}

void Measure_Strips(Strip_Table* t) {
  const size_t n = t->where.size() / WHERE;
  t->A.assign(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const double* w = &t->where[WHERE * i];
    const double L = std::hypot(w[4] - w[1], w[5] - w[2]), th = (w[3] + w[6]) / 2;
    if (L * th > 0.0) t->A[i] = L * th;
  }
}

void Tabulate(Strip_Table* t) {
  t->level.clear();
  t->j_max = 0;
  for (size_t j = 0; j < t->b.size(); ++j) {
    if (t->A[j / 2] <= 0.0) continue;
    t->level.push_back(t->b[j]);
    if (std::fabs(t->b[j]) > std::fabs(t->b[t->j_max])) t->j_max = static_cast<int>(j);
  }
  std::sort(t->level.begin(), t->level.end());
  t->level.erase(std::unique(t->level.begin(), t->level.end()), t->level.end());
  t->left.resize(t->level.size());
  t->right.resize(t->level.size());
  for (size_t k = 0; k < t->level.size(); ++k) {
    t->left[k] = t->right[k] = Area_Below(*t, t->level[k]);
    for (size_t i = 0; i < t->A.size(); ++i)
      if (t->A[i] > 0.0 && t->b[2 * i] == t->level[k] && t->b[2 * i + 1] == t->level[k]) t->right[k] += t->A[i];
  }
}

// The level of the tabulated field with the area A_c below it (0 < A_c < A): on a step, its level;
// between two levels, where the straight line between them reaches A_c.
double Level_Of_Area(const Strip_Table& t, double A_c) {
  const size_t k = std::min<size_t>(std::lower_bound(t.right.begin(), t.right.end(), A_c) - t.right.begin(),
                                    t.level.size() - 1);
  if (k == 0 || t.left[k] <= A_c) return t.level[k];
  return t.level[k - 1] + (A_c - t.right[k - 1]) / (t.left[k] - t.right[k - 1]) * (t.level[k] - t.level[k - 1]);
}

// The factor s by which the field b is s times the table's (to the last digits); false where it is
// no multiple of it.
bool Scale_Of(const Strip_Table& t, const Model_Strips& m, double* s) {
  const double b_ref = t.b[t.j_max];
  if (t.b.size() != size_t(2 * m.n) || b_ref == 0.0) return false;
  *s = m.b[t.j_max] / b_ref;
  const double tol = 1e-10 * std::fabs(m.b[t.j_max]);
  for (size_t j = 0; j < t.b.size(); ++j)
    if (std::fabs(m.b[j] - *s * t.b[j]) > tol) return false;
  return true;
}

// The tables of the models and fields last met: the load cases of a joint stress the same few
// sections with fields that are multiples of one another (the moment of each case about the same
// axis), so that each is tabulated once.
constexpr int KEPT_TABLES = 8;
Strip_Table Kept_Tables[KEPT_TABLES];
int Kept_Count = 0, Next_Kept = 0, Models = 0;

// The kept model of the pieces; otherwise `fresh`, measured, under a number of its own.
const Strip_Table& Find_Model(const Model_Strips& m, Strip_Table* fresh) {
  for (int i = 0; i < Kept_Count; ++i) {
    const Strip_Table& t = Kept_Tables[i];
    if (t.where.size() == size_t(WHERE * m.n) && std::equal(t.where.begin(), t.where.end(), m.where.begin())) return t;
  }
  fresh->model = ++Models;
  fresh->where.assign(m.where.begin(), m.where.begin() + WHERE * m.n);
  Measure_Strips(fresh);
  return *fresh;
}

// The table of the field of m on `model`, and the factor of the field to it.
const Strip_Table& Get_Strip_Table(const Model_Strips& m, const Strip_Table& model, double* s) {
  for (int i = 0; i < Kept_Count; ++i)
    if (Kept_Tables[i].model == model.model && Scale_Of(Kept_Tables[i], m, s)) return Kept_Tables[i];
  Strip_Table& t = Kept_Tables[Next_Kept];
  Next_Kept = (Next_Kept + 1) % KEPT_TABLES;
  Kept_Count = std::max(Kept_Count, Next_Kept == 0 ? KEPT_TABLES : Next_Kept);
  if (&t != &model) t.model = model.model, t.where = model.where, t.A = model.A;
  t.b.assign(m.b.begin(), m.b.begin() + 2 * m.n);
  Tabulate(&t);
  *s = 1.0;
  return t;
}

// The level of the bending stress b = s·(the table's field) that leaves the area A_c below it
// (compressed); below or above the field's extremes where no area or all of it is compressed. Where
// the field is constant over a plate lying along the axis, the level settles on it. For s < 0 the
// area below b is the table's area above.
double Axis_Level(const Strip_Table& t, double s, double A, double A_c, double lo, double hi) {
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
  static Model_Strips m;
  Collect_Strips(N, &m);
  Strip_Table fresh;
  const Strip_Table& model = Find_Model(m, &fresh);
  double lo = 0.0, hi = 0.0, A = 0.0;
  bool any = false;
  for (int i = 0; i < m.n; ++i) {
    if (model.A[i] <= 0.0) continue;
    const double b_0 = m.b[2 * i], b_1 = m.b[2 * i + 1];
    if (!any) lo = hi = b_0, any = true;
    lo = std::min({lo, b_0, b_1}), hi = std::max({hi, b_0, b_1});
    A += model.A[i];
  }
  int filled = 0;
  if (any && f_yd > 0.0) {
    // f_y,d in kN/cm²: the compressed area less the tensioned one carries the compression -N.
    const double A_c = (A - N / (f_yd / 10)) / 2;
    const double tol = 1e-9 * std::max({std::fabs(lo), std::fabs(hi), hi - lo});
    double beta = 0.0, beta_0 = 0.0;
    if (hi - lo <= tol) {
      // Without bending the whole section is compressed or in tension with the normal force.
      beta = N < 0.0 ? hi + 1.0 : lo - 1.0, beta_0 = lo - 1.0;
    } else {
      double s = 1.0;
      const Strip_Table& t = Get_Strip_Table(m, model, &s);
      beta = Axis_Level(t, s, A, A_c, lo, hi), beta_0 = Axis_Level(t, s, A, A / 2, lo, hi);
    }
    for (; filled < std::min(n, count); ++filled) states[filled] = Part_State(filled, N, beta, beta_0, tol);
  }
  for (int i = filled; i < count; ++i) states[i] = {};
  return n;
}
