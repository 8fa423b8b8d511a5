// Tests of the rib connection and the cap plate: effective dimensions by rolled or welded
// profile and by two- or three-sided connection, the force per rib and its couple, the
// cross-section utilisation against a hand calculation, the contact share of the welds, the
// guard against a rib without weld length, and the fillet welds by the directional method with
// their normal line force on the throat at 45° (sample 4's stiffener worked by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/cp850.h"
#include "method/rib_proof.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"
#include "support/verdict_lines.h"
#include "base/utilisation_rule.h"

namespace {

// The number printed right after key, searched from the position from; NaN without the key.
double Number_After(const std::string& text, const std::string& key, size_t from = 0)
{
    const size_t at = text.find(key, from);
    return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + key.size(), nullptr);
}

// Material of an EN grade (0 S235, 2 S355) at the thickness t.
void Set_EN_Grade(Material_Record* m, int en_index, double t)
{
    Set_Material_Default(m);
    m->Grade_Index = en_index;
    Check_Material(m, t, nullptr, 0, "");
}

// What the list says of the first weld group from the position from (UTF-8 text, detail 1): the
// throat stresses and the utilisations of conditions 1 and 2 (NaN where a line is missing).
struct Weld_Lines {
    double sigma_perp, tau_par, sigma_1, U_1, sigma_2, U_2;
};

Weld_Lines Read_Weld_Lines(const std::string& text, size_t from)
{
    const std::string stresses = "Spannungen auf der wirksamen Nahtfläche:  ";
    const size_t at = text.find(stresses, from);
    Weld_Lines w{std::nan(""), std::nan(""), std::nan(""), std::nan(""), std::nan(""), std::nan("")};
    if (at == std::string::npos) return w;
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    w.sigma_perp = Number_After(line, "╠╬\\s╬r = Í╬\\s╬r = ");
    w.tau_par = Number_After(line, "Í╬\\p╬r = ");
    const size_t c1 = text.find("╠╬\\1,w,Ed╬r = ", at);
    w.sigma_1 = Number_After(text, "╠╬\\1,w,Ed╬r = ", at);
    w.U_1 = Number_After(text, "U╬\\╬r = ", c1);
    const size_t c2 = text.find("╠╬\\2,w,Ed╬r = ", at);
    const size_t next = text.find(stresses, at + 1);
    if (c2 != std::string::npos && c2 < next) {
        w.sigma_2 = Number_After(text, "╠╬\\2,w,Ed╬r = ", at);
        w.U_2 = Number_After(text, "U╬\\╬r = ", c2);
    }
    return w;
}

TEST(Rib_Dimensions, Rolled_Profile_Without_Width_Takes_The_Outstand_And_1_5_r)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    Rib_Dimensions_Record d;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_NEAR(d.b_R, (150 - 7.1) / 2, 1e-9);
    EXPECT_NEAR(d.r_R, 22.5, 1e-9);
    EXPECT_NEAR(d.b_1, 71.45 - 22.5, 1e-9);
    EXPECT_NEAR(d.e_F, 71.45 - 0.5 * 48.95, 1e-9);
    // Full clear height: three-sided, l_1 = l_R - 2 r_R, e_H = l_R.
    EXPECT_EQ(d.three_sided, 1);
    EXPECT_NEAR(d.l_R, 278.6, 1e-9);
    EXPECT_NEAR(d.l_1, 278.6 - 45, 1e-9);
    EXPECT_NEAR(d.e_H, 278.6, 1e-9);
}

