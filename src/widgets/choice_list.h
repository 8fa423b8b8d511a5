// Drop-down lists of the text choice and picture choice items: placing the box, its scroll bar,
// drawing it, and the message loop that lets the user pick an entry.
#pragma once

struct View_Area_Item_Record;

constexpr int TEXT_CHOICE_PITCH = 13;

// Where an open list stands and what it shows.
struct Choice_List_Layout {
    int left, right, top, bottom;
    int rows;          // visible rows
    int pitch;         // row pitch
    int first;         // first shown entry
    int thumb_length;  // scroll bar (0 without one)
    int thumb_position;
    double per_entry;  // thumb pixels per entry
};

// Text list for the field text at screen (X, Y): n entries, the item's pixel width, the current entry.
Choice_List_Layout Place_Text_Choice_List(int X, int Y, int width, int n, int current);
// Picture list for the field at screen (X, Y) in an area spanning area_top to area_bottom.
Choice_List_Layout Place_Picture_Choice_List(int area_top, int area_bottom, int X, int Y, int cell_w, int cell_h,
                                             int n, int current);

// The open list of a choice item: its index becomes the entry the user picks (Enter on the current
// entry, a press on the box); an index that is none of the entries makes no entry current until the
// user points at one or moves to one with Up or Down. 1 when Enter ended it (the next field is
// asked for), else 0; a press beside the box ends it without a pick and is left to the sheet.
int Run_Text_Choice_List(int X, int Y, View_Area_Item_Record *item);
int Run_Picture_Choice_List(int area_top, int area_bottom, int X, int Y, View_Area_Item_Record *item);

void Draw_Text_Choice_List(int left, int text_x, int width, int top, int height, int font, int highlighted,
                           int visible_rows, int thumb_length, int thumb_position, int first);
void Draw_Picture_Choice_List(int left, int width, int top, int height, int highlighted, int first,
                              int visible_rows, int thumb_length, int thumb_position, View_Area_Item_Record *item);
