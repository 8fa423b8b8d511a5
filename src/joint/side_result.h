// Results of one side of a joint for one load case: design forces, the beam and bolt-row data
// of the case, the basic components, the resistances, the M-N-V results, the stiffness and the
// utilisations of the proofs; and the record of one load case that holds both sides.
// The records start zero-filled (the array of a computation is allocated cleared); each writer
// sets its own fields. Forces in N, moments in N mm, lengths in mm, angles in degrees.
#pragma once

#include <cstddef>
#include <vector>

#include "component/junction_width.h"
#include "fastener/weld.h"
#include "joint/joint_geometry_record.h"

constexpr int SIDE_RESULT_ROWS = 20;
// Groups of consecutive bolt rows of the column flange and of the end plate: every group of up to
// ten rows (EN 1993-1-8 6.2.7.2(8)).
constexpr int SIDE_RESULT_GROUPS = 45;
// component_flags: bit n-1 basic component n computed; this bit: tension rows taken from the
// elastic tension zone.
constexpr int SIDE_RESULT_ELASTIC_ZONE_FLAG = 0x200000;

// Results of one part (top flange, web, bottom flange) of a cover-plate splice: the part's forces
// from the load distribution (N, N mm; the flanges use only N_Part) and its utilisations.
struct Splice_Part_Result {
    double N_Part, M_Part, V_Part;
    double U_Sigma, U_Tau, U_SigmaV, U_Section;
    double U_Outer_Plate, U_Inner_Plates, U_Bolt_Shear, U_Bolt_Bearing;
    double U_Max;
};

// What a run keeps of a side of a case once it is done and returns to its caller: the
// utilisations, the stiffness and the resistances, all that the summary, the result and
// utilisation tables read. A long run keeps only these of its cases.
struct Joint_Side_Summary_Record {
    // Utilisations of the proofs (0 not checked, below -0.001 failed).
    double U_Stress_Beam, U_CT_Beam, M_c_Rd_Beam;
    double U_Stress_Column, U_CT_Column, M_c_Rd_Column;
    double U_Stress_Haunch, U_CT_Haunch, M_c_Rd_Haunch;
    double U_Thermal_Layer, U_Thermal_Layer_Bolts;
    double U_Bending;
    double U_Bolt_Shear, U_Bolt_Shear_Leg2;
    double U_Column_Web_Shear;
    double U_Shear_Plastic;
    double U_End_Plate_Shear;
    double U_Welds;
    double U_Neck_Welds;             // a welded column's fillet welds between its flanges and web
    double U_Stiffeners;
    double U_Partial_Forces;
    double U_Buckling;
    double U_Shear_Panel;
    double U_Side;
    double U_Second_Model;
    double U_Splice_Stress, U_Splice_CT, U_Splice_Plates;
    double U_Intermediate_Plate;
    Splice_Part_Result Splice_Top_Flange, Splice_Web, Splice_Bottom_Flange;

    // Stiffness and state.
    double S_j;                      // N mm/rad; 1e20 rigid
    double S_j_ini;
    double phi_j_Ed;                 // rad; -1 when S_j,ini <= 0.001
    int component_flags;
    int tension_rows_with_bolts;

    // Resistances of the side (those of the rows after the design forces).
    double M_j_Rd;
    double N_j_t_Rd;
    double V_j_Rd;
    double V_j_b_Rd;
    double N_j_c_Rd;
    double V_pl_Rd;
    double V_ep_Rd;
    // M_j,Rd of the plate by the rows in bending alone (EN 1993-1-8 6.2.7.2, no normal force) where
    // the M-N-V interaction gives none: the stiffness's mu takes it (6.3.1(4)); 0 otherwise.
    double M_j_Rd_bending;
};

struct Joint_Side_Result_Record : Joint_Side_Summary_Record {
    // Resistances of the side that only the printout of the case itself reads.
    double F_t_Rd_welded, F_Rd_welded;
    double F_c_Rd_lower, F_c_Rd_upper;
    double U_mnv;
    double V_wp_Rd_joint;
    double mnv_z_compression, mnv_z_tension;
    double mnv_F_compression, mnv_F_tension;

