// Printouts of a member-section proof object: each printout pinned as list text (cp850 with the
// list's escapes) for one case, the section values checked against hand values, and the edge
// cases of the turned profile, the solid round TSV section and the limitation factors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "material/section_sel.h"
#include "sectioncheck/section_proof.h"
#include "sectioncheck/section_proof_print.h"
#include "support/files.h"
#include "support/shipped_profiles.h"

namespace {

Section_Code_Record Code;
Section_Proof_Data_Record Data;
char Name[SECTION_NAME_SIZE + 1];
int Elastic_Word = 0;

int Supply(int object_id, Section_Proof_Print_Records* r) {
  if (object_id != 7) return 0;
  *r = {&Code, &Data, Name, Elastic_Word};
  return 1;
}

class Proof_Print_Test : public Shipped_Profiles_Test {
 protected:
  void SetUp() override {
    Shipped_Profiles_Test::SetUp();
    Code = Section_Code_Record{};
    Data = Section_Proof_Data_Record{};
    std::memset(Name, ' ', SECTION_NAME_SIZE);
    Name[SECTION_NAME_SIZE] = 0;
    Elastic_Word = 0;
    log_ = std::tmpfile();
    Section_Print_Log = log_;
    Set_Section_Proof_Records_Hook(Supply);
  }
  void TearDown() override {
    Section_Print_Log = nullptr;
    Set_Section_Proof_Records_Hook(nullptr);
    std::fclose(log_);
    Shipped_Profiles_Test::TearDown();
  }
  std::string Text() { return File_Bytes(log_); }
  // A fresh, empty log for the next printout.
  void Renew() {
    std::fclose(log_);
    log_ = std::tmpfile();
    Section_Print_Log = log_;
  }
  FILE* log_ = nullptr;
};

// A flat bar 20 cm × 1 cm: A = 20 cm², I = b h³ / 12 = 666.7 cm⁴.
void Flat_Bar() {
  Code.Shape_Code = 11;
  Data.Shape_Numbers[0] = 20, Data.Shape_Numbers[1] = 1;
}

}  // namespace

TEST_F(Proof_Print_Test, SectionOfAFlatBarInThePlaneDescription) {
  Flat_Bar();
  Print_Section_Proof_Section(nullptr, 0, &Code, &Data, Name, 0);
  EXPECT_EQ(Text(),
            "   Querschnitts-Typ 9:  Flacheisen\n"
            "   Querschnittsgeometrie:  h = 20.0 cm,  b = 1.0 cm\n"
            "   Querschnittswerte:  A = 20.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 666.7 cm\xCE/4\xCEr\n");
}

TEST_F(Proof_Print_Test, GeneralSectionTurnsMetresIntoCentimetres) {
  Code.Shape_Code = -1;
  Data.Shape_Numbers[0] = 0.005f, Data.Shape_Numbers[2] = -0.0005f, Data.Shape_Numbers[3] = 0.0004f;
  Print_Section_Proof_Section(nullptr, 0, &Code, &Data, Name, 1);
  EXPECT_EQ(Text(),
            "   Allgemeiner Querschnitt:  A = 50.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 500.0 cm\xCE/3\xCEr,  "
            "W\xCE\\u\xCEr = 400.0 cm\xCE/3\xCEr\n");
}

TEST_F(Proof_Print_Test, TurnedRolledProfile) {
  Section_Sel_Record sel;
  Init_Section_Sel(&sel);
  Init_Section_Sel_Named(&sel, 5, 100, "IPE300");
  ASSERT_EQ(Get_Section_Code_At(&sel, 0.5, &Code, &Data, Name), 1);
  Name[0] = '-';
  Print_Section_Proof_Section(nullptr, 0, &Code, &Data, Name, 0);
  std::string plane = Text();
  // A rolled profile (shape type 0) ends with its name line.
  EXPECT_EQ(plane, "   Profil IPE300, Biegung um die z-Achse\n");
  Renew();
  Print_Section_Proof_Section(nullptr, 0, &Code, &Data, Name, 1);
  std::string spatial = Text();
  EXPECT_EQ(spatial, "   Profil IPE300 (90\xF8 gedreht)\n");
}

