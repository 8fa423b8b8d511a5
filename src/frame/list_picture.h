// A picture of the list viewer's picture directory placed into the output list by name.
#pragma once

#include <cstdio>

// Writes the graphic block of picture `name` (width and height in cm); nothing without a list
// or name, for a width below 1 cm or a height below 0.5 cm.
void Print_OLI_Picture(FILE* list, const char* name, double width, double height);
