// Tests of the joint data check: its silent corrections, the checks of members, plates, ribs and
// the thermal layer, the column stiffener geometry and the entry's conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/datafile.h"
#include "joint_fixtures.h"
#include "support/oli_capture.h"

namespace {

// What one run of the check leaves behind. The record itself is corrected in place, so tests read
// the corrections from their own Joint_Geometry_Record and not from here.
struct Checked {
    int result;
    std::string list;
    // Message boxes as they arrive on stderr. Their text is searched as plain UTF-8, whereas the
    // list needs the conversion done in Has.
    std::string boxes;
};

// Runs the check with a captured list and captured stderr, so that return value, list text and
// boxes of the same run can be compared. Level and message flag default to 1, which is headings
// and ok lines in the list plus message boxes.
Checked Run_Check(Joint_Geometry_Record* g, int level = 1, int msg = 1)
{
    // The writer keeps state between lists. Without the restart the list would depend on the tests
    // run before, and the byte-for-byte comparison at the end expects the header of a fresh list.
    Restart_OLI_Writer();
    List_Capture list;
    // GoogleTest allows one stderr capture at a time, so it must be ended by GetCapturedStderr
    // before the next Run_Check.
    testing::internal::CaptureStderr();
    const int result = Check_Joint_Data(g, 0, list.file, level, msg);
    std::string boxes = testing::internal::GetCapturedStderr();
    return {result, list.Text(), boxes};
}

// Expected texts are written in UTF-8 and pass through In_List first, because the list is not
// stored in UTF-8. A direct find would miss texts with umlauts.
bool Has(const std::string& text, const std::string& utf8) { return text.find(In_List(utf8)) != std::string::npos; }

}  // namespace

// A null record is accepted and gives 0, even with a null list. The fixture joint must pass
// without a correction note or box, since most tests below start from it and change a few fields.
TEST(DataCheck, DefaultJointIsFaultlessAndNullIsIgnored)
{
    Joint_Geometry_Record g;
    EXPECT_EQ(Set_Joint_Geometry_Defaults(&g), 0);
    EXPECT_EQ(Check_Joint_Data(nullptr, 0, nullptr, 1, 1), 0);
    Set_End_Plate_Joint(&g);
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0);
    EXPECT_TRUE(Has(c.list, " \xCEHDatencheck\n"));
    EXPECT_EQ(c.boxes, "");
    // h_p = 80 + 20 + 270, e_u = 370 - 40 - 90 - 170
    EXPECT_EQ(g.side[0].end_plate.L, 370);
    EXPECT_EQ(g.side[0].e_bottom, 70);
    EXPECT_EQ(g.side[0].free_plate_width, 180);
}

// The list must have no influence on the corrections: two equal records are checked, one with a
// list and one without. The edge distance 25 gives the error behind result 1, and the angle 75
// makes sure that a correction really takes place in both.
TEST(DataCheck, SameResultAndRecordWithAndWithoutList)
{
    Joint_Geometry_Record a, b;
    Set_End_Plate_Joint(&a);
    a.side[0].e_top = 25;
    a.side[0].beam_angle = 75;
    Copy_Joint_Geometry(&a, &b);
    const Checked with = Run_Check(&a, 2, 0);
    EXPECT_EQ(Check_Joint_Data(&b, 0, nullptr, 2, 0), with.result);
    EXPECT_EQ(with.result, 1);
    EXPECT_EQ(with.boxes, "");
    EXPECT_EQ(a.side[0].beam_angle, b.side[0].beam_angle);
    EXPECT_EQ(a.side[0].end_plate.L, b.side[0].end_plate.L);
    EXPECT_EQ(a.side[0].weld_flange_top.Angle, b.side[0].weld_flange_top.Angle);
}

// Level 0 thins out the list but not the check: the too small edge distance still returns 1 and
// prints its message, while the heading and the ok line are dropped.
TEST(DataCheck, DetailLevelZeroShowsErrorsButNoHeadingsOrOkLines)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].e_top = 25;
    const Checked c = Run_Check(&g, 0, 0);
    EXPECT_EQ(c.result, 1);
    EXPECT_FALSE(Has(c.list, "Datencheck"));
    EXPECT_TRUE(Has(c.list, "Schraubenabstände am Stirnblech überprüfen"));
    EXPECT_FALSE(Has(c.list, "\xCEHok"));
}

