// A bolted end plate of a rolled I beam on an unstiffened rolled I column (one beam, beta = 1),
// worked by hand by EN 1993-1-8 6.2 and 6.3: the bolt rows' resistances with every group of
// consecutive rows, M_j,Rd of both signs, N_j,t,Rd and S_j,ini. Independent of the program's code.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "ec3_hand.h"
#include "force_distribution_hand.h"

namespace ec3_hand {

// The bolt set of a row (two bolts) as the program's bolt table gives it: d, A_s, washer diameter
// d_w and thickness, head and nut heights, f_ub of the class.
struct Bolt_Set {
    double d, A_s, d_w, t_washer, t_head, t_nut, f_ub;
    double F_t_Rd() const { return 0.9 * f_ub * A_s / GAMMA_M2; }   // Table 3.4, k_2 = 0.9
    // Table 3.4 with the shank in the shear plane: alpha_v = 0.6, A = pi d^2 / 4.
    double F_v_Rd() const { return 0.6 * f_ub * PI * d * d / 4 / GAMMA_M2; }
};

// Effective lengths of a T-stub: circular and non-circular patterns.
struct Lengths {
    double cp, nc;
    Lengths operator+(const Lengths &o) const { return {cp + o.cp, nc + o.nc}; }
    double Smallest() const { return std::min(cp, nc); }
};

// The joint in the orientation of a case: the tension flange (of a moment) is the upper one.
// Rows are given by their distance y from the plate's upper edge; u is the plate's reach above the
// beam's upper face. Conventions of the program kept here (the effective-length rules it states):
//  - an end plate row in an extension is alone (Table 6.6, "bolt-row outside tension flange");
//    the end plate's groups end at a beam flange, the column's do not (the column knows no beam
//    flange);
//  - the first row of a group takes the smaller of the end-row and inner-row lengths (pi m + p or
//    2p; 2m + 0.625e + 0.5p or p), the last row the end-row lengths, a row inside a group 2p and p
//    with p the mean of its two pitches;
//  - the row beside a beam flange in tension takes alpha of Figure 6.11 (m_2 from the flange's
//    weld toe, 0.8 sqrt2 a_f); beside the compression flange it is a plain end row;
//  - the beam web in tension (6.2.6.8) is limited by its two fillet welds a_w over b_eff too
//    (4.5.3.2 with sigma_perp = tau_perp: sqrt2 a_w b_eff f_u / (beta_w gamma_M2)).
struct End_Plate_Joint {
    Rolled_I beam, column;
    Bolt_Set bolt;
    double f_y, f_u;        // beam and end plate
    double f_y_c;           // column
    double t_p, b_p, h_p, u, w, a_f, a_w;
    std::vector<double> y;  // bolt rows from the plate's upper edge
    bool on_column = true;  // false: a beam splice of two equal end plates
    // Horizontal column stiffeners at both beam flanges (centred on them), t_s = t_fb, each side of
    // the web b_s wide, welded with a_f to the flanges and a_w to the web; of the column's grade.
    bool stiffened = false;
    double b_s = 0.0, f_u_c = 360.0;

    int Rows() const { return int(y.size()); }
    double Leg(double a) const { return 0.8 * a * SQRT2; }
    // The same joint turned upside down: the other moment's sign.
    End_Plate_Joint Mirrored() const
    {
        End_Plate_Joint j = *this;
        j.u = h_p - u - beam.h;
        j.y.assign(y.rbegin(), y.rend());
        for (double &v : j.y) v = h_p - v;
        return j;
    }
    // Zones of a row: 0 the upper extension, 1 between the flanges, 2 the lower extension.
    int Zone(int r) const { return y[r] < u ? 0 : y[r] > u + beam.h ? 2 : 1; }
    double Pitch(int a, int b) const { return std::fabs(y[b] - y[a]); }
    // Centre of compression at the lower flange (a moment with the upper flange in tension).
    double y_c() const { return u + beam.h - beam.t_f / 2; }
    double h_r(int r) const { return y_c() - y[r]; }

