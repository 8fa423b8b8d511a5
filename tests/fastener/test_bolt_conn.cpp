// Bolted connection of two S235 plates: shear, bearing (k_1, alpha_b of end and inner bolts), tension,
// punching, slip and block tearing against hand calculations to EN 1993-1-8; input check; data-file block.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "base/datafile.h"
#include "fastener/bolt_conn.h"
#include "fastener/bolt_resist.h"
#include "fastener_test_util.h"

namespace {

// Checks the resistances, input check, printing and data-file block of a bolted connection. The
// fixture builds one valid connection of two 10 mm S235 plates with an M20 10.9 HV bolt. A test
// changes single fields, re-runs Check_Bolt when a bolt index has changed so that the derived
// strengths and sizes follow, and then calls a Calc function. These return 0 or 1 as status and
// leave their values in the Results array, from which the helpers Bearing and Shear read. The
// partial factors are only linked by pointer, so they have to be present before any resistance is
// calculated.
class BoltConn : public Quiet_Fastener_Test {
protected:
  Bolt_Conn_Record c;
  // The connection borrows this record through its Gamma_M pointer. The order is gamma_M0, M2, M3,
  // M7; M2 and M3 are both 1.25, so only M0 and M7 stand out in an expected value.
  Gamma_M_Record g = Make_Gamma(1.0, 1.25, 1.25, 1.1);
  void SetUp() override
  {
    Quiet_Fastener_Test::SetUp();
    Init_Bolt_Conn(&c);
    Set_Bolt_Defaults(&c.Bolt);   // M20 10.9 HV, d0 = 22
    Set_S235_Plate(&c.Plate_1, 10);
    Set_S235_Plate(&c.Plate_2, 10);
    // These distances give the values used throughout: alpha_b = 40 / (3 x 22) = 0.606 and k_1 =
    // 2.8 x 30 / 22 - 1.7 = 2.118, so F_b,Rd = 73.94 kN.
    c.E1_1 = c.E1_2 = 40;
    c.P1 = 70;
    c.E2 = 30;
    c.P2 = 60;
    c.Gamma_M = &g;
    // A fatal failure in SetUp keeps the test body from running, so no test works on a connection
    // that is already refused.
    ASSERT_EQ(Check_Bolt_Conn(&c, nullptr, 0), 0);
  }
  // Each plate has its own result slot, and the argument selects both the calculation and the slot
  // read back.
  double Bearing(int plate = 1)
  {
    EXPECT_EQ(Calc_Bolt_Conn_Bearing(&c, nullptr, 0, plate), 0);
    return c.Results[plate == 2 ? BC_F_B_RD_2 : BC_F_B_RD_1];
  }
  // Calculates anew at each call, so a test can change a field and compare again without clearing
  // the old result.
  double Shear()
  {
    EXPECT_EQ(Calc_Bolt_Conn_Shear(&c, nullptr, 0), 0);
    return c.Results[BC_F_V_RD];
  }
};

TEST_F(BoltConn, ShearResistancePerShearPlane)
{
  // Shank in the shear plane: 0.6 x 314.16 x 1000 / 1.25 = 150 796 N. The thread option switches
  // to A_s = 245 and, for 10.9, to alpha_v = 0.5.
  EXPECT_NEAR(Shear(), 0.6 * (M_PI / 4 * 400) * 1000 / 1.25, 1e-6);
  c.Options |= BC_OPT_THREAD_IN_SHEAR;
  EXPECT_NEAR(Shear(), 98000.0, 1e-6);   // alpha_v 0.5 for 10.9
  c.Bolt.Class_Index = 5;
  // Without this check the record would keep f_ub = 1000 of the former class; with 8.8 the result
  // is 94 080 N.
  Check_Bolt(&c.Bolt, nullptr, 0);
  EXPECT_NEAR(Shear(), 0.6 * 245 * 800 / 1.25, 1e-6);   // alpha_v 0.6 for 8.8
}

TEST_F(BoltConn, LongJointReduction)
{
  // The reduction begins at 15 d = 300 mm and falls by 1 over 200 d = 4000 mm, hence 0.975 at 400
  // mm. At 1500 mm the formula gives 0.7 and the lower bound 0.75 takes over.
  c.L_j = 400;   // beta_Lf = 1 - (400 - 300) / 4000
  EXPECT_NEAR(Shear(), 0.6 * (M_PI / 4 * 400) * 1000 / 1.25 * 0.975, 1e-6);
  c.L_j = 1500;  // 0.7, limited to 0.75
  EXPECT_NEAR(Shear(), 0.6 * (M_PI / 4 * 400) * 1000 / 1.25 * 0.75, 1e-6);
}

TEST_F(BoltConn, M12WithTwoMillimetreClearance)
{
  c.Bolt.Size_Index = 4;
  c.Bolt.Class_Index = 5;
  c.Bolt.Hole_Type = 1;
  c.Bolt.Hole_Extra = 2;
  Check_Bolt(&c.Bolt, nullptr, 0);
  // Starting from 0 makes sure that the 0.85 really comes from the call.
  double factor = 0;
  EXPECT_EQ(Get_Bolt_M12_Shear_Factor(&c.Bolt, &factor), 1);
  EXPECT_DOUBLE_EQ(factor, 0.85);
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Shear(&c, list.file, 1), 0);
  // 0.6 x 113.1 x 800 / 1.25 = 43 429 N, reduced by 0.85 to 36 915 N.
  EXPECT_NEAR(c.Results[BC_F_V_RD], 0.6 * (M_PI / 4 * 144) * 800 / 1.25 * 0.85, 1e-6);
  EXPECT_NE(list.Text().find(Cp850("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Abminderungsfaktor 0.85")),
            std::string::npos);
  c.Bolt.Class_Index = 0;
  Check_Bolt(&c.Bolt, nullptr, 0);
  // For class 4.6 the function still returns 1, but with the factor 1.0; the return value alone
  // does not tell whether anything is reduced.
  EXPECT_EQ(Get_Bolt_M12_Shear_Factor(&c.Bolt, &factor), 1);
  EXPECT_DOUBLE_EQ(factor, 1.0);
}

