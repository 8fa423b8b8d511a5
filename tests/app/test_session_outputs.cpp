// The position's list, plot file and PDF as the sheet session found them: what is no regular file
// under their names (a named pipe) is left alone at once, and the plot file beside it is put back;
// where another program saved the input meanwhile, nothing of the input as it was comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/session_outputs.h"
#include "base/filenames.h"
#include "frame/start_record.h"
#include "support/files.h"
#include "support/special_files.h"

namespace {

// The position TV01, file 1, position 1, in the empty folder dir; its prefix.
std::string Name_Position(const std::string &dir)
{
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefix = dir + "/TV01";
    Set_Component_Prefix(prefix.c_str());
    TypV_IM_Start.file_id = 1;
    TypV_IM_Start.position_id = 1;
    Make_TypV_IM_File_Names(&TypV_IM_Start, prefix.c_str());
    return prefix;
}

TEST(SessionOutputs, PipeUnderTheListsNameIsLeftAlone)
{
    const std::string dir = Scratch_Path("session_outputs_pipe");
    const std::string prefix = Name_Position(dir);
    const std::string list = prefix + "_01.OLI", plot = TypV_IM_Start.plot_file_name;
    Make_Named_Pipe(list);
    Write_File(plot, "plot as found\n");
    // Kept, changed by the session, put back: the pipe is neither read nor replaced.
    EXPECT_EQ(Exit_Code_Within(20,
                               [&] {
                                   Keep_Session_Outputs();
                                   Write_File(plot, "plot of the session\n");
                                   return Restore_Session_Outputs();
                               }),
              0);
    EXPECT_EQ(Read_File(plot), "plot as found\n");
    EXPECT_TRUE(std::filesystem::is_fifo(list));
    std::filesystem::remove_all(dir);
}

// A file written as the desktop and the program write it: beside, and renamed over the name.
void Write_Beside(const std::string &path, const std::string &text)
{
    Write_File(path + ".neu", text);
    std::filesystem::rename(path + ".neu", path);
}

// The input "alt" with its list, plot file and PDF when the session starts. Another program saves
// the input "neu" (and, in some cases, writes its list "Liste neu"), and the session writes its own
// list, plot file and PDF of edits not saved, before or after. At the end without saving, what
// belongs to the input as it stands stays or comes back, and nothing else stays: the files found
// beside "alt" and the session's go.
TEST(SessionOutputs, AnotherSaveOfTheInputDecidesWhatComesBack)
{
    const std::string dir = Scratch_Path("session_outputs_other_save");
    const std::string prefix = dir + "/TV01";
    const std::string input = prefix + "_01.INP", list = prefix + "_01.OLI", pdf = prefix + "_01.pdf";
    std::string plot;
    const auto session_writes = [&] {
        Keep_Outputs_Before_Session_Writes();
        Write_Beside(list, "Liste der Sitzung");
        Write_Beside(plot, "Plot der Sitzung");
        Note_Session_List_Written(true);
        Write_Beside(pdf, "PDF der Sitzung");
        Note_Session_PDF_Written(pdf.c_str());
    };
    const auto other_saves_input = [&] { Write_Beside(input, "neu"); };
    // Another program writes its PDF into the file that stands under the name (the same inode).
    const auto other_writes_pdf_in_place = [&] { Write_File(pdf, "PDF neu"); };
    const auto other_refreshes = [&] {
        Write_Beside(input, "neu");
        Write_Beside(list, "Liste neu");
        std::filesystem::remove(pdf);
    };
    const struct {
        const char *what;
        std::vector<std::function<void()>> steps;
        const char *input, *list, *plot, *pdf;  // none: the file is not there
    } cases[] = {
        {"the session's preview alone", {session_writes}, "alt", "Liste alt", "Plot alt", "PDF alt"},
        {"the input saved elsewhere", {other_saves_input}, "neu", nullptr, nullptr, nullptr},
        {"a preview, then the input saved elsewhere", {session_writes, other_saves_input}, "neu", nullptr, nullptr, nullptr},
        {"a preview, then another refresh", {session_writes, other_refreshes}, "neu", "Liste neu", nullptr, nullptr},
        {"another refresh, then a preview", {other_refreshes, session_writes}, "neu", "Liste neu", nullptr, nullptr},
        {"the input saved elsewhere, the PDF found written anew in place",
         {other_saves_input, other_writes_pdf_in_place}, "neu", nullptr, nullptr, "PDF neu"},
        {"a preview, the input saved elsewhere, the session's PDF written anew in place",
         {session_writes, other_saves_input, other_writes_pdf_in_place}, "neu", nullptr, nullptr, "PDF neu"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Name_Position(dir);
        plot = TypV_IM_Start.plot_file_name;
        Write_File(input, "alt");
        Write_File(list, "Liste alt");
        Write_File(plot, "Plot alt");
        Write_File(pdf, "PDF alt");
        Keep_Session_Outputs();
        for (const auto &step : c.steps) step();
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        const std::pair<std::string, const char *> expected[] = {
            {input, c.input}, {list, c.list}, {plot, c.plot}, {pdf, c.pdf}};
        for (const auto &[name, text] : expected) {
            if (text) EXPECT_EQ(Read_File(name), text) << name;
            else EXPECT_FALSE(std::filesystem::exists(name)) << name;
        }
    }
    std::filesystem::remove_all(dir);
}

// The position TV01, file 1, in dir with its input "alt" and its list "Liste alt" (no plot file or
// PDF); the list's name.
std::string Position_With_List(const std::string &dir)
{
    const std::string prefix = Name_Position(dir);
    Write_File(prefix + "_01.INP", "alt");
    Write_File(prefix + "_01.OLI", "Liste alt");
    return prefix + "_01.OLI";
}

// The lock of another sheet, as that sheet holds it: its own open file of the lock, locked.
struct Other_Sheet_Lock {
    int fd = -1;
    Other_Sheet_Lock(const std::string &name, const std::string &record)
    {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(::write(fd, record.data(), record.size()), static_cast<ssize_t>(record.size()));
    }
    void Free() { ::close(std::exchange(fd, -1)); }
    ~Other_Sheet_Lock() { Free(); }
};

// A sheet that opens a position another sheet holds is told so (the other's process and time), and
// at its end without saving removes only the list it wrote where it still stands as written: what
// the holding sheet put back, or wrote meanwhile, stays. Once the other sheet has ended, the next
// write takes the lock over and the list found then is put back at the end.
TEST(SessionOutputs, SheetThatDoesNotHoldThePositionRemovesOnlyItsOwn)
{
    const std::string dir = Scratch_Path("session_outputs_two_sheets");
    const std::string lock = dir + "/TV01_01.LCK";
    const struct {
        const char *what;
        bool other_ends_first;   // the holding sheet ends (its lock freed) before this one writes
        const char *after_write;  // what the holding sheet then writes under the list's name (none: nothing)
        const char *list;         // the list at the end (none: not there)
    } cases[] = {
        {"this sheet's preview stands", false, nullptr, nullptr},
        {"the holding sheet put its list back", false, "Liste alt", "Liste alt"},
        {"the holding sheet previewed after", false, "Liste der anderen", "Liste der anderen"},
        {"the holding sheet ended before this one wrote", true, nullptr, "Liste alt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = Position_With_List(dir);
        Other_Sheet_Lock other(lock, "Prozess 4242 seit 1700000000\n");
        const Session_Opening opening = Keep_Session_Outputs();
        EXPECT_TRUE(opening.held);
        EXPECT_EQ(opening.held_by.process, 4242);
        EXPECT_EQ(opening.held_by.opened, 1700000000);
        if (c.other_ends_first) other.Free();
        Keep_Outputs_Before_Session_Writes();
        Write_Beside(list, "Liste der Sitzung");
        Note_Session_List_Written(false);
        if (c.after_write) Write_Beside(list, c.after_write);
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
        if (c.list) EXPECT_EQ(Read_File(list), c.list);
        else EXPECT_FALSE(std::filesystem::exists(list));
        EXPECT_EQ(Read_File(dir + "/TV01_01.INP"), "alt");
    }
    std::filesystem::remove_all(dir);
}

// A lock file that no process holds is what a sheet that was killed left: its list and PDF of edits
// not saved, named with their stamps as written, are removed where they still stand so (and named
// to the opening); one written anew since is another's and stays. The sheet then holds the lock, and
// its end frees it: no lock file stays.
TEST(SessionOutputs, OpeningRemovesWhatAKilledSheetLeft)
{
    const std::string dir = Scratch_Path("session_outputs_killed_sheet");
    const std::string list = Position_With_List(dir), pdf = dir + "/TV01_01.pdf", lock = dir + "/TV01_01.LCK";
    for (const bool pdf_written_anew : {false, true}) {
        SCOPED_TRACE(pdf_written_anew ? "the PDF written anew since" : "both as the killed sheet left them");
        Position_With_List(dir);
        Write_File(list, "Liste der abgebrochenen Sitzung");
        Write_File(pdf, "PDF der abgebrochenen Sitzung");
        Position_Lock_Record killed{31337, 1700000000, {{list, Get_File_Stamp(list)}, {pdf, Get_File_Stamp(pdf)}}};
        Write_File(lock, Format_Position_Lock(killed));
        if (pdf_written_anew) Write_File(pdf, "PDF eines anderen Programms");
        const Session_Opening opening = Keep_Session_Outputs();
        EXPECT_FALSE(opening.held);
        EXPECT_EQ(opening.gone_process, 31337);
        EXPECT_FALSE(std::filesystem::exists(list));
        EXPECT_EQ(opening.removed.front(), list);
        EXPECT_EQ(opening.removed.size(), pdf_written_anew ? 1u : 2u);
        EXPECT_EQ(std::filesystem::exists(pdf), pdf_written_anew);
        Position_Lock_Record now;
        ASSERT_TRUE(Parse_Position_Lock(Read_File(lock), &now));
        EXPECT_EQ(now.process, static_cast<long long>(::getpid()));
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
        EXPECT_FALSE(std::filesystem::exists(lock));
    }
    std::filesystem::remove_all(dir);
}

// A lock file is text any program may write into the position's folder. One left there that names
// other files with their stamps as they stand (the input itself, another file of the folder, a file
// of another folder) removes none of them: only the position's own list, plot file and PDF go, each
// where the lock records its file as it stands.
TEST(SessionOutputs, LockLeftRemovesNoFileButThePositionsOwn)
{
    const std::string dir = Scratch_Path("session_outputs_lock_names");
    const std::string other_dir = Scratch_Path("session_outputs_lock_names_other");
    std::filesystem::remove_all(other_dir);
    std::filesystem::create_directories(other_dir);
    const std::string list = Position_With_List(dir), input = dir + "/TV01_01.INP", lock = dir + "/TV01_01.LCK";
    const std::string elsewhere = other_dir + "/Bericht.txt", notes = dir + "/Notizen.txt";
    Write_File(elsewhere, "Bericht");
    Write_File(notes, "Notizen");
    Position_Lock_Record left{31337, 1700000000,
                              {{input, Get_File_Stamp(input)},
                               {elsewhere, Get_File_Stamp(elsewhere)},
                               {notes, Get_File_Stamp(notes)},
                               {list, Get_File_Stamp(list)}}};
    Write_File(lock, Format_Position_Lock(left));
    const Session_Opening opening = Keep_Session_Outputs();
    EXPECT_EQ(opening.removed, std::vector<std::string>{list});
    EXPECT_TRUE(opening.kept_back.empty());
    EXPECT_EQ(Read_File(input), "alt");
    EXPECT_EQ(Read_File(elsewhere), "Bericht");
    EXPECT_EQ(Read_File(notes), "Notizen");
    EXPECT_FALSE(std::filesystem::exists(list));
    EXPECT_EQ(Restore_Session_Outputs(), 0);
    Release_Session_Lock();
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(other_dir);
}

}  // namespace
