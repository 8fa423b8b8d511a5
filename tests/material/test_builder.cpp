// Section-model builder and its cache; section given by values; imported sections; the
// stress tables of the section built last.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "material/profil_table.h"
#include "material/profman.h"
#include "support/files.h"
#include "support/profile_records.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_outline.h"
#include "material/section_builder.h"
#include "thinwall/stress_tables.h"

namespace {

// The builder reads only the profile number and the shape code of a section code.
Section_Code_Record Code_Of(int profile_number, int shape_code) {
  Section_Code_Record code{};
  code.Profile_Number = profile_number;
  code.Shape_Code = shape_code;
  return code;
}

Section_Name_Record Name_Of(const char* name, char sign = ' ') {
  Section_Name_Record r;
  std::memset(&r, ' ', sizeof r);
  r.Sign = sign;
  std::memcpy(r.Name, name, std::strlen(name));
  return r;
}

class Builder_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Shipped_Profile_Table();
    Invalidate_Section_Cache();
    Section_Value_Mask = 0x1E;
    saved_enabled = DWQB_Enabled;
    // The plain computation unless a test asks for the extended one: tests before may have left
    // it switched on.
    DWQB_Enabled = 0;
  }
  // The engine-wide switches go back to what the other tests of the engine expect.
  void TearDown() override {
    DWQB_Enabled = saved_enabled;
    Reset_DWQB();
    Invalidate_Section_Cache();
  }
  int saved_enabled = 0;
};

TEST_F(Builder_Test, Named_Profile_Takes_The_Table_Values_And_Is_Cached) {
  Section_Code_Record code = Code_Of(1, 0);
  Section_Name_Record name = Name_Of("IPE300");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, nullptr, 2, nullptr, nullptr), 0);
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  EXPECT_NEAR(r[DWQB_A], 53.81, 0.005 * 53.81);
  EXPECT_STREQ(DWQB_Exchange.Name, "IPE300");
  EXPECT_EQ(Section_Stress.Stress_Mode, 2);
  EXPECT_EQ(Section_Stress.Part_Count, 5);
  const DWQB_Node_Record* first = First_DWQB_Node();
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, nullptr, 3, nullptr, nullptr), 0);
  EXPECT_EQ(First_DWQB_Node(), first);          // not built again
  EXPECT_EQ(Section_Stress.Stress_Mode, 3);
  const double zero[3] = {0, 0, 0};
  ASSERT_EQ(Build_Section_Model(zero, &code, &name, nullptr, 3, nullptr, nullptr), 0);
  EXPECT_EQ(First_DWQB_Node(), first);          // (0, 0, 0) is no transformation
}

