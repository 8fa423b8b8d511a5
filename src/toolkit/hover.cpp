// Hover buttons and tool tips: the registrations of view areas, the tables of buttons and tips
// filled while a page is built, and the call-always function that shows a roll-over or a tool
// tip under the resting mouse and puts the screen back when the mouse leaves.
#include "toolkit/hover.h"
#include "toolkit/labels.h"

#include "base/basic_tools.h"
#include "gui/call_always.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Shows roll-overs and tool tips straight on the screen from two tables that are refilled with
// each page. Register_Hover_Area installs Track_Hover_Items as the call-always function;
// Begin_Hover_Output then empties the tables and sets Hover_Origin, which the Add functions copy
// into their entries. Each added button leaves its rectangle in Last_Item_Rect, from which
// Add_Tool_Tip builds a tip, so a tip must be added before the next item. The tracking turns the
// mouse position into area pixels, saves the screen below an effect before drawing it and puts it
// back once the mouse has left.
int Hover_Active = 0;
Last_Item_Record Last_Item_Rect = {0, 0, 0, 0, 0};
Hover_Origin_Record Hover_Origin = {0, HOVER_NO_OFFSET, HOVER_NO_OFFSET, nullptr, nullptr};

namespace {

Hover_Registration_Record Registrations[HOVER_REGISTRATIONS];
int Registration_Count = 0;
Hover_Button_Record Buttons[HOVER_BUTTONS];
int Button_Count = 0;
Tool_Tip_Record Tips[HOVER_TOOL_TIPS];
int Tip_Count = 0;

// What lies below a shown tool tip or roll-over.
struct Screen_Save {
    bool shown;
    int x1, y1, x2, y2;
    // Kept allocated between effects and resized by Save_Screen; Reset_Hover frees it.
    void *pixels;
    int button;  // roll-over: the button shown
};
Screen_Save Tip_Save = {false, 0, 0, 0, 0, nullptr, -1};
Screen_Save Rollover_Save = {false, 0, 0, 0, 0, nullptr, -1};

const int Tip_Line_Height = 12;
const int Tip_Padding = 6;
const int Tip_Gap = 5;         // between the item and its tip
const int Caption_Base = 14;   // caption base line below the button's top

void Copy_Text(char *to, const char *from, std::size_t size)
{
    std::snprintf(to, size, "%s", from ? from : "");
}

// Activity 1 is usable and -1 is display only, which may still have a tool tip; every other value
// counts as inactive.
bool Item_Inactive(int activity) { return activity != 1 && activity != -1; }

// Where an area pixel lies on the screen now, and back.
struct Area_Frame {
    int ox, oy;  // screen pixel of area pixel (0, 0)
};
// With the sheet at 200, the area at 30 and a scroll of 50, area pixel 0 lies at screen x 180 and
// area pixel 70 at 250. Position and scroll are read at each call, so a moved sheet needs no new
// table entries; a null pointer counts as 0.
Area_Frame Frame_Of(int area, int area_x, int area_y, const int *screen_x, const int *screen_y)
{
    int sx = 0, sy = 0;
    Get_View_Area_Scroll(area, &sx, &sy);
    return {(screen_x ? *screen_x : 0) + area_x - sx, (screen_y ? *screen_y : 0) + area_y - sy};
}

// Must run before anything is drawn in the rectangle, and not while the same save is still shown,
// since the pixels to put back would be overwritten.
void Save_Screen(Screen_Save *save, int x1, int y1, int x2, int y2)
{
    save->pixels = Realloc_Counted_Mem(save->pixels, static_cast<size_t>(pxQSvR(x1, y1, x2, y2)), 0);
    pxSvRc(x1, y1, x2, y2, save->pixels);
    save->x1 = x1, save->y1 = y1, save->x2 = x2, save->y2 = y2;
    save->shown = true;
}

// Clearing shown makes a second call do nothing, so callers need not know whether an effect is up.
void Restore_Screen(Screen_Save *save)
{
    if (!save->shown)
        return;
    pxStRc(save->x1, save->y1, save->x2, save->y2, save->pixels);
    save->shown = false;
    save->button = -1;
}

// A text in a font and colour straight on the screen; font and colour put back.
void Screen_Text(int x, int y, const char *text, int font, int colour)
{
    const int kept = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text);
    Push_RFont();
    pxFgc(kept);
}

