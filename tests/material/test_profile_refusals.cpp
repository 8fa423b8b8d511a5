// Profiles of the tables whose values no section of their shape can have are refused before
// anything is computed from them, in the profile table PROFIL and in the profile manager's file
// ProfilData.bin alike: the look-up finds nothing and names the file, the profile and the value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "base/kept_values.h"
#include "material/profil_table.h"
#include "material/profman.h"
#include "support/files.h"
#include "support/shipped_profiles.h"
#include "support/special_files.h"

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// The 35 values (cm) of a profile of the shipped table.
std::vector<float> Shipped_Values(const char* name) {
  Use_Shipped_Profile_Table();
  std::vector<float> v(PROFILE_VALUE_COUNT);
  char code[5];
  EXPECT_GT(Get_Profile_Values(name, v.data(), code), 0) << name;
  return v;
}

struct Bad_Value {
  const char* profile;  // of the shipped table
  char letter;
  int index;            // table value changed (cm)
  float value;
  const char* message;
};

// IPE 300 of EN 10365: h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm; UPE 100: h = 100, b = 55,
// t_w = 4.5; T 80: h = b = 80, t = 9; L 100 x 10: r = 12; RO 88.9 x 5; QR 100 x 100 x 5: r = 7.5.
const Bad_Value Bad_Values[] = {
    {"IPE300", 'D', 1, NaN, "Breite b = nan mm ist keine Zahl"},
    {"IPE300", 'D', 25, Inf, "Ausrundungsradius r = inf mm ist keine Zahl"},
    {"IPE300", 'D', 17, NaN, "Tabellenwert 17 = nan ist keine Zahl"},
    {"IPE300", 'D', 25, -1.0f, "Ausrundungsradius r = -10 mm (zulässig: über 0 bis 5000 mm)"},
    // Every rolled I-section has its root fillet: r = 0 is no rolled profile.
    {"IPE300", 'D', 25, 0.0f, "Ausrundungsradius r = 0 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 25, 1e30f, "Ausrundungsradius r = 1e+31 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 1, 1e30f, "Breite b = 1e+31 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 1, 0.0f, "Breite b = 0 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 2, -0.71f, "Stegdicke t_w = -7.1 mm (zulässig: über 0 bis 5000 mm)"},
    // 2 t_f = 300 mm leaves no web in h = 300 mm.
    {"IPE300", 'D', 3, 15.0f,
     "Flanschdicke t_f = 150 mm passt nicht in den Querschnitt: 2·t_f = 300 mm ist nicht kleiner als h = 300 mm"},
    {"IPE300", 'D', 2, 15.0f,
     "Stegdicke t_w = 150 mm passt nicht in den Querschnitt: t_w = 150 mm ist nicht kleiner als b = 150 mm"},
    // t_w + 2 r = 7.1 + 144 = 151.1 mm > b = 150 mm: no flange outstand is left.
    {"IPE300", 'D', 25, 7.2f,
     "Ausrundungsradius r = 72 mm passt nicht in den Querschnitt: t_w + 2·r = 151.1 mm ist nicht kleiner als b = "
     "150 mm"},
    // In h = 50 mm: 2 t_f + 2 r = 21.4 + 30 = 51.4 mm.
    {"IPE300", 'D', 0, 5.0f,
     "Ausrundungsradius r = 15 mm passt nicht in den Querschnitt: 2·t_f + 2·r = 51.4 mm ist nicht kleiner als h = "
     "50 mm"},
    {"IPE300", 'D', 26, 1.2f,
     "Ausrundungsradius r_2 = 12 mm passt nicht in den Querschnitt: er ist größer als t_f = 10.7 mm"},
    {"IPE300", 'D', 4, -53.81f, "Fläche A = -5381 mm² ist negativ"},
    {"IPE300", 'D', 9, -8356.0f, "Flächenmoment I_y = -83560000 mm⁴ ist negativ"},
    // 100000 mm² is more than the square of the larger side, 300² = 90000 mm².
    {"IPE300", 'D', 4, 1000.0f, "Fläche A = 100000 mm² ist größer als das Quadrat der größeren Seite 90000 mm²"},
    // A channel's root radius lies on one side of its web: t_w + r = 4.5 + 51 = 55.5 mm > b = 55 mm.
    {"UPE100", 'U', 25, 5.1f,
     "Ausrundungsradius r = 51 mm passt nicht in den Querschnitt: t_w + r = 55.5 mm ist nicht kleiner als b = 55 mm"},
    {"T80", 'T', 3, 8.0f,
     "Flanschdicke t_f = 80 mm passt nicht in den Querschnitt: t_f = 80 mm ist nicht kleiner als h = 80 mm"},
    {"L100X10", 'L', 25, 9.1f,
     "Ausrundungsradius r = 91 mm passt nicht in den Querschnitt: t_w + r = 101 mm ist nicht kleiner als b = 100 mm"},
    {"R88.9X5.0", 'K', 2, 5.0f,
     "Stegdicke t_w = 50 mm passt nicht in den Querschnitt: 2·t = 100 mm ist nicht kleiner als D = 88.9 mm"},
    {"QR100X100X5", 'R', 25, 5.1f,
     "Ausrundungsradius r = 51 mm passt nicht in den Querschnitt: er ist größer als die halbe kleinere Seite = 50 mm"},
};

