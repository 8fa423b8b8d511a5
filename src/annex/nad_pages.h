// Screens of the national-annex sets: the flags, the selection sheet with its list of sets, the
// warning sheet of a missing set, the display options and the EN 1993 editing page, all drawn with
// the widget kit's view areas on sheets of the GUI library.
#pragma once

#include <string>

#include "annex/nad_ec0.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"

// Picture files the screens name (relative ones are looked for in EXEC).
#define NAD_BUTTONS_BMP "NAD\\Buttons.bmp"
#define NAD_FLAGS_BMP "\\NAD\\EuroFlags.bmp"  // under DATA

// Rows and cell sizes of the picture buttons in NAD\Buttons.bmp (four cells a row: inactive,
// normal, hovered, pressed).
enum {
    NAD_BUTTON_ROW_CAPTION = 577,  // 42 x 8, the caption beside "Auswahl:"
    NAD_BUTTON_ROW_EDIT = 587,     // 9 x 7, starts the editor tool
    NAD_BUTTON_ROW_CHOOSE = 598,   // 40 x 41, opens the selection from the warning
    NAD_BUTTON_ROW_CANCEL = 640,   // 80 x 22, "abbrechen" of the display options
    NAD_BUTTON_ROW_OK = 663,       // 80 x 22, "ok" of the display options
};
// The key colour of the strips of NAD\Buttons.bmp and of the flags.
enum { NAD_BUTTON_KEY_R = 212, NAD_BUTTON_KEY_G = 208, NAD_BUTTON_KEY_B = 200 };
enum { NAD_FLAG_KEY_R = 255, NAD_FLAG_KEY_G = 251, NAD_FLAG_KEY_B = 240 };
enum { NAD_FLAG_ROW_HEIGHT = 19, NAD_FLAG_COUNT = 20 };

// Draw callback of a list entry: the flag of *code (a country code) at (x1, y1), 25 x 19.
void Draw_NAD_Flag(int x1, int y1, int x2, int y2, void* code);
// The flag of the set activated last, at (x, y).
void Draw_Activ_NAD_Flag(int x, int y);
void Draw_Activ_NAD_Flag_Twin(int x, int y);
// The flag of a set code from the flag strip into (x0, y0)-(x1, y1) with the given drawing mode;
// codes above 19 take the strip's flag at 323, a negative code draws nothing.
void Draw_Euro_Flag(int x0, int y0, int x1, int y1, int mode, int code);
// The list of sets in a view area, the active one highlighted.
void Draw_NAD_Set_List(int area);

// The sheets behind Edit_NAD_Selection_Sheet and Select_NAD_By_Name. The selection sheet returns
// the result of the activation of the chosen set; the warning sheet 1 when the engineer asks
// for another set.
int Run_NAD_Selection_Sheet();
int Run_NAD_Warning_Sheet(const char* requested, const char* active);

// The colours of the editing pages, looked up once: row bands (234, 255, 251), group bands
// (205, 254, 244), rules (130, 130, 130), disabled values (192, 192, 192), black and white.
struct NAD_Page_Colours {
    int row, heading, rule, disabled, black, white;
};
const NAD_Page_Colours& Get_NAD_Page_Colours();
// A symbol of the sheet font (0xC0 gamma, 0xE0 alpha, 0xB0 theta, 0xC5 lambda, 0xC7 nu, 0xC6 mu,
// 0xA3 Delta, 0xCB rho, 0xBB beta, 0xC1 eta) at (x, y), its subscript 2 pixels lower in the small font.
void Add_NAD_Symbol(int area, int x, int y, const char* letter, const char* subscript);
// A row of the editing pages: two bands (clause and meaning columns) in colour when height is
// non-zero, shifted up by lift, and up to three texts at x 10, 67 and 206. The next y.
int Add_NAD_Sheet_Row(int area, int y, int height, int lift, int colour, const char* clause,
                      const char* parameter, const char* meaning, int font);

