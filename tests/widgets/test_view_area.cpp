// View-area bookkeeping: slots, the extent growth of each item kind, font style bits, setters of
// the last item, marks and clearing. Widths are in the fixed font 0 (8 px per character).
#include "widgets/view_area.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds view areas item by item and checks the records behind them: fields of the newest item
// through last_item, the list through its links, and the size through the extent. Area_Scope
// reserves one area for a test and, on leaving, deletes all areas, so a second scope inside the
// first would take the outer area away with it. The item setters take only an area number and work
// on the item added last, so they have to follow their Add call directly.
struct Area_Scope {
    int n;
    Area_Scope() : n(Reserve_View_Area()) {}
    ~Area_Scope() { Delete_All_View_Areas(); }
};

// Presets both values to -5, which no test expects of a real area, so an untouched result can be
// told from the (0, 0) of an empty one.
std::pair<int, int> Extent(int n)
{
    int w = -5, h = -5;
    Get_View_Area_Extent(n, &w, &h);
    return {w, h};
}

// Follows the next links from first_item, so marks count as items as well. The area must be
// reserved: the record is dereferenced without a check.
int Item_Count(int n)
{
    int count = 0;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(n)->first_item; i != nullptr; i = i->next)
        ++count;
    return count;
}

// Serves only as an address to compare with on_change.
void Changed(int, double*) {}

} // namespace

TEST(ViewArea, TwentySlotsLowestFreeFirst)
{
    std::vector<int> got;
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        got.push_back(Reserve_View_Area());
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        EXPECT_EQ(got[i], i);
    EXPECT_EQ(Reserve_View_Area(), -1);
    // With all slots taken, freeing one in the middle leaves a single choice, so the next
    // reservation must return 7 again.
    Delete_View_Area(7);
    EXPECT_EQ(Get_View_Area_Color(7), -1);
    EXPECT_EQ(Reserve_View_Area(), 7);
    Delete_All_View_Areas();
    EXPECT_EQ(Reserve_View_Area(), 0);
    Delete_All_View_Areas();
}

TEST(ViewArea, ReservedSlotAndInvalidNumbers)
{
    Area_Scope a;
    const View_Area_Record* r = Get_View_Area_Record(a.n);
    // Stops the test here on null, since the lines below dereference r.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sheet_area, VIEW_AREA_RESERVED);
    EXPECT_EQ(r->active, 0);
    EXPECT_EQ(Get_View_Area_Color(a.n), Nearest_Color_Index(255, 251, 240));
    Set_View_Area_Color(a.n, 12);
    EXPECT_EQ(Get_View_Area_Color(a.n), 12);
    // One number below the range, a slot inside it that is not reserved (the scope holds slot 0),
    // the first number past the twenty slots, and one far beyond.
    for (int bad : {-1, 5, 20, 99}) {
        EXPECT_EQ(Get_View_Area_Color(bad), -1) << bad;
        EXPECT_EQ(Get_View_Area_Record(bad), nullptr) << bad;
        Add_Text_to_View_Area(bad, 0, 0, "x", 0, 0, 0);  // nothing happens
        EXPECT_EQ(Extent(bad), std::make_pair(-5, -5)) << bad;
    }
    int esc = 0, stop = 0;
    Set_View_Area_Esc_Result(a.n, 4, &esc);
    Set_View_Area_Hover_Stop_Flag(a.n, &stop);
    Set_View_Area_Hover_Rect(a.n, 1, 2, 3, 4);
    EXPECT_EQ(r->esc_value, 4);
    // The record keeps the addresses of the caller's variables, not their values.
    EXPECT_EQ(r->esc_result, &esc);
    EXPECT_EQ(r->hover_stop, &stop);
    EXPECT_EQ(r->hover_rect_set, 1);
    EXPECT_EQ(r->hover_y2, 4);
}

