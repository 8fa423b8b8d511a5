// Tests of the beam cuts beside the elevation and of the haunch in the elevation: the bolts in
// the cuts of a cover-plate splice, the haunch drawn as its own T section below the rolled
// beam, and the rib across the web at the tip of a haunch. Places are checked in the plot file
// (mm of the joint; the file mirrors y, so only x, lengths and differences are compared).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "graphics/plot_file.h"
#include "plot_lines.h"
#include "plot_png.h"

TEST(CoverSpliceCut, RenderToPng)
{
    Drawing_Joint d;
    Set_Cover_Splice(&d);
    EXPECT_GT(Render_Plot_Of(&d, "CUT00001.SPF", "cover_cut.png"), 20);
}

// The left beam's bolts in the web cover plate (300 long, no gap) dimensioned below the
// elevation from the joint line outwards: with two rows e1 = 40 from the plate's end and p1 =
// 70 apart the innermost bolt stands 150 - 40 - 70 = 40 from the joint line, so 40 | 70 | 40;
// with one row 150 - 40 = 110 | 40; without rows nothing. The plate's length 300 above the
// drawing only with bolts, beside the beam depth 300 of the one cut (both beams bolted alike);
// the flange plates' length 400 below the drawing, the chain on the line under it.
TEST(CoverSpliceChains, WebBoltsFromTheJointLine)
{
    struct Case {
        int rows;
        int n40, n70, n110, n300;
    };
    for (const Case& t : {Case{0, 0, 0, 0, 1}, Case{1, 1, 0, 1, 2}, Case{2, 2, 1, 0, 2}}) {
        Drawing_Joint d;
        Set_Cover_Splice(&d);
        d.j.geometry.splice_web.layout_left.rows = d.j.geometry.splice_web.layout_right.rows = t.rows;
        const std::string list = Draw(&d, 0, 10).list;
        EXPECT_EQ(Count(list, Quoted("40")), t.n40) << t.rows;
        EXPECT_EQ(Count(list, Quoted("70")), t.n70) << t.rows;
        EXPECT_EQ(Count(list, Quoted("110")), t.n110) << t.rows;
        EXPECT_EQ(Count(list, Quoted("300")), t.n300) << t.rows;
        EXPECT_EQ(Count(list, Quoted("400")), 1) << t.rows;
    }
}

// The cut through the symmetric IPE 300 cover splice at x_v = W - B/2. Each flange package is
// the outer plate 10, the flange 10.7 and the inner plate 10 = 30.7 thick; its bolts stand
// 75 - e2 = 40 either side of the web, so the shank edges (radius 10) lie at x_v -/+ 30 and 50,
// upper and lower flange alike, and reach over the package and both washers. The web package
// is 8 + 7.1 + 8 = 23.1 thick; its two bolts stand e2 = 50 and 50 + p2 = 150 below the top of
// the 200 web plate, so their shank edges lie at -60, -40, +40, +60 about the plate's middle.
TEST(CoverSpliceCut, BoltsThroughEveryPackage)
{
    Drawing_Joint d;
    Set_Cover_Splice(&d);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    ASSERT_TRUE(e.symmetric);
    const double x_v = e.W - e.side[0].B / 2;
    const Bolt_Record& b = d.j.geometry.splice_top.layout_left.bolt;
    const double l = b.Washers == 2 ? b.T_P : 0.0, m = b.T_P;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "CUT00002.SPF"));
    std::vector<double> flange_x, web_y;
    for (const Plot_Line& s : lines) {
        if (s.Vertical() && std::fabs(s.Length() - (30.7 + l + m)) < 1e-6 && s.x1 > e.W - e.side[0].B)
            flange_x.push_back(s.x1 - x_v);
        if (s.Horizontal() && std::fabs(s.Length() - (23.1 + l + m)) < 1e-6) {
            EXPECT_NEAR(std::min(s.x1, s.x2), x_v - 11.55 - l, 1e-6);
            EXPECT_NEAR(std::max(s.x1, s.x2), x_v + 11.55 + m, 1e-6);
            web_y.push_back(s.y1);
        }
    }
    std::sort(flange_x.begin(), flange_x.end());
    const std::vector<double> want_x = {-50, -50, -30, -30, 30, 30, 50, 50};
    ASSERT_EQ(flange_x.size(), want_x.size());
    for (size_t i = 0; i < want_x.size(); ++i) EXPECT_NEAR(flange_x[i], want_x[i], 1e-6) << i;
    ASSERT_EQ(web_y.size(), 4u);
    std::sort(web_y.begin(), web_y.end());
    const double mid = (web_y[0] + web_y[3]) / 2;
    const double want_y[] = {-60, -40, 40, 60};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(web_y[i] - mid, want_y[i], 1e-6) << i;
}