TEST_F(BoltConn, OversizeHoleCarriesNoShearAndLessBearing)
{
  // Taken before the hole is changed, as the reference for the last comparison.
  const double normal = Bearing();
  c.Bolt.Hole_Type = 1;
  c.Bolt.Hole_Extra = 4;
  Check_Bolt(&c.Bolt, nullptr, 0);
  // The oversize hole yields a shear resistance of exactly 0 with status 0, so it is a result and
  // not an error.
  EXPECT_EQ(Shear(), 0.0);
  // d0 = 24 changes alpha_b and k_1 as well: recompute by hand.
  const double alpha_b = 40.0 / 72.0, k_1 = 2.8 * 30 / 24 - 1.7;
  // alpha_b = 40 / 72 = 0.556 and k_1 = 1.8 multiply to 1.0, so the value is 0.8 x 57 600 = 46 080
  // N against 73 944 N with the normal hole.
  EXPECT_NEAR(Bearing(), 0.8 * k_1 * alpha_b * 360 * 20 * 10 / 1.25, 1e-6);
  EXPECT_LT(Bearing(), normal);
}

// Plate 1 (end bolts, e1 = 40) and plate 2 (inner bolts, e1 = 0): alpha_b and k_1 of Table 3.4.
struct Bearing_Case { const char *name; double e1, p1, e2, p2, f_ub, k_1, alpha_b; };

TEST_F(BoltConn, BearingOfEndAndInnerBolts)
{
  // A distance of 0 means that it does not exist and drops out of the minimum. The inner bolt has
  // alpha_b = 70 / 66 - 0.25 = 0.811. With wide pitches the formulas give 2.78 and 4.66, which are
  // cut to alpha_b = 1.0 and k_1 = 2.5.
  const Bearing_Case cases[] = {
    {"end bolt", 40, 70, 30, 60, 1000, 2.8 * 30 / 22 - 1.7, 40.0 / 66},
    {"inner bolt", 0, 70, 0, 60, 1000, 1.4 * 60 / 22 - 1.7, 70.0 / 66 - 0.25},
    {"inner row, edge across", 0, 70, 30, 0, 1000, 2.8 * 30 / 22 - 1.7, 70.0 / 66 - 0.25},
    {"wide pitch", 0, 200, 0, 100, 1000, 2.5, 1.0},
    {"no distances", 0, 0, 0, 0, 1000, 2.5, 1.0},
  };
  for (const Bearing_Case &k : cases) {
    SCOPED_TRACE(k.name);
    c.E1_1 = k.e1;
    c.P1 = k.p1;
    c.E2 = k.e2;
    c.P2 = k.p2;
    EXPECT_NEAR(Bearing(), k.k_1 * k.alpha_b * 360 * 20 * 10 / 1.25, 1e-6);
  }
}

