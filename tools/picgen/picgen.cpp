// picgen DIR: writes Buttons.bmp into DIR (beside, then renamed over the old file).
#include "gui/pictures.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::printf("usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/Buttons.bmp", temporary = path + ".tmp";
    const std::string bytes = Encode_BMP(Buttons_Picture());
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: nicht schreibbar\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "%s: nicht schreibbar\n", path.c_str());
        return 1;
    }
    return 0;
}
