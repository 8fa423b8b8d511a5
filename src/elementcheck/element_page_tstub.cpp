// T-stub tension page of the single-element check: the bolt, the flange plate with a backing
// plate or a tension stiffener, which flange the T-stub stands for, its geometry, the method for
// four bolts per row, the design tension per bolt row, the last maximum utilisation, the preview
// picture and the notes on the model.
#include <algorithm>
#include <cmath>
#include <cstdio>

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
constexpr int NOTE_DY = 12;

// These tables live at file level and are refilled at the start of a page build, because their
// colours come from Element_Colour at run time. The index of an entry is the value the choice
// stores, so the order matters: TStub_Four_Bolts == 1 selects the entry "4", and Table62_Method ==
// 0 selects the entry "1". Reordering the entries changes what stored records mean.
View_Choice_Entry Bolts_Per_Row_Choices[2];
View_Choice_Entry Four_Bolt_Method_Choices[3];
View_Choice_Entry Table62_Choices[2];

void Fill_Choice_Tables()
{
  const int black = Element_Colour(0, 0, 0);
  Bolts_Per_Row_Choices[0] = {black, "2"};
  Bolts_Per_Row_Choices[1] = {Element_Colour(255, 0, 0), "4"};
  Four_Bolt_Method_Choices[0] = {black, "AIF-Bericht"};
  Four_Bolt_Method_Choices[1] = {black, "T. Kramer"};
  Four_Bolt_Method_Choices[2] = {black, "Hallstedt"};
  Table62_Choices[0] = {black, "1"};
  Table62_Choices[1] = {black, "2"};
}

// The settings of one page build, taken once at the start and then passed as const to the helpers.
// K is the text colour, black on an active page and grey otherwise. The flag for four bolts per
// row is copied here too, so the whole build works with one value of it.
struct Page {
  TStub_Record *t;
  int area, x, step, pair, right;
  bool A;
  int K;
  bool four;
  // Each call takes a new slot, so a caller keeps the pointer and hands it to all rows and buttons
  // of one group. Adding, removing or moving a call changes which slot the later groups receive.
  int *Slot() const { return Take_Element_Slot(A); }
  void Text(int dx, int y, const char *s, int font = ZEB_FONT_NORMAL) const
  {
    Add_Text_to_View_Area(area, x + dx, y, s, font, K, 0);
  }
  void Check(int dx, int y, const char *label, int *state, int *slot) const
  {
    Add_Check_Box_to_View_Area(area, x + dx, y, label, ZEB_FONT_NORMAL, A ? Element_Colour(0, 0, 0) : K, state, slot);
  }
  // Label at x, symbol at 190 (subscript at 198 unless given), field at 220, "mm" at 285, and the
  // note 12 px lower; returns the y of the next row.
  int Distance(int y, const char *label, const char *symbol, const char *subscript, double *field, const char *note,
               int *slot, int subscript_dx = 198) const
  {
    // The symbol, field and unit columns are fixed offsets from x, so rows made here line up
    // whatever their label. Negative entries go through Clamp_Non_Negative_Callback.
    Add_Element_Value_Row({area, x, K, K, slot}, y, 0, label, 190, symbol, subscript_dx, subscript, 220, field,
                          "%6.1f", Clamp_Non_Negative_Callback, 285, "mm");
    // The returned y already includes the room for the note. With step 20, a row at 100 is
    // followed by the next one at 120 without a note and at 132 with one. Callers that add a
    // second note have to make room for it themselves.
    if (!note) return y + step;
    Text(20, y + NOTE_DY, note, ZEB_FONT_SMALL);
    return y + NOTE_DY + step;
  }
};

// The derived stiffener length: the flange's own length for a column flange, else the stiffener's.
void Set_Stiffener_Length(TStub_Record *t)
{
  // For a column flange this overwrites Stiffener.L with the flange length, so a stiffener length
  // entered for another part does not survive the switch. For the other parts Stiffener.L is the
  // input and only B_St follows from it.
  if (t->Part == TSTUB_PART_COLUMN_FLANGE) {
    t->Stiffener.L = t->Flange.L;
    t->B_St = t->Flange.L;
  } else {
    t->B_St = t->Stiffener.L;
  }
}

