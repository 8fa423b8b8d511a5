// The four preview pictures of the element pages. A page prepares its picture when it is built:
// a copy of the record goes back to N and mm, is checked silently (twice, the second result
// decides, as the checks fill derived values) and is kept with the scale of the rectangle. The
// paint callbacks draw that copy only, so a repaint never changes the record, the page globals or
// the preload, and opens no message box.
#include "elementcheck/element_preview.h"

#include <algorithm>
#include <cmath>

#include "elementcheck/element_rows.h"
#include "elementcheck/sheet_units.h"
#include "fastener/bolt_tables.h"
#include "graphics/plot_palette.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "sketch/screen_sketch.h"

// Each Prepare call overwrites this, whatever the record type, so it holds the height of the
// picture prepared last: 60 when its check failed, 0 when the model could not be fitted.
int Preview_Picture_Height = 0;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int ERROR_NOTE_HEIGHT = 60;
constexpr int FONT_LARGE = 0x1001;

struct Margins {
  int L, R, T, B;
};

// The rectangle fitted to the model: the scale and the shrunk corner.
struct Frame {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Pixels per mm, the same in both directions.
  double s = 0.0;
  // Lengths are rounded one by one, so the parts of a sum can differ by a pixel from the rounded
  // sum. The drawing code therefore often takes the last part as a difference.
  int P(double mm) const { return Round_To_Int_Bias(s * mm); }
  // The middle is taken from the left margin and the scaled model width. The middle of the frame
  // would be off where the left and right margins differ, as in the T-stub picture.
  int XC(const Margins &m, double W) const { return x1 + m.L + P(W) / 2; }
};

// The smaller of the two scales wins and the other side of the rectangle shrinks to suit. A model
// of 100 × 50 mm in 220 × 220 pixels with margins of 10 gives sx = 2 and sy = 4, so s = 2 and y2 =
// y1 + 120. Models under 1 mm in either direction are refused before the division.
bool Fit_Frame(double W, double H, const Margins &m, int x1, int y1, int x2, int y2, Frame *f)
{
  if (W < 1.0 || H < 1.0) return false;
  const double sx = (x2 - m.R - (x1 + m.L)) / W, sy = (y2 - m.B - (y1 + m.T)) / H;
  f->x1 = x1, f->y1 = y1, f->x2 = x2, f->y2 = y2;
  if (sy <= sx) {
    f->s = sy;
    f->x2 = static_cast<int>(x1 + m.L + m.R + W * sy);
  } else {
    f->s = sx;
    f->y2 = static_cast<int>(y1 + m.T + m.B + H * sx);
  }
  // A rectangle smaller than its margins gives a zero or negative scale and counts as not
  // drawable.
  return f->s > 0.0;
}

template <typename Record>
struct Preview_State {
  // The address serves only as an identity to compare with the pointer given to the paint; it is
  // not read through later. There is one state per record type, so preparing another record of
  // that type replaces the picture of the previous one.
  const void *owner = nullptr;
  // The result of the second check, where any nonzero value means the error note is shown. It
  // starts as failed because an unprepared copy holds nothing to draw.
  int failed = 1;
  Record calc{};
};

Preview_State<Bolt_Conn_Record> Bolt_State;
Preview_State<Weld_Conn_Record> Weld_State;
Preview_State<TStub_Record> TStub_State;
Preview_State<TStub_Compr_Record> Compr_State;

int Rgb(int r, int g, int b) { return Element_Colour(r, g, b); }
int Black() { return Rgb(0, 0, 0); }

// The second text line starts at y1 + 50, which has to stay within ERROR_NOTE_HEIGHT, the height
// reported for a failed record.
void Draw_Error_Note(int x1, int y1)
{
  const Saved_Screen_Colour saved;
  Pop_RFont(FONT_LARGE);
  pxFgc(Rgb(255, 0, 0));
  pxText(x1 + 30, y1 + 30, "Fehler in den Eingabedaten");
  pxText(x1 + 30, y1 + 50, "siehe Druckliste");
  Push_RFont();
}

void Dashed(int x1, int y1, int x2, int y2)
{
  const Saved_Screen_Colour saved;
  pxFgc(Black());
  pxSLn(3);
  pxLine(x1, y1, x2, y2);
  // The line style is set back by hand; otherwise lines drawn later could inherit style 3.
  pxSLn(0);
}

void Line(int x1, int y1, int x2, int y2) { Draw_Screen_Line_Coloured(x1, y1, x2, y2, Black(), 1); }
void Rect(int x1, int y1, int x2, int y2, int fill) { Draw_Screen_Sketch_Rect(x1, y1, x2, y2, fill, 1, Black()); }

// ---- model sizes in mm -----------------------------------------------------------------------------

struct Bolt_Model {
  double t1, t2, tp, e11, e12, p1, d, d0, clearance, delta;
  bool pin, rivet, two_planes;
  double W, H;
};

// Hole type 1 replaces the normal clearance, types 3 and 5 add to it. With Delta_D = 2 and
// Hole_Extra = 10, type 1 gives 10, type 3 gives 12 and type 2 gives 2.
double Hole_Clearance(const Bolt_Record &b)
{
  double c = b.Hole_Type == 1 ? b.Hole_Extra : b.Delta_D;
  if (b.Hole_Type == 3 || b.Hole_Type == 5) c += b.Hole_Extra;
  return c;
}

