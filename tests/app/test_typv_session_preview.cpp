// The sheet's preview lists what a refresh run lists, in whole sessions on the sample positions:
// the list the preview writes of a position is byte for byte the list a refresh run writes of the
// same position as its file holds it, unchanged, after a column taken from the profile table, and
// with column sizes a file gives within the table's tolerance.
#include <gtest/gtest.h>

#include <string>

#include "typv_session_fixture.h"

namespace {

// The connection page of a beam-to-column sample: the column's name field (while the column is
// from the tables).
const std::string Column_Name = "click 230 511\n";
// The fourth sample's column line: HE 400 B as a file written from the profile table holds it (the
// table keeps cm in single floats: its t_f of 2.4 cm is 24.0000010 mm to six decimals).
const std::string Sample_4_Column = " 1 5 400.000000 13.500000 300.000000 24.000001 300.000000 24.000001 1 27.000000";

class Sheet_Preview : public Sheet_Session {
protected:
    // The list the sheet's preview writes ("Vorschau", its viewer closed) after the edits: the
    // script ends there, and the program with it (code 3), which leaves the list beside the input
    // as the preview wrote it.
    std::string Preview_List(const std::string &edits)
    {
        const Gui_Session_Result r = Run(edits + Menu_Preview + "key Esc\n");
        EXPECT_EQ(r.status, 3) << r.err << r.transcript;
        EXPECT_NE(r.transcript.find("view " + stem + ".pdf"), std::string::npos) << r.transcript;
        return Read_File(List());
    }
};

}  // namespace

// Each sample opened and previewed without an edit: the preview's list is the refresh run's. The
// fourth sample's column flange gives m = (w - t_wc)/2 - 0.8·r_c = (110 - 13.5)/2 - 0.8·27 = 26.65 mm
// (EN 1993-1-8 Figure 6.8), listed as 26.7 mm by both.
TEST_F(Sheet_Preview, EachSamplePreviewsAsTheRefreshRunLists)
{
    for (int file_id = 1; file_id <= 4; ++file_id) {
        SCOPED_TRACE(file_id);
        Prepare(file_id);
        const std::string preview = Preview_List("");
        ASSERT_FALSE(preview.empty());
        int status = -1;
        EXPECT_TRUE(preview == Refresh_List(&status)) << "the preview differs from the refresh run's list";
        EXPECT_EQ(status, 1);
        if (file_id == 4) {
            EXPECT_NE(preview.find("m = 26.7 mm"), std::string::npos);
        }
    }
}

// The fourth sample's column chosen anew from the profile table as HE450B and previewed; the same
// edit saved and the saved position computed by a refresh run: the two lists are the same. The
// saved column is HE 450 B as EN 10365 gives it (h = 450, b = 300, t_w = 14, t_f = 26, r = 27 mm)
// to the file's six decimals.
TEST_F(Sheet_Preview, ColumnFromTheTablePreviewsAsItsSavedPositionLists)
{
    const std::string edit = Typed(Column_Name, "HE450B");
    Prepare(4);
    const std::string preview = Preview_List(edit);
    ASSERT_FALSE(preview.empty());
    Prepare(4);
    const Gui_Session_Result r = Run(edit + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    const Saved_Record saved(Input());
    ASSERT_TRUE(saved.read);
    EXPECT_EQ(Trimmed(saved.r.column.Name), "HE450B");
    const struct {
        double value, table;
    } sizes[] = {{saved.r.column.H, 450},    {saved.r.column.B_FO, 300}, {saved.r.column.T_W, 14},
                 {saved.r.column.T_FO, 26},  {saved.r.column.T_FU, 26},  {saved.r.column.R, 27}};
    for (const auto &s : sizes) EXPECT_NEAR(s.value, s.table, 2e-6);
    int status = -1;
    EXPECT_TRUE(preview == Refresh_List(&status)) << "the preview differs from the saved position's list";
    EXPECT_EQ(status, 1);
}

// A file whose HE 400 B has t_f = 24.004 mm (within the 0.01 mm a refresh run accepts of the
// table's 24 mm, as another program may write it) is previewed with the file's 24.004 mm, as the
// refresh run computes it, and saved without an edit byte for byte as the file was.
TEST_F(Sheet_Preview, ColumnSizesWithinTheTableToleranceStayTheFiles)
{
    const std::string column = " 1 5 400.000000 13.500000 300.000000 24.004000 300.000000 24.004000 1 27.000000";
    Prepare(4);
    Replace_Line(Input(), Sample_4_Column, column);
    const std::string preview = Preview_List("");
    int status = -1;
    EXPECT_TRUE(preview == Refresh_List(&status)) << "the preview differs from the refresh run's list";
    EXPECT_EQ(status, 1);
    Prepare(4);
    Replace_Line(Input(), Sample_4_Column, column);
    const std::string file = Read_File(Input());
    const Gui_Session_Result r = Run(Tab_Results + Menu_End + Finish_Save);
    EXPECT_EQ(r.status, 1) << r.err << r.transcript;
    EXPECT_EQ(Read_File(Input()), file);
}
