// Section proof-data record and section-proof settings: float-held control words, the shared
// method slot, the proof data block, buckling curves of EN 1993-1-1 Table 6.2, grade helpers
// and the proof options of a standard descriptor.
#include <gtest/gtest.h>

#include "material/proof_data.h"
#include "sectioncheck/proof_settings.h"

namespace {

TEST(ProofData, ControlWordsAreReadByTruncation) {
  EXPECT_EQ(Get_Control_Word(2.9f, 0), 2);
  // 0x30003 is 196611; the added 0.1 keeps truncation from landing one too low, and a float of
  // this size still resolves it (steps of 1/64).
  float both = Make_Control_Word(0x30003);
  EXPECT_FLOAT_EQ(both, 196611.1f);
  EXPECT_EQ(Get_Control_Word(both, 1), 3);  // Eurocode: high half
  EXPECT_EQ(Get_Control_Word(both, 0), 3);  // DIN 18800: low half
  // The options word of the section stress proof survives in a float although it has bit 28.
  EXPECT_EQ(Get_Control_Word(4096.0f * 65536.0f + 4096.0f, 2), 4096);
}

TEST(ProofData, TheThreeMethodsShareOneSlot) {
  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  // 0x1000003 is odd and above 2^24, so conversion to a float value would change it; the options
  // have to come back bit for bit. Whatever one method stores is read by the other two, so a
  // record can serve only one of them at a time.
  Set_PLO_Options(&code, &data, 0x1000003);
  EXPECT_EQ(Get_TSV_Options(&code, &data), 0x1000003);
  EXPECT_EQ(Get_TSVEX_Options(&code, &data), 0x1000003);
  Get_TSV_Data(&code, &data)[14] = 1.14f;
  EXPECT_FLOAT_EQ(Get_PLO_Data(&code, &data)[14], 1.14f);
  EXPECT_EQ(Get_TSVEX_Data(&code, &data), data.Method_Data);
}

// The third entry of a descriptor is the number of slots; here it is negative to test that case.
// The array is static because the caller gets a pointer to it.
const int* Descriptor_Negative(int) {
  static const int d[3] = {0, 0, -4};
  return d;
}
const int* Descriptor_Three(int) {
  static const int d[3] = {0, 0, 3};
  return d;
}

TEST(ProofData, DataBlockLayoutAndNegativeCounts) {
  // Negative counts are taken as zero, so no doubles or ints precede the slots and they start
  // right at Data.
  Proof_Data_Block* b = Create_Proof_Data_Block(7, -2, -1, Descriptor_Negative);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Double_Count, 0);
  EXPECT_EQ(b->Int_Count, 0);
  EXPECT_EQ(reinterpret_cast<void*>(b->Slots), reinterpret_cast<void*>(b->Data));
  Free_Proof_Data_Block(b);
  // The block is laid out as 2 doubles, then 3 ints, then the slots, which start out zeroed. Code
  // that changes one count moves everything behind it.
  b = Create_Proof_Data_Block(8, 2, 3, Descriptor_Three);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(b->Ints), reinterpret_cast<void*>(b->Data + 2));
  EXPECT_EQ(b->Slots, b->Ints + 3);
  EXPECT_EQ(b->Slots[2], 0);
  EXPECT_EQ(b->Kind_Id, 8);
  Free_Proof_Data_Block(b);
  Free_Proof_Data_Block(nullptr);
}

TEST(ProofData, StandardDescriptorAccessors) {
  Proof_Standard_Record s = {212, 0, nullptr, 0, nullptr, 0, 42};
  Proof_Object_Record o = {&s};
  EXPECT_EQ(Get_Proof_Standard_Code(&o), 212);
  EXPECT_EQ(Get_Proof_Standard_Value(&o), 42);
  EXPECT_EQ(Get_Proof_Standard_Code(nullptr), 0);
  // An object without a standard reads as 0, just like a null object.
  Proof_Object_Record empty = {nullptr};
  EXPECT_EQ(Get_Proof_Standard_Value(&empty), 0);
}

// One table lookup: axis_z is 0 for buckling about y and 1 about z, t_f is in mm, and grade may
// come with or without the 0x10000 bit.
struct Curve_Case {
  int axis_z, grade, shape;
  double h_b, t_f;
  int profile, curve;
};

class Buckling_Curves : public ::testing::TestWithParam<Curve_Case> {};

TEST_P(Buckling_Curves, Table_6_2) {
  const Curve_Case& c = GetParam();
  EXPECT_EQ(Get_Buckling_Curve(c.axis_z, c.grade, c.shape, c.h_b, c.t_f, c.profile), c.curve);
}

INSTANTIATE_TEST_SUITE_P(
    EN1993_1_1, Buckling_Curves,
    ::testing::Values(Curve_Case{0, 0x10005, 1, 1.5, 20, 311, CURVE_A}, Curve_Case{1, 0x10005, 1, 1.5, 20, 311, CURVE_B},
                      Curve_Case{0, 0x1000C, 1, 1.5, 20, 311, CURVE_A0}, Curve_Case{1, 13, 1, 1.5, 20, 311, CURVE_A0},
                      Curve_Case{0, 5, 1, 1.0, 120, 311, CURVE_D}, Curve_Case{1, 5, 1, 1.0, 120, 311, CURVE_D},
                      Curve_Case{0, 12, 1, 1.0, 120, 311, CURVE_C}, Curve_Case{1, 13, 1, 1.0, 120, 311, CURVE_C},
                      Curve_Case{0, 5, 1, 1.5, 120, 311, CURVE_NONE}, Curve_Case{0, 5, 1, 1.5, 60, 311, CURVE_B},
                      Curve_Case{1, 5, 1, 1.0, 20, 311, CURVE_C}, Curve_Case{0, 5, 5, 1, 10, 5, CURVE_B},
                      Curve_Case{0, 5, 8, 1, 10, 5, CURVE_NONE}, Curve_Case{0, 5, 7, 1, 10, 5, CURVE_C},
                      Curve_Case{0, 5, 1, 1, 30, 0, CURVE_B}, Curve_Case{1, 5, 1, 1, 30, 0, CURVE_C},
                      Curve_Case{0, 5, 2, 1, 50, 0, CURVE_C}, Curve_Case{1, 5, 1, 1, 50, 0, CURVE_D},
                      Curve_Case{0, 5, 5, 1, 10, 0, CURVE_B}, Curve_Case{0, 5, 6, 1, 10, 0, CURVE_NONE}));

