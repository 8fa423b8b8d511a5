// The data-file blocks of bolted and welded connections read strictly: a token that is no whole
// decimal number, a non-finite number or a code outside its values is refused with the line and
// the field named, and the record being read into keeps what it held before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/readers.h"
#include "fastener/bolt_conn.h"
#include "fastener/weld_conn.h"
#include "fastener_test_util.h"
#include "support/files.h"

namespace {

// The start of every word of the text.
std::vector<size_t> Word_Starts(const std::string &text)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] > ' ' && (i == 0 || text[i - 1] <= ' ')) starts.push_back(i);
    return starts;
}

// The text with its word number `from_end` (1 = the last word) replaced by `word`; *line is the
// line that word stands on.
std::string Replace_Word_From_End(const std::string &text, size_t from_end, const std::string &word, int *line)
{
    const std::vector<size_t> starts = Word_Starts(text);
    const size_t at = starts[starts.size() - from_end];
    size_t end = at;
    while (end < text.size() && text[end] > ' ') ++end;
    *line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    return text.substr(0, at) + word + text.substr(end);
}

// The same counted from the start (0 = the first word).
std::string Replace_Word_From_Start(const std::string &text, size_t index, const std::string &word, int *line)
{
    return Replace_Word_From_End(text, Word_Starts(text).size() - index, word, line);
}

struct Bad_Word {
    bool from_end;     // counted from the block's end (1 = last word) or from its start (0 = first)
    size_t place;
    const char *word;
    const char *message;  // what follows "Zeile n: "
};

class Connection_Block_Refusals : public Quiet_Fastener_Test {
protected:
    // A bolted connection of category B with distances, block tearing and a long joint, none of
    // whose fields has its initial value.
    static Bolt_Conn_Record Bolt_Connection()
    {
        Bolt_Conn_Record c;
        Init_Bolt_Conn(&c);
        Set_Bolt_Defaults(&c.Bolt);
        Set_Material_Default(&c.Bolt.Material);
        Set_S235_Plate(&c.Plate_1, 12);
        Set_S235_Plate(&c.Plate_2, 15);
        c.Shear_Cat = BC_CAT_B;
        c.Tension_Cat = BC_CAT_E;
        c.E1_1 = 40;
        c.E1_2 = 45;
        c.E2 = 30;
        c.P1 = 70;
        c.P2 = 60;
        c.Slip_Class = 1;
        c.Shear_Planes = 2;
        c.Check_Block = 1;
        c.A_nt = 400;
        c.A_nv = 1500;
        c.F_v_Ed = 50000;
        c.L_j = 420;
        return c;
    }
    static std::string Bolt_Block(const Bolt_Conn_Record &c)
    {
        Bolt_Conn_Record copy = c;
        return Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Bolt_Conn(f, &copy), 0); });
    }
    static std::string Weld_Block(const Weld_Conn_Record &c)
    {
        return Written_Bytes([&](FILE *f) { EXPECT_EQ(Write_Weld_Conn(f, &c), 0); });
    }
    // Reads the damaged block into the target and expects the refusal of the case at its line, and
    // the target as it was: its block, written before and after, is the same.
    template <typename Record, typename Read, typename Block>
    void Expect_Refused(const std::string &block, const Bad_Word &bad, Record *target, Read read, Block block_of)
    {
        int line = 0;
        const std::string text = bad.from_end ? Replace_Word_From_End(block, bad.place, bad.word, &line)
                                              : Replace_Word_From_Start(block, bad.place, bad.word, &line);
        const std::string before = block_of(*target);
        Text_File in(text);
        Clear_Read_Error();
        EXPECT_EQ(read(in.file, target), 1);
        EXPECT_EQ(std::string(Get_Read_Error()), "Zeile " + std::to_string(line) + ": " + bad.message);
        EXPECT_EQ(block_of(*target), before);
    }
};

