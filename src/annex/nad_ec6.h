// EN 1996 (masonry) block of a national-annex set and its "#EC6" section body.
#pragma once
#include <cstdio>

struct NAD_EC6_Record {
    int option;
    double gamma_M_persistent;  // 2.4.3 persistent and transient situations
    double gamma_M_accidental;
    double gamma_M_seismic;
    double gamma_M_ser;         // 2.4.4 serviceability
};

void Init_NAD_EC6(NAD_EC6_Record* block);
void Init_NAD_EC6_Alt(NAD_EC6_Record* block);
void Set_NAD_EC6_Option(NAD_EC6_Record* block, int option);
int Write_NAD_EC6(FILE* file, const NAD_EC6_Record* block);
int Read_NAD_EC6(FILE* file, NAD_EC6_Record* block);    // 0 success, 1 failure
int Equal_NAD_EC6(const NAD_EC6_Record* a, const NAD_EC6_Record* b);  // 1 = equal
void Copy_NAD_EC6(NAD_EC6_Record* dest, const NAD_EC6_Record* src);
