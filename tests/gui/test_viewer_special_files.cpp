// The viewers' files (list, plot file, help file), the desktop's file copy and the headless
// session's script take only a regular file: a named pipe or a device under the name is refused at
// once with the reason, instead of the viewer waiting for a writer or reading a device that never ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "gui/bounded_file.h"
#include "gui/oli_reader.h"
#include "gui/plot_reader.h"
#include "gui/zeb.h"
#include "support/files.h"
#include "support/special_files.h"

namespace {

struct Viewer_Case {
    const char *reader;
    const char *what;   // the words the viewer's message begins with
    std::function<int(const char *path, std::string *error)> read;
};

const Viewer_Case Viewers[] = {
    {"list viewer", "Die Liste",
     [](const char *path, std::string *error) {
         OLI_Document document;
         return Read_OLI_Document(path, &document, error);
     }},
    {"plot reader", "Die Plotdatei",
     [](const char *path, std::string *error) {
         Plot_Document plot;
         return Read_Plot_File(path, &plot, error);
     }},
    // The help viewer reads its file whole through the same bounded read, with a limit of 4 MiB.
    {"help reader", "Hilfedatei",
     [](const char *path, std::string *error) {
         std::string bytes;
         return Read_Bounded_File(path, 4L << 20, "Hilfedatei", &bytes, error);
     }},
};

struct Special {
    const char *name;
    void (*make)(const std::string &path);
    const char *reason;
};

const Special Specials[] = {
    {"named pipe", Make_Named_Pipe, "ist keine gewöhnliche Datei, sondern eine benannte Pipe"},
    {"link to /dev/zero", Make_Zero_Device_Link, "ist keine gewöhnliche Datei, sondern ein Zeichengerät"},
};

// The child's exit code: 0 when the read failed with the expected message, 1 otherwise (the
// message it gave is written to standard error).
int Refused_With(const Viewer_Case &viewer, const std::string &path, const std::string &expected)
{
    std::string error;
    const int result = viewer.read(path.c_str(), &error);
    if (result == 1 && error == expected) return 0;
    std::fprintf(stderr, "result %d, message: %s\n", result, error.c_str());
    return 1;
}

TEST(ViewerFiles, PipeOrDeviceIsRefusedAtOnce)
{
    const std::string dir = Scratch_Path("viewer_special_files");
    std::filesystem::create_directories(dir);
    for (const Viewer_Case &viewer : Viewers)
        for (const Special &special : Specials) {
            SCOPED_TRACE(std::string(viewer.reader) + ", " + special.name);
            const std::string path = dir + "/TV01_01.OLI";
            special.make(path);
            const std::string expected = std::string(viewer.what) + " kann nicht geöffnet werden: " + path + " (" +
                                         special.reason + ")";
            EXPECT_EQ(Exit_Code_Within(20, [&] { return Refused_With(viewer, path, expected); }), 0);
        }
    std::filesystem::remove_all(dir);
}

// A regular file beyond the viewer's limit is refused as too large; one at the limit is read whole.
TEST(ViewerFiles, FileBeyondTheLimitIsTooLarge)
{
    const std::string path = Scratch_Path("viewer_too_large.HLP");
    Write_File(path, std::string(2048, 'x'));
    std::string bytes, error;
    EXPECT_EQ(Read_Bounded_File(path.c_str(), 1024, "Hilfedatei", &bytes, &error), 1);
    EXPECT_EQ(error, "Hilfedatei ist zu groß: " + path);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(Read_Bounded_File(path.c_str(), 2048, "Hilfedatei", &bytes, &error), 0);
    EXPECT_EQ(bytes, std::string(2048, 'x'));
    std::filesystem::remove(path);
}

// The desktop's file copy does not copy from a pipe: it fails at once and writes no target.
TEST(ViewerFiles, CopyFromAPipeFailsAtOnce)
{
    const std::string dir = Scratch_Path("copy_special_files");
    std::filesystem::create_directories(dir);
    const std::string from = dir + "/TV01_01.INP", to = dir + "/copy.INP";
    Make_Named_Pipe(from);
    std::filesystem::remove(to);
    EXPECT_EQ(Exit_Code_Within(20, [&] { return ZEBCopyFile(from.c_str(), to.c_str(), 0) == 0 ? 0 : 1; }), 0);
    EXPECT_FALSE(std::filesystem::exists(to));
    std::filesystem::remove_all(dir);
}

// The demo sheet started headless on the script at `path`, its standard error into `err`: the
// exit code (within 20 s).
int Run_Sheetdemo_With_Script(const std::string &dir, const std::string &path, const std::string &err)
{
    return Exit_Code_Within(20, [&] {
        if (!std::freopen(err.c_str(), "w", stderr)) return 1;
        setenv("ZEB_GUI", "script", 1);
        setenv("ZEB_GUI_SCRIPT", path.c_str(), 1);
        const std::string values = dir + "/werte.txt";
        execl(SHEETDEMO_PATH, "sheetdemo", values.c_str(), TEST_DATA_DIR "/help", static_cast<char*>(nullptr));
        return 127;
    });
}

// The headless session's script is read only as a regular file: a pipe named as the script ends
// the start of a program at once with what it is.
TEST(ScriptFile, PipeIsRefusedAtOnce)
{
    const std::string dir = Scratch_Path("script_pipe");
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/session.script", err = dir + "/session.err";
    Make_Named_Pipe(path);
    EXPECT_EQ(Run_Sheetdemo_With_Script(dir, path, err), 2);
    EXPECT_EQ(Read_File(err), "Skript " + path + ": ist keine gewöhnliche Datei, sondern eine benannte Pipe\n");
    std::filesystem::remove_all(dir);
}

// The refusal quotes the script's line: an escape sequence in it reaches the terminal as its
// stand-in, never as the byte that would clear the screen.
TEST(ScriptFile, RefusalQuotesTheLineWithStandIns)
{
    const std::string dir = Scratch_Path("script_escape");
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/session.script", err = dir + "/session.err";
    Write_File(path, "klick\x1B[2J\n");
    EXPECT_EQ(Run_Sheetdemo_With_Script(dir, path, err), 2);
    EXPECT_EQ(Read_File(err), "Skript " + path + ": Zeile 1: unbekannter Befehl \"klick<U+001B>[2J\"\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
