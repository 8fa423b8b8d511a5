// Screen preview of an imported section: the picture block of its section text (plate strips of a
// thin-walled section, or the contour and holes of a thick-walled one, in a unit box about the
// origin) drawn into a rectangle of the screen.
#include <cmath>
#include <cstdio>
#include <vector>

#include "material/qimport.h"
#include "gui/px.h"

namespace {

struct Frame {
  double cx, cy, scale;
  int X(double y) const { return int(std::lround(cx + scale * y)); }
  int Y(double z) const { return int(std::lround(cy - scale * z)); }  // z upwards on the screen
};

// The closed outline of a polygon, starting with its closing edge.
void Outline(const std::vector<int>& xs, const std::vector<int>& ys) {
  size_t n = xs.size();
  if (n < 2) return;
  pxLine(xs[n - 1], ys[n - 1], xs[0], ys[0]);
  for (size_t i = 0; i + 1 < n; ++i) pxLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void Draw_Strips(int n, const Frame& f) {
  const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
  char line[256];
  for (int i = 0; i < n && Read_QImport_Line(line, sizeof line); ++i) {
    double y1, z1, y2, z2, t;
    if (std::sscanf(line, "%lf%lf%lf%lf%lf", &y1, &z1, &y2, &z2, &t) != 5) break;
    double dy = y2 - y1, dz = z2 - z1, L = std::hypot(dy, dz);
    if (!(L > 0)) continue;
    double oy = dz / L * t / 2, oz = -dy / L * t / 2;
    std::vector<int> xs = {f.X(y1 + oy), f.X(y2 + oy), f.X(y2 - oy), f.X(y1 - oy)};
    std::vector<int> ys = {f.Y(z1 + oz), f.Y(z2 + oz), f.Y(z2 - oz), f.Y(z1 - oz)};
    pxFgc(fill);
    pxFill(4, xs.data(), ys.data());
    pxFgc(edge);
    Outline(xs, ys);
  }
}

void Draw_Polygons(int n, const Frame& f, int background) {
  const int solid = Nearest_Color_Index(200, 200, 170), black = Nearest_Color_Index(0, 0, 0);
  char line[256];
  for (int p = 0; p <= n; ++p) {
    int c = 0;
    if (!Read_QImport_Line(line, sizeof line) || std::sscanf(line, "%d", &c) != 1 || c < 0) break;
    std::vector<int> xs, ys;
    for (int i = 0; i < c; ++i) {
      double y, z;
      if (!Read_QImport_Line(line, sizeof line) || std::sscanf(line, "%lf%lf", &y, &z) != 2) return;
      xs.push_back(f.X(y)), ys.push_back(f.Y(z));
    }
    if (xs.empty()) continue;
    pxFgc(p == 0 ? solid : background);  // the outer contour, then its holes
    pxFill(int(xs.size()), xs.data(), ys.data());
    pxFgc(black);
    Outline(xs, ys);
  }
}

}  // namespace

int Draw_QImport_Preview(const QImport_Section_Record* entry, int x1, int y1, int x2, int y2, int margin, int filter) {
  const int background = Nearest_Color_Index(255, 251, 240);
  pxFgc(background);
  pxRect(x1, y1, x2, y2);
  int n = 0;
  if (!entry || !entry->Text || (filter != 3 && filter != entry->Kind)) return 0;
  if (!Find_QImport_Block(entry, "PICTURE", &n) || n < 0) return 0;
  double width = std::fabs(double(x2 - x1)) - 2.0 * margin, height = std::fabs(double(y2 - y1)) - 2.0 * margin;
  Frame f{(x1 + x2) / 2.0, (y1 + y2) / 2.0, std::fmin(width, height)};
  if (!(f.scale > 0)) return 0;
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  pxView(x1, y1, x2, y2);
  if (entry->Kind == 1) Draw_Strips(n, f);
  else if (entry->Kind == 2) Draw_Polygons(n, f, background);
  pxView(v[0], v[1], v[2], v[3]);
  return 1;
}
