// Profile in the section model: grade ids of materials, user grades "frei", the selection
// records of named and parametrised profiles, and extreme stresses checked by σ = N/A + M·z/I.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/datafile.h"
#include "base/kept_values.h"
#include "material/material.h"
#include "material/profil_table.h"
#include "material/profile.h"
#include "material/profile_library.h"
#include "material/profile_model.h"
#include "material/profman.h"
#include "material/section_sel.h"
#include "thinwall/steel_grades.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"
#include "material/section_builder.h"

namespace {

class Profile_Model_Test : public Shipped_Profiles_Test {
 protected:
  // The user grades "frei" registered here must not reach the tests of the grade list.
  void TearDown() override {
    Shipped_Profiles_Test::TearDown();
    Invalidate_Section_Cache();
    Clear_Steel_Grades();
  }
};

Profile_Record Named(const char* name) {
  Profile_Record p;
  Init_Profile(&p);
  Set_Material_Default(&p.Material);
  Set_Profile_By_Name(&p, name);
  return p;
}

Profile_Record Welded_I(double h, double t_w, double b_o, double t_o, double b_u, double t_u) {
  Profile_Record p;
  Init_Profile(&p);
  Set_Material_Default(&p.Material);
  p.Kind = 0;
  p.Shape_Type = 4;
  p.H = h, p.T_W = t_w, p.B_FO = b_o, p.T_FO = t_o, p.B_FU = b_u, p.T_FU = t_u;
  p.Rolled = 0;
  return p;
}

void Set_User_Values(Material_Record* m, double f_y, double f_u) {
  m->User_Values = 1;
  m->Fy = f_y;
  m->Fu = f_u;
}

TEST_F(Profile_Model_Test, Grade_Ids_Of_Table_Grades) {
  Material_Record m;
  Set_Material_Default(&m);          // EN S235 -> steel-grade table row 5 of the EN table
  EXPECT_EQ(Get_Material_Steel_Grade_Id(&m), 5 + 0x10000);
  m.Grade_Index = 28;                // a stainless row has no table grade
  m.Kind = 1;
  EXPECT_EQ(Get_Material_Steel_Grade_Id(&m), 28);
  m.Kind = 2;                        // aluminium
  EXPECT_EQ(Get_Material_Steel_Grade_Id(&m), -1);
  EXPECT_EQ(Get_Material_Steel_Grade_Id(nullptr), -1);
}

TEST_F(Profile_Model_Test, User_Values_Become_The_User_Grade_Frei) {
  Profile_Record p = Named("IPE300");
  Set_User_Values(&p.Material, 300, 450);
  ASSERT_NE(Build_Profile_DWQB_Section(&p, 0), nullptr);
  const int id = Get_Material_Steel_Grade_Id(&p.Material);
  EXPECT_EQ(id, 0x18000 | 101);
  const Steel_Grade_Record* grade = Get_Steel_Grade(id);
  EXPECT_STREQ(grade->Name, "frei");
  EXPECT_DOUBLE_EQ(grade->Fy, 300);
  EXPECT_DOUBLE_EQ(grade->Fu, 450);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy(id, 60), 300);   // also above the 40 mm limit
  // A second profile with other user values updates the same grade.
  Profile_Record q = Named("HEA300");
  Set_User_Values(&q.Material, 320, 470);
  ASSERT_NE(Build_Profile_DWQB_Section(&q, 0), nullptr);
  EXPECT_EQ(Get_Material_Steel_Grade_Id(&q.Material), id);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade(id)->Fy, 320);
  EXPECT_STREQ(Get_Steel_Grade(id)->Name, "frei");
}

TEST_F(Profile_Model_Test, Kind_1_User_Values_Take_Grade_100) {
  Profile_Record p = Named("IPE300");
  p.Material.Kind = 1;
  Set_User_Values(&p.Material, 280, 430);
  ASSERT_NE(Build_Profile_DWQB_Section(&p, 0), nullptr);
  EXPECT_EQ(Get_Material_Steel_Grade_Id(&p.Material), 0x8000 | 100);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade(0x8000 | 100)->Fy, 280);
}

TEST_F(Profile_Model_Test, Stainless_EN_Grade_Is_Treated_As_User_Grade) {
  Profile_Record p = Named("IPE300");
  p.Material.Grade_Index = PROFILE_MODEL_STAINLESS_INDEX;
  p.Material.Fy = 230;
  p.Material.Fu = 540;
  ASSERT_NE(Build_Profile_DWQB_Section(&p, 0), nullptr);
  const int id = Get_Material_Steel_Grade_Id(&p.Material);
  EXPECT_EQ(id, 0x18000 | 101);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade(id)->Fy, 230);
}

