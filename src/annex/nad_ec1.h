// EN 1991 block of a national-annex set: up to ten numeric tables whose shape
// comes from DATA/NAD/ZUZO-Tabs.def and whose values come from a values file.
#pragma once
#include <cstdio>

enum { NAD_EC1_TABLES = 10 };

struct NAD_EC1_Table_Record {
    char* name;
    char* name2;
    char* title;
    char* word;
    int columns;
    int rows;
    int has_values;
    int layout[4];
    int layout2[4];
    double* values;  // value of column k, row j at k + j*columns
};

struct NAD_EC1_Record {
    int table_set;
    int data_a;
    int data_b;
    int table_choice[NAD_EC1_TABLES];
    NAD_EC1_Table_Record* tables[NAD_EC1_TABLES];
};

int Read_NAD_EC1_Table_Defs(NAD_EC1_Record* block);
int Init_NAD_EC1(NAD_EC1_Record* block);
int Load_NAD_EC1_Values(int file_number, const char* set_name, NAD_EC1_Record* block);
int Find_NAD_EC1_Values(const char* path, const char* set_name, NAD_EC1_Record* block);
void Read_NAD_EC1_Values(FILE* file, NAD_EC1_Record* block);
void Set_NAD_EC1_Option(NAD_EC1_Record* block, int option);
void Write_NAD_EC1_Tables(FILE* file, const NAD_EC1_Record* block);
int Write_NAD_EC1_File(int append, const char* set_name, const NAD_EC1_Record* block);
int Equal_NAD_EC1(const NAD_EC1_Record* a, const NAD_EC1_Record* b);  // 0 equal, 1 differ
void Copy_NAD_EC1(NAD_EC1_Record* dest, const NAD_EC1_Record* src);
void Free_NAD_EC1_Tables(NAD_EC1_Record* block);
