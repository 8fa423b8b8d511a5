// The screen size of a window session (window_size.h).
#include "gui/window_size.h"

#include <algorithm>

namespace {

int Window_Side(const int* configured, int usable, int scale, int most)
{
    int side = most;
    if (usable > 0) side = std::min(side, usable / std::max(scale, 1));  // whole screen pixels only
    if (configured) side = std::min(side, *configured);
    return std::max(side, Screen_Side_Min);
}

} // namespace

Screen_Extent Window_Screen_Size(const Screen_Extent* configured, Screen_Extent usable, int scale)
{
    Screen_Extent s;
    s.width = Window_Side(configured ? &configured->width : nullptr, usable.width, scale, Window_Screen_Max_Width);
    s.height = Window_Side(configured ? &configured->height : nullptr, usable.height, scale, Window_Screen_Max_Height);
    return s;
}
