// The view-area table and the item bookkeeping: slots, adders with the extent growth, setters of
// the last item, marks, clearing and deleting.
#include "widgets/view_area.h"
#include "widgets/text_editor.h"
#include "base/text_time.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Every slot is marked free (sheet_area -1) before the first use.
View_Area_Record Areas[VIEW_AREA_COUNT] = {};
bool Table_Ready = false;
int Default_Background = -1;

// Static zero initialisation would leave sheet_area at 0, which counts as occupied because a free
// slot is negative. Area and Reserve_View_Area call this first, so no slot is looked at before it
// is marked.
void Ready_Table()
{
    if (Table_Ready)
        return;
    for (View_Area_Record &a : Areas) {
        a = View_Area_Record{};
        a.sheet_area = -1;
    }
    Table_Ready = true;
}

// The colour index is looked up on first use and then kept; a negative value means it has not been
// looked up yet.
int Default_Background_Colour()
{
    if (Default_Background < 0)
        Default_Background = Nearest_Color_Index(255, 251, 240);
    return Default_Background;
}

// The common gate to the table: a number out of range or a free slot gives nullptr, and the
// setters and adders built on it then do nothing. Callers can therefore pass the -1 of a failed
// Reserve_View_Area without harm.
View_Area_Record *Area(int number)
{
    Ready_Table();
    if (number < 0 || number >= VIEW_AREA_COUNT || Areas[number].sheet_area < 0)
        return nullptr;
    return &Areas[number];
}

// The copy comes from strdup and must be released with std::free. Null stays null, so an item
// without a text has a null pointer rather than an empty string.
char *Copy_Text(const char *text)
{
    return text != nullptr ? strdup(text) : nullptr;
}

// The extent becomes at least c + 10 for each coordinate an adder names.
void Grow_W(View_Area_Record *a, int c) { a->extent_w = std::max(a->extent_w, c + 10); }
void Grow_H(View_Area_Record *a, int c) { a->extent_h = std::max(a->extent_h, c + 10); }

// Style of plain texts from the flag bits (0x10000, 0x40000, 0x20000 in this order, the last one
// present winning); each bit found is removed from the font.
void Text_Font_Style(int font, bool plain_text, int *gui_font, int *style)
{
    *style = 0;
    // The tests run in sequence, not as alternatives: a plain text with both the bold and the
    // VIEW_FONT_SHADED bit ends with style 2 and loses both bits. For other items the shade bits
    // are neither tested nor removed, so they stay in the font.
    if (font & VIEW_FONT_BOLD) {
        *style = 1;
        font &= ~VIEW_FONT_BOLD;
    }
    if (plain_text && (font & VIEW_FONT_SHADED_DEEP)) {
        *style = 3;
        font &= ~VIEW_FONT_SHADED_DEEP;
    }
    if (plain_text && (font & VIEW_FONT_SHADED)) {
        *style = 2;
        font &= ~VIEW_FONT_SHADED;
    }
    *gui_font = font;
}

int Width_In_Font(const char *text, int font)
{
    return text != nullptr ? Get_Text_Pixel_Width_In_Font(text, font) : 0;
}

// The item is already linked into the area's list when it is returned, zeroed except for its type.
// *area is written in every case and is null when the number has no area.
View_Area_Item_Record *New_Item(int number, int type, View_Area_Record **area)
{
    *area = Area(number);
    if (*area == nullptr)
        return nullptr;
    View_Area_Item_Record *item = Append_View_Area_Item(*area);
    if (item != nullptr)
        item->type = type;
    return item;
}

// Lets the setters act on the item just added. If another item has been appended since, or the
// last one has a type not in the list, the result is nullptr and the setter does nothing.
View_Area_Item_Record *Last_Item_Of(int number, std::initializer_list<int> types)
{
    View_Area_Record *a = Area(number);
    if (a == nullptr || a->last_item == nullptr)
        return nullptr;
    for (int t : types)
        if (a->last_item->type == t)
            return a->last_item;
    return nullptr;
}

