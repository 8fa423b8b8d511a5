// Working copy of the general connection editor: load all, load one side, store one side and
// store all between a Joint_Geometry_Record and Variant_Sheet_Values, and the joint sketch view.
// A value the engineer did not touch goes back into the record exactly as it was loaded, so that
// the round trip through the sheet units (kN, 90 - angle, per cent, the beam offset) never lets
// the record drift.
#include "elementcheck/variant_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/datafile.h"
#include "elementcheck/sheet_units.h"
#include "fastener/bolt_tables.h"
#include "joint/joint_datacheck.h"
#include "joint/joint_geometry.h"
#include "screen/screen_joint.h"
#include "widgets/view_area.h"

// Moves joint data between a geometry record and the editor's sheet values, in both directions. A
// load converts bolts, welds and layer preloads inside the record itself, fills
// Variant_Sheet_Values with the rest, and keeps both the original and the shown values in Loaded.
// A store compares what is there now with the shown values and writes back either the original or
// a converted edit. Since a store returns the record to its own units, a new load has to come
// before the next store. Copying a side works between the two, while the sketch runs a store on a
// private copy.
Variant_Sheet_Values_Record Variant_Sheet_Values{};
// The position in this table is the layer index that the sheet keeps, so a store finds the
// thickness of choice 2 as 15.0. Reordering the entries changes the meaning of every index already
// held.
const double Variant_Layer_Thickness[VARIANT_LAYER_CHOICES] = {5.0, 10.0, 15.0, 20.0};

int Joint_Sketch_Mode = 0;
// Stays -1 until a sketch is added to an area; from then on it holds the sides value of that
// geometry.
int Joint_Sketch_Side = -1;
// Result of the last sketch drawing, so it is 0 before the first paint.
int Joint_Sketch_Height = 0;