TEST(DataCheck, TwoFaultlessSidesPrintTheirHeadingsAndOkLines)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.sides = JOINT_SIDES_BOTH;
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0);
    const size_t right = c.list.find(In_List(" Anschluss rechts:\n"));
    const size_t left = c.list.find(In_List(" Anschluss links:\n"));
    ASSERT_NE(right, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    EXPECT_NE(c.list.find("\xCEHok", right), std::string::npos);
    EXPECT_NE(c.list.find("\xCEHok", left), std::string::npos);
    EXPECT_TRUE(Has(c.list, " Schrauben rechts:\n"));
    EXPECT_TRUE(Has(c.list, " Schrauben links:\n"));
}

// A missing pitch takes the one before it. Going upwards lets a value run through several gaps, so
// 60, 0, 0 becomes 60, 60, 60. A leading zero has no predecessor and stays, as in 0, 60, 60.
TEST(DataCheck, PitchesAreCompletedInRisingOrder)
{
    struct Case {
        double p[3], after[3];
    } cases[] = {{{60, 0, 0}, {60, 60, 60}}, {{0, 60, 0}, {0, 60, 60}}, {{50, 70, 0}, {50, 70, 70}}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.side[0].rows = 4;
        for (int i = 0; i < 3; ++i) g.side[0].row_pitch[i] = k.p[i];
        // Four rows have three pitches, so this fourth one is surplus and must be cleared to 0.
        g.side[0].row_pitch[3] = 44;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g.side[0].row_pitch[i], k.after[i]) << i;
        EXPECT_EQ(g.side[0].row_pitch[3], 0);
        EXPECT_EQ(g.side[0].row_bolts[3], 2);
        // Bolt numbers are filled in beyond the four rows in use, here up to index 19.
        EXPECT_EQ(g.side[0].row_bolts[19], 2);
    }
}

// Configurations 0 and 1 cut the inclination at 70 degrees, with the sign kept in the case -80 to
// -70. Configuration 2 with variants 2 and 3 takes no negative angle and sets -5 to 0.
TEST(DataCheck, BeamAnglesAreLimited)
{
    struct Case {
        int config, variant;
        double angle, after;
    } cases[] = {{0, 1, 75, 70}, {0, 1, -80, -70}, {0, 1, 30, 30}, {1, 1, 75, 70}, {2, 2, -5, 0}, {2, 3, -5, 0}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.config = k.config;
        g.variant = k.variant;
        g.side[0].beam_angle = k.angle;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.side[0].beam_angle, k.after) << k.config << " " << k.angle;
    }
}

// The flange welds open or close with the inclination: 90 - 10 = 80 at the top and 90 + 10 = 100
// at the bottom, while the web weld stays at 90. The butt weld entered at the bottom is turned
// into a fillet weld.
TEST(DataCheck, FlangeWeldAnglesFollowTheInclinedBeam)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].beam_angle = 10;
    g.side[0].haunch_angle = 10;
    g.side[0].weld_flange_bottom.Type = WELD_BUTT;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.side[0].weld_flange_top.Angle, 80);
    EXPECT_EQ(g.side[0].weld_flange_bottom.Angle, 100);
    EXPECT_EQ(g.side[0].weld_flange_bottom.Type, WELD_FILLET);
    EXPECT_EQ(g.side[0].weld_web.Angle, 90);
    // A weld without throat thickness falls back to 90 degrees, even though the beam is still
    // inclined and the record already holds 80 from the first check.
    g.side[0].weld_flange_top.A = 0;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.side[0].weld_flange_top.Angle, 90);
}

