// View areas of the widget kit: scrollable rectangles of a sheet holding a list of typed items
// (texts, lines, pictures, check boxes, radio buttons, fields, choices, click zones, picture
// buttons). This file holds the area table, the records and the item bookkeeping: reserving a
// slot, adding items with the growth of the scrollable extent, the item setters, marks, clearing
// and deleting. Items point at the caller's variables; texts marked "copy" belong to the item.
#pragma once

constexpr int VIEW_AREA_COUNT = 20;
constexpr int VIEW_AREA_RESERVED = 9999;  // sheet_area of a reserved slot (no sheet area yet)

enum View_Item_Type {
    VIEW_ITEM_TEXT = 1,
    VIEW_ITEM_LINE = 2,
    VIEW_ITEM_BITMAP = 3,
    VIEW_ITEM_DRAW_CALLBACK = 4,
    VIEW_ITEM_MASK_IMAGE = 5,
    VIEW_ITEM_ROTATED_TEXT = 6,
    VIEW_ITEM_CHECK_BOX = 7,
    VIEW_ITEM_RADIO_BUTTON = 8,
    VIEW_ITEM_SELECT_TEXT = 9,
    VIEW_ITEM_FLOAT_EDIT = 10,
    VIEW_ITEM_FILLED_RECT = 11,
    VIEW_ITEM_CLICK_ZONE = 12,
    VIEW_ITEM_MARK = 13,
    VIEW_ITEM_TREE_IMAGE = 14,
    VIEW_ITEM_TEXT_EDIT = 15,
    VIEW_ITEM_TEXT_CHOICE = 16,
    VIEW_ITEM_PICTURE_CHOICE = 17,
    VIEW_ITEM_PICTURE_BUTTON = 18,
    VIEW_ITEM_TEXT_EDITOR = 19
};

// Style bits above the GUI font number in the font argument of the text-like adders.
constexpr int VIEW_FONT_BOLD = 0x10000;
constexpr int VIEW_FONT_SHADED = 0x20000;
constexpr int VIEW_FONT_SHADED_DEEP = 0x40000;
constexpr int VIEW_FONT_FIELD_BIT = 0x1000;  // removed from the font of number and text fields

typedef void (*View_Draw_Fct)(int x1, int y1, int x2, int y2, void *user);
// A change callback: check box and radio button get the value of their int, the choices the chosen
// index (number nullptr); a number field gets its double (value 0); a text field is called with 0
// and nullptr when its edit is taken (not left with Esc). A field or choice is told only when its
// value changed: one the focus passed through (Enter, Tab, a click elsewhere) is no edit.
typedef void (*View_Change_Fct)(int value, double *number);
// A check of a number field beside its range, for a bound that depends on more than the field: the
// lines that refuse value for the field (apart by "\n"), or nullptr when the field takes it.
typedef const char *(*View_Float_Check)(const double *number, double value);
// What builds an area's items anew, as its owner builds its page or dialog (clear, adders, update).
typedef void (*View_Rebuild_Fct)(int number, void *data);

struct View_Area_Item_Record {
    int type;
    int colour;
    int font;
    int extra;
    int x1, y1;
    int x2, y2;
    int aux;
    int *state;
    int *active_flag;
    double *number;
    char *text;
    char *text2;
    View_Draw_Fct draw_function;
    View_Change_Fct on_change;
    View_Float_Check check;  // a number field's check beside its range (user1), or none
    const char *zero_text;   // a number field's text for the value 0 (the caller's), or none
    void *user1;
    void *user2;
    void *user3;
    View_Area_Item_Record *next;
};

// A width rounded up to an even number of pixels (fields, choices and their lists).
inline int Even_Width(int w)
{
    return (w % 2 != 0) ? w + 1 : w;
}

// An item whose activity int is set and holds 0 (drawn grey, not answering the mouse).
inline bool View_Item_Inactive(const View_Area_Item_Record *item)
{
    return item->active_flag != nullptr && *item->active_flag == 0;
}

struct View_Area_Record {
    int x1, y1, x2, y2;
    int background;
    int frame_flag;
    int extent_w, extent_h;
    int scroll_x, scroll_y;
    int sheet_area;  // negative: slot free
    int v_slider, h_slider;
    int active;
    int hover_key_break;
    int hover_right_break;
    int *hover_stop;
    int hover_rect_set, hover_x1, hover_y1, hover_x2, hover_y2;
    int esc_value;
    int *esc_result;
    int enter_value;
    int *enter_result;
    int help_value;
    int *help_result;
    View_Rebuild_Fct rebuild;  // after a field's edit that goes on to the next field, or none
    void *rebuild_data;
    View_Area_Item_Record *first_item;
    View_Area_Item_Record *last_item;
};

