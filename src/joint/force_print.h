// Printout of the internal forces of all load cases of a joint: a few lines per case for fewer
// than five cases, one table for five or more, with the coordinate-system picture.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// result_mode 3 leaves the case labels out of the text form.
void Print_Load_Cases(const Joint_Record* joint, FILE* list, int result_mode);

// A load-case label fit for the list: trimmed, and the list's escape byte and the bookmark
// quotes « » replaced, so that an imported label never starts a format escape.
void Make_List_Label(const char* label, char* out, int size);
