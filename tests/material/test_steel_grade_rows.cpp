// Material rows of a view area: which rows appear for each kind and flag, how far y advances,
// the strengths copied into every thickness range, the red f_u field, and the colours and
// activity slots of inactive rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "material/material.h"
#include "material/steel_grade_rows.h"
#include "widgets/view_area.h"

namespace {

constexpr int STEP = 20, GAP = 6, X = 10, Y0 = 30;

class Grade_Rows : public ::testing::Test {
 protected:
  int area = -1;
  Material_Record m{};
  void SetUp() override
  {
    Delete_All_View_Areas();
    area = Reserve_View_Area();
    Init_Material(&m);
  }
  void TearDown() override { Delete_All_View_Areas(); }
  std::vector<const View_Area_Item_Record*> Items(int type) const
  {
    std::vector<const View_Area_Item_Record*> items;
    for (const View_Area_Item_Record* i = Get_View_Area_Record(area)->first_item; i; i = i->next)
      if (type == 0 || i->type == type) items.push_back(i);
    return items;
  }
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> texts;
    for (const View_Area_Item_Record* i : Items(VIEW_ITEM_TEXT)) texts.push_back(i->text);
    return texts;
  }
  int Rows(int flags, bool ranges = false)
  {
    int y = Y0;
    if (ranges)
      Add_Steel_Grade_Range_Rows_to_View_Area(&m, area, X, &y, STEP, GAP, 0, 1, BLACK_CI, flags);
    else
      EXPECT_EQ(Add_Steel_Grade_Rows_to_View_Area(&m, area, X, &y, STEP, GAP, 0, 1, BLACK_CI, flags), &y);
    return y - Y0;
  }
};

} // namespace

// y advances by 2 steps for the grade and designation rows; with own values by two strength
// rows more, or by 3 groups of (step + 12 + gap) with thickness ranges; each optional row a step.
TEST_F(Grade_Rows, AdvanceOfY)
{
  struct Case {
    int user_values, flags;
    bool ranges;
    int advance;
  };
  const Case cases[] = {
      {0, 0x86, false, 2 * STEP},
      {1, 0, false, 4 * STEP},
      {1, 0x86, false, 7 * STEP},
      {1, 0, true, 2 * STEP + 3 * (STEP + 12 + GAP)},
      {1, 0x04, true, 3 * STEP + 3 * (STEP + 12 + GAP)},
  };
  for (const Case& c : cases) {
    Clear_View_Area(area);
    m.User_Values = c.user_values;
    EXPECT_EQ(Rows(c.flags, c.ranges), c.advance) << c.flags << " " << c.ranges;
  }
}

TEST_F(Grade_Rows, RowsOfEachFlag)
{
  m.User_Values = 1;
  Rows(0x86);
  const std::vector<std::string> expected = {"Stahlsorte", "Kennung", "char. Streckgrenze", "f", "y", "N/mm²",
                                             "char. Zugfestigkeit", "f", "u", "N/mm²", "E-Modul", "E", "", "N/mm²",
                                             "Korrelationsbeiwert", "β", "w", "", "Temperaturkoeffizient", "α", "T",
                                             "10   1/K", "-5"};
  EXPECT_EQ(Texts(), expected);
  const auto choice = Items(VIEW_ITEM_TEXT_CHOICE);
  ASSERT_EQ(choice.size(), 1u);
  EXPECT_EQ(choice[0]->x1, X + 80);
  EXPECT_EQ(Items(VIEW_ITEM_CHECK_BOX)[0]->x1, X + 242);
  // E in "%8.1f" at x + 164, beta_w and alpha_T in "%6.2f" at x + 180.
  const auto fields = Items(VIEW_ITEM_FLOAT_EDIT);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_STREQ(fields[2]->text, "%8.1f");
  EXPECT_EQ(fields[2]->x1, X + 164);
  EXPECT_STREQ(fields[3]->text, "%6.2f");
  EXPECT_EQ(fields[4]->x1, X + 180);
  // beta_w is kept within 0 .. 1, every other value at 0 or above.
  double v = 1.5;
  fields[3]->on_change(0, &v);
  EXPECT_EQ(v, 1.0);
  v = -2;
  fields[4]->on_change(0, &v);
  EXPECT_EQ(v, 0.0);
}

// Without thickness ranges the one pair holds for every range and becomes the current pair; the
// f_u field is red when the current f_y exceeded f_u before this build.
TEST_F(Grade_Rows, SingleRangeIsCopiedAndExceedingStrengthIsRed)
{
  m.User_Values = 1;
  m.Fy_40 = 355;
  m.Fu_40 = 300;
  m.Fy = 100;
  m.Fu = 200;
  Rows(0);
  EXPECT_EQ(m.Fy_80, 355);
  EXPECT_EQ(m.Fy_Over_80, 355);
  EXPECT_EQ(m.Fy, 355);
  EXPECT_EQ(m.Fu_80, 300);
  EXPECT_EQ(m.Fu, 300);
  auto fields = Items(VIEW_ITEM_FLOAT_EDIT);
  EXPECT_EQ(fields[1]->colour, BLACK_CI);   // before the build f_y 100 < f_u 200
  Clear_View_Area(area);
  Rows(0);
  fields = Items(VIEW_ITEM_FLOAT_EDIT);
  EXPECT_EQ(fields[1]->colour, Nearest_Color_Index(255, 0, 0));   // now 355 > 300
}

