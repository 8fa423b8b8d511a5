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
// from the first field after the plates to the last one of version 5. The record read into is
// written before and after: a refused block leaves every field of it as it was.
TEST_F(Connection_Block_Refusals, BoltConnectionNamesLineAndField)
{
    const Bad_Word cases[] = {
        {false, 0, "6", "Version der Schraubenverbindung = 6 (zulässig: 0 bis 5; die Datei ist neuer als das Programm)"},
        {false, 0, "-1", "Version der Schraubenverbindung = -1 (zulässig: 0 bis 5)"},
        {true, 36, "4", "Schraubenverbindung: Kategorie der Scherverbindung = 4 (zulässig: 0 = keine, 1 = A, 2 = B, 3 = C)"},
        {true, 35, "3", "Schraubenverbindung: Kategorie der Zugverbindung = 3 (zulässig: 0 = keine, 4 = D, 5 = E)"},
        {true, 34, "1e", "\"1e\" ist keine Zahl"},
        {true, 31, "nan", "\"nan\" ist keine Zahl"},
        {true, 29, "inf", "\"inf\" ist keine Zahl"},
        {true, 28, "0x1f", "\"0x1f\" ist keine ganze Zahl"},
        {true, 27, "-5", "Schraubenverbindung: Randabstand e_1,1 = -5 mm (zulässig: ab 0 mm)"},
        {true, 24, "1e999", "\"1e999\" liegt außerhalb des Zahlenbereichs"},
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
        {true, 3, "1.0", "\"1.0\" ist keine ganze Zahl"},
        {true, 2, "-45", "Schraubenverbindung: Randabstand e_1,2 = -45 mm (zulässig: ab 0 mm)"},
        {true, 1, "+inf", "\"+inf\" ist keine Zahl"},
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
        {true, 17, "1.5", "\"1.5\" ist keine ganze Zahl"},
        {true, 16, "3", "Schweißverbindung: Art der Belastung = 3 (zulässig: 0 = Schnittgrößen im Blech 2, 1 = Kräfte "
                        "je Länge, 2 = Spannungen)"},
        {true, 15, "nan", "\"nan\" ist keine Zahl"},
        {true, 12, "-inf", "\"-inf\" ist keine Zahl"},
        {true, 5, "1e", "\"1e\" ist keine Zahl"},
        {true, 3, "3", "Schweißverbindung: Nahtseite = 3 (zulässig: 0 = beidseitig, 1 = links, 2 = rechts)"},
        {true, 3, "-1", "Schweißverbindung: Nahtseite = -1 (zulässig: 0 = beidseitig, 1 = links, 2 = rechts)"},
        {true, 2, "2", "Schweißverbindung: Futterblech = 2 (zulässig: 0, 1)"},
        {true, 1, "1e999", "\"1e999\" liegt außerhalb des Zahlenbereichs"},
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

}  // namespace
