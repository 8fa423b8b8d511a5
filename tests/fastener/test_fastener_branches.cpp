// Further branches of the fastener and weld code: rivet and pin steels under the German annex, countersunk
// punching, k_s of every hole type, the always-printed distance line, old weld blocks, slot welds in the
// directional method, the angle sub-headings of butt welds, the check-only run and undeterminable forces.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "base/oli_marks.h"
#include "fastener/bolt.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_resist.h"
#include "fastener/fastener_util.h"
#include "fastener/weld_conn.h"
#include "fastener_test_util.h"

namespace {

constexpr int GRADE_S355 = 2;   // row of the EN grade table

using Quiet = Quiet_Fastener_Test;

Bolt_Record Make_Steel_Fastener(int kind, int grade)
{
  Bolt_Record b;
  Init_Bolt(&b);
  b.Kind = kind;
  b.Material_Index = 2;
  Set_Material_Default(&b.Material);
  b.Material.Grade_Index = grade;
  b.Hole_D = 21;
  b.Pin_D = 30;
  return b;
}

// Rivets of an S235 grade take f_u = 400 N/mm²; the German annex admits S235 rivets and S235/S355 pins only.
TEST_F(Quiet, RivetAndPinSteelGrades)
{
  Bolt_Record rivet = Make_Steel_Fastener(BOLT_KIND_RIVET, 0);
  EXPECT_EQ(Check_Bolt(&rivet, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(rivet.Material.Fu, 400.0);

  Set_NA_DE(1);
  rivet = Make_Steel_Fastener(BOLT_KIND_RIVET, GRADE_S355);
  {
    Test_List list;
    EXPECT_EQ(Check_Bolt(&rivet, list.file, 0), 1);
    EXPECT_NE(list.Text().find(Cp850("NA-DE: Stahlgüte S355 nicht zugelassen ") + Get_OLI_Mark_Red_Alert() + "\n"),
              std::string::npos);
  }
  Bolt_Record pin = Make_Steel_Fastener(BOLT_KIND_PIN, GRADE_S355);
  EXPECT_EQ(Check_Bolt(&pin, nullptr, 0), 0);
  Set_NA_DE(0);
  rivet = Make_Steel_Fastener(BOLT_KIND_RIVET, GRADE_S355);
  EXPECT_EQ(Check_Bolt(&rivet, nullptr, 0), 0);
}

TEST_F(Quiet, TableSteelNoteAndMissingPinDiameter)
{
  Bolt_Record rivet;
  Init_Bolt(&rivet);
  rivet.Kind = BOLT_KIND_RIVET;
  rivet.Material_Index = 1;
  rivet.Hole_D = 17;
  {
    Test_List list;
    EXPECT_EQ(Check_Bolt(&rivet, list.file, 0), 0);
    EXPECT_NE(list.Text().find("Nietwerkstoff entsprechend \xCE_deutschem\xCEr nationalen Anhang (NA-DE)\n"),
              std::string::npos);
  }
  Set_NA_DE(1);
  {
    Test_List list;
    EXPECT_EQ(Check_Bolt(&rivet, list.file, 0), 0);
    EXPECT_EQ(list.Text().find("Nietwerkstoff"), std::string::npos);
  }
  Bolt_Record pin;
  Init_Bolt(&pin);
  pin.Kind = BOLT_KIND_PIN;
  pin.Material_Index = 0;
  Test_List list;
  EXPECT_EQ(Check_Bolt(&pin, list.file, 0), 1);
  EXPECT_NE(list.Text().find("Bolzendurchmesser = 0.0 mm " + std::string(Get_OLI_Mark_Red_Alert())), std::string::npos);
}

// The stainless size limits belong to bolts: an injection bolt of class 70 gets the class error only.
TEST_F(Quiet, StainlessLimitIsForBoltsOnly)
{
  Bolt_Record b;
  Init_Bolt(&b);
  b.Kind = BOLT_KIND_INJECTION;
  b.Size_Index = 9;   // M27
  b.Class_Index = 8;  // 70
  Test_List list;
  EXPECT_EQ(Check_Bolt(&b, list.file, 0), 1);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Schraubenklasse 70 nicht zugelassen"), std::string::npos);
  EXPECT_EQ(text.find("Edelstahl FK"), std::string::npos);
}

class Connection : public Quiet {
protected:
  Bolt_Conn_Record c;
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  void SetUp() override
  {
    Quiet::SetUp();
    Init_Bolt_Conn(&c);
    Set_Bolt_Defaults(&c.Bolt);   // M20 10.9 HV: s 32, e 35.03
    Set_S235_Plate(&c.Plate_1, 10);
    Set_S235_Plate(&c.Plate_2, 10);
    c.E1_1 = c.E1_2 = 40;
    c.P1 = 70;
    c.E2 = 30;
    c.P2 = 60;
    c.Gamma_M = &g;
    ASSERT_EQ(Check_Bolt_Conn(&c, nullptr, 0), 0);
  }
};

// Punching under a countersunk head: d_m = min((s + e)/2, head diameter) = 30 mm.
TEST_F(Connection, PunchingUnderCountersunkHead)
{
  c.Shear_Planes = 2;
  c.Bolt.Countersunk = 1;
  c.Bolt.Countersunk_Head_D = 30;
  EXPECT_EQ(Calc_Bolt_Conn_Punching(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_B_P_RD], 0.6 * M_PI * 30 * 10 * 360 / 1.25, 1e-6);
}

// k_s of EN 1993-1-8 Table 3.6 for every hole type; F_p,C = 0.7 x 1000 x 245, mu 0.5, one surface.
TEST_F(Connection, SlipFactorKsOfEveryHoleType)
{
  const double k_s[] = {1.0, 0.85, 0.85, 0.76, 0.70, 0.63};
  c.Bolt.Controlled_Preload = 1;
  for (int hole = 0; hole < 6; ++hole) {
    SCOPED_TRACE(hole);
    c.Bolt.Hole_Type = hole;
    EXPECT_EQ(Calc_Bolt_Conn_Slip(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.Results[BC_F_S_RD], k_s[hole] * 0.5 * 171500 / 1.25, 1e-6);
  }
}

TEST_F(Connection, M12RuleLineOnlyWhenReduced)
{
  c.Bolt.Size_Index = 4;
  c.Bolt.Class_Index = 0;   // 4.6: factor 1.0
  c.Bolt.Hole_Type = 1;
  c.Bolt.Hole_Extra = 2;
  Check_Bolt(&c.Bolt, nullptr, 0);
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Shear(&c, list.file, 2), 0);
  EXPECT_NEAR(c.Results[BC_F_V_RD], 0.6 * (M_PI / 4 * 144) * 400 / 1.25, 1e-6);
  EXPECT_EQ(list.Text().find("M12-Schraube"), std::string::npos);
}

TEST_F(Connection, OversizeHoleNote)
{
  c.Bolt.Hole_Type = 1;
  c.Bolt.Hole_Extra = 4;
  Check_Bolt(&c.Bolt, nullptr, 0);
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Shear(&c, list.file, 1), 0);
  EXPECT_NE(list.Text().find(Cp850("Eine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel nicht angesetzt.\n")),
            std::string::npos);
}

TEST_F(Connection, SingleRivetAndUncheckedDistances)
{
  Bolt_Conn_Record r = With_Rivet(c);
  r.P1 = r.P2 = 0;
  {
    Test_List list;
    EXPECT_EQ(Check_Bolt_Conn(&r, list.file, 0), 1);
    EXPECT_NE(list.Text().find(Cp850("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden ")),
              std::string::npos);
  }
  r = c;
  r.Distances_Unchecked = 1;
  r.E1_1 = r.E1_2 = 25;
  Test_List list;
  EXPECT_EQ(Check_Bolt_Conn(&r, list.file, 0), 0);
  EXPECT_EQ(list.Text().find("Randabstand"), std::string::npos);
}

// Always-print flag: a kept limit is listed with its minimum and maximum (4 t + 40 mm = 80 mm).
TEST_F(Connection, DistanceLineOnRequest)
{
  Test_List list;
  EXPECT_EQ(Check_Bolt_Distances(&c.Bolt, 10, 30, 0, 1, 0, nullptr, list.file, 0, 1, 1), 0);
  EXPECT_NE(list.Text().find("Randabstand: \xCEte\xCE\\1\xCEr = 30.0 mm > 1.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 26.4 mm,  "
                             "\xCEte\xCE\\1\xCEr = 30.0 mm < 4\xCE/.\xCErt + 40 mm = 80.0 mm\n"),
            std::string::npos);
}

// Printed input of a bolted connection with forces: bearing geometry, tension category and block tearing.
TEST_F(Connection, PrintedInputWithForces)
{
  c.Forces_Given = 1;
  c.F_v_Ed = 30000;
  c.F_t_Ed = 50000;
  c.Tension_Cat = BC_CAT_E;
  c.Check_Block = 1;
  c.Options |= BC_OPT_CONCENTRIC_GROUP;
  c.A_nt = 500;
  c.A_nv = 1500;
  Test_List list;
  Print_Bolt_Conn(&c, list.file, 0);
  const std::string text = list.Text();
  const char *expected[] = {
      "Bemessungswert der einwirkenden Scherkraft je Schraube F\xCE\\v,Ed\xCEr = 30.0 kN\n",
      "Abscheren:  Schaft der Schraube liegt in der Scherfuge\n",
      "Lochleibung in Kraftrichtung:\n",
      "Randabstand e\xCE\\1,1\xCEr = 40.0 mm, e\xCE\\1,2\xCEr = 40.0 mm,  Lochabstand p\xCE\\1\xCEr = 70.0 mm\n",
      "Randabstand e\xCE\\2\xCEr = 30.0 mm,  Lochabstand p\xCE\\2\xCEr = 60.0 mm\n",
      "Zugverbindung Kategorie E (Zug, Durchstanzen):\n",
      "Bemessungswert der einwirkenden Zugkraft je Schraube F\xCE\\t,Edr\xCEr = 50.0 kN\n",
      "zugbeanspruchte Nettofläche des Blechs A\xCE\\nt\xCEr = 500.0 mm²\n",
      "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n",
  };
  for (const char *line : expected) {
    SCOPED_TRACE(line);
    EXPECT_NE(text.find(Cp850(line)), std::string::npos);
  }
}

class Welds : public Quiet {
protected:
  Weld_Conn_Record c;
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  void SetUp() override
  {
    Quiet::SetUp();
    Set_Test_Weld_Conn(&c, &g);
  }
};

TEST_F(Welds, ShortWeldListsBothLinesOnRequest)
{
  Test_List list;
  EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 3, 25, list.file, "", 1), 1);
  const std::string text = list.Text();
  const size_t l30 = text.find("= 25.0 mm < 30 mm  \x88  statisch nicht wirksam");
  const size_t l6a = text.find("= 25.0 mm > 6\xCE/.\xCEr" "a = 18.0 mm  " + std::string(Get_OLI_Mark_Ok()) + "\n");
  ASSERT_NE(l30, std::string::npos);
  ASSERT_NE(l6a, std::string::npos);
  EXPECT_LT(l30, l6a);
}

