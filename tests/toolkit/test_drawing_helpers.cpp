// Small drawing helpers of the toolkit: the view transformation with its lines and boxes, colour
// lightness, grade choice lists, level positions and colours, and the bit set.
#include "toolkit/colour_lightness.h"
#include "toolkit/grade_choice.h"
#include "toolkit/hover.h"
#include "toolkit/labels.h"
#include "toolkit/level_colours.h"
#include "toolkit/view_lines.h"

#include "base/basic_tools.h"
#include "gui/px.h"
#include "widgets/view_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Holds just the fields the tests compare, copied out of an item record so that a check can index
// them without walking the list.
struct Line {
    int type, x1, y1, x2, y2;
};

// The transformation, the line switch, the hover state and the output area are global, so each
// test starts with a freshly reserved area and TearDown puts the rest back; otherwise a scale of 2
// or disabled lines would carry over into the next test.
class ViewLinesTest : public testing::Test {
protected:
    int area = -1;
    void SetUp() override
    {
        Delete_All_View_Areas();
        area = Reserve_View_Area();
        Begin_View_Area_Output(area);
    }
    void TearDown() override
    {
        // Origin (0, 0), angle 0 and scale 1 leave coordinates unchanged, which the box outline
        // test relies on.
        Set_View_Transform(0, 0, 0, 1);
        Set_Lines_Enabled(1);
        Delete_All_View_Areas();
        Reset_Hover();
        Output_View_Area = -1;
    }
    // Follows the area's linked list from its first item. The tests index the result in the order
    // in which they added the items.
    std::vector<Line> Items() const
    {
        std::vector<Line> items;
        for (const View_Area_Item_Record *i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            items.push_back({i->type, i->x1, i->y1, i->x2, i->y2});
        return items;
    }
};

// The text functions take this argument by address, so it has to be a named object and not a
// literal.
const int One = 1;

} // namespace

TEST_F(ViewLinesTest, BoxOutlineAtTheStartValuesLiesOnItsPixels)
{
    Add_Box_Outline(20, 37, 160, 52);
    const auto items = Items();
    // An ASSERT, since the loop below indexes four items and must not run on a shorter list.
    ASSERT_EQ(items.size(), 4u);
    // Each edge starts where the one before it ended, and the fourth returns to (20, 37), so the
    // outline is closed.
    const int expected[4][4] = {{20, 37, 160, 37}, {160, 37, 160, 52}, {160, 52, 20, 52}, {20, 52, 20, 37}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].type, VIEW_ITEM_LINE);
        EXPECT_EQ(items[i].x1, expected[i][0]);
        EXPECT_EQ(items[i].y1, expected[i][1]);
        EXPECT_EQ(items[i].x2, expected[i][2]);
        EXPECT_EQ(items[i].y2, expected[i][3]);
    }
}

// Scaling and the origin come first, u = scale·x − x0 and v = scale·y − y0, then the turn X =
// u·cos + v·sin, Y = −u·sin + v·cos. At 90° the point (10, 0) thus lands on (0, −10), within a
// tolerance because the cosine of M_PI / 2 is not exactly zero.
TEST_F(ViewLinesTest, QuarterTurnAndItsInverse)
{
    Set_View_Transform(0, 0, M_PI / 2, 1);
    double x = 10, y = 0;
    Transform_Point(&x, &y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -10.0, 1e-12);
    // Scale 2, origin (4, 6), 30°: u = 2·3 − 4 = 2, v = 2·5 − 6 = 4;
    // X = 2·cos 30° + 4·sin 30° = 3.7320508, Y = −2·sin 30° + 4·cos 30° = 2.4641016.
    Set_View_Transform(4, 6, M_PI / 6, 2);
    x = 3, y = 5;
    Transform_Point(&x, &y);
    EXPECT_NEAR(x, 3.7320508075688772, 1e-12);
    EXPECT_NEAR(y, 2.4641016151377544, 1e-12);
    // Both functions work in place, so the inverse starts from the transformed point. It has to
    // undo the turn first, giving u = 2 and v = 4, and then origin and scale: (2 + 4)/2 = 3, (4 +
    // 6)/2 = 5.
    Untransform_Point(&x, &y);
    EXPECT_NEAR(x, 3.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
    // Origin and angle drop out of a distance; only the scale stays: 5·2 = 10.
    EXPECT_NEAR(Get_Transformed_Distance(0, 0, 3, 4), 10.0, 1e-12);
    EXPECT_EQ(Get_View_Scale(), 2.0);
}

// The switch suppresses the outline's four lines, so the filled box is the only item. Its corners
// keep the order given: y1 = 1 and y2 = −3 are not swapped.
TEST_F(ViewLinesTest, DisabledLinesLeaveFilledBoxes)
{
    Set_Lines_Enabled(0);
    Add_Box_Outline(0, 0, 10, 10);
    Add_Filled_Box(0.4, 0.5, 10.5, -2.5);  // rounded half away from zero: (0, 1)-(11, -3)
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].type, VIEW_ITEM_FILLED_RECT);
    EXPECT_EQ(items[0].x1, 0);
    EXPECT_EQ(items[0].y1, 1);
    EXPECT_EQ(items[0].x2, 11);
    EXPECT_EQ(items[0].y2, -3);
}

