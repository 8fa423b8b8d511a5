// The pictures of the general connection editor's sheets that picgen writes into EXEC: the
// cover-plate splice pictures beside the bolt layouts and the strip of the bolt-row arrangements.
#pragma once

#include "toolkit_pictures.h"

std::vector<Named_Picture> Variant_Pictures(void);