TEST_F(Welds, VersionZeroWeldBlock)
{
  Weld_Record w;
  Init_Weld(&w);
  w.L_w = 50;
  w.Full_Length = 1;
  w.Penetration = 2;
  Text_File in(" 0\n 2 6.0 0 0 1 0 45.0\n");
  EXPECT_EQ(Read_Weld(in.file, &w), 0);
  EXPECT_EQ(w.Type, WELD_BUTT);
  EXPECT_DOUBLE_EQ(w.Angle, 45.0);
  EXPECT_DOUBLE_EQ(w.L_w, 0.0);
  EXPECT_EQ(w.Full_Length, 0);
  EXPECT_DOUBLE_EQ(w.Penetration, 0.0);
}

// Version 4 stored the side in the opposite sense: stored 0 is one weld, whose line forces stay as read.
TEST(WeldBlocks, Version4NoticeOnlyForTwoWelds)
{
  Refresh_Mode = 0;
  for (const char *name : {"weld_conn_v4.dat", "weld_conn_v4_one_weld.dat"}) {
    SCOPED_TRACE(name);
    const bool two = std::string(name) == "weld_conn_v4.dat";
    FILE *f = std::fopen(Test_Data_Path(name).c_str(), "r");
    ASSERT_NE(f, nullptr);
    Weld_Conn_Record r;
    Init_Weld_Conn(&r);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Weld_Conn(f, &r), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    std::fclose(f);
    EXPECT_EQ(r.Side, two ? 0 : 1);
    EXPECT_DOUBLE_EQ(r.F_w_Ed, two ? 600000 : 300000);
    EXPECT_DOUBLE_EQ(r.F_Tau_Par, two ? 200000 : 100000);
    const size_t at = err.find("Nahtwurzel");
    EXPECT_EQ(at != std::string::npos, two);
    if (two) {
      EXPECT_EQ(err.find("Nahtwurzel", at + 1), std::string::npos);   // once per record
    }
  }
}

