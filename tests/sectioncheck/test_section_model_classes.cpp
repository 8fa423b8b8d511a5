// c/t classes of the parts of a rolled-profile section model and the c/t check printed by the
// member-section proof, for IPE 300 against EN 1993-1-1 Table 5.2 worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/datafile.h"
#include "material/profil_table.h"
#include "material/profman.h"
#include "material/section_sel.h"
#include "sectioncheck/classify_model.h"
#include "sectioncheck/section_proof.h"
#include "support/files.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"
#include "material/section_builder.h"
#include "thinwall/stress_tables.h"

namespace {

// IPE 300 (EN 10365): h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm.
// Web:     c = h − 2 t_f − 2 r = 248.6 mm, c/t = 248.6 / 7.1 = 35.01.
// Flange:  c = (b − t_w − 2 r) / 2 = 56.45 mm, c/t = 56.45 / 10.7 = 5.276.
constexpr double WEB_CT = 248.6 / 7.1;
constexpr double FLANGE_CT = 56.45 / 10.7;
// IPE 300 with its root fillets (h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm), cm²:
// A = 2·150·10.7 + 278.6·7.1 + (4 - π)·15² = 3210 + 1978.06 + 193.14 = 5381.20 mm² (EN 10365: 53.81).
const double A_IPE300 = (2 * 150 * 10.7 + 278.6 * 7.1 + (4 - M_PI) * 15 * 15) / 100;

class Section_Model_Classes : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Shipped_Profile_Table();
    Invalidate_Section_Cache();
    Refresh_Mode = 1;
    saved_enabled = DWQB_Enabled;
    DWQB_Enabled = 1;   // as after start-up: the extended computation on the real outlines
  }
  void TearDown() override {
    DWQB_Enabled = saved_enabled;
    Refresh_Mode = 0;
    Section_Proof_Log = nullptr;
    Invalidate_Section_Cache();
  }
  int saved_enabled = 0;

  // The section model of IPE 300 by name, stressed by N (kN) and M_y (kNcm).
  static void Build_IPE300(double N, double M_y) {
    Section_Sel_Record sel;
    Init_Section_Sel(&sel);
    ASSERT_EQ(Build_Section_Model_At(&sel, 0.5, nullptr, 1), 1);
    Calc_Section_Part_Stresses(N, 0, 0, 0, M_y, 0, 0, 0);
  }

  static Section_CT_Result_Record Classify(double f_y) {
    const Section_CT_Request_Record request{CT_STANDARD_EC3, 0, f_y, 210000, f_y, 1.0, nullptr};
    Section_CT_Result_Record result{};
    EXPECT_EQ(Calc_Section_Model_CT(&request, &result), 1);
    return result;
  }
};

TEST_F(Section_Model_Classes, Parts_Of_IPE300_Carry_Their_CT_Ratios) {
  Build_IPE300(-100, 0);
  int outstands = 0, internal = 0;
  for (int i = 0; i < Section_Stress.Part_Count; ++i) {
    double c_t, s_1, s_2;
    const int kind = Get_Section_Part_Stresses(i, &c_t, &s_1, &s_2);
    if (kind == CT_PART_INTERNAL) {
      ++internal;
      EXPECT_NEAR(c_t, WEB_CT, 0.01);
    } else if (kind == CT_PART_OUTSTAND_FREE_FIRST || kind == CT_PART_OUTSTAND_FREE_SECOND) {
      ++outstands;
      EXPECT_NEAR(c_t, FLANGE_CT, 0.01);
    }
    if (kind != CT_PART_NONE) {
      // N = −100 kN on the section's A = 53.81 cm² (fillets included): σ = −18.58 N/mm² at both ends.
      EXPECT_NEAR(A_IPE300, 53.812, 0.0005);
      EXPECT_NEAR(s_1, -1000.0 / A_IPE300, 0.01);
      EXPECT_NEAR(s_2, -1000.0 / A_IPE300, 0.01);
    }
  }
  EXPECT_EQ(outstands, 4);
  EXPECT_EQ(internal, 1);
}

// Utilisations c/t ÷ limit of classes 1, 2, 3 (Table 5.2, ε = √(235/f_y)).
struct Class_Case {
  const char* load;
  double N, M_y;          // kN, kNcm
  double f_y;
  double outstand[3];     // flanges
  double internal[3];     // web
  int web_class, flange_class;
};

