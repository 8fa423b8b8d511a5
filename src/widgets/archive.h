// File services beside the desktop tools: one member taken out of a component's archive, the check
// of a typed file name and the apostrophe replacement of texts handed to the desktop.
#pragma once

// Results of Unpack_Archive_File.
enum {
    UNPACK_OK = 0,
    UNPACK_ARCHIVE_UNREADABLE = 1,
    UNPACK_TARGET_NOT_WRITABLE = 2,
    UNPACK_NO_EXEC = 3,
    UNPACK_NO_TEMP = 4,
    UNPACK_COMMAND_FAILED = 5
};

// Extracts member (without its folder) from the archive into the target directory with the
// archiver 7za of the program directory EXEC; its report goes to 7zprot.txt in TEMP. The archiver
// is started with an argument vector, so paths with blanks, quotes or shell signs stay data.
int Unpack_Archive_File(const char *archive_path, const char *member, const char *target_dir);

// 1 when the name may be used as a file name, 0 otherwise; with show_message a rejected name is
// explained in a message box.
int Check_File_Name_Chars(const char *name, int show_message);

constexpr int APOSTROPHE_BUFFER_SIZE = 512;
// The text (at most 511 bytes) with every apostrophe replaced by the acute accent 0xB4 of the
// desktop's code page, in a static buffer that the next call overwrites.
const char *Replace_Apostrophe_Static(const char *text);
