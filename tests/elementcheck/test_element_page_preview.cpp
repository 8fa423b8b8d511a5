// Preview pictures of the element pages: a repaint changes neither the record in sheet units nor
// the page globals and shows no message, also when the check fails; the field guards of the T-stub
// pages; the picture's height; and each picture against its golden screenshot.
#include <cstring>
#include <string>
#include "element_fixtures.h"
#include "element_page_host.h"
#include "elementcheck/element_preview.h"
#include "support/golden.h"
#include "support/px_trace.h"
#include <vector>

namespace {

struct Globals {
  int ints[9];
  double doubles[3];
};

Globals Page_Globals()
{
  return {{Bolt_Thread_In_Shear_Plane, Bolt_Single_Lap_One_Row, Bolt_Group_Symmetric, Bolt_Plate2_Without_Proof,
           Bolt_Plate1_Without_Proof, Eye_Bar_Geometry_Check, Eye_Bar_Geometry_Option, Weld_Method_Directional,
           TStub_Four_Bolts},
          {Bolt_Angle_Row_Count_Edit, TStub_Row_Count_Edit, Bolt_Slot_Length}};
}

struct Preview : Element_Check_Test {
  int area = -1;
  void SetUp() override
  {
    Element_Check_Test::SetUp();
    Reset_Screen(1000, 740);
    Init_Screen_Colours();
    Delete_All_View_Areas();
    area = Reserve_View_Area();
  }
  void TearDown() override
  {
    Delete_All_View_Areas();
    Reset_Screen(1280, 1024);
    Element_Check_Test::TearDown();
  }
  // Builds the page of the element (in sheet units), then paints its picture ten times: the
  // element's bytes and the page globals stay, and nothing is said.
  template <typename Element>
  void Expect_Paints_Change_Nothing(int kind, Element *element)
  {
    Build_Element_Page(kind, element, area);
    const View_Area_Item_Record *picture = nullptr;
    for (const View_Area_Item_Record *i = Get_View_Area_Record(area)->first_item; i; i = i->next)
      if (i->type == VIEW_ITEM_DRAW_CALLBACK) picture = i;
    ASSERT_NE(picture, nullptr);
    std::string before(reinterpret_cast<const char *>(element), sizeof *element);
    const Globals globals = Page_Globals();
    testing::internal::CaptureStderr();
    for (int k = 0; k < 10; ++k)
      picture->draw_function(picture->x1, picture->y1, picture->x2, picture->y2, picture->user1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(element), sizeof *element), before);
    const Globals after = Page_Globals();
    EXPECT_EQ(std::memcmp(globals.ints, after.ints, sizeof globals.ints), 0);
    EXPECT_EQ(std::memcmp(globals.doubles, after.doubles, sizeof globals.doubles), 0);
  }
};

// The old pictures converted the record back and forth on every paint: the preload in kN went
// through x1000 and x0.001 each time and drifted; boxes came up while painting.
TEST_F(Preview, RepaintsLeaveTheBoltedConnection)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_C);
  r.Bolt_Conn.Bolt.Given_Preload = 123456.7;
  r.Bolt_Conn.Bolt.Hole_Type = 2;
  r.Bolt_Conn.Bolt.Hole_Extra = 7.3;
  Link_Bolt_Conn(&r);
  Bolt_Conn_to_Sheet_Units(&r.Bolt_Conn);
  Expect_Paints_Change_Nothing(PAGE_BOLT, &r.Bolt_Conn);
  // A failing check (no plate) paints the note and changes nothing either.
  r.Bolt_Conn.Plate_1.T = 0;
  Clear_View_Area(area);
  Expect_Paints_Change_Nothing(PAGE_BOLT, &r.Bolt_Conn);
  EXPECT_EQ(Preview_Picture_Height, 60);
}

TEST_F(Preview, RepaintsLeaveTheOtherElements)
{
  Set_Fillet_Welds(r.Weld_Conn, 1);
  r.Weld_Conn.F_Sigma_Perp = 1234.5;
  Link_Weld_Conn(&r);
  Weld_Conn_to_Sheet_Units(&r.Weld_Conn);
  Expect_Paints_Change_Nothing(PAGE_WELD, &r.Weld_Conn);
  Clear_View_Area(area);
  Set_Column_Flange(r.TStub, 20);
  r.TStub.N_B = 3;
  for (double &F : r.TStub.F_t_Ed) F = 100000.3;
  Link_TStub(&r);
  TStub_to_Sheet_Units(&r.TStub);
  TStub_Row_Count_Edit = 5;  // an edited count the record does not hold yet
  Expect_Paints_Change_Nothing(PAGE_TSTUB, &r.TStub);
  Clear_View_Area(area);
  Set_Base_Plate(r.TStub_Compr);
  Link_TStub_Compr(&r);
  TStub_Compr_to_Sheet_Units(&r.TStub_Compr);
  Expect_Paints_Change_Nothing(PAGE_TSTUB_COMPR, &r.TStub_Compr);
}

