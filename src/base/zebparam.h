// Parameter lists of the desktop's exchange objects: growable arrays of ints, doubles and
// strings addressed by position, with their layout in the "#DXP_" files.
#pragma once
#include <cstdio>

struct ZEBExport_Param_Record {
    int n_int;
    int n_double;
    int n_string;
    int* ints;        // none when n_int is 0
    double* doubles;  // none when n_double is 0
    char** strings;   // none when n_string is 0; each slot an owned text or none
};

int Init_ZEBExport_Params(ZEBExport_Param_Record* list);
int Resize_ZEBExport_Params(ZEBExport_Param_Record* list, int n_int, int n_double, int n_string);
void Free_ZEBExport_Params(ZEBExport_Param_Record* list);
void Clear_ZEBExport_Params_Values(ZEBExport_Param_Record* list);
int Has_ZEBExport_Param_Values(const ZEBExport_Param_Record* list);
int Copy_ZEBExport_Params(ZEBExport_Param_Record* destination, const ZEBExport_Param_Record* source);
int Get_ZEBExport_Param_Int(const ZEBExport_Param_Record* list, int i);
double Get_ZEBExport_Param_Double(const ZEBExport_Param_Record* list, int i);
const char* Get_ZEBExport_Param_String(const ZEBExport_Param_Record* list, int i);
int Get_ZEBExport_Params_Into(const ZEBExport_Param_Record* list,
                              int* int_out, const int* int_defaults, int n_int,
                              double* double_out, const double* double_defaults, int n_double,
                              const char** string_out, const char* const* string_defaults, int n_string);
int Set_ZEBExport_Params_From(ZEBExport_Param_Record* list,
                              const int* int_source, const int* int_source_map, int n_int, const int* int_target_map,
                              const double* double_source, const int* double_source_map, int n_double,
                              const int* double_target_map,
                              const char* const* string_source, const int* string_source_map, int n_string,
                              const int* string_target_map);
int Write_ZEBExport_Params(FILE* file, const ZEBExport_Param_Record* list);
int Read_ZEBExport_Params(FILE* file, int n_int, int n_double, int n_string, ZEBExport_Param_Record* list,
                          int use_file_counts);
