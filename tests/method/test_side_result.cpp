// Tests of the result records of a joint side and a load case: zero-filled at allocation, the
// beam part of the side as the case's copy, and the two sides of one case kept apart.
#include <gtest/gtest.h>

#include <cstdlib>

#include "joint/side_result.h"

TEST(SideResult, ZeroFilledCasesHoldTwoSidesAndTheUtilisation)
{
    auto* cases = static_cast<Load_Case_Result_Record*>(std::calloc(3, sizeof(Load_Case_Result_Record)));
    ASSERT_NE(cases, nullptr);
    EXPECT_EQ(cases[2].U_Joint, 0.0);
    EXPECT_EQ(cases[1].side[1].S_j, 0.0);
    EXPECT_EQ(cases[1].side[1].beam_data.beam.H, 0.0);
    cases[1].side[0].F_tr_Rd[19] = 5;
    cases[1].side[1].component_flags = SIDE_RESULT_ELASTIC_ZONE_FLAG | 0x1;
    EXPECT_EQ(cases[1].side[1].F_tr_Rd[19], 0.0);
    EXPECT_EQ(cases[2].side[0].F_tr_Rd[19], 0.0);
    EXPECT_EQ(cases[1].side[1].component_flags & 0x200000, 0x200000);
    std::free(cases);
}

TEST(SideResult, BeamDataIsTheBeamPartOfTheSide)
{
    Joint_Side_Record side;
    Init_Joint_Side(&side);
    side.beam_angle = 7.5;
    side.joint_section.H = 345;
    side.haunch_both_faces = 1;
    side.rows = 6;
    Joint_Side_Result_Record r{};
    Copy_Joint_Beam(&side, &r.beam_data);
    EXPECT_EQ(r.beam_data.beam_angle, 7.5);
    EXPECT_EQ(r.beam_data.joint_section.H, 345);
    EXPECT_EQ(r.beam_data.haunch_both_faces, 1);
    Joint_Side_Result_Record copy = r;
    EXPECT_EQ(copy.beam_data.joint_section.H, 345);
}