// Without e1 and p1 there is no alpha_d, yet Table 3.4 still limits alpha_b to f_ub/f_u:
//   4.6 bolt (f_ub = 400) in an S355 plate (f_u = 510 for t <= 40 mm, EN 1993-1-1 Table 3.1):
//   alpha_b = min(400/510, 1.0) = 0.784; k_1 = 2.5 (no e2, p2);
//   F_b,Rd = k_1 alpha_b f_u d t / gamma_M2 = 2.5 x (400/510) x 510 x 20 x 10 / 1.25 = 160.0 kN
//   (alpha_b = 1.0 would give 204.0 kN, more than the bolt material carries).
//   10.9 bolt in the same plate: f_ub/f_u = 1000/510 > 1, alpha_b = 1.0, F_b,Rd = 204.0 kN.
TEST_F(BoltConn, BearingWithoutEndOrPitchKeepsStrengthRatio)
{
  const struct { const char *name; int class_index; double F_b_Rd; } cases[] = {
    {"4.6 in S355", 0, 2.5 * (400.0 / 510.0) * 510 * 20 * 10 / 1.25},
    {"10.9 in S355", 6, 2.5 * 1.0 * 510 * 20 * 10 / 1.25},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    c.Bolt.Class_Index = k.class_index;
    c.Bolt.HV = 0;
    Check_Bolt(&c.Bolt, nullptr, 0);
    // Only the tensile strength is raised to that of S355, since the bearing of a bolt uses f_u
    // and not f_y.
    c.Plate_1.Material.Fu = 510;
    c.E1_1 = c.P1 = c.E2 = c.P2 = 0;
    EXPECT_NEAR(Bearing(), k.F_b_Rd, 1e-6);
  }
  // Relies on the 10.9 case being the last in the table: its result is still in the record after
  // the loop.
  EXPECT_NEAR(c.Results[BC_F_B_RD_1] / 1000, 204.0, 1e-9);
  c.Bolt.Class_Index = 0;
  Check_Bolt(&c.Bolt, nullptr, 0);
  EXPECT_NEAR(Bearing() / 1000, 160.0, 1e-9);
  Test_List list;
  // Detail level 2 adds the line with the candidates for alpha_b; 400 / 510 prints as 0.78.
  Calc_Bolt_Conn_Bearing(&c, list.file, 2, 1);
  EXPECT_NE(list.Text().find(Cp850("in Kraftrichtung wirkend:  \xBA\xCE\\b\xCEr = 0.78  (der kleinste Wert von  "
                                   "f\xCE\\ub\xCEr/f\xCE\\u\xCEr = 0.78  oder  1.0)\n")),
            std::string::npos);
}

