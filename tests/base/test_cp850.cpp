// Code page 850 conversion: umlauts and list signs become their single cp850 bytes,
// list escapes and symbol bytes written as hex escapes pass unchanged.
#include "text/cp850.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct CP850_Case {
    const char* utf8;
    unsigned char byte;
};

// Code points and bytes of the IBM code page 850 chart.
const CP850_Case Umlaut_Cases[] = {
    {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81}, {"Ä", 0x8E}, {"Ö", 0x99}, {"Ü", 0x9A}, {"ß", 0xE1},
    {"«", 0xAE}, {"»", 0xAF}, {"²", 0xFD}, {"³", 0xFC}, {"µ", 0xE6}, {"°", 0xF8},
};

TEST(CP850, UmlautsAndSignsBecomeOneByte)
{
    for (const auto& c : Umlaut_Cases) {
        const std::string out = Convert_UTF8_To_CP850(c.utf8);
        ASSERT_EQ(out.size(), 1u) << c.utf8;
        EXPECT_EQ(static_cast<unsigned char>(out[0]), c.byte) << c.utf8;
        EXPECT_EQ(Convert_CP850_To_UTF8(out), c.utf8);
    }
}

TEST(CP850, WordWithUmlautsKeepsItsAsciiLetters)
{
    EXPECT_EQ(Convert_UTF8_To_CP850("Stahlgüte Träger Größe"), "Stahlg\x81te Tr\x84ger Gr\x94\xE1""e");
}

TEST(CP850, EscapeAndSymbolBytesPassUnchanged)
{
    const char* cases[] = {
        "\xCE",                  // escape byte at the end of a text
        "t\xCE\\p\xCEr",         // subscript escapes
        "\xCE\x40" "1. Eingabe", // heading escape
        "a \xF3 b",              // the list font's <= sign
        "\xF2",                  // >=
        "\xAE Name \xAF",        // guillemets already in cp850
        "\xC3",                  // truncated sequence
        "\xC0\xAF",              // overlong form of '/'
        "\xBC",                  // lone continuation byte
        "\xED\xA0\x80",          // surrogate
    };
    for (const char* text : cases) EXPECT_EQ(Convert_UTF8_To_CP850(text), text);
}

// A character cp850 lacks becomes a stand-in that names its code point (U+2013 en dash, U+20AC
// euro sign, U+03B3 gamma, U+1F600 of four UTF-8 bytes), never its UTF-8 bytes, which cp850 would
// show as other letters; the letters it holds beside it are converted as ever.
TEST(CP850, CharacterOutsideCP850BecomesItsNamedStandIn)
{
    const struct {
        const char *utf8, *cp850;
    } cases[] = {
        {"/home/jo/Halle – 3/PROFIL", "/home/jo/Halle <U+2013> 3/PROFIL"},
        {"Maße – Größe", "Ma\xE1" "e <U+2013> Gr\x94\xE1" "e"},
        {"5 €", "5 <U+20AC>"},
        {"γ", "<U+03B3>"},
        {"\xF0\x9F\x98\x80", "<U+1F600>"},
    };
    for (const auto &c : cases) EXPECT_EQ(Convert_UTF8_To_CP850(c.utf8), c.cp850) << c.utf8;
}

TEST(CP850, EscapeBeforeUmlautKeepsBoth)
{
    EXPECT_EQ(Convert_UTF8_To_CP850("\xCEHüber\xCEr"), "\xCEH\x81" "ber\xCEr");
}

TEST(CP850, AsciiRunsAroundConvertedBytesStayWhole)
{
    EXPECT_EQ(Convert_UTF8_To_CP850(""), "");
    const std::string run(300, 'x');
    EXPECT_EQ(Convert_UTF8_To_CP850("ä" + run + "ö" + run + "ü"), "\x84" + run + "\x94" + run + "\x81");
    // A zero byte is a byte of the run like any other.
    EXPECT_EQ(Convert_UTF8_To_CP850(std::string("a\0b\xC3\xA4", 5)), std::string("a\0b\x84", 4));
    EXPECT_EQ(Convert_UTF8_To_CP850(run + "\xC3"), run + "\xC3");
}