// A model moved or replaced by another caller must not be taken for the cached section.
TEST_F(Builder_Test, Moved_Or_Replaced_Model_Is_Built_Again) {
  Section_Code_Record code = Code_Of(0, 1);
  Section_Numbers_Record n{{30, 15, 0.71f, 1.07f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  double y_min, z_min, y_max, z_max;
  Get_DWQB_Extents(&y_min, &z_min, &y_max, &z_max);
  const double shift[3] = {100, 0, 0};
  Transform_DWQB_Model(shift);
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  double y2_min, z2_min, y2_max, z2_max;
  Get_DWQB_Extents(&y2_min, &z2_min, &y2_max, &z2_max);
  EXPECT_NEAR(y2_min, y_min, 1e-9);
  Reset_DWQB();
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_NE(First_DWQB_Node(), nullptr);
}

TEST_F(Builder_Test, Failed_Build_Stays_Failed_Until_Invalidated) {
  Section_Code_Record code = Code_Of(1, 0);
  Section_Name_Record name = Name_Of("XYZ42");
  FILE* msg = std::tmpfile();
  EXPECT_GT(Build_Section_Model_Default(&code, &name, nullptr, 1, nullptr, msg), 0);
  EXPECT_EQ(File_Bytes(msg), " Profil nicht bekannt.\n");
  EXPECT_EQ(Section_Stress.Stress_Mode, 0);
  EXPECT_EQ(Build_Section_Model_Default(&code, &name, nullptr, 1, nullptr, msg), 1);
  Invalidate_Section_Cache();
  EXPECT_GT(Build_Section_Model_Default(&code, &name, nullptr, 1, nullptr, msg), 0);
  std::fclose(msg);
}

// An unknown flat bar is not built with zero values.
TEST_F(Builder_Test, Unknown_Flat_Bar_Fails) {
  Section_Code_Record code = Code_Of(1, 0);
  Section_Name_Record name = Name_Of("FL999X1");
  FILE* msg = std::tmpfile();
  EXPECT_NE(Build_Section_Model_Default(&code, &name, nullptr, 1, nullptr, msg), 0);
  EXPECT_EQ(File_Bytes(msg), " Profil nicht bekannt.\n");
  std::fclose(msg);
  Section_Name_Record known = Name_Of("FL100X10");
  EXPECT_EQ(Build_Section_Model_Default(&code, &known, nullptr, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Stress_Mode, 5);   // bars take the resultant shear
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 10.0, 1e-5);
}

// A flat bar 10 cm high and 2 cm wide by its closed forms. Under mode 3 the shear stress is the
// elastic maximum of a rectangle, τ = 1.5·V/A = V/(2A/3): V_z = 20 kN gives 1.5 kN/cm².
// Saint-Venant torsion (series): I_t = t³h/3·(1 − 192t/(π⁵h)·Σ tanh(iπh/2t)/i⁵)
// = 23.305 cm⁴ for h/t = 5 (tables: 0.291·h·t³ = 23.28 cm⁴).
TEST_F(Builder_Test, Flat_Bar_By_Closed_Forms) {
  Section_Code_Record code = Code_Of(0, 11);
  Section_Numbers_Record n{{10, 2}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 3, nullptr, nullptr), 0);
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  EXPECT_NEAR(r[DWQB_A], 20, 1e-5);
  EXPECT_NEAR(r[DWQB_I_Y], 2 * 1000 / 12.0, 1e-3);
  EXPECT_NEAR(r[DWQB_Z_MAX] - r[DWQB_Z_MIN], 10, 1e-5);
  Calc_Section_Part_Stresses(0, 0, 20, 0, 0, 0, 0, 0);
  EXPECT_NEAR(Section_Stress.Extremes[3], 1.5, 1e-5);
  EXPECT_EQ(Section_Stress.Point_Count, 2);
  // The same bar for a spatial proof: four corner points with torsion, not the two cached ones.
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Point_Count, 4);
  EXPECT_EQ(Section_Stress.Stress_Mode, 5);
  EXPECT_NEAR(r[DWQB_I_T], 23.3053, 0.001);
}

