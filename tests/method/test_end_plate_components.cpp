// Components 5 (end plate in bending) and 8 (beam web in tension) fed from the joint, against
// hand calculations to EN 1993-1-8 6.2.6.5 (T-stub, Tables 6.2 and 6.6) and 6.2.6.8.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "component/gk20_haunch.h"
#include "material/profile_check.h"
#include "base/oli_marks.h"
#include "method/beam_components.h"
#include "method/bolt_components.h"
#include "method/end_plate_components.h"
#include "method/joint_resistance.h"
#include "method/triangular_rib.h"
#include "method/welded_components.h"
#include "stiffness_fixtures.h"
#include "text/cp850.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1000.0;
const double SQRT2 = std::sqrt(2.0);

// IPE 300 (S235) on HEB 200 with an extended end plate 15 x 150 x 410 (S235), w = 90 (e = 30),
// M20 10.9, flange welds 7 mm, web welds 4 mm; h_p,o 80, h_p,u 30; rows at 40, 140 and 230 mm
// from the upper edge (pitches 100 and 90), e_u = 410 - 230 = 180.
struct End_Plate_Case {
    Stiffness_Case c;
    std::unique_ptr<Joint_Record> joint{new Joint_Record{}};
    Joint_Side_Result_Record* r = c.r.get();

    End_Plate_Case()
    {
        Init_Joint(joint.get());
        joint->gamma_m.Gamma_M0 = 1.0;
        joint->gamma_m.Gamma_M2 = 1.25;
        joint->gamma_m.Gamma_M7 = 1.1;
        joint->simplified_weld_method = 0;
        Joint_Geometry_Record* g = c.g.get();
        g->opt_rows_individually = 1;
        g->opt_auto_bolt_groups = 1;
        g->bolt_group_mode = 0;
        g->opt_tstub_welds = 1;
        g->opt_tstub_extended = 0;   // Table 6.2 method 1 for mode 1
        g->opt_overhang_row_ok = 1;
        g->opt_check_bolt_distances = 0;
        Set_HEB200_Column(&g->column.profile);
        Profile_Record* section = &r->beam_data.joint_section;
        Set_IPE300_Joint_Section(section);
        r->beam_data.beam = *section;
        Joint_Side_Record* s = &g->side[0];
        s->beam = *section;
        s->joint_section = *section;
        s->rows = 3;
        s->bolts_per_row = 2;
        s->e2 = 30.0;
        s->end_plate.T = 15.0;
        s->end_plate.B = 150.0;
        s->end_plate.L = 410.0;
        s->bolt.Class_Index = 6;   // 10.9
        Check_Bolt(&s->bolt, nullptr, 0);
        r->hp_o = 80.0;
        r->hp_u = 30.0;
        r->e_o = 40.0;
        r->e_u = 180.0;
        r->row_pitch[0] = 100.0;
        r->row_pitch[1] = 90.0;
        r->weld_tension_flange.A = r->weld_compression_flange.A = 7.0;
        r->weld_web.A = 4.0;
        for (int i = 0; i < 3; ++i) r->row_bolts[i] = r->row_shear_bolts[i] = 2;
        r->tension_rows = r->tension_group_rows = 3;
        r->component_flags = 0;
    }
    ~End_Plate_Case()
    {
        Free_Load_Cases(&joint->load_cases);
        Free_Print_Control(&joint->print_control);
    }
    End_Plate_Case(const End_Plate_Case&) = delete;
    End_Plate_Case& operator=(const End_Plate_Case&) = delete;
    int GK5(FILE* list = nullptr, int level = 0)
    {
        joint->geometry = *c.g;
        return Calc_Joint_GK5(joint.get(), 0, r, list, level);
    }
    int GK8(FILE* list = nullptr, int level = 0)
    {
        joint->geometry = *c.g;
        return Calc_Joint_GK8(joint.get(), 0, r, list, level);
    }
};

// Hand values (f_y 235, gamma_M0 1.0, gamma_M2 1.25; F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.4 kN).
struct Hand {
    double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    // Row 1 in the extension (Table 6.6): m_x = 40 - 0.8 * 7 sqrt2 = 32.08, e_x = 40, e = 30, w = 90:
    //   l_cp = min(2 pi m_x 201.6, pi m_x + w 190.8, pi m_x + 2e 160.8) = 160.8,
    //   l_nc = min(4 m_x + 1.25 e_x 178.3, e + 2 m_x + 0.625 e_x 119.2, 0.5 b_p 75, 0.5 w + 2 m_x + 0.625 e_x 134.2) = 75;
    //   mode 1 (Table 6.2, method 1): 4 * 0.25 * 75 * 15^2 * 235 / 32.08 = 123.6 kN governs
    //   (mode 2 with n = min(e_x, 1.25 m_x) = 40: 223.3 kN, mode 3 352.8 kN).
    double m_x = 40.0 - 0.8 * 7.0 * SQRT2;
    double F_ep1() const
    {
        const double Mpl = 0.25 * 75.0 * 225.0 * 235.0;
        return std::min({4.0 * Mpl / m_x, (2.0 * Mpl + 40.0 * 2.0 * F_t) / (m_x + 40.0), 2.0 * F_t});
    }
    // Rows between the flanges: m = (90 - 7.1)/2 - 0.8 * 4 sqrt2 = 36.93, e = 30, n = min(e, 1.25 m) = 30.
    double m = (90.0 - 7.1) / 2.0 - 0.8 * 4.0 * SQRT2;
    // A row on its own away from the flange: l_eff = min(2 pi m 232.0, 4 m + 1.25 e 185.2) = 185.2.
    double l_row = 4.0 * m + 1.25 * 30.0;
    // The row next to the flange: alpha of Figure 6.11 lies between 2.75 + 1.25/lambda_1 (large
    // lambda_2), where alpha m = 4 m + 1.25 e, and 2 pi, where the circular pattern governs.
    double l_row_max = 2.0 * M_PI * m;
    // Group of two end rows at p = 90 (rows of a group, Table 6.6): 2 (2 m + 0.625 e + 0.5 p) = 275.2;
    // the circular pattern 2 (pi m + p) = 412.0 is longer.
    double l_group = 2.0 * (2.0 * m + 0.625 * 30.0 + 0.5 * 90.0);
    double F_ep(double l, int bolts) const
    {
        const double Mpl = 0.25 * l * 225.0 * 235.0;
        return std::min({4.0 * Mpl / m, (2.0 * Mpl + 30.0 * bolts * F_t) / (m + 30.0), bolts * F_t});
    }
    // Beam web in tension (6.2.6.8): b_eff,t,wb t_wb f_y / gamma_M0.
    static double F_wb(double b) { return b * 7.1 * 235.0; }
};

TEST(End_Plate_Components, Rows_And_Group_Of_An_Extended_Plate)
{
    const Hand h;
    EXPECT_NEAR(h.F_ep1() / kN, 123.6, 0.05);
    EXPECT_NEAR(h.F_ep(h.l_row, 2) / kN, 231.3, 0.05);
    End_Plate_Case k;
    ASSERT_EQ(k.GK5(), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(5));
    EXPECT_NEAR(k.r->l_eff_ep_row[0], 75.0, 0.05);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[0], h.F_ep1(), 1.0);
    EXPECT_NEAR(k.r->m_ep_row[0], h.m_x, 0.01);
    // Row 3 on its own, 131 mm above the compression flange: an ordinary row, mode 2 governs.
    EXPECT_NEAR(k.r->l_eff_ep_row[2], h.l_row, 0.05);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[2], h.F_ep(h.l_row, 2), 1.0);
    EXPECT_NEAR(k.r->m_ep_row[2], h.m, 0.01);
    // Row 2 next to the tension flange: m_2 = 140 - 90.7 - 0.8 * 7 sqrt2 = 41.38, lambda_1 = 0.552,
    // lambda_2 = 0.618; alpha m lies between 4 m + 1.25 e and 2 pi m, and so does F.
    EXPECT_NEAR(k.r->m2_ep_row[1], 140.0 - 90.7 - 0.8 * 7.0 * SQRT2, 0.01);
    const double l_2 = k.r->l_eff_ep_row[1];
    EXPECT_GT(l_2, h.l_row + 1.0);
    EXPECT_LT(l_2, h.l_row_max);
    EXPECT_GT(k.r->F_t_ep_Rd_row[1], h.F_ep(h.l_row, 2));
    EXPECT_LT(k.r->F_t_ep_Rd_row[1], h.F_ep(h.l_row_max, 2));
    // The group of rows 2 and 3 (Table 6.6, rows as part of a group, p = 90): row 2
    // 0.5 p + alpha m - (2 m + 0.625 e), row 3 2 m + 0.625 e + 0.5 p, together p + alpha m
    // (the circular 2 (pi m + p) = 412.0 is longer); four bolts, mode 1 governs over mode 2.
    EXPECT_NEAR(k.r->l_eff_ep, 90.0 + l_2, 0.05);
    EXPECT_NEAR(k.r->F_t_ep_Rd, h.F_ep(90.0 + l_2, 4), 1.0);
    EXPECT_NEAR(k.r->F_t_ep_Rd, 0.25 * (90.0 + l_2) * 225.0 * 235.0 * 4.0 / h.m, 1.0);
    // The row in the upper overhang is never part of the group.
    const int flags[3] = {0, 1, 1};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k.r->ep_group_flag[i], flags[i]) << i;
    EXPECT_EQ(k.r->row_type[1], 2);
}

