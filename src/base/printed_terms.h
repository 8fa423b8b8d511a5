// The terms of a formula line printed with the digits that give the result it prints
// ("809.49 + 0.99058·497.66 = 1302.46"), whatever the formula: a sum, a product, a quotient.
#pragma once

#include <functional>

// A term a formula line prints ("809.49 + 0.991·497.66 = 1302.46"): its value and the decimals the
// line prints it with.
struct Printed_Term {
    double value;
    int decimals;
};
// A term takes at most this many decimals more than its line's so that the terms give the result.
constexpr int TERM_MOST_EXTRA_DECIMALS = 6;
// The formula of a line on its terms' figures (n figures, in the order of the terms).
using Term_Formula = std::function<double(const double* figures)>;
// The decimals each term of a formula line is printed with, so that its printed terms give its
// printed result within its last digit: formula of the terms' figures (Get_Printed_Value), made a
// figure by result_figure, is the figure the line prints, result_figure(result). From the terms'
// own decimals, a decimal more at a time to the term whose figure moves the formula furthest from
// its values: 809.49 + 0.99058·497.66 = 1302.46, not 0.991 (1302.67). Where even
// TERM_MOST_EXTRA_DECIMALS more each do not, each term keeps its own decimals.
void Choose_Term_Decimals(int n, Printed_Term* terms, const Term_Formula& formula, double result,
                          const std::function<double(double)>& result_figure);
// The same for a result printed with result_decimals ("%.<result_decimals>lf").
void Choose_Term_Decimals(int n, Printed_Term* terms, const Term_Formula& formula, double result, int result_decimals);
// The same where some terms print a value whose figure stands elsewhere too (keep[i] true: one
// figure for one value, "313.66" wherever a flange's resistance is named): only the others take
// decimals; where they alone cannot give the result, every term takes them.
void Choose_Term_Decimals_Keeping(int n, Printed_Term* terms, const bool* keep, const Term_Formula& formula, double result,
                                  int result_decimals);
