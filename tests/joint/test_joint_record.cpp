// Tests of the joint record: its constructor and proof options, the standard options, the
// distribution of grade and bolt, the geometry and side records and the cover-plate records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "joint/joint_record.h"
#include "joint_fixtures.h"
#include "material/plate.h"
#include "support/files.h"
#include "joint/load_case_results.h"

namespace {

constexpr int S355 = 2;   // EN grade table row of S 355

// Plates and bolts as a reader leaves them: evaluated for their grade and size.
void Evaluate(Splice_Plates_Record* s)
{
    // Plates and bolts are evaluated here because Is_Equal_Splice_Plates later compares this
    // record with one that came through Read_Splice_Plates; without it the two could differ in the
    // evaluated values alone.
    Check_Material(&s->outer_plate.Material, 0.0, nullptr, 0, nullptr);
    Check_Material(&s->inner_plate.Material, 0.0, nullptr, 0, nullptr);
    Check_Bolt(&s->layout_left.bolt, nullptr, 0);
    Check_Bolt(&s->layout_right.bolt, nullptr, 0);
    Check_Material(&s->layout_left.bolt.Material, 0.0, nullptr, 0, nullptr);
    Check_Material(&s->layout_right.bolt.Material, 0.0, nullptr, 0, nullptr);
}

}  // namespace

TEST(JointRecord, InitOnAZeroedRecordGivesTheDocumentedDefaults)
{
    // The braces zero the record, which Init_Joint needs: it releases the load cases and results
    // it finds, and in an uninitialised record it would meet stray pointers.
    Joint_Record j{};
    Init_Joint(&j);
    EXPECT_EQ(j.component_mask, 0xC0EFF);
    EXPECT_EQ(j.geometry.config, JOINT_BEAM_TO_COLUMN);
    EXPECT_EQ(j.geometry.sides, JOINT_SIDE_RIGHT);
    EXPECT_EQ(j.geometry.side[0].joint_type, JOINT_WELDED);
    EXPECT_EQ(j.load_cases.count, 1);
    EXPECT_EQ(j.load_cases.kind, LOAD_KIND_NODE);
    // Init_Joint leaves this field as it finds it, as the next test shows, so the 0 comes from the
    // zeroed record.
    EXPECT_EQ(j.governing_case, 0);
    EXPECT_EQ(j.results, nullptr);
    EXPECT_EQ(j.gamma_m.Genormt, 1);
    EXPECT_GT(j.gamma_m.Gamma_M2, 1.0);
    EXPECT_EQ(j.common_material, 1);
    EXPECT_EQ(j.material.Fy_40, 235);
    EXPECT_EQ(j.common_bolt, 1);
    EXPECT_EQ(j.bolt.D, 20);
    EXPECT_EQ(j.print_control.extra_information, 0);
    EXPECT_EQ(j.print_control.annex_parameters, 0);
    EXPECT_EQ(j.print_control.intermediate_results, 0);
    EXPECT_EQ(j.print_control.result_mode, 3);
    // Paired by position with expected, so a new option needs its value at the same place in both
    // lists. The index in a failure message counts from 0: 10, for example, is
    // web_stiffener_proof.
    const int options[] = {j.splice_shear_proof, j.aux_switch_a, j.splice_share_by_plates, j.section_proofs,
                           j.bending_resistance, j.weld_proofs, j.shear_bolts, j.partial_forces,
                           j.beam_section_proof, j.haunch_connection_proof, j.web_stiffener_proof,
                           j.plate_buckling_proof, j.web_buckling_mode, j.shear_field_proof, j.column_web_panel,
                           j.member_proofs, j.simplified_weld_method, j.weld_component_off, j.component_selection,
                           j.typed_connection, j.result_table_mode, j.aux_switch_b};
    const int expected[] = {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) EXPECT_EQ(options[i], expected[i]) << i;
    // The section at the cut is checked elastic-plastic unless a joint asks otherwise.
    EXPECT_EQ(j.section_procedure, 1);
    // Init_Joint set up a load case, and this bare record has no Joint_Holder around it, so the
    // case is released by hand.
    Free_Load_Cases(&j.load_cases);
}

