// The welds of welded joints in the elevation: a welded splice without a column in each weld
// kind, the lower flange's welds at a haunch's flange angle (and beyond 18 degrees from the acute
// side), and the depth chain of a two-sided welded splice; and the end plate's welds to a
// haunch's flange.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "plot_lines.h"
#include "plot_png.h"

namespace {

// A weld triangle of the stream in mm of the joint (the list holds paper cm, 0.01 cm per mm at
// 1:10): its apex, its two legs' lengths and directions (degrees, counter-clockwise on paper).
struct Triangle {
    double x, y, leg_1, leg_2, dir_1, dir_2;
    double Opening() const
    {
        double o = std::fabs(dir_2 - dir_1);
        return o > 180 ? 360 - o : o;
    }
};

std::vector<Triangle> Triangles_Of(const std::string& list)
{
    std::vector<Triangle> t;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) {
        double p[6];
        if (std::sscanf(line.c_str(), " 18 3 %lf %lf %lf %lf %lf %lf", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]) != 6)
            continue;
        for (double& v : p) v *= 100.0;
        const double dx1 = p[2] - p[0], dy1 = p[3] - p[1], dx2 = p[4] - p[0], dy2 = p[5] - p[1];
        t.push_back({p[0], p[1], std::hypot(dx1, dy1), std::hypot(dx2, dy2), std::atan2(dy1, dx1) * 180 / M_PI,
                     std::atan2(dy2, dx2) * 180 / M_PI});
    }
    return t;
}

// An IPE 300 welded to a second one in a splice without a column: flange welds a 7, web weld a 4,
// in the weld kind given (0 fillet welds labelled once, 1 butt welds, 2 fillet welds on both faces).
void Set_Welded_Splice(Drawing_Joint* d, int kind)
{
    Joint_Side_Record& s = Set_Beam_Splice(d, JOINT_WELDED);
    s.flange_weld_mode = kind;
    Check_Joint_Data(&d->j.geometry, 0, nullptr, 0, 0);
}

// The fillet and butt weld triangles, top down: two equal legs (the arrows have not), shorter
// than the labels' symbols and the section marks' arrows.
std::vector<Triangle> Welds_Of(const std::string& list)
{
    std::vector<Triangle> w;
    for (const Triangle& t : Triangles_Of(list))
        if (std::max(t.leg_1, t.leg_2) < 20 && std::fabs(t.leg_1 - t.leg_2) < 0.01) w.push_back(t);
    std::stable_sort(w.begin(), w.end(), [](const Triangle& a, const Triangle& b) { return a.y < b.y; });
    return w;
}

// Kind 0: one fillet weld a 7 on each side of the joint line at each flange's outer face, a
// single label each and the web's label. Kind 1: butt welds drawn at half size (3.5) on both
// faces of both flanges, no labels. Kind 2: the fillet welds on both faces, labelled.
TEST(DrawingWelds, WeldedSpliceWithoutColumn)
{
    struct Row {
        int kind;
        size_t triangles;
        double leg;
        int flange_labels, web_labels;
    };
    const Row rows[] = {{0, 4, 7.0, 2, 1}, {1, 8, 3.5, 0, 0}, {2, 8, 7.0, 2, 1}};
    for (const Row& row : rows) {
        Drawing_Joint d;
        Set_Welded_Splice(&d, row.kind);
        const Drawn r = Draw(&d, 0, 10, 0);
        const std::vector<Triangle> w = Welds_Of(r.list);
        ASSERT_EQ(w.size(), row.triangles) << row.kind;
        for (const Triangle& t : w) {
            EXPECT_NEAR(t.leg_1, row.leg, 0.01) << row.kind;
            EXPECT_NEAR(t.x, w.front().x, 0.01) << row.kind;   // all on the joint line
            EXPECT_NEAR(t.Opening(), 90, 0.01) << row.kind;
        }
        EXPECT_EQ(Count(r.list, Quoted("a7")), row.flange_labels) << row.kind;
        EXPECT_EQ(Count(r.list, Quoted("a4")), row.web_labels) << row.kind;
    }
}