// Both the height calculation and the paint derive their sizes through the Model_Of overloads, so
// a size changed here changes both together.
Bolt_Model Model_Of(const Bolt_Conn_Record &r)
{
  Bolt_Model m{};
  const Bolt_Record &b = r.Bolt;
  m.pin = b.Kind == BOLT_KIND_PIN;
  m.rivet = b.Kind == BOLT_KIND_RIVET;
  m.two_planes = r.Shear_Planes == 2;
  m.t1 = r.Plate_1.T, m.t2 = r.Plate_2.T, m.tp = r.Packing ? r.T_Packing : 0.0;
  m.d = m.pin ? b.Pin_D : b.D;
  m.clearance = Hole_Clearance(b);
  m.d0 = m.pin || m.rivet ? b.Hole_D : m.d + m.clearance;
  m.delta = r.Eye_Clearance;
  // Distances that were not entered get drawable defaults. With d = 20 and all three left at 0,
  // e11 and e12 become 40 and p1 becomes 80.
  m.e11 = r.E1_1 < 0.001 ? 2.0 * m.d : r.E1_1;
  m.e12 = r.E1_2 < 0.001 ? 2.0 * m.d : r.E1_2;
  m.p1 = r.P1 < 0.001 ? m.e11 + m.e12 : r.P1;
  // With two shear planes plate 2 and the packing lie on both sides of plate 1 and count twice: t1
  // = 10, t2 = 8, tp = 2 gives 30.
  const double layers = m.t1 + m.t2 + m.tp + (m.two_planes ? m.t2 + m.tp : 0.0);
  if (m.pin) {
    // This must precede the next line: e12 keeps the edge distance, while e11 may be replaced by
    // 1.5 · d0. With d = 20, d0 = 22 and no distance entered, e12 is 40 and e11 is 33.
    m.e12 = m.e11;
    if (r.Eye_Option == 0) m.e11 = 1.5 * m.d0;
    m.H = 2.0 * (m.t2 + m.delta) + 2.0 * 0.15 * m.d + m.d + m.t1;
    m.W = 2.0 * (1.5 * m.e11 + 3.0 * m.delta + m.t1);
  } else if (m.rivet) {
    // The 1.4 · d0 beyond the layers is split evenly, as Draw_Bolt_Picture starts the package 0.7
    // · d0 below the upper margin.
    m.H = layers + 2.0 * 0.2 * m.d0 + m.d0;
    m.W = 1.5 * (m.e11 + m.e12) + m.p1;
  } else {
    // Draw_Bolt_Picture uses 1.25 · T_K, plus T_P with two washers, above the package; the rest of
    // this allowance is left below it.
    m.H = layers + b.T_M + 1.5 * b.T_K + 2.0 * b.T_P + 0.15 * m.d;
    // Each outer side gets 1.5 times its edge distance, so a plate that ends at e1 or e2 leaves
    // half that distance for the other plate to run on alone.
    m.W = 1.5 * (m.e11 + m.e12) + m.p1;
  }
  return m;
}

struct Weld_Model {
  double throat, leg, theta, t1, t2, tp, W, H;
  bool in_line, hole_weld;
};

Weld_Model Model_Of(const Weld_Conn_Record &r)
{
  Weld_Model m{};
  const Weld_Record &w = r.Weld;
  m.t1 = r.Plate_1.T, m.t2 = r.Plate_2.T;
  m.tp = r.Packing && w.Type == WELD_FILLET ? r.T_Packing : 0.0;
  // The entered angle is kept for drawing, where the side is passed separately. Only the size
  // calculation below uses the supplementary angle for side 2.
  m.theta = w.Angle;
  const double theta = r.Side == 2 ? 180.0 - w.Angle : w.Angle;
  const double c = std::cos(theta * PI / 360.0);
  // This is the factor from throat to leg: at 90 degrees it is 1.414, so a throat of 5 gives a leg
  // of 7.07. At 180 degrees the cosine is practically zero, and k = 0 avoids a huge model size.
  const double k = std::fabs(c) < 1e-12 ? 0.0 : 1.0 / c;
  m.hole_weld = w.Type == WELD_SLOT || w.Type == WELD_PLUG;
  if (m.hole_weld) {
    m.H = 2.0 * w.Hole_D;
    m.W = w.Hole_L + 3.0 * w.Hole_D;
  } else if (w.Type == WELD_BUTT && w.Angle < 0.001) {
    m.in_line = true;
    // Full penetration is limited by the thinner plate; otherwise the entered throat counts.
    m.throat = w.Full_Penetration ? std::min(m.t1, m.t2) : w.A;
    m.H = std::max(m.t1, m.t2);
    m.W = 3.0 * m.H;
  } else {
    m.throat = w.Type == WELD_FILLET ? w.A : w.Full_Penetration ? m.t2 : w.A;
    m.leg = w.Type == WELD_FILLET ? k * w.A : m.throat;
    // The first term is the height the weld reaches, sin(theta) times its leg. If that stays below
    // the packing thickness, more room is added: a throat of 5 at 90 degrees reaches 7.07, so a
    // packing of 10 adds 10 mm and one of 5 adds nothing.
    const double extra = std::cos((90.0 - theta) * PI / 180.0) * k * m.throat < m.tp - 0.001 ? 2.0 * m.throat : 0.0;
    // G is the free length on each side of plate 2 and also its height above the lower plate. With
    // t1 = 10, t2 = 8, a fillet throat of 5 at 90 degrees and no packing, G is 15, H is 25 and W
    // is 38.
    const double G = std::max(1.5 * m.t1, 1.2 * m.leg) + extra;
    m.H = m.t1 + m.tp + G;
    m.W = 2.0 * G + m.t2;
  }
  return m;
}

