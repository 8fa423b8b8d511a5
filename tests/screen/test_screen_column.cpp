// The column in the screen elevation: its top edge with and without a free end, the weld of a
// column web plate, the tension stiffener of an end-plate side, the transverse and the diagonal
// stiffeners.
#include "screen_fixtures.h"
#include "screen_dims_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::uint32_t BLACK = 0x000000;

// The typed joint in 600 x 400 at (100, 50) has the scale 380 / 595 = 0.63866 px/mm (worked in
// the frame's tests): the column face x0 = 100 + 10 + 12 (the end view's labels' room) +
// rnd(200 s = 127.73) = 250, the beam's top edge y0 = 50 + 10 + rnd(180 s = 114.96) = 175, the
// column 128 px deep, its middle at 186. The column's system line runs down its middle: the
// probes stand 10 px beside it.
constexpr int X0 = 250, Y0 = 175, X_MID = 186 + 10;

TEST_F(Screen_Joint_Test, ColumnWithoutFreeEndHasNoTopLine)
{
    Typed_Joint();
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    // Cut at the top of the area (y1 + 10 = 60) and drawn down to 10 px above the bottom.
    EXPECT_EQ(Screen_At(X_MID, 60), Colour_Rgb(213, 213, 255));
    EXPECT_EQ(Screen_At(X_MID, 59), Background_Rgb());
    EXPECT_EQ(Screen_At(X_MID, 440), Colour_Rgb(213, 213, 255));
    EXPECT_EQ(Screen_At(X_MID, 441), Background_Rgb());
    EXPECT_EQ(Screen_At(X0, 100), BLACK);
}

TEST_F(Screen_Joint_Test, ColumnWithFreeEndOfFiftyMillimetres)
{
    Typed_Joint();
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_WELDED;
    s.e1_column = 50;
    // Welded: U = e' = 50, B = 300 + sqrt2 * 7 = 309.90, D = 100: H = 459.90; W = 400 + 100 + 200
    // = 700. sx = (580 - 2 * 12) / 700 = 0.79429 < sy = 380 / 459.90 = 0.82627: y0 = 60 +
    // rnd(50 sx = 39.71) = 100, x0 = 110 + 12 + rnd(200 sx = 158.86) = 281, the column 159 px
    // deep; the top line lies 40 px above y0, at 60.
    const Screen_Measure m = Measure();
    ASSERT_NEAR(m.H, 459.8995, 1e-4);
    ASSERT_DOUBLE_EQ(m.W, 700);
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    const int x_mid = 281 - 79 + 10;
    EXPECT_EQ(Screen_At(x_mid, 60), BLACK);
    EXPECT_EQ(Screen_At(x_mid, 58), Background_Rgb());
    EXPECT_EQ(Screen_At(x_mid, 63), Colour_Rgb(213, 213, 255));
}

// The welded beam on a continuous column stiffened at its lower flange only (12 mm at 300 -
// 10.7 / 2 = 294.65 below the top edge): the web under the top flange stays bare, the one
// stiffener lies at its level. Scale and origin as above (the stiffener changes no extent):
// stiffener centre y0 + rnd(294.65 s = 234.04) = 334, 12 s = 9.53 px deep.
TEST_F(Screen_Joint_Test, WeldedBeamOnAContinuousColumnGetsNoPlateAtItsTopFlange)
{
    Typed_Joint();
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_WELDED;
    s.e1_column = 50;
    Set_Lower_Flange_Stiffener(&g.column);
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    const int x_mid = 281 - 79 + 10;
    for (int y = 101; y <= 112; ++y) EXPECT_EQ(Screen_At(x_mid, y), Colour_Rgb(213, 213, 255)) << y;
    EXPECT_EQ(Screen_At(x_mid, 334), Colour_Rgb(224, 224, 224));
}

// A column web plate 10 x 100 x 150 centred on the stiffener levels (both 0 here: on y0).
class Column_Web_Plate : public Screen_Joint_Test, public ::testing::WithParamInterface<std::pair<double, bool>> {};

TEST_P(Column_Web_Plate, WeldCountsUpToThePlateThickness)
{
    Typed_Joint();
    g.column.web_plate_count = 1;
    g.column.web_plate.T = 10;
    g.column.web_plate.B = 100;
    g.column.web_plate.L = 150;
    g.column.web_plate_weld = GetParam().first;
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    // The plate's top edge at y0 - rnd(75 s = 47.90) = 127; a weld a = 5 grows it by
    // rnd(5 sqrt2 s = 4.52) = 5 px: grey at 124 inside the weld band, the web without weld.
    EXPECT_EQ(Screen_At(X_MID, 130), Colour_Rgb(192, 192, 214));
    EXPECT_EQ(Screen_At(X_MID, 124), GetParam().second ? Colour_Rgb(130, 130, 130) : Colour_Rgb(213, 213, 255));
}

