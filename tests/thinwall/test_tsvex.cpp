// Extended partial-internal-forces method: without a solver nothing is computed; with an
// installed solver the warping criterion, the handle per yield strength and the printout.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dwqb_test_models.h"
#include "thinwall/tsvex.h"

namespace {

// Counts the calls of Create, and its address doubles as the solver handle.
int Created = 0;
// The option word that last reached Solve; -1 until then. It shows what Calc_TSVEX_Proof made of
// the caller's word.
int Seen_Word = -1;

// Solve and Release ignore the handle, so any non-null address will do.
void* Create(const double*, void*) {
  ++Created;
  return &Created;
}

// Stands in for a real solver: it ignores forces and material and returns fixed results, so the
// printout can be compared text for text.
int Solve(void*, const TSVEX_Options_Record* o, const Plastic_Force_Record*, const PLO_Material_Record*,
          TSVEX_Result_Record* r, TSVEX_Line_List** list, void*) {
  Seen_Word = o->Word;
  r->Flags |= TSVEX_COMPUTED | TSVEX_NO_WARPING;
  r->F = 2.0, r->U = 0.5, r->B = 100, r->M_y = 1500, r->V_z = 20;
  // The caller may pass no list. The reserved list is stored back through the pointer, and Count
  // is set rather than increased, so a second run on the same list still ends with two entries.
  if (list) {
    *list = Reserve_TSVEX_Lines(*list, 2);
    (*list)->Entries[0] = TSVEX_Line_Result{1, 0, 0, 0, 20, 0, 0.1, 0, 0, 0, 1, 10, 5, 1500, 0, 0.3, 0.4, -1};
    (*list)->Entries[1] = TSVEX_Line_Result{2, 1, 0, 0, 0, 0, 0.2, 0, 0, 0, 0.5, 5, 0, 0, 0, 0, 0.2, 0};
    (*list)->Count = 2;
  }
  return 1;
}

// Nothing to free: the handle is the address of a static variable.
void Release(void*, void*) {}

// Prints to a temporary file and reads it back byte by byte, which keeps the non-ASCII control
// characters as they are. The rewind between writing and reading is required on one stream.
std::string Printed(const TSVEX_Result_Record& r, const TSVEX_Line_List* list) {
  FILE* f = std::tmpfile();
  Plastic_Force_Record forces{0, 0, 0, 0, 0, 0, 0, 100};
  Print_TSVEX_Result(f, nullptr, "  ", &forces, &r, list);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

}  // namespace

// Passing null removes any solver left installed. The result is then marked by U = -1 with no
// flags set, and printing such a result yields no text.
TEST(TSVEX, NoSolverComputesNothing) {
  Set_TSVEX_Solver_Ops(nullptr);
  Plastic_Force_Record f{10, 0, 0, 0, 0, 0, 0, 0};
  PLO_Material_Record m{0, 23.5, 21000, 0, 0, 0, 1};
  TSVEX_Result_Record r{};
  EXPECT_EQ(Calc_TSVEX_Proof(&f, &m, nullptr, &r, nullptr), 0);
  EXPECT_DOUBLE_EQ(r.U, -1.0);
  EXPECT_EQ(r.Flags, 0);
  EXPECT_EQ(Printed(r, nullptr), "");
  FILE* f2 = std::tmpfile();
  EXPECT_EQ(Print_TSVEX_Lines(f2, nullptr, ""), 0);
  std::fclose(f2);
}

TEST(TSVEX, InstalledSolverAndPrintout) {
  Created = 0;  // counted afresh: a repeated run of the tests has counted before
  // The switch is global, so its value is kept here and put back at the end for the other tests.
  int saved = DWQB_Enabled;
  DWQB_Enabled = 1;
  TSVEX_Solver_Ops ops{Create, Solve, Release, nullptr};
  Set_TSVEX_Solver_Ops(&ops);
  DWQB_Exchange.DWQB_Section_Result[DWQB_I_T] = 1;
  DWQB_Exchange.DWQB_Section_Result[DWQB_I_W] = 0.004;  // below L² I_T / 2.4e6 = 1/240: no warping
  Plastic_Force_Record f{0, 0, 20, 0, 1500, 0, 0, 100};
  PLO_Material_Record m{0, 23.5, 21000, 0, 0, 0, 1};
  TSVEX_Result_Record r{};
  TSVEX_Line_List* list = nullptr;
  TSVEX_Options_Record o{0x100, 0, 0, 0, 0, 0, 0, 100, 0};
  ASSERT_EQ(Calc_TSVEX_Proof(&f, &m, &o, &r, &list), 1);
  // With L = 100 the limit is 10000/2.4e6 = 0.00417; I_w = 0.004 lies below it, so bit 0x1 is
  // added to 0x100.
  EXPECT_EQ(Seen_Word, 0x101);
  o.Word = 0x4;
  DWQB_Exchange.DWQB_Section_Result[DWQB_I_W] = 0.01;
  Calc_TSVEX_Proof(&f, &m, &o, &r, &list);
  // I_w = 0.01 is above the limit, and the word arrives as the caller set it.
  EXPECT_EQ(Seen_Word, 0x4);
  EXPECT_EQ(Created, 1);  // one handle while f_y stays
  // M_y = 1500 kNcm is printed as 15.00 kNm. The zero forces inside Printed show that these values
  // come from the result.
  EXPECT_EQ(Printed(r, list),
            "  Schnittgr\x94\xE1" "en bzgl. yz-Richtung in kN, m:  My = 15.00,  Mz = 0.00,  Vy = 0.00,  Vz = 20.00\n"
            "  Teilschnittgr\x94\xE1" "en der Linien des Querschnitts in kN, m:\n"
            "    1:   N = 5.00,  My = 15.00,  Mz = 0.00,  Vy = 0.00,  Vz = 20.00,  T = 0.00\n"
            "    2a:  Schweissnaht:  Vy = 0.00,  Vz = 0.00,  T = 0.00\n"
            "  Ausnutzungen der Linien des Querschnitts\n"
            "    1:   U\xCE\\\xCC\xCEr = 0.300,  U\xCE\\\xD6\xCEr = 0.100,  U = 0.400\n"
            "    2a:  Schweissnaht:  U\xCE\\\xD6\xCEr = U = 0.200\n"
            "  max. Lastfaktor (plast.): f\xCE\\pl\xCEr = 2.000\n"
            "  Verw\x94lbungsungleichgewicht im Grenzzustand:  \xA3" "B = 0.010 kNm\xCE/2\xCEr\n"
            "  Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\pl\xCEr = 0.500\n");
  EXPECT_EQ(Find_TSVEX_Line(list, 2)->Sub_Index, 0);
  Free_TSVEX_Lines(list);
  // Uninstalls the solver, so that no later test runs with these fixed results.
  Set_TSVEX_Solver_Ops(nullptr);
  DWQB_Enabled = saved;
}
