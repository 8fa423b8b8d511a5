// Rows and symbols of the national-annex editing pages: every page's rows are painted by one
// function, its two bands in the clause and meaning columns and up to three texts.
#include <cstring>
#include <string>

#include "annex/nad_pages.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {
constexpr int FONT = 0x1000, SMALL = 0x1002;
}  // namespace

const NAD_Page_Colours& Get_NAD_Page_Colours()
{
    static const NAD_Page_Colours c = {Nearest_RGB_Color(234, 255, 251), Nearest_RGB_Color(205, 254, 244),
                                       Nearest_RGB_Color(130, 130, 130), Nearest_RGB_Color(192, 192, 192),
                                       Nearest_RGB_Color(0, 0, 0),       Nearest_RGB_Color(255, 255, 255)};
    return c;
}

void Add_NAD_Symbol(int area, int x, int y, const char* letter, const char* subscript)
{
    const int black = Get_NAD_Page_Colours().black;
    Add_Text_to_View_Area(area, x, y, letter, FONT, black, 0);
    if (subscript && *subscript) {
        Pop_RFont(FONT);
        const int w = Get_Text_Extent_Width(letter, -1);
        Push_RFont();
        Add_Text_to_View_Area(area, x + w + 1, y + 2, subscript, SMALL, black, 0);
    }
}

int Add_NAD_Sheet_Row(int area, int y, int height, int lift, int colour, const char* clause, const char* parameter,
                      const char* meaning, int font)
{
    if (height != 0) {
        Add_Filled_Rect_to_View_Area(area, 4, y - lift, 56, y - lift + height, colour);
        Add_Filled_Rect_to_View_Area(area, 200, y - lift, 382, y - lift + height, colour);
    }
    const char* texts[3] = {clause, parameter, meaning};
    const int xs[3] = {10, 67, 206};
    const int black = Get_NAD_Page_Colours().black;
    for (int i = 0; i < 3; i++) {
        if (!texts[i] || !*texts[i]) continue;
        // A text of two lines stands 5 pixels above and 6 below the row's line, a third line 10
        // pixels further down.
        const char* line = texts[i];
        const char* end = strchr(line, '\n');
        if (!end) {
            Add_Text_to_View_Area(area, xs[i], y, line, font, black, 0);
            continue;
        }
        for (int k = 0; line; k++) {
            end = strchr(line, '\n');
            const std::string part = end ? std::string(line, static_cast<size_t>(end - line)) : std::string(line);
            Add_Text_to_View_Area(area, xs[i], y - 5 + 11 * k - (k > 1 ? 1 : 0), part.c_str(), font, black, 0);
            line = end ? end + 1 : nullptr;
        }
    }
    return y + height;
}

