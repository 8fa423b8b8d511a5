// View-area drawing: every item kind with the px calls, grey for inactive items, dotted field
// frames, the built-in check, radio and drop-down masks; and the hint box.
#include "widgets/view_draw.h"
#include "widgets/text_editor.h"
#include "base/text_time.h"
#include "gui/mouse_keys.h"
#include "widgets/px_outline.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "listlayout/tree_image.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Kit_Colours {
    int grey = -1, black = -1, white = -1;
};
Kit_Colours Colours;

void Ready_Colours()
{
    if (Colours.grey >= 0)
        return;
    Colours.grey = Nearest_Color_Index(190, 190, 190);
    Colours.black = Nearest_Color_Index(0, 0, 0);
    Colours.white = Nearest_Color_Index(255, 255, 255);
}

// Built-in 1-bit masks, 2 bytes a row, left pixel in the high bit.
const unsigned char Arrow_Mask[13 * 2] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
                                          0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08, 0x82, 0x08,
                                          0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char Check_On_Mask[13 * 2] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8,
                                             0xD1, 0xD8, 0xDB, 0x98, 0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18,
                                             0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char Check_Off_Mask[13 * 2] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
                                              0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
                                              0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char Radio_On_Mask[12 * 2] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
                                             0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char Radio_Off_Mask[12 * 2] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
                                              0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};

struct Hint_Box_State {
    int left, top, right, bottom;
    int shown;
};
Hint_Box_State Hint = {0, 0, 0, 0, 0};

} // namespace

// Cell n of a picture button's strip row (0 inactive, 1 normal, 2 hovered, 3 pressed) into its
// rectangle at screen (X, Y), with the item's transparent colour.
void Draw_Button_Cell(const View_Area_Item_Record *item, int cell, int X, int Y)
{
    int r = 0, g = 0, b = 0;
    pxQCR(item->aux, &r, &g, &b);
    const int width = item->x2 - item->x1, height = item->y2 - item->y1;
    // The source is given by its corners, as the destination is.
    pxDrawPartialTransparentDIB(item->text, cell * width, item->extra, cell * width + width - 1,
                                item->extra + height - 1, X, Y, X + width - 1, Y + height - 1, 201, -1, r, g, b);
}

void Draw_Button_Cell_In(const View_Area_Item_Record *item, int cell, int X, int Y, int x1, int y1, int x2, int y2)
{
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    Draw_Button_Cell(item, cell, X, Y);
    pxView(vx1, vy1, vx2, vy2);
}

namespace {

bool Outside(int x1, int y1, int x2, int y2, int ax1, int ay1, int ax2, int ay2)
{
    const int lx = std::min(x1, x2), hx = std::max(x1, x2), ly = std::min(y1, y2), hy = std::max(y1, y2);
    return hx < ax1 || lx > ax2 || hy < ay1 || ly > ay2;
}

void Text_At(int x, int y, const char *text, int n, int style)
{
    pxText(x, y, text, n);
    if (style == 1)
        pxText(x + 1, y, text, n);
}

// A mix of the background and the text colour for the shade of texts of style 2 and 3.
int Shade_Colour(int background, int text, double share_background)
{
    int br = 0, bg = 0, bb = 0, tr = 0, tg = 0, tb = 0;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(text, &tr, &tg, &tb);
    const double t = 1.0 - share_background;
    return Nearest_RGB_Color(static_cast<int>(share_background * br + t * tr),
                             static_cast<int>(share_background * bg + t * tg),
                             static_cast<int>(share_background * bb + t * tb));
}

void Dotted_Frame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    Draw_Dotted_Rect_Outline(x1, y1, x2, y2);
}

// Number and text fields: the shown text (cut), white behind an active field, the inactive text
// in font 0x1000 instead, and the dotted frame.
void Draw_Field(const View_Area_Item_Record *item, int X, int Y, const char *shown, int n)
{
    Pop_RFont(item->font);
    const int w = Even_Width(Get_Text_Extent_Width(shown, n));
    const bool inactive = View_Item_Inactive(item);
    if (!inactive) {
        pxFgc(Colours.white);
        pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
    }
    pxFgc(item->colour);
    if (inactive && item->text2 != nullptr) {
        Set_RFont(ZEB_FONT_NORMAL);
        Text_At(X, Y, item->text2, -1, item->x2);
    } else {
        Text_At(X, Y, shown, n, item->x2);
    }
    Push_RFont();
    Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5, inactive ? Colours.grey : Colours.black);
}

