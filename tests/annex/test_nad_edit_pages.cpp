// The EN 1993 page and the EN 1992 sheet in a small host dialog (the program's own sheet does not
// open them): factors of a user set typed on the page. OK takes them into the active set, its
// file, the position's entry and the printed table; break leaves all of them byte for byte. Also
// the display options, which choose the parts the pages show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_pages.h"
#include "annex/nad_print.h"
#include "base/datafile.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "nad_host.h"
#include "nad_test_env.h"
#include "support/golden.h"
#include "widgets/view_area.h"

namespace {

int Edit_EC0_In_Host(int file_number)
{
    return Edit_In_Host(Get_NAD_EC0(), [](int area, NAD_EC0_Record* b) { Fill_NAD_EC0_Page(area, b, 1); },
                        Copy_NAD_EC0, file_number, 612);
}

int Edit_EC6_In_Host(int file_number)
{
    return Edit_In_Host(Get_NAD_EC6(), [](int area, NAD_EC6_Record* b) { Build_NAD_EC6_Sheet(area, b, 1); },
                        Copy_NAD_EC6, file_number);
}

int Edit_EC9_In_Host(int file_number)
{
    return Edit_In_Host(Get_NAD_EC9(), [](int area, NAD_EC9_Record* b) { Build_NAD_EC9_Sheet(area, b, 1); },
                        Copy_NAD_EC9, file_number);
}

int Edit_EC2_In_Host(int file_number, int editable = 1)
{
    return Edit_In_Host(Get_NAD_EC2(), [editable](int area, NAD_EC2_Record* b) { Fill_NAD_EC2_Sheet(area, b, editable); },
                        Copy_NAD_EC2, file_number);
}

class NadEc3Page : public Scripted {
protected:
    std::string dram, set_file;
    void SetUp() override
    {
        dram = Scratch_Dir("ec3page_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dram + "/NADS");
        Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
        Init_RFont();
        Reset_Screen(640, 480);
        Reset_Prop_Sheets();
        set_file = dram + "/NADS/1.NAD";
        Write_File(set_file, "NAD/Version 1\n\n 9 \xAEProjekt Nord\xAF 0\n\n\n#EC3\n"
                             " EC3-1 Parameter\n 4 1.00 1.10 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n");
        ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
        // The set file as the program writes it, before any edit.
        ASSERT_EQ(Write_NAD_File(1, &Active_NAD), 0);
    }
    void TearDown() override
    {
        Delete_All_View_Areas();
        Reset_Prop_Sheets();
        Scripted::TearDown();
        Restart_NAD_Module("", "");
    }
    std::string Printed_EC3()
    {
        return Written_Bytes([](FILE* file) { Print_NAD_EC3(file); });
    }
    std::string Shot(const std::string& name) { return Tmp_Dir() + "/" + name + ".png"; }
};

} // namespace

TEST_F(NadEc3Page, ConfirmedFactorsReachSetFilePositionAndList)
{
    Use("screenshot nad_ec3_page\n" + Gamma_M0 + "type \"1.1\"\n" + Nowhere + Gamma_M1 + "type \"1,25\"\n" +
        Nowhere + "screenshot nad_ec3_page_typed\n" + Host_Ok);
    ASSERT_EQ(Edit_EC3_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec3_page"), "nad_ec3_page"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec3_page_typed"), "nad_ec3_page_typed"));
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.25);

    // The printed table of the list: the rows of 6.1(1) with the new factors.
    const std::string list = Printed_EC3();
    EXPECT_NE(list.find("M0\xCEr" "     = 1.10"), std::string::npos) << list;
    EXPECT_NE(list.find("M1\xCEr" "     = 1.25"), std::string::npos) << list;

    // The position names the set; read back in a new run, the set comes from its file with the
    // typed factors.
    const std::string position = Written_Bytes([](FILE* file) { Save_NAD_Activ_Name(file, 0); });
    EXPECT_EQ(position, "\n\nACTIV_NADNAME\n\xAEProjekt Nord\xAF\n");
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    Text_File saved(position);
    EXPECT_EQ(Read_NAD_Activ_Name(saved.file), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.25);
}

