// Shared pieces of the register pages: colours, the button panel, the utilisation block.
#include "app/typv_page_common.h"

#include <algorithm>
#include <cstdio>

#include "gui/px.h"
#include "widgets/text_time.h"
#include "widgets/view_area.h"

int TypV_Colour(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }
int TypV_Black() { return TypV_Colour(0, 0, 0); }
int TypV_Grey() { return TypV_Colour(130, 130, 130); }
int TypV_Red() { return TypV_Colour(255, 0, 0); }
int TypV_Green() { return TypV_Colour(0, 128, 0); }

void Add_TypV_IM_Panel(int area, int x1, int y1, int x2, int y2)
{
    Add_Filled_Rect_to_View_Area(area, x1, y1, x2, y2, TypV_Colour(255, 255, 196));
}

void Add_TypV_IM_Max_Utilisation(int area, int x, int y, const char* heading, double u, int low_is_unknown)
{
    Add_Text_to_View_Area(area, x, y, heading, TYPV_FONT_BOLD, TypV_Black(), 0);
    Add_Text_to_View_Area(area, x, y + 12, "aus allen Lastkombinationen", TYPV_FONT_SMALL, TypV_Black(), 0);
    Add_Text_to_View_Area(area, x, y + 30, "U     =", TYPV_FONT_BOLD, TypV_Black(), 0);
    // The index 10 px in, moved left as far as the "U" allows when the blanks before "=" are
    // narrower in the screen font than "max".
    const int room = Get_Text_Pixel_Width_In_Font("U     ", TYPV_FONT_BOLD) -
                     Get_Text_Pixel_Width_In_Font("max", TYPV_FONT_SMALL) - 1;
    const int index_x = std::max(Get_Text_Pixel_Width_In_Font("U", TYPV_FONT_BOLD), std::min(10, room));
    Add_Text_to_View_Area(area, x + index_x, y + 32, "max", TYPV_FONT_SMALL, TypV_Black(), 0);
    if (u > 999.9 || (low_is_unknown && u < 0.01)) {
        Add_Text_to_View_Area(area, x + 45, y + 30, "XXXXXX", TYPV_FONT_BOLD, TypV_Grey(), 0);
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf%s", u, u > 1.0 ? "  > 1  nicht ok !!" : "  ≤ 1  ok");
    Add_Text_to_View_Area(area, x + 45, y + 30, text, TYPV_FONT_BOLD, u > 1.0 ? TypV_Red() : TypV_Green(), 0);
}

void Add_TypV_IM_Symbol(int area, int x, int y, const char* symbol, const char* index, int colour)
{
    Add_Text_to_View_Area(area, x, y, symbol, TYPV_FONT_NORMAL, colour, 0);
    if (index && *index) Add_Text_to_View_Area(area, x + 7, y + 3, index, TYPV_FONT_SMALL, colour, 0);
}
