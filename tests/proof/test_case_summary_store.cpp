/*
 * Checks that a store of load case summaries returns each record bit for bit, whether it is read
 * whole, by side or by its joint utilisation alone. Random records are put in random order and
 * compared with a plain vector that receives the same puts. Further tests cover replacing one
 * side, indices outside the store and the room taken by a long run. Each test builds its own
 * store, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "joint/case_summary_store.h"

namespace {

// Compares bytes because == on doubles would take -0.0 for 0.0 and would never find a NaN equal to
// itself.
bool Same_Bytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// A summary with about `share` of its 8-byte words set to random bit patterns (negative zero,
// subnormals and NaN patterns among them), the rest zero.
Load_Case_Summary_Record Random_Summary(std::mt19937_64& random, double share)
{
    // The record's size must be a whole multiple of 8 bytes: the division rounds down, and the
    // memcpy below reads sizeof r bytes from w.
    constexpr size_t words = sizeof(Load_Case_Summary_Record) / sizeof(uint64_t);
    uint64_t w[words] = {};
    std::bernoulli_distribution set(share);
    for (uint64_t& x : w)
        if (set(random)) {
            // Half of the draws reach the default, where the set lowest bit keeps the word from
            // being zero. The mask in case 1 stays below 2^20, so the exponent bits are zero.
            switch (random() % 4) {
            case 0: x = uint64_t{1} << 63; break;  // -0.0
            case 1: x = random() & 0xFFFFF; break;  // a subnormal
            default: x = random() | 1; break;
            }
        }
    Load_Case_Summary_Record r;
    std::memcpy(&r, w, sizeof r);
    return r;
}

}  // namespace

TEST(CaseSummaryStore, EveryCaseReadsBackBitForBitWhateverItsOrderAndRewrites)
{
    std::mt19937_64 random(43);
    const int n = 300;
    Case_Summary_Store store(n);
    // Starts cleared like the store: 1200 random puts over 300 cases leave about five cases never
    // put, and these must read back as zeros.
    std::vector<Load_Case_Summary_Record> expected(n, Load_Case_Summary_Record{});
    // Puts in random order, with sparse and dense records replacing each other.
    for (int round = 0; round < 4 * n; ++round) {
        const int k = static_cast<int>(random() % n);
        // Share 0.0 gives an all-zero record and 1.0 sets every word, so a rewrite can empty a
        // full case or fill an empty one.
        const double share = std::vector<double>{0.0, 0.05, 0.3, 1.0}[random() % 4];
        expected[k] = Random_Summary(random, share);
        store.Put(k, expected[k]);
    }
    for (int k = 0; k < n; ++k) {
        const Load_Case_Summary_Record whole = store.Get(k);
        ASSERT_TRUE(Same_Bytes(&whole, &expected[k], sizeof whole)) << k;
        for (int s = 0; s < 2; ++s) {
            const Joint_Side_Summary_Record side = store.Get_Side(k, s);
            ASSERT_TRUE(Same_Bytes(&side, &expected[k].side[s], sizeof side)) << k << " " << s;
        }
        const double U = store.Get_U_Joint(k);
        ASSERT_TRUE(Same_Bytes(&U, &expected[k].U_Joint, sizeof U)) << k;
    }
}

TEST(CaseSummaryStore, ASidePutLeavesTheRestOfTheCase)
{
    std::mt19937_64 random(7);
    Case_Summary_Store store(2);
    Load_Case_Summary_Record r = Random_Summary(random, 0.5);
    store.Put(1, r);
    Joint_Side_Summary_Record left{};
    left.U_Side = 0.75;
    left.S_j_ini = 12e9;
    // Side 1 is replaced as a whole: its random words that are zero in the new record must be
    // cleared, while side 0 and U_Joint keep their bits.
    store.Put_Side(1, 1, left);
    r.side[1] = left;
    const Load_Case_Summary_Record back = store.Get(1);
    EXPECT_TRUE(Same_Bytes(&back, &r, sizeof r));
}

TEST(CaseSummaryStore, CasesNeverPutOrOutOfRangeReadCleared)
{
    Case_Summary_Store store(3);
    Load_Case_Summary_Record r{};
    r.U_Joint = 0.5;
    r.side[0].M_j_Rd = 120e6;
    store.Put(-1, r);
    store.Put(3, r);
    store.Put_Side(5, 0, r.side[0]);
    store.Put_Side(0, 2, r.side[0]);
    const Load_Case_Summary_Record cleared{};
    // Reads the valid cases 0 to 2 as well, so a rejected put that landed in a neighbouring case
    // would show.
    for (int k : {-1, 0, 1, 2, 3}) {
        const Load_Case_Summary_Record c = store.Get(k);
        EXPECT_TRUE(Same_Bytes(&c, &cleared, sizeof c)) << k;
        EXPECT_EQ(store.Get_U_Joint(k), 0.0) << k;
        EXPECT_EQ(store.Get_Side(k, 0).M_j_Rd, 0.0) << k;
    }
    EXPECT_EQ(store.Get_Side(0, 2).M_j_Rd, 0.0);
    EXPECT_EQ(Case_Summary_Store(-4).Count(), 0);
}

// A one-sided joint returns some thirty values per case: its summaries of a 10,000-case run take
// a third of the whole records at most, and a case put again with fewer values (the copy back of
// a long run) takes no further room.
TEST(CaseSummaryStore, ALongRunKeepsAFractionOfTheWholeRecords)
{
    const int n = 10000;
    Case_Summary_Store store(n);
    for (int k = 0; k < n; ++k) {
        Load_Case_Summary_Record r{};
        Joint_Side_Summary_Record& s = r.side[0];
        double* values[] = {&r.U_Joint, &s.U_Stress_Beam, &s.U_CT_Beam, &s.M_c_Rd_Beam, &s.U_Stress_Column,
                            &s.U_CT_Column, &s.M_c_Rd_Column, &s.U_Bending, &s.U_Bolt_Shear, &s.U_Column_Web_Shear,
                            &s.U_Shear_Plastic, &s.U_Welds, &s.U_Stiffeners, &s.U_Side, &s.S_j, &s.S_j_ini,
                            &s.phi_j_Ed, &s.M_j_Rd, &s.N_j_t_Rd, &s.V_j_Rd, &s.V_j_b_Rd, &s.N_j_c_Rd, &s.V_pl_Rd,
                            &s.V_ep_Rd, &s.U_Partial_Forces, &s.U_Buckling, &s.U_Shear_Panel, &s.U_End_Plate_Shear};
        // Runs from 0.25 to 1.2499, never zero, so no listed value can be left out of the packed
        // size as an empty word.
        for (double* v : values) *v = 0.25 + k * 1e-4;
        s.component_flags = 0x3FF;
        store.Put(k, r);
    }
    const size_t bytes = store.Packed_Bytes();
    EXPECT_LE(bytes, size_t(n) * sizeof(Load_Case_Summary_Record) / 3);
    Load_Case_Summary_Record fewer = store.Get(17);
    fewer.side[0].V_ep_Rd = 0.0;
    store.Put(17, fewer);
    // Equality fails both for a store that appends a second copy and for one that shrinks on the
    // smaller record.
    EXPECT_EQ(store.Packed_Bytes(), bytes);
    const Load_Case_Summary_Record back = store.Get(17);
    EXPECT_TRUE(Same_Bytes(&back, &fewer, sizeof back));
}
