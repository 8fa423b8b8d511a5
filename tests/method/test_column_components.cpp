// Column-side components fed from the joint (column flange in bending, column web in transverse
// tension, flange cleat in bending) against hand calculations to EN 1993-1-8 6.2.6.
#include "base/oli_marks.h"
#include "base/utilisation_rule.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "joint/joint_record.h"
#include "material/profile_check.h"
#include "method/column_components.h"
#include "method/joint_resistance.h"
#include "column_fixtures.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1000.0;

// IPE 300 (S235) on HEB 200 (S235, r 18): extended end plate 15 x 150, e2 30 (w 90), M20 10.9,
// three rows, h_p,o 80, e_o 40, pitches 100 and 90, h_p,u 30, e_u 180, flange welds 7 mm.
struct Column_Case {
    Stiffness_Case c;
    std::unique_ptr<Joint_Record> joint{new Joint_Record{}};
    std::unique_ptr<Load_Case_Result_Record> lc{new Load_Case_Result_Record{}};

    Column_Case()
    {
        Init_Joint(joint.get());
        joint->gamma_m.Gamma_M0 = 1.0;
        joint->gamma_m.Gamma_M2 = 1.25;
        Joint_Geometry_Record* g = c.g.get();
        g->opt_rows_individually = 1;
        g->opt_auto_bolt_groups = 0;
        g->bolt_group_mode = 0;
        g->opt_tstub_extended = 0;
        Set_HEB200_Column(&g->column.profile);
        Set_Column_Test_Side(&g->side[0], c.r.get());
    }
    ~Column_Case()
    {
        Free_Load_Cases(&joint->load_cases);
        Free_Print_Control(&joint->print_control);
    }
    Column_Case(const Column_Case&) = delete;
    Column_Case& operator=(const Column_Case&) = delete;
    Joint_Side_Result_Record* R() { return c.r.get(); }
    void Sync()
    {
        joint->geometry = *c.g;
        lc->side[0] = *c.r;
    }
    int GK(int gk, FILE* list = nullptr, int level = 1)
    {
        return Calc_Joint_GK(gk, joint.get(), 0, lc.get(), list, level, 0);
    }
    const Joint_Side_Result_Record& Out() const { return lc->side[0]; }
};

// Hand values of the unstiffened HEB 200 flange (EN 1993-1-8 6.2.6.4.1, Table 6.4, Table 6.2 method 1):
//   m = (90 - 9)/2 - 0.8 * 18 = 26.1, e = (200 - 90)/2 = 55, e_min = 30 (end plate), n = min(30, 1.25 m) = 30;
//   F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.4 kN.
struct Flange_Hand {
    double m = (90.0 - 9.0) / 2.0 - 0.8 * 18.0;
    double e = 55.0;
    double n = 30.0;
    double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    // Row alone (inner row of a continuous column): l_eff,cp = 2 pi m = 164.0, l_eff,nc = 4m + 1.25e = 173.2.
    double l_row() const { return std::min(2.0 * M_PI * m, 4.0 * m + 1.25 * e); }
    double l_row_nc() const { return 4.0 * m + 1.25 * e; }
    // Group of rows 1 to 3 (Table 6.4, part of a group): the first row takes the pitch to the next row
    // as an inner row (nc p = 100, cp 2p = 200), the middle row the mean pitch 95 (95, 190), the last
    // row is the end row of the group (nc 2m + 0.625e + p/2 = 131.575, cp pi m + p = 172.0):
    //   nc 326.575, cp 562.0. (EN's end-row pattern for the first row, 2m + 0.625e + p/2 = 136.6,
    //   is larger; the inner-row value is the smaller, safe one.)
    double l_group() const
    {
        const double nc = 100.0 + 95.0 + (2 * m + 0.625 * e + 45.0);
        const double cp = 200.0 + 190.0 + (M_PI * m + 90.0);
        return std::min(nc, cp);
    }
    double l_group_nc() const { return 100.0 + 95.0 + (2 * m + 0.625 * e + 45.0); }
    // Modes 1, 2, 3 with M_pl = 0.25 l t_f^2 f_y (t_fc 15), bolts of the rows: 2 per row.
    double F(double l_1, double l_2, int bolts) const
    {
        const double M1 = 0.25 * l_1 * 225.0 * 235.0, M2 = 0.25 * l_2 * 225.0 * 235.0;
        return std::min({4.0 * M1 / m, (2.0 * M2 + n * bolts * F_t) / (m + n), bolts * F_t});
    }
    // Column web in tension (6.2.6.3, beta 1, A_vc 2483): omega_1 b t_wc f_y.
    static double F_wc(double b)
    {
        return b * 9.0 * 235.0 / std::sqrt(1.0 + 1.3 * std::pow(b * 9.0 / 2483.0, 2));
    }
};

// Component 4: each row alone in mode 2, (2 M_pl,2 + n 352.8)/(m + n) = 270.3 kN with l_eff,1 = 164.0 mm;
// the group of the three rows (no automatic groups: one group of all tension rows), l_eff = 326.6 mm,
// in mode 1: 4 * 0.25 * 326.575 * 225 * 235 / 26.1 = 661.6 kN (mode 2 719.9, mode 3 1058.4 kN).
TEST(Column_Components, Column_Flange_Rows_And_Group)
{
    const Flange_Hand h;
    EXPECT_NEAR(h.F(h.l_row(), h.l_row_nc(), 2) / kN, 270.3, 0.05);
    Column_Case k;
    k.Sync();
    ASSERT_EQ(k.GK(4), 0);
    const Joint_Side_Result_Record& r = k.Out();
    EXPECT_NE(r.component_flags & GK_Bit(4), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.F_t_fc_Rd_row[i], h.F(h.l_row(), h.l_row_nc(), 2), 0.05 * kN) << i;
        EXPECT_NEAR(r.l_eff_fc_row[i], h.l_row(), 0.05) << i;
        EXPECT_EQ(r.fc_group_flag[i], 1) << i;
    }
    EXPECT_NEAR(r.l_eff_fc, h.l_group(), 0.05);
    EXPECT_NEAR(r.F_t_fc_Rd, h.F(h.l_group(), h.l_group_nc(), 6), 0.05 * kN);
    EXPECT_NEAR(r.F_t_fc_Rd / kN, 661.6, 0.05);
    EXPECT_EQ(r.fc_group_first[0], 0);
    EXPECT_EQ(r.fc_group_last[0], 2);
}

