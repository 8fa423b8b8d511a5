// One-line notes of the basic-component selection, printed in the list where a component is
// skipped: another component must be computed first, or the component is not needed.
#pragma once

#include <cstdio>

void Print_GK_Needed_Note(FILE* list, int number);
void Print_GK_Not_Required_Note(FILE* list);
