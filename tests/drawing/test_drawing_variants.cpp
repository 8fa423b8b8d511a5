// Tests of the variant branches of the printed joint drawing: the bolted end-plate splice inside
// the beam of a welded side (elevation and its figure "Stirnblechstoß") and the beam's web plate
// over a support. The joint check turns these configurations back into the typed one, so the
// geometry is set on the record after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "graphics/plot_file.h"
#include "plot_png.h"

namespace {

// The stream's colour lines of the bolt fill (slot 10, green 30 150 30): a bolt in side view
// sets it for its shank, head and nut.
int Bolt_Colour_Lines(const std::string& list) { return Count(list, "50 30 150 30\n"); }

}  // namespace

// The stub shows the splice: L_s = 400 + 2 * 20 + 300 / 2 = 590 beyond the column face (h_c 200).
TEST(EndplateSplice, StubReachesBeyondTheSplice)
{
    Drawing_Joint d;
    Set_Welded_With_Splice(&d);
    Joint_Drawing_Extents e;
    ASSERT_TRUE(Calc_Joint_Drawing_Extents(&d.j.geometry, 0, &e));
    EXPECT_DOUBLE_EQ(e.side[0].L_s, 590);
    EXPECT_DOUBLE_EQ(e.side[0].S, 590);
    // Fitted: the width h_c + 590 = 790 and the section view decide the scale.
    const Drawn r = Draw(&d, 0, 0, 2);
    EXPECT_GT(r.k, 0.0);
}

// The figure follows the main drawing once, with the plate's chains: 35 | 80 | 35 and 150 across,
// 60 | 180 | 60 and 300 along; the weld throats a6 (flanges) and a4 (web).
TEST(EndplateSplice, FigureWithItsChains)
{
    Drawing_Joint d;
    Set_Welded_With_Splice(&d);
    const Drawn r = Draw(&d, 0, 10, 2);
    EXPECT_DOUBLE_EQ(r.k, 100.0);
    EXPECT_EQ(Count(r.list, Quoted("Stirnblechstoß")), 1);
    EXPECT_GE(Count(r.list, Quoted("35")), 2);
    EXPECT_GE(Count(r.list, Quoted("80")), 1);
    EXPECT_GE(Count(r.list, Quoted("150")), 1);
    EXPECT_GE(Count(r.list, Quoted("60")), 2);
    EXPECT_GE(Count(r.list, Quoted("180")), 1);
    EXPECT_GE(Count(r.list, Quoted("300")), 1);
    EXPECT_GE(Count(r.list, Quoted("a6")), 4);
    // The splice's web weld a4: one double label in the elevation, and in the figure a single
    // label on each face of the web; the list without the splice has none of these.
    Drawing_Joint plain;
    Set_Welded_With_Splice(&plain);
    plain.side().beam_endplate_splice = 0;
    EXPECT_EQ(Count(r.list, Quoted("a4")) - Count(Draw(&plain, 0, 10, 2).list, Quoted("a4")), 3);

    // Without the flag, in another variant or without a list: no figure.
    d.side().beam_endplate_splice = 0;
    EXPECT_EQ(Count(Draw(&d, 0, 10, 2).list, "Stirnblechstoß"), 0);
    d.side().beam_endplate_splice = 1;
    d.j.geometry.variant = 2;
    EXPECT_EQ(Count(Draw(&d, 0, 10, 2).list, "Stirnblechstoß"), 0);
}