namespace {

// What the last load saw: the fasteners and welds in record units and in sheet units, and the
// converted values as shown. A store gives back the loaded record value of everything that is
// still as it was shown.
struct Loaded_Side {
    // The pair is taken on both sides of the unit conversion: the sheet copy serves to detect an
    // edit, the record copy is what an unedited bolt gets back.
    Bolt_Record bolt_record, bolt_sheet;
    double slot_length;
    Weld_Record weld_sheet[3];
    Weld_Record weld_record[3];
    // The sheet halves of these pairs are compared for exact equality, so they must hold the very
    // double that was shown. NAN there marks a value as edited, because it equals nothing.
    double preload_record, preload_sheet;
    double angle_record, angle_sheet;
    double contact_record, contact_sheet;
};

struct Loaded_State {
    Loaded_Side side[VARIANT_SIDES];
    // First index is the splice (0 upper flange, 1 web, 2 lower flange), second the layout (0
    // left, 1 right).
    Bolt_Record splice_bolt_record[VARIANT_SPLICES][2], splice_bolt_sheet[VARIANT_SPLICES][2];
    double splice_slot_length[VARIANT_SPLICES][2];
    double slot_length_shown;   // the page's slot length after the last load
    double offset_record, offset_sheet;
    double position_record, position_sheet;
};

// There is one instance for the whole editor, so it describes only the geometry loaded last.
// Storing a different geometry against it would compare with foreign values.
Loaded_State Loaded{};

// Conversion rule R: a count shown as a double is the value plus 0.1, truncated.
int Count_Of(double shown)
{
    // The 0.1 catches a count that arithmetic left slightly low: 2.9999 gives 3.0999 and so 3,
    // while 2.8 still gives 2.
    return static_cast<int>(shown + 0.1);
}

// The row counts of a side fill arrays of JOINT_MAX_ROWS places: held to 0 .. 20.
int Row_Count_Of(double shown)
{
    return std::clamp(Count_Of(shown), 0, JOINT_MAX_ROWS);
}

Weld_Record* Side_Weld(Joint_Side_Record* s, int k)
{
    return k == 0 ? &s->weld_flange_top : k == 1 ? &s->weld_web : &s->weld_flange_bottom;
}

Splice_Plates_Record* Splice(Joint_Geometry_Record* g, int k)
{
    return k == 0 ? &g->splice_top : k == 1 ? &g->splice_web : &g->splice_bottom;
}

Splice_Bolt_Layout_Record* Layout(Splice_Plates_Record* r, int j)
{
    return j == 0 ? &r->layout_left : &r->layout_right;
}

// The page conversions keep one slot length for the bolt on the page; the sheets hold up to eight
// bolts, so each keeps its own slot length beside it.
void Bolt_To_Sheet(Bolt_Record* bolt, Bolt_Record* record_copy, Bolt_Record* sheet_copy, double* slot_length)
{
    // The record copy has to be taken first, as the conversion below overwrites the bolt in place.
    // Copying with memcpy keeps padding bytes too, which the later memcmp also compares.
    std::memcpy(record_copy, bolt, sizeof *bolt);
    Convert_Bolt_To_Page_Units(bolt);
    std::memcpy(sheet_copy, bolt, sizeof *bolt);
    *slot_length = Bolt_Slot_Length;
    // Each bolt loaded overwrites this, so after a full load it holds the slot length of the last
    // bolt, the one that the page variable still has.
    Loaded.slot_length_shown = Bolt_Slot_Length;
}

// An untouched bolt gets its loaded bytes back; an edited one is converted and evaluated, with its
// own slot length unless a page has changed the slot length since the load.
void Bolt_From_Sheet(Bolt_Record* bolt, const Bolt_Record* record_copy, const Bolt_Record* sheet_copy,
                     double slot_length)
{
    // The comparison covers the whole bolt, so a change to a single field sends all of it through
    // the conversion.
    if (std::memcmp(bolt, sheet_copy, sizeof *bolt) == 0) {
        std::memcpy(bolt, record_copy, sizeof *bolt);
        return;
    }
    const double shown = Bolt_Slot_Length;
    // The conversion works with the global slot length, so the bolt's own one is put in for the
    // call. If the global differs from the value after the load, a page has changed it and the new
    // value applies to each edited bolt.
    if (shown == Loaded.slot_length_shown) Bolt_Slot_Length = slot_length;
    Convert_Bolt_From_Page_Units(bolt);
    // Restored so that the next bolt is tested against the page's value and not against this
    // bolt's.
    Bolt_Slot_Length = shown;
}

// A value shown in other units: the loaded record value while the shown value is unchanged.
double Kept_Or(double shown, double shown_loaded, double record_loaded, double converted)
{
    // Exact comparison is intended: a share of 1/3 shown as 33.33... returns as the same 1/3 and
    // not as a product of roundings. A NAN in shown_loaded forces the converted value.
    return shown == shown_loaded ? record_loaded : converted;
}

double Web_Plate_Width(const Joint_Geometry_Record* g)
{
    return g->splice_web.outer_plate.B;
}

// Codes each row as 0 for four bolts, 1 for two bolts with row_flag other than 1, and 2 for two
// bolts with row_flag 1. Any bolt number other than 2 counts as four, and places past the last row
// become 0.
void Load_Row_Arrangement(const Joint_Side_Record* s, int* arrangement)
{
    const int rows = std::clamp(s->rows, 0, JOINT_MAX_ROWS);
    for (int i = 0; i < rows; ++i) {
        if (s->row_bolts[i] != 2)
            arrangement[i] = 0;
        else
            arrangement[i] = s->row_flag[i] == 1 ? 2 : 1;
    }
    for (int i = rows; i < JOINT_MAX_ROWS; ++i) arrangement[i] = 0;
}

// Reverses the coding of Load_Row_Arrangement, but only for the four-bolt model; with two bolts a
// row the per-row data stays untouched. It reads s->rows, so the new row count must already be in
// the record.
void Store_Row_Arrangement(Joint_Side_Record* s, int index)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    if (v.row_model[index] != 1) return;
    const int rows = std::clamp(s->rows, 0, JOINT_MAX_ROWS);
    for (int i = 0; i < rows; ++i) {
        // Only when the model was already four bolts at the last load or store does the
        // arrangement decide row by row. A value outside 0 to 2 leaves its row unchanged.
        if (v.row_model_loaded[index] == 1) {
            const int a = v.row_arrangement[index][i];
            if (a == 0) s->row_bolts[i] = 4, s->row_flag[i] = 1;
            if (a == 1) s->row_bolts[i] = 2, s->row_flag[i] = 0;
            if (a == 2) s->row_bolts[i] = 2, s->row_flag[i] = 1;
        } else {
            // The model was just switched to four bolts: every row gets four.
            s->row_bolts[i] = 4;
            // The flag of the earlier two-bolt row survives the switch: arrangement 1 gives flag
            // 0, arrangements 0 and 2 give flag 1.
            s->row_flag[i] = v.row_arrangement[index][i] == 1 ? 0 : 1;
        }
    }
    // From now on the model counts as loaded, so the next store follows the individual row
    // arrangement.
    v.row_model_loaded[index] = v.row_model[index];
}

