// Sand clock, progress bars, zoom rectangle and the saved-and-cleared screen rectangle. Everything
// is drawn at once on the caller's thread; the caller steps the animations.
#include "widgets/screen_anim.h"
#include "base/text_time.h"
#include "widgets/px_outline.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <algorithm>
#include <ctime>

namespace {

// Corner and background come from Start_Sand_Clock; frame is the cell the next step draws, running
// from 0 to 11 and then from 0 again.
struct Sand_Clock_State {
    int x, y, background, frame;
};
Sand_Clock_State Sand_Clock = {0, 0, 0, 0};
const int Sand_Clock_Frames = 12;
const int Sand_Clock_Width = 31;
const int Sand_Clock_Height = 61;
const double Sand_Clock_Step_Seconds = 0.05;

// fill is the offset in pixels of the black end line from x, between 0 and length;
// Set_Progress_Bar compares against it to draw just the difference. delay is in seconds and starts
// at 0, which means no wait.
struct Progress_Bar_Record {
    int in_use;
    int x, y, length;
    int framed;
    int fill;
    double delay;
};
Progress_Bar_Record Bars[PROGRESS_BAR_SLOTS] = {};

// The one saved rectangle, shared by the framed bars and Save_And_Clear_Screen_Rect.
struct Saved_Rect {
    int x1, y1, x2, y2;
};
Saved_Rect Saved = {0, 0, 0, 0};

int Zoom_Steps = 10;
int Zoom_Delay_Ms = 15;
const int Zoom_Colour = 100;
const int Xor_Mode = 3, Copy_Mode = 0;
const int Rubber_Band_Colour = 2;

int Colour(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }
int Empty_Colour() { return Colour(235, 245, 225); }

void Line_In(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

// Gives nullptr for a number out of range and for a free slot, so the functions below ignore the
// -1 of a failed creation and a bar that is already removed.
Progress_Bar_Record *Bar(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !Bars[slot].in_use)
        return nullptr;
    return &Bars[slot];
}

// Polls the processor clock for the bar's delay (cut to whole milliseconds).
void Wait_Processor_Clock(double seconds)
{
    const std::clock_t ticks = static_cast<std::clock_t>(static_cast<long>(seconds * 1000.0) *
                                                         (CLOCKS_PER_SEC / 1000));
    const std::clock_t start = std::clock();
    // The wait spins without handling messages or mouse events, so the delay holds up the caller's
    // whole thread. A delay of 0.0155 s is cut to 15 ms.
    while (std::clock() - start < ticks) {
    }
}

} // namespace

void Start_Sand_Clock(int x, int y, int background)
{
    Sand_Clock = {x, y, background, 0};
    // With zero seconds to wait, the first Step_Sand_Clock does not have to sit out a full step.
    Set_Deadline_Seconds(0.0);
}

void Step_Sand_Clock(void)
{
    if (!Is_Deadline_Passed())
        return;
    const int x = Sand_Clock.x, y = Sand_Clock.y;
    // The cell is drawn with transparency, so the previous frame has to be wiped first or it would
    // show through.
    pxFgc(Sand_Clock.background);
    pxRect(x, y, x + Sand_Clock_Width - 1, y + Sand_Clock_Height - 1);
    // The frame's cell and the box on the screen, both by their corners (inclusive).
    const int sx = Sand_Clock_Width * Sand_Clock.frame;
    // The cells lie side by side in the bitmap: frame 3 starts at column 93 and ends at 123.
    pxDrawPartialTransparentDIB("animsandclock.bmp", sx, 0, sx + Sand_Clock_Width - 1, Sand_Clock_Height - 1, x, y,
                                x + Sand_Clock_Width - 1, y + Sand_Clock_Height - 1, 201, -1, 192, 192, 192);
    pxFlsh();
    Sand_Clock.frame = (Sand_Clock.frame + 1) % Sand_Clock_Frames;
    Set_Deadline_Seconds(Sand_Clock_Step_Seconds);
}

