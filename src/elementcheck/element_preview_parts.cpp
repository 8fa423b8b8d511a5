// Screen drawing of the element pictures: hexagon heads and nuts, bolts, rivets and pins through
// their plate package, weld sections, the plates of a weld connection and the welds at the foot of
// the attached plate, weld corners and plates beside a hole. Pixels, y downwards.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "elementcheck/element_preview.h"
#include "elementcheck/element_rows.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "sketch/screen_sketch.h"

namespace {

constexpr double PI = 3.14159265358979323846;

int Px(double scale, double mm) { return Round_To_Int_Bias(scale * mm); }
int Black() { return Element_Colour(0, 0, 0); }
int Fastener_Colour() { return Element_Colour(196, 217, 196); }
int Washer_Colour() { return Element_Colour(255, 196, 196); }

void Polygon(int n, int *xs, int *ys, int fill) { Draw_Screen_Filled_Polygon(n, xs, ys, fill, 1, Black()); }
void Rect(int x1, int y1, int x2, int y2, int fill) { Draw_Screen_Sketch_Rect(x1, y1, x2, y2, fill, 1, Black()); }
void Line(int x1, int y1, int x2, int y2) { Draw_Screen_Line_Coloured(x1, y1, x2, y2, Black(), 1); }

// Shank of width d from y_top down to y_end, sides outlined; chamfered by c at the end when c > 0;
// the end itself is outlined only when asked (a bolt with a nut side).
void Shank(int x, int y_top, int y_end, int d, int c, bool outline_end)
{
  const int l = x - d / 2, r = l + d;
  int xs[6] = {l, r, r, r - c, l + c, l}, ys[6] = {y_top, y_top, y_end - c, y_end, y_end, y_end - c};
  const Saved_Screen_Colour saved;
  pxFgc(Fastener_Colour());
  pxFill(6, xs, ys);
  Line(l, y_top, l, y_end - c);
  Line(r, y_top, r, y_end - c);
  if (outline_end) Line(l + c, y_end, r - c, y_end);
  if (c > 0) {
    Line(l, y_end - c, l + c, y_end);
    Line(r, y_end - c, r - c, y_end);
  }
}

void Rivet(int x, int y, const Bolt_Record *b, double s, int t1, int t2, int t3)
{
  const int d0 = Px(s, b->Hole_D), top = y - t1, bottom = y + t2 + t3, h = d0 / 2 + d0 / 5;
  const int fill = Fastener_Colour();
  // Sector angles run from the left point downwards: 180 to 360 is the upper half.
  Draw_Screen_Arc_Segment(x, top, h, 180.0, 180.0, fill, 1);
  Draw_Screen_Arc_Segment(x, bottom, h, 0.0, 180.0, fill, 1);
  Fill_Screen_Rect(x - d0 / 2, top, x - d0 / 2 + d0, bottom, fill);
  Line(x - d0 / 2, top, x - d0 / 2, bottom);
  Line(x - d0 / 2 + d0, top, x - d0 / 2 + d0, bottom);
  for (int yy : {top, bottom}) {
    Line(x - d0 / 2 - d0 / 5, yy, x - d0 / 2, yy);
    Line(x - d0 / 2 + d0, yy, x - d0 / 2 + d0 + d0 / 5, yy);
  }
  Draw_Screen_Measure_Line(x - d0 / 2, top - h - 5, x - d0 / 2 + d0, top - h - 5, "d0", 0);
}

// The pin: middle plate t1 centred on y, clearance and an outer plate t2 on each side.
void Pin(int x, int y, const Bolt_Record *b, double s, int t1, int t2, int clearance)
{
  const int d = Px(s, b->Pin_D), c = Px(s, 0.15 * b->Pin_D);
  const int half = t1 / 2 + clearance + t2;
  const int top = y - half - d / 2, bottom = y + half + d / 2;
  const int l = x - d / 2, r = l + d;
  int xs[8] = {l + c, r - c, r, r, r - c, l + c, l, l};
  int ys[8] = {top - c, top - c, top, bottom, bottom + c, bottom + c, bottom, top};
  Polygon(8, xs, ys, Fastener_Colour());
  Draw_Screen_Measure_Line(l, top + c, r, top + c, "d", 0);
}

void Washer(int x, int y_top, int thickness, int diameter)
{
  if (thickness > 0) Rect(x - diameter / 2, y_top, x - diameter / 2 + diameter, y_top + thickness, Washer_Colour());
}

void Bolt(int x, int y, const Bolt_Record *b, double s, int t1, int t2, int t3)
{
  const int d = Px(s, b->D), k = Px(s, b->T_K), m = Px(s, b->T_M), corners = Px(s, b->E);
  const int wt = Px(s, b->T_P), wd = Px(s, b->D_P);
  const int top = y - t1, bottom = y + t3 + t2;
  const bool head_sunk = b->Countersunk && b->T_K_S > 0.0, nut_sunk = b->Countersunk && b->T_M_S > 0.0;
  const bool nut = t2 >= 1 && !nut_sunk;
  const int head_washer = (b->Washers == 2 && !head_sunk) ? wt : 0;
  const int bearing = top - head_washer;
  int end = t2 < 1 ? y + t3 : bottom + (nut && wt > 0 ? wt : 0) + m + k / 2;
  if (nut_sunk) end = bottom;
  Shank(x, head_sunk ? top : bearing, end, d, (t2 >= 1 && !nut_sunk) ? Px(s, 0.15 * b->D) : 0, t2 >= 1);
  Washer(x, bearing, head_washer, wd);
  if (nut && wt > 0) Washer(x, bottom, wt, wd);
  const int fill = Fastener_Colour();
  if (head_sunk) {
    const int dm = Px(s, b->Countersunk_Head_D > 0.0 ? b->Countersunk_Head_D : 2.0 * b->D), ks = Px(s, b->T_K_S);
    int xs[4] = {x - dm / 2, x + dm / 2, x + d / 2, x - d / 2}, ys[4] = {top, top, top + ks, top + ks};
    Polygon(4, xs, ys, fill);
  } else {
    Draw_Screen_Hex_Part(x, bearing, 4 * k / 5, k / 5, 0, corners, fill);
  }
  if (nut_sunk) {
    const int dm = Px(s, b->Countersunk_Head_D > 0.0 ? b->Countersunk_Head_D : 2.0 * b->D), ms = Px(s, b->T_M_S);
    int xs[4] = {x - d / 2, x + d / 2, x + dm / 2, x - dm / 2}, ys[4] = {bottom - ms, bottom - ms, bottom, bottom};
    Polygon(4, xs, ys, fill);
  } else if (nut) {
    // The nut hangs below the package: drawn upside down, standing on its own lower face.
    const int nut_top = bottom + (wt > 0 ? wt : 0);
    const int c = Round_To_Int_Bias(0.7 * m), e = Round_To_Int_Bias(0.15 * m);
    Draw_Screen_Hex_Part(x, nut_top + m, c, e, e, corners, fill);
  }
}

// A measure 20 px below a weld between two dashed extension lines of 25 px.
void Measure_Below(int x1, int x2, int y, const char *text)
{
  const Saved_Screen_Colour saved;
  pxFgc(Black());
  pxSLn(3);
  pxLine(x1, y, x1, y + 25);
  pxLine(x2, y, x2, y + 25);
  pxSLn(0);
  Draw_Screen_Measure_Line(x1, y + 20, x2, y + 20, text, 0);
}

}  // namespace

