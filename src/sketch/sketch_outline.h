// Outline polygons of the profile kinds for the printed sketches: rounded corners as quarter arcs
// of five points, the kinds' point lists about their reference point, and the mirror switches.
#pragma once

struct Profile_Record;
struct Plate_Record;

constexpr int SKETCH_OUTER_POINTS = 50;
constexpr int SKETCH_INNER_POINTS = 30;

// Profile type groups of the sketches.
enum Sketch_Kind_Group {
    SKETCH_NONE, SKETCH_FLAT, SKETCH_ROUND, SKETCH_ANGLE, SKETCH_I, SKETCH_CHANNEL, SKETCH_RHS, SKETCH_TUBE,
    SKETCH_T, SKETCH_Z, SKETCH_BOX, SKETCH_TRAPEZOID
};
Sketch_Kind_Group Get_Sketch_Kind_Group(int type);

struct Sketch_Outline {
    int n_outer;
    int n_inner;  // hollow sections: rectangular hollow 20, box girder cell 4, else 0
    double xs[SKETCH_OUTER_POINTS], ys[SKETCH_OUTER_POINTS];
    double ixs[SKETCH_INNER_POINTS], iys[SKETCH_INNER_POINTS];
};

// x = x0 + rx sin t, y = y0 - ry cos t, t = (k0 + k) (pi/2)/(n + 1), k = 1..n; reversed when
// order < 0.
void Calc_Quarter_Arc_Points(double x0, double y0, double rx, double ry, double* xs, double* ys, int k0, int n,
                             int order);
// The outline of the profile about (x0, y0); round bars and tubes give no points (circles).
void Build_Profile_Outline(const Profile_Record* p, double x0, double y0, int mirror_y, int mirror_x,
                           Sketch_Outline* out);

// The same outline in screen pixels about the pixel point (x0, y0), scale in px per mm: every
// length becomes R(scale L) on its own (Round_To_Int_Bias), the arc points are rounded from the
// pixel radius. A scale of 0 builds in mm.
void Build_Profile_Outline_Scaled(const Profile_Record* p, double x0, double y0, double scale, int mirror_y,
                                  int mirror_x, Sketch_Outline* out);
// The section through a transverse stiffener left of the web of an I section about (x0, y0), the
// middle of its upper edge: 12 points, the outer corner at the upper flange, five of the cut at
// the upper web corner, five of the lower cut, the outer corner at the lower flange. The width is
// the plate's, else the given outstand. Cuts su and sl above 0.1 are quarter circles about the
// corner; a negative cut leaves the corner square; other ones are the straight weld chamfers
// chamfer_o and chamfer_u (a sqrt2) of a welded section or the root fillet of a rolled one. A
// stiffener shorter than the clear web height stands on the lower flange, or hangs from the upper
// one when at_top is set.
void Build_Stiffener_Section(const Profile_Record* p, const Plate_Record* st, double outstand, double su, double sl,
                             int at_top, double chamfer_o, double chamfer_u, double x0, double y0, double xs[12],
                             double ys[12]);
// The horizontal width t_w / cos(alpha) of a box girder's inclined web.
double Calc_Box_Web_Width(const Profile_Record* p);

// The outline of the profile with the upper left corner of its bounding box at (*ref_x, *ref_y)
// (0, 0 when not given), turned by rotation_deg about the point the kind is built around; inner
// gives the inner outline of a hollow section or tube. Angles are built a quarter turn further and
// mirrored the other way in y. The reference point and the further point (px, py), when given, are
// turned the same way. xs and ys hold SKETCH_OUTER_POINTS points.
void Build_Sketch_Outline(const Profile_Record* p, int mirror_y, int mirror_x, int inner, double* ref_x,
                          double* ref_y, double rotation_deg, int* count, double* xs, double* ys,
                          double* px = nullptr, double* py = nullptr);
