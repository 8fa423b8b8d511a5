// The frame of the screen joint drawing: the measured extents and fitted scale worked by hand,
// the extra height of an end-plate splice, the profile message with the refused names, the
// switches for the elevation only and the side selection, a given scale and a too small area.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "render/screen_fonts.h"
#include "screen_fixtures.h"

namespace {

// The right edge of the filled background on the row y: the last pixel that is no longer cyan.
int Background_Right(int x1, int y)
{
    int x = x1;
    while (x < 799 && Screen_At(x + 1, y) != UNTOUCHED) ++x;
    return x;
}

int Background_Bottom(int x, int y1)
{
    int y = y1;
    while (y < 599 && Screen_At(x, y + 1) != UNTOUCHED) ++y;
    return y;
}

// Red pixels on the rows y_from .. y_to: the leftmost and rightmost one (-1 when none).
void Red_Extent(int y_from, int y_to, int* left, int* right)
{
    const std::uint32_t red = Colour_Rgb(255, 0, 0);
    const int width = Screen_Canvas().width();
    *left = *right = -1;
    for (int y = y_from; y <= y_to; ++y)
        for (int x = 0; x < width; ++x)
            if (Screen_At(x, y) == red) {
                if (*left < 0 || x < *left) *left = x;
                if (x > *right) *right = x;
            }
}

TEST_F(Screen_Joint_Test, TypedJointMeasuredByHand)
{
    Typed_Joint();
    ASSERT_DOUBLE_EQ(g.column.profile.H, 200);
    ASSERT_DOUBLE_EQ(g.column.profile.B_FO, 200);
    ASSERT_DOUBLE_EQ(g.side[0].beam.H, 300);
    ASSERT_DOUBLE_EQ(g.side[0].beam.B_FO, 150);
    const Screen_Measure m = Measure();
    // Stub S = h_c = 200 (above sqrt2 * 7 = 9.9); above the beam U = h_c / 2 + u_o = 100 + 80;
    // band B = h + u_u = 300 + 15; below D = h_c / 2 = 100: H = 180 + 315 + 100 = 595.
    EXPECT_DOUBLE_EQ(m.side[0].S, 200);
    EXPECT_DOUBLE_EQ(m.U[0], 180);
    EXPECT_DOUBLE_EQ(m.H, 595);
    // Reach t_p + S + h_c = 15 + 200 + 200 = 415; end view S / 2 + max(b_beam 150, b_col 200,
    // b_p 150) = 100 + 200: W = 715. The reference line lies the column depth from the left.
    EXPECT_DOUBLE_EQ(m.side[0].R, 415);
    EXPECT_DOUBLE_EQ(m.W, 715);
    EXPECT_DOUBLE_EQ(m.L, 200);
    EXPECT_DOUBLE_EQ(m.view_x[0], 515);
}

TEST_F(Screen_Joint_Test, TypedJointFitsTheArea)
{
    Typed_Joint();
    // The plate chains take 150 px between elevation and end view in place of the S / 2 = 100 mm
    // gap, and the end view's labels 12 px on either side: W = 615 mm. 600 x 400 at (100, 50):
    // sx = (580 - 150 - 24) / 615 = 0.6602, sy = 380 / 595 = 0.6387; sy is smaller, the height
    // stays and the width shrinks to rnd(615 * 0.6387 = 392.77) + 20 + 150 + 24 = 587.
    const int h = Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    EXPECT_EQ(h, 400);
    EXPECT_EQ(Background_Right(100, 55), 100 + 587);
    EXPECT_EQ(Background_Bottom(105, 50), 450);
}

TEST_F(Screen_Joint_Test, EndPlateSpliceGetsFortyPixelsMore)
{
    Splice_Joint();
    // No column: S = h = 300, U = u_o = 80, B = 300 + 80, D = 0: H = 460; reach (15 + 300) * 2
    // = 630, end view 300 / 2 + 150: W = 930 (measured without the chains' gap). Drawn, the
    // chains' 150 px replace the 150 mm gap and the labels take 2 * 12 px: sx = (580 - 150 -
    // 24) / 780 = 0.52051 < sy = 380 / 460, so the height shrinks to rnd(460 * 0.52051 =
    // 239.44) + 20 = 259, and 40 more for the splice.
    const Screen_Measure m = Measure();
    EXPECT_DOUBLE_EQ(m.H, 460);
    EXPECT_DOUBLE_EQ(m.W, 930);
    const int h = Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g);
    EXPECT_EQ(h, 299);
    EXPECT_EQ(Background_Bottom(105, 50), 50 + 299);
}

