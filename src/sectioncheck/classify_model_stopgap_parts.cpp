// Stand-in for the section-model builder's part geometry until the builder provides it: the
// engine then holds no classified section, so every index is reported as "no part".
#include "sectioncheck/classify_model.h"

#include <initializer_list>

int Get_Section_Part_Geometry(int, double* c_t, double* s_1, double* s_2)
{
  for (double* v : {c_t, s_1, s_2})
    if (v) *v = 0.0;
  return CT_PART_NONE;
}