// One bolt when p_s <= 0.1, two otherwise; a throat of 0 leaves its welds and label out; the
// distance dimension only for a beam inclined by more than 5 degrees.
TEST(EndplateSplice, BoltsWeldsAndDistanceByTheirSwitches)
{
    struct Case {
        double p, a1, a2, a3, angle;
        int bolts, a6_labels;
        bool distance;
    };
    const Case cases[] = {
        {180, 6, 6, 4, 0, 2, 2, false},
        {0.1, 6, 6, 4, 0, 1, 2, false},
        {180, 0, 6, 4, 0, 2, 1, false},
        {180, 6, 6, 0, 0, 2, 2, false},
        {180, 6, 6, 4, 10, 2, 2, true},
        {180, 6, 6, 4, 5, 2, 2, false},
    };
    int per_bolt = 0;
    for (const Case& t : {cases[1], cases[0], cases[2], cases[3], cases[4], cases[5]}) {
        Drawing_Joint d;
        Set_Welded_With_Splice(&d);
        Joint_Side_Record& s = d.side();
        s.beam_splice_p = t.p;
        s.beam_splice_values[0] = t.a1;
        s.beam_splice_values[1] = t.a2;
        s.beam_splice_values[2] = t.a3;
        s.beam_angle = t.angle;
        s.beam_inclined = t.angle > 0.1;
        // The elevation alone (result mode 0: no figures after it), at 1:10.
        const Drawn without = [&] {
            Drawing_Joint w;
            Set_Welded_With_Splice(&w);
            w.side().beam_endplate_splice = 0;
            w.side().beam_angle = t.angle;
            w.side().beam_inclined = t.angle > 0.1;
            return Draw(&w, 0, 10, 0);
        }();
        const Drawn with = Draw(&d, 0, 10, 0);
        const int bolt_lines = Bolt_Colour_Lines(with.list) - Bolt_Colour_Lines(without.list);
        EXPECT_GT(bolt_lines, 0);
        if (t.bolts == 1) per_bolt = bolt_lines;
        if (per_bolt > 0) {
            EXPECT_EQ(bolt_lines, t.bolts * per_bolt) << t.p;
        }
        EXPECT_EQ(Count(with.list, Quoted("a6")) - Count(without.list, Quoted("a6")), t.a6_labels) << t.p << t.a1;
        EXPECT_EQ(Count(with.list, Quoted("a4")) - Count(without.list, Quoted("a4")), t.a3 > 0 ? 1 : 0);
        // The distance along the beam from the beam's lower corner at the column face to plate
        // 1's far face: that corner lies h / cos a below the upper one, h tan a back along the
        // beam, so 400 + 20 + 300 tan 10 deg = 420 + 52.898 = 472.9, written 472 with a raised 9.
        EXPECT_EQ(Count(with.list, Quoted("472")) > Count(without.list, Quoted("472")), t.distance) << t.angle;
        EXPECT_EQ(Count(with.list, Quoted("420")), Count(without.list, Quoted("420"))) << t.angle;
    }
}

TEST(EndplateSplice, RenderToPng)
{
    Drawing_Joint d;
    Set_Welded_With_Splice(&d);
    const std::string plot = Use_Plot_File("LOOK0010.SPF");
    EXPECT_DOUBLE_EQ(Draw(&d, 0, 10, 0, 1).k, 100.0);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("endplate_splice.png"), 1.2), 50);
}

namespace {

int Chamfer_Fills(const std::string& list) { return Count(list, " 20  64\n"); }

}  // namespace

// The note names the beam's plate once, one- or two-sided; the dimensions give the plate's
// length 180 (support width) and the clear web depth 300 - 2 * 10.7 - 2 * 15 = 248.6.
TEST(BeamWebPlate, NoteAndDimensions)
{
    for (int count : {1, 2}) {
        Drawing_Joint d;
        Set_Beam_Web_Plate(&d, JOINT_FRAME_CORNER, count, 4);
        const Drawn r = Draw(&d, 0, 10, 0);
        EXPECT_DOUBLE_EQ(r.k, 100.0);
        const char* note = count == 1 ? "Stegblechverstärkung (einseitig), t = 10.0 mm"
                                       : "Stegblechverstärkung (beidseitig), t = 10.0 mm";
        EXPECT_EQ(Count(r.list, Quoted(note)), 1) << count;
        EXPECT_GE(Count(r.list, Quoted("180")), 1);
        EXPECT_GE(Count(r.list, Quoted("248")), 1);
        EXPECT_GE(Count(r.list, Quoted("a4")), 1);
    }
    // Not in variant 1, not without the flag.
    Drawing_Joint d;
    Set_Beam_Web_Plate(&d, JOINT_FRAME_CORNER, 1, 4);
    d.j.geometry.variant = 1;
    EXPECT_FALSE(Count(Draw(&d, 0, 10, 0).list, "Stegblechverstärkung"));
    d.j.geometry.variant = 2;
    d.side().web_plate_count = 0;
    EXPECT_FALSE(Count(Draw(&d, 0, 10, 0).list, "Stegblechverstärkung"));
}

