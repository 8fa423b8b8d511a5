// The text blocks of every record family of this folder: what is written reads back; a block of
// version 0 is accepted and reads nothing, a negative or a newer version is refused; and the older
// versions of component 1 and 2 keep the fields they lack.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "example_test_util.h"
#include "base/stdio_table.h"
#include "component/gk1_web_panel.h"
#include "component/gk20_haunch.h"
#include "component/gk2_web_compression.h"
#include "component/gk3_web_tension.h"
#include "component/gk6_flange_cleat.h"
#include "component/gk7_flange_compression.h"
#include "component/gk8_beam_web_tension.h"
#include "component/gk9_plate.h"
#include "component/tstub_compr.h"
#include "support/shipped_profiles.h"

namespace {

// Drives each record family through its own init, write and read functions, handed over as
// function pointers, with temporary files as the storage between them. Strings are the common
// currency: a record is written and collected as text, or text is put into a rewound stream and
// read into a record, so blocks can be compared or made up at will. The test class loads the
// profile table before each test. The tests of older versions compose their blocks line by line
// instead, and the copy test needs no file.
FILE *Text_File(const std::string &text)
{
  FILE *f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// A return code other than 0 is reported without stopping, so the text collected so far still
// reaches the caller's comparison.
template <typename R>
std::string Write_Text(int (*write)(FILE *, const R *), const R &record)
{
  FILE *f = std::tmpfile();
  EXPECT_EQ(write(f, &record), 0);
  std::rewind(f);
  std::string text;
  // c is an int because fgetc returns EOF outside the range of a byte; held in a char, byte 255
  // could pass for the end of the file.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// init has to run before read, since a block may leave fields untouched and these would otherwise
// be indeterminate.
template <typename R>
R Read_Text(int (*init)(R *), int (*read)(FILE *, R *), const std::string &text)
{
  R out;
  init(&out);
  FILE *f = Text_File(text);
  EXPECT_EQ(read(f, &out), 0);
  std::fclose(f);
  return out;
}

// Writes, reads into a record set up by init and writes again: the family's own fields come back
// as written. The sub-records (material, plates, profile) complete their derived values on their
// first read, so the comparison is made between the second and the third block.
template <typename R>
void Expect_Round_Trip(const char *name, int (*init)(R *), int (*write)(FILE *, const R *), int (*read)(FILE *, R *), const R &in)
{
  const std::string first = Write_Text(write, in);
  const std::string second = Write_Text(write, Read_Text(init, read, first));
  const std::string third = Write_Text(write, Read_Text(init, read, second));
  EXPECT_EQ(second, third) << name;
  // The inner find gives the first line break and the outer one the second, so substr keeps two
  // lines without the closing break: " 1\n 134 9\n 0 0\n" gives " 1\n 134 9". These lines have to
  // agree from the first writing on. With fewer than two breaks the whole text is compared.
  EXPECT_EQ(first.substr(0, first.find('\n', first.find('\n') + 1)), second.substr(0, second.find('\n', second.find('\n') + 1)))
      << name;
}

// newer is the first version number the reader must refuse; callers pass the current version plus
// 1. One record serves all four reads, and a null file must return 1 like a bad version.
template <typename R>
void Expect_Versions(const char *name, int (*init)(R *), int (*read)(FILE *, R *), int newer)
{
  R r;
  init(&r);
  FILE *zero = Text_File(" 0\n");
  EXPECT_EQ(read(zero, &r), 0) << name;
  std::fclose(zero);
  FILE *negative = Text_File(" -1\n");
  EXPECT_EQ(read(negative, &r), 1) << name;
  std::fclose(negative);
  FILE *too_new = Text_File(" " + std::to_string(newer) + "\n");
  EXPECT_EQ(read(too_new, &r), 1) << name;
  std::fclose(too_new);
  EXPECT_EQ(read(nullptr, &r), 1) << name;
}

class Text_Blocks : public Quiet_Example_Test {
protected:
  // GoogleTest calls only this override, so the base SetUp has to be called from here.
  void SetUp() override
  {
    Quiet_Example_Test::SetUp();
    Use_Shipped_Profile_Table();
  }
};

TEST_F(Text_Blocks, EveryFamilyReadsBackWhatItWrote)
{
  GK1_Web_Panel_Record r1;
  Set_GK1_Web_Panel_Defaults(&r1);
  r1.N_S = 1;
  r1.A_S = 5;
  Expect_Round_Trip("GK1", Init_GK1_Web_Panel, Write_GK1_Web_Panel, Read_GK1_Web_Panel, r1);
  GK2_Web_Compression_Record r2;
  Set_GK2_Web_Compression_Defaults(&r2);
  r2.C_St = 12;
  r2.Stiffeners = 1;
  Expect_Round_Trip("GK2", Init_GK2_Web_Compression, Write_GK2_Web_Compression, Read_GK2_Web_Compression, r2);
  GK3_Web_Tension_Record r3;
  Set_GK3_Web_Tension_Defaults(&r3);
  Expect_Round_Trip("GK3", Init_GK3_Web_Tension, Write_GK3_Web_Tension, Read_GK3_Web_Tension, r3);
  GK6_Flange_Cleat_Record r6;
  Set_GK6_Flange_Cleat_Defaults(&r6);
  Expect_Round_Trip("GK6", Init_GK6_Flange_Cleat, Write_GK6_Flange_Cleat, Read_GK6_Flange_Cleat, r6);
  GK7_Flange_Compression_Record r7;
  Set_GK7_Flange_Compression_Defaults(&r7);
  Expect_Round_Trip("GK7", Init_GK7_Flange_Compression, Write_GK7_Flange_Compression, Read_GK7_Flange_Compression, r7);
  GK8_Beam_Web_Tension_Record r8;
  Set_GK8_Beam_Web_Tension_Defaults(&r8);
  Expect_Round_Trip("GK8", Init_GK8_Beam_Web_Tension, Write_GK8_Beam_Web_Tension, Read_GK8_Beam_Web_Tension, r8);
  GK9_Plate_Record r9;
  Set_GK9_Plate_Defaults(&r9);
  Expect_Round_Trip("GK9", Init_GK9_Plate, Write_GK9_Plate, Read_GK9_Plate, r9);
  GK20_Haunch_Record r20;
  Set_GK20_Haunch_Defaults(&r20);
  Expect_Round_Trip("GK20", Init_GK20_Haunch, Write_GK20_Haunch, Read_GK20_Haunch, r20);
  TStub_Compr_Record rc;
  // This record starts from Init alone, without a call for defaults.
  Init_TStub_Compr(&rc);
  rc.C_1 = 40;
  Expect_Round_Trip("TStub_Compr", Init_TStub_Compr, Write_TStub_Compr, Read_TStub_Compr, rc);
}

TEST_F(Text_Blocks, VersionZeroNegativeAndNewer)
{
  // TStub_Compr does not fit this check: its version 0 carries a plate and further numbers after
  // the version line.
  Expect_Versions("GK1", Init_GK1_Web_Panel, Read_GK1_Web_Panel, GK1_VERSION + 1);
  Expect_Versions("GK2", Init_GK2_Web_Compression, Read_GK2_Web_Compression, GK2_VERSION + 1);
  Expect_Versions("GK3", Init_GK3_Web_Tension, Read_GK3_Web_Tension, GK3_VERSION + 1);
  Expect_Versions("GK6", Init_GK6_Flange_Cleat, Read_GK6_Flange_Cleat, GK6_VERSION + 1);
  Expect_Versions("GK7", Init_GK7_Flange_Compression, Read_GK7_Flange_Compression, GK7_VERSION + 1);
  Expect_Versions("GK8", Init_GK8_Beam_Web_Tension, Read_GK8_Beam_Web_Tension, GK8_VERSION + 1);
  Expect_Versions("GK20", Init_GK20_Haunch, Read_GK20_Haunch, GK20_VERSION + 1);
}

TEST_F(Text_Blocks, OlderVersionsKeepWhatTheyLack)
{
  // Component 1, version 1: lines 2 to 6 only; genormt and the profile stay as they were.
  GK1_Web_Panel_Record r1;
  Init_GK1_Web_Panel(&r1);
  // Set after Init, which would overwrite them, and before the read: the checks below compare
  // against these values.
  r1.Genormt = 0;
  r1.From_Profile = 1;
  Material_Record m;
  Init_Material(&m);
  Plate_Record plate;
  Init_Plate(&plate);
  FILE *f = std::tmpfile();
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  // The first number after the version, 134, must arrive in D_C and the last of that line, 1.1, in
  // Gamma_M0. The material and two plates follow in the order the reader takes them.
  io->fprintf(f, " 1\n 134 9 15 200 2483 1.1\n 0 0 0 0 0 0\n");
  Write_Material(f, &m);
  Write_Plate(f, &plate);
  Write_Plate(f, &plate);
  std::rewind(f);
  ASSERT_EQ(Read_GK1_Web_Panel(f, &r1), 0);
  std::fclose(f);
  // Exact comparison works because the text and the literal convert to the same double.
  EXPECT_EQ(r1.D_C, 134.0);
  EXPECT_EQ(r1.Gamma_M0, 1.1);
  EXPECT_EQ(r1.Genormt, 0);
  EXPECT_EQ(r1.From_Profile, 1);
  // Component 2, version 3: the stiffener but not its distance, the profile or the cope.
  GK2_Web_Compression_Record r2;
  Init_GK2_Web_Compression(&r2);
  r2.D_St = 77;
  r2.C_St = 5;
  FILE *g = std::tmpfile();
  // The 40 that ends the fourth line is the value expected in S_P.
  io->fprintf(g, " 3\n 2483 134 9 0 100 1 1.1 1\n 0 0\n 1 10.7 5 15 18 40\n");
  Write_Material(g, &m);
  Write_Plate(g, &plate);
  io->fprintf(g, " 1 1\n");
  // Changed between the two plate writes, so that a thickness of 12 in Stiffener shows that it
  // came from the second plate.
  plate.T = 12;
  Write_Plate(g, &plate);
  std::rewind(g);
  ASSERT_EQ(Read_GK2_Web_Compression(g, &r2), 0);
  std::fclose(g);
  EXPECT_EQ(r2.Stiffeners, 1);
  EXPECT_EQ(r2.Stiffener.T, 12.0);
  EXPECT_EQ(r2.S_P, 40.0);
  EXPECT_EQ(r2.D_St, 77.0);
  EXPECT_EQ(r2.C_St, 5.0);
}

TEST_F(Text_Blocks, CopyLeavesResultsAtZero)
{
  GK2_Web_Compression_Record a, b;
  Set_GK2_Web_Compression_Defaults(&a);
  // Nonzero results in the source make the zeros expected in b meaningful.
  a.F_C_Wc_Rd = 5;
  a.B_Eff_C_Wc = 6;
  Copy_GK2_Web_Compression(&a, &b);
  EXPECT_EQ(b.F_C_Wc_Rd, 0.0);
  EXPECT_EQ(b.B_Eff_C_Wc, 0.0);
  EXPECT_EQ(b.S_P, a.S_P);
  // b still holds the values of the copy before, so S_P = 0 shows that a null source clears the
  // target. A null target returns 0.
  Copy_GK2_Web_Compression(nullptr, &b);
  EXPECT_EQ(b.S_P, 0.0);
  EXPECT_EQ(Copy_GK2_Web_Compression(&a, nullptr), 0);
}

}  // namespace
