// Nominal dimensions of the rolled-section series in the profile table and the computation
// of one table record (35 values in cm units, four-character code) from them.
#pragma once

#include <string>
#include <vector>

#include "material/profil_table.h"

struct Table_Entry {
  std::string Name;                  // upper case, no blanks, at most 15 characters
  float Values[PROFILE_VALUE_COUNT];
  char Code[4];                      // last character: shape letter (D U T L R K Z F)
};

// Every record of the table, unsorted.
std::vector<Table_Entry> Build_All_Entries();