TEST_F(Profile_Model_Test, Named_Profile_Builds_IPE300) {
  Profile_Record p = Named("IPE300");
  const Section_Sel_Record* s = Build_Profile_DWQB_Section(&p, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Parametrised, 0);
  EXPECT_STREQ(s->Name, "IPE300");
  EXPECT_EQ(s->Aux_Number, 100);
  EXPECT_EQ(s->Grade_Id, 5 + 0x10000);
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 53.81, 0.005 * 53.81);
}

// Types and uniform sets of parametrised profiles (cm).
struct Shape_Case {
  int variant;
  Profile_Record profile;
  int type;
  double U[4];   // U0..U3 read back from the selection
};

TEST_F(Profile_Model_Test, Parametrised_Profiles_Get_Their_Selection_Type) {
  Profile_Record flat;
  Init_Profile(&flat);
  Set_Material_Default(&flat.Material);
  flat.Kind = 0, flat.Shape_Type = 1, flat.H = 100, flat.T_W = 10;
  const Shape_Case cases[] = {
      {0, Welded_I(300, 8, 150, 12, 150, 12), 0, {30, 15, 0.8, 1.2}},
      {0, flat, 10, {10, 10, 1, 1}},
      {2, flat, 1, {10, 1, 0.5, 0.001}},
      {3, flat, 1, {10, 1, 0.001, 5}},
  };
  for (const Shape_Case& c : cases) {
    const Section_Sel_Record* s = Build_Profile_DWQB_Section(&c.profile, c.variant);
    ASSERT_NE(s, nullptr) << c.type;
    EXPECT_EQ(s->Type, c.type);
    EXPECT_EQ(s->Parametrised, 1);
    double start[10], end[10];
    Get_Section_Sel_Dims(s, start, end);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(start[i], c.U[i], 1e-9) << c.type << " U" << i;
  }
}

TEST_F(Profile_Model_Test, Unequal_Flanges_Pass_As_Type_12) {
  Profile_Record p = Welded_I(400, 10, 200, 20, 160, 15);
  const Section_Sel_Record* s = Build_Profile_DWQB_Section(&p, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Type, 12);
  double start[10], end[10];
  Get_Section_Sel_Dims(s, start, end);
  EXPECT_NEAR(start[0], 40, 1e-9);    // h
  EXPECT_NEAR(start[2], 1.0, 1e-9);   // t_w
  EXPECT_NEAR(start[4], 20, 1e-9);    // b_fo
  EXPECT_NEAR(start[5], 16, 1e-9);    // b_fu
  EXPECT_NEAR(start[8], 2.0, 1e-9);   // t_fo
  EXPECT_NEAR(start[9], 1.5, 1e-9);   // t_fu
  // A = 20·2 + 16·1.5 + 1·(40 − 3.5) = 100.5 cm²
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 100.5, 0.005 * 100.5);
}

TEST_F(Profile_Model_Test, Unknown_Shape_Code_Gives_No_Section) {
  Profile_Record p = Welded_I(300, 8, 150, 12, 150, 12);
  p.Shape_Type = 0;
  EXPECT_EQ(Build_Profile_DWQB_Section(&p, 0), nullptr);
  p.Shape_Type = 18;
  EXPECT_EQ(Build_Profile_DWQB_Section(&p, 0), nullptr);
}

TEST_F(Profile_Model_Test, No_Forces_Give_Zero_Without_A_Build) {
  Invalidate_Section_Cache();
  Profile_Record p = Named("IPE300");
  double out[4] = {9, 9, 9, 9};
  EXPECT_EQ(Calc_Profile_DWQB_Stresses(&p, 0, 0.0005, 0, 0, 0, 0, 0, 0, &out[0], &out[1], &out[2], &out[3]), 0);
  for (double v : out) EXPECT_EQ(v, 0);
  EXPECT_EQ(Get_Cached_Section_Key()->Key_Type, SECTION_KEY_NONE);
}

