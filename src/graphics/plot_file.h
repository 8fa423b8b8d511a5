// The plot file of the desktop's plot viewer ("kest-DrawShow (1.0)A"): header tables, the
// entity records that the primitives mirror into it while it is open, and the selectors.
#pragma once

#include <cstdio>

struct Plot_State_Record {
    double scale;     // paper scale, stays stored after closing
    int pen;          // 0 ... 7 (colour sets + 1) - 1
    int filling;      // -1 (areas not written) ... 3 (colour sets + 1) - 1
    int linetype;     // 0 ... 3
    int font;         // 0 ... PLOT_FONT_COUNT - 1
    int point_id;     // next point number
    int line_id;      // next line (edge) number
    int colour_sets;  // colours of the colour table
};

// Fonts of the table: 2s + t is the upright (t = 0) or slanted (t = 1) face of the viewer's
// six sizes 1.8, 2.0, 3.5, 5.0, 7.0 and 10.0 mm; after them two upright faces in the heights the
// list draws the raised tenth of a dimension (0.75 of its 2.0 mm number) and a section mark's
// letter in, so that the plot file's texts read as the list's do.
constexpr int PLOT_FONT_RAISED_TENTH = 12;   // 1.5 mm
constexpr int PLOT_FONT_SECTION_LETTER = 13; // 2.5 mm
constexpr int PLOT_FONT_COUNT = 14;

extern FILE* Plot_File;
extern Plot_State_Record Plot_State;

void Open_Plot_File(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                    const char* title_format, ...) __attribute__((format(printf, 8, 9)));
void Write_Plot_Header(FILE* file, const char* title, double origin_x, double origin_y, double paper_width,
                       double paper_height);
// Writes "*EOI", closes the file and forgets it; nothing when none is open: 0, or 1 when writing
// failed. A plot file made by Create_Plot_File stays under its temporary name, finished, until
// Commit_Plot_File moves it over its name together with the list it belongs to; one that failed is
// reported and removed.
int Close_Plot_File();

// Opens a new plot file for the name: a temporary beside it (Create_File_Beside). When it cannot be
// created, the message routine reports it and the result is none. An uncommitted plot file of an
// earlier call is discarded.
FILE* Create_Plot_File(const char* path);
// 1 when a plot file of Create_Plot_File is complete and waits for its commit.
int Is_Plot_File_Finished();
// Moves the finished plot file over its name: 1 when moved, 0 when none was finished, -1 when the
// move failed (reported; the temporary is removed, the name untouched).
int Commit_Plot_File();
// Removes the temporary of a plot file that is not to be committed (the run failed).
void Discard_Plot_File();
// errno of the last plot file that could not be created, completed or moved over its name (0 none
// yet): the cause its message names.
int Get_Plot_File_Error();

void Set_Plot_Pen(int pen);
void Set_Plot_Filling(int filling);
void Set_Plot_Linetype(int linetype);
void Set_Plot_Font(int font);
void Set_Plot_Layer(int layer);

// Entity records. Coordinates are drawing coordinates already turned by the window rotation;
// y is mirrored here while the window's y axis is reversed. Nothing without an open plot file.
void Write_Plot_Line(double x1, double y1, double x2, double y2);
void Write_Plot_Polygon_Area(int n, const double* xs, const double* ys);
void Write_Plot_Rect_Area(double x1, double y1, double x2, double y2);
void Write_Plot_Disc_Area(double x, double y, double r);
void Write_Plot_Ring_Area(double x, double y, double r_outer, double r_inner);
// angle_text none: the angle in degrees with "%lf"; else the fixed angle text ("0." or "90.").
void Write_Plot_Text(const char* text, int alignment, double x, double y, double angle, const char* angle_text);
void Open_Plot_Group();
void Close_Plot_Group();
// One area of an outer polygon with polygonal and circular holes as inner contours; edge_tail
// is the text after the pen of each straight edge ("0 0.0" for boxes, "1 0.0" for polygons).
void Write_Plot_Holed_Area(int n, const double* xs, const double* ys, int hole_count, const int* hole_ns,
                           const double* const* hole_xs, const double* const* hole_ys, int circle_count,
                           const double* circle_xs, const double* circle_ys, const double* radii,
                           const char* edge_tail);

// Keeps the plot file out of the primitives drawn while it lives: for shapes whose plot record
// is written separately.
struct Plot_File_Hold {
    FILE* saved = Plot_File;
    Plot_File_Hold() { Plot_File = nullptr; }
    ~Plot_File_Hold() { Plot_File = saved; }
    Plot_File_Hold(const Plot_File_Hold&) = delete;
    Plot_File_Hold& operator=(const Plot_File_Hold&) = delete;
};