TEST_F(BoltConn, BearingClass88IsAbout739kN)
{
  c.Bolt.Class_Index = 5;
  Check_Bolt(&c.Bolt, nullptr, 0);
  const double F = Bearing();
  // f_ub / f_u = 800 / 360 is above 1, so the end distance governs as for 10.9 and the bolt class
  // does not change the bearing value.
  EXPECT_NEAR(F, (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 360 * 20 * 10 / 1.25, 1e-6);
  EXPECT_NEAR(F / 1000, 73.9, 0.05);
}

TEST_F(BoltConn, BearingInSlotsAndSingleLap)
{
  const double normal = Bearing();
  c.Bolt.Controlled_Preload = 1;
  c.Bolt.Hole_Type = 2;
  c.Bolt.Hole_Extra = 10;
  Check_Bolt(&c.Bolt, nullptr, 0);
  // Hole type 2 reduces bearing by 0.6, from 73.94 to 44.37 kN.
  EXPECT_NEAR(Bearing(), 0.6 * (2.8 * 30 / 22 - 1.7) * (40.0 / 66) * 360 * 20 * 10 / 1.25 * 1.0, 1e-6);
  c.Bolt.Hole_Type = 3;
  // For hole type 3 the share is a percentage of the round-hole bearing: 0 gives no resistance, 50
  // gives half.
  c.Slot_Bearing_Share = 0;
  EXPECT_EQ(Bearing(), 0.0);
  c.Slot_Bearing_Share = 50;
  EXPECT_GT(Bearing(), 0.0);
  // A slot parallel to the force keeps d0 = d + 2 mm: half of the round-hole value.
  EXPECT_NEAR(Bearing(), 0.5 * normal, 1e-6);

  // The slot and preload settings would carry over into the single-lap case, so the bolt is set up
  // afresh.
  Set_Bolt_Defaults(&c.Bolt);
  Check_Bolt(&c.Bolt, nullptr, 0);
  c.Options |= BC_OPT_SINGLE_LAP_ONE_ROW;
  c.P1 = 0;
  c.E1_1 = 100;   // alpha_b = 1.0
  c.E2 = 0;
  c.P2 = 0;       // k_1 = 2.5: k_1 alpha_b = 2.5 -> 1.5
  // The single-lap limit acts on the product k_1 alpha_b, not on one factor: 2.5 becomes 1.5,
  // which gives 86 400 N.
  EXPECT_NEAR(Bearing(), 1.5 * 360 * 20 * 10 / 1.25, 1e-6);
  EXPECT_GT(normal, 0.0);
}

TEST_F(BoltConn, PinBearing)
{
  Init_Bolt(&c.Bolt);
  c.Bolt.Kind = BOLT_KIND_PIN;
  c.Bolt.Material_Index = 0;   // f_y 340
  c.Bolt.Pin_D = 30;
  Check_Bolt(&c.Bolt, nullptr, 0);
  c.Plate_1.T = 20;
  // A pin follows another formula: 1.5 f_y d t / gamma_M0 with the lower yield strength, here 235
  // of the plate against 340 of the pin, gives 211 500 N.
  EXPECT_NEAR(Bearing(), 1.5 * 235 * 30 * 20 / 1.0, 1e-6);
}

TEST_F(BoltConn, TensionPunchingSlip)
{
  EXPECT_EQ(Calc_Bolt_Conn_Tension(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_T_RD], 0.9 * 1000 * 245 / 1.25, 1e-6);

  c.Shear_Planes = 2;
  EXPECT_EQ(Calc_Bolt_Conn_Punching(&c, nullptr, 0), 0);
  // The punching diameter is the mean of 32 and 35.03, that is 33.515 mm; the result is about
  // 181.9 kN.
  EXPECT_NEAR(c.Results[BC_B_P_RD], 0.6 * M_PI * ((32 + 35.03) / 2) * 10 * 360 / 1.25, 1e-6);

  // Single shear: plate 1 with t f_u = 3600 < 3920 governs.
  c.Shear_Planes = 1;
  // The second plate is thinner but stronger: 8 x 490 = 3920 against 10 x 360 = 3600 N/mm.
  // Choosing by thickness alone would pick the wrong plate.
  c.Plate_2.T = 8;
  c.Plate_2.Material.Fu = 490;
  c.Plate_1.Material.Fu = 360;
  EXPECT_EQ(Calc_Bolt_Conn_Punching(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_B_P_RD], 0.6 * M_PI * ((32 + 35.03) / 2) * 10 * 360 / 1.25, 1e-6);

  // Slip needs a controlled preload. F_p,C = 0.7 x 1000 x 245 = 171 500 N, and with friction 0.5
  // and gamma_M3 = 1.25 the resistance is 68 600 N.
  c.Bolt.Controlled_Preload = 1;
  EXPECT_EQ(Calc_Bolt_Conn_Slip(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_P_C], 171500, 1e-6);
  EXPECT_NEAR(c.Results[BC_F_S_RD], 68600, 1e-6);
  c.Forces_Given = 1;
  c.F_t_Ed = 50000;
  // In category E, 0.8 of the tension force is taken off the preload: 0.5 x (171 500 - 40 000) /
  // 1.25 = 52 600 N.
  c.Tension_Cat = BC_CAT_E;
  EXPECT_EQ(Calc_Bolt_Conn_Slip(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_S_RD], 0.5 * (171500 - 0.8 * 50000) / 1.25, 1e-6);
  // The tension goes back to 0 so that only the factor 0.76 of the slotted hole separates the
  // result from 68 600 N.
  c.F_t_Ed = 0;
  c.Bolt.Hole_Type = 3;
  EXPECT_EQ(Calc_Bolt_Conn_Slip(&c, nullptr, 0), 0);
  EXPECT_NEAR(c.Results[BC_F_S_RD], 0.76 * 0.5 * 171500 / 1.25, 1e-6);
  c.Bolt.Hole_Type = 0;
  // A given preload counts only up to the computed one: 160 000 N is used as it stands, 180 000 N
  // is cut to 171 500 N.
  c.Bolt.Given_Preload = 160000;
  Calc_Bolt_Conn_Slip(&c, nullptr, 0);
  EXPECT_NEAR(c.Results[BC_F_P_C], 160000, 1e-6);
  c.Bolt.Given_Preload = 180000;
  Calc_Bolt_Conn_Slip(&c, nullptr, 0);
  EXPECT_NEAR(c.Results[BC_F_P_C], 171500, 1e-6);

  c.Bolt.Controlled_Preload = 0;
  Test_List list;
  EXPECT_EQ(Calc_Bolt_Conn_Slip(&c, list.file, 0), 1);
  EXPECT_NE(list.Text().find("Schraube nicht gleitfest (kontrolliert voll) vorgespannt !!"), std::string::npos);
}

TEST_F(BoltConn, InjectionBoltHasNoTensionHere)
{
  c.Bolt.Kind = BOLT_KIND_INJECTION;
  // The 12.0 is a marker: for an injection bolt the function returns 0 without touching the slot,
  // so a caller finds whatever was there before.
  c.Results[BC_F_T_RD] = 12.0;
  EXPECT_EQ(Calc_Bolt_Conn_Tension(&c, nullptr, 0), 0);
  EXPECT_EQ(c.Results[BC_F_T_RD], 12.0);
}

TEST_F(BoltConn, BlockTearing)
{
  // The shear part, 203 516 N with gamma_M0 = 1.0, is the same in both calls. The first argument
  // affects only the net tension part: 144 000 N in full, or 72 000 N with the factor 0.5.
  const double shear = 10 * 150 * 235 / std::sqrt(3.0);
  EXPECT_NEAR(Calc_Block_Tearing_Resistance(1, 10, 50, 150, 235, 360, 1.0, 1.25, nullptr, 0),
              10 * 50 * 360 / 1.25 + shear, 1e-6);
  EXPECT_NEAR(Calc_Block_Tearing_Resistance(0, 10, 50, 150, 235, 360, 1.0, 1.25, nullptr, 0),
              0.5 * 10 * 50 * 360 / 1.25 + shear, 1e-6);
  // A zero partial factor returns 0 instead of dividing by it.
  EXPECT_EQ(Calc_Block_Tearing_Resistance(1, 10, 50, 150, 235, 360, 0.0, 1.25, nullptr, 0), 0.0);
}

TEST_F(BoltConn, UnlinkedFactorsAreRefused)
{
  // The missing link is reported as status 1; this is the state of each record that has just been
  // read or copied, until its owner links the factors.
  c.Gamma_M = nullptr;
  EXPECT_EQ(Calc_Bolt_Conn_Shear(&c, nullptr, 0), 1);
  EXPECT_EQ(Calc_Bolt_Conn_Bearing(&c, nullptr, 0, 1), 1);
}

TEST_F(BoltConn, PrintedResistancesArePinned)
{
  c.Bolt.Class_Index = 5;
  Check_Bolt(&c.Bolt, nullptr, 0);
  Test_List list;
  // The calculations print as they run, so the three calls into one list give the text searched
  // below: 120.64, 73.94 and 141.12 kN.
  Calc_Bolt_Conn_Shear(&c, list.file, 1);
  Calc_Bolt_Conn_Bearing(&c, list.file, 1, 1);
  Calc_Bolt_Conn_Tension(&c, list.file, 1);
  const std::string text = list.Text();
  const char *T = "\xCE/.\xCEr";
  EXPECT_NE(text.find(Cp850(std::string("Abschertragfähigkeit je Scherfuge F\xCE\\v,Rd\xCEr = \xBA\xCE\\v\xCEr") + T +
                            "f\xCE\\ub\xCEr" + T + "A / \xC0\xCE\\M2\xCEr = 120.64 kN,  \xBA\xCE\\v\xCEr = 0.60\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850(std::string("Lochleibungstragfähigkeit F\xCE\\b,Rd\xCEr = (k\xCE\\1\xCEr") + T +
                            "\xBA\xCE\\b\xCEr" + T + "f\xCE\\u\xCEr" + T + "d" + T +
                            "t) / \xC0\xCE\\M2\xCEr = 73.94 kN,  k\xCE\\1\xCEr = 2.12,  \xBA\xCE\\b\xCEr = 0.61\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850(std::string("Zugtragfähigkeit einer Schraube F\xCE\\t,Rd\xCEr = (k\xCE\\2\xCEr") + T +
                            "f\xCE\\ub\xCEr" + T + "A\xCE\\s\xCEr) / \xC0\xCE\\M2\xCEr = 141.12 kN,  k\xCE\\2\xCEr = 0.90\n")),
            std::string::npos);
}

TEST_F(BoltConn, InputCheck)
{
  // Rivets in category C become category A first.
  Bolt_Conn_Record r = With_Rivet(c);
  r.Shear_Cat = BC_CAT_C;
  r.Tension_Cat = BC_CAT_E;
  // The check rewrites the categories of a rivet, C to A and E to D, and accepts it; a caller has
  // to expect its input to change.
  EXPECT_EQ(Check_Bolt_Conn(&r, nullptr, 0), 0);
  EXPECT_EQ(r.Shear_Cat, BC_CAT_A);
  EXPECT_EQ(r.Tension_Cat, BC_CAT_D);
  // With neither pitch given, the rivet connection is refused.
  r.P1 = r.P2 = 0;
  EXPECT_EQ(Check_Bolt_Conn(&r, nullptr, 0), 1);

  // Class 4.6 in category B fails twice.
  r = c;
  r.Bolt.Class_Index = 0;
  r.Shear_Cat = BC_CAT_B;
  {
    Test_List list;
    // Both messages must appear, so the check goes on after the first error instead of returning
    // at once.
    EXPECT_EQ(Check_Bolt_Conn(&r, list.file, 0), 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find("Kategorie B/C: Fehler Festigkeitsklasse"), std::string::npos);
    EXPECT_NE(text.find("Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"), std::string::npos);
  }
  // User strengths rated 8.8 pass category E.
  r = c;
  r.Bolt.User_Strengths = 1;
  r.Bolt.F_yb = 640;
  r.Bolt.F_ub = 800;
  // 640/800 is rated as class 8.8, and this effective class decides about category E.
  Check_Bolt(&r.Bolt, nullptr, 0);
  r.Tension_Cat = BC_CAT_E;
  EXPECT_EQ(Check_Bolt_Conn(&r, nullptr, 0), 0);
  // Countersunk head deeper than t1 - 1 mm.
  r = c;
  r.Bolt.Countersunk = 1;
  r.Bolt.T_K_S = 10;
  // The limit is 10.5 - 1 = 9.5 mm, less than the head depth of 10 mm.
  r.Plate_1.T = 10.5;
  EXPECT_EQ(Check_Bolt_Conn(&r, nullptr, 0), 1);
}

TEST_F(BoltConn, DistanceLimitsInTheCheck)
{
  // A plain copy keeps the pointer to the partial factors, unlike Copy_Bolt_Conn, and leaves the
  // fixture's connection unchanged for the next case.
  Bolt_Conn_Record r = c;
  r.E1_1 = r.E1_2 = 25;   // 25 < 1.2 x 22 = 26.4
  {
    Test_List list;
    EXPECT_EQ(Check_Bolt_Conn(&r, list.file, 0), 1);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("Minimale Rand- und Lochabstände müssen immer eingehalten werden")), std::string::npos);
    EXPECT_NE(text.find(Cp850("Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden")), std::string::npos);
  }
  r = c;
  r.E1_1 = r.E1_2 = 150;   // above 4 t + 40 = 80 mm: a warning
  {
    Test_List list;
    // Exceeding a maximum leaves the return value at 0 here, although the single-fastener check
    // returns 2 for it; the warning shows only in the list.
    EXPECT_EQ(Check_Bolt_Conn(&r, list.file, 0), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("Randabstand: \xCEte\xCE\\1\xCEr = 150.0 mm > 1.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 26.4 mm,  "
                              "\xCEte\xCE\\1\xCEr = 150.0 mm > 4\xCE/.\xCEr" "t\xCE\\1\xCEr + 40 mm = 80.0 mm  "
                              "\xCE{C 1 40 140 255}\xCEH!!\xCE{C 768}\n")),
              std::string::npos);
    EXPECT_NE(text.find(Cp850("Maximale Rand- und Lochabstände sollten")), std::string::npos);
  }
  r = c;
  r.E1_1 = r.E1_2 = 25;
  // The same 25 mm that was refused above passes once the distance check is switched off.
  r.Distances_Unchecked = 1;
  EXPECT_EQ(Check_Bolt_Conn(&r, nullptr, 0), 0);
}

