// Tests of the load cases of a joint: allocation, copy, conversion, compaction and the text block
// with every older version, bounded labels and refused counts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include <string>

#include "base/datafile.h"
#include "joint/load_cases.h"
#include "text/cp850.h"
#include "support/files.h"

namespace {

struct Cases {
    Load_Cases_Record r{};
    Cases(int n, int kind) { Init_Load_Cases(&r, n, kind); }
    ~Cases() { Free_Load_Cases(&r); }
};

void Set_Row(Load_Case_Row_Record* row, const char* label, double first)
{
    std::strcpy(row->label, label);
    for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i) row->values[i] = first + i;
}

std::string Written(Load_Cases_Record* r)
{
    return Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Load_Cases(f, r), 0); });
}

// One old block with a single case per array; `plane` is the plane case's value text.
std::string Old_Block(int version, const std::string& section, const std::string& plane)
{
    std::string head = " " + std::to_string(version) + "\n 1 1";
    if (version >= 4) head += " 0";
    if (version >= 6) head += " 0";
    return head + "\n 0 LK1 " + section + "\n 0 LK2 " + section + "\n 0 LK3 " + plane + "\n";
}

}  // namespace

TEST(LoadCases, InitWithNoCasesGivesOneEmptyCaseInEveryArray)
{
    Cases c(0, LOAD_KIND_NODE);
    EXPECT_EQ(c.r.count, 1);
    EXPECT_EQ(c.r.kind, LOAD_KIND_NODE);
    for (Load_Case_Row_Record* rows : {c.r.section_cases, c.r.node_cases, c.r.plane_cases}) {
        EXPECT_STREQ(rows[0].label, " ");
        for (double v : rows[0].values) EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(c.r.aux_option, 0);
    EXPECT_EQ(c.r.unhaunched_axis, 0);
}

// A label is padded to 40 characters and keeps as many as the file's reader takes back: the joint
// record file 40, the position input file 47 (a label of 45 ASCII characters read from a position
// is written whole there). A character cp850 lacks is written as its stand-in. The record's label
// stays as it was given: only the engineer changes a label. A label whose cut leaves a blank at its
// end is written without it, as the reader takes it back: "…Nord € Ost" is 50 characters in cp850,
// its 47th the blank after the stand-in; "…(Dach) 12" is 49, its 47th the blank before "12";
// "…Nordost € Süd" is 53, the cut falls inside the stand-in from the 42nd to the 49th and leaves
// "…Nordost " (41). Read back and written again, each block is the same bytes.
TEST(LoadCases, LabelsAreWrittenAsTheFilesReaderTakesThemBack)
{
    struct Case {
        const char* label;
        int longest;
        const char* in_file;
        const char* read_back;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi", LOAD_CASE_LABEL_FILE_WIDTH,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi", LOAD_CASE_LABEL_CHARS,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijk", LOAD_CASE_LABEL_CHARS,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijk", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijk"},
        {" ", LOAD_CASE_LABEL_CHARS, "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", ""},
        {"Wind von links", LOAD_CASE_LABEL_CHARS, "Wind~von~links~~~~~~~~~~~~~~~~~~~~~~~~~~", "Wind von links"},
        // As the loads table pads a label, to the 47 characters its field holds: the blanks beyond
        // the 40 the file pads to are padding, not text.
        {"Wind von links                                 ", LOAD_CASE_LABEL_CHARS,
         "Wind~von~links~~~~~~~~~~~~~~~~~~~~~~~~~~", "Wind von links"},
        {"Größte Last", LOAD_CASE_LABEL_FILE_WIDTH, "Gr\x94\xE1te~Last~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "Größte Last"},
        {"Łódź Gdańsk Wind+Schnee", LOAD_CASE_LABEL_CHARS, "<U+0141>\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+Schnee",
         "<U+0141>ód<U+017A> Gda<U+0144>sk Wind+Schnee"},
        {"Eigengewicht + Schnee + Wind aus Nord € Ost", LOAD_CASE_LABEL_CHARS,
         "Eigengewicht~+~Schnee~+~Wind~aus~Nord~<U+20AC>", "Eigengewicht + Schnee + Wind aus Nord <U+20AC>"},
        {"Eigengewicht + Schnee + Wind aus Westen (Dach) 12", LOAD_CASE_LABEL_CHARS,
         "Eigengewicht~+~Schnee~+~Wind~aus~Westen~(Dach)", "Eigengewicht + Schnee + Wind aus Westen (Dach)"},
        {"Eigengewicht + Schnee + Wind aus Nordost € Süd", LOAD_CASE_LABEL_CHARS,
         "Eigengewicht~+~Schnee~+~Wind~aus~Nordost", "Eigengewicht + Schnee + Wind aus Nordost"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        Cases c(1, LOAD_KIND_SECTION);
        Set_Load_Case_Label(c.r.section_cases[0].label, k.label);
        const std::string text =
            Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Load_Cases(f, &c.r, k.longest), 0); });
        EXPECT_NE(text.find(std::string(" 0 ") + k.in_file + "\n"), std::string::npos) << text;
        EXPECT_STREQ(c.r.section_cases[0].label, k.label);
        Text_File in(text);
        Cases back(3, LOAD_KIND_NONE);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_STREQ(back.r.section_cases[0].label, k.read_back);
        EXPECT_EQ(Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Load_Cases(f, &back.r, k.longest), 0); }), text);
    }
}

