// Material input fields: scaled, limited and integer fields, grade fields with their pages and
// links, the free-definition wizards on the caller's record, the drawings through the view
// transformation (circle, clamped arc, per-item filled polygons, disc, dimension line), factor
// column headers, and a scripted page of both grade fields with their parameter rows.
#include "toolkit/material_fields.h"
#include "toolkit/view_lines.h"
#include "toolkit/wizard_state.h"

#include "output_area_fixture.h"

#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "base/basic_tools.h"
#include "toolkit/wizard.h"
#include "support/golden.h"
#include "widgets/sheet_script.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

class MaterialFieldsTest : public Output_Area_Test {
protected:
    void TearDown() override
    {
        Set_Free_Definition_Marker(nullptr);
        Material_Page_Click = MATERIAL_LINK_NONE;
        Set_View_Transform(0, 0, 0, 1);
        Output_Area_Test::TearDown();
        Sweep_Transformed_Polygons();
    }
    std::vector<const View_Area_Item_Record *> Items_Of(int type) const
    {
        std::vector<const View_Area_Item_Record *> found;
        for (const View_Area_Item_Record *i : Records())
            if (i->type == type)
                found.push_back(i);
        return found;
    }
};

int One = 1;

TEST_F(MaterialFieldsTest, ScaledFieldShowsTheValueInItsUnitOnceALevel)
{
    double f_ck = 30000.0;  // kN/m²
    EXPECT_EQ(Add_Scaled_Float_Field(10, 20, &f_ck, 0.001, 8, 2, &One), 8 * 8 + 15);
    EXPECT_DOUBLE_EQ(f_ck, 30.0);  // shown in MN/m²
    Add_Scaled_Float_Field(10, 43, &f_ck, 0.001, 8, 2, &One);
    EXPECT_DOUBLE_EQ(f_ck, 30.0);
    const auto edits = Items_Of(VIEW_ITEM_FLOAT_EDIT);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_STREQ(edits[0]->text, "%8.2f");
    EXPECT_EQ(edits[0]->x1, 17);
    EXPECT_EQ(Last_Item_Rect.x2, 10 + 79);
    Write_Back_Wizard_Level(true);
    EXPECT_DOUBLE_EQ(f_ck, 30000.0);
}

TEST_F(MaterialFieldsTest, LimitedFieldHintsOnlyBeyondItsDecimalsAndLimits)
{
    struct Case { double value; bool hint; double limited; } cases[] = {
        {50.004, false, 50.0}, {50.006, true, 50.0}, {-0.004, false, 0.0}, {-0.006, true, 0.0}, {25.0, false, 25.0}};
    for (const Case &c : cases) {
        double v = c.value;
        testing::internal::CaptureStderr();
        Add_Limited_Float_Field(10, 20, &v, 1.0, 8, 2, 0.0, 50.0, "Wert", &One);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("darf den Wert") != std::string::npos, c.hint) << c.value << ": " << said;
        EXPECT_DOUBLE_EQ(v, c.limited);
    }
}

TEST_F(MaterialFieldsTest, IntFieldRoundsItsShadowHalfAwayFromZero)
{
    int a = 7, b = -7, c = 3;
    *Register_Wizard_Int_Mirror(&a) = 7.5;
    *Register_Wizard_Int_Mirror(&b) = -7.5;
    EXPECT_EQ(Add_Int_Field(10, 20, &a, 4, &One), 47);
    Add_Int_Field(10, 43, &b, 4, &One);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, -8);
    Add_Limited_Int_Field(10, 66, &c, 4, 5, 9, &One);
    EXPECT_EQ(c, 3);
    Add_Limited_Int_Field(10, 66, &c, 4, 5, 9, &One);
    EXPECT_EQ(c, 5);  // the shadow limited on the first call, taken over on the next
    // The mirrors point at this test's ints: a completed check lets the write-back remove them.
    EXPECT_EQ(Check_All_Wizard_Pages(), 0);
    Write_Back_Wizard_Level(true);
    EXPECT_EQ(Count_Wizard_Int_Mirrors(), 0);
}

TEST_F(MaterialFieldsTest, GradeFieldOnASeparatorShowsTheEntryBefore)
{
    Grade_Choice_Record *g = Build_Concrete_Class_Choice(1, 7);
    int index = 5;  // the separator after "B55"
    EXPECT_EQ(Add_Concrete_Grade_Field(0, 10, 20, 0, g, &index), 0);
    EXPECT_EQ(index, 4);
    Free_Grade_Choice(g);
}

