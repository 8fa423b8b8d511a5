// The print settings' cancel in whole sessions: the break button and Esc leave the print control
// as it stood when the dialog opened, whatever was typed or clicked in it; only OK takes it. The
// first sample with the moment of its first combination raised until its largest utilisation is
// 1.001 and fails; a tolerance of 2 % typed and withdrawn must not carry it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/verdict_lines.h"
#include "typv_session_fixture.h"

namespace {

// The print settings (from 1280 x 1024): the tolerance, the result mode "minimal", cancel.
const std::string Print_Tolerance = "click 683 736\n", Print_Minimal = "click 506 531\n",
                  Print_Cancel = "click 485 785\n";
const std::string Esc = "key Esc\n";

// The first sample's first combination (N = -20 kN, M = 85 kNm, V = 95 kN, U_max 0.851) with its
// moment raised to 100.33 kNm: the bending of Lk 1 governs with U = 1.001 and fails.
const std::string Lk_1 = "-20000.000000 85000000.000000 95000.000000 ",
                  Lk_1_Raised = "-20000.000000 100330000.000000 95000.000000 ";

// Line n (from 1) of text, without its line feed.
std::string Line(const std::string &text, int n)
{
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
    }
    return line;
}

const std::string Failing = "max U = 1.001  >  1  " + Listed_Not_Ok;

}  // namespace

// A tolerance of 2 typed in the print settings and withdrawn, by the break button or Esc, the
// typed value confirmed with Enter or Tab or left in its field: the position is saved as it was
// read (line 38, the print control, unchanged: tolerance 0), the settings opened again and left
// with OK change nothing, and the list fails the joint ("nicht ok", no tolerance). OK takes the 2 %:
// line 38 ends in 2.000000 and the list carries the joint by it.
TEST_F(Sheet_Session, PrintSettingsCancelLeavesTheTolerance)
{
    const struct {
        const char *name;
        std::string keys;   // after the tolerance's field is clicked
        bool taken;
    } cases[] = {
        {"2, cancel", "type \"2\"\n" + Print_Cancel, false},
        {"2, Enter, cancel", "type \"2\"\nkey Enter\n" + Print_Cancel, false},
        {"2, Tab, cancel", "type \"2\"\nkey Tab\n" + Print_Cancel, false},
        {"2, Esc", "type \"2\"\n" + Esc + Esc, false},
        {"2, Enter, Esc", "type \"2\"\nkey Enter\n" + Esc, false},
        {"2, Tab, Esc", "type \"2\"\nkey Tab\n" + Esc, false},
        {"2, OK", "type \"2\"\n" + Print_Ok, true},
        {"2, Tab, OK", "type \"2\"\nkey Tab\n" + Print_Ok, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(1);
        Replace_Line(Input(), Lk_1, Lk_1_Raised);
        const std::string opened = Read_File(Input());
        ASSERT_EQ(Line(opened, 38), " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 0.000000");
        const Gui_Session_Result r = Run(Menu_Print_Control + Print_Tolerance + c.keys +
                                         (c.taken ? "" : Menu_Print_Control + Print_Ok) + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        const std::string saved = Read_File(Input());
        const std::string list = Read_File(List());
        if (c.taken) {
            EXPECT_EQ(Line(saved, 38), " 1 1 1 1 3 0.000000 0 1 1 1 0 1 0 0 2.000000");
            EXPECT_NE(list.find("max U = 1.001  >  1  " + Listed_Mark(true, true, "2")), std::string::npos) << list;
            EXPECT_NE(list.find("Nachweis erbracht\xCE{C 768}\xCEr  (2% Toleranz)"), std::string::npos);
        } else {
            EXPECT_EQ(Line(saved, 38), Line(opened, 38));
            EXPECT_EQ(saved, opened);
            EXPECT_NE(list.find(Failing), std::string::npos) << list;
            EXPECT_NE(list.find("Tragf\x84higkeit nicht gew\x84hrleistet !!"), std::string::npos);
            EXPECT_EQ(list.find("Toleranz)"), std::string::npos);
        }
    }
}

// "minimal" clicked in the fourth sample's print settings and withdrawn (break button, Esc): the
// position is saved with its tabular list (result mode 3) as it was read; OK takes "minimal" (0).
TEST_F(Sheet_Session, PrintSettingsCancelLeavesTheResultMode)
{
    const struct {
        const char *name;
        std::string end;
        int mode;
    } cases[] = {{"cancel", Print_Cancel, 3}, {"Esc", Esc, 3}, {"OK", Print_Ok, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(4);
        const Gui_Session_Result r = Run(Menu_Print_Control + Print_Minimal + c.end + Menu_End + Finish_Save);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_EQ(saved.r.print_control.result_mode, c.mode);
        if (c.mode == 3) {
            EXPECT_EQ(Read_File(Input()), original);
        }
    }
}
