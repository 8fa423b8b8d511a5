// View-area drawing by pixels: inactive areas, the built-in check mark, number fields cut to the
// length printed for 0.0 with their dotted frames, and the hint box at the screen's corner.
#include "widgets/view_draw.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "listlayout/tree_image.h"

#include "cell_strip.h"
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Draw_Scope {
    int area;
    Draw_Scope()
    {
        Reset_Screen(400, 300);
        area = Reserve_View_Area();
        Set_View_Area_Color(area, Nearest_Color_Index(255, 255, 255));
        Get_View_Area_Record(area)->active = 1;
    }
    ~Draw_Scope()
    {
        Delete_All_View_Areas();
        Reset_Screen(1280, 1024);
    }
    void Draw() { Draw_View_Area_Callback(0, 0, 0, 20, 20, 380, 280, Get_View_Area_Record(area)); }
};

} // namespace

TEST(ViewDraw, InactiveAreaIsNotDrawn)
{
    Draw_Scope d;
    Set_View_Area_Color(d.area, Nearest_Color_Index(255, 0, 0));
    Get_View_Area_Record(d.area)->active = 0;
    d.Draw();
    EXPECT_EQ(Screen_At(100, 100), 0xFFFFFFu);
    Get_View_Area_Record(d.area)->active = 1;
    d.Draw();
    EXPECT_EQ(Screen_At(100, 100), Rgb_Of(Nearest_Color_Index(255, 0, 0)));
    EXPECT_EQ(Screen_At(19, 19), 0xFFFFFFu);
}

// Check box at content (100, 50): screen X = 120, Y = 70; the mask spans (100, 60)-(112, 72).
// Rows 0 and 1 are full (FFF8: 13 pixels), row 2 is C018: pixels 0, 1, 11 and 12.
TEST(ViewDraw, CheckBoxMaskInItsColourOrGrey)
{
    Draw_Scope d;
    int on = 1, active = 1;
    const int blue = Nearest_Color_Index(0, 0, 255);
    Add_Check_Box_to_View_Area(d.area, 100, 50, nullptr, 0, blue, &on, &active);
    d.Draw();
    for (int x = 100; x <= 112; ++x)
        EXPECT_EQ(Screen_At(x, 60), Rgb_Of(blue)) << x;
    EXPECT_EQ(Screen_At(113, 60), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(101, 62), Rgb_Of(blue));
    EXPECT_EQ(Screen_At(102, 62), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(111, 62), Rgb_Of(blue));
    EXPECT_EQ(Screen_At(109, 63), Rgb_Of(blue));   // row 3 C058: the tick starts at pixel 9
    on = 0;
    d.Draw();
    EXPECT_EQ(Screen_At(109, 63), 0xFFFFFFu);      // not checked: C018
    active = 0;
    d.Draw();
    EXPECT_EQ(Screen_At(100, 60), Rgb_Of(Nearest_Color_Index(190, 190, 190)));
}

// A 2 × 2 tree image: colour 0 top left, colour 1 top right, the caller's colour bottom left and
// nothing bottom right. Centred at (cx, cy) its top left pixel is (cx − 1, cy − 1).
const char* const Two_By_Two_Rows[2] = {"01", "*."};

struct Tree_Image_Case {
    int x1, y1, x2, y2;  // item rectangle, content coordinates
    int scroll_x, scroll_y;
    int left, top;       // hand-worked top left pixel on the screen
};

