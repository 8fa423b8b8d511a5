// EN 1999 (aluminium) block of a national-annex set and its "#EC9" section body.
#pragma once
#include <cstdio>

struct NAD_EC9_Record {
    int option;
    int version;          // format version as last read (4 after init)
    double gamma_M0;      // EN 1999-1-1 6.1.3(1) cross-section failure
    double gamma_M1;      // instability
    double gamma_M2;      // fracture in tension
    double gamma_Mp;      // 8.1.1(2) pin connections
    double gamma_Mw;      // welded connections
    double gamma_Ms_ser;  // slip resistance, SLS
    double gamma_Ms_ult;  // slip resistance, ULS
    double gamma_Ma;      // adhesive bonded joints
    double gamma_Mp_ser;  // pins at SLS
    double c_constant;    // 6.2.1(5) constant C of eq. (6.15)
};

void Init_NAD_EC9(NAD_EC9_Record* block);
void Init_NAD_EC9_Alt(NAD_EC9_Record* block);
void Set_NAD_EC9_Option(NAD_EC9_Record* block, int option);
int Write_NAD_EC9(FILE* file, const NAD_EC9_Record* block);
int Read_NAD_EC9(FILE* file, NAD_EC9_Record* block);    // 0 success, 1 failure
int Equal_NAD_EC9(const NAD_EC9_Record* a, const NAD_EC9_Record* b);  // 1 = equal
void Copy_NAD_EC9(NAD_EC9_Record* dest, const NAD_EC9_Record* src);
