// The column in the screen elevation: its top edge with and without a free end, the weld of a
// column web plate, the tension stiffener of an end-plate side.
#include "screen_fixtures.h"

namespace {

const std::uint32_t BLACK = 0x000000;

// The typed joint in 600 x 400 at (100, 50) has the scale 380 / 595 = 0.63866 px/mm (worked in
// the frame's tests): the column face x0 = 100 + 10 + rnd(200 s = 127.73) = 238, the beam's top
// edge y0 = 50 + 10 + rnd(180 s = 114.96) = 175, the column 128 px deep, its middle at 174.
constexpr int X0 = 238, Y0 = 175, X_MID = 174;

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
    // = 700. sy = 380 / 459.90 = 0.82627 < sx = 580 / 700. y0 = 60 + rnd(50 sy = 41.31) = 101,
    // x0 = 110 + rnd(200 sy = 165.25) = 275; the top line lies 41 px above y0, at 60.
    const Screen_Measure m = Measure();
    ASSERT_NEAR(m.H, 459.8995, 1e-4);
    ASSERT_DOUBLE_EQ(m.W, 700);
    Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    const int x_mid = 275 - 82;
    EXPECT_EQ(Screen_At(x_mid, 60), BLACK);
    EXPECT_EQ(Screen_At(x_mid, 58), Background_Rgb());
    EXPECT_EQ(Screen_At(x_mid, 63), Colour_Rgb(213, 213, 255));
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
