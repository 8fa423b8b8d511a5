// A small joint for the tests of the beam, plate, bolt and weld stages of the screen elevation,
// with its frame and side values filled by hand as the frame and the side set-up work them out.
#pragma once

#include <gtest/gtest.h>

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "joint/joint_geometry_record.h"
#include "screen/screen_internal.h"
#include "screen/screen_joint.h"
#include "support/screen_pixels.h"

// Beam-to-column joint (configuration 0), right side only, flush-free end plate:
//   column I 200 deep, flanges 16 mm; beam I 200 deep, flanges 10 mm, rolled, horizontal;
//   end plate 20 x 200 x 300 with 50 mm over- and underhang; flange welds a = 5 mm;
//   bolts M20 (d 20, e 35, k 13, m 16, washer 4 mm, d_w 37, one washer), two rows:
//   e_o = 80, p = 140.
// Frame: scale s given by the test; the side's origin (x0, y0) = (100, 100), that is the column
// face on the beam side and the beam's top edge there (a given scale puts the reference line
// 10 px inside the area; the tests take the origin directly).
// Side set-up of the right side: d = +1, no inclination or haunch (angles 0, cos 1), t_e = 20,
// l_e = 300, plate reach 0 (no layer), u_o = u_u = 50, a_1 = a_3 = 5.
// Beam web left by the beam stage: x_b = x0 + R(0.5 r s) + R(t_p s) (end-plate side), P0 =
// (x_b, y0), P1 = (x_b, y0 + R(h' s)), P2 and P3 the stub S = 300 mm further.
struct Stage_Test : ::testing::Test {
    Joint_Geometry_Record g;
    Screen_Frame f{};
    Screen_Side side{};

    void SetUp() override
    {
        Reset_Screen(600, 400);
        Init_Screen_Colours();
        Init_Joint_Geometry(&g);
        g.config = JOINT_BEAM_TO_COLUMN;
        g.sides = JOINT_SIDE_RIGHT;
        Set_I(&g.column.profile, 200, 16);
        Joint_Side_Record& s = g.side[0];
        Set_I(&s.beam, 200, 10);
        s.joint_type = JOINT_END_PLATE;
        s.end_plate.T = 20;
        s.end_plate.B = 200;
        s.end_plate.L = 300;
        s.end_plate_overhang_top = s.end_plate_overhang_bottom = 50;
        s.weld_flange_top.A = s.weld_flange_bottom.A = 5;
        s.bolt.D = 20;
        s.bolt.E = 35;
        s.bolt.T_K = 13;
        s.bolt.T_M = 16;
        s.bolt.T_P = 4;
        s.bolt.D_P = 37;
        s.bolt.Washers = 1;
        s.rows = 2;
        s.e_top = 80;
        s.row_pitch[0] = 140;

        f.g = &g;
        f.has_column = 1;
        f.column_bottom = f.y2 - 10;
        f.c_pale_blue = Nearest_Color_Index(213, 213, 255);
        f.c_blue_grey = Nearest_Color_Index(196, 196, 255);
        f.c_light_grey = Nearest_Color_Index(224, 224, 224);
        f.c_grey_violet = Nearest_Color_Index(192, 192, 214);
        f.c_pale_green = Nearest_Color_Index(219, 232, 219);
        f.c_weld = Nearest_Color_Index(130, 130, 130);
        f.c_black = Nearest_Color_Index(0, 0, 0);
        f.c_blue = Nearest_Color_Index(4, 2, 252);
        f.c_red = Nearest_Color_Index(255, 0, 0);
        f.c_green = Nearest_Color_Index(0, 128, 0);
        f.c_orange = Nearest_Color_Index(255, 231, 206);

        side.k = 0;
        side.d = 1;
        side.s = &g.side[0];
        side.type = JOINT_END_PLATE;
        side.cos_b = side.cos_v = side.cos_c = 1.0;
        side.t_e = 20;
        side.l_e = 300;
        side.u_o = side.u_u = 50;
        side.a_1 = side.a_3 = 5;
        side.x0 = 100;
        side.y0 = 100;
        Set_Scale(0.5);
    }
    void TearDown() override { Reset_Screen(1280, 1024); }

    static void Set_I(Profile_Record* p, double h, double t_f)
    {
        p->Shape_Type = 4;
        p->H = h;
        p->B_FO = p->B_FU = 200;
        p->T_FO = p->T_FU = t_f;
        p->T_W = 8;
        p->Rolled = 1;
    }
    // The web corners of the beam stage for the scale (see above), and the set-up's bolt sizes:
    // R(0.5 d s), R(0.5 e s), R(k s), R(m s), R(t_w s), no second washer, R(0.5 d_w s).
    void Set_Scale(double s)
    {
        f.scale = s;
        const int bolt[6] = {Round(10 * s), Round(17.5 * s), Round(13 * s), Round(16 * s), Round(4 * s), 0};
        for (int i = 0; i < 6; ++i) side.bolt_px[i] = bolt[i];
        side.bolt_r_w = Round(18.5 * s);
        const int R_t = Round(20 * s), R_h = Round(side.s->beam.H * s), R_S = Round(300 * s);
        Set_Web(100 + R_t, 100, 100 + R_t, 100 + R_h, 100 + R_t + R_S, 100 + R_h, 100 + R_t + R_S, 100);
    }
    static int Round(double v) { return static_cast<int>(v + 0.5555555555555556); }
    static void Set_Web(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
    {
        const int xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
        for (int i = 0; i < 4; ++i) {
            Sketch_Point_X[i] = xs[i];
            Sketch_Point_Y[i] = ys[i];
        }
    }
    static bool Is(int x, int y, int colour) { return Screen_At(x, y) == Rgb_Of(colour); }
    static bool White(int x, int y) { return Screen_At(x, y) == 0xFFFFFFu; }
    // Pixels of antialiased green text in the box (inclusive): green above red and blue.
    static int Count_Greenish(int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const std::uint32_t p = Screen_At(x, y);
                const int r = p >> 16 & 0xFF, gr = p >> 8 & 0xFF, b = p & 0xFF;
                n += gr > r + 40 && gr > b + 40;
            }
        return n;
    }
    // Pixels of the colour in the box (inclusive).
    static int Count(int x1, int y1, int x2, int y2, int colour)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Is(x, y, colour);
        return n;
    }
};