// Weld chamfers only for 0.001 <= a <= t - 0.001: one chamfer fill more than without them.
TEST(BeamWebPlate, ChamfersOnlyForAThroatBelowThePlate)
{
    Drawing_Joint none;
    Set_Beam_Web_Plate(&none, JOINT_FRAME_CORNER, 1, 0);
    const int base = Chamfer_Fills(Draw(&none, 0, 10, 0).list);
    struct Case {
        double a;
        int extra;
    };
    for (const Case& t : {Case{4, 1}, Case{10, 0}, Case{12, 0}, Case{0.0005, 0}}) {
        Drawing_Joint d;
        Set_Beam_Web_Plate(&d, JOINT_FRAME_CORNER, 1, t.a);
        EXPECT_EQ(Chamfer_Fills(Draw(&d, 0, 10, 0).list) - base, t.extra) << t.a;
    }
}

// On a column head the plate is drawn turned with the beam, without dimensions, label or note.
TEST(BeamWebPlate, ColumnHeadWithoutNote)
{
    Drawing_Joint d;
    Set_Beam_Web_Plate(&d, JOINT_COLUMN_HEAD, 1, 4);
    Drawing_Joint w;
    Set_Beam_Web_Plate(&w, JOINT_COLUMN_HEAD, 0, 4);
    const Drawn with = Draw(&d, 0, 10, 0), without = Draw(&w, 0, 10, 0);
    EXPECT_EQ(Count(with.list, "Stegblechverstärkung"), 0);
    EXPECT_EQ(Chamfer_Fills(with.list) - Chamfer_Fills(without.list), 1);
    EXPECT_EQ(Count(with.list, Quoted("a4")), Count(without.list, Quoted("a4")));
}

TEST(BeamWebPlate, RenderToPng)
{
    Drawing_Joint d;
    Set_Beam_Web_Plate(&d, JOINT_FRAME_CORNER, 1, 4);
    const std::string plot = Use_Plot_File("LOOK0011.SPF");
    EXPECT_DOUBLE_EQ(Draw(&d, 0, 10, 0, 1).k, 100.0);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("beam_web_plate.png"), 1.2), 50);
}

// The cleat seen from the beam end (L 120 x 10, 150 long on the IPE 300 flange 150, e2 = 35):
// view 2 alone writes its own heading and returns 0; with view 1 it stands beside it, and the
// result stays view 1's width. Chains 35 | 80 | 35 and the length 150 (not wider than the flange).
TEST(CleatView2, AloneOrBesideTheSection)
{
    Drawing_Joint d;
    Set_Cleat_Joint(&d);
    d.side().e2 = 35;
    const Joint_Geometry_Record* g = &d.j.geometry;
    auto draw = [&](int code, double* result) {
        Restart_OLI_Writer();
        List_Capture list;
        *result = Draw_Sketch_Detail_Section(16, 43, g, 0, 0, 100, 0, list.file, code);
        return list.Text();
    };
    double r2 = 0, r4 = 0, r6 = 0;
    const std::string v1 = draw(2, &r2), v2 = draw(4, &r4), both = draw(6, &r6);
    // View 1 at 1:10: W = max(150, 120 + 2 * nut + 15) cm / 100 + 2.0.
    const double nut = d.side().bolt.T_M;
    EXPECT_NEAR(r2, std::max(150.0, 120 + 2 * nut + 15) / 100 + 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(r4, 0.0);
    EXPECT_DOUBLE_EQ(r6, r2);
    EXPECT_EQ(Count(v2, "Details \xCES(Schnitt A - A)"), 1);
    EXPECT_EQ(Count(both, "Details \xCES(Schnitt A - A)"), 1);
    EXPECT_EQ(Count(v2, Quoted("35")), 2);
    EXPECT_EQ(Count(v2, Quoted("80")), 1);
    EXPECT_EQ(Count(v2, Quoted("150")), 1);
    // Two bolts of leg b numbered 1.
    EXPECT_EQ(Count(v2, Quoted("1")), 2);
    EXPECT_GT(both.size(), v1.size());
    // Another joint type: nothing.
    Drawing_Joint e;
    Set_Column_Joint(&e);
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Draw_Sketch_Detail_Section(16, 43, &e.j.geometry, 0, 0, 100, 0, list.file, 4), 0.0);
    EXPECT_TRUE(list.Text().empty());
}