TEST_F(Preview, FieldGuardsOfTheTStubPages)
{
  struct Case {
    void (*guard)(int, double *);
    double in, out;
  };
  const Case cases[] = {{Clamp_Bolt_Row_Count, 25, 20},  {Clamp_Bolt_Row_Count, 0.4, 1},
                        {Clamp_Bolt_Row_Count, 2.95, 2.95}, {Clamp_Joint_Coefficient, 0, 2.0 / 3.0},
                        {Clamp_Joint_Coefficient, 0.5, 0.5}};
  for (const Case &c : cases) {
    double v = c.in;
    c.guard(0, &v);
    EXPECT_DOUBLE_EQ(v, c.out) << c.in;
  }
}

// A base plate 400 mm long in a 452 x 160 rectangle: the model is W = l = 400 mm wide and
// H = 2.2 t high; the width governs, s = (452 - 20) / 400 = 1.08 px/mm, and the height shrinks to
// trunc(20 + H s): t = 20: H = 44 mm, trunc(20 + 47.52) = 67 px; t = 50: H = 110 mm, 20 + 118.8 = 138 px.
TEST_F(Preview, WideLowModelShrinksThePictureHeight)
{
  Set_Base_Plate(r.TStub_Compr);
  EXPECT_EQ(Prepare_TStub_Compr_Preview(&r.TStub_Compr, 452, 160), 67);
  EXPECT_EQ(Preview_Picture_Height, 67);
  r.TStub_Compr.Plate.T = 50;
  EXPECT_EQ(Prepare_TStub_Compr_Preview(&r.TStub_Compr, 452, 160), 138);
  r.TStub_Compr.Plate.T = 0;  // no model
  r.TStub_Compr.C_1 = r.TStub_Compr.T_S = 0;
  EXPECT_EQ(Prepare_TStub_Compr_Preview(&r.TStub_Compr, 452, 160), 60);  // the check fails first
}

// A bolt without a nut side (t2 below one pixel) ends square at the package's face and only its
// sides are outlined; with a nut side its chamfered end below the nut is outlined in black.
TEST_F(Preview, ShankEndIsOutlinedOnlyWithANutSide)
{
  Bolt_Record b{};
  Init_Bolt(&b);
  Set_Bolt_Defaults(&b);
  Check_Bolt(&b, nullptr, 0);
  const int x = 200, y = 100;
  auto lowest_drawn = [&]() {
    for (int yy = 299; yy > y; --yy)
      if (Screen_Canvas().pixel(x, yy) != 0xFFFFFFu) return yy;
    return y;
  };
  for (const int t2 : {0, 10}) {
    SCOPED_TRACE(t2);
    Reset_Screen(400, 300);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 399, 299);
    Draw_Screen_Fastener(x, y, &b, 2.0, 20, t2, 0, 0);
    const std::uint32_t end = Screen_Canvas().pixel(x, lowest_drawn());
    if (t2 == 0)
      EXPECT_NE(end, 0x000000u);
    else
      EXPECT_EQ(end, 0x000000u);
  }
}

// Each picture alone on a 480 x 230 screen in the rectangle (10, 10)-(469, 219), desktop colour
// around it, against its golden.
struct Picture_Case {
  const char *golden;
  void (*setup)(Element_Check_Record &);
  int kind;
};

void Bolt_Picture(Element_Check_Record &r)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  r.Bolt_Conn.Packing = 1;
  r.Bolt_Conn.T_Packing = 4;
}
}

