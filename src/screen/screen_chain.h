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
// The gap in px a chain's label keeps from a line.
constexpr int SCREEN_LABEL_GAP = 4;
// Width in px of a label in the normal screen font of the chains and row numbers: the left
// side's labels end at their point by it (the font's mean width misplaces narrow ones).
int Get_Screen_Label_Width(const char* text);
// The columns the chains keep their labels between; the frame sets them to the drawing's area.
void Set_Screen_Label_Room(int x1, int x2);
// A vertical chain element: tick pair, then the measure line from y1 to y2 labelled right of x;
// an element shorter than its label is high has the label beyond the ticks' right ends.
void Draw_Screen_Vertical_Element(int x, int y1, int y2, const char* text);
// Two vertical width-1 lines at x1 and at x2, each from y_top to y_bottom, in the current colour.
void Draw_Screen_Stop_Pair(int x1, int x2, int y_top, int y_bottom);
// A horizontal measure line from x1 to x2 at y with its label centred above it, clear of the
// line's descenders and end rings.
void Draw_Screen_Labelled_Line(int x1, int x2, int y, const char* text);
// The same for an element at an edge (outer set): a label wider than the line stands beyond
// x_clear, the outermost line on x1's side (x1 itself, or the outline of the view beside it),
// away from x2; beyond x2 where that side leaves the room.
void Draw_Screen_Edge_Line(int x1, int x2, int y, const char* text, int x_clear, bool outer);
// A horizontal chain element: stop pair, then the labelled measure line from x1 to x2 halfway
// between y_top and y_bottom, x1 its outer end.
void Draw_Screen_Horizontal_Element(int x1, int x2, int y_top, int y_bottom, const char* text);
