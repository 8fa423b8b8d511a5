// The sheet keeps what the engineer did and says what it does not compute, in whole sessions on
// the sample positions: "Tabelle löschen" asks before it throws the combinations away, a position
// without loads is saved only when the engineer says so, a welded column starts with neck welds
// that carry and refuses a weld of no throat, a start with a File-Id or Pos-Id that is no whole
// number fails with its code and a box, a column that makes no section is named on every page in
// place of results and by the export, the search, the preview and the print, the column's limits are told as all its rules give them, a message box closes
// with Esc and leaves what is typed after it to the field, and the small words read right.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include "support/golden.h"
#include "support/profile_records.h"
#include "text/cp850.h"
#include "typv_session_fixture.h"

namespace {

std::string Cp850_Text(const std::string &utf8) { return Convert_UTF8_To_CP850(utf8); }

// Where a box's title bar stands in a screenshot: the rows with 200 or more pixels of its dark blue
// (red and green below 61, blue above 79), and the leftmost and rightmost such pixel in them.
struct Box_Title_Bar {
    int rows = 0, x1 = 1 << 30, x2 = -1;
};
Box_Title_Bar Find_Box_Title_Bar(const std::string &png)
{
    Box_Title_Bar bar;
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        for (int y = 0; y < h; ++y) {
            int n = 0, first = w, last = -1;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = Surface_Pixel(s, x, y);
                if (((p >> 16) & 0xFF) > 60 || ((p >> 8) & 0xFF) > 60 || (p & 0xFF) < 80) continue;
                ++n;
                first = std::min(first, x);
                last = x;
            }
            if (n < 200) continue;
            ++bar.rows;
            bar.x1 = std::min(bar.x1, first);
            bar.x2 = std::max(bar.x2, last);
        }
    }
    cairo_surface_destroy(s);
    return bar;
}

}  // namespace

namespace {

// The loads page of the first sample without the force selection tool: "Tabelle löschen", and the
// V field of its first row.
const std::string Clear_Table = "click 470 151\n", V_1 = "click 290 251\n";
// The connection page of the first sample: "parametrisiertes Stahlprofil" of the column, then its
// flange width, "geschweißtes Profil" and (while welded) the fillet weld's throat a.
const std::string Column_Parametrised = "click 44 423\n", Column_Flange_Width = "click 263 506\n",
                  Column_Flange_Thickness = "click 263 528\n",
                  Column_Welded = "click 66 590\n", Neck_Weld = "click 263 586\n";
// The print settings' button "Vorbemerkungen", the comment sheet's editor and its confirm button,
// a pointer resting in the settings.
const std::string Remarks_Button = "click 530 305\n", Remarks_Editor = "click 600 550\n",
                  Remarks_Ok = "click 934 379\n", In_Print_Settings = "move 640 450\n";
// The field of the drawings' scale beside "Grafik" in the print settings.
const std::string Scale_Field = "click 680 327\n";

// The first sample's column, the rolled HE 300 B, parametrised with flanges of 160 mm on its
// 300 mm: it makes no section, for 2·t_f + 2·r < h holds up to t_f < (300 - 2·27)/2 = 123 mm.
const std::string Column_Rolled = " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000",
                  Column_No_Section = " 0 5 300.000000 11.000000 300.000000 160.000000 300.000000 160.000000 1 27.000000";
const std::string No_Section_Reason = "Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)";
// The connection page's buttons "effiziente Verbindung suchen" and "Daten nach V6-RO3VU exportieren".
const std::string Search_Button = "click 424 92\n", Export_Button = "click 684 92\n";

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
// be computed and asks; "Nein" (Esc) goes back to the sheet and nothing is saved, "Ja" saves it, and
// the sitting ends as the refresh run of the saved position ends, with 2 and its words on standard
// error: the same list ends with the same code.
TEST_F(Sheet_Session, PositionWithoutLoadsIsSavedOnlyWhenConfirmed)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "answer yes\n" + Menu_End + Finish_Save +
                                     "screenshot save_without_loads_asked\nkey Esc\n" + Menu_End + Finish_Save +
                                     "answer yes\n");
    EXPECT_EQ(r.status, 2) << r.err << r.transcript;
    EXPECT_NE(r.err.find("typverb_im: keine Lastkombination enthält eine Belastung (alle Schnittgrößen 0): es wurde "
                         "kein Nachweis geführt (s. Liste)\n"),
              std::string::npos)
        << r.err;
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
// Return answers the box's default button, "Nein", as well.
TEST_F(Sheet_Session, PositionWithoutLoadsNotConfirmedStaysAsItWas)
{
    for (const std::string &answer : {std::string("answer no\n"), std::string("key Enter\n")}) {
        SCOPED_TRACE(answer);
        Prepare(1);
        const Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "answer yes\n" + Menu_End + Finish_Save + answer +
                                         Menu_End + Finish_Without_Saving);
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_NE(r.err.find(Save_Question + "  -> Nein\n"), std::string::npos) << r.err;
        EXPECT_EQ(Read_File(Input()), original);
    }
}

