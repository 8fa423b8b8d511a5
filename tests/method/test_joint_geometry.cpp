// Tests of the joint geometry helpers: flange centres, haunch heights, depths and axis distances
// of inclined and haunched beams, the beam axis offset, clear web heights, the stiffener and web
// plates at the flange levels and the default web-plate lengths, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "base/oli_marks.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"

namespace {

constexpr double DEG = M_PI / 180.0;

// Welded I 300 x 150 x 7 x 10 with 4 mm flange welds (corner leg 4 sqrt 2 = 5.657 mm).
void Set_Welded_I(Profile_Record* p, double h = 300)
{
    Init_Profile(p);
    p->Shape_Type = 4;
    p->H = h;
    p->B_FO = p->B_FU = 150;
    p->T_W = 7;
    p->T_FO = p->T_FU = 10;
    p->A_O = p->A_U = 4;
    Set_Material_Default(&p->Material);
    Check_Profile(p, nullptr, 0, "");
}

struct Geometry {
    Joint_Geometry_Record g;
    Geometry()
    {
        Init_Joint_Geometry(&g);
        Set_Welded_I(&g.column.profile);
        for (Joint_Side_Record& s : g.side) {
            Set_Welded_I(&s.beam);
            Copy_Profile(&s.beam, &s.joint_section);
            s.joint_type = JOINT_END_PLATE;
            s.end_plate.T = 20;
        }
    }
};

}  // namespace

TEST(JointGeometryHelpers, FlangeCentreOffset)
{
    EXPECT_EQ(Calc_Flange_Centre_Offset(10, 0), 5);
    EXPECT_EQ(Calc_Flange_Centre_Offset(10, -0.1), 5);
    EXPECT_EQ(Calc_Flange_Centre_Offset(10, -20), 15);
    EXPECT_EQ(Calc_Flange_Centre_Offset(10, 50), 5);
}

TEST(JointGeometryHelpers, PlainBeamKeepsItsDepthAndAxis)
{
    Geometry geo;
    const Joint_Side_Record& s = geo.g.side[0];
    EXPECT_EQ(Calc_Member_Depth_At_Face(&s, 20), 300);
    EXPECT_EQ(Calc_Member_Axis_Distance(&s, 0), s.beam.Z_S);
    EXPECT_EQ(Calc_Member_Height_Inclined(&s), 300);
    EXPECT_EQ(Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0), 0);
}

TEST(JointGeometryHelpers, HaunchHeightAndItsFormulaText)
{
    char text[200] = "untouched";
    EXPECT_EQ(Calc_Haunch_Height(500, 0, 0.1, text, sizeof text), 0);
    EXPECT_EQ(Calc_Haunch_Height(0.1, 0, 10, text, sizeof text), 0);
    EXPECT_STREQ(text, "untouched");
    // h_v = 500 (tan 10 - tan 0) = 88.163 mm
    EXPECT_NEAR(Calc_Haunch_Height(500, 0, 10, text, sizeof text), 500 * std::tan(10 * DEG), 1e-9);
    const std::string expected = std::string("Voutenhöhe im Anschluss h\xCE\\v\xCEr = L\xCE\\v\xCEr") + OLI_Times_Sign +
                                 "(tan(\xBA\xCE\\v\xCEr) - tan(\xBA\xCE\\" "b\xCEr)) = 88.2 mm";
    EXPECT_EQ(std::string(text), expected);
    char small[8];
    Calc_Haunch_Height(500, 0, 10, small, sizeof small);
    EXPECT_EQ(std::strlen(small), 7u);
}

TEST(JointGeometryHelpers, InclinedAndHaunchedMembers)
{
    Geometry geo;
    Joint_Side_Record& s = geo.g.side[0];
    s.beam_angle = s.haunch_angle = 10;
    s.beam_inclined = 1;
    // (h + t_p)/cos alpha_b, no haunch flange and no haunch length
    EXPECT_NEAR(Calc_Member_Depth_At_Face(&s, 20), 320 / std::cos(10 * DEG), 1e-9);
    EXPECT_NEAR(Calc_Member_Axis_Distance(&s, 0), 150 / std::cos(10 * DEG), 1e-9);
    EXPECT_NEAR(Calc_Member_Height_Inclined(&s), 300 / std::cos(10 * DEG), 1e-9);
    // haunch 400 mm at 20 deg on a beam at 10 deg
    s.haunch_angle = 20;
    s.haunch_length = 400;
    s.haunch_flange_thickness = 10;
    s.haunch_present = 1;
    const double depth = 320 / std::cos(10 * DEG) - 10 / (2 * std::cos(20 * DEG)) +
                         400 * (std::tan(20 * DEG) - std::tan(10 * DEG));
    EXPECT_NEAR(Calc_Member_Depth_At_Face(&s, 20), depth, 1e-9);
    const double m = 15 * DEG, delta = 5 * DEG;
    const double E = (300 - 150) * std::sin(m) / std::cos(delta);
    EXPECT_NEAR(Calc_Member_Axis_Distance(&s, 0),
                150 / std::cos(10 * DEG) + (400 - E) * (std::tan(m) - std::tan(10 * DEG)), 1e-9);
    EXPECT_NEAR(Calc_Member_Axis_Distance(&s, 1), 150 / std::cos(10 * DEG), 1e-9);
    // tan(alpha) = tan 0 + 50/100
    EXPECT_NEAR(Calc_Haunch_Angle(100, 0, 50), std::atan(0.5) / DEG, 1e-9);
    EXPECT_EQ(Calc_Haunch_Angle(0.1, 0, 50), 0);
}

