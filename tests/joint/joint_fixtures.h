// Joints of the joint tests: a static record reset the way the program resets its own, and a
// beam-to-column joint with HE 280 A members and a bolted end plate.
#pragma once

#include <cstring>

#include "joint/joint_datacheck.h"
#include "joint/joint_record.h"
#include "material/profile_library.h"

// The program's joint records are static, zero before their first Init_Joint.
struct Joint_Holder {
    Joint_Record j{};
    Joint_Holder() { Init_Joint(&j); }
    ~Joint_Holder()
    {
        Free_Load_Cases(&j.load_cases);
        Free_Print_Control(&j.print_control);
    }
    Joint_Holder(const Joint_Holder&) = delete;
    Joint_Holder& operator=(const Joint_Holder&) = delete;
};

// HE 280 A column and beam (h 270, b 280, t_w 8, t_f 13, r 24), end plate 20 x 280, overhangs 80
// and 20 mm, three rows of two M20 10.9 at e_o 40 with pitches 90 and 170, e_2 50.
inline void Set_End_Plate_Joint(Joint_Geometry_Record* g)
{
    Set_Joint_Geometry_Defaults(g);
    g->sides = JOINT_SIDE_RIGHT;
}
