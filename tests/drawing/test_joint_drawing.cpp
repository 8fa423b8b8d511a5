// Tests of the printed joint drawing: extents and scale of the examples, caption, the bolt
// label, the figures that follow, the plot file and its failure, the faults mended, and the
// welded joint and the cover-plate splice drawn from joint records.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "text/cp850.h"
#include "drawing/drawing_extents.h"
#include "drawing_fixtures.h"
#include "graphics/plot_file.h"
#include "plot_lines.h"
#include "plot_png.h"

namespace {

bool Has(const std::string& haystack, const std::string& utf8) { return Count(haystack, utf8) > 0; }

Joint_Drawing_Extents Extents_Of(Drawing_Joint* d, int selection)
{
    Joint_Drawing_Extents e;
    Calc_Joint_Drawing_Extents(&d->j.geometry, selection, &e);
    return e;
}

}  // namespace

// The typed beam-to-column joint, one side, the plate 20 mm above the beam, no web plate, v = 0:
// y0 = h_c/2 + 20 and the height y0 + h_b + o_2 + h_c/2 (HEB 200: h_c 200, IPE 300: h_b 300).
TEST(JointDrawingExtents, TypedColumnJoint)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    d.side().end_plate_overhang_top = 20;
    const Joint_Drawing_Extents e = Extents_Of(&d, 0);
    EXPECT_DOUBLE_EQ(e.side[0].y0, 100 + 20);
    EXPECT_DOUBLE_EQ(e.side[0].height, 120 + 300 + 15 + 100);
    EXPECT_DOUBLE_EQ(e.H, 535);
    // L_s = h_c; width t_p + L_s + h_c; view: s_0 = h_c/2 and B_0 = the column's 200.
    EXPECT_DOUBLE_EQ(e.side[0].L_s, 200);
    EXPECT_DOUBLE_EQ(e.side[0].width, 15 + 200 + 200);
    EXPECT_DOUBLE_EQ(e.W, 415 + 100 + 200);
    EXPECT_DOUBLE_EQ(e.side[0].x_face, 200);
    EXPECT_FALSE(e.side[1].drawn);
}

// A beam splice has no column: y0 = o_1, the side width counts twice, the joint plane between.
TEST(JointDrawingExtents, SpliceCountsTheWidthTwice)
{
    Drawing_Joint d;
    Set_Splice_Joint(&d);
    const Joint_Drawing_Extents e = Extents_Of(&d, 0);
    EXPECT_FALSE(e.has_column);
    EXPECT_DOUBLE_EQ(e.side[0].y0, 80);
    EXPECT_DOUBLE_EQ(e.side[0].width, 2 * (15 + 300));
    EXPECT_DOUBLE_EQ(e.side[0].x_face, 315);
    EXPECT_DOUBLE_EQ(e.H, 80 + 300 + 80);
    EXPECT_DOUBLE_EQ(e.W, 630 + 150 + 150);
}

// Both sides in one figure: the column once in W, both reference levels the larger one, then
// side 1 lowered by the offset between the beams and H grown by it.
TEST(JointDrawingExtents, TwoSidesShareTheColumnAndTheLevel)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Joint_Geometry_Record& g = d.j.geometry;
    g.sides = JOINT_SIDES_BOTH;
    Copy_Joint_Side(&g.side[0], &g.side[1]);
    g.side[1].end_plate_overhang_top = 40;
    g.side_offset = 30;
    const Joint_Drawing_Extents e = Extents_Of(&d, 2);
    EXPECT_DOUBLE_EQ(e.side[0].width, 15 + 200 + 200);
    EXPECT_DOUBLE_EQ(e.side[1].width, 15 + 200);
    EXPECT_DOUBLE_EQ(e.W, 415 + 215 + 2 * (100 + 200));
    EXPECT_DOUBLE_EQ(e.side[0].y0, 180);
    EXPECT_DOUBLE_EQ(e.side[1].y0, 210);
    EXPECT_DOUBLE_EQ(e.H, 180 + 300 + 15 + 100 + 30);
    // Side 1 left of the column: its view, free space and width, then the column.
    EXPECT_DOUBLE_EQ(e.side[1].x_face, 200 + 100 + 215);
    EXPECT_DOUBLE_EQ(e.side[0].x_face, 515 + 200);
}

