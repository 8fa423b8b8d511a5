// File names written as on the desktop (backslashes, any letter case) found on this system.
#pragma once

#include <string>

// The path with backslashes as slashes; when no such file exists, its last component matched
// case-insensitively in its folder. Empty when neither exists.
std::string Find_File_Case_Insensitive(std::string path);
