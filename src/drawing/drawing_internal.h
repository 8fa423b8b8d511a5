// Shared state of one printed joint drawing while it is drawn: the joint copy, the extents and
// scale, the window and plot switches, the side frame the elevation elements are placed in,
// and the element drawers of the elevation and the section views.
#pragma once

#include <cstdio>
#include <vector>

#include "drawing/drawing_extents.h"
#include "graphics/gr_ink.h"
#include "joint/end_plate_layout.h"
#include "joint/joint_record.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_bolts.h"

// Drawing roles: palette slots and fill patterns.
constexpr int DR_BODY = 5, DR_BODY_PATTERN = 34;
constexpr int DR_FLANGE = 6, DR_FLANGE_PATTERN = 26;
constexpr int DR_STIFFENER = 15, DR_STIFFENER_PATTERN = 26;
constexpr int DR_PLATE = 16, DR_PLATE_PATTERN = 43;
constexpr int DR_WELD = 2, DR_WELD_PATTERN = 64;
constexpr int DR_BOLT = 10, DR_BOLT_PATTERN = 59;
constexpr int DR_LAYER = 13, DR_LAYER_PATTERN = 26;
constexpr double DR_TEXT = 0.1;  // text height of every dimension, cm
constexpr double DR_SQRT2 = 1.4142135623730951;
constexpr double DR_PI = 3.14159265358979323846;
constexpr double DR_DEG = DR_PI / 180.0;

// The weld labels of one drawing window, placed once everything else of it is drawn: each at
// its weld point or at another point along its weld, in the first of its leader directions and
// lengths whose text and symbol stand clear of every line, text and label drawn before.
struct Drawing_Label_Request {
    double x, y;            // the weld point the leader starts from
    double x2, y2;          // the weld runs on to here: points between may carry the label too
    double a;               // throat, mm
    int direction;          // 0 up-right, 1 up-left, 2 down-left, 3 down-right
    bool both;              // the symbol of a weld on both sides
};

// The ink's lines by the cells of a grid over them, so that a place is tested against the lines
// near it only: lines [0, lines) stand in every cell their bounds reach (one that reaches many in
// `wide`); the lines drawn after the grid was laid (the labels placed so far) are tested one by one.
struct Ink_Line_Grid {
    double x0 = 0, y0 = 0, per_cell_x = 1, per_cell_y = 1;  // origin, cells per drawing unit
    std::size_t lines = 0;
    std::vector<int> first;    // cell c holds entries[first[c] .. first[c + 1])
    std::vector<int> entries;  // line numbers, cell by cell
    std::vector<int> wide;
};

struct Drawing_Labels {
    double k = 1;           // mm of the drawing per cm of paper
    GR_Ink ink;             // what the window holds so far
    Ink_Line_Grid grid;     // its lines as they stood when the placing began
    std::vector<Drawing_Label_Request> waiting;
    Drawing_Labels() = default;
    Drawing_Labels(const Drawing_Labels&) = delete;
    Drawing_Labels& operator=(const Drawing_Labels&) = delete;
    ~Drawing_Labels();      // stops keeping the window's ink
};

// Starts keeping what the open window draws.
void Begin_Drawing_Labels(Drawing_Labels* labels, double k);
// Draws the waiting labels, each clear of the ink drawn before it.
void Place_Drawing_Labels(Drawing_Labels* labels);
// Stops keeping the window's ink.
void End_Drawing_Labels(Drawing_Labels* labels);

struct Drawing_Context {
    const Joint_Record* joint;
    Joint_Geometry_Record* g;   // a copy: the drawing never writes into the caller's joint
    Joint_Drawing_Extents e;
    int selection;
    int load_kind;
    int result_mode;
    double k;                   // mm of the joint per cm of paper
    double W2;                  // the drawing width W' with the free space at the right
    int m_r, m_t;               // margin counts right and top
    bool plot;                  // the plot file is open
    FILE* list;
    Drawing_Labels* labels;     // the weld labels of the window, placed last
};

