// An IPE 300 on an HEB 200 with an extended end plate, computed by the proof driver from its
// geometry, against a hand calculation of its resistances and proofs to EN 1993-1-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/datafile.h"
#include "joint/joint_datacheck.h"
#include "joint/stiffness.h"
#include "proof/proof_driver.h"
#include "end_to_end_fixtures.h"
#include "proof_fixtures.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// Hand calculation to EN 1993-1-8 (S235, f_y 235, f_u 360, gamma_M0 1.0, gamma_M2 1.25; M20 10.9:
// F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.4 kN, F_v,Rd = 0.5 * 1000 * 245 / 1.25 = 98 kN; bearing of
// the 15 mm plates is larger, k_1 = 2.8 * 30 / 22 - 1.7 = 2.12, row 1 alpha_d = 40/66: 110.9 kN).
// Lever arms from the centre of the compression flange: h_r = 334.65, 234.65, 144.65 mm.
struct Hand_IPE300_HEB200 {
    const double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    const double h[3] = {300.0 - 10.7 / 2.0 + 40.0, 300.0 - 10.7 / 2.0 - 60.0, 300.0 - 10.7 / 2.0 - 150.0};
    // Row 1 in the extension (6.2.6.5, Table 6.6): m_x = 40 - 0.8 a_f sqrt2 = 32.08, e_x = 40,
    // l_eff = min(cp 160.8; nc 4 m_x + 1.25 e_x 178.3, e + 2 m_x + 0.625 e_x 119.2, 0.5 b_p 75,
    // 0.5 w + 2 m_x + 0.625 e_x 134.2) = 75; mode 1 4 M_pl / m_x = 123.6 kN governs (mode 2 223.3,
    // column flange 270.3, column web 287.1 kN).
    double F_1() const
    {
        const double m_x = 40.0 - 0.8 * 7.0 * std::sqrt(2.0);
        return 4.0 * 0.25 * 75.0 * 15.0 * 15.0 * 235.0 / m_x;
    }
    // Column web panel (6.2.6.1): A_vc = 7808 - 2 * 200 * 15 + (9 + 2 * 18) * 15 = 2483 mm²,
    // V_wp,Rd = 0.9 f_y A_vc / sqrt3 = 303.2 kN; with beta = 1 it bounds the sum of the row forces
    // (6.2.7.2(7)): row 2 = 303.2 - 123.6 = 179.6 kN (its own resistance, >= 231 kN, is larger),
    // row 3 = 0. The compression side (F_c,wc,Rd 348.9, F_c,fb,Rd 510.5 kN) does not govern.
    double V_wp() const { return 0.9 * 235.0 * (7808.0 - 2.0 * 200.0 * 15.0 + 45.0 * 15.0) / std::sqrt(3.0); }
    double F_2() const { return V_wp() - F_1(); }
    double M_j_Rd() const { return F_1() * h[0] + F_2() * h[1]; }
    // Bolt shear, Table 3.4 with tension: a row of two bolts F_v = 196 kN times
    // 1 - F_t,Ed / (1.4 * 2 F_t,Rd); F_t,Ed = U * F_tr,Rd of the row.
    double V_j_Rd(double U) const
    {
        const double F_tr[3] = {F_1(), F_2(), 0.0};
        double V = 0.0;
        for (double F : F_tr) V += 2.0 * 98.0e3 * (1.0 - U * F / (1.4 * 2.0 * F_t));
        return V;
    }
    // Beam web shear of the typed joints, V_Ed <= 0.5 V_pl,Rd: A_v = A - 2 b t_f + (t_w + 2 r) t_f of the
    // IPE 300 (A = 2 * 150 * 10.7 + 278.6 * 7.1 + (4 - pi) 15² = 5381.2 mm²) = 2568.2 mm².
    double V_pl_half() const
    {
        const double A = 2.0 * 150.0 * 10.7 + 278.6 * 7.1 + (4.0 - M_PI) * 225.0;
        return 0.5 * (A - 2.0 * 150.0 * 10.7 + (7.1 + 30.0) * 10.7) * 235.0 / std::sqrt(3.0);
    }
    // The welds of the beam as a line section (4.5.3.2): flanges 150 x 7 at z = 150, inner flange
    // welds 4 x 56.45 x 7 at 139.3, web welds 2 x 248.6 x 4 (web depth between the root radii).
    // sigma_w = N/A_w + M z / I_w on the throat at 45 deg, the web welds also carry
    // tau_par = V / (2 * 4 * 248.6); sigma_1 = sqrt(sigma_perp² + 3 (tau_perp² + tau_par²)).
    double U_Welds(double N, double M, double V) const
    {
        const double A = 2.0 * 150.0 * 7.0 + 4.0 * 56.45 * 7.0 + 2.0 * 4.0 * 248.6;
        const double I = 2.0 * 150.0 * 7.0 * 150.0 * 150.0 + 4.0 * 56.45 * 7.0 * 139.3 * 139.3 +
                         2.0 * 4.0 * std::pow(248.6, 3) / 12.0;
        const double s_outer = N / A + M * 150.0 / I, s_inner = N / A + M * 139.3 / I, s_web = N / A + M * 124.3 / I;
        const double tau = V / (2.0 * 4.0 * 248.6);
        const double flange = std::sqrt(2.0) * std::max(s_outer, s_inner);
        const double web = std::sqrt(4.0 * s_web * s_web / 2.0 + 3.0 * tau * tau);
        return std::max(flange, web) / 360.0;
    }
};

}  // namespace

