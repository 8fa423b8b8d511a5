// Section proof of a member section: the method bits formed from the control words, the plane
// and spatial stress results, the general section, El. 747, and flexural buckling with the
// curves of EN 1993-1-1 Tables 6.1 and 6.2 against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/datafile.h"
#include "material/profil_table.h"
#include "material/section_sel.h"
#include "sectioncheck/section_proof.h"
#include "support/files.h"
#include "support/shipped_profiles.h"

namespace {

float Word(int k) { return Make_Control_Word(k * 65536 + k); }

struct Section {
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
};

class Section_Proof_Test : public Shipped_Profiles_Test {
 protected:
  void TearDown() override {
    Shipped_Profiles_Test::TearDown();
    Section_Proof_Log = nullptr;
  }

  // A rolled profile of S235 (grade 5) by name, elastic proof of σ_v.
  Section Named(const char* profile) {
    Section s;
    Section_Sel_Record sel;
    Init_Section_Sel(&sel);
    Init_Section_Sel_Named(&sel, 5, 100, profile);
    EXPECT_EQ(Get_Section_Code_At(&sel, 0.5, &s.code, &s.data, s.name), 1);
    s.data.Method_Word = Word(2);
    s.data.Elastic_Word = Word(4);
    return s;
  }
};

struct Methods_Case {
  int code;      // standard code of word 0, -1 for no options
  int w0_bits;   // further bits of word 0
  int method, elastic, options;
  int slot;      // method options word of the slot
  int shape;
  int spatial;
  int expected;
};

class Proof_Methods : public ::testing::TestWithParam<Methods_Case> {};

TEST_P(Proof_Methods, FromTheControlWords) {
  const Methods_Case& m = GetParam();
  Section_Code_Record code{};
  code.Shape_Code = m.shape;
  Section_Proof_Data_Record data{};
  data.Method_Word = Word(m.method);
  data.Elastic_Word = Word(m.elastic);
  data.Options_Word = Word(m.options);
  data.Method_Options = m.slot;
  char name[SECTION_NAME_SIZE + 1] = "    ";
  Section_Proof_Options options = {{m.code | m.w0_bits, 0}};
  EXPECT_EQ(Get_Section_Proof_Methods(m.code < 0 ? nullptr : &options, &code, name, &data, m.spatial), m.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Proof_Methods,
    ::testing::Values(
        // A TSV request without a valid slot: σ_v alone under EN 1993, the elastic set otherwise
        // (without El. 750, which needs a named I-profile).
        Methods_Case{1, 0, 3, 4, 0, 0x3, 1, 1, 0x10}, Methods_Case{-1, 0, 3, 4, 0, 0x3, 1, 1, 0x37C},
        // A valid slot of kind 3 keeps the method and drops σ_v (EN 1993).
        Methods_Case{1, 0, 3, 4, 0, 0x1000003, 1, 1, 0x100000},
        Methods_Case{1, 0, 3, 4, 0x1000, 0x1000003, 1, 1, 0x300000},
        // General section: the σ check alone; in the plane proof nothing else.
        Methods_Case{1, 0, 2, 1, 0x300, 0, -1, 0, 0x4}, Methods_Case{1, 0, 2, 1, 0x300, 0, -1, 1, 0x30004},
        // Buckling bits: bit 16 leaves the spatial proof only the third switch, the plane proof
        // only the out-of-plane check; bit 18 none.
        Methods_Case{1, 0, 2, 4, 0x700, 0, 1, 1, 0x70010}, Methods_Case{1, 0x10000, 2, 4, 0x700, 0, 1, 1, 0x40010},
        Methods_Case{1, 0x10000, 2, 4, 0x700, 0, 1, 0, 0x60010}, Methods_Case{1, 0x40000, 2, 4, 0x700, 0, 1, 1, 0x10},
        // DIN: no buckling bits; El. 747 adds the elastic set, El. 750 needs a named I-profile.
        Methods_Case{0, 0, 2, 0, 0x300, 0, 1, 1, 0}, Methods_Case{0, 0, 2, 0, 0x5, 0, 1, 1, 0x33C},
        // Interaction by formula: the spatial proof replaces it by the elastic set.
        Methods_Case{1, 0, 1, 0, 0, 0, 1, 1, 0x10}));

TEST_F(Section_Proof_Test, GeneralSectionStressesFromAreaAndModuli) {
  Section s;
  s.code.Shape_Code = -1;
  s.code.Grade_Id = 5;
  s.data.Shape_Numbers[0] = 0.01f, s.data.Shape_Numbers[2] = 0.001f, s.data.Shape_Numbers[3] = 0.001f;
  s.data.Elastic_Word = Word(1);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  int r = Check_Section_Proof(&o, 100, 0, 0, 0, 10, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                              &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, nullptr);
  // σ = N/A ∓ M/W = 10000 ∓ 10000 kN/m².
  EXPECT_NEAR(O[0], 0, 1e-4);
  EXPECT_NEAR(O[1], 20, 1e-4);
  EXPECT_NEAR(O[8], 20.0 / 235, 1e-6);
  EXPECT_EQ(r, 0x2900);
}

// The spatial proof of a round tube by closed formulas (shape 12, 20 cm across, 1 cm wall) under
// V_y = 60 kN and V_z = 80 kN: the resultant V = 100 kN on the tube's shear area A/2 with
// A = π (10² - 9²) = 59.690 cm² gives τ = 2 V/A = 3.3506 kN/cm² = 33.51 N/mm² (the exact
// V S/(I 2t) = 33.44 N/mm²; 1.5 V/A = 25.13 N/mm² would be 25 % low).
TEST_F(Section_Proof_Test, SpatialProofOfATubeTakesItsShearArea) {
  Section s;
  s.code.Shape_Code = 12;
  s.code.Grade_Id = 5;
  s.data.Shape_Numbers[0] = 20, s.data.Shape_Numbers[1] = 18;
  s.data.Elastic_Word = Word(4);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  Check_Section_Proof(&o, 0, 60, 80, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3], &O[4],
                      &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 1, nullptr, 0, nullptr);
  EXPECT_NEAR(O[2], 2000 / (M_PI * 19), 0.01);
}

TEST_F(Section_Proof_Test, GeneralSectionGoesThroughTheBucklingStep) {
  // The general section in the spatial proof with both buckling switches: under tension the
  // step says no check is needed; under compression it has no moment of inertia to buckle
  // about, and the IPE 300 model an earlier proof left in the engine does not stand in for it.
  Section ipe = Named("IPE300");
  ipe.data.Options_Word = Word(0x300);
  ipe.data.Beta_Y = ipe.data.Beta_Z = 1, ipe.data.L_Y = ipe.data.L_Z = 5;
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  int r = Check_Section_Proof(&o, -600, 0, 0, 0, 0, 0, 0, 0, &ipe.code, ipe.name, &ipe.data, 1.0, &O[0], &O[1], &O[2],
                              &O[3], &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 1, nullptr, 0, nullptr);
  ASSERT_TRUE(r & 0x30000);
  ASSERT_GT(O[9], 0);
  Section s;
  s.code.Shape_Code = -1;
  s.code.Grade_Id = 5;
  s.data.Shape_Numbers[0] = 0.005381f, s.data.Shape_Numbers[2] = 0.000557f, s.data.Shape_Numbers[3] = 0.000557f;
  s.data.Elastic_Word = Word(1);
  s.data.Options_Word = Word(0x300);
  s.data.Beta_Y = s.data.Beta_Z = 1, s.data.L_Y = s.data.L_Z = 5;
  std::FILE* log = std::tmpfile();
  Section_Proof_Log = log;
  r = Check_Section_Proof(&o, 100, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                          &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 1, nullptr, 0, nullptr);
  Section_Proof_Log = nullptr;
  const std::string t = File_Bytes(log);
  std::fclose(log);
  EXPECT_NE(t.find("   Knicken:  N = 100.00 kN > 0,  Nachweis nicht erforderlich !!!\n"), std::string::npos) << t;
  EXPECT_EQ(r, 0x2900);
  r = Check_Section_Proof(&o, -600, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                          &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 1, nullptr, 0, nullptr);
  EXPECT_EQ(r & 0x30000, 0);
  EXPECT_DOUBLE_EQ(O[9], 0);
  // σ = N/A = -600 kN / 53.81 cm² = -111.50 N/mm²
  EXPECT_NEAR(O[0], -600.0 / 0.005381 * 0.001, 1e-3);
}

TEST_F(Section_Proof_Test, PlaneProofOrdersTheEdgeStressesBySignOfMy) {
  Section s = Named("IPE300");
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  Check_Section_Proof(&o, 0, 0, 0, 0, 50, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3], &O[4],
                      &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, nullptr);
  EXPECT_LT(O[0], 0);
  EXPECT_GT(O[1], 0);
  // σ = M/W_el,y: the published W_el,y = 557.1 cm³ of IPE 300, or 533 cm³ of its plates alone.
  EXPECT_NEAR(O[1], -O[0], 1e-6);
  EXPECT_GT(O[1], 50e3 / 557.1 * 0.99);
  EXPECT_LT(O[1], 50e3 / 533.0 * 1.01);
  Check_Section_Proof(&o, 100, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3], &O[4],
                      &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, nullptr);
  EXPECT_GE(O[0], O[1]);
}