// The welded splice's depth at the joint beside the beam's far end: 10.7, 300 - 2 · 10.7 = 278.6
// and 10.7 mm; an end-plate splice has its own chains and not this one.
TEST(DrawingWelds, WeldedSpliceDepthChain)
{
    Drawing_Joint d;
    Set_Welded_Splice(&d, 0);
    const Drawn r = Draw(&d, 0, 10, 0);
    EXPECT_EQ(Count(r.list, Quoted("278")), 1);
    EXPECT_GE(Count(r.list, Quoted("10")), 2);
    Drawing_Joint e;
    Set_Splice_Joint(&e);
    EXPECT_EQ(Count(Draw(&e, 0, 10, 0).list, Quoted("278")), 0);
    // With both sides welded the chain comes with side 1, before its beam: once in the figure
    // of both sides, and with side 1 drawn alone.
    for (int selection : {1, 2}) {
        Drawing_Joint b;
        Set_Welded_Splice(&b, 0);
        b.j.geometry.side[1] = b.j.geometry.side[0];
        b.j.geometry.sides = JOINT_SIDES_BOTH;
        EXPECT_EQ(Count(Draw(&b, selection, 10, 0).list, Quoted("278")), 1) << selection;
    }
}

// The welded splice's intermediate plate 20 thick and 420 long (60 beyond both flanges) stands
// centred on the joint plane x_c, its long edges at x_c -+ 10, drawn with the members' pen 2
// (the end plates and the thermal layer keep pen 3).
TEST(DrawingWelds, IntermediatePlateOnTheMembersPen)
{
    Drawing_Joint d;
    Set_Welded_Splice(&d, 0);
    Joint_Geometry_Record& g = d.j.geometry;
    g.intermediate_plate.T = 20;
    g.intermediate_plate.B = 180;
    g.intermediate_plate.L = 420;
    g.intermediate_overhang_top = g.intermediate_overhang_bottom = 60;
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 0, &e));
    const double x_c = e.side[0].x_face;
    int pen_2 = 0, other = 0;
    for (const Plot_Line& l : Plot_Lines(Plot_Of(&d, "IPL00001.SPF")))
        if (l.Vertical() && std::fabs(l.Length() - 420) < 1e-4 &&
            (std::fabs(l.x1 - (x_c - 10)) < 1e-6 || std::fabs(l.x1 - (x_c + 10)) < 1e-6))
            ++(l.pen == 2 ? pen_2 : other);
    EXPECT_EQ(pen_2, 2);
    EXPECT_EQ(other, 0);
}

// The IPE 300 welded over the HEB 200 (variant 2 of the frame corner), its tension plate given
// without a thickness: it takes the column flange's, t_f = 15, and stands at the column's far
// face (x_c - 200) inside the beam, from the upper flange's underside down to the beam's lower
// edge, 300 - 10.7 = 289.3 long; its inner face at x_c - 200 + 15 = x_c - 185.
TEST(DrawingWelds, TensionPlateOfTheWeldedBeamOverTheColumn)
{
    Drawing_Joint d;
    Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
    Joint_Side_Record& s = d.side();
    s.joint_type = JOINT_WELDED;
    s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
    s.weld_web.A = 4;
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    d.j.geometry.tension_plate.T = 0;
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_c = e.side[0].x_face;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "TPL00001.SPF"));
    EXPECT_GT(Render_Plot_File_PNG(Scratch_Path("TPL00001.SPF"), Scratch_Path("tension_plate.png"), 2.0), 20);
    int inner = 0;
    for (const Plot_Line& l : lines)
        if (l.Vertical() && std::fabs(l.x1 - (x_c - 185)) < 1e-6 && std::fabs(l.Length() - 289.3) < 1e-4) ++inner;
    EXPECT_EQ(inner, 1);
}