    // --- end plate (Table 6.6, Figure 6.10) ---
    double m_p() const { return (w - beam.t_w) / 2 - Leg(a_w); }
    double e_p() const { return (b_p - w) / 2; }
    // The extension's row: m_x from the bolt to the flange weld's toe, e_x to the plate's edge.
    double m_x(int r) const { return Zone(r) == 0 ? u - y[r] - Leg(a_f) : y[r] - (u + beam.h) - Leg(a_f); }
    double e_x(int r) const { return Zone(r) == 0 ? y[r] : h_p - y[r]; }
    // The rows beside the flanges between them; m_2 from the flange's weld toe.
    int First_Inner() const
    {
        for (int r = 0; r < Rows(); ++r)
            if (Zone(r) == 1) return r;
        return -1;
    }
    int Last_Inner() const
    {
        for (int r = Rows() - 1; r >= 0; --r)
            if (Zone(r) == 1) return r;
        return -1;
    }
    double Alpha_Upper() const { return Alpha_Of_Figure_6_11(m_p(), e_p(), y[First_Inner()] - u - beam.t_f - Leg(a_f)); }
    double Alpha_Lower() const
    {
        return Alpha_Of_Figure_6_11(m_p(), e_p(), u + beam.h - beam.t_f - y[Last_Inner()] - Leg(a_f));
    }
    // alpha of row r when a flange beside it is in tension (the upper always, the lower in tension
    // only); 0 for a row without one.
    double Alpha_Of(int r, bool lower_in_tension) const
    {
        if (r == First_Inner()) return Alpha_Upper();
        if (lower_in_tension && r == Last_Inner()) return Alpha_Lower();
        return 0.0;
    }
    Lengths Plate_Alone(int r, bool lower_in_tension) const
    {
        const double e = e_p();
        if (Zone(r) != 1) {
            const double mx = m_x(r), ex = e_x(r);
            return {std::min({2 * PI * mx, PI * mx + w, PI * mx + 2 * e}),
                    std::min({4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, 0.5 * b_p, 0.5 * w + 2 * mx + 0.625 * ex})};
        }
        const double m = m_p(), alpha = Alpha_Of(r, lower_in_tension);
        if (alpha > 0) return {2 * PI * m, alpha * m};
        return {2 * PI * m, 4 * m + 1.25 * e};
    }
    // Tables 6.4 to 6.6, row r as the first (top) row, the last row or an inner row of the group
    // first .. last, with alpha where it stands beside a flange or stiffener.
    Lengths In_Group(int r, int first, int last, double m, double e, double alpha) const
    {
        if (r != first && r != last) return {2 * Mean_Pitch(r), Mean_Pitch(r)};
        const double p = r == first ? Pitch(r, r + 1) : Pitch(r - 1, r);
        if (alpha > 0) return {PI * m + p, 0.5 * p + alpha * m - (2 * m + 0.625 * e)};
        const Lengths end{PI * m + p, 2 * m + 0.625 * e + 0.5 * p};
        if (r == first) return {std::min(end.cp, 2 * p), std::min(end.nc, p)};
        return end;
    }
    double Mean_Pitch(int r) const { return (Pitch(r - 1, r) + Pitch(r, r + 1)) / 2; }
    Lengths Plate_Group(int first, int last, bool lower_in_tension) const
    {
        Lengths sum{0, 0};
        for (int r = first; r <= last; ++r) sum = sum + In_Group(r, first, last, m_p(), e_p(), Alpha_Of(r, lower_in_tension));
        return sum;
    }
    T_Stub Plate_T_Stub(int r) const
    {
        if (Zone(r) != 1) return {t_p, f_y, m_x(r), e_x(r), bolt.F_t_Rd(), bolt.d_w / 4};
        return {t_p, f_y, m_p(), std::min(e_p(), e_c()), bolt.F_t_Rd(), bolt.d_w / 4};
    }
    // Beam web in tension (6.2.6.8) with its welds.
    double Beam_Web(double b_eff) const
    {
        const double beta_w = f_y > 300.0 ? 0.9 : 0.8;
        return std::min(b_eff * beam.t_w * f_y / GAMMA_M0, SQRT2 * a_w * b_eff * f_u / (beta_w * GAMMA_M2));
    }

