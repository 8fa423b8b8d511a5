// Proof with partial section forces on a welded side: each component's part against its force.
#include <gtest/gtest.h>

#include "joint/joint_datacheck.h"
#include "joint/side_case_model.h"
#include "joint/joint_heading_level.h"
#include "base/oli_marks.h"
#include "proof/partial_section_proof.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1e3;

struct Partial_Case {
    Proof_Joint p;
    Joint_Side_Result_Record& r = p.Side(0);
    Partial_Case()
    {
        Set_Joint_Geometry_Defaults(&p.j.geometry);
        p.j.geometry.sides = JOINT_SIDE_RIGHT;
        p.j.geometry.side[0].joint_type = JOINT_WELDED;
        Fill_Side_Case_Model(&p.j, 0, 0, &p.j.results[0], 0);
    }
    int Run(FILE* list = nullptr, int depth = 0)
    {
        Joint_Heading_Level = 1;
        return Check_Partial_Forces(&p.j, 0, &p.j.results[0], list, depth);
    }
};

}  // namespace

TEST(PartialForces, NoResistanceWritesNothing)
{
    Partial_Case c;
    c.r.U_Partial_Forces = 0.3;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(c.Run(list.file, 1), 0);
    EXPECT_EQ(list.Text().find("Teilschnittgr"), std::string::npos);
    EXPECT_EQ(c.r.U_Partial_Forces, 0.3);
}

// Gk 7 (beam flange in compression) 500 kN against N_b,c 300 kN: 0.6; Gk 9 (plate in tension)
// 200 kN against N_b,t 250 kN: 1.25, the largest, which is no calculation error.
TEST(PartialForces, LargestPartGoverns)
{
    Partial_Case c;
    c.r.F_c_fb_Rd_lower = 500 * kN;
    c.r.N_bc = 300 * kN;
    c.r.F_t_pl_Rd = 200 * kN;
    c.r.N_bt = 250 * kN;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(c.Run(list.file, 0), 0);
    EXPECT_DOUBLE_EQ(c.r.U_Partial_Forces, 1.25);
    EXPECT_DOUBLE_EQ(c.r.U_Side, 1.25);
    EXPECT_DOUBLE_EQ(c.p.j.results[0].U_Joint, 1.25);
    const std::string text = list.Text();
    EXPECT_NE(text.find("U = 0.600"), std::string::npos);
    // The part lines' tab stops at 6, 16 and 21 cm (unit code 2).
    EXPECT_NE(text.find("0x0 3\n2 6\n2 16\n2 21\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ausnutzung Teilschnittgr\x94\xE1" "en U\xCE\\Gk\xCEr = 1.250"), std::string::npos);
}

// A flange-cleat side whose cleat at the beam flange has rows but no bolts counted (n_fc = 0):
// the bolt force N_b,t / n_fc cannot be formed, the part fails instead of dividing by zero.
TEST(PartialForces, CleatForceWithoutBoltsIsUndetermined)
{
    Partial_Case c;
    Joint_Side_Record& s = c.p.j.geometry.side[0];
    s.joint_type = JOINT_FLANGE_CLEATS;
    s.cleat_rows = 2;
    s.bolts_per_row = 0;
    c.r.F_b_Rd_cleat_beam = c.r.F_b_Rd_cleat_column = 100 * kN;
    c.r.N_bt = 50 * kN;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(c.Run(list.file, 0), 1);
    EXPECT_NE(list.Text().find("F\xCE\\Ed\xCEr nicht ermittelbar"), std::string::npos);
    EXPECT_EQ(c.r.U_Partial_Forces, -1.0);
    EXPECT_EQ(c.r.U_Side, -1.0);
    EXPECT_EQ(c.p.j.results[0].U_Joint, -1.0);
}

// Welded side, Gk 20 (haunch flange in compression) 500 kN, N_b,c = 200 kN, alpha_b = 0:
// F_Ed = cos(alpha_v) * N_b,c. The angles are used in radians, so a haunch angle differing by
// less than 0.001 rad (0.0573 deg) prints the plain definition, a larger one the cosine form.
// alpha_v = 0.05 deg: cos = 0.99999962, F_Ed = 200.00 kN; alpha_v = 10 deg: cos = 0.98480775,
// F_Ed = 196.96 kN, U = 196.96/500 = 0.394.
TEST(PartialForces, HaunchAngleTextUsesRadianTolerance)
{
    struct Row {
        double alpha_v_deg;
        const char* text;
        const char* force;
    };
    const Row rows[] = {
        {0.05, " = N\xCE\\" "b,c\xCEr = 200.00 kN", nullptr},
        {10.0, " = N\xCE\\" "b,c\xCEr%scos(\xBA\xCE\\v\xCEr) = 196.96 kN", "U = 0.394"},
    };
    for (const Row& row : rows) {
        Partial_Case c;
        c.r.F_c_v_Rd_lower = 500 * kN;
        c.r.N_bc = 200 * kN;
        c.r.beam_data.haunch_present = 1;
        c.r.beam_data.haunch_angle = row.alpha_v_deg;
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(c.Run(list.file, 1), 0);
        char expected[200];
        snprintf(expected, sizeof expected, row.text, OLI_Times_Sign);
        const std::string text = list.Text();
        EXPECT_NE(text.find(std::string("F\xCE\\Ed\xCEr") + expected), std::string::npos) << row.alpha_v_deg << "\n" << text;
        if (row.force) {
            EXPECT_NE(text.find(row.force), std::string::npos) << text;
        }
    }
}

// Every proved part closes with an empty line after its U line, so that the parts stand apart.
TEST(PartialForces, ProvedPartEndsWithEmptyLine)
{
    Partial_Case c;
    c.r.F_c_fb_Rd_lower = 500 * kN;
    c.r.N_bc = 300 * kN;
    Restart_OLI_Writer();
    List_Capture list;
    c.Run(list.file, 0);
    const std::string text = list.Text();
    const size_t u = text.find("U = 0.600");
    ASSERT_NE(u, std::string::npos);
    const size_t eol = text.find('\n', u);
    ASSERT_NE(eol, std::string::npos);
    const size_t next = text.find('\n', eol + 1);
    ASSERT_NE(next, std::string::npos);
    EXPECT_EQ(text.find_first_not_of(' ', eol + 1), next) << text;
}
