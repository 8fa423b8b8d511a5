// Joint sides of the stiffness and lever-arm tests, built field by field so that every input of
// the hand calculations stands in the test: an HE 200 B-like column (t_wc 9, t_fc 15, d_c 134,
// A_vz 2483 mm²), a 300 mm beam with 10.7 mm flanges, a 20 mm S235 end plate and M20 10.9 bolts.
#pragma once

#include <memory>
#include <string>

#include "text/cp850.h"

#include "fastener/bolt.h"
#include "joint/joint_geometry_record.h"
#include "material/material.h"
#include "material/profile_check.h"
#include "joint/side_result.h"

constexpr double E_STEEL = 210000.0;

inline void Set_Steel(Material_Record* m, double f_y, double f_u)
{
    Init_Material(m);
    Set_Material_Default(m);
    m->Fy = f_y;
    m->Fu = f_u;
    m->E = E_STEEL;
}

// The beam section in the joint: h 300, flanges 150 x 10.7, web 7.1, centroid at mid-depth.
inline void Set_Beam_Section(Profile_Record* p)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->H = 300.0;
    p->B_FO = p->B_FU = 150.0;
    p->T_FO = p->T_FU = 10.7;
    p->T_W = 7.1;
    p->Z_S = 150.0;
    p->A = 5381.0;
    p->I_Y = 83.56e6;
    Set_Steel(&p->Material, 235.0, 360.0);
}

// The IPE 300 as the section at the joint, with its root radius, evaluated by the profile check.
inline void Set_IPE300_Joint_Section(Profile_Record* p)
{
    Set_Beam_Section(p);
    p->R = 15.0;
    p->Rolled = 1;
    Check_Profile(p, nullptr, 0, "");
}

// The HEB 200 column with its root radius, evaluated by the profile check (A_vc = 24.83 cm2).
inline void Set_HEB200_Column(Profile_Record* p)
{
    p->R = 18.0;
    p->Rolled = 1;
    Check_Profile(p, nullptr, 0, "");
}

// Geometry and result record of one side, zero-filled like the program's records.
struct Stiffness_Case {
    std::unique_ptr<Joint_Geometry_Record> g{new Joint_Geometry_Record{}};
    std::unique_ptr<Joint_Side_Result_Record> r{new Joint_Side_Result_Record{}};

    Stiffness_Case()
    {
        Joint_Column_Record* c = &g->column;
        Init_Profile(&c->profile);
        c->profile.Shape_Type = 4;
        c->profile.H = 200.0;
        c->profile.T_W = 9.0;
        c->profile.T_FO = c->profile.T_FU = 15.0;
        c->profile.B_FO = c->profile.B_FU = 200.0;
        c->profile.Z_S = 100.0;
        c->profile.D_W = 134.0;
        c->profile.A_Vz = 2483.0;
        Set_Steel(&c->profile.Material, 235.0, 360.0);
        g->config = JOINT_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        g->opt_rows_individually = 1;
        Joint_Side_Record* s = &g->side[0];
        s->joint_type = JOINT_END_PLATE;
        Set_Beam_Section(&s->beam);
        Set_Beam_Section(&s->joint_section);
        s->end_plate.T = 20.0;
        s->end_plate.B = 150.0;
        Set_Steel(&s->end_plate.Material, 235.0, 360.0);
        Init_Bolt(&s->bolt);
        s->bolt.Size_Index = 6;   // M20: washer 3 mm
        s->bolt.D = 20.0;
        s->bolt.F_ub = 1000.0;
        s->bolt.A_s = 245.0;
        s->bolt.T_K = 13.0;
        s->bolt.T_M = 16.0;
        s->bolt.Washers = 2;
        s->bolts_per_row = 2;
        s->rows = 1;
        s->e_top = 50.0;

        Set_Beam_Section(&r->beam_data.joint_section);
        Set_Beam_Section(&r->beam_data.beam);
        r->e_o = 50.0;
        r->shear_rows = 2;
        r->beta_j = 1.0;
        r->b_eff_c_wc = 196.4;
        r->component_flags = 0xC0EFF;
    }

    // Tension row i: its distance from the centre of compression and the component results.
    void Set_Row(int i, double h, double l_eff_ep, double m_ep, double l_eff_fc, double m_fc, double b_eff_t_wc)
    {
        r->row_type[i] = 1;
        r->row_height[i] = h;
        r->l_eff_ep_stiff_row[i] = l_eff_ep;
        r->m_ep_row[i] = m_ep;
        r->l_eff_fc_stiff_row[i] = l_eff_fc;
        r->m_fc_row[i] = m_fc;
        r->l_eff_fc_row[i] = b_eff_t_wc;
        if (i + 1 > r->tension_rows) r->tension_rows = r->tension_group_rows = i + 1;
    }
};

// The one-row flush end plate: e_o 50, h_p,o 0, h_r = 300 - 50 - 10.7/2 = 244.65 mm.
inline void Set_One_Row(Stiffness_Case* c)
{
    c->Set_Row(0, 244.65, 150.0, 40.0, 147.8, 44.0, 150.0);
}

// The three-row extended end plate: h_p,o 90, e_o 40, pitches 100 and 80 mm; rows at
// h_r = 300 + 90 - 5.35 - 40 = 344.65, 244.65 and 164.65 mm.
inline void Set_Three_Rows(Stiffness_Case* c)
{
    c->g->side[0].rows = 3;
    c->g->side[0].end_plate_overhang_top = 90.0;
    c->g->side[0].e_top = 40.0;
    c->r->hp_o = 90.0;
    c->r->e_o = 40.0;
    c->r->row_pitch[0] = 100.0;
    c->r->row_pitch[1] = 80.0;
    c->Set_Row(0, 344.65, 140.0, 35.0, 160.0, 30.0, 160.0);
    c->Set_Row(1, 244.65, 170.0, 40.0, 180.0, 30.0, 180.0);
    c->Set_Row(2, 164.65, 150.0, 40.0, 160.0, 30.0, 160.0);
}

// A list text as the list file holds it: the UTF-8 of the source in cp850, list bytes unchanged.
inline std::string In_List(const std::string& text) { return Convert_UTF8_To_CP850(text); }
