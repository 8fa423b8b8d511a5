// Bolted-connection page of the single-element check: the fastener, the two plates (eye bars for
// pins) with an optional filler, the categories and proof parameters of EN 1993-1-8, the design
// forces per fastener, the last maximum utilisation and the preview picture.
#include <algorithm>

#include "frame/sheet_widgets.h"
#include "elementcheck/element_page_common.h"
#include "elementcheck/element_preview.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/sheet_units.h"
#include "fastener/bolt_proof.h"
#include "fastener/bolt_tables.h"
#include "gui/zeb.h"
#include "widgets/view_area.h"

namespace {

// Builds the bolted-connection page by adding rows bound directly to fields of the record, from
// top to bottom in two columns. The helpers take a starting height and return the next free one,
// and the taller column decides where the next part begins. The record's current values settle
// which rows exist and which are merely greyed out, through slots shared by rows that switch
// together. Building the page also writes to the record: it sets several check switches and, for
// pins, the second end distance.
constexpr int FONT_HEADING = ZEB_FONT_NORMAL | VIEW_FONT_BOLD;
constexpr int PREVIEW_HEIGHT = 200;

// These tables stand at namespace scope, so they outlive the call that hands them to the choice
// widgets.
View_Choice_Entry Shear_Category_Choices[4];
View_Choice_Entry Tension_Category_Choices[3];
View_Choice_Entry Slip_Class_Choices[SLIP_CLASS_COUNT];

void Fill_Choice_Tables()
{
  const int black = Element_Colour(0, 0, 0), red = Element_Colour(255, 0, 0);
  const char *shear[4] = {"--", " A", " B", " C"}, *tension[3] = {"--", " D", " E"};
  // The position in the table is the value the page tests later: Shear_Cat 2 is B and 3 is C.
  // Entry 0 is red because no category has been chosen yet.
  for (int i = 0; i < 4; ++i) Shear_Category_Choices[i] = {i == 0 ? red : black, shear[i]};
  for (int i = 0; i < 3; ++i) Tension_Category_Choices[i] = {i == 0 ? red : black, tension[i]};
  for (int i = 0; i < SLIP_CLASS_COUNT; ++i) Slip_Class_Choices[i] = {black, Get_Slip_Class_Name(i)};
}

// Carries the layout of one page build to the helpers. Step is the distance between rows, pair the
// distance between two radio buttons that belong together, and every dx is counted from x.
struct Page {
  Bolt_Conn_Record *r;
  int area, x, step, pair, right;
  bool A;
  int K;  // label colour
  // A fresh slot, on when the page is active and the condition holds; the row colour with it.
  int *Slot(bool condition, int *colour, int on_colour) const
  {
    // Every call takes another slot. Rows that must switch together therefore share one returned
    // pointer, while a row with a condition of its own needs its own call.
    int *slot = Take_Element_Slot(A && condition);
    // The colour follows the slot's value, so text and field agree: the given colour when on, grey
    // when off. Without a colour pointer the last argument has no effect.
    if (colour) *colour = *slot ? on_colour : Element_Colour(130, 130, 130);
    return slot;
  }
  void Text(int dx, int y, const char *t, int font, int colour) const
  {
    Add_Text_to_View_Area(area, x + dx, y, t, font, colour, 0);
  }
  // Label at x + label_dx, symbol at 250, subscript at 258 (or given), field at 310, unit at 375.
  void Row(int y, int label_dx, const char *label, const char *symbol, const char *subscript, double *value,
           void (*callback)(int, double *), const char *unit, int colour, int *slot, int subscript_dx = 258) const
  {
    Add_Element_Value_Row({area, x, colour, colour, slot}, y, label_dx, label, 250, symbol, subscript_dx, subscript,
                          310, value, "%6.1f", callback, 375, unit);
  }
};

int Add_Plates(const Page &p, int y, int flags)
{
  Bolt_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0);
  const bool pin = r->Bolt.Kind == BOLT_KIND_PIN;
  // The eye-bar labels are longer than the plate labels, so their rows start 30 further to the
  // right, at 582 instead of 552.
  const int rows_x = pin ? 582 : 552;
  int *slot = p.Slot(true, nullptr, 0);
  p.Text(492, y, pin ? "Augenstab 1:" : "Blech 1:", ZEB_FONT_NORMAL, p.K);
  // The first plate offers this box only for pins; the second plate has it for every fastener.
  if (pin)
    Add_Check_Box_to_View_Area(p.area, p.x + 824, y, "ohne Nachweis", ZEB_FONT_NORMAL, p.K,
                               &Bolt_Plate1_Without_Proof, slot);
  // The plate rows move y on themselves through the pointer, because their number depends on the
  // flags and the plate.
  Add_Plate_Rows_to_View_Area(&r->Plate_1, p.area, p.x + rows_x, &y, p.step, p.pair, 0, p.A, black, flags, "1");
  y += 5;
  p.Text(492, y, pin ? "Augenstab 2:" : "Blech 2:", ZEB_FONT_NORMAL, p.K);
  Add_Check_Box_to_View_Area(p.area, p.x + 824, y, "ohne Nachweis", ZEB_FONT_NORMAL, p.K, &Bolt_Plate2_Without_Proof,
                             slot);
  Add_Plate_Rows_to_View_Area(&r->Plate_2, p.area, p.x + rows_x, &y, p.step, p.pair, 0, p.A, black, flags, "2");
  // Pins end here, without the filler plate row.
  if (pin) return y;
  y += 5;
  Add_Check_Box_to_View_Area(p.area, p.x + 512, y, "Futterblech", ZEB_FONT_NORMAL, p.K, &r->Packing, slot);
  // The filler thickness shares the line of its check box, so the height returned is the same
  // whether it is shown or not.
  if (r->Packing) {
    int colour = 0;
    int *filler = p.Slot(true, &colour, black);
    // The width returned shifts the whole filler row. With a W of 60 the symbol stands at 582, its
    // subscript at 588, the field at 612 and the unit at 677.
    const int W = Set_Plate_Label_Mode(0);
    p.Text(587, y, "mit", ZEB_FONT_NORMAL, colour);
    Add_Element_Value_Row({p.area, p.x, colour, colour, filler}, y, 0, nullptr, 492 + W + 30, "t", 492 + W + 36, "p",
                          492 + W + 60, &r->T_Packing, "%6.1f", Clamp_Non_Negative_Callback, 492 + W + 125, "mm");
  }
  return y + p.step;
}