// The place of one side in the elevation.
struct Side_Frame {
    int k;                      // side block
    double d;                   // +1 side 0 (right of the face), -1 side 1
    double x_c;                 // connection face: column face or joint plane
    double y_u, y_l;            // beam's upper and lower edge at the connection
    double alpha;               // beam inclination, radians
    const Joint_Side_Record* s;
    const Profile_Record* b;    // section at the connection
    double t_sep, t_p;
};

void Set_Side_Frame(const Drawing_Context* c, int k, Side_Frame* f);
// A label direction as the corner lies for side 0, mirrored for side 1 (0 <-> 1, 2 <-> 3).
inline int Side_Direction(const Side_Frame* f, int direction) { return f->k == 1 ? direction ^ 1 : direction; }

// Configurations with variants: the general beam-to-column joint and the column head.
inline bool Is_Variant_Config(const Joint_Geometry_Record* g)
{
    return g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD;
}
// Variant 3 of the general beam-to-column joint: the corner cut by an inclined face.
inline bool Is_Inclined_Face(const Joint_Geometry_Record* g)
{
    return g->config == JOINT_FRAME_CORNER && g->variant == 3;
}
// Variant 2: the beam runs over the column, its end plate lies under it on the column's end.
inline bool Is_Plate_Under_Beam(const Joint_Geometry_Record* g) { return Is_Variant_Config(g) && g->variant == 2; }

// The set-up every window of the drawing gets: the stream lines " 8 6", " 7 9", " 4 1" and the
// solid line, dimension flags 8 and colour slot 0.
void Write_Drawing_Preamble();
// A figure window of its own (scale sx cm per mm) with that set-up, and its end.
void Open_Drawing_Figure(FILE* list, double x1, double y1, double x2, double y2, double sx);
void Close_Drawing_Figure();
// "Details (Schnitt A - A)" ("B - B" for side 1 of a two-sided joint) after reserving the space;
// with cut_b the fixed "(Schnitt B-B)" of the cut marked B under the beam.
void Write_Details_Heading(FILE* list, const Joint_Geometry_Record* g, int side, double reserve_cm,
                           bool cut_b = false);
// Back to the full width and below the figures printed side by side.
void End_Figure_Block(FILE* list);
// The open cut of a member: thin in the body colour, in the plot file pen 6 line type 3.
void Draw_Cut_Line(const Drawing_Context* c, double x1, double y1, double x2, double y2);
// The options of a profile cut in the open window at scale k, its upper edge's middle at
// (x, y): filled, heavy black outline.
Sketch_Options_Record Get_Section_Cut_Options(double x, double y, double k, int fill_slot);
// A profile cut in the open window with its upper edge's middle at (x, y).
void Draw_Section_Cut(const Profile_Record* p, double x, double y, double k, int fill_slot);
// A rolled beam with a haunch welded on below it: its cut shows the beam (depth and flanges as
// cut by the inclined joint plane) and the haunch of its own, a T whose flange lies at y_low,
// the lower edge of the section at the joint; the options hold place, scale and style.
bool Is_Haunched_Rolled_Beam(const Joint_Side_Record& s);
// A haunch on both flanges: the second one lies on top of the beam. Over a column head (variant
// 2) the second haunch is the one mirrored at the column's far face instead (Has_Far_Face_Haunch).
inline bool Has_Upper_Haunch(const Joint_Geometry_Record* g, const Joint_Side_Record& s)
{
    return s.haunch_present && s.haunch_both_faces && !(g->config == JOINT_COLUMN_HEAD && g->variant == 2);
}
// How far the beam's upper edge lies below the connection's upper edge: the upper haunch's height.
double Upper_Haunch_Height(const Joint_Geometry_Record* g, const Joint_Side_Record& s);
// The beam stub's lower edge at the connection face as drawn: the beam's plumb depth below its
// upper edge (under an upper haunch); a haunch of the lower flange hangs h_v further down.
double Calc_Stub_Lower_Edge(const Joint_Geometry_Record* g, const Side_Frame* f);
void Draw_Haunched_Beam_Cut(const Joint_Geometry_Record* g, const Joint_Side_Record& s, double y_low,
                            Sketch_Options_Record options);
