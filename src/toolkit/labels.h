// Label writer of the dialog toolkit: one output view area with its font flags, text and back
// colour; every label operation adds text items there and returns the label's width in pixels.
// Rich texts carry colour and bold groups as 0xCE escapes, as the output list does.
#pragma once

constexpr int TOOLKIT_FONT_NORMAL = 0x1000;
constexpr int TOOLKIT_FONT_SMALL_STEP = 2;      // the small variant of a font: its id + 2
constexpr int TOOLKIT_FONT_BOLD = 0x10000;      // text style 1
constexpr int TOOLKIT_FONT_STYLE2 = 0x20000;    // text style 2
constexpr int TOOLKIT_FONT_STYLE3 = 0x40000;    // text style 3
constexpr int TOOLKIT_FONT_STYLES = TOOLKIT_FONT_BOLD | TOOLKIT_FONT_STYLE2 | TOOLKIT_FONT_STYLE3;
constexpr char RICH_TEXT_ESCAPE = '\xCE';
constexpr int TOOLKIT_CLICK_CURSOR = 18;        // the hand over every click zone of the toolkit
constexpr int TOOLKIT_FORMAT_SIZE = 256;        // a formatted label: at most 255 characters

extern int Output_View_Area;  // -1: none
extern int Text_Font_Flags;
extern int Text_Colour;
extern int Back_Colour;

// A pointer to a constant 1 for labels that are always active.
extern int Toolkit_Always_Active;

// ---- state ------------------------------------------------------------------------------------
void Begin_View_Area_Output(int area);
int Get_Output_View_Area(void);
void Set_Text_Font_Flags(int flags);
int Get_Text_Font_Flags(void);
void Set_Text_Colour(int colour);
int Get_Text_Colour(void);
void Set_Back_Colour(int colour);
int Get_Back_Colour(void);
// The grey of inactive labels and fields (nearest to 198, 195, 198).
int Get_Inactive_Label_Colour(void);

// ---- widths -----------------------------------------------------------------------------------
int Get_Rich_Text_Pixel_Width(const char *text);
int Get_Text_Width_In_Font(const char *text, int flags);
int Get_Text_Width_Style1(const char *text, int flags);

// ---- labels (x, y: the text's base point in view-area pixels; each returns its width) ----------
void Add_Rich_Text_to_View_Area(int x, int y, const char *text);
int Add_Text_Run_to_View_Area(int x, int y, const char *text, const int *active);
int Add_Text_Run_Unchecked(int x, int y, const char *text, const int *active);
int Add_Style2_Text_Run(int x, int y, const char *text, const int *active);
int Add_Small_Text_Run(int x, int y, const char *text, const int *active);
int Add_Small_Style1_Text_Run(int x, int y, const char *text, const int *active);
int Add_Formatted_Text_Run(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Add_Formatted_Style2_Text_Run(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
// horizontal 1: the text ends at x, 4: centred on x, else starts there; vertical 0: base at
// y + 9, 4: y + 5, else y.
int Add_Aligned_Text(int x, int y, const char *text, int vertical, int horizontal, const int *active);
int Add_Aligned_Text_With_Small_Text(int x, int y, const char *text, const char *small_text, int vertical,
                                     int horizontal, const int *active);
int Add_Aligned_Text_With_Small_Text_Unchecked(int x, int y, const char *text, const char *small_text,
                                               int vertical, int horizontal, const int *active);
int Add_Centred_Text(int y, const char *text, const int *active);
int Add_Centred_Text_Keep_Font(int y, const char *text, const int *active);
int Add_Link_Text(int x, int y, const char *text, int value, int *result, const int *active);
int Add_Link_Text_Unchecked(int x, int y, const char *text, int value, int *result, const int *active);
int Add_Text_With_Small_Text(int x, int y, const char *text, const char *small_text, const int *active);
int Add_Text_With_Small_Text_Unchecked(int x, int y, const char *text, const char *small_text, const int *active);
int Add_Style1_Text_With_Small_Text(int x, int y, const char *text, const char *small_text, const int *active);
int Add_Text_With_Sub_And_Superscript(int x, int y, const char *text, const char *small_text,
                                      const char *raised_text, const int *active);

