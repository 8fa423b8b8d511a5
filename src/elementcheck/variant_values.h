// Working copy of the general connection editor: the counts, kinds and switches that the variant
// sheets show as check boxes, radio buttons, choices and fields in other units, loaded from a
// Joint_Geometry_Record and stored back into it through the joint data check; and the joint
// sketch view, which draws what a store would give without changing the record.
#pragma once

#include "joint/joint_geometry_record.h"

constexpr int VARIANT_SIDES = 2;
constexpr int VARIANT_SPLICES = 3;   // 0 upper flange, 1 web, 2 lower flange
constexpr int VARIANT_LAYER_CHOICES = 4;
// The layer index of a thickness the four choices do not hold: the sheet offers it as a fifth
// choice and a store keeps it.
constexpr int VARIANT_LAYER_KEPT = VARIANT_LAYER_CHOICES;

struct Variant_Sheet_Values_Record {
    // Per side (0 "Träger rechts", 1 "Träger links").
    double tension_rows_top[VARIANT_SIDES];
    double group_rows_bottom[VARIANT_SIDES];
    double cleat_rows[VARIANT_SIDES];
    double shear_rows_top[VARIANT_SIDES];
    double shear_rows_bottom[VARIANT_SIDES];
    double bolt_rows[VARIANT_SIDES];
    int row_model[VARIANT_SIDES];          // 1 four bolts a row, 0 two
    int row_model_loaded[VARIANT_SIDES];
    int row_arrangement[VARIANT_SIDES][JOINT_MAX_ROWS];
    int beam_inclined[VARIANT_SIDES];
    double alpha_b[VARIANT_SIDES];         // degrees
    int haunch[VARIANT_SIDES];
    double alpha_v[VARIANT_SIDES];         // degrees
    double haunch_length[VARIANT_SIDES];   // L_v, mm
    double haunch_height[VARIANT_SIDES];   // h_v, mm, derived only
    double end_plate_angle[VARIANT_SIDES]; // 90 - the record's angle
    double end_plate_length[VARIANT_SIDES];
    int shear_plane[VARIANT_SIDES];        // 1 thread, 0 shank
    int both_sides[VARIANT_SIDES];
    int web_plates[VARIANT_SIDES];
    int web_plate_count[VARIANT_SIDES];
    int stiffeners[VARIANT_SIDES];
    int stiffener_kind_2[VARIANT_SIDES];
    int end_plate_splice[VARIANT_SIDES];
    int layer_index[VARIANT_SIDES];        // 5, 10, 15, 20 mm, VARIANT_LAYER_KEPT the loaded one
    int layer_index_loaded[VARIANT_SIDES]; // the index the last load showed
    double contact_percent[VARIANT_SIDES];
    int weld_choice[VARIANT_SIDES];        // 1 full penetration, 0 partial, 2 intermediate plate
    int weld_one_sided[VARIANT_SIDES];
    // The column and the geometry.
    int column_web_plates;
    int column_web_plate_count;
    int column_stiffeners;
    int column_diagonal;
    int check_bolt_distances;
    int check_tstub_distances;
    int head_plate;
    double beam_offset;                    // "Versatz OK Träger links - rechts", mm
    double plate_distance;                 // "Laschenabstand" from "OK Träger links", mm
    // The cover-plate splices.
    double layout0_rows1[VARIANT_SPLICES], layout0_rows2[VARIANT_SPLICES];
    double layout1_rows1[VARIANT_SPLICES], layout1_rows2[VARIANT_SPLICES];
    int same_layout[VARIANT_SPLICES];      // "= rechts"
    int lower_as_upper;                    // "= unten"
    int equality_loaded;
    double filler_outer[VARIANT_SPLICES], filler_inner[VARIANT_SPLICES];
    int spread_request[VARIANT_SPLICES][2];
    int edge_request[VARIANT_SPLICES][2];
    // Action buttons of the parameter sheet: take over the other side's connection.
    int copy_from_right, copy_from_left;
};

extern Variant_Sheet_Values_Record Variant_Sheet_Values;
extern const double Variant_Layer_Thickness[VARIANT_LAYER_CHOICES];
// 0 to 3 for a thickness within 0.01 mm of 5, 10, 15, 20 mm; else VARIANT_LAYER_KEPT.
int Layer_Index_Of(double t);

// Joint sketch view state.
extern int Joint_Sketch_Mode;
extern int Joint_Sketch_Side;
extern int Joint_Sketch_Height;

// Load all: the working copy from the record, the record's bolts, welds and layer preloads into
// the units of the sheets.
void Load_Variant_Sheet_Values(Joint_Geometry_Record* geometry);
void Load_Variant_Side_Values(Joint_Side_Record* side, int index);
// Store one side back (no data check).
void Store_Variant_Side_Values(Joint_Side_Record* side, int index);
// Store all, derive the dependent geometry, serve the spacing requests and run the joint data
// check (messages in boxes unless Refresh_Mode); returns the check's result.
int Store_Variant_Sheet_Values(Joint_Geometry_Record* geometry);

// Copies the connection of side `from` to the other side, in the record and in the working copy;
// the beam and its reinforcements stay.
void Copy_Variant_Side_Connection(Joint_Geometry_Record* geometry, int from);

// The joint sketch as a user-drawn item over the rectangle; mode 1 and the geometry's sides.
void Add_Joint_Sketch_to_View_Area(int area, int x1, int y1, int x2, int y2, Joint_Geometry_Record* geometry);
// Draw function of the item: draws the joint as a store would leave it, on a copy, quietly;
// the record and the working copy stay as they are.
void Draw_Joint_Sketch_View(int x1, int y1, int x2, int y2, void* geometry);
