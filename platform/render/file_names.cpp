// Case-insensitive look-up of a file's last path component.
#include "render/file_names.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

// Tries the path as given, with slashes, and only then lists its folder for a name that differs in
// letter case alone. Folder names must already match, and with several candidates the first one
// readdir returns wins.
std::string Find_File_Case_Insensitive(std::string path)
{
    for (char& c : path)
        if (c == '\\') c = '/';
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) return path;
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string found;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (strcasecmp(e->d_name, name.c_str()) == 0) {
                found = (slash == std::string::npos ? std::string() : dir + "/") + e->d_name;
                break;
            }
        closedir(d);
    }
    return found;
}
