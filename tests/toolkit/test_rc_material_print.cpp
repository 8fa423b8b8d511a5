// Printed material tables of a reinforced-concrete set: the list bytes (cp850, list escapes 0xCE,
// symbol bytes) of the concrete and steel tables, legends and notes, pinned byte for byte.
#include "toolkit/rc_material_check.h"
#include "toolkit/rc_material_print.h"
#include "toolkit/rc_material_set.h"

#include "support/oli_capture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Units and symbols of the list font, as the tables write them.
#define MN "MN/m\xCE/2\xCEr"
// The argument has to be a string literal, because the pieces are joined by literal concatenation:
// SUB("yk") gives the bytes CE 5C, then yk, then CE and r. The closing \xCEr returns to normal
// text. A hex escape swallows every hex digit after it, so a byte followed by a digit or a letter
// from a to f must end its literal first.
#define SUB(s) "\xCE\\" s "\xCEr"

// Pieces every table of the new rules shares.
#define LAYOUT_START "#LAYOUT resetMaxMargin\n#LAYOUT reserveSpaceCM 3.5\n"
// Holds only the head; each test adds its own rows. The old rules have other columns (one strength
// and no strain), so OldRules spells out its steel head itself.
#define STEEL_HEAD                                                                               \
    "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"                                                     \
    " Bewehrung     f" SUB("yk") "    f" SUB("tk") "   \xBE" SUB("su") "     E" SUB("s") "\n"    \
    "              " MN "  " MN "   \x89     " MN "\n"
// Starts with the #END_OF_TEXT that closes the steel rows but leaves its own block open. It
// therefore fits between the last row and the #END_OF_TEXT each test writes anyway, and a test
// without legends just leaves it out.
#define STEEL_LEGEND                                                                             \
    "#END_OF_TEXT\n#LAYOUT setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 3\n"                          \
    " Bemessungswert der Streckgrenze f" SUB("yd") " = f" SUB("yk") " / \xC0" SUB("s") "\n"       \
    " Bemessungswert der Zugfestigkeit f" SUB("td") " = f" SUB("tk") " / \xC0" SUB("s") "\n"      \
    " Stahlbruchdehnung \xBE" SUB("su") ", Elastizit\x84tsmodul E" SUB("s") "\n"                  \
    "0 0 -1 -1\n"
// The two middle lines of the concrete legend under the new rules. The lines before and after them
// change with the table: the design strength or the mean strength first, and the density at the
// end only for a free class.
#define CONCRETE_STRAINS                                                                         \
    " Dehnung beim Erreichen der Festigkeitsgrenze \xBE" SUB("c2") ",  Bruchdehnung \xBE" SUB("c2u") "\n" \
    " Betonspannungen \xCC" SUB("c") " = f" SUB("cd") " (1-(1-\xBE" SUB("c") "/\xBE" SUB("c2")           \
    ")\xCE/n\xCEr) f\x81r 0\xF2\xBE" SUB("c") ">\xBE" SUB("c2") "  und  \xCC" SUB("c") " = f" SUB("cd")   \
    " f\x81r \xBE" SUB("c2") "\xF2\xBE" SUB("c") ">\xBE" SUB("c2u") "\n"

// One material set and one captured list per instance. A second print that is to be compared on
// its own needs a second fixture.
struct Print_Fixture {
    RC_Material_Set_Record set;
    List_Capture list;
    Print_Fixture(int classes, int steels)
    {
        Init_RC_Material_Set(&set);
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow. A failed allocation is therefore reported, but the test body still runs.
        EXPECT_EQ(Alloc_RC_Material_Set(&set, classes, steels), 0);
    }
    // Also runs when an ASSERT in the test body returns early, so the set is released on that path
    // too.
    ~Print_Fixture() { Free_RC_Material_Set(&set); }
    // A copy would hand the same allocated arrays to Free_RC_Material_Set a second time.
    Print_Fixture(const Print_Fixture &) = delete;
    Print_Fixture &operator=(const Print_Fixture &) = delete;
};

