// Beam web, web stiffener, plate pair, flanges, outline, ribs and cover-plate fillers of a beam side in
// the screen elevation: pixel positions worked by hand from the joint of the stage fixture.
#include <cmath>

#include "graphics/screen_draw.h"
#include "screen/screen_beam_parts.h"
#include "screen_stage_fixture.h"

namespace {

// A haunch of L_v = 400 mm at 30 degrees under the horizontal beam, welded (not rolled) beam.
void Set_Haunch(Stage_Test& t)
{
    Joint_Side_Record& s = t.g.side[0];
    s.haunch_present = 1;
    s.haunch_angle = 30;
    s.haunch_length = 400;
    s.haunch_flange_thickness = 10;
    s.beam.Rolled = 0;
    t.side.haunched = 1;
    t.side.alpha_v = 30 * 3.14159265358979323846 / 180;
    t.side.cos_v = std::cos(t.side.alpha_v);
    t.side.tan_v = std::tan(t.side.alpha_v);
    t.side.sin_v = std::sin(t.side.alpha_v);
}

// The haunched side at s = 1 with a web stiffener 10 thick and its weld throat.
struct Beam_Stiffener : Stage_Test {
    void Set_Stiffener(double a)
    {
        Set_Haunch(*this);
        Set_Scale(1);
        g.side[0].stiffeners = 1;
        g.side[0].stiffener_plate.T = 10;
        g.side[0].stiffener_weld_flange = a;
    }
};

// s = 1, P1 = (120, 300) (the web starts R(20) after the face): P4 = (P1.x + R(400) - R(0),
// P1.y - R(0) - R(10)) = (520, 290); t = 10: P5 = (530, 290); l = 200 - 10 - 10 = 180 (no length
// of its own): P7 = (520, 110), P6 = (530, 110). Welds a = 4: leg R(4 sqrt 2) = R(5.66) = 6, at
// P4 up and back along the flange, at P5 up and forward.
TEST_F(Beam_Stiffener, StandsOnTheLowerFlangeAtTheHaunchEnd)
{
    Set_Stiffener(4);
    Draw_Screen_Beam_Stiffeners(&f, &side, 1);
    EXPECT_TRUE(Is(525, 200, f.c_light_grey));
    EXPECT_TRUE(Is(520, 200, f.c_black));
    EXPECT_TRUE(Is(530, 200, f.c_black));
    EXPECT_TRUE(Is(525, 111, f.c_light_grey));   // fitted between the flanges: no top edge
    EXPECT_TRUE(Is(518, 288, f.c_weld));
    EXPECT_TRUE(Is(532, 288, f.c_weld));
    EXPECT_FALSE(Is(518, 112, f.c_weld));         // welded at the lower flange only
}

TEST_F(Beam_Stiffener, OwnLengthAndWeldsAtBothEnds)
{
    Set_Stiffener(4);
    g.side[0].stiffener_plate.L = 150;   // P7 = (520, 140)
    g.side[0].stiffener_full_height = 1;
    Draw_Screen_Beam_Stiffeners(&f, &side, 1);
    EXPECT_TRUE(Is(525, 140, f.c_black));
    EXPECT_TRUE(White(525, 135));
    EXPECT_TRUE(Is(518, 142, f.c_weld));
    EXPECT_TRUE(Is(532, 142, f.c_weld));
}

TEST_F(Beam_Stiffener, NoWeldsForAThroatOfAThousandthMillimetre)
{
    Set_Stiffener(0.001);
    Draw_Screen_Beam_Stiffeners(&f, &side, 1);
    EXPECT_EQ(Count(500, 100, 560, 300, f.c_weld), 0);
    EXPECT_TRUE(Is(525, 200, f.c_light_grey));
}

// The left-side form from P1 = (480, 300): P4 = (80, 290), the plate from x 70 to 80.
TEST_F(Beam_Stiffener, LeftSideFormRunsTowardsMinusX)
{
    Set_Stiffener(4);
    Set_Web(480, 100, 480, 300, 30, 300, 30, 100);
    Draw_Screen_Beam_Stiffeners(&f, &side, -1);
    EXPECT_TRUE(Is(75, 200, f.c_light_grey));
    EXPECT_EQ(Count(500, 100, 560, 300, f.c_light_grey), 0);
}

TEST_F(Beam_Stiffener, NoStiffenerWithoutHaunchOrWithAHeadPlateOnAVerticalCorner)
{
    g.side[0].stiffeners = 1;
    g.side[0].stiffener_plate.T = 10;
    Set_Scale(1);
    Draw_Screen_Beam_Stiffeners(&f, &side, 1);   // no haunch
    Set_Haunch(*this);
    g.config = JOINT_FRAME_CORNER;
    g.variant = 1;
    f.corner_vertical = 1;
    g.head_plate_thickness = 20;
    Draw_Screen_Beam_Stiffeners(&f, &side, 1);
    EXPECT_EQ(Count(0, 0, 599, 399, f.c_light_grey), 0);
}

// The plate pair at L_v = 400 (s = 1): Q4 = (520, 300), plates 15 thick and 200 long up to
// y 100, the second from x 535 to 550; its far upper corner (550, 100) is the new P1. Bolts:
// the first e_o = 40 below it at (550, 140), the second p = 100 further at (550, 240), head on
// the far face; shank radius R(10) = 10.
TEST_F(Beam_Stiffener, PlatePairWithItsBolts)
{
    Set_Scale(1);
    Joint_Side_Record& s = g.side[0];
    s.joint_type = JOINT_WELDED;
    side.type = JOINT_WELDED;
    s.haunch_length = 400;
    s.beam_endplate_splice = 1;
    s.beam_splice_plate.T = 15;
    s.beam_splice_plate.L = 200;
    s.beam_splice_eo = 40;
    s.beam_splice_p = 100;
    Draw_Screen_Plate_Pair(&f, &side, 1);
    EXPECT_TRUE(Is(527, 120, f.c_grey_violet));
    EXPECT_TRUE(Is(542, 120, f.c_grey_violet));
    EXPECT_TRUE(Is(535, 120, f.c_black));
    EXPECT_EQ(Sketch_Point_X[1], 550);
    EXPECT_EQ(Sketch_Point_Y[1], 100);
    EXPECT_TRUE(Is(530, 140, f.c_pale_green));
    EXPECT_TRUE(Is(530, 240, f.c_pale_green));
    EXPECT_FALSE(Is(530, 190, f.c_pale_green));
}

// The beam web polygon at s = 0.5 with the fit's stub S = 300 mm (R(150) = 150 px), the beam
// 200 deep (R(100) = 100 px) from the side's origin (100, 100): the web starts at the
// connection face moved by the end plate R(20 s) = 10, the cleat offset 40 -> R(20) = 20 or
// half the splice gap 60 -> R(15) = 15; a welded side starts at the face. The far end lies the
// stub further on; a haunched side ends half the beam depth plus the haunch length (100 + 400)
// -> R(250) = 250 px beyond the face.
struct Beam_Web : Stage_Test {
    void SetUp() override
    {
        Stage_Test::SetUp();
        f.S[0] = 300;
        side.h_inclined = 200;
    }
};

TEST_F(Beam_Web, StartsAfterTheSidesPlateAndEndsAtTheStub)
{
    const struct {
        int type;
        bool haunch;
        int x_b, x_end;
    } cases[] = {
        {JOINT_END_PLATE, false, 110, 260}, {JOINT_FLANGE_CLEATS, false, 120, 270},
        {JOINT_COVER_PLATES, false, 115, 265}, {JOINT_WELDED, false, 100, 250},
        {JOINT_END_PLATE, true, 110, 360},
    };
    for (const auto& c : cases) {
        side.type = g.side[0].joint_type = c.type;
        side.c_o = g.side[0].cleat_gap = 40;
        g.splice_gap = 60;
        side.haunched = c.haunch;
        g.side[0].haunch_length = 400;
        int xs[4], ys[4];
        Get_Screen_Beam_Web(&f, &side, 1, xs, ys);
        const int expected_x[4] = {c.x_b, c.x_b, c.x_end, c.x_end}, expected_y[4] = {100, 200, 200, 100};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(xs[i], expected_x[i]) << "type " << c.type << " haunch " << c.haunch << " P" << i;
            EXPECT_EQ(ys[i], expected_y[i]) << "type " << c.type << " haunch " << c.haunch << " P" << i;
        }
        // The left-side form runs the same offsets towards -x.
        Get_Screen_Beam_Web(&f, &side, -1, xs, ys);
        EXPECT_EQ(xs[0], 200 - c.x_b) << "type " << c.type;
        EXPECT_EQ(xs[2], 200 - c.x_end) << "type " << c.type;
    }
}