void Draw_Screen_Weld_Corner(int x, int y, int leg, int orientation, int colour)
{
  const Saved_Screen_Colour saved;
  int xs[3] = {x, x, orientation ? x - leg : x + leg}, ys[3] = {y, y - leg, y};
  pxFgc(colour);
  pxFill(3, xs, ys);
  pxLine(xs[0], ys[0], xs[1], ys[1]);
  pxLine(xs[0], ys[0], xs[2], ys[2]);
  pxFgc(Black());
  pxLine(xs[1], ys[1], xs[2], ys[2]);
}

void Draw_Screen_Plates_Beside_Hole(int x, int y, int hole, int height, int left, int right, int colour)
{
  const Saved_Screen_Colour saved;
  if (height <= 0) return;
  const int half = static_cast<int>(hole / 2.0);
  Rect(x + half, y, x + right, y + height, colour);
  Rect(x - left, y, x - half, y + height, colour);
}

void Draw_Screen_Hex_Part(int x, int y, int c, int d, int e, int f, int colour)
{
  const int h = f / 2, g = f / 12;
  int xs[8] = {x - h, x - h, x - h + g, x + h - g, x + h, x + h, x + h - g, x - h + g};
  int ys[8] = {y - e, y - e - c, y - e - c - d, y - e - c - d, y - e - c, y - e, y, y};
  Polygon(8, xs, ys, colour);
  for (int fx : {x - f / 4, x + f / 4}) {
    Line(fx, y - e, fx, y - e - c);
    if (d > 0) {
      Line(fx, y - e - c, fx - g, y - e - c - d);
      Line(fx, y - e - c, fx + g, y - e - c - d);
    }
    if (e > 0) {
      Line(fx, y - e, fx - g, y);
      Line(fx, y - e, fx + g, y);
    }
  }
}

