// Regular files read whole and bounded: what stands under a name is looked at before it is
// opened, the opened file is checked to be the one looked at, and its bytes are served from memory.
#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Special_Kind(mode_t mode)
{
    if (S_ISFIFO(mode)) return "eine benannte Pipe";
    if (S_ISCHR(mode)) return "ein Zeichengerät";
    if (S_ISBLK(mode)) return "ein Blockgerät";
    if (S_ISSOCK(mode)) return "ein Socket";
    return "eine Sonderdatei";
}

// "32 MiB", or the bytes of a limit that is no whole number of MiB.
std::string Limit_Text(long long limit)
{
    return limit % (1024 * 1024) == 0 ? std::to_string(limit / (1024 * 1024)) + " MiB" : std::to_string(limit) + " Bytes";
}

// The state of what a stat found: a regular file of its size goes on to be opened.
bool Accept_Status(const struct stat& status, long long limit, Regular_File_Refusal* r)
{
    if (S_ISDIR(status.st_mode)) {
        *r = {REGULAR_FILE_FOLDER, "ist ein Ordner"};
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        *r = {REGULAR_FILE_SPECIAL, "ist keine gewöhnliche Datei, sondern " + Special_Kind(status.st_mode)};
        return false;
    }
    if (status.st_size > limit) {
        *r = {REGULAR_FILE_TOO_LARGE, "ist größer als " + Limit_Text(limit)};
        return false;
    }
    return true;
}

void Refuse_Errno(int error, Regular_File_Refusal* r)
{
    if (error == ENOMEM) {
        if (const std::new_handler shortage = std::get_new_handler()) shortage();
    }
    if (error == ENOENT || error == ENOTDIR)
        *r = {REGULAR_FILE_MISSING, "fehlt"};
    else
        *r = {REGULAR_FILE_UNREADABLE, std::string("kann nicht gelesen werden (") + std::strerror(error) + ")"};
}

// Every byte of the open file up to the limit and one more: a file that grew past the limit since
// its size was looked at is refused as well.
bool Read_All(int fd, long long limit, std::string* bytes, Regular_File_Refusal* r)
{
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            Refuse_Errno(errno, r);
            return false;
        }
        if (static_cast<long long>(bytes->size()) + n > limit) {
            *r = {REGULAR_FILE_TOO_LARGE, "ist größer als " + Limit_Text(limit)};
            return false;
        }
        bytes->append(block, static_cast<size_t>(n));
    }
}

// The stream over the bytes in memory: reads, seeks and ftell as on the file.
struct Memory_File {
    std::string bytes;
    long long at = 0;
};

ssize_t Read_Memory(void* cookie, char* buffer, size_t size)
{
    Memory_File* m = static_cast<Memory_File*>(cookie);
    const long long left = static_cast<long long>(m->bytes.size()) - m->at;
    const size_t n = left > 0 ? std::min(size, static_cast<size_t>(left)) : 0;
    std::memcpy(buffer, m->bytes.data() + m->at, n);
    m->at += static_cast<long long>(n);
    return static_cast<ssize_t>(n);
}

int Seek_Memory(void* cookie, off64_t* offset, int whence)
{
    Memory_File* m = static_cast<Memory_File*>(cookie);
    const long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : static_cast<long long>(m->bytes.size());
    const long long to = base + *offset;
    if (to < 0) {
        errno = EINVAL;
        return -1;
    }
    m->at = to;
    *offset = to;
    return 0;
}

int Close_Memory(void* cookie)
{
    delete static_cast<Memory_File*>(cookie);
    return 0;
}

FILE* Open_Memory_File(Memory_File* m, Regular_File_Refusal* r)
{
    const cookie_io_functions_t io = {Read_Memory, nullptr, Seek_Memory, Close_Memory};
    FILE* file = ::fopencookie(m, "r", io);
    if (file == nullptr) {
        delete m;
        Refuse_Errno(ENOMEM, r);
    }
    return file;
}

} // namespace

bool Is_Same_File_Identity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Find_Not_Regular_File(const char* path, Regular_File_Refusal* refusal)
{
    struct stat status;
    Regular_File_Refusal found;
    if (path == nullptr || ::stat(path, &status) != 0 || Accept_Status(status, LLONG_MAX, &found)) return false;
    if (refusal) *refusal = found;
    return true;
}

int Read_Regular_File(const char* path, long long limit, std::string* bytes, Regular_File_Refusal* refusal)
{
    Regular_File_Refusal local;
    Regular_File_Refusal* r = refusal ? refusal : &local;
    *r = {};
    bytes->clear();
    struct stat named;
    if (path == nullptr || ::stat(path, &named) != 0) {
        Refuse_Errno(path ? errno : ENOENT, r);
        return 1;
    }
    if (!Accept_Status(named, limit, r)) return 1;
    // O_NONBLOCK: should a pipe or a device have taken the name since it was looked at, the open
    // returns at once and the check below refuses it.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Refuse_Errno(errno, r);
        return 1;
    }
    struct stat opened;
    bool ok = true;
    if (::fstat(fd, &opened) != 0) {
        Refuse_Errno(errno, r);
        ok = false;
    }
    ok = ok && Accept_Status(opened, limit, r);
    if (ok && !Is_Same_File_Identity(opened, named)) {
        *r = {REGULAR_FILE_UNREADABLE, "wurde beim Öffnen ersetzt"};
        ok = false;
    }
    try {
        // Room for the size looked at, so that the bytes are held once: growing by doubling would
        // hold up to three times a large position's bytes at the moment of a reallocation.
        if (ok) bytes->reserve(static_cast<size_t>(opened.st_size) + 1);
        ok = ok && Read_All(fd, limit, bytes, r);
    } catch (const std::bad_alloc&) {
        Refuse_Errno(ENOMEM, r);
        ok = false;
    }
    ::close(fd);
    if (!ok) bytes->clear();
    return ok ? 0 : 1;
}

FILE* Open_Regular_File(const char* path, Regular_File_Refusal* refusal)
{
    Regular_File_Refusal local;
    Regular_File_Refusal* r = refusal ? refusal : &local;
    Memory_File* m = new (std::nothrow) Memory_File;
    if (m == nullptr) {
        *r = {};
        Refuse_Errno(ENOMEM, r);
        return nullptr;
    }
    if (Read_Regular_File(path, Regular_File_Limit, &m->bytes, r) != 0) {
        delete m;
        return nullptr;
    }
    return Open_Memory_File(m, r);
}
