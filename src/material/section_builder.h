// Section-model builder: turns one member cross-section (named rolled profile, standard shape,
// flat or round bar, section given by its values, imported section) into the engine's current
// model with its stress tables, and keeps it while the same section is asked for again.
#pragma once

#include <cstdio>

#include "thinwall/dwqb.h"
#include "thinwall/section_code.h"

constexpr int SECTION_BUILD_IMPORT_FAILED = 99;

// Sign character ('-': turned by 90°), three further characters, then the name (36, blank-padded).
struct Section_Name_Record {
  char Sign;
  char Reserved[3];
  char Name[36];
};

struct Section_Numbers_Record {
  float Shape_Numbers[8];
};

// Bits of the value mask: 0x2, 0x4, 0x8, 0x10 take the table values of named profiles,
// 0x2000 .. 0x10000 ask the shape function for values of standard shapes.
extern int Section_Value_Mask;

int Build_Section_Model(const double* transformation, const Section_Code_Record* code,
                        const Section_Name_Record* name, const Section_Numbers_Record* numbers, int mode,
                        FILE* section_file, FILE* message_file);
int Build_Section_Model_Default(const Section_Code_Record* code, const Section_Name_Record* name,
                                const Section_Numbers_Record* numbers, int mode, FILE* section_file,
                                FILE* message_file);

// The key of the model built last (type SECTION_KEY_NONE: nothing cached).
const Section_Model_Key* Get_Cached_Section_Key();
// Takes the model built last for `key` under `mode` when a build of that key would take it from
// the cache (the same key, the model neither reset nor rebuilt since): 1 with the stress mode set,
// 0 when the caller must build. A caller that keeps the key of its own section skips composing it.
int Reuse_Cached_Section_Model(const Section_Model_Key* key, int mode);
