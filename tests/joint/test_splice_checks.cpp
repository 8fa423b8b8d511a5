// Tests of the cover-plate splice path of the data check: beams, plate presence, gap, widths and
// positions of the plates with their derived distances, and the bolt layouts by EN 1993-1-8.
#include <gtest/gtest.h>

#include <string>

#include "joint/splice_checks.h"
#include "joint_fixtures.h"
#include "support/oli_capture.h"

namespace {

// Each test starts from one valid beam splice, changes a few fields and passes the record to
// Check_Joint_Data. The check returns 0 or 1, writes its messages to a list and stores derived
// distances and corrected inputs back in the same record, so the tests examine return value, list
// text and record. Checked carries the first two out of Run_Check; tests about corrected values
// call the check directly without a list.
struct Checked {
    int result;
    std::string list;
};

// The writer is restarted before each check, so a test can run several checks in a row. The text
// is read while the capture still exists, as its file ends with this function.
Checked Run_Check(Joint_Geometry_Record* g)
{
    Restart_OLI_Writer();
    List_Capture list;
    const int result = Check_Joint_Data(g, 0, list.file, 1, 0);
    return {result, list.Text()};
}

// The expected text goes through In_List first because the list does not hold it in the UTF-8 of
// this source. The match is a substring search, so a short text is also found inside a longer
// line.
bool Has(const std::string& text, const std::string& utf8) { return text.find(In_List(utf8)) != std::string::npos; }

// Rows, e_1 and p_1 are not touched and keep the values of the fixture.
void Set_Layout(Splice_Bolt_Layout_Record* l, int columns, double e2)
{
    l->columns = columns;
    l->e2 = e2;
    l->p2 = 0;
}

// Two HE 280 A beams spliced by cover plates: flanges 260 x 8 outside, 100 x 8 inside, one bolt
// on each side of the web (e_2 = 40); web plates 180 mm wide; M20 in 3 rows, e_1 30, p_1 60.
void Set_Cover_Plate_Splice(Joint_Geometry_Record* g)
{
    // Must come first: it fills the whole joint, and the lines below replace parts of it.
    Set_End_Plate_Joint(g);
    g->config = JOINT_BEAM_SPLICE;
    g->side[0].joint_type = JOINT_COVER_PLATES;
    g->web_splice_centring = 0;
    g->splice_option = 0;
    // Top and bottom get equal values, which LayoutHeadingsAndTheBottomSetCheckedOnlyWhenItDiffers
    // relies on.
    for (Splice_Plates_Record* s : {&g->splice_top, &g->splice_bottom}) {
        s->outer_plate.B = 260;
        Set_Layout(&s->layout_left, 1, 40);
        Set_Layout(&s->layout_right, 1, 40);
    }
    g->splice_web.outer_plate.B = 180;
}

}  // namespace

TEST(SpliceChecks, DerivedDistancesOfAValidSplice)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0) << c.list;
    const Splice_Plates_Record& top = g.splice_top;
    // w_1 = l - e_1 - 2 p_1 - 2 p_1 - e_1 = 400 - 30 - 120 - 120 - 30
    EXPECT_EQ(top.w1, 100);
    // e_11 = (l - s)/2 - e_1 - 2 p_1
    EXPECT_EQ(top.layout_left.e11, 50);
    // w_2 = b - e_2 - e_2; e_22 from the inner plate: b_i - e_2
    EXPECT_EQ(top.w2, 180);
    EXPECT_EQ(top.layout_left.e22, 60);
    // The web has no inner plate, so the outer one counts: 180 - 50 = 130.
    EXPECT_EQ(g.splice_web.layout_left.e22, 130);
    EXPECT_EQ(g.splice_web.inner_present, 0);
    // the web plate's e_22 = 130 mm exceeds 4 t + 40 = 72 mm: a note, not an error
    EXPECT_TRUE(Has(c.list, "Maximale Rand- und Lochabstände sollten"));
}

// Corrected inputs are written back to the record. The distances must follow from the corrected
// gap: e_11 = 190 - 150 = 40, where the entered 35 mm would give 32.5.
TEST(SpliceChecks, GapIsLimitedAndModeTwoBecomesOne)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    g.splice_gap = 35;
    g.opt_check_bolt_distances = 2;
    Check_Joint_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.splice_gap, 20);
    EXPECT_EQ(g.opt_check_bolt_distances, 1);
    EXPECT_EQ(g.splice_top.layout_left.e11, (400 - 20) / 2 - 30 - 120);
}

TEST(SpliceChecks, LayoutHeadingsAndTheBottomSetCheckedOnlyWhenItDiffers)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    Checked c = Run_Check(&g);
    EXPECT_TRUE(Has(c.list, " \xCE_Schraubenabstände am Obergurt\n"));
    EXPECT_TRUE(Has(c.list, " \xCE_Schraubenabstände am Steg\n"));
    // Equal sets share one heading, and equal sides are not told apart as left and right.
    EXPECT_FALSE(Has(c.list, "am Untergurt"));
    EXPECT_FALSE(Has(c.list, "linker"));

    // An e_1 of 35 beside 30 on the left splits the top set into two headings; the e_2 of 45 makes
    // the bottom set differ as well.
    g.splice_top.layout_right.e1 = 35;
    g.splice_bottom.layout_left.e2 = 45;
    c = Run_Check(&g);
    EXPECT_EQ(c.result, 0) << c.list;
    EXPECT_TRUE(Has(c.list, " \xCE_linker Träger: Schraubenabstände am Obergurt\n"));
    EXPECT_TRUE(Has(c.list, " \xCE_rechter Träger: Schraubenabstände am Obergurt\n"));
    EXPECT_TRUE(Has(c.list, "Schraubenabstände am Untergurt\n"));
}

