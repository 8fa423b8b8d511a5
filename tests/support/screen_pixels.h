// Pixels of the screen in tests: the 0xRRGGBB of a palette index and of a pixel of the screen.
#pragma once

#include "gui/px.h"
#include "render/canvas.h"

#include <cstdint>

inline std::uint32_t Rgb_Of(int index)
{
    int r = 0, g = 0, b = 0;
    pxQCR(index, &r, &g, &b);
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

inline std::uint32_t Screen_At(int x, int y) { return Screen_Canvas().pixel(x, y); }
