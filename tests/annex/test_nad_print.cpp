// Printed parameter tables: the EN 1993-1-1/-1-2 table as exact list text,
// the f/kc variants, the part choice of the catalogue and the EN 1999 rows.
#include <gtest/gtest.h>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_print.h"
#include "nad_test_env.h"

namespace {

// Prints parameter tables of the active set into a string and compares either the whole text or
// single rows with the expected bytes. SetUp restarts the module without a program folder, so no
// catalogue restricts the tables, and then selects the neutral standard set. From there a test
// changes fields of the active record, selects Deutschland, or restarts with a catalogue file of
// its own. The active set is module state and a restart replaces it, so a selection has to come
// after the restart it is meant for.
class NadPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        Restart_NAD_Module(Shipped_Data_Dir(), Scratch_Dir("print"));
        Select_NAD_By_Name("EC-Standardparameter");
    }
    // Takes a plain function pointer, so any table printer that writes to a FILE* can be passed by
    // name. Each call prints afresh and returns its own string, which stays valid when the set is
    // changed later.
    std::string Printed(void (*print)(FILE*)) { return Written_Bytes(print); }
};

// cp850: 0x81 u-umlaut, 0x84 a-umlaut, 0x94 o-umlaut, 0xE1 sharp s;
// list bytes: 0xC0 gamma, 0xBC chi, 0xC5 lambda, 0xBB beta, 0xCE escape ("\\" subscript, "r" reset).
const char* const EXPECTED_EC3_1_1 =
    "#SHOWTABLE\n0 0 1\n DIN EN 1993-1-1 (EC 3, Hochbau), NA EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n"
    "#LAYOUT setYPositionCM 1 -0.5\n"
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
    " Kapitel      Wert                          Bedeutung\n"
    " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n"
    "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n"
    "              \xC0\xCE\\M1\xCEr     = 1.00                Stabilit\x84tsversagen                     \n"
    "              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n"
    "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
    "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n"
    "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n"
    "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n"
    "              \xC0\xCE\\M1\xCEr     = 1.00                Stabilit\x84tsversagen                     \n"
    "              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n"
    " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
    "              f auf \xBC\xCE\\LT\xCEr nicht ansetzen      Allgemeiner Fall\n"
    " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
    "              \xBB = 0.75                      Korrekturfaktor Gl. (6.57)\n"
    " 6.3.2.3(2)   k\xCE\\" "c\xCEr aus Tabelle 6.6            Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n0 0 1\n DIN EN 1993-1-2 (EC 3, Brandfall), NA EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n"
    "#LAYOUT setYPositionCM 1 -0.5\n"
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
    " Kapitel      Wert                          Bedeutung\n"
    " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n"
    "              \xC0\xCE\\M,fi\xCEr   = 1.00                mechanisches Versagen                   \n"
    "#END_OF_TEXT\n";

}  // namespace

TEST_F(NadPrint, Ec3_1_1TableOfTheDefaultBlockWithoutCatalogue)
{
    // Comparing the whole text also fixes the column widths, the blanks at the row ends and the
    // order of the layout commands, which the searches for single rows in the other tests do not
    // cover.
    EXPECT_EQ(Printed(Print_NAD_EC3_1_1), EXPECTED_EC3_1_1);
}

TEST_F(NadPrint, GivenFactorFAndGivenKcVariants)
{
    // A reference into the active set: the fields changed below are what the next print reads,
    // with no further selection or loading.
    NAD_EC3_1_Record& s = Get_NAD_EC3()->ec3_1;
    s.apply_f_ltb = 1;
    s.f_given = 1;
    s.f_value = 0.9;
    std::string text = Printed(Print_NAD_EC3_1_1);
    EXPECT_NE(text.find("              f auf \xBC\xCE\\LT\xCEr ansetzen            Allgemeiner Fall\n"), std::string::npos);
    EXPECT_NE(text.find(" 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors \xBC"),
              std::string::npos);
    // f_given goes back to 0 so that the row shows k_c again, this time as a number because
    // kc_from_table is 0 as well.
    s.f_given = 0;
    s.kc_from_table = 0;
    // k_c is printed with three decimals, so 0.8615 appears as 0.862; f above has two, so 0.9
    // appears as 0.90.
    s.kc_value = 0.8615;
    text = Printed(Print_NAD_EC3_1_1);
    EXPECT_NE(text.find(" 6.3.2.3(2)   k\xCE\\" "c\xCEr = 0.862                    Berechnung des Abminderungsfaktors \xBC"),
              std::string::npos);
}

