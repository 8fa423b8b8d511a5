// Items of a view area for the element-page tests: built into a reserved area without a screen,
// then looked up by type, text or the value a field edits.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "widgets/view_area.h"

struct Element_Items_Test : public ::testing::Test {
  int area = -1;
  void SetUp() override
  {
    Init_Screen_Colours();
    Delete_All_View_Areas();
    area = Reserve_View_Area();
  }
  void TearDown() override { Delete_All_View_Areas(); }
  std::vector<const View_Area_Item_Record *> Items(int type = 0) const
  {
    std::vector<const View_Area_Item_Record *> items;
    for (const View_Area_Item_Record *i = Get_View_Area_Record(area)->first_item; i; i = i->next)
      if (type == 0 || i->type == type) items.push_back(i);
    return items;
  }
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> texts;
    for (const View_Area_Item_Record *i : Items(VIEW_ITEM_TEXT)) texts.push_back(i->text);
    return texts;
  }
  bool Has_Text(const std::string &t) const
  {
    for (const std::string &s : Texts())
      if (s == t) return true;
    return false;
  }
  // The first item of the type with this text (labels of check boxes and radio buttons too).
  const View_Area_Item_Record *Labelled(const std::string &t, int type = 0) const
  {
    for (const View_Area_Item_Record *i : Items(type))
      if (i->text && t == i->text) return i;
    return nullptr;
  }
  const View_Area_Item_Record *Field_Of(const void *value) const
  {
    for (const View_Area_Item_Record *i : Items())
      if ((i->type == VIEW_ITEM_FLOAT_EDIT && i->number == value) || (i->state == value && i->state))
        return i;
    return nullptr;
  }
  int Count(int type) const { return static_cast<int>(Items(type).size()); }
};
