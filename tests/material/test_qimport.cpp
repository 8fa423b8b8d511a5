// Section import: the list of imported sections, the readers of a section text, the exchange,
// conversion and input files against fixtures, the start of the cross-section program through an
// argument vector, and the printouts of a thin-walled and a thick-walled section.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/datafile.h"
#include "base/filenames.h"
#include "material/qimport.h"
#include "material/qimport_geometry.h"
#include "support/files.h"
#include "support/file_limits.h"
#include "support/special_files.h"
#include "thinwall/dwqb.h"
#include "material/section_builder.h"
#include "thinwall/section_code.h"

namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* name) { return Read_File(Test_Data_Path(name)); }

// The names in the folder, which must hold no temporary of a write once it is done.
std::vector<std::string> Names_In(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class QImport_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Refresh_Mode = 1;
    dir_ = Scratch_Path("qimport");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Set_Component_Prefix((dir_ + "/ABCD0815").c_str());
    unsetenv("EXEC");
    Disable_QImport();
    Free_All_QImport_Sections();
    saved_enabled_ = DWQB_Enabled;
  }
  void TearDown() override {
    Free_All_QImport_Sections();
    Disable_QImport();
    unsetenv("EXEC");
    Refresh_Mode = 0;
    DWQB_Enabled = saved_enabled_;
  }
  // An entry read from a fixture through the exchange file.
  QImport_Section_Record* Entry_Of(const char* fixture) {
    Write_File(Get_QImport_Exchange_Path(), Fixture(fixture));
    QImport_Section_Record* e = New_QImport_Section();
    EXPECT_EQ(Read_QImport_Exchange_File(e), 1);
    return e;
  }
  std::string dir_;
  int saved_enabled_ = 0;
};

int Plate_Node(void*, int i, int* number, double* y, double* z) {
  *number = i + 1, *y = 0, *z = i == 0 ? -10 : 10;
  return 1;
}
int Plate_Line(void*, int, int* number, int* a, int* b, double* t) {
  *number = 1, *a = 1, *b = 2, *t = 1;
  return 1;
}

}  // namespace

TEST_F(QImport_Test, TwinTakesOverTheReferences) {
  QImport_Section_Record* a = Entry_Of("qimport_plate.xprt");
  QImport_Section_Record* b = Copy_QImport_Section(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Compare_QImport_Sections(a, b), 0);
  Add_QImport_Section_Ref(a, 2);
  Add_QImport_Section_Ref(b, 1);
  EXPECT_EQ(Find_QImport_Section_Twin(b), a);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  EXPECT_EQ(a->References, 3);
  b = Copy_QImport_Section(a);
  Rename_QImport_Section(b, "anders");
  EXPECT_EQ(Compare_QImport_Sections(a, b), 1);
  EXPECT_EQ(Find_QImport_Section_Twin(b), b);
}

TEST_F(QImport_Test, NumbersCloseUpAfterFreeing) {
  QImport_Section_Record* a = New_QImport_Section();
  QImport_Section_Record* b = New_QImport_Section();
  QImport_Section_Record* c = New_QImport_Section();
  Add_QImport_Section_Ref(a, 1);
  Add_QImport_Section_Ref(c, 1);
  EXPECT_EQ(Get_QImport_Section_Number(c), 3);
  EXPECT_EQ(Get_QImport_Section(0), nullptr);
  EXPECT_EQ(Get_QImport_Section(4), nullptr);
  EXPECT_EQ(Get_QImport_Section(2), b);
  Free_Unused_QImport_Sections();
  EXPECT_EQ(Get_QImport_Section_Number(c), 2);
  EXPECT_EQ(Get_QImport_Section(2), c);
  EXPECT_EQ(Get_QImport_Section_Number(nullptr), 0);
  EXPECT_EQ(Add_QImport_Section_Ref(nullptr, 1), nullptr);
  EXPECT_EQ(Get_QImport_Section_Kind(nullptr), 0);
  EXPECT_EQ(Get_QImport_Section_Name(nullptr), nullptr);
}

TEST_F(QImport_Test, ValuesAreReadOnlyAfterTheValuesLine) {
  QImport_Section_Record* e = Entry_Of("qimport_plate.xprt");
  double v = 0;
  ASSERT_EQ(Get_QImport_Value(e, ".A__", &v), 1);
  EXPECT_DOUBLE_EQ(v, 20);
  EXPECT_EQ(Get_QImport_Value(e, ".CM_", &v), 0);
  QImport_Section_Record* f = New_QImport_Section();
  const char text[] = "\nOBJECT\n1 0 1\n.A__ 5\n";
  Set_QImport_Section_Text(f, text, int(sizeof text - 1));
  EXPECT_EQ(Get_QImport_Value(f, ".A__", &v), 0);
  int n = 0;
  ASSERT_EQ(Find_QImport_Block(e, "NODES", &n), 1);
  EXPECT_EQ(n, 2);
  char line[64];
  EXPECT_STREQ(Read_QImport_Line(line, sizeof line), "1 0 -10");
  // A keyword counts only at the start of a line.
  EXPECT_EQ(Find_QImport_Block(e, "A__", nullptr), 0);
}

TEST_F(QImport_Test, FileNamesTakeFourCharactersOfThePrefix) {
  EXPECT_EQ(std::string(Get_QImport_Exchange_Path()), dir_ + "/ABCDXPRT.TMP");
  EXPECT_EQ(std::string(Get_QImport_Conversion_Path(3)), dir_ + "/ABCD3.TPX");
  EXPECT_EQ(std::string(Get_QImport_Conversion_Path(-1)), dir_ + "/ABCD.TPX");
}