// Four bolts per row on a plate as wide as the flange (b_p 200, e2 25, w_2 30): rows that all hold
// their two inner bolts (25 + 30 = 55 mm from the edge, the gauge 90 of the two-bolt joint) form the
// group of the options, rows 1 to 3 in mode 1: 4 * 0.25 * 326.575 * 15^2 * 235 / 26.1 = 661.6 kN
// (mode 2 with n = 1.25 m = 32.6 gives 735.0 kN). A row with all four bolts switches the groups off:
// no group value, no row flagged.
TEST(Column_Components, Column_Flange_Groups_Of_A_Four_Bolt_Side)
{
    const Flange_Hand h;
    for (int bolts_row_2 : {2, 4}) {
        Column_Case k;
        Joint_Side_Record* s = &k.c.g->side[0];
        s->bolts_per_row = 4;
        s->end_plate.B = 200.0;
        s->e2 = 25.0;
        s->w2 = 30.0;
        k.c.g->four_bolt_method = 2;
        for (int i = 0; i < 3; ++i) k.R()->row_flag[i] = 1;
        k.R()->row_bolts[1] = bolts_row_2;
        k.Sync();
        List_Capture list;
        ASSERT_EQ(k.GK(4, list.file, 2), 0) << bolts_row_2 << list.Text();
        const Joint_Side_Result_Record& r = k.Out();
        if (bolts_row_2 == 2) {
            EXPECT_NEAR(r.m_fc_row[0], h.m, 0.05);
            EXPECT_NEAR(r.F_t_fc_Rd, 4.0 * 0.25 * h.l_group() * 225.0 * 235.0 / h.m, 0.05 * kN);
            EXPECT_NEAR(r.F_t_fc_Rd / kN, 661.6, 0.05);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(r.fc_group_flag[i], 1) << i;
        } else {
            EXPECT_EQ(r.F_t_fc_Rd, 0.0);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(r.fc_group_flag[i], 0) << i;
        }
    }
}

// Component 3 after component 4: b_eff,t,wc = l_eff of the flange (6.2.6.3(3)); rows 164.0 mm give
// omega = 1/sqrt(1 + 1.3 (164.0 * 9 / 2483)^2) = 0.8278 and 287.1 kN, the group 326.6 mm 411.2 kN.
TEST(Column_Components, Column_Web_Tension_Rows_And_Group)
{
    const Flange_Hand h;
    EXPECT_NEAR(Flange_Hand::F_wc(h.l_row()) / kN, 287.1, 0.05);
    EXPECT_NEAR(Flange_Hand::F_wc(h.l_group()) / kN, 411.2, 0.05);
    Column_Case k;
    k.Sync();
    // Asked before component 4: the note, nothing computed.
    List_Capture note;
    EXPECT_EQ(k.GK(3, note.file), 0);
    EXPECT_EQ(k.Out().component_flags & GK_Bit(3), 0);
    // The note ends with the blue "!!" mark, as every note of the component selection does.
    EXPECT_NE(note.Text().find(In_List("Grundkomponente 4 muss zur Bestimmung der effektiven Breiten ebenfalls "
                                       "berechnet werden ") +
                               Get_OLI_Mark_Blue_Alert()),
              std::string::npos)
        << note.Text();
    ASSERT_EQ(k.GK(4), 0);
    ASSERT_EQ(k.GK(3), 0);
    const Joint_Side_Result_Record& r = k.Out();
    EXPECT_NE(r.component_flags & GK_Bit(3), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.F_t_wc_Rd_row[i], Flange_Hand::F_wc(h.l_row()), 0.5 * kN) << i;
    EXPECT_NEAR(r.F_t_wc_Rd, Flange_Hand::F_wc(h.l_group()), 0.5 * kN);
}

// Automatic groups, mode 2: every group of consecutive rows, rows 1-2 (l_eff = 100 + (2m + 0.625e +
// 50) = 236.6 mm, cp 382.0), rows 1-3 (326.6 mm) and rows 2-3 (pitch 90: 90 + (2m + 0.625e + 45) =
// 221.6 mm); the web takes each group's length: F_wc(236.6) = 357.8 kN, F_wc(326.6) = 411.2 kN,
// F_wc(221.6) = 345.6 kN; the side keeps the group of all rows, the rows are not limited.
TEST(Column_Components, Column_Web_Tension_Automatic_Groups)
{
    const Flange_Hand h;
    const double l_12 = 100.0 + (2.0 * h.m + 0.625 * h.e + 50.0);
    EXPECT_NEAR(Flange_Hand::F_wc(l_12) / kN, 357.8, 0.05);
    Column_Case k;
    k.c.g->opt_auto_bolt_groups = 1;
    k.c.g->bolt_group_mode = 2;
    k.Sync();
    ASSERT_EQ(k.GK(4), 0);
    ASSERT_EQ(k.GK(3), 0);
    const Joint_Side_Result_Record& r = k.Out();
    EXPECT_NEAR(r.l_eff_fc_group[0], l_12, 0.05);
    EXPECT_NEAR(r.l_eff_fc_group[1], h.l_group(), 0.05);
    EXPECT_NEAR(r.F_t_wc_Rd_group[0], Flange_Hand::F_wc(l_12), 0.5 * kN);
    EXPECT_NEAR(r.F_t_wc_Rd_group[1], Flange_Hand::F_wc(h.l_group()), 0.5 * kN);
    EXPECT_EQ(r.fc_group_count, 3);
    EXPECT_EQ(r.fc_group_first[2], 1);
    EXPECT_EQ(r.fc_group_last[2], 2);
    const double l_23 = 90.0 + (2.0 * h.m + 0.625 * h.e + 45.0);
    EXPECT_NEAR(r.l_eff_fc_group[2], l_23, 0.05);
    EXPECT_NEAR(Flange_Hand::F_wc(l_23) / kN, 345.6, 0.05);
    EXPECT_NEAR(r.F_t_wc_Rd_group[2], Flange_Hand::F_wc(l_23), 0.5 * kN);
    EXPECT_NEAR(r.F_t_wc_Rd, r.F_t_wc_Rd_group[1], 1e-9);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.F_t_wc_Rd_row[i], Flange_Hand::F_wc(h.l_row()), 0.5 * kN) << i;
}