// The mark of a check box or radio button: the item's image for its state, when one is set, as a
// tree image in the item's own colour; else the built-in mask in the text's colour.
void Draw_Mark(const View_Area_Item_Record *item, int X, int Y, bool set, int colour)
{
    if (const void *image = set ? item->user1 : item->user2) {
        Draw_TreeViewImage(static_cast<const Tree_Image_Record *>(image), X - 13, Y - 3, item->colour);
        return;
    }
    pxFgc(colour);
    if (item->type == VIEW_ITEM_CHECK_BOX)
        pxMask(X - 20, Y - 10, X - 8, Y + 2, set ? Check_On_Mask : Check_Off_Mask, 2);
    else
        pxMask(X - 20, Y - 10, X - 9, Y + 1, set ? Radio_On_Mask : Radio_Off_Mask, 2);
}

void Draw_Item(const View_Area_Item_Record *item, const View_Area_Record *area, int sx, int sy, int x1, int y1,
               int x2, int y2)
{
    const int X = x1 + item->x1 - sx, Y = y1 + item->y1 - sy;
    const int X2 = x1 + item->x2 - sx, Y2 = y1 + item->y2 - sy;
    switch (item->type) {
    case VIEW_ITEM_TEXT:
        if (Y < y1 || Y > y2 + 12 || X > x2 || item->text == nullptr)
            return;
        Pop_RFont(item->font);
        if (item->x2 == 2 || item->x2 == 3) {
            pxFgc(Shade_Colour(area->background, item->colour, item->x2 == 2 ? 0.35 : 0.1));
            pxText(X + 1, Y, item->text);
        }
        pxFgc(item->colour);
        Text_At(X, Y, item->text, -1, item->x2);
        Push_RFont();
        return;
    case VIEW_ITEM_LINE:
        if (Outside(X, Y, X2, Y2, x1, y1, x2, y2))
            return;
        pxFgc(item->colour);
        pxLine(X, Y, X2, Y2);
        return;
    case VIEW_ITEM_BITMAP: {
        int r = 0, g = 0, b = 0;
        pxQCR(item->colour, &r, &g, &b);
        if (item->extra == 1)
            pxDrawTransparentDIB(item->text, x1 + item->x1, y1 + item->y1, x1 + item->x2, y1 + item->y2, 201, -1, r, g, b);
        else
            pxDrawTransparentDIB(item->text, X, Y, X2, Y2, 201, -1, r, g, b);
        return;
    }
    case VIEW_ITEM_DRAW_CALLBACK:
        if (item->draw_function != nullptr)
            item->draw_function(X, Y, X2, Y2, item->user1);
        return;
    case VIEW_ITEM_MASK_IMAGE: {
        const auto *mask = static_cast<const View_Mask_Record *>(item->user1);
        if (mask == nullptr || mask->rows == nullptr || Outside(X, Y, X2, Y2, x1, y1, x2, y2))
            return;
        pxFgc(item->colour);
        pxMask(X, Y, X2, Y2, mask->rows, mask->bytes_per_row);
        return;
    }
    case VIEW_ITEM_ROTATED_TEXT: {
        if (item->text == nullptr)
            return;
        Pop_RFont(item->font);
        pxFgc(item->colour);
        pxBTxt(X, Y, X, Y, item->text, -1, item->y2);
        if (item->x2 == 1) {
            const int dx = item->y2 == 512 ? -1 : (item->y2 == 1024 || item->y2 == 256) ? 0 : 1;
            const int dy = item->y2 == 1024 ? 1 : item->y2 == 256 ? -1 : 0;
            pxBTxt(X + dx, Y + dy, X + dx, Y + dy, item->text, -1, item->y2);
        }
        Push_RFont();
        return;
    }
    case VIEW_ITEM_CHECK_BOX:
    case VIEW_ITEM_RADIO_BUTTON: {
        Pop_RFont(item->font);
        const int colour = View_Item_Inactive(item) ? Colours.grey : item->colour;
        pxFgc(colour);
        if (item->text != nullptr)
            Text_At(X, Y, item->text, -1, item->x2);
        Push_RFont();
        const bool set = item->state != nullptr &&
                         (item->type == VIEW_ITEM_CHECK_BOX ? *item->state != 0 : *item->state == item->extra);
        Draw_Mark(item, X, Y, set, colour);
        return;
    }
    case VIEW_ITEM_SELECT_TEXT: {
        if (item->text == nullptr)
            return;
        Pop_RFont(item->font);
        const int value = static_cast<int>(reinterpret_cast<std::intptr_t>(item->user2));
        const int *result = static_cast<const int *>(item->user3);
        if (result != nullptr && *result == value) {
            pxFgc(item->aux);
            pxRect(X - 2, Y - 10, X + Get_Text_Extent_Width(item->text, -1) + 4, Y + 2);
        }
        pxFgc(item->colour);
        Text_At(X, Y, item->text, -1, item->x2);
        Push_RFont();
        return;
    }
    case VIEW_ITEM_FLOAT_EDIT: {
        char shown[64] = "";
        Format_View_Item_Number(item, shown, sizeof shown);
        const int n = std::min(static_cast<int>(std::strlen(shown)), std::max(0, item->extra));
        Draw_Field(item, X, Y, shown, n);
        return;
    }
    case VIEW_ITEM_TEXT_EDIT: {
        const char *text = item->text != nullptr ? item->text : "";
        Draw_Field(item, X, Y, text, Screen_Text_Prefix_Bytes(text, std::max(0, item->y2)));
        return;
    }
    case VIEW_ITEM_FILLED_RECT:
        if (Outside(X, Y, X2, Y2, x1, y1, x2, y2))
            return;
        pxFgc(item->colour);
        pxRect(X, Y, X2, Y2);
        return;
    case VIEW_ITEM_TEXT_CHOICE: {
        const auto *entries = static_cast<const View_Choice_Entry *>(item->user3);
        const int index = item->state != nullptr ? *item->state : 0;
        const bool inactive = View_Item_Inactive(item);
        const int w = Even_Width(item->extra);
        Pop_RFont(item->font);
        if (!inactive) {
            pxFgc(Colours.white);
            pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
        }
        if (entries != nullptr && index >= 0 && index < item->aux && entries[index].text != nullptr) {
            int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
            pxQVwp(&vx1, &vy1, &vx2, &vy2);
            if (X + w + 6 < x2)
                pxView(x1, y1, X + w + 6, y2);
            pxFgc(entries[index].colour);
            Text_At(X, Y, entries[index].text, -1, item->x2);
            pxView(vx1, vy1, vx2, vy2);
        }
        Push_RFont();
        const int frame = inactive ? Colours.grey : Colours.black;
        Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5, frame);
        pxFgc(frame);
        pxMask(X + w + 10, Y - 10, X + w + 22, Y + 2, Arrow_Mask, 2);
        return;
    }
    case VIEW_ITEM_PICTURE_CHOICE: {
        const int W = Even_Width(item->x2 + 20), H = Even_Width(item->y2 + 5);
        if (Outside(X, Y, X + W, Y + H, x1, y1, x2, y2))
            return;
        const bool inactive = View_Item_Inactive(item);
        if (!inactive) {
            pxFgc(Colours.white);
            pxRect(X, Y, X + W, Y + H);
        }
        const int frame = inactive ? Colours.grey : Colours.black;
        Dotted_Frame(X, Y, X + W, Y + H, frame);
        pxFgc(frame);
        pxMask(X + W - 15, Y + 3, X + W - 3, Y + 15, Arrow_Mask, 2);
        const int index = item->state != nullptr ? *item->state : 0;
        // An index beyond the entries offered shows the strip's cell of that index, as it is; below
        // the strip there is none to show.
        if (index < 0)
            return;
        // The source is given by its corners: the cell of the index in the strip's column.
        const int sx = inactive ? item->x2 : 0, sy = index * item->y2;
        pxDrawPartialTransparentDIB(item->text, sx, sy, sx + item->x2 - 1, sy + item->y2 - 1, X + 3, Y + 3,
                                    X + item->x2 + 2, Y + item->y2 + 2, 201, -1, 255, 255, 255);
        return;
    }
    case VIEW_ITEM_PICTURE_BUTTON: {
        Draw_Button_Cell(item, View_Item_Inactive(item) ? 0 : 1, X, Y);
        return;
    }
    case VIEW_ITEM_TEXT_EDITOR:
        if (item->extra != 0)
            Dotted_Frame(X, Y, X2, Y2, View_Item_Inactive(item) ? Colours.grey : Colours.black);
        Draw_Editor_Text(const_cast<View_Area_Item_Record *>(item), X, Y, X2, Y2);
        return;
    case VIEW_ITEM_TREE_IMAGE:
        // The centre is taken on the content coordinates, halves truncated, then moved to the screen.
        if (Outside(X, Y, X2, Y2, x1, y1, x2, y2))
            return;
        Draw_TreeViewImage(static_cast<const Tree_Image_Record *>(item->user2), x1 + (item->x1 + item->x2) / 2 - sx,
                           y1 + (item->y1 + item->y2) / 2 - sy, item->colour);
        return;
    default:  // click zones and marks are invisible
        return;
    }
}

} // namespace