// EN 1992-1-1 set, C30/37 and B500B with lattice girders as the extra steel, legends on.
// C30/37: α_cc 0.85, f_ctm = 0.3·30^(2/3) = 2.896, E_cm = 22000·3.8^0.3 = 32836.6;
// B500B under the German annex: f_tk,cal 525, ε_ud 25 ‰. Lattice girders: f_yk 420, k 1.0, 25 ‰.
TEST(RCMaterialPrint, EC2SetWithLegendsAndLatticeGirders)
{
    Print_Fixture f(1, 1);
    f.set.Use_New_Standards = 1;
    // Puts the α column (0.850 here) after f_ck. The Austrian set has τ_d in that place.
    f.set.ec2 = 1;
    f.set.gamma_c = 1.5;
    f.set.gamma_s = 1.15;
    // Only the index is chosen: 9 prints as C30/37 and steel 4 as B500B. The strengths and strains
    // in the rows are not set by the test.
    f.set.classes[0].index = 9;
    f.set.steels[0].index = 4;
    ASSERT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    // Steel 6 is the extra row and brings its own note at the end. The last two arguments, 0.5 and
    // 2, return in the first margin line and again after the steel table. In between, the stored
    // position is restored and other margins are set, which puts the steel table beside the
    // concrete one.
    Print_RC_Material_Tables(f.list.file, &f.set, 6, 0, 0, 1, 0.5, 2);
    const std::string want =
        "#LAYOUT setMarginsChar 0x1 0.5 2 0 2\n"
        LAYOUT_START
        "#LAYOUT storeYPosition 8\n"
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n"
        " Beton     f" SUB("ck") "   \xBA    \xBE" SUB("c2") "   \xBE" SUB("c2u") "   n" SUB("c") " "
        "    E" SUB("cm") "   f" SUB("ctm") " \n"
        "          " MN "  -     \x89     \x89     -   "
        "  " MN "  " MN "\n"
        " C30/37   30.0 0.850 -2.00 -3.50  2.00  32836.6 2.896\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setYPositionCM 1 -0.5\n"
        "#SHOWTABLE\n0 0 4\n"
        " Bemessungswert der Zylinderdruckfestigkeit f" SUB("cd") " = \xBA" SUB("c") " f" SUB("ck") " / \xC0" SUB("c") "\n"
        CONCRETE_STRAINS
        " Elastizit\x84tsmodul E" SUB("cm") ", Mittelwert der zentrischen Zugfestigkeit f" SUB("ctm") "\n"
        "0 0 -1 -1\n"
        "#END_OF_TEXT\n"
        "#LAYOUT restoreYPosition 8\n"
        "#LAYOUT setMarginsChar 0x80001 1.5 7 0 7\n"
        STEEL_HEAD
        " B500B        500.0  525.0 25.00 200000.0\n"
        " Gittertr\x84ger 420.0  420.0 25.00 200000.0\n"
        STEEL_LEGEND
        "#END_OF_TEXT\n"
        "#LAYOUT setMarginsChar 0x1 0.5 2 0 2\n"
        "#LAYOUT setYPositionCM 4 0\n"
        "#LAYOUT setYPositionCM 1 -0.6\n"
        "#SHOWTABLE\n0 0 1\n"
        " Gittertr\x84ger: Synonym f\x81r Bewehrung mit f" SUB("yk") " = 420 N/mm\xCE/2\xCEr (weitere Informationen s. Handbuch)\n"
        "0 0 -1 -1\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(f.list.Bytes(), want);
}

