// Tests of the joint record file: round trip of every written field, the row-dependent items,
// conversions of old joint and geometry versions, refused newer files, the default request and
// truncated or garbled files, which keep what was read and the defaults for the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/datafile.h"
#include "joint/joint_file.h"
#include "joint_fixtures.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "support/files.h"

namespace {

std::string Write_Text(Joint_Record* j)
{
    return Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Joint(f, j), 0); });
}

std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

std::string Join(const std::vector<std::string>& tokens, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n && i < tokens.size(); ++i) out += " " + tokens[i];
    return out + "\n";
}

// The joint as a file of geometry version 38 to 42 holds it: the column line without the
// inner-flange stiffener switch of version 43 (`column_line` is that line as version 43 writes it).
std::string Write_Older_Geometry(Joint_Record* j, const std::string& column_line, int version)
{
    std::string text = Write_Text(j);
    const size_t at = text.find(column_line);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return text;
    const size_t switch_at = column_line.rfind(' ');
    text.replace(at, column_line.size(), column_line.substr(0, switch_at) + "\n");
    text.replace(text.find(" 43\n"), 4, " " + std::to_string(version) + "\n");
    return text;
}

// A two-sided end-plate joint with values off their defaults in every group of the file.
void Fill_Rich_Joint(Joint_Record* j)
{
    Joint_Geometry_Record* g = &j->geometry;
    Set_Joint_Geometry_Defaults(g);
    g->sides = JOINT_SIDES_BOTH;
    g->side_offset = 12.5;
    g->column.stiffeners = 1;
    g->column.stiffener_plate.T = 12;
    g->column.stiffener_weld_flange = 5;
    g->column.stiffener_weld_web = 4;
    g->column.inner_flange_stiffeners = 1;
    g->side[1].e_top = 45;
    g->side[1].row_pitch[0] = 95;
    g->side[1].end_plate.T = 25;
    g->side[1].beam_splice_values[2] = 3.5;
    g->side[0].contact_share = 0.25;
    g->side[0].slip_class = 2;
    g->side[0].beta_j = 0.5;
    g->side[1].beta_j = 1.5;
    g->splice_gap = 11;
    g->four_bolt_method = 1;
    g->opt_mnv_interaction = 1;
    g->block_tearing = 1;
    g->bolt_group_mode = 2;
    j->component_mask = 0x3FF;
    j->splice_shear_proof = 0;
    j->section_proofs = 1;
    j->section_procedure = 0;   // elastic-elastic, off the default
    j->plate_buckling_proof = 0;
    j->web_buckling_mode = 2;
    j->shear_field_proof = 1;
    j->splice_share_by_plates = 1;
    j->typed_connection = 1;
    j->aux_switch_b = 1;
    j->result_table_mode = 3;
    j->weld_component_off = 1;
    Init_Load_Cases(&j->load_cases, 2, LOAD_KIND_SECTION);
    std::strcpy(j->load_cases.section_cases[1].label, "Lk 2");
    j->load_cases.section_cases[1].values[1] = 1.5e8;
    j->print_control.tolerance = 2.5;
    Set_Joint_Plate_Materials(j);
    Check_Joint_Data(g, 0, nullptr, 0, 0);
}

}  // namespace

