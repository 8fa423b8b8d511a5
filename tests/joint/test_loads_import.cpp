// Internal-force imports into a loads table: the fields a row shows, the text import on its
// fixtures (good, tabs, commas, truncated, garbled, 10,000 rows, names in UTF-8 and in cp850 cut to
// the 47 characters of a label), labels fit for the list, and
// the import from a desktop component through a stand-in force-pick tool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/filenames.h"
#include "base/member_test_support.h"
#include "base/zebexport.h"
#include "gui/event_source.h"
#include "widgets/view_area.h"
#include "joint/keyword_file.h"
#include "joint/loads_import.h"
#include "keyword_dialog_session.h"
#include "loads_desktop.h"
#include "support/files.h"
#include "support/golden.h"
#include "widgets/sheet_table.h"

namespace {

const Loads_Page_Layout TYPED_JOINT = {0, 0, 0, 0, 3};    // typed beam-to-column joint
const Loads_Page_Layout TYPED_SPLICE = {0, 0, 1, 0, 3};   // typed beam splice

// A loads table on a view area of its own, freed with the fixture.
struct Table {
    int area = -1;
    int table = -1;
    explicit Table(const Loads_Page_Layout& layout)
    {
        area = Create_View_Area(0, 0, 700, 500, 0, 1);
        table = Create_Sheet_Table(area, 70, 5, 640, 22, sizeof(Loads_Table_Row_Record), nullptr);
        Loads_Table_Row_Record row = Make_Loads_Template_Row(&layout);
        Set_Sheet_Table_Template_Row(table, &row);
    }
    ~Table()
    {
        Free_Sheet_Table(table);
        Delete_View_Area(area);
    }
    void Add(const char* label, std::initializer_list<double> values, const Loads_Page_Layout& layout)
    {
        Loads_Table_Row_Record row = Make_Loads_Template_Row(&layout);
        Set_Loads_Row_Label(&row, label);
        int j = 0;
        for (double v : values) row.values[j++] = v;
        Add_Sheet_Table_Row(table, &row);
    }
    std::vector<Loads_Table_Row_Record> Rows() const
    {
        std::vector<Loads_Table_Row_Record> rows;
        for (void* r = Get_First_Sheet_Table_Row(table); r; r = Get_Next_Sheet_Table_Row(table))
            rows.push_back(*static_cast<Loads_Table_Row_Record*>(r));
        return rows;
    }
};

std::string Trimmed(const char* label)
{
    std::string text = label;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int Import_Fixture(const std::string& fixture, const Table& t, const Loads_Page_Layout& layout, int kind)
{
    FILE* file = std::fopen(Test_Data_Path(fixture).c_str(), "rb");
    EXPECT_NE(file, nullptr) << fixture;
    const int result = Import_Loads_From_Text_Stream(file, t.table, &layout, kind);
    std::fclose(file);
    return result;
}

}  // namespace

// The number fields of a row, left to right and line by line, for the layouts of the loads
// editor; the connection tables hold c2 as V, N, M (indices 9, 10, 11 = V, N, M).
TEST(LoadsRowFields, FieldsFollowTheLayout)
{
    struct Case {
        Loads_Page_Layout layout;
        int kind;
        std::vector<int> fields;
    } cases[] = {
        {TYPED_JOINT, 0, {0, 1, 2}},
        {TYPED_SPLICE, 2, {0, 1, 2}},
        {{0, 0, 0, 0, 1}, 0, {1, 2}},                                  // typed, no normal force
        {{0, 0, 0, 0, 0}, 0, {0, 1, 2, 6, 7, 8, 10, 11, 9}},           // c2 N, M, V at 10, 11, 9
        {{0, 0, 0, 0, 0}, 1, {0, 1, 2, 6, 7, 8, 9, 10, 11}},           // node table: N, M, V order
        {{1, 0, 0, 0, 0}, 4, {3, 4, 5, 6, 7, 8, 10, 11, 9}},           // left-hand beam only
        {{2, 0, 0, 0, 0}, 0, {0, 1, 2, 6, 7, 8, 3, 4, 5, 10, 11, 9}},  // b1 c1 / b2 c2
        {{0, 0, 0, 1, 0}, 0, {0, 1, 2, 6, 7, 8, 3, 4, 5}},             // cantilever
        {{0, 1, 0, 0, 0}, 0, {0, 1, 2, 4, 5}},                         // corner: M, V of b2
        {{0, 0, 2, 0, 0}, 1, {0, 1}},                                  // node table, splice kind 2
    };
    for (const Case& c : cases) {
        int fields[LOAD_CASE_VALUE_COUNT];
        const int n = Get_Loads_Row_Value_Fields(&c.layout, c.kind, fields);
        EXPECT_EQ(std::vector<int>(fields, fields + n), c.fields) << c.layout.sides << c.layout.corner_variant
                                                                  << c.layout.splice_kind << c.layout.typed_mode;
    }
    EXPECT_EQ(Get_Text_Import_Value_Count(&TYPED_JOINT), 3);
    const Loads_Page_Layout two_sides = {2, 0, 0, 0, 0};
    EXPECT_EQ(Get_Text_Import_Value_Count(&two_sides), 12);
}

// "10 250 40 name" gives N 10 kN, M 250 kNm, V 40 kN with the two-word name; the same numbers
// across lines give a row without a name; lines before "#S" and later blocks are not read.
TEST(LoadsTextImport, GoodFileAppendsRows)
{
    Table t(TYPED_JOINT);
    t.Add("vorhanden", {1, 2, 3}, TYPED_JOINT);
    ASSERT_EQ(Import_Fixture("loads_good.txt", t, TYPED_JOINT, 0), 1);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Trimmed(rows[0].label), "vorhanden");   // appended after the rows there
    struct Expect {
        const char* label;
        double n, m, v;
    } expected[] = {{"Wind links", 10, 250, 40}, {"Schnee", 12.5, 300, 45}, {"", -5, 100, 20}};
    for (int r = 0; r < 3; ++r) {
        const Loads_Table_Row_Record& row = rows[static_cast<size_t>(r) + 1];
        EXPECT_EQ(Trimmed(row.label), expected[r].label);
        EXPECT_EQ(std::strlen(row.label), 47u);   // padded to the label width
        EXPECT_DOUBLE_EQ(row.values[0], expected[r].n);
        EXPECT_DOUBLE_EQ(row.values[1], expected[r].m);
        EXPECT_DOUBLE_EQ(row.values[2], expected[r].v);
        for (int j = 3; j < LOAD_CASE_VALUE_COUNT; ++j) EXPECT_EQ(row.values[j], 0.0);
        EXPECT_TRUE(Is_Same_Loads_Layout(&row.layout, &TYPED_JOINT));
    }
}

