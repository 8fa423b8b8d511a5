// The window of a component sketch in the output list: scale choice, window and preamble with
// the caption "M 1:n" when the wanted scale fits, and the closing footnote beside the sketch.
#pragma once

#include <cstdio>

// Size of the last opened sketch on the page, margins included (cm).
extern double Last_Sketch_Width_CM;
extern double Last_Sketch_Height_CM;

// left + right and height in mm; margins d (side, counted twice at the right), e (top), f (extra
// right), g (bottom) in cm; scale the wanted denominator n of 1:n, below 0.001 automatic.
// Returns unit, mm of the structure per cm of page; the scale argument unchanged (and no window)
// when the extent is degenerate.
double Draw_Sketch_Scale_Caption(double left, double right, double height, double d, double e, double f,
                                 double g, double scale, FILE* list);
// Closes the window of Draw_Sketch_Scale_Caption and sets the footnote beside it; nothing when
// no window was opened.
void Draw_Sketch_Footnote(FILE* list);
// Whether a sketch window is open (between the two calls above).
bool Is_Sketch_Window_Open();
// The stream set-up of a sketch window: text, line-width, solid line, dimension flags, slot 0.
void Write_Sketch_Window_Preamble();

// A printed sketch in a window of its own, x1, y1 to x2, y2 (mm) at s cm per mm: the palette, the
// window, colour mode, an element and the preamble.
void Open_Own_Sketch_Window(FILE* list, double x1, double y1, double x2, double y2, double s);
// The caption "Maßstab 1:n" of a given scale at (x, y), in slot 10.
void Draw_Own_Sketch_Scale_Caption(double x, double y, double n);
// Ends the element and the window of a sketch and moves the list on below it.
void Close_Own_Sketch_Window(FILE* list);
