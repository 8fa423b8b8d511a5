// Another program saves the position's input while the sheet has it open, and writes no list of it:
// whatever the sheet then does before it ends without saving (a save declined or refused among it),
// its end removes the list, plot file and PDF of the input as it was and of the sheet's edits, and
// names each on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";

// The other program, started as the print command (the sheet waits for it): its input, M of
// combination 1 = 50 kNm, written beside the position's and renamed over it, of mode MODUS; no list.
const char Other_Save[] = R"(#!/bin/sh
set -e
cp geaendert.INP TV01_01.INP.andere
chmod "$MODUS" TV01_01.INP.andere
mv -f TV01_01.INP.andere TV01_01.INP
)";

}  // namespace

// M of combination 1 typed as 100.6 kNm and printed (the list, plot file and PDF of the edit beside
// the input); meanwhile another program saves the input. The save then asks and is declined with
// "Nein", or finds the other program's input write-protected and refuses; ended without saving (0),
// the sheet removes its list, plot file and PDF, none of which is the other input's, and says so of
// each. The input stays the other program's.
TEST_F(Sheet_Session, EndAfterAnotherSaveNamesWhatItRemoves)
{
    const struct {
        const char *mode;
        std::string after_save;  // what the engineer answers to the save
    } cases[] = {{"644", "answer no\n"}, {"444", "answer ok\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        Prepare(1);
        std::string changed;
        Prepare_Other_Program(Other_Save, false, &changed);
        const Gui_Session_Result r =
            Run(Tab_Loads + Typed(M_1, "100.6") + Menu_Print + "answer ok\n" + Menu_End + Finish_Save + c.after_save +
                    Menu_End + Finish_Without_Saving,
                {"ZEB_PRINT=drucken", "ZEB_LIST_PRINTER=" + dir + "/andere_sicherung.sh", std::string("MODUS=") + c.mode});
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_TRUE(Read_File(Input()) == changed) << "the input is not the other program's";
        for (const std::string name : {"TV01_01.OLI", "TV010001.SPF", "TV01_01.pdf"}) {
            EXPECT_FALSE(fs::exists(dir + "/" + name)) << name;
            EXPECT_NE(r.err.find("typverb_im: " + name + " gehört nicht zur Eingabedatei, die ein anderes Programm "
                                 "während der Bearbeitung gespeichert hat, und wurde entfernt\n"),
                      std::string::npos)
                << name << "\n" << r.err;
        }
        fs::permissions(Input(), fs::perms::owner_read | fs::perms::owner_write);
    }
}
