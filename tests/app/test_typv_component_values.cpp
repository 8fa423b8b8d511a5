// Whole positions against EN 1993-1-8 worked by hand: the typed connection built from explicit row
// data, computed with the six unit cases of a resistance run, and the component-method values of
// the joint (M_j,Rd of both signs, N_j,t,Rd, V_j,Rd, S_j,ini, the row resistances and the
// component that governs each row) checked against the arithmetic written out below.
#include "ec3_hand.h"
#include "typv_unit_cases.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/typv_calc.h"
#include "material/profile_library.h"
#include "joint/side_result.h"
#include "proof/proof_driver.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {

using namespace ec3_hand;

// IPE 300 (EN 10365): h, b, t_w, t_f, r.
struct IPE300 : Rolled_I {
    IPE300() : Rolled_I{300.0, 150.0, 7.1, 10.7, 15.0} {}
};

// M20 HV set of the program's bolt table (given data, not results): A_s, shank area, washer
// diameter d_p and thickness, head and nut heights.
struct M20_HV {
    double A_s = 245.0, A = PI * 100.0, d_p = 37.0, t_washer = 4.0, t_k = 12.5, t_m = 16.0;
};

// A flush end plate of an IPE 300 beam splice with three rows of two bolts M20 HV (EN 1993-1-8
// 6.2.7.2, 6.3): plate 20 x 150 x 320 mm, 10 mm beyond each flange, gauge w = 70, rows 55, 160 and
// 265 mm from the plate's upper edge, fillet welds a_f = 5, a_w = 4 mm; the grades of plate and beam
// and the bolt class from the case.
struct Flush_Splice_Hand {
    double f_y, f_u, f_ub;
    IPE300 beam{};
    M20_HV bolt{};
    double t_p = 20.0, b_p = 150.0, w = 70.0, e_1 = 55.0, p = 105.0, a_f = 5.0, a_w = 4.0, overhang = 10.0;

    double F_t_Rd() const { return 0.9 * f_ub * bolt.A_s / GAMMA_M2; }                 // Table 3.4
    double m() const { return (w - beam.t_w) / 2 - 0.8 * a_w * SQRT2; }                // Figure 6.10
    double e() const { return (b_p - w) / 2; }
    double m_2() const { return e_1 - overhang - beam.t_f - 0.8 * a_f * SQRT2; }       // row 1 below the flange
    double alpha() const { return Alpha_Of_Figure_6_11(m(), e(), m_2()); }
    T_Stub Plate() const { return T_Stub{t_p, f_y, m(), e(), F_t_Rd(), bolt.d_p / 4}; }
    // h_r from the centre of the compression flange: 320 - 10 - t_f/2 minus the row's place.
    double h(int r) const { return 320.0 - overhang - beam.t_f / 2 - (e_1 + r * p); }

    // Table 6.6, rows alone: row 1 beside the tension flange (2 pi m, alpha m); rows 2 and 3 an
    // inner row and an end row without a free end (2 pi m, 4 m + 1.25 e).
    double l_cp_alone() const { return 2 * PI * m(); }
    double l_nc_1() const { return alpha() * m(); }
    double l_nc_plain() const { return 4 * m() + 1.25 * e(); }
    // Table 6.6, rows as part of a group: row 1 pi m + p, 0.5 p + alpha m - (2 m + 0.625 e); an
    // inner row 2p, p; the last row (an end row) pi m + p, 2 m + 0.625 e + 0.5 p.
    double cp_1g() const { return PI * m() + p; }
    double nc_1g() const { return 0.5 * p + alpha() * m() - (2 * m() + 0.625 * e()); }
    double cp_end() const { return PI * m() + p; }
    double nc_end() const { return 2 * m() + 0.625 * e() + 0.5 * p; }
    // The effective length of a T-stub for mode 1 (and the beam web's b_eff,t,wb, 6.2.6.8(2)).
    double l_1_row(int r) const { return std::min(l_cp_alone(), r == 0 ? l_nc_1() : l_nc_plain()); }
    double l_1_group12() const { return std::min(cp_1g() + cp_end(), nc_1g() + nc_end()); }
    double l_1_group13() const { return std::min(cp_1g() + 2 * p + cp_end(), nc_1g() + p + nc_end()); }

    // Component 5 (6.2.6.5) and component 8 (6.2.6.8: b_eff t_wb f_y / gamma_M0).
    double F_ep_row(int r) const { return Plate().F_T_Rd(l_1_row(r), r == 0 ? l_nc_1() : l_nc_plain(), 1); }
    double F_ep_group12() const { return Plate().F_T_Rd(l_1_group12(), nc_1g() + nc_end(), 2); }
    double F_ep_group13() const { return Plate().F_T_Rd(l_1_group13(), nc_1g() + p + nc_end(), 3); }
    // The web's two fillet welds a_w over b_eff carry it too (4.5.3.2, sigma_perp = tau_perp):
    // F <= sqrt2 a_w b_eff f_u / (beta_w gamma_M2), beta_w 0.8 for S235 and 0.9 for S355.
    double F_wb(double b_eff) const
    {
        const double beta_w = f_y > 300.0 ? 0.9 : 0.8;
        return std::min(b_eff * beam.t_w * f_y / GAMMA_M0, SQRT2 * a_w * b_eff * f_u / (beta_w * GAMMA_M2));
    }
    // Component 7 (6.2.6.7): M_c,Rd / (h - t_fb), class 1 section, M_c,Rd = W_pl f_y / gamma_M0.
    double F_c_fb() const { return beam.W_pl() * f_y / GAMMA_M0 / (beam.h - beam.t_f); }

    // 6.2.7.2: rows alone (6), the groups 1-2 and 1-3 of end plate and web (8); N_j,t,Rd is their
    // sum; then the compression flange (7) and the linear rule (9) above 1.9 F_t,Rd.
    std::vector<double> Rows_After_Groups() const
    {
        std::vector<double> F(3);
        for (int r = 0; r < 3; ++r) F[r] = std::min(F_ep_row(r), F_wb(l_1_row(r)));
        F[1] = std::min({F[1], F_ep_group12() - F[0], F_wb(l_1_group12()) - F[0]});
        F[2] = std::min({F[2], F_ep_group13() - F[0] - F[1], F_wb(l_1_group13()) - F[0] - F[1]});
        return F;
    }
    std::vector<double> Rows_In_Bending() const
    {
        std::vector<double> F = Rows_After_Groups();
        double sum = 0.0;
        for (double &f : F) {
            f = std::max(0.0, std::min(f, F_c_fb() - sum));
            sum += f;
        }
        for (int x = 0; x < 3; ++x)
            if (F[x] > 1.9 * F_t_Rd())
                for (int r = x + 1; r < 3; ++r) F[r] = std::min(F[r], F[x] * h(r) / h(x));
        return F;
    }
    double M_j_Rd() const
    {
        const std::vector<double> F = Rows_In_Bending();
        return F[0] * h(0) + F[1] * h(1) + F[2] * h(2);
    }
    double N_j_t_Rd() const
    {
        const std::vector<double> F = Rows_After_Groups();
        return F[0] + F[1] + F[2];
    }
    // V_j,Rd as the program defines it: every row in tension keeps 0.4/1.4 of the shear resistance
    // of its two bolts (Table 3.4 with F_t,Ed = F_t,Rd); F_v,Rd = 0.6 f_ub A / gamma_M2 with the
    // shank in the shear plane.
    double V_j_Rd() const { return 3 * 2 * 0.6 * f_ub * bolt.A / GAMMA_M2 * (1.0 - 1.0 / 1.4); }

    // 6.3: k_5 with the smallest l_eff of the row (Table 6.11: alone and as part of a group), twice
    // for the two end plates, k_10 = 1.6 A_s / L_b with L_b = 2 t_p + 2 washers + (t_k + t_m)/2;
    // k_eff,r = 1/(2/k_5 + 1/k_10), z_eq and k_eq of 6.3.3.1, S_j,ini = E z_eq^2 k_eq.
    double S_j_ini() const
    {
        const double l_min[3] = {std::min({l_cp_alone(), l_nc_1(), cp_1g(), nc_1g()}),
                                 std::min({l_cp_alone(), l_nc_plain(), cp_end(), nc_end(), 2 * p, p}),
                                 std::min({l_cp_alone(), l_nc_plain(), cp_end(), nc_end()})};
        const double L_b = 2 * t_p + 2 * bolt.t_washer + (bolt.t_k + bolt.t_m) / 2;
        const double k_10 = 1.6 * bolt.A_s / L_b;
        double kh = 0.0, khh = 0.0;
        for (int r = 0; r < 3; ++r) {
            const double k_5 = 0.9 * l_min[r] * t_p * t_p * t_p / std::pow(m(), 3);
            const double k_eff = 1.0 / (2.0 / k_5 + 1.0 / k_10);
            kh += k_eff * h(r);
            khh += k_eff * h(r) * h(r);
        }
        const double z_eq = khh / kh, k_eq = kh / z_eq;
        return E_STEEL * z_eq * z_eq * k_eq;
    }
};

