// Head of the output list of a typed connection, pinned byte for byte: the catalogue row with
// its line breaks, the loads as lines and as a table, and the notes that depend on the row.
#include "typv_fixture.h"

#include <cstring>

#include "app/typv_calc.h"
#include "base/cp850.h"
#include "support/oli_capture.h"

namespace {
// The head alone: the proofs that follow it in the list have tests of their own.
int No_Proofs(Joint_Record *, FILE *) { return 0; }

class List_Head : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Restart_OLI_Writer();
        saved = TypV_IM_Run_Proofs;
        TypV_IM_Run_Proofs = No_Proofs;
    }
    void TearDown() override
    {
        TypV_IM_Run_Proofs = saved;
        TypV_Test::TearDown();
    }
    int (*saved)(Joint_Record *, FILE *) = nullptr;
    // The list text from the catalogue row on, as UTF-8.
    std::string From(const std::string &text, const char *start) const
    {
        const size_t at = text.find(start);
        return at == std::string::npos ? "" : text.substr(at);
    }
};

TEST_F(List_Head, ArrangementTexts)
{
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(2), "2 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(11), "4 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(20), "4 und 2 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(32), "4/2/4 Schrauben je Reihe");
    EXPECT_STREQ(Get_TypV_IM_Arrangement_Text(15), "  -- ");
}

// Row 10051 (IPE300 extended at both ends, four pitches) and five combinations with moments
// only: one table column with the caption of the EC 3-1-8 sign rule.
TEST_F(List_Head, RowAndLoadTable)
{
    Choose_Row(10051);
    record.connection_type = 1;
    Init_Load_Cases(&record.loads, 5, LOAD_KIND_SECTION);
    for (int i = 0; i < 5; ++i) record.loads.section_cases[i].values[1] = (i + 1) * 1.0e7;
    std::strcpy(record.loads.section_cases[4].label, "Wind");
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    EXPECT_EQ(From(text, " Trägerstoß,"),
              " Trägerstoß,  Stahlgüte S235,  Festigkeitsklasse der Schrauben 10.9\n"
              "#END_OF_TEXT\n"
              "0x4\n0x40\n4\n0x0 2\n2 6\n2 15\n-1\n"
              " 10051: ╬tTrägerprofil IPE300,  Schraubengröße M20,  Anschluss mit 2 Schrauben je Reihe\n"
              "  ╬tStirnplatte: ╬tt╬\\p╬r = 20 mm,  b╬\\p╬r = 160 mm,  h╬\\p╬r = 430 mm,  e╬\\1╬r = 35 mm,"
              "  p╬\\1,1╬r = 75 mm,  p╬\\1,2╬r = 105 mm\n"
              "  ╬t ╬tp╬\\1,3╬r = 105 mm,  p╬\\1,4╬r = 75 mm,  u╬\\1╬r = 65 mm,  w = 105 mm\n"
              "      ╬tKehlnähte: ╬ta╬\\f╬r = 5 mm,  a╬\\w╬r = 4 mm\n"
              "#END_OF_TEXT\n"
              "0x0\n-1\n"
              "#LAYOUT storeYPosition 1\n"
              "#LAYOUT setMarginsCM 0x1 14 0\n"
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 3.500000\n27 0 3.500000 %FONT%\\schnittgr_ec3.ocm\n-1\n"
              "#LAYOUT restoreYPosition 1\n"
              "#LAYOUT setMarginsCM 0x1 0 0\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n"
              " Schnittgrößen im Anschnitt der Verbindung (EC3-KoS):\n"
              "#END_OF_TEXT\n"
              "0x0\n-1\n"
              "#LAYOUT setFlags 0x280\n"
              "#SHOWTABLE\n0 0 1\n"
              " M╬\\b1,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n"
              "1 1 -1 -1 3\n4.4 4.6 14.5\n"
              " Lk      M╬\\b1,Ed╬r\n"
              " --       kNm  \n"
              " 1       10.00 \n"
              " 2       20.00 \n"
              " 3       30.00 \n"
              " 4       40.00 \n"
              " 5       50.00   Wind\n"
              "#END_OF_TEXT\n"
              "#LAYOUT setYPositionCM 1 -0.5\n"
              "#LAYOUT setFlags 0x380\n");
}

TEST_F(List_Head, NotesOfTheRow)
{
    Choose_Row(11491);
    record.connection_type = 0;
    record.stiffeners = 1;
    record.mirrored = 1;
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    for (const char *line : {" sowie die Anordnung der Schrauben stammen aus der Katalogdatei EC3_TypV_IM_S235_109.dat des Programms.\n",
                             " Quelle laut Katalogdatei: Konstruktionsregeln für typisierte momententragfähige "
                             "Stirnplattenanschlüsse, 2. Ausgabe (Generator typvgen)\n",
                             " Die Anschlussgeometrie ist gegenüber der Katalogvorlage gespiegelt.\n",
                             " Die Stütze ist unabhängig vom Katalog gewählt, die Stegsteifen sind durchlaufend ausgeführt.\n",
                             " Verbindungen mit 4 Schrauben je Reihe werden nach dem AIF-Forschungsbericht Nr. 15059 bemessen.\n",
                             " Die maximale Normalkrafttragfähigkeit wird ohne Druck-/Schubkomponenten und Linearisierung berechnet.\n",
                             "  ╬t ╬tp╬\\1,3╬r = 135 mm,  p╬\\1,4╬r = 105 mm,  u╬\\1╬r = 80 mm,  w = 90 mm,"
                             "  p╬\\2╬r = 65 mm\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("Literatur"), std::string::npos);
    // No row chosen: the head stops before the row, and no results are left.
    Clear_TypV_IM_Row(&record.row);
    List_Capture empty;
    Calc_TypV_IM_Connection(&record, empty.file);
    EXPECT_EQ(Convert_CP850_To_UTF8(empty.Text()).find("Trägerprofil"), std::string::npos);
    EXPECT_EQ(record.governing, -1);
}
}
