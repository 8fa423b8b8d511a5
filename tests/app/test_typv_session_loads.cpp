// The loads page in whole sessions on the first sample: a label is edited as its text (End goes
// behind it, what is typed there goes in), a cleared table shows without rows, and a change of the
// load kind keeps the numbers of the table and says so, the saved position holding them unchanged
// under the new kind. An edit of a label beyond where the position file cuts it is named before the
// save, and a position the program wrote with a cut label is saved again without a question.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <string>

#include "support/golden.h"
#include "text/cp850.h"
#include "typv_session_fixture.h"

namespace {

// The loads table of the first sample (kind 2, one line a row): the label of its first row.
const std::string Label_1 = "click 450 251\n";
// The radios of the load kind without the force selection tool: node forces; with the node
// forces chosen (their note below them) resistances only; with that chosen, plane forces.
const std::string Kind_Node = "click 100 70\n", Kind_None_Below_Note = "click 100 120\n", Kind_Plane = "click 100 88\n";
// "Tabelle löschen" without the force selection tool.
const std::string Clear_Table = "click 470 151\n";

}  // namespace

namespace {

// The width of the marked band (the desktop's title colour 10, 36, 106) in its first row inside
// the rectangle of a screenshot: the band runs over the marked characters, 8 px each, the caret
// behind them drawn on its last column. 0 none.
int Band_Width(const std::string &png, int x1, int y1, int x2, int y2)
{
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    int width = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        for (int y = y1; y <= y2 && width == 0; ++y) {
            int first = -1, last = -1;
            for (int x = x1; x <= x2; ++x)
                if (Surface_Pixel(s, x, y) == 0x0A246A) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first >= 0) width = last - first + 1;
        }
    cairo_surface_destroy(s);
    return width;
}

}  // namespace

// A label is edited as its text, not as the 40 characters the table pads it to: clicked, the
// band marks "Eigengewicht + Schnee" alone (21 characters of 8 px: 168 px, the last column under
// the caret); End goes behind it and " (Dach)" goes in without a word, and the position is saved
// with the longer label.
TEST_F(Sheet_Session, LabelIsEditedAsItsText)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Label_1 + "screenshot label_marked\nkey End\ntype \" (Dach)\"\n" +
                                     "screenshot label_typed\nkey Enter\nkey Esc\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_EQ(r.err.find("höchstens"), std::string::npos) << r.err;
    EXPECT_EQ(Band_Width(Shot("label_marked"), 330, 240, 700, 262), 21 * 8 - 1);
    EXPECT_EQ(Band_Width(Shot("label_typed"), 330, 240, 700, 262), 0);
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(Trimmed(saved.Case(0).label), "Eigengewicht + Schnee (Dach)");
}

// The column's profile name (padded to its field) shows from its first character when clicked,
// marked alone: "HE300B", 6 characters of 8 px (the last column under the caret).
TEST_F(Sheet_Session, ColumnNameIsMarkedAsItsText)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Tab_Connection + "click 200 511\nscreenshot column_name_marked\nkey Esc\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(Band_Width(Shot("column_name_marked"), 100, 500, 370, 525), 6 * 8 - 1);
}

// "Tabelle löschen", confirmed, leaves the table without rows, as it was cleared (before the first
// row was drawn again from the one empty case the cleared table leaves in the position): no field
// of a first row at (210, 251) shows its white, only the page's table band; the position is saved
// with that one empty case when the engineer confirms that it will not be computed.
TEST_F(Sheet_Session, ClearedTableShowsNoRow)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "answer yes\nscreenshot loads_cleared\n" + Label_1 +
                                     Menu_End + Finish_Save + "answer yes\n");
    EXPECT_EQ(r.status, 2) << r.err << r.transcript;
    cairo_surface_t *s = cairo_image_surface_create_from_png(Shot("loads_cleared").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    int white = 0;
    for (int x = 100; x <= 660; ++x) white += Surface_Pixel(s, x, 251) == 0xFFFFFF ? 1 : 0;
    cairo_surface_destroy(s);
    EXPECT_EQ(white, 0);
    EXPECT_EQ(r.transcript.find("edit \""), std::string::npos) << r.transcript;  // no field to click into
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.loads.count, 1);
    EXPECT_EQ(Count_Nonzero_Load_Cases(&saved.r.loads), 0);
}

