// The pictures of the loads pages that picgen writes into EXEC: for every layout of the joint the
// title bitmap with the column titles and units over the table, and the picture of the member ends
// with their positive internal forces beside it.
#pragma once

#include "toolkit_pictures.h"

#include <vector>

std::vector<Named_Picture> Loads_Pictures(void);
