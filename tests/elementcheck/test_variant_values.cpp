// The working copy of the connection editor: a store of what a load showed leaves the joint byte
// for byte; each kind of change made on the sheets reaches the record exactly as the same change
// made on the record and checked; the sketch repaints without changing anything; the layer
// thickness, the row-count limits, the count rule and the weld choice; "wie rechts"/"wie links".
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "elementcheck/variant_helpers.h"
#include "elementcheck/variant_fixture.h"
#include "gui/px.h"

namespace {

const int Rows[] = {10049, 10050, 11486};

// A store right after a load: the record as it was, also through the bolt conversions (areas in
// cm², preload in kN), the end-plate angle (90 − φ), the contact share (per cent) and the offsets.
TEST_F(Variant_Test, UnchangedStoreLeavesTheJointAsItWas)
{
    for (int id : Rows) {
        SCOPED_TRACE(id);
        Variant_Sheet_Values = Variant_Sheet_Values_Record{};
        Joint_Geometry_Record* g = Joint_Of_Row(id);
        g->side[0].contact_share = 0.07;             // 7 % does not come back from 100 × 0.01 exactly
        g->side[0].thermal_layer_preload = 171500.3; // nor 0.3 N from kN
        Check_Joint_Data(g, 0, nullptr, 0, 0);
        const Joint_Geometry_Record before = *g;
        const std::string text = Written_Joint(&joint);
        for (int round = 0; round < 3; ++round) {
            Load_Variant_Sheet_Values(g);
            EXPECT_EQ(Store_Variant_Sheet_Values(g), 0);
        }
        EXPECT_TRUE(Same_Bytes(*g, before));
        EXPECT_EQ(Written_Joint(&joint), text);
    }
}

TEST_F(Variant_Test, UnchangedStoreOfACoverPlateSplice)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    const Joint_Geometry_Record before = *g;
    const std::string text = Written_Joint(&joint);
    Load_Variant_Sheet_Values(g);
    EXPECT_EQ(Variant_Sheet_Values.same_layout[0], 1);   // equal layouts load with "= rechts"
    EXPECT_EQ(Variant_Sheet_Values.lower_as_upper, 1);
    Store_Variant_Sheet_Values(g);
    EXPECT_TRUE(Same_Bytes(*g, before));
    EXPECT_EQ(Written_Joint(&joint), text);
}

// Each kind of change: made in sheet terms between a load and a store (sheet), and the same change
// made on the record itself and checked (record). The two records agree byte for byte, and the
// changed field holds its new value.
struct Change {
    const char* name;
    std::function<void(Joint_Geometry_Record*)> sheet;
    std::function<void(Joint_Geometry_Record*)> record;
    std::function<bool(const Joint_Geometry_Record&)> shows;
};

