// Drop-down lists: placement and scroll bar by hand from the row pitch 13, and scripted sessions
// of keys and clicks.
#include "widgets/choice_list.h"
#include "widgets/view_area.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "support/golden.h"
#include "cell_strip.h"
#include "sheet_script.h"
#include "gui/zeb.h"
#include "render/bmp_reader.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include <cstdio>
#include <string>

// 5 entries at Y = 100 on a 768-pixel screen: H = 5·13 + 6 = 71 < 668 − 30: below, all rows.
TEST(ChoiceListPlace, FewEntriesOpenBelowWithoutBar)
{
    const int saved = NPIXEL_Y;
    NPIXEL_Y = 768;
    const Choice_List_Layout l = Place_Text_Choice_List(100, 100, 80, 5, 2);
    EXPECT_EQ(l.rows, 5);
    EXPECT_EQ(l.top, 105);
    EXPECT_EQ(l.bottom, 176);
    EXPECT_EQ(l.left, 93);
    EXPECT_EQ(l.right, 93 + 80 + 32);
    EXPECT_EQ(l.thumb_length, 0);
    EXPECT_EQ(l.first, 0);
    NPIXEL_Y = saved;
}

// 60 entries on a 600-pixel screen.
TEST(ChoiceListPlace, ManyEntriesGetAScrollBar)
{
    const int saved = NPIXEL_Y;
    NPIXEL_Y = 600;
    // Y = 300: below 300 is not less than Y: rows (300 − 48)/13 = 19, H = 253, top Y + 5.
    // Track 253 − 32 = 221, thumb max(6, 221·19/60 = 69) = 69, s = 152/41; current 30:
    // first clamp(30 − 9) = 21, position round(3.7073·21 = 77.85) = 78.
    Choice_List_Layout l = Place_Text_Choice_List(100, 300, 81, 60, 30);
    EXPECT_EQ(l.rows, 19);
    EXPECT_EQ(l.top, 305);
    EXPECT_EQ(l.bottom, 558);
    EXPECT_EQ(l.right, 93 + 82 + 32);  // width made even
    EXPECT_EQ(l.thumb_length, 69);
    EXPECT_NEAR(l.per_entry, 152.0 / 41.0, 1e-12);
    EXPECT_EQ(l.first, 21);
    EXPECT_EQ(l.thumb_position, 78);
    // Y = 500 (below 100 < Y): rows (452)/13 = 34, top 452 mod 13 + 29 = 39, ends at Y − 13.
    l = Place_Text_Choice_List(100, 500, 80, 60, 0);
    EXPECT_EQ(l.rows, 34);
    EXPECT_EQ(l.top, 39);
    EXPECT_EQ(l.bottom, 487);
    EXPECT_GE(l.thumb_length, 6);
    // Opens above when it fits there: Y = 500, 20 entries: H = 266 ≥ 100 − 30, 266 < 470.
    l = Place_Text_Choice_List(100, 500, 80, 20, 0);
    EXPECT_EQ(l.rows, 20);
    EXPECT_EQ(l.top, 500 - 266 - 13);
    NPIXEL_Y = saved;
}

// Cells 16 × 12: pitch 16, W = 36, F = 18 (made even).
TEST(ChoiceListPlace, PictureList)
{
    // Area 100…500, field at Y = 150: below = 500 − 168 = 332; H = 4·16 + 6 = 70 < 325.
    Choice_List_Layout l = Place_Picture_Choice_List(100, 500, 40, 150, 16, 12, 4, 1);
    EXPECT_EQ(l.rows, 4);
    EXPECT_EQ(l.top, 168);
    EXPECT_EQ(l.bottom, 238);
    EXPECT_EQ(l.right, 76);
    // Field near the bottom: below = 500 − 478 = 22, above = 360: 70 < 345: above, top Y − H.
    l = Place_Picture_Choice_List(100, 500, 40, 460, 16, 12, 4, 1);
    EXPECT_EQ(l.top, 390);
    EXPECT_EQ(l.rows, 4);
}