// The free space beside the section view is h_c/2 = 100 (HEB 200); a haunch of 300, not cut
// (300 <= 2 h_c), doubles it, except at the inclined face of variant 3 of a beam-to-column joint.
TEST(JointDrawingExtents, FreeSpaceOfAHaunchedSide)
{
    const struct {
        int config, variant;
        double s_free;
    } cases[] = {
        {JOINT_BEAM_TO_COLUMN, 0, 200},
        {JOINT_FRAME_CORNER, 1, 200},
        {JOINT_FRAME_CORNER, 2, 200},
        {JOINT_FRAME_CORNER, 3, 100},
    };
    for (const auto& c : cases) {
        Drawing_Joint d;
        Set_Haunch_300(&d);
        d.j.geometry.config = c.config;
        d.j.geometry.variant = c.variant;
        const Joint_Drawing_Extents e = Extents_Of(&d, 0);
        EXPECT_DOUBLE_EQ(e.side[0].s_free, c.s_free) << c.config << " " << c.variant;
    }
}

// Fitted: 100 max(W / 12.8, H / 19.6) = 100 max(715 / 12.8, 595 / 19.6) = 5585.94, A = 5586, so
// k = 55.86 mm per cm and no caption; with 1:10 the caption and k = 100.
TEST(JointDrawing, ScaleFittedOrGiven)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const Drawn fitted = Draw(&d, 0, 0);
    EXPECT_NEAR(fitted.k, 55.86, 1e-9);
    EXPECT_FALSE(Has(fitted.list, "Maßstab"));
    const Drawn given = Draw(&d, 0, 10);
    EXPECT_DOUBLE_EQ(given.k, 100.0);
    EXPECT_TRUE(Has(given.list, Quoted("Maßstab 1:10.0")));
    // Window: x from -0.4 k to W' + 2.8 k, y from H + 1.8 k to -0.6 k, in cm of paper (k = 100).
    EXPECT_TRUE(Has(given.list, "#SHOWGRAFIC"));
}

// Both sides in one figure leave 11.6 cm of width (six right-hand margins): the two-sided joint
// of the extents test, W = 1230 and H = 625, gives A = trunc(100 * 1230 / 11.6 + 0.999) = 10604.
// A cover-plate splice leaves 19.0 cm of height; W = 2 * 300 + 150 + 150, H = 300 + 2 * 10:
// A = trunc(100 * 900 / 12.8 + 0.999) = 7032.
TEST(JointDrawing, FittedScaleOfTheMarginVariants)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Joint_Geometry_Record& g = d.j.geometry;
    g.sides = JOINT_SIDES_BOTH;
    Copy_Joint_Side(&g.side[0], &g.side[1]);
    g.side[1].end_plate_overhang_top = 40;
    g.side_offset = 30;
    EXPECT_NEAR(Draw(&d, 2, 0).k, 106.04, 1e-9);
    Drawing_Joint c;
    Set_Cover_Splice(&c);
    const Joint_Drawing_Extents e = Extents_Of(&c, 0);
    EXPECT_DOUBLE_EQ(e.W, 900);
    EXPECT_DOUBLE_EQ(e.H, 320);
    EXPECT_NEAR(Draw(&c, 0, 0).k, 70.32, 1e-9);
}

// The window of the column joint at 1:10 (k = 100) in cm of paper: x from -0.4 k to
// W' + (0.4 + 0.6 * 4) k with W' = 715 + 100, y from H + 1.8 k = 595 + 180 to -0.6 k.
TEST(JointDrawing, WindowOfTheMainFigure)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const std::string list = Draw(&d, 0, 10).list;
    EXPECT_EQ(list.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.400000 10.950000 7.750000 -0.600000\n", 0), 0u)
        << list.substr(0, 120);
    // The set-up lines of the figure, then the first element.
    EXPECT_TRUE(Has(list, " 8 6\n 7 9\n 4 1\n 38 0   0\n"));
}

