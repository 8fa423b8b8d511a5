// Fuzz target of the message table as it is read back from its list file (a "#SHOWTABLE" block)
// before the table sheet shows it.
#include "fuzz_support.h"
#include "listlayout/oli_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    FILE* file = Fuzz_Open(data, size);
    if (file == nullptr)
        return 0;
    OLI_Table_Record* table = readOLITableFromFILE(file);
    deleteOLITable(table);
    std::fclose(file);
    return 0;
}