TEST(End_Plate_Components, Beam_Web_Per_Row_And_Group)
{
    const Hand h;
    EXPECT_NEAR(Hand::F_wb(h.l_row) / kN, 309.0, 0.05);
    End_Plate_Case k;
    ASSERT_EQ(k.GK5(), 0);
    ASSERT_EQ(k.GK8(), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(8));
    // Row 1 lies in the overhang: no beam web beside it. b_eff,t,wb = l_eff of the end plate.
    EXPECT_EQ(k.r->F_t_wb_Rd_row[0], 0.0);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[1], Hand::F_wb(k.r->l_eff_ep_row[1]), 1.0);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[2], Hand::F_wb(h.l_row), 1.0);
    // The governing group of component 5. The welds (4 mm) do not govern:
    // sqrt2 f_1w,d a b with f_1w,d = f_u / (beta_w gamma_M2) = 360 N/mm² is 2036.5 N/mm * b > 1668.5 N/mm * b.
    EXPECT_NEAR(k.r->F_t_wb_Rd, Hand::F_wb(k.r->l_eff_ep), 1.0);

    // Simplified weld method (EN 1993-1-8 4.5.3.3): f_vw,d = 360 / (sqrt3 * 0.8 * 1.25) = 207.8 N/mm²;
    // the two web welds 2 * 207.8 * 4 * 185.2 = 307.9 kN < 309.0 kN govern row 3.
    k.joint->simplified_weld_method = 1;
    ASSERT_EQ(k.GK8(), 0);
    const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[2], 2.0 * f_vw_d * 4.0 * h.l_row, 1.0);
    EXPECT_NEAR(k.r->F_t_wb_Rd_row[2] / kN, 307.9, 0.1);
}

TEST(End_Plate_Components, Beam_Web_Needs_A_Row_Between_The_Flanges)
{
    // One row, in the overhang: component 8 has nothing to compute, says so and sets its bit.
    End_Plate_Case k;
    k.c.g->side[0].rows = 1;
    k.r->tension_rows = k.r->tension_group_rows = 1;
    k.r->e_u = 370.0;
    ASSERT_EQ(k.GK5(), 0);
    List_Capture list;
    EXPECT_EQ(k.GK8(list.file, 0), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(8));
    EXPECT_EQ(k.r->F_t_wb_Rd_row[0], 0.0);
    EXPECT_EQ(k.r->F_t_wb_Rd, 0.0);
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("keine Schraubenreihe zwischen den Trägerflanschen vorhanden")), std::string::npos);
}

// h_p,u = 80, e_u = 40: the third row lies in the lower overhang (rows at 40, 140 and 420 of a
// 460 mm plate). It is left out of the rows between the flanges and computed as the extension of
// the other flange with its 5 mm weld: m_x = 80 - 40 - 0.8 * 5 sqrt2 = 34.34, e_x = 40,
// l_eff = min(l_nc: 0.5 b_p = 75, l_cp = pi m_x + 2e = 167.9) = 75, mode 1
// 4 * 0.25 * 75 * 225 * 235 / 34.34 = 115.5 kN governs (mode 2 with n = 40: 216.5 kN).
TEST(End_Plate_Components, Row_In_The_Lower_Overhang)
{
    const Hand h;
    End_Plate_Case k;
    k.c.g->side[0].end_plate.L = 460.0;
    k.c.g->opt_overhang_row_ok = 0;   // the overhang row without a corresponding row: a full T-stub
    k.r->hp_u = 80.0;
    k.r->e_u = 40.0;
    k.r->row_pitch[1] = 280.0;
    k.r->weld_compression_flange.A = 5.0;
    List_Capture list;
    ASSERT_EQ(k.GK5(list.file, 1), 0);
    const double m_x = 80.0 - 40.0 - 0.8 * 5.0 * SQRT2, n = 40.0;
    const double Mpl = 0.25 * 75.0 * 225.0 * 235.0;
    const double F3 = std::min({4.0 * Mpl / m_x, (2.0 * Mpl + n * 2.0 * h.F_t) / (m_x + n), 2.0 * h.F_t});
    EXPECT_NEAR(F3 / kN, 115.5, 0.1);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[2], F3, 1.0);
    EXPECT_NEAR(k.r->l_eff_ep_row[2], 75.0, 0.05);
    EXPECT_NEAR(k.r->m_ep_row[2], m_x, 0.01);
    EXPECT_NEAR(k.r->F_t_ep_Rd_row[0], h.F_ep1(), 1.0);
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("╬HSchraubenreihe im unteren Stirnblechüberstand:\n")), std::string::npos);
    // The short list prints the component's summary, which numbers the row alone as its first: the
    // caption above it says which row that is.
    List_Capture brief;
    ASSERT_EQ(k.GK5(brief.file, 0), 0);
    const std::string text = brief.Text();
    const std::size_t caption = text.find(Convert_UTF8_To_CP850(" Schraubenreihe im unteren Stirnblechüberstand:\n"));
    ASSERT_NE(caption, std::string::npos) << text;
    const std::size_t summary = text.find(Convert_UTF8_To_CP850("eines Stirnblechs mit Biegung (Überstand)\n"), caption);
    ASSERT_NE(summary, std::string::npos) << text;
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("F╬\\t,ep,Rd,1╬r = 115."), summary), std::string::npos) << text;
    // Component 8 passes both overhang rows over.
    ASSERT_EQ(k.GK8(), 0);
    EXPECT_EQ(k.r->F_t_wb_Rd_row[0], 0.0);
    EXPECT_GT(k.r->F_t_wb_Rd_row[1], 0.0);
    EXPECT_EQ(k.r->F_t_wb_Rd_row[2], 0.0);
}

}  // namespace

namespace {

// Triangular rib of thickness 10 mm, S235 (f = 235 N/mm², gamma_M0 1.0), legs b (beam flange) and
// l (end plate), cut-out c: x = (l - c)/2 + c, y = 2 (b - c)/3 + c;
//   column leg: F_1 = (l - c) t f / sqrt(3 (x/y)^2 + 1), H_1 = F_1 x/y;
//   beam leg:   H_2 = (b - c) t f / sqrt(3 (y/x)^2 + 1), F_2 = H_2 y/x;
// the leg with the smaller resultant governs (the beam leg on equality).
// Welds: S_w = 2 f_vw,d a_R (m - c) with f_vw,d = 360 / (sqrt3 * 0.8 * 1.25) = 207.85 N/mm²
// (EN 1993-1-8 4.5.3.3); a resultant above S_w is scaled down to it.
double Rib_Hand_F(double b, double l, double c, double a_R)
{
    const double t = 10.0, f = 235.0;
    const double x = (l - c) / 2.0 + c, y = 2.0 * (b - c) / 3.0 + c;
    const double F_1 = (l - c) * t * f / std::sqrt(3.0 * (x / y) * (x / y) + 1.0), H_1 = F_1 * x / y;
    const double H_2 = (b - c) * t * f / std::sqrt(3.0 * (y / x) * (y / x) + 1.0), F_2 = H_2 * y / x;
    const double S_1 = std::hypot(F_1, H_1), S_2 = std::hypot(F_2, H_2);
    const double F = S_2 <= S_1 ? F_2 : F_1, S = std::min(S_1, S_2);
    const double S_w = a_R > 0.001 ? 2.0 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * a_R * (std::min(b, l) - c) : 0.0;
    return S_w > 0.001 && S_w <= S ? F * S_w / S : F;
}

Plate_Record Rib_Plate(double t = 10.0, double b = 100.0, double l = 100.0)
{
    Plate_Record rib;
    Init_Plate(&rib);
    rib.T = t;
    rib.B = b;
    rib.L = l;
    Set_Steel(&rib.Material, 235.0, 360.0);
    return rib;
}

TEST(Triangular_Rib, Capacity_And_Mended_Weld_Limit)
{
    // b = l = 100, c = 0: x = 50, y = 66.67; F_1 = 143.35, H_1 = 107.51, S_1 = 179.19 kN;
    // H_2 = 93.38, F_2 = 124.51, S_2 = 155.63 kN: the beam leg governs.
    EXPECT_NEAR(Rib_Hand_F(100, 100, 0, 0) / kN, 124.51, 0.01);
    struct Row {
        double a_R, F_kN;
    };
    // a_R 0: no weld limit. a_R 4: S_w = 2 * 207.85 * 4 * 100 = 166.28 kN > 155.63, no cap.
    // a_R 3: S_w = 124.71 kN < 155.63: F = 124.51 * 124.71 / 155.63 = 99.77 kN. Taken per metre
    // (2 f_vw,d a_R = 1247.1 kN/m compared with S in kN) the welds would never cap, and the rib check
    // would then find the welds overloaded (U = 155.63 / 124.71 = 1.25) and drop the rib altogether.
    for (const Row& row : {Row{0.0, 124.51}, Row{4.0, 124.51}, Row{3.0, 99.77}}) {
        const Plate_Record rib = Rib_Plate();
        const double F = Calc_Triangular_Rib_Capacity(&rib, nullptr, 0, 0.0, row.a_R, 1.0, 1.25);
        EXPECT_NEAR(F, Rib_Hand_F(100, 100, 0, row.a_R), 1.0) << row.a_R;
        EXPECT_NEAR(F / kN, row.F_kN, 0.01) << row.a_R;
    }
    // The column leg governs for a long flange leg: b = 200, l = 100, c = 10.
    const Plate_Record wide = Rib_Plate(10.0, 200.0, 100.0);
    EXPECT_NEAR(Calc_Triangular_Rib_Capacity(&wide, nullptr, 0, 10.0, 0.0, 1.0, 1.25), Rib_Hand_F(200, 100, 10, 0), 1.0);
}

TEST(Triangular_Rib, Printouts_By_Level)
{
    const Plate_Record rib = Rib_Plate();
    struct Row {
        int level;
        const char* text;
    };
    const Row rows[] = {
        {0, "úF╬\\c,f,Rd╬r = F = 99.77 kN\n"},
        {1, "Zusatztragfähigkeit durch eine Dreieckrippe úF╬\\c,f,Rd╬r = F = 99.77 kN\n"},
    };
    for (const Row& row : rows) {
        Restart_OLI_Writer();
        List_Capture list;
        Calc_Triangular_Rib_Capacity(&rib, list.file, row.level, 0.0, 3.0, 1.0, 1.25);
        const std::string text = list.Text();
        EXPECT_NE(text.find(Convert_UTF8_To_CP850(row.text)), std::string::npos) << row.level << text;
        // The underlined title only from level 1 on.
        EXPECT_EQ(text.find(Convert_UTF8_To_CP850("╬_Dreieckrippe\n")) != std::string::npos, row.level >= 1);
    }
    // The weld limit as a force, with the derivation at level 2.
    Restart_OLI_Writer();
    List_Capture list;
    Calc_Triangular_Rib_Capacity(&rib, list.file, 2, 0.0, 3.0, 1.0, 1.25);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("Zulässige Schnittgröße aus den Schweißnähten S╬\\w╬r = 124.71 kN\n")),
              std::string::npos);
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("Maximal zulässige Schnittgrößen F = 99.77 kN,  H = 74.82 kN,  S = 124.71 kN\n")),
              std::string::npos);
}