TEST(Rib_Dimensions, Welded_Profile_Snip_From_The_Weld_And_Two_Sided_Rib)
{
    Profile_Record p;
    Set_Welded_I_400(&p);
    Plate_Record plate = Make_Plate(10, 80, 200);
    Rib_Dimensions_Record d;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_NEAR(d.r_R, 2.1213 * 5, 0.001);
    EXPECT_EQ(d.three_sided, 0);
    EXPECT_NEAR(d.l_1, 200 - d.r_R, 1e-9);
    EXPECT_NEAR(d.e_H, 200 - d.l_1 / 3, 1e-9);
    // A given snip wins; a negative one means none at all.
    Calc_Rib_Dimensions(&p, &plate, 20, &d);
    EXPECT_EQ(d.r_R, 20);
    Calc_Rib_Dimensions(&p, &plate, -1, &d);
    EXPECT_EQ(d.r_R, 0);
    EXPECT_EQ(d.b_1, 80);
    // 0.001 mm short of the clear height still counts as two-sided; the full height not.
    plate.L = 376 - 0.0011;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_EQ(d.three_sided, 0);
    plate.L = 376;
    Calc_Rib_Dimensions(&p, &plate, 0, &d);
    EXPECT_EQ(d.three_sided, 1);
}

TEST(Rib_Connection, Tension_Rib_Flange_Section_By_Hand)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    double U = 0, web = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_TENSION, 1, 200e3, 2, &plate, 0, 0, 0, 0, 1.0, 1.25, &U, &web, nullptr, 0),
              0);
    // F_rib = 100 kN * (150 - 2*15 - 7.1)/150 = 75.267 kN; web share 200 - 2*75.267 = 49.47 kN.
    const double F_rib = 100e3 * 112.9 / 150;
    EXPECT_NEAR(web, 200e3 - 2 * F_rib, 1e-6);
    // H = e_F F / e_H = 46.975 * 75267 / 278.6; flange: (F^2 + 3 H^2)^1/2 over b_1 t f_y = 48.95*10*235.
    const double H = 46.975 * F_rib / 278.6;
    const double U_flange = std::sqrt(F_rib * F_rib + 3 * H * H) / (48.95 * 10 * 235.0);
    EXPECT_NEAR(U, U_flange, 1e-4);
    EXPECT_NEAR(U, 0.6816, 1e-3);
}

// The proof lines of a rib ask the rule of the final result. The tension rib above has its flange
// section governing with U = (F_rib² + 3 H²)^1/2 / (b_1 t_R f_y) = 0.6816 at F = 200 kN, linear in
// F: at F = 200 kN x U / 0.6816 the flange line shows U. With a lent tolerance of 1 %, U = 1.006 is
// "ok  (1% Toleranz)"; 1.02, and 1.006 without a tolerance, are "nicht ok !!".
TEST(Rib_Connection, Proof_Lines_Within_The_Lent_Tolerance)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    const double F_rib = 100e3 * 112.9 / 150, H = 46.975 * F_rib / 278.6;
    const double U_200 = std::sqrt(F_rib * F_rib + 3 * H * H) / (48.95 * 10 * 235.0);
    for (const Tolerance_Case &k : Tolerance_Cases) {
        SCOPED_TRACE(testing::Message() << k.U << " with " << k.tolerance << " %");
        const Utilisation_Tolerance_Scope run(k.tolerance);
        List_Capture list;
        double U = 0;
        EXPECT_EQ(Check_Rib_Connection(&p, RIB_TENSION, 1, 200e3 * k.U / U_200, 2, &plate, 0, 0, 0, 0, 1.0, 1.25, &U,
                                       nullptr, list.file, 1),
                  0);
        EXPECT_NEAR(U, k.U, 1e-4);
        EXPECT_TRUE(Every_Line_Judges(list.Text(), k)) << list.Text();
    }
}

