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
#include "material/material.h"
#include "material/profil_table.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profman.h"
#include "material/profile_value_rules.h"
#include "support/files.h"
#include "support/oli_capture.h"
#include "support/profile_records.h"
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

// The figure a refusal gives as what the sizes give ("... sie ergeben 5381.2 mm² (Toleranz ± 2 %)"),
// checked against a hand value within a share.
void Expect_Figure(const std::string& refusal, double hand, double share) {
  static const std::string lead = "sie ergeben ", at_most = "höchstens ";
  const size_t at = refusal.find(lead);
  ASSERT_NE(at, std::string::npos) << refusal;
  size_t number = at + lead.size();
  if (refusal.compare(number, at_most.size(), at_most) == 0) number += at_most.size();
  const double figure = std::strtod(refusal.c_str() + number, nullptr);
  EXPECT_NEAR(figure, hand, std::fabs(hand) * share) << refusal;
}

// The number a refusal shows for a value of a record, in its mm-based unit.
double Shown_Number(const float* v, int index) {
  const std::string shown = Show_Profile_Value(v, index);
  return std::strtod(shown.c_str() + shown.find(" = ") + 3, nullptr);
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
    {"IPE300", 'D', 17, NaN, "plastisches Widerstandsmoment W_pl,y (Tabellenwert 17) = nan mm³ ist keine Zahl"},
    {"IPE300", 'D', 29, Inf, "Tabellenwert 29 = inf ist keine Zahl"},
    {"IPE300", 'D', 25, -1.0f, "Ausrundungsradius r = -10 mm (zulässig: über 0 bis 5000 mm)"},
    // Every rolled I-section has its root fillet: r = 0 is no rolled profile.
    {"IPE300", 'D', 25, 0.0f, "Ausrundungsradius r = 0 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 25, 1e30f, "Ausrundungsradius r = 1e+31 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 1, 1e30f, "Breite b = 1e+31 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 1, 0.0f, "Breite b = 0 mm (zulässig: über 0 bis 5000 mm)"},
    {"IPE300", 'D', 2, -0.71f, "Stegdicke t_w = -7.1 mm (zulässig: über 0 bis 5000 mm)"},
    // The float next above 500 cm, 500.0000305 cm: 5000 mm in six digits, the bound it exceeds.
    {"IPE300", 'D', 0, 500.00003f, "Höhe h = 5000.0003 mm (zulässig: über 0 bis 5000 mm)"},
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
    // The toe roundings beside the root fillets: T 100 with r = 40 mm keeps 11 + 80 = 91 mm < b for
    // its fillets, but its flange tips of r_2 = 5.5 mm add 11 mm; L 100 x 10 with r = 89 mm keeps
    // 10 + 89 = 99 mm, with the toe of 6 mm 105 mm; a tee's stem end takes two toe roundings.
    {"T100", 'T', 25, 4.0f,
     "Ausrundungsradius r_2 = 5.5 mm passt nicht in den Querschnitt: t_w + 2·r + 2·r_2 = 102 mm ist nicht kleiner als "
     "b = 100 mm"},
    {"T100", 'T', 26, 0.6f, "Ausrundungsradius r_2 = 6 mm passt nicht in den Querschnitt: er ist größer als t_w/2 = 5.5 mm"},
    {"L100X10", 'L', 25, 8.9f,
     "Ausrundungsradius r_2 = 6 mm passt nicht in den Querschnitt: t_w + r + r_2 = 105 mm ist nicht kleiner als b = 100 "
     "mm"},
    // The inner corners of a hollow section round its void of 100 - 2·5 = 90 mm; along the diagonal an
    // outer rounding of 30 mm cuts into the inner one of 5 mm: (30 - 5)·0.4142 = 10.36 mm > √2·5 = 7.07 mm.
    {"QR100X100X5", 'R', 26, 4.6f,
     "Ausrundungsradius r_2 = 46 mm passt nicht in den Querschnitt: er ist größer als die halbe kleinere lichte Seite = "
     "45 mm"},
    {"QR100X100X5", 'R', 25, 3.0f,
     "Ausrundungsradius r = 30 mm passt nicht in den Querschnitt: (r - r_2)·(√2 - 1) = 10.3553 mm ist nicht kleiner als "
     "√2·t_w = 7.07107 mm"},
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
// a negative toe radius reads as none; a toe radius up to t_f rounds an I section's flange tips. A
// record of such sizes is taken with the values they give.
TEST(Profile_Plausibility, Sharp_Corners_Where_The_Shape_Has_Them) {
  struct Legal {
    const char* what;
    char letter;
    Profile_Table_Shape shape;
    Profile_Table_Sizes mm;
  };
  const Legal cases[] = {
      {"box of sharp corners", 'R', TABLE_SHAPE_BOX, {100, 100, 5, 5, 0, 0, 0, 0}},
      {"box, sharp outside", 'R', TABLE_SHAPE_BOX, {100, 100, 5, 5, 0, 5, 0, 0}},
      {"tube", 'K', TABLE_SHAPE_TUBE, {88.9, 88.9, 5, 5, 0, 0, 0, 0}},
      {"flat", 'F', TABLE_SHAPE_FLAT, {100, 10, 10, 0, 0, 0, 0, 0}},
      {"I, flange tips rounded by t_f", 'D', TABLE_SHAPE_I, {300, 150, 7.1, 10.7, 15, 10.7, 0, 0}},
  };
  for (const Legal& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> v = Table_Values_Of(c.shape, c.mm);
    EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), c.letter), "");
  }
  std::vector<float> ipe = Shipped_Values("IPE300");
  ipe[26] = -1.0f;
  EXPECT_EQ(Find_Impossible_Profile_Value(ipe.data(), 'D'), "");
  // The shipped box with its outer radius alone set to 0 keeps the area of rounded corners:
  // 100² - 90² + 4·(1 - π/4)·5² = 1921.46 mm² for sharp outer and inner corners of r_2 = 5 mm.
  std::vector<float> box = Shipped_Values("QR100X100X5");
  box[25] = 0.0f;
  EXPECT_EQ(Find_Impossible_Profile_Value(box.data(), 'R').rfind("Fläche A = 1873.", 0), 0u);
  Expect_Figure(Find_Impossible_Profile_Value(box.data(), 'R'), 1921.46, 1e-4);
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