INSTANTIATE_TEST_SUITE_P(Throats, Column_Web_Plate,
                         ::testing::Values(std::make_pair(5.0, true), std::make_pair(10.0, false),
                                           std::make_pair(0.0, false), std::make_pair(9.9995, false)));

// Stiffeners at the tension flange: the first column stiffener lies far below (250 mm).
class Tension_Stiffener : public Screen_Joint_Test, public ::testing::WithParamInterface<std::pair<double, bool>> {};

TEST_P(Tension_Stiffener, DrawnAboveATenthOfAMillimetre)
{
    Typed_Joint();
    g.column.stiffeners = 1;
    g.column.stiffener_plate.T = GetParam().first;
    g.column.top_stiffener_position = 250;
    g.column.stiffener_spacing = 0;
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    // 12 mm: from y0 down rnd(12 s = 7.66) = 8 px, light grey across the clear web.
    EXPECT_EQ(Screen_At(X_MID, Y0 + 4), GetParam().second ? Colour_Rgb(224, 224, 224) : Colour_Rgb(213, 213, 255));
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, Tension_Stiffener,
                         ::testing::Values(std::make_pair(12.0, true), std::make_pair(0.1, false),
                                           std::make_pair(0.0, false)));

} // namespace

// Transverse column stiffeners on the hand-laid joint of the chain tests (scale 0.5, near face
// x0 = 150, beam top y0 = 60; column h_c 200, flanges 10: inner faces at 145 and 55, clear web
// 180 mm). The first stiffener, 10 thick, at 100 mm: y = 60 + R(50) = 110, R(2.5) = 3 px either
// side, from the near flange's inner face 145 over its length (0: the clear web, R(90) = 90 px
// to 55; 100 mm: R(50) = 50 px to 95). Welds of throat a: leg R(a sqrt2 s), for a = 5 R(3.54) =
// 4 px, at the near flange below and above the plate (quadrants 2 and 1), at the far flange's
// inner face (55) with the two-flange flag (quadrants 3 and 0); a = 0.05 gives w = 0.07 mm, no
// welds. A second level 60 mm lower (R(30) = 30 px, at y 140) adds a stiffener; a distance of
// 0.8 mm rounds to R(0.4) = 0 px and adds none.
struct Stiffener_Case {
    double length, throat;
    int both_flanges;
    double distance;
    const char* plate;   // the polygon of a stiffener drawn (the lower one with two levels)
    int plates, welds;
};

class Column_Stiffeners : public Screen_Dims, public ::testing::WithParamInterface<Stiffener_Case> {};

