// Geometry of imported sections for sketch and dimensioning code: the nodes and plate strips of a
// thin-walled section and the contours of a thick-walled one, with arcs replaced by points. One
// entry is kept at a time; every query answers only for the entry last loaded. Lengths in cm,
// coordinates relative to the centroid; a length beyond the thin-walled engine's bound is refused
// as the engine refuses it.
#include "material/qimport_geometry.h"

#include "thinwall/dwqb.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double HALF_SQRT2 = 0.7071067811865475;

struct Thin_Cache {
  const QImport_Section_Record* Entry = nullptr;
  std::vector<QImport_Thin_Node> Nodes;
  std::vector<QImport_Thin_Line> Lines;
};
Thin_Cache Thin;

struct Polygon_Point {
  double Y, Z, S;
};
struct Polygon_Cache {
  const QImport_Section_Record* Entry = nullptr;
  std::vector<std::vector<Polygon_Point>> Polygons;
};
Polygon_Cache Polys;

void Centroid(const QImport_Section_Record* e, double* y, double* z) {
  *y = *z = 0;
  if (!Get_QImport_Value(e, ".EY_", y)) *y = 0;
  if (!Get_QImport_Value(e, ".EZ_", z)) *z = 0;
}

void Set_Vector(double out[3], double y, double z) {
  if (!out) return;
  out[0] = 0, out[1] = y, out[2] = z;
}

// The loaded line i with its chord (dy, dz) and length; null for another entry or a bad index.
const QImport_Thin_Line* Loaded_Line(const QImport_Section_Record* e, int i, double* dy, double* dz, double* L) {
  if (!e || e != Thin.Entry || i < 0 || size_t(i) >= Thin.Lines.size()) return nullptr;
  const QImport_Thin_Line& l = Thin.Lines[size_t(i)];
  const QImport_Thin_Node &a = Thin.Nodes[size_t(l.A)], &b = Thin.Nodes[size_t(l.B)];
  *dy = b.Y - a.Y, *dz = b.Z - a.Z, *L = std::hypot(*dy, *dz);
  return &l;
}

const std::vector<Polygon_Point>* Loaded_Polygon(const QImport_Section_Record* e, int i) {
  if (!e || e != Polys.Entry || i < 0 || size_t(i) >= Polys.Polygons.size()) return nullptr;
  return &Polys.Polygons[size_t(i)];
}

// The edge from p to q as an arc of rise h = s·c over the chord c when |h| >= 1e-5·c: the arc is
// replaced by n = max(3, round(5·angle)) interior points at equal angle steps. A positive rise lies
// on the left of p → q, as the thin-walled engine reads the sagitta of a plate line.
void Append_Arc_Points(const Polygon_Point& p, const Polygon_Point& q, std::vector<Polygon_Point>& out) {
  double dy = q.Y - p.Y, dz = q.Z - p.Z, c = std::hypot(dy, dz);
  double h = p.S * c;
  if (!(c > 0) || !Is_DWQB_Length(h) || !(std::fabs(h) >= 1e-5 * c)) return;
  double angle = 4 * std::atan(2 * std::fabs(h) / c);  // whole arc angle from the rise
  double R = (c * c / 4 + h * h) / (2 * std::fabs(h));
  double ly = -dz / c, lz = dy / c;  // left normal of the chord
  double sign = h > 0 ? 1.0 : -1.0;
  // Centre: from the top of the arc back by the radius.
  double cy = (p.Y + q.Y) / 2 + (h - sign * R) * ly, cz = (p.Z + q.Z) / 2 + (h - sign * R) * lz;
  double a0 = std::atan2(p.Z - cz, p.Y - cy);
  long n = std::lround(5 * angle);
  if (n < 3) n = 3;
  // A bulge on the left of p → q runs clockwise about the centre.
  double step = -sign * angle / double(n + 1);
  for (long k = 1; k <= n; ++k) {
    double a = a0 + double(k) * step;
    out.push_back({cy + R * std::cos(a), cz + R * std::sin(a), 0});
  }
}

}  // namespace

int Find_QImport_Thin_Node(const std::vector<QImport_Thin_Node>& nodes, int number) {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].Number == number) return int(i);
  return -1;
}

