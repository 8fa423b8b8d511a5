// Where a side's end view of the screen joint drawing lies: its width and centre line, shared by
// the view and its dimension chains.
#pragma once

struct Screen_Frame;
struct Screen_Side;
struct Profile_Record;

// The section the view shows at the face: a copy the caller owns (the diagonal frame corner cuts
// the beam obliquely, so its flanges and depth grow by 1 / cos(pi/2 - (alpha + gamma))).
void Get_Screen_End_View_Section(const Screen_Frame* f, const Screen_Side* side, Profile_Record* p);
// W_v: the larger flange width of the section, at least the end plate's or the cleats' width.
double Get_Screen_End_View_Width(const Screen_Side* side, const Profile_Record* p);
// x_c: right of the elevation the view's left edge plus half its width, left of it its right
// edge less half its width.
int Get_Screen_End_View_Centre(const Screen_Frame* f, const Screen_Side* side, const Profile_Record* p);

struct Joint_Geometry_Record;

// The band the captioned plans of the flange cover plates take at the bottom of the area: its
// height in px at the scale; with a scale below 0.001 only its fixed part (captions and gaps),
// the plates' widths in mm going to plates_mm (when not null) for the fit to scale.
int Calc_Screen_Cover_Caption_Height(const Joint_Geometry_Record* g, double scale, double* plates_mm);