// ÖNORM B 4700 set: τ_d column (Ö-B25: 0.24) and the Austrian steel; names padded by their cp850
// bytes (Ö is one byte, 0x99). No legends.
TEST(RCMaterialPrint, AustrianSet)
{
    Print_Fixture f(1, 1);
    f.set.Use_New_Standards = 1;
    f.set.austrian = 1;
    // The name takes 5 bytes in cp850, so one leading blank and 4 trailing ones bring the number
    // to column 10, as with C30/37 (6 bytes, 3 blanks). Padding by UTF-8 length would count Ö
    // twice and shift the row by one.
    f.set.classes[0].index = 22;
    f.set.steels[0].index = 11;
    ASSERT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    // The −1 stands for no extra steel, so the table ends after the set's single row.
    Print_RC_Material_Tables(f.list.file, &f.set, -1, 0, 0, 0, 0, 0);
    const std::string want =
        "#LAYOUT setMarginsChar 0x1 0 0 0 0\n"
        LAYOUT_START
        "#LAYOUT storeYPosition 8\n"
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n"
        " Beton     f" SUB("ck") "   \xD6" SUB("d") "   \xBE" SUB("c2") "   \xBE" SUB("c2u") "   n" SUB("c") " "
        "    E" SUB("cm") "   f" SUB("ctm") " \n"
        "          " MN " " MN "  \x89     \x89     -   "
        "  " MN "  " MN "\n"
        " \x99-B25    18.8 0.240 -2.00 -3.50  2.00  29000.0 2.200\n"
        "#END_OF_TEXT\n"
        "#LAYOUT restoreYPosition 8\n"
        "#LAYOUT setMarginsChar 0x80001 1.5 7 0 7\n"
        STEEL_HEAD
        " \x99-BSt 550    550.0  550.0 20.00 200000.0\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setMarginsChar 0x1 0 0 0 0\n"
        "#LAYOUT setYPositionCM 4 0\n";
    EXPECT_EQ(f.list.Bytes(), want);
}

// DIN 1045-1 set with a free class (density column) printed with its nonlinear-law header, two
// free steels for bending (bottom and top) and the glass-fibre bar as the extra steel.
TEST(RCMaterialPrint, FreeClassBendingNonlinear)
{
    Print_Fixture f(1, 2);
    f.set.Use_New_Standards = 1;
    f.set.gamma_c = 1.5;
    f.set.gamma_s = 1.15;
    // Index 30 prints as "frei", and the row shows the values entered here unchanged. f_cm appears
    // because of the nonlinear header, and rho fills the density column that the other tests'
    // tables lack.
    Concrete_Class_Record &k = f.set.classes[0];
    k.index = 30;
    k.f_ck = 33;
    k.f_cm = 41;
    k.eps_c2 = -2.0;
    k.eps_c2u = -3.5;
    k.n = 2.0;
    k.E = 30000;
    k.f_ctm = 3.0;
    k.rho = 2200;
    // Both steels are identical, so only the words for bottom and top tell the rows apart. Their
    // escapes take bytes but no width: "frei (unten)" and "frei (oben)" are padded by visible
    // characters, and the numbers start at column 14 as for B500B.
    for (int i = 0; i < 2; ++i) {
        f.set.steels[i].index = 13;
        f.set.steels[i].f_yk = 500;
        f.set.steels[i].eps_uk = 25;
    }
    ASSERT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    Print_RC_Material_Tables(f.list.file, &f.set, 5, 1, 1, 1, 1.25, 3);
    const std::string want =
        "#LAYOUT setMarginsChar 0x1 1.25 3 0 3\n"
        LAYOUT_START
        "#LAYOUT storeYPosition 8\n"
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n"
        " Beton     f" SUB("ck") "   f" SUB("cm") "  \xBE" SUB("c1") "   \xBE" SUB("c1u") "   n" SUB("c") " "
        "  \xCB" SUB("c") " "
        "    E" SUB("cm") "   f" SUB("ctm") " \n"
        "          " MN " " MN "  \x89     \x89     -   "
        "kg/m\xCE/3\xCEr"
        "  " MN "  " MN "\n"
        " frei     33.0  41.0 -2.00 -3.50  2.00 2200  30000.0 3.000\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setYPositionCM 1 -0.5\n"
        "#SHOWTABLE\n0 0 4\n"
        " Charakteristische Druckfestigkeit f" SUB("ck") ", Mittelwert der Zylinderdruckfestigkeit f" SUB("cm") "\n"
        CONCRETE_STRAINS
        " Elastizit\x84tsmodul E" SUB("cm") ", Mittelwert der zentrischen Zugfestigkeit f" SUB("ctm")
        ", Rohdichte \xCB" SUB("c") "\n"
        "0 0 -1 -1\n"
        "#END_OF_TEXT\n"
        "#LAYOUT restoreYPosition 8\n"
        "#LAYOUT setMarginsChar 0x80001 1.5 7 0 7\n"
        STEEL_HEAD
        " frei \xCET(unten)\xCEr 500.0  500.0 25.00 200000.0\n"
        " frei \xCET(oben)\xCEr  500.0  500.0 25.00 200000.0\n"
        " ComBAR GFK   580.0  580.0  6.10  60000.0\n"
        STEEL_LEGEND
        "#END_OF_TEXT\n"
        "#LAYOUT setMarginsChar 0x1 1.25 3 0 3\n"
        "#LAYOUT setYPositionCM 4 0\n";
    EXPECT_EQ(f.list.Bytes(), want);
}

