// Run of the single-element check: links and computes every element that is switched on, keeps
// the largest utilisation and, with an output list, writes the complete printed proof.
#pragma once
#include <cstdio>
#include "elementcheck/element_check.h"

// list may be null: then only the utilisation is computed. The result stays in record->U_Max.
void Calc_Element_Check(Element_Check_Record *record, FILE *list);