TEST(JointRecord, InitOnAUsedRecordReleasesItsCasesAndKeepsTheSummary)
{
    Joint_Holder h;
    Init_Load_Cases(&h.j.load_cases, 5, LOAD_KIND_SECTION);
    // Governing case and utilisation are left standing by Init_Joint while the geometry beside
    // them is reset. Code that reuses a record for a new joint has to clear this summary itself.
    h.j.governing_case = 3;
    h.j.max_utilisation = 0.8;
    h.j.geometry.config = JOINT_BEAM_SPLICE;
    Init_Joint(&h.j);
    EXPECT_EQ(h.j.load_cases.count, 1);
    EXPECT_EQ(h.j.governing_case, 3);
    EXPECT_EQ(h.j.max_utilisation, 0.8);
    EXPECT_EQ(h.j.geometry.config, JOINT_BEAM_TO_COLUMN);
}

TEST(JointRecord, InitOnARecordWithResultsReleasesThem)
{
    Joint_Holder h;
    // Comes before Alloc_Joint_Results, which gets no count of its own and has just the record to
    // size its arrays from.
    Init_Load_Cases(&h.j.load_cases, 7, LOAD_KIND_SECTION);
    Alloc_Joint_Results(&h.j);
    ASSERT_NE(h.j.results, nullptr);
    ASSERT_NE(h.j.summaries, nullptr);
    Init_Joint(&h.j);   // a leak here fails the sanitizer run
    // The released pointers are also set to null. The second Init_Joint below relies on it, or it
    // would free the same memory again.
    EXPECT_EQ(h.j.results, nullptr);
    EXPECT_EQ(h.j.summaries, nullptr);
    EXPECT_EQ(h.j.load_cases.count, 1);
    Init_Joint(&h.j);   // twice in a row: nothing left to release
    EXPECT_EQ(h.j.results, nullptr);
}

TEST(JointRecord, StandardOptionsResetTheProofOptionsAndDerivedSizes)
{
    Joint_Holder h;
    Joint_Record& j = h.j;
    // The values set here differ from those expected below, so a reset that skipped a checked
    // field would show.
    j.partial_forces = 1;
    j.component_selection = 1;
    j.section_proofs = 1;
    j.member_proofs = 0;
    j.typed_connection = 1;
    j.geometry.opt_check_bolt_distances = 2;
    j.geometry.bolt_group_mode = 0;
    j.geometry.side[0].e1_column = 30;
    j.geometry.side[0].stiffener_plate.B = 90;
    j.bolt.Controlled_Preload = 1;
    j.bolt.HV = 0;
    Set_Joint_Plate_Materials(&j);   // as the application does after building the joint
    Set_Joint_Standard_Options(&j);
    EXPECT_EQ(j.partial_forces, 0);
    EXPECT_EQ(j.component_selection, 0);
    EXPECT_EQ(j.member_proofs, 1);
    EXPECT_EQ(j.typed_connection, 0);
    // Init_Joint leaves this proof at 0 and the standard options turn it on, so calling the one
    // does not replace the other.
    EXPECT_EQ(j.haunch_connection_proof, 1);
    EXPECT_EQ(j.geometry.opt_check_bolt_distances, 1);
    EXPECT_EQ(j.geometry.bolt_group_mode, 2);
    EXPECT_EQ(j.geometry.opt_auto_bolt_groups, 1);
    EXPECT_EQ(j.geometry.side[0].e1_column, 0);
    EXPECT_EQ(j.geometry.side[0].stiffener_plate.B, 0);
    // 10.9 is preloadable: preload flag set, slip resistance cleared
    EXPECT_EQ(j.bolt.HV, 1);
    EXPECT_EQ(j.bolt.Controlled_Preload, 0);
    // packing plate 4 d of an M20
    EXPECT_EQ(j.geometry.side[0].packing_plate_rec.B, 80);
    EXPECT_EQ(j.geometry.side[0].packing_plate_rec.L, 80);
}