void Draw_Screen_Fastener(int x, int y, const Bolt_Record *bolt, double scale, int t1, int t2, int t3, int packing)
{
  if (!bolt) return;
  const Saved_Screen_Colour saved;
  if (bolt->Kind == BOLT_KIND_RIVET)
    Rivet(x, y, bolt, scale, t1, t2, t3);
  else if (bolt->Kind == BOLT_KIND_PIN)
    Pin(x, y, bolt, scale, t1, t2, packing);
  else
    Bolt(x, y, bolt, scale, t1, t2, t3);
}

void Draw_Screen_Fastener_At(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2, int t3, int packing)
{
  Draw_Screen_Fastener(x, y, bolt, scale, t1, t2, t3, packing);
}

void Draw_Screen_Weld_Section(int x, int y, int h_leg, int v_leg, int mirrored, int type, int width, int turned,
                              int with_measures)
{
  if (type != WELD_FILLET && type != WELD_BUTT) return;
  int dx = mirrored ? -h_leg : h_leg, dy = -v_leg;
  int xs[3] = {x, x + dx, x}, ys[3] = {y, y, y + dy};
  if (turned) xs[1] = x, ys[1] = y - dx, xs[2] = x - dy, ys[2] = y;
  Draw_Screen_Filled_Polygon(3, xs, ys, Fastener_Colour(), width, Black());
  if (!with_measures) return;
  if (type == WELD_FILLET) {
    // The throat runs from the corner square onto the hypotenuse.
    const double hx = xs[2] - xs[1], hy = ys[2] - ys[1], len2 = hx * hx + hy * hy;
    const double t = len2 > 0.0 ? ((x - xs[1]) * hx + (y - ys[1]) * hy) / len2 : 0.0;
    Draw_Screen_Measure_Line(x, y, Round_To_Int_Bias(xs[1] + t * hx), Round_To_Int_Bias(ys[1] + t * hy), "a", 2);
  } else {
    Measure_Below(x, x + dx, y, "a");
  }
}

void Draw_Screen_Weld_Plates(int x, int y, int packing, int width, int gap, int t1, int t2, int text1, int text2,
                             double angle, int line_width, int in_line, int with_measures)
{
  const Saved_Screen_Colour saved;
  const int plate1 = Element_Colour(196, 196, 255), plate2 = Element_Colour(213, 213, 255);
  char label[2][16];
  std::snprintf(label[0], sizeof label[0], "%d", text1);
  std::snprintf(label[1], sizeof label[1], "%d", text2);
  if (in_line) {
    const int ts[2] = {t1, t2}, fills[2] = {plate1, plate2}, x0[2] = {x - width, x}, x3[2] = {x, x + width};
    for (int i = 0; i < 2; ++i) {
      Fill_Screen_Rect(x0[i], y, x3[i], y + ts[i], fills[i]);
      pxFgc(Black());
      pxTkLn(x0[i], y, x3[i], y, line_width);
      pxTkLn(x0[i], y + ts[i], x3[i], y + ts[i], line_width);
      pxTkLn(x, y, x, y + ts[i], line_width);
      const int mx = i == 0 ? x0[i] + 20 : x3[i] - 20;
      if (with_measures)
        Draw_Screen_Measure_Line(mx, y, mx, y + ts[i], label[i], 1);
      else if ((i == 0 ? text1 : text2) > 0)
        Draw_Screen_Text((x0[i] + x3[i]) / 2 - 6, y + ts[i] / 2 + 4, label[i], 0, Black(), 0);
    }
    return;
  }
  // The base plate under the attached plate, widened by the plate width on both sides.
  const double rad = angle * PI / 180.0;
  const bool vertical = std::fabs(angle - 90.0) < 0.001;
  const double sn = vertical ? 1.0 : std::sin(rad), cot = vertical ? 0.0 : std::cos(rad) / std::sin(rad);
  const int cut = Round_To_Int_Bias(t2 / sn);
  const int left = x - cut / 2 - width, right = x - cut / 2 + cut + width;
  Fill_Screen_Rect(left, y, right, y + t1, plate1);
  pxFgc(Black());
  pxTkLn(left, y, right, y, line_width);
  pxTkLn(left, y + t1, right, y + t1, line_width);
  // The attached plate rises from y - gap to the top of the picture's model height.
  const int foot = y - gap, h = std::max(3 * t2, 2 * width / 3);
  const int shift = Round_To_Int_Bias(h * cot);
  int xs[4] = {x - cut / 2, x - cut / 2 + cut, x - cut / 2 + cut + shift, x - cut / 2 + shift};
  int ys[4] = {foot, foot, foot - h, foot - h};
  pxFgc(plate2);
  pxFill(4, xs, ys);
  pxFgc(Black());
  pxTkLn(xs[0], ys[0], xs[3], ys[3], line_width);
  pxTkLn(xs[1], ys[1], xs[2], ys[2], line_width);
  pxTkLn(xs[0], ys[0], xs[1], ys[1], line_width);
  if (gap > 0 && packing >= 1) {
    Rect(xs[0] - packing, foot, xs[1] + packing, y, Element_Colour(228, 228, 196));
  }
  if (!with_measures) return;
  Draw_Screen_Measure_Line(left + 20, y, left + 20, y + t1, label[0], 1);
  if (vertical) {
    Draw_Screen_Measure_Line(xs[0], foot - h / 2, xs[1], foot - h / 2, label[1], 0);
  } else {
    // Across the plate at three quarters of its drawn length, square to its faces.
    const int qx = xs[0] + 3 * shift / 4, qy = foot - 3 * h / 4;
    Draw_Screen_Measure_Line(qx, qy, qx + Round_To_Int_Bias(t2 * sn), qy + Round_To_Int_Bias(t2 * std::cos(rad)),
                             label[1], 2);
  }
  if (gap > 0) Draw_Screen_Measure_Line(x, foot, x, y, "tp", 1);
}

