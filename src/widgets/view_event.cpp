// The event handling of a view area: the hit test of the left button over the items with their
// actions, the field editors with the walk to the next field, the bound short keys and the hover.
#include "widgets/view_area.h"
#include "widgets/choice_list.h"
#include "widgets/text_editor.h"
#include "base/text_time.h"
#include "widgets/view_draw.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

void Redraw(View_Area_Record *a, const View_Area_Place &p)
{
    if (a->active == 1)
        Draw_View_Area_Items(p.sx, p.sy, p.ox, p.oy, p.right, p.bottom, a);
}

// Set while the left button is only pressed in M_LEFT (the table editor's Up and Down keys): no
// release will ever come for it, so the wait ends at once.
bool Synthetic_Press = false;

void Wait_For_Release(void)
{
    if (Synthetic_Press) {
        Synthetic_Press = false;
        M_LEFT = 0;
        return;
    }
    while (M_LEFT && getkeymask() != 1)
        Get_Mouse_Event();
}

bool Is_Field(int type)
{
    return type == VIEW_ITEM_FLOAT_EDIT || type == VIEW_ITEM_TEXT_EDIT || type == VIEW_ITEM_TEXT_CHOICE ||
           type == VIEW_ITEM_PICTURE_CHOICE;
}

int Label_Width(const View_Area_Item_Record *item)
{
    return item->text != nullptr ? Get_Text_Pixel_Width_In_Font(item->text, item->font) : 0;
}

int Float_Width(const View_Area_Item_Record *item)
{
    char shown[64] = "";
    Format_View_Item_Number(item, shown, sizeof shown);
    return Get_Text_Pixel_Width_In_Font(shown, item->font);
}

// The width a field answers to (hit test and bringing it into view).
int Field_Width(const View_Area_Item_Record *item, bool chain)
{
    switch (item->type) {
    case VIEW_ITEM_TEXT_CHOICE:
        return item->extra + 18;
    case VIEW_ITEM_PICTURE_CHOICE:
        return item->x2 + 20;
    case VIEW_ITEM_TEXT_EDIT:
        return item->y2 * (Get_Text_Pixel_Width_In_Font("X", item->font) + 1);
    default: {
        const int w = Float_Width(item);
        return chain ? Even_Width(w + 2) : w;
    }
    }
}

