// The T-stub record: defaults, copy, the text block of version 8 and its older forms, the input
// check with its distance modes, and the printed input pinned as list text.
#include <gtest/gtest.h>
#include <cstring>
#include "example_test_util.h"
#include "base/stdio_table.h"
#include "component/tstub.h"

namespace {

class TStubRecord : public Quiet_Example_Test {
protected:
  TStub_Record t;
  Gamma_M_Record g = Make_Gamma(1.0, 1.0, 1.25, 1.1);
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Make_Column_Flange_TStub(&t, &g);
  }
  // Writes the record and reads it back into a fresh one.
  TStub_Record Round_Trip(const TStub_Record &in)
  {
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_TStub(f, &in), 0);
    std::rewind(f);
    TStub_Record out;
    Init_TStub(&out);
    EXPECT_EQ(Read_TStub(f, &out), 0);
    std::fclose(f);
    return out;
  }
};

TEST_F(TStubRecord, DefaultsAndClear)
{
  TStub_Record r;
  Init_TStub(&r);
  EXPECT_EQ(r.N_B, 1);
  EXPECT_EQ(r.Four_Bolt_Method, TSTUB_METHOD_HANDBOOK);
  EXPECT_EQ(r.Distance_Check_Mode, 1);
  EXPECT_EQ(r.Weld_Method, 1);
  EXPECT_EQ(r.Gamma, nullptr);
  r.Part = 2;
  r.F_t_Ed[3] = 5;
  r.M = 30;
  Clear_TStub(&r);
  EXPECT_EQ(r.M, 0.0);
  EXPECT_EQ(r.Part, 2);
  EXPECT_EQ(r.F_t_Ed[3], 5.0);
  EXPECT_EQ(Clear_TStub(nullptr), nullptr);
  EXPECT_EQ(Init_TStub(nullptr), 0);
}

TEST_F(TStubRecord, CopyKeepsInputNotResults)
{
  t.F_T_Rd = 5;
  t.L_Eff_1 = 100;
  t.N_B = 3;
  t.F_t_Ed[2] = 7;
  TStub_Record c;
  Copy_TStub(&t, &c);
  EXPECT_EQ(c.N_B, 3);
  EXPECT_EQ(c.F_t_Ed[2], 7.0);
  EXPECT_EQ(c.M, t.M);
  EXPECT_EQ(c.L_Eff_1, 0.0);
  EXPECT_EQ(c.Gamma, nullptr);
  Copy_TStub(nullptr, &c);
  EXPECT_EQ(c.M, 0.0);
}

TEST_F(TStubRecord, LinkAndLStub)
{
  Link_TStub(&t, 1, 1, &g);
  EXPECT_EQ(t.Summary, 1);
  EXPECT_EQ(t.Loads_Given, 1);
  EXPECT_EQ(t.Gamma, &g);
  t.L_Stub_Flag = 1;
  t.Part = TSTUB_PART_END_PLATE;
  EXPECT_EQ(Is_TStub_L_Stub(&t), 0);
  t.Part = TSTUB_PART_EXTENDED;
  EXPECT_EQ(Is_TStub_L_Stub(&t), 1);
}

TEST_F(TStubRecord, RoundTripKeepsEveryStoredField)
{
  t.N_B = 3;
  t.P = 80;
  t.F_t_Ed[0] = 1000;
  t.F_t_Ed[1] = 2000;
  t.F_t_Ed[2] = 3000;
  t.Weld_Check_Off = 0;
  t.One_Bolt = 1;
  t.T_2 = 12;
  t.Backing_Plates = 1;
  t.T_Bp = 8;
  t.Stiffener.T = 11;
  const TStub_Record r = Round_Trip(t);
  EXPECT_EQ(r.N_B, 3);
  EXPECT_EQ(r.F_t_Ed[2], 3000.0);
  EXPECT_EQ(r.M, t.M);
  EXPECT_EQ(r.P, 80.0);
  EXPECT_EQ(r.T_Bp, 8.0);
  EXPECT_EQ(r.T_2, 12.0);
  EXPECT_EQ(r.Backing_Plates, 1);
  EXPECT_EQ(r.Stiffener.T, 11.0);
  EXPECT_EQ(r.One_Bolt, 1);
  EXPECT_EQ(r.Flange.T, 15.0);
  // The stored weld switch is kept (it used to be forced to 1 on every read).
  EXPECT_EQ(r.Weld_Check_Off, 0);
}

