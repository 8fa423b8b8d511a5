// The single-element check block of a data file: round trip of every field, the example block of
// negative version, a newer version refused, failed writes, and a short or garbled file that
// leaves the record at its initial values with a message.
#include <cstdio>
#include <cstring>
#include <string>
#include "element_check_test_util.h"
#include "fastener/bolt_proof.h"
#include "material/gamma_m.h"
#include "support/files.h"

namespace {

// The bytes Write_Element_Check writes for the record.
std::string Written(Element_Check_Record &r)
{
  FILE *f = std::tmpfile();
  EXPECT_EQ(Write_Element_Check(f, &r), 0);
  std::rewind(f);
  std::string bytes;
  for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(f);
  return bytes;
}

int Read_From(const std::string &bytes, Element_Check_Record &r)
{
  FILE *f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  const int result = Read_Element_Check(f, &r);
  std::fclose(f);
  return result;
}

// The record as a file holds it: the material readers fill a table grade's strengths from its
// index, so the bytes are compared from the first read on.
void Store_And_Read(Element_Check_Record &r)
{
  const std::string bytes = Written(r);
  ASSERT_EQ(Read_From(bytes, r), 0);
}

// A record whose every block differs from its initial values; the seven flags all differ from
// one another's place, so that a swap in the file order shows.
void Fill_Record(Element_Check_Record &r)
{
  r.Gamma_M.Genormt = 0;
  r.Gamma_M.Gamma_M0 = 1.05;
  r.Gamma_M.Gamma_M2 = 1.3;
  r.Common_Material_On = 0;
  Set_Material_Default(&r.Common_Material);
  r.Common_Material.Grade_Index = 2;
  r.Host_Value = 7;
  r.With_Design_Loads = 1;
  r.Bolt_Check_On = 1;
  r.Weld_Check_On = 0;
  r.TStub_Check_On = 1;
  r.TStub_Compr_Check_On = 0;
  Set_Bolt_Defaults(&r.Bolt_Conn.Bolt);
  Set_S235_Plate(&r.Bolt_Conn.Plate_1, 12);
  r.Bolt_Conn.E1_1 = 45;
  r.Bolt_Conn.F_v_Ed = 40000;
  r.Bolt_Conn.Options = BC_OPT_THREAD_IN_SHEAR | BC_OPT_SEPARATION_LAYER;
  Set_Weld_Defaults(&r.Weld_Conn.Weld);
  r.Weld_Conn.Weld.L_w = 150;
  r.Weld_Conn.N = 80000;
  r.TStub.N_B = 3;
  r.TStub.M = 35;
  for (int i = 0; i < 3; ++i) r.TStub.F_t_Ed[i] = 1000.0 * (i + 1);
  r.TStub_Compr.C_1 = 30;
  r.TStub_Compr.F_C_Ed = 90000;
  r.Print_Control.detail = 2;
  r.Print_Control.tolerance = 3;
  r.U_Max = 0.8;
}

using ElementCheckFile = Element_Check_Test;

TEST_F(ElementCheckFile, RoundTripRestoresEveryStoredField)
{
  Fill_Record(r);
  Store_And_Read(r);
  Link_Bolt_Conn(&r);
  const std::string bytes = Written(r);
  Element_Check_Record back{};
  ASSERT_EQ(Read_From(bytes, back), 0);
  EXPECT_EQ(Written(back), bytes);
  EXPECT_EQ(back.Bolt_Check_On, 1);
  EXPECT_EQ(back.Weld_Check_On, 0);
  EXPECT_EQ(back.TStub_Check_On, 1);
  EXPECT_EQ(back.TStub_Compr_Check_On, 0);
  EXPECT_EQ(back.Host_Value, 7);
  EXPECT_EQ(back.With_Design_Loads, 1);
  EXPECT_EQ(back.Common_Material_On, 0);
  EXPECT_EQ(back.Common_Material.Grade_Index, 2);
  EXPECT_EQ(back.Gamma_M.Genormt, 0);
  EXPECT_DOUBLE_EQ(back.Gamma_M.Gamma_M2, 1.3);
  EXPECT_DOUBLE_EQ(back.TStub.F_t_Ed[2], 3000);
  EXPECT_EQ(back.Bolt_Conn.Options, BC_OPT_THREAD_IN_SHEAR | BC_OPT_SEPARATION_LAYER);
  // Not stored: the utilisation reads as 0, the link blocks wait for the next link.
  EXPECT_EQ(back.U_Max, 0.0);
  EXPECT_EQ(back.Bolt_Conn.Gamma_M, nullptr);
  EXPECT_EQ(back.Weld_Conn.Gamma_M, nullptr);
  // The flags line in its file order: bolt, weld, T-stub, compression, host, loads, material.
  EXPECT_EQ(bytes.substr(0, 19), " 0\n 1 0 1 0 7 1 0\n ");
  Free_Element_Check(&back);
}

TEST_F(ElementCheckFile, AllChecksOffStillStoresEveryBlock)
{
  Fill_Record(r);
  r.Bolt_Check_On = r.Weld_Check_On = r.TStub_Check_On = r.TStub_Compr_Check_On = 0;
  Store_And_Read(r);
  const std::string bytes = Written(r);
  Element_Check_Record back{};
  ASSERT_EQ(Read_From(bytes, back), 0);
  EXPECT_DOUBLE_EQ(back.Bolt_Conn.E1_1, 45);
  EXPECT_DOUBLE_EQ(back.Weld_Conn.Weld.L_w, 150);
  EXPECT_DOUBLE_EQ(back.TStub.M, 35);
  EXPECT_DOUBLE_EQ(back.TStub_Compr.C_1, 30);
  EXPECT_EQ(Written(back), bytes);
  Free_Element_Check(&back);
}

TEST_F(ElementCheckFile, NegativeVersionGivesTheExample)
{
  ASSERT_EQ(Read_From(" -1", r), 0);
  EXPECT_EQ(r.With_Design_Loads, 1);
  EXPECT_EQ(r.Common_Material.Grade_Index, 0);
  EXPECT_DOUBLE_EQ(r.Common_Material.Fy_40, 235);
  const Bolt_Conn_Record &b = r.Bolt_Conn;
  EXPECT_EQ(b.Bolt.Size_Index, 6);   // M20 10.9, preloadable: category E
  EXPECT_EQ(b.Tension_Cat, BC_CAT_E);
  EXPECT_DOUBLE_EQ(b.Plate_1.T, 10);
  EXPECT_DOUBLE_EQ(b.Plate_2.T, 16);
  EXPECT_DOUBLE_EQ(b.E1_1, 50);
  EXPECT_DOUBLE_EQ(b.E1_2, 50);
  EXPECT_DOUBLE_EQ(b.E2, 40);
  EXPECT_DOUBLE_EQ(b.P1, 70);
  EXPECT_DOUBLE_EQ(b.P2, 80);
  const Weld_Conn_Record &w = r.Weld_Conn;
  EXPECT_EQ(w.Side, 0);
  EXPECT_EQ(w.Options, 40);
  EXPECT_DOUBLE_EQ(w.Weld.A, 4);
  EXPECT_DOUBLE_EQ(w.Plate_1.T, 10);
  EXPECT_DOUBLE_EQ(w.Plate_2.T, 16);
  const TStub_Record &t = r.TStub;
  EXPECT_EQ(t.Individual, 1);
  EXPECT_EQ(t.Inner, 1);
  EXPECT_DOUBLE_EQ(t.E, 50);
  EXPECT_DOUBLE_EQ(t.M, 30);
  EXPECT_DOUBLE_EQ(t.E1, 60);
  EXPECT_DOUBLE_EQ(t.Flange.T, 20);
  EXPECT_EQ(t.Bolt.Size_Index, 6);
  const TStub_Compr_Record &c = r.TStub_Compr;
  EXPECT_DOUBLE_EQ(c.Plate.T, 20);
  EXPECT_DOUBLE_EQ(c.Plate.B, 250);
  EXPECT_DOUBLE_EQ(c.Plate.L, 400);
  EXPECT_DOUBLE_EQ(c.C_1, 40);
  EXPECT_DOUBLE_EQ(c.C_2, 0);
  EXPECT_DOUBLE_EQ(c.T_S, 10);
  EXPECT_DOUBLE_EQ(c.B_S, 250);
  // The example round-trips as a version-0 block.
  Store_And_Read(r);
  EXPECT_EQ(r.Bolt_Conn.Tension_Cat, BC_CAT_E);
  const std::string bytes = Written(r);
  Element_Check_Record back{};
  ASSERT_EQ(Read_From(bytes, back), 0);
  EXPECT_EQ(Written(back), bytes);
  Free_Element_Check(&back);
}

TEST_F(ElementCheckFile, NewerVersionIsRefusedWithItsMessage)
{
  Element_Check_Record fresh{};
  Init_Element_Check(&fresh);
  Refresh_Mode = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_From(" 1\n 1 1 1 1 0 1 1\n", r), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
  EXPECT_EQ(Written(r), Written(fresh));
  // Quiet: the same result without a word.
  Refresh_Mode = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_From(" 1", r), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  Free_Element_Check(&fresh);
}

// A file cut anywhere, or with a garbled number, must not leave a record that mixes the file's
// values with initial ones: the reader resets it and says so.
TEST_F(ElementCheckFile, ShortOrGarbledFileResetsTheRecord)
{
  Fill_Record(r);
  const std::string bytes = Written(r);
  Element_Check_Record fresh{};
  Init_Element_Check(&fresh);
  const std::string initial = Written(fresh);
  int cuts = 0;
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    if (bytes[cut] != '\n') continue;
    // The print control's last line may end the file without its remarks: cut before that.
    if (cut + 1 >= bytes.size()) break;
    Element_Check_Record back{};
    ASSERT_EQ(Read_From(bytes.substr(0, cut), back), 1) << "cut at " << cut;
    ASSERT_EQ(Written(back), initial) << "cut at " << cut;
    Free_Element_Check(&back);
    ++cuts;
  }
  EXPECT_GT(cuts, 20);
  std::string garbled = bytes;
  garbled.replace(garbled.find(" 1 0 1 0 7 1 0"), 14, " 1 0 1e 0 7 1 0");
  Refresh_Mode = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_From(garbled, r), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Es gelten die Anfangswerte."), std::string::npos) << said;
  EXPECT_EQ(Written(r), initial);
  Free_Element_Check(&fresh);
}