void Show_Tool_Tip(const Tool_Tip_Record &tip)
{
    const Area_Frame f = Frame_Of(tip.area, tip.area_x, tip.area_y, tip.screen_x, tip.screen_y);
    int x = (tip.x1 + tip.x2) / 2 + f.ox;
    if (tip.alignment == 3)
        x -= tip.width;
    // Position 0 puts the lower edge five pixels above the item: with y1 = 100 and a height of 30
    // the box runs from 65 to 95. Otherwise its upper edge lies five pixels below y2.
    const int y = (tip.position == 0 ? tip.y1 - Tip_Gap - tip.height : tip.y2 + Tip_Gap) + f.oy;
    const int x2 = x + tip.width, y2 = y + tip.height;
    Save_Screen(&Tip_Save, x, y, x2, y2);
    const int kept = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(x, y, x2, y2);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(x, y, x2, y);
    pxLine(x2, y, x2, y2);
    pxLine(x2, y2, x, y2);
    pxLine(x, y2, x, y);
    pxFgc(kept);
    for (int k = 1; k <= tip.lines; ++k)
        Screen_Text(x + 3, y + Tip_Line_Height * k, tip.text[k - 1], TOOLKIT_FONT_NORMAL, Nearest_Color_Index(0, 0, 0));
}

// Draws the picture first and the caption over it, since the picture covers the whole button with
// the caption already there. A frame button has no roll-over picture, so only its caption is
// drawn.
void Show_Rollover(int i)
{
    const Hover_Button_Record &b = Buttons[i];
    const Area_Frame f = Frame_Of(b.area, b.area_x, b.area_y, b.screen_x, b.screen_y);
    const int x1 = b.x1 + f.ox, y1 = b.y1 + f.oy, x2 = b.x2 + f.ox, y2 = b.y2 + f.oy;
    Save_Screen(&Rollover_Save, x1, y1, x2, y2);
    Rollover_Save.button = i;
    if (b.rollover[0] != '\0') {
        int r = 0, g = 0, bl = 0;
        pxQCR(b.transparent, &r, &g, &bl);
        pxDrawPartialTransparentDIB(b.rollover, -1, -1, -1, -1, x1, y1, x2, y2, 201, -1, r, g, bl);
    }
    if (b.caption[0] != '\0') {
        const int x = b.caption_x + f.ox, y = b.caption_y + f.oy;
        Screen_Text(x, y, b.caption, b.caption_font, b.caption_colour);
        // Bold is made by drawing the same caption again one pixel to the right.
        if (b.caption_style & TOOLKIT_FONT_BOLD)
            Screen_Text(x + 1, y, b.caption, b.caption_font, b.caption_colour);
    }
}

bool Sheet_Shows(int button) { return ActivState_of_Button_PS(button) == 1; }

// The mouse in the pixels of an area.
void Mouse_In_Area(int area, int area_x, int area_y, const int *screen_x, const int *screen_y, int *mx, int *my)
{
    const Area_Frame f = Frame_Of(area, area_x, area_y, screen_x, screen_y);
    *mx = M_XPOS - f.ox;
    *my = M_YPOS - f.oy;
}