// The summary of component 3 at detail level 0, byte for byte.
TEST(Column_Components, Column_Web_Tension_Summary_Detail_0)
{
    Column_Case k;
    k.Sync();
    ASSERT_EQ(k.GK(4), 0);
    List_Capture list;
    ASSERT_EQ(k.GK(3, list.file, 0), 0);
    const std::string expected = In_List(
        " Tragfähigkeit eines Stützenstegs mit Querzug (je Schraubenreihe)╬r\n"
        " F╬\\t,wc,Rd,1╬r = 287.1 kN,  b╬\\eff,t╬r = 164.0 mm  (s. Gk 4)\n"
        " F╬\\t,wc,Rd,2╬r = 287.1 kN,  b╬\\eff,t╬r = 164.0 mm  (s. Gk 4)\n"
        " F╬\\t,wc,Rd,3╬r = 287.1 kN,  b╬\\eff,t╬r = 164.0 mm  (s. Gk 4)\n"
        " Tragfähigkeit eines Stützenstegs mit Querzug (Schraubengruppe)╬r  F╬\\t,wc,Rd╬r = 411.2 kN\n");
    const std::string text = list.Text();
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

// The sketch switch draws the end plate's sketch between the check and the computation of
// component 5: a sketch window with its footnote opens in the list; without the switch none.
TEST(Column_Components, End_Plate_Sketch_With_The_Sketch_Switch)
{
    for (int sketches : {1, 0}) {
        Column_Case k;
        k.Sync();
        List_Capture list;
        ASSERT_EQ(Calc_Joint_GK(5, k.joint.get(), 0, k.lc.get(), list.file, 1, sketches), 0);
        const std::string bytes = list.Bytes();
        EXPECT_EQ(bytes.find("#SHOWGRAFIC") != std::string::npos, sketches == 1) << sketches;
        EXPECT_EQ(bytes.find("reserveSpaceCM 8") != std::string::npos, sketches == 1) << sketches;
    }
}

// The other components of the bolted joint draw their sketches the same way: after the data check,
// with the switch one sketch window (and 8 cm reserved), without it none. Component 3 follows 4,
// whose effective lengths it takes; its window is counted on top of 4's.
TEST(Column_Components, Component_Sketches_With_The_Sketch_Switch)
{
    struct Case {
        int gk;
        int before;  // a component computed first without sketches (0: none)
    };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 4}, {4, 0}, {7, 0}, {8, 5}, {10, 0}, {11, 0}, {12, 0}};
    for (const Case& c : cases) {
        for (int sketches : {1, 0}) {
            Column_Case k;
            k.Sync();
            if (c.before) {
                ASSERT_EQ(Calc_Joint_GK(c.before, k.joint.get(), 0, k.lc.get(), nullptr, 1, 0), 0);
            }
            List_Capture list;
            Calc_Joint_GK(c.gk, k.joint.get(), 0, k.lc.get(), list.file, 1, sketches);
            EXPECT_NE(k.lc->side[0].component_flags & GK_Bit(c.gk), 0) << c.gk;
            const std::string bytes = list.Bytes();
            size_t windows = 0;
            for (size_t at = bytes.find("#SHOWGRAFIC"); at != std::string::npos; at = bytes.find("#SHOWGRAFIC", at + 1))
                ++windows;
            EXPECT_EQ(windows, sketches ? 1u : 0u) << "Gk " << c.gk << " sketches " << sketches;
            EXPECT_EQ(bytes.find("reserveSpaceCM 8") != std::string::npos, sketches == 1) << c.gk;
        }
    }
}

// At detail level 0 the compression components list their own short result lines: V_wp,Rd =
// 0.9 * 235 * 2483.1 / sqrt3 = 303.2 kN; F_c,wc,Rd = 225.5 * 9 * 235 / sqrt(1 + 1.3 (225.5 * 9 / 2483.1)^2)
// = 348.92 kN (the compression flange only: the upper flange is listed from detail level 1 on);
// F_c,fb,Rd of the IPE 300 = W_pl f_y / (h - t_f) with W_pl = 150 * 10.7 * 289.3 + 7.1 * 278.6^2 / 4
// + (4 - pi) 15^2 (150 - 10.7 - 0.2234 * 15) = 628.36 cm3: 628.36e3 * 235 / 289.3 = 510.42 kN.
TEST(Column_Components, Web_Components_At_Detail_0)
{
    struct Row {
        int gk;
        const char* line;
    };
    for (const Row& row : {Row{1, " plastische Schubtragfähigkeit V╬\\wp,Rd╬r = (0.9╬/.╬rf╬\\y,w╬r╬/.╬rA╬\\v╬r) / "
                                    "(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 303.2 kN\n"},
                           Row{2, " F╬\\c,w,Rd╬r = ð ╬/.╬r (k╬\\w╬r╬/.╬rb╬\\eff,c╬r╬/.╬rt╬\\w╬r╬/.╬rf╬\\y,w╬r) / └╬\\M0╬r = "
                                  "348.92 kN\n"},
                           Row{7, " F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 510.42 kN\n"}}) {
        Column_Case k;
        k.Sync();
        List_Capture list;
        ASSERT_EQ(k.GK(row.gk, list.file, 0), 0);
        const std::string text = list.Text();
        EXPECT_NE(text.find(In_List(row.line)), std::string::npos) << text;
    }
}

// sigma_com,Ed of k_wc (EN 1993-1-8 6.2.6.2(2)) is the largest compressive stress at the web root of
// the two column cuts: N/A_c + |M|/W_w,c, whichever root the moment compresses. HEB 200: A_c = 78.08
// cm2, I_y = 5696 cm4, z_w,c = d_wc/2 = 67 mm, W_w,c = 850.1 cm3. Where the position gives the
// column no forces (one cut zero), the other cut's forces come from the joint's equilibrium and
// their normal force counts as compression.
//   forces at both cuts: N_c = 100, M_c = -60 / N_c2 = 50, M_c2 = 20: 12.81 + 70.58 = 83.39 N/mm2
//   (above 23.53 + 6.40 = 29.93); N/A + M/W with the sign of M gave 0
//   lower cut none, N_c2 = -130, M_c2 = -60: 16.65 + 70.58 = 87.23 N/mm2
//   lower cut none, N_c2 = -400, M_c2 = -100: 51.23 + 117.63 = 168.86 > 0.7 f_y = 164.5 N/mm2:
//   k_wc = 1.7 - 168.86/235 = 0.981, F_c,wc,Rd = 0.981 * 348.92 = 342.41 kN (k_wc = 1: 348.92 kN)
TEST(Column_Components, Column_Web_Stress_Of_The_Larger_Column_Cut)
{
    const double A = 7808.1, W = 5696e4 / 67.0, F_c_wc = 348.92 * kN;
    struct Row {
        double N_c, M_c, N_c2, M_c2;
        double sigma;
        const char* formula;
    };
    const Row rows[] = {
        {100e3, -60e6, 50e3, 20e6, 100e3 / A + 60e6 / W,
         "Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = N╬\\c╬r/A╬\\c╬r + |M╬\\c╬r|/W╬\\w,c╬r = 83.3"},
        {0.0, 0.0, -130e3, -60e6, 130e3 / A + 60e6 / W,
         "Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = |N╬\\c2╬r|/A╬\\c╬r + |M╬\\c2╬r|/W╬\\w,c╬r = 87.2"},
        {0.0, 0.0, -400e3, -100e6, 400e3 / A + 100e6 / W,
         "Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = |N╬\\c2╬r|/A╬\\c╬r + |M╬\\c2╬r|/W╬\\w,c╬r = 168.8"},
    };
    EXPECT_NEAR(rows[0].sigma, 83.39, 0.01);
    EXPECT_NEAR(rows[1].sigma, 87.23, 0.01);
    EXPECT_NEAR(rows[2].sigma, 168.86, 0.01);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.formula);
        Column_Case k;
        k.joint->typed_connection = 1;   // the upper cut from the joint's equilibrium where the lower has none
        k.R()->N_c = row.N_c;
        k.R()->M_c = row.M_c;
        k.R()->N_c2 = row.N_c2;
        k.R()->M_c2 = row.M_c2;
        k.Sync();
        List_Capture list;
        ASSERT_EQ(k.GK(2, list.file, 1), 0);
        EXPECT_NEAR(k.Out().sigma_com_Ed_column, row.sigma, 0.05);
        const double k_wc = row.sigma <= 0.7 * 235.0 ? 1.0 : 1.7 - row.sigma / 235.0;
        EXPECT_NEAR(k.Out().F_c_wc_Rd_lower, k_wc * F_c_wc, 0.05 * kN);
        const std::string text = list.Text();
        EXPECT_NE(text.find(In_List(row.formula)), std::string::npos) << text;
    }
    EXPECT_NEAR(1.7 - rows[2].sigma / 235.0, 0.981, 0.0005);
}

