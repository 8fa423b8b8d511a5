// Building the general end-plate joint from the typed connection's catalogue row.
#include "app/typv_joint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/typv_datacheck.h"
#include "base/numeric.h"
#include "gui/message_catch.h"
#include "fastener/bolt.h"
#include "joint/joint_datacheck.h"
#include "joint/member_checks.h"
#include "material/gamma_m.h"
#include "material/material.h"
#include "material/profile_library.h"
#include "proof/neck_weld_proof.h"

namespace {
void Set_Options(Joint_Record *j)
{
    j->options_user_defined = 1;
    j->splice_shear_proof = 1;      // the loads-given flag of the typed connection
    j->aux_switch_a = 1;
    j->section_procedure = 1;   // the section at the cut is checked plastically
    j->section_proofs = 1;
    j->bending_resistance = 1;
    j->weld_proofs = 1;
    j->shear_bolts = 1;
    j->partial_forces = 0;
    j->beam_section_proof = 1;
    j->haunch_connection_proof = 0;
    j->web_stiffener_proof = 1;
    j->plate_buckling_proof = 0;
    j->web_buckling_mode = 0;
    j->shear_field_proof = 0;
    j->column_web_panel = 1;
    j->member_proofs = 0;
    j->simplified_weld_method = 0;
    j->component_selection = 0;
    j->typed_connection = 1;
    j->component_mask = 0xC0EFF;
}

void Set_Bolt(const TypV_IM_Record *r, Joint_Record *j)
{
    j->common_bolt = 1;
    j->bolt.Kind = 0;
    j->bolt.Size_Index = Get_TypV_IM_Bolt_Size_Index(r->row.bolt);
    j->bolt.Class_Index = r->bolt_class_index;
    j->bolt.Hole_Type = 0;
    j->bolt.HV = 1;
    j->bolt.Fitted = 0;
    j->bolt.Controlled_Preload = 0;
    Check_Bolt(&j->bolt, nullptr, 0);
}

void Set_Column(const TypV_IM_Record *r, Joint_Geometry_Record *g)
{
    Joint_Column_Record &c = g->column;
    if (r->connection_type != 0) {
        // A beam splice carries a placeholder column that takes no load.
        Set_Profile_Default_HE280A(&c.profile);
        return;
    }
    Copy_Profile(&r->column, &c.profile);
    // The column's page shows one flange of a parametrised column: the column is doubly symmetric,
    // whatever a position saved before held for its lower flange.
    Set_Profile_Symmetric(&c.profile);
    // The column is computed as the position file holds it, wherever its sizes came from: the sheet
    // computes what a refresh run of the saved position computes.
    Round_Profile_As_Written(&c.profile);
    if (Has_Fillet_Neck_Welds(r->column)) c.neck_weld_throat = c.profile.A_O;
    c.stiffeners = r->stiffeners;
    c.stiffener_plate.T = c.stiffener_plate.B = c.stiffener_plate.L = 0;
    c.stiffener_weld_flange = r->row.a_f;
    c.stiffener_weld_web = r->row.a_w;
    if (r->stiffeners) {
        const Profile_Record &beam = g->side[0].beam;
        c.stiffener_plate.T = beam.T_FU;
        const double t_wc = c.profile.T_W;
        c.stiffener_plate.B = std::max((c.profile.B_FU - t_wc) / 2 - 2 * r->row.a_f, (beam.B_FU - t_wc) / 2);
    }
}

// A column of a grade of its own: the joint's grade goes to the beam side only; the column keeps
// the column's (EN 1993-1-1 3.2.1: each part with the f_y and f_u of its own grade and
// thickness). The position names no grade for the stiffeners welded into the column: they take the
// weaker of the column's and the joint's grade, which is safe whichever of the two they are made
// of. One grade for all parts stays the joint's common grade.
void Give_Own_Column_Grade(const TypV_IM_Record *r, Joint_Record *j)
{
    Material_Record grade;
    if (r->connection_type != 0 || !Get_TypV_IM_Column_Grade(r, &grade)) return;
    if (!grade.User_Values && grade.Grade_Index == j->material.Grade_Index) return;
    Joint_Column_Record &c = j->geometry.column;
    Give_Column_Grade(&grade, &c);
    if (j->material.Fy_40 < grade.Fy_40) {
        Copy_Material_For_Thickness(&j->material, &c.stiffener_plate.Material, c.stiffener_plate.T);
        Copy_Material_For_Thickness(&j->material, &c.diagonal_plate.Material, c.diagonal_plate.T);
    }
    j->common_material = 0;
    j->geometry.common_material_copy = 0;
}

void Set_Welds(const TypV_IM_Row_Record &row, Joint_Side_Record *s)
{
    s->weld_flange_top.Type = s->weld_web.Type = s->weld_flange_bottom.Type = 0;
    s->weld_flange_top.A = row.a_f;
    s->weld_web.A = row.a_w;
    s->weld_flange_bottom.A = row.a_f;
    s->thread_in_shear_plane = 0;
}

}

