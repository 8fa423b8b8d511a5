// Wizard records and the state of running wizards: defaults, the page operations on the innermost
// level, the scaled values and int mirrors handed back when a level is left, and the checks.
#include "toolkit/wizard_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Leaves no level behind, whatever a test pushed.
struct Level_Scope {
    ~Level_Scope()
    {
        while (Wizard_Depth > 0) {
            Write_Back_Wizard_Level(true);
            Pop_Wizard_Level();
        }
        Wizard_Close_Request = Wizard_Cancel_Request = Wizard_Redraw_Request = 0;
        Forget_Wizard_Check();
    }
};

int Checked[4];
int Check_Answer[4];
int Check_Page(int page)
{
    ++Checked[page];
    return Check_Answer[page];
}
int Check_0(int) { return Check_Page(0); }
int Check_1(int) { return Check_Page(1); }

int Changes = 0;
int Refuse_Change(int, int)
{
    ++Changes;
    return 1;
}

} // namespace

TEST(WizardRecords, Defaults)
{
    Wizard_Sheet_Desc d;
    std::memset(&d, 0x5A, sizeof d);
    Init_Wizard_Sheet_Desc(&d);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.item_budget, 40);
    EXPECT_STREQ(d.title, "");
    EXPECT_EQ(d.height, 150);
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.frame_top + d.frame_bottom + d.frame_left + d.frame_right, 32);
    EXPECT_EQ(d.tab_height, 0);
    EXPECT_EQ(d.tab_width, 0);
    EXPECT_STREQ(d.tab_picture, "");
    EXPECT_STREQ(d.help_topic, "");
    EXPECT_EQ(d.status, nullptr);
    EXPECT_EQ(d.page_change, nullptr);
    EXPECT_EQ(d.end, nullptr);
    EXPECT_EQ(d.last_page, -1);
    EXPECT_EQ(d.preset_result, -1);

    Wizard_Page_Record p[3];
    std::memset(p, 0x5A, sizeof p);
    Init_Wizard_Pages(2, p);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p[i].kind, 1);
        EXPECT_STREQ(p[i].caption, "");
        EXPECT_EQ(p[i].caption_colour, -9);
        EXPECT_EQ(p[i].disabled_colour, -6);
        EXPECT_EQ(p[i].area_x, -1);
        EXPECT_EQ(p[i].area_height, -1);
        EXPECT_EQ(p[i].h_slider + p[i].v_slider, 0);
        EXPECT_EQ(p[i].scroll_x, -1);
        EXPECT_EQ(p[i].scroll_y, -1);
        EXPECT_EQ(p[i].row_size, 0);
        EXPECT_EQ(p[i].table_width, -1);
        EXPECT_EQ(p[i].table_x, 30);
        EXPECT_EQ(p[i].table_top, 10);
        EXPECT_EQ(p[i].draw, nullptr);
        EXPECT_EQ(p[i].check, nullptr);
    }
    EXPECT_EQ(p[2].kind, 0x5A5A5A5A);  // only n pages
    Init_Wizard_Pages(0, p + 2);
    EXPECT_EQ(p[2].kind, 0x5A5A5A5A);
}

TEST(WizardState, PageOperationsActOnTheInnermostLevel)
{
    Level_Scope scope;
    EXPECT_EQ(Get_Wizard_Page(), -1);
    Wizard_Page_Record outer[2], inner[3];
    Init_Wizard_Pages(2, outer);
    Init_Wizard_Pages(3, inner);
    Push_Wizard_Level(nullptr, 2, outer);
    Push_Wizard_Level(nullptr, 3, inner);
    Select_Wizard_Page(2);
    EXPECT_EQ(Get_Wizard_Page(), 2);
    Set_Wizard_Page_Kind(1, WIZARD_PAGE_DISABLED);
    EXPECT_EQ(inner[1].kind, 0);
    EXPECT_EQ(outer[1].kind, 1);
    EXPECT_EQ(Get_Wizard_Page_Kind(1), 0);
    Set_Wizard_Page_Value(0, 17);
    EXPECT_EQ(Get_Wizard_Page_Value(0), 17);
    Select_Wizard_Page(7);  // no such page
    EXPECT_EQ(Get_Wizard_Page(), 2);
    Pop_Wizard_Level();
    EXPECT_EQ(Get_Wizard_Page(), 0);
    EXPECT_EQ(Get_Wizard_Page_Value(0), 0);
}

// A refused change puts the old page back; the check was asked with (old, new) once.
TEST(WizardState, RefusedPageChangeKeepsTheOldPage)
{
    Level_Scope scope;
    Wizard_Sheet_Desc d;
    Init_Wizard_Sheet_Desc(&d);
    d.page_change = Refuse_Change;
    Wizard_Page_Record p[2];
    Init_Wizard_Pages(2, p);
    Push_Wizard_Level(&d, 2, p);
    Changes = 0;
    Select_Wizard_Page(1);
    EXPECT_EQ(Get_Wizard_Page(), 0);
    EXPECT_EQ(Changes, 1);
    Select_Wizard_Page(0);  // the current page: nothing, not even the check
    EXPECT_EQ(Changes, 1);
}

