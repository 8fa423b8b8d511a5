// Catalogue of typed connections: reading the shipped tables, a row by its id, the filters,
// damaged files and names too long for their fields.
#include "typv_fixture.h"

#include <cstring>
#include <filesystem>

#include "support/files.h"

namespace {
using Catalogue = TypV_Test;

TEST_F(Catalogue, ShippedTablesAndOneRow)
{
    EXPECT_EQ(TypV_IM_Catalogue[0].count, 1764);   // S235 / 10.9
    EXPECT_EQ(TypV_IM_Catalogue[1].count, 1200);   // S355 / 10.9
    EXPECT_EQ(TypV_IM_Catalogue[2].count, 1443);   // S235 / 8.8
    EXPECT_EQ(TypV_IM_Catalogue[3].count, 951);    // S355 / 8.8
    TypV_IM_Row_Record row{};
    row.id = 10050;
    ASSERT_EQ(Load_TypV_IM_Row(&row, 0, 6), 0);
    EXPECT_STREQ(row.profile, "IPE300");
    EXPECT_STREQ(row.bolt, "M20");
    EXPECT_EQ(row.code, 1);
    EXPECT_DOUBLE_EQ(row.h_p, 375);
    EXPECT_DOUBLE_EQ(row.p_1[0], 75);
    EXPECT_DOUBLE_EQ(row.p_1[2], 105);
    EXPECT_DOUBLE_EQ(row.u_1, 65);
    EXPECT_DOUBLE_EQ(row.w, 105);
    EXPECT_DOUBLE_EQ(row.b_p, 160);
    EXPECT_DOUBLE_EQ(row.a_w, 4);
    for (int k = 0; k < TYPV_IM_TABLES; ++k)
        EXPECT_STREQ(Get_TypV_IM_Table_Source(k), "Konstruktionsregeln für typisierte momententragfähige "
                                                  "Stirnplattenanschlüsse, 2. Ausgabe");
    EXPECT_STREQ(Get_TypV_IM_Table_File(0), "EC3_TypV_IM_S235_109.dat");
    EXPECT_STREQ(Get_TypV_IM_Table_File(4), "");
    EXPECT_STREQ(Get_TypV_IM_Table_Source(-1), "");
}

// The source line after the rows: read in cp850 and kept as UTF-8, cut when too long, and
// absent when the file ends after its rows or its last line is something else.
TEST_F(Catalogue, SourceLineAfterTheRows)
{
    const std::string dir = Scratch_Path("catalogue_source");
    std::filesystem::create_directories(dir);
    const std::string row = "1 IPE80 12 75 100 M12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 0";
    const std::string long_text(300, 'x');
    struct Case {
        const char *what;
        std::string text, source;
    };
    const Case cases[] = {
        {"cp850 umlauts", "1\n" + row + "\nQuelle: Regeln f\x81r Stirnplatten\n", "Regeln für Stirnplatten"},
        {"no newline at the end, CR LF", "1\r\n" + row + "\r\nQuelle: R 2", "R 2"},
        {"rest of the last row skipped", "1\n" + row + " 7 8\nQuelle: R\n", "R"},
        {"no source line", "1\n" + row + "\n", ""},
        {"another line", "1\n" + row + "\nSource: R\n", ""},
        {"a line too long is cut", "1\n" + row + "\nQuelle: " + long_text + "\n",
         long_text.substr(0, TYPV_IM_SOURCE_SIZE / 3 - 1 - 8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir + "/EC3_TypV_IM_S235_109.dat", c.text);
        Read_TypV_IM_Catalogue_From(dir.c_str());
        EXPECT_EQ(TypV_IM_Catalogue[0].count, 1);
        EXPECT_EQ(std::string(Get_TypV_IM_Table_Source(0)), c.source);
    }
}

TEST_F(Catalogue, UnknownIdsAndPairsWithoutTable)
{
    TypV_IM_Row_Record row{};
    row.id = 99999;
    EXPECT_EQ(Load_TypV_IM_Row(&row, 0, 6), 1);
    EXPECT_EQ(row.id, 99999);
    EXPECT_STREQ(row.profile, "");
    // Grade S275 (1) or class 6.8 (4): no table; the row stays as it was.
    row.id = 10049;
    std::strcpy(row.profile, "KEEP");
    EXPECT_EQ(Load_TypV_IM_Row(&row, 1, 6), 0);
    EXPECT_STREQ(row.profile, "KEEP");
    EXPECT_EQ(Load_TypV_IM_Row(&row, 0, 4), 0);
    EXPECT_EQ(Filter_TypV_IM_Rows(&row, 1, 6, 3, 0), nullptr);
    EXPECT_EQ(Load_TypV_IM_Row(nullptr, 0, 6), 1);
}

// IPE 300 in S235 / 10.9: M16, M20, M22 each with variants 0, 1, 2 (ids 10046-10054).
TEST_F(Catalogue, FiltersByBoltKindAndOverhang)
{
    TypV_IM_Row_Record key{};
    key.id = 10050;
    ASSERT_EQ(Load_TypV_IM_Row(&key, 0, 6), 0);
    struct Case {
        int overhang, mode;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {3, 0, {10046, 10047, 10048, 10049, 10050, 10051, 10052, 10053, 10054}},
        {3, 6, {10049, 10050, 10051}},
        {3, 1, {10047, 10050, 10053}},
        {0, 2, {10049}},
        {1, 2, {10050}},
        {2, 2, {10051}},
        {0, 0, {10046, 10049, 10052}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "overhang " << c.overhang << " mode " << c.mode);
        const int *ids = Filter_TypV_IM_Rows(&key, 0, 6, c.overhang, c.mode);
        ASSERT_NE(ids, nullptr);
        std::vector<int> got;
        for (int i = 0; i < TYPV_IM_FILTER_SIZE && ids[i]; ++i) got.push_back(ids[i]);
        EXPECT_EQ(got, c.ids);
    }
    key.code = 22;   // no four-bolt rows for IPE
    EXPECT_EQ(Filter_TypV_IM_Rows(&key, 0, 6, 3, 4), nullptr);
}

// A damaged file drops its whole table; the others are read.
TEST_F(Catalogue, DamagedFilesDropTheirTable)
{
    const std::string dir = Scratch_Path("catalogue_damaged");
    std::filesystem::create_directories(dir);
    for (const char *name : {"EC3_TypV_IM_S235_109.dat", "EC3_TypV_IM_S355_109.dat", "EC3_TypV_IM_S235_88.dat",
                             "EC3_TypV_IM_S355_88.dat"})
        std::filesystem::copy_file(std::string(PROJECT_DATA_DIR "/private/") + name, dir + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    const std::string row = " IPE80 12 75 100 M12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3";
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"third row without its code", "3\n1" + row + " 0\n2" + row + " 1\n3" + row + "\n"},
        {"count above the rows", "4\n1" + row + " 0\n"},
        {"no count", "x\n"},
        {"count not positive", "0\n"},
        {"profile name of 40 characters", "1\n1 " + std::string(40, 'I') + " 12 75 100 M12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 0\n"},
        {"bolt name of 8 characters", "1\n1 IPE80 12 75 100 M1234567 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 0\n"},
        {"row count beyond any catalogue", "2000000000\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir + "/EC3_TypV_IM_S235_88.dat", c.text);
        EXPECT_EQ(Read_TypV_IM_Catalogue_From(dir.c_str()), 1);
        EXPECT_EQ(TypV_IM_Catalogue[2].count, 0);
        EXPECT_EQ(TypV_IM_Catalogue[2].rows, nullptr);
        EXPECT_EQ(TypV_IM_Catalogue[0].count, 1764);
    }
    Write_File(dir + "/EC3_TypV_IM_S235_88.dat", "2\n1" + row + " 0\n2 ipe80 12 75 100 m12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 1\n");
    EXPECT_EQ(Read_TypV_IM_Catalogue_From(dir.c_str()), 0);
    ASSERT_EQ(TypV_IM_Catalogue[2].count, 2);
    EXPECT_STREQ(TypV_IM_Catalogue[2].rows[1].profile, "IPE80");   // names upper case
    EXPECT_STREQ(TypV_IM_Catalogue[2].rows[1].bolt, "M12");
    EXPECT_EQ(Read_TypV_IM_Catalogue_From((dir + "/none").c_str()), 1);
    EXPECT_EQ(TypV_IM_Catalogue[0].count, 0);
}

// A refresh run reads its table only up to its own row: damage behind the row does not concern
// it where the file ends with its source line, damage before it does; a file that does not end so
// may be cut off behind the row, and its remaining rows are read too; a row that is not there
// leaves an intact table read to its end.
TEST_F(Catalogue, TableReadUpToTheRow)
{
    const std::string dir = Scratch_Path("catalogue_up_to_row");
    setenv("ZEB_PRIVATE_DATAPATH", dir.c_str(), 1);
    const std::string row = " IPE80 12 75 100 M12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 0\n";
    struct Case {
        const char *what;
        std::string text;
        int id, result, kept;
    };
    const Case cases[] = {
        {"first row, the third cut off", "3\n7" + row + "8" + row + "9 IPE80 12\n", 7, 1, 0},
        {"first row, the third damaged, the source line at the end",
         "3\n7" + row + "8" + row + "9 IPE80 12\nQuelle: Regeln\n", 7, 0, 1},
        {"first row, every row there without a source line", "2\n7" + row + "8" + row, 7, 0, 1},
        {"third row damaged", "3\n7" + row + "8" + row + "9 IPE80 12\n", 9, 1, 0},
        {"row not in the intact table", "2\n7" + row + "8" + row, 5, 0, 0},
        {"row not in the table, count above the rows", "3\n7" + row + "8" + row, 5, 1, 0},
        {"no count", "x\n", 7, 1, 0},
        {"last row, source line after it", "2\n7" + row + "8" + row + "Quelle: Regeln f\x81r S\n", 8, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir + "/EC3_TypV_IM_S235_88.dat", c.text);
        EXPECT_EQ(Find_TypV_IM_Table_Row(Get_TypV_IM_Table_Index(0, 5), c.id), c.result);
        // The row found is the table's only row in memory: the data check and the list take it
        // from there, with the source line of the file.
        TypV_IM_Row_Record found{};
        found.id = c.id;
        EXPECT_EQ(Load_TypV_IM_Row(&found, 0, 5), c.kept ? 0 : 1);
        if (c.kept) {
            EXPECT_STREQ(found.profile, "IPE80");
            EXPECT_DOUBLE_EQ(found.t_p, 12.0);
        }
    }
    EXPECT_STREQ(Get_TypV_IM_Table_Source(Get_TypV_IM_Table_Index(0, 5)), "Regeln für S");
    EXPECT_EQ(Find_TypV_IM_Table_Row(Get_TypV_IM_Table_Index(0, 6), 7), 1);  // no such file
    EXPECT_EQ(Find_TypV_IM_Table_Row(-1, 7), 1);
    EXPECT_EQ(Find_TypV_IM_Table_Row(TYPV_IM_TABLES, 7), 1);
}

TEST_F(Catalogue, MoreThanHundredRowsOfOneProfile)
{
    const std::string dir = Scratch_Path("catalogue_long");
    std::filesystem::create_directories(dir);
    std::string text = "120\n";
    for (int i = 1; i <= 120; ++i)
        text += std::to_string(i) + " IPE80 12 75 100 M12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 0\n";
    Write_File(dir + "/EC3_TypV_IM_S235_109.dat", text);
    Read_TypV_IM_Catalogue_From(dir.c_str());
    TypV_IM_Row_Record key{};
    std::strcpy(key.profile, "IPE80");
    const int *ids = Filter_TypV_IM_Rows(&key, 0, 6, 3, 0);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[99], 100);
}
}