// Without a plate between them the beams are joined directly, so the welds become butt welds with
// angle 0 and full penetration. The second check on the same record shows that this is reversible:
// a 20 mm plate brings the fillet welds back.
TEST(DataCheck, WeldedSpliceWithoutIntermediatePlateGetsButtWelds)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.config = JOINT_BEAM_SPLICE;
    g.side[0].joint_type = JOINT_WELDED;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.side[0].weld_flange_top.Type, WELD_BUTT);
    EXPECT_EQ(g.side[0].weld_flange_top.Angle, 0);
    EXPECT_EQ(g.side[0].weld_web.Full_Penetration, 1);
    g.intermediate_plate.T = 20;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.side[0].weld_flange_top.Type, WELD_FILLET);
    // The test gives the plate a thickness only; width and length come out as those of the HE 280
    // A section, 280 x 270.
    EXPECT_EQ(g.intermediate_plate.B, 280);
    EXPECT_EQ(g.intermediate_plate.L, 270);
}

// Values up to 0.5 mm count as no column end and become 0, which is then left alone. A real
// distance is raised to at least the row's edge distance in the plate, so 30 with e_o 45 becomes
// 45, while 60 stays.
TEST(DataCheck, FirstRowDistanceToTheColumnEnd)
{
    struct Case {
        double e1, e_o, after;
    } cases[] = {{0.4, 40, 0}, {0.5, 40, 0}, {30, 45, 45}, {60, 45, 60}, {0, 40, 0}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.side[0].e1_column = k.e1;
        g.side[0].e_top = k.e_o;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.side[0].e1_column, k.after) << k.e1;
    }
}

// There is one column end, so side 1's distance follows from side 0's and its own entry of 5 is
// overwritten. With equal beams and equal edge distances the other terms cancel and the offset
// remains: 60 for dz 0 and 90 for dz 30.
TEST(DataCheck, BothSidesSeeTheSameColumnEnd)
{
    for (double dz : {0.0, 30.0}) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.sides = JOINT_SIDES_BOTH;
        g.side_offset = dz;
        for (Joint_Side_Record& s : g.side) {
            s.end_plate_overhang_top = 20;
            s.e_top = 40;
        }
        g.side[0].e1_column = 60;
        g.side[1].e1_column = 5;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.side[0].e1_column, 60);
        // x = e'_0 - h_1 + h_0 - e_o,0 + e_o,1 + dz
        EXPECT_EQ(g.side[1].e1_column, 60 + dz) << dz;
    }
}

// Side 0 on an end plate, side 1 welded: e'_1 = dz - e_o,0 + e'_0 + h_0 with h_0 = h_p,o = 20 and
// e'_0 first raised to e_o,0; a first row at the plate's top edge (e_o,0 = 0) keeps the column end.
TEST(DataCheck, WeldedSecondSideSeesTheColumnEndOfTheFirst)
{
    // The sums for side 1 are 50, 30 and 90. In the second case side 0 is raised from 30 to 40
    // before side 1 is derived, otherwise 20 would result. In the last case side 0 has no column
    // end, so side 1 gets none either and the formula is not applied.
    struct Case {
        double e1, e_o, dz, e1_0, e1_1;
    } cases[] = {{60, 40, 10, 60, 10 - 40 + 60 + 20}, {30, 40, 10, 40, 10 - 40 + 40 + 20},
                 {60, 0, 10, 60, 10 - 0 + 60 + 20}, {0, 40, 10, 0, 0}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.sides = JOINT_SIDES_BOTH;
        g.side_offset = k.dz;
        g.side[0].end_plate_overhang_top = 20;
        g.side[0].e_top = k.e_o;
        g.side[0].e1_column = k.e1;
        g.side[1].joint_type = JOINT_WELDED;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.side[0].e1_column, k.e1_0) << k.e1 << " " << k.e_o;
        EXPECT_EQ(g.side[1].e1_column, k.e1_1) << k.e1 << " " << k.e_o;
    }
}

// A dimension of 0 means not entered and gets the default of 80. An entered one is kept but raised
// to at least 37, width and length independently of each other.
TEST(DataCheck, PackingPlateSizesFromTheBolt)
{
    struct Case {
        double b, l, b_after, l_after;
    } cases[] = {{0, 0, 80, 80}, {20, 100, 37, 100}, {60, 30, 60, 37}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.side[0].packing_plate_rec.B = k.b;
        g.side[0].packing_plate_rec.L = k.l;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.side[0].packing_plate_rec.B, k.b_after);
        EXPECT_EQ(g.side[0].packing_plate_rec.L, k.l_after);
    }
}