TEST_F(QImport_Test, ExchangeFileWrittenAndReadBack) {
  struct Case {
    const char* name;
    int object;
    const char* head;
  };
  const Case cases[] = {
      {"Ein sehr langer Name mit 30 Zei", 0, "\nOBJECT\n1 1000 1001\n\xAE" "Ein sehr langer Name mit\xAF\n"},
      {"Kurz5", 7, "\nOBJECT\n1 6 7\n\xAEKurz5                   \xAF\n"},
  };
  for (const Case& c : cases) {
    QImport_Write_Request r{c.name, c.object, 2, 1, Plate_Node, Plate_Line, nullptr};
    QImport_Section_Record* e = Write_QImport_Exchange_File(&r);
    ASSERT_NE(e, nullptr);
    std::string expected = std::string(c.head) + "\nNODES 2\n1 0 -10\n2 0 10\n\nLINES 1\n1 1 2 1\n";
    EXPECT_EQ(std::string(e->Text), expected);
    EXPECT_EQ(e->Length, int(expected.size()) + 1);
    EXPECT_EQ(e->Kind, 1);
    EXPECT_EQ(std::strlen(e->Name), 24u);
  }
  QImport_Write_Request bad{"x", 1, 0, 1, Plate_Node, Plate_Line, nullptr};
  EXPECT_EQ(Write_QImport_Exchange_File(&bad), nullptr);
}

