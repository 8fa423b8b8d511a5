// Section sketches drawn into a box: every element's outline polygon filled and edged, scaled by
// one factor for both directions and mirrored left to right (the sketch's y runs to the right as
// seen from behind). On the screen z runs downwards; in the output list's graphic y runs upwards,
// so the list turns z over. Edges that end in a node shared by two elements are left out, so the
// joints between plates show no inner lines.
#include "material/section_sketch_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/stdio_table.h"
#include "gui/px.h"
#include "gui/ruler.h"
#include "material/profile_outline.h"
#include "material/profman.h"

// The line colour is the palette's colour 0 (black) from the start; the others are looked up.
Sketch_Screen_Colours_Record Sketch_Screen_Colours = {SKETCH_DEFAULT_COLOUR, 0, 1, SKETCH_DEFAULT_COLOUR,
                                                      SKETCH_DEFAULT_COLOUR};
Sketch_Screen_Transform_Record Sketch_Screen_Transform = {1.0f, 0.0f, 0.0f, 0, 0};
Sketch_OLI_Style_Record Sketch_OLI_Style = {79, 133, 162, 0, 0, 0, 2, 0};

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int BAR_CIRCLE_POINTS = 60;

// A colour code of the GUI library; the default colours are looked up when first used, since the
// palette is not there before the screen is.
int Screen_Colour(int colour, int r, int g, int b)
{
  return colour == SKETCH_DEFAULT_COLOUR ? Nearest_RGB_Color(r, g, b) : colour;
}

struct Sketch_Box {
  double s = 0, y_min = 0, y_max = 0, z_min = 0, z_max = 0;
};

// The scale that fits the extents into the box; false when either extent is not positive.
bool Fit_Box(double y_min, double y_max, double z_min, double z_max, double x1, double y1, double x2, double y2,
             Sketch_Box* box)
{
  const double dy = y_max - y_min, dz = z_max - z_min;
  if (!(dy > 0) || !(dz > 0)) return false;
  box->s = std::min((x2 - x1) / dy, (y2 - y1) / dz);
  box->y_min = y_min;
  box->y_max = y_max;
  box->z_min = z_min;
  box->z_max = z_max;
  return true;
}

// An outline polygon with its edge visibility: edge k runs from point k to point k + 1 (the last
// back to the first).
struct Outline {
  std::vector<double> y, z;
  std::vector<bool> edge_drawn;
};

bool On_Shared_Node(const Section_Sketch_Record* m, const Section_Sketch_Element* e, double y, double z)
{
  for (int node : {e->Node_A, e->Node_B}) {
    const Section_Sketch_Node* n = m->Nodes[node];
    if (n->Use_Count > 1 && n->Y == y && n->Z == z) return true;
  }
  return false;
}

Outline Element_Outline(const Section_Sketch_Record* m, const Section_Sketch_Element* e)
{
  Outline o;
  const int n = e->Outline_Point_Count;
  o.y.assign(e->Points_Y, e->Points_Y + n);
  o.z.assign(e->Points_Z, e->Points_Z + n);
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    o.edge_drawn.push_back(!On_Shared_Node(m, e, o.y[k], o.z[k]) && !On_Shared_Node(m, e, o.y[j], o.z[j]));
  }
  return o;
}

Outline Bar_Outline(const Profile_Manager_Record* r)
{
  Outline o;
  if (r->Shape_Letter == 'F') {
    const double h = r->Numbers[0], b = r->Numbers[1];
    o.y = {0, 0, b, b};
    o.z = {0, h, h, 0};
  } else if (r->Shape_Letter == 'O') {
    const double R = r->Numbers[0] / 2.0;
    for (int k = 0; k < BAR_CIRCLE_POINTS; ++k) {
      o.y.push_back(R * std::cos(6.0 * k * PI / 180.0));
      o.z.push_back(R * std::sin(6.0 * k * PI / 180.0));
    }
  }
  o.edge_drawn.assign(o.y.size(), true);
  return o;
}

