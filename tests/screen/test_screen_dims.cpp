// Dimension chains and node markers of the screen joint drawing on the hand-laid end-plate joint
// of the fixture: where the ticks and stops of each chain fall, mirrored rows, four bolts a row,
// the flange-cleat chains and the two node markers.
#include "screen_dims_fixture.h"

#include "screen/screen_end_view.h"
#include "screen/screen_system_lines.h"
#include "screen/screen_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// R(v) = sign(v) trunc(|v| + 0.5555...) of v = 0.5 * mm:
//   u1 10 -> 5; e1 55 -> 27.5 -> 28; p1 105 -> 52.5 -> 53; hp 320 -> 160; h 300 -> 150;
//   t_p 20 -> 10; e2 27.5 -> 13.75 -> 14; b_p 160 -> 80, half 40; b_p/2 at 0.5 -> 40.
// Elevation: chains at x_1 = X_R - 120 = 180, x_2 = 220, x_3 = 260; top of the plate
// y_u = y0 - 5 = 55; rows at 55 + 28 = 83, 83 + 53 = 136, 136 + 53 = 189; plate bottom 55 + 160.
TEST_F(Screen_Dims, EndPlateChainsOfTheElevation)
{
    Draw_Screen_Elevation_Dimensions(&f, &side, 1);
    const struct { int x, y; } ticks[] = {
        {180, 55}, {180, 60},                                   // u1
        {220, 55}, {220, 83}, {220, 136}, {220, 189},           // e1, p1,1, p1,2
        {260, 55}, {260, 215},                                  // hp
    };
    for (const auto& t : ticks) EXPECT_TRUE(Has_Tick(t.x, t.y)) << t.x << "," << t.y;
    // No e'1 (not given) and no element below the last row unless mirrored.
    EXPECT_FALSE(Has_Tick(220, 217));
    // t_p below the plate: y_p = 60 + 150 + 5 = 215; stops at x_f = 150 and 150 + 10 from
    // 225 to 245, the measure line at 235.
    EXPECT_TRUE(Has_Stop(150, 225, 245));
    EXPECT_TRUE(Has_Stop(160, 225, 245));
    EXPECT_TRUE(Ink(155, 235));
}

// Mirrored input: u1 is the overhang below the section (210 .. 215), the rows count down from
// the top and e1 closes the chain below the last row: 189 + R(0.5 * 55) = 217.
TEST_F(Screen_Dims, MirroredPlateMeasuresItsOverhangBelow)
{
    Sketch_Mirrored_Flag = 1;
    Draw_Screen_Elevation_Dimensions(&f, &side, 1);
    EXPECT_TRUE(Has_Tick(180, 210));
    EXPECT_TRUE(Has_Tick(180, 215));
    EXPECT_FALSE(Has_Tick(180, 55));
    EXPECT_TRUE(Has_Tick(220, 189));
    EXPECT_TRUE(Has_Tick(220, 217));
    EXPECT_TRUE(Has_Tick(220, 83));
    EXPECT_FALSE(Has_Tick(220, 55));
}

// e'1 = 40 in configuration 0: beyond the nuts, x = 150 - (R(5) + 2 R(8) + 30) = 150 - 51 = 99;
// y_a = 60 - R(20) + R(27.5) - R(5) = 60 - 20 + 28 - 5 = 63, y_b = 63 + 20 = 83 (the first row).
// A beam splice never shows it.
TEST_F(Screen_Dims, FreeColumnEndOnlyAtAColumn)
{
    g.side[0].e1_column = 40;
    Draw_Screen_Elevation_Dimensions(&f, &side, 1);
    EXPECT_TRUE(Has_Tick(99, 63));
    EXPECT_TRUE(Has_Tick(99, 83));
    Reset_Screen(500, 300);
    g.config = JOINT_BEAM_SPLICE;
    Fill_Dims_Frame(&g, &f, &side);
    Draw_Screen_Elevation_Dimensions(&f, &side, 1);
    EXPECT_FALSE(Has_Tick(99, 63));
}

// A single row: u1, e1 and hp, no pitch element.
TEST_F(Screen_Dims, OneRowHasNoPitch)
{
    g.side[0].rows = 1;
    Draw_Screen_Elevation_Dimensions(&f, &side, 1);
    EXPECT_TRUE(Has_Tick(220, 83));
    EXPECT_FALSE(Has_Tick(220, 136));
    EXPECT_TRUE(Has_Tick(260, 215));
}

