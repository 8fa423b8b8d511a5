// Geometry of a general steel joint: configuration, the column with its web plates and
// stiffeners, two beam sides (block 0 right, block 1 left) with plates, welds and bolt rows,
// the plates of frame corners, the cover plates of a beam splice and the geometry options.
// Lengths in mm, angles in degrees; a plate width or length of 0 is derived where it is used.
#pragma once

#include "fastener/bolt.h"
#include "fastener/weld.h"
#include "joint/splice_plates.h"
#include "material/material.h"
#include "material/profile.h"

constexpr int JOINT_MAX_ROWS = 20;

enum Joint_Config { JOINT_BEAM_TO_COLUMN = 0, JOINT_BEAM_SPLICE = 1, JOINT_FRAME_CORNER = 2, JOINT_COLUMN_HEAD = 3 };
enum Joint_Sides { JOINT_SIDE_RIGHT = 0, JOINT_SIDE_LEFT = 1, JOINT_SIDES_BOTH = 2 };
enum Joint_Type { JOINT_WELDED = 0, JOINT_END_PLATE = 1, JOINT_FLANGE_CLEATS = 2, JOINT_COVER_PLATES = 3 };

struct Joint_Column_Record {
    Profile_Record profile;
    int web_plate_count;
    Plate_Record web_plate;              // its width is always derived
    double web_plate_weld;               // a_s
    int stiffeners;                      // 0 none, 1 transverse, 2 also serving the diagonal stiffener
    int inner_flange_stiffeners;
    Plate_Record stiffener_plate;
    Plate_Record diagonal_plate;
    double stiffener_weld_flange, stiffener_weld_web;   // a_st,f, a_st,w
    double stiffener_cutout;             // c_st
    int stiffener_full_height;           // set by the column check
    int diagonal_stiffeners;
    int panel_bounding;                  // the transverse stiffeners bound the web panel (shear panel, buckling)
    int stiffeners_inclined;             // the transverse stiffeners follow the beam's inclination
    int column_flag;
    double stiffener_spacing;            // d_st
    double top_stiffener_position;
    double diagonal_angle;               // alpha_d
    double inner_stiffener_top, inner_stiffener_bottom;
    // The throat of a welded column's fillet neck welds as the engineer gave it: the profile's
    // check raises one below 3 mm to 3 mm for the section's values, the neck welds' proof takes the
    // weld that is made. 0: the profile's own.
    double neck_weld_throat;
};

// The beam part of a side (copied by Copy_Joint_Beam; the side result record keeps one per case).
struct Joint_Beam_Record {
    Profile_Record beam;
    double beam_angle;                   // alpha_b against the horizontal
    double haunch_angle;                 // alpha_v
    double haunch_length;                // L_v; also L_p of the beam end-plate splice
    double haunch_web_thickness, haunch_flange_width, haunch_flange_thickness;
    double haunch_weld;                  // a_v
    double haunch_radius;                // r_v
    int haunch_rolled;
    int haunch_both_faces;
    int web_plate_count;
    Plate_Record web_plate;
    double web_plate_weld;
    int stiffeners;
    int haunch_panel_bounding;           // the beam stiffeners at the haunch end bound its web panel
    Plate_Record stiffener_plate;        // "Trägerrippe"
    Plate_Record diagonal_plate;
    double stiffener_cutout;
    double stiffener_weld_flange, stiffener_weld_web;
    int beam_endplate_splice;
    Plate_Record beam_splice_plate;
    double beam_splice_e2, beam_splice_eo, beam_splice_p;
    double beam_splice_values[3];
    int stiffener_full_height;           // set by the beam check
    int beam_inclined;                   // set by the beam check: |alpha_b| > 0.1
    int haunch_present;                  // set by the beam check: |alpha_v - alpha_b| > 0.1
    double joint_angle;                  // set by the beam check
    Profile_Record joint_section;        // set by the beam check: the section in the joint
};

