// ".RPC" picture files: looked for, never drawn (their format is not known here).
#include "gui/rpc_picture.h"

#include <filesystem>
#include <system_error>

int Draw_RPC_File(const char *file, int, int)
{
    std::error_code error;
    if (file == nullptr || !std::filesystem::is_regular_file(file, error))
        return RPC_FILE_MISSING;
    return RPC_FILE_NOT_DRAWN;
}
