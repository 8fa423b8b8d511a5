// Printed profile block of the output list: heading, dimensions with the corner detailing,
// on request the freshly computed section values and the member's material.
#pragma once

#include <cstdio>

#include "material/profile.h"

// long_form: labelled items; detail: evaluate and print the section values;
// flags: bit 0 print the material, bits 1-2 its mode.
int Print_Profile(Profile_Record* p, FILE* file, int long_form, int detail, int flags);