// A slip-resistant HV bolt gets the preload 0.7 f_ub A_s = 0.7 * 1000 * 245 = 171500 N. Other HV
// bolts keep an entered value, with negative ones set to 0, and a bolt that is not HV loses its
// entry.
TEST(DataCheck, LayerPreloadOfASlipResistantBolt)
{
    struct Case {
        int hv, slip;
        double given, after;
    } cases[] = {{1, 1, 0, 0.7 * 1000 * 245}, {1, 0, -5, 0}, {1, 0, 1234, 1234}, {0, 0, 1234, 0}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.side[0].bolt.HV = k.hv;
        g.side[0].bolt.Controlled_Preload = k.slip;
        g.side[0].thermal_layer_preload = k.given;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_NEAR(g.side[0].thermal_layer_preload, k.after, 1e-9);
    }
}

// A negative overhang means that the plate ends within the flange, which is limited to 0.8 * 10 =
// 8 mm. The length is derived anew by the second check: 300 + 20 + 15 = 335, and the bottom edge
// distance is what remains below the last row.
TEST(DataCheck, EndPlateLengthAndBottomEdgeDistance)
{
    Joint_Geometry_Record g;
    Set_Flush_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.end_plate_overhang_top = 20;
    s.end_plate_overhang_bottom = 15;
    s.end_plate_overhang_bottom = -20;   // deeper than 0.8 t_f into the flange
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(s.end_plate_overhang_bottom, -8);
    s.end_plate_overhang_bottom = 15;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(s.end_plate.L, 335);
    EXPECT_EQ(s.e_bottom, 85);
}

// Entries that do not fit the configuration are replaced silently. A beam splice is described by
// one side, does not take flange cleats and falls back to an end plate, and the rib and the
// intermediate plate go with it.
TEST(DataCheck, ConfigurationCorrections)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.bolt_group_mode = 1;
    g.config = JOINT_BEAM_SPLICE;
    g.sides = JOINT_SIDES_BOTH;
    g.side[0].joint_type = JOINT_FLANGE_CLEATS;
    g.side[0].rib = 1;
    g.intermediate_plate.T = 12;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.bolt_group_mode, 2);
    EXPECT_EQ(g.sides, JOINT_SIDE_RIGHT);
    EXPECT_EQ(g.side[0].joint_type, JOINT_END_PLATE);
    EXPECT_EQ(g.side[0].rib, 0);
    EXPECT_EQ(g.intermediate_plate.T, 0);

    // A cover-plate splice keeps the joint type but loses the beam's web plates, its stiffeners
    // and both inclinations.
    Joint_Geometry_Record cover;
    Set_End_Plate_Joint(&cover);
    cover.config = JOINT_BEAM_SPLICE;
    cover.side[0].joint_type = JOINT_COVER_PLATES;
    cover.side[0].web_plate_count = 1;
    cover.side[0].stiffeners = 1;
    cover.side[0].beam_angle = 5;
    cover.side[0].haunch_angle = 8;
    Check_Joint_Data(&cover, 0, nullptr, 0, 0);
    EXPECT_EQ(cover.side[0].web_plate_count, 0);
    EXPECT_EQ(cover.side[0].stiffeners, 0);
    EXPECT_EQ(cover.side[0].beam_angle, 0);
    EXPECT_EQ(cover.side[0].haunch_angle, 0);
    // Counterpart to the first record, where mode 1 was turned into 2: the modes 0 and 2 must pass
    // unchanged.
    for (int mode : {0, 2}) {
        Joint_Geometry_Record m;
        Set_End_Plate_Joint(&m);
        m.bolt_group_mode = mode;
        Check_Joint_Data(&m, 0, nullptr, 0, 0);
        EXPECT_EQ(m.bolt_group_mode, mode);
    }
}

// The first row meets all conditions; the others each break one: sides 2, no column stiffeners, or
// a web plate on the column. The count and the flag intermediate_stiffeners must drop together.
TEST(DataCheck, IntermediateColumnStiffenersOnlyOnOneSidedStiffenedColumns)
{
    struct Case {
        int sides, stiffeners, web_plates, count_after;
    } cases[] = {{0, 1, 0, 1}, {2, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.sides = k.sides;
        g.column.stiffeners = k.stiffeners;
        g.column.stiffener_plate.T = 10;
        g.column.web_plate_count = k.web_plates;
        g.side[0].intermediate_stiffener_count = 1;
        g.side[0].intermediate_stiffener_position = 100;
        g.side[0].intermediate_stiffener_thickness = 10;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.side[0].intermediate_stiffener_count, k.count_after);
        EXPECT_EQ(g.side[0].intermediate_stiffeners, k.count_after);
    }
}

