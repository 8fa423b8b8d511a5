// Section text format: round trip, named laws, base laws, refusals of bad input, the dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "xmasque_test_sections.h"

namespace {

// Returns what the writer, or the dump passed as how, puts into a temporary file. The two calls
// need an if because the writer returns a value and the dump functions do not.
std::string Written(const XMASQUE_Section_Record* s, void (*how)(FILE*, const XMASQUE_Section_Record*) = nullptr) {
  FILE* f = std::tmpfile();
  if (how) how(f, s);
  else Write_XMASQUE_Section(f, s);
  // A stream must be repositioned between writing and reading; this also takes it back to the
  // first byte.
  std::rewind(f);
  std::string text;
  // c is an int so that EOF stays distinct from every byte value, including those above 0x7F that
  // mark the law names.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// The caller owns the section returned, which is null when the reader refuses the text.
XMASQUE_Section_Record* Read_Text(const std::string& text) {
  FILE* f = std::tmpfile();
  // Writing by size and not as a C string lets a text contain NUL bytes.
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  XMASQUE_Section_Record* s = Read_XMASQUE_Section(f);
  std::fclose(f);
  return s;
}

// One of each group type, a named law and a law with a base law.
XMASQUE_Section_Record* Mixed_Section() {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(4, 0);
  // 0x8000 in the type word marks a named law and the low part is the type, so 32769 appears in
  // the text.
  XMASQUE_Law_Record* c = Create_XMASQUE_Law(-3037, 0x8000 + 1, "C30/37", &Find_XMASQUE_Named_Law("C30/37")->Params);
  Add_XMASQUE_Law(s, c);
  XMASQUE_Law_Record* steel = Add_Steel_Law(s, 235);
  XMASQUE_Law_Record* based = Create_XMASQUE_Law(3, 2, nullptr, &steel->Params);
  Add_XMASQUE_Law(s, based);
  // The base is a law of the same section and is added before the law that refers to it. The text
  // can then name it by its number.
  Set_XMASQUE_Base_Law(based, steel, 0.25);
  Add_Rectangle(s, c, 1, 0, 0, 0.3, 0.5);
  XMASQUE_Node_Record* a = Create_XMASQUE_Node(20, 0.05, 0.05);
  XMASQUE_Node_Record* b = Create_XMASQUE_Node(21, 0.25, 0.05);
  Add_XMASQUE_Node(s, a);
  Add_XMASQUE_Node(s, b);
  XMASQUE_Group_Record* bars = Create_XMASQUE_Point_Group(2, steel);
  Add_XMASQUE_Group(s, bars);
  Add_XMASQUE_Group_Point(bars, a, 0.000314159);
  // The negative radius makes the circle a hole, so the sign has to survive the round trip.
  XMASQUE_Group_Record* circle = Create_XMASQUE_Circle_Group(3, based, b, -0.01);
  Add_XMASQUE_Group(s, circle);
  // The rectangle has already added four edges, so this one has index 4. Its sagitta of 0.02 makes
  // it type 1.
  XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(30, a, b, 0.02);
  Add_XMASQUE_Edge(s, e);
  XMASQUE_Group_Record* line = Create_XMASQUE_Line_Group(4, steel);
  Add_XMASQUE_Group(s, line);
  Add_XMASQUE_Group_Line(line, e, 0.008);
  return s;
}

}  // namespace

// Equal texts show that nothing written is lost. Equal dumps go further, as they also show
// internal numbers and reference counts, which the reader has to rebuild.
TEST(XmasqueText, RoundTripKeepsObjectsNumbersAndReferences) {
  XMASQUE_Section_Record* s = Mixed_Section();
  std::string text = Written(s);
  XMASQUE_Section_Record* r = Read_Text(text);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Written(r), text);
  EXPECT_EQ(Written(r, Dump_XMASQUE_Section), Written(s, Dump_XMASQUE_Section));
  EXPECT_EQ(Count_XMASQUE_Groups(r), 4);
  // The base must point to the law inside the section just read, not to the one in s.
  EXPECT_EQ(Get_XMASQUE_Law(r, 2)->Base, Get_XMASQUE_Law(r, 1));
  EXPECT_DOUBLE_EQ(Get_XMASQUE_Law(r, 2)->Base_Factor, 0.25);
  EXPECT_EQ(Get_XMASQUE_Edge(r, 4)->Type, 1);
  // The named law is written without parameters and read back from the table.
  EXPECT_NE(text.find("-3037 1\n32769 \xAE" "C30/37\xAF\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(Get_XMASQUE_Law(r, 0)->Params.BetaD, 17500);
  Free_XMASQUE_Section(s);
  Free_XMASQUE_Section(r);
}

TEST(XmasqueText, TypeWordsBaseLinesAndHexadecimal) {
  // The head announces two laws but holds only the first, so a second one must follow. The
  // literals are split after \xAE because a hexadecimal escape would otherwise swallow the a that
  // follows it.
  const std::string head = "Q 1 1\n0\n0\n2\nM 5 1\n1 \xAE" "a\xAF\n 1 1 -1 1 5 0 1 0 0 0\n";
  // 8388609 is 0x800000 + 1. The high bit announces a closing line with factor and base number,
  // here 0.5 and law 1. It is dropped on reading, which leaves type word 1.
  XMASQUE_Section_Record* r = Read_Text(head + "M 6 2\n8388609 \xAE" "b\xAF\n 1 1 -1 1 5 0 1 0 0 0\n 0.5 1\n0\n");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Get_XMASQUE_Law(r, 1)->Type_Word, 1);
  EXPECT_EQ(Get_XMASQUE_Law(r, 1)->Base, Get_XMASQUE_Law(r, 0));
  EXPECT_EQ(Get_XMASQUE_Refs(Get_XMASQUE_Law(r, 0)), 1);
  Free_XMASQUE_Section(r);
  // 0x8002 is 32770, a named law of type 2. Unlike the bit for a base line, the bit for a named
  // law stays in the type word. No parameter line follows, as the values come from the table.
  r = Read_Text("Q 1 1\n0\n0\n1\nM 5 1\n0x8002 \xAE" "BSt 500 S\xAF\n0\n");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Get_XMASQUE_Law(r, 0)->Type_Word, 32770);
  EXPECT_DOUBLE_EQ(Get_XMASQUE_Law(r, 0)->Params.BetaZ, 500000);
  Free_XMASQUE_Section(r);
}