// A block of format version 1: the flange's length was stored as its width.
std::string Version_1_Block(int n_b, double t_bp)
{
  FILE *f = std::tmpfile();
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  io->fprintf(f, " 1\n 0\n 0 1 0\n 0 0 50 0 %d 80 31.1 0 0 0\n", n_b);
  Plate_Record flange, legacy;
  Set_S235_Plate(&flange, 15);
  flange.B = 300;
  Init_Plate(&legacy);
  legacy.T = t_bp;
  Write_Plate(f, &flange);
  Write_Plate(f, &legacy);
  Bolt_Record bolt;
  Set_Bolt_Defaults(&bolt);
  Write_Bolt(f, &bolt);
  io->fprintf(f, " 0 0 1000");
  for (int i = 1; i < n_b; ++i) io->fprintf(f, " %d", 1000 * (i + 1));
  io->fprintf(f, "\n");
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

int Read_From(const std::string &text, TStub_Record *r)
{
  FILE *f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  const int result = Read_TStub(f, r);
  std::fclose(f);
  return result;
}

TEST_F(TStubRecord, Version1BlockConverts)
{
  TStub_Record r;
  Init_TStub(&r);
  ASSERT_EQ(Read_From(Version_1_Block(3, 0.11), &r), 0);
  EXPECT_EQ(r.Flange.L, 300.0);
  EXPECT_EQ(r.Flange.B, 0.0);
  EXPECT_EQ(r.Backing_Plates, 1);
  EXPECT_EQ(r.F_t_Ed[2], 3000.0);
  EXPECT_EQ(r.T_2, 0.0);
  EXPECT_EQ(r.Stiffener.L, r.B_St);
  EXPECT_EQ(r.Weld_Check_Off, 1);
  ASSERT_EQ(Read_From(Version_1_Block(1, 0.1), &r), 0);
  EXPECT_EQ(r.Backing_Plates, 0);
}

TEST_F(TStubRecord, BrokenBlocksAreReadErrors)
{
  TStub_Record r;
  Init_TStub(&r);
  // More rows than design tensions can be held.
  EXPECT_EQ(Read_From(Version_1_Block(21, 0.0), &r), 1);
  EXPECT_EQ(Read_From(" -1\n", &r), 1);
  EXPECT_EQ(Read_From(" 9\n", &r), 1);
  EXPECT_EQ(Read_From(" 8\n 6\n", &r), 1);
  EXPECT_EQ(Read_From(" 8\n 5\n 0 1", &r), 1);
  EXPECT_EQ(Read_TStub(nullptr, &r), 1);
  EXPECT_EQ(Write_TStub(nullptr, &r), 1);
}

TEST_F(TStubRecord, CheckDistanceModes)
{
  t.E = 15;  // < d_p/2 = 18.5
  Test_List list;
  EXPECT_EQ(Check_TStub(&t, list.file, 0, 0), 1);
  t.Distance_Check_Mode = 2;
  Test_List reported;
  EXPECT_EQ(Check_TStub(&t, reported.file, 0, 0), 0);
  EXPECT_NE(reported.Text().find(Cp850("Äquivalenter T-Stummel: Abstand der Schraubenachse zum freien Rand e = 15.0 mm < d\xCE\\p\xCEr/2 = 18.5 mm")),
            std::string::npos);
  t.Distance_Check_Mode = 0;
  Test_List silent;
  EXPECT_EQ(Check_TStub(&t, silent.file, 0, 0), 0);
  EXPECT_EQ(silent.Text().find("Abstand"), std::string::npos);
}

TEST_F(TStubRecord, CheckNormalisesBoltsPerRowAndRowCount)
{
  t.N_Sr = 3;
  EXPECT_EQ(Check_TStub(&t, nullptr, 0, 0), 0);
  EXPECT_EQ(t.N_Sr, 2);
  t.N_B = 25;
  Test_List list;
  EXPECT_EQ(Check_TStub(&t, list.file, 0, 0), 1);
  EXPECT_NE(list.Text().find(Cp850("Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden")), std::string::npos);
  t.N_B = 1;
  t.Flange.T = 0.0;
  EXPECT_EQ(Check_TStub(&t, nullptr, 0, 1), 1);
}

TEST_F(TStubRecord, PrintedInput)
{
  Test_List list;
  t.Loads_Given = 1;
  t.F_t_Ed[0] = 120000;
  Print_TStub(&t, list.file, 1);
  const std::string expected = Cp850(
      " \xCEHT-Stummelflansch\xCEr mit Dicke t\xCE\\f\xCEr = 15.0 mm,  Stahlgüte S235\n"
      " \xCEHVerbindungsmittel\n"
      " Festigkeitsklasse 10.9, Schraubengröße M20\n"
      " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft F\xCE\\p,C\xCEr* = "
      "0.7\xCE/.\xCErf\xCE\\yb\xCEr\xCE/.\xCErA\xCE\\s\xCEr = 154.4 kN)\n"
      " \xCEHBelastung\n"
      " Bemessungswert der Zugkraft je Schraube F\xCE\\t,Ed\xCEr = 120.0 kN\n"
      " \xCEHNachweisparameter\n"
      " Nachweis des Stützenflanschs\n"
      " Anzahl Schrauben je Schraubenreihe n\xCE\\sr\xCEr = 2\n"
      " Anwendung von Verfahren 1\n"
      " Abstand der Schraubenachse zum Flanschrand der Stütze e = 50.0 mm\n"
      " Abstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e\xCE\\1\xCEr = 0.0 mm\n"
      " Abstand der Schraubenachse zum Steganschnitt der Stütze m = 31.1 mm\n"
      " Schraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n\xCE\\b\xCEr = 1)\n"
      " innere Schraubenreihe\n"
      " \n");
  EXPECT_EQ(Printed_Lines(list.Text()), expected);
}

TEST_F(TStubRecord, MethodReference)
{
  Test_List list;
  Print_TStub_Method_Ref(TSTUB_METHOD_HANDBOOK, 1, list.file, 2);
  const std::string text = list.Text();
  EXPECT_NE(text.find(Cp850(" IH2-Anschluss: \xCEtStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung\n")),
            std::string::npos);
  EXPECT_NE(text.find(Cp850("Die Bemessung erfolgt nach Hallstedt, Stahlbau-Praxis nach EC 3, Bd.3.\n")), std::string::npos);
}

}  // namespace

namespace {

TEST_F(TStubRecord, MessageBoxesStayQuietInARefreshRun)
{
  // A quiet run reports into the list only, even when the caller asks for message boxes.
  t.E = 15;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_TStub(&t, nullptr, 1, 1), 1);
  Gamma_M_Record gamma = Make_Gamma(1.0, 1.0, 1.25, 1.1);
  t.Gamma = &gamma;
  t.L_Eff_1 = t.L_Eff_2 = 100;
  t.M_Mode = t.E_Min = 30;
  EXPECT_EQ(Calc_TStub(&t, nullptr, 0, 1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Interactively the box is shown (without a screen its text goes to standard error).
  Refresh_Mode = 0;
  testing::internal::CaptureStderr();
  Check_TStub(&t, nullptr, 1, 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Abstand der Schraubenachse zum freien Rand oder Steganschnitt"), std::string::npos);
  Refresh_Mode = 1;
}

}  // namespace