// Dispersion through the end plate at a beam flange (EN 1993-1-8 6.2.6.2(1)): s_p = t_p + min(t_p,
// h - sqrt2 a); a weld whose leg does not fit in the overhang, or that is dropped, leaves X = h.
TEST(Column_Components, End_Plate_Dispersion_At_A_Flange)
{
    struct Row {
        double t_p, h, a;
        bool drop;
        double s_p, a_after;
    };
    const Row rows[] = {
        {15.0, 10.0, 5.0, false, 15.0 + (10.0 - 5.0 * std::sqrt(2.0)), 5.0},   // X = 2.93
        {2.0, 10.0, 5.0, false, 4.0, 5.0},                                     // min(t_p, X) = t_p
        {15.0, 10.0, 8.0, false, 25.0, 0.0},                                   // sqrt2 8 = 11.3 > 10
        {15.0, 10.0, 5.0, true, 25.0, 0.0},                                    // haunch: weld dropped
    };
    for (const Row& row : rows) {
        double a = row.a;
        EXPECT_NEAR(Calc_End_Plate_Dispersion(row.t_p, row.h, &a, row.drop), row.s_p, 1e-9) << row.t_p << row.a;
        EXPECT_EQ(a, row.a_after);
    }
}

// Diagonal stiffeners carry the web panel's shear: component 1 is not needed and says what the
// stiffeners must prove; a diagonal plate of 2 mm (below 2.5 mm) counts as absent.
TEST(Column_Components, Web_Panel_With_Diagonal_Stiffeners)
{
    for (double t_d : {10.0, 2.0}) {
        Column_Case k;
        k.c.g->column.diagonal_stiffeners = 1;
        k.c.g->column.diagonal_plate.T = t_d;
        k.joint->web_stiffener_proof = 0;
        k.Sync();
        List_Capture list;
        ASSERT_EQ(k.GK(1, list.file, 1), 0);
        const std::string text = list.Text();
        const bool carried = t_d > 2.5;
        EXPECT_EQ(text.find(In_List("Kraftübertragung durch Diagonalsteifen  ê  Die Berechnung der Grundkomponente "
                                    "ist nicht erforderlich")) != std::string::npos,
                  carried)
            << text;
        EXPECT_EQ(text.find(In_List("Anforderungen an die Steifen: Nachweis der Stegsteifen erforderlich")) !=
                      std::string::npos,
                  carried);
        EXPECT_EQ((k.Out().component_flags & GK_Bit(1)) != 0, !carried);
        // the plastic shear resistance of the unstiffened panel: 0.9 * 235 * 2483 / sqrt3 = 303.2 kN
        EXPECT_NEAR(k.Out().V_wp_Rd, carried ? 0.0 : 0.9 * 235.0 * 2483.0 / std::sqrt(3.0), carried ? 0.0 : 100.0);
    }
}

// Component 20 forms the beam web's compression stress before the class of the section at the
// joint (its haunch), and the list shows them in that order.
TEST(Column_Components, Haunch_Stress_Before_The_Class)
{
    Column_Case k;
    Joint_Side_Record* s = &k.c.g->side[0];
    s->haunch_web_thickness = 7.1;
    s->haunch_flange_width = 150.0;
    s->haunch_flange_thickness = 10.7;
    s->haunch_weld = 4.0;
    Joint_Beam_Record* b = &k.R()->beam_data;
    b->haunch_angle = 10.0;
    b->haunch_length = 600.0;
    b->haunch_present = 1;
    k.R()->N_vd = 100e3;
    k.R()->M_vd = 50e6;
    k.Sync();
    List_Capture list;
    k.GK(20, list.file, 1);
    const std::string text = list.Text();
    const size_t stress = text.find(In_List("Längsdruckspannung im Trägersteg"));
    const size_t cls = text.find(In_List("Querschnittsklasse des Trägers in der Anschlussebene: "));
    ASSERT_NE(stress, std::string::npos) << text;
    ASSERT_NE(cls, std::string::npos) << text;
    EXPECT_LT(stress, cls);
    EXPECT_GT(k.Out().sigma_com_Ed_beam, 0.0);
}

// Group mode 1: group value 300 kN over rows of 200 and 150 kN (each below the flange's 400 kN):
// the excess 50 kN comes off the last row (100 kN); a group value of 170 kN (excess 180 kN) sets the
// last row to 0 and takes the remaining 30 kN off the row before; a group that is not exceeded
// leaves the rows alone.
TEST(Column_Components, Group_Mode_1_Limits_The_Rows)
{
    struct Row {
        double F1, F2, G, out1, out2;
    };
    for (const Row& row : {Row{200, 150, 300, 200, 100}, Row{120, 150, 300, 120, 150},
                           Row{200, 150, 170, 170, 0}}) {
        std::unique_ptr<Joint_Side_Result_Record> r(new Joint_Side_Result_Record{});
        r->F_t_wc_Rd_row[0] = row.F1 * kN;
        r->F_t_wc_Rd_row[1] = row.F2 * kN;
        r->F_t_fc_Rd_row[0] = r->F_t_fc_Rd_row[1] = 400.0 * kN;
        Limit_Rows_To_Web_Group(r.get(), 0, 1, row.G * kN);
        EXPECT_NEAR(r->F_t_wc_Rd_row[0], row.out1 * kN, 1e-6) << row.G;
        EXPECT_NEAR(r->F_t_wc_Rd_row[1], row.out2 * kN, 1e-6) << row.G;
    }
}

// A row in the lower overhang (h_p,u 60 > e_u 40) is computed again alone; for the unstiffened
// column flange it is an inner row like the others: 270.3 kN, 164.0 mm.
TEST(Column_Components, Lower_Overhang_Row_Computed_Alone)
{
    const Flange_Hand h;
    Column_Case k;
    k.R()->hp_u = 60.0;
    k.R()->e_u = 40.0;
    k.Sync();
    // The caption says which row the values below it are, in the standard list (a heading) and in
    // the short one (a plain line above the summary that numbers the row as its first).
    for (int level : {1, 0}) {
        List_Capture list;
        ASSERT_EQ(k.GK(4, list.file, level), 0);
        EXPECT_NE(list.Text().find(In_List(level ? "╬HSchraubenreihe im unteren Stirnblechüberstand:\n"
                                                 : " Schraubenreihe im unteren Stirnblechüberstand:\n")),
                  std::string::npos)
            << level;
        EXPECT_NEAR(k.Out().F_t_fc_Rd_row[2], h.F(h.l_row(), h.l_row_nc(), 2), 0.05 * kN);
        EXPECT_NEAR(k.Out().l_eff_fc_row[2], h.l_row(), 0.05);
    }
}