// An extended end plate of an IPE 300 on an HE 180 B column (S235, M20 HV 10.9; plate 20 x 150 x
// 375 mm, 65 mm beyond the tension flange, rows 35, 110, 215 and 320 mm from its upper edge, gauge
// w = 70 mm), moment with the extension in tension: the column governs (EN 1993-1-8 6.2.6).
struct Extended_On_HEB180_Hand {
    // HE 180 B: h, b, t_w, t_f, r; A = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r^2.
    double b_c = 180.0, t_wc = 8.5, t_fc = 14.0, r_c = 15.0, h_c = 180.0;
    double f_y = 235.0, F_t_Rd = 0.9 * 1000.0 * 245.0 / GAMMA_M2, w = 70.0, e_plate = 40.0;
    double A() const { return 2 * b_c * t_fc + (h_c - 2 * t_fc) * t_wc + (4.0 - PI) * r_c * r_c; }
    // Shear area of the column web, A_vc = A - 2 b t_f + (t_w + 2 r) t_f (EN 1993-1-1 6.2.6(3)).
    double A_vc() const { return A() - 2 * b_c * t_fc + (t_wc + 2 * r_c) * t_fc; }
    // 6.2.6.1: V_wp,Rd = 0.9 f_y A_vc / (sqrt3 gamma_M0); one beam, beta = 1.
    double V_wp() const { return 0.9 * f_y * A_vc() / (std::sqrt(3.0) * GAMMA_M0); }
    // Column flange (Figure 6.8): m = w/2 - t_wc/2 - 0.8 r_c, e = (b_fc - w)/2; row 1 alone as a
    // row of a continuous column (Table 6.4): l_cp = 2 pi m, l_nc = 4 m + 1.25 e.
    double m() const { return w / 2 - t_wc / 2 - 0.8 * r_c; }
    double e() const { return (b_c - w) / 2; }
    double l_cp() const { return 2 * PI * m(); }
    double l_nc() const { return 4 * m() + 1.25 * e(); }
    // Component 4: the T-stub of the flange, e_min the smaller edge distance of flange and plate.
    double F_fc_1() const
    {
        const T_Stub flange{t_fc, f_y, m(), std::min(e(), e_plate), F_t_Rd, 37.0 / 4};
        return flange.F_T_Rd(std::min(l_cp(), l_nc()), l_nc(), 1);
    }
    // Component 3 (6.2.6.3): b_eff,t,wc = l_eff of the flange row, omega = omega_1 of Table 6.3
    // for beta = 1: 1 / sqrt(1 + 1.3 (b_eff t_wc / A_vc)^2).
    double F_wc(double b) const
    {
        const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b * t_wc / A_vc(), 2));
        return omega * b * t_wc * f_y / GAMMA_M0;
    }
    double F_wc_1() const { return F_wc(std::min(l_cp(), l_nc())); }
    // Tension with the moment of the extension's sign (the third unit case): the joint's bolt
    // pattern is not symmetric, so the row in the extension is left out and rows 2 to 4 carry
    // N_j,t,Rd. The column flange groups them from row 2 (p = 105): row 2 on top takes the
    // smaller of the end-row and inner-row lengths, min(pi m + p, 2p) = 163.9 and
    // min(2m + 0.625e + 0.5p, p) = min(124.4, 105) = 105; row 3 inside 2-4 2p = 210, p = 105;
    // the last row an end row 163.9, 124.4:
    //   group 2-3: sum l_eff,nc = 105 + 124.4 = 229.4 (below sum l_eff,cp = 327.8)
    //   group 2-4: sum l_eff,nc = 105 + 105 + 124.4 = 334.4
    // The column web over these widths (6.2.6.3, omega_1): F_t,wc,Rd = 205.0 for row 2 alone,
    // 308.5 for 2-3 and 353.8 kN for 2-4; the column flange's T-stub of 2-4 (mode 2:
    // (2 * 0.25 * 334.4 * 14^2 * 235 + 23.44 * 6 * 176.4e3) / (18.75 + 23.44) = 770.6 kN), the
    // end plate and the beam web lie above. Rows: 205.0, 308.5 - 205.0 = 103.5, 353.8 - 308.5 =
    // 45.3 kN; N_j,t,Rd = 353.8 kN, the column web of the group 2-4.
    double l_group_2(int rows) const
    {
        const double p = 105.0, end_nc = 2 * m() + 0.625 * e() + 0.5 * p, end_cp = PI * m() + p;
        const double nc = std::min(end_nc, p) + (rows - 2) * p + end_nc;
        const double cp = std::min(end_cp, 2 * p) + (rows - 2) * 2 * p + end_cp;
        return std::min(nc, cp);
    }
    double N_j_t_Rd() const { return F_wc(l_group_2(3)); }
    // h_r from the centre of the compression flange: 65 + 300 - 10.7/2 below the plate's edge.
    double h(double from_edge) const { return 65.0 + 300.0 - 10.7 / 2 - from_edge; }
    // 6.2.7.2(7): the web panel in shear, V_wp,Rd / beta, leaves row 2 what row 1 does not take;
    // rows 3 and 4 get nothing.
    double M_j_Rd() const { return F_wc_1() * h(35.0) + (V_wp() - F_wc_1()) * h(110.0); }
    // 6.3, Table 6.11, rows in tension 1 to 4 (all above the centre of compression). The smallest
    // effective length of each row, alone or as part of a group:
    // - column flange (Table 6.4, the column continues: no row is an end row of the column; the
    //   top and bottom rows of a group are end rows of that group, pi m + p and
    //   2 m + 0.625 e + 0.5 p; a row inside a group p with the mean of its two pitches):
    //   row 1 (p = 75): min(117.8, 143.75, 133.9, 37.5 + 34.375 + 37.5 = 109.4) = 109.4
    //   row 2 (inside 1-3, p = (75 + 105)/2 = 90): min(117.8, 143.75, 180, 90) = 90
    //   row 3 (inside 1-4, p = 105): 105;  row 4 (end of 1-4): min(117.8, 124.4) = 117.8
    double l_fc(int r) const
    {
        const double end_1 = std::min(PI * m() + 75.0, 2 * m() + 0.625 * e() + 37.5);
        const double end_4 = std::min(PI * m() + 105.0, 2 * m() + 0.625 * e() + 52.5);
        const double alone = std::min(l_cp(), l_nc());
        const double l[4] = {std::min(alone, end_1), std::min(alone, 90.0), std::min(alone, 105.0), std::min(alone, end_4)};
        return l[r];
    }
    // - end plate (Table 6.6, t_p = 20, m = (70 - 7.1)/2 - 0.8 * 4 * sqrt2 = 26.92, e = 40):
    //   row 1 in the extension, m_x = 30 - 0.8 * 5 * sqrt2 = 24.34, e_x = 35, w = 70, b_p = 150:
    //   min(2 pi m_x, pi m_x + w, pi m_x + 2e, 4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p,
    //   0.5 w + 2 m_x + 0.625 e_x) = min(152.9, 146.5, 156.5, 141.1, 110.6, 75, 105.6) = 75
    //   row 2 below the tension flange, m_2 = 110 - 65 - 10.7 - 0.8 * 5 * sqrt2 = 28.64,
    //   alpha(0.402, 0.428) = 6.48: min(2 pi m, alpha m, pi m + p, 0.5 p + alpha m - (2m + 0.625e))
    //   = min(169.2, 174.4, 189.6, 148.1) = 148.1
    //   row 3 inner: min(169.2, 4m + 1.25e = 157.7, 2p = 210, p = 105) = 105
    //   row 4 beside the compression flange (an end row, no alpha): min(169.2, 157.7, 189.6,
    //   2m + 0.625e + 0.5p = 131.3) = 131.3
    double m_ep() const { return (w - 7.1) / 2 - 0.8 * 4.0 * SQRT2; }
    double l_ep(int r) const
    {
        const double m = m_ep(), e = e_plate, p = 105.0, m_x = 30.0 - 0.8 * 5.0 * SQRT2, e_x = 35.0;
        if (r == 0)
            return std::min({2 * PI * m_x, PI * m_x + w, PI * m_x + 2 * e, 4 * m_x + 1.25 * e_x, e + 2 * m_x + 0.625 * e_x,
                             75.0, 0.5 * w + 2 * m_x + 0.625 * e_x});
        if (r == 1) {
            const double alpha = Alpha_Of_Figure_6_11(m, e, 110.0 - 65.0 - 10.7 - 0.8 * 5.0 * SQRT2);
            return std::min({2 * PI * m, alpha * m, PI * m + p, 0.5 * p + alpha * m - (2 * m + 0.625 * e)});
        }
        if (r == 2) return std::min({2 * PI * m, 4 * m + 1.25 * e, 2 * p, p});
        return std::min({2 * PI * m, 4 * m + 1.25 * e, PI * m + p, 2 * m + 0.625 * e + 0.5 * p});
    }
    // k_3 = 0.7 l t_wc / d_c (d_c = 180 - 2*14 - 2*15 = 122), k_4 = 0.9 l t_fc^3 / m^3,
    // k_5 = 0.9 l t_p^3 / m^3 (m_x for row 1), k_10 = 1.6 A_s / L_b with L_b = t_fc + t_p +
    // 2 washers + (t_k + t_m)/2 = 14 + 20 + 8 + 14.25 = 56.25 mm: k_10 = 6.969 mm;
    // k_eff,r = 1 / (1/k_3 + 1/k_4 + 1/k_5 + 1/k_10), z_eq, k_eq (6.3.3.1);
    // k_1 = 0.38 A_vc / (beta z) with z = z_eq (the lever arm of an end plate with several rows),
    // k_2 = 0.7 b_eff,c,wc t_wc / d_c with b_eff,c,wc = t_fb + 2 sqrt2 a_p + 5 (t_fc + s) + s_p
    // (6.2.6.2: a_p = 5, s = r_c = 15, s_p = t_p + min(t_p, 10 - sqrt2 a_p) = 22.93 below the
    // compression flange) = 10.7 + 14.14 + 145 + 22.93 = 192.8 mm;
    // S_j,ini = E z_eq^2 / (1/k_1 + 1/k_2 + 1/k_eq).
    double z_eq() const
    {
        double kh = 0.0, khh = 0.0;
        for (int r = 0; r < 4; ++r) {
            const double hr = h(r_edge[r]), k = k_eff(r);
            kh += k * hr;
            khh += k * hr * hr;
        }
        return khh / kh;
    }
    double k_eq() const
    {
        double kh = 0.0;
        for (int r = 0; r < 4; ++r) kh += k_eff(r) * h(r_edge[r]);
        return kh / z_eq();
    }
    double k_eff(int r) const
    {
        const double d_c = h_c - 2 * t_fc - 2 * r_c;
        const double k_3 = 0.7 * l_fc(r) * t_wc / d_c;
        const double k_4 = 0.9 * l_fc(r) * std::pow(t_fc / m(), 3);
        const double m_5 = r == 0 ? 30.0 - 0.8 * 5.0 * SQRT2 : m_ep();
        const double k_5 = 0.9 * l_ep(r) * std::pow(20.0 / m_5, 3);
        const double k_10 = 1.6 * 245.0 / (t_fc + 20.0 + 2 * 4.0 + (12.5 + 16.0) / 2);
        return 1.0 / (1 / k_3 + 1 / k_4 + 1 / k_5 + 1 / k_10);
    }
    double S_j_ini() const
    {
        const double d_c = h_c - 2 * t_fc - 2 * r_c;
        const double z = z_eq();
        const double k_1 = 0.38 * A_vc() / z;
        const double b_eff_c = 10.7 + 2 * SQRT2 * 5.0 + 5 * (t_fc + r_c) + 20.0 + std::min(20.0, 10.0 - SQRT2 * 5.0);
        const double k_2 = 0.7 * b_eff_c * t_wc / d_c;
        return E_STEEL * z * z / (1 / k_1 + 1 / k_2 + 1 / k_eq());
    }
    static constexpr double r_edge[4] = {35.0, 110.0, 215.0, 320.0};
    // The other sign: compression at the centre of the upper flange, 65 + 10.7/2 below the plate's
    // edge; row 4 (320 mm) beside the lower flange takes the column web's value (its flange row is
    // the same 117.8 mm), row 3 (215 mm) what the web panel leaves.
    double M_j_Rd_minus() const
    {
        const double c = 65.0 + 10.7 / 2;
        return F_wc_1() * (320.0 - c) + (V_wp() - F_wc_1()) * (215.0 - c);
    }
};