// A gate that chooses a model and the line judge one excess alike. The tension rib above: R = b_1
// t_R f_y = 48.95 x 10 x 235 = 115.0325 kN at the flange; F scaled so that E = (F_rib² + 3 H²)^1/2
// = R + 4 N: E/R = 1.0000348, an excess however little. The line prints the figures that give it,
// 115.0365 kN > 115.0325 kN (115.0365 / 115.0325 = 1.0000348), U = 1.00003 beside the 1.001 it is
// judged by, and the gate takes the same U: both fail.
TEST(Rib_Connection, Gate_Takes_The_Plain_Ratio_Not_The_Printed_U)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    const double F_rib = 100e3 * 112.9 / 150, H = 46.975 * F_rib / 278.6;
    const double R = 48.95 * 10 * 235.0, E_200 = std::sqrt(F_rib * F_rib + 3 * H * H);
    const Utilisation_Tolerance_Scope plain_rule(0.0);
    List_Capture list;
    double U = 0, U_gate = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_TENSION, 0, 200e3 * (R + 4.0) / E_200, 2, &plate, 0, 0, 0, 0, 1.0, 1.25, &U,
                                   nullptr, list.file, 1, nullptr, nullptr, &U_gate),
              0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Convert_UTF8_To_CP850(
                  "F╬\\Ed╬r = 115.0365 kN  >  F╬\\Rd╬r = 115.0325 kN  ê  U = 1.00003 (als kleinste Zahl über 1: 1.001)  >  1")),
              std::string::npos)
        << text;
    EXPECT_NEAR(U, (R + 4.0) / R, 1e-9);
    EXPECT_NEAR(U_gate, (R + 4.0) / R, 1e-9);
    EXPECT_FALSE(Is_Model_Gate_Passed(U));
    EXPECT_FALSE(Is_Model_Gate_Passed(U_gate));
}

TEST(Rib_Connection, Compression_Welds_Carry_The_Share_Without_Contact)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 0, 0);
    double U_75 = 0, U_0 = 0;
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 5, 5, 0.75, 1.0, 1.25, &U_75, nullptr,
                         list.file, 1);
    EXPECT_NE(list.Text().find("75% Spannungsabtrag \x81" "ber Druckkontakt\n"), std::string::npos);
    // Thin welds govern without contact; with 75 % by contact the weld forces drop to a quarter.
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 2, 2, 0, 1.0, 1.25, &U_0, nullptr, nullptr, 0);
    double U_75_thin = 0, U_section = 0;
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 2, 2, 0.75, 1.0, 1.25, &U_75_thin, nullptr,
                         nullptr, 0);
    Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 200e3, 2, &plate, 0, 0, 0, 0, 1.0, 1.25, &U_section, nullptr,
                         nullptr, 0);
    EXPECT_GT(U_0, U_section);
    EXPECT_NEAR(std::max(U_75_thin, U_section), std::max(0.25 * U_0, U_section), 1e-6);
    EXPECT_GT(U_75, 0);
}

TEST(Rib_Connection, Snip_Wider_Than_The_Rib_Is_Not_Verifiable)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 20, 0);
    double U = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 100e3, 2, &plate, 25, 5, 5, 0, 1.0, 1.25, &U, nullptr,
                                   list.file, 2),
              1);
    EXPECT_EQ(U, -1.0);
    EXPECT_NE(list.Text().find("Rippenanschluss nicht ermittelbar"), std::string::npos);
}

TEST(Rib_Connection, Slender_Rib_Is_Not_Verifiable)
{
    Profile_Record p;
    Set_IPE_300(&p);
    // c/t = 71.45 / 3 far beyond class 3 (14 eps) for an outstand.
    Plate_Record plate = Make_Plate(3, 0, 0);
    double U = 0;
    EXPECT_EQ(Check_Rib_Connection(&p, RIB_COMPRESSION, 0, 50e3, 2, &plate, 0, 4, 4, 0, 1.0, 1.25, &U, nullptr,
                                   nullptr, 0),
              1);
}

TEST(Rib_Welds, Cap_Plate_In_Tension_By_Hand)
{
    Profile_Record p;
    Set_IPE_300(&p);
    Plate_Record plate = Make_Plate(10, 150, 278.6);
    double U = 0;
    EXPECT_EQ(Check_Rib_Welds(&p, 0, 0, 200e3, &plate, 0, 0, 0, 1.0, 1.25, &U, nullptr, 0), 0);
    // Gross section 150 * 10 * 235 = 352.5 kN; net equals gross.
    EXPECT_NEAR(U, 200e3 / 352.5e3, 1e-4);
}

