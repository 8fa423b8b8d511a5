// Reading a file the program is given by name (its input, title and data files): only a regular
// file is read, never more than a limit, and without waiting on what stands under the name.
#pragma once

#include <cstdio>
#include <string>

// The largest file the program reads: a position of 10,000 load combinations takes under 10 MB,
// the largest data file (the profile table) under 1 MB.
constexpr long long Regular_File_Limit = 32LL * 1024 * 1024;

enum Regular_File_State {
    REGULAR_FILE_OPEN,
    REGULAR_FILE_MISSING,      // nothing under the name (or a folder on its way is missing)
    REGULAR_FILE_FOLDER,
    REGULAR_FILE_SPECIAL,      // a pipe, a device or a socket: it could block or never end
    REGULAR_FILE_TOO_LARGE,
    REGULAR_FILE_UNREADABLE    // no permission, a read error
};

// Why a file was not opened: its state and the words that follow its name in a message
// ("ist ein Ordner", "ist keine gewöhnliche Datei, sondern eine benannte Pipe", "ist größer als 32 MiB").
struct Regular_File_Refusal {
    int state = REGULAR_FILE_OPEN;
    std::string reason;
};

// Whether two looks at what stands under a name (the name's lstat, the opened file's fstat) see the
// same file: the same device and inode. A file opened is checked so to be the one looked at.
struct stat;
bool Is_Same_File_Identity(const struct stat& a, const struct stat& b);

// Whether something stands under the name (symbolic links followed) that is no regular file: a
// folder, a pipe, a device or a socket, which a writer never replaces nor links aside. *refusal gets
// its state and the words that follow its name ("ist ein Ordner", "ist keine gewöhnliche Datei,
// sondern eine benannte Pipe"). false where a regular file or nothing stands there.
bool Find_Not_Regular_File(const char* path, Regular_File_Refusal* refusal);

// A memory shortage while a file is read is no fault of the file: the program's new handler
// (std::set_new_handler: its memory-shortage exit) is called, as operator new calls it. Only where
// none is set, or it returns, is the shortage the file's refusal ("Cannot allocate memory").

// Opens a regular file of at most Regular_File_Limit bytes for reading. What stands under the
// name is looked at before it is opened (a pipe would wait for a writer, /dev/zero never ends),
// and the opened file is checked to be that regular file. Its bytes are read at once, the file
// closed, and the stream reads them from memory (seeks and ftell work as on the file); a file
// that grows past the limit meanwhile is refused. Null with the refusal otherwise.
FILE* Open_Regular_File(const char* path, Regular_File_Refusal* refusal = nullptr);

// The same for a reader that takes the bytes whole (the list and plot viewers, the help viewer):
// the bytes of the regular file of at most limit bytes. 0 on success; 1 with the refusal and no
// bytes, where a file beyond the limit is REGULAR_FILE_TOO_LARGE.
int Read_Regular_File(const char* path, long long limit, std::string* bytes, Regular_File_Refusal* refusal = nullptr);
