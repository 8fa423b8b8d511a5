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

constexpr int Screen_Max = 8192;

// A side from the setting name; def (and set untouched) when it is unset or out of range.
int Screen_Size(const char *name, int def, bool *set)
{
    const char *v = ZEBGetEnv(name);
    int n = v ? std::atoi(v) : 0;
    if (n < Screen_Side_Min || n > Screen_Max)
        return def;
    *set = true;
    return n;
}

int Screen_Width(void)
{
    int w = 0, h = 0;
    Configured_Screen_Size(&w, &h);
    return w;
}

int Screen_Height(void)
{
    int w = 0, h = 0;
    Configured_Screen_Size(&w, &h);
    return h;
}

int Line_Pixels(int font) { return Screen_Font_Of(font).line; }

}

// ZEB_SCREEN=WxH sets both sides at once; else ZEB_SCREEN_WIDTH and ZEB_SCREEN_HEIGHT; else
// 1280 × 1024. A side out of 320 … 8192 falls back to the next source.
bool Configured_Screen_Size(int *width, int *height)
{
    bool set = false;
    *width = Screen_Size(ZEB_ENV_SCREEN_WIDTH, 1280, &set);
    *height = Screen_Size(ZEB_ENV_SCREEN_HEIGHT, 1024, &set);
    const char *v = ZEBGetEnv(ZEB_ENV_SCREEN);
    int w = 0, h = 0;
    char rest = 0;
    if (v && std::sscanf(v, "%dx%d%c", &w, &h, &rest) == 2 && w >= Screen_Side_Min && w <= Screen_Max &&
        h >= Screen_Side_Min && h <= Screen_Max) {
        *width = w;
        *height = h;
        set = true;
    }
    return set;
}

int NPIXEL_X = Screen_Width();
int NPIXEL_Y = Screen_Height();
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
