// Printout of the joint parameters.
#include <gtest/gtest.h>

#include "base/oli_marks.h"
#include "joint/joint_print.h"
#include "joint_fixtures.h"
#include "support/oli_capture.h"

namespace {

// Everything the printout writes into the list, empty lines included.
std::string Print_Raw(Joint_Geometry_Record* g, int extra = 0, int* result = nullptr)
{
    // The plain-marks switch outlives this call, so it is turned on here and put back to 0 before
    // the return; a test that ran later would otherwise start with it still on.
    Set_OLI_Plain_Marks(1);
    Restart_OLI_Writer();
    // googletest allows one stderr capture at a time, so nothing between here and
    // GetCapturedStderr may return early.
    testing::internal::CaptureStderr();
    List_Capture list;
    const int r = Print_Joint_Parameters(g, list.file, extra);
    if (result) *result = r;
    const std::string text = list.Blocks();
    testing::internal::GetCapturedStderr();
    Set_OLI_Plain_Marks(0);
    return text;
}

// The text lines of the printout.
std::string Print(Joint_Geometry_Record* g, int extra = 0, int* result = nullptr)
{
    const std::string text = Print_Raw(g, extra, result);
    std::string lines;
    // Cuts the text at its line ends and keeps a line, with its '\n', when it begins with a blank.
    // From " A\n\n B\n" it takes " A\n" (p = 0, e = 2), drops the empty line (p = e = 3) and takes
    // " B\n" (p = 4). A line holding a single blank stays, and text after the last '\n' is lost.
    for (size_t p = 0, e; (e = text.find('\n', p)) != std::string::npos; p = e + 1)
        if (text[p] == ' ') lines += text.substr(p, e - p + 1);
    return lines;
}

// The expected text is written in UTF-8 and converted by In_List before the search, so the
// printout is passed in just as Print or Print_Raw returned it.
bool Has(const std::string& text, const std::string& utf8) { return text.find(In_List(utf8)) != std::string::npos; }

TEST(Joint_Print, Default_End_Plate_Joint)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    int result = -1;
    const std::string x = OLI_Times_Sign;
    // The whole text is compared, so order, spacing and any extra line count. The numbers hang
    // together: 40 + 90 + 170 + 70 = 370 mm is the plate length, and so is 80 + 270 + 20 with the
    // 270 mm height of an HE 280 A. The preload of an M20 of class 10.9 is 0.7 * 900 N/mm² * 245
    // mm² = 154.35 kN, printed as 154.4.
    EXPECT_EQ(Print(&g, 0, &result),
              In_List(" \xCEHParameter der Stütze\n"
                      " Profil  HE280A,  Stahlgüte S235\n"
                      " \xCEHSchrauben\n"
                      " Festigkeitsklasse 10.9, Schraubengröße M20\n"
                      " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft F\xCE\\p,C\xCEr* = 0.7" +
                      x + "f\xCE\\yb\xCEr" + x + "A\xCE\\s\xCEr = 154.4 kN)\n"
                      " Schaft in der Scherfuge\n"
                      " \xCEHParameter des Trägers\n"
                      " Profil  HE280A,  Stahlgüte S235\n"
                      " \xCEHNachweisparameter\n"
                      " geschraubter Stirnblechanschluss:\n"
                      " Dicke t\xCE\\p\xCEr = 20.0 mm,  Breite b\xCE\\p\xCEr = 280.0 mm,  Länge l\xCE\\p\xCEr = 370.0 mm,  Stahlgüte S235\n"
                      " \n"
                      " Überstände h\xCE\\p,o\xCEr = 80.0 mm,  h\xCE\\p,u\xCEr = 20.0 mm\n"
                      " Schrauben im Anschluss:\n"
                      " 3 Schraubenreihen mit je 2 Schrauben\n"
                      " Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e\xCE\\2\xCEr = 50.0 mm\n"
                      " Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs (Endreihe) e\xCE\\o\xCEr = 40.0 mm\n"
                      " Achsabstand der letzten Schraubenreihe zum unteren Rand des Stirnblechs (Endreihe) e\xCE\\u\xCEr = 70.0 mm\n"
                      " Achsabstand der Schraubenreihen voneinander  p\xCE\\1-2\xCEr = 90.0 mm,  p\xCE\\2-3\xCEr = 170.0 mm\n"
                      " Schweißnähte im Anschluss:\n"
                      " Trägerflansch oben:  Kehlnaht, Nahtdicke a = 4.0 mm\n"
                      " Trägersteg:  Kehlnaht, Nahtdicke a = 4.0 mm\n"
                      " Trägerflansch unten:  Kehlnaht, Nahtdicke a = 4.0 mm\n"));
    EXPECT_EQ(result, 0);
    // Neither a missing list file nor a missing record is an error: the result is 0 in both cases.
    EXPECT_EQ(Print_Joint_Parameters(&g, nullptr, 0), 0);
    EXPECT_EQ(Print_Joint_Parameters(nullptr, nullptr, 0), 0);
}

