// Texts edited as the engineer edits them, in whole sessions on the first sample: the label of its
// first combination and the remarks, put into the position's file (cp850 and '~' for a blank, or
// UTF-8 as another program writes a character cp850 lacks), edited with Home, End, the arrows, a
// click at a character, BackSpace, Delete, a mark and a paste, and saved (cp850, a character it
// lacks as "<U+XXXX>"). The label field and the remarks' editor step, delete, mark and count
// characters, never the bytes that hold them: what they show when they are left is what the file
// holds, byte for byte, and a label's 47 characters are 47 whatever letters they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "typv_session_fixture.h"

namespace {

// The loads table of the first sample (kind 2, one line a row): the label of its first row, and
// the line of the position that holds it. The label's field starts at x 336 on the screen: the
// caret stands before character i at x 340 + 8 i, where a click puts it.
const std::string Label_1 = "click 450 251\n";
const std::string Label_1_Line = " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n";
std::string Click_Before(int character) { return "click " + std::to_string(340 + 8 * character) + " 251\n"; }

struct Label_Edit {
    const char *name;
    const char *token;  // the label in the file before the edit
    bool foreign;       // the token is UTF-8, as another program writes it: the save asks first
    std::string keys;   // after the click that opens the field, its whole text marked
    const char *shown;  // the field's text when it is left (UTF-8)
    const char *saved;  // the label in the file after the save
    bool full;          // a character was refused: the field holds 47
};

const std::string Home = "key Home\n", End = "key End\n", Left = "key Left\n", Del = "key Del\n", BS = "key BS\n";
const std::string Copy = "key Ctrl+C\n", Paste = "key Ctrl+V\n", Told = "answer ok\n";
std::string Keys(const char *key, int n) { return std::string("key ") + key + " x" + std::to_string(n) + "\n"; }
std::string Type(const std::string &text) { return "type \"" + text + "\"\n"; }

// A label with characters cp850 lacks, as another program writes it: in UTF-8. The program writes
// those characters by their stand-ins.
const char *const Polish_Name = "Łódź~Gdańsk~Wind+Schnee~~~~~~~~~~~~~~~~~";

// Labels: ASCII; umlauts and ß at the start, in the middle and at the end; € and Ł;
// "Łódź Gdańsk Wind+Schnee"; 46, 47 and 48 characters.
const Label_Edit Edits[] = {
    {"AsciiMarkedToTheEndAndTypedOver", "Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~", false,
     Home + Keys("Right", 15) + "key Shift+End\n" + Type("Wind"), "Eigengewicht + Wind",
     "Eigengewicht~+~Wind~~~~~~~~~~~~~~~~~~~~~", false},
    {"UmlautAtTheEndBackSpacedWhole", "Wind~B\x94" "en~aus~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~", false,
     End + Left + BS + Type("ue"), "Wind Böen aus Sued", "Wind~B\x94" "en~aus~Sued~~~~~~~~~~~~~~~~~~~~~~", false},
    {"ArrowsStepOverUmlauts", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false,
     Home + Keys("Right", 3) + Type("X"), "GröXßte Last Süd", "Gr\x94X\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~",
     false},
    {"ClickBetweenRAndUmlaut", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false, Click_Before(2) + Type("X"),
     "GrXößte Last Süd", "GrX\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"ClickBehindSharpSBackSpacesIt", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false, Click_Before(4) + BS,
     "Gröte Last Süd", "Gr\x94te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"DeleteTakesAnUmlautWhole", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false, Home + Keys("Right", 2) + Del,
     "Grßte Last Süd", "Gr\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"MarkOverUmlautsTypedOver", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false,
     Home + Keys("Right", 2) + Keys("Shift+Right", 2) + Type("oess"), "Groesste Last Süd",
     "Groesste~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"UmlautAtTheStartDeleted", "\x8Erger~Ost~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false, Home + Del, "rger Ost",
     "rger~Ost~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"UmlautAtTheStartBackSpaced", "\x9A" "ber~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false,
     Home + "key Right\n" + BS + Type("Ue"), "Ueber Süd", "Ueber~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"MarkBackFromTheEndDeleted", "Stra\xE1" "e~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false,
     End + Keys("Shift+Left", 3) + Del, "Straße ", "Stra\xE1" "e~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"MarkedUmlautCopiedAndPastedAtTheEnd", "Wind~B\x94" "en~aus~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~", false,
     Home + Keys("Right", 5) + Keys("Shift+Right", 2) + Copy + End + Paste, "Wind Böen aus SüdBö",
     "Wind~B\x94" "en~aus~S\x81" "dB\x94~~~~~~~~~~~~~~~~~~~~~", false},
    {"UmlautsPastedOverAMarkAtTheStart", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false,
     Home + Keys("Right", 13) + "key Shift+End\n" + Copy + Home + Keys("Shift+Right", 2) + Paste, "üdößte Last Süd",
     "\x81" "d\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"FinalLWithStrokeBackSpacedWhole", "Wind~Ł~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", true, End + BS + Type("L"), "Wind L",
     "Wind~L~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"EuroBackSpacedAndTypedOut", "Last~5~€~Schnee~~~~~~~~~~~~~~~~~~~~~~~~~", true, End + Keys("Left", 7) + BS + Type("EUR"),
     "Last 5 EUR Schnee", "Last~5~EUR~Schnee~~~~~~~~~~~~~~~~~~~~~~~", false},
    {"PolishNameBackSpacedAfterItsFourthLetter", Polish_Name, true,
     Home + Keys("Right", 4) + BS + Type("z"), "Łódz Gdańsk Wind+Schnee",
     "<U+0141>\xA2" "dz~Gda<U+0144>sk~Wind+Schnee~~~", false},
    {"PolishNameLosesItsFirstLetter", Polish_Name, true, Home + Del,
     "ódź Gdańsk Wind+Schnee", "\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+Schnee~~~~", false},
    {"PolishNameMarkedBackOverItsN", Polish_Name, true,
     End + Keys("Left", 12) + Keys("Shift+Left", 3) + Type("nsk"), "Łódź Gdansk Wind+Schnee",
     "<U+0141>\xA2" "d<U+017A>~Gdansk~Wind+Schnee~~~", false},
    {"PolishNameClickedAfterItsN", Polish_Name, true, Click_Before(9) + BS,
     "Łódź Gdask Wind+Schnee", "<U+0141>\xA2" "d<U+017A>~Gdask~Wind+Schnee~~~~", false},
    // 46 characters, five of them umlauts and ß: the 47th goes in, the 48th is refused.
    {"FortySixCharactersTakeOneMore", "Gr\x94\xE1te~Schneelast~\x81" "ber~T\x81ren~und~D\x84" "chern~Ost~1", false,
     End + Type("XY") + Told, "Größte Schneelast über Türen und Dächern Ost 1X",
     "Gr\x94\xE1te~Schneelast~\x81" "ber~T\x81ren~und~D\x84" "chern~Ost~1X", true},
    {"FortySixCharactersTakeOnePastedCharacter", "Gr\x94\xE1te~Schneelast~\x81" "ber~T\x81ren~und~D\x84" "chern~Ost~1", false,
     Home + Keys("Shift+Right", 2) + Copy + End + Paste + Told, "Größte Schneelast über Türen und Dächern Ost 1G",
     "Gr\x94\xE1te~Schneelast~\x81" "ber~T\x81ren~und~D\x84" "chern~Ost~1G", true},
    // 47: the field is full, the 48th is refused; a character taken away makes room again.
    {"FortySevenCharactersAreFull", "Gr\x94\xE1te~Schneelast~\x81" "ber~T\x81ren~und~D\x84" "chern~Ost~12", false,
     End + Type("X") + Told + BS + Type("Z"), "Größte Schneelast über Türen und Dächern Ost 1Z",
     "Gr\x94\xE1te~Schneelast~\x81" "ber~T\x81ren~und~D\x84" "chern~Ost~1Z", true},
    // 48 typed over the marked label (which has umlauts): 47 go in, the 48th is refused.
    {"FortyEightTypedOverAMarkedLabel", "Gr\x94\xE1te~Last~S\x81" "d~~~~~~~~~~~~~~~~~~~~~~~~~", false,
     Type("Eigengewicht + Schnee + Wind aus Westen Dach 12X") + Told,
     "Eigengewicht + Schnee + Wind aus Westen Dach 12", "Eigengewicht~+~Schnee~+~Wind~aus~Westen~Dach~12", true},
};

class Label_Edit_Session : public Sheet_Session, public testing::WithParamInterface<Label_Edit> {};

}  // namespace