// A strip of three 16 x 12 cells, each its own colour with a dark corner pixel, drawn into the
// list cell by cell: the cell's source and its place on the screen are both given by corners, so
// each 16 x 12 cell lands whole in its 16 x 12 place, 16 px apart, and nothing beyond it.
TEST(ChoiceListDraw, PictureCellsLandWholeInTheirPlaces)
{
    const std::string path = Write_Cell_Strip("choice_strip.bmp");
    const std::uint32_t *colours = Strip_Colours;
    Reset_Screen(300, 300);
    std::string name = path;
    View_Area_Item_Record item{};
    item.type = VIEW_ITEM_PICTURE_CHOICE;
    item.text = name.data();
    item.x2 = 16;
    item.y2 = 12;
    item.aux = 3;
    Draw_Picture_Choice_List(40, 36, 168, 70, -1, 0, 3, 0, 0, &item);
    for (int i = 0; i < 3; ++i) {
        const int top = 171 + 16 * i;
        EXPECT_EQ(Screen_Canvas().pixel(43, top), colours[i]) << i;
        EXPECT_EQ(Screen_Canvas().pixel(58, top + 11), 0x101010u) << i;   // the cell's own last pixel
        EXPECT_EQ(Screen_Canvas().pixel(57, top + 11), colours[i]) << i;
        EXPECT_NE(Screen_Canvas().pixel(59, top + 5), colours[i]) << i;   // nothing beyond it
        EXPECT_NE(Screen_Canvas().pixel(50, top + 12), colours[i]) << i;
    }
    Reset_Screen(1280, 1024);
}

namespace {

struct List_Session {
    int area;
    int index;
    View_Choice_Entry entries[5] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S420"}, {0, "S460"}};
    View_Area_Item_Record* item;

    List_Session(int start, const std::string& script)
    {
        Start_Screen_Script(script);
        area = Reserve_View_Area();
        index = start;
        Add_Text_Choice_to_View_Area(area, 0, 0, entries, 0, 10, 5, &index, nullptr);
        item = Get_View_Area_Record(area)->last_item;
    }
    ~List_Session() { End_Screen_Script(); }
};

} // namespace

// The field text at (100, 100): the box spans 93…205 × 105…176; row i from y 107 + 13 i.
TEST(ChoiceListRun, KeysAndClicks)
{
    const struct {
        const char* why;
        int start;
        const char* script;
        int result, index;
    } cases[] = {
        {"Down Down Enter", 1, "key Down\nkey Down\nkey Enter\n", 1, 3},
        {"Esc keeps the index", 1, "key Down\nkey Esc\n", 0, 1},
        {"another key too", 2, "key Tab\n", 0, 2},
        {"Down on the last stays", 3, "key Down x4\nkey Enter\n", 1, 4},
        {"Up on the first stays", 0, "key Up\nkey Enter\n", 1, 0},
        {"a click on row 3", 0, "move 150 151\nclick 150 151\n", 0, 3},
        {"a click on the box's edge picks the entry last pointed at", 2, "move 150 151\nclick 205 176\n", 0, 3},
        // The pointer is not held in the box: a click beside it picks nothing, whatever was pointed at.
        {"a click beside the box", 2, "move 150 151\nclick 400 300\n", 0, 2},
        {"a wheel step without a bar changes nothing", 2, "wheel 150 120 -1\nkey Enter\n", 1, 2},
        {"a close", 2, "close\n", 0, 2},
    };
    for (const auto& c : cases) {
        List_Session s(c.start, c.script);
        EXPECT_EQ(Run_Text_Choice_List(100, 100, s.item), c.result) << c.why;
        EXPECT_EQ(s.index, c.index) << c.why;
        EXPECT_EQ(Screen_Canvas().pixel(150, 140), 0xFFFFFFu) << c.why;  // the screen is back
    }
}

namespace {
// Pixels of the open list's box (93…205 × 105…176) in the current row's fill, on a screenshot.
int Current_Row_Pixels(const std::string& shot)
{
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_Color_Index(0, 80, 150), &r, &g, &b);
    const std::uint32_t fill = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    return Count_Pixels(Scratch_Path(shot + ".png"), 94, 106, 204, 175,
                        [fill](std::uint32_t p) { return (p & 0xFFFFFF) == fill; });
}
}  // namespace

