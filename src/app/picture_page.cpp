// The picture page of the position module: a pale green ground over the screen inside its frame,
// the named picture on it and the picture's name in grey in the bottom right corner.
#include "frame/position_text.h"
#include "base/filenames.h"
#include "gui/px.h"
#include "gui/rpc_picture.h"
#include "gui/zeb.h"
#include "render/file_names.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {
// The picture file "<name>.BMP" in the private data directory (any letter case), empty when the
// desktop names no such directory or the file is not there.
std::string Private_Picture_File(const std::string &name)
{
    const char *dir = CurOb_Privat_Datapath();
    if (dir == nullptr)
        return {};
    const std::string path = Find_File_Case_Insensitive(Join_Path(dir, name + ".BMP"));
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) ? path : std::string();
}
}

void Show_Picture_Page(const char *name, int first, int second)
{
    if (name == nullptr)
        return;
    const int width = NPIXEL_X, height = NPIXEL_Y;
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, width - 8, height - 8);
    // The picture found in the private data directory is drawn from there: by its bare name the
    // screen would look in the working and program folders and miss it.
    const std::string picture = Private_Picture_File(name);
    if (!picture.empty())
        pxDrawTransparentDIB(picture.c_str(), 5, 40, width - 6, height - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((std::string(name) + ".RPC").c_str(), first, second);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(width - 71, height - 10, name);
}
