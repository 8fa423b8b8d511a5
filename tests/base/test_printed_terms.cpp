// The terms of a formula line printed with the digits that give its printed result, a decimal
// at a time to the term that moves the formula most.
#include "base/printed_terms.h"
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

// The terms of a formula line take the decimals with which they give the result printed, a decimal
// at a time to the term that moves the formula most. Hand arithmetic:
// - W_pl,V = 809.49 + ξ·497.66 with ξ = 0.990582: 1302.463 prints 1302.46; ξ printed 0.991 gives
//   1302.672, 0.9906 1302.482, 0.99058 1302.462: ξ takes two decimals more, the other terms none.
// - 2·F with F = 228.3755 kN: 456.751, printed 456.75; 2·228.38 = 456.76, 2·228.376 = 456.752.
// - N/ΣF + M/M_j with 0.25463 and 0.74554: 1.00017, counted 1.000 by the rule; printed 0.255 +
//   0.746 = 1.001; the term printed furthest from its value (0.746, by 0.00046 against 0.00037)
//   takes a decimal: 0.255 + 0.7455 = 1.0005, counted 1.000.
// - b = 10.7 + 2√2·5.0 + 5·19.0 + s_p with s_p = 22.9289: 142.771 prints 142.8; 22.9 gives 142.742,
//   22.93 gives 142.772.
// - A sum whose terms are as precise as it is: 1.25 + 2.5 = 3.75 keeps its decimals.
TEST(PrintedTerms, TermsTakeTheDecimalsThatGiveThePrintedResult)
{
    Printed_Term w[3] = {{809.49, 2}, {0.990582, 3}, {497.66, 2}};
    Choose_Term_Decimals(3, w, [](const double* v) { return v[0] + v[1] * v[2]; }, 809.49 + 0.990582 * 497.66, 2);
    EXPECT_EQ(w[0].decimals, 2);
    EXPECT_EQ(w[1].decimals, 5);
    EXPECT_EQ(w[2].decimals, 2);
    Printed_Term F{228.3755, 2};
    Choose_Term_Decimals(1, &F, [](const double* v) { return 2 * v[0]; }, 2 * 228.3755, 2);
    EXPECT_EQ(F.decimals, 3);
    Printed_Term u[2] = {{0.25463, 3}, {0.74554, 3}};
    const auto figure = [](double U) { return Get_Printed_Value(U > 1.0 && U < 1.001 ? 1.0 : U, 3); };
    Choose_Term_Decimals(2, u, [](const double* v) { return v[0] + v[1]; }, 0.25463 + 0.74554, figure);
    EXPECT_EQ(u[0].decimals, 3);
    EXPECT_EQ(u[1].decimals, 4);
    Printed_Term b[4] = {{10.7, 1}, {5.0, 1}, {19.0, 1}, {22.9289, 1}};
    const auto width = [](const double* v) { return v[0] + 2.0 * std::sqrt(2.0) * v[1] + 5.0 * v[2] + v[3]; };
    const double terms[4] = {10.7, 5.0, 19.0, 22.9289};
    Choose_Term_Decimals(4, b, width, width(terms), 1);
    EXPECT_EQ(b[3].decimals, 2);
    EXPECT_EQ(b[0].decimals + b[1].decimals + b[2].decimals, 3);
    Printed_Term exact[2] = {{1.25, 2}, {2.5, 1}};
    Choose_Term_Decimals(2, exact, [](const double* v) { return v[0] + v[1]; }, 3.75, 2);
    EXPECT_EQ(exact[0].decimals, 2);
    EXPECT_EQ(exact[1].decimals, 1);
}
