// The lock of a position that a sheet or a refresh run holds: the lock file beside the input, taken
// with flock so that the system frees it with the process that held it, and the record it holds.
// The lock file is always one this process made: a lock left by another is replaced, never written.
// A refresh run that holds it is waited for, with word of the wait and up to a limit.
#include "app/session_lock.h"

#include "base/readers.h"
#include "files/file_beside.h"
#include "files/file_flush.h"
#include "files/regular_file.h"
#include "gui/oli_render.h"
#include "text/cp850.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

int Held_Fd = -1;
std::string Held_Name;
Position_Lock_Record Held_Record;
Position_Lock_Waiter Waiter;

using Wait_Clock = std::chrono::steady_clock;
// A wait looks at the lock and lets its waiter see to the screen ten times a second.
constexpr std::chrono::milliseconds Wait_Step{100};

// A lock file is a few lines; anything longer is no record of ours.
constexpr size_t Record_Limit = 64 * 1024;
// The line after the first that a refresh run's lock holds.
const std::string Refresh_Line = "Neuberechnung\n";
// The head of a line that names a file a save removes before it replaces the input.
const std::string Going_Head = "Speichern entfernt ";
// The head of a line that names a file written with no edit, and of the line with the stamp of the
// input a save is about to replace.
const std::string Unedited_Head = "Unverändert ";
const std::string Input_Head = "Speichern ersetzt ";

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

// Written over the record in place and cut to its length after: the first line (process and
// time) stays the same, so a process that reads the lock meanwhile always finds who holds it. A
// record shorter than the one it replaces is written with empty lines up to the old one's length,
// which a reader passes over: cut off before the file is cut to its length, the lock holds the new
// record, never a line of the old one cut in two. 0 written, else errno's cause.
int Write_Record_Text(int fd, const std::string& record)
{
    struct stat old;
    const size_t old_size = ::fstat(fd, &old) == 0 && old.st_size > 0 ? static_cast<size_t>(old.st_size) : 0;
    const std::string text = record + std::string(old_size > record.size() ? old_size - record.size() : 0, '\n');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = File_Calls.pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<size_t>(n);
    }
    return ::ftruncate(fd, static_cast<off_t>(record.size())) == 0 ? 0 : errno;
}

// The record written and on the disk with the lock's name, so that a power cut keeps what the next
// opening is to learn from it: 0, else errno's cause.
int Write_Record_To_Disk(int fd, const std::string& lock_name, const std::string& text)
{
    int error = Write_Record_Text(fd, text);
    if (error == 0) error = Flush_File_Data(fd);
    return error != 0 ? error : Flush_Folder_Of(lock_name);
}

// The file open at fd is the one the name stands for: a sheet that ends removes its lock file, and
// one that opened the name just before holds a file nobody else sees.
bool Is_Named_File(int fd, const std::string& name)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && Is_Same_File_Identity(opened, named);
}

// The lock file this process made and holds: a regular file of its own of one link, still under
// its name. One linked elsewhere since, or replaced, is no longer written into.
bool Is_Own_Lock_File(int fd, const std::string& name)
{
    struct stat opened;
    return ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1 &&
           opened.st_uid == ::geteuid() && Is_Named_File(fd, name);
}

// What a process of this program leaves under the lock's name: its record, or nothing (a full disk,
// or an earlier version ended before it wrote its record). Any other text is a file of someone
// else's, which is never replaced.
bool Is_Lock_Text(const std::string& text) { return text.empty() || text.rfind("Prozess ", 0) == 0; }

Position_Lock_State Refuse(const std::string& lock_name, const std::string& why, std::string* refusal)
{
    *refusal = "die Sperrdatei " + lock_name + " " + why;
    return POSITION_LOCK_REFUSED;
}

void Hold_Lock(int fd, const std::string& lock_name, const Position_Lock_Record& record)
{
    Held_Fd = fd;
    Held_Name = lock_name;
    Held_Record = record;
}

