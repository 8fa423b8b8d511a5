// Button popups: a sheet without frame that grows from a point, offers n buttons whose faces
// are cut from one picture, and ends at the first button, a click beside them or outside. The
// pointer is put where the engineer left it in the popup the last time.
#include "toolkit/button_popups.h"
#include "toolkit/busy_box.h"
#include "base/basic_tools.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cstring>

namespace {

const unsigned char Eye_Rows[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00,
    0x01, 0xff, 0xf0, 0x00, 0x00, 0x00, 0x00, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0xff, 0x83, 0xc0, 0x00, 0x03, 0x00, 0x00, 0xf0, 0x00,
    0x06, 0xff, 0x80, 0x38, 0x00, 0x07, 0xef, 0xe0, 0x00, 0x00, 0x07, 0xef, 0xf8, 0x00, 0x00,
    0x03, 0xad, 0xcc, 0x00, 0x00, 0x01, 0x8f, 0xc6, 0x00, 0x00, 0x00, 0xc7, 0x83, 0x00, 0x00,
    0x00, 0x30, 0x01, 0x80, 0x00, 0x00, 0x0f, 0x00, 0x40, 0x00, 0x00, 0x00, 0xff, 0xc0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

const int Title_Font = 0;
const int Gap = 5;  // between two buttons
const int Picture_Mode = 201;

// Where a popup puts its parts, relative to its top-left corner.
struct Popup_Layout {
    int W, H;
    int title_x, title_again_dx;   // the title is written twice, the second time 1 px aside
    int first_x, first_y;          // the first button
    int step_x, step_y;            // from one button to the next
    int pointer_x, pointer_y;      // the pointer's first place
    int picture_w, picture_h;      // the picture under the buttons
    bool comments_beside;          // the column popup writes each comment left of its button
    bool font_kept;                // the column popup keeps its font until it is closed
};

int Text_Width(const char *text)
{
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, static_cast<int>(std::strlen(text)), box);
    return box[1] - box[0];
}

const char *Comment_Of(const char *const *comments, int i) { return comments != nullptr ? comments[i] : nullptr; }

Popup_Layout Bar_Layout(const char *title, int w, int h, int n)
{
    const int tw = Text_Width(title), fh = RFONT_HEIGHT;
    const int W0 = n * w + Gap * (n - 1) + 16;
    Popup_Layout l{};
    int base = 8;
    if (tw > W0) {
        l.W = tw + 16;
        const int m = (l.W - n * w - Gap * (n - 1)) / 2;
        l.first_x = m - 1;
        base = m;
        l.title_x = 8;
    } else {
        l.W = W0;
        l.first_x = 7;
        l.title_x = (W0 - tw) / 2;
    }
    l.title_again_dx = -1;
    l.first_y = fh + 12;
    l.H = fh + h + 20;
    l.step_x = w + Gap;
    l.pointer_x = w / 2 + base;
    l.pointer_y = h / 2 + l.first_y;
    l.picture_w = n >= 1 ? n * (w + Gap) : 0;
    l.picture_h = h;
    return l;
}

Popup_Layout List_Layout(const char *title, int w, int h, int n, const char *const *comments)
{
    const int tw = Text_Width(title), fh = RFONT_HEIGHT;
    Popup_Layout l{};
    l.W = tw > w + 16 ? tw + 16 : w + 16;
    for (int i = 0; i < n; ++i)
        if (const char *c = Comment_Of(comments, i))
            l.W = std::max(l.W, w + Text_Width(c) + 21);
    l.H = fh + n * h + Gap * (n - 1) + 20;
    l.title_x = 8;
    l.title_again_dx = 1;
    l.first_x = l.W - 8 - w;
    l.first_y = fh + 12;
    l.step_y = h + Gap;
    l.pointer_x = w / 2 + 8;
    l.pointer_y = h / 2 + l.first_y;
    l.picture_w = w;
    l.picture_h = n >= 1 ? n * (h + Gap) : 0;
    l.comments_beside = true;
    l.font_kept = true;
    return l;
}

// The sheet is drawn before its title, picture and comments go on it: drawing it paints the
// popup's whole rectangle. The buttons then take the picture under them as their faces.
int Run_Popup(const Popup_Layout &l, int ax, int ay, int x, int y, const char *title, int w, int h, int n,
              const char *const *comments, const char *bitmap, Popup_Pointer_Pair &memory)
{
    const int fh = RFONT_HEIGHT;
    unsigned char *rows = static_cast<unsigned char *>(Realloc_Counted_Mem(nullptr, (w + 7) / 8 + 1, 1));
    const Face_Raster_Record blank = {w, h, 0, rows};
    int *buttons = static_cast<int *>(Realloc_Counted_Mem(nullptr, sizeof(int) * std::max(n, 1), 1));
    int x2 = x + l.W, y2 = y + l.H;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    Animate_Zoom_Rectangle(ax, ay, ax + l.W / 2, ay + l.H / 2, x, y, x2, y2);
    Define_Prop_Sheet(x, y, x2, y2, 0, 0, "", n, 0);
    for (int i = 0; i < n; ++i) {
        buttons[i] = Add_Single_Button_to_PS(x + l.first_x + i * l.step_x, y + l.first_y + i * l.step_y, 1, i + 1, 0,
                                             &blank, 0);
        Change_Action_State_PS(buttons[i], 0);
        Set_Comment_to_Button_PS(buttons[i], Comment_Of(comments, i));
    }
    Add_Escape_Area_to_PS(x, y, x2, y2, 1, POPUP_ESCAPE);
    Set_ClickOutsideEvent_to_PS(POPUP_ESCAPE);
    Activate_Prop_Sheet();
    pxFgc(BLACK_CI);
    pxText(x + l.title_x, y + fh + 6, title);
    pxText(x + l.title_x + l.title_again_dx, y + fh + 6, title);
    if (!l.font_kept)
        Push_RFont();
    const int px = x + l.first_x + 1, py = y + l.first_y + 1;
    pxDrawTransparentDIB(bitmap, px, py, px + l.picture_w, py + l.picture_h, Picture_Mode, -1, 192, 192, 192);
    for (int i = 0; i < n; ++i) {
        Reset_Button_Frame(buttons[i]);
        Snap_Colored_Layout_of_Single_Button(buttons[i]);
        if (l.comments_beside && Comment_Of(comments, i) != nullptr)
            pxText(x + 8, y + 1 + l.first_y + i * l.step_y + (h + fh) / 2, comments[i]);
    }
    if (memory.x == 0)
        memory.x = l.pointer_x;
    if (memory.y == 0)
        memory.y = l.pointer_y;
    msStCu(x + memory.x, y + memory.y);
    pxBuff(pxBuff(-1));
    const int r = Edit_Prop_Sheet();
    // An escape area answers on the press: the release must not reach the caller's sheet.
    if (M_LEFT) {
        ZEB_Message message;
        InitZEBMessage(&message);
        GetZEBMessage(ZEB_MSG_LEFT_UP, &message);
    }
    msStat(&memory.x, &memory.y);
    memory.x -= x;
    memory.y -= y;
    Undefine_Prop_Sheet();
    Free_Counted_Mem(&rows);
    Free_Counted_Mem(&buttons);
    if (l.font_kept)
        Push_RFont();
    return r == n + 1 ? -1 : r;
}

} // namespace

