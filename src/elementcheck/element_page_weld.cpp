// Weld-connection page of the single-element check: the weld, the side it is on, the two plates
// with an optional packing plate, the method of proof, the design forces in one of three forms
// (internal forces in plate 2, forces in the weld root, stresses in the weld plane), the last
// maximum utilisation and the preview picture.
#include <algorithm>
#include <string_view>

#include "frame/sheet_widgets.h"
#include "elementcheck/element_page_common.h"
#include "elementcheck/element_preview.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/sheet_units.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {

constexpr int FONT_HEADING = ZEB_FONT_NORMAL | VIEW_FONT_BOLD;
constexpr int PREVIEW_HEIGHT = 200;
// These values are stored in Load_Kind by the three radio buttons and decide which input block is
// open. Only one block shows its fields at a time.
constexpr int LOAD_FORCES = 0, LOAD_ROOT = 1, LOAD_STRESSES = 2;
constexpr double NO_LENGTH = 0.1;  // mm

// A row of forces in the weld root or stresses in the weld plane, with its note 12 px lower.
struct Noted_Row {
  const char *label, *symbol, *subscript;
  double *field;
  const char *note;
};

// The settings of one page build, shared by the helpers. K is the text colour, black on an active
// page and grey otherwise. U is the second colour handed to the value rows, a lighter grey on an
// active page and the same grey as K on an inactive one.
struct Page {
  Weld_Conn_Record *r;
  int area, x, step, pair, right;
  bool A;
  int K, U;
  void Text(int dx, int y, const char *t, int font, int colour) const
  {
    Add_Text_to_View_Area(area, x + dx, y, t, font, colour, 0);
  }
  void Radio(int dx, int y, const char *label, int colour, int value, int *state, int *slot) const
  {
    Add_Radio_Button_to_View_Area(area, x + dx, y, label, ZEB_FONT_NORMAL, colour, value, state, slot);
  }
  // Label at x+20, symbol at 280, field "%8.2f" at 320, unit at 401.
  void Row(int y, const char *label, const char *symbol, int subscript_dx, const char *subscript, double *value,
           void (*callback)(int, double *), const char *unit, int *slot) const
  {
    Add_Element_Value_Row({area, x, K, U, slot}, y, 20, label, 280, symbol, subscript_dx, subscript, 320, value,
                          "%8.2f", callback, 401, unit);
  }
  void Noted(int y, const Noted_Row &row, int subscript_dx, const char *unit, int *slot) const
  {
    // The three noted components are signed, so no callback is attached, whereas the single root
    // force of the simplified method goes through Make_Absolute_Callback.
    Row(y, row.label, row.symbol, subscript_dx, row.subscript, row.field, nullptr, unit, slot);
    Text(20, y + 12, row.note, ZEB_FONT_SMALL, K);
  }
};

// The place of a note after a radio button's label at x + 20: its usual column, or further right
// when the label runs into it.
int After_Label(int dx, const char *label) { return std::max(dx, 20 + Element_Text_Width(label, ZEB_FONT_NORMAL) + 4); }

// The two weld types that can sit on one side or both. This test controls the side buttons, the
// unit of the root forces, the remark that the length does not matter and the load sketch.
bool Fillet_Or_Butt(const Weld_Record &w) { return w.Type == WELD_FILLET || w.Type == WELD_BUTT; }

// Builds the right column of the upper block and returns the y below it. The heading and each
// plate's name stand at 492, while the plate rows start 60 px further right on the same line.
int Add_Plates(const Page &p, int y, int flags)
{
  Weld_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0);
  int *slot = Take_Element_Slot(p.A);
  p.Text(492, y, "Anschlussbleche", FONT_HEADING, p.K);
  y += p.step;
  p.Text(492, y, "Blech 1:", ZEB_FONT_NORMAL, p.K);
  Add_Plate_Rows_to_View_Area(&r->Plate_1, p.area, p.x + 552, &y, p.step, p.pair, 0, *slot, black, flags, "1");
  // A plug weld shows only the first plate, so the second plate and the packing line are left out
  // and y is returned directly below the first plate's rows.
  if (r->Weld.Type == WELD_PLUG) return y;
  y += 5;
  p.Text(492, y, "Blech 2:", ZEB_FONT_NORMAL, p.K);
  Add_Plate_Rows_to_View_Area(&r->Plate_2, p.area, p.x + 552, &y, p.step, p.pair, 0, *slot, black, flags, "2");
  y += 5;
  // A packing plate is offered for fillet welds only. Its thickness takes a slot of its own,
  // separate from that of the plates and the check box, and appears only while the box is ticked.
  if (r->Weld.Type == WELD_FILLET) {
    Add_Check_Box_to_View_Area(p.area, p.x + 512, y, "Futterblech", ZEB_FONT_NORMAL, p.K, &r->Packing, slot);
    if (r->Packing) {
      int *filler = Take_Element_Slot(p.A);
      p.Text(587, y, "mit", ZEB_FONT_NORMAL, p.K);
      const int w = Set_Plate_Label_Mode(0);
      Add_Element_Value_Row({p.area, p.x, p.K, p.U, filler}, y, 0, nullptr, 492 + w + 30, "t", 492 + w + 36, "p",
                            492 + w + 60, &r->T_Packing, "%6.1f", Clamp_Non_Negative_Callback, 492 + w + 125, "mm");
    }
  }
  // The packing row takes its own line too, so that the separator below does not run through it.
  return y + p.step;
}

