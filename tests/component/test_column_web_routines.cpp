// Column web routines against EN 1993-1-8 worked by hand: omega of Table 6.3, rho of 6.2.6.2(1),
// the shear area with a web plate of 6.2.6.1(6), the web-plate check and the shear transfer length.
#include <gtest/gtest.h>

#include <string>

#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/column_web_routines.h"
#include "component_test_util.h"
#include "material/material.h"

namespace {

// HEB 200 column web: A_vc = 24.83 cm^2, t_wc = 9 mm; b_eff,c = 200 mm.
// x = 200 * 9 / 2483 = 0.724930; omega_1 = 1/sqrt(1 + 1.3 x^2) = 0.770788; omega_2 = 1/sqrt(1 + 5.2 x^2) = 0.517592.
constexpr double A_vc = 2483, t_wc = 9, b_eff = 200;
constexpr double omega_1 = 0.7707877, omega_2 = 0.5175918;

class ColumnWeb : public Quiet_Component_Test {};

}  // namespace

TEST_F(ColumnWeb, PlasticModulusOfRectangle)
{
    EXPECT_NEAR(Calc_W_Pl_Rect(100, 10), 2500.0, 1e-9);
}

TEST_F(ColumnWeb, OmegaByTransformationParameter)
{
    const struct {
        double beta, omega;
    } cases[] = {
        {0.0, 1.0},
        {0.5, 1.0},
        {0.5005, 1.0},
        {0.75, 0.8853938},  // omega_1 + 2 (1 - 0.75)(1 - omega_1)
        {1.0, omega_1},
        {1.0005, omega_1},
        {1.5, 0.6441897},  // omega_1 + 0.5 (omega_2 - omega_1)
        {2.0, omega_2},
        {2.5, -1.0},
        {-0.5, -1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Omega_Shear_Interaction(b_eff, t_wc, A_vc, c.beta, nullptr, 0), c.omega, 1e-6) << c.beta;
}

TEST_F(ColumnWeb, OmegaPrintedWithEveryTerm)
{
    Component_List list;
    Calc_Omega_Shear_Interaction(b_eff, t_wc, A_vc, 0.75, list.file, 2);
    const std::string w1 = "\xD0\xCE\\1\xCEr";
    EXPECT_EQ(list.Blocks().substr(list.Blocks().find("Abminderungsbeiwert")),
              Cp850_Text("Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung 0.5 < \xBB < 1  \x88  \xD0 = " + w1 +
                         " + 2\xCE/.\xCEr(1-\xBB)\xCE/.\xCEr(1-" + w1 + ") = 0.885\n mit  " + w1 +
                         " = 1 / [1 + 1.3\xCE/.\xCEr(b\xCE\\eff\xCEr\xCE/.\xCEr" "t\xCE\\w\xCEr/A\xCE\\v\xCEr)\xCE/2\xCEr]"
                         "\xCE/1/2\xCEr = 0.771\n"));
}

TEST_F(ColumnWeb, OmegaShortFormAtLevelOne)
{
    Component_List list;
    Calc_Omega_Shear_Interaction(b_eff, t_wc, A_vc, 0.3, list.file, 1);
    Calc_Omega_Shear_Interaction(b_eff, t_wc, A_vc, 0.3, list.file, 2);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850_Text("Schubbeanspruchung \xD0 = 1.000\n")), std::string::npos);
    EXPECT_NE(text.find(Cp850_Text("Schubbeanspruchung: 0 \xF3 \xBB \xF3 0.5  \x88  \xD0 = 1.000\n")), std::string::npos);
}

// lambda_p = 0.932 sqrt(b_eff d_w f_y / (E t_w^2)): HEB 200, d_wc = 134, b_eff = 191.6 gives 0.5551 (rho = 1);
// b_eff = 331.3947 gives lambda_p = 0.73, rho = (0.73 - 0.2) / 0.73^2 = 0.994558; 322.8255 gives 0.7205 (rho = 1).
TEST_F(ColumnWeb, RhoForWebBuckling)
{
    EXPECT_EQ(Calc_Web_Buckling_Rho(134, 235, 210000, 9, 191.6, nullptr, 0), 1.0);
    EXPECT_EQ(Calc_Web_Buckling_Rho(134, 235, 210000, 9, 322.82547, nullptr, 0), 1.0);
    EXPECT_NEAR(Calc_Web_Buckling_Rho(134, 235, 210000, 9, 331.394692, nullptr, 0), 0.9945581, 1e-6);
}

