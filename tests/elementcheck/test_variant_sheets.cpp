// Scripted sessions of the connection editor's sheets on a small host that loads the working copy,
// builds the sheet on one view area, stores and checks after each edit (never while painting) and
// stores when OK ends the sheet: the member sheet, the parameter sheet of an end-plate joint, of a
// cover-plate splice in two columns and of a two-sided joint taking over the other side. Each
// clicked edit reaches the record; the screenshots are compared with goldens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "elementcheck/variant_fixture.h"
#include "elementcheck/variant_members.h"
#include "elementcheck/variant_parameters.h"
#include "graphics/screen_draw.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "widgets/view_area.h"

namespace {

constexpr int AREA_X1 = 10, AREA_Y1 = 10, AREA_X2 = 1269, AREA_Y2 = 979;
constexpr int AREA_CODE = 100, OK = 1;
constexpr int TOP = 20, ROW = 22, SUB = 18;
constexpr int WIDTH = AREA_X2 - AREA_X1 - 17;
constexpr int MEMBERS_WIDTH = 1000;   // section sketches of 260 px

using Sheet_Builder = std::function<void(int area, int* y)>;

class Variant_Session : public Variant_Test {
protected:
    void SetUp() override
    {
        Variant_Test::SetUp();
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Init_RFont();
        Reset_Screen(1280, 1024);
        Reset_Prop_Sheets();
        Delete_All_View_Areas();
        Init_Screen_Colours();
    }
    void TearDown() override
    {
        Delete_All_View_Areas();
        Reset_Prop_Sheets();
        Set_Event_Source(nullptr);
        Reset_Input();
        unsetenv("EXEC");
        Variant_Test::TearDown();
    }
    void Use(const std::string& script)
    {
        Reset_Input();
        std::string error;
        auto source = Make_Script_Source(script, Tmp_Dir(), &error);
        ASSERT_TRUE(source) << error;
        Set_Event_Source(std::move(source));
    }
    // The screen point of an item of the first build: a check box or radio button by its label,
    // a number field as the n-th field after the label text `after`.
    std::string Click_On(Joint_Geometry_Record* g, const Sheet_Builder& build, const char* label, int field = 0)
    {
        Load_Variant_Sheet_Values(g);
        const int area = Reserve_View_Area();
        int y = TOP;
        build(area, &y);
        std::string click;
        int fields_left = -1;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next) {
            const bool labelled = i->text && std::strcmp(i->text, label) == 0;
            // A check box, a radio button or the label of an action button: 4 px above the baseline.
            if (labelled && field == 0 && (i->type == VIEW_ITEM_CHECK_BOX || i->type == VIEW_ITEM_RADIO_BUTTON ||
                                           i->type == VIEW_ITEM_TEXT)) {
                click = "click " + std::to_string(AREA_X1 + i->x1 + 5) + " " + std::to_string(AREA_Y1 + i->y1 - 4) +
                        "\n";
                break;
            }
            if (labelled && field > 0) fields_left = field;
            if (fields_left > 0 && i->type == VIEW_ITEM_FLOAT_EDIT && --fields_left == 0) {
                click = "click " + std::to_string(AREA_X1 + i->x1 + 12) + " " + std::to_string(AREA_Y1 + i->y1 - 4) +
                        "\n";
                break;
            }
        }
        Delete_View_Area(area);
        // The host loads again: the conversions of this look-up are undone by a store.
        Store_Variant_Sheet_Values(g);
        EXPECT_FALSE(click.empty()) << label;
        return click;
    }
    // The host: loads the working copy, builds, stores and checks after each edit, stores at OK.
    int Run_Host(Joint_Geometry_Record* g, const Sheet_Builder& build)
    {
        Load_Variant_Sheet_Values(g);
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 40, 1);
        Add_Single_Button_to_PS(1225, 990, 1, OK, 0, SYMBOLIC_OK_RASTER, 0);
        const int area = Create_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 0, 1);
        Add_Escape_Area_to_PS(AREA_X1, AREA_Y1, AREA_X2 - 17, AREA_Y2, 1, AREA_CODE);
        auto rebuild = [&] {
            Clear_View_Area(area);
            int y = TOP;
            build(area, &y);
            Update_View_Area(area);
            Activate_Prop_Sheet();
        };
        rebuild();
        int r = 0;
        while ((r = Edit_Prop_Sheet()) != OK) {
            if (r != AREA_CODE) continue;
            if (Handle_View_Area_Event(area)) {
                Store_Variant_Sheet_Values(g);
                Load_Variant_Sheet_Values(g);
            }
            rebuild();
        }
        const int checked = Store_Variant_Sheet_Values(g);
        Delete_View_Area(area);
        Undefine_Prop_Sheet();
        return checked;
    }
    std::string Shot(const std::string& name) { return Tmp_Dir() + "/" + name + ".png"; }
};