struct TStub_Model {
  double e, m, w, tf, tb, b, r, d, hole, W, H;
  bool four;
  int part;
};

TStub_Model Model_Of(const TStub_Record &t)
{
  TStub_Model m{};
  m.four = t.N_Sr == 4;
  m.part = t.Part;
  m.e = t.E, m.m = t.M, m.w = t.W;
  m.tf = t.Flange.T;
  m.tb = t.Backing_Plates ? t.T_Bp : 0.0;
  // The thinner limit decides: tf = 15 and m = 40 give min(5, 6.67) = 5.
  m.r = std::min(m.tf / 3.0, m.m / 6.0);
  m.d = t.Bolt.D;
  m.hole = m.d + 2.0 * (t.Bolt.Hole_Type == 1 ? t.Bolt.Hole_Extra : t.Bolt.Delta_D);
  // Part 2 has its own distances E1 and M1 and neither a second bolt spacing nor backing plates.
  // With four bolts, w = 0 makes the two axes on each side coincide.
  if (m.part == 2) {
    m.e = t.E1, m.m = t.M1, m.w = 0.0, m.tb = 0.0;
    m.b = m.four && t.Stiffener.T > 0.1 ? t.Stiffener.T : 2.0 * (m.tf - m.r);
  } else {
    // The web thickness is used only with four bolts and a real value. Otherwise a width is
    // derived from the flange: tf = 15 and r = 5 give 20.
    m.b = m.four && t.T_W > 0.1 ? t.T_W : 2.0 * (m.tf - m.r);
    if (m.part == 1) m.tb = 0.0;
    if (!m.four) m.w = 0.0;
  }
  // The 0.8 · r is the strip between the end of m and the web face. With e = 30, w = 0, m = 40, r
  // = 5 and b = 20 the width is 2 · 74 + 20 = 168.
  m.W = 2.0 * (m.e + m.w + m.m + 0.8 * m.r) + m.b;
  m.H = m.tf + 2.0 * (t.Bolt.T_P + t.Bolt.T_K + m.tb);
  return m;
}

struct Compr_Model {
  double t, l, c1, c2, ts, right, W, H;
  bool flange_view;
};

Compr_Model Model_Of(const TStub_Compr_Record &r)
{
  Compr_Model m{};
  m.t = r.Plate.T, m.l = r.Plate.L, m.c1 = r.C_1, m.c2 = r.C_2, m.ts = r.T_S;
  // c_2 = 0 stands for a width to be computed: the base plate under a column plate.
  m.right = m.c2 < 0.1 ? m.l - m.c1 - m.ts : m.c2;
  m.flange_view = m.c2 > 0.1;
  // For the base plate this adds up to the plate length: l = 200, c1 = 50 and ts = 10 give right =
  // 140 and W = 200.
  m.W = m.c1 + m.ts + m.right;
  // The plate takes t of this height and the part standing on it 1.2 · t, the H2 of the paint.
  m.H = 2.2 * m.t;
  return m;
}

// Prepare and paint have to use the same margins, or the reported height would not match the
// picture drawn. Several paint functions also write the top margin as a plain 10.
const Margins BOLT_MARGINS = {10, 10, 10, 10}, WELD_MARGINS = {10, 10, 10, 10}, TSTUB_MARGINS = {15, 10, 10, 15},
              COMPR_MARGINS = {10, 10, 10, 10};

// Height of a prepared picture in a rectangle w × h.
template <typename Record>
int Picture_Height(const Preview_State<Record> &state, const Margins &margins, int w, int h)
{
  if (state.failed) return ERROR_NOTE_HEIGHT;
  const auto model = Model_Of(state.calc);
  Frame f;
  // With the corner at 0, 0 the shrunk y2 is the height. If the height limits the scale, the full
  // h comes back.
  if (!Fit_Frame(model.W, model.H, margins, 0, 0, w, h, &f)) return 0;
  return f.y2 - f.y1;
}

// The copy in N and mm, checked twice (the first run fills what the second judges); the record
// itself is only read.
template <typename Record, typename From, typename Check>
int Prepare_Preview(Preview_State<Record> &state, const Record *record, From from_sheet, Check check,
                    const Margins &margins, int w, int h)
{
  // The record must not be null, as it is copied at once. Later edits to it do not show until it
  // is prepared again.
  state.owner = record;
  state.calc = *record;
  from_sheet(&state.calc);
  check(&state.calc);
  state.failed = check(&state.calc);
  return Preview_Picture_Height = Picture_Height(state, margins, w, h);
}