TEST_F(ElementCheckFile, FailedWriteReturnsOne)
{
  FILE *read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Element_Check(read_only, &r), 1);
  std::fclose(read_only);
  EXPECT_EQ(Write_Element_Check(nullptr, &r), 1);
}

TEST_F(ElementCheckFile, LinksWriteTheOwnersFields)
{
  r.Common_Material_On = 1;
  r.With_Design_Loads = 1;
  r.TStub_Compr.C_2 = 30;
  r.TStub_Compr.C_1 = 40;
  r.TStub_Compr.T_S = 12;
  r.TStub_Compr.Plate.B = 300;
  Link_Bolt_Conn(&r);
  Link_Weld_Conn(&r);
  Link_TStub(&r);
  Link_TStub_Compr(&r);
  EXPECT_EQ(r.Bolt_Conn.Gamma_M, &r.Gamma_M);
  EXPECT_EQ(r.Bolt_Conn.Detailed_Print, 1);
  EXPECT_EQ(r.Bolt_Conn.Forces_Given, 1);
  EXPECT_EQ(r.Bolt_Conn.Summary, 1);
  EXPECT_EQ(r.Bolt_Conn.K2_One, 0);
  EXPECT_EQ(r.Weld_Conn.Gamma_M, &r.Gamma_M);
  EXPECT_EQ(r.Weld_Conn.Material_Once, 1);
  EXPECT_EQ(r.Weld_Conn.Proofs, 1);
  EXPECT_EQ(r.Weld_Conn.Summary, 1);
  EXPECT_EQ(r.TStub.Gamma, &r.Gamma_M);
  EXPECT_EQ(r.TStub.Ultimate, 0);
  EXPECT_EQ(r.TStub.Weld_Method, 1);
  EXPECT_EQ(r.TStub_Compr.Owner_Gamma, &r.Gamma_M);
  EXPECT_DOUBLE_EQ(r.TStub_Compr.L_Eff, 300);
  EXPECT_DOUBLE_EQ(r.TStub_Compr.B_Eff, 30 + 40 + 12);
  EXPECT_EQ(Link_Weld_Conn(nullptr), nullptr);
}

}  // namespace

