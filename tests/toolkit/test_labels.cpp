// Label writer: rich texts with colour and bold groups, the widths with their fixed margins, the
// placing of aligned, small and linked labels, the bounded formatted label and the writer state.
// Widths are checked against the widget kit's own text measure plus the margins the toolkit adds.
#include "output_area_fixture.h"

#include "gui/px.h"
#include "gui/zeb.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item {
    int type, x, y, font, colour;
    std::string text;
};

class LabelTest : public Output_Area_Test {
protected:
    std::vector<Item> Items() const
    {
        std::vector<Item> items;
        for (const View_Area_Item_Record *i : Records())
            items.push_back({i->type, i->x1, i->y1, i->font, i->colour, i->text ? i->text : ""});
        return items;
    }
};

// The kit's measure of a text in a font (style bits taken off), without any margin.
int Measured(const char *text, int font = 0x1000) { return Get_Text_Pixel_Width_In_Font(text, font & 0xFFFF); }

const int One = 1, Zero = 0;

} // namespace

TEST_F(LabelTest, ColourGroupAtTheEndDrawsRunAndGroupAndPutsTheColourBack)
{
    Set_Text_Colour(3);
    Add_Rich_Text_to_View_Area(10, 20, "Beton \xCE" "C12 rot\xCEr");
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Beton ");
    EXPECT_EQ(items[0].colour, 3);
    EXPECT_EQ(items[1].text, "rot");
    EXPECT_EQ(items[1].colour, 12);
    EXPECT_EQ(items[1].x, 10 + Measured("Beton ") + 3);
    EXPECT_EQ(Get_Text_Colour(), 3);
}

TEST_F(LabelTest, RichTextGroupsCases)
{
    const struct {
        const char *text;
        std::vector<std::string> drawn;
        int measured;  // Get_Rich_Text_Pixel_Width
    } cases[] = {
        // The run before each escape is added even when it is empty.
        {"\xCE" "C12\xCEr", {""}, 0},                                          // colour without a blank
        {"\xCE" "Cxy blau\xCEr", {"", "blau"}, Measured("blau")},              // unreadable number
        {"a\xCE" "B\xCEr" "b", {"a", "b"}, Measured("a") + Measured("b")},     // empty bold group
        {"\xCE" "BX\xCEr", {"", "X"}, Measured("X")},                          // bold of one character
        {"\xCE" "Qweg\xCEr" "da", {"", "da"}, Measured("da")},                 // unknown code
        {"vor\xCE" "cb b\xCEr nach", {"vor", "b", " nach"}, Measured("vor") + Measured("b") + Measured(" nach")},
        {"\xCE" "C5 x\xCE", {"", "x"}, Measured("x")},                         // nothing after the escape
        {"\xCE" "C5 x\xCErn", {"", "x", "n"}, Measured("x") + Measured("n")},
        {"", {""}, 0},                                                          // no escape: one run
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Clear_View_Area(area);
        Add_Rich_Text_to_View_Area(0, 0, c.text);
        std::vector<std::string> drawn;
        for (const Item &i : Items())
            drawn.push_back(i.text);
        EXPECT_EQ(drawn, c.drawn);
        Pop_RFont(0x1000);
        EXPECT_EQ(Get_Rich_Text_Pixel_Width(c.text), c.measured);
        Push_RFont();
    }
}

TEST_F(LabelTest, BoldGroupIsStyleTwoAndUnknownColourKeepsTheCurrentOne)
{
    Set_Text_Colour(7);
    Add_Rich_Text_to_View_Area(0, 0, "\xCE" "bFett\xCEr" "\xCE" "Cz grau\xCEr");
    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);  // each group behind its (empty) run
    // The kit keeps a text's style apart from its font (in x2): style 2.
    const View_Area_Item_Record *bold = Get_View_Area_Record(area)->first_item->next;
    EXPECT_EQ(bold->x2, 2);
    EXPECT_EQ(bold->font, 0x1000);
    EXPECT_EQ(items[3].text, "grau");
    EXPECT_EQ(items[3].colour, 7);
    EXPECT_EQ(items[3].x, Measured("Fett") + 5);
}

// In a styled font an empty run is 2 pixels wide, so a group that opens the text starts 2
// pixels in, and the writer's run before it is there as an item.
TEST_F(LabelTest, EmptyRunBeforeAGroupAdvancesByItsStyledWidth)
{
    Set_Text_Font_Flags(0x11000);
    Add_Rich_Text_to_View_Area(40, 0, "\xCE" "C5 rot\xCEr");
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "");
    EXPECT_EQ(items[0].x, 40);
    EXPECT_EQ(items[1].text, "rot");
    EXPECT_EQ(items[1].x, 42);
    EXPECT_EQ(items[1].colour, 5);
}