void Bar_Extents(const Profile_Manager_Record* r, double* y_min, double* y_max, double* z_min, double* z_max)
{
  if (r->Shape_Letter == 'O') {
    const double R = r->Numbers[0] / 2.0;
    *y_min = *z_min = -R;
    *y_max = *z_max = R;
  } else {
    *y_min = *z_min = 0;
    *y_max = r->Numbers[1];
    *z_max = r->Numbers[0];
  }
}

// ---- screen --------------------------------------------------------------------------------

int Screen_X(const Sketch_Box& b, int x1, double y) { return x1 + static_cast<int>(std::lround((b.y_max - y) * b.s)); }
int Screen_Y(const Sketch_Box& b, int y1, double z) { return y1 + static_cast<int>(std::lround((z - b.z_min) * b.s)); }

void Store_Screen_Transform(const Sketch_Box& b, int x1, int y1)
{
  Sketch_Screen_Transform = {static_cast<float>(b.s), static_cast<float>(b.y_max), static_cast<float>(b.z_min), x1,
                             y1};
}

// The ruler 20 px around the sketch (its bands 17 px wide), drawn before the sketch; it reads the
// stored placement through the four transforms.
void Draw_Sketch_Ruler(const Sketch_Box& b, int x1, int y1)
{
  if (!Sketch_Screen_Colours.Ruler) return;
  Set_Lineal_Type(15);
  Set_Lineal_Color(Screen_Colour(Sketch_Screen_Colours.Ruler_Colour_1, 237, 228, 203),
                   Screen_Colour(Sketch_Screen_Colours.Ruler_Colour_2, 168, 137, 57), 4);
  Set_Lineal_Viewport(17, x1 - 20, y1 - 20, static_cast<int>(std::lround(x1 + (b.y_max - b.y_min) * b.s + 20)),
                      static_cast<int>(std::lround(y1 + (b.z_max - b.z_min) * b.s + 20)));
  Set_Lineal_Transform(Sketch_Y_To_Screen_Column, Sketch_Z_To_Screen_Row, Screen_Column_To_Sketch_Y,
                       Screen_Row_To_Sketch_Z);
  Draw_Lineal();
}

// The GUI library fills at most 72 corners at once: a longer outline (the curved walls of hollow
// sections) is filled row by row, each pixel row between the crossings of its centre with the
// outline's edges, taken in pairs (even-odd), as the library fills a polygon.
void Fill_Screen_Polygon(const std::vector<int>& xs, const std::vector<int>& ys)
{
  const int n = static_cast<int>(xs.size());
  if (n <= 72) {
    pxFill(n, xs.data(), ys.data());
    return;
  }
  const int top = *std::min_element(ys.begin(), ys.end()), bottom = *std::max_element(ys.begin(), ys.end());
  std::vector<double> crossings;
  for (int row = top; row <= bottom; ++row) {
    const double y = row + 0.5;
    crossings.clear();
    for (int k = 0; k < n; ++k) {
      const int j = (k + 1) % n;
      const double ya = ys[k] + 0.5, yb = ys[j] + 0.5;
      if ((ya <= y) == (yb <= y)) continue;
      crossings.push_back(xs[k] + (y - ya) * (xs[j] - xs[k]) / (yb - ya));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      pxLine(static_cast<int>(std::lround(crossings[i])), row, static_cast<int>(std::lround(crossings[i + 1])), row);
  }
}

void Draw_Screen_Outline(const Outline& o, const Sketch_Box& b, int x1, int y1)
{
  const int n = static_cast<int>(o.y.size());
  std::vector<int> xs(n), ys(n);
  for (int k = 0; k < n; ++k) {
    xs[k] = Screen_X(b, x1, o.y[k]);
    ys[k] = Screen_Y(b, y1, o.z[k]);
  }
  pxFgc(Screen_Colour(Sketch_Screen_Colours.Fill, 129, 157, 186));
  Fill_Screen_Polygon(xs, ys);
  pxFgc(Screen_Colour(Sketch_Screen_Colours.Line, 0, 0, 0));
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    if (o.edge_drawn[k]) pxLine(xs[k], ys[k], xs[j], ys[j]);
  }
}