// A label that its stand-ins make longer than the file keeps is cut before the stand-in the cut
// would split, never inside it: "Eigengewicht + Windes € Ł Ń" is 48 characters in cp850, its last
// stand-in "<U+0143>" from the 41st to the 48th; the position's file (47) keeps 40 of them, as does
// the joint record file, whose cut falls between two stand-ins. "Eigengewicht + Schnee + Wind am
// Dach €" is 45, its stand-in from the 38th: the joint record file keeps the 37 before it (padded to
// 40), the position's file all 45. The cut is noted as the file would hold the label.
TEST(LoadCases, LabelIsCutBeforeAStandInNeverInsideOne)
{
    const char* windes = "Eigengewicht + Windes € Ł Ń";
    const char* dach = "Eigengewicht + Schnee + Wind am Dach €";
    struct Case {
        const char* label;
        int longest;
        const char* in_file;
        const char* noted;
    } cases[] = {
        {windes, LOAD_CASE_LABEL_CHARS, "Eigengewicht~+~Windes~<U+20AC>~<U+0141>~", "Eigengewicht + Windes <U+20AC> <U+0141>"},
        {windes, LOAD_CASE_LABEL_FILE_WIDTH, "Eigengewicht~+~Windes~<U+20AC>~<U+0141>~",
         "Eigengewicht + Windes <U+20AC> <U+0141>"},
        {dach, LOAD_CASE_LABEL_FILE_WIDTH, "Eigengewicht~+~Schnee~+~Wind~am~Dach~~~~", "Eigengewicht + Schnee + Wind am Dach"},
        {dach, LOAD_CASE_LABEL_CHARS, "Eigengewicht~+~Schnee~+~Wind~am~Dach~<U+20AC>",
         "Eigengewicht + Schnee + Wind am Dach <U+20AC>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.label) + " " + std::to_string(k.longest));
        Cases c(1, LOAD_KIND_SECTION);
        Set_Load_Case_Label(c.r.section_cases[0].label, k.label);
        Begin_String_Field_Changes();
        const std::string text =
            Written_Bytes([&](FILE* f) { ASSERT_EQ(Write_Load_Cases(f, &c.r, k.longest), 0); });
        const std::vector<String_Field_Change> changes = End_String_Field_Changes();
        EXPECT_NE(text.find(std::string(" 0 ") + k.in_file + "\n"), std::string::npos) << text;
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].text, k.label);
        EXPECT_EQ(changes[0].written, k.noted);
    }
}

