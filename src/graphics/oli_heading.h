// Numbered headings of the output list with their bookmarks, the list module's layout state
// (margins, right-hand column, characters per line, stored positions) and escape-aware text tools.
#pragma once

#include <cstdio>

// Gives the modules that write the output list one common set of calls for headings, layout and
// text checks. Calls that write or move in the list take its FILE pointer, while counters, kinds,
// depths and the right-hand column are set without one and so belong to the module, not to a
// single list. The legend code reads the left margin and the right-hand column from here to work
// out how many characters fit on a line.
constexpr int OLI_Heading_Max_Levels = 6;

// Bookmark kinds handed to OLI_setBookmark.
constexpr int OLI_Bookmark_Fixed = 0;
constexpr int OLI_Bookmark_Box_Follow = 15;
constexpr int OLI_Bookmark_Open = 16;
constexpr int OLI_Bookmark_Close = 17;

// The margins are float and the right-hand column is double, so a calculation that mixes them runs
// in double. The definitions must keep exactly these types.
extern float OLI_Left_Margin_CM;
extern float OLI_Right_Margin_CM;
// Print_OLI_Legend_Lines divides by this value, so it must be greater than zero before legend
// lines are printed.
extern double OLI_Right_Column_CM;

// Headings.
int Init_OLI_Headings(int levels, int kind, int options);
void Set_OLI_Bookmark_Depth(int n);
void Set_OLI_Bookmark_Close_Depth(int n);
// The attribute has the compiler check the values against format, which is parameter 3, with its
// first value at parameter 4.
int Print_OLI_Heading(FILE* file, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The extra bookmark_kind moves format to parameter 4 and its values to 5. The attribute numbers
// must move with any parameter added before format.
int Print_OLI_Heading_Flags(FILE* file, int level, int bookmark_kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int Print_OLI_Heading_No_Bookmark(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Count_OLI_Heading(FILE* file, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Close_OLI_Bookmarks(FILE* file);
int Get_OLI_Heading_Counter(int level);
void Set_OLI_Heading_Counter(int level, int value);
void Step_OLI_Heading_Counter(int level);
void Set_OLI_Heading_Kinds(const int* kinds);
const char* Get_OLI_Heading_Number();
void Set_OLI_Headings_Plain();
void Clear_OLI_Headings_Plain();

// Layout of the list.
void Move_OLI_Lines(FILE* file, double n);
void Reserve_OLI_Lines(FILE* file, double n);
void Reserve_OLI_Small_Lines(FILE* file, double n);
void Reset_OLI_Y_Position(FILE* file);
void Move_OLI_Y_CM(FILE* file, double cm);
void Set_OLI_Left_Margin(FILE* file, double cm);
void Set_OLI_Right_Margin(FILE* file, double cm);
double Get_OLI_Left_Margin();
double Get_OLI_Right_Margin();
double Get_OLI_Right_Column();
void Set_OLI_Right_Column(double cm);
void Set_OLI_Table_Line_Style(int style);
int Get_OLI_Table_Line_Style();
int Get_OLI_Chars_Per_Line(int style);
int Get_OLI_Chars_Per_Line_Current();
void Set_OLI_Zero_Trim(int on);
int Get_OLI_Zero_Trim();

// Stored vertical positions 0..9.
int Alloc_OLI_Position_Index(FILE* file);
void Restore_OLI_Position(FILE* file, int index);
void Goto_OLI_Position(FILE* file, int index);
void Free_OLI_Position_Index(int index);
void Free_OLI_Position_Indices();

// Text utilities.
int Is_In_OLI_Escape(const char* text, const char* escape, const char* position);
int Is_In_OLI_Subscript(const char* text, const char* position);
int Is_In_OLI_Superscript(const char* text, const char* position);
int Is_In_OLI_Underline(const char* text, const char* position);
int Is_In_OLI_Bold(const char* text, const char* position);
int Is_In_OLI_Small_s(const char* text, const char* position);
void Replace_OLI_Text(char* text, const char* find, const char* replacement, int size);
int Get_OLI_Compare_Sign(double a, double b, int decimals, double tolerance);
int Get_OLI_Compare_Sign_Plain(double a, double b, int decimals);
const char* Format_OLI_Compare(double a, double b, int decimals, double tolerance, int kind,
                               const char* name, const char* unit);
int Get_Trimmed_Length(const char* text);
