// Tests of the bolt section of the data check: EN 1993-1-8 Table 3.3 worked by hand for the
// HE 280 A end-plate joint (M20, d0 = 22 mm; t = min(t_p 20, t_fc 13) = 13 mm):
//   e_min = 1.2 d0 = 26.4 mm, p1_min = 2.2 d0 = 48.4 mm, p2_min = 2.4 d0 = 52.8 mm,
//   e_max = 4 t + 40 = 92 mm, p_max = min(14 t, 200) = 182 mm;
// the clearances to flanges, column web and welds, the check modes and the stiffening elements.
#include <gtest/gtest.h>

#include <string>

#include "joint_fixtures.h"
#include "support/oli_capture.h"

namespace {

struct Checked {
    int result;
    std::string list;
    std::string boxes;
};

Checked Run_Check(Joint_Geometry_Record* g, int level = 1)
{
    Restart_OLI_Writer();
    List_Capture list;
    testing::internal::CaptureStderr();
    const int result = Check_Joint_Data(g, 0, list.file, level, 1);
    std::string boxes = testing::internal::GetCapturedStderr();
    return {result, list.Text(), boxes};
}

bool Has(const std::string& text, const std::string& utf8) { return text.find(In_List(utf8)) != std::string::npos; }

const char* const MIN_VERDICT = "Minimale Rand- und Lochabstände müssen immer eingehalten werden";
const char* const MAX_VERDICT = "Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
                                "Verhinderung lokalen Beulens eingehalten werden.\n";

}  // namespace

TEST(BoltDistances, EndPlateLimitsOfTable33)
{
    struct Case {
        const char* what;
        double e_o, p_2, e_2;
        int result, min_verdict, max_verdict;
    } cases[] = {
        {"e1 at its minimum 26.4 passes", 26.4, 170, 50, 0, 0, 0},
        {"e1 26.0 below 1.2 d0", 26.0, 170, 50, 1, 1, 0},
        {"p1 at its minimum 48.4 passes", 40, 48.4, 50, 0, 0, 1},   // e_u = 370 - 40 - 138.4 > 92
        {"p1 48.0 below 2.2 d0", 40, 48.0, 50, 1, 1, 1},
        {"e2 95 above 4 t + 40 = 92", 40, 170, 95, 0, 0, 1},
    };
    for (const Case& k : cases) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.side[0].e_top = k.e_o;
        g.side[0].row_pitch[1] = k.p_2;
        g.side[0].e2 = k.e_2;
        const Checked c = Run_Check(&g);
        EXPECT_EQ(c.result, k.result) << k.what;
        EXPECT_EQ(Has(c.list, MIN_VERDICT), k.min_verdict == 1) << k.what;
        EXPECT_EQ(Has(c.list, MAX_VERDICT), k.max_verdict == 1) << k.what;
        EXPECT_EQ(Has(c.list, " Schraubenabstände am Stirnblech überprüfen "), k.result == 1) << k.what;
        EXPECT_EQ(c.boxes.find("Schraubenabstände am Stirnblech überprüfen !") != std::string::npos, k.result == 1)
            << k.what;
        EXPECT_TRUE(Has(c.list, " \xCE_Schraubenabstände am Stirnblech\n")) << k.what;
        EXPECT_TRUE(Has(c.list, "1.2\xCE/.\xCErd\xCE\\0\xCEr = 26.4 mm")) << k.what;
    }
}

TEST(BoltDistances, ReportModeNeverFailsAndModeZeroChecksNothing)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].e_top = 26.0;
    g.opt_check_bolt_distances = 2;
    Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 0);
    EXPECT_TRUE(Has(c.list, "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
                            "einzuhalten !!"));
    EXPECT_FALSE(Has(c.list, "Schraubenabstände am Stirnblech\n"));   // no heading in mode 2
    g.opt_check_bolt_distances = 0;
    c = Run_Check(&g);
    EXPECT_EQ(c.result, 0);
    EXPECT_FALSE(Has(c.list, "oben-unten:"));
}

TEST(BoltDistances, BoltsBeyondTheColumnFlange)
{
    for (int mode : {1, 2}) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.opt_check_bolt_distances = mode;
        g.side[0].end_plate.B = 400;   // w = 300 > b_fc = 280
        const Checked c = Run_Check(&g);
        const std::string word = mode == 1 ? "überprüfen" : "nicht ausführbar";
        EXPECT_TRUE(Has(c.list, " Seitl. Schraubenabstände zum Stützenflansch " + word + " (e'\xCE\\2\xCEr = -10.0 mm \xF3 0) "))
            << mode;
        EXPECT_TRUE(Has(c.list, " Der seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt "
                                "\xA3" "e\xCE\\2\xCEr = -10.0 mm < 0 "));
        EXPECT_EQ(c.result, mode == 1 ? 1 : 0);
    }
}