TEST_F(NadPrint, CatalogueFlagsChooseTheTables)
{
    std::string exec = Scratch_Dir("print_exec");
    // Only the fourth of the ten numbers is not zero. The positions named below count its digits
    // from the left, starting at 0: in 1011 position 1 is 0 (off) and position 2 is 1 (on).
    Write_File(exec + "/Z6-OD318/APP0168.DEF", "#NADS -1\n 0 0 0 1011 0 0 0 0 0 0\n");
    // The catalogue must be written before this restart, which is given its folder. The restart
    // also drops the set chosen in SetUp, which is why the heading below names Deutschland.
    Restart_NAD_Module(Shipped_Data_Dir(), Scratch_Dir("print"), exec);
    std::string ec3_1 = Printed(Print_NAD_EC3_1_1);
    // position 1 off: no gamma_M2 row; position 2 on: the heading without situation
    EXPECT_NE(ec3_1.find(" 6.1(1)                                     Teilsicherheitsbeiwerte"), std::string::npos);
    // The search text holds no value and no situation, so it rules out the gamma_M2 row of the
    // normal and of the accidental situation together.
    EXPECT_EQ(ec3_1.find("M2\xCEr"), std::string::npos);
    EXPECT_EQ(ec3_1.find("Situation"), std::string::npos);
    EXPECT_EQ(ec3_1.find("Brandfall"), std::string::npos);
    EXPECT_NE(ec3_1.find("NA Deutschland\n"), std::string::npos);
    EXPECT_NE(Printed(Print_NAD_EC3_1_8).find("= 1.25                Gleitfestigkeit (Kat.C, GZT)"),
              std::string::npos);
    // A table that is not chosen writes nothing at all, neither title nor layout commands, so that
    // no empty heading is left in the list.
    EXPECT_EQ(Printed(Print_NAD_EC3_1_5), "");
    EXPECT_EQ(Printed(Print_NAD_EC3_6), "");
}

TEST_F(NadPrint, Ec3HeadingAndEc9ConnectionRows)
{
    std::string all = Printed(Print_NAD_EC3);
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means
    // that the text starts with this heading.
    EXPECT_EQ(all.rfind("#LAYOUT setFlags 0x380\n#LAYOUT setMarginsCM 0x1 0 0\n#LAYOUT reserveSpaceCM 6\n"
                        "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n"
                        " EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n",
                        0),
              0u);
    // The literal is split after \x81 because the c of the next syllable is a hex digit and would
    // otherwise become part of the escape.
    EXPECT_NE(all.find(" 3.1(1)       Anmerkung 3                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n"),
              std::string::npos);
    EXPECT_NE(all.find("              1.15           1.35           Versagen ohne Vorank\x81ndigung\n"),
              std::string::npos);
    std::string ec9 = Printed(Print_NAD_EC9);
    // The reset code \xCEr directly after the index keeps the labels apart: "Mp" followed by it
    // cannot match the row of "Mp,ser".
    for (const char* label : {"Mp\xCEr ", "Mw\xCEr ", "Ms,ser\xCEr", "Ms,ult\xCEr", "Ma\xCEr ", "Mp,ser\xCEr"})
        EXPECT_NE(ec9.find(std::string("\xC0\xCE\\") + label), std::string::npos) << label;
    EXPECT_NE(ec9.find("              C       = 1.20                Konstante, ANMERKUNG 2"), std::string::npos);
    EXPECT_EQ(Count_NAD_EC3_Params(), 4);
    EXPECT_EQ(Count_NAD_EC6_Params(), 0);
}

