// Property sheets of the GUI library: retained sheets on a stack, whose elements (registers,
// buttons, help buttons, escape areas, scrollable areas with sliders, float fields) are bound to
// the caller's variables and drawn on the one screen; Edit_Prop_Sheet waits for the user and
// returns what ended the edit. Coordinates are screen pixels as given when the sheet is defined,
// rectangles inclusive; after a drag every element moves with the sheet.
#pragma once

// A button face: a 1-bit picture of w × h pixels (rows of bytes_per_row bytes, high bit
// leftmost) drawn black on the button; the button is the face's size. The symbolic faces are the
// library's own 32 × 21 pictures; the break face answers Esc, the OK face Enter.
struct Face_Raster_Record {
    int w, h, bytes_per_row;
    const unsigned char* rows;
};
extern const Face_Raster_Record* const SYMBOLIC_BREAK_RASTER;
extern const Face_Raster_Record* const SYMBOLIC_OK_RASTER;
extern const Face_Raster_Record* const SYMBOLIC_MORE_RASTER;

// The draw callback of a scrollable area: (handle, scroll x, scroll y, screen rectangle, data).
typedef void (*Scroll_Draw_Fn)(int handle, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* data);

// What Edit_Prop_Sheet returns when a float field was changed in auto mode: this plus the field's
// number on its sheet (0 the first float field).
constexpr int PS_FLOAT_ACTION = 0x7000;
// The height of a sheet's title bar and the width of a slider strip.
constexpr int PS_TITLE_HEIGHT = 20;
constexpr int PS_SLIDER_WIDTH = 17;
// The desktop colour of title bars, marked text and the lit menu row (their text: -9).
constexpr int PS_TITLE_COLOUR = -13;

// ---- sheets ---------------------------------------------------------------------------------
void Set_NoFrameFlag_to_Next_PropSheet(void);
// a: a title bar with the title; b: the title bar drags the sheet; capacity: elements expected
// (a hint); d is kept. Returns the sheet's depth on the stack (0 the first).
int  Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char* title, int capacity, int d);
void Activate_Prop_Sheet(void);     // saves the screen below and draws the sheet
void Undefine_Prop_Sheet(void);     // puts back the screen below and removes the top sheet
int  Edit_Prop_Sheet(void);
// The part of the screen (inclusive corners) on which Check_Prop_Sheet_Frames keeps sheets; the
// whole screen until it is set, and again after Init_Prop_Sheets.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Shifts a rectangle onto the screen base, keeping its size (a larger one keeps its top left at
// the base's).
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
// Registers two ints the library keeps at the top sheet's shift since it was defined.
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
void Set_Windows_Break_Button(void);   // the window's close button gives 2
void Set_Windows_OK_Button(int result); // the window's close button gives result
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
void Set_ClickOutsideEvent_to_PS(int code);
// 1 active, -1 inactive (drawn, not answering), 0 off (neither).
void Change_Activity_PS(int element, int activity);
// Style 4: a sunken frame; other styles a raised one.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);
// Text at (x, baseline y) in a font; font 0 (the fixed font) reads its bytes as the list font.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style);
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);

// ---- elements (each returns its handle) -------------------------------------------------------
int  Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height);
int  Add_Member_to_Register(int reg, int x1, int x2, int active, int id);
void Set_Selected_Register_Member(int member);
int  Add_Single_Button_to_PS(int x, int y, int active, int result, int flag, const Face_Raster_Record* face, int flag2);
int  Add_Help_to_PS(int x, int y, const char* topic);
// The help topic F1 opens on the sheet being defined or edited when it has no help button (a
// full-screen sheet whose topic follows its page); an empty topic takes it away.
void Set_Help_Topic_of_PS(const char* topic);
// Opens the help of the sheet shown on top (its help button's topic, else its own), as F1 does on
// it; the field editors call it for F1 while a field is edited. 1 when there was a topic.
int  Show_Sheet_Help(void);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
// A button's action state: 1 (as added) lets the key of its face press it (Enter the OK face,
// Esc the break face); 0 leaves it to the mouse. A click ends the edit with its result either way.
void Change_Action_State_PS(int button, int state);
// The sheet's default button: Enter presses it in place of the OK face (where its action state lets
// the key press it), and it stands in a black frame 1 px outside it. A question whose OK would
// replace or throw away work names its break button. Without one, Enter presses the OK face and
// no button is framed.
void Set_Default_Button_PS(int button);
// Draws the button's 2-px raised frame afresh over whatever was drawn on it (on an active sheet);
// its inside stays as it is.
void Reset_Button_Frame(int button);
// What the screen shows inside the button's frame now becomes its face, in colour: the button is
// drawn with these pixels from then on (pressed: one pixel right and down), its 1-bit face on top.
void Snap_Colored_Layout_of_Single_Button(int button);
// The comment shown as a hint box below the pointer when it rests on the button for half a
// second; nullptr or "" none. Bytes that are no UTF-8 are read as the screen font's.
void Set_Comment_to_Button_PS(int button, const char* text);
// How long the pointer rests on a button before its comment shows.
constexpr int PS_HINT_DELAY_MS = 500;
int  Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int code);
void Set_Escape_Area_to_MouseMoveEvent(void);   // the last escape area reports moves too
int  Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int flag, int step_x, int step_y,
                               Scroll_Draw_Fn draw, void* data, int mode);