TEST_F(MaterialFieldsTest, FreeSteelEntryGivesTheLinkWithAMarkerElseTheInlinePage)
{
    Grade_Choice_Record *g = Build_Rebar_Steel_Choice(2);
    Free_Rebar_Record steel{};
    Init_Rebar_Steel(&steel, 0);
    int index = 7;  // "frei"
    EXPECT_EQ(Add_Steel_Grade_Field_With_Definition(area, 10, 20, &steel, g, &index), STEEL_PAGE_HEIGHT);
    EXPECT_EQ(Items_Of(VIEW_ITEM_BITMAP).size(), 1u);
    Write_Back_Wizard_Level(true);
    Clear_View_Area(area);
    int marker = 0;
    Set_Free_Definition_Marker(&marker);
    EXPECT_EQ(Add_Steel_Grade_Field_With_Definition(area, 10, 20, &steel, g, &index), GRADE_ROW_STEP);
    EXPECT_EQ(Items_Of(VIEW_ITEM_BITMAP).size(), 0u);
    EXPECT_EQ(Items_Of(VIEW_ITEM_CLICK_ZONE).size(), 1u);
    index = 3;  // "B500A": no page
    EXPECT_EQ(Add_Steel_Grade_Field_With_Definition(area, 10, 20, &steel, g, &index), 0);
    Free_Grade_Choice(g);
}

TEST_F(MaterialFieldsTest, ConcreteRowsForDensityAndAlpha)
{
    Grade_Choice_Record *g = Build_Concrete_Class_Choice(1, 7 | 8);
    Free_Concrete_Record concrete{};
    Init_Free_Concrete(&concrete, 3, 0, NORMAL_CONCRETE_DENSITY);
    int lightweight = Find_Grade_Choice_Entry(g, 5, GRADE_LIGHTWEIGHT), normal = Find_Grade_Choice_Entry(g, 5, 0);
    EXPECT_EQ(Add_Concrete_Grade_Field_With_Definition(area, 10, 20, &concrete, g, &lightweight), 46);
    EXPECT_EQ(Add_Concrete_Grade_Field_With_Definition(area, 10, 20, &concrete, g, &normal), 23);
    int free_entry = g->count - 1;
    EXPECT_EQ(Add_Concrete_Grade_Field_With_Definition(area, 10, 100, &concrete, g, &free_entry),
              CONCRETE_PAGE_HEIGHT);
    Write_Back_Wizard_Level(true);
    Free_Grade_Choice(g);
}

TEST_F(MaterialFieldsTest, AutomaticModulusFollowsTheShownStrength)
{
    Free_Concrete_Record concrete{};
    Init_Free_Concrete(&concrete, 4, 0, NORMAL_CONCRETE_DENSITY);  // C30/37
    concrete.E_cm = 1.0;
    Add_Concrete_Parameter_Page(area, 10, 0, &concrete);
    // DIN 1045-1: f_cm = 30 + 8 = 38 MN/m², α_i = 0.8 + 38/440 = 0.886364,
    // E_c0m = 9500 · 38^(1/3) = 9500 · 3.361975 = 31938.8 MN/m², E_cm = 28309.4 MN/m².
    EXPECT_NEAR(concrete.E_cm, 28309.4, 0.1);
    Write_Back_Wizard_Level(true);
    EXPECT_NEAR(concrete.E_cm, 28309400.0, 100.0);
    // Lightweight, ρ = 1600: η_E = (1600/2200)² = 0.528926 (EN 1992-1-1, 11.3.2): 28309.4 · 0.528926 = 14973.5 MN/m².
    concrete.lightweight = 1;
    concrete.density = 1600.0;
    Clear_View_Area(area);
    Add_Concrete_Parameter_Page(area, 10, 0, &concrete);
    EXPECT_NEAR(concrete.E_cm, 14973.5, 0.1);
    Write_Back_Wizard_Level(true);
}

TEST_F(MaterialFieldsTest, CircleHas72SegmentsClosedOnItsFirstPoint)
{
    Add_Transformed_Circle(100, 100, 50);
    const auto lines = Items_Of(VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0]->x1, 150);
    EXPECT_EQ(lines[0]->y1, 100);
    EXPECT_EQ(lines[71]->x2, 150);
    EXPECT_EQ(lines[71]->y2, 100);
}

