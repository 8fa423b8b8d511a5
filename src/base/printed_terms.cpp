// The terms of a formula line printed with the digits that give the result it prints: a decimal
// more at a time to the term whose rounding moves the formula most.
#include "base/printed_terms.h"

#include <cmath>
#include <vector>

#include "base/numeric.h"

void Choose_Term_Decimals(int n, Printed_Term *terms, const Term_Formula &formula, double result,
                          const std::function<double(double)> &result_figure)
{
    if (n < 1) return;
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
            if (decimals[i] >= terms[i].decimals + TERM_MOST_EXTRA_DECIMALS) continue;
            const double figure = figures[i];
            figures[i] = terms[i].value;
            const double moved = std::fabs(formula(figures.data()) - made);
            figures[i] = figure;
            if (moved > furthest) furthest = moved, widest = i;
        }
        if (widest < 0) return;
        figures[widest] = Get_Printed_Value(terms[widest].value, ++decimals[widest]);
    }
    for (int i = 0; i < n; ++i) terms[i].decimals = decimals[i];
}

void Choose_Term_Decimals(int n, Printed_Term *terms, const Term_Formula &formula, double result, int result_decimals)
{
    Choose_Term_Decimals(n, terms, formula, result, [=](double v) { return Get_Printed_Value(v, result_decimals); });
}
