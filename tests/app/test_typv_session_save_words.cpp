// What a save says, in whole sessions on the samples: a question or message names an edit, or a
// file removed, only where there is one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";

// Lines 50 to 54 of the fourth sample: its catalogue row 10062 (IPE400, M22), and the same lines of
// row 10598 of its table (S355, bolts 8.8: HEA240, M20, four bolts a row, arrangement 20), which the
// joint's data check refuses at a column.
const std::string Row_10062 = " 10062 1\n IPE400~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M22~\n"
                              " 20.000000 180.000000 490.000000 40.000000\n"
                              " 85.000000 150.000000 150.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                              " 75.000000 110.000000 0.000000 8.000000 5.000000\n";
const std::string Row_10598 = " 10598 20\n HEA240~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M20~\n"
                              " 20.000000 240.000000 250.000000 55.000000\n"
                              " 140.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                              " 10.000000 70.000000 55.000000 7.000000 5.000000\n";

}  // namespace

// Sample 1 with more text after its annex entry than the reader holds (1 MiB and more): saved, the
// question "Eingabedatei in anderer Form" calls the position a changed one only where it was edited
// (M = 100.6 kNm typed); saved as read it is "Die Position". Answered "Nein", the file stays.
TEST_F(Sheet_Session, SaveOfAFileOfAnotherFormCallsThePositionChangedOnlyWhereItIs)
{
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "as read");
        Prepare(1);
        const std::string position = With_Text_Beyond_The_Reader(original);
        Write_File(Input(), position);
        const Gui_Session_Result r = Run(Tab_Loads + (edited ? Typed(M_1, "100.6") : "") + Menu_End + Finish_Save +
                                         "answer no\n" + Menu_End + Finish_Without_Saving);
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        const std::string changed = "\n  Die geänderte Position wird in der Form dieses Programms gespeichert.\n";
        const std::string as_read = "\n  Die Position wird in der Form dieses Programms gespeichert.\n";
        EXPECT_NE(r.err.find(edited ? changed : as_read), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(edited ? as_read : changed), std::string::npos) << r.err;
        EXPECT_TRUE(Read_File(Input()) == position);
    }
}

// Sample 4 with catalogue row 10598, saved as read: the position is saved, and its list cannot be
// made (no joint can be built: exit 2, the box "Liste ohne Ergebnis"). Where no list stood beside
// the input, nothing is said to be removed; where the list and plot file of the file before stood,
// standard error and the box name each as removed, as it belonged to the input before.
TEST_F(Sheet_Session, SaveWithoutAListNamesOnlyTheFilesThatStood)
{
    for (const bool outputs_stood : {false, true}) {
        SCOPED_TRACE(outputs_stood ? "the list and plot file of the file before stood" : "no list stood");
        Prepare(4);
        if (outputs_stood) {
            ASSERT_EQ(Run_Refresh().status, 1);
            ASSERT_TRUE(fs::exists(List()));
            ASSERT_TRUE(fs::exists(Plot()));
        }
        Replace_Line(Input(), Row_10062, Row_10598);
        const std::string saved = Read_File(Input());
        const Gui_Session_Result r = Run(Menu_End + Finish_Save + "answer ok\n");
        EXPECT_EQ(r.status, 2) << r.err << r.transcript;
        EXPECT_TRUE(Read_File(Input()) == saved);
        EXPECT_FALSE(fs::exists(List()));
        EXPECT_FALSE(fs::exists(Plot()));
        const std::string reason = "der Anschluss kann aus den Eingabedaten nicht gebildet werden";
        const std::string box = "[Meldung] Liste ohne Ergebnis\n  Die Eingabedaten sind gespeichert, ihre "
                                "Ausgabeliste nicht:\n  " + reason + ".\n";
        const std::string removed = "  Entfernt, da sie zur vorigen Fassung der Eingabedatei gehören: TV01_04.OLI, "
                                    "TV010001.SPF.\n";
        EXPECT_NE(r.err.find(box + (outputs_stood ? removed : "")), std::string::npos) << r.err;
        for (const std::string name : {"TV01_04.OLI", "TV010001.SPF"}) {
            const std::string said =
                "typverb_im: " + name + " gehörte zur vorigen Fassung der Eingabedatei und wurde entfernt: " + reason + "\n";
            EXPECT_EQ(r.err.find(said) != std::string::npos, outputs_stood) << r.err;
        }
        if (!outputs_stood) {
            EXPECT_EQ(r.err.find("entfernt"), std::string::npos) << r.err;
        }
    }
}
