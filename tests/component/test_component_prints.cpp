// The printed input of the component records, pinned as list text for one case each (values of
// the IPE 300 on HEB 200 example, entered without profiles).
#include <gtest/gtest.h>
#include "example_test_util.h"
#include "component/gk1_web_panel.h"
#include "component/gk20_haunch.h"
#include "component/gk2_web_compression.h"
#include "component/gk7_flange_compression.h"
#include "component/tstub_compr.h"

namespace {

// Adds nothing to Quiet_Example_Test; it only gives the tests below a suite name of their own.
class Printed_Input : public Quiet_Example_Test {};

// The record is filled by hand after Init and printed without a check or a compute, so the
// expected text holds input only. No stiffeners are entered here, and none are expected in the
// text.
TEST_F(Printed_Input, ColumnWebPanel)
{
  GK1_Web_Panel_Record r;
  Init_GK1_Web_Panel(&r);
  // Clearing Genormt is what makes the last line end in "(benutzerdefiniert)". The other print
  // tests leave the value set by Init and expect "(genormt)".
  r.Genormt = 0;
  r.D_C = 134;
  r.T_WC = 9;
  r.A_VC = 2483;
  r.Gamma_M0 = 1;
  Set_Material_Default(&r.Material);
  Component_List list;
  Print_GK1_Web_Panel(&r, list.file, 0, 0);
  // The whole text is compared for equality, so an added, missing or reordered line fails the test
  // just as a changed figure does.
  EXPECT_EQ(Printed_Lines(list.Text()), Cp850(
      " Stütze:\n"
      " Steghöhe zwischen den Ausrundungen d\xCE\\c\xCEr = 134.0 mm\n"
      " Stegdicke t\xCE\\wc\xCEr = 9.0 mm\n"
      " Stahlgüte S235\n"
      " Schubfläche A\xCE\\vc\xCEr = 2483.0 mm²\n"
      " Sicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00  (benutzerdefiniert)\n"));
}

TEST_F(Printed_Input, ColumnWebInCompression)
{
  GK2_Web_Compression_Record r;
  Init_GK2_Web_Compression(&r);
  r.D_WC = 134;
  r.T_WC = 9;
  r.T_FC = 15;
  r.S_C = 18;
  r.A_VC = 2483;
  // With Kind 1 the expected text has a beam block with flange thickness, weld and spread through
  // the end plate. The value matters to the compute as well: the last test uses an unknown Kind to
  // force an early return.
  r.Kind = 1;
  r.T_FB = 10.7;
  r.A_B = 5;
  // S_P is the full spread, and the print splits it into two equal parts: 40 / 2 = 20, shown as 2
  // times 20.0 = 40.0 mm.
  r.S_P = 40;
  r.Gamma_M0 = 1;
  r.Gamma_M1 = 1.1;
  r.Beta = 1;
  r.Sigma_Com_Ed = 100;
  Set_Material_Default(&r.Material);
  Component_List list;
  Print_GK2_Web_Compression(&r, list.file, 0);
  EXPECT_EQ(Printed_Lines(list.Text()), Cp850(
      " Stütze:\n"
      " Steghöhe zwischen den Ausrundungen d\xCE\\w,c\xCEr = 134.0 mm\n"
      " Stegdicke t\xCE\\w,c\xCEr = 9.0 mm\n"
      " Flanschdicke t\xCE\\f,c\xCEr = 15.0 mm\n"
      " Ausrundung bzw. Länge des Schweißnahtschenkels am Steg s\xCE\\c\xCEr = 18.0 mm\n"
      " Stahlgüte S235\n"
      " Schubfläche A\xCE\\vc\xCEr = 2483.0 mm²\n"
      " Träger:\n"
      " Flanschdicke t\xCE\\f,b\xCEr = 10.7 mm\n"
      " Schweißnaht zwischen Trägerdruckflansch und Stirnblech:  a\xCE\\p\xCEr = 5.0 mm\n"
      " Ausbreitungsmaß durch das Stirnblech:  s\xCE\\p\xCEr = 2\xCE/.\xCEr20.0 = 40.0 mm\n"
      " maximale Längsdruckspannung im Stützensteg \xCC\xCE\\com,Ed\xCEr = 100.0 N/mm²\n"
      " Übertragungsparameter \xBB = 1.00\n"
      " Sicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M1\xCEr = 1.10  (genormt)\n"));
}

TEST_F(Printed_Input, FlangeInCompression)
{
  GK7_Flange_Compression_Record r;
  Init_GK7_Flange_Compression(&r);
  r.H = 300;
  r.T_F = 10.7;
  // Entered in mm³ but printed in cm³ with three decimals: 628400 / 1000 = 628.400.
  r.W = 628400;
  // Class 1 picks the first of the section class texts, printed in brackets, and goes with the
  // plastic modulus named on the next line.
  r.Class = 1;
  r.Gamma_M0 = 1;
  Set_Material_Default(&r.Material);
  Component_List list;
  Print_GK7_Flange_Compression(&r, list.file, 0);
  EXPECT_EQ(Printed_Lines(list.Text()), Cp850(
      " Träger / Stütze:\n"
      " Profilhöhe h = 300.0 mm,  Flanschdicke t\xCE\\f\xCEr = 10.7 mm,  Stahlgüte S235\n"
      " Querschnittsklasse 1 \xCES(plastische Momententragfähigkeit, plastische Rotationskapazität)\n"
      " plastisches Widerstandsmoment W\xCE\\pl\xCEr = 628.400 cm\xFA\n"
      " Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00  (genormt)\n"));
}

TEST_F(Printed_Input, Haunch)
{
  GK20_Haunch_Record r;
  Init_GK20_Haunch(&r);
  r.H_B = 300;
  r.T_W_B = 7.1;
  r.T_F_B = 10.7;
  r.B_F_B = 150;
  r.T_W_V = 8;
  r.T_F_V = 12;
  r.B_F_V = 150;
  // The haunch height is not entered; the print derives it from length and angle: 600 * tan(15°) =
  // 600 * 0.26795 = 160.77 mm. A change to either input therefore alters two figures on that line.
  r.L_V = 600;
  r.Alpha_V = 15;
  r.Haunch_Column = 1;
  // In this record the class is printed as that of the column, under the heading for the section
  // between haunch and column.
  r.Class = 1;
  r.Gamma_M0 = 1;
  r.Gamma_M1 = 1.1;
  Set_Material_Default(&r.Material);
  Component_List list;
  Print_GK20_Haunch(&r, list.file, 0);
  EXPECT_EQ(Printed_Lines(list.Text()), Cp850(
      " Material:\n"
      " Stahlgüte S235\n"
      " Träger:\n"
      " Höhe h\xCE\\b\xCEr = 300.0 mm,  Stegdicke t\xCE\\w,b\xCEr = 7.1 mm,  Flanschdicke t\xCE\\f,b\xCEr = 10.7 mm,  Flanschbreite b\xCE\\f,b\xCEr = 150.0 mm\n"
      " Voute:\n"
      " Stegdicke t\xCE\\w,v\xCEr = 8.0 mm,  Flanschdicke t\xCE\\f,v\xCEr = 12.0 mm,  Flanschbreite b\xCE\\f,v\xCEr = 150.0 mm\n"
      " Länge L\xCE\\v\xCEr = 600.0 mm,  Neigungswinkel \xBA\xCE\\v\xCEr = 15.0°  \x88  Höhe h\xCE\\v\xCEr = L\xCE\\v\xCEr\xCE/.\xCErtan(\xBA\xCE\\v\xCEr) = 160.77 mm\n"
      " Anschnitt Voute-Stütze:\n"
      " Querschnittsklasse der Stütze 1 \xCES(plastische Momententragfähigkeit, plastische Rotationskapazität)\n"
      " Sicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M1\xCEr = 1.10  (genormt)\n"));
}

// Joint coefficient, load spread ratio and concrete strength appear in the expected text although
// the test never enters them, so it also pins the figures printed for a freshly initialised
// record. B_S is entered but has no line of its own.
TEST_F(Printed_Input, TStubInCompression)
{
  TStub_Compr_Record r;
  Init_TStub_Compr(&r);
  Set_S235_Plate(&r.Plate, 20);
  r.Plate.B = 300;
  r.C_1 = 50;
  r.C_2 = 80;
  r.T_S = 10;
  r.B_S = 300;
  Component_List list;
  Print_TStub_Compr(&r, list.file, 0);
  EXPECT_EQ(Printed_Lines(list.Text()), Cp850(
      " \xCEHT-Stummelflansch\xCEr mit Dicke t\xCE\\f\xCEr = 20.0 mm,  Breite b\xCE\\f\xCEr = 300.0 mm,  Stahlgüte S235\n"
      " \xCEHNachweisparameter\n"
      " Anschlussbeiwert \xBB\xCE\\j\xCEr = 0.6667\n"
      " Lastausbreitungsfaktor A\xCE\\c1\xCEr/A\xCE\\c0\xCEr = 1.00\n"
      " Beton-/Mörteldruckfestigkeit f\xCE\\ck\xCEr = 20.0 N/mm²\n"
      " Ausbreitungsmaße c\xCE\\1\xCEr = 50.0 mm,  c\xCE\\2\xCEr = 80.0 mm,  Stegdicke t\xCE\\s\xCEr = 10.0 mm\n"));
}

}  // namespace

