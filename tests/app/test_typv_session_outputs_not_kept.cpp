// What stands under the name of the list, the plot file or the PDF and could not be put back as it
// was, in whole sessions on the first sample: the sheet says so at its opening and at every write,
// writes nothing beside the input, and leaves what stands there as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "typv_session_fixture.h"
#include "unkept_outputs.h"

namespace fs = std::filesystem;

namespace {

// The loads page of the first sample: the moment M of its first combination.
const std::string M_1 = "click 210 251\n";

size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace

// Under the name of the list, the plot file or the PDF of sample 1 (which has none of them) stands a
// named pipe, a symbolic link to /dev/null or to the input, or another user's list of mode 600. The
// sheet says so at its opening; M = 100.6 kNm is typed, and the preview and the save each say it
// again and write nothing; ended without saving (0), the input is as it was, nothing stands under
// the two other names, and what stood under the one stands there as it was (the other user's file
// with its owner, mode and bytes).
TEST_F(Sheet_Session, OutputNameThatCannotBeKeptIsNeverWritten)
{
    bool skipped = false;
    for (const Unkept_Output_Kind &kind : Unkept_Output_Kinds()) {
        if (kind.needs_root && ::geteuid() != 0) {
            skipped = true;
            continue;
        }
        for (const std::string suffix : {".OLI", "0001.SPF", ".pdf"}) {
            SCOPED_TRACE(std::string(kind.what) + " under " + suffix);
            Prepare(1);
            const std::string names[3] = {List(), Plot(), PDF()};
            const std::string stands = suffix == ".OLI" ? List() : suffix == ".pdf" ? PDF() : Plot();
            kind.make(stands);
            const std::string before = Describe_Output(stands);
            const Gui_Session_Result r =
                Run("answer ok\n" + Tab_Loads + Typed(M_1, "100.6") + Menu_Preview + "answer ok\n" + Menu_End +
                    Finish_Save + "answer ok\n" + Menu_End + Finish_Without_Saving);
            EXPECT_EQ(r.status, 0) << r.err << r.transcript;
            const std::string told = "[Meldung] Ausgabedatei nicht wiederherstellbar\n"
                                     "  Neben der Eingabedatei steht, was diese Bearbeitung beim Beenden nicht "
                                     "wiederherstellen könnte:\n"
                                     "    " + fs::path(stands).filename().string() + " " + kind.words + "\n"
                                     "  Vorschau, Druck, Plot und Speichern schreiben nichts neben die Eingabedatei, "
                                     "bis es entfernt ist; die Bearbeitung geht weiter.\n";
            EXPECT_EQ(Count(r.err, told), 3u) << r.err;
            EXPECT_EQ(Read_File(Input()), original);
            EXPECT_EQ(Describe_Output(stands), before);
            for (const std::string &name : names)
                if (name != stands) {
                    EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
                }
        }
    }
    if (skipped) GTEST_SKIP() << "a file of another user needs root to be made";
}
