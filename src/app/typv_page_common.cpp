// Shared pieces of the register pages: colours, the button panel, the utilisation block.
#include "app/typv_page_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/typv_input.h"
#include "base/utilisation_rule.h"
#include "frame/print_control.h"
#include "gui/px.h"
#include "render/screen_fonts.h"
#include "base/text_time.h"
#include "text/value_range.h"
#include "widgets/view_area.h"

// Adds the text, colour and panel pieces that the register pages place in a view area; x and y
// come from the caller, and nothing is kept here between calls. Colours are looked up as the
// nearest screen colour index on each call. Symbols with an index go through one function that
// returns where it ended, so the utilisation block can place its equals sign and value after it.
// The not-computed block reports whether it added anything, so a page can leave out its results.
const char* const TYPV_IM_NO_COMBINATION = "---  keine Lastkombination ---";

bool Is_TypV_IM_Empty_Combination(const double* v)
{
    // Both slots must be near zero: a combination with U = 0 but a stiffness of 5 still counts as
    // one with results.
    return std::abs(v[TYPV_IM_RESULT_U]) <= 0.001 && std::abs(v[TYPV_IM_RESULT_S_J]) <= 0.001;
}

int TypV_Colour(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }
int TypV_Black() { return TypV_Colour(0, 0, 0); }
int TypV_Grey() { return TypV_Colour(130, 130, 130); }
int TypV_Red() { return TypV_Colour(255, 0, 0); }
int TypV_Green() { return TypV_Colour(0, 128, 0); }

void Add_TypV_IM_Panel(int area, int x1, int y1, int x2, int y2)
{
    Add_Filled_Rect_to_View_Area(area, x1, y1, x2, y2, TypV_Colour(255, 255, 196));
}

void Add_TypV_IM_Max_Utilisation(int area, int x, int y, const char* heading, double u, double tolerance,
                                 int low_is_unknown)
{
    Add_Text_to_View_Area(area, x, y, heading, TYPV_FONT_BOLD, TypV_Black(), 0);
    Add_Text_to_View_Area(area, x, y + 12, "aus allen Lastkombinationen", TYPV_FONT_SMALL, TypV_Black(), 0);
    const int symbol_end = Add_TypV_IM_Indexed(area, x, y + 30, "U", "max", TYPV_FONT_BOLD, TypV_Black());
    const int equals_x = symbol_end + Get_Text_Pixel_Width_In_Font(" ", TYPV_FONT_BOLD);
    Add_Text_to_View_Area(area, equals_x, y + 30, "=", TYPV_FONT_BOLD, TypV_Black(), 0);
    // The value at x + 45, or further right when the symbol and "=" need the room.
    const int value_x = std::max(x + 45, equals_x + Get_Text_Pixel_Width_In_Font("= ", TYPV_FONT_BOLD));
    // This must come before the verdict, so that a placeholder never gets a sign or colour. With U
    // = 0.005 the grey text appears only if low_is_unknown is set; otherwise 0.005 is judged like
    // any other value.
    if (u > 999.9 || (low_is_unknown && u < 0.01)) {
        Add_Text_to_View_Area(area, value_x, y + 30, "XXXXXX", TYPV_FONT_BOLD, TypV_Grey(), 0);
        return;
    }
    // The list's figure, its sign and its verdict with the tolerance of the final result.
    const Utilisation_Verdict v = Get_Utilisation_Verdict(u, tolerance);
    char text[96];
    std::snprintf(text, sizeof text, "%.3lf  %s 1  %s", v.figure, v.screen_sign, v.words.c_str());
    Add_Text_to_View_Area(area, value_x, y + 30, text, TYPV_FONT_BOLD, v.carried ? TypV_Green() : TypV_Red(), 0);
}

bool Add_TypV_IM_Not_Computed(const TypV_IM_Record& record, int area, int x, int y, int* bottom)
{
    const std::string& reason = record.not_computed.text;
    if (reason.empty()) return false;
    Add_Text_to_View_Area(area, x, y, TYPV_IM_NOT_COMPUTED_HEAD, TYPV_FONT_BOLD, TypV_Red(), 0);
    const View_Area_Record* a = Get_View_Area_Record(area);
    // x counts from the area's left edge, so an area 1000 px wide with x = 720 leaves 260 px.
    const int width = a ? a->x2 - a->x1 - x - 20 : 0;
    for (const std::string& line : Wrap_Screen_Text(TYPV_FONT_NORMAL, reason, width)) {
        // Stepping before drawing leaves y on the last line's baseline, which bottom then
        // receives.
        y += 16;
        Add_Text_to_View_Area(area, x, y, line.c_str(), TYPV_FONT_NORMAL, TypV_Red(), 0);
    }
    if (bottom) *bottom = y;
    return true;
}

int Add_TypV_IM_Indexed(int area, int x, int y, const char* symbol, const char* index, int font, int colour)
{
    Add_Text_to_View_Area(area, x, y, symbol, font, colour, 0);
    const int symbol_end = x + Get_Text_Pixel_Width_In_Font(symbol, font);
    // Without an index the symbol's own end is returned, so following text joins directly.
    if (!index || !*index) return symbol_end;
    Add_Text_to_View_Area(area, symbol_end, y + TYPV_INDEX_DROP, index, TYPV_FONT_SMALL, colour, 0);
    return symbol_end + Get_Text_Pixel_Width_In_Font(index, TYPV_FONT_SMALL);
}

void Add_TypV_IM_Symbol(int area, int x, int y, const char* symbol, const char* index, int colour)
{
    Add_TypV_IM_Indexed(area, x, y, symbol, index, TYPV_FONT_NORMAL, colour);
}