TEST_F(ColumnWeb, RhoPrinted)
{
    Component_List list;
    Calc_Web_Buckling_Rho(134, 235, 210000, 9, 331.394692, list.file, 2);
    EXPECT_EQ(list.Blocks().substr(list.Blocks().find("Plattenschlankheitsgrad")),
              Cp850_Text("Plattenschlankheitsgrad \xC5\xCE\\p\xCEr = 0.932\xCE/.\xCEr[(b\xCE\\eff,c\xCEr\xCE/.\xCEr"
                         "d\xCE\\w\xCEr\xCE/.\xCEr" "f\xCE\\y\xCEr) / (E\xCE/.\xCEr" "t\xCE\\w\xCEr\xCE/2\xCEr)]\xCE/1/2\xCEr"
                         " = 0.730,  E = 210000 N/mm²\n Abminderungsbeiwert für Stegbeulen \xCB = (\xC5\xCE\\p\xCEr-0.2) / "
                         "\xC5\xCE\\p\xCEr\xCE/2\xCEr = 0.995\n"));
}

// EN 1993-1-8 6.2.6.1(6): A_v + b_s t_wc, one plate at most, no thicker than the web.
TEST_F(ColumnWeb, ShearAreaWithWebPlates)
{
    const struct {
        int n_s;
        double b_s, t_s, A_v;
    } cases[] = {
        {0, 100, 10, A_vc},
        {1, 100, 0, A_vc + 100 * 9},   // no thickness given: the web's
        {1, 100, 6, A_vc + 100 * 6},
        {1, 100, 12, A_vc + 100 * 9},  // limited to t_wc
        {2, 100, 6, A_vc + 100 * 6},   // the second plate adds nothing
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Shear_Area_Web_Plates(A_vc, c.n_s, c.b_s, c.t_s, t_wc, nullptr, 2), c.A_v, 1e-9) << c.n_s;
}

TEST_F(ColumnWeb, ShearAreaPrinted)
{
    Component_List list;
    Calc_Shear_Area_Web_Plates(A_vc, 2, 100, 12, t_wc, list.file, 2);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850_Text("Anordnung von zusätzlichen Stegblechen (nur ein Stegblech zulässig):\n")),
              std::string::npos);
    EXPECT_NE(text.find(Cp850_Text("Stegblechdicke t\xCE\\s\xCEr > t\xCE\\wc\xCEr  \x88  t\xCE\\s\xCEr = t\xCE\\wc\xCEr"
                                   " = 9.0 mm\n")),
              std::string::npos);
    EXPECT_NE(text.find(Cp850_Text("Schubfläche ohne Verstärkung A\xCE\\v\xCEr' = 24.83 cm²\n")), std::string::npos);
    EXPECT_NE(text.find(Cp850_Text("Erhöhung der Schubfläche um \xA3" "A\xCE\\v\xCEr = b\xCE\\s\xCEr\xCE/.\xCEr"
                                   "t\xCE\\s\xCEr = 9.00 cm²,  b\xCE\\s\xCEr = 100.0 mm,  t\xCE\\s\xCEr = 9.0 mm\n")),
              std::string::npos);
    EXPECT_NE(text.find(Cp850_Text("Schubfläche mit Verstärkung A\xCE\\v\xCEr = A\xCE\\v\xCEr'+\xA3" "A\xCE\\v\xCEr"
                                   " = 33.83 cm²\n")),
              std::string::npos);
}