TEST(JointDrawing, NothingToDrawReturnsZero)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Joint_Geometry_Record& g = d.j.geometry;
    for (Profile_Record* p : {&g.column.profile, &g.side[0].beam, &g.side[0].joint_section}) {
        p->H = p->B_FO = p->B_FU = p->T_FO = p->T_FU = p->T_W = 0;
    }
    Joint_Side_Record& s = g.side[0];
    s.end_plate.T = s.end_plate.B = s.end_plate.L = 0;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    s.weld_flange_top.A = s.weld_flange_bottom.A = 0;
    const Drawn r = Draw(&d, 0, 0);
    EXPECT_EQ(r.k, 0.0);
    EXPECT_FALSE(Has(r.list, "#SHOWGRAFIC"));
}

// The bolt label of the side: grade, size and class in one short text.
TEST(JointDrawing, BoltLabel)
{
    struct Case {
        int user_material, grade, preload, user_class, size;
        const char* label;
    };
    const Case cases[] = {
        {0, 2, 1, 0, 6, "S355,M20,10.9(HV)"},
        {0, 2, 0, 0, 6, "S355,M20,10.9"},
        {1, 2, 0, 0, 6, "M20,10.9"},
        {0, 0, 0, 1, 5, "S235,M16"},
    };
    for (const Case& c : cases) {
        Drawing_Joint d;
        Set_Column_Joint(&d);
        d.j.material.User_Values = c.user_material;
        d.j.material.Grade_Index = c.grade;
        Bolt_Record& b = d.side().bolt;
        b.Size_Index = c.size;
        b.Controlled_Preload = c.preload;
        b.User_Strengths = c.user_class;
        EXPECT_TRUE(Has(Draw(&d, 0, 10).list, Quoted(c.label))) << c.label;
    }
    Drawing_Joint w;
    Set_Welded_Joint(&w);
    w.j.common_material = 1;
    w.j.material.Grade_Index = 0;
    EXPECT_TRUE(Has(Draw(&w, 0, 10).list, Quoted("S235")));
}

// The bolt-row view follows a drawing of one side when the result mode asks for details.
TEST(JointDrawing, TensionDetailsFollowOneSide)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const Drawn none = Draw(&d, 0, 10, 0);
    EXPECT_FALSE(Has(none.list, "Details"));
    const Drawn with = Draw(&d, 0, 10, 2);
    EXPECT_TRUE(Has(with.list, "Details \xCES(Schnitt A - A)"));
    EXPECT_TRUE(Has(with.list, Quoted("oben Zug")));
    EXPECT_TRUE(Has(with.list, Quoted("unten Zug")));

    Joint_Geometry_Record& g = d.j.geometry;
    g.sides = JOINT_SIDES_BOTH;
    Copy_Joint_Side(&g.side[0], &g.side[1]);
    EXPECT_FALSE(Has(Draw(&d, 2, 10, 2).list, "Details"));
    const Drawn side_b = Draw(&d, 1, 10, 2);
    EXPECT_TRUE(Has(side_b.list, "Details \xCES(Schnitt B - B)"));
    EXPECT_TRUE(Has(side_b.list, Quoted("Schnitt B-B")));
}

// The tension-side details after one side: the bolt-row view and the weld view (codes 6 and
// 14), the bolt-row view alone where the beam runs over the column (variant 2 of a
// beam-to-column joint or of a column head: code 18), both at the inclined face of variant 3
// (code 22). Counted as the windows the result mode adds to the main drawing.
TEST(JointDrawing, TensionDetailsOfTheVariants)
{
    const struct {
        int config, variant, result_mode, figures;
    } cases[] = {
        {JOINT_BEAM_TO_COLUMN, 0, 1, 2},
        {JOINT_BEAM_TO_COLUMN, 0, 2, 2},
        {JOINT_FRAME_CORNER, 2, 2, 1},
        {JOINT_COLUMN_HEAD, 2, 1, 1},
        {JOINT_FRAME_CORNER, 3, 2, 2},
    };
    for (const auto& c : cases) {
        Drawing_Joint d;
        if (c.variant == 2) Set_Beam_Over_Column(&d, c.config);
        else if (c.variant == 3) Set_Mitred_Corner(&d);
        else Set_Column_Joint(&d);
        const int base = Count(Draw(&d, 0, 10, 0).list, "#SHOWGRAFIC");
        const int with = Count(Draw(&d, 0, 10, c.result_mode).list, "#SHOWGRAFIC");
        EXPECT_EQ(with - base, c.figures) << c.config << " " << c.variant << " " << c.result_mode;
    }
}

