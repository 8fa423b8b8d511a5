// The section check at a splice's cut in a whole position: its class-2 web limit takes alpha from
// the plastic stress distribution where that is the larger (EN 1993-1-1 Table 5.2), and the list
// names that alpha with its terms.
#include "typv_fixture.h"

#include <cmath>
#include <string>

#include "app/typv_calc.h"
#include "graphics/oli_heading.h"
#include "joint/load_cases.h"
#include "support/oli_capture.h"
#include "text/cp850.h"

namespace {
class Section_Alpha : public TypV_Test {
protected:
    // The list of a splice of catalogue row `id` in S355 with bolts 10.9 (Splice_List), a class line's
    // limit that the list's width set under its c/t joined again.
    std::string List_Of_Splice(int id, double N, double M, double V)
    {
        Choose_Row(id, 2, 6);
        return Joined_Before(Splice_List(record, N, M, V), {"<", ">"}, " ");
    }
};

// An HE 1000 AA splice (row 10574 of S355 with bolts 10.9, end plates t_p = 25 mm) under N = 1503 kN
// compression (the load table's sign: N > 0 compression), M_y = -2560.5 kNm and V_z = 20 kN: at the cut
// t_p off the splice M = 2560.5 + 20·0.025 = 2561 kNm. By hand (EN 10365: h = 970, b = 300, t_w = 16,
// t_f = 21, r = 30 mm; A = 282.21 cm², I_y = 406449 cm⁴ with the root fillets): sigma = 1503e3/28221
// + 2561e6·485/4064.49e6 = 53.26 + 305.59 = 358.85 N/mm² > f_y,d = 355 asks class 2. The web c = 970
// - 42 - 60 = 868 mm, c/t = 54.25, epsilon = (235/355)^0.5 = 0.8136. Its end stresses in the model
// (z = ±474.5 mm) give psi = (53.26 - 298.98)/(53.26 + 298.98) = -0.698, the elastic alpha = 0.589
// and 456/(13·0.589 - 1) = 68.49: U_c/t = 0.974, the "ok"; the plastic alpha = 0.5 +
// 1503e3/(2·868·16·355) = 0.652 is the larger: 456/(13·0.6524 - 1) = 60.95, U_c/t = 54.25/(60.95·0.8136)
// = 1.094: the web is class 3 and the plastic check does not stand.
TEST_F(Section_Alpha, SpliceWebOfHEAA1000IsClassedByItsPlasticAlpha)
{
    Choose_Row(10574, 2, 6);
    record.connection_type = 1;
    record.print_control.result_mode = 2;
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_SECTION);
    record.loads.section_cases[0].values[0] = 1503e3;
    record.loads.section_cases[0].values[1] = -2560.5e6;
    record.loads.section_cases[0].values[2] = 20e3;
    Restart_OLI_Writer();
    Init_OLI_Headings(0, 0, 1);
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file, true);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    const double alpha = 0.5 + 1503e3 / (2 * 868 * 16 * 355.0), eps = std::sqrt(235 / 355.0);
    EXPECT_NEAR(alpha, 0.6524, 0.00005);
    EXPECT_NEAR(456 / (13 * alpha - 1), 60.95, 0.005);
    EXPECT_NE(text.find("c/t-Verhältnis bzgl. Q-Klasse 2 (elastisch"), std::string::npos) << text;
    EXPECT_NE(text.find("beidseitig gestützt: c/t = 54.25,  max c/t = 60.95╬/.╬r¥ = 60.95╬/.╬r0.8136 = 49.59:  "
                        "U╬\\c/t╬r = 1.094  >  1"),
              std::string::npos)
        << text;
    // the alpha line, too long for the list's width, breaks before the elastic alpha
    EXPECT_NE(Joined_Before(text, {"elastisch"}, "  ").find("║ = 0.652 (plastisch):  plastisch 0.5 + N/(2╬/.╬rc╬/.╬rt╬/.╬rf╬\\y,d╬r) = 0.5 + "
                                                          "1503.00╬/.╬r10╬/3╬r/(2╬/.╬r868.0╬/.╬r16.0╬/.╬r355.00) = 0.652,  elastisch 1/(1 - Ê) = "
                                                          "1/(1 + 0.698) = 0.589\n"),
              std::string::npos)
        << text;
    ASSERT_EQ(record.result_count, 1);
    EXPECT_NEAR(record.results[0].v[1], 54.25 / (456 / (13 * alpha - 1) * eps), 0.0005);
    EXPECT_GT(record.results[0].v[22], 1.0);
}