// Each adder's growth by hand: the extent becomes at least c + 10 for the coordinates it names.
TEST(ViewArea, ExtentGrowthPerItemKind)
{
    // For text, the 24 px of "IPE" count from x: 30 + 24 + 10 = 64. Right-aligned text ends at its
    // x, so 100 + 10 = 110. The filled rectangle and the picture button add no margin: 10 + 20 =
    // 30. A line takes the larger end on each axis: 40 + 10 and 90 + 10. Text rotated by 270 grows
    // downwards, 5 + 24 + 10 = 39, while at 90 its length adds nothing. Fields count characters:
    // 10 + 6 * 8 + 10 = 68.
    const struct {
        const char* what;
        // A plain function pointer: the lambdas may not capture, so whatever they need is declared
        // inside them.
        void (*add)(int n);
        int w, h;
    } cases[] = {
        {"text at (30, 50), IPE 24 px", [](int n) { Add_Text_to_View_Area(n, 30, 50, "IPE", 0, 0, 0); }, 64, 60},
        {"right-aligned at 100", [](int n) { Add_Text_to_View_Area(n, 100, 50, "IPE", 0, 0, 1); }, 110, 60},
        {"click zone to (500, 400)", [](int n) { Add_Click_Zone_to_View_Area(n, 0, 0, 500, 400, 1, nullptr); }, 510, 10},
        {"filled rectangle: corners", [](int n) { Add_Filled_Rect_to_View_Area(n, 5, 5, 40, 70, 1); }, 40, 70},
        {"picture button 20 x 15 at (10, 10)",
         [](int n) { Add_Picture_Button_to_View_Area(n, 10, 10, 20, 15, "b.bmp", 0, 0, 0, nullptr, 1, nullptr, nullptr); },
         30, 25},
        {"line", [](int n) { Add_Line_to_View_Area(n, 40, 3, 7, 90, 1); }, 50, 100},
        {"picture choice cell 16 x 12 at (10, 20)",
         [](int n) { Add_Picture_Choice_to_View_Area(n, 10, 20, "p.bmp", 16, 12, 4, 0, nullptr, nullptr); }, 57, 48},
        {"mask 8 x 4 at (3, 3)",
         [](int n) {
             static View_Mask_Record mask = {8, 4, 1, nullptr};
             Add_Mask_Image_to_View_Area(n, 3, 3, &mask, 1);
         },
         20, 16},
        {"rotated 270", [](int n) { Add_Rotated_Text_to_View_Area(n, 5, 5, "IPE", 0, 0, 270); }, 15, 39},
        {"rotated 90", [](int n) { Add_Rotated_Text_to_View_Area(n, 5, 5, "IPE", 0, 0, 90); }, 15, 15},
        {"rotated 0", [](int n) { Add_Rotated_Text_to_View_Area(n, 5, 5, "IPE", 0, 0, 0); }, 39, 15},
        {"text field abcdef", [](int n) {
             // Static because the item keeps the buffer's address, which must still be valid after
             // the lambda returns.
             static char buffer[] = "abcdef";
             Add_Text_Edit_to_View_Area(n, 10, 10, buffer, VIEW_FONT_FIELD_BIT, 0, nullptr);
         }, 68, 20},
        {"number field %6.2f", [](int n) {
             static double v = 12.5;
             Add_Float_Edit_to_View_Area(n, 0, 30, &v, "%6.2f", VIEW_FONT_FIELD_BIT, 0, nullptr);
         }, 58, 40},
        {"mark", [](int n) { Add_Mark_to_View_Area(n, 3); }, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh area for each case, because an extent left by an earlier case would hide a
        // smaller one.
        Area_Scope a;
        c.add(a.n);
        EXPECT_EQ(Extent(a.n), std::make_pair(c.w, c.h)) << c.what;
    }
}

TEST(ViewArea, FontStyleBitsAndItemFields)
{
    Area_Scope a;
    // The bits above 0x1000 become one style number and leave the font. 0x20000 wins over the
    // other two (0x71000 gives 2), and 0x40000 wins over 0x10000 (0x51000 gives 3).
    const struct {
        int font, style, gui_font;
    } text_cases[] = {
        {0x1000, 0, 0x1000}, {0x11000, 1, 0x1000}, {0x21000, 2, 0x1000},
        {0x41000, 3, 0x1000}, {0x71000, 2, 0x1000}, {0x51000, 3, 0x1000},
    };
    for (const auto& c : text_cases) {
        Add_Text_to_View_Area(a.n, 0, 0, "x", c.font, 3, 0);
        const View_Area_Item_Record* item = Get_View_Area_Record(a.n)->last_item;
        // A text item keeps its style in x2, a field that is a coordinate for other kinds.
        EXPECT_EQ(item->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(item->font, c.gui_font) << std::hex << c.font;
    }
    // Only bold for the other text-like items; the shading bits stay in the font.
    int state = 0;
    Add_Check_Box_to_View_Area(a.n, 0, 0, "Haken", 0x31000, 2, &state, nullptr);
    const View_Area_Item_Record* box = Get_View_Area_Record(a.n)->last_item;
    EXPECT_EQ(box->x2, 1);
    // 0x31000 without the bold bit 0x10000 leaves 0x21000.
    EXPECT_EQ(box->font, 0x21000);
    // Number field: bold and the field bit removed; extra = length of the format for 0.0.
    double v = 3.25;
    Add_Float_Edit_to_View_Area(a.n, 0, 0, &v, "%6.2f", 0x11000, 2, nullptr);
    const View_Area_Item_Record* field = Get_View_Area_Record(a.n)->last_item;
    EXPECT_EQ(field->font, 0);
    EXPECT_EQ(field->x2, 1);
    // "%6.2f" prints 0.0 as "  0.00", six characters; the current value of 3.25 plays no part.
    EXPECT_EQ(field->extra, 6);
    EXPECT_EQ(field->number, &v);
    // Rotation codes.
    const int angles[][2] = {{90, 256}, {180, 512}, {270, 1024}, {45, 0}, {0, 0}};
    for (const auto& r : angles) {
        Add_Rotated_Text_to_View_Area(a.n, 0, 0, "R", 0, 0, r[0]);
        // y2 holds the rotation code. An angle without a code, such as 45, gets 0 like unrotated
        // text.
        EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->y2, r[1]) << r[0];
    }
}

TEST(ViewArea, SettersActOnlyOnTheirItemKind)
{
    Area_Scope a;
    Add_Text_to_View_Area(a.n, 0, 0, "Text", 0, 0, 0);
    Set_View_Item_Callback(a.n, Changed);
    // The setter passes over a plain text without any sign to the caller.
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->on_change, nullptr);
    int state = 0;
    Add_Check_Box_to_View_Area(a.n, 0, 0, nullptr, 0, 0, &state, nullptr);
    Set_View_Item_Callback(a.n, Changed);
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->on_change, &Changed);

    char buffer[] = "abcdef";
    Add_Text_Edit_to_View_Area(a.n, 0, 0, buffer, 0, 0, nullptr);
    View_Area_Item_Record* edit = Get_View_Area_Record(a.n)->last_item;
    EXPECT_EQ(edit->extra, 6);
    // The visible width starts at the length of the buffer's text and can be narrowed, but a wider
    // request is cut back to that length: 10 becomes 6.
    EXPECT_EQ(edit->y2, 6);
    Set_View_Item_Edit_Width(a.n, 4);
    EXPECT_EQ(edit->y2, 4);
    Set_View_Item_Edit_Width(a.n, 10);
    EXPECT_EQ(edit->y2, 6);
    Set_View_Item_Inactive_Text(a.n, "gesperrt");
    EXPECT_STREQ(edit->text2, "gesperrt");
    EXPECT_EQ(edit->text, buffer);  // the caller's buffer, edited in place

    Add_Line_to_View_Area(a.n, 0, 0, 1, 1, 0);
    Set_View_Item_Inactive_Text(a.n, "x");
    Set_Click_Zone_Cursor(a.n, 18);
    Fix_View_Item_Bitmap(a.n);
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->text2, nullptr);
    // What extra means depends on the item kind: text length, cursor or fixed-bitmap flag. A
    // setter that ignored the kind would overwrite another meaning.
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->extra, 0);

    Add_Click_Zone_to_View_Area(a.n, 0, 0, 5, 5, 7, &state);
    Set_Click_Zone_Cursor(a.n, 18);
    Set_Click_Zone_Hint(a.n, "Hinweis", 0x11000, 4, 1);
    const View_Area_Item_Record* zone = Get_View_Area_Record(a.n)->last_item;
    EXPECT_EQ(zone->extra, 18);
    EXPECT_STREQ(zone->text, "Hinweis");
    EXPECT_EQ(zone->font, 0x1000);
    EXPECT_EQ(zone->aux, 1 | 16);

    Add_Bitmap_to_View_Area(a.n, "bild.bmp", 0, 0, 10, 10, 5);
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->extra, 0);
    Fix_View_Item_Bitmap(a.n);
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->extra, 1);
}

