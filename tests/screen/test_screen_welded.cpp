// Welded joints and the supplementary web plate of the lying layouts in the screen elevation:
// pixel positions worked by hand from the joint of the stage fixture.
#include "screen_stage_fixture.h"

namespace {

struct Welded : Stage_Test {
    void SetUp() override
    {
        Stage_Test::SetUp();
        Set_I(&g.side[0].beam, 100, 10);
        g.side[0].joint_type = JOINT_WELDED;
        side.type = JOINT_WELDED;
        side.t_e = side.l_e = side.u_o = side.u_u = 0;
        Set_Scale(2);
    }
    void Make_Splice()
    {
        g.config = JOINT_BEAM_SPLICE;
        f.has_column = 0;
    }
};

// Flush beam on the column face, s = 2, h = 100: the beam's top at y 100, its bottom at 100 +
// R(200) = 300, flanges R(20) = 20 px. Throats 5: the leg of a right-angled corner is 5 sqrt 2 =
// 7.07 mm, R(14.14) = 14 px. Upper corner at (100, 100) along 0 and pi/2 (up and along the
// beam); inner corner at (100, 120) down and along; lower corner at (100, 300) down and along;
// inner at (100, 280) along and up.
TEST_F(Welded, FlushBeamToColumnWelds)
{
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_TRUE(Is(103, 97, f.c_weld));
    EXPECT_TRUE(Is(103, 123, f.c_weld));
    EXPECT_TRUE(Is(103, 303, f.c_weld));
    EXPECT_TRUE(Is(103, 277, f.c_weld));
    EXPECT_FALSE(Is(97, 97, f.c_weld));
    EXPECT_FALSE(Is(103, 103, f.c_weld));
}

TEST_F(Welded, LeftSideFormMirrorsTheWelds)
{
    Draw_Screen_Welded_Joint(&f, &side, -1);
    EXPECT_TRUE(Is(97, 97, f.c_weld));
    EXPECT_TRUE(Is(97, 303, f.c_weld));
    EXPECT_FALSE(Is(103, 97, f.c_weld));
}

// The column ends e'1 = 5 mm above the beam: the leg 7.07 mm does not fit and the weld turns
// under the beam's top face (opening -pi/2).
TEST_F(Welded, UpperWeldTurnsBelowAShortColumnEnd)
{
    g.side[0].e1_column = 5;
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_TRUE(Is(103, 103, f.c_weld));
    EXPECT_FALSE(Is(103, 97, f.c_weld));
}

// Beam splice welded end to end, a_1 = 10: full-penetration welds (form 1) get half the throat
// as leg, R(2 * 0.5 * 10) = 10 px, on both sides of the joint line, and welds at the flange's
// inner face; fillet welds (form 0) the whole throat, R(20) = 20 px.
TEST_F(Welded, SpliceWeldsByWeldForm)
{
    Make_Splice();
    side.a_1 = side.a_3 = 10;
    g.side[0].flange_weld_mode = 1;
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_TRUE(Is(102, 103, f.c_weld));
    EXPECT_TRUE(Is(97, 103, f.c_weld));
    EXPECT_FALSE(Is(108, 104, f.c_weld));
    EXPECT_TRUE(Is(102, 117, f.c_weld));
    Reset_Screen(600, 400);
    g.side[0].flange_weld_mode = 0;
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_TRUE(Is(108, 104, f.c_weld));
}

// Intermediate plate 20 thick, 300 long, 50 over the beam: s = 2, from x 100 - R(20) = 80 to
// 120 and y 100 - R(100) = 0 to 600 (off the area below). The right side's pass of a splice
// welds both faces, the left side's pass the left face.
TEST_F(Welded, IntermediatePlateAndItsFaceWelds)
{
    Make_Splice();
    side.plate_reach = 20;
    side.u_o = 50;
    g.intermediate_plate.T = 20;
    g.intermediate_plate.L = 300;
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_TRUE(Is(100, 150, f.c_grey_violet));
    EXPECT_TRUE(Is(80, 150, f.c_black));
    EXPECT_TRUE(Is(123, 97, f.c_weld));
    EXPECT_TRUE(Is(77, 97, f.c_weld));
    Reset_Screen(600, 400);
    Draw_Screen_Welded_Joint(&f, &side, -1);
    EXPECT_TRUE(Is(77, 97, f.c_weld));
    EXPECT_FALSE(Is(123, 97, f.c_weld));
}

// Horizontal frame corner, s = 0.5: the far column face under the beam P0 = (100 - R(100),
// 100 + R(50)) = (0, 150), the beam end P1 = (100, 150); labels 8 px below, 2 px right.
TEST_F(Welded, LyingColumnWeldsAreLabelled)
{
    Set_Scale(0.5);
    g.config = JOINT_FRAME_CORNER;
    g.variant = 2;
    f.corner_horizontal = 1;
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_GT(Count(2, 148, 40, 160, f.c_blue), 0);
    EXPECT_GT(Count(102, 148, 140, 160, f.c_blue), 0);
}

TEST_F(Welded, DiagonalCornerDrawsNoWelds)
{
    g.config = JOINT_FRAME_CORNER;
    g.variant = 3;
    f.corner_diagonal = 1;
    Draw_Screen_Welded_Joint(&f, &side, 1);
    EXPECT_EQ(Count(0, 0, 599, 399, f.c_weld), 0);
}

// Column head of variant 2 with a web plate 10 x 100 x 100 on the side and its weld throat.
struct Side_Web_Plate : Stage_Test {
    void Set_Plate(double a_w)
    {
        g.config = JOINT_COLUMN_HEAD;
        g.variant = 2;
        f.head_variant_2 = 1;
        Joint_Side_Record& s = g.side[0];
        s.web_plate_count = 1;
        s.web_plate.T = 10;
        s.web_plate.B = 100;
        s.web_plate.L = 100;
        s.web_plate_weld = a_w;
    }
};

// Column head of variant 2, s = 0.5, web plate 100 x 100: its centre e_x = (16 + 200 - 16) / 2
// = 100 beside the connection line and e_y = (200 + 10 - 10) / 2 = 100 above the beam's lower
// edge: M = (100 - R(50), 100 + R(100) - R(50)) = (50, 150); plate x and y within 50 +- 25 and
// 150 +- 25. Weld a = 4 (below t = 10): band k = 4 sqrt 2 = 5.66 mm, 2.83 px, around it.
TEST_F(Side_Web_Plate, PlateOverTheColumnHeadWithItsWeldBand)
{
    Set_Plate(4);
    Draw_Screen_Side_Web_Plate(&f, &side, 1);
    EXPECT_TRUE(Is(50, 150, f.c_grey_violet));
    EXPECT_TRUE(Is(23, 150, f.c_weld));
    EXPECT_TRUE(White(20, 150));
    Reset_Screen(600, 400);
    g.side[0].web_plate_count = 0;
    Draw_Screen_Side_Web_Plate(&f, &side, 1);
    EXPECT_TRUE(White(50, 150));
}

// A throat above the plate thickness less 0.001 gives no band.
TEST_F(Side_Web_Plate, ThickThroatGivesNoBand)
{
    Set_Plate(10);
    Draw_Screen_Side_Web_Plate(&f, &side, 1);
    EXPECT_TRUE(Is(50, 150, f.c_grey_violet));
    EXPECT_EQ(Count(10, 110, 90, 190, f.c_weld), 0);
}

}  // namespace
