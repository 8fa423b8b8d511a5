// The joint record file with its geometry, load-case and print-control blocks: a joint read from any
// bytes holds row counts within its arrays and at least one load case.

#include "frame/print_control.h"
#include "fuzz_support.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/load_cases.h"
#include "joint/load_case_results.h"

namespace {

void Check_Joint(const Joint_Record& joint)
{
    for (const Joint_Side_Record& side : joint.geometry.side) {
        FUZZ_ASSERT(side.rows >= 1 && side.rows <= 20);
    }
    FUZZ_ASSERT(joint.load_cases.count >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 3, &choice);
    if (file == nullptr)
        return 0;
    switch (choice) {
    case 0: {
        static Joint_Record joint;
        Init_Joint(&joint);
        Read_Joint(file, &joint);
        Check_Joint(joint);
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        Free_Joint_Results(&joint);
        break;
    }
    case 1: {
        Load_Cases_Record cases{};
        Init_Load_Cases(&cases, 1, 0);
        Read_Load_Cases(file, &cases);
        FUZZ_ASSERT(cases.count >= 1);
        Free_Load_Cases(&cases);
        break;
    }
    default: {
        Print_Control_Record control{};
        Init_Print_Control(&control);
        Read_Print_Control(file, &control);
        Free_Print_Control(&control);
        break;
    }
    }
    std::fclose(file);
    return 0;
}