// A number field with a zero text shows it for 0, where 0 stands for no number, and its number
// otherwise, whole; the extent grows to the text (font 0: 8 px a character, "automatisch" 88 px from
// x 10).
// Only number fields take one.
TEST(ViewArea, ZeroTextOfANumberField)
{
    Area_Scope a;
    double scale = 0.0;
    Add_Float_Edit_to_View_Area(a.n, 10, 20, &scale, "%5.1f", 0, 0, nullptr);
    Set_View_Item_Zero_Text(a.n, "automatisch");
    const View_Area_Item_Record* field = Get_View_Area_Record(a.n)->last_item;
    // The choice depends on the number, not on its printed form: -0.0 equals 0 and shows the text,
    // while 0.04 prints as "  0.0" but is still a number.
    const struct {
        double value;
        const char* shown;
    } cases[] = {{0.0, "automatisch"}, {50.0, " 50.0"}, {-0.0, "automatisch"}, {0.04, "  0.0"}};
    for (const auto& c : cases) {
        // The field holds the address of scale, so a new value shows without adding the item
        // again.
        scale = c.value;
        char shown[64];
        Format_View_Item_Number(field, shown, sizeof shown);
        EXPECT_STREQ(shown, c.shown) << c.value;
    }
    EXPECT_GE(Extent(a.n).first, 10 + 88);
    EXPECT_EQ(field->extra, 11);   // shown whole, not cut to the format's 5 characters
    Add_Text_to_View_Area(a.n, 0, 0, "Text", 0, 0, 0);
    Set_View_Item_Zero_Text(a.n, "nie");
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item->zero_text, nullptr);
}