// The frame of a paint, or false when the picture shows the error note or nothing.
template <typename Record>
bool Begin_Paint(const Preview_State<Record> &state, const void *user, const Margins &margins, int x1, int y1, int x2,
                 int y2, Frame *f)
{
  // The null test is needed because a null user pointer would otherwise match a state that was
  // never prepared.
  if (state.owner == nullptr || state.owner != user) return false;
  if (state.failed) {
    Draw_Error_Note(x1, y1);
    return false;
  }
  const auto model = Model_Of(state.calc);
  if (!Fit_Frame(model.W, model.H, margins, x1, y1, x2, y2, f)) return false;
  // Only the shrunk frame is cleared, not the whole rectangle handed to the paint.
  Fill_Screen_Rect(f->x1, f->y1, f->x2, f->y2, GetZEBColor(-21));
  return true;
}

// A plate band from xa to xb, cut at the holes (centres, width hole); the open ends get no edge.
void Plate_Band(int xa, int xb, int y, int t, const int *holes, int n, int hole, int fill, bool open_left,
                bool open_right)
{
  // A plate whose thickness scales to no pixels is left out altogether.
  if (t <= 0) return;
  const Saved_Screen_Colour saved;
  int from = xa;
  // There is one strip more than there are holes, and the centres must run from left to right.
  // With xa = 0, xb = 200, holes at 50 and 130 and width 20 the strips are 0 to 40, 60 to 120 and
  // 140 to 200.
  for (int i = 0; i <= n; ++i) {
    const int to = i < n ? holes[i] - hole / 2 : xb;
    // Coinciding or overlapping holes leave no strip between them, which happens for the doubled
    // axes of a part 2 T-stub with four bolts.
    if (to > from) {
      Fill_Screen_Rect(from, y, to, y + t, fill);
      Line(from, y, to, y);
      Line(from, y + t, to, y + t);
      // Edges at a hole are drawn regardless of the open flags, which concern only the two outer
      // ends.
      if (i > 0 || !open_left) Line(from, y, from, y + t);
      if (i < n || !open_right) Line(to, y, to, y + t);
    }
    // Subtracting the half and adding the full width keeps an odd hole exact: 21 pixels become 10
    // to the left and 11 to the right.
    if (i < n) from = holes[i] - hole / 2 + hole;
  }
}

void Draw_Pin_Picture(const Frame &f, const Bolt_Conn_Record &r, const Bolt_Model &m)
{
  const int XL = f.x1 + BOLT_MARGINS.L, XR = f.x2 - BOLT_MARGINS.R, X = f.x1 + BOLT_MARGINS.L + f.P(m.W) / 2;
  const int Yc = f.y1 + BOLT_MARGINS.T + f.P(m.H) / 2;
  const int t1 = f.P(m.t1), t2 = f.P(m.t2), dl = f.P(m.delta);
  const int grey = Rgb(224, 224, 224), blue = Rgb(213, 213, 255);
  const int fill1 = (r.Options & BC_OPT_PLATE1_NO_PROOF) ? grey : blue;
  const int fill2 = (r.Options & BC_OPT_PLATE2_NO_PROOF) ? grey : blue;
  // The two outer eye bars form one fork, joined beyond the pin; its far end stays open (white).
  const int top = Yc - t1 / 2 - dl - t2, bottom = Yc - t1 / 2 + t1 + dl + t2, XE = X + f.P(m.e12);
  // The slot of the fork starts 1.5 · e11 left of the pin, since half the model width is 1.5 · e11
  // + 3 · delta + t1. Plate 1 reaches only e11, so a gap stays in front of its end.
  const int XJ = XL + f.P(m.t1 + 3.0 * m.delta);
  // The outline runs along the top, back under the upper bar to XJ, down to the lower bar, out
  // along it and back along the bottom.
  int xs[8] = {XL, XE, XE, XJ, XJ, XE, XE, XL};
  int ys[8] = {top, top, top + t2, top + t2, bottom - t2, bottom - t2, bottom, bottom};
  Draw_Screen_Filled_Polygon(8, xs, ys, fill2, 1, Black());
  // This covers the black left edge of the polygon and so has to follow it.
  Draw_Screen_Line_Coloured(XL, top, XL, bottom, Rgb(255, 255, 255), 1);
  const int hole = f.P(m.d0), p1x = X - f.P(m.e11);
  Plate_Band(p1x, XR, Yc - t1 / 2, t1, &X, 1, hole, fill1, false, true);
  Draw_Screen_Fastener_At(X, Yc, f.s, &r.Bolt, t1, t2, 0, dl);
  Dashed(X, f.y1 + 2, X, f.y2 - 2);
  Draw_Screen_Measure_Line(XR - 25, Yc - t1 / 2, XR - 25, Yc - t1 / 2 + t1, "t1", 1);
  Draw_Screen_Measure_Line(XJ + 8, top, XJ + 8, top + t2, "t2", 1);
  if (dl >= 1) Draw_Screen_Measure_Line(XJ + 30, top + t2, XJ + 30, Yc - t1 / 2, "Δt", 1);
  // With option 0, e11 is derived from the hole and is not an entered e1, so it gets no dimension.
  if (r.Eye_Option > 0) Draw_Screen_Measure_Line(p1x, f.y2 - 3, X, f.y2 - 3, "e1", 0);
  Draw_Screen_Measure_Line(X - hole / 2, f.y2 - 3, X - hole / 2 + hole, f.y2 - 3, "d0", 0);
}