// Takes the first tip in the table whose item holds the mouse, edge pixels not counted. The saved
// screen is put back only when no item holds it.
void Track_Tool_Tips(void)
{
    for (int i = 0; i < Tip_Count; ++i) {
        const Tool_Tip_Record &tip = Tips[i];
        if (!Sheet_Shows(tip.button))
            continue;
        int mx = 0, my = 0;
        Mouse_In_Area(tip.area, tip.area_x, tip.area_y, tip.screen_x, tip.screen_y, &mx, &my);
        if (mx > tip.x1 && mx < tip.x2 && my > tip.y1 && my < tip.y2) {
            // Drawing again would save the tip's own pixels as the background, and the tip could
            // then no longer be removed.
            if (!Tip_Save.shown)
                Show_Tool_Tip(tip);
            return;
        }
    }
    Restore_Screen(&Tip_Save);
}

// Here the edge pixels belong to the button. One call either shows or puts back: when the mouse
// jumps from button 2 to button 5, this call restores 2 and the next one shows 5, so the single
// save is not filled twice.
void Track_Buttons(void)
{
    for (int i = 0; i < Button_Count; ++i) {
        const Hover_Button_Record &b = Buttons[i];
        if (!b.hovers || !Sheet_Shows(b.button))
            continue;
        int mx = 0, my = 0;
        Mouse_In_Area(b.area, b.area_x, b.area_y, b.screen_x, b.screen_y, &mx, &my);
        if (mx < b.x1 || mx > b.x2 || my < b.y1 || my > b.y2)
            continue;
        if (!Rollover_Save.shown) {
            Show_Rollover(i);
            return;
        }
        if (Rollover_Save.button == i)
            return;
        break;  // the mouse went straight onto another button: the shown one goes first
    }
    // The saved pixels are the button's normal look with its frame and caption: drawing its
    // normal picture alone over it would wipe both.
    Restore_Screen(&Rollover_Save);
}

// Appends a hover button at the current origin; the number, -1 when the table is full.
int Append_Button(int area, int x1, int y1, int x2, int y2)
{
    if (Button_Count >= HOVER_BUTTONS)
        return -1;
    Hover_Button_Record &b = Buttons[Button_Count];
    // The slot may hold an entry of an earlier page, as only the count is set back; clearing it
    // also leaves hovers at 0 until the caller decides.
    b = Hover_Button_Record{};
    b.button = Hover_Origin.button;
    b.x1 = x1, b.x2 = x2, b.y1 = y1, b.y2 = y2;
    b.area = area;
    b.area_x = Hover_Origin.x, b.area_y = Hover_Origin.y;
    b.screen_x = Hover_Origin.screen_x, b.screen_y = Hover_Origin.screen_y;
    return Button_Count++;
}

// Centres the caption by its measured width plus three pixels: w = 100 and a measured 40 give x1 +
// (99 - 43) / 2 = x1 + 28. Without a measurable width the middle itself is returned.
int Caption_X(int x1, int w, const char *caption)
{
    Pop_RFont(0);
    const int measured = Get_Rich_Text_Pixel_Width(caption);
    Push_RFont();
    return measured >= 1 ? x1 + ((w - 1) - (measured + 3)) / 2 : x1 + (w - 1) / 2;
}

void Add_Frame_Lines(int area, int x1, int y1, int x2, int y2, int colour)
{
    Add_Line_to_View_Area(area, x1, y1, x2, y1, colour);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, colour);
    Add_Line_to_View_Area(area, x2, y2, x1, y2, colour);
    Add_Line_to_View_Area(area, x1, y2, x1, y1, colour);
}