// ---- output list ------------------------------------------------------------------------------

void Write_OLI_Outline(FILE* file, const Outline& o, const Sketch_Box& b, double x1, double y1, int fill_r,
                       int fill_g, int fill_b, int line_r, int line_g, int line_b)
{
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  const size_t n = o.y.size();
  auto X = [&](size_t k) { return x1 + (b.y_max - o.y[k]) * b.s; };
  auto Y = [&](size_t k) { return y1 + (b.z_max - o.z[k]) * b.s; };
  io->fprintf(file, " 61\n");
  io->fprintf(file, " 50 %d %d %d\n", fill_r, fill_g, fill_b);
  io->fprintf(file, " 59\n");
  io->fprintf(file, " 20 33\n");
  io->fprintf(file, " 60\n");
  io->fprintf(file, " 18 %d\n", static_cast<int>(n));
  for (size_t k = 0; k < n; ++k) io->fprintf(file, " %f %f\n", X(k), Y(k));
  io->fprintf(file, " 61\n");
  io->fprintf(file, " 50 %d %d %d\n", line_r, line_g, line_b);
  io->fprintf(file, " 60\n");
  for (size_t k = 0; k < n; ++k) {
    const size_t j = (k + 1) % n;
    if (!o.edge_drawn[k]) continue;
    io->fprintf(file, "1 %f %f", X(k), Y(k));
    io->fprintf(file, " %f %f\n", X(j), Y(j));
  }
}

bool Has_Outline(const Section_Sketch_Element* e) { return e->Outline_Point_Count >= 2; }

} // namespace

void Set_Section_Sketch_Screen_Colours(int fill, int line, int ruler, int ruler_colour_1, int ruler_colour_2)
{
  Sketch_Screen_Colours = {Screen_Colour(fill, 129, 157, 186), Screen_Colour(line, 0, 0, 0), ruler,
                           Screen_Colour(ruler_colour_1, 237, 228, 203), Screen_Colour(ruler_colour_2, 168, 137, 57)};
}

void Set_Section_Sketch_OLI_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b,
                                  int line_width_class, int pattern)
{
  Sketch_OLI_Style = {fill_r, fill_g, fill_b, line_r, line_g, line_b, line_width_class, pattern};
}

int Sketch_Z_To_Screen_Row(float z)
{
  const Sketch_Screen_Transform_Record& t = Sketch_Screen_Transform;
  return static_cast<int>((z - t.Z_Min) * t.Scale + static_cast<float>(t.Y1));
}

int Sketch_Y_To_Screen_Column(float y)
{
  const Sketch_Screen_Transform_Record& t = Sketch_Screen_Transform;
  return static_cast<int>((t.Y_Max - y) * t.Scale + static_cast<float>(t.X1));
}

float Screen_Row_To_Sketch_Z(int row)
{
  const Sketch_Screen_Transform_Record& t = Sketch_Screen_Transform;
  return static_cast<float>(row - t.Y1) / t.Scale + t.Z_Min;
}

float Screen_Column_To_Sketch_Y(int column)
{
  const Sketch_Screen_Transform_Record& t = Sketch_Screen_Transform;
  return t.Y_Max - static_cast<float>(column - t.X1) / t.Scale;
}

void Draw_Section_Sketch(Section_Sketch_Record* m, int x1, int y1, int x2, int y2)
{
  if (m == nullptr) return;
  Calc_Section_Sketch_Outline(m);
  Sketch_Box b;
  if (!Fit_Box(m->Y_Min, m->Y_Max, m->Z_Min, m->Z_Max, x1, y1, x2, y2, &b)) return;
  Store_Screen_Transform(b, x1, y1);
  Draw_Sketch_Ruler(b, x1, y1);
  for (int i = 0; i < m->Element_Count; ++i)
    if (Has_Outline(m->Elements[i])) Draw_Screen_Outline(Element_Outline(m, m->Elements[i]), b, x1, y1);
}

