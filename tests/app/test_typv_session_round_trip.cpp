// A position opened in the sheet, every register looked at, Return and Tab pressed through its
// fields, and saved with no edit is the position its file holds, over the fields of the position
// file and in the forms other programs and older versions write it: the input comes back byte for
// byte, the list is the refresh run's byte for byte and both end alike, and the export hands on the
// file's values; a position that the input check refuses is refused by both in the same words, and
// nothing is written. The positions are made from the four samples, one field changed in each. A
// field passed through keeps the file's digits beside one typed; an edited file of another form is
// saved in the program's own form only after the sheet has said what goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/typv_catalogue.h"
#include "app/typv_datacheck.h"
#include "base/oli.h"
#include "base/zeb_mem.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "material/profile_library.h"
#include "text/cp850.h"
#include "position_cases.h"
#include "typv_session_fixture.h"

using namespace position_cases;

namespace {

// The connection page's export button; the print settings' scale, their tolerance under the three
// detail choices of "tabellarisch", and their OK (from 1280 x 1024).
const std::string Export_Button = "click 684 92\n";
const std::string Print_Scale = "click 683 326\n", Print_Tolerance = "click 683 736\n";
// Any box the step may raise is answered (an answer nobody asks for is passed over).
const std::string Ok = "answer ok\n";

// The text between two marks of a text, from the first place of the first; "" when not there.
std::string Between(const std::string &text, const std::string &from, const std::string &to)
{
    const size_t a = text.find(from);
    const size_t b = a == std::string::npos ? a : text.find(to, a + from.size());
    return b == std::string::npos ? "" : text.substr(a + from.size(), b - a - from.size());
}

bool Same_Cases(const Load_Case_Row_Record *a, const Load_Case_Row_Record *b, int n)
{
    for (int k = 0; k < n; ++k) {
        if (std::string(a[k].label) != b[k].label) return false;
        for (int i = 0; i < LOAD_CASE_VALUE_COUNT; ++i)
            if (a[k].values[i] != b[k].values[i]) return false;
    }
    return true;
}

// A generated position in one of the forms a file may stand in.
struct Round_Trip_Case {
    Position_Case c;
    File_Form form;
};

void PrintTo(const Round_Trip_Case &t, std::ostream *os) { *os << t.c.name << " " << File_Form_Name(t.form); }

// Each position in the writer's own form, and again in one of the other forms, taken in turn over the
// positions: every form meets samples, tables, columns, loads and print settings. A version-0 file
// knows no overhang filter but "Gesamtangebot", and the more digits are given to the first
// sample's force and column; elsewhere the position ends without a last line end instead.
std::vector<Round_Trip_Case> Round_Trip_Cases()
{
    const File_Form others[] = {File_Form::CR_LF, File_Form::No_Last_Newline, File_Form::No_Annex_Entry,
                                File_Form::Lines_Around_Entry, File_Form::Version_0, File_Form::More_Digits};
    std::vector<Round_Trip_Case> cases;
    const std::vector<Position_Case> positions = Position_Cases();
    for (const Position_Case &c : positions) cases.push_back({c, File_Form::Own});
    for (size_t i = 0; i < positions.size(); ++i) {
        const Position_Case &c = positions[i];
        File_Form form = others[i % std::size(others)];
        if ((form == File_Form::Version_0 && c.name.find("OverhangFilter") != std::string::npos) ||
            (form == File_Form::More_Digits && c.sample != 1))
            form = File_Form::No_Last_Newline;
        cases.push_back({c, form});
    }
    return cases;
}

// The screenshots the walks take where they stand in a field: the connection page's series list,
// opened by the walk from the overhang filter's list, and the print settings' tolerance in its editor.
const std::string Walked_Series = "walked_series", Walked_Tolerance = "walked_tolerance";

// Colours of what the walks' screenshots show: an open choice list's background, and the marked
// text of a number field's editor.
bool Is_List_Background(std::uint32_t p) { return (p & 0xFFFFFF) == 0xEBFFFF; }
bool Is_Marked_Text(std::uint32_t p) { return (p & 0xFFFFFF) == 0x0A246A; }

// The y of the print settings' tolerance: under the three detail choices while "tabellarisch" shows
// them (Print_Tolerance), 3 x 18 px higher without them.
int Tolerance_Y(const Print_Control_Record &p) { return p.result_mode == 3 ? 736 : 736 - 3 * 18; }

// The record the sheet holds of a position file: the file's, or the example's where the reader
// refuses the file (the sheet then opens with the example's values).
struct Sheet_Record : Saved_Record {
    explicit Sheet_Record(const std::string &path) : Saved_Record(path)
    {
        if (read) return;
        Free_TypV_IM_Record(&r);
        Init_TypV_IM_Record(&r);
        Reset_TypV_IM_Record_Example(&r);
    }
};

class Position_Round_Trip : public Catalogue_Sheet_Session, public testing::WithParamInterface<Round_Trip_Case> {
protected:
    // The refresh run of the position as it stands: its status, standard error and list (moved aside).
    void Refresh(int *status, std::string *err, std::string *list)
    {
        const Program_Result refresh = Run_Refresh();
        *status = refresh.status;
        *err = refresh.err;
        *list = std::filesystem::exists(List()) ? Read_File(List()) : "";
        std::filesystem::remove(List());
        std::filesystem::remove(Plot());
    }

