// The general steel joint: partial factors, grade and bolt of the joint, the proof options,
// geometry, load cases, print control and, after a computation, the results of every case.
#pragma once

#include "component/junction_width.h"
#include "frame/print_control.h"
#include "fastener/bolt.h"
#include "joint/joint_geometry_record.h"
#include "joint/load_cases.h"
#include "material/material.h"

struct Load_Case_Result_Record;
class Case_Summary_Store;

// The largest force per unit length that the beam flanges pass into the column across the junction
// of the column's flange and web (where a welded column's neck welds lie), over the cases of a run:
// the force F_Ed (N), the junction's width that takes it and its case (from 1; 0 when no case
// loads the zone).
struct Web_Line_Force {
    double F_Ed;
    Junction_Width width;
    int load_case;
};

// Basic components 1 to 8, 10 to 12, 19 and 20 (component n is bit n-1).
constexpr int JOINT_DEFAULT_COMPONENT_MASK = 0xC0EFF;

struct Joint_Record {
    int options_user_defined;
    Gamma_M_Record gamma_m;
    int common_material;
    Material_Record material;
    int common_bolt;
    Bolt_Record bolt;
    int component_mask;
    int splice_shear_proof;
    int aux_switch_a;
    int section_procedure;       // cross-section verification: 0 elastic-elastic, 1 elastic-plastic
    int splice_share_by_plates;
    int section_proofs;
    int bending_resistance;
    int weld_proofs;
    int shear_bolts;
    int partial_forces;
    int beam_section_proof;
    int haunch_connection_proof;
    int web_stiffener_proof;
    int plate_buckling_proof;
    int web_buckling_mode;
    int shear_field_proof;
    int column_web_panel;
    int member_proofs;
    int simplified_weld_method;
    int weld_component_off;
    int component_selection;     // 0 standard, 1 by component_mask, 2 none
    int typed_connection;
    int result_table_mode;
    int aux_switch_b;
    Joint_Geometry_Record geometry;
    Load_Cases_Record load_cases;
    Print_Control_Record print_control;
    Load_Case_Result_Record* results;   // the whole record of each case, while computed; owned
    Case_Summary_Store* summaries;  // one per load case, packed: what a computation returns; owned
    double max_utilisation;
    double side_max_value[2];
    double side_companion_a[2];
    double side_companion_b[2];
    int governing_case;          // counted from 1; -1 none
    int results_flag;
    int input_state;
    int nonzero_case_count;
    // A flange's compression over its junction width (component 2) and the tension zone's tension
    // over its width (component 3), of the case with the largest ratio; reset with the results.
    Web_Line_Force web_compression, web_tension;
};

// A typed connection computed for its resistances alone runs six unit cases, with its loads-given
// flag (splice_shear_proof) cleared: no design value of those cases (M_j,Ed, phi_j,Ed) means anything.
inline bool Is_Unit_Case_Run(const Joint_Record* joint) { return joint->typed_connection && !joint->splice_shear_proof; }

// The symbols of the resistances the unit cases determine, as the final result names them: case 1
// M+, case 2 M-, cases 3 and 4 tension, cases 5 and 6 compression.
inline constexpr const char UNIT_SYMBOL_M_J1_RD[] = "M\xCE\\j1,Rd\xCEr";
inline constexpr const char UNIT_SYMBOL_M_J2_RD[] = "M\xCE\\j2,Rd\xCEr";
inline constexpr const char UNIT_SYMBOL_N_JT_RD[] = "N\xCE\\jt,Rd\xCEr";
inline constexpr const char UNIT_SYMBOL_N_JC_RD[] = "N\xCE\\jc,Rd\xCEr";

void Init_Joint(Joint_Record* joint);
void Clear_Joint_Geometry(Joint_Geometry_Record* geometry);
int Set_Joint_Standard_Options(Joint_Record* joint);
int Set_Joint_Plate_Materials(Joint_Record* joint);
// The column's profile and its plates (web plate, stiffeners, diagonal stiffeners) take the grade,
// each with the strengths of its thickness range; the grade is evaluated already.
void Give_Column_Grade(const Material_Record* grade, Joint_Column_Record* column);
