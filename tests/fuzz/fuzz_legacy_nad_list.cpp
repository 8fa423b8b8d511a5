// Fuzz target of the annex-set lists the program opens by name in the folder DRAM: the legacy
// combined file NADs-EC2.DEF (first byte even) or the first user set NADS/1.NAD whose head the list
// of sets reads (odd). The input is written where the program looks for the file, then the
// program's reader opens it.
#include <sys/stat.h>

#include "annex/nad_active.h"
#include "annex/nad_legacy.h"
#include "base/filenames.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    if (size == 0)
        return 0;
    const std::string& dir = Fuzz_Scratch_Dir();
    setenv("DRAM", dir.c_str(), 1);
    if (data[0] % 2 == 0) {
        Fuzz_Write_File(Join_Path(dir, "NADs-EC2.DEF"), data + 1, size - 1);
        int count = 0;
        for (Legacy_NAD_Record* entry = Read_Legacy_NAD_List(); entry != nullptr; entry = entry->next)
            FUZZ_ASSERT(++count <= static_cast<int>(size));
        Free_Legacy_NAD_List();
    } else {
        mkdir(Join_Path(dir, "NADS").c_str(), 0700);
        Fuzz_Write_File(Join_Path(Join_Path(dir, "NADS"), "1.NAD"), data + 1, size - 1);
        Read_NAD_Set_List();
    }
    return 0;
}
