// Screen size, font stack and text extents of the stand-in. Widths use the advance widths of
// DejaVu Sans (2048 units per em), so that every machine measures the same.
#include "gui/zeb.h"
#include "render/dejavu_widths.h"

#include <cstdlib>
#include <cstring>

namespace {
const int Other_Advance = 1298;  // 'n': any glyph the table does not hold

// The German letters beyond ASCII: their code point and their byte in cp850.
struct Umlaut_Code {
    unsigned code_point;
    unsigned char cp850;
};
const Umlaut_Code Umlauts[] = {
    {0xE4, 0x84}, {0xF6, 0x94}, {0xFC, 0x81}, {0xC4, 0x8E}, {0xD6, 0x99}, {0xDC, 0x9A}, {0xDF, 0xE1}};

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

// Em size in pixels: the small font (low part 2) for subscripts and units, else the normal one.
int Em_Pixels(int font) { return ((font & 0xFFF) == 2) ? 10 : 12; }
int Line_Pixels(int font) { return ((font & 0xFFF) == 2) ? 13 : 16; }

int Advance_Of_Code_Point(unsigned cp)
{
    if (cp >= 32 && cp < 127)
        return DejaVu_Advance[cp];
    for (const Umlaut_Code &u : Umlauts)
        if (u.code_point == cp)
            return DejaVu_Advance[u.cp850];
    return Other_Advance;
}

int Advance_Of_Cp850(unsigned char c)
{
    for (const Umlaut_Code &u : Umlauts)
        if (u.cp850 == c)
            return DejaVu_Advance[c];
    return Other_Advance;
}

// Length of a well-formed UTF-8 sequence at s (at most n bytes), 0 when there is none.
int Utf8_Sequence(const unsigned char *s, int n, unsigned *cp)
{
    int len = (s[0] >= 0xC2 && s[0] <= 0xDF) ? 2 : (s[0] >= 0xE0 && s[0] <= 0xEF) ? 3
            : (s[0] >= 0xF0 && s[0] <= 0xF4) ? 4 : 0;
    if (len == 0 || len > n)
        return 0;
    unsigned v = s[0] & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (s[i] & 0x3F);
    }
    *cp = v;
    return len;
}

// Sum of advance widths in font units; UTF-8 letters count once, lone high bytes as cp850.
long Text_Units(const char *text, int n)
{
    const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
    long units = 0;
    for (int i = 0; i < n;) {
        unsigned cp = 0;
        int len = (s[i] >= 0x80) ? Utf8_Sequence(s + i, n - i, &cp) : 0;
        if (len > 0) {
            units += Advance_Of_Code_Point(cp);
            i += len;
        } else {
            units += (s[i] >= 0x80) ? Advance_Of_Cp850(s[i]) : Advance_Of_Code_Point(s[i]);
            ++i;
        }
    }
    return units;
}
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

void pxQTxX(const char *text, int length, int box[4])
{
    int n = 0;
    if (text != nullptr) {
        int all = static_cast<int>(std::strlen(text));
        n = (length < 0 || length > all) ? all : length;
    }
    long units = (text != nullptr) ? Text_Units(text, n) : 0;
    int em = Em_Pixels(Current_Font);
    box[0] = 0;
    box[1] = static_cast<int>((units * em + DejaVu_Units_Per_Em / 2) / DejaVu_Units_Per_Em);
    box[2] = 0;
    box[3] = RFONT_HEIGHT;
}