int Create_Progress_Bar(int x, int y, int length, int framed)
{
    int slot = 0;
    while (slot < PROGRESS_BAR_SLOTS && Bars[slot].in_use)
        ++slot;
    if (slot == PROGRESS_BAR_SLOTS)
        return -1;
    Bars[slot] = {1, x, y, length, framed ? 1 : 0, 0, 0.0};
    if (framed) {
        // The saved area reaches 10 pixels further right and down than the sheet box drawn next.
        // It must be saved before the box is drawn, otherwise the restore would bring the box
        // back.
        Save_And_Clear_Screen_Rect(x - 10, y - 10, x + length + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + length + 10, y + 18);
    }
    pxFgc(Empty_Colour());
    // The corners are inclusive, so the body is length + 1 columns by 8 rows. The dark lines above
    // and left and the light ones below and right lie just outside it and are never touched by
    // Set_Progress_Bar.
    pxRect(x, y, x + length, y + 7);
    const int black = Colour(0, 0, 0), light = Colour(255, 251, 240);
    Line_In(black, x - 1, y - 1, x + length, y - 1);
    Line_In(black, x - 1, y - 1, x - 1, y + 7);
    Line_In(light, x, y + 8, x + length + 1, y + 8);
    Line_In(light, x + length + 1, y, x + length + 1, y + 7);
    pxFlsh();
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    Progress_Bar_Record *bar = Bar(slot);
    if (bar == nullptr)
        return;
    const double raw = fraction * bar->length;
    // The limits are tested on the double before the cast, so a huge fraction cannot overflow the
    // int. With length 200, 0.333 gives 66, 1.5 gives 200 and -0.2 gives 0.
    const int n = raw <= 0.0 ? 0 : raw >= bar->length ? bar->length : static_cast<int>(raw);
    // A change of less than a pixel costs nothing: no drawing, and no delay either.
    if (n == bar->fill)
        return;
    const int x = bar->x, y = bar->y;
    // Growing draws just the new piece. It starts on the old end line, and the eight rows cover
    // the bar's full height, so that line is painted over before the new one is set at x2.
    if (n > bar->fill) {
        const int x1 = x + bar->fill, x2 = x + n;
        const struct {
            int r, g, b, dy;
        } rows[] = {{32, 96, 192, 0},    {32, 96, 192, 6},    {0, 127, 207, 1},   {0, 127, 207, 5},
                    {113, 175, 229, 2},  {113, 175, 229, 4},  {166, 202, 240, 3}, {32, 64, 128, 7}};
        for (const auto &row : rows)
            Line_In(Colour(row.r, row.g, row.b), x1, y + row.dy, x2, y + row.dy);
        Line_In(Colour(0, 0, 0), x2, y, x2, y + 7);
    } else {
        // The freed part is emptied; the end line goes with it.
        pxFgc(Empty_Colour());
        // Going from 80 to 50 empties columns 51 to 80 and puts the end line at 50. At 0 there is
        // no end line, so column x is emptied as well.
        pxRect(x + n + 1, y, x + bar->fill, y + 7);
        if (n > 0)
            Line_In(Colour(0, 0, 0), x + n, y, x + n, y + 7);
        else
            pxRect(x, y, x, y + 7);
    }
    bar->fill = n;
    pxFlsh();
    if (bar->delay > 0.0)
        Wait_Processor_Clock(bar->delay);
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (Progress_Bar_Record *bar = Bar(slot))
        bar->delay = seconds;
}

void Remove_Progress_Bar(int slot)
{
    Progress_Bar_Record *bar = Bar(slot);
    if (bar == nullptr)
        return;
    if (bar->framed) {
        Restore_Cleared_Screen_Rect();
    } else {
        pxFgc(GetZEBColor(-1));
        // One pixel more than the body on each side takes the border lines away too.
        pxRect(bar->x - 1, bar->y - 1, bar->x + bar->length + 1, bar->y + 8);
    }
    pxFlsh();
    bar->in_use = 0;
}

