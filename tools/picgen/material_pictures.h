// The pictures of the toolkit's material parameter pages that picgen writes into EXEC/tools:
// the stress-strain diagrams of a freely defined concrete and reinforcing steel.
#pragma once

#include "toolkit_pictures.h"

#include <string>
#include <vector>

// Creates the folder tools below dir for the pictures (false when it cannot be made).
std::vector<Named_Picture> Material_Pictures(const std::string& dir, bool* folder_ok);
