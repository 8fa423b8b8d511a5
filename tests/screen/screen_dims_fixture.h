// A small end-plate joint laid out by hand for the dimensioning stages of the screen joint
// drawing, and the pixel probes their tests read the offscreen screen with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "gui/px.h"
#include "joint/joint_geometry_record.h"
#include "screen/screen_internal.h"
#include "screen/screen_joint.h"
#include "support/screen_pixels.h"

// Beam IPE 300-like (h 300, b 150, t_f 10.7, t_w 7.1, r 15) on a column (h_c 200, z_c 100,
// t_fc 10, b_c 200); end plate 20 x 160 x 320 with 10 mm overhang above and below, three rows
// e1 55, p1 105, 105, two bolts a row at e2 27.5 (gauge 105); bolt M20.
// Laid out at 0.5 px/mm on a 500 x 300 screen: column face x0 = 150, beam top y0 = 60, the
// right end view from x 300 (end_view_x[0]), drawn beam length 200 mm, area 0..499 x 0..299.
inline void Fill_Dims_Joint(Joint_Geometry_Record* g)
{
    Init_Joint_Geometry(g);
    g->config = JOINT_BEAM_TO_COLUMN;
    g->sides = JOINT_SIDE_RIGHT;
    Profile_Record& c = g->column.profile;
    c.Shape_Type = 4;
    c.H = 200;
    c.Z_S = 100;
    c.B_FO = c.B_FU = 200;
    c.T_FO = c.T_FU = 10;
    c.T_W = 8;
    Joint_Side_Record& s = g->side[0];
    s.joint_type = JOINT_END_PLATE;
    Profile_Record& b = s.beam;
    b.Shape_Type = 4;
    b.Rolled = 1;
    b.H = 300;
    b.B_FO = b.B_FU = 150;
    b.T_FO = b.T_FU = 10.7;
    b.T_W = 7.1;
    b.R = 15;
    b.Z_S = 150;
    s.end_plate.T = 20;
    s.end_plate.B = 160;
    s.end_plate.L = 320;
    s.end_plate_overhang_top = 10;
    s.end_plate_overhang_bottom = 10;
    s.bolts_per_row = 2;
    s.rows = 3;
    s.e_top = 55;
    s.row_pitch[0] = s.row_pitch[1] = 105;
    s.e_bottom = 55;
    s.e2 = 27.5;
    s.w2 = 0;
    for (int i = 0; i < 3; ++i) s.row_bolts[i] = 2;
    s.bolt.D = 20;
    s.bolt.E = 32.95;
    s.bolt.T_K = 12.5;
    s.bolt.T_M = 16;
    s.bolt.T_P = 4;
    s.bolt.D_P = 37;
    s.bolt.Washers = 1;
}

// The frame and side values the set-up gives this joint (hand-filled, every value a field of
// the joint above at scale 0.5).
inline void Fill_Dims_Frame(const Joint_Geometry_Record* g, Screen_Frame* f, Screen_Side* side)
{
    *f = Screen_Frame{};
    f->g = g;
    f->x1 = 0;
    f->y1 = 0;
    f->x2 = 499;
    f->y2 = 299;
    f->column_bottom = f->y2 - 10;
    f->scale = 0.5;
    f->has_column = g->config != JOINT_BEAM_SPLICE;
    f->cover_splice = g->config == JOINT_BEAM_SPLICE && g->side[0].joint_type == JOINT_COVER_PLATES;
    f->c_black = Nearest_Color_Index(0, 0, 0);
    f->c_blue = Nearest_Color_Index(4, 2, 252);
    f->c_red = Nearest_Color_Index(255, 0, 0);
    f->c_pale_blue = Nearest_Color_Index(213, 213, 255);
    f->c_blue_grey = Nearest_Color_Index(196, 196, 255);
    f->c_light_grey = Nearest_Color_Index(224, 224, 224);
    f->c_grey_violet = Nearest_Color_Index(192, 192, 214);
    f->c_pale_green = Nearest_Color_Index(219, 232, 219);
    f->c_weld = Nearest_Color_Index(130, 130, 130);
    f->S[0] = 200;
    f->end_view_x[0] = 300;
    // No room of the fit's around the right view: it is centred on its own width (a room wider
    // than the view centres it in the room, tested on its own).
    f->end_view_w[0] = 0;
    const Joint_Side_Record& s = g->side[0];
    *side = Screen_Side{};
    side->k = 0;
    side->d = 1;
    side->s = &s;
    side->type = s.joint_type;
    side->cos_b = side->cos_v = 1;
    const Profile_Record* p = Get_Face_Section(&s);
    side->axis_distance = p->Z_S;
    side->t_e = s.end_plate.T;
    side->l_e = s.end_plate.L;
    side->u_o = s.end_plate_overhang_top;
    side->u_u = s.end_plate_overhang_bottom;
    side->h_j = p->H;
    side->t_jo = p->T_FO;
    side->t_ju = p->T_FU;
    side->t_fc = f->has_column ? g->column.profile.T_FU : 0.0;
    side->x0 = 150;
    side->y0 = 60;
}

class Screen_Dims : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Screen(500, 300);
        Sketch_Mirrored_Flag = 0;
        Fill_Dims_Joint(&g);
        Fill_Dims_Frame(&g, &f, &side);
    }
    void TearDown() override
    {
        Sketch_Mirrored_Flag = 0;
        Reset_Screen(1280, 1024);
    }
    // The x where the end view's chain writes each "e2" label, left to right.
    // Where the end view's chains write their "e2" labels (x, baseline y), in drawing order.
    std::vector<std::pair<int, int>> E2_Label_Places()
    {
        std::vector<std::string> trace;
        Set_Px_Trace(&trace);
        Draw_Screen_End_View_Dimensions(&f, &side);
        Set_Px_Trace(nullptr);
        std::vector<std::pair<int, int>> places;
        for (const std::string& line : trace) {
            int x = 0, y = 0;
            if (line.find("\"e2\"") != std::string::npos && std::sscanf(line.c_str(), "pxText %d,%d", &x, &y) == 2)
                places.emplace_back(x, y);
        }
        return places;
    }
    std::vector<int> E2_Label_Xs()
    {
        std::vector<int> xs;
        for (const auto& place : E2_Label_Places()) xs.push_back(place.first);
        return xs;
    }
    Joint_Geometry_Record g{};
    Screen_Frame f{};
    Screen_Side side{};
};

inline bool Ink(int x, int y) { return Screen_At(x, y) != 0xFFFFFF; }

// A tick of a vertical chain: ink from x - 10 to x + 10 on row y (the measure line's end ring
// sits on its middle), none 2 px above or below it (the labels of the chain to its left may
// reach close to its end).
inline bool Has_Tick(int x, int y)
{
    return Ink(x - 10, y) && Ink(x - 5, y) && Ink(x + 5, y) && Ink(x + 10, y) && !Ink(x - 7, y - 2) &&
           !Ink(x - 7, y + 2);
}

// A stop of a horizontal chain: ink in column x from y_top to y_bottom, none 2 px above or below
// it nor beside its lower end (the label may touch its upper end).
inline bool Has_Stop(int x, int y_top, int y_bottom)
{
    return Ink(x, y_top) && Ink(x, y_top + 3) && Ink(x, y_bottom) && !Ink(x, y_top - 2) && !Ink(x, y_bottom + 2) &&
           !Ink(x - 2, y_bottom - 1) && !Ink(x + 2, y_bottom - 1);
}