// The area's screen origin is (20, 20). Items (31, 20)-(44, 35): centre (75 / 2, 55 / 2) =
// (37, 27) on the content, truncated, so screen (57, 47) and top left (56, 46); scrolled by
// (10, 5) the image moves to (46, 41). (32, 20)-(44, 35): centre 38, top left (57, 46).
TEST(ViewDraw, TreeImageCentredOnTruncatedHalves)
{
    const Tree_Image_Case cases[] = {
        {31, 20, 44, 35, 0, 0, 56, 46},
        {31, 20, 44, 35, 10, 5, 46, 41},
        {32, 20, 44, 35, 0, 0, 57, 46},
    };
    const int red = Nearest_Color_Index(255, 0, 0), green = Nearest_Color_Index(0, 255, 0);
    const int blue = Nearest_Color_Index(0, 0, 255);
    const Tree_Image_Record image{2, 2, 2, {red, green}, Two_By_Two_Rows};
    for (const Tree_Image_Case& c : cases) {
        Draw_Scope d;
        Add_Tree_Image_to_View_Area(d.area, const_cast<Tree_Image_Record*>(&image), c.x1, c.y1, c.x2, c.y2, blue);
        Draw_View_Area_Callback(0, c.scroll_x, c.scroll_y, 20, 20, 380, 280, Get_View_Area_Record(d.area));
        EXPECT_EQ(Screen_At(c.left, c.top), Rgb_Of(red)) << c.x1 << " " << c.scroll_x;
        EXPECT_EQ(Screen_At(c.left + 1, c.top), Rgb_Of(green)) << c.x1 << " " << c.scroll_x;
        EXPECT_EQ(Screen_At(c.left, c.top + 1), Rgb_Of(blue)) << c.x1 << " " << c.scroll_x;
        EXPECT_EQ(Screen_At(c.left + 1, c.top + 1), 0xFFFFFFu) << c.x1 << " " << c.scroll_x;
        EXPECT_EQ(Screen_At(c.left - 1, c.top), 0xFFFFFFu) << c.x1 << " " << c.scroll_x;
        EXPECT_EQ(Screen_At(c.left, c.top - 1), 0xFFFFFFu) << c.x1 << " " << c.scroll_x;
    }
}

// Halves are taken on the content coordinates and truncated towards zero: item (−5, −3)-(0, 0)
// has its centre at (−2, −1), screen (18, 19); a 6 × 6 image then spans 15 … 20 and 16 … 21, and
// its last column reaches the area's first one, x = 20. (Halving the screen coordinates 15 … 20
// would give 17 and leave column 20 empty.)
TEST(ViewDraw, TreeImageHalvesOfNegativeContentCoordinates)
{
    Draw_Scope d;
    const char* const rows[6] = {"000000", "000000", "000000", "000000", "000000", "000000"};
    const int red = Nearest_Color_Index(255, 0, 0);
    const Tree_Image_Record image{6, 6, 1, {red}, rows};
    Add_Tree_Image_to_View_Area(d.area, const_cast<Tree_Image_Record*>(&image), -5, -3, 0, 0, red);
    d.Draw();
    EXPECT_EQ(Screen_At(20, 20), Rgb_Of(red));
    EXPECT_EQ(Screen_At(20, 21), Rgb_Of(red));
    EXPECT_EQ(Screen_At(21, 20), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(20, 22), 0xFFFFFFu);
}

// An image whose rectangle lies wholly right of the area (screen 381 and beyond) is skipped; one
// reaching 2 px into the area is drawn, clipped: item (358, 100)-(362, 104) is screen
// (378, 120)-(382, 124), centre (380, 122), top left (379, 121): only column 379 and 380 lie
// inside the view that ends at 380.
TEST(ViewDraw, TreeImageOutsideIsSkippedAndClipped)
{
    Draw_Scope d;
    const int red = Nearest_Color_Index(255, 0, 0), green = Nearest_Color_Index(0, 255, 0);
    const Tree_Image_Record image{2, 2, 2, {red, green}, Two_By_Two_Rows};
    Add_Tree_Image_to_View_Area(d.area, const_cast<Tree_Image_Record*>(&image), 358, 100, 362, 104, red);
    Add_Tree_Image_to_View_Area(d.area, const_cast<Tree_Image_Record*>(&image), 361, 150, 365, 154, red);
    Reset_Screen(400, 300);
    d.Draw();
    EXPECT_EQ(Screen_At(379, 121), Rgb_Of(red));
    EXPECT_EQ(Screen_At(380, 121), Rgb_Of(green));
    EXPECT_EQ(Screen_At(379, 122), Rgb_Of(red));   // the caller's colour
    // The second: screen (381, 170)-(385, 174), centre (383, 172): nothing inside, nothing drawn.
    for (int x = 370; x < 400; ++x)
        for (int y = 165; y < 180; ++y)
            EXPECT_EQ(Screen_At(x, y), 0xFFFFFFu) << x << " " << y;
}