    // Return and Tab through the fields of the loads table (from N of its first row, whose place
    // the load kind's page and the joint decide: y 251 for forces in the connection plane and a
    // beam-to-column joint's node forces, 268 for a splice's node forces, 229 for section forces in
    // the system's axes), of the connection page and of the print settings.
    std::string Walk_Loads() const
    {
        const Sheet_Record input(Input());
        if (input.r.loads.kind == LOAD_KIND_NONE) return "";
        const int kind = input.r.loads.kind;
        const int row_1 = kind == LOAD_KIND_SECTION_STATICS                             ? 229
                          : kind == LOAD_KIND_NODE && input.r.connection_type == 1 ? 268
                                                                                   : 251;
        return Return_And_Tab("click 130 " + std::to_string(row_1) + "\n", 30);
    }
    // The connection page from its first field, the overhang filter's choice at (450, 130) above the
    // table, wherever the table stands: Return through it and the table's choices of series, height,
    // bolt and arrangement (a row the arrangement choice does not offer too: Return picks no entry),
    // then Return and Tab through the column's fields. The series list the walk opens is looked at.
    std::string Walk_Connection() const
    {
        return "click 450 130\nkey Enter\nscreenshot " + Walked_Series + "\n" + Return_And_Tab("", 30, 4);
    }
    // The print settings from their first field: the scale, which the graphics switch makes editable,
    // the number of the combination printed in detail while "tabellarisch" shows it (a number
    // beyond the list too, which the position's input check refuses), and the tolerance, whose place
    // follows the rows above it (y 736 under the three detail choices of "tabellarisch", 54 px
    // higher without them); the tolerance is looked at in its editor, and the dialog's OK ends it.
    std::string Walk_Print() const
    {
        const Sheet_Record input(Input());
        const Print_Control_Record &p = input.r.print_control;
        std::vector<std::string> fields;
        if (p.graphics) fields.push_back(Print_Scale);
        if (p.result_mode == 3 && p.detail < 0) fields.push_back("click 750 585\n");
        fields.push_back("click 683 " + std::to_string(Tolerance_Y(p)) + "\n");
        std::string walk = Menu_Print_Control + fields[0];
        for (size_t i = 1; i < fields.size(); ++i) walk += i % 2 ? "key Enter\n" : "key Tab\n";
        return walk + "screenshot " + Walked_Tolerance + "\nkey Enter\n" + Print_Ok;
    }
    // Where the walks stood: the series list open under its field (from y 240 under the
    // beam-to-column heading, 23 px higher in a splice's table), the tolerance's number marked.
    void Expect_Walked_Fields(const Print_Control_Record &print) const
    {
        EXPECT_GT(Count_Pixels(Shot(Walked_Series), 80, 240, 150, 330, Is_List_Background), 1000) << "series list";
        const int y = Tolerance_Y(print);
        EXPECT_GT(Count_Pixels(Shot(Walked_Tolerance), 660, y - 12, 720, y + 6, Is_Marked_Text), 50) << "tolerance";
    }

