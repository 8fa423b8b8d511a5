// A side result is cleared, compared and copied only where its side uses it: its arrays up to
// its bolt rows and its groups of rows. No computation writes beyond them: after every case of the
// benched joints (beam-to-column with the model mirrored under negative moments, splices, four
// bolts per row; bending both ways, tension, compression and shear) those bytes are still zero.
#include "kept_run_fixture.h"

#include <algorithm>

#include "joint/side_result.h"
#include "proof/proof_driver.h"

namespace {

// The first byte of the side result beyond its used ranges that is not zero; -1 when there is none.
long First_Unused_Nonzero(const Joint_Side_Result_Record &r, int rows)
{
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(&r);
    std::size_t at = 0;
    for (const Side_Result_Range &u : Used_Side_Result_Ranges(rows)) {
        for (std::size_t b = at; b < u.offset; ++b)
            if (bytes[b] != 0) return long(b);
        at = u.offset + u.size;
    }
    for (std::size_t b = at; b < sizeof r; ++b)
        if (bytes[b] != 0) return long(b);
    return -1;
}

}  // namespace

class Side_Used : public Kept_Run_Test {};

TEST_F(Side_Used, NoComputationWritesBeyondTheRowsAndGroupsOfItsSide)
{
    int sides = 0;
    for (const Run_Joint &c : Bench_Joints) {
        SCOPED_TRACE(c.name);
        Set_Joint(c, 2);
        // N from -150 to 150 kN, M from -90 to 90 kNm (both ways: the model is mirrored), V up to
        // 120 kN, and pure tension, compression and shear among them
        const double loads[][3] = {{0, 60e6, 40e3},   {0, -60e6, 40e3},  {-150e3, 30e6, 20e3}, {150e3, -30e6, 80e3},
                                   {100e3, 0, 0},     {-200e3, 0, 0},    {0, 0, 120e3},        {50e3, 90e6, 120e3}};
        const int n = int(sizeof loads / sizeof loads[0]);
        Init_Load_Cases(&record.loads, n, LOAD_KIND_PLANE);
        for (int i = 0; i < n; ++i)
            for (int v = 0; v < 3; ++v) record.loads.plane_cases[i].values[v] = loads[i][v];
        ASSERT_FALSE(Compute(true).list.empty());
        const Joint_Record &m = Joint_Model;
        ASSERT_NE(m.results, nullptr);
        for (int k = 0; k < m.load_cases.count; ++k)
            for (int s = 0; s < 2; ++s) {
                const int rows = m.geometry.side[s].rows;
                EXPECT_EQ(First_Unused_Nonzero(m.results[k].side[s], rows), -1) << "case " << k + 1 << ", side " << s;
                ++sides;
            }
    }
    EXPECT_EQ(sides, 4 * 8 * 2);
}

TEST(Side_Result_Ranges, ASideUsesItsRowsAndGroupsOfRows)
{
    // 4 rows: groups of 2, 3 and 4 rows, 3 + 2 + 1 = 6; 10 rows: 9 + 8 + ... + 1 = 45; 12 rows of
    // at most ten rows a group: 11 + 10 + ... + 3 = 63, of which the record holds 45
    EXPECT_EQ(Side_Result_Groups(0), 0);
    EXPECT_EQ(Side_Result_Groups(1), 0);
    EXPECT_EQ(Side_Result_Groups(4), 6);
    EXPECT_EQ(Side_Result_Groups(10), 45);
    EXPECT_EQ(Side_Result_Groups(12), 45);
    // the used bytes of 4 rows leave out 16 of each array of 20 rows and 39 of each array of 45
    // groups but those of the groups' first and last rows, which hold -1 for a group not formed
    Joint_Side_Result_Record r{};
    std::size_t used = 0;
    for (const Side_Result_Range &u : Used_Side_Result_Ranges(4)) used += u.size;
    const std::size_t unused = sizeof r - used;
    const std::size_t rows_unused = 16 * (22 * sizeof(double) + 7 * sizeof(int));
    const std::size_t groups_unused = 39 * 6 * sizeof(double);
    EXPECT_EQ(unused, rows_unused + groups_unused);
    // 20 rows use the whole record
    used = 0;
    for (const Side_Result_Range &u : Used_Side_Result_Ranges(20)) used += u.size;
    EXPECT_EQ(used, sizeof r);
    // a copy of the used bytes and a clear of them
    Joint_Side_Result_Record a{}, b{};
    a.row_height[3] = 1.0, a.row_height[4] = 2.0, a.M_j_Rd = 3.0, a.F_t_fc_Rd_group[5] = 7.0, a.F_t_fc_Rd_group[6] = 8.0;
    Copy_Used_Side_Result(&a, &b, 4);
    EXPECT_EQ(b.row_height[3], 1.0);
    EXPECT_EQ(b.row_height[4], 0.0);
    EXPECT_EQ(b.M_j_Rd, 3.0);
    EXPECT_EQ(b.F_t_fc_Rd_group[5], 7.0);
    EXPECT_EQ(b.F_t_fc_Rd_group[6], 0.0);
    Clear_Used_Side_Result(&a, 4);
    EXPECT_EQ(a.row_height[3], 0.0);
    EXPECT_EQ(a.row_height[4], 2.0);
    EXPECT_EQ(a.F_t_fc_Rd_group[6], 8.0);
    EXPECT_EQ(a.M_j_Rd, 0.0);
}