// A connection plate's four corners: filled, then outlined heavy in black in one element.
void Draw_Plate_Filled_Outlined(double* xs, double* ys);
// Plot layer and pen of the following elements (nothing without a plot file).
void Select_Drawing_Plot(const Drawing_Context* c, int layer, int pen);
// Black dimension of text height 0.1 cm on plot layer 2 pen 0.
void Draw_Drawing_Dimension(const Drawing_Context* c, double x1, double y1, double x2, double y2, int mode);
void Draw_Drawing_Weld(double x, double y, double a, double t1, double dt);
// A fillet weld of throat a in a corner of opening phi from its first leg theta (legs
// a / cos(phi / 2)); mirrored about the connection line (theta -> pi - theta, phi -> -phi) when
// asked, as side 1 draws it.
void Draw_Drawing_Corner_Weld(double x, double y, double a, double theta, double phi, bool mirror);
// Side k's tension plate (or stiffener) through the column; thickness 0 without one.
Plate_Record Get_Drawing_Tension_Plate(const Joint_Geometry_Record* g, int k);
// A weld label at (x, y), placed with the window's other labels once everything else is drawn.
void Draw_Drawing_Label(const Drawing_Context* c, double x, double y, double a, int direction, bool both);
// The same for a weld that runs from (x, y) to (x2, y2): the label may stand at any point of it.
void Draw_Drawing_Label_Along(const Drawing_Context* c, double x, double y, double x2, double y2, double a,
                              int direction, bool both);

// Cover-plate splice: top of the plate stack and the upper faces of the left and right beams.
void Get_Cover_Splice_Levels(const Drawing_Context* c, double* stack_top, double* upper_L, double* upper_R);
// The centre line of the web cover plate in the elevation.
double Get_Cover_Web_Plate_Centre(const Drawing_Context* c);

// The beam-to-plate fillet welds seen on the plate's face; the overhangs decide which outer and
// inner flange welds fit (a welded side passes large ones).
struct Weld_Band_View {
    double x_c, y_t;     // plate centre line and the beam's upper edge
    double b_p, h_p;     // plate width and height
    double u_o, u_u;     // plate overhangs above and below the beam
    bool labels;
    double k;            // label size
    Drawing_Labels* queue = nullptr;   // the labels wait there to be placed last (none: drawn at once)
    int lower_direction = 2;           // label direction of the outer weld below the lower flange
    bool web_label_each_face = false;  // a single label on each web face instead of one double one
};
void Draw_Beam_Weld_Bands(const Joint_Side_Record& s, const Profile_Record& p, double alpha, const Weld_Band_View& v);
// The same with the lower flange's welds at their own angle (a haunch's flange at alpha_v).
void Draw_Beam_Weld_Bands(const Joint_Side_Record& s, const Profile_Record& p, double alpha, double alpha_lower,
                          const Weld_Band_View& v);