    // The export holds the position's values as the reader reads them: the loads, the end plate and
    // its welds, and a beam-to-column joint's column.
    void Expect_Export_Of_File_Values()
    {
        const Saved_Record input(Input());
        ASSERT_TRUE(input.read);
        static Joint_Record joint{};
        const std::string export_file = dir + "/temp/V6-RO3VU#export.dat";
        FILE *file = std::fopen(export_file.c_str(), "r");
        ASSERT_NE(file, nullptr) << "nothing exported";
        ASSERT_EQ(Read_Joint(file, &joint), 0);
        std::fclose(file);
        const TypV_IM_Record &r = input.r;
        const Joint_Side_Record &side = joint.geometry.side[0];
        EXPECT_DOUBLE_EQ(side.end_plate.T, r.row.t_p);
        EXPECT_DOUBLE_EQ(side.end_plate.B, r.row.b_p);
        EXPECT_DOUBLE_EQ(side.weld_web.A, r.row.a_w);
        EXPECT_DOUBLE_EQ(side.weld_flange_top.A, r.row.a_f);
        if (r.loads.kind != LOAD_KIND_NONE) {
            const Load_Cases_Record &loads = joint.load_cases;
            EXPECT_EQ(loads.kind, r.loads.kind);
            ASSERT_EQ(loads.count, r.loads.count);
            EXPECT_TRUE(Same_Cases(Get_Active_Load_Cases(&loads), Get_Active_Load_Cases(&r.loads), loads.count));
        }
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        // Every label as the file holds it (the joint's reader takes them as the position's does).
        const std::string exported = Read_File(export_file), position = Read_File(Input());
        for (size_t at = position.find("\n 0 "); at != std::string::npos; at = position.find("\n 0 ", at + 1)) {
            const std::string line = position.substr(at + 1, position.find('\n', at + 1) - at);
            if (line.size() == 4 + LOAD_CASE_LABEL_FILE_WIDTH && line.find(' ', 3) == std::string::npos) {
                EXPECT_NE(exported.find(line), std::string::npos) << line;
            }
        }
        // The column as its block stands in the position (its name in the file's spelling, its own
        // throats and second radius), which the joint's reader puts into normal form again.
        if (r.connection_type == 0) {
            Profile_Record column = r.column;
            char *data = nullptr;
            size_t size = 0;
            FILE *memory = open_memstream(&data, &size);
            ASSERT_NE(memory, nullptr);
            EXPECT_EQ(Write_Profile(memory, &column), 0);
            std::fclose(memory);
            const std::string block(data, size);
            std::free(data);
            EXPECT_NE(exported.find(block), std::string::npos) << block;
        }
    }
};

// Opened, every register looked at (the loads, the connection, the resistances, the results), Return
// and Tab pressed through the fields of the loads, the connection and the print settings, the joint
// exported and the position saved with no edit.
TEST_P(Position_Round_Trip, SavedUneditedAsTheFileAndTheRefreshRun)
{
    const Position_Case &c = GetParam().c;
    Prepare(c.sample);
    const std::string position = In_File_Form(Make_Position(c), GetParam().form);
    ASSERT_FALSE(position.empty());
    Write_File(Input(), position);
    int refresh_status = -1;
    std::string refresh_err, refresh_list;
    Refresh(&refresh_status, &refresh_err, &refresh_list);
    // A file the reader refused is not replaced by the example's values the sheet holds: the save's
    // question is answered "Nein".
    const bool reader = c.refused && c.refusal == Refusal::Reader;
    const std::string script = Ok + Tab_Loads + Ok + Walk_Loads() + Tab_Connection + Ok + Walk_Connection() +
                               Walk_Print() + Ok + Tab_Resistance + Ok + Tab_Results + Ok + Tab_Connection + Ok +
                               Export_Button + Ok + Menu_End + Finish_Save + (reader ? "answer no\n" : Ok + Ok + Ok) +
                               Menu_End + Finish_Without_Saving;
    const Gui_Session_Result r = Run(script);
    EXPECT_EQ(Read_File(Input()), position) << r.err;
    Expect_Walked_Fields(Sheet_Record(Input()).r.print_control);
    const std::string problem = Between(refresh_err, "typverb_im: Eingabefehler: ", "; es wurde keine Liste geschrieben");
    // The reader's refusal: an input error, or a file that cannot be read at all (its line named in
    // brackets); the refresh run's words either way.
    const std::string not_readable = "die Eingabedatei kann nicht gelesen werden (";
    const std::string unread =
        problem.empty() ? Between(refresh_err, "typverb_im: " + not_readable, "); es wurde keine Liste geschrieben") : problem;
    const std::string unread_words = problem.empty() ? not_readable + unread + ")" : problem;
    // The joint's data check refuses in a box of its own, and the run names the joint not built.
    const std::string check = Between(refresh_err, "[Meldung]\n  ", "\n");
    const bool data_check = refresh_err.find("\ntypverb_im: der Anschluss kann aus den Eingabedaten nicht gebildet "
                                             "werden; es wurde keine Liste geschrieben\n") != std::string::npos;
    EXPECT_EQ(!problem.empty() || data_check || (reader && !unread.empty()), c.refused) << refresh_err;
    EXPECT_EQ(data_check, c.refused && c.refusal == Refusal::Data_Check) << refresh_err;
    if (c.refused) {
        // Refused alike: nothing listed, nothing exported, the export refused in the refresh run's
        // words, the input byte for byte as it was.
        EXPECT_EQ(refresh_status, 2);
        EXPECT_TRUE(refresh_list.empty());
        EXPECT_FALSE(std::filesystem::exists(List()));
        EXPECT_FALSE(std::filesystem::exists(dir + "/temp/V6-RO3VU#export.dat"));
        EXPECT_EQ(r.err.find("Die Daten wurden exportiert."), std::string::npos) << r.err;
        const std::string reason = data_check ? check : reader ? unread_words : problem;
        ASSERT_FALSE(reason.empty()) << refresh_err;
        const std::string exported = "Eingabefehler\n  Die Position kann so nicht exportiert werden:\n  " + reason + "\n";
        EXPECT_NE(r.err.find(exported), std::string::npos) << r.err;
    }
    if (c.refused && c.refusal == Refusal::Data_Check) {
        // The position is saved, as its refresh run reads it, and ends as the run ends: without a
        // list, which the sheet says in a box.
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("[Meldung] Liste ohne Ergebnis\n  Die Eingabedaten sind gespeichert, ihre Ausgabeliste "
                             "nicht:\n  der Anschluss kann aus den Eingabedaten nicht gebildet werden.\n"),
                  std::string::npos)
            << r.err;
        return;
    }
    if (reader) {
        // The sheet opened with the example's values and said why; the export said that the values
        // are not the file's; the save asked before replacing the file and, answered "Nein", kept it
        // and put nothing aside.
        const std::string input_name = "TV01_0" + std::to_string(c.sample) + ".INP";
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("[Meldung] Lesefehler\n  Die Eingabedaten können nicht gelesen werden!\n  " + unread + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("Eingabefehler\n  Die Position kann so nicht exportiert werden:\n  " + unread_words +
                             "\n  Diese Bearbeitung begann mit voreingestellten Werten, nicht mit denen der Datei; "
                             "exportiert wird erst, wenn sie gespeichert sind.\n"),
                  std::string::npos)
            << r.err;
        const size_t asked = r.err.find("[Frage] Eingabedatei nicht gelesen\n  Die Eingabedatei " + input_name +
                                        " konnte beim Öffnen nicht gelesen werden:\n  " + unread + "\n");
        EXPECT_NE(asked, std::string::npos) << r.err;
        EXPECT_NE(r.err.find("  Trotzdem speichern und beenden?\n  -> Nein\n", asked), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(Input() + ".ungelesen-1"));
        return;
    }
    if (!problem.empty()) {
        // Refused by the input check: told on opening, the export and the save refused.
        EXPECT_EQ(r.status, 0) << r.err;
        // A member that makes no joint is told on every page where the results would stand (not
        // in the error stream); any other reason in a box as the sheet opens.
        const Saved_Record input(Input());
        ASSERT_TRUE(input.read);
        const bool member = Find_TypV_IM_Member_Problem(&input.r).text == problem;
        for (const char *what : {"berechnet", "exportiert", "gespeichert"}) {
            if (member && std::string(what) == "berechnet") continue;
            EXPECT_NE(r.err.find(std::string("Eingabefehler\n  Die Position kann so nicht ") + what + " werden:\n  " +
                                 problem + "\n"),
                      std::string::npos)
                << what << "\n"
                << r.err;
        }
        return;
    }
    EXPECT_EQ(r.status, refresh_status) << r.err << "\n" << refresh_err;
    const std::string list = std::filesystem::exists(List()) ? Read_File(List()) : "";
    EXPECT_TRUE(list == refresh_list) << "the saved list is not the refresh run's";
    Expect_Export_Of_File_Values();
}

