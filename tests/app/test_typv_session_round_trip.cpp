// A position opened in the sheet, every register looked at and saved with no edit is the position
// its file holds, over the fields of the position file: the input comes back byte for byte, the list
// is the refresh run's byte for byte and both end alike, and the export hands on the file's values;
// a position that the input check refuses is refused by both in the same words, and nothing is
// written. The positions are made from the four samples, one field changed in each.
#include <gtest/gtest.h>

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

// The connection page's export button.
const std::string Export_Button = "click 684 92\n";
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

class Position_Round_Trip : public Sheet_Session, public testing::WithParamInterface<Position_Case> {
protected:
    static void SetUpTestSuite()
    {
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        setenv("ZEB_PRIVATE_DATAPATH", PROJECT_DATA_DIR "/private", 1);
        Init_ZEB_Stdio();
        ASSERT_EQ(Read_TypV_IM_Catalogue_From(PROJECT_DATA_DIR "/private"), 0);
    }
    static void TearDownTestSuite() { Free_TypV_IM_Catalogue(); }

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

// Opened, every register looked at (the loads, the connection, the resistances, the results), the
// joint exported and the position saved with no edit.
TEST_P(Position_Round_Trip, SavedUneditedAsTheFileAndTheRefreshRun)
{
    const Position_Case &c = GetParam();
    Prepare(c.sample);
    const std::string position = Make_Position(c);
    ASSERT_FALSE(position.empty());
    Write_File(Input(), position);
    int refresh_status = -1;
    std::string refresh_err, refresh_list;
    Refresh(&refresh_status, &refresh_err, &refresh_list);
    const std::string script = Ok + Tab_Loads + Ok + Tab_Connection + Ok + Tab_Resistance + Ok + Tab_Results + Ok +
                               Tab_Connection + Ok + Export_Button + Ok + Menu_End + Finish_Save + Ok + Ok + Ok +
                               Menu_End + Finish_Without_Saving;
    const Gui_Session_Result r = Run(script);
    EXPECT_EQ(Read_File(Input()), position) << r.err;
    const std::string problem = Between(refresh_err, "typverb_im: Eingabefehler: ", "; es wurde keine Liste geschrieben");
    EXPECT_EQ(!problem.empty(), c.refused) << refresh_err;
    if (!problem.empty()) {
        // Refused alike: told on opening, the export and the save refused, in the refresh run's words.
        EXPECT_EQ(refresh_status, 2);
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
        EXPECT_TRUE(refresh_list.empty());
        EXPECT_FALSE(std::filesystem::exists(List()));
        EXPECT_FALSE(std::filesystem::exists(dir + "/temp/V6-RO3VU#export.dat"));
        return;
    }
    EXPECT_EQ(r.status, refresh_status) << r.err << "\n" << refresh_err;
    const std::string list = std::filesystem::exists(List()) ? Read_File(List()) : "";
    EXPECT_TRUE(list == refresh_list) << "the saved list is not the refresh run's";
    Expect_Export_Of_File_Values();
}

INSTANTIATE_TEST_SUITE_P(Fields, Position_Round_Trip, testing::ValuesIn(Position_Cases()),
                         [](const testing::TestParamInfo<Position_Case> &info) { return info.param.name; });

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