// A beam that is no I shape is shown as its profile sketch instead of the joint.
TEST(JointDrawing, ProfileOutsideTheGroupsIsSketchedInstead)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    d.side().beam.Shape_Type = 3;
    const Drawn r = Draw(&d, 0, 0);
    EXPECT_TRUE(Has(r.list, "Trägerprofil:"));
    EXPECT_GT(r.k, 0.0);
    EXPECT_EQ(d.side().beam.Shape_Type, 3);
}

// The joint record is read only: the section checks and the drawing work on copies.
TEST(JointDrawing, JointRecordUnchanged)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    d.side().beam.Shape_Type = 3;
    auto before = std::make_unique<Joint_Geometry_Record>();
    std::memcpy(before.get(), &d.j.geometry, sizeof *before);
    Draw(&d, 0, 0, 2);
    EXPECT_EQ(std::memcmp(before.get(), &d.j.geometry, sizeof *before), 0);
    d.side().beam.Shape_Type = 4;
    std::memcpy(before.get(), &d.j.geometry, sizeof *before);
    Draw(&d, 0, 10, 2);
    EXPECT_EQ(std::memcmp(before.get(), &d.j.geometry, sizeof *before), 0);
}

// The column's web-plate note is written once per figure, even with both sides drawn.
TEST(JointDrawing, ColumnWebPlateNoteOnce)
{
    for (int count : {1, 2}) {
        Drawing_Joint d;
        Set_Column_Joint(&d);
        Joint_Geometry_Record& g = d.j.geometry;
        g.column.web_plate_count = count;
        g.column.web_plate.T = 10;
        g.column.web_plate_weld = 4;
        g.sides = JOINT_SIDES_BOTH;
        Copy_Joint_Side(&g.side[0], &g.side[1]);
        const std::string note = count == 1 ? "Stegblechverstärkung (einseitig), t = 10.0 mm"
                                            : "Stegblechverstärkung (beidseitig), t = 10.0 mm";
        EXPECT_EQ(Count(Draw(&d, 2, 10).list, Quoted(note)), 1) << count;
    }
}

// Row counts beyond the arrays draw the arrays' rows and nothing beyond them.
TEST(JointDrawing, RowCountBoundedByTheArrays)
{
    Drawing_Joint a, b;
    for (Drawing_Joint* d : {&a, &b}) {
        Set_Column_Joint(d);
        Joint_Side_Record& s = d->side();
        for (int i = 0; i < JOINT_MAX_ROWS; ++i) {
            s.row_bolts[i] = 2;
            s.row_pitch[i] = 15;
        }
    }
    a.side().rows = JOINT_MAX_ROWS;
    b.side().rows = 1000;
    EXPECT_EQ(Draw(&a, 0, 10, 2).list, Draw(&b, 0, 10, 2).list);
}

// A row without bolts leaves its place and number empty; the next row keeps its height.
TEST(JointDrawing, EmptyRowKeepsItsPlace)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const Drawn full = Draw(&d, 0, 10);
    d.side().row_bolts[1] = 0;
    const Drawn empty = Draw(&d, 0, 10);
    EXPECT_TRUE(Has(full.list, Quoted("2")));
    EXPECT_TRUE(Has(empty.list, Quoted("3")));
    EXPECT_LT(empty.list.size(), full.list.size());
}

