// Tools shared by the beam, plate, bolt and weld stages of the screen elevation: pixels of mm
// lengths, the side's beam values in the joint plane, filled and outlined corner sets, the
// fillet-weld triangle in the weld colours, and the side's bolt sizes in pixels.
#pragma once

#include "screen/screen_chain.h"

#include "screen/screen_internal.h"

constexpr double SCREEN_PI = 3.14159265358979323846;
constexpr double SCREEN_SQRT2 = 1.414213562373095;

// The beam of a side as the joint plane cuts it: depth (with the haunch) and flange thicknesses.
// The beam check's section in the joint when it was derived, else the beam inclined by alpha_b
// and deepened by the counted haunch, whose flange becomes the lower flange.
struct Screen_Joint_Plane {
    double h, t_fo, t_fu;
};
Screen_Joint_Plane Get_Screen_Joint_Plane(const Screen_Side* side);

// The side's haunch in the layouts whose set-up clears the haunch flag (the column head of
// variant 2): the beam check's haunch with a usable angle. Angle in radians, 0 without one.
double Get_Screen_Raw_Haunch_Angle(const Screen_Side* side);
// The joint's intermediate plate (welded splice or diagonal corner) leaves the beam end open.
bool Has_Screen_Open_Edge(const Screen_Frame* f);

// The two plates of the mitred frame corner in px: P0 on the face between them at their upper
// end, u_o before the column's far face on the diagonal through the beam's lower edge at the
// near face; the step (tx, ty) across one plate towards the beam and (lx, ly) along the plate.
// The beam ends on the beam-side face P0 + (tx, ty), the column on the face between the plates.
struct Screen_Inclined_Face {
    int x0, y0, tx, ty, lx, ly;
    double cg, sg, tg;
};
Screen_Inclined_Face Get_Screen_Inclined_Face(const Screen_Frame* f, const Screen_Side* side, int form);
// Where a beam edge through (x, y), rising by tan_b per px away from the connection, meets the
// plates' beam-side face.
void Calc_Screen_Face_Crossing(const Screen_Inclined_Face& q, int form, double tan_b, int x, int y, int* xc, int* yc);

// The four corners in Sketch_Point_X/Y[first .. first + 3] filled in the colour.
void Fill_Screen_Corners(int first, int colour);
// A black edge of width 1 between two corners of the buffer.
void Draw_Screen_Corner_Edge(const Screen_Frame* f, int i, int j);
// Filled, then its four edges in black.
void Draw_Screen_Corner_Plate(const Screen_Frame* f, int first, int colour);
void Set_Screen_Corner(int i, int x, int y);

// A fillet weld: grey triangle with black outline, leg in px, start and opening in radians.
// Draw_Screen_Weld_Form takes the angles as the right-side form states them and mirrors them
// about the vertical for the left-side form (form -1: start pi - start, opening -opening).
void Draw_Screen_Weld(const Screen_Frame* f, int x, int y, int leg, double start, double opening);
void Draw_Screen_Weld_Form(const Screen_Frame* f, int form, int x, int y, int leg, double start, double opening);
// The leg of a fillet weld of throat a (mm) in a corner of the opening, in px: a / cos(opening / 2).
int Calc_Screen_Weld_Leg(const Screen_Frame* f, double a, double opening);

// The side's bolt in px from the set-up (Screen_Bolt_Px: screen_chain.h).
Screen_Bolt_Px Get_Screen_Bolt_Px(const Screen_Side* side);