// An index that is none of the five entries (a value of the caller's file that the list does not
// offer) opens the list with no entry current or marked, and the pointer on none: only an entry the
// user picks goes into the index. Enter and Esc leave it as it is (Enter still asks for the next
// field); Up or Down makes the first entry current; a click picks the row under the pointer; a
// click beside the box, or on its edge with no entry pointed at, picks nothing.
TEST(ChoiceListRun, IndexOfNoEntryIsKeptUntilOneIsPicked)
{
    const struct {
        const char* why;
        const char* script;
        int result, index;  // index 7: the one given
    } cases[] = {
        {"Enter", "key Enter\n", 1, 7},
        {"Esc", "key Esc\n", 0, 7},
        {"Down Enter", "key Down\nkey Enter\n", 1, 0},
        {"Up Enter", "key Up\nkey Enter\n", 1, 0},
        {"Down Down Enter", "key Down\nkey Down\nkey Enter\n", 1, 1},
        {"a click on row 3", "move 150 151\nclick 150 151\n", 0, 3},
        {"a click beside the box", "click 400 300\n", 0, 7},
        {"a click on the box's edge", "click 205 176\n", 0, 7},
    };
    for (const int start : {7, -1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.why) + " from " + std::to_string(start));
            List_Session s(start, std::string("screenshot none_current\n") + c.script);
            EXPECT_EQ(Run_Text_Choice_List(100, 100, s.item), c.result);
            EXPECT_EQ(s.index, c.index == 7 ? start : c.index);
            // No row was marked current as the list opened (the current row's dark blue fill).
            EXPECT_EQ(Current_Row_Pixels("none_current"), 0);
        }
    }
    // An index of an entry marks its row.
    List_Session s(2, "screenshot one_current\nkey Esc\n");
    EXPECT_EQ(Run_Text_Choice_List(100, 100, s.item), 0);
    EXPECT_GT(Current_Row_Pixels("one_current"), 100);
}

// A press beside the open list closes it and is the sheet's: the next wait reports it at its place,
// so that one click on a button beside the list (the menu's "Ende") acts on it. A press on the list
// is the list's and does not come again.
TEST(ChoiceListRun, PressBesideTheListIsTheSheets)
{
    for (const bool beside : {true, false}) {
        SCOPED_TRACE(beside);
        List_Session s(2, beside ? "click 400 300\nwait 10\n" : "click 150 151\nwait 10\n");
        EXPECT_EQ(Run_Text_Choice_List(100, 100, s.item), 0);
        EXPECT_EQ(s.index, beside ? 2 : 3);
        EXPECT_EQ(M_LEFT, 0);
        ZEB_Message m;
        InitZEBMessage(&m);
        m.wait_ms = 10;
        const int kind = GetZEBMessage(ZEB_MSG_LEFT_DOWN | ZEB_MSG_TIMER, &m);
        EXPECT_EQ(kind, beside ? ZEB_MSG_LEFT_DOWN : ZEB_MSG_TIMER);
        if (beside) {
            EXPECT_EQ(m.x, 400);
            EXPECT_EQ(m.y, 300);
        }
    }
}

// 60 entries on a 640 × 480 screen, field text at (100, 100): rows (380 − 48)/13 = 25, box
// 93…205 × 105…436; track 299, thumb 124, 5 px per entry; current 30: first 18. From an index that
// is none of the entries (60) the box scrolls alike, and no entry becomes current: Enter keeps 60.
TEST(ChoiceListRun, ScrollBarWheelAndArrow)
{
    static View_Choice_Entry many[60];
    static char names[60][8];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(names[i], sizeof names[i], "E%d", i);
        many[i] = {0, names[i]};
    }
    const struct {
        const char* why;
        const char* script;
        int index;
    } cases[] = {
        {"wheel away moves one down", "wheel 150 200 -1\nkey Enter\n", 31},
        {"wheel toward moves one up", "wheel 150 200 1\nkey Enter\n", 29},
        {"the down arrow steps while held", "press 195 426\nrelease 195 426\nkey Enter\n", 31},
        {"above the thumb jumps to the top", "press 195 125\nrelease 195 125\nkey Enter\n", 12},
        {"below the thumb jumps to the end", "press 195 400\nrelease 195 400\nkey Enter\n", 47},
    };
    for (const int start : {30, 60}) {
        for (const auto& c : cases) {
            Start_Screen_Script(c.script);
            const Choice_List_Layout l = Place_Text_Choice_List(100, 100, 80, 60, 30);
            ASSERT_EQ(l.rows, 25);
            ASSERT_EQ(l.first, 18);
            ASSERT_EQ(l.thumb_length, 124);
            ASSERT_EQ(l.thumb_position, 90);
            const int area = Reserve_View_Area();
            int index = start;
            Add_Text_Choice_to_View_Area(area, 0, 0, many, 0, 10, 60, &index, nullptr);
            EXPECT_EQ(Run_Text_Choice_List(100, 100, Get_View_Area_Record(area)->last_item), 1) << c.why;
            EXPECT_EQ(index, start == 30 ? c.index : 60) << c.why << " from " << start;
            End_Screen_Script();
        }
    }
}

// The open list of five grades with S355 current, looked at by a person: the box below the field
// at (93, 105)-(205, 176), the current row marked.
TEST(ChoiceListRun, OpenListGolden)
{
    List_Session s(2, "screenshot i31c_choice\nkey Esc\n");
    EXPECT_EQ(Run_Text_Choice_List(100, 100, s.item), 0);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("i31c_choice.png"), "choice_list_open"));
}
