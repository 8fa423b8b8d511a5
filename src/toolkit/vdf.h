// Versioned typed text data file: records stored as blank-separated values with a data version
// for the file and a structure version for every record, so that a newer layout still reads
// older files (missing fields take defaults) and refuses files of a newer program.
#pragma once

#include <cstddef>
#include <cstdio>

constexpr int VDF_STACK_SIZE = 20;          // entry 0: data version, 1..19: open structures
constexpr int VDF_TEXT_LIMIT = 255;         // characters of a type-t text
constexpr int VDF_TEXT_SIZE = VDF_TEXT_LIMIT + 1;
// A counted text longer than this is refused by the reader: no record stores that much, and a
// garbled length must not make the reader ask for gigabytes.
constexpr int VDF_COUNTED_TEXT_LIMIT = 1 << 20;
// The ten bytes that stand for an empty type-t text ("!", 0xA7, "$%&/()=?").
extern const char VDF_Empty_Text_Marker[11];
constexpr unsigned char VDF_BLANK_CODE = 0x8C;

struct VDF_Version_Stack_Record {
    double versions[VDF_STACK_SIZE];
    int depth;
};

extern FILE *VDF_Read_File;
extern FILE *VDF_Write_File;
extern VDF_Version_Stack_Record VDF_Version_Stack;

// Writing: 0, or 1 when the stream reports an error (or no write file is set).
int Write_VDF_Header(FILE *stream, double data_version);
int Write_VDF_Struct_Version(double version);
int End_VDF_Struct_Write(void);
// Types: c (char), d (double), i (int), s (word without blanks), t (text, blanks allowed).
int Write_VDF_Value(const void *value, char type);
int Write_VDF_Placeholder(char type);
int Write_VDF_Counted_Text(char *const *text);
int Write_VDF_Comment(const char *text);
int End_VDF_Line(void);
FILE *Get_VDF_Write_File(void);

// In place: Encode turns an empty text into one blank (the buffer holds at least 2 bytes) and
// every blank into 0x8C, returning the new length; Decode turns 0x8C back into blanks and a single
// blank into an empty text, returning the length before that last step.
int Encode_VDF_Text(char *text);
int Decode_VDF_Text(char *text);

// Reading. The header and structure readers return 0, 1 (no number), 2 (newer than the program,
// after the message); the header also −1 for a data version of −1.
int Read_VDF_Header(FILE *stream, double program_version);
int Read_VDF_Struct_Version(double program_version);
void End_VDF_Struct_Read(void);
double Get_VDF_Struct_Version(void);
void Set_VDF_Struct_Version(double version);
// capacity: bytes of the destination for c, s and t (ignored for d and i). A word that does not
// fit is read to its end and refused (1, destination empty).
int Read_VDF_Value(void *destination, char type, double since, double default_value, size_t capacity);
int Skip_VDF_Value(char type, double since);
int Skip_VDF_Value_Current(char type);
int Read_VDF_Int(void);
int Read_VDF_Int_Default(double since, double default_value);
int Read_VDF_Text(char *destination, size_t capacity, double since, const char *default_text);
int Read_VDF_Counted_Text(char **text, double since, const char *default_text);
long Tell_VDF_Read(void);
int Seek_VDF_Read(long offset);
FILE *Get_VDF_Read_File(void);
