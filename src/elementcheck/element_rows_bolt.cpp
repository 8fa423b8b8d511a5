// Bolt rows of the element pages: the fastener kind, rivet or pin material, size with the
// engineer's own geometry, strength class with own strengths, resin strength, key width, preload,
// fitted and slip-resistant bolts, the hole type with its oversize or slot, and countersinking.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "frame/sheet_widgets.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/sheet_units.h"
#include "fastener/bolt_tables.h"
#include "gui/zeb.h"
#include "material/steel_grade_rows.h"
#include "widgets/view_area.h"

namespace {

constexpr int FONT_HEADING = ZEB_FONT_NORMAL | VIEW_FONT_BOLD;
// Positions in the class list. Their order counts as well: an index above CLASS_10_9 is treated as
// stainless, and the clamp for high-strength bolts needs 8.8 and 10.9 to be neighbours.
constexpr int CLASS_8_8 = 5, CLASS_10_9 = 6, CLASS_A80 = 9;
constexpr int SIZE_M10 = 3, SIZE_M22 = 7;
constexpr int KIND_COUNT = 4, MATERIAL_COUNT = 3;

// The lists and their text buffers are static because the entries hold pointers into the buffers.
// All bolt pages share them, so each call of Build_Bolt_Lists overwrites the texts and colours of
// the call before.
View_Choice_Entry Kind_Entries[KIND_COUNT];
View_Choice_Entry Size_Entries[BOLT_SIZE_COUNT];
View_Choice_Entry Class_Entries[BOLT_CLASS_COUNT];
View_Choice_Entry Rivet_Entries[MATERIAL_COUNT];
View_Choice_Entry Pin_Entries[MATERIAL_COUNT];
char Kind_Texts[KIND_COUNT][24];
char Size_Texts[BOLT_SIZE_COUNT][8];
char Class_Texts[BOLT_CLASS_COUNT][8];
char Rivet_Texts[MATERIAL_COUNT][24];
char Pin_Texts[MATERIAL_COUNT][32];

// The buffer size is deduced from the array, and a longer text is cut to N - 1 characters plus the
// terminator. A new name must therefore fit its buffer: 7 bytes for sizes and classes.
template <size_t N>
void Set_Entry(View_Choice_Entry *e, char (&copy)[N], const char *text, int colour)
{
  std::snprintf(copy, N, "%s", text);
  e->text = copy;
  e->colour = colour;
}

// Colours a class by how well it suits the page. The high-strength and injection case is tested
// first, so there even the stainless classes turn grey instead of brown. The colour alone does not
// take a class out of the list.
int Class_Colour(int i, int flags, const Bolt_Record *bolt)
{
  const int black = Element_Colour(0, 0, 0), grey = Element_Colour(130, 130, 130);
  if ((flags & BOLT_ROWS_HIGH_STRENGTH) || bolt->Kind == BOLT_KIND_INJECTION)
    return i == CLASS_8_8 || i == CLASS_10_9 ? black : grey;
  if (i >= BOLT_FIRST_STAINLESS_CLASS) return Element_Colour(128, 64, 0);
  // The German annex admits no bolts of the classes 4.8, 5.8 and 6.8.
  const NAD_EC3_Record *ec3 = Get_NAD_EC3();
  // Without an annex record, or with its option at 0, these classes stay black.
  if (ec3 && ec3->option && (i == 1 || i == 3 || i == 4)) return grey;
  return black;
}

// Must run before the choice fields are added, since these take the entries filled here. An
// inactive page gets one grey for all entries, whatever the class or size.
void Build_Bolt_Lists(const Bolt_Record *bolt, bool A, int flags)
{
  const int black = Element_Colour(0, 0, 0), off = Element_Colour(192, 192, 192);
  const char *kinds[KIND_COUNT] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
  for (int i = 0; i < KIND_COUNT; ++i) Set_Entry(&Kind_Entries[i], Kind_Texts[i], kinds[i], A ? black : off);
  for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
    Set_Entry(&Size_Entries[i], Size_Texts[i], Get_Bolt_Size_Name(i),
              !A ? off : i == SIZE_M22 ? Element_Colour(130, 130, 130) : black);
  for (int i = 0; i < BOLT_CLASS_COUNT; ++i)
    Set_Entry(&Class_Entries[i], Class_Texts[i], Get_Bolt_Class_Name(i), A ? Class_Colour(i, flags, bolt) : off);
  // Only two materials have names in the tables. The third entry, set below, stands for a free
  // steel grade and makes Add_Material_Row show the grade rows.
  for (int i = 0; i < 2; ++i) {
    Set_Entry(&Rivet_Entries[i], Rivet_Texts[i], Get_Rivet_Steel_Name(i), A ? black : off);
    Set_Entry(&Pin_Entries[i], Pin_Texts[i], Get_Pin_Material_Name(i), A ? black : off);
  }
  Set_Entry(&Rivet_Entries[2], Rivet_Texts[2], "Stahlsorte", A ? black : off);
  Set_Entry(&Pin_Entries[2], Pin_Texts[2], "Stahlsorte", A ? black : off);
}

// What the row helpers share and do not change while a page is built; the running y is passed
// separately because every helper moves it. The page is filled by position in
// Add_Bolt_Rows_to_View_Area, so the order of the members must match that initializer.
struct Bolt_Page {
  Bolt_Record *b;
  int area, x, step, gap, material_int, flags;
  bool A;
  int T, U, note;  // label colour, unit colour, note colour
  // Rows built with the same slot pointer are switched on and off together.
  Element_Value_Row Row(int *slot) const { return {area, x, T, U, slot}; }
  void Text(int dx, int y, const char *t, int font, int colour) const
  {
    Add_Text_to_View_Area(area, x + dx, y, t, font, colour, 0);
  }
};

// Rivet or pin material: the list, the annex note for the named materials, the grade rows for
// a steel grade of the engineer's choice.
void Add_Material_Row(const Bolt_Page &p, int *y, const char *label, const View_Choice_Entry *list, int width,
                      int note_dx)
{
  p.Text(0, *y, label, ZEB_FONT_NORMAL, p.T);
  Add_Text_Choice_to_View_Area(p.area, p.x + 135, *y, list, ZEB_FONT_NORMAL, width, MATERIAL_COUNT,
                               &p.b->Material_Index, Take_Element_Slot(p.A));
  if (p.b->Material_Index == 0 || p.b->Material_Index == 1) p.Text(note_dx, *y, "s. NA-DE", ZEB_FONT_NORMAL, p.T);
  *y += p.step;
  // The grade rows are indented to the column of the choice field and move y below themselves, so
  // no step is added here.
  if (p.b->Material_Index == 2)
    Add_Steel_Grade_Rows_to_View_Area(&p.b->Material, p.area, p.x + 135, y, p.step, p.gap, p.material_int,
                                      p.A ? 1 : 0, Element_Colour(0, 0, 0), 0);
}

void Add_Diameter_Row(const Bolt_Page &p, int *y, const char *label, const char *subscript, double *value)
{
  Add_Element_Value_Row(p.Row(Take_Element_Slot(p.A)), *y, 0, label, 155, "d", 163, subscript, 215, value, "%6.1f",
                        Clamp_Non_Negative_Callback, 280, "mm");
  *y += p.step;
}

// Lists the engineer's own bolt geometry, one field per row, followed by the washer choice. The
// rows point straight into the bolt record, so an edit changes the record itself.
void Add_User_Geometry_Rows(const Bolt_Page &p, int *y)
{
  Bolt_Record *b = p.b;
  struct Row {
    const char *label, *symbol, *subscript;
    int subscript_dx;
    double *field;
    const char *format, *unit;
  };
  // Here the subscript offset counts from the row's x: the symbols stand at 205, so 213 puts the
  // subscript 8 px behind a \"d\" or \"A\" and 211 puts it 6 px behind the narrower \"t\".
  const Row rows[] = {
      {"Schaftdurchmesser", "d", "", 213, &b->D, "%6.1f", "mm"},
      {"Nennlochspiel", "Δd", "", 213, &b->Delta_D, "%6.1f", "mm"},
      {"Bruttofläche (Schaft)", "A", "", 213, &b->A, "%6.3f", "cm²"},
      {"Spannungsfläche", "A", "s", 213, &b->A_s, "%6.3f", "cm²"},
      {"Schraubenkopf-Schlüsselweite", "d", "s", 213, &b->S, "%6.2f", "mm"},
      {"Schraubenkopf-Eckenmaß", "d", "e", 213, &b->E, "%6.2f", "mm"},
      {"Schraubenkopfhöhe", "t", "k", 211, &b->T_K, "%6.1f", "mm"},
      {"Höhe der Mutter", "t", "m", 211, &b->T_M, "%6.1f", "mm"},
      {"Unterlegscheibe-Durchmesser", "d", "p", 213, &b->D_P, "%6.1f", "mm"},
      {"Unterlegscheibe-Blechdicke", "t", "p", 211, &b->T_P, "%6.1f", "mm"},
  };
  int *slot = Take_Element_Slot(p.A);
  // The nominal clearance means nothing for an oversize hole: its own clearance is edited below.
  int *clearance_slot = Take_Element_Slot(p.A && b->Hole_Type != 1);
  for (const Row &r : rows) {
    // The clearance row is recognised by the address of its field, not by its place in the table,
    // so rows can be moved or added without touching this test.
    Add_Element_Value_Row(p.Row(r.field == &b->Delta_D ? clearance_slot : slot), *y, 20, r.label, 205, r.symbol,
                          r.subscript_dx, r.subscript, 240, r.field, r.format, Clamp_Non_Negative_Callback, 305,
                          r.unit);
    *y += p.step;
  }
  p.Text(20, *y, "Unterlegscheibe", ZEB_FONT_NORMAL, p.T);
  // Both buttons write to Washers, 1 or 2. The bolt picture draws a washer under the head only for
  // the value 2.
  Add_Radio_Button_to_View_Area(p.area, p.x + 190, *y, "einseitig", ZEB_FONT_NORMAL, p.T, 1, &b->Washers, slot);
  Add_Radio_Button_to_View_Area(p.area, p.x + 270, *y, "beidseitig", ZEB_FONT_NORMAL, p.T, 2, &b->Washers, slot);
  *y += p.step;
}

void Add_Class_Rows(const Bolt_Page &p, int *y)
{
  Bolt_Record *b = p.b;
  p.Text(0, *y, "Festigkeitsklasse", ZEB_FONT_NORMAL, p.T);
  // The stainless classes stand at the end of the list, so cutting the count is enough to leave
  // them out.
  const int count = (p.flags & BOLT_ROWS_NO_STAINLESS) ? BOLT_FIRST_STAINLESS_CLASS : BOLT_CLASS_COUNT;
  // With own strengths the class list is switched off, while the check box beside it keeps a slot
  // of its own so that the choice can be taken back.
  Add_Text_Choice_to_View_Area(p.area, p.x + 135, *y, Class_Entries, ZEB_FONT_NORMAL, 3, count, &b->Class_Index,
                               Take_Element_Slot(p.A && !b->User_Strengths));
  Add_Check_Box_to_View_Area(p.area, p.x + 225, *y, "Vorgabe", ZEB_FONT_NORMAL, p.T, &b->User_Strengths,
                             Take_Element_Slot(p.A));
  if (b->Class_Index > CLASS_10_9)
    p.Text(295, *y, "Edelstahl", ZEB_FONT_SMALL, p.A ? Element_Colour(128, 64, 0) : p.T);
  *y += p.step;
  if (b->User_Strengths) {
    const Element_Value_Row row = p.Row(Take_Element_Slot(p.A));
    Add_Element_Value_Row(row, *y, 20, "char. Streckgrenze", 145, "f", 151, "yb", 180, &b->F_yb, "%6.1f",
                          Make_Absolute_Callback, 245, "N/mm²");
    *y += p.step;
    Add_Element_Value_Row(row, *y, 20, "char. Zugfestigkeit", 145, "f", 151, "ub", 180, &b->F_ub, "%6.1f",
                          Make_Absolute_Callback, 245, "N/mm²");
    *y += p.step;
    if (b->Kind == BOLT_KIND_BOLT && (p.flags & BOLT_ROWS_ELONGATION)) {
      Add_Element_Value_Row(row, *y, 20, "Bruchdehnung", 145, "ε", 151, "ub", 180, &b->Elongation, "%6.1f",
                            Make_Absolute_Callback, 245, "%");
      *y += p.step;
    }
  }
  // From here on the record is corrected, not just displayed. The preload rows added next read the
  // corrected strengths or class.
  if (!(p.flags & BOLT_ROWS_HIGH_STRENGTH)) return;
  // High-strength bolts required: own strengths raised to class 8.8, a class held within 8.8 and 10.9.
  if (b->User_Strengths) {
    // The two limits work separately: f_yb = 500 becomes 640 while f_ub = 900 stays as entered. A
    // value of 700.0 for f_ub is still below the limit and becomes 800.
    if (b->F_yb < 540.1) b->F_yb = 640.0;
    if (b->F_ub < 700.1) b->F_ub = 800.0;
  } else {
    // Index 2 becomes 5 (8.8), and A80 with index 9 becomes 6 (10.9).
    b->Class_Index = std::clamp(b->Class_Index, CLASS_8_8, CLASS_10_9);
  }
}

// High strength: own f_ub above 700 N/mm², else the classes 8.8, 10.9 and A80; narrow: without A80.
bool Is_High_Strength(const Bolt_Record *b, bool narrow)
{
  // Own strengths override the class entirely: the class index is then ignored, and narrow makes
  // no difference.
  if (b->User_Strengths) return b->F_ub > 700.1;
  return b->Class_Index == CLASS_8_8 || b->Class_Index == CLASS_10_9 || (!narrow && b->Class_Index == CLASS_A80);
}

// The note of a high-strength bolt; its y is that of the text.
void Add_High_Strength_Note(const Bolt_Page &p, int dx_user, int dx_class, int y)
{
  // Two offsets are needed because the two texts differ in length and one caller places them
  // differently. The blanks after \"f\" in the first text leave room for the subscript, which is
  // drawn separately 4 px to the right and 2 px lower.
  const Bolt_Record *b = p.b;
  if (b->User_Strengths) {
    p.Text(dx_user, y, "f     > 700 N/mm²: HV-Schraube", ZEB_FONT_SMALL, p.note);
    p.Text(dx_user + 4, y + 2, "ub", ZEB_FONT_SMALL, p.note);
  } else {
    p.Text(dx_class, y, b->Class_Index == CLASS_A80 ? "Edelstahl A80: HV-Schraube" : "FK 8.8 oder 10.9: HV-Schraube",
           ZEB_FONT_SMALL, p.note);
  }
}

// Adds the rows for key width, preload, fitted and slip-resistant bolts and settles the matching
// record fields on the way: HV, Fitted and Controlled_Preload are reset where the page does not
// offer them. Add_Hole_Rows reads Fitted and Controlled_Preload, so it has to come afterwards.
void Add_Preload_Rows(const Bolt_Page &p, int *y, int preload)
{
  Bolt_Record *b = p.b;
  const bool H = Is_High_Strength(b, false);
  // The y of the lowest note of these rows; a step without notes leaves y where its rows end.
  int lowest_note = std::numeric_limits<int>::min();
  if (preload == 0) {
    if (!(p.flags & BOLT_ROWS_NO_KEY_WIDTH) && H) {
      // The note moves up towards the row above. With y = 200, step = 25 and gap = 18 it stands at
      // 193 and the next row at 218, exactly one step below the note.
      const int note_y = *y + p.gap - p.step;
      Add_High_Strength_Note(p, 175, 130, note_y);
      lowest_note = note_y;
      *y += p.gap;
      b->HV = 1;
    } else {
      b->HV = 0;
    }
    b->Controlled_Preload = 0;
    b->Fitted = 0;
  } else if (b->Kind == BOLT_KIND_BOLT) {
    // N means that no fitted bolt is offered: the page excludes it, the bolt has own dimensions,
    // or its class is stainless without own strengths. Fitted is then cleared below.
    const bool N = (p.flags & BOLT_ROWS_NO_FITTED) || b->User_Dimensions ||
                   (b->Class_Index >= BOLT_FIRST_STAINLESS_CLASS && !b->User_Strengths);
    const int w = (p.flags & (BOLT_ROWS_NO_KIND_NO_NUT_SINK | BOLT_ROWS_NO_KIND_NO_SINK)) ? 190 : 225;
    int *slot = Take_Element_Slot(p.A);
    // This test comes first, so sizes up to M10 get HV = 0 even on a page that asks for
    // high-strength bolts. Only the last branch leaves the choice to the user.
    if (b->Size_Index <= SIZE_M10 || (p.flags & BOLT_ROWS_NO_KEY_WIDTH)) {
      b->HV = 0;
    } else if (p.flags & BOLT_ROWS_HIGH_STRENGTH) {
      b->HV = 1;
    } else {
      Add_Radio_Button_to_View_Area(p.area, p.x + 20, *y, "normale Schlüsselweite", ZEB_FONT_NORMAL, p.T, 0, &b->HV,
                                    slot);
      Add_Radio_Button_to_View_Area(p.area, p.x + w, *y, "große Schlüsselweite", ZEB_FONT_NORMAL, p.T, 1, &b->HV,
                                    slot);
    }
    if (!b->HV) {
      p.Text(20, *y + 14, "nicht vorgespannt", ZEB_FONT_SMALL, p.note);
      // The extra 12 px keep the check box for fitted bolts clear of the small note. Without that
      // check box the final line of this method makes the room.
      lowest_note = *y + 14;
      *y += p.step + (N ? 0 : 12);
    } else if (H) {
      Add_High_Strength_Note(p, w - 20, w - 20, *y + 14);
      lowest_note = *y + 14;
      // A second note line, 12 px below the first, appears only for a normal hole without
      // countersinking. Its wording depends on whether the preload is controlled and the page
      // offers slip resistance.
      if (b->Hole_Type == 0 && !b->Countersunk) {
        const bool full = b->Controlled_Preload && !(p.flags & BOLT_ROWS_NO_SLIP);
        p.Text(w - 20, *y + 26, full ? "kontrolliert voll vorgespannt" : "planmäßig vorgespannt", ZEB_FONT_SMALL,
               p.note);
        lowest_note = *y + 26;
      }
      *y += p.step;
    } else if (!(p.flags & BOLT_ROWS_HIGH_STRENGTH)) {
      p.Text(w, *y + 14, "vorgespannt", ZEB_FONT_SMALL, p.note);
      lowest_note = *y + 14;
      *y += p.step;
    }
    if (!N) {
      Add_Check_Box_to_View_Area(p.area, p.x + 20, *y, "Passschraube", ZEB_FONT_NORMAL, p.T, &b->Fitted, slot);
      *y += p.step;
    } else {
      b->Fitted = 0;
    }
  }
  if (preload != 0) {
    // The narrow test leaves out A80: such a bolt gets the high-strength note above but no
    // slip-resistant connection, and Controlled_Preload is cleared. Injection bolts reach this
    // point too, with HV as it was stored in the record, since the block above handles plain bolts
    // only.
    if (b->HV && Is_High_Strength(b, true) && !(p.flags & BOLT_ROWS_NO_SLIP)) {
      int *slot = Take_Element_Slot(p.A);
      Add_Check_Box_to_View_Area(p.area, p.x + 20, *y, "gleitfeste Verbindung", ZEB_FONT_NORMAL, p.T,
                                 &b->Controlled_Preload, slot);
      if (b->Controlled_Preload) {
        *y += ((p.flags & BOLT_ROWS_NO_FITTED) || b->User_Dimensions) ? p.step : p.gap;
        // The preload field shares the slot of the check box. Its note stands 14 px lower, hence
        // the additional 14 px before the usual step.
        Add_Element_Value_Row(p.Row(slot), *y, 20, "Vorspannkraft je Schraube", 190, "F", 198, "p,C", 225,
                              &b->Given_Preload, "%6.1f", Clamp_Non_Negative_Callback, 290, "kN");
        p.Text(205, *y + 14, "= 0: volle Vorspannung", ZEB_FONT_SMALL, p.note);
        lowest_note = *y + 14;
        *y += 14;
      }
      *y += p.step;
    } else {
      b->Controlled_Preload = 0;
    }
  }
  // Keeps the next row at least one step below the lowest note. With step = 20 and y = 100, notes
  // at 114 and 126 and no further rows, y would be 120; it becomes 146. If no note was written, y
  // is left alone.
  if (lowest_note != std::numeric_limits<int>::min()) *y = std::max(*y, lowest_note + p.step);
}

void Add_Hole_Rows(const Bolt_Page &p, int *y)
{
  Bolt_Record *b = p.b;
  // BOLT_ROWS_HOLES offers the hole types in any case; without it they appear only on pages that
  // also let the user choose the kind of fastener.
  const bool offered = (p.flags & BOLT_ROWS_HOLES) ||
                       !(p.flags & (BOLT_ROWS_NO_KIND_NO_NUT_SINK | BOLT_ROWS_NO_KIND_NO_SINK));
  // Fitted and countersunk bolts are held to the normal hole. The type is reset here so that an
  // earlier choice does not live on unseen in the record, and y does not move.
  if (!offered || b->Fitted || b->Countersunk) {
    b->Hole_Type = 0;
    return;
  }
  int *slot = Take_Element_Slot(p.A);
  auto radio = [&](int dx, const char *label, int value) {
    Add_Radio_Button_to_View_Area(p.area, p.x + dx, *y, label, ZEB_FONT_NORMAL, p.T, value, &b->Hole_Type, slot);
  };
  radio(20, "normales Lochspiel", 0);
  radio(225, "übergroßes Loch", 1);
  // Slotted holes are offered for plain bolts only; an injection bolt has just the normal and the
  // oversize hole.
  if (b->Kind == BOLT_KIND_BOLT) {
    *y += p.gap;
    // With controlled preload there are four slot types, short and long across and along the
    // force, with the values 2 to 5. Otherwise two remain, named by direction on the page, and
    // they reuse the values 2 and 3.
    if (b->Controlled_Preload) {
      radio(20, "kurzes Langloch ⊥ Kraftrichtg.", 2);
      radio(225, "kurzes Langloch ∥ Kraftrichtg.", 3);
      *y += p.gap;
      radio(20, "großes Langloch ⊥ Kraftrichtg.", 4);
      radio(225, "großes Langloch ∥ Kraftrichtg.", 5);
    } else {
      radio(20, "Langloch horizontal", 2);
      radio(225, "Langloch vertikal", 3);
    }
  }
  *y += p.step;
  if (b->Hole_Type == 1) {
    Add_Element_Value_Row(p.Row(slot), *y, 20, "großes Lochspiel", 129, "Δd", 145, "groß", 180, &b->Hole_Extra,
                          "%6.1f", Clamp_Non_Negative_Callback, 245, "mm");
    *y += p.step;
  } else if (b->Hole_Type > 1) {
    // Unlike the oversize clearance, the slot length is not a field of the bolt record but one
    // variable outside it, so every bolt edited through these rows shares the same length.
    Add_Element_Value_Row(p.Row(slot), *y, 20, "Lochlänge", 129, "d", 137, "lang", 180, &Bolt_Slot_Length, "%6.1f",
                          Clamp_Non_Negative_Callback, 245, "mm");
    *y += p.step;
  }
  *y += 5;
}

void Add_Countersunk_Rows(const Bolt_Page &p, int *y)
{
  Bolt_Record *b = p.b;
  // Done before the returns below, so under this flag the nut sink is 0 for stainless classes as
  // well.
  if (p.flags & BOLT_ROWS_NO_KIND_NO_NUT_SINK) b->T_M_S = 0.0;
  if (b->Class_Index > CLASS_10_9) return;
  if (p.flags & BOLT_ROWS_NO_KIND_NO_SINK) {
    b->Countersunk = 0;
    return;
  }
  int *slot = Take_Element_Slot(p.A);
  Add_Check_Box_to_View_Area(p.area, p.x + 20, *y, "Senkschraube", ZEB_FONT_NORMAL, p.T, &b->Countersunk, slot);
  // The depths of head and nut share the line of the check box, which is why both rows have no
  // label and start at 105 and 225. Their notes hang 14 px lower, and y is moved on by the same
  // amount.
  if (b->Countersunk) {
    const int brown = p.A ? Element_Colour(128, 64, 0) : p.T;
    Add_Element_Value_Row(p.Row(slot), *y, 0, nullptr, 105, "t", 111, "k,s", 140, &b->T_K_S, "%5.1f",
                          Clamp_Non_Negative_Callback, 195, "mm");
    p.Text(105, *y + 14, "Senkung des Kopfes", ZEB_FONT_SMALL, brown);
    if (!(p.flags & BOLT_ROWS_NO_KIND_NO_NUT_SINK)) {
      Add_Element_Value_Row(p.Row(slot), *y, 0, nullptr, 225, "t", 231, "m,s", 260, &b->T_M_S, "%5.1f",
                            Clamp_Non_Negative_Callback, 315, "mm");
      p.Text(225, *y + 14, "Senkung der Mutter", ZEB_FONT_SMALL, brown);
    }
    *y += 14;
  }
  *y += p.step;
}

}  // namespace

