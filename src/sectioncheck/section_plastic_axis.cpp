// Plastic neutral axis of a profile: the section as plates (and the root fillets of a rolled
// profile) laid in the frame the classification reads its parts in; the area below a level of a
// direction, a quadratic between the levels of the pieces' corners, tabulated once per profile and
// direction, and the level that balances N solved in its segment.
#include "sectioncheck/section_plastic_axis.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "material/profile_check.h"
#include "sectioncheck/kept_entries.h"

namespace {

// A convex piece of the section: a rectangle, a trapezoid or a triangle, corners in order.
struct Piece {
  int n;
  double y[4], z[4];
};

// The pieces of one profile; an I with its four root fillets has the most.
constexpr int MAX_PIECES = 7;
struct Piece_Set {
  int n = 0;
  Piece q[MAX_PIECES]{};
  void Add(const Piece& p)
  {
    assert(n < MAX_PIECES);
    q[n++] = p;
  }
};

bool Same_Pieces(const Piece_Set& a, const Piece_Set& b)
{
  if (a.n != b.n) return false;
  for (int i = 0; i < a.n; ++i) {
    if (a.q[i].n != b.q[i].n) return false;
    for (int j = 0; j < a.q[i].n; ++j)
      if (a.q[i].y[j] != b.q[i].y[j] || a.q[i].z[j] != b.q[i].z[j]) return false;
  }
  return true;
}

Piece Rect(double y_0, double y_1, double z_0, double z_1)
{
  return {4, {y_0, y_1, y_1, y_0}, {z_0, z_0, z_1, z_1}};
}

// The root fillet's spandrel (area (1 - pi/4)·r²) as the right triangle of that area in the corner
// (y, z), its legs running along the faces in the directions s_y and s_z.
Piece Spandrel(double y, double z, double r, double s_y, double s_z)
{
  const double L = r * std::sqrt(2.0 * PROFILE_RHO);
  return {3, {y, y + s_y * L, y, 0.0}, {z, z, z + s_z * L, 0.0}};
}

void Add_Spandrels(Piece_Set* pieces, double y_l, double y_r, double z, double r, double s_z)
{
  if (r <= 0.0) return;
  pieces->Add(Spandrel(y_l, z, r, -1.0, s_z));
  pieces->Add(Spandrel(y_r, z, r, 1.0, s_z));
}

// The plates of the shapes whose parts the classification evaluates, in the frame it reads them
// in: z from the centroid downward, y from the web's axis (I, T and the boxes centred on it, and C
// and U as the classification lays their flanges, centred too; the angle with its vertical leg at
// y = -y_s). Round sections, Z and trapezoid sections have none.
Piece_Set Build_Profile_Pieces(const Profile_Record* p)
{
  double c_o = 0.0, c_u = 0.0, c_h = 0.0;
  Get_Profile_Corner_Sizes(p, &c_o, &c_u, &c_h);
  if (!p->Rolled) c_o = c_u = 0.0;  // weld throats are no part of the section's area
  const double h = p->H, t_w = p->T_W, z_t = -p->Z_S, z_b = z_t + h;
  const double t_o = p->T_FO, t_u = p->T_FU, b_o = p->B_FO, b_u = p->B_FU;
  Piece_Set v;
  switch (p->Shape_Type) {
    case 1:
      v.Add(Rect(-t_w / 2, t_w / 2, z_t, z_b));
      break;
    case 4: case 5: case 7: case 10: case 13: case 6: case 12:
      v.Add(Rect(-b_o / 2, b_o / 2, z_t, z_t + t_o));
      v.Add(Rect(-b_u / 2, b_u / 2, z_b - t_u, z_b));
      v.Add(Rect(-t_w / 2, t_w / 2, z_t + t_o, z_b - t_u));
      Add_Spandrels(&v, -t_w / 2, t_w / 2, z_t + t_o, c_o, 1.0);
      Add_Spandrels(&v, -t_w / 2, t_w / 2, z_b - t_u, c_u, -1.0);
      break;
    case 11: case 15:
      v.Add(Rect(-b_o / 2, b_o / 2, z_t, z_t + t_o));
      v.Add(Rect(-t_w / 2, t_w / 2, z_t + t_o, z_b));
      Add_Spandrels(&v, -t_w / 2, t_w / 2, z_t + t_o, c_o, 1.0);
      break;
    case 3: {
      const double e = -p->Y_S;
      v.Add(Rect(e - t_w, e, z_t, z_b));
      v.Add(Rect(e - b_o, e - t_w, z_b - t_o, z_b));
      if (c_o > 0.0) v.Add(Spandrel(e - t_w, z_b - t_o, c_o, -1.0, -1.0));
      break;
    }
    case 8: case 16: {
      const double uo = p->Shape_Type == 16 ? p->B_UO : 0.0, uu = p->Shape_Type == 16 ? p->B_UU : 0.0;
      v.Add(Rect(-b_o / 2 - uo, b_o / 2 + uo, z_t, z_t + t_o));
      v.Add(Rect(-b_u / 2 - uu, b_u / 2 + uu, z_b - t_u, z_b));
      for (double s : {-1.0, 1.0}) {
        const double o_t = s * b_o / 2, o_b = s * b_u / 2, i_t = o_t - s * t_w, i_b = o_b - s * t_w;
        v.Add({4, {o_t, i_t, i_b, o_b}, {z_t + t_o, z_t + t_o, z_b - t_u, z_b - t_u}});
      }
      break;
    }
    default:
      break;
  }
  return v;
}

// The area of a piece where u_y·y + u_z·z < d (the piece clipped by the half-plane; a convex
// piece of four corners keeps five at the most).
double Area_Below(const Piece& q, double u_y, double u_z, double d)
{
  double y[8], z[8];
  int m = 0;
  for (int i = 0; i < q.n; ++i) {
    const int j = (i + 1) % q.n;
    const double f_i = u_y * q.y[i] + u_z * q.z[i] - d, f_j = u_y * q.y[j] + u_z * q.z[j] - d;
    if (f_i < 0.0) y[m] = q.y[i], z[m] = q.z[i], ++m;
    if ((f_i < 0.0) != (f_j < 0.0)) {
      const double t = f_i / (f_i - f_j);
      y[m] = q.y[i] + t * (q.y[j] - q.y[i]), z[m] = q.z[i] + t * (q.z[j] - q.z[i]), ++m;
    }
  }
  if (m < 3) return 0.0;
  double a = 0.0;
  for (int i = 0; i < m; ++i) {
    const int j = (i + 1) % m;
    a += y[i] * z[j] - y[j] * z[i];
  }
  return std::fabs(a) / 2.0;
}

double Area_Below(const Piece_Set& pieces, double u_y, double u_z, double d)
{
  double A = 0.0;
  for (int i = 0; i < pieces.n; ++i) A += Area_Below(pieces.q[i], u_y, u_z, d);
  return A;
}

// The area below a level d of the direction (u_y, u_z) (unit length) as a function of d: between
// two levels of the pieces' corners each piece's width across the direction runs linearly, so the
// area is a quadratic there, A(d_k + t) = area_k + a_1·t + a_2·t² up to d_k+1 (linear over plates
// square to the direction, a parabola over a fillet's triangle or across a plate's corner).
constexpr int MAX_LEVELS = 4 * MAX_PIECES;
struct Area_Table {
  Piece_Set pieces;
  double u_y = 0.0, u_z = 0.0;
  int n = 0;
  double d[MAX_LEVELS], area[MAX_LEVELS], a_1[MAX_LEVELS], a_2[MAX_LEVELS];
  double A = 0.0;
};

void Tabulate(Area_Table* t)
{
  t->n = 0;
  for (int i = 0; i < t->pieces.n; ++i)
    for (int j = 0; j < t->pieces.q[i].n; ++j) t->d[t->n++] = t->u_y * t->pieces.q[i].y[j] + t->u_z * t->pieces.q[i].z[j];
  // Sizes that are no numbers give no table (n = 0) rather than levels that cannot be sorted.
  if (!std::all_of(t->d, t->d + t->n, [](double d) { return std::isfinite(d); })) {
    t->n = 0;
    return;
  }
  std::sort(t->d, t->d + t->n);
  t->n = static_cast<int>(std::unique(t->d, t->d + t->n) - t->d);
  for (int k = 0; k < t->n; ++k) t->area[k] = Area_Below(t->pieces, t->u_y, t->u_z, t->d[k]);
  // The quadratic through the segment's ends and its middle.
  for (int k = 0; k + 1 < t->n; ++k) {
    const double h = t->d[k + 1] - t->d[k];
    const double p = Area_Below(t->pieces, t->u_y, t->u_z, t->d[k] + h / 2) - t->area[k], q = t->area[k + 1] - t->area[k];
    t->a_2[k] = 2.0 * (q - 2.0 * p) / (h * h);
    t->a_1[k] = (4.0 * p - q) / h;
  }
  // Every corner below: the pieces' own areas, as they are.
  t->A = Area_Below(t->pieces, t->u_y, t->u_z, t->d[t->n - 1] + 1.0);
}

// The level below which the area A_c lies (0 < A_c < A): the segment from the table, the level
// the root of its quadratic (in the form that stays exact where the width a_1 at the segment's
// start is large against the curvature).
double Level_Of_Area(const Area_Table& t, double A_c)
{
  const int k = std::clamp(static_cast<int>(std::upper_bound(t.area, t.area + t.n, A_c) - t.area) - 1, 0, t.n - 2);
  const double r = A_c - t.area[k], h = t.d[k + 1] - t.d[k];
  const double w = t.a_1[k] + std::sqrt(std::max(0.0, t.a_1[k] * t.a_1[k] + 4.0 * t.a_2[k] * r));
  return t.d[k] + (w > 0.0 ? std::clamp(2.0 * r / w, 0.0, h) : 0.0);
}

// The tables of the profiles and directions last asked for: a joint classes its beam and its
// column in turn, combination by combination.
Kept_Entries<Area_Table, 8> Kept_Tables;

const Area_Table& Get_Area_Table(const Piece_Set& pieces, double u_y, double u_z)
{
  for (int i = 0; i < Kept_Tables.count; ++i) {
    const Area_Table& t = Kept_Tables.entries[i];
    if (t.u_y == u_y && t.u_z == u_z && Same_Pieces(t.pieces, pieces)) return t;
  }
  Area_Table& t = Kept_Tables.Take();
  t.pieces = pieces, t.u_y = u_y, t.u_z = u_z;
  Tabulate(&t);
  return t;
}

}  // namespace