void Draw_Bolt_Picture(const Frame &f, const Bolt_Conn_Record &r, const Bolt_Model &m)
{
  const Bolt_Record &b = r.Bolt;
  const int XL = f.x1 + BOLT_MARGINS.L, XR = f.x2 - BOLT_MARGINS.R;
  const int X1 = XL + f.P(1.5 * m.e11);
  int axes[2] = {X1, X1 + f.P(m.p1)};
  const int n = m.p1 > 0.1 ? 2 : 1, Xlast = axes[n - 1];
  const int t1 = f.P(m.t1), t2 = f.P(m.t2), tp = f.P(m.tp);
  // This must stay within the height that Model_Of allows beyond the layers.
  const double above = m.rivet ? 0.7 * m.d0 : b.T_K + (b.Washers == 2 ? b.T_P : 0.0) + 0.25 * b.T_K;
  const int top = f.y1 + BOLT_MARGINS.T + f.P(above);
  const int hole = f.P(m.d0);
  const int blue = Rgb(213, 213, 255), grey = Rgb(224, 224, 224), khaki = Rgb(228, 228, 196);
  const int fill2 = (r.Options & BC_OPT_PLATE2_NO_PROOF) ? grey : blue;
  const int e11 = f.P(m.e11), e12 = f.P(m.e12), d3 = f.P(3.0 * m.d);
  // Plate 1 runs on to the right edge, plate 2 (and the filler) to the left edge.
  const int p1_left = e11 > 0 ? X1 - e11 : X1 - d3, p2_right = e12 > 0 ? Xlast + e12 : Xlast + d3;
  // From here y walks down the package, and each layer must be drawn before y moves past it. With
  // two planes, top = 0, t2 = 8, tp = 2 and t1 = 10, plate 1 starts at 10, the lower filler at 20
  // and the lower plate 2 at 22.
  int y = top;
  auto plate2 = [&](int yy) {
    Plate_Band(XL, p2_right, yy, t2, axes, n, hole, fill2, true, e12 <= 0);
  };
  auto filler = [&](int yy) {
    if (tp > 0) Plate_Band(XL, p2_right, yy, tp, axes, n, hole, khaki, true, e12 <= 0);
  };
  if (m.two_planes) {
    plate2(y);
    y += t2;
    filler(y);
    y += tp;
  }
  const int plate1_top = y;
  Plate_Band(p1_left, XR, y, t1, axes, n, hole, blue, e11 <= 0, true);
  y += t1;
  // The fasteners are placed by the lower face of plate 1, the shear joint nearest the lower plate
  // 2.
  const int ref = y;
  filler(y);
  const int filler_top = y;
  y += tp;
  const int plate2_top = y;
  plate2(y);
  const int package_top = top, package_bottom = y + t2;
  // Everything above the reference counts as one thickness: t1 alone with one plane, t2 + tp + t1
  // with two.
  const int t1_pkg = ref - package_top;
  for (int i = 0; i < n; ++i) {
    // The whole hole is filled through the package first, so that the fastener drawn next lies
    // over the filling.
    if (b.Kind == BOLT_KIND_INJECTION)
      Fill_Screen_Rect(axes[i] - hole / 2, package_top, axes[i] - hole / 2 + hole, package_bottom, Rgb(255, 231, 206));
    Draw_Screen_Fastener_At(axes[i], ref, f.s, &b, t1_pkg, t2, tp, 0);
    Dashed(axes[i], f.y1 + 2, axes[i], f.y2 - 2);
  }
  Draw_Screen_Measure_Line(XR - 25, plate1_top, XR - 25, plate1_top + t1, "t1", 1);
  Draw_Screen_Measure_Line(XL + 8, plate2_top, XL + 8, plate2_top + t2, "t2", 1);
  if (tp > 0) Draw_Screen_Measure_Line(XL + 30, filler_top, XL + 30, filler_top + tp, "tp", 1);
  const int yd = f.y2 - 3;
  Draw_Screen_Measure_Line(X1 - e11, yd, X1, yd, "e1", 0);
  Draw_Screen_Measure_Line(Xlast, yd, Xlast + e12, yd, "e2", 0);
  if (n == 2) Draw_Screen_Measure_Line(axes[0], yd, axes[1], yd, "p1", 0);
}