struct Flush_Splice_Case {
    const char *name;
    int grade_index, bolt_class_index;
    double f_y, f_u, f_ub;
    // What governs rows 1, 2, 3: 5 end plate, 8 beam web (row 2: as part of the group 1-2),
    // 7 the compression flange, 9 the linear rule of 6.2.7.2(9) below a row above 1.9 F_t,Rd.
    int governing[3];
};

// The resistance of row r by the rule that governs it, from the rows above it.
double Governing_Value(const Flush_Splice_Hand &hand, const std::vector<double> &F, int r, int rule)
{
    if (rule == 9) return F[r - 1] * hand.h(r) / hand.h(r - 1);
    if (rule == 7) return hand.F_c_fb() - F[0] - (r == 2 ? F[1] : 0.0);
    if (r == 0) return rule == 8 ? hand.F_wb(hand.l_1_row(0)) : hand.F_ep_row(0);
    return hand.F_wb(hand.l_1_group12()) - F[0];
}

class Component_Values : public TypV_Unit_Case_Test {
protected:
    // A position from explicit row data (no catalogue id): grade, bolt class, beam-to-column (0) or
    // splice (1), and the row's fields in the catalogue's order.
    struct Row_Data {
        int grade, bolt_class, connection;
        const char *profile, *bolt;
        int code;
        double t_p, b_p, h_p, e_1;
        std::vector<double> p_1;
        double u_1, w, p_2, a_f, a_w;
    };
    void Set_Position(const Row_Data &d)
    {
        record.grade_index = d.grade;
        record.bolt_class_index = d.bolt_class;
        record.connection_type = d.connection;
        TypV_IM_Row_Record &row = record.row;
        Clear_TypV_IM_Row(&row);
        row.id = 1;
        std::snprintf(row.profile, sizeof row.profile, "%s", d.profile);
        std::snprintf(row.bolt, sizeof row.bolt, "%s", d.bolt);
        row.code = d.code;
        row.t_p = d.t_p;
        row.b_p = d.b_p;
        row.h_p = d.h_p;
        row.e_1 = d.e_1;
        for (size_t i = 0; i < d.p_1.size(); ++i) row.p_1[i] = d.p_1[i];
        row.u_1 = d.u_1;
        row.w = d.w;
        row.p_2 = d.p_2;
        row.a_f = d.a_f;
        row.a_w = d.a_w;
    }
    // The splice of sample 3 (Sample_3_Hand), computed with its list.
    void Compute_Sample_3(FILE *list)
    {
        Set_Position({0, 6, 1, "HEB400", "M24", 22, 25.0, 300.0, 560.0, 40.0, {105.0, 135.0, 135.0, 105.0}, 80.0, 90.0,
                      65.0, 12.0, 7.0});
        Compute(list);
    }
    // Catalogue row `id` of a grade and bolt class on a column profile, with or without horizontal
    // stiffeners, computed.
    void On_Column(int id, int grade, int bolt_class, const char *column, int stiffeners)
    {
        Choose_Row(id, grade, bolt_class);
        record.connection_type = 0;
        Set_Profile_By_Name(&record.column, column);
        record.stiffeners = stiffeners;
        Compute();
    }
};

TEST_F(Component_Values, FlushSpliceOfBothGradesAndBoltClasses)
{
    const Flush_Splice_Case cases[] = {
        // S235, 10.9: the web beside row 1 (169.2 mm x 7.1 mm x 235) yields before the plate; the
        // web of the group 1-2 limits row 2 and the compression flange row 3.
        {"S235 / 10.9", 0, 6, 235.0, 360.0, 1000.0, {8, 8, 7}},
        // S355, 8.8: the plate's mode 3, 2 F_t,Rd = 2 * 0.9 * 800 * 245 / 1.25 = 282.2 kN above
        // 1.9 F_t,Rd = 268.1 kN, limits row 1; the rows below follow linearly (6.2.7.2(9)).
        {"S355 / 8.8", 2, 5, 355.0, 490.0, 800.0, {5, 9, 9}},
    };
    for (const Flush_Splice_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Set_Position({c.grade_index, c.bolt_class_index, 1, "IPE300", "M20", 0, 20.0, 150.0, 320.0, 55.0, {105.0, 105.0},
                      10.0, 70.0, 0.0, 5.0, 4.0});
        Compute();
        ASSERT_GE(Unit_Cases.size(), 6u);
        const Flush_Splice_Hand hand{c.f_y, c.f_u, c.f_ub, {}, {}};
        const double tol = 2e-3;   // alpha is read off its curve to 0.1 % in lambda_1
        // Row resistances in bending and the component that governs each row.
        const std::vector<double> F = hand.Rows_In_Bending();
        const Joint_Side_Result_Record &plus = Case(0);
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(plus.F_tr_Rd[r], F[r], tol * F[0]) << "row " << r + 1;
        // The components of row 1 and the compression flange as the joint holds them.
        EXPECT_NEAR(plus.F_t_wb_Rd_row[0], hand.F_wb(hand.l_1_row(0)), tol * F[0]);
        EXPECT_NEAR(plus.F_t_ep_Rd_row[0], hand.F_ep_row(0), tol * F[0]);
        EXPECT_NEAR(plus.F_c_fb_Rd_lower, hand.F_c_fb(), tol * hand.F_c_fb());
        // The governing component of each row, as the hand calculation finds it.
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(F[r], Governing_Value(hand, F, r, c.governing[r]), 1e-6) << "row " << r + 1;
        // M_j,Rd of both signs (the plate is symmetric about the beam's axis), N_j,t,Rd, V_j,Rd.
        EXPECT_NEAR(plus.M_j_Rd, hand.M_j_Rd(), tol * hand.M_j_Rd());
        EXPECT_NEAR(Case(1).M_j_Rd, hand.M_j_Rd(), tol * hand.M_j_Rd());
        EXPECT_NEAR(Case(2).N_j_t_Rd, hand.N_j_t_Rd(), tol * hand.N_j_t_Rd());
        EXPECT_NEAR(plus.V_j_Rd, hand.V_j_Rd(), tol * hand.V_j_Rd());
        EXPECT_NEAR(plus.S_j_ini, hand.S_j_ini(), tol * hand.S_j_ini());
    }
}

// The moment with the extension in tension: row 1 takes what the column web in tension
// (component 3) carries, row 2 what the column web panel in shear (component 1) leaves; the other
// sign alike with rows 4 and 3.
TEST_F(Component_Values, ExtendedPlateOnAnHEB180Column)
{
    Set_Profile_By_Name(&record.column, "HEB180");
    record.stiffeners = 0;
    Set_Position({0, 6, 0, "IPE300", "M20", 1, 20.0, 150.0, 375.0, 35.0, {75.0, 105.0, 105.0}, 65.0, 70.0, 0.0, 5.0, 4.0});
    Compute();
    ASSERT_GE(Unit_Cases.size(), 2u);
    const Extended_On_HEB180_Hand hand;
    // A_vc = 6525.1 - 2 * 180 * 14 + (8.5 + 30) * 14 = 2024.1 mm^2, V_wp,Rd = 247.2 kN;
    // m = 35 - 4.25 - 12 = 18.75, l_eff = min(117.8, 143.75) = 117.8 mm, omega = 0.871,
    // F_t,wc,Rd = 205.0 kN below F_t,fc,Rd = 274.5 kN (mode 2).
    EXPECT_NEAR(hand.V_wp() / 1e3, 247.2, 0.05);
    EXPECT_NEAR(hand.F_wc_1() / 1e3, 205.0, 0.05);
    EXPECT_NEAR(hand.F_fc_1() / 1e3, 274.5, 0.05);
    const Joint_Side_Result_Record &plus = Case(0);
    EXPECT_NEAR(plus.V_wp_Rd, hand.V_wp(), 1e-3 * hand.V_wp());
    EXPECT_NEAR(plus.F_t_wc_Rd_row[0], hand.F_wc_1(), 1e-3 * hand.F_wc_1());
    EXPECT_NEAR(plus.F_t_fc_Rd_row[0], hand.F_fc_1(), 1e-3 * hand.F_fc_1());
    // The other components of row 1 (end plate in the extension) lie above the column web's value.
    EXPECT_GT(plus.F_t_ep_Rd_row[0], hand.F_wc_1());
    // Rows: component 3 for row 1, component 1 for row 2, nothing left for rows 3 and 4.
    EXPECT_NEAR(plus.F_tr_Rd[0], hand.F_wc_1(), 1e-3 * hand.F_wc_1());
    EXPECT_NEAR(plus.F_tr_Rd[1], hand.V_wp() - hand.F_wc_1(), 1e-3 * hand.F_wc_1());
    EXPECT_NEAR(plus.F_tr_Rd[2], 0.0, 1.0);
    EXPECT_NEAR(plus.F_tr_Rd[3], 0.0, 1.0);
    EXPECT_NEAR(plus.M_j_Rd, hand.M_j_Rd(), 1e-3 * hand.M_j_Rd());
    EXPECT_NEAR(Case(1).M_j_Rd, hand.M_j_Rd_minus(), 1e-3 * hand.M_j_Rd_minus());
    // S_j,ini: k_eff,r = 2.617, 2.385, 2.564, 2.771 mm with h_r = 324.65, 249.65, 144.65,
    // 39.65 mm; z_eq = 250.5 mm, k_eq = 7.687 mm; A_vc = 2024.1 mm^2, k_1 = 3.070 mm,
    // k_2 = 9.402 mm: S_j,ini = 210000 * 250.5^2 / (1/3.070 + 1/9.402 + 1/7.687) = 23447 kNm/rad.
    EXPECT_NEAR(hand.z_eq(), 250.54, 0.01);
    EXPECT_NEAR(hand.S_j_ini() / 1e6, 23447.1, 0.1);
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(plus.l_eff_fc_stiff_row[r], hand.l_fc(r), 0.05) << "row " << r + 1;
        EXPECT_NEAR(plus.l_eff_ep_stiff_row[r], hand.l_ep(r), 0.2) << "row " << r + 1;
    }
    EXPECT_NEAR(plus.S_j_ini, hand.S_j_ini(), 2e-3 * hand.S_j_ini());
    // N_j,t,Rd and the component that governs each row in tension (3 alone, 3 of 2-3, 3 of 2-4).
    EXPECT_NEAR(hand.l_group_2(2), 229.4, 0.05);
    EXPECT_NEAR(hand.l_group_2(3), 334.4, 0.05);
    EXPECT_NEAR(hand.N_j_t_Rd() / 1e3, 353.8, 0.05);
    const Joint_Side_Result_Record &tension = Case(2);
    EXPECT_NEAR(tension.N_j_t_Rd, hand.N_j_t_Rd(), 1e-3 * hand.N_j_t_Rd());
    EXPECT_NEAR(tension.F_t_fc_Rd_row[0], 0.0, 1e-6);
    EXPECT_NEAR(tension.F_t_wc_Rd_row[1], hand.F_wc_1(), 1e-3 * hand.F_wc_1());
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(tension.F_t_wc_Rd_group[k], hand.F_wc(hand.l_group_2(k + 2)), 1e-3 * hand.N_j_t_Rd());
}

