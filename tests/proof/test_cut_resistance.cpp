// Section resistance at the cut: the column's two ends merged, the failure of a member, and the
// indent of the labels restored. Elastic-elastic: stresses against sigma = M / W_el,y of the
// HE 280 A with its root fillets (EN 10365: h = 270 mm, I_y = 13670 cm4): W_el,y = 13670/13.5 =
// 1012.6 cm3 (the plates alone, without the fillets, 962.9 cm3); f_y 235, gamma_M0 1.0. Elastic-plastic: M_pl,Rd = W_pl,y f_y / gamma_M0 of the rolled section.
#include <gtest/gtest.h>

#include "base/oli.h"
#include "joint/joint_datacheck.h"
#include "joint/side_case_model.h"
#include "proof/cut_resistance.h"
#include "joint/joint_heading_level.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"

namespace {

constexpr double kNm = 1e6;

struct Cut_Case {
    Proof_Joint p;
    Joint_Side_Result_Record& r = p.Side(0);
    Cut_Case()
    {
        Set_Joint_Geometry_Defaults(&p.j.geometry);
        p.j.geometry.sides = JOINT_SIDE_RIGHT;
        p.j.gamma_m.Gamma_M0 = 1.0;
        p.j.input_state = 1;       // proofs requested
        p.j.member_proofs = 1;     // the column sections are checked
        p.j.section_procedure = 0; // elastic-elastic unless a test asks for the plastic check
        Fill_Side_Case_Model(&p.j, 0, 0, &p.j.results[0], 0);
    }
    int Run(FILE* list = nullptr, int depth = 0)
    {
        Joint_Heading_Level = 1;
        return Check_Section_At_Cut(&p.j, 0, &p.j.results[0], list, depth);
    }
};

}  // namespace

TEST(CutResistance, ColumnTakesTheWorseEnd)
{
    Cut_Case c;
    c.r.M_c = 100 * kNm;
    c.r.M_c2 = 150 * kNm;
    EXPECT_EQ(c.Run(), 0);
    EXPECT_NEAR(c.r.U_Stress_Column, 150e6 / 1012.6e3 / 235.0, 0.001);
    EXPECT_DOUBLE_EQ(c.r.U_Side, c.r.U_Stress_Column);
    EXPECT_DOUBLE_EQ(c.p.j.results[0].U_Joint, c.r.U_Stress_Column);
    EXPECT_EQ(c.r.U_Stress_Beam, 0.0);    // the beam carries nothing here
}

// EN 1993-1-1 6.2.5(2), rolled HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24) with its root radii:
// W_pl,y = t_w h^2/4 + (b - t_w)(h - t_f) t_f + (4 - pi)/2 r^2 (h - 2 t_f) + (3 pi - 10)/3 r^3
//        = 145800 + 908752 + 60322.7 - 2650.6 = 1112224.6 mm3 (the table's 1112 cm3);
// M_pl,Rd = 1112.2 cm3 * 235 N/mm2 / 1.0 = 261.37 kNm. Pure bending, so M_pl,N,Q = M_pl,Rd and
// the column's 150 kNm use U = 150 / 261.37 = 0.574.
TEST(CutResistance, ElasticPlasticProcedureChecksAgainstThePlasticMoment)
{
    Cut_Case c;
    c.p.j.section_procedure = 1;
    c.r.M_c = 150 * kNm;
    EXPECT_EQ(c.Run(), 0);
    const double M_pl_Rd = 1112224.6 * 235.0;
    EXPECT_NEAR(c.r.M_c_Rd_Column, M_pl_Rd, 1e-4 * M_pl_Rd);
    // The utilisation comes from the plastic method on the section model: within 0.3 % of it.
    EXPECT_NEAR(c.r.U_Stress_Column, 150 * kNm / M_pl_Rd, 0.003);
    EXPECT_DOUBLE_EQ(c.r.U_Side, c.r.U_Stress_Column);
    // The elastic check of the same section: sigma = M / W_el,y, and no moment resistance.
    Cut_Case e;
    e.r.M_c = 150 * kNm;
    EXPECT_EQ(e.Run(), 0);
    EXPECT_NEAR(e.r.U_Stress_Column, 150e6 / 1012.6e3 / 235.0, 0.001);
    EXPECT_EQ(e.r.M_c_Rd_Column, 0.0);
}

TEST(CutResistance, BeamSpliceNeverChecksTheColumns)
{
    Cut_Case c;
    c.p.j.geometry.config = JOINT_BEAM_SPLICE;
    c.r.M_c = 100 * kNm;
    EXPECT_EQ(c.Run(), 0);
    EXPECT_EQ(c.r.U_Stress_Column, 0.0);
}

TEST(CutResistance, NothingLoadedWritesTheHeadingOnly)
{
    Cut_Case c;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(c.Run(list.file, 1), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Querschnittstragf\x84higkeit im Anschnitt"), std::string::npos);
    EXPECT_EQ(text.find("Tr\x84ger\n"), std::string::npos);
    EXPECT_EQ(c.r.U_Side, 0.0);
}

// Beam and end of the haunch without a column: the beam's label raises the indent, which is
// taken back at the end.
TEST(CutResistance, IndentIsRestoredAfterTheHaunchWithoutColumn)
{
    Cut_Case c;
    c.p.j.member_proofs = 0;
    c.p.j.haunch_connection_proof = 1;
    c.p.j.geometry.side[0].haunch_present = 1;
    c.r.M_d_section = 50 * kNm;
    c.r.M_vd = 40 * kNm;
    Restart_OLI_Writer();
    List_Capture list;
    const double before = Get_OLI_Para_Indent();
    c.Run(list.file, 1);
    EXPECT_DOUBLE_EQ(Get_OLI_Para_Indent(), before);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Tr\x84ger am Anschnitt Voute-Tr\x84ger"), std::string::npos);
    EXPECT_GT(c.r.U_Stress_Haunch, 0.0);
}