// The size is written once per layout (upper flange, web, lower flange), and not at all when
// the joint names one bolt for the whole splice.
TEST(CoverSpliceCut, BoltSizeOncePerLayout)
{
    Drawing_Joint d;
    Set_Cover_Splice(&d);
    d.j.geometry.common_bolt_copy = 0;
    EXPECT_EQ(Count(Draw(&d, 0, 10).list, Quoted("M20")), 3);
    d.j.geometry.common_bolt_copy = 1;
    EXPECT_EQ(Count(Draw(&d, 0, 10).list, Quoted("M20")), 0);
    d.j.geometry.common_bolt_copy = 0;
    // A web bolt without a normed size (both beams alike, so the splice stays symmetric).
    d.j.geometry.splice_web.layout_left.bolt.User_Dimensions = 1;
    d.j.geometry.splice_web.layout_right.bolt.User_Dimensions = 1;
    EXPECT_EQ(Count(Draw(&d, 0, 10).list, Quoted("M20")), 2);
    // Unequal layouts: two cuts, each with its own labels (3 right, 2 left).
    d.j.geometry.splice_web.layout_right.bolt.User_Dimensions = 0;
    EXPECT_EQ(Count(Draw(&d, 0, 10).list, Quoted("M20")), 5);
}

TEST(HaunchCut, RenderToPng)
{
    Drawing_Joint d;
    Set_Haunch_300(&d);
    EXPECT_GT(Render_Plot_Of(&d, "CUT00003.SPF", "haunch_cut.png"), 20);
}

// h_v = 300 tan 20deg = 109.19; the joint plane cuts the haunch flange 10 / cos 20deg = 10.642
// deep. The T hangs below the IPE 300: its web (7 thick) from the beam's lower edge down to the
// flange, 109.19 - 10.642 = 98.548 long; its flange 150 wide. The beam keeps its own web, 7.1
// thick and 300 - 2 * 10.7 - 2 * 15 = 248.6 long between the root radii, on the T's axis. The
// chain beside the cut gives the member height 300 and the haunch 109.
TEST(HaunchCut, RolledBeamAndItsHaunchAsATee)
{
    Drawing_Joint d;
    Set_Haunch_300(&d);
    ASSERT_TRUE(d.side().haunch_present);
    ASSERT_EQ(d.side().beam.Rolled, 1);
    const double h_v = 300 * std::tan(20 * 3.14159265358979323846 / 180), t_v = 10 / std::cos(20 * 3.14159265358979323846 / 180);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "CUT00004.SPF"));
    auto verticals = [&](double length) {
        std::vector<double> xs;
        for (const Plot_Line& s : lines)
            if (s.Vertical() && std::fabs(s.Length() - length) < 1e-3) xs.push_back(s.x1);
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    const std::vector<double> web = verticals(h_v - t_v);
    ASSERT_EQ(web.size(), 2u);
    EXPECT_NEAR(web[1] - web[0], 7.0, 1e-6);
    const double axis = (web[0] + web[1]) / 2;
    const std::vector<double> flange = verticals(t_v);
    ASSERT_EQ(flange.size(), 2u);
    EXPECT_NEAR(flange[1] - flange[0], 150.0, 1e-6);
    EXPECT_NEAR((flange[0] + flange[1]) / 2, axis, 1e-6);
    std::vector<double> beam_web;
    for (double x : verticals(248.6))
        if (std::fabs(x - axis) < 10) beam_web.push_back(x - axis);
    ASSERT_EQ(beam_web.size(), 2u);
    EXPECT_NEAR(beam_web[0], -3.55, 1e-6);
    EXPECT_NEAR(beam_web[1], 3.55, 1e-6);
    const std::string list = Draw(&d, 0, 10).list;
    // The elevation dimensions the haunch depth once; the cut's chain adds 300 and 109.
    EXPECT_EQ(Count(list, Quoted("109")), 2);
}