// Four bolts per row (HE-AA 200 splice, S235, M16 8.8, two rows 115 mm apart, plate 15 x 200 x
// 210 mm, gauge w = 55 and w_2 = 45 mm to the outer bolts): the shear resistance of the joint as
// the program defines it with the simplified shear of the typed joints, two bolts of every row in
// shear, each row in tension keeping 0.4/1.4 of their F_v,Rd (Table 3.4 with F_t,Ed = F_t,Rd),
// F_v,Rd = 0.6 f_ub A / gamma_M2 with the shank in the shear plane (A = pi 8^2).
TEST_F(Component_Values, FourBoltsPerRowShear)
{
    Set_Position({0, 5, 1, "HEAA200", "M16", 10, 15.0, 200.0, 210.0, 45.0, {115.0}, 10.0, 55.0, 45.0, 4.0, 4.0});
    Compute();
    ASSERT_GE(Unit_Cases.size(), 2u);
    const double F_v_Rd = 0.6 * 800.0 * PI * 64.0 / GAMMA_M2;   // 77.21 kN
    EXPECT_NEAR(F_v_Rd / 1e3, 77.21, 0.005);
    const double V_j_Rd = 2 * 2 * F_v_Rd * (1.0 - 1.0 / 1.4);   // 88.2 kN
    EXPECT_NEAR(Case(0).V_j_Rd, V_j_Rd, 1e-3 * V_j_Rd);
    EXPECT_NEAR(Case(1).V_j_Rd, V_j_Rd, 1e-3 * V_j_Rd);
}

// The same splice with a 25 mm plate, M_j,Rd of both signs. EN 1993-1-8 treats rows of two bolts
// only; a row of four takes the rule the program states for it (flange-side row: l_eff,cp = 4 pi m,
// two circular patterns on each side of the web; l_eff,nc = alpha m with e from the inner bolt,
// e = w_2 + e_2), and a row beside the compression flange keeps its two inner bolts.
//   HEAA 200: h = 186, t_w = 5.5, t_f = 8 mm; m = (55 - 5.5)/2 - 0.8 * 4 * sqrt2 = 20.23 mm
//   row 1 (four bolts, 35 mm below the beam's top edge): m_2 = 35 - 8 - 0.8 * 4 * sqrt2 = 22.47,
//     e = 45 + 27.5 = 72.5: lambda_1 = 20.23/92.73 = 0.218, lambda_2 = 22.47/92.73 = 0.242, left of
//     the curve alpha = 8 (lambda_1 = 0.383 there): alpha = 8, l_eff = min(4 pi m, 8 m) = 161.8 mm
//     beam web in tension (6.2.6.8): 161.8 * 5.5 * 235 = 209.1 kN, its welds
//     sqrt2 * 4 * 161.8 * 360 / (0.8 * 1.25) = 329.5 kN; the plate's T-stub lies above
//   row 2 (two inner bolts, beside the compression flange: an end row without alpha):
//     l_eff = min(2 pi m, 4 m + 1.25 e) = min(127.1, 171.5) = 127.1 mm, beam web
//     127.1 * 5.5 * 235 = 164.2 kN below the plate's mode 3, 2 F_t,Rd = 2 * 0.9 * 800 * 157 / 1.25 =
//     180.9 kN; no group of a four-bolt row
//   6.2.7.2(9) does not reduce row 2: its 1.9 F_t,Rd is the limit of a row of two bolts; the
//     program's limit for a row of four is 3.5 F_t,Rd = 3.5 * 90.4 = 316.5 kN > 209.1 kN
//   compression flange (6.2.6.7): 458.2 kN > 209.1 + 164.2 kN
//   M+ (compression at the lower flange's centre, 182 mm below the top): h = 147, 32 mm
//     M_j,Rd = 209.1 * 0.147 + 164.2 * 0.032 = 36.00 kNm
//   M- (the plate reaches 14 mm below the lower edge, rows 36 and 151 mm above it): h = 146, 31 mm
//     M_j,Rd = 209.1 * 0.146 + 164.2 * 0.031 = 35.62 kNm
TEST_F(Component_Values, FourBoltsPerRowMoment)
{
    Set_Position({0, 5, 1, "HEAA200", "M16", 10, 25.0, 200.0, 210.0, 45.0, {115.0}, 10.0, 55.0, 45.0, 4.0, 4.0});
    Compute();
    ASSERT_GE(Unit_Cases.size(), 2u);
    const double t_w = 5.5, f_y = 235.0;
    const double m = (55.0 - t_w) / 2 - 0.8 * 4.0 * SQRT2;
    const double alpha = Alpha_Of_Figure_6_11(m, 45.0 + 27.5, 35.0 - 8.0 - 0.8 * 4.0 * SQRT2);
    EXPECT_NEAR(alpha, 8.0, 1e-6);
    const double F_1 = std::min(4 * PI * m, alpha * m) * t_w * f_y / GAMMA_M0;
    const double F_2 = std::min(2 * PI * m, 4 * m + 1.25 * 72.5) * t_w * f_y / GAMMA_M0;
    EXPECT_NEAR(F_1 / 1e3, 209.1, 0.05);
    EXPECT_NEAR(F_2 / 1e3, 164.2, 0.05);
    const double h_plus[2] = {147.0, 32.0}, h_minus[2] = {146.0, 31.0};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "M+" : "M-");
        const Joint_Side_Result_Record &c = Case(k);
        const double *h = k == 0 ? h_plus : h_minus;
        // Each row governed by the beam web (component 8).
        EXPECT_NEAR(c.F_t_wb_Rd_row[0], F_1, 1e-3 * F_1);
        EXPECT_NEAR(c.F_tr_Rd[0], F_1, 1e-3 * F_1);
        EXPECT_NEAR(c.F_t_wb_Rd_row[1], F_2, 1e-3 * F_2);
        EXPECT_NEAR(c.F_tr_Rd[1], F_2, 1e-3 * F_2);
        EXPECT_GT(c.F_t_ep_Rd_row[0], F_1);
        EXPECT_GT(c.F_t_ep_Rd_row[1], F_2);
        const double M = F_1 * h[0] + F_2 * h[1];
        EXPECT_NEAR(c.M_j_Rd, M, 1e-3 * M);
    }
    EXPECT_NEAR(Case(0).M_j_Rd / 1e6, 36.00, 0.01);
    EXPECT_NEAR(Case(1).M_j_Rd / 1e6, 35.62, 0.01);
}

// The splice of sample 3, HE 400 B beams (S235, M24 HV 10.9, arrangement 22): plate 25 x 300 x
// 560 mm, 80 mm beyond each flange, rows 40, 145, 280, 415 and 520 mm from its upper edge; gauge
// w = 90 mm between the inner bolts, w_2 = 65 mm to the outer ones, e_2 = (300 - 90)/2 - 65 = 40 mm;
// rows 1 and 2 of four bolts, rows 3 to 5 of the two inner ones; a_f = 12, a_w = 7 mm.
struct Sample_3_Hand {
    Rolled_I beam{400.0, 300.0, 13.5, 24.0, 27.0};
    double f_y = 235.0, f_u = 360.0, t_p = 25.0, b_p = 300.0, w = 90.0, w_2 = 65.0, e_2 = 40.0, a_f = 12.0;
    double d = 24.0, d_0 = 26.0, A_s = 353.0, d_w = 44.0;
    double F_t_Rd() const { return 0.9 * 1000.0 * A_s / GAMMA_M2; }                         // Table 3.4
    // Shear through the shank (the plates are 2 x 25 mm thick): alpha_v = 0.6, A = pi d^2/4.
    double F_v_Rd() const { return 0.6 * 1000.0 * PI * d * d / 4 / GAMMA_M2; }
    // Bearing of one bolt (Table 3.4): k_1 alpha_b f_u d t / gamma_M2.
    double F_b_Rd(double k_1, double alpha_b) const { return k_1 * alpha_b * f_u * d * t_p / GAMMA_M2; }
};

