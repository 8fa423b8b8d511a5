// The file system calls the program's writers make (files/file_flush.h), recorded in their order
// with the files they touch, and a flush made to fail: a save is tested by the order of its calls
// (written, flushed, renamed, its folder flushed), not by cutting the power.
#pragma once

#include "files/file_flush.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// One call: what it did ("write", "fsync", "close", "rename", "link", "unlink") and the file its
// descriptor stood for at the call (as /proc/self/fd shows it: the folder for a folder's flush; a
// file opened under a name removed since shows that name) or the name it renamed, linked or removed,
// with the new name (to); the file's inode, which names it whatever name it was opened under; and
// whether the call did what it was asked (done).
struct File_Call {
    std::string op, path, to;
    ino_t inode = 0;
    bool done = false;
};

// Records every call while it lives; the calls go on to the system's own, but for an fsync that
// fail_fsync says yes to: that one fails with EIO and flushes nothing. after_call, where set, sees
// each call once it returned, with its descriptor (-1 for a call on names).
class File_Call_Trace {
public:
    File_Call_Trace() : saved(File_Calls)
    {
        Active() = this;
        File_Calls = {Write, Pwrite, Fsync, Close, Rename, Link, Unlink};
    }
    File_Call_Trace(const File_Call_Trace&) = delete;
    File_Call_Trace& operator=(const File_Call_Trace&) = delete;
    ~File_Call_Trace()
    {
        File_Calls = saved;
        Active() = nullptr;
    }

    std::vector<File_Call> calls;
    std::function<bool(const File_Call& fsync)> fail_fsync;
    std::function<void(const File_Call& call, int fd)> after_call;

    // The name as the calls show it: absolute, with the links of its folder resolved.
    static std::string Full_Name(const std::string& name)
    {
        std::error_code error;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(name), error).string();
    }
    static std::string Folder_Of(const std::string& name)
    {
        return std::filesystem::path(Full_Name(name)).parent_path().string();
    }

    // The steps by which target came to stand, in their order (a step repeated at once counted
    // once): "write" (its temporary written), "fsync file" (the temporary flushed before it is named), "rename"
    // or "link" (the temporary named target), "close" (the file closed, under either name), and
    // "fsync folder" (target's folder flushed, its first flush after the rename). Empty where no
    // temporary was named target.
    std::vector<std::string> Steps_Of(const std::string& target) const
    {
        const std::string name = Full_Name(target), folder = Folder_Of(target);
        size_t named = calls.size();
        for (size_t i = 0; i < calls.size() && named == calls.size(); ++i)
            if ((calls[i].op == "rename" || calls[i].op == "link") && calls[i].to == name) named = i;
        if (named == calls.size()) return {};
        const std::string temp = calls[named].path;
        std::vector<std::string> steps;
        bool folder_flushed = false;
        for (size_t i = 0; i < calls.size(); ++i) {
            const File_Call& c = calls[i];
            std::string step;
            if (i == named) step = c.op;
            else if (i < named && c.path == temp && c.op == "write") step = "write";
            else if (i < named && c.path == temp && c.op == "fsync") step = "fsync file";
            else if (c.op == "close" && (c.path == temp || (i > named && c.path == name))) step = "close";
            else if (i > named && !folder_flushed && c.op == "fsync" && c.path == folder) step = "fsync folder";
            if (step.empty() || (!steps.empty() && steps.back() == step)) continue;
            if (step == "fsync folder") folder_flushed = true;
            steps.push_back(step);
        }
        return steps;
    }
    // Whether any call named target (renamed or linked a file to it).
    bool Named(const std::string& target) const
    {
        const std::string name = Full_Name(target);
        for (const File_Call& c : calls)
            if ((c.op == "rename" || c.op == "link") && c.to == name) return true;
        return false;
    }

private:
    File_System_Calls saved;

    static File_Call_Trace*& Active()
    {
        static File_Call_Trace* active = nullptr;
        return active;
    }
    static std::string Fd_Path(int fd)
    {
        char link[PATH_MAX];
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
        std::string path = n > 0 ? std::string(link, static_cast<size_t>(n)) : std::string();
        const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
            path.resize(path.size() - deleted.size());
        return path;
    }
    // The call noted before it is made; its index.
    static size_t Note(const std::string& op, int fd)
    {
        struct stat status;
        Active()->calls.push_back({op, Fd_Path(fd), "", ::fstat(fd, &status) == 0 ? status.st_ino : 0});
        return Active()->calls.size() - 1;
    }
    static size_t Note_Names(const std::string& op, const char* from, const char* to)
    {
        struct stat status;
        Active()->calls.push_back(
            {op, Full_Name(from), to ? Full_Name(to) : "", ::lstat(from, &status) == 0 ? status.st_ino : 0});
        return Active()->calls.size() - 1;
    }
    // The call made: whether it did what it was asked, told to after_call.
    template <typename Result> static Result Made(size_t at, int fd, Result result, bool done)
    {
        const int error = errno;
        File_Call_Trace* trace = Active();
        trace->calls[at].done = done;
        if (trace->after_call) trace->after_call(trace->calls[at], fd);
        errno = error;
        return result;
    }
    static ssize_t Write(int fd, const void* data, size_t size)
    {
        const size_t at = Note("write", fd);
        const ssize_t n = Active()->saved.write(fd, data, size);
        return Made(at, fd, n, n >= 0);
    }
    static ssize_t Pwrite(int fd, const void* data, size_t size, off_t offset)
    {
        const size_t at = Note("write", fd);
        const ssize_t n = Active()->saved.pwrite(fd, data, size, offset);
        return Made(at, fd, n, n >= 0);
    }
    static int Fsync(int fd)
    {
        const size_t at = Note("fsync", fd);
        if (Active()->fail_fsync && Active()->fail_fsync(File_Call(Active()->calls[at]))) {
            errno = EIO;
            return Made(at, fd, -1, false);
        }
        const int result = Active()->saved.fsync(fd);
        return Made(at, fd, result, result == 0);
    }
    static int Close(int fd)
    {
        const size_t at = Note("close", fd);
        const int result = Active()->saved.close(fd);
        return Made(at, -1, result, result == 0);
    }
    static int Rename(const char* from, const char* to)
    {
        const size_t at = Note_Names("rename", from, to);
        const int result = Active()->saved.rename(from, to);
        return Made(at, -1, result, result == 0);
    }
    static int Link(const char* from, const char* to)
    {
        const size_t at = Note_Names("link", from, to);
        const int result = Active()->saved.link(from, to);
        return Made(at, -1, result, result == 0);
    }
    static int Unlink(const char* path)
    {
        const size_t at = Note_Names("unlink", path, nullptr);
        const int result = Active()->saved.unlink(path);
        return Made(at, -1, result, result == 0);
    }
};

// The steps of a file written beside and renamed over its name, and of the lock file linked to its
// name (kept open: it is closed when the lock is freed).
// The inode of what stands under a name (0: nothing), to find the calls on that file.
inline ino_t Inode_Of(const std::string& name)
{
    struct stat status;
    return ::lstat(name.c_str(), &status) == 0 ? status.st_ino : 0;
}
// A flush of a temporary of the program's (Create_File_Beside), to be made to fail.
inline bool Is_Temporary_Flush(const File_Call& fsync) { return fsync.path.find("~typverb-temp~") != std::string::npos; }
inline const std::vector<std::string> Steps_Renamed_On_Disk = {"write", "fsync file", "rename", "close", "fsync folder"};
inline const std::vector<std::string> Steps_Linked_On_Disk = {"write", "fsync file", "link", "fsync folder"};