// N = 50 kN tension, M = 60 kNm, V = 100 kN at the beam end.
TEST(EndToEnd, IPE300OnHEB200ProvedCheckByCheck)
{
    const double N = 50.0 * kN, M = 60.0 * kNm, V = 100.0 * kN;
    IPE300_HEB200 d(-N, M, V);
    Refresh_Mode = 1;
    Run_Joint_Proofs(&d.j, nullptr);
    const Hand_IPE300_HEB200 h;
    ASSERT_NE(d.j.summaries, nullptr);
    const Joint_Side_Result_Record& r = Joint_Model.results[0].side[0];
    EXPECT_NEAR(h.F_1() / kN, 123.6, 0.05);
    EXPECT_NEAR(h.V_wp() / kN, 303.2, 0.05);
    EXPECT_NEAR(h.M_j_Rd() / kNm, 83.5, 0.05);
    EXPECT_NEAR(r.M_j_Rd, h.M_j_Rd(), 0.01 * kNm);
    EXPECT_NEAR(r.V_wp_Rd, h.V_wp(), 0.1 * kN);
    // Bending, 6.2.7.1: N = 50 kN < 5 % N_pl,Rd = 0.05 * 5381.2 * 235 = 63.2 kN, so the bending
    // resistance alone, for the moment about the centre of compression
    // M_Ed = M + N (h - t_f)/2 = 60 + 50 * 0.14465 = 67.23 kNm: U = 67.23 / 83.5 = 0.805.
    EXPECT_LT(N, 0.05 * 5381.2 * 235.0);
    const double U_m = (M + N * (300.0 - 10.7) / 2.0) / h.M_j_Rd();
    EXPECT_NEAR(U_m, 0.805, 0.0005);
    EXPECT_NEAR(r.U_Bending, U_m, 1e-4);
    // Bolt shear with the tension of the actual bending utilisation: 156.5 + 138.6 + 196 = 491.1 kN.
    EXPECT_NEAR(h.V_j_Rd(U_m) / kN, 491.1, 0.05);
    EXPECT_NEAR(r.U_Bolt_Shear, V / h.V_j_Rd(U_m), 1e-4);
    // Beam web: 100 / 174.2 = 0.574.
    EXPECT_NEAR(r.U_Shear_Plastic, V / h.V_pl_half(), 1e-4);
    // Welds: the web weld at its upper end, sigma_w = 8.82 + 84.59 = 93.41, tau = 50.28:
    // sigma_1 = 158.2 N/mm², U = 0.440 (outer flange weld 156.8 N/mm²).
    EXPECT_NEAR(h.U_Welds(N, M, V), 0.4395, 0.0005);
    EXPECT_NEAR(r.U_Welds, h.U_Welds(N, M, V), 1e-3);
    // Column web panel in shear, lever arm z_eq of 6.3.3.1 with k_eff,r from k_3, k_4, k_5, k_10 of
    // Table 6.11 (h_r = 334.65 / 234.65 / 144.65 mm):
    //   k_10 = 1.6 * 245 / (15 + 15 + 2 * 4 + (12.5 + 16) / 2 = 52.25) = 7.5024 mm (every row);
    //   k_3 = 0.7 b_eff,t,wc t_wc / d_c and k_4 = 0.9 l t_fc^3 / m^3 (m 26.1), both with the smallest
    //     column-flange length of the row, alone or in the group of rows 1-3 (Table 6.11): row 1 the
    //     group's end row 2m + 0.625e + 0.5p = 136.6 (p = 100, Table 6.4), row 2 the inner row
    //     (100 + 90)/2 = 95, row 3 the end row 2m + 0.625e + 0.5p = 131.6;
    //   k_5 = 0.9 l t_p^3 / m^3: row 1 in the extension 0.5 b_p = 75 with m_x = 32.08 (6.900 mm);
    //     rows 2 and 3 in the group below the flange, m 36.92, e 30: row 3 2m + 0.625e + 0.5p =
    //     137.6 (8.305 mm); row 2 0.5p + alpha m - (2m + 0.625e) with alpha between the curves 5.0
    //     and 5.5 of Figure 6.11 (lambda_1 0.552, lambda_2 0.618).
    //   z_eq = sum k_eff h^2 / sum k_eff h = 263.4 mm.
    // V_wp,Ed = M / z_eq (beta 1, one side): U = 60 / (z_eq * 303.2) = 0.751.
    const double z_eq = Calc_Equivalent_Lever_Arm(&d.j.geometry, 0, &r, nullptr, 0);
    EXPECT_GT(z_eq, 263.2);
    EXPECT_LT(z_eq, 263.6);
    EXPECT_NEAR(r.U_Column_Web_Shear, M / (z_eq * h.V_wp()), 1e-4);
    EXPECT_GT(r.U_Column_Web_Shear, 0.7507);
    EXPECT_LT(r.U_Column_Web_Shear, 0.7519);
    // Bending governs the side, the case and the joint.
    EXPECT_NEAR(r.U_Side, U_m, 1e-4);
    EXPECT_NEAR(d.j.summaries->Get_U_Joint(0), U_m, 1e-4);
    EXPECT_NEAR(d.j.max_utilisation, U_m, 1e-4);
    EXPECT_EQ(d.j.governing_case, 1);
    EXPECT_EQ(d.j.results_flag, 0);
}