TEST_F(QImport_Test, ExtendedExchangeFileAndInputFile) {
  const QImport_Node nodes[2] = {{1, 0, -10}, {2, 0, 10}};
  const QImport_Element elements[1] = {{1, 1, 2, 0, 1.0, 1.5, 0, 90, 45, 0, 0, 0, 0}};
  QImport_FEM_Values values{3, {0.5, 0.25, 0.125}};
  QImport_Section_Record* e = Export_QImport_Section("Platte", 1001, 2, nodes, 1, elements, &values);
  ASSERT_NE(e, nullptr);
  std::string text = e->Text;
  // The values follow the closing number of the element lines without a keyword line: the
  // cross-section program reads them there.
  EXPECT_NE(text.find("\nLINES 1\n1 1 2 1.25\n\nNEWLINES\n1 1 2 0 0 1 1.5 0 0 0 0 0 0 1 90 45 0\n -1\n3 0.5 0.25 0.125\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("FEMVALUES"), std::string::npos);
  // The input file with the program installed carries the element lines (angles in radians);
  // its finite-element line comes from a "FEMVALUES" block, which only the program writes:
  // code 0 with eight zeros.
  std::string exec_dir = dir_ + "/exec";
  fs::create_directories(exec_dir + "/V6-PLAX");
  Write_File(exec_dir + "/V6-PLAX/P.EXE", "");
  Write_File(exec_dir + "/V6-PLAX/Shapedit.exe", "");
  setenv("EXEC", exec_dir.c_str(), 1);
  ASSERT_EQ(Write_QImport_EIN_File(), 1);
  EXPECT_EQ(Read_File(dir_ + "/ABCD0815PLAX.EIN"),
            "\n#Q000001\n 1 1 /\n 'Platte                  ' /\n 2 /\n 1 0.000000 -10.000000 /\n"
            " 2 0.000000 10.000000 /\n 1 /\n 1 1 2 1.250000 /\n 1 /\n"
            " 0 1 1 2 1.000000 1.500000 0.000000 0.000000 0.000000 0.000000 0.000000 1.570796 0.785398 /\n"
            " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n");
}

TEST_F(QImport_Test, InputFileOfThickSectionWritesEveryPolygon) {
  Entry_Of("qimport_thick.xprt");
  Entry_Of("qimport_plate.xprt");
  ASSERT_EQ(Write_QImport_EIN_File(), 1);
  std::string ein = Read_File(dir_ + "/ABCD0815PLAX.EIN");
  EXPECT_EQ(ein.substr(0, 150),
            std::string("\n#Q000001\n 2 0 /\n 'Vollquerschnitt         ' /\n 2 /\n 4 /\n 1 0.000000 0.000000 0.000000 /\n"
                        " 2 10.000000 0.000000 0.000000 /\n 3 10.000000 10.000000 0.000000 /\n")
                .substr(0, 150));
  EXPECT_NE(ein.find(" 3 /\n 8 6.000000 6.000000 0.000000 /\n"), std::string::npos);  // the third polygon
  // Not installed: no element lines; the fixture's two values give code 12.
  EXPECT_NE(ein.find("\n#Q000002\n 1 0 /\n"), std::string::npos);
  EXPECT_NE(ein.find(" 1 1 2 1.000000 /\n -1\n 12 0.500000 0.250000 0.000000"), std::string::npos) << ein;
  EXPECT_EQ(Names_In(dir_), (std::vector<std::string>{"ABCD0815PLAX.EIN", "ABCDXPRT.TMP"}));
}

TEST_F(QImport_Test, ConversionFileRoundTrip) {
  QImport_Section_Record* a = Entry_Of("qimport_plate.xprt");
  QImport_Section_Record* b = Entry_Of("qimport_thick.xprt");
  Add_QImport_Section_Ref(a, 1);
  std::string text_a = a->Text, text_b = b->Text;
  ASSERT_EQ(Write_QImport_Conversion_File(3), 1);
  std::string file = Read_File(dir_ + "/ABCD3.TPX");
  EXPECT_EQ(file.substr(0, 30), "TALVO-PLAX-ConversionFile V.1\n");
  EXPECT_EQ(file.substr(30, 40), "\n@SYNC1@\n1 " + std::to_string(text_a.size() + 1) + " \xAEPlatte 200x10           ");
  EXPECT_EQ(Read_QImport_Conversion_File(3), 2);
  ASSERT_EQ(Count_QImport_Sections(), 2);
  EXPECT_EQ(std::string(Get_QImport_Section(1)->Text), text_a);
  EXPECT_EQ(std::string(Get_QImport_Section(2)->Text), text_b);
  EXPECT_EQ(Get_QImport_Section(2)->Kind, 2);
  EXPECT_EQ(Get_QImport_Section(1)->References, 0);
  EXPECT_STREQ(Get_QImport_Section(2)->Name, "Vollquerschnitt         ");
  EXPECT_EQ(Read_QImport_Conversion_File(4), 0);  // no file: an empty list
}

// The cross-section program's exchange file and the component's conversion file are read only as
// regular files: a named pipe under their names gives no section at once.
TEST_F(QImport_Test, PipeAsExchangeOrConversionFileGivesNothingAtOnce) {
  Make_Named_Pipe(Get_QImport_Exchange_Path());
  EXPECT_EQ(Exit_Code_Within(20, [] {
              QImport_Section_Record* e = New_QImport_Section();
              return Read_QImport_Exchange_File(e);
            }),
            0);
  Make_Named_Pipe(Get_QImport_Conversion_Path(5));
  EXPECT_EQ(Exit_Code_Within(20, [] { return Read_QImport_Conversion_File(5); }), 0);
}

TEST_F(QImport_Test, ConversionFixtures) {
  Write_File(dir_ + "/ABCD1.TPX", Fixture("qimport_no_third_marker.tpx"));
  EXPECT_EQ(Read_QImport_Conversion_File(1), 2);
  EXPECT_EQ(Get_QImport_Section(2)->Kind, 2);
  // A length far beyond the file is refused before anything is allocated.
  Write_File(dir_ + "/ABCD2.TPX", Fixture("qimport_long_length.tpx"));
  EXPECT_EQ(Read_QImport_Conversion_File(2), 0);
}

TEST_F(QImport_Test, ExchangeFileThatIsNotASectionLeavesTheEntryEmpty) {
  const char* bad[] = {"", "\nOBJECT\n1 2\n", "\nOBJECT\n1 2 3\n\xAEzu kurz\xAF\n", "NODES 2\n"};
  for (const char* text : bad) {
    Write_File(Get_QImport_Exchange_Path(), text);
    QImport_Section_Record* e = Entry_Of("qimport_plate.xprt");
    Write_File(Get_QImport_Exchange_Path(), text);
    EXPECT_EQ(Read_QImport_Exchange_File(e), 0);
    EXPECT_EQ(e->Kind, 0);
    EXPECT_EQ(e->Text, nullptr);
    EXPECT_EQ(e->Length, 0);
    EXPECT_STREQ(e->Name, "");
  }
}

TEST_F(QImport_Test, RenameKeepsTheTextLength) {
  QImport_Section_Record* e = Entry_Of("qimport_plate.xprt");
  int length = e->Length;
  EXPECT_EQ(Rename_QImport_Section(e, "Neu"), 1);
  EXPECT_STREQ(e->Name, "Neu                     ");
  EXPECT_EQ(e->Length, length);
  EXPECT_NE(std::string(e->Text).find("\xAENeu                     \xAF"), std::string::npos);
  QImport_Section_Record* f = New_QImport_Section();
  EXPECT_EQ(Rename_QImport_Section(f, "x"), 0);
}

TEST_F(QImport_Test, AvailabilityNeedsTheSwitchAndBothPrograms) {
  std::string exec_dir = dir_ + "/exec";
  fs::create_directories(exec_dir + "/V6-PLAX");
  Write_File(exec_dir + "/V6-PLAX/P.EXE", "");
  setenv("EXEC", exec_dir.c_str(), 1);
  EXPECT_EQ(Is_QImport_Program_Installed(), 0);
  Write_File(exec_dir + "/V6-PLAX/Shapedit.exe", "");
  EXPECT_EQ(Is_QImport_Program_Installed(), 1);
  EXPECT_EQ(Is_QImport_Available(), 0);  // switched off
  Enable_QImport();
  EXPECT_EQ(Is_QImport_Available(), 1);
}

TEST_F(QImport_Test, ProgramMissingReturnsNothing) {
  QImport_Section_Record* e = Entry_Of("qimport_plate.xprt");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_QImport_Program(3, e), nullptr);
  // Four lines in the box: the heading underlined by 21 bytes 0xDF.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[Meldung]\n  INSTALLATIONSFEHLER ?\n  ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀\n  Das Programm V6-PLAX\n"
            "  ist nicht verfügbar.\n");
  setenv("EXEC", dir_.c_str(), 1);
  EXPECT_EQ(Run_QImport_Program(3, nullptr), nullptr);
  EXPECT_EQ(Count_QImport_Sections(), 1);
}

// A stand-in program records its arguments one per line and answers with a section.
TEST_F(QImport_Test, ProgramGetsEachArgumentOnItsOwn) {
  std::string exec_dir = dir_ + "/exec";
  fs::create_directories(exec_dir + "/V6-PLAX");
  std::string program = exec_dir + "/V6-PLAX/P.EXE";
  std::string answer = std::string(TEST_DATA_DIR) + "/qimport_thick.xprt";
  Write_File(program, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + dir_ + "/args\"\ncp \"" + answer +
                         "\" \"$1\"\n");
  chmod(program.c_str(), 0755);
  setenv("EXEC", exec_dir.c_str(), 1);
  Set_QImport_Caller_Name("Mein Programm; rm -rf x");
  QImport_Section_Record* given = Entry_Of("qimport_plate.xprt");
  QImport_Section_Record* e = Run_QImport_Program(1, given);
  Set_QImport_Caller_Name("V6-RAUM");
  ASSERT_EQ(e, given);
  EXPECT_EQ(e->Kind, 2);
  EXPECT_EQ(Read_File(dir_ + "/args"), dir_ + "/ABCDXPRT.TMP\nMein Programm; rm -rf x\n1\n0\n");
}