TEST_F(Section_Proof_Test, FlexuralBucklingAboutBothAxes) {
  Section s = Named("IPE300");
  s.data.Options_Word = Word(0x300);
  s.data.Beta_Y = 1, s.data.L_Y = 5, s.data.Beta_Z = 1, s.data.L_Z = 2;
  Section_Proof_Options o = {{1, 0}};
  Section_Proof_Result_Record rec;
  double O[10] = {};
  std::FILE* log = std::tmpfile();
  Section_Proof_Log = log;
  int r = Check_Section_Proof(&o, -600, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2],
                              &O[3], &O[4], &O[5], &O[6], &O[7], &O[8], 1.1, &O[9], 0, 1, nullptr, 0, &rec);
  Section_Proof_Log = nullptr;
  // Published IPE 300: A = 53.81 cm², i_y = 12.46 cm, i_z = 3.35 cm; λ_1 = π √(210000/235).
  double l1 = M_PI * std::sqrt(210000.0 / 235), N_pl = 53.81 * 23.5 / 1.1;
  auto chi = [&](double L, double i, double a) {
    double l = L / (i * l1), phi = 0.5 * (1 + a * (l - 0.2) + l * l);
    return 1 / (phi + std::sqrt(phi * phi - l * l));
  };
  double U_y = 600 / (chi(500, 12.46, 0.21) * N_pl), U_z = 600 / (chi(200, 3.35, 0.34) * N_pl);
  EXPECT_TRUE(r & 0x10000);
  EXPECT_TRUE(r & 0x20000);
  EXPECT_GT(U_z, U_y);
  EXPECT_NEAR(O[9], U_z, 0.01 * U_z);
  EXPECT_DOUBLE_EQ(rec.U_Buckling, O[9]);
  const std::string t = File_Bytes(log);
  std::fclose(log);
  EXPECT_NE(t.find("Knicken um die \xC1-Achse:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 500 cm = 500 cm"), std::string::npos)
      << t;
  EXPECT_NE(t.find("\xBA[a] = 0.21"), std::string::npos);
  EXPECT_NE(t.find("\xBA[b] = 0.34"), std::string::npos);
}