// The unit of a force in the weld root: the whole weld of a fillet or butt weld of given length,
// else per length.
const char *Root_Force_Unit(const Weld_Record &w) { return w.L_w > NO_LENGTH && Fillet_Or_Butt(w) ? "kN" : "kN/cm"; }

// Expects the y of the radio button or heading above, because each row moves down before it is
// drawn. The optional warning and the remark on the weld's side push the five force rows further
// down.
int Add_Internal_Forces(const Page &p, int y)
{
  Weld_Conn_Record *r = p.r;
  const int red = Element_Colour(255, 0, 0);
  // A length below 0.1 mm counts as zero. The warning stays red on an inactive page too, and its
  // subscript "w" is drawn separately into the gap after the "l". The force rows remain open for
  // input.
  if (r->Weld.L_w < NO_LENGTH) {
    y += p.step;
    p.Text(20, y, "Schweißnahtlänge l  = 0  →  kein Nachweis !!", ZEB_FONT_NORMAL, red);
    p.Text(132, y + 2, "w", ZEB_FONT_SMALL, red);
  }
  int *slot = Take_Element_Slot(p.A);
  if (r->Side > 0) {
    y += p.pair;
    // The eccentricity option exists for the directional method only. If it is ticked, its check
    // box takes one pair step; if it is not, the remark follows on a second one. With the
    // simplified method the remark takes the first pair step itself, which is why y moves again
    // only when there is a box.
    const bool box = Weld_Method_Directional != 0;
    if (box)
      Add_Check_Box_to_View_Area(p.area, p.x + 40, y, "Zusatzspannungen aus Lastexzentrizität berücksichtigen",
                                 ZEB_FONT_NORMAL, p.K, &Weld_Eccentricity_Stresses, slot);
    if (!box || !Weld_Eccentricity_Stresses) {
      if (box) y += p.pair;
      p.Text(20, y, "beidseitige Schweißnaht, Nachweisführung nur für eine Seite", ZEB_FONT_NORMAL,
             p.A ? Element_Colour(128, 64, 0) : p.K);
    }
  }
  struct Force {
    const char *label, *symbol, *subscript;
    int subscript_dx;
    double *field;
    const char *unit;
  };
  const Force rows[] = {{"Normalkraft", "N", "Ed", 290, &r->N, "kN"},
                        {"Biegemoment senkrecht zur Nahtachse", "M", "⊥,Ed", 290, &r->M_Perp, "kNm"},
                        {"Querkraft parallel zur Nahtachse", "V", "∥,Ed", 288, &r->V_Par, "kN"},
                        {"Biegemoment parallel zur Nahtachse", "M", "∥,Ed", 290, &r->M_Par, "kNm"},
                        {"Querkraft senkrecht zur Nahtachse", "V", "⊥,Ed", 288, &r->V_Perp, "kN"}};
  for (const Force &f : rows) {
    y += p.step;
    p.Row(y, f.label, f.symbol, f.subscript_dx, f.subscript, f.field, nullptr, f.unit, slot);
  }
  return y + p.step;
}