// Rows end at the first pitch below 0.001; four bolts per row when p_2 is given. One threshold
// for the count and the copy, so the row count never takes pitches the copy left out.
void Set_TypV_IM_Bolt_Rows(const TypV_IM_Row_Record &row, int code, Joint_Side_Record *s)
{
    const bool four = row.p_2 > 0.001;
    const int pitches = Count_TypV_IM_Pitches(&row, 0.001);
    const int n = 1 + pitches;
    s->bolts_per_row = four ? 4 : 2;
    s->rows = n;
    s->e2 = (row.b_p - row.w) / 2;
    s->w2 = 0;
    if (four) {
        s->e2 -= row.p_2;
        s->w2 = row.p_2;
    }
    s->e1_column = 0;
    s->e_top = row.e_1;
    for (int i = 0; i < pitches; ++i) s->row_pitch[i] = row.p_1[i];
    for (int i = 0; i < n; ++i) {
        s->row_bolts[i] = s->bolts_per_row;
        s->row_flag[i] = 0;
    }
    const int k = static_cast<int>(code * 0.1);
    int first = n, last = -1;
    if (k == 2) {
        first = code == 20 ? 1 : 2;
        last = n - 1;
    } else if (k == 3) {
        const int s_t[2] = {code == 30 ? 1 : 2, code == 30 ? 1 : (code == 32 ? 2 : 1)};
        first = s_t[0];
        last = n - 1 - s_t[1];
    }
    for (int i = first; i <= last; ++i) s->row_bolts[i] = 2;
    for (int i = 0; i < n; ++i)
        if (s->row_bolts[i] == 2) s->row_flag[i] = 1;
}

namespace {

void Set_Geometry_Flags(Joint_Geometry_Record *g)
{
    g->opt_rows_individually = 1;
    g->opt_rows_from_elastic_zone = 0;
    g->opt_auto_bolt_groups = 1;
    g->opt_check_bolt_distances = 2;
    g->opt_check_welds = 0;
    g->four_bolt_method = 0;
    g->opt_limit_bolt_resistance = 0;
    g->opt_tstub_welds = 0;
    g->opt_tstub_extended = 1;
    g->bolt_group_mode = 2;
    g->opt_simplified_shear = 1;
    g->block_tearing = 1;
    g->endplate_shear_check = 1;
}

template <class T> void Reverse(T *a, int n) { std::reverse(a, a + n); }

// Upside down about the beam's horizontal axis.
void Mirror_Side(Joint_Side_Record *s)
{
    std::swap(s->beam.B_FO, s->beam.B_FU);
    std::swap(s->beam.T_FO, s->beam.T_FU);
    // The flange welds turn over with the flanges: the beam's own (those of a welded section) and
    // the side's welds to the end plate.
    std::swap(s->beam.A_O, s->beam.A_U);
    std::swap(s->weld_flange_top, s->weld_flange_bottom);
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    std::swap(s->end_plate_overhang_top, s->end_plate_overhang_bottom);
    std::swap(s->e_top, s->e_bottom);
    Reverse(s->row_pitch, s->rows - 1);
    Reverse(s->row_bolts, s->rows);
    Reverse(s->row_flag, s->rows);
    std::swap(s->tension_rows_top, s->tension_rows_bottom);
    std::swap(s->shear_rows_top, s->shear_rows_bottom);
}
}

namespace {
// The joint's data check, silent; where the caller asks why it fails, the check's boxes are caught
// and their words are the reason (a refresh run shows the same boxes on standard error), else the
// refresh run's summary of it.
int Check_Joint_Data_Telling(Joint_Geometry_Record *g, std::string *reason)
{
    if (!reason) return Check_Joint_Data(g, 0, nullptr, 0, 0);
    const Message_Catch told;
    const int result = Check_Joint_Data(g, 0, nullptr, 0, 1);
    reason->clear();
    if (!result) return result;
    for (const std::string &text : told.Texts()) {
        if (!reason->empty()) *reason += ' ';
        for (const char c : text) *reason += c == '\n' ? ' ' : c;
    }
    if (reason->empty()) *reason = TYPV_IM_JOINT_NOT_BUILT;
    return result;
}
}

const char *const TYPV_IM_JOINT_NOT_BUILT = "der Anschluss kann aus den Eingabedaten nicht gebildet werden";

int Get_TypV_IM_Bolt_Size_Index(const char *bolt_name)
{
    static const int diameters[8] = {12, 16, 20, 22, 24, 27, 30, 36};
    int d = 0;
    if (!bolt_name || std::strlen(bolt_name) < 2) return -1;
    char digits[3] = {bolt_name[1], bolt_name[1] ? bolt_name[2] : '\0', '\0'};
    if (std::sscanf(digits, "%d", &d) != 1) return -1;
    for (int i = 0; i < 8; ++i)
        if (diameters[i] == d) return 4 + i;
    return -1;
}

