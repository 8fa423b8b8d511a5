// Tests of the variant branches of the printed joint drawing: the bolted end-plate splice inside
// the beam of a welded side (elevation and its figure "Stirnblechstoß") and the beam's web plate
// over a support. The joint check turns these configurations back into the typed one, so the
// geometry is set on the record after it.
#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "graphics/plot_file.h"
#include "plot_png.h"

namespace {

int Count(const std::string& haystack, const std::string& utf8)
{
    int n = 0;
    for (const std::string& needle : {utf8, Convert_UTF8_To_CP850(utf8)}) {
        int m = 0;
        for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++m;
        n = std::max(n, m);
    }
    return n;
}

std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }

// The welded IPE 300 on the HEB 200 with a splice 400 mm from the column face: two plates
// 20 x 150 x 300, bolt rows 60 and 240 mm from the plate's top, gauge 150 - 2 * 35 = 80,
// welds a 6 at both flanges and a 4 at the web.
void Set_Welded_With_Splice(Drawing_Joint* d)
{
    Set_Welded_Joint(d);
    Joint_Geometry_Record& g = d->j.geometry;
    g.config = JOINT_FRAME_CORNER;
    g.variant = 1;
    Joint_Side_Record& s = d->side();
    s.beam_endplate_splice = 1;
    s.haunch_length = 400;
    s.beam_splice_plate.T = 20;
    s.beam_splice_plate.B = 150;
    s.beam_splice_plate.L = 300;
    s.beam_splice_e2 = 35;
    s.beam_splice_eo = 60;
    s.beam_splice_p = 180;
    s.beam_splice_values[0] = s.beam_splice_values[1] = 6;
    s.beam_splice_values[2] = 4;
    Set_M20(&s.bolt, 0);
}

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
        // The distance L_s + t_ps = 420 along the beam, written as a dimension text.
        EXPECT_EQ(Count(with.list, Quoted("420")) > Count(without.list, Quoted("420")), t.distance) << t.angle;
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
