// The general end-plate joint of a typed connection: partial factors, grade, bolt, proof
// options, the beam side with end plate, welds and bolt rows, the column (or a placeholder
// for a beam splice), mirrored when asked for.
#pragma once

#include <string>

#include "app/typv_input.h"
#include "joint/joint_record.h"

// Bolt size index of the bolt table (M12 4 .. M36 11) from a name such as "M20"; -1 unknown.
int Get_TypV_IM_Bolt_Size_Index(const char *bolt_name);
// Bolt layout of the beam side from the row: rows, pitches, edge distances, bolts and row flags
// per row by the arrangement code (before the data check completes the row arrays).
void Set_TypV_IM_Bolt_Rows(const TypV_IM_Row_Record &row, int code, Joint_Side_Record *side);
// The joint's options that follow the load kind of the record (Load_Kind).
void Set_TypV_IM_Load_Options(Joint_Record *joint, int load_kind);
// The grade the column and its stiffeners are computed with, evaluated: the position's grade of
// the column (a steel grade of the EN table, or the engineer's f_y and f_u), or the joint's where
// the position names none. 1 for the column's own grade, 0 for the joint's.
int Get_TypV_IM_Column_Grade(const TypV_IM_Record *record, Material_Record *grade);
// The throat a column's neck welds start from when the engineer makes it a welded one: at the joint
// the fillet welds on both sides of the web carry the beam flange's force across their axis, as much
// as the web carries, q = t_w·f_y/gamma_M0 (EN 1993-1-8 4.5.3.2 with sigma_perp = tau_perp:
// √2·a·f_u/(beta_w·gamma_M2) >= q), in whole mm, at least 3 mm (4.5.2(2)).
double Get_TypV_IM_Neck_Weld_Throat(const TypV_IM_Record *record);
// The tolerance of the final result the position grants (per cent): the engineer's "Toleranz im
// Endergebnis", none where its welded column's neck welds are thinner than 3 mm, a least size that
// no tolerance carries (Get_Neck_Weld_Final_Tolerance). The list, the pages and the search judge
// with it; the joint built from the position carries it.
double Get_TypV_IM_Tolerance(const TypV_IM_Record *record);
// 0 when the joint's data check passes, else the check's result; reason (may be null) then gets
// the check's own words ("4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß
// nachgewiesen werden!"), TYPV_IM_JOINT_NOT_BUILT where it gives none, and is emptied on success.
int Build_TypV_IM_Joint(const TypV_IM_Record *record, Joint_Record *joint, std::string *reason = nullptr);
// Why a refresh run of the record computes nothing, in its words: the input check's reason, else
// the joint's data check's own (Build_TypV_IM_Joint); for a record without a chosen row, a member
// that makes no section (Find_TypV_IM_Member_Problem). "" when the joint is built. The export and
// the efficient search refuse such a record with it.
std::string Find_TypV_IM_Refusal(const TypV_IM_Record *record);
// What a refresh run says of a position whose joint the data check refuses.
extern const char *const TYPV_IM_JOINT_NOT_BUILT;
int Make_TypV_IM_Joint(const TypV_IM_Record *record, Joint_Record *joint);