// Must list exactly the types whose adder stores a Copy_Text result in text. VIEW_ITEM_TEXT_EDIT
// is left out because its text is the caller's own buffer, which must not be freed here.
bool Owns_Text(int type)
{
    switch (type) {
    case VIEW_ITEM_TEXT: case VIEW_ITEM_BITMAP: case VIEW_ITEM_ROTATED_TEXT: case VIEW_ITEM_CHECK_BOX:
    case VIEW_ITEM_RADIO_BUTTON: case VIEW_ITEM_SELECT_TEXT: case VIEW_ITEM_FLOAT_EDIT: case VIEW_ITEM_CLICK_ZONE:
    case VIEW_ITEM_PICTURE_CHOICE: case VIEW_ITEM_PICTURE_BUTTON:
        return true;
    default:
        return false;
    }
}

// text2 holds the inactive text of the two field types and the hint of a picture button, all of
// them copies.
bool Owns_Text2(int type)
{
    return type == VIEW_ITEM_FLOAT_EDIT || type == VIEW_ITEM_TEXT_EDIT || type == VIEW_ITEM_PICTURE_BUTTON;
}

void Free_Item(View_Area_Item_Record *item)
{
    if (Owns_Text(item->type))
        std::free(item->text);
    if (Owns_Text2(item->type))
        std::free(item->text2);
    // The type test matters because user2 has other uses: an image pointer for check boxes, radio
    // buttons and tree images, or an integer stored as a pointer for selectable texts and click
    // zones.
    if (item->type == VIEW_ITEM_TEXT_EDITOR)
        Free_Text_Editor_State(static_cast<Text_Editor_State *>(item->user2));
    std::free(item);
}

// Frees from the given item to the end of the list. The caller must then repair first_item,
// last_item or the preceding next pointer, since they still refer to freed memory.
void Free_Items(View_Area_Item_Record *item)
{
    while (item != nullptr) {
        // next has to be read before the item that holds it is freed.
        View_Area_Item_Record *next = item->next;
        Free_Item(item);
        item = next;
    }
}

// Texts, check boxes, radio buttons, selectable texts and fields: width to left + shown width + 10,
// height to y + 10.
void Grow_Text_Like(View_Area_Record *a, int left, int width, int y)
{
    Grow_W(a, left + width);
    Grow_H(a, y);
}

} // namespace

View_Area_Record *Get_View_Area_Record(int number)
{
    return Area(number);
}

// Takes the lowest free slot and returns its number, or -1 when all are in use. The slot stays
// taken until Delete_View_Area sets its sheet_area negative again.
int Reserve_View_Area(void)
{
    Ready_Table();
    for (int n = 0; n < VIEW_AREA_COUNT; ++n) {
        View_Area_Record &a = Areas[n];
        if (a.sheet_area >= 0)
            continue;
        // A reused slot still holds the previous area's results, hover settings and rebuild
        // function; the reset removes them all.
        a = View_Area_Record{};
        a.sheet_area = VIEW_AREA_RESERVED;
        a.background = Default_Background_Colour();
        a.active = 0;
        return n;
    }
    return -1;
}

