// Pieces the dimensioning and bolt stages of the screen joint drawing share: the pixel sizes of
// a bolt, and the elements of a dimension chain (tick pairs of vertical chains, stop pairs of
// horizontal ones, each with its measure line and label). Int pixels, y downwards.
#pragma once

struct Bolt_Record;
struct Screen_Frame;

// A bolt in px, in the order the bolt symbols take them: shank radius, half width across corners,
// head and nut height, the second washer (only with two washers), the washer, washer radius;
// each rounded from mm · scale.
struct Screen_Bolt_Px {
    int r, c, k, m, w2, w, r_w;
};
Screen_Bolt_Px Get_Screen_Bolt_Px(const Screen_Frame* f, const Bolt_Record& bolt);

// Two horizontal width-1 lines from x - 10 to x + 10 at y1 and at y2, in the current colour.
void Draw_Screen_Tick_Pair(int x, int y1, int y2);
// A vertical chain element: tick pair, then the measure line from y1 to y2 labelled right of x.
void Draw_Screen_Vertical_Element(int x, int y1, int y2, const char* text);
// Two vertical width-1 lines at x1 and at x2, each from y_top to y_bottom, in the current colour.
void Draw_Screen_Stop_Pair(int x1, int x2, int y_top, int y_bottom);
// A horizontal chain element: stop pair, then the measure line from x1 to x2 halfway between
// y_top and y_bottom with the label centred above it.
void Draw_Screen_Horizontal_Element(int x1, int x2, int y_top, int y_bottom, const char* text);