// A haunch on both faces of a beam rising at 10 degrees, L_v = 400 at alpha_v = 30 degrees:
// h_v = 400 (tan 30 - tan 10) = 400 (0.57735 - 0.17633) = 160.41 mm -> R(80.2) = 80 px; the
// beam's top edge lies that much below y0 at the face and rises R(400 tan 10 * 0.5) = R(35.3) =
// 35 px over the haunch. The haunch over the beam is a triangle from the face's top corner
// H1 = (110, 100) to its tip on the beam's top edge, H2 = (110 + 200, 100 + 80 - 35) = (310,
// 145): its edge H1 H2 passes x = 210 at y 122.5, and (210, 157) lies inside the triangle.
// Mirrored about the inclined top edge, the tip stays on that edge: a tip 35 px below the edge's
// level at the face (y 215) would run the black edge through (210, 157.5).
TEST_F(Beam_Web, UpperHaunchEndsOnTheBeamsTopEdge)
{
    constexpr double DEG = 3.14159265358979323846 / 180;
    Joint_Side_Record& s = g.side[0];
    s.haunch_present = 1;
    s.haunch_both_faces = 1;
    s.haunch_length = 400;
    s.haunch_angle = 30;
    s.beam_inclined = 1;
    s.beam_angle = 10;
    side.inclined = side.haunched = 1;
    side.alpha_b = 10 * DEG;
    side.tan_b = std::tan(side.alpha_b);
    side.cos_b = std::cos(side.alpha_b);
    side.sin_b = std::sin(side.alpha_b);
    side.alpha_v = 30 * DEG;
    side.tan_v = std::tan(side.alpha_v);
    side.cos_v = std::cos(side.alpha_v);
    side.sin_v = std::sin(side.alpha_v);
    side.haunch_height = 400 * (std::tan(side.alpha_v) - side.tan_b);
    side.h_inclined = 200 / side.cos_b;
    Draw_Screen_Beam_Web(&f, &side, 1);
    EXPECT_TRUE(Is(210, 122, f.c_black) || Is(210, 123, f.c_black));
    EXPECT_TRUE(Is(260, 133, f.c_black) || Is(260, 134, f.c_black));
    EXPECT_TRUE(Is(210, 157, f.c_pale_blue));
    EXPECT_TRUE(Is(210, 158, f.c_pale_blue));
    // Above the haunch's edge nothing is drawn.
    EXPECT_FALSE(Is(210, 115, f.c_pale_blue));
}