TEST(LoadCases, HeaderHoldsKindBeforeCountAndEveryArrayIsWritten)
{
    Cases c(2, LOAD_KIND_PLANE);
    c.r.aux_option = 1;
    c.r.unhaunched_axis = 1;
    const std::string text = Written(&c.r);
    EXPECT_EQ(text.rfind(" 6\n 2 2 1 1\n", 0), 0u);
    size_t lines = 0;
    for (char ch : text) lines += ch == '\n';
    EXPECT_EQ(lines, 2u + 3u * 2u * 2u);
    EXPECT_NE(text.find(" 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                        "0.000000 0.000000 0.000000\n"),
              std::string::npos);
}

TEST(LoadCases, RoundTripKeepsEveryCaseOfEveryArrayForEveryKind)
{
    for (int kind = 0; kind <= 4; ++kind) {
        Cases c(3, kind);
        c.r.aux_option = 7;
        c.r.unhaunched_axis = 1;
        for (int i = 0; i < 3; ++i) {
            Set_Row(&c.r.section_cases[i], "S", 100.0 * i + 0.5);
            Set_Row(&c.r.node_cases[i], "Knoten Lk", -1e6 * (i + 1));
            Set_Row(&c.r.plane_cases[i], "Ebene", 3.25 * i);
        }
        Text_File in(Written(&c.r));
        Cases back(1, 0);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(back.r.kind, kind);
        EXPECT_EQ(back.r.count, 3);
        EXPECT_EQ(back.r.aux_option, 7);
        EXPECT_EQ(back.r.unhaunched_axis, 1);
        for (int i = 0; i < 3; ++i)
            for (int v = 0; v < LOAD_CASE_VALUE_COUNT; ++v) {
                EXPECT_NEAR(back.r.section_cases[i].values[v], c.r.section_cases[i].values[v], 1e-6);
                EXPECT_NEAR(back.r.node_cases[i].values[v], c.r.node_cases[i].values[v], 1e-6);
                EXPECT_NEAR(back.r.plane_cases[i].values[v], c.r.plane_cases[i].values[v], 1e-6);
            }
        EXPECT_STREQ(back.r.node_cases[2].label, "Knoten Lk");
    }
}

// An emptied table (its one case blank in every array) is written with the count 0 followed by that
// one case, which a reader that knows no emptied table reads as the one empty case every reader
// made of a count of 0: read back here it is an emptied table again. One blank case with the count
// 1 (a file written before, or a new position's case to type into) stays a case, and so does an
// emptied record's case that got a label or a load.
TEST(LoadCases, EmptiedTableIsStoredWithTheCountZero)
{
    const struct {
        int emptied;
        const char* label;
        double moment;
        const char* header;
        bool none_back;
    } cases[] = {{1, "", 0.0, " 6\n 2 0 0 0\n", true},
                 {0, "", 0.0, " 6\n 2 1 0 0\n", false},
                 {1, "Montage", 0.0, " 6\n 2 1 0 0\n", false},
                 {1, "", 85.0e6, " 6\n 2 1 0 0\n", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.header) + k.label);
        Cases c(1, LOAD_KIND_PLANE);
        c.r.emptied = k.emptied;
        for (Load_Case_Row_Record* rows : {c.r.section_cases, c.r.node_cases, c.r.plane_cases}) {
            Set_Load_Case_Label(rows[0].label, k.label);
            rows[0].values[1] = k.moment;
        }
        const std::string text = Written(&c.r);
        EXPECT_EQ(text.rfind(k.header, 0), 0u) << text;
        size_t lines = 0;
        for (char ch : text) lines += ch == '\n';
        EXPECT_EQ(lines, 2u + 3u * 2u);   // the one case of each array follows in every file
        Text_File in(text);
        Cases back(3, LOAD_KIND_NONE);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(back.r.count, 1);
        EXPECT_EQ(Has_No_Load_Cases(&back.r), k.none_back);
        EXPECT_EQ(back.r.plane_cases[0].values[1], k.moment);
    }
    // A version 4 block of the count 0 is an emptied table likewise.
    Text_File old(" 4\n 1 0 0\n 0 ~\n 0 0 0 0 0 0 0 0 0 0 0 0\n 0 ~\n 0 0 0 0 0 0 0 0 0 0 0 0\n 0 ~\n"
                  " 0 0 0 0 0 0 0 0 0 0 0 0\n");
    Cases back(3, LOAD_KIND_NONE);
    ASSERT_EQ(Read_Load_Cases(old.file, &back.r), 0);
    EXPECT_TRUE(Has_No_Load_Cases(&back.r));
}

TEST(LoadCases, UmlautLabelReadsBackAsTheSameText)
{
    Cases c(1, LOAD_KIND_SECTION);
    std::strcpy(c.r.section_cases[0].label, "Größte Last");
    const std::string text = Written(&c.r);
    EXPECT_NE(text.find("Gr\x94\xE1te~Last"), std::string::npos);
    Text_File in(text);
    Cases back(1, 0);
    ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
    EXPECT_STREQ(back.r.section_cases[0].label, "Größte Last");
}