TEST(LoadsTextImport, TabsAndCommasAreRead)
{
    Table t(TYPED_SPLICE);
    ASSERT_EQ(Import_Fixture("loads_tabs.txt", t, TYPED_SPLICE, 2), 1);
    ASSERT_EQ(Import_Fixture("loads_commas.txt", t, TYPED_SPLICE, 2), 1);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Trimmed(rows[0].label), "Wind links");   // the tab inside the name shows as a blank
    EXPECT_DOUBLE_EQ(rows[0].values[1], 250.0);
    EXPECT_DOUBLE_EQ(rows[1].values[0], 12.5);
    EXPECT_DOUBLE_EQ(rows[1].values[2], 45.0);
    EXPECT_DOUBLE_EQ(rows[2].values[0], 10.5);
    EXPECT_DOUBLE_EQ(rows[2].values[1], 250.25);
    EXPECT_DOUBLE_EQ(rows[2].values[2], 40.125);
    EXPECT_EQ(Trimmed(rows[3].label), "Lk 2");
    EXPECT_DOUBLE_EQ(rows[3].values[0], -1.5);
}

// A truncated or garbled file, or one without the block, imports nothing: the message names the
// line, the rows already in the table stay as they were.
TEST(LoadsTextImport, FaultyFilesLeaveTheTableUntouched)
{
    struct Case {
        const char* fixture;
        const char* line;
    } cases[] = {
        {"loads_truncated.txt", "Zeile 4: unvollständige Kombination, 2 von 3 Werten"},
        {"loads_garbled.txt", "Zeile 3: \"3OO\" ist keine Zahl"},
        {"loads_no_block.txt", nullptr},
    };
    for (const Case& c : cases) {
        Table t(TYPED_JOINT);
        t.Add("Lk A", {5, 6, 7}, TYPED_JOINT);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Import_Fixture(c.fixture, t, TYPED_JOINT, 0), 0) << c.fixture;
        std::string expected = "[Meldung]\n  Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                               "  Bitte überprüfen Sie das Dateiformat.\n";
        if (c.line) expected += std::string("  ") + c.line + "\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected) << c.fixture;
        const auto rows = t.Rows();
        ASSERT_EQ(rows.size(), 1u) << c.fixture;
        EXPECT_EQ(Trimmed(rows[0].label), "Lk A");
        EXPECT_DOUBLE_EQ(rows[0].values[1], 6.0);
    }
}