// Sample 4 (TV01_04): HE 400 B column in S355 as the joint computes it (f_u = 490 N/mm², beta_w =
// 0.9, gamma_M2 = 1.25), stiffener pairs of the beam's flange thickness t_st = 13.5 mm and width
// b_st = (300 - 13.5)/2 - 2 a_f = 127.25 mm over the clear height 352 mm, fillet welds a_f = 8 mm
// to the flanges and a_w = 5 mm to the web; the governing load case puts F_c,Ed = 711.57 kN on
// the compression stiffeners (the list's detailed proof). By hand:
//   F = 0.5 * 711.57 * (300 - 2*27 - 13.5)/300 = 275.733 kN per rib; b_1 = 127.25 - 1.5*27 = 86.75,
//   e_F = 127.25 - 86.75/2 = 83.875, e_H = l_R = 352 mm: H = F e_F/e_H = 65.702 kN.
//   Flange welds, two per rib: f_perp = F/(2 b_1) = 1589.24 N/mm normal to the weld axis,
//   f_par = H/(2 b_1) = 378.69 N/mm along it. The normal line force acts in the plane through the
//   throat at 45°: sigma_perp = tau_perp = f_perp/(a sqrt2) = 1589.24/11.314 = 140.47 N/mm²,
//   tau_par = f_par/a = 47.34 N/mm².
//   sigma_1 = (140.47² + 3 (140.47² + 47.34²))^1/2 = 292.66 N/mm² <= 490/(0.9*1.25) = 435.56: U = 0.672;
//   sigma_2 = sigma_perp = 140.47 N/mm² <= 0.9*490/1.25 = 352.80: U = 0.398.
//   (The whole f_perp/a = 198.66 N/mm² taken as sigma_perp gave sigma_1 = 214.91, U = 0.563.)
//   Web welds, three-sided: f_par = F/(2 l_1), l_1 = 352 - 2*40.5 = 271 mm: 508.73 N/mm,
//   tau_par = 101.75 N/mm², sigma_1 = sqrt3 * 101.75 = 176.23 N/mm², U = 0.405.
// Sample 4's stiffener checked by the weld method (1 directional, 0 simplified) at the detail: the
// result, the utilisation U and the list as UTF-8 text.
std::string Check_Sample_4_Stiffener(int weld_method, int detail, int* result, double* U)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p;
    Set_Rolled_I(&p, 400, 300, 13.5, 24, 27);
    Set_EN_Grade(&p.Material, 2, 24);
    Plate_Record plate = Make_Plate(13.5, 127.25, 0);
    Set_EN_Grade(&plate.Material, 2, 13.5);
    EXPECT_NEAR(p.Material.Fu, 490, 1e-9);
    EXPECT_NEAR(p.Material.Beta_W, 0.9, 1e-9);
    *result = Check_Rib_Connection(&p, RIB_COMPRESSION, weld_method, 711.57e3, 2, &plate, 0, 8, 5, 0, 1.0, 1.25, U,
                                   nullptr, list.file, detail);
    return Convert_CP850_To_UTF8(list.Text());
}

class Sample_4_Stiffener : public ::testing::TestWithParam<int> {
protected:
    // The stiffener checked at the parameter's detail by the directional method.
    int result = -1;
    double U = 0;
    std::string Check() { return Check_Sample_4_Stiffener(1, GetParam(), &result, &U); }
};

