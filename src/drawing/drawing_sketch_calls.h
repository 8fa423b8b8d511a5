// The few sketch primitives the printed joint drawing draws with: filled and outlined polygons,
// rectangles and bands, fillet-weld triangles and weld labels, bolts in side and plan view and a
// plain profile cross-section. Coordinates are mm of the structure in the open window, y down.
#pragma once

#include "material/material.h"
#include "material/profile.h"

// Turns (x, y) about (cx, cy) by the angle (radians, counter-clockwise on paper, y down); an
// angle within 0.001 of a quarter turn uses that quarter turn's sine and cosine.
void Turn_Elevation_Point(double cx, double cy, double angle, double* x, double* y);

void Draw_Elevation_Polygon(int n, const double* xs, const double* ys, int fill_slot, int fill_pattern, int width_code,
                         int outline_slot);
void Draw_Elevation_Rect(double x1, double y1, double x2, double y2, int fill_slot, int fill_pattern, int width_code,
                      int outline_slot);
// The band's offset is the fixed vector (w/2, h/2), not the segment's normal.
void Draw_Elevation_Thick_Segment(double x1, double y1, double x2, double y2, double w, double h, int fill_slot,
                               int fill_pattern, int width_code, int outline_slot);
void Draw_Elevation_Rect_Rotated(double x, double y, double w, double h, double angle, int fill_slot, int fill_pattern,
                              int width_code, int outline_slot);
// Legs of length a from (x, y) at t1 and t1 + dt (0 along +x, pi/2 toward smaller y).
void Draw_Elevation_Weld_Triangle_At(double x, double y, double a, double t1, double dt, int fill_slot, int width_code,
                                  int outline_slot);
// Quadrant 0: legs +x and -y; 1: -y and -x; 2: -x and +y; 3: +y and +x.
void Draw_Elevation_Weld_Triangle(double x, double y, double a, int quadrant, int fill_slot, int width_code,
                               int outline_slot);
// Leader, reference line, "a%.0lf" and the fillet symbol; direction 0..3 as the knee lies.
void Draw_Elevation_Weld_Label(double x, double y, double a, int direction, double size, int fill_slot, int width_code,
                            int outline_slot);
void Draw_Elevation_Weld_Label_Double(double x, double y, double a, int direction, double size, int fill_slot,
                                   int width_code, int outline_slot);

// Side view of a bolt through a plate package from the head-side face (a, b) to the nut-side
// face (c, d): e shank radius, f half head width, g head height, h nut height, l and m washer
// thicknesses under head and nut, o half washer width; orientation 0 +x, 1 +y, 2 -x, 3 -y.
void Draw_Elevation_Bolt_Side(double a, double b, double c, double d, double e, double f, double g, double h, double l,
                           double m, double o, int orientation, int fill_slot, int fill_pattern, int outline_flag);
// Side view along the axis turned by the angle; (x0, y0) on the head-side face, nut side at x0 - L.
void Draw_Elevation_Bolt_Rotated(double x0, double y0, double L, double e, double f, double g, double n, double l1,
                              double l2, double o, double angle, int fill_slot, int fill_pattern, int outline_flag);
// Seen along the axis: washer circle, hexagon and the dashed hole.
void Draw_Elevation_Bolt_Plan(double x, double y, double hole_r, double hex_r, double washer_r, int head_fill_slot,
                           int fill_pattern, int line_slot, int width_code);

// Options of a profile cross-section drawn into an open window or a window of its own.
struct Elevation_Options_Record {
    double scale;            // mm per cm of paper; 0: fit into a window of its own
    int fill_slot;
    int fill_switch;
    int outline_slot;
    int stiffener_count;
    Plate_Record stiffener_plate;
    double stiffener_position;
};

void Clear_Elevation_Options(Elevation_Options_Record* options);
// The cross-section with its upper edge's middle at (x, y); with options scale 0 it opens a
// fitted window of its own in the list and closes it. Returns the scale used (mm per cm).
double Draw_Elevation_Profile_Section(FILE* list, const Profile_Record* profile, double x, double y,
                                   const Elevation_Options_Record* options);