bool Read_QImport_Thin_Geometry(const QImport_Section_Record* e, std::vector<QImport_Thin_Node>& nodes,
                                std::vector<QImport_Thin_Line>& lines) {
  int n = 0, m = 0;
  char text[256];
  if (!Find_QImport_Block(e, "NODES", &n) || n < 0) return false;
  for (int i = 0; i < n; ++i) {
    QImport_Thin_Node x{};
    if (!Read_QImport_Line(text, sizeof text) || std::sscanf(text, "%d%lf%lf", &x.Number, &x.Y, &x.Z) != 3 ||
        !Are_DWQB_Lengths({x.Y, x.Z}))
      return false;
    nodes.push_back(x);
  }
  if (!Find_QImport_Block(e, "LINES", &m) || m < 0) return false;
  for (int i = 0; i < m; ++i) {
    int a, b;
    QImport_Thin_Line l{};
    if (!Read_QImport_Line(text, sizeof text) || std::sscanf(text, "%d%d%d%lf", &l.Number, &a, &b, &l.T) != 4 ||
        !Is_DWQB_Length(l.T))
      return false;
    l.A = Find_QImport_Thin_Node(nodes, a), l.B = Find_QImport_Thin_Node(nodes, b);
    if (l.A < 0 || l.B < 0) return false;
    lines.push_back(l);
  }
  return !nodes.empty();
}

void Forget_QImport_Geometry(const QImport_Section_Record* entry) {
  if (entry && entry == Thin.Entry) Thin = Thin_Cache{};
  if (entry && entry == Polys.Entry) Polys = Polygon_Cache{};
}

int Load_QImport_Thin_Geometry(const QImport_Section_Record* entry) {
  Thin = Thin_Cache{};
  if (!Read_QImport_Thin_Geometry(entry, Thin.Nodes, Thin.Lines) || Thin.Lines.empty()) {
    Thin = Thin_Cache{};
    return 0;
  }
  double e_y, e_z;
  Centroid(entry, &e_y, &e_z);
  for (QImport_Thin_Node& n : Thin.Nodes) n.Y -= e_y, n.Z -= e_z;
  Thin.Entry = entry;
  return int(Thin.Lines.size());
}

int Get_QImport_Line_Flags(const QImport_Section_Record* entry, int line) {
  double dy, dz, L;
  return Loaded_Line(entry, line, &dy, &dz, &L) ? 4 : 0;
}

int Get_QImport_Line_Direction(const QImport_Section_Record* entry, int line, int side, double out[3]) {
  double dy, dz, L;
  if (!Loaded_Line(entry, line, &dy, &dz, &L) || !(L > 0) || side < 0 || side > 4) return 0;
  dy /= L, dz /= L;
  switch (side) {
    case 1: Set_Vector(out, dy, dz); break;
    case 3: Set_Vector(out, -dy, -dz); break;
    case 2: Set_Vector(out, -dz, dy); break;
    default: Set_Vector(out, dz, -dy); break;  // sides 0 and 4
  }
  return 1;
}

int Get_QImport_Line_Corner(const QImport_Section_Record* entry, int line, int side, int* flag, double point[3],
                            double direction[3]) {
  double dy, dz, L;
  const QImport_Thin_Line* l = Loaded_Line(entry, line, &dy, &dz, &L);
  if (!l || !(L > 0) || side < 0 || side > 4) return 0;
  const QImport_Thin_Node &a = Thin.Nodes[size_t(l->A)], &b = Thin.Nodes[size_t(l->B)];
  double uy = dy / L, uz = dz / L;
  bool at_end = side == 1 || side == 2, left = side == 2 || side == 3;
  double ny = left ? -uz : uz, nz = left ? uy : -uy;  // the side's unit normal
  const QImport_Thin_Node& base = at_end ? b : a;
  Set_Vector(point, base.Y + ny * l->T / 2, base.Z + nz * l->T / 2);
  // Away from the strip: along the line beyond the end, against it beyond the start.
  double ty = at_end ? uy : -uy, tz = at_end ? uz : -uz;
  Set_Vector(direction, HALF_SQRT2 * (ty + ny), HALF_SQRT2 * (tz + nz));
  if (flag) *flag = 1;
  return 1;
}

