// The multi-line text editor item of the view areas: word-wrapped layout into a line table, the
// caret, selection, the editing keys, clipboard copy, cut and paste, and the position bars. The
// caller owns the buffer: capacity + 1 bytes, the text terminated and every byte after it zero; the
// text ends with a newline so that the caret can reach the end of the last line. The text is UTF-8
// (capacity counts its bytes): the editor steps, deletes and selects whole characters.
#pragma once

struct View_Area_Item_Record;

constexpr int EDITOR_LINE_PITCH = 14;
constexpr int EDITOR_FIRST_BASELINE = 16;
constexpr int EDITOR_TEXT_INDENT = 7;
constexpr int EDITOR_WRAP_MARGIN = 20;
constexpr int EDITOR_FIRST_LINE_CAPACITY = 50;
constexpr int EDITOR_DEFAULT_FONT = 0x1003;
constexpr int EDITOR_CLIPBOARD_MAX = 5000;

struct Text_Editor_State {
    int line_capacity;
    int line_count;
    int caret_x, caret_y;  // where the caret was drawn; caret_x 0 = not drawn
    int x1, y1, x2, y2;    // the editor's screen rectangle
    int font;
    int erase_colour;
    int text_colour;
    int capacity;
    int length;
    int visible_lines;
    int first_line;
    char **line_starts;
    char *caret;
    char *text;
    char *sel_start, *sel_end;  // sel_end exclusive; both none: no selection
    View_Area_Item_Record *item;
    int told_refused;  // a character the file cannot hold was refused and told in this editing
};

void Add_Text_Editor_to_View_Area(int number, int x1, int y1, int x2, int y2, char *buffer, int capacity,
                                  int text_colour, int background, int frame_flag, int *active);
void Set_View_Item_Editor_Font(int number, int font);
void Free_Text_Editor_State(Text_Editor_State *state);

// Makes the editor of item current for editing in the screen rectangle (x1, y1)-(x2, y2) with
// the caret at the text's start, or ends the editing (nullptr); the width measurement and the
// special-character insertion act on the current editor.
void Set_Current_Editor(View_Area_Item_Record *item, int x1, int y1, int x2, int y2);
Text_Editor_State *Get_Current_Editor(void);

int Get_Editor_Text_Width(const char *text, int n);
void Get_Editor_Text_Extent(const char *text, int n, int box[4]);
// How a text breaks into lines, in the editor and wherever a text typed in one is shown or printed
// (the remarks in the list): the bytes of the line that starts at p, without its line feed, for a
// wrapping width in pixels as width(p, n) measures the first n bytes. Prefixes of whole characters
// (a UTF-8 sequence is one) are measured until one is too wide or the line feed or the end is
// reached; a line too wide ends after the nearest blank at or before the character that made it so
// (a blank that overflows ends the line whose words fit), or without one before that character,
// one character at least.
int Get_Wrapped_Line_Length(const char *p, int wrap_width, int (*width)(const char *text, int n));

void Draw_Editor_Text(View_Area_Item_Record *item, int x1, int y1, int x2, int y2);
void Erase_Editor_Caret(Text_Editor_State *state);
void Draw_Editor_Caret(Text_Editor_State *state);
void Show_Editor_Caret_Line(Text_Editor_State *state);
void Set_Editor_Caret_From_Mouse(Text_Editor_State *state, int mouse_x, int mouse_y);
void Move_Editor_Caret(Text_Editor_State *state, int dx, int dy);
// A key at the caret: 13 a new line, any other the character its byte shows in the sheet font.
void Insert_Editor_Char(Text_Editor_State *state, int character);
void Delete_Editor_Selection(Text_Editor_State *state);
void Clear_Editor_Selection(Text_Editor_State *state);
void Copy_Text_Range_to_Clipboard(const char *start, const char *end);
void Draw_Editor_Scroll_Marks(Text_Editor_State *state);
// One key of the editing loop (GUI key codes), acted on as the editor's key table says.
void Handle_Editor_Key(Text_Editor_State *state, int key);

// The editing loop of the editor item, started by a click into it: area_* is the area's screen
// rectangle, x1…y2 the editor's. Owns mouse and keys until a click outside the editor; returns 0.
// The right button opens a menu with one entry that inserts a special character.
// The menu action: asks for a special character and inserts it into the current editor.
void Insert_Special_Character(void);
int Edit_Text_Editor_Item(View_Area_Item_Record *item, int area_x1, int area_y1, int area_x2, int area_y2, int x1,
                          int y1, int x2, int y2);