TEST(JointFile, RoundTripRestoresEveryWrittenField)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Fill_Rich_Joint(&h.j);
    // The sub-readers complete their records (grade strengths from the table, profile names
    // padded to their field), so the file of a joint read once is the fixed point.
    const std::string original = Write_Text(&h.j);
    EXPECT_EQ(original.rfind(" 18\n 1023 0 1\n", 0), 0u);
    Text_File in_original(original);
    Joint_Holder once;
    ASSERT_EQ(Read_Joint(in_original.file, &once.j), 0);
    const std::string first = Write_Text(&once.j);
    EXPECT_EQ(Tokens(first).size(), Tokens(original).size());
    Text_File in(first);
    Joint_Holder back;
    ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
    EXPECT_EQ(Write_Text(&back.j), first);
    const Joint_Geometry_Record& g = back.j.geometry;
    const double doubles[][2] = {{g.side_offset, 12.5}, {g.side[1].beam_splice_values[2], 3.5},
                                 {g.side[0].contact_share, 0.25}, {g.splice_gap, 11}, {g.side[1].end_plate.T, 25},
                                 {g.side[1].row_pitch[0], 95}, {g.column.stiffener_plate.T, 12},
                                 {back.j.print_control.tolerance, 2.5}, {g.side[1].beta_j, 1.5}};
    for (const auto& d : doubles) EXPECT_EQ(d[0], d[1]);
    const int ints[][2] = {{g.sides, JOINT_SIDES_BOTH}, {g.column.inner_flange_stiffeners, 1},
                           {g.side[0].slip_class, 2}, {g.four_bolt_method, 1}, {g.opt_mnv_interaction, 1},
                           {g.block_tearing, 1}, {back.j.component_mask, 0x3FF}, {back.j.splice_shear_proof, 0},
                           {back.j.section_proofs, 1}, {back.j.section_procedure, 0}, {back.j.web_buckling_mode, 2}, {back.j.shear_field_proof, 1},
                           {back.j.splice_share_by_plates, 1}, {back.j.typed_connection, 1},
                           {back.j.aux_switch_b, 1}, {back.j.result_table_mode, 3}, {back.j.load_cases.count, 2}};
    for (const auto& i : ints) EXPECT_EQ(i[0], i[1]);
    EXPECT_EQ(back.j.geometry.side[1].e_top, 45);
    EXPECT_EQ(back.j.geometry.side[0].beta_j, 0.5);
    EXPECT_STREQ(back.j.load_cases.section_cases[1].label, "Lk 2");
    EXPECT_EQ(back.j.weld_component_off, 1);
    EXPECT_EQ(back.j.column_web_panel, 1);
    Refresh_Mode = 0;
}

TEST(JointFile, PitchesAndRowValuesFollowTheRowCount)
{
    Joint_Holder h;
    Set_End_Plate_Joint(&h.j.geometry);
    h.j.geometry.side[0].rows = 1;
    const size_t one = Tokens(Write_Text(&h.j)).size();
    h.j.geometry.side[0].rows = 20;
    const size_t twenty = Tokens(Write_Text(&h.j)).size();
    EXPECT_EQ(twenty - one, 19u + 19u * 2u);
}

// A row count outside 1..20 stops the reading before any pitch is read into the arrays; the
// count read stays until the silent check brings it into the arrays' range.
TEST(JointFile, RowCountOutsideTheArraysIsAReadError)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Set_End_Plate_Joint(&h.j.geometry);
    h.j.component_mask = 0x3FF;
    for (int rows : {0, 21, 25, -4}) {
        h.j.geometry.side[0].rows = rows;
        const std::string text = Write_Text(&h.j);
        Text_File in(text);
        Joint_Holder back;
        EXPECT_EQ(Read_Joint(in.file, &back.j), 1) << rows;
        EXPECT_EQ(back.j.component_mask, 0x3FF);
        EXPECT_EQ(back.j.geometry.side[0].rows, rows < 1 ? 1 : JOINT_MAX_ROWS) << rows;
    }
    Refresh_Mode = 0;
}

TEST(JointFile, NewerFilesAreRefusedWithThePartsMessage)
{
    Refresh_Mode = 0;
    Joint_Holder h;
    const std::string text = Write_Text(&h.j);
    for (const std::string& newer : {" 19" + text.substr(3), [&] {
             std::string t = text;
             const size_t at = t.find(" 43\n");
             t.replace(at, 4, " 44\n");
             return t;
         }()}) {
        Text_File in(newer);
        Joint_Holder back;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Joint(in.file, &back.j), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("!! ACHTUNG !!"), std::string::npos);
        EXPECT_NE(err.find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
        EXPECT_NE(err.find("Bitte aktualisieren Sie das Programm."), std::string::npos);
    }
}