// The 18-pixel button shared by the frame and the text button: frame, caption, click zone and
// its hover entry (bold caption on roll-over when active). The hover entry's number or -1.
int Add_Caption_Button(int area, int x1, int y1, int x2, int y2, int w, int caption_colour, int frame_colour,
                       const char *caption, int value, int *result, bool active)
{
    Add_Frame_Lines(area, x1, y1, x2, y2, frame_colour);
    const int cx = Caption_X(x1, w, caption), cy = y1 + Caption_Base;
    if (caption != nullptr && caption[0] != '\0')
        Add_Text_to_View_Area(area, cx, cy, caption, 0, caption_colour, 0);
    if (active) {
        Add_Click_Zone_to_View_Area(area, x1, y1, x2, y2, value, result);
        Set_Click_Zone_Cursor(area, TOOLKIT_CLICK_CURSOR);
    }
    const int i = Append_Button(area, x1, y1, x2, y2);
    // With the table full the button is already drawn, and clickable if active; it just has no
    // roll-over.
    if (i < 0)
        return -1;
    Hover_Button_Record &b = Buttons[i];
    Copy_Text(b.caption, caption, sizeof b.caption);
    b.caption_x = cx, b.caption_y = cy;
    b.caption_colour = caption_colour;
    b.caption_font = 0;
    b.caption_style = active ? TOOLKIT_FONT_BOLD : 0;
    return i;
}

} // namespace

// The position pointers are kept and read on later tracking calls, so both integers must outlive
// the registration and the entries made from it. A registration beyond the twentieth is ignored.
void Register_Hover_Area(int button, int area, int x1, int y1, int x2, int y2, int *screen_x, int *screen_y)
{
    if (Registration_Count >= HOVER_REGISTRATIONS)
        return;
    Registrations[Registration_Count++] = {button, area, x1, y1, x2, y2, screen_x, screen_y};
    if (Hover_Active == 0) {
        Define_Call_Allways_Function(Track_Hover_Items);
        Activate_Call_Allways_Function(1);
        Hover_Active = 1;
    }
}

// Pauses and resumes the tracking without touching the registrations or Hover_Active. Switching on
// has no effect while no area is registered.
void Set_Hover_Handling(int on) { Activate_Call_Allways_Function(on != 0 && Hover_Active == 1 ? 1 : 0); }

// Removes the latest registration whatever its area, so areas must be unregistered in the reverse
// order of registering. The last one also stops the call-always function.
void Unregister_Hover_Area(void)
{
    if (Registration_Count > 0)
        --Registration_Count;
    if (Registration_Count == 0) {
        Activate_Call_Allways_Function(0);
        Hover_Active = 0;
    }
}

const Hover_Registration_Record *Find_Hover_Registration(int area)
{
    // Searched from the end, so of two registrations of the same area the newer one counts.
    for (int i = Registration_Count - 1; i >= 0; --i)
        if (Registrations[i].area == area)
            return &Registrations[i];
    return nullptr;
}

void Begin_Hover_Output(int area)
{
    // A tip or roll-over still shown belongs to the page being rebuilt: the screen below it first.
    Restore_Screen(&Tip_Save);
    Restore_Screen(&Rollover_Save);
    // Setting the counts back is enough, as the tables are read only up to them. This drops the
    // entries of all areas, not just of this one.
    Button_Count = 0;
    Tip_Count = 0;
    if (const Hover_Registration_Record *r = Find_Hover_Registration(area)) {
        Hover_Origin = {r->button, r->x1, r->y1, r->screen_x, r->screen_y};
    } else {
        // The offset of -1000 moves items far off: with the sheet at 0 and no scroll, one at area
        // x 100 is looked for at screen x -900.
        Hover_Origin.x = HOVER_NO_OFFSET;
        Hover_Origin.y = HOVER_NO_OFFSET;
    }
}

int Get_Hover_Button_Count(void) { return Button_Count; }
int Get_Tool_Tip_Count(void) { return Tip_Count; }
const Hover_Button_Record *Get_Hover_Button(int i) { return i >= 0 && i < Button_Count ? &Buttons[i] : nullptr; }
const Tool_Tip_Record *Get_Tool_Tip(int i) { return i >= 0 && i < Tip_Count ? &Tips[i] : nullptr; }