TEST_F(Variant_Test, EachKindOfChangeReachesTheRecordAlone)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const Change changes[] = {
        {"column profile flange",
         [](Joint_Geometry_Record* g) { g->column.profile.T_FO += 2.0; },
         [](Joint_Geometry_Record* g) { g->column.profile.T_FO += 2.0; },
         [](const Joint_Geometry_Record& g) { return g.column.profile.T_FO > 0; }},
        {"end-plate thickness",
         [](Joint_Geometry_Record* g) { g->side[0].end_plate.T = 25.0; },
         [](Joint_Geometry_Record* g) { g->side[0].end_plate.T = 25.0; },
         [](const Joint_Geometry_Record& g) { return g.side[0].end_plate.T == 25.0; }},
        {"bolt rows 3 -> 2",
         [&](Joint_Geometry_Record*) { v.bolt_rows[0] = 2.0; },
         [](Joint_Geometry_Record* g) { g->side[0].rows = 2; },
         [](const Joint_Geometry_Record& g) { return g.side[0].rows == 2; }},
        {"row pitch",
         [](Joint_Geometry_Record* g) { g->side[0].row_pitch[0] += 5.0; },
         [](Joint_Geometry_Record* g) { g->side[0].row_pitch[0] += 5.0; },
         [](const Joint_Geometry_Record& g) { return g.side[0].row_pitch[0] > 5.0; }},
        {"web weld throat",
         [](Joint_Geometry_Record* g) { g->side[0].weld_web.A = 6.0; },
         [](Joint_Geometry_Record* g) { g->side[0].weld_web.A = 6.0; },
         [](const Joint_Geometry_Record& g) { return g.side[0].weld_web.A == 6.0; }},
        {"bolt size M16",
         [](Joint_Geometry_Record* g) { g->side[0].bolt.Size_Index = 5; },
         [](Joint_Geometry_Record* g) { g->side[0].bolt.Size_Index = 5; Check_Bolt(&g->side[0].bolt, nullptr, 0); },
         [](const Joint_Geometry_Record& g) { return g.side[0].bolt.Size_Index == 5; }},
        {"proof option: no bolt-distance check",
         [&](Joint_Geometry_Record*) { v.check_bolt_distances = 0; },
         [](Joint_Geometry_Record* g) { g->opt_check_bolt_distances = 0; },
         [](const Joint_Geometry_Record& g) { return g.opt_check_bolt_distances == 0; }},
        {"proof option: check welds",
         [](Joint_Geometry_Record* g) { g->opt_check_welds = 1 - g->opt_check_welds; },
         [](Joint_Geometry_Record* g) { g->opt_check_welds = 1 - g->opt_check_welds; },
         [](const Joint_Geometry_Record&) { return true; }},
        {"thread in the shear plane",
         [&](Joint_Geometry_Record*) { v.shear_plane[0] = 1 - v.shear_plane[0]; },
         [](Joint_Geometry_Record* g) { g->side[0].thread_in_shear_plane = 1 - g->side[0].thread_in_shear_plane; },
         [](const Joint_Geometry_Record&) { return true; }},
        {"contact share 30 %",
         [&](Joint_Geometry_Record*) { v.contact_percent[0] = 30.0; },
         [](Joint_Geometry_Record* g) { g->side[0].contact_share = 0.01 * 30.0; },
         [](const Joint_Geometry_Record& g) { return std::fabs(g.side[0].contact_share - 0.3) < 1e-12; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Variant_Sheet_Values = Variant_Sheet_Values_Record{};
        Joint_Geometry_Record* g = Joint_Of_Row(10049);
        Joint_Geometry_Record expected = *g;
        c.record(&expected);
        Check_Joint_Data(&expected, 0, nullptr, 0, 0);
        Load_Variant_Sheet_Values(g);
        c.sheet(g);
        Store_Variant_Sheet_Values(g);
        EXPECT_TRUE(c.shows(*g));
        EXPECT_TRUE(Same_Bytes(*g, expected));
    }
}

// Painting the sketch ten times changes neither the record nor the working copy, and opens no
// message box even where the data check has something to say (a web weld thicker than allowed).
TEST_F(Variant_Test, RepaintingChangesNothing)
{
    Reset_Screen(800, 600);
    Joint_Geometry_Record* g = Joint_Of_Row(10050);
    g->side[0].weld_web.A = 40.0;
    Refresh_Mode = 0;
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.bolt_rows[0] = 2.0;   // an edit not yet stored
    const Joint_Geometry_Record before = *g;
    const Variant_Sheet_Values_Record values = Variant_Sheet_Values;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10; ++i) Draw_Joint_Sketch_View(0, 0, 599, 499, g);
    const std::string said = testing::internal::GetCapturedStderr();
    Refresh_Mode = 1;
    EXPECT_EQ(said, "");
    EXPECT_TRUE(Same_Bytes(*g, before));
    EXPECT_EQ(std::memcmp(&values, &Variant_Sheet_Values, sizeof values), 0);
    EXPECT_GT(Joint_Sketch_Height, 0);
    Reset_Screen(1280, 1024);
}

// A layer thickness the four choices do not hold loads as the kept fifth choice and stays; picking
// one of the four stores its value.
TEST_F(Variant_Test, LayerThicknessIsKeptUnlessTheChoiceChanges)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    struct Case {
        double t;
        int pick;   // -1: no change
        int shown;
        double stored;
    };
    const Case cases[] = {{12.0, -1, VARIANT_LAYER_KEPT, 12.0},
                         {12.0, 1, VARIANT_LAYER_KEPT, 10.0},
                         {15.0, -1, 2, 15.0},
                         {20.0, 0, 3, 5.0}};
    for (const Case& c : cases) {
        g->side[0].thermal_layer_plate.T = c.t;
        Load_Variant_Side_Values(&g->side[0], 0);
        EXPECT_EQ(Variant_Sheet_Values.layer_index[0], c.shown);
        if (c.pick >= 0) Variant_Sheet_Values.layer_index[0] = c.pick;
        Store_Variant_Side_Values(&g->side[0], 0);
        EXPECT_DOUBLE_EQ(g->side[0].thermal_layer_plate.T, c.stored) << c.t;
    }
}

