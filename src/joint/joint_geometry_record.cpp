// Geometry of a general steel joint: defaults, field-by-field copies of column, beam part,
// sides and the whole geometry, and the normalisation of the configurations not built here.
#include "joint/joint_geometry_record.h"

#include "material/plate.h"

namespace {

// Sets up, copies and normalises the records that describe a joint. The initialisers zero a whole
// record first, then initialise its nested profiles, plates, welds and bolts, and last set the
// defaults that are not 0. The copies reset the target, assign the whole record for its plain
// fields, and then pass each nested record through its own copy function. Later steps overwrite
// earlier ones, so their order matters. Null pointers and copies onto the same record are caught
// before anything is written.
void Copy_Beam_Plates(const Joint_Beam_Record* src, Joint_Beam_Record* dst)
{
    Copy_Profile(&src->beam, &dst->beam);
    Copy_Plate(&src->web_plate, &dst->web_plate);
    Copy_Plate(&src->stiffener_plate, &dst->stiffener_plate);
    Copy_Plate(&src->diagonal_plate, &dst->diagonal_plate);
    Copy_Plate(&src->beam_splice_plate, &dst->beam_splice_plate);
    Copy_Profile(&src->joint_section, &dst->joint_section);
}

// Handles only the nested records a side adds to its beam part; Copy_Beam_Plates covers the rest,
// and a full side copy needs both.
void Copy_Side_Parts(const Joint_Side_Record* src, Joint_Side_Record* dst)
{
    Copy_Weld(&src->weld_flange_top, &dst->weld_flange_top);
    Copy_Weld(&src->weld_web, &dst->weld_web);
    Copy_Weld(&src->weld_flange_bottom, &dst->weld_flange_bottom);
    Copy_Bolt(&src->bolt, &dst->bolt);
    Copy_Plate(&src->packing_plate_rec, &dst->packing_plate_rec);
    Copy_Plate(&src->end_plate, &dst->end_plate);
    Copy_Plate(&src->thermal_layer_plate, &dst->thermal_layer_plate);
    Copy_Profile(&src->cleat_profile, &dst->cleat_profile);
    Copy_Plate(&src->rib_plate, &dst->rib_plate);
}

}  // namespace

bool Has_Joint_Side(const Joint_Geometry_Record* geometry, int k)
{
    // With JOINT_SIDES_BOTH neither comparison fails, so both blocks exist.
    return k == 0 ? geometry->sides != JOINT_SIDE_LEFT : geometry->sides != JOINT_SIDE_RIGHT;
}

void Init_Joint_Column(Joint_Column_Record* column)
{
    if (!column) return;
    *column = Joint_Column_Record{};
    Init_Profile(&column->profile);
    Init_Plate(&column->web_plate);
    Init_Plate(&column->stiffener_plate);
    Init_Plate(&column->diagonal_plate);
    // Has to follow the zeroing above, which would clear it.
    column->panel_bounding = 1;
}

void Init_Joint_Beam(Joint_Beam_Record* beam)
{
    if (!beam) return;
    *beam = Joint_Beam_Record{};
    Init_Profile(&beam->beam);
    Init_Plate(&beam->web_plate);
    Init_Plate(&beam->stiffener_plate);
    Init_Plate(&beam->diagonal_plate);
    Init_Plate(&beam->beam_splice_plate);
    Init_Profile(&beam->joint_section);
    beam->haunch_panel_bounding = 1;
}

void Init_Joint_Side(Joint_Side_Record* side)
{
    if (!side) return;
    *side = Joint_Side_Record{};
    // Works on the beam part inside the side. It must come after the whole side is zeroed, or its
    // defaults would be lost.
    Init_Joint_Beam(side);
    Init_Weld(&side->weld_flange_top);
    Init_Weld(&side->weld_web);
    Init_Weld(&side->weld_flange_bottom);
    Init_Bolt(&side->bolt);
    Init_Plate(&side->packing_plate_rec);
    Init_Plate(&side->end_plate);
    Init_Plate(&side->thermal_layer_plate);
    // These values replace what Init_Plate has just stored in the thermal layer plate, so they
    // cannot move above that call.
    side->thermal_layer_plate.T = 10.0;
    side->thermal_layer_plate.Material.E = 0.0;
    side->thermal_layer_gamma = 1.0;
    side->thermal_layer_preloaded = 1;
    side->thermal_layer_edge = 10.0;
    Init_Profile(&side->cleat_profile);
    Init_Plate(&side->rib_plate);
    side->flange_weld_mode = 1;
    side->bolts_per_row = 2;
    side->rows = 1;
    side->tension_rows_top = side->tension_rows_bottom = 1;
    side->shear_rows_top = side->shear_rows_bottom = 1;
    // Flag 1 stands for inner bolts, and every possible row gets it, not just the first one in
    // use.
    for (int& flag : side->row_flag) flag = 1;
    side->shear_row_bolts = 2;
}