TEST(XmasqueText, InconsistentOrUnboundedInputIsRefused) {
  // The only node has number 1, so the edge that refers to node 7 cannot be resolved. In the same
  // way the base line asks for law 4 where only law 1 exists, and the group asks for law 3 where
  // there is none.
  const std::string nodes = "Q 1 1\n1\nN 1 1\n0 0\n";
  const std::string cases[] = {
      nodes + "1\nE 1 2\n0 1 7 0\n0\n0\n",                                    // edge to a missing node
      "Q 1 1\n0\n0\n1\nM 5 1\n32769 \xAE" "C31/37\xAF\n0\n",                  // unknown named law
      "Q 1 1\n0\n0\n1\nM 5 1\n8388609 \xAE" "b\xAF\n 1 1 -1 1 5 0 1 0 0 0\n 0.5 4\n0\n",  // missing base law
      nodes + "0\n0\n1\nG 1 2\n0 3\n",                                         // group with a missing law
      "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ 1 1\n0\n0\n0\n0\n",  // long tag
      "Q 1 1\n0\n0\n1\nM 5 1\n1 \xAE" + std::string(200, 'x') + "\xAF\n 1 1 -1 1 5 0 1 0 0 0\n0\n",  // long name
      "Q 1 1\n0\n0\n1\nM 5 1\n1 \xAE" "offen\n",                                // name without closing mark
      nodes + "0\n0\n",                                                        // cut short
      std::string("Q 1 1\n0\n0\n1\nM 5 1\n1 \xAE\0a\xAF\n 1 1 -1 1 5 0 1 0 0 0\n0\n", 36),  // NUL in name
  };
  // A refusal gives null and never a partly filled section. The text is printed on failure to tell
  // which case it was.
  for (const std::string& text : cases) EXPECT_EQ(Read_Text(text), nullptr) << text;
}

TEST(XmasqueText, EmptyLawNameIsWrittenAsUnnamed) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  Add_Steel_Law(s, 235)->Name[0] = '\0';
  std::string text = Written(s);
  EXPECT_NE(text.find("2 \xAE???\xAF\n"), std::string::npos);
  XMASQUE_Section_Record* r = Read_Text(text);
  ASSERT_NE(r, nullptr);
  // Writing the section read back gives the same text, so the placeholder does not change on
  // further round trips.
  EXPECT_EQ(Written(r), text);
  Free_XMASQUE_Section(s);
  Free_XMASQUE_Section(r);
}

