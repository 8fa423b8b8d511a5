// The lock of a position that a sheet holds: the lock file beside the input, taken with flock so
// that the system frees it with the process that held it, and the record it holds.
#include "app/session_lock.h"

#include "files/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Held_Fd = -1;
std::string Held_Name;
Position_Lock_Record Held_Record;

// A lock file is a few lines; anything longer is no record of ours.
constexpr size_t Record_Limit = 64 * 1024;

std::string Read_Record_Text(int fd)
{
    std::string text;
    char block[4096];
    off_t at = 0;
    while (text.size() < Record_Limit) {
        const ssize_t n = ::pread(fd, block, sizeof block, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(block, static_cast<size_t>(n));
        at += n;
    }
    return text;
}

bool Write_Record_Text(int fd, const std::string& text)
{
    if (::ftruncate(fd, 0) != 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file open at fd is the one the name stands for: a sheet that ends removes its lock file, and
// one that opened the name just before holds a file nobody else sees.
bool Is_Named_File(int fd, const std::string& name)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && Is_Same_File_Identity(opened, named);
}

bool Parse_Whole(const std::string& line, const char* format, long long* a, long long* b)
{
    int used = 0;
    return std::sscanf(line.c_str(), format, a, b, &used) == 2 && static_cast<size_t>(used) == line.size();
}

// "Datei " then the stamp (seven fields) and the name after it.
bool Parse_Written_Line(const std::string& line, std::pair<std::string, File_Stamp>* written)
{
    const std::string head = "Datei ";
    if (line.compare(0, head.size(), head) != 0) return false;
    size_t at = head.size();
    for (int field = 0; field < 7 && at != std::string::npos; ++field) at = line.find(' ', at + 1);
    if (at == std::string::npos || at + 1 >= line.size()) return false;
    written->first = line.substr(at + 1);
    return Parse_File_Stamp(line.substr(head.size(), at - head.size()), &written->second);
}

}  // namespace

std::string Format_Position_Lock(const Position_Lock_Record& record)
{
    std::string text = "Prozess " + std::to_string(record.process) + " seit " + std::to_string(record.opened) + "\n";
    for (const auto& [name, stamp] : record.written)
        if (name.find('\n') == std::string::npos) text += "Datei " + Format_File_Stamp(stamp) + " " + name + "\n";
    return text;
}

bool Parse_Position_Lock(const std::string& text, Position_Lock_Record* record)
{
    Position_Lock_Record r;
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) return false;  // cut off while it was written
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (!Parse_Whole(line, "Prozess %lld seit %lld%n", &r.process, &r.opened) || r.process <= 0) return false;
            first = false;
            continue;
        }
        std::pair<std::string, File_Stamp> written;
        if (!Parse_Written_Line(line, &written)) return false;
        r.written.push_back(written);
    }
    if (first) return false;
    *record = r;
    return true;
}

Position_Lock_State Take_Position_Lock(const std::string& lock_name, Position_Lock_Record* found)
{
    *found = Position_Lock_Record{};
    if (Held_Fd >= 0) return POSITION_LOCK_TAKEN;
    for (int attempt = 0; attempt < 10; ++attempt) {
        // No link is followed: the lock is a file of the position's folder.
        const int fd = ::open(lock_name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return POSITION_LOCK_NONE;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            if (held) Parse_Position_Lock(Read_Record_Text(fd), found);
            ::close(fd);
            return held ? POSITION_LOCK_HELD : POSITION_LOCK_NONE;
        }
        if (!Is_Named_File(fd, lock_name)) {
            ::close(fd);
            continue;
        }
        // A record left there belongs to a process that is gone: the system freed its lock.
        if (!Parse_Position_Lock(Read_Record_Text(fd), found)) *found = Position_Lock_Record{};
        Held_Fd = fd;
        Held_Name = lock_name;
        Held_Record = Position_Lock_Record{static_cast<long long>(::getpid()), static_cast<long long>(std::time(nullptr)), {}};
        Write_Record_Text(fd, Format_Position_Lock(Held_Record));
        return POSITION_LOCK_TAKEN;
    }
    return POSITION_LOCK_NONE;
}

void Write_Position_Lock(const std::vector<std::pair<std::string, File_Stamp>>& written)
{
    if (Held_Fd < 0) return;
    Held_Record.written = written;
    Write_Record_Text(Held_Fd, Format_Position_Lock(Held_Record));
}

void Free_Position_Lock()
{
    if (Held_Fd < 0) return;
    // Removed while still locked: a sheet that opens the name meanwhile finds it gone and opens anew.
    ::unlink(Held_Name.c_str());
    ::close(Held_Fd);
    Held_Fd = -1;
    Held_Name.clear();
    Held_Record = Position_Lock_Record{};
}
