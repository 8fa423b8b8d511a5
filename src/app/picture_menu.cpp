// The picture menu (see picture_menu.h): buttons drawn from sprites of one bitmap, the polling
// loop with its hover look and hint box, and the sub-menu that a button may unroll below itself.
#include "app/picture_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/screen_draw.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "base/text_time.h"

namespace {

constexpr int MENU_W = 42, MENU_H = 37, MENU_OFFSET_Y = 6;
constexpr int ROW_NORMAL = 51, ROW_HOVER = 89, ROW_INACTIVE = 127, ROW_PRESSED = 165;
// Left button down, mouse moves and the timer's ticks, which show a mouse at rest.
constexpr int MENU_MESSAGES = ZEB_MSG_TIMER | ZEB_MSG_MOVE | ZEB_MSG_LEFT_DOWN;
// The hint box: its lines from 5 px inside, 20 px below the mouse, 5 px inside the screen.
constexpr int HINT_PAD = 5, HINT_BELOW_MOUSE = 20, HINT_SCREEN_MARGIN = 5;
// A sub-menu unrolls in four steps of 0.05 s and closes 1 s after the mouse left it.
constexpr int UNROLL_STEPS = 4;
constexpr double UNROLL_STEP_SECONDS = 0.05, SUB_MENU_CLOSE_SECONDS = 1.0;

constexpr Picture_Menu_Item_Record Main_Item(int offset_x, int column, int id, const char *hint)
{
    return {MENU_W, MENU_H,   column, ROW_NORMAL, column, ROW_HOVER, column, ROW_INACTIVE, column, ROW_PRESSED,
            offset_x, MENU_OFFSET_Y, 1, id, hint, nullptr};
}

Picture_Menu_Item_Record Main_Items[7] = {
    Main_Item(-10, 302, PICTURE_MENU_ANNEX, "nationaler Anhang zum EC"),
    Main_Item(45, 259, PICTURE_MENU_PRINT_CONTROL, "Druckeinstellung"),
    Main_Item(90, 216, PICTURE_MENU_PREVIEW, "Vorschau"),
    Main_Item(135, 1, PICTURE_MENU_PRINT, "drucken"),
    Main_Item(180, 44, PICTURE_MENU_PLOT, "plotten"),
    Main_Item(225, 130, PICTURE_MENU_HELP, "Hilfe"),
    Main_Item(270, 173, PICTURE_MENU_END, "Ende"),
};

int Background_Flag = 0;

// The hint box of a menu and of its sub-menu; each stays known from one call to the next, so
// that a box still on the screen is taken away before another is shown.
struct Hint_Box {
    int x1, y1, x2, y2;
    int shown;
};
Hint_Box Hint_Boxes[2] = {};
int Menu_Depth = 0;

bool Inside_Menu(const Picture_Menu_Record *menu, int x, int y)
{
    return x >= menu->x1 && x <= menu->x2 && y >= menu->y1 && y <= menu->y2;
}

// The first active button that holds (x, y) strictly inside its edges.
Picture_Menu_Item_Record *Item_At(Picture_Menu_Record *menu, int x, int y)
{
    for (int i = 0; i < menu->count; ++i) {
        Picture_Menu_Item_Record *item = &menu->items[i];
        const int left = menu->x1 + item->offset_x, top = menu->y1 + item->offset_y;
        if (item->active > 0 && x > left && x < left + item->width - 1 && y > top && y < top + item->height - 1)
            return item;
    }
    return nullptr;
}

void Draw_Item(const Picture_Menu_Record *menu, const Picture_Menu_Item_Record *item, int look)
{
    Draw_Picture_Menu_Item(menu->x1, menu->y1, item, menu->bitmap, look);
}

std::vector<std::string> Hint_Lines(const char *hint)
{
    std::vector<std::string> lines;
    std::string text = hint;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void Remove_Hint(Hint_Box &box)
{
    if (!box.shown) return;
    Restore_Screen_Rectangle(box.x1, box.y1, box.x2, box.y2);
    box.shown = 0;
}

// The hint under the mouse at (x, y): white, framed black, kept 5 px inside the screen.
void Show_Hint(Hint_Box &box, const char *hint, int x, int y)
{
    if (!hint || !*hint) return;
    Remove_Hint(box);
    const std::vector<std::string> lines = Hint_Lines(hint);
    Pop_RFont(ZEB_FONT_NORMAL);
    int widest = 0;
    for (const std::string &line : lines) {
        int extent[4];
        pxQTxX(line.c_str(), -1, extent);
        widest = std::max(widest, extent[1] - extent[0]);
    }
    const int w = widest + 2 * HINT_PAD, h = static_cast<int>(lines.size()) * RFONT_HEIGHT + HINT_PAD;
    int x1 = x, y1 = y + HINT_BELOW_MOUSE;
    if (x1 + w - 1 > NPIXEL_X - HINT_SCREEN_MARGIN) x1 = NPIXEL_X - HINT_SCREEN_MARGIN - w + 1;
    if (y1 + h - 1 > NPIXEL_Y - HINT_SCREEN_MARGIN) y1 = NPIXEL_Y - HINT_SCREEN_MARGIN - h + 1;
    box = {x1, y1, x1 + w - 1, y1 + h - 1, 1};
    Save_Screen_Rectangle(box.x1, box.y1, box.x2, box.y2);
    const Saved_Screen_Colour kept;
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(box.x1, box.y1, box.x2, box.y2);
    pxFgc(BLACK_CI);
    pxLine(box.x1, box.y1, box.x2, box.y1);
    pxLine(box.x2, box.y1, box.x2, box.y2);
    pxLine(box.x1, box.y2, box.x2, box.y2);
    pxLine(box.x1, box.y1, box.x1, box.y2);
    for (std::size_t i = 0; i < lines.size(); ++i)
        pxText(box.x1 + HINT_PAD, box.y1 + static_cast<int>(i + 1) * RFONT_HEIGHT, lines[i].c_str());
    Push_RFont();
}

void Wait_For_Release()
{
    while (M_LEFT) Get_Mouse_Event();
}

// The mouse stays on a button: lit, its hint once the mouse rests where it came in. True when
// the left button chose it.
bool Stay_On_Button(Picture_Menu_Record *menu, Picture_Menu_Item_Record *item, Hint_Box &hint,
                    ZEB_Message *message)
{
    Draw_Item(menu, item, PICTURE_LOOK_HOVER);
    const int rest_x = M_XPOS, rest_y = M_YPOS;
    bool hint_done = false, chosen = false;
    while (!getkeymask()) {
        if (M_LEFT) {
            chosen = true;
            break;
        }
        GetZEBMessage(MENU_MESSAGES, message);
        if (Item_At(menu, M_XPOS, M_YPOS) != item) break;
        if (!hint_done && message->kind == ZEB_MSG_TIMER && M_XPOS == rest_x && M_YPOS == rest_y) {
            Show_Hint(hint, item->hint, M_XPOS, M_YPOS);
            hint_done = true;
        }
    }
    Remove_Hint(hint);
    if (!chosen) Draw_Item(menu, item, PICTURE_LOOK_NORMAL);
    return chosen;
}

// The frame of a sub-menu unrolled down to row bottom.
void Draw_Sub_Menu_Frame(int x1, int y1, int x2, int bottom)
{
    const Saved_Screen_Colour kept;
    pxFgc(GetZEBColor(-15));
    pxRect(x1, y1, x2, bottom);
    pxFgc(GetZEBColor(-3));
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, bottom);
    pxFgc(GetZEBColor(-2));
    pxLine(x1, bottom, x2, bottom);
    pxLine(x2, y1, x2, bottom);
    pxFgc(Nearest_Color_Index(158, 158, 158));
    pxLine(x1 + 1, bottom - 1, x2 - 1, bottom - 1);
    pxLine(x2 - 1, y1 + 1, x2 - 1, bottom - 1);
}

// A button's sub-menu, unrolled below it: its result, 0 when it closed without a choice.
int Run_Sub_Menu(Picture_Menu_Record *menu, Picture_Menu_Item_Record *item, ZEB_Message *message)
{
    Picture_Menu_Record *sub = item->sub_menu;
    const int x1 = sub->x1 - 7, y1 = sub->y1 - 2, x2 = sub->x2 + 7, y2 = sub->y2 + 2;
    Draw_Item(menu, item, PICTURE_LOOK_HOVER);
    Save_Screen_Rectangle(x1, y1, x2, y2);
    for (int step = 1; step <= UNROLL_STEPS; ++step) {
        Draw_Sub_Menu_Frame(x1, y1, x2, y1 + (y2 - y1) * step / UNROLL_STEPS);
        Wait_Seconds(UNROLL_STEP_SECONDS);
    }
    Draw_Picture_Menu(sub);
    const int left = menu->x1 + item->offset_x, right = left + item->width - 1;
    const int top = menu->y1 + item->offset_y;
    int result = 0;
    bool away = false;
    while (!getkeymask()) {
        if (Inside_Menu(sub, M_XPOS, M_YPOS)) {
            result = Run_Picture_Menu(sub);
            if (result) break;
            away = false;
        }
        const bool on_button = Item_At(menu, M_XPOS, M_YPOS) == item;
        const bool below_button = M_XPOS >= left && M_XPOS <= right && M_YPOS >= top;
        if (!on_button && !Inside_Menu(sub, M_XPOS, M_YPOS)) {
            if (!below_button) break;
            if (!away) {
                away = true;
                Set_Deadline_Seconds(SUB_MENU_CLOSE_SECONDS);
            } else if (Is_Deadline_Passed()) {
                break;
            }
        } else {
            away = false;
        }
        GetZEBMessage(MENU_MESSAGES, message);
    }
    Restore_Screen_Rectangle(x1, y1, x2, y2);
    Draw_Item(menu, item, PICTURE_LOOK_NORMAL);
    return result;
}

}  // namespace

