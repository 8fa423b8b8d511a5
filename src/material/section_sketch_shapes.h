// Section sketch models of welded and standard shapes built straight from their dimensions:
// box girders, trough, welded I, rectangular box, channel, T, angle, Z, tubes and flat bar.
// Coordinates in the caller's unit, y to the right and z downwards from the top edge.
#pragma once

#include "material/section_sketch.h"

// Webs inset by e from the flange edges; e <= t_w/2 gives the closed box with flush webs.
Section_Sketch_Record* New_Box_Girder_Sketch(double h, double b, double t_f, double t_w, double e);
// Top flange b × t_f, two webs t_w inset by f, feet t_p reaching g outwards with the width w.
Section_Sketch_Record* New_Trough_Sketch(double h, double b, double t_f, double t_p, double t_w, double f, double g,
                                         double w);
// Top flange overhanging by f, bottom flange raised by g above the webs' lower ends.
Section_Sketch_Record* New_Box_Girder_Overhang_Sketch(double h, double b, double t_o, double t_u, double t_w,
                                                      double f, double g);
Section_Sketch_Record* New_I_Section_Sketch(double h, double b_o, double b_u, double t_o, double t_u, double t_w);
Section_Sketch_Record* New_Rect_Box_Sketch(double h, double b, double t_f, double t_w);
Section_Sketch_Record* New_Channel_Sketch(double h, double b, double t_f, double t_w);
Section_Sketch_Record* New_T_Section_Sketch(double h, double b, double t_f, double t_w);
// Vertical leg h × t_1, horizontal leg b × t_2.
Section_Sketch_Record* New_Angle_Sketch(double h, double b, double t_2, double t_1);
Section_Sketch_Record* New_Z_Section_Sketch(double h, double b, double t_f, double t_w);
// h == b: circular hollow section of diameter h; otherwise the four-arc elliptical one.
Section_Sketch_Record* New_Tube_Sketch(double h, double b, double t);
Section_Sketch_Record* New_Flat_Sketch(double h, double t);
