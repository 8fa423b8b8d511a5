// A scripted session on the loads page of a small position (the typed beam-to-column joint, load
// cases in statics): the engineer edits values, appends, duplicates and deletes rows and imports a
// text file through the page's import button; on a typed splice's page the desktop component's
// forces come in through the stand-in force-pick tool. The cases taken back and compacted, as the program
// does before it computes, hold exactly those combinations in N and N mm. Screenshots of the
// empty, filled, edited and imported pages against goldens.
#include "joint/loads_editor.h"

#include "gui/px.h"
#include "keyword_dialog_session.h"
#include "loads_desktop.h"
#include "support/files.h"
#include "support/golden.h"
#include "toolkit/import_buttons.h"
#include "toolkit/labels.h"
#include "widgets/sheet_table.h"
#include "widgets/view_area.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr Loads_Page_Layout TYPED_JOINT = {0, 0, 0, 0, 3};
constexpr Loads_Page_Layout TYPED_SPLICE = {0, 0, 1, 0, 3};
constexpr int PAGE_Y = 50;             // the table's top is 70 lower, rows 22 high
constexpr int TABLE_TOP = PAGE_Y + 70;
constexpr int IMPORT_BUTTON_W = 51;

// Screen points of row k (from 1): its number fields N, M, V and label, each 10 below the row's
// top and from x 47 in steps of 82; its delete (x 5…19) and duplicate (24…42) buttons and the
// append button (8…43) of the row after the last, 2 above the row's top.
int Row_Top(int k) { return TABLE_TOP + 22 * (k - 1); }
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Field(int k, int column) { return Click(LOADS_FIELD_LEFT + 12 + column * LOADS_FIELD_PITCH, Row_Top(k) + 12); }
std::string Delete_Row(int k) { return Click(12, Row_Top(k) + 5); }
std::string Duplicate_Row(int k) { return Click(33, Row_Top(k) + 5); }
std::string Append_After(int rows) { return Click(25, Row_Top(rows + 1) + 5); }
// A click on nothing ends a field's edit.
const std::string Nowhere = Click(300, 470);
std::string Type_Into(int k, int column, const std::string& text)
{
    return Field(k, column) + "type \"" + text + "\"\n" + Nowhere;
}

struct Expected_Case {
    const char* label;
    double n, m, v;  // N, N mm, N at b1
};

std::string Trimmed(const char* label)
{
    std::string s = label;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The active array holds exactly these cases: label, N, M and V at b1, every other value zero.
void Expect_Cases(const Load_Cases_Record& record, const std::vector<Expected_Case>& expected)
{
    ASSERT_EQ(record.count, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const Load_Case_Row_Record& c = record.section_cases[i];
        EXPECT_EQ(Trimmed(c.label), expected[i].label) << i;
        EXPECT_NEAR(c.values[0], expected[i].n, 1e-6) << i;
        EXPECT_NEAR(c.values[1], expected[i].m, 1e-3) << i;
        EXPECT_NEAR(c.values[2], expected[i].v, 1e-6) << i;
        for (int k = 3; k < LOAD_CASE_VALUE_COUNT; ++k) EXPECT_EQ(c.values[k], 0.0) << i << " " << k;
    }
}

class Loads_Session : public Keyword_Dialog_Session {
protected:
    int area = -1, import_x = 0;
    Loads_Page_Layout layout = TYPED_JOINT;
    int on = 1;
    Load_Cases_Record record{};

    void SetUp() override
    {
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        Start("");
        Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1);
        area = Create_View_Area(0, 0, 639, 479, 0, 0);
    }
    void TearDown() override
    {
        if (Current_Loads_Table >= 0) Set_Load_Cases_From_Table(&record);
        Free_Load_Cases(&record);
        Delete_All_View_Areas();
        unsetenv("EXEC");
        Keyword_Dialog_Session::TearDown();
    }
    // The page: the text-file import button over the connection table in statics (kind 4).
    void Build_Page(void)
    {
        Clear_View_Area(area);
        Begin_View_Area_Output(area);
        Set_View_Area_Color(area, Nearest_Color_Index(255, 255, 255));
        const int w = Add_File_Import_Button(10, 28, "Schnittgrößen importieren aus", 1, &Loads_Text_Import_Request, &on);
        import_x = 10 + w - IMPORT_BUTTON_W + IMPORT_BUTTON_W / 2;
        Show_Loads_Page_Connection(&record, &layout, 1, area, 0, PAGE_Y);
        Activate_Loads_Table_Connection(1);
        Update_View_Area(area);
        Activate_Prop_Sheet();
    }
    // One user action a step, as the program's loop serves them: the page drawn, the event to the
    // editor; one that is not the table's goes to the page's buttons and the request it sets is
    // served at once.
    void Run(const std::vector<std::string>& steps)
    {
        std::string script;
        for (const std::string& s : steps) script += s;
        Use(script);
        for (size_t i = 0; i < steps.size(); ++i) {
            Build_Page();
            if (Handle_Loads_Page_Result() == 0) {
                Handle_View_Area_Event(area);
                Handle_Loads_Page_Result();
            }
        }
    }
};

} // namespace