TEST(LoadCases, OlderBlocksConvert)
{
    const std::string twelve = "1 2 3 4 5 6 7 8 9 10 11 12";
    {   // version 4: the c2 group held only the column shear in its first place
        Text_File in(Old_Block(4, "1 2 3 4 5 6 7 8 9 5 7 9", "1 2 3 4 5 6 7 8 9 5 7 9"));
        Cases back(1, 0);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(back.r.section_cases[0].values[9], 0.0);
        EXPECT_EQ(back.r.section_cases[0].values[10], 0.0);
        EXPECT_EQ(back.r.section_cases[0].values[11], 5.0);
        EXPECT_EQ(back.r.plane_cases[0].values[11], 5.0);
    }
    {   // version 2: the plane case's b2 triple as M, N, a dropped value, V
        Text_File in(Old_Block(2, twelve, "1 2 3 10 20 30 40 7 8 9 1 1 1"));
        Cases back(1, 0);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(back.r.plane_cases[0].values[3], 20.0);
        EXPECT_EQ(back.r.plane_cases[0].values[4], 10.0);
        EXPECT_EQ(back.r.plane_cases[0].values[5], 40.0);
        EXPECT_EQ(back.r.aux_option, 0);
    }
    {   // version 0: the plane case ends after its b2 values
        Text_File in(Old_Block(0, twelve, "1 2 3 10 20 30 40"));
        Cases back(1, 0);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(back.r.plane_cases[0].values[8], 0.0);
        EXPECT_EQ(back.r.plane_cases[0].values[11], 0.0);
    }
    {   // version 1: the c1 triple follows, the c2 triple does not
        Text_File in(Old_Block(1, twelve, "1 2 3 10 20 30 40 7 8 9"));
        Cases back(1, 0);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(back.r.plane_cases[0].values[8], 9.0);
        EXPECT_EQ(back.r.plane_cases[0].values[11], 0.0);
    }
}

