// Partial-factor record gamma_M: values of the active national-annex set or of the engineer;
// refresh from the EN 1993 / EN 1999 blocks, copy, compare, text block and print.
#pragma once

#include "material/material.h"

int Init_Gamma_M(Gamma_M_Record* g);
int Update_Gamma_M(Gamma_M_Record* g);
int Copy_Gamma_M(const Gamma_M_Record* src, Gamma_M_Record* dst);
int Is_Gamma_M_Equal(const Gamma_M_Record* a, const Gamma_M_Record* b);
int Write_Gamma_M(FILE* file, const Gamma_M_Record* g);
int Read_Gamma_M(FILE* file, Gamma_M_Record* g);
int Print_Gamma_M(const Gamma_M_Record* g, FILE* list, int flags);

// Fills gamma_M0, M1, M2, M3, M4, M5, M6,ser, M7, M3,ser of the active set (kind 0 steel,
// kind 2 aluminium: only the first two); returns the block read (NAD_EC3_Record or
// NAD_EC9_Record) or null.
const void* Get_Gamma_M_Array(int kind, double* gamma);
double Get_Gamma_M_Ser();
double Get_Gamma_M_Fi();