// An active area first remembers its sheet area's scroll position, so that a page rebuilt with
// clear, adders and update keeps it.
void Clear_View_Area(int number)
{
    View_Area_Record *a = Area(number);
    if (a == nullptr)
        return;
    // A merely reserved area has no sheet area whose scroll position could be asked for.
    if (a->active == 1 && a->sheet_area != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(a->sheet_area, &a->scroll_x, &a->scroll_y);
    // Items and extent go, but the background, the key results, the hover settings and the rebuild
    // function stay, so a page can be refilled without setting them again.
    Free_Items(a->first_item);
    a->first_item = a->last_item = nullptr;
    a->extent_w = a->extent_h = 0;
}

void Delete_View_Area(int number)
{
    View_Area_Record *a = Area(number);
    if (a == nullptr)
        return;
    // Clearing has to come before the slot is freed: once sheet_area is -1, Area returns nullptr
    // and the items would never be released.
    Clear_View_Area(number);
    a->sheet_area = -1;
}

void Delete_All_View_Areas(void)
{
    for (int n = 0; n < VIEW_AREA_COUNT; ++n)
        Delete_View_Area(n);
}

void Set_View_Area_Color(int number, int colour)
{
    if (View_Area_Record *a = Area(number))
        a->background = colour;
}

int Get_View_Area_Color(int number)
{
    View_Area_Record *a = Area(number);
    return a != nullptr ? a->background : -1;
}

// The pointer itself is stored, so the int behind result has to stay valid for as long as the area
// may use it. The same holds for the Enter and Help results and the hover stop flag.
void Set_View_Area_Esc_Result(int number, int value, int *result)
{
    if (View_Area_Record *a = Area(number)) {
        a->esc_value = value;
        a->esc_result = result;
    }
}

void Set_View_Area_Enter_Result(int number, int value, int *result)
{
    if (View_Area_Record *a = Area(number)) {
        a->enter_value = value;
        a->enter_result = result;
    }
}

void Set_View_Area_Help_Result(int number, int value, int *result)
{
    if (View_Area_Record *a = Area(number)) {
        a->help_value = value;
        a->help_result = result;
    }
}

void Set_View_Area_Hover_Key_Break(int number, int flag)
{
    if (View_Area_Record *a = Area(number))
        a->hover_key_break = flag;
}

void Set_View_Area_Hover_Right_Break(int number, int flag)
{
    if (View_Area_Record *a = Area(number))
        a->hover_right_break = flag;
}

void Set_View_Area_Hover_Stop_Flag(int number, int *stop)
{
    if (View_Area_Record *a = Area(number))
        a->hover_stop = stop;
}

void Set_View_Area_Hover_Rect(int number, int x1, int y1, int x2, int y2)
{
    if (View_Area_Record *a = Area(number)) {
        a->hover_x1 = x1;
        a->hover_y1 = y1;
        a->hover_x2 = x2;
        a->hover_y2 = y2;
        // The flag tells a rectangle that was set from the zeros a new record starts with.
        a->hover_rect_set = 1;
    }
}

void Set_View_Area_Rebuild(int number, View_Rebuild_Fct rebuild, void *data)
{
    if (View_Area_Record *a = Area(number)) {
        a->rebuild = rebuild;
        a->rebuild_data = data;
    }
}

// Without an area the outputs are left untouched, so callers should initialise them. Either
// pointer may be null when that value is not wanted.
void Get_View_Area_Size(int number, int *w, int *h)
{
    View_Area_Record *a = Area(number);
    if (a == nullptr)
        return;
    if (w != nullptr)
        *w = a->x2 - a->x1;
    if (h != nullptr)
        *h = a->y2 - a->y1;
}

// The extent is the space the added items need, including the margins of the adders, while
// Get_View_Area_Size gives the area's own rectangle. It grows with added items and returns to 0 in
// Clear_View_Area.
void Get_View_Area_Extent(int number, int *w, int *h)
{
    View_Area_Record *a = Area(number);
    if (a == nullptr)
        return;
    if (w != nullptr)
        *w = a->extent_w;
    if (h != nullptr)
        *h = a->extent_h;
}

int Get_Text_Extent_Width(const char *text, int length)
{
    if (text == nullptr)
        return 0;
    // The box starts as zeros, so the width comes out as 0 if the call leaves it unfilled.
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, length, box);
    return box[1] - box[0];
}

