// Section proof with the plastic limit state (PLO) on the section model of a rolled IPE 300:
// the method runs instead of failing; its limit moment is the plastic moment of the model's
// three plates (the proof's model has no root fillets), below M_pl,Rd = W_pl,y f_y / γM0 of
// EN 1993-1-1 6.2.5 with the table value W_pl,y = 628.4 cm³.
#include <gtest/gtest.h>

#include <cmath>

#include "material/section_sel.h"
#include "sectioncheck/plo_proof.h"
#include "sectioncheck/section_proof.h"
#include "support/shipped_profiles.h"
#include "thinwall/dwqb.h"

namespace {

class PLO_Proof_Test : public Shipped_Profiles_Test {
 protected:
  void SetUp() override {
    Shipped_Profiles_Test::SetUp();
    saved_ = DWQB_Enabled;
    DWQB_Enabled = 1;
  }
  void TearDown() override {
    DWQB_Enabled = saved_;
    Shipped_Profiles_Test::TearDown();
  }
  int saved_ = 0;

  // The shipped IPE 300 as a section selection gives it, its proof method the plastic limit state.
  static void Load_Ipe300_For_PLO(Section_Code_Record* code, Section_Proof_Data_Record* data, char* name) {
    Section_Sel_Record sel;
    Init_Section_Sel(&sel);
    Init_Section_Sel_Named(&sel, 5, 100, "IPE300");
    ASSERT_EQ(Get_Section_Code_At(&sel, 0.5, code, data, name), 1);
    data->Method_Word = Make_Control_Word(4 * 65536 + 4);
  }
};

}  // namespace

TEST_F(PLO_Proof_Test, RolledIpe300UnderBending) {
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  ASSERT_NO_FATAL_FAILURE(Load_Ipe300_For_PLO(&code, &data, name));
  data.Elastic_Word = Make_Control_Word(4 * 65536 + 4);
  ASSERT_EQ(Init_PLO_Data(nullptr, &code, &data, name), 4);
  EXPECT_EQ(Get_PLO_Options(&code, &data), PLO_FROM_DATA);
  EXPECT_FLOAT_EQ(Get_PLO_Data(&code, &data)[3], 150.0f);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  Section_Proof_Result_Record record{};
  int r = Check_Section_Proof(&o, 0, 0, 0, 0, 100, 0, 0, 0, &code, name, &data, 1.0, &O[0], &O[1], &O[2], &O[3], &O[4],
                              &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, &record);
  EXPECT_EQ(r & 0x4800, 0x4800);
  EXPECT_EQ(r & 0x11000000, 0);  // the method did not fail
  // Plates: b t_f (h - t_f) + t_w h_w² / 4 with h 30, b 15, t_w 0.71, t_f 1.07 cm.
  const double W_plates = 15 * 1.07 * (30 - 1.07) + 0.71 * (30 - 2 * 1.07) * (30 - 2 * 1.07) / 4;
  const double M_pl = W_plates * 23.5 * 0.01;  // kNm
  EXPECT_NEAR(O[5], M_pl, 0.005 * M_pl);
  EXPECT_LE(O[5], 628.4 * 23.5 * 0.01);
  EXPECT_NEAR(record.PLO.U, 100 / M_pl, 0.005 * 100 / M_pl);
  EXPECT_TRUE(record.PLO.Flags & PLO_COMPUTED);
}

TEST_F(PLO_Proof_Test, KeptPairHoldsTheLineResultsOfTheLastProof) {
  // With the keep switch on, the PLO run hands its per-line results to the kept pair: one entry
  // per plate line of the proof's model; the next proof clears the pair before it runs.
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  ASSERT_NO_FATAL_FAILURE(Load_Ipe300_For_PLO(&code, &data, name));
  ASSERT_EQ(Init_PLO_Data(nullptr, &code, &data, name), 4);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  auto prove = [&](double M_y) {
    return Check_Section_Proof(&o, 0, 0, 0, 0, M_y, 0, 0, 0, &code, name, &data, 1.0, &O[0], &O[1], &O[2], &O[3],
                               &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, nullptr);
  };
  const int old = Set_Keep_Plastic_Results(1);
  EXPECT_EQ(prove(100) & 0x4800, 0x4800);
  const Kept_Plastic_Results* kept = Get_Kept_Plastic_Results();
  ASSERT_NE(kept, nullptr);
  const auto* lines = static_cast<const PLO_Line_Result_List*>(kept->PLO_Lines);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->Count, DWQB_Exchange.Line_Count);
  for (int i = 0; i < lines->Count; ++i) EXPECT_NE(Find_DWQB_Line(lines->Entries[i].Line_Id), nullptr) << i;
  EXPECT_EQ(kept->TSVEX_Lines, nullptr);
  // an elastic proof runs no plastic method: the pair it starts with stays empty
  data.Method_Word = Make_Control_Word(2 * 65536 + 2);
  data.Elastic_Word = Make_Control_Word(4 * 65536 + 4);
  prove(100);
  EXPECT_EQ(Get_Kept_Plastic_Results()->PLO_Lines, nullptr);
  Set_Keep_Plastic_Results(old);
  EXPECT_EQ(Get_Kept_Plastic_Results(), nullptr);
}

TEST_F(PLO_Proof_Test, DataSlotNeedsTheEngine) {
  Section_Code_Record code{};
  code.Shape_Code = 11;
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = "    ";
  EXPECT_EQ(Init_PLO_Data(nullptr, &code, &data, name), 2);
  EXPECT_FLOAT_EQ(Get_PLO_Data(&code, &data)[0], 0.0f);
  DWQB_Enabled = 0;
  code.Shape_Code = 99;
  EXPECT_EQ(Check_PLO_Applicable(&code, &data, name), 0);
  DWQB_Enabled = 1;
  EXPECT_EQ(Check_PLO_Applicable(&code, &data, name), 1);
}

// A utilisation above 990000 (M_y = 2 * 10^8 kNm on the plates' M_pl of about 147 kNm: U about
// 1.36 * 10^6) is named on standard error; standard output, which holds the program's messages,
// stays empty.
TEST_F(PLO_Proof_Test, HugeUtilisationIsNamedOnStandardError) {
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  ASSERT_NO_FATAL_FAILURE(Load_Ipe300_For_PLO(&code, &data, name));
  data.Elastic_Word = Make_Control_Word(4 * 65536 + 4);
  ASSERT_EQ(Init_PLO_Data(nullptr, &code, &data, name), 4);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  Section_Proof_Result_Record record{};
  const double M_y = 2e8;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Check_Section_Proof(&o, 0, 0, 0, 0, M_y, 0, 0, 0, &code, name, &data, 1.0, &O[0], &O[1], &O[2], &O[3], &O[4], &O[5],
                      &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, nullptr, 0, &record);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  const double W_plates = 15 * 1.07 * (30 - 1.07) + 0.71 * (30 - 2 * 1.07) * (30 - 2 * 1.07) / 4;
  const double M_pl = W_plates * 23.5 * 0.01;  // kNm
  EXPECT_NEAR(record.PLO.U, M_y / M_pl, 0.005 * M_y / M_pl);
  EXPECT_NE(err.find("  pl: U > 0.99e6\n"), std::string::npos) << err;
  EXPECT_EQ(out, "");
}