// A choice never writes into the index it is given: one outside its entries (a value of the
// caller's file the list does not offer) stays as it is, as every other does.
TEST(ViewArea, ChoiceIndexOutsideTheTableIsKept)
{
    Area_Scope a;
    const View_Choice_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    // 5 is the first index past the five entries, and -1 lies below them; 3 and 0 are ordinary
    // choices for comparison.
    for (const int given : {7, -1, 5, 3, 0}) {
        int index = given;
        Add_Text_Choice_to_View_Area(a.n, 0, 0, entries, 0, 10, 5, &index, nullptr);
        EXPECT_EQ(index, given);
        int picture = given;
        Add_Picture_Choice_to_View_Area(a.n, 0, 0, "p.bmp", 16, 16, 5, 0, &picture, nullptr);
        EXPECT_EQ(picture, given);
    }
}

TEST(ViewArea, MarksClearAndDelete)
{
    Area_Scope a;
    Add_Text_to_View_Area(a.n, 0, 0, "A", 0, 0, 0);
    Add_Mark_to_View_Area(a.n, 5);
    Add_Text_to_View_Area(a.n, 0, 300, "B", 0, 0, 0);
    Add_Line_to_View_Area(a.n, 0, 0, 400, 0, 0);
    Add_Mark_to_View_Area(a.n, 5);
    Add_Text_to_View_Area(a.n, 0, 0, "C", 0, 0, 0);
    EXPECT_EQ(Item_Count(a.n), 6);
    Delete_View_Items_From_Mark(a.n, 9);  // no such mark
    EXPECT_EQ(Item_Count(a.n), 6);
    // Removes five items, from the first mark to "C", including the second mark with the same key.
    Delete_View_Items_From_Mark(a.n, 5);  // the first mark with the key and all after it
    EXPECT_EQ(Item_Count(a.n), 1);
    EXPECT_STREQ(Get_View_Area_Record(a.n)->last_item->text, "A");
    // 400 + 10 from the line and 300 + 10 from "B", though both are gone: deleting from a mark
    // does not recompute the extent.
    EXPECT_EQ(Extent(a.n), std::make_pair(410, 310));  // the extent stays as it was
    // Appending again shows that last_item was moved back to "A"; a new item linked behind a
    // deleted one would not be counted.
    Add_Text_to_View_Area(a.n, 0, 0, "D", 0, 0, 0);
    EXPECT_EQ(Item_Count(a.n), 2);

    Add_Mark_to_View_Area(a.n, 1);
    // With the mark as the last item, only the mark itself goes.
    Delete_View_Items_From_Mark(a.n, 1);
    EXPECT_EQ(Item_Count(a.n), 2);

    Clear_View_Area(a.n);
    EXPECT_EQ(Get_View_Area_Record(a.n)->first_item, nullptr);
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item, nullptr);
    // Unlike deleting from a mark, clearing also resets the extent.
    EXPECT_EQ(Extent(a.n), std::make_pair(0, 0));
    EXPECT_NE(Get_View_Area_Color(a.n), -1);  // the area stays

    Add_Mark_to_View_Area(a.n, 2);
    Delete_View_Items_From_Mark(a.n, 2);  // the mark was the first item: the list is empty
    EXPECT_EQ(Get_View_Area_Record(a.n)->first_item, nullptr);
    EXPECT_EQ(Get_View_Area_Record(a.n)->last_item, nullptr);
}
