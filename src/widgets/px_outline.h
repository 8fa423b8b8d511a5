// Rectangle outlines of the widget kit drawn with single-pixel lines in the current colour.
#pragma once

// The four sides, clockwise from the top left corner.
void Draw_Rect_Outline(int x1, int y1, int x2, int y2);
// The four sides with every pixel set once, corners included: drawn twice in exclusive-or it
// leaves no trace, and drawn once its corners show (four lines would set each corner twice and
// cancel it, and a rectangle one pixel wide or high would vanish).
void Draw_Rect_Outline_Once(int x1, int y1, int x2, int y2);
// The four sides dotted (top, bottom, left, right, each with the dot pattern from its start);
// solid lines again afterwards.
void Draw_Dotted_Rect_Outline(int x1, int y1, int x2, int y2);
// A rectangle filled in fill with its solid (or dotted) outline in frame over it; the current
// colour is frame afterwards.
void Draw_Framed_Box(int x1, int y1, int x2, int y2, int fill, int frame);
void Draw_Dotted_Framed_Box(int x1, int y1, int x2, int y2, int fill, int frame);
