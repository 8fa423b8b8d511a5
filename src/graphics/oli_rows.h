// Row lines and rectangles inside "#SHOWTABLE" body lines, and the load-combination table
// with the factored sums of its load cases.
#pragma once
#include <cstdio>

typedef const char* (*OLI_Situation_Name_Fct)(int id);
typedef const char* (*OLI_Load_Case_Name_Fct)(int index);

struct OLI_Combination_Record {
    const char* name;  // none prints "???"
    int situation;
    double* first_factors;
    double* second_factors;
};

struct OLI_Combination_Table_Record {
    int long_table;
    int without_names;
    int without_situations;
    int load_cases;
    int* load_case_numbers;  // -1 leaves the load case out
    int combinations;
    OLI_Combination_Record* records;
    OLI_Situation_Name_Fct situation_name;
    OLI_Load_Case_Name_Fct load_case_name;
};

void Print_OLI_Row_Line(FILE* list, double x1, double x2, double y1, double y2);
void Print_OLI_Row_Line_Full(FILE* list, double y);
void Print_OLI_Row_Double_Line(FILE* list, double y);
void Print_OLI_Row_Rect(FILE* list, int filled, int pattern, double x1, double x2, double y1, double y2);
void Print_OLI_Row_Rect_Full(FILE* list, int filled, int pattern);
int Init_OLI_Combination_Table(int load_cases, int combinations, OLI_Combination_Table_Record* table);
void Free_OLI_Combination_Table(OLI_Combination_Table_Record* table);
void Print_OLI_Combination_Table(FILE* list, OLI_Combination_Table_Record* table);
const char* Get_OLI_Combination_Text(int i);
