// The profile manager's data file: a small ProfilData.bin written here (scrambled names,
// sorted by name), looked up by name and second name through the record cache.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/kept_values.h"
#include "material/profil_table.h"
#include "material/profile_check.h"
#include "material/profman.h"
#include "support/files.h"
#include "support/profile_records.h"

namespace {

struct Fixture_Record {
  int Shape;          // shape index 0..9
  int K;              // rotation of the texts
  const char* Name;
  const char* Second;
  Profile_Table_Shape Table_Shape;
  Profile_Table_Sizes Sizes;   // mm; the record holds the values they give
  int Name_Bytes_Override;   // > 0: a damaged header claiming this many name bytes
};

void Put_Record(FILE* f, const Fixture_Record& r) {
  unsigned char rec[PROFMAN_RECORD_SIZE] = {};
  int n1 = int(std::strlen(r.Name)), n2 = r.Second ? int(std::strlen(r.Second)) : 0;
  rec[0] = static_cast<unsigned char>(r.Shape << 4 | r.K);
  rec[1] = static_cast<unsigned char>(r.Name_Bytes_Override > 0 ? r.Name_Bytes_Override : n1);
  rec[2] = static_cast<unsigned char>(n2);
  rec[3] = 7;
  rec[4] = 0xC5;
  std::string text = std::string(r.Name) + (r.Second ? r.Second : "");
  for (size_t i = 0; i < text.size(); ++i)
    rec[5 + i] = Scramble_Profile_Manager_Byte(static_cast<unsigned char>(text[i]), r.K);
  float numbers[PROFMAN_NUMBER_COUNT];
  Put_Manager_Numbers(Table_Values_Of(r.Table_Shape, r.Sizes).data(), "DUTLRKZEFO"[r.Shape], numbers);
  numbers[12] = 50.0f;  // i_y (table value 11), carried unread
  // An angle's I_w is not given: negative, read as 0 from value 24 on.
  if (r.Table_Shape == TABLE_SHAPE_ANGLE) numbers[25] = -3.0f;
  std::memcpy(rec + 44, numbers, sizeof numbers);
  std::fwrite(rec, 1, sizeof rec, f);
}

class Profile_Manager_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    exec_dir = Scratch_Path("exec");
    data_dir = Scratch_Path("pmdata");
    std::filesystem::create_directories(exec_dir);
    std::filesystem::create_directories(data_dir);
    FILE* exe = std::fopen((exec_dir + "/Shapeman.exe").c_str(), "wb");
    ASSERT_NE(exe, nullptr);
    std::fclose(exe);
    FILE* f = std::fopen((data_dir + "/ProfilData.bin").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Sorted by first name, case-insensitive.
    // Root radius 15 mm (table value 25) in each open section; the Z 103.5 mm wide overall, flanges
    // of 55 mm.
    const Fixture_Record records[] = {
      {3, 0, "AAL50", nullptr, TABLE_SHAPE_ANGLE, {50, 50, 5, 5, 7, 3.5, 0, 0}, 0},
      {0, 3, "HEA200", "HE 200 A", TABLE_SHAPE_I, {190, 200, 6.5, 10, 15, 0, 0, 0}, 0},
      {0, 5, "IPE300", nullptr, TABLE_SHAPE_I, {300, 150, 7.1, 10.7, 15, 0, 0, 0}, 0},
      {6, 7, "Z100", "Z-Profil 100", TABLE_SHAPE_Z, {100, 103.5, 6.5, 8, 15, 0, 0, 0}, 0},
      {0, 1, "ZZBROKEN", nullptr, TABLE_SHAPE_I, {10, 10, 1, 1, 1, 0, 0, 0}, 60},
    };
    for (const Fixture_Record& r : records) Put_Record(f, r);
    std::fclose(f);
    setenv("EXEC", exec_dir.c_str(), 1);
    setenv("DATA", data_dir.c_str(), 1);
    Reset_Profile_Manager_State();
    Clear_Profile_Values_Cache();
  }
  void TearDown() override {
    unsetenv("EXEC");
    Reset_Profile_Manager_State();
    Clear_Profile_Values_Cache();
  }
  std::string exec_dir, data_dir;
};

TEST_F(Profile_Manager_Test, Inactive_Until_Enabled_And_Program_Tested_Once) {
  EXPECT_EQ(Is_Profile_Manager_Active(), 0);
  EXPECT_EQ(Profile_Manager_Present, -1);
  Enable_Profile_Manager();
  EXPECT_EQ(Is_Profile_Manager_Active(), 1);
  unsetenv("EXEC");
  EXPECT_EQ(Is_Profile_Manager_Active(), 1);   // the presence is not tested again
}