    // Design forces (EC3 sign convention, turned over on the mirrored model).
    double N_d, M_d, V_d;
    double N_c, M_c, V_c;
    double N_c2, M_c2, V_c2;
    double N_d2, M_d2, V_d2;
    double M_d_section;
    double N_vd, M_vd, V_vd;
    double M_node_b, M_node_b2;
    double alpha_2;
    double other_h, other_t_fo, other_t_fu;
    double other_axis_distance;
    double N_bt, N_bc;
    double V_bt, V_bc, V_bw;
    int mirrored;
    int load_kind;                   // 0 bending, 1 pure compression, 2 pure tension

    // Resistances of the rows.
    double F_tr_Rd[SIDE_RESULT_ROWS];
    double F_tr_Rd_before_compression[SIDE_RESULT_ROWS];
    double F_vr_Rd[SIDE_RESULT_ROWS];
    double F_vr_Rd_unreduced[SIDE_RESULT_ROWS];

    // Beam and bolt-row data of the case.
    Joint_Beam_Record beam_data;
    double hp_o, hp_u;
    double e_o, e_u;
    double row_pitch[SIDE_RESULT_ROWS];
    double e1_column;
    int row_shear_bolts[SIDE_RESULT_ROWS];
    int row_bolts[SIDE_RESULT_ROWS];
    int row_flag[SIDE_RESULT_ROWS];
    Weld_Record weld_tension_flange, weld_web, weld_compression_flange;
    int rib_active;
    int tension_group_rows;
    int shear_rows;
    int tension_rows;
    double row_height[SIDE_RESULT_ROWS];
    double shear_row_pitch[SIDE_RESULT_ROWS];

    // Basic-component results.
    double V_wp_Rd;                                              // 1
    double F_c_wc_Rd_lower, F_c_wc_Rd_upper;                     // 2
    double b_eff_c_wc;
    double F_t_wc_Rd;                                            // 3
    double F_t_wc_Rd_row[SIDE_RESULT_ROWS], F_t_wc_Rd_group[SIDE_RESULT_GROUPS];
    double b_eff_t_wc;
    // The width over which component 3 takes the whole tension zone: b_eff,t,wc of a welded or cleat
    // flange; of bolt rows the effective length of their group of the most rows (the side's
    // F_t,wc,Rd), or without a group the rows' own lengths together.
    double b_eff_t_wc_zone;
    // The widths over which the beam flanges' forces reach the junction of the column's flange and
    // web, where a welded column's neck welds lie: of the lower and the upper flange in compression
    // (component 2) and of the tension zone (component 3, over b_eff_t_wc_zone); kind none where
    // the component was not computed.
    Junction_Width junction_c_lower, junction_c_upper, junction_t;
    double F_t_fc_Rd, l_eff_fc;                                  // 4
    int fc_group_flag[SIDE_RESULT_ROWS];
    double F_t_fc_Rd_row[SIDE_RESULT_ROWS];
    double l_eff_fc_row[SIDE_RESULT_ROWS];
    double l_eff_fc_stiff_row[SIDE_RESULT_ROWS], psi_fc_row[SIDE_RESULT_ROWS];
    double m2_fc_row[SIDE_RESULT_ROWS], m_fc_row[SIDE_RESULT_ROWS];
    int fc_group_count;                                          // groups of the column flange
    double l_eff_fc_group[SIDE_RESULT_GROUPS], F_t_fc_Rd_group[SIDE_RESULT_GROUPS];
    int fc_group_first[SIDE_RESULT_GROUPS], fc_group_last[SIDE_RESULT_GROUPS];
    double F_t_ep_Rd, l_eff_ep;                                  // 5
    int ep_group_flag[SIDE_RESULT_ROWS];
    double F_t_ep_Rd_row[SIDE_RESULT_ROWS];
    double l_eff_ep_row[SIDE_RESULT_ROWS];
    double l_eff_ep_stiff_row[SIDE_RESULT_ROWS], psi_ep_row[SIDE_RESULT_ROWS];
    double m2_ep_row[SIDE_RESULT_ROWS], m_ep_row[SIDE_RESULT_ROWS];
    int row_type[SIDE_RESULT_ROWS];
    int ep_group_count;                                          // groups of the end plate
    double l_eff_ep_group[SIDE_RESULT_GROUPS], F_t_ep_Rd_group[SIDE_RESULT_GROUPS];
    int ep_group_first[SIDE_RESULT_GROUPS], ep_group_last[SIDE_RESULT_GROUPS];
    double F_t_cleat_Rd;                                         // 6
    double F_c_fb_Rd_lower, F_c_fb_Rd_upper;                     // 7
    double F_t_wb_Rd;                                            // 8
    double F_t_wb_Rd_row[SIDE_RESULT_ROWS], F_t_wb_Rd_group[SIDE_RESULT_GROUPS];
    double F_t_pl_Rd, F_c_pl_Rd;                                 // 9
    double F_t_Rd_row_bolts;                                     // 10
    double F_v_Rd_row_bolts;                                     // 11
    double F_b_Rd_cleat_column, F_b_Rd_cleat_beam;               // 12
    double F_b_Rd_row[SIDE_RESULT_ROWS];                         // of the row's bolts taking shear
    int bearing_plate_row[SIDE_RESULT_ROWS];                     // Bearing_Plate that governs F_b_Rd_row
    double layer_results[2];                                     // 15: F_c,e,Rd, A_eff
    double F_w_Rd[3];                                            // 19
    double F_c_v_Rd_lower, F_c_fb_Rd_upper_haunch;               // 20
    double beta_j;
    double sigma_com_Ed_column, V_Ed_interaction, sigma_com_Ed_beam;
    int section_class;
    int column_stiffeners_effective;
    int haunch_proof_with_stiffeners;

};