// 30000 kN/m² shown with the factor 0.001 as 30 (MN/m²); registered once per level; divided
// back when the level is left.
TEST(WizardState, ScaledValuesAreHandedBackWhenTheLevelIsLeft)
{
    Level_Scope scope;
    Wizard_Page_Record p[1];
    Init_Wizard_Pages(1, p);
    double f_yk = 30000.0, outer_value = 2.0;
    Push_Wizard_Level(nullptr, 1, p);
    EXPECT_EQ(Register_Wizard_Scaled_Value(&outer_value, 1000.0), 1);
    Push_Wizard_Level(nullptr, 1, p);
    EXPECT_EQ(Register_Wizard_Scaled_Value(&f_yk, 0.001), 1);
    EXPECT_DOUBLE_EQ(f_yk, 30.0);
    EXPECT_EQ(Register_Wizard_Scaled_Value(&f_yk, 0.001), 0);
    EXPECT_DOUBLE_EQ(f_yk, 30.0);
    EXPECT_EQ(Leave_Wizard_Level(1), 0);
    EXPECT_DOUBLE_EQ(f_yk, 30000.0);
    EXPECT_DOUBLE_EQ(outer_value, 2000.0);  // the outer level's page still shows it scaled
    EXPECT_EQ(Count_Wizard_Scaled_Values(), 1);
    Pop_Wizard_Level();
    Write_Back_Wizard_Level(true);
    EXPECT_DOUBLE_EQ(outer_value, 2.0);
    EXPECT_EQ(Count_Wizard_Scaled_Values(), 0);
}

// A value the full table cannot take is left as it is, never multiplied without its way back.
TEST(WizardState, FullScaledTableLeavesTheValueUnscaled)
{
    Level_Scope scope;
    Wizard_Page_Record p[1];
    Init_Wizard_Pages(1, p);
    Push_Wizard_Level(nullptr, 1, p);
    static double values[WIZARD_TABLE_ENTRIES + 1];
    for (int i = 0; i < WIZARD_TABLE_ENTRIES; ++i) {
        values[i] = 1.0;
        EXPECT_EQ(Register_Wizard_Scaled_Value(&values[i], 10.0), 1);
    }
    values[WIZARD_TABLE_ENTRIES] = 1.0;
    EXPECT_EQ(Register_Wizard_Scaled_Value(&values[WIZARD_TABLE_ENTRIES], 10.0), -1);
    EXPECT_DOUBLE_EQ(values[WIZARD_TABLE_ENTRIES], 1.0);
    Write_Back_Wizard_Level(true);
    EXPECT_DOUBLE_EQ(values[0], 1.0);
}