// The web plates' position P by the geometry's mode (1 system line, 2 web, 0 given distance).
double Web_Plate_Position(const Joint_Geometry_Record* g, double plate_distance)
{
    const Profile_Record& b0 = g->side[0].beam;
    const Profile_Record& b1 = g->side[1].beam;
    // Halfway between the two system lines, which lie splice_offset apart.
    if (g->web_splice_centring == 1) return g->splice_offset / 2;
    if (g->web_splice_centring == 2) {
        auto c = [](const Profile_Record& b) { return b.Rolled ? b.R : std::sqrt(2.0) * b.A_O; };
        // The beam with the smaller D_W governs. When that is beam 1, its value is shifted by
        // splice_offset, because the position is measured from side 0; with equal D_W beam 0 is
        // used. Example for beam 0: D_W 300, Z_S 200, T_FO 15 and a rolled R of 21 give 150 - 200
        // + 15 + 21 = -14.
        if (b0.D_W > b1.D_W) return b1.D_W / 2 - b1.Z_S + g->splice_offset + b1.T_FO + c(b1);
        return b0.D_W / 2 - b0.Z_S + b0.T_FO + c(b0);
    }
    // Inverse of the distance formula in the load: with B 200, Z_S 150 and distance 60 the
    // position is 100 - 150 + 60 = 10, and the load shows 150 + 10 - 100 = 60 again.
    return Web_Plate_Width(g) / 2 - b0.Z_S + plate_distance;
}

// Requested edge distances and even pitches of the layouts of splice record k.
void Serve_Spacing_Requests(Joint_Geometry_Record* g, int k)
{
    Splice_Plates_Record* r = Splice(g, k);
    // Without an outer plate the requests are not cleared, so they stay pending for a later store.
    if (!r->outer_present) return;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    for (int j = 0; j < 2; ++j) {
        Splice_Bolt_Layout_Record* b = Layout(r, j);
        // Edge distances come before the pitches, because the pitches are computed from e1 and e2.
        // Clearing the request makes it act once, after which the engineer can edit the distances
        // freely.
        if (v.edge_request[k][j]) {
            v.edge_request[k][j] = 0;
            b->e1 = Get_Bolt_Min_E1(&b->bolt);
            b->e2 = Get_Bolt_Min_E2(&b->bolt);
        }
        if (!v.spread_request[k][j]) continue;
        v.spread_request[k][j] = 0;
        // Each layout has half the plate length beside the gap. With L 410, gap 10, e1 40 and
        // three rows this is (200 - 80) / 2 = 60. A single row has no pitch, and the test also
        // avoids a division by zero.
        if (b->rows > 1) b->p1 = ((r->outer_plate.L - g->splice_gap) / 2 - 2 * b->e1) / (b->rows - 1);
        // Only the web splice spreads its columns, over the full plate width: B 300, e2 50 and
        // three columns give 200 / 2 = 100.
        if (k == 1 && b->columns > 1) b->p2 = (r->outer_plate.B - 2 * b->e2) / (b->columns - 1);
    }
}

void Store_Layout_Counts(Splice_Plates_Record* r, int k)
{
    const Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    // The left counts are written first, since the copy below hands the whole left layout to the
    // right one.
    r->layout_left.rows = Count_Of(v.layout0_rows1[k]);
    r->layout_left.columns = Count_Of(v.layout0_rows2[k]);
    if (v.same_layout[k]) {
        Copy_Bolt_Layout(&r->layout_left, &r->layout_right);
    } else {
        r->layout_right.rows = Count_Of(v.layout1_rows1[k]);
        r->layout_right.columns = Count_Of(v.layout1_rows2[k]);
    }
}

} // namespace