// Flat and round bars by closed formulas take the shear stress of their own shear area in every
// mode, the resultant shear of modes 5 to 7 included (a request in mode 1 is stored as mode 5).
// Tube 20 cm across, 1 cm wall: A = π (10² - 9²) = 59.690 cm², A_s = A/2, so V = 100 kN gives
// τ = 2 V/A = 3.351 kN/cm²; the exact V S/(I 2t) with S = 2/3 (10³ - 9³) = 180.67 cm³ and
// I = π/4 (10⁴ - 9⁴) = 2701.0 cm⁴ is 100 x 180.67/(2701.0 x 2) = 3.344 kN/cm², so A/2 stays on the
// safe side by 0.2 % (1.5 V/A = 2.513 would be 25 % low). In mode 7 (the spatial proof of shape 12)
// V_y = 60 and V_z = 80 kN give the same resultant of 100 kN. Solid round bar 4 cm across:
// A = 12.566 cm², A_s = 3A/4, V = 10 kN gives 4 V/(3 A) = 1.061 kN/cm² (exact). Flat bar 10 x 2 cm:
// A_s = 2A/3, V = 20 kN gives 1.5 V/A = 1.5 kN/cm² (exact) in every mode.
TEST_F(Builder_Test, Bars_Take_Their_Own_Shear_Area_In_Every_Mode) {
  struct Case {
    int shape;
    float n1, n2;
    int mode;
    double V_y, V_z, tau;
  } cases[] = {
      {12, 20, 18, 1, 0, 100, 200 / (M_PI * 19)},   {12, 20, 18, 3, 0, 100, 200 / (M_PI * 19)},
      {12, 20, 18, 7, 60, 80, 200 / (M_PI * 19)},   {12, 4, 0, 1, 0, 10, 4 * 10 / (3 * M_PI * 4)},
      {11, 10, 2, 1, 0, 20, 1.5},                   {11, 10, 2, 3, 0, 20, 1.5},
  };
  for (const Case& c : cases) {
    Section_Code_Record code = Code_Of(0, c.shape);
    Section_Numbers_Record n{{c.n1, c.n2}};
    Section_Name_Record name = Name_Of("");
    ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, c.mode, nullptr, nullptr), 0);
    Calc_Section_Part_Stresses(0, c.V_y, c.V_z, 0, 0, 0, 0, 0);  // largest |τ| in slot 7
    EXPECT_NEAR(Section_Stress.Extremes[7], c.tau, 1e-4) << c.shape << " " << c.n1 << " mode " << c.mode;
  }
}

// Section given by values: A = 100 cm², I = 10000 cm⁴, W = 1000 cm³ up and down.
// σ = N/A ± M/W: 100 kN and 1000 kNcm give 2 and 0 kN/cm².
TEST_F(Builder_Test, Section_Given_By_Values) {
  Section_Code_Record code = Code_Of(0, -1);
  Section_Numbers_Record n{{0.01f, 1e-4f, 1e-3f, 1e-3f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 3, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Point_Count, 2);
  EXPECT_EQ(Section_Stress.Part_Count, 0);
  Calc_Section_Part_Stresses(100, 0, 0, 0, 1000, 0, 0, 0);
  EXPECT_NEAR(Section_Stress.Point_Sigma[0], 2.0, 1e-4);
  EXPECT_NEAR(Section_Stress.Point_Sigma[1], 0.0, 1e-4);
  EXPECT_NEAR(Section_Stress.Extremes[1], 2.0, 1e-4);
  EXPECT_EQ(Get_Section_Part_Stresses(0, nullptr, nullptr, nullptr), -2);
}

// The points of a section given by values follow the mode, which is no part of the key: the two
// points of a plane proof carry no V_y, M_z or torsion, so a spatial proof of the same section
// lays its four corner points instead of taking the cached two.
TEST_F(Builder_Test, Section_Given_By_Values_Lays_The_Points_Of_Its_Mode) {
  Section_Code_Record code = Code_Of(0, -1);
  Section_Numbers_Record n{{0.01f, 1e-4f, 1e-3f, 1e-3f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 3, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Point_Count, 2);
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Point_Count, 4);
  EXPECT_EQ(Section_Stress.Stress_Mode, 1);
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 2, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Point_Count, 4);  // still four: taken from the cache
}