// A check box (and a radio button) with images draws the image of its state centred at
// (X − 13, Y − 3) instead of the built-in mark; the image's own colour pixels take the item's
// colour even when the item is inactive (only the label turns grey). Check box at content
// (100, 50): X = 120, Y = 70, centre (107, 67), top left (106, 66). The built-in mask's first row
// (100 … 112, 60) stays white.
TEST(ViewDraw, CheckBoxAndRadioImagesForTheirState)
{
    const int red = Nearest_Color_Index(255, 0, 0), green = Nearest_Color_Index(0, 255, 0);
    const int blue = Nearest_Color_Index(0, 0, 255), black = Nearest_Color_Index(0, 0, 0);
    const Tree_Image_Record set_image{2, 2, 2, {red, green}, Two_By_Two_Rows};
    const Tree_Image_Record unset_image{2, 2, 2, {green, red}, Two_By_Two_Rows};
    {
        Draw_Scope d;
        int on = 1, active = 1;
        Add_Check_Box_to_View_Area(d.area, 100, 50, nullptr, 0, blue, &on, &active);
        Set_View_Item_Check_Images(d.area, const_cast<Tree_Image_Record*>(&set_image),
                                   const_cast<Tree_Image_Record*>(&unset_image));
        d.Draw();
        EXPECT_EQ(Screen_At(106, 66), Rgb_Of(red));
        EXPECT_EQ(Screen_At(107, 66), Rgb_Of(green));
        EXPECT_EQ(Screen_At(106, 67), Rgb_Of(blue));
        EXPECT_EQ(Screen_At(100, 60), 0xFFFFFFu);
        EXPECT_EQ(Screen_At(112, 60), 0xFFFFFFu);
        on = 0;
        active = 0;
        d.Draw();
        EXPECT_EQ(Screen_At(106, 66), Rgb_Of(green));
        EXPECT_EQ(Screen_At(107, 66), Rgb_Of(red));
        EXPECT_EQ(Screen_At(106, 67), Rgb_Of(blue));  // the item's colour, not grey
    }
    {
        Draw_Scope d;
        int shared = 2, active = 1;
        Add_Radio_Button_to_View_Area(d.area, 100, 50, nullptr, 0, black, 2, &shared, &active);
        Set_View_Item_Check_Images(d.area, const_cast<Tree_Image_Record*>(&set_image),
                                   const_cast<Tree_Image_Record*>(&unset_image));
        d.Draw();
        EXPECT_EQ(Screen_At(106, 66), Rgb_Of(red));
        EXPECT_EQ(Screen_At(106, 67), Rgb_Of(black));
        shared = 1;
        d.Draw();
        EXPECT_EQ(Screen_At(106, 66), Rgb_Of(green));
    }
}

// "%.2f" prints 0.00 (4 characters): 10.0 shows as "10.0", 32 px in the fixed font, so the field
// is white from X − 6 to X + 38 and its dotted right edge stands at X + 39 (X = 70, Y = 120).
TEST(ViewDraw, NumberFieldCutToTheLengthOfZero)
{
    Draw_Scope d;
    double value = 10.0;
    int active = 1;
    Pop_RFont(0);
    Push_RFont();
    Add_Float_Edit_to_View_Area(d.area, 50, 100, &value, "%.2f", VIEW_FONT_FIELD_BIT, Nearest_Color_Index(0, 0, 0),
                                &active);
    EXPECT_EQ(Get_View_Area_Record(d.area)->last_item->extra, 4);
    Reset_Screen(400, 300);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 399, 299);
    Set_View_Area_Color(d.area, Nearest_Color_Index(255, 0, 0));
    d.Draw();
    EXPECT_EQ(Screen_At(64, 107), 0xFFFFFFu);    // X − 6, Y − 13
    EXPECT_EQ(Screen_At(108, 125), 0xFFFFFFu);   // X + w + 6, Y + 5
    int black = 0, other = 0;
    for (int y = 107; y <= 125; ++y)
        (Screen_At(109, y) == 0 ? black : other)++;
    EXPECT_GT(black, 5);
    EXPECT_GT(other, 5);  // dotted
    EXPECT_EQ(Screen_At(110, 115), Rgb_Of(Nearest_Color_Index(255, 0, 0)));
    active = 0;
    d.Draw();
    EXPECT_EQ(Screen_At(64, 107), Rgb_Of(Nearest_Color_Index(255, 0, 0)));  // no white behind an inactive field
    int grey = 0;
    for (int y = 107; y <= 125; ++y)
        grey += Screen_At(109, y) == Rgb_Of(Nearest_Color_Index(190, 190, 190)) ? 1 : 0;
    EXPECT_GT(grey, 5);
}

