// Column stiffeners of a two-sided joint: each side's web and flange components take only the
// stiffeners at that side's own flanges, checked against hand calculations to EN 1993-1-8 6.2.6.2
// to 6.2.6.4 and the joint resistance of 6.2.7 per side.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "joint/joint_record.h"
#include "method/column_components.h"
#include "method/joint_resistance.h"
#include "column_fixtures.h"

namespace {

constexpr double kN = 1000.0;
constexpr double NONE = NAN;

// IPE 300 (S235) on both sides of an HEB 200 (S235, r 18, t_wc 9, t_fc 15, d_wc 134, A_vc 2483):
// extended end plates 15 x 150, e2 30, M20 10.9, three rows (h_p,o 80, e_o 40, pitches 100 and 90,
// h_p,u 30, e_u 180), flange welds 7 mm. The left beam (side 1) sits `offset` lower. The column's
// stiffeners (10 x 90 mm, S235, a_st 5 mm, full height) are placed as the column check places them:
// at the upper flange centre of the higher beam and at the lower flange centre of the lower one,
// and, with inner-flange stiffeners, at the two inner flanges:
//   flange centres u_0 = 5.35, l_0 = 294.65, u_1 = offset + 5.35, l_1 = offset + 294.65;
//   top = min(u_0, u_1), d_st = max(l_0, l_1) - top, d_sto = max(u_0, u_1) - top,
//   d_stu = min(l_0, l_1) - top (inner ones only with the option).
struct Two_Sided_Case {
    Stiffness_Case c;
    std::unique_ptr<Joint_Record> joint{new Joint_Record{}};
    std::unique_ptr<Load_Case_Result_Record> lc{new Load_Case_Result_Record{}};
    std::unique_ptr<Joint_Side_Result_Record[]> r{new Joint_Side_Result_Record[2]{}};