namespace {

// The splice's layer by hand: b_e = 150 - 20 = 130 mm, l_e = (80 + 300 + 30) - 20 = 390 mm,
// t_e = 15 mm; the plate 80 + 300 + 30 is centred on the layer and the IPE's axis lies 150 mm
// below its top, so the system axis is e = 25 mm below the layer's mid-length and the rows lie at
// z = -165, -65, 25 mm from it (downwards positive), two M20 in each (holes 22 mm: A_h = 380.13
// mm², U_h = 69.12 mm). The layer takes the beam's N and M divided by 1.4 (N compression
// positive, M positive compressing the lower part) and the preload F_p,C of all six bolts, each
// at its row. Their resultant N_0 = N/1.4 + 6 F_p,C acts at z_C = M_0/N_0 with the moment about
// the mid-length M_0 = N/1.4 x 25 + M/1.4 + 2 F_p,C (-165 - 65 + 25) = ... - 410 F_p,C. In every
// case below z_C < 0: the top edge is the compressed one, h_m = 2 (195 + z_C) (twice the
// distance of the resultant from it) and sigma_m = N_0 / (130 h_m). The elastic stresses
// -N_0/A - M_0 z/I are zero at z_0 = N_0 l_e²/(12 |M_0|) >= 133 mm, below every row, so no bolt
// carries more than its preload, and h_m <= h_0 = 195 + z_0. The n_d holes of the rows above
// z = h_m - 195 give S = (130 h_m - n_d A_h) / (15 (2 (h_m + 130) + n_d U_h)) and
// sigma_m,zul = (S² + S + 1)/0.7 (below 30 here); eta = sigma_m / sigma_m,zul.
struct Hand_Layer {
    double h_m, sigma_m, S, zul, eta;
};
Hand_Layer Hand_Splice_Layer(double N, double M, double F_p, int n_d)
{
    const double N_0 = N / 1.4 + 6.0 * F_p;
    const double M_0 = N / 1.4 * 25.0 + M / 1.4 - 410.0 * F_p;
    Hand_Layer h{};
    h.h_m = 2.0 * (195.0 + M_0 / N_0);
    h.sigma_m = N_0 / (130.0 * h.h_m);
    const double A_h = M_PI * 22.0 * 22.0 / 4.0, U_h = M_PI * 22.0;
    h.S = (130.0 * h.h_m - n_d * A_h) / (15.0 * (2.0 * (h.h_m + 130.0) + n_d * U_h));
    h.zul = (h.S * h.S + h.S + 1.0) / 0.7;
    h.eta = h.sigma_m / h.zul;
    return h;
}
}  // namespace