TEST_F(Loads_Session, EditCopyDeleteImportAndTakeBack)
{
    Init_Load_Cases(&record, 2, LOAD_KIND_SECTION_STATICS);
    std::strcpy(record.section_cases[0].label, "Eigengewicht");
    record.section_cases[0].values[1] = 150.0e6;
    record.section_cases[0].values[2] = 80.0e3;
    std::strcpy(record.section_cases[1].label, "Wind links");
    record.section_cases[1].values[0] = -20.0e3;
    record.section_cases[1].values[1] = -40.0e6;
    record.section_cases[1].values[2] = 15.0e3;
    for (int to = 1; to < 3; ++to) Convert_Load_Cases(&record, 0, to);
    Build_Page();

    const std::string fixture = Scratch_Copy_Of_Test_Data("loads_good.txt");
    Run({
        "screenshot loads_filled\n" + Type_Into(1, 1, "175"),  // M of row 1: 150 → 175 kNm
        Append_After(2),                                      // row 3, blank
        Type_Into(3, 0, "-12.5"),
        Type_Into(3, 1, "60"),
        Type_Into(3, 2, "25"),
        Type_Into(3, 3, "Schnee Überlast"),
        Duplicate_Row(1),                                     // row 2: a copy of row 1
        Delete_Row(3),                                        // "Wind links", now the third
        Append_After(3),                                      // row 4 stays empty
        "screenshot loads_edited\n" + Click(import_x, 30) +   // the text import: question, file name
            "key Enter\nclick 200 232\ntype \"" + fixture + "\"\nkey Enter\nclick 505 280\n",
        "screenshot loads_imported\n" + Type_Into(7, 3, "Verkehr"),  // the third imported row named
        // A label typed shorter than its field keeps the field's 40 characters: a longer one
        // typed afterwards is taken whole, not cut to the length of the first.
        Type_Into(3, 3, "Schnee Überlast auf Vordach"),
    });
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/loads_filled.png", "loads_filled"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/loads_edited.png", "loads_edited"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/loads_imported.png", "loads_imported"));

    ASSERT_EQ(Set_Load_Cases_From_Table(&record), 1);
    EXPECT_EQ(record.count, 7);  // four rows edited (the last empty), three imported
    Compact_Load_Cases(&record);
    // The imported rows in kN and kNm: N 10, M 250, V 40 is 10,000 N, 250,000,000 N mm, 40,000 N.
    const std::vector<Expected_Case> expected = {
        {"Eigengewicht", 0.0, 175.0e6, 80.0e3},
        {"Eigengewicht", 0.0, 175.0e6, 80.0e3},
        {"Schnee Überlast auf Vordach", -12.5e3, 60.0e6, 25.0e3},  // typed on the sheet, kept as UTF-8
        {"Wind links", 10.0e3, 250.0e6, 40.0e3},
        {"Schnee", 12.5e3, 300.0e6, 45.0e3},
        {"Verkehr", -5.0e3, 100.0e6, 20.0e3},
    };
    Expect_Cases(record, expected);
    // The table wrote the active array alone: the node and plane arrays keep the two cases they
    // held (not the 175 kNm typed into the table), and the rows the count added are blank.
    for (const Load_Case_Row_Record* other : {record.node_cases, record.plane_cases}) {
        EXPECT_EQ(Trimmed(other[0].label), "Eigengewicht");
        EXPECT_EQ(other[0].values[1], 150.0e6);
        EXPECT_EQ(Trimmed(other[1].label), "Wind links");
        for (int k = 2; k < 7; ++k) EXPECT_TRUE(Is_Load_Case_Row_Blank(other[k])) << k;
    }
    EXPECT_EQ(record.kind, LOAD_KIND_SECTION_STATICS);

    // The position's loads written at the end hold exactly these combinations: the label in the
    // files' cp850 (Ü is 0x9A, blanks written as '~'), and read back the same cases again.
    const std::string path = Tmp_Dir() + "/loads_session_position.txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(Write_Load_Cases(out, &record), 0);
    std::fclose(out);
    EXPECT_NE(Read_File(path).find("Schnee~\x9A" "berlast~auf~Vordach"), std::string::npos);
    Load_Cases_Record back{};
    Init_Load_Cases(&back, 1, LOAD_KIND_SECTION);
    FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Load_Cases(in, &back), 0);
    std::fclose(in);
    EXPECT_EQ(back.kind, LOAD_KIND_SECTION_STATICS);
    Expect_Cases(back, expected);
    Free_Load_Cases(&back);
}

