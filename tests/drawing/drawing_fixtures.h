// Joints of the drawing tests, built from the shipped profile table: an IPE 300 beam on an
// HEB 200 column with an extended end plate 15 mm and M20 rows, an IPE 300 end-plate splice, a
// welded joint and a cover-plate splice; and the list and plot file of one drawing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/position_text.h"
#include "text/cp850.h"
#include "app/startup.h"
#include "drawing/joint_drawing.h"
#include "fastener/bolt.h"
#include "graphics/plot_file.h"
#include "joint/joint_datacheck.h"
#include "joint/joint_record.h"
#include "material/profile_library.h"
#include "support/files.h"
#include "support/oli_capture.h"
#include "support/shipped_profiles.h"

#include "plot_png.h"

// The program's joint records are static, zero before their first Init_Joint.
struct Drawing_Joint {
    Joint_Record j{};
    Drawing_Joint() { Set_Joint_Defaults(&j); }
    ~Drawing_Joint()
    {
        Free_Load_Cases(&j.load_cases);
        Free_Print_Control(&j.print_control);
    }
    Drawing_Joint(const Drawing_Joint&) = delete;
    Drawing_Joint& operator=(const Drawing_Joint&) = delete;
    Joint_Side_Record& side() { return j.geometry.side[0]; }
};

// M20 10.9 through both plates: shank, head, nut and washers completed by the bolt check.
inline void Set_M20(Bolt_Record* b, int preloaded)
{
    Set_Bolt_Defaults(b);
    b->Size_Index = 6;   // M20
    b->Class_Index = 6;  // 10.9
    b->Controlled_Preload = preloaded;
    Check_Bolt(b, nullptr, 0);
}

// Rows: e_o 40 from the plate's upper edge, then the pitches; two bolts a row, e_2 = 35.
inline void Set_Rows(Joint_Side_Record* s, int rows, const double* pitches)
{
    s->rows = rows;
    s->bolts_per_row = 2;
    s->e_top = 40;
    s->e2 = 35;
    for (int i = 0; i < rows; ++i) {
        s->row_bolts[i] = 2;
        s->row_flag[i] = 0;
        s->row_pitch[i] = i + 1 < rows ? pitches[i] : 0.0;
    }
}

// The IPE 300 beam on the HEB 200 column, one side, joined as the type says.
inline Joint_Side_Record& Set_Beam_On_Column(Drawing_Joint* d, int joint_type)
{
    Joint_Geometry_Record& g = d->j.geometry;
    g.config = JOINT_BEAM_TO_COLUMN;
    g.sides = JOINT_SIDE_RIGHT;
    EXPECT_EQ(Set_Profile_By_Name(&g.column.profile, "HEB200"), 0);
    Joint_Side_Record& s = g.side[0];
    EXPECT_EQ(Set_Profile_By_Name(&s.beam, "IPE300"), 0);
    s.joint_type = joint_type;
    return s;
}

