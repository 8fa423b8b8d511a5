// List viewer and printer of the desktop stand-in: the PDF beside the list, the viewer and the
// print command named by the settings, and what the engineer is told without them.
#include "gui/zeb.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// A copy of a fixture list in the scratch directory, as the program leaves its list.
std::string Scratch_List(const std::string& fixture, const std::string& name)
{
    const std::string list = Scratch_Path(name);
    Write_File(list, Read_File(Test_Data_Path(fixture)));
    std::remove(Scratch_Path(name.substr(0, name.rfind('.')) + ".pdf").c_str());
    return list;
}

struct Settings_Guard {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ~Settings_Guard()
    {
        setenv("PATH", path.c_str(), 1);
        unsetenv("ZEB_LIST_VIEWER");
        unsetenv("ZEB_LIST_PRINTER");
    }
};

} // namespace

// Without a viewer or a display the list is written as PDF beside it and its place is told
// (without a screen the message box goes to standard error, each line indented).
TEST(OliView, WithoutViewerTellsWhere)
{
    Settings_Guard guard;
    unsetenv("ZEB_LIST_VIEWER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::string list = Scratch_List("small.OLI", "TV01_01.OLI");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_View("TV01", list.c_str()), 0);
    const std::string told = GetCapturedStderr();
    const std::string pdf = Scratch_Path("TV01_01.pdf");
    EXPECT_NE(told.find("[Meldung]\n  Die Ausgabeliste steht als PDF in\n  " + pdf + "\n"), std::string::npos) << told;
    EXPECT_EQ(Read_File(pdf).rfind("%PDF", 0), 0u);
}

// The viewer the settings name is started with the PDF and nothing is told.
TEST(OliView, ConfiguredViewerIsStarted)
{
    Settings_Guard guard;
    setenv("ZEB_LIST_VIEWER", "true", 1);
    const std::string list = Scratch_List("small.OLI", "TV02_01.OLI");
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_View("TV02", list.c_str()), 0);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(Read_File(Scratch_Path("TV02_01.pdf")).rfind("%PDF", 0), 0u);
}

// The print command's exit code decides; without one the PDF's place is told.
TEST(OliView, PrintCommand)
{
    Settings_Guard guard;
    const std::string list = Scratch_List("small.OLI", "TV03_01.OLI");
    setenv("ZEB_LIST_PRINTER", "true", 1);
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TV03", list.c_str()), 0);
    EXPECT_NE(GetCapturedStderr().find("Die Ausgabeliste wurde an den Drucker gegeben:"), std::string::npos);
    setenv("ZEB_LIST_PRINTER", "false", 1);
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TV03", list.c_str()), 1);
    EXPECT_NE(GetCapturedStderr().find("ist fehlgeschlagen (Code 1)"), std::string::npos);
    unsetenv("ZEB_LIST_PRINTER");
    setenv("PATH", Scratch_Path("no-programs").c_str(), 1);
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TV03", list.c_str()), 0);
    EXPECT_NE(GetCapturedStderr().find("  Kein Druckbefehl vorhanden.\n  Die Ausgabeliste steht als PDF in\n"), std::string::npos);
}

TEST(OliView, UnreadableListIsReported)
{
    Settings_Guard guard;
    setenv("ZEB_LIST_VIEWER", "true", 1);
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_View("TV04", Test_Data_Path("not_a_list.OLI").c_str()), 1);
    EXPECT_NE(GetCapturedStderr().find("  Die Ausgabeliste kann nicht angezeigt werden:\n  Die Datei enthält keine Ausgabeliste.\n"),
              std::string::npos);
    // A list that was to be printed is said not to be printed, not "angezeigt".
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TV04", Test_Data_Path("not_a_list.OLI").c_str()), 1);
    EXPECT_NE(GetCapturedStderr().find("  Die Ausgabeliste kann nicht gedruckt werden:\n  Die Datei enthält keine Ausgabeliste.\n"),
              std::string::npos);
    CaptureStderr();
    EXPECT_EQ(Quick_OLI_Print("TV04", Scratch_Path("missing.OLI").c_str()), 1);
    const std::string missing = GetCapturedStderr();
    EXPECT_NE(missing.find("kann nicht geöffnet werden"), std::string::npos);
    EXPECT_NE(missing.find("Die Ausgabeliste kann nicht gedruckt werden:"), std::string::npos) << missing;
}
