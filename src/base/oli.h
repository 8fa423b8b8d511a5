// Paragraph writer of the output list: the paragraph format of the next lines, Printf_OLI,
// the 0xCE escapes the list carries, relation signs and static-string helpers.
#pragma once

#include <cstdio>

// Header hook and tab writer: write lines of their own after the flags line; 0 fails the header.
using OLI_Para_Hook = int (*)(FILE* file, void* hook_data);

struct OLI_Para_Format_Record {
    int flags;
    OLI_Para_Hook first_hook;
    OLI_Para_Hook second_hook;
    int style;
    double space_before;        // cm
    double second_space;        // cm
    int space_unit;
    int second_space_unit;
    double left_indent;         // cm
    double second_indent;       // cm
    int left_indent_unit;
    int second_indent_unit;
    double line_spacing;
    int int_pair[2];
    OLI_Para_Hook tab_writer;
    void* hook_data;
};

extern const OLI_Para_Format_Record OLI_Para_Default_Format;

constexpr int OLI_Max_Tabs = 100;

// Writing.
int Printf_OLI(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
int End_OLI_Paragraph(FILE* file);
// A caption set plain (no heading, which the page layout carries over by itself) before the lines
// it opens: it stays on its page only when the first lines_after lines after it fit there too.
constexpr double OLI_Caption_Line_CM = 0.4;
int Keep_OLI_Caption_With_Next(FILE* file, int lines_after);
int Write_OLI_Para_Header(FILE* file, const OLI_Para_Format_Record* format, int with_opening);
int Write_OLI_Para_Tabs(FILE* file, void* hook_data);

// Format of the next paragraph.
void Reset_OLI_Para_Format();
void Set_OLI_Para_Style(int style);
int Get_OLI_Para_Style();
void Add_OLI_Para_Space(double cm);
void Set_OLI_Para_Indent(double cm);
double Get_OLI_Para_Indent();
// Raises (cm > 0) or lowers the left indent of the next paragraph: the step indent of a block.
void Add_OLI_Para_Indent(double cm);
void Set_OLI_Para_Second_Indent(double value);
double Get_OLI_Para_Second_Indent();
void Set_OLI_Para_Second_Space(double value);
double Get_OLI_Para_Second_Space();
void Set_OLI_Para_Line_Spacing(double value);
double Get_OLI_Para_Line_Spacing();
void Set_OLI_Para_Flag_Bits(int bits);
void Set_OLI_Open_Para_Flag();
int Clear_OLI_Para_Tabs();
int Set_OLI_Para_Tabs(int kind, const int* kinds, const double* positions, int n);
int Set_OLI_Para_Single_Tab(int kind, double position);

// Utilities.
void Init_ZEB_Stdio();
const char* Get_Relation_Sign_LE(float a, float b);
const char* Get_Relation_Sign_GE(float a, float b);
// The sign between a and b as the list prints them ("%.<decimals>lf" each): true of the two
// figures a reader sees, "<", the list's <= (or >=) byte where they print alike, or ">".
const char* Get_Printed_Sign_LE(double a, int a_decimals, double b, int b_decimals);
const char* Get_Printed_Sign_GE(double a, int a_decimals, double b, int b_decimals);
// A check line "a = 2.96 mm < a_min = 3 mm  nicht ok": its two figures' decimals and the sign
// between them, true of the figures and of what the check decided. beyond is that decision: a lies
// above b (LE) or below b (GE) - the check fails, or a gate takes the branch for a beyond b. The
// figures never say otherwise: beyond, where they print alike or the other way, both take more
// decimals until they part on that side ("2.96 < 3.0", not "3.0 >= 3"); within, where the coarser
// figure would put a beyond b, both take the finer decimals ("2.64 > 2.63" of a check a >= b, not
// "2.6 < 2.63"); within by the check's tolerance though a lies beyond b (a check held by a
// tolerance), both take fewer decimals until they no longer part on that side ("14.0 <= 14.0" of 14.008
// against 14.00, not "14.01 > 14.00"); else the figures keep their decimals. The sign is theirs
// (Get_Printed_Sign_LE/GE).
struct Printed_Check {
    int a_decimals, b_decimals;   // for "%.*lf"
    const char* sign;
};
Printed_Check Get_Printed_Check_LE(double a, int a_decimals, double b, int b_decimals, bool beyond);
Printed_Check Get_Printed_Check_GE(double a, int a_decimals, double b, int b_decimals, bool beyond);
// The decimals that print a value as it was given: least, or as many more as its digits take, at
// most the six that a file or a field gives ("2.999 mm", not "3.0 mm" at one decimal; "5.0 mm").
int Get_Shown_Decimals(double value, int least);
const char* Format_Static_String(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Strip_OLI_Escapes(char* text, int strip, int to_ansi);
