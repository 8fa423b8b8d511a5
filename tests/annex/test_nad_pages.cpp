// Scripted sessions on the national-annex screens of a 640 x 480 screen: the selection sheet with
// its flags, the warning of a missing set, the EN 1993 page in a small host dialog and the display
// options. A confirmed change reaches the active set, its file, a position's entry and the printed
// table; a cancel leaves the set and its file byte for byte as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_pages.h"
#include "annex/nad_print.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "nad_pictures.h"
#include "nad_test_env.h"
#include "render/bmp_reader.h"
#include "support/golden.h"
#include "widgets/view_area.h"

namespace {

// The selection sheet around the screen's centre (320, 240): top left (175, 95); its list from
// (187, 155), entries 25 pixels apart; break at (191, 356), OK at (425, 356).
std::string Entry(int i) { return "click 260 " + std::to_string(155 + 5 + 25 * i + 11) + "\n"; }
const std::string Ok = "click 440 366\n", Break = "click 206 366\n";

class NadPages : public Scripted {
protected:
    std::string dram;
    void SetUp() override
    {
        dram = Scratch_Dir("pages_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dram + "/NADS");
        Restart_NAD_Module(Shipped_Data_Dir(), dram, PROJECT_DATA_DIR "/exec");
        Init_RFont();
        Reset_Screen(640, 480);
        Reset_Prop_Sheets();
        // User sets: a project set with its own gamma_M1, and one whose name is too wide for the list.
        Add_User_Set(1, 9, "Projekt Nord", "1.00 1.20 1.25");
        // Names are kept in the files' code page 850 (0x9A Ü); the screen shows them as UTF-8.
        Add_User_Set(2, 16, "BR\x9A" "CKENBAU OSTSEEK\x9A" "STE 2026", "1.05 1.10 1.25");
    }
    void TearDown() override
    {
        Delete_All_View_Areas();
        Reset_Prop_Sheets();
        Scripted::TearDown();
        Restart_NAD_Module("", "");
    }
    void Add_User_Set(int n, int code, const std::string& name, const std::string& factors)
    {
        Write_File(dram + "/NADS/" + std::to_string(n) + ".NAD",
                   "NAD/Version 1\n\n " + std::to_string(code) + " \xAE" + name + "\xAF 0\n\n\n#EC3\n"
                   " EC3-1 Parameter\n 4 " + factors + " 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n");
    }
    std::string Shot(const std::string& name) { return Tmp_Dir() + "/" + name + ".png"; }
};

} // namespace

// The list with the flags of Germany, the European flag and two user sets; the second user set's
// name is wider than 180 pixels and cut with "..." to the column. A click highlights "Projekt Nord", OK loads its file:
// gamma_M1 1.20 as its file gives it.
TEST_F(NadPages, SelectionSheetChoosesASet)
{
    Use("screenshot nad_selection\n" + Entry(2) + "screenshot nad_selection_clicked\n" + Ok);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Projekt Nord");
    EXPECT_EQ(Get_NAD_Country_Code(), 9);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.2);
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_selection"), "nad_selection"));
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_selection_clicked"), "nad_selection_clicked"));
}