// The left column of a pin: clearance, eye-bar distances, the tension per pin; returns the left end.
int Add_Pin_Parameters(const Page &p, int y)
{
  Bolt_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0);
  int colour = 0;
  int *slot = p.Slot(true, &colour, black);
  p.Row(y, 0, "Lochspiel zw. den Anschlussblechen", "Δt", "", &r->Eye_Clearance, Clamp_Non_Negative_Callback, "mm",
        colour, slot);
  y += p.step;
  // The eye-bar rows follow the check box as edited, not the option stored before the page.
  if (Eye_Bar_Geometry_Check) {
    slot = p.Slot(true, &colour, black);
    p.Row(y, 0, "Abstand der Bolzenachse", "e", "1", &r->E1_1, Clamp_Non_Negative_Callback, "mm", colour, slot);
    // This text completes the label on its left. The next row starts at the same 155, so both rows
    // read as one label with two endings.
    p.Text(155, y, "vom Zugrand", ZEB_FONT_NORMAL, colour);
    // Pins have one input for the end distance; the second eye bar takes it over whenever the page
    // is built with the geometry check on.
    r->E1_2 = r->E1_1;
    y += p.step;
    p.Row(y, 155, "zum seitl. Rand", "e", "2", &r->E2, Clamp_Non_Negative_Callback, "mm", colour, slot);
    y += p.step;
  }
  int left_end = y;
  if (r->Forces_Given) {
    slot = p.Slot(true, &colour, black);
    p.Text(0, y, "Belastung je Bolzen", FONT_HEADING, colour);
    y += p.step;
    // Uses the same field as the shear force of the other fasteners, under another label and
    // symbol.
    p.Row(y, 0, "Zugkraft im GZT", "F", "Ed", &r->F_v_Ed, Make_Absolute_Callback, "kN", colour, slot);
    y += p.step;
    // The service force counts only for a replaceable pin. The row stays visible in grey
    // otherwise, so the layout does not jump.
    slot = p.Slot(r->Bolt.Replaceable != 0, &colour, black);
    p.Row(y, 0, "Zugkraft im GZG", "F", "Ed,ser", &r->F_v_Ed_ser, Make_Absolute_Callback, "kN", colour, slot);
    left_end = y + p.step;
  }
  return left_end;
}