// The list's escape byte and the bookmark quotes never reach a label as they are.
TEST(LoadsTextImport, LabelsCannotStartAListEscape)
{
    Table t(TYPED_JOINT);
    ASSERT_EQ(Import_Fixture("loads_escape.txt", t, TYPED_JOINT, 0), 1);
    EXPECT_EQ(Trimmed(t.Rows()[0].label), "Lk <U+256C>H fett \"Marke\"");
    Loads_Table_Row_Record row{};
    Set_Loads_Row_Label(&row, "äöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäö");   // 50 umlauts, 100 bytes
    EXPECT_LT(std::strlen(row.label), static_cast<size_t>(LOAD_CASE_LABEL_SIZE));
    EXPECT_EQ(Trimmed(row.label), "äöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäöüäö");   // the field's 47 characters
}

// The same names in a file of UTF-8 (as an editor writes it, "€" and "Ł" as themselves) and in one of
// cp850 with CR LF (the characters cp850 lacks as the position file's stand-ins) give the same labels:
// umlauts as themselves, a character cp850 lacks as its stand-in, and at most the 47 characters the
// table and the position file keep. A name of 47 characters is taken whole; one of 60 keeps its first
// 47; where the 47th character falls inside a stand-in ("<U+20AC>" from the 42nd to the 49th) the
// label ends before it, and where the cut leaves a blank at the end ("…Nord <U+20AC> Ost", the 47th
// character the blank before "Ost") the blank goes. The message after the import names each name cut,
// as the file gives it and as the table takes it; the table holds the six rows after the one it held.
TEST(LoadsTextImport, NamesAreReadAsTheirFileHoldsThem)
{
    const std::string head = "[Meldung]\n  Die Tabelle fasst Bezeichnungen mit bis zu 47 Zeichen der Codepage 850 (ein "
                             "Zeichen außerhalb als <U+...>). Gekürzt übernommen wurden:\n";
    const std::string long_name = "Eigengewicht + Schnee + Wind aus Nordost + Temperatur Sommer";
    const std::string cut_3 = "  Kombination 3 der Datei: „" + long_name + "“ wird zu „Eigengewicht + Schnee + Wind aus "
                              "Nordost + Temp“\n";
    const struct {
        const char* fixture;
        const char* euro;   // "€" as the file gives it
    } cases[] = {{"loads_names_utf8.txt", "€"}, {"loads_names_cp850.txt", "<U+20AC>"}};
    const char* labels[] = {"Böen Süd",
                            "Größte Schneelast über Türen und Dächer ÄÖÜ äöü",
                            "Eigengewicht + Schnee + Wind aus Nordost + Temp",
                            "Eigengewicht + Schnee + Wind aus Nordost",
                            "Eigengewicht + Schnee + Wind aus Nord <U+20AC>",
                            "<U+0141>ód<U+017A> Gda<U+0144>sk Wind+Schnee"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Table t(TYPED_JOINT);
        t.Add("vorhanden", {1, 2, 3}, TYPED_JOINT);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Import_Fixture(c.fixture, t, TYPED_JOINT, 0), 1);
        const std::string euro = c.euro;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  head + cut_3 + "  Kombination 4 der Datei: „Eigengewicht + Schnee + Wind aus Nordost " + euro +
                      " Süd“ wird zu „Eigengewicht + Schnee + Wind aus Nordost“\n"
                      "  Kombination 5 der Datei: „Eigengewicht + Schnee + Wind aus Nord " + euro +
                      " Ost“ wird zu „Eigengewicht + Schnee + Wind aus Nord <U+20AC>“\n");
        const auto rows = t.Rows();
        ASSERT_EQ(rows.size(), 7u);
        for (size_t r = 0; r < 6; ++r) {
            const Loads_Table_Row_Record& row = rows[r + 1];
            EXPECT_EQ(Trimmed(row.label), labels[r]) << r;
            EXPECT_DOUBLE_EQ(row.values[0], 10.0 + static_cast<double>(r));
            EXPECT_DOUBLE_EQ(row.values[1], 250.0 + static_cast<double>(r));
            EXPECT_DOUBLE_EQ(row.values[2], 40.0 + static_cast<double>(r));
        }
    }
}

// More names cut than a box shows are counted after the first 20.
TEST(LoadsTextImport, ManyCutNamesAreCounted)
{
    std::vector<String_Field_Change> cut(23, {"Kombination 1 der Datei", std::string(50, 'L'), std::string(47, 'L')});
    std::string text = Describe_Imported_Label_Cuts(cut);
    size_t lines = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) ++lines;
    EXPECT_EQ(lines, 21u);
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "und 3 weitere.");
}