// The counts go into arrays of 20 rows: a larger count is held at 20, a negative one at 0; the
// rule R takes the value plus 0.1 truncated (2.95 -> 3, 2.85 -> 2).
TEST_F(Variant_Test, RowCountsFollowRuleRAndStayWithinTwentyRows)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    Joint_Side_Record* s = &g->side[0];
    struct Case {
        double shown;
        int stored;
    };
    const Case cases[] = {{2.95, 3}, {2.85, 2}, {20.0, 20}, {25.0, 20}, {1e9, 20}, {-3.0, 0}};
    for (const Case& c : cases) {
        Load_Variant_Side_Values(s, 0);
        Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
        v.bolt_rows[0] = v.tension_rows_top[0] = v.group_rows_bottom[0] = c.shown;
        v.shear_rows_top[0] = v.shear_rows_bottom[0] = v.cleat_rows[0] = c.shown;
        v.row_model[0] = 1;
        Store_Variant_Side_Values(s, 0);
        EXPECT_EQ(s->rows, c.stored) << c.shown;
        EXPECT_EQ(s->tension_rows_top, c.stored);
        EXPECT_EQ(s->tension_rows_bottom, c.stored);
        EXPECT_EQ(s->shear_rows_top, c.stored);
        EXPECT_EQ(s->shear_rows_bottom, c.stored);
        EXPECT_EQ(s->cleat_rows, c.stored);
    }
    // A record that holds more rows than its arrays loads without reading past them.
    s->rows = 40;
    Load_Variant_Side_Values(s, 0);
    EXPECT_EQ(Variant_Sheet_Values.bolt_rows[0], 40.0);
    Store_Variant_Side_Values(s, 0);
    EXPECT_EQ(s->rows, 20);
}

// Weld choice and kind: choice 0 without the one-sided switch is the intermediate plate (kind 2);
// a kind 2 loads as choice 2 only with an intermediate plate thicker than 0.1 mm, by load all.
TEST_F(Variant_Test, WeldChoiceAndKind)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    Joint_Side_Record* s = &g->side[0];
    struct Case {
        int choice, one_sided, kind;
    };
    const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {0, 1, 0}, {0, 0, 2}};
    for (const Case& c : cases) {
        Load_Variant_Side_Values(s, 0);
        Variant_Sheet_Values.weld_choice[0] = c.choice;
        Variant_Sheet_Values.weld_one_sided[0] = c.one_sided;
        Store_Variant_Side_Values(s, 0);
        EXPECT_EQ(s->flange_weld_mode, c.kind);
    }
    s->flange_weld_mode = 2;
    g->intermediate_plate.T = 0;
    Load_Variant_Sheet_Values(g);
    EXPECT_EQ(Variant_Sheet_Values.weld_choice[0], 0);
    EXPECT_EQ(Variant_Sheet_Values.weld_one_sided[0], 0);
    g->intermediate_plate.T = 8;
    Load_Variant_Sheet_Values(g);
    EXPECT_EQ(Variant_Sheet_Values.weld_choice[0], 2);
    Load_Variant_Side_Values(s, 0);
    EXPECT_EQ(Variant_Sheet_Values.weld_choice[0], 0);
}

// α_b = α_v = 0 load with the switches off; the angles the sheet shows do not reach the record
// until the switches are set.
TEST_F(Variant_Test, InclinationAndHaunchNeedTheirSwitches)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    Joint_Side_Record* s = &g->side[0];
    Load_Variant_Side_Values(s, 0);
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    EXPECT_EQ(v.beam_inclined[0], 0);
    EXPECT_EQ(v.haunch[0], 0);
    v.alpha_b[0] = 5.0;
    v.alpha_v[0] = 12.0;
    Store_Variant_Side_Values(s, 0);
    EXPECT_EQ(s->beam_angle, 0.0);
    EXPECT_EQ(s->haunch_angle, 0.0);
    Load_Variant_Side_Values(s, 0);
    v.beam_inclined[0] = v.haunch[0] = 1;
    v.alpha_b[0] = 5.0;
    v.alpha_v[0] = 12.0;
    Store_Variant_Side_Values(s, 0);
    EXPECT_EQ(s->beam_angle, 5.0);
    EXPECT_EQ(s->haunch_angle, 12.0);
}