TEST(LoadCases, TildeInLabelReadsBackAsBlank)
{
    Text_File in(Old_Block(6, "1 2 3 4 5 6 7 8 9 10 11 12", "1 2 3 4 5 6 7 8 9 10 11 12"));
    Cases back(1, 0);
    ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
    EXPECT_STREQ(back.r.section_cases[0].label, "LK1");
    Text_File tilde(" 6\n 0 1 0 0\n 0 Lk~A 1 2 3 4 5 6 7 8 9 10 11 12\n 0 B 0 0 0 0 0 0 0 0 0 0 0 0\n"
                    " 0 C 0 0 0 0 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(Read_Load_Cases(tilde.file, &back.r), 0);
    EXPECT_STREQ(back.r.section_cases[0].label, "Lk A");
}

TEST(LoadCases, OverlongLabelTokenIsCutInsideTheField)
{
    const std::string token(300, 'X');
    Text_File in(" 6\n 0 1 0 0\n 0 " + token + " 1 2 3 4 5 6 7 8 9 10 11 12\n 0 B 0 0 0 0 0 0 0 0 0 0 0 0\n"
                 " 0 C 0 0 0 0 0 0 0 0 0 0 0 0\n");
    Cases back(1, 0);
    ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
    EXPECT_EQ(std::strlen(back.r.section_cases[0].label), 47u);
    EXPECT_EQ(back.r.section_cases[0].values[11], 12.0);
}

TEST(LoadCases, NewerBlockIsRefusedWithTheInputFileMessage)
{
    Refresh_Mode = 0;
    Text_File in(" 7\n 0 1 0 0 0\n");
    Cases back(2, LOAD_KIND_SECTION);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Load_Cases(in.file, &back.r), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
    EXPECT_EQ(back.r.count, 2);
}

// A refused header leaves the record as it was; a block that breaks off keeps the arrays its
// header sized, whole, with the values read up to the failing field.
TEST(LoadCases, AbsurdCountAndTruncatedBlocksFail)
{
    Cases c(2, LOAD_KIND_SECTION);
    Set_Row(&c.r.section_cases[1], "Lk", 1.0);
    const std::string good = Written(&c.r);
    for (const char* text : {" 6\n 0 2000000000 0 0\n", " 6\n 0 10001 0 0\n", " 6\n 0 x", ""}) {
        Text_File in(text);
        Cases back(3, LOAD_KIND_SECTION);
        back.r.section_cases[0].values[0] = 99;
        EXPECT_EQ(Read_Load_Cases(in.file, &back.r), 1) << text;
        EXPECT_EQ(back.r.count, 3);
        EXPECT_EQ(back.r.section_cases[0].values[0], 99.0);
    }
    Text_File half(" 6 0 1 0 0 0 L 1 2 x");
    Cases back(3, LOAD_KIND_NODE);
    EXPECT_EQ(Read_Load_Cases(half.file, &back.r), 1);
    EXPECT_EQ(back.r.count, 1);
    EXPECT_EQ(back.r.kind, LOAD_KIND_SECTION);
    EXPECT_STREQ(back.r.section_cases[0].label, "L");
    EXPECT_EQ(back.r.section_cases[0].values[0], 1.0);
    EXPECT_EQ(back.r.section_cases[0].values[1], 2.0);
    EXPECT_EQ(back.r.section_cases[0].values[2], 0.0);
    // Every cut after the header (a cut inside the last number still reads as a shorter number).
    const size_t header = good.find('\n', good.find('\n') + 1) + 1;
    for (size_t n = header; n + 12 < good.size(); n += 7) {
        Text_File in(good.substr(0, n));
        Cases cut(5, LOAD_KIND_NODE);
        EXPECT_EQ(Read_Load_Cases(in.file, &cut.r), 1) << n;
        EXPECT_EQ(cut.r.count, 2);
        ASSERT_NE(cut.r.section_cases, nullptr);
        ASSERT_NE(cut.r.node_cases, nullptr);
        ASSERT_NE(cut.r.plane_cases, nullptr);
    }
}

TEST(LoadCases, NonzeroTestUsesTheActiveArrayAndItsTolerance)
{
    Cases c(2, LOAD_KIND_SECTION);
    c.r.section_cases[0].values[4] = 0.001;
    c.r.section_cases[1].values[4] = -0.0011;
    c.r.node_cases[0].values[0] = 5.0;
    EXPECT_EQ(Is_Load_Case_Nonzero(&c.r, 0), 0);
    EXPECT_EQ(Is_Load_Case_Nonzero(&c.r, 1), 1);
    c.r.kind = LOAD_KIND_NODE;
    EXPECT_EQ(Is_Load_Case_Nonzero(&c.r, 0), 1);
    c.r.kind = LOAD_KIND_NONE;
    EXPECT_EQ(Is_Load_Case_Nonzero(&c.r, 0), 0);
    EXPECT_EQ(Is_Load_Case_Nonzero(&c.r, 1), 0);
}

TEST(LoadCases, CompactionRemovesEmptyCasesOfTheActiveArrayOnly)
{
    Cases c(4, LOAD_KIND_SECTION);
    Set_Row(&c.r.section_cases[0], "P", 1);
    Set_Row(&c.r.section_cases[2], "Q", 2);
    Set_Row(&c.r.section_cases[3], "R", 3);
    Set_Row(&c.r.node_cases[1], "N", 9);
    Compact_Load_Cases(&c.r);
    ASSERT_EQ(c.r.count, 3);
    EXPECT_STREQ(c.r.section_cases[0].label, "P");
    EXPECT_STREQ(c.r.section_cases[1].label, "Q");
    EXPECT_STREQ(c.r.section_cases[2].label, "R");
    EXPECT_EQ(c.r.section_cases[2].values[0], 3.0);
    EXPECT_STREQ(c.r.node_cases[1].label, "N");

    Cases empty(3, LOAD_KIND_NODE);
    Compact_Load_Cases(&empty.r);
    EXPECT_EQ(empty.r.count, 1);
    Cases none(2, LOAD_KIND_NONE);
    Compact_Load_Cases(&none.r);
    EXPECT_EQ(none.r.count, 2);
}

// A computation's copy holds the rows of its kind only; it writes, copies and converts as the full
// record does, whose other arrays hold blank rows.
TEST(LoadCases, ActiveCopyHoldsOnlyTheRowsOfItsKind)
{
    for (int kind : {LOAD_KIND_SECTION, LOAD_KIND_NODE, LOAD_KIND_PLANE, LOAD_KIND_SECTION_STATICS}) {
        SCOPED_TRACE(kind);
        Cases full(3, kind);
        Set_Row(&Get_Active_Load_Cases(&full.r)[2], "LK 3", 11);
        full.r.aux_option = 2;
        full.r.unhaunched_axis = 1;
        Cases only(5, LOAD_KIND_NODE);  // its three arrays are released by the copy (ASan)
        Copy_Active_Load_Cases(&full.r, &only.r);
        EXPECT_EQ(only.r.count, 3);
        EXPECT_EQ(only.r.kind, kind);
        EXPECT_EQ(only.r.aux_option, 2);
        EXPECT_EQ(only.r.unhaunched_axis, 1);
        const int held = (only.r.section_cases != nullptr) + (only.r.node_cases != nullptr) + (only.r.plane_cases != nullptr);
        EXPECT_EQ(held, 1);
        const Load_Case_Row_Record* rows = Get_Active_Load_Cases(&only.r);
        ASSERT_NE(rows, nullptr);
        EXPECT_NE(rows, Get_Active_Load_Cases(&full.r));
        EXPECT_STREQ(rows[2].label, "LK 3");
        EXPECT_EQ(rows[2].values[11], 22.0);
        EXPECT_EQ(Is_Load_Case_Nonzero(&only.r, 2), 1);
        EXPECT_EQ(Is_Load_Case_Nonzero(&only.r, 0), 0);
        const std::string expected = Written(&full.r);
        EXPECT_EQ(Written(&only.r), expected);
        Cases back(1, LOAD_KIND_SECTION);
        Copy_Load_Cases(&only.r, &back.r);
        EXPECT_EQ(Written(&back.r), expected);
        // Converting from an array that is not held gives blank rows, as from a blank array.
        const int absent = kind == LOAD_KIND_NODE ? 2 : 1, present = kind == LOAD_KIND_PLANE ? 2 : kind == LOAD_KIND_NODE ? 1 : 0;
        Convert_Load_Cases(&only.r, absent, present);
        Convert_Load_Cases(&full.r, absent, present);
        EXPECT_EQ(Written(&only.r), Written(&full.r));
    }
}

TEST(LoadCases, ActiveCopyOfResistancesOnlyOrOfNoCases)
{
    // Kind 3 has no rows: the copy keeps the count and holds no array.
    Cases none(4, LOAD_KIND_NONE);
    Cases copy(2, LOAD_KIND_NODE);
    Copy_Active_Load_Cases(&none.r, &copy.r);
    EXPECT_EQ(copy.r.count, 4);
    EXPECT_EQ(copy.r.kind, LOAD_KIND_NONE);
    EXPECT_EQ(copy.r.section_cases, nullptr);
    EXPECT_EQ(copy.r.node_cases, nullptr);
    EXPECT_EQ(copy.r.plane_cases, nullptr);
    EXPECT_EQ(Is_Load_Case_Nonzero(&copy.r, 0), 0);
    EXPECT_EQ(Written(&copy.r), Written(&none.r));
    // A record without cases (count 0, no arrays) copies as one blank case.
    Load_Cases_Record empty{};
    Copy_Active_Load_Cases(&empty, &copy.r);
    ASSERT_EQ(copy.r.count, 1);
    ASSERT_NE(copy.r.section_cases, nullptr);
    EXPECT_STREQ(copy.r.section_cases[0].label, " ");
    EXPECT_EQ(Is_Load_Case_Nonzero(&copy.r, 0), 0);
}

// A record that is only computed keeps the rows of its kind in place and lets the others go,
// rows given or not; it then writes as the record whose other arrays are blank.
TEST(LoadCases, DroppingTheInactiveArraysKeepsTheActiveRowsInPlace)
{
    for (int kind : {LOAD_KIND_SECTION, LOAD_KIND_NODE, LOAD_KIND_PLANE, LOAD_KIND_SECTION_STATICS, LOAD_KIND_NONE}) {
        SCOPED_TRACE(kind);
        Cases full(3, kind), blank_others(3, kind);
        for (Load_Case_Row_Record* rows : {full.r.section_cases, full.r.node_cases, full.r.plane_cases})
            Set_Row(&rows[1], "LK 2", 5);
        if (Load_Case_Row_Record* rows = Get_Active_Load_Cases(&blank_others.r)) Set_Row(&rows[1], "LK 2", 5);
        const Load_Case_Row_Record* active = Get_Active_Load_Cases(&full.r);
        Drop_Inactive_Load_Cases(&full.r);
        EXPECT_EQ(Get_Active_Load_Cases(&full.r), active);
        const int held = (full.r.section_cases != nullptr) + (full.r.node_cases != nullptr) + (full.r.plane_cases != nullptr);
        EXPECT_EQ(held, kind == LOAD_KIND_NONE ? 0 : 1);
        EXPECT_EQ(full.r.count, 3);
        EXPECT_EQ(Written(&full.r), Written(&blank_others.r));
        Cases copy(1, LOAD_KIND_NODE);
        Copy_Active_Load_Cases(&full.r, &copy.r);
        EXPECT_EQ(Written(&copy.r), Written(&blank_others.r));
    }
}

// A record made for a computation holds only the blank rows of its kind from the start, as a
// full record whose other arrays were dropped; a record it replaces is released (ASan).
TEST(LoadCases, ARecordOfTheActiveKindAloneIsTheFullRecordDropped)
{
    struct Case { int n, kind, count, held; } cases[] = {
        {3, LOAD_KIND_PLANE, 3, 1}, {2, LOAD_KIND_SECTION_STATICS, 2, 1}, {4, LOAD_KIND_NODE, 4, 1},
        {4, LOAD_KIND_NONE, 4, 0}, {0, LOAD_KIND_SECTION, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Cases full(c.n, c.kind), active(5, LOAD_KIND_SECTION);
        active.r.aux_option = 2;
        Drop_Inactive_Load_Cases(&full.r);
        Init_Active_Load_Cases(&active.r, c.n, c.kind);
        EXPECT_EQ(active.r.count, c.count);
        EXPECT_EQ(active.r.kind, c.kind);
        EXPECT_EQ(active.r.aux_option, 0);
        const int held = (active.r.section_cases != nullptr) + (active.r.node_cases != nullptr) + (active.r.plane_cases != nullptr);
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(Written(&active.r), Written(&full.r));
    }
}

TEST(LoadCases, CopyAndConversionAreDeepAndUnchanged)
{
    Cases c(2, LOAD_KIND_NODE);
    Set_Row(&c.r.node_cases[1], "Knoten", -7);
    c.r.aux_option = 3;
    Cases copy(1, 0);
    Copy_Load_Cases(&c.r, &copy.r);
    EXPECT_NE(copy.r.node_cases, c.r.node_cases);
    EXPECT_EQ(copy.r.count, 2);
    EXPECT_EQ(copy.r.aux_option, 3);
    EXPECT_STREQ(copy.r.node_cases[1].label, "Knoten");
    Convert_Load_Cases(&c.r, 1, 0);
    EXPECT_STREQ(c.r.section_cases[1].label, "Knoten");
    EXPECT_EQ(c.r.section_cases[1].values[0], -7.0);
    EXPECT_EQ(c.r.section_cases[1].values[11], 4.0);
}

// A label of the file's 40 characters keeps every one of them, whatever its letters take in UTF-8:
// 40 umlauts (80 bytes), 40 box-drawing characters of cp850 (120 bytes), a label of words and
// umlauts. Read, the record holds the text whole; written again, the block is the file's, byte for
// byte.
TEST(LoadCases, FullLengthLabelOfAnyLettersIsReadAndWrittenWhole)
{
    const std::string umlauts = "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäö";
    std::string box_text;
    for (int i = 0; i < 40; ++i) box_text += "─";
    const struct {
        std::string label;   // UTF-8
        size_t bytes;        // its length in UTF-8
    } cases[] = {{umlauts, 80}, {box_text, 120}, {"Größte Schneelast über Türen, Dächer ÄÖÜ", 48}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        ASSERT_EQ(k.label.size(), k.bytes);
        std::string token = Convert_UTF8_To_CP850(k.label);
        ASSERT_EQ(token.size(), 40u);
        for (char& ch : token)
            if (ch == ' ') ch = '~';
        const std::string zeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                                  " 0.000000 0.000000 0.000000\n";
        const std::string blank = " 0 " + std::string(40, '~') + "\n" + zeros;
        const std::string block = " 6\n 2 1 0 0\n" + blank + blank + " 0 " + token + "\n" +
                                  " 0.000000 85000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"
                                  " 0.000000 0.000000 0.000000 0.000000\n";
        Text_File in(block);
        Cases back(1, 0);
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        EXPECT_EQ(std::string(back.r.plane_cases[0].label), k.label);
        EXPECT_EQ(Written(&back.r), block);
    }
}

// A kind changed keeps the numbers: the cases of the former kind's array become the new kind's,
// label and values; kinds 0 and 4 share their array, and kind 3 has none to give.
TEST(LoadCases, KindChangeCarriesTheCasesIntoTheNewKindsArray)
{
    const struct {
        int from, to;
        const char* label;   // of the new kind's second case
        double value;
    } cases[] = {{LOAD_KIND_PLANE, LOAD_KIND_NODE, "Wind", -5.0},
                 {LOAD_KIND_NODE, LOAD_KIND_SECTION_STATICS, "Wind", -5.0},
                 {LOAD_KIND_SECTION, LOAD_KIND_SECTION_STATICS, "Wind", -5.0},
                 {LOAD_KIND_NONE, LOAD_KIND_PLANE, "alt", 1.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + " to " + std::to_string(k.to));
        Cases c(2, k.from);
        for (Load_Case_Row_Record* rows : {c.r.section_cases, c.r.node_cases, c.r.plane_cases}) Set_Row(&rows[1], "alt", 1);
        if (Load_Case_Row_Record* rows = Get_Active_Load_Cases(&c.r)) Set_Row(&rows[1], "Wind", -5);
        c.r.kind = k.to;
        Carry_Load_Cases_To_Kind(&c.r, k.from);
        const Load_Case_Row_Record* rows = Get_Active_Load_Cases(&c.r);
        ASSERT_NE(rows, nullptr);
        EXPECT_STREQ(rows[1].label, k.label);
        EXPECT_EQ(rows[1].values[0], k.value);
        EXPECT_EQ(c.r.count, 2);
    }
}

// Resized, every array keeps the rows it holds (each its own) up to the new count, and rows added
// are blank; a count below 1 gives 1.
TEST(LoadCases, ResizeKeepsEachArraysRows)
{
    Cases c(3, LOAD_KIND_NODE);
    Set_Row(&c.r.section_cases[0], "S1", 1);
    Set_Row(&c.r.node_cases[1], "K2", 2);
    Set_Row(&c.r.plane_cases[2], "E3", 3);
    Resize_Load_Cases(&c.r, 5);
    ASSERT_EQ(c.r.count, 5);
    EXPECT_STREQ(c.r.section_cases[0].label, "S1");
    EXPECT_STREQ(c.r.node_cases[1].label, "K2");
    EXPECT_STREQ(c.r.plane_cases[2].label, "E3");
    EXPECT_EQ(c.r.plane_cases[2].values[11], 14.0);
    for (const Load_Case_Row_Record* rows : {c.r.section_cases, c.r.node_cases, c.r.plane_cases})
        for (int i = 3; i < 5; ++i) EXPECT_TRUE(Is_Load_Case_Row_Blank(rows[i])) << i;
    Resize_Load_Cases(&c.r, 2);
    ASSERT_EQ(c.r.count, 2);
    EXPECT_STREQ(c.r.node_cases[1].label, "K2");
    Resize_Load_Cases(&c.r, 0);
    EXPECT_EQ(c.r.count, 1);
    EXPECT_STREQ(c.r.section_cases[0].label, "S1");
}

// An emptied table is the active array's: the other arrays may hold their own cases (the file's),
// and the record still holds no combination.
TEST(LoadCases, EmptiedTableIsTheActiveArraysWhateverTheOthersHold)
{
    Cases c(1, LOAD_KIND_PLANE);
    c.r.emptied = 1;
    Set_Row(&c.r.node_cases[0], "Knoten", 3);
    EXPECT_TRUE(Has_No_Load_Cases(&c.r));
    EXPECT_EQ(Written(&c.r).rfind(" 6\n 2 0 0 0\n", 0), 0u);
    Set_Row(&c.r.plane_cases[0], "Montage", 0);
    EXPECT_FALSE(Has_No_Load_Cases(&c.r));
}

// A label token longer than the 47 characters the record keeps is cut on reading and noted, while
// changes are noted, under its case's number as the file holds it and as the record keeps it, cp850
// and UTF-8 alike; a token of 47 characters, and one of 40 with its padding, is taken whole and
// noted not at all.
TEST(LoadCases, LabelCutOnReadingIsNoted)
{
    const std::string fifty = "Eigengewicht~+~Schnee~+~Wind~aus~Westen~(Dach)1234";
    struct Case {
        std::string token;
        const char* label;
        const char* whole;  // nullptr: nothing noted
    } cases[] = {
        {fifty, "Eigengewicht + Schnee + Wind aus Westen (Dach)1",
         "Eigengewicht + Schnee + Wind aus Westen (Dach)1234"},
        {"Gr\x94\xE1te~Last~\x81" "ber~\x99" "ffnung~" + std::string(30, 'x'), nullptr, nullptr},
        {"Größte~Last~über~Öffnung~" + std::string(30, 'x'), nullptr, nullptr},
        {fifty.substr(0, 47), "Eigengewicht + Schnee + Wind aus Westen (Dach)1", nullptr},
        {"Montage~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "Montage", nullptr},
    };
    // The umlaut cases (label nullptr): 55 characters, cut after 47 (the 25 ahead of the x and 22 x).
    const std::string umlauts = "Größte Last über Öffnung " + std::string(30, 'x');
    const std::string umlauts_kept = "Größte Last über Öffnung " + std::string(22, 'x');
    for (Case& k : cases) {
        SCOPED_TRACE(k.token);
        const bool umlaut = k.label == nullptr;
        std::string text = Old_Block(4, "1 2 3 4 5 6 7 8 9 5 7 9", "1 2 3 4 5 6 7 8 9 5 7 9");
        text.replace(text.find("LK2"), 3, k.token);
        Text_File in(text);
        Cases back(3, LOAD_KIND_NONE);
        Begin_String_Field_Changes();
        ASSERT_EQ(Read_Load_Cases(in.file, &back.r), 0);
        const std::vector<String_Field_Change> changes = End_String_Field_Changes();
        const std::string label = umlaut ? umlauts_kept : k.label;
        EXPECT_EQ(back.r.node_cases[0].label, label);
        EXPECT_TRUE(Has_Load_Case_Label(&back.r, label));
        if (!umlaut && !k.whole) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].what, "Bezeichnung der Lastkombination 1");
        EXPECT_EQ(changes[0].text, umlaut ? umlauts : std::string(k.whole));
        EXPECT_EQ(changes[0].written, label);
    }
}