TEST(Joint_Print, Transformation_Parameter_Above_One_Hundredth)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    // The limit itself prints nothing, so the value has to be greater than 0.01; the next one
    // tried, 0.02, brings the line.
    g.side[0].beta_j = 0.01;
    EXPECT_FALSE(Has(Print(&g), "Übertragungsparameter"));
    g.side[0].beta_j = 0.02;
    EXPECT_TRUE(Has(Print(&g), " Übertragungsparameter \xBB\xCE\\j\xCEr = 0.02\n"));
}

TEST(Joint_Print, Four_Bolt_Rows_And_Eight_Pitches)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record* s = &g.side[0];
    s->bolts_per_row = 4;
    s->w2 = 60;
    s->rows = 4;
    // Bolt count and flag of a row are read together. Two bolts with flag 0 print as outer bolts
    // (row 2), with flag 1 as inner bolts (row 3). Rows 1 and 4, with 4 and 0 bolts, print the
    // bare number although their flags are 0 and 2.
    const int bolts[4] = {4, 2, 2, 0}, flags[4] = {0, 0, 1, 2};
    for (int i = 0; i < 4; i++) {
        s->row_bolts[i] = bolts[i];
        s->row_flag[i] = flags[i];
    }
    std::string text = Print(&g);
    EXPECT_TRUE(Has(text, " 4 Schraubenreihen mit je 4 Schrauben (maximal):\n"
                          " Reihe 1: 4 Schrauben,  Reihe 2: 2 Außenschrauben,  Reihe 3: 2 Innenschrauben,  Reihe 4: 0 Schrauben\n"
                          " Achsabstand zwischen Außen- und Innenschraube w\xCE\\2\xCEr = 60.0 mm\n"))
        << text;
    EXPECT_FALSE(Has(text, "Berechnungsmethode"));
    // A fifth row opens a new line, since four rows go on one line: row 4 now ends with a line
    // end. Entries 0 to 3 stay as set above.
    s->rows = 5;
    s->row_bolts[4] = 4;
    EXPECT_TRUE(Has(Print(&g), "Reihe 4: 0 Schrauben\n Reihe 5: 4 Schrauben\n"));
    s->bolts_per_row = 2;
    s->rows = 8;
    // Eight rows have seven pitches, and entry i lies between rows i + 1 and i + 2: entry 2 is
    // p_3-4 = 62 mm, entry 6 is p_7-8 = 66 mm. The first line takes three pitches and the next one
    // the other four, hence the break after p_3-4.
    for (int i = 0; i < 7; i++) s->row_pitch[i] = 60.0 + i;
    text = Print(&g);
    EXPECT_TRUE(Has(text, "  p\xCE\\3-4\xCEr = 62.0 mm\n   p\xCE\\4-5\xCEr = 63.0 mm,  p\xCE\\5-6\xCEr = 64.0 mm,  "
                          "p\xCE\\6-7\xCEr = 65.0 mm,  p\xCE\\7-8\xCEr = 66.0 mm\n"))
        << text;
}

