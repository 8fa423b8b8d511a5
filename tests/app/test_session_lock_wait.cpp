// The wait for a refresh run that holds a position's lock: its settings, what its waiter is told and
// when, how it ends (the run frees the lock, the waiter gives up, the limit is reached), and a lock
// held under the record of a process that is gone, which no wait is for and no message names as
// its holder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/session_lock.h"
#include "support/env_setting.h"
#include "support/files.h"
#include "other_sheet_lock.h"

namespace {

// 1700000000 s after 1970 is 14.11.2023 22:13:20 UTC.
constexpr long long Opened = 1700000000;
const std::string Opened_UTC = "14.11.2023 22:13";

}  // namespace

// Limit and note period in seconds with a decimal point; anything else keeps the default and is
// said, naming the variable, its text and the default.
TEST(LockWaitSettings, SecondsOrTheDefaultWithAWord)
{
    struct Case {
        const char *limit, *note;
        long long limit_ms, note_ms;
        bool limit_said, note_said;
    };
    const Case cases[] = {
        {nullptr, nullptr, 600000, 60000, false, false},
        {"600", "60", 600000, 60000, false, false},
        {"2.5", "0.25", 2500, 250, false, false},
        {"86400", "0.0004", 86400000, 1, false, false},  // 0.4 ms: the least wait of 1 ms
        {"86401", "61", 600000, 60000, true, true},
        {"0", "-1", 600000, 60000, true, true},
        {"1e3", "0x10", 600000, 60000, true, true},
        {" 5", "5 ", 600000, 60000, true, true},
        {"", ".", 600000, 60000, true, true},
        {"1.2.3", "abc", 600000, 60000, true, true},
        {"0.000", "12,5", 600000, 60000, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.limit ? c.limit : "(none)") + " / " + (c.note ? c.note : "(none)"));
        const Env_Setting limit("TYPV_LOCK_WAIT_SECONDS", c.limit), note("TYPV_LOCK_NOTE_SECONDS", c.note);
        testing::internal::CaptureStderr();
        const Position_Lock_Wait_Settings s = Get_Position_Lock_Wait_Settings();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.limit_ms, c.limit_ms);
        EXPECT_EQ(s.note_ms, c.note_ms);
        std::string expected;
        if (c.limit_said)
            expected += std::string("typverb_im: TYPV_LOCK_WAIT_SECONDS=\"") + c.limit +
                        "\" ist keine Zahl von Sekunden über 0 bis 86400; es gelten 600 Sekunden\n";
        if (c.note_said)
            expected += std::string("typverb_im: TYPV_LOCK_NOTE_SECONDS=\"") + c.note +
                        "\" ist keine Zahl von Sekunden über 0 bis 60; es gelten 60 Sekunden\n";
        EXPECT_EQ(said, expected);
    }
}

// A holder is named with its process and since when; a record of a process that is gone (or of a
// number no process can have), or of a number that a process started after the record has now (the
// writer ended, its number was given again: here this test's own under a record of 2023), is named
// as what the file says, never as the holder; a file that names no process says so.
TEST(LockHolder, AProcessThatIsGoneIsNotNamedAsTheHolder)
{
    const Env_Setting tz("TZ", "UTC");
    const long long self = ::getpid(), gone = Gone_Process(), now = Opened_Now();
    struct Case {
        long long process, opened;
        Position_Lock_Holder holder;
        std::string said, said_end;
    };
    const Case cases[] = {
        {self, now, LOCK_HOLDER_REFRESH, " (Prozess " + std::to_string(self) + " seit " + Moment_UTC(now) + ")", ""},
        {gone, Opened, LOCK_HOLDER_OTHER_PROGRAM,
         " (die Sperrdatei nennt Prozess " + std::to_string(gone) + " seit " + Opened_UTC +
             ", der auf diesem Rechner nicht läuft)", ""},
        {99999999999LL, Opened, LOCK_HOLDER_OTHER_PROGRAM,
         " (die Sperrdatei nennt Prozess 99999999999 seit " + Opened_UTC + ", der auf diesem Rechner nicht läuft)", ""},
        {self, Opened, LOCK_HOLDER_OTHER_PROGRAM,
         " (die Sperrdatei nennt Prozess " + std::to_string(self) + " seit " + Opened_UTC +
             "; ein Prozess dieser Nummer läuft erst seit ",
         " und hat sie nicht geschrieben)"},
        {0, Opened, LOCK_HOLDER_UNNAMED, " (die Sperrdatei nennt keinen Prozess)", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.process) + " seit " + std::to_string(c.opened));
        const Position_Lock_Record record{c.process, c.opened, {}, true};
        EXPECT_EQ(Is_Position_Lock_Holder_Gone(record), c.holder == LOCK_HOLDER_OTHER_PROGRAM);
        EXPECT_EQ(Find_Position_Lock_Holder(record), c.holder);
        const std::string said = Describe_Position_Lock_Holder(record);
        if (c.said_end.empty()) {
            EXPECT_EQ(said, c.said);
            continue;
        }
        // The moment the process of that number started: this test's, after the record's.
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
        ASSERT_GE(said.size(), c.said.size() + c.said_end.size()) << said;
        EXPECT_EQ(said.substr(said.size() - c.said_end.size()), c.said_end) << said;
        const std::string started = said.substr(c.said.size(), said.size() - c.said.size() - c.said_end.size());
        EXPECT_EQ(started.size(), Opened_UTC.size()) << said;
        EXPECT_NE(started, Opened_UTC);
    }
}

