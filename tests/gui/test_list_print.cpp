// Printing a closed list: lp with the list's name as the job title (an argument vector), a
// failing print command told in a box, the PDF written where the settings say, and a headless
// session that shows no viewer and prints to a file.
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/zeb.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

std::string Scratch_List(const std::string& name)
{
    const std::string list = Scratch_Path(name);
    Write_File(list, Read_File(Test_Data_Path("small.OLI")));
    std::remove(Scratch_Path(name.substr(0, name.rfind('.')) + ".pdf").c_str());
    return list;
}

// A folder of its own on PATH holding a stand-in lp that writes its arguments, one a line, to
// lp.args beside itself and ends with the given status.
std::string Fake_Lp(const std::string& folder, int status)
{
    const std::string dir = Scratch_Path(folder);
    mkdir(dir.c_str(), 0755);
    const std::string lp = dir + "/lp";
    Write_File(lp, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/lp.args\"\nexit " + std::to_string(status) + "\n");
    chmod(lp.c_str(), 0755);
    std::remove((dir + "/lp.args").c_str());
    return dir;
}

struct Print_Settings {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // A fake lp in folder, first on the PATH; the folder.
    std::string Lp_First(const std::string& folder, int status) const
    {
        const std::string dir = Fake_Lp(folder, status);
        setenv("PATH", (dir + ":" + path).c_str(), 1);
        return dir;
    }
    ~Print_Settings()
    {
        setenv("PATH", path.c_str(), 1);
        for (const char* name : {"ZEB_PRINT", "ZEB_PRINT_DIR", "ZEB_LIST_PRINTER", "ZEB_LIST_VIEWER"}) unsetenv(name);
        Set_Event_Source(Make_None_Source());
        Set_Transcript("");
        Reset_Input();
    }
};

TEST(ListPrint, LpTakesTheTitleAndThePdf)
{
    Print_Settings settings;
    const std::string dir = settings.Lp_First("lp-ok", 0);
    const std::string list = Scratch_List("TP01_01.OLI");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TP01", list.c_str()), 0);
    const std::string pdf = Scratch_Path("TP01_01.pdf");
    EXPECT_NE(GetCapturedStderr().find("  Die Ausgabeliste wurde an den Drucker gegeben:\n  " + pdf + "\n"), std::string::npos);
    EXPECT_EQ(Read_File(dir + "/lp.args"), "-t\nTP01_01.OLI\n" + pdf + "\n");
    EXPECT_EQ(Read_File(pdf).rfind("%PDF", 0), 0u);
}

// A name with a space and shell signs reaches lp as one argument, unchanged.
TEST(ListPrint, ListNameIsNeverShellText)
{
    Print_Settings settings;
    const std::string dir = settings.Lp_First("lp-name", 0);
    const std::string list = Scratch_List("T P;$(x).OLI");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TP02", list.c_str()), 0);
    GetCapturedStderr();
    EXPECT_EQ(Read_File(dir + "/lp.args"), "-t\nT P;$(x).OLI\n" + Scratch_Path("T P;$(x).pdf") + "\n");
}

TEST(ListPrint, FailingLpIsToldInABox)
{
    Print_Settings settings;
    const std::string dir = settings.Lp_First("lp-fails", 2);
    const std::string list = Scratch_List("TP03_01.OLI");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TP03", list.c_str()), 1);
    EXPECT_NE(GetCapturedStderr().find("[Meldung]\n  Der Druck mit " + dir + "/lp ist fehlgeschlagen (Code 2).\n"
                                       "  Die Ausgabeliste steht als PDF in\n  " + Scratch_Path("TP03_01.pdf") + "\n"),
              std::string::npos);
}

// ZEB_PRINT=file: no print command is started (lp present); the PDF goes to ZEB_PRINT_DIR.
TEST(ListPrint, FileModeWritesIntoThePrintFolder)
{
    Print_Settings settings;
    const std::string dir = settings.Lp_First("lp-unused", 0);
    const std::string out = Scratch_Path("printed");
    mkdir(out.c_str(), 0755);
    std::remove((out + "/TP04_01.pdf").c_str());
    setenv("ZEB_PRINT", "file", 1);
    setenv("ZEB_PRINT_DIR", out.c_str(), 1);
    const std::string list = Scratch_List("TP04_01.OLI");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TP04", list.c_str()), 0);
    EXPECT_NE(GetCapturedStderr().find("[Meldung]\n  Die Ausgabeliste steht als PDF in\n  " + out + "/TP04_01.pdf\n"),
              std::string::npos);
    EXPECT_EQ(Read_File(out + "/TP04_01.pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(Read_File(dir + "/lp.args"), "");  // never started
    EXPECT_EQ(Read_File(Scratch_Path("TP04_01.pdf")), "");
}

// A list named without its folder (the program runs in the position's folder): the message names
// the PDF's full place, so that the engineer can find it.
TEST(ListPrint, PlaceOfThePdfIsTheFullPath)
{
    Print_Settings settings;
    setenv("ZEB_PRINT", "file", 1);
    Scratch_List("TP06_01.OLI");
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(Scratch_Path(""));
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TP06", "TP06_01.OLI"), 0);
    const std::string said = GetCapturedStderr();
    std::filesystem::current_path(here);
    const std::string full = std::filesystem::absolute(Scratch_Path("TP06_01.pdf")).lexically_normal().string();
    EXPECT_EQ(full.front(), '/');
    EXPECT_NE(said.find("  Die Ausgabeliste steht als PDF in\n  " + full + "\n"), std::string::npos) << said;
}

// A scripted session prints to a file and views on its own screen without starting a program
// (even with lp present); the transcript names both requests.
TEST(ListPrint, ScriptedSessionPrintsToFileAndViewsOnItsScreen)
{
    Print_Settings settings;
    const std::string dir = settings.Lp_First("lp-script", 0);
    std::string error;
    Set_Event_Source(Make_Script_Source("close\n", Scratch_Path(""), &error));
    const std::string log = Scratch_Path("print.log");
    std::remove(log.c_str());
    Set_Transcript(log);
    const std::string list = Scratch_List("TP05_01.OLI");
    const std::string pdf = Scratch_Path("TP05_01.pdf");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TP05", list.c_str()), 0);
    EXPECT_EQ(Quick_OLI_View("TP05", list.c_str()), 0);
    GetCapturedStderr();
    EXPECT_EQ(Read_File(dir + "/lp.args"), "");
    const std::string transcript = Read_File(log);
    EXPECT_NE(transcript.find("print file " + pdf + "\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("view " + pdf + "\nviewer Seite 1 von "), std::string::npos) << transcript;
}

} // namespace