// The same end plate as a beam splice with a preloaded thermal separation layer, 15 mm thick, set
// in e_e = 10 mm from the plate's edges (the layer of Hand_Splice_Layer). Under V = 50 kN alone
// (N = M = 0) the six M20 bolts' preload F_p,C presses it at their rows: the end plate is in
// equilibrium only with the layer's resultant where theirs lies, z_C = -410 F_p,C / (6 F_p,C) =
// -68.33 mm whatever F_p,C, so h_m = 2 (195 - 68.33) = 253.33 mm; the three rows lie above
// z = 58.33 mm, n_d = 6: S = (130 x 253.33 - 6 x 380.13) / (15 (2 x 383.33 + 6 x 69.12)) =
// 30652.5 / 17720.4 = 1.7298, sigma_m,zul = 8.1743 N/mm²; sigma_m = 6 F_p,C / (130 x 253.33):
// F_p,C = 120 kN: 21.862 N/mm², eta = 2.6745; 80 kN: 14.575, eta = 1.7830; 40 kN: 7.287,
// eta = 0.8915, the only layer that passes. Its bolts share V as pins of d_s = 17.66 mm over
// t_e = 15 mm: F_Ed = 8.33 kN, U = max(8.33/98.0, 8.33 x 15/438.1) = 0.285 (10.9, M_Rd = 0.9 f_yb
// pi d_s³/32). Both are the side's utilisations: the table shows them, max U carries them and a
// failing layer is named in the failures, not reported as an error of the computation.
TEST(EndToEnd, ThermalLayerOfASpliceCountsByItsUtilisation)
{
    const double d_s = 2.0 * std::sqrt(245.0 / M_PI);
    const Hand_Layer h = Hand_Splice_Layer(0.0, 0.0, 120.0 * kN, 6);
    const double F_Ed = 50.0 * kN / 6.0, M_Rd = 0.9 * 900.0 * M_PI * d_s * d_s * d_s / 32.0;
    const double U_bolts = std::max(F_Ed / 98.0e3, F_Ed * 15.0 / M_Rd);
    EXPECT_NEAR(h.h_m, 253.333, 0.0005);
    EXPECT_NEAR(h.S, 1.7298, 0.00005);
    EXPECT_NEAR(h.zul, 8.1743, 0.00005);
    EXPECT_NEAR(U_bolts, 0.285, 0.0005);
    for (const double F_p : {120.0 * kN, 80.0 * kN, 40.0 * kN}) {
        SCOPED_TRACE(F_p);
        IPE300_HEB200 d(0.0, 0.0, 50.0 * kN);
        Set_Preloaded_Layer_Splice(&d.j, F_p);
        d.j.print_control.result_mode = 3;
        const std::string text = Run_Proofs_With_List(&d.j);
        const double eta = 6.0 * F_p / (130.0 * h.h_m) / h.zul;
        ASSERT_NE(d.j.summaries, nullptr);
        const Joint_Side_Summary_Record r = d.j.summaries->Get_Side(0, 0);
        EXPECT_NEAR(r.U_Thermal_Layer, eta, 1e-4);
        EXPECT_NEAR(r.U_Thermal_Layer_Bolts, U_bolts, 1e-4);
        EXPECT_GE(r.U_Side, eta - 1e-9);
        EXPECT_GE(d.j.max_utilisation, eta - 1e-9);
        EXPECT_NE(text.find("U\xCE\\tt\xCEr"), std::string::npos) << text;
        EXPECT_NE(text.find("U\xCE\\ts\xCEr"), std::string::npos) << text;
        EXPECT_EQ(text.find("Fehler bei Berechnung"), std::string::npos) << text;
        char failure[80];
        std::snprintf(failure, sizeof failure, "Versagen beim Nachweis der Trennschicht: U = %.3lf", eta);
        EXPECT_EQ(text.find(failure) != std::string::npos, eta > 1.0) << text;
    }
}

