// The values the M-N-V program sets into its kept model are rounded before lp_solve sees them, as
// lp_solve itself would round them, and given with the matrix's precision held at 0: checked here
// against what the installed lp_solve stores of the same values.
#include <gtest/gtest.h>

#include <lpsolve/lp_lib.h>
#undef FR

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "method/joint_nmv_solver.h"

namespace {

std::uint64_t Bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Values of every kind the rounding tells apart: integers, values within the precision of an
// integer, values at and around the precision, fractions that need rounding, both signs, and
// 3,000 values of a fixed pseudo-random sequence over 24 decades.
std::vector<double> Values()
{
    std::vector<double> v = {0.1,         1.0 / 3.0,     2.0 / 3.0,     -1.0 / 3.0,  0.5,          1.0,
                             -7.0,        2.9999999999999996, 3.0000000000004, 1e-12, -1e-12,  1.0000000000001e-12,
                             9.99e-13,    1e-13,         -1e-13,        123456.789,  1e15 + 0.375, 4.5e-10,
                             0.7071067811865476, 1234.5678901234567, 1e300, -0.0, 0.0, 2.0e-12, 299.99999999999994,
                             4503599627370495.5, 4503599627370497.0, 9.3e18, 0.99999999999999989,
                             0.5000000000000001, 1.5, -2.5e-12};
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 3000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double mantissa = 1.0 + 9.0 * double(state >> 11) / double(1ull << 53);
        const int decade = int((state >> 3) % 24) - 14;
        v.push_back(((state >> 2) & 1 ? -1.0 : 1.0) * mantissa * std::pow(10.0, decade));
    }
    return v;
}

struct Model {
    lprec* lp = make_lp(1, 1);
    ~Model() { delete_lp(lp); }
};

TEST(NMVRounding, ValuesRoundedHereAreTheValuesLpSolveStores)
{
    Model coefficient, objective;
    ASSERT_TRUE(coefficient.lp && objective.lp);
    for (double v : Values()) {
        const double precision = coefficient.lp->matA->epsvalue;
        ASSERT_EQ(precision, 1e-12);
        ASSERT_TRUE(set_mat(coefficient.lp, 1, 1, v));
        EXPECT_EQ(Bits(jointNMV_Stored_Coefficient(v, precision)), Bits(get_mat(coefficient.lp, 1, 1))) << v;
        double row[2] = {0.0, v};
        ASSERT_TRUE(set_obj_fn(objective.lp, row));
        EXPECT_EQ(Bits(jointNMV_Rounded_Value(v, precision)), Bits(get_mat(objective.lp, 0, 1))) << v;
    }
}

// What the kept model relies on: with the matrix's precision at 0 lp_solve stores a value as it is
// given (a third, which it would round, included), and with the precision back it rounds again.
TEST(NMVRounding, AtPrecisionZeroLpSolveStoresTheValueAsGiven)
{
    Model m;
    ASSERT_TRUE(m.lp);
    const double precision = m.lp->matA->epsvalue;
    for (double v : {1.0 / 3.0, -2.0 / 3.0, 0.1, 1234.5678901234567, 3e-13}) {
        m.lp->matA->epsvalue = 0.0;
        ASSERT_TRUE(set_mat(m.lp, 1, 1, v));
        double row[2] = {0.0, v};
        ASSERT_TRUE(set_obj_fn(m.lp, row));
        m.lp->matA->epsvalue = precision;
        EXPECT_EQ(Bits(get_mat(m.lp, 1, 1)), Bits(v)) << v;
        EXPECT_EQ(Bits(get_mat(m.lp, 0, 1)), Bits(v)) << v;
    }
    ASSERT_TRUE(set_mat(m.lp, 1, 1, 1.0 / 3.0));
    EXPECT_NE(Bits(get_mat(m.lp, 1, 1)), Bits(1.0 / 3.0));
    ASSERT_TRUE(set_mat(m.lp, 1, 1, 3e-13));
    EXPECT_EQ(get_mat(m.lp, 1, 1), 0.0);
}

}  // namespace
