// The column's own grade in whole sessions on the first sample: a grade without an elastic modulus
// is named with its field and bound where the result stands, by the export, the search and the
// print, in the words of the refresh run; a position whose grade holds a negative shear modulus is
// refused where it is read, and the box of the read error names the field as the refresh run does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "typv_session_fixture.h"

namespace {

// The first sample's column grade as its file holds it: S235 from the tables (no own values), E,
// nu and G.
const std::string Grade_S235 = " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000";
// The connection page's buttons "effiziente Verbindung suchen" and "Daten nach V6-RO3VU exportieren".
const std::string Search_Button = "click 424 92\n", Export_Button = "click 684 92\n";

}  // namespace

// The engineer's own grade with E = 0: the connection page (looked at), the export's box, the
// search's message and the printed list name the field and its bound, "Stütze: E-Modul E = 0 N/mm²
// (zulässig: über 0 bis 1000000 N/mm²)", as the refresh run and the save do, never only that the
// joint cannot be built; nothing is exported.
TEST_F(Sheet_Session, ColumnGradeWithoutModulusIsNamedWhereTheResultStands)
{
    Prepare(1);
    Replace_Line(Input(), Grade_S235, " 0 1 0.000000 0.000000 0.800000 0.000000 0.300000 80769.230769 1.200000");
    const std::string printed = dir + "/gedruckt";
    std::filesystem::create_directories(printed);
    const Gui_Session_Result r =
        Run("screenshot grade_without_modulus\n" + Export_Button + "screenshot grade_without_modulus_export\nkey Esc\n" +
                Search_Button + Menu_Print + "answer ok\n" + Menu_End + Finish_Without_Saving,
            {"ZEB_PRINT_DIR=" + printed});
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    const std::string reason = "Stütze: E-Modul E = 0 N/mm² (zulässig: über 0 bis 1000000 N/mm²)";
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Position kann so nicht exportiert werden:\n  " + reason + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                         "  Die Position kann so nicht berechnet werden:\n  " + reason + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/temp/V6-RO3VU#export.dat"));
    const std::string text = PDF_Text(printed + "/TV01_01.pdf");
    const size_t at = text.find("Die Position kann so nicht berechnet werden:");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("E-Modul E = 0 N/mm² (zulässig: über 0 bis 1000000 N/mm²)", at), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht gebildet werden"), std::string::npos) << text;
}

// A negative shear modulus in the position file is refused where it is read, in the sheet as in
// the refresh run: the box (looked at) names the line, the field and its bound before it says that
// the example takes the position's place; ending without saving leaves the file as it was.
TEST_F(Sheet_Session, NegativeShearModulusIsNamedWhenThePositionIsRead)
{
    Prepare(1);
    Replace_Line(Input(), Grade_S235, " 0 1 0.000000 0.000000 0.800000 210000.000000 0.300000 -80769.230769 1.200000");
    original = Read_File(Input());
    const Gui_Session_Result r =
        Run("screenshot negative_shear_modulus\nkey Esc\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Lesefehler\n  Die Eingabedaten können nicht gelesen werden!\n"
                         "  Zeile 7: Material: Schubmodul G = -80769.2 N/mm² (zulässig: ab 0 N/mm²)\n"
                         "  Der Datenzustand wird auf\n  voreingestellte Werte gesetzt!\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(Input()), original);
}