void Load_Variant_Side_Values(Joint_Side_Record* s, int i)
{
    if (!s || i < 0 || i >= VARIANT_SIDES) return;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Loaded_Side& l = Loaded.side[i];
    // Changes the side's bolt in place, as the welds and the preload below are changed too. Until
    // the store, the record holds sheet units in these fields.
    Bolt_To_Sheet(&s->bolt, &l.bolt_record, &l.bolt_sheet, &l.slot_length);
    for (int k = 0; k < 3; ++k) {
        std::memcpy(&l.weld_record[k], Side_Weld(s, k), sizeof(Weld_Record));
        Convert_Weld_To_Page_Units(Side_Weld(s, k));
        std::memcpy(&l.weld_sheet[k], Side_Weld(s, k), sizeof(Weld_Record));
    }
    v.tension_rows_top[i] = s->tension_rows_top;
    v.group_rows_bottom[i] = s->tension_rows_bottom;
    v.cleat_rows[i] = s->cleat_rows;
    v.shear_rows_top[i] = s->shear_rows_top;
    v.shear_rows_bottom[i] = s->shear_rows_bottom;
    v.bolt_rows[i] = s->rows;
    v.row_model[i] = v.row_model_loaded[i] = s->bolts_per_row == 4 ? 1 : 0;
    // A load only switches this on, for angles beyond 0.1 degrees, and never off. A box ticked by
    // the engineer therefore survives a reload while the angle is still 0.
    if (v.beam_inclined[i] == 0 && std::fabs(s->beam_angle) > 0.1) v.beam_inclined[i] = 1;
    // A haunch is recognised by its angle differing from the beam's, not from zero, matching the
    // store, which sets both equal when there is no haunch.
    if (v.haunch[i] == 0 && std::fabs(s->haunch_angle - s->beam_angle) > 0.1) v.haunch[i] = 1;
    v.alpha_b[i] = s->beam_angle;
    v.alpha_v[i] = s->haunch_angle;
    v.haunch_length[i] = s->haunch_length;
    v.shear_plane[i] = s->thread_in_shear_plane;
    v.both_sides[i] = s->haunch_both_faces;
    v.end_plate_splice[i] = s->beam_endplate_splice;
    v.end_plate_length[i] = s->end_plate.L;
    v.end_plate_angle[i] = 90.0 - s->end_plate_angle;
    l.angle_record = s->end_plate_angle, l.angle_sheet = v.end_plate_angle[i];
    // Derived for display from length and angles; the store does not read it back.
    v.haunch_height[i] = Calc_Haunch_Height(s->haunch_length, s->beam_angle, s->haunch_angle, nullptr, 0);
    // The count shown is at least 1 even when the record has none, so that ticking the box gives
    // one plate. Whether plates exist is kept apart in web_plates.
    v.web_plate_count[i] = std::max(s->web_plate_count, 1);
    v.web_plates[i] = s->web_plate_count > 0 ? 1 : 0;
    // The record's 0, 1 or 2 is split into two switches: 2 sets both, 1 only the first. The store
    // joins them again.
    v.stiffeners[i] = s->stiffeners > 0 ? 1 : 0;
    v.stiffener_kind_2[i] = s->stiffeners == 2 ? 1 : 0;
    l.preload_record = s->thermal_layer_preload;
    s->thermal_layer_preload *= 0.001;   // kN on the sheet
    l.preload_sheet = s->thermal_layer_preload;
    v.layer_index[i] = v.layer_index_loaded[i] = Layer_Index_Of(s->thermal_layer_plate.T);
    v.contact_percent[i] = 100.0 * s->contact_share;
    l.contact_record = s->contact_share, l.contact_sheet = v.contact_percent[i];
    // Mode 1 becomes choice 1; mode 0 becomes choice 0 with the one-sided switch; other modes
    // become choice 0 without it. The full load may still turn the last case into choice 2, for
    // which it needs the geometry's intermediate plate.
    v.weld_choice[i] = s->flange_weld_mode == 1 ? 1 : 0;
    v.weld_one_sided[i] = s->flange_weld_mode == 0 ? 1 : 0;
    Load_Row_Arrangement(s, v.row_arrangement[i]);
}

int Layer_Index_Of(double t)
{
    // With the tolerance of 0.01, 10.005 gives index 1, while 12 matches nothing and gives
    // VARIANT_LAYER_KEPT.
    for (int i = 0; i < VARIANT_LAYER_CHOICES; ++i)
        if (std::fabs(t - Variant_Layer_Thickness[i]) <= 0.01) return i;
    return VARIANT_LAYER_KEPT;
}