TEST(XmasqueText, DumpOfASmallSection) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(7, 0);
  XMASQUE_Law_Record* law = Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 S"));
  // The dump prints reference counts. Starting from 0, the law shows R1 for the point group alone,
  // whatever count came with the clone.
  law->Header.Refs = 0;
  Add_XMASQUE_Law(s, law);
  XMASQUE_Node_Record* n = Create_XMASQUE_Node(1, 0.1, -0.2);
  Add_XMASQUE_Node(s, n);
  XMASQUE_Group_Record* g = Create_XMASQUE_Point_Group(2, law);
  Add_XMASQUE_Group(s, g);
  Add_XMASQUE_Group_Point(g, n, 0.0002);
  // Brackets hold the internal number and the reference count. Numbers follow the order of adding,
  // law 1, node 2 and group 3, while the dump lists nodes, edges, laws and groups in that order.
  // Nothing refers to the group, hence its R0.
  EXPECT_EQ(Written(s, Dump_XMASQUE_Section),
            " Querschnitt 7 (0, R0)\n"
            " Groesste interne Elementnummer: 3\n"
            " *** 1 Querschnittsknoten ***\n"
            " Querschnittsknoten 1 (2, R1)\n"
            "     y = 0.1, z = -0.2\n"
            " *** 0 Querschnittskanten ***\n"
            " *** 1 Spannungsdehnungslinien ***\n"
            " Spannungsdehnungslinie -500 (1, R1)\n"
            "     typ = 2, fkt = 0 (extern)\n"
            "     name = BSt 500 S\n"
            "     betaD = 500000 (Druckfestigkeit in kN/m2)\n"
            "     betaZ = 500000 (Zugfestigkeit in kN/m2)\n"
            "     epsD = -2.381 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
            "     epsZ = 2.381 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
            "     epsu = 5 (Grenzdehnung in mm/m)\n"
            "     epsV = 0 (Vordehnung in mm/m)\n"
            "     exponent = 1 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
            "     steigung = 0 (Steigung ftd/fyk)\n"
            " *** 1 Querschnittsgruppen ***\n"
            " Querschnittsgruppe 2 (3, R0)\n"
            " Spannungsdehnungslinie -500 (1, R1)\n"
            " Querschnittspunktgruppe mit 1 Punkten:\n"
            " Flaeche 0.0002 bei  Querschnittsknoten 1 (2, R1)\n");
  Free_XMASQUE_Section(s);
}

TEST(XmasqueText, FixtureFileReadsBack) {
  // Binary mode passes the bytes to the reader unchanged. TEST_DATA_DIR must be a string literal,
  // since it is joined to the file name at compile time.
  FILE* f = std::fopen(TEST_DATA_DIR "/rc_section.txt", "rb");
  ASSERT_NE(f, nullptr);
  XMASQUE_Section_Record* s = Read_XMASQUE_Section(f);
  // The file is closed before the check, so a failed read does not leave it open.
  std::fclose(f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Count_XMASQUE_Groups(s), 3);
  XMASQUE_Section_Values v;
  // Only groups with one-sided laws are selected, so the area is 0.3 times 0.5 = 0.15, with no
  // share from two-sided ones.
  Calc_XMASQUE_Section_Values(s, XMASQUE_SELECT_ONE_SIDED, 1, &v);
  EXPECT_NEAR(v.Area, 0.3 * 0.5, 1e-12);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueText, NegativeCountReadsNoObjects) {
  // A negative count acts as 0 and uses up no further lines. After -4 nodes the next 0 is still
  // taken as the edge count, and the law that follows is read in its proper place.
  XMASQUE_Section_Record* r = Read_Text("Q 1 1\n-4\n0\n1\nM 5 1\n32770 \xAE" "BSt 500 S\xAF\n-2\n");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Count_XMASQUE_Nodes(r), 0);
  EXPECT_EQ(Count_XMASQUE_Laws(r), 1);
  EXPECT_EQ(Count_XMASQUE_Groups(r), 0);
  Free_XMASQUE_Section(r);
}

TEST(XmasqueText, MissingObjectsAreNotWritten) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_XMASQUE_Node(f, nullptr), 0);
  EXPECT_EQ(Write_XMASQUE_Edge(f, nullptr), 0);
  EXPECT_EQ(Write_XMASQUE_Law(f, nullptr), 0);
  EXPECT_EQ(Write_XMASQUE_Group(f, nullptr), 0);
  // Here the file is null too, and the result is still 0.
  EXPECT_EQ(Write_XMASQUE_Section(nullptr, nullptr), 0);
  Dump_XMASQUE_Node(f, nullptr);
  Dump_XMASQUE_Edge(f, nullptr);
  Dump_XMASQUE_Law(f, nullptr);
  Dump_XMASQUE_Group(f, nullptr);
  Dump_XMASQUE_Section(f, nullptr);
  // A position of 0 proves that none of the calls wrote a single byte.
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}
