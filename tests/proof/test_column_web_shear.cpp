// The shear force of the column web panel, EN 1993-1-8, 5.3(3):
// V_wp,Ed = (M_b1,Ed - M_b2,Ed) / z - (V_c1,Ed - V_c2,Ed) / 2, printed with the values of its terms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof/web_shear_proof.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

// A welded IPE 300 side: z = h - t_f = 300 - 10.7 = 289.3 mm.
struct Web_Shear_Case {
    int config, sides, variant;
    double M_d, M_d2, V_c, V_c2;     // kNm, kN
    double V_wp_Ed;                  // kN, worked by hand
    const char* formula;
    const char* terms;
};

// Hand values with z = 289.3 mm:
//  one beam:   100 / 0.2893 - (30 - (-10)) / 2 = 345.662 - 20 = 325.66 kN
//  two beams:  (100 - 40) / 0.2893 - 20 = 207.397 - 20 = 187.40 kN
//  frame corner, variant 0, no column above (V_c2 = 0): (100 - 40) / 0.2893 - 30 / 2 = 192.40 kN.
const Web_Shear_Case cases[] = {
    {JOINT_BEAM_TO_COLUMN, JOINT_SIDE_RIGHT, 0, 100, 0, 30, -10, 325.66, " = M\xCE\\d\xCEr/z - (V\xCE\\c1\xCEr-V\xCE\\c2\xCEr)/2 = 325.66 kN",
     "mit M\xCE\\d\xCEr = 100.00 kNm,  V\xCE\\c1\xCEr = V\xCE\\c\xCEr = 30.00 kN,  V\xCE\\c2\xCEr = -10.00 kN (St\x81tze unten, oben; "
     "s. Bemessungsgr\x94\xE1" "en)\n"},
    {JOINT_BEAM_TO_COLUMN, JOINT_SIDES_BOTH, 0, 100, 40, 30, -10, 187.40,
     " = (M\xCE\\d1\xCEr-M\xCE\\d2\xCEr)/z - (V\xCE\\c1\xCEr-V\xCE\\c2\xCEr)/2 = 187.40 kN",
     "mit M\xCE\\d1\xCEr = 100.00 kNm,  M\xCE\\d2\xCEr = 40.00 kNm,  V\xCE\\c1\xCEr = V\xCE\\c\xCEr = 30.00 kN,  V\xCE\\c2\xCEr = -10.00 kN"},
    {JOINT_FRAME_CORNER, JOINT_SIDE_RIGHT, 0, 100, 40, 30, 0, 192.40, " = (M\xCE\\d1\xCEr-M\xCE\\d2\xCEr)/z - V\xCE\\c\xCEr/2 = 192.40 kN",
     "mit M\xCE\\d1\xCEr = 100.00 kNm,  M\xCE\\d2\xCEr = 40.00 kNm,  V\xCE\\c\xCEr = 30.00 kN (St\x81tze; s. Bemessungsgr\x94\xE1" "en)\n"},
};

}  // namespace

TEST(Column_Web_Shear, PrintsTheTermsItIsFormedFrom)
{
    for (const Web_Shear_Case& c : cases) {
        Proof_Joint joint;
        Joint_Geometry_Record& g = joint.j.geometry;
        g.config = c.config;
        g.sides = c.sides;
        g.variant = c.variant;
        g.side[0].joint_type = JOINT_WELDED;
        Joint_Side_Result_Record& r = joint.Side(0);
        Set_IPE_300(&r.beam_data.joint_section);
        r.M_d = c.M_d * 1e6;
        r.M_d2 = c.M_d2 * 1e6;
        r.V_c = c.V_c * 1e3;
        r.V_c2 = c.V_c2 * 1e3;
        Restart_OLI_Writer();
        List_Capture list;
        const double V = Calc_Column_Web_Shear(&g, 0, &joint.j.results[0], list.file, 1);
        EXPECT_NEAR(V * 0.001, c.V_wp_Ed, 0.005) << c.formula;
        const std::string text = list.Text();
        EXPECT_NE(text.find(c.formula), std::string::npos) << text;
        EXPECT_NE(text.find(c.terms), std::string::npos) << text;
        // Only the value: no formula, no terms.
        Restart_OLI_Writer();
        List_Capture quiet;
        EXPECT_DOUBLE_EQ(Calc_Column_Web_Shear(&g, 0, &joint.j.results[0], quiet.file, 0), V);
        EXPECT_EQ(quiet.Text().find("mit M"), std::string::npos);
    }
}

namespace {

// A welded beam splice with an intermediate plate S235, t = 20, b = 200, l = 400 mm, no overhangs
// (l_zp = 400 mm), gamma_M0 = 1.0, gamma_M2 = 1.25; side 0 serves as both joined members, an
// IPE 300 whose flange forces have the shear components V_b,t = 100 kN and V_b,c = -30 kN.
struct Plate_Case {
    Proof_Joint joint;
    Plate_Case()
    {
        Joint_Geometry_Record& g = joint.j.geometry;
        g.config = JOINT_BEAM_SPLICE;
        g.side[0].joint_type = JOINT_WELDED;
        g.intermediate_plate = Make_Plate(20, 200, 400);
        g.intermediate_overhang_top = g.intermediate_overhang_bottom = 0;
        joint.j.gamma_m.Gamma_M0 = 1.0;
        joint.j.gamma_m.Gamma_M2 = 1.25;
        joint.j.simplified_weld_method = 0;
        Joint_Side_Result_Record& r = joint.Side(0);
        Set_IPE_300(&r.beam_data.joint_section);
        r.V_bt = 100e3;
        r.V_bc = -30e3;
    }
    int Run(FILE* list, int depth)
    {
        return Check_Intermediate_Plate(&joint.j, &joint.j.results[0], 0, &joint.j.results[0], 0, list, depth);
    }
    // Runs with a list; the list's text, the result in *result.
    std::string Listed(int depth, int* result)
    {
        Restart_OLI_Writer();
        List_Capture list;
        *result = Run(list.file, depth);
        return list.Text();
    }
};

}  // namespace