TEST(Triangular_Rib, Ineffective_Ribs)
{
    // No leg left beside the cut-out: 0, nothing printed.
    const Plate_Record rib = Rib_Plate();
    List_Capture empty;
    EXPECT_EQ(Calc_Triangular_Rib_Capacity(&rib, empty.file, 2, 100.0, 3.0, 1.0, 1.25), 0.0);
    EXPECT_EQ(empty.Text().find(Convert_UTF8_To_CP850("Dreieckrippe")), std::string::npos);
    // A slender rib (4 mm, legs 200 mm) may buckle: the rib check refuses it.
    const Plate_Record slender = Rib_Plate(4.0, 200.0, 200.0);
    List_Capture list;
    EXPECT_EQ(Calc_Triangular_Rib_Capacity(&slender, list.file, 0, 0.0, 0.0, 1.0, 1.25), 0.0);
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("Dreieckrippe unwirksam")), std::string::npos);
}

// Every path leaves the list's indent as it found it: effective (level 0, 1, 2), weld-capped, and
// ineffective through the rib check (the slender rib) at level 2.
TEST(Triangular_Rib, Indent_Is_Balanced_On_Every_Path)
{
    struct Row {
        double t, b, l, a_R;
        int level;
        bool effective;
    };
    const Row rows[] = {{10.0, 100.0, 100.0, 0.0, 2, true}, {10.0, 100.0, 100.0, 3.0, 2, true},
                        {10.0, 100.0, 100.0, 3.0, 1, true}, {10.0, 100.0, 100.0, 3.0, 0, true},
                        {4.0, 200.0, 200.0, 0.0, 2, false}};
    for (const Row& row : rows) {
        Restart_OLI_Writer();
        List_Capture list;
        Set_OLI_Para_Indent(1.2);
        const Plate_Record rib = Rib_Plate(row.t, row.b, row.l);
        const double F = Calc_Triangular_Rib_Capacity(&rib, list.file, row.level, 0.0, row.a_R, 1.0, 1.25);
        EXPECT_EQ(F > 0.0, row.effective) << row.t << " " << row.level;
        EXPECT_NEAR(Get_OLI_Para_Indent(), 1.2, 1e-9) << row.t << " " << row.level;
    }
}

TEST(Triangular_Rib, Clear_Joint_Side_Extras)
{
    Joint_Side_Record side{};
    side.intermediate_stiffener_count = 2;
    side.intermediate_stiffener_position = 150.0;
    side.intermediate_stiffener_length = 300.0;
    side.intermediate_stiffener_thickness = 12.0;
    side.beta_j = 1.0;
    side.e_bottom = 40.0;
    side.free_plate_width = 25.0;
    side.rib_weld = 4.0;
    Clear_Joint_Side_Extras(&side);
    EXPECT_EQ(side.intermediate_stiffener_length, 0.0);
    EXPECT_EQ(side.intermediate_stiffener_thickness, 0.0);
    EXPECT_EQ(side.beta_j, 0.0);
    EXPECT_EQ(side.e_bottom, 0.0);
    EXPECT_EQ(side.free_plate_width, 0.0);
    // Nothing else is touched.
    EXPECT_EQ(side.intermediate_stiffener_count, 2);
    EXPECT_EQ(side.intermediate_stiffener_position, 150.0);
    EXPECT_EQ(side.rib_weld, 4.0);
}

// Component 7 with a rib at a flush end plate (h_p,u = 0): the cut-out of 5 mm grows to t_p = 15;
// b = l = 100, a_R = 4: x = 57.5, y = 71.67, beam leg F_2 = 104.65 kN (S_2 = 134.16 < S_w = 141.3 kN).
// It exceeds 20 % of F_c,fb,Rd = 510.5 kN (102.1 kN): the share is capped. At the upper flange
// (h_p,o = 80) the rib is cut to l = 80 with c = 5: the column leg governs, S_1 = 141.20 kN is
// capped by S_w = 2 * 207.85 * 4 * 75 = 124.71 kN: F = 105.90 kN, again above 20 %.
TEST(End_Plate_Components, Component_7_With_A_Rib)
{
    EXPECT_NEAR(Rib_Hand_F(100, 100, 15, 4) / kN, 104.65, 0.01);
    EXPECT_NEAR(Rib_Hand_F(100, 80, 5, 4) / kN, 105.90, 0.01);
    End_Plate_Case k;
    k.r->section_class = 1;
    k.joint->geometry = *k.c.g;
    ASSERT_EQ(Calc_Joint_GK7(k.joint.get(), 0, k.r, nullptr, 0), 0);
    const double F_0 = k.r->F_c_fb_Rd_lower, F_0_upper = k.r->F_c_fb_Rd_upper;
    Joint_Side_Record* s = &k.c.g->side[0];
    s->rib = 1;
    s->rib_plate = Rib_Plate();
    s->rib_cutout = 5.0;
    s->rib_weld = 4.0;
    k.r->rib_active = 1;
    k.r->hp_u = 0.0;
    k.joint->geometry = *k.c.g;
    List_Capture list;
    ASSERT_EQ(Calc_Joint_GK7(k.joint.get(), 0, k.r, list.file, 1), 0);
    EXPECT_NEAR(k.r->F_c_fb_Rd_lower, 1.2 * F_0, 1.0);
    EXPECT_NEAR(k.r->F_c_fb_Rd_upper, 1.2 * F_0_upper, 1.0);
    const std::string text = list.Text();
    char line[160];
    std::snprintf(line, sizeof line, "úF╬\\c,f,Rd╬r > 20%%%sF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = %.2lf kN\n", OLI_Times_Sign,
                  0.2 * F_0 / kN);
    EXPECT_NE(text.find(Convert_UTF8_To_CP850(line)), std::string::npos) << text;
    // A smaller rib adds its full share: b = l = 60 at the lower flange, c = 15:
    s->rib_plate = Rib_Plate(10.0, 60.0, 60.0);
    k.r->hp_u = 0.0;
    k.joint->geometry = *k.c.g;
    ASSERT_EQ(Calc_Joint_GK7(k.joint.get(), 0, k.r, nullptr, 0), 0);
    EXPECT_NEAR(k.r->F_c_fb_Rd_lower, F_0 + Rib_Hand_F(60, 60, 15, 4), 1.0);
}

}  // namespace

namespace {

// A welded side: the tension flange 150 x 10.7 (S235) as a plate, EN 1993-1-1 6.2.3:
// min(A f_y / gamma_M0 = 1605 * 235 = 377.2 kN, 0.9 A f_u / gamma_M2 = 0.9 * 1605 * 360 / 1.25 = 416.0 kN).
TEST(Welded_Components, Component_9_Tension_Flange)
{
    End_Plate_Case k;
    k.c.g->side[0].joint_type = JOINT_WELDED;
    k.joint->geometry = *k.c.g;
    ASSERT_EQ(Calc_Joint_GK9(k.joint.get(), 0, k.r, nullptr, 0), 0);
    EXPECT_NEAR(k.r->F_t_pl_Rd, 150.0 * 10.7 * 235.0, 1.0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(9));
    // A bolted side has no plate component.
    End_Plate_Case b;
    b.joint->geometry = *b.c.g;
    List_Capture list;
    EXPECT_EQ(Calc_Joint_GK9(b.joint.get(), 0, b.r, list.file, 1), 0);
    EXPECT_FALSE(b.r->component_flags & GK_Bit(9));
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("kein geschweißter Anschluss")), std::string::npos);
}

