// Bolt components 10, 11 and 12 against hand calculations to EN 1993-1-8 Table 3.4 and 3.9: tension
// and punching of a bolt row of the extended end plate (M20 10.9, t_p = 15 mm, S235), shear and slip
// per bolt group, bearing of a 3 x 4 group; checks, text blocks of every version, pinned list lines.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "component/gk10_12_bolts.h"
#include "component_test_util.h"
#include "fastener/bolt_tables.h"
#include "support/files.h"

namespace {

struct Bolt_Components : Quiet_Component_Test {
  GK10_Bolts_Tension_Record t;
  GK11_Bolts_Shear_Record s;
  GK12_Plate_Bearing_Record b;
  // F_t,Rd = k2 f_ub A_s / gamma_M2 of one M20 10.9 (A_s = 245 mm²); F_v,Rd through the shank.
  const double F_t_Rd = 0.9 * 1000 * 245 / 1.25;
  const double F_v_Rd = 0.6 * 1000 * M_PI * 100 / 1.25;
  void SetUp() override
  {
    Quiet_Component_Test::SetUp();
    Set_GK10_Bolts_Tension_Defaults(&t);
    t.Genormt = 0;
    t.Gamma_M2 = 1.25;
    t.Gamma_M7 = 1.1;
    t.Plate.T = 15;
    Set_GK11_Bolts_Shear_Defaults(&s);
    s.Genormt = 0;
    s.Gamma_M2 = 1.25;
    s.Gamma_M3 = 1.25;
    Set_GK12_Plate_Bearing_Defaults(&b);
    b.Genormt = 0;
    b.Gamma_M2 = 1.25;
  }
};

// One bolt row of the end plate: 2 bolts, F_tp,Rd = 2 min(F_t,Rd, B_p,Rd) with
// B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2, d_m the mean of the nut's widths across flats and corners.
TEST_F(Bolt_Components, TensionOfOneEndPlateRow)
{
  t.N = 2;
  ASSERT_EQ(Check_GK10_Bolts_Tension(&t, nullptr, 0, 0), 0);
  const double d_m = (t.Bolt.S + t.Bolt.E) / 2;
  const double B_p = 0.6 * M_PI * d_m * 15 * 360 / 1.25;
  EXPECT_EQ(Calc_GK10_Bolts_Tension(&t, nullptr, 0), 0);
  EXPECT_NEAR(t.F_tp_Rd, 2 * std::min(F_t_Rd, B_p), 1e-6);
  // Tension only and punching only.
  t.Check_Punching = 0;
  Calc_GK10_Bolts_Tension(&t, nullptr, 0);
  EXPECT_NEAR(t.F_tp_Rd, 2 * F_t_Rd, 1e-6);
  t.Check_Punching = 1;
  t.Check_Tension = 0;
  Calc_GK10_Bolts_Tension(&t, nullptr, 0);
  EXPECT_NEAR(t.F_tp_Rd, 2 * B_p, 1e-6);
  // k2 = 1.0: failure by fracture.
  t.Check_Tension = 1;
  t.Check_Punching = 0;
  t.K2_One = 1;
  Calc_GK10_Bolts_Tension(&t, nullptr, 0);
  EXPECT_NEAR(t.F_tp_Rd, 2 * 1000 * 245 / 1.25, 1e-6);
}

TEST_F(Bolt_Components, TensionWithoutChecksHasNoResistance)
{
  t.Check_Tension = t.Check_Punching = 0;
  Check_GK10_Bolts_Tension(&t, nullptr, 0, 0);
  Component_List list;
  EXPECT_EQ(Calc_GK10_Bolts_Tension(&t, list.file, 0), 1);
  EXPECT_EQ(t.F_tp_Rd, 0.0);
  EXPECT_NE(list.Text().find(" \xCEHWiderstand = 0 "), std::string::npos);
}

TEST_F(Bolt_Components, TensionListLineIsPinned)
{
  t.N = 4;
  t.Check_Punching = 0;
  Check_GK10_Bolts_Tension(&t, nullptr, 0, 0);
  Component_List list;
  Calc_GK10_Bolts_Tension(&t, list.file, 1);
  EXPECT_NE(list.Text().find(Cp850_Text(" Zugtragfähigkeit für 4 Schrauben:  \xB2" "F\xCE\\t,Rd\xCEr = 4\xCE/.\xCEr" "F\xCE\\t,Rd\xCEr = 705.60 kN\n")),
            std::string::npos);
}

// Category A: n x planes x F_v,Rd; category C: n x F_s,Rd with the planes as friction surfaces,
// F_s,Rd = k_s n mu F_p,C / gamma_M3, F_p,C = 0.7 f_ub A_s (EN 1993-1-8 3.9.1).
TEST_F(Bolt_Components, ShearInCategoriesAAndC)
{
  s.N = 3;
  s.Shear_Planes = 2;
  ASSERT_EQ(Check_GK11_Bolts_Shear(&s, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK11_Bolts_Shear(&s, nullptr, 0), 0);
  EXPECT_NEAR(s.F_v_Rd, 3 * 2 * F_v_Rd, 1e-6);
  s.Options = GK11_OPT_THREAD;   // alpha_v 0.5 on A_s for 10.9
  Calc_GK11_Bolts_Shear(&s, nullptr, 0);
  EXPECT_NEAR(s.F_v_Rd, 3 * 2 * 0.5 * 1000 * 245 / 1.25, 1e-6);
  s.Options = 0;
  s.Bolt.Controlled_Preload = 1;
  s.Slip_Class = 1;   // B: mu = 0.4
  Check_GK11_Bolts_Shear(&s, nullptr, 0, 0);
  EXPECT_EQ(Calc_GK11_Bolts_Shear(&s, nullptr, 0), 0);
  EXPECT_NEAR(s.F_v_Rd, 3 * 1.0 * 2 * 0.4 * 0.7 * 1000 * 245 / 1.25, 1e-6);
  s.With_Tension = 1;
  EXPECT_EQ(Calc_GK11_Bolts_Shear(&s, nullptr, 0), 0);
  EXPECT_NEAR(s.F_t_Rd, 3 * F_t_Rd, 1e-6);
}

// An oversize hole takes no shear resistance: the component fails with "Widerstand = 0" and the
// tension phase still gives F_t,Rd.
TEST_F(Bolt_Components, OversizeHoleFailsWithLine)
{
  s.Bolt.Hole_Type = 1;
  s.Bolt.Hole_Extra = 4;
  s.With_Tension = 1;
  ASSERT_EQ(Check_GK11_Bolts_Shear(&s, nullptr, 0, 0), 0);
  Component_List list;
  EXPECT_EQ(Calc_GK11_Bolts_Shear(&s, list.file, 0), 1);
  EXPECT_EQ(s.F_v_Rd, 0.0);
  EXPECT_NEAR(s.F_t_Rd, F_t_Rd, 1e-6);
  EXPECT_NE(list.Text().find(" \xCEHWiderstand = 0 "), std::string::npos);
}

TEST_F(Bolt_Components, ShearChecks)
{
  struct { int options, fitted, error; } cases[] = {{0, 0, 0}, {4, 0, 0}, {1, 0, 1}, {2, 0, 1}, {4, 1, 1}, {0, 1, 0}};
  for (const auto &k : cases) {
    s.Options = k.options;
    s.Bolt.Fitted = k.fitted;
    EXPECT_EQ(Check_GK11_Bolts_Shear(&s, nullptr, 0, 0), k.error) << k.options << " " << k.fitted;
  }
  s.N = 0;
  s.Options = 0;
  s.Bolt.Fitted = 0;
  Check_GK11_Bolts_Shear(&s, nullptr, 0, 0);
  EXPECT_EQ(s.N, 1);
}

TEST_F(Bolt_Components, ShearListLineIsPinned)
{
  s.N = 2;
  s.Shear_Planes = 2;
  Check_GK11_Bolts_Shear(&s, nullptr, 0, 0);
  Component_List list;
  Calc_GK11_Bolts_Shear(&s, list.file, 1);
  EXPECT_NE(list.Text().find(Cp850_Text(" Abschertragfähigkeit für 2 Schrauben (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = 2\xCE/.\xCEr" "2\xCE/.\xCEr"
                                        "F\xCE\\v,Rd\xCEr = 603.19 kN\n")),
            std::string::npos);
}

// 3 rows of 4 bolts, e1 = 40, p1 = 70, e2 = 30, p2 = 80, d0 = 22, t = 10, S235 (Table 3.4):
// alpha_b = e1/(3 d0) in row 1, p1/(3 d0) - 1/4 in rows 2 and 3; k_1 = 2.8 e2/d0 - 1.7 at the outer
// bolts, min(1.4 p2/d0 - 1.7, 2.5) = 2.5 at the inner ones.
TEST_F(Bolt_Components, BearingOfAGroupOfTwelve)
{
  b.Plate.T = 10;
  b.Rows = 3;
  b.Bolts_Per_Row = 4;
  b.E_1 = 40;
  b.P_1 = 70;
  b.E_2 = 30;
  b.P_2 = 80;
  ASSERT_EQ(Check_GK12_Plate_Bearing(&b, nullptr, 0, 0), 0);
  EXPECT_EQ(Calc_GK12_Plate_Bearing(&b, nullptr, 0), 0);
  const double k_row = 2 * (2.8 * 30 / 22 - 1.7) + 2 * 2.5;
  const double unit = 360 * 20 * 10 / 1.25;
  EXPECT_NEAR(b.F_b_Rd, unit * k_row * (40.0 / 66 + 2 * (70.0 / 66 - 0.25)), 1e-6);
}

// One bolt, one row, single shear: the single-lap limit 1.5 f_u d t / gamma_M2 (Table 3.4 note 3)
// applies with p_1 = 0, not with p_1 = 100.
TEST_F(Bolt_Components, SingleLapRule)
{
  b.Plate.T = 10;
  b.Rows = b.Bolts_Per_Row = 1;
  b.E_1 = b.E_2 = 100;
  b.P_1 = b.P_2 = 0;
  ASSERT_EQ(Check_GK12_Plate_Bearing(&b, nullptr, 0, 0), 0);
  Calc_GK12_Plate_Bearing(&b, nullptr, 0);
  EXPECT_NEAR(b.F_b_Rd, 1.5 * 360 * 20 * 10 / 1.25, 1e-6);
  b.P_1 = 100;
  Calc_GK12_Plate_Bearing(&b, nullptr, 0);
  EXPECT_NEAR(b.F_b_Rd, 2.5 * 360 * 20 * 10 / 1.25, 1e-6);
}

TEST_F(Bolt_Components, BearingChecksAndRowLabel)
{
  b.Rows = 2;
  b.P_1 = 0;
  EXPECT_EQ(Check_GK12_Plate_Bearing(&b, nullptr, 0, 0), 1);
  b.Rows = 1;
  b.Bolts_Per_Row = 2;
  b.P_2 = 0;
  EXPECT_EQ(Check_GK12_Plate_Bearing(&b, nullptr, 0, 0), 1);
  b.P_2 = 80;
  b.Row_Label = 3;
  EXPECT_EQ(Check_GK12_Plate_Bearing(&b, nullptr, 0, 0), 0);
  EXPECT_EQ(b.Row_Label, 3);
  Component_List list;
  Calc_GK12_Plate_Bearing(&b, list.file, 0);
  EXPECT_NE(list.Text().find(" \xB2" "F\xCE\\b,Rd,3\xCEr = "), std::string::npos);
  b.Bolts_Per_Row = 1;
  Check_GK12_Plate_Bearing(&b, nullptr, 0, 0);
  EXPECT_EQ(b.Row_Label, 0);
}

template <typename Record, typename Write, typename Read>
std::string Round_Trip(Record *rec, Record *back, Write write, Read read)
{
  const std::string bytes = Written_Bytes([&](FILE *f) { EXPECT_EQ(write(f, rec), 0); });
  Text_File in(bytes);
  EXPECT_EQ(read(in.file, back), 0);
  return bytes;
}

TEST_F(Bolt_Components, TextBlocksReadBackWhatTheyWrote)
{
  t.N = 3;
  t.Gamma_M7 = 1.2;
  GK10_Bolts_Tension_Record t2;
  Init_GK10_Bolts_Tension(&t2);
  Round_Trip(&t, &t2, Write_GK10_Bolts_Tension, Read_GK10_Bolts_Tension);
  EXPECT_EQ(t2.N, 3);
  EXPECT_EQ(t2.Genormt, 0);
  EXPECT_DOUBLE_EQ(t2.Gamma_M7, 1.2);
  EXPECT_DOUBLE_EQ(t2.Plate.T, 15);
  s.Options = 4;
  s.T_P = 6;
  s.N = 2;
  s.Slip_Class = 2;
  s.With_Tension = 1;
  s.Shear_Planes = 2;
  s.L_j = 400;
  GK11_Bolts_Shear_Record s2;
  Init_GK11_Bolts_Shear(&s2);
  Round_Trip(&s, &s2, Write_GK11_Bolts_Shear, Read_GK11_Bolts_Shear);
  EXPECT_EQ(s2.Options, 4);
  EXPECT_DOUBLE_EQ(s2.T_P, 6);
  EXPECT_EQ(s2.Slip_Class, 2);
  EXPECT_EQ(s2.With_Tension, 1);
  EXPECT_EQ(s2.Shear_Planes, 2);
  EXPECT_DOUBLE_EQ(s2.L_j, 400);
  b.Rows = 3;
  b.Single_Lap = 0;
  b.T_P = 4;
  GK12_Plate_Bearing_Record b2;
  Init_GK12_Plate_Bearing(&b2);
  const std::string bytes = Round_Trip(&b, &b2, Write_GK12_Plate_Bearing, Read_GK12_Plate_Bearing);
  EXPECT_EQ(bytes.rfind(" 7\n 0 1.250000\n 40.000000 30.000000 120.000000 80.000000\n", 0), 0u);
  EXPECT_EQ(b2.Rows, 3);
  EXPECT_EQ(b2.Single_Lap, 0);
  EXPECT_DOUBLE_EQ(b2.T_P, 4);
  EXPECT_DOUBLE_EQ(b2.P_1, 120);
}

std::string Bolt_Block(Bolt_Record *bolt) { return Written_Bytes([&](FILE *f) { Write_Bolt(f, bolt); }); }
std::string Plate_Block(Plate_Record *p) { return Written_Bytes([&](FILE *f) { Write_Plate(f, p); }); }

// Version 4 knew no rows: two when p_1 is given; version 5 forces the single-lap rule on.
TEST_F(Bolt_Components, OldBearingBlocksDeriveTheRows)
{
  for (double p1 : {90.0, 0.0}) {
    const std::string text = " 4\n 0 1.25\n 40 30 " + std::to_string(p1) + " 80\n" + Bolt_Block(&b.Bolt) + Plate_Block(&b.Plate) + " 1 3\n";
    Text_File in(text);
    GK12_Plate_Bearing_Record r;
    Init_GK12_Plate_Bearing(&r);
    ASSERT_EQ(Read_GK12_Plate_Bearing(in.file, &r), 0);
    EXPECT_EQ(r.Rows, p1 > 0 ? 2 : 1);
    EXPECT_EQ(r.Bolts_Per_Row, 3);
  }
  const std::string v5 = " 5\n 0 1.25\n 40 30 0 80\n" + Bolt_Block(&b.Bolt) + Plate_Block(&b.Plate) + " 1 2 0 5\n";
  Text_File in(v5);
  GK12_Plate_Bearing_Record r;
  Init_GK12_Plate_Bearing(&r);
  ASSERT_EQ(Read_GK12_Plate_Bearing(in.file, &r), 0);
  EXPECT_EQ(r.Single_Lap, 1);
  EXPECT_DOUBLE_EQ(r.T_P, 5);
}

// Version 1 of component 11 kept a packing plate: its thickness becomes t_p.
TEST_F(Bolt_Components, OldShearBlockTakesPackingThickness)
{
  Plate_Record packing;
  Init_Plate(&packing);
  packing.T = 8;
  const std::string text = " 1\n 0 4 1.25\n" + Bolt_Block(&s.Bolt) + Plate_Block(&packing);
  Text_File in(text);
  GK11_Bolts_Shear_Record r;
  Init_GK11_Bolts_Shear(&r);
  ASSERT_EQ(Read_GK11_Bolts_Shear(in.file, &r), 0);
  EXPECT_DOUBLE_EQ(r.T_P, 8);
  EXPECT_EQ(r.Options, 4);
  // A newer version is refused; version 0 reads nothing more.
  Text_File newer(" 9\n");
  EXPECT_EQ(Read_GK11_Bolts_Shear(newer.file, &r), 1);
  Text_File zero(" 0\n");
  EXPECT_EQ(Read_GK11_Bolts_Shear(zero.file, &r), 0);
}

TEST_F(Bolt_Components, CopyLeavesResultsZero)
{
  Check_GK12_Plate_Bearing(&b, nullptr, 0, 0);
  Calc_GK12_Plate_Bearing(&b, nullptr, 0);
  b.Row_Label = 2;
  GK12_Plate_Bearing_Record b2;
  Copy_GK12_Plate_Bearing(&b, &b2);
  EXPECT_EQ(b2.F_b_Rd, 0.0);
  EXPECT_EQ(b2.Row_Label, 2);
  EXPECT_DOUBLE_EQ(b2.P_1, 120);
  Copy_GK12_Plate_Bearing(nullptr, &b2);
  EXPECT_EQ(b2.Rows, 1);
  Calc_GK11_Bolts_Shear(&s, nullptr, 0);
  GK11_Bolts_Shear_Record s2;
  Copy_GK11_Bolts_Shear(&s, &s2);
  EXPECT_EQ(s2.F_v_Rd, 0.0);
  EXPECT_EQ(Copy_GK10_Bolts_Tension(&t, nullptr), 0);
}

TEST_F(Bolt_Components, BearingPrintIsPinned)
{
  Component_List list;
  Print_GK12_Plate_Bearing(&b, list.file, 0);
  const std::string text = list.Text();
  const std::string expected = Cp850_Text(
      " 1-schnittige Verbindung\n"
      " Lochleibung in Kraftrichtung:\n");
  EXPECT_NE(text.find(expected), std::string::npos);
  EXPECT_NE(text.find(Cp850_Text(" Anzahl Schraubenreihen n\xCE\\s1\xCEr = 2\n Randabstand e\xCE\\1\xCEr = 40.0 mm,  Lochabstand p\xCE\\1\xCEr = 120.0 mm\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850_Text(" Materialsicherheitsbeiwert:  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")), std::string::npos);
}

TEST_F(Bolt_Components, TensionAndShearPrintsArePinned)
{
  t.N = 3;
  Component_List list;
  Print_GK10_Bolts_Tension(&t, list.file, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(" Verbindungsmittel:\n"), std::string::npos);
  EXPECT_NE(text.find(" Anschlussblech:\n"), std::string::npos);
  EXPECT_NE(text.find(" Anzahl Schrauben n\xCE\\s\xCEr = 3\n Materialsicherheitsbeiwerte:  \xC0\xCE\\M2\xCEr = 1.25,  \xC0\xCE\\M7\xCEr = 1.10  (benutzerdefiniert)\n"),
            std::string::npos);
  s.Shear_Planes = 2;
  s.T_P = 6;
  s.L_j = 400;
  s.Slip_Class = 1;
  s.Bolt.Controlled_Preload = 1;
  Component_List shear;
  Print_GK11_Bolts_Shear(&s, shear.file, 0);
  const std::string lines = shear.Text();
  EXPECT_NE(lines.find(Cp850_Text(" 2-schnittige Verbindung mit Futterblech, Blechdicke t\xCE\\p\xCEr = 6.0 mm\n"
                                  " Langer Anschluss mit L\xCE\\j\xCEr = 400.0 mm\n"
                                  " Gleiten:  Gleitflächenklasse B (Reibungszahl \xC6 = 0.40)\n"
                                  " Materialsicherheitsbeiwerte:  \xC0\xCE\\M2\xCEr = 1.25,  \xC0\xCE\\M3\xCEr = 1.25  (benutzerdefiniert)\n")),
            std::string::npos)
      << lines;
}

}  // namespace
