// Exchange objects of the desktop ("#DXP_" blocks with their parameter lists) and text blocks.
#include "base/zebexport.h"
#include "fuzz_support.h"
#include "base/text_block.h"

// Picks one of three readers and runs it on the rest of the input. Each branch frees what its
// reader handed out, and the file is closed once after the switch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 3, &choice);
    if (file == nullptr)
        return 0;
    switch (choice) {
    case 0:
        // Each object is freed before the next is read, and the first null ends the loop.
        while (ZEBExport_Object_Record* object = Read_ZEBExport_Object(file))
            Free_ZEBExport_Object(object);
        break;
    case 1: {
        ZEBExport_Result_Record record;
        Init_ZEBExport_Result(&record);
        // One record serves all the results in turn, so its parameters are freed only once, after
        // the reader returns 0.
        while (Read_ZEBExport_Result(file, nullptr, &record) != 0) {
        }
        Free_ZEBExport_Result_Params(&record);
        break;
    }
    default: {
        char* text = Read_TXB_Text_Block(file);
        // A null text needs no test, since free accepts it.
        std::free(text);
        break;
    }
    }
    std::fclose(file);
    return 0;
}
