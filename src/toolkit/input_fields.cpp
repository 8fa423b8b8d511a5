// Input fields: text, check, radio, choice and picture fields on the kit's view-area items.
#include "toolkit/input_fields.h"
#include "toolkit/colour_lightness.h"
#include "toolkit/hover.h"
#include "toolkit/labels.h"
#include "toolkit/view_lines.h"

#include "base/basic_tools.h"
#include "gui/px.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds the input fields of a page from the kit's view-area items. Each function turns the
// activity into colour, font and item state, adds its items, and records the field's rectangle
// through Set_Last_Item_Rect so that a tool tip can be attached next. Text, check, radio and
// choice fields return their width for placing what follows, the picture radio and check fields
// their activity. Without an output area they add nothing. Choice fields also use tables that stay
// allocated until Free_Choice_Field_Tables.
int Editable = 1, Not_Editable = 0;  // the items' own activity ints

bool Is_Inactive(int activity) { return activity != 1 && activity != -1; }
int Activity_Of(const int *active) { return active ? *active : 1; }
// Only activity 1 makes an item editable. Display only, -1, gets the same item state as inactive
// but keeps the normal text colour through Field_Colour.
int *Item_Activity(int activity) { return activity == 1 ? &Editable : &Not_Editable; }
int Field_Colour(int activity) { return Is_Inactive(activity) ? Get_Inactive_Label_Colour() : Text_Colour; }

// A field's rectangle from 13 above to 5 below its base line.
void Set_Field_Rect(int x, int y, int width, int activity) { Set_Last_Item_Rect(x, y - 13, x + width, y + 5, activity); }

// The choice tables handed to the items: one per area and text table, reused when the same list
// is shown again, so that rebuilding a page does not pile up tables.
struct Choice_Table {
    int area;
    const char *texts;
    const int *colours;
    int count;
    View_Choice_Entry *entries;
};
std::vector<Choice_Table> Choice_Tables;

// Lists are matched by address, not by content, so a reused table may hold old entries and the
// caller must fill it again. The entries are allocated apart from the vector, so its growth does
// not move tables already handed out.
View_Choice_Entry *Choice_Table_For(int area, const char *texts, const int *colours, int count)
{
    for (Choice_Table &t : Choice_Tables)
        if (t.area == area && t.texts == texts && t.colours == colours && t.count == count)
            return t.entries;
    auto *entries = static_cast<View_Choice_Entry *>(
        Realloc_Counted_Mem(nullptr, sizeof(View_Choice_Entry) * static_cast<size_t>(count), 1));
    Choice_Tables.push_back({area, texts, colours, count, entries});
    return entries;
}

int Widest_Entry(const char *texts, int entry_width, int count)
{
    int widest = 0;
    // One character more than an entry, so that an entry filling its whole width still ends with a
    // zero when measured.
    std::vector<char> text(static_cast<size_t>(entry_width) + 1, '\0');
    for (int i = 0; i < count; ++i) {
        std::memcpy(text.data(), texts + i * entry_width, static_cast<size_t>(entry_width));
        widest = std::max(widest, Get_Text_Width_In_Font(text.data(), Text_Font_Flags));
    }
    return widest;
}

int Label_Field_Width(const char *label) { return label ? Get_Text_Width_In_Font(label, Text_Font_Flags) + 20 : 13; }

void Add_Picture(int area, int x, int y, const char *picture)
{
    if (picture != nullptr)
        Add_Bitmap_to_View_Area(area, picture, x, y - 10, x + 12, y + 2, Nearest_Color_Index(255, 255, 255));
}

} // namespace

// The width follows the text now in the buffer, 16 pixels more than measured or 13 when it is
// empty; the unnamed length is not used.
int Add_Text_Edit_Field(int x, int y, char *buffer, int, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int activity = Activity_Of(active);
    Add_Text_Edit_to_View_Area(Output_View_Area, x + 7, y, buffer, 0, Field_Colour(activity), Item_Activity(activity));
    const int measured = Get_Text_Pixel_Width_In_Font(buffer, 0);
    const int width = buffer[0] != '\0' ? measured + 16 : 13;
    Set_Field_Rect(x, y, width, activity);
    return width;
}