// The cache answers only the request its model was built for. A section given by values
// (A = 100 cm², no shear area) for a spatial proof with the resultant shear (mode 5: τ = 1.5 V/A,
// 0.15 kN/cm² under V_z = 10 kN) is laid anew after the same section for mode 1, whose corners take
// V_z by the shear area given (none: τ = 0); mode 6 then takes mode 5's model from the cache.
TEST_F(Builder_Test, Cached_Model_Of_Another_Mode_Is_Not_Taken) {
  Section_Code_Record code = Code_Of(0, -1);
  Section_Numbers_Record n{{0.01f, 1e-4f, 1e-3f, 1e-3f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  Calc_Section_Part_Stresses(0, 0, 10, 0, 0, 0, 0, 0);
  EXPECT_NEAR(Section_Stress.Extremes[3], 0.0, 1e-12);
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 5, nullptr, nullptr), 0);
  Calc_Section_Part_Stresses(0, 0, 10, 0, 0, 0, 0, 0);
  EXPECT_NEAR(Section_Stress.Extremes[3], 1.5 * 10 / 100.0, 1e-6);
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 6, nullptr, nullptr), 0);
  EXPECT_EQ(Section_Stress.Stress_Mode, 6);
  EXPECT_NEAR(Section_Stress.Coef_Vz[0], 1.5 / 100.0, 1e-9);
}

// The switches that shape a model are part of its key: a standard shape built before the value
// mask asks for the shape's own values takes them when built after (I-section h = 30, b = 15,
// t_w = 0.71, t_f = 1.07 cm: W_y = I_y/(h/2) of its thin rectangles), and a model computed
// without the extended computation (outlines, warping,
// plastic model) is computed again with it.
TEST_F(Builder_Test, Cached_Model_Of_Other_Switches_Is_Not_Taken) {
  const double h = 30, b = 15, t_w = 0.71, t_f = 1.07, h_w = h - 2 * t_f, e = (h - t_f) / 2;
  const double I_y = 2 * (b * t_f * t_f * t_f / 12 + b * t_f * e * e) + t_w * h_w * h_w * h_w / 12;
  Section_Code_Record code = Code_Of(0, 1);
  Section_Numbers_Record n{{30, 15, 0.71f, 1.07f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Exchange.Options & DWQB_OPT_GIVEN_ELASTIC, 0);
  Section_Value_Mask = 0x1E01E;
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Exchange.Options & DWQB_OPT_GIVEN_ELASTIC, DWQB_OPT_GIVEN_ELASTIC);
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_W_U_VMAX], I_y / (h / 2), 1e-5 * I_y);
  Section_Value_Mask = 0x1E;
  DWQB_Enabled = 0;
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Model.Extended, 0);
  DWQB_Enabled = 1;
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Model.Extended, 1);
}

TEST_F(Builder_Test, Imported_Section_From_The_Input_File) {
  FILE* f = std::tmpfile();
  std::fputs("#Q000001\n 1 0\n 'Blechträger'\n 4\n 1 0 0\n 2 0 -20\n 3 -10 -20\n 4 10 -20\n 3\n"
             " 1 1 2 1.0\n 2 3 2 1.5\n 3 4 2 1.5\n",
             f);
  Section_Code_Record code = Code_Of(0, 99);
  Section_Name_Record name = Name_Of("#Q000001");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, nullptr, 1, f, nullptr), 0);
  EXPECT_EQ(DWQB_Exchange.Node_Count, 4);
  EXPECT_EQ(DWQB_Exchange.Line_Count, 3);
  EXPECT_EQ(DWQB_Exchange.Section_Kind, 1);
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 20 + 30, 1e-6);
  std::fclose(f);
  FILE* big = std::tmpfile();
  std::fputs("#Q000002\n 1\n 'x'\n 101\n", big);
  FILE* msg = std::tmpfile();
  Section_Name_Record name2 = Name_Of("#Q000002");
  EXPECT_EQ(Build_Section_Model_Default(&code, &name2, nullptr, 1, big, msg), SECTION_BUILD_IMPORT_FAILED);
  EXPECT_EQ(File_Bytes(msg), " Es sind zuviele Knoten im V6-PLAX-Profil vorhanden.\n");
  Section_Name_Record missing = Name_Of("#Q000009");
  EXPECT_EQ(Build_Section_Model_Default(&code, &missing, nullptr, 1, big, nullptr), SECTION_BUILD_IMPORT_FAILED);
  std::fclose(big);
  std::fclose(msg);
}

