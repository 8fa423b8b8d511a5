// The sheet answers what the engineer does, in whole sessions on the sample positions: a column
// dimension that leaves no section is refused where it is typed and never saved, the resistance
// page shows each combination's M_j,Rd as its list states it, a utilisation that the tolerance
// carries has the look of a carried one, an unknown column name is refused with the names near
// it and the usual spellings are taken, a search that cannot run says why, and a bolt the new
// profile lacks is announced.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "support/golden.h"
#include "typv_session_fixture.h"

namespace {

// The connection page of the first sample (beam-to-column): "parametrisiertes Stahlprofil" of the
// column and its flange thickness; the column's name field (while the column is from the tables);
// the series' list and its entry HEA; the search button.
const std::string Column_Parametrised = "click 44 423\n", Column_Flange = "click 263 527\n",
                  Column_Name = "click 230 511\n";
const std::string Series_List = "click 108 246\n", Series_HEA = "click 100 290\n";
const std::string Search = "click 425 91\n";

// The colour of one pixel of a screenshot.
std::uint32_t Pixel(const std::string &png, int x, int y)
{
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    const std::uint32_t p = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS ? Surface_Pixel(s, x, y) : 0;
    cairo_surface_destroy(s);
    return p;
}

bool Is_Green(std::uint32_t p) { return ((p >> 8) & 0xFF) > 80 && ((p >> 16) & 0xFF) < 40; }
bool Is_Red(std::uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 40; }

// The column line of the first sample (HE 300 B from the tables: h, t_w, b, t_f, rolled, r).
const std::string Sample_Column = " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000";

}  // namespace

// A flange of 160 mm on the 300 mm column leaves no web (2·t_f = 320 mm > h): refused where it is
// typed (once the edit leaves the column's fields: Enter goes on to the radius, Esc ends there),
// the message naming the limit that all rules give (t_f below (h − 2·r) / 2 = (300 − 54) / 2 =
// 123 mm), the field keeping 19 mm; the
// position saved is the one the refresh run reads back and computes (exit 1).
TEST_F(Sheet_Session, ColumnThatMakesNoSectionIsRefusedWhereTyped)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Column_Parametrised + Typed(Column_Flange, "160") +
                                     "key Esc\nanswer ok\nscreenshot column_no_section\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Die Stütze ergibt so keinen Querschnitt:\n"
                         "  Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)\n"
                         "  Der bisherige Wert bleibt erhalten.\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.column.Kind, 0);
    EXPECT_DOUBLE_EQ(saved.r.column.T_FO, 19.0);
    EXPECT_DOUBLE_EQ(saved.r.column.T_FU, 19.0);
    int status = -1;
    Refresh_List(&status);
    EXPECT_EQ(status, 1);
}

// A position whose column leaves no section (kept so in its file) is told when the page shows it,
// and is not saved: the finish names the field and its limit, and the position stays as it was.
TEST_F(Sheet_Session, PositionWithAColumnOfNoSectionIsNotSaved)
{
    Prepare(1);
    Replace_Line(Input(), Sample_Column,
                 " 0 5 300.000000 11.000000 300.000000 160.000000 300.000000 160.000000 1 27.000000");
    original = Read_File(Input());
    const Gui_Session_Result r = Run("answer ok\nscreenshot column_of_no_section\n" + Menu_End + Finish_Save +
                                     "answer ok\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("  Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)\n"
                         "  Die Position kann so weder berechnet noch gespeichert werden.\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("  Die Position kann so nicht gespeichert werden:\n"
                         "  Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(Input()), original);
}

// The resistance page of the first sample: M_j,Rd of combination 1 is the 102.3 kNm that its list
// states ("Biegetragfähigkeit ohne Normalkraft (Komponentenmethode): M_j,Rd = 102.3 kNm"), drawn
// as a number: its cell (x 408 to 468 on the line of combination 1) holds much more ink than the
// "---" of N_jt,Rd beside it, which the M-N-V interaction does not determine.
TEST_F(Sheet_Session, ResistancePageShowsTheMomentResistanceOfTheList)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Tab_Resistance + "screenshot resistance_moment\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    const int m_j = Dark_Pixels(Shot("resistance_moment"), 408, 229, 468, 244);
    const int n_jt = Dark_Pixels(Shot("resistance_moment"), 470, 229, 530, 244);
    EXPECT_GT(n_jt, 0);
    EXPECT_GT(m_j, 2 * n_jt) << m_j << " against " << n_jt;
}

