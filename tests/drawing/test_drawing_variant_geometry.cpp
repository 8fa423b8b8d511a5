// Tests of the variant geometry of the elevation (general beam-to-column joint and column head):
// where the column ends and how its upper end tilts, the beam running over the column with its
// end plate and bolts under it. Places are checked in the plot file at 1:10 (mm of the joint;
// the file mirrors y, so x, lengths and differences are compared).
#include <gtest/gtest.h>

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

constexpr double DEG = 3.14159265358979323846 / 180.0;

}  // namespace

// The plate reaches 250 - 25 - 200 = 25 beyond the column's far face: the drawing makes room
// for it, the column's near face x_c stands at 200 + 25 = 225 and its far face at 25. The
// plate: Q0 = (x_c + 25, y_l) on the beam's lower edge, Q2 = (x_c + 25 - 250, y_l) =
// (x_c - 225, y_l), its lower face 15 below; the column ends on it, its upper end (black) from
// x_c to x_c - 200 at the plate's lower face. The stub runs over the column from its far face:
// its near end at x_c - 200. The bolts stand e_1 = 40 from the plate's far end, x = x_c - 185,
// and 170 on, x = x_c - 15; heads below the plate, through plate and lower flange (grip
// 15 + 10.7), their shank edges 10 either side.
TEST(VariantGeometry, BeamOverTheColumnWithItsPlateAndBolts)
{
    Drawing_Joint d;
    Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_c = e.side[0].x_face;
    EXPECT_DOUBLE_EQ(x_c, 225);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00002.SPF"));
    const double y_l = Plot_Y_Of_Horizontal(lines, x_c + 25, x_c - 225);
    ASSERT_GT(y_l, -1e8);
    // The plot file mirrors y: 15 lower on the drawing is 15 less in the file.
    EXPECT_TRUE(Has_Plot_Line(lines, x_c + 25, y_l, x_c + 25, y_l - 15));
    EXPECT_TRUE(Has_Plot_Line(lines, x_c + 25, y_l - 15, x_c - 225, y_l - 15));
    EXPECT_TRUE(Has_Plot_Line(lines, x_c, y_l - 15, x_c - 200, y_l - 15));
    EXPECT_TRUE(Has_Plot_Line(lines, x_c - 200, y_l, x_c - 200, y_l + 300));
    const Bolt_Record& b = d.side().bolt;
    const double grip = (b.Washers == 2 ? b.T_P : 0.0) + 15 + 10.7 + b.T_P;
    std::vector<double> shank_x;
    for (const Plot_Line& s : lines)
        if (std::fabs(s.x1 - s.x2) < 1e-6 && std::fabs(std::fabs(s.y2 - s.y1) - grip) < 1e-6) shank_x.push_back(s.x1);
    std::sort(shank_x.begin(), shank_x.end());
    // Beside the elevation the cut at x_v = W - B/2 shows a row's two bolts b_p/2 - e_2 =
    // 75 - 35 = 40 either side of the web, through the same flange and plate.
    const double x_v = e.W - e.side[0].B / 2;
    const std::vector<double> want = {x_c - 195, x_c - 175, x_c - 25, x_c - 5,
                                      x_v - 50,  x_v - 30,  x_v + 30, x_v + 50};
    ASSERT_EQ(shank_x.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(shank_x[i], want[i], 1e-6) << i;
}

// Variant 3, the corner cut by the inclined face at 45 deg: the column ends under the beam at
// the near face (y_u + 300) and its upper end rises to the far face by 200 tan 45 = 200.
TEST(VariantGeometry, InclinedFaceTiltsTheColumnEnd)
{
    Drawing_Joint d;
    Set_Welded_Joint(&d);
    d.j.geometry.config = JOINT_FRAME_CORNER;
    d.j.geometry.variant = 3;
    d.side().end_plate_angle = 45;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00003.SPF"));
    bool found = false;
    for (const Plot_Line& s : lines)
        if (std::fabs(s.x1 - 200) < 1e-6 && std::fabs(s.x2) < 1e-6 && std::fabs(s.y2 - s.y1 - 200) < 1e-6) {
            // The stub's upper edge (the highest horizontal line ending at its far end x = 400;
            // the beam is cut along the face) stands 300 above the column's near corner.
            double y_upper = -1e9;
            for (const Plot_Line& t : lines)
                if (std::fabs(t.y1 - t.y2) < 1e-9 && (std::fabs(t.x1 - 400) < 1e-6 || std::fabs(t.x2 - 400) < 1e-6))
                    y_upper = std::max(y_upper, t.y1);
            if (std::fabs(y_upper - s.y1 - 300) < 1e-6) found = true;
        }
    EXPECT_TRUE(found);
}

// Variant 1 of a welded side: the column ends at the beam's upper edge, with a black end.
TEST(VariantGeometry, WeldedVariantOneEndsAtTheBeam)
{
    Drawing_Joint d;
    Set_Welded_Joint(&d);
    d.j.geometry.config = JOINT_FRAME_CORNER;
    d.j.geometry.variant = 1;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00004.SPF"));
    // The welded stub is h_c = 200 long from the column face.
    const double y_upper = Plot_Y_Of_Horizontal(lines, 200, 400);
    ASSERT_GT(y_upper, -1e8);
    EXPECT_TRUE(Has_Plot_Line(lines, 200, y_upper, 0, y_upper));
    Drawing_Joint t;
    Set_Welded_Joint(&t);
    const std::vector<Plot_Line> typed = Plot_Lines(Plot_Of(&t, "VAR00005.SPF"));
    const double y_typed = Plot_Y_Of_Horizontal(typed, 200, 400);
    ASSERT_GT(y_typed, -1e8);
    EXPECT_FALSE(Has_Plot_Line(typed, 200, y_typed, 0, y_typed));
}

TEST(VariantGeometry, RenderToPng)
{
    Drawing_Joint d;
    Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
    EXPECT_GT(Render_Plot_Of(&d, "VAR00001.SPF", "variant2.png"), 20);
}

TEST(VariantGeometry, MitredCornerRenderToPng)
{
    Drawing_Joint d;
    Set_Mitred_Corner(&d);
    EXPECT_GT(Render_Plot_Of(&d, "VAR00006.SPF", "variant3.png"), 20);
}

// cos g = 200 / 360.555 = 0.55470, sin g = 0.83205. Beyond the column's far face the plates
// and the nuts reach 20 cos g + (15 + t_washer + 1.5 m_nut) sin g: the near face x_c stands
// that much right of 200. The line between the plates starts 20 before the far face's corner,
// x = x_c - 200 - 20 cos g, and runs the plate length 400.555 down to x_c + 20 cos g, falling
// 400.555 sin g = 333.28. The bolts start from the beam-side face point P2 = P1 + 15 (sin g,
// -cos g), x = x_c - 200 - 20 cos g + 15 sin g, taken to the whole mm (X); they stand 60, 200
// and 340 along the face: x0 = X + (60, 200, 340) cos g. Their shanks run across both plates
// (grip 30) perpendicular to the face, heads on the beam side, from x0 + l1 sin g to
// x0 - (30 + l2) sin g: the middle of each pair of shank edges lies at
// x0 + (l1 - 30 - l2) / 2 sin g.
TEST(VariantGeometry, MitredCornerPlatesAndBolts)
{
    Drawing_Joint d;
    Set_Mitred_Corner(&d);
    const double cg = 200 / std::hypot(200.0, 300.0), sg = 300 / std::hypot(200.0, 300.0);
    const Bolt_Record& bolt = d.side().bolt;
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_c = e.side[0].x_face;
    EXPECT_NEAR(x_c, 200 + 20 * cg + (15 + bolt.T_P + 1.5 * bolt.T_M) * sg, 1e-9);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00007.SPF"));
    const double l_p = 40 + std::hypot(200.0, 300.0);
    int contact = 0;
    for (const Plot_Line& s : lines)
        if (std::fabs(std::min(s.x1, s.x2) - (x_c - 200 - 20 * cg)) < 1e-3 &&
            std::fabs(std::max(s.x1, s.x2) - (x_c + 20 * cg)) < 1e-3 && std::fabs(std::fabs(s.y2 - s.y1) - l_p * sg) < 1e-3)
            ++contact;
    EXPECT_EQ(contact, 2);  // the closing edge of each plate
    const double X = std::round(x_c - 200 - 20 * cg + 15 * sg);
    const Bolt_Record& b = d.side().bolt;
    const double l1 = b.Washers == 2 ? b.T_P : 0.0, l2 = b.T_P;
    std::vector<double> mids;
    for (const Plot_Line& s : lines)
        if (std::fabs(std::hypot(s.x2 - s.x1, s.y2 - s.y1) - (l1 + 30 + l2)) < 1e-3 &&
            std::fabs(std::fabs(s.y2 - s.y1) - (l1 + 30 + l2) * cg) < 1e-3)
            mids.push_back((s.x1 + s.x2) / 2);
    std::sort(mids.begin(), mids.end());
    ASSERT_EQ(mids.size(), 6u);
    const double e_1[] = {60, 200, 340};
    for (int i = 0; i < 3; ++i) {
        const double x0 = X + e_1[i] * cg;
        EXPECT_NEAR((mids[2 * i] + mids[2 * i + 1]) / 2, x0 + (l1 - 30 - l2) / 2 * sg, 1e-6) << i;
    }
}

TEST(VariantGeometry, StiffenedCornerRenderToPng)
{
    Drawing_Joint d;
    Set_Stiffened_Corner(&d, 1);
    EXPECT_GT(Render_Plot_Of(&d, "VAR00008.SPF", "variant1.png"), 20);
}

// The stub's upper edge runs from the end plate's face x = 215 over L_s = 200 (plot y Y_u).
// Upper stiffener: 12 thick about the flange's middle 5.35 below the beam's upper edge, from
// 0.65 above it to 11.35 below it; lower one about 300 - 5.35 = 294.65 below, from 288.65 to
// 300.65; both across the clear web from the near flange's inner face x = 185 to the far
// one's x = 15. The diagonal: across 170 and down 289.3, so 335.553 long, its middle at x = 100
// and 150 below the beam's upper edge.
TEST(VariantGeometry, StiffenedCornerAtTheFlangeLevels)
{
    for (int diagonal : {0, 1}) {
        Drawing_Joint d;
        Set_Stiffened_Corner(&d, diagonal);
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00009.SPF"));
        const double Y_u = Plot_Y_Of_Horizontal(lines, 215, 415);
        ASSERT_GT(Y_u, -1e8);
        for (double y : {Y_u + 0.65, Y_u - 11.35, Y_u - 288.65, Y_u - 300.65})
            EXPECT_TRUE(Has_Plot_Line(lines, 185, y, 15, y)) << diagonal << " " << Y_u - y;
        const double l_d = std::hypot(170.0, 289.3);
        std::vector<Plot_Line> edges;
        for (const Plot_Line& s : lines)
            if (std::fabs(std::hypot(s.x2 - s.x1, s.y2 - s.y1) - l_d) < 1e-3) edges.push_back(s);
        ASSERT_EQ(edges.size(), diagonal ? 2u : 0u);
        if (!diagonal) continue;
        double mx = 0, my = 0;
        for (const Plot_Line& s : edges) {
            mx += (s.x1 + s.x2) / 4;
            my += (s.y1 + s.y2) / 4;
        }
        EXPECT_NEAR(mx, 100, 1e-6);
        EXPECT_NEAR(my, Y_u - 150, 1e-6);
    }
}

// The diagonal of the stiffened corner runs from the far flange at the upper level to the near
// flange at the lower one, at its angle against the horizontal (as the data check stores it:
// atan(level spacing / clear web)). Between the levels 289.3 apart across the clear web 170
// (near flange's inner face x = 185, far one x = 15), centre (100, 150 below the beam's upper
// edge): without an angle the panel's diagonal, beta = atan(289.3 / 170) = 59.5604 deg, length
// 170 / cos(beta) = hypot(170, 289.3) = 335.5510, its upper end at the far flange's corner
// (15, 5.35 below the edge); at beta = 50 deg the length is 170 / cos 50 = 264.4731 and the
// upper end lies at x = 100 - 132.2365 cos 50 = 15, 150 - 132.2365 sin 50 = 48.7009 below the
// edge. Drawn 10 thick: the two long edges lie 5 either side of that axis, and on paper (plot y
// up) each falls from its left (far) end to its right (near) end by tan(beta) per unit.
TEST(VariantGeometry, DiagonalStiffenerFromTheOuterToTheInnerCorner)
{
    struct Case {
        double angle, beta_deg, l_d, upper_below_edge;
    };
    const Case cases[] = {{0, 59.5604, 335.5510, 5.35}, {50, 50, 264.4731, 48.7009}};
    for (const Case& k : cases) {
        Drawing_Joint d;
        Set_Stiffened_Corner(&d, 1);
        d.j.geometry.column.diagonal_angle = k.angle;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00013.SPF"));
        const double Y_u = Plot_Y_Of_Horizontal(lines, 215, 415);
        ASSERT_GT(Y_u, -1e8);
        std::vector<Plot_Line> edges;
        for (const Plot_Line& s : lines)
            if (std::fabs(s.Length() - k.l_d) < 1e-3) edges.push_back(s);
        ASSERT_EQ(edges.size(), 2u) << k.angle;
        double x_up = 0, y_up = 0;
        for (Plot_Line s : edges) {
            if (s.x1 > s.x2) s = {s.x2, s.y2, s.x1, s.y1};
            EXPECT_NEAR((s.y2 - s.y1) / (s.x2 - s.x1), -std::tan(k.beta_deg * DEG), 1e-4) << k.angle;
            x_up += s.x1 / 2;
            y_up += s.y1 / 2;
        }
        EXPECT_NEAR(x_up, 15, 1e-3) << k.angle;
        EXPECT_NEAR(Y_u - y_up, k.upper_below_edge, 1e-3) << k.angle;
    }
}

// The cut beside a welded side of the frame corner shows the column's tension plate: with the
// end-plate splice in the beam (variant 1) edge-on, as wide as the beam's flange (150) and as
// thick (10.7), at the beam's upper edge; under a beam running over the column (variant 2) as
// wide as the column's flange (200), from below the beam's upper flange (10.7) down to its
// lower edge (300): 289.3 high. The cut's centre line x_v = W - B/2.
TEST(VariantGeometry, TensionPlateInTheCutOfAWeldedSide)
{
    Drawing_Joint d;
    Set_Welded_With_Splice(&d);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    double x_v = e.W - e.side[0].B / 2;
    std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00011.SPF"));
    // The beam's upper edge: that of the stub, from the column face 200 over L_s = 590.
    const double Y_t = Plot_Y_Of_Horizontal(lines, 200, 790);
    ASSERT_GT(Y_t, -1e8);
    EXPECT_TRUE(Has_Plot_Line(lines, x_v - 75, Y_t, x_v + 75, Y_t));
    EXPECT_TRUE(Has_Plot_Line(lines, x_v - 75, Y_t - 10.7, x_v + 75, Y_t - 10.7));

    Drawing_Joint w;
    Set_Welded_Joint(&w);
    w.j.geometry.config = JOINT_FRAME_CORNER;
    w.j.geometry.variant = 2;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&w.j.geometry, 0, &e));
    x_v = e.W - e.side[0].B / 2;
    lines = Plot_Lines(Plot_Of(&w, "VAR00012.SPF"));
    int edges = 0;
    for (const Plot_Line& s : lines)
        if (std::fabs(s.x1 - s.x2) < 1e-6 && std::fabs(std::fabs(s.y2 - s.y1) - 289.3) < 1e-3 &&
            (std::fabs(s.x1 - (x_v - 100)) < 1e-6 || std::fabs(s.x1 - (x_v + 100)) < 1e-6))
            ++edges;
    EXPECT_EQ(edges, 2);
}