namespace {

// View 1 of the cleat joint at 1:10 as a figure, for side 0 or for the same side as side 1.
std::string Cleat_View_1_Of_Side(int side)
{
    Drawing_Joint d;
    Set_Cleat_Joint(&d);
    Joint_Geometry_Record& g = d.j.geometry;
    if (side == 1) {
        Copy_Joint_Side(&g.side[0], &g.side[1]);
        g.sides = JOINT_SIDE_LEFT;
    }
    Restart_OLI_Writer();
    List_Capture list;
    Draw_Sketch_Detail_Section(16, 43, &g, 0, 0, 100, side, list.file, 2);
    return list.Text();
}

}  // namespace

// The bolt rows of leg a numbered 3 and 2 (n = 2 rows, the bolt of leg b is 1). Side 0's upper
// cleat: each number starts at its bolt (horizontal code 0 with vertical code 4: 192 + 8 + 2 =
// 202). Side 1's upper cleat is the mirrored one: each number ends at its bolt (horizontal code 2:
// 192 + 32 + 2 = 226).
TEST(CleatView1, RowNumbersFollowTheMirroredCleat)
{
    for (int side : {0, 1}) {
        const std::string text = Cleat_View_1_Of_Side(side);
        for (const char* n : {"3", "2"}) {
            EXPECT_EQ(Count(text, " 202 " + Quoted(n)), side == 0 ? 1 : 0) << side << n;
            EXPECT_EQ(Count(text, " 226 " + Quoted(n)), side == 1 ? 1 : 0) << side << n;
        }
    }
}

// The chains along leg a of side 1's cleat run toward the column on the right: their texts read
// upright as on side 0 (text angle -360), none turned upside down (-180); the five dimensions
// along x (first row 40, pitch 50, rest 120 - 40 - 50 = 30, leg a 120 less the gap 10 = 110,
// the gap 10) on either side.
TEST(CleatView1, ChainTextsUprightOnEitherSide)
{
    for (int side : {0, 1}) {
        const std::string text = Cleat_View_1_Of_Side(side);
        EXPECT_EQ(Count(text, " 14 -180.000000 0\n"), 0) << side;
        for (const char* value : {"40", "50", "30", "110", "10"}) EXPECT_EQ(Count(text, Quoted(value)), 1) << side << value;
    }
}

// A cleat longer than the flange: the flange width with the cleat's projections (200 = 25 + 150 + 25).
TEST(CleatView2, CleatWiderThanTheFlange)
{
    Drawing_Joint d;
    Set_Cleat_Joint(&d);
    d.side().e2 = 35;
    d.side().cleat_length = 200;
    Restart_OLI_Writer();
    List_Capture list;
    Draw_Sketch_Detail_Section(16, 43, &d.j.geometry, 0, 0, 100, 0, list.file, 4);
    const std::string text = list.Text();
    EXPECT_EQ(Count(text, Quoted("25")), 2);
    EXPECT_EQ(Count(text, Quoted("150")), 1);
    EXPECT_EQ(Count(text, Quoted("130")), 1);  // gauge 200 - 70
}

TEST(CleatView2, InTheSectionViewAndRendered)
{
    Drawing_Joint d;
    Set_Cleat_Joint(&d);
    d.side().e2 = 35;
    const std::string plot = Use_Plot_File("LOOK0012.SPF");
    EXPECT_DOUBLE_EQ(Draw(&d, 0, 10, 0, 1).k, 100.0);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("cleat_section_view.png"), 1.5), 50);
}