// Where the folder takes no second link of a file (some network shares), the lock file is made
// under its name at once, and a process that looks at it in that moment finds its holder without
// a record. 1 made, 0 another process was first, -1 not made (errno says why).
int Make_Lock_File_In_Place(const std::string& lock_name, const Position_Lock_Record& record)
{
    const int fd = ::open(lock_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EEXIST ? 0 : -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !Is_Named_File(fd, lock_name)) {
        ::close(fd);
        return 0;
    }
    // A record that does not reach the disk (a full disk) leaves the lock held all the same: others
    // find it held by a process they cannot name, and after a power cut nobody holds it.
    Write_Record_To_Disk(fd, lock_name, Format_Position_Lock(record));
    Hold_Lock(fd, lock_name, record);
    return 1;
}

// The temporaries of lock files are made in the lock's folder under a short name of their own (a
// lock name of 250 bytes and more leaves no room for a suffix): "LCK", the program's marker and six
// characters, as Create_File_Beside makes them for a file "LCK".
std::string Lock_Temp_Target(const std::string& lock_name)
{
    return lock_name.substr(0, lock_name.rfind('/') + 1) + "LCK";
}

// This process's own lock file under the name: a temporary beside it, made exclusively (never
// through a link) and locked, holds the record before the name stands for it, so that no process
// finds the lock without its holder's record. It is linked to the name where none stands there (a
// link fails where another process was first), or renamed over the file that a process which is
// gone left. 1 made, 0 another process was first, -1 not made (errno says why).
int Make_Lock_File(const std::string& lock_name, const Position_Lock_Record& record, bool replace)
{
    // A process that takes a lock of this folder sweeps the temporaries a power cut left: one
    // swept in the moment before this process locked it is made anew.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string temp = Lock_Temp_Target(lock_name) + "~typverb-temp~XXXXXX";
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Readable by all, as a lock file made with the usual mask: other users' sheets read who holds it.
        int error = ::fchmod(fd, 0644) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ? errno : 0;
        // On a full disk the record stays empty: the lock holds all the same, and others find it held
        // by a process they cannot name. It is on the disk before the name stands for it, and the name
        // after: a power cut leaves no lock file without its record under the name.
        if (error == 0 && Write_Record_Text(fd, Format_Position_Lock(record)) == 0) Flush_File_Data(fd);
        bool named = false;
        if (error == 0) {
            named = replace ? File_Calls.rename(temp.c_str(), lock_name.c_str()) == 0
                            : File_Calls.link(temp.c_str(), lock_name.c_str()) == 0;
            error = errno;
        }
        struct stat status;
        const bool swept = !named && error == ENOENT && ::lstat(temp.c_str(), &status) != 0;
        if (!named || !replace) File_Calls.unlink(temp.c_str());
        if (named) {
            Flush_Folder_Of(lock_name);
            Hold_Lock(fd, lock_name, record);
            return 1;
        }
        ::close(fd);
        if (swept) continue;
        const bool no_second_link = error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
        if (!replace && no_second_link) return Make_Lock_File_In_Place(lock_name, record);
        errno = error;
        return !replace && error == EEXIST ? 0 : -1;
    }
    errno = ENOENT;
    return -1;
}

// Taken: the temporaries of lock files that a power cut left in the folder go (only unlocked ones
// of this user, of one link: a lock file being made holds its temporary locked).
Position_Lock_State Taken(const std::string& lock_name)
{
    Remove_Leftovers_Beside(Lock_Temp_Target(lock_name));
    return POSITION_LOCK_TAKEN;
}

// Seconds as the settings give them: digits with at most one decimal point, nothing else (no sign,
// blank or exponent), over 0 up to most; in milliseconds, at least 1. -1 for any other text.
long long Parse_Setting_Seconds(const char* text, double most)
{
    double seconds = 0;
    const size_t length = std::strlen(text);
    if (length > 20 || std::strspn(text, "0123456789.") != length || Parse_Double_Token(text, &seconds) != 0) return -1;
    if (seconds <= 0 || seconds > most) return -1;
    return std::max(1LL, static_cast<long long>(seconds * 1000 + 0.5));
}

long long Get_Seconds_Setting(const char* name, long long def_ms, double most)
{
    const char* text = std::getenv(name);
    if (!text) return def_ms;
    const long long ms = Parse_Setting_Seconds(text, most);
    if (ms > 0) return ms;
    Print_Visible(stderr, "typverb_im: %s=\"%s\" ist keine Zahl von Sekunden über 0 bis %g; es gelten %lld Sekunden\n", name,
                  text, most, def_ms / 1000);
    return def_ms;
}

