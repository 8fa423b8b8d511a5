// Weld rows of the element pages: the weld type as far as the page allows it, the through-welded
// choice of a butt weld, the hole of a slot or plug weld, the weld length with the full-length
// switch, the throat, the deep penetration and the opening angle of one Weld_Record.
#include <cmath>

#include "frame/sheet_widgets.h"
#include "elementcheck/element_rows.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {

constexpr double RIGHT_ANGLE = 90.0;
constexpr double MAX_OPENING_ANGLE = 179.0;

// Carries the page position, mode and colours so that the rows need only an offset from x and a y.
// It is filled by position in Add_Weld_Rows_to_View_Area, so the order of its fields must match
// that initialiser.
struct Weld_Page {
  Weld_Record *w;
  int area, x, step, gap, mode;
  bool A;
  int T, U;
  int o, m, l;  // columns of symbol, field and unit
  void Text(int dx, int y, const char *t, int font, int colour) const
  {
    Add_Text_to_View_Area(area, x + dx, y, t, font, colour, 0);
  }
  void Radio(int dx, int y, const char *label, int value, int *state, int *slot) const
  {
    Add_Radio_Button_to_View_Area(area, x + dx, y, label, ZEB_FONT_NORMAL, T, value, state, slot);
  }
  // subscript_dx counts from the symbol column o, not from x, so a subscript follows its symbol
  // when the columns move.
  void Row(int y, const char *label, const char *symbol, const char *subscript, int subscript_dx, double *value,
           const char *format, void (*callback)(int, double *), const char *unit, int *slot) const
  {
    Add_Element_Value_Row({area, x, T, U, slot}, y, 0, label, o, symbol, o + subscript_dx, subscript, m, value, format,
                          callback, l, unit);
  }
};

bool Compact(int mode) { return mode < 0; }
// For these modes the weld length is set to 0 and the angle to 90°, and neither gets a row.
bool Without_Length(int mode) { return mode == 1 || mode == 3 || mode == 4 || Compact(mode); }

// The weld-type radio buttons of the mode; returns the y of the next row.
int Add_Type_Radios(const Weld_Page &p, int y, int *slot)
{
  Weld_Record *w = p.w;
  const bool butt = w->Type == WELD_BUTT;
  if (p.mode == 0) {
    p.Radio(20, y, "Kehlnaht", WELD_FILLET, &w->Type, slot);
    p.Radio(20, y + p.gap, "Schlitznaht", WELD_SLOT, &w->Type, slot);
    p.Radio(20, y + 2 * p.gap, "Stumpfnaht", WELD_BUTT, &w->Type, slot);
    if (butt) {
      p.Radio(115, y + 2 * p.gap, "durchgeschweißt", 1, &w->Full_Penetration, slot);
      p.Radio(115, y + 3 * p.gap, "nicht durchgeschweißt", 0, &w->Full_Penetration, slot);
    }
    // The two penetration choices of a butt weld take the third and fourth lines, so the plug
    // button moves down one. With y = 100 and gap = 20 it sits at 180 for a butt weld, else at
    // 160.
    const int plug_y = y + (butt ? 4 : 3) * p.gap;
    p.Radio(20, plug_y, "Lochschweißung", WELD_PLUG, &w->Type, slot);
    return plug_y + p.step;
  }
  if (p.mode == 2 || p.mode == 3) {
    p.Radio(20, y, "Kehlnaht", WELD_FILLET, &w->Type, slot);
    p.Radio(20, y + p.gap, "Stumpfnaht", WELD_BUTT, &w->Type, slot);
    if (butt) {
      p.Radio(115, y + p.gap, "durchgeschweißt", 1, &w->Full_Penetration, slot);
      p.Radio(115, y + 2 * p.gap, "nicht durchgeschweißt", 0, &w->Full_Penetration, slot);
    }
    return y + (butt ? 3 : 2) * p.gap;
  }
  if (p.mode == 4) {
    p.Radio(20, y, "Kehlnaht", WELD_FILLET, &w->Type, slot);
    p.Radio(20, y + p.gap, "Stumpfnaht", WELD_BUTT, &w->Type, slot);
    p.Text(86, y + p.gap, ", nicht durchgeschweißt", ZEB_FONT_NORMAL, p.T);
    // Clearing the flag keeps a butt weld out of the through-welded branch further on, so its
    // throat stays an editable row.
    w->Full_Penetration = 0;
    return y + 2 * p.gap;
  }
  // The remaining modes offer no choice, so any other type in the record is overwritten with a
  // fillet weld.
  w->Type = WELD_FILLET;
  return y;
}

}  // namespace

void Make_Weld_Value_Absolute(int, double *number)
{
  if (number && *number < 0.0) *number = -*number;
}

// A value outside 0 to 179 falls back to 0 instead of the nearest limit: 200 becomes 0, while 179
// stays.
void Check_Weld_Angle_Range(int, double *number)
{
  if (number && (*number < 0.0 || *number > MAX_OPENING_ANGLE)) *number = 0.0;
}