TEST_F(NadEc3Page, BreakLeavesSetAndFileAsTheyWere)
{
    const std::string file_before = Read_File(set_file);
    const std::string list_before = Printed_EC3();
    Use(Gamma_M0 + "type \"1.3\"\n" + Nowhere + Gamma_M1 + "type \"1.4\"\n" + Nowhere + Host_Break);
    EXPECT_EQ(Edit_EC3_In_Host(1), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(Read_File(set_file), file_before);
    EXPECT_EQ(Printed_EC3(), list_before);
}

// The display options list the catalogue (the typed connection's own entry); choosing "alle
// Regeln darstellen" and OK lets no entry govern, so every part is shown; break keeps the choice.
TEST_F(NadEc3Page, DisplayOptionsChooseTheRulesShown)
{
    ASSERT_EQ(Get_NAD_Show_All_Rules(), 0);  // the program's own entry governs
    Use("screenshot nad_display_options\nclick 200 208\nclick 210 294\n");
    EXPECT_EQ(Edit_NAD_Display_Options(), 0);
    EXPECT_EQ(Get_NAD_Show_All_Rules(), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_display_options"), "nad_display_options"));
    Use("click 200 208\nclick 430 294\n");
    EXPECT_EQ(Edit_NAD_Display_Options(), 1);
    EXPECT_EQ(Get_NAD_Show_All_Rules(), 1);
    EXPECT_EQ(Get_NAD_Application(), 0);
    Select_NAD_EC3_Print_Parts();
    for (int part = 0; part < 10; part++) EXPECT_EQ(Get_NAD_EC3_Print_Part(part), 1) << part;
}

// The EN 1992 sheet: gamma_c of the persistent situation typed from 1.50 to 1.60; the section of
// buildings closed and opened again by its check box. OK: the set, its file and the printed
// EN 1992 table hold 1.60; break: nothing changes.
TEST_F(NadEc3Page, Ec2SheetConfirmAndBreak)
{
    const std::string gamma_c = "click 121 182\n";
    const std::string file_before = Read_File(set_file);
    Use(gamma_c + "type \"1.7\"\n" + Nowhere + Host_Break);
    EXPECT_EQ(Edit_EC2_In_Host(1), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[0], 1.5);
    EXPECT_EQ(Read_File(set_file), file_before);

    Use("screenshot nad_ec2_sheet\nclick 60 55\nscreenshot nad_ec2_sheet_closed\nclick 60 55\n" + gamma_c +
        "type \"1.6\"\n" + Nowhere + Host_Ok);
    ASSERT_EQ(Edit_EC2_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec2_sheet"), "nad_ec2_sheet"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec2_sheet_closed"), "nad_ec2_sheet_closed"));
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[0], 1.6);
    EXPECT_NE(Read_File(set_file), file_before);
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[0], 1.6);
    const std::string list = Written_Bytes([](FILE* file) { Print_NAD_EC2_Block(file); });
    EXPECT_NE(list.find("= 1.60 / 1.50 / 1.50 / 1.20"), std::string::npos) << list;
}

// A read-only sheet: no field takes input; further down the switch rows of 5.5 with the pictures of
// their functions and the cover table with the notes of the read-only sheet.
TEST_F(NadEc3Page, Ec2SheetReadOnly)
{
    Use("click 121 182\ntype \"9\"\n" + Nowhere + "drag 422 68 422 110\nscreenshot nad_ec2_sheet_read_only\n" +
        "drag 422 110 422 150\nscreenshot nad_ec2_sheet_switches\n" + Host_Ok);
    ASSERT_EQ(Edit_EC2_In_Host(1, 0), 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[0], 1.5);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec2_sheet_read_only"), "nad_ec2_sheet_read_only"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec2_sheet_switches"), "nad_ec2_sheet_switches"));
}

// The items of a filled EN 1992 sheet: how often each text stands on it, and the fields and radio
// buttons that take no input.
struct Ec2_Sheet_Items {
    std::map<std::string, int> texts;
    int fields = 0, inactive_fields = 0, inactive_radios = 0, inactive_check_boxes = 0;
};

