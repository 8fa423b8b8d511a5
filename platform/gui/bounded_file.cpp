// Bounded whole-file reads of the list and plot viewers.
#include "gui/bounded_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int Read_Bounded_File(const char* path, long max_bytes, const char* what, std::string* bytes, std::string* error)
{
    bytes->clear();
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        if (error)
            *error = std::string(what) + " kann nicht geöffnet werden: " + (path ? path : "") + " (" +
                     std::strerror(errno) + ")";
        return 1;
    }
    char buffer[65536];
    std::size_t n;
    bool too_large = false;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (bytes->size() + n > static_cast<std::size_t>(max_bytes)) {
            too_large = true;
            break;
        }
        bytes->append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (too_large || failed) {
        if (error) *error = std::string(what) + (too_large ? " ist zu groß: " : ": Lesefehler in ") + path;
        bytes->clear();
        return 1;
    }
    return 0;
}