int Add_Shear_Parameters(const Page &p, int y)
{
  Bolt_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0), brown = Element_Colour(128, 64, 0);
  const int cat = r->Shear_Cat;
  int colour = 0;
  int *slot = p.Slot(true, &colour, black);
  Add_Radio_Button_to_View_Area(p.area, p.x + 20, y, "einschnittiger Anschluss", ZEB_FONT_NORMAL, colour, 1,
                                &r->Shear_Planes, slot);
  y += p.pair;
  Add_Radio_Button_to_View_Area(p.area, p.x + 20, y, "zweischnittiger Anschluss", ZEB_FONT_NORMAL, colour, 2,
                                &r->Shear_Planes, slot);
  y += p.step;
  p.Text(0, y, "Kategorie der Scherverbindungen", ZEB_FONT_NORMAL, colour);
  Add_Text_Choice_to_View_Area(p.area, p.x + 310, y, Shear_Category_Choices, ZEB_FONT_NORMAL, 4, 4, &r->Shear_Cat,
                               slot);
  y += p.step;
  // The page has no boxes for these four checks and switches them all on at each build, whatever
  // the record held before.
  r->Check_Shear = r->Check_Bearing = r->Check_Slip = r->Check_Net = 1;
  // Only ordinary bolts get the choice between thread and shank in the shear plane; for other
  // fasteners the two rows are left out and not just greyed.
  if (r->Bolt.Kind == BOLT_KIND_BOLT) {
    slot = p.Slot(cat >= 1, &colour, black);
    Add_Radio_Button_to_View_Area(p.area, p.x + 40, y, "Gewinde liegt in der Scherfuge", ZEB_FONT_NORMAL, colour, 1,
                                  &Bolt_Thread_In_Shear_Plane, slot);
    y += p.pair;
    Add_Radio_Button_to_View_Area(p.area, p.x + 40, y, "Schaft liegt in der Scherfuge", ZEB_FONT_NORMAL, colour, 0,
                                  &Bolt_Thread_In_Shear_Plane, slot);
    y += p.step;
  }
  // This one slot serves both headings and all five distances below, so they turn grey together
  // while no shear category is chosen.
  slot = p.Slot(cat >= 1, &colour, brown);
  p.Text(20, y, "In Kraftrichtung:", ZEB_FONT_NORMAL, colour);
  y += p.step;
  struct Distance {
    const char *label, *symbol, *subscript;
    double *field;
  };
  const Distance rows[] = {{"Randabstand (Blech 1)", "e", "1,1", &r->E1_1},
                           {"Randabstand (Blech 2)", "e", "1,2", &r->E1_2},
                           {"Lochabstand", "p", "1", &r->P1},
                           {"Randabstand", "e", "2", &r->E2},
                           {"Lochabstand", "p", "2", &r->P2}};
  for (int i = 0; i < 5; ++i) {
    // Index 3 is the first distance across the force direction. A row added to the table before it
    // would have to move this number too.
    if (i == 3) {
      p.Text(20, y, "Quer zur Kraftrichtung:", ZEB_FONT_NORMAL, colour);
      y += p.step;
    }
    p.Row(y, 40, rows[i].label, rows[i].symbol, rows[i].subscript, rows[i].field, Clamp_Non_Negative_Callback, "mm",
          colour, slot);
    y += p.step;
  }
  // P1 below 0.001 stands for a single row in force direction. With P1 at 70 the box is grey; with
  // P1 at 0, one shear plane and a category chosen it can be used.
  slot = p.Slot(cat >= 1 && r->Shear_Planes == 1 && r->P1 < 0.001, &colour, black);
  Add_Check_Box_to_View_Area(p.area, p.x + 40, y, "einschnittiger Anschluss mit nur einer Schraubenreihe in "
                             "Kraftrichtung", ZEB_FONT_NORMAL, colour, &Bolt_Single_Lap_One_Row, slot);
  y += p.step;
  // For rivets the slip class and the net section are left out, and the rows below move up.
  if (r->Bolt.Kind != BOLT_KIND_RIVET) {
    // The slip class is open for categories B and C, the net section below only for C: with B the
    // first is active and the second grey.
    slot = p.Slot(cat == 2 || cat == 3, &colour, black);
    p.Text(20, y, "Gleitflächenklasse", ZEB_FONT_NORMAL, colour);
    Add_Text_Choice_to_View_Area(p.area, p.x + 310, y, Slip_Class_Choices, ZEB_FONT_NORMAL, 4, SLIP_CLASS_COUNT,
                                 &r->Slip_Class, slot);
    y += p.step;
    slot = p.Slot(cat == 3, &colour, black);
    Add_Element_Value_Row({p.area, p.x, colour, colour, slot}, y, 20, "Nettoquerschnitt im kritischen Schnitt", 250,
                          "A", 260, "net", 294, &r->A_Net, "%8.3f", Clamp_Non_Negative_Callback, 375, "cm²");
    y += p.step;
  }
  slot = p.Slot(cat >= 1, &colour, black);
  Add_Check_Box_to_View_Area(p.area, p.x + 40, y, "Loch-/Randabstände nicht überprüfen", ZEB_FONT_NORMAL,
                             *slot ? black : colour, &r->Distances_Unchecked, slot);
  int left_end = y + p.step;
  if (r->Forces_Given) {
    slot = p.Slot(true, &colour, black);
    p.Text(0, left_end, r->Bolt.Kind == BOLT_KIND_RIVET ? "Belastung je Niet" : "Belastung je Schraube",
           FONT_HEADING, colour);
    y = left_end + p.step;
    struct Load {
      const char *label, *symbol, *subscript;
      int subscript_dx;
      double *field;
      bool on;
    };
    // All three rows are drawn and the category decides which are active: A opens the first, B the
    // first two, C the first and the sum. With no category all three are grey. The wider sum
    // symbol moves its subscript from 258 to 270.
    const Load loads[] = {{"Abscherkraft im GZT", "F", "v,Ed", 258, &r->F_v_Ed, cat >= 1},
                          {"Abscherkraft im GZG", "F", "v,Ed,ser", 258, &r->F_v_Ed_ser, cat == 2},
                          {"Summe aller Abscherkräfte", "Σ F", "v,Ed", 270, &r->Sum_F_v_Ed, cat == 3}};
    for (const Load &l : loads) {
      slot = p.Slot(l.on, &colour, black);
      p.Row(y, 0, l.label, l.symbol, l.subscript, l.field, Make_Absolute_Callback, "kN", colour, slot,
            l.subscript_dx);
      y += p.step;
    }
    left_end = y;
  }
  return left_end;
}

