// The shipped rolled-profile table PROFIL and its look-up: EN 10365 dimensions and published
// section values, completeness of the series, exact names, the cache and failed look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "material/profil_table.h"
#include "material/profman.h"

namespace {

const std::string Shipped_Data = std::string(PROJECT_DATA_DIR) + "/data";

class Profile_Table_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Profile_Manager_State();
    unsetenv("EXEC");
    setenv("DATA", Shipped_Data.c_str(), 1);
    Clear_Profile_Values_Cache();
  }
};

struct Published_Section {
  const char* Name;
  double h, b, t_w, t_f, r;       // mm
  double A, I_y, W_pl_y, I_T;     // cm², cm⁴, cm³, cm⁴
};

// EN 10365 nominal dimensions and the section values of the published section tables.
const Published_Section Published[] = {
  {"IPE300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 628.4, 20.12},
  {"HE300A", 290, 300, 8.5, 14.0, 27, 112.5, 18260, 1383, 85.17},
  {"HE200B", 200, 200, 9.0, 15.0, 18, 78.08, 5696, 642.5, 59.28},
  {"HE300M", 340, 310, 21.0, 39.0, 27, 303.1, 59200, 4078, 1408},
  {"HE400AA", 378, 300, 9.5, 13.0, 27, 117.7, 31250, 1824, 84.69},
};

void Expect_Within(double actual, double expected, double rel, const char* what, const char* name) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what << " of " << name;
}

TEST_F(Profile_Table_Test, Shipped_Sections_Have_Published_Values) {
  for (const Published_Section& s : Published) {
    float v[PROFILE_VALUE_COUNT];
    char code[5];
    ASSERT_GT(Get_Profile_Values(s.Name, v, code), 0) << s.Name;
    EXPECT_EQ(code[3], 'D') << s.Name;
    EXPECT_NEAR(v[0] * 10, s.h, 1e-3) << s.Name;
    EXPECT_NEAR(v[1] * 10, s.b, 1e-3) << s.Name;
    EXPECT_NEAR(v[2] * 10, s.t_w, 1e-3) << s.Name;
    EXPECT_NEAR(v[3] * 10, s.t_f, 1e-3) << s.Name;
    EXPECT_NEAR(v[25] * 10, s.r, 1e-3) << s.Name;
    Expect_Within(v[4], s.A, 0.005, "A", s.Name);
    Expect_Within(v[9], s.I_y, 0.005, "I_y", s.Name);
    Expect_Within(v[16], s.W_pl_y, 0.005, "W_pl,y", s.Name);
    Expect_Within(v[17], s.W_pl_y, 0.005, "W_pl,y (builder slot)", s.Name);
    Expect_Within(v[23], s.I_T, 0.005, "I_T", s.Name);
    // Doubly symmetric: centroid at mid-height and mid-width, no principal-axis rotation.
    EXPECT_NEAR(v[6], s.h / 20, 1e-3);
    EXPECT_NEAR(v[7], s.b / 20, 1e-3);
    EXPECT_EQ(v[8], 0.0f);
  }
}

// HE sections are found under both spellings with the same values.
TEST_F(Profile_Table_Test, HE_Sections_Under_Both_Names) {
  const char* pairs[][2] = {{"HEA300", "HE300A"}, {"HEB200", "HE200B"}, {"HEM300", "HE300M"}, {"HEAA400", "HE400AA"}};
  for (const auto& pair : pairs) {
    float a[PROFILE_VALUE_COUNT], b[PROFILE_VALUE_COUNT];
    ASSERT_GT(Get_Profile_Values(pair[0], a, nullptr), 0) << pair[0];
    ASSERT_GT(Get_Profile_Values(pair[1], b, nullptr), 0) << pair[1];
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) EXPECT_EQ(a[i], b[i]) << pair[0] << " " << i;
  }
}

TEST_F(Profile_Table_Test, Series_Are_Complete) {
  const char* ipe[] = {"80", "100", "120", "140", "160", "180", "200", "220", "240",
                       "270", "300", "330", "360", "400", "450", "500", "550", "600"};
  const char* he[] = {"100", "120", "140", "160", "180", "200", "220", "240", "260", "280", "300", "320",
                      "340", "360", "400", "450", "500", "550", "600", "650", "700", "800", "900", "1000"};
  for (const char* s : ipe) EXPECT_GT(Get_Profile_Values((std::string("IPE") + s).c_str(), nullptr, nullptr), 0) << s;
  for (const char* series : {"AA", "A", "B", "M"})
    for (const char* s : he)
      EXPECT_GT(Get_Profile_Values((std::string("HE") + s + series).c_str(), nullptr, nullptr), 0) << s << series;
}

