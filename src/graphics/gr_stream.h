// The graphic stream of the output list: the "#SHOWGRAFIC" window header, the one drawing state
// that every primitive shares, the element bracket, fill pattern, colours and dash patterns.
#pragma once

#include <cstdio>

constexpr int GR_CAPTION_COUNT = 6;
constexpr int GR_CAPTION_SIZE = 80;  // NUL-terminated: at most 79 characters used

struct GR_Caption_Record {
    char captions[GR_CAPTION_COUNT][GR_CAPTION_SIZE];  // present when the first byte is not NUL
};

struct GR_Drawing_State {
    double scale_x;
    double scale_y;
    double largest_scale;
    double rotation;           // radians; points are turned by its negative before scaling
    double text_angle;         // radians
    bool x_reversed;
    bool y_reversed;           // plot-file y values are mirrored while set
    double handedness;         // +1 when both axes run the same way, else -1
    double mirror_sum;         // y1 + y2 of the window
    int dimension_chain_flag;
    int colour_mode;
    int fill_switch;
    int viewer_level;
    int colour[3];             // the colour last set, before the lightness adjustment
    double lightness;          // percent
    int second_colour[3];
    double second_lightness;
    // Saved by Begin_GR_Element, put back by End_GR_Element.
    double saved_text_angle;
    double saved_rotation;
    int saved_pen;
    int saved_filling;
    int saved_linetype;
    int saved_font;
};

// The current stream: the output list receiving the opcode lines, or none (nothing is written).
extern FILE* GR_Stream;
extern GR_Drawing_State GR_State;

constexpr int GR_VIEWER_LEVEL = 338;

void Open_GR_Window(FILE* list, double x1, double y1, double x2, double y2, double scale_x, double scale_y,
                    double rotation, const GR_Caption_Record* captions);
void Open_GR_Window_Uniform(FILE* list, double x1, double y1, double x2, double y2, double scale, double rotation,
                            const GR_Caption_Record* captions);
void Open_GR_Window_Plain(FILE* list, double x1, double y1, double x2, double y2, double scale_x, double scale_y);

void Begin_GR_Element();
void End_GR_Element();

void Set_GR_Fill_Pattern(int pattern);
void Clear_GR_Fill_Pattern();
void Set_GR_Fill_Enabled(int on);
// The fill pattern line of a shape: the code itself while the fill switch is on, else 0.
void Write_GR_Fill_Line(int pattern);

void Set_GR_Colour_Mode(int on);
int Get_GR_Colour_Mode();
void Set_GR_RGB_Colour(int r, int g, int b);
void Adjust_RGB_Lightness(int* r, int* g, int* b, double percentage);
void Set_GR_Lightness(double percentage);
void Set_GR_Packed_Colour(int packed);
void Set_GR_Second_RGB_Colour(int r, int g, int b);
void Set_GR_Second_Packed_Colour(int packed);
void Set_GR_Second_Lightness(double percentage);
int Pack_RGB(int r, int g, int b);
void Unpack_RGB(int packed, int* r, int* g, int* b);

void Write_GR_Code_59();
void Write_GR_Code_60();
void Write_GR_Code_61();
void Set_GR_Fill_Colour_Pattern(int code, int pattern);

// Kind 1 "0.1 0.1", 2 "0.03 0.05", 3 dash-dot "0.28 0.05 0.04 0.05", 4 "0.01 0.28", else solid.
void Set_GR_Dash_Pattern(int kind);

int Get_GR_Viewer_Level();
void Set_GR_Viewer_Level(int level);
double Get_GR_Text_Angle();
void Set_GR_Text_Angle(double angle);

void Push_GR_Stream(FILE* file);
void Pop_GR_Stream();

void Paper_To_Drawing_Lengths(double paper, double* along_x, double* along_y);
void Drawing_To_Paper_Point(double* x, double* y);
// Index into the print-scale denominators 5 ... 1500 of the first scale that fits, or -1.
int Choose_GR_Print_Scale(double width, double height, double extent_x, double extent_y);

// Sort comparators of separately allocated points (two doubles x, y) in a pointer array.
int Compare_Points_X_Asc(const void* a, const void* b);
int Compare_Points_X_Desc(const void* a, const void* b);
int Compare_Points_Y_Asc(const void* a, const void* b);
int Compare_Points_Y_Desc(const void* a, const void* b);

// A point in drawing coordinates turned by the negative window rotation (unscaled).
void Turn_GR_Point(double* x, double* y);