// The check of a connection block prints its distances as the single fastener does: e_1 = 26.44 mm
// against 1.2 d0 = 26.4 mm lies above it by 0.04 mm, "26.44 > 26.40", not "26.4 > 26.4"; p_1 =
// 48.404 mm against 2.2 d0 = 48.4 mm, "48.404 > 48.400"; within 0.001 mm of 1.2 d0 they print
// alike with "=".
TEST_F(BoltConn, DistanceSignsAreTrueOfTheirFigures)
{
  const struct {
    double e1, p1;
    const char *e1_text, *p1_text;
  } cases[] = {
      {26.44, 48.404, "e\xCE\\1\xCEr = 26.44 mm > 1.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 26.40 mm,  ",
       "p\xCE\\1\xCEr = 48.404 mm > 2.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 48.400 mm,  "},
      {26.4004, 48.4004, "e\xCE\\1\xCEr = 26.4 mm = 1.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 26.4 mm,  ",
       "p\xCE\\1\xCEr = 48.4 mm = 2.2\xCE/.\xCEr" "d\xCE\\0\xCEr = 48.4 mm,  "},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.e1);
    Bolt_Conn_Record r = c;
    // Both end distances are set, as each plate has its own; one left at 40 mm would describe a
    // different connection.
    r.E1_1 = r.E1_2 = k.e1;
    r.P1 = k.p1;
    Test_List list;
    EXPECT_EQ(Check_Bolt_Conn(&r, list.file, 0), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(Cp850("Randabstand: \xCEt") + k.e1_text), std::string::npos) << text;
    EXPECT_NE(text.find(Cp850("Lochabstand: \xCEt") + k.p1_text), std::string::npos) << text;
  }
}