TEST(JointRecord, UserDefinedOptionsStayButGradeAndBoltAreDistributed)
{
    Joint_Holder h;
    Joint_Record& j = h.j;
    j.options_user_defined = 1;
    j.partial_forces = 1;
    j.component_selection = 1;
    j.material.Grade_Index = S355;
    j.geometry.side[0].end_plate.T = 50;
    j.bolt.Size_Index = 5;
    j.bolt.D = 16;
    EXPECT_EQ(Set_Joint_Standard_Options(&j), 1);
    EXPECT_EQ(j.partial_forces, 1);
    EXPECT_EQ(j.component_selection, 1);
    // S 355 for 40 < t <= 80 mm (EN 10025-2): f_y 335
    EXPECT_EQ(j.geometry.side[0].end_plate.Material.Fy, 335);
    EXPECT_EQ(j.geometry.side[0].bolt.D, 16);
    // The two flags carry common_material and common_bolt into the geometry record, because code
    // that gets the geometry alone, such as Print_Joint_Parameters, decides by them whether grades
    // and bolts are named per part.
    EXPECT_EQ(j.geometry.common_material_copy, 1);
    EXPECT_EQ(j.geometry.common_bolt_copy, 1);
}

TEST(JointRecord, BoltGoesToTheExistingSidesAndEverySpliceLayout)
{
    Joint_Holder h;
    Joint_Record& j = h.j;
    // The left side is side[1] and the right one side[0]. Just the existing side takes the common
    // bolt, so side[0] must keep another size.
    j.geometry.sides = JOINT_SIDE_LEFT;
    j.bolt.Size_Index = 5;
    j.bolt.D = 16;
    Set_Joint_Plate_Materials(&j);
    EXPECT_EQ(j.geometry.side[1].bolt.Size_Index, 5);
    EXPECT_NE(j.geometry.side[0].bolt.Size_Index, 5);
    for (const Splice_Plates_Record* s : {&j.geometry.splice_top, &j.geometry.splice_web, &j.geometry.splice_bottom}) {
        EXPECT_EQ(s->layout_left.bolt.Size_Index, 5);
        EXPECT_EQ(s->layout_right.bolt.Size_Index, 5);
    }
    Joint_Holder own;
    // With common_bolt at 0 the bolts stay as they are. The two places get different sizes, 3 and
    // 4, so one bolt copied over both would be noticed.
    own.j.common_bolt = 0;
    own.j.geometry.side[0].bolt.Size_Index = 3;
    own.j.geometry.splice_web.layout_left.bolt.Size_Index = 4;
    EXPECT_EQ(Set_Joint_Plate_Materials(&own.j), 0);
    EXPECT_EQ(own.j.geometry.side[0].bolt.Size_Index, 3);
    EXPECT_EQ(own.j.geometry.splice_web.layout_left.bolt.Size_Index, 4);
}

TEST(JointRecord, HeadPlateWithoutThicknessTakesTheGradeOfTheBeamFlange)
{
    Joint_Holder h;
    Joint_Record& j = h.j;
    j.material.Grade_Index = S355;
    // A head plate without thickness is rated with the 45 mm of the beam flange, in the range
    // above 40 mm, hence 335. Once it has its own 20 mm, the second call rates it anew and gives
    // 355.
    j.geometry.side[0].beam.T_FO = 45;
    Set_Joint_Plate_Materials(&j);
    EXPECT_EQ(j.geometry.tension_plate.Material.Fy, 335);
    j.geometry.tension_plate.T = 20;
    Set_Joint_Plate_Materials(&j);
    EXPECT_EQ(j.geometry.tension_plate.Material.Fy, 355);
}

