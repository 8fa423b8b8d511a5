// Whole positions against EN 1993-1-8 and EN 1993-1-1 worked by hand: catalogue rows on unstiffened
// columns computed as resistance runs (M_j,Rd of both signs, N_j,t,Rd, S_j,ini of both signs and the
// resistances the summary prints), and the sample positions (the utilisation of every load case with
// S_j and phi_j, the resistance summary of the run without loads). The hand model is in
// end_plate_joint_hand.h, the distribution of the forces in force_distribution_hand.h; the figures
// of each position are written out beside it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "end_plate_joint_hand.h"
#include "typv_unit_cases.h"

#include "material/profile_library.h"

namespace {
using namespace ec3_hand;

// Rolled sections of EN 10365: h, b, t_w, t_f, r.
const Rolled_I IPE300{300.0, 150.0, 7.1, 10.7, 15.0};
const Rolled_I IPE400{400.0, 180.0, 8.6, 13.5, 21.0};
const Rolled_I IPE450{450.0, 190.0, 9.4, 14.6, 21.0};
const Rolled_I HEA180{171.0, 180.0, 6.0, 9.5, 15.0};
const Rolled_I HEB160{160.0, 160.0, 8.0, 13.0, 15.0};
const Rolled_I HEB280{280.0, 280.0, 10.5, 18.0, 24.0};
const Rolled_I HEB300{300.0, 300.0, 11.0, 19.0, 27.0};
const Rolled_I HEB400{400.0, 300.0, 13.5, 24.0, 27.0};

// HV sets of the program's bolt table (given data): d, A_s, d_w, washer thickness, head and nut
// heights; f_ub of class 10.9 (8.8: 800). d_w for e_w = d_w/4 (EN 1993-1-8 Table 6.2) is the
// washer's diameter, the sets having washers on both sides: M20 37 mm, M22 39 mm (the nut's width
// across corners 39.55 mm), M24 44 mm (45.2 mm).
const Bolt_Set M20{20.0, 245.0, 37.0, 4.0, 12.5, 16.0, 1000.0};
const Bolt_Set M22{22.0, 303.0, 39.0, 4.0, 14.0, 18.0, 1000.0};
const Bolt_Set M22_8_8{22.0, 303.0, 39.0, 4.0, 14.0, 18.0, 800.0};
const Bolt_Set M24{24.0, 353.0, 44.0, 4.0, 15.0, 20.0, 1000.0};

// Catalogue rows of S235 / 10.9 (EC3_TypV_IM_S235_109.dat): profile, plate t_p x b_p x h_p, bolt,
// e_1 and the pitches (the rows from the plate's upper edge), u_1 (the plate above the beam), gauge
// w, welds a_f and a_w, code (0 flush, 1 extended at the top, 2 at both ends):
//   10049  IPE300  20 160 320  M20  55 105 105          u 10  w 105  a 5 4  flush
//   10051  IPE300  20 160 430  M20  35 75 105 105 75    u 65  w 105  a 5 4  both ends (sample 2)
//   10084  IPE400  20 180 530  M20  35 75 155 155 75    u 65  w 105  a 7 4  both ends
//   10086  IPE400  25 180 485  M22  40 85 150 150       u 75  w 110  a 7 5  at the top
//   10099  IPE450  25 190 600  M22  40 85 175 175 85    u 75  w 110  a 7 5  both ends
// S235: f_y = 235, f_u = 360 N/mm^2 for beam, plate and column.
End_Plate_Joint Row_10049(const Rolled_I &column)
{
    return {IPE300, column, M20, 235.0, 360.0, 235.0, 20.0, 160.0, 320.0, 10.0, 105.0, 5.0, 4.0, {55.0, 160.0, 265.0}};
}
End_Plate_Joint Row_10051_Splice()
{
    End_Plate_Joint j{IPE300, IPE300, M20, 235.0, 360.0, 235.0, 20.0, 160.0, 430.0, 65.0, 105.0, 5.0, 4.0,
                      {35.0, 110.0, 215.0, 320.0, 395.0}};
    j.on_column = false;
    return j;
}
End_Plate_Joint Row_10084(const Rolled_I &column)
{
    return {IPE400, column, M20, 235.0, 360.0, 235.0, 20.0, 180.0, 530.0, 65.0, 105.0, 7.0, 4.0, {35.0, 110.0, 265.0, 420.0, 495.0}};
}
End_Plate_Joint Row_10086(const Rolled_I &column)
{
    return {IPE400, column, M22, 235.0, 360.0, 235.0, 25.0, 180.0, 485.0, 75.0, 110.0, 7.0, 5.0, {40.0, 125.0, 275.0, 425.0}};
}
End_Plate_Joint Row_10099(const Rolled_I &column)
{
    return {IPE450, column, M22, 235.0, 360.0, 235.0, 25.0, 190.0, 600.0, 75.0, 110.0, 7.0, 5.0, {40.0, 125.0, 300.0, 475.0, 560.0}};
}
// Sample 4: catalogue row 10062 of S355 / 8.8 (EC3_TypV_IM_S355_88.dat: IPE400 20 180 490 M22 40 85
// 150 150, u 75, w 110, a 8 5, extended at the top), S355 (f_y = 355, f_u = 490 N/mm^2) for beam and
// plate, on an HE 400 B of S235 with horizontal stiffeners at both beam flanges: the typed joint's
// stiffener t_s = t_fb = 13.5 mm, b_s = (b_c - t_wc)/2 - 2 a_f = 143.25 - 16 = 127.25 mm beside the
// web, welded with a_f and a_w, of the column's grade.
End_Plate_Joint Sample_4_Joint()
{
    End_Plate_Joint j{IPE400, HEB400, M22_8_8, 355.0, 490.0, 235.0, 20.0, 180.0, 490.0, 75.0, 110.0, 8.0, 5.0,
                      {40.0, 125.0, 275.0, 425.0}};
    j.stiffened = true;
    j.b_s = (HEB400.b - HEB400.t_w) / 2 - 2 * j.a_f;
    j.f_u_c = 360.0;
    return j;
}

// The resistances that the summary of a resistance run prints: for each action alone the largest
// load that every check of a computation with loads carries (kNm, kN):
//  - M: the distribution of the forces (the component method's rows, 6.2.7.2), the web panel in
//    shear (5.3(3): V_wp,Ed = M / z with z = z_eq of 6.3.3.1, as the lever arm of 6.2.7 allows),
//    the beam's welds and the beam's plastic moment W_pl f_y;
//  - N tension: the distribution with the rows of the tension unit case (both flanges in tension)
//    and moment equilibrium about the beam's axis, the welds, N_pl;
//  - N compression: both flanges, each at its smallest compression limit, in equilibrium (the
//    smaller of the two twice), the web panel (V_wp,Ed = N/2: the beam's force enters the column
//    above as shear), the welds, N_pl;
//  - V: 0.5 V_pl,Rd of the beam web (the typed joints stay below it, EN 1993-1-1 6.2.8) and the
//    web's welds in shear (= V_ep,Rd).
struct Summary {
    double M1, M2, N_t, N_c, V;
};
double Moment_By_Hand(const End_Plate_Joint &j)
{
    double M = Distribute_Linearised(j.Side_For_Distribution(), 0.0, 1.0, 0.0).lambda;   // kNm
    if (j.on_column) M = std::min(M, j.V_wp_Rd() * j.S_j_ini().z_eq / 1e6);
    return std::min({M, 1.0 / j.U_Welds(0.0, 1e6, 0.0), j.beam.W_pl() * j.f_y / 1e6});
}
Summary Summary_By_Hand(const End_Plate_Joint &j, const std::vector<bool> &tension_rows)
{
    Summary s{};
    s.M1 = Moment_By_Hand(j);
    s.M2 = Moment_By_Hand(j.Mirrored());
    const double N_pl = j.N_pl_Rd() / 1e3, N_w = 1e-3 / j.U_Welds(1.0, 0.0, 0.0);
    s.N_t = std::min({Distribute(j.Side_For_Distribution(tension_rows, true), 1.0, 0.0, 0.0).lambda, N_w, N_pl});
    const std::vector<bool> none(j.Rows(), false);
    s.N_c = std::min({Distribute(j.Side_For_Distribution(none, false), -1.0, 0.0, 0.0).lambda, N_w, N_pl});
    if (j.on_column) s.N_c = std::min(s.N_c, 2 * j.V_wp_Rd() / 1e3);
    s.V = std::min(0.5 * j.V_pl_Rd(), j.V_ep_Rd()) / 1e3;
    return s;
}

// A printed resistance: the largest load carried, reported rounded down to the printed 0.1; the
// hand value may differ from the program's by the roundings of the profile table (3e-4).
void Expect_Printed(double printed, double hand, const char *name)
{
    EXPECT_LE(printed, hand * (1 + 3e-4)) << name << " printed above the load the checks carry";
    EXPECT_GE(printed, hand * (1 - 3e-4) - 0.1) << name;
}

class Whole_Positions : public TypV_Unit_Case_Test {
protected:
    void Read_Sample(int n)
    {
        // The name alone in a small buffer: the path is kept whole, however deep the clone lies.
        char name[32];
        std::snprintf(name, sizeof name, "TV01_%02d.INP", n);
        const std::string path = PROJECT_DATA_DIR "/sample/" + std::string(name);
        FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        const int read = Read_TypV_IM_Input(f, &record);
        std::fclose(f);
        ASSERT_EQ(read, 0);
    }
    void On_Column(int id, const char *column)
    {
        Choose_Row(id, 0, 6);
        record.connection_type = 0;
        ASSERT_EQ(Set_Profile_By_Name(&record.column, column), 0);
        record.column.Material.Grade_Index = 0;
        record.stiffeners = 0;
        Init_Load_Cases(&record.loads, 1, LOAD_KIND_NONE);
    }
    // The utilisation of combination k as the results page forms it: the largest of the sections'
    // stress utilisations, the joint's and the second model's.
    double Final_U(int k) const
    {
        const double *v = record.results[k].v;
        return std::max({v[0], v[2], v[4], v[22], v[21]});
    }
};

// ---------------------------------------------------------------------------------------------
// Resistance runs of catalogue rows on unstiffened columns (S235, 10.9, one beam: beta = 1).
//
// The effective lengths follow the conventions the program states (end_plate_joint_hand.h); the
// groups are every group of consecutive rows in tension: on the column flange and column web
// (omega_1 of Table 6.3) across any pitch and beam flange, on the end plate and beam web between
// the flanges. Figures in kN, kNm, mm, kNm/rad.
struct Resistance_Position {
    const char *name;
    int id;
    const char *column;
    End_Plate_Joint hand;
    std::vector<bool> tension_rows;   // the rows of the tension unit case
    double M_plus, M_minus, N_t, S_plus, S_minus;   // the component method
    Summary summary;                                // the resistance summary
};

std::vector<Resistance_Position> Resistance_Positions()
{
    return {
        // IPE 300 flush on HE 160 B. Column: m = 52.5 - 4 - 0.8 * 15 = 36.5, e = 27.5, A_vc =
        // 1759.1 mm^2, V_wp,Rd = 0.9 * 235 * 1759.1 / sqrt3 = 214.8 kN. End plate: m = 44.42, e =
        // 27.5, alpha = 5.308 beside the tension flange.
        //  rows alone: the column flange, 4m + 1.25e = 180.4 mm, mode 2 (2 * 0.25 * 180.4 * 13^2 *
        //    235 + 27.5 * 352.8e3) / 64 = 207.6 kN (web 247.7, plate 289.0 / 273.5, beam web 393.5)
        //  groups (column flange, first row min(end, inner)): 1-2 and 2-3 sum l_nc = 105 + 142.7 =
        //    247.7 mm, column web omega = 0.614: 286.1 kN; 1-3 352.7 mm, omega = 0.480: 318.1 kN
        //  M+: the compression side min(F_c,wc = 229.9, F_c,fb = 510.4, V_wp = 214.8) = 214.8 kN:
        //    rows 207.6 and 7.25 at h = 249.65, 144.65 mm: M_j,Rd = 52.87 kNm (both signs alike)
        //  N_j,t,Rd: rows 207.6, 286.1 - 207.6 = 78.5, 318.1 - 286.1 = 32.0: 318.12 kN (the column
        //    web of the group 1-3)
        //  S_j,ini: l_fc = 142.7, 105, 142.7; l_ep = 182.3, 105, 158.5; k_eff = 1.960, 1.497,
        //    1.922 mm; z_eq = 200.11 mm, k_eq = 3.908, k_1 = 0.38 * 1759.1 / 200.11 = 3.341,
        //    k_2 = 10.111: S_j,ini = 210000 * 200.11^2 / (1/3.341 + 1/10.111 + 1/3.908) = 12855.3
        //  summary: M = V_wp z_eq = 214.8 * 0.20011 = 42.99 (web panel), N_t = 318.12, N_c = 2 *
        //    214.8 = 429.62 (web panel), V = 0.5 * 2568.2 * 235 / sqrt3 = 174.22 (0.5 V_pl,Rd)
        {"10049 on HE 160 B", 10049, "HEB160", Row_10049(HEB160), {true, true, true}, 52.87, 52.87, 318.12,
         12855.3, 12855.3, {42.99, 42.99, 318.12, 429.62, 174.22}},
        // IPE 450 extended at both ends on HE 280 B (p = 85 / 175 / 175 / 85). Column: m = 55 -
        // 5.25 - 19.2 = 30.55, e = 85, A_vc = 4109.4, V_wp,Rd = 501.8 kN. End plate: m = 44.64,
        // e = 40, alpha = 6.055; the extension: m_x = 75 - 40 - 7.92 = 27.08, e_x = 40, l_eff =
        // 0.5 b_p = 95 mm.
        //  row 1 alone: the extension's T-stub, mode 2: 356.9 kN; rows 2 to 4 alone: the column
        //    flange 368.9 kN
        //  groups: column 1-2 487.7, 1-3 653.8, 1-4 732.6, 2-3 626.1 kN (column web)
        //  M+: compression min(F_c,wc = 501.3 (rho = 1, omega = 0.759), F_c,fb = 918.5, V_wp =
        //    501.8) = 501.3 kN: rows 356.9, 487.7 - 356.9 = 130.8, 501.3 - 487.7 = 13.6 at h =
        //    477.7, 392.7, 217.7 mm: M_j,Rd = 224.81 kNm (both signs alike)
        //  N_j,t,Rd: all five rows, the column web of the group 1-5 (sum l_nc = 676.7 mm, omega =
        //    0.452): 755.37 kN; rows 356.9, 130.8, 166.1, 78.9, 22.7
        //  S_j,ini: l_fc = 156.7, 130, 175, 192.0; l_ep = 95, 243.5, 175, 201.8; z_eq = 380.34,
        //    k_eq = 7.954, k_1 = 4.106, k_2 = 11.040: 66059.6 kNm/rad
        //  summary: M = 501.8 * 0.38034 = 190.85 (web panel), N_t = 755.37, N_c = 2 * 501.28 =
        //    1002.56 (column web in compression), V = 0.5 V_pl,Rd = 344.93
        {"10099 on HE 280 B", 10099, "HEB280", Row_10099(HEB280), {true, true, true, true, true}, 224.81, 224.81,
         755.37, 66059.6, 66059.6, {190.85, 190.85, 755.37, 1002.56, 344.93}},
        // IPE 400 extended at the top on HE 300 B. Column: m = 27.9, e = 95, A_vc = 4742.8, V_wp,Rd
        // = 579.1 kN. End plate: m = 45.04, e = 35, alpha = 5.707; the extension: m_x = 27.08,
        // e_x = 40, l_eff = 0.5 b_p = 90 mm.
        //  M+: rows 350.9 (extension), 528.0 - 350.9 = 177.1 (column group 1-2), 538.9 - 528.0 =
        //    10.9 (F_c,wc = 538.9 with s_p = 25 + 0.1 below the plate's 10 mm reach) at h = 428.25,
        //    343.25, 193.25 mm: M_j,Rd = 213.16 kNm
        //  M-: the extension lies on the compression side (s_p = 2 t_p: F_c,wc = 567.0 kN); rows
        //    398.0 (column flange, l_nc = 230.3) and 567.0 - 398.0 = 168.9 at h = 343.25,
        //    193.25 mm: M_j,Rd = 169.28 kNm
        //  N_j,t,Rd: the pattern is not symmetric, the row in the extension is left out; rows 2 to
        //    4: 398.0, 653.8 - 398.0 = 255.7, 774.0 - 653.8 = 120.2 (column web of the group 2-4,
        //    sum l_nc = 490.2 mm): 773.97 kN
        //  S_j,ini (Table 6.11 with the smallest length of a row alone or in any group):
        //    M+: l_fc = 157.7, 117.5, 150, 175.3; l_ep = 90, 220.1, 150, 187.0: z_eq = 340.26,
        //    k_eq = 7.779, k_1 = 5.297, k_2 = 10.676: 59155.4
        //    M-: rows 2 to 4 alone in tension: z_eq = 274.13, k_eq = 5.913, k_1 = 6.574, k_2 =
        //    11.598: 38733.1
        //  summary: M1 = 579.1 * 0.34026 = 197.06, M2 = 579.1 * 0.27413 = 158.76 (web panel);
        //    N_t = 773.97; N_c = 2 * 538.9 = 1077.80 (the two flanges in equilibrium about the beam's
        //    axis, each at most the lower one's column web 538.9); V = 0.5 V_pl,Rd = 289.63
        {"10086 on HE 300 B", 10086, "HEB300", Row_10086(HEB300), {false, true, true, true}, 213.16, 169.28, 773.97,
         59155.4, 38733.1, {197.06, 158.76, 773.97, 1077.80, 289.63}},
        // IPE 400 extended at both ends on HE A 180 (t_fc = 9.5, t_wc = 6 mm). Column: m = 52.5 -
        // 3 - 12 = 37.5, e = 37.5, A_vc = 1447.1, V_wp,Rd = 176.7 kN; every row alone 138.7 kN
        // (the column flange, mode 2 with l_nc = 196.9 mm).
        //  M+: compression min(F_c,wc = 172.2, V_wp = 176.7) = 172.2 kN: rows 138.7, 148.6 - 138.7
        //    = 9.9 (column group 1-2), 172.2 - 148.6 = 23.6 at h = 423.25, 348.25, 193.25 mm:
        //    M_j,Rd = 66.72 kNm (both signs alike)
        //  N_j,t,Rd: the column web of the group 1-5 (sum l_nc = 595.9 mm, omega = 0.335): 281.09
        //  S_j,ini: l_fc = 135.9, 115, 155, 175.9; l_ep = 90, 236.3, 155, 188.3; z_eq = 334.70,
        //    k_eq = 3.319, k_1 = 1.643, k_2 = 6.741: 22228.6
        //  summary: M = 176.7 * 0.33470 = 59.15 (web panel), N_t = 281.09, N_c = 2 * 172.2 =
        //    344.46 (column web), V = 0.5 V_pl,Rd = 289.63
        {"10084 on HE A 180", 10084, "HEA180", Row_10084(HEA180), {true, true, true, true, true}, 66.72, 66.72, 281.09,
         22228.6, 22228.6, {59.15, 59.15, 281.09, 344.46, 289.63}},
    };
}

// The hand model gives the figures written out above.
TEST_F(Whole_Positions, HandModelOfTheCataloguePositions)
{
    for (const Resistance_Position &p : Resistance_Positions()) {
        SCOPED_TRACE(p.name);
        const End_Plate_Joint &j = p.hand;
        EXPECT_NEAR(j.M_j_Rd() / 1e6, p.M_plus, 0.01);
        EXPECT_NEAR(j.Mirrored().M_j_Rd() / 1e6, p.M_minus, 0.01);
        EXPECT_NEAR(j.N_j_t_Rd(p.tension_rows) / 1e3, p.N_t, 0.01);
        EXPECT_NEAR(j.S_j_ini().S_j_ini / 1e6, p.S_plus, 0.1);
        EXPECT_NEAR(j.Mirrored().S_j_ini().S_j_ini / 1e6, p.S_minus, 0.1);
        const Summary s = Summary_By_Hand(j, p.tension_rows);
        EXPECT_NEAR(s.M1, p.summary.M1, 0.01);
        EXPECT_NEAR(s.M2, p.summary.M2, 0.01);
        EXPECT_NEAR(s.N_t, p.summary.N_t, 0.01);
        EXPECT_NEAR(s.N_c, p.summary.N_c, 0.01);
        EXPECT_NEAR(s.V, p.summary.V, 0.01);
    }
}

// The component method of the unit cases: M_j,Rd and S_j,ini of both signs, N_j,t,Rd (the smaller
// of the two tension cases), each to 0.1 %.
TEST_F(Whole_Positions, CataloguePositionsComponentMethod)
{
    for (const Resistance_Position &p : Resistance_Positions()) {
        SCOPED_TRACE(p.name);
        On_Column(p.id, p.column);
        Compute();
        ASSERT_GE(Unit_Cases.size(), 6u);
        EXPECT_NEAR(Case(0).M_j_Rd / 1e6, p.M_plus, 1e-3 * p.M_plus);
        EXPECT_NEAR(Case(1).M_j_Rd / 1e6, p.M_minus, 1e-3 * p.M_minus);
        EXPECT_NEAR(std::min(Case(2).N_j_t_Rd, Case(3).N_j_t_Rd) / 1e3, p.N_t, 1e-3 * p.N_t);
        EXPECT_NEAR(Case(0).S_j_ini / 1e6, p.S_plus, 1e-3 * p.S_plus);
        EXPECT_NEAR(Case(1).S_j_ini / 1e6, p.S_minus, 1e-3 * p.S_minus);
        EXPECT_NEAR(record.S_j_ini * 1e3, p.S_plus, 1e-3 * p.S_plus);
    }
}

// The resistance summary: each printed value is the hand value rounded down to the printed digit.
TEST_F(Whole_Positions, CataloguePositionsResistanceSummary)
{
    for (const Resistance_Position &p : Resistance_Positions()) {
        SCOPED_TRACE(p.name);
        On_Column(p.id, p.column);
        Compute();
        Expect_Printed(record.M_j1_Rd, p.summary.M1, "M_j1,Rd");
        Expect_Printed(record.M_j2_Rd, p.summary.M2, "M_j2,Rd");
        Expect_Printed(record.N_jt_Rd, p.summary.N_t, "N_jt,Rd");
        Expect_Printed(record.N_jc_Rd, p.summary.N_c, "N_jc,Rd");
        Expect_Printed(record.V_j_Rd, p.summary.V, "V_j,Rd");
    }
}

// ---------------------------------------------------------------------------------------------
// Sample 3: splice of an HE 400 B (row 11491, S235, M24 10.9), plate 25 x 300 x 560 mm, rows 40,
// 145, 280, 415, 520 mm from the upper edge, u_1 = 80 (the plate reaches 80 mm beyond both flanges),
// w = 90 mm between the inner bolts and p_2 = 65 mm to the outer bolts of the rows with four bolts
// (rows 1 and 2, at the upper flange), a_f = 12, a_w = 7 mm; resistances only.
//   h = 400, b = 300, t_w = 13.5, t_f = 24, r = 27 mm: A = 19777.8 mm^2, A_v = 6997.8 mm^2,
//   W_pl = 3231.7e3 mm^3; F_t,Rd = 0.9 * 1000 * 353 / 1.25 = 254.16 kN
//   end plate: m = (90 - 13.5)/2 - 0.8 * 7 * sqrt2 = 30.33, e = 105 (inner bolts); the extensions
//   m_x = 80 - 40 - 0.8 * 12 * sqrt2 = 26.42, e_x = 40; beside a flange m_2 = 145 - 80 - 24 -
//   13.58 = 27.42: lambda_1 = 0.224, lambda_2 = 0.203, alpha = 8
//   compression flange (6.2.6.7): F_c,fb = 3231.7e3 * 235 / 376 = 2019.8 kN
// Rows of four bolts take the rules the program states for them (EN 1993-1-8 has none), after the
// research report it names: the extension's row l_eff = min(..., w_2 + w_3 + 0.5 w_1) = 65 + 40 +
// 45 = 150 mm with sum F_t = 4 F_t,Rd; the row beside the flange l_eff = min(4 pi m, alpha m) =
// alpha m = 242.6 mm, mode 2 the smaller of (2 M_pl + 0.5 sum F_t (n_1^2 + 2 n_2^2 + 2 n_1 n_2) /
// (n_1 + n_2)) / (m + n_1 + n_2) and (2 M_pl + 0.5 sum F_t n_1) / (m + n_1) with n_1 = p_2 = 65,
// n_2 = min(e_min = 40, 1.25 m + n_1) = 40, mode 3 0.9 sum F_t; no groups of rows; a row of four
// bolts beside the compression flange keeps its two inner bolts.
End_Plate_Joint Sample_3_Two_Bolt_Rows()
{
    End_Plate_Joint j{HEB400, HEB400, M24, 235.0, 360.0, 235.0, 25.0, 300.0, 560.0, 80.0, 90.0, 12.0, 7.0,
                      {40.0, 145.0, 280.0, 415.0, 520.0}};
    j.on_column = false;
    return j;
}

// M+ (the rows of four bolts in tension), kNm:
//   row 1: M_pl = 0.25 * 150 * 25^2 * 235 = 5.508 kNm, n = min(40, 1.25 * 26.42) = 33.03:
//     mode 2 (2 * 5.508e6 + 33.03 * 1016.6e3) / 59.45 = 750.1 kN
//   row 2: M_pl = 0.25 * 242.6 * 625 * 235 = 8.909 kNm: (17.82e6 + 508.3e3 * 65) / 95.33 = 533.5 kN
//     (the other mode 2 583.3, mode 3 915.0, beam web 242.6 * 13.5 * 235 = 769.8 kN)
//   rows 3 and 4 (two bolts): mode 3, 2 F_t,Rd = 508.3 kN
//   6.2.7.2(7): 750.1 + 533.5 + 508.3 = 1791.9, row 4 up to 2019.8: 227.9 kN; (9): row 3 above
//   1.9 F_t,Rd = 482.9 kN, row 4 <= 508.3 * 53 / 188 = 143.3 kN
//   M_j,Rd = 750.1 * 0.428 + 533.5 * 0.323 + 508.3 * 0.188 + 143.3 * 0.053 = 596.5 kNm
double Sample_3_M_Plus()
{
    const End_Plate_Joint j = Sample_3_Two_Bolt_Rows();
    const double F_t = 4 * j.bolt.F_t_Rd(), t = j.t_p, f_y = j.f_y;
    const double m_x = j.m_x(0), n_x = std::min(j.e_x(0), 1.25 * m_x);
    const double l_1 = 65.0 + 40.0 + 0.5 * 90.0;
    const double F_1 = std::min((2 * 0.25 * l_1 * t * t * f_y + n_x * F_t) / (m_x + n_x), F_t);
    const double m = j.m_p(), l_2 = std::min(4 * PI * m, j.Alpha_Upper() * m), M_pl = 0.25 * l_2 * t * t * f_y;
    const double n_1 = 65.0, n_2 = std::min(40.0, 1.25 * m + n_1);
    const double F_2p = (2 * M_pl + 0.5 * F_t * (n_1 * n_1 + 2 * n_2 * n_2 + 2 * n_1 * n_2) / (n_1 + n_2)) / (m + n_1 + n_2);
    const double F_2np = (2 * M_pl + 0.5 * F_t * n_1) / (m + n_1);
    const double F_2 = std::min({F_2p, F_2np, 0.9 * F_t, j.Beam_Web(l_2)});
    std::vector<double> F = {F_1, F_2, j.Row_Alone(2, false), j.Row_Alone(3, false)};
    double sum = 0.0;
    for (double &f : F) {
        f = std::max(0.0, std::min(f, j.Beam_Flange_Compression() - sum));
        sum += f;
    }
    // The linear rule: above 1.9 F_t,Rd for a row of two bolts, 3.5 F_t,Rd for a row of four.
    const double limit[4] = {3.5 * j.bolt.F_t_Rd(), 3.5 * j.bolt.F_t_Rd(), 1.9 * j.bolt.F_t_Rd(), 1.9 * j.bolt.F_t_Rd()};
    for (int x = 0; x < 4; ++x)
        if (F[x] > limit[x])
            for (int r = x + 1; r < 4; ++r) F[r] = std::min(F[r], F[x] * j.h_r(r) / j.h_r(x));
    double M = 0.0;
    for (int r = 0; r < 4; ++r) M += F[r] * j.h_r(r);
    return M / 1e6;
}

// The summary of sample 3 by hand (kNm, kN):
//   M_j1,Rd = 596.5 (above; the distribution carries the same rows: every row below its lim95);
//   M_j2,Rd: the rows of two bolts in tension, the row of four beside the compression flange with
//     its inner bolts: row 1 (extension, l_eff = 0.5 w + 2 m_x + 0.625 e_x = 45 + 52.8 + 25 =
//     122.8 mm) mode 2 (2 * 0.25 * 122.8 * 625 * 235 + 33.03 * 508.3e3) / 59.45 = 434.1 kN, rows 2
//     to 4 the bolts 508.3 kN; (9) below row 2: 508.3 * 188 / 323 = 295.9 and 508.3 * 53 / 323 =
//     83.4 kN: M_j,Rd = 434.1 * 0.428 + 508.3 * 0.323 + 295.9 * 0.188 + 83.4 * 0.053 = 410.0 kNm
//     (the welds carry 625.9 kNm, the section 759.5 kNm);
//   N_jc,Rd = 2 F_c,fb = 4039.7 kN (the welds 4315, N_pl 4648 kN);
//   V_j,Rd = 0.5 V_pl,Rd = 0.5 * 6997.8 * 235 / sqrt3 = 474.7 kN (the web welds 867.1 kN).
TEST_F(Whole_Positions, Sample3ResistanceSummary)
{
    const End_Plate_Joint j = Sample_3_Two_Bolt_Rows();
    const double M1 = Sample_3_M_Plus(), M2 = Moment_By_Hand(j.Mirrored());
    const Summary s = Summary_By_Hand(j, std::vector<bool>(j.Rows(), true));
    EXPECT_NEAR(M1, 596.5, 0.05);
    EXPECT_NEAR(M2, 410.0, 0.05);
    EXPECT_NEAR(s.N_c, 4039.7, 0.05);
    EXPECT_NEAR(s.V, 474.7, 0.05);
    Read_Sample(3);
    ASSERT_EQ(record.loads.kind, LOAD_KIND_NONE);
    Compute();
    EXPECT_NEAR(Case(0).M_j_Rd / 1e6, M1, 1e-3 * M1);
    EXPECT_NEAR(Case(1).M_j_Rd / 1e6, M2, 1e-3 * M2);
    Expect_Printed(record.M_j1_Rd, M1, "M_j1,Rd");
    Expect_Printed(record.M_j2_Rd, M2, "M_j2,Rd");
    Expect_Printed(record.N_jc_Rd, s.N_c, "N_jc,Rd");
    Expect_Printed(record.V_j_Rd, s.V, "V_j,Rd");
}

// A computation whose first load case has the moment with the lower flange in tension computes the
// rows as any later case does: M = -390 kNm alone, first or after another case.
TEST_F(Whole_Positions, Sample3FirstCaseMirrored)
{
    Read_Sample(3);
    const double M = -390.0;
    const End_Plate_Joint j = Sample_3_Two_Bolt_Rows().Mirrored();
    const double U = std::fabs(M) / (Distribute_Linearised(j.Side_For_Distribution(), 0.0, 1.0, 0.0).lambda);
    EXPECT_NEAR(U, 390.0 / 410.0, 1e-3);
    for (int first : {1, 0}) {
        SCOPED_TRACE(first ? "first case" : "second case");
        Init_Load_Cases(&record.loads, 2, LOAD_KIND_PLANE);
        record.loads.plane_cases[first ? 0 : 1].values[1] = M * 1e6;
        record.loads.plane_cases[first ? 1 : 0].values[1] = 300e6;
        Calc_TypV_IM_Connection(&record, nullptr);
        EXPECT_NEAR(record.results[first ? 0 : 1].v[11], U, 5e-3 * U);
    }
}

// ---------------------------------------------------------------------------------------------
// The samples with loads: every check that can govern worked by hand, the case's utilisation the
// largest of them (to 0.5 %), and S_j with phi_j.
//
// Loads at the beam end in the connection plane (EC3 signs: N_d > 0 compression, M_d > 0 upper
// face in tension), kN and kNm.
struct Load_Case {
    const char *name;
    double N_d, M_d, V_d;
};

// The checks of one load case:
//  - the distribution of the forces (force_distribution_hand.h): the rows (alone and in every
//    group), the flanges in compression and the rows' shear with Table 3.4's interaction carry
//    lambda (N, M, V); U = 1 / lambda;
//  - the column web panel (5.3(3)): V_wp,Ed = M_d / z_eq - (V_c1 - V_c2)/2 with the column's
//    shear below 0 and above N_d (the beam's normal force), against V_wp,Rd;
//  - the beam web: V_d against 0.5 V_pl,Rd; the end plate: V_d against V_ep,Rd (its web welds);
//  - the beam's welds (line section, directional method);
//  - the column's stiffeners (end_plate_joint_hand.h);
//  - the section at the cut (EN 1993-1-1 6.2.1(7), linear: N/N_pl + M'/M_pl with M' = M_d -
//    V_d t_p at the plate's face) as a bound that shows it cannot govern.
struct Case_Checks {
    double U_distribution, U_panel, U_shear, U_end_plate, U_welds, U_stiffeners, U_section;
    double Governing() const { return std::max({U_distribution, U_panel, U_shear, U_end_plate, U_welds, U_stiffeners}); }
};
Case_Checks Check_By_Hand(const End_Plate_Joint &joint, const Load_Case &c)
{
    const End_Plate_Joint j = c.M_d < 0 ? joint.Mirrored() : joint;
    Case_Checks u{};
    u.U_distribution = Distribute_Linearised(j.Side_For_Distribution(), -c.N_d, std::fabs(c.M_d), std::fabs(c.V_d)).U();
    if (j.on_column) u.U_panel = std::fabs(c.M_d / (j.S_j_ini().z_eq / 1e3) + c.N_d / 2) / (j.V_wp_Rd() / 1e3);
    u.U_shear = std::fabs(c.V_d) / (0.5 * j.V_pl_Rd() / 1e3);
    u.U_end_plate = std::fabs(c.V_d) / (j.V_ep_Rd() / 1e3);
    u.U_welds = joint.U_Welds(-c.N_d * 1e3, c.M_d * 1e6, c.V_d * 1e3);
    u.U_stiffeners = j.U_Stiffeners(c.N_d * 1e3, c.M_d * 1e6);
    u.U_section = std::fabs(c.N_d) / (j.N_pl_Rd() / 1e3) +
                  (std::fabs(c.M_d) - std::fabs(c.V_d) * j.t_p / 1e3) / (j.beam.W_pl() * j.f_y / 1e6);
    return u;
}

// S_j of EN 1993-1-8 6.3.1 where N_Ed <= 0.05 N_pl,Rd of the beam: S_j,ini / mu with mu = 1 up to
// 2/3 M_j,Rd, else (1.5 M_j,Ed / M_j,Rd)^2.7 (bolted end plates), M_j,Rd and S_j,ini of the moment's
// sign from the component method without axial force; none (0) above 5 %. M_j,Ed is the moment
// about the centre of compression, M_d - N_d z_bu (z_bu = (h - t_f)/2 from the beam's axis), as the
// joint's bending check takes it where the normal force is within 5 %; phi_j = M_j,Ed / S_j.
struct Stiffness_Of_Case {
    double S_j, phi;   // kNm/rad, rad
};
Stiffness_Of_Case S_j_By_Hand(const End_Plate_Joint &joint, const Load_Case &c)
{
    const End_Plate_Joint j = c.M_d < 0 ? joint.Mirrored() : joint;
    if (std::fabs(c.N_d) > 0.05 * j.N_pl_Rd() / 1e3) return {0.0, 0.0};
    const double M_Ed = std::fabs(c.M_d) - c.N_d * (j.beam.h - j.beam.t_f) / 2 / 1e3;
    const double ratio = M_Ed * 1e6 / j.M_j_Rd();
    const double mu = ratio <= 2.0 / 3.0 ? 1.0 : std::pow(1.5 * ratio, 2.7);
    const double S_j = j.S_j_ini().S_j_ini / mu / 1e6;
    return {S_j, M_Ed / S_j};
}

struct Sample_Case {
    Load_Case load;
    double U;          // the governing check, worked below
    double S_j, phi;   // kNm/rad and rad; S_j = 0: none (N_Ed above 5 % of N_pl,Rd)
};

struct Loaded_Sample {
    int number;
    End_Plate_Joint hand;
    std::vector<Sample_Case> cases;
};

std::vector<Loaded_Sample> Loaded_Samples()
{
    return {
        // Sample 1: IPE 300 flush on HE 300 B (row 10049, S235, 10.9). Column: m = 25.4, e = 97.5,
        // A_vc = 4742.8, V_wp,Rd = 579.1 kN. Rows alone 289.0 (the end plate's mode 2 beside the
        // flange, l_eff = alpha m = 235.8 mm), 273.5, 273.5; groups: column flange 1-2 and 2-3
        // 582.7, 1-3 850.3; column web 567.0, 687.6; end plate 1-2 492.5, 1-3 696.0, 2-3 439.7.
        // Compression: F_c,fb = 510.4 < F_c,wc = 526.1 < V_wp = 579.1 kN. M_j,Rd = 289.0 * 0.24965
        // + 203.5 * 0.14465 + 17.9 * 0.03965 = 102.29 kNm; S_j,ini = 20317.5 kNm/rad (both signs);
        // z_eq = 200.73 mm. Welds: A_w = 4617.8 mm^2, I_w = 65.900e6 mm^4 (flanges a_f = 5 outside
        // over 150 and inside over 56.45 mm, web a_w = 4 over 248.6 mm), A_w,z = 1988.8 mm^2.
        // 0.5 V_pl,Rd = 174.2, V_ep,Rd = 413.4 kN; N_pl,Rd = 1264.6 kN: 5 % = 63.2 kN.
        {1,
         Row_10049(HEB300),
         {
             // N = 20 kN tension, M = 85, V = 95. The distribution: the lower flange at 510.4 kN,
             // rows 289.0 and 203.5 at their limits, row 3 the rest, 17.9 + 20 lambda; moments about
             // the lower flange: 102.29 + 20 lambda * 0.03965 = lambda (85 + 20 * 0.14465):
             // lambda = 102.29 / 87.10 = 1.1744, U = 0.8515. Web panel 85 / 0.20073 - 20/2 =
             // 413.4 kN: 0.714; welds sigma = 20e3/4617.8 + 85e6 * 150 / 65.90e6 = 197.8 N/mm^2,
             // sqrt2 * 197.8 / 360 = 0.777; 0.5 V_pl 0.545; end plate 0.230; section <= 0.579.
             // S_j: M_j,Ed = 85 + 20 * 0.14465 = 87.89 kNm, 87.89 / 102.29 = 0.859 > 2/3: mu =
             // (1.5 * 0.859)^2.7 = 1.9839, S_j = 20317.5 / 1.9839 = 10241.0, phi = 87.89 / 10241.0
             // = 8.5825e-3 rad.
             {{"Eigengewicht + Schnee", -20.0, 85.0, 95.0}, 0.8515, 10241.0, 8.5825e-3},
             // N = 10 kN compression, M = -40, V = 45: rows 289.0, 195.4 (= 510.4 - 289.0 - 10
             // lambda), lambda (40 + 10 * 0.14465) = 289.0 * 0.24965 + 195.4 * 0.14465: U = 0.3840.
             // Web panel (40 / 0.20073 - 5) / 579.1 = 0.336; welds 0.366. M_j,Ed = 40 - 10 *
             // 0.14465 = 38.55 < 2/3 * 102.29: S_j = S_j,ini, phi = 38.55 / 20317.5 = 1.8976e-3.
             {{"Eigengewicht + Wind", 10.0, -40.0, 45.0}, 0.3840, 20317.5, 1.8976e-3},
             // M = 30, V = 25: the rows of M_j,Rd, U = 30 / 102.29 = 0.2933; web panel 0.258, welds
             // 0.268. S_j = S_j,ini, phi = 30 / 20317.5 = 1.4766e-3.
             {{"Montage", 0.0, 30.0, 25.0}, 0.2933, 20317.5, 1.4766e-3},
         }},
        // Sample 2: IPE 300 splice extended at both ends (row 10051, S235, 10.9). The extension's
        // row: m_x = 65 - 35 - 5.66 = 24.34, e_x = 35, l_eff = 0.5 b_p = 80 mm, mode 2: 264.6 kN;
        // row 2 beside the flange 289.0 (end plate), the compression flange F_c,fb = 510.4 kN:
        // rows 264.6, 245.8 at h = 324.65, 249.65 mm: M_j,Rd = 147.27 kNm (both signs). S_j,ini =
        // E z_eq^2 k_eq with k_5 twice and L_b = 2 * 20 + 8 + 14.25 = 62.25 mm: 163020.5 kNm/rad.
        // The welds as in sample 1 (the same IPE 300 welds).
        {2,
         Row_10051_Splice(),
         {
             // M = 95, V = 60: the distribution 95 / 147.27 = 0.645; the welds govern: sigma =
             // 95e6 * 150 / 65.90e6 = 216.2 N/mm^2, sqrt2 * 216.2 / 360 = 0.8495. S_j = S_j,ini
             // (95 < 2/3 * 147.27 = 98.2), phi = 95 / 163020.5 = 5.8275e-4.
             {{"Volllast", 0.0, 95.0, 60.0}, 0.8495, 163020.5, 5.8275e-4},
             // N = 15 kN compression, M = 70, V = 35: the welds on the compression side, sigma =
             // -15e3/4617.8 - 70e6 * 150 / 65.90e6 = -162.6 N/mm^2: 0.6387 (distribution 0.486).
             // M_j,Ed = 70 - 15 * 0.14465 = 67.83, phi = 4.1608e-4.
             {{"Teillast", 15.0, 70.0, 35.0}, 0.6387, 163020.5, 4.1608e-4},
             // N = 10 kN tension, M = -40, V = 25: the welds, sigma = 2.2 + 91.0 = 93.2 N/mm^2:
             // 0.366 (distribution 0.264). M_j,Ed = 40 + 10 * 0.14465 = 41.45, phi = 2.5424e-4.
             {{"Wind von links", -10.0, -40.0, 25.0}, 0.3662, 163020.5, 2.5424e-4},
         }},
        // Sample 4 (Sample_4_Joint): the column of S235, its stiffeners too.
        //  column (Table 6.5): m = 55 - 6.75 - 21.6 = 26.65, e = 95; every row beside a stiffener
        //    (m_2 = 25.95 / 27.45 mm) alpha = 8: l_eff = 2 pi m = 167.45, alpha m = 213.2 mm; the
        //    flange's mode 2 (2 * 0.25 * 213.2 * 24^2 * 235 + 33.31 * 349.06e3) / 59.96 = 434.6 kN
        //    lies above the rows' other limits; no column group across a stiffener
        //  rows: 1 the extension's plate, m_x = 75 - 40 - 9.05 = 25.95, l_eff = 90: (2 * 0.25 * 90
        //    * 20^2 * 355 + 32.44 * 349.06e3) / 58.39 = 303.4 kN; 2 to 4 the bolts, 2 F_t,Rd = 2 *
        //    0.9 * 800 * 303 / 1.25 = 349.06 kN (above 1.9 F_t,Rd = 331.6: (9) below row 2);
        //    end plate group 2-3 668.5 kN
        //  compression: V_wp,Rd = 0.9 * 235 * 6997.8 / sqrt3 = 854.5 plus V_wp,add,Rd = min(4 *
        //    10.15 / 0.3865, 2 * (10.15 + 2.73) / 0.3865) = 66.6: 921.1 kN; the web alone 746.4 kN
        //    (rho = 1, omega = 0.822, over gamma_M1), the stiffeners' strut 3618 * 235 / 1.1 =
        //    772.9 kN (the larger governs); F_c,fb = 1307.1e3 * 355 / 386.5 = 1200.6 kN: 772.9 kN
        //  M+: rows 303.4, 349.06, 772.9 - 652.4 = 120.5 at h = 428.25, 343.25, 193.25 mm: M_j,Rd
        //    = 273.02 kNm; S_j,ini = 94770.3 kNm/rad (k_2 infinite), z_eq = 344.31 mm
        //  M- (the extension on the compression side): rows 349.06, 196.5 and 44.0 by (9) at h =
        //    343.25, 193.25, 43.25 mm: M_j,Rd = 159.69 kNm; S_j,ini = 53103.6, z_eq = 274.40 mm
        //  stiffeners: N = 624.4 kN for M = 215 kNm: F = 0.5 * 624.4 * 232.5 / 300 = 241.97 kN, H =
        //    241.97 * 83.9 / 352 = 57.66 kN: sqrt(F^2 + 3 H^2) = 261.77 kN against 86.75 * 13.5 *
        //    235 = 275.2 kN: U = 0.951 (the welds at the flange sqrt(2 * 174.3^2 + 3 * 41.5^2) / 360
        //    = 0.713); 0.5 V_pl,Rd = 0.5 * 4269.5 * 355 / sqrt3 = 437.5 kN; welds f_1 = 490 / (0.9 *
        //    1.25) = 435.6 N/mm^2; N_pl,Rd = 2998 kN: 5 % = 149.9 kN
        {4,
         Sample_4_Joint(),
         {
             // M = 215, V = 120: the stiffeners 0.951 (distribution 215 / 273.02 = 0.7875, web panel
             // 624.4 / 921.1 = 0.678, welds 0.642). S_j: 215 / 273.02 = 0.787 > 2/3: mu = 1.5679,
             // S_j = 60445.4, phi = 3.5569e-3.
             {{"LK 1", 0.0, 215.0, 120.0}, 0.9511, 60445.4, 3.5569e-3},
             // N = 30 kN tension, M = 150, V = 100: the tension stiffener, N = (150 + 30 * 0.19325) /
             // 0.34431 = 452.5 kN: 0.689 (distribution 0.549). M_j,Ed = 155.8: S_j = S_j,ini.
             {{"LK 2", -30.0, 150.0, 100.0}, 0.6892, 94770.3, 1.6439e-3},
             // M = -60, V = 40: the distribution 60 / 159.69 = 0.3757 (stiffeners 0.333).
             {{"LK 3", 0.0, -60.0, 40.0}, 0.3757, 53103.6, 1.1299e-3},
             // N = 20 kN compression, M = 90, V = 80: the compression stiffener, N = (90 + 20 *
             // 0.15106) / 0.34431 = 270.2 kN: 0.4115. M_j,Ed = 90 - 20 * 0.19325 = 86.14.
             {{"LK 4", 20.0, 90.0, 80.0}, 0.4115, 94770.3, 9.0888e-4},
             // M = 245, V = 130: the stiffeners, N = 711.6 kN: U = 1.084 (not carried; the
             // distribution 0.897). mu = (1.5 * 245 / 273.02)^2.7 = 2.2309: S_j = 42481.4.
             {{"LK 5", 0.0, 245.0, 130.0}, 1.0839, 42481.4, 5.7672e-3},
             // V = 50 alone: 50 / 437.5 = 0.1143; M = 0: S_j = S_j,ini (beta = 1), phi = 0.
             {{"LK 6", 0.0, 0.0, 50.0}, 0.1143, 94770.3, 0.0},
         }},
    };
}

TEST_F(Whole_Positions, HandModelOfTheLoadedSamples)
{
    for (const Loaded_Sample &s : Loaded_Samples()) {
        for (const Sample_Case &c : s.cases) {
            SCOPED_TRACE(testing::Message() << "sample " << s.number << ", " << c.load.name);
            const Case_Checks u = Check_By_Hand(s.hand, c.load);
            EXPECT_NEAR(u.Governing(), c.U, 1e-4);
            // The section at the cut stays well below the governing check.
            EXPECT_LT(u.U_section, 0.9 * u.Governing());
            const Stiffness_Of_Case S = S_j_By_Hand(s.hand, c.load);
            EXPECT_NEAR(S.S_j, c.S_j, 0.1);
            EXPECT_NEAR(S.phi, c.phi, 1e-7);
        }
    }
}

TEST_F(Whole_Positions, LoadedSamplesUtilisation)
{
    for (const Loaded_Sample &s : Loaded_Samples()) {
        SCOPED_TRACE(testing::Message() << "sample " << s.number);
        Read_Sample(s.number);
        ASSERT_EQ(record.loads.count, int(s.cases.size()));
        Calc_TypV_IM_Connection(&record, nullptr);
        double largest = 0.0;
        for (size_t k = 0; k < s.cases.size(); ++k) {
            SCOPED_TRACE(s.cases[k].load.name);
            EXPECT_NEAR(Final_U(int(k)), s.cases[k].U, 5e-3 * s.cases[k].U);
            largest = std::max(largest, s.cases[k].U);
        }
        EXPECT_NEAR(record.max_utilisation, largest, 5e-3 * largest);
    }
}

TEST_F(Whole_Positions, LoadedSamplesStiffness)
{
    for (const Loaded_Sample &s : Loaded_Samples()) {
        SCOPED_TRACE(testing::Message() << "sample " << s.number);
        Read_Sample(s.number);
        Calc_TypV_IM_Connection(&record, nullptr);
        double smallest = 0.0, rotation = 0.0;
        for (size_t k = 0; k < s.cases.size(); ++k) {
            SCOPED_TRACE(s.cases[k].load.name);
            const Sample_Case &c = s.cases[k];
            const double *v = record.results[k].v;
            if (c.S_j <= 0) {
                EXPECT_LE(v[23], 0.001) << "no S_j above 5 % of N_pl,Rd";
                continue;
            }
            EXPECT_NEAR(v[23] / 1e9, c.S_j / 1e3, 5e-3 * c.S_j / 1e3);
            EXPECT_NEAR(std::fabs(v[24]), c.phi, std::max(5e-3 * c.phi, 1e-9));
            if (smallest == 0.0 || c.S_j < smallest) smallest = c.S_j, rotation = c.phi;
        }
        EXPECT_NEAR(record.min_stiffness / 1e9, smallest / 1e3, 5e-3 * smallest / 1e3);
        EXPECT_NEAR(std::fabs(record.rotation), rotation, 5e-3 * rotation);
    }
}

// Sample 1 under N = 100 kN tension (above 5 % of N_pl,Rd = 63.2 kN), M = 40 kNm, V = 20 kN:
//  - the distribution: every row at the column web's group 1-3, 289.0 + 203.5 + 195.1 = 687.6 kN,
//    the lower flange the rest: 687.6 - 100 lambda; moments about the beam's axis (rows at z =
//    105, 0, -105 mm, the flange at -144.65 mm): (289.0 - 195.1) * 0.105 + (687.6 - 100 lambda) *
//    0.14465 = 40 lambda: lambda = 109.32 / 54.47 = 2.007, U = 0.4982 (the column web in tension
//    carries the rows as a group; row 3 alone would take 273.5 kN);
//  - web panel (40 / 0.20073 - 100/2) / 579.1 = 0.258; welds sigma = 100e3/4617.8 + 40e6 * 150 /
//    65.90e6 = 112.7 N/mm^2: 0.443; 0.5 V_pl 0.115; section <= 100/1264.6 + 39.6/147.7 = 0.347;
//  - no S_j: the normal force is above 5 % of N_pl,Rd.
TEST_F(Whole_Positions, NormalForceAboveFivePercent)
{
    const Load_Case c{"N = 100 kN", -100.0, 40.0, 20.0};
    const Case_Checks u = Check_By_Hand(Row_10049(HEB300), c);
    EXPECT_NEAR(u.U_distribution, 0.4982, 1e-4);
    EXPECT_NEAR(u.Governing(), 0.4982, 1e-4);
    EXPECT_LT(u.U_section, 0.9 * u.Governing());
    EXPECT_EQ(S_j_By_Hand(Row_10049(HEB300), c).S_j, 0.0);
    Read_Sample(1);
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_PLANE);
    double *v = record.loads.plane_cases[0].values;
    v[0] = c.N_d * 1e3, v[1] = c.M_d * 1e6, v[2] = c.V_d * 1e3;
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_NEAR(Final_U(0), u.Governing(), 5e-3 * u.Governing());
    EXPECT_LE(record.results[0].v[23], 0.001);
}
}  // namespace