Ec2_Sheet_Items Filled_EC2_Sheet(NAD_EC2_Record* block, int editable)
{
    const int area = Create_View_Area(30, 40, 430, 425, 0, 1);
    Fill_NAD_EC2_Sheet(area, block, editable);
    Ec2_Sheet_Items items;
    for (const View_Area_Item_Record* item = Get_View_Area_Record(area)->first_item; item; item = item->next) {
        if (item->type == VIEW_ITEM_TEXT && item->text) items.texts[item->text]++;
        if (item->type == VIEW_ITEM_FLOAT_EDIT) {
            items.fields++;
            items.inactive_fields += View_Item_Inactive(item);
        }
        if (item->type == VIEW_ITEM_RADIO_BUTTON) items.inactive_radios += View_Item_Inactive(item);
        if (item->type == VIEW_ITEM_CHECK_BOX) items.inactive_check_boxes += View_Item_Inactive(item);
    }
    Delete_View_Area(area);
    return items;
}

// Every group shown (no application catalogue). The German annex's option puts "s. NA-DE" in place of
// the slenderness limit, of k_p and of the functions of the three minimum-reinforcement rows, and fixes
// the high-strength factors of the fire section at 1.0; a read-only sheet shows the notes of its
// tables, takes no input in any field, and its sections still open and close. The torsion rows
// show the switch of shear and never take input.
TEST_F(NadEc3Page, Ec2SheetOptionAndReadOnlyRows)
{
    Restart_NAD_Module(Shipped_Data_Dir(), dram);
    struct Case { int option, editable; int na_de, ignored, notes, k_hsc_fixed; };
    const Case cases[] = {{0, 1, 0, 0, 0, 0}, {1, 1, 5, 3, 0, 1}, {0, 0, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        NAD_EC2_Record b;
        Init_NAD_EC2(&b);
        b.option = c.option;
        b.sw_as_min_beam = b.sw_rho_w_min = b.sw_as_vmin_wall = 2;
        b.k_hsc_section = b.k_hsc_moment = 0.9;
        const Ec2_Sheet_Items items = Filled_EC2_Sheet(&b, c.editable);
        auto count = [&](const char* text) { return items.texts.count(text) ? items.texts.at(text) : 0; };
        const std::string label = "option " + std::to_string(c.option) + " editable " + std::to_string(c.editable);
        EXPECT_EQ(count("s. NA-DE"), c.na_de) << label;
        EXPECT_EQ(count("(Fkt. wird ignoriert)"), c.ignored) << label;
        if (c.option == 0) {
            EXPECT_GE(count("= Funktion von x"), 3) << label;
        }
        for (const char* note : {"für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"})
            EXPECT_EQ(count(note), c.notes) << label << ": " << note;
        EXPECT_DOUBLE_EQ(b.k_hsc_section, c.k_hsc_fixed ? 1.0 : 0.9) << label;
        EXPECT_DOUBLE_EQ(b.k_hsc_moment, c.k_hsc_fixed ? 1.0 : 0.9) << label;
        EXPECT_GT(items.fields, 100) << label;
        EXPECT_EQ(items.inactive_fields, c.editable ? 0 : items.fields) << label;
        EXPECT_EQ(items.inactive_check_boxes, 0) << label;
        if (c.editable) {
            EXPECT_EQ(items.inactive_radios, 4) << label;
        }
    }
}

// Group 5.5 of the EN 1992 sheet: the fixed coefficients k1, k3, k5, k6 stand one under the other
// with their explanation, the switch rows k2 and k4 follow them; a switch row at its fixed value
// shows the symbol and the field without an "="; a coefficient given over gamma_c shows the
// partial factor with its subscript c, as C_Rd,c does (the function of v_min included).
TEST_F(NadEc3Page, Ec2SheetRedistributionRowsAndGammaC)
{
    Restart_NAD_Module(Shipped_Data_Dir(), dram);
    NAD_EC2_Record b;
    Init_NAD_EC2(&b);
    b.sw_k2_redist = b.sw_k4_redist = 1;
    b.sw_v_min = b.sw_v_min_bridge = 2;
    const int area = Create_View_Area(30, 40, 430, 425, 0, 1);
    Fill_NAD_EC2_Sheet(area, &b, 1);
    const double* k[6] = {&b.k1_redist, &b.k3_redist, &b.k5_redist, &b.k6_redist, &b.k2_redist, &b.k4_redist};
    int y[6] = {-1, -1, -1, -1, -1, -1};
    int equals = 0, over_gamma = 0, over_gamma_c = 0;
    const View_Area_Item_Record* first = Get_View_Area_Record(area)->first_item;
    for (const View_Area_Item_Record* item = first; item; item = item->next) {
        if (item->type == VIEW_ITEM_FLOAT_EDIT)
            for (int i = 0; i < 6; ++i)
                if (item->number == k[i]) y[i] = item->y1;
        if (item->type != VIEW_ITEM_TEXT || !item->text) continue;
        if (std::string(item->text) == "=") ++equals;
        if (std::string(item->text) != "/\xC0") continue;
        ++over_gamma;
        // Its subscript c: the next text item, two pixels lower.
        const View_Area_Item_Record* next = item->next;
        if (next && next->type == VIEW_ITEM_TEXT && next->text && std::string(next->text) == "c" &&
            next->y1 == item->y1 + 2)
            ++over_gamma_c;
    }
    Delete_View_Area(area);
    for (int i = 0; i < 6; ++i) ASSERT_GE(y[i], 0) << i;
    for (int i = 0; i + 1 < 6; ++i) EXPECT_LT(y[i], y[i + 1]) << "row " << i << " of k1, k3, k5, k6, k2, k4";
    EXPECT_EQ(equals, 0);
    // C_Rd,c and v_min of buildings and bridges, C_lRd,c of lightweight concrete.
    EXPECT_GE(over_gamma, 5);
    EXPECT_EQ(over_gamma_c, over_gamma);
}

// The EN 1990 page: the tables of buildings with a field over every cell. psi_0 of "Wohn-,
// Büroräume" typed from 0.70 to 0.75 and gamma_F,sup of the permanent loads from 1.35 to 1.40:
// OK takes both into the set, its file and the printed tables; break leaves them.
TEST_F(NadEc3Page, Ec0PageConfirmAndBreak)
{
    const std::string psi_0 = "click 282 335\n", gamma_sup = "click 248 134\n";
    const std::string file_before = Read_File(set_file);
    Use(psi_0 + "type \"0.9\"\n" + Nowhere + Host_Break);
    EXPECT_EQ(Edit_EC0_In_Host(1), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->bldg_psi[0][0], 0.7);
    EXPECT_EQ(Read_File(set_file), file_before);

    Use("screenshot nad_ec0_page\n" + psi_0 + "type \"0.75\"\n" + Nowhere + gamma_sup + "type \"1.4\"\n" +
        Nowhere + "screenshot nad_ec0_page_typed\n" + Host_Ok);
    ASSERT_EQ(Edit_EC0_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec0_page"), "nad_ec0_page"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec0_page_typed"), "nad_ec0_page_typed"));
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->bldg_psi[0][0], 0.75);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->bldg_gamma[0][0][0], 1.4);
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC0()->bldg_psi[0][0], 0.75);
    const std::string list = Written_Bytes([](FILE* file) { Print_NAD_EC0(file); });
    EXPECT_NE(list.find(" 1.40   1.00"), std::string::npos) << list;
    EXPECT_NE(list.find("A, B       0.75  0.50  0.30  0.30"), std::string::npos) << list;
}