Picture_Menu_Record Main_Picture_Menu = {7, 0, 3, 0, 42, "Buttons.bmp", Main_Items, 0};

void Set_Picture_Menu_Background(int flag) { Background_Flag = flag; }

void Draw_Picture_Menu_Item(int x1, int y1, const Picture_Menu_Item_Record *item, const char *bitmap, int look)
{
    if (item->active <= 0) look = PICTURE_LOOK_INACTIVE;
    int sx = item->normal_x, sy = item->normal_y;
    if (look == PICTURE_LOOK_HOVER) sx = item->hover_x, sy = item->hover_y;
    else if (look == PICTURE_LOOK_INACTIVE) sx = item->inactive_x, sy = item->inactive_y;
    else if (look == PICTURE_LOOK_PRESSED) sx = item->pressed_x, sy = item->pressed_y;
    const int left = x1 + item->offset_x, top = y1 + item->offset_y;
    const int right = left + item->width - 1, bottom = top + item->height - 1;
    if (Background_Flag) {
        const Saved_Screen_Colour kept;
        pxFgc(GetZEBColor(-1));
        pxRect(left, top, right, bottom);
    }
    // Light grey is the sprites' transparent colour.
    pxDrawPartialTransparentDIB(bitmap, sx, sy, sx + item->width - 1, sy + item->height - 1, left, top, right, bottom,
                                201, -1, 192, 192, 192);
}