// One side above 1200 mm gives a note and result 0; both sides above it are an error. The layer is
// 20 mm narrower than the plate, so widths 320 and 1320 give 300 and 1300, and the plate length is
// 1300 + 10 + 10 = 1320 in both cases.
TEST(DataCheck, ThermalLayerLimits)
{
    struct Case {
        double b_p, h_b, t_p, t_e, t_e_after;
        int result;
        const char* text;
    } cases[] = {
        {320, 1300, 30, 10, 10, 0, "Die maximale Trennschichtlänge von 1200 mm ist überschritten"},
        {1320, 1300, 30, 10, 10, 1, "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!"},
        {200, 280, 15, 25, 20, 1, "Die Trennschichtdicke ist größer als die Stirnblechdicke"},
        {200, 280, 25, 30, 25, 0, nullptr},
    };
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.config = JOINT_BEAM_SPLICE;
        Joint_Side_Record& s = g.side[0];
        Set_Welded_I(&s.beam, k.h_b, 200, 10, 15);
        s.end_plate.B = k.b_p;
        s.end_plate.T = k.t_p;
        s.end_plate_overhang_top = s.end_plate_overhang_bottom = 10;
        // The rows are placed to suit the lowest beam too: 280 + 10 + 10 = 300 mm of plate less 60
        // + 60 + 100 leaves 80 at the bottom.
        s.e2 = 40;
        s.e_top = 60;
        s.row_pitch[0] = 60;
        s.row_pitch[1] = 100;
        s.thermal_layer = 1;
        s.thermal_layer_plate.T = k.t_e;
        const Checked c = Run_Check(&g, 1, 0);
        EXPECT_EQ(c.result, k.result) << k.b_p << " " << k.t_e;
        EXPECT_EQ(s.thermal_layer_plate.T, k.t_e_after);
        EXPECT_EQ(s.thermal_layer_plate.B, k.b_p - 20);
        EXPECT_EQ(s.thermal_layer_plate.Material.E, 0);
        if (k.text) {
            EXPECT_TRUE(Has(c.list, k.text)) << k.text;
        }
    }
}

// A throat below 3 mm is raised with a note that does not count as an error, hence result 0. A
// throat of 0 is not raised. A rib longer than the overhang, in contrast, returns 1 and opens a
// box.
TEST(DataCheck, RibWeldIsRaisedAndRibLengthsAreChecked)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.rib = 1;
    s.rib_plate.T = 10;
    s.rib_plate.L = 15;   // within both overhangs (80 and 20 mm)
    s.rib_weld = 2;
    Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0) << c.list;
    EXPECT_EQ(s.rib_weld, 3);
    EXPECT_TRUE(Has(c.list, " Dreieckrippe: wirksame Nahtdicke a\xCE\\R\xCEr < 3.0 mm, wird auf a\xCE\\R\xCEr = 3.0 mm gesetzt.\n"));
    s.rib_weld = 0;
    s.rib_plate.L = 100;   // longer than both overhangs
    c = Run_Check(&g);
    EXPECT_EQ(s.rib_weld, 0);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Dreieckrippe oben: Blechlänge > Stirnblechüberstand.\n"));
    EXPECT_NE(c.boxes.find("  Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"), std::string::npos);
}

// With a flush plate there is no overhang to compare the rib with, so the free column end is the
// limit: 50 + 60 = 110 mm are needed and 100 are there.
TEST(DataCheck, RibLongerThanTheFreeColumnEndOfAFlushEndPlate)
{
    Joint_Geometry_Record g;
    Set_Flush_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.rib = 1;
    s.rib_plate.T = 10;
    s.rib_plate.L = 60;
    s.e1_column = 100;   // < e_o + l_R = 110
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Dreieckrippe: Blechlänge > freier Rand der Stütze.\n"));
}