int Add_Right_Parameters(const Page &p, int y)
{
  Bolt_Conn_Record *r = p.r;
  const int black = Element_Colour(0, 0, 0);
  const int kind = r->Bolt.Kind;
  int colour = 0;
  if (kind == BOLT_KIND_BOLT || kind == BOLT_KIND_RIVET) {
    int *slot = p.Slot(true, &colour, black);
    p.Text(492, y, "Kategorie der Zugverbindungen", ZEB_FONT_NORMAL, colour);
    Add_Text_Choice_to_View_Area(p.area, p.x + 802, y, Tension_Category_Choices, ZEB_FONT_NORMAL, 4, 3,
                                 &r->Tension_Cat, slot);
    y += p.step;
    // As with the shear checks, both tension checks are switched on by building the page.
    r->Check_Tension = r->Check_Punching = 1;
    if (r->Forces_Given) {
      slot = p.Slot(true, &colour, black);
      p.Text(492, y, kind == BOLT_KIND_RIVET ? "Belastung je Niet" : "Belastung je Schraube", FONT_HEADING, colour);
      y += p.step;
      struct Load {
        const char *label, *subscript;
        double *field;
        bool on;
      };
      // The service tension force needs shear category B as well as a tension category; with B but
      // no tension category both rows are grey.
      const Load loads[] = {{"Zugkraft", "t,Ed", &r->F_t_Ed, r->Tension_Cat >= 1},
                            {"Zugkraft im GZG", "t,Ed,ser", &r->F_t_Ed_ser, r->Shear_Cat == 2 && r->Tension_Cat >= 1}};
      for (const Load &l : loads) {
        slot = p.Slot(l.on, &colour, black);
        Add_Element_Value_Row({p.area, p.x, colour, colour, slot}, y, 492, l.label, 742, "F", 750, l.subscript, 802,
                              l.field, "%6.1f", Make_Absolute_Callback, 867, "kN");
        y += p.step;
      }
    }
    if (kind == BOLT_KIND_BOLT) {
      // For ordinary bolts the block check and the angle are cleared at each build; a rivet passes
      // this point with its values unchanged.
      r->Check_Block = 0;
      r->Angle = 0;
      Add_Grey_Line(p.area, p.x + 492, y, p.right - 10, y);
      y += p.step;
    }
  } else if (kind == BOLT_KIND_PIN) {
    int *slot = p.Slot(true, &colour, black);
    // Writes the same variable that Add_Pin_Parameters reads, so one box controls the eye-bar rows
    // of both columns.
    Add_Check_Box_to_View_Area(p.area, p.x + 512, y, "Geometrische Anforderungen an die Augenstäbe", ZEB_FONT_NORMAL,
                               colour, &Eye_Bar_Geometry_Check, slot);
    y += p.step;
    if (Eye_Bar_Geometry_Check) {
      slot = p.Slot(true, &colour, black);
      Add_Radio_Button_to_View_Area(p.area, p.x + 532, y, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben",
                                    ZEB_FONT_NORMAL, colour, 1, &Eye_Bar_Geometry_Option, slot);
      y += p.pair;
      Add_Radio_Button_to_View_Area(p.area, p.x + 532, y, "Möglichkeit B: Geometrie ist vorgegeben", ZEB_FONT_NORMAL,
                                    colour, 2, &Eye_Bar_Geometry_Option, slot);
      y += p.step;
    }
    Add_Grey_Line(p.area, p.x + 492, y, p.right - 10, y);
    y += p.step;
  }
  // An injection bolt enters neither branch, so its y comes back unchanged and the following items
  // start right at the top of the column.
  return y;
}

}  // namespace

