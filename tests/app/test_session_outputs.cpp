// The position's list, plot file and PDF as the sheet session found them: what is no regular file
// under their names (a named pipe) is left alone at once, and the plot file beside it is put back;
// what the session could not put back stops its writes; what it puts back has the permissions it
// had; where another program saved the input meanwhile, nothing of the input as it was comes back;
// the copies that killed writes left go at the next opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/session_outputs.h"
#include "base/filenames.h"
#include "frame/start_record.h"
#include "support/files.h"
#include "support/second_user.h"
#include "support/special_files.h"
#include "other_sheet_lock.h"
#include "unkept_outputs.h"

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

// What stands under the lock's name and is no lock of this program's: a link to the input, a
// folder, a file of other text, and a second link of the position's own input, of another
// position's input or of a file outside the folder (any of them would have taken the lock's record
// in place of its bytes). The session opens, writes and ends without saving; whatever the name stands
// for comes out as it was, byte for byte, as do the files it shares with, the input and the list.
TEST(SessionOutputs, LockNameThatIsNoLockIsNeverWrittenInto)
{
    const std::string dir = Scratch_Path("session_outputs_no_lock");
    const std::string other_dir = Scratch_Path("session_outputs_no_lock_other");
    const std::string lock = dir + "/TV01_01.LCK", input = dir + "/TV01_01.INP", second = dir + "/TV01_02.INP";
    const std::string elsewhere = other_dir + "/Bericht.txt";
    const struct {
        const char *what;
        std::function<void()> make;
        std::string shared;  // the file the lock's name shares its bytes with (none: "")
    } cases[] = {
        {"a symbolic link to the input", [&] { std::filesystem::create_symlink("TV01_01.INP", lock); }, input},
        {"a folder", [&] { std::filesystem::create_directory(lock); }, ""},
        {"a file of other text", [&] { Write_File(lock, "Notizen zur Position\n"); }, lock},
        {"a second link of the position's own input", [&] { ASSERT_EQ(::link(input.c_str(), lock.c_str()), 0); }, input},
        {"a second link of another position's input", [&] { ASSERT_EQ(::link(second.c_str(), lock.c_str()), 0); },
         second},
        {"a second link of a file outside the folder", [&] { ASSERT_EQ(::link(elsewhere.c_str(), lock.c_str()), 0); },
         elsewhere},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = Position_With_List(dir);
        std::filesystem::remove_all(other_dir);
        std::filesystem::create_directories(other_dir);
        Write_File(input, "Position 1: Lk 1 M = 85.0\n");
        Write_File(second, "Position 2: Lk 1 M = 47.18\n");
        Write_File(elsewhere, "Bericht\n");
        c.make();
        const std::string shared_before = c.shared.empty() ? "" : Read_File(c.shared);
        Keep_Session_Outputs();
        Keep_Outputs_Before_Session_Writes();
        Restore_Session_Outputs();
        Release_Session_Lock();
        if (!c.shared.empty()) {
            EXPECT_EQ(Read_File(c.shared), shared_before) << c.shared;
        }
        EXPECT_EQ(Read_File(input), "Position 1: Lk 1 M = 85.0\n");
        EXPECT_EQ(Read_File(second), "Position 2: Lk 1 M = 47.18\n");
        EXPECT_EQ(Read_File(elsewhere), "Bericht\n");
        EXPECT_EQ(Read_File(list), "Liste alt");
        std::error_code error;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock, error))) << "the name stays";
    }
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(other_dir);
}