TEST_F(ViewLinesTest, UnderlinedAndBoxedTexts)
{
    // Measured at run time, so the expected widths follow the font. The underline reaches 2 pixels
    // past the text on both sides, hence w + 4, and lies 3 below the given y.
    const int w = Get_Text_Width_In_Font("Text", 0x1000);
    EXPECT_EQ(Add_Underlined_Text(30, 40, "Text", &One), w + 4);
    EXPECT_EQ(Add_Boxed_Text(30, 80, "Text", &One), w + 6);
    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].x1, 28);
    EXPECT_EQ(items[0].y1, 43);
    EXPECT_EQ(items[0].x2, 30 + w + 2);
    EXPECT_EQ(items[2].type, VIEW_ITEM_FILLED_RECT);
    // Without an output area the text adds no width, and only the padding of 4 or 6 is returned.
    Output_View_Area = -1;
    EXPECT_EQ(Add_Underlined_Text(30, 40, "Text", &One), 4);
    EXPECT_EQ(Add_Boxed_Text(30, 40, "Text", &One), 6);
}

// Lightness l is multiplied by 1 + p/100 while hue and saturation s stay. For a result above 0.5,
// v = l + s − l·s and m = 2l − v: 0.6863 + 0.6 − 0.4118 = 0.8745, times 255 is 223.
TEST(ColourLightness, Cases)
{
    const struct {
        int r, g, b;
        double p;
        int R, G, B;
    } cases[] = {
        {0, 0, 0, 40, 0, 0, 0},              // black stays black
        {100, 100, 100, 40, 140, 140, 140},  // a grey: l = 100/255 · 1.4
        {200, 50, 50, 40, 223, 127, 127},    // pure red: l = 0.4902·1.4 = 0.6863, s = 0.6: v = 0.8745, m = 0.4980
        {200, 50, 50, 0, 200, 50, 50},
        {0, 0, 255, 40, 102, 102, 255},      // l 0.5 → 0.7, s 1: v = 1, m = 0.4
        {200, 150, 100, -100, 0, 0, 0},      // p = −100: black
        {255, 255, 255, 100, 510, 510, 510}, // lifted above 1: unclamped
    };
    for (const auto &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Scale_RGB_Lightness(&r, &g, &b, c.p);
        EXPECT_EQ(r, c.R) << c.r << "," << c.g << "," << c.b << " p " << c.p;
        EXPECT_EQ(g, c.G);
        EXPECT_EQ(b, c.B);
    }
    EXPECT_EQ(Scale_Colour_Lightness(Nearest_RGB_Color(100, 100, 100), 40), Nearest_RGB_Color(140, 140, 140));
}

