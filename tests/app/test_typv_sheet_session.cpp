// Whole sessions of the program on the sample positions, started as the desktop starts it (four
// arguments, no -refresh) under a script on a 1280 x 1024 screen: the register tabs, every
// command of the picture menu, and the finish with and without saving. The written position and
// list are compared with what they must be, the screenshots with goldens a person has looked at.
//
// Screen: tabs loads (4 … 74), connection (75 … 145), resistances (146 … 216), results (217 …
// 287) in the row y 6 … 56; the menu's buttons of 42 x 37 from y 9 at x 949 (national annex),
// 1004 (print settings), 1049 (preview), 1094 (print), 1139 (plot), 1184 (help), 1229 (end).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_limits.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/gui_session.h"
#include "gui/run_program.h"

namespace fs = std::filesystem;

namespace {

const std::string Tab_Loads = "click 40 30\n", Tab_Connection = "click 110 30\n", Tab_Resistance = "click 181 30\n",
                  Tab_Results = "click 252 30\n";
const std::string Menu_Annex = "click 975 27\n", Menu_Print_Control = "click 1025 27\n",
                  Menu_Preview = "click 1070 27\n", Menu_Print = "click 1115 27\n", Menu_Plot = "click 1160 27\n",
                  // The plan editor is a desktop tool not installed here: its start is said in a box.
                  Plot_Box_Ok = "answer ok\n",
                  Menu_Help = "click 1205 27\n", Menu_End = "click 1250 27\n";
// The finish dialog (260 x 155 at the screen centre, from (510, 435)): OK at (719, 561), the
// radio "beenden ohne zu speichern" at (550, 531) in its view area.
const std::string Finish_Save = "click 729 571\n";
const std::string Finish_Without_Saving = "click 564 527\nclick 729 571\n";

// A written file compared with its golden under data/golden (UPDATE_GOLDEN=1 writes it anew; a
// person reads it before committing).
testing::AssertionResult Matches_Golden_Text(const std::string &text, const std::string &name)
{
    const std::string path = std::string(TEST_DATA_DIR) + "/golden/" + name;
    const char *update = std::getenv("UPDATE_GOLDEN");
    if (update && std::string(update) == "1") Write_File(path, text);
    if (Read_File(path) == text) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "differs from " << path;
}

class Sheet_Session : public testing::Test {
protected:
    // A folder with the sample position file_id (its input and title file) and a TEMP folder.
    void Prepare(int file_id)
    {
        stem = "TV01_0" + std::to_string(file_id);
        id = std::to_string(file_id);
        dir = Scratch_Path(std::string("session_") + testing::UnitTest::GetInstance()->current_test_info()->name() +
                           "_" + id);
        fs::remove_all(dir);
        fs::create_directories(dir + "/temp");
        for (const char *extension : {".INP", ".TXT"})
            fs::copy_file(PROJECT_DATA_DIR "/sample/" + stem + extension, dir + "/" + stem + extension);
        original = Read_File(Input());
    }
    Gui_Session_Result Run(const std::string &script)
    {
        const fs::path here = fs::current_path();
        fs::current_path(dir);
        Gui_Session_Result r = Run_Gui_Session({TYPVERB_IM_PATH, "TV01", "0", id, "1"}, "screen 1280 1024\n" + script,
                                               dir,
                                               {"EXEC=" PROJECT_DATA_DIR "/exec", "DATA=" PROJECT_DATA_DIR "/data",
                                                "DRAM=" + dir + "/temp", "TEMP=" + dir + "/temp",
                                                "ZEB_PRIVATE_DATAPATH=" PROJECT_DATA_DIR "/private",
                                                "ZEB_OBJECT_NAME=TV01", "ZEB_OBJECT_ID=1", "ZEB_PRINT=file"});
        fs::current_path(here);
        return r;
    }
    std::string Input() const { return dir + "/" + stem + ".INP"; }
    std::string List() const { return dir + "/" + stem + ".OLI"; }
    std::string Shot(const std::string &name) const { return dir + "/" + name + ".png"; }
    std::string stem, id, dir, original;
};

}  // namespace

// Every register page and every menu command on the first sample, then the finish with saving:
// the process ends with 1, the position is written as its golden (the loads page derives the
// other two arrays of the loads from the table; the computation fills the column's strengths),
// and the list is byte for byte the one a refresh run writes for the saved position.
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
    EXPECT_TRUE(Matches_Golden_Text(Read_File(Input()), "sheet_walk_TV01_01.INP"));
    EXPECT_NE(r.transcript.find("title Position 1: Rahmenecke Riegel IPE 300 an St\xFCtze HEB 300\n"),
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
    fs::remove(List());
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
    setenv("DATA", PROJECT_DATA_DIR "/data", 1);
    setenv("DRAM", (dir + "/temp").c_str(), 1);
    setenv("TEMP", (dir + "/temp").c_str(), 1);
    setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    const Program_Result refresh = Run_Program({TYPVERB_IM_PATH, "TV01", "0", id, "1", "-refresh"});
    fs::current_path(here);
    EXPECT_EQ(refresh.status, 1) << refresh.err;
    EXPECT_TRUE(list == Read_File(List())) << "the sheet's list differs from the refresh run's";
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
// is said in a box for the list and for the position, keeps the last good position file and ends
// with 2.
TEST_F(Sheet_Session, FailedSaveKeepsTheLastGoodFile)
{
    Prepare(3);
    Gui_Session_Result r;
    {
        const File_Size_Limit full(1000);
        r = Run(Menu_End + Finish_Save + "answer ok\nanswer ok\nanswer ok\n");
    }
    EXPECT_EQ(r.status, 2) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_NE(r.err.find("Die Ausgabeliste kann nicht geschrieben werden!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Die Eingabedaten können nicht gespeichert werden!"), std::string::npos) << r.err;
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
}

// Each sample position opens on its connection page and is saved as its golden.
TEST_F(Sheet_Session, EachSamplePositionOpensAndSaves)
{
    for (int file_id = 1; file_id <= 4; ++file_id) {
        Prepare(file_id);
        const std::string shot = "sample_" + id;
        const Gui_Session_Result r = Run("screenshot " + shot + "\n" + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_TRUE(Matches_Golden_Text(Read_File(Input()), "sheet_session_" + stem + ".INP")) << stem;
        EXPECT_TRUE(Matches_Golden_File(Shot(shot), shot)) << shot;
    }
}