// The first sample's column HE 300 B parametrised and made a welded one: its fillet neck welds
// start at a = 6 mm, what carries the beam flange's force across them as far as the web carries it
// (EN 1993-1-8 4.5.3.2: 11·235·0.8·1.25/(√2·360) = 5.08, whole mm), not at 0; the page (looked at)
// computes with them. The position is saved with them and its refresh run computes it (exit 1).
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
    EXPECT_DOUBLE_EQ(saved.r.column.A_O, 6.0);
    EXPECT_DOUBLE_EQ(saved.r.column.A_U, 6.0);
    int status = -1;
    Refresh_List(&status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("column_welded"), "column_welded"));
}

// A throat of 0 is refused where it is typed, naming the limit (above 0 up to 100 mm), the field
// keeping 6 mm; the field goes on being edited, and 7 typed after the box (closed with Esc) is
// saved.
TEST_F(Sheet_Session, NeckWeldOfNoThroatIsRefusedWhereTyped)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Column_Parametrised + Column_Welded + Typed(Neck_Weld, "0") +
                                     "screenshot neck_weld_refused\nkey Esc\ntype \"7\"\nkey Enter\nkey Esc\n" +
                                     Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Der Wert 0 mm liegt außerhalb des zulässigen Bereichs.\n"
                         "  Zulässig: über 0 bis 100 mm\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.r.column.A_O, 7.0);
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
    Replace_Line(Input(), Column_Rolled, Column_No_Section);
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

// The same position's flanges corrected to 19 mm: the field is left for the next one, the radius
// r, and while r is edited the page already shows the connection computed beside the redrawn
// sketch (looked at): the red reason at the top right, there before (looked at), is gone at once,
// not left until r's edit ends.
TEST_F(Sheet_Session, CorrectedColumnLosesItsReasonAtOnce)
{
    Prepare(1);
    Replace_Line(Input(), Column_Rolled, Column_No_Section);
    original = Read_File(Input());
    const Gui_Session_Result r = Run("answer ok\nscreenshot section_refused\n" + Typed(Column_Flange_Thickness, "19") +
                                     "screenshot section_corrected\nkey Esc\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("edit \"19\" -> 1 key 13\n> screenshot section_corrected\n"), std::string::npos)
        << r.transcript;
    // The reason's two lines stand right of the search's panel, from x 690, y 110 to 150.
    EXPECT_GT(Red_Pixels(Shot("section_refused"), 690, 110, 1270, 150), 100);
    EXPECT_EQ(Red_Pixels(Shot("section_corrected"), 690, 110, 1270, 150), 0);
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_TRUE(Matches_Golden_File(Shot("section_refused"), "section_refused"));
    EXPECT_TRUE(Matches_Golden_File(Shot("section_corrected"), "section_corrected"));
}

// A profile table in a folder of 186 characters that refuses the column's record (HE 300 B with
// b = NaN): the boxes that name it (on opening, and the export's, both looked at) wrap the reason
// within the box as the pages do, down to "Breite b = nan mm ist keine Zahl": their title bars lie
// between x 300 and 980 of the screen, where a box as wide as the line would span it. Standard error
// has the search's and the export's reasons whole. (The folder is the test's own, so the pictures
// differ from machine to machine: they are looked at, not compared.)
TEST_F(Sheet_Session, ReasonWithALongPathIsReadWhole)
{
    Prepare(1);
    data = dir;
    while (data.size() < 186) data += "/Tragwerksplanung";
    data.resize(186);
    std::filesystem::create_directories(data);
    Write_File(data + "/PROFIL", Table_With(Read_File(PROJECT_DATA_DIR "/data/PROFIL"), "HE300B", 1,
                                            std::numeric_limits<float>::quiet_NaN()));
    std::filesystem::copy(PROJECT_DATA_DIR "/data/NAD", data + "/NAD", std::filesystem::copy_options::recursive);
    const Gui_Session_Result r = Run("screenshot long_path_opened\nkey Esc\n" + Export_Button +
                                     "screenshot long_path_export\nkey Esc\n" + Search_Button + Menu_End +
                                     Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    const std::string refusal = "Stützenprofil \"HE300B\" kann nicht verwendet werden: " + data +
                                "/PROFIL: Profil \"HE300B\": Breite b = nan mm ist keine Zahl\n";
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht exportiert werden:\n  " + refusal),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                         "  Die Position kann so nicht berechnet werden:\n  " + refusal),
              std::string::npos)
        << r.err;
    for (const char *shot : {"long_path_opened", "long_path_export"}) {
        const Box_Title_Bar bar = Find_Box_Title_Bar(Shot(shot));
        EXPECT_GT(bar.rows, 0) << shot;
        EXPECT_GE(bar.x1, 300) << shot;
        EXPECT_LE(bar.x2, 980) << shot;
    }
}

