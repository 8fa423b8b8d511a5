// The shipped rolled-profile table PROFIL and its look-up: EN 10365 dimensions and published
// section values, completeness of the series, exact names, the cache and failed look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gui/string_list.h"
#include "material/profil_table.h"
#include "material/profman.h"
#include "support/profile_records.h"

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
  double I_w;                     // 10³ cm⁶
};

// EN 10365 nominal dimensions and the section values of the published section tables.
const Published_Section Published[] = {
  {"IPE300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 628.4, 20.12, 125.9},
  {"HE300A", 290, 300, 8.5, 14.0, 27, 112.5, 18260, 1383, 85.17, 1200},
  {"HE200B", 200, 200, 9.0, 15.0, 18, 78.08, 5696, 642.5, 59.28, 171.1},
  {"HE300M", 340, 310, 21.0, 39.0, 27, 303.1, 59200, 4078, 1408, 4386},
  {"HE400AA", 378, 300, 9.5, 13.0, 27, 117.7, 31250, 1824, 84.69, 1948},
  // First, middle and last rows of each series.
  {"IPE80", 80, 46, 3.8, 5.2, 5, 7.64, 80.14, 23.22, 0.70, 0.118},
  {"IPE200", 200, 100, 5.6, 8.5, 12, 28.48, 1943, 220.6, 6.98, 12.99},
  {"IPE600", 600, 220, 12.0, 19.0, 24, 156.0, 92080, 3512, 165.4, 2846},
  {"HEAA100", 91, 100, 4.2, 5.5, 12, 15.60, 236.5, 58.36, 2.51, 1.675},
  {"HE1000AA", 970, 300, 16.0, 21.0, 30, 282.2, 406500, 9777, 403.4, 21280},
  {"HEA100", 96, 100, 5.0, 8.0, 12, 21.24, 349.2, 83.01, 5.24, 2.581},
  {"HE1000A", 990, 300, 16.5, 31.0, 30, 346.8, 553800, 12820, 822.4, 32070},
  {"HE100B", 100, 100, 6.0, 10.0, 12, 26.04, 449.5, 104.2, 9.25, 3.375},
  {"HEB1000", 1000, 300, 19.0, 36.0, 30, 400.0, 644700, 14860, 1254, 37640},
  {"HE100M", 120, 106, 12.0, 20.0, 12, 53.24, 1143, 235.8, 68.21, 9.925},
  {"HEM500", 524, 306, 21.0, 40.0, 27, 344.3, 161900, 7094, 1539, 11190},
  {"HE1000M", 1008, 302, 21.0, 40.0, 30, 444.2, 722300, 16570, 1701, 43020},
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
    // I_w of the flanges alone, t_f b³ (h - t_f)²/24, as the tables define it; the whole I_z
    // would put it 0.15 to 0.45 % higher.
    Expect_Within(v[24], 1e3 * s.I_w, 0.001, "I_w", s.Name);
    // Doubly symmetric: centroid at mid-height and mid-width, no principal-axis rotation.
    EXPECT_NEAR(v[6], s.h / 20, 1e-3) << s.Name;
    EXPECT_NEAR(v[7], s.b / 20, 1e-3) << s.Name;
    EXPECT_EQ(v[8], 0.0f) << s.Name;
  }
}

// Closed-form values of a rolled I section with four root fillets (each a spandrel of area
// (1 - π/4)·r² whose centroid lies r·(10 - 3π)/(12 - 3π) from the web and flange faces).
struct Closed_Form_I {
  double A, I_y, W_pl_y;   // mm², mm⁴, mm³
};

Closed_Form_I Closed_Form_Values(double h, double b, double t_w, double t_f, double r) {
  double h_w = h - 2 * t_f;
  double a_f = (1 - M_PI / 4) * r * r;
  double c = r * (10 - 3 * M_PI) / (12 - 3 * M_PI);
  // Spandrel about its own centroidal axis: square r⁴/3 minus the quarter disc, both about the
  // corner line, then shifted to the centroid.
  double c_q = r - 4 * r / (3 * M_PI);
  double I_quarter = M_PI * r * r * r * r / 16 - M_PI * r * r / 4 * std::pow(4 * r / (3 * M_PI), 2) +
                     M_PI * r * r / 4 * c_q * c_q;
  double I_f = r * r * r * r / 3 - I_quarter - a_f * c * c;
  double d = h_w / 2 - c;
  return {2 * b * t_f + h_w * t_w + 4 * a_f,
          (b * h * h * h - (b - t_w) * h_w * h_w * h_w) / 12 + 4 * (I_f + a_f * d * d),
          t_w * h * h / 4 + (b - t_w) * t_f * (h - t_f) + 4 * a_f * d};
}