namespace {

struct Web_Plate_Case : public Quiet_Component_Test {
    Plate_Record plate;
    Material_Record column;
    void SetUp() override
    {
        Quiet_Component_Test::SetUp();
        Init_Plate(&plate);
        Set_Material_Default(&plate.Material);  // S235
        Set_Material_Default(&column);
        plate.Material.Fy = column.Fy = 235;
        plate.Material.Fu = column.Fu = 360;
        plate.T = 9;
        plate.B = 134;  // d_c of HEB 200
        plate.L = 0;
    }
    int Check(FILE* list, int marks, int print_all, double a_s = 0)
    {
        return Check_Web_Plate(&plate, a_s, t_wc, 134, &column, 0, 0, 0, marks, list, 0, print_all);
    }
};

}  // namespace

TEST_F(Web_Plate_Case, ThinnerPlateIsReportedNeverAnError)
{
    plate.T = 9 - 0.04;
    Component_List ok_list;
    EXPECT_EQ(Check(ok_list.file, 1, 1), 0);
    // 8.96 mm prints 9.0 mm like the web: the sign is that of the printed figures.
    EXPECT_NE(ok_list.Text().find(std::string("t\xCE\\s\xCEr = 9.0 mm \xF2 Stegdicke t\xCE\\wc\xCEr = 9.0 mm  ") + Get_OLI_Mark_Ok()),
              std::string::npos);
    plate.T = 9 - 0.06;
    Component_List thin_list;
    EXPECT_EQ(Check(thin_list.file, 1, 0), 0);
    EXPECT_NE(thin_list.Text().find(std::string("= 9.0 mm  ") + Get_OLI_Mark_Not_Ok()), std::string::npos);
}

// 40 eps t_s = 40 x 1 x 9 = 360 mm for S235.
TEST_F(Web_Plate_Case, WidthLimitedBySlenderness)
{
    plate.B = 361;
    EXPECT_EQ(Check(nullptr, 1, 0), 1);
    plate.B = 360.04;
    EXPECT_EQ(Check(nullptr, 1, 0), 0);
}

// d_c - 2 sqrt(2) a_s = 134 - 2 sqrt(2) 5 = 119.86 mm.
TEST_F(Web_Plate_Case, WidthAgainstWebDepth)
{
    plate.B = 119.8;
    EXPECT_EQ(Check(nullptr, 1, 0, 5), 1);
    plate.B = 119.9;
    EXPECT_EQ(Check(nullptr, 1, 0, 5), 0);
    plate.B = 133.9;  // no weld given: the full depth between the radii
    EXPECT_EQ(Check(nullptr, 1, 0), 1);
}

TEST_F(Web_Plate_Case, WithoutMarksOnlyWarns)
{
    plate.B = 100;
    Component_List list;
    EXPECT_EQ(Check(list.file, 0, 0), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850_Text("Stegblechbreite b\xCE\\s\xCEr = 100.0 mm < Stützensteghöhe zwischen den "
                                   "Ausrundungen d\xCE\\c\xCEr = 134.0 mm\n")),
              std::string::npos);
    EXPECT_NE(text.find(Cp850_Text("Abmessungen des Stegblechs überprüfen ") + Get_OLI_Mark_Red_Alert() + "\n"),
              std::string::npos);
}

TEST_F(Web_Plate_Case, LengthAndStrength)
{
    plate.L = 300;
    EXPECT_EQ(Check_Web_Plate(&plate, 0, t_wc, 134, &column, 150, 160, 0, 1, nullptr, 0, 0), 1);  // < 310
    EXPECT_EQ(Check_Web_Plate(&plate, 0, t_wc, 134, &column, 150, 150, 0, 1, nullptr, 0, 0), 0);
    EXPECT_EQ(Check_Web_Plate(&plate, 0, t_wc, 134, &column, 0, 0, 300.1, 1, nullptr, 0, 0), 1);
    plate.Material.Fy = 225;
    EXPECT_EQ(Check(nullptr, 1, 0), 1);
}