TEST(JointGeometry, InitGivesWeldedSidesWithOneRowOfTwoBolts)
{
    Joint_Geometry_Record g;
    Init_Joint_Geometry(&g);
    for (const Joint_Side_Record& s : g.side) {
        EXPECT_EQ(s.joint_type, JOINT_WELDED);
        EXPECT_EQ(s.rows, 1);
        EXPECT_EQ(s.bolts_per_row, 2);
        // The whole array is checked, not just the one row in use, so that raising rows later
        // meets defined flags. The bolt counts are 0 beside bolts_per_row = 2: the one is not
        // filled from the other.
        for (int i = 0; i < JOINT_MAX_ROWS; ++i) {
            EXPECT_EQ(s.row_flag[i], 1);
            EXPECT_EQ(s.row_bolts[i], 0);
        }
        EXPECT_EQ(s.weld_web.Angle, 90.0);
        EXPECT_EQ(s.thermal_layer_plate.T, 10.0);
        EXPECT_EQ(s.thermal_layer_plate.Material.E, 0.0);
        EXPECT_EQ(s.thermal_layer_gamma, 1.0);
        EXPECT_EQ(s.thermal_layer_edge, 10.0);
        EXPECT_EQ(s.flange_weld_mode, 1);
        EXPECT_EQ(s.shear_row_bolts, 2);
    }
    EXPECT_EQ(g.variant, 1);
    EXPECT_EQ(g.four_bolt_method, 2);
    EXPECT_EQ(g.opt_check_bolt_distances, 1);
    EXPECT_EQ(g.endplate_shear_check, 1);
    EXPECT_EQ(g.opt_rows_individually, 0);
}

TEST(JointGeometry, CopyCarriesBothBlocksAndNormaliseMapsTheConfigurations)
{
    Joint_Geometry_Record g;
    Init_Joint_Geometry(&g);
    g.side[1].rows = 7;
    g.side[1].row_pitch[5] = 55;
    g.splice_web.w1 = 12;
    Joint_Geometry_Record copy;
    Copy_Joint_Geometry(&g, &copy);
    EXPECT_EQ(copy.side[1].rows, 7);
    EXPECT_EQ(copy.side[1].row_pitch[5], 55);
    EXPECT_EQ(copy.splice_web.w1, 12);

    Normalize_Joint_Geometry(&g);
    EXPECT_EQ(g.config, JOINT_BEAM_TO_COLUMN);
    g.config = JOINT_FRAME_CORNER;
    Normalize_Joint_Geometry(&g);
    EXPECT_EQ(g.config, JOINT_BEAM_TO_COLUMN);
    // Normalising a beam splice changes what was entered: both sides become the right side alone,
    // and the cover plates of side[0] become an end plate. A caller that still needs the entered
    // choice has to keep a copy first.
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDES_BOTH;
    g.side[0].joint_type = JOINT_COVER_PLATES;
    Normalize_Joint_Geometry(&g);
    EXPECT_EQ(g.side[0].joint_type, JOINT_END_PLATE);
    EXPECT_EQ(g.sides, JOINT_SIDE_RIGHT);
}

TEST(JointGeometry, CopyJointBeamCopiesOnlyTheBeamPart)
{
    Joint_Side_Record a, b;
    Init_Joint_Side(&a);
    Init_Joint_Side(&b);
    // Angle and section belong to the beam part and are copied; rows does not, so b keeps the 1
    // from Init_Joint_Side.
    a.beam_angle = 12;
    a.joint_section.H = 300;
    a.rows = 4;
    Copy_Joint_Beam(&a, &b);
    EXPECT_EQ(b.beam_angle, 12);
    EXPECT_EQ(b.joint_section.H, 300);
    EXPECT_EQ(b.rows, 1);
    // A null source is allowed and resets the beam part: the angle 12 copied before goes to 0.
    Copy_Joint_Beam(nullptr, &b);
    EXPECT_EQ(b.beam_angle, 0);
}