namespace {

// A file whose bolted connection is an old version-0 block of a double-shear connection: the
// conversion halves t_2, and its notice appears only when the bolt check is on.
std::string With_Old_Bolt_Block(int bolt_check_on)
{
  Element_Check_Record r{};
  Init_Element_Check(&r);
  FILE *f = std::tmpfile();
  std::fprintf(f, " 0\n %d 1 1 1 0 1 1\n", bolt_check_on);
  Write_Gamma_M(f, &r.Gamma_M);
  Write_Material(f, &r.Common_Material);
  const std::string old_block = Read_File(Test_Data_Path("bolt_conn_v0.txt"));
  std::fwrite(old_block.data(), 1, old_block.size(), f);
  Write_Weld_Conn(f, &r.Weld_Conn);
  Write_TStub(f, &r.TStub);
  Write_TStub_Compr(f, &r.TStub_Compr);
  Write_Print_Control(f, &r.Print_Control);
  std::rewind(f);
  std::string bytes;
  for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(f);
  Free_Element_Check(&r);
  return bytes;
}

TEST_F(ElementCheckFile, OldBoltBlockNoticeOnlyWithTheBoltCheckOn)
{
  for (int on : {1, 0}) {
    Refresh_Mode = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_From(With_Old_Bolt_Block(on), r), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("zweischnittigem Anschluss") != std::string::npos, on == 1) << said;
    EXPECT_EQ(r.Bolt_Conn.Shear_Planes, 2);
    EXPECT_DOUBLE_EQ(r.Bolt_Conn.Plate_2.T, 10.0);   // 20 mm over both planes, halved
  }
}

}  // namespace