// New items go to the tail, so the list keeps the order of the adder calls; Last_Item_Of and the
// marks depend on that.
View_Area_Item_Record *Append_View_Area_Item(View_Area_Record *area)
{
    if (area == nullptr)
        return nullptr;
    // calloc makes next null, which ends the list, and gives every field an adder does not set the
    // value 0 or null.
    auto *item = static_cast<View_Area_Item_Record *>(std::calloc(1, sizeof(View_Area_Item_Record)));
    if (item == nullptr)
        return nullptr;
    if (area->last_item != nullptr)
        area->last_item->next = item;
    else
        area->first_item = item;
    area->last_item = item;
    return item;
}

namespace {
// A text-like item: its own copy of the text, the style from the font's flag bits (the shades only
// for plain texts), ending at x for align 1, else starting there; the extent grows to the text.
View_Area_Item_Record *Add_Text_Item(int number, int type, int x, int y, const char *text, int font, int colour,
                                     int align)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, type, &a);
    if (item == nullptr)
        return nullptr;
    // Text items have no second corner, so x2 carries the style. Code that reads x2 as a
    // coordinate has to check the type first.
    Text_Font_Style(font, type == VIEW_ITEM_TEXT, &item->font, &item->x2);
    item->colour = colour;
    item->text = Copy_Text(text);
    // Measured with item->font, from which the style bits have been removed, not with the font
    // passed in.
    const int width = Width_In_Font(text, item->font);
    // With align 1, x = 200 and a width of 60, the text starts at 140, and the extent becomes at
    // least 140 + 60 + 10 = 210.
    item->x1 = align == 1 ? x - width : x;
    item->y1 = y;
    Grow_Text_Like(a, item->x1, width, y);
    return item;
}
} // namespace

void Add_Text_to_View_Area(int number, int x, int y, const char *text, int font, int colour, int align)
{
    Add_Text_Item(number, VIEW_ITEM_TEXT, x, y, text, font, colour, align);
}

void Add_Rotated_Text_to_View_Area(int number, int x, int y, const char *text, int font, int colour, int angle)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, VIEW_ITEM_ROTATED_TEXT, &a);
    if (item == nullptr)
        return;
    Text_Font_Style(font, false, &item->font, &item->x2);
    item->colour = colour;
    item->text = Copy_Text(text);
    item->x1 = x;
    item->y1 = y;
    // y2 holds a code for the rotation, not a coordinate. An angle other than 90, 180 or 270 gives
    // 0 and is treated as unrotated.
    item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    const int width = Width_In_Font(text, item->font);
    // For 90 and 180 degrees just the start point counts towards the extent. For 270 the text's
    // length is added to the height instead of the width: y = 50 and a length of 80 need a height
    // of 140.
    if (angle == 90 || angle == 180) {
        Grow_W(a, x);
        Grow_H(a, y);
    } else if (angle == 270) {
        Grow_W(a, x);
        Grow_H(a, y + width);
    } else {
        Grow_W(a, x + width);
        Grow_H(a, y);
    }
}

namespace {
// Shared base of the adders that have two corners. The type decides how the extent grows: a filled
// rectangle ending at x = 100 needs a width of 100, a line ending there 110. The corners may come
// in any order for both, because both are compared.
View_Area_Item_Record *Add_Rect_Item(int number, int type, int x1, int y1, int x2, int y2, int colour)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, type, &a);
    if (item == nullptr)
        return nullptr;
    item->x1 = x1;
    item->y1 = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->colour = colour;
    if (type == VIEW_ITEM_FILLED_RECT || type == VIEW_ITEM_PICTURE_BUTTON) {
        // At least each corner coordinate itself, without margin.
        a->extent_w = std::max({a->extent_w, x1, x2});
        a->extent_h = std::max({a->extent_h, y1, y2});
    } else if (type == VIEW_ITEM_CLICK_ZONE) {
        Grow_W(a, x2);
        Grow_H(a, y1);  // the lower edge does not count
    } else {
        Grow_W(a, x1);
        Grow_W(a, x2);
        Grow_H(a, y1);
        Grow_H(a, y2);
    }
    return item;
}
} // namespace