// Every shipped profile is also taken as the profile manager's record that carries its slopes:
// the EN 10055 tees (T50 to T140) slope 2 %, every other face is parallel.
TEST(Profile_Plausibility, Every_Shipped_Profile_Is_Taken_With_Its_Slopes) {
  const std::string bytes = Read_File(std::string(PROJECT_DATA_DIR) + "/data/PROFIL");
  for (size_t at = 0; at < bytes.size(); at += PROFIL_RECORD_SIZE) {
    float v[PROFILE_VALUE_COUNT];
    std::memcpy(v, bytes.data() + at + PROFIL_NAME_BYTES, sizeof v);
    const bool en_10055 = bytes[at] == 'T';
    const float slopes[2] = {en_10055 ? 2.0f : 0.0f, en_10055 ? 2.0f : 0.0f};
    EXPECT_EQ(Find_Impossible_Profile_Value(v, bytes[at + PROFIL_RECORD_SIZE - 1], slopes), "")
        << bytes.substr(at, PROFIL_NAME_BYTES);
  }
}

// IPE 300 of the shipped table with one section value damaged: refused, naming the value and the
// figure its sizes give. The figures are those of the published section table of EN 10365 (four
// figures): A = 53.81 cm², I_y = 8356 cm⁴, W_el,y = 557.1 cm³, W_pl,y = 628.4 cm³, I_z = 603.8 cm⁴,
// W_el,z = 80.50 cm³, W_pl,z = 125.2 cm³, I_t = 20.12 cm⁴, I_w = 125.9·10³ cm⁶; the centroid lies
// at h/2 = 150 mm and b/2 = 75 mm, the principal axes along y and z (tan α = 0).
TEST(Profile_Plausibility, Damaged_Section_Value_Is_Refused_With_The_Figure_Of_The_Sizes) {
  struct Case {
    int index;
    float value;        // cm-based
    const char* shown;  // the damaged value as the refusal names it
    double hand;        // the figure of the sizes, mm-based
    const char* tolerance;
  };
  const Case cases[] = {
      // tan α = -1 turns the axes by 45° (a list of sample 1 computed from it fails its proof).
      {8, -1.0f, "Hauptachsenneigung tan α = -1", 0.0, "± 0.001"},
      {8, 0.01f, "Hauptachsenneigung tan α = 0.01", 0.0, "± 0.001"},
      {4, 0.0f, "Fläche A = 0 mm²", 5381.0, "± 2 %"},
      {4, 60.0f, "Fläche A = 6000 mm²", 5381.0, "± 2 %"},
      {6, 1e30f, "Schwerpunktabstand vom unteren Rand = 1e+31 mm", 150.0, "± 2 % von Höhe h"},
      {7, 20.0f, "Schwerpunktabstand vom linken Rand = 200 mm", 75.0, "± 2 % von Breite b"},
      {9, 16000.0f, "Flächenmoment I_y = 160000000 mm⁴", 8.356e7, "± 3 %"},
      {10, 0.0f, "Flächenmoment I_z = 0 mm⁴", 6.038e6, "± 3 %"},
      {13, 1e30f, "Hauptflächenmoment I_ξ = 1e+34 mm⁴", 8.356e7, "± 3 %"},
      {14, 1000.0f, "Widerstandsmoment W_ξ,o = 1000000 mm³", 557100.0, "± 3 % im Betrag"},
      {15, -1000.0f, "Widerstandsmoment W_ξ,u = -1000000 mm³", -557100.0, "± 3 % im Betrag"},
      {16, 0.0f, "plastisches Widerstandsmoment W_pl,y = 0 mm³", 628400.0, "± 3 %"},
      {17, -1.0f, "plastisches Widerstandsmoment W_pl,y (Tabellenwert 17) = -1000 mm³", 628400.0, "± 3 %"},
      {18, 1e30f, "Hauptflächenmoment I_η = 1e+34 mm⁴", 6.038e6, "± 3 %"},
      {19, 0.0f, "Widerstandsmoment W_η,l = 0 mm³", 80500.0, "± 3 % im Betrag"},
      {20, 0.0f, "Widerstandsmoment W_η,r = 0 mm³", -80500.0, "± 3 % im Betrag"},
      {21, -1.0f, "plastisches Widerstandsmoment W_pl,z = -1000 mm³", 125200.0, "± 3 %"},
      {22, 0.0f, "plastisches Widerstandsmoment W_pl,z (Tabellenwert 22) = 0 mm³", 125200.0, "± 3 %"},
      {23, 0.0f, "Torsionsflächenmoment I_T = 0 mm⁴", 201200.0, "± 15 %"},
      {23, 1e30f, "Torsionsflächenmoment I_T = 1e+34 mm⁴", 201200.0, "± 15 %"},
      {24, 0.0f, "Wölbflächenmoment I_w = 0 mm⁶", 1.259e11, "± 10 %"},
      {24, -1.0f, "Wölbflächenmoment I_w = -1000000 mm⁶", 1.259e11, "± 10 %"},
      {24, 1e30f, "Wölbflächenmoment I_w = 1e+36 mm⁶", 1.259e11, "± 10 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::vector<float> v = Shipped_Values("IPE300");
    v[c.index] = c.value;
    const std::string refusal = Find_Impossible_Profile_Value(v.data(), 'D');
    const std::string lead = std::string(c.shown) + " passt nicht zu den Abmessungen: sie ergeben ";
    EXPECT_EQ(refusal.rfind(lead, 0), 0u) << refusal;
    EXPECT_EQ(refusal.substr(refusal.size() - std::strlen(c.tolerance) - 12), std::string(" (Toleranz ") + c.tolerance + ")");
    if (c.hand == 0.0) EXPECT_EQ(refusal.substr(lead.size(), 2), "0 ");
    else Expect_Figure(refusal, c.hand, 1e-3);
  }
}

// Every value the sizes determine, damaged by half again (the principal-axis angle turned by
// atan 0.5, a warping constant that the thin walls give as 0 set to 10⁶ cm⁶), is refused in every
// shape the table ships, and the refusal gives the undamaged value as the figure of the sizes: the
// shipped records are those their sizes give (their section values are checked against the
// published tables in test_profile_table.cpp).
TEST(Profile_Plausibility, Every_Determined_Value_Of_Every_Shape_Is_Refused_When_Damaged) {
  const char* profiles[] = {"IPE300", "HE400B", "UPE200", "1/2IPE300", "T100", "L100X10", "L150X100X10",
                            "Z100", "QR100X100X5", "RR200X100X8", "R88.9X5.0", "FL100X10"};
  const int determined[] = {4, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  Use_Shipped_Profile_Table();
  for (const char* profile : profiles) {
    float values[PROFILE_VALUE_COUNT];
    char code[5];
    ASSERT_GT(Get_Profile_Values(profile, values, code), 0) << profile;
    EXPECT_EQ(Find_Impossible_Profile_Value(values, code[3]), "") << profile;
    for (int index : determined) {
      SCOPED_TRACE(std::string(profile) + " value " + std::to_string(index));
      std::vector<float> v(values, values + PROFILE_VALUE_COUNT);
      const bool no_warping = index == 24 && v[24] == 0.0f;
      v[index] = index == 8 ? v[8] + 0.5f : no_warping ? 1e6f : 1.5f * v[index];
      const std::string refusal = Find_Impossible_Profile_Value(v.data(), code[3]);
      const std::string name = Show_Profile_Value(v.data(), index);
      EXPECT_EQ(refusal.rfind(name + " passt nicht zu den Abmessungen: sie ergeben ", 0), 0u) << refusal;
      if (!no_warping) Expect_Figure(refusal, Shown_Number(values, index), 1e-5);
    }
  }
}

// The warping constant of shapes whose thin walls give 0 is held to 1.5 times its thick-walled value
// (a plate c wide and t thick: c³t³/144 turning about its centre, c³t³/36 about an end):
//   T 100 (b = h = 100, t = 11): 11³·100³/144 + 11³·94.5³/36 = 9243056 + 31201177 = 40444233 mm⁶;
//   L 100 x 10: 2·10³·95³/36 = 47631944 mm⁶; FL 100 x 10: 100³·10³/144 = 6944444 mm⁶;
//   RR 200 x 100 x 8, centre lines b = 92, h = 192: the box b²h²t(h - b)²/(24(b + h)) = 3662170000
//   mm⁶ and its walls 2·(736³ + 1536³)/144 = 55868985 mm⁶; a tube none.
TEST(Profile_Plausibility, Warping_Constant_Without_Thin_Walled_Value_Is_Bounded) {
  struct Case {
    const char* profile;
    char letter;
    double bound;   // mm⁶, without the factor 1.5
  };
  const Case cases[] = {
      {"T100", 'T', 40444233.0},  {"L100X10", 'L', 47631944.0}, {"FL100X10", 'F', 6944444.0},
      {"RR200X100X8", 'R', 3662170000.0 + 55868985.0}, {"R88.9X5.0", 'K', 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    std::vector<float> v = Shipped_Values(c.profile);
    // The table gives 0 (the section model computes it), or a value not given (below 0).
    for (float not_given : {0.0f, -3.0f}) {
      v[24] = not_given;
      EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), c.letter), "");
    }
    v[24] = float(1.4 * c.bound / 1e6);
    EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), c.letter), "");
    v[24] = float(1.6 * c.bound / 1e6) + 1e-3f;
    const std::string refusal = Find_Impossible_Profile_Value(v.data(), c.letter);
    EXPECT_EQ(refusal.rfind("Wölbflächenmoment I_w = ", 0), 0u) << refusal;
    if (c.bound > 0) Expect_Figure(refusal, 1.5 * c.bound, 1e-4);
    else EXPECT_EQ(refusal.substr(refusal.size() - std::string("höchstens 0 mm⁶").size()), "höchstens 0 mm⁶");
  }
}

