// Input rows of the element pages: the plate rows with their label modes, the partial-factor
// block, the bolt rows for each fastener kind and preload case, and the weld rows of each mode
// with their field guards.
#include <cmath>
#include "element_page_items.h"
#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/sheet_units.h"
#include "fastener/bolt_tables.h"
#include "gui/zeb.h"
#include "material/gamma_m.h"
#include "material/plate.h"

namespace {

constexpr int X = 10, Y0 = 30, STEP = 20, GAP = 18;

struct Rows : Element_Items_Test {
  void SetUp() override
  {
    Element_Items_Test::SetUp();
    Set_Plate_Label_Mode(0);
  }
  void TearDown() override
  {
    Set_Plate_Label_Mode(0);
    Element_Items_Test::TearDown();
  }
};

TEST_F(Rows, PlateRowsWithoutFlagsAddNothing)
{
  Plate_Record p{};
  Init_Plate(&p);
  int y = Y0;
  const int ring = Item_Active_Index;
  EXPECT_EQ(Add_Plate_Rows_to_View_Area(&p, area, X, &y, STEP, 6, 0, 1, BLACK_CI, 0, "1"), Y0);
  EXPECT_EQ(y, Y0);
  EXPECT_EQ(Item_Active_Index, ring);
  EXPECT_EQ(Count(0), 0);
}

TEST_F(Rows, PlateLabelModesMoveSymbolAndField)
{
  EXPECT_EQ(Set_Plate_Label_Mode(5), 110);
  EXPECT_EQ(Set_Plate_Label_Mode(1), 80);
  EXPECT_EQ(Set_Plate_Label_Mode(2), 30);
  Plate_Record p{};
  Init_Plate(&p);
  int y = Y0;
  Add_Plate_Rows_to_View_Area(&p, area, X, &y, STEP, 6, 0, 1, BLACK_CI, PLATE_ROWS_THICKNESS | PLATE_ROWS_LENGTH, "p");
  EXPECT_EQ(y, Y0 + 2 * STEP);
  EXPECT_FALSE(Has_Text("Blechdicke"));
  ASSERT_NE(Labelled("t"), nullptr);
  EXPECT_EQ(Labelled("t")->x1, X);           // symbol at x + 30 - 30
  EXPECT_EQ(Field_Of(&p.T)->x1, X + 30);     // edit at x + W
  EXPECT_EQ(Field_Of(&p.L)->y1, Y0 + STEP);  // length below thickness
  Set_Plate_Label_Mode(1);
  Clear_View_Area(area);
  y = Y0;
  Add_Plate_Rows_to_View_Area(&p, area, X, &y, STEP, 6, 0, 1, BLACK_CI, PLATE_ROWS_WIDTH, "2");
  EXPECT_TRUE(Has_Text("Breite"));
  EXPECT_EQ(Labelled("2")->x1, X + 80 - 30 + 8);
}

// Flags 0x41: the thickness row, then the material rows, which see 0x41 (no E, beta_w, alpha_T).
TEST_F(Rows, PlateRowsThenMaterialRows)
{
  Plate_Record p{};
  Init_Plate(&p);
  p.Material.User_Values = 1;
  int y = Y0;
  Add_Plate_Rows_to_View_Area(&p, area, X, &y, STEP, 6, 0, 1, BLACK_CI, 0x41, "1");
  EXPECT_TRUE(Has_Text("Blechdicke"));
  ASSERT_NE(Labelled("Stahlsorte"), nullptr);
  EXPECT_EQ(Labelled("Stahlsorte")->y1, Y0 + STEP);
  EXPECT_FALSE(Has_Text("E-Modul"));
  EXPECT_FALSE(Has_Text("Korrelationsbeiwert"));
  EXPECT_EQ(y, Y0 + STEP + 4 * STEP);  // thickness, grade, designation, f_y, f_u
}

TEST_F(Rows, FactorBlockOfGammaM5InTheNarrowLayout)
{
  Gamma_M_Record g{};
  Init_Gamma_M(&g);
  g.Genormt = 0;
  int y = Y0;
  Add_Gamma_M_Rows_to_View_Area(&g, area, X, &y, STEP, 0, 0, 1, 0x1000, 0);
  EXPECT_EQ(y, Y0 + STEP + 5 + STEP);
  EXPECT_TRUE(Has_Text("Materialsicherheit"));
  EXPECT_EQ(Labelled("γ")->x1, X + 165);
  EXPECT_TRUE(Has_Text("M5"));
  EXPECT_EQ(Field_Of(&g.Gamma_M5)->x1, X + 200);
  EXPECT_EQ(Count(VIEW_ITEM_FLOAT_EDIT), 1);
  EXPECT_EQ(*Field_Of(&g.Gamma_M5)->active_flag, 1);
  // gamma_M5 has no short label: the row is the symbol, its subscript and the empty unit text.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Materialsicherheit", "(", "γ", "M5", ""}));
}

TEST_F(Rows, FactorRowOfCategoryBWithLongLabels)
{
  Gamma_M_Record g{};
  Init_Gamma_M(&g);
  g.Genormt = 1;
  int y = Y0;
  Add_Gamma_M_Rows_to_View_Area(&g, area, X, &y, STEP, 0, 0, 1, 0x0080, 1);
  EXPECT_TRUE(Has_Text("Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)"));
  EXPECT_EQ(Labelled("γ")->x1, X + 310);
  EXPECT_EQ(Field_Of(&g.Gamma_M3_Ser)->x1, X + 360);
  // Factors that follow the annex are not edited here and shown in blue.
  EXPECT_EQ(*Field_Of(&g.Gamma_M3_Ser)->active_flag, 0);
  EXPECT_EQ(Field_Of(&g.Gamma_M3_Ser)->colour, Nearest_RGB_Color(4, 2, 252));
}

TEST_F(Rows, FactorBlockWithoutFlagsShowsAllButGammaM5)
{
  Gamma_M_Record g{};
  Init_Gamma_M(&g);
  int y = Y0;
  Add_Gamma_M_Rows_to_View_Area(&g, area, X, &y, STEP, 0, 0, 1, 0, -1);
  EXPECT_EQ(Count(VIEW_ITEM_FLOAT_EDIT), 10);
  EXPECT_EQ(Field_Of(&g.Gamma_M5), nullptr);
  EXPECT_TRUE(Has_Text("Brandfall"));
}

struct Bolt_Rows : Rows {
  Bolt_Record b{};
  void SetUp() override
  {
    Rows::SetUp();
    Init_Bolt(&b);
    Set_Bolt_Defaults(&b);
  }
  int Build(int flags, int preload)
  {
    Clear_View_Area(area);
    int y = Y0;
    Add_Bolt_Rows_to_View_Area(&b, area, X, &y, STEP, GAP, 0, 1, flags, preload);
    return y;
  }
};

TEST_F(Bolt_Rows, FlagOneDropsTheKindRow)
{
  b.Kind = BOLT_KIND_PIN;
  Build(BOLT_ROWS_NO_KIND_NO_NUT_SINK, 1);
  EXPECT_EQ(b.Kind, BOLT_KIND_BOLT);
  EXPECT_FALSE(Has_Text("Verbindungsmittel"));
  EXPECT_TRUE(Has_Text("Schraubengröße"));
}

TEST_F(Bolt_Rows, RivetAndPinShowTheirOwnRowsOnly)
{
  b.Kind = BOLT_KIND_RIVET;
  Build(0, 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Verbindungsmittel", "Nietwerkstoff", "s. NA-DE", "Nietlochdurchmesser",
                                               "d", "0", "mm"}));
  b.Kind = BOLT_KIND_PIN;
  Build(0, 1);
  EXPECT_TRUE(Has_Text("Bolzendurchmesser"));
  EXPECT_TRUE(Has_Text("Bolzenlochdurchmesser"));
  EXPECT_NE(Labelled("Bolzen austauschbar", VIEW_ITEM_CHECK_BOX), nullptr);
  EXPECT_FALSE(Has_Text("Festigkeitsklasse"));
}