// Loads of the first sample's first combination raised so that its utilisation lies just above 1,
// with a tolerance of 1 %: by 18.1 % to 1.005 (0.851 times 1.181, every check of the governing
// combination growing with the load), and by 18.64 % to just above 1.010 (in (1.010, 1.0105)),
// printed 1.010 and carried as its figure is. Each is carried in
// the list ("max U = ...  >  1  ok  (1% Toleranz)" and "Nachweis erbracht  (1% Toleranz)") and on
// the results page: the heading "ok (1% Toleranz)" in green, and the bars of the combination and of
// the total green as well (their right end at x 349 + 95), not red like a failure; the page at 1.010
// is looked at.
TEST_F(Sheet_Session, UtilisationTheToleranceCarriesLooksCarried)
{
    const struct {
        const char *loads, *figure, *golden;
    } cases[] = {{" -23619.000000 100380000.000000 112190.000000 ", "1.005", nullptr},
                 {" -23728.000000 100844000.000000 112708.000000 ", "1.010", "results_at_tolerance"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.figure);
        Prepare(1);
        Replace_Line(Input(), " -20000.000000 85000000.000000 95000.000000 ", c.loads);
        Replace_Line(Input(), " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 0.000000\n",
                     " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 1.000000\n");
        const Gui_Session_Result r = Run(Tab_Results + "screenshot results_tolerance\n" + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        int status = -1;
        const std::string list = Refresh_List(&status);
        EXPECT_EQ(status, 1);
        EXPECT_NE(list.find(std::string("max U = ") + c.figure + "  >  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}  (1% Toleranz)"),
                  std::string::npos);
        EXPECT_NE(list.find("Nachweis erbracht\xCE{C 768}\xCEr  (1% Toleranz)"), std::string::npos);
        const std::string shot = Shot("results_tolerance");
        EXPECT_TRUE(Is_Green(Pixel(shot, 444, 120))) << std::hex << Pixel(shot, 444, 120);
        EXPECT_FALSE(Is_Red(Pixel(shot, 444, 120)));
        if (c.golden) {
            EXPECT_TRUE(Matches_Golden_File(shot, c.golden));
        }
    }
}

// A column name the tables do not hold is refused with the names near it, and HE 300 B stays; the
// usual spelling "he 500 b" is taken as the tables' HE500B and saved so.
TEST_F(Sheet_Session, ColumnNameIsTakenInItsUsualSpellings)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Typed(Column_Name, "HEB455") + "answer ok\nscreenshot column_name_unknown\n" +
                                     Typed(Column_Name, "he 500 b") + "screenshot column_name_usual\n" + Menu_End +
                                     Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n  Das Profil „HEB455“ steht nicht in der Profiltabelle.\n"
                         "  Ähnliche Namen: HE450B, HE500B, HE400B\n  Das bisherige Profil HE300B bleibt erhalten.\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(Trimmed(saved.r.column.Name), "HE500B");
    EXPECT_DOUBLE_EQ(saved.r.column.H, 500.0);
}

// The search of the third sample, a position for its resistances alone, says why nothing was
// searched, naming the register of the loads as its tab reads ("Lasten"); the position stays as it
// was.
TEST_F(Sheet_Session, SearchWithoutLoadsSaysWhy)
{
    Prepare(3);
    const Gui_Session_Result r =
        Run(Search + "answer ok\nscreenshot search_without_loads\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                         "  Die Position hat keine Schnittgrößen (nur Tragfähigkeiten ermitteln).\n"
                         "  Die Suche vergleicht die Ausnutzungen unter den Lastkombinationen\n"
                         "  des Registers Lasten.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(Input()), original);
}

// The series HEA for the first sample's IPE300 with M 20: the catalogue has HEA300 only from M 22
// up; the bolt is set to M 22 and the engineer is told, as for a corrected height.
TEST_F(Sheet_Session, BoltTheNewSeriesLacksIsAnnounced)
{
    Prepare(1);
    const Gui_Session_Result r =
        Run(Series_List + Series_HEA + "answer ok\nscreenshot bolt_told\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("[Meldung]\n  Der Katalog enthält für das Profil HEA300 keine Verbindung mit der Schraube M 20.\n"
                         "  Die Schraube wurde auf M 22 gesetzt.\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_STREQ(saved.r.row.profile, "HEA300");
    EXPECT_STREQ(saved.r.row.bolt, "M22");
}

// The first sample's row 10049 (IPE300 / M20 without overhang, U = 0.851) under the file's overhang
// filter "einseit. Überstand", which offers row 10050 alone: the row stays shown and chosen, and the
// sheet says so as it opens. The search then computes the filter's row and takes it; it says why the
// row shown was passed over. Ended without saving, the position stays as it was.
TEST_F(Sheet_Session, RowTheOverhangFilterLeavesOutIsToldOnOpeningAndBySearch)
{
    Prepare(1);
    Replace_Line(Input(), " 0 3\n\n\nACTIV_NADNAME", " 0 1\n\n\nACTIV_NADNAME");
    const std::string position = Read_File(Input());
    const Gui_Session_Result r = Run("answer ok\n" + Search + "answer ok\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    const std::string outside = "  Die gezeigte Verbindung Nr. 10049 gehört nicht zum Überstandsfilter „einseit. Überstand“.\n";
    const size_t opened = r.err.find("[Meldung]\n" + outside +
                                     "  Sie bleibt gewählt und wird berechnet, bis Sie eine andere wählen; die effiziente "
                                     "Suche wählt nur unter den Verbindungen des Filters.\n");
    ASSERT_NE(opened, std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[Meldung]\n  Effiziente Verbindung wurde gefunden.\n" + outside +
                             "  Die Suche wählt nur unter den Verbindungen des Filters; diese wurde nicht berechnet.\n",
                         opened),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(Read_File(Input()) == position);
}
