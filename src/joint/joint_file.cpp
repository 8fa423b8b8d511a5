// Text file of a joint record: the nested blocks of its sub-records, each with its own version,
// and the conversions of every older joint and geometry version while reading.
#include "joint/joint_file.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "base/datafile.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "joint/joint_datacheck.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "gui/zeb.h"

namespace {

// Angles in the record are in degrees; this factor turns them into radians for std::cos.
constexpr double DEG = M_PI / 180.0;

// Writes items until the first failed write; later items are skipped.
struct Joint_Writer {
    // After a failed write ok stays false for good, so a caller needs to look at it only once, at
    // the end.
    FILE* file;
    bool ok = true;

    // Formats into a string first and then prints it through "%s", so a formatting failure writes
    // nothing of that item. The format "%lf" keeps six decimals: 0.12345678 comes back from the
    // file as 0.123457.
    void Put(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!ok) return;
        std::string text;
        va_list args;
        va_start(args, format);
        ok = Format_Vargs(text, format, args);
        va_end(args);
        ok = ok && Get_ZEB_Stdio()->fprintf(file, "%s", text.c_str()) >= 0;
    }
    // Only records the result of a sub-record write. The argument is evaluated before the call, so
    // that write runs even when ok is already false, unless the caller tests ok itself.
    void Sub(int failed) { ok = ok && failed == 0; }
};

// Reads items until the first one that cannot be read completely; later items are skipped.
struct Joint_Reader {
    FILE* file;
    // Compared with the `from` argument of each read. Read_Joint_Items starts with the joint
    // version, switches to the geometry version for the geometry block and then switches back for
    // the options.
    int version;                 // the geometry version while the geometry is read
    bool ok = true;

    // `from` is the first version whose files hold the item. For an older file nothing is consumed
    // and x keeps its value, so the record must hold its defaults before reading starts. Example:
    // with `from` 25, a version 24 file leaves x as it was and the next item is read from the same
    // place.
    void I(int& x, int from = 0)
    {
        if (ok && version >= from) ok = Read_Int_Token(file, &x) == 0;
    }
    void D(double& x, int from = 0)
    {
        if (ok && version >= from) ok = Read_Double_Token(file, &x) == 0;
    }
    // Consumes an int that only the files of versions `from` to `to`, both included, contain.
    // Without it every later item of such a file would be read one place too early.
    void Skip_I(int from, int to)
    {
        int x = 0;
        if (version <= to) I(x, from);
    }
    void Skip_D(int from, int to)
    {
        double x = 0;
        if (version <= to) D(x, from);
    }
    void Plate(Plate_Record& p, int from = 0)
    {
        if (ok && version >= from) ok = Read_Plate(file, &p) == 0;
    }
    void Profile(Profile_Record& p, int from = 0)
    {
        if (ok && version >= from) ok = Read_Profile(file, &p) == 0;
    }
    void Weld(Weld_Record& w)
    {
        if (ok) ok = Read_Weld(file, &w) == 0;
    }
    void Bolt(Bolt_Record& b, int from = 0)
    {
        if (ok && version >= from) ok = Read_Bolt(file, &b) == 0;
    }
    void Sub(int failed) { ok = ok && failed == 0; }
};