int Get_TypV_IM_Column_Grade(const TypV_IM_Record *record, Material_Record *grade)
{
    const Material_Record &own = record->column.Material;
    const bool named = own.User_Values ? own.Fy_40 > 0 && own.Fu_40 > 0
                                       : own.Grade_Index >= 0 && own.Grade_Index <= EN_GRADE_LAST_STEEL;
    Init_Material(grade);
    if (named) Copy_Material(&own, grade);
    else grade->Grade_Index = record->grade_index;
    Check_Material(grade, 0.0, nullptr, 0, nullptr);
    return named ? 1 : 0;
}

double Get_TypV_IM_Neck_Weld_Throat(const TypV_IM_Record *record)
{
    constexpr double a_min = NECK_WELD_A_MIN;  // EN 1993-1-8 4.5.2(2)
    Material_Record grade, web;
    Get_TypV_IM_Column_Grade(record, &grade);
    const double t_w = record->column.T_W;
    Copy_Material_For_Thickness(&grade, &web, t_w);
    double gamma[9];
    Get_Gamma_M_Array(0, gamma);
    const double gamma_M0 = gamma[0], gamma_M2 = gamma[2];
    if (web.Fu <= 0.0 || gamma_M0 <= 0.0) return a_min;
    // The two welds carry the web's full strength q across their axis, each half of it: sigma_perp =
    // tau_perp = q/(2 sqrt2 a), so (4.1) reads q/(sqrt2 a) <= f_u/(beta_w gamma_M2); (4.2),
    // sigma_perp <= 0.9 f_u/gamma_M2, then holds for every beta_w above 0.56.
    const double a = t_w * web.Fy * grade.Beta_W * gamma_M2 / (std::sqrt(2.0) * web.Fu * gamma_M0);
    return std::max(a_min, std::ceil(a - 1e-9));
}

int Build_TypV_IM_Joint(const TypV_IM_Record *r, Joint_Record *j, std::string *reason)
{
    const TypV_IM_Row_Record &row = r->row;
    j->gamma_m.Genormt = 1;
    double factors[9];
    Get_Gamma_M_Array(j->gamma_m.Kind, factors);
    Update_Gamma_M(&j->gamma_m);
    j->common_material = 1;
    Init_Material(&j->material);
    j->material.Grade_Index = r->grade_index;
    Check_Material(&j->material, 0.0, nullptr, 0, nullptr);
    Set_Bolt(r, j);
    Set_Options(j);
    Joint_Geometry_Record *g = &j->geometry;
    Clear_Joint_Geometry(g);
    g->sides = JOINT_SIDE_RIGHT;
    g->config = r->connection_type;
    Joint_Side_Record *s = &g->side[0];
    s->joint_type = JOINT_END_PLATE;
    char name[TYPV_IM_PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", row.profile);
    Normalize_HE_Profile_Name(name);
    s->beam.Material.Grade_Index = r->grade_index;
    Set_Profile_By_Name(&s->beam, name);
    Set_Column(r, g);
    Set_Welds(row, s);
    s->end_plate.T = row.t_p;
    s->end_plate.B = row.b_p;
    s->end_plate_overhang_top = row.u_1;
    s->end_plate_overhang_bottom = row.h_p - row.u_1 - s->beam.H;
    Set_TypV_IM_Bolt_Rows(row, row.code, s);
    Set_Geometry_Flags(g);
    Set_TypV_IM_Load_Options(j, r->loads.kind);
    Set_Joint_Plate_Materials(j);
    Give_Own_Column_Grade(r, j);
    if (r->mirrored) {
        Check_Joint_Data(g, 0, nullptr, 0, 0);
        Mirror_Side(s);
    }
    const int result = Check_Joint_Data_Telling(g, reason);
    Copy_Print_Control(&r->print_control, &j->print_control);
    j->print_control.tolerance = Get_TypV_IM_Tolerance(r);
    return result;
}

std::string Find_TypV_IM_Refusal(const TypV_IM_Record *record)
{
    if (record->row.id == 0) return Find_TypV_IM_Member_Problem(record).text;
    std::string problem;
    if (Check_TypV_IM_Input(record, &problem)) return problem;
    static Joint_Record joint = {};
    Init_Joint(&joint);
    Build_TypV_IM_Joint(record, &joint, &problem);
    return problem;
}

double Get_TypV_IM_Tolerance(const TypV_IM_Record *record)
{
    const double tolerance = record->print_control.tolerance;
    if (record->connection_type != 0 || !Has_Fillet_Neck_Welds(record->column)) return tolerance;
    // The throat as the joint takes it, as the position file writes it (Set_Column).
    constexpr int written_decimals = 6;
    return Get_Neck_Weld_Final_Tolerance(Get_Printed_Value(record->column.A_O, written_decimals), tolerance);
}

// The M-N-V interaction judges given loads; the resistances of a run without loads come from
// the component method alone.
void Set_TypV_IM_Load_Options(Joint_Record *joint, int load_kind)
{
    joint->geometry.opt_mnv_interaction = load_kind == LOAD_KIND_NONE ? 0 : 1;
}

int Make_TypV_IM_Joint(const TypV_IM_Record *record, Joint_Record *joint)
{
    if (!joint) return 0;
    Init_Joint(joint);
    if (!record || record->row.id == 0) return 1;
    return Build_TypV_IM_Joint(record, joint);
}
