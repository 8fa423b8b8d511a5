// Section values of polygon outlines (Green's theorem over each ring) and the plastic
// moduli about the equal-area axes: the centroid's axis of a symmetric section, else found by
// bisection.
#include "material/outline_polygon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ARC_SEGMENTS = 64;

struct Point {
  double y, z;
};
using Ring = std::vector<Point>;

struct Moments {
  double A, Sy, Sz, Iyy, Izz, Iyz;   // ∫dA, ∫z dA, ∫y dA, ∫z² dA, ∫y² dA, ∫yz dA
};

// A corner of radius r becomes the tangent arc between T1 = V - d·u1 and T2 = V + d·u2 with
// d = r·tan(φ/2), φ the turn between the edges; the centre lies r from T1 along the normal of
// u1 towards u2, for inner (fillet) and outer (rounding) corners alike. A right angle keeps
// d = r exactly, so that sections of right-angled plates come out bit for bit the same.
void Append_Rounded_Corner(Ring& out, const Outline_Vertex& p, const Outline_Vertex& v,
                           const Outline_Vertex& n) {
  if (v.r <= 0.0) {
    out.push_back({v.y, v.z});
    return;
  }
  double l1 = std::hypot(v.y - p.y, v.z - p.z), l2 = std::hypot(n.y - v.y, n.z - v.z);
  double u1y = (v.y - p.y) / l1, u1z = (v.z - p.z) / l1;
  double u2y = (n.y - v.y) / l2, u2z = (n.z - v.z) / l2;
  double cos_phi = u1y * u2y + u1z * u2z;
  double d = v.r, ny = u2y, nz = u2z;
  if (cos_phi != 0.0) {
    d = v.r * std::tan(std::acos(std::clamp(cos_phi, -1.0, 1.0)) / 2.0);
    ny = u2y - cos_phi * u1y;
    nz = u2z - cos_phi * u1z;
    double l = std::hypot(ny, nz);
    ny /= l;
    nz /= l;
  }
  double t1y = v.y - d * u1y, t1z = v.z - d * u1z;
  double t2y = v.y + d * u2y, t2z = v.z + d * u2z;
  double cy = t1y + v.r * ny, cz = t1z + v.r * nz;
  double a1 = std::atan2(t1z - cz, t1y - cy);
  double a2 = std::atan2(t2z - cz, t2y - cy);
  double sweep = a2 - a1;
  while (sweep > M_PI) sweep -= 2.0 * M_PI;
  while (sweep <= -M_PI) sweep += 2.0 * M_PI;
  for (int k = 0; k <= ARC_SEGMENTS; ++k) {
    double a = a1 + sweep * k / ARC_SEGMENTS;
    out.push_back({cy + v.r * std::cos(a), cz + v.r * std::sin(a)});
  }
}

Ring Round_Ring(const std::vector<Outline_Vertex>& v) {
  Ring out;
  size_t n = v.size();
  for (size_t i = 0; i < n; ++i)
    Append_Rounded_Corner(out, v[(i + n - 1) % n], v[i], v[(i + 1) % n]);
  return out;
}

Moments Ring_Moments(const Ring& r) {
  Moments m{};
  size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const Point& a = r[i];
    const Point& b = r[(i + 1) % n];
    double c = a.y * b.z - b.y * a.z;
    m.A += c / 2.0;
    m.Sz += (a.y + b.y) * c / 6.0;
    m.Sy += (a.z + b.z) * c / 6.0;
    m.Izz += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12.0;
    m.Iyy += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12.0;
    m.Iyz += (a.y * b.z + 2.0 * a.y * a.z + 2.0 * b.y * b.z + b.y * a.z) * c / 24.0;
  }
  return m;
}

void Add_Moments(Moments& sum, const Moments& m, double sign) {
  sum.A += sign * m.A;
  sum.Sy += sign * m.Sy;
  sum.Sz += sign * m.Sz;
  sum.Iyy += sign * m.Iyy;
  sum.Izz += sign * m.Izz;
  sum.Iyz += sign * m.Iyz;
}