TEST(SplicePlates, ComparisonIgnoresDerivedValuesAndUsesTheTolerance)
{
    Splice_Plates_Record a, b;
    // The second argument selects the set of defaults: 1 gives an outer plate of 190 mm with 3
    // bolt columns, 0 gives 260 mm with 1 column.
    Set_Splice_Plates_Default(&a, 1);
    Set_Splice_Plates_Default(&b, 1);
    EXPECT_EQ(a.outer_plate.B, 190);
    EXPECT_EQ(a.layout_left.columns, 3);
    // Stays different until the end of the test, so the 0 from the last comparison of a and b is
    // due to the bolt layout.
    b.w1 = 5;
    b.derived_values[0] = 3;
    EXPECT_EQ(Is_Equal_Splice_Plates(&a, &b), 1);
    // A difference of 0.005 passes and 0.02 fails, so the tolerance lies between them.
    b.layout_right.e1 = a.layout_right.e1 + 0.005;
    EXPECT_EQ(Is_Equal_Bolt_Layout(&a.layout_right, &b.layout_right), 1);
    b.layout_right.e1 = a.layout_right.e1 + 0.02;
    EXPECT_EQ(Is_Equal_Bolt_Layout(&a.layout_right, &b.layout_right), 0);
    EXPECT_EQ(Is_Equal_Splice_Plates(&a, &b), 0);
    Splice_Plates_Record web;
    Set_Splice_Plates_Default(&web, 0);
    EXPECT_EQ(web.outer_plate.B, 260);
    EXPECT_EQ(web.layout_left.columns, 1);
    EXPECT_EQ(web.layout_left.e2, 50);
}

TEST(SplicePlates, TextFormLosesTheDerivedValuesAndOldVersionsSkipFields)
{
    Splice_Plates_Record a;
    Set_Splice_Plates_Default(&a, 1);
    a.chamfered = 1;
    // Set on the left layout alone: the old-version block below tells the two layouts apart by
    // this flag.
    a.layout_left.thread_in_shear_plane = 1;
    a.layout_left.e11 = 4;
    a.w2 = 9;
    Evaluate(&a);
    const std::string text = Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Splice_Plates(f, &a), 0); });
    {
        Text_File in(text);
        Splice_Plates_Record back;
        Init_Splice_Plates(&back);
        ASSERT_EQ(Read_Splice_Plates(in.file, &back, 43), 0);
        EXPECT_EQ(Is_Equal_Splice_Plates(&a, &back), 0);   // e11 was not stored
        // e11 is compared but not stored, so it is cleared before the two can be equal. w2 still
        // differs, 9 against 0, and the comparison ignores it.
        a.layout_left.e11 = 0;
        EXPECT_EQ(Is_Equal_Splice_Plates(&a, &back), 1);
        EXPECT_EQ(back.w2, 0);
        EXPECT_EQ(back.chamfered, 1);
    }
    {   // geometry version 29: no thread flags, no chamfered value
        std::string old = text;
        Splice_Plates_Record back;
        Init_Splice_Plates(&back);
        // The value 7 is not what the text held for this field, so finding it afterwards shows
        // that reading as version 29 left the field alone.
        back.chamfered = 7;
        // the two thread flags are the single values closing each layout line pair
        const std::string layout_tail = " 60.000000 30.000000 65.000000\n 1\n";
        const size_t at = old.find(layout_tail);
        ASSERT_NE(at, std::string::npos);
        // The tail is searched with its numbers to hit the right place, but just its last three
        // characters, " 1\n", are removed; the line end before them still closes the numbers.
        old.erase(at + layout_tail.size() - 3, 3);
        const std::string right_tail = " 60.000000 30.000000 65.000000\n 0\n";
        const size_t at2 = old.find(right_tail);
        ASSERT_NE(at2, std::string::npos);
        old.erase(at2 + right_tail.size() - 3, 3);
        // chamfered is the last value written, so everything from the last " 1\n" on is cut.
        old.erase(old.rfind(" 1\n"));
        Text_File in(old);
        ASSERT_EQ(Read_Splice_Plates(in.file, &back, 29), 0);
        EXPECT_EQ(back.chamfered, 7);
        // Lies behind the removed left flag: a reader that still expected the flag would take the
        // next number for it and shift this value.
        EXPECT_EQ(back.layout_right.p2, 65);
    }
}