// The lines of the splice's layer bolts give their U from their own figures, in every result mode
// that prints them: V = 50 kN on the six bolts of the compressed zone, F_Ed = 8.333 kN; shear
// 8.333/98.00 = 0.0850 -> 0.085 as printed (8.3 / 98.00 = 0.0847). Bending M_Ed = F_Ed t_e = 8.333
// x 15 = 125.0 kNmm against M_Rd = 0.9 x 900 x pi x 17.662³/32 = 438126 Nmm: U = 0.285306 -> 0.285,
// which 0.13 / 0.438 = 0.2968 would not give; 0.125 / 0.438 = 0.2854 does. The layer's own line
// states the moment with the same digits.
TEST(EndToEnd, ThermalLayerBoltLinesGiveTheirU)
{
    const double d_s = 2.0 * std::sqrt(245.0 / M_PI), F_Ed = 50.0 * kN / 6.0;
    const double M_Ed = F_Ed * 15.0, M_Rd = 0.9 * 900.0 * M_PI * d_s * d_s * d_s / 32.0;
    EXPECT_NEAR(M_Ed, 125000.0, 1e-6);
    EXPECT_NEAR(M_Rd, 438126.0, 0.5);
    EXPECT_NEAR(M_Ed / M_Rd, 0.285306, 0.000005);
    EXPECT_NEAR(F_Ed / 98.0e3, 0.08503, 0.000005);
    for (const int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        IPE300_HEB200 d(0.0, 0.0, 50.0 * kN);
        Set_Preloaded_Layer_Splice(&d.j, 120.0 * kN);
        d.j.print_control.result_mode = mode;
        const std::string text = Run_Proofs_With_List(&d.j);
        EXPECT_NE(text.find("M\xCE\\Ed\xCEr = 0.125 kNm  <  M\xCE\\Rd\xCEr = 0.438 kNm  \x88  U = 0.285  <  1"), std::string::npos)
            << text;
        EXPECT_NE(text.find(" / n\xCE\\d\xCEr = 0.125 kNm"), std::string::npos) << text;
        EXPECT_NE(text.find("= 8.3 kN  <  F\xCE\\v,Rd\xCEr = 98.00 kN  \x88  U = 0.085  <  1"), std::string::npos) << text;
    }
}

// The layer's utilisation under N and M near nothing: the preloads' eccentric pressure is there
// whatever small N or M acts, so eta runs on through N = 0 and M = 0 (by Hand_Splice_Layer, all
// six bolts in the compressed zone, n_d = 6), with V = 50 kN and F_p,C = 120 kN:
//   N = -1 / -0.1 / 0 / +0.1 / +1 kN: h_m = 253.148 / 253.315 / 253.333 / 253.352 / 253.518 mm,
//     eta = 2.67555 / 2.67464 / 2.67454 / 2.67444 / 2.67354;
//   M = -1 / -0.1 / +0.1 / +1 kNm: h_m = 251.349 / 253.135 / 253.532 / 255.317 mm,
//     eta = 2.71418 / 2.67846 / 2.67063 / 2.63581 (a positive M compresses the bottom edge and
//     eases the top one that the preloads press).
TEST(EndToEnd, ThermalLayerPressureRunsOnThroughNoLoad)
{
    struct Case {
        double N, M, eta;
    } const cases[] = {
        {-1.0 * kN, 0.0, 2.67555},  {-0.1 * kN, 0.0, 2.67464},  {0.0, 0.0, 2.67454},
        {0.1 * kN, 0.0, 2.67444},   {1.0 * kN, 0.0, 2.67354},   {0.0, -1.0 * kNm, 2.71418},
        {0.0, -0.1 * kNm, 2.67846}, {0.0, 0.1 * kNm, 2.67063},  {0.0, 1.0 * kNm, 2.63581},
    };
    double eta[9] = {};
    for (int k = 0; k < 9; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(testing::Message() << "N = " << c.N / kN << " kN, M = " << c.M / kNm << " kNm");
        EXPECT_NEAR(Hand_Splice_Layer(c.N, c.M, 120.0 * kN, 6).eta, c.eta, 0.000005);
        IPE300_HEB200 d(c.N, c.M, 50.0 * kN);
        Set_Preloaded_Layer_Splice(&d.j, 120.0 * kN);
        Refresh_Mode = 1;
        Run_Joint_Proofs(&d.j, nullptr);
        Refresh_Mode = 0;
        ASSERT_NE(d.j.summaries, nullptr);
        eta[k] = d.j.summaries->Get_Side(0, 0).U_Thermal_Layer;
        EXPECT_NEAR(eta[k], c.eta, 1e-4);
    }
    // No jump where N or M changes its sign.
    EXPECT_LT(std::fabs(eta[3] - eta[1]), 0.001);
    EXPECT_LT(std::fabs(eta[7] - eta[6]), 0.01);
}