namespace {
void Rivet_Picture(Element_Check_Record &r)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  r.Bolt_Conn.Bolt.Kind = BOLT_KIND_RIVET;
  r.Bolt_Conn.Bolt.Hole_D = 21;
  r.Bolt_Conn.Shear_Planes = 2;
}
void Pin_Picture(Element_Check_Record &r)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  Bolt_Record &b = r.Bolt_Conn.Bolt;
  b.Kind = BOLT_KIND_PIN;
  b.Pin_D = 30;
  b.Hole_D = 31;
  r.Bolt_Conn.Eye_Clearance = 2;
  r.Bolt_Conn.Plate_2.T = 8;
  r.Bolt_Conn.Plate_1.T = 15;
  r.Bolt_Conn.Eye_Option = 1;
  r.Bolt_Conn.E1_1 = 50;
}
void Fillet_Picture(Element_Check_Record &r) { Set_Fillet_Welds(r.Weld_Conn, 1); }
void Butt_Picture(Element_Check_Record &r)
{
  Set_Fillet_Welds(r.Weld_Conn, 1);
  r.Weld_Conn.Weld.Type = WELD_BUTT;
  r.Weld_Conn.Weld.Angle = 0;
  r.Weld_Conn.Weld.Full_Penetration = 1;
  r.Weld_Conn.Plate_1.T = 12;
}
void Slot_Picture(Element_Check_Record &r)
{
  Set_Fillet_Welds(r.Weld_Conn, 1);
  r.Weld_Conn.Weld.Type = WELD_SLOT;
  r.Weld_Conn.Weld.Hole_D = 40;  // at least 4 t (EN 1993-1-8 4.3.5)
  r.Weld_Conn.Weld.Hole_L = 120;
  r.Weld_Conn.Plate_1.T = 10;
  r.Weld_Conn.Plate_2.T = 10;
}
void TStub_Picture(Element_Check_Record &r)
{
  Set_Column_Flange(r.TStub, 20);
  r.TStub.Backing_Plates = 1;
  r.TStub.T_Bp = 10;
}
void TStub_Four_Picture(Element_Check_Record &r)
{
  Set_Column_Flange(r.TStub, 20);
  r.TStub.N_Sr = 4;
  r.TStub.W = 60;
  r.TStub.T_W = 12;
  r.TStub.Part = TSTUB_PART_END_PLATE;
  r.TStub.Stiffener.T = 12;
}
void Base_Plate_Picture(Element_Check_Record &r) { Set_Base_Plate(r.TStub_Compr); }
void Flange_Picture(Element_Check_Record &r)
{
  Set_Base_Plate(r.TStub_Compr);
  r.TStub_Compr.C_2 = 50;
}

TEST_F(Preview, PicturesMatchTheirGoldens)
{
  const Picture_Case cases[] = {
      {"preview_bolt", Bolt_Picture, PAGE_BOLT},           {"preview_rivet", Rivet_Picture, PAGE_BOLT},
      {"preview_pin", Pin_Picture, PAGE_BOLT},             {"preview_fillet", Fillet_Picture, PAGE_WELD},
      {"preview_butt", Butt_Picture, PAGE_WELD},           {"preview_slot", Slot_Picture, PAGE_WELD},
      {"preview_tstub", TStub_Picture, PAGE_TSTUB},        {"preview_tstub_four", TStub_Four_Picture, PAGE_TSTUB},
      {"preview_base_plate", Base_Plate_Picture, PAGE_TSTUB_COMPR}, {"preview_flange", Flange_Picture, PAGE_TSTUB_COMPR},
  };
  for (const Picture_Case &c : cases) {
    SCOPED_TRACE(c.golden);
    Init_Element_Check(&r);
    c.setup(r);
    Reset_Screen(480, 230);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 479, 229);
    const int x1 = 10, y1 = 10, x2 = 469, y2 = 219;
    switch (c.kind) {
    case PAGE_BOLT:
      Link_Bolt_Conn(&r);
      Bolt_Conn_to_Sheet_Units(&r.Bolt_Conn);
      Prepare_Bolt_Conn_Preview(&r.Bolt_Conn, x2 - x1, y2 - y1);
      Draw_Bolt_Conn_Preview(x1, y1, x2, y2, &r.Bolt_Conn);
      break;
    case PAGE_WELD:
      Link_Weld_Conn(&r);
      Weld_Conn_to_Sheet_Units(&r.Weld_Conn);
      Prepare_Weld_Conn_Preview(&r.Weld_Conn, x2 - x1, y2 - y1);
      Draw_Weld_Conn_Preview(x1, y1, x2, y2, &r.Weld_Conn);
      break;
    case PAGE_TSTUB:
      Link_TStub(&r);
      TStub_to_Sheet_Units(&r.TStub);
      Prepare_TStub_Preview(&r.TStub, x2 - x1, y2 - y1);
      Draw_TStub_Preview(x1, y1, x2, y2, &r.TStub);
      break;
    default:
      Link_TStub_Compr(&r);
      TStub_Compr_to_Sheet_Units(&r.TStub_Compr);
      Prepare_TStub_Compr_Preview(&r.TStub_Compr, x2 - x1, y2 - y1);
      Draw_TStub_Compr_Preview(x1, y1, x2, y2, &r.TStub_Compr);
    }
    EXPECT_GT(Preview_Picture_Height, 60) << "no picture";
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), c.golden));
  }
}

}  // namespace