// Shows several lines as one message: Init_Message once, Fill_Message for each line, then
// Draw_Message. In Refresh_Mode nothing appears, while the conversions that call it still change
// the data.
void Show_Notice(std::initializer_list<const char*> lines)
{
    if (Refresh_Mode) return;
    Init_Message();
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

// The counterpart of Show_Notice for a single text that carries its own line breaks; it is silent
// in Refresh_Mode as well.
void Show_Print_Message(const char* text)
{
    if (!Refresh_Mode) PrintMessage(text);
}

void Write_Member_Head(Joint_Writer& w, Joint_Side_Record* s)
{
    w.Sub(Write_Profile(w.file, &s->beam));
    w.Put(" %d %lf %lf %lf ", s->stiffeners, s->beam_angle, s->haunch_angle, s->haunch_length);
    w.Put(" %lf %lf %lf %lf\n", s->haunch_web_thickness, s->haunch_flange_width, s->haunch_flange_thickness,
          s->haunch_weld);
}

// These items have no version limit, so they are read from a file of any geometry version. Their
// order must stay that of Write_Member_Head, because the file holds bare values without names.
void Read_Member_Head(Joint_Reader& r, Joint_Side_Record* s)
{
    r.Profile(s->beam);
    r.I(s->stiffeners);
    r.D(s->beam_angle);
    r.D(s->haunch_angle);
    r.D(s->haunch_length);
    r.D(s->haunch_web_thickness);
    r.D(s->haunch_flange_width);
    r.D(s->haunch_flange_thickness);
    r.D(s->haunch_weld);
}

// Items added to the member block over time, each with the geometry version that introduced it. A
// new item belongs at the same place here and in Write_Joint_Member, with a new version number as
// its limit; otherwise older files would be read out of step.
void Read_Member_Tail(Joint_Reader& r, Joint_Side_Record* s)
{
    r.Plate(s->stiffener_plate, 3);
    r.D(s->stiffener_weld_flange, 3);
    r.D(s->stiffener_weld_web, 3);
    r.D(s->stiffener_cutout, 9);
    r.Plate(s->beam_splice_plate, 11);
    r.I(s->beam_endplate_splice, 11);
    r.D(s->beam_splice_e2, 11);
    r.D(s->beam_splice_eo, 11);
    r.D(s->beam_splice_p, 11);
    // Write_Joint_Member writes these values by index, 0 to 2, so the length of the array and that
    // list have to change together.
    for (double& v : s->beam_splice_values) r.D(v, 11);
    r.I(s->haunch_rolled, 14);
    r.D(s->haunch_radius, 14);
    r.Plate(s->web_plate, 15);
    r.I(s->web_plate_count, 15);
    r.D(s->web_plate_weld, 15);
    // Geometry versions 29 to 37 hold one more profile here that the record does not keep. It is
    // read into a local record just to move past it.
    if (r.version >= 29 && r.version <= 37) {
        Profile_Record discarded;
        Init_Profile(&discarded);
        r.Profile(discarded);
    }
    r.I(s->haunch_both_faces, 39);
    r.Plate(s->diagonal_plate, 40);
}

// The row count decides how many pitches and row values follow; the arrays hold 20.
void Check_Row_Count(Joint_Reader& r, int rows)
{
    // The count comes straight from the file and bounds the loops over the row arrays, so it is
    // checked before any of them runs. A count below 1 or above JOINT_MAX_ROWS fails the whole
    // read.
    if (r.ok && (rows < 1 || rows > JOINT_MAX_ROWS)) r.ok = false;
}

// Pitches lie between rows, so there is one fewer than rows: 4 rows give 3 values, 1 row gives
// just the line end. The second limit keeps the loop within the array; a count beyond
// JOINT_MAX_ROWS would still stand in the file, and Check_Row_Count refuses it on reading.
void Write_Pitches(Joint_Writer& w, const Joint_Side_Record* s)
{
    for (int i = 0; i < s->rows - 1 && i < JOINT_MAX_ROWS; ++i) w.Put(" %lf", s->row_pitch[i]);
    w.Put("\n");
}

void Read_Pitches(Joint_Reader& r, Joint_Side_Record* s)
{
    Check_Row_Count(r, s->rows);
    for (int i = 0; r.ok && i < s->rows - 1; ++i) r.D(s->row_pitch[i]);
}

void Write_Row_Values(Joint_Writer& w, const Joint_Side_Record* s)
{
    for (int i = 0; i < s->rows && i < JOINT_MAX_ROWS; ++i) w.Put(" %d %d", s->row_bolts[i], s->row_flag[i]);
    w.Put("\n");
    w.Put(" %lf\n", s->beta_j);
}

// Needs s->rows, which Read_Row_Tail has read earlier. Version 35 files hold one int per row,
// files from 36 on hold pairs: with 3 rows that makes 3 or 6 ints. Before 35 the loop consumes
// nothing, but the row count is still checked.
void Read_Row_Values(Joint_Reader& r, Joint_Side_Record* s)
{
    Check_Row_Count(r, s->rows);
    for (int i = 0; r.ok && i < s->rows; ++i) {
        r.I(s->row_bolts[i], 35);
        r.I(s->row_flag[i], 36);
    }
    r.D(s->beta_j, 41);
}

void Write_Column(Joint_Writer& w, Joint_Column_Record* c)
{
    w.Sub(Write_Profile(w.file, &c->profile));
    w.Sub(Write_Plate(w.file, &c->web_plate));
    w.Sub(Write_Plate(w.file, &c->stiffener_plate));
    w.Put(" %d %d %lf %lf %lf %lf %d\n", c->web_plate_count, c->stiffeners, c->stiffener_cutout,
          c->stiffener_weld_flange, c->web_plate_weld, c->stiffener_weld_web, c->inner_flange_stiffeners);
    w.Sub(Write_Plate(w.file, &c->diagonal_plate));
}

// The order follows Write_Column, with extra places for values that only older files contain. The
// version limits do not rise steadily down the list, because the position in the file counts and
// not the age of an item.
void Read_Column(Joint_Reader& r, Joint_Column_Record* c)
{
    r.Profile(c->profile);
    r.Plate(c->web_plate);
    r.Plate(c->stiffener_plate);
    r.I(c->web_plate_count);
    r.I(c->stiffeners);
    r.D(c->stiffener_cutout);
    r.D(c->stiffener_weld_flange);
    r.D(c->web_plate_weld);
    r.D(c->stiffener_weld_web, 2);
    // Present in geometry versions 7 to 37 only. Write_Column writes no such value, nor the three
    // doubles skipped at the end of this function.
    r.Skip_I(7, 37);
    r.I(c->inner_flange_stiffeners, 43);
    r.Plate(c->diagonal_plate, 10);
    r.Skip_D(21, 37);
    r.Skip_D(21, 37);
    r.Skip_D(27, 37);
}

// Items shared by both side blocks: overhangs and cleat, the head and tail of the row data, the
// packing plate, bolt and welds.
void Write_Side_Overhangs(Joint_Writer& w, const Joint_Side_Record* s)
{
    w.Put(" %lf %lf %lf %lf", s->end_plate_overhang_top, s->end_plate_overhang_bottom, s->cleat_length, s->cleat_gap);
}

void Read_Side_Overhangs(Joint_Reader& r, Joint_Side_Record* s)
{
    r.D(s->end_plate_overhang_top);
    r.D(s->end_plate_overhang_bottom);
    r.D(s->cleat_length);
    r.D(s->cleat_gap);
}

// Kept apart from Write_Row_Tail because side 0 has a geometry option, opt_check_bolt_distances,
// between the two parts, while side 1 writes them directly one after the other.
void Write_Row_Head(Joint_Writer& w, const Joint_Side_Record* s)
{
    w.Put(" %d %lf %lf %lf", s->tension_rows_top, s->e2, s->e_top, s->e1_column);
}

void Read_Row_Head(Joint_Reader& r, Joint_Side_Record* s)
{
    r.I(s->tension_rows_top);
    r.D(s->e2);
    r.D(s->e_top);
    r.D(s->e1_column);
}

void Write_Row_Tail(Joint_Writer& w, const Joint_Side_Record* s)
{
    w.Put(" %d %lf %lf %d %d %d\n", s->cleat_rows, s->cleat_e, s->cleat_p, s->packing_plate, s->shear_rows_top,
          s->rows);
    Write_Pitches(w, s);
}

// The row count must be read before the pitches, since it tells Read_Pitches how many values
// follow.
void Read_Row_Tail(Joint_Reader& r, Joint_Side_Record* s)
{
    r.I(s->cleat_rows);
    r.D(s->cleat_e);
    r.D(s->cleat_p);
    r.I(s->packing_plate);
    r.I(s->shear_rows_top);
    r.I(s->rows);
    Read_Pitches(r, s);
}

void Write_Side_Fasteners(Joint_Writer& w, Joint_Side_Record* s)
{
    w.Sub(Write_Plate(w.file, &s->packing_plate_rec));
    w.Sub(Write_Bolt(w.file, &s->bolt));
    w.Sub(Write_Weld(w.file, &s->weld_flange_top));
    w.Sub(Write_Weld(w.file, &s->weld_web));
    w.Sub(Write_Weld(w.file, &s->weld_flange_bottom));
}

void Read_Side_Fasteners(Joint_Reader& r, Joint_Side_Record* s)
{
    r.Plate(s->packing_plate_rec);
    r.Bolt(s->bolt);
    r.Weld(s->weld_flange_top);
    r.Weld(s->weld_web);
    r.Weld(s->weld_flange_bottom);
}

// Side 0 is not laid out like side 1: options of the whole geometry are mixed in, its member block
// and joint type come earlier in the file, and thread_in_shear_plane stands before the fasteners
// instead of after them. The two sides therefore cannot share one function.
void Write_Side0(Joint_Writer& w, Joint_Geometry_Record* g)
{
    Joint_Side_Record* s = &g->side[0];
    w.Sub(Write_Plate(w.file, &s->end_plate));
    w.Sub(Write_Profile(w.file, &s->cleat_profile));
    Write_Side_Overhangs(w, s);
    Write_Row_Head(w, s);
    w.Put(" %d", g->opt_check_bolt_distances);
    Write_Row_Tail(w, s);
    w.Put(" %d\n", s->thread_in_shear_plane);
    Write_Side_Fasteners(w, s);
    w.Put(" %d %d %d %d %lf %d %d %d %d\n", s->tension_rows_bottom, s->slip_class, s->flange_weld_mode,
          s->bolts_per_row, s->w2, s->shear_rows_bottom, g->four_bolt_method, g->opt_rows_individually,
          g->opt_limit_bolt_resistance);
}

void Read_Side0(Joint_Reader& r, Joint_Geometry_Record* g)
{
    Joint_Side_Record* s = &g->side[0];
    r.Plate(s->end_plate);
    r.Profile(s->cleat_profile);
    Read_Side_Overhangs(r, s);
    Read_Row_Head(r, s);
    r.I(g->opt_check_bolt_distances);
    Read_Row_Tail(r, s);
    r.I(s->thread_in_shear_plane);
    Read_Side_Fasteners(r, s);
    // From here on come items that were appended to the side 0 block by versions 1 to 8. A version
    // 4 file, for example, ends this block after flange_weld_mode.
    r.I(s->tension_rows_bottom, 1);
    r.I(s->slip_class, 2);
    r.I(s->flange_weld_mode, 4);
    r.I(s->bolts_per_row, 5);
    r.D(s->w2, 5);
    r.I(s->shear_rows_bottom, 6);
    r.I(g->four_bolt_method, 7);
    r.I(g->opt_rows_individually, 8);
    r.I(g->opt_limit_bolt_resistance, 8);
}

void Write_Geometry_Middle(Joint_Writer& w, Joint_Geometry_Record* g)
{
    Joint_Side_Record* s = &g->side[0];
    w.Sub(Write_Plate(w.file, &g->tension_plate));
    // The constant 0 holds the place of a value the record does not keep. Read_Geometry_Middle
    // skips it for each version from 13 to the current one, so it can be dropped only together
    // with a new version limit there.
    w.Put(" %d %lf %lf %d", g->variant, g->plate_weld_web, g->plate_weld_flange, 0);
    w.Put(" %d %lf\n", s->thermal_layer, s->thermal_layer_gamma);
    w.Sub(Write_Plate(w.file, &s->thermal_layer_plate));
    w.Put(" %lf %d %d %d %d %lf", s->thermal_layer_preload, s->thermal_layer_preloaded, g->opt_tstub_welds,
          g->opt_check_welds, g->opt_cleat_leg_bending, s->contact_share);
    w.Put(" %d %d %d %lf %lf\n", g->opt_check_web_plates, g->opt_rows_from_elastic_zone, s->rib, s->rib_weld,
          s->rib_cutout);
    w.Sub(Write_Plate(w.file, &s->rib_plate));
    w.Put(" %lf %d %lf %lf %lf\n", s->thermal_layer_edge, g->opt_tstub_extended, g->splice_gap, g->splice_offset,
          g->web_splice_position);
    w.Sub(Write_Splice_Plates(w.file, &g->splice_top));
    w.Sub(Write_Splice_Plates(w.file, &g->splice_web));
    w.Sub(Write_Splice_Plates(w.file, &g->splice_bottom));
    w.Put(" %d %d %d %d", g->opt_auto_bolt_groups, g->splice_option, g->web_splice_centring, g->splice_contact);
    w.Put(" %lf %d %d %d\n", g->head_plate_thickness, g->head_plate_effective, g->opt_overhang_row_ok,
          g->opt_simplified_shear);
    Write_Row_Values(w, s);
    w.Sub(Write_Plate(w.file, &g->intermediate_plate));
    w.Put(" %lf %lf %d %d %d %d\n", g->intermediate_overhang_top, g->intermediate_overhang_bottom,
          g->bolt_group_mode, g->opt_mnv_interaction, g->block_tearing, g->endplate_shear_check);
    w.Put(" %lf\n", g->side_offset);
    w.Put(" %d %lf %lf %lf\n", s->intermediate_stiffener_count, s->intermediate_stiffener_position,
          s->intermediate_stiffener_length, s->intermediate_stiffener_thickness);
}

void Read_Splices(Joint_Reader& r, Joint_Geometry_Record* g)
{
    // The geometry version is passed on because the reading of the splice plates itself depends on
    // it. Files before version 29 have no splice blocks, and the three records keep their
    // defaults.
    for (Splice_Plates_Record* p : {&g->splice_top, &g->splice_web, &g->splice_bottom})
        if (r.ok && r.version >= 29) r.Sub(Read_Splice_Plates(r.file, p, r.version));
}

// Mixes geometry items with those of side 0 in the order in which versions 10 to 38 added them. It
// must mirror Write_Geometry_Middle item by item; a swap of two neighbours of the same type would
// go unnoticed, as each token would still be read without error.
void Read_Geometry_Middle(Joint_Reader& r, Joint_Geometry_Record* g)
{
    Joint_Side_Record* s = &g->side[0];
    r.Plate(g->tension_plate, 10);
    r.I(g->variant, 10);
    r.D(g->plate_weld_web, 11);
    r.D(g->plate_weld_flange, 12);
    r.Skip_I(13, JOINT_GEOMETRY_VERSION);
    r.I(s->thermal_layer, 16);
    r.D(s->thermal_layer_gamma, 16);
    r.Plate(s->thermal_layer_plate, 16);
    r.D(s->thermal_layer_preload, 17);
    r.I(s->thermal_layer_preloaded, 17);
    r.I(g->opt_tstub_welds, 18);
    r.I(g->opt_check_welds, 19);
    r.I(g->opt_cleat_leg_bending, 20);
    r.D(s->contact_share, 22);
    r.I(g->opt_check_web_plates, 23);
    r.I(g->opt_rows_from_elastic_zone, 24);
    r.I(s->rib, 25);
    r.D(s->rib_weld, 25);
    r.D(s->rib_cutout, 25);
    r.Plate(s->rib_plate, 25);
    r.D(s->thermal_layer_edge, 26);
    r.I(g->opt_tstub_extended, 28);
    r.D(g->splice_gap, 29);
    r.D(g->splice_offset, 29);
    r.D(g->web_splice_position, 29);
    Read_Splices(r, g);
    r.I(g->opt_auto_bolt_groups, 29);
    r.I(g->splice_option, 30);
    r.I(g->web_splice_centring, 30);
    r.I(g->splice_contact, 31);
    r.D(g->head_plate_thickness, 33);
    r.I(g->head_plate_effective, 33);
    r.I(g->opt_overhang_row_ok, 34);
    r.I(g->opt_simplified_shear, 35);
    Read_Row_Values(r, s);
    r.Plate(g->intermediate_plate, 36);
    r.D(g->intermediate_overhang_top, 36);
    r.D(g->intermediate_overhang_bottom, 36);
    r.I(g->bolt_group_mode, 37);
    r.I(g->opt_mnv_interaction, 37);
    r.I(g->block_tearing, 37);
    r.I(g->endplate_shear_check, 37);
    r.D(g->side_offset, 38);
    r.I(s->intermediate_stiffener_count, 38);
    r.D(s->intermediate_stiffener_position, 38);
    r.D(s->intermediate_stiffener_length, 38);
    r.D(s->intermediate_stiffener_thickness, 38);
}

void Write_Side1(Joint_Writer& w, Joint_Side_Record* s)
{
    // Write_Joint_Member makes a writer of its own that starts with ok true, so without this test
    // it would go on writing after an earlier failure.
    if (w.ok) w.Sub(Write_Joint_Member(w.file, s));
    w.Sub(Write_Plate(w.file, &s->end_plate));
    w.Sub(Write_Profile(w.file, &s->cleat_profile));
    w.Put(" %d", s->joint_type);
    Write_Side_Overhangs(w, s);
    Write_Row_Head(w, s);
    Write_Row_Tail(w, s);
    Write_Side_Fasteners(w, s);
    w.Put(" %d %d %d %d %d %lf %d\n", s->thread_in_shear_plane, s->tension_rows_bottom, s->slip_class,
          s->flange_weld_mode, s->bolts_per_row, s->w2, s->shear_rows_bottom);
    w.Sub(Write_Plate(w.file, &s->thermal_layer_plate));
    w.Sub(Write_Plate(w.file, &s->rib_plate));
    w.Put(" %d %lf", s->thermal_layer, s->thermal_layer_gamma);
    w.Put(" %lf %d %lf", s->thermal_layer_preload, s->thermal_layer_preloaded, s->contact_share);
    w.Put(" %d %lf %lf", s->rib, s->rib_weld, s->rib_cutout);
    w.Put(" %lf", s->thermal_layer_edge);
    w.Put(" %d %lf %lf %lf\n", s->intermediate_stiffener_count, s->intermediate_stiffener_position,
          s->intermediate_stiffener_length, s->intermediate_stiffener_thickness);
    Write_Row_Values(w, s);
}

// Called only for geometry versions from 38 on, and so the items listed here need no limits. The
// limits inside Read_Member_Tail and Read_Row_Values still matter: a version 38 file has no
// haunch_both_faces, diagonal_plate or beta_j.
void Read_Side1(Joint_Reader& r, Joint_Side_Record* s)
{
    Read_Member_Head(r, s);
    Read_Member_Tail(r, s);
    r.Plate(s->end_plate);
    r.Profile(s->cleat_profile);
    r.I(s->joint_type);
    Read_Side_Overhangs(r, s);
    Read_Row_Head(r, s);
    Read_Row_Tail(r, s);
    Read_Side_Fasteners(r, s);
    r.I(s->thread_in_shear_plane);
    r.I(s->tension_rows_bottom);
    r.I(s->slip_class);
    r.I(s->flange_weld_mode);
    r.I(s->bolts_per_row);
    r.D(s->w2);
    r.I(s->shear_rows_bottom);
    r.Plate(s->thermal_layer_plate);
    r.Plate(s->rib_plate);
    r.I(s->thermal_layer);
    r.D(s->thermal_layer_gamma);
    r.D(s->thermal_layer_preload);
    r.I(s->thermal_layer_preloaded);
    r.D(s->contact_share);
    r.I(s->rib);
    r.D(s->rib_weld);
    r.D(s->rib_cutout);
    r.D(s->thermal_layer_edge);
    r.I(s->intermediate_stiffener_count);
    r.D(s->intermediate_stiffener_position);
    r.D(s->intermediate_stiffener_length);
    r.D(s->intermediate_stiffener_thickness);
    Read_Row_Values(r, s);
}

void Write_Options(Joint_Writer& w, Joint_Record* j)
{
    w.Put(" %d %d %d %d %d %d", j->bending_resistance, j->partial_forces, j->beam_section_proof,
          j->haunch_connection_proof, j->weld_proofs, j->component_selection);
    w.Put(" %d %d %d", j->simplified_weld_method, j->shear_bolts, j->web_stiffener_proof);
    w.Put(" %d %d", j->section_proofs, j->aux_switch_a);
    // The 0 after column_web_panel is the place of the int that Read_Options hands back as
    // `skipped`. The 0.0 after section_procedure further down is likewise a place holder that is
    // read and dropped.
    w.Put(" %d %d %d %d %d %d %d %d %d\n", j->column_web_panel, 0, j->plate_buckling_proof, j->shear_field_proof,
          j->web_buckling_mode, j->member_proofs, j->options_user_defined, j->common_bolt,
          j->splice_share_by_plates);
    w.Sub(Write_Bolt(w.file, &j->bolt));
    w.Put(" %d %lf", j->section_procedure, 0.0);
    w.Put(" %d", j->typed_connection);
    w.Put(" %d %d %d\n", j->aux_switch_b, j->result_table_mode, j->weld_component_off);
}

// Reads the options of item 21 and 22 by the joint version; the skipped int of item 21 is given back.
int Read_Options(Joint_Reader& r, Joint_Record* j)
{
    // Stays 0 for joint versions below 5, which do not contain the int; Convert_Options then
    // treats it as not set.
    int skipped = 0;
    double zero = 0;
    r.I(j->bending_resistance);
    r.I(j->partial_forces);
    r.I(j->beam_section_proof);
    r.I(j->haunch_connection_proof);
    r.I(j->weld_proofs);
    r.I(j->component_selection);
    r.I(j->simplified_weld_method, 1);
    r.I(j->shear_bolts, 1);
    r.I(j->web_stiffener_proof, 1);
    r.I(j->section_proofs, 2);
    r.I(j->aux_switch_a, 2);
    r.I(j->column_web_panel, 3);
    r.I(skipped, 5);
    r.I(j->plate_buckling_proof, 6);
    r.I(j->shear_field_proof, 7);
    r.I(j->web_buckling_mode, 8);
    r.I(j->member_proofs, 9);
    r.I(j->options_user_defined, 10);
    r.I(j->common_bolt, 13);
    r.I(j->splice_share_by_plates, 13);
    r.Bolt(j->bolt, 13);
    r.I(j->section_procedure, 14);
    r.D(zero, 14);
    r.I(j->typed_connection, 15);
    r.I(j->aux_switch_b, 16);
    r.I(j->result_table_mode, 17);
    r.I(j->weld_component_off, 18);
    return skipped;
}

bool Is_Bolted(const Joint_Side_Record& s) { return s.joint_type == JOINT_END_PLATE || s.joint_type == JOINT_FLANGE_CLEATS; }

// Conversions that depend on the geometry version (applied after the geometry is read).
void Convert_Geometry(Joint_Record* j, int gv)
{
    Joint_Geometry_Record* g = &j->geometry;
    Joint_Side_Record* s0 = &g->side[0];
    // Up to geometry version 4, an inclined beam without haunch data takes the beam angle as its
    // haunch angle. Example: beam angle -8, haunch angle 0 and length 0 give a haunch angle of -8.
    // If either haunch value is 0.1 or more, nothing changes.
    if (gv <= 4 && std::fabs(s0->beam_angle) > 0.1 && s0->haunch_angle < 0.1 && s0->haunch_length < 0.1)
        s0->haunch_angle = s0->beam_angle;
    // opt_auto_bolt_groups is in the file only from version 29 on, so an older file runs with its
    // default. The user is told because results with two or more rows may differ from before.
    if (gv < 29 && s0->joint_type == JOINT_END_PLATE && s0->rows >= 2)
        Show_Notice({"Stirnblechanschluss:",
                     "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet.",
                     "--------------------",
                     "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die",
                     "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',",
                     "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden."});
    // Older files have no block for side 1, so it becomes a copy of side 0. This comes after the
    // haunch angle conversion so that the copy includes it, and before Convert_Late_Geometry,
    // which works on both sides.
    if (gv < 38) Copy_Joint_Side(s0, &g->side[1]);
}

void Shift_Intermediate_Stiffeners(Joint_Geometry_Record* g)
{
    bool shifted = false;
    for (int k = 0; k < 2; ++k) {
        Joint_Side_Record* s = &g->side[k];
        if (!Has_Joint_Side(g, k) || g->column.stiffeners <= 0) continue;
        if (s->intermediate_stiffener_count <= 0 || s->intermediate_stiffener_position <= 0.001) continue;
        // The beam check has not run yet: its inclination flag is still clear, the angle is read.
        const double cos_a = std::cos(s->beam_angle * DEG);
        // Takes off half the head plate thickness, divided by the cosine of the beam angle.
        // Example: position 100 and thickness 20 give 90 for a level beam, and 80 at 60 degrees,
        // where the cosine is 0.5. A side without intermediate stiffeners or with a position of
        // 0.001 or less was skipped above.
        s->intermediate_stiffener_position -= g->head_plate_thickness / (2.0 * cos_a);
        shifted = true;
    }
    if (shifted)
        Show_Notice({"Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen.",
                     "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand.",
                     "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"});
}

// Clears the intermediate stiffeners of both sides and shows its first notice even if there were
// none to clear.
void Remove_Two_Sided_Intermediate_Stiffeners(Joint_Geometry_Record* g)
{
    Joint_Column_Record* c = &g->column;
    for (Joint_Side_Record* s : {&g->side[0], &g->side[1]}) {
        s->intermediate_stiffener_count = 0;
        s->intermediate_stiffener_position = 0;
    }
    Show_Notice({"Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"});
    const double h_w = c->profile.H - c->profile.T_FO - c->profile.T_FU;
    const double l = c->stiffener_plate.L;
    // A stiffener shorter than the clear web height less the cutout loses its entered length.
    // Example: H 300 and flanges of 15 give h_w 270; with a cutout of 20 the limit is 250.001, so
    // 200 and 250 become 0, while 260 stays. The 0.001 makes a length exactly at the limit count
    // as short.
    if (l > 0.1 && l < h_w + 0.001 - c->stiffener_cutout) {
        c->stiffener_plate.L = 0;
        Show_Notice({"Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"});
    }
}

// The shift comes first. A two-sided frame corner from before version 42 can pass through both
// steps, and then the shifted positions are cleared again by the second one.
void Convert_Late_Geometry(Joint_Record* j, int gv)
{
    Joint_Geometry_Record* g = &j->geometry;
    const bool corner_1 = g->config == JOINT_FRAME_CORNER && g->variant == 1;
    if (gv < 42 && corner_1 && g->head_plate_effective && g->head_plate_thickness > 0.1)
        Shift_Intermediate_Stiffeners(g);
    if (gv < 43 && (g->config == JOINT_BEAM_TO_COLUMN || corner_1) && g->sides == JOINT_SIDES_BOTH &&
        g->column.stiffeners > 0)
        Remove_Two_Sided_Intermediate_Stiffeners(g);
}

// The geometry conversions that read or set the joint's options and bolt, which the file holds
// only after the geometry: applied once those are read.
void Convert_Geometry_Options(Joint_Record* j, int gv)
{
    const Joint_Side_Record& s0 = j->geometry.side[0];
    if (gv < 30 && j->options_user_defined == 0 && Is_Bolted(s0) && j->common_bolt && j->bolt.Fitted) {
        Show_Notice({"Anschluss mit Passschrauben:",
                     "Diese können nun bei Aktivierung der Funktion 'weitere Einstellungen'",
                     "(s. 1.Registerblatt) verwendet werden."});
        j->options_user_defined = 1;
    }
    // Has no version limit: a file of any version with this option set gets options_user_defined
    // switched on.
    if (j->geometry.opt_limit_bolt_resistance) j->options_user_defined = 1;
}

// Runs after the options are read, because several of these lines replace a value that the file
// does hold, such as splice_shear_proof before version 4 or options_user_defined in versions 10 to
// 17.
void Convert_Options(Joint_Record* j, int version, int skipped)
{
    if (version < 4) j->splice_shear_proof = 1;
    if (version < 10) j->options_user_defined = 1;
    if (version < 13) {
        j->common_bolt = 1;
        // Before version 13 the file has no joint bolt, so the bolt of side 0 becomes the common
        // one. The geometry must be read by then, and Convert_Geometry_Options, which looks at
        // j->bolt, must come later.
        Copy_Bolt(&j->geometry.side[0].bolt, &j->bolt);
    }
    if (version < 18) {
        j->options_user_defined = 1;
        j->weld_component_off = 1;
    }
    if (version < 11 && j->geometry.config == JOINT_BEAM_TO_COLUMN && j->geometry.side[0].e1_column > 0.1)
        j->options_user_defined = 1;
    if (version <= 11 && j->weld_proofs)
        Show_Print_Message("*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die "
                           "Querkräfte\njetzt alleine von den Stegnähten übernommen.");
    // skipped can be nonzero only from version 5 on, so this message concerns versions 5 to 13.
    if (version < 14 && j->partial_forces && !j->weld_proofs && skipped != 0)
        Show_Print_Message("*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente 19 "
                           "wird nicht mehr unterstützt.\nAktivieren Sie bitte den Nachweis der Schweißnähte.");
}

// Has no version test; the state of the data alone decides, and a newly written file with
// bolt_group_mode 0 can show it too. Joints from before version 18 do not, since Convert_Options
// has set options_user_defined for them.
void Show_Bolt_Group_Notice(const Joint_Record* j)
{
    const Joint_Geometry_Record* g = &j->geometry;
    const bool end_plate = g->side[0].joint_type == JOINT_END_PLATE || g->side[1].joint_type == JOINT_END_PLATE;
    if (j->options_user_defined || !end_plate || !g->opt_auto_bolt_groups || g->bolt_group_mode != 0) return;
    Show_Notice({"Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde implementiert.",
                 "------", "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,",
                 "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt wird.",
                 "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'",
                 "befindet sich in den Registern zur Anschlussbeschreibung."});
}

// Items 2 to 22; false at the first item that cannot be read.
bool Read_Joint_Items(FILE* file, Joint_Record* j, int version)
{
    Joint_Reader r{file, version};
    r.I(j->component_mask);
    r.I(j->splice_shear_proof);
    r.I(j->common_material);
    // The test of r.ok keeps the sub-record from being read at a wrong position after an earlier
    // failure; the 1 merely leaves ok false.
    r.Sub(r.ok ? Read_Gamma_M(file, &j->gamma_m) : 1);
    r.Sub(r.ok ? Read_Material(file, &j->material) : 1);
    r.Sub(r.ok ? Read_Load_Cases(file, &j->load_cases) : 1);
    int gv = 0;
    r.I(gv);
    if (!r.ok || !Check_Data_Version(gv, JOINT_GEOMETRY_VERSION, Data_Kind_Input)) return false;
    Joint_Geometry_Record* g = &j->geometry;
    // Gives the geometry its defaults just before reading, which is what all items newer than the
    // file's version will keep.
    Init_Joint_Geometry(g);
    r.version = gv;
    Read_Column(r, &g->column);
    Read_Member_Head(r, &g->side[0]);
    Read_Member_Tail(r, &g->side[0]);
    r.I(g->config);
    r.I(g->side[0].joint_type);
    r.I(g->sides);
    Read_Side0(r, g);
    // four_bolt_method is in the file from version 7 on; older files get the value 2 here instead
    // of the default.
    if (r.ok && gv < 7) g->four_bolt_method = 2;
    Read_Geometry_Middle(r, g);
    if (r.ok && gv >= 38) Read_Side1(r, &g->side[1]);
    // The conversions must not run on a half-read geometry, as they would change data and show
    // notices for a joint that is then reported as failed.
    if (!r.ok) return false;
    Convert_Geometry(j, gv);
    Convert_Late_Geometry(j, gv);
    // The options are limited by the joint version. With the geometry version left in place, the
    // wrong set of items would be read.
    r.version = version;
    r.Sub(Read_Print_Control(file, &j->print_control));
    const int skipped = Read_Options(r, j);
    if (!r.ok) return false;
    Convert_Options(j, version, skipped);
    Convert_Geometry_Options(j, gv);
    return true;
}

}  // namespace