// IPE 300 on HEB 200, end plate 15 x 150 standing 80 mm above and 15 mm below the beam (length
// 395), rows at 40, 130 and 300 mm from its top, flange welds a 7, web weld a 4, S355.
inline void Set_Column_Joint(Drawing_Joint* d)
{
    Joint_Side_Record& s = Set_Beam_On_Column(d, JOINT_END_PLATE);
    s.end_plate.T = 15;
    s.end_plate.B = 150;
    s.end_plate.L = 0;
    s.end_plate_overhang_top = 80;
    s.end_plate_overhang_bottom = 15;
    const double pitches[] = {90, 170};
    Set_Rows(&s, 3, pitches);
    s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
    s.weld_web.A = 4;
    Set_M20(&s.bolt, 1);
    d->j.common_material = 1;
    d->j.material.Grade_Index = 2;  // S355
    d->j.material.User_Values = 0;
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

// Two IPE 300 spliced without a column, joined as the type says; flange welds a 7, web weld a 4.
inline Joint_Side_Record& Set_Beam_Splice(Drawing_Joint* d, int joint_type)
{
    Joint_Geometry_Record& g = d->j.geometry;
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDE_RIGHT;
    Joint_Side_Record& s = g.side[0];
    EXPECT_EQ(Set_Profile_By_Name(&s.beam, "IPE300"), 0);
    s.joint_type = joint_type;
    s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
    s.weld_web.A = 4;
    return s;
}

// IPE 300 end-plate splice: plates 15 x 150 standing 80 mm above and below (length 460), four
// rows at 40, 130, 330 and 420 mm from the plate's top.
inline void Set_Splice_Joint(Drawing_Joint* d)
{
    Joint_Geometry_Record& g = d->j.geometry;
    Joint_Side_Record& s = Set_Beam_Splice(d, JOINT_END_PLATE);
    s.end_plate.T = 15;
    s.end_plate.B = 150;
    s.end_plate.L = 0;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 80;
    const double pitches[] = {90, 200, 90};
    Set_Rows(&s, 4, pitches);
    Set_M20(&s.bolt, 0);
    d->j.common_material = 1;
    d->j.material.Grade_Index = 0;  // S235
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
}

// The IPE 300 welded to the HEB 200 (fillet welds a 7 at the flanges, a 4 at the web).
inline void Set_Welded_Joint(Drawing_Joint* d)
{
    Joint_Side_Record& s = Set_Beam_On_Column(d, JOINT_WELDED);
    s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
    s.weld_web.A = 4;
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

// Two rows along the beam; across it one bolt on each side of the web for a flange (p2 = 0),
// two for the web.
// The IPE 300 on the HEB 200 with flange cleats L 120 x 10 (150 long, 10 mm from the column
// face): one M20 in the column leg 60 mm from its end, two rows in the beam leg at 40 and 90.
inline void Set_Cleat_Joint(Drawing_Joint* d)
{
    Joint_Side_Record& s = Set_Beam_On_Column(d, JOINT_FLANGE_CLEATS);
    Set_Profile_Default_L120X10(&s.cleat_profile);
    s.cleat_length = 150;
    s.cleat_gap = 10;
    s.cleat_rows = 2;
    s.cleat_e = 40;
    s.cleat_p = 50;
    s.e_top = 60;
    Set_M20(&s.bolt, 0);
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

inline void Set_Layout(Splice_Bolt_Layout_Record* l, double e2, double p2)
{
    l->rows = 2;
    l->columns = p2 > 0 ? 2 : 1;
    l->e1 = 40;
    l->p1 = 70;
    l->e2 = e2;
    l->p2 = p2;
    Set_M20(&l->bolt, 0);
}

// Two IPE 300 joined by cover plates: flanges 10 x 150 x 400 outside and 10 x 60 x 400 inside,
// web plates 8 x 200 x 300; M20 in two rows on each side of the joint, one bolt beside the web
// in the flanges, two across the web; no gap.
inline void Set_Cover_Splice(Drawing_Joint* d)
{
    Joint_Geometry_Record& g = d->j.geometry;
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDE_RIGHT;
    for (Joint_Side_Record& s : g.side) ASSERT_EQ(Set_Profile_By_Name(&s.beam, "IPE300"), 0);
    g.side[0].joint_type = JOINT_COVER_PLATES;
    for (Splice_Plates_Record* r : {&g.splice_top, &g.splice_bottom}) {
        r->outer_present = r->inner_present = 1;
        r->outer_plate.T = r->inner_plate.T = 10;
        r->outer_plate.B = 150;
        r->inner_plate.B = 60;
        r->outer_plate.L = r->inner_plate.L = 400;
        Set_Layout(&r->layout_left, 35, 0);
        Set_Layout(&r->layout_right, 35, 0);
    }
    g.splice_web.outer_present = 1;
    g.splice_web.inner_present = 0;
    g.splice_web.outer_plate.T = 8;
    g.splice_web.outer_plate.B = 200;
    g.splice_web.outer_plate.L = 300;
    Set_Layout(&g.splice_web.layout_left, 50, 100);
    Set_Layout(&g.splice_web.layout_right, 50, 100);
    g.splice_gap = 0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
}

// The welded IPE 300 on the HEB 200 with a splice 400 mm from the column face: two plates
// 20 x 150 x 300, bolt rows 60 and 240 mm from the plate's top, gauge 150 - 2 * 35 = 80,
// welds a 6 at both flanges and a 4 at the web.
inline void Set_Welded_With_Splice(Drawing_Joint* d)
{
    Set_Welded_Joint(d);
    Joint_Geometry_Record& g = d->j.geometry;
    g.config = JOINT_FRAME_CORNER;
    g.variant = 1;
    Joint_Side_Record& s = d->side();
    s.beam_endplate_splice = 1;
    s.haunch_length = 400;
    s.beam_splice_plate.T = 20;
    s.beam_splice_plate.B = 150;
    s.beam_splice_plate.L = 300;
    s.beam_splice_e2 = 35;
    s.beam_splice_eo = 60;
    s.beam_splice_p = 180;
    s.beam_splice_values[0] = s.beam_splice_values[1] = 6;
    s.beam_splice_values[2] = 4;
    Set_M20(&s.bolt, 0);
}

// The IPE 300 of the column joint running over the HEB 200 (variant 2), with a web plate 10 mm
// on one side over the support of 180 mm (no support stiffeners: the plate is 180 long), welds a 4.
inline void Set_Beam_Web_Plate(Drawing_Joint* d, int config, int count, double a)
{
    Set_Column_Joint(d);
    Joint_Geometry_Record& g = d->j.geometry;
    g.config = config;
    g.variant = 2;
    Joint_Side_Record& s = d->side();
    s.web_plate_count = count;
    s.web_plate.T = 10;
    s.web_plate.B = 0;
    s.web_plate.L = 0;
    s.web_plate_weld = a;
    s.stiffeners = 0;
    s.stiffener_spacing = 180;
}

// The IPE 300 running over the HEB 200 (variant 2): its end plate 15 thick and 250 long lies
// under the beam, standing 25 beyond the column's near face; two rows 40 from the plate's far
// end and 170 apart.
inline void Set_Beam_Over_Column(Drawing_Joint* d, int config)
{
    Set_Beam_Web_Plate(d, config, 0, 4);
    Joint_Side_Record& s = d->side();
    s.end_plate.L = 250;
    s.end_plate_overhang_bottom = 25;
    s.rows = 2;
    s.e_top = 40;
    s.row_pitch[0] = 170;
}

// The column head with the beam running over it and triangular ribs 10 thick, 80 along the
// plate, 100 down the column, coped 15, welds a 4.
inline void Set_Column_Head_Ribs(Drawing_Joint* d)
{
    Set_Beam_Over_Column(d, JOINT_COLUMN_HEAD);
    Joint_Side_Record& s = d->side();
    s.rib = 1;
    s.rib_plate.T = 10;
    s.rib_plate.B = 80;
    s.rib_plate.L = 100;
    s.rib_cutout = 15;
    s.rib_weld = 4;
}

// The mitred corner of variant 3: the face runs along the diagonal of the corner rectangle,
// h_c = 200 wide and h = 300 deep, at gamma = atan(300 / 200) = 56.31 deg; the end plates 15
// thick stand 20 beyond both ends of the diagonal (length sqrt(200^2 + 300^2) = 360.555), three
// rows 60 from the plate's upper end and 140 apart.
inline void Set_Mitred_Corner(Drawing_Joint* d)
{
    Set_Column_Joint(d);
    d->j.geometry.config = JOINT_FRAME_CORNER;
    d->j.geometry.variant = 3;
    Joint_Side_Record& s = d->side();
    s.end_plate_angle = std::atan(300.0 / 200.0) * 180 / 3.14159265358979323846;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 20;
    s.end_plate.L = 20 + std::hypot(200.0, 300.0) + 20;
    s.rows = 3;
    s.e_top = 60;
    s.row_pitch[0] = s.row_pitch[1] = 140;
}

// Variant 1 of the frame corner with the column stiffened at both beam flanges: plates 12
// thick across the clear web (200 - 2 * 15 = 170), welds a 5 to the flanges and a 4 to the
// web, levels at the middle of the beam's flanges (10.7 / 2 = 5.35 below its upper edge and
// 300 - 10.7 = 289.3 further), and with the diagonal switch a diagonal plate 10 thick.
inline void Set_Stiffened_Corner(Drawing_Joint* d, int diagonal)
{
    Set_Column_Joint(d);
    // Set after the data check, which keeps only what the typed joint uses.
    d->j.geometry.config = JOINT_FRAME_CORNER;
    d->j.geometry.variant = 1;
    Joint_Column_Record& col = d->j.geometry.column;
    col.stiffeners = 1;
    col.stiffener_plate.T = 12;
    col.stiffener_plate.B = 0;
    col.stiffener_plate.L = 0;
    col.stiffener_weld_flange = 5;
    col.stiffener_weld_web = 4;
    col.top_stiffener_position = 5.35;
    col.stiffener_spacing = 289.3;
    col.diagonal_stiffeners = diagonal;
    col.diagonal_plate.T = 10;
    col.diagonal_plate.L = 0;
}

// A haunch of 300 at 20 degrees: web 7, flange 150 x 10.
inline void Set_Haunch_300_Plates(Joint_Side_Record* s)
{
    s->haunch_angle = 20;
    s->haunch_length = 300;
    s->haunch_flange_thickness = 10;
    s->haunch_flange_width = 150;
    s->haunch_web_thickness = 7;
}

// The column joint with the haunch of 300 at 20 degrees under the horizontal IPE 300.
inline void Set_Haunch_300(Drawing_Joint* d)
{
    Set_Column_Joint(d);
    Set_Haunch_300_Plates(&d->side());
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

// The haunch of 300 with a rib 10 thick across the web at its tip, welds a 5 to the flange and
// a 4 to the web.
inline void Set_Haunch_Rib(Drawing_Joint* d, int full_height)
{
    Set_Haunch_300(d);
    Joint_Side_Record& s = d->side();
    s.stiffeners = 1;
    s.stiffener_plate.T = 10;
    s.stiffener_plate.L = 0;
    s.stiffener_weld_flange = 5;
    s.stiffener_weld_web = 4;
    s.stiffener_full_height = full_height;
}

struct Drawn {
    double k;
    std::string list;
};

inline Drawn Draw(Drawing_Joint* d, int selection, double scale, int result_mode = 0, int plot = 0,
                  int load_kind = 0)
{
    Restart_OLI_Writer();
    List_Capture list;
    const double k = Draw_Joint_Sketch_Print(&d->j, selection, nullptr, scale, load_kind, list.file, result_mode, plot);
    // The plot file waits beside its name for the list's commit, which the test stands in for.
    if (plot) Commit_Plot_File();
    return {k, list.Text()};
}

// The plot file name of the test position in the scratch directory.
inline std::string Use_Plot_File(const char* name)
{
    const std::string path = Scratch_Path(name);
    std::snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s", path.c_str());
    std::snprintf(Position_Text.number, sizeof Position_Text.number, "%s", "12");
    std::snprintf(Position_Text.title, sizeof Position_Text.title, "%s", "Rahmenecke");
    return path;
}

// The plot file of the drawing of side 0 at 1:10 (with the result mode's figures in the list).
inline std::string Plot_Of(Drawing_Joint* d, const char* name, int result_mode = 0)
{
    const std::string path = Use_Plot_File(name);
    Draw(d, 0, 10, result_mode, 1);
    return Read_File(path);
}

// Writes that plot file and renders it to a PNG of the given name beside it (2 pixels per mm);
// returns the number of lines drawn.
inline int Render_Plot_Of(Drawing_Joint* d, const char* name, const char* png_name)
{
    Plot_Of(d, name);
    return Render_Plot_File_PNG(Scratch_Path(name), Scratch_Path(png_name), 2.0);
}

// A text as the list or the plot file holds it (cp850), or as written (UTF-8).
inline int Count(const std::string& haystack, const std::string& utf8)
{
    int n = 0;
    for (const std::string& needle : {utf8, Convert_UTF8_To_CP850(utf8)}) {
        int m = 0;
        for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++m;
        n = std::max(n, m);
    }
    return n;
}

// A text of the stream or the plot file between its delimiters « and ».
inline std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }

