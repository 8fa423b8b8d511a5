// The joint record file with its geometry, load-case and print-control blocks: a joint read from any
// bytes holds row counts within its arrays and at least one load case, each label the UTF-8 of at
// most 47 cp850 characters, held whole within its field.

#include "frame/print_control.h"
#include "fuzz_support.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/load_cases.h"
#include "joint/load_case_results.h"
#include "text/cp850.h"

namespace {

void Check_Labels(const Load_Cases_Record& cases)
{
    for (const Load_Case_Row_Record* rows : {cases.section_cases, cases.node_cases, cases.plane_cases}) {
        if (rows == nullptr) continue;
        for (int i = 0; i < cases.count; ++i) {
            FUZZ_TERMINATED(rows[i].label);
            const std::string label = rows[i].label, cp850 = Convert_UTF8_To_CP850(label);
            FUZZ_ASSERT(cp850.size() <= LOAD_CASE_LABEL_CHARS && Convert_CP850_To_UTF8(cp850) == label);
        }
    }
}

void Check_Joint(const Joint_Record& joint)
{
    for (const Joint_Side_Record& side : joint.geometry.side) {
        FUZZ_ASSERT(side.rows >= 1 && side.rows <= 20);
    }
    FUZZ_ASSERT(joint.load_cases.count >= 1);
    Check_Labels(joint.load_cases);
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
        Check_Labels(cases);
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