TEST_F(MaterialFieldsTest, ArcIsClampedToOneTurn)
{
    // 0 … 1 rad: points at 0°, 5°, … 55° (12 points), 11 segments.
    Add_Transformed_Arc(0, 0, 100, 0.0, 1.0);
    EXPECT_EQ(Items_Of(VIEW_ITEM_LINE).size(), 11u);
    Clear_View_Area(area);
    // Four turns: one turn of at most 72 segments ending on the first point.
    Add_Transformed_Arc(0, 0, 100, 0.0, 8.0 * M_PI);
    const auto lines = Items_Of(VIEW_ITEM_LINE);
    EXPECT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines.back()->x2, 100);
    EXPECT_EQ(lines.back()->y2, 0);
    Clear_View_Area(area);
    Add_Transformed_Arc(0, 0, 100, 1.0, 1.0);
    Add_Transformed_Arc(0, 0, 100, 1.0, NAN);
    EXPECT_TRUE(Items_Of(VIEW_ITEM_LINE).empty());
}

TEST_F(MaterialFieldsTest, EachFilledPolygonKeepsItsOwnPoints)
{
    const double ax[] = {10, 20, 20}, ay[] = {10, 10, 20}, bx[] = {50, 60, 60, 50}, by[] = {-5, -5, 40, 40};
    Add_Transformed_Filled_Polygon(3, ax, ay);
    Add_Transformed_Filled_Polygon(4, bx, by);
    const auto items = Items_Of(VIEW_ITEM_DRAW_CALLBACK);
    ASSERT_EQ(items.size(), 2u);
    const auto *a = static_cast<const Stored_Polygon_Record *>(items[0]->user1);
    const auto *b = static_cast<const Stored_Polygon_Record *>(items[1]->user1);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->n, 3);
    EXPECT_EQ(a->xs[1], 20);
    EXPECT_EQ(a->ys[2], 20);
    EXPECT_EQ(b->n, 4);
    EXPECT_EQ(b->ys[0], -5);
    EXPECT_EQ(items[0]->x2, 0);   // smallest x and y searched from 0
    EXPECT_EQ(items[1]->y2, -5);
    EXPECT_EQ(Sweep_Transformed_Polygons(), 2);
    Clear_View_Area(area);
    EXPECT_EQ(Sweep_Transformed_Polygons(), 0);
}

// The strips of a disc: t starts at 0 and grows by adding Δ until t + Δ reaches π/2. Added up in
// doubles, 16·(π/32) and 32·(π/64) come to π/2 exactly (t = 0 … 15Δ and 0 … 31Δ), while 64
// additions of π/128 stay just below it, so t runs 0 … 64Δ.
TEST_F(MaterialFieldsTest, DiscStripsByRadius)
{
    const struct {
        double r;
        size_t strips;
    } cases[] = {{5, 16}, {50, 32}, {500, 65}};
    for (const auto &c : cases) {
        Clear_View_Area(area);
        Add_Transformed_Disc(0, 0, c.r);
        EXPECT_EQ(Items_Of(VIEW_ITEM_FILLED_RECT).size(), c.strips) << c.r;
    }
}

TEST_F(MaterialFieldsTest, DimensionLineWithCrossLines)
{
    Set_Lines_Enabled(0);
    Add_Transformed_Dimension_Line(2, 0, 0, 100, 0, 10);
    Set_Lines_Enabled(1);
    const auto lines = Items_Of(VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 3u);
    const int expected[3][4] = {{-5, 0, 105, 0}, {0, -5, 0, 10}, {100, -5, 100, 10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]->x1, expected[i][0]);
        EXPECT_EQ(lines[i]->y1, expected[i][1]);
        EXPECT_EQ(lines[i]->x2, expected[i][2]);
        EXPECT_EQ(lines[i]->y2, expected[i][3]);
    }
}

TEST(FactorColumns, HeaderAndEntries)
{
    Factor_Column_Header h{};
    h.setting[0] = h.setting[1] = 7;
    Factor_Column_Entry *entries = nullptr;
    Init_Factor_Columns_Separate(&h, 2, &entries);
    EXPECT_EQ(h.setting[0], 7);
    EXPECT_EQ(h.setting[3], 1);
    EXPECT_EQ(h.entries, nullptr);
    EXPECT_EQ(h.end, -1);
    ASSERT_NE(entries, nullptr);
    EXPECT_STREQ(entries[1].title, "Welcher Faktor ?");
    EXPECT_STREQ(entries[1].label, "???");
    EXPECT_EQ(entries[1].x, 68);
    EXPECT_EQ(entries[1].layout[1], 63);
    Free_Counted_Mem(&entries);
    Init_Factor_Columns(&h, 1);
    EXPECT_EQ(h.setting[0], 0);
    ASSERT_NE(h.entries, nullptr);
    EXPECT_EQ(h.entries[0].x, 0);
    Free_Counted_Mem(&h.entries);
}

