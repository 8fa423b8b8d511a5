// Lower-level list block writers: the paragraph grammar from explicit records without the
// writer's paragraph state, graphic block opening, picture line and picture information.
#pragma once
#include <cstdio>

struct OLI_Para_Format_Record;

struct OLI_Para_Trailer_Record {
    int flags;
    double space;
    int space_unit;
};

typedef int (*OLI_Grafic_Caption_Fct)(FILE* file, void* data);

struct OLI_Grafic_Header_Record {
    OLI_Grafic_Caption_Fct caption[2];  // none writes "0 0 0"
    void* caption_data;
    int flags;
    int kind;
    double extra[4];   // written with flag 0x10000
    double window[4];  // x1 x2 y1 y2
    double kind3_value;
};

struct OLI_Picture_Line_Record {
    int flags;
    int size;          // 300 by default
    double scale[2];   // 1 and 1 by default
    double extent[2];  // 10 and 10 by default
};

struct OLI_Picture_Info_Record {
    char name[21];
    int size[2];
    int resolution;
    double extent[2];
};

// The paragraph and graphic writers return 0 after their last line and -1 on a write error or
// without a file; the tab-block and picture-information writers return 1 and 0.

// Unit code of a unit field: 2 when bit 1 is set, else 1 when bit 0 is set, else 4.
int Get_OLI_Unit_Code(int unit_field);
int Write_OLI_Para_Open(FILE* file, const OLI_Para_Format_Record* record);
int Write_OLI_Para_Continue(FILE* file, const OLI_Para_Trailer_Record* trailer, const OLI_Para_Format_Record* record);
int Write_OLI_Para_Close_Flags(FILE* file, const OLI_Para_Trailer_Record* trailer);
int Write_OLI_Header_End(FILE* file);
int Write_OLI_End_Of_Text(FILE* file);
int Write_OLI_Tab_Block(FILE* file, int kind, const int* kinds, const double* positions, int n);
int Write_OLI_Single_Tab_Block(FILE* file, int kind, double position);
int Write_OLI_Grafic_Header(FILE* file, const OLI_Grafic_Header_Record* record);
int Write_OLI_Zero_Line(FILE* file);
int Write_OLI_Picture_Line(FILE* file, double x, double y, const char* path, const OLI_Picture_Line_Record* record);
int Write_OLI_Picture_Info(FILE* file, const OLI_Picture_Info_Record* info);
int Read_OLI_Picture_Info(FILE* file, OLI_Picture_Info_Record* info);
int Fetch_OLI_Picture_Info(const char* picture, OLI_Picture_Info_Record* info);