// Advances *y past the rows it adds and returns the same pointer. It also writes to the record
// while building the page, setting fields that the mode or weld type does not let the user edit.
int *Add_Weld_Rows_to_View_Area(Weld_Record *weld, int area, int x, int *y, int step, int gap, int, int active,
                                int mode)
{
  const bool A = active != 0;
  const int off = Element_Colour(192, 192, 192);
  Weld_Page p = {weld, area, x, step, gap, mode, A, A ? Element_Colour(0, 0, 0) : off,
                 A ? Element_Colour(160, 160, 160) : off, 125, 150, 215};
  if (Compact(mode)) {
    // Compact pages pass no label for the throat, so the columns move left into the space it would
    // take.
    p.o = -25, p.m = 0, p.l = 65;
  } else if (weld->Type == WELD_PLUG) {
    p.o = 165, p.m = 190, p.l = 255;
  }
  int *slot = Take_Element_Slot(A);
  *y = Add_Type_Radios(p, *y, slot);

  // Must follow Add_Type_Radios, which can change the type.
  const bool hole_weld = mode == 0 && (weld->Type == WELD_SLOT || weld->Type == WELD_PLUG);
  if (hole_weld) {
    p.Row(*y, "Lochdurchmesser", "d", "", 8, &weld->Hole_D, "%6.1f", Clamp_Non_Negative_Callback, "mm", slot);
    *y += step;
    p.Row(*y, "Lochlänge", "l", "", 8, &weld->Hole_L, "%6.1f", Clamp_Non_Negative_Callback, "mm", slot);
    *y += step;
  } else if (weld->Type == WELD_FILLET || weld->Type == WELD_BUTT) {
    if (Without_Length(mode)) {
      // A length of 0 also makes Weld_Root_Force_Factor choose force per cm instead of the force
      // of the whole weld.
      weld->L_w = 0.0;
    } else {
      p.Row(*y, "Schweißnahtlänge", "l", "w", 4, &weld->L_w, "%6.1f", Clamp_Non_Negative_Callback, "mm", slot);
      *y += step;
    }
    if (mode == 0 && weld->Type == WELD_FILLET) {
      Add_Check_Box_to_View_Area(area, x + 20, *y, "Schweißnaht voll ausgeführt", ZEB_FONT_NORMAL, p.T,
                                 &weld->Full_Length, slot);
      p.Text(190, *y, "(l     = l  )", ZEB_FONT_NORMAL, p.T);
      p.Text(200, *y + 2, "eff", ZEB_FONT_SMALL, p.T);
      p.Text(234, *y + 2, "w", ZEB_FONT_SMALL, p.T);
      *y += step;
    } else {
      // Without the check box the weld counts as full length, which also replaces an earlier
      // choice made for a fillet weld.
      weld->Full_Length = 1;
    }
  }

  // The flag counts only for butt welds; a value left over in a fillet weld has no effect here.
  if (weld->Type == WELD_BUTT && weld->Full_Penetration) {
    // Mode 3 shows no throat for a through-welded butt weld, so *y stays just below the radio
    // buttons.
    if (mode == 3) {
      weld->Angle = RIGHT_ANGLE;
      Take_Element_Slot(A);
      return y;
    }
    // A through-welded butt weld is as thick as the attached plate, or the thinner one in line.
    p.Text(0, *y, "wirksame Nahtdicke", ZEB_FONT_NORMAL, p.T);
    // Below 0.1 the angle counts as 0, meaning plates in line. The angle comes from the record, as
    // its own row is added further down.
    if (weld->Angle < 0.1) {
      p.Text(p.o, *y, "a = min(t  ,t  )", ZEB_FONT_NORMAL, p.T);
      p.Text(p.o + 53, *y + 2, "1", ZEB_FONT_SMALL, p.T);
      p.Text(p.o + 68, *y + 2, "2", ZEB_FONT_SMALL, p.T);
    } else {
      p.Text(p.o, *y, "a = t", ZEB_FONT_NORMAL, p.T);
      p.Text(p.o + 29, *y + 2, "2", ZEB_FONT_SMALL, p.T);
    }
  } else {
    const char *label = Compact(mode) ? nullptr
                        : weld->Type == WELD_PLUG ? "Dicke der Lochschweißung"
                                                  : "wirksame Nahtdicke";
    // Only a fillet weld gets the callback that drops a minus sign, so -5 becomes 5; other types
    // have no callback on this row.
    p.Row(*y, label, "a", "", 8, &weld->A, "%6.1f", weld->Type == WELD_FILLET ? Make_Weld_Value_Absolute : nullptr,
          "mm", slot);
  }
  *y += step;

  if (Without_Length(mode)) {
    weld->Angle = RIGHT_ANGLE;
    Take_Element_Slot(A);
    return y;
  }
  if (mode == 0 && weld->Type == WELD_FILLET) {
    p.Row(*y, "Einbrandtiefe", "e", "", 8, &weld->Penetration, "%6.1f", Clamp_Non_Negative_Callback, "mm", slot);
    p.Text(p.l + 30, *y, "≤ e", ZEB_FONT_NORMAL, p.T);
    p.Text(p.l + 49, *y + 2, "max", ZEB_FONT_SMALL, p.T);
    *y += step;
  }
  if ((mode == 0 || mode == 2) && (weld->Type == WELD_FILLET || weld->Type == WELD_BUTT)) {
    p.Row(*y, "Öffnungswinkel", "θ", "", 8, &weld->Angle, "%6.0f", Check_Weld_Angle_Range, "°", slot);
    if (weld->Type == WELD_BUTT)
      p.Text(p.l + 30, *y, "θ = 0°: geschweißter Stoß", ZEB_FONT_NORMAL, A ? Element_Colour(128, 64, 0) : p.T);
    *y += step;
  }
  Take_Element_Slot(A);
  return y;
}