// Flange welds by the simplified method (EN 1993-1-8 4.5.3.3): f_vw,d = 360 / (sqrt3 * 0.8 * 1.25)
// = 207.85 N/mm², two fillet welds along b_f = 150 mm, full size over their length (4.5.1(2)):
// tension flange a = 7: 2 * 207.85 * 7 * 150 = 436.5 kN; compression flange a = 5: 311.8 kN.
TEST(Welded_Components, Component_19_Flange_Welds)
{
    const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    End_Plate_Case k;
    k.c.g->side[0].joint_type = JOINT_WELDED;
    k.r->weld_compression_flange.A = 5.0;
    k.joint->geometry = *k.c.g;
    ASSERT_EQ(Calc_Joint_GK19(k.joint.get(), 0, k.r, nullptr, 0), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(19));
    EXPECT_EQ(k.r->F_w_Rd[0], 0.0);
    EXPECT_NEAR(k.r->F_w_Rd[1], 2.0 * f_vw_d * 7.0 * 150.0, 1.0);
    EXPECT_NEAR(k.r->F_w_Rd[2], 2.0 * f_vw_d * 5.0 * 150.0, 1.0);
    EXPECT_NEAR(k.r->F_w_Rd[2] / kN, 311.8, 0.1);
    // Without flange welds nothing is computed.
    End_Plate_Case n;
    n.r->weld_tension_flange.A = n.r->weld_compression_flange.A = 0.1;
    n.joint->geometry = *n.c.g;
    List_Capture list;
    EXPECT_EQ(Calc_Joint_GK19(n.joint.get(), 0, n.r, list.file, 0), 0);
    EXPECT_FALSE(n.r->component_flags & GK_Bit(19));
    EXPECT_NE(list.Text().find(Convert_UTF8_To_CP850("keine Schweißnähte vorhanden")), std::string::npos);
}

}  // namespace

