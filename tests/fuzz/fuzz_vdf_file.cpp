// Versioned typed data file: a header, nested structures and values of every type read from any
// bytes; every text stays within its field, counted texts are freed again and the version stack
// stays within its 20 entries.
#include "fuzz_support.h"
#include "base/basic_tools.h"
#include "toolkit/message.h"
#include "toolkit/vdf.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    Disable_Messages();
    FILE* file = Fuzz_Open(data, size);
    if (file == nullptr)
        return 0;
    const int allocated = Get_Alloc_Count();
    Read_VDF_Header(file, 2.0);
    // The types in a fixed cycle, with a structure opened now and then and closed again.
    const char types[] = "sdictdsxcit";
    for (int k = 0; k < 200 && !std::feof(file); ++k) {
        char type = types[k % (sizeof types - 1)];
        if (k % 7 == 0)
            Read_VDF_Struct_Version(1.5);
        if (k % 11 == 0)
            End_VDF_Struct_Read();
        FUZZ_ASSERT(VDF_Version_Stack.depth >= 0 && VDF_Version_Stack.depth < VDF_STACK_SIZE);
        if (type == 's' || type == 't' || type == 'c') {
            char word[12];
            std::memset(word, 'z', sizeof word);
            Read_VDF_Value(word, type, 1.0, 0.0, type == 'c' ? 1 : sizeof word);
            if (type != 'c')
                FUZZ_TERMINATED(word);
            char text[VDF_TEXT_SIZE];
            Read_VDF_Text(text, sizeof text, 1.2, "Vorgabe");
            FUZZ_TERMINATED(text);
        } else if (type == 'd') {
            double d = 0;
            if (Read_VDF_Value(&d, 'd', 1.0, 0.0, 0) == 0)
                FUZZ_ASSERT(std::isfinite(d));
        } else if (type == 'i') {
            int i = 0;
            Read_VDF_Value(&i, 'i', 1.6, 2.5, 0);
            Read_VDF_Int_Default(1.0, -0.5);
        } else {
            char* counted = nullptr;
            if (Read_VDF_Counted_Text(&counted, 1.0, nullptr) != 0)
                FUZZ_ASSERT(counted == nullptr);
            Free_Counted_Mem(&counted);
            Skip_VDF_Value_Current('s');
        }
    }
    FUZZ_ASSERT(Get_Alloc_Count() == allocated);
    VDF_Read_File = nullptr;
    std::fclose(file);
    Enable_Messages();
    return 0;
}
