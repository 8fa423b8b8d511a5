// Bridge from the section proofs to the section-model builder of the thin-walled engine: the
// build from a section code's profile number, shape code, name and numbers.
#pragma once

#include <cstdio>

int Build_Proof_Section_Model(int profile_number, int shape_code, const char* name, const float* numbers, int mode,
                              FILE* import_file, FILE* message_file);
