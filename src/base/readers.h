// Line and number readers: fixed counts of ints or doubles from an open text file.
// Every element the file does not supply is set to 0, so callers always get a defined array.
#pragma once
#include <cstdio>

int Read_Line_Doubles(FILE* file, double* values, int n);
int Read_Line_Ints(FILE* file, int* values, int n);
int Read_Doubles(FILE* file, double* values, int n);
int Read_Ints(FILE* file, int* values, int n);