TEST(GradeChoice, ConcreteListOfAllGroups)
{
    Grade_Choice_Record *r = Build_Concrete_Class_Choice(1, 7 | 8);
    ASSERT_EQ(r->count, 35);
    EXPECT_EQ(r->marker, 1);
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 0), "B15");
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 5), "-------");
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 6), "C12/15");
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 20), "C100/115");
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 22), "LC12/13");
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 34), "frei");
    EXPECT_EQ(r->ids[34], 20);
    EXPECT_EQ(r->flags[22], GRADE_LIGHTWEIGHT);
    EXPECT_EQ(r->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(r->colours[5], Nearest_Color_Index(234, 164, 0));
    // Normal and lightweight classes share ids: 5 is both C12/15 and LC12/13, and the last
    // argument tells them apart.
    EXPECT_EQ(Find_Grade_Choice_Entry(r, 5, 2), 22);
    EXPECT_EQ(Find_Grade_Choice_Entry(r, 5, 0), 6);
    // An unknown id falls back to entry 0, so a result of 0 does not prove a match.
    EXPECT_EQ(Find_Grade_Choice_Entry(r, 99, 0), 0);
    int id = 0, flags = -1;
    Get_Grade_Choice_Id(r, 5, &id, &flags);  // the separator after "B55"
    EXPECT_EQ(id, 4);
    EXPECT_EQ(flags, GRADE_OLDER_CONCRETE);
    // Index 35 is one past the end; both outputs are overwritten, with −1 and 0.
    Get_Grade_Choice_Id(r, 35, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Free_Grade_Choice(r);
}

TEST(GradeChoice, ShortListsAndSteel)
{
    // Every list built below is freed again, so the allocation count must return to this value,
    // also after freeing a null record.
    const int before = Get_Alloc_Count();
    Grade_Choice_Record *r = Build_Concrete_Class_Choice(1, 0);
    EXPECT_EQ(r->count, 15);
    EXPECT_STREQ(Get_Grade_Choice_Text(r, 0), "C12/15");
    Free_Grade_Choice(r);
    r = Build_Concrete_Class_Choice(0, 1);
    EXPECT_EQ(r->count, 5);
    Free_Grade_Choice(r);
    // Even an empty choice yields a record that must be freed.
    r = Build_Concrete_Class_Choice(0, 0);
    EXPECT_EQ(r->count, 0);
    Free_Grade_Choice(r);
    const struct {
        int kind, count;
        // Null for kind 0, whose three entries end before the indices 4 and 7 checked below.
        const char *current;
    } steels[] = {{0, 3, nullptr}, {1, 8, "BSt 500 (A)"}, {2, 8, "B500A"}};
    for (const auto &s : steels) {
        r = Build_Rebar_Steel_Choice(s.kind);
        EXPECT_EQ(r->count, s.count);
        EXPECT_EQ(r->entry_width, 13);
        EXPECT_STREQ(Get_Grade_Choice_Text(r, 2), "BSt 500 S");
        if (s.current) {
            EXPECT_STREQ(Get_Grade_Choice_Text(r, 4), s.current);
            EXPECT_STREQ(Get_Grade_Choice_Text(r, 7), "frei");
            EXPECT_EQ(r->flags[7], GRADE_FREE_STEEL);
            EXPECT_EQ(r->ids[7], 5);
        }
        Free_Grade_Choice(r);
    }
    Free_Grade_Choice(nullptr);
    EXPECT_EQ(Get_Alloc_Count(), before);
}

TEST(LevelColours, PositionsColoursAndClampedLevels)
{
    Reset_Level_Positions();
    Forget_Level_Colours();
    EXPECT_EQ(Get_Level_X(0), 10);
    EXPECT_EQ(Get_Level_X(1), 30);
    EXPECT_EQ(Get_Level_X(2), 50);
    const int level1 = Nearest_Color_Index(132, 97, 66), level2 = Nearest_Color_Index(64, 128, 192);
    // The colour getters take an x position, not a level: 29 still belongs to level 0, 30 starts
    // level 1, and anything from 50 on is level 2.
    EXPECT_EQ(Get_Level_Colour_A(29), BLACK_CI);
    EXPECT_EQ(Get_Level_Colour_A(30), level1);
    EXPECT_EQ(Get_Level_Colour_A(50), level2);
    EXPECT_EQ(Get_Level_Colour_A(500), level2);
    EXPECT_EQ(Get_Level_Colour_B(30), Nearest_Color_Index(100, 72, 49));
    // Levels above 2 are clamped, so level 7 sets level 2, read back at x = 50.
    Set_Level_Colour_A(7, 3);
    EXPECT_EQ(Get_Level_Colour_A(50), 3);
    Set_Level_Colour_B(-4, 5);  // a negative level sets level 0
    EXPECT_EQ(Get_Level_Colour_B(0), 5);
    // Offset and step keep their fractions and only the sum is cut: 5.5 + 7.9 = 13.4 gives 13,
    // where cutting each first would give 12.
    Set_Level_Offset(5.5);
    Set_Level_Step(7.9);
    EXPECT_EQ(Get_Level_X(1), 13);  // 13.4 cut
    Reset_Level_Positions();
    Forget_Level_Colours();
}

TEST(LevelColours, BitSetBytes)
{
    const struct {
        int bits, blocks;  // blocks allocated: (bits + 7) / 8 bytes in one, none for 0
    } cases[] = {{9, 1}, {8, 1}, {0, 0}, {-5, 0}};
    for (const auto &c : cases) {
        const int before = Get_Alloc_Count();
        // Filled with −1 so that the checks on value and reserved show what Init_Bit_Set wrote.
        Bit_Set_Record set{-1, -1, -1, nullptr};
        EXPECT_EQ(Init_Bit_Set(&set, c.bits, 42), 0);
        EXPECT_EQ(set.value, 42);
        EXPECT_EQ(set.reserved, 0);
        // Counts blocks, not bytes: 9 bits need (9 + 7)/8 = 2 bytes but still one block. It must
        // be read before the block is freed below.
        EXPECT_EQ(Get_Alloc_Count() - before, c.blocks);
        if (c.bits == 9) {
            EXPECT_EQ(set.bytes[0] | set.bytes[1], 0);  // two bytes, both clear
        }
        Free_Counted_Mem(&set.bytes);
    }
}