void Reset_Hover(void)
{
    Tip_Save.shown = false;
    Rollover_Save.shown = false;
    Rollover_Save.button = -1;
    Free_Counted_Mem(&Tip_Save.pixels);
    Free_Counted_Mem(&Rollover_Save.pixels);
    Registration_Count = 0;
    Button_Count = 0;
    Tip_Count = 0;
    if (Hover_Active)
        Activate_Call_Allways_Function(0);
    Hover_Active = 0;
    Hover_Origin = {0, HOVER_NO_OFFSET, HOVER_NO_OFFSET, nullptr, nullptr};
    Last_Item_Rect = {0, 0, 0, 0, 0};
}

void Set_Last_Item_Rect(int x1, int y1, int x2, int y2, int active)
{
    Last_Item_Rect = {x1, y1, x2, y2, active};
}

// The vertical argument comes before the horizontal one. Halves are whole numbers: centring w = 51
// on x = 100 gives 100 - 25 = 75 to 126.
void Place_Item_Rect(int x, int y, int w, int h, int vertical, int horizontal, int *x1, int *y1, int *x2, int *y2)
{
    *x1 = horizontal == 1 ? x - w : horizontal == 4 ? x - w / 2 : x;
    *y1 = vertical == 2 ? y - h : vertical == 4 ? y - h / 2 : y;
    *x2 = *x1 + w;
    *y2 = *y1 + h;
}

// Adds nothing, not even the picture, while no area is registered. The activity is read once, so a
// later change needs the page rebuilt; -1 gets the inactive pictures and no click zone. The
// returned name is the caller's own pointer and may be null.
const char *Add_Hover_Picture_Button(int area, int x, int y, double w, double h, int vertical, int horizontal,
                                     const char *picture, const char *inactive_picture, const char *rollover,
                                     const char *inactive_rollover, int transparent, int value, int *result,
                                     const int *active)
{
    if (Hover_Active == 0)
        return nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Place_Item_Rect(x, y, static_cast<int>(w), static_cast<int>(h), vertical, horizontal, &x1, &y1, &x2, &y2);
    const int activity = active ? *active : 1;
    Set_Last_Item_Rect(x1, y1, x2, y2, activity);
    const bool on = activity == 1;
    const char *shown = on ? picture : inactive_picture;
    const char *over = on ? rollover : inactive_rollover;
    if (shown != nullptr)
        Add_Bitmap_to_View_Area(area, shown, x1, y1, x2, y2, transparent);
    if (on) {
        Add_Click_Zone_to_View_Area(area, x1, y1, x2, y2, value, result);
        Set_Click_Zone_Cursor(area, TOOLKIT_CLICK_CURSOR);
    }
    const int i = Append_Button(area, x1, y1, x2, y2);
    if (i >= 0) {
        Copy_Text(Buttons[i].picture, shown, sizeof Buttons[i].picture);
        Copy_Text(Buttons[i].rollover, over, sizeof Buttons[i].rollover);
        Buttons[i].transparent = transparent;
        Buttons[i].hovers = over != nullptr && over[0] != '\0';
    }
    return over;
}

int Add_Hover_Frame_Button(int area, int x, int y, int w, int vertical, int horizontal, int caption_colour,
                           int frame_colour, const char *caption, int value, int *result, const int *active)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Place_Item_Rect(x, y, w, HOVER_BUTTON_HEIGHT, vertical, horizontal, &x1, &y1, &x2, &y2);
    const int activity = active ? *active : 1;
    Set_Last_Item_Rect(x1, y1, x2, y2, activity);
    const bool on = activity == 1;
    if (!on) {
        caption_colour = Get_Inactive_Label_Colour();
        frame_colour = Nearest_Color_Index(196, 196, 196);
    }
    const int i = Add_Caption_Button(area, x1, y1, x2, y2, w, caption_colour, frame_colour, caption, value, result, on);
    if (i >= 0)
        Buttons[i].hovers = caption != nullptr && caption[0] != '\0';
    return i >= 0 ? 1 : 0;
}