// Column stiffeners at both beam flanges (the upper at t_f,o/2 = 5.35, the lower 289.3 mm below):
// a stiffener 40 mm wide ends (200 - 9)/2 - 40 = 55.5 mm from the flange edge, beyond the bolts at
// e_2s = 55 mm, so it does not stiffen the flange and the rows keep the unstiffened 270.3 kN; a full
// stiffener (outstand 95.5 mm) does.
TEST(Column_Components, Column_Flange_Stiffeners_Outside_The_Bolts)
{
    const Flange_Hand h;
    struct Row {
        double b_st;
        bool note;
    };
    for (const Row& row : {Row{40.0, true}, Row{0.0, false}}) {
        Column_Case k;
        Joint_Column_Record* c = &k.c.g->column;
        c->stiffeners = 1;
        c->stiffener_plate.T = 10.0;
        c->stiffener_plate.B = row.b_st;
        Set_Steel(&c->stiffener_plate.Material, 235.0, 360.0);
        c->stiffener_weld_flange = 5.0;
        c->top_stiffener_position = 10.7 / 2.0;
        c->stiffener_spacing = 300.0 - 10.7;
        c->stiffener_full_height = 1;
        k.Sync();
        List_Capture list;
        const int result = k.GK(4, list.file, 1);
        ASSERT_EQ(result, 0) << row.b_st << list.Text();
        EXPECT_EQ(k.Out().column_stiffeners_effective, 1);
        const bool note = list.Text().find(In_List("Schrauben nicht im Bereich der Stegsteifen  ê  Stegsteifen nicht "
                                                   "wirksam !")) != std::string::npos;
        EXPECT_EQ(note, row.note) << row.b_st;
        if (row.note) {
            EXPECT_NEAR(k.Out().F_t_fc_Rd_row[0], h.F(h.l_row(), h.l_row_nc(), 2), 0.05 * kN);
            EXPECT_EQ(k.Out().m2_fc_row[0], 0.0);
        } else {
            // Row 1 lies z_1 = 80 - 40 + 5.35 = 45.35 mm above the stiffener's centre line: m_2 = 45.35
            // - t_st/2 - 0.8 sqrt2 a_st = 45.35 - 5 - 5.66 = 34.69 mm (EN 1993-1-8 Figure 6.11).
            EXPECT_NEAR(k.Out().m2_fc_row[0], 45.35 - 5.0 - 0.8 * std::sqrt(2.0) * 5.0, 0.05);
        }
    }
}

// The stiffeners of the HEB 200 at both beam flanges (full outstand b_R = (200 - 9)/2 = 95.5, snipe
// r_R = 1.5 r = 27: b_1 = 68.5 mm) are welded to the flange on both faces, each of the two over b_1:
// l_w = 2 b_1 = 137.0 mm a stiffener. A T-stub checks the welds of a stiffener beside it (EN 1993-1-8
// 4.5.3.2, directional: F_T,w,Rd = sqrt2 f_1w,d a l_w, f_1w,d = 360/(0.8 * 1.25) = 360 N/mm2):
//   a = 3 mm: sqrt2 * 360 * 3 * 137.0 = 209.25 kN caps rows 1 and 2 beside the upper stiffener
//   (m_2 = 34.7 and 44.0 mm < 2m = 52.2) and the group of rows 2 and 3 between the stiffeners;
//   row 3 (144.7 mm from either stiffener) has no stiffener weld in its pattern: a throat of 3 or of
//   10 mm leaves it alike.
TEST(Column_Components, Column_Flange_Checks_The_Stiffener_Welds_Beside_It)
{
    const double F_w = std::sqrt(2.0) * 360.0 * 3.0 * 137.0;
    EXPECT_NEAR(F_w / kN, 209.25, 0.01);
    double row_3[2] = {};
    for (int i = 0; i < 2; ++i) {
        const double a = i == 0 ? 3.0 : 10.0;
        Column_Case k;
        k.joint->simplified_weld_method = 0;
        Joint_Column_Record* c = &k.c.g->column;
        c->stiffeners = 1;
        c->stiffener_plate.T = 10.0;
        Set_Steel(&c->stiffener_plate.Material, 235.0, 360.0);
        c->stiffener_weld_flange = a;
        c->top_stiffener_position = 10.7 / 2.0;
        c->stiffener_spacing = 300.0 - 10.7;
        c->stiffener_full_height = 1;
        k.Sync();
        List_Capture list;
        ASSERT_EQ(k.GK(4, list.file, 1), 0) << list.Text();
        row_3[i] = k.Out().F_t_fc_Rd_row[2];
        if (i == 1) continue;
        EXPECT_NEAR(k.Out().F_t_fc_Rd_row[0], F_w, 0.05 * kN);
        EXPECT_NEAR(k.Out().F_t_fc_Rd_row[1], F_w, 0.05 * kN);
        EXPECT_GT(row_3[0], F_w + 10.0 * kN);
        EXPECT_NEAR(k.Out().F_t_fc_Rd_group[0], F_w, 0.05 * kN);
        const std::string text = list.Text();
        const std::string weld = In_List("Schweißnähte der Steifen am Stützenflansch:  a = 3.0 mm,  l╬\\w╬r = 2╬/.╬rb╬\\1╬r = 137.0 mm\n");
        int welds = 0;
        for (size_t at = text.find(weld); at != std::string::npos; at = text.find(weld, at + 1)) ++welds;
        EXPECT_EQ(welds, 3) << text;   // rows 1 and 2, the group of rows 2 and 3
        EXPECT_NE(text.find(In_List("F╬\\T,w,Rd╬r = 2╬/1/2╬r╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rl╬\\w╬r = 209.2")), std::string::npos) << text;
        EXPECT_EQ(text.find(In_List("Schweißnähte der Steifen am Stützenflansch:  a = 3.0 mm,  l╬\\eff")), std::string::npos);
        // Row 3's section lists no weld.
        const size_t from = text.find("Reihe 3");
        const size_t to = text.find("Tragf", from);
        ASSERT_NE(from, std::string::npos);
        EXPECT_EQ(text.substr(from, to - from).find(In_List("Schweißnähte")), std::string::npos) << text.substr(from, to - from);
    }
    EXPECT_NEAR(row_3[0], row_3[1], 1e-6);
}

