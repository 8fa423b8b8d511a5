// Sheet units of the element pages: kN, kN/cm² and cm² on the page, N and mm in the record; the
// option bits on the page globals, bits the page does not know kept; every T-stub row converted and
// the row count held to its 20 places.
#include <cmath>
#include <limits>
#include "element_check_test_util.h"
#include "elementcheck/sheet_units.h"

namespace {

using SheetUnits = Element_Check_Test;

void Set_Bolted(Bolt_Conn_Record &b)
{
  Init_Bolt_Conn(&b);
  Set_Bolt_Defaults(&b.Bolt);
  b.F_v_Ed = 50000;
  b.F_v_Ed_ser = 40000;
  b.Sum_F_v_Ed = 200000;
  b.F_t_Ed = 30000;
  b.F_t_Ed_ser = 20000;
  b.V_eff_Ed = 10000;
  b.N_Ed = 5000;
  b.A_Net = 1500;
  b.Bolts_Per_Row = 3;
}

TEST_F(SheetUnits, BoltedConnectionForcesAreInKilonewtons)
{
  Bolt_Conn_Record b;
  Set_Bolted(b);
  Bolt_Conn_to_Sheet_Units(&b);
  EXPECT_DOUBLE_EQ(b.F_v_Ed, 50);
  EXPECT_DOUBLE_EQ(b.F_v_Ed_ser, 40);
  EXPECT_DOUBLE_EQ(b.Sum_F_v_Ed, 200);
  EXPECT_DOUBLE_EQ(b.F_t_Ed, 30);
  EXPECT_DOUBLE_EQ(b.F_t_Ed_ser, 20);
  EXPECT_DOUBLE_EQ(b.V_eff_Ed, 10);
  EXPECT_DOUBLE_EQ(b.N_Ed, 5);
  EXPECT_DOUBLE_EQ(b.A_Net, 15);        // cm²
  EXPECT_DOUBLE_EQ(b.Bolt.A_s, 2.45);   // cm²
  EXPECT_DOUBLE_EQ(Bolt_Angle_Row_Count_Edit, 3);
  EXPECT_EQ(Bolt_Conn_from_Sheet_Units(&b), 0);
  EXPECT_NEAR(b.F_v_Ed, 50000, 1e-9);
  EXPECT_NEAR(b.Sum_F_v_Ed, 200000, 1e-9);
  EXPECT_NEAR(b.N_Ed, 5000, 1e-9);
  EXPECT_NEAR(b.A_Net, 1500, 1e-9);
  EXPECT_NEAR(b.Bolt.A_s, 245, 1e-9);
  EXPECT_EQ(b.Bolts_Per_Row, 3);
}

// Tension categories D (4) and E (5) are 1 and 2 on the page; "--" (0) stays 0.
TEST_F(SheetUnits, TensionCategoryOnThePage)
{
  struct { int stored, on_page, chosen, back; } cases[] = {{5, 2, 0, 0}, {5, 2, 1, 4}, {4, 1, 2, 5}, {0, 0, 0, 0}};
  for (const auto &c : cases) {
    Bolt_Conn_Record b;
    Set_Bolted(b);
    b.Tension_Cat = c.stored;
    Bolt_Conn_to_Sheet_Units(&b);
    EXPECT_EQ(b.Tension_Cat, c.on_page);
    b.Tension_Cat = c.chosen;
    Bolt_Conn_from_Sheet_Units(&b);
    EXPECT_EQ(b.Tension_Cat, c.back);
  }
}

// Options 0x841 (bits 0, 6, 11): the page edits bits 6 and 11 through its globals; bit 0 and the
// pin and separation-layer bits are not on the page and come back as they were.
TEST_F(SheetUnits, BoltOptionsThePageDoesNotKnowAreKept)
{
  Bolt_Conn_Record b;
  Set_Bolted(b);
  b.Options = 0x841 | BC_OPT_SEPARATION_LAYER | BC_OPT_PIN_NO_SHEAR;
  Bolt_Conn_to_Sheet_Units(&b);
  EXPECT_EQ(Bolt_Thread_In_Shear_Plane, 0);
  EXPECT_EQ(Bolt_Group_Symmetric, 1);
  EXPECT_EQ(Bolt_Plate2_Without_Proof, 1);
  EXPECT_EQ(Bolt_Plate1_Without_Proof, 0);
  Bolt_Conn_from_Sheet_Units(&b);
  EXPECT_EQ(b.Options, 0x841 | BC_OPT_SEPARATION_LAYER | BC_OPT_PIN_NO_SHEAR);
  // What the page changes comes back: thread on, symmetric group off.
  Bolt_Conn_to_Sheet_Units(&b);
  Bolt_Thread_In_Shear_Plane = 1;
  Bolt_Group_Symmetric = 0;
  Bolt_Conn_from_Sheet_Units(&b);
  EXPECT_EQ(b.Options, 0x809 | BC_OPT_SEPARATION_LAYER | BC_OPT_PIN_NO_SHEAR);
}

// Eye-bar 1 without proof is a pin's option only; the eye-bar geometry option 0 shows as option A.
TEST_F(SheetUnits, PinOptionsAndEyeBarGeometry)
{
  Bolt_Conn_Record b;
  Set_Bolted(b);
  b.Options = BC_OPT_PLATE1_NO_PROOF;
  b.Eye_Option = 0;
  Bolt_Conn_to_Sheet_Units(&b);
  EXPECT_EQ(Bolt_Plate1_Without_Proof, 0);   // a bolt
  EXPECT_EQ(Eye_Bar_Geometry_Check, 0);
  EXPECT_EQ(Eye_Bar_Geometry_Option, 1);
  Eye_Bar_Geometry_Check = 1;
  Eye_Bar_Geometry_Option = 2;
  Bolt_Conn_from_Sheet_Units(&b);
  EXPECT_EQ(b.Options & BC_OPT_PLATE1_NO_PROOF, 0);
  EXPECT_EQ(b.Eye_Option, 2);
  b.Bolt.Kind = BOLT_KIND_PIN;
  b.Options = BC_OPT_PLATE1_NO_PROOF;
  Bolt_Conn_to_Sheet_Units(&b);
  EXPECT_EQ(Bolt_Plate1_Without_Proof, 1);
  EXPECT_EQ(Eye_Bar_Geometry_Check, 1);
  EXPECT_EQ(Eye_Bar_Geometry_Option, 2);
}

// Bolts per row of the angle check: 2.95 counts as 3; a value that no int holds is kept in range.
TEST_F(SheetUnits, AngleBoltsPerRowFromTheEdit)
{
  struct { double edited; int expected; } cases[] = {{2.95, 3}, {0.0, 1}, {1e300, 999}, {NAN, 3}};
  for (const auto &c : cases) {
    Bolt_Conn_Record b;
    Set_Bolted(b);
    Bolt_Conn_to_Sheet_Units(&b);
    Bolt_Angle_Row_Count_Edit = c.edited;
    Bolt_Conn_from_Sheet_Units(&b);
    EXPECT_EQ(b.Bolts_Per_Row, c.expected) << c.edited;
  }
}

// A, A_s in cm² and F_p,C in kN on the page; a slotted hole shows its whole length
// d + clearance + extension = 20 + 2 + 5 = 27 mm; 30 mm edited gives an extension of 8 mm.
TEST_F(SheetUnits, BoltPageUnitsAndSlotLength)
{
  Bolt_Record bolt;
  Set_Bolt_Defaults(&bolt);
  bolt.Given_Preload = 150000;
  bolt.Hole_Type = 2;
  bolt.Hole_Extra = 5;
  Convert_Bolt_To_Page_Units(&bolt);
  EXPECT_NEAR(bolt.A, M_PI, 1e-12);
  EXPECT_DOUBLE_EQ(bolt.A_s, 2.45);
  EXPECT_DOUBLE_EQ(bolt.Given_Preload, 150);
  EXPECT_DOUBLE_EQ(Bolt_Slot_Length, 27);
  Bolt_Slot_Length = 30;
  Convert_Bolt_From_Page_Units(&bolt);
  EXPECT_NEAR(bolt.A, 100 * M_PI, 1e-9);
  EXPECT_NEAR(bolt.A_s, 245, 1e-9);
  EXPECT_NEAR(bolt.Given_Preload, 150000, 1e-9);
  EXPECT_NEAR(bolt.Hole_Extra, 8, 1e-12);
  // A normal hole keeps its stored extension.
  bolt.Hole_Type = 0;
  Convert_Bolt_To_Page_Units(&bolt);
  Bolt_Slot_Length = 99;
  Convert_Bolt_From_Page_Units(&bolt);
  EXPECT_NEAR(bolt.Hole_Extra, 8, 1e-12);
}

void Set_Welded(Weld_Conn_Record &w, double l_w)
{
  Init_Weld_Conn(&w);
  Set_Weld_Defaults(&w.Weld);
  w.Weld.A = 5;
  w.Weld.L_w = l_w;
  w.Weld.Full_Length = 0;
  w.N = 100000;
  w.M_Par = 2000;   // N·m
  w.V_Perp = 30000;
  w.Sigma_Perp = 70;
  w.Tau_Par = 40;
  w.F_Sigma_Perp = 500000;   // N/m
  w.F_w_Ed = 250000;
}

// Forces and moments x 0.001 (kN, kNm), stresses x 0.1 (kN/cm²); the root forces of a fillet weld of
// l_w = 110 mm for its whole effective length l = l_w - 2a = 100 mm: 500 000 N/m x 100 mm x 1e-6 =
// 50 kN; without a weld length per length, 500 000 N/m x 1e-5 = 5 kN/cm.
TEST_F(SheetUnits, WeldConnectionUnits)
{
  struct { double l_w, F_sigma, F_w; } cases[] = {{110, 50, 25}, {0, 5, 2.5}};
  for (const auto &c : cases) {
    Weld_Conn_Record w;
    Set_Welded(w, c.l_w);
    Weld_Conn_to_Sheet_Units(&w);
    EXPECT_DOUBLE_EQ(w.N, 100);
    EXPECT_DOUBLE_EQ(w.M_Par, 2);
    EXPECT_DOUBLE_EQ(w.V_Perp, 30);
    EXPECT_DOUBLE_EQ(w.Sigma_Perp, 7);
    EXPECT_DOUBLE_EQ(w.Tau_Par, 4);
    EXPECT_NEAR(w.F_Sigma_Perp, c.F_sigma, 1e-9);
    EXPECT_NEAR(w.F_w_Ed, c.F_w, 1e-9);
    Weld_Conn_from_Sheet_Units(&w);
    EXPECT_NEAR(w.N, 100000, 1e-9);
    EXPECT_NEAR(w.M_Par, 2000, 1e-9);
    EXPECT_NEAR(w.Sigma_Perp, 70, 1e-9);
    EXPECT_NEAR(w.F_Sigma_Perp, 500000, 1e-6);
    EXPECT_NEAR(w.F_w_Ed, 250000, 1e-6);
  }
}

// Bits 3 and 5 are on the page; the other option bits (skip the weld checks, check only) stay.
TEST_F(SheetUnits, WeldOptionsThePageDoesNotKnowAreKept)
{
  Weld_Conn_Record w;
  Set_Welded(w, 110);
  w.Options = WC_OPT_DIRECTIONAL | WC_OPT_SKIP_WELD_CHECKS | WC_OPT_CHECK_ONLY;
  Weld_Conn_to_Sheet_Units(&w);
  EXPECT_EQ(Weld_Method_Directional, 1);
  EXPECT_EQ(Weld_Eccentricity_Stresses, 0);
  Weld_Method_Directional = 0;
  Weld_Eccentricity_Stresses = 1;
  Weld_Conn_from_Sheet_Units(&w);
  EXPECT_EQ(w.Options, WC_OPT_ECCENTRIC | WC_OPT_SKIP_WELD_CHECKS | WC_OPT_CHECK_ONLY);
}

// Two rows stored; on the page the count goes to 3 and row 3 gets 15 kN. All 20 places are in kN
// while on the page, so row 3 comes back as 15 000 N, like rows 1 and 2.
TEST_F(SheetUnits, TStubRowsAddedOnThePageComeBackInNewtons)
{
  TStub_Record t;
  Init_TStub(&t);
  Set_Bolt_Defaults(&t.Bolt);
  t.N_B = 2;
  t.N_Sr = 2;
  t.F_t_Ed[0] = 100000;
  t.F_t_Ed[1] = 80000;
  t.F_t_Ed[2] = 60000;   // a row beyond the count keeps its value through the round trip
  TStub_to_Sheet_Units(&t);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[0], 100);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[2], 60);
  EXPECT_DOUBLE_EQ(TStub_Row_Count_Edit, 2);
  EXPECT_EQ(TStub_Four_Bolts, 0);
  TStub_Row_Count_Edit = 3;
  t.F_t_Ed[2] = 15;
  TStub_Four_Bolts = 1;
  TStub_from_Sheet_Units(&t);
  EXPECT_EQ(t.N_B, 3);
  EXPECT_EQ(t.N_Sr, 4);
  EXPECT_NEAR(t.F_t_Ed[0], 100000, 1e-9);
  EXPECT_NEAR(t.F_t_Ed[1], 80000, 1e-9);
  EXPECT_NEAR(t.F_t_Ed[2], 15000, 1e-9);
  // Fewer rows: the forces of the dropped rows stay in newtons too.
  TStub_to_Sheet_Units(&t);
  TStub_Row_Count_Edit = 1;
  TStub_from_Sheet_Units(&t);
  EXPECT_EQ(t.N_B, 1);
  EXPECT_NEAR(t.F_t_Ed[2], 15000, 1e-9);
}