TEST_F(Bolt_Rows, SmallBoltHasNoKeyWidthChoiceNorSlipResistance)
{
  b.Size_Index = 3;  // M10
  b.Class_Index = 6;
  b.HV = 1;
  Build(0, 1);
  EXPECT_EQ(b.HV, 0);
  EXPECT_EQ(Labelled("große Schlüsselweite", VIEW_ITEM_RADIO_BUTTON), nullptr);
  EXPECT_EQ(Labelled("gleitfeste Verbindung", VIEW_ITEM_CHECK_BOX), nullptr);
  EXPECT_TRUE(Has_Text("nicht vorgespannt"));
}

// A 10.9 bolt with the large key width: slip resistant it is fully preloaded under control; with
// flag 0x004 the slip-resistant box goes and the bolt is preloaded as planned.
TEST_F(Bolt_Rows, PreloadNotesOfAHighStrengthBolt)
{
  b.Size_Index = 6;
  b.Class_Index = 6;
  b.HV = 1;
  b.Controlled_Preload = 1;
  Build(0, 1);
  EXPECT_TRUE(Has_Text("FK 8.8 oder 10.9: HV-Schraube"));
  EXPECT_TRUE(Has_Text("kontrolliert voll vorgespannt"));
  EXPECT_NE(Labelled("gleitfeste Verbindung", VIEW_ITEM_CHECK_BOX), nullptr);
  EXPECT_NE(Field_Of(&b.Given_Preload), nullptr);
  EXPECT_TRUE(Has_Text("= 0: volle Vorspannung"));
  // Slip-resistant bolts offer the short and long slots across and along the force.
  EXPECT_NE(Labelled("großes Langloch ∥ Kraftrichtg.", VIEW_ITEM_RADIO_BUTTON), nullptr);
  Build(BOLT_ROWS_NO_SLIP, 1);
  EXPECT_TRUE(Has_Text("planmäßig vorgespannt"));
  EXPECT_EQ(Labelled("gleitfeste Verbindung", VIEW_ITEM_CHECK_BOX), nullptr);
  EXPECT_EQ(b.Controlled_Preload, 0);
  EXPECT_NE(Labelled("Langloch vertikal", VIEW_ITEM_RADIO_BUTTON), nullptr);
}