    explicit Two_Sided_Case(double offset, bool inner = false, int joint_type = JOINT_END_PLATE)
    {
        Init_Joint(joint.get());
        joint->gamma_m.Gamma_M0 = joint->gamma_m.Gamma_M1 = 1.0;
        joint->gamma_m.Gamma_M2 = 1.25;
        Joint_Geometry_Record* g = c.g.get();
        g->sides = JOINT_SIDES_BOTH;
        g->side_offset = offset;
        g->opt_rows_individually = 1;
        g->opt_auto_bolt_groups = 0;
        g->bolt_group_mode = 0;
        g->opt_tstub_extended = 0;
        Set_HEB200_Column(&g->column.profile);
        Joint_Column_Record* col = &g->column;
        col->stiffeners = 1;
        col->stiffener_plate.T = 10.0;
        col->stiffener_plate.B = 90.0;
        Set_Steel(&col->stiffener_plate.Material, 235.0, 360.0);
        col->stiffener_weld_flange = 5.0;
        col->stiffener_full_height = 1;
        const double u[2] = {5.35, offset + 5.35}, l[2] = {294.65, offset + 294.65};
        const double top = std::min(u[0], u[1]);
        col->top_stiffener_position = top;
        col->stiffener_spacing = std::max(l[0], l[1]) - top;
        if (inner) {
            col->inner_flange_stiffeners = 1;
            col->inner_stiffener_top = std::max(u[0], u[1]) - top;
            col->inner_stiffener_bottom = std::min(l[0], l[1]) - top;
        }
        for (int k = 0; k < 2; ++k) {
            Joint_Side_Record* s = &g->side[k];
            if (k == 1) *s = g->side[0];
            Joint_Side_Result_Record* o = &r[k];
            *o = *c.r;
            Set_Column_Test_Side(s, o);
            s->joint_type = joint_type;
            s->end_plate_overhang_top = 80.0;
            s->end_plate_overhang_bottom = 30.0;
            s->beam = s->joint_section = o->beam_data.joint_section;
            // The column check marks the outer levels: the top stiffener at the higher beam's upper
            // flange (bit 1), the bottom one at the lower beam's lower flange (bit 2).
            s->stiffener_levels = (std::fabs(u[k] - top) < 0.1 ? 1 : 0) |
                                  (std::fabs(l[k] - (top + col->stiffener_spacing)) < 0.1 ? 2 : 0);
            o->beam_data.beam = s->joint_section;
        }
    }
    ~Two_Sided_Case()
    {
        Free_Load_Cases(&joint->load_cases);
        Free_Print_Control(&joint->print_control);
    }
    Two_Sided_Case(const Two_Sided_Case&) = delete;
    Two_Sided_Case& operator=(const Two_Sided_Case&) = delete;
    void Sync()
    {
        joint->geometry = *c.g;
        lc->side[0] = r[0];
        lc->side[1] = r[1];
    }
    int GK(int gk, int side) { return Calc_Joint_GK(gk, joint.get(), side, lc.get(), nullptr, 1, 0); }
    const Joint_Side_Result_Record& Out(int side) const { return lc->side[side]; }
};

// Hand values (EN 1993-1-8 6.2.6.2 and 6.2.6.3, beta 1, gamma_M0 = gamma_M1 = 1, f_y 235):
//   omega_1(b) = 1 / sqrt(1 + 1.3 (b t_wc / A_vc)^2);
//   end plate: b_eff,c,wc = t_fb + 2 sqrt2 a_p + 5 (t_fc + s) + s_p = 10.7 + 19.80 + 5 * 33 + 30 = 225.5
//     (s_p = t_p + min(t_p, h_p - sqrt2 a) = 15 + 15 at both flanges: h_p,u 30 and h_p,o 80);
//     lambda_p = 0.932 sqrt(225.5 * 134 * 235 / (210000 * 9^2)) = 0.602 <= 0.72: rho = 1;
//     F_c,wc,Rd = 0.7315 * 225.5 * 9 * 235 = 348.9 kN unstiffened;
//   welded: b_eff = 10.7 + 19.80 + 165 = 195.5, omega_1 = 0.7779, F = 321.6 kN (tension and compression);
//   stiffened web (cruciform, EN 1993-1-5 9.4): A_st = (2 * 90 + 9) * 10 = 1890 mm2,
//     I_st = 189^3 * 10 / 12 = 5.626e6 mm4, i = 54.56 mm, lambda = 170 / (54.56 * 93.9) = 0.033 < 0.2:
//     chi = 1, F_st = 1890 * 235 = 444.15 kN (> 348.9: the stiffened value governs);
//     I_st,min = 0.75 h_wc t_w^3 = 0.75 * 170 * 729 = 0.093e6 mm4 for a / h_wc >= sqrt2, met;
//   welded tension flange on a full-height stiffener (6.2.6.3(5)): A_st f_y = 444.15 kN.
double Omega(double b) { return 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b * 9.0 / 2483.1, 2)); }
double F_Web(double b) { return Omega(b) * b * 9.0 * 235.0; }
const double B_END_PLATE = 10.7 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * 33.0 + 30.0;
const double B_WELDED = 10.7 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * 33.0;
const double F_STIFFENED = (2.0 * 90.0 + 9.0) * 10.0 * 235.0;

// The search: levels within 3 t_st = 30 mm of the side's flange centres (u, l above).
TEST(Two_Sided_Stiffeners, Found_At_The_Sides_Own_Flanges)
{
    struct Row {
        const char* name;
        double offset;
        bool inner;
        int side;
        double upper, lower;   // the level found, NONE when there is none
    };
    const Row rows[] = {
        // Side 1 100 mm lower: the top stiffener (5.35) is side 0's, the bottom one (394.65) side 1's.
        {"side 0 of the offset joint", 100.0, false, 0, 5.35, NONE},
        {"side 1 of the offset joint", 100.0, false, 1, NONE, 394.65},
        // Inner-flange stiffeners at 5.35 + 100 and 5.35 + 289.3: every flange has its own.
        {"side 0 with inner stiffeners", 100.0, true, 0, 5.35, 294.65},
        {"side 1 with inner stiffeners", 100.0, true, 1, 105.35, 394.65},
        // Side 1 set 100 mm higher: the top stiffener lies above the side-0 beam, at -94.65.
        {"side 1 raised", -100.0, false, 1, -94.65, NONE},
        {"side 0 below a raised side 1", -100.0, false, 0, NONE, 294.65},
        // 25 mm apart the flanges share the stiffener (25 < 30); 35 mm apart they do not.
        {"side 1 25 mm lower", 25.0, false, 1, 5.35, 319.65},
        {"side 1 35 mm lower", 35.0, false, 1, NONE, 329.65},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Two_Sided_Case k(row.offset, row.inner);
        const Side_Column_Stiffeners s = Find_Side_Column_Stiffeners(k.c.g.get(), row.side, &k.r[row.side]);
        const double expected[2] = {row.upper, row.lower};
        for (int f = 0; f < 2; ++f) {
            if (std::isnan(expected[f])) {
                EXPECT_LT(s.at[f], 0) << f;
                continue;
            }
            ASSERT_GE(s.at[f], 0) << f;
            EXPECT_NEAR(s.level[s.at[f]], expected[f], 1e-9) << f;
        }
    }
}

