// The sheet reads, computes and saves a position's column as the refresh run does, in whole
// sessions on the first sample: a rolled column that is not its name's record in the profile table
// is told on opening in the refresh run's words and keeps the file's values until the engineer
// names its profile or makes it parametrised, the search, the export, the preview and the save
// refusing it meanwhile; a welded column's neck welds keep the throat the file gives or the
// engineer types, below 3 mm too, and are proved with it; a column named in a spelling the name
// field takes is read as the refresh run reads it. The files are compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "typv_session_fixture.h"

namespace {

// The first sample's column line (HE 300 B from the table: h, t_w, b, t_f, b, t_f, rolled, r,
// throats) and its name line.
const std::string Column_Line =
                      " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000\n",
                  Name_Line = " HE300B~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
// The name line of a name as the position file holds it: padded to 39 characters, blanks as '~'.
std::string Name_Line_Of(const std::string &name)
{
    std::string field = name + std::string(39 - name.size(), ' ');
    for (char &c : field)
        if (c == ' ') c = '~';
    return " " + field + "\n";
}

// The connection page of the first sample with a reason of two lines at the top right: the name
// field of the column and the radio "parametrisiertes Stahlprofil"; the buttons of the search and
// of the export.
const std::string Name_Field = "click 150 520\n", Parametrised_Below_Reason = "click 44 432\n";
const std::string Search_Button = "click 424 92\n", Export_Button = "click 684 92\n";
// The first sample's column parametrised and made a welded one, and the throat field then.
const std::string Column_Parametrised = "click 44 423\n", Column_Welded = "click 66 590\n",
                  Neck_Weld = "click 263 586\n";
// Where the connection page shows U_max (red beyond 1, green up to it).
struct Box {
    int x1, y1, x2, y2;
};
constexpr Box U_Max = {690, 140, 1000, 160};

// The rolled columns of the first sample that are not their name's record in the shipped table:
// HE 300 A of EN 10365 is h = 290, t_w = 8.5, b = 300, t_f = 14, r = 27 mm (named so, or HEA300 as
// the name field takes it), and HE 300 B's flanges are 19 mm thick, beyond the table's 0.01 mm from
// 19.02 mm.
struct Off_Table_Column {
    std::string name, column_line, reason;
};
std::vector<Off_Table_Column> Off_Table_Columns()
{
    // The table named as the data folder holds it: the reason takes the same lines on the page
    // wherever the folder lies.
    const std::string table = "PROFIL";
    return {{"HE300A", Column_Line,
             "Stützenprofil \"HE300A\" hat in der Profiltabelle " + table + " Höhe h = 290 mm, die Eingabedatei nennt 300 mm"},
            {"HEA300", Column_Line,
             "Stützenprofil \"HEA300\" hat in der Profiltabelle " + table + " Höhe h = 290 mm, die Eingabedatei nennt 300 mm"},
            {"HE300B",
             " 1 5 300.000000 11.000000 300.000000 19.020000 300.000000 19.020000 1 27.000000 0.000000 0.000000\n",
             "Stützenprofil \"HE300B\" hat in der Profiltabelle " + table +
                 " obere Flanschdicke t_f = 19 mm, die Eingabedatei nennt 19.02 mm"}};
}

}  // namespace

