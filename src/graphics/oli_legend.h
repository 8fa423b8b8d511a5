// Legend, literature list and pictures of the output list: collectors filled while a
// computation prints, written at the end beside each other or as lists.
#pragma once
#include <cstdio>

void Clear_OLI_Legend();
int Count_OLI_Legend();
void Save_OLI_Legend_Count();
void Restore_OLI_Legend_Count();
void Drop_OLI_Legend(int n);
int Add_OLI_Legend_Entry(const char* key, const char* text, ...);
int Add_OLI_Legend_Int(const char* key_format, const char* text, int value);
int Add_OLI_Legend_Source(const char* key_format, const char* text_format, const char* source);
int Add_OLI_Legend_Int_Source(const char* key_format, const char* text_format, int value, const char* source);
const char* Get_OLI_Legend_Line(int i);
void Print_OLI_Legend_Lines(FILE* list);
void Print_OLI_Legend_Table(FILE* list);
void Clear_OLI_Literature();
int Add_OLI_Literature(const char* text);
void Print_OLI_Literature(FILE* list);
void Set_OLI_Picture_Prefix(const char* prefix);
void Print_OLI_Prefixed_Picture(FILE* list, double width_cm, double height_cm, const char* name);
void Print_OLI_Framed_Picture(FILE* list, double width_cm, double height_cm, const char* name);
