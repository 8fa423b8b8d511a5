// What the connection editor's sheets write into the joint and the working copy when they are
// built, and which rows they show, on a view area without a sheet: the expert switch clearing the
// values of hidden rows, the groups a configuration offers, the forced joint types of the modes,
// the bolt-group switches without the expert rows, the spacing rows, the thermal layer's preload
// row and the display-only and always-editable items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "elementcheck/variant_fixture.h"
#include "elementcheck/variant_helpers.h"
#include "elementcheck/variant_members.h"
#include "elementcheck/variant_parameters.h"
#include "elementcheck/variant_splice.h"
#include "graphics/screen_draw.h"
#include "widgets/view_area.h"

namespace {

constexpr int ROW = 22, SUB = 18, WIDTH = 1243;

class Sheet_Rules : public Variant_Test {
protected:
    void SetUp() override
    {
        Variant_Test::SetUp();
        Delete_All_View_Areas();
        Init_Screen_Colours();
        area = Reserve_View_Area();
    }
    void TearDown() override
    {
        Delete_All_View_Areas();
        Variant_Test::TearDown();
    }
    int Members(Joint_Geometry_Record* g, int A, int V, int L, int X)
    {
        Clear_View_Area(area);
        int y = 20;
        Add_Members_Sheet_to_View_Area(g, area, 20, &y, ROW, SUB, 1000, A, V, L, X);
        return y;
    }
    int Parameters(Joint_Geometry_Record* g, int side, int editable, int mode, int extended, int two_columns = 0)
    {
        Clear_View_Area(area);
        int y = 20;
        return Add_Connection_Parameters_to_View_Area(g, side, area, 20, &y, ROW, SUB, WIDTH, editable, 0, mode,
                                                      extended, two_columns);
    }
    // The item labelled `text` (check box, radio button or text), or none.
    const View_Area_Item_Record* Item(const char* text) const
    {
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->text && std::strcmp(i->text, text) == 0) return i;
        return nullptr;
    }
    int Count(const char* text) const
    {
        int n = 0;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            n += i->text && std::strcmp(i->text, text) == 0;
        return n;
    }
    int area = -1;
};

// Without the expert switch the stiffener plates keep only their thickness, at every build.
TEST_F(Sheet_Rules, WithoutExpertRowsStiffenerPlatesKeepOnlyTheirThickness)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10050, "HE300B");
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.column_stiffeners = 1;
    Variant_Sheet_Values.stiffeners[0] = 1;
    for (Plate_Record* p : {&g->column.stiffener_plate, &g->side[0].stiffener_plate}) p->T = 10, p->B = 90, p->L = 270;
    g->column.stiffener_cutout = g->side[0].stiffener_cutout = 20;
    Members(g, 1, 1, 0, 0);
    for (const Plate_Record* p : {&g->column.stiffener_plate, &g->side[0].stiffener_plate}) {
        EXPECT_EQ(p->T, 10);
        EXPECT_EQ(p->B, 0);
        EXPECT_EQ(p->L, 0);
    }
    EXPECT_EQ(g->column.stiffener_cutout, 0);
    EXPECT_EQ(g->side[0].stiffener_cutout, 0);
    EXPECT_NE(Item("Für weitere Einstellungen Button (s. Register 1) aktivieren"), nullptr);
    Set_Variant_Sheet_Hints(0);
    Members(g, 1, 1, 0, 0);
    EXPECT_EQ(Item("Für weitere Einstellungen Button (s. Register 1) aktivieren"), nullptr);
    Set_Variant_Sheet_Hints(1);
}

// A beam splice shows only side 0 without a column block; V = 0 clears the rib there.
TEST_F(Sheet_Rules, BeamSpliceShowsOneBeamAndNoRib)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    g->side[0].rib = 1;
    Load_Variant_Sheet_Values(g);
    Members(g, 1, 0, 0, 1);
    EXPECT_EQ(Item("Stütze"), nullptr);
    EXPECT_EQ(Count("Träger"), 2);   // the left title and the sketch's title
    EXPECT_EQ(Item("Verstärkung der Verbindung durch Dreieckrippen"), nullptr);
    EXPECT_EQ(g->side[0].rib, 0);
}

// Titles by configuration and sides: a beam-to-column joint with the left side only shows the
// column and "Träger links"; layout 2 stops after the profile.
TEST_F(Sheet_Rules, SidesAndTitles)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    Load_Variant_Sheet_Values(g);
    Members(g, 1, 1, 0, 1);
    EXPECT_NE(Item("Stütze"), nullptr);
    EXPECT_EQ(Item("Träger rechts"), nullptr);
    EXPECT_EQ(Count("Träger links"), 3);   // left, middle and right column
    Members(g, 1, 1, 2, 1);
    EXPECT_EQ(Count("Träger links"), 1);
    EXPECT_EQ(Item("Verstärkung des Trägerprofils durch Stegsteifen"), nullptr);
}

