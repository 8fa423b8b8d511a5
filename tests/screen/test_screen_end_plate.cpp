// End plate with its flange welds, bolt rows and separation layer in the screen elevation:
// pixel positions worked by hand from the joint of the stage fixture.
#include "screen_stage_fixture.h"

namespace {

using End_Plate = Stage_Test;

// s = 0.5: P0 = (x0 + R(0.5 g s), y0 - R(u_1 s)) = (100, 100 - R(25) = 75); P1 = (100 + R(10) =
// 110, 75); P2 = (110, 75 + R(150) = 225); P3 = (100, 225).
TEST_F(End_Plate, StandingPlateStandsBeforeTheBeamEnd)
{
    Draw_Screen_End_Plate(&f, &side, 1);
    EXPECT_TRUE(Is(105, 150, f.c_grey_violet));
    EXPECT_TRUE(Is(100, 150, f.c_black));
    EXPECT_TRUE(Is(110, 150, f.c_black));
    EXPECT_TRUE(Is(105, 75, f.c_black));
    EXPECT_TRUE(Is(105, 225, f.c_black));
    EXPECT_TRUE(White(98, 150));
    EXPECT_TRUE(White(105, 73));
    EXPECT_TRUE(White(105, 227));
}

TEST_F(End_Plate, LeftSideFormIsTheMirrorImage)
{
    Draw_Screen_End_Plate(&f, &side, -1);
    EXPECT_TRUE(Is(95, 150, f.c_grey_violet));
    EXPECT_TRUE(Is(90, 150, f.c_black));
    EXPECT_TRUE(White(105, 150));
}

// s = 2: the plate's beam-side face at x = 100 + R(40) = 140.
// Overhang 50: leg a / cos(pi/4) = 7.07 mm fits; R(14.14) = 14 px from (140, 100) along 0 and
// pi/2: the triangle (140, 100), (154, 100), (140, 86). Inner corner of the upper flange at
// y0 + R(20) = 120, start 3 pi/2, opening pi/2, leg 14.
// Flush (u_1 = 0): the leg does not fit; leg R(2 * 5) = 10, start 3 pi/2 (straight down),
// opening pi/2: (140, 100), (140, 110), (150, 100).
// Plate ending inside the flange (u_1 = -5): at the plate's top y0 - R(-10) = 110, start pi/2,
// opening pi/2: (140, 110), (140, 100), (130, 110).
TEST_F(End_Plate, UpperFlangeWeldByOverhang)
{
    struct Case {
        double u_1;
        int x, y;       // a pixel inside the outer weld
        int nx, ny;     // a pixel it leaves free
    } cases[] = {{50, 143, 97, 143, 103}, {0, 143, 103, 143, 97}, {-5, 137, 107, 143, 97}};
    for (const Case& c : cases) {
        SetUp();
        Set_Scale(2);
        side.u_o = c.u_1;
        Draw_Screen_End_Plate(&f, &side, 1);
        EXPECT_TRUE(Is(c.x, c.y, f.c_weld)) << c.u_1;
        EXPECT_FALSE(Is(c.nx, c.ny, f.c_weld)) << c.u_1;
    }
}

TEST_F(End_Plate, InnerFlangeWeldsWhileThePlateReachesPastTheFlange)
{
    Set_Scale(2);
    side.u_o = 0;
    Draw_Screen_End_Plate(&f, &side, 1);
    EXPECT_TRUE(Is(143, 123, f.c_weld));   // -t_fo < 0: drawn
    SetUp();
    Set_Scale(2);
    side.u_o = -12;                         // the plate ends above the flange's inner face
    Draw_Screen_End_Plate(&f, &side, 1);
    EXPECT_FALSE(Is(143, 123, f.c_weld));
}

TEST_F(End_Plate, OtherJointTypesDrawNoPlate)
{
    side.type = JOINT_FLANGE_CLEATS;
    Draw_Screen_End_Plate(&f, &side, 1);
    EXPECT_EQ(Count(90, 60, 130, 240, f.c_grey_violet), 0);
}

// Lying plate (horizontal frame corner), s = 0.5, alpha 0: P1 = (x0 + R(25), y0 + R(100) +
// R(10)) = (125, 210); P2 = P1 - (R(150), 0) = (-25, 210) lies off the area, so the plate is
// shortened to 100 mm: P2 = (75, 210); labels "links" at (55, 216) and "rechts" at (125, 216).
TEST_F(End_Plate, LyingPlateCarriesItsSideLabels)
{
    g.config = JOINT_FRAME_CORNER;
    g.variant = 2;
    f.corner_horizontal = 1;
    side.l_e = 100;
    Draw_Screen_End_Plate(&f, &side, 1);
    EXPECT_TRUE(Is(100, 205, f.c_grey_violet));   // between y 200 and 210
    EXPECT_GT(Count(55, 206, 80, 218, f.c_blue), 0);
    EXPECT_GT(Count(125, 206, 155, 218, f.c_blue), 0);
}

using Bolt_Rows = Stage_Test;

// s = 0.5: rows at Y = y0 - R(25) + R(40) = 115 and 115 + R(70) = 185. The bolt runs from the
// end plate's outer face x_a = 100 + R(10) = 110 to the column flange's inner face x_b = 100 -
// R(8) = 92; shank radius R(5) = 5, head-side washer R(2) = 2.
TEST_F(Bolt_Rows, RowsStandAtTheirDistances)
{
    Draw_Screen_Bolt_Rows(&f, &side, 1);
    EXPECT_TRUE(Is(100, 115, f.c_pale_green));
    EXPECT_TRUE(Is(100, 185, f.c_pale_green));
    EXPECT_TRUE(White(100, 150));
    EXPECT_TRUE(White(100, 126));   // beyond the shank radius R(5) = 5 and the washer's
}

// Row numbers in green at (x_a + 2 k, Y) with k = R(6.5) = 7: x from 124; rows 1 to 9 only.
TEST_F(Bolt_Rows, TenthRowHasNoNumber)
{
    g.side[0].rows = 10;
    for (int i = 0; i < 9; ++i) g.side[0].row_pitch[i] = 40;   // R(20) = 20 px apart
    Draw_Screen_Bolt_Rows(&f, &side, 1);
    const int y9 = 115 + 8 * 20, y10 = y9 + 20;
    EXPECT_GT(Count_Greenish(122, y9 - 14, 140, y9 + 2), 0);
    EXPECT_EQ(Count_Greenish(122, y10 - 14, 140, y10 + 2), 0);
    EXPECT_TRUE(Is(100, y10, f.c_pale_green));   // the bolt itself is drawn
}

// A packing plate of 12 x 60 behind the column flange: from x0 - R(8) = 92 to 92 - R(6) = 86,
// Y +- R(15); the bolt reaches through it to 86.
TEST_F(Bolt_Rows, PackingPlateBehindTheColumnFlange)
{
    g.side[0].packing_plate = 1;
    g.side[0].packing_plate_rec.T = 12;
    g.side[0].packing_plate_rec.L = 60;
    Draw_Screen_Bolt_Rows(&f, &side, 1);
    EXPECT_TRUE(Is(89, 128, f.c_light_grey));
    EXPECT_TRUE(Is(88, 115, f.c_pale_green));
}

// Beam splice with a 10 mm thermal layer: x from 100 - R(2.5) = 97 to 103, y from y0 - R(25) +
// R(10) = 85 over R(80) = 80 px (layer 160 long), or over the end plate's 300 mm (150 px) when
// the layer has no length of its own.
TEST_F(Bolt_Rows, SeparationLayerOnTheJointLine)
{
    g.config = JOINT_BEAM_SPLICE;
    f.has_column = 0;
    side.plate_reach = 10;
    g.side[0].thermal_layer_edge = 20;
    g.side[0].thermal_layer_plate.L = 160;
    Draw_Screen_Bolt_Rows(&f, &side, 1);
    EXPECT_TRUE(Is(100, 130, f.c_orange));
    EXPECT_TRUE(Is(97, 130, f.c_black));
    EXPECT_TRUE(Is(100, 165, f.c_black));
    EXPECT_TRUE(White(100, 170));
    SetUp();
    g.config = JOINT_BEAM_SPLICE;
    f.has_column = 0;
    side.plate_reach = 10;
    g.side[0].thermal_layer_edge = 20;
    Draw_Screen_Bolt_Rows(&f, &side, 1);
    EXPECT_TRUE(Is(100, 230, f.c_orange));
}

// Splice without a column: the right side's bolt clamps both plates (x_b = 100 - R(10) - R(2.5)
// = 87), the left side's only its own and half the layer (x_b = 100 + R(2.5) = 103, x_a = 100 -
// R(10) - R(2.5) = 87).
TEST_F(Bolt_Rows, SpliceBoltsSpanByForm)
{
    g.config = JOINT_BEAM_SPLICE;
    f.has_column = 0;
    side.plate_reach = 10;
    Draw_Screen_Bolt_Rows(&f, &side, 1);
    EXPECT_TRUE(Is(89, 115, f.c_pale_green));
    SetUp();
    g.config = JOINT_BEAM_SPLICE;
    f.has_column = 0;
    side.plate_reach = 10;
    Draw_Screen_Bolt_Rows(&f, &side, -1);
    EXPECT_TRUE(Is(95, 115, f.c_pale_green));
}

}  // namespace
