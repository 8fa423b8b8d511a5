// Line and number readers: parsing of one line, numbers across lines, zero fill of the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/readers.h"
#include "support/files.h"

TEST(Readers, LineDoublesFillsMissingWithZero)
{
    FILE* f = File_With("1.5 2.5\n");
    double v[3] = {9, 9, 9};
    EXPECT_EQ(1, Read_Line_Doubles(f, v, 3));
    EXPECT_DOUBLE_EQ(1.5, v[0]);
    EXPECT_DOUBLE_EQ(2.5, v[1]);
    EXPECT_DOUBLE_EQ(0.0, v[2]);
    fclose(f);
}

TEST(Readers, LineIntsReadHexAndOctal)
{
    FILE* f = File_With("12 0x1A 010\n");
    int v[3] = {};
    EXPECT_EQ(1, Read_Line_Ints(f, v, 3));
    EXPECT_EQ(12, v[0]);
    EXPECT_EQ(26, v[1]);
    EXPECT_EQ(8, v[2]);
    fclose(f);
}

TEST(Readers, WordEndsTheLineParse)
{
    FILE* f = File_With("1 abc 3\n4\n");
    double v[3] = {9, 9, 9};
    EXPECT_EQ(1, Read_Line_Doubles(f, v, 3));
    EXPECT_DOUBLE_EQ(1.0, v[0]);
    EXPECT_DOUBLE_EQ(0.0, v[1]);
    EXPECT_DOUBLE_EQ(0.0, v[2]);
    // The rest of the line was consumed with it: the next line is read next.
    EXPECT_EQ(1, Read_Line_Doubles(f, v, 1));
    EXPECT_DOUBLE_EQ(4.0, v[0]);
    fclose(f);
}

