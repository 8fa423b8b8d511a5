// Joints of the joint tests: a static record reset the way the program resets its own, and a
// beam-to-column joint with HE 280 A members and a bolted end plate.
#pragma once

#include <cstring>
#include <string>

#include "text/cp850.h"

#include "joint/joint_datacheck.h"
#include "joint/joint_record.h"
#include "material/profile_check.h"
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

// A welded I section (shape 4) of the given height, width, web and flange thickness, 4 mm
// flange welds, evaluated.
inline void Set_Welded_I(Profile_Record* p, double h, double b, double t_w, double t_f)
{
    Init_Profile(p);
    p->Kind = 0;
    p->Shape_Type = 4;
    p->H = h;
    p->B_FO = p->B_FU = b;
    p->T_W = t_w;
    p->T_FO = p->T_FU = t_f;
    p->Rolled = 0;
    p->A_O = p->A_U = 4;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

// The HE 280 A end-plate joint with both beams replaced by a welded I 300 x 150 x 7 x 10 and an
// end plate flush at both flanges.
inline void Set_Flush_Joint(Joint_Geometry_Record* g)
{
    Set_End_Plate_Joint(g);
    for (Joint_Side_Record& s : g->side) {
        Set_Welded_I(&s.beam, 300, 150, 7, 10);
        s.end_plate.B = 150;
        s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
        s.e2 = 35;
        s.e_top = 50;
        s.row_pitch[0] = 100;
        s.row_pitch[1] = 100;
    }
}

// A list text as the list file holds it: the UTF-8 of the source in cp850, list bytes unchanged.
inline std::string In_List(const std::string& text) { return Convert_UTF8_To_CP850(text); }