TEST_F(BoltConn, BlockReadsBackWhatItWrote)
{
  c.Shear_Cat = BC_CAT_C;
  c.Slip_Class = 2;
  c.Options = BC_OPT_THREAD_IN_SHEAR | BC_OPT_CONCENTRIC_GROUP;
  c.F_v_Ed = 50000;
  c.Sum_F_v_Ed = 200000;
  c.A_nt = 400;
  c.A_nv = 1500;
  c.Check_Block = 1;
  c.Packing = 1;
  c.T_Packing = 4;
  // Differs from E1_1 = 40, so a block that stored just one end distance would be noticed.
  c.E1_2 = 45;
  c.L_j = 420;
  c.Check_Slip = 0;
  c.Shear_Planes = 2;
  Set_Material_Default(&c.Bolt.Material);
  Text_File in(Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Bolt_Conn(f, &c), 0); }));
  Bolt_Conn_Record r;
  EXPECT_EQ(Read_Bolt_Conn(in.file, &r, 0), 0);
  EXPECT_EQ(Compare_Bolt(&c.Bolt, &r.Bolt), 1);
  EXPECT_EQ(Is_Plate_Equal(&c.Plate_1, &r.Plate_1), 1);
  EXPECT_EQ(r.Shear_Cat, BC_CAT_C);
  EXPECT_EQ(r.Slip_Class, 2);
  EXPECT_EQ(r.Options, c.Options);
  EXPECT_DOUBLE_EQ(r.F_v_Ed, 50000);
  EXPECT_DOUBLE_EQ(r.Sum_F_v_Ed, 200000);
  EXPECT_DOUBLE_EQ(r.A_nv, 1500);
  EXPECT_EQ(r.Packing, 1);
  EXPECT_DOUBLE_EQ(r.T_Packing, 4);
  EXPECT_DOUBLE_EQ(r.E1_2, 45);
  EXPECT_DOUBLE_EQ(r.L_j, 420);
  EXPECT_EQ(r.Check_Slip, 0);
  EXPECT_EQ(r.Shear_Planes, 2);
  EXPECT_EQ(r.Gamma_M, nullptr);   // the owner links again after reading
}