// Values that no computation or print of the program reads (mass, radii of gyration, A_vz, the
// surface, the elastic moduli about y and z) are carried as they stand: any finite number.
TEST(Profile_Plausibility, Carried_Values_Need_Only_Be_Numbers) {
  for (int index : {5, 11, 12, 27, 28, 29, 30, 31, 32, 33, 34}) {
    SCOPED_TRACE(index);
    std::vector<float> v = Shipped_Values("IPE300");
    v[index] = 1e30f;
    EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), 'D'), "");
    v[index] = NaN;
    EXPECT_NE(Find_Impossible_Profile_Value(v.data(), 'D').find("ist keine Zahl"), std::string::npos);
  }
}

// A record of a shape letter that is none of the table's has no outline to hold its values to.
TEST(Profile_Plausibility, Unknown_Shape_Letter_Is_Refused) {
  std::vector<float> v = Shipped_Values("IPE300");
  EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), 'X'), "Formbuchstabe \"X\" ist keine der Profilformen D, U, T, L, Z, R, K, E, F, O");
  EXPECT_EQ(Find_Impossible_Profile_Value(v.data(), 0), "Formbuchstabe 0x00 ist keine der Profilformen D, U, T, L, Z, R, K, E, F, O");
}

// IPN 300 of DIN 1025-1 (h = 300, b = 125, t_w = 10.8, t_f = 16.2, r = 10.8, r_2 = 6.5 mm, flanges
// sloping 14 %) with the figures of its published table: A = 69.0 cm², I_y = 9800 cm⁴, W_y = 653 cm³,
// W_pl,y = 762 cm³, I_z = 451 cm⁴, W_z = 72.2 cm³, W_pl,z = 121 cm³, I_t = 56.8 cm⁴, I_w = 91800 cm⁶.
// The manager's record with its slope is taken, and so is PROFIL's, which may be an IPN; with
// parallel flanges its sizes give I_z = 2·16.2·125³/12 + 267.6·10.8³/12 + 4·(1 - π/4)·10.8²·7.81²
// - 4·(1 - π/4)·6.5²·61.05² = 5172000 mm⁴ (spandrels as points 0.2234·r from the faces), 15 % above.
TEST(Profile_Plausibility, Sloping_Flanges_Are_Those_The_Record_Carries) {
  float ipn[PROFILE_VALUE_COUNT] = {30, 12.5f, 1.08f, 1.62f, 69.0f};
  ipn[6] = 15, ipn[7] = 6.25f;
  ipn[9] = ipn[13] = 9800, ipn[14] = 653, ipn[15] = -653, ipn[16] = ipn[17] = 762;
  ipn[10] = ipn[18] = 451, ipn[19] = 72.2f, ipn[20] = -72.2f, ipn[21] = ipn[22] = 121;
  ipn[23] = 56.8f, ipn[24] = 91800, ipn[25] = 1.08f, ipn[26] = 0.65f;
  const float sloping[2] = {14, 0}, parallel[2] = {0, 0};
  EXPECT_EQ(Find_Impossible_Profile_Value(ipn, 'D', sloping), "");
  EXPECT_EQ(Find_Impossible_Profile_Value(ipn, 'D'), "");
  const std::string refusal = Find_Impossible_Profile_Value(ipn, 'D', parallel);
  EXPECT_EQ(refusal.rfind("Flächenmoment I_z = 4510000 mm⁴ passt nicht zu den Abmessungen", 0), 0u) << refusal;
  Expect_Figure(refusal, 5172000.0, 2e-3);
}

