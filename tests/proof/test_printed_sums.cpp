// The interaction of normal force and moment of an end-plate splice, listed: its two ratios are
// printed with the digits whose sum gives the U printed beside them, and no line of the proof's
// list fails its figures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <utility>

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
    static const std::regex line("/M\xCE\\\\j,Rd\xCEr = (\\d+\\.\\d+) \\+ (\\d+\\.\\d+) = (" + printed_figures::U_FIGURE + ")  ");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "N = " << c[0] << " kN, M = " << c[1] << " kNm");
        IPE300_HEB200 d(c[0] * 1e3, c[1] * 1e6, 50e3);
        d.j.geometry.config = JOINT_BEAM_SPLICE;
        d.j.print_control.result_mode = 2;
        const std::string list = Run_Proofs_With_List(&d.j);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(list, m, line)) << list;
        const double sum = std::strtod(m[1].str().c_str(), nullptr) + std::strtod(m[2].str().c_str(), nullptr);
        const std::optional<printed_figures::U_Figure> U = printed_figures::Read_U_Figure(m[3]);
        ASSERT_TRUE(U) << m[0];
        EXPECT_TRUE(printed_figures::Gives_U(sum, *U)) << m[0];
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
    static const std::regex line("/M\xCE\\\\j,Rd\xCEr = (\\d+\\.\\d+) \\+ (\\d+\\.\\d+) = (" + printed_figures::U_FIGURE +
                                 ")  (\\S+)  1  ([^\\n]*)");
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

// The moment (kNm) at which the splice's U under N (kN) is 1: from its U at 60 kNm, where no rule
// near 1 touches it, U grows by 1/M_j,Rd a kNm of M_Ed (M_j,Rd and the normal force's share stay
// as they are).
double Moment_At_U_One(double N)
{
    const auto [U_60, M_j_Rd] = Splice_U(N, 60.0);
    EXPECT_GT(M_j_Rd, 1.0) << N;
    return 60.0 + (1.0 - U_60) * M_j_Rd;
}

// A grid of loads around U = 1 a checker reads: normal forces from 200 kN tension to 160 kN
// compression, each with the moment at which N_Ed/N_j,Rd + M_Ed/M_j,Rd is 1 (U grows by 1/M_j,Rd a
// kNm) and a step of U by 0.0004 either side of it, the sum just above 1 among them. No line of the
// lists fails its figures or its verdict.
TEST(PrintedSums, NoLineOfTheSpliceGridAroundOneFailsItsFigures)
{
    int lists = 0, sums = 0;
    for (const double N : {-200.0, -148.0, -80.0, 20.0, 100.0, 160.0}) {
        const double M_1 = Moment_At_U_One(N), M_j_Rd = Splice_U(N, 60.0).second;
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

// The grid a checking engineer swept: the splice, N from 150 kN tension to 150 kN compression in
// steps of 50 kN, each with 25 moments 0.005 kNm apart around the moment at which U is 1 (V = 50
// kN), in the list as shipped. At N = 0 that moment is M_j,Rd; by hand (EN 1993-1-8 6.2.6.5,
// 6.2.7.2, Table 6.2 method 1, m from the weld toe 0.8·a·√2; M20 10.9: F_t,Rd = 0.9·1000·245/1.25
// = 176.4 kN, 352.8 kN a row; t_p = 15, e = (150 - 90)/2 = 30, f_y = 235, M_pl = 0.25·l_eff·15²·235):
// - row 1 in the extension, m_x = 80 - 40 - 0.8·7·√2 = 32.08, e_x = 40: l_eff = min(0.5·b_p = 75,
//   e + 2·m_x + 0.625·e_x = 119.2, πm_x + 2e = 160.8, ...) = 75 mm, mode 1: 4·0.25·75·225·235/32.08
//   = 123.6 kN (mode 2: 223.3 kN);
// - row 2 below the flange, m = (90 - 7.1)/2 - 0.8·4·√2 = 36.92, m_2 = 140 - 90.7 - 7.92 = 41.38:
//   λ_1 = 0.552, λ_2 = 0.618, α ≈ 5.6 (Figure 6.11), l_eff = α·m = 206.8 mm, mode 2: (2·2.733 kNm
//   + 0.030·352.8)/0.06692 = 239.8 kN (mode 1: 296.1 kN);
// - rows 2 and 3 as a group (p = 90): Σl_eff = (45 + 206.8 - 92.6) + (92.6 + 45) = 296.8 mm, mode 1:
//   425.1 kN, so row 3: 425.1 - 239.8 = 185.3 kN; the beam flange in compression, M_c,Rd/(h - t_f)
//   = 628.4 cm³·235/289.3 mm = 510.4 kN, leaves row 3 with 510.4 - 123.6 - 239.8 = 147.0 kN;
// - h_r to the bottom flange's centre (80 + 300 - 5.35 = 374.65 mm from the plate's top):
//   M_j,Rd = 123.6·0.33465 + 239.8·0.23465 + 147.0·0.14465 = 41.4 + 56.3 + 21.3 = 118.9 kNm.
// The program's M_j,Rd, 118.42 kNm (printed 118.4), lies 0.4 % below, within the reading of α; the
// grid spans it by ±0.06 kNm, U from 0.9995 to 1.0005 (0.06/118.4 either side of 1). A normal force
// up to 5 % of N_pl,Rd = 53.8 cm²·235 = 1264 kN, 63 kN, is neglected (6.2.7.1(2)): from -50 to 50
// kN the line is M_Ed/M_j,Rd alone, beyond it the sum of the two ratios.
// No line of the 175 lists fails its figures (a ratio or a sum that rounds a value above 1 to
// "1.000 ≤ 1 ok", as M_Ed = 118.53 kNm over M_j,Rd = 118.4 kNm did, or prints "1.001" for terms that
// give less than 1.0005), and each N's lowest moment is carried, its highest fails.
TEST(PrintedSums, NoLineOfTheSpliceGridOfTheCheckerFailsItsFigures)
{
    int lists = 0, ratios = 0;
    for (int n = -3; n <= 3; ++n) {
        const double N = 50.0 * n, M_1 = Moment_At_U_One(N);
        for (int k = -12; k <= 12; ++k) {
            const double M = M_1 + 0.005 * k;
            SCOPED_TRACE(testing::Message() << "N = " << N << " kN, M = " << M << " kNm");
            IPE300_HEB200 d(N * 1e3, M * 1e6, 50e3);
            d.j.geometry.config = JOINT_BEAM_SPLICE;
            const std::string list = Run_Proofs_With_List(&d.j);
            const printed_figures::Figure_Sweep sweep = printed_figures::Sweep_Printed_Figures(list);
            for (const printed_figures::Failing_Line& f : sweep.failing) ADD_FAILURE() << f.why << "\n" << f.text;
            ratios += sweep.ratio_lines;
            ++lists;
            const bool failed = list.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos;
            if (k == -12) { EXPECT_FALSE(failed); }
            if (k == 12) { EXPECT_TRUE(failed); }
        }
    }
    EXPECT_EQ(lists, 175);
    EXPECT_GE(ratios, 175);
}

}  // namespace
