// Texts of a drawing: one opcode line in the graphic stream and, while a plot file is open, one
// text record. Alignment codes: horizontal 0 (ends at the anchor), 4 (centred), 2 (starts at it);
// vertical 3 (stands on it), 4 (centred), 1 (hangs below it).
#pragma once

// The stream's alignment number 0xC0 + H + V and the plot file's alignment 1 ... 9 (5 outside).
int Get_GR_Alignment_Number(int h, int v);
int Get_Plot_Alignment(int h, int v);

void Draw_GR_Text_Angled_At(double x, double y, const char* text);
void Draw_GR_Text_Angled(double x, double y, const char* text);
void Draw_GR_Text_Box_Printf(double x, double y, int h, int v, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_GR_Text_At(double x, double y, const char* text);
void Draw_GR_Text_Centred_H(double x, double y, const char* text);
void Draw_GR_Text_Centred(double x, double y, const char* text);
void Draw_GR_Text_Vertical(double x, double y, const char* text);
void Draw_GR_Text_Start_Middle(double x, double y, const char* text);
void Draw_GR_Text_End_Middle(double x, double y, const char* text);
void Draw_GR_Text_Printf(double x, double y, int h, int v, const char* format, ...) __attribute__((format(printf, 5, 6)));
// The same with the label passed as a finished text (no format is interpreted).
void Draw_GR_Text_Aligned(double x, double y, int h, int v, const char* text);
void Draw_GR_Text_Box_Aligned(double x, double y, int h, int v, const char* text);
