// A position file the sheet could not read, mended in an editor while the sheet stands with the
// example's values, in whole sessions on the first sample: a save asks in words that say the sheet
// holds the example's values, not the file's, and keeps the mended file aside before it replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// The column's material line of sample 1 with a negative shear modulus, which the reader refuses.
const std::string Material = " 0.800000 210000.000000 0.300000 80769.230769 1.200000";
const std::string Refused_Material = " 0.800000 210000.000000 0.300000 -1.000000 1.200000";

// The editor, started as the print command (the sheet waits for it): it writes the mended file over
// the position's input, as an editor saves in place.
const char Editor[] = "#!/bin/sh\nset -e\ncat geflickt.INP > TV01_01.INP\n";

// The question before the mended file is replaced, up to the name it is kept aside under.
const std::string Question = "[Frage] Eingabedatei geändert\n"
                             "  Die Eingabedatei TV01_01.INP wurde von einem anderen Programm gespeichert,\n"
                             "  seit diese Bearbeitung sie beim Öffnen nicht lesen konnte.\n"
                             "  Diese Bearbeitung begann mit voreingestellten Werten, nicht mit denen der Datei; "
                             "Speichern ersetzt die Datei durch sie.\n"
                             "  Die geänderte Datei wird als TV01_01.INP.ungelesen-";

}  // namespace

// Sample 1 with G = -1 on its column's material line: the sheet opens with the "Lesefehler" box
// (closed with Return) and the example's values. The print command mends the file (the sample's own
// bytes again); "speichern und beenden" then asks the question above. Its default, Return ("Nein"),
// goes back to the sheet, and ended without saving (0) the mended file stands byte for byte with
// nothing kept aside. "Ja" (1) keeps the mended file byte for byte as TV01_01.INP.ungelesen-K, K the
// first number under which nothing stands (1, or 2 beside an earlier one, which keeps its bytes),
// and the input holds the example's values (its column is not the sample's HE300B).
TEST_F(Sheet_Session, MendedUnreadInputIsKeptAsideBeforeTheExampleReplacesIt)
{
    const struct {
        bool confirmed;
        bool earlier_aside;  // TV01_01.INP.ungelesen-1 stands already
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.confirmed ? "Ja" : "Return") + (c.earlier_aside ? ", an earlier file aside" : ""));
        Prepare(1);
        const std::string mended = original;
        Replace_Line(Input(), Material, Refused_Material);
        Write_File(dir + "/geflickt.INP", mended);
        Write_File(dir + "/editor.sh", Editor);
        fs::permissions(dir + "/editor.sh", fs::perms::owner_all);
        const std::string earlier = Input() + ".ungelesen-1";
        if (c.earlier_aside) Write_File(earlier, "früher aufbewahrt\n");
        const std::string answer = c.confirmed ? "answer yes\n" : "key Enter\n" + Menu_End + Finish_Without_Saving;
        const Gui_Session_Result r =
            Run("key Enter\n" + Menu_Print + "answer ok\n" + Menu_End + Finish_Save + answer,
                {"ZEB_PRINT=drucken", "ZEB_LIST_PRINTER=" + dir + "/editor.sh"});
        EXPECT_EQ(r.status, c.confirmed ? 1 : 0) << r.err << r.transcript;
        const std::string k = c.earlier_aside ? "2" : "1";
        EXPECT_NE(r.err.find(Question + k + " aufbewahrt.\n  Trotzdem speichern und beenden?\n  -> " +
                             (c.confirmed ? "Ja" : "Nein") + "\n"),
                  std::string::npos)
            << r.err;
        const std::string aside = Input() + ".ungelesen-" + k;
        if (c.earlier_aside) {
            EXPECT_EQ(Read_File(earlier), "früher aufbewahrt\n");
        }
        if (!c.confirmed) {
            EXPECT_TRUE(Read_File(Input()) == mended) << "the mended file was replaced";
            EXPECT_FALSE(fs::exists(aside));
            continue;
        }
        EXPECT_TRUE(Read_File(aside) == mended) << "the mended file is not kept aside byte for byte";
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_EQ(Read_File(Input()).find("HE300B~"), std::string::npos);
    }
}
