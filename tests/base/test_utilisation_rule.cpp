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

const std::string Excess = " (als kleinste Zahl über 1: 1.001)";

// Each U through the one rule. Within a millionth of 1 it is 1 (1 + 5e-7: floating noise of equal
// figures); above that it fails, however little: its figure is its value to three decimals, at
// least 1.001. Where three decimals would print 1.000 (an excess below 0.0005) the line shows the
// value with the fewest decimals that show it above 1, then the 1.001 it is judged by: 1.00001,
// 1.0003, 1.0004. 1.00099 and 1.0005 print 1.001, 1.0014 also 1.001, 1.0104 prints 1.010. The
// tolerance t carries a figure up to 1 + t/100: 1.0004 (figure 1.001) and 1.0104 (1.010) by 1 %,
// 1.0106 (1.011) not.
TEST(UtilisationRule, FigureSignAndWordsOfTheOnePlace)
{
    const struct {
        double U, tolerance;
        const char *figure, *sign, *screen_sign;
        bool carried;
        std::string words, mark, shown;  // shown: the text before the sign where it is not the figure
    } cases[] = {
        {0.85, 0.0, "0.850", "<", "<", true, "ok", Ok, ""},
        {0.9994, 0.0, "0.999", "<", "<", true, "ok", Ok, ""},
        {0.9996, 0.0, "1.000", LE, "≤", true, "ok", Ok, ""},
        {1.0, 0.0, "1.000", LE, "≤", true, "ok", Ok, ""},
        {1.0 + 5e-7, 0.0, "1.000", LE, "≤", true, "ok", Ok, ""},
        {1.00001, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, "1.00001" + Excess},
        {1.0003, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, "1.0003" + Excess},
        {1.0004, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, "1.0004" + Excess},
        {1.00049, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, "1.0005" + Excess},
        {1.0005, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.0008, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.00099, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.001, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.0014, 0.0, "1.001", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.006, 0.0, "1.006", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.0004, 1.0, "1.001", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)", "1.0004" + Excess},
        {1.0008, 1.0, "1.001", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)", ""},
        {1.006, 1.0, "1.006", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)", ""},
        {1.0101, 1.0, "1.010", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)", ""},
        {1.0104, 0.0, "1.010", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.0104, 1.0, "1.010", ">", ">", true, "ok (1% Toleranz)", Ok + "  (1% Toleranz)", ""},
        {1.0106, 1.0, "1.011", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.02, 1.0, "1.020", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {1.02, 2.5, "1.020", ">", ">", true, "ok (2.5% Toleranz)", Ok + "  (2.5% Toleranz)", ""},
        {1.025, 2.5, "1.025", ">", ">", true, "ok (2.5% Toleranz)", Ok + "  (2.5% Toleranz)", ""},
        {1.026, 2.5, "1.026", ">", ">", false, "nicht ok !!", Not_Ok, ""},
        {0.0, 0.0, "0.000", "<", "<", true, "ok", Ok, ""},
        // A check that could not be made is never carried, whatever the tolerance.
        {-1.0, 5.0, "-1.000", "<", "<", false, "nicht ok !!", Not_Ok, ""},
        {NAN, 0.0, "nan", ">", ">", false, "nicht ok !!", Not_Ok, ""},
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
        // The proof line's text after "= " is made of the same figure (or the digits that show the
        // excess beside it), sign and mark.
        EXPECT_EQ(Get_Utilisation_Proof_Text_For(c.U, c.tolerance),
                  (c.shown.empty() ? std::string(c.figure) : c.shown) + "  " + c.sign + "  1  " + c.mark);
    }
}

// The figure is what "%.3lf" prints, to the last bit: a figure read back prints the same, and two
// values that print alike are judged alike.
TEST(UtilisationRule, TheFigureIsThePrintedOne)
{
    for (double U : {0.1235, 0.9995, 1.0006, 1.0015, 1.0105, 2.675, 999.9995, -0.0004, 1e20}) {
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
// verdict carries it; U = 1.0008 (figure 1.001) fails the gate too, 1 + 5e-7 (figure 1.000) passes.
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
        EXPECT_FALSE(Is_Model_Gate_Passed(1.0008));
        EXPECT_TRUE(Is_Model_Gate_Passed(1.0 + 5e-7));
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

// One rounding for every proof: a U within a millionth above 1 is 1 (the noise of equal figures),
// every other value as it is, an excess however little included. A sum of printed terms follows the
// same rule: 0.2798 + 0.721 = 1.0008 is no 1.
TEST(UtilisationRule, RoundingOfAnExactFit)
{
    const struct {
        double U, rounded;
        int shown_decimals;
        double shown;
    } cases[] = {
        {1.0 + 5e-7, 1.0, 3, 1.0},         {1.0000016, 1.0000016, 6, 1.000002}, {1.00001, 1.00001, 5, 1.00001},
        {1.0003, 1.0003, 4, 1.0003},       {0.2798 + 0.721, 1.0008, 3, 1.001},  {1.0005, 1.0005, 3, 1.001},
        {1.001, 1.001, 3, 1.001},          {0.9995, 0.9995, 3, 1.0},            {0.5, 0.5, 3, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.U);
        EXPECT_DOUBLE_EQ(Round_Utilisation(c.U), c.rounded);
        EXPECT_EQ(Get_Utilisation_Shown_Decimals(c.U), c.shown_decimals);
        EXPECT_DOUBLE_EQ(Get_Utilisation_Shown_Value(c.U), c.shown);
        EXPECT_EQ(Is_Utilisation_Ok(c.U), c.U <= 1.0 + 5e-7);
    }
    EXPECT_TRUE(std::isnan(Round_Utilisation(NAN)));
    EXPECT_FALSE(Is_Utilisation_Ok(NAN));
}

// One proof line "E = e  sign  R = r  → U = ...": the sign is that of the two printed figures, and
// U's figure and verdict are true beside it. Hand values: 275270 N against 275210 N is 1.000218,
// an excess that three decimals would print 1.000: the line prints 275.27 > 275.21 and 1.0002 with
// the smallest figure above 1, 1.001, which fails without a tolerance and is carried by 1 % with
// its note. 275214 N against 275210 N (1.0000145) is an excess too: the figures take a decimal
// until they part, 275.214 > 275.210, and U shows 1.00001. 275210.1 N (1.0000004, within a
// millionth) prints 275.21 like 275210 N: "≤" and 1.000. 275210 N against 275214 N: "<"
// is not what the figures show (both 275.21): "≤" with 0.99999 = 1.000. 276870 N against 275210 N
// (the sample's own 1.006): ">" and 1.006. Small values: 10.4 N against 10.0 N, printed in kN with
// two decimals, both 0.01, yet U = 1.04: the figures are printed with more decimals until they
// part, 0.0104 > 0.0100 at four. A resistance of nothing: 5 kN against 0 or against 0.0005 N
// fails with 1000 (printed 5.00 > 0.00), whatever the tolerance; nothing against nothing is no
// proof. 0.4 N against nothing, 0.000 kN printed as 0.00: printed with more decimals, 0.0004 > 0.
// Different decimals: a load printed with one decimal and a resistance with two: 275.26 kN against
// 275.27 kN is below it, though 275.3 would print above 275.27; both are then printed with two.
// 275.3 kN against 275.27 kN (1.000109) shows 1.0001, which 275.3 / 275.27 gives.
// U is the quotient of the two figures: 125.04 N·m against 438 N·m (0.285479 → 0.285) would print
// 0.13 / 0.438 = 0.297 in kNm with two and three decimals, and prints 0.125 / 0.438 = 0.2854;
// 12.34 kN against 45.67 kN (0.270199) 12.3 / 45.67 = 0.269, and prints 12.34; 10.06 kN against
// 10.00 kN (1.006) 10.1 / 10.00 = 1.010, and prints 10.06. 5.060 kN against 5.055 kN (1.000989)
// would count as 1, yet prints 5.1 > 5.05: U is 1.001, failing without a tolerance, and 5.1 / 5.05 =
// 1.0099 would say 1.010; the figures 5.06 > 5.055 (1.000989) give the smallest figure above 1.
TEST(UtilisationRule, ProofLineTrueOfItsPrintedFigures)
{
    const struct {
        double E, R, scale;
        int E_decimals, R_decimals;
        double tolerance;
        std::string line;  // E, sign, R as printed, then U's text after "U = "
        bool judged;
    } cases[] = {
        {275270, 275210, 0.001, 2, 2, 0.0, "275.27 > 275.21: 1.0002" + Excess + "  >  1  ", true},
        {275270, 275210, 0.001, 2, 2, 1.0, "275.27 > 275.21: 1.0002" + Excess + "  >  1  ", true},
        {275214, 275210, 0.001, 2, 2, 0.0, "275.214 > 275.210: 1.00001" + Excess + "  >  1  ", true},
        {275210.1, 275210, 0.001, 2, 2, 0.0, "275.21 \xF3 275.21: 1.000  \xF3  1  ", true},
        {275210, 275214, 0.001, 2, 2, 0.0, "275.21 \xF3 275.21: 1.000  \xF3  1  ", true},
        {275000, 275210, 0.001, 2, 2, 0.0, "275.00 < 275.21: 0.999  <  1  ", true},
        {276870, 275210, 0.001, 2, 2, 0.0, "276.87 > 275.21: 1.006  >  1  ", true},
        {276870, 275210, 0.001, 2, 2, 1.0, "276.87 > 275.21: 1.006  >  1  ", true},
        {280000, 275210, 0.001, 2, 2, 1.0, "280.00 > 275.21: 1.017  >  1  ", true},
        {10.4, 10.0, 0.001, 2, 2, 0.0, "0.0104 > 0.0100: 1.040  >  1  ", true},
        {5000, 0, 0.001, 2, 2, 0.0, "5.00 > 0.00: 1000.000  >  1  ", true},
        {5000, 0, 0.001, 2, 2, 10.0, "5.00 > 0.00: 1000.000  >  1  ", true},
        {5000, 0.0005, 0.001, 2, 2, 1.0, "5.00 > 0.00: 1000.000  >  1  ", true},
        {0.4, 0, 0.001, 2, 2, 0.0, "0.0004 > 0.0000: 1000.000  >  1  ", true},
        {0, 0, 0.001, 2, 2, 0.0, "0.00 \xF3 0.00: 0.000  <  1  ", false},
        {275260, 275270, 0.001, 1, 2, 0.0, "275.26 < 275.27: 1.000  \xF3  1  ", true},
        {275300, 275270, 0.001, 1, 2, 0.0, "275.3 > 275.27: 1.0001" + Excess + "  >  1  ", true},
        {100000, 275270, 0.001, 1, 2, 0.0, "100.0 < 275.27: 0.363  <  1  ", true},
        {125.04, 438.0, 0.001, 2, 3, 0.0, "0.125 < 0.438: 0.285  <  1  ", true},
        {12340, 45670, 0.001, 1, 2, 0.0, "12.34 < 45.67: 0.270  <  1  ", true},
        {10060, 10000, 0.001, 1, 2, 0.0, "10.06 > 10.00: 1.006  >  1  ", true},
        {5060, 5055, 0.001, 1, 2, 0.0, "5.06 > 5.055: 1.001  >  1  ", true},
        {5060, 5055, 0.001, 1, 2, 1.0, "5.06 > 5.055: 1.001  >  1  ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.E << " N against " << c.R << " N with " << c.tolerance << " %");
        const Proof_Relation p = Get_Proof_Relation_For(c.E, c.R, c.scale, c.E_decimals, c.R_decimals, c.tolerance);
        char line[128];
        std::snprintf(line, sizeof line, "%.*lf %s %.*lf: ", p.E_decimals, c.E * c.scale, p.sign, p.R_decimals, c.R * c.scale);
        const std::string text = line + p.text;
        const Utilisation_Verdict v = Get_Utilisation_Verdict(p.U, c.tolerance);
        EXPECT_EQ(text, c.line + v.mark);
        EXPECT_EQ(p.judged, c.judged);
        // The verdict the caller carries on is the one the line prints.
        EXPECT_EQ(p.text, Get_Utilisation_Proof_Text_For(p.U, c.tolerance));
        // Never "ok" without a tolerance beside a load printed above its resistance.
        if (std::string(p.sign) == ">") {
            EXPECT_GT(v.figure, 1.0);
            EXPECT_FALSE(Is_Utilisation_Ok_For(p.U, 0.0));
        }
    }
    // The tolerance's verdict beside a load printed above its resistance: carried by 1 % with its
    // note at 1.001 and 1.006, not at 1.017; a resistance of nothing is never carried.
    EXPECT_EQ(Get_Proof_Relation_For(275270, 275210, 0.001, 2, 2, 1.0).text, "1.0002" + Excess + "  >  1  " + Ok + "  (1% Toleranz)");
    EXPECT_EQ(Get_Proof_Relation_For(280000, 275210, 0.001, 2, 2, 1.0).text, "1.017  >  1  " + Not_Ok);
    EXPECT_EQ(Get_Proof_Relation_For(5000, 0, 0.001, 2, 2, 10.0).text, "1000.000  >  1  " + Not_Ok);
    // Without a scope the tolerance in force is none; within one it is the scope's.
    EXPECT_EQ(Get_Proof_Relation(275270, 275210, 0.001, 2, 2).U, 275270.0 / 275210.0);
    const Utilisation_Tolerance_Scope run(1.0);
    EXPECT_EQ(Get_Proof_Relation(275270, 275210, 0.001, 2, 2).text, "1.0002" + Excess + "  >  1  " + Ok + "  (1% Toleranz)");
}

// The two figures of a line "E  sign  R  → U" take the decimals whose quotient gives U's figure.
// Hand values (printf's rounding of the binary value, ties to even):
// - 0.12504 kNm against 0.438 kNm, U = 0.285479 → 0.285; printed 0.13 / 0.438 = 0.29680 → 0.297;
//   E with a decimal more: 0.125 / 0.438 = 0.285388 → 0.285 (R keeps its three).
// - 12.34 kN (one decimal) against 45.67 kN (two): U = 0.270199 → 0.270; 12.3 / 45.67 = 0.269323
//   → 0.269; 12.34 / 45.67 at two each.
// - 100.0 / 275.27 = 0.363280 → 0.363 as printed: the decimals given.
// - 10.06 kN against 10.0 kN: U = 1.006; 10.1 / 10.00 = 1.010; 10.06 / 10.00 = 1.006.
// - Within the 1.001 rule: 5.06 against 5.055 (1.000989, counted as 1) printed 5.1 > 5.05, so the
//   line shows the smallest figure above 1, 1.001. 5.1 / 5.05 = 1.0099 → 1.010, 5.06 / 5.05 =
//   1.00198 → 1.002, 5.1 / 5.055 = 1.00890 → 1.009; 5.06 / 5.055 = 1.000989 lies below 1.001 and
//   above 1: it gives 1.001 beside figures that part, and 1.000 by the rule as well.
//   1000.6 > 1000.00 (1.0006): 1.001 as they stand. 100.04 against 100.00 (1.0004, an excess
//   shown 1.0004): 100.0 / 100.00 gives 1 and hides it; the load takes the decimal that shows it,
//   100.04 / 100.00 = 1.0004. Beside 1.001 no figures of 100.04 and 100.0 give 1.001 (1.0004
//   shows 1.0004): they keep the decimals given.
// - Large: 57100.01 kN against 200000 kN, no decimals: U = 0.28550005 → 0.286; 57100 / 200000 is
//   0.2855, whose double lies below the half and prints 0.285; one more decimal each still gives
//   57100.0 / 200000.0; two on E: 57100.01 / 200000 = 0.28550005 → 0.286.
// - Small: 0.0012 kNm (two decimals: 0.00) against 0.0041 kNm (three: 0.004): U = 0.292683 → 0.293;
//   0.001 / 0.004 = 0.250, 0.0012 / 0.004 = 0.300, 0.001 / 0.0041 = 0.244; 0.0012 / 0.0041 at four.
// - A U that is not the quotient (50 / 100 beside 0.700), a resistance printed 0 at every decimal,
//   and a U of no figure keep the decimals given; a negative load counts by its amount.
TEST(UtilisationRule, PrintedQuotientGivesItsFigure)
{
    const struct {
        double a;
        int a_decimals;
        double b;
        int b_decimals;
        double U;
        const char* figures;  // a and b as the line prints them
        int order;
    } cases[] = {
        {0.12504, 2, 0.438, 3, 0.12504 / 0.438, "0.125 0.438", -1},
        {12.34, 1, 45.67, 2, 12.34 / 45.67, "12.34 45.67", -1},
        {100.0, 1, 275.27, 2, 100.0 / 275.27, "100.0 275.27", -1},
        {10.06, 1, 10.0, 2, 1.006, "10.06 10.00", 1},
        {5.06, 1, 5.055, 2, 1.001, "5.06 5.055", 1},
        {5.06, 1, 5.055, 2, 5.06 / 5.055, "5.06 5.055", 1},
        {1000.6, 1, 1000.0, 2, 1.001, "1000.6 1000.00", 1},
        {1000.6, 1, 1000.0, 2, 1000.6 / 1000.0, "1000.6 1000.00", 1},
        {100.04, 1, 100.0, 2, 100.04 / 100.0, "100.04 100.00", 1},
        {100.04, 1, 100.0, 2, 1.001, "100.0 100.00", 0},
        {57100.01, 0, 200000.0, 0, 57100.01 / 200000.0, "57100.01 200000", -1},
        {0.0012, 2, 0.0041, 3, 0.0012 / 0.0041, "0.0012 0.0041", -1},
        {50.0, 2, 100.0, 2, 0.7, "50.00 100.00", -1},
        {5.0, 2, 1e-9, 2, 1000.0, "5.00 0.00", 1},
        {5.0, 2, 3.0, 2, NAN, "5.00 3.00", 1},
        {-12.34, 1, 45.67, 2, 12.34 / 45.67, "-12.34 45.67", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " beside " << c.U);
        const Printed_Pair p = Get_Printed_Quotient(c.a, c.a_decimals, c.b, c.b_decimals, c.U);
        char figures[64];
        std::snprintf(figures, sizeof figures, "%.*lf %.*lf", p.a_decimals, c.a, p.b_decimals, c.b);
        EXPECT_STREQ(figures, c.figures);
        EXPECT_EQ(p.order, c.order);
    }
}

}  // namespace

namespace {

// Where no line is printed, the verdict alone is asked: it judges every load as the line would, at
// and around the rule's limit (E/R from 0.998 to 1.002 in steps of 0.0001), for loads whose figures
// part or print alike at the line's decimals (275.21 kN, 0.0100 kN, 360 N/mm²), for no resistance,
// no load and both, and for figures of different decimals.
TEST(UtilisationRule, TheVerdictAloneIsTheLinesVerdict)
{
    const struct {
        double R, scale;
        int E_decimals, R_decimals;
    } lines[] = {{275210, 0.001, 2, 2}, {275210, 0.001, 1, 2}, {10.0, 0.001, 2, 2}, {360.0, 1.0, 1, 1},
                 {360.0, 1.0, 2, 2}, {5055, 0.001, 1, 2}, {0.0, 0.001, 2, 2}, {0.0005, 0.001, 2, 2}};
    for (const auto& l : lines)
        for (int k = -20; k <= 20; ++k)
            for (double E : {l.R * (1.0 + k * 1e-4), 5000.0, 0.0, 0.0004}) {
                SCOPED_TRACE(testing::Message() << E << " against " << l.R);
                const Proof_Relation p = Get_Proof_Relation_For(E, l.R, l.scale, l.E_decimals, l.R_decimals, 0.0);
                const Proof_Verdict v = Get_Proof_Verdict(E, l.R, l.scale, l.E_decimals, l.R_decimals);
                EXPECT_EQ(v.judged, p.judged);
                EXPECT_EQ(v.U, p.U);
            }
}

}  // namespace

namespace {

// A load printed beside U whose resistance stands on another line: the load's decimals give U's
// figure with the resistance's figure as printed, and never show the load above it beside a U the
// rule carries. Hand values against f = 360.0 N/mm² (one decimal):
// - 103.53 N/mm², U = 0.28758 → 0.288: 103.5/360.0 = 0.28750 → 0.287 (a tie printed below);
//   103.53/360.0 = 0.28758 → 0.288: two decimals.
// - 360.13 N/mm², U = 1.001 (printed 360.1 above 360.0): 360.1/360.0 = 1.00028, which beside 1.001
//   is the smallest figure above 1 of figures that part: one decimal.
// - 359.98 N/mm² against 360.04 (printed 360.0), U = 0.99983 → 1.000: 360.0/360.0 gives it.
// - 180.013 N/mm² against 259.2, U = 0.694495 → 0.694: 180.0/259.2 = 0.69444 → 0.694.
TEST(UtilisationRule, ALoadBesideAResistanceOfAnotherLine)
{
    const struct {
        double E, R, U;
        int decimals;
    } cases[] = {{103.53, 360.0, 103.53 / 360.0, 2},
                 {360.13, 360.0, 1.001, 1},
                 {359.98, 360.04, 359.98 / 360.04, 1},
                 {180.013, 259.2, 180.013 / 259.2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.E << " against " << c.R);
        EXPECT_EQ(Get_Printed_Load_Decimals(c.E, 1, c.R, 1, c.U), c.decimals);
    }
}

}  // namespace
