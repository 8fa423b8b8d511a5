// Printout of the internal forces of all load cases of a joint: a few lines per case for fewer
// than five cases, one table for five or more, with the coordinate-system picture.
#pragma once

#include <cstdio>
#include <string>

#include "joint/joint_record.h"

// result_mode 3 leaves the case labels out of the text form.
void Print_Load_Cases(const Joint_Record* joint, FILE* list, int result_mode);

// A load-case label fit for the list, in UTF-8: trimmed, control characters and the list's escape
// character as their stand-ins ("<U+256C>"), the bookmark quotes « » as plain quotes, so that a
// label never starts a format escape. out holds LIST_LABEL_SIZE bytes: a stand-in takes 8.
constexpr int LIST_LABEL_SIZE = 8 * LOAD_CASE_LABEL_SIZE;
void Make_List_Label(const char* label, char* out, int size);
// The same of a text of any length.
std::string Make_List_Label_Text(const std::string& label);