TEST_F(Section_Proof_Test, TensionNeedsNoBucklingCheck) {
  Section s = Named("IPE300");
  s.data.Options_Word = Word(0x300);
  s.data.Beta_Y = 1, s.data.L_Y = 5;
  Section_Proof_Options o = {{1, 0}};
  Section_Proof_Result_Record rec;
  double O[10] = {};
  int r = Check_Section_Proof(&o, 0, 0, 0, 0, 10, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                              &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 1, nullptr, 0, &rec);
  EXPECT_FALSE(r & 0x30000);
  EXPECT_DOUBLE_EQ(rec.U_Buckling, 0);
  EXPECT_EQ(rec.Class_Index, -1);
  EXPECT_DOUBLE_EQ(rec.U_Overall, rec.U_Section);
}

TEST_F(Section_Proof_Test, El747DropsTheEquivalentStressForSmallShear) {
  Section s = Named("IPE300");
  s.data.Elastic_Word = Word(7);
  s.data.Options_Word = Word(0x1);
  Section_Proof_Result_Record rec;
  double O[10] = {};
  std::FILE* log = std::tmpfile();
  Section_Proof_Log = log;
  // DIN 18800 (no options, first grade table: f_y = 240): σ = 0.6 f_y,d from M_y, no shear.
  double M = 0.6 * 24.0 * 557.1 / 100;
  Check_Section_Proof(nullptr, 0, 0, 0, 0, M, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                      &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, &rec);
  Section_Proof_Log = nullptr;
  EXPECT_DOUBLE_EQ(rec.U_Sigma_V, 0);
  EXPECT_NEAR(rec.U_Sigma, 0.6, 0.03);
  const std::string text = File_Bytes(log);
  std::fclose(log);
  EXPECT_NE(text.find("  (El. 747)"), std::string::npos);
}