TEST_P(Sample_4_Stiffener, Flange_Welds_Take_The_Normal_Force_On_The_Throat_At_45_Degrees)
{
    const std::string text = Check();
    const int detail = GetParam();
    EXPECT_EQ(result, 0);
    // The cross-section at the flange governs the rib: (F² + 3 H²)^1/2 / (b_1 t f_y) = 298.29/415.75.
    EXPECT_NEAR(U, 0.7175, 1e-4);
    const size_t flange = text.find("Schweißnähte am Flansch");
    ASSERT_NE(flange, std::string::npos) << text;
    EXPECT_NEAR(Number_After(text, "F╬\\s,Ed╬r = F / (2╬/.╬rb╬\\1╬r) = ", flange), 15.89, 0.005);
    EXPECT_NEAR(Number_After(text, "F╬\\Ed╬r(Í╬\\p╬r) = H / (2╬/.╬rb╬\\1╬r) = ", flange), 3.79, 0.005);
    EXPECT_NEAR(Number_After(text, "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\Ed╬r(Í╬\\s╬r) = F╬\\s,Ed╬r / 2╬/1/2╬r = ", flange), 11.24,
                0.005);
    if (detail == 1) {
        const Weld_Lines w = Read_Weld_Lines(text, flange);
        EXPECT_NEAR(w.sigma_perp, 140.47, 0.005);
        EXPECT_NEAR(w.tau_par, 47.34, 0.005);
        EXPECT_NEAR(w.sigma_1, 292.66, 0.005);
        EXPECT_NEAR(w.U_1, 0.672, 0.0005);
        EXPECT_NEAR(w.sigma_2, 140.47, 0.005);
        EXPECT_NEAR(w.U_2, 0.398, 0.0005);
    } else {
        // The weld connection's own account: sigma_perp, tau_perp and tau_par, then the conditions.
        const std::string s = "Spannungen auf der wirksamen Nahtfläche:  ";
        EXPECT_NEAR(Number_After(text, s + "╠╬\\s╬r = ", flange), 140.47, 0.005);
        EXPECT_NEAR(Number_After(text, "N/mm²  Í╬\\s╬r = ", flange), 140.47, 0.005);
        EXPECT_NEAR(Number_After(text, "N/mm²  Í╬\\p╬r = ", flange), 47.34, 0.005);
        EXPECT_NEAR(Number_After(text, "(Í╬\\s╬r² + Í╬\\p╬r²))╬/1/2╬r = ", flange), 292.66, 0.005);
        EXPECT_NEAR(Number_After(text, "U╬\\╬r = ", flange), 0.672, 0.0005);
    }
    // The web welds carry the rib force along their axis only, as before.
    const size_t web = text.find("Schweißnähte am Steg", flange);
    ASSERT_NE(web, std::string::npos);
    EXPECT_NEAR(Number_After(text, "F╬\\Ed╬r(Í╬\\p╬r) = F / (2╬/.╬rl╬\\1╬r) = ", web), 5.09, 0.005);
    EXPECT_NEAR(Number_After(text, "U╬\\╬r = ", web), 0.405, 0.0005);
}