TEST_F(Profile_Table_Test, Records_Are_Sorted_And_Counted_From_File_Size) {
  FILE* f = std::fopen((Shipped_Data + "/PROFIL").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  int count = Count_Profile_Table_Records(f);
  std::fseek(f, 0, SEEK_END);
  EXPECT_EQ(std::ftell(f) % PROFIL_RECORD_SIZE, 0);
  EXPECT_EQ(count, int(std::ftell(f) / PROFIL_RECORD_SIZE));
  std::string previous;
  for (int i = 0; i < count; ++i) {
    char raw[PROFIL_NAME_BYTES + 1] = {};
    std::fseek(f, long(i) * PROFIL_RECORD_SIZE, SEEK_SET);
    ASSERT_EQ(std::fread(raw, 1, PROFIL_NAME_BYTES, f), size_t(PROFIL_NAME_BYTES));
    std::string name(raw, strcspn(raw, " "));
    EXPECT_LT(previous, name);
    previous = name;
    // Every stored name must be found by the look-up, first, last and middle included.
    char key[PROFIL_NAME_BYTES + 1];
    std::snprintf(key, sizeof key, "%s", name.c_str());
    EXPECT_EQ(Search_Profile_Table(key, f, count, nullptr, nullptr), i + 1) << name;
  }
  std::fclose(f);
}

TEST_F(Profile_Table_Test, Names_Match_Exactly_Ignoring_Case_And_Outer_Blanks) {
  float v[PROFILE_VALUE_COUNT];
  char code[5];
  int ipe300 = Get_Profile_Values("IPE300", v, code);
  ASSERT_GT(ipe300, 0);
  EXPECT_EQ(Get_Profile_Values("ipe300", v, code), ipe300);
  EXPECT_EQ(Get_Profile_Values("  IPE300  ", v, code), ipe300);
  // A prefix is another profile: IPE30 must not find IPE300, and nothing of IPE300 remains.
  EXPECT_EQ(Get_Profile_Values("IPE30", v, code), 0);
  EXPECT_STREQ(code, "ERR");
  for (float x : v) EXPECT_EQ(x, 0.0f);
}

TEST_F(Profile_Table_Test, Cache_Answers_Repeated_Name_And_Failed_Name_Is_Searched_Again) {
  float v[PROFILE_VALUE_COUNT];
  char code[5];
  int rec = Get_Profile_Values("HE300A", v, code);
  ASSERT_GT(rec, 0);
  setenv("DATA", "/nonexistent-profile-dir", 1);
  EXPECT_EQ(Get_Profile_Values("HE300A", v, code), rec);   // no file needed: from the cache
  EXPECT_NEAR(v[0], 29.0f, 1e-5);
  EXPECT_EQ(Get_Profile_Values("HE300B", v, code), 0);    // not cached, file missing
  for (float x : v) EXPECT_EQ(x, 0.0f);
  setenv("DATA", Shipped_Data.c_str(), 1);
  EXPECT_GT(Get_Profile_Values("HE300B", v, code), 0);
  EXPECT_EQ(Get_Profile_Values("HE999Q", v, code), 0);
  EXPECT_EQ(Get_Profile_Values("HE999Q", v, code), 0);
  EXPECT_EQ(Get_Profile_Values("", v, code), 0);
}

// A short table (three records) and a garbled tail are searched within the records present.
TEST_F(Profile_Table_Test, Short_And_Garbled_Tables_Are_Read_Within_Bounds) {
  std::string dir = std::getenv("TEST_TMP_DIR") ? std::getenv("TEST_TMP_DIR") : "/tmp";
  std::string path = dir + "/PROFIL";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const char* names[] = {"AAA", "MMM", "ZZZ"};
  for (const char* n : names) {
    unsigned char rec[PROFIL_RECORD_SIZE] = {};
    std::memset(rec, ' ', PROFIL_NAME_BYTES);
    std::memcpy(rec, n, 3);
    float h = 1.5f;
    std::memcpy(rec + PROFIL_NAME_BYTES, &h, 4);
    std::memcpy(rec + PROFIL_RECORD_SIZE - 4, "   D", 4);
    std::fwrite(rec, 1, sizeof rec, f);
  }
  std::fwrite("garbage", 1, 7, f);
  std::fclose(f);
  setenv("DATA", dir.c_str(), 1);
  float v[PROFILE_VALUE_COUNT];
  char code[5];
  EXPECT_EQ(Get_Profile_Values("ZZZ", v, code), 3);
  EXPECT_FLOAT_EQ(v[0], 1.5f);
  EXPECT_STREQ(code, "   D");
  EXPECT_EQ(Get_Profile_Values("AAA", v, code), 1);
  EXPECT_EQ(Get_Profile_Values("ZZZZ", v, code), 0);
  EXPECT_EQ(Get_Profile_Values("A", v, code), 0);
}

TEST_F(Profile_Table_Test, Shape_Code_Of_Name_By_First_Letter) {
  struct Case {
    const char* Name;
    int Code;
  } cases[] = {{"IPE300", 1}, {"HE300A", 1}, {"hd260", 1}, {"S100", 1}, {"W310", 1}, {"D20", 1},
               {"T100", 2}, {"1/2IPE300", 2}, {"\xAB" "IPE300", 2}, {"UPE200", 3}, {"C100", 3},
               {"QR100X100X5", 4}, {"RR200X100X8", 4}, {"M100", 4}, {"QX", 0}, {"L100X10", 5},
               {"Z100", 6}, {"R88.9X5.0", 7}, {"FL100X10", 11}, {" IPE300", 0}, {"X1", 0}};
  for (const Case& c : cases) EXPECT_EQ(Get_Profile_Type_Of_Name(c.Name), c.Code) << c.Name;
  EXPECT_EQ(Get_Profile_Type_Of_Name(nullptr), 0);
}

TEST_F(Profile_Table_Test, Tube_Names_From_Table_And_Parsed_Back) {
  char name[32];
  Get_Tube_Profile_Name(25, 13, name);
  EXPECT_STREQ(name, "R88.9X5.0      ");
  Get_Tube_Profile_Name(25, 30, name);   // beyond the row's thickness range
  EXPECT_STREQ(name, " ??? ");
  Get_Tube_Profile_Name(55, 12, name);
  EXPECT_STREQ(name, " ??? ");
  int d, pos, t;
  EXPECT_EQ(Parse_Tube_Profile_Name("R88.9X5", &d, &pos, &t), 1);
  EXPECT_EQ(d, 25);
  EXPECT_EQ(t, 13);
  EXPECT_EQ(pos, 10);
  EXPECT_EQ(Parse_Tube_Profile_Name("R88.9X99", &d, &pos, &t), 0);
  EXPECT_EQ(d, 25);
  EXPECT_EQ(t, -1);
  EXPECT_EQ(Parse_Tube_Profile_Name("IPE300", &d, &pos, &t), 0);
  d = -3, t = 50;
  Clamp_Tube_Indices(&d, &t, &pos);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(t, 7);
  EXPECT_EQ(pos, 7);
}

TEST_F(Profile_Table_Test, Registered_Profiles_Keep_Their_Ids_And_Grow) {
  const char* names[] = {"IPE80", "IPE100", "IPE120", "IPE140", "IPE160", "IPE180",
                         "IPE200", "IPE220", "IPE240", "IPE270", "IPE300"};
  int first = Register_Profile_Name("IPE80");
  ASSERT_NE(first, 0);
  EXPECT_EQ(first & REGISTERED_PROFILE_ID_BIT, REGISTERED_PROFILE_ID_BIT);
  EXPECT_EQ(Register_Profile_Name(" IPE80 "), first);
  int last = 0;
  for (const char* n : names) last = Register_Profile_Name(n);
  EXPECT_EQ(last, first + 10);   // the eleventh entry needed the array to grow
  EXPECT_EQ(Register_Profile_Name("NOPE1"), 0);
  float v[40];
  int shape = 0;
  EXPECT_EQ(Get_Registered_Profile_By_Name("IPE300", v, 40, &shape), last);
  EXPECT_EQ(shape, 1);
  EXPECT_NEAR(v[0], 30.0f, 1e-5);
  EXPECT_EQ(v[39], 0.0f);
  char name[5];
  EXPECT_EQ(Get_Registered_Profile_By_Id(last, name, sizeof name, nullptr, 0, nullptr), last);
  EXPECT_STREQ(name, "IPE3");
  char padded[8];
  int result = 0, count = 0;
  Get_Registered_Profile_By_Id_Ref(&result, &last, nullptr, &count, nullptr, padded, 8);
  EXPECT_EQ(result, last);
  EXPECT_EQ(std::string(padded, 8), "IPE300  ");
  Get_Profile_Values_By_Ref(&result, v, "IPE300", 6);
  EXPECT_EQ(result, -1);   // only while the profile manager is active
}

}  // namespace