// An M20 10.9 HV bolt is preloadable (EN 1993-1-8 3.1.2: classes 8.8 and 10.9); in tension category D
// the check remarks that category E is usually needed. The preloadable flag is not stored in the
// block: a record just read back must give the same remark as the one that was checked before.
TEST_F(BoltConn, PreloadRemarkAlsoForARecordJustRead)
{
  c.Tension_Cat = BC_CAT_D;
  Set_Material_Default(&c.Bolt.Material);
  Text_File in(Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Bolt_Conn(f, &c), 0); }));
  Bolt_Conn_Record r;
  ASSERT_EQ(Read_Bolt_Conn(in.file, &r, 0), 0);
  // The test depends on this starting state: only with the flag still 0 does the remark prove that
  // the check works it out itself.
  ASSERT_EQ(r.Bolt.Preloadable, 0);
  for (Bolt_Conn_Record *rec : {&c, &r}) {
    Test_List list;
    EXPECT_EQ(Check_Bolt_Conn(rec, list.file, 0), 0);
    EXPECT_NE(list.Text().find("vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich"), std::string::npos);
  }
}

TEST_F(BoltConn, OldBlocksAreConverted)
{
  const std::string path = Test_Data_Path("bolt_conn_v0.dat");
  FILE *f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  Bolt_Conn_Record r;
  // The last argument is 1 for this old block, while the blocks written by the tests are read with
  // 0.
  EXPECT_EQ(Read_Bolt_Conn(f, &r, 1), 0);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(r.Plate_2.T, 10);   // t2 = 20 over both shear planes
  EXPECT_EQ(r.Packing, 1);             // packing thickness 0.2 mm
  EXPECT_DOUBLE_EQ(r.E1_2, r.E1_1);
  EXPECT_EQ(r.Check_Shear, 1);
}