// The typed connection declares EN 1990 for buildings only. With every rule shown (the display
// options), the bridges' group of the EN 1990 page opens by its check box (the buildings' closed):
// the four situations' partial factors one table each, then the combination factors.
TEST_F(NadEc3Page, Ec0PageBridgesGroup)
{
    EXPECT_EQ(Uses_NAD_Part(0, 1), 0);
    Set_NAD_Governing_Choice(0, 0);
    EXPECT_EQ(Uses_NAD_Part(0, 1), 1);
    const std::string buildings = "click 56 60\n", bridges = "click 56 88\n";
    Use(buildings + bridges + "screenshot nad_ec0_bridges\n" + "drag 604 68 604 300\nscreenshot nad_ec0_bridges_rail\n" +
        "drag 604 300 604 50\n" + bridges + buildings + Host_Break);
    EXPECT_EQ(Edit_EC0_In_Host(1), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec0_bridges"), "nad_ec0_bridges"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec0_bridges_rail"), "nad_ec0_bridges_rail"));
}

// The EN 1999 page: gamma_M1 typed from 1.10 to 1.20. Break keeps the set and its file; OK takes
// the factor into the set, its file and the printed EN 1999 table.
TEST_F(NadEc3Page, Ec9PageConfirmAndBreak)
{
    const std::string gamma_M1 = "click 181 132\n";
    const std::string file_before = Read_File(set_file);
    Use(gamma_M1 + "type \"1.3\"\n" + Nowhere + Host_Break);
    EXPECT_EQ(Edit_EC9_In_Host(1), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M1, 1.1);
    EXPECT_EQ(Read_File(set_file), file_before);
    Use(gamma_M1 + "type \"1.2\"\n" + Nowhere + "screenshot nad_ec9_page\n" + Host_Ok);
    ASSERT_EQ(Edit_EC9_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec9_page"), "nad_ec9_page"));
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9()->gamma_M1, 1.2);
    const std::string list = Written_Bytes([](FILE* file) { Print_NAD_EC9(file); });
    EXPECT_NE(list.find("M1\xCEr     = 1.20"), std::string::npos) << list;
}