void Draw_Screen_Weld_Pair(int x, int y, int throat, int penetration, int t_attached, int gap, int type,
                           int through, int sides, double angle, int line_width, int with_measures)
{
  const Saved_Screen_Colour saved;
  const bool left = sides == 0 || sides == 1, right = sides == 0 || sides == 2;
  if (angle < 0.001) {
    if (type != WELD_BUTT) return;
    // Butt joint in line: a V from the top face and one from the bottom face of the thinner plate.
    const int h = through ? (sides == 0 ? t_attached / 2 : t_attached) : std::min(throat, sides == 0 ? t_attached / 2
                                                                                                      : t_attached);
    if (left) {
      int xs[3] = {x - h / 2, x + h / 2, x}, ys[3] = {y, y, y + h};
      Draw_Screen_Filled_Polygon(3, xs, ys, Fastener_Colour(), line_width, Black());
    }
    if (right) {
      const int b = y + t_attached;
      int xs[3] = {x - h / 2, x + h / 2, x}, ys[3] = {b, b, b - h};
      Draw_Screen_Filled_Polygon(3, xs, ys, Fastener_Colour(), line_width, Black());
    }
    if (with_measures) Draw_Screen_Measure_Line(x + h, y, x + h, y + h, "a", 1);
    return;
  }
  if (type != WELD_FILLET && type != WELD_BUTT) return;
  // Legs on the base plate and along the plate face; each opening is the angle on its side.
  const double rad = angle * PI / 180.0;
  const double sn = std::sin(rad), cs = std::cos(rad);
  const int cut = Round_To_Int_Bias(t_attached / (sn > 1e-6 ? sn : 1.0));
  const int xl = x - cut / 2, xr = xl + cut;
  const int base = y;  // the welds bridge a gap down to the base plate
  (void)gap;
  auto leg_of = [&](double opening) {
    const double c = std::cos(opening / 2.0);
    return Round_To_Int_Bias(type == WELD_FILLET && c > 1e-6 ? throat / c : throat);
  };
  if (right) {
    const int g = leg_of(rad);
    int xs[3] = {xr, xr + g, xr + Round_To_Int_Bias(g * cs)}, ys[3] = {base, base, base - Round_To_Int_Bias(g * sn)};
    Draw_Screen_Filled_Polygon(3, xs, ys, Fastener_Colour(), line_width, Black());
  }
  if (left) {
    const int g = leg_of(PI - rad);
    int xs[3] = {xl, xl - g, xl + Round_To_Int_Bias(g * cs)}, ys[3] = {base, base, base - Round_To_Int_Bias(g * sn)};
    Draw_Screen_Filled_Polygon(3, xs, ys, Fastener_Colour(), line_width, Black());
    if (with_measures) {
      // The throat from the root square onto the face of the weld.
      const int tx = xl + Round_To_Int_Bias(throat * std::cos(PI / 2 + rad / 2));
      const int ty = base - Round_To_Int_Bias(throat * std::sin(PI / 2 + rad / 2));
      Draw_Screen_Measure_Line(xl, base, tx, ty, "a", 2);
    }
  }
  if (with_measures && penetration > 0) Measure_Below(xl, xl + penetration, base, "e");
}