namespace {

// Every compute restores the indentation it raised, at every level and also on failure.
TEST_F(Printed_Input, ComputeRestoresTheIndent)
{
  GK1_Web_Panel_Record r1;
  Init_GK1_Web_Panel(&r1);
  r1.D_C = 134;
  r1.T_WC = 9;
  r1.A_VC = 2483;
  r1.Gamma_M0 = 1;
  r1.N_S = 1;
  // Both records carry stiffeners here, unlike in the print tests, so that the computes run with
  // them.
  r1.Stiffeners = 1;
  r1.D_St = 200;
  r1.B_FC = 200;
  r1.T_FC = 15;
  Set_Material_Default(&r1.Material);
  // The print tests stop at Set_Material_Default; before a compute the material is also passed
  // through Check_Material, without a list.
  Check_Material(&r1.Material, 9, nullptr, 0, "");
  GK2_Web_Compression_Record r2;
  Init_GK2_Web_Compression(&r2);
  r2.D_WC = 134;
  r2.T_WC = 9;
  r2.T_FC = 15;
  r2.S_C = 18;
  r2.A_VC = 2483;
  r2.Kind = 1;
  r2.T_FB = 10.7;
  r2.A_B = 5;
  r2.S_P = 40;
  r2.Gamma_M0 = 1;
  r2.Gamma_M1 = 1.1;
  r2.Beta = 1;
  r2.Stiffeners = 1;
  Set_S235_Plate(&r2.Stiffener, 10);
  r2.Stiffener.B = 90;
  Set_Material_Default(&r2.Material);
  Check_Material(&r2.Material, 9, nullptr, 0, "");
  for (int level = 0; level <= 2; ++level) {
    Component_List list;
    // The indentation is read through a getter without arguments, so it is state shared by all
    // lists. One reference value per level serves all four computes: an indent left behind by one
    // would shift the output of the next and fail the later comparisons too.
    const double indent = Get_OLI_Para_Indent();
    Calc_GK1_Web_Panel(&r1, list.file, level);
    EXPECT_EQ(Get_OLI_Para_Indent(), indent) << "GK1 " << level;
    Calc_GK2_Web_Compression(&r2, list.file, level);
    EXPECT_EQ(Get_OLI_Para_Indent(), indent) << "GK2 " << level;
    // Raises the web slenderness from 134 / 9 = 14.9 to 900 / 9 = 100, beyond the 69 ε up to which
    // EN 1993-1-8 applies its shear panel rule.
    r1.D_C = 900;  // not applicable
    Calc_GK1_Web_Panel(&r1, list.file, level);
    EXPECT_EQ(Get_OLI_Para_Indent(), indent) << "GK1 not applicable " << level;
    // The records are shared by all three levels, so each spoiled value is put back; otherwise the
    // next level would start with the failing input and its normal path would go untested.
    r1.D_C = 134;
    // Makes the compute leave early, after which the indent must still equal the value read at the
    // top of the loop.
    r2.Kind = 9;  // no effective width
    Calc_GK2_Web_Compression(&r2, list.file, level);
    EXPECT_EQ(Get_OLI_Para_Indent(), indent) << "GK2 early return " << level;
    r2.Kind = 1;
  }
}

}  // namespace
