// Bringing a written file and its name to the disk: the flush of a file before it is renamed over
// its target and of the folder after, and the system calls every writer makes on that way.
#pragma once

#include <string>
#include <sys/types.h>

// The calls that carry a file's bytes and its name to the disk, and that take a name away (a file
// beside a position removed), as the program's writers make them: the system's own. A test puts its
// own in their place to see the order of the calls or to make one fail; the program never changes
// them.
struct File_System_Calls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    ssize_t (*pwrite)(int fd, const void* data, size_t size, off_t at);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*unlink)(const char* path);
};
extern File_System_Calls File_Calls;

// A rename or a new name reaches the disk only with its folder, and a file's bytes only when the
// file is flushed: a power cut after a rename whose file was not flushed can leave the name
// standing for an empty file (XFS, ext4 without auto_da_alloc, many network shares). Hence every
// file is flushed before it is renamed over another, and its folder after.
// The file open at fd flushed to the disk: 0, else errno's cause. A file system that flushes
// nothing on request (EINVAL) has nothing to flush.
int Flush_File_Data(int fd);
// The folder that holds path (its names: a rename, a name made or removed) flushed to the disk:
// 0, else errno's cause.
int Flush_Folder_Of(const std::string& path);
