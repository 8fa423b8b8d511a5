// Temporaries beside a target file: exclusive creation under a random name, the lock that marks a
// live writer, and the rename that commits the copy.
#include "files/file_beside.h"

#include "files/file_flush.h"
#include "files/stream_buffer.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdint>
#include <cstdlib>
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
// The program's own mark between the target's name and the random part: an engineer's
// "TV01_01.INP~backup" or a colleague's "TV01_01.INP~Kopie1" is no temporary of the program's, and
// a sweep of leftovers must never take it for one.
constexpr char Beside_Marker[] = "~typverb-temp~";
constexpr size_t Beside_Marker_Length = sizeof Beside_Marker - 1;

// A file name has at most 255 bytes: the temporary of a target whose name leaves no room for the
// marker and the random part is made from the name's first bytes (cut before a UTF-8 sequence,
// never inside one), so that every target the folder can hold gets its temporary beside it.
constexpr size_t File_Name_Limit = 255;

std::string Beside_Stem(const std::string& name)
{
    const size_t room = File_Name_Limit - Beside_Marker_Length - Beside_Random_Length;
    if (name.size() <= room) return name;
    size_t n = room;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return name.substr(0, n);
}

std::string Random_Beside_Suffix()
{
    static std::mt19937_64 engine(std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32));
    std::uniform_int_distribution<size_t> pick(0, sizeof Beside_Alphabet - 2);
    std::string suffix(Beside_Marker);
    for (size_t i = 0; i < Beside_Random_Length; ++i) suffix += Beside_Alphabet[pick(engine)];
    return suffix;
}

// A copy is written through a buffer of 16 KB instead of one block of 4 KB: a list or plot file of
// some hundred kilobytes then takes a quarter of the writes. (A larger buffer saves little more
// and costs each run the first touch of its further pages, which here costs more than the writes
// it saves.)
constexpr size_t Copy_Buffer_Size = 16 * 1024;

// An open copy: its temporary's name and the process that made it, its descriptor (held locked),
// the first error its writes met and the buffer its stream writes through. The stream hands its
// bytes to Write_Copy, which keeps errno of the first write that fails: by the time the writer
// learns of it (at the next flush, often only at the end), errno has long been overwritten, and a
// full disk would be told as a failure without a cause.
struct Copy_Stream {
    std::string path;
    pid_t owner = 0;
    int fd = -1;
    int error = 0;
    // The copy has its permissions: given (Give_File_Beside_Mode), or the target's taken when it was
    // flushed (Flush_File_Beside); the target's are not taken again at the rename.
    bool mode_given = false;
    bool on_disk = false;  // flushed by Flush_File_Beside, and nothing written since
    std::unique_ptr<char[]> buffer;
};

// Recursive: the memory-shortage exit may come while this thread holds the list (a record that
// found no memory), and the removal of the open copies at the exit takes it once more.
std::recursive_mutex Copy_Streams_Lock;
// The records of the copies, each with its stream (none while the copy is being made). Never
// destroyed: a process that exits with a copy open flushes its stream after every static object is
// gone (the C library's last act), and the stream writes through its record and buffer.
std::vector<std::pair<FILE*, std::unique_ptr<Copy_Stream>>>& Copy_Streams()
{
    static auto* const streams = new std::vector<std::pair<FILE*, std::unique_ptr<Copy_Stream>>>;
    return *streams;
}

// A process that ends while copies are open (by exit, the memory-shortage exit among them) leaves
// none of their temporaries beside the targets: each that it made goes (a child forked by the
// process holds the list too, not the copies). Where another thread holds the list, what stays is a
// leftover that the next writer of the target removes (Remove_Leftovers_Beside).
void Remove_Open_Copies()
{
    const std::unique_lock<std::recursive_mutex> hold(Copy_Streams_Lock, std::try_to_lock);
    if (!hold.owns_lock()) return;
    for (const auto& entry : Copy_Streams())
        if (entry.second->fd >= 0 && entry.second->owner == ::getpid()) ::unlink(entry.second->path.c_str());
}

// The record of a copy about to be made under name, in the list before the file is made, so that
// an exit at any moment after that removes the file. none when there is no memory for it (errno).
Copy_Stream* Add_Copy_Record(const std::string& name)
{
    std::unique_ptr<Copy_Stream> copy(new (std::nothrow) Copy_Stream);
    if (!copy) {
        errno = ENOMEM;
        return nullptr;
    }
    const std::lock_guard<std::recursive_mutex> hold(Copy_Streams_Lock);
    auto& streams = Copy_Streams();
    // Registered once, with the first copy: the exit removes the copies still open.
    static const bool removed_at_exit = std::atexit(Remove_Open_Copies) == 0;
    (void)removed_at_exit;
    try {
        copy->path = name;
        copy->owner = ::getpid();
        streams.emplace_back(nullptr, std::move(copy));
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return nullptr;
    }
    return streams.back().second.get();
}