TEST_F(QImport_Test, ThickSectionPrintsItsValues) {
  QImport_Section_Record* e = Entry_Of("qimport_thick.xprt");
  FILE* f = std::tmpfile();
  Print_QImport_Thick_Section(f, e);
  EXPECT_EQ(File_Bytes(f),
            "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"
            " importiert aus dem Programm \xCEH\xCE_V6-PLAX\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
            " 1 0 -1 -1 0\n Kennwerte\n"
            "     Querschnittsfl\x84" "che         A   =        96.00 cm\xCE/2\xCEr\n"
            "     Hauptachsenwinkel          \xBA   =         0.00 \xF8\n"
            "     Tr\x84gheitsmoment            I\xCE\\\xC1\xCEr  =       820.50 cm\xCE/4\xCEr\n"
            "     Tr\x84gheitsmoment            I\xCE\\\xD3\xCEr  =       815.25 cm\xCE/4\xCEr\n"
            "     Widerstandsmoment          W\xC1+ =       164.10 cm\xCE/3\xCEr\n"
            "     Widerstandsmoment          W\xC1- =       164.10 cm\xCE/3\xCEr\n"
            "#END_OF_TEXT\n");
  std::fclose(f);
}

TEST_F(QImport_Test, MarkedEntriesArePrinted) {
  QImport_Section_Record* a = Entry_Of("qimport_thick.xprt");
  Entry_Of("qimport_thick.xprt");
  Clear_QImport_Print_Marks();
  Mark_QImport_Section(a);
  FILE* f = std::tmpfile();
  EXPECT_EQ(Print_QImport_Sections(f, 0), 1);
  std::fclose(f);
}

// The plate 20 cm × 1 cm: D = 1, E = 21, margin Z = √(22²/4 + 21/2) − 11 = 0.46733, so the sketch
// is 9 cm high and 9·1.46733/21.46733 = 0.61517 cm wide (left margin 2.11517 cm), its size value
// 1710·0.61517·9 = 9467 and its unit s = 10·D/width = 23.85 (node labels 4.77 mm to the left).
TEST_F(QImport_Test, ThinSectionSketchAndTables) {
  QImport_Section_Record* e = Entry_Of("qimport_plate.xprt");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Print_QImport_Thin_Section(f, e, 0), 1);
  std::string text = File_Bytes(f);
  std::fclose(f);
  EXPECT_EQ(text, Fixture("qimport_plate_print.txt"));
  EXPECT_NE(text.find("\n9467\n7.336725 -7.336725 107.336725 -107.336725\n"), std::string::npos);
  EXPECT_NE(text.find("#SETMARGINS\n257 2.115172 0\n"), std::string::npos);
  EXPECT_NE(text.find(" 9 -4.770521 -102.385261 -4.770521 -102.385261 210 \xAE 1  \xAF\n"), std::string::npos);
}

// 20 cm × 10 cm (lines of no thickness): Z = √(30²/4 + 100) − 15 = 3.02776; D/E = 23.028/13.028 > 7/9
// gives width 7 cm and left margin 8.5; turned, height 9 and width 9·13.02776/23.02776 = 5.091673 cm.
TEST_F(QImport_Test, SketchSizeFollowsTheAspect) {
  struct Case {
    const char* nodes;
    const char* margin;
  };
  const Case cases[] = {{"1 0 0\n2 20 0\n3 0 10\n", "#SETMARGINS\n257 8.500000 0\n"},
                        {"1 0 0\n2 10 0\n3 0 20\n", "#SETMARGINS\n257 6.591673 0\n"}};
  for (const Case& c : cases) {
    QImport_Section_Record* e = New_QImport_Section();
    std::string text = std::string("\nNODES 3\n") + c.nodes + "\nLINES 3\n1 1 2 0\n2 1 3 0\n3 2 2 0\n";
    Set_QImport_Section_Text(e, text.c_str(), int(text.size()));
    FILE* f = std::tmpfile();
    ASSERT_EQ(Print_QImport_Thin_Section(f, e, QIMPORT_PRINT_NO_HEADING), 1);
    std::string out = File_Bytes(f);
    std::fclose(f);
    EXPECT_NE(out.find(c.margin), std::string::npos) << out;
    EXPECT_EQ(out.find("Sonderquerschnitt"), std::string::npos);
    // The line of no length is listed but neither drawn nor numbered.
    EXPECT_NE(out.find("\xCE" "b   3\xCEr     2    2    0.0\n"), std::string::npos);
    EXPECT_EQ(out.find("\xAE" "3 \xAF"), std::string::npos);
  }
  QImport_Section_Record* bad = New_QImport_Section();
  const char unknown[] = "\nNODES 1\n1 0 0\nLINES 1\n1 1 9 1\n";
  Set_QImport_Section_Text(bad, unknown, int(sizeof unknown - 1));
  FILE* f = std::tmpfile();
  EXPECT_EQ(Print_QImport_Thin_Section(f, bad, 0), 0);
  EXPECT_EQ(File_Bytes(f), "");
  std::fclose(f);
}

