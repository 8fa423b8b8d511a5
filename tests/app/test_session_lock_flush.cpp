// The lock of a position on the disk: its record flushed before its name stands for it and the
// folder after, and the record of the files a save is about to remove flushed before any goes, so
// that a save cut off by a power cut leaves the next opening its reason; that record's flush failing
// is said to the save. A record cut off in its writing, a lock taken over from a holder that is
// gone, and temporaries a power cut left.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/session_lock.h"
#include "support/file_call_trace.h"
#include "support/files.h"

namespace {

// A process number no process has: above the system's limit of process numbers (2^22).
constexpr long long No_Process = 99999999;

}  // namespace

// Taken where none stands, the lock is linked to its name; taken over from a process that is gone,
// it is renamed over that one's file. Either way its record is written and flushed before, and the
// folder after; the file stays open (it is the lock) until freed.
TEST(LockFlush, LockRecordIsOnTheDiskBeforeItsName)
{
    struct Case {
        const char* what;
        const char* left;  // what a process that is gone left under the name; none: nothing
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"none stood", nullptr, Steps_Linked_On_Disk},
        {"one of a process that is gone", "Prozess 99999999 seit 1700000000\n",
         {"write", "fsync file", "rename", "fsync folder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string lock = Fresh_Scratch_Folder("lock_flush") + "/TV01_01.LCK";
        if (c.left) Write_File(lock, c.left);
        Position_Lock_Record found;
        std::string refusal;
        File_Call_Trace trace;
        ASSERT_EQ(Take_Position_Lock(lock, Position_Lock_Request{}, &found, &refusal), POSITION_LOCK_TAKEN) << refusal;
        EXPECT_EQ(trace.Steps_Of(lock), c.steps);
        EXPECT_EQ(found.process, c.left ? No_Process : 0);
        Free_Position_Lock();
    }
}

// The files a save removes are named in the lock, on the disk (the lock flushed, then its folder),
// before the save goes on; where the lock cannot be flushed the save learns the cause.
TEST(LockFlush, FilesASaveRemovesAreNamedOnTheDisk)
{
    const std::string lock = Fresh_Scratch_Folder("lock_going") + "/TV01_01.LCK";
    Position_Lock_Record found;
    std::string refusal;
    ASSERT_EQ(Take_Position_Lock(lock, Position_Lock_Request{}, &found, &refusal), POSITION_LOCK_TAKEN) << refusal;
    // The lock file is found by its inode: it was opened under the temporary's name, gone since.
    const ino_t inode = Inode_Of(lock), folder = Inode_Of(File_Call_Trace::Folder_Of(lock));
    {
        File_Call_Trace trace;
        EXPECT_EQ(Write_Position_Lock_Going({"TV01_01.OLI"}, File_Stamp{}), 0);
        std::vector<std::string> seen;
        for (const File_Call& c : trace.calls) {
            const std::string step = c.op + (c.inode == inode ? " lock" : c.inode == folder ? " folder" : " other");
            if (seen.empty() || seen.back() != step) seen.push_back(step);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"write lock", "fsync lock", "fsync folder"}));
        EXPECT_NE(Read_File(lock).find("Speichern entfernt TV01_01.OLI\n"), std::string::npos);
    }
    {
        File_Call_Trace trace;
        trace.fail_fsync = [&](const File_Call& fsync) { return fsync.inode == inode; };
        EXPECT_EQ(Write_Position_Lock_Going({"TV01_01.OLI", "TV01_01.pdf"}, File_Stamp{}), EIO);
    }
    Free_Position_Lock();
}