int Add_Padded_Text_Edit_Field(int x, int y, char *buffer, int size, int length, const int *active)
{
    if (Output_View_Area < 0 || size < 1)
        return 0;
    length = std::clamp(length, 0, size - 1);
    // The copy is needed because snprintf must not read from the buffer it writes. With size 10
    // and length 12 the length becomes 9, and "abc" is padded with six blanks that stay in the
    // caller's buffer.
    const std::string kept = buffer;
    std::snprintf(buffer, static_cast<size_t>(size), "%-*.*s", length, length, kept.c_str());
    return Add_Text_Edit_Field(x, y, buffer, length, active);
}

// The rectangle recorded by the padded field follows its measured text, so it is set again from
// the visible characters: 10 of them give 8 * 10 + 19 = 99 pixels.
int Add_Text_Edit_Field_With_Width(int x, int y, char *buffer, int size, int length, int visible, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    Add_Padded_Text_Edit_Field(x, y, buffer, size, std::max(length, visible), active);
    Set_View_Item_Edit_Width(Output_View_Area, visible);
    const int width = 8 * visible + 19;
    Set_Field_Rect(x, y, width, Activity_Of(active));
    return width;
}

int Add_Check_Box_Field(int x, int y, const char *label, int *state, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int activity = Activity_Of(active);
    // On a page of this background colour a white square is laid down first, so that the box comes
    // to lie on top of it.
    if (Back_Colour == Nearest_Color_Index(255, 251, 240) && !Is_Inactive(activity))
        Add_Filled_Rect_to_View_Area(Output_View_Area, x, y - 10, x + 10, y, Nearest_Color_Index(255, 255, 255));
    const int font = Text_Font_Flags | (*state && !Is_Inactive(activity) ? TOOLKIT_FONT_BOLD : 0);
    Add_Check_Box_to_View_Area(Output_View_Area, x + 20, y, label, font, Field_Colour(activity), state,
                               Item_Activity(activity));
    // The item itself is not editable here, so the label is added once more as plain text in the
    // normal colour.
    if (activity == -1 && label != nullptr)
        Add_Text_to_View_Area(Output_View_Area, x + 20, y, label, font, Text_Colour, 0);
    const int width = Label_Field_Width(label);
    Set_Field_Rect(x, y, width, activity);
    return width;
}

// Here every activity but 0 counts as on for colour and font, unlike in Is_Inactive, and the
// caller's own pointer goes to the item unless the activity is -1.
int Add_Radio_Field(int x, int y, const char *label, int own_value, int *state, int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int activity = Activity_Of(active);
    const bool on = activity != 0;
    const int font = Text_Font_Flags | (on && *state == own_value ? TOOLKIT_FONT_BOLD : 0);
    // A display-only radio must not take a click: the kit's item answers every activity but 0.
    int *item_activity = activity == -1 ? &Not_Editable : active;
    Add_Radio_Button_to_View_Area(Output_View_Area, x + 20, y, label, font,
                                  on ? Text_Colour : Get_Inactive_Label_Colour(), own_value, state, item_activity);
    const int width = Label_Field_Width(label);
    Set_Field_Rect(x, y, width, activity);
    return width;
}

// Gives the width Add_Choice_Field will return, for laying out a page beforehand. Rounds down to
// whole steps of 8 pixels: a widest entry of 75 gives 8 * 9 + 33 = 105.
int Get_Choice_Field_Width(const char *texts, int entry_width, int count, int)
{
    return 8 * (Widest_Entry(texts, entry_width, count) / 8) + 33;
}

