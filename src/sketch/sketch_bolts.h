// Bolt symbols of the printed sketches: hexagon and circle outlines, head and nut, shank end, the
// side view through a clamped plate package and the view along the bolt axis.
#pragma once

#include "fastener/bolt.h"   // Bolt_Sizes, Get_Bolt_Sizes

// Corners at (x + r sin(k 60deg), y + r cos(k 60deg)); the circle is a 16-gon the same way.
void Draw_Sketch_Hexagon(int fill_slot, int fill_pattern, int line_code, double x, double y, double r,
                         int outline_slot);
void Draw_Sketch_Circle(int fill_slot, int fill_pattern, int line_code, double x, double y, double r,
                        int outline_slot);
// Orientations 1 and 3 build along y; 0 and 2 turn the shape a quarter about (x, y).
void Draw_Sketch_Bolt_Head(int orientation, int fill_slot, int fill_pattern, double x, double y, double straight,
                           double chamfer_far, double chamfer_bearing, double width, int outline_flag);
void Draw_Sketch_Bolt_End(int orientation, int fill_slot, int fill_pattern, double x, double y, double width,
                          double length, int outline_flag);
// (a, b) and (c, d): where the bolt axis meets the two outer faces of the package; e shank radius,
// f half the head width, g head height, h nut height, l and m washer thicknesses at head and
// nut, o half the washer width.
void Draw_Sketch_Bolt_Side(double a, double b, double c, double d, double e, double f, double g, double h,
                           double l, double m, double o, int orientation, int fill_slot, int fill_pattern,
                           int outline_flag);
// Side view along an axis turned by angle (radians): (x0, y0) on the axis at the head-side face of
// the package, the nut-side face at x0 - L before turning; e shank radius, f half the head width,
// g head size (the head is 1.2 g long), n nut height, l1 and l2 washer thicknesses at head and
// nut, o half the washer width.
void Draw_Sketch_Bolt_Rotated(double x0, double y0, double L, double e, double f, double g, double n, double l1,
                              double l2, double o, double angle, int fill_slot, int fill_pattern, int outline_flag);
void Draw_Sketch_Bolt_Plan(double x, double y, double hole_r, double hex_r, double washer_r, int head_fill_slot,
                           int fill_pattern, int line_slot, int line_code);
// Unfilled plan view: circles of radius r3 and r1 and the hexagon of radius r2, each above 0.1.
void Draw_Sketch_Bolt_Plan_Outline(double x, double y, double r1, double r2, double r3, int line_code,
                                   int line_slot);
// Draw_Sketch_Circle when r > 0.1, else nothing.
void Draw_Sketch_Circle_Checked(double x, double y, double r, int fill_slot, int fill_pattern, int line_code,
                                int outline_slot);
// Slotted hole of width w and overall length l (along x before turning by angle_deg degrees),
// centred on (x, y): two semicircles of 8 steps joined by straight sides, 18 points.
void Draw_Sketch_Slot_Hole(double x, double y, double w, double l, double angle_deg, int fill_slot, int fill_pattern,
                           int line_code, int outline_slot);