TEST_F(Proof_Print_Test, UnknownShapeAndNoModel) {
  Code.Shape_Code = 15;
  EXPECT_GT(Print_Section_Proof_Section(nullptr, 0, &Code, &Data, Name, 0), 0);
  EXPECT_EQ(Text(), "");
}

TEST_F(Proof_Print_Test, MaterialWithInteractionData) {
  Flat_Bar();
  Code.Interaction_Kind = 5;
  Data.Method_Word = Make_Control_Word(1);  // DIN half: interaction
  Data.Interaction[0] = 0.2f, Data.Interaction[1] = 0.01f, Data.Interaction[4] = 240000.0f;
  Section_Proof_Options din = {{0, 0}};
  Print_Section_Proof_Material(&din, 7, 0);
  EXPECT_EQ(Text(),
            "   Material (DIN 18800):  Stahl S235JR (St37-2),  t\xCE\\max\xCEr = 10 mm,  f\xCE\\y,k\xCEr = 240 MN/m\xCE/2\xCEr\n"
            "   Querschnitts-Typ 9:  Flacheisen\n"
            "   Querschnittsgeometrie:  h = 20.0 cm,  b = 1.0 cm\n"
            "   Querschnittswerte:  A = 20.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 666.7 cm\xCE/4\xCEr\n"
            "   Interaktionsbedingung 5:  Biegung um y- und z-Achse - Kreisring\n"
            "   Interaktionswerte:  d\xCE\\M\xCEr = 20.0 cm,  t = 1.0 cm,  \xBB\xCE\\S\xCEr = 240.0 MN/m\xCE/2\xCEr\n");
}

TEST_F(Proof_Print_Test, InteractionOfAnIProfileWithItsWebDepth) {
  // kind 1: A, the web depth h_S, s and W_pl in m-based units, printed in cm
  Flat_Bar();
  Code.Interaction_Kind = 1;
  Data.Method_Word = Make_Control_Word(1);
  const float v[5] = {0.005381f, 0.2786f, 0.0071f, 0.0006284f, 240000.0f};
  std::memcpy(Data.Interaction, v, sizeof v);
  Section_Proof_Options din = {{0, 0}};
  Print_Section_Proof_Material(&din, 7, 0);
  EXPECT_NE(Text().find("   Interaktionsbedingung 1:  Biegung um y-Achse - doppeltsymmetrische I-Profile\n"
                        "   Interaktionswerte:  A = 53.8 cm\xCE/2\xCEr,  h\xCE\\S\xCEr = 27.9 cm,  s = 0.7 cm,  "
                        "W\xCE\\pl\xCEr = 628.4 cm\xCE/3\xCEr,  \xBB\xCE\\S\xCEr = 240.0 MN/m\xCE/2\xCEr\n"),
            std::string::npos)
      << Text();
}

TEST_F(Proof_Print_Test, MaterialOfTheFireCaseWithTsvData) {
  Flat_Bar();
  // Eurocode half: TSV (3), fire case (options bit 13); slot valid, TSV kind 14 (round).
  Data.Method_Word = Make_Control_Word(3 << 16);
  Data.Options_Word = Make_Control_Word(0x2000 << 16);
  Data.Method_Options = PROOF_SLOT_VALID | 14;
  float* t = Get_TSV_Data(&Code, &Data);
  t[10] = 4.0f, t[11] = 2.0f, t[14] = 1.7f;  // wall reaches the centre: a solid round bar
  Data.T_Fi = 500, Data.K_Y_Fi = 0.78f;
  Section_Proof_Options ec = {{1, 0x10000}};
  Print_Section_Proof_Material(&ec, 7, 0);
  EXPECT_EQ(Text(),
            "   Material (EN 1993):  Stahl S235JR (St37-2),  t\xCE\\max\xCEr = 10 mm\n"
            "   Brandfall:  T\xCE\\fi\xCEr = 500.00 \xF8"
            "C,  f\xCE\\y,k,fi\xCEr = f\xCE\\y,k\xCEr * k\xCE\\y,fi\xCEr = 235 * 0.7800 MN/m\xCE/2\xCEr = 183.30 MN/m\xCE/2\xCEr\n"
            "   Querschnitts-Typ 9:  Flacheisen\n"
            "   Querschnittsgeometrie:  h = 20.0 cm,  b = 1.0 cm\n"
            "   Querschnittswerte:  A = 20.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 666.7 cm\xCE/4\xCEr\n"
            "   Rundstahl-Querschnitt:  d = 4.00 cm\n"
            "   Plastischer Formbeiwert:  \xBA\xCE\\pl\xCEr = 1.700\n");
}