namespace {

using Picture_Parts = Px_Trace_Test;

// A hexagon head of width f = 24 on y = 100 at x = 100: the eight points from (x - f/2, y - e) round
// to (x - f/2 + f/12, y), filled and outlined (8 lines); the two face edges at x -/+ f/4 from y - e
// to y - e - c; two chamfer marks per edge where d > 0 and two more where e > 0.
TEST_F(Picture_Parts, HexagonSideView)
{
  struct Case {
    int c, d, e;
    const char *fill;
    int lines;
  };
  const Case cases[] = {
      {10, 0, 0, "pxFill 8 88,100 88,90 90,90 110,90 112,90 112,100 110,100 90,100", 8 + 2},
      {8, 2, 0, "pxFill 8 88,100 88,92 90,90 110,90 112,92 112,100 110,100 90,100", 8 + 2 + 4},
      {6, 2, 2, "pxFill 8 88,98 88,92 90,90 110,90 112,92 112,98 110,100 90,100", 8 + 2 + 4 + 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fill);
    trace.clear();
    Start_Screen(300, 200);
    Start_Trace();
    Draw_Screen_Hex_Part(100, 100, c.c, c.d, c.e, 24, Screen_Pale_Green);
    EXPECT_EQ(Find("pxFill"), c.fill);
    EXPECT_EQ(Count("pxTkLn") + Count("pxLine"), c.lines);
    const std::string left = "94," + std::to_string(100 - c.e) + " 94," + std::to_string(100 - c.e - c.c);
    const std::string right = "106," + std::to_string(100 - c.e) + " 106," + std::to_string(100 - c.e - c.c);
    int faces = 0;
    for (const std::string &line : trace) faces += line.find(left) != std::string::npos || line.find(right) != std::string::npos;
    EXPECT_EQ(faces, 2);
  }
}

// Weld sections exist for fillet and butt welds only; the welds of a butt joint in line are butt
// welds or nothing.
TEST_F(Picture_Parts, WeldsOfOtherTypesDrawNothing)
{
  struct Case {
    int type;
    bool section, in_line;
  };
  const Case cases[] = {{WELD_FILLET, true, false}, {WELD_SLOT, false, false}, {WELD_BUTT, true, true},
                        {WELD_PLUG, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    trace.clear();
    Start_Screen(300, 200);
    Start_Trace();
    Draw_Screen_Weld_Section(100, 100, 20, 20, 0, c.type, 1, 0, 1);
    EXPECT_EQ(Count("pxFill"), c.section ? 1 : 0);
    trace.clear();
    Draw_Screen_Weld_Pair(100, 100, 6, 0, 20, 0, c.type, 0, 0, 0.0, 1, 1);
    EXPECT_EQ(Count("pxFill") > 0, c.in_line);
    EXPECT_EQ(Count("pxTkLn") + Count("pxLine") > 0, c.in_line);
  }
}

}  // namespace

namespace {

// The base plate's labels: c_2 = 0 is the base-plate view ("tp", "c1", "ts", "lp", the model
// l = 400 mm wide, so the picture shrinks to trunc(20 + 2.2 * 20 * 440 / 400) = 68 px); c_2 = 50 mm
// the flange view ("tf", "c1", "c2", "ts"); c_2 = 0.1 mm asks the check for c_2 >= 1 mm and shows
// the error note.
TEST_F(Preview, BasePlateLabelsFollowTheSecondWidth)
{
  struct Case {
    double c2;
    std::vector<std::string> labels;
    int height;
  };
  const Case cases[] = {{0.0, {"tp", "c1", "ts", "lp"}, 68},
                        {50.0, {"tf", "c1", "c2", "ts"}, 160},
                        {0.1, {"Fehler in den Eingabedaten", "siehe Druckliste"}, 60}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.c2);
    TStub_Compr_Record &t = r.TStub_Compr;
    Set_Base_Plate(t);
    t.C_2 = c.c2;
    TStub_Compr_to_Sheet_Units(&t);
    EXPECT_EQ(Prepare_TStub_Compr_Preview(&t, 460, 160), c.height);
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    Draw_TStub_Compr_Preview(10, 10, 470, 170, &t);
    Set_Px_Trace(nullptr);
    std::vector<std::string> labels;
    for (const std::string &line : trace)
      if (line.rfind("pxText ", 0) == 0) {
        const std::size_t from = line.find('"'), to = line.find('"', from + 1);
        labels.push_back(line.substr(from + 1, to - from - 1));
      }
    EXPECT_EQ(labels, c.labels);
  }
}

}  // namespace