// The label edited, the field left with Enter (the next field's edit ended with Esc), the table
// taken back at the next register, the position saved: the field's text is the one written by
// hand, the file is the sample's with that one line changed, byte for byte, and a refused
// character is told with the field's 47 characters, never with a count of bytes.
TEST_P(Label_Edit_Session, FileHoldsWhatTheFieldShows)
{
    const Label_Edit &c = GetParam();
    Prepare(1);
    Replace_Line(Input(), Label_1_Line, std::string(" 0 ") + c.token + "\n");
    const std::string position = Read_File(Input());
    const Gui_Session_Result r = Run(Tab_Loads + Label_1 + c.keys + "key Enter\nkey Esc\n" + Tab_Connection + Menu_End +
                                     Finish_Save + (c.foreign ? "answer yes\n" : ""));
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("edit \"" + std::string(c.shown) + "\" -> 1 key 13\n"), std::string::npos)
        << r.transcript;
    const size_t told = r.err.find("höchstens");
    if (c.full) {
        EXPECT_NE(r.err.find("[Meldung] Eingabe\n  Das Feld nimmt höchstens 47 Zeichen auf.\n"), std::string::npos)
            << r.err;
        EXPECT_EQ(told, r.err.rfind("höchstens")) << r.err;  // once an edit
    } else {
        EXPECT_EQ(told, std::string::npos) << r.err;
    }
    std::string expected = position;
    const std::string line = std::string(" 0 ") + c.token + "\n";
    expected.replace(expected.find(line), line.size(), std::string(" 0 ") + c.saved + "\n");
    EXPECT_TRUE(Read_File(Input()) == expected) << Read_File(Input());
}