// Mirrors round half away from zero (2.5 → 3, −2.5 → −3) into their ints when the level is left;
// they stay registered until a check of all pages has completed.
TEST(WizardState, IntMirrorsRoundAndStayUntilAllPagesWereChecked)
{
    Level_Scope scope;
    int n = 4, m = 0, plain = 9;
    EXPECT_EQ(Get_Wizard_Int_Value(&plain), WIZARD_INT_NOT_MIRRORED);
    Wizard_Page_Record p[1];
    Init_Wizard_Pages(1, p);
    Push_Wizard_Level(nullptr, 1, p);
    double *shadow_n = Register_Wizard_Int_Mirror(&n);
    double *shadow_m = Register_Wizard_Int_Mirror(&m);
    ASSERT_NE(shadow_n, nullptr);
    EXPECT_DOUBLE_EQ(*shadow_n, 4.0);
    EXPECT_EQ(Register_Wizard_Int_Mirror(&n), shadow_n);
    *shadow_n = 2.5;
    *shadow_m = -2.5;
    EXPECT_EQ(Get_Wizard_Int_Value(&n), 4);
    EXPECT_EQ(Leave_Wizard_Level(0), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(m, -3);
    EXPECT_EQ(Get_Wizard_Int_Value(&n), 3);  // still mirrored
    Set_Wizard_Int_Value(&n, 7);
    EXPECT_EQ(n, 7);
    EXPECT_DOUBLE_EQ(*shadow_n, 7.0);
    Set_Wizard_Int_Value(&plain, 1);  // not mirrored: untouched
    EXPECT_EQ(plain, 9);
    EXPECT_EQ(Check_All_Wizard_Pages(), 0);
    EXPECT_EQ(Leave_Wizard_Level(0), 0);
    EXPECT_EQ(Get_Wizard_Int_Value(&n), WIZARD_INT_NOT_MIRRORED);
    EXPECT_EQ(Count_Wizard_Int_Mirrors(), 0);
}

// A program that never checks all its pages: each finished level gives back its mirrors when it
// is popped, so that a wizard run again and again always finds room (the table holds 99).
TEST(WizardState, MirrorTableDoesNotFillWithoutCompletedChecks)
{
    Level_Scope scope;
    Forget_Wizard_Check();
    int n = 0;
    Wizard_Page_Record p[1];
    Init_Wizard_Pages(1, p);
    for (int run = 0; run < 3 * WIZARD_TABLE_ENTRIES; ++run) {
        Push_Wizard_Level(nullptr, 1, p);
        double *shadow = Register_Wizard_Int_Mirror(&n);
        ASSERT_NE(shadow, nullptr) << "run " << run;
        *shadow = run + 1;
        EXPECT_EQ(Leave_Wizard_Level(0), 0);
        Write_Back_Wizard_Level(true);
        Pop_Wizard_Level();
        EXPECT_EQ(n, run + 1);
        EXPECT_EQ(Count_Wizard_Int_Mirrors(), 0);
    }
    // An outer level's mirrors stay while an inner level comes and goes.
    int outer = 5;
    Push_Wizard_Level(nullptr, 1, p);
    ASSERT_NE(Register_Wizard_Int_Mirror(&outer), nullptr);
    Push_Wizard_Level(nullptr, 1, p);
    ASSERT_NE(Register_Wizard_Int_Mirror(&n), nullptr);
    Pop_Wizard_Level();
    EXPECT_EQ(Count_Wizard_Int_Mirrors(), 1);
    EXPECT_EQ(Get_Wizard_Int_Value(&outer), 5);
}

// The checks of one level run in page order with the page's table slot; the first refusal
// returns at once. Checking all pages walks from the innermost level outwards.
TEST(WizardState, PageChecks)
{
    Level_Scope scope;
    Wizard_Page_Record outer[1], inner[2];
    Init_Wizard_Pages(1, outer);
    Init_Wizard_Pages(2, inner);
    outer[0].check = Check_1;
    inner[0].check = Check_0;
    inner[1].check = Check_1;
    std::memset(Checked, 0, sizeof Checked);
    std::memset(Check_Answer, 0, sizeof Check_Answer);
    Push_Wizard_Level(nullptr, 1, outer);
    Push_Wizard_Level(nullptr, 2, inner);
    Check_Answer[0] = 5;
    EXPECT_EQ(Leave_Wizard_Level(1), 5);
    EXPECT_EQ(Checked[0], 1);
    EXPECT_EQ(Checked[1], 0);
    Check_Answer[0] = 0;
    EXPECT_EQ(Leave_Wizard_Level(1), 0);
    EXPECT_EQ(Checked[1], 1);
    EXPECT_EQ(Leave_Wizard_Level(3), 0);  // no such level: no checks
    EXPECT_EQ(Check_All_Wizard_Pages(), 0);
    EXPECT_EQ(Checked[0], 3);
    EXPECT_EQ(Checked[1], 3);  // the inner page 1 and the outer page
    Check_Answer[1] = 2;
    EXPECT_EQ(Check_All_Wizard_Pages(), 2);
    EXPECT_EQ(Checked[1], 4);  // stopped at the inner level
}

TEST(WizardState, CheckAllWithoutWizardSetsTheDoneFlag)
{
    Level_Scope scope;
    int n = 1;
    double *shadow = Register_Wizard_Int_Mirror(&n);  // outside any wizard
    ASSERT_NE(shadow, nullptr);
    *shadow = 6.0;
    EXPECT_EQ(Check_All_Wizard_Pages(), 0);
    EXPECT_EQ(n, 1);  // no level to round
    EXPECT_EQ(Leave_Wizard_Level(-1), 0);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(Get_Wizard_Int_Value(&n), WIZARD_INT_NOT_MIRRORED);  // removed: the check was done
}

TEST(WizardState, RequestsAndOrigin)
{
    Level_Scope scope;
    Request_Wizard_Close();
    Request_Wizard_Cancel();
    Request_Wizard_Page_Redraw();
    EXPECT_EQ(Wizard_Close_Request + Wizard_Cancel_Request + Wizard_Redraw_Request, 3);
    Set_Wizard_Origin(12, 34);
    int x = 0, y = 0;
    Get_Wizard_Origin(&x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    const void *start = Get_Wizard_Mouse_Target();
    EXPECT_NE(start, nullptr);
    Disable_Wizard_Mouse_Target();
    EXPECT_EQ(Get_Wizard_Mouse_Target(), nullptr);
    Set_Wizard_Mouse_Target(&x);
    EXPECT_EQ(Get_Wizard_Mouse_Target(), &x);
    Enable_Wizard_Mouse_Target();
    EXPECT_NE(Get_Wizard_Mouse_Target(), nullptr);
}