TEST(BoltDistances, WasherClearOfTheWebWeldAndEdgeDistanceLimit)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].e2 = 120;
    const Checked c = Run_Check(&g);
    // e_2 <= (b_p - t_wb - d_w)/2 = (280 - 8 - 37)/2
    EXPECT_NEAR(g.side[0].e2, 117.5, 1e-5);
    // e_w = (280 - 8)/2 - 117.5 - 4 sqrt 2 - 37/2 = -5.66 mm
    EXPECT_TRUE(Has(c.list, " Schraubenabstände zu den Schweißnähten überprüfen (\xA3" "e\xCE\\w\xCEr = -5.7 mm \xF3 0) "));
    // e_wc = (45 - 8)/2 - 24 - 18.5 = -24.0 mm
    EXPECT_TRUE(Has(c.list, " Schraubenabstände zum Stützensteg überprüfen (\xA3" "e\xCE\\wc\xCEr = -24.0 mm \xF3 0) "));
    // and what it means: the washer sits on the column's root fillet
    EXPECT_TRUE(Has(c.list, "   \xA3" "e\xCE\\wc\xCEr = (w - t\xCE\\wc\xCEr)/2 - r\xCE\\c\xCEr - d\xCE\\p\xCEr/2 < 0: "
                            "die Unterlegscheibe liegt auf der Ausrundung (bzw. Halsnaht) am Stützensteg\n"));
    EXPECT_NE(c.boxes.find("Schraubenabstände zu den Schweißnähten überprüfen !"), std::string::npos);
    // The weld warning and the web remark share one space of 0.3 cm before the distances.
    const std::string after_warning = c.list.substr(c.list.find(In_List("Schweißnähten überprüfen (")));
    EXPECT_EQ(after_warning.find("\n2 0.6\n"), std::string::npos) << after_warning;
    EXPECT_LT(after_warning.find("\n2 0.3\n"), after_warning.find(In_List("Schraubenabstände am Stirnblech")));
    // these are warnings; the error is the pitch across b_p - 2 e_2 = 45 mm < 2.4 d0 = 52.8 mm
    EXPECT_TRUE(Has(c.list, "p\xCE\\2\xCEr = 45.0 mm")) << c.list;
    EXPECT_EQ(c.result, 1);
}

TEST(BoltDistances, RowAtTheBeamFlangeAndElementsTooClose)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].row_pitch[0] = 50;   // row 2 at 90 mm, the flange between 80 and 93 mm
    g.side[0].row_pitch[1] = 200;
    Checked c = Run_Check(&g);
    EXPECT_EQ(c.result, 1);
    EXPECT_TRUE(Has(c.list, " Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)"));

    // a short haunch at the rolled beam: bottom flange and haunch flange h_v = 20 tan 10 deg apart
    Joint_Geometry_Record t;
    Set_End_Plate_Joint(&t);
    t.side[0].haunch_angle = 10;
    t.side[0].haunch_length = 20;
    c = Run_Check(&t);
    EXPECT_EQ(c.result, 1) << c.list;
    EXPECT_TRUE(Has(c.list, " Abstand zwischen den Steifen (Flansche) p\xCE\\st,2-3\xCEr = 3.5 mm \xF3 t\xCE\\st\xCEr = 13.0 mm\n"));
}

TEST(BoltDistances, TStubNoteForARowInTheOverhang)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    g.side[0].row_pitch[0] = 150;   // g_1 = 80 - 40 = 40, g_2 = 150 - 40 - 13 = 97
    g.side[0].row_pitch[1] = 110;
    const Checked c = Run_Check(&g);
    EXPECT_TRUE(Has(c.list, " T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 97.0 mm >> 40.0 mm.\n"));
    EXPECT_TRUE(Has(c.list, " \x88  Berechnung als L-Stummel "));
    EXPECT_EQ(c.result, 0);
}

TEST(BoltDistances, FlangeCleatClearances)
{
    for (int mode : {1, 2}) {
        Joint_Geometry_Record g;
        Set_End_Plate_Joint(&g);
        g.opt_check_bolt_distances = mode;
        g.side[0].joint_type = JOINT_FLANGE_CLEATS;
        g.side[0].e_top = 15;   // below r_w = max(37, (32 + 35.03)/2)/2 = 18.5
        const Checked c = Run_Check(&g);
        if (mode == 1) {
            EXPECT_TRUE(Has(c.list, " Flanschwinkel: Abstände überprüfen "));
            EXPECT_TRUE(Has(c.list, " \xCE_Schraubenabstände am Winkelschenkel 2 (Stütze)\n"));
            EXPECT_TRUE(Has(c.list, " Schraubenabstände an den Winkelschenkeln überprüfen "));
            EXPECT_EQ(c.result, 1);
        } else {
            EXPECT_TRUE(Has(c.list, " Flanschwinkel: Abstände nicht ausführbar "));
            EXPECT_EQ(c.result, 0) << c.list;
        }
    }
}