// Opens the field's editor at screen (X, Y) and hands the result on; r ≠ 0 asks for the next field.
// A clicked field first waits for the release and drops the keys pressed before the click; a field
// reached from the one before keeps the keys typed ahead for it.
int Edit_Field(View_Area_Item_Record *item, const View_Area_Place &p, int X, int Y, bool clicked)
{
    // The edit buffer of a text field holds at most 511 characters, in up to four bytes each
    // (UTF-8), cut at the field's maximum length.
    constexpr int Edit_Chars = 511;
    char buffer[4 * Edit_Chars + 1] = "";
    const int max_length = std::min(item->extra, Edit_Chars);
    if (item->type == VIEW_ITEM_TEXT_EDIT && item->text != nullptr) {
        const int bytes = std::min(Screen_Text_Prefix_Bytes(item->text, std::max(0, max_length)),
                                   static_cast<int>(sizeof buffer) - 1);
        std::memcpy(buffer, item->text, static_cast<size_t>(bytes));
        buffer[bytes] = '\0';
    }
    if (clicked) {
        Wait_For_Release();
        while (hitkey() != -1 && getkeymask() != 1)
            getkey();
    }
    // What the field holds before its edit: a field the focus only passed through is no edit.
    const double number_before = item->number != nullptr ? *item->number : 0.0;
    const int state_before = item->state != nullptr ? *item->state : 0;
    int r = 0;
    switch (item->type) {
    case VIEW_ITEM_PICTURE_CHOICE:
        r = Run_Picture_Choice_List(p.oy, p.bottom, X, Y, item);
        break;
    case VIEW_ITEM_TEXT_CHOICE:
        r = Run_Text_Choice_List(X, Y, item);
        break;
    case VIEW_ITEM_FLOAT_EDIT:
        Set_Short_Edit_Float_Range(static_cast<const Value_Range *>(item->user1));
        Set_Short_Edit_Float_Check(item->check);
        if (item->zero_text != nullptr)
            Set_Short_Edit_Float_Width(item->extra);
        r = Short_Edit_Float(X - 8, Y - 14, item->text, item->number);
        break;
    default:
        if (item->y2 < max_length)
            Set_Short_Edit_Text_Scrollmode(max_length);
        Set_Short_Edit_Text_Code_Page(Get_View_Area_Text_Code_Page());
        Set_Short_Edit_Text_Buffer_Size(std::min(item->aux, static_cast<int>(sizeof buffer)));
        r = Short_Edit_Text(X - 8, Y - 14, buffer, item->y2, 0);
        break;
    }
    bool changed = false;
    if (item->type == VIEW_ITEM_TEXT_EDIT && item->text != nullptr) {
        changed = std::strcmp(item->text, buffer) != 0;
        // The caller's buffer holds the bytes the field was given (item->aux), the editor's text
        // no more.
        std::memcpy(item->text, buffer, std::strlen(buffer) + 1);
    } else if (item->type == VIEW_ITEM_FLOAT_EDIT) {
        changed = item->number != nullptr && *item->number != number_before;
    } else {
        changed = item->state != nullptr && *item->state != state_before;
    }
    // The owner hears of a value that changed, never of a field left as it was (a name taken from
    // the profile tables again, a catalogue row chosen, where nobody typed).
    if (item->on_change != nullptr && changed) {
        if (item->type == VIEW_ITEM_FLOAT_EDIT)
            item->on_change(0, item->number);
        else if (item->type != VIEW_ITEM_TEXT_EDIT)
            item->on_change(*item->state, nullptr);
        else if (LAST_SHEET_EDIT_KEY != ZEB_KEY_ESC)
            item->on_change(0, nullptr);
    }
    M_XPOS = X;
    M_YPOS = Y - 8;
    return r;
}

// The value a field edits: it tells the field among items built anew.
const void *Bound_Value(const View_Area_Item_Record *item)
{
    switch (item->type) {
    case VIEW_ITEM_FLOAT_EDIT: return item->number;
    case VIEW_ITEM_TEXT_EDIT: return item->text;
    default: return item->state;
    }
}

// A field left for the next one: where the owner builds the items anew, they are built and drawn
// with the value the edit gave, and the field is the new item bound to the same value (nullptr when
// there is none: the walk ends). Without a rebuild the field stays as it is.
View_Area_Item_Record *Rebuild_After_Field(int number, View_Area_Record *a, View_Area_Item_Record *field)
{
    if (a->rebuild == nullptr)
        return field;
    const int type = field->type;
    const void *bound = Bound_Value(field);
    a->rebuild(number, a->rebuild_data);
    for (View_Area_Item_Record *item = a->first_item; item != nullptr; item = item->next)
        if (item->type == type && Bound_Value(item) == bound)
            return item;
    return nullptr;
}

