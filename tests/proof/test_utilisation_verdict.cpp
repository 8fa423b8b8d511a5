// The verdict on a utilisation with the engineer's tolerance: carried or not, its words, its
// colour and its mark, and the rule it lends the library's marks while a computation runs.
#include <gtest/gtest.h>

#include <string>

#include "base/oli_marks.h"
#include "proof/utilisation_verdict.h"

TEST(UtilisationVerdict, ToleranceCarriesUpToOnePlusItsPerCent)
{
    const std::string ok = Get_OLI_Mark_Ok(), not_ok = Get_OLI_Mark_Not_Ok();
    const struct {
        double U, tolerance;
        bool carried, by_tolerance;
        const char* text;
        std::string mark;
    } cases[] = {
        {0.85, 0.0, true, false, "ok", ok},
        {1.0, 0.0, true, false, "ok", ok},
        // Above 1 and below 1.001 the list prints and stores 1, ok.
        {1.0005, 0.0, true, false, "ok", ok},
        {1.006, 0.0, false, false, "nicht ok !!", not_ok},
        // 1 % tolerance: up to 1.01 inclusive.
        {1.006, 1.0, true, true, "ok (1% Toleranz)", ok + "  (1% Toleranz)"},
        {1.01, 1.0, true, true, "ok (1% Toleranz)", ok + "  (1% Toleranz)"},
        {1.0101, 1.0, false, false, "nicht ok !!", not_ok},
        {0.5, 1.0, true, false, "ok", ok},
        // The tolerance as the engineer gave it, not rounded to a whole per cent.
        {1.02, 2.5, true, true, "ok (2.5% Toleranz)", ok + "  (2.5% Toleranz)"},
        // A check that could not be made is never carried.
        {-1.0, 5.0, false, false, "nicht ok !!", not_ok},
    };
    for (const auto& c : cases) {
        const Utilisation_Verdict v = Get_Utilisation_Verdict(c.U, c.tolerance);
        EXPECT_EQ(v.carried, c.carried) << c.U << " " << c.tolerance;
        EXPECT_EQ(v.by_tolerance, c.by_tolerance) << c.U << " " << c.tolerance;
        EXPECT_EQ(v.colour, c.carried ? UTILISATION_COLOUR_OK : UTILISATION_COLOUR_NOT_OK) << c.U;
        EXPECT_EQ(v.text, c.text) << c.U << " " << c.tolerance;
        EXPECT_EQ(v.mark, c.mark) << c.U << " " << c.tolerance;
    }
    EXPECT_FALSE(Is_Utilisation_Exceeded(1.006, 1.0));
    EXPECT_TRUE(Is_Utilisation_Exceeded(1.006, 0.0));
    EXPECT_FALSE(Is_Utilisation_Exceeded(-1.0, 0.0));   // a failed check is no exceeded utilisation
}

TEST(UtilisationVerdict, LibraryMarksFollowTheRunsToleranceWhileItLasts)
{
    const std::string ok = Get_OLI_Mark_Ok(), not_ok = Get_OLI_Mark_Not_Ok();
    EXPECT_EQ(Get_Utilisation_Mark(1.006), not_ok);
    {
        const Utilisation_Tolerance_Scope run(1.0);
        const char* within = Get_Utilisation_Mark(1.006);
        const char* beyond = Get_Utilisation_Mark(1.02);
        const char* plain = Get_Utilisation_Mark(0.5);
        // Several marks of one line stand side by side.
        EXPECT_EQ(std::string(within), ok + "  (1% Toleranz)");
        EXPECT_EQ(std::string(beyond), not_ok);
        EXPECT_EQ(std::string(plain), ok);
        {
            const Utilisation_Tolerance_Scope inner(0.0);
            EXPECT_EQ(std::string(Get_Utilisation_Mark(1.006)), not_ok);
        }
        EXPECT_EQ(std::string(Get_Utilisation_Mark(1.006)), ok + "  (1% Toleranz)");
    }
    EXPECT_EQ(Get_Utilisation_Mark(1.006), not_ok);
    EXPECT_EQ(Get_Utilisation_Mark(1.0), ok);
}
