// Standard citations and title lines.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "annex/nad_active.h"
#include "annex/nad_citation.h"
#include "nad_test_env.h"

// Checks the citation text built for a standard's type number and the title lines handed out for
// the same number. A citation depends on the edition and short-form flags and on the edition
// switch, while the number of title lines also depends on which annex set is selected. The title
// tests therefore restart the module on the shipped data and select a set by name before they ask
// for lines. The edition switch outlives a test, so a test that changes it has to put it back.
TEST(NadCitation, CitationForms)
{
    // The edition flag adds the date and short_form picks the brief name: type 13 gives "EC 3-1-8
    // (12.10)" with both set, and the long name without a date with both clear.
    struct Case { int type, edition, short_form; const char* text; };
    // The correction "mit Ber.2 (6.05)" of type 1 belongs to the long form only. Types 14 and 33
    // must give an empty string, not a null pointer, which EXPECT_STREQ would tell apart from "".
    const Case cases[] = {
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {13, 0, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse)"},
        {13, 1, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
        {12, 1, 0, "DIN EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
        {24, 1, 1, "EC 3-1-5 (10.19)"},
        {0, 1, 0, "DIN 1045 (7.88)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {5, 0, 1, "DIN-Fb 101"},
        {16, 1, 1, "DIN 18800 (11.08)"},
        {29, 1, 0, "DIN EN 1999-1-1 (EC 9, 3.14)"},
        {14, 1, 0, ""},
        {33, 1, 1, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(Get_Norm_Citation(c.type, c.edition, c.short_form), c.text) << c.type;
    // With the switch at 0 the same call for type 1 cites "(8.08)" instead of "(7.01) mit Ber.2
    // (6.05)".
    Set_Norm_Edition_Switch(0);
    EXPECT_STREQ(Get_Norm_Citation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Get_Norm_Citation(2, 1, 0), "DIN-Fachbericht 102 (3.09)");
    // The failed checks above do not end the test, so the switch returns to 1 in either case; the
    // line counts further down hold for 1.
    Set_Norm_Edition_Switch(1);
}

TEST(NadCitation, SecondCallOverwritesTheBuffer)
{
    const char* first = Get_Norm_Citation(11, 0, 1);
    // The copy has to be taken before the next call. Afterwards the old pointer reads "EC 3-1-1",
    // so a caller that needs two citations at once must copy the first.
    std::string copy = first;
    Get_Norm_Citation(12, 0, 1);
    EXPECT_EQ(copy, "EC 0");
    EXPECT_STREQ(first, "EC 3-1-1");
}

TEST(NadCitation, TitleLinesAddTheGermanAnnex)
{
    Restart_NAD_Module(Shipped_Data_Dir(), Scratch_Dir("citation"));
    // A pointer to whole rows of NAD_TITLE_LINE_SIZE characters, so lines[1] is the second title
    // line and not the second character.
    char (*lines)[NAD_TITLE_LINE_SIZE] = nullptr;
    struct Case { int type, other, german; };
    // The German set does not add the same number everywhere: nothing for types 0 and 16, one line
    // for type 13, two for type 29 and three for type 19.
    const Case counts[] = {{0, 3, 3}, {4, 3, 4}, {11, 2, 3}, {12, 4, 5}, {13, 3, 4}, {19, 3, 6}, {24, 2, 3},
                           {29, 3, 5}, {16, 4, 4}, {32, 2, 3}};
    Select_NAD_By_Name("EC-Standardparameter");
    for (const Case& c : counts) EXPECT_EQ(Get_Norm_Title_Lines(c.type, &lines), c.other) << c.type;
    Select_NAD_By_Name("Deutschland");
    for (const Case& c : counts) EXPECT_EQ(Get_Norm_Title_Lines(c.type, &lines), c.german) << c.type;
    // The loop ended on type 32, so type 13 is asked for again before its lines are read.
    EXPECT_EQ(Get_Norm_Title_Lines(13, &lines), 4);
    EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschlüssen;");
    EXPECT_STREQ(lines[3], "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010");
    // Cleared first, so that the check below can show that a type without lines gives the caller
    // no pointer.
    lines = nullptr;
    EXPECT_EQ(Get_Norm_Title_Lines(6, &lines), 0);
    EXPECT_EQ(lines, nullptr);
    // A number beyond the table still gives one empty line, so lines[0] can be read.
    EXPECT_EQ(Get_Norm_Title_Lines(40, &lines), 1);
    EXPECT_STREQ(lines[0], "");
}

// Line counts of every standard type: other sets / "Deutschland" (edition switch 1).
TEST(NadCitation, TitleLineCountsOfEveryType)
{
    Restart_NAD_Module(Shipped_Data_Dir(), Scratch_Dir("citation_counts"));
    // The row index is the type number, so the order matters and the loop bound of 33 has to grow
    // with the table.
    const int counts[33][2] = {{3, 3}, {4, 4}, {1, 1}, {2, 2}, {3, 4}, {1, 1}, {0, 0}, {0, 0}, {2, 2},
                               {2, 2}, {3, 4}, {2, 3}, {4, 5}, {3, 4}, {1, 1}, {1, 1}, {4, 4}, {2, 2},
                               {2, 2}, {3, 6}, {3, 4}, {3, 4}, {3, 4}, {2, 3}, {2, 3}, {1, 1}, {2, 3},
                               {2, 3}, {3, 4}, {3, 5}, {2, 2}, {2, 3}, {2, 3}};
    char (*lines)[NAD_TITLE_LINE_SIZE] = nullptr;
    for (int german = 0; german < 2; german++) {
        Select_NAD_By_Name(german ? "Deutschland" : "EC-Standardparameter");
        for (int type = 0; type < 33; type++)
            EXPECT_EQ(Get_Norm_Title_Lines(type, &lines), counts[type][german])
                << "type " << type << (german ? " Deutschland" : "");
    }
}

// The lines that the typed connection prints in its literature list.
TEST(NadCitation, TitleLinesOfThePrintedStandards)
{
    Restart_NAD_Module(Shipped_Data_Dir(), Scratch_Dir("citation_lines"));
    Select_NAD_By_Name("Deutschland");
    struct Case { int type; std::vector<std::string> lines; };
    const Case cases[] = {
        {11,
         {"DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
          "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
          "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010"}},
        {12,
         {"DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
          "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
          "  DIN EN 1993-1-1/A1, Änderung A1 zur DIN EN 1993-1-1, Ausgabe Juli 2014",
          "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2018"}},
        {13,
         {"DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-8: Bemessung von Anschlüssen;",
          "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010",
          "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010"}},
        {24,
         {"DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige "
          "Bauteile;",
          "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019",
          "DIN EN 1993-1-5/NA, Nationaler Anhang zur DIN EN 1993-1-5, Ausgabe Dezember 2010"}},
    };
    char (*lines)[NAD_TITLE_LINE_SIZE] = nullptr;
    for (const Case& c : cases) {
        // A wrong count must end the test here, because the loop below indexes the returned lines
        // by the expected count.
        ASSERT_EQ(Get_Norm_Title_Lines(c.type, &lines), (int)c.lines.size()) << c.type;
        for (size_t i = 0; i < c.lines.size(); i++) EXPECT_EQ(lines[i], c.lines[i]) << c.type << " line " << i;
    }
    // without the German annex the national-annex line is left out
    Select_NAD_By_Name("EC-Standardparameter");
    // Type 12 had five lines under "Deutschland". Without the annex line the amendment A1 at index
    // 3 is the last one.
    ASSERT_EQ(Get_Norm_Title_Lines(12, &lines), 4);
    EXPECT_STREQ(lines[3], "  DIN EN 1993-1-1/A1, Änderung A1 zur DIN EN 1993-1-1, Ausgabe Juli 2014");
}