Plastic_Axis Find_Plastic_Axis(const Profile_Record* p, double N, double k_y, double k_z)
{
  Plastic_Axis axis{false, 0.0, 0.0, 0.0};
  const double f_y = p ? p->Material.Fy : 0.0;
  if (!p || f_y <= 0.0 || (k_y == 0.0 && k_z == 0.0)) return axis;
  const Piece_Set pieces = Build_Profile_Pieces(p);
  if (pieces.n == 0) return axis;
  // d = g·(u_y·y + u_z·z) with (u_y, u_z) of unit length and turned so that u_z > 0 (or u_y > 0
  // along y): the directions of both signs share a table.
  const double g = (k_z < 0.0 || (k_z == 0.0 && k_y < 0.0) ? -1.0 : 1.0) * std::hypot(k_y, k_z);
  if (!std::isfinite(g)) return axis;
  const Area_Table& t = Get_Area_Table(pieces, k_y / g, k_z / g);
  if (t.n == 0) return axis;
  axis.found = true;
  axis.A = t.A;
  // f_y·(A_c - (A - A_c)) = N
  axis.A_c = std::clamp((axis.A + N / f_y) / 2.0, 0.0, axis.A);
  const double d_min = std::min(g * t.d[0], g * t.d[t.n - 1]), d_max = std::max(g * t.d[0], g * t.d[t.n - 1]);
  if (axis.A_c >= axis.A) axis.d_0 = d_max + std::fabs(d_max - d_min);
  else if (axis.A_c <= 0.0) axis.d_0 = d_min - std::fabs(d_max - d_min);
  // g < 0: the compressed side lies above the table's level.
  else axis.d_0 = g * Level_Of_Area(t, g > 0.0 ? axis.A_c : axis.A - axis.A_c);
  return axis;
}