// A slot weld carries shear only: sigma_perp = 0 and no condition 2. One weld over l_eff = 2 (80 - 40):
// tau_par = 40 kN / 80 mm / 5 mm = 100 N/mm², sigma_1 = sqrt(3) x 100.
TEST_F(Welds, SlotWeldHasNoConditionTwo)
{
  c.Weld.Type = WELD_SLOT;
  c.Weld.Hole_D = 40;
  c.Weld.Hole_L = 80;
  c.Plate_1.T = 10;
  c.V_Par = 40000;
  c.Options = WC_OPT_DIRECTIONAL;
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 2, 0, ""), 0);
  EXPECT_DOUBLE_EQ(c.L_eff, 80.0);
  EXPECT_DOUBLE_EQ(c.Sigma_Perp, 0.0);
  EXPECT_NEAR(c.Tau_Par, 100.0, 1e-9);
  EXPECT_NEAR(c.Sigma_1_w_Ed, std::sqrt(3.0) * 100, 1e-9);
  EXPECT_DOUBLE_EQ(c.Sigma_2_w_Ed, 0.0);
  EXPECT_DOUBLE_EQ(c.F_2w_d, 0.0);
  EXPECT_NEAR(c.U_Max, std::sqrt(3.0) * 100 / 360, 1e-9);
  EXPECT_EQ(list.Text().find("Bedingung 2"), std::string::npos);
}

