// Calculation-model notes of a joint. The typed connections have neither a notes block nor a
// verdict line, so both calls of the proof driver leave the list as it is.
#include "joint/model_notes.h"

int Print_Joint_Notes(const Joint_Record*, FILE*, int)
{
    return 0;
}