int  Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int  Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// A click on an arrow scrolls by speed × the view, one on the track by the view.
void Set_VSlider_Speed(int slider, double speed, double unused);
void Set_HSlider_Speed(int slider, double speed, double unused);
void Resize_Origin_of_Scrollable_Area_PS(int area, int extent_w, int extent_h);
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);   // clamped, redrawn
// The sheet's keys Up and Down scroll the area by a step of its vertical slider, PgUp and PgDn by
// a view, Home and End to its start and end, wherever the pointer is (a text to read: the help).
// The sheet's buttons and help take their keys first.
void Set_Key_Scrolled_Area_PS(int area);
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
// 1: the library draws a sunken frame 2 px outside the area (before the area's own drawing, at
// once on a shown sheet); 0 (as added): none, and a frame shown there is painted over in the
// sheet's face colour. The area's sliders are drawn again over the band.
void Set_Frameflag_of_Scrollable_Area_PS(int area, int flag);
// A number field at (x, baseline y), width characters wide, shown with format.
int  Add_Float_to_PS(int x, int y, int width, const char* format, int a, int b, double* value);
void Add_SingleStep_to_Float(int field, double min, double step, double max);

// ---- in-place editors -----------------------------------------------------------------------
// The key that ended the last field edit (Enter 13, Tab 9, Esc 27, Up 328, Down 336; 0 a click).
extern int LAST_SHEET_EDIT_KEY;
// Edit a number or a text in a field whose top left is (x, y). Enter or Tab keeps the new value
// and returns 1; Up or Down keeps it and returns 0; Esc restores the old one and returns 0; a
// click outside keeps it, returns 0 and is then taken by the sheet. A number field whose text was
// not changed keeps its value as it was, whatever the format shows of it. Numbers take a decimal comma
// or point. A text that is no number, or a number outside the range set for the edit (or with a
// fraction where the range takes whole numbers), is refused:
// a message names it (and the range) and the old value stays. An edit a key ended then goes on
// from the old value, so that what is typed on after the message goes in; one a click ended
// returns 0 and the click is dropped. A text field takes no more characters than it holds and,
// with a code page set, only characters a file in that code page holds: a key refused so is told
// once an edit. A text field edits characters: its buffer holds text (UTF-8; a byte outside UTF-8
// stands for the sheet font's character), and an edited text goes back as UTF-8; one left as it
// was stays as it was, byte for byte.
// A number's box is as wide as its format shows the value, at least 4 characters; F1 opens the
// help of the sheet and the edit goes on.
int  Short_Edit_Float(int x, int y, const char* format, double* value);
int  Short_Edit_Text(int x, int y, char* buffer, int visible, int flag);
// The next Short_Edit_Text may hold up to max characters, scrolling in its visible width.
void Set_Short_Edit_Text_Scrollmode(int max);
// The bytes of the next Short_Edit_Text's buffer, its terminator included (without it: one a
// character and the terminator). A character whose UTF-8 would not fit is refused and told.
void Set_Short_Edit_Text_Buffer_Size(int bytes);
// The range of the next Short_Edit_Float (nullptr: any number).
struct Value_Range;
void Set_Short_Edit_Float_Range(const Value_Range* range);
// A check of the next Short_Edit_Float beside its range (nullptr: none), for a bound that depends
// on more than the one field: check(field, value) answers the lines (apart by "\n") that refuse a
// number in range, or nullptr when the field takes it. The refusal is told and the edit goes on as
// for a number out of range.
typedef const char* (*Short_Edit_Float_Check)(const double* field, double value);
void Set_Short_Edit_Float_Check(Short_Edit_Float_Check check);
// The least width in characters of the next Short_Edit_Float's box, for a field that shows a text
// wider than its number: the box covers it.
void Set_Short_Edit_Float_Width(int chars);
// The code page of the file the next Short_Edit_Text goes to: 850, or 0 for any character.
void Set_Short_Edit_Text_Code_Page(int code_page);
// Whether a file in the code page (850; 0: any) can hold the character (a code point).
int  Code_Page_Holds_Character(int code_page, unsigned code_point);
// The message that a typed character is refused, as the field editors give it once an edit.
void Tell_Refused_Character(unsigned code_point);

// ---- menus ----------------------------------------------------------------------------------
struct Menue_Record;
struct Menue_Entry {
    const char* text;
    const char* tag;
    int enabled;
    void (*action)(void);
    Menue_Record* sub;   // a sub-menu opens beside the entry
};
struct Menue_Record {
    int width;           // in characters
    int count;
    Menue_Entry* entries;
};
// Pops the menu up at the pointer; runs the chosen entry's action. The chosen entry's number
// (1 the first; a sub-menu's entry as 100 × entry + sub-entry), 0 when none was chosen.
int  Menue_Manager(Menue_Record* menu);
// A picker of special characters; the sheet-font byte of the chosen one, -1 when none.
int  Get_UserSelected_SpecialCharacter(void);

// ---- file dialog and help -------------------------------------------------------------------
// path holds the start directory (size bytes); flags 0x1000 asks for an existing file (reading).
void InitZEBGetFileNameEx(const char* title, char* path, const char* filter, int size, int flags);
// 0 when a name was chosen (written into the path), 1 when cancelled.
int  ZEBGetFileNameEx(void);
void Init_Helpview(const char* directory, const char* file);
void Helpview(const char* topic);

// Forgets every sheet, without drawing (tests).
void Reset_Prop_Sheets(void);
