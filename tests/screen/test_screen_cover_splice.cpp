// The cover plates of a cover-plate splice on the screen: plates and bolt fields centred on the
// splice line, the levels of unequal beams, and the captioned plans kept inside the area.
#include "screen_dims_fixture.h"

#include "screen/screen_end_view.h"

namespace {

// Two equal beams (h 300, t_f 10.7, t_w 7.1, z_s 150) spliced at x0 = 250 with the stack top at
// y0 = 40, scale 0.5. Flange plates: outer 10 x 150 x 400, inner 10 x 60; bolts of each beam
// 3 along the beam (e1 40, p1 60), 1 across (e2 35). Web plates 8 x 200 x 300 on the centroid
// line; bolts 2 along (e1 40, p1 70), 2 across (e2 50, p2 100). No filler offsets.
void Fill_Cover_Splice(Joint_Geometry_Record* g)
{
    Fill_Dims_Joint(g);
    g->config = JOINT_BEAM_SPLICE;
    g->side[0].joint_type = JOINT_COVER_PLATES;
    g->side[1] = g->side[0];
    g->sides = JOINT_SIDES_BOTH;
    for (Splice_Plates_Record* r : {&g->splice_top, &g->splice_bottom}) {
        r->outer_present = r->inner_present = 1;
        r->outer_plate = {{}, 10, 150, 400};
        r->inner_plate = {{}, 10, 60, 400};
        for (Splice_Bolt_Layout_Record* l : {&r->layout_left, &r->layout_right}) {
            l->rows = 3;
            l->columns = 1;
            l->e1 = 40;
            l->p1 = 60;
            l->e2 = 35;
            l->bolt = g->side[0].bolt;
        }
    }
    Splice_Plates_Record& w = g->splice_web;
    w.outer_present = 1;
    w.outer_plate = {{}, 8, 200, 300};
    for (Splice_Bolt_Layout_Record* l : {&w.layout_left, &w.layout_right}) {
        l->rows = 2;
        l->columns = 2;
        l->e1 = 40;
        l->p1 = 70;
        l->e2 = 50;
        l->p2 = 100;
        l->bolt = g->side[0].bolt;
    }
}

class Screen_Cover : public Screen_Dims {
protected:
    void SetUp() override
    {
        Screen_Dims::SetUp();
        Fill_Cover_Splice(&g);
        Fill_Dims_Frame(&g, &f, &side);
        side.x0 = 250;
        side.y0 = 40;
    }
    uint32_t Plate() const { return Rgb_Of(f.c_grey_violet); }
};

// Web plate: centre 40 + R(0.5 (150 + 10)) = 120, half length R(75) = 75, half width R(50) = 50:
// x 175 .. 325, y 70 .. 170. Its bolts: field B from x 325 - R(20) = 305, then 305 - R(35) = 270;
// field A from 175 + 20 = 195, then 230; rows at 70 + R(25) = 95 and 95 + R(50) = 145.
// Top outer plate x 250 -+ R(100): 150 .. 350, y 40 .. 45.
TEST_F(Screen_Cover, EqualBeamsGiveAPictureSymmetricAboutTheSpliceLine)
{
    Draw_Screen_Cover_Splice(&f, &side, 1);
    EXPECT_EQ(Screen_At(250, 120), Plate());
    EXPECT_EQ(Screen_At(250, 95), Plate());
    EXPECT_EQ(Screen_At(175, 120), Rgb_Of(f.c_black));
    EXPECT_EQ(Screen_At(325, 120), Rgb_Of(f.c_black));
    EXPECT_FALSE(Ink(173, 120));
    for (int x : {195, 230, 270, 305})
        for (int y : {95, 145}) EXPECT_NE(Screen_At(x, y), Plate()) << x << "," << y;
    EXPECT_EQ(Screen_At(250, 42), Plate());
    EXPECT_EQ(Screen_At(150, 42), Rgb_Of(f.c_black));
    EXPECT_EQ(Screen_At(350, 42), Rgb_Of(f.c_black));
    int ink = 0, mismatch = 0;
    for (int y = 30; y <= 210; ++y)
        for (int dx = 0; dx <= 110; ++dx) {
            ink += Ink(250 + dx, y) ? 1 : 0;
            mismatch += Ink(250 + dx, y) != Ink(250 - dx, y) ? 1 : 0;
        }
    EXPECT_GT(ink, 1000);
    EXPECT_LT(mismatch, ink / 50);
}

// Without the splice flag nothing is drawn; the other form of the side draws nothing either.
TEST_F(Screen_Cover, OnlyTheCoverSpliceItsOwnForm)
{
    Draw_Screen_Cover_Splice(&f, &side, -1);
    f.cover_splice = 0;
    Draw_Screen_Cover_Splice(&f, &side, 1);
    EXPECT_FALSE(Ink(250, 120));
    EXPECT_FALSE(Ink(250, 42));
}

// Unequal beams (side 1: h 240, t_f 9.8, z_s 120; offsets 30 and -29.1 at both flanges, worked
// in the joint tests): the bottom outer plate lies under side 0's beam at 310 (40 + 155 = 195 ..
// 200), the bottom inner plate over side 1's flange at 270.2 (40 + R(135.1) = 175 .. 40 +
// R(130.1) = 170).
TEST_F(Screen_Cover, UnequalBeamsPlaceTheBottomPlatesByTheirOwnBeam)
{
    g.splice_web.outer_present = 0;
    Profile_Record& b1 = g.side[1].beam;
    b1.H = 240;
    b1.T_FO = b1.T_FU = 9.8;
    b1.Z_S = 120;
    for (Splice_Plates_Record* r : {&g.splice_top, &g.splice_bottom}) {
        r->derived_values[0] = 30;
        r->derived_values[1] = -29.1;
    }
    Draw_Screen_Cover_Splice(&f, &side, 1);
    EXPECT_EQ(Screen_At(250, 197), Plate());
    EXPECT_EQ(Screen_At(250, 173), Plate());
    EXPECT_FALSE(Ink(250, 185));
}

// Equal top and bottom plates: one plan captioned for both, in the band the frame reserved
// below the drawing from caption_y = 163: 20 to the caption, 10 to the plate, the plate
// 2 R(37.5) = 76 px, 10 below: 116 px, ending at 279; nothing below it.
TEST_F(Screen_Cover, CaptionsAndPlansStayInsideTheArea)
{
    EXPECT_EQ(Calc_Screen_Cover_Caption_Height(&g, 0.5, nullptr), 116);
    double plates = 0;
    EXPECT_EQ(Calc_Screen_Cover_Caption_Height(&g, 0.0, &plates), 40);
    EXPECT_DOUBLE_EQ(plates, 150);
    f.caption_y = 163;
    Draw_Screen_End_View_Dimensions(&f, &side);
    int below = 0, band = 0;
    for (int y = 280; y < 300; ++y)
        for (int x = 0; x < 500; ++x) below += Ink(x, y) ? 1 : 0;
    for (int y = 163; y <= 279; ++y)
        for (int x = 0; x < 500; ++x) band += Ink(x, y) ? 1 : 0;
    EXPECT_EQ(below, 0);
    EXPECT_GT(band, 500);
    // Different plates: two plans, 40 + 76 + 30 + 2 R(0.25 * 180) = 146 + 90 = 236 px.
    g.splice_bottom.outer_plate.B = 180;
    EXPECT_EQ(Calc_Screen_Cover_Caption_Height(&g, 0.5, nullptr), 236);
}

}  // namespace