// A lock file that a process which is gone left (an empty one, or one naming the list of edits not
// saved, as an end by a shortage of memory leaves it) belongs to another user, mode 644: the next
// session takes it over all the same, replacing it by a lock file of its own, and never writes into
// the other user's file (a second link to it shows its bytes and owner). The list it named goes; the
// session's end removes its own lock file, and the next opening finds none.
TEST(SessionOutputs, StaleLockOfAnotherUserIsTakenOverNotWritten)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to be made";
    const std::string dir = Scratch_Path("session_outputs_stale_lock");
    const std::string lock = dir + "/TV01_01.LCK", kept_link = dir + "/Sperre_des_Kollegen";
    for (const bool names_list : {false, true}) {
        SCOPED_TRACE(names_list ? "naming the list it wrote" : "empty");
        const std::string list = Position_With_List(dir);
        Position_Lock_Record left{31337, 1700000000, {}};
        if (names_list) {
            Write_File(list, "Liste der abgebrochenen Sitzung");
            left.written.emplace_back(list, Get_File_Stamp(list));
        }
        const std::string text = names_list ? Format_Position_Lock(left) : "";
        Write_File(lock, text);
        ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
        ASSERT_EQ(::link(lock.c_str(), kept_link.c_str()), 0);
        const Session_Opening opening = Keep_Session_Outputs();
        EXPECT_FALSE(opening.held);
        EXPECT_EQ(opening.gone_process, names_list ? 31337 : 0);
        EXPECT_EQ(std::filesystem::exists(list), !names_list);
        Position_Lock_Record now;
        ASSERT_TRUE(Parse_Position_Lock(Read_File(lock), &now));
        EXPECT_EQ(now.process, static_cast<long long>(::getpid()));
        struct stat taken, other;
        ASSERT_EQ(::stat(lock.c_str(), &taken), 0);
        ASSERT_EQ(::stat(kept_link.c_str(), &other), 0);
        EXPECT_EQ(taken.st_uid, ::geteuid());
        EXPECT_EQ(other.st_uid, 65534u);
        EXPECT_EQ(Read_File(kept_link), text);
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
        EXPECT_FALSE(std::filesystem::exists(lock));
        EXPECT_EQ(Read_File(kept_link), text);
    }
    std::filesystem::remove_all(dir);
}