// Tokens that fscanf would take ("1e" as 1, "0x1f" as 31, nan, inf) and codes outside their values,
// from the first field after the plates to the last one of version 5, each named with its line and
// field. The record read into is written before and after: a refused block leaves every field of
// it as it was.
TEST_F(Connection_Block_Refusals, BoltConnectionNamesLineAndField)
{
    const Bad_Word cases[] = {
        {false, 0, "6", "Version der Schraubenverbindung = 6 (zulässig: 0 bis 5; die Datei ist neuer als das Programm)"},
        {false, 0, "-1", "Version der Schraubenverbindung = -1 (zulässig: 0 bis 5)"},
        {true, 36, "4", "Schraubenverbindung: Kategorie der Scherverbindung = 4 (zulässig: 0 = keine, 1 = A, 2 = B, 3 = C)"},
        {true, 35, "3", "Schraubenverbindung: Kategorie der Zugverbindung = 3 (zulässig: 0 = keine, 4 = D, 5 = E)"},
        {true, 34, "1e", "Schraubenverbindung: Scherkraft F_v,Ed = \"1e\" ist keine Zahl"},
        {true, 31, "nan", "Schraubenverbindung: Zugkraft F_t,Ed = \"nan\" ist keine Zahl"},
        {true, 29, "inf", "Schraubenverbindung: Schubkraft V_eff,Ed = \"inf\" ist keine Zahl"},
        {true, 28, "0x1f", "Schraubenverbindung: Optionen = \"0x1f\" ist keine ganze Zahl"},
        {true, 27, "-5", "Schraubenverbindung: Randabstand e_1,1 = -5 mm (zulässig: ab 0 mm)"},
        {true, 24, "1e999", "Schraubenverbindung: Lochabstand p_2 = \"1e999\" liegt außerhalb des Zahlenbereichs"},
        {true, 21, "3", "Schraubenverbindung: Scherfugen = 3 (zulässig: 1 = einschnittig, 2 = zweischnittig)"},
        {true, 21, "0", "Schraubenverbindung: Scherfugen = 0 (zulässig: 1 = einschnittig, 2 = zweischnittig)"},
        {true, 20, "4", "Schraubenverbindung: Gleitflächenklasse = 4 (zulässig: 0 = A, 1 = B, 2 = C, 3 = D)"},
        {true, 20, "-1", "Schraubenverbindung: Gleitflächenklasse = -1 (zulässig: 0 = A, 1 = B, 2 = C, 3 = D)"},
        {true, 19, "2", "Schraubenverbindung: Blockversagen = 2 (zulässig: 0, 1)"},
        {true, 17, "-1500", "Schraubenverbindung: Nettofläche A_nv = -1500 mm² (zulässig: ab 0 mm²)"},
        {true, 15, "-1", "Schraubenverbindung: Schrauben je Schraubenreihe = -1 (zulässig: ab 0)"},
        {true, 11, "3", "Schraubenverbindung: Geometrie der Augenstäbe = 3 (zulässig: 0 = keine, 1 = Möglichkeit A, 2 = "
                        "Möglichkeit B)"},
        {true, 9, "2", "Schraubenverbindung: Rand-/Lochabstände nicht überprüfen = 2 (zulässig: 0, 1)"},
        {true, 6, "-1", "Schraubenverbindung: Gleiten = -1 (zulässig: 0, 1)"},
        {true, 3, "1.0", "Schraubenverbindung: Futterblech = \"1.0\" ist keine ganze Zahl"},
        {true, 2, "-45", "Schraubenverbindung: Randabstand e_1,2 = -45 mm (zulässig: ab 0 mm)"},
        {true, 1, "+inf", "Schraubenverbindung: Anschlusslänge L_j = \"+inf\" ist keine Zahl"},
    };
    const std::string block = Bolt_Block(Bolt_Connection());
    for (const Bad_Word &bad : cases) {
        SCOPED_TRACE(bad.word);
        Bolt_Conn_Record target = Bolt_Connection();
        target.Shear_Cat = BC_CAT_C;
        target.Slip_Class = 3;
        Expect_Refused(block, bad, &target, [](FILE *f, Bolt_Conn_Record *r) { return Read_Bolt_Conn(f, r, 0); },
                       Bolt_Block);
    }
    // The undamaged block reads back.
    Text_File in(block);
    Bolt_Conn_Record read;
    ASSERT_EQ(Read_Bolt_Conn(in.file, &read, 0), 0);
    EXPECT_EQ(Bolt_Block(read), block);
}