// One entry of a text choice table (owned by the caller).
struct View_Choice_Entry {
    int colour;
    const char *text;
};

// A 1-bit image (owned by the caller), as the GUI library's mask drawing takes it.
struct View_Mask_Record {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char *rows;
};

// The record of an area in use or reserved (tests and the kit's drawing); nullptr otherwise.
View_Area_Record *Get_View_Area_Record(int number);

int Reserve_View_Area(void);
void Clear_View_Area(int number);
void Delete_View_Area(int number);
void Delete_All_View_Areas(void);

void Set_View_Area_Color(int number, int colour);
int Get_View_Area_Color(int number);
void Set_View_Area_Esc_Result(int number, int value, int *result);
void Set_View_Area_Enter_Result(int number, int value, int *result);
void Set_View_Area_Help_Result(int number, int value, int *result);
void Set_View_Area_Hover_Key_Break(int number, int flag);
void Set_View_Area_Hover_Right_Break(int number, int flag);
void Set_View_Area_Hover_Stop_Flag(int number, int *stop);
void Set_View_Area_Hover_Rect(int number, int x1, int y1, int x2, int y2);
// How the owner builds the area's items anew (nullptr: it does not). A field's edit that goes on to
// the next field has the items built again first, so that what the value changes (a label beside
// it, why nothing is computed, a result) shows before the next field is edited, not only when the
// event ends; the walk goes on from the field bound to the same value among the new items.
void Set_View_Area_Rebuild(int number, View_Rebuild_Fct rebuild, void *data);
void Get_View_Area_Size(int number, int *w, int *h);
void Get_View_Area_Extent(int number, int *w, int *h);
int Get_Text_Extent_Width(const char *text, int length);

View_Area_Item_Record *Append_View_Area_Item(View_Area_Record *area);

void Add_Text_to_View_Area(int number, int x, int y, const char *text, int font, int colour, int align);
void Add_Rotated_Text_to_View_Area(int number, int x, int y, const char *text, int font, int colour, int angle);
void Add_Line_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour);
void Add_Bitmap_to_View_Area(int number, const char *file, int x1, int y1, int x2, int y2, int transparent);
void Fix_View_Item_Bitmap(int number);
void Add_Draw_Callback_to_View_Area(int number, int x1, int y1, int x2, int y2, void *user, View_Draw_Fct function);
void Add_Mask_Image_to_View_Area(int number, int x, int y, View_Mask_Record *mask, int colour);
void Add_Tree_Image_to_View_Area(int number, void *image, int x1, int y1, int x2, int y2, int colour);
void Add_Filled_Rect_to_View_Area(int number, int x1, int y1, int x2, int y2, int colour);
void Add_Check_Box_to_View_Area(int number, int x, int y, const char *label, int font, int colour, int *state,
                                int *active);
void Add_Radio_Button_to_View_Area(int number, int x, int y, const char *label, int font, int colour, int value,
                                   int *shared, int *active);
void Set_View_Item_Check_Images(int number, void *image_set, void *image_unset);
void Add_Select_Text_to_View_Area(int number, int x, int y, const char *text, int font, int colour, int align,
                                  int highlight, int value, int *result);
void Add_Float_Edit_to_View_Area(int number, int x, int y, double *value, const char *format, int font, int colour,
                                 int *active);
// The number of a number field as its format shows it, or its zero text for 0, into shown (size
// bytes).
void Format_View_Item_Number(const View_Area_Item_Record *item, char *shown, int size);
// The text the number field added last shows for the value 0 (the caller's, kept as it is), where 0
// stands for no number, as a scale the program chooses; its editor starts from the number.
void Set_View_Item_Zero_Text(int number, const char *text);
// A text field's maximum and visible length are the characters of the buffer's text when it is
// added; its edit goes back into the buffer as UTF-8 (an edited umlaut takes two bytes), within the
// bytes the buffer holds: its text then and the terminator, or as many as the caller says.
void Add_Text_Edit_to_View_Area(int number, int x, int y, char *buffer, int font, int colour, int *active);
void Set_View_Item_Edit_Width(int number, int characters);
// The bytes (terminator included) the buffer of the text field added last holds, where it holds
// more than its text when the field is added (a label of 47 characters of up to three bytes each).
void Set_View_Item_Edit_Buffer_Size(int number, int bytes);
void Set_View_Item_Inactive_Text(int number, const char *text);
// The choices never write into the index they are given: an index outside 0 … count - 1 (a value
// the caller's file holds that the list does not offer) is shown as it is (a text choice without an
// entry's text, a picture choice with the strip's cell of that index) and kept until the user picks
// an entry of the list.
void Add_Text_Choice_to_View_Area(int number, int x, int y, const View_Choice_Entry *entries, int font,
                                  int width_chars, int count, int *index, int *active);
