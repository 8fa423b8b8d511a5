// The sheet keeps what the engineer did and says what it does not compute, in whole sessions on
// the sample positions: "Tabelle löschen" asks before it throws the combinations away, a position
// without loads is saved only when the engineer says so, a welded column starts with neck welds
// that carry and refuses a weld of no throat, a start with a File-Id or Pos-Id that is no whole
// number fails with its code and a box, a column that makes no section is named on every page in
// place of results, the column's limits are told as all its rules give them, a message box closes
// with Esc and leaves what is typed after it to the field, and the small words read right.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "support/golden.h"
#include "support/profile_records.h"
#include "typv_session_fixture.h"

namespace {

// The loads page of the first sample without the force selection tool: "Tabelle löschen", and the
// V field of its first row.
const std::string Clear_Table = "click 470 151\n", V_1 = "click 290 251\n";
// The connection page of the first sample: "parametrisiertes Stahlprofil" of the column, then its
// flange width, "geschweißtes Profil" and (while welded) the fillet weld's throat a.
const std::string Column_Parametrised = "click 44 423\n", Column_Flange_Width = "click 263 506\n",
                  Column_Welded = "click 66 590\n", Neck_Weld = "click 263 586\n";
// The print settings' button "Vorbemerkungen", the comment sheet's editor and its confirm button,
// a pointer resting in the settings.
const std::string Remarks_Button = "click 530 305\n", Remarks_Editor = "click 600 550\n",
                  Remarks_Ok = "click 913 379\n", In_Print_Settings = "move 640 450\n";

const std::string Clear_Question = "[Frage] Tabelle löschen\n  Die Tabelle enthält 3 Lastkombinationen.\n"
                                   "  Sollen alle Zeilen der Tabelle gelöscht werden?\n"
                                   "  Gelöschte Zeilen können nicht wiederhergestellt werden.\n";
const std::string Save_Question = "[Frage] Keine Belastung\n"
                                  "  Keine Lastkombination enthält eine Belastung (alle Schnittgrößen 0).\n"
                                  "  Die Position wird so nicht berechnet: die Liste führt keine Nachweise.\n"
                                  "  Trotzdem speichern und beenden?\n";

}  // namespace

// "Tabelle löschen" asks first; Esc is "Nein": the three combinations of the first sample stay in
// the table (as looked at) and are saved unchanged.
TEST_F(Sheet_Session, ClearingTheTableAsksFirst)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "screenshot clear_asked\nkey Esc\n" +
                                     "screenshot clear_kept\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find(Clear_Question + "  -> Nein\n"), std::string::npos) << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    ASSERT_EQ(saved.r.loads.count, 3);
    EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 85e6);  // M of the first combination in N mm
    EXPECT_EQ(Trimmed(saved.Case(2).label), "Montage");
    EXPECT_TRUE(Matches_Golden_File(Shot("clear_asked"), "clear_asked"));
    EXPECT_TRUE(Matches_Golden_File(Shot("clear_kept"), "clear_kept"));
}

// A cleared table leaves a position without loads: "speichern und beenden" says that it will not
// be computed and asks; "Nein" (Esc) goes back to the sheet and nothing is saved, "Ja" saves it
// (exit 1: saved as the engineer chose), and its refresh run ends with 2 as before.
TEST_F(Sheet_Session, PositionWithoutLoadsIsSavedOnlyWhenConfirmed)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "answer yes\n" + Menu_End + Finish_Save +
                                     "screenshot save_without_loads_asked\nkey Esc\n" + Menu_End + Finish_Save +
                                     "answer yes\n");
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const size_t no = r.err.find(Save_Question + "  -> Nein\n"), yes = r.err.find(Save_Question + "  -> Ja\n");
    ASSERT_NE(no, std::string::npos) << r.err;
    ASSERT_NE(yes, std::string::npos) << r.err;
    EXPECT_LT(no, yes);
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(Count_Nonzero_Load_Cases(&saved.r.loads), 0);
    int status = -1;
    EXPECT_NE(Refresh_List(&status).find("keine Belastung vorhanden"), std::string::npos);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(Matches_Golden_File(Shot("save_without_loads_asked"), "save_without_loads_asked"));
}

// "Nein" to the question leaves the work to go on: ended without saving, the position is as it was.
TEST_F(Sheet_Session, PositionWithoutLoadsNotConfirmedStaysAsItWas)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Tab_Loads + Clear_Table + "answer yes\n" + Menu_End + Finish_Save + "answer no\n" + Menu_End +
            Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find(Save_Question + "  -> Nein\n"), std::string::npos) << r.err;
    EXPECT_EQ(Read_File(Input()), original);
}