TEST_F(Connection_Block_Refusals, WeldConnectionNamesLineAndField)
{
    const Bad_Word cases[] = {
        {false, 0, "7", "Version der Schweißverbindung = 7 (zulässig: 0 bis 6; die Datei ist neuer als das Programm)"},
        {false, 2, "4", "Schweißnaht: Nahtart = 4 (zulässig: 0 = Kehlnaht, 1 = Schlitznaht, 2 = Stumpfnaht, 3 = "
                        "Lochschweißung)"},
        {true, 17, "1.5", "Schweißverbindung: Optionen = \"1.5\" ist keine ganze Zahl"},
        {true, 16, "3", "Schweißverbindung: Art der Belastung = 3 (zulässig: 0 = Schnittgrößen im Blech 2, 1 = Kräfte "
                        "je Länge, 2 = Spannungen)"},
        {true, 15, "nan", "Schweißverbindung: Normalkraft N = \"nan\" ist keine Zahl"},
        {true, 12, "-inf", "Schweißverbindung: Querkraft senkrecht zur Nahtachse = \"-inf\" ist keine Zahl"},
        {true, 5, "1e", "Schweißverbindung: Linienkraft F_w,Ed = \"1e\" ist keine Zahl"},
        {true, 3, "3", "Schweißverbindung: Nahtseite = 3 (zulässig: 0 = beidseitig, 1 = links, 2 = rechts)"},
        {true, 3, "-1", "Schweißverbindung: Nahtseite = -1 (zulässig: 0 = beidseitig, 1 = links, 2 = rechts)"},
        {true, 2, "2", "Schweißverbindung: Futterblech = 2 (zulässig: 0, 1)"},
        {true, 1, "1e999", "Schweißverbindung: Biegemoment parallel zur Nahtachse = \"1e999\" liegt "
                        "außerhalb des Zahlenbereichs"},
    };
    Gamma_M_Record g;
    Init_Gamma_M(&g);
    Weld_Conn_Record c;
    Set_Test_Weld_Conn(&c, &g);
    c.Side = 2;
    const std::string block = Weld_Block(c);
    for (const Bad_Word &bad : cases) {
        SCOPED_TRACE(bad.word);
        Weld_Conn_Record target;
        Set_Test_Weld_Conn(&target, &g);
        target.Load_Kind = 2;
        target.Sigma_w_Ed = 150;
        Expect_Refused(block, bad, &target, Read_Weld_Conn, Weld_Block);
        EXPECT_EQ(target.Gamma_M, &g);
    }
    Text_File in(block);
    Weld_Conn_Record read;
    Init_Weld_Conn(&read);
    ASSERT_EQ(Read_Weld_Conn(in.file, &read), 0);
    EXPECT_EQ(Weld_Block(read), block);
}

// Versions 2 to 5 stored whether the welds lie on both sides: 0 or 1, nothing else.
TEST_F(Connection_Block_Refusals, OldWeldBlockSideIsAFlag)
{
    const std::string block = Read_File(Test_Data_Path("weld_conn_v4.dat"));
    const Bad_Word bad = {true, 3, "2", "Schweißverbindung: beidseitige Naht = 2 (zulässig: 0, 1)"};
    Weld_Conn_Record target;
    Init_Weld_Conn(&target);
    Expect_Refused(block, bad, &target, Read_Weld_Conn, Weld_Block);
}