INSTANTIATE_TEST_SUITE_P(Labels, Label_Edit_Session, testing::ValuesIn(Edits),
                         [](const testing::TestParamInfo<Label_Edit> &info) { return std::string(info.param.name); });

// The remarks' editor (print settings, "Vorbemerkungen") with the remarks of the file (line 39 of
// the first sample: the length, then the text with '~' for a blank and its final line feed),
// clicked below the text (the caret before its final line feed), edited and confirmed: the file
// holds the remarks as the editor showed them. "Wind Süd": Left, BackSpace takes the ü whole, "ue"
// goes in. "Straße Ost": four times Left, two BackSpaces take "ße".
TEST_F(Sheet_Session, RemarksAreEditedByCharacters)
{
    const std::string no_remarks = " 0.000000\n 0\n 0 3\n", remarks_button = "click 530 305\n",
                      remarks_editor = "click 600 550\n", remarks_ok = "click 934 379\n";
    const struct {
        const char *remarks, *keys, *saved;
    } cases[] = {
        {" 9 Wind~S\x81" "d\n\n", "key Left\nkey BS\ntype \"ue\"\n", " 10 Wind~Sued\n\n"},
        {" 11 Stra\xE1" "e~Ost\n\n", "key Left x4\nkey BS x2\n", " 9 Stra~Ost\n\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        Prepare(1);
        ASSERT_EQ(original.find(no_remarks), original.rfind(no_remarks));
        ASSERT_EQ(std::count(original.begin(), original.begin() + original.find(no_remarks), '\n'), 37);
        Replace_Line(Input(), no_remarks, std::string(" 0.000000\n") + c.remarks + " 0 3\n");
        const std::string position = Read_File(Input());
        const Gui_Session_Result r = Run(Menu_Print_Control + remarks_button + remarks_editor + c.keys + remarks_ok +
                                         Print_Ok + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        std::string expected = position;
        expected.replace(expected.find(c.remarks), std::string(c.remarks).size(), c.saved);
        EXPECT_TRUE(Read_File(Input()) == expected) << Read_File(Input());
    }
}