// DIN 1045 (7.88): B25 with β_R 17.5 and E_b 30000; two steels and the extra BSt 220/340; the
// glass-fibre note is not for the old rules' steels.
TEST(RCMaterialPrint, OldRules)
{
    Print_Fixture f(1, 2);
    // Use_New_Standards is left as Init_RC_Material_Set sets it; the expected old tables depend on
    // that value selecting the old rules.
    f.set.classes[0].index = 1;
    f.set.steels[0].index = 1;
    f.set.steels[1].index = 2;
    ASSERT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    // Extra steel 0 is a real entry, BSt 220/340, in the same numbering as the set's steels 1 and
    // 2. Zero must not be taken for "none".
    Print_RC_Material_Tables(f.list.file, &f.set, 0, 0, 0, 1, 0, 0);
    const std::string want =
        "#LAYOUT setMarginsChar 0x1 0 0 0 0\n"
        LAYOUT_START
        "#LAYOUT storeYPosition 8\n"
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n"
        " Beton   \xBB" SUB("WN") "    \xBB" SUB("R") "    \xBE" SUB("b1") "     n       E" SUB("b") "\n"
        "        " MN "  " MN "   \x89      -      " MN "\n"
        "  B25   25.0   17.5 -2.00    2.00  30000.0\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setYPositionCM 1 -0.5\n"
        "#SHOWTABLE\n0 0 3\n"
        "  W\x81rfeldruckfestigkeit \xBB" SUB("WN") ",  Rechenwert der Betondruckfestigkeit \xBB" SUB("R") "\n"
        "  Dehnung beim Erreichen der Festigkeitsgrenze \xBE" SUB("b1") ",  Elastizit\x84tsmodul E" SUB("b") "\n"
        "  Betonspannungen \xCC" SUB("b") " = \xBB" SUB("R") " (1-(1-\xBE" SUB("b") "/\xBE" SUB("b1") ")\xCE/n\xCEr) f\x81r 0"
        "\xF2\xBE" SUB("b") ">\xBE" SUB("b1") "  und  \xCC" SUB("b") " = \xBB" SUB("R") " f\x81r \xBE" SUB("b1")
        "\xF2\xBE" SUB("b") ">\xBE" SUB("b1u") "\n"
        "0 0 -1 -1\n"
        "#END_OF_TEXT\n"
        "#LAYOUT restoreYPosition 8\n"
        "#LAYOUT setMarginsChar 0x80001 1.5 7 0 7\n"
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"
        " Bewehrung      \xBB" SUB("S") "      E" SUB("s") "\n"
        "               " MN "   " MN "\n"
        " BSt 420       420.0 210000.0\n"
        " BSt 500       500.0 210000.0\n"
        " BSt 220/340   220.0 210000.0\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setYPositionCM 1 -0.5\n"
        "#SHOWTABLE\n0 0 2\n"
        " Streckgrenze der Bewehrung \xBB" SUB("S") "\n"
        " Elastizit\x84tsmodul E" SUB("s") "\n"
        "0 0 -1 -1\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setMarginsChar 0x1 0 0 0 0\n"
        "#LAYOUT setYPositionCM 4 0\n";
    EXPECT_EQ(f.list.Bytes(), want);
}