// Every combination is computed as if it stood alone: no case takes a mode, a row edit or a value
// that the case before it left behind. The positions: the samples with loads, and sample 3 (rows
// of four bolts at the upper flange, two at the lower) under moments of both signs, where a
// reversed moment turns the rows of four to the compression flange.
TEST_F(Whole_Positions, EveryCaseAsIfAlone)
{
    struct Position {
        int sample;
        std::vector<std::array<double, 3>> loads;   // N, M, V (kN, kNm, kN); empty: the sample's own
    };
    const Position positions[] = {{1, {}}, {2, {}}, {4, {}},
                                  {3, {{0, 300, 0}, {0, -390, 0}, {0, 300, 100}, {0, -200, 50}}}};
    for (const Position &p : positions) {
        SCOPED_TRACE(testing::Message() << "sample " << p.sample);
        Read_Sample(p.sample);
        if (!p.loads.empty()) {
            Init_Load_Cases(&record.loads, static_cast<int>(p.loads.size()), LOAD_KIND_PLANE);
            for (size_t k = 0; k < p.loads.size(); ++k) {
                double *v = record.loads.plane_cases[k].values;
                v[0] = p.loads[k][0] * 1e3, v[1] = p.loads[k][1] * 1e6, v[2] = p.loads[k][2] * 1e3;
            }
        }
        const Load_Case_Row_Record *rows = Get_Active_Load_Cases(&record.loads);
        ASSERT_NE(rows, nullptr);
        const int count = record.loads.count;
        ASSERT_GE(count, 2);
        const std::vector<Load_Case_Row_Record> all(rows, rows + count);
        const int kind = record.loads.kind;
        Calc_TypV_IM_Connection(&record, nullptr);
        std::vector<std::array<double, TYPV_IM_RESULT_VALUES>> together(count);
        for (int k = 0; k < count; ++k) std::copy_n(record.results[k].v, TYPV_IM_RESULT_VALUES, together[k].begin());
        // Each case alone, in reverse order so that every case follows another than before.
        for (int k = count - 1; k >= 0; --k) {
            SCOPED_TRACE(testing::Message() << "case " << k + 1);
            Init_Load_Cases(&record.loads, 1, kind);
            Get_Active_Load_Cases(&record.loads)[0] = all[k];
            Calc_TypV_IM_Connection(&record, nullptr);
            for (int i = 0; i < TYPV_IM_RESULT_VALUES; ++i)
                EXPECT_NEAR(record.results[0].v[i], together[k][i], 1e-9 * std::max(1.0, std::fabs(together[k][i])))
                    << "value " << i;
        }
    }
}

