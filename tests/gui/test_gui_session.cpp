// Whole runs under a script: the sheet demonstration program is driven through both register
// pages, a field edit, the help, a refused close and OK; the file it writes is compared byte for
// byte, the transcript asserted, and the screenshots compared with the goldens.
#include "support/files.h"
#include "support/gui_session.h"
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::string Session_Dir(const std::string& name)
{
    const std::string dir = Scratch_Path("session_" + name);
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir + "/werte.txt");
    return dir;
}

Gui_Session_Result Run_Demo(const std::string& dir, const std::string& script)
{
    return Run_Gui_Session({SHEETDEMO_PATH, dir + "/werte.txt", TEST_DATA_DIR "/help"}, script, dir,
                           {"ZEB_SCREEN=640x480"});
}

} // namespace

TEST(GuiSession, InputListHelpRefusedCloseAndOk)
{
    const std::string dir = Session_Dir("ok");
    // The number field from (120, 67), the name field (120, 101)-(288, 119); the tab "Liste" at
    // x 105 … 205; the close question's Nein at (337 … 368, 257 … 277); OK at (590, 444).
    const Gui_Session_Result r = Run_Demo(dir,
        "click 150 75\ntype \"125,5\"\nkey Enter\nclick 150 110\ntype \"Stoß A\"\nkey Enter\nscreenshot input\n"
        "click 150 20\nwheel 200 200 3\nscreenshot list\nkey F1\nscreenshot help\nkey Esc\n"
        "close\nscreenshot close\nclick 350 265\nclick 600 455\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Read_File(dir + "/werte.txt"), "M_Ed = 125.50\nBezeichnung = Sto\xC3\x9F A\n");  // the field's UTF-8
    const char* expected[] = {"title Beispielblatt\n> click 150 75\n",
                              "edit \"125,5\" -> 1 key 13\n",
                              "sheet -> 50\n> type \"Stoß A\"\n> key Enter\nedit \"Stoß A\" -> 1 key 13\n",
                              "> click 150 20\nsheet -> 10002\n",
                              "> key F1\nhelp sheetdemo\n",
                              "> key Esc\nsheet -> 3\n> close\n",
                              "> click 350 265\nsheet -> 2\nbox Frage Beenden -> Nein\nclose -> refused\n",
                              "> click 600 455\nsheet -> 8\n"};
    std::size_t at = 0;
    for (const char* part : expected) {
        const std::size_t found = r.transcript.find(part, at);
        EXPECT_NE(found, std::string::npos) << part << "\n" << r.transcript;
        if (found != std::string::npos) at = found;
    }
    for (const char* shot : {"input", "list", "help", "close"})
        EXPECT_TRUE(Matches_Golden_File(dir + "/" + shot + ".png", std::string("demo_") + shot));
}

// Cancel asked and answered yes by the script: the program ends without writing.
TEST(GuiSession, CancelEndsWithoutWriting)
{
    const std::string dir = Session_Dir("cancel");
    const Gui_Session_Result r = Run_Demo(dir, "click 150 75\ntype \"9\"\nkey Enter\nkey Esc\nanswer yes\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/werte.txt"));
    EXPECT_NE(r.transcript.find("> key Esc\nsheet -> 9\n> answer yes\nbox Frage Beenden -> Ja\n"), std::string::npos)
        << r.transcript;
}

// A script that ends while the program waits ends it with exit code 3: a session never hangs.
TEST(GuiSession, ExhaustedScriptEndsTheRun)
{
    const std::string dir = Session_Dir("exhausted");
    const Gui_Session_Result r = Run_Demo(dir, "click 150 20\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.transcript.find("sheet -> 10002\nscript ended while waiting\n"), std::string::npos) << r.transcript;
}
