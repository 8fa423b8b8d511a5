// The section model built from a section selection record at a position along the member and
// from a filled section description: named, tapered, turned and shifted sections, flat bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "material/profil_table.h"
#include "material/profman.h"
#include "material/section_sel.h"
#include "material/qimport.h"
#include "material/proof_data.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"
#include "material/section_builder.h"
#include "thinwall/stress_tables.h"

namespace {

class Section_Sel_Build : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Shipped_Profile_Table();
    Invalidate_Section_Cache();
    Section_Value_Mask = 0x1E;
    saved_enabled = DWQB_Enabled;
    DWQB_Enabled = 1;   // as after start-up: the extended computation on the real outlines
  }
  void TearDown() override {
    DWQB_Enabled = saved_enabled;
    Invalidate_Section_Cache();
  }
  int saved_enabled = 0;
};

struct Extents {
  double y_min, z_min, y_max, z_max;
};

Extents Model_Extents() {
  Extents e{};
  Get_DWQB_Extents(&e.y_min, &e.z_min, &e.y_max, &e.z_max);
  return e;
}

// A welded I-section 30 × 15 cm (t_w 0.8, t_f 1.2) whose height grows to h_end at the end.
Section_Sel_Record Tapered_I(double h_start, double h_end) {
  const double start[10] = {h_start, 15, 0.8, 1.2, 15, 15, 3, 3, 1.2, 1.2};
  const double end[10] = {h_end, 15, 0.8, 1.2, 15, 15, 3, 3, 1.2, 1.2};
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 5, 100, 0, 1, start, end);
  return s;
}

}  // namespace

TEST_F(Section_Sel_Build, Default_Record_Builds_The_Named_IPE300) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  ASSERT_EQ(Build_Section_Model_At(&s, 0.5, nullptr, 2), 1);
  EXPECT_STREQ(DWQB_Exchange.Name, "IPE300");
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 53.81, 0.005 * 53.81);   // EN 10365
  EXPECT_EQ(Section_Stress.Stress_Mode, 2);
}

// At x = 0.25 of a member tapering from 30 to 50 cm the height is 35 cm.
TEST_F(Section_Sel_Build, Tapered_Member_Is_Built_At_The_Position) {
  Section_Sel_Record s = Tapered_I(30, 50);
  ASSERT_EQ(Build_Section_Model_At(&s, 0.25, nullptr, 1), 1);
  const Extents e = Model_Extents();
  EXPECT_NEAR(e.z_max - e.z_min, 35, 1e-6);
  EXPECT_NEAR(e.y_max - e.y_min, 15, 1e-6);
  // A = 2·15·1.2 + (35 − 2.4)·0.8 = 62.08 cm²
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 62.08, 1e-3);
}

TEST_F(Section_Sel_Build, Transformation_Shifts_The_Section) {
  Section_Sel_Record s = Tapered_I(30, 30);
  ASSERT_EQ(Build_Section_Model_At(&s, 0.5, nullptr, 1), 1);
  const Extents plain = Model_Extents();
  const double shift[3] = {100, -20, 0};
  ASSERT_EQ(Build_Section_Model_At(&s, 0.5, shift, 1), 1);
  const Extents moved = Model_Extents();
  EXPECT_NEAR(moved.y_min, plain.y_min + 100, 1e-6);
  EXPECT_NEAR(moved.z_min, plain.z_min - 20, 1e-6);
}

// A flat bar 10 × 1 cm is built from its closed forms; such sections take the resultant shear
// (mode 1 becomes 5).
TEST_F(Section_Sel_Build, Flat_Bar_From_A_Filled_Description) {
  const double u[10] = {10, 0, 1};
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 5, 100, 10, 0, u, u);
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1];
  ASSERT_EQ(Get_Section_Code_At(&s, 0, &code, &data, name), 1);
  EXPECT_EQ(code.Shape_Code, 11);
  ASSERT_EQ(Build_Section_Model_From_Code(nullptr, &code, &data, name, 1), 1);
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 10, 1e-5);
  EXPECT_EQ(Section_Stress.Stress_Mode, 5);
}

TEST_F(Section_Sel_Build, Sections_That_Cannot_Be_Built_Give_0) {
  Section_Sel_Record unknown;
  Init_Section_Sel(&unknown);
  Init_Section_Sel_Named(&unknown, 5, 100, "XYZ42");
  EXPECT_EQ(Build_Section_Model_At(&unknown, 0.5, nullptr, 1), 0);
  Section_Sel_Record imported;
  Init_Section_Sel(&imported);
  Init_Section_Sel_Imported(&imported, 5, 100, nullptr);   // no section entry
  EXPECT_EQ(Build_Section_Model_At(&imported, 0.5, nullptr, 1), 0);
  EXPECT_EQ(Build_Section_Model_At(nullptr, 0.5, nullptr, 1), 0);
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  EXPECT_EQ(Build_Section_Model_From_Code(nullptr, &code, &data, nullptr, 1), 0);
}