TEST(Readers, EmptyLineAndEndOfFile)
{
    FILE* f = File_With("\n");
    int v[2] = {7, 7};
    EXPECT_EQ(1, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(0, v[0]);
    EXPECT_EQ(0, v[1]);
    v[0] = v[1] = 7;
    EXPECT_EQ(0, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(0, v[0]);
    EXPECT_EQ(0, v[1]);
    EXPECT_EQ(0, Read_Line_Ints(nullptr, v, 2));
    fclose(f);
}

TEST(Readers, LongLineIsReadInParts)
{
    // A line is read with room for 200 bytes: 197 blanks and "12" fill the first 199
    // characters, " 34" is the next read.
    FILE* f = File_With(std::string(197, ' ') + "12 34\n");
    int v[2] = {};
    EXPECT_EQ(1, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(12, v[0]);
    EXPECT_EQ(0, v[1]);
    EXPECT_EQ(1, Read_Line_Ints(f, v, 2));
    EXPECT_EQ(34, v[0]);
    fclose(f);
}

TEST(Readers, StreamReadersCountWhatWasRead)
{
    FILE* f = File_With("1\n  2\n");
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(2, Read_Ints(f, v, 4));
    EXPECT_EQ(1, v[0]);
    EXPECT_EQ(2, v[1]);
    EXPECT_EQ(0, v[2]);
    EXPECT_EQ(0, v[3]);
    fclose(f);

    f = File_With("0.5\n-2e3 7");
    double d[3] = {};
    EXPECT_EQ(3, Read_Doubles(f, d, 3));
    EXPECT_DOUBLE_EQ(-2000.0, d[1]);
    EXPECT_EQ(0, Read_Doubles(f, d, 0));
    EXPECT_EQ(0, Read_Doubles(nullptr, d, 3));
    fclose(f);
}

// A token counts only when the whole of it is a decimal number in range; the first failure is
// kept with its line.
TEST(Readers, StrictTokensRefuseWhatIsNoWholeDecimalNumber)
{
    struct Case {
        const char* text;
        bool int_ok;
        long long int_value;
        bool double_ok;
        double double_value;
    };
    const Case cases[] = {
        {"12", true, 12, true, 12.0},
        {"-7", true, -7, true, -7.0},
        {"+3", true, 3, true, 3.0},
        {"20.000000", false, 0, true, 20.0},
        {".5", false, 0, true, 0.5},
        {"-1.5e3", false, 0, true, -1500.0},
        {"1e-400", false, 0, true, 0.0},  // underflows to 0: in range
        {"1e", false, 0, false, 0},
        {"0x1f", false, 0, false, 0},
        {"nan", false, 0, false, 0},
        {"-inf", false, 0, false, 0},
        {"1e308", false, 0, true, 1e308},  // finite: left to the data check
        {"1e309", false, 0, false, 0},
        {"4294967299", false, 0, true, 4294967299.0},
        {"2147483647", true, 2147483647, true, 2147483647.0},
        {"-2147483648", true, -2147483648LL, true, -2147483648.0},
        {"abc", false, 0, false, 0},
        {"1.", false, 0, true, 1.0},
        {".", false, 0, false, 0},
        {"-", false, 0, false, 0},
        {"+", false, 0, false, 0},
        {"-.", false, 0, false, 0},
        {"+.", false, 0, false, 0},
        {"1..2", false, 0, false, 0},
        {"--1", false, 0, false, 0},
        {"-0.000000", false, 0, true, -0.0},
        {"", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        long long i = -99;
        EXPECT_EQ(Parse_Int_Token(c.text, INT32_MIN, INT32_MAX, &i) == 0, c.int_ok);
        if (c.int_ok) {
            EXPECT_EQ(i, c.int_value);
        }
        double d = -99;
        EXPECT_EQ(Parse_Double_Token(c.text, &d) == 0, c.double_ok);
        if (c.double_ok) {
            EXPECT_DOUBLE_EQ(d, c.double_value);
        }
    }
}

// Every decimal as the files write it ("%lf", "%.3f", "%g" of short values) reads bit for bit as
// strtod reads it: the short form without strtod is exact where it is taken (at most 15 digits,
// a shift of at most 22 places), and strtod takes the rest (a 16th digit, an exponent).
TEST(Readers, DecimalsReadBitForBitAsStrtodReadsThem)
{
    unsigned seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFF;
    };
    int compared = 0;
    for (int k = 0; k < 60000; ++k) {
        // values from 1e-7 to 1e13 of either sign, zeros and ties of the last digit among them
        const double magnitude = std::pow(10.0, double(next() % 21) - 7.0) * (double(next()) / 16777216.0);
        const double v = (next() & 1 ? -1.0 : 1.0) * (k % 97 == 0 ? 0.0 : magnitude);
        char texts[4][64];
        std::snprintf(texts[0], sizeof texts[0], "%lf", v);
        std::snprintf(texts[1], sizeof texts[1], "%.3f", v);
        std::snprintf(texts[2], sizeof texts[2], "%.17g", v);
        std::snprintf(texts[3], sizeof texts[3], "%.10f", v / 7.0);
        for (const char* text : texts) {
            double read = -99.0;
            if (Parse_Double_Token(text, &read) != 0) continue;
            const double expected = std::strtod(text, nullptr);
            EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
            ++compared;
        }
    }
    EXPECT_GT(compared, 200000);
    for (const char* text : {"0.1", "0.3", "-0.000000", "123456789012345", "1234567890123456", "0.0000000000000000000001",
                             "9007199254740993", "5e-324", "2.2250738585072011e-308", "000000000000000000001.5"}) {
        double read = -99.0;
        ASSERT_EQ(Parse_Double_Token(text, &read), 0) << text;
        const double expected = std::strtod(text, nullptr);
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
    }
}

TEST(Readers, StrictTokenReadersNameTheLineOfTheFirstFailure)
{
    struct Case {
        const char* text;
        bool as_int;
        const char* error;
    };
    const Case cases[] = {
        {" 1\n 2 1e\n 3\n", false, "Zeile 2: \"1e\" ist keine Zahl"},
        {" 1\n\n 4294967299\n", true, "Zeile 3: \"4294967299\" liegt nicht zwischen -2147483648 und 2147483647"},
        {" 1 2.5\n", true, "Zeile 1: \"2.5\" ist keine ganze Zahl"},
        {" 1\n 1e999\n", false, "Zeile 2: \"1e999\" liegt außerhalb des Zahlenbereichs"},
        {" 1\n 2\n", false, "Zeile 3: Zahl fehlt (Dateiende)"},
        // A word too long for a number, which the reader skips to its end, is named on its own line.
        {" 1\n\n\n 2 1234567890123456789012345678901234567890123456789012345678901234567890123456789\n", false,
         "Zeile 4: \"12345678901234567890123456789012\"... ist zu lang für eine Zahl"},
        // The file ends right after the word.
        {" 1\n 2\n\nx", false, "Zeile 4: \"x\" ist keine Zahl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Clear_Read_Error();
        FILE* f = File_With(c.text);
        int failed = 0;
        for (int k = 0; k < 3 && !failed; ++k) {
            int i = 0;
            double d = 0;
            failed = c.as_int ? Read_Int_Token(f, &i) : Read_Double_Token(f, &d);
        }
        EXPECT_EQ(failed, 1);
        EXPECT_STREQ(Get_Read_Error(), c.error);
        fclose(f);
    }
    Clear_Read_Error();
    EXPECT_STREQ(Get_Read_Error(), "");
}

// The blank after a number stays unread: a reader of the following text sees it.
TEST(Readers, StrictTokenLeavesTheSeparatorUnread)
{
    FILE* f = File_With("5 abc");
    int v = 0;
    EXPECT_EQ(Read_Int_Token_In(f, &v, 0, 10), 0);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(fgetc(f), ' ');
    fclose(f);
    Clear_Read_Error();
    FILE* g = File_With("11");
    EXPECT_EQ(Read_Int_Token_In(g, &v, 0, 10), 1);
    EXPECT_STREQ(Get_Read_Error(), "Zeile 1: \"11\" liegt nicht zwischen 0 und 10");
    fclose(g);
    Clear_Read_Error();
}

// Tokens are parted by the blanks of the C locale, every one of them; a byte beyond ASCII (a
// no-break space in Latin-1 or cp850) is part of a token, which then is no number.
TEST(Readers, TokensArePartedByEveryBlankOfTheCLocale)
{
    FILE* f = File_With(" 1\t2\n3\v4\f5\r6  \t\n7");
    double v = 0;
    for (int expected = 1; expected <= 7; ++expected) {
        ASSERT_EQ(Read_Double_Token(f, &v), 0) << expected;
        EXPECT_EQ(v, expected);
    }
    fclose(f);
    FILE* g = File_With("8\xA0" "9");
    EXPECT_EQ(Read_Double_Token(g, &v), 1);
    EXPECT_STREQ(Get_Read_Error(), "Zeile 1: \"8?9\" ist keine Zahl");
    fclose(g);
    Clear_Read_Error();
}

// A coded field takes only its values: another is an input error that names the line, the field
// and the values allowed; a word that is no number stays a read error, as in every number field,
// and names the field as well (so does a field that takes any number or any int).
TEST(Readers, CodedFieldOutsideItsValuesIsAnInputError)
{
    struct Case {
        const char* text;
        int (*read)(FILE*);
        int expected;       // the value read, or -999 for a failure
        const char* error;
        bool input_error;
    };
    static const Value_Range percent = {0.0, 10.0, 0, "%"};
    const Case cases[] = {
        {" 1\n 7\n", [](FILE* f) { int v = -999; return Read_Code_Token(f, &v, "Verbindungsart", {0, 1}, "0 = A, 1 = B") ? -999 : v; },
         -999, "Zeile 2: Verbindungsart = 7 (zulässig: 0 = A, 1 = B)", true},
        {" 1\n 1\n", [](FILE* f) { int v = -999; return Read_Code_Token(f, &v, "Verbindungsart", {0, 1}, "0 = A, 1 = B") ? -999 : v; },
         1, "", false},
        {" 1\n x\n", [](FILE* f) { int v = -999; return Read_Code_Token(f, &v, "Verbindungsart", {0, 1}, "0 = A, 1 = B") ? -999 : v; },
         -999, "Zeile 2: Verbindungsart = \"x\" ist keine ganze Zahl", false},
        {" 1 2\n", [](FILE* f) { int v = -999; return Read_Flag_Token(f, &v, "Grafik") ? -999 : v; }, -999,
         "Zeile 1: Grafik = 2 (zulässig: 0, 1)", true},
        {" 1\n\n -11\n", [](FILE* f) { int v = -999; return Read_Int_Token_Field(f, &v, "Detail", -10, 1) ? -999 : v; }, -999,
         "Zeile 3: Detail = -11 (zulässig: -10 bis 1)", true},
        {" 1 -10\n", [](FILE* f) { int v = -999; return Read_Int_Token_Field(f, &v, "Detail", -10, 1) ? -999 : v; }, -10, "",
         false},
        {" 1\n 50.000000\n", [](FILE* f) { double v = -999; return Read_Double_Token_Field(f, &v, "Toleranz", percent) ? -999 : int(v); },
         -999, "Zeile 2: Toleranz = 50 % (zulässig: 0 bis 10 %)", true},
        {" 1 10.000000\n", [](FILE* f) { double v = -999; return Read_Double_Token_Field(f, &v, "Toleranz", percent) ? -999 : int(v); },
         10, "", false},
        {" 1 nan\n", [](FILE* f) { double v = -999; return Read_Double_Token_Field(f, &v, "Toleranz", percent) ? -999 : int(v); },
         -999, "Zeile 1: Toleranz = \"nan\" ist keine Zahl", false},
        {" 1 1e\n", [](FILE* f) { double v = -999; return Read_Double_Token_Named(f, &v, "Normalkraft N") ? -999 : int(v); },
         -999, "Zeile 1: Normalkraft N = \"1e\" ist keine Zahl", false},
        {" 1 -1e300\n", [](FILE* f) { double v = 0; return Read_Double_Token_Named(f, &v, "Normalkraft N") ? -999 : int(v < -1e299); },
         1, "", false},
        {" 1\n", [](FILE* f) { int v = -999; return Read_Int_Token_Named(f, &v, "Optionen") ? -999 : v; }, -999,
         "Zeile 2: Optionen fehlt (Dateiende)", false},
        {" 1 4294967299\n", [](FILE* f) { int v = -999; return Read_Int_Token_Named(f, &v, "Optionen") ? -999 : v; }, -999,
         "Zeile 1: Optionen = \"4294967299\" liegt nicht zwischen -2147483648 und 2147483647", false},
        {" 1 -7\n", [](FILE* f) { int v = -999; return Read_Int_Token_Named(f, &v, "Optionen") ? -999 : v; }, -7, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Clear_Read_Error();
        FILE* f = File_With(c.text);
        int first = 0;
        ASSERT_EQ(Read_Int_Token(f, &first), 0);
        EXPECT_EQ(c.read(f), c.expected);
        EXPECT_STREQ(Get_Read_Error(), c.error);
        EXPECT_EQ(Is_Read_Error_An_Input_Error(), c.input_error);
        fclose(f);
    }
    Clear_Read_Error();
    EXPECT_FALSE(Is_Read_Error_An_Input_Error());
}
