// Temporaries beside a target file: exclusive creation under a random name, the lock that marks a
// live writer, and the rename that commits the copy.
#include "files/file_beside.h"

#include "files/stream_buffer.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <random>
#include <utility>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Beside_Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t Beside_Random_Length = 6;

// A file name has at most 255 bytes: the temporary of a target whose name leaves no room for the
// random part is made from the name's first bytes (cut before a UTF-8 sequence, never inside one),
// so that every target the folder can hold gets its temporary beside it.
constexpr size_t File_Name_Limit = 255;

std::string Beside_Stem(const std::string& name)
{
    const size_t room = File_Name_Limit - 1 - Beside_Random_Length;
    if (name.size() <= room) return name;
    size_t n = room;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return name.substr(0, n);
}

std::string Random_Beside_Suffix()
{
    static std::mt19937_64 engine(std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32));
    std::uniform_int_distribution<size_t> pick(0, sizeof Beside_Alphabet - 2);
    std::string suffix(1, '~');
    for (size_t i = 0; i < Beside_Random_Length; ++i) suffix += Beside_Alphabet[pick(engine)];
    return suffix;
}

// A copy is written through a buffer of 16 KB instead of one block of 4 KB: a list or plot file of
// some hundred kilobytes then takes a quarter of the writes. (A larger buffer saves little more
// and costs each run the first touch of its further pages, which here costs more than the writes
// it saves.) The buffers of the open copies are kept by their stream and released when
// Replace_File_By_Copy has closed it.
constexpr size_t Copy_Buffer_Size = 16 * 1024;
std::mutex Copy_Buffers_Lock;
std::vector<std::pair<FILE*, std::unique_ptr<char[]>>>& Copy_Buffers()
{
    static std::vector<std::pair<FILE*, std::unique_ptr<char[]>>> buffers;
    return buffers;
}

void Keep_Copy_Buffer(FILE* copy)
{
    std::unique_ptr<char[]> buffer = Give_Stream_Buffer(copy, Copy_Buffer_Size);
    if (!buffer) return;
    const std::lock_guard<std::mutex> hold(Copy_Buffers_Lock);
    try {
        Copy_Buffers().emplace_back(copy, std::move(buffer));
    } catch (const std::bad_alloc&) {
        // The stream keeps the buffer it was given; without a place in the list it stays until
        // the program ends instead of being released with the stream.
        buffer.release();
    }
}

// The buffer of a copy, out of the list: the caller releases it once the stream is closed.
std::unique_ptr<char[]> Take_Copy_Buffer(FILE* copy)
{
    const std::lock_guard<std::mutex> hold(Copy_Buffers_Lock);
    auto& buffers = Copy_Buffers();
    for (size_t i = 0; i < buffers.size(); ++i)
        if (buffers[i].first == copy) {
            std::unique_ptr<char[]> buffer = std::move(buffers[i].second);
            buffers.erase(buffers.begin() + static_cast<std::ptrdiff_t>(i));
            return buffer;
        }
    return nullptr;
}

// The copy takes the permissions of the regular file it replaces: a list the engineer made
// read-only stays read-only (a symlink at the name is replaced, not followed).
void Keep_Mode_Of(const std::string& path, FILE* copy)
{
    struct stat old;
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(::fileno(copy), old.st_mode & 0777);
}

} // namespace

bool Is_File_Beside_Name(const std::string& found, const std::string& name)
{
    if (found == name + ".new" || found == name + "~") return true;
    const std::string stem = Beside_Stem(name);
    if (found.size() < stem.size() + 1 || found.compare(0, stem.size(), stem) != 0 || found[stem.size()] != '~')
        return false;
    const std::string random = found.substr(stem.size() + 1);
    return random.size() == Beside_Random_Length &&
           random.find_first_not_of(Beside_Alphabet) == std::string::npos;
}

FILE* Create_File_Beside(const std::string& path, std::string* temp_path)
{
    if (path.empty() || temp_path == nullptr) return nullptr;
    const size_t slash = path.find_last_of('/');
    const size_t target = slash == std::string::npos ? 0 : slash + 1;
    const std::string stem = path.substr(0, target) + Beside_Stem(path.substr(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = stem + Random_Beside_Suffix();
        // O_EXCL: an existing name, a symlink among them, is never opened.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        FILE* file = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? ::fdopen(fd, "w") : nullptr;
        if (file == nullptr) {
            ::unlink(name.c_str());
            ::close(fd);
            return nullptr;
        }
        Keep_Copy_Buffer(file);
        *temp_path = name;
        return file;
    }
    errno = EEXIST;
    return nullptr;
}

int Replace_File_By_Copy(FILE* copy, const std::string& copy_path, const std::string& path, bool written)
{
    if (copy == nullptr) {
        if (!copy_path.empty()) std::remove(copy_path.c_str());
        return 0;
    }
    // Renamed while still open: the lock stays until the name is the target's, so that no other
    // run takes the complete copy for a leftover.
    const bool flushed = std::fflush(copy) == 0 && std::ferror(copy) == 0;
    if (written && flushed) Keep_Mode_Of(path, copy);
    const bool renamed = written && flushed && std::rename(copy_path.c_str(), path.c_str()) == 0;
    const std::unique_ptr<char[]> buffer = Take_Copy_Buffer(copy);  // released after the close
    const bool closed = std::fclose(copy) == 0;
    if (!renamed) std::remove(copy_path.c_str());
    return renamed && closed ? 1 : 0;
}