// A welded beam's haunch is part of its section at the joint: one cut, no chain of member and
// haunch (the elevation alone dimensions the haunch depth).
TEST(HaunchCut, WeldedBeamKeepsOneSection)
{
    Drawing_Joint d;
    Set_Haunch_300(&d);
    d.side().beam.Rolled = 0;
    EXPECT_EQ(Count(Draw(&d, 0, 10).list, Quoted("109")), 1);
}

TEST(HaunchRib, RenderToPng)
{
    Drawing_Joint d;
    Set_Haunch_Rib(&d, 1);
    EXPECT_GT(Render_Plot_Of(&d, "RIB00001.SPF", "haunch_rib.png"), 20);
}

// The column face stands at x = 200, the end plate's face at 215, so the haunch's tip and the
// rib's middle at 215 + 300 = 515 and its faces at 510 and 520. The plot file mirrors y: the
// haunch's sloping edge runs from the face up by h_v = 109.19 to the tip on the beam's lower
// edge (y_tip); the lower flange's inner face lies 10.7 above it, and the rib reaches over the
// clear web 300 - 2 * 10.7 = 278.6. The flange welds (leg 5 sqrt 2 = 7.071) stand at the rib's
// lower corners, outward along the flange; welded over the full height also at its upper
// corners.
TEST(HaunchRib, RibAtTheTipWithItsWelds)
{
    for (int full : {0, 1}) {
        Drawing_Joint d;
        Set_Haunch_Rib(&d, full);
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "RIB00002.SPF"));
        auto has = [&](double x1, double y1, double x2, double y2) { return Has_Plot_Line(lines, x1, y1, x2, y2); };
        const double h_v = 300 * std::tan(20 * 3.14159265358979323846 / 180);
        double y_tip = -1;
        for (const Plot_Line& s : lines)
            if (std::fabs(s.x1 - 215) < 1e-6 && std::fabs(s.x2 - 515) < 1e-6 && std::fabs(s.y2 - s.y1 - h_v) < 1e-3)
                y_tip = s.y2;
        ASSERT_GT(y_tip, 0) << full;
        const double lo = y_tip + 10.7, hi = lo + 278.6;
        EXPECT_TRUE(has(510, lo, 510, hi)) << full;
        EXPECT_TRUE(has(520, lo, 520, hi)) << full;
        EXPECT_TRUE(has(510, lo, 520, lo)) << full;
        const double leg = 5 * std::sqrt(2.0);
        EXPECT_TRUE(has(510, lo, 510 - leg, lo)) << full;
        EXPECT_TRUE(has(520, lo, 520 + leg, lo)) << full;
        EXPECT_EQ(has(510, hi, 510 - leg, hi), full == 1) << full;
        EXPECT_EQ(has(520, hi, 520 + leg, hi), full == 1) << full;
    }
}

// The flange weld is labelled once, the web weld once more beside the end plate's a4; without
// ribs, or with the beam's ribs but no haunch, nothing of it.
TEST(HaunchRib, LabelsAndWhenDrawn)
{
    Drawing_Joint d;
    Set_Haunch_Rib(&d, 0);
    const std::string list = Draw(&d, 0, 10).list;
    EXPECT_EQ(Count(list, Quoted("a5")), 1);
    Drawing_Joint h;
    Set_Haunch_300(&h);
    const std::string plain = Draw(&h, 0, 10).list;
    EXPECT_EQ(Count(plain, Quoted("a5")), 0);
    EXPECT_EQ(Count(list, Quoted("a4")), Count(plain, Quoted("a4")) + 1);
    Drawing_Joint n;
    Set_Column_Joint(&n);
    n.side().stiffeners = 1;
    n.side().stiffener_plate.T = 10;
    n.side().stiffener_weld_flange = 5;
    EXPECT_EQ(Count(Draw(&n, 0, 10).list, Quoted("a5")), 0);
}

