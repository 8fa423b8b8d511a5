// Figures of two builds measured in turn: the order of each pair's runs, the median of a figure's
// repetitions, and the ratio of the builds' processor times over the pairs with its spread.
#pragma once

#include <functional>
#include <optional>
#include <vector>

// The median of a figure's repetitions (of an even count the mean of the middle two); 0 of none.
double Median(std::vector<double> values);

// Whether this build runs first in pair `pair` (counted from 0). The first run of a pair finds
// the files and caches the other has just warmed less often than the second does, so the builds
// take turns in leading: an even count of pairs leads each build equally often.
bool This_Build_First(int pair);

// The figure of pairs of runs of this build and an earlier one: the medians of each build's
// values, and the ratio this/earlier of each pair, its median and its spread (the smallest and
// the largest ratio of a pair).
struct Pair_Ratios {
    int pairs = 0;
    double this_median = 0.0, earlier_median = 0.0;
    double ratio = 0.0, lowest = 0.0, highest = 0.0;
};

// Pair k of the values is this_values[k] against earlier_values[k]; the lists are of equal length
// and every earlier value is positive.
Pair_Ratios Compare_Pairs(const std::vector<double>& this_values, const std::vector<double>& earlier_values);

// `pairs` pairs of runs in turn, run(0) for this build and run(1) for the earlier one, each pair in
// the order This_Build_First gives; a run returns its figures (the same count each time). Gives
// one Pair_Ratios per figure, or none when a run failed, gave a figure that is not a positive
// finite number, or gave another count of figures than the runs before it.
std::optional<std::vector<Pair_Ratios>> Run_In_Turn(int pairs,
                                                    const std::function<std::optional<std::vector<double>>(int)>& run);