int Write_Joint_Member(FILE* file, Joint_Side_Record* s)
{
    if (!file || !s) return 1;
    Joint_Writer w{file};
    Write_Member_Head(w, s);
    w.Sub(Write_Plate(file, &s->stiffener_plate));
    w.Put(" %lf %lf %lf\n", s->stiffener_weld_flange, s->stiffener_weld_web, s->stiffener_cutout);
    w.Sub(Write_Plate(file, &s->beam_splice_plate));
    w.Put(" %d %lf %lf %lf", s->beam_endplate_splice, s->beam_splice_e2, s->beam_splice_eo, s->beam_splice_p);
    w.Put(" %lf %lf %lf", s->beam_splice_values[0], s->beam_splice_values[1], s->beam_splice_values[2]);
    w.Put(" %d %lf\n", s->haunch_rolled, s->haunch_radius);
    w.Sub(Write_Plate(file, &s->web_plate));
    w.Put(" %d %lf", s->web_plate_count, s->web_plate_weld);
    w.Put(" %d\n", s->haunch_both_faces);
    w.Sub(Write_Plate(file, &s->diagonal_plate));
    return w.ok ? 0 : 1;
}

int Read_Joint_Member(FILE* file, Joint_Side_Record* side, int version)
{
    if (!file || !side) return 1;
    Joint_Reader r{file, version};
    Read_Member_Tail(r, side);
    return r.ok ? 0 : 1;
}