TEST(Joint_Print, Derived_Web_Plate_And_Shape_Check)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.column.web_plate_count = 1;
    // A width and a thickness of 0 stand for "not given" and make the printout derive both from
    // the column section. In the width the radius 24 wins over the weld's 5 * sqrt 2 = 7.07.
    g.column.web_plate.B = 0.0;
    g.column.web_plate.T = 0.0;
    g.column.web_plate_weld = 5.0;
    const std::string text = Print(&g);
    // Thickness t_w = 8; width = clear web height: 270 - 2 * 13 - 2 * max(24, 5 * sqrt 2) = 196.
    EXPECT_TRUE(Has(text, " Verstärkung des Profils durch 1 Stegblech(e):\n"
                          " Dicke t\xCE\\s\xCEr = 8.0 mm,  Breite b\xCE\\s\xCEr = 196.0 mm"))
        << text;
    // Derived sizes go to the text alone. If the record took them over, a later change of the
    // column profile would meet a plate that looks entered.
    EXPECT_EQ(g.column.web_plate.B, 0.0);
    int result = 0;
    // The beam gets a shape type that the printout answers with result 1; the variable was set to
    // 0 before, so the 1 comes from this call.
    g.side[0].beam.Shape_Type = 3;
    Print(&g, 0, &result);
    EXPECT_EQ(result, 1);
}

// The packing plate shows its steel grade like every plate, only when the joint has no common
// material; the end-plate line and the packing-plate line each close with a line end of their
// own after the plate's, so an empty line follows either (the default joint above shows it for
// the end plate).
TEST(Joint_Print, Packing_Plate_Grade_And_Line_End)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].packing_plate = 1;
    g.side[0].packing_plate_rec.T = 6;
    g.side[0].packing_plate_rec.B = 80;
    g.side[0].packing_plate_rec.L = 80;
    const std::string line = " Futterblech (Flanschverstärkung): Dicke t\xCE\\bp\xCEr = 6.0 mm,  Breite b\xCE\\bp\xCEr = "
                             "80.0 mm,  Länge l\xCE\\bp\xCEr = 80.0 mm";
    // Searched unfiltered, because Print drops the lines without a leading blank and could make
    // two separated lines look adjacent.
    const std::string raw = Print_Raw(&g);
    EXPECT_TRUE(Has(raw, line + ",  Stahlgüte S235\n \n")) << raw;
    EXPECT_TRUE(Has(raw, " Länge l\xCE\\p\xCEr = 370.0 mm,  Stahlgüte S235\n \n Überstände")) << raw;
    // With a common material the grade is gone from the whole printout, the profile lines
    // included, and the plate line ends right after its length.
    g.common_material_copy = 1;
    const std::string text = Print(&g);
    EXPECT_TRUE(Has(text, line + "\n")) << text;
    EXPECT_FALSE(Has(text, "Stahlgüte")) << text;
}

// A missing stiffener cut-out is shown derived: 1.5 r of a rolled column (HE 280 A, r = 24:
// 36.0 mm), 1.5 sqrt 2 a of a welded one (a = 5: 10.6 mm); the record keeps its 0.
TEST(Joint_Print, Derived_Stiffener_Cutout)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.column.stiffeners = 1;
    g.column.stiffener_plate.T = 10;
    g.column.stiffener_cutout = 0;
    EXPECT_TRUE(Has(Print(&g), " Aussparung an den Steifen c\xCE\\st\xCEr = 36.0 mm\n"));
    Set_Welded_I(&g.column.profile, 300, 200, 8, 12);
    g.column.profile.A_O = g.column.profile.A_U = 5;
    EXPECT_TRUE(Has(Print(&g), " Aussparung an den Steifen c\xCE\\st\xCEr = 10.6 mm\n"));
    EXPECT_EQ(g.column.stiffener_cutout, 0.0);
}