// The radio button is always drawn, and its fields follow only when this form of load is selected.
// The directional method asks for three components of the force, the simplified method for one
// resultant.
int Add_Root_Forces(const Page &p, int y)
{
  Weld_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0);
  int *slot = Take_Element_Slot(p.A);
  const bool directional = Weld_Method_Directional != 0;
  const char *label = directional ? "Bemessungskräfte in der Nahtwurzel" : "Bemessungskraft in der Nahtwurzel";
  p.Radio(20, y, label, p.A ? black : p.K, LOAD_ROOT, &r->Load_Kind, slot);
  // Side 0 stands for a weld on both sides, where the entered values are the total of the two. The
  // remark is placed by After_Label so that it clears labels of different length.
  if (r->Side == 0) p.Text(After_Label(directional ? 240 : 230, label), y, "(gesamt)", ZEB_FONT_SMALL, p.K);
  if (r->Load_Kind != LOAD_ROOT) return y + p.pair;
  const char *unit = Root_Force_Unit(r->Weld);
  if (!directional) {
    Add_Element_Value_Row({p.area, p.x, p.K, p.U, slot}, y, 0, nullptr, 280, "F", 288, "w,Ed", 320, &r->F_w_Ed,
                          "%8.2f", Make_Absolute_Callback, 401, unit);
    // The view compares the characters; comparing the two pointers would test addresses instead.
    // The note about the reference length is needed only when the force is entered per length.
    if (std::string_view(unit) == "kN/cm")
      p.Text(20, y + 12, r->Side > 0 ? "bezogen auf die wirksame Nahtlänge" : "bezogen auf die gesamte wirksame Nahtlänge",
             ZEB_FONT_SMALL, p.K);
    return y + p.step;
  }
  const Noted_Row rows[] = {{"Kraft senkrecht zur Nahtachse", "F(σ )", "⊥", &r->F_Sigma_Perp, "senkrecht zur Nahtfläche"},
                        {"Kraft senkrecht zur Nahtachse", "F(τ )", "⊥", &r->F_Tau_Perp, "in der Nahtfläche"},
                        {"Kraft parallel zur Nahtachse", "F(τ )", "∥", &r->F_Tau_Par, "in der Nahtfläche"}};
  for (const Noted_Row &f : rows) {
    y += p.step;
    p.Noted(y, f, 299, unit, slot);
  }
  return y + p.step;
}

// Called for the directional method only. While another form of load is selected it adds just the
// radio button and returns one step further down.
int Add_Stresses(const Page &p, int y)
{
  Weld_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0);
  int *slot = Take_Element_Slot(p.A);
  const char *label = "Bemessungsspannungen in der Nahtebene";
  p.Radio(20, y, label, p.A ? black : p.K, LOAD_STRESSES, &r->Load_Kind, slot);
  if (r->Side == 0) p.Text(After_Label(270, label), y, "(gesamt)", ZEB_FONT_SMALL, p.K);
  if (r->Load_Kind != LOAD_STRESSES) return y + p.step;
  // Stresses do not depend on the weld length, so a length entered for a fillet or butt weld is
  // marked as not relevant. The remark sits close below the button, and the rows then start 5 px
  // higher than they do without it.
  if (Fillet_Or_Butt(r->Weld) && r->Weld.L_w > NO_LENGTH) {
    const int blue = p.A ? Element_Colour(4, 2, 252) : p.K;
    p.Text(20, y + 12, "l    nicht relevant", ZEB_FONT_SMALL, blue);
    p.Text(23, y + 14, "w", ZEB_FONT_SMALL, blue);
    y -= 5;
  }
  slot = Take_Element_Slot(p.A);
  const Noted_Row rows[] = {{"Spannung senkrecht zur Nahtachse", "σ", "⊥,Ed", &r->Sigma_Perp, "senkrecht zur Nahtfläche"},
                         {"Spannung senkrecht zur Nahtachse", "τ", "⊥,Ed", &r->Tau_Perp, "in der Nahtfläche"},
                         {"Spannung parallel zur Nahtachse", "τ", "∥,Ed", &r->Tau_Par, "in der Nahtfläche"}};
  y += p.step;
  for (const Noted_Row &row : rows) {
    p.Noted(y, row, 288, "kN/cm²", slot);
    // The rows stand 5 px closer than elsewhere on the page. With step 25 and the button at 0, and
    // no remark on the length, they lie at 25, 45 and 65, and y is returned as 85.
    y += p.step - 5;
  }
  return y;
}

