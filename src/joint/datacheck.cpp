// Joint data check ("Datencheck"): the entry, the order of its sections, the column part and the
// member, plate, rib and layer checks of each side, and the default joint.
#include "joint/joint_datacheck.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "gui/zeb.h"
#include "joint/datacheck_internal.h"
#include "joint/joint_record.h"
#include "joint/member_checks.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "joint/joint_geometry.h"

// The permitted profile kinds for Check_Profile_Kind_Local, which is given no length: the -1 ends
// each list and must stay last.
const int JOINT_KINDS_I[] = {4, -1};
const int JOINT_KINDS_L[] = {3, -1};
const int JOINT_KINDS_I_FLAT[] = {4, 1, -1};

namespace {

constexpr double INDENT = 0.3;            // cm, per side of a two-sided joint
// The extra 0.1 lets a layer of exactly 1200 mm pass despite rounding.
constexpr double LAYER_LIMIT = 1200.1;    // mm, largest thermal separation layer in one piece

// Side 0 is the right-hand connection and side 1 the left-hand one in the printed text.
const char* Side_Word(int k) { return k == 0 ? "rechts" : "links"; }

bool Two_Sides(const Joint_Geometry_Record* g) { return g->sides == JOINT_SIDES_BOTH; }

void Print_Ok_Line(Datacheck_Context& c)
{
    if (c.list && c.level > 0) Printf_OLI(c.list, "%s%s\n", OLI_Line_Prefix, Get_OLI_Mark_Ok());
}

// Column part: the column profile and, in frame corners and column heads, the welded tension plates.
void Check_Column_Part(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    // A failed check sets the error and goes on, so that one run lists every finding instead of
    // the first.
    if (Check_Profile_Kind_Local(&g->column.profile, JOINT_KINDS_I, c.list, c.msg, "Stützenprofil: ")) c.error = 1;
    if (Check_Joint_Column(&g->column, g->opt_check_web_plates, c.list, c.level, c.msg)) c.error = 1;
    if (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) {
        for (int k = 0; k < 2; ++k) {
            // Only welded sides have their tension plate checked here.
            if (!Has_Joint_Side(g, k) || g->side[k].joint_type != JOINT_WELDED) continue;
            int present = 0;
            double cut = 0, a_f = 0, a_w = 0;
            Plate_Record plate;
            Get_Tension_Stiffener_Plate(g, k, 0, &present, &cut, &a_f, &a_w, &plate);
            if (Check_Plate(&plate, c.list, c.msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL,
                            "Zugblech: "))
                c.error = 1;
            // The weld may not be thicker than the thinnest part it joins: with a plate of 12 and
            // flanges of 13 and 14 the limit is 12 mm. The 0.001 lets a weld of exactly that size
            // pass.
            const double t_min = std::min({plate.T, g->side[k].beam.T_FO, g->column.profile.T_FO});
            if (a_f > t_min + 0.001)
                Report_Datacheck_Error(c, "Schweißnaht am Zugblech überprüfen!",
                                       "%sSchweißnaht am Zugblech a" OLI_SUB "z,f" OLI_RST
                                       " = %.1lf mm > Blechdicke min(t" OLI_SUB "z" OLI_RST ", t" OLI_SUB "c,fo" OLI_RST
                                       ", t" OLI_SUB "b,fo" OLI_RST ") = %.2lf mm %s\n",
                                       OLI_Line_Prefix, a_f, t_min, Get_OLI_Mark_Red_Alert());
        }
    }
    Normalize_Column_Part(c);
}

void Check_Cleats(Datacheck_Context& c, Joint_Side_Record* s)
{
    // A length below 1 mm counts as not entered.
    if (s->cleat_length < 1.0)
        Report_Datacheck_Error(c, "Flanschwinkel: Winkelbreite überprüfen!", "%sFlanschwinkel: Winkelbreite überprüfen!\n",
                               OLI_Line_Prefix);
    // The gap between beam and column may be as large as the cleat's leg is thick, but not larger.
    if (s->cleat_gap > s->cleat_profile.T_FO + 0.001)
        Report_Datacheck_Error(c, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!",
                               "%sFlanschwinkel: Spaltabstand > Schenkeldicke des Winkels!\n", OLI_Line_Prefix);
}

void Check_End_Plate_Rows(Datacheck_Context& c, Joint_Side_Record* s)
{
    // A lowest row on or beyond the plate's lower edge leaves no edge distance.
    if (s->e_bottom < 0.001)
        Report_Datacheck_Error(c, "Schraubenreihe außerhalb des Stirnblechs!",
                               "%sMindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n",
                               OLI_Line_Prefix);
    if (s->bolts_per_row == 4 && c.g->config != JOINT_BEAM_SPLICE)
        Report_Datacheck_Error(c, "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!",
                               "%s4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen "
                               "werden!\n",
                               OLI_Line_Prefix);
}

// The rows on leg 1 of the cleat must lie on the leg beyond its root.
void Check_Cleat_Rows(Datacheck_Context& c, Joint_Side_Record* s)
{
    if (s->cleat_rows <= 0) return;
    const Profile_Record& a = s->cleat_profile;
    // The root of the angle ends after the fillet radius of a rolled section or after the weld of
    // a welded one.
    const double k = a.Rolled ? a.R : a.A_O;
    // What is left of the leg beyond the last row must be positive. A leg of 150 with thickness
    // 10, radius 12, e = 30 and two rows at 70 leaves 28 mm; a third row would give -42 and the
    // error.
    if (a.H - a.T_FO - k - s->cleat_e - (s->cleat_rows - 1) * s->cleat_p < 0.001)
        Report_Datacheck_Error(c, "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!",
                               "%sMindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 "
                               "(Trägerflansch)!\n",
                               OLI_Line_Prefix);
}

void Report_Rib_Column_End(Datacheck_Context& c)
{
    Report_Datacheck_Error(c, "Dreieckrippe: Blechlänge > freier Rand der Stütze!",
                           "%sDreieckrippe: Blechlänge > freier Rand der Stütze.\n", OLI_Line_Prefix);
}

// Returns 1 when the rib weld was raised (a correction with a note).
int Check_Rib(Datacheck_Context& c, Joint_Side_Record* s)
{
    const double l_R = s->rib_plate.L, e1 = s->e1_column;
    // The rules for the column's end apply to a beam-to-column joint only; the lower overhang is
    // tested in every configuration.
    const bool config_0 = c.g->config == JOINT_BEAM_TO_COLUMN;
    if (s->joint_type == JOINT_END_PLATE) {
        const double h_po = s->end_plate_overhang_top, h_pu = s->end_plate_overhang_bottom;
        // Without an upper overhang the rib stands above the beam on the column, so the column
        // must reach e_top + l_R past the first bolt row: 140 mm for e_top = 40 and a rib of 100.
        // An e1 of 0 means that no column end is given.
        if (config_0 && h_po < 0.001 && e1 > 0.001 && e1 < s->e_top + l_R) Report_Rib_Column_End(c);
        // Where the end plate does project, the rib has to fit on the overhang instead.
        if (config_0 && h_po > 0.001 && h_po < l_R)
            Report_Datacheck_Error(c, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!",
                                   "%sDreieckrippe oben: Blechlänge > Stirnblechüberstand.\n", OLI_Line_Prefix);
        if (h_pu > 0.001 && h_pu < l_R)
            Report_Datacheck_Error(c, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!",
                                   "%sDreieckrippe unten: Blechlänge > Stirnblechüberstand.\n", OLI_Line_Prefix);
    } else if (config_0 && e1 > 0.001 && e1 < l_R) {
        Report_Rib_Column_End(c);
    }
    // A rib no longer than its cutout would have nothing left to weld; without a cutout the test
    // is skipped.
    if (s->rib_cutout > 0.001 && l_R < s->rib_cutout + 0.001)
        Report_Datacheck_Error(c, "Dreieckrippe: Blechlänge < Aussparung!", "%sDreieckrippe: Blechlänge < Aussparung.\n",
                               OLI_Line_Prefix);
    // Kept to tell afterwards whether Raise_Weld_Throat changed the weld. The caller then leaves
    // out the OK line, although no error is set.
    const double a_before = s->rib_weld;
    Raise_Weld_Throat(&s->rib_weld, "Dreieckrippe: ", "R", c.list);
    Plate_Record copy;
    Init_Plate(&copy);
    Copy_Plate(&s->rib_plate, &copy);
    // A missing width is taken equal to the length, for the check only. Of the copy just the
    // material goes back to the record.
    if (copy.B < 0.1) copy.B = copy.L;
    if (Check_Plate(&copy, c.list, c.msg,
                    PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL,
                    "Dreieckrippen: "))
        c.error = 1;
    Copy_Material(&copy.Material, &s->rib_plate.Material);
    return s->rib_weld != a_before ? 1 : 0;
}

// Thermal separation layer of an end plate; returns 1 when only the multi-part note was given.
void Check_Thermal_Layer(Datacheck_Context& c, Joint_Side_Record* s)
{
    Plate_Record& e = s->thermal_layer_plate;
    const double t_p = s->end_plate.T;
    // The layer is capped at the end plate's thickness or 20 mm, whichever is more. An entry of 30
    // becomes 25 on a 25 mm plate; on a 15 mm plate it becomes 20, which the last test still
    // reports.
    e.T = std::min(e.T, std::max(t_p, 20.0));
    // Width and length follow from the end plate less the edge strip on both sides, so entered
    // values are overwritten on each run.
    e.B = s->end_plate.B - 2.0 * s->thermal_layer_edge;
    e.L = s->end_plate.L - 2.0 * s->thermal_layer_edge;
    // Too great a width is an error, whereas too great a length only gives a note, as the layer
    // can be fitted in several parts. The note is not given on top of the width error.
    if (e.B > LAYER_LIMIT)
        Report_Datacheck_Error(c, "Maximale Trennschichtgröße überschritten!",
                               "%sDie maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!\n", OLI_Line_Prefix);
    else if (e.L > LAYER_LIMIT && c.list)
        Printf_OLI(c.list,
                   "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig "
                   "eingebaut werden %s\n",
                   OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
    // The material is reset because the layer has no steel grade to judge, which is also why
    // PLATE_CHECK_MATERIAL is not asked for below.
    Init_Material(&e.Material);
    if (Check_Plate(&e, c.list, c.msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH, "Trennschicht: "))
        c.error = 1;
    e.Material.E = 0.0;
    s->thermal_layer_gamma = 1.0;
    if (e.T > t_p + 0.001)
        Report_Datacheck_Error(c, "Trennschichtdicke größer Stirnblechdicke!",
                               "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n", OLI_Line_Prefix,
                               Get_OLI_Mark_Red_Alert());
}

void Check_Bolted_Elements(Datacheck_Context& c, Joint_Side_Record* s)
{
    if (s->joint_type == JOINT_END_PLATE &&
        Check_Plate(&s->end_plate, c.list, c.msg,
                    PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL, "Stirnblech: "))
        c.error = 1;
    if (s->joint_type == JOINT_FLANGE_CLEATS && Check_Profile_Kept(&s->cleat_profile, c.list, c.msg, "Winkelprofil: "))
        c.error = 1;
    if (Check_Bolt(&s->bolt, c.list, c.msg)) c.error = 1;
    // The packing plate is judged without its width, and not at all in a beam splice.
    if (c.g->config != JOINT_BEAM_SPLICE && s->packing_plate &&
        Check_Plate(&s->packing_plate_rec, c.list, c.msg,
                    PLATE_CHECK_THICKNESS | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL, "Flanschverstärkung: "))
        c.error = 1;
}

void Check_Overhang_Rows(Datacheck_Context& c, const Joint_Side_Record* s)
{
    const int n = s->rows;
    // The first row lies in the overhang when e_top is smaller than it; a second one there is an
    // error. With an overhang of 80, e_top = 40 and a pitch of 90 the second row lies at 130 and
    // passes, while a pitch of 35 puts it at 75 and fails. The test on n comes first because a
    // single row has no pitch.
    if (s->e_top < s->end_plate_overhang_top && n > 1 && s->e_top + s->row_pitch[0] <= s->end_plate_overhang_top)
        Report_Datacheck_Error(c, "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !",
                               "%sEs kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden %s\n",
                               OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    // The same from below: the last pitch has the index n - 2, so two rows are needed before it
    // can be read.
    if (s->e_bottom < s->end_plate_overhang_bottom && n >= 2 &&
        s->e_bottom + s->row_pitch[n - 2] <= s->end_plate_overhang_bottom)
        Report_Datacheck_Error(c, "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !",
                               "%sEs kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden %s\n",
                               OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
}

// The checks of one side with the corrections they rely on; returns 1 when the side had a correction note.
int Check_Side_Body(Datacheck_Context& c, int k)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Side_Record* s = &g->side[k];
    // The kind checks are left out for a cover-plate splice, which Check_Joint_Data has already
    // sent through Check_Splice_Path.
    const bool cover_plates = g->config == JOINT_BEAM_SPLICE && s->joint_type == JOINT_COVER_PLATES;
    int corrected = 0;
    Normalize_Side_Cleat_Angles(s);
    if (!cover_plates) {
        if (Check_Profile_Kind_Local(&s->beam, JOINT_KINDS_I, c.list, c.msg, "Trägerprofil: ")) c.error = 1;
        if (s->joint_type == JOINT_FLANGE_CLEATS &&
            Check_Profile_Kind_Local(&s->cleat_profile, JOINT_KINDS_L, c.list, c.msg, "Winkelprofil: "))
            c.error = 1;
    }
    if (s->joint_type == JOINT_FLANGE_CLEATS) Check_Cleats(c, s);
    Normalize_Side_Haunch_Faces(g, s);
    // In variant 2 of a frame corner or column head the beam check is also given the column
    // profile; otherwise it gets a null pointer.
    const bool horizontal = (g->config == JOINT_FRAME_CORNER || g->config == JOINT_COLUMN_HEAD) && g->variant == 2;
    if (Check_Joint_Beam(s, g->opt_check_web_plates, horizontal, horizontal ? &g->column.profile : nullptr, c.list,
                         c.level, c.msg))
        c.error = 1;
    // A cover-plate splice has side 1's beam checked along with that of the side at hand.
    if (cover_plates &&
        Check_Joint_Beam(&g->side[1], g->opt_check_web_plates, 0, nullptr, c.list, c.level, c.msg))
        c.error = 1;
    // Has to stay between the beam check and the row checks: the edge distances and pitches are
    // judged as this step leaves them, not as they were entered.
    Normalize_Side_Geometry(c, k);
    if (s->joint_type == JOINT_END_PLATE) Check_End_Plate_Rows(c, s);
    if (s->joint_type == JOINT_FLANGE_CLEATS) Check_Cleat_Rows(c, s);
    // Only the rib can report a correction; the other steps change the record without affecting
    // the result.
    if (s->rib) corrected = Check_Rib(c, s);
    Normalize_Side_Edge_Distance(s);
    if (s->joint_type == JOINT_END_PLATE && s->thermal_layer) Check_Thermal_Layer(c, s);
    Normalize_Side_Welds(g, s);
    Normalize_Side_Packing_Plate(s);
    const bool bolted = s->joint_type == JOINT_END_PLATE || s->joint_type == JOINT_FLANGE_CLEATS;
    if (bolted) Check_Bolted_Elements(c, s);
    Normalize_Side_Preload(s);
    // A fitted bolt works by its shank filling the hole at the shear plane, so thread in that
    // plane contradicts the choice of bolt.
    if (bolted && s->bolt.Fitted && s->thread_in_shear_plane)
        Report_Datacheck_Error(c, "Bei Passschrauben liegt der Schaft in der Scherfuge !",
                               "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n", OLI_Line_Prefix,
                               Get_OLI_Mark_Red_Alert());
    if (s->joint_type == JOINT_END_PLATE) Check_Overhang_Rows(c, s);
    return corrected;
}

void Check_Sides(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    const bool two = Two_Sides(g);
    for (int k = 0; k < 2; ++k) {
        if (!Has_Joint_Side(g, k)) continue;
        // The indent set here is taken back under the same conditions after the side. Both must
        // change together, or the rest of the list stays shifted.
        if (two && c.list && c.level > 0) {
            Printf_OLI(c.list, "%sAnschluss %s:\n", OLI_Line_Prefix, Side_Word(k));
            Set_OLI_Para_Indent(Get_OLI_Para_Indent() + INDENT);
        }
        // The error is set aside so that the OK line speaks for this side alone, then joined with
        // the side's own. After a column error a side without findings still prints its OK, and
        // the overall result stays 1.
        const int error_before = c.error;
        c.error = 0;
        const int corrected = Check_Side_Body(c, k);
        const int side_error = c.error;
        c.error = error_before || side_error;
        if (two) {
            // A side whose rib weld was raised already has a note in the list and gets no OK line.
            if (!side_error && !corrected) Print_Ok_Line(c);
            if (c.list && c.level > 0) Set_OLI_Para_Indent(Get_OLI_Para_Indent() - INDENT);
        }
    }
    // A one-sided joint has a single OK line for everything so far, so an error in the column part
    // suppresses it too.
    if (!two && !c.error) Print_Ok_Line(c);
}

void Clear_Column_To_HE280A(Joint_Column_Record* column)
{
    Init_Joint_Column(column);
    Set_Profile_Default_HE280A(&column->profile);
}

// A flush of sensible values for one side: an end-plate joint, with the cleat and its rows filled
// in as well so that changing the joint type finds usable numbers.
void Set_Default_Side(Joint_Side_Record* s)
{
    Init_Joint_Beam(s);
    Set_Profile_Default_HE280A(&s->beam);
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    s->joint_type = JOINT_END_PLATE;
    Set_Weld_Defaults(&s->weld_flange_top);
    Set_Weld_Defaults(&s->weld_web);
    Set_Weld_Defaults(&s->weld_flange_bottom);
    Set_Bolt_Defaults(&s->bolt);
    s->end_plate.T = 20;
    s->end_plate.B = 280;
    s->end_plate_overhang_top = 80;
    s->end_plate_overhang_bottom = 20;
    Init_Profile(&s->cleat_profile);
    Set_Profile_Default_L150X100X10(&s->cleat_profile);
    s->cleat_length = 200;
    s->cleat_gap = 8;
    // The row counts belong together: tension and shear rows add up to 3 for the top (2 + 1) and
    // for the bottom (1 + 2). A change of rows needs a change of these four.
    s->rows = 3;
    s->tension_rows_top = 2;
    s->tension_rows_bottom = 1;
    s->shear_rows_top = 1;
    s->shear_rows_bottom = 2;
    // Together with the pitches this puts the rows 40, 130 and 300 mm below the plate's upper
    // edge. With the overhang of 80 just the first lies above the beam, as Check_Overhang_Rows
    // demands.
    s->e_top = 40;
    s->row_pitch[0] = 90;
    s->row_pitch[1] = 170;
    s->cleat_rows = 2;
    s->cleat_e = 30;
    s->cleat_p = 70;
    s->e2 = 50;
    s->w2 = 55;
    // 0 stands for no column end given and turns off the rib's test against it.
    s->e1_column = 0;
}

}  // namespace

void Show_Datacheck_Box(const Datacheck_Context& c, const char* text)
{
    if (c.msg) PrintMessage(text);
}

void Report_Datacheck_Error(Datacheck_Context& c, const char* box, const char* format, ...)
{
    // Set before any output, so a silent run with neither list nor boxes still returns the error.
    c.error = 1;
    if (c.list) {
        // vsnprintf cuts a longer text to this size, so a message must stay under 600 bytes, marks
        // included.
        char line[600];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        // The finished line goes through "%s" so that a percent sign in it is not read as a format
        // again.
        Printf_OLI(c.list, "%s", line);
    }
    Show_Datacheck_Box(c, box);
}

// Runs the whole check and returns 1 when a part found an error. The geometry is not just read:
// the steps normalise it and write derived values into it, so the caller's record is changed. A
// null geometry returns 0, the same as no error.
int Check_Joint_Data(Joint_Geometry_Record* geometry, int flag, FILE* list, int level, int msg)
{
    if (!geometry) return 0;
    Datacheck_Context c{geometry, flag, list, level, msg, 0};
    Normalize_Prologue(c);
    if (list && level > 0) Printf_OLI(list, "%s" OLI_HEAD "Datencheck\n", OLI_Line_Prefix);
    // Three cases: a cover-plate splice takes the splice path, another beam splice has neither
    // splice path nor column, and everything else has its column checked.
    const bool cover_plates = geometry->config == JOINT_BEAM_SPLICE && geometry->side[0].joint_type == JOINT_COVER_PLATES;
    if (cover_plates)
        Check_Splice_Path(c);
    else if (geometry->config != JOINT_BEAM_SPLICE)
        Check_Column_Part(c);
    if (c.error && list) Add_OLI_Para_Space(0.3);
    Check_Sides(c);
    // Comes after the sides, because the stiffener levels are computed from overhangs, edge
    // distances and plate sizes that Check_Sides may still correct.
    if (geometry->config != JOINT_BEAM_SPLICE) Derive_Column_Stiffener_Geometry(c);
    Check_Bolt_Section(c);
    return c.error;
}

// Builds the default joint and returns the error of its own silent check. The initialisation must
// come first, as it would wipe out what the later calls fill in.
int Set_Joint_Geometry_Defaults(Joint_Geometry_Record* g)
{
    if (!g) return 0;
    Init_Joint_Geometry(g);
    Clear_Column_To_HE280A(&g->column);
    // Null list and zero message flag keep this check silent; its result is not used, since the
    // full check at the end judges the finished record.
    Check_Joint_Column(&g->column, 0, nullptr, 0, 0);
    Set_Default_Side(&g->side[0]);
    Set_Default_Side(&g->side[1]);
    Set_Splice_Plates_Default(&g->splice_top, 1);
    Set_Splice_Plates_Default(&g->splice_web, 0);
    Set_Splice_Plates_Default(&g->splice_bottom, 1);
    g->web_splice_centring = 1;
    g->splice_option = 1;
    g->opt_auto_bolt_groups = 1;
    g->opt_rows_individually = 1;
    // Normalises the assembled defaults before the check is run on them.
    Normalize_Joint_Geometry(g);
    return Check_Joint_Data(g, 0, nullptr, 0, 0);
}

void Set_Joint_Defaults(Joint_Record* joint)
{
    if (!joint) return;
    Init_Joint(joint);
    // The result of the check is dropped here; a caller who needs it has to run Check_Joint_Data.
    Set_Joint_Geometry_Defaults(&joint->geometry);
    const Joint_Geometry_Record& g = joint->geometry;
    // Read only after the defaults are in place, as it depends on the configuration and joint type
    // they leave.
    if (g.config == JOINT_BEAM_SPLICE && g.side[0].joint_type == JOINT_COVER_PLATES) joint->partial_forces = 1;
    joint->aux_switch_b = 1;
}
