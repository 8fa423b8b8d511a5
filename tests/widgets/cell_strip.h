// The picture strip of the picture-choice tests: three 16 x 12 cells one under the other, each its
// own colour with a dark last pixel, written as a bitmap into the scratch folder.
#pragma once

#include <cstdint>
#include <string>

#include "gui/px.h"
#include "render/bmp_reader.h"
#include "support/files.h"

constexpr int STRIP_CELL_W = 16, STRIP_CELL_H = 12;
constexpr std::uint32_t Strip_Colours[3] = {0x3366CC, 0x33CC66, 0xCC6633};
constexpr std::uint32_t STRIP_CORNER = 0x101010;

// The strip's path; the bitmap cache is cleared, so that the drawing reads this file.
inline std::string Write_Cell_Strip(const std::string &name)
{
    Bitmap strip;
    strip.width = STRIP_CELL_W;
    strip.height = 3 * STRIP_CELL_H;
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x)
            strip.pixels.push_back(x == STRIP_CELL_W - 1 && y % STRIP_CELL_H == STRIP_CELL_H - 1
                                       ? STRIP_CORNER
                                       : Strip_Colours[y / STRIP_CELL_H]);
    const std::string path = Scratch_Path(name);
    Write_File(path, Encode_BMP(strip));
    Clear_Bitmap_Cache();
    return path;
}