// Two partial-penetration butt welds at 60°: first at 180° - 60°, then at 60°; at 90° fillet welds
// get one computation without sub-headings.
TEST_F(Welds, AngleSubHeadingsOfButtAndFilletWelds)
{
  c.Weld.Type = WELD_BUTT;
  c.Weld.Full_Penetration = 0;
  c.Weld.A = 3;
  c.Weld.Angle = 60;
  {
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0);
    const std::string text = list.Text();
    const size_t first = text.find(Cp850("Schweißnahtwinkel \xDA = 120.0°:\n"));
    const size_t second = text.find(Cp850("Schweißnahtwinkel \xDA = 60.0°:\n"));
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_DOUBLE_EQ(c.Weld.Angle, 60.0);
  }
  Set_Weld_Defaults(&c.Weld);
  c.Weld.A = 5;
  c.Weld.L_w = 110;
  c.Weld.Full_Length = 0;
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0);
  EXPECT_EQ(list.Text().find(Cp850("Schweißnahtwinkel")), std::string::npos);
}

TEST_F(Welds, CheckOnlyRunGivesTheVerdictOfTheCheck)
{
  c.Options = WC_OPT_CHECK_ONLY;
  {
    Test_List list;
    EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 0);
    EXPECT_DOUBLE_EQ(c.F_w_Rd, 0.0);
    EXPECT_NE(list.Text().find("Nachweis erbracht"), std::string::npos);
  }
  c.Plate_1.T = 3;   // below 4 mm: an input error
  Test_List list;
  EXPECT_EQ(Calc_Weld_Conn(&c, list.file, 1, 0, ""), 1);
  EXPECT_NE(list.Text().find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos);
}