TEST_F(Proof_Print_Test, NoRecordsPrintNothing) {
  EXPECT_EQ(Print_Section_Proof_Material(nullptr, 3, 0), 0);
  EXPECT_EQ(Print_Section_Proof_Material_Line(nullptr, 3), 0);
  const double gamma[3] = {1.1, 0, 0};
  Proof_Standard_Record s{211, 0, gamma, 0, nullptr, 0, 0};
  EXPECT_EQ(Print_Section_Proof_Elastic_Line(3, &s), 0);
  EXPECT_EQ(Print_Section_Proof_Elastic_Line(7, nullptr), 0);
  EXPECT_EQ(Print_Section_Proof_Description(3, &s, 0, 0, 0, 0), 0);
  EXPECT_EQ(Text(), "");
}

// Elastic proof by EN 1993 with γ_M = 1.1: f_y,d = 235 / 1.1 = 213.64, τ_R,d = 213.64 / √3 = 123.34
// (printed only by the plastic methods); a flat bar has no c/t class check; buckling in plane β 0.7 over 5 m: L_cr = 350 cm.
TEST_F(Proof_Print_Test, ElasticDescriptionWithBuckling) {
  Flat_Bar();
  Data.Elastic_Word = Make_Control_Word(4 << 16);
  Data.Class_Word = Make_Control_Word(1 << 16);
  Data.Options_Word = Make_Control_Word(0x100 << 16);
  Data.Beta_Y = 0.7f, Data.L_Y = 5.0f;
  const double gamma[3] = {1.1, 0, 0};
  Proof_Standard_Record s{211, 0, gamma, 0, nullptr, 0, 0};
  Print_Section_Proof_Description(7, &s, 0, 0, 0, 0);
  EXPECT_EQ(Text(),
            "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC\xCE\\v\xCEr\n"
            "   keine Grenzwerte grenz (c/t)\n"
            "   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 0.70 * 500 cm = 350 cm\n");
}

// PLO by EN 1993, γ_M 1.0: f_y,d = 235, τ_R,d = 235/√3 = 135.68; α_pl,y 1.5 gives 0.8·1.5 = 1.200,
// α_pl,z 1.1 gives 1.000.
TEST_F(Proof_Print_Test, PlasticLimitStateDescription) {
  Flat_Bar();
  Code.Shape_Code = 1;
  Data.Shape_Numbers[0] = 30, Data.Shape_Numbers[1] = 15, Data.Shape_Numbers[2] = 0.71f, Data.Shape_Numbers[3] = 1.07f;
  Data.Method_Word = Make_Control_Word(4 << 16);
  Data.Method_Options = PROOF_SLOT_VALID;
  Data.Method_Data[0] = 1.5f, Data.Method_Data[1] = 1.1f, Data.Method_Data[2] = 0.001f;
  const double gamma[3] = {1.0, 0, 0};
  Proof_Standard_Record s{211, 0, gamma, 0, nullptr, 0, 0};
  Print_Section_Proof_Description(7, &s, 0, 0, 0, 1);
  EXPECT_EQ(Text(),
            "   Plastischer Querschnittsnachweis: Dehnungsiteration, Iteration der Schubausnutzung (tol = 0.001):\n"
            "    \xC0\xCE\\M\xCEr = 1.00,  f\xCE\\y,d\xCEr = 235.00 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = 135.68 MN/m\xCE/2\xCEr\n"
            "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xC0\xCE\\M\xC1\xCEr = 1.200,  "
            "\xC0\xCE\\M\xD3\xCEr = 1.000\n"
            "   keine Grenzwerte grenz (c/t)\n");
}