// Slopes a record carries lie between 0 and 20 % and leave the flange tip and a tee's stem end some
// thickness: a tee T 100 (t = 11 mm) whose stem slopes 20 % would end at 5.5 - 0.2·(100 - 11)/2 =
// -3.4 mm.
TEST(Profile_Plausibility, Slopes_Are_Refused_Beyond_Their_Range) {
  std::vector<float> ipe = Shipped_Values("IPE300");
  const float steep[2] = {25, 0}, upward[2] = {-1, 0}, above[2] = {20.000002f, 0};
  EXPECT_EQ(Find_Impossible_Profile_Value(ipe.data(), 'D', steep), "Flanschneigung s_f = 25 % (zulässig: 0 bis 20 %)");
  EXPECT_EQ(Find_Impossible_Profile_Value(ipe.data(), 'D', upward), "Flanschneigung s_f = -1 % (zulässig: 0 bis 20 %)");
  // The float next above 20, 20.0000019: 20 in six digits, the bound it exceeds.
  EXPECT_EQ(Find_Impossible_Profile_Value(ipe.data(), 'D', above),
            "Flanschneigung s_f = 20.000002 % (zulässig: 0 bis 20 %)");
  std::vector<float> tee = Shipped_Values("T100");
  const float stem[2] = {2, 20};
  EXPECT_EQ(Find_Impossible_Profile_Value(tee.data(), 'T', stem),
            "Stegneigung s_w = 20 % passt nicht in den Querschnitt: t_w/2 - s_w·(h - t_f)/2 = -3.4 mm am Stegende "
            "ist nicht größer als 0");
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
    Write_File(data + "/PROFIL", Table_With(table, name, index, value));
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

// A table that stands under its name but cannot be read as a whole table, and one that is not
// there, are named with the file and what is wrong with it: by the look-ups of the values and of
// the profile record alike. Only the missing one counts as no table at all.
TEST_F(Damaged_Table, Table_That_Cannot_Be_Read_Is_Named) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path, const std::string& table);
    const char* reason;
    bool missing;
  };
  const Case cases[] = {
      {"pipe", [](const std::string& path, const std::string&) { Make_Named_Pipe(path); },
       " ist keine gewöhnliche Datei, sondern eine benannte Pipe", false},
      // The shipped table padded with junk beyond the 32 MiB that any file of the program may have.
      {"padded", [](const std::string& path, const std::string& table) {
         Write_File(path, table);
         std::filesystem::resize_file(path, 100u << 20);
       }, " ist größer als 32 MiB", false},
      {"empty", [](const std::string& path, const std::string&) { Write_File(path, ""); }, " ist leer", false},
      {"missing", [](const std::string& path, const std::string&) { std::filesystem::remove(path); }, " fehlt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = data + "/PROFIL";
    std::filesystem::remove_all(path);
    c.make(path, table);
    Clear_Profile_Values_Cache();
    EXPECT_EQ(Get_Profile_Values("IPE300", nullptr, nullptr), 0);
    EXPECT_EQ(Get_Profile_Refusal(), path + c.reason);
    EXPECT_EQ(Is_Profile_Table_Missing(), c.missing);
    EXPECT_EQ(Find_Profile_Data("IPE300"), nullptr);
    EXPECT_EQ(Get_Profile_Refusal(), path + c.reason);
    EXPECT_EQ(Is_Profile_Table_Missing(), c.missing);
  }
  // Without DATA there is no folder to name the table in.
  unsetenv("DATA");
  EXPECT_EQ(Find_Profile_Data("IPE300"), nullptr);
  EXPECT_STREQ(Get_Profile_Refusal(), "die Umgebungsvariable DATA nennt keinen Datenordner (für die Profiltabelle PROFIL)");
  EXPECT_TRUE(Is_Profile_Table_Missing());
}

