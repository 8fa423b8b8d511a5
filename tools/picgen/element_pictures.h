// The pictures of the single-element check's pages that picgen writes into EXEC: the design
// internal forces at a weld ("schweisslast.bmp").
#pragma once

#include "toolkit_pictures.h"

#include <vector>

std::vector<Named_Picture> Element_Pictures(void);
