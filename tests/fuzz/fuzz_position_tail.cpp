// Fuzz target of the tail of the position file that the refresh run reads after the record: the
// local copy of an old annex set ("ACTIV_NAD_EC2", alone or with its twin), else the name of the
// active set. The first byte chooses the reading; names stay terminated.
#include <cstring>

#include "annex/nad_active.h"
#include "annex/nad_legacy.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 2, &choice);
    if (file == nullptr)
        return 0;
    if (choice == 0) {
        // As the refresh run restores the annex set: the old block first, else the name.
        if (Read_NAD_Activ_EC2(file) == 0)
            Read_NAD_Activ_Name(file);
    } else {
        Read_NAD_Activ_EC2_Twin(file);
    }
    if (const char* name = Get_NAD_EC2_Set_Name())
        (void)std::strlen(name);
    std::fclose(file);
    return 0;
}
