// Bolt, weld, bolted-connection and weld-connection blocks of a position file.
#include "fastener/bolt.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_tables.h"
#include "fastener/weld.h"
#include "fastener/weld_conn.h"
#include "fuzz_support.h"

// Runs one of four block readers, each on a freshly initialised record. Only the bolt branch
// checks what was read; the other three pass whatever their reader returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    // The 4 has to match the branches below: choices 0 to 2 have their own case and 3 falls to
    // default.
    FILE* file = Fuzz_Open_Selected(data, size, 4, &choice);
    if (file == nullptr)
        return 0;
    switch (choice) {
    case 0: {
        Bolt_Record b;
        Init_Bolt(&b);
        // The index ranges hold only for a bolt read with result 0, so a refused one is not tested
        // against them.
        if (Read_Bolt(file, &b) == 0) {
            // A bolt read as good indexes the bolt tables within their rows.
            FUZZ_ASSERT(b.Size_Index >= 0 && b.Size_Index < BOLT_SIZE_COUNT);
            FUZZ_ASSERT(b.Class_Index >= 0 && b.Class_Index < BOLT_CLASS_COUNT);
        }
        // Stands outside the condition, so the name has to be terminated after a refused read too.
        FUZZ_TERMINATED(b.Material.Name);
        break;
    }
    case 1: {
        Weld_Record w;
        Init_Weld(&w);
        Read_Weld(file, &w);
        break;
    }
    case 2: {
        // The static record keeps the last input's values, hence the Init before each read.
        static Bolt_Conn_Record rec;
        Init_Bolt_Conn(&rec);
        Read_Bolt_Conn(file, &rec, 0);
        break;
    }
    default: {
        static Weld_Conn_Record rec;
        Init_Weld_Conn(&rec);
        Read_Weld_Conn(file, &rec);
        break;
    }
    }
    std::fclose(file);
    return 0;
}