// End view: W_v = max(150, 160) = 160, x_c = 300 + R(40) = 340; x_l = 300, x_r = 380;
// e2 ends at 314 and 366; b_p spans 300 .. 380. y2 = 299: the e2 stops 254 .. 274 (line 264),
// the b_p stops 274 .. 294 (line 284); at the plate's edges one line runs 254 .. 294.
TEST_F(Screen_Dims, EndViewChainOfTwoBoltsARow)
{
    Draw_Screen_End_View_Dimensions(&f, &side);
    EXPECT_TRUE(Has_Stop(300, 254, 294));
    EXPECT_TRUE(Has_Stop(380, 254, 294));
    EXPECT_TRUE(Has_Stop(314, 254, 274));
    EXPECT_TRUE(Has_Stop(366, 254, 274));
    EXPECT_FALSE(Ink(314, 280));
    EXPECT_TRUE(Ink(340, 264));   // w between the inner ends
    EXPECT_TRUE(Ink(340, 284));   // bp
}

// The fit's room for the view as wide as the column flange behind it (200 mm: 100 px): the view
// is centred in it, x_c = 300 + 100 / 2 = 350, so that the flange (300 .. 400) does not reach
// into the chains before the view; the plate spans 350 -+ 40 = 310 .. 390.
TEST_F(Screen_Dims, EndViewCentredInItsRoom)
{
    f.end_view_w[0] = 100;
    Draw_Screen_End_View_Dimensions(&f, &side);
    EXPECT_TRUE(Has_Stop(310, 254, 294));
    EXPECT_TRUE(Has_Stop(390, 254, 294));
    EXPECT_TRUE(Has_Stop(324, 254, 274));
    EXPECT_FALSE(Has_Stop(300, 254, 294));
}

// A view far wider than its plate (400 px: the plate 360 .. 440 in the column flange 300 .. 500):
// the labels of the short e2 elements (14 px) stand 4 px beyond the plate's edges, beside their
// stops, not beyond the flange's outline 60 px away.
TEST_F(Screen_Dims, EdgeDistanceLabelsStayBesideANarrowPlate)
{
    f.end_view_w[0] = 200;
    const std::vector<int> xs = E2_Label_Xs();
    const int width = Get_Screen_Label_Width("e2");
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_EQ(xs[0], 360 - 4 - width);
    EXPECT_EQ(xs[1], 440 + 4);
}

// The e2 labels as the room between the plate's edge and the view's outline allows: with room for
// the label a pixel clear of both, it stands beside its stops inside the outline, 4 px from the
// edge where the room has them, else nearer (room of width + 5: 3 px; width + 3: 1 px), on the
// measure line's row (baseline 264 - 3 - 1 = 260). A pixel less, it stands over its own distance,
// above the stops' upper ends (baseline 254 - 4 = 250, its letters 10 rows up to 240, 4 px and more
// below the plate's lower edge at 55 + R(0.5 * 320) = 215), centred on the distance of 14 px:
// inside the outline, next to its dimension. The view is centred in its room from x 300 (the plate
// x_c -+ 40). Under a section 360 mm deep (its lower edge at 60 + 180 = 240, 14 px above the
// stops) the gaps above and below the letters narrow to 2 px: baseline 252.
TEST_F(Screen_Dims, EdgeDistanceLabelsBesideThePlateWhereTheRoomHoldsThem)
{
    const int width = Get_Screen_Label_Width("e2");
    const struct {
        int room, gap;  // gap 0: over the distance
    } cases[] = {{width + 6, 4}, {width + 5, 3}, {width + 3, 1}, {width + 2, 0}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        f.end_view_w[0] = 2 * (c.room + 40);
        const int x_l = 300 + c.room, x_r = x_l + 80;
        const std::vector<std::pair<int, int>> places = E2_Label_Places();
        ASSERT_EQ(places.size(), 2u);
        if (c.gap > 0) {
            EXPECT_EQ(places[0], std::make_pair(x_l - c.gap - width, 260));
            EXPECT_EQ(places[1], std::make_pair(x_r + c.gap, 260));
        } else {
            // Centred over x_l .. x_l + 14 and x_r - 14 .. x_r, but 2 px clear of the outline.
            EXPECT_EQ(places[0], std::make_pair(std::max(302, x_l + 7 - width / 2), 250));
            EXPECT_EQ(places[1], std::make_pair(std::min(300 + 2 * (c.room + 40) - 2 - width, x_r - 7 - width / 2), 250));
        }
        for (const auto& place : places) {
            EXPECT_GT(place.first, 300);  // inside the outline
            EXPECT_LT(place.first + width, 300 + 2 * (c.room + 40));
        }
    }
    f.end_view_w[0] = 2 * (width + 2 + 40);
    side.h_j = 360;
    const std::vector<std::pair<int, int>> places = E2_Label_Places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].second, 252);
    EXPECT_EQ(places[1].second, 252);
}

