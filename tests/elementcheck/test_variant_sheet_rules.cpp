// What the connection editor's sheets write into the joint and the working copy when they are
// built, and which rows they show, on a view area without a sheet: the expert switch clearing the
// values of hidden rows, the groups a configuration offers, the forced joint types of the modes,
// the bolt-group switches without the expert rows, the spacing rows, the thermal layer's preload
// row and the display-only and always-editable items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "elementcheck/element_rows.h"
#include "elementcheck/variant_fixture.h"
#include "elementcheck/variant_helpers.h"
#include "elementcheck/variant_members.h"
#include "elementcheck/variant_parameters.h"
#include "elementcheck/variant_rows.h"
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

// With a line step that leaves room for the notes (30 px), the notes of the stiffener rows stand
// 12 px below their row, the second weld row 14 px below the first one's note, and the row after a
// note one line step below its own row; with 22 px the row after a note keeps 16 px below it.
TEST_F(Sheet_Rules, MemberNotesAndTheRowsAfterThem)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10050, "HE300B");
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.column_stiffeners = 1;
    for (const int c : {30, 22}) {
        SCOPED_TRACE(c);
        Clear_View_Area(area);
        int y = 20;
        Add_Members_Sheet_to_View_Area(g, area, 20, &y, c, SUB, 1000, 1, 1, 0, 1);
        const View_Area_Item_Record* cut = Item("Aussparung");
        const View_Area_Item_Record* at_stiffeners = Item("an den Steifen");
        const View_Area_Item_Record* at_flange = Item("am Stützenflansch");
        const View_Area_Item_Record* at_web = Item("am Stützensteg");
        ASSERT_NE(cut, nullptr);
        ASSERT_NE(at_flange, nullptr);
        ASSERT_NE(at_web, nullptr);
        ASSERT_NE(at_stiffeners, nullptr);
        EXPECT_EQ(at_stiffeners->y1, cut->y1 + 12);
        const int first_weld = c == 30 ? cut->y1 + c : at_stiffeners->y1 + 16;
        EXPECT_EQ(at_flange->y1, first_weld + 12);
        EXPECT_EQ(at_web->y1, at_flange->y1 + 14 + 12);
    }
    // The middle column's separator stands at x + 680 or right of its side notes at x + 543; the
    // right column's title 20 px further.
    int separator = 0;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        if (i->type == VIEW_ITEM_LINE && i->x1 == i->x2) separator = std::max(separator, i->x1 - 20);
    EXPECT_GE(separator, 680);
    EXPECT_LE(separator, 720);
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        if (i->type == VIEW_ITEM_TEXT && i->text && i->x1 == 20 + 543) {
            EXPECT_LT(i->x1 + Element_Text_Width(i->text, VARIANT_FONT_SMALL), 20 + separator) << i->text;
        }
    int titles = 0;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        titles += i->text && std::strcmp(i->text, "Stütze") == 0 && i->x1 == 20 + separator + 20;
    EXPECT_EQ(titles, 1);
}

// The small notes of the member sheet stand in the rows' colour, which is drawn blue while it is
// black (an editable sheet) and grey (130,130,130) on a sheet that is not editable.
TEST_F(Sheet_Rules, MemberNotesAreBlueWhileEditable)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10050, "HE300B");
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.column_web_plates = 1;
    Variant_Sheet_Values.column_stiffeners = 1;
    Variant_Sheet_Values.stiffeners[0] = 1;
    g->opt_check_web_plates = 0;
    const char* notes[] = {"nur bei Variante 1",
                           "as = 0: kein Nachweis, as \xE2\x89\xA5 ts: durchgeschweißt",
                           "an den Steifen",
                           "am Stützenflansch",
                           "am Stützensteg",
                           "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2 / T-Anschluss",
                           "am Trägerflansch",
                           "am Trägersteg"};
    for (const int A : {1, 0}) {
        SCOPED_TRACE(A);
        Members(g, A, 1, 0, 1);
        const int expected = A ? Element_Colour(4, 2, 252) : Element_Colour(130, 130, 130);
        for (const char* note : notes) {
            const View_Area_Item_Record* i = Item(note);
            ASSERT_NE(i, nullptr) << note;
            EXPECT_EQ(i->font, VARIANT_FONT_SMALL) << note;
            EXPECT_EQ(i->colour, expected) << note;
        }
        // The labels of the rows stay black (grey when not editable).
        EXPECT_EQ(Item("Aussparung")->colour, A ? Element_Colour(0, 0, 0) : Element_Colour(130, 130, 130));
    }
}

