// The sheet computes what it shows, in whole sessions on the sample positions: the single flange
// fields of a parametrised column set both flanges of what is computed and saved, F1 opens the help
// from a field in edit, the combination printed in detail is one of the combinations, a click
// right after a hint appears is taken, a nominal height the series lacks is told, a number field's
// editor keeps to its field, and the pages with a tolerance and with resistances only as seen.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <string>

#include "support/golden.h"
#include "typv_session_fixture.h"

namespace {

// The column's block on the connection page after "parametrisiertes Stahlprofil": its flange width.
const std::string Column_Parametrised = "click 44 423\n", Column_Flange_Width = "click 263 505\n";
// The loads page of the first sample: the moment of the first combination; the button "neue Zeile
// anfügen" under the table; the radio "keine Schnittgrößen, nur Tragfähigkeiten ermitteln".
const std::string Moment_1 = "click 210 251\n", Append_Row = "82 317", Resistances_Only = "click 24 120\n";
// The delete buttons of rows 1, 2 and 3 of the loads table (the first and the fourth sample).
const std::string Delete_Row_1 = "click 63 251\n", Delete_Row_2 = "click 63 273\n", Delete_Row_3 = "click 63 295\n";
// The print settings (from 1280 x 1024): "Lastkombination detailliert: Nr." and its number, the
// tolerance, OK; the button "Vorbemerkungen", the comment sheet's editor and its confirm button.
const std::string Print_Detail_Number = "click 526 586\n", Print_Number = "click 757 586\n",
                  Print_Tolerance = "click 683 736\n";
const std::string Remarks_Button = "click 530 305\n", Remarks_Editor = "click 600 550\n",
                  Remarks_Ok = "click 934 379\n";
// The loads page of the fourth sample: the radio of its load kind, "Schnittgrößen im Anschnitt der
// Verbindung senkrecht zur Anschlussebene".
const std::string Plane_Loads_Radio = "click 25 89\n";
// The connection page: the nominal height's list and its entry 900.
const std::string Height_List = "click 180 246\n", Height_900 = "click 175 590\n";

// Pixels of a rectangle of a screenshot, row by row.
std::vector<std::uint32_t> Pixels(const std::string &png, int x1, int y1, int x2, int y2)
{
    std::vector<std::uint32_t> pixels;
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) pixels.push_back(Surface_Pixel(s, x, y));
    cairo_surface_destroy(s);
    return pixels;
}

}  // namespace

// The parametrised column shows one flange width and thickness: typed as 280 and 25 mm, they are
// both flanges' in the saved position and in the list (one b_f and t_f, no upper and lower pair),
// and the refresh run of the saved position computes the list of the session.
TEST_F(Sheet_Session, SingleFlangeFieldsSetBothFlangesOfTheColumn)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Column_Parametrised + Column_Flange_Width +
                                     "type \"280\"\nkey Enter\ntype \"25\"\nkey Enter\nkey Esc\n" + Menu_End +
                                     Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("edit \"280\" -> 1 key 13\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("edit \"25\" -> 1 key 13\n"), std::string::npos) << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.column.Kind, 0);
    EXPECT_DOUBLE_EQ(saved.r.column.B_FO, 280.0);
    EXPECT_DOUBLE_EQ(saved.r.column.B_FU, 280.0);
    EXPECT_DOUBLE_EQ(saved.r.column.T_FO, 25.0);
    EXPECT_DOUBLE_EQ(saved.r.column.T_FU, 25.0);
    const std::string list = Read_File(List());
    EXPECT_NE(list.find("b\xCE\\f\xCEr = 280.0 mm,  t\xCE\\f\xCEr = 25.0 mm"), std::string::npos);
    EXPECT_EQ(list.find("b\xCE\\fu\xCEr"), std::string::npos);
    int status = -1;
    EXPECT_EQ(Refresh_List(&status), list);
    EXPECT_EQ(status, 1);
}