namespace {

// The figures of Draw_Sketch_Tension_Details with the code at 1:10 (k = 100 mm per cm), mirrored
// into a plot file of their own; the plot file, the list and the returned width.
std::string Detail_Plot(Drawing_Joint* d, int code, const char* name, std::string* list_text, double* width)
{
    const std::string path = Scratch_Path(name);
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return "";
    Open_Plot_File(file, 0, 0, 400, 400, 1, 0, "%s", name);
    Set_Plot_Filling(-1);
    Restart_OLI_Writer();
    List_Capture list;
    *width = Draw_Sketch_Tension_Details(16, 43, &d->j.geometry, 0, 0, 100, 0, nullptr, list.file, code, nullptr);
    Close_Plot_File();
    *list_text = list.Text();
    return Read_File(path);
}

}  // namespace

TEST(SpliceWeldView, RenderToPng)
{
    Drawing_Joint d;
    Set_Haunch_300(&d);
    std::string list;
    double width = 0;
    Detail_Plot(&d, 12, "SWV00001.SPF", &list, &width);
    EXPECT_GT(Render_Plot_File_PNG(Scratch_Path("SWV00001.SPF"), Scratch_Path("splice_weld_view.png"), 2.0), 20);
}

// At 1:10 each view is 150 / 100 + 2.4 = 3.9 cm wide (plate and flanges 150). The splice weld
// view turns the haunch flange's outer weld by alpha_v = 20 deg: its band is
// a / cos((90 + 20) / 2 deg) = 7 / cos 55 deg = 12.204 deep (the weld view's 7 / cos 45 deg =
// 9.899), still within the plate's lower overhang of 15; its edges stand at the flange's ends
// x = 0 and 150. It dimensions the web thickness 7 of the section at the joint; both views
// give the member depth 300 and the haunch 109 beside the section.
TEST(SpliceWeldView, HaunchAngleAtTheLowerFlange)
{
    Drawing_Joint d;
    Set_Haunch_300(&d);
    std::string weld_list, splice_list, both_list;
    double weld_w = 0, splice_w = 0, both_w = 0;
    const std::vector<Plot_Line> weld = Plot_Lines(Detail_Plot(&d, 4, "SWV00002.SPF", &weld_list, &weld_w));
    const std::vector<Plot_Line> splice = Plot_Lines(Detail_Plot(&d, 8, "SWV00003.SPF", &splice_list, &splice_w));
    Detail_Plot(&d, 12, "SWV00004.SPF", &both_list, &both_w);
    EXPECT_NEAR(weld_w, 3.9, 1e-9);
    EXPECT_NEAR(splice_w, 3.9, 1e-9);
    EXPECT_NEAR(both_w, 7.8, 1e-9);
    const double deep = 7 / std::cos(55 * 3.14159265358979323846 / 180);
    auto edges = [&](const std::vector<Plot_Line>& lines, double length) {
        int n = 0;
        for (const Plot_Line& s : lines)
            if (s.Vertical() && std::fabs(s.Length() - length) < 1e-3 &&
                (std::fabs(s.x1) < 1e-6 || std::fabs(s.x1 - 150) < 1e-6))
                ++n;
        return n;
    };
    EXPECT_EQ(edges(splice, deep), 2);
    EXPECT_EQ(edges(weld, deep), 0);
    EXPECT_EQ(Count(splice_list, Quoted("7")), 1);
    EXPECT_EQ(Count(weld_list, Quoted("7")), 0);
    for (const std::string* l : {&weld_list, &splice_list}) {
        EXPECT_EQ(Count(*l, Quoted("300")), 1);
        EXPECT_EQ(Count(*l, Quoted("109")), 1);
    }
}

// Only a haunched rolled beam has the splice weld view.
TEST(SpliceWeldView, NoneWithoutHaunch)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    std::string list;
    double width = -1;
    Detail_Plot(&d, 8, "SWV00005.SPF", &list, &width);
    EXPECT_EQ(width, 0.0);
    EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 0);
}

// An inclined haunched beam (5 deg) ends square to its axis: its far end is the beam's depth
// 300 long, leaning back by 300 sin 5 deg = 26.15; only its near end at the end plate stands
// plumb, 300 / cos 5 deg = 301.15 long.
TEST(HaunchCut, InclinedBeamEndsSquareToItsAxis)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Joint_Side_Record& s = d.side();
    s.beam_angle = 5;
    Set_Haunch_300_Plates(&s);
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(s.beam_inclined);
    ASSERT_TRUE(s.haunch_present);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "CUT00005.SPF"));
    const double a = 5 * 3.14159265358979323846 / 180;
    int square = 0, plumb = 0;
    for (const Plot_Line& l : lines) {
        if (std::fabs(l.Length() - 300) < 1e-3 && std::fabs(std::fabs(l.x2 - l.x1) - 300 * std::sin(a)) < 1e-3) ++square;
        if (l.Vertical() && std::fabs(l.Length() - 300 / std::cos(a)) < 1e-3) ++plumb;
    }
    EXPECT_EQ(square, 1);
    EXPECT_EQ(plumb, 1);
}