// A record shorter than the one it replaces, cut off right after it is written, before the lock file
// is cut to its length (a sheet killed there): the file reads as the new record, never as a line of
// the old one cut in two, which would make the whole record unreadable to the next opening.
TEST(LockFlush, ShorterRecordCutOffBeforeTheFileIsCutReadsAsTheNewOne)
{
    const std::string dir = Fresh_Scratch_Folder("lock_shorter");
    const std::string lock = dir + "/TV01_01.LCK", list = dir + "/TV01_01.OLI", pdf = dir + "/TV01_01.pdf";
    Write_File(list, "Liste der Sitzung\n");
    Write_File(pdf, "PDF der Sitzung\n");
    Position_Lock_Record found;
    std::string refusal;
    ASSERT_EQ(Take_Position_Lock(lock, Position_Lock_Request{}, &found, &refusal), POSITION_LOCK_TAKEN) << refusal;
    ASSERT_EQ(Write_Position_Lock({{list, Get_File_Stamp(list)}, {pdf, Get_File_Stamp(pdf)}}, {list}), 0);
    const ino_t inode = Inode_Of(lock);
    std::string written;
    {
        File_Call_Trace trace;
        trace.after_call = [&](const File_Call& call, int fd) {
            if (call.op != "write" || call.inode != inode) return;
            char block[4096];
            const ssize_t n = ::pread(fd, block, sizeof block, 0);
            written.assign(block, n > 0 ? static_cast<size_t>(n) : 0);
        };
        EXPECT_EQ(Write_Position_Lock({{list, Get_File_Stamp(list)}}, {}), 0);
    }
    Position_Lock_Record cut_off;
    ASSERT_TRUE(Parse_Position_Lock(written, &cut_off)) << written;
    EXPECT_EQ(cut_off.process, static_cast<long long>(::getpid()));
    ASSERT_EQ(cut_off.written.size(), 1u);
    EXPECT_EQ(cut_off.written[0].first, list);
    EXPECT_TRUE(cut_off.unedited.empty());
    Position_Lock_Record whole;
    ASSERT_TRUE(Parse_Position_Lock(Read_File(lock), &whole));
    EXPECT_EQ(Format_Position_Lock(whole), Format_Position_Lock(cut_off));
    Free_Position_Lock();
}

// A lock left by a process that is gone, naming a list of edits not saved and a list a save was
// about to remove: taken over to see to them (keep_left), the new lock names them too, so that a
// taker cut off before it removed them leaves them named to the next; taken over otherwise, it names
// only its own process.
TEST(LockFlush, LockTakenOverToSeeToWhatItNamesKeepsNamingIt)
{
    const std::string dir = Fresh_Scratch_Folder("lock_keep_left");
    const std::string lock = dir + "/TV01_01.LCK", list = dir + "/TV01_01.OLI";
    Write_File(list, "Liste der abgebrochenen Sitzung\n");
    Position_Lock_Record left{No_Process, 1700000000, {{list, Get_File_Stamp(list)}}};
    left.unedited = {list};
    left.going = {dir + "/TV01_01.pdf"};
    for (const bool keep_left : {true, false}) {
        SCOPED_TRACE(keep_left ? "to see to what it names" : "for itself");
        Write_File(lock, Format_Position_Lock(left));
        Position_Lock_Record found, now;
        std::string refusal;
        ASSERT_EQ(Take_Position_Lock(lock, Position_Lock_Request{false, false, keep_left}, &found, &refusal),
                  POSITION_LOCK_TAKEN)
            << refusal;
        EXPECT_EQ(Format_Position_Lock(found), Format_Position_Lock(left));
        ASSERT_TRUE(Parse_Position_Lock(Read_File(lock), &now));
        EXPECT_EQ(now.process, static_cast<long long>(::getpid()));
        Position_Lock_Record named = now;
        named.process = left.process;
        named.opened = left.opened;
        if (keep_left) {
            EXPECT_EQ(Format_Position_Lock(named), Format_Position_Lock(left));
        } else {
            EXPECT_TRUE(now.written.empty() && now.unedited.empty() && now.going.empty());
        }
        Free_Position_Lock();
    }
}

// Temporaries of lock files that a power cut left in the folder (unlocked, of this user) go when a
// lock of the folder is taken; one that a process holds locked while it makes its lock stays, and so
// does a name a person could have typed.
TEST(LockFlush, LockTemporariesAPowerCutLeftGoWhenALockIsTaken)
{
    const std::string dir = Fresh_Scratch_Folder("lock_temporaries");
    const std::string left = dir + "/LCK~typverb-temp~Ab3dE9", held = dir + "/LCK~typverb-temp~Zz9yY8",
                      typed = dir + "/LCK~Kopie";
    for (const std::string& name : {left, held, typed}) Write_File(name, "");
    const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    Position_Lock_Record found;
    std::string refusal;
    ASSERT_EQ(Take_Position_Lock(dir + "/TV01_02.LCK", Position_Lock_Request{}, &found, &refusal), POSITION_LOCK_TAKEN)
        << refusal;
    EXPECT_EQ(Names_In_Folder(dir), (std::vector<std::string>{"LCK~Kopie", "LCK~typverb-temp~Zz9yY8", "TV01_02.LCK"}));
    Free_Position_Lock();
    ::close(fd);
}