// Without the expert rows a parametrised profile has the hint 12 px below its title and the
// profile rows one line step below the hint.
TEST_F(Sheet_Rules, HintBelowTheTitleOfAParametrisedProfile)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    g->side[0].beam.Kind = 0;
    Load_Variant_Sheet_Values(g);
    Members(g, 1, 0, 2, 0);
    const View_Area_Item_Record* title = Item("Träger");
    const View_Area_Item_Record* hint = Item(Variant_Hint_Text);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->y1, title->y1 + 12);
    int first_row = 1 << 30;   // the profile block's first item below the hint
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        if (i->y1 > hint->y1) first_row = std::min(first_row, i->y1);
    EXPECT_EQ(first_row, hint->y1 + ROW);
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

// Places of the second half's rows: "(maximal)" at L + 179; the rows of a group counted without a
// symbol; the filler plate's hint 12 px under its box, or under its note; the bolt rows with the
// sub step as their gap, so that the high-strength note of a bolt without preload rows stands a
// sub step below the class row.
TEST_F(Sheet_Rules, BoltGroupRowPlaces)
{
    Joint_Geometry_Record* g = Joint_Of_Row(11486);   // a beam splice with four bolts a row
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.row_model[0] = 1;
    g->opt_rows_individually = 1, g->opt_auto_bolt_groups = 0;
    Parameters(g, 0, 1, 0, 1);
    ASSERT_NE(Item("(maximal)"), nullptr);
    EXPECT_GE(Item("(maximal)")->x1, 20 + 179);   // at L + 179, or right of its label
    EXPECT_LE(Item("(maximal)")->x1, 20 + 185);
    EXPECT_GT(Item("(maximal)")->x1, 20 + 20 + Element_Text_Width("Anzahl Schrauben je Reihe", VARIANT_FONT_NORMAL));
    const View_Area_Item_Record* group = Item("Schraubenreihen einer Gruppe oben");
    ASSERT_NE(group, nullptr);
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        EXPECT_FALSE(i->type == VIEW_ITEM_TEXT && i->y1 == group->y1 && i->x1 == 20 + 245) << i->text;

    g = Joint_Of_Row(10049, "HE300B");
    Load_Variant_Sheet_Values(g);
    g->common_bolt_copy = 0;
    g->side[0].packing_plate = 1;
    g->side[0].bolt.Class_Index = 5;   // 8.8
    for (const int restricted : {0, 1}) {
        SCOPED_TRACE(restricted);
        g->config = restricted ? 2 : 0;
        g->variant = 1;
        Clear_View_Area(area);
        int y = 20;
        Add_Connection_Parameters_to_View_Area(g, 0, area, 20, &y, ROW, SUB, WIDTH, 1, restricted, 0, 0, 0);
        const View_Area_Item_Record* box = Item("Futterblech (Flanschverstärkung)");
        ASSERT_NE(box, nullptr);
        const View_Area_Item_Record* hint = nullptr;   // the first hint below the box
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i && !hint; i = i->next)
            if (i->text && std::strcmp(i->text, Variant_Hint_Text) == 0 && i->y1 > box->y1) hint = i;
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->y1, box->y1 + (restricted ? 24 : 12));
        if (restricted) {
            ASSERT_NE(Item("nur bei Variante 1  /  Variante 2"), nullptr);
            EXPECT_EQ(Item("nur bei Variante 1  /  Variante 2")->y1, box->y1 + 12);
        }
        const View_Area_Item_Record* klass = Item("Festigkeitsklasse");
        const View_Area_Item_Record* note = Item("FK 8.8 oder 10.9: HV-Schraube");
        ASSERT_NE(klass, nullptr);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->y1, klass->y1 + SUB);
    }
}

