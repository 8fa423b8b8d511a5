// The section model mode and the section cache of the model builder: only a changed mode
// invalidates the cached section.
#include <gtest/gtest.h>

#include <cstring>

#include "material/section_builder.h"

int Set_Section_Model_Mode(int mode);

namespace {

TEST(ProofSettingsCache, OnlyAChangedModeInvalidatesTheCache) {
  int old = Set_Section_Model_Mode(3);
  Section_Code_Record code{};
  code.Shape_Code = 1;
  Section_Name_Record name;
  std::memset(&name, ' ', sizeof name);
  Section_Numbers_Record numbers = {{30, 15, 0.71f, 1.07f, 0, 0, 0, 0}};
  ASSERT_EQ(Build_Section_Model_Default(&code, &name, &numbers, 1, nullptr, nullptr), 0);
  ASSERT_NE(Get_Cached_Section_Key()->Key_Type, SECTION_KEY_NONE);
  Set_Section_Model_Mode(3);
  EXPECT_NE(Get_Cached_Section_Key()->Key_Type, SECTION_KEY_NONE);
  Set_Section_Model_Mode(4);
  EXPECT_EQ(Get_Cached_Section_Key()->Key_Type, SECTION_KEY_NONE);
  Set_Section_Model_Mode(old);
}

}  // namespace