// The column's web plate of the stiffened frame corner (10 x 150 x 250, welds a 4, leg 5.657):
// centred across the clear web at x = 100, it hangs below the tension stiffener, whose lower
// face lies 5.35 + 12 / 2 = 11.35 below the beam's upper edge, down to 261.35; its weld grows
// it by 5.657 on every side.
TEST(VariantGeometry, ColumnWebPlateBelowTheTensionStiffener)
{
    Drawing_Joint d;
    Set_Stiffened_Corner(&d, 0);
    Joint_Column_Record& col = d.j.geometry.column;
    col.web_plate_count = 1;
    col.web_plate.T = 10;
    col.web_plate.B = 150;
    col.web_plate.L = 250;
    col.web_plate_weld = 4;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00013.SPF"));
    const double Y_u = Plot_Y_Of_Horizontal(lines, 215, 415);
    ASSERT_GT(Y_u, -1e8);
    EXPECT_TRUE(Has_Plot_Line(lines, 175, Y_u - 11.35, 25, Y_u - 11.35));
    EXPECT_TRUE(Has_Plot_Line(lines, 25, Y_u - 261.35, 175, Y_u - 261.35));
    const double w = 4 * std::sqrt(2.0);
    EXPECT_TRUE(Has_Plot_Line(lines, 175 + w, Y_u - 11.35 + w, 25 - w, Y_u - 11.35 + w));
    EXPECT_TRUE(Has_Plot_Line(lines, 25 - w, Y_u - 261.35 - w, 175 + w, Y_u - 261.35 - w));
}

