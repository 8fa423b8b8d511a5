// The proof options of a joint under the names the proof stage uses, mapped in this one place
// onto the option ints of the joint record (record order: section check, force proof, welds,
// shear, partial forces, stiffness, beam web panels, stiffeners, buckling, ...).
#pragma once

#include "joint/joint_record.h"

inline int Opt_Proof(const Joint_Record* j) { return j->aux_switch_a; }
inline int Opt_Section_At_Cut(const Joint_Record* j) { return j->section_proofs; }
inline int Opt_Resistance_Proof(const Joint_Record* j) { return j->bending_resistance; }
inline int Opt_Weld_Proof(const Joint_Record* j) { return j->weld_proofs; }
inline int Opt_Shear_Force(const Joint_Record* j) { return j->shear_bolts; }
inline int Opt_Partial_Forces_Proof(const Joint_Record* j) { return j->partial_forces; }
inline int Opt_Rotational_Stiffness(const Joint_Record* j) { return j->beam_section_proof; }
// Also the beam-splice-model option of frame corner 1.
inline int Opt_Beam_Web_Panels(const Joint_Record* j) { return j->haunch_connection_proof; }
inline int Opt_Stiffener_Proof(const Joint_Record* j) { return j->web_stiffener_proof; }
inline int Opt_Web_Buckling(const Joint_Record* j) { return j->plate_buckling_proof; }
// 1: the web panels are checked by effective cross-sections, otherwise by reduced stresses.
inline int Opt_Buckling_Method(const Joint_Record* j) { return j->web_buckling_mode; }
inline int Opt_Shear_Panel(const Joint_Record* j) { return j->shear_field_proof; }
inline int Opt_Column_Sections(const Joint_Record* j) { return j->member_proofs; }
inline int Opt_Weld_Method(const Joint_Record* j) { return j->simplified_weld_method; }
inline int Opt_Component_Selection(const Joint_Record* j) { return j->component_selection; }
// 1: the column ends at the joint, its upper end carries no forces.
inline int Opt_Column_End(const Joint_Record* j) { return j->aux_switch_b; }
// 1: the result table shows the equilibrium of the member-end forces.
inline int Opt_Equilibrium_Output(const Joint_Record* j) { return j->result_table_mode; }
// Cross-section verification procedure: the check mode of the section at the cut and the class the
// plate-buckling classification allows (0 "Elastisch-Elastisch", 1 "Elastisch-Plastisch").
inline int Opt_Section_Procedure(const Joint_Record* j) { return j->section_procedure; }
