// The general steel joint: its constructor, the standard proof options applied before each
// computation, and the distribution of the joint's grade and bolt to every plate and bolt place.
#include "joint/joint_record.h"

#include <initializer_list>

#include "fastener/bolt_tables.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "material/profile.h"
#include "joint/load_case_results.h"

namespace {

// The bolt table's classes 8.8, 10.9 and 80 are preloadable (order 4.6, 4.8, 5.6, 5.8, 6.8,
// 8.8, 10.9, 50, 70, 80).
bool Is_Preload_Class(int class_index) { return class_index == 5 || class_index == 6 || class_index == 9; }

// Sets the starting values for Init_Joint. They aren't final: while options_user_defined is 0,
// Set_Joint_Standard_Options overwrites some of them before a computation, so
// haunch_connection_proof, 0 here, becomes 1 there.
void Init_Proof_Options(Joint_Record* joint)
{
    joint->component_mask = JOINT_DEFAULT_COMPONENT_MASK;
    joint->splice_shear_proof = 1;
    joint->aux_switch_a = 1;
    joint->section_procedure = 1;
    joint->splice_share_by_plates = 0;
    joint->section_proofs = 0;
    joint->bending_resistance = 1;
    joint->weld_proofs = 1;
    joint->shear_bolts = 1;
    joint->partial_forces = 0;
    joint->beam_section_proof = 0;
    joint->haunch_connection_proof = 0;
    joint->web_stiffener_proof = 1;
    joint->plate_buckling_proof = 1;
    joint->web_buckling_mode = 0;
    joint->shear_field_proof = 0;
    joint->column_web_panel = 1;
    joint->member_proofs = 1;
    joint->simplified_weld_method = 0;
    joint->weld_component_off = 0;
    joint->component_selection = 0;
    joint->typed_connection = 0;
    joint->result_table_mode = 0;
    joint->aux_switch_b = 0;
}

// Overwrites whatever the geometry held, with opt_check_bolt_distances as the one switch whose
// earlier value still counts.
void Set_Standard_Geometry_Options(Joint_Geometry_Record* g)
{
    g->opt_rows_individually = 1;
    g->opt_rows_from_elastic_zone = 0;
    g->opt_auto_bolt_groups = 1;
    g->opt_limit_bolt_resistance = 0;
    g->opt_tstub_extended = 1;
    g->opt_overhang_row_ok = 1;
    // Keeps the choice already made but reduces it to 0 or 1: a 2 becomes 1, a -1 becomes 0.
    g->opt_check_bolt_distances = g->opt_check_bolt_distances > 0 ? 1 : 0;
    g->opt_simplified_shear = 0;
    g->block_tearing = 0;
    g->endplate_shear_check = 1;
    g->bolt_group_mode = 2;
}

void Set_Standard_Bolt_Flags(Bolt_Record* bolt)
{
    // With user strengths the class index is ignored and F_ub decides: 800 counts as preloadable,
    // while 700 stays below the limit, just as class 70 is left out of the table's preloadable
    // classes.
    const bool preload = bolt->User_Strengths ? bolt->F_ub > 700.1 : Is_Preload_Class(bolt->Class_Index);
    // HV is only ever set here, so a bolt of a lower class keeps the value it came with.
    if (preload) bolt->HV = 1;
    bolt->Controlled_Preload = 0;
}

// Widths and lengths of 0 are derived from the geometry where they are used.
void Reset_Standard_Side_Sizes(Joint_Side_Record* side)
{
    Set_Profile_Symmetric(&side->beam);
    side->e1_column = 0;
    side->web_plate.B = side->web_plate.L = 0;
    side->stiffener_plate.B = side->stiffener_plate.L = 0;
    side->stiffener_cutout = 0;
    side->rib_cutout = 0;
    // The packing plate is the exception to the zeros above: it gets a real size at once, a square
    // of four diameters of the side's bolt, so a diameter of 20 gives 80 by 80.
    const double packing = 4.0 * Get_Bolt_Diameter(side->bolt.Size_Index, side->bolt.D, 0);
    side->packing_plate_rec.B = side->packing_plate_rec.L = packing;
}

// Clears widths and lengths but leaves each plate's T alone, because the grade distribution that
// follows picks the strengths by T. Only head_plate_thickness is a thickness that is reset.
void Reset_Standard_Joint_Sizes(Joint_Geometry_Record* g)
{
    g->head_plate_thickness = 0;
    g->tension_plate.B = g->tension_plate.L = 0;
    g->intermediate_plate.B = g->intermediate_plate.L = 0;
    g->column.web_plate.B = g->column.web_plate.L = 0;
    g->column.stiffener_cutout = 0;
    g->column.stiffener_plate.B = g->column.stiffener_plate.L = 0;
}

// The thickness is passed separately because it needn't be the plate's own T: splice plates share
// one value, and a plate without a thickness borrows that of a profile part.
void Give_Plate_Grade(const Material_Record* grade, Plate_Record* plate, double t)
{
    Copy_Material_For_Thickness(grade, &plate->Material, t);
}

void Give_Profile_Grade(const Material_Record* grade, Profile_Record* profile)
{
    // One material serves the whole profile, so its thickest part sets the strength range.
    Copy_Material_For_Thickness(grade, &profile->Material, Get_Profile_Max_Thickness(profile));
}

// Outer and inner cover plates of a flange take the grade for the thicker of the two.
void Give_Splice_Grade(const Material_Record* grade, Splice_Plates_Record* s, bool flange)
{
    double t = s->outer_plate.T;
    // An outer plate of 12 with an inner one of 20 gives both the strengths for 20. An inner plate
    // that isn't present doesn't count, even if its T is larger.
    if (flange && s->inner_present && s->inner_plate.T > t) t = s->inner_plate.T;
    Give_Plate_Grade(grade, &s->outer_plate, t);
    if (flange) Give_Plate_Grade(grade, &s->inner_plate, t);
}

void Give_Side_Grade(const Material_Record* grade, Joint_Side_Record* side)
{
    Give_Profile_Grade(grade, &side->beam);
    Give_Plate_Grade(grade, &side->web_plate, side->web_plate.T);
    Give_Plate_Grade(grade, &side->stiffener_plate, side->stiffener_plate.T);
    Give_Plate_Grade(grade, &side->diagonal_plate, side->diagonal_plate.T);
    Give_Plate_Grade(grade, &side->beam_splice_plate, side->beam_splice_plate.T);
    Give_Plate_Grade(grade, &side->packing_plate_rec, side->packing_plate_rec.T);
    Give_Plate_Grade(grade, &side->end_plate, side->end_plate.T);
    Give_Profile_Grade(grade, &side->cleat_profile);
    Give_Plate_Grade(grade, &side->rib_plate, side->rib_plate.T);
}

// Replaces the materials of the column, splices, present sides and joint-wide plates, so
// individual grades entered there are lost. Runs only when common_material is set.
void Give_Joint_Grade(Joint_Record* joint)
{
    Material_Record* grade = &joint->material;
    // Must come before the copies, since Give_Column_Grade expects a grade that is already
    // evaluated.
    Check_Material(grade, 0.0, nullptr, 0, nullptr);
    Joint_Geometry_Record* g = &joint->geometry;
    Give_Column_Grade(grade, &g->column);
    Give_Splice_Grade(grade, &g->splice_top, true);
    Give_Splice_Grade(grade, &g->splice_web, false);
    Give_Splice_Grade(grade, &g->splice_bottom, true);
    for (int k = 0; k < 2; ++k)
        if (Has_Joint_Side(g, k)) Give_Side_Grade(grade, &g->side[k]);
    // A thickness under 0.001 means none is given. With T = 0 and a T_FO of 15 the plate gets the
    // strengths for 15, while its own T stays 0.
    const double t_head = g->tension_plate.T >= 0.001 ? g->tension_plate.T : g->side[0].beam.T_FO;
    Give_Plate_Grade(grade, &g->tension_plate, t_head);
    Give_Plate_Grade(grade, &g->intermediate_plate, g->intermediate_plate.T);
}

void Give_Joint_Bolt(Joint_Record* joint)
{
    // Checked before copying, so that the bolt places receive the record as the check leaves it.
    Check_Bolt(&joint->bolt, nullptr, 0);
    Joint_Geometry_Record* g = &joint->geometry;
    for (int k = 0; k < 2; ++k)
        if (Has_Joint_Side(g, k)) Copy_Bolt(&joint->bolt, &g->side[k].bolt);
    // Unlike the sides, the splices get the bolt without a test for presence.
    for (Splice_Plates_Record* s : {&g->splice_top, &g->splice_web, &g->splice_bottom}) {
        Copy_Bolt(&joint->bolt, &s->layout_left.bolt);
        Copy_Bolt(&joint->bolt, &s->layout_right.bolt);
    }
}

}  // namespace