// The results of one load case: the governing utilisation of the case, side block 0 (right, or
// the only side) and side block 1 (left).
struct Load_Case_Result_Record {
    double U_Joint;
    Joint_Side_Result_Record side[2];
};

// The summary of one load case: its governing utilisation and the summaries of both sides.
struct Load_Case_Summary_Record {
    double U_Joint;
    Joint_Side_Summary_Record side[2];
};

// The share of a full row's bolts (the side's bolts_per_row, 2 where none is given) that bolt row i
// of the case holds: a row's bolt tension resistance is this share of basic component 10's
// F_t_Rd_row_bolts, which is the value of a full row.
double Get_Row_Bolt_Share(const Joint_Side_Record* side, const Joint_Side_Result_Record* r, int i);

// The summary of a computed case.
void Copy_Case_Summary(const Load_Case_Result_Record* from, Load_Case_Summary_Record* to);

// Bytes of a side result, offset and size.
struct Side_Result_Range {
    std::size_t offset, size;
};

// The groups of consecutive rows that a side of `rows` bolt rows has: every group of two to ten
// consecutive rows, at most SIDE_RESULT_GROUPS.
int Side_Result_Groups(int rows);

// The bytes of a side result from `from` to its end that a side of `rows` bolt rows uses, in
// order: all of them but the tails of its arrays beyond its rows and its groups, which no
// computation writes and which stay as the record was cleared. Clearing, comparing and copying a
// side take these bytes only.
const std::vector<Side_Result_Range>& Used_Side_Result_Ranges(int rows, std::size_t from = 0);
// The parts of `ranges` that a side of `rows` rows uses.
std::vector<Side_Result_Range> Used_Parts(const std::vector<Side_Result_Range>& ranges, int rows);
// Clears, copies or compares the used bytes of a side of `rows` rows.
void Clear_Used_Side_Result(Joint_Side_Result_Record* r, int rows);
void Copy_Used_Side_Result(const Joint_Side_Result_Record* from, Joint_Side_Result_Record* to, int rows);