// Tension with the moment of the upper extension (unit case 3). A side in tension counts only the
// inner bolts of a row of four (the rows of EN 1993-1-8 6.2.7.2 are rows of two), so row 1 in the
// extension is the T-stub of its two inner bolts (Table 6.6, bolt row outside the tension flange):
//   m_x = 80 - 40 - 0.8 * 12 * sqrt2 = 26.42, e_x = 40, e = (300 - 90)/2 = 105 (the inner bolts'
//   edge distance), w = 90, b_p = 300: l_eff,cp = min(2 pi m_x, pi m_x + w, pi m_x + 2e) = 166.0,
//   l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x)
//   = min(155.7, 182.8, 150, 122.8) = 122.8 mm; F_t,Rd = 0.9 * 1000 * 353 / 1.25 = 254.16 kN,
//   n = min(e_x, 1.25 m_x) = 33.03, M_pl = 0.25 * 122.85 * 25^2 * 235 = 4.511 kNm:
//   mode 1 (method 2, e_w = 44/4 = 11) 1001 kN, mode 2 (2 * 4.511e6 + 33.03 * 508.3e3) / 59.45
//   = 434.1 kN, mode 3 508.3 kN: 434.1 kN, below 1.9 F_t,Rd = 482.9 kN.
// Row 2, its inner bolts below the tension flange: m = (90 - 13.5)/2 - 0.8 * 7 * sqrt2 = 30.33,
//   m_2 = 145 - 104 - 0.8 * 12 * sqrt2 = 27.42, alpha of Figure 6.11; l_eff,1 = min(2 pi m, alpha m):
//   mode 2 lies above mode 3, the bolts' 2 F_t,Rd = 508.3 kN.
// The list says of both rows that their two inner bolts are counted.
TEST_F(Component_Values, SampleThreeRowsOfFourInTension)
{
    List_Capture list;
    Compute_Sample_3(list.file);
    ASSERT_GE(Unit_Cases.size(), 3u);
    const Sample_3_Hand hand;
    const double m_x = 80.0 - 40.0 - 0.8 * hand.a_f * SQRT2, e_x = 40.0, e = (hand.b_p - hand.w) / 2;
    const double l_cp = std::min({2 * PI * m_x, PI * m_x + hand.w, PI * m_x + 2 * e});
    const double l_nc = std::min({4 * m_x + 1.25 * e_x, e + 2 * m_x + 0.625 * e_x, 0.5 * hand.b_p,
                                  0.5 * hand.w + 2 * m_x + 0.625 * e_x});
    EXPECT_NEAR(l_nc, 122.85, 0.01);
    const T_Stub extension{hand.t_p, hand.f_y, m_x, e_x, hand.F_t_Rd(), hand.d_w / 4};
    const double F_1 = extension.F_T_Rd(std::min(l_cp, l_nc), l_nc, 1);
    EXPECT_NEAR(F_1 / 1e3, 434.1, 0.05);
    const double m = (hand.w - hand.beam.t_w) / 2 - 0.8 * 7.0 * SQRT2;
    const double alpha = Alpha_Of_Figure_6_11(m, e, 145.0 - 80.0 - hand.beam.t_f - 0.8 * hand.a_f * SQRT2);
    const T_Stub inner{hand.t_p, hand.f_y, m, e, hand.F_t_Rd(), hand.d_w / 4};
    const double F_2 = inner.F_T_Rd(std::min(2 * PI * m, alpha * m), alpha * m, 1);
    EXPECT_NEAR(F_2 / 1e3, 508.3, 0.05);
    const Joint_Side_Result_Record &tension = Case(2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(tension.row_shear_bolts[r], 4) << r;
        EXPECT_EQ(tension.row_bolts[r], 2) << r;
        EXPECT_EQ(tension.row_flag[r], 1) << r;
    }
    EXPECT_NEAR(tension.F_tr_Rd_before_compression[0], F_1, 1e-3 * F_1);
    EXPECT_NEAR(tension.F_tr_Rd_before_compression[1], F_2, 1e-3 * F_2);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("= 434.1 kN  (von 4 Schrauben nur die 2 inneren angesetzt)")), std::string::npos);
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("= 508.3 kN  (von 4 Schrauben nur die 2 inneren angesetzt)")), std::string::npos);
}

// The shear of each row of the same splice under M+ with V > 0 (unit case 1): the simplified rule
// of the typed joints counts two bolts of every row in shear, each the smaller of F_v,Rd and its
// bearing on either end plate (EN 1993-1-8 3.7(1)), and keeps 1 - 1/1.4 of it for bolts also in
// tension (Table 3.4 with F_t,Ed = F_t,Rd, 6.2.2(2)).
//   F_v,Rd = 0.6 * 1000 * pi * 24^2/4 / 1.25 = 217.15 kN (shank in the shear plane).
//   The bolts bear on this end plate towards its upper edge, on the other beam's end plate towards
//   its lower edge. A row of four has its outer bolt e_2 = 40 from the edge and w_2 = 65 from its
//   neighbour: k_1 = min(2.8 * 40/26 - 1.7 = 2.608, 1.4 * 65/26 - 1.7 = 1.80, 2.5) = 1.80; the two
//   inner bolts of rows 3 to 5 stand 105 mm from the edge, 90 mm apart: k_1 = min(9.61, 3.15,
//   2.5) = 2.5.
//   Row 1 (four bolts) on this plate: e_1 = 40 at its upper end, alpha_b = 40/(3 * 26) = 0.513:
//     F_b,Rd = 1.80 * 0.513 * 360 * 24 * 25 / 1.25 = 159.5 kN < F_v,Rd: bearing governs,
//     F_vr,Rd = 0.286 * 2 * 159.5 = 91.1 kN (on the other plate p_1 = 105: alpha_b = 1, 311.0 kN).
//   Row 2 (four bolts): p_1 = 105 and 135 (alpha_b = 1): 311.0 kN > F_v,Rd: 0.286 * 2 * 217.15
//     = 124.1 kN. Rows 3 and 4: 432.0 kN: 124.1 kN. Row 5 on the other plate at its lower end,
//     e_1 = 40: 2.5 * 0.513 * 172.8 = 221.5 kN > F_v,Rd: 124.1 kN.
//   V_j,Rd = 91.1 + 4 * 124.1 = 587.5 kN. Under M- the model is turned over and the row of four
//   bolts at the extension's end is row 5: the same V_j,Rd.
TEST_F(Component_Values, SampleThreeShearOfEachRow)
{
    List_Capture list;
    Compute_Sample_3(list.file);
    ASSERT_GE(Unit_Cases.size(), 2u);
    const Sample_3_Hand hand;
    const double f = 1.0 - 1.0 / 1.4;
    const double F_v = hand.F_v_Rd();
    EXPECT_NEAR(F_v / 1e3, 217.15, 0.005);
    const double k_four = std::min({2.8 * 40.0 / hand.d_0 - 1.7, 1.4 * 65.0 / hand.d_0 - 1.7, 2.5});
    const double F_b_1 = hand.F_b_Rd(k_four, 40.0 / (3 * hand.d_0));
    EXPECT_NEAR(F_b_1 / 1e3, 159.5, 0.05);
    EXPECT_GT(hand.F_b_Rd(2.5, 40.0 / (3 * hand.d_0)), F_v);   // row 5 at the other plate's end
    EXPECT_GT(hand.F_b_Rd(k_four, 1.0), F_v);                  // row 2
    const double F_vr_1 = f * 2 * F_b_1, F_vr_2 = f * 2 * F_v;
    EXPECT_NEAR(F_vr_1 / 1e3, 91.1, 0.05);
    EXPECT_NEAR(F_vr_2 / 1e3, 124.1, 0.05);
    const Joint_Side_Result_Record &plus = Case(0);
    EXPECT_NEAR(plus.F_vr_Rd[0], F_vr_1, 1e-3 * F_vr_1);
    for (int r = 1; r < 5; ++r) EXPECT_NEAR(plus.F_vr_Rd[r], F_vr_2, 1e-3 * F_vr_2) << r;
    EXPECT_NEAR(plus.V_j_Rd, F_vr_1 + 4 * F_vr_2, 1e-3 * plus.V_j_Rd);
    EXPECT_NEAR(Case(1).V_j_Rd, F_vr_1 + 4 * F_vr_2, 1e-3 * plus.V_j_Rd);
    EXPECT_NEAR(Case(1).F_vr_Rd[4], F_vr_1, 1e-3 * F_vr_1);
    // How each value is formed, beside it, with the digits whose product gives it: 0.2857·2·159.5 =
    // 91.14 and 0.2857·2·217.1 = 124.05 (with 0.286: 91.23 and 124.18, a tenth off).
    const std::string text = list.Text();
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("= 91.1 kN\xCEt= 0.2857\xCE/.\xCEr" "2\xCE/.\xCErF\xCE\\b,Rd\xCEr = 0.2857\xCE/.\xCEr" "2\xCE/.\xCEr"
                              "159.5 kN  (2 von 4 Schrauben, Lochleibung Stirnblech)")),
              std::string::npos);
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("= 124.1 kN\xCEt= 0.2857\xCE/.\xCEr" "2\xCE/.\xCErF\xCE\\v,Rd\xCEr = 0.2857\xCE/.\xCEr" "2\xCE/.\xCEr"
                              "217.1 kN  (2 Schrauben, Abscheren)")),
              std::string::npos);
}