// Every row of the IPE and HE series: A, I_y and W_pl,y of the stored dimensions agree with
// the closed forms, so no row was computed from other dimensions than it carries.
TEST_F(Profile_Table_Test, Every_IPE_And_HE_Row_Agrees_With_Closed_Form) {
  const char* ipe[] = {"80", "100", "120", "140", "160", "180", "200", "220", "240",
                       "270", "300", "330", "360", "400", "450", "500", "550", "600"};
  const char* he[] = {"100", "120", "140", "160", "180", "200", "220", "240", "260", "280", "300", "320",
                      "340", "360", "400", "450", "500", "550", "600", "650", "700", "800", "900", "1000"};
  std::vector<std::string> names;
  for (const char* s : ipe) names.push_back(std::string("IPE") + s);
  for (const char* series : {"AA", "A", "B", "M"})
    for (const char* s : he) names.push_back(std::string("HE") + s + series);
  ASSERT_EQ(names.size(), 114u);
  for (const std::string& name : names) {
    float v[PROFILE_VALUE_COUNT];
    ASSERT_GT(Get_Profile_Values(name.c_str(), v, nullptr), 0) << name;
    Closed_Form_I cf = Closed_Form_Values(v[0] * 10.0, v[1] * 10.0, v[2] * 10.0, v[3] * 10.0, v[25] * 10.0);
    Expect_Within(v[4], cf.A / 1e2, 1e-4, "A", name.c_str());
    Expect_Within(v[9], cf.I_y / 1e4, 1e-4, "I_y", name.c_str());
    Expect_Within(v[16], cf.W_pl_y / 1e3, 1e-4, "W_pl,y", name.c_str());
  }
}

// A parallel-flange I section is computed from its sizes by its parts, to the rounding of the
// table's floats (the outline polygon gave A 1.5·10⁻⁵ too large, its arcs' chords cutting into the
// fillets' circles). By hand, as the rectangle b·h less the two voids beside the web plus four
// spandrels of (1 - π/4)·r² whose centroids lie e = r·(10 - 3π)/(12 - 3π) from web and flange, own
// moment r⁴(1 - 5π/16) - a·e² (W_pl twice the first moment of a half, the surface the outline's
// length 4b + 2h - 2t_w - (8 - 2π)·r):
//   HE 300 B (300, 300, 11, 19, r = 27): A = 90000 - 2·144.5·262 + 625.779 = 14907.779 mm²,
//   I_y = 251656797 mm⁴, I_z = 85628304 mm⁴, W_pl,y = 1868674 mm³, W_pl,z = 870141.3 mm³,
//   1731.646 mm (EN 10365: 149.1 cm², 25170 cm⁴, 8563 cm⁴, 1869 cm³, 870.1 cm³, 1.732 m²/m);
//   IPE 300 (300, 150, 7.1, 10.7, r = 15): 5381.2017 mm², 83561092 mm⁴, 6037784 mm⁴, 628355.9 mm³,
//   125218.83 mm³, 1160.0478 mm (53.81 cm², 8356 cm⁴, 603.8 cm⁴, 628.4 cm³, 125.2 cm³, 1.160 m²/m);
//   IPE 300 with flange tips rounded by r_2 = 5 mm: four spandrels of 5.365 mm² less, their
//   centroids 1.1168 mm above the flanges' undersides: A = 5359.7415 mm², W_pl,y = 628355.9 -
//   4·5.365·140.417 = 625342.5 mm³.
TEST(Profile_Table_Values, Parallel_Flange_I_Section_Is_Computed_By_Its_Parts) {
  struct Case {
    Profile_Table_Sizes mm;
    double A, I_y, I_z, W_pl_y, W_pl_z, surface;   // mm-based; 0: not checked
  };
  const Case cases[] = {
      {{300, 300, 11, 19, 27, 0, 0, 0}, 14907.779, 251656797.0, 85628304.0, 1868674.0, 870141.3, 1731.646},
      {{300, 150, 7.1, 10.7, 15, 0, 0, 0}, 5381.2017, 83561092.0, 6037784.2, 628355.89, 125218.83, 1160.0478},
      {{300, 150, 7.1, 10.7, 15, 5, 0, 0}, 5359.7415, 0, 0, 625342.5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mm.r2);
    const std::vector<float> v = Table_Values_Of(TABLE_SHAPE_I, c.mm);
    const double rel = 2e-7;   // a float's rounding and the last digit of the hand figures
    Expect_Within(v[4] * 1e2, c.A, rel, "A", "I");
    Expect_Within(v[16] * 1e3, c.W_pl_y, rel, "W_pl,y", "I");
    Expect_Within(v[17] * 1e3, c.W_pl_y, rel, "W_pl,y (builder slot)", "I");
    if (c.I_y == 0) continue;
    Expect_Within(v[9] * 1e4, c.I_y, rel, "I_y", "I");
    Expect_Within(v[13] * 1e4, c.I_y, rel, "I_xi", "I");
    Expect_Within(v[10] * 1e4, c.I_z, rel, "I_z", "I");
    Expect_Within(v[21] * 1e3, c.W_pl_z, rel, "W_pl,z", "I");
    Expect_Within(v[28] * 1e3, c.surface, rel, "surface", "I");
    // The extreme fibres are the outer faces: W_el = I/(h/2) and I/(b/2), at mid-height and mid-width.
    Expect_Within(v[14] * 1e3, c.I_y / (c.mm.h / 2), rel, "W_xi", "I");
    Expect_Within(v[19] * 1e3, c.I_z / (c.mm.b / 2), rel, "W_eta", "I");
    EXPECT_FLOAT_EQ(v[6] * 10, c.mm.h / 2);
    EXPECT_FLOAT_EQ(v[7] * 10, c.mm.b / 2);
    EXPECT_EQ(v[8], 0.0f);
  }
}