void Add_Line_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour)
{
    Add_Rect_Item(number, VIEW_ITEM_LINE, x1, y1, x2, y2, colour);
}

void Add_Bitmap_to_View_Area(int number, const char *file, int x1, int y1, int x2, int y2, int transparent)
{
    // colour carries the transparent value here, as a bitmap has no drawing colour of its own.
    if (View_Area_Item_Record *item = Add_Rect_Item(number, VIEW_ITEM_BITMAP, x1, y1, x2, y2, transparent)) {
        item->text = Copy_Text(file);
        item->extra = 0;
    }
}

void Fix_View_Item_Bitmap(int number)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_BITMAP}))
        item->extra = 1;
}

void Add_Draw_Callback_to_View_Area(int number, int x1, int y1, int x2, int y2, void *user, View_Draw_Fct function)
{
    if (View_Area_Item_Record *item = Add_Rect_Item(number, VIEW_ITEM_DRAW_CALLBACK, x1, y1, x2, y2, 0)) {
        item->user1 = user;
        item->draw_function = function;
    }
}

// The item keeps the pointer, and freeing the item does not free the mask, so the mask must
// outlive the item.
void Add_Mask_Image_to_View_Area(int number, int x, int y, View_Mask_Record *mask, int colour)
{
    if (mask == nullptr)
        return;
    if (View_Area_Item_Record *item =
            Add_Rect_Item(number, VIEW_ITEM_MASK_IMAGE, x, y, x + mask->width - 1, y + mask->height - 1, colour))
        item->user1 = mask;
}

// The image goes into user2, unlike the mask in user1, and remains the caller's; Free_Item does
// not touch it.
void Add_Tree_Image_to_View_Area(int number, void *image, int x1, int y1, int x2, int y2, int colour)
{
    if (View_Area_Item_Record *item = Add_Rect_Item(number, VIEW_ITEM_TREE_IMAGE, x1, y1, x2, y2, colour))
        item->user2 = image;
}

void Add_Filled_Rect_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour)
{
    Add_Rect_Item(number, VIEW_ITEM_FILLED_RECT, x1, y1, x2, y2, colour);
}

namespace {
// Builds the label as a left-aligned text item and then attaches the two pointers. For a check box
// state is its own variable, for a radio button the one its group shares.
View_Area_Item_Record *Add_Labelled(int number, int type, int x, int y, const char *label, int font, int colour,
                                    int *state, int *active)
{
    View_Area_Item_Record *item = Add_Text_Item(number, type, x, y, label, font, colour, 0);
    if (item != nullptr) {
        item->state = state;
        item->active_flag = active;
    }
    return item;
}
} // namespace

void Add_Check_Box_to_View_Area(int number, int x, int y, const char *label, int font, int colour, int *state,
                                int *active)
{
    Add_Labelled(number, VIEW_ITEM_CHECK_BOX, x, y, label, font, colour, state, active);
}

void Add_Radio_Button_to_View_Area(int number, int x, int y, const char *label, int font, int colour, int value,
                                   int *shared, int *active)
{
    // The buttons of a group are tied together just by passing the same shared pointer; extra
    // holds the value that stands for this button.
    if (View_Area_Item_Record *item =
            Add_Labelled(number, VIEW_ITEM_RADIO_BUTTON, x, y, label, font, colour, shared, active))
        item->extra = value;
}

// Has to be called straight after the adder. The images are not owned by the item and are not
// freed with it.
void Set_View_Item_Check_Images(int number, void *image_set, void *image_unset)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_CHECK_BOX, VIEW_ITEM_RADIO_BUTTON})) {
        item->user1 = image_set;
        item->user2 = image_unset;
    }
}