TEST(JointGeometryHelpers, FlangeOutstandAndClearWebHeight)
{
    Profile_Record p;
    Set_Welded_I(&p);
    EXPECT_EQ(Calc_Flange_Outstand(&p), (150 - 7) / 2.0);
    Profile_Record narrow = p;
    narrow.B_FO = 5;
    EXPECT_EQ(Calc_Flange_Outstand(&narrow), 0);
    const double corner = 4 * std::sqrt(2.0);
    // weld leg 3 sqrt 2 below the corner leg; a throat equal to the plate thickness has no leg
    EXPECT_NEAR(Calc_Free_Web_Height(&p, 3, 8), 280 - 2 * corner, 1e-9);
    EXPECT_NEAR(Calc_Free_Web_Height(&p, 8, 8), 280 - 2 * corner, 1e-9);
    EXPECT_NEAR(Calc_Free_Web_Height(&p, 5, 8), 280 - 2 * 5 * std::sqrt(2.0), 1e-9);
    // no plate thickness: t' = t_w = 7 mm, the leg 5 sqrt 2 = 7.07 mm exceeds the corner
    EXPECT_NEAR(Calc_Free_Web_Height(&p, 5, 0), 280 - 2 * 5 * std::sqrt(2.0), 1e-9);
}

TEST(JointGeometryHelpers, BeamAxisOffsetOfTwoSides)
{
    Geometry geo;
    EXPECT_EQ(Calc_Beam_Axis_Offset(&geo.g), 0);
    geo.g.sides = JOINT_SIDES_BOTH;
    geo.g.side_offset = 30;
    EXPECT_NEAR(Calc_Beam_Axis_Offset(&geo.g), 30, 1e-9);
    Set_Welded_I(&geo.g.side[1].beam, 400);
    EXPECT_NEAR(Calc_Beam_Axis_Offset(&geo.g), 30 + 50, 1e-9);
}

TEST(JointGeometryHelpers, StiffenerPlatesOfABeamToColumnJoint)
{
    Geometry geo;
    int present = 0;
    double c = 0, a_f = 0, a_w = 0;
    Plate_Record plate;
    Get_Tension_Stiffener_Plate(&geo.g, 0, 0, &present, &c, &a_f, &a_w, &plate);
    EXPECT_EQ(present, 0);
    geo.g.column.stiffeners = 1;
    geo.g.column.stiffener_plate.T = 12;
    geo.g.column.stiffener_weld_flange = 5;
    geo.g.column.stiffener_cutout = 15;
    Get_Compression_Stiffener_Plate(&geo.g, 0, 0, &present, &c, &a_f, &a_w, &plate);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(plate.T, 12);
    EXPECT_EQ(plate.B, 71.5);
    EXPECT_EQ(plate.L, 280);
    EXPECT_EQ(a_f, 5);
    EXPECT_EQ(c, 15);
    // a statically effective head plate is the tension plate of the unmirrored side
    geo.g.head_plate_effective = 1;
    geo.g.head_plate_thickness = 25;
    geo.g.plate_weld_flange = 6;
    Get_Tension_Stiffener_Plate(&geo.g, 0, 0, &present, &c, &a_f, &a_w, &plate);
    EXPECT_EQ(plate.T, 25);
    EXPECT_EQ(plate.B, 150);
    EXPECT_EQ(a_f, 6);
    EXPECT_EQ(c, 0);
    Get_Compression_Stiffener_Plate(&geo.g, 0, 1, &present, &c, &a_f, &a_w, &plate);
    EXPECT_EQ(plate.T, 25);
    // a beam splice has none
    geo.g.config = JOINT_BEAM_SPLICE;
    Get_Tension_Stiffener_Plate(&geo.g, 0, 0, &present, &c, &a_f, &a_w, &plate);
    EXPECT_EQ(present, 0);
    EXPECT_EQ(plate.T, 0);
}

