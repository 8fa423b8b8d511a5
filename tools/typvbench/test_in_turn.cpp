// Two builds measured in turn: the median of repetitions, the order of each pair's runs, and the
// ratio of each pair with its median and spread, worked by hand.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "in_turn.h"

struct Median_Case {
    std::vector<double> values;
    double median;
};

TEST(In_Turn, MedianOfOddAndEvenCountsUnsorted)
{
    const Median_Case cases[] = {
        {{}, 0.0}, {{4.0}, 4.0}, {{9.0, 1.0, 5.0}, 5.0}, {{7.0, 1.0, 3.0, 100.0}, 5.0}, {{2.0, 2.0, 8.0, 2.0, 9.0}, 2.0},
    };
    for (const Median_Case &c : cases) EXPECT_DOUBLE_EQ(Median(c.values), c.median) << c.values.size() << " Werte";
}

// The builds lead in turn: this build first in pairs 0, 2, 4 …, the earlier one in 1, 3, 5 ….
TEST(In_Turn, TheBuildsTakeTurnsInLeading)
{
    for (int pair = 0; pair < 8; ++pair) EXPECT_EQ(This_Build_First(pair), pair % 2 == 0) << "Paar " << pair;
}

// The ratio is the median of the pairs' own ratios, not the ratio of the medians: this 1, 4, 9
// against 1, 8, 3 gives the pairs 1, 0.5 and 3, so the median ratio 1 and the spread 0.5 to 3,
// where the medians 4 and 3 would give 1.333.
TEST(In_Turn, RatioIsTheMedianOfThePairsRatios)
{
    const Pair_Ratios p = Compare_Pairs({1.0, 4.0, 9.0}, {1.0, 8.0, 3.0});
    EXPECT_EQ(p.pairs, 3);
    EXPECT_DOUBLE_EQ(p.this_median, 4.0);
    EXPECT_DOUBLE_EQ(p.earlier_median, 3.0);
    EXPECT_DOUBLE_EQ(p.ratio, 1.0);
    EXPECT_DOUBLE_EQ(p.lowest, 0.5);
    EXPECT_DOUBLE_EQ(p.highest, 3.0);
    // Of four pairs (1.2, 1.0, 1.5, 1.1) the mean of the middle two.
    const Pair_Ratios q = Compare_Pairs({3.6, 2.0, 4.5, 1.1}, {3.0, 2.0, 3.0, 1.0});
    EXPECT_DOUBLE_EQ(q.ratio, 1.15);
    EXPECT_DOUBLE_EQ(q.lowest, 1.0);
    EXPECT_DOUBLE_EQ(q.highest, 1.5);
}

// Four pairs run in the order 0 1, 1 0, 0 1, 1 0. Pair k runs on a machine k + 1 times as busy;
// this build takes twice the earlier one's time in each pair for its first figure and the same
// for its second, so the ratios come out 2 and 1 with no spread, whatever the load.
TEST(In_Turn, PairsRunInTurnAndEachPairSeesItsOwnLoad)
{
    std::vector<int> order;
    const std::optional<std::vector<Pair_Ratios>> compared = Run_In_Turn(4, [&](int build) {
        const double load = static_cast<double>(order.size() / 2 + 1);
        order.push_back(build);
        return std::optional<std::vector<double>>({(build == 0 ? 2.0 : 1.0) * load, 5.0 * load});
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 0}));
    ASSERT_TRUE(compared);
    ASSERT_EQ(compared->size(), 2u);
    EXPECT_DOUBLE_EQ((*compared)[0].ratio, 2.0);
    EXPECT_DOUBLE_EQ((*compared)[0].lowest, 2.0);
    EXPECT_DOUBLE_EQ((*compared)[0].highest, 2.0);
    EXPECT_DOUBLE_EQ((*compared)[0].this_median, 5.0);     // 2, 4, 6, 8
    EXPECT_DOUBLE_EQ((*compared)[0].earlier_median, 2.5);  // 1, 2, 3, 4
    EXPECT_DOUBLE_EQ((*compared)[1].ratio, 1.0);
    EXPECT_EQ((*compared)[1].pairs, 4);
}

// A failed run, a figure that is no positive finite number, or a changed count of figures gives
// no comparison; no pairs give no figures.
TEST(In_Turn, AFailedOrGarbledRunGivesNoComparison)
{
    using Figures = std::optional<std::vector<double>>;
    int runs = 0;
    EXPECT_FALSE(Run_In_Turn(3, [&](int build) -> Figures {
        ++runs;
        if (build == 1) return std::nullopt;
        return std::vector<double>{1.0};
    }));
    EXPECT_EQ(runs, 2);
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(Run_In_Turn(2, [&](int build) { return Figures(std::vector<double>{build == 0 ? 1.0 : bad}); }))
            << bad;
    int calls = 0;
    EXPECT_FALSE(Run_In_Turn(2, [&](int) { return Figures(std::vector<double>(++calls > 2 ? 2 : 1, 1.0)); }));
    const std::optional<std::vector<Pair_Ratios>> none = Run_In_Turn(0, [](int) { return Figures(std::vector<double>{1.0}); });
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}
