// Stopgap for the two graphic-stream calls of the framed text blocks until the output-graphics
// module exists: a "#SHOWGRAFIC" window in the list and a rectangle outline drawn in it.
#pragma once
#include <cstdio>

struct GR_Caption_Record;

void Open_GR_Window_Uniform(FILE* list, double x1, double y1, double x2, double y2, double scale, double rotation,
                            const GR_Caption_Record* captions);
void Draw_GR_Rect_Outline(double x1, double y1, double x2, double y2);