// Opened, the sheet tells the column's reason in the words of the refresh run, with the two ways on
// (the box looked at), and the column keeps the file's values: the search and the export are refused
// with the reason, and nothing is exported; the preview lists the input and the reason (its last page
// looked at), the print the same; saving is refused with the reason, and the position, ended without
// saving, is byte for byte as it was.
TEST_F(Sheet_Session, RolledColumnNotOfItsNameIsToldAndKeptAsRead)
{
    for (const Off_Table_Column &c : Off_Table_Columns()) {
        SCOPED_TRACE(c.reason);
        Prepare(1);
        Replace_Line(Input(), Column_Line + Name_Line, c.column_line + Name_Line_Of(c.name));
        original = Read_File(Input());
        const std::string printed = dir + "/gedruckt";
        std::filesystem::create_directories(printed);
        const Gui_Session_Result r =
            Run("screenshot off_table_opened\nkey Esc\n" + Search_Button + Export_Button +
                    "screenshot off_table_export\nkey Esc\n" + Menu_Preview +
                    "key End\nscreenshot off_table_preview\nkey Esc\n" + Menu_Print + "answer ok\n" + Menu_End +
                    Finish_Save + "screenshot off_table_save\nkey Esc\n" + Menu_End + Finish_Without_Saving,
                {"ZEB_PRINT_DIR=" + printed});
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_NE(r.transcript.find("box Meldung Eingabefehler\n> screenshot off_table_opened\n"), std::string::npos)
            << r.transcript;
        const std::string not_computed = "  Die Position kann so nicht berechnet werden:\n  " + c.reason + "\n";
        EXPECT_NE(r.err.find("[Meldung] Eingabefehler\n" + not_computed +
                             "  Die Werte der Eingabedatei bleiben, bis Sie wählen:\n"
                             "  - den Profilnamen im Feld „Profilname“ eingeben oder bestätigen (Eingabetaste): die "
                             "Werte der Profiltabelle,\n"
                             "  - „parametrisiertes Stahlprofil“: die Abmessungen der Eingabedatei.\n"
                             "  Bis dahin werden weder Suche noch Export noch Vorschau berechnet.\n"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n" + not_computed),
                  std::string::npos)
            << r.err;
        for (const char *refused : {"exportiert", "gespeichert"})
            EXPECT_NE(r.err.find(std::string("[Meldung] Eingabefehler\n  Die Position kann so nicht ") + refused +
                                 " werden:\n  " + c.reason + "\n"),
                      std::string::npos)
                << refused << "\n"
                << r.err;
        EXPECT_EQ(r.err.find("Effiziente Verbindung wurde gefunden"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir + "/temp/V6-RO3VU#export.dat"));
        const std::string text = PDF_Text(printed + "/TV01_01.pdf");
        const size_t reason = text.find("Die Position kann so nicht berechnet werden:");
        EXPECT_NE(reason, std::string::npos) << text;
        EXPECT_NE(text.find("Der Nachweis konnte nicht erbracht werden", reason), std::string::npos) << text;
        EXPECT_EQ(Read_File(Input()), original);
    }
}

// The engineer chooses: the name of the column typed into its field (in another spelling, "HE 300
// A"; the same text left with Enter is no edit) takes the table's record of HE 300 A (h = 290, t_w =
// 8.5, b = 300, t_f = 14, r = 27 mm); made
// parametrised, the column keeps the file's sizes, HE 300 B's, with which the refresh run computes
// the sample as its own column (max U = 0.851, README). Both are saved so, and computed by a refresh
// run of the saved position.
TEST_F(Sheet_Session, ColumnNotOfItsNameIsWhatTheEngineerChooses)
{
    const struct {
        const char *why;
        std::string steps;
        int kind;
        double h, t_w, b, t_f;
    } cases[] = {{"name typed", Typed(Name_Field, "HE 300 A") + "screenshot off_table_named\n", 1, 290, 8.5, 300, 14},
                 {"parametrised", Parametrised_Below_Reason + "screenshot off_table_parametrised\n", 0, 300, 11, 300, 19}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(1);
        Replace_Line(Input(), Name_Line, Name_Line_Of("HE300A"));
        const Gui_Session_Result r = Run("key Esc\n" + c.steps + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        const Profile_Record &column = saved.r.column;
        EXPECT_EQ(column.Kind, c.kind);
        EXPECT_EQ(column.Rolled, 1);
        EXPECT_NEAR(column.H, c.h, 1e-4);
        EXPECT_NEAR(column.T_W, c.t_w, 1e-4);
        EXPECT_NEAR(column.B_FO, c.b, 1e-4);
        EXPECT_NEAR(column.T_FO, c.t_f, 1e-4);
        EXPECT_NEAR(column.R, 27.0, 1e-4);
        int status = -1;
        const std::string list = Convert_CP850_To_UTF8(Refresh_List(&status));
        EXPECT_EQ(status, 1);
        if (c.kind == 0) {
            EXPECT_NE(list.find("max U = 0.851  <  1"), std::string::npos);
        }
    }
}

// The first sample's column made parametrised shows its class, the H section (5) of HE 300 B, in
// the class choice; the list opened from it (the choice's field), and its grey entry of the U
// section (12), which the joint does not take.
const std::string Class_Choice = "click 262 441\n", Grey_U_Entry = "click 230 614\n";

// A grey class clicked in the class list changes nothing: the box asks the engineer to choose one
// of the I shapes, and the class stays the H section it was, on the page (looked at) and saved,
// where before the click set the first I shape taken, "I-Profil" (4), in the engineer's place.
TEST_F(Sheet_Session, GreyClassClickedChangesNothing)
{
    Prepare(1);
    const Gui_Session_Result r = Run(Column_Parametrised + Class_Choice + "screenshot class_list_open\n" + Grey_U_Entry +
                                     "answer ok\nscreenshot grey_class_clicked\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("  Gewählter Profiltyp kann nicht berechnet werden\n  Bitte wählen Sie ein Profil des Typs"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.column.Kind, 0);
    EXPECT_EQ(saved.r.column.Shape_Type, 5);
    EXPECT_NEAR(saved.r.column.H, 300.0, 1e-4);
}

// Sample 1 with its column welded at HE 300 B's sizes, neck welds of a = 2.5 mm, and M of Lk 1 =
// 67.88 kNm: the throat fails EN 1993-1-8 4.5.2(2) by U = a_min/a = 3/2.5 = 1.200, and the welds'
// stress as well: z = 300 - 10.7 = 289.3 mm, M' = 67.88 - 95·0.020 = 65.98 kNm, N_b,c = 65.98/0.2893
// - 20/2 = 218.07 kN over b = 142.77 mm, q = 1.527 kN/mm, σ_1,w = q/(√2·a) = 432.0 N/mm², U =
// 432.0/360 = 1.200 (with 3 mm it would be 1.000). The connection page shows U_max in red on opening
// and, after a look at the results (looked at), still; saved without an edit, the position is byte
// for byte as it was and its list fails the joint with the throat given, saying that the column's
// section is computed with 3 mm.
TEST_F(Sheet_Session, NeckWeldsOfThePositionAreProvedAndSavedAsRead)
{
    Prepare(1);
    Replace_Line(Input(), Column_Line + Name_Line,
                 " 0 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 2.500000 2.500000\n" +
                     Name_Line_Of(""));
    Replace_Line(Input(), " -20000.000000 85000000.000000 95000.000000 ", " -20000.000000 67880000.000000 95000.000000 ");
    original = Read_File(Input());
    const Gui_Session_Result r = Run("screenshot neck_opened\n" + Tab_Results + "screenshot neck_results\n" +
                                     Tab_Connection + "screenshot neck_connection\n" + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    for (const char *shot : {"neck_opened", "neck_connection"})
        EXPECT_GT(Red_Pixels(Shot(shot), U_Max.x1, U_Max.y1, U_Max.x2, U_Max.y2), 0) << shot;
    EXPECT_EQ(Read_File(Input()), original);
    const std::string list = Convert_CP850_To_UTF8(Read_File(List()));
    for (const char *line : {"Nahtdicke: ╬ta = 2.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.200",
                             "= q/(2╬/1/2╬r╬/.╬ra) = 432.0 N/mm²:  U = ╠╬\\1,w,Ed╬r/f╬\\1w,d╬r = 1.200",
                             "Querschnittswerte der Stütze mit a = 3.0 mm gerechnet, nachgewiesen ist a = 2.5 mm\n",
                             "max U = 1.200  >  1", "Tragfähigkeit nicht gewährleistet"})
        EXPECT_NE(list.find(line), std::string::npos) << line;
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
}

// A throat below 3 mm typed into the field of the welded column stays as typed: the field keeps it,
// the position is saved with it, and its list fails the joint by U = 3/a (EN 1993-1-8 4.5.2(2)):
// 3/2.5 = 1.200, 3/0.5 = 6.000.
TEST_F(Sheet_Session, NeckWeldThroatTypedBelowThreeMillimetresStaysAsTyped)
{
    const struct {
        const char *typed;
        double a;
        const char *line;
    } cases[] = {{"2.5", 2.5, "a = 2.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 1.200"},
                 {"0.5", 0.5, "a = 0.5 mm < a╬\\min╬r = 3.0 mm (EN 1993-1-8 4.5.2(2)):  U = a╬\\min╬r/a = 6.000"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Prepare(1);
        const Gui_Session_Result r = Run(Column_Parametrised + Column_Welded + Typed(Neck_Weld, c.typed) +
                                         "screenshot neck_typed\n" + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_DOUBLE_EQ(saved.r.column.A_O, c.a);
        EXPECT_DOUBLE_EQ(saved.r.column.A_U, c.a);
        const std::string list = Convert_CP850_To_UTF8(Read_File(List()));
        EXPECT_NE(list.find(c.line), std::string::npos) << list.substr(0, 6000);
        EXPECT_NE(list.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    }
}

// A column named "HE 300 B", as the name field takes it and its box for an unknown name suggests
// it, or in another spelling it takes ("HEB300", "heb 300"), is the table's HE 300 B for the sheet
// as for the refresh run: no box on opening, the page computes it (U_max 0.851 in green, looked at),
// and saved without an edit the position is byte for byte as it was, its name too, computed by the
// refresh run.
TEST_F(Sheet_Session, ColumnNamedAsTheFieldTakesItIsReadAsTheRefreshReadsIt)
{
    for (const std::string name : {"HE 300 B", "HEB300", "heb 300"}) {
        SCOPED_TRACE(name);
        Prepare(1);
        Replace_Line(Input(), Name_Line, Name_Line_Of(name));
        original = Read_File(Input());
        const Gui_Session_Result r = Run("screenshot spelled_opened\n" + Tab_Results + Tab_Connection + Menu_End +
                                         Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(r.err.find("[Meldung]"), std::string::npos) << r.err;
        EXPECT_EQ(Red_Pixels(Shot("spelled_opened"), U_Max.x1, U_Max.y1, U_Max.x2, U_Max.y2), 0);
        EXPECT_EQ(Read_File(Input()), original);
        int status = -1;
        const std::string list = Convert_CP850_To_UTF8(Refresh_List(&status));
        EXPECT_EQ(status, 1);
        EXPECT_NE(list.find(" Stütze: Profil  " + name + "\n"), std::string::npos);
        EXPECT_NE(list.find("max U = 0.851  <  1"), std::string::npos);
    }
}

namespace {

// The first sample's column block: the manager button "…", the radio "Profil aus Ririvizerezev";
// with the column parametrised and welded, the radio "gewalztes Profil".
const std::string Manager_Button = "click 144 469\n", Column_Named = "click 45 404\n", Column_Rolled = "click 66 551\n";
// The first sample's column parametrised at its sizes (HE 300 B's), rolled with r = 27 mm.
const std::string Parametrised_Line =
    " 0 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 0.000000 0.000000\n";
// Every register looked at, then saved.
const std::string Every_Register_Then_Save =
    Tab_Loads + Tab_Resistance + Tab_Results + Tab_Connection + Menu_End + Finish_Save;

// The first sample's file with its column line and name line replaced by column.
std::string With_Column(std::string file, const std::string &column)
{
    return file.replace(file.find(Column_Line + Name_Line), (Column_Line + Name_Line).size(), column);
}

}  // namespace

// The manager button where no profile manager can be started: after the box that says so (looked
// at), the column is what it was. Saved without another edit, the position is byte for byte as it
// was, with no box that blames the file; made parametrised then, the column has the sizes it showed
// (HE 300 B's), not those of a profile the manager never named.
TEST_F(Sheet_Session, ManagerThatCannotStartChangesNothing)
{
    const struct {
        const char *why;
        std::string steps;
        std::string column;   // the column line and the name line saved
    } cases[] = {{"unedited", "", Column_Line + Name_Line},
                 {"then parametrised", Column_Parametrised, Parametrised_Line + Name_Line_Of("")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(1);
        const Gui_Session_Result r = Run(Manager_Button + "screenshot manager_not_started\nkey Enter\n" + c.steps +
                                         Every_Register_Then_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_NE(r.err.find("Der Ririvizerezev konnte nicht gestartet werden."), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Eingabefehler"), std::string::npos) << r.err;
        EXPECT_EQ(Read_File(Input()), With_Column(original, c.column));
    }
}

// A throat typed while the column was welded goes with the welds: the column made rolled again,
// named from the tables ("Profil aus …", HE 300 B as the file has it) or parametrised rolled, is
// saved without it, as it is computed and listed (the named one byte for byte as the file was).
TEST_F(Sheet_Session, ThroatOfTheWeldsGoesWhenTheColumnIsRolledAgain)
{
    const struct {
        const char *why;
        std::string back;
        std::string column;
    } cases[] = {{"named", Column_Named, Column_Line + Name_Line},
                 {"rolled", Column_Rolled, Parametrised_Line + Name_Line_Of("")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(1);
        const Gui_Session_Result r = Run(Column_Parametrised + Column_Welded + Typed(Neck_Weld, "5") +
                                         "screenshot throat_typed\n" + c.back + "screenshot throat_back\n" +
                                         Every_Register_Then_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(Read_File(Input()), With_Column(original, c.column));
    }
}

// A column is saved as the position gives it, where nothing was edited: a parametrised column,
// rolled or welded, keeps its name (HE300B); values its section is not computed with stay, a second
// root radius of 5 mm of the rolled column, named or parametrised (an I-section has one radius),
// and the hot-finished mark (which only hollow sections take). Saved without an edit, the position
// is byte for byte as it was, and its list byte for byte the refresh run's.
TEST_F(Sheet_Session, ColumnAsTheFileGivesItIsSavedAsRead)
{
    const struct {
        const char *why;
        std::string column;
        std::string from, to;   // a line more changed, none when empty
    } cases[] = {
        {"parametrised, named", Parametrised_Line, "", ""},
        {"welded, named",
         " 0 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 0 0.000000 5.000000 5.000000\n", "", ""},
        {"named, r2", Column_Line, " 0.000000 0\n", " 5.000000 0\n"},
        {"parametrised, r2", Parametrised_Line, " 0.000000 0\n", " 5.000000 0\n"},
        {"hot-finished", Column_Line, " 0\n 6\n", " 1\n 6\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(1);
        Replace_Line(Input(), Column_Line, c.column);
        if (!c.from.empty()) Replace_Line(Input(), c.from, c.to);
        original = Read_File(Input());
        const Gui_Session_Result r = Run(Every_Register_Then_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(Read_File(Input()), original);
        const std::string list = Read_File(List());
        int status = -1;
        EXPECT_TRUE(Refresh_List(&status) == list) << "the sheet's list differs from the refresh run's";
        EXPECT_EQ(status, 1);
    }
}