// The mirrored model and a plate thinner than 2.5 mm find none; the nearest other level gives the
// buckling panel of the web: with inner stiffeners the lower flange of side 0 (294.65) lies 189.3
// below 105.35 and 100 above 394.65.
TEST(Two_Sided_Stiffeners, None_On_The_Mirrored_Model_Or_A_Thin_Plate)
{
    Two_Sided_Case k(100.0, true);
    k.r[0].mirrored = 1;
    Side_Column_Stiffeners s = Find_Side_Column_Stiffeners(k.c.g.get(), 0, &k.r[0]);
    EXPECT_LT(s.at[0], 0);
    EXPECT_LT(s.at[1], 0);
    k.r[0].mirrored = 0;
    k.c.g->column.stiffener_plate.T = 2.0;
    s = Find_Side_Column_Stiffeners(k.c.g.get(), 0, &k.r[0]);
    EXPECT_LT(s.at[0], 0);
    EXPECT_LT(s.at[1], 0);
    k.c.g->column.stiffener_plate.T = 10.0;
    s = Find_Side_Column_Stiffeners(k.c.g.get(), 0, &k.r[0]);
    ASSERT_GE(s.at[1], 0);
    EXPECT_NEAR(Get_Stiffener_Level_Distance(&s, s.at[1], 0), 100.0, 1e-9);
    EXPECT_NEAR(Get_Stiffener_Level_Distance(&s, s.at[1], -1), 189.3, 1e-9);
    EXPECT_NEAR(Get_Stiffener_Level_Distance(&s, s.at[1], 1), 100.0, 1e-9);
    EXPECT_EQ(Get_Stiffener_Level_Distance(&s, s.at[0], -1), 0.0);
}

// Component 2 of the offset joint (side 1 100 mm lower, no inner stiffeners): each flange of each
// side is stiffened only where the column has a stiffener at it.
TEST(Two_Sided_Stiffeners, Web_In_Compression_Per_Flange)
{
    EXPECT_NEAR(F_Web(B_END_PLATE) / kN, 348.9, 0.05);
    EXPECT_NEAR(F_STIFFENED / kN, 444.15, 1e-9);
    Two_Sided_Case k(100.0);
    k.Sync();
    ASSERT_EQ(k.GK(2, 0), 0);
    ASSERT_EQ(k.GK(2, 1), 0);
    // Side 0: the compression flange (294.65) has no stiffener, the upper one (5.35) has.
    EXPECT_NEAR(k.Out(0).F_c_wc_Rd_lower, F_Web(B_END_PLATE), 0.05 * kN);
    EXPECT_NEAR(k.Out(0).F_c_wc_Rd_upper, F_STIFFENED, 0.05 * kN);
    // Side 1: the compression flange (394.65) is stiffened, the upper one (105.35) is not.
    EXPECT_NEAR(k.Out(1).F_c_wc_Rd_lower, F_STIFFENED, 0.05 * kN);
    EXPECT_NEAR(k.Out(1).F_c_wc_Rd_upper, F_Web(B_END_PLATE), 0.05 * kN);
}

