// Switch of the values kept within a computation.
#include "base/kept_values.h"

bool Keep_Computed_Values = true;