// 10,000 combinations are all imported, a 10,001st is not read.
TEST(LoadsTextImport, TenThousandRows)
{
    const std::string path = Scratch_Path("loads_10001.txt");
    std::string text = "#S\n";
    for (int r = 1; r <= 10001; ++r) text += std::to_string(r) + " " + std::to_string(2 * r) + " 3 Lk " + std::to_string(r) + "\n";
    Write_File(path, text);
    Table t(TYPED_JOINT);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(Import_Loads_From_Text_Stream(file, t.table, &TYPED_JOINT, 0), 1);
    std::fclose(file);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_DOUBLE_EQ(rows.back().values[0], 10000.0);
    EXPECT_DOUBLE_EQ(rows.back().values[1], 20000.0);
    EXPECT_EQ(Trimmed(rows.back().label), "Lk 10000");

    // Into a table that already holds a row they do not fit: a position reads back at most
    // 10,000 combinations. Nothing is taken and the message says why.
    Table full(TYPED_JOINT);
    full.Add("Lk A", {5, 6, 7}, TYPED_JOINT);
    file = std::fopen(path.c_str(), "rb");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_Loads_From_Text_Stream(file, full.table, &TYPED_JOINT, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Mit den importierten wären es 10001; es wurde nichts übernommen."),
              std::string::npos);
    std::fclose(file);
    ASSERT_EQ(full.Rows().size(), 1u);
    EXPECT_EQ(Trimmed(full.Rows()[0].label), "Lk A");
}

TEST(LoadsTextImport, QuestionBoxText)
{
    const auto lines = Get_Text_Import_Info_Lines(3);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "|*Die Datei muss zunächst das Steuerwort '#S' enthalten,");
    EXPECT_EQ(lines[4], "|Es können maximal 10000 Lastkombinationen");
    EXPECT_EQ(lines[5], "*mit genau 3 Werten je Kombination eingelesen werden.");
}


// A typed beam splice takes one cut: the desktop's values 10, 20, 30 are N 10 kN, V 20 kN and
// M 30 kNm at b1, labelled "Import Lk 1"; the import is logged.
TEST(LoadsComponentImport, OneCutOfATypedSplice)
{
    Desktop desktop("loads_one_cut");
    desktop.Tool("Forcepick", "Forcepick.res", Test_Data_Path("forcepick_one_cut.res"));
    Table t(TYPED_SPLICE);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Import_Loads_From_Component(t.table, &TYPED_SPLICE, LOAD_KIND_SECTION_STATICS), 1);
    const std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_NE(boxes.find("  Im exportierenden V6-Programm muss mindestens\n  ein Schnitt festgelegt sein.\n"),
              std::string::npos)
        << boxes;
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Trimmed(rows[0].label), "Import Lk 1");
    EXPECT_DOUBLE_EQ(rows[0].values[0], 10.0);
    EXPECT_DOUBLE_EQ(rows[0].values[1], 30.0);
    EXPECT_DOUBLE_EQ(rows[0].values[2], 20.0);
    EXPECT_EQ(Trimmed(rows[1].label), "Import Lk 2");
    EXPECT_DOUBLE_EQ(rows[1].values[0], -5.0);
    EXPECT_DOUBLE_EQ(rows[1].values[1], -25.0);
    EXPECT_DOUBLE_EQ(rows[1].values[2], -15.0);
    EXPECT_EQ(Without_Time(desktop.Log()),
              "ZEB-Export-Bauteil: Rahmen Achse 3 (letzte Aktion: berechnet)\n"
              "Kontrollpunkt: Knoten 12\n"
              "Import erfolgreich: TT.MM.JJ hh:mm\n"
              "----------------------\n");
    // The information box lists the non-empty lines; the clear request deletes the file.
    EXPECT_EQ(Count_Import_Info_Lines(), 4);
    EXPECT_EQ(Read_Import_Info_Lines()[1], "Kontrollpunkt: Knoten 12");
    EXPECT_EQ(Open_Import_Info_File(1, 0), nullptr);
    EXPECT_FALSE(std::filesystem::exists(desktop.position + ".EXP"));
    EXPECT_EQ(Count_Import_Info_Lines(), 0);
}

