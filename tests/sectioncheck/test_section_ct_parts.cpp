// c/t check of a profile through its section model: utilisation against EN 1993-1-1 Table 5.2
// by hand, the class of the section (class 4 reported as such) and the printed line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sectioncheck/classify.h"
#include "sectioncheck/section_ct_parts.h"
#include "support/oli_capture.h"
#include "test_class_support.h"
#include "thinwall/dwqb.h"

TEST(SectionCTParts, ClassOfTheSection) {
  struct Case {
    double m1, m2, m3;
    int expected;
  } cases[] = {{0.5, 0.4, 0.3, 1}, {1.2, 0.9, 0.7, 2}, {1.5, 1.2, 0.9, 3}, {1.8, 1.5, 1.2, 4}, {0, 0, 0, 1},
               {1.0 + 5e-7, 0.9, 0.8, 1}, {1.0004, 0.9, 0.8, 2}, {1.001, 1.001, 1.001, 4}};
  for (const Case& c : cases) EXPECT_EQ(Get_Section_CT_Class(c.m1, c.m2, c.m3), c.expected) << c.m1;
}

TEST(SectionCTParts, Ipe300InCompression) {
  int saved = DWQB_Enabled;
  DWQB_Enabled = 1;
  // IPE 300, S235 in pure compression: the web governs (c/t about 35 against 33 ε, 38 ε, 42 ε of
  // EN 1993-1-1 Table 5.2), so the class-2 and class-3 utilisations stand as 42 to 38.
  const Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);  // grade 0: S235
  double U2 = 0, U3 = 0;
  ASSERT_EQ(Check_Section_CT_Parts(&p, 1.0, 1, 0, 0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &U2, nullptr, 0), 0);
  ASSERT_EQ(Check_Section_CT_Parts(&p, 1.0, 1, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U3, nullptr, 0), 0);
  EXPECT_GT(U2, 0.85);
  EXPECT_NEAR(U2 / U3, 42.0 / 38.0, 1e-9);
  // With the raised class-3 limit of EN 1993-1-1 5.5.2(9) at low stress the utilisation drops.
  double U3_raised = 0;
  Check_Section_CT_Parts(&p, 1.0, 0, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U3_raised, nullptr, 0);
  EXPECT_LT(U3_raised, U3);
  // Tension only: nothing in compression.
  double U = 1;
  ASSERT_EQ(Check_Section_CT_Parts(&p, 1.0, 0, 0, 0, 1, 500, 0, 0, 0, 0, 0, 0, 0, &U, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(U, 0);
  DWQB_Enabled = saved;
}

TEST(SectionCTParts, PrintedCheckOfTheWeb) {
  int saved = DWQB_Enabled;
  DWQB_Enabled = 1;
  const Profile_Record p = Make_Rolled_I(4, 300, 150, 7.1, 10.7, 15, 0);
  Restart_OLI_Writer();
  List_Capture list;
  double U = 0;
  ASSERT_EQ(Check_Section_CT_Parts(&p, 1.0, 1, 0, 0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &U, list.file, 2), 0);
  const std::string ok = " <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\xCEr";
  // The pinned utilisations are the model's (web 0.980 against 38 ε, flange 0.601 against 10 ε).
  EXPECT_EQ(list.Blocks().substr(list.Blocks().find(" Querschnitt")),
            " Querschnitt in Klasse 2,  Materialbeiwert \xBE = (235/235)\xCE/0.5\xCEr = 1.000\n"
            " c/t-Nachweis: \xCEteinseitig gest\x81tzt: Ausnutzung U\xCE\\c/t\xCEr = 0.601 " + ok + "\n"
            " \xCEtbeidseitig gest\x81tzt: Ausnutzung U\xCE\\c/t\xCEr = 0.980 " + ok + "\n"
            " \xCEtgesamt: Ausnutzung U\xCE\\c/t\xCEr = 0.980 " + ok + "  (bzgl. Querschnittsklasse 2)\n");
  EXPECT_NEAR(U, 0.980, 0.0005);
  DWQB_Enabled = saved;
}