// The IPE 300 welded to the HEB 200 with a haunch below it (flange 10 thick): the lower flange's
// welds stand in the corners of the haunch flange (at alpha_v) with the column face. Outer
// corner pi/2 + alpha_v, legs a / cos of half of it; inner corner pi/2 - alpha_v. Beyond 18
// degrees the outer weld takes legs a = 7 in the complementary opening, within the flange (both
// legs rising from the outer face). Without a haunch both corners are square (legs 7 sqrt 2).
TEST(DrawingWelds, LowerFlangeWeldsFollowTheHaunch)
{
    struct Row {
        double alpha_v;   // 0: no haunch
        double outer_leg, outer_opening, inner_leg, inner_opening;
        bool outer_rises;
    };
    const double r2 = 7 * std::sqrt(2.0);
    const Row rows[] = {
        {0, r2, 90, r2, 90, false},
        {15, 7 / std::cos(52.5 * M_PI / 180), 105, 7 / std::cos(37.5 * M_PI / 180), 75, false},
        {20, 7, 70, 7 / std::cos(35 * M_PI / 180), 70, true},
        {30, 7, 60, 7 / std::cos(30 * M_PI / 180), 60, true},
    };
    for (const Row& row : rows) {
        Drawing_Joint d;
        Set_Welded_Joint(&d);
        if (row.alpha_v > 0) {
            Set_Haunch_300_Plates(&d.side());
            d.side().haunch_angle = row.alpha_v;
        }
        Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
        ASSERT_EQ(d.side().haunch_present != 0, row.alpha_v > 0);
        const std::vector<Triangle> w = Welds_Of(Draw(&d, 0, 10, 0).list);
        ASSERT_EQ(w.size(), 4u) << row.alpha_v;
        // The upper flange's welds are square whatever the haunch.
        for (int i : {0, 1}) {
            EXPECT_NEAR(w[i].leg_1, r2, 0.01) << row.alpha_v;
            EXPECT_NEAR(w[i].Opening(), 90, 0.01) << row.alpha_v;
        }
        const Triangle& inner = w[2];
        const Triangle& outer = w[3];
        EXPECT_NEAR(outer.leg_1, row.outer_leg, 0.01) << row.alpha_v;
        EXPECT_NEAR(outer.Opening(), row.outer_opening, 0.01) << row.alpha_v;
        EXPECT_NEAR(inner.leg_1, row.inner_leg, 0.01) << row.alpha_v;
        EXPECT_NEAR(inner.Opening(), row.inner_opening, 0.01) << row.alpha_v;
        // Paper y grows downward here: a leg rises where its direction is negative.
        EXPECT_EQ(outer.dir_1 < -0.01 && outer.dir_2 < -0.01, row.outer_rises) << row.alpha_v;
    }
}

// A welded splice of haunched beams: the lower flange's welds on the joint line open from the
// haunch flange (20 degrees) to the joint line, 90 - 20 = 70 degrees.
TEST(DrawingWelds, WeldedSpliceLowerFlangeAtTheHaunchAngle)
{
    Drawing_Joint d;
    Set_Welded_Splice(&d, 0);
    Set_Haunch_300_Plates(&d.side());
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(d.side().haunch_present);
    const std::vector<Triangle> w = Welds_Of(Draw(&d, 0, 10, 0).list);
    EXPECT_GT(Render_Plot_Of(&d, "WSPL0003.SPF", "welded_splice_haunch.png"), 20);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_NEAR(w[0].Opening(), 90, 0.01);
    EXPECT_NEAR(w[3].Opening(), 70, 0.01);
    EXPECT_NEAR(w[2].Opening(), 70, 0.01);
}