// A rolled profile (kind 1) whose record the table refuses fails its check, told in the list with
// the file, the profile and the value: HE 300 B, sample 1's column, whose sizes are the position's
// own and whose I_T and I_w come from the record, is no longer computed with the section model's
// I_T in place of the refused record's. Its section values are computed all the same. Without any
// table it keeps the model's values and passes, as a section of its own sizes.
TEST_F(Damaged_Table, Rolled_Profile_Of_A_Refused_Record_Fails_Its_Check) {
  Write_File(data + "/PROFIL", table);
  Clear_Profile_Values_Cache();
  Profile_Record column{};
  Set_Material_Default(&column.Material);
  ASSERT_EQ(Set_Profile_By_Name(&column, "HE300B"), 0);
  double I_T = 0.0, I_w = 0.0;
  EXPECT_EQ(Get_Profile_Table_Constants(&column, &I_T, &I_w), 1);
  // EN 10365 HE 300 B: I_t = 185.0 cm⁴, I_w = 1688·10³ cm⁶ (t_f b³ (h - t_f)²/24 = 19·300³·281²/24
  // = 1.6878·10¹² mm⁶).
  EXPECT_NEAR(column.I_T, 185.0e4, 0.001 * 185.0e4);
  EXPECT_NEAR(column.I_W, 1.6878e12, 0.001 * 1.6878e12);
  Write_With("HE300B", 1, NaN);
  Profile_Record checked = column;
  List_Capture list;
  EXPECT_EQ(Check_Profile(&checked, list.file, 0, "Stütze: "), 1);
  EXPECT_NE(list.Text().find("St\x81tze: Profil kann nicht verwendet werden: " + data +
                             "/PROFIL: Profil \"HE300B\": Breite b = nan mm ist keine Zahl"),
            std::string::npos)
      << list.Bytes();
  EXPECT_EQ(Get_Profile_Table_Constants(&column, &I_T, &I_w), -1);
  // A = 2·300·19 + 262·11 + 4·(1 - π/4)·27² = 14907.8 mm² (the check's formulas: ± 0.1 %).
  EXPECT_NEAR(checked.A, 14907.8, 15.0);
  std::filesystem::remove(data + "/PROFIL");
  Clear_Profile_Values_Cache();
  checked = column;
  EXPECT_EQ(Get_Profile_Table_Constants(&checked, &I_T, &I_w), 0);
  EXPECT_EQ(Check_Profile(&checked, nullptr, 0, ""), 0);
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

// A pipe under the manager's file name is refused at once: nothing waits for a writer, and the
// refusal names the manager's file, not PROFIL.
TEST_F(Damaged_Manager_File, Pipe_As_The_File_Gives_No_Record_At_Once) {
  Make_Named_Pipe(data + "/ProfilData.bin");
  const std::string refusal = data + "/ProfilData.bin ist keine gewöhnliche Datei, sondern eine benannte Pipe";
  EXPECT_EQ(Exit_Code_Within(20,
                             [&refusal] {
                               return Find_Profile_Manager_Record("IPE300") == nullptr && Get_Profile_Refusal() == refusal ? 0 : 1;
                             }),
            0);
}

// A file cut inside a record is refused, naming where it ends; its records are not read with
// zeros for what is missing. The record of IPE 300 and 150 bytes of a second: 350 bytes.
TEST_F(Damaged_Manager_File, File_Cut_Inside_A_Record_Is_Refused) {
  Write_Record(1, ipe[1]);
  const std::string record = Read_File(data + "/ProfilData.bin");
  Write_File(data + "/ProfilData.bin", record + record.substr(0, 150));
  const std::string refusal =
      data + "/ProfilData.bin endet mitten im Datensatz 2: 350 Bytes sind keine ganze Zahl von Datensätzen zu je 200 Bytes";
  EXPECT_EQ(Find_Profile_Manager_Record("IPE300"), nullptr);
  EXPECT_EQ(Get_Profile_Refusal(), refusal);
  EXPECT_EQ(Get_Profile_Values("IPE300", nullptr, nullptr), 0);
  EXPECT_EQ(Get_Profile_Refusal(), refusal);
  EXPECT_EQ(Find_Profile_Data("IPE300"), nullptr);
  EXPECT_EQ(Get_Profile_Refusal(), refusal);
  // The cut record alone: its header and names are there, 106 of its 156 number bytes are not.
  FILE* cut = std::tmpfile();
  ASSERT_NE(cut, nullptr);
  std::fwrite(record.data(), 1, 150, cut);
  std::rewind(cut);
  Profile_Manager_Record read{};
  EXPECT_EQ(Read_Profile_Manager_Entry(cut, &read), 0);
  EXPECT_EQ(read.Name, nullptr);
  std::fclose(cut);
}

}  // namespace