void Draw_View_Area_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, View_Area_Record *area)
{
    if (area != nullptr && area->active == 1)
        Draw_View_Area_Items(scroll_x, scroll_y, x1, y1, x2, y2, area);
}

void Draw_View_Area_Items(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, View_Area_Record *area)
{
    if (area == nullptr)
        return;
    Ready_Colours();
    const int colour = pxQFgc();
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    if (area->frame_flag) {
        // The sheet library moves its frames with the sheet: it takes sheet coordinates, while
        // this rectangle is on the screen.
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        Draw_Funny_Area_to_PS(4, x1 - 2 - dx, y1 - 2 - dy, x2 + 2 - dx, y2 + 2 - dy, 0);
    }
    pxView(x1, y1, x2, y2);
    const int buffer = pxBuff(-1);
    pxFgc(area->background);
    pxRect(x1, y1, x2, y2);
    for (const View_Area_Item_Record *item = area->first_item; item != nullptr; item = item->next)
        Draw_Item(item, area, scroll_x, scroll_y, x1, y1, x2, y2);
    pxBuff(buffer);
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

void Show_Hint_Box(const char *text)
{
    if (text == nullptr)
        return;
    Hide_Hint_Box();
    Pop_RFont(ZEB_FONT_NORMAL);
    std::vector<std::string> lines;
    for (const char *p = text;;) {
        const char *end = std::strchr(p, '\n');
        lines.emplace_back(p, end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p));
        if (end == nullptr)
            break;
        p = end + 1;
    }
    int width = 0;
    for (const std::string &line : lines)
        width = std::max(width, Get_Text_Extent_Width(line.c_str(), static_cast<int>(line.size())));
    const int count = static_cast<int>(lines.size());
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + width + 10, bottom = top + count * RFONT_HEIGHT + 5;
    if (right >= NPIXEL_X - 8) {
        right = NPIXEL_X - 9;
        left = right - width - 10;
    }
    if (bottom >= NPIXEL_Y - 8) {
        bottom = NPIXEL_Y - 9;
        top = bottom - (count * RFONT_HEIGHT + 5);
    }
    const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0);
    Save_Screen_Rectangle(left, top, right, bottom);
    Draw_Framed_Box(left, top, right, bottom, white, black);
    for (int n = 1; n <= count; ++n)
        pxText(left + 5, top + n * RFONT_HEIGHT, lines[static_cast<size_t>(n - 1)].c_str(),
               static_cast<int>(lines[static_cast<size_t>(n - 1)].size()));
    Push_RFont();
    Hint = {left, top, right, bottom, 1};
}