int Add_Bolt_Rows_to_View_Area(Bolt_Record *bolt, int area, int x, int *y, int step, int gap, int material_int,
                               int active, int flags, int preload)
{
  const bool A = active != 0;
  const int off = Element_Colour(192, 192, 192);
  const Bolt_Page p = {bolt,  area, x, step, gap, material_int, flags, A, A ? Element_Colour(0, 0, 0) : off,
                       A ? Element_Colour(160, 160, 160) : off, A ? Element_Colour(4, 2, 252) : off};
  const int start = *y;
  // The lists come first because the choice fields below use them.
  Build_Bolt_Lists(bolt, A, flags);
  // A page without the kind choice works with plain bolts only. The kind is written into the
  // record, so a rivet or pin stored earlier turns into a bolt here.
  if (flags & (BOLT_ROWS_NO_KIND_NO_NUT_SINK | BOLT_ROWS_NO_KIND_NO_SINK)) {
    bolt->Kind = BOLT_KIND_BOLT;
  } else {
    p.Text(0, *y, "Verbindungsmittel", FONT_HEADING, p.T);
    Add_Text_Choice_to_View_Area(area, x + 135, *y, Kind_Entries, ZEB_FONT_NORMAL, 14, KIND_COUNT, &bolt->Kind,
                                 Take_Element_Slot(A));
    *y += step;
  }
  // Rivets and pins need only material and diameters. The fields for class, preload, holes and
  // countersinking are neither shown nor changed for them.
  if (bolt->Kind == BOLT_KIND_RIVET) {
    Add_Material_Row(p, y, "Nietwerkstoff", Rivet_Entries, 7, 225);
    Add_Diameter_Row(p, y, "Nietlochdurchmesser", "0", &bolt->Hole_D);
  } else if (bolt->Kind == BOLT_KIND_PIN) {
    Add_Material_Row(p, y, "Bolzenwerkstoff", Pin_Entries, 22, 355);
    Add_Diameter_Row(p, y, "Bolzendurchmesser", "", &bolt->Pin_D);
    Add_Diameter_Row(p, y, "Bolzenlochdurchmesser", "0", &bolt->Hole_D);
    Add_Check_Box_to_View_Area(area, x + 20, *y, "Bolzen austauschbar", ZEB_FONT_NORMAL, p.T, &bolt->Replaceable,
                               Take_Element_Slot(A));
    *y += step;
  } else {
    if (!(flags & BOLT_ROWS_NO_SIZE)) {
      p.Text(0, *y, "Schraubengröße", ZEB_FONT_NORMAL, p.T);
      Add_Text_Choice_to_View_Area(area, x + 135, *y, Size_Entries, ZEB_FONT_NORMAL, 3, BOLT_SIZE_COUNT,
                                   &bolt->Size_Index, Take_Element_Slot(A && !bolt->User_Dimensions));
      // The check box has its own slot: the size list beside it is switched off by own dimensions,
      // the box must stay usable to return to the list.
      Add_Check_Box_to_View_Area(area, x + 225, *y, "Vorgabe", ZEB_FONT_NORMAL, p.T, &bolt->User_Dimensions,
                                 Take_Element_Slot(A));
      *y += step;
      if (bolt->User_Dimensions) Add_User_Geometry_Rows(p, y);
    }
    // The order of these calls matters. The class rows may correct class and strengths, the
    // preload rows judge high strength from them and settle Fitted and Controlled_Preload, and the
    // hole rows depend on both.
    Add_Class_Rows(p, y);
    if (bolt->Kind == BOLT_KIND_INJECTION) {
      Add_Element_Value_Row(p.Row(Take_Element_Slot(A)), *y, 0, "Festigkeit des Injektionsharzes", 205, "f", 211,
                            "b,resin", 260, &bolt->F_B_Resin, "%6.1f", Make_Absolute_Callback, 325, "N/mm²");
      *y += step;
    }
    // A size index outside the table skips these rows, and HV, Fitted and Controlled_Preload then
    // keep their stored values.
    if (bolt->Size_Index >= 0 && bolt->Size_Index < BOLT_SIZE_COUNT) Add_Preload_Rows(p, y, preload);
    Add_Hole_Rows(p, y);
    Add_Countersunk_Rows(p, y);
  }
  Take_Element_Slot(A);
  *y = std::max(start, *y);
  return *y;
}

int Add_TStub_Four_Bolt_Note_to_View_Area(int area, int x, int *y, int step, int colour)
{
  const char *lines[] = {"Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit",
                         "zwei Schrauben je Schraubenreihe beschrieben.",
                         "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen",
                         "Veröffentlichungen und wird unter Beachtung der jeweiligen",
                         "Randbedingungen durchgeführt."};
  // Lines of one sentence are 18 px apart, and a full step separates the two sentences. With y =
  // 100 and step = 25 the lines stand at 100, 118, 143, 161 and 179, and the new y is 204.
  const int ys[] = {*y, *y + 18, *y + 18 + step, *y + 36 + step, *y + 54 + step};
  for (int i = 0; i < 5; ++i) Add_Text_to_View_Area(area, x, ys[i], lines[i], ZEB_FONT_NORMAL, colour, 0);
  *y = ys[4] + step;
  return *y;
}