namespace {

// The colours of the lines drawn with the system-line dash: one entry per stream colour line
// between the dash's start and its end.
std::vector<std::string> System_Line_Colours(const std::string& list)
{
    std::vector<std::string> colours;
    const std::string start = " 38 4 0.28 0.05 0.04 0.05 0\n", end = " 38 0   0\n";
    for (size_t at = list.find(start); at != std::string::npos; at = list.find(start, at + 1)) {
        const size_t stop = list.find(end, at);
        const std::string block = list.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
        for (size_t c = block.find("50 "); c != std::string::npos; c = block.find("50 ", c + 1))
            if (c == 0 || block[c - 1] == '\n') colours.push_back(block.substr(c, block.find('\n', c) - c));
    }
    return colours;
}

}  // namespace

// The beam's system line: black without a haunch; with a haunch (20 degrees, 300 long) first the
// haunch's axis in grey, then the beam's axis in black; with a haunch cut short (800 long) the
// grey segment ends at the cut and no black segment follows.
TEST(SystemLine, HaunchSegmentInGrey)
{
    const std::string grey = "50 110 110 110", black = "50 0 0 0";
    struct Case {
        double L_v;
        int grey, black;
    };
    for (const Case& t : {Case{0, 0, 2}, Case{300, 1, 2}, Case{800, 1, 1}}) {
        Drawing_Joint d;
        Set_Column_Joint(&d);
        if (t.L_v > 0) {
            Joint_Side_Record& s = d.side();
            Set_Haunch_300_Plates(&s);
            s.haunch_length = t.L_v;
            Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
            ASSERT_TRUE(s.haunch_present);
        }
        const std::vector<std::string> colours = System_Line_Colours(Draw(&d, 0, 10, 0).list);
        // The column axis and the beam's axis (black), the haunch segment (grey).
        EXPECT_EQ(std::count(colours.begin(), colours.end(), grey), t.grey) << t.L_v;
        EXPECT_EQ(std::count(colours.begin(), colours.end(), black), t.black) << t.L_v;
    }
}

// The web cover plate (200 high) of the IPE 300 cover splice 20 mm below the system line: chains
// 300/2 + 20 - 100 = 70 | 200 | 30 beside both beams; in the middle no such chains.
TEST(CoverSpliceChains, WebPlateOffTheMiddle)
{
    Drawing_Joint c;
    Set_Cover_Splice(&c);
    const Drawn middle = Draw(&c, 0, 10, 0);
    c.j.geometry.web_splice_position = 20;
    const Drawn off = Draw(&c, 0, 10, 0);
    EXPECT_EQ(Count(off.list, Quoted("70")) - Count(middle.list, Quoted("70")), 2);
    EXPECT_EQ(Count(off.list, Quoted("30")) - Count(middle.list, Quoted("30")), 2);
    EXPECT_EQ(Count(off.list, Quoted("200")) - Count(middle.list, Quoted("200")), 2);
}

// The detail figure of the welded side in variant 1 of the frame corner: the column runs on above
// the beam, so the figure starts at the tension plate that continues the upper flange through
// the column (the joint check's plate, as thick as the flange, 10.7), not a quarter of the
// column flange above it. At 1:10: H = 300 + 10.7 + 200 / 4 = 360.7 mm, reserved H / 100 + 3.0 =
// 6.607 cm; the plate 10.7 high across its width on top of the section.
TEST(WeldedDetail, VariantOneStartsAtTheTensionPlate)
{
    Drawing_Joint d;
    Set_Welded_With_Splice(&d);
    const std::string list = Draw(&d, 0, 10, 2).list;
    EXPECT_EQ(Count(list, "#LAYOUT reserveSpaceCM 6.607\n"), 1);
    EXPECT_EQ(Count(list, "#LAYOUT reserveSpaceCM 7\n"), 0);
}

