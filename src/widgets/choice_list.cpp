// Drop-down choice lists over the sheet: the screen under the box is saved and given back; only an
// entry the user picks goes into the item's index, and a press beside the box is the sheet's.
#include "widgets/choice_list.h"
#include "widgets/view_area.h"
#include "gui/mouse_keys.h"
#include "widgets/px_outline.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <algorithm>

namespace {

const unsigned char Up_Mask[13 * 2] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08, 0x87, 0x08, 0x8F,
                                       0x88, 0x9F, 0xC8, 0xBF, 0xE8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char Down_Mask[13 * 2] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F,
                                         0xC8, 0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
constexpr int DOT_MASK_ROWS = 11;
const unsigned char Dot_Mask[DOT_MASK_ROWS * 2] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F,
                                        0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};

const int Message_Mask = ZEB_MSG_KEY | ZEB_MSG_WHEEL | ZEB_MSG_MOVE | ZEB_MSG_LEFT_DOWN;  // 0x14022

struct List_Colours {
    int black, background, highlight, white, track, red;
};

List_Colours Colours()
{
    return {Nearest_Color_Index(0, 0, 0),     Nearest_Color_Index(235, 255, 255), Nearest_Color_Index(0, 80, 150),
            Nearest_Color_Index(255, 255, 255), Nearest_Color_Index(201, 237, 237), Nearest_Color_Index(255, 0, 0)};
}

// The item whose list is open (the draw calls take its entries).
View_Area_Item_Record *Open_Item = nullptr;

void Scroll_Bar(Choice_List_Layout *l, int n, int current)
{
    l->thumb_length = l->thumb_position = 0;
    l->per_entry = 0.0;
    l->first = 0;
    if (l->rows >= n)
        return;
    const int height = l->bottom - l->top;
    const int track = height - 32;
    l->thumb_length = std::max(6, track * l->rows / n);
    l->per_entry = static_cast<double>(track - l->thumb_length) / (n - l->rows);
    l->first = std::clamp(current - l->rows / 2, 0, n - l->rows);
    l->thumb_position = static_cast<int>(l->per_entry * l->first + 0.5);
}

void Draw_Bar(int right, int top, int bottom, int thumb_length, int thumb_position, const List_Colours &c)
{
    pxFgc(c.background);
    pxRect(right - 15, top + 1, right - 1, bottom - 1);
    pxFgc(c.black);
    pxMask(right - 15, top + 3, right - 3, top + 15, Up_Mask, 2);
    pxMask(right - 15, bottom - 15, right - 3, bottom - 3, Down_Mask, 2);
    pxFgc(c.track);
    pxRect(right - 13, top + 16, right - 5, bottom - 16);
    const int t1 = top + 16 + thumb_position, t2 = t1 + thumb_length;
    Draw_Framed_Box(right - 15, t1, right - 3, t2, c.background, c.black);
}

struct List_Run {
    bool text;  // text list, else picture list
    View_Area_Item_Record *item;
    int n;
    int X;  // text list: the x of the entries' text
    Choice_List_Layout l;
    int current;      // entry number, -1 none: the index is none of the entries, and none is pointed at yet
    int highlighted;  // entry number, -1 none
};

// The current entry moved by a scroll of the box, as long as there is one: where the item's index is
// none of the entries, only the user's pointing or an arrow key makes one current.
void Scroll_Current(List_Run &r, int step)
{
    if (r.current >= 0)
        r.current = std::clamp(r.current + step, 0, r.n - 1);
}

// The entry picked goes into the item's index; with no current entry nothing is picked.
void Store_Current(const List_Run &r)
{
    if (r.current >= 0 && r.item->state != nullptr)
        *r.item->state = r.current;
}

void Draw(const List_Run &r)
{
    const int width = r.l.right - r.l.left, height = r.l.bottom - r.l.top;
    if (r.text)
        Draw_Text_Choice_List(r.l.left, r.X, width, r.l.top, height, r.item->font,
                              r.highlighted < 0 ? -1 : r.highlighted - r.l.first, r.l.rows, r.l.thumb_length,
                              r.l.thumb_position, r.l.first);
    else
        Draw_Picture_Choice_List(r.l.left, width, r.l.top, height, r.highlighted, r.l.first, r.l.rows,
                                 r.l.thumb_length, r.l.thumb_position, r.item);
}