TEST(JointFile, NegativeVersionAsksForTheDefaultJoint)
{
    Text_File in(" -1\n");
    Joint_Holder back;
    EXPECT_EQ(Read_Joint(in.file, &back.j), 2);
    EXPECT_EQ(back.j.aux_switch_b, 1);
    EXPECT_EQ(back.j.partial_forces, 0);
    EXPECT_EQ(back.j.geometry.side[0].joint_type, JOINT_END_PLATE);
    EXPECT_EQ(back.j.geometry.side[0].rows, 3);
    EXPECT_EQ(back.j.geometry.side[0].end_plate.T, 20);
    EXPECT_STREQ(back.j.geometry.column.profile.Name, "HE280A");
}

TEST(JointFile, JointVersion12TakesTheSideBoltAsJointBolt)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Set_End_Plate_Joint(&h.j.geometry);
    h.j.common_bolt = 0;
    h.j.geometry.side[0].bolt.Size_Index = 5;
    h.j.geometry.side[0].bolt.D = 16;
    h.j.weld_component_off = 0;
    const std::vector<std::string> tokens = Tokens(Write_Text(&h.j));
    const size_t bolt_tokens = Tokens(Written_Bytes([&](FILE* f) { Write_Bolt(f, &h.j.bolt); })).size();
    // Items 21 and 22 of version 18: 20 option ints, the joint bolt, 6 values; version 12 ends
    // after `options_user_defined`, the 18th option.
    const size_t tail = 20 + bolt_tokens + 6;
    std::vector<std::string> old(tokens.begin(), tokens.end() - tail + 18);
    old[0] = "12";
    Text_File in(Join(old, old.size()));
    Joint_Holder back;
    ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
    EXPECT_EQ(back.j.common_bolt, 1);
    EXPECT_EQ(back.j.bolt.Size_Index, 5);
    EXPECT_EQ(back.j.options_user_defined, 1);
    EXPECT_EQ(back.j.weld_component_off, 1);
    // The section procedure comes with version 14: an older joint keeps the plastic check.
    EXPECT_EQ(back.j.section_procedure, 1);
    Refresh_Mode = 0;
}

// The oldest layout: joint version 0, geometry version 1 (no item from version 2 on).
TEST(JointFile, OldestVersionsConvert)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Set_End_Plate_Joint(&h.j.geometry);
    Joint_Geometry_Record* g = &h.j.geometry;
    Joint_Side_Record* s = &g->side[0];
    s->beam_angle = 8;
    s->haunch_angle = 0;
    s->haunch_length = 0;
    const std::string text = Written_Bytes([&](FILE* f) {
        std::fprintf(f, " 0\n %d %d %d\n", 0x3F, 0, 1);
        Write_Gamma_M(f, &h.j.gamma_m);
        Write_Material(f, &h.j.material);
        Write_Load_Cases(f, &h.j.load_cases);
        std::fprintf(f, " 1\n");
        Write_Profile(f, &g->column.profile);
        Write_Plate(f, &g->column.web_plate);
        Write_Plate(f, &g->column.stiffener_plate);
        std::fprintf(f, " 0 0 0 0 0\n");
        Write_Profile(f, &s->beam);
        std::fprintf(f, " 0 %lf %lf %lf 0 0 0 0\n", s->beam_angle, s->haunch_angle, s->haunch_length);
        std::fprintf(f, " 0 1 0\n");
        Write_Plate(f, &s->end_plate);
        Write_Profile(f, &s->cleat_profile);
        std::fprintf(f, " 80 20 200 8 2 50 40 0 1 2 30 70 0 1 3 90 170\n 0\n");
        Write_Plate(f, &s->packing_plate_rec);
        Write_Bolt(f, &s->bolt);
        for (Weld_Record* w : {&s->weld_flange_top, &s->weld_web, &s->weld_flange_bottom}) Write_Weld(f, w);
        std::fprintf(f, " 1\n");
        Write_Print_Control(f, &h.j.print_control);
        std::fprintf(f, " 1 1 0 0 0 0\n");
    });
    Text_File in(text);
    Joint_Holder back;
    back.j.geometry.four_bolt_method = 0;
    ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
    const Joint_Geometry_Record& r = back.j.geometry;
    EXPECT_EQ(back.j.component_mask, 0x3F);
    EXPECT_EQ(back.j.splice_shear_proof, 1);        // below 4
    EXPECT_EQ(back.j.options_user_defined, 1);      // below 10
    EXPECT_EQ(back.j.common_bolt, 1);               // below 13
    EXPECT_EQ(back.j.weld_component_off, 1);        // below 18
    EXPECT_EQ(r.four_bolt_method, 2);               // geometry below 7
    EXPECT_EQ(r.side[0].haunch_angle, 8);           // geometry up to 4: alpha_v = alpha_b
    EXPECT_EQ(r.side[0].rows, 3);
    EXPECT_EQ(r.side[0].row_pitch[1], 170);
    EXPECT_EQ(r.side[1].rows, 3);                   // geometry below 38: side 1 = side 0
    EXPECT_EQ(r.side[1].e_top, 40);
    EXPECT_EQ(r.side[1].beam_angle, 8);
    EXPECT_EQ(back.j.column_web_panel, 1);
    Refresh_Mode = 0;
}