// Switching the load kind keeps the numbers of the table, as the loads editor keeps every kind's
// cases the same, and says so: from plane forces (EC 3-1-8 signs) to node forces, whose sign rule
// differs; to resistances only, without a word (the numbers stay for a table to come); and to
// plane forces again, which is told as a change from the node forces they were last. The saved
// position holds the numbers typed, unchanged (a first click right on the radio, with no event
// before it, lost them all).
TEST_F(Sheet_Session, LoadKindSwitchKeepsTheNumbersAndSaysSo)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Kind_Node + "screenshot kind_node\n" + Kind_None_Below_Note +
                                     Kind_Plane + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const std::string kept = "[Meldung]\n  Die Zahlen der Lasttabelle werden unverändert übernommen, sie gelten jetzt als\n";
    const std::string checked = "  Bitte prüfen Sie die Werte: sie werden nicht umgerechnet.\n";
    const size_t node = r.err.find(kept + "  Schnittgrößen im Schnittpunkt der Systemachsen (Statik-KoS).\n"
                                          "  Es gilt jetzt die Vorzeichendefinition der Statik (positive Normalkraft "
                                          "bedeutet Zug, positives Biegemoment erzeugt unten Zug).\n" + checked);
    const size_t plane = r.err.find(kept + "  Schnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene "
                                           "(EC3-KoS).\n  Es gilt jetzt die Vorzeichendefinition des EC 3-1-8 (positive "
                                           "Normalkraft bedeutet Druck, positives Biegemoment erzeugt oben Zug).\n" +
                                    checked);
    ASSERT_NE(node, std::string::npos) << r.err;
    ASSERT_NE(plane, std::string::npos) << r.err;
    EXPECT_LT(node, plane);
    EXPECT_EQ(r.err.find("[Meldung]", node + 1), plane) << r.err;  // none for resistances only
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.loads.kind, LOAD_KIND_PLANE);
    ASSERT_EQ(saved.r.loads.count, 3);
    // The first sample's combinations: N -20 kN, M 85 kNm, V 95 kN; N 10, M -40, V 45; M 30, V 25.
    const double expected[3][3] = {{-20e3, 85e6, 95e3}, {10e3, -40e6, 45e3}, {0.0, 30e6, 25e3}};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(saved.Case(k).values[i], expected[k][i]) << k << " " << i;
    EXPECT_EQ(Trimmed(saved.Case(2).label), "Montage");
}

// Looked at, the loads page writes nothing into the position: every sample opened, its loads page
// shown (its table built from the file and taken back at the next register), saved without an
// edit, comes back byte for byte, the arrays of the load kinds it does not use among it.
TEST_F(Sheet_Session, LoadsPageLookedAtWritesNothing)
{
    for (int file_id : {1, 2, 3, 4}) {
        SCOPED_TRACE(file_id);
        Prepare(file_id);
        const Gui_Session_Result r = Run(Tab_Loads + Tab_Connection + Tab_Loads + Tab_Results + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(Read_File(Input()), original);
    }
}

// An edit of the table writes the array of its kind alone: the first sample's M of Lk 1 typed as
// 110 kNm, the position is saved as it was but for that value, 110,000,000 N mm in the plane
// forces' first case; the arrays of the other kinds keep their blank cases.
TEST_F(Sheet_Session, EditedTableWritesItsOwnArrayAlone)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Typed("click 210 251\n", "110") + "key Esc\n" + Tab_Connection +
                                     Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    std::string expected = original;
    const std::string from = " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n -20000.000000 85000000.000000 ";
    ASSERT_EQ(expected.find(from), expected.rfind(from));
    expected.replace(expected.find(from), from.size(),
                     " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n -20000.000000 110000000.000000 ");
    EXPECT_EQ(Read_File(Input()), expected);
}