// The record of a copy, out of the list (none for none): the caller releases it once its stream
// is closed.
std::unique_ptr<Copy_Stream> Take_Copy_Record(const Copy_Stream* record)
{
    const std::lock_guard<std::recursive_mutex> hold(Copy_Streams_Lock);
    auto& streams = Copy_Streams();
    for (size_t i = 0; i < streams.size(); ++i)
        if (streams[i].second.get() == record) {
            std::unique_ptr<Copy_Stream> copy = std::move(streams[i].second);
            streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(i));
            return copy;
        }
    return nullptr;
}

// The record of an open copy (still in the list), or none for a stream of another kind.
Copy_Stream* Find_Copy_Stream(FILE* file)
{
    const std::lock_guard<std::recursive_mutex> hold(Copy_Streams_Lock);
    for (const auto& entry : Copy_Streams())
        if (file != nullptr && entry.first == file) return entry.second.get();
    return nullptr;
}

ssize_t Write_Copy(void* cookie, const char* data, size_t size)
{
    Copy_Stream* copy = static_cast<Copy_Stream*>(cookie);
    if (size > 0) copy->on_disk = false;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = File_Calls.write(copy->fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (copy->error == 0) copy->error = n < 0 ? errno : EIO;
            break;
        }
    }
    // Fewer bytes than asked: the stream takes it as its error.
    return static_cast<ssize_t>(done);
}

int Close_Copy(void* cookie)
{
    Copy_Stream* copy = static_cast<Copy_Stream*>(cookie);
    const int closed = File_Calls.close(copy->fd);
    if (closed != 0 && copy->error == 0) copy->error = errno;
    return closed;
}

// The stream over the copy's locked descriptor, written through its own buffer, noted in its
// record; none when it cannot be had (errno says why).
FILE* Open_Copy_Stream(Copy_Stream* copy)
{
    FILE* file = ::fopencookie(copy, "w", cookie_io_functions_t{nullptr, Write_Copy, nullptr, Close_Copy});
    if (file == nullptr) return nullptr;
    copy->buffer = Give_Stream_Buffer(file, Copy_Buffer_Size);
    const std::lock_guard<std::recursive_mutex> hold(Copy_Streams_Lock);
    for (auto& entry : Copy_Streams())
        if (entry.second.get() == copy) entry.first = file;
    return file;
}

// The copy takes the permissions of the regular file it replaces: a list the engineer made
// read-only stays read-only (a symlink at the name is replaced, not followed).
void Keep_Mode_Of(const std::string& path, int fd)
{
    struct stat old;
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 0777);
}

} // namespace

File_Before_Rename_Fct File_Before_Rename = nullptr;

bool Is_File_Beside_Name(const std::string& found, const std::string& name)
{
    const std::string head = Beside_Stem(name) + Beside_Marker;
    if (found.size() < head.size() || found.compare(0, head.size(), head) != 0) return false;
    const std::string random = found.substr(head.size());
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
        Copy_Stream* copy = Add_Copy_Record(name);
        if (copy == nullptr) return nullptr;
        // O_EXCL: an existing name, a symlink among them, is never opened.
        copy->fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        FILE* file = copy->fd >= 0 && ::flock(copy->fd, LOCK_EX | LOCK_NB) == 0 ? Open_Copy_Stream(copy) : nullptr;
        if (file == nullptr) {
            const int error = errno, fd = copy->fd;
            if (fd >= 0) {
                ::unlink(name.c_str());
                ::close(fd);
            }
            Take_Copy_Record(copy);  // released
            if (fd < 0 && error == EEXIST) continue;
            errno = error;
            return nullptr;
        }
        *temp_path = name;
        return file;
    }
    errno = EEXIST;
    return nullptr;
}