// A list, plot file and PDF that another program writes beside the unchanged input while the
// session stands, under names that had no file at the start (the desktop's refresh run with its
// PDF): the session's end without saving leaves them, as it found none of its own there. Where the
// session wrote its own after them, its own goes and nothing is put back.
TEST(SessionOutputs, FilesAnotherProgramWroteUnderNewNamesStay)
{
    const std::string dir = Scratch_Path("session_outputs_other_run");
    const std::string prefix = dir + "/TV01", input = prefix + "_01.INP", list = prefix + "_01.OLI";
    const std::string pdf = prefix + "_01.pdf";
    for (const bool session_wrote_after : {false, true}) {
        SCOPED_TRACE(session_wrote_after ? "the session wrote its own after" : "the other program's alone");
        Name_Position(dir);
        const std::string plot = TypV_IM_Start.plot_file_name;
        Write_File(input, "alt");
        Keep_Session_Outputs();
        Write_Beside(list, "Liste des anderen Laufs");
        Write_Beside(plot, "Plot des anderen Laufs");
        Write_Beside(pdf, "PDF des anderen Laufs");
        if (session_wrote_after) {
            Keep_Outputs_Before_Session_Writes();
            Write_Beside(list, "Liste der Sitzung");
            Note_Session_List_Written(false);
        }
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
        if (session_wrote_after) {
            EXPECT_FALSE(std::filesystem::exists(list));
        } else {
            EXPECT_EQ(Read_File(list), "Liste des anderen Laufs");
        }
        EXPECT_EQ(Read_File(plot), "Plot des anderen Laufs");
        EXPECT_EQ(Read_File(pdf), "PDF des anderen Laufs");
        EXPECT_EQ(Read_File(input), "alt");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

// Under the name of the list, the plot file or the PDF stands what the session could not put back
// as it was: a named pipe, a link to /dev/null or to the input (a file the session cannot read, as
// a second user: SharedFolderKeepsAndPutsBackAColleaguesList).
// The opening names it with why; every write is refused with the same words, and a save would
// remove none of the files beside the input; the end leaves it as it stood. Once it is gone, the
// next write goes on, and the name is the session's to put back as any other.
TEST(SessionOutputs, OutputNameThatCannotBeKeptStopsEveryWrite)
{
    const std::string dir = Scratch_Path("session_outputs_not_kept");
    for (const Unkept_Output_Kind &kind : Unkept_Output_Kinds()) {
        for (const int which : {0, 1, 2}) {
            const std::string prefix = Name_Position(dir);
            const std::string names[3] = {prefix + "_01.OLI", TypV_IM_Start.plot_file_name, prefix + "_01.pdf"};
            SCOPED_TRACE(std::string(kind.what) + " under " + names[which]);
            Write_File(prefix + "_01.INP", "alt");
            for (int i = 0; i < 3; ++i)
                if (i != which) Write_File(names[i], "Datei der Position");
            kind.make(names[which]);
            const std::string stood = Describe_Output(names[which]);
            const std::vector<std::string> refused = {names[which] + " " + kind.words};
            const Session_Opening opening = Keep_Session_Outputs();
            EXPECT_EQ(opening.not_kept, refused);
            Session_Write_Refusal refusal;
            EXPECT_FALSE(Keep_Outputs_Before_Session_Writes(&refusal));
            EXPECT_TRUE(refusal.lock.empty());
            EXPECT_EQ(refusal.outputs, refused);
            std::string kept_beside;
            EXPECT_FALSE(Remove_Outputs_Before_Input_Replaced(&kept_beside));
            EXPECT_EQ(kept_beside, refused.front());
            for (int i = 0; i < 3; ++i)
                if (i != which) {
                    EXPECT_EQ(Read_File(names[i]), "Datei der Position") << names[i];
                }
            EXPECT_EQ(Restore_Session_Outputs(), 0);
            EXPECT_EQ(Describe_Output(names[which]), stood);
            std::filesystem::remove(names[which]);
            EXPECT_TRUE(Keep_Outputs_Before_Session_Writes(&refusal));
            EXPECT_TRUE(refusal.outputs.empty());
            Write_Beside(names[which], "Datei der Sitzung");
            Note_Session_List_Written(true);
            Note_Session_PDF_Written(names[2].c_str());
            EXPECT_EQ(Restore_Session_Outputs(), 0);
            EXPECT_FALSE(std::filesystem::exists(names[which]));
            Release_Session_Lock();
        }
    }
    std::filesystem::remove_all(dir);
}

// A list, plot file and PDF put back at the end without saving come back with the permissions and
// group they were found with (a list of mode 666 stays 666, a read-only one 444), not those of the
// session's files that stood there.
TEST(SessionOutputs, PutBackKeepsPermissionsAndGroup)
{
    const std::string dir = Scratch_Path("session_outputs_put_back_mode");
    const struct {
        mode_t mode;
        gid_t group;  // 0: the group the file is made with
    } cases[] = {{0666, 0}, {0640, 0}, {0444, 0}, {0660, 65534}};
    for (const auto &c : cases) {
        if (c.group != 0 && ::geteuid() != 0) continue;
        SCOPED_TRACE(std::to_string(c.mode) + " group " + std::to_string(c.group));
        const std::string prefix = Name_Position(dir);
        const std::string names[3] = {prefix + "_01.OLI", TypV_IM_Start.plot_file_name, prefix + "_01.pdf"};
        Write_File(prefix + "_01.INP", "alt");
        std::string found[3];
        for (int i = 0; i < 3; ++i) {
            Write_File(names[i], "gefunden " + std::to_string(i));
            if (c.group != 0) {
                ASSERT_EQ(::chown(names[i].c_str(), static_cast<uid_t>(-1), c.group), 0);
            }
            ASSERT_EQ(::chmod(names[i].c_str(), c.mode), 0);
            found[i] = Describe_Output(names[i]);
        }
        Keep_Session_Outputs();
        ASSERT_TRUE(Keep_Outputs_Before_Session_Writes());
        for (const std::string &name : names) Write_Beside(name, "Datei der Sitzung");
        Note_Session_List_Written(true);
        Note_Session_PDF_Written(names[2].c_str());
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Describe_Output(names[i]), found[i]) << names[i];
    }
    std::filesystem::remove_all(dir);
}

// A project folder that two engineers share: A (the test, root) computed the position; B (the
// second user, uid 65534, a real user of its own in a child process) opens it, writes the list, plot
// file and PDF of a preview and ends without saving. A regular file that B can read is kept and put
// back by its bytes and permissions: A's list of mode 644 in a folder everyone writes (umask 022),
// A's of mode 664 in a group's folder (umask 002, B in the group), and B's own list whose group B
// is not in (a folder chowned to B, files copied from another machine). Owner and group come back
// where the system lets B give them; where not, the file stays all the same and the session names it
// with the owner and group it has now. Only a file B cannot read (A's of mode 600) is refused: the
// opening and every write name it, and it stays as it was.
TEST(SessionOutputs, SharedFolderKeepsAndPutsBackAColleaguesList)
{
    std::string why;
    const std::string place = Second_User_Scratch(&why);
    if (place.empty()) GTEST_SKIP() << why;
    constexpr gid_t Group = 4242, Foreign_Group = 4243;
    const struct {
        const char *what;
        gid_t folder_group;      // 0: a folder everyone writes
        mode_t mask;             // B's umask
        uid_t owner;             // of the files found
        gid_t group;
        mode_t mode;
        std::vector<gid_t> b_groups;
        gid_t group_after;       // the group of the file put back
        const char *changed;     // what the session says of it, after the name
        const char *refused;     // where B cannot keep it: the words after the name
    } cases[] = {
        {"A's list of mode 644, folder 777, umask 022", 0, 022, 0, 0, 0644, {}, Second_User,
         " gehört jetzt uid 65534 statt uid 0 und hat die Gruppe gid 65534 statt gid 0", nullptr},
        {"A's list of mode 664, the group's folder, umask 002", Group, 002, 0, Group, 0664, {Group}, Group,
         " gehört jetzt uid 65534 statt uid 0", nullptr},
        {"B's list of a group B is not in", 0, 022, Second_User, Foreign_Group, 0644, {}, Second_User,
         " hat die Gruppe gid 65534 statt gid 4243", nullptr},
        {"A's list of mode 600", 0, 022, 0, 0, 0600, {}, 0, nullptr,
         " gehört einem anderen Benutzer (uid 0) und kann nicht gelesen werden (Permission denied)"},
    };
    const std::string dir = place + "/session_outputs_shared_folder";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string prefix = Name_Position(dir);
        Make_Shared_Folder(dir, c.folder_group);
        const std::string names[3] = {prefix + "_01.OLI", TypV_IM_Start.plot_file_name, prefix + "_01.pdf"};
        Write_File(prefix + "_01.INP", "alt");
        for (int i = 0; i < 3; ++i) {
            Write_File(names[i], "gefunden " + std::to_string(i));
            ASSERT_EQ(::chown(names[i].c_str(), c.owner, c.group), 0);
            ASSERT_EQ(::chmod(names[i].c_str(), c.mode), 0);
        }
        const bool ran = Run_As_Second_User(
            [&] {
                std::vector<std::string> refused;
                if (c.refused)
                    for (const std::string &name : names) refused.push_back(name + c.refused);
                const Session_Opening opening = Keep_Session_Outputs();
                EXPECT_TRUE(opening.refused.empty()) << opening.refused;
                EXPECT_EQ(opening.not_kept, refused);
                Session_Write_Refusal refusal;
                EXPECT_EQ(Keep_Outputs_Before_Session_Writes(&refusal), c.refused == nullptr);
                EXPECT_EQ(refusal.outputs, refused);
                if (!c.refused) {
                    for (const std::string &name : names) Write_Beside(name, "Datei der Sitzung");
                    Note_Session_List_Written(true);
                    Note_Session_PDF_Written(names[2].c_str());
                }
                std::vector<std::string> changed, said;
                if (c.changed)
                    for (const std::string &name : names) said.push_back(name + c.changed);
                EXPECT_EQ(Restore_Session_Outputs(&changed), 0);
                EXPECT_EQ(changed, said);
                Release_Session_Lock();
            },
            c.b_groups, c.mask);
        EXPECT_TRUE(ran) << "the second user's part failed (its messages are above)";
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            struct stat after;
            ASSERT_EQ(::lstat(names[i].c_str(), &after), 0);
            EXPECT_TRUE(S_ISREG(after.st_mode));
            EXPECT_EQ(Read_File(names[i]), "gefunden " + std::to_string(i));
            EXPECT_EQ(after.st_mode & 07777, c.mode);
            EXPECT_EQ(after.st_uid, c.refused ? c.owner : Second_User);
            EXPECT_EQ(after.st_gid, c.refused ? c.group : c.group_after);
        }
    }
    std::filesystem::remove_all(dir);
}