int Load_QImport_Polygons(const QImport_Section_Record* entry) {
  Polys = Polygon_Cache{};
  double e_y, e_z;
  Centroid(entry, &e_y, &e_z);
  int n = 0;
  if (!Find_QImport_Block(entry, "POLYS", &n) || n < 0) return 0;
  char text[256];
  for (int p = 0; p <= n && p < QIMPORT_MAX_POLYGONS; ++p) {
    int c = 0;
    if (!Read_QImport_Line(text, sizeof text) || std::sscanf(text, "%d", &c) != 1 || c < 0) break;
    std::vector<Polygon_Point> points;
    bool complete = true;
    for (int i = 0; i < c; ++i) {
      int number;
      Polygon_Point x{};
      if (!Read_QImport_Line(text, sizeof text) || std::sscanf(text, "%d%lf%lf%lf", &number, &x.Y, &x.Z, &x.S) != 4 ||
          !Are_DWQB_Lengths({x.Y, x.Z}) || !std::isfinite(x.S)) {
        complete = false;
        break;
      }
      x.Y -= e_y, x.Z -= e_z;
      points.push_back(x);
    }
    if (!complete) break;
    std::vector<Polygon_Point> expanded;
    for (size_t i = 0; i < points.size(); ++i) {
      expanded.push_back({points[i].Y, points[i].Z, 0});
      Append_Arc_Points(points[i], points[(i + 1) % points.size()], expanded);
    }
    Polys.Polygons.push_back(std::move(expanded));
  }
  if (!Polys.Polygons.empty()) Polys.Entry = entry;
  return int(Polys.Polygons.size());
}

int Get_QImport_Polygon_Size(const QImport_Section_Record* entry, int polygon) {
  const std::vector<Polygon_Point>* p = Loaded_Polygon(entry, polygon);
  return p ? int(p->size()) : 0;
}

int Get_QImport_Polygon_Edge_Normal(const QImport_Section_Record* entry, int polygon, int point, double out[3]) {
  const std::vector<Polygon_Point>* p = Loaded_Polygon(entry, polygon);
  if (!p || point < 0 || size_t(point) >= p->size()) return 0;
  const Polygon_Point &a = (*p)[size_t(point)], &b = (*p)[(size_t(point) + 1) % p->size()];
  double dy = b.Y - a.Y, dz = b.Z - a.Z, L = std::hypot(dy, dz);
  if (!(L > 0)) return 0;
  Set_Vector(out, dz / L, -dy / L);
  return 1;
}

int Get_QImport_Polygon_Corner(const QImport_Section_Record* entry, int polygon, int point, int* flag,
                               double point_out[3], double direction[3]) {
  const std::vector<Polygon_Point>* p = Loaded_Polygon(entry, polygon);
  if (!p || point < 0 || size_t(point) >= p->size()) return 0;
  size_t m = p->size(), j = size_t(point);
  const Polygon_Point &prev = (*p)[(j + m - 1) % m], &x = (*p)[j], &next = (*p)[(j + 1) % m];
  Set_Vector(point_out, x.Y, x.Z);
  Set_Vector(direction, 0, 0);
  if (flag) *flag = 0;
  double ay = x.Y - prev.Y, az = x.Z - prev.Z, la = std::hypot(ay, az);
  double by = x.Y - next.Y, bz = x.Z - next.Z, lb = std::hypot(by, bz);
  if (!(la > 0) || !(lb > 0)) return 1;
  double sy = ay / la + by / lb, sz = az / la + bz / lb, ls = std::hypot(sy, sz);
  if (!(ls > 0.2)) return 1;
  // Turning sense from the incoming to the outgoing edge: a left turn (convex on a counter-
  // clockwise contour) keeps the bisector pointing out of the corner, a right turn reverses it,
  // so that it points out of the material on both.
  double turn = ay * (next.Z - x.Z) - az * (next.Y - x.Y);
  int sense = turn < 0 ? -1 : 1;
  Set_Vector(direction, sense * sy / ls, sense * sz / ls);
  if (flag) *flag = sense;
  return 1;
}
