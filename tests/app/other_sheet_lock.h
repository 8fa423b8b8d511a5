// The lock of a position as another sheet holds it while it runs, for tests of what a sheet or a
// refresh run does beside it.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
