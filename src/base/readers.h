// Line and number readers: fixed counts of ints or doubles from an open text file.
// Every element the file does not supply is set to 0, so callers always get a defined array.
#pragma once
#include <cstdio>
#include <initializer_list>

int Read_Line_Doubles(FILE* file, double* values, int n);
int Read_Line_Ints(FILE* file, int* values, int n);
int Read_Doubles(FILE* file, double* values, int n);
int Read_Ints(FILE* file, int* values, int n);

// 1 when every value is a finite number: a reader refuses "nan", "inf" and values beyond double range.
int Are_Finite(std::initializer_list<double> values);
