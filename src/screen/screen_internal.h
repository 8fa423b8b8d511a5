// Values shared by the stages of the screen joint drawing: the frame's flags, scale and shared
// colours, and per side the angles, plates, levels and pixel origin worked out once at the start
// of the side. Stages only read them. Lengths in mm, pixel values marked _px.
#pragma once

#include "joint/joint_geometry_record.h"
#include "screen/screen_joint.h"

struct Screen_Frame {
    const Joint_Geometry_Record* g;
    int x1, y1, x2, y2;            // the (fitted) rectangle
    double scale;                  // px per mm
    // configuration flags
    int has_column;
    int corner_vertical, corner_horizontal, corner_diagonal;
    int head_inclined, head_variant_2;
    int cover_splice;
    // colours (GUI indices)
    int c_pale_blue, c_blue_grey, c_light_grey, c_grey_violet, c_pale_green, c_weld, c_black, c_blue, c_red,
        c_green, c_orange;
    // cover-plate splice: per splice record (0 top flange, 1 web, 2 bottom flange)
    double sp_t[3], sp_half_b[3], sp_half_l[3], sp_inner_t[3], sp_inner_b[3];
    double filler_outer, filler_inner;
    double level_diff[2];
    // fit results
    double L;                      // drawing's left edge to the reference line, mm
    double U[2];                   // height above side k's top beam edge, mm
    double S[2];                   // stub of side k, mm
    int end_view_x[2];             // left edge of side k's end view, px
    int end_view_w[2];             // width of side k's end view, px
    // scaled shared values
    int half_px, sqrt2_px, two_px, hundred_px;
    int h_c_px, t_fc_px;           // column depth and flange thickness
    // frame, further values
    double R[2];                   // reach of side k from the reference line, mm
    double H_total, W_total;       // measured height and width of the drawing, mm
    int selected[2];               // side k is present and drawn in detail
    double sp_filler_outer[3], sp_filler_inner[3];   // signed fillers of each splice record
    int chain_gap_px[2];           // room in px the fit adds between the elevation and side k's
                                   // end view for the side's plate chains (0 without them)
    int bottom_band_px;            // a plate under the beam running over the column: px at the
                                   // bottom kept for its chains below the column's cut end
    int left_room_px;              // fitted horizontal frame corner of the right side: px kept
                                   // left of the drawing for "links" beyond its plate's far end
    int below_px;                  // fitted end-plate splice or mitred corner: px kept at the
                                   // bottom of the rectangle (SKETCH_SPLICE_BELOW_BOX)
    int column_bottom;             // y of the column's cut end (elevation and end view), px
    int margin_px;                 // room in px left and right of the drawing for the labels the
                                   // end views' chains set beyond their outer stops (0 for the
                                   // elevation only)
    int caption_y;                 // cover-plate splice: top of the band of plate captions and
                                   // plans below the drawing (y2 ends the drawing above it), px
};

// The drawing measured at scale 1 (mm): per present side its stub, height above the beam, beam
// band, depth below it, reach from the reference line and end-view width.
struct Screen_Extent {
    double S, U, B, D, R, view;
    double F;                      // reach beyond the column's far face of a beam running over the
                                   // column (horizontal frame corner, column head of variant 2)
};
struct Screen_Measure {
    Screen_Extent side[2];
    double W, H;                   // total width (end views included unless elevation only) and height
    double L;                      // left edge to the reference line on the right side's beam side
    double U[2];                   // height above side k's top beam edge, equalised and offset
    double view_x[2];              // left edge of side k's end view from the left edge
};
// Needs the frame's geometry, flags and splice values; reads no scale.
void Measure_Screen_Joint(const Screen_Frame* f, Screen_Measure* m);

struct Screen_Side {
    int k;                         // 0 right, 1 left
    int d;                         // +1 right, -1 left
    const Joint_Side_Record* s;
    int type;                      // joint type of the side
    int inclined, haunched, packing;
    double alpha_b, tan_b, cos_b, sin_b;
    double alpha_v, tan_v, cos_v, sin_v;
    double axis_distance;          // centroid line below the top edge
    double end_plate_offset;
    double t_e, l_e;               // end plate (or half the intermediate plate)
    double plate_reach;            // intermediate plate or separation layer at the joint line
    double u_o, u_u;               // overhangs above and below
    double h_j, t_jo, t_ju;        // haunch profile depth and flange thicknesses
    double b_jo, b_ju;             // widths used for the end view
    double a_1, a_3;               // weld throats
    double t_fc;                   // thickness of the column flange the side bears on (0 without column)
    double stiff_angle, stiff_sin_px, stiff_cos_px;
    double level_1, level_2;       // column stiffener levels
    int tension_present, compression_present, web_plate_present;
    double tension_values[3], compression_values[3];
    Plate_Record tension, compression, web_plate;
    double t_tension;
    double t_head;
    int bolt_px[6];                // side's bolt, px: r = 0.5 d, c = 0.5 e, k, m, washer t_w, second
                                   // washer (t_w with two washers, else 0); all 0 below type 1
                                   // without the plate pair
    double conn_angle, tan_c, cos_c, sin_c;
    int x0, y0;                    // origin: column face on the beam side, beam's top edge
    double column_top_shift;       // welded vertical frame corner: tension plate / cos(alpha_b)
    // side set-up, further values
    int bolt_r_w;                  // half the washer diameter of the side's bolt, px
    double tension_weld;           // a_t: weld throat of the tension plate or stiffener
    double compression_weld;       // a_c: weld throat of the compression stiffener
    double packing_angle;          // beta of a packing plate, radians (0 without)
    double haunch_height;          // h_v, 0 without haunch
    double h_inclined;             // the beam's depth along the connection, h / cos(alpha_b)
    double c_o;                    // flange-cleat offset g_a (0 for other types)
};

