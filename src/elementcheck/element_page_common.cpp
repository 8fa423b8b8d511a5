// Items the element pages share: the last maximum utilisation with its verdict and the grey
// separating lines between the page's blocks.
#include "elementcheck/element_page_common.h"

#include <cstdio>

#include "base/utilisation_rule.h"
#include "elementcheck/element_rows.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {
constexpr int FONT_HEADING = ZEB_FONT_NORMAL | VIEW_FONT_BOLD;
// Outside this range the utilisation is no number worth showing (nothing computed, or absurd).
constexpr double U_SHOWN_MIN = 0.01, U_SHOWN_MAX = 999.9;
}  // namespace

const char *Format_Utilisation(double U, int *colour)
{
  static char text[64];
  if (!(U >= U_SHOWN_MIN && U <= U_SHOWN_MAX)) {
    *colour = Element_Colour(130, 130, 130);
    return "XXXXXX";
  }
  // The list's figure and verdict, with the tolerance the element check lends while it is in force.
  const Utilisation_Verdict v = Get_Utilisation_Verdict(U, Get_Utilisation_Tolerance());
  *colour = v.carried ? Element_Colour(0, 128, 0) : Element_Colour(255, 0, 0);
  std::snprintf(text, sizeof text, "%.3f  %s 1  %s", v.figure, v.screen_sign, v.words.c_str());
  return text;
}

void Add_Utilisation_Items(int area, int x_symbol, int x_value, int y, double U)
{
  int colour = 0;
  const char *text = Format_Utilisation(U, &colour);
  Add_Text_to_View_Area(area, x_symbol, y, "U      =", FONT_HEADING, colour, 0);
  Add_Text_to_View_Area(area, x_symbol + 10, y + 2, "max", ZEB_FONT_SMALL, colour, 0);
  Add_Text_to_View_Area(area, x_value, y, text, FONT_HEADING, colour, 0);
}

void Add_Grey_Line(int area, int x1, int y1, int x2, int y2)
{
  Add_Line_to_View_Area(area, x1, y1, x2, y2, Element_Colour(130, 130, 130));
}