void Draw_Hole_Weld_Picture(const Frame &f, const Weld_Conn_Record &r)
{
  const Weld_Record &w = r.Weld;
  const int XC = (f.x1 + f.x2) / 2, YC = (f.y1 + f.y2) / 2;
  // The length is at least the diameter, so straight is never negative and a missing length gives
  // a round hole.
  const int d = f.P(w.Hole_D), l = std::max(f.P(w.Hole_L), d), straight = l - d;
  const int XL = f.x1 + WELD_MARGINS.L, XR = f.x2 - WELD_MARGINS.R;
  const int top = f.y1 + WELD_MARGINS.T, bottom = f.y2 - WELD_MARGINS.B;
  // Plate 1 underneath on the right, plate 2 with the hole on top on the left; each continues
  // beyond its dashed edge.
  const int p1_left = XC - l / 2, p2_right = XC + l / 2 + 3 * d / 4;
  Fill_Screen_Rect(p1_left, top, XR, bottom, Rgb(213, 213, 255));
  Fill_Screen_Rect(XL, top, p2_right, bottom, Rgb(196, 196, 255));
  Dashed(p1_left, top, p1_left, bottom);
  Dashed(p2_right, top, p2_right, bottom);
  Draw_Screen_Text(p2_right + 6, bottom - 4, "Blech 1", 0, Black(), 0);
  // Two half discs and a rectangle between them form the slot. With straight = 0 the half discs
  // meet as a circle, and the straight edges are skipped.
  auto slot = [&](int radius, int fill) {
    const int xa = XC - straight / 2, xb = xa + straight;
    Draw_Screen_Arc_Segment(xa, YC, radius, 270.0, 180.0, fill, 1);
    Draw_Screen_Arc_Segment(xb, YC, radius, 90.0, 180.0, fill, 1);
    if (straight > 0) {
      Fill_Screen_Rect(xa, YC - radius, xb, YC + radius, fill);
      Line(xa, YC - radius, xb, YC - radius);
      Line(xa, YC + radius, xb, YC + radius);
    }
  };
  slot(d / 2, Rgb(196, 217, 196));
  // The throat a corresponds to a leg of a · √2 along the plate. At one pixel per mm, d = 30 and a
  // = 5 leave an inner radius of about 8.
  const int inner = d / 2 - f.P(w.A * std::sqrt(2.0));
  // In a slot the inner area is repainted in the colour of plate 1, leaving the weld as a ring.
  // Plugs, and slots whose welds meet in the middle, stay filled.
  if (w.Type == WELD_SLOT && inner > 0) {
    slot(inner, Rgb(213, 213, 255));
    Draw_Screen_Measure_Line(XC, YC - d / 2, XC, YC - inner, "a", 1);
  }
  Draw_Screen_Measure_Line(XC + l / 2 + 8, YC - d / 2, XC + l / 2 + 8, YC + d / 2, "d", 1);
  Draw_Screen_Measure_Line(XC - l / 2, YC + d / 2 + 14, XC + l / 2, YC + d / 2 + 14, "l", 0);
}

}  // namespace

// Missing, zero and negative values become 2/3; anything from 0.01 up is kept, without an upper
// limit.
void Clamp_Joint_Coefficient(int, double *number)
{
  if (number && *number < 0.01) *number = 2.0 / 3.0;
}

void Clamp_Bolt_Row_Count(int, double *number)
{
  if (!number) return;
  // Written as a negation so that NaN also becomes 1. Fractions inside the range are not rounded.
  if (!(*number >= 1.0)) *number = 1.0;
  if (*number > TSTUB_MAX_ROWS) *number = TSTUB_MAX_ROWS;
}

// The returned height fits the later paint only if that is given a rectangle of the same w and h,
// and the same record pointer.
int Prepare_Bolt_Conn_Preview(const Bolt_Conn_Record *record, int w, int h)
{
  return Prepare_Preview(Bolt_State, record, Bolt_Conn_from_Sheet_Units,
                         [](Bolt_Conn_Record *r) { return Check_Bolt_Conn(r, nullptr, 0); }, BOLT_MARGINS, w, h);
}

int Prepare_Weld_Conn_Preview(const Weld_Conn_Record *record, int w, int h)
{
  return Prepare_Preview(Weld_State, record, Weld_Conn_from_Sheet_Units,
                         [](Weld_Conn_Record *r) { return Check_Weld_Conn(r, nullptr, 0, 0); }, WELD_MARGINS, w, h);
}

int Prepare_TStub_Preview(const TStub_Record *record, int w, int h)
{
  return Prepare_Preview(TStub_State, record, TStub_from_Sheet_Units,
                         [](TStub_Record *r) { return Check_TStub(r, nullptr, 0, 0); }, TSTUB_MARGINS, w, h);
}

int Prepare_TStub_Compr_Preview(const TStub_Compr_Record *record, int w, int h)
{
  return Prepare_Preview(Compr_State, record, TStub_Compr_from_Sheet_Units,
                         [](TStub_Compr_Record *r) { return Check_TStub_Compr(r, nullptr, 0, 0); }, COMPR_MARGINS, w,
                         h);
}

// The pointer only has to match the prepared owner; everything drawn comes from the stored copy.
void Draw_Bolt_Conn_Preview(int x1, int y1, int x2, int y2, void *record)
{
  Frame f;
  if (!Begin_Paint(Bolt_State, record, BOLT_MARGINS, x1, y1, x2, y2, &f)) return;
  const Saved_Screen_Colour saved;
  const Bolt_Model m = Model_Of(Bolt_State.calc);
  if (m.pin)
    Draw_Pin_Picture(f, Bolt_State.calc, m);
  else
    Draw_Bolt_Picture(f, Bolt_State.calc, m);
}