// Cover-plate splice: equal top and bottom plates print one flange block "Ober- und Unter",
// the extra flag prints both; with a common bolt the layouts name no bolt.
TEST(Joint_Print, Cover_Plate_Splice_Flanges_And_Bolts)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.config = JOINT_BEAM_SPLICE;
    g.side[0].joint_type = JOINT_COVER_PLATES;
    g.common_bolt_copy = 1;
    std::string text = Print(&g);
    EXPECT_TRUE(Has(text, " Laschen am Ober- und Untergurt:\n")) << text;
    EXPECT_TRUE(Has(text, " Schrauben im Ober- und Untergurt:\n 3 x 3 Schrauben je Gurthälfte\n Schaft in der Scherfuge\n"))
        << text;
    EXPECT_FALSE(Has(text, "Laschen am Untergurt"));
    EXPECT_FALSE(Has(text, "Festigkeitsklasse"));
    // The plates are still equal here; the extra flag alone splits the block in two.
    text = Print(&g, 1);
    EXPECT_TRUE(Has(text, " Laschen am Obergurt:\n")) << text;
    EXPECT_TRUE(Has(text, " Laschen am Untergurt:\n")) << text;
    // Without a common bolt the layout names its own, directly below the shank line.
    g.common_bolt_copy = 0;
    EXPECT_TRUE(Has(Print(&g), " Schaft in der Scherfuge\n Festigkeitsklasse 10.9, Schraubengröße M20\n"));
}

// Four bolts per row name their calculation method only in a beam splice.
TEST(Joint_Print, Four_Bolt_Method_Of_A_Beam_Splice)
{
    // The last entry is a method number without a name: the sentence then ends after "nach " and
    // the w_2 line follows as usual.
    const struct {
        int method;
        const char* name;
    } cases[] = {{0, "dem Schlussbericht des AIF-Projekts 15059"},
                 {1, "B. Kramer, Dissertation, TU Dortmund"},
                 {2, "Hallstedt, Stahlbau-Praxis nach EC 3, Bd.3"},
                 {3, ""}};
    for (const auto& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.config = JOINT_BEAM_SPLICE;
        g.side[0].bolts_per_row = 4;
        g.side[0].w2 = 60;
        g.four_bolt_method = k.method;
        const std::string text = Print(&g);
        EXPECT_TRUE(Has(text, std::string(" Berechnungsmethode (4 Schrauben je Reihe) nach ") + k.name +
                                  "\n Achsabstand zwischen Außen- und Innenschraube w\xCE\\2\xCEr = 60.0 mm\n"))
            << text;
    }
}

// Flange cleats: e_t and p_t only with more than one row at the beam flange.
TEST(Joint_Print, Flange_Cleat_Rows_At_The_Beam_Flange)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].joint_type = JOINT_FLANGE_CLEATS;
    std::string text = Print(&g);
    EXPECT_TRUE(Has(text, " 1 Schraubenreihe mit 2 Schrauben am Stützenflansch\n")) << text;
    EXPECT_TRUE(Has(text, " 2 Schraubenreihen mit je 2 Schrauben am Trägerflansch\n"
                          " Achsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des Winkels e\xCE\\t\xCEr = 30.0 mm\n"
                          " Achsabstand der Schraubenreihen am Trägerflansch voneinander p\xCE\\t\xCEr = 70.0 mm\n"))
        << text;
    g.side[0].cleat_rows = 1;
    text = Print(&g);
    EXPECT_TRUE(Has(text, " 1 Schraubenreihen mit je 2 Schrauben am Trägerflansch\n")) << text;
    EXPECT_FALSE(Has(text, "e\xCE\\t\xCEr"));
    EXPECT_FALSE(Has(text, "p\xCE\\t\xCEr"));
}

}  // namespace