int Class_Of(const double* u) {
  for (int k = 0; k < 3; ++k)
    if (u[k] <= 1.0) return k + 1;
  return 4;
}

TEST_F(Section_Model_Classes, IPE300_Classes_Under_Compression_And_Bending) {
  const double e355 = std::sqrt(235.0 / 355.0);
  const Class_Case cases[] = {
      // Compression: web 33ε, 38ε, 42ε; flange outstand 9ε, 10ε, 21ε·√0.43 = 13.77ε.
      {"N S235", -100, 0, 235, {FLANGE_CT / 9, FLANGE_CT / 10, FLANGE_CT / 13.7705},
       {WEB_CT / 33, WEB_CT / 38, WEB_CT / 42}, 2, 1},
      {"N S355", -100, 0, 355, {FLANGE_CT / (9 * e355), FLANGE_CT / (10 * e355), FLANGE_CT / (13.7705 * e355)},
       {WEB_CT / (33 * e355), WEB_CT / (38 * e355), WEB_CT / (42 * e355)}, 4, 1},   // 35.01 > 42ε = 34.17
      // Bending about y: web ψ = −1, α = 0.5: 72ε, 83ε, 42ε/0.34; compression flange as above.
      {"M_y S235", 0, 5000, 235, {FLANGE_CT / 9, FLANGE_CT / 10, FLANGE_CT / 13.7705},
       {WEB_CT / 72, WEB_CT / 83, WEB_CT / (42 / 0.34)}, 1, 1},
  };
  for (const Class_Case& c : cases) {
    SCOPED_TRACE(c.load);
    Build_IPE300(c.N, c.M_y);
    const Section_CT_Result_Record r = Classify(c.f_y);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(r.V[k], c.outstand[k], 0.002) << "class " << k + 1;
      EXPECT_NEAR(r.V[3 + k], c.internal[k], 0.002) << "class " << k + 1;
    }
    EXPECT_EQ(Class_Of(&r.V[3]), c.web_class);
    EXPECT_EQ(Class_Of(&r.V[0]), c.flange_class);
  }
}

TEST_F(Section_Model_Classes, Tension_Classifies_Nothing) {
  Build_IPE300(100, 0);
  const Section_CT_Result_Record r = Classify(235);
  for (double v : r.V) EXPECT_EQ(v, 0);
}

TEST_F(Section_Model_Classes, Section_Proof_Prints_The_CT_Check) {
  Section_Sel_Record sel;
  Init_Section_Sel(&sel);
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  ASSERT_EQ(Get_Section_Code_At(&sel, 0.5, &code, &data, name), 1);
  data.Method_Word = Make_Control_Word(2 * 65536 + 2);
  data.Elastic_Word = Make_Control_Word(4 * 65536 + 4);
  data.Class_Word = Make_Control_Word(65536 + 1);
  FILE* log = std::tmpfile();
  Section_Proof_Log = log;
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  Check_Section_Proof(&o, -500, 0, 0, 0, 0, 0, 0, 0, &code, name, &data, 1.0, &O[0], &O[1], &O[2], &O[3], &O[4], &O[5],
                      &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, nullptr);
  const std::string text = File_Bytes(log);
  std::fclose(log);
  // N = −500 kN: σ = 500 / 53.81 = 92.92 N/mm² < f_yd = 235, so the class-3 limits take
  // ε = √(235/92.92) = 1.5903 (EN 1993-1-1 5.5.2(9)): web 35.01 / (42·1.5903) = 0.524,
  // flange 5.276 / (13.77·1.5903) = 0.241.
  EXPECT_NEAR(O[6], WEB_CT / (42 * std::sqrt(235 / (5000 / A_IPE300))), 0.001);
  EXPECT_NEAR(O[7], FLANGE_CT / (13.7705 * std::sqrt(235 / (5000 / A_IPE300))), 0.001);
  const std::string line =
      "   Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, \xBE = 1.590):  c/t\xCE\\o-o\xCEr = 0.524,  "
      "c/t\xCE\\--o\xCEr = 0.241\n";
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

}  // namespace
