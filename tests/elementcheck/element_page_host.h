// A small host sheet of the element pages for the tests (the typed-connection program opens none):
// a 1000 × 740 screen with the page's area from (10, 10) to (989, 689) with a vertical slider,
// break at (20, 700) and OK at (940, 700). The page edits a copy of the element in sheet units;
// OK converts it back and takes it into the record, break forgets it. The script is made after the
// page's first build, so that it can click the fields where the page put them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include "elementcheck/element_check.h"
#include "elementcheck/element_page_common.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/sheet_units.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "graphics/screen_draw.h"
#include "support/files.h"
#include "widgets/view_area.h"

enum { PAGE_HOST_AREA = 1, PAGE_HOST_OK = 2, PAGE_HOST_BREAK = 3 };
constexpr int PAGE_X = 10, PAGE_Y = 30, PAGE_STEP = 20, PAGE_PAIR = 18, PAGE_RIGHT = 950;

enum Element_Page_Kind { PAGE_BOLT, PAGE_WELD, PAGE_TSTUB, PAGE_TSTUB_COMPR };

// Builds the page of the kind for a record already in sheet units.
inline void Build_Element_Page(int kind, void *element, int area)
{
  Set_Plate_Label_Mode(0);
  int y = PAGE_Y;
  switch (kind) {
  case PAGE_BOLT:
    Add_Bolt_Conn_Rows_to_View_Area(static_cast<Bolt_Conn_Record *>(element), area, PAGE_X, &y, PAGE_STEP, PAGE_PAIR,
                                    PAGE_RIGHT, 1);
    break;
  case PAGE_WELD:
    Add_Weld_Conn_Rows_to_View_Area(static_cast<Weld_Conn_Record *>(element), area, PAGE_X, &y, PAGE_STEP, PAGE_PAIR,
                                    PAGE_RIGHT, 1);
    break;
  case PAGE_TSTUB:
    Add_TStub_Rows_to_View_Area(static_cast<TStub_Record *>(element), area, PAGE_X, &y, PAGE_STEP, PAGE_PAIR,
                                PAGE_RIGHT, 1);
    break;
  default:
    Add_TStub_Compr_Rows_to_View_Area(static_cast<TStub_Compr_Record *>(element), area, PAGE_X, &y, PAGE_STEP,
                                      PAGE_PAIR, PAGE_RIGHT, 1);
  }
}

// The script line that clicks the number field editing value.
inline std::string Click_Field(int area, const double *value)
{
  for (const View_Area_Item_Record *i = Get_View_Area_Record(area)->first_item; i; i = i->next)
    if (i->type == VIEW_ITEM_FLOAT_EDIT && i->number == value) {
      const View_Area_Place p = View_Area_Place_Of(area, Get_View_Area_Record(area));
      return "click " + std::to_string(p.ox + i->x1 + 10 - p.sx) + " " + std::to_string(p.oy + i->y1 - 5 - p.sy) + "\n";
    }
  ADD_FAILURE() << "no field";
  return "";
}

// Types text into the field editing value; the next click ends the walk to the following field.
inline std::string Type_Into(int area, const double *value, const std::string &text)
{
  return Click_Field(area, value) + "type \"" + text + "\"\nkey Enter\n";
}

inline const std::string Host_Ok = "click 955 710\n", Host_Break = "click 35 710\n";

// Runs the page on a copy of element; script(area, copy) gives the session's commands. Returns the
// button that ended the session.
template <typename Element>
int Edit_Element_Page(int kind, Element *element, std::type_identity_t<void (*)(Element *)> to_sheet,
                      std::type_identity_t<void (*)(Element *)> from_sheet,
                      const std::type_identity_t<std::function<std::string(int, Element &)>> &script)
{
  Reset_Screen(1000, 740);
  Reset_Input();
  Reset_Prop_Sheets();
  Init_Screen_Colours();
  Delete_All_View_Areas();
  Define_Prop_Sheet(0, 0, 999, 739, 0, 0, "", 40, 1);
  Add_Single_Button_to_PS(20, 700, 1, PAGE_HOST_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(940, 700, 1, PAGE_HOST_OK, 0, SYMBOLIC_OK_RASTER, 0);
  Add_Escape_Area_to_PS(10, 10, 989 - PS_SLIDER_WIDTH, 689, 1, PAGE_HOST_AREA);
  const int area = Create_View_Area(10, 10, 989, 689, 0, 1);
  Set_View_Area_Color(area, Nearest_RGB_Color(255, 255, 255));
  Element copy = *element;
  to_sheet(&copy);
  Build_Element_Page(kind, &copy, area);
  Update_View_Area(area);
  std::string error;
  auto source = Make_Script_Source(script(area, copy), Scratch_Dir(), &error);
  EXPECT_TRUE(source != nullptr) << error;
  Set_Event_Source(std::move(source));
  Activate_Prop_Sheet();
  int result = 0;
  while (result != PAGE_HOST_OK && result != PAGE_HOST_BREAK) {
    result = Edit_Prop_Sheet();
    if (result == PAGE_HOST_AREA && Handle_View_Area_Event(area)) {
      Clear_View_Area(area);
      Build_Element_Page(kind, &copy, area);
      Update_View_Area(area);
    }
  }
  Delete_View_Area(area);
  Undefine_Prop_Sheet();
  Set_Event_Source(nullptr);
  Reset_Prop_Sheets();
  Reset_Input();
  Reset_Screen(1280, 1024);
  if (result == PAGE_HOST_OK) {
    from_sheet(&copy);
    *element = copy;
  }
  return result;
}