// Only the steel table (the glass-fibre bar, with its note); then nothing at all; then an empty set.
TEST(RCMaterialPrint, SuppressedTables)
{
    Print_Fixture f(1, 1);
    f.set.Use_New_Standards = 1;
    f.set.classes[0].index = 9;
    f.set.steels[0].index = 5;
    ASSERT_EQ(Update_RC_Material_Set(&f.set, 0), 0);
    // Cleared only after the update, which thus still worked on a real class. Without a concrete
    // table the printer also leaves out storing and restoring the position and the margins for the
    // second table.
    f.set.classes[0].index = -1;
    // The extra steel is the one the set already holds, and it is printed once, not twice. Its
    // note appears although legends are off.
    Print_RC_Material_Tables(f.list.file, &f.set, 5, 0, 0, 0, 0, 0);
    const std::string want =
        "#LAYOUT setMarginsChar 0x1 0 0 0 0\n"
        LAYOUT_START
        STEEL_HEAD
        " ComBAR GFK   580.0  580.0  4.83  60000.0\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setYPositionCM 1 -0.6\n"
        "#SHOWTABLE\n0 0 1\n"
        " ComBAR GFK: Bewehrung aus glasfaserverst\x84rktem Kunststoff von Sch\x94" "ck Bauteile GmbH "
        "(Zulassung Z-1.6-238 vom 8.7.2019)\n"
        "0 0 -1 -1\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(f.list.Bytes(), want);

    // These opening lines are written even when no table follows.
    const std::string only_layout =
        "#LAYOUT setMarginsChar 0x1 0 0 0 0\n#LAYOUT resetMaxMargin\n#LAYOUT reserveSpaceCM 3.5\n";
    Print_Fixture g(1, 1);
    g.set.classes[0].index = -1;
    g.set.steels[0].index = -1;
    // An extra steel and legends are requested, yet neither is printed when the set has no chosen
    // class or steel.
    Print_RC_Material_Tables(g.list.file, &g.set, 6, 0, 0, 1, 0, 0);
    EXPECT_EQ(g.list.Bytes(), only_layout);
    // With zero counts there is no first class or steel to look at, so the printer has to go by
    // the counts before it reads an index.
    Print_Fixture empty(0, 0);
    Print_RC_Material_Tables(empty.list.file, &empty.set, 6, 0, 0, 1, 0, 0);
    EXPECT_EQ(empty.list.Bytes(), only_layout);
}

// Each text is six characters wide, the words included, so the columns to its right stay aligned.
TEST(RCMaterialPrint, ExponentText)
{
    EXPECT_STREQ(Format_Concrete_Exponent(2), "  2.00");
    EXPECT_STREQ(Format_Concrete_Exponent(1.75), "  1.75");
    // With a large exponent the stress law 1-(1-x)^n is practically a rectangle: at x = 0.1 and n
    // = 100 the term 0.9^100 is about 0.00003, so nearly full stress is reached at once.
    EXPECT_STREQ(Format_Concrete_Exponent(100), " Block");
    // A negative exponent gives dashes instead of a number.
    EXPECT_STREQ(Format_Concrete_Exponent(-0.5), "  --- ");
}

} // namespace
