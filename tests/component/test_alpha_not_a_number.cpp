// The α factor of Figure 6.11 for a distance that is no number (a damaged throat or pitch):
// not determinable, and no conversion of NaN to a chart row (the sanitizer build's
// float-cast-overflow check catches one).
#include <gtest/gtest.h>

#include <cmath>

#include "component/tstub.h"

TEST(Alpha_Factor, DistanceThatIsNoNumberGivesNoAlpha)
{
    const double nan = std::nan("");
    struct Case {
        double m, e, m_2;
    };
    for (const Case &c : {Case{30, 40, nan}, Case{nan, 40, 25}, Case{30, nan, 25}})
        EXPECT_LT(Calc_Alpha_Factor(nullptr, 0, c.m, c.e, c.m_2), 0.0);
}
