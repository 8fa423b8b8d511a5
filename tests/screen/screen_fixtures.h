// Joints of the screen drawing tests, built by hand from the shipped profile table (IPE 300 beam:
// h 300, b 150, t_f 10.7; HEB 200 column: h 200, b 200, t_f 15), and a screen of 800 x 600 whose
// untouched pixels are cyan, so that what the drawing fills shows against it.
#pragma once

#include <gtest/gtest.h>

#include "gui/px.h"
#include "joint/joint_geometry_record.h"
#include "material/profile_library.h"
#include "screen/screen_internal.h"
#include "screen/screen_joint.h"
#include "support/screen_pixels.h"
#include "support/shipped_profiles.h"

constexpr std::uint32_t UNTOUCHED = 0x00FFFF;

// One column stiffener 12 mm thick at the IPE 300's lower flange (300 - 10.7 / 2 = 294.65 below
// the beam's top edge), full height, welded a 5 to the flanges; no second level.
inline void Set_Lower_Flange_Stiffener(Joint_Column_Record* c)
{
    c->stiffeners = 1;
    c->stiffener_plate.T = 12;
    c->stiffener_weld_flange = 5;
    c->stiffener_full_height = 1;
    c->top_stiffener_position = 300 - 10.7 / 2;
    c->stiffener_spacing = 0;
}

class Screen_Joint_Test : public Shipped_Profiles_Test {
protected:
    Joint_Geometry_Record g;

    void SetUp() override
    {
        Shipped_Profiles_Test::SetUp();
        Init_Joint_Geometry(&g);
        Reset_Screen(800, 600);
        pxFgc(Nearest_RGB_Color(0, 255, 255));
        pxRect(0, 0, 799, 599);
        Set_Screen_Sketch_Mode(0, 0);
    }
    void TearDown() override
    {
        Set_Screen_Sketch_Mode(0, 0);
        Reset_Screen(1280, 1024);
        Shipped_Profiles_Test::TearDown();
    }

    Joint_Side_Record& Beam_Side(int k, const char* beam, int type)
    {
        Joint_Side_Record& s = g.side[k];
        EXPECT_EQ(Set_Profile_By_Name(&s.beam, beam), 0);
        s.joint_type = type;
        s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
        s.weld_web.A = 4;
        return s;
    }

    // The typed program's joint: IPE 300 on HEB 200 with an end plate 15 x 150 standing 80 mm
    // above and 15 mm below the beam, flange welds a 7, no free column end.
    Joint_Side_Record& Typed_Joint()
    {
        g.config = JOINT_BEAM_TO_COLUMN;
        g.sides = JOINT_SIDE_RIGHT;
        EXPECT_EQ(Set_Profile_By_Name(&g.column.profile, "HEB200"), 0);
        Joint_Side_Record& s = Beam_Side(0, "IPE300", JOINT_END_PLATE);
        s.end_plate.T = 15;
        s.end_plate.B = 150;
        s.end_plate_overhang_top = 80;
        s.end_plate_overhang_bottom = 15;
        return s;
    }

    // IPE 300 end-plate splice, plates 15 x 150 standing 80 mm above and below.
    Joint_Side_Record& Splice_Joint()
    {
        g.config = JOINT_BEAM_SPLICE;
        g.sides = JOINT_SIDE_RIGHT;
        Joint_Side_Record& s = Beam_Side(0, "IPE300", JOINT_END_PLATE);
        s.end_plate.T = 15;
        s.end_plate.B = 150;
        s.end_plate_overhang_top = s.end_plate_overhang_bottom = 80;
        return s;
    }

    Screen_Frame Frame()
    {
        Screen_Frame f = {};
        f.g = &g;
        f.has_column = g.config != JOINT_BEAM_SPLICE;
        f.cover_splice = g.config == JOINT_BEAM_SPLICE && g.side[0].joint_type == JOINT_COVER_PLATES;
        return f;
    }

    Screen_Measure Measure()
    {
        const Screen_Frame f = Frame();
        Screen_Measure m;
        Measure_Screen_Joint(&f, &m);
        return m;
    }
};

inline std::uint32_t Colour_Rgb(int r, int g, int b) { return Rgb_Of(Nearest_RGB_Color(r, g, b)); }
inline std::uint32_t Background_Rgb() { return Rgb_Of(GetZEBColor(-21)); }
