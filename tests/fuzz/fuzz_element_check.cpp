// The single-element check block of a data file: whatever the bytes, the reader either reads a
// record or refuses the file and leaves the record at its initial values.
#include "elementcheck/element_check.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    FILE* file = Fuzz_Open(data, size);
    if (file == nullptr)
        return 0;
    static Element_Check_Record record;
    Init_Element_Check(&record);
    if (Read_Element_Check(file, &record) == 0) {
        // A record read as good keeps its T-stub rows within the 20 forces they index.
        FUZZ_ASSERT(record.TStub.N_B >= 0 && record.TStub.N_B <= TSTUB_MAX_ROWS);
    } else {
        FUZZ_ASSERT(record.Bolt_Check_On == 1 && record.Weld_Check_On == 1 && record.Host_Value == 0);
    }
    FUZZ_TERMINATED(record.Common_Material.Name);
    FUZZ_TERMINATED(record.Bolt_Conn.Bolt.Material.Name);
    std::fclose(file);
    return 0;
}