// The second row lies 40 + 90 = 130 mm below the plate's top edge and thus still inside the 150 mm
// overhang, where one row is the most allowed. This is reported although opt_check_bolt_distances
// is 0.
TEST(DataCheck, RowsInTheOverhangsAndFittedBolts)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].end_plate_overhang_top = 150;
    g.side[0].e_top = 40;
    g.side[0].row_pitch[0] = 90;
    g.opt_check_bolt_distances = 0;
    Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden "));
    EXPECT_NE(c.boxes.find("  Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !"),
              std::string::npos);

    // A fitted bolt bears with its shank, so a thread in the shear plane contradicts it and is an
    // error, not a silent correction.
    Joint_Geometry_Record f;
    Set_End_Plate_Joint(&f);
    f.side[0].bolt.Fitted = 1;
    f.side[0].thread_in_shear_plane = 1;
    c = Run_Check(&f);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Bei Passschrauben liegt der Schaft in der Scherfuge "));
}

// Two errors at once, and still no box: the message flag silences the boxes without changing the
// result.
TEST(DataCheck, MessageFlagZeroShowsNoBox)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].bolt.Fitted = 1;
    g.side[0].thread_in_shear_plane = 1;
    g.side[0].e_top = 20;
    const Checked c = Run_Check(&g, 1, 0);
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.boxes, "");
}

// The stiffeners lie at the centres of the beam's 10 mm flanges: 10 / 2 = 5 below the beam's top
// and 300 - 10 = 290 apart. These positions are filled in without stiffeners too; the levels alone
// tell whether a side has them.
TEST(DataCheck, ColumnStiffenerGeometryOfAOneSidedJoint)
{
    for (int stiffeners : {1, 0}) {
        Joint_Geometry_Record g;
        Set_Flush_Joint(&g);
        g.column.stiffeners = stiffeners;
        g.column.stiffener_plate.T = 10;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.column.top_stiffener_position, 5);
        EXPECT_EQ(g.column.stiffener_spacing, 290);
        EXPECT_EQ(g.side[0].stiffener_levels, stiffeners ? 3 : 0);
        // the beam stiffeners lie at the column flange centres: 270 - 13
        EXPECT_NEAR(g.side[0].stiffener_spacing, 257, 1e-5);
    }
}

// The outer pair spans both beams. With side 1 lying 100 lower it runs from side 0's top flange at
// 5 to side 1's bottom flange at 100 + 295 = 395, so the spacing is 390. Level 1 is the upper
// stiffener and 2 the lower one, 3 being both: side 0 meets the upper, side 1 the lower.
TEST(DataCheck, ColumnStiffenerGeometryOfTwoSides)
{
    struct Case {
        double dz, top, spacing;
        int levels_0, levels_1;
        double inner_top, inner_bottom;
    } cases[] = {{0, 5, 290, 3, 3, 0, 0}, {100, 5, 390, 1, 2, 100, 290}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_Flush_Joint(&g);
        g.sides = JOINT_SIDES_BOTH;
        g.side_offset = k.dz;
        g.column.stiffeners = 1;
        g.column.stiffener_plate.T = 10;
        g.column.inner_flange_stiffeners = 1;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.column.top_stiffener_position, k.top);
        EXPECT_EQ(g.column.stiffener_spacing, k.spacing);
        EXPECT_EQ(g.side[0].stiffener_levels, k.levels_0);
        EXPECT_EQ(g.side[1].stiffener_levels, k.levels_1);
        // The inner pair is measured from the top stiffener: side 1's top flange at 105 - 5 = 100
        // and side 0's bottom flange at 295 - 5 = 290. Beams at the same level need no inner pair
        // and give 0.
        EXPECT_EQ(g.column.inner_stiffener_top, k.inner_top);
        EXPECT_EQ(g.column.inner_stiffener_bottom, k.inner_bottom);
    }
}