// Every length that reaches a printed outline lies within the thin-walled engine's bound of 1e14 cm,
// the bound the section's readers hold: a line thickness or a coordinate beyond it (whose square
// left the double range and gave the sketch a size no int holds) ends the print without output, as
// a missing block does; at the bound the sketch is drawn.
TEST_F(QImport_Test, SketchOfLengthsBeyondTheBoundIsNotDrawn) {
  const struct {
    const char* Nodes;
    const char* Thickness;
    int Printed;
  } cases[] = {{"1 0 0\n2 10 0\n", "1e154", 0},
               {"1 0 0\n2 10 0\n", "1e300", 0},
               {"1 0 0\n2 10 0\n", "1.0000001e14", 0},
               {"1 0 0\n2 -2e14 0\n", "1", 0},
               {"1 0 0\n2 1e14 0\n", "1e14", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Nodes) + c.Thickness);
    QImport_Section_Record* e = New_QImport_Section();
    const std::string text = std::string("\nNODES 2\n") + c.Nodes + "\nLINES 1\n1 1 2 " + c.Thickness + "\n";
    Set_QImport_Section_Text(e, text.c_str(), int(text.size()));
    FILE* f = std::tmpfile();
    EXPECT_EQ(Print_QImport_Thin_Section(f, e, QIMPORT_PRINT_NO_HEADING), c.Printed);
    const std::string out = File_Bytes(f);
    std::fclose(f);
    EXPECT_EQ(out.empty(), c.Printed == 0);
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_EQ(out.find("inf"), std::string::npos);
  }
}

// The values variant draws the outline the engine computes from the element lines: a fillet radius
// of 1e154 to 1e300 there made the engine's fillet NaN (inf - inf) and its count of arc points an
// int of NaN. Radii beyond the bound give no outline model; the print falls back to the sketch of
// nodes and lines, which holds only finite numbers.
TEST_F(QImport_Test, FilletRadiiBeyondTheBoundFallBackToTheSketch) {
  Enable_QImport();
  const std::string plate = Fixture("qimport_plate.xprt");
  for (const char* radius : {"1e154", "1e200", "1e300", "1.0000001e14"}) {
    SCOPED_TRACE(radius);
    Free_All_QImport_Sections();
    const size_t at = plate.find("NEWLINES\n");
    ASSERT_NE(at, std::string::npos);
    const size_t first = plate.find('\n', at) + 1, end = plate.find('\n', first);
    std::vector<std::string> words;
    for (size_t i = first; i < end;) {
      const size_t blank = std::min(plate.find(' ', i), end);
      words.push_back(plate.substr(i, blank - i));
      i = blank + 1;
    }
    ASSERT_GE(words.size(), 13u);
    words[9] = radius;  // the first fillet radius of the element line
    std::string line;
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    Write_File(Get_QImport_Exchange_Path(), plate.substr(0, first) + line + plate.substr(end));
    QImport_Section_Record* e = New_QImport_Section();
    ASSERT_EQ(Read_QImport_Exchange_File(e), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Print_QImport_Thin_Section_Values(f, e, QIMPORT_PRINT_MM | QIMPORT_PRINT_SHEAR_CENTRE), 1);
    const std::string out = File_Bytes(f);
    std::fclose(f);
    EXPECT_NE(out.find("Punktkoordinaten"), std::string::npos);
    EXPECT_EQ(out.find("Querschnittsbreite"), std::string::npos);
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_EQ(out.find("inf"), std::string::npos);
  }
}

// The values variant: the plate's outline 1 × 20 cm in a box 0.225 cm wide and 4.5 cm high
// (scale 0.225); b = 10 mm, h = 200 mm.
TEST_F(QImport_Test, ThinSectionValues) {
  Enable_QImport();
  QImport_Section_Record* e = Entry_Of("qimport_plate.xprt");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Print_QImport_Thin_Section_Values(f, e, QIMPORT_PRINT_MM | QIMPORT_PRINT_SHEAR_CENTRE), 1);
  std::string text = File_Bytes(f);
  std::fclose(f);
  EXPECT_EQ(text, Fixture("qimport_plate_values.txt"));
  // The outline as the section sketches write it, mirrored and with z upwards: node a of the
  // plate (y = 0.5 cm from its side, z = 0) at X = 0.5·0.225 = 0.1125, Y = 20·0.225 = 4.5.
  EXPECT_NE(text.find("-1\n0.000000 0.225000 0.000000 4.500000\n  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n"
                      " 20 33\n 60\n 18 6\n 0.112500 4.500000\n"),
            std::string::npos);
  EXPECT_NE(text.find(" Querschnittsbreite/h\x94he:  b = 10.0 mm, h = 200.0 mm\n"), std::string::npos);
}

// A count beyond the lines of the text writes only what the text holds (no endless file).
TEST_F(QImport_Test, InputFileStopsWhereTheTextEnds) {
  QImport_Section_Record* e = New_QImport_Section();
  e->Kind = 1;
  const char text[] = "\nLINES 2000000000\n1 1 2 1\n\nNODES 2000000000\n1 0 0\n";
  Set_QImport_Section_Text(e, text, int(sizeof text - 1));
  ASSERT_EQ(Write_QImport_EIN_File(), 1);
  std::string ein = Read_File(dir_ + "/ABCD0815PLAX.EIN");
  EXPECT_LT(ein.size(), 400u);
  EXPECT_NE(ein.find(" 2000000000 /\n 1 0.000000 0.000000 /\n 2000000000 /\n"), std::string::npos) << ein;
}