// The inclined face of variant 3 in the side's own frame (x measured from the connection line
// toward the side, y down): the line between the two plates runs from P1, u_o before the
// column's far face, along (cos g, sin g) down to the beam's lower edge at the near face; the
// beam-side face of the plates lies t_p off it at P2. u_o and t_p are the side's, or for a
// welded side those of the intermediate plate (overhang above, half its thickness).
struct Inclined_Face {
    double cg, sg, tg;
    double p1x, p1y, p2x, p2y;
    double t_p, l_p, u_o, u_u;
};
bool Get_Inclined_Face(const Drawing_Context* c, const Side_Frame* f, Inclined_Face* face);
void Draw_Drawing_Column(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Stiffeners(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Beam(const Drawing_Context* c, const Side_Frame* f, bool mirrored_half);
// How far the beam stub's near end (and its haunch's face) stands off the connection line beside
// half the separating layer: the end plate, the cleats' gap, half the cover-plate splice's gap.
double Calc_Stub_Face_Gap(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_End_Plates(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Bolts(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Bolt_Label(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Welded(const Drawing_Context* c, const Side_Frame* f);
// The depth of a welded splice's beams at the joint (flange, web, flange), dimensioned beside the
// far end of the side's beam before its mirrored half is drawn; nothing with a column.
void Draw_Welded_Splice_Depth_Chain(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Cover_Splice(const Drawing_Context* c, const Side_Frame* f);
// The fillers in the cover-plate splice's left beam between its flanges and the plates that lie
// off them, drawn with that beam after its body and before its flanges.
void Draw_Drawing_Cover_Fillers(const Drawing_Context* c, const Side_Frame* f);
// The edge distances and gauges across an end plate (e2, p2, w, p2, e2 for four bolts a row),
// right to left at height y, the plate's middle at x_c.
void Draw_Plate_Gauge_Chain(const End_Plate_Layout& v, double x_c, double y);
// Whether a drawn side of the joint has rows of four bolts: its section view dimensions their
// gauges on a line of its own below the view.
bool Has_Four_Bolt_Rows(const Joint_Geometry_Record* g, int selection);
// Flange cleats at both beam flanges with the names of their legs.
void Draw_Drawing_Cleats(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Axes(const Drawing_Context* c, const Side_Frame* f);
// The section mark "A" ("B" for side 1 of a two-sided joint) beside the connection; drawn before
// the weld labels, which keep clear of it.
void Draw_Drawing_Section_Mark(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Chains(const Drawing_Context* c, const Side_Frame* f);
void Draw_Drawing_Web_Plate_Note(const Drawing_Context* c);
void Draw_Drawing_Section(const Drawing_Context* c, const Side_Frame* f);
// The detail figure of a welded side after the main drawing; returns its width in cm + 2.0.
double Draw_Welded_Detail_Figure(const Drawing_Context* c, int side, double k_given);
// The cuts through the two beams of a cover-plate splice, centred on x_v within the width B.
void Draw_Drawing_Cover_Section(const Drawing_Context* c, const Side_Frame* f, double x_v, double B);
// The bolted end-plate splice inside the beam of a welded side, and its figure after the main
// drawing (returns its width in cm + 2.0, 0 without such a side).
bool Has_Beam_Endplate_Splice(const Joint_Geometry_Record* g, int side);
void Draw_Drawing_Endplate_Splice(const Drawing_Context* c, const Side_Frame* f);
double Draw_Endplate_Splice_Figure(const Drawing_Context* c, int side, double k_given, double offset_cm);
// The corner snipe of the column's web stiffeners: the given cut-out, else 1.5 times the corner of
// the column section. In the elevation the hidden ends of the snipes of a stiffener at level y
// (at the far flange too with far_end); after the main drawing, offset_cm right of the figures
// before it, a cut through the column at a stiffener with its snipes and widths.
double Get_Stiffener_Snipe(const Joint_Geometry_Record* g, double cutout);
void Draw_Hidden_Snipe_Ends(const Drawing_Context* c, const Side_Frame* f, double x_n, double x_s, double y, double t,
                            bool far_end);
void Draw_Stiffener_Snipe_Figure(const Drawing_Context* c, int side, double k_given, double offset_cm);
// The beam's web plate over a support in variant 2 (with its note), and the note
// "Stegblechverstärkung (…seitig), t = …" at the figure's lower left corner.
void Draw_Drawing_Beam_Web_Plate(const Drawing_Context* c, const Side_Frame* f);
void Write_Web_Plate_Note(const Drawing_Context* c, int count, double t);