TEST(ProofSettings, GradeHelpersWithoutOptions) {
  EXPECT_DOUBLE_EQ(Get_Grade_Fy_Of_Code(nullptr, 5, 10), 235);
  double G = 0;
  EXPECT_DOUBLE_EQ(Get_Grade_E_G_Of_Code(nullptr, 5, &G), 210000);
  EXPECT_DOUBLE_EQ(G, 81000);
  EXPECT_STREQ(Get_Grade_Name_Of_Code(nullptr, 5), "?????");
  // Missing options count as Eurocode, which adds 0x10000 to the grade; the option words 2 and 0
  // below leave the grade as it is.
  EXPECT_EQ(Make_Section_Grade_Id(nullptr, 5), 0x10005);
  Section_Proof_Options alu = {{2, 0}}, din = {{0, 0}};
  EXPECT_EQ(Make_Section_Grade_Id(&alu, 5), 5);
  EXPECT_EQ(Make_Section_Grade_Id(&din, 5), 5);
}

TEST(ProofSettings, AluCriterionAndKeepSwitch) {
  Set_Alu_Criterion_C(1.5);
  EXPECT_DOUBLE_EQ(Get_Alu_Criterion_C(), 1.5);
  // Setting returns the previous value, and 0 restores the default of 1.2, so the test leaves the
  // global setting at its default.
  EXPECT_DOUBLE_EQ(Set_Alu_Criterion_C(0), 1.5);
  EXPECT_DOUBLE_EQ(Get_Alu_Criterion_C(), 1.2);
  // Any non-zero argument is stored as 1. The expected old value 0 relies on no earlier test
  // leaving the switch on, which is why it is turned off again at the end.
  EXPECT_EQ(Set_Keep_Plastic_Results(5), 0);
  EXPECT_EQ(Get_Keep_Plastic_Results(), 1);
  EXPECT_NE(Get_Kept_Plastic_Results(), nullptr);
  Set_Keep_Plastic_Results(0);
  EXPECT_EQ(Get_Kept_Plastic_Results(), nullptr);
}

TEST(ProofSettings, EffectiveSectionModelMode) {
  // The mode is global, so the old one is put back at the end. In automatic mode both arguments
  // decide the result; a fixed mode such as 2 overrides them.
  int old = Set_Section_Model_Mode(SECTION_MODEL_MODE_AUTO);
  EXPECT_EQ(Get_Effective_Section_Model_Mode(1, 0), 4);
  EXPECT_EQ(Get_Effective_Section_Model_Mode(12, 1), 7);
  EXPECT_EQ(Get_Effective_Section_Model_Mode(1, 1), 1);
  Set_Section_Model_Mode(2);
  EXPECT_EQ(Get_Effective_Section_Model_Mode(12, 1), 2);
  Set_Section_Model_Mode(old);
}

TEST(ProofSettings, OptionsOfAStandardDescriptor) {
  const int on[3] = {1, 1, 1}, off[3] = {0, 0, 0};
  Proof_Standard_Record s211 = {211, 0, nullptr, 0, nullptr, 0, 0};
  EXPECT_EQ(Get_Proof_Options_Of_Standard(&s211), 1);
  // Switch i sets bit 16 + i on top of the base value 1. Only Switch_Count entries are read: the
  // array holds three ones, yet a count of 1 gives just 0x10001.
  s211.Switch_Count = 1, s211.Switches = on;
  EXPECT_EQ(Get_Proof_Options_Of_Standard(&s211), 0x10001);
  s211.Switch_Count = 3;
  EXPECT_EQ(Get_Proof_Options_Of_Standard(&s211), 0x10001 + 0x20000 + 0x40000);
  Proof_Standard_Record s261 = {261, 0, nullptr, 1, off, 0, 0};
  EXPECT_EQ(Get_Proof_Options_Of_Standard(&s261), 2);
  Proof_Standard_Record s263 = {263, 0, nullptr, 0, nullptr, 0, 0};
  EXPECT_EQ(Get_Proof_Options_Of_Standard(&s263), 0);
  EXPECT_EQ(Get_Proof_Options_Of_Standard(nullptr), 0);
  Proof_Standard_Record s214 = {214, 0, nullptr, 0, nullptr, 0, 0};
  Section_Proof_Options pair = Get_Proof_Options_Pair_Of_Standard(&s214);
  EXPECT_EQ(pair.Word[0], 0x10001);
  EXPECT_EQ(pair.Word[1], 0x10000);
  EXPECT_EQ(Get_Proof_Options_Pair_Of_Standard(&s211).Word[1], 0);
}

TEST(ProofSettings, ScaleSectionForces) {
  double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Scaling works in place on all eight values and returns the same pointer, so the caller's
  // original forces are lost; null is passed through.
  EXPECT_EQ(Scale_Section_Forces(f, 2), f);
  EXPECT_DOUBLE_EQ(f[7], 16);
  EXPECT_EQ(Scale_Section_Forces(nullptr, 2), nullptr);
}

}  // namespace
