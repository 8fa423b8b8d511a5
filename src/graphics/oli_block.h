// Framed text blocks of the output list: eleven slots that collect lines while a computation
// runs and write them later as a one-cell table, paragraph lines, cell rows or in a frame.
#pragma once
#include <cstdio>

void Open_OLI_Text_Block(int slot);
void Open_OLI_Text_Block_2(int slot, double x1_cm, double x2_cm);
void Open_OLI_Text_Block_3(int slot, double x1_cm, double x2_cm, double x3_cm);
int Is_OLI_Text_Block_Open(int slot);
void Printf_OLI_Text_Block(int slot, const char* format, ...);
const char* Get_OLI_Text_Block_Line(int slot, int line);
int Count_OLI_Text_Block_Lines(int slot);
void Write_OLI_Text_Block(int slot, int line_style, FILE* list);
void Flush_OLI_Text_Block(FILE* list, int slot, double width_cm);
void Flush_OLI_Text_Block_B(FILE* list, int slot, double width_cm);