long long Ms_Between(Wait_Clock::time_point from, Wait_Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// One Take_Position_Lock's wait for the refresh runs that hold the lock, one after another: its
// limit counts from its beginning, and the waiter hears of each run as it comes.
struct Refresh_Wait {
    bool begun = false;
    Position_Lock_Wait_Settings settings;
    Wait_Clock::time_point start, next_note;
    Position_Lock_Record told;
};

bool Same_Holder(const Position_Lock_Record& a, const Position_Lock_Record& b)
{
    return a.process == b.process && a.opened == b.opened;
}

// Waits until the refresh run that holds the lock at fd frees it: TAKEN then, the lock at fd this
// process's. WAIT_ENDED where the waiter gives the wait up or the limit is reached, REFUSED where
// the lock cannot be asked for; *refusal says which.
Position_Lock_State Wait_For_Refresh(int fd, const std::string& lock_name, const Position_Lock_Record& holder,
                                     Refresh_Wait* wait, std::string* refusal)
{
    if (!wait->begun) {
        wait->begun = true;
        wait->settings = Get_Position_Lock_Wait_Settings();
        wait->start = Wait_Clock::now();
    }
    bool first = !Same_Holder(holder, wait->told);
    const std::chrono::milliseconds note{wait->settings.note_ms};
    for (;;) {
        const Wait_Clock::time_point step = Wait_Clock::now();
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return POSITION_LOCK_TAKEN;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *refusal = "die Sperrdatei " + lock_name + " kann nicht gesperrt werden" + File_Error_Note(errno);
            return POSITION_LOCK_REFUSED;
        }
        const long long waited = Ms_Between(wait->start, step);
        const std::string waited_for = "eine Neuberechnung" + Describe_Position_Lock_Holder(holder) + " hält sie noch";
        if (waited >= wait->settings.limit_ms) {
            *refusal = waited_for + " nach " + Format_Lock_Wait_Time(waited) + ", der längsten Wartezeit";
            return POSITION_LOCK_WAIT_ENDED;
        }
        Position_Lock_Wait told{LOCK_WAIT_STEP, holder, waited, wait->settings.limit_ms};
        if (first) {
            told.moment = LOCK_WAIT_BEGUN;
            wait->told = holder;
            wait->next_note = step + note;
            first = false;
        } else if (step >= wait->next_note) {
            told.moment = LOCK_WAIT_GOES_ON;
            // Every period from the last note: a wait stalled meanwhile (a machine asleep) says so once.
            wait->next_note += note;
            if (wait->next_note <= step) wait->next_note = step + note;
        }
        if (!Waiter(told)) {
            *refusal = waited_for + "; das Warten wurde nach " + Format_Lock_Wait_Time(waited) + " aufgegeben";
            return POSITION_LOCK_WAIT_ENDED;
        }
        std::this_thread::sleep_until(step + Wait_Step);
    }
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

// When the process started, in seconds since 1970 as the clock counts them now; -1 where it cannot
// be read (no /proc, or one that hides other users' processes). /proc/<pid>/stat holds the start in
// clock ticks after boot as its 22nd field; the name before it is in parentheses and may hold
// blanks and parentheses itself, so the fields are counted from its last ')'. The boot's moment is
// the "btime" line of /proc/stat.
long long Get_Process_Start(pid_t pid)
{
    char path[64], text[1024];
    std::snprintf(path, sizeof path, "/proc/%lld/stat", static_cast<long long>(pid));
    FILE* file = std::fopen(path, "re");
    if (!file) return -1;
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[n] = '\0';
    const char* at = std::strrchr(text, ')');
    unsigned long long ticks = 0;
    // Fields 3 to 21 skipped, the 22nd read.
    if (!at || std::sscanf(at + 1, " %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu",
                           &ticks) != 1)
        return -1;
    const long hz = ::sysconf(_SC_CLK_TCK);
    file = std::fopen("/proc/stat", "re");
    if (!file || hz <= 0) {
        if (file) std::fclose(file);
        return -1;
    }
    long long boot = -1;
    while (boot < 0 && std::fgets(text, sizeof text, file)) std::sscanf(text, "btime %lld", &boot);
    std::fclose(file);
    return boot < 0 ? -1 : boot + static_cast<long long>(ticks / static_cast<unsigned long long>(hz));
}

// The start of the process a record names; -1 for a number no process can have.
long long Get_Holder_Start(const Position_Lock_Record& record)
{
    if (record.process <= 0 || record.process > std::numeric_limits<pid_t>::max()) return -1;
    return Get_Process_Start(static_cast<pid_t>(record.process));
}

// A process that started after the record was written cannot have written it: its number was
// free again and given to another process (the writer ended with 3, or was killed). The record's
// time is taken after its writer started; the slack covers the whole seconds both are counted in
// and a small step of the clock. Unknown start (-1): the record is taken at its word.
constexpr long long Start_Slack_Seconds = 5;
bool Is_Later_Than_Record(long long started, const Position_Lock_Record& record)
{
    return started >= 0 && started > record.opened + Start_Slack_Seconds;
}

// Whether the process a record names holds the record's lock file open: 1 yes, 0 no, -1 not known
// (the record knows no file, no /proc, or a process of another user whose files this one may not
// see). A holder of this program keeps its lock file open while it runs; a process that does not
// is some other program whose number stands in the file (a record copied, or written by hand).
int Holds_Lock_File(const Position_Lock_Record& record)
{
    if (record.lock_inode == 0 || record.process <= 0 || record.process > std::numeric_limits<pid_t>::max()) return -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/fd", record.process);
    DIR* folder = ::opendir(path);
    if (!folder) return -1;
    int holds = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        const std::string open_file = std::string(path) + "/" + entry->d_name;
        struct stat status;
        if (::stat(open_file.c_str(), &status) == 0 && status.st_dev == record.lock_device &&
            status.st_ino == record.lock_inode) {
            holds = 1;
            break;
        }
    }
    ::closedir(folder);
    return holds;
}

