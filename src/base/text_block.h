// "TXB" text blocks: free texts of any length inside whitespace-separated text data files,
// and the small services for the allocated text buffers that go with them.
#pragma once
#include <cstdio>

// Returns 0 when every line was written, 1 on a write error or without a file.
int Write_TXB_Text_Block(FILE* file, const char* text);
char* Read_TXB_Text_Block(FILE* file);
char* Copy_Text_Alloc(const char* text, int length);
int Get_Text_Alloc_Size(const char* text);
void* Free_Buffer_Null(void* buffer);