TEST(Profile_Plausibility, Impossible_Values_Are_Named) {
  for (const Bad_Value& bad : Bad_Values) {
    SCOPED_TRACE(std::string(bad.profile) + " value " + std::to_string(bad.index));
    std::vector<float> v = Shipped_Values(bad.profile);
    EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), bad.letter), "");
    v[bad.index] = bad.value;
    EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), bad.letter), bad.message);
  }
}

// Where the shape allows it a radius of 0 is a sharp corner (a welded box) or not used (tubes, flats);
// a negative toe radius reads as none.
TEST(Profile_Plausibility, Sharp_Corners_Where_The_Shape_Has_Them) {
  struct Legal {
    const char* profile;
    char letter;
    int index;
    float value;
  };
  const Legal cases[] = {
      {"QR100X100X5", 'R', 25, 0.0f}, {"QR100X100X5", 'R', 26, 0.0f}, {"R88.9X5.0", 'K', 25, 0.0f},
      {"FL100X10", 'F', 25, 0.0f},    {"IPE300", 'D', 26, -1.0f},      {"IPE300", 'D', 26, 1.07f},
  };
  for (const Legal& c : cases) {
    SCOPED_TRACE(c.profile);
    std::vector<float> v = Shipped_Values(c.profile);
    v[c.index] = c.value;
    EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), c.letter), "");
  }
}

// Every profile the program ships is a possible section.
TEST(Profile_Plausibility, Every_Shipped_Profile_Is_Taken) {
  const std::string bytes = Read_File(std::string(PROJECT_DATA_DIR) + "/data/PROFIL");
  ASSERT_EQ(bytes.size() % PROFIL_RECORD_SIZE, 0u);
  for (size_t at = 0; at < bytes.size(); at += PROFIL_RECORD_SIZE) {
    float v[PROFILE_VALUE_COUNT];
    std::memcpy(v, bytes.data() + at + PROFIL_NAME_BYTES, sizeof v);
    EXPECT_EQ(Find_Impossible_Profile_Value(v, bytes[at + PROFIL_RECORD_SIZE - 1]), "")
        << bytes.substr(at, PROFIL_NAME_BYTES);
  }
}

// A copy of the shipped table in a data folder of its own, with one value of one record changed.
class Damaged_Table : public ::testing::Test {
 protected:
  void SetUp() override {
    data = Scratch_Path("damaged_profil");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    table = Read_File(std::string(PROJECT_DATA_DIR) + "/data/PROFIL");
    Use_Shipped_Profile_Table();
    setenv("DATA", data.c_str(), 1);
  }
  void TearDown() override {
    Use_Shipped_Profile_Table();
    std::filesystem::remove_all(data);
  }
  void Write_With(const char* name, int index, float value) {
    std::string bytes = table;
    const std::string padded = (name + std::string(PROFIL_NAME_BYTES, ' ')).substr(0, PROFIL_NAME_BYTES);
    for (size_t at = 0; at < bytes.size(); at += PROFIL_RECORD_SIZE)
      if (bytes.compare(at, PROFIL_NAME_BYTES, padded) == 0)
        std::memcpy(&bytes[at + PROFIL_NAME_BYTES + 4 * index], &value, 4);
    Write_File(data + "/PROFIL", bytes);
    Clear_Profile_Values_Cache();
  }
  std::string data, table;
};

