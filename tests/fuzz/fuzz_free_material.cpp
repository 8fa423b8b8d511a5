// Free material definitions: free concretes and steels read from any bytes after a data-file
// header; names stay terminated within the record and every record leaves the version stack as
// it found it.
#include "fuzz_support.h"
#include "toolkit/free_material.h"
#include "toolkit/message.h"
#include "toolkit/vdf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 2, &choice);
    if (file == nullptr)
        return 0;
    Disable_Messages();
    if (Read_VDF_Header(file, 1.0) == 0) {
        for (int k = 0; k < 20 && !std::feof(file); ++k) {
            if (choice == 0) {
                Free_Concrete_Record c;
                Init_Free_Concrete(&c, 3, 0, 2200.0);
                Read_Free_Concrete(&c);
                FUZZ_TERMINATED(c.name);
            } else {
                Free_Rebar_Record r;
                Init_Rebar_Steel(&r, 0);
                Read_Free_Rebar(&r);
                FUZZ_TERMINATED(r.name);
            }
            FUZZ_ASSERT(VDF_Version_Stack.depth == 0);
        }
    }
    VDF_Read_File = nullptr;
    std::fclose(file);
    Enable_Messages();
    return 0;
}