const char *Add_Text_Button(int area, int x, int y, int w, int vertical, int horizontal, const char *caption,
                            int value, int *result, const int *active)
{
    static const char *const Normal = "TextButtonBg.bmp", *const Rollover = "TextButtonBg_ro.bmp";
    static const char *const Inactive = "TextButtonBgInaktive.bmp", *const Inactive_Rollover = "TextButtonBgInaktive_ro.bmp";
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Place_Item_Rect(x, y, w, HOVER_BUTTON_HEIGHT, vertical, horizontal, &x1, &y1, &x2, &y2);
    const int activity = active ? *active : 1;
    Set_Last_Item_Rect(x1, y1, x2, y2, activity);
    const bool on = activity == 1;
    const int white = Nearest_Color_Index(255, 255, 255);
    // Added before the frame and the caption, which would otherwise lie under the picture.
    Add_Bitmap_to_View_Area(area, on ? "textbuttonbg.bmp" : Inactive, x1, y1, x2, y2, white);
    const int frame = on ? Nearest_Color_Index(144, 144, 144) : Nearest_Color_Index(196, 196, 196);
    const int caption_colour = on ? Nearest_Color_Index(0, 0, 0) : Get_Inactive_Label_Colour();
    const int i = Add_Caption_Button(area, x1, y1, x2, y2, w, caption_colour, frame, caption, value, result, on);
    const char *over = on ? Rollover : Inactive_Rollover;
    if (i >= 0) {
        Copy_Text(Buttons[i].picture, on ? Normal : Inactive, sizeof Buttons[i].picture);
        Copy_Text(Buttons[i].rollover, over, sizeof Buttons[i].rollover);
        Buttons[i].transparent = white;
        Buttons[i].hovers = 1;
    }
    return over;
}

// Belongs to the item added last and is dropped without notice when that item is inactive, no area
// is registered or the table is full.
void Add_Tool_Tip(const char *text, int position, int alignment)
{
    if (Hover_Active == 0 || Item_Inactive(Last_Item_Rect.active) || Tip_Count >= HOVER_TOOL_TIPS)
        return;
    Tool_Tip_Record &tip = Tips[Tip_Count];
    tip = Tool_Tip_Record{};
    tip.button = Hover_Origin.button;
    tip.x1 = Last_Item_Rect.x1, tip.x2 = Last_Item_Rect.x2;
    tip.y1 = Last_Item_Rect.y1, tip.y2 = Last_Item_Rect.y2;
    tip.position = position;
    tip.alignment = alignment;
    tip.area = Output_View_Area;
    tip.area_x = Hover_Origin.x, tip.area_y = Hover_Origin.y;
    tip.screen_x = Hover_Origin.screen_x, tip.screen_y = Hover_Origin.screen_y;
    // Lines end at a line feed or after 99 characters; at most five.
    const char *p = text ? text : "";
    while (*p != '\0' && tip.lines < TOOL_TIP_LINES) {
        std::size_t n = std::strcspn(p, "\n");
        // A long line is broken, not cut: 150 characters give lines of 99 and 51. The limit leaves
        // room for the closing zero.
        n = std::min<std::size_t>(n, TOOL_TIP_LINE_SIZE - 1);
        std::memcpy(tip.text[tip.lines], p, n);
        tip.text[tip.lines][n] = '\0';
        ++tip.lines;
        p += n;
        if (*p == '\n')
            ++p;
    }
    int widest = 0;
    Pop_RFont(TOOLKIT_FONT_NORMAL);
    for (int k = 0; k < tip.lines; ++k)
        widest = std::max(widest, Get_Rich_Text_Pixel_Width(tip.text[k]) + 3);
    Push_RFont();
    tip.width = widest + Tip_Padding;
    tip.height = Tip_Line_Height * tip.lines + Tip_Padding;
    ++Tip_Count;
}

void Track_Hover_Items(void)
{
    Track_Tool_Tips();
    Track_Buttons();
}