using Beam_Flanges = Stage_Test;

// s = 0.5, P0 = (110, 100), P3 = (260, 100): upper flange down to y 100 + R(5) = 105, lower
// from y 200 up to 195; the outline along y 100 and 200 and the beam end at x 110.
TEST_F(Beam_Flanges, FlangesAndOutlineOfAPlainBeam)
{
    Draw_Screen_Beam_Flanges(&f, &side, 1);
    EXPECT_TRUE(Is(200, 102, f.c_blue_grey));
    EXPECT_TRUE(Is(200, 105, f.c_black));
    EXPECT_TRUE(Is(200, 197, f.c_blue_grey));
    EXPECT_TRUE(Is(200, 195, f.c_black));
    EXPECT_TRUE(Is(200, 100, f.c_black));
    EXPECT_TRUE(Is(200, 200, f.c_black));
    EXPECT_TRUE(Is(110, 150, f.c_black));
    EXPECT_TRUE(White(200, 150));
}

TEST_F(Beam_Flanges, ThinFlangeIsLeftOutButNotTheOutline)
{
    g.side[0].beam.T_FO = 0.001;
    Draw_Screen_Beam_Flanges(&f, &side, 1);
    EXPECT_TRUE(White(200, 102));
    EXPECT_TRUE(Is(200, 100, f.c_black));
}

// Welded beam with a haunch (s = 0.5): web to P2 = P1 + (0.5 h + L_v) s = (360, 200); the
// haunch ends at (310, 200). The beam's lower line is grey 180 from P1 to there and black
// beyond; the lower flange runs from the haunch end. Haunch-flange triangle: K = (310, 200),
// K' = (310, 200 - R(5 / cos 30)) = (310, 194), K'' = (310 - R(5 / sin 30), 200) = (300, 200).
TEST_F(Beam_Flanges, HaunchedWeldedBeamShowsItsWebRunningOn)
{
    Set_Haunch(*this);
    Set_Web(110, 100, 110, 200, 360, 200, 360, 100);
    Draw_Screen_Beam_Flanges(&f, &side, 1);
    EXPECT_TRUE(Is(200, 200, Screen_Grey_180));
    EXPECT_TRUE(Is(340, 200, f.c_black));
    EXPECT_TRUE(Is(340, 197, f.c_blue_grey));
    EXPECT_FALSE(Is(200, 197, f.c_blue_grey));
    EXPECT_TRUE(Is(306, 199, f.c_blue_grey));
}

