// The pictures of the national-annex screens that picgen writes: the picture buttons into
// EXEC/NAD and the flags of the sets into DATA/NAD.
#pragma once

#include "toolkit_pictures.h"

#include <string>
#include <vector>

// Each creates the folder NAD below dir for its pictures (false when it cannot be made).
std::vector<Named_Picture> NAD_Pictures(const std::string& exec_dir, bool* folder_ok);
std::vector<Named_Picture> NAD_Data_Pictures(const std::string& data_dir, bool* folder_ok);
