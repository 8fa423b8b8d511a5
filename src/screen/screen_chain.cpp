// Bolt pixel sizes and dimension-chain elements of the screen joint drawing.

#include "screen/screen_chain.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gui/px.h"
#include "gui/zeb.h"
#include "graphics/screen_draw.h"
#include "screen/screen_internal.h"
#include "sketch/sketch_bolts.h"

Screen_Bolt_Px Get_Screen_Bolt_Px(const Screen_Frame* f, const Bolt_Record& bolt)
{
    const Bolt_Sizes z = Get_Bolt_Sizes(bolt);
    return {Screen_Px(f, z.e), Screen_Px(f, z.f), Screen_Px(f, z.g), Screen_Px(f, z.h),
            Screen_Px(f, z.l), Screen_Px(f, z.m), Screen_Px(f, z.o)};
}

namespace {

constexpr int TICK_REACH = 10;   // a tick's half length, px

}  // namespace

void Draw_Screen_Tick_Pair(int x, int y1, int y2)
{
    pxTkLn(x - TICK_REACH, y1, x + TICK_REACH, y1, 1);
    pxTkLn(x - TICK_REACH, y2, x + TICK_REACH, y2, 1);
}

namespace {

// Width in px of a label in the chains' font (the measure line has selected it).
int Label_Width(const char* text, int len)
{
    int box[4];
    pxQTxX(text, len, box);
    return box[1];
}

constexpr int LABEL_FONT = 0x1000;   // the screen's normal font

// Rows a label's letters take above their baseline, the rows its descenders take below it, and
// the gap it keeps from a line.
constexpr int LABEL_ASCENT = 10, LABEL_DESCENT = 3, LABEL_GAP = SCREEN_LABEL_GAP;

// The columns the labels must stay between (the drawing's area).
int Room_X1 = 0, Room_X2 = 1 << 20;

}  // namespace

int Get_Screen_Label_Width(const char* text)
{
    Pop_RFont(LABEL_FONT);
    const int width = Label_Width(text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    return width;
}

void Set_Screen_Label_Room(int x1, int x2)
{
    Room_X1 = x1;
    Room_X2 = x2;
}

void Draw_Screen_Vertical_Element(int x, int y1, int y2, const char* text)
{
    Draw_Screen_Tick_Pair(x, y1, y2);
    // Beside the measure line the label would lie on the ticks of an element shorter than the
    // label is high (a flush plate's overhang of 0): it stands beyond the ticks' ends.
    if (std::abs(y2 - y1) >= LABEL_ASCENT + LABEL_DESCENT + 2 * LABEL_GAP) {
        Draw_Screen_Measure_Line(x, y1, x, y2, text, 1);
        return;
    }
    Draw_Screen_Measure_Line(x, y1, x, y2, nullptr, 1);
    pxText(x + TICK_REACH + LABEL_GAP - 1, (y1 + y2) / 2 + LABEL_ASCENT / 2 - 1, text, static_cast<int>(std::strlen(text)));
}

void Draw_Screen_Stop_Pair(int x1, int x2, int y_top, int y_bottom)
{
    pxTkLn(x1, y_top, x1, y_bottom, 1);
    pxTkLn(x2, y_top, x2, y_bottom, 1);
}

void Draw_Screen_Labelled_Line(int x1, int x2, int y, const char* text)
{
    Draw_Screen_Edge_Line(x1, x2, y, text, x1, false);
}

void Draw_Screen_Edge_Line(int x1, int x2, int y, const char* text, int x_clear, bool outer)
{
    Draw_Screen_Measure_Line(x1, y, x2, y, nullptr, 0);
    const int len = static_cast<int>(std::strlen(text));
    if (len == 0) return;
    // Above the line clear of its descenders; centred when it fits between the ends, else beyond
    // x_clear on x1's side, away from the element (beyond x2 where that leaves the area).
    const int width = Label_Width(text, len);
    const int base = y - LABEL_DESCENT - 1;
    int x = (x1 + x2) / 2 - width / 2;
    if (outer && std::abs(x2 - x1) < width + 2 * LABEL_GAP) {
        const int out = x1 <= x2 ? x_clear - LABEL_GAP - width : x_clear + LABEL_GAP;
        const int in = x1 <= x2 ? x2 + LABEL_GAP : x2 - LABEL_GAP - width;
        x = out >= Room_X1 && out + width <= Room_X2 ? out : in;
    }
    pxText(x, base, text, len);
}

void Draw_Screen_Horizontal_Element(int x1, int x2, int y_top, int y_bottom, const char* text)
{
    Draw_Screen_Stop_Pair(x1, x2, y_top, y_bottom);
    Draw_Screen_Edge_Line(x1, x2, (y_top + y_bottom) / 2, text, x1, true);
}
