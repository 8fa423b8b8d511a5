// Tests of the splice section stresses: hole deduction in tension against a hand-computed net
// area, the compressed flange kept gross with its remark, the web plate as a flat bar, and the
// hole limit of the section model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof/splice_stresses.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

void Set_Layout(Splice_Plates_Record* s, int columns, double e2, double p2)
{
    Set_Splice_Bolt_Layouts(s, 2, columns, e2, p2, 0);
}

struct Splice_Geometry {
    Joint_Geometry_Record g;
    Splice_Geometry()
    {
        Init_Joint_Geometry(&g);
        g.config = JOINT_BEAM_SPLICE;
        Set_IPE_300(&g.side[0].beam);
        Set_IPE_300(&g.side[1].beam);
        Set_Layout(&g.splice_top, 1, 35, 70);
        Set_Layout(&g.splice_bottom, 1, 35, 70);
        Set_Layout(&g.splice_web, 2, 70, 60);
        g.splice_web.outer_plate = Make_Plate(8, 200, 300);
    }
};

TEST(Splice_Stresses, Tension_On_The_Net_Section)
{
    Splice_Geometry s;
    double r[3];
    ASSERT_EQ(Calc_Splice_Section_Stresses(&s.g, 1, r, 500e3, 0, 0, nullptr, 0, 0), 0);
    // Two holes of 18 mm in each flange (one each side of the web), two in the web.
    const double A_net = s.g.side[1].beam.A - 4 * 18 * 10.7 - 2 * 18 * 7.1;
    for (int i = 0; i < 3; i++) EXPECT_NEAR(r[i], 500e3 / A_net, 0.5) << i;
}

TEST(Splice_Stresses, Compressed_Top_Flange_Keeps_Its_Area)
{
    Splice_Geometry s;
    double r[3];
    Restart_OLI_Writer();
    List_Capture list;
    ASSERT_EQ(Calc_Splice_Section_Stresses(&s.g, 0, r, 0, 100e6, 0, list.file, 2, 1), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Im Druckflansch oben brauchen Schraubenl\x94" "cher nicht ber\x81" "cksichtigt zu werden"),
              std::string::npos);
    EXPECT_EQ(text.find("Im Druckflansch unten"), std::string::npos);
    EXPECT_NE(text.find("Pkt.  6: "), std::string::npos);
    // Bending: the top compressed, the bottom in tension and larger (the holes move the centroid up).
    EXPECT_LT(r[1], 0);
    EXPECT_GT(r[2], 0);
    EXPECT_GT(r[2], -r[1]);
    const double gross = 100e6 / s.g.side[0].beam.I_Y * (300 - 150 - 10.7 / 2);
    EXPECT_GT(r[2], gross);
}

// The web points lie below the upper and above the lower corner of the web: a welded I 400
// (flanges 12) with fillet welds a = 5 has the corner leg 5 sqrt 2 = 7.07, z = 19.1 and 380.9;
// welded through (full penetration) it has none, z = 12.0 and 388.0.
TEST(Splice_Stresses, Web_Points_Below_The_Corner_Sizes)
{
    const struct {
        int full_penetration;
        const char *point_1, *point_2;
    } cases[] = {{0, "z = 19.1 mm", "z = 380.9 mm"}, {1, "z = 12.0 mm", "z = 388.0 mm"}};
    for (const auto& c : cases) {
        Splice_Geometry s;
        Profile_Record& b = s.g.side[0].beam;
        Set_Welded_I_400(&b);
        b.Full_Pen_O = b.Full_Pen_U = c.full_penetration;
        double r[3];
        Restart_OLI_Writer();
        List_Capture list;
        ASSERT_EQ(Calc_Splice_Section_Stresses(&s.g, 0, r, 100e3, 0, 0, list.file, 1, 1), 0);
        const std::string text = list.Text();
        const size_t p1 = text.find("Pkt.  1: "), p2 = text.find("Pkt.  2: ");
        ASSERT_NE(p1, std::string::npos);
        ASSERT_NE(p2, std::string::npos);
        EXPECT_NE(text.substr(p1, p2 - p1).find(c.point_1), std::string::npos) << text;
        EXPECT_NE(text.substr(p2, 80).find(c.point_2), std::string::npos) << text;
    }
}

TEST(Splice_Stresses, Web_Plate_As_Flat_Bar)
{
    Splice_Geometry s;
    double r[3] = {7, 7, 7};
    ASSERT_EQ(Calc_Splice_Section_Stresses(&s.g, 0, r, 100e3, 0, 1, nullptr, 0, 0), 0);
    // 8 x 200 less two holes of 18 at 70 and 130 mm (symmetric): 1312 mm^2.
    EXPECT_NEAR(r[0], 100e3 / (8 * (200 - 36.0)), 0.05);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[2], 0);
}

TEST(Splice_Stresses, More_Holes_Than_The_Model_Takes)
{
    Splice_Geometry s;
    s.g.splice_web.layout_left.columns = 22;
    s.g.splice_web.layout_left.p2 = 5;
    double r[3];
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Calc_Splice_Section_Stresses(&s.g, 0, r, 100e3, 0, 0, list.file, 0, 0), 1);
    EXPECT_NE(list.Text().find("Fehler beim Datencheck"), std::string::npos);
    EXPECT_EQ(Calc_Splice_Section_Stresses(&s.g, 0, r, 0.0005, 0.0005, 0, nullptr, 0, 0), 0);
}

} // namespace