TEST_F(LabelTest, WidthsAddTheirMargins)
{
    const char *t = "Stahlgüte";
    const int m = Measured(t);
    EXPECT_EQ(Get_Text_Width_In_Font(t, 0x1000), m + 3);
    EXPECT_EQ(Get_Text_Width_In_Font(t, 0x21000), m + 5);
    EXPECT_EQ(Get_Text_Width_In_Font("", 0x1000), 0);
    EXPECT_EQ(Get_Text_Width_In_Font("", 0x11000), 2);
    EXPECT_EQ(Get_Text_Width_Style1(t, 0x11000), m + 5);
    EXPECT_EQ(Get_Text_Width_Style1(t, 0x1000), m + 3);
    EXPECT_EQ(Get_Text_Width_Style1("", 0x1000), 3);
    EXPECT_EQ(Add_Text_Run_to_View_Area(0, 0, t, &One), m + 3);
    EXPECT_EQ(Add_Style2_Text_Run(0, 0, t, &One), m + 5);
    EXPECT_EQ(Add_Style2_Text_Run(0, 0, "", &One), 2);
    EXPECT_EQ(Add_Small_Text_Run(0, 0, t, &One), Measured(t, 0x1002) + 3);
    EXPECT_EQ(Add_Small_Style1_Text_Run(0, 0, t, &One), Measured(t, 0x1002) + 5);
    EXPECT_EQ(Add_Formatted_Text_Run(0, 0, "%s", t), m + 3);
    EXPECT_EQ(Add_Formatted_Style2_Text_Run(0, 0, "%s", t), m + 5);
    const auto items = Items();
    ASSERT_EQ(items.size(), 7u);  // the empty style-2 run is an item too
    EXPECT_EQ(items[2].text, "");
    EXPECT_EQ(items[3].font & 0xFFFF, 0x1002);
}

TEST_F(LabelTest, NoOutputAreaAddsNothingAndGivesZero)
{
    Output_View_Area = -1;
    int result = 0;
    const int widths[] = {
        Add_Text_Run_to_View_Area(0, 0, "a", &One),
        Add_Style2_Text_Run(0, 0, "a", &One),
        Add_Small_Text_Run(0, 0, "a", &One),
        Add_Small_Style1_Text_Run(0, 0, "a", &One),
        Add_Formatted_Text_Run(0, 0, "%d", 5),
        Add_Formatted_Style2_Text_Run(0, 0, "%d", 5),
        Add_Aligned_Text(0, 0, "a", 0, 0, &One),
        Add_Aligned_Text_With_Small_Text(0, 0, "a", "b", 0, 0, &One),
        Add_Centred_Text(0, "a", &One),
        Add_Centred_Text_Keep_Font(0, "a", &One),
        Add_Link_Text(0, 0, "a", 1, &result, &One),
        Add_Text_With_Small_Text(0, 0, "a", "b", &One),
        Add_Style1_Text_With_Small_Text(0, 0, "a", "b", &One),
        Add_Text_With_Sub_And_Superscript(0, 0, "a", "b", "c", &One),
    };
    Add_Rich_Text_to_View_Area(0, 0, "a\xCE" "bb\xCEr");
    for (int w : widths)
        EXPECT_EQ(w, 0);
    EXPECT_TRUE(Items().empty());
}

TEST_F(LabelTest, AlignedTextPlacesByItsRunWidth)
{
    const char *t = "Bewehrung Ansicht";
    const int w = Measured(t) + 3;
    const struct {
        int vertical, horizontal, x, y;
    } cases[] = {{1, 1, 300 - w, 50}, {0, 0, 300, 59}, {4, 4, 300 - (w + 1) / 2, 55}, {2, 2, 300, 50}};
    for (const auto &c : cases) {
        Clear_View_Area(area);
        EXPECT_EQ(Add_Aligned_Text(300, 50, t, c.vertical, c.horizontal, &One), w);
        ASSERT_EQ(Items().size(), 1u);
        EXPECT_EQ(Items()[0].x, c.x) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(Items()[0].y, c.y);
    }
}

TEST_F(LabelTest, AlignedTextOf57PixelsEndsAt300)
{
    // "Schnitt A" measures 54 px in the normal font (the committed metrics): a run width of 57.
    const std::string t = "Schnitt A";
    ASSERT_EQ(Measured(t.c_str()), 54);
    EXPECT_EQ(Add_Aligned_Text(300, 50, t.c_str(), 1, 1, &One), 57);
    EXPECT_EQ(Items()[0].x, 243);
}