// The information file opened for reading: what the appending opener wrote, and nothing once
// the file is deleted.
TEST(LoadsComponentImport, InfoFileOpenedForReading)
{
    Desktop desktop("loads_info_read");
    EXPECT_EQ(Open_Import_Info_File(1, 0), nullptr);
    EXPECT_EQ(Open_Import_Info_File_R(), nullptr);
    FILE* log = Open_Import_Info_File(0, 0);
    ASSERT_NE(log, nullptr);
    std::fputs("ZEB-Export-Bauteil: Stütze\n", log);
    std::fclose(log);
    FILE* read = Open_Import_Info_File_R();
    ASSERT_NE(read, nullptr);
    char line[64] = {};
    EXPECT_NE(std::fgets(line, sizeof line, read), nullptr);
    EXPECT_STREQ(line, "ZEB-Export-Bauteil: Stütze\n");
    // Opened for reading only: a write is refused and leaves the file as it was.
    EXPECT_EQ(std::fputs("x", read), EOF);
    std::fclose(read);
    EXPECT_EQ(desktop.Log(), "ZEB-Export-Bauteil: Stütze\n");
    Open_Import_Info_File(1, 0);
    EXPECT_EQ(Open_Import_Info_File_R(), nullptr);
}

// Cancel in the question box starts no tool and changes nothing; a table of the EC3 sign rule
// takes no cut forces of the desktop and says so before anything is started.
TEST(LoadsComponentImport, CancelAndRefusedTables)
{
    Desktop desktop("loads_cancel");
    desktop.Tool("Forcepick", "Forcepick.res", Test_Data_Path("forcepick_one_cut.res"));
    Table t(TYPED_SPLICE);
    t.Add("Lk A", {5, 6, 7}, TYPED_SPLICE);
    desktop.source->answers = {"no"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_Loads_From_Component(t.table, &TYPED_SPLICE, LOAD_KIND_SECTION_STATICS), 0);
    EXPECT_EQ(Import_Loads_From_Component(t.table, &TYPED_SPLICE, LOAD_KIND_SECTION), 0);
    const std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_NE(boxes.find("  Schnittgrößen eines Bauteils werden nach der Vorzeichenregel der Statik\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(desktop.temp + "/Objpick.done"));
    ASSERT_EQ(t.Rows().size(), 1u);
    EXPECT_EQ(Trimmed(t.Rows()[0].label), "Lk A");
}

// Empty rows at the top of the table are filled first; once a row holds values, the further
// combinations are appended after the last row.
TEST(LoadsComponentImport, EmptyTopRowsAreFilledFirst)
{
    const Loads_Page_Layout layout = {0, 0, 0, 0, 0};
    std::vector<Loads_Table_Row_Record> rows(3, Make_Loads_Template_Row(&layout));
    rows[1].values[5] = 0.009;   // below 0.01: empty
    rows[2].values[0] = 7.0;
    Set_Loads_Row_Label(&rows[2], "Lk C");
    std::vector<Loads_Import_Combination> combinations(4);
    for (int i = 0; i < 4; ++i) {
        std::snprintf(combinations[i].name, sizeof combinations[i].name, "Import Lk %d", i + 1);
        combinations[i].has_end[0] = combinations[i].has_end[3] = 1;
        combinations[i].forces[0][0] = i + 1;   // N at b1
        combinations[i].forces[3][0] = 100 + i; // N at c2
        combinations[i].forces[3][2] = 200 + i; // V at c2
    }
    Merge_Imported_Combinations(&rows, &layout, LOAD_KIND_SECTION_STATICS, combinations);
    ASSERT_EQ(rows.size(), 5u);
    const char* labels[] = {"Import Lk 1", "Import Lk 2", "Lk C", "Import Lk 3", "Import Lk 4"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Trimmed(rows[r].label), labels[r]);
    EXPECT_DOUBLE_EQ(rows[1].values[0], 2.0);
    EXPECT_DOUBLE_EQ(rows[1].values[5], 0.0);
    EXPECT_DOUBLE_EQ(rows[4].values[0], 4.0);
    EXPECT_DOUBLE_EQ(rows[4].values[10], 103.0);   // c2 held as V, N, M in the connection table
    EXPECT_DOUBLE_EQ(rows[4].values[9], 203.0);
}

// Cuts, their member ends and the values per combination by the layout.
TEST(LoadsComponentImport, CutsFollowTheLayout)
{
    struct Case {
        Loads_Page_Layout layout;
        int values;
        std::vector<std::string> names;
        std::vector<int> flips, ends;
    } cases[] = {
        {TYPED_SPLICE, 3, {"Träger"}, {0}, {0}},
        {TYPED_JOINT, 3, {"Träger", "Stütze (unten)"}, {0, 1}, {0, 2}},
        {{0, 0, 0, 0, 0}, 9, {"Träger", "Stütze (unten)", "Stütze (oben)"}, {0, 1, 0}, {0, 2, 3}},
        {{1, 0, 0, 0, 0}, 9, {"Träger", "Stütze (unten)", "Stütze (oben)"}, {1, 1, 0}, {1, 2, 3}},
        {{2, 0, 0, 0, 0}, 12, {"Träger (rechts)", "Stütze (unten)", "Träger (links)", "Stütze (oben)"}, {0, 1, 1, 0}, {0, 2, 1, 3}},
        {{0, 0, 0, 1, 0}, 9, {"Träger (rechts)", "Stütze (unten)", "Träger (links)"}, {0, 1, 1}, {0, 2, 1}},
        {{1, 1, 0, 0, 0}, 3, {"Träger", "Stütze (unten)"}, {1, 1}, {0, 2}},
    };
    for (const Case& c : cases) {
        Loads_Import_Cut_Record cuts[LOADS_IMPORT_MAX_CUTS];
        int v = 0;
        const int n = Get_Component_Import_Cuts(&c.layout, cuts, &v);
        ASSERT_EQ(n, static_cast<int>(c.names.size()));
        EXPECT_EQ(v, c.values);
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(cuts[k].name, c.names[k]);
            EXPECT_EQ(cuts[k].flip, c.flips[k]) << c.names[k];
            EXPECT_EQ(cuts[k].end, c.ends[k]) << c.names[k];
        }
    }
}

namespace {

// The force-pick answer for several cuts: the cuts' member objects, then the combinations with
// six values per cut (force x, y, z, moment x, y, z in the member's axes).
std::string Multi_Answer(const std::vector<ZEBExport_Object_Record*>& members,
                         const std::vector<std::vector<double>>& combinations)
{
    FILE* file = std::tmpfile();
    std::fprintf(file, "MULTICUT 7\n%zu\n", members.size());
    for (ZEBExport_Object_Record* m : members) Write_ZEBExport_Object(file, m);
    std::fprintf(file, "RESULTS\n%zu", combinations.size());
    for (size_t c = 1; c < members.size(); ++c) std::fputs(" 0", file);
    std::fputs("\n", file);
    for (size_t i = 0; i < combinations.size(); ++i) {
        for (double v : combinations[i]) std::fprintf(file, " %g", v);
        std::fprintf(file, "\n%zu 1.0\n\xAELK\xAF \xAE\xAF\n", i + 1);
    }
    std::rewind(file);
    std::string text;
    for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
    std::fclose(file);
    return text;
}

}  // namespace

// A typed beam-to-column joint asks for the cuts "Träger" and "Stütze (unten)"; the beam's forces
// go to b1, the column's to c1. Beam along global x from the node, column down from it: both lie
// in the x-z plane, so the transformation is a rotation about y.
TEST(LoadsComponentImport, TwoCutsOfATypedJoint)
{
    Desktop desktop("loads_two_cuts");
    ZEBExport_Object_Record* beam = Make_Member({0, 0, 0}, EX, EY, {0, 0, 1}, 0, 0, 5);
    ZEBExport_Object_Record* column = Make_Member({0, 0, 0}, {0, 0, -1}, EY, {1, 0, 0}, 0, 0, 3);
    const std::string answer = desktop.temp + "/answer.res";
    Write_File(answer, Multi_Answer({beam, column}, {{10, 0, 20, 0, 30, 0, 3, 0, 4, 0, 6, 0}}));
    Free_ZEBExport_Object(beam);
    Free_ZEBExport_Object(column);
    desktop.Tool("Forcepick", "Forcepick.res", answer);
    const std::string arguments = desktop.exec + "/Forcepick";
    Write_File(arguments, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/Forcepick.args\"\n" +
                              Read_File(arguments).substr(10));
    std::filesystem::permissions(arguments, std::filesystem::perms::owner_all);
    Table t(TYPED_JOINT);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Import_Loads_From_Component(t.table, &TYPED_JOINT, LOAD_KIND_SECTION_STATICS), 1);
    const std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.find("Systemachsen"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("räumlichen System"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("  sind zwei Schnitte festzulegen\n  (Träger, Stütze unten).\n"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find("  2 zugehörige Schnitte definiert sein,\n"), std::string::npos);
    const std::string args = Read_File(desktop.temp + "/Forcepick.args");
    EXPECT_NE(args.find("\n2\nTräger\nStütze (unten)\n"), std::string::npos) << args;
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Trimmed(rows[0].label), "Import Lk 1");
    const double* v = rows[0].values;
    // Worked by hand. The beam's axes are the node's (x along the beam, z up after the node's y
    // and z are reversed, flip 0): its cut forces come over unchanged, N 10, V 20, M 30. The
    // column's cut is taken with its axes reversed (flip 1): x' = -x, z' = -z, y' = y, a half
    // turn about y. The cut's positive face becomes the old negative one, whose forces are -F and
    // -M: N' = -F.x' = N, V' = -F.z' = V, M' = -M.y' = -M, so N 3, V 4, M -6.
    EXPECT_NEAR(v[0], 10.0, 1e-9);
    EXPECT_NEAR(v[1], 30.0, 1e-9);
    EXPECT_NEAR(v[2], 20.0, 1e-9);
    EXPECT_NEAR(v[6], 3.0, 1e-9);
    EXPECT_NEAR(v[7], -6.0, 1e-9);
    EXPECT_NEAR(v[8], 4.0, 1e-9);
    for (int j : {3, 4, 5, 9, 10, 11}) EXPECT_EQ(v[j], 0.0) << j;
    EXPECT_NE(desktop.Log().find("Import erfolgreich: "), std::string::npos);
    std::remove((desktop.position + ".EXP").c_str());
}

// The information boxes: a column leaning out of the beam's plane by 6 degrees gets the axis
// warning (3 degrees does not). The note on spatial systems comes with a force along the weak
// axis: 5 kN at the beam, or the leaning column's N = 3 kN, whose part across the plane is
// 3 sin 3° = 0.157 kN and 3 sin 6° = 0.314 kN, both above 0.1. Information only: the combination
// is imported either way.
TEST(LoadsComponentImport, AxisWarningAndSpatialNote)
{
    struct Case {
        double lean_degrees;
        double weak_axis_force;
        bool warning, spatial;
    } cases[] = {{0, 0, false, false}, {3, 0, false, true}, {6, 0, true, true}, {0, 5, false, true}};
    for (const Case& c : cases) {
        Desktop desktop("loads_axes");
        const double a = c.lean_degrees * M_PI / 180.0;
        ZEBExport_Object_Record* beam = Make_Member({0, 0, 0}, EX, EY, {0, 0, 1}, 0, 0, 5);
        ZEBExport_Object_Record* column =
            Make_Member({0, 0, 0}, {0, std::sin(a), -std::cos(a)}, {0, std::cos(a), std::sin(a)}, {1, 0, 0}, 0, 0, 3);
        const std::string answer = desktop.temp + "/answer.res";
        Write_File(answer, Multi_Answer({beam, column}, {{10, c.weak_axis_force, 20, 0, 30, 0, 3, 0, 4, 0, 6, 0}}));
        Free_ZEBExport_Object(beam);
        Free_ZEBExport_Object(column);
        desktop.Tool("Forcepick", "Forcepick.res", answer);
        Table t(TYPED_JOINT);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Import_Loads_From_Component(t.table, &TYPED_JOINT, LOAD_KIND_NODE), 1);
        const std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_EQ(boxes.find("  Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.\n") !=
                      std::string::npos,
                  c.warning)
            << c.lean_degrees << "\n" << boxes;
        EXPECT_EQ(boxes.find("  Es werden Schnittgrößen aus einem räumlichen System importiert.\n") != std::string::npos,
                  c.spatial)
            << c.weak_axis_force << "\n" << boxes;
        EXPECT_EQ(t.Rows().size(), 1u);
        Open_Import_Info_File(1, 0);
    }
}

