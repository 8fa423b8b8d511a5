// Small text and time services of the widget kit: deadlines, the memory-shortage exit, keyword
// lines and «...» texts of data files, static trim/pad/code-page buffers and pixel widths.
#pragma once

#include <cstdio>

constexpr int TEXT_STATIC_SIZE = 512;
constexpr int QUOTED_TEXT_MAX = 255;  // characters of a «...» text; the buffer holds 256 bytes

void Set_Deadline_Seconds(double seconds);
int Is_Deadline_Passed(void);

[[noreturn]] void Exit_On_Memory_Shortage(void);

int Find_Keyword_Line(const char *keyword, FILE *file, int *number);
int Scan_Quoted_Text(FILE *file, char *buffer);
char *Read_Text_Line(char *buffer, int size, FILE *file);
int Skip_File_Blanks(FILE *file);

const char *Trim_Text_Static(const char *text);
const char *Pad_Text_Static(const char *text, int n);
int Get_Trimmed_Text_Length(const char *text);
int Blanks_To_Question_Marks(char *text);
int Question_Marks_To_Blanks(char *text);
const char *Ansi_To_Cp850_Static(const char *text);
const char *Cp850_To_Ansi_Static(const char *text);
const char *Cp850_To_Html_Static(const char *text);

int Get_Text_Pixel_Width(const char *text);
int Get_Text_Pixel_Width_In_Font(const char *text, int font);
int Sign_Of(double x);

void Set_Hit_Tolerance(int n);
int Get_Hit_Tolerance(void);
int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