// The sub-records of a block (the fastener, the two plates and the packing plate, the weld, their
// materials) name their fields as well, refuse a negative size, a code outside the tables and a
// version they do not know, and never refuse without a message. Words counted from the block's
// start: a bolted-connection block begins with its version and the fastener (36 words, then its
// material of 17), then plate 1 at word 53; a weld-connection block with its version, the weld
// (words 1 to 11) and the plates at words 12, 33 and 54 (21 words each).
TEST_F(Connection_Block_Refusals, SubRecordsNameTheFieldAndRefuseNegativeSizes)
{
    const Bad_Word bolt_cases[] = {
        {false, 1, "6", "Version des Verbindungsmittels = 6 (zulässig: 0 bis 5; die Datei ist neuer als das Programm)"},
        {false, 1, "-2", "Version des Verbindungsmittels = -2 (zulässig: 0 bis 5)"},
        {false, 2, "4", "Verbindungsmittel: Art = 4 (zulässig: 0 = Schraube, 1 = Niet, 2 = Injektionsschraube, 3 = "
                        "Bolzen)"},
        {false, 7, "2", "Verbindungsmittel: HV-Garnitur = 2 (zulässig: 0, 1)"},
        {false, 9, "12", "Verbindungsmittel: Größe = 12 (zulässig: 0 bis 11)"},
        {false, 12, "-900", "Verbindungsmittel: Streckgrenze f_yb = -900 N/mm² (zulässig: ab 0 N/mm²)"},
        {false, 14, "-20", "Verbindungsmittel: Durchmesser d = -20 mm (zulässig: ab 0 mm)"},
        {false, 18, "1e", "Verbindungsmittel: Spannungsquerschnitt A_s = \"1e\" ist keine Zahl"},
        {false, 23, "-12.5", "Verbindungsmittel: Kopfhöhe k = -12.5 mm (zulässig: ab 0 mm)"},
        {false, 33, "-9", "Verbindungsmittel: Bruchdehnung = -9 % (zulässig: ab 0 %)"},
        {false, 35, "3", "Verbindungsmittel: Scheiben = 3 (zulässig: 0 = keine Angabe, 1 = einseitig, 2 = beidseitig)"},
        {false, 44, "nan", "Material: Schubmodul G = \"nan\" ist keine Zahl"},
        {false, 53, "1", "Version des Blechs = 1 (zulässig: 0 bis 0; die Datei ist neuer als das Programm)"},
        {false, 54, "-12", "Blech: Dicke t = -12 mm (zulässig: ab 0 mm)"},
        {false, 56, "-0.5", "Blech: Länge l = -0.5 mm (zulässig: ab 0 mm)"},
    };
    const std::string bolt_block = Bolt_Block(Bolt_Connection());
    for (const Bad_Word &bad : bolt_cases) {
        SCOPED_TRACE(bad.word);
        Bolt_Conn_Record target = Bolt_Connection();
        Expect_Refused(bolt_block, bad, &target, [](FILE *f, Bolt_Conn_Record *r) { return Read_Bolt_Conn(f, r, 0); },
                       Bolt_Block);
    }
    const Bad_Word weld_cases[] = {
        {false, 1, "3", "Version der Schweißnaht = 3 (zulässig: 0 bis 2; die Datei ist neuer als das Programm)"},
        {false, 3, "-5", "Schweißnaht: Nahtdicke a = -5 mm (zulässig: ab 0 mm)"},
        {false, 6, "2", "Schweißnaht: voll durchgeschweißt = 2 (zulässig: 0, 1)"},
        {false, 8, "200", "Schweißnaht: Winkel = 200 ° (zulässig: 0 bis 180 °)"},
        {false, 8, "-90", "Schweißnaht: Winkel = -90 ° (zulässig: 0 bis 180 °)"},
        {false, 9, "-100", "Schweißnaht: Nahtlänge l_w = -100 mm (zulässig: ab 0 mm)"},
        {false, 11, "-1", "Schweißnaht: Einbrandtiefe e = -1 mm (zulässig: ab 0 mm)"},
        {false, 34, "-10", "Blech: Dicke t = -10 mm (zulässig: ab 0 mm)"},
        {false, 55, "-2", "Blech: Dicke t = -2 mm (zulässig: ab 0 mm)"},
    };
    Gamma_M_Record g;
    Init_Gamma_M(&g);
    Weld_Conn_Record c;
    Set_Test_Weld_Conn(&c, &g);
    const std::string weld_block = Weld_Block(c);
    for (const Bad_Word &bad : weld_cases) {
        SCOPED_TRACE(bad.word);
        Weld_Conn_Record target;
        Set_Test_Weld_Conn(&target, &g);
        Expect_Refused(weld_block, bad, &target, Read_Weld_Conn, Weld_Block);
    }
}

