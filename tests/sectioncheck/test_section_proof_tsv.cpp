// Drivers of the partial-internal-forces method: the TSV plates written into the method slot
// for rolled profiles and parametric shapes, the options word, the plastic shape factors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/datafile.h"
#include "material/profil_table.h"
#include "material/profile_check.h"
#include "material/section_sel.h"
#include "sectioncheck/section_proof_tsv.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"

namespace {

struct Section {
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  const float* d() { return data.Method_Data; }
};

class TSV_Driver_Test : public Shipped_Profiles_Test {
 protected:
  Section Named(const char* profile, bool mirrored = false) {
    Section s;
    Section_Sel_Record sel;
    Init_Section_Sel(&sel);
    Init_Section_Sel_Named(&sel, 5, 100, profile);
    sel.Mirrored = mirrored;
    EXPECT_EQ(Get_Section_Code_At(&sel, 0.5, &s.code, &s.data, s.name), 1);
    return s;
  }

  Section Shape(int code, std::initializer_list<float> numbers) {
    Section s;
    s.code.Shape_Code = code;
    s.code.Grade_Id = 5;
    std::memset(s.name, ' ', 4);
    int i = 0;
    for (float n : numbers) s.data.Shape_Numbers[i++] = n;
    return s;
  }
};

TEST_F(TSV_Driver_Test, RolledISectionPlatesAndShapeFactor) {
  Section s = Named("IPE300");
  ASSERT_EQ(Check_TSV(1, &s.code, &s.data, s.name), 3);
  EXPECT_EQ(Get_TSV_Options(&s.code, &s.data), 3 | 0x10 | 0x1000000);
  const float* d = s.d();
  EXPECT_NEAR(d[10], 30 - 1.07, 1e-4);  // h_s = h - t_f: web between the flange mid-planes
  EXPECT_NEAR(d[7], (30 - 1.07) / 2, 1e-4);
  EXPECT_NEAR(d[3], -(30 - 1.07) / 2, 1e-4);
  EXPECT_FLOAT_EQ(d[8], 15);
  EXPECT_NEAR(d[11], 0.71, 1e-5);
  // α_pl,y = 0.9975 M_pl,y/(f_y W_el,y): M_pl of the plates, W_el,y = 557.1 cm³ (published).
  double M_pl = 28.93 * 15 * 1.07 + 28.93 * 28.93 * 0.71 / 4;
  EXPECT_NEAR(d[14], 0.9975 * M_pl / 557.1, 0.01);
  EXPECT_GT(d[15], 1.0);
}

// Within a run of kept values the shape factors of a section are found once and kept: those of
// two sections taken in turn are those computed anew, bit for bit, and stay each section's own
// (their alpha_pl,z differ in the third decimal, so that one taken for the other shows).
TEST_F(TSV_Driver_Test, ShapeFactorsKeptInARunAreThoseComputedAnew) {
  const char* const profiles[] = {"IPE300", "HEB200"};
  float anew[2][2];
  for (int i = 0; i < 2; ++i) {
    Section s = Named(profiles[i]);
    ASSERT_EQ(Check_TSV(1, &s.code, &s.data, s.name), 3);
    anew[i][0] = s.d()[14], anew[i][1] = s.d()[15];
  }
  EXPECT_NE(anew[0][1], anew[1][1]);
  Kept_Profile_Values_Scope run;
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(profiles[i]);
      Section s = Named(profiles[i]);
      ASSERT_EQ(Check_TSV(1, &s.code, &s.data, s.name), 3);
      EXPECT_EQ(std::memcmp(&s.d()[14], anew[i], sizeof anew[i]), 0);
    }
}