// An intermediate column stiffener d_st,z below the upper one is a third stiffener of the flange in
// bending (EN 1993-1-8 6.2.6.4.2, Figure 6.9: the rows either side of a stiffener are separate
// T-stubs). The HEB 200 stiffened at both beam flanges as above (a_st = 3 mm); rows at 0, 100 and
// 190 mm below row 1, the upper stiffener 45.35 mm below row 1, the lower one 289.3 mm further.
// A level's zone for m_2 (Figure 6.11) is z = t_st/2 + 0.8 sqrt2 a_st = 5 + 3.394 = 8.394 mm.
//   d_st,z = 100 (at 145.35): row 2 lies 45.35 above it, m_2 = 45.35 - 8.394 = 36.96 (from the
//     upper stiffener it would be 54.65 - 8.394 = 46.26); row 3 lies 44.65 below it, m_2 = 36.26
//     < 2m = 52.2, so row 3 is a stiffened row whose stiffener welds cap it at
//     F_T,w,Rd = sqrt2 * 360 * 3 * 137.0 = 209.25 kN; rows 2 and 3 lie on either side of the
//     stiffener: no group of rows between the stiffeners.
//   Without it row 3 has no stiffener near (144.65 mm to the lower one: m_2 > 2m, taken as 0) and
//   carries more than 219 kN, and rows 2 and 3 form the group between the stiffeners.
//   The mirrored model sees the stiffeners from the lower flange: d_st,z = 100 lies 189.3 below
//   the first level (at 234.65), so row 2 keeps 46.26, row 3 gets 234.65 - 190 - 8.394 = 36.26,
//   and rows 2 and 3 both lie above it: their group stands.
TEST(Column_Components, Column_Flange_With_An_Intermediate_Stiffener)
{
    const double F_w = std::sqrt(2.0) * 360.0 * 3.0 * 137.0;
    const double z = 5.0 + 0.8 * std::sqrt(2.0) * 3.0;
    struct Row {
        int intermediate, mirrored;
        double m2_row2, m2_row3;
        bool group;
    };
    const Row rows[] = {
        {1, 0, 145.35 - 100.0 - z, 190.0 - 145.35 - z, false},
        {1, 1, 100.0 - 45.35 - z, 234.65 - 190.0 - z, true},
        {0, 0, 100.0 - 45.35 - z, 0.0, true},
    };
    for (const Row& row : rows) {
        Column_Case k;
        k.joint->simplified_weld_method = 0;
        Joint_Column_Record* c = &k.c.g->column;
        c->stiffeners = 1;
        c->stiffener_plate.T = 10.0;
        Set_Steel(&c->stiffener_plate.Material, 235.0, 360.0);
        c->stiffener_weld_flange = 3.0;
        c->top_stiffener_position = 10.7 / 2.0;
        c->stiffener_spacing = 300.0 - 10.7;
        c->stiffener_full_height = 1;
        Joint_Side_Record* s = &k.c.g->side[0];
        s->intermediate_stiffener_count = row.intermediate;
        s->intermediate_stiffeners = row.intermediate;
        s->intermediate_stiffener_position = 100.0;
        k.R()->mirrored = row.mirrored;
        k.Sync();
        List_Capture list;
        const std::string label = "intermediate " + std::to_string(row.intermediate) + " mirrored " +
                                  std::to_string(row.mirrored);
        ASSERT_EQ(k.GK(4, list.file, 2), 0) << label << list.Text();
        const Joint_Side_Result_Record& r = k.Out();
        EXPECT_NEAR(r.m2_fc_row[1], row.m2_row2, 0.01) << label;
        EXPECT_NEAR(r.m2_fc_row[2], row.m2_row3, 0.01) << label;
        if (row.m2_row3 > 0.0)
            EXPECT_NEAR(r.F_t_fc_Rd_row[2], F_w, 0.05 * kN) << label;
        else
            EXPECT_GT(r.F_t_fc_Rd_row[2], F_w + 10.0 * kN) << label;
        bool group_2_3 = false;
        for (int g = 0; g < r.fc_group_count; ++g)
            group_2_3 |= r.fc_group_first[g] == 1 && r.fc_group_last[g] == 2;
        EXPECT_EQ(group_2_3, row.group) << label;
    }
}

// Welded side (IPE 300 flange on the HEB 200, EN 1993-1-8 6.2.6.4.3 and 6.2.6.3):
//   component 4: k = min(15/10.7, 1) = 1, b_eff = 9 + 2 * 18 + 7 * 15 = 150 = b_fb,
//     F_t,fc,Rd = 150 * 10.7 * 235 = 377.2 kN (no weld given: the weld check is left out);
//   component 3: b_eff,t,wc = 10.7 + 2 sqrt2 * 7 + 5 (15 + 18) = 195.5, F = omega b 9 * 235 = 321.6 kN.
TEST(Column_Components, Welded_Side)
{
    Column_Case k;
    k.c.g->side[0].joint_type = JOINT_WELDED;
    k.R()->weld_tension_flange.A = 0.0;
    k.Sync();
    ASSERT_EQ(k.GK(4), 0);
    EXPECT_NEAR(k.Out().l_eff_fc, 150.0, 1e-6);
    EXPECT_NEAR(k.Out().F_t_fc_Rd, 150.0 * 10.7 * 235.0, 1.0);
    k.lc->side[0].weld_tension_flange.A = 7.0;
    ASSERT_EQ(k.GK(3), 0);
    const double b = 10.7 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * 33.0;
    EXPECT_NEAR(k.Out().b_eff_t_wc, b, 0.05);
    EXPECT_NEAR(k.Out().F_t_wc_Rd, Flange_Hand::F_wc(b), 0.5 * kN);
    EXPECT_NEAR(Flange_Hand::F_wc(b) / kN, 321.6, 0.1);
}

// The flange weld of a welded side (a = 5 mm, EN 1993-1-8 4.5.3.2): F_Ed = 150 * 10.7 * 235 = 377.2 kN
// against F_Rd = sqrt2 * f_u/(beta_w gamma_M2) * a * b = sqrt2 * 360 * 5 * 150 = 381.8 kN, U = 0.988.
// On a beam inclined by 30 degrees the flange meets the column face at 60° and 120°; the flange force
// runs along the flange, so the throat of the 60° weld (at 30° to the flange) takes sigma_perp =
// f sin 30 / a and tau_perp = f cos 30 / a: (0.25 + 3 * 0.75)^1/2 f/a = 1.5811 f/a against sqrt2 f/a
// of the square weld. The check takes a * sqrt2/sqrt2.5 = 5 * 0.8944 = 4.472 mm: F_Rd = 2 * 5 * 150 *
// 360 / 1.5811 = 341.5 kN, U = 377.2/341.5 = 1.104 > 1, the method does not apply.
TEST(Column_Components, Welded_Side_Flange_Weld_Of_An_Inclined_Beam)
{
    struct Row {
        int check_welds;
        int result;
        double F;
    };
    for (const Row& row : {Row{0, 0, 150.0 * 10.7 * 235.0}, Row{1, 1, 0.0}}) {
        Column_Case k;
        k.c.g->side[0].joint_type = JOINT_WELDED;
        k.c.g->opt_check_welds = row.check_welds;
        Joint_Side_Result_Record* r = k.R();
        r->weld_tension_flange.A = 5.0;
        r->beam_data.beam_inclined = 1;
        r->beam_data.beam_angle = 30.0;
        k.Sync();
        List_Capture list;
        EXPECT_EQ(k.GK(4, list.file, 1), row.result) << row.check_welds;
        EXPECT_NEAR(k.Out().F_t_fc_Rd, row.F, 1.0) << row.check_welds;
        const std::string text = list.Text();
        EXPECT_NE(text.find(row.result ? " = 1.104  " : " = 0.988  "), std::string::npos) << text;
    }
}