TEST_F(Damaged_Table, Lookups_Refuse_The_Profile_And_Name_File_Profile_And_Value) {
  Write_With("IPE300", 1, NaN);
  const std::string refusal = data + "/PROFIL: Profil \"IPE300\": Breite b = nan mm ist keine Zahl";
  float v[PROFILE_VALUE_COUNT];
  char code[5];
  EXPECT_EQ(Get_Profile_Values("IPE300", v, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(Get_Profile_Refusal(), refusal);
  // The section values and the kept look-ups of the profile record give nothing either, each time.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Find_Profile_Data("IPE300"), nullptr);
    EXPECT_EQ(Get_Profile_Refusal(), refusal);
  }
  // Another profile of the same table is taken, and the refusal is not left behind.
  EXPECT_NE(Find_Profile_Data("IPE270"), nullptr);
  EXPECT_STREQ(Get_Profile_Refusal(), "");
  EXPECT_GT(Get_Profile_Values("IPE270", v, code), 0);
  EXPECT_STREQ(Get_Profile_Refusal(), "");
}

TEST_F(Damaged_Table, Root_Radius_Out_Of_The_Section_Is_Refused) {
  Write_With("IPE300", 25, 1e30f);
  EXPECT_EQ(Get_Profile_Values("IPE300", nullptr, nullptr), 0);
  EXPECT_EQ(std::string(Get_Profile_Refusal()),
            data + "/PROFIL: Profil \"IPE300\": Ausrundungsradius r = 1e+31 mm (zulässig: über 0 bis 5000 mm)");
}

// The profile manager's file: the shipped IPE 300 as its record, then damaged.
class Damaged_Manager_File : public ::testing::Test {
 protected:
  void SetUp() override {
    exec = Scratch_Path("refused_exec");
    data = Scratch_Path("refused_pmdata");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(exec);
    std::filesystem::create_directories(data);
    Write_File(exec + "/Shapeman.exe", "");
    ipe = Shipped_Values("IPE300");
    setenv("EXEC", exec.c_str(), 1);
    setenv("DATA", data.c_str(), 1);
    Reset_Profile_Manager_State();
    Clear_Profile_Values_Cache();
    Enable_Profile_Manager();
  }
  void TearDown() override {
    unsetenv("EXEC");
    Use_Shipped_Profile_Table();
    std::filesystem::remove_all(data);
  }
  // The record of IPE300 with its numbers (the table's values at the manager's places) and one
  // number changed.
  void Write_Record(int number, float value) {
    unsigned char rec[PROFMAN_RECORD_SIZE] = {};
    rec[1] = 6;   // shape index 0 (D), texts not rotated
    std::memcpy(rec + 5, "IPE300", 6);
    float n[PROFMAN_NUMBER_COUNT] = {};
    for (int i = 0; i <= 8; ++i) n[i] = ipe[i];
    for (int i = 9; i <= 26; ++i) n[i + 1] = ipe[i];
    n[12] *= 10.0f;   // stored ten times larger
    n[13] *= 10.0f;
    n[number] = value;
    std::memcpy(rec + 44, n, sizeof n);
    Write_File(data + "/ProfilData.bin", std::string(reinterpret_cast<const char*>(rec), sizeof rec));
  }
  std::string exec, data;
  std::vector<float> ipe;
};

TEST_F(Damaged_Manager_File, Record_Of_Impossible_Sizes_Is_Refused_Each_Time) {
  struct Case {
    int number;
    float value;
    const char* what;
  };
  // The manager keeps the root radius in its number 26 and the width in number 1.
  const Case cases[] = {
      {1, NaN, "Breite b = nan mm ist keine Zahl"},
      {26, Inf, "Ausrundungsradius r = inf mm ist keine Zahl"},
      {26, -1.0f, "Ausrundungsradius r = -10 mm (zulässig: über 0 bis 5000 mm)"},
      {26, 0.0f, "Ausrundungsradius r = 0 mm (zulässig: über 0 bis 5000 mm)"},
      {37, NaN, "Flanschneigung = nan ist keine Zahl"},
      {3, 16.0f, "Flanschdicke t_f = 160 mm passt nicht in den Querschnitt: 2·t_f = 320 mm ist nicht kleiner als "
                 "h = 300 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write_Record(c.number, c.value);
    Reset_Profile_Manager_State();
    Clear_Profile_Values_Cache();
    Enable_Profile_Manager();
    const std::string refusal = data + "/ProfilData.bin: Profil \"IPE300\": " + c.what;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Find_Profile_Manager_Record("IPE300"), nullptr);
      EXPECT_EQ(Get_Profile_Refusal(), refusal);
    }
    EXPECT_EQ(Find_Profile_Data("ipe300"), nullptr);
    EXPECT_EQ(Get_Profile_Refusal(), refusal);
    EXPECT_EQ(Get_Profile_Values("IPE300", nullptr, nullptr), 0);
    EXPECT_EQ(Get_Profile_Refusal(), refusal);
  }
  // The record as the manager writes it is taken, with its dimensions.
  Write_Record(1, ipe[1]);
  Reset_Profile_Manager_State();
  Clear_Profile_Values_Cache();
  Enable_Profile_Manager();
  const Profile_Data_Entry* entry = Find_Profile_Data("IPE300");
  ASSERT_NE(entry, nullptr);
  EXPECT_FLOAT_EQ(entry->Values[1], 15.0f);
  EXPECT_FLOAT_EQ(entry->Values[25], 1.5f);
  EXPECT_STREQ(Get_Profile_Refusal(), "");
}

// A pipe under the manager's file name is refused at once: nothing waits for a writer.
TEST_F(Damaged_Manager_File, Pipe_As_The_File_Gives_No_Record_At_Once) {
  Make_Named_Pipe(data + "/ProfilData.bin");
  EXPECT_EQ(Exit_Code_Within(20, [] { return Find_Profile_Manager_Record("IPE300") == nullptr ? 0 : 1; }), 0);
}

}  // namespace
