// Outline geometry of a profile-manager profile as a section sketch model: centre lines,
// tapered flanges and webs, curved walls and the rolled radii, in cm from the top left corner.
#pragma once

#include "material/profman.h"
#include "material/section_sketch.h"

Section_Sketch_Record* Build_Profile_Outline(const Profile_Manager_Record* record);
// Point where the two vertex circles of the ellipse y²/A² + x²/B² = 1 touch; out: x, y, B - x, A - y.
void Solve_Ellipse_Arc_Point(double A, double B, double* out);
// Circular hollow section of outer diameter D and wall t: two half-circle elements.
Section_Sketch_Record* Build_Circle_Tube_Outline(double D, double t);
// Elliptical hollow section h × b with wall t: four arcs through the four vertices.
Section_Sketch_Record* Build_Ellipse_Tube_Outline(double h, double b, double t);