// The part of a ring on the side coord(p) <= c (Sutherland-Hodgman against one half-plane).
Ring Clip_Ring(const Ring& r, bool by_z, double c) {
  Ring out;
  size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const Point& a = r[i];
    const Point& b = r[(i + 1) % n];
    double da = (by_z ? a.z : a.y) - c, db = (by_z ? b.z : b.y) - c;
    if (da <= 0.0) out.push_back(a);
    if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) {
      double t = da / (da - db);
      out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
  }
  return out;
}

struct Signed_Ring {
  Ring Points;
  double Sign;   // +1 material, -1 hole, orientation already folded in
};

Moments Clipped_Moments(const std::vector<Signed_Ring>& rings, bool by_z, double c) {
  Moments sum{};
  for (const Signed_Ring& r : rings) Add_Moments(sum, Ring_Moments(Clip_Ring(r.Points, by_z, c)), r.Sign);
  return sum;
}

// W_pl about the equal-area axis: ∫|x - c| dA with A(x <= c) = A/2. A section symmetric about
// the axis through its centroid is halved there (the area below it is A/2 to the rounding of the
// sums), and W_pl is taken there at once; otherwise the axis is found by bisection. An axis that
// halves the area to 1e-12 of A lies so near the equal-area one that W_pl, whose slope there is 0,
// differs by far less than its rounding.
double Plastic_Modulus(const std::vector<Signed_Ring>& rings, const Moments& all, bool by_z, double centroid,
                       double lo, double hi) {
  double c = centroid;
  Moments part = Clipped_Moments(rings, by_z, c);
  if (!(std::fabs(part.A - all.A / 2.0) <= 1e-12 * std::fabs(all.A))) {
    for (int it = 0; it < 200 && hi - lo > 1e-10; ++it) {
      double mid = (lo + hi) / 2.0;
      if (Clipped_Moments(rings, by_z, mid).A < all.A / 2.0) lo = mid;
      else hi = mid;
    }
    c = (lo + hi) / 2.0;
    part = Clipped_Moments(rings, by_z, c);
  }
  double s_part = by_z ? part.Sy : part.Sz, s_all = by_z ? all.Sy : all.Sz;
  return c * part.A - s_part + (s_all - s_part) - c * (all.A - part.A);
}

}  // namespace

Polygon_Values Calc_Outline_Values(const std::vector<Outline_Ring>& rings) {
  std::vector<Signed_Ring> signed_rings;
  Moments all{};
  Polygon_Values v{};
  v.y_min = v.z_min = 1e30;
  v.y_max = v.z_max = -1e30;
  for (const Outline_Ring& r : rings) {
    Ring pts = Round_Ring(r.Vertices);
    double orient = Ring_Moments(pts).A >= 0.0 ? 1.0 : -1.0;
    double sign = orient * (r.Hole ? -1.0 : 1.0);
    signed_rings.push_back({pts, sign});
    Add_Moments(all, Ring_Moments(pts), sign);
    for (const Point& p : pts) {
      v.y_min = std::min(v.y_min, p.y);
      v.y_max = std::max(v.y_max, p.y);
      v.z_min = std::min(v.z_min, p.z);
      v.z_max = std::max(v.z_max, p.z);
      v.Y.push_back(p.y);
      v.Z.push_back(p.z);
    }
  }
  v.A = all.A;
  v.y_s = all.Sz / all.A;
  v.z_s = all.Sy / all.A;
  v.I_y = all.Iyy - all.A * v.z_s * v.z_s;
  v.I_z = all.Izz - all.A * v.y_s * v.y_s;
  v.I_yz = all.Iyz - all.A * v.y_s * v.z_s;
  v.W_pl_y = Plastic_Modulus(signed_rings, all, true, v.z_s, v.z_min, v.z_max);
  v.W_pl_z = Plastic_Modulus(signed_rings, all, false, v.y_s, v.y_min, v.y_max);
  return v;
}
