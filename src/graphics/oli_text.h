// One-line texts, check lines, value rows and parameter tables of the output list:
// small writers beside the table writer, as paragraphs or one-cell "#SHOWTABLE" blocks.
#pragma once
#include <cstdio>

struct OLI_Param_Item_Record {
    char name[45];
    char kind[15];  // "GEW" for reinforcement bars, else the unit text
    int width;
    int decimals;
    const void* data;
    double factor;
};

int Print_OLI_Table_Line(FILE* list, const char* format, ...);
int Print_OLI_Tab_Line(FILE* list, double position_cm, const char* text);
int Printf_OLI_Tab_Line(FILE* list, double position_cm, const char* format, ...);
int Print_OLI_Table_Line_Check(FILE* list, const char* text, int status);
int Print_OLI_Text_Line(FILE* list, const char* format, ...);
int Print_OLI_Text_Line_Forced(FILE* list, const char* format, ...);
int Print_OLI_Title_Line(FILE* list, const char* format, ...);
void Print_OLI_Program_Version(FILE* list, const char* program_name);
char* Format_OLI_Check(const char* name, double a, const char* relation, double b, int decimals, char* out);
int Print_OLI_Check_Line(FILE* list, const char* name, double a, const char* relation, double b, int decimals,
                         const char* middle, const char* ok_text, const char* fail_text);
void Set_OLI_Value_Row_Style(int style);
int Get_OLI_Value_Row_Style();
void Start_OLI_Value_Rows(int cells, const double* positions_cm);
void Start_OLI_Value_Rows_2(double x1, double x2);
void Start_OLI_Value_Rows_3(double x1, double x2, double x3);
int Printf_OLI_Value_Cell(FILE* list, const char* format, ...);
void End_OLI_Value_Rows(FILE* list);
void Print_OLI_Param_Table(FILE* list, int rows, int values_per_row, const OLI_Param_Item_Record* items);
