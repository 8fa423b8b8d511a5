// Temporaries beside a target file: exclusive creation under a random name, the lock that marks a
// live writer, and the rename that commits the copy.
#include "files/file_beside.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr char Beside_Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t Beside_Random_Length = 6;

std::string Random_Beside_Suffix()
{
    static std::mt19937_64 engine(std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32));
    std::uniform_int_distribution<size_t> pick(0, sizeof Beside_Alphabet - 2);
    std::string suffix(1, '~');
    for (size_t i = 0; i < Beside_Random_Length; ++i) suffix += Beside_Alphabet[pick(engine)];
    return suffix;
}

} // namespace

bool Is_File_Beside_Name(const std::string& found, const std::string& name)
{
    if (found == name + ".new") return true;
    if (found.size() < name.size() + 1 || found.compare(0, name.size(), name) != 0 || found[name.size()] != '~')
        return false;
    const std::string random = found.substr(name.size() + 1);
    if (random.empty()) return true;
    return random.size() == Beside_Random_Length &&
           random.find_first_not_of(Beside_Alphabet) == std::string::npos;
}

FILE* Create_File_Beside(const std::string& path, std::string* temp_path)
{
    if (path.empty() || temp_path == nullptr) return nullptr;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path + Random_Beside_Suffix();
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
    const bool renamed = written && flushed && std::rename(copy_path.c_str(), path.c_str()) == 0;
    const bool closed = std::fclose(copy) == 0;
    if (!renamed) std::remove(copy_path.c_str());
    return renamed && closed ? 1 : 0;
}