// An edge distance that holds its label a pixel clear of both stops, where the room beside the edge
// does not, has it between the stops, centred on the measure line's row: e2 = 2 (width + 2) mm
// gives width + 2 px; one millimetre less (width + 1 px) puts it over the distance.
TEST_F(Screen_Dims, EdgeDistanceLabelBetweenItsStopsWhereTheyHoldIt)
{
    const int width = Get_Screen_Label_Width("e2");
    f.end_view_w[0] = 2 * (2 + 40);
    const int x_l = 302, x_r = 382;
    g.side[0].e2 = 2 * (width + 2);
    std::vector<std::pair<int, int>> places = E2_Label_Places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], std::make_pair((x_l + x_l + width + 2) / 2 - width / 2, 260));
    EXPECT_EQ(places[1], std::make_pair((x_r + x_r - width - 2) / 2 - width / 2, 260));
    g.side[0].e2 = 2 * (width + 2) - 2;
    places = E2_Label_Places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].second, 250);
    EXPECT_EQ(places[1].second, 250);
}

// Where the view leaves no room above the stops either (a section 380 mm deep ends at 60 + 190 =
// 250, 4 px above the stops from 254: the letters with a pixel above and below need 12 rows), a
// label too wide for its distance stands beyond the outline, the one place left whose line would
// not cross it.
TEST_F(Screen_Dims, EdgeDistanceLabelsBeyondTheOutlineOnlyWithoutRoomAbove)
{
    const int width = Get_Screen_Label_Width("e2");
    f.end_view_w[0] = 2 * (width + 2 + 40);
    side.h_j = 380;
    const std::vector<std::pair<int, int>> places = E2_Label_Places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].first, 300 - 4 - width);
    EXPECT_EQ(places[1].first, 300 + 2 * (width + 2 + 40) + 4);
}

// Four bolts a row, e2 20, p2 30: e2 -> 10, p2 -> 15: stops at 300, 310, 325 and 380, 370, 355;
// w runs 325 .. 355 (the gauge 160 - 40 - 60 = 60 mm, 30 px).
TEST_F(Screen_Dims, FourBoltsARowAddTheirGauges)
{
    g.side[0].bolts_per_row = 4;
    g.side[0].e2 = 20;
    g.side[0].w2 = 30;
    Draw_Screen_End_View_Dimensions(&f, &side);
    for (int x : {310, 325, 370, 355}) EXPECT_TRUE(Has_Stop(x, 254, 274)) << x;
    EXPECT_TRUE(Has_Stop(300, 254, 294));
    EXPECT_TRUE(Ink(340, 264));
}

// Node markers: the system point at the face (150, 60 + R(75) = 135) in blue, the node on the
// column's system line R(0.5 (200 - 100)) = 50 left of it, (100, 135), in red.
TEST_F(Screen_Dims, NodeMarkersAtFaceAndColumnLine)
{
    Draw_Screen_Node_Markers(&f, &side);
    EXPECT_EQ(Screen_At(150, 135), Rgb_Of(f.c_blue));
    EXPECT_EQ(Screen_At(100, 135), Rgb_Of(f.c_red));
    EXPECT_EQ(Screen_At(100, 133), Rgb_Of(f.c_red));   // the disc is 5 px across
    EXPECT_FALSE(Ink(100, 130));
}