// After a field left with "next": each following active field in turn, brought into view first.
void Walk_To_Next_Fields(int number, View_Area_Record *a, View_Area_Item_Record *from, View_Area_Place p)
{
    for (View_Area_Item_Record *item = from->next; item != nullptr; item = item->next) {
        if (!Is_Field(item->type) || View_Item_Inactive(item))
            continue;
        // Each test looks at the field where it is now (X, Y at the current scroll position); a
        // field wider than the view keeps its left end in sight.
        const int width = Field_Width(item, true);
        const int X = p.ox + item->x1 - p.sx, Y = p.oy + item->y1 - p.sy;
        int sx = p.sx, sy = p.sy;
        if (item->x1 - p.sx <= 8)
            sx = item->x1 - 9;
        if (item->y1 - p.sy <= 12)
            sy = item->y1 - 13;
        if (X + width + 5 >= p.right)
            sx = item->x1 + p.ox + width + 6 - p.right;
        if (Y + 4 >= p.bottom)
            sy = item->y1 + p.oy + 5 - p.bottom;
        sx = std::max(sx, 0);
        sy = std::max(sy, 0);
        if (sx != p.sx || sy != p.sy) {
            a->scroll_x = sx, a->scroll_y = sy;
            Set_Scrollable_Area_PS(a->sheet_area, sx, sy);
            Update_View_Area_Sliders(a);
            p = View_Area_Place_Of(number, a);
        }
        Redraw(a, p);
        if (Edit_Field(item, p, p.ox + item->x1 - p.sx, p.oy + item->y1 - p.sy, false) == 0)
            return;
        item = Rebuild_After_Field(number, a, item);
        if (item == nullptr)
            return;
        p = View_Area_Place_Of(number, a);
    }
}

bool Hit(const View_Area_Item_Record *item, const View_Area_Place &p, int x, int y)
{
    const int X = p.ox + item->x1 - p.sx, Y = p.oy + item->y1 - p.sy;
    switch (item->type) {
    case VIEW_ITEM_CHECK_BOX:
    case VIEW_ITEM_RADIO_BUTTON: {
        const int w = item->text != nullptr && item->text[0] != '\0' ? Label_Width(item) : -9;
        return x >= X - 20 && x <= X + w && y >= Y - 10 && y <= Y + 2;
    }
    case VIEW_ITEM_SELECT_TEXT: {
        const int w = Label_Width(item);
        return x >= X - 2 && x <= X + w + 2 && y >= Y - 9 && y <= Y + 2;
    }
    case VIEW_ITEM_CLICK_ZONE:
    case VIEW_ITEM_PICTURE_BUTTON:
    case VIEW_ITEM_TEXT_EDITOR: {
        const int X2 = p.ox + item->x2 - p.sx, Y2 = p.oy + item->y2 - p.sy;
        return x >= X && x <= X2 && y >= Y && y <= Y2;
    }
    case VIEW_ITEM_FLOAT_EDIT:
    case VIEW_ITEM_TEXT_EDIT:
    case VIEW_ITEM_TEXT_CHOICE:
        return x >= X - 6 && y >= Y - 13 && y <= Y + 5 && item->y1 - p.sy >= 12 && Y + 2 < p.bottom &&
               x <= X + Field_Width(item, false) + 6;
    case VIEW_ITEM_PICTURE_CHOICE:
        return x >= X && x <= X + item->x2 + 20 && y >= Y && y <= Y + item->y2 + 5;
    default:
        return false;
    }
}

bool Has_Active_Flag(int type)
{
    return type == VIEW_ITEM_CHECK_BOX || type == VIEW_ITEM_RADIO_BUTTON || Is_Field(type) ||
           type == VIEW_ITEM_PICTURE_BUTTON;
}

// Pressed image until the button is let go (wherever the pointer is then), normal image again.
void Press_Picture_Button(const View_Area_Item_Record *item, const View_Area_Place &p)
{
    const int X = p.ox + item->x1 - p.sx, Y = p.oy + item->y1 - p.sy;
    Draw_Button_Cell_In(item, 3, X, Y, p.ox, p.oy, p.right, p.bottom);
    Wait_For_Release();
    Draw_Button_Cell_In(item, 1, X, Y, p.ox, p.oy, p.right, p.bottom);
}