// Writes the newest layout only, with the joint version first and the geometry version just before
// the column. Side 1 is written in full even for a one-sided joint, because Read_Joint_Items
// expects it regardless of g->sides. Returns 1 on a failure, and the file may then hold part of
// the joint.
int Write_Joint(FILE* file, Joint_Record* j)
{
    if (!file || !j) return 1;
    Joint_Writer w{file};
    Joint_Geometry_Record* g = &j->geometry;
    w.Put(" %d\n", JOINT_FILE_VERSION);
    w.Put(" %d %d %d\n", j->component_mask, j->splice_shear_proof, j->common_material);
    w.Sub(w.ok ? Write_Gamma_M(file, &j->gamma_m) : 1);
    w.Sub(w.ok ? Write_Material(file, &j->material) : 1);
    w.Sub(w.ok ? Write_Load_Cases(file, &j->load_cases) : 1);
    w.Put(" %d\n", JOINT_GEOMETRY_VERSION);
    Write_Column(w, &g->column);
    if (w.ok) w.Sub(Write_Joint_Member(file, &g->side[0]));
    w.Put(" %d %d %d\n", g->config, g->side[0].joint_type, g->sides);
    Write_Side0(w, g);
    Write_Geometry_Middle(w, g);
    Write_Side1(w, &g->side[1]);
    w.Sub(w.ok ? Write_Print_Control(file, &j->print_control) : 1);
    Write_Options(w, j);
    return w.ok ? 0 : 1;
}

// Returns 0 for a complete read, 1 for a failure and 2 when the default joint was set. Errors
// found by the data check do not change the result, so a joint that was read completely but has
// faulty geometry still gives 0.
int Read_Joint(FILE* file, Joint_Record* j)
{
    if (!file || !j) return 1;
    Init_Joint(j);
    int version = 0;
    int result = 1;
    if (Read_Int_Token(file, &version) == 0) {
        // A negative number in place of the version asks for the default joint. Nothing more is
        // read, and the data check below is not run.
        if (version < 0) {
            Set_Joint_Defaults(j);
            return 2;
        }
        if (Check_Data_Version(version, JOINT_FILE_VERSION, Data_Kind_Input) && Read_Joint_Items(file, j, version))
            result = 0;
    }
    // A failed read keeps what it read and the defaults for the rest; the check below brings
    // even a half-read geometry into range (row counts within the arrays).
    if (result == 0) {
        // Set after each successful read, whatever value the file held for it.
        j->column_web_panel = 1;
        Normalize_Joint_Geometry(&j->geometry);
        Show_Bolt_Group_Notice(j);
    }
    Check_Joint_Data(&j->geometry, 0, nullptr, 0, 0);
    return result;
}