// The flange weld of the welded side is a gate of component 4 (6.2.6.4.3), never a verdict: at
// U = F_Ed/F_Rd = 1.006 (a = 377.2 kN / (sqrt2 * 360 * 150 * 1.006) = 4.909 mm) it fails under the
// engineer's tolerance of 1 % as without one: the line says "1.006  >  1  nicht ok !!", the side has
// no F_t,fc,Rd and must be stiffened, so that the final result, which judges with that tolerance,
// never meets a resistance that has spent it already.
TEST(Column_Components, Welded_Side_Flange_Weld_Gate_Takes_No_Tolerance)
{
    for (double tolerance : {0.0, 1.0}) {
        SCOPED_TRACE(tolerance);
        const Utilisation_Tolerance_Scope run(tolerance);
        Column_Case k;
        k.c.g->side[0].joint_type = JOINT_WELDED;
        k.c.g->opt_check_welds = 1;
        k.R()->weld_tension_flange.A = 150.0 * 10.7 * 235.0 / (std::sqrt(2.0) * 360.0 * 150.0 * 1.006);
        k.Sync();
        List_Capture list;
        EXPECT_EQ(k.GK(4, list.file, 1), 1);
        EXPECT_EQ(k.Out().F_t_fc_Rd, 0.0);
        EXPECT_EQ(k.Out().l_eff_fc, 0.0);
        const std::string text = list.Text();
        EXPECT_NE(text.find(std::string(" = 1.006  >  1  ") + Get_OLI_Mark_Not_Ok()), std::string::npos) << text;
        EXPECT_NE(text.find("Verfahren nicht anwendbar"), std::string::npos) << text;
    }
}

// Flange cleats (L 100 x 10, b_a = 200 mm, one row, e2 = 55 mm so w = 90): the cleat leg stands in
// for the end plate. Column flange: m = 26.1, e = 55, e_min = min(55, (200 - 90)/2) = 55,
// n = min(55, 1.25 m) = 32.63, l_eff = 164.0 / 173.1: mode 2 (2 * 0.25 * 173.1 * 225 * 235
// + 32.63 * 352.8e3)/(26.1 + 32.63) = 274.0 kN; the web takes the row's 164.0 mm: 287.1 kN.
TEST(Column_Components, Flange_Cleat_Side_Column_Flange_And_Web)
{
    const Flange_Hand h;
    Column_Case k;
    Joint_Side_Record* s = &k.c.g->side[0];
    s->joint_type = JOINT_FLANGE_CLEATS;
    s->e2 = 55.0;
    s->rows = 1;
    Profile_Record* a = &s->cleat_profile;
    Init_Profile(a);
    a->B_FO = 100.0;
    a->T_FO = a->T_W = 10.0;
    s->cleat_length = 200.0;
    Joint_Side_Result_Record* r = k.R();
    r->tension_rows = r->tension_group_rows = 1;
    k.Sync();
    ASSERT_EQ(k.GK(4), 0);
    ASSERT_EQ(k.GK(3), 0);
    const double n = 1.25 * h.m;
    const double F = (2.0 * 0.25 * h.l_row_nc() * 225.0 * 235.0 + n * 2.0 * h.F_t) / (h.m + n);
    EXPECT_NEAR(F / kN, 274.0, 0.05);
    EXPECT_NEAR(k.Out().F_t_fc_Rd_row[0], F, 0.05 * kN);
    EXPECT_NEAR(k.Out().F_t_wc_Rd, Flange_Hand::F_wc(h.l_row()), 0.5 * kN);
}

// A welded side whose column stiffener sits at the tension flange does not need component 4.
TEST(Column_Components, Welded_Side_Stiffened_At_Tension_Flange)
{
    Column_Case k;
    k.c.g->side[0].joint_type = JOINT_WELDED;
    k.c.g->column.stiffeners = 1;
    k.c.g->side[0].stiffener_levels = 1;
    k.Sync();
    List_Capture list;
    EXPECT_EQ(k.GK(4, list.file), 0);
    EXPECT_EQ(k.Out().component_flags & GK_Bit(4), 0);
    EXPECT_NE(list.Text().find(In_List("Stegsteifen vorhanden  ê  Die Berechnung der Grundkomponente ist nicht "
                                       "erforderlich")),
              std::string::npos);
}

// Component 6, an L 100 x 10 cleat (S235, rolled) of b_a = 200 mm, gap 10 > 0.4 t_a, the bolt row
// at e_1 = 50 mm in the leg at the column (EN 1993-1-8 6.2.6.6, Figure 6.13):
//   m = 100 - 10 + 10/2 - 50 = 45, e = n = 50 (< 1.25 m), l_eff = 0.5 b_a = 100, M_pl = 587.5 kNmm;
//   mode 1 4 M_pl / m = 52.2 kN, mode 2 (2 M_pl + 50 * 352.8)/95 = 198.1 kN: F = 52.2 kN.
TEST(Column_Components, Flange_Cleat_In_Bending)
{
    Column_Case k;
    Joint_Side_Record* s = &k.c.g->side[0];
    s->joint_type = JOINT_FLANGE_CLEATS;
    Profile_Record* a = &s->cleat_profile;
    Init_Profile(a);
    a->Shape_Type = 0;
    a->H = 100.0;
    a->B_FO = 100.0;
    a->T_FO = a->T_W = 10.0;
    a->R = 12.0;
    a->Rolled = 1;
    Set_Steel(&a->Material, 235.0, 360.0);
    s->cleat_length = 200.0;
    s->cleat_gap = 10.0;
    s->e_top = 50.0;
    k.Sync();
    ASSERT_EQ(k.GK(6), 0);
    EXPECT_NE(k.Out().component_flags & GK_Bit(6), 0);
    const double M_pl = 0.25 * 100.0 * 100.0 * 235.0;
    EXPECT_NEAR(k.Out().F_t_cleat_Rd, 4.0 * M_pl / 45.0, 0.05 * kN);
    // Four bolts per row are refused for the cleat.
    k.c.g->side[0].bolts_per_row = 4;
    k.Sync();
    EXPECT_EQ(k.GK(6), 1);
}

}  // namespace