// A run for the resistances alone (the typed connection's unit load cases) judges no load: it never
// says "Nachweis erbracht", in any result mode. Its unit load (M = 1 kNm, V = 1 kN) leaves the
// layer's pressure that of its preloads: by Hand_Splice_Layer, all six bolts in the compressed
// zone. F_p,C = 120 kN: h_m = 2 (195 + (0.714 - 49.2)/720 m) = 255.317 mm, sigma_m = 21.692 N/mm²,
// S = 1.7385, sigma_m,zul = 8.2299 N/mm², eta = 2.6358: the layer fails whatever the load, and the
// list says so and that the joint carries nothing. F_p,C = 40 kN: h_m = 259.286 mm, sigma_m =
// 7.120 N/mm², S = 1.7558, sigma_m,zul = 8.3407 N/mm², eta = 0.8537: nothing fails, and the list
// gives no verdict at all.
TEST(EndToEnd, UnitLoadRunNamesTheLayerItsPreloadsOverloadAndNeverSaysTheProofHolds)
{
    const Hand_Layer overloaded = Hand_Splice_Layer(0.0, 1.0 * kNm, 120.0 * kN, 6);
    const Hand_Layer carried = Hand_Splice_Layer(0.0, 1.0 * kNm, 40.0 * kN, 6);
    EXPECT_NEAR(overloaded.h_m, 255.317, 0.0005);
    EXPECT_NEAR(overloaded.eta, 2.6358, 0.00005);
    EXPECT_NEAR(carried.h_m, 259.286, 0.0005);
    EXPECT_NEAR(carried.eta, 0.8537, 0.00005);
    for (const double F_p : {120.0 * kN, 40.0 * kN}) {
        for (int mode = 0; mode <= 5; ++mode) {
            SCOPED_TRACE(testing::Message() << "F_p,C = " << F_p / kN << " kN, result mode " << mode);
            IPE300_HEB200 d(0.0, 1.0 * kNm, 1.0 * kN);
            Set_Preloaded_Layer_Splice(&d.j, F_p);
            d.j.typed_connection = 1;
            d.j.splice_shear_proof = 0;
            d.j.print_control.result_mode = mode;
            const std::string text = Run_Proofs_With_List(&d.j);
            ASSERT_NE(d.j.summaries, nullptr);
            const double eta = F_p > 100.0 * kN ? overloaded.eta : carried.eta;
            EXPECT_NEAR(d.j.summaries->Get_Side(0, 0).U_Thermal_Layer, eta, 1e-4);
            const size_t result = text.rfind("Ergebnis der Einheitslastf\x84lle\xCEr");
            ASSERT_NE(result, std::string::npos) << text;
            const std::string verdict = text.substr(result);
            EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << verdict;
            char line[160];
            std::snprintf(line, sizeof line, "Schon unter den Einheitslasten nicht erf\x81llt:\xCEr \xCEt"
                                             "U\xCE\\tt\xCEr: Auslastung der thermischen Trennschicht,  U = %.3lf  >  1", eta);
            EXPECT_EQ(verdict.find(line) != std::string::npos, eta > 1.0) << verdict;
            EXPECT_EQ(verdict.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos, eta > 1.0) << verdict;
        }
    }
}

