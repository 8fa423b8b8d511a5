// T-stub compression and base-plate page of the single-element check: the preview picture, the
// flange of a T-stub with a given additional width or a base plate whose width is computed, the
// joint coefficient, load spreading, concrete or grout strength, the column plate, the design
// compression force, the last maximum utilisation and the notes on the model.
#include <algorithm>

#include "frame/sheet_widgets.h"
#include "elementcheck/element_page_common.h"
#include "elementcheck/element_preview.h"
#include "elementcheck/element_rows.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {
constexpr int FONT_HEADING = ZEB_FONT_NORMAL | VIEW_FONT_BOLD;
constexpr int PREVIEW_WIDTH = 452, PREVIEW_HEIGHT = 160;
constexpr double COMPUTED_WIDTH = 0.1;  // mm: c_2 below it is computed (base plate)
}  // namespace

// The pair step is left unnamed because this page has no paired rows. It stays in the parameter
// list so that the four page functions share one signature, and the plate rows below receive 0 for
// it.
int Add_TStub_Compr_Rows_to_View_Area(TStub_Compr_Record *record, int area, int x, int *y, int step, int,
                                      int right_edge, int active)
{
  TStub_Compr_Record *t = record;
  const bool A = active != 0;
  const int black = Element_Colour(0, 0, 0), K = A ? black : Element_Colour(130, 130, 130);
  auto text = [&](int dx, int yy, const char *s, int font, int colour) {
    Add_Text_to_View_Area(area, x + dx, yy, s, font, colour, 0);
  };
  const int flags = t->Owner_Switch == 0 ? 0x41 : 0x40;
  // The entered width c2 decides the kind of page: 0.05 mm makes it a base plate, 0.1 mm a T-stub
  // flange. Heading, plate flags, subscript and the row for the column plate's width all follow
  // from this, so editing c2 changes the layout at the next build.
  const bool base_plate = t->C_2 < COMPUTED_WIDTH;
  const int top = *y;

  Take_Element_Slot(A);
  // Preparing comes first because Preview_Picture_Height, read below for the bottom of the left
  // column, belongs to the prepared picture. The draw callback receives the record's address, so
  // the record has to outlive the drawing.
  Prepare_TStub_Compr_Preview(t, PREVIEW_WIDTH, PREVIEW_HEIGHT);
  Add_Draw_Callback_to_View_Area(area, x + 10, top, x + 10 + PREVIEW_WIDTH, top + PREVIEW_HEIGHT, t,
                                 Draw_TStub_Compr_Preview);
  int left_bottom = top + Preview_Picture_Height + step;

  int yy = top;
  text(492, yy, base_plate ? "Fußplatte" : "T-Stummelflansch", FONT_HEADING, K);
  yy += step;
  Add_Plate_Rows_to_View_Area(&t->Plate, area, x + 492, &yy, step, 0, 0, active, black,
                              flags | (base_plate ? 0x30 : 0x20), base_plate ? "p" : "f");
  // The lower end of preview or plate rows sets the separating line, with 5 px of extra room under
  // the plate rows.
  const int bottom = std::max({top, yy + 5, left_bottom});
  Add_Grey_Line(area, x + 472, top - step, x + 472, bottom - step);
  Add_Grey_Line(area, x, bottom, right_edge - 10, bottom);
  const int parameter_top = bottom + step;

  int *slot = Take_Element_Slot(A);
  const Element_Value_Row row = {area, x, K, K, slot};
  yy = parameter_top;
  text(0, yy, "Nachweisparameter", FONT_HEADING, K);
  struct Parameter {
    const char *label, *symbol, *subscript;
    int subscript_dx;
    const char *format;
    double *field;
    void (*callback)(int, double *);
    const char *unit;
  };
  const Parameter rows[] = {
      {"Anschlussbeiwert", "β", "j", 228, "%6.4f", &t->Beta_J, Clamp_Joint_Coefficient, nullptr},
      {"Lastausbreitungsfaktor", "A   /A", "c1", 230, "%6.2f", &t->A_C1_A_C0, Clamp_Min_One_Callback, nullptr},
      {"Beton-/Mörteldruckfestigkeit", "f", "ck", 226, "%6.1f", &t->F_Ck, Clamp_Non_Negative_Callback, "N/mm²"},
      {"zusätzliches Ausbreitungsmaß", "c", "1", 228, "%6.1f", &t->C_1, Clamp_Non_Negative_Callback, "mm"},
      {nullptr, "c", "2", 228, "%6.1f", &t->C_2, Clamp_Non_Negative_Callback, "mm"},
      {"Dicke des Stützenblechs", "t", "s", 226, "%6.1f", &t->T_S, Clamp_Non_Negative_Callback, "mm"},
      {"Breite des Stützenblechs", "b", "s", 226, "%6.1f", &t->B_S, Clamp_Non_Negative_Callback, "mm"},
  };
  // The loop moves down before each row, since yy starts on the heading. With step 20 and the
  // heading at 0, the seven rows of a base plate and their two 14 px notes end at 168, and the six
  // rows of a T-stub end at 148. Special cases are recognised by the address of the field, so the
  // table can be reordered freely.
  for (const Parameter &p : rows) {
    if (p.field == &t->B_S && !base_plate) continue;
    yy += step;
    Add_Element_Value_Row(row, yy, 0, p.label, 220, p.symbol, p.subscript_dx, p.subscript, 280, p.field, p.format,
                          p.callback, 345, p.unit);
    // A value row takes one subscript, and the ratio needs two. The second one is drawn into the
    // gap the symbol string leaves for it.
    if (p.field == &t->A_C1_A_C0) text(258, yy + 2, "c0", ZEB_FONT_SMALL, K);
    if (p.field == &t->C_2) {
      yy += 14;
      text(220, yy, "= 0: wird berechnet", ZEB_FONT_SMALL, K);
    } else if (p.field == &t->T_S) {
      yy += 14;
      text(0, yy, "= Stegdicke des T-Stummels", ZEB_FONT_SMALL, K);
    }
  }
  left_bottom = yy + step;

  // The right column starts again at the same height as the left one, whose end is kept in
  // left_bottom.
  yy = parameter_top;
  if (t->Load_Switch) {
    int *load = Take_Element_Slot(A);
    text(492, yy, "Belastung", FONT_HEADING, K);
    yy += step;
    Add_Element_Value_Row({area, x, K, K, load}, yy, 492, "Bemessungswert der Druckkraft", 692, "F", 700, "C,Ed",
                          742, &t->F_C_Ed, "%6.1f", Make_Absolute_Callback, 807, "kN");
    yy += step;
    if (A) {
      yy += 12;
      // The rule lies 17 px below the force row whatever the step: with the row at 100 and step
      // 20, yy is 132 here and the line is drawn at 117.
      Add_Line_to_View_Area(area, x + 692, yy - step + 5, x + 827, yy - step + 5, K);
      text(492, yy, "maximale Ausnutzung", FONT_HEADING, black);
      Add_Utilisation_Items(area, x + 692, x + 742, yy, t->U);
      yy += step;
    }
    yy += 5;
    Add_Grey_Line(area, x + 492, yy, right_edge - 10, yy);
    yy += step;
  }
  Take_Element_Slot(A);
  // The notes need a stored utilisation above 0.01. The lines are placed by offset from yy, so yy
  // then has to move by the last offset, 26, plus one step.
  if (t->U > 0.01) {
    const int blue = Element_Colour(4, 2, 252);
    text(492, yy, "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung", ZEB_FONT_SMALL,
         blue);
    text(492, yy + 14, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung", ZEB_FONT_SMALL, blue);
    text(492, yy + 26, "- von Beton und/oder Mörtelfüllung unter der Lagerpressung", ZEB_FONT_SMALL, blue);
    yy += 26 + step;
  }
  yy = std::max(yy, left_bottom);
  Add_Grey_Line(area, x + 472, parameter_top, x + 472, yy - step);
  Take_Element_Slot(A);
  *y = yy;
  return yy;
}
