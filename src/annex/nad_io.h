// Small text-file helpers of the national-annex module: writing through the
// program's stdio table, trace lines, and token readers of set-file bodies.
#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>

// Numbers of two annex blocks count as equal within this.
constexpr double NAD_EQUAL_TOL = 0.0001;

// fprintf through the stdio table's entry (UTF-8 literals become cp850);
// returns its result, negative on a write error.
int NAD_Fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Prints to standard output while NAD_Trace is on.
void NAD_Trace_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Token readers: 1 when a value was read, 0 otherwise.
int Read_NAD_Int(FILE* file, int* value);
int Read_NAD_Double(FILE* file, double* value);
// Reads n doubles; 1 when all were read.
int Read_NAD_Doubles(FILE* file, double* values, int n);
// Reads n rows of N doubles each (pairs, triples of a factor table); 1 when all were read.
template <int N>
int Read_NAD_Rows(FILE* file, double (*rows)[N], int n)
{
    for (int i = 0; i < n; i++)
        if (!Read_NAD_Doubles(file, rows[i], N)) return 0;
    return 1;
}
// Reads one value into each field in turn; 1 when all were read.
int Read_NAD_Ints(FILE* file, std::initializer_list<int*> fields);
int Read_NAD_Doubles(FILE* file, std::initializer_list<double*> fields);
// 1 when any of the n values of x and y differ by more than NAD_EQUAL_TOL.
int NAD_Values_Differ(const double* x, const double* y, size_t n);
// Copies text into a field of size bytes, cut to size - 1 characters.
void Copy_NAD_Text(char* field, int size, const char* text);