const Face_Raster_Record Eye_Button_Raster = {35, 20, 5, Eye_Rows};
Popup_Pointer_Pair Popup_Pointer_Memory[2] = {{0, 0}, {0, 0}};

int Run_Button_Bar_Popup(int ax, int ay, int x, int y, const char *title, int w, int h, int n,
                         const char *const *comments, const char *bitmap)
{
    title = title != nullptr ? title : "";
    Pop_RFont(Title_Font);
    const Popup_Layout l = Bar_Layout(title, w, h, n);
    return Run_Popup(l, ax, ay, x, y, title, w, h, n, comments, bitmap, Popup_Pointer_Memory[0]);
}

int Run_Button_List_Popup(int ax, int ay, int x, int y, const char *title, int w, int h, int n,
                          const char *const *comments, const char *bitmap)
{
    title = title != nullptr ? title : "";
    Pop_RFont(Title_Font);
    const Popup_Layout l = List_Layout(title, w, h, n, comments);
    return Run_Popup(l, ax, ay, x, y, title, w, h, n, comments, bitmap, Popup_Pointer_Memory[1]);
}

int Add_Visual_Check_Button(int x, int y, int id)
{
    const int button = Add_Single_Button_to_PS(x, y, 1, id, 0, &Eye_Button_Raster, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}