// The EN 1993 page: clears the area, builds the EN 1993-1-1 and EN 1993-1-8 (-1-5, -1-9, -6)
// groups from y 20, each under a check box that opens it, and updates the area. Value fields are
// bound to the block and editable when editable is 1.
void Build_NAD_EC3_Sheet(int area, NAD_EC3_Record* block, int editable);
// The EN 1995 page in the same manner under the note "Parameter für alle kest-Stabwerksprogramme":
// one group EN 1995-1-1 whose parts (as Select_NAD_EC5_Print_Parts chooses them) each stand under
// their picture of NAD\EC5TalvoNads.bmp.
void Build_NAD_EC5_Sheet(int area, NAD_EC5_Record* block, int editable);
// The nine pictures of the EN 1995 page are horizontal strips of one bitmap (transparent colour
// 255, 251, 240): picture n (1 to 9) takes the source rows top to bottom, width pixels from x 0.
#define NAD_EC5_PICTURE_BMP "NAD\\EC5TalvoNads.bmp"
enum { NAD_EC5_PICTURES = 9, NAD_EC5_PICTURE_BMP_W = 376, NAD_EC5_PICTURE_BMP_H = 1050 };
struct NAD_EC5_Strip {
    int top, bottom, width;
};
NAD_EC5_Strip Get_NAD_EC5_Picture_Strip(int n);
// Draw callback of a view area: picture *(int*)n at (x1, y1).
void Draw_NAD_EC5_Picture(int x1, int y1, int x2, int y2, void* n);
// The EN 1996 and EN 1999 pages in the same manner, their parts as the catalogue declares them.
void Build_NAD_EC6_Sheet(int area, NAD_EC6_Record* block, int editable);
void Build_NAD_EC9_Sheet(int area, NAD_EC9_Record* block, int editable);

// One row of the EN 1992 sheet: bands from 5 pixels above y to y + height (none for height 0),
// the texts at x 10, 67 and 206 in the font. The next y.
int Draw_NAD_EC2_Sheet_Row(int area, int y, int height, const char* text1, const char* text2, const char* text3,
                           int font);
// Which groups of parameters the EN 1992 sheet shows: the Eurocode 2 parts the running program
// declares (all of them when no catalogue entry governs).
void Set_NAD_EC2_Sheet_Groups();
int Get_NAD_EC2_Sheet_Group(int group);
// The EN 1992 sheet in a view area, its fields bound to the block (editable when editable is 1);
// the caller fills it again whenever the area reports a change. 0.
int Fill_NAD_EC2_Sheet(int area, NAD_EC2_Record* block, int editable);

// The EN 1990 page: groups for buildings and bridges (as the running program declares them), each
// under a band with a check box, showing the block's tables as pictures with a number field over
// every cell. Layout of those pictures (picgen draws them from it): a table has a title row, a
// heading of two lines and its rows; its label column is label_w wide, its cells cell_w.
enum {
    NAD_EC0_PICTURES = 8,
    NAD_EC0_TITLE_H = 20,
    NAD_EC0_HEAD_H = 30,
    NAD_EC0_ROW_H = 20,
    NAD_EC0_GAP = 10,
    NAD_EC0_PAGE_W = 560
};
struct NAD_EC0_Table {
    int kind, situation;
    const char* title;
    int rows, cols, label_w, cell_w;
    int top;  // in its picture
    const char* format;
};
void Fill_NAD_EC0_Page(int area, NAD_EC0_Record* block, int editable);
// Picture p (0 buildings, 1 to 7 bridges): its file and tables (at most 2); the count of tables.
int Get_NAD_EC0_Picture(int picture, const char** file, NAD_EC0_Table tables[2]);
int NAD_EC0_Table_Height(const NAD_EC0_Table& t);
std::string Get_NAD_EC0_Row_Label(const NAD_EC0_Table& t, int row);
void Get_NAD_EC0_Column_Head(const NAD_EC0_Table& t, int col, const char** first, const char** second);
double* NAD_EC0_Cell(NAD_EC0_Record* block, const NAD_EC0_Table& t, int row, int col);

// The display options: 1 after OK, 0 after cancel.
int Edit_NAD_Display_Options();
