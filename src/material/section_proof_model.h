// Bridge from the section proofs to the section-model builder of the thin-walled engine: the
// build from a section code, its 40-character name record and its eight shape numbers.
#pragma once

#include <cstdio>

#include "thinwall/section_code.h"

// Builder result: 0 when the model is ready, > 0 on failure.
int Build_Proof_Section_Model(const double* transformation, const Section_Code_Record* code, const char* name,
                              const float* numbers, int mode, FILE* import_file, FILE* message_file);