int Hit_Test(int number, View_Area_Record *a)
{
    const View_Area_Place p = View_Area_Place_Of(number, a);
    bool reset = false;
    for (View_Area_Item_Record *item = a->first_item; item != nullptr; item = item->next)
        if (item->type == VIEW_ITEM_SELECT_TEXT && item->user3 != nullptr && *static_cast<int *>(item->user3) != 0) {
            *static_cast<int *>(item->user3) = 0;
            reset = true;
        }
    const int x = M_XPOS, y = M_YPOS;
    for (View_Area_Item_Record *item = a->first_item; item != nullptr; item = item->next) {
        if (Has_Active_Flag(item->type) && View_Item_Inactive(item))
            continue;
        if (!Hit(item, p, x, y))
            continue;
        const int X = p.ox + item->x1 - p.sx, Y = p.oy + item->y1 - p.sy;
        switch (item->type) {
        case VIEW_ITEM_CHECK_BOX:
        case VIEW_ITEM_RADIO_BUTTON:
            if (item->state != nullptr) {
                // A check box toggles, a radio button puts its value into the shared int.
                *item->state = item->type == VIEW_ITEM_RADIO_BUTTON ? item->extra : *item->state == 0 ? 1 : 0;
                if (item->on_change != nullptr)
                    item->on_change(*item->state, nullptr);
            }
            break;
        case VIEW_ITEM_SELECT_TEXT:
        case VIEW_ITEM_CLICK_ZONE:
            if (item->user3 != nullptr)
                *static_cast<int *>(item->user3) = static_cast<int>(reinterpret_cast<intptr_t>(item->user2));
            break;
        case VIEW_ITEM_PICTURE_BUTTON:
            Press_Picture_Button(item, p);
            if (item->state != nullptr)
                *item->state = item->font;
            break;
        case VIEW_ITEM_TEXT_EDITOR:
            Edit_Text_Editor_Item(item, p.ox, p.oy, p.right, p.bottom, X, Y, p.ox + item->x2 - p.sx,
                                  p.oy + item->y2 - p.sy);
            Redraw(a, p);
            // The buffer holds the edited text and its caller reads it when it needs it: the
            // editing answers 0 (the click that ended it is the sheet's, and answers for itself).
            return 0;
        default: {  // the fields and both choices
            const int r = Edit_Field(item, p, X, Y, true);
            View_Area_Item_Record *field = r != 0 ? Rebuild_After_Field(number, a, item) : item;
            Redraw(a, View_Area_Place_Of(number, a));
            if (field != nullptr && r != 0) {
                Walk_To_Next_Fields(number, a, field, View_Area_Place_Of(number, a));
                Redraw(a, View_Area_Place_Of(number, a));
            }
            return 1;
        }
        }
        Redraw(a, p);
        Wait_For_Release();
        return 1;
    }
    if (reset)
        Redraw(a, p);
    Wait_For_Release();
    return reset ? 1 : 0;
}

// A bound key fires: its value into its int, the key taken.
int Fire(int value, int *result)
{
    *result = value;
    getkey();
    return 1;
}

} // namespace

void Press_View_Area_Button(void)
{
    M_LEFT = 1;
    Synthetic_Press = true;
}

int Handle_View_Area_Event(int number)
{
    View_Area_Record *a = Get_View_Area_Record(number);
    if (a == nullptr || a->sheet_area == VIEW_AREA_RESERVED)
        return 0;
    if (!M_LEFT)
        Track_View_Area_Hover(number);
    if (getkeymask() == 1)
        return 0;
    if (M_LEFT)
        return Hit_Test(number, a);
    if (!UseSheetBreakShortKey && !UseSheetOkShortKey && !UseSheetHelpShortKey && !UseSheetJumpShortKey)
        return 0;
    const int key = hitkey();
    if (key == ZEB_KEY_ESC && UseSheetBreakShortKey && a->esc_result != nullptr)
        return Fire(a->esc_value, a->esc_result);
    if (key == ZEB_KEY_ENTER && UseSheetOkShortKey)
        return a->enter_result != nullptr ? Fire(a->enter_value, a->enter_result) : 0;
    if (key == ZEB_KEY_F1 && UseSheetHelpShortKey && a->help_result != nullptr)
        return Fire(a->help_value, a->help_result);
    return 0;
}