// Builds the right column of the upper block and returns the y below it, which the caller compares
// with the bottom of the bolt column. Besides adding items it updates the stiffener length in the
// record when there are four bolts per row.
int Add_Plates(const Page &p, int y, int flags_a, int flags_b)
{
  TStub_Record *t = p.t;
  const int black = Element_Colour(0, 0, 0);
  p.Text(492, y, "T-Stummelflansch", FONT_HEADING);
  // The part's name follows the heading, further right when the bold heading reaches its column.
  const int after = std::max(602, 492 + Element_Text_Width("T-Stummelflansch", FONT_HEADING) + 4);
  p.Text(after, y, t->Part == TSTUB_PART_COLUMN_FLANGE ? "(Stützenflansch)" : "(Stirnblech)");
  y += p.step;
  // The conditional operator binds last, so both alternatives of the condition lead to flags_a:
  // the extended part, or four bolts per row with the second calculation method. The two flag sets
  // differ in bit 0x10 only.
  const int flange_flags = t->Part == TSTUB_PART_EXTENDED || (p.four && t->Four_Bolt_Method == 1) ? flags_a : flags_b;
  Add_Plate_Rows_to_View_Area(&t->Flange, p.area, p.x + 492, &y, p.step, p.pair, 0, p.A, black, flange_flags, "f");
  // Backing plates are offered only for a column flange with two bolts per row. The tick stays on
  // the page while the thickness row appears only once it is set, which needs the page to be built
  // again.
  if (!p.four && t->Part == TSTUB_PART_COLUMN_FLANGE) {
    y += 5;
    int *slot = p.Slot();
    p.Check(512, y, "Verstärkung", &t->Backing_Plates, slot);
    if (t->Backing_Plates) {
      int *plate = p.Slot();
      p.Text(587, y, "mit");
      // The returned width shifts the symbol, field and unit together. A width of 70 puts the
      // symbol at 592, the field at 622 and the unit at 687.
      const int w = Set_Plate_Label_Mode(0);
      Add_Element_Value_Row({p.area, p.x, p.K, p.K, plate}, y, 0, nullptr, 492 + w + 30, "t", 492 + w + 36, "p",
                            492 + w + 60, &t->T_Bp, "%6.1f", Clamp_Non_Negative_Callback, 492 + w + 125, "mm");
    }
    y += p.step;
  }
  if (p.four) {
    y += 5;
    p.Text(492, y, "Zugsteife", FONT_HEADING);
    // A column flange gets the heading on its own line and plate rows with 0x40, so without the
    // material bit 0x01 even when the other plates show it. For an end plate the stiffener is the
    // beam's tension flange, named beside the heading, and it takes flags_a.
    if (t->Part == TSTUB_PART_COLUMN_FLANGE) {
      y += p.step;
      Add_Plate_Rows_to_View_Area(&t->Stiffener, p.area, p.x + 492, &y, p.step, p.pair, 0, p.A, black, 0x40, "st");
    } else {
      p.Text(552, y, "(Trägerzugflansch)");
      y += p.step;
      Add_Plate_Rows_to_View_Area(&t->Stiffener, p.area, p.x + 492, &y, p.step, p.pair, 0, p.A, black, flags_a,
                                  "st");
    }
    Set_Stiffener_Length(t);
  }
  return y;
}