// A label of the file's full 40 characters keeps every one of them, however many bytes its letters
// take: the first sample's first label replaced by 40 characters with umlauts (48 and 80 bytes of
// UTF-8) is shown whole in its field (clicked, the field's edit holds it), listed whole (in the
// standard list, which names the combinations; the list byte for byte the refresh run's), and
// saved without an edit byte for byte as the file was.
TEST_F(Sheet_Session, FullLengthLabelWithUmlautsIsKeptWhole)
{
    for (const std::string label : {"Größte Schneelast über Türen, Dächer ÄÖÜ", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäö"}) {
        SCOPED_TRACE(label);
        Prepare(1);
        std::string token = Convert_UTF8_To_CP850(label);
        ASSERT_EQ(token.size(), 40u);
        std::string in_list = token;
        for (char &c : token)
            if (c == ' ') c = '~';
        Replace_Line(Input(), " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n", " 0 " + token + "\n");
        Replace_Line(Input(), " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 0.000000\n", " 1 1 1 1 1 0.000000 0 1 1 1 0 1 0 0 0.000000\n");
        original = Read_File(Input());
        const Gui_Session_Result r = Run(Tab_Loads + "screenshot label_shown\n" + Label_1 + "key Esc\n" + Tab_Connection + Tab_Results + Menu_End +
                                         Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_NE(r.transcript.find("edit \"" + label + "\""), std::string::npos) << r.transcript;
        EXPECT_EQ(Read_File(Input()), original);
        const std::string list = Read_File(List());
        EXPECT_NE(list.find("Lk 1: \xCEt\xCE{C 1 110 110 110}" + in_list + "\xCE{C 768}"), std::string::npos);
        int status = -1;
        EXPECT_TRUE(Refresh_List(&status) == list) << "the sheet's list differs from the refresh run's";
    }
}

// Sample 1 with the label of its first combination as other programs write it, and M of the second
// combination typed as -50 kNm: the first label, not edited, is saved as it was read wherever the
// position's file can hold it (cp850's umlauts, an ASCII label of the 47 characters its reader
// takes back: no "Eingabedatei in anderer Form"), with nothing asked. Where it
// cannot (characters cp850 lacks, written by their stand-ins), the question before the save names
// the label as it was and as it would be written; answered yes, the label is written whole with its
// stand-ins ("hnee" not cut off), answered no (the default) the file stays as it was. So is a label
// of 50 characters, longer than the 47 the reader keeps: named whole and as it would be written.
TEST_F(Sheet_Session, UneditedLabelIsSavedAsReadOrNamedBeforeItChanges)
{
    const std::string first = " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n";
    const std::string M_2 = "click 210 273\n";
    const std::string second = " 10000.000000 -40000000.000000 45000.000000 ";
    const struct {
        const char *token, *named, *saved;
    } cases[] = {
        {"Last~5~€~Schnee~2~€~Wind", "„Last 5 € Schnee 2 € Wind“ wird zu „Last 5 <U+20AC> Schnee 2 <U+20AC> Wind“",
         "Last~5~<U+20AC>~Schnee~2~<U+20AC>~Wind~~"},
        {"Łódź~Gdańsk~Wind+Schnee", "„Łódź Gdańsk Wind+Schnee“ wird zu „<U+0141>ód<U+017A> Gda<U+0144>sk Wind+Schnee“",
         "<U+0141>\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+Schnee"},
        {"Gr\x94\xE1te~Last~\x81" "ber~T\x81ren~~~~~~~~~~~~~~~~~~", nullptr,
         "Gr\x94\xE1te~Last~\x81" "ber~T\x81ren~~~~~~~~~~~~~~~~~~"},
        {"Eigengewicht~+~Schnee~+~Wind~aus~Westen~(Dach)1", nullptr,
         "Eigengewicht~+~Schnee~+~Wind~aus~Westen~(Dach)1"},
        {"Eigengewicht~+~Schnee~+~Wind~aus~Westen~(Dach)1234",
         "„Eigengewicht + Schnee + Wind aus Westen (Dach)1234“ wird zu „Eigengewicht + Schnee + Wind aus Westen (Dach)1“",
         "Eigengewicht~+~Schnee~+~Wind~aus~Westen~(Dach)1"},
    };
    for (const auto &c : cases) {
        for (const bool yes : {true, false}) {
            if (!c.named && !yes) continue;
            SCOPED_TRACE(std::string(c.token) + (yes ? " yes" : " no"));
            Prepare(1);
            Replace_Line(Input(), first, std::string(" 0 ") + c.token + "\n");
            const std::string position = Read_File(Input());
            std::string answer = c.named ? (yes ? "answer yes\n" : "answer no\n" + Menu_End + Finish_Without_Saving) : "";
            const Gui_Session_Result r =
                Run(Tab_Loads + Typed(M_2, "-50") + "key Esc\n" + Tab_Connection + Menu_End + Finish_Save + answer);
            EXPECT_EQ(r.status, yes ? 1 : 0) << r.err << r.transcript;
            if (c.named)
                EXPECT_NE(r.err.find("Geändert werden:\n  Bezeichnung der Lastkombination 1: " + std::string(c.named) + "\n"),
                          std::string::npos)
                    << r.err;
            else
                EXPECT_EQ(r.err.find("[Frage]"), std::string::npos) << r.err;
            std::string expected = position;
            if (yes) {
                expected.replace(expected.find(second), second.size(), " 10000.000000 -50000000.000000 45000.000000 ");
                const std::string token = std::string(" 0 ") + c.token + "\n";
                expected.replace(expected.find(token), token.size(), std::string(" 0 ") + c.saved + "\n");
            }
            EXPECT_TRUE(Read_File(Input()) == expected) << Read_File(Input());
        }
    }
}

// A label as long as the position's file keeps it shows whole in the loads table and is edited where
// it ends: the third combination's label (line 30 of the first sample) replaced by the 44 characters
// the program's own save writes for "Łódź Gdańsk Wind+Schnee" (its stand-ins as the file holds them)
// and by an ASCII label of 47 characters. Shown, the field has text beyond its 40th character;
// clicked, End goes behind the whole label, two BackSpaces take its last two characters and what is
// typed goes in without a word (no "höchstens"). Saved, line 30 holds the whole label with its new
// ending, byte for byte, and the rest of the position is as it was: nothing the field held is lost.
TEST_F(Sheet_Session, LabelOfTheFilesLengthIsEditedWhole)
{
    const std::string montage = " 0 Montage~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    const std::string label_3 = "click 450 295\n";
    const struct {
        const char *token, *typed, *saved;
    } cases[] = {
        {"<U+0141>\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+Schnee", "XY", "<U+0141>\xA2" "d<U+017A>~Gda<U+0144>sk~Wind+SchnXY"},
        {"Eigengewicht~+~Schnee~+~Wind~aus~Westen~Dach~12", "13", "Eigengewicht~+~Schnee~+~Wind~aus~Westen~Dach~13"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token);
        Prepare(1);
        ASSERT_EQ(original.find(montage), original.rfind(montage));
        ASSERT_EQ(std::count(original.begin(), original.begin() + original.find(montage), '\n'), 29);
        Replace_Line(Input(), montage, std::string(" 0 ") + c.token + "\n");
        const std::string position = Read_File(Input());
        const Gui_Session_Result r = Run(Tab_Loads + "screenshot long_label\n" + label_3 + "key End\nkey BS\nkey BS\n" +
                                         "type \"" + c.typed + "\"\nkey Enter\nkey Esc\n" + Tab_Connection + Menu_End +
                                         Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(r.err.find("höchstens"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("[Frage]"), std::string::npos) << r.err;
        EXPECT_GT(Dark_Pixels(Shot("long_label"), 680, 288, 720, 300), 0);
        std::string expected = position;
        const std::string token = std::string(" 0 ") + c.token + "\n";
        expected.replace(expected.find(token), token.size(), std::string(" 0 ") + c.saved + "\n");
        EXPECT_TRUE(Read_File(Input()) == expected) << Read_File(Input());
    }
}

// Sample 1's first label as another program writes it, in UTF-8 with "€": 45 characters, 52 in the
// position file, which writes "€" as "<U+20AC>" and keeps 47. End, BackSpace and "XY" edit its end,
// beyond where the file cuts it. Saved, the edit is an edit: the question before the save names the
// label as it stands and as it would be written ("…Tempera", 8 + 39 characters). Answered no (the
// default), the file stays byte for byte and the sheet goes on; answered yes, the first label's line
// holds the label as named, and every other line of the position is as it was.
TEST_F(Sheet_Session, EditBeyondTheFilesCutIsNamedBeforeTheSave)
{
    const std::string first = " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n";
    const std::string token = " 0 €~Eigengewicht~+~Schnee~+~Wind~+~Temperatur~1\n";
    const std::string question =
        "[Frage] Eingabedatei in anderer Form\n"
        "  Die Eingabedatei TV01_01.INP ist nicht so geschrieben, wie dieses Programm sie schreibt:\n"
        "  Geänderte Angaben, die die Datei anders schreibt (Stellen, Leerzeichen, Zeilen), werden so geschrieben, "
        "wie dieses Programm sie schreibt.\n"
        "  Die Eingabedatei fasst Bezeichnungen von Lastkombinationen mit bis zu 47 Zeichen, Profilnamen mit 39 und "
        "Materialnamen mit 25 Zeichen der Codepage 850 (ein Zeichen außerhalb als <U+...>). Geändert werden:\n"
        "  Bezeichnung der Lastkombination 1: „€ Eigengewicht + Schnee + Wind + Temperatur XY“ wird zu "
        "„<U+20AC> Eigengewicht + Schnee + Wind + Tempera“\n"
        "  Die geänderte Position wird in der Form dieses Programms gespeichert.\n"
        "  Trotzdem speichern und beenden?\n";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Prepare(1);
        Replace_Line(Input(), first, token);
        const std::string position = Read_File(Input());
        const Gui_Session_Result r =
            Run(Tab_Loads + Label_1 + "key End\nkey BS\ntype \"XY\"\nkey Enter\nkey Esc\n" + Tab_Connection + Menu_End +
                Finish_Save + (yes ? "answer yes\n" : "answer no\n" + Menu_End + Finish_Without_Saving));
        EXPECT_EQ(r.status, yes ? 1 : 0) << r.err << r.transcript;
        EXPECT_NE(r.err.find(question), std::string::npos) << r.err;
        std::string expected = position;
        if (yes)
            expected.replace(expected.find(token), token.size(),
                             " 0 <U+20AC>~Eigengewicht~+~Schnee~+~Wind~+~Tempera\n");
        EXPECT_TRUE(Read_File(Input()) == expected) << Read_File(Input());
    }
}

// A position the program wrote reads back as the file it is: sample 1's first label in UTF-8,
// "Eigengewicht + Schnee + Wind aus Nord € Ost", is 50 characters in the position file, the 47th the
// blank after "<U+20AC>". A first sheet types M of Lk 2 as -50 kNm and saves, the label named and
// answered yes: the label's line holds "…Nord~<U+20AC>" without the blank the cut leaves. A second
// sheet types M of Lk 2 as -60 kNm and saves without a question: the file as the first save wrote it
// with that number alone changed. A third sheet saves it unedited, byte for byte.
TEST_F(Sheet_Session, PositionWithALabelCutBeforeABlankIsSavedAgainWithoutAQuestion)
{
    const std::string first = " 0 Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~\n";
    const std::string token = " 0 Eigengewicht~+~Schnee~+~Wind~aus~Nord~€~Ost\n";
    const std::string M_2 = "click 210 273\n";
    const std::string second = " 10000.000000 -40000000.000000 45000.000000 ";
    Prepare(1);
    Replace_Line(Input(), first, token);
    std::string saved = Read_File(Input());
    saved.replace(saved.find(token), token.size(), " 0 Eigengewicht~+~Schnee~+~Wind~aus~Nord~<U+20AC>\n");
    saved.replace(saved.find(second), second.size(), " 10000.000000 -50000000.000000 45000.000000 ");
    const Gui_Session_Result r = Run(Tab_Loads + Typed(M_2, "-50") + "key Esc\n" + Tab_Connection + Menu_End +
                                     Finish_Save + "answer yes\n");
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("  Bezeichnung der Lastkombination 1: „Eigengewicht + Schnee + Wind aus Nord € Ost“ wird zu "
                         "„Eigengewicht + Schnee + Wind aus Nord <U+20AC>“\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(Read_File(Input()) == saved) << Read_File(Input());
    const Gui_Session_Result again =
        Run(Tab_Loads + Typed(M_2, "-60") + "key Esc\n" + Tab_Connection + Menu_End + Finish_Save);
    EXPECT_EQ(again.status, 1) << again.err << again.transcript;
    EXPECT_EQ(again.err.find("[Frage]"), std::string::npos) << again.err;
    std::string edited = saved;
    edited.replace(edited.find(" -50000000.000000 "), 18, " -60000000.000000 ");
    EXPECT_TRUE(Read_File(Input()) == edited) << Read_File(Input());
    const Gui_Session_Result unedited = Run(Tab_Loads + Tab_Connection + Menu_End + Finish_Save);
    EXPECT_EQ(unedited.status, 1) << unedited.err << unedited.transcript;
    EXPECT_EQ(unedited.err.find("[Frage]"), std::string::npos) << unedited.err;
    EXPECT_TRUE(Read_File(Input()) == edited) << Read_File(Input());
}