void Set_First(List_Run &r, int first)
{
    r.l.first = std::clamp(first, 0, std::max(0, r.n - r.l.rows));
    r.l.thumb_position = static_cast<int>(r.l.per_entry * r.l.first + 0.5);
}

bool Inside_Strictly(const Choice_List_Layout &l, int x, int y)
{
    return x > l.left && x < l.right && y > l.top && y < l.bottom;
}

void Wait_For_Release()
{
    while (M_LEFT != 0)
        Get_Mouse_Event();
}

// A press on the scroll bar: arrows step while held, the track jumps, the thumb drags.
void Scroll_Bar_Press(List_Run &r, int y0)
{
    const int top = r.l.top, bottom = r.l.bottom;
    if (y0 <= top + 14 || (y0 >= bottom - 14 && y0 <= bottom - 4)) {
        const int step = y0 <= top + 14 ? -1 : 1;
        while (M_LEFT != 0) {
            const int first = r.l.first + step;
            if (first >= 0 && first <= r.n - r.l.rows) {
                Set_First(r, first);
                Scroll_Current(r, step);
                r.highlighted = r.current;
                Draw(r);
            }
            ZEBSleep(100);
            Get_Mouse_Event();
        }
        return;
    }
    const int thumb_top = top + r.l.thumb_position + 16, thumb_end = thumb_top + r.l.thumb_length;
    if (y0 < thumb_top || y0 > thumb_end) {
        // The current row keeps its place in the box: it moves as far as the box scrolls.
        const int first_before = r.l.first;
        Set_First(r, y0 < thumb_top ? 0 : r.n - r.l.rows);
        Scroll_Current(r, r.l.first - first_before);
        r.highlighted = r.current;
        Draw(r);
        Wait_For_Release();
        return;
    }
    const int position = r.l.thumb_position;
    int last_y = y0;
    while (M_LEFT != 0) {
        Get_Mouse_Event();
        if (M_YPOS == last_y || r.l.per_entry <= 0.0)
            continue;
        last_y = M_YPOS;
        const int first = std::clamp(static_cast<int>((position + M_YPOS - y0 - 0.5) / r.l.per_entry), 0,
                                     r.n - r.l.rows);
        Scroll_Current(r, first - r.l.first);
        Set_First(r, first);
        r.highlighted = r.current;
        Draw(r);
    }
}

int Run_List(List_Run &r, int mark_y1, int mark_y2)
{
    const List_Colours c = Colours();
    pxFgc(c.red);
    // The dot is 11 rows high: a taller mark area draws it from its top, never past the mask.
    pxMask(r.l.right - 14, mark_y1, r.l.right - 4, std::min(mark_y2, mark_y1 + DOT_MASK_ROWS - 1), Dot_Mask, 2);

    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(r.l.left, r.l.top, r.l.right, r.l.bottom);
    Save_Screen_Rectangle(r.l.left, r.l.top, r.l.right, r.l.bottom);
    Save_Mouse_Position();
    // The pointer goes onto the current entry; without one it stays where it is (on the field, beside
    // the box), where it points at no entry. It is not held in the box: a press beside the box is
    // the sheet's (below).
    if (r.current >= 0) {
        const int row_y = r.text ? (r.current - r.l.first) * TEXT_CHOICE_PITCH + 6
                                 : (r.current - r.l.first) * r.l.pitch + r.l.pitch / 2;
        msStCu(r.l.left + (r.l.right - r.l.left) / 2, r.l.top + row_y);
    }
    Open_Item = r.item;
    Draw(r);

    int result = 0;
    bool pressed_beside = false;
    ZEB_Message message;
    InitZEBMessage(&message);
    for (;;) {
        const int kind = GetZEBMessage(Message_Mask, &message);
        if (kind == ZEB_MSG_SYSTEM)
            break;
        if (kind == ZEB_MSG_KEY) {
            const int key = message.key;
            if (key == ZEB_KEY_UP || key == ZEB_KEY_DOWN) {
                r.current = std::clamp(r.current + (key == ZEB_KEY_UP ? -1 : 1), 0, r.n - 1);
                if (r.current < r.l.first)
                    Set_First(r, r.l.first - 1);
                else if (r.current >= r.l.first + r.l.rows)
                    Set_First(r, r.l.first + 1);
                r.highlighted = r.current;
                Draw(r);
                continue;
            }
            if (key == ZEB_KEY_ENTER) {
                Store_Current(r);
                result = 1;
            }
            break;
        }
        const int x = message.x, y = message.y;
        const bool bar = r.l.thumb_length > 0;
        if (Inside_Strictly(r.l, x, y)) {
            if (M_SCROLL != 0) {
                if (bar && M_SCROLL < 0 && r.l.first < r.n - r.l.rows) {
                    Set_First(r, r.l.first + 1);
                    Scroll_Current(r, 1);
                } else if (bar && M_SCROLL > 0 && r.l.first > 0) {
                    Set_First(r, r.l.first - 1);
                    Scroll_Current(r, -1);
                }
                M_SCROLL = 0;
            } else if (bar && x >= r.l.right - 14) {
                if (kind == ZEB_MSG_LEFT_DOWN && x < r.l.right - 3) {
                    Scroll_Bar_Press(r, y);
                    Draw(r);
                    continue;
                }
            } else {
                r.current = std::clamp(r.l.first + (y - r.l.top - 2) / r.l.pitch, 0, r.n - 1);
                r.highlighted = r.current;
            }
        } else {
            r.highlighted = -1;
        }
        if (kind == ZEB_MSG_LEFT_DOWN) {
            // A press beside the box closes the list without choosing and is the sheet's: one click
            // on a button or field beside the list (the menu's "Ende") acts on it. A press on the
            // box picks the entry pointed at.
            pressed_beside = !(x >= r.l.left && x <= r.l.right && y >= r.l.top && y <= r.l.bottom);
            if (pressed_beside) {
                Give_Back_ZEB_Press(&message);
                break;
            }
            Wait_For_Release();
            Store_Current(r);
            break;
        }
        Draw(r);
    }

    Open_Item = nullptr;
    Restore_Screen_Rectangle(r.l.left, r.l.top, r.l.right, r.l.bottom);
    pxView(vx1, vy1, vx2, vy2);
    // The pointer goes back to where it was, unless it was pressed beside the box: there it stays
    // for the sheet that takes the press.
    if (!pressed_beside)
        Restore_Mouse_Position();
    return result;
}