TEST(JointDrawing, WeldedJointAndCoverSpliceFromJointRecords)
{
    Drawing_Joint w;
    Set_Welded_Joint(&w);
    const Drawn welded = Draw(&w, 0, 0, 2);
    EXPECT_GT(welded.k, 0.0);
    EXPECT_TRUE(Has(welded.list, Quoted("a7")));
    EXPECT_TRUE(Has(welded.list, Quoted("a4")));
    // Its detail figure, not the end plate's: no bolt rows to number.
    EXPECT_EQ(Count(welded.list, "Details \xCES(Schnitt A - A)"), 1);
    EXPECT_FALSE(Has(welded.list, Quoted("oben Zug")));

    Drawing_Joint c;
    Set_Cover_Splice(&c);
    const Joint_Drawing_Extents e = Extents_Of(&c, 0);
    EXPECT_TRUE(e.cover_splice);
    EXPECT_TRUE(e.symmetric);
    // L_s = max(h = 300, 1.5 * 400 / 2); the joint plane in the middle of the doubled width.
    EXPECT_DOUBLE_EQ(e.side[0].L_s, 300);
    EXPECT_DOUBLE_EQ(e.side[0].x_face, 300);
    const Drawn cover = Draw(&c, 0, 10, 2);
    EXPECT_DOUBLE_EQ(cover.k, 100.0);
    EXPECT_TRUE(Has(cover.list, Quoted("400")));
    for (const char* part : {"Obergurt", "Steg", "Untergurt"}) EXPECT_TRUE(Has(cover.list, Quoted(part))) << part;
    c.j.geometry.splice_gap = 10;
    EXPECT_FALSE(Extents_Of(&c, 0).symmetric);
    const Drawn apart = Draw(&c, 0, 10, 2);
    EXPECT_TRUE(Has(apart.list, Quoted("Träger links")));
    EXPECT_TRUE(Has(apart.list, Quoted("Träger rechts")));
}

TEST(JointDrawing, FlangeCleatsWithTheirSection)
{
    Drawing_Joint d;
    Set_Cleat_Joint(&d);
    const Drawn r = Draw(&d, 0, 10, 2);
    EXPECT_DOUBLE_EQ(r.k, 100.0);
    EXPECT_TRUE(Has(r.list, Quoted("Schenkel 1")));
    EXPECT_TRUE(Has(r.list, Quoted("Schenkel 2")));
    EXPECT_EQ(Count(r.list, "Details \xCES(Schnitt A - A)"), 1);
    // The column leg's bolt: 60 from the end of the 120 leg, 60 on to the heel.
    EXPECT_TRUE(Has(r.list, Quoted("60")));
    Drawing_Joint e;
    Set_Column_Joint(&e);
    EXPECT_EQ(Draw_Sketch_Detail_Section(16, 43, &e.j.geometry, 0, 0, 0, 0, nullptr, 6), 0.0);
    const std::string plot = Use_Plot_File("LOOK0005.SPF");
    Draw(&d, 0, 10, 0, 1);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("cleat_joint.png"), 1.5), 20);
}

// A haunch of 800 mm under the beam of the column joint: longer than twice the stub (2 h_c),
// so it is cut at the side's drawn width (its share capped at 3 h_c) and named by its length.
TEST(JointDrawing, LongHaunchIsCutAndNamed)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    Joint_Side_Record& s = d.side();
    Set_Haunch_300_Plates(&s);
    s.haunch_length = 800;
    s.end_plate.L = 0;
    Check_Joint_Data(&d.j.geometry, 0, nullptr, 0, 0);
    ASSERT_TRUE(s.haunch_present);
    const Joint_Drawing_Extents e = Extents_Of(&d, 0);
    EXPECT_TRUE(e.side[0].haunch_cut);
    EXPECT_DOUBLE_EQ(e.side[0].S, 3 * 200);
    const Drawn r = Draw(&d, 0, 10, 0);
    EXPECT_TRUE(Has(r.list, Quoted("Lv = 800.0 mm")));
    EXPECT_TRUE(Has(r.list, Quoted("20°")));
    const std::string plot = Use_Plot_File("LOOK0006.SPF");
    Draw(&d, 0, 10, 0, 1);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("haunch_joint.png"), 1.2), 20);
}