// A text field shows as many characters as its visible length, whatever bytes their UTF-8 takes:
// "ÄÖÜäößTräger" (12 characters, 19 bytes) shown 8 wide draws "ÄÖÜäößTr", all of its first eight
// characters and none of the ninth.
TEST(ViewDraw, TextFieldShowsItsVisibleCharacters)
{
    Draw_Scope d;
    char buffer[] = "ÄÖÜäößTräger";
    Add_Text_Edit_to_View_Area(d.area, 50, 100, buffer, 0, Nearest_Color_Index(0, 0, 0), nullptr);
    Set_View_Item_Edit_Width(d.area, 8);
    std::vector<std::string> trace;
    Set_Px_Trace(&trace);
    d.Draw();
    Set_Px_Trace(nullptr);
    std::vector<std::string> texts;
    for (const std::string &call : trace)
        if (call.rfind("pxText ", 0) == 0) texts.push_back(call.substr(call.find('"') + 1, call.rfind('"') - call.find('"') - 1));
    EXPECT_EQ(texts, std::vector<std::string>{"ÄÖÜäößTr"});
}

// A choice shows the index it is given as it is, also one its list does not offer. A picture
// choice of one entry over the strip of three 16 x 12 cells (blue, green, orange) at content (50, 100)
// stands at screen (70, 120), its cell drawn from (73, 123): index 2 shows the strip's third cell,
// index 0 the first, -1 no cell (the field's white). A text choice of five black entries at (50,
// 200), screen (70, 220), shows no entry's ink for index 7 and the entry's for index 1.
TEST(ViewDraw, ChoicesShowAnIndexTheyDoNotOfferAsItIs)
{
    const std::string path = Write_Cell_Strip("view_choice_strip.bmp");
    const std::uint32_t *colours = Strip_Colours;
    const int black = Nearest_Color_Index(0, 0, 0);
    const View_Choice_Entry entries[5] = {{black, "MMMM"}, {black, "MMMM"}, {black, "MMMM"}, {black, "MMMM"},
                                          {black, "MMMM"}};
    const struct {
        int picture, text;
        std::uint32_t cell;
        bool ink;
    } cases[] = {{2, 7, colours[2], false}, {0, 1, colours[0], true}, {-1, -1, 0xFFFFFF, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        Draw_Scope d;
        int active = 1, picture = c.picture, text = c.text;
        Add_Picture_Choice_to_View_Area(d.area, 50, 100, path.c_str(), STRIP_CELL_W, STRIP_CELL_H, 1, 0, &picture, &active);
        Add_Text_Choice_to_View_Area(d.area, 50, 200, entries, 0, 6, 5, &text, &active);
        d.Draw();
        EXPECT_EQ(Screen_At(80, 128), c.cell);
        int ink = 0;
        for (int y = 210; y <= 222; ++y)
            for (int x = 70; x < 100; ++x) ink += Screen_At(x, y) == 0 ? 1 : 0;
        EXPECT_EQ(ink > 0, c.ink) << ink;
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(text, c.text);
    }
}

// Three lines at the bottom right: the box ends 9 pixels inside the screen's edges and opens above
// and left of the mouse; hiding it gives the screen back.
TEST(HintBox, StaysInsideTheScreenAndIsRestored)
{
    Reset_Screen(400, 300);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(0, 0, 399, 299);
    Pop_RFont(ZEB_FONT_NORMAL);
    const int line = RFONT_HEIGHT;
    Push_RFont();
    M_XPOS = 395;
    M_YPOS = 295;
    Show_Hint_Box("Erste Zeile\nzwei\ndrei");
    const int top = 291 - (3 * line + 5);
    EXPECT_EQ(Screen_At(391, 291), 0u);
    EXPECT_EQ(Screen_At(391, top), 0u);
    EXPECT_EQ(Screen_At(390, top + 1), 0xFFFFFFu);
    EXPECT_EQ(Screen_At(392, 291), 0xFF0000u);
    EXPECT_EQ(Screen_At(391, top - 1), 0xFF0000u);
    Hide_Hint_Box();
    EXPECT_EQ(Screen_At(391, 291), 0xFF0000u);
    EXPECT_EQ(Screen_At(390, top + 1), 0xFF0000u);
    M_XPOS = M_YPOS = 0;
    Reset_Screen(1280, 1024);
}
