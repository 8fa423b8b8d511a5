// Text fields in screen pixels: backgrounds and coloured texts, with the drawing colour and the
// font put back as they were.
#include "toolkit/text_fields.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <cstring>

namespace {
const int Char_Width = 8;

void Field_Rect(int x, int y, double n)
{
    pxRect(x - 1, y + 3, x + static_cast<int>(Char_Width * n), y - 10);
}
} // namespace

void Fill_Text_Field(int x, int y, double n, int colour)
{
    pxFgc(colour);
    Field_Rect(x, y, n);
}

void Clear_Text_Field(int x, int y, double n)
{
    const int keep = pxQFgc();
    pxFgc(GetZEBColor(-1));
    Field_Rect(x, y, n);
    pxFgc(keep);
}

void Draw_Text_Coloured(int x, int y, const char *text, int font, int colour)
{
    const int keep = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    pxFgc(keep);
}

void Draw_Text_State(int x, int y, const char *text, int font, int state)
{
    const int colour = state == -1 ? -6 : state == 0 ? -1 : -9;
    Draw_Text_Coloured(x, y, text, font, colour);
}