namespace {

// Bearing of shear rows of two bolts M20 (EN 1993-1-8 Table 3.4, 3.7(1)): d_0 = 22, f_u 360,
// gamma_M2 1.25, t = 15 for the end plate and for the column flange of the HE 200 B alike. Each
// plate with its own edge distance across the load: the end plate e_2 = 30 (p_2 = 150 - 60 = 90):
// k_1 = min(2.8 * 30/22 - 1.7 = 2.118, 1.4 * 90/22 - 1.7 = 4.03, 2.5) = 2.118; the column flange
// 200 mm wide, e_2 = 30 + (200 - 150)/2 = 55: k_1 = min(5.3, 4.03, 2.5) = 2.5. One bolt:
// F_b,Rd = k_1 alpha_b f_u d t / gamma_M2, alpha_b = min(alpha_d, f_ub/f_u = 2.78, 1); the row's
// two bolts in shear each with the weaker plate's value.
double Bearing_Row(double k_1, double alpha_d)
{
    return 2.0 * k_1 * std::min(alpha_d, 1.0) * 360.0 * 20.0 * 15.0 / 1.25;
}

void Set_Shear_Rows(End_Plate_Case* k, double V)
{
    k->r->shear_rows = 2;
    k->r->shear_row_pitch[0] = 100.0;
    k->r->shear_row_pitch[1] = 50.0;
    k->r->V_d = V;
    k->joint->geometry = *k->c.g;
}

// The bolts bear on the end plate in the direction of V (upwards for V > 0) and on the column
// flange the other way; a continuous column has no end in the load direction, so a row with no
// neighbour that way bears without alpha_d there. Rows 2 and 3 (pitches 100 and 50 mm):
//   V > 0: row 2 end plate p_1 = 100 (alpha_d = 100/66 - 1/4 = 1.265), column flange p_1 = 50
//          (0.508): the column flange governs, 2 * 2.5 * 0.508 * 86.4 = 219.3 kN; row 3 end plate
//          p_1 = 50, column flange without a row below (1.0): the end plate, 185.8 kN
//   V < 0: the other way round: row 2 the end plate (p_1 = 50) 185.8 kN, row 3 the column flange
//          (p_1 = 50) 219.3 kN; the end plate's last row lies below its overhang: no e_1
//   V = 0: no distance in the load direction: the end plate, 2 * 2.118 * 86.4 = 366.0 kN
TEST(Bolt_Components, Component_12_Bearing_On_Both_Plates_By_The_Direction_Of_V)
{
    const double k_ep = 2.8 * 30.0 / 22.0 - 1.7, a_50 = 50.0 / 66.0 - 0.25;
    struct Row {
        double V;
        double F_2, F_3;
        int plate_2, plate_3;
    };
    const Row rows[] = {{100e3, Bearing_Row(2.5, a_50), Bearing_Row(k_ep, a_50), BEARING_COLUMN_FLANGE, BEARING_END_PLATE},
                        {-100e3, Bearing_Row(k_ep, a_50), Bearing_Row(2.5, a_50), BEARING_END_PLATE, BEARING_COLUMN_FLANGE},
                        {0.0, Bearing_Row(k_ep, 1.0), Bearing_Row(k_ep, 1.0), BEARING_END_PLATE, BEARING_END_PLATE}};
    for (const Row& row : rows) {
        End_Plate_Case k;
        Set_Shear_Rows(&k, row.V);
        ASSERT_EQ(Calc_Joint_GK12(k.joint.get(), 0, k.r, nullptr, 0), 0);
        EXPECT_TRUE(k.r->component_flags & GK_Bit(12));
        EXPECT_EQ(k.r->F_b_Rd_row[0], 0.0);
        EXPECT_NEAR(k.r->F_b_Rd_row[1], row.F_2, 1.0) << row.V;
        EXPECT_NEAR(k.r->F_b_Rd_row[2], row.F_3, 1.0) << row.V;
        EXPECT_EQ(k.r->bearing_plate_row[1], row.plate_2) << row.V;
        EXPECT_EQ(k.r->bearing_plate_row[2], row.plate_3) << row.V;
    }
    EXPECT_NEAR(Bearing_Row(2.5, a_50) / kN, 219.3, 0.05);
    EXPECT_NEAR(Bearing_Row(k_ep, a_50) / kN, 185.8, 0.1);
    EXPECT_NEAR(Bearing_Row(k_ep, 1.0) / kN, 366.0, 0.1);
}

// EN 1993-1-8 Table 3.4 measures e_1 to the plate's end in the direction of the load, whatever lies
// between (here the beam flange welded to the plate). A plate 330 long with h_p,o = h_p,u = 15: its
// first row lies under the upper flange at e_o = 55, its last row (pitches 100 and 120) at
// e_u = 330 - 55 - 220 = 55 above the lower edge; every row in shear. End plate k_1 = 2.118 (above),
// alpha_d = e_1/(3 d_0) = 55/66 = 0.833 at an end row, 1 at the inner rows (p_1/(3 d_0) - 1/4 > 1):
//   end row  2 * 2.118 * 0.833 * 86.4 = 305.0 kN,  inner row  2 * 2.118 * 86.4 = 366.0 kN
// The column flange (k_1 = 2.5) bears the other way: towards a continuing column without alpha_d
// (432.0 kN); a column ending e_1' = 40 above the first row gives that row alpha_d = 40/66 when the
// bolts bear on the column flange upwards (V < 0): 2 * 2.5 * 0.606 * 86.4 = 261.8 kN.
//   V > 0: row 1 end plate e_1 = 55 (305.0), rows 2 and 3 366.0
//   V < 0: row 3 end plate e_1 = 55 (305.0), rows 1 and 2 366.0; with e_1' = 40 row 1 261.8
TEST(Bolt_Components, Component_12_End_Rows_Bear_Towards_The_Plate_End)
{
    const double k_ep = 2.8 * 30.0 / 22.0 - 1.7, unit = 360.0 * 20.0 * 15.0 / 1.25;
    const double end_row = 2.0 * k_ep * (55.0 / 66.0) * unit, inner = 2.0 * k_ep * unit;
    const double column_end = 2.0 * 2.5 * (40.0 / 66.0) * unit;
    EXPECT_NEAR(end_row / kN, 305.0, 0.05);
    EXPECT_NEAR(inner / kN, 366.0, 0.05);
    EXPECT_NEAR(column_end / kN, 261.8, 0.05);
    struct Case {
        double V, e1_column;
        double F[3];
        const char* line;
    };
    const Case cases[] = {
        {100e3, 0.0, {end_row, inner, inner},
         "Stirnblech \xCES(f\x81r V\xCE\\b\xCEr\xCES > 0)\xCEr:  e\xCE\\1\xCEr = 55.0 mm (bis zum Blechrand in Kraftrichtung),  "
         "e\xCE\\2\xCEr = 30.0 mm,  p\xCE\\2\xCEr = 90.0 mm\n"},
        {-100e3, 0.0, {inner, inner, end_row},
         "Stirnblech \xCES(f\x81r V\xCE\\b\xCEr\xCES < 0)\xCEr:  e\xCE\\1\xCEr = 55.0 mm (bis zum Blechrand in Kraftrichtung),  "
         "e\xCE\\2\xCEr = 30.0 mm,  p\xCE\\2\xCEr = 90.0 mm\n"},
        {-100e3, 40.0, {column_end, inner, end_row},
         "St\x81tzenflansch \xCES(f\x81r V\xCE\\b\xCEr\xCES < 0)\xCEr:  e\xCE\\1\xCEr = 40.0 mm (bis zum freien St\x81tzenende),  "
         "e\xCE\\2\xCEr = 55.0 mm,  p\xCE\\2\xCEr = 90.0 mm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V = " << c.V << ", e_1' = " << c.e1_column);
        End_Plate_Case k;
        Joint_Side_Record& s = k.c.g->side[0];
        s.end_plate.L = 330.0;
        s.e1_column = c.e1_column;
        k.r->hp_o = k.r->hp_u = 15.0;
        k.r->e_o = 55.0;
        k.r->shear_rows = 3;
        k.r->shear_row_pitch[0] = 100.0;
        k.r->shear_row_pitch[1] = 120.0;
        k.r->V_d = c.V;
        k.c.g->block_tearing = 1;
        k.joint->geometry = *k.c.g;
        List_Capture list;
        ASSERT_EQ(Calc_Joint_GK12(k.joint.get(), 0, k.r, list.file, 1), 0);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(k.r->F_b_Rd_row[i], c.F[i], 1.0) << "row " << i + 1;
        const std::string text = list.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

// Component 11 at detail level 0 sums its value up for a row of bolts_per_row bolts, or, when a
// shear row holds fewer, gives each row its share. M20 10.9 with the thread in the shear plane
// (EN 1993-1-8 Table 3.4): F_v,Rd = 0.5 * 1000 * 245 / 1.25 = 98.0 kN per bolt.
TEST(Bolt_Components, Component_11_Summary_Per_Row)
{
    struct Case {
        const char* name;
        int bolts_per_row, bolts_row_2, bolts_row_3;
        const char* expected;
    };
    const Case cases[] = {
        {"two bolts in every row", 2, 2, 2,
         "Abschertragf\x84higkeit einer Schraubenreihe:  \xB2" "F\xCE\\v,Rd\xCEr = 196.0 kN  (2 Schrauben)\n"},
        // a row of four (4 * 98 = 392 kN) and a row of its two inner bolts (2/4 of it)
        {"a row of two bolts on a side of four", 4, 4, 2,
         "je Reihe:  \xB2" "F\xCE\\v,Rd,2\xCEr = 392.0 kN,  \xB2" "F\xCE\\v,Rd,3\xCEr = 196.0 kN\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        End_Plate_Case k;
        Joint_Side_Record& s = k.c.g->side[0];
        s.bolts_per_row = c.bolts_per_row;
        s.w2 = 30.0;
        s.thread_in_shear_plane = 1;
        k.r->row_shear_bolts[1] = c.bolts_row_2;
        k.r->row_shear_bolts[2] = c.bolts_row_3;
        Set_Shear_Rows(&k, 100e3);
        Set_OLI_Plain_Marks(1);
        Restart_OLI_Writer();
        List_Capture list;
        ASSERT_EQ(Calc_Joint_GK11(k.joint.get(), 0, k.r, list.file, 0, 0), 0);
        const std::string text = list.Text();
        Set_OLI_Plain_Marks(0);
        EXPECT_NEAR(k.r->F_v_Rd_row_bolts, c.bolts_per_row * 98.0 * kN, 1e-6);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
}

// A flange cleat (angle 150 x 100, leg 2 of 12 mm at the column, leg 1 of 10 mm on the beam flange,
// b_a = 200, e_2 = 50, so p_2 = 100: k_1 = min(2.8*50/22 - 1.7, 1.4*100/22 - 1.7, 2.5) = 2.5), M20 10.9
// (d_0 = 22), S235 (f_u 360), gamma_M2 1.25; F_b,Rd = k_1 alpha_b f_u d t / gamma_M2 per bolt (Table 3.4):
//   leg at the column, one row at e_1 = e_o = 30: alpha_b = 30/66; 2 bolts * 2.5 * 0.4545 * 360 * 20 * 12
//   / 1.25 = 157.1 kN (below the single-lap limit 2 * 1.5 * 360 * 20 * 12 / 1.25 = 207.4 kN);
//   leg on the beam flange, rows at e_t = 30 and p_t = 70: alpha_b = 30/66 and 70/66 - 1/4;
//   2 * 2.5 * (0.4545 + 0.8106) * 360 * 20 * 10 / 1.25 = 364.4 kN for two rows, 182.2 kN a row.
TEST(Bolt_Components, Component_12_Of_A_Flange_Cleat)
{
    End_Plate_Case k;
    Joint_Side_Record& s = k.c.g->side[0];
    s.joint_type = JOINT_FLANGE_CLEATS;
    s.cleat_profile.H = 150.0;
    s.cleat_profile.B_FO = 100.0;
    s.cleat_profile.T_FO = 12.0;
    s.cleat_profile.T_W = 10.0;
    Set_Steel(&s.cleat_profile.Material, 235.0, 360.0);
    s.cleat_length = 200.0;
    s.e2 = 50.0;
    s.cleat_rows = 2;
    s.cleat_e = 30.0;
    s.cleat_p = 70.0;
    k.r->e_o = 30.0;
    k.joint->geometry = *k.c.g;
    List_Capture list;
    ASSERT_EQ(Calc_Joint_GK12(k.joint.get(), 0, k.r, list.file, 1), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(12));
    const double unit = 2.5 * 360.0 * 20.0 / 1.25;   // k_1 f_u d / gamma_M2 per mm of thickness
    EXPECT_NEAR(k.r->F_b_Rd_cleat_column, 2 * unit * 12.0 * 30.0 / 66.0, 1.0);
    EXPECT_NEAR(k.r->F_b_Rd_cleat_beam, 2 * unit * 10.0 * (30.0 / 66.0 + 70.0 / 66.0 - 0.25) / 2, 1.0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Schenkel am St\x81tzenflansch\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\xCEHSchenkel am Tr\x84gerflansch\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Lochleibungstragf\x84higkeit einer Schraubenreihe am Tr\x84gerflansch:  F\xCE\\b,Rd\xCEr = 182.2 kN\n"),
              std::string::npos)
        << text;
}

// At flange cleats the bolts punch through the cleat leg at the column, the column flange (HEB 200:
// 15 mm) or the beam flange (IPE 300: 10.7 mm), whichever has the smallest t f_u: here the beam flange,
// named by its own thickness t_fb in both lines (t_p is the end plate in the list).
TEST(Bolt_Components, Component_10_Punching_Plate_Of_A_Flange_Cleat)
{
    End_Plate_Case k;
    Joint_Side_Record& s = k.c.g->side[0];
    s.joint_type = JOINT_FLANGE_CLEATS;
    s.cleat_profile.T_FO = s.cleat_profile.T_W = 12.0;
    Set_Steel(&s.cleat_profile.Material, 235.0, 360.0);
    k.joint->geometry = *k.c.g;
    List_Capture list;
    Calc_Joint_GK10(k.joint.get(), 0, k.r, list.file, 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Durchstanzen mit dem kleinsten t" + std::string(OLI_Times_Sign) +
                        "f\xCE\\u\xCEr: Tr\x84gerflansch t\xCE\\fb\xCEr = 10.7 mm, f\xCE\\u\xCEr = 360.0 N/mm\xFD "
                        "(Flanschwinkel: 12.0 mm, 360.0 N/mm\xFD; St\x81tzenflansch: 15.0 mm, 360.0 N/mm\xFD)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("d\xCE\\m\xCEr" + std::string(OLI_Times_Sign) + "t\xCE\\fb\xCEr" + std::string(OLI_Times_Sign) + "f\xCE\\u\xCEr) / "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(",  t\xCE\\fb\xCEr = 10.7 mm\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("t\xCE\\p\xCEr"), std::string::npos) << text;
}

// A row without bolts takes no bearing, and the simplified rule counts no more bolts than a row
// holds; a row of four bolts (w_2 = 30 between outer and inner bolt on a 150 mm plate with e_2 = 30:
// w_1 = 150 - 2 * 60 = 30) has its outer bolt at e_2 = 30 with p_2 = min(w_2, w_1) = 30:
// k_1 = min(2.118, 1.4 * 30/22 - 1.7 = 0.209, 2.5) = 0.209 on the end plate (the column flange,
// e_2 = 55, has the same spacing); the simplified rule takes two of its bolts.
TEST(Bolt_Components, Component_12_Bolts_Of_A_Row)
{
    End_Plate_Case k;
    Set_Shear_Rows(&k, 0.0);
    Joint_Side_Record& s = k.c.g->side[0];
    s.bolts_per_row = 4;
    s.w2 = 30.0;
    s.shear_row_bolts = 2;
    k.c.g->opt_simplified_shear = 1;
    k.r->row_shear_bolts[1] = 4;
    k.r->row_shear_bolts[2] = 0;
    k.joint->geometry = *k.c.g;
    ASSERT_EQ(Calc_Joint_GK12(k.joint.get(), 0, k.r, nullptr, 0), 0);
    EXPECT_NEAR(k.r->F_b_Rd_row[1], Bearing_Row(1.4 * 30.0 / 22.0 - 1.7, 1.0), 1.0);
    EXPECT_EQ(k.r->F_b_Rd_row[2], 0.0);
    EXPECT_EQ(Get_Row_Shear_Bolts(k.joint.get(), &s, k.r, 1), 2);
    EXPECT_EQ(Get_Row_Shear_Bolts(k.joint.get(), &s, k.r, 2), 0);
}

// All three rows in shear, V > 0, e2 = 40 on a 170 mm plate (k_1 = 2.5): row 1 in the overhang bears
// on e_1 = 40 (alpha_d = 40/66 = 0.606): 2 * 2.5 * 0.606 * 360 * 20 * 15 / 1.25 = 261.8 kN. Block
// tearing by (3.9), A f_u / gamma_M2 + A f_y / (sqrt3 gamma_M0): each bolt shearing out on two planes
// of e_1 - d_0/2 = 29 mm: 4 * 29 * 15 * 235 / sqrt3 = 236.1 kN governs (the strips outside the bolts
// 250.6 + 118.0 = 368.6 kN, the block between them 293.8 + 118.0 = 411.8 kN). The column flange
// (e_2 = 40 + 15 = 55, bearing towards row 2 at p_1 = 100: alpha_b = 1) carries 432.0 kN.
TEST(Bolt_Components, Component_12_Block_Tearing_Of_The_Overhang_Row)
{
    End_Plate_Case k;
    k.c.g->side[0].e2 = 40.0;
    k.c.g->side[0].end_plate.B = 170.0;
    k.r->shear_rows = 3;
    k.r->shear_row_pitch[0] = 100.0;
    k.r->shear_row_pitch[1] = 90.0;
    k.r->V_d = 100e3;
    k.joint->geometry = *k.c.g;
    List_Capture list;
    ASSERT_EQ(Calc_Joint_GK12(k.joint.get(), 0, k.r, list.file, 1), 0);
    const double shear_out = 4.0 * 29.0 * 15.0 * 235.0 / std::sqrt(3.0);
    EXPECT_NEAR(shear_out / kN, 236.1, 0.1);
    EXPECT_NEAR(k.r->F_b_Rd_row[0], shear_out, 1.0);
    EXPECT_EQ(k.r->bearing_plate_row[0], BEARING_END_PLATE | BEARING_BLOCK_TEARING);
    EXPECT_NEAR(k.r->F_b_Rd_row[1], Bearing_Row(2.5, 1.0), 1.0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("Lochleibungstragfähigkeit einschl. Blockversagen:  min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = 236.1 kN\n")),
              std::string::npos) << text;
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("Stirnblech ╬S(für V╬\\b╬r╬S > 0)╬r:  e╬\\1╬r = 40.0 mm (bis zum Blechrand in Kraftrichtung),  "
                                                    "e╬\\2╬r = 40.0 mm,  p╬\\2╬r = 90.0 mm\n")),
              std::string::npos) << text;
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("Stützenflansch ╬S(für V╬\\b╬r╬S > 0)╬r:  p╬\\1╬r = 100.0 mm,  e╬\\2╬r = 55.0 mm,  p╬\\2╬r = 90.0 mm\n")),
              std::string::npos) << text;
    EXPECT_NE(text.find(Convert_UTF8_To_CP850("F╬\\b,Rd,1╬r = 236.08 kN  (Blockversagen Stirnblech maßgebend)\n")),
              std::string::npos) << text;
    // Without block tearing the bearing stands.
    k.c.g->block_tearing = 1;
    k.joint->geometry = *k.c.g;
    ASSERT_EQ(Calc_Joint_GK12(k.joint.get(), 0, k.r, nullptr, 0), 0);
    EXPECT_NEAR(k.r->F_b_Rd_row[0], 2.0 * 2.5 * (40.0 / 66.0) * 360.0 * 20.0 * 15.0 / 1.25, 1.0);
}

}  // namespace