// The end plate (15 thick, 15 below the beam) of the IPE 300 on the HEB 200 with a haunch of
// L_v = 300 and flange 10 under it, welds a_3 = 7: the lower flange's welds are those of the
// haunch flange, at its corner with the plate's face x_f = x_c + 15, which the elevation draws
// h_v = L_v (tan alpha_v - tan alpha_b) below the beam's plumb depth 300 / cos alpha_b.
//   alpha_b = 10, alpha_v = 20: h_v = 300 (tan 20 - tan 10) = 56.292976. Steeper than 18 deg the
//     outer weld takes the short form: legs a = 7 from the corner along the haunch flange (20 deg:
//     6.577848 across, 2.394141 up) and up the plate. The inner face lies 10 / cos 20 = 10.641778
//     above, its weld opening 90 - 20 = 70 deg with legs 7 / cos 35 = 8.545422 (8.030070 across,
//     2.922706 up; and up the plate). Nothing stands at the depth of the section at the joint
//     taken plumb once more, (300 / cos 10 + h_v) / cos 10, 5.567788 further down.
//   alpha_b = 0, alpha_v = 15: h_v = 300 tan 15 = 80.384758; the outer weld in the corner of
//     90 + 15 deg, legs 7 / cos 52.5 = 11.498757 down the plate and along the flange (11.106947
//     across, 2.976097 up); the inner face 10 / cos 15 = 10.352762 above, opening 75 deg, legs
//     7 / cos 37.5 = 8.823307.
TEST(DrawingWelds, EndPlateWeldsAtTheHaunchFlange)
{
    const double r = M_PI / 180;
    EXPECT_NEAR(300 * (std::tan(20 * r) - std::tan(10 * r)), 56.292976, 1e-6);
    EXPECT_NEAR(300 * std::tan(15 * r), 80.384758, 1e-6);
    EXPECT_NEAR(10 / std::cos(20 * r), 10.641778, 1e-6);
    EXPECT_NEAR(7 / std::cos(35 * r), 8.545422, 1e-6);
    EXPECT_NEAR(7 / std::cos(52.5 * r), 11.498757, 1e-6);
    EXPECT_NEAR((300 / std::cos(10 * r) + 56.292976) / std::cos(10 * r) - (300 / std::cos(10 * r) + 56.292976),
                5.567788, 1e-6);
    const struct {
        double alpha_b, alpha_v, h_v;
        double outer_leg, outer_first, outer_opening;   // degrees, counter-clockwise on paper
        double inner_rise, inner_leg;
    } rows[] = {
        {10, 20, 56.292976, 7, 20, 70, 10.641778, 8.545422},
        {0, 15, 80.384758, 11.498757, -90, 105, 10.352762, 8.823307},
    };
    for (const auto& row : rows) {
        Drawing_Joint d;
        Set_Column_Joint(&d);
        Set_Haunch_300_Plates(&d.side());
        d.side().haunch_angle = row.alpha_v;
        d.side().beam_angle = row.alpha_b;
        Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
        ASSERT_TRUE(d.side().haunch_present);
        ASSERT_EQ(d.side().beam_inclined != 0, row.alpha_b > 0);
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_f = e.side[0].x_face + 15;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "EPW00001.SPF"));
        // The haunch's face edge, h_v down the plate's face; its lower end is the corner.
        double y_c = 1e9;
        for (const Plot_Line& l : lines)
            if (l.Vertical() && std::fabs(l.x1 - x_f) < 1e-6 && std::fabs(l.Length() - row.h_v) < 1e-4)
                y_c = std::min(l.y1, l.y2);
        ASSERT_LT(y_c, 1e8) << row.alpha_v;
        auto leg = [&](double y, double L, double deg) {
            return Has_Plot_Line(lines, x_f, y, x_f + L * std::cos(deg * r), y + L * std::sin(deg * r));
        };
        const double o1 = row.outer_first, o2 = o1 + row.outer_opening;
        EXPECT_TRUE(leg(y_c, row.outer_leg, o1)) << row.alpha_v;
        EXPECT_TRUE(leg(y_c, row.outer_leg, o2)) << row.alpha_v;
        const double y_i = y_c + row.inner_rise;
        EXPECT_TRUE(leg(y_i, row.inner_leg, row.alpha_v)) << row.alpha_v;
        EXPECT_TRUE(leg(y_i, row.inner_leg, 90)) << row.alpha_v;
        if (row.alpha_b > 0) {
            EXPECT_FALSE(leg(y_c - 5.567788, 7, 20));
            EXPECT_FALSE(leg(y_c - 5.567788, 7, 90));
        }
    }
}

}  // namespace


namespace {

// An IPE 300 inclined by 10 degrees on the column, its end plate welded a 7 to both flanges: the
// data check has made the section at the joint plumb, 300 / cos 10 = 304.627984 mm deep, so the
// outer flange welds' apexes at the plate face stand that far apart, not once more divided by
// cos 10 (309.327 mm).
TEST(DrawingWelds, InclinedBeamsFlangeWeldsSpanThePlumbDepth)
{
    const double r = M_PI / 180;
    EXPECT_NEAR(300 / std::cos(10 * r), 304.627984, 1e-6);
    Drawing_Joint d;
    Set_Column_Joint(&d);
    d.side().beam_angle = 10;
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(d.side().beam_inclined);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_f = e.side[0].x_face + 15;
    double top = 1e9, bottom = -1e9;
    for (const Triangle& t : Welds_Of(Draw(&d, 0, 10, 0).list))
        if (std::fabs(t.x - x_f) < 1e-3) {
            top = std::min(top, t.y);
            bottom = std::max(bottom, t.y);
        }
    EXPECT_NEAR(bottom - top, 304.627984, 1e-3);
}

}  // namespace