// The welded beam over a column head (variant 2): the detail figure cuts the HEB 200 column under
// the beam, with the beam's flange width 150 as reference. Without a haunch the margins are
// 0.1 * 150 = 15 above and below: H = 200 + 2 * 15 = 230 mm, reserved 2.3 + 3.0 = 5.3 cm at 1:10.
// With haunches 300 long at both faces the margins grow by L_v: H = 200 + 2 * 315 = 830 mm,
// 8.3 + 3.0 = 11.3 cm, and the two haunch Ts (flange 150 x 10, web 7) stand on the section's top
// and hang from its bottom: two more filled outlines than without.
TEST(WeldedDetail, ColumnHeadOverTheColumnWithItsHaunches)
{
    int polygons[2] = {0, 0};
    for (int haunch : {0, 1}) {
        Drawing_Joint d;
        Set_Welded_Joint(&d);
        d.j.geometry.config = JOINT_COLUMN_HEAD;
        d.j.geometry.variant = 2;
        Joint_Side_Record& s = d.side();
        if (haunch) {
            Set_Haunch_300_Plates(&s);
            s.haunch_present = 1;
        }
        const std::string list = Draw(&d, 0, 10, 2).list;
        const size_t at = list.find("Details \xCES(Schnitt");
        ASSERT_NE(at, std::string::npos) << haunch;
        const std::string figure = list.substr(list.rfind("#LAYOUT reserveSpaceCM", at));
        EXPECT_EQ(figure.rfind(haunch ? "#LAYOUT reserveSpaceCM 11.3\n" : "#LAYOUT reserveSpaceCM 5.3\n", 0), 0u)
            << haunch;
        polygons[haunch] = Count(figure.substr(0, figure.find("\n -1\n")), "\n 18 ");
    }
    EXPECT_EQ(polygons[1] - polygons[0], 2);
}

// The section view of the mitred corner cuts the IPE 300 along the inclined face (gamma =
// atan(300 / 200), sin gamma = 300 / 360.555 = 0.83205, horizontal beam): the beam shows 300 /
// 0.83205 = 360.555 deep, as long as the face, and its flanges 10.7 / 0.83205 = 12.860 thick.
// The chain of the bolt rows (plate 20 beyond the face's ends, rows 60, 200 and 340 below its
// top): 20 | 12.9 | 60 - 20 - 12.86 = 27.1 | 140 | 140 | 20 + 360.555 - 12.86 - 340 = 27.7 |
// 12.9 | 20, so 12 (raised 9) and 27 twice, and no flange of 10.7.
TEST(MitredSection, BeamCutAlongTheInclinedFace)
{
    Drawing_Joint d;
    Set_Mitred_Corner(&d);
    const std::string list = Draw(&d, 0, 10, 0).list;
    EXPECT_EQ(Count(list, Quoted("12")), 2);
    EXPECT_EQ(Count(list, Quoted("27")), 2);
    EXPECT_EQ(Count(list, Quoted("140")), 2);
    EXPECT_EQ(Count(list, Quoted("10")), 0);
}

// The heading of the welded side's detail figure names the cut it shows: "A - A", the mark
// beside the connection, except where the welded beam runs over the column of the frame corner
// (variant 2): there the figure is the cut through the column under the beam, marked "B" below
// it, and the heading is the fixed "(Schnitt B-B)".
TEST(WeldedDetail, HeadingNamesTheCut)
{
    const struct {
        int config, variant;
        const char* heading;
    } cases[] = {{JOINT_BEAM_TO_COLUMN, 0, "Details \xCES(Schnitt A - A)\n"},
                 {JOINT_FRAME_CORNER, 1, "Details \xCES(Schnitt A - A)\n"},
                 {JOINT_FRAME_CORNER, 2, "Details \xCES(Schnitt B-B)\n"},
                 {JOINT_COLUMN_HEAD, 2, "Details \xCES(Schnitt A - A)\n"}};
    for (const auto& c : cases) {
        Drawing_Joint d;
        Set_Welded_Joint(&d);
        d.j.geometry.config = c.config;
        d.j.geometry.variant = c.variant;
        const std::string list = Draw(&d, 0, 10, 2).list;
        EXPECT_EQ(Count(list, "Details \xCES(Schnitt"), 1) << c.config << c.variant;
        EXPECT_EQ(Count(list, c.heading), 1) << c.config << c.variant;
    }
}