// An extended splice of an IPE 300 (S235, M20 HV 10.9): plate 20 x 150 x 430 mm, 65 mm beyond
// each flange, rows 35, 110, 215, 320 and 395 mm from its upper edge, gauge w = 70 mm, a_f = 5,
// a_w = 4 mm. Moment with the upper extension in tension:
//   row 1 in the extension (Table 6.6): m_x = 30 - 0.8 * 5 * sqrt2 = 24.34, e_x = 35, l_eff,1 =
//     l_eff,2 = min(146.5, 75) = 75 mm (0.5 b_p); T-stub with n = min(e_x, 1.25 m_x) = 30.43:
//     M_pl = 0.25 * 75 * 20^2 * 235 = 1.7625 kNm; mode 1 (method 2, e_w = 37/4):
//     (8 * 30.43 - 2 * 9.25) * 1.7625e6 / (2 * 24.34 * 30.43 - 9.25 * 54.77) = 406.7 kN;
//     mode 2 (2 * 1.7625e6 + 30.43 * 352.8e3) / 54.77 = 260.4 kN; mode 3 352.8 kN: 260.4 kN
//     (below 1.9 F_t,Rd = 335.2 kN: no linear rule)
//   row 2 below the tension flange: beam web 169.2 * 7.1 * 235 = 282.3 kN (l_eff = 2 pi m below
//     alpha m = 174.4 mm) below the plate's mode 2 (331.3 kN)
//   compression flange (6.2.6.7): W_pl f_y / (h - t_f) = 628.4e3 * 235 / 289.3 = 510.5 kN <
//     260.4 + 282.3: row 2 keeps 510.5 - 260.4 = 250.1 kN, rows 3 to 5 nothing
//   h_1 = 65 + 300 - 5.35 - 35 = 324.65, h_2 = 249.65 mm:
//   M_j,Rd = 260.36 * 0.32465 + 250.06 * 0.24965 = 146.95 kNm, the same for the other sign.
// S_j,ini (6.3.3.1, Table 6.11): rows 1 to 4 lie above the centre of compression; the plate's rows
// have the smallest effective lengths of the extended plate on the HE 180 B column (the same
// plate): 75, 148.1, 105, 131.3 mm; k_5 = 0.9 l t_p^3 / m^3 = 37.43, 54.62, 38.73, 48.45 mm (m_x
// for row 1), k_10 = 1.6 * 245 / (2 * 20 + 2 * 4 + (12.5 + 16)/2) = 6.297 mm, k_eff,r =
// 1 / (2/k_5 + 1/k_10) = 4.712, 5.117, 4.752, 4.998 mm; with h_r = 324.65, 249.65, 144.65,
// 39.65 mm: z_eq = 249.90 mm, k_eq = 14.777 mm, S_j,ini = E z_eq^2 k_eq = 193796 kNm/rad.
TEST_F(Component_Values, ExtendedSplice)
{
    Set_Position({0, 6, 1, "IPE300", "M20", 2, 20.0, 150.0, 430.0, 35.0, {75.0, 105.0, 105.0, 75.0}, 65.0, 70.0, 0.0, 5.0, 4.0});
    Compute();
    ASSERT_GE(Unit_Cases.size(), 3u);
    const IPE300 beam;
    const double f_y = 235.0, F_t_Rd = 0.9 * 1000.0 * 245.0 / GAMMA_M2;
    const double m_x = 30.0 - 0.8 * 5.0 * SQRT2, e_x = 35.0, w = 70.0, e = 40.0, b_p = 150.0;
    const double l_cp = std::min({2 * PI * m_x, PI * m_x + w, PI * m_x + 2 * e});
    const double l_nc = std::min({4 * m_x + 1.25 * e_x, e + 2 * m_x + 0.625 * e_x, 0.5 * b_p, 0.5 * w + 2 * m_x + 0.625 * e_x});
    const T_Stub extension{20.0, f_y, m_x, e_x, F_t_Rd, 37.0 / 4};
    const double F_1 = extension.F_T_Rd(std::min(l_cp, l_nc), l_nc, 1);
    const double m = (w - beam.t_w) / 2 - 0.8 * 4.0 * SQRT2;
    const double F_wb_2 = 2 * PI * m * beam.t_w * f_y / GAMMA_M0;
    const double F_c_fb = beam.W_pl() * f_y / GAMMA_M0 / (beam.h - beam.t_f);
    EXPECT_NEAR(F_1 / 1e3, 260.4, 0.05);
    EXPECT_NEAR(F_wb_2 / 1e3, 282.3, 0.05);
    EXPECT_NEAR(F_c_fb / 1e3, 510.5, 0.1);
    const double h_1 = 65.0 + beam.h - beam.t_f / 2 - 35.0, h_2 = h_1 - 75.0;
    const double M = F_1 * h_1 + (F_c_fb - F_1) * h_2;
    EXPECT_NEAR(M / 1e6, 146.95, 0.01);
    const Extended_On_HEB180_Hand plate;
    const double k_10 = 1.6 * 245.0 / (2 * 20.0 + 2 * 4.0 + (12.5 + 16.0) / 2);
    double kh = 0.0, khh = 0.0;
    for (int r = 0; r < 4; ++r) {
        const double m_5 = r == 0 ? m_x : plate.m_ep();
        const double k_5 = 0.9 * plate.l_ep(r) * std::pow(20.0 / m_5, 3);
        const double k_eff = 1.0 / (2.0 / k_5 + 1.0 / k_10), h_r = h_1 - (Extended_On_HEB180_Hand::r_edge[r] - 35.0);
        kh += k_eff * h_r;
        khh += k_eff * h_r * h_r;
    }
    const double z_eq = khh / kh, S_j_ini = E_STEEL * z_eq * z_eq * (kh / z_eq);
    EXPECT_NEAR(z_eq, 249.90, 0.01);
    EXPECT_NEAR(S_j_ini / 1e6, 193796.3, 0.5);
    EXPECT_NEAR(Case(0).S_j_ini, S_j_ini, 1e-3 * S_j_ini);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "M+" : "M-");
        const Joint_Side_Result_Record &c = Case(k);
        // Row 1: the end plate; row 2: the compression flange below its beam web; rows 3 to 5 nothing.
        EXPECT_NEAR(c.F_t_ep_Rd_row[0], F_1, 1e-3 * F_1);
        EXPECT_NEAR(c.F_tr_Rd[0], F_1, 1e-3 * F_1);
        EXPECT_NEAR(c.F_t_wb_Rd_row[1], F_wb_2, 1e-3 * F_wb_2);
        EXPECT_NEAR(c.F_c_fb_Rd_lower, F_c_fb, 1e-3 * F_c_fb);
        EXPECT_NEAR(c.F_tr_Rd[1], F_c_fb - F_1, 1e-3 * F_1);
        for (int r = 2; r < 5; ++r) EXPECT_NEAR(c.F_tr_Rd[r], 0.0, 1.0) << "row " << r + 1;
        EXPECT_NEAR(c.M_j_Rd, M, 1e-3 * M);
    }
}

// k_eff,r of a bolt row of an end plate on a column flange (6.3.3.1(2)): k_3 = 0.7 l_fc t_wc / d_c,
// k_4 = 0.9 l_fc t_fc^3 / m_c^3, k_5 = 0.9 l_ep t_p^3 / m_p^3, k_10 = 1.6 A_s / L_b.
struct Row_On_Column {
    double t_wc, t_fc, m_c, d_c, t_p, k_10;
    double k_eff(double l_fc, double l_ep, double m_p) const
    {
        const double k_3 = 0.7 * l_fc * t_wc / d_c;
        const double k_4 = 0.9 * l_fc * std::pow(t_fc / m_c, 3);
        const double k_5 = 0.9 * l_ep * std::pow(t_p / m_p, 3);
        return 1.0 / (1 / k_3 + 1 / k_4 + 1 / k_5 + 1 / k_10);
    }
};