namespace {

// A haunch cut from plates (web 7.1, flange 150 x 10.7, welds 4 mm, L_v = 600) under an inclined
// beam: alpha_b = 3, alpha_v = 10 degrees. Component 20 works in the plane of the beam with
// alpha_v,Gk20 = 10 - 3 = 7 degrees and L_v cos 3; its result is turned back by cos 10 / cos 7.
void Set_Haunch(End_Plate_Case* k)
{
    Joint_Side_Record* s = &k->c.g->side[0];
    s->haunch_web_thickness = 7.1;
    s->haunch_flange_width = 150.0;
    s->haunch_flange_thickness = 10.7;
    s->haunch_weld = 4.0;
    s->haunch_rolled = 0;
    Joint_Beam_Record* b = &k->r->beam_data;
    b->beam_angle = 3.0;
    b->beam_inclined = 1;
    b->haunch_angle = 10.0;
    b->haunch_length = 600.0;
    b->haunch_present = 1;
    k->r->section_class = 1;
    k->joint->geometry = *k->c.g;
}

TEST(Welded_Components, Component_20_In_The_Plane_Of_The_Beam)
{
    End_Plate_Case k;
    Set_Haunch(&k);
    // Beam web stress at the haunch toe: IPE 300 (A 53.81 cm², I_y 8356 cm4), z_w,b = 300 - 150 - 10.7
    // - 15 = 124.3 mm: 100e3 / 5381 + 50e6 * 124.3 / 83.56e6 = 18.58 + 74.38 = 92.96 N/mm².
    k.r->N_vd = 100e3;
    k.r->M_vd = 50e6;
    Calc_GK20_Prior_Values(k.joint.get(), k.r, nullptr, false);
    ASSERT_EQ(Calc_Joint_GK20(k.joint.get(), 0, k.r, nullptr, 0), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(20));
    EXPECT_NEAR(k.r->sigma_com_Ed_beam, 92.96, 0.5);
    // The same haunch given to the component directly in the plane of the beam.
    GK20_Haunch_Record rec;
    Init_GK20_Haunch(&rec);
    rec.Genormt = 0;
    rec.Gamma_M0 = 1.0;
    rec.Gamma_M1 = k.joint->gamma_m.Gamma_M1;
    rec.Haunch_Column = 1;
    rec.Haunch_Beam = k.joint->haunch_connection_proof;
    rec.T_W_V = 7.1;
    rec.B_F_V = 150.0;
    rec.T_F_V = 10.7;
    rec.A_V = 4.0;
    rec.Alpha_V = 7.0;
    rec.L_V = 600.0 * std::cos(3.0 * M_PI / 180.0);
    Copy_Material(&k.r->beam_data.beam.Material, &rec.Material);
    rec.From_Profile = 1;
    rec.Profile = k.r->beam_data.beam;
    rec.Class = 1;
    rec.Sigma_Com_Ed = k.r->sigma_com_Ed_beam;
    ASSERT_EQ(Check_GK20_Haunch(&rec, nullptr, 0, 0), 0);
    ASSERT_EQ(Calc_GK20_Haunch(&rec, nullptr, 0), 0);
    ASSERT_GT(rec.F_C_V_Rd, 1000.0);
    EXPECT_NEAR(k.r->F_c_v_Rd_lower, rec.F_C_V_Rd * std::cos(10.0 * M_PI / 180.0) / std::cos(7.0 * M_PI / 180.0), 1.0);
    // The flange opposite the haunch by component 7, as for a straight beam.
    End_Plate_Case straight;
    straight.r->section_class = 1;
    straight.joint->geometry = *straight.c.g;
    ASSERT_EQ(Calc_Joint_GK7(straight.joint.get(), 0, straight.r, nullptr, 0), 0);
    EXPECT_NEAR(k.r->F_c_fb_Rd_upper_haunch, straight.r->F_c_fb_Rd_upper, 1.0);
}

}  // namespace