// The system lines: the column's at x 100 from the top of the area (y1 + 10, no e'1) down to
// y2 - 10 = 289, the beam's from the node (100, 135) to the far end 150 + 10 + R(100) = 260.
TEST_F(Screen_Dims, SystemLinesOfColumnAndBeam)
{
    Draw_Screen_System_Lines(&f, &side, 1);
    int column = 0, beam = 0;
    for (int y = 10; y <= 289; ++y) column += Ink(100, y) ? 1 : 0;
    for (int x = 100; x <= 260; ++x) beam += Ink(x, 135) ? 1 : 0;
    // Dash-dotted (pattern 0xFFE01C00: 14 of 32 px inked): about 123 of 280 and 70 of 161 px.
    EXPECT_GT(column, 100);
    EXPECT_GT(beam, 55);
    EXPECT_FALSE(Ink(100, 5));
    EXPECT_FALSE(Ink(100, 295));
    EXPECT_FALSE(Ink(270, 135));
}

// The beam lying on the column of a horizontal frame corner: its system line runs, like any
// other beam's, from the node on the column line (100, 60 + R(75) = 135) to the drawn beam's far
// end, here without a plate between face and beam: 150 + R(100) = 250. The column line starts
// at the node.
TEST_F(Screen_Dims, HorizontalCornerDrawsTheBeamLine)
{
    g.config = JOINT_FRAME_CORNER;
    g.variant = 2;
    f.corner_horizontal = 1;
    Draw_Screen_System_Lines(&f, &side, 1);
    int beam = 0;
    for (int x = 101; x <= 250; ++x) beam += Ink(x, 135) ? 1 : 0;
    // Dash-dotted: about 14 of every 32 px inked, some 65 of these 150.
    EXPECT_GT(beam, 55);
    EXPECT_FALSE(Ink(255, 135));
    EXPECT_TRUE(Ink(100, 136) || Ink(100, 140) || Ink(100, 145));
    EXPECT_FALSE(Ink(100, 120));
}

// Flange cleats (legs 100 along the beam, 80 along the column, 10 thick; e2 25, b_a 150):
// below the lower cleat y_c = 60 + 150 + R(40) = 250; x_c = 300 + R(37.5) = 338, x_l = 300,
// x_r = 376; e2 -> R(12.5) = 13: stops 300 and 313, 363 and 376 from 260 to 280; b_a from 300
// by R(75) = 75 to 375, from 280 to 300 (past the screen's last row 299, so read at 299).
TEST_F(Screen_Dims, CleatChainsUnderTheLowerCleat)
{
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_FLANGE_CLEATS;
    s.cleat_profile.Shape_Type = 3;
    s.cleat_profile.H = 100;
    s.cleat_profile.T_W = 10;
    s.cleat_profile.B_FO = 80;
    s.cleat_profile.T_FO = 10;
    s.cleat_length = 150;
    s.e2 = 25;
    s.beam.B_FO = s.beam.B_FU = 100;
    Draw_Screen_End_View_Dimensions(&f, &side);
    EXPECT_TRUE(Has_Stop(313, 260, 280));
    EXPECT_TRUE(Has_Stop(363, 260, 280));
    EXPECT_TRUE(Ink(300, 260) && Ink(300, 299));
    EXPECT_TRUE(Ink(376, 260) && Ink(376, 279) && !Ink(376, 284));
    EXPECT_TRUE(Ink(375, 284) && Ink(375, 299));
    EXPECT_FALSE(Ink(300, 258));
}

// The inclination's label where the printed drawing marks it: the free space s_i = h_c / 2 =
// 100 mm = 50 px beyond the connection line, its line from x 200 to 220. A rising beam (5
// degrees) at the underside of the top flange, 60 + R(5.35) = 65, risen there by
// R(50 tan 5) = R(4.37) = 4 to 61; a falling one at the top edge 60, fallen by 4 to 64; 0.1
// degrees or less none.
TEST_F(Screen_Dims, InclinationLabelByItsSign)
{
    const struct { double degrees; int y; } cases[] = {{5, 61}, {-5, 64}, {0.1, -1}, {-0.1, -1}};
    for (const auto& c : cases) {
        Reset_Screen(500, 300);
        side.inclined = 1;
        side.alpha_b = c.degrees * 3.14159265358979323846 / 180;
        side.tan_b = std::tan(side.alpha_b);
        Draw_Screen_Elevation_Dimensions(&f, &side, 1);
        for (int y = 58; y <= 70; ++y) EXPECT_EQ(Ink(210, y), y == c.y) << c.degrees << " " << y;
        EXPECT_FALSE(Ink(160, 60) || Ink(160, 65)) << c.degrees;   // no longer at the connection line
    }
}

}  // namespace