int Add_Choice_Field(int x, int y, const char *texts, const int *colours, int entry_width, int count, int *index,
                     const int *active)
{
    if (Output_View_Area < 0 || count < 1 || entry_width < 2)
        return 0;
    const int activity = Activity_Of(active);
    const int characters = Widest_Entry(texts, entry_width, count) / 8;
    const int width = 8 * characters + 33;
    int colour = Field_Colour(activity);
    if (activity == -1) {
        colour = Scale_Colour_Lightness(Text_Colour, 40.0);
        const int kept = Back_Colour;
        // Add_Filled_Box takes no colour argument, so the global background colour is changed for
        // this one call and put back.
        Back_Colour = Nearest_Color_Index(220, 220, 220);
        Add_Filled_Box(x, y + 5, x + width, y - 13);
        Back_Colour = kept;
    }
    View_Choice_Entry *entries = Choice_Table_For(Output_View_Area, texts, colours, count);
    // Filled on each call, even for a reused table, as texts, colours or activity may have
    // changed. The entries point into texts, which must therefore outlive their use.
    for (int i = 0; i < count; ++i)
        entries[i] = {colours ? colours[i] : colour, texts + i * entry_width};
    Add_Text_Choice_to_View_Area(Output_View_Area, x + 7, y, entries, Text_Font_Flags, characters, count, index,
                                 Item_Activity(activity));
    Set_Field_Rect(x, y, width, activity);
    return width;
}

// A separator cannot stay selected: the caller's index moves back to the nearest real entry, from
// 3 to 2 when entry 3 is a separator, and stops at 0 in any case.
int Add_Grade_Choice_Field(int x, int y, const Grade_Choice_Record *record, int *index, const int *active)
{
    while (*index > 0 && *index < record->count && (record->flags[*index] & GRADE_SEPARATOR))
        --*index;
    return Add_Choice_Field(x, y, record->texts, record->colours, record->entry_width, record->count, index, active);
}

void Add_Picture_Click_Field(int area, int x, int y, double w, double h, int vertical, int horizontal,
                             const char *picture, const char *inactive_picture, int transparent, int value,
                             int *result, const int *active)
{
    if (Output_View_Area < 0)
        return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Place_Item_Rect(x, y, static_cast<int>(w), static_cast<int>(h), vertical, horizontal, &x1, &y1, &x2, &y2);
    const int activity = Activity_Of(active);
    Set_Last_Item_Rect(x1, y1, x2, y2, activity);
    if (activity == 1) {
        if (picture != nullptr)
            Add_Bitmap_to_View_Area(area, picture, x1, y1, x2, y2, transparent);
        Add_Click_Zone_to_View_Area(area, x1, y1, x2, y2, value, result);
        Set_Click_Zone_Cursor(area, TOOLKIT_CLICK_CURSOR);
    } else if (inactive_picture != nullptr) {
        Add_Bitmap_to_View_Area(area, inactive_picture, x1, y1, x2, y2, transparent);
    }
}

int Add_Picture_Radio_Field(int area, int x, int y, int own_value, int *state, const char *const pictures[4],
                            int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int activity = Activity_Of(active);
    int *item_activity = activity == -1 ? &Not_Editable : active;
    Add_Radio_Button_to_View_Area(area, x + 20, y, nullptr, TOOLKIT_FONT_NORMAL, Nearest_Color_Index(255, 255, 255),
                                  own_value, state, item_activity);
    const bool selected = *state == own_value;
    // The pictures are ordered active selected, active unselected, inactive selected, inactive
    // unselected; an inactive unselected field takes 2 + 1 = 3. Display only uses the active pair.
    Add_Picture(area, x, y, pictures[(Is_Inactive(activity) ? 2 : 0) + (selected ? 0 : 1)]);
    Set_Last_Item_Rect(x, y - 10, x + 12, y + 2, activity);
    return activity;
}

int Add_Picture_Check_Field(int area, int x, int y, int *state, const char *const pictures[4], const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int activity = Activity_Of(active);
    Add_Check_Box_to_View_Area(area, x + 20, y, nullptr, TOOLKIT_FONT_NORMAL, Nearest_Color_Index(255, 255, 255),
                               state, Item_Activity(activity));
    Add_Picture(area, x, y, pictures[(Is_Inactive(activity) ? 2 : 0) + (*state ? 0 : 1)]);
    Set_Last_Item_Rect(x, y - 10, x + 12, y + 2, activity);
    return activity;
}

// The items were handed these tables, so this may run only when no choice field uses them any
// more. Clearing the list keeps a later lookup from returning a freed table.
void Free_Choice_Field_Tables(void)
{
    for (Choice_Table &t : Choice_Tables)
        Free_Counted_Mem(&t.entries);
    Choice_Tables.clear();
}