struct Joint_Side_Record : Joint_Beam_Record {
    double stiffener_spacing;            // d_st of the beam stiffeners
    int joint_type;                      // Joint_Type
    Weld_Record weld_flange_top, weld_web, weld_flange_bottom;
    double contact_share;
    Bolt_Record bolt;
    int thread_in_shear_plane;
    int slip_class;                      // 0..3: "A".."D"
    int packing_plate;
    Plate_Record packing_plate_rec;
    Plate_Record end_plate;
    double end_plate_overhang_top, end_plate_overhang_bottom;   // h_p,o, h_p,u
    int thermal_layer;
    Plate_Record thermal_layer_plate;    // its modulus is E_e
    double thermal_layer_gamma;
    double thermal_layer_preload;        // F_p,C per bolt in N
    int thermal_layer_preloaded;
    double thermal_layer_edge;           // e_e
    Profile_Record cleat_profile;        // angle: leg 1 (H, t_w) on the beam flange, leg 2 (b_fo, t_fo) at the column
    double cleat_length, cleat_gap;      // b_a, g_a
    int rib;
    Plate_Record rib_plate;
    double rib_weld, rib_cutout;         // a_R, c_R
    int flange_weld_mode;
    int bolts_per_row;                   // 2 or 4
    int rows;                            // 1..20
    int tension_rows_top, tension_rows_bottom;
    int shear_rows_top, shear_rows_bottom;
    double e2;
    double w2;
    double e1_column;                    // e_1': first row to the free column end
    double e_top;                        // e_o
    double row_pitch[JOINT_MAX_ROWS];    // p between row i and row i+1
    int cleat_rows;
    double cleat_e, cleat_p;
    int row_bolts[JOINT_MAX_ROWS];
    int row_flag[JOINT_MAX_ROWS];        // 0 outer bolts, 1 inner bolts, 2 no bolts
    int intermediate_stiffener_count;
    double intermediate_stiffener_position, intermediate_stiffener_length, intermediate_stiffener_thickness;
    double beta_j;
    double e_bottom;                     // e_u
    double free_plate_width;
    double end_plate_angle;
    int shear_row_bolts;
    int intermediate_stiffeners;
    int stiffener_levels;                // bit 1 upper, bit 2 lower level
};

struct Joint_Geometry_Record {
    int config;                          // Joint_Config
    int sides;                           // Joint_Sides
    double side_offset;                  // depth of the left beam's top edge below the right one's
    int variant;
    Joint_Column_Record column;
    Joint_Side_Record side[2];
    Plate_Record intermediate_plate;
    double intermediate_overhang_top, intermediate_overhang_bottom;
    Plate_Record tension_plate;
    double plate_weld_flange, plate_weld_web;
    double head_plate_thickness;
    int head_plate_effective;
    Splice_Plates_Record splice_top, splice_web, splice_bottom;
    double splice_gap;
    double splice_offset;
    double web_splice_position;
    int opt_rows_individually;
    int opt_rows_from_elastic_zone;
    int opt_auto_bolt_groups;
    int splice_option;
    int web_splice_centring;             // 0 given position, 1 system line, 2 web
    int splice_contact;
    int opt_check_bolt_distances;        // 0 none, 1 check, 2 report only
    int opt_check_welds;
    int four_bolt_method;
    int opt_limit_bolt_resistance;
    int opt_cleat_leg_bending;
    int opt_check_web_plates;
    int opt_tstub_welds;
    int opt_tstub_extended;
    int opt_overhang_row_ok;
    int bolt_group_mode;
    int opt_simplified_shear;
    int opt_mnv_interaction;
    int block_tearing;
    int endplate_shear_check;
    int common_material_copy;
    int common_bolt_copy;
    int derived_splice_model;            // set in the splice model the proof driver derives
};

void Init_Joint_Geometry(Joint_Geometry_Record* geometry);
void Init_Joint_Column(Joint_Column_Record* column);
void Init_Joint_Side(Joint_Side_Record* side);
void Init_Joint_Beam(Joint_Beam_Record* beam);
void Copy_Joint_Beam(const Joint_Beam_Record* src, Joint_Beam_Record* dst);
void Copy_Joint_Side(const Joint_Side_Record* src, Joint_Side_Record* dst);
void Copy_Joint_Side_Local(const Joint_Side_Record* src, Joint_Side_Record* dst);
void Copy_Joint_Column(const Joint_Column_Record* src, Joint_Column_Record* dst);
void Copy_Joint_Geometry(const Joint_Geometry_Record* src, Joint_Geometry_Record* dst);
void Normalize_Joint_Geometry(Joint_Geometry_Record* geometry);

// The section of a side at the connection: the beam check's section in the joint when it was set.
const Profile_Record* Get_Face_Section(const Joint_Side_Record* side);
// Side block k exists unless the other side is the only one.
bool Has_Joint_Side(const Joint_Geometry_Record* geometry, int k);
