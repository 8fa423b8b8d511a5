// Colour numbers of the screen: an index ≥ 0 is a palette slot, pre-filled with a fixed table of
// 256 colours (0..15 the sixteen classic colours, 16..231 a 6 × 6 × 6 cube, 232..255 greys), to
// which the nearest-colour look-ups append exact colours; a negative number is a colour of the
// desktop scheme (-1 desktop, -2 highlight, -3 shadow, -6 frame, -9 title text, -15 face,
// -21 picture background ...).
#pragma once

#include <cstdint>

// 0xRRGGBB of a colour number; an unknown slot is black.
std::uint32_t Palette_RGB(int colour);
// The slot holding exactly r, g, b; appended when none does (then the nearest slot once the
// palette is full).
int Palette_Index(int r, int g, int b);
// Back to the fixed table (tests, start of a run).
void Reset_Palette(void);