void Draw_Section_Sketch_Screen(Section_Sketch_Record* m, int x1, int y1, int x2, int y2)
{
  if (m != nullptr) Draw_Section_Sketch(m, x1, y1, x2, y2);
}

void Draw_Bar_Sketch_Screen(const Profile_Manager_Record* record, int x1, int y1, int x2, int y2)
{
  if (record == nullptr || (record->Shape_Letter != 'F' && record->Shape_Letter != 'O')) return;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  Bar_Extents(record, &y_min, &y_max, &z_min, &z_max);
  Sketch_Box b;
  if (!Fit_Box(y_min, y_max, z_min, z_max, x1, y1, x2, y2, &b)) return;
  Store_Screen_Transform(b, x1, y1);
  Draw_Sketch_Ruler(b, x1, y1);
  Draw_Screen_Outline(Bar_Outline(record), b, x1, y1);
}

void Draw_Profile_Sketch_Screen(const char* name, int x1, int y1, int x2, int y2)
{
  const Profile_Manager_Record* record = Find_Profile_Manager_Record(name);
  if (record == nullptr) return;
  Section_Sketch_Record* m = Build_Profile_Outline(record);
  if (m == nullptr) {
    if (record->Shape_Letter == 'O') Draw_Bar_Sketch_Screen(record, x1, y1, x2, y2);
    return;
  }
  Draw_Section_Sketch(m, x1, y1, x2, y2);
  Free_Section_Sketch(m);
}

int Write_Section_Sketch_OLI(FILE* file, Section_Sketch_Record* m, double x1, double y1, double x2, double y2)
{
  if (file == nullptr || m == nullptr) return 0;
  const int computed = Calc_Section_Sketch_Outline(m);
  Sketch_Box b;
  if (!Fit_Box(m->Y_Min, m->Y_Max, m->Z_Min, m->Z_Max, x1, y1, x2, y2, &b)) return computed;
  const Sketch_OLI_Style_Record& st = Sketch_OLI_Style;
  Get_ZEB_Stdio()->fprintf(file, "  4 %d\n", st.Line_Width_Class);
  Get_ZEB_Stdio()->fprintf(file, " 20 %d\n", st.Pattern);
  for (int i = 0; i < m->Element_Count; ++i)
    if (Has_Outline(m->Elements[i]))
      Write_OLI_Outline(file, Element_Outline(m, m->Elements[i]), b, x1, y1, st.Fill_R, st.Fill_G, st.Fill_B,
                        st.Line_R, st.Line_G, st.Line_B);
  return m->Element_Count;
}

void Write_Bar_Sketch_OLI(FILE* file, const Profile_Manager_Record* record, double x1, double y1, double x2,
                          double y2)
{
  if (file == nullptr || record == nullptr || (record->Shape_Letter != 'F' && record->Shape_Letter != 'O')) return;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  Bar_Extents(record, &y_min, &y_max, &z_min, &z_max);
  Sketch_Box b;
  if (!Fit_Box(y_min, y_max, z_min, z_max, x1, y1, x2, y2, &b)) return;
  Get_ZEB_Stdio()->fprintf(file, " 4 2\n");
  Write_OLI_Outline(file, Bar_Outline(record), b, x1, y1, 79, 133, 162, 0, 0, 0);
}

void Write_Profile_Sketch_OLI(FILE* file, const char* name, double x1, double y1, double x2, double y2)
{
  const Profile_Manager_Record* record = Find_Profile_Manager_Record(name);
  if (file == nullptr || record == nullptr) return;
  Section_Sketch_Record* m = Build_Profile_Outline(record);
  if (m == nullptr) {
    if (record->Shape_Letter == 'O') Write_Bar_Sketch_OLI(file, record, x1, y1, x2, y2);
    return;
  }
  Write_Section_Sketch_OLI(file, m, x1, y1, x2, y2);
  Free_Section_Sketch(m);
}
