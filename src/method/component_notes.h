// One-line notes of the basic-component selection, printed in the list where a component is
// skipped: another component must be computed first, or the component is not needed; and the
// heading of the block of one beam flange in a component computed for both.
#pragma once

#include <cstdio>

void Print_GK_Needed_Note(FILE* list, int number);
void Print_GK_Not_Required_Note(FILE* list);

// Components 2 and 7 are computed for the lower (compression) flange and again for the upper one:
// each block is headed by its flange, "Tragfähigkeit des unteren/oberen Trägerflanschs:".
enum Flange_Block { FLANGE_LOWER, FLANGE_UPPER };
void Print_Flange_Block_Heading(FILE* list, Flange_Block flange);

// The row in the lower overhang of an end plate, computed alone after the others (components 4 and
// 5): its values follow this caption, a heading from detail level 1 on, a plain line in the short
// list, where the component's summary numbers the row as its first.
void Print_Lower_Overhang_Caption(FILE* list, int level);
