// Branches of the four element pages, read from the items they add: which rows a fastener kind,
// a category, a weld type, a T-stub part or a base plate shows, which rows are active, the
// conversions the pages force, the guards they attach and the utilisation text.
#include "base/utilisation_rule.h"
#include "element_fixtures.h"
#include "element_page_host.h"
#include "element_page_items.h"
#include "elementcheck/element_preview.h"
#include "fastener/bolt_proof.h"
#include "gui/zeb.h"

namespace {

struct Page_Branches : Element_Items_Test {
  Element_Check_Record r{};
  void SetUp() override
  {
    Element_Items_Test::SetUp();
    Refresh_Mode = 1;
    Init_Element_Check(&r);
    r.With_Design_Loads = 1;
  }
  void TearDown() override
  {
    Free_Element_Check(&r);
    Refresh_Mode = 0;
    Element_Items_Test::TearDown();
  }
  void Build(int kind, void *element)
  {
    Clear_View_Area(area);
    Build_Element_Page(kind, element, area);
  }
  bool Active(const void *value) const
  {
    const View_Area_Item_Record *i = Field_Of(value);
    return i && i->active_flag && *i->active_flag == 1;
  }
};

TEST_F(Page_Branches, UtilisationText)
{
  struct Case {
    double U;
    const char *text;
    int r, g, b;
  };
  const Case cases[] = {{0.005, "XXXXXX", 130, 130, 130}, {0.0, "XXXXXX", 130, 130, 130},
                        {1.0, "1.000  ≤ 1  ok", 0, 128, 0},  {1.2, "1.200  > 1  nicht ok !!", 255, 0, 0},
                        {1000.0, "XXXXXX", 130, 130, 130},
                        // Within a millionth above 1 a U counts as 1; any larger excess fails with at
                        // least the smallest figure above 1, red, as the list's line does; the sign is
                        // the list's, true of the figure: "<" below 1.000, "≤" at it.
                        {1.0 + 5e-7, "1.000  ≤ 1  ok", 0, 128, 0}, {1.0004, "1.001  > 1  nicht ok !!", 255, 0, 0},
                        {1.0005, "1.001  > 1  nicht ok !!", 255, 0, 0},   {1.006, "1.006  > 1  nicht ok !!", 255, 0, 0},
                        {0.85, "0.850  < 1  ok", 0, 128, 0},     {0.9996, "1.000  ≤ 1  ok", 0, 128, 0}};
  for (const Case &c : cases) {
    int colour = -1;
    EXPECT_STREQ(Format_Utilisation(c.U, &colour), c.text) << c.U;
    EXPECT_EQ(colour, Nearest_RGB_Color(c.r, c.g, c.b)) << c.U;
  }
  // With the element check's tolerance of 1 % lent, 1.006 <= 1.01 is carried and says so, as the
  // list's "ok  (1% Toleranz)" does; 1.02 > 1.01 is not.
  const Utilisation_Tolerance_Scope tolerance(1.0);
  const Case lent[] = {{1.006, "1.006  > 1  ok (1% Toleranz)", 0, 128, 0}, {1.02, "1.020  > 1  nicht ok !!", 255, 0, 0}};
  for (const Case &c : lent) {
    int colour = -1;
    EXPECT_STREQ(Format_Utilisation(c.U, &colour), c.text) << c.U;
    EXPECT_EQ(colour, Nearest_RGB_Color(c.r, c.g, c.b)) << c.U;
  }
}

TEST_F(Page_Branches, BoltedConnectionCategoriesAndKinds)
{
  Bolt_Conn_Record &b = r.Bolt_Conn;
  Set_Lap_Joint(b, BC_CAT_B);
  b.Tension_Cat = BC_CAT_E;
  b.Error_Bits = BC_ERR_GEOMETRY;
  Link_Bolt_Conn(&r);
  Bolt_Conn_to_Sheet_Units(&b);
  Build(PAGE_BOLT, &b);
  EXPECT_EQ(b.Tension_Cat, 2);  // " E" of the tension list
  EXPECT_STREQ(static_cast<const View_Choice_Entry *>(Field_Of(&b.Tension_Cat)->user3)[2].text, " E");
  EXPECT_TRUE(Active(&b.F_v_Ed));
  EXPECT_TRUE(Active(&b.F_v_Ed_ser));
  EXPECT_FALSE(Active(&b.Sum_F_v_Ed));
  EXPECT_FALSE(Active(&Bolt_Single_Lap_One_Row));  // p_1 = 70 mm
  EXPECT_TRUE(Has_Text("Geometrie !!"));
  EXPECT_EQ(b.Check_Block, 0);
  EXPECT_EQ(b.Check_Tension, 1);
  // No category: every row below it is inactive, the load heading aside.
  b.Shear_Cat = 0;
  b.P1 = 0;
  Build(PAGE_BOLT, &b);
  EXPECT_FALSE(Active(&b.E1_1));
  EXPECT_FALSE(Active(&b.F_v_Ed));
  EXPECT_FALSE(Active(&Bolt_Single_Lap_One_Row));
  b.Shear_Cat = 1;
  Build(PAGE_BOLT, &b);
  EXPECT_TRUE(Active(&Bolt_Single_Lap_One_Row));  // one shear plane and p_1 = 0
  // Rivets: no slip class, no net area, no line below the tension block.
  b.Bolt.Kind = BOLT_KIND_RIVET;
  Build(PAGE_BOLT, &b);
  EXPECT_FALSE(Has_Text("Gleitflächenklasse"));
  EXPECT_EQ(Field_Of(&b.A_Net), nullptr);
  EXPECT_TRUE(Has_Text("Belastung je Niet"));
  // Injection bolts: no tension block in the right column.
  b.Bolt.Kind = BOLT_KIND_INJECTION;
  Build(PAGE_BOLT, &b);
  EXPECT_FALSE(Has_Text("Kategorie der Zugverbindungen"));
}

TEST_F(Page_Branches, PinWithEyeBarGeometry)
{
  Bolt_Conn_Record &b = r.Bolt_Conn;
  Set_Lap_Joint(b, BC_CAT_A);
  b.Bolt.Kind = BOLT_KIND_PIN;
  b.Eye_Option = 2;
  b.E1_1 = 55;
  b.E1_2 = 10;
  Link_Bolt_Conn(&r);
  Bolt_Conn_to_Sheet_Units(&b);
  Build(PAGE_BOLT, &b);
  EXPECT_TRUE(Has_Text("Augenstab 1:"));
  EXPECT_NE(Field_Of(&b.E1_1), nullptr);
  EXPECT_NE(Field_Of(&b.E2), nullptr);
  EXPECT_EQ(b.E1_2, 55.0);
  EXPECT_NE(Labelled("Möglichkeit B: Geometrie ist vorgegeben", VIEW_ITEM_RADIO_BUTTON), nullptr);
  EXPECT_EQ(Eye_Bar_Geometry_Option, 2);
  Bolt_Conn_from_Sheet_Units(&b);
  EXPECT_EQ(b.Eye_Option, 2);
}

TEST_F(Page_Branches, WeldTypesAndLoadForms)
{
  Weld_Conn_Record &w = r.Weld_Conn;
  Set_Fillet_Welds(w, 0);
  w.Load_Kind = 2;
  w.Weld.L_w = 0;
  Link_Weld_Conn(&r);
  Weld_Conn_to_Sheet_Units(&w);
  Build(PAGE_WELD, &w);
  // The simplified method knows no stresses in the weld plane: the load form becomes 1.
  EXPECT_EQ(w.Load_Kind, 1);
  Build(PAGE_WELD, &w);
  EXPECT_NE(Field_Of(&w.F_w_Ed), nullptr);
  EXPECT_TRUE(Has_Text("bezogen auf die gesamte wirksame Nahtlänge"));
  w.Load_Kind = 0;
  Build(PAGE_WELD, &w);
  EXPECT_TRUE(Has_Text("Schweißnahtlänge l  = 0  →  kein Nachweis !!"));
  EXPECT_NE(Field_Of(&w.N), nullptr);
  EXPECT_TRUE(Has_Text("XXXXXX"));
  w.Weld.Type = WELD_PLUG;
  Build(PAGE_WELD, &w);
  EXPECT_EQ(Field_Of(&w.Side), nullptr);
  EXPECT_FALSE(Has_Text("Blech 2:"));
  EXPECT_EQ(Field_Of(&Weld_Method_Directional), nullptr);
  EXPECT_TRUE(Has_Text("Bemessungsschnittgrößen im Anschlussblech 2"));
  EXPECT_EQ(Labelled("Bemessungsschnittgrößen im Anschlussblech 2", VIEW_ITEM_RADIO_BUTTON), nullptr);
  w.Weld.Type = WELD_SLOT;
  Build(PAGE_WELD, &w);
  EXPECT_TRUE(Has_Text("Blech 2:"));
  EXPECT_EQ(Labelled("Futterblech", VIEW_ITEM_CHECK_BOX), nullptr);
}

TEST_F(Page_Branches, TStubPartsLengthsAndFourBolts)
{
  TStub_Record &t = r.TStub;
  Set_Column_Flange(t, 20);
  Link_TStub(&r);
  TStub_to_Sheet_Units(&t);
  TStub_Row_Count_Edit = 2.95;  // counts as three rows at once
  Build(PAGE_TSTUB, &t);
  EXPECT_NE(Field_Of(&t.F_t_Ed[2]), nullptr);
  EXPECT_EQ(Field_Of(&t.F_t_Ed[3]), nullptr);
  EXPECT_TRUE(Has_Text("in Reihe 3"));
  EXPECT_EQ(Field_Of(&TStub_Row_Count_Edit)->on_change, Clamp_Bolt_Row_Count);
  EXPECT_TRUE(Has_Text("> 1: Schraubengruppe"));
  EXPECT_NE(Field_Of(&t.P), nullptr);
  EXPECT_NE(Labelled("Verstärkung", VIEW_ITEM_CHECK_BOX), nullptr);
  // Given effective lengths: one load row, no part and no row count.
  t.Lengths_Given = 1;
  Build(PAGE_TSTUB, &t);
  EXPECT_EQ(Field_Of(&t.F_t_Ed[1]), nullptr);
  EXPECT_EQ(Field_Of(&t.Part), nullptr);
  EXPECT_EQ(Field_Of(&TStub_Row_Count_Edit), nullptr);
  EXPECT_NE(Field_Of(&t.L_Eff_2), nullptr);
  // Extended part: one load row, no row count, e_1 and m_1.
  t.Lengths_Given = 0;
  t.Part = TSTUB_PART_EXTENDED;
  Build(PAGE_TSTUB, &t);
  EXPECT_EQ(Field_Of(&t.F_t_Ed[1]), nullptr);
  EXPECT_EQ(Field_Of(&TStub_Row_Count_Edit), nullptr);
  EXPECT_NE(Field_Of(&t.M1), nullptr);
  EXPECT_NE(Labelled("Nachweis für nur eine Schraube im Überstand", VIEW_ITEM_CHECK_BOX), nullptr);
  // Four bolts per row: stiffener, method, w, a_st for the extended part, and the note.
  TStub_Four_Bolts = 1;
  Build(PAGE_TSTUB, &t);
  EXPECT_TRUE(Has_Text("Zugsteife"));
  EXPECT_TRUE(Has_Text("Berechnungsmethode"));
  EXPECT_NE(Field_Of(&t.W), nullptr);
  EXPECT_NE(Field_Of(&t.A_St), nullptr);
  EXPECT_EQ(Labelled("Verstärkung", VIEW_ITEM_CHECK_BOX), nullptr);
  EXPECT_TRUE(Has_Text("Randbedingungen durchgeführt."));
  t.Part = TSTUB_PART_COLUMN_FLANGE;
  t.Flange.L = 180;
  Build(PAGE_TSTUB, &t);
  EXPECT_NE(Field_Of(&t.T_W), nullptr);
  EXPECT_EQ(t.B_St, 180.0);  // the stiffener of a column flange is as long as the flange
}

// The notes under the part buttons stand in the small font 12 px below their button; the m_2 row
// of the extended part (four bolts, given lengths) has no note.
TEST_F(Page_Branches, TStubPartNotes)
{
  TStub_Record &t = r.TStub;
  Set_Column_Flange(t, 20);
  Link_TStub(&r);
  TStub_to_Sheet_Units(&t);
  struct Case {
    int part;
    double rows;
    const char *button, *note;
  };
  const Case cases[] = {
      {TSTUB_PART_END_PLATE, 2, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen",
       "eine (innere) Schraubenreihe neben dem Trägerzugflansch"},
      {TSTUB_PART_EXTENDED, 1, "Tragfähigkeit des Stirnblechs - überstehender Teil",
       "nur eine (äußere) Schraubenreihe neben dem Trägerzugflansch"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.part);
    t.Part = c.part;
    TStub_Row_Count_Edit = c.rows;
    Build(PAGE_TSTUB, &t);
    const View_Area_Item_Record *button = Labelled(c.button, VIEW_ITEM_RADIO_BUTTON);
    const View_Area_Item_Record *note = Labelled(c.note, VIEW_ITEM_TEXT);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y1, button->y1 + 12);
    EXPECT_EQ(note->x1, PAGE_X + 20);
    EXPECT_EQ(note->font, ZEB_FONT_SMALL);
  }
  TStub_Four_Bolts = 1;
  t.Lengths_Given = 1;
  Build(PAGE_TSTUB, &t);
  ASSERT_NE(Field_Of(&t.M2), nullptr);
  EXPECT_FALSE(Has_Text("zum Flansch des Trägers"));
  TStub_Four_Bolts = 0;
}