// Doubly symmetric I under M_y only: extreme σ = M_y·v_max/I_u, no shear.
TEST_F(Builder_Test, Stresses_Of_An_I_Section_Under_Bending) {
  Section_Code_Record code = Code_Of(0, 1);
  Section_Numbers_Record n{{30, 15, 0.71f, 1.07f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  ASSERT_EQ(Section_Stress.Point_Count, 33 * 5);
  double I_u = DWQB_Exchange.DWQB_Section_Result[DWQB_I_U];
  double M = 10000;
  Calc_Section_Part_Stresses(0, 0, 0, 0, M, 0, 0, 0);
  double v_max = 0;
  for (int p = 0; p < Section_Stress.Point_Count; ++p)
    v_max = std::fmax(v_max, std::fabs(Section_Stress.Point_Z[p] - DWQB_Exchange.DWQB_Section_Result[DWQB_Z_S]));
  EXPECT_NEAR(Section_Stress.Extremes[6], M * v_max / I_u, 1e-6 * M * v_max / I_u);
  EXPECT_NEAR(Section_Stress.Extremes[7], 0.0, 1e-9);
  double ct, s0, s1;
  EXPECT_EQ(Get_Section_Part_Stresses(2, &ct, &s0, &s1), 2);
  EXPECT_NEAR(s0, -s1, 1e-6 * std::fabs(s0));   // the web from tension to compression
  EXPECT_EQ(Get_Section_Part_Stresses(5, &ct, &s0, &s1), -2);
  EXPECT_EQ(Get_Section_Part_Stresses(-1, &ct, &s0, &s1), -2);
  Section_Stress.Stress_Mode = 0;
  Calc_Section_Part_Stresses(100, 1, 1, 1, M, M, 1, 1);
  EXPECT_EQ(Section_Stress.Extremes[8], 0.0);
}

// With the value mask of the profile code (0x1E01E) a standard shape takes its elastic values and
// its torsion constant from the closed forms of its thin rectangles: I-section h = 30, b = 15,
// t_w = 0.71, t_f = 1.07 cm, flanges b x t_f at z = -+(h - t_f)/2, web t_w x (h - 2 t_f) at 0;
// I_T of rolled I-shapes with the junction term 2 a D^4, a = 0.145 t_min/t_max, D = (t_f^2 +
// t_w^2/4)/t_f. A turned section keeps the values of its model.
TEST_F(Builder_Test, Standard_Shape_Takes_The_Closed_Form_Values) {
  const double h = 30, b = 15, t_w = 0.71, t_f = 1.07, h_w = h - 2 * t_f;
  const double A = 2 * b * t_f + t_w * h_w;
  const double e = (h - t_f) / 2;
  const double I_y = 2 * (b * t_f * t_f * t_f / 12 + b * t_f * e * e) + t_w * h_w * h_w * h_w / 12;
  const double I_z = 2 * t_f * b * b * b / 12 + h_w * t_w * t_w * t_w / 12;
  const double a = 0.145 * t_w / t_f, D = (t_f * t_f + t_w * t_w / 4) / t_f;
  const double I_T = (2 * t_f * t_f * t_f * (b - 0.63 * t_f) + t_w * t_w * t_w * h_w) / 3 + 2 * a * D * D * D * D;
  Section_Value_Mask = 0x1E01E;
  Section_Code_Record code = Code_Of(0, 1);
  Section_Numbers_Record n{{30, 15, 0.71f, 1.07f}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &n, 1, nullptr, nullptr), 0);
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  EXPECT_EQ(DWQB_Exchange.Options & (DWQB_OPT_GIVEN_ELASTIC | DWQB_OPT_GIVEN_IT),
            DWQB_OPT_GIVEN_ELASTIC | DWQB_OPT_GIVEN_IT);
  EXPECT_NEAR(r[DWQB_A], A, 1e-5 * A);
  EXPECT_NEAR(r[DWQB_I_U], I_y, 1e-5 * I_y);
  EXPECT_NEAR(r[DWQB_I_V], I_z, 1e-5 * I_z);
  EXPECT_NEAR(r[DWQB_W_U_VMAX], I_y / (h / 2), 1e-5 * I_y);
  EXPECT_NEAR(r[DWQB_W_U_VMIN], -I_y / (h / 2), 1e-5 * I_y);
  EXPECT_NEAR(r[DWQB_I_T], I_T, 1e-5 * I_T);
  // The turned I (shape code 14) answers nothing: its model gives its torsion constant.
  Section_Code_Record turned = Code_Of(0, 14);
  Section_Numbers_Record t{{30, 15, 0.71f, 1.07f}};
  ASSERT_EQ(Build_Section_Model_Default(&turned, &name, &t, 1, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Exchange.Options & (DWQB_OPT_GIVEN_ELASTIC | DWQB_OPT_GIVEN_IT), 0);
  EXPECT_GT(std::fabs(r[DWQB_I_T] - I_T), 0.01 * I_T);
}

// A named profile, as laid and turned by 90° ('-', the model turned (y, z) -> (-z, y)): each
// given modulus belongs to its fibre, W = I / (distance of the fibre from the centroid), read off
// the model's extents, and is the published one: UPE 200 I_z = 187.3 cm⁴, centroid 2.56 cm from
// the back of the web, b = 8 cm: 73.2 cm³ at the back, 34.4 cm³ at the flange tips, W_y = 190.9
// cm³; T 100 e = 2.74 cm from the flange's outer face, h = 10 cm, I_y = 179 cm⁴: 65.3 cm³ at the
// flange, 24.7 cm³ at the stem's tip, W_z = 88.3/5 = 17.7 cm³. Laid, the channel's back is at
// the largest y and the T's stem points up; turned, the back is on top and the stem to the left.
TEST_F(Builder_Test, Named_Profile_Keeps_Each_Modulus_At_Its_Fibre) {
  struct Case {
    const char* name;
    char sign;
    double W_up, W_low, W_right, W_left;  // |W| at v max, v min, u max, u min of the model
  };
  const double back = 187.3 / 2.56, tips = 187.3 / (8 - 2.56), flange = 179 / 2.74, stem = 179 / (10 - 2.74);
  const Case cases[] = {
      {"UPE200", ' ', 190.9, 190.9, back, tips},
      {"UPE200", '-', back, tips, 190.9, 190.9},
      {"T100", ' ', stem, flange, 88.3 / 5, 88.3 / 5},
      {"T100", '-', 88.3 / 5, 88.3 / 5, flange, stem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " '" + c.sign + "'");
    Invalidate_Section_Cache();
    Section_Code_Record code = Code_Of(1, 0);
    Section_Name_Record name = Name_Of(c.name, c.sign);
    ASSERT_EQ(Build_Section_Model_Default(&code, &name, nullptr, 1, nullptr, nullptr), 0);
    const double* r = DWQB_Exchange.DWQB_Section_Result;
    ASSERT_TRUE(DWQB_Exchange.Options & DWQB_OPT_GIVEN_ELASTIC);
    ASSERT_NEAR(r[DWQB_ALPHA], 0.0, 1e-9);
    const double up = r[DWQB_Z_MAX] - r[DWQB_Z_S], low = r[DWQB_Z_S] - r[DWQB_Z_MIN];
    const double right = r[DWQB_Y_MAX] - r[DWQB_Y_S], left = r[DWQB_Y_S] - r[DWQB_Y_MIN];
    EXPECT_NEAR(r[DWQB_W_U_VMAX], r[DWQB_I_U] / up, 0.005 * r[DWQB_W_U_VMAX]);
    EXPECT_NEAR(r[DWQB_W_U_VMIN], -r[DWQB_I_U] / low, 0.005 * std::fabs(r[DWQB_W_U_VMIN]));
    EXPECT_NEAR(r[DWQB_W_V_UMAX], r[DWQB_I_V] / right, 0.005 * r[DWQB_W_V_UMAX]);
    EXPECT_NEAR(r[DWQB_W_V_UMIN], -r[DWQB_I_V] / left, 0.005 * std::fabs(r[DWQB_W_V_UMIN]));
    // the published values (the table's T 100 has 1.3 % less I_y than the rolled shape)
    EXPECT_NEAR(r[DWQB_W_U_VMAX], c.W_up, 0.015 * c.W_up);
    EXPECT_NEAR(r[DWQB_W_U_VMIN], -c.W_low, 0.015 * c.W_low);
    EXPECT_NEAR(r[DWQB_W_V_UMAX], c.W_right, 0.015 * c.W_right);
    EXPECT_NEAR(r[DWQB_W_V_UMIN], -c.W_left, 0.015 * c.W_left);
  }
}

// A small section built after a large one leaves no entry of the large one behind its counts, and
// its stresses are those of a first build: σ = M/W of a 10 × 2 cm bar, W = 2·10²/6 = 33.33 cm³,
// so M = 1000 kNcm gives ±30 kN/cm². Built back, the I section gives its first extremes again.
TEST_F(Builder_Test, Smaller_Section_After_A_Larger_One_Keeps_No_Stale_Points) {
  Section_Code_Record i_code = Code_Of(0, 1), bar_code = Code_Of(0, 11);
  Section_Numbers_Record i_numbers{{30, 15, 0.71f, 1.07f}}, bar_numbers{{10, 2}};
  Section_Name_Record name = Name_Of("");
  ASSERT_EQ(Build_Section_Model_Default(&i_code, &name, &i_numbers, 1, nullptr, nullptr), 0);
  Calc_Section_Part_Stresses(50, 2, 30, 1, 8000, 900, 0, 0);
  double first[9];
  std::memcpy(first, Section_Stress.Extremes, sizeof first);
  ASSERT_EQ(Build_Section_Model_Default(&bar_code, &name, &bar_numbers, 3, nullptr, nullptr), 0);
  const Section_Stress_Tables& s = Section_Stress;
  ASSERT_EQ(s.Point_Count, 2);
  const double* point_arrays[] = {s.Point_Y, s.Point_Z, s.Point_Omega, s.Point_T, s.Coef_N, s.Coef_My, s.Coef_Mz,
                                  s.Coef_B, s.Coef_Vy, s.Coef_Vz, s.Coef_T, s.Coef_Tw, s.Point_Sigma, s.Point_Tau,
                                  s.Point_Sigma_V};
  for (const double* a : point_arrays)
    for (int p = s.Point_Count; p < SECTION_MAX_POINTS; ++p) ASSERT_EQ(a[p], 0.0) << "point " << p;
  for (const double* a : {s.Station_Flow_1, s.Station_Flow_2, s.Station_Flow_W})
    for (int k = s.Station_Count; k < SECTION_MAX_STATIONS; ++k) ASSERT_EQ(a[k], 0.0) << "station " << k;
  for (int k = 0; k < SECTION_MAX_LINES; ++k) {
    EXPECT_EQ(s.Part_CT[k], 0.0);
    EXPECT_EQ(s.Part_Points[k][1], 0);
  }
  Calc_Section_Part_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
  EXPECT_NEAR(s.Extremes[0], -30.0, 1e-4);
  EXPECT_NEAR(s.Extremes[1], 30.0, 1e-4);
  ASSERT_EQ(Build_Section_Model_Default(&i_code, &name, &i_numbers, 1, nullptr, nullptr), 0);
  Calc_Section_Part_Stresses(50, 2, 30, 1, 8000, 900, 0, 0);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(s.Extremes[k], first[k]) << "extreme " << k;
}

TEST_F(Builder_Test, Force_Transformations) {
  double N = 1, Vy = 3, Vz = 4, T = -2, My = 3, Mz = 4, P7 = 5, P8 = 6;
  Transform_Section_Forces(&N, &Vy, &Vz, &T, &My, &Mz, &P7, &P8, 0.3, 7);
  EXPECT_DOUBLE_EQ(Vy, 0);
  EXPECT_DOUBLE_EQ(Vz, 5);
  EXPECT_DOUBLE_EQ(T, 2);
  EXPECT_DOUBLE_EQ(My, 5);
  EXPECT_DOUBLE_EQ(Mz, 0);
  EXPECT_DOUBLE_EQ(P7, 5);
  Transform_Section_Forces(&N, &Vy, &Vz, &T, &My, &Mz, &P7, &P8, 0.0, 0);
  EXPECT_DOUBLE_EQ(N, 0);
  EXPECT_DOUBLE_EQ(P8, 0);
  // To the principal system and back gives the forces again.
  double f[8] = {10, 2, 3, 0, 40, 50, 6, 7}, g[8];
  std::memcpy(g, f, sizeof f);
  Move_Section_Forces_To_Principal(0, 1, 2, 0.5, 0.4, 3, 4, 5, 6, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7]);
  Move_Section_Forces_From_Principal(0, 1, 2, 0.5, 0.4, 3, 4, 5, 6, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6],
                                     &g[7]);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], f[i], 1e-9) << i;
}