TEST(JointGeometryHelpers, WebPlateAndItsDefaultLength)
{
    Geometry geo;
    Joint_Column_Record& col = geo.g.column;
    col.web_plate_count = 1;
    col.web_plate.T = 8;
    col.web_plate_weld = 4;
    const double w = 4 * std::sqrt(2.0);
    // without column stiffeners: the joint section's height, with two sides the covered depth
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 0), 300);
    geo.g.sides = JOINT_SIDES_BOTH;
    geo.g.side_offset = 100;
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 0), 400);
    geo.g.side_offset = -50;
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 0), 350);
    // with stiffeners: d_st - t_st - 2 w
    col.stiffeners = 1;
    col.stiffener_plate.T = 10;
    col.stiffener_spacing = 290;
    EXPECT_NEAR(Calc_Web_Plate_Length(&geo.g, 0, 0), 290 - 10 - 2 * w, 1e-9);
    int present = 0;
    Plate_Record plate;
    Get_Web_Plate(&geo.g, 0, 0, &present, nullptr, nullptr, &plate, 0);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(plate.T, 8);
    EXPECT_NEAR(plate.B, Calc_Free_Web_Height(&col.profile, 4, 8), 1e-9);
    EXPECT_NEAR(plate.L, 290 - 10 - 2 * w, 1e-9);
    // the beam web plate: d_st,b, less the compression stiffener and a leg sqrt 2 a at each end
    Joint_Side_Record& s = geo.g.side[0];
    s.web_plate_count = 1;
    s.web_plate_weld = 3;
    s.stiffener_spacing = 280;
    geo.g.sides = JOINT_SIDE_RIGHT;
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 1), 280);
    s.stiffeners = 1;
    EXPECT_NEAR(Calc_Web_Plate_Length(&geo.g, 0, 1), 280 - 10 - 2 * std::sqrt(2.0) * 3, 1e-9);
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 7), 0);
    geo.g.config = JOINT_BEAM_SPLICE;
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 0), 0);
    Get_Web_Plate(&geo.g, 0, 0, &present, nullptr, nullptr, &plate, 0);
    EXPECT_EQ(present, 0);
}

// Frame corner, variant 2, column without stiffeners: l_s = h' - E - T/c - w/c - D with the beam
// level (c = 1, t = 0: D = 0), E = 0 outside variant 1 and T the beam's own stiffener.
TEST(JointGeometryHelpers, WebPlateLengthOfAFrameCornerIsNeverTheBeamToColumnLength)
{
    Geometry geo;
    geo.g.config = JOINT_FRAME_CORNER;
    geo.g.variant = 2;
    Joint_Column_Record& col = geo.g.column;
    col.web_plate_count = 1;
    col.web_plate.T = 8;
    col.web_plate_weld = 4;
    const double w = 4 * std::sqrt(2.0);
    Joint_Side_Record& s = geo.g.side[0];
    s.stiffeners = 1;
    s.stiffener_plate.T = 20;
    EXPECT_NEAR(Calc_Web_Plate_Length(&geo.g, 0, 0), 300 - 20 - w, 1e-9);
    // a stiffener thicker than the section leaves no room: length 0, not the 300 mm of the
    // beam-to-column rule
    s.stiffener_plate.T = 400;
    EXPECT_EQ(Calc_Web_Plate_Length(&geo.g, 0, 0), 0);
}

TEST(JointGeometryHelpers, ColumnHeadAngle)
{
    Geometry geo;
    geo.g.config = JOINT_COLUMN_HEAD;
    geo.g.sides = JOINT_SIDES_BOTH;
    geo.g.side_offset = 30;
    // atan(N / h_c) with N = 30
    EXPECT_NEAR(Calc_Column_Head_Angle(&geo.g, 0), std::atan2(30, 300), 1e-12);
    EXPECT_EQ(Calc_Column_Head_Angle(&geo.g, 1), 0);
    geo.g.side[0].beam_inclined = 1;
    geo.g.side[0].beam_angle = 10;
    EXPECT_NEAR(Calc_Column_Head_Angle(&geo.g, 0), std::atan2(30 - 20 * std::tan(10 * DEG), 300), 1e-12);
    geo.g.config = JOINT_BEAM_TO_COLUMN;
    EXPECT_EQ(Calc_Column_Head_Angle(&geo.g, 0), 0);
}