// Four bolts a row on the end plate of a beam splice: the units of e_o and of the spacings become
// arrangement pictures at L + 338, 13 px above their rows, on the row's entry; "Anordnung" stands
// blue at L + 340 on the bolts-a-row line, and a line at L + 360 runs from 5 px below it to 20 px
// above the e_o line. Two bolts a row keep "mm". Two rows add 8 px below their single spacing.
TEST_F(Sheet_Rules, FourBoltArrangementPictures)
{
    Joint_Geometry_Record* g = Joint_Of_Row(11486);
    const int L = 20;
    struct Case {
        double model, rows;
        int pictures;
    };
    for (const Case c : {Case{1, 3, 3}, Case{1, 2, 2}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.model * 10 + c.rows);
        Load_Variant_Sheet_Values(g);
        Variant_Sheet_Values.row_model[0] = static_cast<int>(c.model);
        Variant_Sheet_Values.bolt_rows[0] = c.rows;
        Parameters(g, 0, 1, 0, 1);
        const View_Area_Item_Record *e_o = nullptr, *last_pitch = nullptr;
        std::vector<const View_Area_Item_Record*> pictures;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next) {
            if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == &g->side[0].e_top) e_o = i;
            if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == &g->side[0].row_pitch[static_cast<int>(c.rows) - 2])
                last_pitch = i;
            if (i->type == VIEW_ITEM_PICTURE_CHOICE) pictures.push_back(i);
        }
        ASSERT_NE(e_o, nullptr);
        ASSERT_NE(last_pitch, nullptr);
        ASSERT_EQ(static_cast<int>(pictures.size()), c.pictures);
        int units_on_e_o = 0;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            units_on_e_o += i->type == VIEW_ITEM_TEXT && i->text && std::strcmp(i->text, "mm") == 0 && i->y1 == e_o->y1;
        EXPECT_EQ(units_on_e_o, c.pictures ? 0 : 1);
        const View_Area_Item_Record* rows_box = Item("alle Schraubenreihen einzeln betrachten");
        ASSERT_NE(rows_box, nullptr);
        // The last spacing row, one row step, 8 px more with two rows, then the options 5 px lower.
        EXPECT_EQ(rows_box->y1, last_pitch->y1 + ROW + (c.rows == 2 ? 8 : 0) + 5);
        if (!c.pictures) {
            EXPECT_EQ(Item("Anordnung"), nullptr);
            continue;
        }
        EXPECT_EQ(pictures[0]->x1, L + 338);
        EXPECT_EQ(pictures[0]->y1, e_o->y1 - 13);
        EXPECT_EQ(pictures[0]->state, &Variant_Sheet_Values.row_arrangement[0][0]);
        EXPECT_EQ(pictures.back()->y1, last_pitch->y1 - 13);
        EXPECT_EQ(pictures.back()->state, &Variant_Sheet_Values.row_arrangement[0][c.pictures - 1]);
        const View_Area_Item_Record* label = Item("Anordnung");
        const View_Area_Item_Record* model = Item("Anzahl Schrauben je Reihe");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(label->x1, L + 340);
        EXPECT_EQ(label->y1, model->y1);
        EXPECT_EQ(label->colour, Screen_Blue);
        const View_Area_Item_Record* line = nullptr;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_LINE && i->x1 == L + 360 && i->x2 == L + 360) line = i;
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(std::min(line->y1, line->y2), model->y1 + 5);
        EXPECT_EQ(std::max(line->y1, line->y2), e_o->y1 - 20);
        EXPECT_EQ(line->colour, Screen_Light_Blue);
    }
}

// Flange cleats: the cleat's end distance e_t from one cleat row on, its spacing p_t from two.
TEST_F(Sheet_Rules, CleatRowsShowTheirDistances)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    g->side[0].joint_type = JOINT_FLANGE_CLEATS;
    struct Case {
        double rows;
        bool e_t, p_t;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        Load_Variant_Sheet_Values(g);
        Variant_Sheet_Values.cleat_rows[0] = c.rows;
        Parameters(g, 0, 1, 0, 1);
        bool e_t = false, p_t = false;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next) {
            e_t = e_t || (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == &g->side[0].cleat_e);
            p_t = p_t || (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == &g->side[0].cleat_p);
        }
        EXPECT_EQ(e_t, c.e_t) << c.rows;
        EXPECT_EQ(p_t, c.p_t) << c.rows;
    }
}

// The end-plate-only mode has no contact share, no weld check, no elastic-tension option (its
// switch cleared) and no check options; the other modes have them.
TEST_F(Sheet_Rules, EndPlateModeLeavesOutTheProofOptions)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    for (const int mode : {2, 0}) {
        Load_Variant_Sheet_Values(g);
        g->side[0].joint_type = JOINT_END_PLATE;
        g->opt_rows_individually = 1, g->opt_rows_from_elastic_zone = 1;
        Parameters(g, 0, 1, mode, 1);
        const int shown = mode == 2 ? 0 : 1;
        EXPECT_EQ(Count("% der Druckspannung über Kontakt abtragen"), shown) << mode;
        EXPECT_EQ(Count("Schweißnähte überprüfen"), shown) << mode;
        EXPECT_EQ(Count("Zug-Schrauben aus elast. Spannungsverteilung"), shown) << mode;
        EXPECT_EQ(Count("Schraubenabstände überprüfen"), shown) << mode;
        EXPECT_EQ(g->opt_rows_from_elastic_zone, shown) << mode;
    }
}

