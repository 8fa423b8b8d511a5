// The view transform between a drawing's world coordinates (y upwards) and the screen (rows grow
// downwards), handed to the ruler of the GUI library as four functions, and the caption box.
#pragma once

struct View_Transform_Record {
    float scale;   // screen pixels per world unit
    float ref_x;   // world point shown at the screen origin; ref_y is the top of the drawing
    float ref_y;
    int origin_column;
    int origin_row;
};

// The one view transform, set by the drawing before it hands the functions to the ruler.
extern View_Transform_Record View_Transform;

// World to screen: cut towards zero, not rounded.
int World_To_Screen_X(float x);
int World_To_Screen_Y(float y);
float Screen_To_World_X(int column);
float Screen_To_World_Y(int row);

constexpr int CAPTION_NO_COLOUR = -10000;

// The rectangle inside a caption box's frame: inset by 1 pixel for frame styles 1 and 2, by 2 for
// styles 3 and above; the box itself without a frame (style 0 or below).
struct Caption_Box_Inner { int x1, y1, x2, y2; };
Caption_Box_Inner Caption_Box_Inner_Rect(int x1, int y1, int x2, int y2, int frame_style);

// Draws a caption box at once into the current sheet: the fill colour into the inner rectangle,
// the text (pxBTxt alignment code) in the text colour and font (a negative font keeps the current
// one); CAPTION_NO_COLOUR leaves either out. Styles above 0 first draw the sheets' framed area
// in that style around the box (style 4 sunken, others raised).
void Draw_Caption_Box(int x1, int y1, int x2, int y2, const char *text, int alignment, int frame_style, int font,
                      int text_colour, int fill_colour);