// The same position's export (its box looked at) is refused with the reason its saving gives,
// and nothing is written for the general program; saving it is refused as before.
TEST_F(Sheet_Session, ExportOfAPositionThatCannotBeComputedIsRefused)
{
    Prepare(1);
    Replace_Line(Input(), Column_Rolled, Column_No_Section);
    original = Read_File(Input());
    const Gui_Session_Result r = Run("answer ok\n" + Export_Button + "screenshot export_refused\nkey Esc\n" + Menu_End +
                                     Finish_Save + "key Esc\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht exportiert werden:\n  " +
                         No_Section_Reason + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht gespeichert werden:\n  " +
                         No_Section_Reason + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("Die Daten wurden exportiert."), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/temp/V6-RO3VU#export.dat"));
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_TRUE(Matches_Golden_File(Shot("export_refused"), "export_refused"));
}

// The same position's search says that nothing was searched and why, with the column's field and
// limit, not that the position has no loads: it has three combinations (a scripted session shows
// no box of a plain message; the real window's test shows it). Its preview ends, after the input
// pages, with the reason and that no proof was made (the last page looked at), and the print (into
// a folder of its own) prints the same.
TEST_F(Sheet_Session, SearchPreviewAndPrintOfAPositionThatCannotBeComputedSayWhy)
{
    Prepare(1);
    Replace_Line(Input(), Column_Rolled, Column_No_Section);
    const std::string printed = dir + "/gedruckt";
    std::filesystem::create_directories(printed);
    const Gui_Session_Result r =
        Run("answer ok\n" + Search_Button + Menu_Preview +
                "key End\nscreenshot preview_not_computed\nkey Esc\n" + Menu_Print + "answer ok\n" + Menu_End +
                Finish_Without_Saving,
            {"ZEB_PRINT_DIR=" + printed});
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                         "  Die Position kann so nicht berechnet werden:\n  " + No_Section_Reason + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("keine Schnittgrößen"), std::string::npos) << r.err;
    const std::string text = PDF_Text(printed + "/TV01_01.pdf");
    const size_t column = text.find("Stütze:"), reason = text.find("Die Position kann so nicht berechnet werden:");
    ASSERT_NE(reason, std::string::npos) << text;
    EXPECT_LT(column, reason) << text;
    EXPECT_NE(text.find("160 mm (zulässig: unter 123 mm", reason), std::string::npos) << text;
    EXPECT_NE(text.find("Der Nachweis konnte nicht erbracht werden", reason), std::string::npos) << text;
    EXPECT_TRUE(Matches_Golden_File(Shot("preview_not_computed"), "preview_not_computed"));
}

// A flange width of 10 mm on the rolled column (t_w = 11, r = 27) is refused where it is typed with
// the limit that all its rules give together, b_f > 11 + 2·27 = 65 mm (looked at), and 20 mm with the
// same; never "über 11 mm" first. Esc in the field, which goes on after each box, keeps its 300 mm.
TEST_F(Sheet_Session, ColumnLimitIsTheOneAllRulesGive)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Column_Parametrised + Typed(Column_Flange_Width, "10") + "screenshot flange_width_refused\n" +
            "key Esc\nkey Esc\n" + Typed(Column_Flange_Width, "20") + "answer ok\nkey Esc\n" + Menu_End + Finish_Save);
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