void Load_Variant_Sheet_Values(Joint_Geometry_Record* g)
{
    if (!g) return;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const Joint_Column_Record& c = g->column;
    v.column_web_plate_count = std::max(c.web_plate_count, 1);
    v.column_web_plates = c.web_plate_count > 0 ? 1 : 0;
    v.column_stiffeners = c.stiffeners > 0 ? 1 : 0;
    v.column_diagonal = c.stiffeners == 2 ? 1 : 0;
    // Option 0 means no check, 1 sets both switches, and another positive value sets only the
    // first, which the store writes as 2.
    v.check_bolt_distances = g->opt_check_bolt_distances > 0 ? 1 : 0;
    v.check_tstub_distances = g->opt_check_bolt_distances == 1 ? 1 : 0;
    for (int k = 0; k < VARIANT_SPLICES; ++k) {
        Splice_Plates_Record* r = Splice(g, k);
        for (int j = 0; j < 2; ++j)
            Bolt_To_Sheet(&Layout(r, j)->bolt, &Loaded.splice_bolt_record[k][j], &Loaded.splice_bolt_sheet[k][j],
                          &Loaded.splice_slot_length[k][j]);
        v.layout0_rows1[k] = r->layout_left.rows;
        v.layout0_rows2[k] = r->layout_left.columns;
        v.layout1_rows1[k] = r->layout_right.rows;
        v.layout1_rows2[k] = r->layout_right.columns;
    }
    // Equality is looked for only while equality_loaded is 0. Later loads leave the switches as
    // the engineer set them, even if two layouts happen to match.
    if (v.equality_loaded == 0) {
        for (int k = 0; k < VARIANT_SPLICES; ++k) {
            Splice_Plates_Record* r = Splice(g, k);
            if (Is_Equal_Bolt_Layout(&r->layout_left, &r->layout_right)) v.same_layout[k] = 1;
        }
        if (Is_Equal_Splice_Plates(&g->splice_top, &g->splice_bottom)) v.lower_as_upper = 1;
        v.equality_loaded = 1;
    }
    const double z0 = g->side[0].beam.Z_S, z1 = g->side[1].beam.Z_S;
    // Turns the offset of the system lines into one of the upper edges: with z0 200, z1 150 and
    // offset 0 the sheet shows 50, and the store gets back 150 + 50 - 200 = 0.
    v.beam_offset = z0 + g->splice_offset - z1;
    Loaded.offset_record = g->splice_offset, Loaded.offset_sheet = v.beam_offset;
    v.plate_distance = z0 + g->web_splice_position - Web_Plate_Width(g) / 2;
    Loaded.position_record = g->web_splice_position, Loaded.position_sheet = v.plate_distance;
    for (int k = 0; k < VARIANT_SPLICES; ++k) {
        v.filler_outer[k] = std::fabs(Splice(g, k)->derived_values[0]);
        v.filler_inner[k] = std::fabs(Splice(g, k)->derived_values[1]);
    }
    for (int i = 0; i < VARIANT_SIDES; ++i) {
        Load_Variant_Side_Values(&g->side[i], i);
        const int kind = g->side[i].flange_weld_mode;
        // Has to follow the side load, which has just set weld_choice without looking at the
        // intermediate plate.
        if (kind != 0 && kind != 1 && g->intermediate_plate.T > 0.1) v.weld_choice[i] = 2;
    }
    if (g->head_plate_thickness > 0.1) v.head_plate = 1;
}