// The part the T-stub stands for; returns y and sets *one_row when only one load row is offered.
int Add_Part_Radios(const Page &p, int y, bool *one_row)
{
  TStub_Record *t = p.t;
  int *slot = p.Slot();
  auto radio = [&](int yy, const char *label, int value) {
    Add_Radio_Button_to_View_Area(p.area, p.x + 20, yy, label, ZEB_FONT_NORMAL, p.K, value, &t->Part, slot);
  };
  // The option for the connection without overhang needs four bolts per row, an inner row and the
  // tick for a neighbouring stiffener or flange. It is evaluated once and serves both the column
  // flange and the end plate.
  const bool ih2 = p.four && t->Inner && t->Adjacent;
  radio(y, "Tragfähigkeit des Stützenflanschs", TSTUB_PART_COLUMN_FLANGE);
  if (t->Part == TSTUB_PART_COLUMN_FLANGE) {
    y += p.pair;
    p.Check(40, y, "eine Schraubenreihe neben einer Steife", &t->Adjacent, slot);
    if (ih2) {
      y += p.pair;
      p.Check(40, y, "IH2-Anschluss (ohne Überstand)", &t->IH2, slot);
    }
  }
  y += p.step;
  radio(y, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen", TSTUB_PART_END_PLATE);
  if (t->Part == TSTUB_PART_END_PLATE) {
    const char *next_to_flange = "eine (innere) Schraubenreihe neben dem Trägerzugflansch";
    // The row count is edited as a double, so 1.1 separates one row from several without relying
    // on exact equality. For a group the text is a plain note, for a single inner row it is a
    // check box, and for a single outer row it is left out.
    if (TStub_Row_Count_Edit >= 1.1) {
      y += NOTE_DY;
      p.Text(20, y, next_to_flange, ZEB_FONT_SMALL);
    } else if (t->Inner) {
      y += p.pair;
      p.Check(40, y, next_to_flange, &t->Adjacent, slot);
    }
    if (ih2) {
      y += p.pair;
      p.Check(40, y, "IH2-Anschluss (ohne Überstand)", &t->IH2, slot);
    }
  }
  y += p.step;
  radio(y, "Tragfähigkeit des Stirnblechs - überstehender Teil", TSTUB_PART_EXTENDED);
  if (t->Part == TSTUB_PART_EXTENDED) {
    y += NOTE_DY;
    p.Text(20, y, "nur eine (äußere) Schraubenreihe neben dem Trägerzugflansch", ZEB_FONT_SMALL);
    *one_row = true;
    return y + p.step;
  }
  // This is still the line of the last radio button, unlike the early return above, which is
  // already one step further. The caller adds that step before it places the row count.
  return y;
}

// The row count with its notes and the row options; returns y.
int Add_Row_Count(const Page &p, int y)
{
  TStub_Record *t = p.t;
  int *slot = p.Slot();
  Add_Element_Value_Row({p.area, p.x, p.K, p.K, slot}, y, 0, "Anzahl der Schraubenreihen", 190, "n", 198, "b", 220,
                        &TStub_Row_Count_Edit, "%6.0f", Clamp_Bolt_Row_Count, 285,
                        TStub_Row_Count_Edit < 1.1 ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe");
  p.Text(0, y + NOTE_DY, "2 Schrauben je Reihe", ZEB_FONT_SMALL);
  // Adding 0.1 before truncating absorbs small rounding errors in the edited value: 1.95 counts as
  // 2 rows, while 1.8 still counts as 1. The page function uses the same expression, so both see
  // the same count.
  const int rows = static_cast<int>(std::trunc(TStub_Row_Count_Edit + 0.1));
  // Only a single row has to be told apart as inner or outer. The two buttons store 1 and 0 in
  // Inner, which also decides whether an end plate offers the neighbouring flange option.
  if (rows <= 1) {
    int yy = y + NOTE_DY + p.pair;
    Add_Radio_Button_to_View_Area(p.area, p.x + 40, yy, "innere Schraubenreihe", ZEB_FONT_NORMAL, p.K, 1, &t->Inner,
                                  slot);
    yy += p.pair;
    Add_Radio_Button_to_View_Area(p.area, p.x + 40, yy, "äußere Schraubenreihe", ZEB_FONT_NORMAL, p.K, 0, &t->Inner,
                                  slot);
    return yy + NOTE_DY + p.step;
  }
  const int yy = y + NOTE_DY + 22;
  // The label leaves a gap after the "l" and the next line draws the subscript "eff" into it in
  // the small font. Changing the label's start or font means moving the subscript as well.
  p.Check(210, yy, "l     für: Schraubenreihe einzeln betrachtet", &t->Individual, slot);
  p.Text(214, yy + 2, "eff", ZEB_FONT_SMALL);
  return y + NOTE_DY + 24 + p.step;
}

// Chooses the distances that the selected part needs. With given effective lengths only e and m
// remain, plus m2 for four bolts per row. The overhang uses e1 and m1 in place of m, and the other
// parts use m with m2, e1 and p as their conditions ask.
int Add_Geometry(const Page &p, int y, bool given, int rows)
{
  TStub_Record *t = p.t;
  int *slot = p.Slot();
  const int part = t->Part;
  const char *e_note = given ? "zum Flanschrand"
                       : part == TSTUB_PART_COLUMN_FLANGE ? "zum Flanschrand der Stütze"
                                                          : "zum seitl. Rand des Stirnblechs";
  y = p.Distance(y, "Schraubenabstand", "e", "", &t->E, e_note, slot);
  const bool e1_block = !given && (part != TSTUB_PART_END_PLATE || rows > 1);
  // A single row on an end plate shows neither of these distances, so values left from another
  // part are set to zero here. Building the page therefore changes the record.
  if (!given && part == TSTUB_PART_END_PLATE && rows <= 1) t->E1 = t->M1 = 0.0;
  if (!given && part == TSTUB_PART_EXTENDED) {
    y = p.Distance(y, "Schraubenabstand (Endreihe)", "e", "1", &t->E1, "zum freien Ende des Anschlussblechs", slot);
    y = p.Distance(y, "Schraubenabstand", "m", "1", &t->M1, "zum Flansch des Trägers", slot, 200);
  } else {
    const char *m_note = given ? "zum Steganschnitt"
                         : part == TSTUB_PART_COLUMN_FLANGE ? "zum Steg der Stütze"
                         : part == TSTUB_PART_END_PLATE     ? "zum Steg des Trägers"
                                                            : "zum Trägerzugflansch";
    y = p.Distance(y, "Schraubenabstand", "m", "", &t->M, m_note, slot);
    if (p.four || (!given && t->Adjacent))
      y = p.Distance(y, "Schraubenabstand", "m", "2", &t->M2,
                     part == TSTUB_PART_COLUMN_FLANGE ? "zur nächsten Stegsteife"
                     : part == TSTUB_PART_END_PLATE   ? "zum Flansch des Trägers"
                                                      : nullptr,
                     slot, 200);
    if (e1_block) {
      // The m1 field belongs to the overhang only, so an old value is cleared for the other parts.
      t->M1 = 0.0;
      if (part == TSTUB_PART_COLUMN_FLANGE) {
        y = p.Distance(y, "Schraubenabstand (Endreihe)", "e", "1", &t->E1, "zum freien Ende des Stützenflanschs",
                       slot);
        // Distance has already moved y past its own note, so this steps back to put a second note
        // 24 px below the row. With step 20 and a row at 100, y is 132, the note lands at 124 and
        // the next row at 144.
        p.Text(20, y - p.step + NOTE_DY, "e1 = 0: kein freies Ende vorhanden", ZEB_FONT_SMALL);
        y += NOTE_DY;
      } else {
        y = p.Distance(y, "Schraubenabstand (Endreihe)", "e", "1", &t->E1, "zum freien Ende des Anschlussblechs",
                       slot);
      }
      if (rows > 1) y = p.Distance(y, "Schraubenabstand", "p", "", &t->P, "zwischen den Reihen", slot);
    }
  }
  if (p.four) {
    if (part == TSTUB_PART_EXTENDED)
      y = p.Distance(y, "Schweißnahtdicke", "a", "st", &t->A_St, "am Trägerzugflansch", slot);
    else
      y = p.Distance(y, "Dicke", "t", "w", &t->T_W, "des T-Stummelstegs", slot, 196);
  }
  return y;
}

// Adds one force row for each bolt row and expects a count already limited to TSTUB_MAX_ROWS,
// since it indexes F_t_Ed directly. With step 20 and the heading at 100, the first force is at
// 120, its note at 132 and the second force at 152.
int Add_Loads(const Page &p, int y, int rows)
{
  TStub_Record *t = p.t;
  int *slot = p.Slot();
  p.Text(492, y, "Belastung", FONT_HEADING);
  int note_y = y;
  for (int i = 0; i < rows; ++i) {
    y += p.step;
    Add_Element_Value_Row({p.area, p.x, p.K, p.K, slot}, y, 492, "Bemessungswert der Zugkraft", 742, "F", 750,
                          "t,Ed", 792, &t->F_t_Ed[i], "%6.1f", Make_Absolute_Callback, 857, "kN");
    if (rows != 1) {
      char row[32];
      std::snprintf(row, sizeof row, "in Reihe %d", i + 1);
      p.Text(669, y, row);
    }
    note_y = y + NOTE_DY;
    p.Text(492, note_y, "je Schraube", ZEB_FONT_SMALL);
    y = note_y;
  }
  // The utilisation is shown on an active page only. The rule above it hangs 5 px below the last
  // note, which is why note_y is kept beyond the loop.
  if (rows >= 1 && p.A) {
    Add_Line_to_View_Area(p.area, p.x + 742, note_y + 5, p.x + 877, note_y + 5, p.K);
    y += p.step;
    p.Text(492, y, "maximale Ausnutzung", FONT_HEADING);
    Add_Utilisation_Items(p.area, p.x + 742, p.x + 792, y, t->U_Max);
  }
  y += p.step;
  Add_Grey_Line(p.area, p.x + 492, y, p.right - 10, y);
  return y + p.step;
}

}  // namespace

int Add_TStub_Rows_to_View_Area(TStub_Record *record, int area, int x, int *y, int step, int pair_step,
                                int right_edge, int active)
{
  TStub_Record *t = record;
  const bool A = active != 0;
  const Page p = {t,  area, x, step, pair_step, right_edge, A, A ? Element_Colour(0, 0, 0) : Element_Colour(130, 130, 130),
                  TStub_Four_Bolts == 1};
  // Plates with their material rows unless all plates share the common material.
  const int flags_a = t->Owner_Flag == 0 ? 0x51 : 0x50, flags_b = t->Owner_Flag == 0 ? 0x41 : 0x40;
  Fill_Choice_Tables();
  const int top = *y;
  int *slot = p.Slot();
  int left = top;
  Add_Bolt_Rows_to_View_Area(&t->Bolt, area, x, &left, step, pair_step, right_edge, *slot, 0x86, 1);
  // Add_Plates runs inside this expression and adds its items as it goes. The lower of the two
  // columns decides where the separating line and the parameter section begin.
  const int bottom = std::max({left, top, Add_Plates(p, top, flags_a, flags_b)});
  Add_Grey_Line(area, x + 472, top - step, x + 472, bottom - step);
  Add_Grey_Line(area, x, bottom, right_edge - 10, bottom);
  const int parameter_top = bottom + step;

  slot = p.Slot();
  int yy = parameter_top;
  p.Text(0, yy, "Nachweisparameter", FONT_HEADING);
  yy += step;
  p.Check(20, yy, "Vorgabe der wirksamen Längen", &t->Lengths_Given, slot);
  yy += step;
  const bool given = t->Lengths_Given != 0;
  // Given effective lengths replace both the choice of part and the row count, so the page starts
  // from one row. Otherwise Add_Part_Radios decides.
  bool one_row = given;
  if (given) {
    int *lengths = p.Slot();
    Add_Element_Value_Row({area, x, p.K, p.K, lengths}, yy, 20, "für Modus 1", 160, "Σ l", 178, "eff,1", 220,
                          &t->L_Eff_1, "%6.1f", Clamp_Non_Negative_Callback, 285, "mm");
    yy += step;
    Add_Element_Value_Row({area, x, p.K, p.K, lengths}, yy, 20, "für Modus 2", 160, "Σ l", 178, "eff,2", 220,
                          &t->L_Eff_2, "%6.1f", Clamp_Non_Negative_Callback, 285, "mm");
    yy += step + NOTE_DY;
  } else {
    yy = Add_Part_Radios(p, yy, &one_row);
    if (!one_row) yy = Add_Row_Count(p, yy + step);
  }
  // The clamp limits what the rest of the build uses, not the edited value. Counts above
  // TSTUB_MAX_ROWS give that many force rows, and a count below 1 gives one.
  const int rows = one_row ? 1 : std::clamp(static_cast<int>(std::trunc(TStub_Row_Count_Edit + 0.1)), 1, TSTUB_MAX_ROWS);

  slot = p.Slot();
  p.Text(0, yy, "Anzahl Schrauben je Reihe");
  Add_Text_Choice_to_View_Area(area, x + 242, yy, Bolts_Per_Row_Choices, ZEB_FONT_NORMAL, 1, 2, &TStub_Four_Bolts,
                               slot);
  yy += step;
  if (p.four) {
    p.Text(0, yy, "Berechnungsmethode");
    Add_Text_Choice_to_View_Area(area, x + 178, yy, Four_Bolt_Method_Choices, ZEB_FONT_NORMAL, 9, 3,
                                 &t->Four_Bolt_Method, slot);
    yy += step;
    Set_Stiffener_Length(t);
    yy = p.Distance(yy, "Abstand", "w", "", &t->W, "der äußeren von der inneren Schraube", slot);
  }
  yy = Add_Geometry(p, yy, given, rows);
  // With four bolts per row this choice is offered for the second calculation method only; with
  // two bolts it is there for each part.
  if (!p.four || t->Four_Bolt_Method == 1) {
    p.Text(0, yy, "Verfahren");
    Add_Text_Choice_to_View_Area(area, x + 220, yy, Table62_Choices, ZEB_FONT_NORMAL, 2, 2, &t->Table62_Method, slot);
    p.Text(285, yy, t->Table62_Method == 0 ? "= 1: standard" : "= 2: alternativ");
    yy += step;
  }
  if (given || t->Part == TSTUB_PART_EXTENDED) {
    p.Check(20, yy, "Berechnung als L-Stummel (reduzierter T-Stummel)", &t->L_Stub_Flag, slot);
    yy += step;
    if (t->Part == TSTUB_PART_EXTENDED && !p.four && t->Loads_Given) {
      p.Check(20, yy, "Nachweis für nur eine Schraube im Überstand", &t->One_Bolt, slot);
      yy += step;
    }
  }
  const int left_bottom = yy;

  // Without loads the preview moves up to the top of the parameter section. The left column's
  // bottom has been saved before, because yy now follows the right column.
  yy = t->Loads_Given ? Add_Loads(p, parameter_top, rows) : parameter_top;
  p.Slot();
  // The preview has to be prepared before Preview_Picture_Height is read below. The drawing area
  // is reserved with the full 200 px, but the following text moves down by the picture's own
  // height.
  Prepare_TStub_Preview(t, right_edge - 10 - (x + 492), PREVIEW_HEIGHT);
  Add_Draw_Callback_to_View_Area(area, x + 492, yy, right_edge - 10, yy + PREVIEW_HEIGHT, t, Draw_TStub_Preview);
  yy += Preview_Picture_Height + step;
  // The notes appear once a utilisation above 0.01 is stored. The first line is followed by 14 px
  // and the next ones by 12, so the last note sits 50 px below the first.
  if (t->U_Max > 0.01) {
    const int blue = Element_Colour(4, 2, 252);
    const char *notes[] = {"Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung",
                           "- eines Stützenflanschs mit Biegebeanspruchung", "- eines Stirnblechs mit Biegebeanspruchung",
                           "- eines Flanschwinkels mit Biegebeanspruchung",
                           "- einer Fußplatte mit Biegebeanspruchung aus Zug"};
    for (int i = 0; i < 5; ++i) {
      Add_Text_to_View_Area(area, x + 492, yy, notes[i], ZEB_FONT_SMALL, blue, 0);
      if (i < 4) yy += i == 0 ? 14 : 12;
    }
    yy += step;
  }
  if (p.four) Add_TStub_Four_Bolt_Note_to_View_Area(area, x + 492, &yy, step, Element_Colour(4, 2, 252));
  // The longer column sets the end of the page, so the vertical divider covers both and the host
  // continues below everything.
  yy = std::max(yy, left_bottom);
  Add_Grey_Line(area, x + 472, parameter_top, x + 472, yy - step);
  p.Slot();
  *y = yy;
  return yy;
}
