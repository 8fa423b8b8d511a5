// The interaction of normal force and moment of an end-plate splice, listed: its two ratios are
// printed with the digits whose sum gives the U printed beside them, and no line of the proof's
// list fails its figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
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
// terms a reader adds give the U printed, a sum above 1 at least the smallest figure above 1.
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
        const double sum = std::strtod(m[1].str().c_str(), nullptr) + std::strtod(m[2].str().c_str(), nullptr);
        EXPECT_TRUE(printed_figures::Gives_U(sum, {std::strtod(m[3].str().c_str(), nullptr), 3})) << m[0];
        const printed_figures::Figure_Sweep sweep = printed_figures::Sweep_Printed_Figures(list);
        for (const printed_figures::Failing_Line& f : sweep.failing) ADD_FAILURE() << f.why << "\n" << f.text;
    }
}

// One rule for an excess on the interaction line: the splice at N = -148 kN, M = 85.355 kNm, V = 50
// kN adds N_Ed/ΣF_tr,Rd* + M_Ed/M_j,Rd to just above 1, a sum a reader of the printed terms finds
// above 1 (printed before as "0.2798 + 0.721 = 1.000 ≤ 1 ok": 0.2798 + 0.721 = 1.0008). It fails
// with the smallest figure above 1, and the joint's max U with it; within a tolerance of 1 % it is
// carried and says so. Below, N = -140 kN leaves the sum under 1: it holds.
TEST(PrintedSums, AnInteractionSumAboveOneFailsItsLineAndTheJoint)
{
    static const std::regex line("/M\xCE\\\\j,Rd\xCEr = (\\d+\\.\\d+) \\+ (\\d+\\.\\d+) = (\\d+\\.\\d{3})  (\\S+)  1  ([^\\n]*)");
    const struct {
        double N, M, tolerance;
        std::string U, sign, note;
        bool failed;
    } cases[] = {
        {-148.0, 85.355, 0.0, "1.001", ">", "", true},
        {-148.0, 85.355, 1.0, "1.001", ">", "(1% Toleranz)", false},
        {-140.0, 85.355, 0.0, "", "<", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "N = " << c.N << " kN, tolerance " << c.tolerance << " %");
        IPE300_HEB200 d(c.N * 1e3, c.M * 1e6, 50e3);
        d.j.geometry.config = JOINT_BEAM_SPLICE;
        d.j.print_control.result_mode = 2;
        d.j.print_control.tolerance = c.tolerance;
        const std::string list = Run_Proofs_With_List(&d.j);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(list, m, line)) << list;
        const double sum = std::strtod(m[1].str().c_str(), nullptr) + std::strtod(m[2].str().c_str(), nullptr);
        EXPECT_EQ(sum > 1.0, c.failed || c.tolerance > 0) << m[0];
        if (!c.U.empty()) {
            EXPECT_EQ(m[3].str(), c.U);
        }
        EXPECT_EQ(m[4].str(), c.sign);
        EXPECT_EQ(m[5].str().find("nicht ok") != std::string::npos, c.failed) << m[0];
        if (!c.note.empty()) {
            EXPECT_NE(m[5].str().find(c.note), std::string::npos) << m[0];
        }
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos, c.failed);
        const printed_figures::Figure_Sweep sweep = printed_figures::Sweep_Printed_Figures(list);
        for (const printed_figures::Failing_Line& f : sweep.failing) ADD_FAILURE() << f.why << "\n" << f.text;
    }
}

// The splice's U_Bending and M_j,Rd (kNm) under N and M (kN, kNm), V = 50 kN, without a list.
std::pair<double, double> Splice_U(double N, double M)
{
    IPE300_HEB200 d(N * 1e3, M * 1e6, 50e3);
    d.j.geometry.config = JOINT_BEAM_SPLICE;
    Refresh_Mode = 1;
    Run_Joint_Proofs(&d.j, nullptr);
    Refresh_Mode = 0;
    return {Joint_Model.results[0].side[0].U_Bending, Joint_Model.results[0].side[0].M_j_Rd * 1e-6};
}

// A grid of loads around U = 1 a checker reads: normal forces from 200 kN tension to 160 kN
// compression, each with the moment at which N_Ed/N_j,Rd + M_Ed/M_j,Rd is 1 (U grows by 1/M_j,Rd a
// kNm) and a step of U by 0.0004 either side of it, the sum just above 1 among them. No line of the
// lists fails its figures or its verdict.
TEST(PrintedSums, NoLineOfTheSpliceGridAroundOneFailsItsFigures)
{
    int lists = 0, sums = 0;
    for (const double N : {-200.0, -148.0, -80.0, 20.0, 100.0, 160.0}) {
        const auto [U_60, M_j_Rd] = Splice_U(N, 60.0);
        ASSERT_GT(M_j_Rd, 1.0) << N;
        const double M_1 = 60.0 + (1.0 - U_60) * M_j_Rd;
        for (const double dU : {-0.0004, 0.0, 0.0004}) {
            const double M = M_1 + dU * M_j_Rd;
            SCOPED_TRACE(testing::Message() << "N = " << N << " kN, M = " << M << " kNm");
            IPE300_HEB200 d(N * 1e3, M * 1e6, 50e3);
            d.j.geometry.config = JOINT_BEAM_SPLICE;
            d.j.print_control.result_mode = 2;
            const std::string list = Run_Proofs_With_List(&d.j);
            const printed_figures::Figure_Sweep sweep = printed_figures::Sweep_Printed_Figures(list);
            for (const printed_figures::Failing_Line& f : sweep.failing) ADD_FAILURE() << f.why << "\n" << f.text;
            sums += list.find("/M\xCE\\j,Rd\xCEr = ") != std::string::npos;
            ++lists;
        }
    }
    EXPECT_EQ(lists, 18);
    EXPECT_GE(sums, 9);
}

}  // namespace