TEST_F(QImport_Test, NameWithANulByteIsRefused) {
  std::string text = std::string("\nOBJECT\n1 2 3\n\xAE") + std::string("abc\0defghijklmnopqrstuvwx", 24) + "\xAF\n";
  Write_File(Get_QImport_Exchange_Path(), text);
  QImport_Section_Record* e = New_QImport_Section();
  EXPECT_EQ(Read_QImport_Exchange_File(e), 0);
  EXPECT_EQ(e->Kind, 0);
}

TEST_F(QImport_Test, ConversionFileIsReplacedWhole) {
  Entry_Of("qimport_plate.xprt");
  ASSERT_EQ(Write_QImport_Conversion_File(5), 1);
  std::string first = Read_File(dir_ + "/ABCD5.TPX");
  Entry_Of("qimport_thick.xprt");
  ASSERT_EQ(Write_QImport_Conversion_File(5), 1);
  EXPECT_GT(Read_File(dir_ + "/ABCD5.TPX").size(), first.size());
  EXPECT_EQ(Names_In(dir_), (std::vector<std::string>{"ABCD5.TPX", "ABCDXPRT.TMP"}));
  // A file that cannot be created keeps the old one.
  Free_All_QImport_Sections();
  Entry_Of("qimport_thick.xprt");
  {
    const No_More_Files limit;
    EXPECT_EQ(Write_QImport_Conversion_File(5), 0);
  }
  EXPECT_GT(Read_File(dir_ + "/ABCD5.TPX").size(), first.size());
}

// The element count of each entry is its own, not the count of the block read last.
TEST_F(QImport_Test, ElementCountIsTheEntrysOwn) {
  QImport_Section_Record* e = New_QImport_Section();
  e->Kind = 1;
  const char text[] = "\nNODES 2\n1 0 0\n2 0 10\n\nLINES 3\n1 1 2 1\n2 1 2 1\n3 1 2 1\n\nNEWLINES\n"
                      "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n";
  Set_QImport_Section_Text(e, text, int(sizeof text - 1));
  std::string exec_dir = dir_ + "/exec";
  Write_File(exec_dir + "/V6-PLAX/P.EXE", "");
  Write_File(exec_dir + "/V6-PLAX/Shapedit.exe", "");
  setenv("EXEC", exec_dir.c_str(), 1);
  ASSERT_EQ(Write_QImport_EIN_File(), 1);
  std::string ein = Read_File(dir_ + "/ABCD0815PLAX.EIN");
  EXPECT_NE(ein.find(" 3 1 2 1.000000 /\n 1 /\n 0 1 1 2 "), std::string::npos) << ein;
}

// A block whose text is cut short by the end of the file keeps what was read, terminated.
TEST_F(QImport_Test, ConversionTextEndsAtWhatWasRead) {
  std::string file = std::string("TALVO-PLAX-ConversionFile V.1\n\n@SYNC1@\n1 60 \xAE") + "Kurz                    " +
                     "\xAF" + "\nOBJECT\n";
  Write_File(dir_ + "/ABCD6.TPX", file);
  ASSERT_EQ(Read_QImport_Conversion_File(6), 1);
  QImport_Section_Record* e = Get_QImport_Section(1);
  EXPECT_EQ(std::string(e->Text), "\nOBJECT\n");
  EXPECT_EQ(e->Length, 9);
}

namespace {

// Builds the imported section "#Q000001" of an open input file into the thin-walled model, its
// messages into the message file when one is given.
int Build_Imported(FILE* f, FILE* messages = nullptr) {
  Section_Code_Record code{};
  code.Shape_Code = 99;
  Section_Name_Record name;
  std::memset(&name, ' ', sizeof name);
  std::memcpy(name.Name, "#Q000001", 8);
  Invalidate_Section_Cache();
  return Build_Section_Model_Default(&code, &name, nullptr, 1, f, messages);
}

// The program files a test needs for the import to count as installed.
void Install_Program(const std::string& dir) {
  Write_File(dir + "/exec/V6-PLAX/P.EXE", "");
  Write_File(dir + "/exec/V6-PLAX/Shapedit.exe", "");
  setenv("EXEC", (dir + "/exec").c_str(), 1);
}

}  // namespace

// A plate 20 cm high exported with its element values, answered by the cross-section program with
// its "FEMVALUES" block, comes back through the input file into the thin-walled model: the
// element's thicknesses, end-cut rotations (30° and −15° in radians) and fillet radii, and I_T,
// I_w and the warping values as given values (code 44: a1, a2, a5 … a10).
TEST_F(QImport_Test, ExtendedPartReachesTheThinWalledModel) {
  const QImport_Node nodes[2] = {{1, 0, -10}, {2, 0, 10}};
  const QImport_Element elements[1] = {{1, 1, 2, 0, 1.2, 0.8, 0, 30, -15, 0.1, 0.2, 0.3, 0.4}};
  QImport_Section_Record* e = Export_QImport_Section("Platte", 1001, 2, nodes, 1, elements, nullptr);
  ASSERT_NE(e, nullptr);
  Write_File(Get_QImport_Exchange_Path(), std::string(e->Text) + "FEMVALUES\n10 4.5 12 99 99 11 0.5 -0.25 3 7 8\n");
  ASSERT_EQ(Read_QImport_Exchange_File(e), 1);
  Install_Program(dir_);
  Enable_QImport();
  ASSERT_EQ(Write_QImport_EIN_File(), 1);
  FILE* f = Open_QImport_EIN_File("r");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Build_Imported(f), 0);
  std::fclose(f);
  const DWQB_Line_Record* l = First_DWQB_Line();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Kind, 0);
  EXPECT_NEAR(l->T_A, 1.2, 1e-6);
  EXPECT_NEAR(l->T_B, 0.8, 1e-6);
  EXPECT_NEAR(l->Rot_A, 30 * M_PI / 180, 1e-6);
  EXPECT_NEAR(l->Rot_B, -15 * M_PI / 180, 1e-6);
  EXPECT_NEAR(l->R_A_Left, 0.1, 1e-6);
  EXPECT_NEAR(l->R_A_Right, 0.2, 1e-6);
  EXPECT_NEAR(l->R_B_Left, 0.3, 1e-6);
  EXPECT_NEAR(l->R_B_Right, 0.4, 1e-6);
  EXPECT_EQ(DWQB_Exchange.Options & 0x2C, 0x2C);
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  EXPECT_NEAR(r[DWQB_I_T], 4.5, 1e-9);  // given, not the computed ∫t³/3 ds
}