void Add_Select_Text_to_View_Area(int number, int x, int y, const char *text, int font, int colour, int align,
                                  int highlight, int value, int *result)
{
    View_Area_Item_Record *item = Add_Text_Item(number, VIEW_ITEM_SELECT_TEXT, x, y, text, font, colour, align);
    if (item == nullptr)
        return;
    item->aux = highlight;
    // The value itself is stored in the pointer's bits, so user2 must be cast back through
    // intptr_t and never dereferenced.
    item->user2 = reinterpret_cast<void *>(static_cast<std::intptr_t>(value));
    item->user3 = result;
}

void Add_Float_Edit_to_View_Area(int number, int x, int y, double *value, const char *format, int font, int colour,
                                 int *active)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, VIEW_ITEM_FLOAT_EDIT, &a);
    if (item == nullptr)
        return;
    // VIEW_FONT_FIELD_BIT is masked out first, because Text_Font_Style would pass it on as part of
    // the font.
    Text_Font_Style(font & ~VIEW_FONT_FIELD_BIT, false, &item->font, &item->x2);
    item->colour = colour;
    // The format must contain one conversion for a double, since it is later used directly as the
    // snprintf format.
    item->text = Copy_Text(format != nullptr ? format : "%g");
    item->number = value;
    item->active_flag = active;
    item->x1 = x;
    item->y1 = y;
    char shown[64];
    // The field's length in characters is taken from the format applied to 0: "%.2f" gives "0.00",
    // so 4.
    item->extra = std::snprintf(shown, sizeof shown, item->text, 0.0);
    // The extent, in contrast, follows the current value. text and number must be set by now
    // because the formatting reads both.
    Format_View_Item_Number(item, shown, sizeof shown);
    Grow_Text_Like(a, x, Width_In_Font(shown, item->font), y);
}

// The zero text replaces the number when the value is exactly 0; 0.001 still goes through the
// format, even if that shows it as 0.00. Without a number pointer the value counts as 0. The
// output is cut to size - 1 characters.
void Format_View_Item_Number(const View_Area_Item_Record *item, char *shown, int size)
{
    const double value = item->number != nullptr ? *item->number : 0.0;
    if (item->zero_text != nullptr && value == 0.0)
        std::snprintf(shown, static_cast<size_t>(size), "%s", item->zero_text);
    else
        std::snprintf(shown, static_cast<size_t>(size), item->text != nullptr ? item->text : "%g", value);
}

void Set_View_Item_Zero_Text(int number, const char *text)
{
    View_Area_Record *a = Area(number);
    View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_FLOAT_EDIT});
    if (item == nullptr)
        return;
    // The pointer is kept without a copy, so the text must live as long as the item, unlike the
    // one given to Set_View_Item_Inactive_Text.
    item->zero_text = text;
    // The field shows at most the characters its format gives for 0: the text is shown whole.
    item->extra = std::max(item->extra, static_cast<int>(std::strlen(text != nullptr ? text : "")));
    char shown[64];
    Format_View_Item_Number(item, shown, sizeof shown);
    Grow_Text_Like(a, item->x1, Width_In_Font(shown, item->font), item->y1);
}

void Add_Text_Edit_to_View_Area(int number, int x, int y, char *buffer, int font, int colour, int *active)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, VIEW_ITEM_TEXT_EDIT, &a);
    if (item == nullptr)
        return;
    Text_Font_Style(font & ~VIEW_FONT_FIELD_BIT, false, &item->font, &item->x2);
    item->colour = colour;
    // The caller's buffer is used directly and not copied, so it must outlive the item.
    item->text = buffer;
    item->active_flag = active;
    item->x1 = x;
    item->y1 = y;
    // Lengths count characters, however many bytes of UTF-8 hold them: a label of umlauts takes as
    // many characters as one without.
    const int length = static_cast<int>(Decode_Screen_Text(buffer, -1).size());
    item->extra = length;  // the maximum length: the buffer's text now
    item->y2 = length;     // visible characters
    // "Tür" in UTF-8 has 3 characters but 4 bytes, so extra is 3 and aux is 5 with the terminator.
    // Until Set_View_Item_Edit_Buffer_Size is called, the buffer counts as no larger than its
    // present text needs.
    item->aux = buffer != nullptr ? static_cast<int>(std::strlen(buffer)) + 1 : 1;  // bytes the buffer holds
    Grow_Text_Like(a, x, Width_In_Font(buffer, item->font), y);
}