// The EN 1996 page: gamma_M of the persistent situation typed from 1.50 to 1.70; OK takes it into
// the set, its file and the printed EN 1996 table.
TEST_F(NadEc3Page, Ec6PageConfirm)
{
    Use("click 151 136\ntype \"1.7\"\n" + Nowhere + "screenshot nad_ec6_page\n" + Host_Ok);
    ASSERT_EQ(Edit_EC6_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec6_page"), "nad_ec6_page"));
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6()->gamma_M_persistent, 1.7);
    const std::string list = Written_Bytes([](FILE* file) { Print_NAD_EC6(file); });
    EXPECT_NE(list.find("= 1.70"), std::string::npos) << list;
}

namespace {

int Edit_EC5_In_Host(int file_number)
{
    return Edit_In_Host(Get_NAD_EC5(), [](int area, NAD_EC5_Record* b) { Build_NAD_EC5_Sheet(area, b, 1); },
                        Copy_NAD_EC5, file_number);
}

std::string Printed_EC5()
{
    return Written_Bytes([](FILE* file) { Print_NAD_EC5(file); });
}

}  // namespace

// The EN 1995 page: gamma_M of solid timber typed from 1.30 to 1.45. Break keeps the set and its
// file byte for byte; OK takes the factor into the set, its file and the printed EN 1995 table.
TEST_F(NadEc3Page, Ec5PageConfirmAndBreak)
{
    const std::string gamma_M_solid = "click 180 307\n";
    const std::string file_before = Read_File(set_file);
    const std::string list_before = Printed_EC5();
    Use(gamma_M_solid + "type \"1.6\"\n" + Nowhere + Host_Break);
    EXPECT_EQ(Edit_EC5_In_Host(1), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_M_solid, 1.3);
    EXPECT_EQ(Read_File(set_file), file_before);
    EXPECT_EQ(Printed_EC5(), list_before);

    Use("screenshot nad_ec5_page\n" + gamma_M_solid + "type \"1.45\"\n" + Nowhere + "screenshot nad_ec5_page_typed\n" +
        Host_Ok);
    ASSERT_EQ(Edit_EC5_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec5_page"), "nad_ec5_page"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec5_page_typed"), "nad_ec5_page_typed"));
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_M_solid, 1.45);
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_M_solid, 1.45);
    const std::string list = Printed_EC5();
    EXPECT_NE(list.find("Vollholz            1.45"), std::string::npos) << list;
}

// Further down the EN 1995 page: k_mod of medium load duration in service class 1 typed from 0.80
// to 0.85; for a set of the German annex the rules of the annex, of which "Biegedrillknicken nach
// NA-DE" is checked. OK takes both into the set, its file and the printed EN 1995 tables.
TEST_F(NadEc3Page, Ec5PageTableAndRules)
{
    Get_NAD_EC5()->option = 1;
    Use("drag 422 68 422 120\nclick 175 238\ntype \"0.85\"\n" + Nowhere + "screenshot nad_ec5_kmod\n" +
        "drag 422 120 422 420\nclick 104 283\nscreenshot nad_ec5_rules\n" + Host_Ok);
    ASSERT_EQ(Edit_EC5_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec5_kmod"), "nad_ec5_kmod"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec5_rules"), "nad_ec5_rules"));
    const std::string list = Printed_EC5();
    EXPECT_NE(list.find("mittel                    0.85   0.80   0.65"), std::string::npos) << list;
    EXPECT_NE(list.find(" 6.3.3 (7)    angewendet"), std::string::npos) << list;
    // Read back, the file gives the values typed (the option stays the set's own).
    Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->k_mod[2][0], 0.85);
    EXPECT_EQ(Get_NAD_EC5()->ltb_na, 1);
    EXPECT_EQ(Get_NAD_EC5()->threaded_rods_na, 0);
}