// Component 3 of welded sides: the tension flange of side 0 sits on the top stiffener (6.2.6.3(5):
// the stiffener carries it, 444.15 kN); side 1's tension flange has none: b_eff,t,wc = 195.5 mm,
// 321.6 kN, although component 2 before it found the stiffener at side 1's compression flange.
TEST(Two_Sided_Stiffeners, Welded_Web_In_Tension_Per_Side)
{
    EXPECT_NEAR(F_Web(B_WELDED) / kN, 321.6, 0.05);
    Two_Sided_Case k(100.0, false, JOINT_WELDED);
    k.Sync();
    for (int side = 0; side < 2; ++side) {
        ASSERT_EQ(k.GK(2, side), 0) << side;
        ASSERT_EQ(k.GK(3, side), 0) << side;
    }
    EXPECT_NEAR(k.Out(0).F_t_wc_Rd, F_STIFFENED, 0.05 * kN);
    EXPECT_NEAR(k.Out(1).F_t_wc_Rd, F_Web(B_WELDED), 0.05 * kN);
    EXPECT_NEAR(k.Out(1).b_eff_t_wc, B_WELDED, 0.01);
}

// Component 4 (6.2.6.4.1, Table 6.4): side 1's tension flange has no stiffener, so its rows are
// those of the unstiffened flange even after component 2 found the one at its compression flange:
//   m = (90 - 9)/2 - 0.8 * 18 = 26.1, e = 55, n = min(e_min 30, 1.25 m) = 30, F_t,Rd = 176.4 kN;
//   each row alone: l_eff,1 = min(2 pi m, 4m + 1.25e) = 164.0, l_eff,2 = 173.2 mm,
//   mode 2 (2 * 0.25 * 173.2 * 15^2 * 235 + 30 * 352.8e3) / (26.1 + 30) = 270.3 kN.
// Side 0's first row lies 80 - 40 + 5.35 = 45.35 mm above its stiffener: m_2 = 45.35 - t_st/2
// - 0.8 sqrt2 a_st = 45.35 - 5 - 5.66 = 34.69 mm (Figure 6.11).
TEST(Two_Sided_Stiffeners, Column_Flange_Rows_Per_Side)
{
    const double m = (90.0 - 9.0) / 2.0 - 0.8 * 18.0, e = 55.0, n = 30.0;
    const double l_1 = std::min(2.0 * M_PI * m, 4.0 * m + 1.25 * e), l_2 = 4.0 * m + 1.25 * e;
    const double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    const double F_row = std::min({4.0 * 0.25 * l_1 * 225.0 * 235.0 / m,
                                   (2.0 * 0.25 * l_2 * 225.0 * 235.0 + n * 2.0 * F_t) / (m + n), 2.0 * F_t});
    EXPECT_NEAR(F_row / kN, 270.3, 0.05);
    Two_Sided_Case k(100.0);
    k.Sync();
    for (int side = 0; side < 2; ++side) {
        ASSERT_EQ(k.GK(2, side), 0) << side;
        ASSERT_EQ(k.GK(4, side), 0) << side;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(k.Out(1).F_t_fc_Rd_row[i], F_row, 0.05 * kN) << i;
        EXPECT_NEAR(k.Out(1).l_eff_fc_row[i], l_1, 0.05) << i;
        EXPECT_EQ(k.Out(1).m2_fc_row[i], 0.0) << i;
    }
    EXPECT_NEAR(k.Out(0).m2_fc_row[0], 45.35 - 5.0 - 0.8 * std::sqrt(2.0) * 5.0, 0.05);
    // The mirrored model of side 0 finds no stiffener: its first row is an unstiffened one again.
    k.lc->side[0] = k.r[0];
    k.lc->side[0].mirrored = 1;
    ASSERT_EQ(k.GK(4, 0), 0);
    EXPECT_NEAR(k.Out(0).F_t_fc_Rd_row[0], F_row, 0.05 * kN);
    EXPECT_EQ(k.Out(0).m2_fc_row[0], 0.0);
}