namespace {

// A haunch web thinner than the beam's (6.0 < 7.1 mm) passes the joint's data check with a note;
// component 20 then computes it (its own geometric comparisons are off in the component method)
// instead of refusing the joint with a data-check error. In the plane of the beam (alpha_v,Gk20 =
// 7 degrees, L_v = 600 cos 3 = 599.18 mm): h_v = 599.18 tan 7 = 73.57 mm, h = 373.57 mm < 600,
// the web counts whole with min(7.1, 6.0) = 6.0 mm. Welded flanges 150 x 10.7 at both ends
// (no fillets in the section values), centroid at mid-depth (EN 1993-1-1 6.2.5, class 1):
//   W_pl = 2 * 150 * 10.7 * (h/2 - 5.35) + 6.0 * (h - 21.4)^2 / 4 = 768441 mm3,
//   F_c,f,Rd = W_pl f_y / gamma_M0 / (h - t_f) = 768441 * 235 / 362.87 = 497.65 kN (EN 1993-1-8
//   6.2.6.7(1)); F_c,v,Rd = 497.65 cos 7 and, turned back, 497.65 cos 7 * cos 10 / cos 7 = 490.09 kN.
TEST(Welded_Components, Component_20_With_A_Thinner_Haunch_Web)
{
    End_Plate_Case k;
    Set_Haunch(&k);
    k.c.g->side[0].haunch_web_thickness = 6.0;
    k.joint->haunch_connection_proof = 0;
    k.joint->geometry = *k.c.g;
    List_Capture list;
    ASSERT_EQ(Calc_Joint_GK20(k.joint.get(), 0, k.r, list.file, 1), 0) << list.Text();
    EXPECT_TRUE(k.r->component_flags & GK_Bit(20));
    EXPECT_EQ(list.Text().find(Convert_UTF8_To_CP850("Stegblechdicke der Voute")), std::string::npos) << list.Text();
    EXPECT_NEAR(k.r->F_c_v_Rd_lower / 1000.0, 490.09, 0.5);
}

// A beam splice with a preloaded thermal layer 10 mm thick, 150 wide, inset e_e = 10 mm at both
// ends of the 410 mm plate (l_e = 390), under M = 80 kNm. Effective width under the compressed
// flange: m = sqrt2 a_p + 1.25 t_p + t_e/2 = 9.90 + 18.75 + 5 = 33.65, the layer projects
// u_b = h_p,u - e_e = 20 mm below the beam: b_eff = t_fb + m + min(u_b, m) = 10.7 + 33.65 + 20
// = 64.35 mm, A_eff = 150 * 64.35 = 96.5 cm².
void Set_Thermal_Layer(End_Plate_Case* k)
{
    k->c.g->config = JOINT_BEAM_SPLICE;
    Joint_Side_Record* s = &k->c.g->side[0];
    s->thermal_layer = 1;
    s->thermal_layer_preloaded = 1;
    s->thermal_layer_gamma = 1.3;
    s->thermal_layer_preload = 100e3;
    s->thermal_layer_edge = 10.0;
    Init_Plate(&s->thermal_layer_plate);
    s->thermal_layer_plate.T = 10.0;
    s->thermal_layer_plate.B = 150.0;
    Set_Steel(&s->thermal_layer_plate.Material, 235.0, 360.0);
    k->r->shear_row_pitch[0] = 100.0;
    k->r->shear_row_pitch[1] = 90.0;
    k->r->M_d = 80e6;
    k->joint->geometry = *k->c.g;
}

// The haunch connection with beam stiffeners: a stiffener without a given width spans the beam
// flange's outstand (150 - 7.1)/2 = 71.45 mm, as if that width had been entered.
TEST(Welded_Components, Component_20_Stiffener_Width_From_The_Flange_Outstand)
{
    double F[2];
    for (int given = 0; given < 2; ++given) {
        End_Plate_Case k;
        Set_Haunch(&k);
        k.joint->haunch_connection_proof = 1;
        Joint_Beam_Record* b = &k.r->beam_data;
        b->stiffeners = 1;
        b->stiffener_plate.T = 10.0;
        b->stiffener_plate.B = given ? 71.45 : 0.0;
        Set_Steel(&b->stiffener_plate.Material, 235.0, 360.0);
        Calc_GK20_Prior_Values(k.joint.get(), k.r, nullptr, false);
        ASSERT_EQ(Calc_Joint_GK20(k.joint.get(), 0, k.r, nullptr, 0), 0) << given;
        EXPECT_EQ(k.r->haunch_proof_with_stiffeners, 1);
        F[given] = k.r->F_c_v_Rd_lower;
    }
    EXPECT_GT(F[0], 1000.0);
    EXPECT_DOUBLE_EQ(F[0], F[1]);
}

TEST(Welded_Components, Component_15_Thermal_Layer)
{
    End_Plate_Case k;
    Set_Thermal_Layer(&k);
    List_Capture list;
    ASSERT_EQ(Calc_Joint_GK15(k.joint.get(), 0, k.r, list.file, 2), 0);
    EXPECT_TRUE(k.r->component_flags & GK_Bit(15));
    EXPECT_NEAR(k.r->layer_results[1], 150.0 * (10.7 + std::sqrt(2.0) * 7.0 + 18.75 + 5.0 + 20.0), 0.5);
    // F_c,e,Rd = A_eff f_e / gamma_Me with f_e = sigma_m,zul of the layer, as the list gives it.
    const std::string text = list.Text();
    const std::string f_e = "f\xCE\\e\xCEr = \xCC\xCE\\m,zul\xCEr = ";
    const size_t at = text.find(f_e);
    ASSERT_NE(at, std::string::npos) << text;
    const double sigma_m_zul = std::atof(text.c_str() + at + f_e.size());
    EXPECT_NEAR(k.r->layer_results[0], k.r->layer_results[1] * sigma_m_zul / 1.3, 0.01 * k.r->layer_results[1] / 1.3);
    // The layer sees the characteristic moment 80 / 1.4 = 57.14 kNm.
    EXPECT_NE(list.Text().find(" M = 57.14 kNm\n"), std::string::npos);
    // Not preloaded: nothing to compute; three bolts per row: refused.
    End_Plate_Case n;
    Set_Thermal_Layer(&n);
    n.c.g->side[0].thermal_layer_preloaded = 0;
    n.joint->geometry = *n.c.g;
    EXPECT_EQ(Calc_Joint_GK15(n.joint.get(), 0, n.r, nullptr, 0), 0);
    EXPECT_FALSE(n.r->component_flags & GK_Bit(15));
    n.c.g->side[0].thermal_layer_preloaded = 1;
    n.c.g->side[0].bolts_per_row = 3;
    n.joint->geometry = *n.c.g;
    EXPECT_EQ(Calc_Joint_GK15(n.joint.get(), 0, n.r, nullptr, 0), 1);
}

// The layer's utilisation and its bolts' are the side's U_Thermal_Layer and U_Thermal_Layer_Bolts,
// and a layer or bolts that fail fail by them, the component computed. The splice above under the
// preload alone (N = M = 0, F_p,C per bolt): the layer 150 x 390 is pressed by the bolts at their
// rows, -165, -65 and 25 mm from its middle, so its resultant lies where theirs does (the end
// plate's equilibrium), at 2 F_p,C (-165 - 65 + 25) / (6 F_p,C) = -68.33 mm: the top edge is the
// compressed one, h_m = 2 (195 - 68.33) = 253.33 mm (the elastic stresses' zero line at
// 390²/12 x 6/410 = 185.5 mm, below every row), sigma_m = 6 F_p,C / (150 x 253.33); the rows
// all lie above z = 58.33 mm: n_d = 6 bolts M20 (hole 22 mm: A_h = pi 22²/4 = 380.13 mm²,
// U_h = pi 22 = 69.12 mm), S = (150 x 253.33 - 6 A_h) / (t_e (2 (253.33 + 150) + 6 U_h)) =
// 35719.2 / (1221.36 t_e), sigma_m,zul = (S² + S + 1)/0.7, eta = sigma_m/sigma_m,zul:
//   t_e = 10, F_p,C = 100 kN: sigma_m = 15.79 N/mm², S = 2.925, sigma_m,zul = 17.83, eta = 0.886;
//   t_e = 15, F_p,C = 150 kN: sigma_m = 23.68 N/mm², S = 1.950, sigma_m,zul = 9.644, eta = 2.456.
// The six bolts share V_Ed, each a pin of the stress area's diameter d_s = 2 (245/pi)^1/2 = 17.66 mm
// in single shear and bending over t_e (10.9: F_v,Rd = 0.5 x 1000 x 245/1.25 = 98.0 kN,
// M_Rd = 0.9 x 900 x pi d_s³/32 = 438.1 kNmm): U = max(U_v, U_m, U_v² + U_m²); V_Ed = 120 kN on
// t_e = 10 gives F_Ed = 20 kN, U_m = 200/438.1 = 0.457; 700 kN gives U = 1.190² + 2.663² = 8.51.
TEST(Welded_Components, Component_15_Utilisations_Of_The_Layer_And_Its_Bolts)
{
    const double A_h = M_PI * 22.0 * 22.0 / 4.0, U_h = M_PI * 22.0, d_s = 2.0 * std::sqrt(245.0 / M_PI);
    const double F_v = 0.5 * 1000.0 * 245.0 / 1.25, M_Rd = 0.9 * 900.0 * M_PI * d_s * d_s * d_s / 32.0;
    const struct {
        double t_e, F_p, V;
    } cases[] = {{10.0, 100e3, 120e3}, {15.0, 150e3, 120e3}, {10.0, 100e3, 700e3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t_e = " << c.t_e << ", F_p,C = " << c.F_p << ", V_Ed = " << c.V);
        End_Plate_Case k;
        Set_Thermal_Layer(&k);
        Joint_Side_Record* s = &k.c.g->side[0];
        ASSERT_DOUBLE_EQ(s->bolt.D, 20.0);
        ASSERT_DOUBLE_EQ(s->bolt.A_s, 245.0);
        s->thermal_layer_plate.T = c.t_e;
        s->thermal_layer_preload = c.F_p;
        k.joint->geometry = *k.c.g;
        k.r->N_d = k.r->M_d = 0.0;
        k.r->V_d = c.V;
        ASSERT_EQ(Calc_Joint_GK15(k.joint.get(), 0, k.r, nullptr, 0), 0);
        const double h_m = 2.0 * (195.0 - 410.0 / 6.0);
        const double S = (150.0 * h_m - 6.0 * A_h) / (c.t_e * (2.0 * (h_m + 150.0) + 6.0 * U_h));
        const double eta = 6.0 * c.F_p / (150.0 * h_m) / ((S * S + S + 1.0) / 0.7);
        EXPECT_NEAR(eta, c.t_e < 12.0 ? 0.8858 : 2.4558, 0.00005);
        EXPECT_NEAR(k.r->U_Thermal_Layer, eta, 1e-6);
        const double F_Ed = c.V / 6.0, U_v = F_Ed / F_v, U_m = F_Ed * c.t_e / M_Rd;
        EXPECT_NEAR(k.r->U_Thermal_Layer_Bolts, std::max({U_v, U_m, U_v * U_v + U_m * U_m}), 1e-6);
        // The layer keeps its resistance: F_c,e,Rd = A_eff sigma_m,zul / gamma_Me, b_eff = t_fb + m +
        // min(u_b, m) with m = sqrt2 a_p + 1.25 t_p + t_e/2 and u_b = 20 mm.
        const double m = std::sqrt(2.0) * 7.0 + 1.25 * 15.0 + c.t_e / 2.0;
        EXPECT_NEAR(k.r->layer_results[0], 150.0 * (10.7 + m + 20.0) * (S * S + S + 1.0) / 0.7 / 1.3, 1.0);
    }
}

}  // namespace
namespace {

// bolt_group_mode 1: the web of a group carries no more than the group. Component 5's values are
// set by hand: rows 2 and 3 with l_eff giving F_t,wb,Rd = 200 and 150 kN (f_y t_wb = 1668.5 N/mm),
// the group of rows 2 and 3 with 300 kN: the excess 50 kN comes off row 3 (100 kN); with a group of
// 170 kN the excess 180 kN takes row 3 to 0 and its deficit of 30 kN off row 2 (170 kN).
TEST(End_Plate_Components, Beam_Web_Rows_Limited_By_Their_Group)
{
    struct Row {
        double group_kN, row_2_kN, row_3_kN;
    };
    for (const Row& row : {Row{300.0, 200.0, 100.0}, Row{170.0, 170.0, 0.0}, Row{400.0, 200.0, 150.0}}) {
        End_Plate_Case k;
        k.c.g->bolt_group_mode = 1;
        k.r->weld_web.A = 0.0;
        const double f = 7.1 * 235.0;
        k.r->component_flags = GK_Bit(5);
        k.r->l_eff_ep_row[0] = 75.0;
        k.r->l_eff_ep_row[1] = 200e3 / f;
        k.r->l_eff_ep_row[2] = 150e3 / f;
        for (int i = 0; i < 3; ++i) k.r->F_t_ep_Rd_row[i] = 1e9;
        k.r->l_eff_ep_group[0] = row.group_kN * kN / f;
        k.r->ep_group_first[0] = 1;
        k.r->ep_group_last[0] = 2;
        k.r->ep_group_count = 1;
        ASSERT_EQ(k.GK8(), 0);
        EXPECT_NEAR(k.r->F_t_wb_Rd_group[0] / kN, row.group_kN, 1e-6);
        EXPECT_NEAR(k.r->F_t_wb_Rd / kN, row.group_kN, 1e-6);
        EXPECT_NEAR(k.r->F_t_wb_Rd_row[1] / kN, row.row_2_kN, 1e-6) << row.group_kN;
        EXPECT_NEAR(k.r->F_t_wb_Rd_row[2] / kN, row.row_3_kN, 1e-6) << row.group_kN;
    }
}

// The summary of component 8 at detail level 0 (IPE 300 joint, bolt_group_mode 1), byte for byte.
TEST(End_Plate_Components, Beam_Web_Summary_Printout)
{
    End_Plate_Case k;
    k.c.g->bolt_group_mode = 1;
    ASSERT_EQ(k.GK5(), 0);
    Restart_OLI_Writer();
    List_Capture list;
    ASSERT_EQ(k.GK8(list.file, 0), 0);
    // Each line of the paragraph block begins with the list's one blank.
    const std::string p = std::string(" ") + OLI_Line_Prefix;
    char row_2[120];
    std::snprintf(row_2, sizeof row_2, "F╬\\t,wb,Rd,2╬r = %.2lf kN,  b╬\\eff,t╬r = %.1lf mm  (s. Gk 5)\n",
                  k.r->l_eff_ep_row[1] * 7.1 * 235.0 / kN, k.r->l_eff_ep_row[1]);
    char values[160];
    std::snprintf(values, sizeof values, "F╬\\wb,Rd,1╬r = 0.00 kN,  F╬\\wb,Rd,2╬r = %.2lf kN,  F╬\\wb,Rd,3╬r = 309.00 kN\n",
                  k.r->l_eff_ep_row[1] * 7.1 * 235.0 / kN);
    const std::string expected = p + "Tragfähigkeit eines Trägerstegs mit Zug (je Schraubenreihe)╬r\n" + p + row_2 + p +
                                 "F╬\\t,wb,Rd,3╬r = 309.00 kN,  b╬\\eff,t╬r = 185.2 mm  (s. Gk 5)\n" + p +
                                 "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, mit "
                                 "Gk 5, je Schraubenreihe):\n" +
                                 p + values;
    const std::string text = list.Blocks();
    const std::string want = Convert_UTF8_To_CP850(expected);
    const size_t at = text.find(want.substr(0, 20));
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at), want);
}