TEST_F(Section_Proof_Test, MissingModelGivesTheWholeFailureCode) {
  Section s;
  s.code.Shape_Code = 1;  // I-section with zero dimensions
  double O[10] = {};
  Section_Proof_Options o = {{1, 0}};
  int r = Check_Section_Proof(&o, 10, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                              &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 1, nullptr, 0, nullptr);
  EXPECT_EQ(r, PROOF_R_NO_MODEL);
  EXPECT_DOUBLE_EQ(O[0], 0);
}

TEST_F(Section_Proof_Test, ZeroPartialFactorFailsVisibly) {
  Section s = Named("IPE300");
  double O[10] = {};
  Section_Proof_Options o = {{1, 0}};
  int r = Check_Section_Proof(&o, 10, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 0.0, &O[0], &O[1], &O[2], &O[3],
                              &O[4], &O[5], &O[6], &O[7], &O[8], 0.0, &O[9], 0, 1, nullptr, 0, nullptr);
  EXPECT_TRUE(r & PROOF_R_NOT_PROVEN);
  EXPECT_FALSE(std::isnan(O[8]));
  EXPECT_GT(O[8], 1);
  // Buckling with γ_M1 = 0: no slenderness and no N_b,Rd can be formed.
  s.data.Options_Word = Word(0x300);
  s.data.Beta_Y = s.data.Beta_Z = 1, s.data.L_Y = s.data.L_Z = 3;
  r = Check_Section_Proof(&o, -100, 0, 0, 0, 0, 0, 0, 0, &s.code, s.name, &s.data, 1.0, &O[0], &O[1], &O[2], &O[3],
                          &O[4], &O[5], &O[6], &O[7], &O[8], 0.0, &O[9], 0, 1, nullptr, 0, nullptr);
  EXPECT_TRUE(r & PROOF_R_NOT_PROVEN);
  EXPECT_FALSE(r & 0x30000);
  EXPECT_DOUBLE_EQ(O[9], 0);
}

TEST_F(Section_Proof_Test, PlaneProofWithTheInteractionFormula) {
  Section s = Named("IPE300");
  s.code.Interaction_Kind = 3;
  s.data.Method_Word = Word(1);
  const float values[6] = {0.005381f, 0.001978f, 0.3f, 0, 235000, 0};
  std::memcpy(s.data.Interaction, values, sizeof values);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  int r = Check_Section_Proof(&o, 0, 0, 0, 0, 50, 0, 0, 0, &s.code, s.name, &s.data, 1.1, &O[0], &O[1], &O[2], &O[3],
                              &O[4], &O[5], &O[6], &O[7], &O[8], 1.1, &O[9], 0, 0, nullptr, 0, nullptr);
  // Kind 3 with N = V = 0: M_R = f_y,d A h/4 (2 - A_w/A), f_y,d = 235000/1.1 kN/m².
  double M_R = 235000 / 1.1 * 0.005381 * 0.3 / 4 * (2 - 0.001978 / 0.005381);
  EXPECT_EQ(r & 0x4F00, 0x4F00);
  EXPECT_NEAR(O[5], M_R, 1e-3 * M_R);
  EXPECT_NEAR(O[8], 50 / M_R, 1e-3);
}

}  // namespace