void Init_Joint_Geometry(Joint_Geometry_Record* geometry)
{
    if (!geometry) return;
    *geometry = Joint_Geometry_Record{};
    // Zeroing already selects a beam-to-column joint with the right side only, but the variants
    // count from 1.
    geometry->variant = 1;
    Init_Joint_Column(&geometry->column);
    // Both blocks get defaults even though only the right one is in use, so switching sides later
    // finds a filled record.
    Init_Joint_Side(&geometry->side[0]);
    Init_Joint_Side(&geometry->side[1]);
    Init_Plate(&geometry->intermediate_plate);
    Init_Plate(&geometry->tension_plate);
    Init_Splice_Plates(&geometry->splice_top);
    Init_Splice_Plates(&geometry->splice_web);
    Init_Splice_Plates(&geometry->splice_bottom);
    geometry->opt_check_bolt_distances = 1;
    geometry->opt_check_welds = 1;
    geometry->four_bolt_method = 2;
    geometry->opt_cleat_leg_bending = 1;
    geometry->opt_check_web_plates = 1;
    geometry->opt_tstub_welds = 1;
    geometry->opt_tstub_extended = 1;
    geometry->opt_overhang_row_ok = 1;
    geometry->endplate_shear_check = 1;
    // The configuration is beam-to-column at this point, so the call leaves the defaults as they
    // are.
    Normalize_Joint_Geometry(geometry);
}

void Copy_Joint_Beam(const Joint_Beam_Record* src, Joint_Beam_Record* dst)
{
    if (!dst || src == dst) return;
    // A null source therefore leaves the target at its defaults, whereas the side, column and
    // geometry copies leave their target untouched in that case.
    Init_Joint_Beam(dst);
    if (!src) return;
    *dst = *src;
    Copy_Beam_Plates(src, dst);
}

void Copy_Joint_Side(const Joint_Side_Record* src, Joint_Side_Record* dst)
{
    if (!src || !dst || src == dst) return;
    Init_Joint_Side(dst);
    Copy_Joint_Beam(src, dst);
    *dst = *src;
    // The assignment above has overwritten the nested records that Copy_Joint_Beam filled, so they
    // go through their copy functions again.
    Copy_Beam_Plates(src, dst);
    Copy_Side_Parts(src, dst);
}

void Copy_Joint_Side_Local(const Joint_Side_Record* src, Joint_Side_Record* dst) { Copy_Joint_Side(src, dst); }

void Copy_Joint_Column(const Joint_Column_Record* src, Joint_Column_Record* dst)
{
    if (!src || !dst || src == dst) return;
    Init_Joint_Column(dst);
    *dst = *src;
    // Follows the plain assignment, which would otherwise overwrite these results.
    Copy_Profile(&src->profile, &dst->profile);
    Copy_Plate(&src->web_plate, &dst->web_plate);
    Copy_Plate(&src->stiffener_plate, &dst->stiffener_plate);
    Copy_Plate(&src->diagonal_plate, &dst->diagonal_plate);
}

void Copy_Joint_Geometry(const Joint_Geometry_Record* src, Joint_Geometry_Record* dst)
{
    if (!src || !dst || src == dst) return;
    Init_Joint_Geometry(dst);
    *dst = *src;
    // Configuration and sides arrive exactly as in the source, since normalisation ran only on the
    // defaults that the assignment replaced.
    Copy_Joint_Column(&src->column, &dst->column);
    Copy_Joint_Side(&src->side[0], &dst->side[0]);
    Copy_Joint_Side(&src->side[1], &dst->side[1]);
    Copy_Plate(&src->intermediate_plate, &dst->intermediate_plate);
    Copy_Plate(&src->tension_plate, &dst->tension_plate);
    Copy_Splice_Plates(&src->splice_top, &dst->splice_top);
    Copy_Splice_Plates(&src->splice_web, &dst->splice_web);
    Copy_Splice_Plates(&src->splice_bottom, &dst->splice_bottom);
}

void Normalize_Joint_Geometry(Joint_Geometry_Record* geometry)
{
    if (!geometry) return;
    // Corners and column heads continue as beam-to-column joints, while variant and the plate
    // fields keep their values. A second call changes nothing more.
    if (geometry->config == JOINT_FRAME_CORNER || geometry->config == JOINT_COLUMN_HEAD)
        geometry->config = JOINT_BEAM_TO_COLUMN;
    if (geometry->config == JOINT_BEAM_SPLICE) {
        // A splice is described by block 0 alone. Block 1 keeps its data, but Has_Joint_Side no
        // longer reports it.
        if (geometry->side[0].joint_type == JOINT_COVER_PLATES) geometry->side[0].joint_type = JOINT_END_PLATE;
        geometry->sides = JOINT_SIDE_RIGHT;
    }
}

const Profile_Record* Get_Face_Section(const Joint_Side_Record* side)
{
    // A depth of 0 marks a joint section that has not been set. The pointer leads into the side
    // itself, so it is valid only as long as that record is.
    return side->joint_section.H > 0.001 ? &side->joint_section : &side->beam;
}
