// A view area on its sheet: creating the sheet's scrollable area and sliders, applying extent and
// scroll, activity, reshaping, scroll fractions, scrolling by deltas and to a rectangle, the screen
// origin and the short-key settings of the desktop.
#include "widgets/view_area.h"
#include "widgets/view_draw.h"
#include "gui/desktop_files.h"
#include "gui/prop_sheet.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cstdio>

// Ties each view area record to a scrollable area of the property sheet. Creation makes the sheet
// area and its sliders and hands the record to the library as callback data, so drawing comes back
// with it. The record holds the extent and a remembered scroll position; Update_View_Area pushes
// both to the library and reads back the scroll it accepted. Functions that change only the
// record, such as those for scroll fractions and deltas, show nothing until that update. Corners
// are kept relative to the sheet, and the sheet's displacement is added when a screen position is
// needed.
int UseSheetBreakShortKey = 0, UseSheetOkShortKey = 0, UseSheetHelpShortKey = 0, UseSheetJumpShortKey = 0;

namespace {

// True once the switches were read; the settings are then left alone until
// Forget_View_Area_Settings clears it.
bool Settings_Read = false;

// A setting that is missing or not one integer leaves its switch off.
void Read_Short_Key(const char *key, int *value)
{
    char buffer[21] = {};
    int v = 0;
    if (ZEBGetUserString(key, buffer) == 0 && std::sscanf(buffer, "%d", &v) == 1)
        *value = v;
}

void Read_Settings()
{
    if (Settings_Read)
        return;
    // Set before the reading, so a missing setting is not looked up again at each new area.
    Settings_Read = true;
    UseSheetBreakShortKey = UseSheetOkShortKey = UseSheetHelpShortKey = UseSheetJumpShortKey = 0;
    Read_Short_Key("UseSheetBreakShortKey", &UseSheetBreakShortKey);
    Read_Short_Key("UseSheetOkShortKey", &UseSheetOkShortKey);
    Read_Short_Key("UseSheetHelpShortKey", &UseSheetHelpShortKey);
    Read_Short_Key("UseSheetJumpShortKey", &UseSheetJumpShortKey);
}

void Draw_Callback(int handle, int sx, int sy, int x1, int y1, int x2, int y2, void *data)
{
    Draw_View_Area_Callback(handle, sx, sy, x1, y1, x2, y2, static_cast<View_Area_Record *>(data));
}

// An area that has a sheet area (neither free nor only reserved).
View_Area_Record *On_Sheet(int number)
{
    View_Area_Record *a = Get_View_Area_Record(number);
    return a != nullptr && a->sheet_area != VIEW_AREA_RESERVED ? a : nullptr;
}

// The rectangle, reduced by a slider strip on each side that has one; then the sheet area and
// its sliders.
void Make_Sheet_Area(View_Area_Record *a, int x1, int y1, int x2, int y2, int h_slider, int v_slider)
{
    // The full rectangle goes in first, then the slider strips come off, so x1…y2 end up as the
    // visible content part that the ranges and slider tests measure.
    a->x1 = x1, a->y1 = y1, a->x2 = x2, a->y2 = y2;
    if (v_slider)
        a->x2 -= PS_SLIDER_WIDTH;
    if (h_slider)
        a->y2 -= PS_SLIDER_WIDTH;
    // The sheet area has to exist before its sliders, which attach to its handle. A slider handle
    // of 0 means "no slider" throughout this code.
    a->sheet_area = Add_Scrollable_Area_to_PS(a->x1, a->y1, a->x2, a->y2, 1, 0, 10, 10, Draw_Callback, a, 1);
    a->v_slider = a->h_slider = 0;
    if (v_slider) {
        a->v_slider = Add_VSlider_to_Scrollable_Area(a->sheet_area, 5, 10, -1, 0);
        Set_VSlider_Speed(a->v_slider, 0.1, 0.0);
    }
    if (h_slider) {
        a->h_slider = Add_HSlider_to_Scrollable_Area(a->sheet_area, 5, 10, -1, 0);
        Set_HSlider_Speed(a->h_slider, 0.1, 0.0);
    }
}

// Furthest scroll position: an extent of 500 in a view from 10 to 310 gives 200; content smaller
// than the view gives 0.
int Range_W(const View_Area_Record *a) { return std::max(0, a->extent_w - (a->x2 - a->x1)); }
int Range_H(const View_Area_Record *a) { return std::max(0, a->extent_h - (a->y2 - a->y1)); }

// Extent and remembered scroll to the sheet area (the library clamps the scroll, read back),
// sliders active only where there is something to scroll, the sheet area active.
void Apply(View_Area_Record *a)
{
    // Extent before scroll: the position is clamped against the extent, so a remembered scroll
    // would otherwise be cut to the old content size.
    Resize_Origin_of_Scrollable_Area_PS(a->sheet_area, a->extent_w, a->extent_h);
    Set_Scrollable_Area_PS(a->sheet_area, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS(a->sheet_area, &a->scroll_x, &a->scroll_y);
    Update_View_Area_Sliders(a);
    Change_Activity_PS(a->sheet_area, 1);
}

} // namespace

void Update_View_Area_Sliders(View_Area_Record *a)
{
    // Content that exactly fills the view has nothing to scroll, so its slider gets -1 as well.
    if (a->v_slider)
        Change_Activity_PS(a->v_slider, a->extent_h > a->y2 - a->y1 ? 1 : -1);
    if (a->h_slider)
        Change_Activity_PS(a->h_slider, a->extent_w > a->x2 - a->x1 ? 1 : -1);
}

void Forget_View_Area_Settings(void)
{
    Settings_Read = false;
    UseSheetBreakShortKey = UseSheetOkShortKey = UseSheetHelpShortKey = UseSheetJumpShortKey = 0;
}

int Create_View_Area(int x1, int y1, int x2, int y2, int h_slider, int v_slider)
{
    Read_Settings();
    const int number = Reserve_View_Area();
    if (number < 0) {
        std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
        std::fflush(stdout);
        return -1;
    }
    View_Area_Record *a = Get_View_Area_Record(number);
    a->frame_flag = 1;
    a->active = 1;
    Make_Sheet_Area(a, x1, y1, x2, y2, h_slider, v_slider);
    return number;
}

// Completes an area that was reserved earlier; a number that is free or already on a sheet gives
// -1. Unlike Create_View_Area it leaves the record's frame flag as it is.
int Create_Reserved_View_Area(int number, int x1, int y1, int x2, int y2, int h_slider, int v_slider)
{
    Read_Settings();
    View_Area_Record *a = Get_View_Area_Record(number);
    if (a == nullptr || a->sheet_area != VIEW_AREA_RESERVED)
        return -1;
    a->active = 1;
    Make_Sheet_Area(a, x1, y1, x2, y2, h_slider, v_slider);
    return number;
}

void Update_View_Area(int number)
{
    if (View_Area_Record *a = On_Sheet(number))
        Apply(a);
}

void Reshape_View_Area(int number, int x1, int y1, int x2, int y2)
{
    View_Area_Record *a = On_Sheet(number);
    if (a == nullptr)
        return;
    Reshape_Scrollable_Area_PS(a->sheet_area, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The corners come in as screen coordinates and are stored without the displacement: x1 = 100
    // with dx = 40 is kept as 60, and Get_View_Area_Screen_Origin gives 100 again. No slider strip
    // is taken off here.
    a->x1 = x1 - dx, a->y1 = y1 - dy, a->x2 = x2 - dx, a->y2 = y2 - dy;
}

void Set_View_Area_Activity(int number, int state)
{
    View_Area_Record *a = On_Sheet(number);
    if (a == nullptr || a->active == state)
        return;
    a->active = state;
    if (a->v_slider)
        Change_Activity_PS(a->v_slider, state);
    if (a->h_slider)
        Change_Activity_PS(a->h_slider, state);
    Change_Activity_PS(a->sheet_area, state);
}

void Set_View_Area_Frameflag(int number, int flag)
{
    View_Area_Record *a = On_Sheet(number);
    if (a == nullptr)
        return;
    a->frame_flag = flag;
    // The kit's drawing reads the flag; the library draws or paints over the frame at once.
    Set_Frameflag_of_Scrollable_Area_PS(a->sheet_area, flag);
}

void Get_View_Area_Scroll(int number, int *x, int *y)
{
    if (View_Area_Record *a = On_Sheet(number))
        Inquire_Scrollable_Area_PS(a->sheet_area, x, y);
}

// Brings the record up to the position the library holds, so that the next Update_View_Area does
// not jump back to an older one.
void Save_View_Area_Scroll(int number)
{
    if (View_Area_Record *a = On_Sheet(number))
        Inquire_Scrollable_Area_PS(a->sheet_area, &a->scroll_x, &a->scroll_y);
}

// Works on the record alone, so a reserved area can be given its position too. A negative fraction
// leaves its axis alone, one above 1 counts as 1; a range of 200 with fx = 0.25 gives 50.
void Set_View_Area_Scroll_Fraction(int number, double fx, double fy)
{
    View_Area_Record *a = Get_View_Area_Record(number);
    if (a == nullptr)
        return;
    if (fx >= 0 && a->h_slider)
        a->scroll_x = static_cast<int>(Range_W(a) * std::min(fx, 1.0));
    if (fy >= 0 && a->v_slider)
        a->scroll_y = static_cast<int>(Range_H(a) * std::min(fy, 1.0));
}

void Get_View_Area_Scroll_Fraction(int number, double *fx, double *fy)
{
    View_Area_Record *a = Get_View_Area_Record(number);
    if (a == nullptr)
        return;
    // Computed from the remembered scroll, not the library's. An axis without a slider or with
    // nothing to scroll answers 0.0, which also avoids a division by zero.
    const int rw = Range_W(a), rh = Range_H(a);
    *fx = a->h_slider && rw > 0 ? static_cast<double>(a->scroll_x) / rw : 0.0;
    *fy = a->v_slider && rh > 0 ? static_cast<double>(a->scroll_y) / rh : 0.0;
}

void Scroll_View_Area_By(int number, int *dx, int *dy)
{
    View_Area_Record *a = On_Sheet(number);
    if (a == nullptr)
        return;
    // The sliders may have moved the view since the last update, so the deltas start from the
    // library's position.
    Inquire_Scrollable_Area_PS(a->sheet_area, &a->scroll_x, &a->scroll_y);
    // The deltas return as the distance really moved: at 180 in a range of 200, a delta of 50
    // stops at 200 and comes back as 20. Without a slider the axis stays put and returns 0.
    const int x = a->h_slider ? std::clamp(a->scroll_x + *dx, 0, Range_W(a)) : a->scroll_x;
    const int y = a->v_slider ? std::clamp(a->scroll_y + *dy, 0, Range_H(a)) : a->scroll_y;
    *dx = x - a->scroll_x;
    *dy = y - a->scroll_y;
    a->scroll_x = x, a->scroll_y = y;
}

void Scroll_View_Area_to_Rect(int number, int x1, int y1, int x2, int y2)
{
    View_Area_Record *a = On_Sheet(number);
    if (a == nullptr)
        return;
    const int w = a->x2 - a->x1, h = a->y2 - a->y1, sx = a->scroll_x, sy = a->scroll_y;
    const int left = std::max(x1, 0), top = std::max(y1, 0);
    const int right = std::min(x2, a->extent_w), bottom = std::min(y2, a->extent_h);
    if (sx <= left && right <= sx + w && sy <= top && bottom <= sy + h)
        return;
    // A rectangle starting left of the view is aligned at its left edge, otherwise at its right
    // edge if it fits: 150 to 180 in a view 100 wide gives 80. One too wide to fit shows its left
    // end.
    int tx = sx > left ? left : (right - left < w ? right - w : left);
    int ty = bottom - top < h && sy <= top ? bottom - h : top;
    tx = std::min(std::max(tx, 0), a->extent_w - w);
    ty = std::min(std::max(ty, 0), a->extent_h - h);
    for (int k = 1; k <= 10; ++k) {
        // Each step is reckoned from the starting position and multiplied before dividing, so
        // rounding does not add up: from 0 to 25 the first step is 2 and the tenth exactly 25.
        a->scroll_x = sx + k * (tx - sx) / 10;
        a->scroll_y = sy + k * (ty - sy) / 10;
        Apply(a);
        ZEBSleep(30);
    }
}

void Get_View_Area_Screen_Origin(int number, int *x, int *y)
{
    View_Area_Record *a = Get_View_Area_Record(number);
    if (a == nullptr)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x = a->x1 + dx;
    *y = a->y1 + dy;
}

// Snapshot for turning content into screen coordinates: with ox = 100 and sx = 200, an item at 250
// appears at 150. It must be taken again after any scrolling or reshaping. The area needs its
// sheet area already, and number and record must belong together.
View_Area_Place View_Area_Place_Of(int number, const View_Area_Record *a)
{
    View_Area_Place p{};
    Get_View_Area_Screen_Origin(number, &p.ox, &p.oy);
    Inquire_Scrollable_Area_PS(a->sheet_area, &p.sx, &p.sy);
    p.right = p.ox + a->x2 - a->x1;
    p.bottom = p.oy + a->y2 - a->y1;
    return p;
}

void Hover_View_Area(int number)
{
    if (On_Sheet(number) != nullptr)
        Track_View_Area_Hover(number);
}