void Give_Column_Grade(const Material_Record* grade, Joint_Column_Record* c)
{
    if (!grade || !c) return;
    Give_Profile_Grade(grade, &c->profile);
    // Without a web plate thickness of its own, the plate takes the strengths for the column's
    // T_W.
    Give_Plate_Grade(grade, &c->web_plate, c->web_plate.T >= 0.001 ? c->web_plate.T : c->profile.T_W);
    Give_Plate_Grade(grade, &c->stiffener_plate, c->stiffener_plate.T);
    Give_Plate_Grade(grade, &c->diagonal_plate, c->diagonal_plate.T);
}

// Brings a joint to its defaults. Since results are released first, the record's result pointers
// must already be null or valid; raw memory can't be passed.
void Init_Joint(Joint_Record* joint)
{
    if (!joint) return;
    // The case results belong to the load cases that are reset below: release them, or a later
    // reader takes their count from the new cases. The result summary stays for the caller.
    Free_Joint_Results(joint);
    joint->options_user_defined = 0;
    Init_Gamma_M(&joint->gamma_m);
    // Set between Init_Gamma_M and Update_Gamma_M, so that the update works with this value.
    joint->gamma_m.Genormt = 1;
    Update_Gamma_M(&joint->gamma_m);
    joint->common_material = 1;
    Set_Material_Default(&joint->material);
    joint->common_bolt = 1;
    Set_Bolt_Defaults(&joint->bolt);
    Init_Proof_Options(joint);
    Init_Joint_Geometry(&joint->geometry);
    Init_Load_Cases(&joint->load_cases, 0, LOAD_KIND_NODE);
    Init_Print_Control(&joint->print_control);
    joint->print_control.extra_information = 0;
    joint->print_control.annex_parameters = 0;
    joint->print_control.intermediate_results = 0;
}