INSTANTIATE_TEST_SUITE_P(Fields, Position_Round_Trip, testing::ValuesIn(Round_Trip_Cases()),
                         [](const testing::TestParamInfo<Round_Trip_Case> &info) {
                             const Round_Trip_Case &t = info.param;
                             return t.form == File_Form::Own ? t.c.name : t.c.name + "_" + File_Form_Name(t.form);
                         });

}  // namespace

namespace {

// The radio of the first row of the connection page's catalogue table (row 10049 of the first sample).
const std::string First_Row_Radio = "click 20 277\n";

}  // namespace

// A catalogue row whose web weld the file gives as 6 mm where the catalogue's row 10049 has 4 mm is
// told on opening and kept; the engineer chooses the row in the table (its radio, already the
// selected one): the catalogue's values are taken, and the position is saved with a_w = 4 mm and
// computed as its refresh run computes it.
TEST_F(Sheet_Session, CatalogueRowOffTheCatalogueTakesItsValuesWhenChosen)
{
    Prepare(1);
    Replace_Line(Input(), " 10.000000 105.000000 0.000000 5.000000 4.000000\n",
                 " 10.000000 105.000000 0.000000 5.000000 6.000000\n");
    const Gui_Session_Result r = Run("answer ok\n" + First_Row_Radio + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_NE(r.err.find("Eingabefehler\n  Die Position kann so nicht berechnet werden:\n  laufende Nr. 10049 hat im "
                         "Katalog Kehlnaht a_w = 4 mm, die Eingabedatei nennt 6 mm\n"),
              std::string::npos)
        << r.err;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(saved.r.row.id, 10049);
    EXPECT_DOUBLE_EQ(saved.r.row.a_w, 4.0);
    const std::string list = Read_File(List());
    int status = -1;
    EXPECT_TRUE(list == Refresh_List(&status)) << "the sheet's list differs from the refresh run's";
    EXPECT_EQ(status, 1);
}

namespace {

// Sample 1's loads table (kind 2, one line a row): M and V of its first row; the column's name
// field.
const std::string M_1 = "click 210 251\n", V_1 = "click 290 251\n", Column_Name_Field = "click 150 520\n";
// Sample 1's lines that the cases give more digits than the fields show, or another spelling.
const std::string Loads_Line_1 = " -20000.000000 85000000.000000 95000.000000 ",
                  Print_Line = " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 0.000000\n",
                  Name_Line = " HE300B~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";

// Sample 1 with one text of its file replaced.
std::string Sample_1_With(const std::string &from, const std::string &to)
{
    std::string text = Read_File(PROJECT_DATA_DIR "/sample/TV01_01.INP");
    const size_t at = text.find(from);
    if (at == std::string::npos) return "";
    return text.replace(at, from.size(), to);
}

}  // namespace

// A field the focus passes through is no edit: its text, shown rounded, is not read back. A force of
// 95123.456789 N (shown 95.12 kN), a scale of 20.04 (shown 20.0), a tolerance of 2.54 % (shown 2.5)
// and a column named "HE 300 B" (the tables spell HE300B) are left with Return, Tab or a click
// elsewhere and saved: the file comes back byte for byte.
TEST_F(Sheet_Session, FieldsPassedThroughKeepTheFilesValues)
{
    const struct {
        const char *why;
        std::string from, to, steps;
    } cases[] = {
        {"force, Return", Loads_Line_1, " -20000.000000 85000000.000000 95123.456789 ", Tab_Loads + V_1 + "key Enter\n"},
        {"force, Tab", Loads_Line_1, " -20000.000000 85000000.000000 95123.456789 ", Tab_Loads + V_1 + "key Tab\n"},
        {"force, click elsewhere", Loads_Line_1, " -20000.000000 85000000.000000 95123.456789 ",
         Tab_Loads + V_1 + Tab_Connection},
        {"force, Return through the row", Loads_Line_1, " -20000.000000 85000000.000000 95123.456789 ",
         Tab_Loads + M_1 + "key Enter\nkey Enter\nkey Enter\nkey Esc\n"},
        {"scale, Return", Print_Line, " 1 1 1 1 3 20.040000 0 1 1 1 0 1 0 0 0.000000\n",
         Menu_Print_Control + Print_Scale + "key Enter\n" + Print_Ok},
        {"tolerance, Tab", Print_Line, " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 2.540000\n",
         Menu_Print_Control + Print_Tolerance + "key Tab\n" + Print_Ok},
        {"column name, Return", Name_Line, " HE~300~B~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n",
         Tab_Connection + Column_Name_Field + "key Enter\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Prepare(1);
        const std::string position = Sample_1_With(c.from, c.to);
        ASSERT_FALSE(position.empty());
        Write_File(Input(), position);
        const Gui_Session_Result r = Run(c.steps + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(Read_File(Input()), position) << r.transcript;
    }
}

// Sample 1 with a value of Lk 1 that the loads table shows rounded in kN or kNm, and another value
// of the row typed with Return, which takes the focus on: only the typed value is the engineer's.
// V = 95123.456789 N beside M typed as 100.6 kNm = 100 600 000 N mm; M = -8 375 517 236.298706 N mm
// (which divided by 10^6 and multiplied again is -8 375 517 236.298707) beside N typed as -25 kN =
// -25 000 N. The list is the refresh run's of the saved position, which ends with 1 (the list
// written), or with 2 where 8375 kNm leaves Lk 1 without a result (README, exit codes); the sheet
// says so in a box and ends alike.
TEST_F(Sheet_Session, ValueTypedBesideARoundedOneKeepsTheOthersDigits)
{
    const struct {
        const char *file_line, *field, *typed, *saved_line;
        int status;
    } cases[] = {{" -20000.000000 85000000.000000 95123.456789 ", "click 210 251\n", "100.6",
                  "\n -20000.000000 100600000.000000 95123.456789 0.000000 ", 1},
                 {" -20000.000000 -8375517236.298706 95000.000000 ", "click 130 251\n", "-25",
                  "\n -25000.000000 -8375517236.298706 95000.000000 0.000000 ", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Prepare(1);
        Write_File(Input(), Sample_1_With(Loads_Line_1, c.file_line));
        const Gui_Session_Result r = Run(Tab_Loads + Typed(c.field, c.typed) + Menu_End + Finish_Save + Ok);
        EXPECT_EQ(r.status, c.status) << r.err << r.transcript;
        const std::string saved = Read_File(Input());
        EXPECT_NE(saved.find(c.saved_line), std::string::npos) << saved;
        int status = -1;
        EXPECT_TRUE(Read_File(List()) == Refresh_List(&status)) << "the sheet's list differs from the refresh run's";
        EXPECT_EQ(status, c.status);
    }
}

// Sample 1 with its column parametrised as a U section (class 12, which the joint does not take):
// the sheet opens it with the input check's refusal, the engineer types M = 100.6 kNm in Lk 1 and
// looks at the connection page, where the column's class choice shows the U as it is. Building the
// page changes no class: the save is refused in the input check's words, as the file still names the
// U, and the file stays byte for byte (a class the page set to the first it offers, I, would have
// passed the check and been saved as the engineer's).
TEST_F(Sheet_Session, ColumnClassThePageDoesNotOfferIsKeptAsTheFileGaveIt)
{
    const std::string rolled = " 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 ",
                      upe = " 0 12 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 ";
    std::string position = Sample_1_With(rolled, upe);
    ASSERT_FALSE(position.empty());
    const size_t name = position.find(Name_Line);
    ASSERT_NE(name, std::string::npos);
    position.replace(name, Name_Line.size(), " " + std::string(39, '~') + "\n");
    Prepare(1);
    Write_File(Input(), position);
    const Gui_Session_Result r = Run(Ok + Tab_Loads + Typed(M_1, "100.6") + Tab_Connection + Menu_End + Finish_Save + Ok +
                                     Menu_End + Finish_Without_Saving + Ok);
    EXPECT_NE(r.err.find("Die Position kann so nicht gespeichert werden:\n  St\xC3\xBCtze: Profilform = 12 (zul\xC3\xA4ssig: "),
              std::string::npos)
        << r.err << r.transcript;
    EXPECT_TRUE(Read_File(Input()) == position) << Read_File(Input()).substr(0, 400);
}

// Sample 1 as other programs and older versions write it, opened, every register looked at and
// saved with no edit: the file comes back byte for byte, and the list is the refresh run's (for the
// file without the annex entry with its line that the position names no set).
TEST_F(Sheet_Session, UneditedSaveKeepsTheFilesForm)
{
    for (const File_Form form : {File_Form::CR_LF, File_Form::No_Last_Newline, File_Form::No_Annex_Entry,
                                 File_Form::Lines_Around_Entry, File_Form::Version_0}) {
        SCOPED_TRACE(File_Form_Name(form));
        Prepare(1);
        const std::string position = In_File_Form(original, form);
        ASSERT_FALSE(position.empty());
        Write_File(Input(), position);
        const Gui_Session_Result r =
            Run(Tab_Loads + Tab_Connection + Tab_Resistance + Tab_Results + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_TRUE(Read_File(Input()) == position) << Read_File(Input());
        const std::string list = Read_File(List());
        int status = -1;
        EXPECT_TRUE(list == Refresh_List(&status)) << "the sheet's list differs from the refresh run's";
        EXPECT_EQ(status, 1);
        EXPECT_EQ(Convert_CP850_To_UTF8(list).find("kein Eintrag ACTIV_NADNAME") != std::string::npos,
                  form == File_Form::No_Annex_Entry);
    }
}

// Sample 1 as another program or an older version writes it, with M of Lk 1 typed as 100.6 kNm: the
// save says what of the file's form goes before it writes. Answered yes, the position is the
// program's own: sample 1 as the program writes it with M = 100 600 000 N mm; answered no (the
// default), the file stays as it was and the sheet goes on.
TEST_F(Sheet_Session, EditedSaveOfAnotherFormSaysSoFirst)
{
    const std::string own = Sample_1_With(Loads_Line_1, " -20000.000000 100600000.000000 95000.000000 ");
    const struct {
        File_Form form;
        const char *line;
    } cases[] = {
        {File_Form::CR_LF, "Ihre Zeilen enden mit CR LF; gespeichert enden sie mit LF allein."},
        {File_Form::Version_0, "Sie hat das Format der Version 0; gespeichert erhält sie das der Version 1 (mit der "
                               "Zeile des Überstandsfilters)."},
        {File_Form::No_Annex_Entry, "Sie nennt keinen Parametersatz des nationalen Anhangs (kein Eintrag "
                                    "ACTIV_NADNAME); gespeichert nennt sie den Parametersatz, mit dem diese "
                                    "Bearbeitung rechnet."},
        {File_Form::Lines_Around_Entry, "Was nach dem Datensatz steht (Leerzeilen, weiterer Text, das Zeilenende am "
                                        "Schluss), wird nicht übernommen: gespeichert folgt ihm allein der Eintrag "
                                        "ACTIV_NADNAME."},
        {File_Form::No_Last_Newline, "Was nach dem Datensatz steht (Leerzeilen, weiterer Text, das Zeilenende am "
                                     "Schluss), wird nicht übernommen: gespeichert folgt ihm allein der Eintrag "
                                     "ACTIV_NADNAME."},
    };
    for (const auto &c : cases) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(File_Form_Name(c.form)) + (yes ? " yes" : " no"));
            Prepare(1);
            const std::string position = In_File_Form(original, c.form);
            Write_File(Input(), position);
            const Gui_Session_Result r = Run(Tab_Loads + Typed(M_1, "100.6") + Menu_End + Finish_Save +
                                             (yes ? "answer yes\n" : "answer no\n" + Menu_End + Finish_Without_Saving));
            EXPECT_EQ(r.status, yes ? 1 : 0) << r.err << r.transcript;
            EXPECT_NE(r.err.find("[Frage] Eingabedatei in anderer Form\n  Die Eingabedatei TV01_01.INP ist nicht so "
                                 "geschrieben, wie dieses Programm sie schreibt:\n  " +
                                 std::string(c.line) + "\n"),
                      std::string::npos)
                << r.err;
            EXPECT_TRUE(Read_File(Input()) == (yes ? own : position)) << Read_File(Input());
        }
    }
}

// Sample 1 with more text after its annex entry than a position holds in memory (1 MiB and one
// byte): saved with no edit, the file's bytes cannot be written back, so the save says that the
// text after the record goes before it writes. Answered no, the file stays byte for byte; answered
// yes, the position is sample 1 as the program writes it.
TEST_F(Sheet_Session, TextAfterTheRecordTooLongToHoldIsToldBeforeTheSave)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Prepare(1);
        const std::string position = With_Text_Beyond_The_Reader(original);
        Write_File(Input(), position);
        const Gui_Session_Result r = Run(Tab_Loads + Menu_End + Finish_Save +
                                         (yes ? "answer yes\n" : "answer no\n" + Menu_End + Finish_Without_Saving));
        EXPECT_EQ(r.status, yes ? 1 : 0) << r.err << r.transcript;
        EXPECT_NE(r.err.find("[Frage] Eingabedatei in anderer Form\n  Die Eingabedatei TV01_01.INP ist nicht so "
                             "geschrieben, wie dieses Programm sie schreibt:\n  Was nach dem Datensatz steht (mehr "
                             "als 1 MiB), wird nicht übernommen: gespeichert folgt ihm allein der Eintrag "
                             "ACTIV_NADNAME.\n"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(Read_File(Input()) == (yes ? original : position));
    }
}