TEST_F(Page_Branches, BasePlateOrTStubFlange)
{
  TStub_Compr_Record &c = r.TStub_Compr;
  Set_Base_Plate(c);
  Link_TStub_Compr(&r);
  TStub_Compr_to_Sheet_Units(&c);
  Build(PAGE_TSTUB_COMPR, &c);
  EXPECT_TRUE(Has_Text("Fußplatte"));
  EXPECT_NE(Field_Of(&c.Plate.L), nullptr);
  EXPECT_NE(Field_Of(&c.B_S), nullptr);
  EXPECT_EQ(Field_Of(&c.Beta_J)->on_change, Clamp_Joint_Coefficient);
  EXPECT_NE(Field_Of(&c.F_C_Ed), nullptr);
  c.C_2 = 0.1;
  Build(PAGE_TSTUB_COMPR, &c);
  EXPECT_TRUE(Has_Text("T-Stummelflansch"));
  EXPECT_EQ(Field_Of(&c.Plate.L), nullptr);
  EXPECT_EQ(Field_Of(&c.B_S), nullptr);
  c.Load_Switch = 0;
  Build(PAGE_TSTUB_COMPR, &c);
  EXPECT_EQ(Field_Of(&c.F_C_Ed), nullptr);
  EXPECT_FALSE(Has_Text("maximale Ausnutzung"));
}

}  // namespace