// Render the two typed joints for looking at them (scratch directory, not compared).
TEST(JointDrawing, RenderTypedJointsToPng)
{
    Drawing_Joint d;
    Set_Column_Joint(&d);
    std::string plot = Use_Plot_File("LOOK0001.SPF");
    const Drawn column = Draw(&d, 0, 10, 2, 1);
    EXPECT_DOUBLE_EQ(column.k, 100.0);
    // The end plate's rows: 80 below its top, pitched 90 and 170.
    for (const char* value : {"80", "90", "170"}) EXPECT_TRUE(Has(column.list, Quoted(value))) << value;
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("column_joint.png"), 1.5), 100);
    Drawing_Joint s;
    Set_Splice_Joint(&s);
    plot = Use_Plot_File("LOOK0002.SPF");
    const Drawn splice = Draw(&s, 0, 10, 2, 1);
    EXPECT_DOUBLE_EQ(splice.k, 100.0);
    // The splice plate's rows: 80 beyond the flanges, pitched 90, 200 and 90.
    for (const char* value : {"80", "90", "200"}) EXPECT_TRUE(Has(splice.list, Quoted(value))) << value;
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("splice_joint.png"), 1.5), 100);
    Drawing_Joint c;
    Set_Cover_Splice(&c);
    plot = Use_Plot_File("LOOK0003.SPF");
    const Drawn cover = Draw(&c, 0, 10, 2, 1);
    EXPECT_GT(cover.k, 0.0);
    // The flange cover plates 400 long, the web plate 300 long.
    for (const char* value : {"400", "300"}) EXPECT_TRUE(Has(cover.list, Quoted(value))) << value;
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("cover_splice.png"), 1.5), 20);
}

// The beam ends of a cover-plate splice are drawn only across a gap: without one the beams
// meet in the joint plane and no end line stands there. IPE 300 (h = 300) at 1:10 (k = 100):
// x_face = S = max(300, 1.5 * 400 / 2) = 300; a gap of 10 makes the splice unsymmetric, which
// moves the elevation right by 0.6 k = 60: the second beam, drawn right of the joint plane,
// ends at 360 + 5, the first, left of it, at 360 - 5.
TEST(JointDrawing, CoverSpliceBeamEndsOnlyAcrossAGap)
{
    const struct {
        double gap;
        std::vector<double> ends;
    } cases[] = {{0, {}}, {10, {355, 365}}};
    for (const auto& c : cases) {
        Drawing_Joint d;
        Set_Cover_Splice(&d);
        d.j.geometry.splice_gap = c.gap;
        const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&d, "ENDS0001.SPF"));
        std::vector<double> ends;
        for (const Plot_Line& l : lines)
            if (l.Vertical() && std::fabs(l.Length() - 300) < 1e-3 && std::fabs(l.x1 - 330) < 50) ends.push_back(l.x1);
        std::sort(ends.begin(), ends.end());
        ASSERT_EQ(ends.size(), c.ends.size()) << c.gap;
        for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], c.ends[i], 1e-6);
    }
}