// A page that is not editable keeps the bolt rows editable, but not the shear-plane radios and
// the filler plate.
TEST_F(Sheet_Rules, BoltRowsStayEditableOnAPageThatIsNot)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    Load_Variant_Sheet_Values(g);
    g->common_bolt_copy = 0;
    Parameters(g, 0, 0, 0, 1);
    ASSERT_NE(Item("Schraubengröße"), nullptr);
    const View_Area_Item_Record* size = nullptr;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        if (i->type == VIEW_ITEM_TEXT_CHOICE && i->state == &g->side[0].bolt.Size_Index) size = i;
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(*size->active_flag, 1);
    EXPECT_EQ(*Item("Gewinde liegt in der Scherfuge")->active_flag, 0);
    EXPECT_EQ(*Item("Schaft liegt in der Scherfuge")->active_flag, 0);
    EXPECT_EQ(*Item("Futterblech (Flanschverstärkung)")->active_flag, 0);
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

// The arrow notes of the haunch rows are blue whether the rows are active or not; the rows
// themselves turn grey on a page that is not editable.
TEST_F(Sheet_Rules, HaunchArrowNotesStayBlue)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049);
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.haunch[0] = 1;
    for (const int editable : {1, 0}) {
        Parameters(g, 0, editable, 0, 1);
        EXPECT_EQ(Count("->  Änderung der Voutenhöhe"), 2) << editable;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->text && std::strncmp(i->text, "->", 2) == 0) {
                EXPECT_EQ(i->colour, Screen_Blue) << editable;
            }
        EXPECT_EQ(Item("Länge der Voute")->colour, editable ? Screen_Black : Screen_Grey);
    }
    // "der Voute" follows "Neigungswinkel" at L + 114, never running into it.
    const View_Area_Item_Record* angle = Item("Neigungswinkel");
    const View_Area_Item_Record* rest = Item("der Voute");
    ASSERT_NE(angle, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->y1, angle->y1);
    EXPECT_GE(rest->x1, 20 + 114);
    EXPECT_GT(rest->x1, angle->x1 + Element_Text_Width("Neigungswinkel", VARIANT_FONT_NORMAL));
}

// Beams that are not I-shapes (flats here) have no flange plates and no "Steglaschen" heading,
// but their web plates keep their rows, centred "des Trägers"; the lower flange block stands
// after them unless it is the upper one's copy.
TEST_F(Sheet_Rules, CoverPlatesOfBeamsThatAreNotIShapes)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    for (Joint_Side_Record& s : g->side) s.beam.Shape_Type = 1;
    for (const int lower_as_upper : {1, 0}) {
        Load_Variant_Sheet_Values(g);
        Variant_Sheet_Values.lower_as_upper = lower_as_upper;
        Parameters(g, 0, 1, 3, 1);
        EXPECT_EQ(Item("Gurtlaschen oben"), nullptr);
        EXPECT_EQ(Item("Steglaschen"), nullptr);
        EXPECT_EQ(Item("Laschen mittig bzgl. des Stegs"), nullptr);
        ASSERT_NE(Item("Laschen mittig bzgl. des Trägers"), nullptr);
        ASSERT_NE(Item("Laschen beidseitig"), nullptr);
        EXPECT_EQ(Count("Gurtlaschen unten"), 1 - lower_as_upper);
        EXPECT_EQ(*Item("Druckkraftübertragung über Kontakt")->active_flag, 0);
    }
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

// A pitch row stands only where its count, truncated, is above 1 (1.9 rows: none); "= rechts"
// unticked adds the rows of the right layout under "Schrauben  rechts".
TEST_F(Sheet_Rules, PitchRowsAndTheRightLayout)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    struct Case {
        double n1, n2;
        int same, p1, p2, right;
    };
    const Case cases[] = {{1.9, 2, 1, 0, 1, 0}, {2, 1.9, 1, 1, 0, 0}, {3, 3, 0, 2, 2, 1}, {1, 1, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        Load_Variant_Sheet_Values(g);
        Variant_Sheet_Values.layout0_rows1[0] = Variant_Sheet_Values.layout1_rows1[0] = c.n1;
        Variant_Sheet_Values.layout0_rows2[0] = Variant_Sheet_Values.layout1_rows2[0] = c.n2;
        Variant_Sheet_Values.same_layout[0] = c.same;
        Clear_View_Area(area);
        int y = 20;
        Add_Splice_Plate_Rows_to_View_Area(&g->splice_top, 0, area, 20, &y, ROW, SUB, WIDTH, 1, 0, 1, 0);
        int p1 = 0, p2 = 0;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_FLOAT_EDIT) {
                p1 += i->number == &g->splice_top.layout_left.p1 || i->number == &g->splice_top.layout_right.p1;
                p2 += i->number == &g->splice_top.layout_left.p2 || i->number == &g->splice_top.layout_right.p2;
            }
        EXPECT_EQ(p1, c.p1) << c.n1 << " " << c.n2 << " " << c.same;
        EXPECT_EQ(p2, c.p2) << c.n1 << " " << c.n2 << " " << c.same;
        EXPECT_EQ(Count("Schrauben  rechts"), c.right) << c.same;
        EXPECT_EQ(Count("Randabstand"), 1 + c.right) << c.same;
    }
}

