// The sheet as an engineer works it, in whole sessions on the sample positions: keys act on the
// sheet or dialog wherever the pointer is, one click on the comment sheet's OK confirms, "Tabelle
// löschen" acts with its click, the line under the drawing stays in place after a look at the
// beam splice, and ending without saving (by the finish dialog or by closing the window) leaves
// the position's input, list, plot and title file byte for byte as they were, whatever the
// previews wrote meanwhile.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// Pointer positions away from the bottom bar: the middle of the print settings' list of switches,
// the middle of the page.
const std::string In_Print_Settings = "move 640 450\n", In_Page = "move 600 700\n";
// The comment sheet of "Vorbemerkungen" (641 x 400 at the screen's centre): its editor and its
// confirm button.
const std::string Remarks_Button = "click 530 305\n", Remarks_Editor = "click 600 550\n",
                  Remarks_Ok = "click 934 379\n";
// The loads page of the first sample without the force selection tool: "Tabelle löschen".
const std::string Clear_Table = "click 470 151\n";
// The connection page: the kind of joint.
const std::string Splice = "click 135 91\n", Beam_To_Column = "click 135 108\n";
// The results page: the preview button of the governing combination.
const std::string Preview_Governing = "click 800 125\n";

// The y of the first grey (130, 130, 130) pixel of column x from y0 down, -1 none.
int First_Grey(const std::string &png, int x, int y0)
{
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    int found = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        for (int y = y0; y < cairo_image_surface_get_height(s) && found < 0; ++y)
            if (Surface_Pixel(s, x, y) == 0x828282) found = y;
    cairo_surface_destroy(s);
    return found;
}

}  // namespace

// F1 opens the help of the page shown, the pointer on the tabs or on the page; in the print
// settings Esc, F1 and Enter act with the pointer in the middle of the dialog.
TEST_F(Sheet_Session, KeysActWhereverThePointerIs)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run("move 40 30\nkey F1\nkey Esc\n" + Tab_Loads + In_Page + "key F1\nkey Esc\n" + Menu_Print_Control +
            In_Print_Settings + "key Esc\n" + Menu_Print_Control + In_Print_Settings + "key F1\nkey Esc\nkey Enter\n" +
            Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp zo318_register1\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp zo318_register4\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("> key Esc\nsheet -> 9\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("> key F1\nhelp ec301_ausdruck\n"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("> key Enter\nsheet -> 8\n"), std::string::npos) << r.transcript;
}

// Text typed into the comment sheet of the remarks is confirmed by one click on its OK: the
// remarks are saved with the position.
TEST_F(Sheet_Session, OneClickOnTheCommentSheetsOkConfirms)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Menu_Print_Control + Remarks_Button + Remarks_Editor +
                                     "type \"Vorbemerkung zur Position\"\n" + Remarks_Ok + Print_Ok + Menu_End +
                                     Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(Read_File(Input()).find("Vorbemerkung~zur~Position"), std::string::npos) << Read_File(Input());
}

// "Tabelle löschen" acts with its click, once confirmed: the results page right after it (the
// pointer held still, looked at) lists no combination, not even the empty one that a cleared table
// leaves, and says in its total that there is none; the position is saved as a cleared table (the
// count 0 and the one empty combination every reader expects after it) when the engineer confirms
// that it will not be computed.
TEST_F(Sheet_Session, ClearedTableActsAtOnce)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "answer yes\n" + Tab_Results +
                                     "screenshot results_cleared\n" + Menu_End + Finish_Save + "answer yes\n");
    EXPECT_EQ(r.status, 2) << r.err << r.transcript;
    EXPECT_NE(Read_File(Input()).find(" 6\n 2 0 0 0\n 0 ~~~~"), std::string::npos) << Read_File(Input());
    // No "Lastkombination 1" at x 69 … 190 on the first line (y 115 to 124, above the total's
    // rule, which now stands at y 125).
    EXPECT_EQ(Dark_Pixels(Shot("results_cleared"), 69, 115, 190, 124), 0);
    EXPECT_TRUE(Matches_Golden_File(Shot("results_cleared"), "results_cleared"));
}

// A position saved with a cleared table reopens as the sitting that cleared it showed it: the loads
// page has no row (looked at: nothing in the first row's fields), not one row of zeros; ended without
// saving, the position is as it was saved.
TEST_F(Sheet_Session, ClearedTableReopensWithoutRows)
{
    Prepare(1);
    Gui_Session_Result r = Run(Tab_Loads + Clear_Table + "answer yes\nscreenshot cleared_in_sitting\n" + Menu_End +
                               Finish_Save + "answer yes\n");
    ASSERT_EQ(r.status, 2) << r.err << r.transcript;
    const std::string saved = Read_File(Input());
    r = Run(Tab_Loads + "screenshot cleared_reopened\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), saved);
    // The first row's numbers N, M and V stood at x 110 … 315, y 244 … 258 (the button that appends
    // a row now stands left of them, at the first row's height).
    for (const char *shot : {"cleared_in_sitting", "cleared_reopened"})
        EXPECT_EQ(Dark_Pixels(Shot(shot), 110, 244, 315, 258), 0) << shot;
    EXPECT_TRUE(Matches_Golden_File(Shot("cleared_reopened"), "cleared_reopened"));
}

// After a look at the beam splice (whose drawing takes 40 px more), the beam-to-column joint's
// page has its line under the drawing where it was.
TEST_F(Sheet_Session, LineUnderTheDrawingStaysAfterTheSplice)
{
    Prepare(1);
    const Gui_Session_Result r = Run("screenshot column_before\n" + Splice + Beam_To_Column +
                                     "screenshot column_after\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    const int before = First_Grey(Shot("column_before"), 100, 500);
    EXPECT_GT(before, 500);
    EXPECT_EQ(First_Grey(Shot("column_after"), 100, 500), before);
}

// A position with its list and plot file (a refresh run wrote them), previewed after an edit and
// for its governing combination alone, then left without saving, by the finish dialog and by the
// window's close: its input, list, plot and title file are byte for byte as before.
TEST_F(Sheet_Session, EndingWithoutSavingLeavesThePositionsFiles)
{
    const std::string work = Tab_Loads + "click 210 251\ntype \"110\"\nkey Enter\nkey Esc\n" + Menu_Preview + "key Esc\n" +
                             Tab_Results + Preview_Governing + "key Esc\n";
    for (const std::string &end : {Menu_End + Finish_Without_Saving, std::string("close\nanswer yes\n")}) {
        SCOPED_TRACE(end);
        Prepare(1);
        int status = -1;
        Write_File(List(), "");  // moved aside while the refresh run writes its own
        Write_File(List(), Refresh_List(&status));
        ASSERT_EQ(status, 1);
        const std::string files[4] = {Input(), List(), Plot(), dir + "/" + stem + ".TXT"};
        std::string before[4];
        for (int i = 0; i < 4; ++i) before[i] = Read_File(files[i]);
        ASSERT_FALSE(before[1].empty());
        ASSERT_FALSE(before[2].empty());
        const Gui_Session_Result r = Run(work + end);
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_NE(r.transcript.find("view TV01_01.pdf"), std::string::npos) << r.transcript;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Read_File(files[i]) == before[i]) << files[i];
    }
}