// A save or a preview killed while it wrote leaves its whole copy beside the file it was to replace
// ("TV01_01.INP~typverb-temp~" and six characters of its own, likewise beside the list, the plot
// file and the PDF, and beside the file a link at the input's name leads to). The next opening of
// the position removes them; a name without the program's marker is no copy of the program's and
// stays, whoever gave it (an editor's backup "TV01_01.INP~", an engineer's "TV01_01.INP~backup", a
// colleague's "TV01_01.INP~Kopie1", "TV01_01.OLI~backup"), and so does a copy that a live writer
// holds locked.
TEST(SessionOutputs, OpeningRemovesTheCopiesThatKilledWritesLeft)
{
    const std::string dir = Scratch_Path("session_outputs_leftovers");
    const std::string kept_in = Scratch_Path("session_outputs_leftovers_kept_in");
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the input a link to another folder" : "the input in the folder");
        const std::string prefix = Name_Position(dir);
        std::filesystem::remove_all(kept_in);
        std::filesystem::create_directories(kept_in);
        const std::string input = prefix + "_01.INP";
        const std::string input_file = linked ? kept_in + "/TV01_01.INP" : input;
        Write_File(input_file, "Position\n");
        if (linked) std::filesystem::create_symlink(input_file, input);
        const std::string mark = "~typverb-temp~";
        const std::vector<std::string> left = {input_file + mark + "Ab12Cd", prefix + "_01.OLI" + mark + "Xy34Zw",
                                               TypV_IM_Start.plot_file_name + mark + "Qr56St",
                                               prefix + "_01.pdf" + mark + "Uv78Wx"};
        for (const std::string &copy : left) Write_File(copy, "Position, neu\n");
        const std::vector<std::string> named = {input_file + "~", input_file + "~backup", input_file + "~Kopie1",
                                                prefix + "_01.OLI~backup", prefix + "_01.OLI~Xy34Zw"};
        for (const std::string &name : named) Write_File(name, "Sicherung\n");
        const std::string held = input_file + mark + "Held01";
        Write_File(held, "Kopie eines laufenden Programms\n");
        const int fd = ::open(held.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        Keep_Session_Outputs();
        for (const std::string &copy : left) EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
        for (const std::string &name : named) EXPECT_EQ(Read_File(name), "Sicherung\n") << name;
        EXPECT_TRUE(std::filesystem::exists(held));
        ::close(fd);
        EXPECT_EQ(Read_File(input_file), "Position\n");
        EXPECT_EQ(Restore_Session_Outputs(), 0);
        Release_Session_Lock();
    }
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(kept_in);
}
