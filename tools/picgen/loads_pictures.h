// The pictures of the loads pages that picgen writes into EXEC: for every layout of the joint the
// title bitmap with the column titles and units over the table, and the picture of the member ends
// with their positive internal forces beside it; the typed connection's pages show the list's
// picture of the sign rule of their load kind instead (read from FONT of EXEC). ok becomes false
// when one of those cannot be drawn.
#pragma once

#include "toolkit_pictures.h"

#include <vector>

std::vector<Named_Picture> Loads_Pictures(bool* ok);
