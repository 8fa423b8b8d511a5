// The interaction of normal force and moment of an end-plate splice, listed: its two ratios are
// printed with the digits whose sum gives the U printed beside them, and no line of the proof's
// list fails its figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "end_to_end_fixtures.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"
#include "support/printed_figures.h"

namespace {

// The IPE 300 end plate of the end-to-end tests as a beam splice without a separating layer, under
// N and M that take N_Ed/ΣF_tr,Rd* + M_Ed/M_j,Rd to just above 1: -135.05 kN with 88.30 kNm (printed
// before as 0.255 + 0.746 = 1.001 beside 1.000), -124.10 with 90.70 and -120.45 with 91.50. The
// terms a reader adds, counted as the rule counts U (less than 0.1 % above 1 is 1) and rounded to
// three decimals, are the U printed.
TEST(PrintedSums, TheRatiosOfTheInteractionAddUpToItsU)
{
    const double cases[][2] = {{-135.05, 88.30}, {-124.10, 90.70}, {-120.45, 91.50}};
    static const std::regex line("/M\xCE\\\\j,Rd\xCEr = (\\d+\\.\\d+) \\+ (\\d+\\.\\d+) = (\\d+\\.\\d{3})  ");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "N = " << c[0] << " kN, M = " << c[1] << " kNm");
        IPE300_HEB200 d(c[0] * 1e3, c[1] * 1e6, 50e3);
        d.j.geometry.config = JOINT_BEAM_SPLICE;
        d.j.print_control.result_mode = 2;
        const std::string list = Run_Proofs_With_List(&d.j);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(list, m, line)) << list;
        double sum = std::strtod(m[1].str().c_str(), nullptr) + std::strtod(m[2].str().c_str(), nullptr);
        if (sum > 1.0 && sum < 1.001) sum = 1.0;
        EXPECT_NEAR(sum, std::strtod(m[3].str().c_str(), nullptr), 0.0005 + 1e-12) << m[0];
        const printed_figures::Figure_Sweep sweep = printed_figures::Sweep_Printed_Figures(list);
        for (const printed_figures::Failing_Line& f : sweep.failing) ADD_FAILURE() << f.why << "\n" << f.text;
    }
}

}  // namespace
