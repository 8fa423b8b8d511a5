// Fuzz target of the header of a desktop exchange file: a header read from any bytes is a whole
// object whose name, if any, is a terminated text.
#include <cstring>

#include "base/zebexport.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    FILE* file = Fuzz_Open(data, size);
    if (file == nullptr)
        return 0;
    if (ZEBExport_Object_Record* header = Read_ZEBExport_Header(file)) {
        if (header->base.name != nullptr)
            (void)std::strlen(header->base.name);
        Free_ZEBExport_Object(header);
    }
    std::fclose(file);
    return 0;
}
