// Section sketches of the profile series on the screen and in the output list, against their
// dimensions: rolled I-sections (IPE, HEA, HEB, HEM), a welded I-section laid by hand, a channel,
// a rectangular and a circular hollow section from a small profile-manager file written here,
// and the round bar. The scale and the extents are worked by hand in each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gui/px.h"
#include "gui/ruler.h"
#include "material/profman.h"
#include "material/section_sketch.h"
#include "material/section_sketch_draw.h"
#include "thinwall/dwqb.h"
#include "material/profile_outline.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/profile_records.h"
#include "support/screen_pixels.h"

namespace {

struct Manager_Profile {
  const char* name;
  int shape;          // index into "DUTLRKZEFO"
  float h, b, t_w, t_f, r, r2;
};

// Sorted by name, as the manager's file is.
const Manager_Profile Profiles[] = {
    {"HEA200", 0, 19.0f, 20.0f, 0.65f, 1.0f, 1.8f, 0},
    {"HEB200", 0, 20.0f, 20.0f, 0.9f, 1.5f, 1.8f, 0},
    {"HEM200", 0, 22.0f, 20.6f, 1.5f, 2.5f, 1.8f, 0},
    {"IPE300", 0, 30.0f, 15.0f, 0.71f, 1.07f, 1.5f, 0},
    {"QRO200X100X8", 4, 20.0f, 10.0f, 0.8f, 0.8f, 1.2f, 0.8f},
    {"RD30", 9, 3.0f, 3.0f, 0, 0, 0, 0},
    {"RO168.3X8", 5, 16.83f, 16.83f, 0.8f, 0.8f, 0, 0},
    {"UPE200", 1, 20.0f, 8.0f, 0.6f, 1.1f, 1.3f, 0},
};

// Each record holds the section values its sizes give, as the manager writes them.
void Write_Manager_File(const std::string& path)
{
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const Profile_Table_Shape shapes[] = {TABLE_SHAPE_I,   TABLE_SHAPE_CHANNEL, TABLE_SHAPE_TEE,
                                        TABLE_SHAPE_ANGLE, TABLE_SHAPE_BOX,   TABLE_SHAPE_TUBE,
                                        TABLE_SHAPE_Z,   TABLE_SHAPE_ELLIPSE, TABLE_SHAPE_FLAT, TABLE_SHAPE_BAR};
  for (const Manager_Profile& p : Profiles) {
    const Profile_Table_Sizes mm = {10.0 * p.h, 10.0 * p.b, 10.0 * p.t_w, 10.0 * p.t_f, 10.0 * p.r, 10.0 * p.r2, 0, 0};
    float numbers[PROFMAN_NUMBER_COUNT];
    Put_Manager_Numbers(Table_Values_Of(shapes[p.shape], mm).data(), "DUTLRKZEFO"[p.shape], numbers);
    const std::string rec = Manager_Record(p.shape, p.name, numbers);
    std::fwrite(rec.data(), 1, rec.size(), f);
  }
  std::fclose(f);
}

// The welded I-section 400 × 200 mm (cm here), flanges 20 mm, web 10 mm: the web's centre line at
// y = 10, the flanges' at z = 1 and 39; no radii.
Section_Sketch_Record* Welded_I()
{
  Section_Sketch_Record* m = New_Section_Sketch(6, 5);
  const double nodes[6][2] = {{20, 1}, {10, 1}, {0, 1}, {20, 39}, {10, 39}, {0, 39}};
  for (int i = 0; i < 6; ++i) Set_Section_Sketch_Node(m, i, nodes[i][0], nodes[i][1]);
  const int elements[5][2] = {{0, 1}, {1, 2}, {1, 4}, {3, 4}, {4, 5}};
  for (int j = 0; j < 5; ++j) {
    const double t = j == 2 ? 1.0 : 2.0;
    Set_Section_Sketch_Element(m, j, elements[j][0], elements[j][1], 0, t, t, 0, 0, 0, 0, 0, 0);
  }
  return m;
}

// A drawn sketch's painted box and its pixels on a row or column.
struct Painted {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

Painted Painted_Box(int x1, int y1, int x2, int y2)
{
  Painted p;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (Screen_At(x, y) != 0xFFFFFF) {
        p.left = std::min(p.left, x);
        p.right = std::max(p.right, x);
        p.top = std::min(p.top, y);
        p.bottom = std::max(p.bottom, y);
      }
  return p;
}

int Painted_In_Row(int y, int x1, int x2)
{
  int n = 0;
  for (int x = x1; x <= x2; ++x) n += Screen_At(x, y) != 0xFFFFFF;
  return n;
}

int Painted_In_Column(int x, int y1, int y2)
{
  int n = 0;
  for (int y = y1; y <= y2; ++y) n += Screen_At(x, y) != 0xFFFFFF;
  return n;
}

// The points the list's graphic lines hold: " 18 n" and its n point lines, and the edge lines.
struct OLI_Points {
  double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
  int polygons = 0, points = 0, edges = 0;
};

OLI_Points Read_OLI_Points(const std::string& text)
{
  OLI_Points o;
  std::istringstream in(text);
  std::string line;
  int pending = 0;
  while (std::getline(in, line)) {
    double x = 0, y = 0;
    int n = 0;
    if (pending > 0 && std::sscanf(line.c_str(), " %lf %lf", &x, &y) == 2) {
      --pending;
      ++o.points;
      o.x_min = std::min(o.x_min, x);
      o.x_max = std::max(o.x_max, x);
      o.y_min = std::min(o.y_min, y);
      o.y_max = std::max(o.y_max, y);
    } else if (std::sscanf(line.c_str(), " 18 %d", &n) == 1) {
      pending = n;
      ++o.polygons;
    } else if (line.rfind("1 ", 0) == 0) {
      ++o.edges;
    }
  }
  return o;
}

std::string Written(const std::function<void(FILE*)>& write)
{
  FILE* f = std::tmpfile();
  write(f);
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  return text;
}

class Sketch_Draw : public ::testing::Test {
 protected:
  std::string data_dir;
  void SetUp() override
  {
    data_dir = Scratch_Path("sketch_data");
    std::filesystem::create_directories(data_dir);
    Write_Manager_File(data_dir + "/ProfilData.bin");
    setenv("DATA", data_dir.c_str(), 1);
    unsetenv("EXEC");
    Reset_Profile_Manager_State();
    // The outlines are the extended computation's, which the program switches on for its run
    // when it first opens the profile library.
    DWQB_Enabled = 1;
    Reset_Screen(640, 480);
    // The extents are measured on the sketch alone: no ruler around it, unless a test asks.
    Set_Section_Sketch_Screen_Colours(SKETCH_DEFAULT_COLOUR, SKETCH_DEFAULT_COLOUR, 0, SKETCH_DEFAULT_COLOUR,
                                      SKETCH_DEFAULT_COLOUR);
    Set_Section_Sketch_OLI_Style(79, 133, 162, 0, 0, 0, 2, 0);
  }
  void TearDown() override
  {
    Reset_Profile_Manager_State();
    Reset_Lineal();
    Set_Section_Sketch_Screen_Colours(SKETCH_DEFAULT_COLOUR, SKETCH_DEFAULT_COLOUR, 1, SKETCH_DEFAULT_COLOUR,
                                      SKETCH_DEFAULT_COLOUR);
    Reset_Screen(1280, 1024);
  }
  static void Ruler_On(int on)
  {
    Set_Section_Sketch_Screen_Colours(SKETCH_DEFAULT_COLOUR, SKETCH_DEFAULT_COLOUR, on, SKETCH_DEFAULT_COLOUR,
                                      SKETCH_DEFAULT_COLOUR);
  }
};

// Box (100, 50)-(400, 450), 300 × 400 px, and the list box (1, 2)-(7, 10), 6 × 8 cm: the scale
// is the smaller of width/b and height/h.
struct Series_Case {
  const char* name;    // nullptr: the welded I-section
  double b, h;         // cm
  double s_px;         // px per cm: min(300/b, 400/h)
  double s_cm;         // list cm per cm: min(6/b, 8/h)
  double tolerance;    // px and cm of the curved outlines, whose points need not meet the extremes
};

const Series_Case Series[] = {
    {"IPE300", 15, 30, 400.0 / 30, 8.0 / 30, 0},             // 300/15 = 20 > 400/30 = 13.33
    {"HEA200", 20, 19, 15, 6.0 / 20, 0},                      // 300/20 = 15 < 400/19 = 21.05
    {"HEB200", 20, 20, 15, 6.0 / 20, 0},                      // 15 < 20
    {"HEM200", 20.6, 22, 300 / 20.6, 6 / 20.6, 0},            // 14.56 < 18.18
    {nullptr, 20, 40, 10, 0.2, 0},                            // 15 > 10; 0.3 > 0.2
    {"UPE200", 8, 20, 20, 0.4, 0},                            // 37.5 > 20; 0.75 > 0.4
    {"QRO200X100X8", 10, 20, 20, 0.4, 0},                     // 30 > 20; 0.6 > 0.4
    {"RO168.3X8", 16.83, 16.83, 300 / 16.83, 6 / 16.83, 0.01},  // 17.83 < 23.77
    {"RD30", 3, 3, 100, 2, 0.0},                               // 100 < 133; 2 < 2.67
};

void Draw_Case(const Series_Case& c, int x1, int y1, int x2, int y2)
{
  if (c.name != nullptr) {
    Draw_Profile_Sketch_Screen(c.name, x1, y1, x2, y2);
    return;
  }
  Section_Sketch_Record* m = Welded_I();
  Draw_Section_Sketch_Screen(m, x1, y1, x2, y2);
  Free_Section_Sketch(m);
}

} // namespace

TEST_F(Sketch_Draw, ScreenExtentsFollowTheDimensions)
{
  for (const Series_Case& c : Series) {
    Reset_Screen(640, 480);
    Draw_Case(c, 100, 50, 400, 450);
    const Painted p = Painted_Box(0, 0, 639, 479);
    const std::string what = c.name ? c.name : "welded I";
    const double slack = 1 + c.tolerance * c.s_px;
    EXPECT_NEAR(p.left, 100, 1) << what;   // a sharp corner's fill may reach one pixel past it
    EXPECT_NEAR(p.top, 50, 1) << what;
    EXPECT_NEAR(p.right, 100 + c.b * c.s_px, slack) << what;
    EXPECT_NEAR(p.bottom, 50 + c.h * c.s_px, slack) << what;
    EXPECT_FLOAT_EQ(Sketch_Screen_Transform.Scale, static_cast<float>(c.s_px)) << what;
  }
}

// Plate thicknesses in pixels: the web at half height and a flange near its tip. The outline's
// pixels on both faces are painted, so a plate t px thick covers t + 1 pixels.
TEST_F(Sketch_Draw, PlateThicknessesInPixels)
{
  struct Plates {
    const char* name;
    double s, t_w, t_f;
    int web_x;            // a column through the flange near the tip
  };
  // IPE300: s = 13.33 px/cm, t_w = 0.71 cm = 9.5 px, t_f = 1.07 cm = 14.3 px.
  // HEB200: s = 15, t_w = 0.9 cm = 13.5 px, t_f = 1.5 cm = 22.5 px.
  const Plates cases[] = {{"IPE300", 400.0 / 30, 0.71, 1.07, 103}, {"HEB200", 15, 0.9, 1.5, 103}};
  for (const Plates& c : cases) {
    Reset_Screen(640, 480);
    Draw_Profile_Sketch_Screen(c.name, 100, 50, 400, 450);
    const Painted p = Painted_Box(0, 0, 639, 479);
    const int mid = (p.top + p.bottom) / 2;
    EXPECT_NEAR(Painted_In_Row(mid, 0, 639), c.t_w * c.s + 1, 1) << c.name;
    EXPECT_NEAR(Painted_In_Column(c.web_x, p.top, mid), c.t_f * c.s + 1, 1) << c.name;
  }
}

TEST_F(Sketch_Draw, ListExtentsFollowTheDimensions)
{
  for (const Series_Case& c : Series) {
    const std::string text = Written([&](FILE* f) {
      if (c.name != nullptr) {
        Write_Profile_Sketch_OLI(f, c.name, 1, 2, 7, 10);
      } else {
        Section_Sketch_Record* m = Welded_I();
        EXPECT_EQ(Write_Section_Sketch_OLI(f, m, 1, 2, 7, 10), 5);
        Free_Section_Sketch(m);
      }
    });
    const OLI_Points o = Read_OLI_Points(text);
    const std::string what = c.name ? c.name : "welded I";
    const double slack = 1e-5 + c.tolerance * c.s_cm;
    EXPECT_NEAR(o.x_min, 1, 1e-5) << what;
    EXPECT_NEAR(o.x_max, 1 + c.b * c.s_cm, slack) << what;
    EXPECT_NEAR(o.y_min, 2, slack) << what;
    EXPECT_NEAR(o.y_max, 2 + c.h * c.s_cm, slack) << what;
  }
}

// The welded I: five straight elements of six points each. A flange half keeps four of its six
// edges (the two at the web's node are inner lines), the web two (both its nodes are shared):
// 4 × 4 + 2 = 18 edges. The list is mirrored (y to the left) and turned over (z upwards).
TEST_F(Sketch_Draw, WeldedIInTheList)
{
  Section_Sketch_Record* m = Welded_I();
  const std::string text = Written([&](FILE* f) { Write_Section_Sketch_OLI(f, m, 0, 0, 20, 40); });
  Free_Section_Sketch(m);
  EXPECT_EQ(text.rfind("  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 6\n", 0), 0u) << text;
  const OLI_Points o = Read_OLI_Points(text);
  EXPECT_EQ(o.polygons, 5);
  EXPECT_EQ(o.points, 30);
  EXPECT_EQ(o.edges, 18);
  // Element 0 runs from node 0 (y 20, z 1) to the web: its first point, node 0, lies at
  // X = (20 - 20)·1 = 0 and Y = (40 - 1)·1 = 39.
  EXPECT_NE(text.find(" 18 6\n 0.000000 39.000000\n"), std::string::npos);
  EXPECT_NE(text.find("\n 61\n 50 0 0 0\n 60\n1 "), std::string::npos);
}

TEST_F(Sketch_Draw, RoundBarInTheListHasSixtyEdges)
{
  const std::string text = Written([](FILE* f) { Write_Profile_Sketch_OLI(f, "RD30", 0, 0, 3, 3); });
  EXPECT_EQ(text.rfind(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n", 0), 0u) << text;
  const OLI_Points o = Read_OLI_Points(text);
  EXPECT_EQ(o.points, 60);
  EXPECT_EQ(o.edges, 60);
}

// Nothing is drawn or written without a positive width and height, not even the style lines.
TEST_F(Sketch_Draw, FlatModelDrawsNothing)
{
  Section_Sketch_Record* m = New_Section_Sketch(2, 1);
  Set_Section_Sketch_Node(m, 0, 0, 0);
  Set_Section_Sketch_Node(m, 1, 10, 0);
  Set_Section_Sketch_Element(m, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Written([&](FILE* f) { Write_Section_Sketch_OLI(f, m, 0, 0, 10, 10); }), "");
  Draw_Section_Sketch_Screen(m, 10, 10, 200, 200);
  EXPECT_EQ(Painted_Box(0, 0, 639, 479).right, -1);
  Free_Section_Sketch(m);
  EXPECT_EQ(Write_Section_Sketch_OLI(nullptr, nullptr, 0, 0, 1, 1), 0);
  Draw_Section_Sketch_Screen(nullptr, 0, 0, 10, 10);
  Draw_Profile_Sketch_Screen("NOPE", 0, 0, 10, 10);
}

TEST_F(Sketch_Draw, DefaultColours)
{
  Set_Section_Sketch_Screen_Colours(3, 4, 0, 5, 6);
  EXPECT_EQ(Sketch_Screen_Colours.Fill, 3);
  EXPECT_EQ(Sketch_Screen_Colours.Ruler, 0);
  Set_Section_Sketch_Screen_Colours(SKETCH_DEFAULT_COLOUR, SKETCH_DEFAULT_COLOUR, 1, SKETCH_DEFAULT_COLOUR,
                                    SKETCH_DEFAULT_COLOUR);
  EXPECT_EQ(Rgb_Of(Sketch_Screen_Colours.Fill), 0x819DBAu);
  EXPECT_EQ(Rgb_Of(Sketch_Screen_Colours.Line), 0x000000u);
  EXPECT_EQ(Rgb_Of(Sketch_Screen_Colours.Ruler_Colour_1), 0xEDE4CBu);
  EXPECT_EQ(Rgb_Of(Sketch_Screen_Colours.Ruler_Colour_2), 0xA88939u);
  EXPECT_EQ(Rgb_Of(0), 0x000000u);  // colour 0, the line colour at load, is the default's black
}

// All series side by side in boxes of 150 × 150 px.
TEST_F(Sketch_Draw, SeriesGolden)
{
  int k = 0;
  for (const Series_Case& c : Series) {
    const int x = 10 + (k % 4) * 160, y = 10 + (k / 4) * 160;
    Draw_Case(c, x, y, x + 140, y + 140);
    ++k;
  }
  EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "section_sketches"));
}

// The ruler around a sketch: bands 17 px wide from 20 px outside the sketch's box, marked in the
// sketch's centimetres. IPE 300 in the box (100, 50)-(400, 450): s = 400/30 = 13.33 px/cm, the
// sketch 15 cm = 200 px wide, so the ruler spans (80, 30)-(320, 470). The sketch's y runs from its
// right edge (y = 0, mirrored) to the left: the top band's numbered marks of 0, 5, 10 and 15 cm
// stand over the right edge and 66.7, 133.3 and 200 px left of it.
TEST_F(Sketch_Draw, RulerAroundTheSketch)
{
  constexpr std::uint32_t ground = 0xEDE4CB, marks = 0xA88939;
  Ruler_On(1);
  Draw_Profile_Sketch_Screen("IPE300", 100, 50, 400, 450);
  EXPECT_EQ(Screen_At(82, 32), ground);    // the left band's corner
  EXPECT_EQ(Screen_At(318, 468), ground);  // the right band's
  EXPECT_EQ(Screen_At(80, 250), marks);    // the bands' frames
  EXPECT_EQ(Screen_At(320, 250), marks);
  EXPECT_EQ(Screen_At(200, 30), marks);
  EXPECT_EQ(Screen_At(200, 470), marks);
  EXPECT_EQ(Screen_At(200, 20), 0xFFFFFFu);  // nothing beyond them
  // The upper flange's painted row inside the ruler.
  const Painted p = Painted_Box(97, 47, 303, 60);
  ASSERT_GT(p.right, 0);
  EXPECT_NEAR(p.left, 100, 1);
  EXPECT_NEAR(p.right, 300, 1);
  auto mark_near = [&](double x) {
    for (int c = static_cast<int>(std::floor(x)) - 1; c <= static_cast<int>(std::ceil(x)) + 1; ++c)
      if (Screen_At(c, 40) == marks) return true;
    return false;
  };
  for (double cm : {0.0, 5.0, 10.0, 15.0}) EXPECT_TRUE(mark_near(p.right - cm * 400.0 / 30)) << cm;
  EXPECT_FALSE(mark_near(p.right - 2.0 * 400.0 / 30));   // a small mark is 4 px long: not at row 40
  // The left band in z from the top: its numbered mark of 10 cm 133.3 px below the sketch's top.
  bool z_mark = false;
  for (int r = 182; r <= 184; ++r) z_mark = z_mark || Screen_At(90, r) == marks;
  EXPECT_TRUE(z_mark);
  // The sketch lies over the ruler's inner rectangle, which stays white beside it.
  EXPECT_EQ(Screen_At(105, 250), 0xFFFFFFu);
}

TEST_F(Sketch_Draw, NoRulerWhenSwitchedOff)
{
  Ruler_On(0);
  Draw_Profile_Sketch_Screen("IPE300", 100, 50, 400, 450);
  EXPECT_EQ(Screen_At(82, 32), 0xFFFFFFu);
  EXPECT_EQ(Painted_Box(0, 0, 639, 479).left, 100);
}

// The round bar's screen drawing draws the ruler too; the IPE 300 and the round bar as seen.
TEST_F(Sketch_Draw, RulerGolden)
{
  Ruler_On(1);
  Draw_Profile_Sketch_Screen("IPE300", 40, 40, 290, 440);
  Draw_Profile_Sketch_Screen("RD30", 360, 40, 600, 280);
  EXPECT_EQ(Screen_At(342, 22), 0xEDE4CBu);
  EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "section_sketch_ruler"));
}