TEST_F(Screen_Joint_Test, ElevationOnlyReservesNoEndView)
{
    Typed_Joint();
    Set_Screen_Sketch_Mode(1, 0);
    // W = 415 without the end view: the width shrinks to rnd(415 * 380 / 595 = 265.04) + 20,
    // and the plate chains' 150 px beside the elevation (no end view, no room for its labels).
    EXPECT_DOUBLE_EQ(Measure().W, 415);
    EXPECT_EQ(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g), 400);
    EXPECT_EQ(Background_Right(100, 55), 100 + 435);
}

TEST_F(Screen_Joint_Test, GivenScaleKeepsTheRectangle)
{
    Typed_Joint();
    EXPECT_EQ(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.5, &g), 400);
    EXPECT_EQ(Background_Right(100, 55), 700);
    EXPECT_EQ(Background_Bottom(105, 50), 450);
}

TEST_F(Screen_Joint_Test, AreaOfTwentyPixelsDrawsNothing)
{
    Typed_Joint();
    const int areas[][4] = {{100, 50, 120, 450}, {100, 50, 700, 70}, {100, 50, 110, 60}};
    for (const auto& a : areas) {
        EXPECT_EQ(Draw_Joint_Sketch_Screen(a[0], a[1], a[2], a[3], 0.0, &g), 0);
        EXPECT_EQ(Screen_At(a[0] + 1, a[1] + 1), UNTOUCHED);
    }
}

TEST_F(Screen_Joint_Test, JointWithoutExtentDrawsNothing)
{
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDE_RIGHT;
    Beam_Side(0, "IPE300", JOINT_END_PLATE);
    g.side[0].beam.H = 0.5;
    g.side[0].beam.B_FO = g.side[0].beam.B_FU = 0.5;
    g.side[0].weld_flange_top.A = g.side[0].weld_flange_bottom.A = 0;
    EXPECT_EQ(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g), 0);
}

// A round hollow section from the profile manager (kind 1, shape code 9 of the hollow group).
void Set_Hollow(Profile_Record* p, const char* name)
{
    Init_Profile(p);
    p->Kind = 1;
    p->Shape_Type = 9;
    p->H = p->B_FO = p->B_FU = 88.9;
    p->T_W = p->T_FO = p->T_FU = 10;
    std::snprintf(p->Name, sizeof p->Name, "%s", name);
}

// Width of a text in the message font.
int Message_Width(const char* text) { return Screen_Text_Width(0x1001, text, static_cast<int>(std::strlen(text))); }

// The message is centred in the area (box code 0xC0 = 192) in the message font 0x1001 (4097):
// its baseline lies at 50 + 401 / 2 + (14 - 5) / 2 = 254 (an ascent of 14 in a line of 19), so
// it takes the rows up to 258. The names are centred in the box from 40 px lower: baseline 90 +
// 361 / 2 + 4 = 274, the line below the message. The pixels' red extent stays within a few px of
// the text's width (antialiased edges are not pure red).
struct Text_Rows {
    int from, to;
};
constexpr Text_Rows MESSAGE_ROWS = {230, 260}, NAME_ROWS = {261, 290};

std::string Text_Call(int x1, int y1, int x2, int y2, const std::string& text)
{
    char head[64];
    std::snprintf(head, sizeof head, "pxBTxt %d,%d %d,%d \"", x1, y1, x2, y2);
    return head + text + "\" " + std::to_string(text.size()) + " 192 f4097";
}

bool Has_Line(const std::vector<std::string>& trace, const std::string& line)
{
    return std::find(trace.begin(), trace.end(), line) != trace.end();
}