// The splice's layer under V and N of the table (negative: tension) with the preload F_p,C per
// bolt: the layer's eta, or its bolts' U, fails and governs the side, the case, max U and the
// final result in every proof that computes them: the resistance proof, the partial forces chosen
// instead, and the partial forces the joint takes itself where |N| exceeds 5 % N_pl,Rd =
// 0.05 x 5381.2 x 235 = 63.23 kN (6.2.7.1(2)).
// The layer by Hand_Splice_Layer (N/1.4 at e = 25 mm, the preloads at their rows):
//   N = 0, F_p,C = 120 kN: z_C = -68.33 mm, h_m = 253.33 mm, sigma_m = 21.862 N/mm², n_d = 6,
//     S = 1.7298, sigma_m,zul = 8.1743 N/mm², eta = 2.6745.
//   N = -150, F_p,C = 120 kN: N_0 = 612.86 kN, M_0 = -2.68 - 49.20 = -51.88 kNm, the resultant
//     at -84.65 mm, h_m = 2 (195 - 84.65) = 220.70 mm, sigma_m = 612.86 / (130 x 220.70) =
//     21.361 N/mm²; the three rows' axes lie above z = 25.70 mm (the zero line at 149.7 mm), the
//     end of h_m 0.699 mm below row 3's: its two holes count by their part in h_m, each
//     11² (phi - sin phi cos phi) = 205.44 mm² with phi = acos(-0.699/11) = 1.6344, and as edge
//     2 x 11 phi - 2 (11² - 0.699²)^½ = 14.00 mm: A_L = 4 x 380.13 + 2 x 205.44 = 1931.41 mm²,
//     U_L = 4 x 69.12 + 2 x 14.00 = 304.46 mm, S = (130 x 220.70 - 1931.41) / (15 (2 (220.70 +
//     130) + 304.46)) = 1.7736, sigma_m,zul = 8.4559 N/mm², eta = 2.5261.
//   N = +150, F_p,C = 120 kN: N_0 = 827.14 kN, M_0 = 2.68 - 49.20 = -46.52 kNm: the preloads
//     still press the top edge more, the resultant at -56.24 mm, h_m = 2 (195 - 56.24) = 277.51 mm
//     (the whole layer compressed, h_0 = l_e), sigma_m = 827.14 / (130 x 277.51) = 22.927 N/mm²;
//     n_d = 6, S = 1.8322, sigma_m,zul = 8.8415 N/mm², eta = 2.5931.
//   N = -75, F_p,C = 40 kN: N_0 = 186.43 kN, M_0 = -1.34 - 16.40 = -17.74 kNm, the resultant
//     at -95.15 mm, h_m = 199.69 mm, sigma_m = 7.181 N/mm²; the rows at -165 and -65 mm lie above
//     z = 4.69 mm, n_d = 4: S = 1.7410, sigma_m,zul = 8.2458 N/mm², eta = 0.871 (the zero line at
//     133.2 mm, below every row).
//     Its four bolts share V = 120 kN as pins of d_s = 17.66 mm over t_e = 15 mm (as above):
//     F_Ed = 30 kN, U_v = 30/98.0 = 0.306, U_m = 30 x 15/438.1 = 1.027, U = U_v² + U_m² = 1.149.
TEST(EndToEnd, ThermalLayerGovernsTheSpliceInEveryProof)
{
    using Field = double Joint_Side_Summary_Record::*;
    const Field layer = &Joint_Side_Summary_Record::U_Thermal_Layer;
    const Field bolts = &Joint_Side_Summary_Record::U_Thermal_Layer_Bolts;
    struct Case {
        const char* path;
        double N, V, F_p;
        bool partial_chosen, automatic;
        Field governing;
        const char* check;
        double U;
    } const cases[] = {
        {"resistance proof", 0.0, 50.0 * kN, 120.0 * kN, false, false, layer, "der Trennschicht", 2.67454},
        {"partial forces chosen", 0.0, 50.0 * kN, 120.0 * kN, true, false, layer, "der Trennschicht", 2.67454},
        {"partial forces beyond 5 %, tension", -150.0 * kN, 50.0 * kN, 120.0 * kN, false, true, layer,
         "der Trennschicht", 2.52613},
        {"partial forces beyond 5 %, compression", 150.0 * kN, 50.0 * kN, 120.0 * kN, false, true, layer,
         "der Trennschicht", 2.59315},
        {"partial forces chosen, the layer's bolts", -75.0 * kN, 120.0 * kN, 40.0 * kN, true, false, bolts,
         "der Schrauben (Trennschicht)", 1.1486},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        IPE300_HEB200 d(c.N, 0.0, c.V);
        Set_Preloaded_Layer_Splice(&d.j, c.F_p);
        if (c.partial_chosen) {
            d.j.partial_forces = 1;
            d.j.bending_resistance = 0;
        }
        // The joint takes the partial forces itself only with the standard options.
        if (c.automatic) d.j.options_user_defined = 0;
        d.j.print_control.result_mode = 1;
        const std::string text = Run_Proofs_With_List(&d.j);
        ASSERT_NE(d.j.summaries, nullptr);
        const Joint_Side_Summary_Record r = d.j.summaries->Get_Side(0, 0);
        EXPECT_NEAR(r.*c.governing, c.U, 1e-4);
        EXPECT_EQ(text.find("mit der Komponentenmethode") == std::string::npos, c.partial_chosen || c.automatic) << text;
        EXPECT_EQ(text.find("Nachweis der Anschlusstragf\x84higkeit mit Teilschnittgr\x94\xE1" "en") != std::string::npos,
                  c.partial_chosen || c.automatic) << text;
        EXPECT_NEAR(r.U_Side, c.U, 1e-4);
        EXPECT_NEAR(d.j.summaries->Get_U_Joint(0), c.U, 1e-4);
        EXPECT_NEAR(d.j.max_utilisation, c.U, 1e-4);
        char line[80];
        std::snprintf(line, sizeof line, "Maximale Ausnutzung: max U = %.3lf", c.U);
        EXPECT_NE(text.find(line), std::string::npos) << text;
        std::snprintf(line, sizeof line, "Versagen beim Nachweis %s: U = %.3lf", c.check, c.U);
        EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_NE(text.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos) << text;
        EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;
    }
}

