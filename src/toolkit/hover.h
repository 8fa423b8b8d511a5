// Hover buttons and tool tips of the dialog toolkit: registered view areas whose picture and
// text buttons show a roll-over while the mouse rests on them, and items with a framed tool tip
// of up to five lines. The GUI library's call-always function Track_Hover_Items draws and
// removes the effects straight on the screen, keeping what lay below.
#pragma once

constexpr int HOVER_REGISTRATIONS = 20;
constexpr int HOVER_BUTTONS = 100;
constexpr int HOVER_TOOL_TIPS = 100;
constexpr int TOOL_TIP_LINES = 5;
constexpr int TOOL_TIP_LINE_SIZE = 100;     // at most 99 characters a line
constexpr int HOVER_BUTTON_HEIGHT = 18;     // frame and text buttons
constexpr int HOVER_NO_OFFSET = -1000;      // the origin of an area that is not registered
constexpr int HOVER_PICTURE_SIZE = 261;     // a picture's file name

struct Hover_Registration_Record {
    int button;                // sheet button whose activity tells whether the area is shown
    int area;
    int x1, y1, x2, y2;        // the area's rectangle in the sheet
    int *screen_x, *screen_y;  // where the sheet stands on the screen now
};

struct Hover_Button_Record {
    int button;
    char picture[HOVER_PICTURE_SIZE];   // normal picture, "": none
    char rollover[HOVER_PICTURE_SIZE];  // roll-over picture, "": the button does not hover
    int x1, x2, y1, y2;        // area pixels
    int transparent;           // colour index of the pictures' transparent colour
    int caption_style;         // TOOLKIT_FONT_BOLD: the roll-over caption bold
    char caption[TOOL_TIP_LINE_SIZE];
    int caption_x, caption_y;
    int caption_colour;
    int caption_font;
    int area_x, area_y;        // offset of the area in the sheet
    int *screen_x, *screen_y;
    int area;
    int hovers;                // 1: the button takes part in hovering
};

struct Tool_Tip_Record {
    int button;
    int x1, x2, y1, y2;
    int lines;
    char text[TOOL_TIP_LINES][TOOL_TIP_LINE_SIZE];
    int width, height;
    int position;              // 0 above the item, else below
    int alignment;             // 3: the box ends at the item's middle, else begins there
    int area_x, area_y;
    int *screen_x, *screen_y;
    int area;
};

struct Last_Item_Record {
    int x1, y1, x2, y2;
    int active;
};

extern int Hover_Active;
extern Last_Item_Record Last_Item_Rect;

// The origin of the output area, taken by Begin_View_Area_Output.
struct Hover_Origin_Record {
    int button;
    int x, y;
    int *screen_x, *screen_y;
};
extern Hover_Origin_Record Hover_Origin;

void Register_Hover_Area(int button, int area, int x1, int y1, int x2, int y2, int *screen_x, int *screen_y);
void Set_Hover_Handling(int on);
void Unregister_Hover_Area(void);
// The last registration of an area; nullptr when it has none.
const Hover_Registration_Record *Find_Hover_Registration(int area);
// Empties the hover buttons and tool tips and takes the area's origin (Begin_View_Area_Output).
void Begin_Hover_Output(int area);
int Get_Hover_Button_Count(void);
int Get_Tool_Tip_Count(void);
const Hover_Button_Record *Get_Hover_Button(int i);
const Tool_Tip_Record *Get_Tool_Tip(int i);
// The registrations, buttons, tips and screen state back to the start (tests, program end).
void Reset_Hover(void);

void Set_Last_Item_Rect(int x1, int y1, int x2, int y2, int active);
// Places a w × h rectangle at (x, y): horizontal 1 ends at x, 4 is centred on x, else starts
// there; vertical 2 ends at y, 4 is centred on y, else starts there.
void Place_Item_Rect(int x, int y, int w, int h, int vertical, int horizontal, int *x1, int *y1, int *x2, int *y2);

const char *Add_Hover_Picture_Button(int area, int x, int y, double w, double h, int vertical, int horizontal,
                                     const char *picture, const char *inactive_picture, const char *rollover,
                                     const char *inactive_rollover, int transparent, int value, int *result,
                                     const int *active);
int Add_Hover_Frame_Button(int area, int x, int y, int w, int vertical, int horizontal, int caption_colour,
                           int frame_colour, const char *caption, int value, int *result, const int *active);
const char *Add_Text_Button(int area, int x, int y, int w, int vertical, int horizontal, const char *caption,
                            int value, int *result, const int *active);
void Add_Tool_Tip(const char *text, int position, int alignment);
void Track_Hover_Items(void);
