// The terms of a formula line printed with the digits that give the result it prints: a decimal
// more at a time to the term whose rounding moves the formula most.
#include "base/printed_terms.h"

#include <cmath>
#include <vector>

#include "base/numeric.h"

namespace {

// The steps of Choose_Term_Decimals over the terms not kept; false where they cannot give the result
// (the terms then keep their decimals).
bool Widen_Terms(int n, Printed_Term *terms, const bool *keep, const Term_Formula &formula, double result,
                 const std::function<double(double)> &result_figure)
{
    const double printed = result_figure(result);
    std::vector<int> decimals(static_cast<size_t>(n));
    std::vector<double> figures(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        decimals[i] = terms[i].decimals;
        figures[i] = Get_Printed_Value(terms[i].value, decimals[i]);
    }
    // Each step gives a decimal more to the term whose figure moves the formula furthest from what
    // it makes of the values: the factor 0.991 of 497.66 before the term 809.49 beside it.
    for (;;) {
        const double made = formula(figures.data());
        if (result_figure(made) == printed) break;
        int widest = -1;
        double furthest = -1.0;
        for (int i = 0; i < n; ++i) {
            if ((keep && keep[i]) || decimals[i] >= terms[i].decimals + TERM_MOST_EXTRA_DECIMALS) continue;
            const double figure = figures[i];
            figures[i] = terms[i].value;
            const double moved = std::fabs(formula(figures.data()) - made);
            figures[i] = figure;
            if (moved > furthest) furthest = moved, widest = i;
        }
        if (widest < 0) return false;
        figures[widest] = Get_Printed_Value(terms[widest].value, ++decimals[widest]);
    }
    for (int i = 0; i < n; ++i) terms[i].decimals = decimals[i];
    return true;
}

}  // namespace

void Choose_Term_Decimals(int n, Printed_Term *terms, const Term_Formula &formula, double result,
                          const std::function<double(double)> &result_figure)
{
    if (n >= 1) Widen_Terms(n, terms, nullptr, formula, result, result_figure);
}

void Choose_Term_Decimals_Keeping(int n, Printed_Term *terms, const bool *keep, const Term_Formula &formula, double result,
                                  int result_decimals)
{
    if (n < 1) return;
    const auto figure = [=](double v) { return Get_Printed_Value(v, result_decimals); };
    if (!Widen_Terms(n, terms, keep, formula, result, figure)) Widen_Terms(n, terms, nullptr, formula, result, figure);
}

void Choose_Term_Decimals(int n, Printed_Term *terms, const Term_Formula &formula, double result, int result_decimals)
{
    Choose_Term_Decimals(n, terms, formula, result, [=](double v) { return Get_Printed_Value(v, result_decimals); });
}