void Set_View_Item_Edit_Width(int number, int characters)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_TEXT_EDIT}))
        item->y2 = std::min(characters, item->extra);
}

void Set_View_Item_Edit_Buffer_Size(int number, int bytes)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_TEXT_EDIT}))
        item->aux = std::max(item->aux, bytes);
}

void Set_View_Item_Inactive_Text(int number, const char *text)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_FLOAT_EDIT, VIEW_ITEM_TEXT_EDIT})) {
        // Releases the text of an earlier call; on the first call text2 is still null, which
        // std::free accepts.
        std::free(item->text2);
        item->text2 = Copy_Text(text);
    }
}

// The width of a text choice: per character the advance of a blank in the GUI's fixed font 0.
void Add_Text_Choice_to_View_Area(int number, int x, int y, const View_Choice_Entry *entries, int font,
                                  int width_chars, int count, int *index, int *active)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, VIEW_ITEM_TEXT_CHOICE, &a);
    if (item == nullptr)
        return;
    Text_Font_Style(font, false, &item->font, &item->x2);
    // colour keeps the width in characters and extra the same width in pixels: 12 characters with
    // a blank of 7 pixels give 84.
    item->colour = width_chars;
    item->extra = width_chars * Get_Text_Pixel_Width_In_Font(" ", 0);
    item->aux = count;
    item->state = index;
    item->active_flag = active;
    // user3 is not const, hence the cast. The entries stay the caller's array and must outlive the
    // item.
    item->user3 = const_cast<View_Choice_Entry *>(entries);
    item->x1 = x;
    item->y1 = y;
    Grow_Text_Like(a, x, item->extra, y);
}

void Add_Picture_Choice_to_View_Area(int number, int x, int y, const char *file, int cell_w, int cell_h, int count,
                                     int flag, int *index, int *active)
{
    View_Area_Record *a = nullptr;
    View_Area_Item_Record *item = New_Item(number, VIEW_ITEM_PICTURE_CHOICE, &a);
    if (item == nullptr)
        return;
    item->x1 = x;
    item->y1 = y;
    // x2 and y2 are the size of one cell here, not the opposite corner.
    item->x2 = cell_w;
    item->y2 = cell_h;
    item->aux = count;
    item->extra = flag;
    item->text = Copy_Text(file);
    item->state = index;
    item->active_flag = active;
    // The fixed additions replace the usual margin of 10: x = 10 with a cell 32 wide needs a width
    // of 73.
    a->extent_w = std::max(a->extent_w, x + cell_w + 31);
    a->extent_h = std::max(a->extent_h, y + cell_h + 16);
}

void Add_Click_Zone_to_View_Area(int number, int x1, int y1, int x2, int y2, int value, int *result)
{
    if (View_Area_Item_Record *item = Add_Rect_Item(number, VIEW_ITEM_CLICK_ZONE, x1, y1, x2, y2, 0)) {
        item->user2 = reinterpret_cast<void *>(static_cast<std::intptr_t>(value));
        item->user3 = result;
    }
}

void Set_Click_Zone_Cursor(int number, int shape)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_CLICK_ZONE}))
        item->extra = shape;
}

