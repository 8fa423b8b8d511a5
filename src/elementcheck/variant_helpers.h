// Small pieces shared by the variant sheets of the general connection editor: field callbacks
// that clamp a value and keep the three haunch values consistent, the common scale of the
// cross-section sketches beside the member rows and their two draw functions, and the hint switch.
#pragma once

#include "joint/joint_geometry_record.h"

extern double Section_Sketch_Scale;   // px per mm
extern int Variant_Sheet_Side;        // the side whose haunch rows are on the screen
extern int Variant_Sheet_Hints;       // show "Für weitere Einstellungen ..." under hidden groups
extern int Variant_Hint_Colour;

extern const char* const Variant_Hint_Text;

// Field callbacks of the widget kit (the edited double in place).
void Clamp_Float_Plus_Minus_85(int value, double* number);
void Clamp_Float_0_To_75(int value, double* number);
void On_Haunch_Angle_Changed(int value, double* number);
void On_Haunch_Length_Changed(int value, double* number);
void On_Haunch_Height_Changed(int value, double* number);

// The scale at which the largest member section of the geometry fits width × height px; kept
// when no member counts.
void Calc_Section_Sketch_Scale(const Joint_Geometry_Record* geometry, int width, int height);
// The scale as above, then a square item (x, y)-(x + size, y + size) drawing the beam of `side`.
void Add_Beam_Section_View_to_View_Area(int area, int x, int y, int size, Joint_Geometry_Record* geometry, int width,
                                        int height, int side);
void Draw_Beam_Section_View(int x1, int y1, int x2, int y2, void* side_record);
void Draw_Column_Section_View(int x1, int y1, int x2, int y2, void* column_record);
void Set_Variant_Sheet_Hints(int flag);