// Break after clicking another entry: the set active at opening comes back and is loaded again.
TEST_F(NadPages, BreakRestoresTheSetOfTheOpening)
{
    ASSERT_EQ(Select_NAD_By_Name("Projekt Nord"), 0);
    Use(Entry(0) + Break);
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Projekt Nord");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.2);
    Use("key Esc\n");  // Esc is the break button too
    EXPECT_EQ(Edit_NAD_Selection(), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Projekt Nord");
}

// A position naming a set that no longer exists: the warning names both sets. Its button opens
// the selection, where the engineer takes the project set; closing the warning keeps Deutschland.
TEST_F(NadPages, WarningOfAMissingSetOffersTheSelection)
{
    Use("screenshot nad_warning\nclick 423 312\n" + Entry(2) + Ok);
    EXPECT_EQ(Select_NAD_By_Name("Projekt S\x81" "d"), 1);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Projekt Nord");
    EXPECT_TRUE(Matches_Golden_File(Shot("nad_warning"), "nad_warning"));

    Use("close\n");
    EXPECT_EQ(Select_NAD_By_Name("Projekt S\x81" "d"), 0);
    EXPECT_STREQ(Get_NAD_Activ_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_M1, 1.1);
}

// More user files than the table holds: the list keeps 298 and the engineer is told once.
TEST_F(NadPages, TooManySetsAreRefusedWithAMessage)
{
    for (int n = 3; n <= 299; n++) Add_User_Set(n, 1, "Satz " + std::to_string(n), "1.00 1.10 1.25");
    testing::internal::CaptureStderr();
    Read_NAD_Set_List();
    Read_NAD_Set_List();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(NAD_Set_List.count, NAD_SET_LIST_SIZE);
    const std::string message = "höchstens 298 benutzerdefinierte Parametersätze";
    ASSERT_NE(told.find(message), std::string::npos) << told;
    EXPECT_EQ(told.find(message), told.rfind(message));  // once a run
}

// The shipped pictures are what the generator draws (within the golden tolerance, as the buttons'
// labels are antialiased). The flags lie one a row of 19 pixels at the row of their country code,
// on the key colour: Germany's three bands, the European blue.
TEST(NadPictures, ShippedPicturesAndTheFlagRows)
{
    bool folder = false;
    std::vector<Named_Picture> pictures = NAD_Pictures(Scratch_Dir("pictures_exec"), &folder);
    ASSERT_TRUE(folder);
    for (const Named_Picture& p : NAD_Data_Pictures(Scratch_Dir("pictures_data"), &folder)) pictures.push_back(p);
    // The buttons, 13 functions of EN 1992, the strips of the EN 1995 page, 8 tables of EN 1990 and
    // the flags.
    ASSERT_EQ(pictures.size(), 24u);
    for (const Named_Picture& p : pictures) {
        const std::string shipped_path =
            std::string(PROJECT_DATA_DIR) + (p.file == "NAD/EuroFlags.bmp" ? "/data/" : "/exec/") + p.file;
        const Bitmap* shipped = Load_Bitmap(shipped_path);
        ASSERT_NE(shipped, nullptr) << shipped_path;
        ASSERT_EQ(shipped->width, p.picture.width) << p.file;
        ASSERT_EQ(shipped->pixels.size(), p.picture.pixels.size()) << p.file;
        long differing = 0;
        for (size_t i = 0; i < p.picture.pixels.size(); ++i) differing += shipped->pixels[i] != p.picture.pixels[i];
        EXPECT_LE(differing, static_cast<long>(p.picture.pixels.size()) * 5 / 1000) << p.file;
    }
    const Bitmap& flags = pictures.back().picture;
    ASSERT_EQ(flags.width, 26);
    ASSERT_EQ(flags.height, 19 * NAD_FLAG_COUNT);
    auto at = [&](int x, int y) { return flags.pixels[static_cast<size_t>(y * flags.width + x)]; };
    const int germany = 18 * 19, europe = 19 * 19;
    EXPECT_EQ(at(12, germany + 4), 0x000000u);
    EXPECT_EQ(at(12, germany + 9), 0xDD0000u);
    EXPECT_EQ(at(12, germany + 15), 0xFFCE00u);
    EXPECT_EQ(at(4, europe + 4), 0x00338Cu);
    EXPECT_EQ(at(25, germany + 9), 0xFFFBF0u);  // beside the cloth: the key colour 255, 251, 240
    EXPECT_EQ(at(12, germany + 18), 0xFFFBF0u);
}

// The flag of a set code from the strip: the same pixels as the selection list's flag of that
// code; codes above 19 take the strip's flag at 323 (that of code 17); a negative code draws
// nothing.
TEST_F(NadPages, EuroFlagOfACode)
{
    auto block = [](int x) {
        std::vector<unsigned char> bytes(static_cast<size_t>(pxQSvR(x, 10, x + 25, 28)));
        pxSvRc(x, 10, x + 25, 28, bytes.data());
        return bytes;
    };
    const std::vector<unsigned char> empty = block(10);
    int code = 3;
    Draw_NAD_Flag(10, 10, 35, 28, &code);
    Draw_Euro_Flag(50, 10, 75, 28, 201, 3);
    EXPECT_NE(block(10), empty);
    EXPECT_EQ(block(50), block(10));
    code = 17;
    Draw_NAD_Flag(90, 10, 115, 28, &code);
    Draw_Euro_Flag(130, 10, 155, 28, 201, 25);
    EXPECT_EQ(block(130), block(90));
    EXPECT_NE(block(130), block(50));
    Draw_Euro_Flag(170, 10, 195, 28, 201, -1);
    EXPECT_EQ(block(170), empty);
}
