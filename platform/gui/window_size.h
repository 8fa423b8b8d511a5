// The screen size the settings give, and that of a window session: the settings' size within
// the display's usable bounds and at most 1600 × 1200; without a setting, the display's bounds
// up to that limit.
#pragma once

struct Screen_Extent {
    int width = 0, height = 0;
};

constexpr int Screen_Side_Min = 320;      // the least screen side a setting may give
constexpr int Window_Screen_Max_Width = 1600;
constexpr int Window_Screen_Max_Height = 1200;

// configured: the settings' size, nullptr when they give none. usable: the display's usable
// area in window pixels (a side <= 0: not known). scale: window pixels per screen pixel. A side
// never falls below Screen_Side_Min, even on a display smaller than that.
Screen_Extent Window_Screen_Size(const Screen_Extent* configured, Screen_Extent usable, int scale);

// The screen size the settings give (ZEB_SCREEN, else ZEB_SCREEN_WIDTH / _HEIGHT; a side they do
// not give is 1280 × 1024's); false when they give none.
bool Configured_Screen_Size(int* width, int* height);