TEST(CP850, EveryHighByteSurvivesTheRoundTrip)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Convert_UTF8_To_CP850(Convert_CP850_To_UTF8(byte)), byte) << b;
    }
}

// Text from a file reaches a terminal or the list without a character that steers the one or
// formats the other: control characters (C0, DEL, C1 of UTF-8) and "╬", whose cp850 byte 0xCE is
// the list's escape, as their stand-ins, read as the list writer reads text (a byte outside a
// UTF-8 sequence as cp850); every other byte as it was, in UTF-8 or cp850 (0x9B is "ø" there).
TEST(CP850, TextFromAFileIsMadeVisible)
{
    const struct {
        std::string text, visible;
    } cases[] = {
        {"Titel \x1B[31mROT\x1B[0m Ende", "Titel <U+001B>[31mROT<U+001B>[0m Ende"},
        {"Ti\x07\x08\x08\x08XYZ", "Ti<U+0007><U+0008><U+0008><U+0008>XYZ"},
        {"a\tb\nc\rd\x0C" "e\x7F", "a<U+0009>b<U+000A>c<U+000D>d<U+000C>e<U+007F>"},
        {"Halle \xCE" "H 3", "Halle <U+256C>H 3"},
        {"Halle ╬H 3", "Halle <U+256C>H 3"},
        {"A\xC2\x9B" "2J", "A<U+009B>2J"},
        {"Sto\xE1 Tr\x84ger \x9B", "Sto\xE1 Tr\x84ger \x9B"},
        {"Stoß – Süd €", "Stoß – Süd €"},
        {"\xF0\x9F\x98\x80 \xCE\xB3", "\xF0\x9F\x98\x80 γ"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Make_Text_Visible(c.text), c.visible) << c.text;
    for (unsigned cp = 0; cp < 0x100; ++cp)
        EXPECT_EQ(Is_Shown_By_Stand_In(cp), cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) << cp;
    EXPECT_TRUE(Is_Shown_By_Stand_In(0x256C));
    EXPECT_FALSE(Is_Shown_By_Stand_In(0x2013));
}

// A message quoting a text from a file: its own line feeds stay, the quoted text's controls do not
// reach the stream.
TEST(CP850, MessageIsPrintedVisible)
{
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(Print_Visible(stream, "typverb_im: Profil %s unbekannt\n  Zeile %d\n", "HE\x1B[2J\xCE", 5), 61);
    std::rewind(stream);
    char read[100] = "";
    const size_t n = std::fread(read, 1, sizeof read, stream);
    std::fclose(stream);
    EXPECT_EQ(std::string(read, n), "typverb_im: Profil HE<U+001B>[2J<U+256C> unbekannt\n  Zeile 5\n");
}

// A remark read from a file is shown with stand-ins for its controls; edited, what the engineer did
// not touch keeps its own characters (a tab stays a tab, not the eight characters "<U+0009>"), also
// on the line of the edit; a stand-in the edit reaches into, or one typed, is taken as typed.
TEST(CP850, UneditedStandInsAreRestored)
{
    struct Case {
        const char* original;
        const char* edited;
        const char* result;
    } cases[] = {
        {"Spalte\t1\nZeile 2", "Spalte<U+0009>1\nZeile 2", "Spalte\t1\nZeile 2"},
        {"Spalte\t1\nZeile 2", "Spalte<U+0009>1\nZeile 2 neu", "Spalte\t1\nZeile 2 neu"},
        {"a\tb\tc", "a<U+0009>B<U+0009>c", "a\tB\tc"},
        {"a\tb", "X a<U+0009>b", "X a\tb"},
        {"a\tb", "ab", "ab"},
        {"a\tb", "a<U+0008>b", "a<U+0008>b"},
        {"Stoß – Süd\x1B", "Stoß – Süd<U+001B> neu", "Stoß – Süd\x1B neu"},
        {"", "neu<U+0009>", "neu<U+0009>"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Restore_Unedited_Stand_Ins(k.original, k.edited), k.result) << k.original << " / " << k.edited;
}

} // namespace