void Expect_Centred(const Text_Rows& rows, int x1, int x2, const char* text)
{
    int left = 0, right = 0;
    Red_Extent(rows.from, rows.to, &left, &right);
    const int width = Message_Width(text);
    EXPECT_NEAR(left + right, x1 + x2, 16) << text;
    EXPECT_NEAR(right - left, width, 16) << text;
}

TEST_F(Screen_Joint_Test, HollowColumnShowsTheMessageAndItsName)
{
    Typed_Joint();
    Set_Hollow(&g.column.profile, "KR88.9X10.0");
    const std::string name = g.column.profile.Name;
    const std::string message = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden";
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    EXPECT_EQ(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g), 0);
    Set_Px_Trace(nullptr);
    EXPECT_TRUE(Has_Line(trace, Text_Call(100, 50, 700, 450, message)));
    EXPECT_TRUE(Has_Line(trace, Text_Call(100, 90, 700, 450, name)));
    Expect_Centred(MESSAGE_ROWS, 100, 700, message.c_str());
    Expect_Centred(NAME_ROWS, 100, 700, name.c_str());
    // Nothing above the message and nothing of the drawing: no background.
    int left = 0, right = 0;
    Red_Extent(50, MESSAGE_ROWS.from - 1, &left, &right);
    EXPECT_EQ(right, -1);
    EXPECT_EQ(Screen_At(690, 440), UNTOUCHED);
}

// A refused profile of the shipped table (kind 0) is not named: the message stands alone, the
// line below it stays empty.
TEST_F(Screen_Joint_Test, RefusedTableProfileLeavesTheNameListEmpty)
{
    Typed_Joint();
    Set_Hollow(&g.column.profile, "KR88.9X10.0");
    g.column.profile.Kind = 0;
    EXPECT_EQ(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g), 0);
    int left = 0, right = 0;
    Red_Extent(MESSAGE_ROWS.from, MESSAGE_ROWS.to, &left, &right);
    EXPECT_GT(right, left);
    Red_Extent(NAME_ROWS.from, NAME_ROWS.to, &left, &right);
    EXPECT_EQ(right, -1);
}

TEST_F(Screen_Joint_Test, FailingColumnAndLeftBeamAreBothNamed)
{
    Typed_Joint();
    g.sides = JOINT_SIDES_BOTH;
    Set_Hollow(&g.column.profile, "KR88.9X10.0");
    Beam_Side(1, "IPE300", JOINT_END_PLATE);
    Set_Hollow(&g.side[1].beam, "RQR100X100X8");
    const std::string names = std::string(g.column.profile.Name) + ", " + g.side[1].beam.Name;
    EXPECT_EQ(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g), 0);
    Expect_Centred(NAME_ROWS, 100, 700, names.c_str());
}

TEST_F(Screen_Joint_Test, NamesAtTheirMaximumLength)
{
    Typed_Joint();
    g.sides = JOINT_SIDES_BOTH;
    Set_Hollow(&g.column.profile, "KR88.9X10.0");
    Beam_Side(1, "IPE300", JOINT_END_PLATE);
    Set_Hollow(&g.side[1].beam, "KR88.9X10.0");
    for (Profile_Record* p : {&g.column.profile, &g.side[1].beam}) {
        std::memset(p->Name, 'W', PROFILE_NAME_WIDTH - 1);
        p->Name[PROFILE_NAME_WIDTH - 1] = '\0';
    }
    // Two names of 39 characters and the separator: 80 characters, more than the 61 of the
    // message text.
    const std::string names = std::string(PROFILE_NAME_WIDTH - 1, 'W') + ", " + std::string(PROFILE_NAME_WIDTH - 1, 'W');
    Reset_Screen(1600, 600);
    EXPECT_EQ(Draw_Joint_Sketch_Screen(0, 50, 1599, 450, 0.0, &g), 0);
    Expect_Centred(NAME_ROWS, 0, 1599, names.c_str());
}