// The extended part is read only when the import is available and the flag asks for it; then a
// record that does not hold what it must makes the build fail.
TEST_F(QImport_Test, ExtendedPartOfTheInputFile) {
  const std::string head = "#Q000001\n 1 1\n 'Platte'\n 2\n 1 0 -10\n 2 0 10\n 1\n 1 1 2 1.0\n";
  const std::string element = " 0 1 1 2 1.2 0.8 0 0 0 0 0 0 0\n";
  struct Case {
    const char* what;
    bool enabled;
    std::string rest;
    int result;
    double t_a;   // thickness at node a of the line built
    int options;  // given-value bits
    double area;  // cm²: (t_a + t_b)/2 · 20; a line of kind 1 carries none
  } cases[] = {
      {"import switched off: the part is left unread", false, " 1\n" + element + " 4 5.5\n", 0, 1.0, 0, 20},
      {"flags 4 and 8 with their values", true, " 1\n" + element + " 12 5.5 9\n", 0, 1.2, 0x0C, 20},
      {"flag 8 without its value", true, " 1\n" + element + " 8 5.5\n", 0, 1.2, 0, 20},
      {"flag 0x20 needs all eight values", true, " 1\n" + element + " 32 1 2 3 4 5 6 7\n", 0, 1.2, 0, 20},
      {"no element records", true, " 0\n 4 5.5\n", 0, 1.0, 0x04, 20},
      {"a line of kind 1", true, " 1\n 1 1 1 2 1.2 0.8 0 0 0 0 0 0 0\n 0\n", 0, 1.2, 0, 0},
      {"more element records than lines", true, " 2\n" + element + element + " 4 5.5\n", SECTION_BUILD_IMPORT_FAILED,
       0, 0, 0},
      {"an element record of twelve values", true, " 1\n 0 1 1 2 1.2 0.8 0 0 0 0 0 0\n 4 5.5\n",
       SECTION_BUILD_IMPORT_FAILED, 0, 0, 0},
      {"no flag line", true, " 1\n" + element, SECTION_BUILD_IMPORT_FAILED, 0, 0, 0},
  };
  Install_Program(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Disable_QImport();
    if (c.enabled) Enable_QImport();
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs((head + c.rest).c_str(), f);
    ASSERT_EQ(Build_Imported(f), c.result);
    std::fclose(f);
    if (c.result != 0) continue;
    ASSERT_NE(First_DWQB_Line(), nullptr);
    EXPECT_NEAR(First_DWQB_Line()->T_A, c.t_a, 1e-6);
    EXPECT_EQ(DWQB_Exchange.Options & 0x3E, c.options);
    EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], c.area, 1e-6);
    EXPECT_EQ(First_DWQB_Line()->Kind, c.area > 0 ? 0 : 1);
    if (c.options & 0x4) {
      EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_I_T], 5.5, 1e-9);
    }
  }
}

// Lengths beyond 1e14 cm (1e15 mm) refuse the section with a message that names the section, the
// line after its marker and the value: the engine squares coordinates, thicknesses and arc rises,
// and a square beyond the double range gives NaN. The given section values are bounded by the
// same length to their power (I_w in cm⁶: 1e84).
TEST_F(QImport_Test, ValuesBeyondTheLengthBoundRefuseTheSection) {
  const std::string nodes = " 2\n 1 0 -10\n 2 0 10\n";
  const std::string line = " 1\n 1 1 2 1.0\n";
  const std::string element = " 1\n 0 1 1 2 1.2 0.8 0 0 0 0 0 0 0\n";
  struct Case {
    std::string record;
    const char* message;  // cp850
  } cases[] = {
      {" 1 0\n 'x'\n 2\n 1 0 1e308\n 2 0 10\n" + line,
       " V6-PLAX-Profil #Q000001, Zeile 4: der Wert 1e+308 liegt au\xE1" "erhalb von \xF1" "1e+14 cm.\n"},
      {" 1 0\n 'x'\n" + nodes + " 1\n 1 1 2 -1e308\n",
       " V6-PLAX-Profil #Q000001, Zeile 7: der Wert -1e+308 liegt au\xE1" "erhalb von \xF1" "1e+14 cm.\n"},
      {" 1 1\n 'x'\n" + nodes + line + " 1\n 0 1 1 2 1.2 0.8 1e300 0 0 0 0 0 0\n 4 5.5\n",
       " V6-PLAX-Profil #Q000001, Zeile 9: der Wert 1e+300 liegt au\xE1" "erhalb von \xF1" "1e+14 cm.\n"},
      {" 1 1\n 'x'\n" + nodes + line + element + " 12 5.5 1e90\n",
       " V6-PLAX-Profil #Q000001, Zeile 10: der Wert 1e+90 liegt au\xE1" "erhalb von \xF1" "1e+84.\n"},
  };
  Install_Program(dir_);
  Enable_QImport();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    FILE* f = std::tmpfile();
    FILE* msg = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(msg, nullptr);
    std::fputs(("#Q000001\n" + c.record).c_str(), f);
    EXPECT_EQ(Build_Imported(f, msg), SECTION_BUILD_IMPORT_FAILED);
    EXPECT_EQ(File_Bytes(msg), c.message);
    std::fclose(f);
    std::fclose(msg);
  }
  // A member as long as 1e14 cm is still read.
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fputs(("#Q000001\n 1 0\n 'x'\n 2\n 1 0 0\n 2 0 1e14\n" + line).c_str(), f);
  EXPECT_EQ(Build_Imported(f), 0);
  std::fclose(f);
}