// Horizontal frame corner, welded side without haunch: the beam stiffener spacing runs from the
// lower column flange centre to the centre of the tension plate, h_c - t_fc,u/2 - t_z/2. Without
// its own thickness the welded tension plate is as thick as the upper column flange.
TEST(DataCheck, BeamStiffenerSpacingOfAWeldedHorizontalCorner)
{
    // The two expected spacings are 257 and 253.5 mm.
    struct Case {
        double t_z, spacing;
    } cases[] = {{0, 270 - 13.0 / 2 - 13.0 / 2}, {20, 270 - 13.0 / 2 - 20.0 / 2}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);   // HE 280 A column: h_c = 270, t_fc = 13
        g.config = JOINT_FRAME_CORNER;
        g.variant = 2;
        g.side[0].joint_type = JOINT_WELDED;
        g.tension_plate.T = k.t_z;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        // The formula above holds without a haunch, so the test stops here if the fixture ever
        // brings one.
        ASSERT_FALSE(g.side[0].haunch_present);
        EXPECT_NEAR(g.side[0].stiffener_spacing, k.spacing, 1e-5) << k.t_z;
    }
}

// The position is kept between 3 * 10 = 30 and 290 - 30 = 260, where 290 is the spacing of the
// column stiffeners. Entries outside are moved to the nearer limit.
TEST(DataCheck, IntermediateStiffenerKeepsThreeThicknessesFromTheEnds)
{
    struct Case {
        double d, after;
    } cases[] = {{10, 30}, {100, 100}, {280, 260}};
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_Flush_Joint(&g);
        g.column.stiffeners = 1;
        g.column.stiffener_plate.T = 10;
        Joint_Side_Record& s = g.side[0];
        s.intermediate_stiffener_count = 1;
        s.intermediate_stiffener_position = k.d;
        s.intermediate_stiffener_thickness = 10;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(s.intermediate_stiffener_position, k.after) << k.d;
    }
}

TEST(DataCheck, ColumnWebPlateLengthIsLimitedAndPrintedWhenDerived)
{
    Joint_Geometry_Record g;
    Set_Flush_Joint(&g);
    g.column.web_plate_count = 1;
    g.column.web_plate.T = 8;
    g.column.web_plate.L = 500;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    // without column stiffeners: the height of the side's joint section
    EXPECT_EQ(g.column.web_plate.L, 300);
    // A length of 0 asks for the derived one. It is printed but not written back, so the record
    // still says that nothing was entered.
    g.column.web_plate.L = 0;
    const Checked c = Run_Check(&g, 2, 0);
    EXPECT_EQ(g.column.web_plate.L, 0);
    EXPECT_TRUE(Has(c.list, " (mittlere) Länge des Stegblechs l\xCE\\s\xCEr = 300.0 mm\n"));
}

// The row count indexes the fixed row arrays, so it is forced into 1 to JOINT_MAX_ROWS before use.
// Side 1 is limited as well, although the test does not switch the joint to two sides.
TEST(DataCheck, RowCountIsKeptWithinTheRowArrays)
{
    for (int rows : {0, -3, 21, 1000}) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.side[0].rows = rows;
        g.side[1].rows = rows;
        Check_Joint_Data(&g, 0, nullptr, 1, 0);
        EXPECT_EQ(g.side[0].rows, rows < 1 ? 1 : JOINT_MAX_ROWS) << rows;
        EXPECT_EQ(g.side[1].rows, rows < 1 ? 1 : JOINT_MAX_ROWS) << rows;
    }
}

// Pins the complete output including the writer's header and end mark, colour marks and line
// breaks. The expected text has no umlauts and is compared as raw bytes, without In_List. The
// raised rib weld is noted before the ok line, which still appears because a correction is no
// error.
TEST(DataCheck, ListOfAFaultlessJointByteForByte)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.opt_check_bolt_distances = 2;
    g.side[0].rib = 1;
    g.side[0].rib_plate.T = 10;
    g.side[0].rib_plate.L = 15;
    g.side[0].rib_weld = 2;
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0);
    const std::string expected = "\n#SHOWPARA\n0x0\n4\n-1\n"
                                 " \xCEHDatencheck\n"
                                 " Dreieckrippe: wirksame Nahtdicke a\xCE\\R\xCEr < 3.0 mm, wird auf a\xCE\\R\xCEr = 3.0 mm "
                                 "gesetzt.\n"
                                 " \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
                                 "#END_OF_TEXT\n0x0\n-1\n";
    EXPECT_EQ(c.list, expected);
}