// The intermediate stiffeners are offered on a one-sided joint with column stiffeners and no
// column web plates; column web plates take the group away and clear its switch.
TEST_F(Sheet_Rules, IntermediateStiffenersGoWithColumnWebPlates)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    g->column.stiffeners = 1;
    g->side[0].intermediate_stiffeners = 1;
    Load_Variant_Sheet_Values(g);
    Members(g, 1, 1, 0, 1);
    EXPECT_NE(Item("Verstärkung der Verbindung durch Zwischensteifen"), nullptr);
    EXPECT_EQ(g->side[0].intermediate_stiffeners, 1);
    g->column.web_plate_count = 1;
    Members(g, 1, 1, 0, 1);
    EXPECT_EQ(Item("Verstärkung der Verbindung durch Zwischensteifen"), nullptr);
    EXPECT_EQ(g->side[0].intermediate_stiffeners, 0);
}

// Mode 2 shows no joint-type radios and forces the end plate; mode 3 shows no header and forces
// the cover plates; outside configuration 1 the thermal layer is switched off.
TEST_F(Sheet_Rules, ModesForceTheirJointType)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    Load_Variant_Sheet_Values(g);
    g->side[0].joint_type = JOINT_WELDED;
    g->side[0].thermal_layer = 1;
    Parameters(g, 0, 1, 2, 1);
    EXPECT_EQ(g->side[0].joint_type, JOINT_END_PLATE);
    EXPECT_EQ(Item("geschweißter Anschluss"), nullptr);
    EXPECT_EQ(Item("Schraubenabstände überprüfen"), nullptr);   // no check options in mode 2
    EXPECT_EQ(g->side[0].thermal_layer, 0);
    Parameters(g, 0, 1, 3, 1);
    EXPECT_EQ(g->side[0].joint_type, JOINT_COVER_PLATES);
    EXPECT_EQ(Item("Anschluss rechts"), nullptr);
}

// Without the expert rows: rows separately 1, elastic tension 0, groups automatic 1, group mode 1
// (the data check makes it 2), the T-stub switches of the end plate, and the slip class A.
TEST_F(Sheet_Rules, BoltGroupSwitchesWithoutExpertRows)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    Load_Variant_Sheet_Values(g);
    g->opt_rows_individually = 0, g->opt_rows_from_elastic_zone = 1, g->opt_auto_bolt_groups = 0;
    g->bolt_group_mode = 0, g->opt_overhang_row_ok = 0, g->opt_tstub_extended = 0;
    g->endplate_shear_check = 1, g->block_tearing = 1;
    g->side[0].bolt.Controlled_Preload = 1, g->side[0].slip_class = 3;
    Variant_Sheet_Values.check_bolt_distances = 1, Variant_Sheet_Values.check_tstub_distances = 0;
    Parameters(g, 0, 1, 0, 0);
    EXPECT_EQ(g->opt_rows_individually, 1);
    EXPECT_EQ(g->opt_rows_from_elastic_zone, 0);
    EXPECT_EQ(g->opt_auto_bolt_groups, 1);
    EXPECT_EQ(g->bolt_group_mode, 1);
    EXPECT_EQ(g->opt_overhang_row_ok, 1);
    EXPECT_EQ(g->opt_tstub_extended, 1);
    EXPECT_EQ(g->endplate_shear_check, 0);
    EXPECT_EQ(g->block_tearing, 0);
    EXPECT_EQ(g->side[0].slip_class, 0);
    EXPECT_EQ(Variant_Sheet_Values.check_tstub_distances, 1);
}

// One spacing row per pair of rows, the count taken as the shown value plus 0.1: 1 row none,
// 1.95 rows one, 3 rows two.
TEST_F(Sheet_Rules, SpacingRowsFollowTheRowCount)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    Load_Variant_Sheet_Values(g);
    struct Case {
        double rows;
        int spacings;
    };
    for (const Case c : {Case{1, 0}, Case{1.95, 1}, Case{3, 2}}) {
        Variant_Sheet_Values.bolt_rows[0] = c.rows;
        Parameters(g, 0, 1, 0, 1);
        int spacings = 0;   // the subscripts "1-2", "2-3", ... of the p rows
        for (int i = 1; i < 20; ++i) spacings += Count((std::to_string(i) + "-" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(spacings, c.spacings) << c.rows;
        EXPECT_EQ(Item("Abstand von oben") != nullptr, c.spacings > 0);
    }
}

// The layer rows reset the layer's modulus and value and mark it shown: its preload row is
// inactive on the first build and active from the second on.
TEST_F(Sheet_Rules, ThermalLayerPreloadRowOpensOnTheSecondBuild)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    g->side[0].thermal_layer = 1;
    g->side[0].thermal_layer_preloaded = 0;
    g->side[0].bolt.HV = 1, g->side[0].bolt.Controlled_Preload = 0;
    g->side[0].thermal_layer_plate.Material.E = 210000;
    Load_Variant_Sheet_Values(g);
    auto preload_active = [&] {
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == &g->side[0].thermal_layer_preload)
                return *i->active_flag;
        return -1;
    };
    Parameters(g, 0, 1, 0, 1);
    EXPECT_EQ(preload_active(), 0);
    EXPECT_EQ(g->side[0].thermal_layer_plate.Material.E, 0);
    EXPECT_EQ(g->side[0].thermal_layer_gamma, 1.0);
    Parameters(g, 0, 1, 0, 1);
    EXPECT_EQ(preload_active(), 1);
}

