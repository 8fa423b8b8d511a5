// A catalogue row the connection page cannot offer as a choice is the position's until the engineer
// picks an entry: a row of four bolts a row at a column (whose arrangement choice offers two bolts a
// row alone) or an arrangement code of another kind than the catalogue's row. Whatever the engineer
// looks at, clicks and leaves, and wherever the focus goes, the position is saved byte for byte as
// its file holds it and ends as its refresh run ends: refused, without a list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "typv_session_fixture.h"

namespace {

// The connection page's series choice (under the heading of a beam-to-column joint) and its overhang
// filter's choice.
const std::string Series_Choice = "click 110 247\n", Overhang_Choice = "click 450 130\n";
const std::string Ok = "answer ok\n";

class Kept_Choice : public Catalogue_Sheet_Session {};

// The row of a catalogue id as the table of the record's grade and bolt class holds it.
void Take_Row(TypV_IM_Record &r, int id)
{
    r.row.id = id;
    ASSERT_EQ(Load_TypV_IM_Row(&r.row, r.grade_index, r.bolt_class_index), 0);
}

}  // namespace

// Sample 4 with row 10598 (HEA240, M20, code 20: four and two bolts a row; S355, 8.8) and sample 1
// with row 11445 (HEB340, M24, code 11: four bolts a row; S235, 10.9), which the joint's data check
// refuses at a column; sample 4 with its row 10062 named with code 21 and sample 1 with its row
// 10049 named with code 11 (both code 1 and 0 in the catalogue), which the input check refuses. On
// the connection page the engineer clicks the series choice and leaves it with Esc, Tab or Return
// (which opens the height choice, closed again by the click on "Ende"), clicks the column's
// "Profilname" and presses Tab, looks at the resistances and comes back, or leaves the overhang
// filter's list with Return (the round trip walks these positions through every field); then
// "Ende" with saving. The input stays byte for byte; a position the data check refuses is saved
// and ends with 2 as its refresh run, one the input check refuses is not saved (the sheet says so)
// and the session ends without saving; no list is written.
TEST_F(Kept_Choice, RowTheChoiceDoesNotOfferIsSavedAsTheFileHoldsIt)
{
    const struct {
        const char *name;
        int sample;
        void (*change)(TypV_IM_Record &);
        bool data_check;  // refused by the joint's data check, else by the input check
        int name_field_y;  // the column's "Profilname" field
    } positions[] = {
        {"sample 4, row 10598", 4, [](TypV_IM_Record &r) { Take_Row(r, 10598); }, true, 521},
        {"sample 1, row 11445", 1, [](TypV_IM_Record &r) { Take_Row(r, 11445); }, true, 521},
        {"sample 4, row 10062 with code 21", 4, [](TypV_IM_Record &r) { r.row.code = 21; }, false, 467},
        {"sample 1, row 10049 with code 11", 1, [](TypV_IM_Record &r) { r.row.code = 11; }, false, 467},
    };
    for (const auto &p : positions) {
        const struct {
            const char *why;
            std::string steps;
        } steps[] = {
            {"series, Esc", Series_Choice + "key Esc\n"},
            {"series, Tab", Series_Choice + "key Tab\n"},
            {"series, Return", Series_Choice + "key Enter\n"},
            {"Profilname, Tab", "click 200 " + std::to_string(p.name_field_y) + "\nkey Tab\n"},
            {"another register", Tab_Resistance + Ok + Tab_Connection + Ok},
            {"overhang filter, Return", Overhang_Choice + "key Enter\n"},
        };
        for (const auto &s : steps) {
            SCOPED_TRACE(std::string(p.name) + ": " + s.why);
            Prepare(p.sample);
            const std::string position =
                Changed_Position(PROJECT_DATA_DIR "/sample/TV01_0" + std::to_string(p.sample) + ".INP", p.change);
            ASSERT_FALSE(position.empty());
            Write_File(Input(), position);
            const Gui_Session_Result r =
                Run(Ok + s.steps + Menu_End + Finish_Save + Ok + Ok + Menu_End + Finish_Without_Saving);
            EXPECT_EQ(Read_File(Input()), position) << r.transcript;
            EXPECT_EQ(r.status, p.data_check ? 2 : 0) << r.err << r.transcript;
            EXPECT_FALSE(std::filesystem::exists(List()));
            if (!p.data_check) {
                EXPECT_NE(r.err.find("Eingabefehler\n  Die Position kann so nicht gespeichert werden:\n"),
                          std::string::npos)
                    << r.err;
            }
        }
        // The refresh run refuses the position alike: it ends with 2 and writes no list.
        EXPECT_EQ(Run_Refresh().status, 2) << p.name;
        EXPECT_FALSE(std::filesystem::exists(List())) << p.name;
    }
}

// The overhang filter's list left with Return opens the next field of the page, the series choice;
// the first click on "Ende" closes that list without choosing and ends the session (the finish
// dialog comes at once): samples 1, 3 and 4, saved with no edit, come back byte for byte.
TEST_F(Kept_Choice, FirstClickOnEndAfterTheOverhangListActs)
{
    for (const int sample : {1, 3, 4}) {
        SCOPED_TRACE(sample);
        Prepare(sample);
        const Gui_Session_Result r = Run(Overhang_Choice + "key Enter\n" + Menu_End + Finish_Save + Ok + Ok);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(Read_File(Input()), original);
        EXPECT_TRUE(std::filesystem::exists(List()));
    }
}