// The parameter section of the left column; returns the left bottom.
int Add_Parameters(const Page &p, int y)
{
  Weld_Conn_Record *r = p.r;
  const bool plug = r->Weld.Type == WELD_PLUG;
  const int black = Element_Colour(0, 0, 0);
  int *slot = Take_Element_Slot(p.A);
  p.Text(0, y, "Nachweisparameter", FONT_HEADING, p.K);
  y += p.step;
  if (!plug) {
    p.Radio(20, y, "Richtungsbezogenes Verfahren", p.K, 1, &Weld_Method_Directional, slot);
    y += p.pair;
    p.Radio(20, y, "Vereinfachtes Verfahren", p.A ? black : p.K, 0, &Weld_Method_Directional, slot);
    y += p.step;
  }
  // Without proofs the section ends after the choice of method, so neither loads nor utilisation
  // are shown. A plug weld has no choice of method either and gets a line saying that nothing is
  // needed.
  if (!r->Proofs) {
    if (plug) p.Text(0, y, "keine Parameter erforderlich", ZEB_FONT_NORMAL, p.K);
    return y;
  }
  slot = Take_Element_Slot(p.A);
  y += 5;
  if (plug) {
    p.Text(0, y, "Bemessungsschnittgrößen im Anschlussblech 2", ZEB_FONT_NORMAL, p.K);
    // A plug weld has no radio buttons for the form of load, so a form left from another weld type
    // is replaced here. Otherwise the internal forces would stay closed with no way to open them.
    r->Load_Kind = LOAD_FORCES;
  } else {
    p.Radio(20, y, "Bemessungsschnittgrößen im Anschlussblech 2", p.K, LOAD_FORCES, &r->Load_Kind, slot);
  }
  y = r->Load_Kind == LOAD_FORCES ? Add_Internal_Forces(p, y) : y + p.pair;
  if (plug) {
    y += p.step;
  } else {
    y = Add_Root_Forces(p, y);
    if (!Weld_Method_Directional) {
      // The simplified method knows no stresses in the weld plane.
      if (r->Load_Kind == LOAD_STRESSES) r->Load_Kind = LOAD_ROOT;
    } else {
      y = Add_Stresses(p, y);
    }
  }
  // An inactive page ends here and shows no utilisation. The grey line below stops at 462, 10 px
  // short of the vertical divider.
  if (!p.A) return y;
  Add_Grey_Line(p.area, p.x, y, p.x + 462, y);
  y += p.step;
  p.Text(0, y, "maximale Ausnutzung", FONT_HEADING, black);
  Add_Utilisation_Items(p.area, p.x + 280, p.x + 330, y, r->U_Max);
  return y + p.step;
}

}  // namespace

int Add_Weld_Conn_Rows_to_View_Area(Weld_Conn_Record *record, int area, int x, int *y, int step, int pair_step,
                                    int right_edge, int active)
{
  Weld_Conn_Record *r = record;
  const bool A = active != 0;
  const int grey = Element_Colour(130, 130, 130);
  const Page p = {r, area, x, step, pair_step, right_edge, A, A ? Element_Colour(0, 0, 0) : grey,
                  A ? Element_Colour(160, 160, 160) : grey};
  // Thickness with the material rows (beta_w) unless all plates share the common material.
  const int plate_flags = r->Material_Once == 0 ? 0x43 : 0x42;
  const int top = *y;
  int *slot = Take_Element_Slot(A);
  int left = top;
  Add_Weld_Rows_to_View_Area(&r->Weld, area, x, &left, step, pair_step, right_edge, *slot, 0);
  int left_bottom = left;
  // Only these welds offer a side. The stored values are 1 for left, 2 for right and 0 for both,
  // so a test for Side > 0 means one-sided. For other types the left column ends directly below
  // the weld rows.
  if (Fillet_Or_Butt(r->Weld)) {
    slot = Take_Element_Slot(A);
    p.Radio(20, left, "einseitige Schweißnaht links", p.K, 1, &r->Side, slot);
    p.Radio(220, left, "einseitige Schweißnaht rechts", p.K, 2, &r->Side, slot);
    left += pair_step;
    p.Radio(20, left, "beidseitige Schweißnaht", p.K, 0, &r->Side, slot);
    left_bottom = left + step;
  }
  const int right = Add_Plates(p, top, plate_flags);
  const int bottom = std::max(left_bottom, right);
  Add_Grey_Line(area, x + 472, top - step, x + 472, bottom - step);
  Add_Grey_Line(area, x, bottom, right_edge - 10, bottom);
  const int parameter_top = bottom + step;
  left_bottom = Add_Parameters(p, parameter_top);

  // The preview is prepared before its height is used below. It starts level with the parameters,
  // since on this page the loads stand in the left column.
  Prepare_Weld_Conn_Preview(r, right_edge - 10 - (x + 492), PREVIEW_HEIGHT);
  Add_Draw_Callback_to_View_Area(area, x + 492, parameter_top, right_edge - 10, parameter_top + PREVIEW_HEIGHT, r,
                                 Draw_Weld_Conn_Preview);
  int yy = parameter_top + Preview_Picture_Height;
  // The load sketch explains the directions of the internal forces, so it is added only while that
  // form is selected. It reaches from 10 px above yy to 140 px below, and moving on by 150 leaves
  // a 10 px margin.
  if (Fillet_Or_Butt(r->Weld) && r->Load_Kind == LOAD_FORCES) {
    Add_Bitmap_to_View_Area(area, "schweisslast.bmp", x + 647, yy - 10, x + 937, yy + 140,
                            Element_Colour(255, 255, 255));
    yy += 150;
  }
  // The page ends below the longer column, and the divider is drawn only now because its length
  // depends on both.
  yy = std::max(yy + step, left_bottom);
  Add_Grey_Line(area, x + 472, parameter_top, x + 472, yy - step);
  Take_Element_Slot(A);
  *y = yy;
  return yy;
}