void Draw_Weld_Conn_Preview(int x1, int y1, int x2, int y2, void *record)
{
  Frame f;
  if (!Begin_Paint(Weld_State, record, WELD_MARGINS, x1, y1, x2, y2, &f)) return;
  const Saved_Screen_Colour saved;
  const Weld_Conn_Record &r = Weld_State.calc;
  const Weld_Model m = Model_Of(r);
  if (m.hole_weld) {
    Draw_Hole_Weld_Picture(f, r);
    return;
  }
  const int x = (f.x1 + f.x2) / 2;
  const int lower = f.P(m.in_line ? std::max(m.t1, m.t2) : m.t1);
  // The upper edge of the lower plate, placed so that the plate rests on the bottom margin.
  const int y = f.y2 - 10 - lower;
  // In line, each plate takes half of W = 3 · H. Otherwise this is the free length G beside plate
  // 2: (38 − 8) / 2 = 15.
  const int width = m.in_line ? f.P(1.5 * m.H) : f.P((m.W - m.t2) / 2.0);
  // The thicknesses go in twice, scaled to pixels for the shape and as rounded mm.
  Draw_Screen_Weld_Plates(x, y, f.P(m.tp), width, f.P(m.tp), f.P(m.t1), f.P(m.t2), Round_To_Int_Bias(m.t1),
                          Round_To_Int_Bias(m.t2), m.in_line ? 0.0 : m.theta, 1, m.in_line, 1);
  Draw_Screen_Weld_Pair(x, y, f.P(m.throat), f.P(r.Weld.Penetration), f.P(m.in_line ? std::min(m.t1, m.t2) : m.t2),
                        f.P(m.tp), r.Weld.Type, r.Weld.Full_Penetration, r.Side, m.in_line ? 0.0 : m.theta, 1, 1);
}

void Draw_TStub_Preview(int x1, int y1, int x2, int y2, void *record)
{
  Frame f;
  if (!Begin_Paint(TStub_State, record, TSTUB_MARGINS, x1, y1, x2, y2, &f)) return;
  const Saved_Screen_Colour saved;
  const TStub_Record &t = TStub_State.calc;
  const TStub_Model m = Model_Of(t);
  const int XC = f.XC(TSTUB_MARGINS, m.W), Wp = f.P(m.W);
  // The flange fills the bottom of the model; the rest of H above it is room for the web and the
  // fasteners.
  const int YB = f.y1 + 10 + f.P(m.H), tf = f.P(m.tf), YT = YB - tf, tb = f.P(m.tb), top = f.y1 + 10;
  const int XL = XC - Wp / 2, XR = XC + Wp / 2;
  const int E = f.P(m.e), Wd = f.P(m.w), M = f.P(m.m), R = f.P(m.r), B = f.P(m.b), hole = f.P(m.hole);
  int axes[4];
  int n = 0;
  // The axes are entered from left to right, as Plate_Band requires, and the right ones mirror the
  // left ones.
  axes[n++] = XL + E;
  if (m.four) axes[n++] = XL + E + Wd;
  if (m.four) axes[n++] = XR - E - Wd;
  axes[n++] = XR - E;
  const int blue_grey = Rgb(196, 196, 255), light_blue = Rgb(213, 213, 255);
  Plate_Band(XL, XR, YT, tf, axes, n, hole, blue_grey, false, false);
  const int wl = XC - B / 2, wr = wl + B;
  Fill_Screen_Rect(wl, top, wr, YT, m.part == 0 ? blue_grey : light_blue);
  // A rolled fillet replaces the lowest R of the web edge, so the web lines stop there. With weld
  // corners they run down to the flange.
  if (m.part == 0) {
    Draw_Screen_Fillet(wl, YT, R, 1, blue_grey, 1);
    Draw_Screen_Fillet(wr, YT, R, 0, blue_grey, 1);
    Line(wl, top, wl, YT - R);
    Line(wr, top, wr, YT - R);
  } else {
    Draw_Screen_Weld_Corner(wl, YT, R, 1, blue_grey);
    Draw_Screen_Weld_Corner(wr, YT, R, 0, blue_grey);
    Line(wl, top, wl, YT);
    Line(wr, top, wr, YT);
  }
  for (int i = 0; i < n; ++i) Draw_Screen_Fastener_At(axes[i], YB - tb, f.s, &t.Bolt, tf, 0, tb, 0);
  if (tb >= 1) {
    // The backing plate stops short of the fillet: with M = 40 and R = 5 it extends 36 from the
    // axis, while the web face is at 44.
    const int towards_web = M - (4 * R) / 5;
    const int peach = Rgb(255, 231, 206);
    if (m.four) {
      Draw_Screen_Plates_Beside_Hole(axes[0], YT - tb, hole, tb, E, Wd / 2, peach);
      // The remainder is used so that two plates between neighbouring bolts fill an odd spacing:
      // 31 pixels split into 15 and 16.
      Draw_Screen_Plates_Beside_Hole(axes[1], YT - tb, hole, tb, Wd - Wd / 2, towards_web, peach);
      Draw_Screen_Plates_Beside_Hole(axes[2], YT - tb, hole, tb, towards_web, Wd - Wd / 2, peach);
      Draw_Screen_Plates_Beside_Hole(axes[3], YT - tb, hole, tb, Wd / 2, E, peach);
    } else {
      Draw_Screen_Plates_Beside_Hole(axes[0], YT - tb, hole, tb, E, towards_web, peach);
      Draw_Screen_Plates_Beside_Hole(axes[1], YT - tb, hole, tb, towards_web, E, peach);
    }
  }
  const int web_line = wl - (4 * R) / 5, inner = m.four ? axes[1] : axes[0];
  Dashed(XL, f.y2, XL, f.y1 + 20);
  // The picture is symmetrical, so only the left half gets axes and dimensions for e, w and m.
  for (int i = 0; i < (m.four ? 2 : 1); ++i) Dashed(axes[i], YB + 5, axes[i], f.y1 + 20);
  Dashed(web_line, YT - 5, web_line, f.y1 + 20);
  const int yd = f.y1 + 20;
  if (m.part == 2) {
    Draw_Screen_Measure_Line(XL, yd, axes[0], yd, "e1", 0);
    Draw_Screen_Measure_Line(axes[0], yd, web_line, yd, "m1", 0);
    Draw_Screen_Measure_Line(wl, yd, wr, yd, "tst", 0);
  } else {
    Draw_Screen_Measure_Line(XL, yd, axes[0], yd, "e", 0);
    if (m.four && Wd >= 1) Draw_Screen_Measure_Line(axes[0], yd, axes[1], yd, "w", 0);
    Draw_Screen_Measure_Line(inner, yd, web_line, yd, "m", 0);
    // With two bolts the drawn web width is derived from the flange and is not an entered tw, so
    // it is not dimensioned.
    if (m.four) Draw_Screen_Measure_Line(wl, yd, wr, yd, "tw", 0);
  }
  Draw_Screen_Measure_Line(f.x1 + 25, YT, f.x1 + 25, YB, "tf", 1);
  if (tb >= 1) Draw_Screen_Measure_Line(f.x1 + 25, YT - tb, f.x1 + 25, YT, "tp", 1);
}

