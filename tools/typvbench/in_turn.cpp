// Figures of two builds measured in turn (see in_turn.h): runs of the two alternate, so that both
// see the same load of the machine, and each pair gives its own ratio.
#include "in_turn.h"

#include <algorithm>
#include <cassert>
#include <cmath>

// Takes its own copy, so sorting leaves the caller's pairing by index untouched.
double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

bool This_Build_First(int pair) { return pair % 2 == 0; }

Pair_Ratios Compare_Pairs(const std::vector<double>& this_values, const std::vector<double>& earlier_values)
{
    assert(this_values.size() == earlier_values.size());
    Pair_Ratios p;
    p.pairs = static_cast<int>(this_values.size());
    // Without pairs the zeros stand; min_element on an empty list would give an end iterator,
    // which must not be dereferenced.
    if (p.pairs == 0) return p;
    std::vector<double> ratios;
    for (size_t k = 0; k < this_values.size(); ++k) {
        assert(earlier_values[k] > 0.0);
        ratios.push_back(this_values[k] / earlier_values[k]);
    }
    p.this_median = Median(this_values);
    p.earlier_median = Median(earlier_values);
    // A busy spell slows both runs of a pair, so 2 against 1 and 20 against 10 both give the ratio
    // 2.
    p.ratio = Median(ratios);
    p.lowest = *std::min_element(ratios.begin(), ratios.end());
    p.highest = *std::max_element(ratios.begin(), ratios.end());
    return p;
}

std::optional<std::vector<Pair_Ratios>> Run_In_Turn(int pairs,
                                                    const std::function<std::optional<std::vector<double>>(int)>& run)
{
    // Indexed by build (0 this one, 1 the earlier), then pair, then figure.
    std::vector<std::vector<double>> values[2];
    for (int k = 0; k < pairs; ++k) {
        const int first = This_Build_First(k) ? 0 : 1;
        for (const int build : {first, 1 - first}) {
            const std::optional<std::vector<double>> figures = run(build);
            // Compares only with the same build's previous run; the two builds are compared with
            // each other after the loop.
            if (!figures || (!values[build].empty() && figures->size() != values[build].back().size())) return std::nullopt;
            // The test is written as !(f > 0.0) so that a NaN, for which the comparison is false,
            // is refused too.
            for (double f : *figures)
                if (!(f > 0.0) || !std::isfinite(f)) return std::nullopt;
            values[build].push_back(*figures);
        }
    }
    std::vector<Pair_Ratios> compared;
    // An empty list, not nullopt, since no run failed. The front() calls below need at least one
    // run.
    if (pairs <= 0) return compared;
    if (values[0].front().size() != values[1].front().size()) return std::nullopt;
    for (size_t f = 0; f < values[0].front().size(); ++f) {
        std::vector<double> this_values, earlier_values;
        for (int k = 0; k < pairs; ++k) {
            this_values.push_back(values[0][k][f]);
            earlier_values.push_back(values[1][k][f]);
        }
        compared.push_back(Compare_Pairs(this_values, earlier_values));
    }
    return compared;
}
