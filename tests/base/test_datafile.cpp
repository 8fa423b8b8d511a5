// Data-file string helpers and the block version check.
#include "base/datafile.h"
#include "base/readers.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include <string>

namespace {

// Writes a field as the record writers do and reads it back as the readers do.
std::string Field_Word(const char* text, int size)
{
    std::string buffer(static_cast<size_t>(size) + 20, '\0');
    std::strncpy(buffer.data(), text, buffer.size() - 1);
    Pad_String_To_Width(buffer.data(), size);
    Replace_Blank_By_Tilde(buffer.data());
    return buffer.c_str();
}

TEST(DataFile, FieldIsWrittenAsOneTildeWord)
{
    const std::string word = Field_Word("IPE 300", 40);
    EXPECT_EQ(word, "IPE~300" + std::string(32, '~'));
    EXPECT_EQ(word.size(), 39u);

    char field[40];
    std::strcpy(field, word.c_str());
    EXPECT_EQ(Replace_Tilde_By_Blank(field), 1);
    EXPECT_EQ(Trim_String(field), 1);
    EXPECT_STREQ(field, "IPE 300");
}

TEST(DataFile, EmptyFieldIsWrittenAsTildesAndReadBackEmpty)
{
    const std::string word = Field_Word("", 40);
    EXPECT_EQ(word, std::string(39, '~'));
    char field[40];
    std::strcpy(field, word.c_str());
    EXPECT_EQ(Replace_Tilde_By_Blank(field), 0);
    Trim_String(field);
    EXPECT_STREQ(field, "");
}

TEST(DataFile, PadCutsALongerText)
{
    char text[64];
    std::memset(text, 'x', 50);
    text[50] = '\0';
    Pad_String_To_Width(text, 40);
    EXPECT_EQ(std::strlen(text), 39u);
    Pad_String_To_Width(nullptr, 40);
}

TEST(DataFile, TrimAndRemoveBlanks)
{
    char blanks[] = "    ";
    EXPECT_EQ(Trim_String(blanks), 1);
    EXPECT_STREQ(blanks, "");
    char blanks2[] = "    ";
    EXPECT_EQ(Remove_All_Blanks(blanks2), 0);
    char empty[] = "";
    EXPECT_EQ(Trim_String(empty), 0);
    EXPECT_EQ(Remove_All_Blanks(empty), 0);

    char inner[] = "  H E A  200 ";
    EXPECT_EQ(Remove_All_Blanks(inner), 1);
    EXPECT_STREQ(inner, "HEA200");
    char tabs[] = " \tab\t ";
    Trim_String(tabs);
    EXPECT_STREQ(tabs, "\tab\t");
}

TEST(DataFile, UpcaseChangesOnlyAsciiLetters)
{
    char text[] = "s235 gr\x94\xE1" "e";
    Upcase_String(text);
    EXPECT_STREQ(text, "S235 GR\x94\xE1" "E");
    Upcase_String(nullptr);
}

struct Version_Case {
    int file_version, program_version, kind, refresh;
    int result;
    const char* line2;  // the box's second and third lines; none when no box is shown
    const char* line3;
};

const Version_Case Version_Cases[] = {
    {1, 1, Data_Kind_Input, 0, 1, nullptr, nullptr},
    {0, 3, Data_Kind_Import, 0, 1, nullptr, nullptr},
    {2, 1, Data_Kind_Input, 0, 0, "Die Eingabedatei ist aktueller als die Programmversion",
     "Bitte aktualisieren Sie das Programm."},
    {2, 1, Data_Kind_Import, 0, 0, "Die Importdatei ist aktueller als die Programmversion",
     "Bitte fordern Sie eine neue Programmversion an."},
    {2, 1, Data_Kind_Quiet, 0, 0, nullptr, nullptr},
    {2, 1, Data_Kind_Input, 1, 0, nullptr, nullptr},
};

TEST(DataFile, VersionCheckRefusesNewerFilesWithItsMessage)
{
    for (const auto& c : Version_Cases) {
        Refresh_Mode = c.refresh;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Check_Data_Version(c.file_version, c.program_version, c.kind), c.result);
        const std::string err = testing::internal::GetCapturedStderr();
        if (!c.line2) {
            EXPECT_EQ(err, "");
            continue;
        }
        const size_t first = err.find("!! ACHTUNG !!");
        const size_t second = err.find(c.line2);
        const size_t third = err.find(c.line3);
        ASSERT_NE(first, std::string::npos) << err;
        ASSERT_NE(second, std::string::npos) << err;
        ASSERT_NE(third, std::string::npos) << err;
        EXPECT_LT(first, second);
        EXPECT_LT(second, third);
    }
    Refresh_Mode = 0;
}