// The entry the item's index names, -1 when it names none of the n entries.
int Current_Entry(const View_Area_Item_Record *item, int n)
{
    const int index = item->state != nullptr ? *item->state : 0;
    return index >= 0 && index < n ? index : -1;
}

} // namespace

Choice_List_Layout Place_Text_Choice_List(int X, int Y, int width, int n, int current)
{
    Choice_List_Layout l{};
    l.pitch = TEXT_CHOICE_PITCH;
    const int W = Even_Width(width) + 32;
    int H = n * TEXT_CHOICE_PITCH + 6;
    const int below = NPIXEL_Y - Y;
    if (H < below - 30) {
        l.rows = n;
        l.top = Y + 5;
    } else if (H < Y - 30) {
        l.rows = n;
        l.top = Y - H - 13;
    } else if (below < Y) {
        l.rows = std::max(1, (Y - 48) / TEXT_CHOICE_PITCH);
        H = l.rows * TEXT_CHOICE_PITCH + 6;
        l.top = (Y - 48) % TEXT_CHOICE_PITCH + 29;
    } else {
        l.rows = std::max(1, (below - 48) / TEXT_CHOICE_PITCH);
        H = l.rows * TEXT_CHOICE_PITCH + 6;
        l.top = Y + 5;
    }
    l.rows = std::min(l.rows, n);
    l.bottom = l.top + H;
    l.left = X - 7;
    l.right = l.left + W;
    Scroll_Bar(&l, n, current);
    return l;
}

Choice_List_Layout Place_Picture_Choice_List(int area_top, int area_bottom, int X, int Y, int cell_w, int cell_h,
                                             int n, int current)
{
    Choice_List_Layout l{};
    const int P = cell_h + 4;
    l.pitch = P;
    int H = n * P + 6;
    const int W = Even_Width(cell_w + 20), F = Even_Width(cell_h + 5);
    const int below = area_bottom - (Y + F), above = Y - area_top;
    bool all = false;
    if (H < below - 7) {
        l.rows = n;
        l.top = Y + F;
        all = true;
    } else if (H < above - 15) {
        l.rows = n;
        l.top = Y - H;
        all = true;
    } else if (below >= above - 8) {
        l.rows = std::max(1, (below - 25) / P);
        l.top = Y + F;
    } else {
        l.rows = std::max(1, (above - 33) / P);
        l.top = Y - (l.rows * P + 6);
    }
    if (!all && l.rows * 3 < n) {
        const int v = (NPIXEL_Y - Y - P - 10) / P;
        if (l.rows < v) {
            l.rows = std::max(1, std::min(v, n / 2));
            l.top = Y + F;
        }
    }
    if (!all)
        H = l.rows * P + 6;
    l.rows = std::min(l.rows, n);
    l.bottom = l.top + H;
    l.left = X;
    l.right = X + W;
    Scroll_Bar(&l, n, current);
    return l;
}