void Set_Zoom_Animation(int steps, int delay_ms)
{
    // A negative step count brings back the defaults of 10 steps and 15 ms; delay_ms is ignored
    // then.
    if (steps < 0) {
        Zoom_Steps = 10;
        Zoom_Delay_Ms = 15;
        return;
    }
    Zoom_Steps = steps;
    Zoom_Delay_Ms = delay_ms;
}

void Animate_Zoom_Rect(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2)
{
    if (Zoom_Steps < 0)
        return;
    const int colour = pxQFgc();
    pxFgc(Zoom_Colour);
    pxSBop(Xor_Mode);
    // Dividing by one more than the last k keeps the target itself undrawn. With 10 steps, a
    // corner going from 0 to 110 is shown at 0, 10 and so on up to 100.
    const int d = Zoom_Steps + 1;
    for (int k = 0; k <= Zoom_Steps; ++k) {
        const int a = x1 + k * (X1 - x1) / d, b = y1 + k * (Y1 - y1) / d;
        const int c = x2 + k * (X2 - x2) / d, e = y2 + k * (Y2 - y2) / d;
        // Every pixel once: four lines in exclusive-or would take the corners out again.
        Draw_Rect_Outline_Once(a, b, c, e);
        pxFlsh();
        ZEBSleep(Zoom_Delay_Ms);
        Draw_Rect_Outline_Once(a, b, c, e);  // drawn again in exclusive-or: gone
    }
    pxFgc(colour);
    // The drawing mode is set to copy whatever it was before, whereas the colour is put back to
    // the caller's.
    pxSBop(Copy_Mode);
}

void Drag_Rubber_Band_Rect(int x0, int y0, int *x_out, int *y_out)
{
    Get_Mouse_Event();
    pxFgc(Rubber_Band_Colour);
    msVisi(-1);
    pxSBop(Xor_Mode);
    int x = M_XPOS, y = M_YPOS;
    if (x_out != nullptr)
        *x_out = x;
    if (y_out != nullptr)
        *y_out = y;
    Draw_Rect_Outline_Once(x0, y0, x, y);
    pxFlsh();
    while (M_LEFT) {
        pxSBop(Copy_Mode);  // whatever the wait draws is drawn normally
        Get_Mouse_Event();
        pxSBop(Xor_Mode);
        if (M_XPOS != x || M_YPOS != y) {
            // Exclusive-or removes the old rectangle only if it is drawn with exactly the same
            // corners, so x and y may change only after this call.
            Draw_Rect_Outline_Once(x0, y0, x, y);  // the old one removed
            x = M_XPOS, y = M_YPOS;
            Draw_Rect_Outline_Once(x0, y0, x, y);
            pxFlsh();
        }
        if (x_out != nullptr)
            *x_out = x;
        if (y_out != nullptr)
            *y_out = y;
    }
    Draw_Rect_Outline_Once(x0, y0, x, y);
    pxSBop(Copy_Mode);
    pxFlsh();
    msVisi(0);
}

void Prepare_Sheet_Button(int button, int snap, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap != 0)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment != nullptr)
        Set_Comment_to_Button_PS(button, comment);
}

void Save_And_Clear_Screen_Rect(int x1, int y1, int x2, int y2)
{
    // Restore_Cleared_Screen_Rect takes its corners from here, and a later save replaces them, so
    // a saved rectangle must be restored before the next one is saved.
    Saved = {x1, y1, x2, y2};
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(GetZEBColor(-1));
    pxRect(x1, y1, x2, y2);
}

void Restore_Cleared_Screen_Rect(void)
{
    Restore_Screen_Rectangle(Saved.x1, Saved.y1, Saved.x2, Saved.y2);
}