// The flanges of an inclined beam (5 deg, IPE 300 with t_f = 10.7) are cut plumb by the
// elevation: each flange's inner face runs parallel to its edge 10.7 / cos 5 deg = 10.741 from it.
TEST(HaunchCut, InclinedBeamFlangesPlumbDeep)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    d.side().beam_angle = 5;
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(d.side().beam_inclined);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "CUT00006.SPF"));
    const double tan_a = std::tan(5 * 3.14159265358979323846 / 180), deep = 10.7 / std::cos(std::atan(tan_a));
    int pairs = 0;
    for (const Plot_Line& a : lines) {
        if (std::fabs(a.x2 - a.x1) < 100 || std::fabs(std::fabs((a.y2 - a.y1) / (a.x2 - a.x1)) - tan_a) > 1e-6) continue;
        for (const Plot_Line& b : lines)
            if (std::fabs(b.x1 - a.x1) < 1e-6 && std::fabs(b.x2 - a.x2) < 1e-6 && std::fabs(b.y1 - a.y1 - deep) < 1e-3 &&
                std::fabs(b.y2 - a.y2 - deep) < 1e-3)
                ++pairs;
    }
    // The lower flange's inner face above the lower edge, the upper edge above the upper
    // flange's inner face (the plot file mirrors y).
    EXPECT_EQ(pairs, 2);
}

// A welded IPE 300 splice through an intermediate plate 20 x 180 x 420 standing 60 above the
// beams: the cut shows the plate face-on, its length 420 beside it and its width 180 below it;
// its long edges at 90 either side of the cut's centre line. The welded mitred frame corner
// (the beam welded to the column through the plate on the inclined face) shows it the same way.
TEST(WeldedSpliceCut, IntermediatePlateFaceOn)
{
    for (int mitred : {0, 1})
        for (double t : {0.0, 20.0}) {
            Drawing_Joint d;
            Joint_Geometry_Record& g = d.j.geometry;
            if (mitred) {
                Set_Mitred_Corner(&d);
                g.side[0].joint_type = JOINT_WELDED;
            } else {
                g.config = JOINT_BEAM_SPLICE;
                g.sides = JOINT_SIDE_RIGHT;
                ASSERT_EQ(Set_Profile_By_Name(&g.side[0].beam, "IPE300"), 0);
                g.side[0].joint_type = JOINT_WELDED;
                g.side[0].weld_flange_top.A = g.side[0].weld_flange_bottom.A = 7;
                g.side[0].weld_web.A = 4;
                Check_Joint_Data(&g, 0, nullptr, 0, 0);
            }
            g.intermediate_plate.T = t;
            g.intermediate_plate.B = 180;
            g.intermediate_plate.L = 420;
            g.intermediate_overhang_top = g.intermediate_overhang_bottom = 60;
            const std::string list = Draw(&d, 0, 10).list;
            EXPECT_EQ(Count(list, Quoted("420")) > 0, t > 0) << mitred << " " << t;
            EXPECT_EQ(Count(list, Quoted("180")) > 0, t > 0) << mitred << " " << t;
            if (t == 0) continue;
            Joint_Drawing_Extents e;
            ASSERT_TRUE(Calc_Joint_Drawing_Extents(&g, 0, &e));
            const double x_v = e.W - e.side[0].B / 2;
            int edges = 0;
            for (const Plot_Line& l : Plot_Lines(Plot_Of(&d, "WSP00001.SPF")))
                if (l.Vertical() && std::fabs(l.Length() - 420) < 1e-3 &&
                    (std::fabs(l.x1 - (x_v - 90)) < 1e-6 || std::fabs(l.x1 - (x_v + 90)) < 1e-6))
                    ++edges;
            EXPECT_EQ(edges, 2) << mitred;
        }
}