// The record of the lock file open at fd, with the file's identity.
Position_Lock_Record Read_Holder_Record(int fd)
{
    Position_Lock_Record holder;
    Parse_Position_Lock(Read_Record_Text(fd), &holder);
    struct stat opened;
    if (::fstat(fd, &opened) == 0) {
        holder.lock_device = static_cast<unsigned long long>(opened.st_dev);
        holder.lock_inode = static_cast<unsigned long long>(opened.st_ino);
    }
    return holder;
}

}  // namespace

std::string Format_Position_Lock(const Position_Lock_Record& record)
{
    std::string text = "Prozess " + std::to_string(record.process) + " seit " + std::to_string(record.opened) + "\n";
    if (record.refresh) text += Refresh_Line;
    for (const auto& [name, stamp] : record.written)
        if (name.find('\n') == std::string::npos) text += "Datei " + Format_File_Stamp(stamp) + " " + name + "\n";
    for (const std::string& name : record.unedited)
        if (!name.empty() && name.find('\n') == std::string::npos) text += Unedited_Head + name + "\n";
    for (const std::string& name : record.going)
        if (!name.empty() && name.find('\n') == std::string::npos) text += Going_Head + name + "\n";
    if (record.input_before_save.exists) text += Input_Head + Format_File_Stamp(record.input_before_save) + "\n";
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
        // What a record that replaced a longer one left before the file was cut (Write_Record_Text).
        if (line.empty() && !first) continue;
        if (first) {
            if (!Parse_Whole(line, "Prozess %lld seit %lld%n", &r.process, &r.opened) || r.process <= 0) return false;
            first = false;
            continue;
        }
        if (line + "\n" == Refresh_Line && !r.refresh && r.written.empty()) {
            r.refresh = true;
            continue;
        }
        if (line.size() > Going_Head.size() && line.compare(0, Going_Head.size(), Going_Head) == 0) {
            r.going.push_back(line.substr(Going_Head.size()));
            continue;
        }
        if (line.size() > Unedited_Head.size() && line.compare(0, Unedited_Head.size(), Unedited_Head) == 0) {
            r.unedited.push_back(line.substr(Unedited_Head.size()));
            continue;
        }
        if (line.compare(0, Input_Head.size(), Input_Head) == 0) {
            if (!Parse_File_Stamp(line.substr(Input_Head.size()), &r.input_before_save) || !r.input_before_save.exists)
                return false;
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

Position_Lock_State Take_Position_Lock(const std::string& lock_name, const Position_Lock_Request& request,
                                       Position_Lock_Record* found, std::string* refusal)
{
    *found = Position_Lock_Record{};
    refusal->clear();
    if (Held_Fd >= 0) return POSITION_LOCK_TAKEN;
    const Position_Lock_Record own{static_cast<long long>(::getpid()), static_cast<long long>(std::time(nullptr)), {},
                                   request.refresh};
    Refresh_Wait refresh_wait;
    for (int attempt = 0; attempt < 10; ++attempt) {
        // No link is followed: the lock is a file of the position's folder. Opened for reading
        // alone: flock needs no more, and a lock file of another user opens so as well.
        const int fd = ::open(lock_name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            const int made = Make_Lock_File(lock_name, own, false);
            if (made > 0) return Taken(lock_name);
            if (made < 0) return Refuse(lock_name, "kann nicht angelegt werden" + File_Error_Note(errno), refusal);
            continue;
        }
        if (fd < 0)
            return Refuse(lock_name, errno == ELOOP ? "ist ein symbolischer Link"
                                                    : "kann nicht geöffnet werden" + File_Error_Note(errno), refusal);
        struct stat opened;
        const char* kind = ::fstat(fd, &opened) != 0 ? "kann nicht gelesen werden"
                           : S_ISDIR(opened.st_mode) ? "ist ein Ordner"
                           : !S_ISREG(opened.st_mode) ? "ist keine gewöhnliche Datei"
                                                      : nullptr;
        if (kind) {
            ::close(fd);
            return Refuse(lock_name, kind, refusal);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const Position_Lock_Record holder = Read_Holder_Record(fd);
            // A holder that freed the lock meanwhile has removed its file: the name is looked at anew,
            // as it is once a refresh run waited for has ended. A record of a process that is gone
            // is none of the holder's: what holds the lock then is no refresh run to wait for.
            const bool named = Is_Named_File(fd, lock_name);
            const bool wait = error == EWOULDBLOCK && named && request.wait_for_refresh && Waiter && holder.refresh &&
                              !Is_Position_Lock_Holder_Gone(holder);
            const Position_Lock_State waited =
                wait ? Wait_For_Refresh(fd, lock_name, holder, &refresh_wait, refusal) : POSITION_LOCK_TAKEN;
            ::close(fd);
            if (waited != POSITION_LOCK_TAKEN) {
                *found = holder;
                return waited;
            }
            if (wait) --attempt;
            if (wait || !named) continue;
            if (error != EWOULDBLOCK) return Refuse(lock_name, "kann nicht gesperrt werden" + File_Error_Note(error), refusal);
            *found = holder;
            return POSITION_LOCK_HELD;
        }
        if (!Is_Named_File(fd, lock_name)) {
            ::close(fd);
            continue;
        }
        const std::string text = Read_Record_Text(fd);
        if (!Is_Lock_Text(text)) {
            ::close(fd);
            return Refuse(lock_name, "enthält keine Sperre dieses Programms", refusal);
        }
        // No process holds it: a process that is gone left it. Its file is replaced while this one
        // still holds it locked, so that no other process takes it over meanwhile.
        Position_Lock_Record left;
        if (!Parse_Position_Lock(text, &left)) left = Position_Lock_Record{};
        Position_Lock_Record taken = own;
        if (request.keep_left) {
            taken.written = left.written;
            taken.unedited = left.unedited;
            taken.going = left.going;
            taken.input_before_save = left.input_before_save;
        }
        const int made = Make_Lock_File(lock_name, taken, true);
        const int error = errno;
        ::close(fd);
        if (made <= 0)
            return Refuse(lock_name, "ist von einem beendeten Prozess geblieben und kann nicht ersetzt werden" +
                                         File_Error_Note(error), refusal);
        *found = left;
        return Taken(lock_name);
    }
    return Refuse(lock_name, "wird fortwährend von anderen Programmen ersetzt", refusal);
}

namespace {
// The held record, changed by change, into the lock file where it is still this process's own, and
// on the disk: 0, else errno's cause (0 also where no lock of this process's own stands).
template <typename Change> int Rewrite_Held_Record(Change change)
{
    if (Held_Fd < 0 || !Is_Own_Lock_File(Held_Fd, Held_Name)) return 0;
    change(Held_Record);
    return Write_Record_To_Disk(Held_Fd, Held_Name, Format_Position_Lock(Held_Record));
}
}  // namespace

int Write_Position_Lock(const std::vector<std::pair<std::string, File_Stamp>>& written,
                        const std::vector<std::string>& unedited)
{
    return Rewrite_Held_Record([&](Position_Lock_Record& record) {
        record.written = written;
        record.unedited = unedited;
    });
}

int Write_Position_Lock_Going(const std::vector<std::string>& going, const File_Stamp& input)
{
    return Rewrite_Held_Record([&](Position_Lock_Record& record) {
        record.going = going;
        record.input_before_save = input;
    });
}

void Free_Position_Lock()
{
    if (Held_Fd < 0) return;
    // Removed while still locked: a process that opens the name meanwhile finds it gone and opens
    // anew. A name that stands for another file by now is not this process's to remove. What the
    // holder removed beside the input is on the disk before the record that names it goes: a power
    // cut never brings back a file of edits not saved that no lock names.
    if (Is_Named_File(Held_Fd, Held_Name)) {
        Flush_Folder_Of(Held_Name);
        File_Calls.unlink(Held_Name.c_str());
    }
    ::close(Held_Fd);
    Held_Fd = -1;
    Held_Name.clear();
    Held_Record = Position_Lock_Record{};
}

bool Is_Position_Lock_Holder_Gone(const Position_Lock_Record& record)
{
    if (record.process <= 0) return false;
    if (record.process > std::numeric_limits<pid_t>::max()) return true;
    // A process of another user answers EPERM: it runs.
    if (::kill(static_cast<pid_t>(record.process), 0) != 0 && errno == ESRCH) return true;
    return Is_Later_Than_Record(Get_Holder_Start(record), record) || Holds_Lock_File(record) == 0;
}

std::string Format_Lock_Moment(long long seconds)
{
    char text[64] = "";
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

Position_Lock_Holder Find_Position_Lock_Holder(const Position_Lock_Record& record)
{
    if (record.process <= 0) return LOCK_HOLDER_UNNAMED;
    if (Is_Position_Lock_Holder_Gone(record)) return LOCK_HOLDER_OTHER_PROGRAM;
    return record.refresh ? LOCK_HOLDER_REFRESH : LOCK_HOLDER_SHEET;
}

std::string Describe_Position_Lock_Holder(const Position_Lock_Record& record)
{
    if (record.process <= 0) return " (die Sperrdatei nennt keinen Prozess)";
    const std::string since = Format_Lock_Moment(record.opened);
    const std::string process = "Prozess " + std::to_string(record.process) + (since.empty() ? "" : " seit " + since);
    if (!Is_Position_Lock_Holder_Gone(record)) return " (" + process + ")";
    const long long started = Get_Holder_Start(record);
    if (Is_Later_Than_Record(started, record))
        return " (die Sperrdatei nennt " + process + "; ein Prozess dieser Nummer läuft erst seit " +
               Format_Lock_Moment(started) + " und hat sie nicht geschrieben)";
    if (record.process <= std::numeric_limits<pid_t>::max() &&
        (::kill(static_cast<pid_t>(record.process), 0) == 0 || errno == EPERM))
        return " (die Sperrdatei nennt " + process + ", der sie nicht offen hält)";
    return " (die Sperrdatei nennt " + process + ", der auf diesem Rechner nicht läuft)";
}

std::string Format_Lock_Wait_Time(long long ms)
{
    const long long seconds = ms / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld min", seconds / 60, seconds % 60);
    return text;
}

Position_Lock_Wait_Settings Get_Position_Lock_Wait_Settings()
{
    const Position_Lock_Wait_Settings defaults;
    // A day at most: a longer wait is no wait for a refresh run; a note at least once a minute.
    return {Get_Seconds_Setting("TYPV_LOCK_WAIT_SECONDS", defaults.limit_ms, 86400),
            Get_Seconds_Setting("TYPV_LOCK_NOTE_SECONDS", defaults.note_ms, 60)};
}

void Set_Position_Lock_Waiter(Position_Lock_Waiter waiter) { Waiter = std::move(waiter); }

std::string Get_Position_Lock_Name(const std::string& input_name) { return Replace_File_Extension(input_name, ".LCK"); }