TEST_P(Column_Stiffeners, PlatesAndWeldsAtTheirLevels)
{
    const Stiffener_Case c = GetParam();
    Joint_Column_Record& col = g.column;
    col.stiffeners = 1;
    col.stiffener_plate.T = 10;
    col.stiffener_plate.L = c.length;
    col.stiffener_weld_flange = c.throat;
    col.stiffener_full_height = c.both_flanges;
    col.stiffener_spacing = c.distance;
    f.h_c_px = 100;
    side.level_1 = 100;
    side.level_2 = 100 + c.distance;
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    Draw_Screen_Column_Stiffeners(&f, &side, 1);
    Set_Px_Trace(nullptr);
    auto count = [&](const std::string& head) {
        return std::count_if(trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    };
    EXPECT_NE(std::find(trace.begin(), trace.end(), c.plate), trace.end()) << c.plate;
    EXPECT_EQ(count("pxFill 4 "), c.plates);
    EXPECT_EQ(count("pxFill 3 "), c.welds);
    if (c.welds == 0) return;
    EXPECT_NE(std::find(trace.begin(), trace.end(), "pxFill 3 145,113 141,113 145,117"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "pxFill 3 145,107 145,103 141,107"), trace.end());
    const bool far = std::find(trace.begin(), trace.end(), "pxFill 3 55,113 55,117 59,113") != trace.end();
    EXPECT_EQ(far, c.both_flanges != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, Column_Stiffeners,
    ::testing::Values(Stiffener_Case{0, 5, 1, 0, "pxFill 4 145,107 145,113 55,113 55,107", 1, 4},
                      Stiffener_Case{100, 5, 1, 0, "pxFill 4 145,107 145,113 95,113 95,107", 1, 4},
                      Stiffener_Case{0, 0.05, 1, 0, "pxFill 4 145,107 145,113 55,113 55,107", 1, 0},
                      Stiffener_Case{0, 5, 0, 0, "pxFill 4 145,107 145,113 55,113 55,107", 1, 2},
                      Stiffener_Case{0, 5, 0, 60, "pxFill 4 145,137 145,143 55,143 55,137", 2, 4},
                      Stiffener_Case{0, 5, 0, 0.8, "pxFill 4 145,107 145,113 55,113 55,107", 1, 2}));

// The diagonal stiffener of the vertical frame corner on the hand-laid joint of the chain tests
// (scale 0.5, near face x0 = 150, beam top y0 = 60; column h_c 200, flanges 10: inner faces at
// 145 and 55, clear web 180 mm). Levels 0 and 180 mm: the panel 55 .. 145 x 60 .. 150, its
// diagonal at beta = atan(180 / 180) = 45 deg. Plate 20 thick, cut to touch both flanges:
// 180 / cos 45 - 20 tan 45 = 234.56 mm; w = R(10) = 10, h = R(117.28) = 117 px, centred at
// x_c = 55 + R(45) = 100, y_c = 60 + R(45) = 105, turned by pi/2 - beta = pi/4.
// Corners (cos = sin = 0.70711): (105, 163) -> (100 + 44.55, 105 + 37.48) = (145, 143) on the
// near flange; (105, 47) -> (62.52, 60.45) = (63, 61) at the upper level; (95, 47) ->
// (55.45, 67.52) = (56, 68) on the far flange; (95, 163) -> (137.48, 149.55) = (138, 150) at the
// lower level. Welds a 5: legs R(2.5 / cos 22.5) = R(2.71) = 3 px, (2.12, 2.12) -> (2, 2) along
// the diagonals: each in the panel, between a flange or a level and the plate's face.
class Diagonal_Stiffener : public Screen_Dims {
protected:
    void SetUp() override
    {
        Screen_Dims::SetUp();
        g.config = JOINT_FRAME_CORNER;
        g.variant = 1;
        f.corner_vertical = 1;
        f.h_c_px = 100;
        Joint_Column_Record& c = g.column;
        c.stiffeners = 1;
        c.diagonal_stiffeners = 1;
        c.diagonal_plate.T = 20;
        c.stiffener_weld_flange = 5;
        c.stiffener_spacing = 0;
        side.level_1 = 0;
        side.level_2 = 180;
    }
};

TEST_F(Diagonal_Stiffener, WeldsSitInThePanelsCorners)
{
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    Draw_Screen_Column_Stiffeners(&f, &side, 1);
    Set_Px_Trace(nullptr);
    auto has = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line) != trace.end(); };
    EXPECT_TRUE(has("pxFill 4 145,143 63,61 56,68 138,150"));
    EXPECT_TRUE(has("pxFill 3 56,68 56,71 58,70"));      // far flange, down and the plate's lower face
    EXPECT_TRUE(has("pxFill 3 63,61 65,63 66,61"));      // the plate's upper face and the upper level
    EXPECT_TRUE(has("pxFill 3 145,143 145,140 143,141")); // near flange, up and the plate's upper face
    EXPECT_TRUE(has("pxFill 3 138,150 135,150 136,148")); // the lower level and the plate's lower face
}

// The left side mirrors it: near face x0 = 150 with the column to its right (inner faces 155
// and 245), x_c = 245 - R(45) = 200, turned by -pi/4 (sin -0.70711): the upper end's corner on
// the far flange (205, 47) -> (200 + 3.54 + 41.01, 105 - 41.01 + 3.54) = (244.55, 67.52) =
// (245, 68), the lower end's on the near flange (195, 163) -> (155.45, 142.48) = (156, 143);
// the welds turn the other way: (0, 3) and (-2, 2), (0, -3) and (2, -2).
TEST_F(Diagonal_Stiffener, LeftSideIsMirrored)
{
    side.k = 1;
    side.d = -1;
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    Draw_Screen_Column_Stiffeners(&f, &side, -1);
    Set_Px_Trace(nullptr);
    auto has = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line) != trace.end(); };
    EXPECT_TRUE(has("pxFill 3 245,68 245,71 243,70"));
    EXPECT_TRUE(has("pxFill 3 156,143 156,140 158,141"));
}