// EN 10055 tees taper by 2 % on the flange underside and the stem faces; the published values
// (A, centroid e below the flange top, I_y, I_z) hold within 2 %, where tees with parallel
// faces came out 6 to 8 % too stiff about y.
TEST_F(Profile_Table_Test, Tees_Have_The_Published_Values_Of_Tapered_Sections) {
  struct Published_Tee {
    const char* Name;
    double h, t;                 // mm
    double A, e, I_y, I_z;       // cm², cm, cm⁴, cm⁴
  } tees[] = {{"T50", 50, 6, 5.66, 1.39, 12.1, 6.06},
              {"T100", 100, 11, 20.9, 2.74, 179, 88.3},
              {"T120", 120, 13, 29.6, 3.28, 366, 178},
              {"T140", 140, 15, 39.9, 3.80, 660, 330}};
  for (const Published_Tee& s : tees) {
    float v[PROFILE_VALUE_COUNT];
    char code[5];
    ASSERT_GT(Get_Profile_Values(s.Name, v, code), 0) << s.Name;
    EXPECT_EQ(code[3], 'T') << s.Name;
    EXPECT_NEAR(v[0] * 10, s.h, 1e-3) << s.Name;
    EXPECT_NEAR(v[2] * 10, s.t, 1e-3) << s.Name;
    EXPECT_NEAR(v[3] * 10, s.t, 1e-3) << s.Name;
    Expect_Within(v[4], s.A, 0.02, "A", s.Name);
    EXPECT_NEAR(v[0] - v[6], s.e, 0.03) << s.Name;
    Expect_Within(v[9], s.I_y, 0.02, "I_y", s.Name);
    Expect_Within(v[10], s.I_z, 0.02, "I_z", s.Name);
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

// A short table (three records) is searched within the records present; the same table with a
// garbled tail of 7 bytes ends inside its fourth record and is refused, naming the file and where
// it ends (3·160 + 7 = 487 bytes).
TEST_F(Profile_Table_Test, Short_Tables_Are_Read_Within_Bounds_And_A_Cut_One_Is_Refused) {
  std::string dir = std::getenv("TEST_TMP_DIR") ? std::getenv("TEST_TMP_DIR") : "/tmp";
  std::string path = dir + "/PROFIL";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const char* names[] = {"AAA", "MMM", "ZZZ"};
  for (const char* n : names) {
    unsigned char rec[PROFIL_RECORD_SIZE] = {};
    std::memset(rec, ' ', PROFIL_NAME_BYTES);
    std::memcpy(rec, n, 3);
    // h = 15 mm, b = 10 mm, t_w = t_f = r = 1 mm: a small I-section the table can hold.
    const std::vector<float> values = Table_Values_Of(TABLE_SHAPE_I, {15, 10, 1, 1, 1, 0, 0, 0});
    std::memcpy(rec + PROFIL_NAME_BYTES, values.data(), 4 * PROFILE_VALUE_COUNT);
    std::memcpy(rec + PROFIL_RECORD_SIZE - 4, "   D", 4);
    std::fwrite(rec, 1, sizeof rec, f);
  }
  std::fclose(f);
  setenv("DATA", dir.c_str(), 1);
  float v[PROFILE_VALUE_COUNT];
  char code[5];
  EXPECT_EQ(Get_Profile_Values("ZZZ", v, code), 3);
  EXPECT_FLOAT_EQ(v[0], 1.5f);
  EXPECT_STREQ(code, "   D");
  EXPECT_EQ(Get_Profile_Values("AAA", v, code), 1);
  EXPECT_EQ(Get_Profile_Values("ZZZZ", v, code), 0);
  EXPECT_STREQ(Get_Profile_Refusal(), "");
  EXPECT_EQ(Get_Profile_Values("A", v, code), 0);
  f = std::fopen(path.c_str(), "ab");
  ASSERT_NE(f, nullptr);
  std::fwrite("garbage", 1, 7, f);
  std::fclose(f);
  EXPECT_EQ(Get_Profile_Values("MMM", v, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(std::string(Get_Profile_Refusal()),
            path + " endet mitten im Datensatz 4: 487 Bytes sind keine ganze Zahl von Datensätzen zu je 160 Bytes");
  EXPECT_EQ(Find_Profile_Data("MMM"), nullptr);
  EXPECT_EQ(std::string(Get_Profile_Refusal()),
            path + " endet mitten im Datensatz 4: 487 Bytes sind keine ganze Zahl von Datensätzen zu je 160 Bytes");
}

TEST_F(Profile_Table_Test, Shape_Code_Of_Name_By_First_Letter) {
  struct Case {
    const char* Name;
    int Code;
  } cases[] = {{"IPE300", 1}, {"HE300A", 1}, {"hd260", 1}, {"S100", 1}, {"W310", 1}, {"D20", 1},
               {"T100", 2}, {"1/2IPE300", 2}, {"\xAB" "IPE300", 2}, {"½IPE300", 2}, {"UPE200", 3}, {"C100", 3},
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

// The choice lists of a tube. The worked example R88.9X5 is thickness position 10 of its
// diameter, so the eleventh text of that diameter's list is " 5.0"; the list of 88.9 mm runs from
// 1.6 to 25.0 mm (indices 3 to 27 of the 38 walls: 25 texts).
TEST_F(Profile_Table_Test, Tube_Lists_Offer_The_Diameters_And_The_Walls_Of_One_Diameter) {
  PS_String_List diameters;
  Fill_Tube_Diameter_List_of_PS(&diameters, 7);
  ASSERT_EQ(diameters.entries.size(), 55u);
  EXPECT_EQ(diameters.entries.front().text, "  10.2");
  EXPECT_EQ(diameters.entries.back().text, "1016.0");
  EXPECT_EQ(diameters.entries.back().colour, 7);

  int d = -1, pos = -1, t = -1;
  ASSERT_EQ(Parse_Tube_Profile_Name("R88.9X5", &d, &pos, &t), 1);
  EXPECT_EQ(diameters.entries[d].text, "  88.9");
  PS_String_List walls;
  Fill_Tube_Thickness_List_of_PS(d, &walls, 3);
  ASSERT_EQ(walls.entries.size(), 25u);
  EXPECT_EQ(walls.entries.front().text, " 1.6");
  EXPECT_EQ(walls.entries[pos].text, " 5.0");
  EXPECT_EQ(walls.entries.back().text, "25.0");

  for (int outside : {-1, 55}) {
    PS_String_List none;
    Fill_Tube_Thickness_List_of_PS(outside, &none, 3);
    EXPECT_TRUE(none.entries.empty()) << outside;
  }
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