TEST_F(Profile_Manager_Test, First_Last_And_Middle_Records_Found_Ignoring_Case) {
  const Profile_Manager_Record* first = Find_Profile_Manager_Record("aal50");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Shape_Letter, 'L');
  const Profile_Manager_Record* ipe = Find_Profile_Manager_Record("ipe300");
  ASSERT_NE(ipe, nullptr);
  EXPECT_STREQ(ipe->Name, "IPE300");
  EXPECT_EQ(ipe->Second_Name, nullptr);
  EXPECT_FLOAT_EQ(ipe->Numbers[0], 30.0f);
  EXPECT_FLOAT_EQ(ipe->Numbers[12], 5.0f);   // stored ten times larger
  EXPECT_EQ(ipe->Series_Code, 7);
  EXPECT_EQ(ipe->Header_Bit_7, 1);
  EXPECT_EQ(ipe->Header_Bit_6, 1);
  EXPECT_EQ(ipe->Header_Bits_3_5, 0);
  EXPECT_EQ(ipe->Header_Bits_0_2, 5);
  EXPECT_EQ(Find_Profile_Manager_Record("IPE300"), ipe);   // from the cache
  EXPECT_EQ(Find_Profile_Manager_Record("NOPE"), nullptr);
}

TEST_F(Profile_Manager_Test, Second_Name_Found_By_Full_Scan_And_Z_Width) {
  const Profile_Manager_Record* z = Find_Profile_Manager_Record("z-profil 100");
  ASSERT_NE(z, nullptr);
  EXPECT_STREQ(z->Name, "Z100");
  EXPECT_FLOAT_EQ(z->Numbers[1], 2 * 5.5f - 0.65f);   // overall width from the flange width
  EXPECT_EQ(Find_Profile_Manager_Record("Z-PROFIL 100"), z);
}

// A record whose name lengths exceed its 39 text bytes is damaged and never taken.
TEST_F(Profile_Manager_Test, Damaged_Record_Is_Not_Read) {
  EXPECT_EQ(Find_Profile_Manager_Record("ZZBROKEN"), nullptr);
  FILE* f = std::fopen((data_dir + "/ProfilData.bin").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::fseek(f, 4 * PROFMAN_RECORD_SIZE, SEEK_SET);
  Profile_Manager_Record r{};
  EXPECT_EQ(Read_Profile_Manager_Entry(f, &r), 0);
  std::fclose(f);
}

TEST_F(Profile_Manager_Test, Values_From_The_Manager_When_Active) {
  Enable_Profile_Manager();
  float v[PROFILE_VALUE_COUNT];
  char code[5];
  EXPECT_EQ(Get_Profile_Values("HEA200", v, code), PROFILE_FROM_MANAGER);
  EXPECT_STREQ(code, "0   ");
  EXPECT_FLOAT_EQ(v[0], 19.0f);
  EXPECT_FLOAT_EQ(v[25], 1.5f);
  EXPECT_EQ(Get_Profile_Values("AAL50", v, code), PROFILE_FROM_MANAGER);
  EXPECT_FLOAT_EQ(v[24], 0.0f);   // negative manager value
  EXPECT_EQ(Get_Profile_Values("HEB200", v, code), 0);
  EXPECT_STREQ(code, "ERR");
  const Profile_Data_Entry* e = Find_Profile_Data("hea200");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Shape_Letter, 'D');
  EXPECT_STREQ(e->Name, "HE 200 A");
  e = Find_Profile_Data("IPE300");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->Name, "neues Profil   ");
  EXPECT_EQ(Get_Profile_Type_Of_Name("AAL50"), 5);   // by the manager's shape letter
  int result = 0;
  Get_Profile_Values_By_Ref(&result, v, "IPE300xxxx", 6);
  EXPECT_EQ(result, PROFILE_FROM_MANAGER);
}

TEST_F(Profile_Manager_Test, Without_Manager_Find_Profile_Data_Uses_The_Table_Exactly) {
  setenv("DATA", (std::string(PROJECT_DATA_DIR) + "/data").c_str(), 1);
  const Profile_Data_Entry* e = Find_Profile_Data(" ipe300 ");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->Name, "IPE300         ");
  EXPECT_EQ(e->Shape_Letter, 'D');
  EXPECT_FLOAT_EQ(e->Values[0], 30.0f);
  EXPECT_EQ(Find_Profile_Data("IPE30"), nullptr);
  EXPECT_EQ(Find_Profile_Data("   "), nullptr);
}