// The typed column joint with triangular ribs 10 thick and 100 along the end plate, welded a 4.
// Seen along the beam each rib is a strip 10 wide on the cut's centre line (above the beam and
// below it); its welds to the end plate are bands of the leg a sqrt 2 = 4 * 1.41421 = 5.657 on
// both faces, from the rib's snipe out to its end: the cope of 15 when given, so 100 - 15 = 85
// long; without a cope 1.5 sqrt 2 times the flange weld's throat a_f = 7, 1.5 * 1.41421 * 7 =
// 14.849, so 100 - 14.849 = 85.151 long, starting 14.849 from the rib's foot.
TEST(SectionRibs, WeldBandsFromTheSnipeToTheRibEnd)
{
    const double leg = 4 * std::sqrt(2.0);
    for (double cope : {15.0, 0.0}) {
        Drawing_Joint d;
        Set_Column_Joint(&d);
        Joint_Side_Record& s = d.side();
        s.rib = 1;
        s.rib_plate.T = 10;
        s.rib_plate.B = 80;
        s.rib_plate.L = 100;
        s.rib_cutout = cope;
        s.rib_weld = 4;
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_v = e.W - e.side[0].B / 2;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "RIB00001.SPF"));
        // The strips' faces: plot y ranges of the lines 100 long at x_v - 5.
        std::vector<std::pair<double, double>> strips;
        for (const Plot_Line& l : lines)
            if (l.Vertical() && std::fabs(l.x1 - (x_v - 5)) < 1e-6 && std::fabs(l.Length() - 100) < 1e-6)
                strips.push_back({std::min(l.y1, l.y2), std::max(l.y1, l.y2)});
        ASSERT_EQ(strips.size(), 2u) << cope;
        std::sort(strips.begin(), strips.end());
        const double c = cope > 0 ? cope : 1.5 * std::sqrt(2.0) * 7;
        // The file mirrors y: the lower rib (smaller y) has its foot at its top, the upper rib at
        // its bottom; each band ends at the rib's free end.
        const double lower_foot = strips[0].second, upper_foot = strips[1].first;
        for (double x : {x_v - 5 - leg, x_v + 5 + leg}) {
            EXPECT_TRUE(Has_Plot_Line(lines, x, lower_foot - c, x, lower_foot - 100)) << cope << " " << x;
            EXPECT_TRUE(Has_Plot_Line(lines, x, upper_foot + c, x, upper_foot + 100)) << cope << " " << x;
        }
    }
}

// The flange cleats L 120 x 10, 150 long, on the HEB 200 (flange 200 wide, web 9), seen along
// the beam: the flange in three parts 25 | 150 | 25 (not the web's 9), the cleats' legs of 120
// against the column flange above and below the beam (the elevation dimensions the leg once
// more). With the column ending c_o = 30 above the cleat's bolt, which stands e_1 = 60 below the
// leg's end: the column strip starts y_t - 120 + 60 - 30 = y_t - 90, so its long edges are
// H - y_t + 90 long, and the 30 from the column's end down to the bolt is dimensioned.
TEST(SectionCleats, FlangePartsLegsAndColumnEnd)
{
    for (double c_o : {0.0, 30.0}) {
        Drawing_Joint d;
        Set_Cleat_Joint(&d);
        d.side().e1_column = c_o;
        const std::string list = Draw(&d, 0, 10).list;
        EXPECT_EQ(Count(list, Quoted("25")), 2) << c_o;
        EXPECT_EQ(Count(list, Quoted("150")), 1) << c_o;
        EXPECT_EQ(Count(list, Quoted("9")), 0) << c_o;
        EXPECT_EQ(Count(list, Quoted("120")), 3) << c_o;
        EXPECT_EQ(Count(list, Quoted("30")), c_o > 0 ? 1 : 0) << c_o;
        Joint_Drawing_Extents e;
        ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
        const double x_v = e.W - e.side[0].B / 2;
        const double length = c_o > 0 ? e.H - e.side[0].y0 + 90 : e.H;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "CLT00001.SPF"));
        int edges = 0;
        for (const Plot_Line& l : lines)
            if (l.Vertical() && std::fabs(l.Length() - length) < 1e-6 &&
                (std::fabs(l.x1 - (x_v - 100)) < 1e-6 || std::fabs(l.x1 - (x_v + 100)) < 1e-6))
                ++edges;
        EXPECT_EQ(edges, 2) << c_o;
    }
}
