// Reading and writing conventions of the system's text files: strings framed by «» (0xAE, 0xAF),
// blocks found by a marker line, whole lines read or skipped, and two string trimmers.
#pragma once

#include <cstdio>

constexpr int Quoted_Open_Byte = 0xAE;
constexpr int Quoted_Close_Byte = 0xAF;

int Read_Quoted_String(FILE* file, char* buffer);
int Write_Quoted_String(FILE* file, const char* text);
// «text» byte for byte, for a text already in the file's code page (a name read from a file): no
// byte of it is taken for UTF-8, so a name ending in 0xC2 keeps its closing 0xAF apart. 0 when written.
int Write_Quoted_Bytes(FILE* file, const char* text);
int Read_Delimited_String(FILE* file, char* buffer, int size, int open, int close);
int Write_Delimited_String(FILE* file, const char* text, int open, int close);
int Skip_Blank_Chars(FILE* file);
int Seek_File_Marker(FILE* file, const char* marker, int from_start);
int Skip_Line(FILE* file);
int Read_Line(FILE* file, char* buffer, int size);

// Flags of the trimmers: 1 leading, 2 trailing white space, 4 pad with blanks (copy only).
constexpr int Trim_Leading = 1;
constexpr int Trim_Trailing = 2;
constexpr int Trim_Pad = 4;

int Trim_String_Ends(char* text, int flags);
int Copy_String_Trimmed(const char* source, char* destination, int size, int flags);