// A profile table PROFIL of records sorted by name: 16 name bytes, 35 numbers, 4 code bytes; the
// first number of each record is its height.
void Write_Profil(const std::string& dir, const std::vector<std::pair<const char*, float>>& rows) {
  FILE* f = std::fopen((dir + "/PROFIL").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  for (const auto& [name, h] : rows) {
    unsigned char rec[PROFIL_RECORD_SIZE];
    std::memset(rec, ' ', PROFIL_NAME_BYTES);
    std::memcpy(rec, name, std::strlen(name));
    // An IPE-like section of the height: the table takes no I-section without width, web and flanges.
    const std::vector<float> values = Table_Values_Of(TABLE_SHAPE_I, {10.0 * h, 150, 7.1, 10.7, 15, 0, 0, 0});
    std::memcpy(rec + PROFIL_NAME_BYTES, values.data(), 4 * PROFILE_VALUE_COUNT);
    std::memcpy(rec + PROFIL_NAME_BYTES + 4 * PROFILE_VALUE_COUNT, "0  D", 4);
    std::fwrite(rec, 1, sizeof rec, f);
  }
  std::fclose(f);
}

float Height_Of(const char* name) {
  const Profile_Data_Entry* e = Find_Profile_Data(name);
  return e ? e->Values[0] : -1.0f;
}

// The table's look-ups are kept for the run, a missing name too, and forgotten when the table is
// written anew or $DATA names another folder; without kept values every look-up reads the table.
TEST_F(Profile_Manager_Test, Table_Look_Ups_Kept_Until_The_Table_Or_The_Folder_Changes) {
  const std::string other_dir = Scratch_Path("pmdata_other");
  std::filesystem::create_directories(other_dir);
  Write_Profil(data_dir, {{"HEA200", 19.0f}, {"IPE300", 30.0f}});
  Write_Profil(other_dir, {{"IPE300", 31.0f}});
  EXPECT_FLOAT_EQ(Height_Of("IPE300"), 30.0f);
  EXPECT_FLOAT_EQ(Height_Of("IPE400"), -1.0f);
  Write_Profil(data_dir, {{"HEA200", 19.0f}, {"IPE300", 30.5f}, {"IPE400", 40.0f}});
  EXPECT_FLOAT_EQ(Height_Of("ipe300"), 30.5f);
  EXPECT_FLOAT_EQ(Height_Of("IPE400"), 40.0f);
  setenv("DATA", other_dir.c_str(), 1);
  EXPECT_FLOAT_EQ(Height_Of("IPE300"), 31.0f);
  EXPECT_FLOAT_EQ(Height_Of("HEA200"), -1.0f);
  setenv("DATA", data_dir.c_str(), 1);
  EXPECT_FLOAT_EQ(Height_Of("HEA200"), 19.0f);
  // In a scope of kept values (one computation) the table is looked at once; the next scope sees
  // a table written in between.
  {
    Kept_Profile_Values_Scope run;
    EXPECT_FLOAT_EQ(Height_Of("IPE300"), 30.5f);
    EXPECT_FLOAT_EQ(Height_Of("IPE400"), 40.0f);
  }
  Write_Profil(data_dir, {{"HEA200", 19.0f}, {"IPE300", 32.0f}});
  {
    Kept_Profile_Values_Scope next_run;
    EXPECT_FLOAT_EQ(Height_Of("IPE300"), 32.0f);
    EXPECT_FLOAT_EQ(Height_Of("IPE400"), -1.0f);
  }
  Write_Profil(data_dir, {{"HEA200", 19.0f}, {"IPE300", 30.5f}, {"IPE400", 40.0f}});
  // Computed anew, a table changed in place without a change of size or time is read again.
  Keep_Computed_Values = false;
  EXPECT_FLOAT_EQ(Height_Of("IPE300"), 30.5f);
  const auto changed = std::filesystem::last_write_time(data_dir + "/PROFIL");
  Write_Profil(data_dir, {{"HEA200", 19.0f}, {"IPE300", 29.5f}, {"IPE400", 40.0f}});
  std::filesystem::last_write_time(data_dir + "/PROFIL", changed);
  EXPECT_FLOAT_EQ(Height_Of("IPE300"), 29.5f);
  Keep_Computed_Values = true;
}

TEST_F(Profile_Manager_Test, Scrambling_Is_Inverted_For_Every_Rotation) {
  for (int k = 0; k <= 8; ++k)
    for (int c = 0; c < 256; ++c)
      EXPECT_EQ(Unscramble_Profile_Manager_Byte(Scramble_Profile_Manager_Byte(static_cast<unsigned char>(c), k), k), c);
}

TEST_F(Profile_Manager_Test, Shear_Areas_By_Series) {
  Profile_Manager_Record r{};
  r.Numbers[0] = 30, r.Numbers[1] = 15, r.Numbers[2] = 0.71f, r.Numbers[3] = 1.07f, r.Numbers[4] = 53.81f;
  r.Numbers[26] = 1.5f;
  double a1, a2, a3;
  r.Series_Code = 1;
  EXPECT_EQ(Calc_Profile_Manager_Shear_Areas(&r, &a1, &a2, &a3), 1);
  EXPECT_NEAR(a3, 53.81 - 2 * 15 * 1.07 + (0.71 + 3.0) * 1.07, 1e-4);   // A_vz of IPE 300: 25.68 cm²
  r.Series_Code = 15;
  Calc_Profile_Manager_Shear_Areas(&r, &a1, &a2, &a3);
  EXPECT_NEAR(a3, 53.81 - 2 * 15 * 1.07 + (0.71 + 1.5) * 1.07, 1e-4);
  r.Series_Code = 30;
  EXPECT_EQ(Calc_Profile_Manager_Shear_Areas(&r, &a1, &a2, &a3), 1);
  EXPECT_EQ(a3, 0.0);
  r.Series_Code = 99;
  EXPECT_EQ(Calc_Profile_Manager_Shear_Areas(&r, &a1, &a2, &a3), 0);
}

}  // namespace