TEST(LockHolder, TimesWaitedInMinutesAndSeconds)
{
    const std::pair<long long, const char *> cases[] = {
        {0, "0:00 min"}, {999, "0:00 min"}, {59999, "0:59 min"}, {60000, "1:00 min"}, {600000, "10:00 min"},
        {3725000, "62:05 min"}};
    for (const auto &[ms, text] : cases) EXPECT_EQ(Format_Lock_Wait_Time(ms), text) << ms;
}

namespace {

class Lock_Wait : public testing::Test {
protected:
    void SetUp() override
    {
        dir = Scratch_Path(std::string("lock_wait_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        lock = dir + "/TV01_01.LCK";
    }
    void TearDown() override
    {
        Set_Position_Lock_Waiter(nullptr);
        Free_Position_Lock();
        std::filesystem::remove_all(dir);
    }
    std::string dir, lock;
    const Env_Setting tz{"TZ", "UTC"};
};

}  // namespace

// What a lock that another holds gives a request, by its holder, the waiter and the request: a
// refresh run that runs is waited for while this process has a waiter, which is told at once
// (BEGUN) and at each step after; it ends when the run frees the lock (TAKEN, the record left then
// taken over) or the waiter gives up (WAIT_ENDED, the refusal says so and after how long). A sheet,
// a record of a process that is gone or whose number a process that started after it has now, a
// process without a waiter or a request that does not wait find the lock held at once. The lock
// file stays as the holder wrote it wherever it is not taken.
TEST_F(Lock_Wait, ARunningRefreshRunIsWaitedForByAWaiter)
{
    const long long self = ::getpid(), gone = Gone_Process(), now = Opened_Now();
    enum Waiter_Kind { NONE, GIVES_UP, FREES_AT_THIRD };
    struct Case {
        const char *what;
        long long process, opened;
        bool refresh, wait;
        Waiter_Kind waiter;
        Position_Lock_State state;
        std::vector<Position_Lock_Wait_Moment> told;
    };
    const Case cases[] = {
        {"the waiter gives up", self, now, true, true, GIVES_UP, POSITION_LOCK_WAIT_ENDED, {LOCK_WAIT_BEGUN}},
        {"the run ends", self, now, true, true, FREES_AT_THIRD, POSITION_LOCK_TAKEN,
         {LOCK_WAIT_BEGUN, LOCK_WAIT_STEP, LOCK_WAIT_STEP}},
        {"a sheet holds it", self, now, false, true, GIVES_UP, POSITION_LOCK_HELD, {}},
        {"the record's process is gone", gone, Opened, true, true, GIVES_UP, POSITION_LOCK_HELD, {}},
        {"the record's number is another process's now", self, Opened, true, true, GIVES_UP, POSITION_LOCK_HELD, {}},
        {"no waiter", self, now, true, true, NONE, POSITION_LOCK_HELD, {}},
        {"a request that does not wait", self, now, true, false, GIVES_UP, POSITION_LOCK_HELD, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string record = Lock_Record_Text(c.process, c.opened, c.refresh);
        Other_Sheet_Lock other(lock, record);
        std::vector<Position_Lock_Wait> told;
        if (c.waiter == NONE) Set_Position_Lock_Waiter(nullptr);
        else
            Set_Position_Lock_Waiter([&](const Position_Lock_Wait &wait) {
                told.push_back(wait);
                if (c.waiter == FREES_AT_THIRD && told.size() == 3) other.Free();
                return c.waiter != GIVES_UP;
            });
        Position_Lock_Record found;
        std::string refusal;
        EXPECT_EQ(Take_Position_Lock(lock, Position_Lock_Request{false, c.wait}, &found, &refusal), c.state);
        EXPECT_EQ(found.process, c.process);
        EXPECT_EQ(found.refresh, c.refresh);
        std::vector<Position_Lock_Wait_Moment> moments;
        for (const Position_Lock_Wait &wait : told) {
            moments.push_back(wait.moment);
            EXPECT_EQ(wait.holder.process, c.process);
            EXPECT_EQ(wait.limit_ms, 600000);
        }
        EXPECT_EQ(moments, c.told);
        if (c.state == POSITION_LOCK_WAIT_ENDED)
            EXPECT_EQ(refusal, "eine Neuberechnung (Prozess " + std::to_string(self) + " seit " + Moment_UTC(now) +
                                   ") hält sie noch; das Warten wurde nach 0:00 min aufgegeben");
        else
            EXPECT_EQ(refusal, "");
        if (c.state == POSITION_LOCK_TAKEN) {
            EXPECT_EQ(Read_File(lock).rfind("Prozess " + std::to_string(self) + " seit ", 0), 0u);
            Free_Position_Lock();
            EXPECT_FALSE(std::filesystem::exists(lock));
        } else {
            EXPECT_EQ(Read_File(lock), record);
        }
        other.Free();
        std::filesystem::remove(lock);
    }
}

// A waiter that never gives up waits up to the limit: it is told at once, then at every note's
// period, and the wait ends no earlier than the limit, its refusal naming the run and the limit.
// (Limit 0.45 s and a note every 0.1 s: at least two notes come after the first, whatever the
// machine's load, as the wait looks ten times a second.)
TEST_F(Lock_Wait, TheLimitEndsAWaitThatIsNeverGivenUp)
{
    const Env_Setting limit("TYPV_LOCK_WAIT_SECONDS", "0.45"), note("TYPV_LOCK_NOTE_SECONDS", "0.1");
    const long long now = Opened_Now();
    Other_Sheet_Lock other(lock, Lock_Record_Text(::getpid(), now, true));
    std::vector<Position_Lock_Wait> told;
    Set_Position_Lock_Waiter([&](const Position_Lock_Wait &wait) {
        told.push_back(wait);
        return true;
    });
    Position_Lock_Record found;
    std::string refusal;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Take_Position_Lock(lock, Position_Lock_Request{true, true}, &found, &refusal), POSITION_LOCK_WAIT_ENDED);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
    EXPECT_EQ(refusal, "eine Neuberechnung (Prozess " + std::to_string(::getpid()) + " seit " + Moment_UTC(now) +
                           ") hält sie noch nach 0:00 min, der längsten Wartezeit");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front().moment, LOCK_WAIT_BEGUN);
    int notes = 0;
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].limit_ms, 450);
        EXPECT_LT(told[i].waited_ms, 450);
        if (i > 0) {
            EXPECT_NE(told[i].moment, LOCK_WAIT_BEGUN);
            EXPECT_GE(told[i].waited_ms, told[i - 1].waited_ms);
        }
        notes += told[i].moment == LOCK_WAIT_GOES_ON;
    }
    EXPECT_GE(notes, 2);
}