// With the check skipped, plate 2 may have no thickness: without a moment the forces are still
// N / (2 l_eff) = 500 N/mm (U = 500 / (5 x 360 / sqrt 3)); with a moment they cannot be carried.
// Before, 0 / 0 gave NaN forces and the proof passed unnoticed.
TEST_F(Welds, PlateWithoutThicknessNeverPasses)
{
  c.Skip_Check = 1;
  c.L_eff = 100;
  c.Plate_2.T = 0;
  EXPECT_EQ(Calc_Weld_Conn(&c, nullptr, 0, 0, ""), 0);
  EXPECT_NEAR(c.F_w_Ed, 500000, 1e-6);
  EXPECT_NEAR(c.U_Max, 500 / (5 * 360 / std::sqrt(3.0)), 1e-9);
  c.M_Par = 1000;
  Test_List list;
  Calc_Weld_Conn(&c, list.file, 1, 0, "");
  EXPECT_GT(c.U_Max, 1.0);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850("Tragfähigkeit nicht gewährleistet !!")), std::string::npos);
  EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos);
  double U_max = 0;
  EXPECT_DOUBLE_EQ(Rate_Utilisation(std::nan(""), 1.0, &U_max), 1000.0);
  EXPECT_DOUBLE_EQ(U_max, 1000.0);
}

// Printed input of a weld connection: plate forces of two welds (totals), the one-sided variants, line forces
// as totals over l_eff = 110 - 2 x 5 = 100 mm (100 N/mm x 100 mm = 10 kN) or per length (1.00 kN/cm), stresses.
TEST_F(Welds, PrintedInputByLoadKind)
{
  c.M_Par = 2000;   // N·m
  {
    Test_List list;
    Print_Weld_Conn(&c, list.file, 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l\xCE\\w\xCEr = 110.0 mm\n")),
              std::string::npos);
    EXPECT_NE(text.find("vereinfachtes Verfahren\n"), std::string::npos);
    EXPECT_NE(text.find(Cp850("Bemessungsschnittgrößen im Anschlussblech 2 (gesamt)\n")), std::string::npos);
    EXPECT_NE(text.find("Normalkraft  N\xCE\\Ed\xCEr = 100.00 kN\n"), std::string::npos);
    EXPECT_NE(text.find("Biegemoment parallel zur Nahtachse  M\xCE\\p,Ed\xCEr = 2.00 kNm\n"), std::string::npos);
    EXPECT_EQ(text.find("Querkraft"), std::string::npos);
  }
  c.Side = 1;
  {
    Test_List list;
    Print_Weld_Conn(&c, list.file, 0);
    EXPECT_NE(list.Text().find(Cp850("beidseitige Schweißnaht, Nachweisführung nur für die linke Seite\n")), std::string::npos);
  }
  c.Options = WC_OPT_DIRECTIONAL | WC_OPT_ECCENTRIC;
  {
    Test_List list;
    Print_Weld_Conn(&c, list.file, 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find("richtungsbezogenes Verfahren\n"), std::string::npos);
    EXPECT_NE(text.find(Cp850("einseitige Schweißnaht (links), Zusatzspannungen aus exzentrischer Belastung berücksichtigen\n")),
              std::string::npos);
  }
  c.Load_Kind = 1;
  c.F_Tau_Par = 100000;   // N/m
  for (double L_w : {110.0, 0.0}) {
    c.Weld.L_w = L_w;
    Test_List list;
    Print_Weld_Conn(&c, list.file, 0);
    EXPECT_NE(list.Text().find(Cp850(std::string("parallel zur Schweißnahtachse \xCES(in der Schweißnahtebene)\xCEr  "
                                                 "F\xCE\\Ed\xCEr(\xD6\xCE\\p\xCEr) = ") +
                                     (L_w > 0 ? "10.00 kN\n" : "1.00 kN/cm\n"))),
              std::string::npos);
  }
  c.Load_Kind = 2;
  c.Options = 0;
  c.Side = 0;
  c.Sigma_w_Ed = 120;
  Test_List list;
  Print_Weld_Conn(&c, list.file, 0);
  EXPECT_NE(list.Text().find(Cp850("Bemessungsspannung in der Schweißnaht (gesamt)  \xCC\xCE\\w,Ed\xCEr = 120.00 N/mm²\n")),
            std::string::npos);
}

}  // namespace
