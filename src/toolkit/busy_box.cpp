// Busy box of the dialog toolkit: the box that stays up while a caller works, its status line
// and the animation beside it; and the six-step zoom frame of the popups.
#include "toolkit/busy_box.h"
#include "toolkit/message.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/busy.h"
#include "widgets/px_outline.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

int Busy_Box_Shown = 0;

namespace {

char Show_Text[BUSY_TEXT_SIZE];
char Update_Text[BUSY_TEXT_SIZE];

const int Busy_Blank_Lines = 6;
const char *const Busy_Line = "................... Bitte etwas Geduld ...................";
const int Status_Font = 0x1002;
const int Status_Centre_Code = 210;  // centred both ways on the point
const int Zoom_Steps = 6;
const int Zoom_Colour = 1;
const int Zoom_Delay_Ms = 10;
const int Xor_Mode = 3, Copy_Mode = 0;

void Open_Busy_Box(int cx, int cy)
{
    Init_Message();
    for (int i = 0; i < Busy_Blank_Lines; ++i)
        Fill_Message(" ");
    Fill_Message(Busy_Line);
    Fill_Message(" ");
    Show_Message();
    Start_Busy_Animation(cx - 48, cy - 62);
}

} // namespace

void Show_Busy_Box(const char *text)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!Busy_Box_Shown)
        Open_Busy_Box(cx, cy);
    pxFgc(GetZEBColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(Status_Font);
    const int n = static_cast<int>(strnlen(text, BUSY_TEXT_SIZE - 1));
    pxBTxt(cx, cy + 53, cx, cy + 53, text, n, Status_Centre_Code);
    pxFlsh();
    Busy_Box_Shown = 1;
}

void Show_Busy_Box_Formatted(const char *format, ...)
{
    if (!Messages_Enabled)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(Show_Text, sizeof Show_Text, format, args);
    va_end(args);
    Show_Busy_Box(Show_Text);
}

void Update_Busy_Box_Formatted(const char *format, ...)
{
    if (!Messages_Enabled || !Busy_Box_Shown)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(Update_Text, sizeof Update_Text, format, args);
    va_end(args);
    Show_Busy_Box(Update_Text);
}

// The animation ends first so that its thread puts back the screen under it inside the box.
void Close_Busy_Box(void)
{
    if (!Messages_Enabled || !Busy_Box_Shown)
        return;
    Stop_Busy_Animation();
    Quit_Message();
    Busy_Box_Shown = 0;
}

void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2)
{
    const int colour = pxQFgc();
    pxFgc(Zoom_Colour);
    pxSBop(Xor_Mode);
    for (int k = 0; k <= Zoom_Steps; ++k) {
        const int a = x1 + k * (tx1 - x1) / Zoom_Steps, b = y1 + k * (ty1 - y1) / Zoom_Steps;
        const int c = x2 + k * (tx2 - x2) / Zoom_Steps, d = y2 + k * (ty2 - y2) / Zoom_Steps;
        Draw_Rect_Outline_Once(a, b, c, d);
        pxFlsh();
        ZEBSleep(Zoom_Delay_Ms);
        Draw_Rect_Outline_Once(a, b, c, d);
    }
    pxFgc(colour);
    pxSBop(Copy_Mode);
}