void Store_Variant_Side_Values(Joint_Side_Record* s, int i)
{
    if (!s || i < 0 || i >= VARIANT_SIDES) return;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const Loaded_Side& l = Loaded.side[i];
    Bolt_From_Sheet(&s->bolt, &l.bolt_record, &l.bolt_sheet, l.slot_length);
    for (int k = 0; k < 3; ++k) {
        Weld_Record* w = Side_Weld(s, k);
        if (std::memcmp(w, &l.weld_sheet[k], sizeof *w) == 0)
            std::memcpy(w, &l.weld_record[k], sizeof *w);
        else
            Convert_Weld_From_Page_Units(w);
    }
    // The row counts are limited to the array size here, before Store_Row_Arrangement at the end
    // walks over the rows.
    s->tension_rows_top = Row_Count_Of(v.tension_rows_top[i]);
    s->tension_rows_bottom = Row_Count_Of(v.group_rows_bottom[i]);
    s->cleat_rows = Row_Count_Of(v.cleat_rows[i]);
    s->shear_rows_top = Row_Count_Of(v.shear_rows_top[i]);
    s->shear_rows_bottom = Row_Count_Of(v.shear_rows_bottom[i]);
    s->rows = Row_Count_Of(v.bolt_rows[i]);
    s->bolts_per_row = v.row_model[i] == 1 ? 4 : 2;
    s->beam_angle = v.alpha_b[i];
    s->haunch_angle = v.alpha_v[i];
    s->haunch_length = v.haunch_length[i];
    s->thread_in_shear_plane = v.shear_plane[i];
    s->end_plate_angle = Kept_Or(v.end_plate_angle[i], l.angle_sheet, l.angle_record, 90.0 - v.end_plate_angle[i]);
    // The beam angle is settled first, because a side without a haunch takes it over as its haunch
    // angle. With both switches off, both angles become 0.
    if (v.beam_inclined[i] == 0) s->beam_angle = 0;
    if (v.haunch[i] == 0) s->haunch_angle = s->beam_angle;
    s->haunch_both_faces = v.both_sides[i];
    s->web_plate_count = v.web_plates[i] ? v.web_plate_count[i] : 0;
    s->stiffeners = v.stiffeners[i] == 0 ? 0 : v.stiffener_kind_2[i] ? 2 : 1;
    s->beam_endplate_splice = v.end_plate_splice[i];
    // The preload is edited in the record itself, so both the shown and the converted value come
    // from there: 50 kN goes back as 50000 unless it is still the loaded one.
    s->thermal_layer_preload =
        Kept_Or(s->thermal_layer_preload, l.preload_sheet, l.preload_record, 1000.0 * s->thermal_layer_preload);
    // A thickness the four choices do not hold stays until the engineer picks one of them.
    const int layer = v.layer_index[i];
    // The range test also excludes VARIANT_LAYER_KEPT, so that index never reads past the table.
    if (layer != v.layer_index_loaded[i] && layer >= 0 && layer < VARIANT_LAYER_CHOICES)
        s->thermal_layer_plate.T = Variant_Layer_Thickness[layer];
    v.layer_index_loaded[i] = v.layer_index[i];
    s->contact_share = Kept_Or(v.contact_percent[i], l.contact_sheet, l.contact_record, 0.01 * v.contact_percent[i]);
    if (v.weld_choice[i] == 1) s->flange_weld_mode = 1;
    if (v.weld_choice[i] == 2) s->flange_weld_mode = 2;
    // Choices 0 and 2 can both write mode 2. What tells them apart at the next load is the
    // thickness of the intermediate plate, which the full store sets or clears.
    if (v.weld_choice[i] == 0) s->flange_weld_mode = v.weld_one_sided[i] == 1 ? 0 : 2;
    Store_Row_Arrangement(s, i);
}

int Store_Variant_Sheet_Values(Joint_Geometry_Record* g)
{
    if (!g) return 1;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Joint_Column_Record& c = g->column;
    c.web_plate_count = v.column_web_plates ? v.column_web_plate_count : 0;
    c.stiffeners = v.column_stiffeners == 0 ? 0 : v.column_diagonal ? 2 : 1;
    g->opt_check_bolt_distances = v.check_bolt_distances == 0 ? 0 : v.check_tstub_distances ? 1 : 2;
    // The bolts return to record units before any layout or plate is copied. A copy made earlier
    // would carry sheet units and be converted against another bolt's loaded state.
    for (int k = 0; k < VARIANT_SPLICES; ++k)
        for (int j = 0; j < 2; ++j)
            Bolt_From_Sheet(&Layout(Splice(g, k), j)->bolt, &Loaded.splice_bolt_record[k][j],
                            &Loaded.splice_bolt_sheet[k][j], Loaded.splice_slot_length[k][j]);
    Store_Layout_Counts(&g->splice_top, 0);
    Store_Layout_Counts(&g->splice_web, 1);
    if (v.lower_as_upper == 1)
        Copy_Splice_Plates(&g->splice_top, &g->splice_bottom);
    else
        Store_Layout_Counts(&g->splice_bottom, 2);
    const double z0 = g->side[0].beam.Z_S, z1 = g->side[1].beam.Z_S;
    // With splice_option set the offset is forced to 0, whatever the sheet shows.
    if (g->splice_option)
        g->splice_offset = 0;
    else
        g->splice_offset = Kept_Or(v.beam_offset, Loaded.offset_sheet, Loaded.offset_record, z1 + v.beam_offset - z0);
    // Needs the offset just stored, since centring modes 1 and 2 use it.
    const double P = Web_Plate_Position(g, v.plate_distance);
    g->web_splice_position =
        g->web_splice_centring == 0 ? Kept_Or(v.plate_distance, Loaded.position_sheet, Loaded.position_record, P) : P;
    // Runs after the counts and bolts are stored, because the pitches divide by the row and column
    // counts and the edge distances are asked for the final bolt.
    for (int k : {0, 2, 1}) Serve_Spacing_Requests(g, k);
    for (int i = 0; i < VARIANT_SIDES; ++i) Store_Variant_Side_Values(&g->side[i], i);
    if (v.head_plate == 0) g->head_plate_thickness = 0;
    // Side 0 alone decides about the intermediate plate. A missing one starts with the web
    // thickness of beam 0, and with another weld choice the plate is removed.
    if (v.weld_choice[0] == 2) {
        if (g->intermediate_plate.T < 0.1) g->intermediate_plate.T = g->side[0].beam.T_W;
    } else {
        g->intermediate_plate.T = 0;
    }
    return Check_Joint_Data(g, 0, nullptr, 0, 0);
}