// Members whose axes differ by 3 degrees count as parallel; by 6 degrees they do not.
TEST(LoadsComponentImport, AxesWithinFiveDegrees)
{
    const double degree = M_PI / 180.0;
    EXPECT_EQ(Is_Near_Straight_Angle(3 * degree), 1);
    EXPECT_EQ(Is_Near_Straight_Angle(-3 * degree), 1);
    EXPECT_EQ(Is_Near_Straight_Angle(6 * degree), 0);
    EXPECT_EQ(Is_Near_Straight_Angle(177 * degree), 1);
    EXPECT_EQ(Is_Near_Straight_Angle(174 * degree), 0);
    EXPECT_EQ(Get_Import_Axes_Warning_Lines(true, false, true),
              (std::vector<std::string>{"Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.",
                                        "Die Systemachsen sind zueinander verdreht.",
                                        "Die Systemachsen liegen nicht in einer Ebene.",
                                        "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann."}));
}

namespace {

// The whole text import on a scripted screen: the question box answered by the script, then the
// file-name dialog.
class Text_Import_Session : public Keyword_Dialog_Session {};

}  // namespace

TEST_F(Text_Import_Session, QuestionFileDialogAndRows)
{
    Start("screenshot loads_text_question_shot\nkey Enter\nclick 200 232\ntype \"" +
          Scratch_Copy_Of_Test_Data("loads_good.txt") + "\"\nkey Enter\nclick 505 280\n");
    Table t(TYPED_JOINT);
    EXPECT_EQ(Import_Loads_From_Text_File(t.table, &TYPED_JOINT, 0), 1);
    // The question box (looked at by a person): the eight lines in their paragraphs, the two
    // about '#S' and the values per combination in bold, cancel and OK.
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/loads_text_question_shot.png", "loads_text_question"));
    ASSERT_EQ(t.Rows().size(), 3u);
    EXPECT_EQ(Trimmed(t.Rows()[0].label), "Wind links");
}

