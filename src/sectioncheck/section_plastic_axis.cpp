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

// What the plates of a profile are laid from: its shape, its sizes and the legs of its root fillets
// (weld throats are no part of the section's area), as the record gives them.
struct Profile_Dims {
  int shape = 0;
  double h = 0.0, t_w = 0.0, z_s = 0.0, y_s = 0.0, t_o = 0.0, t_u = 0.0, b_o = 0.0, b_u = 0.0, u_o = 0.0, u_u = 0.0;
  double c_o = 0.0, c_u = 0.0;
  bool operator==(const Profile_Dims&) const = default;
};

Profile_Dims Dims_Of(const Profile_Record* p)
{
  Profile_Dims d;
  double c_h = 0.0;
  Get_Profile_Corner_Sizes(p, &d.c_o, &d.c_u, &c_h);
  if (!p->Rolled) d.c_o = d.c_u = 0.0;
  d.shape = p->Shape_Type;
  d.h = p->H, d.t_w = p->T_W, d.z_s = p->Z_S, d.y_s = p->Y_S;
  d.t_o = p->T_FO, d.t_u = p->T_FU, d.b_o = p->B_FO, d.b_u = p->B_FU;
  if (d.shape == 16) d.u_o = p->B_UO, d.u_u = p->B_UU;
  return d;
}

// The plates of the shapes whose parts the classification evaluates, in the frame it reads them
// in: z from the centroid downward, y from the web's axis (I, T and the boxes centred on it, and C
// and U as the classification lays their flanges, centred too; the angle with its vertical leg at
// y = -y_s). Round sections, Z and trapezoid sections have none.
Piece_Set Build_Profile_Pieces(const Profile_Dims& p)
{
  const double c_o = p.c_o, c_u = p.c_u;
  const double h = p.h, t_w = p.t_w, z_t = -p.z_s, z_b = z_t + h;
  const double t_o = p.t_o, t_u = p.t_u, b_o = p.b_o, b_u = p.b_u;
  Piece_Set v;
  switch (p.shape) {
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
      const double e = -p.y_s;
      v.Add(Rect(e - t_w, e, z_t, z_b));
      v.Add(Rect(e - b_o, e - t_w, z_b - t_o, z_b));
      if (c_o > 0.0) v.Add(Spandrel(e - t_w, z_b - t_o, c_o, -1.0, -1.0));
      break;
    }
    case 8: case 16: {
      const double uo = p.u_o, uu = p.u_u;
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
  Profile_Dims dims;
  double u_y = 0.0, u_z = 0.0;
  int n = 0;
  double d[MAX_LEVELS], area[MAX_LEVELS], a_1[MAX_LEVELS], a_2[MAX_LEVELS];
  double A = 0.0;
};

void Tabulate(const Piece_Set& pieces, Area_Table* t)
{
  t->n = 0;
  for (int i = 0; i < pieces.n; ++i)
    for (int j = 0; j < pieces.q[i].n; ++j) t->d[t->n++] = t->u_y * pieces.q[i].y[j] + t->u_z * pieces.q[i].z[j];
  // Sizes that are no numbers give no table (n = 0) rather than levels that cannot be sorted.
  if (!std::all_of(t->d, t->d + t->n, [](double d) { return std::isfinite(d); })) t->n = 0;
  if (t->n == 0) return;
  std::sort(t->d, t->d + t->n);
  t->n = static_cast<int>(std::unique(t->d, t->d + t->n) - t->d);
  for (int k = 0; k < t->n; ++k) t->area[k] = Area_Below(pieces, t->u_y, t->u_z, t->d[k]);
  // The quadratic through the segment's ends and its middle.
  for (int k = 0; k + 1 < t->n; ++k) {
    const double h = t->d[k + 1] - t->d[k];
    const double p = Area_Below(pieces, t->u_y, t->u_z, t->d[k] + h / 2) - t->area[k], q = t->area[k + 1] - t->area[k];
    t->a_2[k] = 2.0 * (q - 2.0 * p) / (h * h);
    t->a_1[k] = (4.0 * p - q) / h;
  }
  // Every corner below: the pieces' own areas, as they are.
  t->A = Area_Below(pieces, t->u_y, t->u_z, t->d[t->n - 1] + 1.0);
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

const Area_Table& Get_Area_Table(const Profile_Dims& dims, double u_y, double u_z)
{
  for (int i = 0; i < Kept_Tables.count; ++i) {
    const Area_Table& t = Kept_Tables.entries[i];
    if (t.u_y == u_y && t.u_z == u_z && t.dims == dims) return t;
  }
  Area_Table& t = Kept_Tables.Take();
  t.dims = dims, t.u_y = u_y, t.u_z = u_z;
  Tabulate(Build_Profile_Pieces(dims), &t);
  return t;
}

}  // namespace

Plastic_Axis Find_Plastic_Axis(const Profile_Record* p, double N, double k_y, double k_z)
{
  Plastic_Axis axis{false, 0.0, 0.0, 0.0};
  const double f_y = p ? p->Material.Fy : 0.0;
  if (!p || f_y <= 0.0 || (k_y == 0.0 && k_z == 0.0)) return axis;
  // d = g·(u_y·y + u_z·z) with (u_y, u_z) of unit length and turned so that u_z > 0 (or u_y > 0
  // along y): the directions of both signs share a table.
  const double g = (k_z < 0.0 || (k_z == 0.0 && k_y < 0.0) ? -1.0 : 1.0) * std::hypot(k_y, k_z);
  if (!std::isfinite(g)) return axis;
  // No table: a shape without plates, or sizes that are no numbers.
  const Area_Table& t = Get_Area_Table(Dims_Of(p), k_y / g, k_z / g);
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