// The count is the edit + 0.1 truncated (3.95 is 4), held to the 20 rows the forces have; an edit
// that is no number keeps the stored count.
TEST_F(SheetUnits, TStubRowCountIsHeldToTwentyRows)
{
  struct { double edited; int expected; } cases[] = {{3.95, 4}, {20.0, 20}, {25.0, 20}, {0.0, 1}, {-7.0, 1}, {1e300, 20}, {NAN, 2}};
  for (const auto &c : cases) {
    TStub_Record t;
    Init_TStub(&t);
    Set_Bolt_Defaults(&t.Bolt);
    t.N_B = 2;
    TStub_to_Sheet_Units(&t);
    TStub_Row_Count_Edit = c.edited;
    TStub_from_Sheet_Units(&t);
    EXPECT_EQ(t.N_B, c.expected) << c.edited;
  }
}

TEST_F(SheetUnits, CompressionForceInKilonewtons)
{
  TStub_Compr_Record c;
  Init_TStub_Compr(&c);
  c.F_C_Ed = 150000;
  c.C_1 = 40;
  TStub_Compr_to_Sheet_Units(&c);
  EXPECT_DOUBLE_EQ(c.F_C_Ed, 150);
  EXPECT_DOUBLE_EQ(c.C_1, 40);
  TStub_Compr_from_Sheet_Units(&c);
  EXPECT_NEAR(c.F_C_Ed, 150000, 1e-9);
}

}  // namespace
