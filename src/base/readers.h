// Line and number readers: fixed counts of ints or doubles from an open text file.
// Every element the file does not supply is set to 0, so callers always get a defined array.
#pragma once
#include <cstdio>
#include <initializer_list>

#include "text/value_range.h"

int Read_Line_Doubles(FILE* file, double* values, int n);
int Read_Line_Ints(FILE* file, int* values, int n);
int Read_Doubles(FILE* file, double* values, int n);
int Read_Ints(FILE* file, int* values, int n);

// isspace of the C locale (the program sets no other), for the readers that look at every byte.
inline bool Is_C_Locale_Blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// 1 when every value is a finite number: a reader refuses "nan", "inf" and values beyond double range.
int Are_Finite(std::initializer_list<double> values);

// Strict numbers of text files. A token is a word between blanks; it is accepted only when the
// whole of it is a decimal number ("1e", "0x1f", "nan", "inf" and "1e999" are not) and, for an
// int, an integer within the range asked for ("4294967299" is not an int). The readers return
// 0 on success and 1 on failure; the first failure since Clear_Read_Error is kept, naming its
// line, for the caller's message (Get_Read_Error).
int Parse_Int_Token(const char* token, long long min, long long max, long long* value);
int Parse_Double_Token(const char* token, double* value);
int Read_Int_Token(FILE* file, int* value);
int Read_Int_Token_In(FILE* file, int* value, int min, int max);
int Read_Double_Token(FILE* file, double* value);
int Read_Int_Tokens(FILE* file, int* const* fields, int n);
int Read_Double_Tokens(FILE* file, double* const* fields, int n);

// Coded fields: an int that may take only some values, and a number within its range. A value
// outside them is an input error (Is_Read_Error_An_Input_Error) noted with its line, the field and
// the values allowed: "Zeile 2: Verbindungsart = 7 (zulässig: 0 = Träger-Stützenverbindung, 1 =
// Trägerstoß)". A token that is no number is a read error as above.
int Read_Code_Token(FILE* file, int* value, const char* field, std::initializer_list<int> codes, const char* allowed);
// A switch: 0 or 1.
int Read_Flag_Token(FILE* file, int* value, const char* field);
// Any int, or any finite number, of a field: a word that is none is noted with the field's name
// ("Zeile 3: Schweißverbindung: Normalkraft N = \"1e\" ist keine Zahl"), as every field reader
// below notes it.
int Read_Int_Token_Named(FILE* file, int* value, const char* field);
int Read_Double_Token_Named(FILE* file, double* value, const char* field);
// allowed: how the message names the values ("min bis max" when none is given).
int Read_Int_Token_Field(FILE* file, int* value, const char* field, int min, int max, const char* allowed = nullptr);
int Read_Double_Token_Field(FILE* file, double* value, const char* field, const Value_Range& range);
// Notes an input error (a value the field may not take) at the line of the file's position, or
// at the line of a byte offset of the file (ftell) that the reader passed earlier.
void Note_Input_Error(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Note_Input_Error_At(FILE* file, long offset, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Whether the first failure noted is an input error rather than a file that cannot be read.
bool Is_Read_Error_An_Input_Error();

void Clear_Read_Error();
// Keeps what (printf format) at the line of the file's position as the first failure of a read.
void Note_Read_Error(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same at a byte offset of the file (ftell), for a place the reader passed earlier.
void Note_Read_Error_At(FILE* file, long offset, const char* format, ...) __attribute__((format(printf, 3, 4)));
// "Zeile 12: \"1e\" ist keine Zahl"; empty when nothing failed.
const char* Get_Read_Error();
// Skips blanks and tabs; 1 when the line (or the file) ends next, 0 when another word follows on it.
int Line_Ends_Here(FILE* file);