// Meant for the time between load and store, when both sides are in sheet units. Values of the
// target side that must stay are saved, the side is copied as a whole, and the saved ones are
// written back.
void Copy_Variant_Side_Connection(Joint_Geometry_Record* g, int from)
{
    if (!g || from < 0 || from >= VARIANT_SIDES) return;
    const int to = 1 - from;
    Joint_Side_Record& dst = g->side[to];
    // The member sheet's part of the side (beam, web plates, stiffeners, ribs, intermediate
    // stiffeners) stays; everything the parameter sheet edits is taken over.
    Joint_Beam_Record beam;
    // Saves only the beam base part of the side; the reinforcements outside it are saved one by
    // one below.
    std::memcpy(&beam, static_cast<Joint_Beam_Record*>(&dst), sizeof beam);
    const int rib = dst.rib;
    const Plate_Record rib_plate = dst.rib_plate;
    const double rib_weld = dst.rib_weld, rib_cutout = dst.rib_cutout, d_st = dst.stiffener_spacing;
    const int intermediate = dst.intermediate_stiffeners, intermediate_count = dst.intermediate_stiffener_count;
    const double d_stz = dst.intermediate_stiffener_position, l_stz = dst.intermediate_stiffener_length,
                 t_stz = dst.intermediate_stiffener_thickness;
    Copy_Joint_Side(&g->side[from], &dst);
    Joint_Beam_Record& dst_beam = dst;
    const Joint_Beam_Record& src_beam = g->side[from];
    // Puts back the complete beam part, so the connection's fields within it have to be copied
    // singly afterwards. A new connection field in Joint_Beam_Record needs its own line here.
    std::memcpy(&dst_beam, &beam, sizeof beam);
    // The haunch and the end-plate splice belong to the connection.
    dst_beam.beam_angle = src_beam.beam_angle;
    dst_beam.haunch_angle = src_beam.haunch_angle;
    dst_beam.haunch_length = src_beam.haunch_length;
    dst_beam.haunch_web_thickness = src_beam.haunch_web_thickness;
    dst_beam.haunch_flange_width = src_beam.haunch_flange_width;
    dst_beam.haunch_flange_thickness = src_beam.haunch_flange_thickness;
    dst_beam.haunch_weld = src_beam.haunch_weld;
    dst_beam.haunch_radius = src_beam.haunch_radius;
    dst_beam.haunch_rolled = src_beam.haunch_rolled;
    dst_beam.haunch_both_faces = src_beam.haunch_both_faces;
    dst_beam.beam_endplate_splice = src_beam.beam_endplate_splice;
    dst_beam.beam_splice_plate = src_beam.beam_splice_plate;
    dst_beam.beam_splice_e2 = src_beam.beam_splice_e2;
    dst_beam.beam_splice_eo = src_beam.beam_splice_eo;
    dst_beam.beam_splice_p = src_beam.beam_splice_p;
    std::memcpy(dst_beam.beam_splice_values, src_beam.beam_splice_values, sizeof dst_beam.beam_splice_values);
    dst.rib = rib, dst.rib_plate = rib_plate, dst.rib_weld = rib_weld, dst.rib_cutout = rib_cutout;
    dst.stiffener_spacing = d_st;
    dst.intermediate_stiffeners = intermediate, dst.intermediate_stiffener_count = intermediate_count;
    dst.intermediate_stiffener_position = d_stz, dst.intermediate_stiffener_length = l_stz;
    dst.intermediate_stiffener_thickness = t_stz;
    // The working copy's values of the connection follow, the member sheet's stay.
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    v.tension_rows_top[to] = v.tension_rows_top[from];
    v.group_rows_bottom[to] = v.group_rows_bottom[from];
    v.cleat_rows[to] = v.cleat_rows[from];
    v.shear_rows_top[to] = v.shear_rows_top[from];
    v.shear_rows_bottom[to] = v.shear_rows_bottom[from];
    v.bolt_rows[to] = v.bolt_rows[from];
    v.row_model[to] = v.row_model[from];
    // Copied along with the arrangement, so that the next store treats this side's rows just as it
    // would those of the source side.
    v.row_model_loaded[to] = v.row_model_loaded[from];
    std::memcpy(v.row_arrangement[to], v.row_arrangement[from], sizeof v.row_arrangement[to]);
    v.beam_inclined[to] = v.beam_inclined[from];
    v.alpha_b[to] = v.alpha_b[from];
    v.haunch[to] = v.haunch[from];
    v.alpha_v[to] = v.alpha_v[from];
    v.haunch_length[to] = v.haunch_length[from];
    v.haunch_height[to] = v.haunch_height[from];
    v.end_plate_angle[to] = v.end_plate_angle[from];
    v.end_plate_length[to] = v.end_plate_length[from];
    v.shear_plane[to] = v.shear_plane[from];
    v.both_sides[to] = v.both_sides[from];
    v.end_plate_splice[to] = v.end_plate_splice[from];
    v.layer_index[to] = v.layer_index[from];
    v.contact_percent[to] = v.contact_percent[from];
    v.weld_choice[to] = v.weld_choice[from];
    v.weld_one_sided[to] = v.weld_one_sided[from];
    // The copied values count as edits of this side: they go back with the conversions of an edit.
    v.layer_index_loaded[to] = -1;
    // NAN never equals the shown value, so Kept_Or converts the copied value and does not restore
    // what this side had at its load.
    Loaded.side[to].angle_sheet = NAN;
    Loaded.side[to].contact_sheet = NAN;
    Loaded.side[to].preload_sheet = NAN;
}

