// The shear force of the column web panel, EN 1993-1-8, 5.3(3):
// V_wp,Ed = (M_b1,Ed - M_b2,Ed) / z - (V_c1,Ed - V_c2,Ed) / 2, printed with the values of its terms.
#include <gtest/gtest.h>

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