TEST_F(Grade_Rows, ThicknessRangesKeepTheirOwnValues)
{
  m.User_Values = 1;
  m.Fy_40 = 355, m.Fu_40 = 490, m.Fy_80 = 335, m.Fu_80 = 300, m.Fy_Over_80 = 315, m.Fu_Over_80 = 450;
  Rows(0, true);
  EXPECT_EQ(m.Fy_80, 335);
  const auto fields = Items(VIEW_ITEM_FLOAT_EDIT);
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[1]->colour, BLACK_CI);
  EXPECT_EQ(fields[3]->colour, Nearest_Color_Index(255, 0, 0));   // 335 > 300
  const std::vector<std::string> t = Texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "für Blechdicke 40 mm < max t ≤ 80 mm"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "y,∞"), t.end());
}

TEST_F(Grade_Rows, KindsAndTheirLists)
{
  struct Case {
    int kind;
    const char* label;
    int entries, width, box_x;
  };
  const Case cases[] = {{0, "Stahlsorte", 26, 12, 242}, {1, "Stahlsorte", 11, 12, 242},
                        {2, "Legierung", 97, 16, 265}, {3, "Stahlsorte", 0, 0, 265}};
  for (const Case& c : cases) {
    Clear_View_Area(area);
    m.Kind = c.kind;
    m.Grade_Index = 200;   // out of every list: shown as it is, and kept until a grade is picked
    Rows(0);
    EXPECT_EQ(Texts()[0], c.label);
    const auto choice = Items(VIEW_ITEM_TEXT_CHOICE);
    ASSERT_EQ(choice.size(), c.entries ? 1u : 0u) << c.kind;
    if (c.entries) {
      EXPECT_EQ(choice[0]->aux, c.entries) << c.kind;
      EXPECT_EQ(choice[0]->colour, c.width) << c.kind;   // the kit keeps the width there
      EXPECT_EQ(m.Grade_Index, 200) << c.kind;
    }
    EXPECT_EQ(Items(VIEW_ITEM_CHECK_BOX)[0]->x1, X + c.box_x) << c.kind;
  }
}

// Inactive rows: grey labels, every slot 0, every list entry grey; the grade list is inactive
// also when own values are on.
TEST_F(Grade_Rows, InactiveRowsAreGrey)
{
  m.User_Values = 1;
  int y = Y0;
  Add_Steel_Grade_Rows_to_View_Area(&m, area, X, &y, STEP, GAP, 0, 0, BLACK_CI, 0);
  for (const View_Area_Item_Record* i : Items(0)) {
    if (i->active_flag != nullptr) {
      EXPECT_EQ(*i->active_flag, 0) << i->type;
    }
  }
  const int grey = Nearest_Color_Index(192, 192, 192);
  EXPECT_EQ(Items(VIEW_ITEM_TEXT)[0]->colour, grey);
  const View_Choice_Entry* entries = static_cast<const View_Choice_Entry*>(Items(VIEW_ITEM_TEXT_CHOICE)[0]->user3);
  for (int k = 0; k < 26; ++k) EXPECT_EQ(entries[k].colour, grey);
  EXPECT_EQ(Items(VIEW_ITEM_FLOAT_EDIT)[0]->colour, Nearest_Color_Index(130, 130, 130));
  Clear_View_Area(area);
  y = Y0;
  Add_Steel_Grade_Rows_to_View_Area(&m, area, X, &y, STEP, GAP, 0, 1, BLACK_CI, 0);
  EXPECT_EQ(*Items(VIEW_ITEM_TEXT_CHOICE)[0]->active_flag, 0);
  EXPECT_EQ(*Items(VIEW_ITEM_CHECK_BOX)[0]->active_flag, 1);
}

// An area that is not open gets no items, but y and the copies are as with one.
TEST_F(Grade_Rows, ClosedAreaStillAdvances)
{
  m.User_Values = 1;
  m.Fy_40 = 275;
  int y = Y0;
  Add_Steel_Grade_Rows_to_View_Area(&m, 25, X, &y, STEP, GAP, 0, 1, BLACK_CI, 0x04);
  EXPECT_EQ(y - Y0, 5 * STEP);
  EXPECT_EQ(m.Fy_Over_80, 275);
}

TEST_F(Grade_Rows, ActivitySlotsWrapAround)
{
  Item_Active_Index = ITEM_ACTIVE_POOL - 1;
  int* slot = Take_Item_Active_Slot(1);
  EXPECT_EQ(slot, &Item_Active_Flags[0]);
  EXPECT_EQ(*slot, 1);
  EXPECT_EQ(Take_Item_Active_Slot(0), &Item_Active_Flags[1]);
}