// The first sample's column HE 300 B parametrised and made a welded one: its fillet neck welds
// start at a = 4 mm, what carries its web's shear (11·235·0.8·1.25/(2·360) = 3.59, whole mm), not
// at 0; the page (looked at) computes with them. The position is saved with them and its refresh
// run computes it (exit 1).
TEST_F(Sheet_Session, WeldedColumnStartsWithNeckWeldsThatCarry)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Column_Parametrised + Column_Welded + "screenshot column_welded\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.column.Rolled, 0);
    EXPECT_EQ(saved.r.column.Full_Pen_O, 0);
    EXPECT_DOUBLE_EQ(saved.r.column.A_O, 4.0);
    EXPECT_DOUBLE_EQ(saved.r.column.A_U, 4.0);
    int status = -1;
    Refresh_List(&status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("column_welded"), "column_welded"));
}

// A throat of 0 is refused where it is typed, naming the limit (above 0 up to 100 mm), the field
// keeping 4 mm; the field goes on being edited, and 6 typed after the box (closed with Esc) is
// saved.
TEST_F(Sheet_Session, NeckWeldOfNoThroatIsRefusedWhereTyped)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Column_Parametrised + Column_Welded + Typed(Neck_Weld, "0") +
                                     "screenshot neck_weld_refused\nkey Esc\ntype \"6\"\nkey Enter\nkey Esc\n" +
                                     Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Der Wert 0 mm liegt außerhalb des zulässigen Bereichs.\n"
                         "  Zulässig: über 0 bis 100 mm\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.r.column.A_O, 6.0);
    EXPECT_TRUE(Matches_Golden_File(Shot("neck_weld_refused"), "neck_weld_refused"));
}

// Started for the sheet with a File-Id or Pos-Id that is no whole number from 0 to 2147483647, the
// program shows the refusal in a box (looked at; Esc closes it), writes it to standard error and
// ends with 2, the code of a start that failed, not 0 ("ended without saving").
TEST_F(Sheet_Session, StartWithAnIdThatIsNoWholeNumberFails)
{
    Prepare(1);
    const struct {
        const char *file_id, *pos_id, *refusal;
    } cases[] = {{"abc", "1", "File-Id \"abc\""},       {"1.5", "1", "File-Id \"1.5\""},
                 {"-1", "1", "File-Id \"-1\""},         {"99999999999", "1", "File-Id \"99999999999\""},
                 {"1", "abc", "Pos-Id \"abc\""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal);
        const Gui_Session_Result r = Run_Gui_Session({TYPVERB_IM_PATH, "TV01", "0", c.file_id, c.pos_id},
                                                     "screen 1280 1024\nscreenshot start_refused\nkey Esc\n", dir,
                                                     Settings());
        EXPECT_EQ(r.status, 2) << r.err << r.transcript;
        const std::string said = std::string(c.refusal) + " ist keine ganze Zahl von 0 bis 2147483647";
        EXPECT_NE(r.err.find("typverb_im: " + said + "\n"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("[Meldung] Programmstart\n  Das Programm wurde mit einer ungültigen Positionsangabe "
                             "aufgerufen:\n  " + said + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.transcript.find("box Meldung Programmstart\n> screenshot start_refused\n"), std::string::npos)
            << r.transcript;
        if (std::string(c.file_id) == "abc") {
            EXPECT_TRUE(Matches_Golden_File(Shot("start_refused"), "start_refused"));
        }
    }
    EXPECT_EQ(Read_File(Input()), original);
}

// A position read with a column that makes no section (flanges of 160 mm on 300 mm) is told once in
// a box; afterwards the connection, resistance and results pages (looked at) each say why nothing
// is computed, naming the column's field and its limit, where U_max, "Tragfähigkeiten anzeigen" or
// "keine Lastkombination" for its three combinations stood.
TEST_F(Sheet_Session, PositionThatCannotBeComputedSaysWhyOnEveryPage)
{
    Prepare(1);
    Replace_Line(Input(), " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000",
                 " 0 5 300.000000 11.000000 300.000000 160.000000 300.000000 160.000000 1 27.000000");
    original = Read_File(Input());
    const Gui_Session_Result r = Run("answer ok\nscreenshot not_computed_connection\n" + Tab_Resistance +
                                     "screenshot not_computed_resistance\n" + Tab_Results +
                                     "screenshot not_computed_results\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(r.transcript.find("box Meldung Eingabefehler"), r.transcript.rfind("box Meldung Eingabefehler"));
    EXPECT_EQ(Read_File(Input()), original);
    for (const char *shot : {"not_computed_connection", "not_computed_resistance", "not_computed_results"})
        EXPECT_TRUE(Matches_Golden_File(Shot(shot), shot)) << shot;
}

// A position whose column names a record the profile table refuses (HE 300 B with b = NaN): the
// column's block tells it with the file, the profile and the value, the connection page (looked at)
// says why nothing is computed in the same words, and saving is refused with them; ending without
// saving leaves the position as it was.
TEST_F(Sheet_Session, ColumnOfARefusedRecordIsToldAndNotSaved)
{
    Prepare(1);
    data = dir + "/data";
    std::filesystem::copy(PROJECT_DATA_DIR "/data", data, std::filesystem::copy_options::recursive);
    Write_File(data + "/PROFIL", Table_With(Read_File(PROJECT_DATA_DIR "/data/PROFIL"), "HE300B", 1,
                                            std::numeric_limits<float>::quiet_NaN()));
    const Gui_Session_Result r = Run("answer ok\nscreenshot refused_column_connection\n" + Menu_End + Finish_Save +
                                     "answer ok\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    const std::string refusal = data + "/PROFIL: Profil \"HE300B\": Breite b = nan mm ist keine Zahl";
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Das Profil „HE300B“ kann nicht verwendet werden:\n  " + refusal + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht gespeichert werden:\n  Stützenprofil "
                         "\"HE300B\" kann nicht verwendet werden: " + refusal + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(Input()), original);
}

// A flange width of 10 mm on the rolled column (t_w = 11, r = 27) is refused with the limit that all
// its rules give together, b_f > 11 + 2·27 = 65 mm (looked at), and 20 mm with the same; never "über
// 11 mm" first. The column keeps its 300 mm.
TEST_F(Sheet_Session, ColumnLimitIsTheOneAllRulesGive)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Column_Parametrised + Typed(Column_Flange_Width, "10") + "key Esc\nscreenshot flange_width_refused\n" +
            "key Esc\n" + Typed(Column_Flange_Width, "20") + "key Esc\nanswer ok\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    for (const char *width : {"10", "20"})
        EXPECT_NE(r.err.find(std::string("  Stütze: Flanschbreite b_f = ") + width +
                             " mm (zulässig: über 65 mm, damit t_w + 2·r < b_f)\n"),
                  std::string::npos)
            << width << "\n"
            << r.err;
    EXPECT_EQ(r.err.find("über 11 mm"), std::string::npos) << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.r.column.B_FO, 300.0);
    EXPECT_TRUE(Matches_Golden_File(Shot("flange_width_refused"), "flange_width_refused"));
}

// The "Eingabefehler" box of a load beyond the bounds (looked at while it stands) closes with Esc;
// the 7 typed while it stood is the field's, whose edit goes on: V of the first combination is saved
// as 7 kN.
TEST_F(Sheet_Session, EscClosesTheBoxAndKeysTypedGoIntoTheField)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Typed(V_1, "99999999999") + "screenshot refusal_box\ntype \"7\"\n" +
                                     "key Esc\nscreenshot refusal_typed_on\nkey Enter\nkey Esc\n" + Menu_End +
                                     Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("box Meldung Eingabefehler\n> screenshot refusal_box\n"), std::string::npos)
        << r.transcript;
    EXPECT_NE(r.transcript.find("edit \"7\" -> 1 key 13"), std::string::npos) << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.Case(0).values[2], 7e3);  // V in N
    EXPECT_TRUE(Matches_Golden_File(Shot("refusal_box"), "refusal_box"));
    EXPECT_TRUE(Matches_Golden_File(Shot("refusal_typed_on"), "refusal_typed_on"));
}