TEST_F(Bolt_Rows, WithoutPreloadOnlyTheHighStrengthNote)
{
  b.Class_Index = 5;
  b.Fitted = 1;
  Build(0, 0);
  EXPECT_TRUE(Has_Text("FK 8.8 oder 10.9: HV-Schraube"));
  EXPECT_EQ(b.HV, 1);
  EXPECT_EQ(b.Fitted, 0);
  EXPECT_EQ(Labelled("Passschraube", VIEW_ITEM_CHECK_BOX), nullptr);
}

// A bolt that is no high-strength bolt gets no note in the preload step, so nothing is added
// there and the hole rows follow the class row one line step lower.
TEST_F(Bolt_Rows, WithoutANoteThePreloadStepTakesNoRoom)
{
  b.Class_Index = 0;  // 4.6
  Build(0, 0);
  const View_Area_Item_Record *klass = Labelled("Festigkeitsklasse", VIEW_ITEM_TEXT);
  const View_Area_Item_Record *hole = Labelled("normales Lochspiel", VIEW_ITEM_RADIO_BUTTON);
  ASSERT_NE(klass, nullptr);
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->y1, klass->y1 + STEP);
  EXPECT_EQ(b.HV, 0);
}

// Class list colours: the German annex admits no 4.8, 5.8, 6.8; stainless classes brown; with
// flag 0x008 only 8.8 and 10.9 are black and the class is held within them.
TEST_F(Bolt_Rows, ClassListAndHighStrengthRequirement)
{
  Set_NAD_EC3_Option(Get_NAD_EC3(), 1);
  Build(0, 1);
  const View_Area_Item_Record *list = Field_Of(&b.Class_Index);
  ASSERT_NE(list, nullptr);
  const auto *entries = static_cast<const View_Choice_Entry *>(list->user3);
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries[1].colour, Nearest_RGB_Color(130, 130, 130));
  EXPECT_EQ(entries[7].colour, Nearest_RGB_Color(128, 64, 0));
  EXPECT_EQ(entries[0].colour, Nearest_RGB_Color(0, 0, 0));
  Set_NAD_EC3_Option(Get_NAD_EC3(), 0);
  b.Class_Index = 2;
  Build(BOLT_ROWS_HIGH_STRENGTH, 1);
  EXPECT_EQ(b.Class_Index, 5);
  b.User_Strengths = 1;
  b.F_yb = 300;
  b.F_ub = 500;
  Build(BOLT_ROWS_HIGH_STRENGTH, 1);
  EXPECT_DOUBLE_EQ(b.F_yb, 640);
  EXPECT_DOUBLE_EQ(b.F_ub, 800);
}

TEST_F(Bolt_Rows, HoleRowsOfOversizeAndSlot)
{
  b.Hole_Type = 1;
  Build(0, 1);
  EXPECT_NE(Field_Of(&b.Hole_Extra), nullptr);
  b.Hole_Type = 2;
  Build(0, 1);
  EXPECT_NE(Field_Of(&Bolt_Slot_Length), nullptr);
  // A fitted bolt has no hole choice: its hole becomes normal.
  b.Hole_Type = 2;
  b.Fitted = 1;
  b.HV = 0;
  Build(0, 1);
  EXPECT_EQ(b.Hole_Type, 0);
}