// The column head with the beam running over it and triangular ribs 80 along the plate, 100
// down the column, coped 15: the rib at the far face reaches 80 beyond it, more than the
// plate's 25, so the near face stands at 200 + 80 = 280. Below the end plate's lower face the
// near rib stands against the near face (x 280, 80 outward to 360), the third one mirrored
// against the far face (x 80, out to 0).
TEST(VariantGeometry, ColumnHeadRibsUnderThePlate)
{
    Drawing_Joint d;
    Set_Column_Head_Ribs(&d);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_c = e.side[0].x_face;
    EXPECT_DOUBLE_EQ(x_c, 280);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00014.SPF"));
    const double y_l = Plot_Y_Of_Horizontal(lines, x_c + 25, x_c - 225);
    ASSERT_GT(y_l, -1e8);
    const double y0 = y_l - 15;  // the plate's lower face (the file mirrors y)
    EXPECT_TRUE(Has_Plot_Line(lines, 280, y0 - 15, 280, y0 - 100));
    EXPECT_TRUE(Has_Plot_Line(lines, 280, y0 - 100, 360, y0));
    EXPECT_TRUE(Has_Plot_Line(lines, 80, y0 - 15, 80, y0 - 100));
    EXPECT_TRUE(Has_Plot_Line(lines, 80, y0 - 100, 0, y0));
}

