// Scripted sessions of the four element pages: a value typed into a field reaches the record in
// the record's units, the proof computed afterwards agrees with the hand calculations of the
// element fixtures, break leaves the record byte for byte as it was, and each page matches its
// golden screenshot.
#include <cstring>
#include <string>
#include "element_fixtures.h"
#include "element_page_host.h"
#include "elementcheck/element_check_run.h"
#include "fastener/bolt_proof.h"
#include "support/golden.h"

namespace {

void Bolt_To(Bolt_Conn_Record *r) { Bolt_Conn_to_Sheet_Units(r); }
void Bolt_From(Bolt_Conn_Record *r) { Bolt_Conn_from_Sheet_Units(r); }
void Weld_To(Weld_Conn_Record *r) { Weld_Conn_to_Sheet_Units(r); }
void Weld_From(Weld_Conn_Record *r) { Weld_Conn_from_Sheet_Units(r); }
void TStub_To(TStub_Record *r) { TStub_to_Sheet_Units(r); }
void TStub_From(TStub_Record *r) { TStub_from_Sheet_Units(r); }
void Compr_To(TStub_Compr_Record *r) { TStub_Compr_to_Sheet_Units(r); }
void Compr_From(TStub_Compr_Record *r) { TStub_Compr_from_Sheet_Units(r); }

// A click on an empty place of the page ends the walk through the fields; a screenshot of the page after the typing, compared with its golden, then OK or break.
const std::string Click_Nowhere = "click 965 684\n";

std::string Shot_Then(const std::string &golden, const std::string &end)
{
  return Click_Nowhere + "screenshot " + golden + "\n" + end;
}

struct Page_Session : Element_Check_Test {
  void SetUp() override
  {
    Element_Check_Test::SetUp();
    setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
  }
  void TearDown() override
  {
    unsetenv("EXEC");
    Element_Check_Test::TearDown();
  }
  void Expect_Shot(const std::string &golden)
  {
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path(golden + ".png"), golden));
    std::remove(Scratch_Path(golden + ".png").c_str());
  }
};

// Category A lap joint: plate 1 typed as 10 mm over 8, F_v,Ed as 50 kN over 40: the record gets
// 10 mm and 50 000 N, and the proof is that of the fixture: F_b,Rd = 73.94 kN, U = 0.676.
TEST_F(Page_Session, BoltedConnectionTypedValuesReachTheRecord)
{
  r.Bolt_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  r.Bolt_Conn.Plate_1.T = 8;
  r.Bolt_Conn.F_v_Ed = 40000;
  Link_Bolt_Conn(&r);
  Bolt_Conn_Record &b = r.Bolt_Conn;
  EXPECT_EQ(Edit_Element_Page(PAGE_BOLT, &b, Bolt_To, Bolt_From,
                              [&](int area, Bolt_Conn_Record &e) {
                                return Type_Into(area, &e.Plate_1.T, "10") + Type_Into(area, &e.F_v_Ed, "50") +
                                       Shot_Then("element_page_bolt", Host_Ok);
                              }),
            PAGE_HOST_OK);
  Expect_Shot("element_page_bolt");
  EXPECT_EQ(b.Plate_1.T, 10.0);
  EXPECT_EQ(b.F_v_Ed, 50000.0);
  EXPECT_EQ(b.Options & BC_OPT_THREAD_IN_SHEAR, BC_OPT_THREAD_IN_SHEAR);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(b.Results[BC_F_V_RD], 98000, 1e-6);
  EXPECT_NEAR(b.Results[BC_F_B_RD_1], 73943.80, 0.01);
  EXPECT_NEAR(r.U_Max, 0.676189, 1e-6);
}

TEST_F(Page_Session, BreakLeavesTheBoltedConnectionAsItWas)
{
  r.Bolt_Check_On = 1;
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_C);
  r.Bolt_Conn.Bolt.Given_Preload = 123456.0;
  Link_Bolt_Conn(&r);
  Bolt_Conn_Record &b = r.Bolt_Conn;
  Bolt_Conn_Record before;
  std::memcpy(&before, &b, sizeof b);
  EXPECT_EQ(Edit_Element_Page(PAGE_BOLT, &b, Bolt_To, Bolt_From,
                              [&](int area, Bolt_Conn_Record &e) {
                                return Type_Into(area, &e.Plate_1.T, "12") + Type_Into(area, &e.F_v_Ed, "1") +
                                       Host_Break;
                              }),
            PAGE_HOST_BREAK);
  EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
}

