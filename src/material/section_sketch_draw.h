// Drawing of section sketch models and profile-manager profiles, filled and outlined and scaled
// into a box, on the screen (pixels) and as graphic lines of the output list; flat and round
// bars have drawers of their own.
#pragma once

#include <cstdio>

#include "material/section_sketch.h"

struct Profile_Manager_Record;

// A colour argument of this value takes the colour's default.
constexpr int SKETCH_DEFAULT_COLOUR = 0x40000000;

struct Sketch_Screen_Colours_Record {
  int Fill;
  int Line;
  int Ruler;            // 1: a ruler around the sketch
  int Ruler_Colour_1;
  int Ruler_Colour_2;
};
extern Sketch_Screen_Colours_Record Sketch_Screen_Colours;

// The placement of the last screen drawing: scale (px per unit), largest y and smallest z of the
// outline, top left corner of the box.
struct Sketch_Screen_Transform_Record {
  float Scale;
  float Y_Max;
  float Z_Min;
  int X1, Y1;
};
extern Sketch_Screen_Transform_Record Sketch_Screen_Transform;

struct Sketch_OLI_Style_Record {
  int Fill_R, Fill_G, Fill_B;
  int Line_R, Line_G, Line_B;
  int Line_Width_Class;
  int Pattern;
};
extern Sketch_OLI_Style_Record Sketch_OLI_Style;

void Set_Section_Sketch_Screen_Colours(int fill, int line, int ruler, int ruler_colour_1, int ruler_colour_2);
void Set_Section_Sketch_OLI_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b,
                                  int line_width_class, int pattern);

// The sketch transform as the ruler reads it: a sketch z to a screen row, a sketch y to a screen
// column (the drawing is mirrored left to right), and back.
int Sketch_Z_To_Screen_Row(float z);
int Sketch_Y_To_Screen_Column(float y);
float Screen_Row_To_Sketch_Z(int row);
float Screen_Column_To_Sketch_Y(int column);

void Draw_Section_Sketch(Section_Sketch_Record* m, int x1, int y1, int x2, int y2);
void Draw_Section_Sketch_Screen(Section_Sketch_Record* m, int x1, int y1, int x2, int y2);
void Draw_Profile_Sketch_Screen(const char* name, int x1, int y1, int x2, int y2);
void Draw_Bar_Sketch_Screen(const Profile_Manager_Record* record, int x1, int y1, int x2, int y2);

int Write_Section_Sketch_OLI(FILE* file, Section_Sketch_Record* m, double x1, double y1, double x2, double y2);
void Write_Profile_Sketch_OLI(FILE* file, const char* name, double x1, double y1, double x2, double y2);
void Write_Bar_Sketch_OLI(FILE* file, const Profile_Manager_Record* record, double x1, double y1, double x2,
                          double y2);
