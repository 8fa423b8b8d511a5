// Profiles and plates of the stiffener and splice tests: a rolled IPE 300 and a welded
// I-section in S235, and a plate of given thickness, width and length.
#pragma once

#include "material/material.h"
#include "material/profile.h"
#include "material/profile_check.h"

// IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15.
inline void Set_IPE_300(Profile_Record* p)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->Rolled = 1;
    p->H = 300;
    p->B_FO = p->B_FU = 150;
    p->T_W = 7.1;
    p->T_FO = p->T_FU = 10.7;
    p->R = 15;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

// Welded I 400 x 200 x 8 x 12 with 5 mm flange welds.
inline void Set_Welded_I_400(Profile_Record* p)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->Rolled = 0;
    p->H = 400;
    p->B_FO = p->B_FU = 200;
    p->T_W = 8;
    p->T_FO = p->T_FU = 12;
    p->A_O = p->A_U = 5;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

inline Plate_Record Make_Plate(double t, double b, double l)
{
    Plate_Record plate{};
    Set_Material_Default(&plate.Material);
    plate.T = t;
    plate.B = b;
    plate.L = l;
    return plate;
}