    // --- column flange (Table 6.4, unstiffened, the column continues) and column web ---
    double m_c() const { return w / 2 - column.t_w / 2 - 0.8 * column.r; }
    double e_c() const { return (column.b - w) / 2; }
    // A stiffened column (Table 6.5): the stiffeners part the rows into the parts above, between and
    // below them; the row next to a stiffener takes alpha with m_2 from the stiffener's weld toe.
    double Stiffener_y(int k) const { return k == 0 ? u + beam.t_f / 2 : u + beam.h - beam.t_f / 2; }
    int Column_Part(int r) const
    {
        if (!stiffened) return 0;
        return y[r] < Stiffener_y(0) ? 0 : y[r] < Stiffener_y(1) ? 1 : 2;
    }
    double Column_Alpha(int r) const
    {
        if (!stiffened) return 0.0;
        for (int k = 0; k < 2; ++k) {
            const double ys = Stiffener_y(k);
            bool nearest = true;
            for (int o = 0; o < Rows(); ++o)
                if (o != r && (y[o] - ys) * (y[r] - ys) > 0 && std::fabs(y[o] - ys) < std::fabs(y[r] - ys)) nearest = false;
            if (nearest)
                return Alpha_Of_Figure_6_11(m_c(), e_c(), std::fabs(y[r] - ys) - beam.t_f / 2 - Leg(a_f));
        }
        return 0.0;
    }
    Lengths Flange_Alone(int r) const
    {
        const double alpha = Column_Alpha(r);
        if (alpha > 0) return {2 * PI * m_c(), alpha * m_c()};
        return {2 * PI * m_c(), 4 * m_c() + 1.25 * e_c()};
    }
    Lengths Flange_Group(int first, int last) const
    {
        Lengths sum{0, 0};
        for (int r = first; r <= last; ++r) sum = sum + In_Group(r, first, last, m_c(), e_c(), Column_Alpha(r));
        return sum;
    }
    T_Stub Flange_T_Stub() const
    {
        return {column.t_f, f_y_c, m_c(), std::min(e_c(), e_p()), bolt.F_t_Rd(), bolt.d_w / 4};
    }
    // Column web in tension (6.2.6.3): b_eff,t,wc = the flange's l_eff, omega_1 of Table 6.3 (beta = 1).
    double Omega(double b_eff) const
    {
        return 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b_eff * column.t_w / column.A_v(), 2));
    }
    double Column_Web_Tension(double b_eff) const { return Omega(b_eff) * b_eff * column.t_w * f_y_c / GAMMA_M0; }

    // --- compression side and web panel ---
    // 6.2.6.2: b_eff,c,wc = t_fb + 2 sqrt2 a_f + 5 (t_fc + r_c) + s_p, s_p = t_p plus the plate's
    // reach beyond the flange's weld toe up to t_p (45 degree dispersion, at most 2 t_p).
    double b_eff_c_wc() const
    {
        const double reach = h_p - u - beam.h - SQRT2 * a_f;
        return beam.t_f + 2 * SQRT2 * a_f + 5 * (column.t_f + column.r) + t_p + std::clamp(reach, 0.0, t_p);
    }
    // Column web in compression, k_wc = 1 (no column stress), rho of the web's buckling.
    // With stiffeners the larger of the web alone and the stiffeners with the web between them as a
    // strut (A_st = (2 b_s + t_wc) t_s over h_wc = h_c - 2 t_fc, chi of EN 1993-1-1 6.3.1, curve c).
    double Column_Web_Compression() const
    {
        const double b = b_eff_c_wc(), t = column.t_w;
        const double lambda_p = 0.932 * std::sqrt(b * column.d() * f_y_c / (E_STEEL * t * t));
        const double rho = lambda_p <= 0.72 ? 1.0 : (lambda_p - 0.2) / (lambda_p * lambda_p);
        const double F = Omega(b) * b * t * f_y_c;
        const double web = std::min(F / GAMMA_M0, rho * F / GAMMA_M1);
        if (!stiffened) return web;
        const double width = 2 * b_s + column.t_w, A_st = width * beam.t_f, i = width / std::sqrt(12.0);
        const double lambda = (column.h - 2 * column.t_f) / (i * PI * std::sqrt(E_STEEL / f_y_c));
        const double phi = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
        const double chi = lambda <= 0.2 ? 1.0 : std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
        return std::max(web, chi * A_st * f_y_c / GAMMA_M1);
    }
    // 6.2.6.7: M_c,Rd / (h - t_fb), the beam of class 1 in bending: M_c,Rd = W_pl f_y.
    double Beam_Flange_Compression() const { return beam.W_pl() * f_y / GAMMA_M0 / (beam.h - beam.t_f); }
    // 6.2.6.1: V_wp,Rd = 0.9 f_y A_vc / (sqrt3 gamma_M0), beta = 1; stiffeners in both zones add
    // V_wp,add,Rd = 4 M_pl,fc,Rd / d_s <= (2 M_pl,fc,Rd + 2 M_pl,st,Rd) / d_s (6.2.6.1(4)), M_pl,fc =
    // b t_fc^2 / 4 f_y, M_pl,st = 2 b_s t_s^2 / 4 f_y, d_s between the stiffeners' centrelines.
    double V_wp_Rd() const
    {
        const double V = 0.9 * f_y_c * column.A_v() / (SQRT3 * GAMMA_M0);
        if (!stiffened) return V;
        const double M_fc = column.b * column.t_f * column.t_f / 4 * f_y_c, M_st = 2 * b_s * beam.t_f * beam.t_f / 4 * f_y_c;
        const double d_s = beam.h - beam.t_f;
        return V + std::min(4 * M_fc / d_s, (2 * M_fc + 2 * M_st) / d_s);
    }

    // --- 6.2.7.2: the rows' resistances ---
    // Row r alone (6.2.7.2(6)): the smallest of column flange, column web, end plate and beam web.
    double Row_Alone(int r, bool lower_in_tension) const
    {
        const Lengths ep = Plate_Alone(r, lower_in_tension);
        double f = Plate_T_Stub(r).F_T_Rd(ep.Smallest(), ep.nc, 1);
        if (Zone(r) == 1) f = std::min(f, Beam_Web(ep.Smallest()));
        if (on_column) {
            const Lengths fc = Flange_Alone(r);
            f = std::min({f, Flange_T_Stub().F_T_Rd(fc.Smallest(), fc.nc, 1), Column_Web_Tension(fc.Smallest())});
        }
        return f;
    }
    // Every group of consecutive rows in tension (6.2.7.2(8)): the column's over any rows, the end
    // plate's and the beam web's between the flanges.
    struct Group {
        int first, last;
        double F;
    };
    std::vector<Group> Groups(const std::vector<bool> &in_tension, bool lower_in_tension) const
    {
        std::vector<Group> g;
        for (int first = 0; first < Rows(); ++first)
            for (int last = first + 1; last < Rows() && in_tension[first] && in_tension[last]; ++last) {
                const int n = last - first + 1;
                if (on_column && Column_Part(first) == Column_Part(last)) {
                    const Lengths fc = Flange_Group(first, last);
                    g.push_back({first, last, std::min(Flange_T_Stub().F_T_Rd(fc.Smallest(), fc.nc, n),
                                                       Column_Web_Tension(fc.Smallest()))});
                }
                if (Zone(first) == 1 && Zone(last) == 1) {
                    const Lengths ep = Plate_Group(first, last, lower_in_tension);
                    g.push_back({first, last, std::min(Plate_T_Stub(first).F_T_Rd(ep.Smallest(), ep.nc, n),
                                                       Beam_Web(ep.Smallest()))});
                }
            }
        return g;
    }
    // Each row the smallest of its value alone and of every group that ends at it, less the rows
    // above it in that group.
    std::vector<double> Tension_Rows(const std::vector<bool> &in_tension, bool lower_in_tension) const
    {
        std::vector<double> F(Rows(), 0.0);
        const std::vector<Group> groups = Groups(in_tension, lower_in_tension);
        for (int r = 0; r < Rows(); ++r) {
            if (!in_tension[r]) continue;
            double f = Row_Alone(r, lower_in_tension);
            for (const Group &g : groups) {
                if (g.last != r) continue;
                double above = 0.0;
                for (int k = g.first; k < r; ++k) above += F[k];
                f = std::min(f, g.F - above);
            }
            F[r] = std::max(0.0, f);
        }
        return F;
    }
    std::vector<bool> Rows_Above_Compression() const
    {
        std::vector<bool> t(Rows());
        for (int r = 0; r < Rows(); ++r) t[r] = Zone(r) != 2 && h_r(r) > 0;
        return t;
    }
    double Compression_Limit() const
    {
        if (!on_column) return Beam_Flange_Compression();
        return std::min({Column_Web_Compression(), Beam_Flange_Compression(), V_wp_Rd()});
    }
    // (7): the rows from the top until the compression side's smallest limit; (9): below a row
    // above 1.9 F_t,Rd the rows follow linearly.
    std::vector<double> Rows_In_Bending() const
    {
        std::vector<double> F = Tension_Rows(Rows_Above_Compression(), false);
        const double C = Compression_Limit();
        double sum = 0.0;
        for (double &f : F) {
            f = std::max(0.0, std::min(f, C - sum));
            sum += f;
        }
        for (int x = 0; x < Rows(); ++x)
            if (F[x] > 1.9 * bolt.F_t_Rd())
                for (int r = x + 1; r < Rows(); ++r)
                    if (h_r(r) > 0) F[r] = std::min(F[r], F[x] * h_r(r) / h_r(x));
        return F;
    }
    double M_j_Rd() const
    {
        const std::vector<double> F = Rows_In_Bending();
        double M = 0.0;
        for (int r = 0; r < Rows(); ++r) M += F[r] * std::max(0.0, h_r(r));
        return M;
    }
    // Tension alone: the given rows, both flanges in tension, no compression side.
    double N_j_t_Rd(const std::vector<bool> &rows) const
    {
        const std::vector<double> F = Tension_Rows(rows, true);
        double N = 0.0;
        for (double f : F) N += f;
        return N;
    }

    // --- the beam's welds to the end plate and the shear checks of a load case ---
    // The fillet welds as a line section (EN 1993-1-8 4.5.3, the throat areas concentrated at their
    // roots, the faces of the beam): outside each flange over b, inside it on both sides of the web
    // over (b - t_w - 2r)/2, on both faces of the web over its straight part d_w = h - 2 t_f - 2r.
    double Flange_Inner_Weld() const { return (beam.b - beam.t_w - 2 * beam.r) / 2; }
    double Web_Weld() const { return beam.h - 2 * beam.t_f - 2 * beam.r; }
    double Weld_Area() const { return 2 * beam.b * a_f + 4 * Flange_Inner_Weld() * a_f + 2 * Web_Weld() * a_w; }
    double Weld_Shear_Area() const { return 2 * Web_Weld() * a_w; }
    double Weld_I() const
    {
        const double outer = beam.h / 2, inner = beam.h / 2 - beam.t_f;
        return 2 * beam.b * a_f * outer * outer + 4 * Flange_Inner_Weld() * a_f * inner * inner +
               2 * a_w * std::pow(Web_Weld(), 3) / 12;
    }
    double beta_w() const { return f_y > 300.0 ? 0.9 : 0.8; }
    // The directional method (4.5.3.2): a weld at 45 degrees to the stress sigma of the line section
    // takes sigma_perp = tau_perp = sigma / sqrt2 and the web's welds tau_par = V / A_w,z;
    // sigma_1 = sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2)) <= f_u / (beta_w gamma_M2) and
    // sigma_perp <= 0.9 f_u / gamma_M2. N in N (tension positive), M in N mm (upper face in tension
    // positive), V in N; the largest utilisation over the welds' ends.
    double U_Welds(double N, double M, double V) const
    {
        const double A = Weld_Area(), I = Weld_I(), tau = V / Weld_Shear_Area();
        const double f_1 = f_u / (beta_w() * GAMMA_M2), f_2 = 0.9 * f_u / GAMMA_M2;
        const double flange_z[2] = {beam.h / 2, beam.h / 2 - beam.t_f}, web_z = beam.h / 2 - beam.t_f - beam.r;
        double U = 0.0;
        for (double side : {1.0, -1.0}) {
            for (double z : flange_z) {
                const double sigma = std::fabs(N / A + M * side * z / I);
                U = std::max({U, SQRT2 * sigma / f_1, sigma / SQRT2 / f_2});
            }
            const double sigma = std::fabs(N / A + M * side * web_z / I);
            U = std::max({U, std::sqrt(2 * sigma * sigma + 3 * tau * tau) / f_1, sigma / SQRT2 / f_2});
        }
        return U;
    }
    // The beam web's plastic shear resistance (EN 1993-1-1 6.2.6); the typed joints take V_Ed up to
    // 0.5 V_pl,Rd (above it 6.2.8 would reduce the bending resistance).
    double V_pl_Rd() const { return beam.A_v() * f_y / (SQRT3 * GAMMA_M0); }
    // The end plate's shear resistance as the web's two fillet welds give it (4.5.3.3):
    // F_w,Rd = 2 a_w d_w f_u / (sqrt3 beta_w gamma_M2).
    double V_ep_Rd() const { return 2 * a_w * Web_Weld() * f_u / (SQRT3 * beta_w() * GAMMA_M2); }
    double N_pl_Rd() const { return beam.A() * f_y / GAMMA_M0; }

    // --- the side for the force distribution (kN, m; z from the beam's centroid upwards) ---
    // Shear of a row: its two bolts' F_v,Rd (bearing lies above it in these joints).
    // The rows in tension are those above the centre of compression (a moment) or the given ones
    // with both flanges' neighbours taking alpha (tension); the flanges take compression up to the
    // compression side's smallest limit.
    Distribution_Side Side_For_Distribution() const { return Side_For_Distribution(Rows_Above_Compression(), false); }
    Distribution_Side Side_For_Distribution(const std::vector<bool> &t, bool lower_in_tension) const
    {
        Distribution_Side s;
        const double centroid = u + beam.h / 2;
        for (int r = 0; r < Rows(); ++r)
            s.rows.push_back({(centroid - y[r]) / 1e3, t[r] ? Row_Alone(r, lower_in_tension) / 1e3 : 0.0,
                              2 * bolt.F_v_Rd() / 1e3, 0.95 * 2 * bolt.F_t_Rd() / 1e3});
        for (const Group &g : Groups(t, lower_in_tension)) s.groups.push_back({g.first, g.last, g.F / 1e3});
        s.z_bottom = -(beam.h - beam.t_f) / 2 / 1e3;
        s.z_top = -s.z_bottom;
        s.Fc_bottom = Compression_Limit() / 1e3;
        s.Fc_top = Mirrored().Compression_Limit() / 1e3;
        return s;
    }

    // --- 6.3: S_j,ini with mu = 1 ---
    // Table 6.11: each row's smallest effective length alone or in any group of rows in tension
    // (the end plate's groups end at a beam flange, the column's at a stiffener): the smallest of the
    // length alone (l) and of the row as an end row beside its neighbour above or below (pi m + p
    // and, beside a stiffener or flange with alpha, 0.5 p + alpha m - (2m + 0.625e), else 2m +
    // 0.625e + 0.5p) or as an inner row (2p, p with the mean of its two pitches).
    double Smallest_Length(double l, double m, double e, double alpha, int r, bool up, bool down) const
    {
        auto end = [&](double p) {
            return alpha > 0 ? std::min(PI * m + p, 0.5 * p + alpha * m - (2 * m + 0.625 * e))
                             : std::min(PI * m + p, 2 * m + 0.625 * e + 0.5 * p);
        };
        if (up) l = std::min(l, end(Pitch(r - 1, r)));
        if (down) l = std::min(l, end(Pitch(r, r + 1)));
        if (up && down) l = std::min({l, 2 * Mean_Pitch(r), Mean_Pitch(r)});
        return l;
    }
    double Flange_Stiffness_Length(int r, const std::vector<bool> &t) const
    {
        const bool up = r > 0 && t[r - 1] && Column_Part(r - 1) == Column_Part(r);
        const bool down = r + 1 < Rows() && t[r + 1] && Column_Part(r + 1) == Column_Part(r);
        return Smallest_Length(Flange_Alone(r).Smallest(), m_c(), e_c(), Column_Alpha(r), r, up, down);
    }
    double Plate_Stiffness_Length(int r, const std::vector<bool> &t) const
    {
        const double l = Plate_Alone(r, false).Smallest();
        if (Zone(r) != 1) return l;
        const bool up = r > 0 && t[r - 1] && Zone(r - 1) == 1, down = r + 1 < Rows() && t[r + 1] && Zone(r + 1) == 1;
        return Smallest_Length(l, m_p(), e_p(), Alpha_Of(r, false), r, up, down);
    }
    double m_for_stiffness(int r) const { return Zone(r) == 1 ? m_p() : m_x(r); }
    // k_1 = 0.38 A_vc / (beta z), k_2 = 0.7 b_eff,c,wc t_wc / d_c; per row k_3 = 0.7 l t_wc / d_c,
    // k_4 = 0.9 l t_fc^3 / m^3, k_5 = 0.9 l t_p^3 / m^3, k_10 = 1.6 A_s / L_b with L_b = t_fc + t_p +
    // two washers + (head + nut)/2; z_eq, k_eq of 6.3.3.1; S_j,ini = E z^2 / sum 1/k. A splice has
    // two end plates (k_5 twice, L_b through both plates) and no column.
    struct Stiffness {
        std::vector<double> l_fc, l_ep, k_eff, h;
        double z_eq, k_eq, k_1, k_2, S_j_ini;
    };
    Stiffness S_j_ini() const
    {
        Stiffness s{};
        const std::vector<bool> t = Rows_Above_Compression();
        const double d_c = column.d();
        const double L_b = (on_column ? column.t_f : t_p) + t_p + 2 * bolt.t_washer + (bolt.t_head + bolt.t_nut) / 2;
        const double k_10 = 1.6 * bolt.A_s / L_b;
        for (int r = 0; r < Rows(); ++r) {
            if (!t[r]) continue;
            const double l_ep = Plate_Stiffness_Length(r, t);
            const double k_5 = 0.9 * l_ep * std::pow(t_p / m_for_stiffness(r), 3);
            double flexibility = 1 / k_5 + 1 / k_10;
            if (on_column) {
                const double l_fc = Flange_Stiffness_Length(r, t);
                const double k_3 = 0.7 * l_fc * column.t_w / d_c;
                const double k_4 = 0.9 * l_fc * std::pow(column.t_f / m_c(), 3);
                flexibility += 1 / k_3 + 1 / k_4;
                s.l_fc.push_back(l_fc);
            } else {
                flexibility += 1 / k_5;
            }
            s.l_ep.push_back(l_ep);
            s.k_eff.push_back(1.0 / flexibility);
            s.h.push_back(h_r(r));
        }
        const Equivalent_Row eq = Equivalent_Of_Rows(s.k_eff, s.h);
        s.z_eq = eq.z_eq;
        s.k_eq = eq.k_eq;
        if (!on_column) {
            s.S_j_ini = E_STEEL * s.z_eq * s.z_eq * s.k_eq;
            return s;
        }
        // The web panel stays unstiffened in shear; a stiffener in compression makes k_2 infinite.
        s.k_1 = 0.38 * column.A_v() / s.z_eq;
        s.k_2 = stiffened ? 0.0 : 0.7 * b_eff_c_wc() * column.t_w / d_c;
        s.S_j_ini = E_STEEL * s.z_eq * s.z_eq / (1 / s.k_1 + (stiffened ? 0.0 : 1 / s.k_2) + 1 / s.k_eq);
        return s;
    }

    // --- the column's stiffeners under the flange forces of a load case ---
    // The flange forces from the moment and normal force about the equivalent lever arm:
    // N_t = (M_d - N_d z_bu) / z_eq, N_c = (M_d + N_d (z_eq - z_bu)) / z_eq with z_bu = (h - t_f)/2
    // (N_d > 0 compression). Each of the two stiffener plates beside the web takes F = 0.5 N (b_fc -
    // 2 r_c - t_wc) / b_fc over its contact b_1 = b_s - 1.5 r_c with its eccentric share H = F e_F /
    // e_H (e_F = b_s - b_1/2, e_H = h_c - 2 t_fc); the plate at the flange sqrt(F^2 + 3 H^2) against
    // b_1 t_s f_y, at the web F against (h_c - 2 t_fc - 3 r_c) t_s f_y / sqrt3; the welds by the
    // directional method: at the flange (a_f on both faces of b_1) sigma_perp = tau_perp =
    // F / (2 b_1 a_f sqrt2), tau_par = H / (2 b_1 a_f); at the web (a_w over the same length)
    // tau_par = F / (2 l_1 a_w); f_y, f_u and beta_w of the column's grade.
    double U_Stiffeners(double N_d, double M_d) const
    {
        if (!stiffened) return 0.0;
        const double z = S_j_ini().z_eq, z_bu = (beam.h - beam.t_f) / 2;
        const double N_t = (std::fabs(M_d) - N_d * z_bu) / z, N_c = (std::fabs(M_d) + N_d * (z - z_bu)) / z;
        const double r_R = 1.5 * column.r, b_1 = b_s - r_R, e_F = b_s - 0.5 * b_1;
        const double l_R = column.h - 2 * column.t_f, l_1 = l_R - 2 * r_R, t_s = beam.t_f;
        const double beta_w_c = f_y_c > 300.0 ? 0.9 : 0.8, f_1 = f_u_c / (beta_w_c * GAMMA_M2), f_2 = 0.9 * f_u_c / GAMMA_M2;
        double U = 0.0;
        for (double N : {N_t, N_c}) {
            const double F = 0.5 * std::max(0.0, N) * (column.b - 2 * column.r - column.t_w) / column.b, H = F * e_F / l_R;
            const double plate = std::sqrt(F * F + 3 * H * H) / (b_1 * t_s * f_y_c / GAMMA_M0);
            const double web = F / (l_1 * t_s * f_y_c / (SQRT3 * GAMMA_M0));
            const double sigma = F / (2 * b_1 * a_f), tau = H / (2 * b_1 * a_f), tau_web = F / (2 * l_1 * a_w);
            const double flange_weld = std::max(std::sqrt(2 * sigma * sigma + 3 * tau * tau) / f_1, sigma / SQRT2 / f_2);
            U = std::max({U, plate, web, flange_weld, SQRT3 * tau_web / f_1});
        }
        return U;
    }
};

}  // namespace ec3_hand