// A block that ends before its material's name is refused with a message too.
TEST_F(Connection_Block_Refusals, MissingMaterialNameIsNamed)
{
    const std::string block = Bolt_Block(Bolt_Connection());
    const std::vector<size_t> starts = Word_Starts(block);
    const std::string cut = block.substr(0, starts[52]);  // up to the fastener's material name
    Text_File in(cut);
    Bolt_Conn_Record target = Bolt_Connection();
    Clear_Read_Error();
    EXPECT_EQ(Read_Bolt_Conn(in.file, &target, 0), 1);
    const int line = 1 + static_cast<int>(std::count(cut.begin(), cut.end(), '\n'));
    EXPECT_EQ(std::string(Get_Read_Error()), "Zeile " + std::to_string(line) + ": Material: Name fehlt (Dateiende)");
}

// Up to version 4 the four line forces of two welds referred to one weld and are doubled when read.
// A force that doubled leaves the double range (1e308 × 2 > 1.797e308) is refused at its line, as a
// value the field cannot take; half the largest double and less is taken and doubled
// (8e307 × 2 = 1.6e308, -3e5 × 2 = -6e5 N/m).
TEST_F(Connection_Block_Refusals, OldTwoWeldLineForcesStayFiniteWhenDoubled)
{
    const std::string block = Read_File(Test_Data_Path("weld_conn_v4.dat"));
    // Words from the end: 1 M parallel, 2 packing, 3 both sides, 4 sigma_w,Ed, 5 F_w,Ed, 9 F tau par.
    const Bad_Word cases[] = {
        {true, 9, "1e308", "Schweißverbindung: Linienkraft parallel zur Nahtachse = 1e+308 N/m (zulässig: -8.98847e+307 "
                           "bis 8.98847e+307 N/m, verdoppelt auf beide Nähte)"},
        {true, 5, "-1e308", "Schweißverbindung: Linienkraft F_w,Ed = -1e+308 N/m (zulässig: -8.98847e+307 bis "
                            "8.98847e+307 N/m, verdoppelt auf beide Nähte)"},
    };
    for (const Bad_Word &bad : cases) {
        SCOPED_TRACE(bad.word);
        Weld_Conn_Record target;
        Init_Weld_Conn(&target);
        Expect_Refused(block, bad, &target, Read_Weld_Conn, Weld_Block);
    }
    int line = 0;
    std::string within = Replace_Word_From_End(block, 9, "8e307", &line);
    within = Replace_Word_From_End(within, 5, "-300000", &line);
    Text_File in(within);
    Weld_Conn_Record read;
    Init_Weld_Conn(&read);
    ASSERT_EQ(Read_Weld_Conn(in.file, &read), 0);
    EXPECT_EQ(read.Side, 0);
    EXPECT_DOUBLE_EQ(read.F_Tau_Par, 1.6e308);
    EXPECT_DOUBLE_EQ(read.F_w_Ed, -6e5);
}

}  // namespace