TEST_F(LabelTest, SmallTextStandsBehindTheLabel)
{
    const int m = Measured("f"), s = Measured("ck", 0x1002);
    EXPECT_EQ(Add_Text_With_Small_Text(20, 40, "f", "ck", &One), m + 3 + s + 4);
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].x, 20 + m + 3 + 1);
    EXPECT_EQ(items[1].y, 41);
    EXPECT_EQ(items[1].font & 0xFFFF, 0x1002);
    // Style 1: both bold, 2 px more each.
    Clear_View_Area(area);
    EXPECT_EQ(Add_Style1_Text_With_Small_Text(20, 40, "f", "ck", &One), m + 5 + s + 6);
    EXPECT_EQ(Get_Text_Font_Flags(), 0x1000);
    items = Items();
    EXPECT_EQ(items[1].x, 20 + m + 5 + 1);
    // Raised text 5 px above, one pixel left of the small text's end.
    Clear_View_Area(area);
    const int r = Measured("2", 0x1002);
    EXPECT_EQ(Add_Text_With_Sub_And_Superscript(20, 40, "f", "ck", "2", &One), m + 3 + s + 4 - 1 + r + 4);
    items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].x, 20 + m + 3 + s + 4 - 1);
    EXPECT_EQ(items[2].y, 35);
}

TEST_F(LabelTest, AlignedTextWithSmallTextCentresBoth)
{
    const int w = Measured("M") + 3 + Measured("Ed", 0x1002) + 4;
    EXPECT_EQ(Add_Aligned_Text_With_Small_Text(100, 50, "M", "Ed", 2, 4, &One), w);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].x, 100 - (w + 1) / 2);
    EXPECT_EQ(items[0].y, 50);
    // An empty small text adds nothing, one that measures 0 adds 1.
    EXPECT_EQ(Add_Aligned_Text_With_Small_Text(100, 50, "M", "", 2, 0, &One), Measured("M") + 3);
}

TEST_F(LabelTest, LinkTextStoresItsValueThroughAClickZone)
{
    int result = 0;
    const int w = Add_Link_Text(30, 60, "-> Stahlparameter definieren", 7, &result, &One);
    const View_Area_Item_Record *zone = Get_View_Area_Record(area)->first_item->next;
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->type, VIEW_ITEM_CLICK_ZONE);
    EXPECT_EQ(zone->x1, 30);
    EXPECT_EQ(zone->y1, 50);
    EXPECT_EQ(zone->x2, 30 + w);
    EXPECT_EQ(zone->y2, 60);
    EXPECT_EQ(zone->extra, 18);
    EXPECT_EQ(zone->user3, &result);
    // Inactive: grey text, no zone.
    Clear_View_Area(area);
    Add_Link_Text(30, 60, "x", 7, &result, &Zero);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].colour, Nearest_Color_Index(198, 195, 198));
}

TEST_F(LabelTest, FormattedLabelIsCutAt255Characters)
{
    const std::string long_text(400, 'x');
    Add_Formatted_Text_Run(0, 0, "%s", long_text.c_str());
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0].text, std::string(255, 'x'));
}

TEST_F(LabelTest, BeginTakesTheOriginOfTheAreasLastRegistration)
{
    Set_Text_Font_Flags(0x11002);
    Set_Text_Colour(9);
    Set_Back_Colour(9);
    int sx = 0, sy = 0;
    Register_Hover_Area(11, area, 5, 6, 205, 106, &sx, &sy);
    Register_Hover_Area(12, area, 7, 8, 307, 208, &sx, &sy);
    Begin_View_Area_Output(area);
    EXPECT_EQ(Get_Text_Font_Flags(), 0x1000);
    EXPECT_EQ(Get_Text_Colour(), Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(Get_Back_Colour(), Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(Hover_Origin.button, 12);
    EXPECT_EQ(Hover_Origin.x, 7);
    EXPECT_EQ(Hover_Origin.y, 8);
    // Centred on the registered rectangle's middle: 300 / 2.
    const int w = Add_Centred_Text(30, "Mitte", &One);
    EXPECT_EQ(Items()[0].x, 150 - (w + 1) / 2);
    // An area without registration: offsets -1000, button and pointers kept.
    const int other = Reserve_View_Area();
    Begin_View_Area_Output(other);
    EXPECT_EQ(Hover_Origin.x, -1000);
    EXPECT_EQ(Hover_Origin.y, -1000);
    EXPECT_EQ(Hover_Origin.button, 12);
    EXPECT_EQ(Hover_Origin.screen_x, &sx);
}
