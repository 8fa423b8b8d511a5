// The one rule by which a utilisation is carried and the one place that makes its figure and its
// words: the figure printed is the figure judged, the sign beside it is true of it, the tolerance a
// computation lends reaches the verdicts and never a gate.
#include "base/utilisation_rule.h"
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string Ok = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}";
const std::string Not_Ok = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";
const char* const LE = "\xF3";   // the list font's less-or-equal

// Each U as the list prints it with three decimals, after a U less than 0.1 % above 1 has been
// counted as 1: 0.9996 and 1.0004 print 1.000, which is 1 and "≤" (not "<", not ">"); 1.0008
// also prints 1.000; from 1.001 on the figure exceeds 1. The tolerance t carries a figure up to
// 1 + t/100: 1.0104 prints 1.010 and is carried by 1 %, 1.0106 prints 1.011 and is not.
TEST(UtilisationRule, FigureSignAndWordsOfTheOnePlace)
{
    const struct {
        double U, tolerance;
        const char *figure, *sign, *screen_sign;
        bool carried;
        std::string words, mark;
    } cases[] = {
        {0.85, 0.0, "0.850", "<", "<", true, "ok", Ok},
        {0.9994, 0.0, "0.999", "<", "<", true, "ok", Ok},
        {0.9996, 0.0, "1.000", LE, "≤", true, "ok", Ok},
        {1.0, 0.0, "1.000", LE, "≤", true, "ok", Ok},
        {1.0004, 0.0, "1.000", LE, "≤", true, "ok", Ok},
        {1.0008, 0.0, "1.000", LE, "≤", true, "ok", Ok},
        {1.001, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok},
        {1.0014, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok},
        {1.006, 0.0, "1.006", ">", ">", false, "nicht ok !!", Not_Ok},
        {1.0008, 1.0, "1.000", LE, "≤", true, "ok", Ok},
        {1.006, 1.0, "1.006", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)"},
        {1.0101, 1.0, "1.010", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)"},
        {1.0104, 1.0, "1.010", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)"},
        {1.0106, 1.0, "1.011", ">", ">", false, "nicht ok !!", Not_Ok},
        {1.02, 1.0, "1.020", ">", ">", false, "nicht ok !!", Not_Ok},
        {1.02, 2.5, "1.020", ">", ">", true, "ok (2.5% Toleranz)", Ok + "  (2.5% Toleranz)"},
        {1.025, 2.5, "1.025", ">", ">", true, "ok (2.5% Toleranz)", Ok + "  (2.5% Toleranz)"},
        {1.026, 2.5, "1.026", ">", ">", false, "nicht ok !!", Not_Ok},
        {0.0, 0.0, "0.000", "<", "<", true, "ok", Ok},
        // A check that could not be made is never carried, whatever the tolerance.
        {-1.0, 5.0, "-1.000", "<", "<", false, "nicht ok !!", Not_Ok},
        {NAN, 0.0, "nan", ">", ">", false, "nicht ok !!", Not_Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.U << " with " << c.tolerance << " %");
        const Utilisation_Verdict v = Get_Utilisation_Verdict(c.U, c.tolerance);
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.3lf", v.figure);
        EXPECT_STREQ(printed, c.figure);
        EXPECT_STREQ(v.sign, c.sign);
        EXPECT_STREQ(v.screen_sign, c.screen_sign);
        EXPECT_EQ(v.carried, c.carried);
        EXPECT_EQ(v.by_tolerance, c.carried && v.figure > 1.0);
        EXPECT_EQ(v.note.empty(), !v.by_tolerance);
        EXPECT_EQ(v.colour, c.carried ? UTILISATION_COLOUR_OK : UTILISATION_COLOUR_NOT_OK);
        EXPECT_EQ(v.words, c.words);
        EXPECT_EQ(v.mark, c.mark);
        EXPECT_EQ(Is_Utilisation_Ok_For(c.U, c.tolerance), c.carried);
        EXPECT_EQ(Is_Utilisation_Exceeded(c.U, c.tolerance), !c.carried && c.U > 0.0);
        // The proof line's text after "= " is made of the same figure, sign and mark.
        EXPECT_EQ(Get_Utilisation_Proof_Text_For(c.U, c.tolerance), std::string(c.figure) + "  " + c.sign + "  1  " + c.mark);
    }
}