// The dialog's field holds 260 characters: a path beyond it is cut where it is typed, and the
// file of the cut name cannot be opened. The message names the name as it was cut (the first 260
// characters) and the table stays empty: nothing of another file is read.
TEST_F(Text_Import_Session, PathBeyondTheFieldIsCutAndSaidSo)
{
    std::string folder = Tmp_Dir() + "/";
    while (folder.size() < 280) folder += "Ordner mit Leerzeichen 0123456789/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "loads_good.txt";
    std::filesystem::copy_file(Test_Data_Path("loads_good.txt"), path, std::filesystem::copy_options::overwrite_existing);
    ASSERT_GT(path.size(), 260u);
    Start("key Enter\nclick 200 232\ntype \"" + path + "\"\nkey Enter\nclick 505 280\nanswer ok\n");
    Table t(TYPED_JOINT);
    Import_Loads_From_Text_File(t.table, &TYPED_JOINT, 0);
    const std::string log = Read_All(log_);
    EXPECT_NE(log.find("Die Datei: " + path.substr(0, 260) + " kann nicht ge\xC3\xB6" "ffnet werden."), std::string::npos)
        << log;
    EXPECT_TRUE(t.Rows().empty());
    std::filesystem::remove_all(Tmp_Dir() + "/Ordner mit Leerzeichen 0123456789");
}

