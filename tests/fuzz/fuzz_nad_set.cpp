// National-annex set files, the active-set name of a position and the legacy blocks of old positions.
#include "annex/nad_active.h"
#include "annex/nad_legacy.h"
#include "annex/nad_set.h"
#include "fuzz_support.h"

// The selected reader consumes the stream once; only the set reader's result is asserted, so the
// other three show a fault by crashing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 4, &choice);
    if (file == nullptr)
        return 0;
    switch (choice) {
    case 0: {
        // Static storage outlives the call, so the reset must precede each read or values from the
        // previous input would remain.
        static NAD_Record set;
        Reset_NAD_Record(&set);
        Read_NAD(file, &set);
        FUZZ_TERMINATED(set.name);
        break;
    }
    case 1:
        Read_NAD_Activ_Name(file);
        break;
    case 2: {
        Load_Factors_Record factors;
        Init_Load_Factors(&factors);
        Read_Load_Factors(file, &factors);
        break;
    }
    default:
        Read_Legacy_Local_NAD(file);
        break;
    }
    // Each case breaks to here, so the stream is closed once whichever reader ran.
    std::fclose(file);
    return 0;
}