// The stress points lie on the outline of IPE 300 (h = 30 cm); the normal stresses take the
// section values of the profile table, root fillets included (EN 1993-1-1 6.2.1(5)):
// A = 53.81 cm², I_y = 8356 cm⁴ (the plates alone would give 51.88 cm² and 7999 cm⁴).
TEST_F(Profile_Model_Test, Stresses_Of_IPE300_Under_N_And_M_y) {
  Profile_Record p = Named("IPE300");
  double s_max, s_min, tau, alpha;
  // M_y = 100 kNm: σ = 10000 kNcm · 15 cm / 8356 cm⁴ = 17.951 kN/cm² = 179.51 N/mm².
  ASSERT_EQ(Calc_Profile_DWQB_Stresses(&p, 0, 100, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &tau, &alpha), 0);
  EXPECT_NEAR(s_max, 179.51, 0.002 * 179.51);
  EXPECT_NEAR(s_min, -179.51, 0.002 * 179.51);
  EXPECT_NEAR(alpha, 0, 1e-9);
  // N = 100 kN tension: σ = 100 / 53.81 = 1.8584 kN/cm² = 18.58 N/mm² everywhere.
  ASSERT_EQ(Calc_Profile_DWQB_Stresses(&p, 100, 0, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &tau, nullptr), 0);
  EXPECT_NEAR(s_max, 18.58, 0.002 * 18.58);
  EXPECT_NEAR(s_min, 18.58, 0.002 * 18.58);
  EXPECT_NEAR(tau, 0, 1e-6);
}

TEST_F(Profile_Model_Test, Unbuildable_Profile_Gives_1) {
  Profile_Record p = Welded_I(300, 8, 150, 12, 150, 12);
  p.Shape_Type = 0;
  double s_max = 9;
  EXPECT_EQ(Calc_Profile_DWQB_Stresses(&p, 10, 0, 0, 0, 0, 0, 0, 0, &s_max, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(s_max, 0);
}

// A further case takes the section model of the profile it was built for; every other profile,
// variant or build in between makes it anew. In a sequence that switches between profiles each
// result equals the one computed with nothing kept (every model built fresh), and two of them
// are checked by hand with the profile table's I_y (root fillets included) at the outer faces,
// M_y = 100 kNm = 10000 kNcm:
// IPE 300 (see above): σ = 10000 · 15 / 8356 = 17.951 kN/cm² = 179.51 N/mm².
// HE 200 A: h = 19 cm, I_y = 3692 cm⁴; σ = 10000 · 9.5 / 3692 = 25.731 kN/cm² = 257.31 N/mm².
TEST_F(Profile_Model_Test, Kept_Model_Follows_The_Profile_Of_Each_Case) {
  const Profile_Record ipe = Named("IPE300"), hea = Named("HEA200");
  const Profile_Record welded = Welded_I(300, 8, 150, 12, 150, 12);
  Profile_Record flat;
  Init_Profile(&flat);
  Set_Material_Default(&flat.Material);
  flat.Kind = 0, flat.Shape_Type = 1, flat.H = 100, flat.T_W = 10;
  const Profile_Record* sequence[] = {&ipe, &ipe, &hea, &ipe, &welded, &welded, &hea, &ipe};
  auto sigma_max = [](const Profile_Record* p) {
    double s_max = 0;
    EXPECT_EQ(Calc_Profile_DWQB_Stresses(p, 0, 100, 0, 0, 0, 0, 0, 0, &s_max, nullptr, nullptr, nullptr), 0);
    return s_max;
  };
  // The variants of a flat bar are different models of the same profile record.
  auto I_y_of = [](const Profile_Record* p, int variant) {
    EXPECT_NE(Build_Profile_DWQB_Section(p, variant), nullptr);
    return DWQB_Exchange.DWQB_Section_Result[DWQB_I_Y];
  };
  const bool keep = Keep_Computed_Values;
  Keep_Computed_Values = false;
  double fresh[8];
  for (int i = 0; i < 8; ++i) fresh[i] = sigma_max(sequence[i]);
  const double fresh_flat[3] = {I_y_of(&flat, 2), I_y_of(&flat, 3), I_y_of(&flat, 2)};
  Keep_Computed_Values = true;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sigma_max(sequence[i]), fresh[i]) << "case " << i;
  EXPECT_EQ(I_y_of(&flat, 2), fresh_flat[0]);
  EXPECT_EQ(I_y_of(&flat, 3), fresh_flat[1]);
  EXPECT_EQ(I_y_of(&flat, 3), fresh_flat[1]);
  EXPECT_EQ(I_y_of(&flat, 2), fresh_flat[2]);
  // A model built in between by another caller straight in the engine is not taken for the kept one.
  EXPECT_EQ(sigma_max(&ipe), fresh[0]);
  Section_Sel_Record other;
  Init_Section_Sel(&other);
  Init_Section_Sel_Named(&other, 5, 100, "HEA200");
  EXPECT_EQ(Build_Section_Model_At(&other, 0.5, nullptr, 2), 1);
  EXPECT_EQ(sigma_max(&ipe), fresh[0]);
  Keep_Computed_Values = keep;
  EXPECT_NE(fresh_flat[0], fresh_flat[1]);
  EXPECT_NEAR(fresh[0], 179.51, 0.002 * 179.51);
  EXPECT_NEAR(fresh[2], 257.31, 0.002 * 257.31);
}

}  // namespace
