// Profiles, plates and bolts of the proof tests: rolled IPE 300 and HEB 200 and a welded
// I-section in S235, a plate of given thickness, width and length, and an M16 8.8 bolt.
#pragma once

#include "fastener/bolt.h"
#include "joint/joint_geometry_record.h"
#include "material/material.h"
#include "material/profile.h"
#include "material/profile_check.h"

// A rolled I-section in S235 with equal flanges.
inline void Set_Rolled_I(Profile_Record* p, double h, double b, double t_w, double t_f, double r)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->Rolled = 1;
    p->H = h;
    p->B_FO = p->B_FU = b;
    p->T_W = t_w;
    p->T_FO = p->T_FU = t_f;
    p->R = r;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

// IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15.
inline void Set_IPE_300(Profile_Record* p) { Set_Rolled_I(p, 300, 150, 7.1, 10.7, 15); }

// HEB 200: h 200, b 200, t_w 9, t_f 15, r 18.
inline void Set_HEB_200(Profile_Record* p) { Set_Rolled_I(p, 200, 200, 9, 15, 18); }

// A welded I-section in S235 with equal flanges and flange welds of throat a.
inline void Set_Welded_I(Profile_Record* p, double h, double b, double t_w, double t_f, double a)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->Rolled = 0;
    p->H = h;
    p->B_FO = p->B_FU = b;
    p->T_W = t_w;
    p->T_FO = p->T_FU = t_f;
    p->A_O = p->A_U = a;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

// Welded I 400 x 200 x 8 x 12 with 5 mm flange welds.
inline void Set_Welded_I_400(Profile_Record* p) { Set_Welded_I(p, 400, 200, 8, 12, 5); }

// A welded I 400 beam haunched to a welded I 600 x 200 x t_w x 12 section (flange welds a) at the
// column, L_v = 500 mm, horizontal, with beam stiffeners bounding the haunch panel.
inline void Set_Haunched_Beam(Joint_Beam_Record* B, double t_w, double a)
{
    Set_Welded_I_400(&B->beam);
    Set_Welded_I_400(&B->joint_section);
    B->joint_section.H = 600;
    B->joint_section.T_W = t_w;
    B->joint_section.A_O = B->joint_section.A_U = a;
    Check_Profile(&B->joint_section, nullptr, 0, "");
    B->haunch_present = 1;
    B->stiffeners = 1;
    B->haunch_panel_bounding = 1;
    B->haunch_length = 500;
    B->haunch_flange_width = 200;
    B->haunch_flange_thickness = 12;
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

// M16 8.8 in a normal hole (d0 = 18 mm).
inline Bolt_Record Make_M16_8_8()
{
    Bolt_Record b;
    Set_Bolt_Defaults(&b);
    b.Size_Index = 5;
    b.Class_Index = 5;
    b.HV = 0;
    Check_Bolt(&b, nullptr, 0);
    return b;
}

// Cover plates present with the same M16 8.8 layout on both sides of the joint: rows along the
// beam (e_1 40, p_1 60 mm) and columns across it (e_2, p_2).
inline void Set_Splice_Bolt_Layouts(Splice_Plates_Record* s, int rows, int columns, double e2, double p2,
                                    int thread_in_shear_plane)
{
    s->outer_present = 1;
    for (Splice_Bolt_Layout_Record* L : {&s->layout_left, &s->layout_right}) {
        L->rows = rows;
        L->columns = columns;
        L->thread_in_shear_plane = thread_in_shear_plane;
        L->bolt = Make_M16_8_8();
        L->e1 = 40;
        L->p1 = 60;
        L->e2 = e2;
        L->p2 = p2;
    }
}
