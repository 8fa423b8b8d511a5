// Screen colours, font codes and item-active flags shared by every drawing on the screen, and
// the pixel primitives built on the GUI library's px calls: filled polygon, circle, ring,
// rectangle, text, arrow with label, measure line, and the curved and straight arrows, arrow
// head, corner fillet and arc segment. All coordinates are int pixels, y downwards; a negative
// colour or width leaves out the part it would draw.
#pragma once

// GUI colour indices, set once by Init_Screen_Colours from fixed RGB values.
extern int Screen_Black, Screen_White, Screen_Grey, Screen_Desktop_Colour, Screen_Silver, Screen_Brown,
    Screen_Brown_2, Screen_Blue, Screen_Red, Screen_Green, Screen_Pale_Blue, Screen_Light_Blue, Screen_Pale_Green,
    Screen_Pale_Green_2, Screen_Pale_Orange, Screen_Light_Red, Screen_Pale_Red, Screen_Pale_Yellow,
    Screen_Pale_Olive, Screen_Light_Grey, Screen_Grey_180, Screen_Pale_Grey, Screen_Blue_Grey, Screen_Peach,
    Screen_Grey_160;

// Font codes handed to the GUI library's font selection.
extern int Font_Normal, Font_Small, Font_Normal_Bold;

// Active-flag values of view-area items and the cyclic pool the sheet pages take slots from.
constexpr int ITEM_ACTIVE_POOL = 1000;
extern int Item_Active_On, Item_Active_Off;
extern int Item_Active_Flags[ITEM_ACTIVE_POOL];
extern int Item_Active_Index;

void Init_Screen_Colours();

// Keeps the GUI library's foreground colour over a scope: read at construction, set back at the
// end, so that a primitive leaves the caller's colour as it found it.
class Saved_Screen_Colour {
public:
    Saved_Screen_Colour();
    ~Saved_Screen_Colour();
    Saved_Screen_Colour(const Saved_Screen_Colour&) = delete;
    Saved_Screen_Colour& operator=(const Saved_Screen_Colour&) = delete;
    int value() const { return colour_; }

private:
    int colour_ = 0;
};
void Set_Screen_Desktop_Colour(int colour);
void Clear_Item_Active_Flags();

void Draw_Screen_Filled_Polygon(int n, int* xs, int* ys, int fill, int width, int outline);
void Draw_Screen_Circle(int x, int y, int radius, int n, int fill, int width, int outline);
void Draw_Screen_Ring(int x, int y, int r_outer, int r_inner, int n, int fill, int width, int outline);
void Fill_Screen_Rect(int x1, int y1, int x2, int y2, int colour);
// align 1: right-aligned at x; size 1 small, 2 large, else normal.
void Draw_Screen_Text(int x, int y, const char* text, int align, int colour, int size);
void Draw_Screen_Arrow_Label(int x, int y, int length, const char* text, double angle);
// mode 0: text centred above the line, 1: right of x1, 2: beside the middle; else no text.
// A dot of 5 x 5 pixels centred on (x, y), in the current colour.
void Draw_Screen_Dot(int x, int y);
void Draw_Screen_Measure_Line(int x1, int y1, int x2, int y2, const char* text, int mode);

void Draw_Screen_Moment_Arrow(int x, int y, int length, int end_flag, const char* text, double angle);
void Draw_Screen_Force_Arrow(int x, int y, int length, int direction_flag, const char* text, double angle);
void Draw_Screen_Arrow_Head(int x, int y, int unused, double angle);
void Draw_Screen_Fillet(int x, int y, int r, int orientation, int fill, int width);
void Draw_Screen_Arc_Segment(int x, int y, int radius, double start, double sweep, int fill, int width);

// A packed colour (red in the low byte) made lighter or darker by p percent, as the nearest
// screen colour.
int Lighten_Screen_Colour(int packed, int p);
int Darken_Screen_Colour(int packed, int p);