// Groups of a four-bolt side only when every row with bolts holds two bolts with one row flag.
TEST(End_Plate_Components, Four_Bolt_Group_Condition)
{
    struct Row {
        int bolts[3], flags[3];
        bool allowed;
    };
    const Row rows[] = {
        {{2, 2, 2}, {1, 1, 1}, true},    // inner pairs throughout
        {{2, 0, 2}, {0, 0, 0}, true},    // a row without bolts does not count
        {{4, 2, 2}, {1, 1, 1}, false},   // a row of four
        {{2, 2, 2}, {1, 0, 1}, false},   // different flags
    };
    for (const Row& row : rows) {
        End_Plate_Case k;
        k.c.g->side[0].bolts_per_row = 4;
        for (int i = 0; i < 3; ++i) {
            k.r->row_bolts[i] = row.bolts[i];
            k.r->row_flag[i] = row.flags[i];
        }
        EXPECT_EQ(Joint_Bolt_Groups_Allowed(&k.c.g->side[0], k.r, 3), row.allowed) << row.bolts[0] << row.flags[1];
    }
    End_Plate_Case two;
    EXPECT_TRUE(Joint_Bolt_Groups_Allowed(&two.c.g->side[0], two.r, 3));
}

}  // namespace

namespace {

void Set_Haunched_Plate(End_Plate_Case* k, int rolled)
{
    // IPE 300 with a haunch at the lower flange: L_v = 600, alpha_v = 20 degrees, h_v = 600 tan 20 =
    // 218.4 mm; the joint section is 518.4 mm deep with 10.7 mm flanges.
    Joint_Beam_Record* b = &k->r->beam_data;
    b->beam.Rolled = rolled;
    b->haunch_present = 1;
    b->haunch_length = 600.0;
    b->haunch_angle = 20.0;
    b->joint_section.H = 300.0 + 600.0 * std::tan(20.0 * M_PI / 180.0);
    k->c.g->side[0].rows = 4;
    k->c.g->side[0].end_plate.L = 80.0 + b->joint_section.H + 30.0;
    k->r->row_pitch[2] = 200.0;
    k->r->row_bolts[3] = 2;
    k->r->tension_rows = k->r->tension_group_rows = 4;
    k->r->e_u = k->c.g->side[0].end_plate.L - 430.0;
}
// The rolled beam's lower flange at the toe of the haunch stiffens the end plate: row 4 (430 mm
// from the upper edge) lies 430 - (80 + 300) = 50 mm below the toe flange (no weld there), a row
// next to a stiffener with alpha from Figure 6.11 (l_eff above 4 m + 1.25 e). A haunch cut from
// a welded beam is no such stiffener: row 4 is an ordinary row, l_eff = 4 m + 1.25 e = 185.2 mm.
TEST(End_Plate_Components, Haunch_Toe_As_Stiffener)
{
    const Hand h;
    End_Plate_Case k;
    Set_Haunched_Plate(&k, 1);
    ASSERT_EQ(k.GK5(), 0);
    EXPECT_NEAR(k.r->m2_ep_row[3], 50.0, 0.01);
    EXPECT_GT(k.r->l_eff_ep_row[3], h.l_row + 1.0);
    EXPECT_LT(k.r->l_eff_ep_row[3], h.l_row_max);
    End_Plate_Case w;
    Set_Haunched_Plate(&w, 0);
    ASSERT_EQ(w.GK5(), 0);
    EXPECT_EQ(w.r->m2_ep_row[3], 0.0);
    EXPECT_NEAR(w.r->l_eff_ep_row[3], h.l_row, 0.05);
    EXPECT_NEAR(w.r->F_t_ep_Rd_row[3], h.F_ep(h.l_row, 2), 1.0);
}

}  // namespace

namespace {

// With the sketch switch the layer's sketch stands between the check and the computation.
TEST(Welded_Components, Component_15_Sketch_With_The_Sketch_Switch)
{
    for (int sketch : {1, 0}) {
        End_Plate_Case k;
        Set_Thermal_Layer(&k);
        List_Capture list;
        ASSERT_EQ(Calc_Joint_GK15(k.joint.get(), 0, k.r, list.file, 1, sketch), 0);
        EXPECT_EQ(list.Bytes().find("#SHOWGRAFIC") != std::string::npos, sketch == 1) << sketch;
    }
}

}  // namespace