// The cover-plate splice draws both beams: side 0's IPE 300 left of the joint plane x_c = 300,
// over its stub of 300 (to x = 0), the second one right of it. With the top cover plates lying
// off the left beam's flange (outer filler 4, inner filler 3 thick) the left beam's upper face
// lies t_o + 4 = 14 below the stack's top (y 0), the right one's 10. The fillers, 200 long from
// the joint plane (half the plates' 400), stand between the beam's body and its flanges: the
// body (300, 14) .. (0, 314), the outer filler from y 14 up to 10, the inner one under the
// upper flange (14 + 10.7 = 24.7) down to 27.7, then the upper flange from 14 to 24.7; at 1:10
// the stream holds cm.
TEST(JointDrawing, CoverSpliceFillersBetweenTheLeftBeamAndItsFlanges)
{
    Drawing_Joint d;
    Set_Cover_Splice(&d);
    d.j.geometry.splice_top.derived_values[0] = -4;
    d.j.geometry.splice_top.derived_values[1] = -3;
    const std::string plot = Use_Plot_File("FILL0001.SPF");
    const std::string list = Draw(&d, 0, 10, 0, 1).list;
    const size_t body = list.find(" 18 4 3.000000 0.140000 3.000000 3.140000 0.000000 3.140000 0.000000 0.140000 \n");
    const size_t outer = list.find(" 18 4 3.000000 0.140000 3.000000 0.100000 1.000000 0.100000 1.000000 0.140000 \n");
    const size_t inner = list.find(" 18 4 3.000000 0.247000 3.000000 0.277000 1.000000 0.277000 1.000000 0.247000 \n");
    const size_t flange = list.find(" 18 4 3.000000 0.140000 0.000000 0.140000 0.000000 0.247000 3.000000 0.247000 \n");
    for (size_t at : {body, outer, inner, flange}) ASSERT_NE(at, std::string::npos);
    EXPECT_LT(body, outer);
    EXPECT_LT(outer, inner);
    EXPECT_LT(inner, flange);
    // For looking: the list (olirender draws its areas) and the plot file's lines.
    Write_File(Scratch_Path("cover_splice_fillers.lst"), list);
    EXPECT_GT(Render_Plot_File_PNG(plot, Scratch_Path("cover_splice_fillers.png"), 2.0), 20);
}

// Section marks of the variants. The beam running over the column (variant 2): the mark "A"
// beside the plate spans from 0.2 cm under the beam (no haunch, no ribs) to 0.2 cm above its
// upper edge, and a second mark "B" cuts the column under the plate. The mitred corner: the
// mark "A" runs along the plates, t_p + 0.6 cm = 15 + 60 = 75 mm off the face line, as long as
// the plate (20 + 360.555 + 20 = 400.555 mm).
TEST(JointDrawing, SectionMarksOfTheVariants)
{
    Drawing_Joint over;
    Set_Beam_Over_Column(&over, JOINT_FRAME_CORNER);
    const std::string list = Draw(&over, 0, 10).list;
    EXPECT_EQ(Count(list, Quoted("A")), 2);
    EXPECT_EQ(Count(list, Quoted("B")), 2);

    Drawing_Joint mitred;
    Set_Mitred_Corner(&mitred);
    const std::vector<Plot_Line> lines = Plot_Lines(Plot_Of(&mitred, "MARK0001.SPF"));
    const double g = std::atan(300.0 / 200.0), l_p = 20 + std::hypot(200.0, 300.0) + 20;
    // Offsets of the lines along the face direction, measured on the face's normal (the plot
    // file mirrors y, so the face there runs at -gamma).
    std::vector<double> offsets;
    for (const Plot_Line& l : lines) {
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        if (std::fabs(l.Length() - l_p) > 1e-3 || std::fabs(std::fabs(dy / dx) - std::tan(g)) > 1e-6) continue;
        offsets.push_back(l.x1 * std::sin(g) + l.y1 * std::cos(g));
    }
    std::sort(offsets.begin(), offsets.end());
    ASSERT_GE(offsets.size(), 2u);
    EXPECT_NEAR(std::fabs(offsets.back() - offsets.front()), 75 + 15, 1e-3);
}

// A figure drawn into the list, mirrored into a plot file of its own and rendered for looking;
// the list text is given back for its checks.
template <typename F>
std::string Render_Figure(const char* name, F draw)
{
    const std::string path = Scratch_Path(name);
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return "";
    Open_Plot_File(file, 0, 0, 400, 400, 1, 0, "%s", name);
    Set_Plot_Filling(-1);
    List_Capture list;
    draw(list.file);
    Close_Plot_File();
    Render_Plot_File_PNG(path, path + ".png", 2.0);
    return list.Text();
}