// The welded IPE 300 running over the HEB 200 (variant 2, welds a 7 at the flanges): its lower
// flange is welded onto the column's end. At the near face P1 = (200, y_l) a weld of leg
// 7 sqrt 2 = 9.899 outward along the flange and down the face; at P1 moved in by the near
// flange's 15, (185, y_l), one inward and down the flange's inner face. The stub runs over the
// column from its far face x = 0 to 200 + L_s = 400.
TEST(VariantGeometry, WeldedBeamOnTheColumnEnd)
{
    Drawing_Joint d;
    Set_Welded_Joint(&d);
    d.j.geometry.config = JOINT_FRAME_CORNER;
    d.j.geometry.variant = 2;
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "VAR00015.SPF"));
    double Y_l = 1e9;  // the lowest of the stub's long edges (the file mirrors y)
    for (const Plot_Line& s : lines)
        if (s.Horizontal() && std::fabs(std::min(s.x1, s.x2)) < 1e-6 && std::fabs(std::max(s.x1, s.x2) - 400) < 1e-6)
            Y_l = std::min(Y_l, s.y1);
    ASSERT_LT(Y_l, 1e8);
    const double L = 7 * std::sqrt(2.0);
    EXPECT_TRUE(Has_Plot_Line(lines, 200, Y_l, 200, Y_l - L));
    EXPECT_TRUE(Has_Plot_Line(lines, 200, Y_l, 200 + L, Y_l));
    EXPECT_TRUE(Has_Plot_Line(lines, 185, Y_l, 185, Y_l - L));
    EXPECT_TRUE(Has_Plot_Line(lines, 185, Y_l, 185 - L, Y_l));
}

