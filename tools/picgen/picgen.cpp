// picgen DIR: writes Buttons.bmp into DIR (beside, then renamed over the old file).
#include "base/filenames.h"
#include "gui/pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::printf("usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/Buttons.bmp";
    const std::string bytes = Encode_BMP(Buttons_Picture());
    std::string temporary;
    FILE* out = Create_File_Beside(path, &temporary);
    const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (!out || !Replace_File_By_Copy(out, temporary, path, written)) {
        std::fprintf(stderr, "%s: nicht schreibbar\n", path.c_str());
        return 1;
    }
    return 0;
}
