// Cells and running legends of the utilisation tables in the output list: one eight-character
// utilisation cell, and one item of a legend written as a running list.
#pragma once

#include <cstdio>

// The number of a load case that opens a row of a table, as " %-4d" writes it.
void Print_Case_Number_Cell(FILE* list, int number);
// One cell: a failed check (negative) is the red "  Fehler", zero "   ---  ", a value equal to
// the governing one (within 0.0001) is underlined. A positive value shows the figure the verdict
// judges (Get_Utilisation_Figure), red where the verdict with the engineer's tolerance (per cent)
// does not carry it. A governing value below -1.1 turns the marking off.
void Print_Utilisation_Cell(FILE* list, double governing, double value, double tolerance);
// The same cell with "%7.2lf", never red, and "    --- " for zero.
void Print_Utilisation_Cell_2(FILE* list, double governing, double value);
// Item i of a running list, n items a line (n < 1 counts as 3): ";  " before every item but the
// first, a line break instead before every n-th.
int Print_OLI_List_Item(FILE* list, int i, int n, const char* text);