// Remarks of one line are "(1 Zeile)" in the print settings (looked at), not "(1 Zeilen)".
TEST_F(Sheet_Session, RemarksOfOneLineAreOneLine)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Menu_Print_Control + Remarks_Button + Remarks_Editor +
                                     "type \"Eine Zeile Vorbemerkung\"\n" + Remarks_Ok + In_Print_Settings +
                                     "screenshot remarks_one_line\nkey Esc\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    // "(1 Zeile)" ends at x 689 on its row (y 299 to 309); the "n" of "Zeilen" would stand after it.
    EXPECT_GT(Dark_Pixels(Shot("remarks_one_line"), 680, 299, 689, 309), 0);
    EXPECT_EQ(Dark_Pixels(Shot("remarks_one_line"), 692, 299, 705, 309), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("remarks_one_line"), "remarks_one_line"));
}

// Loads of the first sample raised to bring its utilisation to 1.004 (0.851 times 1.17979): the
// results page (looked at) reads "100.4%" beside the red bars of the combination, its bending and
// the total, never "100%", which would say that it is carried exactly.
TEST_F(Sheet_Session, UtilisationJustAboveOneReadsAboveHundred)
{
    Prepare(1);
    Replace_Line(Input(), " -20000.000000 85000000.000000 95000.000000 ",
                 " -23596.000000 100282000.000000 112080.000000 ");
    const Gui_Session_Result r = Run(Tab_Results + "screenshot results_above_one\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    // The percentage of combination 1 ends at x 341 (y 115 to 126): "100.4%" reaches left to x 298,
    // where "100%" would start right of x 308.
    EXPECT_GT(Dark_Pixels(Shot("results_above_one"), 298, 115, 304, 126), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("results_above_one"), "results_above_one"));
}
