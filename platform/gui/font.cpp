// Screen size, font stack and text extents of the stand-in. Widths come from the committed
// metrics table of the renderer, so that every machine measures the same.
#include "gui/event_source.h"
#include "gui/window_size.h"
#include "gui/zeb.h"
#include "render/screen_fonts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const int Font_Stack_Size = 32;
int Font_Stack[Font_Stack_Size];
int Font_Depth = 0;
int Current_Font = ZEB_FONT_NORMAL;

// A side of the configured screen: its width, else its height.
int Configured_Side(bool width)
{
    int w = 0, h = 0;
    Configured_Screen_Size(&w, &h);
    return width ? w : h;
}

int Line_Pixels(int font) { return Screen_Font_Of(font).line; }

}

int NPIXEL_X = Configured_Side(true);
int NPIXEL_Y = Configured_Side(false);
int RFONT_HEIGHT = Line_Pixels(ZEB_FONT_NORMAL);
int BUTTON_CI = 7;

void Init_RFont(void)
{
    Configured_Screen_Size(&NPIXEL_X, &NPIXEL_Y);
    // The session's size wins: a script's first line, a window's display bounds.
    Current_Event_Source().screen_size(&NPIXEL_X, &NPIXEL_Y);
    Font_Depth = 0;
    Current_Font = ZEB_FONT_NORMAL;
    RFONT_HEIGHT = Line_Pixels(Current_Font);
}

void Pop_RFont(int font)
{
    if (Font_Depth < Font_Stack_Size)
        Font_Stack[Font_Depth++] = Current_Font;
    Current_Font = font;
    RFONT_HEIGHT = Line_Pixels(font);
}

void Push_RFont(void)
{
    if (Font_Depth > 0)
        Current_Font = Font_Stack[--Font_Depth];
    RFONT_HEIGHT = Line_Pixels(Current_Font);
}

int Get_RFont(void) { return Current_Font; }

void Set_RFont(int font)
{
    Current_Font = font;
    RFONT_HEIGHT = Line_Pixels(font);
}

void pxQTxX(const char *text, int length, int box[4])
{
    box[0] = 0;
    box[1] = Screen_Text_Width(Current_Font, text, length);
    box[2] = 0;
    box[3] = RFONT_HEIGHT;
}
