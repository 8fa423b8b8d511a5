// Colour lightness: a colour made lighter or darker by a percentage of its lightness, keeping
// hue and saturation (double-hexcone HSL model).
#pragma once

// The components (0 … 255) replaced by the colour with its lightness times 1 + p/100; results
// above 255 are handed on unclamped.
void Scale_RGB_Lightness(int *r, int *g, int *b, double p);
// The same for a colour index of the GUI library; the index nearest to the result.
int Scale_Colour_Lightness(int colour, double p);