int Add_Bolt_Conn_Rows_to_View_Area(Bolt_Conn_Record *record, int area, int x, int *y, int step, int pair_step,
                                    int right_edge, int active)
{
  Bolt_Conn_Record *r = record;
  const bool A = active != 0;
  const int black = Element_Colour(0, 0, 0);
  // The values are matched to the members of Page by position, so a new member needs its value at
  // the same place here.
  const Page p = {r, area, x, step, pair_step, right_edge, A, A ? black : Element_Colour(130, 130, 130)};
  Fill_Choice_Tables();
  // Thickness with the material rows (E modulus) unless all plates share the common material.
  const int plate_flags = 0x44 | (r->Detailed_Print == 0 ? PLATE_ROWS_MATERIAL : 0);
  const int start = *y;
  p.Slot(true, nullptr, 0);
  int left = start;
  Add_Bolt_Rows_to_View_Area(&r->Bolt, area, x, &left, step, pair_step, right_edge, active, 0, 1);
  int left_end = left;

  p.Text(492, start, "Anschlussbleche", FONT_HEADING, p.K);
  int yy = Add_Plates(p, start + step, plate_flags);
  // The separating lines must clear both columns, so the larger end counts: with ends at 200 and
  // 260 the page goes on from 260.
  yy = std::max(yy, left_end);
  Add_Grey_Line(area, x + 472, start - step, x + 472, yy - step);
  Add_Grey_Line(area, x, yy, right_edge - 10, yy);
  yy += step;
  p.Text(0, yy, "Nachweisparameter", FONT_HEADING, p.K);
  // Keeps the height of the heading. The right column starts one step below it, level with the
  // left one, and the vertical line begins here.
  const int N = yy;
  yy += step;
  left_end = r->Bolt.Kind == BOLT_KIND_PIN ? Add_Pin_Parameters(p, yy) : Add_Shear_Parameters(p, yy);

  yy = Add_Right_Parameters(p, N + step);
  // Shows the value stored by the last run; nothing is computed here. An inactive page or one
  // without forces leaves the whole part out.
  if (A && r->Forces_Given) {
    p.Text(492, yy, "maximale Ausnutzung", FONT_HEADING, black);
    Add_Utilisation_Items(area, x + 742, x + 802, yy, r->Results[BC_U_MAX]);
    yy += step;
    // The geometry notice takes a line of its own, so the items below move down by one step when
    // it appears.
    if (r->Error_Bits & BC_ERR_GEOMETRY) {
      p.Text(742, yy, "Geometrie !!", FONT_HEADING, Element_Colour(255, 0, 0));
      yy += step;
    }
    Add_Grey_Line(area, x + 492, yy, right_edge - 10, yy);
    yy += step;
  }
  // Prepared for the width from the right column to the page edge, and before the picture's height
  // is used to place what follows.
  Prepare_Bolt_Conn_Preview(r, right_edge - (x + 492), PREVIEW_HEIGHT);
  Add_Draw_Callback_to_View_Area(area, x + 492, yy, right_edge, yy + PREVIEW_HEIGHT, r, Draw_Bolt_Conn_Preview);
  // The drawing area spans the full PREVIEW_HEIGHT, but the page moves on only by the picture's
  // own height plus one step.
  yy += Preview_Picture_Height + step;
  // The left column may reach further down than the preview, and the next content must start below
  // both.
  yy = std::max(yy, left_end);
  Add_Grey_Line(area, x + 472, N, x + 472, yy - step);
  p.Slot(true, nullptr, 0);
  *y = yy;
  // The caller gets the next free height twice, through y and as the result.
  return yy;
}
