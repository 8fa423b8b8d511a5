// Fuzz target of the answer file of the picture tool (name, size, resolution and extent of a
// picture): the name stays terminated within its field, whatever the answer holds.
#include "base/oli_lowlevel.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    FILE* file = Fuzz_Open(data, size);
    if (file == nullptr)
        return 0;
    OLI_Picture_Info_Record info;
    std::memset(&info, 'x', sizeof info);
    info.name[0] = '\0';
    Read_OLI_Picture_Info(file, &info);
    std::fclose(file);
    FUZZ_TERMINATED(info.name);
    return 0;
}