TEST(Intermediate_Plate, NormalForceAndShearAgainstThePlateAndTheWebWelds)
{
    // Normal force: S_t = 2 x 100 = 200 kN, S_c = 2 x (-30) = -60 kN; |S_t| > |S_c|, so F = 200 kN
    // (compression): N_c,Rd = b t f_y / gamma_M0 = 200 x 20 x 235 = 940 kN, U = 200 / 940 = 0.2128.
    // Shear (EN 1993-1-1 6.2.6): V_pl,Rd = t b f_y / (sqrt 3 gamma_M0) = 4000 x 235 / 1.7321 = 542.71 kN.
    // Web welds a = 2 mm each side of the IPE 300 web, l_w = 400 - 2 x 10.7 = 378.6 mm, directional
    // method (EN 1993-1-8 4.5.3.2, tau_par only): f_1w,d = f_u / (beta_w gamma_M2) = 360 / (0.8 x 1.25)
    // = 360 N/mm2, F_w,Rd = f_1w,d l_w 2a / sqrt 3 = 360 x 378.6 x 4 / 1.7321 = 314.76 kN.
    struct Row {
        double a_web, V_bw_kN;
        double U_shear;       // by hand
        int result;
    };
    const Row rows[] = {
        {0.0, 150.0, 150.0 / 542.709, 0},      // no web weld: the plate alone
        {2.0, 150.0, 150.0 / 314.762, 0},      // the welds govern
        {2.0, 350.0, 350.0 / 314.762, 0},      // above 1: a failed proof, no error
    };
    for (const Row& row : rows) {
        Plate_Case c;
        Joint_Side_Result_Record& r = c.joint.Side(0);
        r.V_bw = row.V_bw_kN * 1e3;
        r.weld_web.A = row.a_web;
        int result = -1;
        const std::string text = c.Listed(1, &result);
        EXPECT_EQ(result, row.result);
        EXPECT_NEAR(r.U_Intermediate_Plate, row.U_shear, 1e-4) << row.a_web << " " << row.V_bw_kN;
        // Both parts are merged: the side and the case hold the larger of 0.2128 and the shear.
        EXPECT_NEAR(r.U_Side, std::fmax(200.0 / 940.0, row.U_shear), 1e-4);
        EXPECT_NEAR(c.joint.j.results[0].U_Joint, r.U_Side, 1e-12);
        EXPECT_NE(text.find("F\xCE\\zp,Ed\xCEr = 200.0 kN"), std::string::npos) << text;
        EXPECT_NE(text.find("F\xCE\\zp,Rd\xCEr = 940.0 kN"), std::string::npos) << text;
        if (row.a_web > 0) {
            EXPECT_NE(text.find("Schwei\xE1n\x84hte am Tr\x84ger:  F\xCE\\w,Rd\xCEr = 314.76 kN"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("Schwei\xE1n\x84hte"), std::string::npos) << text;
        }
    }
}

TEST(Intermediate_Plate, NothingToProveGivesTwoNotesAndNoUtilisation)
{
    Plate_Case c;
    Joint_Side_Result_Record& r = c.joint.Side(0);
    r.V_bt = r.V_bc = r.V_bw = 0.0;
    int result = -1;
    const std::string text = c.Listed(0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.U_Intermediate_Plate, 0.0);
    EXPECT_EQ(r.U_Side, 0.0);
    const size_t first = text.find("Nachweis nicht erforderlich");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("Nachweis nicht erforderlich", first + 1), std::string::npos) << text;
}

TEST(Intermediate_Plate, APlateFailingItsDataCheckIsNotComputed)
{
    // No width: the plate's data check fails in both parts. The normal-force part stops at its
    // data check (no resistance, no utilisation); the shear part returns the check's code.
    Plate_Case c;
    c.joint.j.geometry.intermediate_plate.B = 0;
    Joint_Side_Result_Record& r = c.joint.Side(0);
    r.V_bw = 150e3;
    int result = 0;
    const std::string text = c.Listed(1, &result);
    EXPECT_NE(result, 0);
    EXPECT_EQ(r.U_Intermediate_Plate, 0.0);
    EXPECT_EQ(r.U_Side, 0.0);
    EXPECT_EQ(text.find("Tragf\x84higkeit des Zwischenblechs:  F"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehler beim Datencheck"), std::string::npos) << text;
    // With shear left out, the normal-force part's data error is still the outcome.
    Plate_Case n;
    n.joint.j.geometry.intermediate_plate.B = 0;
    EXPECT_NE(n.Run(nullptr, 0), 0);
}