// With the profile manager active a named I-section is laid from the manager's outline:
// six nodes and five lines with the root radius at the web junctions.
TEST_F(Builder_Test, Manager_Profile_Is_Laid_From_Its_Outline) {
  std::string dir = Scratch_Path("builder_pm");
  std::filesystem::create_directories(dir);
  std::fclose(std::fopen((dir + "/Shapeman.exe").c_str(), "wb"));
  FILE* f = std::fopen((dir + "/ProfilData.bin").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // IPE 300 of EN 10365 (shape index 0, D): h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm.
  float numbers[PROFMAN_NUMBER_COUNT];
  Put_Manager_Numbers(Table_Values_Of(TABLE_SHAPE_I, {300, 150, 7.1, 10.7, 15, 0, 0, 0}).data(), 'D', numbers);
  const std::string rec = Manager_Record(0, "IPE300", numbers);
  std::fwrite(rec.data(), 1, rec.size(), f);
  std::fclose(f);
  setenv("EXEC", dir.c_str(), 1);
  setenv("DATA", dir.c_str(), 1);
  Reset_Profile_Manager_State();
  Enable_Profile_Manager();
  Section_Code_Record code = Code_Of(1, 0);
  Section_Name_Record name = Name_Of("IPE300");
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, nullptr, 1, nullptr, nullptr), 0);
  EXPECT_EQ(DWQB_Exchange.Node_Count, 6);
  EXPECT_EQ(DWQB_Exchange.Line_Count, 5);
  const DWQB_Line_Record* web = Find_DWQB_Line(3);
  ASSERT_NE(web, nullptr);
  EXPECT_NEAR(web->R_A_Left, 1.5, 1e-6);
  EXPECT_NEAR(web->R_B_Right, 1.5, 1e-6);
  // The part table comes from the plate strands: four outstands and the web between them.
  int internal = 0, outstands = 0;
  for (int i = 0; i < Section_Stress.Part_Count; ++i) {
    double ct = 0;
    int kind = Get_Section_Part_Stresses(i, &ct, nullptr, nullptr);
    if (kind == 2) ++internal;
    if (kind == 0 || kind == 1) ++outstands;
  }
  EXPECT_EQ(internal, 1);
  EXPECT_EQ(outstands, 4);
  unsetenv("EXEC");
  Reset_Profile_Manager_State();
}


}  // namespace