void Draw_TStub_Compr_Preview(int x1, int y1, int x2, int y2, void *record)
{
  Frame f;
  if (!Begin_Paint(Compr_State, record, COMPR_MARGINS, x1, y1, x2, y2, &f)) return;
  const Saved_Screen_Colour saved;
  const Compr_Model m = Model_Of(Compr_State.calc);
  const int XC = f.XC(COMPR_MARGINS, m.W);
  const int Tp = f.P(m.t), C1 = f.P(m.c1), Rp = f.P(m.right), Wp = f.P(m.W), H2 = f.P(1.2 * m.t), Q = f.P(0.25 * m.t);
  const int Y0 = f.y1 + 10, Ya = Y0 + H2, Yb = Ya + Tp;
  const int XL = static_cast<int>(XC - Wp / 2.0), XR = static_cast<int>(XC + Wp / 2.0);
  // Both faces are set from the outer edges, so ts is what remains between them and takes up any
  // rounding.
  const int XA = XL + C1, XB = XR - Rp;
  const int light_grey = Rgb(224, 224, 224);
  // The support below the plate spans the full frame and fills the bottom margin.
  Fill_Screen_Rect(f.x1, Yb, f.x2, f.y2, light_grey);
  Line(f.x1, Yb, f.x2, Yb);
  Draw_Screen_Weld_Corner(XA, Ya, Q, 1, light_grey);
  Draw_Screen_Weld_Corner(XB, Ya, Q, 0, light_grey);
  Fill_Screen_Rect(XA, Y0, XB, Ya, Rgb(213, 213, 255));
  Line(XA, Y0, XA, Ya);
  Line(XB, Y0, XB, Ya);
  Rect(XL, Ya, XR, Yb, Rgb(196, 196, 255));
  Dashed(XL, Ya - 5, XL, f.y1 + 20);
  Dashed(XR, Ya - 5, XR, f.y1 + 20);
  if (m.flange_view) {
    Draw_Screen_Measure_Line(f.x1 + 20, Ya, f.x1 + 20, Yb, "tf", 1);
    Draw_Screen_Measure_Line(XA, f.y1 + 20, XL, f.y1 + 20, "c1", 0);
    Draw_Screen_Measure_Line(XR, f.y1 + 20, XB, f.y1 + 20, "c2", 0);
    Draw_Screen_Measure_Line(XB, f.y1 + 20, XA, f.y1 + 20, "ts", 0);
  } else {
    Draw_Screen_Measure_Line(f.x1 + 20, Ya, f.x1 + 20, Yb, "tp", 1);
    Draw_Screen_Measure_Line(XA, f.y1 + 25, XL, f.y1 + 25, "c1", 0);
    Draw_Screen_Measure_Line(XB, f.y1 + 25, XA, f.y1 + 25, "ts", 0);
    // The total length sits 12 pixels above the row with c1 and ts, so that the two dimension
    // lines do not overlap.
    Draw_Screen_Measure_Line(XR, f.y1 + 13, XL, f.y1 + 13, "lp", 0);
  }
}