// The crack factor: choosing the values of the German annex greys the two k_cr fields, which then
// take no input; OK stores mode 2 with the typed values kept, and the printed table gives the
// annex's values by material.
TEST_F(NadEc3Page, Ec5CrackFactorByAnnexGreysTheFields)
{
    Use("drag 422 68 422 200\nclick 103 410\nclick 180 364\ntype \"0.5\"\n" + Nowhere + "screenshot nad_ec5_kcr\n" +
        Host_Ok);
    ASSERT_EQ(Edit_EC5_In_Host(1), 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_ec5_kcr"), "nad_ec5_kcr"));
    EXPECT_EQ(Get_NAD_EC5()->k_cr_mode, 2);
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->k_cr_solid, 0.67);
    EXPECT_NE(Printed_EC5().find(" = 0,67 f\x81r Laubvollholz"), std::string::npos) << Printed_EC5();
}

namespace {

// The texts of an area's items, and the state of the check box whose label begins with a text.
std::vector<std::string> Item_Texts(int area)
{
    std::vector<std::string> texts;
    for (const View_Area_Item_Record* item = Get_View_Area_Record(area)->first_item; item; item = item->next)
        if (item->text) texts.emplace_back(item->text);
    return texts;
}

int* Heading_State(int area, const std::string& begin)
{
    for (const View_Area_Item_Record* item = Get_View_Area_Record(area)->first_item; item; item = item->next)
        if (item->state && item->text && std::string(item->text).rfind(begin, 0) == 0) return item->state;
    return nullptr;
}

bool Has_Text(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

// Every rule shown: the four groups of EN 1993-1-8, -1-5, -1-9 and -6 open and close each by its
// own heading. Closing -1-5 leaves -1-8, -1-9 and -6 open with their rows; closing -1-8 leaves the
// three other headings and their rows on the page.
TEST_F(NadEc3Page, Ec3GroupsBelowTheJointsGroupOpenAndCloseOnTheirOwn)
{
    int governs = 0, index = 0;
    Get_NAD_Governing_Choice(&governs, &index);
    Set_NAD_Governing_Choice(0, 0);
    const int area = Create_View_Area(30, 40, 430, 425, 0, 1);
    NAD_EC3_Record block = *Get_NAD_EC3();
    Build_NAD_EC3_Sheet(area, &block, 1);
    const char* headings[4] = {"EN 1993-1-8", "EN 1993-1-5", "EN 1993-1-9", "EN 1993-6 "};
    const char* rows[4] = {"Gleitfestigkeit (Kat.C, GZT)", "Schubverzerrungen", "Schadensfolgen:",
                           "Teilsicherheitsbeiwert (GZG)"};
    for (int closed = 0; closed < 4; closed++) {
        for (const char* heading : headings) {
            ASSERT_NE(Heading_State(area, heading), nullptr) << heading;
            *Heading_State(area, heading) = 1;
        }
        *Heading_State(area, headings[closed]) = 0;
        Build_NAD_EC3_Sheet(area, &block, 1);
        const std::vector<std::string> texts = Item_Texts(area);
        for (int g = 0; g < 4; g++) {
            ASSERT_NE(Heading_State(area, headings[g]), nullptr) << headings[closed] << " closed: " << headings[g];
            EXPECT_EQ(*Heading_State(area, headings[g]), g == closed ? 0 : 1) << headings[closed] << " closed";
            EXPECT_EQ(Has_Text(texts, rows[g]), g != closed) << headings[closed] << " closed: " << rows[g];
        }
    }
    for (const char* heading : headings) *Heading_State(area, heading) = 1;
    Delete_View_Area(area);
    Set_NAD_Governing_Choice(governs, index);
}