// The free definitions always start from their start values, C25/30 and BSt 500 (A), not from the
// caller's record; OK keeps what the page holds, a cancel leaves the record at the start values.
// C25/30: f_ck 25000 kN/m², E_cm = (0.8 + 33/440) · 9500000 · 33^(1/3) kN/m² (DIN 1045-1 9.1.3),
// which the automatic modulus also gives while the page is drawn.
TEST(FreeDefinition, StartsFromTheStartValuesAndKeepsThemOnCancel)
{
    for (const char *key : {"key Esc\n", "key Enter\n"}) {
        SCOPED_TRACE(key);
        const int accepted = std::string(key) == "key Enter\n" ? 1 : 0;
        Start_Sheet_Script(key);
        Undefine_Prop_Sheet();
        Free_Concrete_Record concrete{};
        Init_Free_Concrete(&concrete, 4, 1, 1600.0);
        std::strcpy(concrete.name, "eigener Beton");
        concrete.f_ck = 41000.0;
        concrete.E_cm = 12345.0;
        EXPECT_EQ(Run_Free_Concrete_Definition(&concrete), accepted);
        EXPECT_STREQ(concrete.name, "C25/30");
        EXPECT_NEAR(concrete.f_ck, 25000.0, 1e-6);
        EXPECT_EQ(concrete.lightweight, 0);
        EXPECT_DOUBLE_EQ(concrete.density, 2200.0);
        EXPECT_DOUBLE_EQ(concrete.alpha, 0.85);
        EXPECT_NEAR(concrete.E_cm, 0.875 * 9500000.0 * std::cbrt(33.0), 1e-3);
        Forget_Wizard_Check();
        End_Sheet_Script();

        Start_Sheet_Script(key);
        Undefine_Prop_Sheet();
        Free_Rebar_Record steel{};
        std::strcpy(steel.name, "eigener Stahl");
        steel.f_yk = 620000.0;
        steel.f_tk = 700000.0;
        steel.eps_uk = 0.01;
        steel.E_s = 190000000.0;
        EXPECT_EQ(Run_Free_Steel_Definition(&steel), accepted);
        EXPECT_STREQ(steel.name, "BSt 500 (A)");
        EXPECT_NEAR(steel.f_yk, 500000.0, 1e-6);
        EXPECT_NEAR(steel.f_tk, 525000.0, 1e-6);
        EXPECT_NEAR(steel.eps_uk, 0.025, 1e-12);
        EXPECT_NEAR(steel.E_s, 200000000.0, 1e-3);
        Forget_Wizard_Check();
        End_Sheet_Script();
    }
}

// A page of both grade fields with a free definition each: the concrete rows beside the
// concrete diagram, the steel rows beside the steel diagram.
TEST(MaterialPage, Golden)
{
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    const std::string shot = "matfields_" + std::to_string(::getpid());
    Start_Sheet_Script("screenshot " + shot + "\nclick 560 445\n");
    const int ok = Add_Single_Button_to_PS(540, 435, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    (void)ok;
    const int area = Create_View_Area(10, 10, 630, 425, 0, 0);
    Begin_View_Area_Output(area);
    Set_View_Area_Color(area, Nearest_Color_Index(255, 251, 240));
    Set_Back_Colour(Nearest_Color_Index(255, 251, 240));
    Grade_Choice_Record *concrete_grades = Build_Concrete_Class_Choice(1, 7 | 8);
    Grade_Choice_Record *steel_grades = Build_Rebar_Steel_Choice(2);
    Free_Concrete_Record concrete{};
    Init_Free_Concrete(&concrete, 4, 0, NORMAL_CONCRETE_DENSITY);
    Free_Rebar_Record steel{};
    Init_Rebar_Steel(&steel, 1);
    int concrete_index = concrete_grades->count - 1, steel_index = steel_grades->count - 1;
    Add_Concrete_Grade_Field_With_Definition(area, 20, 55, &concrete, concrete_grades, &concrete_index);
    Add_Steel_Grade_Field_With_Definition(area, 20, 265, &steel, steel_grades, &steel_index);
    Update_View_Area(area);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path(shot + ".png"), "matfields_page"));
    std::remove(Scratch_Path(shot + ".png").c_str());
    Write_Back_Wizard_Level(true);
    Free_Grade_Choice(concrete_grades);
    Free_Grade_Choice(steel_grades);
    Delete_All_View_Areas();
    Free_Choice_Field_Tables();
    Output_View_Area = -1;
    End_Sheet_Script();
    unsetenv("EXEC");
}

} // namespace
