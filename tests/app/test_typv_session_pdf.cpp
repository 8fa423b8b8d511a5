// The PDF beside a position's list, in whole sessions on the first sample: the list viewer writes
// the PDF of the list it shows, the edited position's; a session that saves leaves the PDF of the
// list as saved, one that ends without saving leaves the PDF it found (or none), never one of
// edits that were not saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "typv_session_fixture.h"

namespace {

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";
// The window's close, answered "Ja".
const std::string Close_Window = "close\nanswer yes\n";

}  // namespace

// The moment of combination 1 typed as 100.25 kNm and previewed (the viewer, looked at, shows the
// edited loads on the list's second page; it writes its PDF beside the list), then typed as 100.6 kNm and
// the position saved: the PDF beside the list is the list as saved, its loads read M = 100.60 kNm
// and nothing 100.25, and its text is that of the saved list as the list renderer draws it.
TEST_F(Sheet_Session, SavingLeavesThePDFOfTheListAsSaved)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Tab_Loads + Typed(M_1, "100.25") + Menu_Preview +
                                     "key PgDn\nscreenshot pdf_preview_unsaved\nkey Esc\n" + Typed(M_1, "100.6") + Menu_End +
                                     Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("view TV01_01.pdf"), std::string::npos) << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_DOUBLE_EQ(saved.Case(0).values[1], 100.6e6);  // N mm
    const std::string pdf = PDF_Text(PDF());
    EXPECT_NE(pdf.find("100.60 kNm"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("100.25"), std::string::npos) << pdf;
    // Rendered with the pictures of the position's EXEC, as the session renders them.
    const std::string rendered = dir + "/saved_list.pdf";
    setenv("EXEC", exec.c_str(), 1);
    ASSERT_EQ(Run_Program({OLIRENDER_PATH, "-o", rendered, List()}).status, 0);
    EXPECT_TRUE(pdf == PDF_Text(rendered)) << "the PDF beside the list is not the saved list's";
    EXPECT_TRUE(Matches_Golden_File(Shot("pdf_preview_unsaved"), "pdf_preview_unsaved"));
}

// The moment edited and previewed, then the session ended without saving, by "beenden ohne zu
// speichern" or by the window's close and "Ja": a PDF found beside the list at the start (the
// saved list's, as the engineer filed it) is byte for byte as found; without one, the preview's
// PDF of the edits is gone.
TEST_F(Sheet_Session, EndingWithoutSavingLeavesNoPDFOfTheEdits)
{
    const std::string filed = "%PDF-1.4 Ausgabeliste der gespeicherten Position\n";
    const struct {
        bool pdf_found;
        std::string end;
    } cases[] = {{true, Menu_End + Finish_Without_Saving}, {false, Close_Window}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.end);
        Prepare(1);
        if (c.pdf_found) Write_File(PDF(), filed);
        const Gui_Session_Result r = Run(Tab_Loads + Typed(M_1, "100.25") + Menu_Preview + "key Esc\n" + c.end);
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_NE(r.transcript.find("view TV01_01.pdf"), std::string::npos) << r.transcript;
        EXPECT_EQ(Read_File(Input()), original);
        if (c.pdf_found) EXPECT_TRUE(Read_File(PDF()) == filed) << "the PDF found is not as it was";
        else EXPECT_FALSE(std::filesystem::exists(PDF()));
    }
}