// F1 while a field is edited opens the help of the sheet the field is on, and the edit goes on:
// a load cell of the loads page (its page's help), then typed into and confirmed; the tolerance in
// the print settings (the dialog's help); the text of the remarks' comment sheet (its help), typed
// into after the help and saved with the position.
TEST_F(Sheet_Session, F1OpensTheHelpFromAFieldInEdit)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Tab_Loads + Moment_1 + "key F1\nkey Esc\ntype \"90\"\nkey Enter\nkey Esc\n" + Menu_Print_Control +
            Print_Tolerance + "key F1\nkey Esc\nkey Esc\n" + Remarks_Button + Remarks_Editor +
            "key F1\nkey Esc\ntype \"Nach der Hilfe\"\n" + Remarks_Ok + Print_Ok + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp zo318_register4\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("edit \"90\" -> 1 key 13\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp ec301_ausdruck\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp USER_COMMENT\n"), std::string::npos) << r.transcript;
    EXPECT_NE(Read_File(Input()).find("Nach~der~Hilfe"), std::string::npos);
}

// The combination printed in detail is one of the position's three: 99 is refused where it is
// typed, in the dialog's words, naming the three, and the field keeps its number and goes on being
// edited (looked at); 3 typed after the message is taken and saved (-3).
TEST_F(Sheet_Session, DetailedCombinationIsOneOfTheCombinations)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Menu_Print_Control + Print_Detail_Number + Print_Number + "type \"99\"\nkey Enter\nanswer ok\n" +
            "screenshot detail_number_refused\ntype \"3\"\nkey Enter\nkey Esc\n" + Print_Ok +
            Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Lastkombination detailliert: Nr. 99; die Position hat 3 "
                         "Lastkombinationen.\n  Der bisherige Wert bleibt erhalten.\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.print_control.result_mode, 3);
    EXPECT_EQ(saved.r.print_control.detail, -3);
    EXPECT_TRUE(Matches_Golden_File(Shot("detail_number_refused"), "detail_number_refused"));
}

// A position file that asks for combination 9 in detail of its six (the fourth sample's tabular
// list, detail -9) is one the refresh run refuses: the sheet tells it when it opens, in the refresh
// run's words (the box looked at over the first page), keeps it, and refuses to save it in the same
// words, until the engineer chooses: combination 3 in the print settings (looked at as they open),
// and the position is saved with -3.
TEST_F(Sheet_Session, DetailedCombinationBeyondTheFileIsToldOnOpening)
{
    Prepare(4);
    Replace_Line(Input(), " 1 0 1 0 3 0.000000 0 1 1 1 0 1 0 0 0.000000\n",
                 " 1 0 1 0 3 0.000000 0 1 1 1 0 -9 0 0 0.000000\n");
    const Gui_Session_Result r =
        Run("screenshot detail_case_opened\nkey Esc\n" + Menu_End + Finish_Save + "answer ok\n" + Menu_Print_Control +
            "screenshot detail_case_opened_settings\n" + Print_Detail_Number + Typed(Print_Number, "3") + "key Esc\n" +
            Print_Ok + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const std::string problem = "Ausdrucksteuerung: detaillierte Lastkombination = -9 (zulässig: 1 = die maßgebende, 0 "
                                "= keine, -1 bis -6 = Lastkombination 1 bis 6)\n";
    const std::string told = "[Meldung] Eingabefehler\n  Die Position kann so nicht berechnet werden:\n  " + problem;
    EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(told), r.err.rfind(told)) << r.err;
    EXPECT_NE(r.transcript.find("box Meldung Eingabefehler\n> screenshot detail_case_opened\n"), std::string::npos)
        << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht gespeichert werden:\n  " + problem),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.print_control.result_mode, 3);
    EXPECT_EQ(saved.r.print_control.detail, -3);
    EXPECT_TRUE(Matches_Golden_File(Shot("detail_case_opened"), "detail_case_opened"));
    EXPECT_TRUE(Matches_Golden_File(Shot("detail_case_opened_settings"), "detail_case_opened_settings"));
}