void Add_Joint_Sketch_to_View_Area(int area, int x1, int y1, int x2, int y2, Joint_Geometry_Record* geometry)
{
    if (!geometry) return;
    Joint_Sketch_Mode = 1;
    Joint_Sketch_Side = geometry->sides;
    // Passes the pointer itself, not a copy of the geometry.
    Add_Draw_Callback_to_View_Area(area, x1, y1, x2, y2, geometry, Draw_Joint_Sketch_View);
}

void Draw_Joint_Sketch_View(int x1, int y1, int x2, int y2, void* data)
{
    const auto* g = static_cast<const Joint_Geometry_Record*>(data);
    if (!g) return;
    // The sketch shows the joint as the next store will leave it, but painting must change
    // nothing: the store runs on a copy, with the working copy saved around it and without
    // message boxes (the host stores and checks when an edit ends).
    static Joint_Geometry_Record preview;
    // A store also changes the working copy: it clears served spacing requests and updates the
    // loaded row model and layer index. Without restoring them, a repaint would use up a request
    // before the real store saw it.
    static Variant_Sheet_Values_Record values;
    // Being static, these buffers are shared by all calls, so the function must not be entered
    // again while it is drawing.
    static Loaded_State loaded;
    std::memcpy(&preview, g, sizeof preview);
    std::memcpy(&values, &Variant_Sheet_Values, sizeof values);
    std::memcpy(&loaded, &Loaded, sizeof loaded);
    const double slot = Bolt_Slot_Length;
    const int quiet = Refresh_Mode;
    // Set only around the store and put back to its previous value, so a quiet mode that was
    // already on stays on.
    Refresh_Mode = 1;
    Store_Variant_Sheet_Values(&preview);
    Refresh_Mode = quiet;
    std::memcpy(&Variant_Sheet_Values, &values, sizeof values);
    std::memcpy(&Loaded, &loaded, sizeof loaded);
    Bolt_Slot_Length = slot;
    Set_Screen_Sketch_Mode(Joint_Sketch_Mode, Joint_Sketch_Side);
    Joint_Sketch_Height = Draw_Joint_Sketch_Screen(x1, y1, x2, y2, 0.0, &preview);
}