// "Schrauben gleichmäßig" of the web: p1 = ((l − g)/2 − 2 e1)/(n_r1 − 1), p2 = (b − 2 e2)/(n_r2 − 1);
// web plate 400 × 200, gap 10, e1 50, e2 40: with 3 × 3 bolts p1 = (195 − 100)/2 = 47.5 and
// p2 = (200 − 80)/2 = 60; with one row across only p1 changes; with one row along nothing.
TEST_F(Variant_Test, EvenSpacingOfTheWebBolts)
{
    struct Case {
        double n1, n2, p1, p2;
    };
    const Case cases[] = {{3, 3, 47.5, 60.0}, {3, 1, 47.5, 120.0}, {1, 1, 70.0, 120.0}};
    for (const Case& c : cases) {
        Variant_Sheet_Values = Variant_Sheet_Values_Record{};
        Joint_Geometry_Record* g = Cover_Splice_Joint();
        Load_Variant_Sheet_Values(g);
        Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
        v.layout0_rows1[1] = c.n1;
        v.layout0_rows2[1] = c.n2;
        v.same_layout[1] = 1;
        v.spread_request[1][0] = 1;
        Store_Variant_Sheet_Values(g);
        EXPECT_EQ(v.spread_request[1][0], 0);
        EXPECT_DOUBLE_EQ(g->splice_web.layout_left.p1, c.p1) << c.n1 << " " << c.n2;
        EXPECT_DOUBLE_EQ(g->splice_web.layout_left.p2, c.p2);
        // "= rechts" copies the layout before the spacing is served: the right bolts follow at the
        // next store.
        Load_Variant_Sheet_Values(g);
        Store_Variant_Sheet_Values(g);
        EXPECT_DOUBLE_EQ(g->splice_web.layout_right.p1, c.p1);
    }
}

// "wie rechts" on the left side takes over the right side's connection (end plate, bolts, rows,
// welds, a 12 mm layer) and keeps the left beam; "wie links" the other way round.
TEST_F(Variant_Test, CopyTakesOverTheOtherSidesConnection)
{
    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        Variant_Sheet_Values = Variant_Sheet_Values_Record{};
        Joint_Geometry_Record* g = Joint_Of_Row(10049);
        g->sides = JOINT_SIDES_BOTH;
        Joint_Side_Record* src = &g->side[from];
        Joint_Side_Record* dst = &g->side[1 - from];
        *src = g->side[0];
        *dst = g->side[0];
        src->end_plate.T = 25, src->rows = 2, src->e2 = 55, src->weld_web.A = 7, src->bolt.Size_Index = 5;
        src->row_pitch[0] = 111;
        src->thermal_layer_plate.T = 12;   // a thickness the four choices do not hold
        dst->beam.H = 330, dst->end_plate.T = 12;
        Check_Joint_Data(g, 0, nullptr, 0, 0);
        const double beam_h = dst->beam.H;
        Load_Variant_Sheet_Values(g);
        Variant_Sheet_Values.contact_percent[from] = 20;
        Copy_Variant_Side_Connection(g, from);
        Store_Variant_Sheet_Values(g);
        EXPECT_EQ(dst->end_plate.T, 25);
        EXPECT_EQ(dst->rows, 2);
        EXPECT_EQ(dst->e2, 55);
        EXPECT_EQ(dst->row_pitch[0], 111);
        EXPECT_EQ(dst->weld_web.A, 7);
        EXPECT_EQ(dst->bolt.Size_Index, 5);
        EXPECT_DOUBLE_EQ(dst->bolt.A_s, 157.0);   // M16: A_s = 157 mm², back in mm² from the sheet
        EXPECT_DOUBLE_EQ(dst->contact_share, 0.2);
        EXPECT_EQ(dst->thermal_layer_plate.T, 12);
        EXPECT_EQ(dst->beam.H, beam_h);
    }
}