// The thickness choice shows the layer's own thickness: a 12 mm or 12.5 mm layer as a fifth choice
// that is selected (never " 5"); a thickness the four choices hold selects its choice only.
TEST_F(Sheet_Rules, ThermalLayerChoiceShowsTheLayersOwnThickness)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    g->side[0].thermal_layer = 1;
    struct Case {
        double t;
        int count, index;
        const char* shown;
    };
    const Case cases[] = {{12.0, 5, 4, "12"}, {12.5, 5, 4, "12.5"}, {15.0, 4, 2, "15"}, {5.0, 4, 0, " 5"}};
    for (const Case& c : cases) {
        g->side[0].thermal_layer_plate.T = c.t;
        Load_Variant_Sheet_Values(g);
        Parameters(g, 0, 1, 0, 1);
        const View_Area_Item_Record* choice = nullptr;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_TEXT_CHOICE && i->state == &Variant_Sheet_Values.layer_index[0]) choice = i;
        ASSERT_NE(choice, nullptr) << c.t;
        EXPECT_EQ(choice->aux, c.count) << c.t;
        EXPECT_EQ(*choice->state, c.index) << c.t;
        EXPECT_STREQ(static_cast<const View_Choice_Entry*>(choice->user3)[*choice->state].text, c.shown) << c.t;
        Store_Variant_Sheet_Values(g);
        EXPECT_DOUBLE_EQ(g->side[0].thermal_layer_plate.T, c.t);
    }
}

// editable 0: "Voute" and "= unten" stay editable, the rows are inactive.
TEST_F(Sheet_Rules, NotEditableLeavesTheAlwaysActiveItems)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    Load_Variant_Sheet_Values(g);
    Parameters(g, 0, 0, 3, 1, 1);
    ASSERT_NE(Item("= unten"), nullptr);
    EXPECT_EQ(*Item("= unten")->active_flag, 1);
    EXPECT_EQ(*Item("Druckkraftübertragung über Kontakt")->active_flag, 0);
    EXPECT_EQ(*Item("= rechts")->active_flag, 1);
    g->side[0].joint_type = JOINT_END_PLATE;
    Parameters(g, 0, 0, 0, 1);
    EXPECT_EQ(*Item("Voute")->active_flag, 1);
    EXPECT_EQ(*Item("Trägerneigung")->active_flag, 0);
}

// A flange block without its outer plate shows only its check box; its bevel switch is cleared
// at every build.
TEST_F(Sheet_Rules, FlangeBlockWithoutOuterPlate)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    Load_Variant_Sheet_Values(g);
    g->splice_top.chamfered = 1;
    int y = 20;
    Add_Splice_Plate_Rows_to_View_Area(&g->splice_top, 0, area, 20, &y, ROW, SUB, WIDTH, 1, 0, 0, 0);
    EXPECT_EQ(g->splice_top.chamfered, 0);
    EXPECT_NE(Item("Schrauben links"), nullptr);
    Clear_View_Area(area);
    g->splice_top.outer_present = 0;
    y = 20;
    Add_Splice_Plate_Rows_to_View_Area(&g->splice_top, 0, area, 20, &y, ROW, SUB, WIDTH, 1, 0, 0, 0);
    EXPECT_NE(Item("Außenlasche"), nullptr);
    EXPECT_EQ(Item("Schrauben links"), nullptr);
    EXPECT_EQ(y, 20 + SUB);
}

} // namespace

namespace {

// The joint sketch item of a host: mode 1, the geometry's sides, drawn by the sketch view.
TEST_F(Sheet_Rules, JointSketchItem)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    Add_Joint_Sketch_to_View_Area(area, 10, 20, 400, 300, g);
    EXPECT_EQ(Joint_Sketch_Mode, 1);
    EXPECT_EQ(Joint_Sketch_Side, g->sides);
    const View_Area_Item_Record* i = Get_View_Area_Record(area)->last_item;
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->type, VIEW_ITEM_DRAW_CALLBACK);
    EXPECT_EQ(i->user1, g);
    EXPECT_EQ(i->draw_function, &Draw_Joint_Sketch_View);
}

} // namespace
