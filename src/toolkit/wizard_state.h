// Wizard records of the dialog toolkit: the sheet description and the page records with their
// defaults, the stack of running wizard levels, the operations a page uses to read and steer the
// running wizard, the value tables a level hands back when it is left, and the limited number field.
#pragma once

#include "widgets/sheet_table.h"

#include <deque>
#include <vector>

constexpr int WIZARD_TITLE_SIZE = 100;
constexpr int WIZARD_PICTURE_SIZE = 100;
constexpr int WIZARD_HELP_SIZE = 52;
constexpr int WIZARD_CAPTION_SIZE = 50;
constexpr int WIZARD_STATUS_SIZE = 200;
constexpr int WIZARD_TABLE_ENTRIES = 99;  // each of the three value tables, all levels together
constexpr int WIZARD_INT_NOT_MIRRORED = -99999999;

// Page kinds.
constexpr int WIZARD_PAGE_ENABLED = 1;
constexpr int WIZARD_PAGE_DISABLED = 0;  // tab shown, the page cannot be current
constexpr int WIZARD_PAGE_HIDDEN = -2;   // no tab, no area

typedef void (*Wizard_Status_Fct)(char *text);  // fills WIZARD_STATUS_SIZE chars
typedef void (*Wizard_Decorate_Fct)(int x0, int y0, int x1, int y1);
typedef int (*Wizard_Event_Fct)(int result);
typedef int (*Wizard_Check_Fct)(void);
typedef int (*Wizard_Page_Change_Fct)(int old_page, int new_page);
typedef void (*Wizard_Before_Edit_Fct)(int page);
typedef void (*Wizard_End_Fct)(void);
typedef void (*Wizard_Page_Init_Fct)(int table);
typedef void (*Wizard_Page_Draw_Fct)(int area, int table);
typedef int (*Wizard_Page_Check_Fct)(int table);

struct Wizard_Sheet_Desc {
    int kind;
    int item_budget;
    char title[WIZARD_TITLE_SIZE];
    int height, width;  // of the page region
    int frame_top, frame_bottom, frame_left, frame_right;
    int tab_height;     // 0: tabs 30 high in a row of 40
    int tab_width;      // 0: equal tabs filling the width
    char tab_picture[WIZARD_PICTURE_SIZE];
    char help_topic[WIZARD_HELP_SIZE];
    Wizard_Status_Fct status;
    Wizard_Decorate_Fct decorate;
    Wizard_Event_Fct event;
    Wizard_Check_Fct ok_check;
    Wizard_Check_Fct cancel_check;
    Wizard_Page_Change_Fct page_change;
    Wizard_Before_Edit_Fct before_edit;
    Wizard_End_Fct end;
    int last_page;      // start page on entry, the last current page on exit
    int preset_result;  // >= 0: used once instead of editing the sheet
};

struct Wizard_Page_Record {
    int kind;
    char small_caption[WIZARD_CAPTION_SIZE];
    char caption[WIZARD_CAPTION_SIZE];
    int caption_colour, disabled_colour;
    int area_x, area_y, area_width, area_height;
    int h_slider, v_slider;
    int scroll_x, scroll_y;  // pixel offsets at the last close; -1 none
    int row_size;
    int table_width;
    int table_x;
    int table_top;
    Sheet_Table_Painter row_painter;
    Wizard_Page_Init_Fct init;
    Wizard_Page_Draw_Fct draw;
    Wizard_Page_Check_Fct check;
};

// One running wizard. The runner also keeps each page's view area and escape area here.
struct Wizard_Level {
    Wizard_Sheet_Desc *desc;  // nullptr for the simple wizard
    Wizard_Page_Record *pages;
    int count;
    int current;
    std::vector<int> member;  // register member of each page; empty without a register
    std::vector<int> value;
    std::vector<int> data;    // the page's sheet-table slot, -1 none
    std::vector<int> table_switch;
    std::vector<int> area;    // view area, -1 none
    std::vector<int> escape;  // escape area handle, -1 none
    std::vector<int> hover;   // 1 when the page's area holds a hover registration
};

extern std::deque<Wizard_Level> Wizard_Levels;  // references stay valid while levels nest
extern int Wizard_Depth;  // 0 when no wizard runs

void Init_Wizard_Sheet_Desc(Wizard_Sheet_Desc *desc);
void Init_Wizard_Pages(int n, Wizard_Page_Record *pages);

// ---- the running wizard (the innermost level) ---------------------------------------------------
void Set_Wizard_Page_Kind(int page, int kind);
int Get_Wizard_Page_Kind(int page);
void Select_Wizard_Page(int page);
int Get_Wizard_Page(void);  // -1 when no wizard runs
void Set_Wizard_Page_Value(int page, int value);
int Get_Wizard_Page_Value(int page);
void Get_Wizard_Origin(int *x, int *y);
void Request_Wizard_Close(void);
void Request_Wizard_Cancel(void);
void Request_Wizard_Page_Redraw(void);
void Set_Wizard_Mouse_Target(const void *target);
void Enable_Wizard_Mouse_Target(void);
void Disable_Wizard_Mouse_Target(void);
int Leave_Wizard_Level(int level);
int Check_All_Wizard_Pages(void);
void Set_Wizard_Int_Value(int *value, int v);
int Get_Wizard_Int_Value(const int *value);

// ---- value tables ---------------------------------------------------------------------------------
// A double shown scaled on the current level: registered once and multiplied by the factor then;
// divided again when the level is left. 1 registered now, 0 registered already, -1 the table is
// full (the value is left as it is).
int Register_Wizard_Scaled_Value(double *value, double factor);
// The double a page edits for an int of the current level (registered with the int's value when
// missing); nullptr when the table is full.
double *Register_Wizard_Int_Mirror(int *value);
int Count_Wizard_Scaled_Values(void);
int Count_Wizard_Int_Mirrors(void);
int Count_Wizard_Limits(void);

// ---- limited number field -------------------------------------------------------------------------
int Add_Fixed_Range_Float_Field(int x, int y, double *value, const int *active);
void Clamp_Fixed_Range_Float(double *value);

// ---- for the runners ------------------------------------------------------------------------------
// Pushes a level of n pages (all per-page arrays sized, tables and areas -1) and makes it innermost.
Wizard_Level &Push_Wizard_Level(Wizard_Sheet_Desc *desc, int n, Wizard_Page_Record *pages);
// Writes back the innermost level's tables at its finish: the conversions divided and removed,
// with round_mirrors the int mirrors rounded into their ints (removed only after a completed check
// of all pages), the limited-field entries removed.
void Write_Back_Wizard_Level(bool round_mirrors);
void Pop_Wizard_Level(void);
void Set_Wizard_Origin(int x, int y);
const void *Get_Wizard_Mouse_Target(void);
extern int Wizard_Close_Request, Wizard_Cancel_Request, Wizard_Redraw_Request;
// Clears the check-done flag, as at the start of the program (tests).
void Forget_Wizard_Check(void);
// Everything as at the start of the program: no level, no table entry (nothing is written back),
// no request, no completed check, the origin and the mouse target as they start (tests).
void Reset_Wizard_State(void);
