// Whole sessions of the program on the sample positions, started as the desktop starts it (four
// arguments, no -refresh) under a script on a 1280 x 1024 screen: the register tabs, every
// command of the picture menu, and the finish with and without saving. The written position and
// list are compared with what they must be, the screenshots with goldens a person has looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_limits.h"
#include "support/golden.h"
#include "typv_session_fixture.h"

namespace fs = std::filesystem;

// Every register page and every menu command on the first sample, then the finish with saving:
// the process ends with 1, the position is written byte for byte as it was read (no page writes
// into it without an edit: the loads page's table leaves the two arrays of the other load kinds as
// the file holds them), and the list is byte for byte the one a refresh run writes for the saved
// position.
TEST_F(Sheet_Session, EveryRegisterAndMenuCommandThenSave)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run("screenshot sheet_connection\n" + Tab_Loads + "screenshot sheet_loads\n" + Tab_Resistance +
            "screenshot sheet_resistance\n" + Tab_Results + "screenshot sheet_results\n" + Tab_Connection +
            Menu_Print_Control + "screenshot sheet_print_control\nkey Esc\n" + Menu_Preview + "key Esc\n" +
            Menu_Print + Menu_Plot + Plot_Box_Ok + Menu_Help + "key Esc\n" + Menu_Annex +
            "screenshot sheet_annex\nkey Esc\n" + Menu_End + "screenshot sheet_finish\n" + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_NE(r.transcript.find("title Position 1: IPE 300 b\xFCndig an durchlaufender St\xFCtze HEB 300\n"),
              std::string::npos)
        << r.transcript;
    EXPECT_NE(r.transcript.find("view TV01_01.pdf"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("print file TV01_01.pdf"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("Drawshow"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("box Meldung Installationsproblem"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("help zo318_register1"), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("Lesefehler"), std::string::npos) << r.transcript;
    const std::string list = Read_File(List());
    ASSERT_FALSE(list.empty());
    int status = -1;
    EXPECT_TRUE(list == Refresh_List(&status)) << "the sheet's list differs from the refresh run's";
    EXPECT_EQ(status, 1);
    for (const char *shot : {"sheet_connection", "sheet_loads", "sheet_resistance", "sheet_results",
                             "sheet_print_control", "sheet_annex", "sheet_finish"})
        EXPECT_TRUE(Matches_Golden_File(Shot(shot), shot)) << shot;
}

// Finishing without saving leaves the position file byte for byte as it was and writes no list;
// the process ends with 0.
TEST_F(Sheet_Session, FinishWithoutSavingKeepsThePosition)
{
    Prepare(2);
    const Gui_Session_Result r = Run(Tab_Resistance + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_FALSE(fs::exists(List()));
}

// A save that fails (a full disk: no file grows beyond 1000 bytes, the position file has 1152)
// is said in a box with the cause, keeps the last good position file and writes no list beside it;
// the session goes on (the edit is not lost), and ends here without saving with 0.
TEST_F(Sheet_Session, FailedSaveKeepsTheLastGoodFile)
{
    Prepare(3);
    Gui_Session_Result r;
    {
        const File_Size_Limit full(1000);
        r = Run(Menu_End + Finish_Save + "answer ok\n" + Menu_End + Finish_Without_Saving);
    }
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_NE(r.err.find("Die Eingabedaten können nicht gespeichert werden!\n  TV01_03.INP (File too large)\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(List()));
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
}

// Each sample position opens on its connection page and is saved without an edit byte for byte as
// it was read.
TEST_F(Sheet_Session, EachSamplePositionOpensAndSaves)
{
    for (int file_id = 1; file_id <= 4; ++file_id) {
        Prepare(file_id);
        const std::string shot = "sample_" + id;
        const Gui_Session_Result r = Run("screenshot " + shot + "\n" + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(Read_File(Input()), original) << stem;
        EXPECT_TRUE(Matches_Golden_File(Shot(shot), shot)) << shot;
    }
}