void Add_Picture_Choice_to_View_Area(int number, int x, int y, const char *file, int cell_w, int cell_h, int count,
                                     int flag, int *index, int *active);
void Add_Click_Zone_to_View_Area(int number, int x1, int y1, int x2, int y2, int value, int *result);
void Set_Click_Zone_Cursor(int number, int shape);
void Set_Click_Zone_Hint(int number, const char *text, int font, int colour, int flag);
void Add_Picture_Button_to_View_Area(int number, int x, int y, int width, int height, const char *file, int row,
                                     int transparent, int cursor, const char *hint, int value, int *result,
                                     int *active);
void Set_View_Item_Callback(int number, View_Change_Fct function);
// The range of the number field added last (the caller's record, kept as it is): a value outside
// it is refused where it is typed, with a message naming the range; the field keeps its value.
struct Value_Range;
void Set_View_Item_Range(int number, const Value_Range *range);
// The check of the number field added last: a value in its range that the check refuses is refused
// where it is typed as one outside the range is, with the check's lines; the field keeps its value.
void Set_View_Item_Check(int number, View_Float_Check check);
// The code page of the file that typed texts go to (850; 0: any character): the text fields of
// every view area refuse a character it lacks where it is typed.
void Set_View_Area_Text_Code_Page(int code_page);
int Get_View_Area_Text_Code_Page(void);
void Add_Mark_to_View_Area(int number, int key);
void Delete_View_Items_From_Mark(int number, int key);

// ---- the area on its sheet ----------------------------------------------------------------------
// The four short-key switches of the desktop's user settings, read at the first creation (0 off).
extern int UseSheetBreakShortKey, UseSheetOkShortKey, UseSheetHelpShortKey, UseSheetJumpShortKey;
// Creates an area in the sheet being defined (sheet coordinates; a slider takes 17 px off the
// rectangle). The area's number, -1 when all 20 are in use.
int Create_View_Area(int x1, int y1, int x2, int y2, int h_slider, int v_slider);
int Create_Reserved_View_Area(int number, int x1, int y1, int x2, int y2, int h_slider, int v_slider);
void Update_View_Area(int number);
// Each slider active only where the extent is larger than the area, inactive otherwise.
void Update_View_Area_Sliders(View_Area_Record *area);
void Reshape_View_Area(int number, int x1, int y1, int x2, int y2);  // screen coordinates
void Set_View_Area_Activity(int number, int state);
void Set_View_Area_Frameflag(int number, int flag);
void Get_View_Area_Scroll(int number, int *x, int *y);
void Save_View_Area_Scroll(int number);
void Set_View_Area_Scroll_Fraction(int number, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int number, double *fx, double *fy);
void Scroll_View_Area_By(int number, int *dx, int *dy);
void Scroll_View_Area_to_Rect(int number, int x1, int y1, int x2, int y2);
void Get_View_Area_Screen_Origin(int number, int *x, int *y);
// Where an area on its sheet is on the screen now and what it shows.
struct View_Area_Place {
    int ox, oy;  // screen top left
    int sx, sy;  // scroll position of the sheet area
    int right, bottom;
};
View_Area_Place View_Area_Place_Of(int number, const View_Area_Record *area);
void Hover_View_Area(int number);
// Makes the next creation read the settings and the default colour again (tests).
void Forget_View_Area_Settings(void);

// ---- events -------------------------------------------------------------------------------------
// Looks at the mouse and keys the sheet left: acts on the item under a pressed left button (the
// first one added wins), lets bound keys store their values, otherwise tracks the hovering mouse.
// 1 when a value changed or a bound key fired, 0 otherwise.
int Handle_View_Area_Event(int number);
// Presses the left button for the next event handling only in M_LEFT (no release is waited for).
void Press_View_Area_Button(void);