// A file that cannot be read to its end reports 1; what was read before the failure stays, the
// rest keeps the defaults of Init_Joint, and the silent check leaves row counts within the arrays.
TEST(JointFile, TruncatedAndGarbledFilesFailAndKeepWhatWasRead)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Fill_Rich_Joint(&h.j);
    const std::string good = Write_Text(&h.j);
    const size_t after_mask = good.find(" 1023 0 1\n");
    ASSERT_NE(after_mask, std::string::npos);
    std::vector<std::string> bad = {" 18\n 1 0 1\n 2\n 1 x"};
    for (size_t n = after_mask + 10; n + 12 < good.size(); n += good.size() / 97) bad.push_back(good.substr(0, n));
    std::string garbled = good;
    for (size_t i = 100; i < garbled.size(); i += 173) garbled[i] = '#';
    bad.push_back(garbled);
    std::string huge = good;
    huge.replace(huge.find(" 6\n 0 2 0 0\n"), 12, " 6\n 0 2147483647 0 0\n");
    bad.push_back(huge);
    for (const std::string& text : bad) {
        Text_File in(text);
        Joint_Holder back;
        back.j.weld_component_off = 1;
        EXPECT_EQ(Read_Joint(in.file, &back.j), 1) << text.size();
        // the mask line was read completely in every one of these files
        EXPECT_EQ(back.j.component_mask, text == bad[0] ? 1 : 0x3FF) << text.size();
        // the options come last: never reached, they keep the defaults
        EXPECT_EQ(back.j.weld_component_off, 0) << text.size();
        EXPECT_GE(back.j.load_cases.count, 1);
        for (const Joint_Side_Record& s : back.j.geometry.side) {
            EXPECT_GE(s.rows, 1);
            EXPECT_LE(s.rows, JOINT_MAX_ROWS);
        }
    }
    // A load-case block that cannot be read leaves one empty case; the mask before it stays.
    Text_File in(huge);
    Joint_Holder back;
    EXPECT_EQ(Read_Joint(in.file, &back.j), 1);
    EXPECT_EQ(back.j.load_cases.count, 1);
    EXPECT_EQ(back.j.component_mask, 0x3FF);
    // Nothing read: the defaults.
    for (const char* empty : {"", "x", " 18\n"}) {
        Text_File none(empty);
        Joint_Holder j;
        j.j.component_mask = 1;
        EXPECT_EQ(Read_Joint(none.file, &j.j), 1);
        EXPECT_EQ(j.j.component_mask, 0xC0EFF);
        EXPECT_EQ(j.j.geometry.side[0].joint_type, JOINT_WELDED);
    }
    // Mask and first option read, the material flag missing: the two stay, the flag keeps its default.
    Text_File part(" 18 5 2");
    Joint_Holder p;
    EXPECT_EQ(Read_Joint(part.file, &p.j), 1);
    EXPECT_EQ(p.j.component_mask, 5);
    EXPECT_EQ(p.j.splice_shear_proof, 2);
    EXPECT_EQ(p.j.common_material, 1);
    Refresh_Mode = 0;
}

