// The one rule by which a utilisation is carried: the question the library's proofs ask, with the
// tolerance a computation lends, its mark, its note, and the rounding it shares with them.
#include "base/utilisation_rule.h"
#include "base/numeric.h"
#include "base/oli_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string Ok = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}";
const std::string Not_Ok = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";

// Without a lent tolerance the plain rule holds: U up to 1, a U below 1.001 counting as 1 (the
// proofs print and store it as 1.000), a check that could not be made (U below -0.001) never
// carried. With 1 % lent: up to 1 + 1/100 = 1.01 inclusive, named where U exceeds 1.
TEST(UtilisationRule, QuestionAndMarkWithAndWithoutALentTolerance)
{
    const struct {
        double U, tolerance;
        bool ok;
        std::string mark;
    } cases[] = {
        {0.85, 0.0, true, Ok},
        {1.0, 0.0, true, Ok},
        {1.0005, 0.0, true, Ok},
        {1.001, 0.0, false, Not_Ok},
        {1.006, 0.0, false, Not_Ok},
        {-1.0, 0.0, false, Not_Ok},
        {NAN, 0.0, false, Not_Ok},
        {0.85, 1.0, true, Ok},
        {1.0005, 1.0, true, Ok},
        {1.006, 1.0, true, Ok + "  (1% Toleranz)"},
        {1.01, 1.0, true, Ok + "  (1% Toleranz)"},
        {1.02, 1.0, false, Not_Ok},
        {-1.0, 1.0, false, Not_Ok},
        {1.02, 2.5, true, Ok + "  (2.5% Toleranz)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.U << " with " << c.tolerance << " %");
        const Utilisation_Tolerance_Scope run(c.tolerance);
        EXPECT_EQ(Get_Utilisation_Tolerance(), c.tolerance);
        EXPECT_EQ(Is_Utilisation_Ok(c.U), c.ok);
        EXPECT_EQ(Is_Utilisation_Ok_For(c.U, c.tolerance), c.ok);
        EXPECT_EQ(Get_Utilisation_Mark(c.U), c.mark);
        EXPECT_EQ(Get_Utilisation_Mark_For(c.U, c.tolerance), c.mark);
    }
    EXPECT_EQ(Get_Utilisation_Tolerance(), 0.0);
}

// A scope lends its tolerance for its lifetime and gives back the one before it, also when scopes
// nest (an element check inside a computation); several marks of one line keep their texts.
TEST(UtilisationRule, ScopesNestAndMarksOfOneLineStandSideBySide)
{
    EXPECT_FALSE(Is_Utilisation_Ok(1.006));
    {
        const Utilisation_Tolerance_Scope outer(1.0);
        const char* within = Get_Utilisation_Mark(1.006);
        const char* beyond = Get_Utilisation_Mark(1.02);
        const char* plain = Get_Utilisation_Mark(0.5);
        EXPECT_EQ(std::string(within) + beyond + plain, Ok + "  (1% Toleranz)" + Not_Ok + Ok);
        {
            const Utilisation_Tolerance_Scope inner(0.0);
            EXPECT_FALSE(Is_Utilisation_Ok(1.006));
        }
        EXPECT_TRUE(Is_Utilisation_Ok(1.006));
    }
    EXPECT_FALSE(Is_Utilisation_Ok(1.006));
}

// The note names the tolerance as given and only where the tolerance alone carries U.
TEST(UtilisationRule, ToleranceNote)
{
    EXPECT_EQ(Get_Utilisation_Tolerance_Note(1.006, 1.0), "(1% Toleranz)");
    EXPECT_EQ(Get_Utilisation_Tolerance_Note(1.03, 5.0), "(5% Toleranz)");
    EXPECT_EQ(Get_Utilisation_Tolerance_Note(1.0005, 1.0), "");   // counted as 1
    EXPECT_EQ(Get_Utilisation_Tolerance_Note(0.9, 1.0), "");
    EXPECT_EQ(Get_Utilisation_Tolerance_Note(1.02, 1.0), "");     // not carried
    EXPECT_DOUBLE_EQ(Get_Carried_Utilisation_Limit(1.0), 1.01);
    EXPECT_EQ(Get_Carried_Utilisation_Limit(-3.0), 1.0);
    // The rule takes u as given: 1.0005 is beyond 1 without the rounding of the proofs.
    EXPECT_FALSE(Is_Utilisation_Carried(1.0005, 0.0));
    EXPECT_TRUE(Is_Utilisation_Carried(-0.001, 0.0));
    EXPECT_FALSE(Is_Utilisation_Carried(-0.0011, 0.0));
}

// One rounding for every proof: a U less than 0.1 % above 1 is 1, every other value as it is.
TEST(UtilisationRule, RoundingOfAnExactFit)
{
    EXPECT_EQ(Round_Utilisation(1.0005), 1.0);
    EXPECT_EQ(Round_Utilisation(1.001), 1.001);
    EXPECT_EQ(Round_Utilisation(0.9995), 0.9995);
    EXPECT_TRUE(std::isnan(Round_Utilisation(NAN)));
}

}  // namespace
