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
  // The bolted-connection page: the value of field(copy) typed as text and F_v,Ed (for pins F_Ed)
  // as force, screenshot against the golden, OK; then the proof is run on the record.
  void Type_On_Bolt_Page(double *(*field)(Bolt_Conn_Record &), const char *text, const char *force,
                         const std::string &golden)
  {
    r.Bolt_Check_On = 1;
    Link_Bolt_Conn(&r);
    EXPECT_EQ(Edit_Element_Page(PAGE_BOLT, &r.Bolt_Conn, Bolt_To, Bolt_From,
                                [&](int area, Bolt_Conn_Record &e) {
                                  return Type_Into(area, field(e), text) + Type_Into(area, &e.F_v_Ed, force) +
                                         Shot_Then(golden, Host_Ok);
                                }),
              PAGE_HOST_OK);
    Expect_Shot(golden);
  }
};

// Category A lap joint: plate 1 typed as 10 mm over 8, F_v,Ed as 50 kN over 40: the record gets
// 10 mm and 50 000 N, and the proof is that of the fixture: F_b,Rd = 73.94 kN, U = 0.676.
TEST_F(Page_Session, BoltedConnectionTypedValuesReachTheRecord)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  r.Bolt_Conn.Plate_1.T = 8;
  r.Bolt_Conn.F_v_Ed = 40000;
  Type_On_Bolt_Page([](Bolt_Conn_Record &e) { return &e.Plate_1.T; }, "10", "50", "element_page_bolt");
  const Bolt_Conn_Record &b = r.Bolt_Conn;
  EXPECT_EQ(b.Plate_1.T, 10.0);
  EXPECT_EQ(b.F_v_Ed, 50000.0);
  EXPECT_EQ(b.Options & BC_OPT_THREAD_IN_SHEAR, BC_OPT_THREAD_IN_SHEAR);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(b.Results[BC_F_V_RD], 98000, 1e-6);
  EXPECT_NEAR(b.Results[BC_F_B_RD_1], 73943.80, 0.01);
  EXPECT_NEAR(r.U_Max, 0.676189, 1e-6);
}

// Riveted lap joint, category A, one shear plane, rivet steel USt 36 (f_ur = 330 N/mm² of the
// rivet-steel table, the characteristic value of the German annex): d0 typed as 21 mm over 17,
// F_v,Ed as 40 kN over 30. By hand to EN 1993-1-8 Table 3.4:
//   A0 = pi 21² / 4 = 346.36 mm²; F_v,Rd = 0.6 f_ur A0 / gamma_M2 = 0.6 x 330 x 346.36 / 1.25 = 54 863.5 N;
//   alpha_b = min(e1 / 3d0, p1 / 3d0 - 1/4, f_ur / f_u, 1) = min(40/63, 70/63 - 0.25, 330/360, 1) = 0.6349;
//   k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5) = min(2.8 x 30/21 - 1.7, 1.4 x 60/21 - 1.7) = 2.3;
//   F_b,Rd = k1 alpha_b f_u d0 t / gamma_M2 = 2.3 x 0.6349 x 360 x 21 x 10 / 1.25 = 88 320 N;
//   shear governs: U = 40 / 54.86 = 0.729.
TEST_F(Page_Session, RivetedConnectionTypedValuesReachTheRecord)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  Bolt_Conn_Record &b = r.Bolt_Conn;
  b.Bolt.Kind = BOLT_KIND_RIVET;
  b.Bolt.Material_Index = 0;
  b.Bolt.Hole_D = 17;
  b.F_v_Ed = 30000;
  Type_On_Bolt_Page([](Bolt_Conn_Record &e) { return &e.Bolt.Hole_D; }, "21", "40", "element_page_rivet");
  EXPECT_EQ(b.Bolt.Kind, BOLT_KIND_RIVET);
  EXPECT_EQ(b.Bolt.Hole_D, 21.0);
  EXPECT_EQ(b.F_v_Ed, 40000.0);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(b.Results[BC_F_V_RD], 54863.517, 1e-3);
  EXPECT_NEAR(b.Results[BC_F_B_RD_1], 88320.0, 1e-6);
  EXPECT_NEAR(r.U_Max, 40000 / 54863.517, 1e-6);
}