// A block whose version this program cannot read (newer, or negative) is refused as an input error
// at the version's line, naming the block and the versions read; the message of a newer block
// stays for the sheet.
TEST(DataFile, BlockVersionOutsideTheVersionsReadIsAnInputError)
{
    struct Case {
        int version;
        int result;
        const char* error;
    };
    const Case cases[] = {
        {7, 1, ""},
        {0, 1, ""},
        {8, 0, "Zeile 2: Version der Ausdrucksteuerung = 8 (zulässig: 0 bis 7; die Datei ist neuer als das Programm)"},
        {-1, 0, "Zeile 2: Version der Ausdrucksteuerung = -1 (zulässig: 0 bis 7)"},
    };
    Refresh_Mode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Clear_Read_Error();
        FILE* f = File_With(" 1\n " + std::to_string(c.version) + "\n 0\n");
        int first = 0, version = 0;
        ASSERT_EQ(Read_Int_Token(f, &first), 0);
        ASSERT_EQ(Read_Int_Token(f, &version), 0);
        EXPECT_EQ(Check_Block_Version(f, version, 7, Data_Kind_Input, "der Ausdrucksteuerung"), c.result);
        EXPECT_STREQ(Get_Read_Error(), c.error);
        EXPECT_EQ(Is_Read_Error_An_Input_Error(), c.result == 0);
        fclose(f);
    }
    Refresh_Mode = 0;
    Clear_Read_Error();
}

TEST(DataFile, StringFieldsRoundTripThroughAFile)
{
    char profile[40] = "IPE 300";
    char label[12] = "";
    const std::string bytes = Written_Bytes([&](FILE* file) {
        EXPECT_EQ(Write_String_Field(file, profile, sizeof profile), 0);
        EXPECT_EQ(Write_String_Field(file, label, sizeof label), 0);
    });
    EXPECT_EQ(bytes, " IPE~300" + std::string(32, '~') + " " + std::string(11, '~'));
    // The writer leaves the record's buffer padded and tilde-filled.
    EXPECT_EQ(std::string(profile), "IPE~300" + std::string(32, '~'));

    Text_File in(bytes + "\n 7");
    char read_profile[40] = "old";
    char read_label[12] = "old";
    EXPECT_EQ(Read_String_Field(in.file, read_profile, sizeof read_profile), 0);
    EXPECT_EQ(Read_String_Field(in.file, read_label, sizeof read_label), 0);
    EXPECT_STREQ(read_profile, "IPE 300");
    EXPECT_STREQ(read_label, "");
    int next = 0;
    EXPECT_EQ(std::fscanf(in.file, "%d", &next), 1);
    EXPECT_EQ(next, 7);
}

// A field is noted, while changes are noted, exactly where what it writes does not read back as the
// text given: cut beyond the longest field its reader takes, a character cp850 lacks as its
// stand-in, a '~' that reads back as a blank. Umlauts and ß are cp850's and stay; padding and a
// field cut only in its blanks change nothing. Each change is named as it was and as it is written.
TEST(DataFile, FieldChangesAreNamedAsTheyWereAndAsWritten)
{
    struct Case {
        const char* text;
        int width, longest;
        const char* field;
        const char* written;  // nullptr: no change
    } cases[] = {
        {"Größte Last über Öffnung", 40, 47, "Gr\x94\xE1te~Last~\x81" "ber~\x99" "ffnung~~~~~~~~~~~~~~~~", nullptr},
        {"Last 5 € Schnee 2 € Wind", 40, 40, "Last~5~<U+20AC>~Schnee~2~<U+20AC>~Wind~~", "Last 5 <U+20AC> Schnee 2 <U+20AC> Wind"},
        {"Łódź Gdańsk Wind+Schnee", 40, 47, "<U+0141>\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+Schnee",
         "<U+0141>ód<U+017A> Gda<U+0144>sk Wind+Schnee"},
        {"Łódź Gdańsk Wind+Schnee", 40, 40, "<U+0141>\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+Sc",
         "<U+0141>ód<U+017A> Gda<U+0144>sk Wind+Sc"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijk", 40, 47, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijk", nullptr},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijk", 40, 40, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"},
        {"HEB 300                                        ", 39, 39, "HEB~300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", nullptr},
        {"Lk~1", 40, 47, "Lk~1~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "Lk 1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Begin_String_Field_Changes();
        EXPECT_EQ(Make_String_Field(k.text, k.width, k.longest, true, "Feld"), k.field);
        const std::vector<String_Field_Change> changes = End_String_Field_Changes();
        if (!k.written) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(Describe_String_Field_Changes(changes).front(),
                  std::string("Feld: „") + std::string(k.text).substr(0, std::string(k.text).find_last_not_of(' ') + 1) +
                      "“ wird zu „" + k.written + "“");
    }
}

// Mended: a word longer than its field was read into the fixed buffer without a limit.
TEST(DataFile, OverlongWordIsCutToItsField)
{
    Text_File in(std::string(300, 'W') + " HEB~200\n");
    char name[10];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(Read_String_Field(in.file, name, sizeof name), 0);
    EXPECT_EQ(std::string(name), std::string(9, 'W'));
    EXPECT_EQ(Read_String_Field(in.file, name, sizeof name), 0);
    EXPECT_STREQ(name, "HEB 200");
    EXPECT_EQ(Read_String_Field(in.file, name, sizeof name), 1);  // end of the file
    EXPECT_EQ(Read_String_Field(nullptr, name, sizeof name), 1);
    EXPECT_EQ(Write_String_Field(nullptr, name, sizeof name), 1);
}

} // namespace