// The same detail of -9 is kept while the loads page is used: the load kind chosen there again (a
// click on its radio) changes no combination, and the detail stays as the file gives it, without a
// box of the print settings; the save is refused in the input check's words, and ended without
// saving the position is as it was.
TEST_F(Sheet_Session, DetailedCombinationBeyondTheFileIsKeptOnTheLoadsPage)
{
    Prepare(4);
    Replace_Line(Input(), " 1 0 1 0 3 0.000000 0 1 1 1 0 1 0 0 0.000000\n",
                 " 1 0 1 0 3 0.000000 0 1 1 1 0 -9 0 0 0.000000\n");
    const std::string file = Read_File(Input());
    const Gui_Session_Result r = Run("key Esc\n" + Tab_Loads + Plane_Loads_Radio + Tab_Connection + Menu_End +
                                     Finish_Save + "answer ok\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(r.err.find("Ausdrucksteuerung\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht gespeichert werden:\n  Ausdrucksteuerung: "
                         "detaillierte Lastkombination = -9 (zulässig: 1 = die maßgebende, 0 = keine, -1 bis -6 = "
                         "Lastkombination 1 bis 6)\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(Input()), file);
}

// A position file's detail of 9 is none in its coding (1 the governing combination, 0 none, -n
// combination n), which the input check refuses. Of the fourth sample's six combinations it is told
// when the sheet opens, as -9 is, in the words of that check (the box looked at over the first
// page); the print settings opened and left with ✗ change nothing, the save is refused, and ended
// without saving the position is as it was. The third sample lists its resistances alone and prints
// no combination: opening says nothing of its 9, and the print settings opened and left with ✗ keep
// it, as the position is saved.
TEST_F(Sheet_Session, DetailOutsideTheFilesCodingIsToldOnOpening)
{
    const std::string problem = "Ausdrucksteuerung: detaillierte Lastkombination = 9 (zulässig: 1 = die maßgebende, 0 = "
                                "keine, -1 bis -6 = Lastkombination 1 bis 6)\n";
    const struct {
        int file_id;
        const char *line;   // the print control's line with its detail (%d)
        bool told;
    } cases[] = {{4, " 1 0 1 0 3 0.000000 0 1 1 1 0 %d 0 0 0.000000\n", true},
                 {3, " 1 0 1 0 3 0.000000 0 1 1 0 0 %d 0 0 0.000000\n", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file_id);
        Prepare(c.file_id);
        char from[80], to[80];
        std::snprintf(from, sizeof from, c.line, 1);
        std::snprintf(to, sizeof to, c.line, 9);
        Replace_Line(Input(), from, to);
        const std::string file = Read_File(Input());
        const std::string opened = c.told ? "screenshot detail_value_opened\nkey Esc\n" : "";
        const Gui_Session_Result r = Run(opened + Menu_Print_Control + "key Esc\n" + Menu_End + Finish_Save +
                                         "answer ok\n" + Menu_End + Finish_Without_Saving);
        EXPECT_EQ(r.status, c.told ? 0 : 1) << r.err << r.transcript;
        EXPECT_EQ(r.err.find("Eingabefehler") != std::string::npos, c.told) << r.err;
        if (c.told) {
            const std::string told = "[Meldung] Eingabefehler\n  Die Position kann so nicht berechnet werden:\n  " + problem;
            EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find(told), r.err.rfind(told)) << r.err;
            EXPECT_NE(r.err.find("Die Position kann so nicht gespeichert werden:\n  " + problem), std::string::npos)
                << r.err;
            EXPECT_NE(r.transcript.find("box Meldung Eingabefehler\n> screenshot detail_value_opened\n"),
                      std::string::npos)
                << r.transcript;
            EXPECT_TRUE(Matches_Golden_File(Shot("detail_value_opened"), "detail_value_opened"));
        }
        EXPECT_EQ(Read_File(Input()), file);
    }
}

// The combination printed in detail follows the loads: "Lastkombination detailliert: Nr. 2" of the
// first sample's three combinations stays while row 3 is deleted (two are left); deleting its own
// row 2 leaves one, and a box says so at once, naming the combination (looked at). The governing
// combination is printed in detail instead: the print settings show it chosen (looked at), and
// the position is saved with detail 1 and its one combination.
TEST_F(Sheet_Session, DetailedCombinationFollowsTheLoads)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Menu_Print_Control + Print_Detail_Number + Typed(Print_Number, "2") +
                                     "key Esc\n" + Print_Ok + Tab_Loads + Delete_Row_3 + Delete_Row_2 +
                                     "screenshot detail_case_shrunk\nkey Esc\n" + Menu_Print_Control +
                                     "screenshot detail_case_governing\n" + Print_Ok + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const std::string told = "[Meldung] Ausdrucksteuerung\n  Lastkombination detailliert: Nr. 2 („Eigengewicht + "
                             "Wind“)\n  Ihre Zeile wurde gelöscht.\n  Detailliert "
                             "ausgegeben wird nun die maßgebende Lastkombination.\n";
    EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(told), r.err.rfind(told)) << r.err;   // told once, when its row went
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.loads.count, 1);
    EXPECT_EQ(saved.r.print_control.result_mode, 3);
    EXPECT_EQ(saved.r.print_control.detail, 1);
    EXPECT_TRUE(Matches_Golden_File(Shot("detail_case_shrunk"), "detail_case_shrunk"));
    EXPECT_TRUE(Matches_Golden_File(Shot("detail_case_governing"), "detail_case_governing"));
}

