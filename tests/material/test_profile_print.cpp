// Printed profile block: the exact list text of the labelled and compact forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/datafile.h"
#include "base/oli.h"
#include "material/profil_table.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profile_print.h"
#include "material/profman.h"
#include "support/files.h"
#include "support/shipped_profiles.h"

namespace {

class Profile_Print_Test : public Shipped_Profiles_Test {};

std::string Printed(Profile_Record* p, int long_form, int detail, int flags) {
  return Written_Bytes([&](FILE* f) {
    Print_Profile(p, f, long_form, detail, flags);
    End_OLI_Paragraph(f);
  });
}

// The text lines of the list (paragraph frames of the list format left out).
std::string Text_Lines(const std::string& list) {
  std::string out;
  size_t pos = 0;
  while (pos < list.size()) {
    size_t end = list.find('\n', pos);
    if (end == std::string::npos) end = list.size();
    if (list[pos] == ' ') out += list.substr(pos + 1, end - pos - 1) + "\n";
    pos = end + 1;
  }
  return out;
}

Profile_Record Welded_I(double a_o, double a_u) {
  Profile_Record p;
  Init_Profile(&p);
  Set_Material_Default(&p.Material);
  p.Shape_Type = 4;
  p.H = 400;
  p.T_W = 10;
  p.B_FO = p.B_FU = 200;
  p.T_FO = p.T_FU = 20;
  p.A_O = a_o;
  p.A_U = a_u;
  return p;
}

// Welded I 400 x 10 / 200 x 20, a = 5 mm; values by hand: d_w = 360 - 2·5√2, c_f = 95 - 5√2,
// A = 116 cm², U = 2(400 - 10 + 400) mm, I_y = 32794.67 cm⁴, I_z = 2669.67 cm⁴,
// W_pl,y = 2·400·19 + 1·36²/4 cm³, W_pl,z = 2·2·20²/4 + 36·1²/4 cm³; from the plate model on
// centre lines (h_m = 38 cm): I_T = (2·20·2³ + 38·1³)/3 cm⁴, I_w = 1333.33·38²/2 cm⁶.
TEST_F(Profile_Print_Test, Labelled_Block_With_Section_Values) {
  Profile_Record p = Welded_I(5, 5);
  EXPECT_EQ(Text_Lines(Printed(&p, 1, 1, 0)),
            "Profilparameter (I-Profil):\n"
            "Gesamth\x94he h = 400.0 mm,  Stegdicke t\xCE\\w\xCEr = 10.0 mm\n"
            "Flanschbreite b\xCE\\f\xCEr = 200.0 mm,  Flanschdicke t\xCE\\f\xCEr = 20.0 mm\n"
            "geschwei\xE1tes Profil, Kehlnahtdicke a = 5.0 mm\n"
            "Stegh\x94he ohne Ausrundung/Schwei\xE1naht d\xCE\\w\xCEr = 345.9 mm\n"
            "Breite einer Flanschseite ohne Ausrundung/Schwei\xE1naht c\xCE\\f\xCEr = 87.9 mm\n"
            "Schwerpunktabstand von oben z\xCE\\s\xCEr = 200.0 mm\n"
            "Querschnittsfl\x84" "che A = 116.00 cm\xFD,  Umfang U = 158.00 cm\n"
            "Fl\x84" "chentr\x84gheitsmomente I\xCE\\y\xCEr = 32794.67 cm\xCE/4\xCEr,  I\xCE\\z\xCEr = 2669.67 cm\xCE/4\xCEr\n"
            "plastische Widerstandsmomente W\xCE\\pl,y\xCEr = 1844.00 cm\xFA,  W\xCE\\pl,z\xCEr = 409.00 cm\xFA\n"
            "wirksame Schubfl\x84" "chen A\xCE\\vy\xCEr = 80.00 cm\xFD,  A\xCE\\vz\xCEr = 36.00 cm\xFD\n"
            "Torsionstr\x84gheitsmoment I\xCE\\T\xCEr = 119.33 cm\xCE/4\xCEr\n"
            "W\x94lbtr\x84gheitsmoment I\xCE\\\xD0\xCEr = 962666.67 cm\xCE/6\xCEr\n");
}

TEST_F(Profile_Print_Test, Compact_Welds_Equal_And_Different) {
  Profile_Record p = Welded_I(5, 5);
  EXPECT_EQ(Text_Lines(Printed(&p, 0, 0, 0)),
            "Profilparameter (I-Profil):\n"
            "h = 400.0 mm,  t\xCE\\w\xCEr = 10.0 mm,  b\xCE\\f\xCEr = 200.0 mm,  t\xCE\\f\xCEr = 20.0 mm\n"
            "Kehlnaht a = 5.0 mm\n");
  Profile_Record q = Welded_I(5, 4);
  EXPECT_EQ(Text_Lines(Printed(&q, 0, 0, 0)),
            "Profilparameter (I-Profil):\n"
            "h = 400.0 mm,  t\xCE\\w\xCEr = 10.0 mm,  b\xCE\\f\xCEr = 200.0 mm,  t\xCE\\f\xCEr = 20.0 mm\n"
            "oben Kehlnaht a\xCE\\o\xCEr = 5.0 mm,  unten Kehlnaht a\xCE\\u\xCEr = 4.0 mm\n");
}

// The labelled dimension lines of the hollow section and the box girder end their line: the
// detailing line that follows starts on a line of its own instead of running on after them.
TEST_F(Profile_Print_Test, Labelled_Dimensions_End_Their_Line_Before_The_Detailing) {
  struct Case {
    int Shape;
    const char* Last_Item;
  } cases[] = {{8, "Flanschdicke t\xCE\\f\xCEr = 20.0 mm,  kaltgefertigt\ngeschwei"},
               {16, "Flanschdicke t\xCE\\f\xCEr = 20.0 mm\ngeschwei"}};
  for (const Case& c : cases) {
    Profile_Record p = Welded_I(5, 5);
    p.Shape_Type = c.Shape;
    EXPECT_NE(Text_Lines(Printed(&p, 1, 0, 0)).find(c.Last_Item), std::string::npos) << c.Shape;
  }
}

TEST_F(Profile_Print_Test, Angle_With_Different_Legs_And_Rolled_Radii) {
  Profile_Record p;
  Init_Profile(&p);
  p.Shape_Type = 3;
  p.H = 150;
  p.T_W = 12;
  p.B_FO = 100;
  p.T_FO = 10;
  p.Rolled = 1;
  p.R = 12;
  p.R2 = 6;
  EXPECT_EQ(Text_Lines(Printed(&p, 0, 0, 0)),
            "Profilparameter (L-Profil):\n"
            "l\xCE\\1\xCEr = 150.0 mm,  t\xCE\\1\xCEr = 12.0 mm,  l\xCE\\2\xCEr = 100.0 mm,  t\xCE\\2\xCEr = 10.0 mm,  "
            "r = 12.0 mm,  r\xCE\\2\xCEr = 6.0 mm\n");
  p.R = p.R2 = 0;
  EXPECT_EQ(Text_Lines(Printed(&p, 1, 0, 0)).find("gewalztes"), std::string::npos);
}

TEST_F(Profile_Print_Test, Named_Profile_Without_Detail_Continues_With_The_Material) {
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 1;
  p.Shape_Type = 5;
  std::snprintf(p.Name, sizeof p.Name, "HE280A");
  Pad_String_To_Width(p.Name, PROFILE_NAME_WIDTH);
  std::string lines = Text_Lines(Printed(&p, 0, 0, 0));
  EXPECT_EQ(lines, "Profil  HE280A\n");
  std::string all = Printed(&p, 0, 0, 1);
  EXPECT_NE(all.find("Profil  HE280A,  "), std::string::npos);
  EXPECT_EQ(all.find("Profil  HE280A\n"), std::string::npos);
}

// A rolled profile from the table prints the table's torsion constant, the published one
// (HE 300 A: 85.17 cm⁴, IPE 300: 20.12 cm⁴), not the model's Σ b t³/3 with a flat factor.
TEST_F(Profile_Print_Test, Rolled_Profile_Prints_The_Table_Torsion_Constant) {
  const struct {
    const char* Name;
    const char* Line;
  } cases[] = {{"HE300A", "Torsionstr\x84gheitsmoment I\xCE\\T\xCEr = 85.17 cm\xCE/4\xCEr\n"},
               {"IPE300", "Torsionstr\x84gheitsmoment I\xCE\\T\xCEr = 20.12 cm\xCE/4\xCEr\n"}};
  for (const auto& c : cases) {
    Profile_Record p;
    Init_Profile(&p);
    Set_Material_Default(&p.Material);
    ASSERT_EQ(Set_Profile_By_Name(&p, c.Name), 0);
    std::string lines = Text_Lines(Printed(&p, 1, 1, 0));
    EXPECT_NE(lines.find(std::string("\n") + c.Line), std::string::npos) << lines;
    p.Kind = 0;
    EXPECT_EQ(Text_Lines(Printed(&p, 1, 1, 0)).find(c.Line), std::string::npos) << c.Name;
  }
}

TEST_F(Profile_Print_Test, Unknown_Shape_Prints_Only_The_Red_Line) {
  Profile_Record p;
  Init_Profile(&p);
  std::string lines = Text_Lines(Printed(&p, 1, 1, 1));
  EXPECT_EQ(lines.find("Profilparameter (Default):\n"), 0u);
  EXPECT_NE(lines.find("\xCEHProfil nicht m\x94glich "), std::string::npos);
  EXPECT_EQ(lines.find("Querschnittsfl"), std::string::npos);
}

}  // namespace
