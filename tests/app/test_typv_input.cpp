// Input record of the typed connection: defaults, the position input file round trip, the
// example state, version and load-kind rules, and damaged files.
#include "typv_fixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/typv_joint.h"
#include "base/readers.h"
#include "material/profile_library.h"
#include "support/files.h"

namespace {
using Input = TypV_Test;

std::string Written(TypV_IM_Record *r)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_TypV_IM_Input(f, r), 0);
    const std::string text = File_Bytes(f);
    std::fclose(f);
    return text;
}

int Read_Text(const std::string &text, TypV_IM_Record *r)
{
    FILE *f = File_With(text);
    const int result = Read_TypV_IM_Input(f, r);
    std::fclose(f);
    return result;
}

TEST_F(Input, Defaults)
{
    EXPECT_EQ(record.connection_type, 1);
    EXPECT_EQ(record.bolt_class_index, 6);
    EXPECT_EQ(record.grade_index, 0);
    EXPECT_EQ(record.overhang_filter, 3);
    EXPECT_EQ(record.row.id, 0);
    EXPECT_EQ(record.loads.kind, LOAD_KIND_NONE);
    EXPECT_EQ(record.loads.count, 1);
    EXPECT_EQ(record.governing, -1);
    EXPECT_EQ(record.print_control.graphics, 1);
    EXPECT_EQ(record.print_control.input, 0);
    EXPECT_EQ(record.print_control.design_values, 1);
    EXPECT_EQ(record.print_control.rules, 0);
    EXPECT_EQ(record.result_count, 1);
}

TEST_F(Input, RoundTrip)
{
    Choose_Row(11491);
    record.connection_type = 0;
    record.mirrored = 1;
    record.overhang_filter = 2;
    record.stiffeners = 1;
    Init_Load_Cases(&record.loads, 2, LOAD_KIND_PLANE);
    std::strcpy(record.loads.plane_cases[1].label, "Wind");
    record.loads.plane_cases[1].values[1] = 5e7;
    record.print_control.tolerance = 0.5;
    const std::string text = Written(&record);
    TypV_IM_Record back{};
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_EQ(back.connection_type, 0);
    EXPECT_EQ(back.mirrored, 1);
    EXPECT_EQ(back.overhang_filter, 2);
    EXPECT_EQ(back.stiffeners, 1);
    EXPECT_EQ(back.row.id, 11491);
    EXPECT_EQ(back.row.code, 22);
    EXPECT_STREQ(back.row.profile, "HEB400");
    EXPECT_STREQ(back.row.bolt, "M24");
    EXPECT_DOUBLE_EQ(back.row.p_1[3], 105);
    EXPECT_DOUBLE_EQ(back.row.p_2, 65);
    EXPECT_EQ(back.loads.count, 2);
    EXPECT_DOUBLE_EQ(back.loads.plane_cases[1].values[1], 5e7);
    EXPECT_DOUBLE_EQ(back.print_control.tolerance, 0.5);
    // Reading evaluates the column's grade; from then on the text is stable.
    const std::string again = Written(&back);
    ASSERT_EQ(Read_Text(again, &back), 0);
    EXPECT_EQ(Written(&back), again);
    Free_TypV_IM_Record(&back);
}

// The column's own grade is the file's material block of the column, as it always was: an S355
// column or the engineer's f_y and f_u come back as the grade the column is computed with.
TEST_F(Input, ColumnGradeRoundTrip)
{
    Choose_Row(10062, 0, 5);
    record.connection_type = 0;
    ASSERT_EQ(Set_Profile_By_Name(&record.column, "HEB400"), 0);
    Material_Record &m = record.column.Material;
    m.Grade_Index = 2;
    std::string text = Written(&record);
    EXPECT_NE(text.find(" 2\n 2 0 0.000000 0.000000 "), std::string::npos) << text;
    TypV_IM_Record back{};
    ASSERT_EQ(Read_Text(text, &back), 0);
    Material_Record grade;
    EXPECT_EQ(Get_TypV_IM_Column_Grade(&back, &grade), 1);
    EXPECT_EQ(grade.Grade_Index, 2);
    EXPECT_DOUBLE_EQ(grade.Fy, 355);
    m.User_Values = 1;
    m.Fy_40 = 300, m.Fu_40 = 440, m.Fy_80 = 280, m.Fu_80 = 420, m.Fy_Over_80 = 260, m.Fu_Over_80 = 400;
    text = Written(&record);
    EXPECT_NE(text.find(" 300.000000 440.000000 280.000000 420.000000 260.000000 400.000000\n"), std::string::npos) << text;
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_EQ(Get_TypV_IM_Column_Grade(&back, &grade), 1);
    EXPECT_EQ(grade.User_Values, 1);
    EXPECT_DOUBLE_EQ(grade.Fy, 300);
    EXPECT_DOUBLE_EQ(grade.Fu, 440);
    EXPECT_DOUBLE_EQ(grade.Fy_80, 280);
    Free_TypV_IM_Record(&back);
}