// The beam running over the column names its upper and lower face when the result mode asks
// for more than the drawing (modes above 1), not otherwise and not in other configurations.
TEST(VariantGeometry, UpperAndLowerFaceNamedOverTheColumn)
{
    Drawing_Joint d;
    Set_Beam_Over_Column(&d, JOINT_FRAME_CORNER);
    for (int mode : {0, 1, 2}) {
        const std::string list = Draw(&d, 0, 10, mode).list;
        EXPECT_EQ(Count(list, Quoted("oben")), mode > 1 ? 1 : 0) << mode;
        EXPECT_EQ(Count(list, Quoted("unten")), mode > 1 ? 1 : 0) << mode;
    }
    Drawing_Joint h;
    Set_Beam_Over_Column(&h, JOINT_COLUMN_HEAD);
    EXPECT_EQ(Count(Draw(&h, 0, 10, 2).list, Quoted("oben")), 0);
}

// The mitred corner (variant 3; HEB 200, IPE 300, the face at tan gamma = 300 / 200, end plates
// 15 with 20 below the beam) shows the edges its plates hide in a fine dash (plot pen 6, line
// type 3, the members' layer 0, as the column's open ends). The column's faces go down from the connection by
// the side's depth in the frame below the beam's lower edge: t_b + r = 20 + 200 / 2 = 120; the
// near one from the beam's lower edge, the far one (x_c - 200) up to the mitre, 200 * 1.5 = 300
// above that edge, where the beam's upper edge meets it: 420 long. The beam's upper edge runs
// from the far face to the end of the drawn beam, x_c + L_s = x_c + 200 (400 long), its lower edge
// from the near face, 300 below (200 long).
TEST(VariantGeometry, MitredCornerHiddenEdges)
{
    Drawing_Joint d;
    Set_Mitred_Corner(&d);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    const double x_c = e.side[0].x_face;
    EXPECT_DOUBLE_EQ(e.side[0].D - 300, 120);
    EXPECT_DOUBLE_EQ(e.side[0].S, 200);
    std::vector<Plot_Line> hidden;
    EXPECT_GT(Render_Plot_Of(&d, "VAR00020.SPF", "mitred_corner.png"), 20);
    for (const Plot_Line& l : Plot_Lines(Read_File(Scratch_Path("VAR00020.SPF"))))
        if (l.linetype == 3 && l.pen == 6 && l.layer == 0) hidden.push_back(l);
    // The plot file mirrors y: the beam's lower edge lies 300 below its upper edge.
    const double y_u = Plot_Y_Of_Horizontal(hidden, x_c - 200, x_c + 200);
    ASSERT_GT(y_u, -1e8);
    const double y_l = y_u - 300;
    EXPECT_TRUE(Has_Plot_Line(hidden, x_c, y_l, x_c + 200, y_l));
    EXPECT_TRUE(Has_Plot_Line(hidden, x_c, y_l, x_c, y_l - 120));
    EXPECT_TRUE(Has_Plot_Line(hidden, x_c - 200, y_l - 120, x_c - 200, y_u));
}