TEST_F(Bolt_Rows, FourBoltNoteMovesYByItsFiveLines)
{
  int y = Y0;
  EXPECT_EQ(Add_TStub_Four_Bolt_Note_to_View_Area(area, X, &y, STEP, BLACK_CI), Y0 + 54 + 2 * STEP);
  EXPECT_EQ(Count(VIEW_ITEM_TEXT), 5);
  EXPECT_EQ(Labelled("Randbedingungen durchgeführt.")->y1, Y0 + 54 + STEP);
}

struct Weld_Rows : Rows {
  Weld_Record w{};
  void SetUp() override
  {
    Rows::SetUp();
    Init_Weld(&w);
    Set_Weld_Defaults(&w);
  }
  int Build(int mode)
  {
    Clear_View_Area(area);
    int y = Y0;
    Add_Weld_Rows_to_View_Area(&w, area, X, &y, STEP, GAP, 0, 1, mode);
    return y;
  }
};

TEST_F(Weld_Rows, ModeOneMakesAFilletWithoutLength)
{
  w.Type = WELD_BUTT;
  w.L_w = 100;
  w.Angle = 60;
  Build(1);
  EXPECT_EQ(w.Type, WELD_FILLET);
  EXPECT_EQ(w.L_w, 0.0);
  EXPECT_EQ(w.Angle, 90.0);
  EXPECT_EQ(Count(VIEW_ITEM_RADIO_BUTTON), 0);
}

TEST_F(Weld_Rows, ThroughWeldedButtWeldHasNoThroatField)
{
  w.Type = WELD_BUTT;
  w.Full_Penetration = 1;
  w.Angle = 0;
  Build(0);
  EXPECT_TRUE(Has_Text("a = min(t  ,t  )"));
  EXPECT_EQ(Field_Of(&w.A), nullptr);
  w.Angle = 60;
  Build(0);
  EXPECT_TRUE(Has_Text("a = t"));
  EXPECT_EQ(Labelled("2")->x1, X + 125 + 29);
  // Mode 3 ends after the radio buttons with the angle set to 90.
  w.Angle = 30;
  Build(3);
  EXPECT_EQ(w.Angle, 90.0);
  EXPECT_EQ(Count(VIEW_ITEM_FLOAT_EDIT), 0);
  EXPECT_EQ(Count(VIEW_ITEM_RADIO_BUTTON), 4);
}

TEST_F(Weld_Rows, PlugWeldMovesItsColumns)
{
  w.Type = WELD_PLUG;
  Build(0);
  EXPECT_EQ(Field_Of(&w.A)->x1, X + 190);
  EXPECT_EQ(Field_Of(&w.Hole_D)->x1, X + 190);
  EXPECT_TRUE(Has_Text("Dicke der Lochschweißung"));
  w.Type = WELD_FILLET;
  Build(0);
  EXPECT_EQ(Field_Of(&w.A)->x1, X + 150);
  EXPECT_NE(Field_Of(&w.Penetration), nullptr);
  EXPECT_NE(Field_Of(&w.Angle), nullptr);
  // The columns come from the type the record has when the rows are built: mode 1 turns a plug
  // weld into a fillet weld, whose throat stays in the plug weld's columns on this build.
  w.Type = WELD_PLUG;
  Build(1);
  EXPECT_EQ(w.Type, WELD_FILLET);
  EXPECT_EQ(Field_Of(&w.A)->x1, X + 190);
  EXPECT_EQ(Labelled("mm")->x1, X + 255);
}

TEST_F(Weld_Rows, FieldGuards)
{
  struct Case {
    void (*guard)(int, double *);
    double in, out;
  };
  const Case cases[] = {{Check_Weld_Angle_Range, 200, 0},  {Check_Weld_Angle_Range, -5, 0},
                        {Check_Weld_Angle_Range, 179, 179}, {Make_Weld_Value_Absolute, -4, 4},
                        {Make_Weld_Value_Absolute, 3, 3}};
  for (const Case &c : cases) {
    double v = c.in;
    c.guard(0, &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

TEST_F(Weld_Rows, CompactModeHasNoThroatLabel)
{
  w.Type = WELD_SLOT;
  Build(-1);
  EXPECT_EQ(w.Type, WELD_FILLET);
  EXPECT_FALSE(Has_Text("wirksame Nahtdicke"));
  EXPECT_EQ(Field_Of(&w.A)->x1, X);
  EXPECT_EQ(w.Angle, 90.0);
}

}  // namespace