// Fillet welds by the directional method: N typed as 100 kN: sigma_perp = tau_perp = 70.71 N/mm²,
// U = 141.42 / 360 = 0.393 (the fixture's hand calculation).
TEST_F(Page_Session, WeldConnectionTypedForceReachesTheRecord)
{
  r.Weld_Check_On = 1;
  Set_Fillet_Welds(r.Weld_Conn, 1);
  r.Weld_Conn.N = 80000;
  Link_Weld_Conn(&r);
  Weld_Conn_Record &w = r.Weld_Conn;
  EXPECT_EQ(Edit_Element_Page(PAGE_WELD, &w, Weld_To, Weld_From,
                              [&](int area, Weld_Conn_Record &e) {
                                return Type_Into(area, &e.N, "100") + Shot_Then("element_page_weld", Host_Ok);
                              }),
            PAGE_HOST_OK);
  Expect_Shot("element_page_weld");
  EXPECT_NEAR(w.N, 100000.0, 1e-9);
  EXPECT_EQ(w.Options & WC_OPT_DIRECTIONAL, WC_OPT_DIRECTIONAL);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(r.Weld_Conn.Sigma_Perp, 70.7106781, 1e-6);
  EXPECT_NEAR(r.U_Max, 141.4213562 / 360.0, 1e-6);
}

// Column flange typed as t_f = 20 mm over 10, F_t,Ed as 120 kN: mode 2 governs with
// F_T,Rd = 323.07 kN, U = 240 / 323.07 (the fixture's hand calculation).
TEST_F(Page_Session, TStubTypedThicknessAndForceReachTheRecord)
{
  r.TStub_Check_On = 1;
  Set_Column_Flange(r.TStub, 10);
  r.TStub.F_t_Ed[0] = 100000;
  Link_TStub(&r);
  TStub_Record &t = r.TStub;
  EXPECT_EQ(Edit_Element_Page(PAGE_TSTUB, &t, TStub_To, TStub_From,
                              [&](int area, TStub_Record &e) {
                                return Type_Into(area, &e.Flange.T, "20") + Type_Into(area, &e.F_t_Ed[0], "120") +
                                       Shot_Then("element_page_tstub", Host_Ok);
                              }),
            PAGE_HOST_OK);
  Expect_Shot("element_page_tstub");
  EXPECT_EQ(t.Flange.T, 20.0);
  EXPECT_EQ(t.F_t_Ed[0], 120000.0);
  EXPECT_EQ(t.N_B, 1);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(r.TStub.F_T_Rd, 323074.074, 1e-3);
  EXPECT_NEAR(r.U_Max, 240000 / 323074.074, 1e-6);
}

// Base plate with F_C,Ed typed as 150 kN: F_C,Rd = 243.05 kN, U = 0.617 (the fixture's).
TEST_F(Page_Session, BasePlateTypedForceReachesTheRecord)
{
  r.TStub_Compr_Check_On = 1;
  Set_Base_Plate(r.TStub_Compr);
  r.TStub_Compr.F_C_Ed = 90000;
  Link_TStub_Compr(&r);
  TStub_Compr_Record &c = r.TStub_Compr;
  EXPECT_EQ(Edit_Element_Page(PAGE_TSTUB_COMPR, &c, Compr_To, Compr_From,
                              [&](int area, TStub_Compr_Record &e) {
                                return Type_Into(area, &e.F_C_Ed, "150") + Shot_Then("element_page_tstub_compr", Host_Ok);
                              }),
            PAGE_HOST_OK);
  Expect_Shot("element_page_tstub_compr");
  EXPECT_NEAR(c.F_C_Ed, 150000.0, 1e-9);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(r.TStub_Compr.F_C_Rd, 243048.245, 1e-3);
  EXPECT_NEAR(r.U_Max, 150000 / 243048.245, 1e-6);
}

TEST_F(Page_Session, BreakLeavesTheTStubAsItWas)
{
  r.TStub_Check_On = 1;
  Set_Column_Flange(r.TStub, 20);
  Link_TStub(&r);
  TStub_Record &t = r.TStub;
  TStub_Record before;
  std::memcpy(&before, &t, sizeof t);
  EXPECT_EQ(Edit_Element_Page(PAGE_TSTUB, &t, TStub_To, TStub_From,
                              [](int area, TStub_Record &e) { return Type_Into(area, &e.F_t_Ed[0], "300") + Click_Nowhere + Host_Break; }),
            PAGE_HOST_BREAK);
  EXPECT_EQ(std::memcmp(&before, &t, sizeof t), 0);
}

}  // namespace