// Cancel in the question box ends the import without a message, and so do the file dialog's ✗ and
// Esc: the engineer cancelled and read nothing. The table keeps its rows.
TEST_F(Text_Import_Session, CancelLeavesTheTable)
{
    Start("key Esc\nkey Enter\nclick 130 280\nkey Enter\nkey Esc\n");
    Table t(TYPED_JOINT);
    t.Add("Lk A", {5, 6, 7}, TYPED_JOINT);
    for (const char *where : {"question", "file dialog's cancel button", "file dialog's Esc"}) {
        SCOPED_TRACE(where);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Import_Loads_From_Text_File(t.table, &TYPED_JOINT, 0), 0);
        // The question box is all that was shown.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("[Meldung]"), std::string::npos) << err;
        EXPECT_EQ(err.find("keine Schnittgrößenkombinationen"), std::string::npos) << err;
        ASSERT_EQ(t.Rows().size(), 1u);
        EXPECT_EQ(Trimmed(t.Rows()[0].label), "Lk A");
    }
    EXPECT_EQ(Import_Loads_From_Text_File(-1, &TYPED_JOINT, 0), 0);   // no table: nothing asked
}

// The question box before the tool starts: the cuts asked for and the values per combination.
TEST(LoadsComponentImport, CutsQuestionText)
{
    const Loads_Page_Layout two_sides = {2, 0, 0, 0, 0}, typed_shear = {0, 0, 1, 0, 1};
    const auto four = Get_Import_Cuts_Info_Lines(&two_sides, 4, 12);
    ASSERT_GE(four.size(), 4u);
    EXPECT_EQ(four[1], "sind vier Schnitte festzulegen");
    EXPECT_EQ(four[2], "(Träger rechts/links, Stütze unten/oben).");
    EXPECT_EQ(four[3], "|Im exportierenden V6-Programm müssen also");
    EXPECT_EQ(four[4], "*4 zugehörige Schnitte definiert sein,");
    EXPECT_EQ(four.back(), "*mit je 12 Werten in die Tabelle übernommen werden.");
    EXPECT_EQ(Get_Import_Cuts_Info_Lines(&typed_shear, 1, 2),
              (std::vector<std::string>{"Im exportierenden V6-Programm muss mindestens", "*ein Schnitt festgelegt sein.",
                                        "|Es können maximal 10000 Lastkombinationen",
                                        "*mit je 2 Werten in die Tabelle übernommen werden.",
                                        "|Es werden nur diejenigen Schnittgrößen importiert,",
                                        "die auf die starke Achse bezogen sind.", "Normalkräfte werden ignoriert."}));
}