// The fillers are shown, never editable: the outer one under the outer plate ("Futter", t_fla at
// x + W1 - 30 with W1 = 80), the inner one on the same line at x + 200 + W2 (W2 = 30).
TEST_F(Sheet_Rules, FillerRowsStandOnOneLine)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    Load_Variant_Sheet_Values(g);
    Variant_Sheet_Values.filler_outer[0] = 4;
    Variant_Sheet_Values.filler_inner[0] = 3;
    const int x = 20;
    int y = 20;
    Add_Splice_Plate_Rows_to_View_Area(&g->splice_top, 0, area, x, &y, ROW, SUB, WIDTH, 1, 0, 1, 0);
    auto field = [&](const void* value) -> const View_Area_Item_Record* {
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == value) return i;
        return nullptr;
    };
    const View_Area_Item_Record* label = Item("Futter");
    const View_Area_Item_Record* outer = field(&Variant_Sheet_Values.filler_outer[0]);
    const View_Area_Item_Record* inner = field(&Variant_Sheet_Values.filler_inner[0]);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(outer->x1, x + 80);
    EXPECT_EQ(inner->x1, x + 200 + 30);
    EXPECT_EQ(outer->y1, label->y1);
    EXPECT_EQ(inner->y1, label->y1);
    EXPECT_EQ(*outer->active_flag, 0);
    EXPECT_EQ(*inner->active_flag, 0);
    EXPECT_EQ(Item("fla")->x1, x + 80 - 30 + 6);
    EXPECT_EQ(Item("fli")->x1, x + 200 + 6);
    EXPECT_EQ(Item("Schrauben links")->y1, label->y1 + ROW);
}

// The bolt-layout rows stand on the long label width W, 110 px or wider when a label would reach
// the symbols at W - 30: the field at x + W, the second column 140 px further; the shank radio
// button at x + 130 or right of the thread's label; no text runs into the next item. The
// display-only distances w_1 and e_11 have their symbols in the row's colour.
TEST_F(Sheet_Rules, BoltLayoutColumns)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    Load_Variant_Sheet_Values(g);
    int y = 20;
    const int x = 20;
    Add_Bolt_Layout_Rows_to_View_Area(&g->splice_top, 0, 0, area, x, &y, ROW, SUB, WIDTH, 1, 1, 0);
    const Splice_Bolt_Layout_Record& L = g->splice_top.layout_left;
    auto field = [&](const void* value) -> const View_Area_Item_Record* {
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == value) return i;
        return nullptr;
    };
    ASSERT_NE(field(&L.e1), nullptr);
    const int W = field(&L.e1)->x1 - x;
    EXPECT_GE(W, 110);
    EXPECT_LE(W, 130);
    EXPECT_EQ(field(&L.e2)->x1, x + W + 140);
    EXPECT_EQ(field(&L.e11)->x1, x + W);
    EXPECT_EQ(Item("w")->x1, x + W - 30);
    const View_Area_Item_Record* edge = Item("Randabstand");
    ASSERT_NE(edge, nullptr);
    EXPECT_LT(edge->x1 + Element_Text_Width("Randabstand", VARIANT_FONT_NORMAL), x + W - 30);
    const View_Area_Item_Record* thread = Item("Gewinde ........");
    const View_Area_Item_Record* shank = Item("Schaft liegt in der Scherfuge");
    ASSERT_NE(thread, nullptr);
    ASSERT_NE(shank, nullptr);
    EXPECT_EQ(thread->x1, x + 20);
    EXPECT_GE(shank->x1, x + 130);
    EXPECT_LE(shank->x1, x + 150);
    EXPECT_LT(thread->x1 + Element_Text_Width("Gewinde ........", VARIANT_FONT_NORMAL), shank->x1 - 20);
    int symbols = 0;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
        if (i->type == VIEW_ITEM_TEXT && i->text && (std::strcmp(i->text, "w") == 0 || std::strcmp(i->text, "11") == 0)) {
            EXPECT_EQ(i->colour, Screen_Black) << i->text;
            ++symbols;
        }
    EXPECT_EQ(symbols, 3);  // w of w_1 and w_2, the subscript 11 of e_11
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