TEST_F(BoltConn, CopyLeavesLinkAndResultsBehind)
{
  c.Results[BC_F_V_RD] = 5;
  c.K2_One = 1;
  Bolt_Conn_Record r;
  // The target is not initialised beforehand, so the copy itself has to set the link, the results
  // and K2_One to their empty values.
  Copy_Bolt_Conn(&c, &r);
  EXPECT_EQ(r.Gamma_M, nullptr);
  EXPECT_EQ(r.Results[BC_F_V_RD], 0.0);
  EXPECT_EQ(r.K2_One, 0);
  EXPECT_DOUBLE_EQ(r.P2, 60);
  // A null source is allowed and resets the target to an initial record instead of leaving the
  // former values.
  Copy_Bolt_Conn(nullptr, &r);
  EXPECT_EQ(r.Shear_Cat, BC_CAT_A);
  EXPECT_DOUBLE_EQ(r.P2, 0);
}

TEST_F(BoltConn, PrintedInputNamesTheSwitchedOnChecks)
{
  c.Shear_Cat = BC_CAT_C;
  // Bearing and net section are switched off so that the heading may name only shear and slip; it
  // follows the switches, not the category alone.
  c.Check_Bearing = 0;
  c.Check_Net = 0;
  Test_List list;
  Print_Bolt_Conn(&c, list.file, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Scherverbindung Kategorie C (Abscheren, Gleiten):\n"), std::string::npos);
  EXPECT_NE(text.find(Cp850("Gleiten:  Gleitflächenklasse A (Reibungszahl \xC6 = 0.50)\n")), std::string::npos);
}

}  // namespace