TEST_F(Screen_Joint_Test, RightBeamOfAColumnJointIsNotChecked)
{
    Typed_Joint();
    Set_Hollow(&g.side[0].beam, "KR88.9X10.0");
    EXPECT_GT(Draw_Joint_Sketch_Screen(100, 50, 700, 450, 0.0, &g), 0);
}

// Both sides, the left beam 100 mm lower: the fit measures both for the top edges, but only the
// selected left side takes room across; the selection draws the left.
TEST_F(Screen_Joint_Test, SideSelectionOneDrawsTheLeftSideOnly)
{
    Typed_Joint();
    g.sides = JOINT_SIDES_BOTH;
    Joint_Side_Record& left = Beam_Side(1, "IPE300", JOINT_END_PLATE);
    left.end_plate = g.side[0].end_plate;
    left.end_plate_overhang_top = 80;
    left.end_plate_overhang_bottom = 15;
    g.side_offset = 100;
    Set_Screen_Sketch_Mode(0, 1);
    const Screen_Measure m = Measure();
    // The left side as the right one: its view 200 half its stub (100) off, its reach with the
    // column 15 + 200 + 200; the right side's reach and view are left out: W = 300 + 415 = 715.
    // Both top edges align and the left one lies 100 lower: U = 100 + 80 + 100 = 280,
    // H = 280 + 315 + 100 = 695. The reference line (the column's right face) after the left
    // view and reach: L = 715.
    EXPECT_DOUBLE_EQ(m.W, 715);
    EXPECT_DOUBLE_EQ(m.H, 695);
    EXPECT_DOUBLE_EQ(m.U[1], 280);
    EXPECT_DOUBLE_EQ(m.L, 300 + 415);
    // Drawn, the left chains take 150 px in place of the 100 mm gap (W = 615) and the end view's
    // labels 12 px on each side: sx = (779 - 150 - 24) / 615 = 0.984 is above sy = 579 / 695 =
    // 0.833, so the height sets the scale and the width shrinks to round(615 s) + 20 + 174 px: no
    // room stays empty on the right. The left beam's web (mirrored, 160 mm below the right top edge) is pale blue.
    const double s = 579.0 / 695;
    ASSERT_EQ(Draw_Joint_Sketch_Screen(0, 0, 799, 599, 0.0, &g), 599);
    const int x2 = static_cast<int>(615 * s + 0.5556) + 20 + 174;
    EXPECT_EQ(Screen_At(x2, 300), Background_Rgb());
    EXPECT_EQ(Screen_At(x2 + 1, 300), UNTOUCHED);
    const int x0 = 10 + 12 + static_cast<int>(615 * s + 0.5556) + 150;
    const int y0 = 10 + static_cast<int>(180 * s + 0.5556);
    const int h_c = static_cast<int>(200 * s + 0.5556);
    EXPECT_EQ(Screen_At(x0 - h_c - 60, y0 + static_cast<int>(160 * s)), Colour_Rgb(213, 213, 255));
}


// The column flange a side bears on: the right side's is the record's lower flange, the left
// side's its upper one (a column with flanges 12 below and 20 above); a splice has none. The
// flange cleats' column bolts and the e'1 chain start from it.
TEST_F(Screen_Joint_Test, SideSetUpTakesTheColumnFlangeItBearsOn)
{
    Typed_Joint();
    g.sides = JOINT_SIDES_BOTH;
    Copy_Joint_Side(&g.side[0], &g.side[1]);
    g.column.profile.T_FU = 12;
    g.column.profile.T_FO = 20;
    Screen_Frame f = Frame();
    f.scale = 1;
    Screen_Side right, left;
    Setup_Screen_Side(&f, 0, &right);
    Setup_Screen_Side(&f, 1, &left);
    EXPECT_DOUBLE_EQ(right.t_fc, 12);
    EXPECT_DOUBLE_EQ(left.t_fc, 20);
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDE_RIGHT;
    f = Frame();
    f.scale = 1;
    Setup_Screen_Side(&f, 0, &right);
    EXPECT_DOUBLE_EQ(right.t_fc, 0);
}

}  // namespace