int Draw_Picture_Menu(const Picture_Menu_Record *menu)
{
    for (int i = 0; i < menu->count; ++i) Draw_Item(menu, &menu->items[i], PICTURE_LOOK_NORMAL);
    return menu->count;
}

int Run_Picture_Menu(Picture_Menu_Record *menu)
{
    const int timer = ZEBSetTimer(1);
    ZEB_Message message;
    InitZEBMessage(&message);
    Hint_Box &hint = Hint_Boxes[std::min(Menu_Depth, 1)];
    ++Menu_Depth;
    int result = 0;
    Picture_Menu_Item_Record *chosen = nullptr;
    while (!getkeymask() && Inside_Menu(menu, M_XPOS, M_YPOS)) {
        Picture_Menu_Item_Record *item = Item_At(menu, M_XPOS, M_YPOS);
        if (!item) {
            // A press beside every button chooses nothing; it ends with its release below.
            if (M_LEFT) break;
            GetZEBMessage(MENU_MESSAGES, &message);
        } else if (item->sub_menu) {
            result = Run_Sub_Menu(menu, item, &message);
            if (result) break;
        } else if (Stay_On_Button(menu, item, hint, &message)) {
            chosen = item;
            result = item->id;
            break;
        }
    }
    if (chosen) Draw_Item(menu, chosen, PICTURE_LOOK_PRESSED);
    Wait_For_Release();
    if (chosen) Draw_Item(menu, chosen, PICTURE_LOOK_NORMAL);
    --Menu_Depth;
    ZEBSetTimer(timer);
    return result;
}