// Sample 3 under M = +300 kNm (rows of four bolts in tension at the upper flange), after a case
// with the moment reversed and alone. S_j,ini by hand (Table 6.11, splice: both end plates, no
// column): t_p = 25, m = 30.33 (inner bolts), m_x = 26.42 (extension); k_5 = 0.9 l_eff t_p^3 / m^3
// with the smallest l_eff of each row: row 1 (four bolts in the extension) 150 mm, row 2 (four
// bolts beside the flange) alpha m = 8 * 30.33 = 242.6 mm, rows 3 and 4 (two inner bolts)
// 2 pi m = 190.6 mm: k_5 = 114.34, 122.29, 96.05, 96.05 mm; k_10 = 1.6 A_s / L_b per pair of bolts
// with L_b = 2 * 25 + 2 * 4 (washers) + (15 + 20) / 2 (head and nut of M24) = 75.5 mm: 7.481 mm,
// twice that for a row of four; k_eff,r = 1 / (2 / k_5 + 1 / k_10,r) = 11.858, 12.020, 6.473,
// 6.473 mm at h_r = 428, 323, 188, 53 mm: z_eq = 349.24 mm, k_eq = 30.116 mm,
// S_j,ini = E z_eq^2 k_eq = 210000 * 349.24^2 * 30.116 = 771.38 MNm/rad (M below 2/3 M_j,Rd:
// S_j = S_j,ini).
TEST_F(Whole_Positions, Sample3StiffnessWithRowsOfFour)
{
    for (int after_reversed : {0, 1}) {
        SCOPED_TRACE(after_reversed ? "after M = -390" : "alone");
        Read_Sample(3);
        Init_Load_Cases(&record.loads, after_reversed + 1, LOAD_KIND_PLANE);
        if (after_reversed) record.loads.plane_cases[0].values[1] = -390e6;
        record.loads.plane_cases[after_reversed].values[1] = 300e6;
        Calc_TypV_IM_Connection(&record, nullptr);
        EXPECT_NEAR(record.results[after_reversed].v[23] / 1e9, 771.38, 0.01);
    }
}