namespace {

// The whole IPE 300 on HEB 200 computed from the joint data alone: every component the driver needs
// is fed from the joint (no component value is set by the test). Hand calculation to EN 1993-1-8:
//   row 1 (extension, Table 6.6): m_x = 40 - 0.8 * 7 sqrt2 = 32.08, l_eff = min(0.5 b_p = 75, ...) = 75,
//     n = 40: mode 1 4 * 0.25 * 75 * 15^2 * 235 / 32.08 = 123.6 kN (column flange 270.3, web 287.1 larger);
//   row 2 (first row below the tension flange): end plate between 231.1 and 238.4 kN (alpha 5.0..5.5),
//     column flange 270.3, column web 287.1, beam web b_eff >= 185 mm: >= 308 kN;
//   6.2.7.2(7): V_wp,Rd / beta = 0.9 * 235 * 2483.1 / sqrt3 = 303.2 kN limits row 2 to 303.2 - 123.6 = 179.6
//     and row 3 to 0; F_c,wc,Rd 348.9 and F_c,fb,Rd 510.5 kN do not govern;
//   M_j,Rd = 123.6 * 0.33465 + 179.6 * 0.23465 = 83.5 kNm;
//   V_j,Rd = 98 * 2 * (1 + 1 - 179.6 / (1.4 * 352.8)) = 320.7 kN (Table 3.4 with tension in row 2).
TEST(Column_Components, Whole_Joint_From_The_Joint_Data)
{
    Column_Case k;
    Joint_Record* joint = k.joint.get();
    joint->component_selection = 0;
    joint->bending_resistance = 1;
    joint->shear_bolts = 1;
    joint->column_web_panel = 1;
    joint->print_control.intermediate_results = 0;
    Joint_Geometry_Record* g = k.c.g.get();
    g->opt_tstub_welds = 1;
    g->opt_limit_bolt_resistance = 0;
    g->opt_mnv_interaction = 0;
    g->endplate_shear_check = 0;
    Joint_Side_Record* s = &g->side[0];
    s->thread_in_shear_plane = 1;
    Joint_Side_Result_Record* r = k.R();
    s->beam = r->beam_data.joint_section;
    r->beam_data.beam = r->beam_data.joint_section;
    r->weld_web.A = 4.0;
    r->M_node_b = 80e6;
    r->load_kind = 0;
    const double hr[3] = {334.65, 234.65, 144.65};
    for (int i = 0; i < 3; ++i) {
        r->row_height[i] = hr[i];
        r->row_type[i] = 1;
    }
    r->shear_rows = 2;
    r->row_shear_bolts[1] = r->row_shear_bolts[2] = 2;
    k.Sync();
    ASSERT_EQ(Calc_Joint_Resistance(joint, 0, k.lc.get(), nullptr, 1, 0, 0, 0), 0);
    const Joint_Side_Result_Record& o = k.Out();
    for (int gk : {1, 2, 3, 4, 5, 7, 8, 10, 11}) EXPECT_NE(o.component_flags & GK_Bit(gk), 0) << gk;
    const double m_x = 40.0 - 0.8 * 7.0 * std::sqrt(2.0);
    const double F1 = 4.0 * 0.25 * 75.0 * 225.0 * 235.0 / m_x;
    const double V_wp = 0.9 * 235.0 * 2483.1 / std::sqrt(3.0);
    EXPECT_NEAR(F1 / kN, 123.6, 0.05);
    EXPECT_NEAR(o.F_tr_Rd[0], F1, 0.1 * kN);
    EXPECT_NEAR(o.F_tr_Rd[1], V_wp - F1, 0.1 * kN);
    EXPECT_NEAR(o.F_tr_Rd[2], 0.0, 1.0);
    EXPECT_NEAR(o.M_j_Rd, F1 * 334.65 + (V_wp - F1) * 234.65, 0.05e6);
    EXPECT_NEAR(o.M_j_Rd * 1e-6, 83.5, 0.05);
    const double f_vt = 1.0 - (V_wp - F1) / (1.4 * 2.0 * 176.4 * kN);
    EXPECT_NEAR(o.V_j_Rd / kN, 196.0 * (1.0 + f_vt), 0.2);
    EXPECT_NEAR(o.V_j_Rd / kN, 320.7, 0.1);
}

}  // namespace

namespace {

// The IPE 300 welded to the HEB 200 (flange welds 7 mm), computed from the joint data alone:
//   tension: component 3 b_eff = 10.7 + 2 sqrt2 * 7 + 5 (15 + 18) = 195.5 mm, 321.6 kN; component 4
//     b_eff = 150 mm, 377.2 kN (weld sqrt2 * 360 * 7 * 150 = 534.6 kN > 377.2 kN): F_t,Rd = 321.6 kN;
//   compression: V_wp,Rd = 303.2 kN (beta 1), F_c,wc,Rd = 321.6 kN (the same width), F_c,fb,Rd = 510.4 kN;
//   F_Rd = 303.2 kN, z = 300 - 10.7 = 289.3 mm: M_j,Rd = 303.2 * 0.2893 = 87.7 kNm, N_j,t,Rd = 321.6 kN.
TEST(Column_Components, Whole_Welded_Joint_From_The_Joint_Data)
{
    Column_Case k;
    Joint_Record* joint = k.joint.get();
    joint->component_selection = 0;
    joint->bending_resistance = 1;
    joint->column_web_panel = 1;
    k.c.g->side[0].joint_type = JOINT_WELDED;
    Joint_Side_Result_Record* r = k.R();
    k.c.g->side[0].beam = r->beam_data.joint_section;
    r->beam_data.beam = r->beam_data.joint_section;
    r->M_node_b = 80e6;
    r->load_kind = 0;
    k.Sync();
    ASSERT_EQ(Calc_Joint_Resistance(joint, 0, k.lc.get(), nullptr, 1, 0, 0, 0), 0);
    const Joint_Side_Result_Record& o = k.Out();
    for (int gk : {1, 2, 3, 4, 7}) EXPECT_NE(o.component_flags & GK_Bit(gk), 0) << gk;
    const double b = 10.7 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * 33.0;
    const double V_wp = 0.9 * 235.0 * 2483.1 / std::sqrt(3.0);
    EXPECT_NEAR(o.F_t_fc_Rd, 150.0 * 10.7 * 235.0, 1.0);
    EXPECT_NEAR(o.F_t_Rd_welded, Flange_Hand::F_wc(b), 0.5 * kN);
    EXPECT_NEAR(o.F_Rd_welded, V_wp, 0.1 * kN);
    EXPECT_NEAR(o.M_j_Rd, V_wp * 289.3, 0.05e6);
    EXPECT_NEAR(o.M_j_Rd * 1e-6, 87.7, 0.05);
    EXPECT_NEAR(o.N_j_t_Rd / kN, 321.6, 0.5);
}

}  // namespace
