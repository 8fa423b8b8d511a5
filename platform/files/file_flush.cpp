// The flush of files and folders to the disk, through the system calls a test may watch.
#include "files/file_flush.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

File_System_Calls File_Calls = {::write, ::pwrite, ::fsync, ::close, ::rename, ::link, ::unlink};

int Flush_File_Data(int fd)
{
    if (fd < 0) return EBADF;
    while (File_Calls.fsync(fd) != 0) {
        if (errno == EINTR) continue;
        return errno == EINVAL ? 0 : errno;
    }
    return 0;
}

int Flush_Folder_Of(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user may write but not read (a drop folder, mode 0730) cannot be opened to be
    // flushed: its names reach the disk as the system writes them back, and the save is not refused.
    if (fd < 0) return errno == EACCES ? 0 : errno;
    const int error = Flush_File_Data(fd);
    ::close(fd);
    return error;
}
