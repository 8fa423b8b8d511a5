// Data-file string helpers and the block version check shared by every record reader and writer.
// String fields are stored as one word: padded to their width with blanks kept as '~'.
#pragma once

// The quiet flag: while set (refresh run, compute driver) no message box is shown.
extern int Refresh_Mode;

// Kinds of Check_Data_Version: the program's own input file, an imported file, a quiet read.
constexpr int Data_Kind_Input = 0;
constexpr int Data_Kind_Import = 1;
constexpr int Data_Kind_Quiet = 2;

int Check_Data_Version(int file_version, int program_version, int kind);

int Replace_Blank_By_Tilde(char* text);
int Replace_Tilde_By_Blank(char* text);
int Trim_String(char* text);
int Remove_All_Blanks(char* text);
void Pad_String_To_Width(char* text, int n);
void Upcase_String(char* text);
