// Printed national-annex parameter tables of the output list: the values of
// the active set per standard, with the parts the application catalogue selects.
#pragma once
#include <cstdio>

int Count_NAD_EC0_Params();
int Count_NAD_EC2_Params();
int Count_NAD_EC3_Params();
int Count_NAD_EC5_Params();
int Count_NAD_EC6_Params();
int Count_NAD_EC9_Params();

void Select_NAD_EC3_Print_Parts();
// Flag of an EN 1993 part as the last selection set it (0 partial factors, 1 gamma_M2 row, 2 bolt
// and weld lines, 3 EN 1993-1-8, 4 accidental rows, 5 lateral-torsional buckling, 6 EN 1993-1-5,
// 7 EN 1993-1-9, 8 EN 1993-6, 9 EN 1993-1-2).
int Get_NAD_EC3_Print_Part(int part);
void Print_NAD_EC3_1_1(FILE* list);
void Print_NAD_EC3_1_8(FILE* list);
void Print_NAD_EC3_1_5(FILE* list);
void Print_NAD_EC3_1_9(FILE* list);
void Print_NAD_EC3_6(FILE* list);
void Print_NAD_EC3(FILE* list);
void Print_NAD_EC9(FILE* list);
void Print_NAD_EC6(FILE* list);
void Select_NAD_EC2_Print_Parts();
void Print_NAD_EC2(FILE* list);
void Print_NAD_EC2_Block(FILE* list);
void Select_NAD_EC5_Print_Parts();
// Flag of an EN 1995 part as the last selection set it (0 material factors, 1 k_mod, 2 k_def,
// 3 deflection limits, 4 crack factor, 5 k_shape, 6 w_net,fin combination, 7 NCI 6.3.3(2),
// 8 clause table).
int Get_NAD_EC5_Print_Part(int part);
void Print_NAD_EC5(FILE* list);
void Print_NAD_EC0(FILE* list);
void Print_NAD_EC0_If_Used(FILE* list);
void Print_NAD_EC0_Tables(FILE* list);  // the same, under the set file's hook name
// Every table whose counter is non-zero: EN 1992, 1993, 1995, 1996, 1999.
void Print_NAD_Parameter_Tables(FILE* list);