void Clear_Joint_Geometry(Joint_Geometry_Record* geometry) { Init_Joint_Geometry(geometry); }

// Forces the standard options only while options_user_defined is 0; grade and bolt are distributed
// in either case. The return value is that of Set_Joint_Plate_Materials, not a success code.
int Set_Joint_Standard_Options(Joint_Record* joint)
{
    if (!joint) return 0;
    if (joint->options_user_defined == 0) {
        joint->gamma_m.Genormt = 1;
        joint->splice_shear_proof = 1;
        joint->partial_forces = 0;
        joint->shear_bolts = 1;
        joint->column_web_panel = 1;
        joint->haunch_connection_proof = 1;
        // Only a selection by component_mask falls back to standard; a 2 (none) is kept.
        if (joint->component_selection == 1) joint->component_selection = 0;
        // Works one way: section proofs switch the member proofs on, but their absence doesn't
        // switch them off.
        if (joint->section_proofs) joint->member_proofs = 1;
        // Together with splice_shear_proof = 1 above, this makes Is_Unit_Case_Run false under
        // standard options.
        joint->typed_connection = 0;
        joint->weld_component_off = 0;
        Joint_Geometry_Record* g = &joint->geometry;
        Set_Profile_Symmetric(&g->column.profile);
        Set_Standard_Geometry_Options(g);
        // Has to precede Set_Joint_Plate_Materials, which copies this bolt, flags included, to the
        // sides and splices when common_bolt is set.
        Set_Standard_Bolt_Flags(&joint->bolt);
        for (int k = 0; k < 2; ++k)
            if (Has_Joint_Side(g, k)) Reset_Standard_Side_Sizes(&g->side[k]);
        Reset_Standard_Joint_Sizes(g);
    }
    return Set_Joint_Plate_Materials(joint);
}

// When a common flag is 0, the matching materials or bolts of the single parts stay as entered.
int Set_Joint_Plate_Materials(Joint_Record* joint)
{
    if (!joint) return 0;
    // Done whichever flags are set, and it also picks up a Genormt just changed by
    // Set_Joint_Standard_Options.
    Update_Gamma_M(&joint->gamma_m);
    if (joint->common_material) Give_Joint_Grade(joint);
    if (joint->common_bolt) Give_Joint_Bolt(joint);
    // The geometry carries its own copies of both flags, so code that is handed only the geometry
    // can read them.
    joint->geometry.common_material_copy = joint->common_material;
    joint->geometry.common_bolt_copy = joint->common_bolt;
    // A 0 can mean separate bolts or a null joint; the caller can't tell them apart.
    return joint->common_bolt;
}