// Pin of strength class 4.8 (f_yp = 340, f_up = 420 N/mm² of the pin-material table, the minimum
// values of ISO 898-1 that the German annex names) through eye-bar 1 (t1 = 15 mm) between two
// eye-bars 2 (t2 = 8 mm), clearance 2 mm between them, S235: d typed as 30 mm over 24, F_Ed as
// 100 kN over 80. By hand to EN 1993-1-8 Table 3.10 (gamma_M0 = 1.0, gamma_M2 = 1.25):
//   shear per plane: F_v,Rd = 0.6 A f_up / gamma_M2 = 0.6 x (pi 30² / 4 = 706.86) x 420 / 1.25 = 142 502.6 N,
//     against F_Ed / 2 = 50 kN: 0.351;
//   bearing: F_b,Rd = 1.5 t d f_y / gamma_M0 (f_y the smaller of eye-bar and pin: 235):
//     eye-bar 1: 1.5 x 15 x 30 x 235 = 158 625 N against 100 kN: 0.630;
//     eye-bar 2: 1.5 x 8 x 30 x 235 = 84 600 N against 50 kN: 0.591;
//   bending (Figure 3.11): M_Ed = F_Ed (b + 4c + 2a) / 8 = 100 000 x (15 + 8 + 16) / 8 = 487 500 Nmm;
//     M_Rd = 1.5 W_el f_yp / gamma_M0 = 1.5 x (pi 30³ / 32 = 2650.72) x 340 = 1 351 866.6 Nmm: 0.361;
//   shear and bending: (50 / 142.50)² + (0.4875 / 1.3519)² = 0.1231 + 0.1300 = 0.253;
//   bearing of eye-bar 1 governs: U = 0.630.
TEST_F(Page_Session, PinnedConnectionTypedValuesReachTheRecord)
{
  Set_Lap_Joint(r.Bolt_Conn, BC_CAT_A);
  Bolt_Conn_Record &b = r.Bolt_Conn;
  b.Bolt.Kind = BOLT_KIND_PIN;
  b.Bolt.Material_Index = 0;
  b.Bolt.Pin_D = 24;
  b.Bolt.Hole_D = 31;
  b.Plate_1.T = 15;
  b.Plate_2.T = 8;
  b.Eye_Clearance = 2;
  b.F_v_Ed = 80000;
  Type_On_Bolt_Page([](Bolt_Conn_Record &e) { return &e.Bolt.Pin_D; }, "30", "100", "element_page_pin");
  EXPECT_EQ(b.Bolt.Pin_D, 30.0);
  EXPECT_EQ(b.F_v_Ed, 100000.0);
  Calc_Element_Check(&r, nullptr);
  EXPECT_NEAR(b.Results[BC_F_V_RD], 142502.643, 1e-3);
  EXPECT_NEAR(b.Results[BC_F_B_RD_1], 158625.0, 1e-6);
  EXPECT_NEAR(b.Results[BC_F_B_RD_2], 84600.0, 1e-6);
  // The record keeps the pin moments in Nm.
  EXPECT_NEAR(b.M_Ed, 487.5, 1e-9);
  EXPECT_NEAR(b.Results[BC_M_RD], 1351.8666, 1e-4);
  EXPECT_NEAR(b.Results[BC_U_VM], 0.2531516, 1e-6);
  EXPECT_NEAR(r.U_Max, 100000 / 158625.0, 1e-6);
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

// Break after typing on the weld page: the weld connection stays byte for byte as it was, also
// its forces whose kN values on the page are not exact (123 456.7 N, 0.1 N).
TEST_F(Page_Session, BreakLeavesTheWeldConnectionAsItWas)
{
  r.Weld_Check_On = 1;
  Set_Fillet_Welds(r.Weld_Conn, 1);
  r.Weld_Conn.N = 123456.7;
  r.Weld_Conn.V_Par = 0.1;
  Link_Weld_Conn(&r);
  Weld_Conn_Record &w = r.Weld_Conn;
  Weld_Conn_Record before;
  std::memcpy(&before, &w, sizeof w);
  EXPECT_EQ(Edit_Element_Page(PAGE_WELD, &w, Weld_To, Weld_From,
                              [](int area, Weld_Conn_Record &e) {
                                return Type_Into(area, &e.Weld.A, "7") + Type_Into(area, &e.N, "1") + Click_Nowhere +
                                       Host_Break;
                              }),
            PAGE_HOST_BREAK);
  EXPECT_EQ(std::memcmp(&before, &w, sizeof w), 0);
}

// Break after typing on the base-plate page: the T-stub in compression stays byte for byte.
TEST_F(Page_Session, BreakLeavesTheBasePlateAsItWas)
{
  r.TStub_Compr_Check_On = 1;
  Set_Base_Plate(r.TStub_Compr);
  r.TStub_Compr.F_C_Ed = 123456.7;
  Link_TStub_Compr(&r);
  TStub_Compr_Record &c = r.TStub_Compr;
  TStub_Compr_Record before;
  std::memcpy(&before, &c, sizeof c);
  EXPECT_EQ(Edit_Element_Page(PAGE_TSTUB_COMPR, &c, Compr_To, Compr_From,
                              [](int area, TStub_Compr_Record &e) {
                                // The force first: a new thickness changes the picture's height
                                // and moves the rows below it.
                                return Type_Into(area, &e.F_C_Ed, "1") + Type_Into(area, &e.Plate.T, "30") +
                                       Click_Nowhere + Host_Break;
                              }),
            PAGE_HOST_BREAK);
  EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0);
}

}  // namespace