void Draw_Text_Choice_List(int left, int text_x, int width, int top, int height, int font, int highlighted,
                           int visible_rows, int thumb_length, int thumb_position, int first)
{
    const View_Area_Item_Record *item = Open_Item;
    const auto *entries = item != nullptr ? static_cast<const View_Choice_Entry *>(item->user3) : nullptr;
    const int n = item != nullptr ? item->aux : 0;
    const List_Colours c = Colours();
    const int right = left + width, bottom = top + height;
    const int buffer = pxBuff(-1);
    Draw_Dotted_Framed_Box(left, top, right, bottom, c.background, c.black);
    Pop_RFont(font);
    for (int i = 0; i < visible_rows && first + i < n; ++i) {
        const View_Choice_Entry &e = entries[first + i];
        int colour = e.colour;
        if (i == highlighted) {
            pxFgc(c.highlight);
            pxRect(left + 2, top + TEXT_CHOICE_PITCH * i + 2, right - 2, top + TEXT_CHOICE_PITCH * i + 16);
            colour = c.background;
        }
        if (e.text != nullptr) {
            pxFgc(colour);
            pxText(text_x, top + TEXT_CHOICE_PITCH * i + 13, e.text);
        }
    }
    Push_RFont();
    if (thumb_length > 0)
        Draw_Bar(right, top, bottom, thumb_length, thumb_position, c);
    pxFlsh();
    pxBuff(buffer);
}

void Draw_Picture_Choice_List(int left, int width, int top, int height, int highlighted, int first,
                              int visible_rows, int thumb_length, int thumb_position, View_Area_Item_Record *item)
{
    if (item == nullptr)
        return;
    const List_Colours c = Colours();
    const int right = left + width, bottom = top + height;
    const int cw = item->x2, ch = item->y2, n = item->aux, P = ch + 4;
    const int buffer = pxBuff(-1);
    Draw_Dotted_Framed_Box(left, top, right, bottom, c.background, c.black);
    int y = top;
    for (int i = 0; i < visible_rows && first + i < n; ++i, y += P) {
        const int entry = first + i;
        if (entry == highlighted) {
            pxFgc(c.white);
            pxRect(left + 3, y + 3, left + cw + 3, y + ch + 3);
        }
        pxDrawPartialTransparentDIB(item->text, 0, entry * ch, cw - 1, entry * ch + ch - 1, left + 3, y + 3,
                                    left + cw + 2, y + ch + 2, 201, -1, 255, 255, 255);
        if (entry == highlighted) {
            pxFgc(c.highlight);
            for (int dy : {1, 2, ch + 3, ch + 4})
                pxLine(left + 1, y + dy, left + cw + 4, y + dy);
            for (int dx : {1, 2, cw + 3, cw + 4})
                pxLine(left + dx, y + 1, left + dx, y + ch + 4);
        }
    }
    if (thumb_length > 0)
        Draw_Bar(right, top, bottom, thumb_length, thumb_position, c);
    pxFlsh();
    pxBuff(buffer);
}

int Run_Text_Choice_List(int X, int Y, View_Area_Item_Record *item)
{
    if (item == nullptr || item->type != VIEW_ITEM_TEXT_CHOICE || item->aux <= 0 || item->user3 == nullptr)
        return 0;
    const int n = item->aux;
    const int current = Current_Entry(item, n);
    List_Run r{true, item, n, X, Place_Text_Choice_List(X, Y, item->extra, n, current), current, current};
    return Run_List(r, Y - 9, Y + 1);
}

int Run_Picture_Choice_List(int area_top, int area_bottom, int X, int Y, View_Area_Item_Record *item)
{
    if (item == nullptr || item->type != VIEW_ITEM_PICTURE_CHOICE || item->aux <= 0)
        return 0;
    const int n = item->aux;
    const int current = Current_Entry(item, n);
    List_Run r{false, item, n, X,
               Place_Picture_Choice_List(area_top, area_bottom, X, Y, item->x2, item->y2, n, current), current,
               current};
    return Run_List(r, Y + 4, Y + 15);
}