// Haunch callbacks: −90° is held at −85° and h_v follows; a negative L_v gives 0 and h_v 0; an h_v
// of 0 gives α_v = 0 (not α_b). h_v = L_v (tan α_v − tan α_b): 500 · tan 30° = 288.68 mm.
TEST_F(Variant_Test, HaunchCallbacksKeepTheThreeValuesTogether)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Variant_Sheet_Side = 1;
    v.haunch_length[1] = 500, v.alpha_b[1] = 0;
    v.alpha_v[1] = 30;
    On_Haunch_Angle_Changed(0, &v.alpha_v[1]);
    EXPECT_NEAR(v.haunch_height[1], 288.675, 1e-3);
    v.alpha_v[1] = -90;
    On_Haunch_Angle_Changed(0, &v.alpha_v[1]);
    EXPECT_EQ(v.alpha_v[1], -85);
    EXPECT_NEAR(v.haunch_height[1], 500 * std::tan(-85 * M_PI / 180), 1e-6);
    v.alpha_v[1] = 85;
    On_Haunch_Angle_Changed(0, &v.alpha_v[1]);
    EXPECT_EQ(v.alpha_v[1], 85);
    v.haunch_length[1] = -20;
    On_Haunch_Length_Changed(0, &v.haunch_length[1]);
    EXPECT_EQ(v.haunch_length[1], 0);
    EXPECT_EQ(v.haunch_height[1], 0);
    v.haunch_length[1] = 500, v.alpha_b[1] = 3, v.haunch_height[1] = 0;
    On_Haunch_Height_Changed(0, &v.haunch_height[1]);
    EXPECT_EQ(v.alpha_v[1], 0);
    double contact = 80, incline = -90;
    Clamp_Float_0_To_75(0, &contact);
    Clamp_Float_Plus_Minus_85(0, &incline);
    EXPECT_EQ(contact, 75);
    EXPECT_EQ(incline, -85);
    Variant_Sheet_Side = 0;
}

// Column HEB 300 (300 × 300) and one beam IPE 400 (400 × 180) in 300 × 300 px: min(300/300,
// 300/400) = 0.75 px/mm. A tube column with beams of code 0 leaves the scale as it was.
TEST_F(Variant_Test, SectionSketchScale)
{
    Joint_Geometry_Record g{};
    g.column.profile.Shape_Type = 5, g.column.profile.H = 300, g.column.profile.B_FO = g.column.profile.B_FU = 300;
    g.sides = JOINT_SIDE_RIGHT;
    g.side[0].beam.Shape_Type = 4, g.side[0].beam.H = 400, g.side[0].beam.B_FO = g.side[0].beam.B_FU = 180;
    Calc_Section_Sketch_Scale(&g, 300, 300);
    EXPECT_DOUBLE_EQ(Section_Sketch_Scale, 0.75);
    g.column.profile.Shape_Type = 9;
    g.side[0].beam.Shape_Type = 0;
    Section_Sketch_Scale = 0.42;
    Calc_Section_Sketch_Scale(&g, 300, 300);
    EXPECT_DOUBLE_EQ(Section_Sketch_Scale, 0.42);
}

} // namespace

namespace {

// Two sides with slotted holes, 10 and 4 mm beyond the round hole: the page keeps one slot length,
// that of the bolt loaded last (side 1). An edit of side 0's bolt stores its own slot back.
TEST_F(Variant_Test, EachBoltKeepsItsOwnSlotLength)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    g->sides = JOINT_SIDES_BOTH;
    g->side[1] = g->side[0];
    g->side[0].bolt.Hole_Type = 2, g->side[0].bolt.Hole_Extra = 10;
    g->side[1].bolt.Hole_Type = 2, g->side[1].bolt.Hole_Extra = 4;
    Load_Variant_Sheet_Values(g);
    g->side[0].bolt.Class_Index = 5;   // 8.8 instead of 10.9
    Store_Variant_Sheet_Values(g);
    EXPECT_EQ(g->side[0].bolt.Class_Index, 5);
    EXPECT_DOUBLE_EQ(g->side[0].bolt.Hole_Extra, 10.0);
    EXPECT_DOUBLE_EQ(g->side[1].bolt.Hole_Extra, 4.0);
}

} // namespace
