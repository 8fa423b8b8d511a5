// Advance widths of DejaVu Sans for each byte of the list's character set (cp850), in font
// units, shared by the screen's text extents, the list viewer and the list layout's text
// measurement. Control bytes measure 0.
#pragma once

#include <array>

constexpr int DejaVu_Units_Per_Em = 2048;
extern const std::array<short, 256> DejaVu_Advance;
