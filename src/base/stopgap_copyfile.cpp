// Stopgap for the desktop's file copy: a copy that never leaves a half-written target behind.
#include "base/stopgap_copyfile.h"

#include <cstdio>
#include <string>
#include <unistd.h>

// Streams the source in blocks of up to 8192 bytes into the target's name plus ".tmp"; an older
// target stays untouched until the rename.
int ZEBCopyFile(const char* from, const char* to, int flag)
{
    if (!from || !to) return 0;
    if (flag && ::access(to, F_OK) == 0) return 0;
    FILE* in = std::fopen(from, "rb");
    if (!in) return 0;
    const std::string temp = std::string(to) + ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return 0;
    }
    char block[8192];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(block, 1, sizeof block, in)) > 0)
        ok = std::fwrite(block, 1, n, out) == n;
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    ok = ok && !std::ferror(in);
    std::fclose(in);
    // fclose comes first so that it runs even after a failure; its flush can still fail.
    ok = std::fclose(out) == 0 && ok;
    if (ok && std::rename(temp.c_str(), to) == 0) return 1;
    std::remove(temp.c_str());
    return 0;
}