// The page of a new position: its single empty case as one empty row. With that row deleted the
// table has none; taken back it is a single empty case, which compaction keeps (the count never
// drops below one).
TEST_F(Loads_Session, EmptyPage)
{
    Init_Load_Cases(&record, 0, LOAD_KIND_SECTION_STATICS);
    Build_Page();
    Run({"screenshot loads_empty\n" + Delete_Row(1)});
    EXPECT_EQ(Get_Sheet_Table_Row_Count(Current_Loads_Table), 0);
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/loads_empty.png", "loads_empty"));
    ASSERT_EQ(Set_Load_Cases_From_Table(&record), 1);
    EXPECT_EQ(record.count, 1);
    EXPECT_EQ(Trimmed(record.section_cases[0].label), "");
    Compact_Load_Cases(&record);
    EXPECT_EQ(record.count, 1);
}

// The typed beam splice's page imports from the desktop component through the stand-in force-pick
// tool, as the page's component button asks for it (the button itself is there only when the
// tool is installed): its one cut gives N 10 kN, V 20 kN, M 30 kNm and N −5 kN, V −15 kN,
// M −25 kNm at b1 as "Import Lk 1" and "Import Lk 2" after the case already there; taken back
// they are 10,000 N, 30,000,000 N mm, 20,000 N and −5,000 N, −25,000,000 N mm, −15,000 N.
TEST_F(Loads_Session, ComponentImport)
{
    Desktop desktop("loads_session_component");
    desktop.Tool("Forcepick", "Forcepick.res", Test_Data_Path("forcepick_one_cut.res"));
    for (const char* picture : {"EC3_anschlusslasten_typv.bmp", "EC3_anschlusslasten_typv_1_pic.bmp", "ZazGrImportButton.bmp"})
        std::filesystem::copy_file(PROJECT_DATA_DIR "/exec/" + std::string(picture), desktop.exec + "/" + picture);
    layout = TYPED_SPLICE;
    Init_Load_Cases(&record, 1, LOAD_KIND_SECTION_STATICS);
    std::strcpy(record.section_cases[0].label, "Eigengewicht");
    record.section_cases[0].values[1] = 150.0e6;
    record.section_cases[0].values[2] = 80.0e3;
    Build_Page();
    Loads_Component_Import_Request = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Handle_Loads_Page_Result(), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Loads_Component_Import_Request, 0);
    Build_Page();
    ASSERT_TRUE(Screen_Canvas().write_png(Tmp_Dir() + "/loads_component.png"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/loads_component.png", "loads_component"));

    ASSERT_EQ(Set_Load_Cases_From_Table(&record), 1);
    Compact_Load_Cases(&record);
    const std::vector<Expected_Case> expected = {
        {"Eigengewicht", 0.0, 150.0e6, 80.0e3},
        {"Import Lk 1", 10.0e3, 30.0e6, 20.0e3},
        {"Import Lk 2", -5.0e3, -25.0e6, -15.0e3},
    };
    Expect_Cases(record, expected);
    std::remove((desktop.position + ".EXP").c_str());
}