TEST_F(Beam_Flanges, RolledHaunchedBeamKeepsItsBlackLine)
{
    Set_Haunch(*this);
    g.side[0].beam.Rolled = 1;
    Set_Web(110, 100, 110, 200, 360, 200, 360, 100);
    Draw_Screen_Beam_Flanges(&f, &side, 1);
    EXPECT_TRUE(Is(200, 200, f.c_black));
    EXPECT_TRUE(Is(200, 197, f.c_blue_grey));   // the flange runs from the connection face
}

using Rib_Plate = Stage_Test;

// s = 0.5, rib 100 long without width and snipe: w = 100 -> 50 px, snipe 1.5 sqrt 2 * 5 =
// 10.6 mm -> R(5.3) = 5 px. Upper rib from P0 = (110, 100): (110, 95), (110, 50), (160, 100),
// (115, 100). Lower rib from P1 = (110, 200): (110, 205), (110, 250), (160, 200), (115, 200).
TEST_F(Rib_Plate, RibsAboveAndBelowWithTheirSnipes)
{
    g.side[0].rib = 1;
    g.side[0].rib_plate.T = 10;
    g.side[0].rib_plate.L = 100;
    Draw_Screen_Rib_Plate(&f, &side, 1);
    EXPECT_TRUE(Is(115, 90, f.c_light_grey));
    EXPECT_TRUE(Is(115, 210, f.c_light_grey));
    EXPECT_TRUE(White(111, 99));    // cut off by the snipe
    EXPECT_TRUE(White(111, 201));
    EXPECT_TRUE(Is(110, 70, f.c_black));
}

TEST_F(Rib_Plate, SpliceHasTheLowerRibOnly)
{
    g.config = JOINT_BEAM_SPLICE;
    f.has_column = 0;
    g.side[0].rib = 1;
    g.side[0].rib_plate.L = 100;
    Draw_Screen_Rib_Plate(&f, &side, 1);
    EXPECT_TRUE(White(115, 90));
    EXPECT_TRUE(Is(115, 210, f.c_light_grey));
}

TEST_F(Rib_Plate, InclinedOrHaunchedSideHasNoRib)
{
    g.side[0].rib = 1;
    g.side[0].rib_plate.L = 100;
    side.inclined = 1;
    Draw_Screen_Rib_Plate(&f, &side, 1);
    side.inclined = 0;
    Set_Haunch(*this);
    Draw_Screen_Rib_Plate(&f, &side, 1);
    EXPECT_EQ(Count(100, 40, 170, 260, f.c_light_grey), 0);
}

using Cover_Fillers = Stage_Test;

// Cover-plate splice, gap 10, top outer plate 10 x 400 with a filler of +4 mm (right beam), s =
// 0.5, web from P0 = (103, 104) (half the gap after the line, under plate and filler): the
// filler from P0 to (103 + R(100) - R(2.5), 104 - R(2)) = (200, 102).
TEST_F(Cover_Fillers, FillerOnTheBeamItBelongsTo)
{
    g.config = JOINT_BEAM_SPLICE;
    g.side[0].joint_type = JOINT_COVER_PLATES;
    side.type = JOINT_COVER_PLATES;
    f.has_column = 0;
    f.cover_splice = 1;
    g.splice_gap = 10;
    g.splice_top.outer_present = 1;
    g.splice_top.outer_plate.T = 10;
    g.splice_top.outer_plate.L = 400;
    g.splice_top.derived_values[0] = 4;
    Set_Web(103, 104, 103, 204, 253, 204, 253, 104);
    Draw_Screen_Cover_Fillers(&f, &side, 1);
    EXPECT_TRUE(Is(150, 103, f.c_light_grey) || Is(150, 103, f.c_weld));
    EXPECT_TRUE(Is(150, 102, f.c_weld));
    EXPECT_TRUE(Is(150, 106, f.c_blue_grey));   // the flange under it
    Reset_Screen(600, 400);
    Set_Web(97, 104, 97, 204, -53, 204, -53, 104);
    Draw_Screen_Cover_Fillers(&f, &side, -1);     // the left beam has no filler
    EXPECT_EQ(Count(40, 100, 97, 103, f.c_weld), 0);
}

}  // namespace
