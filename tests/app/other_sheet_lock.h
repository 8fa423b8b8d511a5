// The lock of a position as another sheet or refresh run holds it while it runs, for tests of what
// a sheet or a refresh run does beside it; and the record such a lock holds.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <utility>

// The other sheet's own open file of the lock, locked, holding its record.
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

// A lock's record as a sheet (refresh false) or a refresh run writes it: its process and when it
// opened the position (seconds since 1970).
inline std::string Lock_Record_Text(long long process, long long opened, bool refresh)
{
    return "Prozess " + std::to_string(process) + " seit " + std::to_string(opened) + "\n" +
           (refresh ? "Neuberechnung\n" : "");
}

// A record's time as a holder that runs writes it: now, after its process started (a record older
// than its process is one of a number given again to another process).
inline long long Opened_Now() { return static_cast<long long>(std::time(nullptr)); }

// A moment as the messages say it where TZ is UTC: "14.11.2023 22:13".
inline std::string Moment_UTC(long long seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    char text[32] = "";
    if (::gmtime_r(&t, &utc)) std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &utc);
    return text;
}

// The number of a process that has ended: a child that ended at once, its status taken.
inline long long Gone_Process()
{
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}