int Screen_Px(const Screen_Frame* f, double mm);   // Round_To_Int_Bias(mm * scale)
// Whether side k draws the chains of its plate (overhang, rows, height) in the gap before its end
// view: an end-plate side, except the frame corners and column head whose plate lies under the
// beam or along the diagonal.
int Has_Screen_Plate_Chains(const Screen_Frame* f, int k);

void Setup_Screen_Side(const Screen_Frame* f, int k, Screen_Side* side);

// The column of a side in px: the face on the beam side and the far face, their flanges, the top
// edge at both faces and the bottom 10 px above the rectangle's.
struct Screen_Column_Px {
    int d;
    int x_near, x_far;
    int t_near, t_far;
    int top, top_far;
    int bottom;
    double t_near_mm, t_far_mm;
};
Screen_Column_Px Get_Screen_Column_Px(const Screen_Frame* f, const Screen_Side* side);
// The column's top edge dx px from the face on the beam side towards the far face.
int Get_Screen_Column_Top_At(const Screen_Frame* f, const Screen_Column_Px& c, int dx);

// The beam web polygon P0 P1 P2 P3 of a side in the given form (P0 top and P1 bottom at the
// connection face, P2 bottom and P3 top at the far end), as Draw_Screen_Beam_Web fills it.
void Get_Screen_Beam_Web(const Screen_Frame* f, const Screen_Side* side, int form, int xs[4], int ys[4]);

// Stages of a side in the elevation, in drawing order. `form` is the drawing direction of the
// beam stages: +1 the right-side form (towards +x), -1 the left-side form (towards -x). The beam
// stages are Draw_Screen_Beam_Web to Draw_Screen_Flange_Cleats: a side runs them in its own
// form; in a joint without a column side 0's pass runs them all in the right-side form and then
// all once more in the left-side form with side 0's values (the mirrored half of the splice),
// and the cover plates across the splice line (Draw_Screen_Cover_Splice) after both halves.
// The column stages and the system lines and elevation dimensions run once, with the side's
// direction as form. The frame draws the column bodies of every drawn side first, then their
// column stages, then the beam stages, and the node markers (Draw_Screen_Node_Markers) of every
// side last.
// The column's body, flanges and outline; Draw_Screen_Column adds its plates over them.
void Draw_Screen_Column_Body(const Screen_Frame* f, const Screen_Side* side);
void Draw_Screen_Column(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Column_Stiffeners(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Beam_Web(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Beam_Stiffeners(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Beam_Flanges(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Rib_Plate(const Screen_Frame* f, const Screen_Side* side, int form);
// How far the column head's ribs under the plate (variant 2) stand out beyond the column faces,
// px; 0 where none are drawn.
int Get_Screen_Rib_Reach(const Screen_Frame* f, const Screen_Side* side);
void Draw_Screen_Cover_Fillers(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Side_Web_Plate(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_End_Plate(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Bolt_Rows(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Welded_Joint(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Cover_Splice(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Flange_Cleats(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_System_Lines(const Screen_Frame* f, const Screen_Side* side, int form);
void Draw_Screen_Elevation_Dimensions(const Screen_Frame* f, const Screen_Side* side, int form);
// One flange cover plate of a cover-plate splice seen from above with the bolts of both beams,
// its top edge at y (px) and its centre on the splice line x; y returns the bottom edge. Nothing
// is drawn (y unchanged) below a scale of 0.001 or for an absent plate.
void Draw_Screen_Plate_Outline(int x, int* y, const Splice_Plates_Record* plates, double scale, double gap);
extern int Screen_Plate_Outline_X[4], Screen_Plate_Outline_Y[4];

// The end view of a side beside the elevation, and its dimension chains and captions.
void Draw_Screen_End_View(const Screen_Frame* f, const Screen_Side* side);
void Draw_Screen_End_View_Dimensions(const Screen_Frame* f, const Screen_Side* side);
