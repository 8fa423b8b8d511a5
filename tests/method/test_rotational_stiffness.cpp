// Rotational stiffness of a joint side (EN 1993-1-8 6.3.1) against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "base/oli_marks.h"
#include "joint/joint_record.h"
#include "method/rotational_stiffness.h"
#include "stiffness_fixtures.h"
#include "support/oli_capture.h"

namespace {

// A joint around a stiffness case; the side results of one load case, side 0 filled.
struct Joint_Case {
    Stiffness_Case c;
    std::unique_ptr<Joint_Record> joint{new Joint_Record{}};
    std::unique_ptr<Load_Case_Result_Record> lc{new Load_Case_Result_Record{}};

    Joint_Case()
    {
        joint->geometry = *c.g;
        joint->gamma_m.Gamma_M0 = 1.0;
        joint->load_cases.kind = LOAD_KIND_SECTION;
    }
    void Sync()
    {
        joint->geometry = *c.g;
        lc->side[0] = *c.r;
    }
    int Run(FILE* list = nullptr, int level = 0)
    {
        Sync();
        return Calc_Rotational_Stiffness(joint.get(), 0, lc->side, 0, list, level);
    }
    const Joint_Side_Result_Record& R() const { return lc->side[0]; }
    // The list of a run at the detail level.
    std::string Listed(int level = 1)
    {
        Restart_OLI_Writer();
        List_Capture list;
        EXPECT_EQ(Run(list.file, level), 0);
        return list.Text();
    }
};

// The three rows under M_d and N_d with the side's resistances: M_j,Rd (0 under the M-N-V
// interaction, which leaves U_mnv = 0.7) and the bending resistance without normal force.
void Set_Three_Row_Loads(Joint_Case* j, double M_d, double N_d, double M_j_Rd, double M_j_Rd_bending)
{
    Set_Three_Rows(&j->c);
    j->c.r->M_d = M_d;
    j->c.r->N_d = N_d;
    j->c.r->M_j_Rd = M_j_Rd;
    j->c.r->M_j_Rd_bending = M_j_Rd_bending;
    j->c.r->U_mnv = 0.7;
}

TEST(Rotational_Stiffness, One_Row_Example)
{
    Joint_Case j;
    Set_One_Row(&j.c);
    j.c.r->M_d = 50e6;
    j.c.r->M_j_Rd = 100e6;
    ASSERT_EQ(j.Run(), 0);
    // k_3 = 0.7 * 147.8 * 9 / 134 = 6.94881 (b_eff,t,wc = the row's smallest l_eff, Table 6.11)
    // sum 1/k = 1/3.85669 + 1/9.23373 + 1/6.94881 + 1/5.27027 + 1/16.875 + 1/7.06306 = 0.902082 mm^-1
    // S_j,ini = E z^2 / sum = 210000 * 244.65^2 / 0.902082 = 13,934 kNm/rad
    EXPECT_NEAR(j.R().S_j_ini * 1e-6, 13933.6, 0.5);
    // M_j,Ed = 50 <= 2/3 * 100: mu = 1
    EXPECT_NEAR(j.R().S_j, j.R().S_j_ini, 1e-6);
    EXPECT_NEAR(j.R().phi_j_Ed, 50e6 / j.R().S_j, 1e-12);
}

TEST(Rotational_Stiffness, Three_Rows_With_Mu_Above_Two_Thirds)
{
    Joint_Case j;
    Set_Three_Rows(&j.c);
    j.c.r->M_d = 120e6;
    j.c.r->M_j_Rd = 150e6;
    ASSERT_EQ(j.Run(), 0);
    // Hand calculation: z_eq = 273.623 mm, k_eq = 7.39991 mm, k_1 = 0.38*2483/273.623 = 3.44832,
    // k_2 = 9.23373; sum = 1/k_1 + 1/k_2 + 1/k_eq = 0.533432; S_j,ini = 210000 * 273.623^2 / 0.533432
    EXPECT_NEAR(j.R().S_j_ini * 1e-6, 29474.47, 0.05);
    // M_j,Ed = 120 > 2/3 * 150 = 100: mu = (1.5 * 120 / 150)^2.7 = 1.63602
    EXPECT_NEAR(j.R().S_j * 1e-6, 29474.47 / 1.636023, 0.05);
    EXPECT_NEAR(j.R().phi_j_Ed * 180.0 / M_PI, 0.38163, 1e-4);
}

// A single-sided joint shears its web panel in every case (beta = 1, EN 1993-1-8 Table 5.4): a
// case without moment keeps k_1 and the S_j,ini of the case with moment (29474.47 kNm/rad above),
// where dropping k_1 gave 210000 * 273.623^2 / (1/9.23373 + 1/7.39991) = 64586.4.
TEST(Rotational_Stiffness, Single_Sided_Case_Without_Moment_Keeps_K1)
{
    Joint_Case j;
    Set_Three_Rows(&j.c);
    j.c.r->M_d = 0.0;
    j.c.r->M_j_Rd = 150e6;
    ASSERT_EQ(j.Run(), 0);
    EXPECT_NEAR(j.R().S_j_ini * 1e-6, 29474.47, 0.05);
    EXPECT_NEAR(j.R().S_j, j.R().S_j_ini, 1e-6);
}

// Under the M-N-V interaction the side has no M_j,Rd; mu takes the rows' bending resistance
// without normal force where N_b,Ed <= 5 % N_pl,Rd (EN 1993-1-8 6.3.1(4)), N_pl,Rd = 5381 * 235 =
// 1264.5 kN. With N_d = 4 % of it, M_j,Ed = 120 - 0.14465 * 50.58 = 112.68 kNm > 2/3 * 150:
// mu = (1.5 * 112.68 / 150)^2.7 = 1.3849, S_j = 29474.47 / 1.3849 = 21282 kNm/rad. At 6 % no S_j
// is given, and the list says why; without a bending resistance either, it says that (not that
// M_j,Rd were 0).
TEST(Rotational_Stiffness, Interaction_Case_Takes_The_Bending_Resistance_Without_Normal_Force)
{
    const double N_pl = 5381.0 * 235.0;
    struct Row {
        double N_share;
        double M_bending;
        double S_j;               // kNm/rad, 0: none
        const char *line;
    } rows[] = {
        {0.04, 150e6, 29474.47 / std::pow(1.5 * (120.0 - 0.14465 * 0.04 * N_pl * 1e-3) / 150.0, 2.7),
         " Biegetragfähigkeit ohne Normalkraft (Komponentenmethode): M╬\\j,Rd╬r = 150.0 kNm\n"},
        {0.06, 150e6, 0.0, " |N╬\\b,Ed╬r| = 75.87 kN  >  5%"},
        {0.04, 0.0, 0.0,
         " Biegetragfähigkeit ohne Normalkraft nicht ermittelbar  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.N_share);
        Joint_Case j;
        Set_Three_Row_Loads(&j, 120e6, row.N_share * N_pl, 0.0, row.M_bending);
        Set_OLI_Plain_Marks(1);
        const std::string text = j.Listed();
        Set_OLI_Plain_Marks(0);
        EXPECT_NEAR(j.R().S_j_ini * 1e-6, 29474.47, 0.05);
        EXPECT_NEAR(j.R().S_j * 1e-6, row.S_j, 0.5);
        if (row.S_j > 0.0) {
            EXPECT_NEAR(j.R().phi_j_Ed, (120e6 - 144.65 * j.c.r->N_d) / j.R().S_j, 1e-12);
        }
        EXPECT_NE(text.find(In_List(row.line)), std::string::npos) << text;
    }
}

// The two gates of S_j print their figures on the side they took, with more decimals where both
// would print alike. By hand (three rows, M_j,Rd = 150 kNm, 2/3 M_j,Rd = 100 kNm):
//  - M_j,Ed = 100.004 kNm > 100 kNm: mu = (1.5 x 100.004 / 150)^2.7; at two decimals both print
//    100.00, at three 100.004 > 100.000;
//  - M_j,Ed = 99.996 kNm <= 100 kNm: mu = 1, both print 100.00 at the same two decimals;
//  - under the M-N-V interaction (no M_j,Rd) N_b,Ed = 63.228 kN exceeds 5 % N_pl,Rd = 0.05 x 5381 x
//    235 N = 63.22675 kN, no S_j; at two decimals both print 63.23, at three 63.228 > 63.227.
TEST(Rotational_Stiffness, Gate_Lines_Print_Their_Figures_On_The_Side_Taken)
{
    const std::string x = OLI_Times_Sign;
    struct Row {
        double M_d, N_d, M_j_Rd;
        std::string line;
    } rows[] = {
        {100.004e6, 0.0, 150e6,
         In_List(" |M╬\\j,Ed╬r| = 100.004 kNm  >  2/3 M╬\\j,Rd╬r = 100.000 kNm  ê  ã = ((1.5") + x},
        {99.996e6, 0.0, 150e6, In_List(" |M╬\\j,Ed╬r| = 100.00 kNm  ¾  2/3 M╬\\j,Rd╬r = 100.00 kNm  ê  ã = 1\n")},
        {120e6, 63228.0, 0.0,
         In_List(" |N╬\\b,Ed╬r| = 63.228 kN  >  5%") + x +
             In_List("N╬\\pl,Rd╬r = 63.227 kN  ê  Rotationssteifigkeit S╬\\j╬r und Verdrehung nicht ermittelt")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.M_d);
        Joint_Case j;
        Set_Three_Row_Loads(&j, row.M_d, row.N_d, row.M_j_Rd, 150e6);
        const std::string text = j.Listed();
        EXPECT_NE(text.find(row.line), std::string::npos) << text;
    }
}

TEST(Rotational_Stiffness, Mu_Limits)
{
    struct Row {
        int joint_type;
        double M_Ed, M_Rd, mu;
    } rows[] = {
        {JOINT_END_PLATE, 100e6, 150e6, 1.0},                    // exactly 2/3 M_j,Rd
        {JOINT_END_PLATE, 150e6, 150e6, std::pow(1.5, 2.7)},     // 2.988
        // No moment at the joint (shear only): 0 <= 2/3 M_j,Rd, mu = 1, S_j = S_j,ini
        // (EN 1993-1-8 6.3.1(6)); below 0.1 kNm the moment counts as 0.
        {JOINT_END_PLATE, 0.0, 150e6, 1.0},
        {JOINT_END_PLATE, 0.05e6, 150e6, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.M_Ed);
        Joint_Case j;
        Set_One_Row(&j.c);
        j.c.r->M_d = row.M_Ed;
        j.c.r->M_j_Rd = row.M_Rd;
        ASSERT_EQ(j.Run(), 0);
        EXPECT_NEAR(j.R().S_j_ini / j.R().S_j, row.mu, 1e-9);
        if (row.M_Ed < 1e5) {
            EXPECT_EQ(j.R().phi_j_Ed, 0.0);
        }
    }
}

TEST(Rotational_Stiffness, Notes_Errors_And_Rigid_Sides)
{
    Joint_Case j;
    Set_One_Row(&j.c);
    j.c.r->load_kind = 1;
    j.c.r->S_j = 7.0;
    EXPECT_EQ(j.Run(), 0);
    EXPECT_EQ(j.R().S_j, 7.0);   // not computed
    j.c.r->load_kind = 0;
    j.c.r->m_ep_row[0] = 0.0;    // k_5 = 0
    EXPECT_EQ(j.Run(), 1);
    j.c.r->m_ep_row[0] = 40.0;
    j.c.r->M_j_Rd = 0.0;
    j.c.r->M_d = 50e6;
    EXPECT_EQ(j.Run(), 0);
    EXPECT_EQ(j.R().S_j, 0.0);
    EXPECT_GT(j.R().S_j_ini, 0.0);
    // Every component rigid: S_j,ini = S_j = infinite.
    j.c.r->component_flags = 0;
    EXPECT_EQ(j.Run(), 0);
    EXPECT_EQ(j.R().S_j_ini, 1e20);
    EXPECT_EQ(j.R().S_j, 1e20);
    EXPECT_EQ(Calc_Rotational_Stiffness(j.joint.get(), 0, nullptr, 0, nullptr, 0), 0);
}

TEST(Rotational_Stiffness, Sum_Lines_Normal_Force_Note_And_Equivalent_Stiffness)
{
    Joint_Case j;
    Set_Three_Rows(&j.c);
    j.c.r->M_d = 120e6;
    j.c.g->sides = JOINT_SIDES_BOTH;
    j.c.r->M_d2 = 120e6;      // two-sided, M = M_2: no shear in the column web panel, k_1 is not formed
    j.c.r->N_d = 0.06 * 5381.0 * 235.0;   // 6 % of N_pl,Rd = A f_y / gamma_M0
    j.c.r->M_j_Rd = 150e6;
    Set_OLI_Plain_Marks(1);
    const std::string text = j.Listed(2);
    Set_OLI_Plain_Marks(0);
    // sum = 1/k_2 + 1/k_eq = 1/9.23373 + 1/7.39991 = 0.243433
    EXPECT_NE(text.find(In_List(" Summe der Steifigkeitskoeffizienten \xB2(1/k\xCE\\i\xCEr) = 1/k\xCE\\2\xCEr + 1/k\xCE\\eq\xCEr = 0.243\n")),
              std::string::npos) << text;
    EXPECT_NE(text.find(In_List("  \x88  Rotationssteifigkeit ggf. ungenau")), std::string::npos);
    EXPECT_NE(text.find(In_List(" k\xCE\\eq\xCEr = \xB2(k\xCE\\eff,r\xCEr" + std::string(OLI_Times_Sign) +
                                "h\xCE\\r\xCEr) / z\xCE\\eq\xCEr = 7.400 mm\n")),
              std::string::npos) << text;
    // M_j,Ed about the centre of compression: M - d_c N with d_c = 300 - 150 - 5.35 - 20 tan 0.
    const double M_j_Ed = 120e6 - 144.65 * j.c.r->N_d;
    EXPECT_NEAR(j.R().S_j_ini * 1e-6, 210000.0 * 273.6231 * 273.6231 / (1 / 9.233731 + 1 / 7.399909) * 1e-6, 0.5);
    EXPECT_NEAR(j.R().phi_j_Ed, M_j_Ed / j.R().S_j, 1e-12);
}

TEST(Rotational_Stiffness, Printout_Of_The_One_Row_Example)
{
    Joint_Case j;
    Set_One_Row(&j.c);
    j.c.r->M_d = 80e6;
    j.c.r->M_j_Rd = 100e6;
    Set_OLI_Plain_Marks(1);
    const std::string text = j.Listed();
    Set_OLI_Plain_Marks(0);
    const std::string x = OLI_Times_Sign;
    const std::string expected = In_List(
        // mu = (1.5 * 80 / 100)^2.7 = 1.636, S_j = 13933.6 / 1.636, phi = 80 kNm / S_j; k_3 takes the
        // smallest l_eff of the row in the column flange, 147.8 mm (EN 1993-1-8 Table 6.11)
        " \xCEHSteifigkeitskoeffizienten\n"
        " k\xCE\\1\xCEr = 0.38" + x + "A\xCE\\vc\xCEr / (\xBB" + x + "z) = 3.86 mm,  A\xCE\\vc\xCEr = 24.83 cm²,  \xBB = 1.0,  z = 244.7 mm\n"
        " k\xCE\\2\xCEr = 0.7" + x + "b\xCE\\eff,c,wc\xCEr" + x + "t\xCE\\wc\xCEr / d\xCE\\c\xCEr = 9.23 mm,  b\xCE\\eff,c,wc\xCEr = 196.4 mm,  "
        "t\xCE\\wc\xCEr = 9.0 mm,  d\xCE\\c\xCEr = 134.0 mm\n"
        " k\xCE\\3\xCEr = 0.7" + x + "b\xCE\\eff,t,wc\xCEr" + x + "t\xCE\\wc\xCEr / d\xCE\\c\xCEr = 6.95 mm,  b\xCE\\eff,t,wc\xCEr = 147.8 mm\n"
        " k\xCE\\4\xCEr = 0.9" + x + "l\xCE\\eff\xCEr" + x + "t\xCE\\fc\xCEr\xFA / m\xFA = 5.27 mm,  l\xCE\\eff\xCEr = 147.8 mm,  m = 44.0 mm\n"
        " k\xCE\\5\xCEr = 0.9" + x + "l\xCE\\eff\xCEr" + x + "t\xCE\\p\xCEr\xFA / m\xFA = 16.88 mm,  l\xCE\\eff\xCEr = 150.0 mm,  m = 40.0 mm\n"
        " k\xCE\\10\xCEr = 1.6" + x + "A\xCE\\s\xCEr / L\xCE\\b\xCEr = 7.06 mm,  L\xCE\\b\xCEr = t\xCE\\ges\xCEr + 2" + x +
        "t\xCE\\U\xCEr + (t\xCE\\k\xCEr+t\xCE\\m\xCEr)/2 = 55.5 mm,  t\xCE\\ges\xCEr = 35.0 mm\n"
        " \xCEHRotationssteifigkeit\n"
        " Anfangsrotationssteifigkeit: S\xCE\\j,ini\xCEr = (E" + x + "z²) / \xB2(1/k\xCE\\i\xCEr) = 13933.6 kNm/rad,  z = 244.7 mm,  "
        "\xB2(1/k\xCE\\i\xCEr) = 0.902 mm\xCE/-1\xCEr\n"
        " Moment bzgl. des Druckpunkts: M\xCE\\j,Ed\xCEr = M\xCE\\d\xCEr = 80.00 kNm\n"
        " |M\xCE\\j,Ed\xCEr| = 80.00 kNm  >  2/3 M\xCE\\j,Rd\xCEr = 66.67 kNm  \x88  \xC6 = ((1.5" + x +
        "M\xCE\\j,Ed\xCEr) / M\xCE\\j,Rd\xCEr)\xCE/\xB8\xCEr = 1.636,  \xB8 = 2.7\n"
        " Rotationssteifigkeit: S\xCE\\j,Rd\xCEr = S\xCE\\j,ini\xCEr / \xC6 = 8516.8 kNm/rad\n"
        " Verdrehung: \xDA\xCE\\j,Ed\xCEr = M\xCE\\j,Ed\xCEr / S\xCE\\j,Rd\xCEr = 0.538°\n");
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

// With a normal force the moment about the centre of compression, in the middle of the lower
// flange z_bu = 150 - 10.7/2 = 144.65 mm below the centroid, is worked out on its line:
// M_j,Ed = M_d - N_d·z_bu = 80 - (-20)·0.14465 = 82.89 kNm (N_d in tension negative).
TEST(Rotational_Stiffness, MomentAboutTheCentreOfCompressionIsDerived)
{
    Joint_Case j;
    Set_One_Row(&j.c);
    j.c.r->M_d = 80e6;
    j.c.r->N_d = -20e3;
    j.c.r->M_j_Rd = 100e6;
    const std::string text = j.Listed();
    const std::string x = OLI_Times_Sign;
    EXPECT_NE(text.find(In_List(" Moment bzgl. des Druckpunkts: M\xCE\\j,Ed\xCEr = M\xCE\\d\xCEr - N\xCE\\d\xCEr" + x +
                                "z\xCE\\bu\xCEr = 80.00 - (-20.00)" + x)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" = 82.89 kNm,  z\xCE\\bu\xCEr = 144.7 mm\n"), std::string::npos) << text;
    EXPECT_NE(text.find("|M\xCE\\j,Ed\xCEr| = 82.89 kNm"), std::string::npos) << text;
}

}  // namespace