// The names are padded with '~' to 39 and 4 characters.
TEST_F(Input, RowLinesOfTheFile)
{
    Choose_Row(10049);
    const std::string text = Written(&record);
    EXPECT_NE(text.find(" 10049 0\n IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M20~\n"
                        " 20.000000 160.000000 320.000000 55.000000\n"
                        " 105.000000 105.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                        " 10.000000 105.000000 0.000000 5.000000 4.000000\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), " 0 3\n");
}

// A version of -1 marks a new position: the sheet starts it from the example; a refresh run, which
// would compute a connection nobody chose, refuses it naming the version.
TEST_F(Input, NewPositionGetsTheExample)
{
    Refresh_Mode = 0;
    ASSERT_EQ(Read_Text(" -1\n", &record), 0);
    EXPECT_EQ(record.row.id, 10012);
    EXPECT_STREQ(record.row.profile, "IPE140");
    EXPECT_EQ(record.row.code, 2);
    EXPECT_STREQ(record.column.Name, "HE280A");
    Refresh_Mode = 1;
    EXPECT_EQ(Read_Text(" -1\n", &record), 1);
    EXPECT_STREQ(Get_Read_Error(), "Zeile 1: Version der Eingabedatei = -1: eine neue Position ohne Eingabe (zulässig: 0 bis 1)");
    EXPECT_TRUE(Is_Read_Error_An_Input_Error());
}

TEST_F(Input, VersionRulesAndLoadKind)
{
    Choose_Row(10049);
    Init_Load_Cases(&record.loads, 1, LOAD_KIND_SECTION);
    record.loads.section_cases[0].values[1] = 4e7;
    std::string text = Written(&record);
    ASSERT_EQ(Read_Text(text, &record), 0);
    // Forces at the connection face read as forces in the connection plane, with their values.
    EXPECT_EQ(record.loads.kind, LOAD_KIND_PLANE);
    EXPECT_DOUBLE_EQ(record.loads.plane_cases[0].values[1], 4e7);
    // Version 0 has no overhang filter.
    std::string v0 = "  0" + text.substr(2);
    v0 = v0.substr(0, v0.size() - 5) + " 0\n";
    ASSERT_EQ(Read_Text(v0, &record), 0);
    EXPECT_EQ(record.overhang_filter, 3);
    // Version 2 is newer than the program.
    EXPECT_EQ(Read_Text(" 2" + text.substr(2), &record), 1);
}

TEST_F(Input, DamagedFilesFail)
{
    Choose_Row(10049);
    const std::string text = Written(&record);
    const size_t names = text.find("IPE300");
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated in the row", text.substr(0, names + 20)},
        {"truncated before the filter", text.substr(0, text.size() - 3)},
        {"garbled number", text.substr(0, names - 4) + "x" + text.substr(names - 3)},
        {"profile name of 40 characters", text.substr(0, names) + std::string(40, 'A') + text.substr(names + 39)},
        {"bolt name of 8 characters", text.substr(0, names + 40) + "M2000000" + text.substr(names + 44)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Text(c.text, &record), 1);
    }
}

// The reader takes values of the file in the form the program computes with: a splice's unused
// column of grade S235 that holds no strengths gets the grade's (f_y = 235, f_u = 360 N/mm² for t up
// to 40 mm, EN 10025-2), forces at the connection face (kind 0) are forces in the connection plane
// (kind 2). Written with no edit, every block is the file's own, byte for byte; a block edited since
// (a load changed) is written as the record holds it, and the others stay the file's.
TEST_F(Input, BlocksLeftAsReadAreWrittenAsTheFileHoldsThem)
{
    std::string text = Read_File(PROJECT_DATA_DIR "/sample/TV01_02.INP");
    text = text.substr(0, text.find("\n\nACTIV_NADNAME"));
    const std::string column_grade = " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                                     "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    ASSERT_NE(text.find(column_grade), std::string::npos);
    // The combinations of the plane array moved into the section array, as a file of kind 0 holds them.
    const size_t loads = text.find(" 6\n 2 3 0 0\n");
    ASSERT_NE(loads, std::string::npos);
    std::vector<std::string> arrays(3);
    size_t at = loads + 12;
    for (int line = 0; line < 18; ++line) {
        const size_t end = text.find('\n', at) + 1;
        arrays[line / 6] += text.substr(at, end - at);
        at = end;
    }
    ASSERT_EQ(text.compare(at, 8, " 10051 2"), 0);
    const std::string kind_0 = text.substr(0, loads) + " 6\n 0 3 0 0\n" + arrays[2] + arrays[0] + arrays[0] + text.substr(at);
    for (const std::string &file : {text, kind_0}) {
        ASSERT_EQ(Read_Text(file, &record), 0);
        EXPECT_DOUBLE_EQ(record.column.Material.Fy_40, 235.0);
        EXPECT_DOUBLE_EQ(record.column.Material.Fu_40, 360.0);
        EXPECT_EQ(record.loads.kind, LOAD_KIND_PLANE);
        EXPECT_DOUBLE_EQ(record.loads.plane_cases[0].values[1], 95e6);
        EXPECT_EQ(Written(&record), file);
    }
    record.loads.plane_cases[0].values[1] = 96e6;
    const std::string edited = Written(&record);
    EXPECT_NE(edited.find(column_grade), std::string::npos);
    EXPECT_NE(edited.find(" 6\n 2 3 0 0\n"), std::string::npos);
    EXPECT_NE(edited.find(" 0.000000 96000000.000000 60000.000000"), std::string::npos);
}