// Replaces an earlier hint and its copy. font and colour describe the hint here, as the zone has
// no text of its own.
void Set_Click_Zone_Hint(int number, const char *text, int font, int colour, int flag)
{
    View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_CLICK_ZONE});
    if (item == nullptr)
        return;
    std::free(item->text);
    item->text = Copy_Text(text);
    int style = 0;
    Text_Font_Style(font, false, &item->font, &style);
    item->colour = colour;
    // aux packs two flags: 1 for a bold hint and 16 for flag, so a bold hint with flag 1 gives 17.
    // Any flag value other than 1 counts as unset.
    item->aux = (style == 1 ? 1 : 0) | (flag == 1 ? 16 : 0);
}

// A button needs more values than there are matching fields, so some are reused: colour holds the
// cursor, font the value, aux the transparent value and state the result pointer. Code that treats
// all items alike must not read font as a font here.
void Add_Picture_Button_to_View_Area(int number, int x, int y, int width, int height, const char *file, int row,
                                     int transparent, int cursor, const char *hint, int value, int *result,
                                     int *active)
{
    View_Area_Item_Record *item = Add_Rect_Item(number, VIEW_ITEM_PICTURE_BUTTON, x, y, x + width, y + height, cursor);
    if (item == nullptr)
        return;
    item->text = Copy_Text(file);
    item->text2 = Copy_Text(hint);
    item->extra = row;
    item->aux = transparent;
    item->font = value;
    item->state = result;
    item->active_flag = active;
}

void Set_View_Item_Callback(int number, View_Change_Fct function)
{
    // The listed types are those whose value the user can change; for any other last item the
    // function is ignored.
    if (View_Area_Item_Record *item =
            Last_Item_Of(number, {VIEW_ITEM_CHECK_BOX, VIEW_ITEM_RADIO_BUTTON, VIEW_ITEM_FLOAT_EDIT,
                                  VIEW_ITEM_TEXT_EDIT, VIEW_ITEM_TEXT_CHOICE, VIEW_ITEM_PICTURE_CHOICE}))
        item->on_change = function;
}

void Set_View_Item_Range(int number, const Value_Range *range)
{
    // The pointer is stored, not a copy of the range, so the range must stay valid as long as the
    // item.
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_FLOAT_EDIT}))
        item->user1 = const_cast<Value_Range *>(range);
}

void Set_View_Item_Check(int number, View_Float_Check check)
{
    if (View_Area_Item_Record *item = Last_Item_Of(number, {VIEW_ITEM_FLOAT_EDIT}))
        item->check = check;
}

namespace {
// One setting for all view areas, not one per area; it starts at 0.
int Text_Code_Page = 0;
}

void Set_View_Area_Text_Code_Page(int code_page) { Text_Code_Page = code_page; }
int Get_View_Area_Text_Code_Page(void) { return Text_Code_Page; }

// A mark is an ordinary list item that carries just its key. It leaves the extent alone and
// becomes the last item, so setters for the item before it no longer find that item.
void Add_Mark_to_View_Area(int number, int key)
{
    View_Area_Record *a = nullptr;
    if (View_Area_Item_Record *item = New_Item(number, VIEW_ITEM_MARK, &a))
        item->extra = key;
}

// Drops the first mark with this key and everything added after it, so the tail of a page can be
// rebuilt while its head stays. The extent is not reduced. Without such a mark nothing changes.
void Delete_View_Items_From_Mark(int number, int key)
{
    View_Area_Record *a = Area(number);
    if (a == nullptr)
        return;
    View_Area_Item_Record *before = nullptr;
    View_Area_Item_Record *item = a->first_item;
    // before trails one item behind, because the singly linked list offers no way back from the
    // mark to its predecessor.
    while (item != nullptr && !(item->type == VIEW_ITEM_MARK && item->extra == key)) {
        before = item;
        item = item->next;
    }
    if (item == nullptr)
        return;
    Free_Items(item);
    if (before != nullptr)
        before->next = nullptr;
    else
        a->first_item = nullptr;
    // If the mark was the first item, before is null and the list ends up empty with both ends
    // null, which is what Append_View_Area_Item expects for its next item.
    a->last_item = before;
}