// The figure is what "%.3lf" prints, to the last bit: a figure read back prints the same, and two
// values that print alike are judged alike.
TEST(UtilisationRule, TheFigureIsThePrintedOne)
{
    for (double U : {0.1235, 0.9995, 1.0005, 1.0015, 1.0105, 2.675, 999.9995, -0.0004, 1e20}) {
        char raw[400], figure[400], again[400];
        std::snprintf(raw, sizeof raw, "%.3lf", Round_Utilisation(U));
        std::snprintf(figure, sizeof figure, "%.3lf", Get_Utilisation_Figure(U));
        std::snprintf(again, sizeof again, "%.3lf", Get_Utilisation_Figure(Get_Utilisation_Figure(U)));
        EXPECT_STREQ(figure, raw) << U;
        EXPECT_STREQ(again, figure) << U;
        EXPECT_EQ(Get_Utilisation_Figure(U), std::strtod(figure, nullptr)) << U;
    }
    EXPECT_TRUE(std::isinf(Get_Utilisation_Figure(INFINITY)));
    EXPECT_TRUE(std::isnan(Get_Utilisation_Figure(NAN)));
    EXPECT_TRUE(Is_Utilisation_Within(1.0104, 1.01));
    EXPECT_FALSE(Is_Utilisation_Within(1.0106, 1.01));
    EXPECT_TRUE(Is_Utilisation_Within(-0.001, 1.0));
    EXPECT_FALSE(Is_Utilisation_Within(-0.0016, 1.0));
    EXPECT_DOUBLE_EQ(Get_Carried_Utilisation_Limit(1.0), 1.01);
    EXPECT_EQ(Get_Carried_Utilisation_Limit(-3.0), 1.0);
}

// A scope lends its tolerance to the library's verdicts for its lifetime and gives back the one
// before it, also when scopes nest (an element check inside a computation). A gate that chooses a
// model asks the plain rule whatever is lent: U = 1.006 fails the gate with 1 % lent, while the
// verdict carries it; a figure of 1.000 (U = 1.0008) passes both.
TEST(UtilisationRule, ScopesLendTheToleranceToVerdictsNeverToGates)
{
    EXPECT_EQ(Get_Utilisation_Tolerance(), 0.0);
    EXPECT_FALSE(Is_Utilisation_Ok(1.006));
    {
        const Utilisation_Tolerance_Scope outer(1.0);
        EXPECT_EQ(Get_Utilisation_Tolerance(), 1.0);
        EXPECT_TRUE(Is_Utilisation_Ok(1.006));
        EXPECT_EQ(Get_Utilisation_Proof_Text(1.006), "1.006  >  1  " + Ok + "  (1% Toleranz)");
        EXPECT_FALSE(Is_Model_Gate_Passed(1.006));
        EXPECT_EQ(Get_Model_Gate_Proof_Text(1.006), "1.006  >  1  " + Not_Ok);
        EXPECT_TRUE(Is_Model_Gate_Passed(1.0008));
        EXPECT_FALSE(Is_Model_Gate_Passed(1.001));
        {
            const Utilisation_Tolerance_Scope inner(0.0);
            EXPECT_FALSE(Is_Utilisation_Ok(1.006));
        }
        EXPECT_TRUE(Is_Utilisation_Ok(1.006));
    }
    EXPECT_FALSE(Is_Utilisation_Ok(1.006));
    EXPECT_EQ(Get_Utilisation_Tolerance(), 0.0);
}

// One rounding of an exact fit for every proof: a U less than 0.1 % above 1 is 1, every other
// value as it is.
TEST(UtilisationRule, RoundingOfAnExactFit)
{
    EXPECT_EQ(Round_Utilisation(1.0005), 1.0);
    EXPECT_EQ(Round_Utilisation(1.001), 1.001);
    EXPECT_EQ(Round_Utilisation(0.9995), 0.9995);
    EXPECT_TRUE(std::isnan(Round_Utilisation(NAN)));
}

}  // namespace