// Keys typed while the column's refusal box stands are the field's, as for a value outside the
// field's range: b_f = 10 mm is refused (the box looked at), "350" typed while it stands and Esc
// closing it leave the field in edit with 350 (looked at), and Enter takes it: the column is saved
// with flanges of 350 mm.
TEST_F(Sheet_Session, KeysTypedWhileTheColumnBoxStandsGoIntoTheField)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Column_Parametrised + Typed(Column_Flange_Width, "10") +
                                     "screenshot column_box_typed\ntype \"350\"\nkey Esc\n" +
                                     "screenshot column_typed_on\nkey Enter\nkey Esc\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Stütze ergibt so keinen Querschnitt:\n"
                         "  Stütze: Flanschbreite b_f = 10 mm (zulässig: über 65 mm, damit t_w + 2·r < b_f)\n"
                         "  Der bisherige Wert bleibt erhalten.\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.transcript.find("edit \"350\" -> 1 key 13"), std::string::npos) << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.r.column.B_FO, 350.0);
    EXPECT_DOUBLE_EQ(saved.r.column.B_FU, 350.0);
    EXPECT_TRUE(Matches_Golden_File(Shot("column_box_typed"), "column_box_typed"));
    EXPECT_TRUE(Matches_Golden_File(Shot("column_typed_on"), "column_typed_on"));
}

// The first sample leaves the drawings' scale to the program (0): the print settings say so,
// "im Maßstab: automatisch", where "im Maßstab 1 : 0.0" stood (looked at); a scale of 50 typed into
// the field reads "im Maßstab 1 : 50.0" (looked at) and is saved.
TEST_F(Sheet_Session, PrintSettingsSayTheProgramChoosesTheScale)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Menu_Print_Control + In_Print_Settings + "screenshot scale_automatic\n" + Typed(Scale_Field, "50") +
            "key Esc\n" + In_Print_Settings + "screenshot scale_given\n" + Print_Ok + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.r.print_control.scale, 50.0);
    // On the row of "Grafik" (y 318 to 334): "1 :" stands at x 636 … 654 only beside a scale given;
    // the field's "automatisch" reaches x 718 … 750, where " 0.0" and " 50.0" end before.
    EXPECT_EQ(Dark_Pixels(Shot("scale_automatic"), 636, 318, 654, 334), 0);
    EXPECT_GT(Dark_Pixels(Shot("scale_automatic"), 718, 318, 750, 334), 0);
    EXPECT_GT(Dark_Pixels(Shot("scale_given"), 636, 318, 654, 334), 0);
    EXPECT_EQ(Dark_Pixels(Shot("scale_given"), 718, 318, 750, 334), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("scale_automatic"), "scale_automatic"));
    EXPECT_TRUE(Matches_Golden_File(Shot("scale_given"), "scale_given"));
}

// F1 on the register "Tragfähigkeit" opens its help, which sends the engineer to the register
// "Anschluss" by the word its tab reads (looked at), not "Anschlusswahl".
TEST_F(Sheet_Session, HelpNamesTheTabsAsTheyRead)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Tab_Resistance + "key F1\nscreenshot help_resistance\nkey Esc\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp zo318_register2\n"), std::string::npos) << r.transcript;
    // The link "Anschluss." ends the help's third line before x 850 (y 339 to 352), where the link
    // "Anschlusswahl." ran on.
    EXPECT_EQ(Ink_Pixels(Shot("help_resistance"), 850, 339, 879, 352), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("help_resistance"), "help_resistance"));
}

// A remark of 131 characters, typed into the comment sheet, shows there in two lines broken after
// "angeschlossen " (looked at); the print settings count "(2 Zeilen)" (looked at), and the saved list
// prints it in the same two lines, "und" beginning the second, never alone on a line between two
// breaks. The first line's characters measure 597 px in the list font (DejaVu Sans at 12 px: the
// advances of the font's table, summed), its width is 600 px, and " und" does not fit after them.
TEST_F(Sheet_Session, RemarkBreaksInTheListAsInTheEditor)
{
    Prepare(1);
    const std::string first = "Die Stirnplatten der Riegel werden mit Schrauben M20 10.9 an die Stützenflansche "
                              "angeschlossen ",
                      second = "und Schweißnähte sind zu überprüfen.";
    ASSERT_EQ(Cp850_Text(first + second).size(), 131u);
    const Gui_Session_Result r = Run(Menu_Print_Control + Remarks_Button + Remarks_Editor + "type \"" + first +
                                     second + "\"\nscreenshot remark_in_editor\n" + Remarks_Ok + In_Print_Settings +
                                     "screenshot remark_counted\n" + Print_Ok + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const std::string list = Read_File(List());
    EXPECT_NE(list.find(Cp850_Text(" " + first + "\n " + second + "\n")), std::string::npos) << list.substr(0, 3000);
    EXPECT_EQ(list.find(Cp850_Text("\n und\n")), std::string::npos);
    EXPECT_TRUE(Matches_Golden_File(Shot("remark_in_editor"), "remark_in_editor"));
    EXPECT_TRUE(Matches_Golden_File(Shot("remark_counted"), "remark_counted"));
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