// A name of 24 bytes as the cross-section program writes it (cp850) whose last byte is 0xC2 ("┬"):
// 0xC2 and the closing 0xAF are no UTF-8 character to be converted, the entry comes back whole.
// A name with 0xC3 0x84 ("├ä") keeps both bytes as well.
TEST_F(QImport_Test, NamesKeepTheirBytesThroughTheConversionFile) {
  const std::string names[] = {std::string(23, 'Q') + "\xC2", "Winkel \xC3\x84 " + std::string(14, 'x')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Free_All_QImport_Sections();
    Write_File(Get_QImport_Exchange_Path(), "\nOBJECT\n1 2 3\n\xAE" + name + "\xAF\nNODES 2\n1 0 0\n2 0 10\n\nLINES 1\n1 1 2 1\n");
    QImport_Section_Record* e = New_QImport_Section();
    ASSERT_EQ(Read_QImport_Exchange_File(e), 1);
    ASSERT_EQ(std::string(e->Name), name);
    ASSERT_EQ(Write_QImport_Conversion_File(7), 1);
    EXPECT_NE(Read_File(dir_ + "/ABCD7.TPX").find("\xAE" + name + "\xAF"), std::string::npos);
    ASSERT_EQ(Read_QImport_Conversion_File(7), 1);
    EXPECT_EQ(std::string(Get_QImport_Section(1)->Name), name);
  }
}

// Coordinates and thicknesses that are no finite number refuse the section: in the input file of
// the thin-walled builder, in the geometry of the printout and among the values of the entry.
TEST_F(QImport_Test, NonFiniteCoordinatesAreRefused) {
  const char* const nodes[] = {" 2 nan 10\n", " 2 0 inf\n", " 2 0 1e39\n", " 2 -nan 0\n"};
  for (const char* node : nodes) {
    SCOPED_TRACE(node);
    const std::string ein = std::string("#Q000001\n 1 0\n 'Platte'\n 2\n 1 0 -10\n") + node + " 1\n 1 1 2 1.0\n";
    FILE* f = File_With(ein);
    EXPECT_NE(Build_Imported(f), 0);
    std::fclose(f);
  }
  FILE* f = File_With("#Q000001\n 1 0\n 'Platte'\n 2\n 1 0 -10\n 2 0 10\n 1\n 1 1 2 nan\n");
  EXPECT_NE(Build_Imported(f), 0);
  std::fclose(f);
  f = File_With("#Q000001\n 1 0\n 'Platte'\n 2\n 1 0 -10\n 2 0 10\n 1\n 1 1 2 1.0\n");
  EXPECT_EQ(Build_Imported(f), 0);  // the same section with numbers is built
  std::fclose(f);

  QImport_Section_Record* e = New_QImport_Section();
  e->Kind = 1;
  const char text[] = "\nNODES 2\n1 0 nan\n2 0 10\n\nLINES 1\n1 1 2 1\n\nVALUES\n.EY_nan\n.A__ 12\n";
  Set_QImport_Section_Text(e, text, int(sizeof text - 1));
  std::vector<QImport_Thin_Node> thin_nodes;
  std::vector<QImport_Thin_Line> thin_lines;
  EXPECT_FALSE(Read_QImport_Thin_Geometry(e, thin_nodes, thin_lines));
  double value = -1;
  EXPECT_EQ(Get_QImport_Value(e, ".EY_", &value), 0);
  EXPECT_EQ(Get_QImport_Value(e, ".A__", &value), 1);
  EXPECT_EQ(value, 12.0);
}

// An entry whose text is empty still has a text: the program gets it as an empty exchange file.
TEST_F(QImport_Test, EmptyTextIsHandedOverAsAnEmptyFile) {
  std::string exec_dir = dir_ + "/exec";
  fs::create_directories(exec_dir + "/V6-PLAX");
  std::string program = exec_dir + "/V6-PLAX/P.EXE";
  Write_File(program, "#!/bin/sh\nif [ -e \"$1\" ]; then wc -c < \"$1\"; else echo none; fi > \"" + dir_ + "/seen\"\n");
  chmod(program.c_str(), 0755);
  setenv("EXEC", exec_dir.c_str(), 1);
  QImport_Section_Record* e = New_QImport_Section();
  e->Kind = 1;
  ASSERT_EQ(Set_QImport_Section_Text(e, "", 0), 1);
  ASSERT_EQ(e->Length, 1);
  // A kind the mask does not take is not handed over.
  EXPECT_EQ(Run_QImport_Program(2, e), e);
  EXPECT_EQ(Read_File(dir_ + "/seen"), "none\n");
  EXPECT_EQ(Run_QImport_Program(1, e), e);
  EXPECT_EQ(Read_File(dir_ + "/seen"), "0\n");
}
