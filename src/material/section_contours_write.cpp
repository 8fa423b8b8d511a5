// Writers of the section regions: filled contours in the output list's graphic stream (outer
// contours coloured, holes white) and a text file describing the section as a prismatic body.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/stdio_table.h"
#include "material/section_contours.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double BODY_SCALE = 0.01;  // section lengths (cm) to the body file's unit (m)

struct Plane_Point {
  double Y, Z;
};

std::vector<Plane_Point> Contour_Points(int region, int contour) {
  std::vector<Plane_Point> v(size_t(Get_Region_Contour_Point_Count(region, contour)));
  for (size_t k = 0; k < v.size(); ++k) Get_Region_Contour_Point(region, contour, int(k), &v[k].Y, &v[k].Z, nullptr);
  return v;
}

// One contour: its filled polygon (outer contours in green-grey, holes in white), then its edges.
void Write_Contour_OLI(FILE* file, const std::vector<Plane_Point>& v, bool outer, double x1, double y1, double s,
                       double y_max, double z_max) {
  ZEB_Stdio_Functions* io = &ZEB_Stdio_Table;
  io->fprintf(file, " 61\n");
  io->fprintf(file, outer ? " 50 104 156 104\n 59\n 20 33\n" : " 50 255 255 255\n 59\n 20  0\n");
  io->fprintf(file, " 60\n 18 %d\n", int(v.size()));
  auto X = [&](const Plane_Point& p) { return x1 + (y_max - p.Y) * s; };
  auto Y = [&](const Plane_Point& p) { return y1 + (z_max - p.Z) * s; };
  for (const Plane_Point& p : v) io->fprintf(file, " %f %f\n", X(p), Y(p));
  io->fprintf(file, " 61\n 50 0 0 0\n 60\n");
  for (size_t k = 0; k < v.size(); ++k) {
    const Plane_Point &p = v[k], &q = v[(k + 1) % v.size()];
    io->fprintf(file, "1 %f %f", X(p), Y(p));
    io->fprintf(file, " %f %f\n", X(q), Y(q));
  }
}

struct Body_Frame {
  double X_Front, X_Back, Cos, Sin;
};

// A section point in the body's unit, turned by the frame's angle.
Plane_Point Turn(const Body_Frame& f, const Plane_Point& p) {
  return {BODY_SCALE * (p.Y * f.Cos - p.Z * f.Sin), BODY_SCALE * (p.Y * f.Sin + p.Z * f.Cos)};
}

void Write_Body_Point(FILE* file, const Body_Frame& f, double x, const Plane_Point& p) {
  Plane_Point t = Turn(f, p);
  ZEB_Stdio_Table.fprintf(file, "%.5f %.5f %.5f\n", x, t.Y, t.Z);
}

// One line of a face from p at x_p to q at x_q; the closing line of a face carries 999.
void Write_Face_Line(FILE* file, const Body_Frame& f, double x_p, const Plane_Point& p, double x_q,
                     const Plane_Point& q, bool closing) {
  Plane_Point tp = Turn(f, p), tq = Turn(f, q);
  ZEB_Stdio_Table.fprintf(file, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", closing ? 999 : 0, x_p, tp.Y, tp.Z, x_q, tq.Y,
                          tq.Z);
}

// The end face at x: the edges of every contour of the region, the last one closing the face.
void Write_End_Face(FILE* file, const Body_Frame& f, double x, const std::vector<std::vector<Plane_Point>>& cs) {
  for (size_t c = 0; c < cs.size(); ++c)
    for (size_t k = 0; k < cs[c].size(); ++k)
      Write_Face_Line(file, f, x, cs[c][k], x, cs[c][(k + 1) % cs[c].size()],
                      c + 1 == cs.size() && k + 1 == cs[c].size());
}

// One region: count line (points, faces), the points of every contour on the front and on the
// back plane, the two end faces and one side face per contour edge.
void Write_Body_Region(FILE* file, const Body_Frame& f, int region) {
  std::vector<std::vector<Plane_Point>> cs;
  int points = 0;
  for (int c = 0; c <= Get_Region_Hole_Count(region); ++c) {
    cs.push_back(Contour_Points(region, c));
    points += int(cs.back().size());
  }
  ZEB_Stdio_Table.fprintf(file, "%d %d 0\n", 2 * points, 2 + points);
  for (const auto& v : cs) {
    for (const Plane_Point& p : v) Write_Body_Point(file, f, f.X_Front, p);
    for (const Plane_Point& p : v) Write_Body_Point(file, f, f.X_Back, p);
  }
  Write_End_Face(file, f, f.X_Front, cs);
  Write_End_Face(file, f, f.X_Back, cs);
  for (const auto& v : cs)
    for (size_t k = 0; k < v.size(); ++k) {
      const Plane_Point &p = v[k], &q = v[(k + 1) % v.size()];
      Write_Face_Line(file, f, f.X_Front, p, f.X_Front, q, false);
      Write_Face_Line(file, f, f.X_Front, q, f.X_Back, q, false);
      Write_Face_Line(file, f, f.X_Back, q, f.X_Back, p, false);
      Write_Face_Line(file, f, f.X_Back, p, f.X_Front, p, true);
    }
}

}  // namespace

// The drawing is mirrored left to right like the section sketches: X grows with falling y.
void Write_Section_Regions_OLI(FILE* file, double x1, double y1, double x2, double y2) {
  double y_min, y_max, z_min, z_max;
  if (!file || Get_Section_Region_Count() < 1 || !Get_Section_Contour_Extents(&y_min, &y_max, &z_min, &z_max)) return;
  if (!(y_max - y_min > 0) || !(z_max - z_min > 0)) return;
  double s = std::min((x2 - x1) / (y_max - y_min), (y2 - y1) / (z_max - z_min));
  ZEB_Stdio_Table.fprintf(file, " 4 2\n");
  for (int r = 0; r < Get_Section_Region_Count(); ++r)
    for (int c = 0; c <= Get_Region_Hole_Count(r); ++c)
      Write_Contour_OLI(file, Contour_Points(r, c), c == 0, x1, y1, s, y_max, z_max);
}

int Write_Section_Body_File(FILE* file, double half_length, double angle_deg) {
  int regions = Get_Section_Region_Count();
  if (!file || regions < 1) return 0;
  double a = angle_deg * PI / 180;
  Body_Frame f{-BODY_SCALE * half_length, BODY_SCALE * half_length, std::cos(a), std::sin(a)};
  ZEB_Stdio_Table.fprintf(file, "4 %d 1\n", regions);
  for (int r = 0; r < regions; ++r) Write_Body_Region(file, f, r);
  return regions;
}