// The combination printed in detail is a combination, not a place in the table, and combinations are
// numbered by their place, one without a load among them, as the list numbers them. The fourth
// sample's six (LK 1 … LK 6), or the same with an empty one put in as number 2 (LK 1, –, LK 2 …
// LK 6); "Lastkombination detailliert: Nr." chosen in the print settings, one row deleted in the
// loads table, the position saved. Worked by hand:
// - six, Nr. 3 (LK 3): row 2 deleted, LK 3 is number 2 (-2); row 3 deleted, LK 3 is gone: told, and
//   the governing combination (1) is printed in detail;
// - empty one as 2, Nr. 3 (LK 2): row 1 deleted, LK 2 is number 2 (-2); the empty row 2 deleted,
//   also 2; row 3 deleted: told, 1;
// - empty one as 2, Nr. 2 (the empty one): row 1 deleted, it is number 1 (-1); row 3 deleted, it
//   stays 2; its row 2 deleted: told (it has no label), 1.
// Where it is kept the saved list is the refresh run's of the saved position and prints in detail
// the combination chosen, under its new number: LK 2 with N = -30.00 kN, M = 150.00 kNm,
// V = 100.00 kN at the beam (the file's -30000 N, 150000000 N mm, 100000 N), LK 3 with M = -60.00
// kNm, V = 40.00 kN (-60000000 N mm, 40000 N), the empty one without forces.
TEST_F(Sheet_Session, DetailedCombinationIsItsCombinationNotItsPlace)
{
    const std::string beam_forces = " N\xCE\\d\xCEr = %s kN,  M\xCE\\d\xCEr = %s kNm,  V\xCE\\d\xCEr = %s kN\n";
    const auto forces = [&](const char *N, const char *M, const char *V) {
        char line[160];
        std::snprintf(line, sizeof line, beam_forces.c_str(), N, M, V);
        return std::string(line);
    };
    const std::string lk_2 = forces("-30.00", "150.00", "100.00"), lk_3 = forces("0.00", "-60.00", "40.00");
    const std::string no_forces = " keine Tr\x84gerschnittgr\x94\xE1" "en vorhanden";
    const struct {
        const char *why;
        bool zero_second;        // an empty combination put in as number 2
        const char *chosen;      // the number typed in the print settings
        std::string delete_row;
        int saved_detail;
        const char *label;       // of the combination printed in detail, as saved
        std::string detailed;    // what its detail prints of its forces
        const char *told;        // the combination named when its row goes, or none
    } cases[] = {
        {"six, LK 3 chosen, row 2 deleted", false, "3", Delete_Row_2, -2, "LK 3", lk_3, nullptr},
        {"six, LK 3 chosen, its row deleted", false, "3", Delete_Row_3, 1, "", "", "Nr. 3 („LK 3“)"},
        {"empty second, LK 2 chosen, row 1 deleted", true, "3", Delete_Row_1, -2, "LK 2", lk_2, nullptr},
        {"empty second, LK 2 chosen, the empty row deleted", true, "3", Delete_Row_2, -2, "LK 2", lk_2, nullptr},
        {"empty second, LK 2 chosen, its row deleted", true, "3", Delete_Row_3, 1, "", "", "Nr. 3 („LK 2“)"},
        {"empty second chosen, row 1 deleted", true, "2", Delete_Row_1, -1, "", no_forces, nullptr},
        {"empty second chosen, row 3 deleted", true, "2", Delete_Row_3, -2, "", no_forces, nullptr},
        {"empty second chosen, its row deleted", true, "2", Delete_Row_2, 1, "", "", "Nr. 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(4);
        if (c.zero_second) Write_File(Input(), Changed_Position(Input(), [](TypV_IM_Record &r) { Insert_Zero_Combination(r, 1); }));
        const Gui_Session_Result r = Run(Menu_Print_Control + Print_Detail_Number + Typed(Print_Number, c.chosen) +
                                         "key Esc\n" + Print_Ok + Tab_Loads + c.delete_row + (c.told ? "key Esc\n" : "") +
                                         Tab_Connection + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        if (c.told) {
            const std::string told = std::string("[Meldung] Ausdrucksteuerung\n  Lastkombination detailliert: ") + c.told +
                                     "\n  Ihre Zeile wurde gelöscht.\n  Detailliert ausgegeben wird nun die maßgebende "
                                     "Lastkombination.\n";
            EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
        }
        EXPECT_EQ(r.err.find("Ausdrucksteuerung\n") != std::string::npos, c.told != nullptr) << r.err;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_EQ(saved.r.loads.count, c.zero_second ? 6 : 5);
        EXPECT_EQ(saved.r.print_control.detail, c.saved_detail);
        if (c.saved_detail > 0) continue;
        EXPECT_EQ(Trimmed(saved.Case(-c.saved_detail - 1).label), c.label);
        const std::string list = Read_File(List());
        int status = -1;
        EXPECT_TRUE(list == Refresh_List(&status)) << "the sheet's list differs from the refresh run's";
        const size_t heading = list.find(". Lk " + std::to_string(-c.saved_detail) + "\xCEr\n");
        EXPECT_NE(heading, std::string::npos) << "no detail of Lk " << -c.saved_detail;
        EXPECT_TRUE(heading != std::string::npos && list.find(c.detailed, heading) != std::string::npos) << c.detailed;
    }
}

// A click that comes right after a hint appeared is taken: the pointer rests on "neue Zeile
// anfügen" until its hint shows, then the end command is clicked at once (before the hover saw
// the pointer leave): the finish dialog opens, and ending without saving leaves the position.
TEST_F(Sheet_Session, ClickRightAfterAHintIsTaken)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + "move " + Append_Row + "\nwait 300\nscreenshot append_hint\n" +
                                     Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), original);
    EXPECT_TRUE(Matches_Golden_File(Shot("append_hint"), "append_hint"));
}

