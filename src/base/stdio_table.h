// The program's table of run-time file functions, handed to the desktop library at start-up
// so that both work on the same open files. Its fprintf entry writes every text in cp850.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

struct ZEB_Stdio_Functions {
    int count;  // 18
    FILE* (*fopen)(const char* name, const char* mode);
    int (*fclose)(FILE* file);
    size_t (*fread)(void* data, size_t size, size_t n, FILE* file);
    size_t (*fwrite)(const void* data, size_t size, size_t n, FILE* file);
    int (*ferror)(FILE* file);
    int (*fscanf)(FILE* file, const char* format, ...);
    int (*fprintf)(FILE* file, const char* format, ...);
    int (*fseek)(FILE* file, long offset, int origin);
    long (*ftell)(FILE* file);
    int (*fsetpos)(FILE* file, const fpos_t* pos);
    int (*fgetpos)(FILE* file, fpos_t* pos);
    char* (*fgets)(char* buffer, int size, FILE* file);
    int (*fgetc)(FILE* file);
    int (*fputs)(const char* text, FILE* file);
    int (*fputc)(int c, FILE* file);
    int (*ungetc)(int c, FILE* file);
    int (*sscanf)(const char* text, const char* format, ...);
    int (*sprintf)(char* buffer, const char* format, ...);
};

constexpr int ZEB_Stdio_Count = 18;

// The program's own table. Its fprintf formats like fprintf, then turns well-formed
// UTF-8 sequences into cp850 bytes (base/cp850.h); every other byte passes unchanged.
// Returns the number of bytes written, negative on a write error.
extern ZEB_Stdio_Functions ZEB_Stdio_Table;

// Formats into text, which grows to the text's length: no text is cut. false, text unchanged,
// when the format cannot be formatted. For writers that format before the table's fprintf.
bool Format_Vargs(std::string& text, const char* format, va_list args);

// Hands ZEB_Stdio_Table to the desktop library (ZEBSetStdioFctPtr).
void Set_ZEB_Stdio_Table();

// The table the desktop library publishes (ZEB_STDIO_FCT), or the program's own before the
// hand-over, so that writers work the same in tests and tools that never start the desktop.
ZEB_Stdio_Functions* Get_ZEB_Stdio();