// l_min = 0.5 F_Rd / (t tau_Rd) + r = 0.5 x 100000 / (10 x 235/sqrt(3)) + 10 = 46.85 mm; beside
// l_R = 46.9 mm both print 46.9 mm, and the sign between them is that of a length within its
// limit, l_min <= l_R.
TEST_F(ColumnWeb, ShearTransferLength)
{
    Plate_Record rib;
    Init_Plate(&rib);
    rib.L = 46.8;
    EXPECT_EQ(Check_Shear_Transfer_Length(1, &rib, 10, 10, 100000, 235, 1.0, "", nullptr, 0), 1);
    rib.L = 46.9;
    EXPECT_EQ(Check_Shear_Transfer_Length(1, &rib, 10, 10, 100000, 235, 1.0, "", nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Transfer_Length(1, &rib, 10, 0, 100000, 235, 1.0, "", nullptr, 0), 1);
    EXPECT_EQ(Check_Shear_Transfer_Length(1, &rib, 10, 10, 100000, 235, 0.0, "", nullptr, 0), 1);
    Component_List list;
    Check_Shear_Transfer_Length(0, &rib, 10, 10, 100000, 235, 1.0, "w", list.file, 1);
    EXPECT_NE(list.Text().find(Cp850_Text("l\xCE\\R,min\xCEr = 0.5\xCE/.\xCEr" "F\xCE\\Rd\xCEr / (t\xCE\\w\xCEr\xCE/.\xCEr"
                                          "\xD6\xCE\\Rd\xCEr) + r\xCE\\R\xCEr = 46.9 mm  \xF3  46.9 mm = l\xCE\\R\xCEr  ") +
                                   Get_OLI_Mark_Ok() + "\n mit \xD6\xCE\\Rd\xCEr = f\xCE\\yw\xCEr/(3\xCE/1/2\xCEr\xCE/.\xCEr"
                                   "\xC0\xCE\\M0\xCEr) = 135.7 N/mm\xFD,  F\xCE\\Rd\xCEr = 100.0 kN\n"),
              std::string::npos);
}

// A failed check whose figures print alike at the line's decimals parts them on the failing side
// with more decimals. By hand:
//  - against the web depth: d_c - 2 sqrt(2) a_s = 134 - 2 x 1.41421 x 5.007 = 119.838 mm;
//    b_s = 119.77 mm < 119.788 fails, both print 119.8 mm: at two decimals 119.77 < 119.84;
//  - against 40 eps t_s = 40 x 1 x 9 = 360 mm (shown with every check): b_s = 360.04 mm > 360.001
//    fails, 360.0 against 360.00: both at the finer two decimals part, 360.04 > 360.00;
//  - shear transfer: l_min = 0.5 x 100000 / (10 x 235/sqrt(3)) + 10 = 46.8521 mm against
//    l_R = 46.8508 mm: 46.8521 > 46.8518 fails; they part only at three decimals, 46.852 > 46.851.
TEST_F(Web_Plate_Case, FailedCheckPartsFiguresThatPrintAlike)
{
    const std::string not_ok = Get_OLI_Mark_Not_Ok();
    const struct {
        const char* name;
        double b_s, a_s, l_R;
        int print_all;
        std::string line;
    } cases[] = {
        {"width against the web depth", 119.77, 5.007, 0, 0,
         Cp850_Text("Stegblechbreite b\xCE\\s\xCEr = 119.77 mm < d\xCE\\c\xCEr-2\xCE/.\xCEr" "a\xCE\\s\xCEr\xCE/.\xCEr"
                    "2\xCE/1/2\xCEr = 119.84 mm  ") + not_ok + "\n"},
        {"width against 40 eps t_s", 360.04, 0, 0, 1,
         Cp850_Text("Stegblechbreite b\xCE\\s\xCEr = 360.04 mm > 40\xCE/.\xCEr" SYM_EPS "\xCE/.\xCEr" "t\xCE\\s\xCEr"
                    " = 360.00 mm,  " SYM_EPS " = 1.00  ") + not_ok + "\n"},
        {"shear transfer length", 134, 0, 46.8508, 0, Cp850_Text(" = 46.852 mm  >  46.851 mm = l\xCE\\R\xCEr  ") + not_ok + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Component_List list;
        if (c.l_R > 0) {
            Plate_Record rib;
            Init_Plate(&rib);
            rib.L = c.l_R;
            Check_Shear_Transfer_Length(0, &rib, 10, 10, 100000, 235, 1.0, "w", list.file, 0);
        } else {
            plate.B = c.b_s;
            Check(list.file, 1, c.print_all, c.a_s);
        }
        const std::string text = list.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}