// After its record the first sample holds two empty lines (41, 42) and the annex set's entry from
// line 43. What follows the record is nothing or that entry, in its form of now or of old, with
// blank lines before it and any text after it; other text there (in place of the entry, before it,
// a keyword cut off) is an input error at its line, in a sheet's reading as in a refresh run's. The
// file is left where the record ends, for the entry to be read.
TEST_F(Input, TextAfterTheRecordIsTheAnnexEntryOrAnInputError)
{
    const std::string sample = Read_File(PROJECT_DATA_DIR "/sample/TV01_01.INP");
    const std::string record_text = sample.substr(0, sample.find("\n\nACTIV_NADNAME"));
    ASSERT_EQ(std::count(record_text.begin(), record_text.end(), '\n'), 40);
    const std::string name = "\xAE" "Deutschland\xAF\n";
    const std::string refused = "Zeile 43: nach dem Datensatz folgt kein Eintrag ACTIV_NADNAME, sondern anderer Text "
                                "(ist die Datei abgeschnitten oder beschädigt?)";
    const struct {
        const char *what;
        std::string tail;
        bool read;
    } cases[] = {
        {"no entry", "", true},
        {"the entry as written", sample.substr(record_text.size()), true},
        {"the entry of old", "\n\nACTIV_NAD_EC2\n1\n", true},
        {"blank lines, the entry and text after it", "\n \t\r\nACTIV_NADNAME\n" + name + "Notiz\n", true},
        {"text in place of the entry", "\n\nAnderer Text\n" + name, false},
        {"text before the entry", "\n\nNotiz\nACTIV_NADNAME\n" + name, false},
        {"the keyword cut off", "\n\nACTIV_NA", false},
    };
    for (const int refresh : {0, 1}) {
        Refresh_Mode = refresh;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (refresh ? ", refresh run" : ", sheet"));
            FILE *f = File_With(record_text + c.tail);
            EXPECT_EQ(Read_TypV_IM_Input(f, &record), c.read ? 0 : 1);
            if (c.read) {
                EXPECT_EQ(std::ftell(f), static_cast<long>(record_text.size()));
            }
            std::fclose(f);
            EXPECT_EQ(Get_Read_Error(), c.read ? "" : refused);
            EXPECT_EQ(Is_Read_Error_An_Input_Error(), !c.read);
        }
    }
}

// The first sample with its first label as another program writes it, in UTF-8 with "€": 45
// characters, 52 in the position file, which keeps 47 ("<U+20AC> Eigengewicht + … + Tempera"). An
// edit the file would hold as it holds the label read is an edit all the same: its end typed over
// beyond the cut, "€" typed as its stand-in, a blank typed as '~'. Each is named as the save would
// write it. The label padded with blanks, as the loads table takes it back, is no edit.
TEST_F(Input, EditsTheFileWouldHoldAsReadAreEdits)
{
    std::string text = Read_File(PROJECT_DATA_DIR "/sample/TV01_01.INP");
    const std::string first = " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n";
    text.replace(text.find(first), first.size(), " 0 €~Eigengewicht~+~Schnee~+~Wind~+~Temperatur~1\n");
    const struct {
        const char *label, *written;
    } cases[] = {
        {"€ Eigengewicht + Schnee + Wind + Temperatur 1", nullptr},
        {"€ Eigengewicht + Schnee + Wind + Temperatur 1    ", nullptr},
        {"€ Eigengewicht + Schnee + Wind + Temperatur XY", "<U+20AC> Eigengewicht + Schnee + Wind + Tempera"},
        {"<U+20AC> Eigengewicht + Schnee + Wind + Temperatur 1", "<U+20AC> Eigengewicht + Schnee + Wind + Tempera"},
        {"€ Eigengewicht~+ Schnee + Wind + Temperatur 1", "<U+20AC> Eigengewicht + Schnee + Wind + Tempera"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(Read_Text(text, &record), 0);
        Set_Load_Case_Label(record.loads.plane_cases[0].label, c.label);
        EXPECT_EQ(Is_TypV_IM_Record_Unedited(&record), c.written == nullptr);
        const std::vector<String_Field_Change> changes = Find_TypV_IM_Field_Changes(&record);
        if (c.written == nullptr) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].what, "Bezeichnung der Lastkombination 1");
        EXPECT_EQ(changes[0].text, c.label);
        EXPECT_EQ(changes[0].written, c.written);
    }
}
}
