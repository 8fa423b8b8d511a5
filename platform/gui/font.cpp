// Screen size, font stack and text extents of the stand-in. Widths come from the committed
// metrics table of the renderer, so that every machine measures the same.
#include "gui/zeb.h"
#include "render/screen_fonts.h"

#include <cstdlib>
#include <cstring>

namespace {
const int Font_Stack_Size = 32;
int Font_Stack[Font_Stack_Size];
int Font_Depth = 0;
int Current_Font = ZEB_FONT_NORMAL;

int Screen_Size(const char *name, int def)
{
    const char *v = ZEBGetEnv(name);
    int n = v ? std::atoi(v) : 0;
    return n >= 320 ? n : def;
}

int Line_Pixels(int font) { return Screen_Font_Of(font).line; }

}

int NPIXEL_X = Screen_Size(ZEB_ENV_SCREEN_WIDTH, 1280);
int NPIXEL_Y = Screen_Size(ZEB_ENV_SCREEN_HEIGHT, 1024);
int RFONT_HEIGHT = Line_Pixels(ZEB_FONT_NORMAL);
int BUTTON_CI = 7;

void Init_RFont(void)
{
    NPIXEL_X = Screen_Size(ZEB_ENV_SCREEN_WIDTH, 1280);
    NPIXEL_Y = Screen_Size(ZEB_ENV_SCREEN_HEIGHT, 1024);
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