// Where b_1 of sample 4's stiffener comes from, and which width each cross-section takes: the rib
// is cut clear of the column's root radius r = 27 mm with r_R = 1.5 r = 40.5 mm (the default when
// no snipe is given), so at the flange b_1 = 127.25 - 40.5 = 86.75 mm, A = 86.75 * 13.5 =
// 1171.1 mm² = 11.71 cm², N_c,Rd = 1171.1 * 355 = 415.75 kN; at the web, three-sided,
// l_1 = 352 - 2 * 40.5 = 271 mm.
TEST_P(Sample_4_Stiffener, Width_At_The_Flange_Less_The_Snipe)
{
    const std::string text = Check();
    const std::string snipe = "r╬\\R╬r = 1.5╬/.╬rr = 40.5 mm (Eckausschnitt zum Freihalten der Ausrundung r = 27.0 mm)";
    if (GetParam() == 1)
        EXPECT_NE(text.find("b╬\\1╬r = b╬\\R╬r - r╬\\R╬r = 127.25 - 40.50 = 86.75 mm,  l╬\\1╬r = l╬\\R╬r - 2╬/.╬rr╬\\R╬r = 271.0 mm\n"
                            " mit  " + snipe + "\n"),
                  std::string::npos)
            << text;
    else
        EXPECT_NE(text.find("b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 86.8 mm,  e╬\\F╬r = b╬\\R╬r-0.5╬/.╬rb╬\\1╬r = 83.9 mm  mit  " + snipe +
                            "\n"),
                  std::string::npos)
            << text;
    EXPECT_NE(text.find("Querschnitt am Flansch╬r  (Breite b = b╬\\1╬r = 86.8 mm)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Querschnitt am Steg╬r  (Breite b = l╬\\1╬r = 271.0 mm)\n"), std::string::npos) << text;
    EXPECT_NEAR(Number_After(text, "(A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = "), 415.75, 0.005);
    EXPECT_NEAR(Number_After(text, "mit A = b╬/.╬rt = "), 11.71, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Detail, Sample_4_Stiffener, ::testing::Values(1, 2));

// At detail 1 the list names how sample 4's rib is connected (three-sided) once, by either weld
// method: the directional method with the widths, the simplified one over its own weld forces.
TEST(Rib_Connection, Detail_One_Names_The_Connection_Once_By_Either_Method)
{
    for (int weld_method : {0, 1}) {
        int result = -1;
        double U = 0;
        const std::string text = Check_Sample_4_Stiffener(weld_method, 1, &result, &U);
        const size_t first = text.find("dreiseitiger Rippenanschluss:");
        ASSERT_NE(first, std::string::npos) << weld_method << "\n" << text;
        EXPECT_EQ(text.find("dreiseitiger Rippenanschluss:", first + 1), std::string::npos) << weld_method << "\n" << text;
        EXPECT_EQ(text.find("zweiseitiger"), std::string::npos) << text;
    }
}

// Every other fillet weld of a rib or cap plate that carries a force normal to its axis, by hand
// (S235: f_1w,d = 360/(0.8*1.25) = 360 N/mm², f_2w,d = 0.9*360/1.25 = 259.2 N/mm²), IPE 300:
// - two-sided tension rib (t 10, b_R = 71.45, r_R = 22.5, l_R = 150 mm), F = 100 kN on two ribs,
//   web welds a_w = 3 mm only: F_rib = 50 * 112.9/150 = 37.633 kN, l_1 = 127.5, e_H = 150 - l_1/3
//   = 107.5, e_F = 46.975, H = 16.445 kN; f_perp = H/(2 l_1) = 64.49 N/mm, f_par = F_rib/(2 l_1)
//   = 147.58 N/mm: sigma_perp = tau_perp = 64.49/(3 sqrt2) = 15.20, tau_par = 49.19 N/mm²,
//   sigma_1 = (15.20² + 3 (15.20² + 49.19²))^1/2 = 90.47 N/mm², U = 0.251; U_2 = 15.20/259.2 = 0.059;
// - cap plate (t 10, b 150) in tension, F = 200 kN, flange welds a_f = 3 mm only: F_f = 200 * 112.9
//   /150 = 150.533 kN, f_perp = 0.5 F_f/b = 501.78 N/mm: sigma_perp = tau_perp = 501.78/(3 sqrt2)
//   = 118.27 N/mm², sigma_1 = 2 * 118.27 = 236.54 N/mm², U = 0.657; U_2 = 118.27/259.2 = 0.456.
struct Other_Weld_Case {
    bool cap_plate;   // else the two-sided rib
    double sigma_perp, tau_par, sigma_1, U_1, U_2;
    double U_out;    // the check's utilisation; NaN where a cross-section governs
};

std::string Other_Weld_List(const Other_Weld_Case& c, double* U)
{
    Restart_OLI_Writer();
    List_Capture list;
    Profile_Record p;
    Set_IPE_300(&p);
    if (!c.cap_plate) {
        Plate_Record plate = Make_Plate(10, 0, 150);
        EXPECT_EQ(Check_Rib_Connection(&p, RIB_TENSION, 1, 100e3, 2, &plate, 0, 0, 3, 0, 1.0, 1.25, U, nullptr,
                                       list.file, 1),
                  0);
    } else {
        Plate_Record plate = Make_Plate(10, 150, 278.6);
        EXPECT_EQ(Check_Rib_Welds(&p, 0, 1, 200e3, &plate, 0, 3, 0, 1.0, 1.25, U, list.file, 1), 0);
    }
    return Convert_CP850_To_UTF8(list.Text());
}

class Other_Fillet_Welds : public ::testing::TestWithParam<Other_Weld_Case> {};

TEST_P(Other_Fillet_Welds, Normal_Force_On_The_Throat_At_45_Degrees_By_Hand)
{
    const Other_Weld_Case& c = GetParam();
    double U = 0;
    const std::string text = Other_Weld_List(c, &U);
    const Weld_Lines w = Read_Weld_Lines(text, 0);
    EXPECT_NEAR(w.sigma_perp, c.sigma_perp, 0.005) << text;
    if (!std::isnan(c.tau_par)) {
        EXPECT_NEAR(w.tau_par, c.tau_par, 0.005);
    }
    EXPECT_NEAR(w.sigma_1, c.sigma_1, 0.005);
    EXPECT_NEAR(w.U_1, c.U_1, 0.0005);
    EXPECT_NEAR(w.U_2, c.U_2, 0.0005);
    if (!std::isnan(c.U_out)) {
        EXPECT_NEAR(U, c.U_out, 0.0005);
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, Other_Fillet_Welds,
                         ::testing::Values(Other_Weld_Case{false, 15.20, 49.19, 90.47, 0.251,
                                                           0.059, std::nan("")},
                                           Other_Weld_Case{true, 118.27, std::nan(""), 236.54,
                                                           0.657, 0.456, 0.657}));

// The share of a rolled member's flange force that a rib or cap plate takes, (b_f - 2 r - t_w)/b_f,
// stands with the member it is formed from, and the rib's lever arms with their terms (IPE 300:
// b_f = 150, r = 15, t_w = 7.1 mm):
// - the two-sided tension rib above (member named "Träger"): b_R = (150 - 7.1)/2 = 71.45 mm, r_R =
//   1.5 r = 22.5 mm, b_1 = 48.95 mm, e_F = b_R - b_1/2 = 46.975 mm; l_R = 150 mm, l_1 = l_R - r_R =
//   127.5 mm, e_H = l_R - l_1/3 = 107.5 mm;
// - the cap plate above (member named "Stütze"): F = 200 * (150 - 30 - 7.1)/150 = 150.5 kN.
TEST(Rib_Connection, Flange_Share_Names_Its_Member_And_The_Lever_Arms_Their_Terms)
{
    const std::string share = "   mit  b╬\\f╬r = 150.0 mm,  r = 15.0 mm,  t╬\\w╬r = 7.1 mm  (";
    Profile_Record p;
    Set_IPE_300(&p);
    double U = 0;
    {
        Restart_OLI_Writer();
        List_Capture list;
        Plate_Record plate = Make_Plate(10, 0, 150);
        EXPECT_EQ(Check_Rib_Connection(&p, RIB_TENSION, 1, 100e3, 2, &plate, 0, 0, 3, 0, 1.0, 1.25, &U, nullptr,
                                       list.file, 1, nullptr, "Träger"),
                  0);
        const std::string text = Convert_CP850_To_UTF8(list.Text());
        EXPECT_NE(text.find(" F = 0.5╬/.╬rF╬\\t,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 37.63 kN,  H = F ╬/.╬r "
                            "e╬\\F╬r/e╬\\H╬r = 16.44 kN\n" + share + "Träger"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("   b╬\\R╬r = 71.45 mm (maximale Breite),  e╬\\F╬r = b╬\\R╬r - b╬\\1╬r/2 = 71.45 - 48.95/2 = 47.0 mm,  "
                            "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 150.0 - 127.5/3 = 107.5 mm\n"),
                  std::string::npos)
            << text;
    }
    {
        Restart_OLI_Writer();
        List_Capture list;
        Plate_Record plate = Make_Plate(10, 150, 278.6);
        EXPECT_EQ(Check_Rib_Welds(&p, 0, 1, 200e3, &plate, 0, 3, 0, 1.0, 1.25, &U, list.file, 1, "Stütze"), 0);
        const std::string text = Convert_CP850_To_UTF8(list.Text());
        EXPECT_NE(text.find(" F = F╬\\t,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 150.5 kN\n" + share + "Stütze"),
                  std::string::npos)
            << text;
    }
}

} // namespace