// The file holds the options after the geometry: a conversion that sets them must outlast them.
TEST(JointFile, LimitedBoltResistanceMakesTheOptionsUserDefined)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Set_End_Plate_Joint(&h.j.geometry);
    h.j.geometry.opt_limit_bolt_resistance = 1;
    h.j.options_user_defined = 0;
    Text_File in(Write_Text(&h.j));
    Joint_Holder back;
    ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
    EXPECT_EQ(back.j.options_user_defined, 1);
    Refresh_Mode = 0;
}

TEST(JointFile, NoticeOfTheImprovedBoltGroupsOutsideTheQuietMode)
{
    Refresh_Mode = 0;
    Joint_Holder h;
    Set_End_Plate_Joint(&h.j.geometry);
    h.j.geometry.opt_auto_bolt_groups = 1;
    h.j.geometry.bolt_group_mode = 0;
    const std::string text = Write_Text(&h.j);
    for (int quiet : {0, 1}) {
        Refresh_Mode = quiet;
        Text_File in(text);
        Joint_Holder back;
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde "
                           "implementiert.") != std::string::npos,
                  quiet == 0);
    }
    Refresh_Mode = 0;
}

// Geometry version 42 lacks the column's inner-flange switch; two-sided joints with column
// stiffeners lose their intermediate stiffeners and a stiffener shorter than the clear web.
TEST(JointFile, GeometryVersion42RemovesTwoSidedIntermediateStiffeners)
{
    Refresh_Mode = 0;
    Joint_Holder h;
    Joint_Geometry_Record& g = h.j.geometry;
    Set_End_Plate_Joint(&g);
    g.sides = JOINT_SIDES_BOTH;
    g.column.stiffeners = 1;
    g.column.stiffener_plate.T = 10;
    g.column.stiffener_plate.L = 100;
    g.column.stiffener_weld_flange = 5.5;
    g.column.stiffener_weld_web = 4.5;
    for (Joint_Side_Record& s : g.side) {
        s.intermediate_stiffener_count = 1;
        s.intermediate_stiffener_position = 120;
    }
    Text_File in(Write_Older_Geometry(&h.j, " 0 1 0.000000 5.500000 0.000000 4.500000 0\n", 42));
    Joint_Holder back;
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"),
              std::string::npos);
    EXPECT_NE(err.find("Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"),
              std::string::npos);
    EXPECT_EQ(back.j.geometry.side[1].intermediate_stiffener_count, 0);
    EXPECT_EQ(back.j.geometry.side[1].intermediate_stiffener_position, 0);
    EXPECT_EQ(back.j.geometry.column.stiffener_plate.L, 0);
    EXPECT_EQ(back.j.geometry.column.stiffener_weld_web, 4.5);
}

// A frame corner of geometry version 41 with an effective head plate: the intermediate stiffener's
// distance, measured from the upper column stiffener, moves up by half the head plate thickness
// projected on the inclined beam. Hand value: t_pz 20 mm, alpha_b 30 deg:
// 120 - 20 / (2 cos 30 deg) = 120 - 11.547 = 108.453 mm.
TEST(JointFile, GeometryVersion41ShiftsIntermediateStiffenersOfAnInclinedBeam)
{
    Refresh_Mode = 1;
    Joint_Holder h;
    Joint_Geometry_Record& g = h.j.geometry;
    Set_End_Plate_Joint(&g);
    g.config = JOINT_FRAME_CORNER;
    g.variant = 1;
    g.head_plate_thickness = 20;
    g.head_plate_effective = 1;
    g.column.stiffeners = 1;
    g.column.stiffener_plate.T = 10;
    g.side[0].beam_angle = 30;
    g.side[0].haunch_angle = 30;
    g.side[0].intermediate_stiffener_count = 1;
    g.side[0].intermediate_stiffener_position = 120;
    Text_File in(Write_Older_Geometry(&h.j, " 0 1 0.000000 0.000000 0.000000 0.000000 0\n", 41));
    Joint_Holder back;
    ASSERT_EQ(Read_Joint(in.file, &back.j), 0);
    EXPECT_NEAR(back.j.geometry.side[0].intermediate_stiffener_position, 120.0 - 20.0 / (2.0 * std::sqrt(3.0) / 2.0),
                1e-6);
    Refresh_Mode = 0;
}