void Hide_Hint_Box(void)
{
    if (!Hint.shown)
        return;
    Restore_Screen_Rectangle(Hint.left, Hint.top, Hint.right, Hint.bottom);
    Hint.shown = 0;
}

namespace {

bool Pointer_Outside(int x1, int y1, int x2, int y2) { return M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2; }

// What ends the hover wait (besides the stop int): the left button, the pointer outside the
// tracked rectangle, the wheel, a pending close, a key where keys break, the right button where it
// breaks, or a bound short key.
bool Hover_Ends(const View_Area_Record *a, int x1, int y1, int x2, int y2)
{
    if (M_LEFT || Pointer_Outside(x1, y1, x2, y2) || M_SCROLL != 0 || getkeymask() == 1)
        return true;
    const int key = hitkey();
    if (a->hover_key_break && key != -1)
        return true;
    if (a->hover_right_break && M_RIGHT)
        return true;
    return (key == ZEB_KEY_ESC && UseSheetBreakShortKey) || (key == ZEB_KEY_ENTER && UseSheetOkShortKey) ||
           (key == ZEB_KEY_F1 && UseSheetHelpShortKey);
}

bool Stopped(const View_Area_Record *a) { return a->hover_stop != nullptr && *a->hover_stop != 0; }

// A press that ended the wait outside the tracked rectangle (the pointer went on to another
// element of the sheet and was pressed there before the wait saw it leave) belongs to the sheet,
// not to this area: it goes back to the input, so that the sheet's edit takes it and the click is
// not lost.
void Give_Back_Outside_Press(const ZEB_Message &message, int x1, int y1, int x2, int y2)
{
    if (message.kind != ZEB_MSG_LEFT_DOWN && message.kind != ZEB_MSG_RIGHT_DOWN)
        return;
    if (!Pointer_Outside(x1, y1, x2, y2))
        return;
    Give_Back_ZEB_Press(&message);
    if (message.kind == ZEB_MSG_LEFT_DOWN)
        M_LEFT = 0;
    else
        M_RIGHT = 0;
}

} // namespace