// TSV of a tube d = 20 cm, t = 1 cm (r_a 0.1 m, r_i 0.09 m) in DIN with γ_M 1.1 and f_y 240:
// f = 218181.8 kN/m², τ_R = 125967.0 kN/m²; V_pl = 2 τ_R (r_a² − r_i²) = 478.7 kN,
// M_pl,xp = 2π/3 τ_R (r_a³ − r_i³) = 71.50 kNm, N_pl = π f (r_a² − r_i²) = 1302.3 kN,
// M_pl = 4/3 f (r_a³ − r_i³) = 78.84 kNm.
TEST_F(Proof_Print_Test, TsvDescriptionOfATube) {
  Code.Shape_Code = 7;
  Data.Shape_Numbers[0] = 20, Data.Shape_Numbers[2] = 1;
  Data.Method_Word = Make_Control_Word(3);
  Data.Method_Options = PROOF_SLOT_VALID | 1;
  float* t = Get_TSV_Data(&Code, &Data);
  t[10] = 20, t[11] = 1, t[14] = 1.3f;
  const double gamma[3] = {1.1, 0, 0};
  Proof_Standard_Record s{100, 0, gamma, 0, nullptr, 0, 0};
  Print_Section_Proof_Description(7, &s, 0, 0, 0, 0);
  EXPECT_EQ(Text(),
            "   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren ohne Umlagerung:\n"
            "    \xC0\xCE\\M\xCEr = 1.10,  f\xCE\\y,d\xCEr = 218.18 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = 125.97 MN/m\xCE/2\xCEr\n"
            "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xC0\xCE\\M\xC1\xCEr = 1.040,  "
            "\xC0\xCE\\M\xD3\xCEr = 1.000\n"
            "    V\xCE\\pl\xCEr = 478.7 kN,  M\xCE\\pl,xp\xCEr = 71.50 kNm,  N\xCE\\pl\xCEr = 1302.3 kN,  "
            "M\xCE\\pl\xCEr = 78.84 kNm\n"
            "   keine Grenzwerte grenz (b/t)\n");
}

TEST_F(Proof_Print_Test, DinDescriptionInEurocodeNotation) {
  // notation mode bit 0: a DIN proof with the Eurocode symbols names its ratios c/t
  Flat_Bar();
  const double gamma[3] = {1.1, 0, 0};
  Proof_Standard_Record s{100, 0, gamma, 0, nullptr, 0, 0};
  const int old = Set_Proof_Notation_Mode(1);
  Print_Section_Proof_Description(7, &s, 0, 0, 0, 0);
  Set_Proof_Notation_Mode(old);
  EXPECT_NE(Text().find("   keine Grenzwerte grenz (c/t)\n"), std::string::npos) << Text();
}

TEST_F(Proof_Print_Test, MaterialLine) {
  Data.Interaction[0] = 1.5f;
  Code.Grade_Id = 4;
  Section_Proof_Options ec = {{1, 0}};
  Print_Section_Proof_Material_Line(&ec, 7);
  EXPECT_EQ(Text(), "   Material (EN 1993):  Stahl S355J0 (St52-3),  d = 15.0 mm,  f\xCE\\y,k\xCEr = 355 MN/m\xCE/2\xCEr\n");
  Renew();
  Print_Section_Proof_Material_Line(nullptr, 7);
  EXPECT_EQ(Text().rfind("   Material (EN 1993):  Stahl ?????,  d = 15.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n", 0), 0u);
}

TEST_F(Proof_Print_Test, ElasticLineByStandard) {
  Elastic_Word = (0x1C << 16) | 0x4;
  const double gamma[3] = {1.1, 0, 0};
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {212, "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, \xD6, "
            "\xCC\xCE\\v\xCEr\n"},
      {261, "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC\n"},
      {0, "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC\n"},
  };
  for (const Case& c : cases) {
    Renew();
    Proof_Standard_Record s{c.code, 0, gamma, 0, nullptr, 0, 0};
    Print_Section_Proof_Elastic_Line(7, &s);
    EXPECT_EQ(Text().substr(0, std::strlen(c.text)), c.text) << c.code;
  }
}
