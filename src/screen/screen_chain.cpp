// Bolt pixel sizes and dimension-chain elements of the screen joint drawing.

#include "screen/screen_chain.h"

#include "gui/px.h"
#include "graphics/screen_draw.h"
#include "screen/screen_internal.h"
#include "sketch/sketch_bolts.h"

Screen_Bolt_Px Get_Screen_Bolt_Px(const Screen_Frame* f, const Bolt_Record& bolt)
{
    const Bolt_Sizes z = Get_Bolt_Sizes(bolt);
    return {Screen_Px(f, z.e), Screen_Px(f, z.f), Screen_Px(f, z.g), Screen_Px(f, z.h),
            Screen_Px(f, z.l), Screen_Px(f, z.m), Screen_Px(f, z.o)};
}

void Draw_Screen_Tick_Pair(int x, int y1, int y2)
{
    pxTkLn(x - 10, y1, x + 10, y1, 1);
    pxTkLn(x - 10, y2, x + 10, y2, 1);
}

void Draw_Screen_Vertical_Element(int x, int y1, int y2, const char* text)
{
    Draw_Screen_Tick_Pair(x, y1, y2);
    Draw_Screen_Measure_Line(x, y1, x, y2, text, 1);
}

void Draw_Screen_Stop_Pair(int x1, int x2, int y_top, int y_bottom)
{
    pxTkLn(x1, y_top, x1, y_bottom, 1);
    pxTkLn(x2, y_top, x2, y_bottom, 1);
}

void Draw_Screen_Horizontal_Element(int x1, int x2, int y_top, int y_bottom, const char* text)
{
    Draw_Screen_Stop_Pair(x1, x2, y_top, y_bottom);
    const int y = (y_top + y_bottom) / 2;
    Draw_Screen_Measure_Line(x1, y, x2, y, text, 0);
}