// Component 7 classes the beam of an HE 1000 AA splice (row 10574) under N = 3000 kN and M = 300 kNm:
// its web is wholly compressed with a gradient, and its class-3 limit is raised by EN 1993-1-1
// 5.5.2(9). By hand (A = 2*300*21 + 928*16 + (4 - pi)*30² = 28220.57 mm², I_y = 4064.513e6 mm⁴ with
// the root fillets' own second moments, the ends of c = 868 mm at z = ±434 mm): sigma = 106.305 ±
// 32.033 = 138.339 and 74.272 N/mm², psi = 0.53689, alpha = 1/(1 - psi) = 2.159, the compressed
// fraction 1; 42/(0.67 + 0.33 psi) = 49.58; epsilon = 0.81362, epsilon' = 0.81362 (355/138.339)^0.5 =
// 1.30335, max c/t = 49.577 * 1.30335 = 64.62 > 54.25: class 3.
TEST_F(Section_Alpha, ComponentSevenNamesTheRaisedEpsilonOfAWhollyCompressedWeb)
{
    const std::string text = List_Of_Splice(10574, 3000, 300, 20);
    EXPECT_NE(text.find(" Steg\n   Q-Klasse 3 für ║ = 1.000,  c/t = 54.25 (beidseitig gestützt, Druck+Biegung (Ê = 0.54)) "
                        "< 49.58╬/.╬r¥' = 49.58╬/.╬r1.3034 = 64.62\n   ¥' = ¥╬/.╬r(f╬\\y,d╬r/╠╬\\com,Ed╬r)╬/0.5╬r = "
                        "0.81362╬/.╬r(355.0/138.34)╬/0.5╬r = 1.3034  (EC 3-1-1, 5.5.2(9))\n Gesamt: Q-Klasse 3\n"),
              std::string::npos)
        << text;
    const double s_N = 3000e3 / 28220.57, s_M = 300e6 * 434 / 4064.513e6, psi = (s_N - s_M) / (s_N + s_M);
    EXPECT_NEAR(s_N + s_M, 138.34, 0.005);
    EXPECT_NEAR(42 / (0.67 + 0.33 * psi), 49.58, 0.005);
    EXPECT_NEAR(std::sqrt(235 / 355.0) * std::sqrt(355 / (s_N + s_M)), 1.3034, 0.00005);
}

// The IPE 600 splice (row 10121) of the class sweep under M = 544.83 kNm and N = 2325.73 kN: psi =
// (149.100 - 152.059)/301.159 = -0.00983 gives Table 5.2's 42/(0.67 + 0.33 psi) = 62.99, raised by
// epsilon' = 0.81362 (355/301.16)^0.5 = 0.88336 to 55.64 > c/t = 42.83: class 3, and component 7
// takes M_c,Rd = W_el,min f_y (a band of pure compression about alpha = 1 gave 42 and class 4).
TEST_F(Section_Alpha, WebNearlyWhollyCompressedTakesTheLimitOfItsPsi)
{
    const std::string text = List_Of_Splice(10121, 2325.73, 544.83, 0);
    EXPECT_NE(text.find("   Q-Klasse 3 für ║ = 1.000 (plastisch),  c/t = 42.83 (beidseitig gestützt, Druck+Biegung (Ê = -0.01)) "
                        "< 62.99╬/.╬r¥' = 62.99╬/.╬r0.88336 = 55.64\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" Gesamt: Q-Klasse 3\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Q-Klasse 4"), std::string::npos) << text;
    EXPECT_NE(text.find("Tragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r"), std::string::npos) << text;
    const double s_N = 2325.73e3 / 15598.44, s_M = 544.83e6 * 257 / 920.8346e6, psi = (s_N - s_M) / (s_N + s_M);
    EXPECT_NEAR(42 / (0.67 + 0.33 * psi), 62.99, 0.005);
    EXPECT_NEAR(std::sqrt(235 / 355.0) * std::sqrt(355 / (s_N + s_M)), 0.88336, 0.000005);
}
}  // namespace
