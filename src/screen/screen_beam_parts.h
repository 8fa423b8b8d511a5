// Steps of the beam stages of the screen elevation that other stages continue with: the pair of
// splice plates at the haunch end (after the flanges and outline) and the beam outline (after
// the flanges, or after the fillers and flanges of a cover-plate splice).
#pragma once

#include "screen/screen_internal.h"

// Draws the pair when the side has it; afterwards corner 1 of the buffer is the pair's far
// upper corner, where the beam continues.
void Draw_Screen_Plate_Pair(const Screen_Frame* f, const Screen_Side* side, int form);
// The lower edge (grey where a welded beam's web runs on into the haunch), the top edge and
// the beam end at the connection face, from corners 0..3 of the buffer.
void Draw_Screen_Beam_Outline(const Screen_Frame* f, const Screen_Side* side, int form);