// The figures carry the fixtures' dimensions: the top cover plates 150 x 400 (inner 60 wide) with
// bolts 35 from the edge; the end plate's rows 80 below its top, pitched 90 and 170, in a plate
// 150 wide; the flange welds a 7 and the web weld a 4 at the 15 mm plate.
TEST(JointDrawing, RenderFiguresToPng)
{
    Drawing_Joint c;
    Set_Cover_Splice(&c);
    const std::string parts = Render_Figure("PART0001.SPF", [&](FILE* list) {
        Draw_Sketch_Flange_Web_Parts(16, 43, &c.j.geometry.splice_top, 50, 400, 300, 0, 0, list, 6);
    });
    for (const char* value : {"Obergurt", "150", "400", "60", "35"}) EXPECT_TRUE(Has(parts, Quoted(value))) << value;
    Drawing_Joint d;
    Set_Column_Joint(&d);
    const struct {
        int code;
        const char* plot;
        std::vector<const char*> values;
    } figures[] = {{2, "ROWS0001.SPF", {"80", "90", "170", "150", "3"}}, {4, "WELD0001.SPF", {"a7", "a4", "15", "150"}}};
    for (const auto& f : figures) {
        const std::string text = Render_Figure(f.plot, [&](FILE* list) {
            EXPECT_GT(Draw_Sketch_Tension_Details(16, 43, &d.j.geometry, 0, 0, 0, 0, nullptr, list, f.code, nullptr), 2.4);
        });
        for (const char* value : f.values) EXPECT_TRUE(Has(text, Quoted(value))) << f.plot << " " << value;
    }
}

// The top cover plates (outer 150 wide, inner 60) of the splice at 1:50 (0.02 cm per mm), 400
// long (0 to 8 cm). With the outer plate (flags 6) the inner plates lie below it, from W + k =
// 150 + 50 = 200 mm: 200..260 and 200 + 150 - 60 = 290..350, that is 4.0..5.2 and 5.8..7.0 cm.
// Asked for the inner plates alone (flags 4) they take the outer plate's place: 0..60 and
// 90..150 mm, 0..1.2 and 1.8..3.0 cm, and no outer plate is drawn.
TEST(SpliceParts, InnerPlatesBelowTheOuterOrInItsPlace)
{
    Drawing_Joint c;
    Set_Cover_Splice(&c);
    auto plates = [&](int flags) {
        Restart_OLI_Writer();
        List_Capture list;
        Draw_Sketch_Flange_Web_Parts(16, 43, &c.j.geometry.splice_top, 50, 400, 300, 0, 0, list.file, flags);
        return list.Text();
    };
    auto rect = [](double y1, double y2) {
        char line[160];
        std::snprintf(line, sizeof line, " 18 4 0.000000 %.6f 8.000000 %.6f 8.000000 %.6f 0.000000 %.6f \n", y1, y1, y2,
                      y2);
        return std::string(line);
    };
    const std::string both = plates(6), inner = plates(4);
    EXPECT_EQ(Count(both, rect(0.0, 3.0)), 1);
    EXPECT_EQ(Count(both, rect(4.0, 5.2)), 1);
    EXPECT_EQ(Count(both, rect(5.8, 7.0)), 1);
    EXPECT_EQ(Count(inner, rect(0.0, 3.0)), 0);
    EXPECT_EQ(Count(inner, rect(0.0, 1.2)), 1);
    EXPECT_EQ(Count(inner, rect(1.8, 3.0)), 1);
}

// The weld view of the column joint with triangular ribs 100 long: the plate stands 80 above and
// 15 below the beam, so the ribs need no room beyond it, yet the view draws them and dimensions
// their length above and below the beam (the typed beam-to-column joint has both ribs).
TEST(WeldView, RibLengthDimensionedWheneverTheRibsAreDrawn)
{
    for (int rib : {0, 1}) {
        Drawing_Joint d;
        Set_Column_Joint(&d);
        Joint_Side_Record& s = d.side();
        s.rib = rib;
        s.rib_plate.T = 10;
        s.rib_plate.B = 80;
        s.rib_plate.L = 100;
        s.rib_weld = 4;
        Restart_OLI_Writer();
        List_Capture list;
        Draw_Sketch_Tension_Details(16, 43, &d.j.geometry, 0, 0, 100, 0, nullptr, list.file, 4, nullptr);
        EXPECT_EQ(Count(list.Text(), Quoted("100")), rib ? 2 : 0) << rib;
    }
}
