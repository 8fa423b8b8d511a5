// A factor typed on the EN 1993 page reaches the computation: the typed connection's list before
// and after gamma_M0 and gamma_M1 of the active user set are raised on the page (in the small host
// dialog), with the printed national-annex block and the beam's moment resistance.
#include "app/typv_fixture.h"

#include <filesystem>
#include <string>

#include "annex/nad_active.h"
#include "app/typv_calc.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "nad_host.h"
#include "nad_test_env.h"

namespace {

class NadResistance : public TypV_Test {
protected:
    std::string dram;
    void SetUp() override
    {
        TypV_Test::SetUp();
        dram = Scratch_Dir("resistance");
        std::filesystem::create_directories(dram + "/NADS");
        Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
        // A user set with the factors of the German annex: gamma_M0 1.00, gamma_M1 1.10, gamma_M2 1.25.
        Write_File(dram + "/NADS/1.NAD", "NAD/Version 1\n\n 9 \xAEProjekt Nord\xAF 0\n\n\n#EC3\n"
                                         " EC3-1 Parameter\n 4 1.00 1.10 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n");
        ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
        Init_RFont();
        Reset_Screen(640, 480);
        Reset_Prop_Sheets();
    }
    void TearDown() override
    {
        Delete_All_View_Areas();
        Reset_Prop_Sheets();
        Set_Event_Source(nullptr);
        Reset_Input();
        Restart_NAD_Module("", "");
        TypV_Test::TearDown();
    }
    // The list of the resistances of row 10049 (IPE 300 flush, no loads) with the print control's
    // national-annex section on, its text in cp850.
    std::string Compute_List()
    {
        Init_TypV_IM_Record(&record);
        Choose_Row(10049);
        record.print_control.annex_parameters = 1;
        FILE* list = std::tmpfile();
        Calc_TypV_IM_Connection(&record, list);
        const std::string text = File_Bytes(list);
        std::fclose(list);
        return text;
    }
    void Type_Factors_On_Page(const char* gamma_M0, const char* gamma_M1)
    {
        std::string error;
        auto source = Make_Script_Source(Gamma_M0 + "type \"" + gamma_M0 + "\"\n" + Nowhere + Gamma_M1 + "type \"" +
                                             gamma_M1 + "\"\n" + Nowhere + Host_Ok,
                                         Tmp_Dir(), &error);
        ASSERT_TRUE(source) << error;
        Reset_Input();
        Set_Event_Source(std::move(source));
        ASSERT_EQ(Edit_EC3_In_Host(1), 1);
    }
};

std::string Printed_Moment(const std::string& list)
{
    const std::string mark = "M\xCE\\c,Rd\xCEr \xCEt= ";
    const size_t at = list.find(mark);
    return at == std::string::npos ? "" : list.substr(at + mark.size(), list.find(" kNm", at) - at - mark.size());
}

}  // namespace

TEST_F(NadResistance, TypedGammaReachesTheListAndTheResistance)
{
    const std::string before = Compute_List();
    const double M_c_Rd_before = record.M_c_Rd;
    // EN 1993-1-1 6.2.5(2): M_c,Rd = M_pl,Rd = W_pl f_y / gamma_M0 = 628.4 cm³ * 235 N/mm² / 1.0
    // = 147.7 kNm (the section model's plastic method lies within a per cent of it).
    EXPECT_NEAR(M_c_Rd_before, 147.7, 0.01 * 147.7);
    EXPECT_NE(before.find("M0\xCEr     = 1.00"), std::string::npos);
    EXPECT_NE(before.find("M1\xCEr     = 1.10"), std::string::npos);

    Type_Factors_On_Page("1.1", "1.2");
    const std::string after = Compute_List();
    // The national-annex block of the list names the set and its new factors.
    EXPECT_NE(after.find("NA Projekt Nord"), std::string::npos);
    EXPECT_NE(after.find("M0\xCEr     = 1.10"), std::string::npos);
    EXPECT_NE(after.find("M1\xCEr     = 1.20"), std::string::npos);
    // gamma_M0 divides the resistance: 147.7 / 1.1 = 134.3 kNm, the same ratio to the computed value.
    EXPECT_NEAR(record.M_c_Rd, M_c_Rd_before / 1.1, 0.001 * M_c_Rd_before);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.1f", M_c_Rd_before / 1.1);
    EXPECT_EQ(Printed_Moment(after), expected);
    EXPECT_NEAR(std::stod(Printed_Moment(after)), 134.3, 0.01 * 134.3);
}
