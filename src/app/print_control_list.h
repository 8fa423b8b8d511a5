// List writers that live with the print control: the remarks paragraph, an item of a running
// list and the cells of utilisation tables with their colour and underline marks.
#pragma once

#include <cstdio>

#include "app/user_comment.h"

int Print_OLI_Remarks(FILE *file, const char *text);
int Print_OLI_List_Item(FILE *file, int i, int n, const char *text);
// Cells of 8 characters: utilisation "%7.3lf" (red above 1.001) and "%7.2lf"; the governing
// value is underlined; a governing value below -1.1 marks nothing.
void Print_Utilisation_Cell(FILE *file, double governing, double value);
void Print_Utilisation_Cell_2(FILE *file, double governing, double value);