// A nominal height that the series does not roll (IPE 900) becomes the nearest it does (600), and
// the engineer is told so in a box.
TEST_F(Sheet_Session, HeightTheSeriesLacksIsTold)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Height_List + Height_900 + "screenshot height_told\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung]\n  Die Profilreihe IPE hat keine Nennhöhe 900.\n"
                         "  Die Nennhöhe wurde auf 600 gesetzt.\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_STREQ(saved.r.row.profile, "IPE600");
    EXPECT_TRUE(Matches_Golden_File(Shot("height_told"), "height_told"));
}

// A number field's editor keeps to its field: the tolerance's editor leaves the "%" after it as it
// was, and so does the combination number's the text after it.
TEST_F(Sheet_Session, NumberEditorKeepsToItsField)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Menu_Print_Control + "screenshot print_settings\n" + Print_Tolerance +
                                     "screenshot tolerance_in_edit\nkey Esc\n" + Print_Ok + Menu_End +
                                     Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    // The "%" stands at x 465 + 245 = 710 of the dialog's area, on the tolerance's row.
    const std::vector<std::uint32_t> before = Pixels(Shot("print_settings"), 708, 726, 724, 742);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Pixels(Shot("tolerance_in_edit"), 708, 726, 724, 742), before);
    EXPECT_NE(Pixels(Shot("tolerance_in_edit"), 676, 726, 692, 742), Pixels(Shot("print_settings"), 676, 726, 692, 742));
    EXPECT_TRUE(Matches_Golden_File(Shot("tolerance_in_edit"), "tolerance_in_edit"));
}

// The pages of the fourth sample (largest utilisation 1.084) with a tolerance of 10 % in the final
// result, and of the first sample with resistances only, as seen (looked at by a person: the
// verdict green with its tolerance on the resistance and results pages; under the resistances what
// limits each).
TEST_F(Sheet_Session, PagesWithToleranceAndWithResistancesOnly)
{
    Prepare(4);
    Gui_Session_Result r = Run(Menu_Print_Control + Print_Tolerance + "type \"10\"\nkey Enter\n" + Print_Ok +
                               Tab_Resistance + "move 700 950\nscreenshot tolerance_resistance\n" + Tab_Results +
                               "move 700 950\nscreenshot tolerance_results\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_TRUE(Matches_Golden_File(Shot("tolerance_resistance"), "tolerance_resistance"));
    EXPECT_TRUE(Matches_Golden_File(Shot("tolerance_results"), "tolerance_results"));
    Prepare(1);
    r = Run(Tab_Loads + Resistances_Only + Tab_Resistance + "move 700 950\nscreenshot resistance_limits\n" + Menu_End +
            Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_TRUE(Matches_Golden_File(Shot("resistance_limits"), "resistance_limits"));
}
