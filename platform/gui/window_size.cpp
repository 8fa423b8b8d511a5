// The screen size the settings give, and that of a window session (window_size.h).
#include "gui/window_size.h"

#include "gui/zeb.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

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
