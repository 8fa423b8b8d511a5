// Test support of the register pages: a sample position read and computed as the refresh run
// does, the radios and the choice set as the sheet sets them after its first computation, and a
// scripted 1280 x 1024 screen with the page's full-screen sheet, its escape area and view area.
#pragma once

#include "typv_fixture.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/refresh_run.h"
#include "app/typv_calc.h"
#include "app/typv_choice.h"
#include "app/typv_sheet.h"
#include "base/filenames.h"
#include "graphics/screen_draw.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "gui/script_fixture.h"
#include "support/golden.h"
#include "widgets/view_area.h"

constexpr int PAGE_RESULT = 100;
// The page's view area on the screen (the sheet loop's place for it).
constexpr int AREA_X = 9, AREA_Y = 55;

class TypV_Page_Test : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Init_RFont();
        Init_Screen_Colours();
        Init_TypV_IM_Choice();
        TypV_IM_Radios = {};
        TypV_IM_Requests = {};
        TypV_IM_Page_Fresh = 1;
        Free_TypV_IM_Record(&TypV_IM_Input);
        Init_TypV_IM_Record(&TypV_IM_Input);
    }
    void TearDown() override
    {
        Set_Event_Source(nullptr);
        Set_Transcript("");
        Delete_All_View_Areas();
        Reset_Prop_Sheets();
        Reset_Input();
        Reset_Screen(1280, 1024);
        Free_TypV_IM_Record(&TypV_IM_Input);
        Init_TypV_IM_Record(&TypV_IM_Input);
        unsetenv("EXEC");
        TypV_Test::TearDown();
    }

    // Sample position TV01_0n read through the position's file names and computed without a list;
    // then the radios from the record and the choice shown for its row, as the sheet opens it.
    void Load_Sample(int n)
    {
        // A copy of the sample beside the scratch files: what the pages write (a combination's
        // list) lands there, never in the source tree.
        const std::string dir = Scratch_Path("typv_page_samples");
        std::filesystem::create_directories(dir);
        char name[32];
        for (const char* ext : {"INP", "TXT"}) {
            std::snprintf(name, sizeof name, "/TV01_%02d.%s", n, ext);
            std::filesystem::copy_file(std::string(PROJECT_DATA_DIR "/sample") + name, dir + name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Set_Component_Prefix((dir + "/TV01").c_str());
        TypV_IM_Start.file_id = n;
        Make_TypV_IM_File_Names(&TypV_IM_Start, Get_Component_Prefix());
        std::snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s",
                      Scratch_Path("typv_page_plot.SPF").c_str());
        ASSERT_EQ(Load_TypV_IM_Input_File(), 0);
        TypV_IM_Record& r = TypV_IM_Input;
        Record_To_Radios();
        Show_TypV_IM_Choice(&r);
        Calc_TypV_IM_Connection(&r, nullptr);
        Record_To_Radios();
    }
    // n combinations (kind 1) with every result value set to fill; loads given.
    static void Set_Results(int n, double fill)
    {
        TypV_IM_Record& r = TypV_IM_Input;
        Init_Load_Cases(&r.loads, n, LOAD_KIND_NODE);
        Reset_TypV_IM_Results(&r, n);
        for (int k = 0; k < r.result_count; ++k)
            for (double& v : r.results[k].v) v = fill;
        r.loads_given = 1;
    }
    // The page of a sample position, built by build on a fresh sheet, against its golden.
    template <typename Build>
    void Expect_Page_Golden(const std::string& name, Build build)
    {
        Open_Page_Sheet("screenshot " + name + "\nmove 700 700\n");
        build();
        EXPECT_EQ(Show_Page(), PAGE_RESULT);
        EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/" + name + ".png", name));
    }
    // The radios from the record and the choice decoded from its row, as the sheet copies them.
    static void Record_To_Radios()
    {
        TypV_IM_Record& r = TypV_IM_Input;
        TypV_IM_Radios.connection = r.connection_type == 0 ? 1 : 0;
        TypV_IM_Radios.bolt_class = r.bolt_class_index - 5;
        TypV_IM_Radios.steel_grade = r.grade_index == 2 ? 1 : 0;
        Decode_TypV_IM_Choice(&r.row, r.grade_index, r.bolt_class_index, r.overhang_filter);
    }

    void Use_Script(const std::string& script)
    {
        Reset_Input();
        std::string error;
        auto source = Make_Script_Source(script, Tmp_Dir(), &error);
        ASSERT_TRUE(source) << error;
        Set_Event_Source(std::move(source));
    }
    // The page's sheet on a scripted screen; the area is empty and active.
    void Open_Page_Sheet(const std::string& script, int w = 1280, int h = 1024)
    {
        Reset_Screen(w, h);
        Reset_Prop_Sheets();
        Use_Script(script);
        Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 120, 1);
        Add_Escape_Area_to_PS(AREA_X, AREA_Y, w - 26, h - 26, 1, PAGE_RESULT);
        Set_Escape_Area_to_MouseMoveEvent();
        area = Create_View_Area(AREA_X, AREA_Y, w - 14, h - 14, 1, 1);
        Activate_Prop_Sheet();
        Set_View_Area_Activity(area, 1);
    }
    // Shows the area and edits the sheet once: the sheet's result.
    int Show_Page()
    {
        Update_View_Area(area);
        return Edit_Prop_Sheet();
    }
    // A sheet-less area for item checks.
    void Open_Plain_Area()
    {
        Reset_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 120, 1);
        area = Create_View_Area(AREA_X, AREA_Y, 1266, 1010, 1, 1);
    }

    std::vector<const View_Area_Item_Record*> Items(int type) const
    {
        std::vector<const View_Area_Item_Record*> items;
        for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == type) items.push_back(i);
        return items;
    }
    // The first text item whose text is exactly t; null when none.
    const View_Area_Item_Record* Text(const std::string& t) const
    {
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT))
            if (i->text && t == i->text) return i;
        return nullptr;
    }
    int Count_Texts(const std::string& t) const
    {
        int n = 0;
        for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT))
            if (i->text && t == i->text) ++n;
        return n;
    }
    // Screen point of an area point (no scrolling).
    static std::string Click(int x, int y)
    {
        return "click " + std::to_string(AREA_X + x) + " " + std::to_string(AREA_Y + y) + "\n";
    }
    int area = -1;
};