// Catalogue row 10049 (S235, M20 HV 10.9): the flush end plate of an IPE 300, plate 20 x 160 x 320
// mm, 10 mm beyond each flange, rows 55, 160, 265 mm from its upper edge, gauge w = 105 mm, a_f = 5,
// a_w = 4 mm, on an unstiffened HE 300 B column (h = b = 300, t_w = 11, t_f = 19, r = 27 mm), one
// beam (beta = 1). S_j,ini by EN 1993-1-8 6.3 with mu = 1, all three rows in tension:
//   h_r = 10 + 300 - 10.7/2 - 55, - 160, - 265 = 249.65, 144.65, 39.65 mm
//   column flange (Table 6.4, the column continues): m = 52.5 - 5.5 - 0.8 * 27 = 25.4, e = 97.5;
//     alone 2 pi m = 159.59, 4 m + 1.25 e = 223.48; end row of a group pi m + p = 184.80,
//     2 m + 0.625 e + 0.5 p = 164.24; inner row 2p = 210, p = 105:
//     l_eff = 159.59, 105, 159.59 mm (Table 6.11: smallest alone or in a group)
//   end plate (Table 6.6): m = (105 - 7.1)/2 - 0.8 * 4 * sqrt2 = 44.42, e = (160 - 105)/2 = 27.5;
//     row 1 below the tension flange: m_2 = 55 - 10 - 10.7 - 0.8 * 5 * sqrt2 = 28.64,
//     lambda_1 = 0.618, lambda_2 = 0.398, alpha = 5.308: min(2 pi m = 279.13, alpha m = 235.82,
//     pi m + p = 244.56, 0.5 p + alpha m - (2m + 0.625e) = 182.28) = 182.28;
//     row 2 inner: min(279.13, 4m + 1.25e = 212.07, 2p = 210, p = 105) = 105;
//     row 3 an end row: min(279.13, 212.07, 244.56, 2m + 0.625e + 0.5p = 158.54) = 158.54
//   d_c = 300 - 2 (19 + 27) = 208; L_b = 19 + 20 + 2 * 4 + (12.5 + 16)/2 = 61.25 mm
//   k_3 = 0.7 l t_wc / d_c = 5.908, 3.887, 5.908; k_4 = 0.9 l t_fc^3 / m^3 = 60.12, 39.55, 60.12;
//   k_5 = 0.9 l t_p^3 / m^3 = 14.969, 8.623, 13.019; k_10 = 1.6 * 245 / 61.25 = 6.4 mm;
//   k_eff,r = 2.4453, 1.8026, 2.3869 mm; z_eq = 200.73 mm, k_eq = 4.8118 mm
//   A = 2 * 300 * 19 + 262 * 11 + (4 - pi) 27^2 = 14907.8, A_vc = A - 2 b t_f + (t_w + 2r) t_f =
//     4742.8 mm^2 (above 1.2 h_w t_w = 3458.4); k_1 = 0.38 A_vc / (beta z_eq) = 8.979 mm
//   b_eff,c,wc = t_fb + 2 sqrt2 a_f + 5 (t_fc + r_c) + s_p, s_p = 20 + min(20, 10 - sqrt2 * 5) =
//     22.93: 10.7 + 14.14 + 230 + 22.93 = 277.77 mm; k_2 = 0.7 * 277.77 * 11 / 208 = 10.283 mm
//   S_j,ini = 210000 * 200.73^2 / (1/8.979 + 1/10.283 + 1/4.8118) = 20317.5 kNm/rad
TEST_F(Component_Values, FlushPlateOnAnHEB300ColumnStiffness)
{
    On_Column(10049, 0, 6, "HEB300", 0);
    ASSERT_GE(Unit_Cases.size(), 1u);
    const Joint_Side_Result_Record &plus = Case(0);
    const double h_c = 300.0, b_c = 300.0, t_wc = 11.0, t_fc = 19.0, r_c = 27.0, t_wb = 7.1, t_fb = 10.7;
    const double t_p = 20.0, b_p = 160.0, w = 105.0, e_1 = 55.0, p = 105.0, u = 10.0, a_f = 5.0, a_w = 4.0;
    const double m_c = w / 2 - t_wc / 2 - 0.8 * r_c, e_c = (b_c - w) / 2;
    const double fc_alone = std::min(2 * PI * m_c, 4 * m_c + 1.25 * e_c);
    const double fc_end = std::min({fc_alone, PI * m_c + p, 2 * m_c + 0.625 * e_c + 0.5 * p});
    const double fc_inner = std::min({fc_alone, 2 * p, p});
    const std::vector<double> l_fc = {fc_end, fc_inner, fc_end};
    const double m_p = (w - t_wb) / 2 - 0.8 * a_w * SQRT2, e_p = (b_p - w) / 2;
    const double alpha = Alpha_Of_Figure_6_11(m_p, e_p, e_1 - u - t_fb - 0.8 * a_f * SQRT2);
    EXPECT_NEAR(alpha, 5.308, 5e-4);
    const double ep_plain = std::min(2 * PI * m_p, 4 * m_p + 1.25 * e_p);
    const std::vector<double> l_ep = {
        std::min({2 * PI * m_p, alpha * m_p, PI * m_p + p, 0.5 * p + alpha * m_p - (2 * m_p + 0.625 * e_p)}),
        std::min({ep_plain, 2 * p, p}),
        std::min({ep_plain, PI * m_p + p, 2 * m_p + 0.625 * e_p + 0.5 * p})};
    EXPECT_NEAR(l_fc[0], 159.59, 0.005);
    EXPECT_NEAR(l_ep[0], 182.28, 0.005);
    EXPECT_NEAR(l_ep[2], 158.54, 0.005);
    const double d_c = h_c - 2 * (t_fc + r_c);
    const double k_10 = 1.6 * 245.0 / (t_fc + t_p + 2 * 4.0 + (12.5 + 16.0) / 2);
    const Row_On_Column row{t_wc, t_fc, m_c, d_c, t_p, k_10};
    std::vector<double> k_eff(3), h(3);
    for (int r = 0; r < 3; ++r) {
        k_eff[r] = row.k_eff(l_fc[r], l_ep[r], m_p);
        h[r] = u + 300.0 - t_fb / 2 - (e_1 + r * p);
        EXPECT_NEAR(plus.l_eff_fc_stiff_row[r], l_fc[r], 0.05) << "row " << r + 1;
        // alpha m of row 1 is read off the curve of Figure 6.11 to 0.1 %.
        EXPECT_NEAR(plus.l_eff_ep_stiff_row[r], l_ep[r], 1e-3 * l_ep[r]) << "row " << r + 1;
    }
    const Equivalent_Row eq = Equivalent_Of_Rows(k_eff, h);
    EXPECT_NEAR(eq.z_eq, 200.73, 0.005);
    EXPECT_NEAR(eq.k_eq, 4.8118, 5e-5);
    const double A_vc = Rolled_A_vc(h_c, b_c, t_wc, t_fc, r_c);
    EXPECT_NEAR(A_vc, 4742.8, 0.05);
    EXPECT_NEAR(plus.beta_j, 1.0, 1e-9);
    const double k_1 = 0.38 * A_vc / eq.z_eq;
    const double b_eff_c = t_fb + 2 * SQRT2 * a_f + 5 * (t_fc + r_c) + t_p + std::min(t_p, u - SQRT2 * a_f);
    const double k_2 = 0.7 * b_eff_c * t_wc / d_c;
    const double S_j_ini = E_STEEL * eq.z_eq * eq.z_eq / (1 / k_1 + 1 / k_2 + 1 / eq.k_eq);
    EXPECT_NEAR(S_j_ini / 1e6, 20317.5, 0.1);
    EXPECT_NEAR(plus.S_j_ini, S_j_ini, 1e-3 * S_j_ini);
    // The position's stiffness as the record keeps it, in MNm/rad.
    EXPECT_NEAR(record.S_j_ini, S_j_ini / 1e9, 1e-3 * S_j_ini / 1e9);
}

// Catalogue row 10062 of S355 / 8.8 (M22 HV: A_s = 303 mm^2, washers 4 mm, head 14, nut 18 mm): the
// end plate of an IPE 400 (h = 400, t_w = 8.6, t_f = 13.5 mm) extended 75 mm above it, 20 x 180 x
// 490 mm, rows 40, 125, 275, 425 mm from its upper edge, gauge w = 110 mm, a_f = 8, a_w = 5 mm, on an
// HE 400 B column (h = 400, b = 300, t_w = 13.5, t_f = 24, r = 27 mm) with horizontal stiffeners at
// both beam flanges (t_s = t_fb = 13.5 mm, welded to the column flanges with a_f). Table 6.10: the
// stiffener in compression makes k_2 infinite; the web panel stays unstiffened in shear (k_1) and,
// the connection being bolted, the column web in tension keeps k_3 = 0.7 b_eff,t,wc t_wc / d_c with
// b_eff,t,wc from Table 6.5. S_j,ini with mu = 1, all four rows in tension:
//   h_r = 75 + 400 - 13.5/2 - 40, - 125, - 275, - 425 = 428.25, 343.25, 193.25, 43.25 mm
//   column flange (Table 6.5): m = 55 - 6.75 - 0.8 * 27 = 26.65, e = 95; the stiffeners at 81.75
//     and 468.25 mm, m_2 = distance - 13.5/2 - 0.8 * 8 * sqrt2 = 25.95 (row 1), 27.45 (rows 2 and
//     4): lambda_1 = 0.219, alpha = 8; 2 pi m = 167.45 governs every row beside a stiffener
//     (alpha m = 213.2, pi m + p = 233.7, 0.5 p + alpha m - (2m + 0.625e) = 175.5 with p = 150;
//     row 4 as a plain end row: 4m + 1.25e = 225.4, 2m + 0.625e + 0.5p = 187.7), row 3 inside the
//     group 2-4: p = 150: l_eff = 167.45, 167.45, 150, 167.45 mm. The stiffener parts row 1 from
//     the others.
//   end plate (Table 6.6): row 1 in the extension, m_x = 75 - 40 - 0.8 * 8 * sqrt2 = 25.95,
//     e_x = 40, e = 35: min(2 pi m_x = 163.0, pi m_x + w = 191.5, pi m_x + 2e = 151.5,
//     4 m_x + 1.25 e_x = 153.8, e + 2 m_x + 0.625 e_x = 111.9, 0.5 b_p = 90,
//     0.5 w + 2 m_x + 0.625 e_x = 131.9) = 90;
//     m = (110 - 8.6)/2 - 0.8 * 5 * sqrt2 = 45.04; row 2 below the tension flange,
//     m_2 = 125 - 75 - 13.5 - 0.8 * 8 * sqrt2 = 27.45, alpha = 5.761: min(2 pi m = 283.0,
//     alpha m = 259.5, pi m + p = 291.5, 0.5 p + alpha m - (2m + 0.625e) = 222.54) = 222.54;
//     row 3 inner: min(283.0, 4m + 1.25e = 223.9, 2p = 300, p = 150) = 150;
//     row 4 an end row: min(283.0, 223.9, 291.5, 2m + 0.625e + 0.5p = 186.96) = 186.96
//   d_c = 400 - 2 (24 + 27) = 298; L_b = 24 + 20 + 2 * 4 + (14 + 18)/2 = 68; k_10 = 7.129 mm
//   k_eff,r = 2.7424, 2.5335, 2.2459, 2.4657 mm; z_eq = 344.31 mm, k_eq = 7.5071 mm
//   A_vc = 19777.8 - 2 * 300 * 24 + (13.5 + 54) * 24 = 6997.8 mm^2, k_1 = 0.38 A_vc / z_eq = 7.723
//   S_j,ini = 210000 * 344.31^2 / (1/7.723 + 1/7.5071) = 94770.3 kNm/rad
TEST_F(Component_Values, ExtendedPlateOnAStiffenedHEB400ColumnStiffness)
{
    On_Column(10062, 2, 5, "HEB400", 1);
    ASSERT_GE(Unit_Cases.size(), 1u);
    const Joint_Side_Result_Record &plus = Case(0);
    const double h_c = 400.0, b_c = 300.0, t_wc = 13.5, t_fc = 24.0, r_c = 27.0, h_b = 400.0, t_wb = 8.6, t_fb = 13.5;
    const double t_p = 20.0, b_p = 180.0, w = 110.0, e_1 = 40.0, p = 150.0, u = 75.0, a_f = 8.0, a_w = 5.0;
    const double edge[4] = {40.0, 125.0, 275.0, 425.0};
    const double weld = 0.8 * a_f * SQRT2;
    // Column flange, the stiffeners centred on the beam's flanges.
    const double m_c = w / 2 - t_wc / 2 - 0.8 * r_c, e_c = (b_c - w) / 2;
    const double top = u + t_fb / 2, bottom = u + h_b - t_fb / 2;
    const double m_2c[4] = {top - t_fb / 2 - weld - edge[0], edge[1] - top - t_fb / 2 - weld, 0.0,
                            bottom - t_fb / 2 - weld - edge[3]};
    auto beside_stiffener = [&](int r, bool in_group) {
        const double alpha = Alpha_Of_Figure_6_11(m_c, e_c, m_2c[r]);
        const double alone = std::min(2 * PI * m_c, alpha * m_c);
        return in_group ? std::min({alone, PI * m_c + p, 0.5 * p + alpha * m_c - (2 * m_c + 0.625 * e_c)}) : alone;
    };
    const double plain = std::min(2 * PI * m_c, 4 * m_c + 1.25 * e_c);
    const double row_4_plain = std::min({plain, PI * m_c + p, 2 * m_c + 0.625 * e_c + 0.5 * p});
    const std::vector<double> l_fc = {beside_stiffener(0, false), beside_stiffener(1, true), std::min({plain, 2 * p, p}),
                                      beside_stiffener(3, true)};
    // Row 4 beside the compression stiffener or taken as a plain end row: 2 pi m either way.
    EXPECT_NEAR(l_fc[3], row_4_plain, 1e-9);
    EXPECT_NEAR(l_fc[0], 167.45, 0.005);
    // End plate.
    const double m_x = u - e_1 - weld, e_p = (b_p - w) / 2;
    const double m_p = (w - t_wb) / 2 - 0.8 * a_w * SQRT2;
    const double alpha_p = Alpha_Of_Figure_6_11(m_p, e_p, edge[1] - u - t_fb - weld);
    EXPECT_NEAR(alpha_p, 5.761, 5e-4);
    const double ep_plain = std::min(2 * PI * m_p, 4 * m_p + 1.25 * e_p);
    const std::vector<double> l_ep = {
        std::min({2 * PI * m_x, PI * m_x + w, PI * m_x + 2 * e_p, 4 * m_x + 1.25 * e_1, e_p + 2 * m_x + 0.625 * e_1,
                  0.5 * b_p, 0.5 * w + 2 * m_x + 0.625 * e_1}),
        std::min({2 * PI * m_p, alpha_p * m_p, PI * m_p + p, 0.5 * p + alpha_p * m_p - (2 * m_p + 0.625 * e_p)}),
        std::min({ep_plain, 2 * p, p}),
        std::min({ep_plain, PI * m_p + p, 2 * m_p + 0.625 * e_p + 0.5 * p})};
    EXPECT_NEAR(l_ep[0], 90.0, 1e-9);
    EXPECT_NEAR(l_ep[1], 222.54, 0.005);
    EXPECT_NEAR(l_ep[3], 186.96, 0.005);
    const double d_c = h_c - 2 * (t_fc + r_c);
    const Row_On_Column row{t_wc, t_fc, m_c, d_c, t_p, 1.6 * 303.0 / (t_fc + t_p + 2 * 4.0 + (14.0 + 18.0) / 2)};
    std::vector<double> k_eff(4), h(4);
    for (int r = 0; r < 4; ++r) {
        k_eff[r] = row.k_eff(l_fc[r], l_ep[r], r == 0 ? m_x : m_p);
        h[r] = u + h_b - t_fb / 2 - edge[r];
        EXPECT_NEAR(plus.l_eff_fc_stiff_row[r], l_fc[r], 1e-3 * l_fc[r]) << "row " << r + 1;
        EXPECT_NEAR(plus.l_eff_ep_stiff_row[r], l_ep[r], 1e-3 * l_ep[r]) << "row " << r + 1;
    }
    const Equivalent_Row eq = Equivalent_Of_Rows(k_eff, h);
    EXPECT_NEAR(eq.z_eq, 344.31, 0.005);
    EXPECT_NEAR(eq.k_eq, 7.5071, 5e-5);
    const double A_vc = Rolled_A_vc(h_c, b_c, t_wc, t_fc, r_c);
    EXPECT_NEAR(plus.beta_j, 1.0, 1e-9);
    const double k_1 = 0.38 * A_vc / eq.z_eq;
    const double S_j_ini = E_STEEL * eq.z_eq * eq.z_eq / (1 / k_1 + 1 / eq.k_eq);
    EXPECT_NEAR(S_j_ini / 1e6, 94770.3, 0.1);
    EXPECT_NEAR(plus.S_j_ini, S_j_ini, 1e-3 * S_j_ini);
    EXPECT_NEAR(record.S_j_ini, S_j_ini / 1e9, 1e-3 * S_j_ini / 1e9);
}