// A process that runs and whose number stands in a refresh run's record, but that does not hold the
// lock file open, is no holder of this program's (the lock is another program's, and the record was
// copied or written by hand): it is named so and never waited for. A process that holds the file
// open (a child that took the lock's descriptor with it) is the refresh run it says it is.
TEST_F(Lock_Wait, ALiveProcessThatDoesNotHoldTheLockIsAnotherProgram)
{
    const long long now = Opened_Now();
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "the named process holds the lock file" : "the named process holds no lock file");
        std::unique_ptr<Other_Sheet_Lock> other;
        if (holds) other = std::make_unique<Other_Sheet_Lock>(lock, "");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::pause();
            ::_exit(0);
        }
        const std::string record = Lock_Record_Text(child, now, true);
        if (holds) ASSERT_EQ(::pwrite(other->fd, record.data(), record.size(), 0), static_cast<ssize_t>(record.size()));
        else other = std::make_unique<Other_Sheet_Lock>(lock, record);
        int waits = 0;
        Set_Position_Lock_Waiter([&](const Position_Lock_Wait &) {
            ++waits;
            return false;
        });
        Position_Lock_Record found;
        std::string refusal;
        EXPECT_EQ(Take_Position_Lock(lock, Position_Lock_Request{false, true}, &found, &refusal),
                  holds ? POSITION_LOCK_WAIT_ENDED : POSITION_LOCK_HELD);
        EXPECT_EQ(waits, holds ? 1 : 0);
        EXPECT_EQ(found.process, child);
        EXPECT_EQ(Find_Position_Lock_Holder(found), holds ? LOCK_HOLDER_REFRESH : LOCK_HOLDER_OTHER_PROGRAM);
        const std::string process = "Prozess " + std::to_string(child) + " seit " + Moment_UTC(now);
        EXPECT_EQ(Describe_Position_Lock_Holder(found),
                  holds ? " (" + process + ")" : " (die Sperrdatei nennt " + process + ", der sie nicht offen hält)");
        EXPECT_EQ(Read_File(lock), record);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        other.reset();
        std::filesystem::remove(lock);
    }
}