// The splice's layer whose bolt forces are to come from the bending resistance ("Schraubenkräfte
// aus Biegetragfähigkeit") is not checked: no pressure, no bolts through it, no F_c,e,Rd in the
// resistance. The list says so where the layer would be checked and in the final result, in the
// full list and in the list of tables with its detailed combination alike; the preloaded layer
// has no such lines.
TEST(EndToEnd, ThermalLayerWithBoltForcesFromTheBendingResistanceIsNamedUnchecked)
{
    const std::string at_component =
        "Trennschicht mit Schraubenkr\x84" "ften aus Biegetragf\x84higkeit: Berechnung nicht durchgef\x81hrt";
    const std::string in_result = "Trennschicht nicht nachgewiesen (Schraubenkr\x84" "fte aus Biegetragf\x84higkeit)";
    for (const int preloaded : {1, 0}) {
        for (const int mode : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "preloaded " << preloaded << ", result mode " << mode);
            IPE300_HEB200 d(0.0, 20.0 * kNm, 50.0 * kN);
            Set_Preloaded_Layer_Splice(&d.j, 40.0 * kN);
            d.j.geometry.side[0].thermal_layer_preloaded = preloaded;
            d.j.print_control.result_mode = mode;
            const std::string text = Run_Proofs_With_List(&d.j);
            ASSERT_NE(d.j.summaries, nullptr);
            const Joint_Side_Summary_Record r = d.j.summaries->Get_Side(0, 0);
            EXPECT_EQ(r.U_Thermal_Layer > 0.0, preloaded == 1);
            const size_t final_result = text.find("Endergebnis");
            ASSERT_NE(final_result, std::string::npos) << text;
            EXPECT_EQ(text.find(in_result, final_result) != std::string::npos, preloaded == 0) << text;
            EXPECT_EQ(text.find(at_component) != std::string::npos, preloaded == 0) << text;
        }
    }
}