TEST_F(NadPrint, MaskOnlyEntryOfThisProgramUsesItsFixedChoice)
{
    std::string exec = Scratch_Dir("print_mask");
    // The entry consists of the mask alone, without a row of numbers, so the choice of tables
    // cannot come from the file. The checks pin the built-in choice: neither EC3 table, and EC6
    // with the persistent situation but without earthquake.
    Write_File(exec + "/Z6-OD318/APP0168.DEF", "#NADS 8\n");
    Restart_NAD_Module(Shipped_Data_Dir(), Scratch_Dir("print"), exec);
    EXPECT_EQ(Printed(Print_NAD_EC3_1_1), "");
    EXPECT_EQ(Printed(Print_NAD_EC3_1_8), "");
    std::string ec6 = Printed(Print_NAD_EC6);
    EXPECT_NE(ec6.find("- st\x84ndige und vor\x81" "bergehende Bemessungssituation"), std::string::npos);
    EXPECT_EQ(ec6.find("Erdbeben"), std::string::npos);
}

TEST_F(NadPrint, Ec0TablesOfBuildingsAndBridges)
{
    std::string text = Printed(Print_NAD_EC0);
    // buildings and bridges: no catalogue entry governs
    EXPECT_EQ(text.rfind("#LAYOUT setFlags 0x380\n#LAYOUT reserveSpaceCM 6\n#SHOWTABLE\n1 1 0\n"
                         " Lastfaktoren (Hochbau) des nationalen Anhangs\n EC-Standardparameter\n",
                         0),
              0u);
    EXPECT_NE(text.find(" Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n"), std::string::npos);
    // one accidental-action row (accidental situation), one earthquake row (seismic)
    size_t first = text.find(" au\xE1" "ergew\x94hnliche Einwirkungen");
    // Without this stop a missing row would pass the next check, since first + 1 would wrap round
    // to 0 and the second search would find nothing either.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find(" au\xE1" "ergew\x94hnliche Einwirkungen", first + 1), std::string::npos);
    EXPECT_NE(text.find(" LM 71                                 0.80     a  0.00\n"), std::string::npos);
    EXPECT_NE(text.find(" Wohn-, B\x81ror\x84ume              A, B       0.70  0.50  0.30  0.30\n"), std::string::npos);
    // side by side: left, right, then the second pair below
    size_t left = text.find("#LAYOUT storeYPosition 4\n#LAYOUT setMarginsCM 0x1 0 0\n");
    // The right table goes back to the height stored before the left one and starts at 9 instead
    // of 0, which puts the two next to each other.
    size_t right = text.find("#LAYOUT restoreYPosition 4\n#LAYOUT setMarginsCM 0x10001 9 0\n");
    size_t below = text.find("#LAYOUT setYPositionCM 4 0\n#LAYOUT setMarginsCM 0x1 0 0\n#LAYOUT reserveSpaceCM 5\n"
                             "#LAYOUT storeYPosition 4\n");
    EXPECT_LT(left, right);
    EXPECT_LT(right, below);
    // npos is the largest size_t, so a missing left or right part already fails one of the two
    // comparisons above. A missing third part would pass them and needs its own check.
    EXPECT_NE(below, std::string::npos);
    const std::string last = "#END_OF_TEXT\n#LAYOUT resetMaxMargin\n";
    // Compares the tail of the text, so the margin reset must be the very last command, with
    // nothing printed after it.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(NadPrint, Ec5ClauseTableByOption)
{
    std::string standard = Printed(Print_NAD_EC5);
    EXPECT_NE(standard.find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"), std::string::npos);
    EXPECT_NE(standard.find(" Vollholz                       \xC0\xCE\\M\xCEr =  1.30\n"), std::string::npos);
    EXPECT_EQ(standard.find("8.2.4 (1)"), std::string::npos);  // option 0: the table ends after the factors
    // rfind takes the last such row, because the point is that one still follows the part on
    // "Nagelplatten".
    size_t last_k_cr = standard.rfind(" k\xCE\\" "cr\xCEr = 0.67 f\x81r Vollholz und Brettschichtholz\n");
    EXPECT_GT(last_k_cr, standard.find("Nagelplatten"));
    EXPECT_NE(standard.find(" w\xCE\\inst\xCEr                l/300     l/150\n"), std::string::npos);

    // Same printer, other set: the clause rows missing from the standard text have to appear now,
    // so they depend on the data of the set and not on the printer called.
    Select_NAD_By_Name("Deutschland");
    std::string german = Printed(Print_NAD_EC5);
    EXPECT_NE(german.find(" 8.2.4 (1)    Verfahren nach EC 5            Verbindungsmittel\n"), std::string::npos);
    EXPECT_NE(german.find(" 9.2.4.2      angewendet                     NA.20\n"), std::string::npos);
    EXPECT_NE(german.find(" 8.6          angewendet                     NA.7\n"), std::string::npos);
    EXPECT_NE(german.find(" k\xCE\\shape\xCEr = 1 + 0.05 h/b \xF3 1.30\n"), std::string::npos);
}

TEST_F(NadPrint, Ec2TablesWithSwitchesFireAndBridges)
{
    Select_NAD_By_Name("Deutschland");
    std::string text = Printed(Print_NAD_EC2_Block);
    EXPECT_NE(text.find(" DIN EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n"), std::string::npos);
    EXPECT_NE(text.find(" 3.1.6(1)P    \xBA\xCE\\" "cc\xCEr = 0.85   Dauerstandsfestigkeit Druck\n"), std::string::npos);
    EXPECT_NE(text.find(" 2.4.2.4(1)   \xC0\xCE\\" "c\xCEr = 1.50 / 1.50 / 1.50 / 1.30   "), std::string::npos);
    // German annex: k2 of the redistribution as a fixed value; nu as a function of f_ck
    EXPECT_NE(text.find(" 6.2.2(6)     \xC7 = x (1 - f\xCE\\" "ck\xCEr/250) mit x = 0.6   Querkraft\n"), std::string::npos);
    EXPECT_NE(text.find(" 3.2.3(5)     N (Tabelle 3.2a)   Klasse des Betonstahls\n"), std::string::npos);
    EXPECT_NE(text.find(" DIN EN 1992-2 (EC 2, Betonbr\x81" "cken), NA Deutschland\n"), std::string::npos);
    // The search text begins in the middle of a row, at the comma before k_1; what stands in front
    // of it is not checked here.
    EXPECT_NE(text.find(", k\xCE\\" "1\xCEr = 0.12   Querkraft ohne Bewehrung\n"), std::string::npos);
    EXPECT_NE(text.find(" 6.4.2.1(3)   k = 1.00   "), std::string::npos);  // option 1: high-strength factor 1.0
}

TEST_F(NadPrint, Ec3_1_8TableOfTheDefaultBlockAsExactText)
{
    // The rows follow the printing order and not the index, with M5 after M7. The blanks that fill
    // the last column belong to the expected text.
    const std::string expected =
        "#SHOWTABLE\n0 0 1\n DIN EN 1993-1-8 (EC 3, Anschl\x81sse), NA EC-Standardparameter\n0 0 -1 -1\n"
        "#END_OF_TEXT\n"
        "#LAYOUT setYPositionCM 1 -0.5\n"
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
        " Kapitel      Wert                          Bedeutung\n"
        " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n"
        "              \xC0\xCE\\M3\xCEr     = 1.25                Gleitfestigkeit (Kat.C, GZT)            \n"
        "              \xC0\xCE\\M3,ser\xCEr = 1.10                Gleitfestigkeit (Kat.B, GZG)            \n"
        "              \xC0\xCE\\M4\xCEr     = 1.00                Injektionsschrauben                     \n"
        "              \xC0\xCE\\M6,ser\xCEr = 1.00                Bolzen (GZG)                            \n"
        "              \xC0\xCE\\M7\xCEr     = 1.10                Vorspannung hochfester Schrauben        \n"
        "              \xC0\xCE\\M5\xCEr     = 1.00                Hohlprofile in Fachwerken               \n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(Printed(Print_NAD_EC3_1_8), expected);
}

TEST_F(NadPrint, GermanAnnexFactorsInTheEc3_1_1Table)
{
    // Replaces the set chosen in SetUp. The values checked below differ from those of the standard
    // set, for instance gamma_M1 1.10 instead of 1.00, so a selection without effect would fail.
    Select_NAD_By_Name("Deutschland");
    const std::string text = Printed(Print_NAD_EC3_1_1);
    // DIN EN 1993-1-1/NA: gamma_M1 1.10; accidental gamma_M2 1.15; f applied to chi_LT
    EXPECT_NE(text.find(" DIN EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n"), std::string::npos);
    EXPECT_NE(text.find("              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit\x84tsversagen"),
              std::string::npos);
    // The gamma_M2 row occurs twice, first for the normal and then for the accidental situation.
    // Searching from this heading onwards skips the first one, so 1.15 must stand in the
    // accidental part.
    const size_t accidental = text.find("au\xE1" "ergew\x94hnliche Situation");
    ASSERT_NE(accidental, std::string::npos);
    EXPECT_NE(text.find("              \xC0\xCE\\M2\xCEr     = 1.15                Bruchversagen infolge Zug",
                        accidental),
              std::string::npos);
    EXPECT_NE(text.find("              f auf \xBC\xCE\\LT\xCEr ansetzen"), std::string::npos);
}

TEST_F(NadPrint, Ec0TablesHookPrintsTheLoadFactorTables)
{
    // The two printers run one after the other on the same set, so equality also requires that
    // printing leaves the set unchanged.
    EXPECT_EQ(Printed(Print_NAD_EC0_Tables), Printed(Print_NAD_EC0));
    // Two empty texts would be equal too, so a known heading has to be present as well.
    EXPECT_NE(Printed(Print_NAD_EC0_Tables).find(" Lastfaktoren (Hochbau) des nationalen Anhangs\n"), std::string::npos);
}

TEST_F(NadPrint, WithoutCatalogueEveryEc3TablePrintsInItsOrder)
{
    const std::string all = Printed(Print_NAD_EC3);
    // The titles stop after "NA " and leave out the set name. Their order is that of printing,
    // with 1-8 before 1-5, and not that of the part numbers.
    const char* const titles[] = {
        " DIN EN 1993-1-1 (EC 3, Hochbau), NA ", " DIN EN 1993-1-2 (EC 3, Brandfall), NA ",
        " DIN EN 1993-1-8 (EC 3, Anschl\x81sse), NA ", " DIN EN 1993-1-5 (EC 3, Plattenbeulen), NA ",
        " DIN EN 1993-1-9 (EC 3, Erm\x81" "dung), NA ", " DIN EN 1993-6 (EC 3, Kranbahnen), NA "};
    // Each title must lie behind the one before it. Starting at 0 means that even the first one
    // may not open the text, as the common heading stands in front of it.
    size_t previous = 0;
    for (const char* title : titles) {
        const size_t at = all.find(title);
        // Ends the test at the first missing title and names it; going on with npos as the
        // previous position would make the titles after it fail too.
        ASSERT_NE(at, std::string::npos) << title;
        EXPECT_GT(at, previous) << title;
        previous = at;
    }
    EXPECT_NE(all.find(" 7.5(1)       \xC0\xCE\\M,ser\xCEr = 1.00"), std::string::npos);
    EXPECT_NE(all.find(" 5.1(2)       \xD3 = 1.20"), std::string::npos);
}
