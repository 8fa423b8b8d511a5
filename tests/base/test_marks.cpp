// Coloured verdict marks, relation signs and proof lines of the output list.
#include "base/oli_marks.h"
#include "base/oli.h"
#include "support/oli_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected codes are spelled out as bytes rather than taken from the getters, so a changed
// colour value shows up as a failure. The brace after \xCE isn't a hex digit and ends the escape.
const std::string Red = "\xCE{C 1 230 0 0}";
const std::string Blue = "\xCE{C 1 40 140 255}";
const std::string Purple = "\xCE{C 1 165 75 165}";
const std::string Grey = "\xCE{C 1 110 110 110}";
const std::string Reset = "\xCE{C 768}";

// The getter itself is stored, not its result, so that one table can be evaluated both with and
// without plain marks.
struct Mark_Case {
    const char* (*get)();
    std::string bytes;
    // True for the short marks, which plain mode replaces by an empty text. The colours and the
    // two full sentences keep their bytes in both modes.
    bool plain_empty;
};

TEST(Marks, ColoursAndMarksAsBytes)
{
    const Mark_Case cases[] = {
        {Get_OLI_Colour_Grey, Grey, false},
        {Get_OLI_Colour_Purple, Purple, false},
        {Get_OLI_Colour_Blue, Blue, false},
        {Get_OLI_Colour_Red, Red, false},
        {Get_OLI_Colour_Reset, Reset, false},
        {Get_OLI_Mark_Ok, Blue + "\xCEHok" + Reset, true},
        {Get_OLI_Mark_Not_Ok, Red + "\xCEHnicht ok !!" + Reset, true},
        {Get_OLI_Mark_EC3_Condition, Red + "EC 3-Bedingung !!" + Reset, true},
        {Get_OLI_Mark_Red_Alert, Red + "\xCEH!!" + Reset, true},
        {Get_OLI_Mark_Blue_Alert, Blue + "\xCEH!!" + Reset, true},
        {Get_OLI_Proof_Ok_Text, Blue + "Nachweis erbracht" + Reset, false},
        {Get_OLI_Capacity_Failed_Text, Red + "Tragfähigkeit nicht gewährleistet !!" + Reset, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.get(), c.bytes);
    Set_OLI_Plain_Marks(1);
    for (const auto& c : cases) EXPECT_EQ(c.get(), c.plain_empty ? std::string() : c.bytes);
    // The switch is global and would otherwise empty the marks in the tests that follow.
    Set_OLI_Plain_Marks(0);
}

TEST(Marks, SeveralMarksInOneLine)
{
    // The order in which these calls run isn't fixed, so several returned pointers can be in use
    // at once. No call may therefore alter the text an earlier one returned.
    const std::string line = std::string(Get_OLI_Mark_Ok()) + Get_OLI_Mark_Not_Ok() + Get_OLI_Mark_Ok();
    EXPECT_EQ(line, Blue + "\xCEHok" + Reset + Red + "\xCEHnicht ok !!" + Reset + Blue + "\xCEHok" + Reset);
}

TEST(Marks, FormatPieces)
{
    EXPECT_STREQ(OLI_Line_Prefix, "");
    // The times sign switches with \xCE and ends with \xCEr, while the perpendicular and parallel
    // signs are bare letters without any code.
    EXPECT_STREQ(OLI_Times_Sign, "\xCE/.\xCEr");
    EXPECT_STREQ(OLI_Perpendicular_Sign, "s");
    EXPECT_STREQ(OLI_Parallel_Sign, "p");
}

TEST(Marks, WrappedTexts)
{
    // Only the red wrapper adds \xCEH in front and " !!" behind; purple and grey add just the
    // colour and the reset. The ß comes back in the encoding it was passed in, unlike the umlauts
    // in the printed lines further down.
    EXPECT_EQ(Get_OLI_Text_Red("Schweißnaht"), Red + "\xCEHSchweißnaht !!" + Reset);
    EXPECT_EQ(Get_OLI_Text_Purple("Hinweis"), Purple + "Hinweis" + Reset);
    EXPECT_EQ(Get_OLI_Text_Grey("grau"), Grey + "grau" + Reset);
}

// Mended: a text over 200 characters came back as the "nicht ok !!" verdict; it is kept whole.
TEST(Marks, LongTextIsKeptAndNeverBecomesAVerdict)
{
    // 200 and 201 characters lie on either side of the length in question, and comparing the whole
    // text rules out both a cut and a replacement.
    const std::string exactly(200, 'a');
    EXPECT_EQ(Get_OLI_Text_Red(exactly.c_str()), Red + "\xCEH" + exactly + " !!" + Reset);
    const std::string longer(201, 'b');
    EXPECT_EQ(Get_OLI_Text_Red(longer.c_str()), Red + "\xCEH" + longer + " !!" + Reset);
    const std::string much_longer(5000, 'c');
    EXPECT_EQ(Get_OLI_Text_Purple(much_longer.c_str()), Purple + much_longer + Reset);
    EXPECT_EQ(Get_OLI_Text_Grey(much_longer.c_str()), Grey + much_longer + Reset);
}

// The sign tells how a stands to b, and the colour tells whether the wanted relation fails. The
// same pair therefore has one expected text for "at most" and another for "at least".
struct Sign_Case {
    double a, b;
    std::string le, ge;
};

TEST(Marks, CheckSignsWithTolerance)
{
    // 1.0005 is 0.0005 above 1.0, within the tolerance, and counts as equal. 1.002 is 0.002 above:
    // ">" is red where a should be at most b and plain where it should be at least b.
    const Sign_Case cases[] = {
        {1.0005, 1.0, "=", "="},
        {1.002, 1.0, Red + "\xCEH>\xCEr" + Reset, ">"},
        {0.998, 1.0, "<", Red + "\xCEH<\xCEr" + Reset},
        {5.0, 5.0, "=", "="},
    };
    Set_OLI_Plain_Marks(1);  // signs ignore the plain-text switch
    for (const auto& c : cases) {
        EXPECT_EQ(Get_OLI_Check_Sign_LE(c.a, c.b), c.le) << c.a;
        EXPECT_EQ(Get_OLI_Check_Sign_GE(c.a, c.b), c.ge) << c.a;
    }
    Set_OLI_Plain_Marks(0);
}

// The decimals that make the figures bear the check sign's relation: apart beyond the tolerance,
// alike within it, the fewest from those given. By hand, at 0.1 mm (tolerance 0.001 mm): 40.04
// and 39.96 against 40.0 print alike at one decimal, apart at two; 40.0004 is within the tolerance
// and prints alike at one; 40.0501 against 40.0499 (within it) prints 40.1 and 40.0 at one decimal
// and alike at two (40.05); 40.0015 is 0.0015 mm above, alike at two, apart at three (40.001 or
// 40.002 against 40.000). In kN at 0.1 kN (scale 0.001, tolerance 0.001 N): 200 kN against
// 199.98 kN at two decimals; with a tolerance of 0.1 N, 190000.05 N against 190000 N is within it
// (one decimal), 190000.2 N apart only at four (190.0002 against 190.0000 kN).
TEST(Marks, CheckSignDecimalsPartOrJoinTheFigures)
{
    const struct {
        double a, b, scale;
        // The tolerance is in the unit of a and b, before scaling. For 190000.05 against 190000.0
        // the difference 0.05 is held against 0.1, though the printed figures are near 190.
        double tolerance;
        int decimals;
    } cases[] = {
        {40.04, 40.0, 1.0, OLI_CHECK_SIGN_TOLERANCE, 2},
        {39.96, 40.0, 1.0, OLI_CHECK_SIGN_TOLERANCE, 2},
        {40.0004, 40.0, 1.0, OLI_CHECK_SIGN_TOLERANCE, 1},
        {40.0, 40.0, 1.0, OLI_CHECK_SIGN_TOLERANCE, 1},
        {40.0501, 40.0499, 1.0, OLI_CHECK_SIGN_TOLERANCE, 2},
        {40.0015, 40.0, 1.0, OLI_CHECK_SIGN_TOLERANCE, 3},
        {41.0, 40.0, 1.0, OLI_CHECK_SIGN_TOLERANCE, 1},
        {200000.0, 199980.0, 0.001, OLI_CHECK_SIGN_TOLERANCE, 2},
        {190000.05, 190000.0, 0.001, 0.1, 1},
        {190000.2, 190000.0, 0.001, 0.1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(Get_OLI_Check_Sign_Decimals(c.a, c.b, c.scale, 1, c.tolerance), c.decimals);
    }
    // Never fewer than the caller's own.
    EXPECT_EQ(Get_OLI_Check_Sign_Decimals(41.0, 40.0, 1.0, 3), 3);
}

class ProofLines : public testing::Test {
protected:
    // The writer's state, the pending note and the plain switch are shared by the whole program.
    // Without this reset a test would depend on the one before it, and the paragraph header that
    // Text() skips might not be written.
    void SetUp() override
    {
        Init_ZEB_Stdio();
        Restart_OLI_Writer();
        EC3_Rule_Note_Pending = 0;
        Set_OLI_Plain_Marks(0);
    }
    List_Capture list;

    // The text lines of the one paragraph written.
    std::string Text() const { return list.Bytes().substr(std::string("\n#SHOWPARA\n0x0\n4\n-1\n").size()); }
};

TEST_F(ProofLines, ProofNotDone)
{
    Print_OLI_Proof_Not_Done(list.file, "EN 1993-1-8, 6.2.7");
    // The reference is joined with ", s. " and a blank separates it from the mark.
    EXPECT_EQ(Text(), " \xCEHDer Nachweis konnte nicht erbracht werden, s. EN 1993-1-8, 6.2.7 " + Red + "\xCEH!!" + Reset
                          + "\n");
}

TEST_F(ProofLines, ProofNotDonePlainEndsInALoneBlank)
{
    // Plain mode empties the mark but not the blank in front of it, and an empty reference drops
    // the ", s. " as well.
    Set_OLI_Plain_Marks(1);
    Print_OLI_Proof_Not_Done(list.file, "");
    Set_OLI_Plain_Marks(0);
    EXPECT_EQ(Text(), " \xCEHDer Nachweis konnte nicht erbracht werden \n");
}

TEST_F(ProofLines, CalcErrorGap)
{
    Print_OLI_Calc_Error(list.file, "");
    Print_OLI_Calc_Error(list.file, "Stirnplatte");
    // An empty name takes its blank with it, so one blank is left before "!!". Both calls add to
    // the same paragraph, as no second header appears between the lines.
    EXPECT_EQ(Text(), " \xCEH" + Red + "Fehler bei der Berechnung !!" + Reset + "\n \xCEH" + Red
                          + "Fehler bei der Berechnung Stirnplatte !!" + Reset + "\n");
}

TEST_F(ProofLines, DatacheckErrorGap)
{
    Print_OLI_Datacheck_Error(list.file, "Träger");
    Print_OLI_Datacheck_Error(list.file, "");
    // Here the blanks stay, giving two before the "!" with or without a name. The ä is written as
    // the single byte \x84, so the printing functions convert the text to the list's character
    // set.
    EXPECT_EQ(Text(), " " + Red + "Fehler beim Datencheck Tr\x84ger  !" + Reset + "\n " + Red
                          + "Fehler beim Datencheck  !" + Reset + "\n");
}

TEST_F(ProofLines, ColouredLines)
{
    Print_OLI_Red_Line(list.file, "Schraube zu kurz");
    Print_OLI_Purple_Line(list.file, "Hinweis");
    Print_OLI_Ok_Line(list.file, "Abstand");
    // The endings differ by function: " !!" for red, " !" for purple, and two blanks with the blue
    // mark for the ok line.
    EXPECT_EQ(Text(), " " + Red + "Schraube zu kurz !!" + Reset + "\n " + Purple + "Hinweis !" + Reset
                          + "\n Abstand  " + Blue + "\xCEHok" + Reset + "\n");
}

TEST_F(ProofLines, CalcNotDone)
{
    Print_OLI_Calc_Not_Done(list.file, "Steife");
    // A null name leaves out the "Steife: " part together with its colon.
    Print_OLI_Calc_Not_Done(list.file, nullptr);
    EXPECT_EQ(Text(), " Steife: Berechnung nicht durchgef\x81hrt " + Blue + "\xCEH!!" + Reset
                          + "\n Berechnung nicht durchgef\x81hrt " + Blue + "\xCEH!!" + Reset + "\n");
}

TEST_F(ProofLines, RuleNoteOnlyOnce)
{
    // With no note pending the call writes nothing, which the single line expected at the end
    // confirms.
    EXPECT_EQ(Print_OLI_ZO318_Condition_Once(list.file), 0);
    // The flag asks for one note: the first call prints it and clears the flag, and the second
    // finds nothing to do.
    EC3_Rule_Note_Pending = 1;
    Print_OLI_ZO318_Condition_Once(list.file);
    Print_OLI_ZO318_Condition_Once(list.file);
    EXPECT_EQ(EC3_Rule_Note_Pending, 0);
    EXPECT_EQ(Text(), " " + Red + "Bedingung nach EC 3-1-8 sollte eingehalten werden !!" + Reset + "\n");
}

TEST_F(ProofLines, AbsentFileWritesNothing)
{
    // The note must stay pending when there is no file, or it would be lost for the next list that
    // can take it.
    EC3_Rule_Note_Pending = 1;
    EXPECT_EQ(Print_OLI_Proof_Not_Done(nullptr, "x"), 0);
    EXPECT_EQ(Print_OLI_Calc_Error(nullptr, "x"), 0);
    EXPECT_EQ(Print_OLI_Red_Line(nullptr, "x"), 0);
    EXPECT_EQ(Print_OLI_Ok_Line(nullptr, "x"), 0);
    EXPECT_EQ(Print_OLI_ZO318_Condition_Once(nullptr), 0);
    EXPECT_EQ(Print_OLI_Calc_Not_Done(nullptr, "x"), 0);
    EXPECT_EQ(Print_OLI_Datacheck_Error(nullptr, "x"), 0);
    EXPECT_EQ(Print_OLI_Purple_Line(nullptr, "x"), 0);
    EXPECT_EQ(EC3_Rule_Note_Pending, 1);
    EXPECT_EQ(list.Bytes(), "");
}

TEST(Marks, DefaultPair)
{
    // Starting from 0.0 shows that both values are really written.
    double first = 0.0, second = 0.0;
    Get_OLI_Default_Pair(0, &first, &second);
    EXPECT_DOUBLE_EQ(first, 18.0);
    EXPECT_DOUBLE_EQ(second, 24.0);
}

} // namespace