const std::string Finish = "click 1240 1000\n";

TEST_F(Variant_Session, MemberSheet)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10050, "HE300B");
    g->side[0].stiffeners = 1;   // the beam's stiffener rows and the rib rows open
    g->side[0].rib = 1;
    const Sheet_Builder build = [g](int area, int* y) {
        Add_Members_Sheet_to_View_Area(g, area, 20, y, ROW, SUB, MEMBERS_WIDTH, 1, 1, 0, 1);
    };
    const int before = g->column.web_plate_count;
    ASSERT_EQ(before, 0);
    Use(Click_On(g, build, "Verstärkung des Stützenprofils durch Stegbleche") + "screenshot variant_members\n" + Finish);
    Run_Host(g, build);
    EXPECT_TRUE(Matches_Golden_File(Shot("variant_members"), "variant_members"));
    EXPECT_EQ(g->column.web_plate_count, 1);   // "ein Stegblech"
}

TEST_F(Variant_Session, ParameterSheetOfAnEndPlate)
{
    Joint_Geometry_Record* g = Joint_Of_Row(11486);
    const Sheet_Builder build = [g](int area, int* y) {
        Add_Connection_Parameters_to_View_Area(g, 0, area, 20, y, ROW, SUB, WIDTH, 1, 0, 0, 1, 0);
    };
    Use(Click_On(g, build, "Blechdicke", 1) + "type \"25\"\nclick 700 900\nscreenshot variant_end_plate\n" +
        Finish);
    Run_Host(g, build);
    EXPECT_TRUE(Matches_Golden_File(Shot("variant_end_plate"), "variant_end_plate"));
    EXPECT_EQ(g->side[0].end_plate.T, 25.0);
}

TEST_F(Variant_Session, CoverPlateSpliceInTwoColumns)
{
    Joint_Geometry_Record* g = Cover_Splice_Joint();
    const Sheet_Builder build = [g](int area, int* y) {
        Add_Connection_Parameters_to_View_Area(g, 0, area, 20, y, ROW, SUB, WIDTH, 1, 0, 3, 1, 1);
    };
    Use(Click_On(g, build, "= unten") + "screenshot variant_cover_plates\n" + Finish);
    Run_Host(g, build);
    EXPECT_TRUE(Matches_Golden_File(Shot("variant_cover_plates"), "variant_cover_plates"));
    EXPECT_EQ(Variant_Sheet_Values.lower_as_upper, 0);
    EXPECT_EQ(g->splice_bottom.outer_plate.T, g->splice_top.outer_plate.T);
}

TEST_F(Variant_Session, LeftSideTakesOverTheRightConnection)
{
    Joint_Geometry_Record* g = Joint_Of_Row(10049, "HE300B");
    g->sides = JOINT_SIDES_BOTH;
    g->side[1] = g->side[0];
    g->side[0].end_plate.T = 25;
    g->side[0].e2 = 55;
    Check_Joint_Data(g, 0, nullptr, 0, 0);
    const Sheet_Builder build = [g](int area, int* y) {
        Add_Connection_Parameters_to_View_Area(g, 1, area, 20, y, ROW, SUB, WIDTH, 1, 0, 0, 1, 0);
    };
    Use(Click_On(g, build, "wie rechts") + "move 600 600\nscreenshot variant_copy_right\n" + Finish);
    Run_Host(g, build);
    EXPECT_TRUE(Matches_Golden_File(Shot("variant_copy_right"), "variant_copy_right"));
    EXPECT_EQ(g->side[1].end_plate.T, 25.0);
    EXPECT_EQ(g->side[1].e2, 55.0);
    EXPECT_EQ(Variant_Sheet_Values.copy_from_right, 0);
}

} // namespace
