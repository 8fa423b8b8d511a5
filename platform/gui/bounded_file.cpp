// Bounded whole-file reads of the list and plot viewers and the help viewer.
#include "gui/bounded_file.h"

#include "files/regular_file.h"

int Read_Bounded_File(const char* path, long max_bytes, const char* what, std::string* bytes, std::string* error)
{
    // Only a regular file is read: a pipe or a device named as a list or help file would make the
    // viewer wait for a writer, or read for ever.
    Regular_File_Refusal refusal;
    if (Read_Regular_File(path, max_bytes, bytes, &refusal) == 0) return 0;
    if (error) {
        const std::string name = path ? path : "";
        *error = refusal.state == REGULAR_FILE_TOO_LARGE
                     ? std::string(what) + " ist zu groß: " + name
                     : std::string(what) + " kann nicht geöffnet werden: " + name + " (" + refusal.reason + ")";
    }
    return 1;
}