void Track_View_Area_Hover(int number)
{
    View_Area_Record *a = Get_View_Area_Record(number);
    if (a == nullptr || a->sheet_area == VIEW_AREA_RESERVED)
        return;
    ZEB_Message message;
    InitZEBMessage(&message);
    if (a->hover_stop != nullptr)
        message.wait_ms = 100;
    const View_Area_Place p = View_Area_Place_Of(number, a);
    const int ox = p.ox, oy = p.oy, sx = p.sx, sy = p.sy;
    int tx1 = ox, ty1 = oy, tx2 = p.right, ty2 = p.bottom;
    if (a->hover_rect_set) {
        tx1 = ox + a->hover_x1 - sx, ty1 = oy + a->hover_y1 - sy;
        tx2 = ox + a->hover_x2 - sx, ty2 = oy + a->hover_y2 - sy;
    }
    // A key message of this library takes the key from the queue, and the key must stay pending
    // for the caller: where keys end the wait, the wait looks at the queue at every tick instead.
    int mask = 0x84022;
    if (UseSheetBreakShortKey || UseSheetOkShortKey || UseSheetHelpShortKey || UseSheetJumpShortKey ||
        a->hover_key_break)
        mask |= ZEB_MSG_TIMER;
    if (a->hover_right_break)
        mask |= ZEB_MSG_RIGHT_DOWN;
    if (a->hover_stop != nullptr)
        mask |= ZEB_MSG_TIMER;
    // A key that ends the hover and waits already (a hover before took it) ends it before it starts.
    if (a->hover_key_break && hitkey() != -1)
        return;
    for (;;) {
        if (Stopped(a))
            return;
        GetZEBMessage(mask, &message);
        Give_Back_Outside_Press(message, tx1, ty1, tx2, ty2);
        if (Stopped(a) || Hover_Ends(a, tx1, ty1, tx2, ty2))
            return;
        for (View_Area_Item_Record *item = a->first_item; item != nullptr; item = item->next) {
            const bool button = item->type == VIEW_ITEM_PICTURE_BUTTON && !View_Item_Inactive(item);
            const bool zone = item->type == VIEW_ITEM_CLICK_ZONE && (item->extra != 0 || item->text != nullptr);
            if (!button && !zone)
                continue;
            const int X1 = ox + item->x1 - sx, Y1 = oy + item->y1 - sy;
            const int X2 = ox + item->x2 - sx, Y2 = oy + item->y2 - sy;
            auto inside = [&] { return M_XPOS >= X1 && M_XPOS <= X2 && M_YPOS >= Y1 && M_YPOS <= Y2; };
            if (!inside())
                continue;
            const int shape = button ? item->colour : item->extra;
            const char *hint = button ? item->text2 : item->text;
            if (button)
                Draw_Button_Cell_In(item, 2, X1, Y1, ox, oy, p.right, p.bottom);
            if (shape != 0)
                setMouseCursor(shape);
            if (hint != nullptr)
                Show_Hint_Box(hint);
            while (inside() && !Stopped(a) && !Hover_Ends(a, tx1, ty1, tx2, ty2)) {
                GetZEBMessage(mask, &message);
                Give_Back_Outside_Press(message, tx1, ty1, tx2, ty2);
            }
            Hide_Hint_Box();
            if (button)
                Draw_Button_Cell_In(item, 1, X1, Y1, ox, oy, p.right, p.bottom);
            if (shape != 0)
                setMouseCursor(0);
            // A press, a wheel turn or a key that ended the wait on this item is the caller's: a
            // further wait would take the release and lose the click.
            if (Stopped(a) || Hover_Ends(a, tx1, ty1, tx2, ty2))
                return;
        }
    }
}
