// Extents of the printed joint drawing: for every drawn side the stub length, width, reference
// level, depth and height and the free space beside its section view; the total width W and
// height H; and the x of each side's connection face. All mm of the joint.
#pragma once

#include "joint/joint_geometry_record.h"

struct Drawing_Side_Extent {
    int drawn;
    double t_sep;    // separating layer or intermediate plate at the joint line
    double t_p;      // end-plate thickness (0 without end plate)
    double L_s;      // stub length beyond the connection
    double S;        // beam length shown
    double width;    // the side's share of W (the column included where it counts)
    double width_1;  // W_i': the side without the column, single
    double y0;       // beam's upper edge at the connection
    double D;        // depth below y0
    double height;
    double s_free;   // free space beside the section view
    double B;        // width of the section view
    double x_face;   // connection face: the column face toward the side, or the joint plane
    int haunch_cut;
    int ribs;        // triangular ribs drawn
};

struct Joint_Drawing_Extents {
    Drawing_Side_Extent side[2];
    int has_column;
    int cover_splice;
    int symmetric;
    double h_c;      // column depth; without a column the beam depth
    double W, H;
    double y_shift[2];  // lowering of each side by the offset between the beams
};

// The connection section of a side: the beam check's section in the joint when it was set.
const Profile_Record* Get_Drawing_Profile(const Joint_Side_Record* side);
// Width of side k's section (end) view: the widest flange seen there (beam or haunch section,
// column, the left beam of a cover-plate splice) and the connection's plates (end plate, cleats,
// the web cover plates with their fillers around the web, the intermediate plate of a welded
// splice, and with inclined_face_plate also that of the welded diagonal frame corner).
double Calc_Side_View_Width(const Joint_Geometry_Record* g, int k, bool inclined_face_plate);
bool Is_Side_Drawn(const Joint_Geometry_Record* g, int selection, int k);
bool Has_Drawing_Ribs(const Joint_Geometry_Record* g, int k);
// A beam over the column head (variant 2) with a haunch on both faces: the column head is
// symmetric under the beam, the second haunch hangs mirrored at the column's far face (a welded
// beam's lower flange is welded to it at its tip, L_v beyond that face).
bool Has_Far_Face_Haunch(const Joint_Geometry_Record* g, int k);
// The head plate ("Kopfplatte") on the column's end, as the printed and the screen drawing show
// it for side k: the joint's head-plate thickness above 0.1 mm on an end-plate side of the
// vertical or horizontal frame corner, and of the column head with the tilted end when both its
// sides have end plates; 0 otherwise.
double Get_Drawing_Head_Plate_Thickness(const Joint_Geometry_Record* g, int k);
// How far the column's stiffener levels, measured from side 0's reference level, are to be
// reduced for side k: for side 1 of a joint with both sides the offset between the beams, in the
// column head with the tilted end (variant 1) the offset of the beams' seats on the column, that
// is also less side 0's and plus side 1's end-plate thickness times the tangent of its
// inclination. 0 otherwise.
double Calc_Side_Stiffener_Offset(const Joint_Geometry_Record* g, int k);
// How far the end plate under a beam running over the column (variant 2 of the frame corner and
// the column head) stands beyond the column's far face, mm: its length less its overhang u_u
// beyond the near face and the column depth (negative where it ends short of the far face).
// 0 for other joints and sides without an end plate.
double Calc_Plate_Under_Beam_Reach(const Joint_Geometry_Record* g, int k);
// How far the two plates of the mitred frame corner's inclined face (variant 3) and the bolts
// through them stand beyond the column's far face, mm, for the printed and the screen drawing:
// the plates' upper end lies u_o up the face from the far face's corner, the column-side plate
// t_p across it, and the nut with its washer (T_P + 1.5 T_M with the shank's end) stands square
// to it; the nut is taken at the plate's end, or further up where e_1 is less than the half
// width of its washer or nut. For a welded side the intermediate plate's overhang and half its
// thickness. 0 for other joints and for a face at 0 or 90 degrees.
double Calc_Inclined_Face_Reach(const Joint_Geometry_Record* g, int k);
// Returns 0 when nothing is to be drawn (W or H below 0.001).
int Calc_Joint_Drawing_Extents(const Joint_Geometry_Record* g, int selection, Joint_Drawing_Extents* e);
