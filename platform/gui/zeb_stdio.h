// The table of run-time file functions that the program hands to the desktop library
// (ZEBSetStdioFctPtr, published as ZEB_STDIO_FCT), so that both work on the same open files.
#pragma once

#include <cstdio>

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