// The plates of the section at a joint's cut are kept for the cases of a run: a sequence that
// switches sections, flags, option bits and shape numbers gets from the kept path what Calc_TSV
// computes anew, slot and answer bit for bit; HEB 200 keeps its published A_v = 24.83 cm².
TEST_F(TSV_Driver_Test, KeptPlatesFollowTheSectionOfEachCase) {
  struct Step {
    Section s;
    int flag, bits;
  };
  std::vector<Step> steps = {
      {Named("IPE300"), 1, TSV_EQUIVALENT_PLATES}, {Named("IPE300"), 1, TSV_EQUIVALENT_PLATES},
      {Named("HEB200"), 1, TSV_EQUIVALENT_PLATES}, {Named("IPE300"), 1, TSV_EQUIVALENT_PLATES},
      {Named("IPE300"), 0, 0},                     {Shape(3, {20, 8, 0.6f, 1.0f}), 0, 0},
      {Shape(3, {24, 8, 0.6f, 1.0f}), 0, 0},       {Shape(3, {20, 8, 0.6f, 1.0f}), 0, 0},
      {Named("HEB200"), 1, TSV_EQUIVALENT_PLATES},
  };
  Kept_Profile_Values_Scope run;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    Section anew = steps[i].s, kept = steps[i].s;
    const int expected = Calc_TSV(steps[i].flag, &anew.code, &anew.data, anew.name, steps[i].bits);
    ASSERT_EQ(Calc_TSV_Kept(steps[i].flag, &kept.code, &kept.data, kept.name, steps[i].bits), expected);
    EXPECT_EQ(Get_TSV_Options(&kept.code, &kept.data), Get_TSV_Options(&anew.code, &anew.data));
    EXPECT_EQ(std::memcmp(kept.d(), anew.d(), sizeof anew.data.Method_Data), 0);
  }
  Section heb = Named("HEB200");
  ASSERT_EQ(Calc_TSV_Kept(1, &heb.code, &heb.data, heb.name, TSV_EQUIVALENT_PLATES), 3);
  EXPECT_NEAR(heb.d()[10] * heb.d()[11], 24.83, 0.1);
}

TEST_F(TSV_Driver_Test, EquivalentPlatesKeepAreaShearAreaAndPlasticModulus) {
  Section s = Named("HEB200");
  ASSERT_EQ(Check_TSV_With_Options(1, &s.code, &s.data, s.name, TSV_EQUIVALENT_PLATES), 3);
  const float* d = s.d();
  // A_v = A - 2 b t_f + (t_w + 2 r) t_f = 24.83 cm² (EN 1993-1-1 6.2.6(3)a, published).
  EXPECT_NEAR(d[10] * d[11], 24.83, 0.1);
  EXPECT_NEAR(d[10] * d[11] + 2 * d[8] * d[9], 78.08, 0.3);
  // W_pl,y = A_v h_s/4 + (A - A_v) z_u.
  EXPECT_NEAR(d[10] * d[10] * d[11] / 4 + 2 * d[8] * d[9] * d[7], 642.5, 2.5);
}

TEST_F(TSV_Driver_Test, RolledTSectionWebStartsUnderTheFlange) {
  Section s = Named("T100");
  ASSERT_EQ(Check_TSV(0, &s.code, &s.data, s.name), 3);
  EXPECT_EQ(Get_TSV_Options(&s.code, &s.data) & 0xF, 2);
  const float* d = s.d();
  EXPECT_NEAR(d[5], d[9] / 2, 1e-5);     // web centre at t_f/2
  EXPECT_NEAR(d[10], 10 - d[9], 1e-4);   // height h - t_f
  EXPECT_FLOAT_EQ(d[0], d[4]);           // reference point at the web centre
  EXPECT_FLOAT_EQ(d[1], d[5]);
}