int Replace_File_By_Copy(FILE* copy, const std::string& copy_path, const std::string& path, bool written,
                         bool* renamed_out)
{
    const int error_before = errno;
    if (renamed_out) *renamed_out = false;
    if (copy == nullptr) {
        if (!copy_path.empty()) std::remove(copy_path.c_str());
        errno = error_before;
        return 0;
    }
    // Renamed while still open: the lock stays until the name is the target's, so that no other
    // run takes the complete copy for a leftover.
    const std::unique_ptr<Copy_Stream> record = Take_Copy_Record(Find_Copy_Stream(copy));  // released after the close
    const bool flushed = std::fflush(copy) == 0 && std::ferror(copy) == 0;
    int error = record && record->error != 0 ? record->error : flushed ? 0 : EIO;
    const bool whole = written && flushed;
    if (whole && record && !record->mode_given) Keep_Mode_Of(path, record->fd);
    // On the disk before its name stands for it: a power cut leaves the old file or this one.
    const bool on_disk = record && record->on_disk;
    const int unsynced = whole && !on_disk ? Flush_File_Data(record ? record->fd : ::fileno(copy)) : 0;
    if (unsynced != 0) error = unsynced;
    const int refused = whole && unsynced == 0 && File_Before_Rename ? File_Before_Rename(copy_path, path) : 0;
    if (refused != 0) error = refused;
    const bool to_rename = whole && unsynced == 0 && refused == 0;
    const bool renamed = to_rename && File_Calls.rename(copy_path.c_str(), path.c_str()) == 0;
    if (to_rename && !renamed) error = errno;
    const bool closed = std::fclose(copy) == 0;
    if (!closed && error == 0) error = record && record->error != 0 ? record->error : EIO;
    if (!renamed) std::remove(copy_path.c_str());
    // The new name on the disk too: until then a power cut may bring the old file back.
    const int unnamed = renamed ? Flush_Folder_Of(path) : 0;
    if (unnamed != 0 && error == 0) error = unnamed;
    if (renamed_out) *renamed_out = renamed;
    const bool done = renamed && closed && unnamed == 0;
    errno = done ? error_before : error;
    return done ? 1 : 0;
}

int Flush_File_Beside(FILE* copy, const std::string& path)
{
    Copy_Stream* record = Find_Copy_Stream(copy);
    if (record == nullptr) return EINVAL;
    if (std::fflush(copy) != 0 || std::ferror(copy) != 0) return record->error != 0 ? record->error : EIO;
    // The permissions are the copy's inode as well: taken now, they reach the disk with its bytes.
    if (!record->mode_given) Keep_Mode_Of(path, record->fd);
    record->mode_given = true;
    const int error = Flush_File_Data(record->fd);
    // Told again when the copy is given up: the writer may have set errno since.
    if (error != 0 && record->error == 0) record->error = error;
    record->on_disk = error == 0;
    return error;
}

int Give_File_Beside_Mode(FILE* copy, mode_t mode, uid_t owner, gid_t group, struct stat* given)
{
    Copy_Stream* record = Find_Copy_Stream(copy);
    if (record == nullptr) return EINVAL;
    struct stat made;
    if (::fstat(record->fd, &made) != 0) return errno;
    // The system lets a user give a file only a group the user belongs to, and only root another
    // owner: what it refuses stays as the file was made, and the caller learns it from *given (a
    // file of a shared folder is never lost for its group).
    if (made.st_uid != owner || made.st_gid != group) {
        if (::fchown(record->fd, owner, group) != 0 && made.st_gid != group)
            (void)::fchown(record->fd, static_cast<uid_t>(-1), group);
    }
    // After the owner: a change of owner may clear bits the mode sets again.
    if (::fchmod(record->fd, mode & 0777) != 0) return errno;
    if (::fstat(record->fd, given) != 0) return errno;
    record->mode_given = true;
    return 0;
}

int Write_File_Beside(const std::string& path, const std::string& bytes, mode_t mode)
{
    std::string temp;
    FILE* file = Create_File_Beside(path, &temp);
    if (file == nullptr) return 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int refused = 0;
    if (written && mode != 0) {
        // The owner and group the copy was made with stay (a group folder's group among them).
        struct stat made, given;
        refused = ::fstat(File_Beside_Descriptor(file), &made) != 0
                      ? errno
                      : Give_File_Beside_Mode(file, mode, made.st_uid, made.st_gid, &given);
    }
    const int replaced = Replace_File_By_Copy(file, temp, path, written && refused == 0);
    if (refused != 0) errno = refused;
    return replaced;
}

std::string Link_Target_Of(const std::string& path)
{
    // The system's own limit of links followed in one name.
    constexpr int Link_Limit = 40;
    std::string name = path;
    for (int followed = 0; followed <= Link_Limit; ++followed) {
        struct stat status;
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(name.c_str(), target, sizeof target);
        if (n < 0) return std::string();
        // A target as long as the buffer may be cut off (an empty one the system never makes).
        if (n == 0 || static_cast<size_t>(n) >= sizeof target) {
            errno = n == 0 ? EINVAL : ENAMETOOLONG;
            return std::string();
        }
        const std::string to(target, static_cast<size_t>(n));
        const size_t slash = name.find_last_of('/');
        name = to.front() == '/' || slash == std::string::npos ? to : name.substr(0, slash + 1) + to;
    }
    errno = ELOOP;
    return std::string();
}

int File_Beside_Descriptor(FILE* copy)
{
    const Copy_Stream* record = Find_Copy_Stream(copy);
    return record ? record->fd : -1;
}

std::string File_Error_Note(int error)
{
    return error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string();
}
