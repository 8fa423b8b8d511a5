// A flange cover plate of a cover-plate splice in plan: its place and returned bottom edge, the
// edges of the inner plates, the beam ends at the splice gap and the bolts from both plate edges.
#include "fastener/bolt.h"
#include "joint/splice_plates.h"
#include "screen_fixtures.h"

namespace {

// 200 x 400 plate with inner plates 60 wide; on the left beam two columns (e1 40, p1 70) of two
// bolts from each edge (e2 30, p2 30); M20 at scale 1 px/mm, splice line at x 400, top at y 100.
class Plate_Outline : public Screen_Joint_Test {
protected:
    Splice_Plates_Record r;

    void SetUp() override
    {
        Screen_Joint_Test::SetUp();
        Init_Splice_Plates(&r);
        r.outer_present = r.inner_present = 1;
        r.outer_plate.T = 10;
        r.outer_plate.B = 200;
        r.outer_plate.L = 400;
        r.inner_plate.B = 60;
        Splice_Bolt_Layout_Record& L = r.layout_left;
        L.rows = 2;
        L.columns = 2;
        L.e1 = 40;
        L.p1 = 70;
        L.e2 = 30;
        L.p2 = 30;
        Set_Bolt_Defaults(&L.bolt);
        L.bolt.Size_Index = 6;
        Check_Bolt(&L.bolt, nullptr, 0);
        r.layout_right = L;
        r.layout_right.rows = 0;
    }
};

TEST_F(Plate_Outline, ReturnsTheBottomEdge)
{
    int y = 100;
    Draw_Screen_Plate_Outline(400, &y, &r, 1.0, 0.0);
    EXPECT_EQ(y, 300);
    EXPECT_EQ(Screen_Plate_Outline_X[0], 200);
    EXPECT_EQ(Screen_Plate_Outline_X[2], 600);
    EXPECT_EQ(Screen_Plate_Outline_Y[2], 300);
    EXPECT_EQ(Screen_At(300, 200), Colour_Rgb(192, 192, 214));
    EXPECT_EQ(Screen_At(300, 100), 0x000000u);
}

TEST_F(Plate_Outline, AbsentPlateOrNoScaleDrawsNothing)
{
    int y = 100;
    Draw_Screen_Plate_Outline(400, &y, &r, 0.0005, 0.0);
    EXPECT_EQ(y, 100);
    r.outer_present = 0;
    Draw_Screen_Plate_Outline(400, &y, &r, 1.0, 0.0);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(Screen_At(300, 200), UNTOUCHED);
}

TEST_F(Plate_Outline, InnerPlateEdgesOnlyWithInnerPlates)
{
    for (int inner : {1, 0}) {
        r.inner_present = inner;
        int y = 100;
        Draw_Screen_Plate_Outline(400, &y, &r, 1.0, 0.0);
        // b_i = 60 below the top edge and above the bottom edge, in the middle of the plate.
        const std::uint32_t want = inner ? Colour_Rgb(130, 130, 130) : Colour_Rgb(192, 192, 214);
        EXPECT_EQ(Screen_At(380, 160), want);
        EXPECT_EQ(Screen_At(380, 240), want);
    }
}

// Grey pixels of the column x over the plate's height, the rows of the inner plates left out.
int Grey_In_Column(int x)
{
    int n = 0;
    for (int y = 105; y < 296; ++y)
        if (std::abs(y - 160) > 2 && std::abs(y - 240) > 2 && Screen_At(x, y) == Colour_Rgb(130, 130, 130)) ++n;
    return n;
}

TEST_F(Plate_Outline, BeamEndsAtTheGap)
{
    int y = 100;
    Draw_Screen_Plate_Outline(400, &y, &r, 1.0, 0.0);
    EXPECT_GT(Grey_In_Column(400), 20);
    EXPECT_LT(Grey_In_Column(400), 180);  // dashed
    Reset_Screen(800, 600);
    y = 100;
    Draw_Screen_Plate_Outline(400, &y, &r, 1.0, 20.0);
    EXPECT_EQ(Grey_In_Column(400), 0);
    EXPECT_GT(Grey_In_Column(390), 20);
    EXPECT_GT(Grey_In_Column(410), 20);
}

TEST_F(Plate_Outline, TwoRowsDrawFourBoltsAColumn)
{
    int y = 100;
    Draw_Screen_Plate_Outline(400, &y, &r, 1.0, 0.0);
    // Columns at x 200 + 40 and + 70; rows at 100 + 30, + 30 and mirrored 300 - 30, - 30. The
    // bolt's head (half width e / 2, over 11 mm) is pale green 14 px right of its axis.
    const std::uint32_t green = Colour_Rgb(219, 232, 219);
    for (int x : {240, 310})
        for (int y_b : {130, 160, 270, 240}) EXPECT_EQ(Screen_At(x + 14, y_b), green) << x << " " << y_b;
    EXPECT_NE(Screen_At(254, 200), green);
    EXPECT_NE(Screen_At(394, 130), green);
}

} // namespace