TEST_F(TSV_Driver_Test, ParametricShapes) {
  Section channel = Shape(3, {20, 8, 0.6f, 1.0f});
  ASSERT_EQ(Check_TSV(0, &channel.code, &channel.data, channel.name), 3);
  EXPECT_NEAR(channel.d()[4], (8 - 0.6) / 2, 1e-5);  // web centre at y = (b - s)/2
  EXPECT_NEAR(channel.d()[10], 18, 1e-5);

  Section rhs = Shape(4, {20, 10, 0.5f, 0.5f});
  EXPECT_EQ(Check_TSV(0, &rhs.code, &rhs.data, rhs.name), 2);
  EXPECT_EQ(Get_TSV_Options(&rhs.code, &rhs.data), 0);
  EXPECT_EQ(Check_TSV_With_Options(0, &rhs.code, &rhs.data, rhs.name, TSV_CLOSED_MODELS), 3);
  EXPECT_NEAR(rhs.d()[11], 1.0, 1e-6);  // both webs as one plate

  Section flat = Shape(11, {10, 2});
  ASSERT_EQ(Check_TSV(0, &flat.code, &flat.data, flat.name), 3);
  EXPECT_EQ(Get_TSV_Options(&flat.code, &flat.data) & 0xF, TSV_KIND_RECTANGLE);
  EXPECT_FLOAT_EQ(flat.d()[10], 10);
  EXPECT_FLOAT_EQ(flat.d()[11], 2);

  Section imported = Shape(99, {});
  EXPECT_EQ(Check_TSV(0, &imported.code, &imported.data, imported.name), 2);
  EXPECT_EQ(Check_TSV(0, nullptr, &imported.data, imported.name), 2);
}

TEST_F(TSV_Driver_Test, TurnedFlatBarExchangesItsSides) {
  Section s = Named("FL100X10", true);
  if (s.code.Profile_Number <= 0) GTEST_SKIP() << "flat bar not in the profile table";
  ASSERT_EQ(Check_TSV(0, &s.code, &s.data, s.name), 3);
  EXPECT_GT(s.d()[11], s.d()[10]);
}

TEST_F(TSV_Driver_Test, ApplicabilityAndSmallHelpers) {
  Section channel = Shape(3, {20, 8, 0.6f, 1.0f});
  EXPECT_EQ(Is_TSV_Applicable_Default(&channel.code, &channel.data, channel.name), 1);
  Section angle = Shape(5, {10, 10, 1, 1});
  EXPECT_EQ(Is_TSV_Applicable(&angle.code, &angle.data, angle.name, TSV_CLOSED_MODELS), 0);
  EXPECT_EQ(Is_TSV_Applicable(&angle.code, &angle.data, angle.name, 0), 1);
  const int values[2] = {7, 8};
  EXPECT_EQ(Get_Int_Or_Default(1, values, 2), 8);
  EXPECT_EQ(Get_Int_Or_Default(2, values, 2), 5);
  EXPECT_EQ(Get_Int_Or_Default(-1, values, 2), 5);
}

TEST_F(TSV_Driver_Test, ExtendedMethodSlotNeedsTheEngineSwitch) {
  Section channel = Shape(3, {20, 8, 0.6f, 1.0f});
  Section flat = Shape(11, {10, 2});
  int saved = DWQB_Enabled;
  DWQB_Enabled = 0;
  EXPECT_EQ(Is_TSVEX_Applicable(&channel.code, &channel.data, channel.name), 0);
  EXPECT_EQ(Init_TSVEX_Slot(nullptr, &channel.code, &channel.data, channel.name), 2);
  DWQB_Enabled = 1;
  EXPECT_EQ(Is_TSVEX_Applicable(&channel.code, &channel.data, channel.name), 1);
  EXPECT_EQ(Is_TSVEX_Applicable(&flat.code, &flat.data, flat.name), 0);
  const int source = 0x123;
  EXPECT_EQ(Init_TSVEX_Slot(&source, &channel.code, &channel.data, channel.name), 5);
  EXPECT_EQ(Get_TSVEX_Options(&channel.code, &channel.data), 0x1000123);
  EXPECT_FLOAT_EQ(Get_TSVEX_Data(&channel.code, &channel.data)[1], 1.0f);
  EXPECT_EQ(Init_TSVEX_Slot(nullptr, &flat.code, &flat.data, flat.name), 2);
  DWQB_Enabled = saved;
}

}  // namespace