// A row in the lower overhang of side 0 (h_p,u 80, e_u 40, pitches 100 and 280: the row at
// 300 + 80 - 40 = 340 mm) is computed again alone with the stiffener at side 0's lower flange only:
// with inner stiffeners it lies 340 - 294.65 = 45.35 mm above the row, m_2 = 45.35 - 5 - 5.66 =
// 34.69 mm; without them side 0's lower flange has none (the bottom stiffener is side 1's at
// 394.65) and the row is the unstiffened 270.3 kN one (hand values above).
TEST(Two_Sided_Stiffeners, Lower_Overhang_Row_Per_Side)
{
    const double m = (90.0 - 9.0) / 2.0 - 0.8 * 18.0, n = 30.0, F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    const double F_row = (2.0 * 0.25 * (4.0 * m + 1.25 * 55.0) * 225.0 * 235.0 + n * 2.0 * F_t) / (m + n);
    for (const bool inner : {false, true}) {
        SCOPED_TRACE(inner);
        Two_Sided_Case k(100.0, inner);
        k.r[0].hp_u = 80.0;
        k.r[0].e_u = 40.0;
        k.r[0].row_pitch[1] = 280.0;
        k.Sync();
        ASSERT_EQ(k.GK(4, 0), 0);
        if (inner) {
            EXPECT_NEAR(k.Out(0).m2_fc_row[2], 45.35 - 5.0 - 0.8 * std::sqrt(2.0) * 5.0, 0.05);
        } else {
            EXPECT_EQ(k.Out(0).m2_fc_row[2], 0.0);
            EXPECT_NEAR(k.Out(0).F_t_fc_Rd_row[2], F_row, 0.05 * kN);
        }
    }
}

// The whole two-sided welded position, each side by the joint resistance (6.2.7.1, no web panel
// component), with the column web under sigma_com,Ed = 0.9 f_y (N_c = 211.5 A_c):
//   k_wc = 1.7 - 0.9 = 0.8 on the unstiffened web in compression: 0.8 * 321.6 = 257.3 kN;
//   side 0: tension 444.15 (stiffener), compression 257.3 (no stiffener at 294.65), F_c,fb,Rd 510.4:
//     F_Rd = 257.3 kN, M_j,Rd = 257.3 * (300 - 10.7) = 74.4 kNm;
//   side 1: tension 321.6 (no stiffener at 105.35), compression max(444.15, 257.3) = 444.15:
//     F_Rd = 321.6 kN, M_j,Rd = 321.6 * 0.2893 = 93.0 kNm.
TEST(Two_Sided_Stiffeners, Whole_Welded_Position_Per_Side)
{
    Two_Sided_Case k(100.0, false, JOINT_WELDED);
    Joint_Record* joint = k.joint.get();
    joint->component_selection = 0;
    joint->bending_resistance = 1;
    joint->column_web_panel = 0;
    const double N_c = 0.9 * 235.0 * k.c.g->column.profile.A;
    for (int side = 0; side < 2; ++side) {
        k.r[side].M_node_b = 80e6;
        k.r[side].load_kind = 0;
        k.r[side].N_c = N_c;
    }
    k.Sync();
    const double z = 300.0 - 10.7;
    const double F_c = 0.8 * F_Web(B_WELDED);
    EXPECT_NEAR(F_c / kN, 257.3, 0.05);
    for (int side = 0; side < 2; ++side) ASSERT_EQ(Calc_Joint_Resistance(joint, side, k.lc.get(), nullptr, 1, 0, 0, 0), 0);
    EXPECT_NEAR(k.Out(0).F_Rd_welded, F_c, 0.1 * kN);
    EXPECT_NEAR(k.Out(0).M_j_Rd, F_c * z, 0.05e6);
    EXPECT_NEAR(k.Out(0).M_j_Rd * 1e-6, 74.4, 0.05);
    EXPECT_NEAR(k.Out(1).F_Rd_welded, F_Web(B_WELDED), 0.1 * kN);
    EXPECT_NEAR(k.Out(1).M_j_Rd, F_Web(B_WELDED) * z, 0.05e6);
    EXPECT_NEAR(k.Out(1).M_j_Rd * 1e-6, 93.0, 0.05);
}

}  // namespace
