// Fuzz target of the member blocks of a joint file: the tail of a beam member and the splice
// plates, each read in the file version that the first byte chooses (0 to 63, beyond the newest).
#include <initializer_list>

#include "fuzz_support.h"
#include "joint/joint_file.h"
#include "joint/splice_plates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    if (size == 0)
        return 0;
    const int version = data[0] % 64;
    FILE* file = Fuzz_Open(data + 1, size - 1);
    if (file == nullptr)
        return 0;
    if (data[0] & 0x40) {
        Splice_Plates_Record plates;
        Init_Splice_Plates(&plates);
        Read_Splice_Plates(file, &plates, version);
    } else {
        static Joint_Record joint;
        Init_Joint(&joint);
        Joint_Side_Record& side = joint.geometry.side[0];
        Read_Joint_Member(file, &side, version);
        for (const Plate_Record* plate : {&side.stiffener_plate, &side.beam_splice_plate, &side.web_plate,
                                          &side.diagonal_plate})
            FUZZ_TERMINATED(plate->Material.Name);
    }
    std::fclose(file);
    return 0;
}