// One run must report the three excess widths together, so the check may not stop at the first.
// The inner limit depends on the outer plate of the same set: 110 mm passes at the top and fails
// at the bottom.
TEST(SpliceChecks, PlatesWiderThanTheBeamsAllow)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    g.splice_top.outer_plate.B = 300;
    g.splice_top.inner_plate.B = 110;   // max b_i = (300 - 8)/2 - 24 = 122 passes
    g.splice_bottom.inner_plate.B = 110;   // (260 - 8)/2 - 24 = 102
    g.splice_web.outer_plate.B = 200;   // max b = 2 (135 - 13 - 24) = 196
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Gurtlasche oben: Breite der Außenlasche 300.0 mm > max b = 280.0 mm "));
    EXPECT_TRUE(Has(c.list, " Gurtlasche unten: Breite der Innenlaschen 110.0 mm > max b = 102.0 mm "));
    EXPECT_FALSE(Has(c.list, "Gurtlasche oben: Breite der Innenlaschen"));
    EXPECT_TRUE(Has(c.list, " Breite der Steglasche 200.0 mm > max b = 196.0 mm "));
}

TEST(SpliceChecks, WebPlateReachingIntoTheFilletIsAWarning)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    // The plate reaches 90 mm from its centre, and the shift of -10 raises its top edge to 100.
    // Its width of 180 stays below the 196 allowed, so the position alone causes the message.
    g.web_splice_position = -10;   // top edge 100 mm above the axis, 98 mm are clear
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0) << c.list;
    EXPECT_TRUE(Has(c.list, " Steglasche zu weit oben (\xA3z = -2.0 mm) "));
    // Centring overrides the entered position, and the check stores the result in the record.
    g.web_splice_centring = 1;   // centred on the system line: c = dz/2 = 0
    EXPECT_EQ(Run_Check(&g).result, 0);
    EXPECT_EQ(g.web_splice_position, 0);
}

// With a single row there is no spacing to check, so p_1 = 0 is accepted. The second run raises
// the rows to two and keeps that zero, which then becomes an error.
TEST(SpliceChecks, MissingDistancesAndSingleRows)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    for (Splice_Bolt_Layout_Record* l : {&g.splice_web.layout_left, &g.splice_web.layout_right}) {
        l->rows = 1;
        l->p1 = 0;
    }
    EXPECT_EQ(Run_Check(&g).result, 0);
    g.splice_web.layout_left.rows = 2;
    g.splice_web.layout_right.rows = 2;
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, "Schraubenabstand p\xCE\\1\xCEr = 0"));
}

// For a flat bar the check clears the flange plates in the record. With the web plate switched off
// too, nothing is left to connect the beams.
TEST(SpliceChecks, FlatBarWithOnlyFlangePlatesHasNoPlates)
{
    Joint_Geometry_Record g;
    Set_Cover_Plate_Splice(&g);
    for (Joint_Side_Record& s : g.side) {
        // Resets the profile, so shape, sizes and material have to be set after it.
        Init_Profile(&s.beam);
        s.beam.Shape_Type = 1;
        s.beam.H = 200;
        s.beam.T_W = 20;
        Set_Material_Default(&s.beam.Material);
    }
    g.splice_web.outer_present = 0;
    const Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Laschenstoß: keine Laschen vorhanden!\n"));
    EXPECT_EQ(g.splice_top.outer_present, 0);
    EXPECT_EQ(g.splice_bottom.outer_present, 0);
}

// The beams are passed as null, so both routines have to return before using them. The 7 in w_1 is
// a marker: it would be overwritten if distances were still derived. A null set also gives 0.
TEST(SpliceChecks, CheckRoutinesIgnoreSetsWithoutOuterPlates)
{
    Splice_Plates_Record s;
    Set_Splice_Plates_Default(&s, 1);
    s.outer_present = 0;
    s.w1 = 7;
    EXPECT_EQ(Check_Splice_Plate_Widths(&s, nullptr, nullptr, 0, 0, 0, SPLICE_TOP_FLANGE, nullptr, 0, 0, ""), 0);
    EXPECT_EQ(Check_Splice_Bolt_Spacing(&s, nullptr, nullptr, SPLICE_TOP_FLANGE, nullptr, 0, 0), 0);
    EXPECT_EQ(s.w1, 7);
    EXPECT_EQ(Check_Splice_Plate_Widths(nullptr, nullptr, nullptr, 0, 0, 0, SPLICE_WEB, nullptr, 0, 0, ""), 0);
}

// The flanges are 13 mm thick: an offset of 10 mm leaves 3 mm of overlap, while 50 mm leaves none
// and the contact flag is cleared.
TEST(SpliceChecks, ContactNeedsTheFlangesToMeet)
{
    struct Case {
        double dz;
        int contact;
    } cases[] = {{0, 1}, {10, 1}, {50, 0}};
    for (const Case& k : cases) {
        // A fresh record per case, because the check may change the contact flag it was given.
        Joint_Geometry_Record g;
        Set_Cover_Plate_Splice(&g);
        g.splice_top.outer_present = 0;
        g.splice_contact = 1;
        g.splice_offset = k.dz;
        Check_Joint_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.splice_contact, k.contact) << k.dz;
    }
}