// Sample 4 (data/sample/TV01_04.INP): the joint above (row 10062, S355 / 8.8, stiffeners) on its
// HE 400 B column of S235. The column and its stiffeners are computed with the column's grade,
// f_y = 235 N/mm² (t_f = 24 mm <= 40 mm, EN 1993-1-1 Table 3.1), beam and end plate with the
// joint's 355 N/mm² (with 355 for the column the list said V_wp,Rd = 1391.5 kN):
//   A = 197.78 cm² (profile table), A_vc = A - 2 b t_f + (t_w + 2 r) t_f = 19778 - 14400 + 67.5 * 24
//     = 6998.0 mm² (above eta h_w t_w = 352 * 13.5 = 4752 mm²)
//   V_wp,Rd = 0.9 f_y A_vc / (sqrt3 gamma_M0) = 0.9 * 235 * 6998.0 / 1.7321 = 854.5 kN (6.2.6.1(2)),
//   with the stiffeners at both beam flanges (6.2.6.1(4)): d_s = 400 - 13.5 = 386.5 mm, b_st =
//   (300 - 13.5)/2 - 2 * 8 = 127.25 mm (the width of the typed stiffener), t_st = t_fb = 13.5 mm,
//     M_pl,fc,Rd = 300 * 24²/4 * 235 = 10.152 kNm, M_pl,st,Rd = 2 * 127.25 * 13.5²/4 * 235 = 2.725 kNm,
//     V_wp,add,Rd = min(4 M_pl,fc,Rd / d_s = 105.07, 2 (M_pl,fc,Rd + M_pl,st,Rd) / d_s = 66.63) = 66.63 kN
//   V_wp,Rd = 854.5 + 66.6 = 921.2 kN
//   column web in tension beside row 1 (6.2.6.3, beta = 1): b_eff,t,wc = the flange row's
//     l_eff = 2 pi m = 167.45 mm (m = 55 - 6.75 - 0.8 * 27 = 26.65), omega_1 = 1 / sqrt(1 + 1.3
//     (167.45 * 13.5 / 6998.0)²) = 0.9384, F_t,wc,Rd = 0.9384 * 167.45 * 13.5 * 235 = 498.5 kN
// Under the position's loads combination 5 (M_Ed = 245 kNm, N_Ed = 0) governs with the stiffener in
// compression: F_c,Ed = M_Ed / z_eq = 245 / 0.34431 = 711.57 kN (z_eq of the stiffness above); per
// rib F = 0.5 F_c,Ed (b_fc - 2 r_c - t_wc) / b_fc = 275.73 kN, held at the web by H = F e_F / e_H
// with b_1 = b_st - 1.5 r_c = 86.75 mm, e_F = b_st - b_1/2 = 83.875 mm, e_H = h_c - 2 t_fc = 352 mm:
// H = 65.70 kN, F_Ed = sqrt(F² + 3 H²) = 298.30 kN against N_c,Rd = b_1 t_st f_y / gamma_M0 =
// 275.21 kN: U = 1.084. The stiffeners of S235 do not carry the S355 beam's flange force (with 355
// they did: 415.75 kN, U = 0.717).
TEST_F(Component_Values, SampleFourColumnOfItsOwnGrade)
{
    FILE *file = std::fopen(PROJECT_DATA_DIR "/sample/TV01_04.INP", "r");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Read_TypV_IM_Input(file, &record), 0);
    std::fclose(file);
    ASSERT_EQ(record.grade_index, 2);
    ASSERT_EQ(record.column.Material.Grade_Index, 0);
    const double f_y = 235.0, A = 19778.0, h_c = 400.0, b_c = 300.0, t_wc = 13.5, t_fc = 24.0, r_c = 27.0;
    const double t_fb = 13.5, a_f = 8.0, w = 110.0;
    const double A_vc = A - 2 * b_c * t_fc + (t_wc + 2 * r_c) * t_fc;
    EXPECT_NEAR(A_vc, 6998.0, 1e-9);
    const double d_s = 400.0 - t_fb, b_st = (b_c - t_wc) / 2 - 2 * a_f, t_st = t_fb;
    const double M_pl_fc = b_c * t_fc * t_fc / 4 * f_y / GAMMA_M0, M_pl_st = 2 * b_st * t_st * t_st / 4 * f_y / GAMMA_M0;
    const double V_wp = 0.9 * f_y * A_vc / (std::sqrt(3.0) * GAMMA_M0) + std::min(4 * M_pl_fc / d_s, 2 * (M_pl_fc + M_pl_st) / d_s);
    EXPECT_NEAR(V_wp / 1e3, 921.2, 0.05);
    const double b_eff = 2 * PI * (w / 2 - t_wc / 2 - 0.8 * r_c);
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b_eff * t_wc / A_vc, 2));
    const double F_t_wc = omega * b_eff * t_wc * f_y / GAMMA_M0;
    EXPECT_NEAR(F_t_wc / 1e3, 498.5, 0.05);

    // Under the position's loads: every combination's result row.
    Calc_TypV_IM_Connection(&record, nullptr, true);
    const double F_c_Ed = 245e6 / 344.31;
    const double F = 0.5 * F_c_Ed * (b_c - 2 * r_c - t_wc) / b_c;
    const double b_1 = b_st - 1.5 * r_c, H = F * (b_st - b_1 / 2) / (h_c - 2 * t_fc);
    const double U_stiffener = std::sqrt(F * F + 3 * H * H) / (b_1 * t_st * f_y / GAMMA_M0);
    EXPECT_NEAR(U_stiffener, 1.084, 5e-4);
    constexpr int U_STIFFENERS = 17;   // the order of the typed result row
    ASSERT_GE(record.result_count, 6);
    EXPECT_NEAR(record.results[4].v[U_STIFFENERS], U_stiffener, 2e-3 * U_stiffener);
    EXPECT_EQ(record.governing, 4);
    EXPECT_NEAR(record.max_utilisation, U_stiffener, 2e-3 * U_stiffener);

    // Resistances: the unit cases.
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_NONE);
    Compute();
    ASSERT_GE(Unit_Cases.size(), 1u);
    const Joint_Side_Result_Record &plus = Case(0);
    EXPECT_NEAR(plus.V_wp_Rd, V_wp, 1e-4 * V_wp);
    EXPECT_NEAR(plus.F_t_wc_Rd_row[0], F_t_wc, 1e-3 * F_t_wc);
}

}  // namespace
