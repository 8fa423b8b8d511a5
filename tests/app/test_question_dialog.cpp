// The finish dialog and the question box on a scripted 640 x 480 screen.
//
// Finish dialog: view area 240 x 70 (the smaller of 640 and 280, less 40), sheet 260 x 155 at the
// screen centre: from (190, 163) to (449, 317); break at (220, 289), OK at (399, 289); the area
// from (200, 203), its radios at area (40, 38) and (40, 56).
// Question box 360 x 60: sheet 380 x 145 from (130, 168) to (509, 312); break at (160, 284), OK at
// (459, 284).
#include <gtest/gtest.h>

#include <string>

#include "frame/question_dialog.h"
#include "graphics/screen_draw.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/script_fixture.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "widgets/view_area.h"

namespace {

class Question_Session : public Scripted {
protected:
    void Start(const std::string& script)
    {
        Init_RFont();
        Init_Screen_Colours();   // the fonts and colours the program sets at its start
        Reset_Screen(640, 480);
        Reset_Prop_Sheets();
        Use(script);
    }
    void TearDown() override
    {
        Reset_Prop_Sheets();
        Scripted::TearDown();
    }
};

void Two_Lines(int area, int x, int* y, void*)
{
    Add_Text_to_View_Area(area, x, *y, "Es sind mehr als 10 Lastkombinationen vorhanden.", 0x1000, 0, 0);
    *y += 18;
    Add_Text_to_View_Area(area, x, *y, "Soll die Liste trotzdem erstellt werden?", 0x1000, 0, 0);
    *y += 18;
}

const std::string Finish_Ok = "click 409 299\n", Finish_Break = "click 230 299\n";
const std::string Other_Radio = "click 244 255\n";   // "beenden ohne zu speichern"

}  // namespace

// Break at (220, 289) and OK at (399, 289), each clicked 10 px in.
// OK with the first choice saves and ends; the other radio and OK ends without saving; break goes
// back to editing. The dialog opens with "speichern und beenden" chosen every time, also after
// the engineer chose the other one and then left with break (looked at by a person: title, bold
// caption, the two radios, break, help and OK).
TEST_F(Question_Session, FinishDialog)
{
    Start("screenshot finish_dialog\n" + Finish_Ok + Other_Radio + Finish_Ok + Other_Radio + Finish_Break +
          "screenshot finish_again\n" + Finish_Ok);
    EXPECT_EQ(Show_Finish_Dialog(), 1);
    EXPECT_EQ(Show_Finish_Dialog(), 0);
    EXPECT_EQ(Show_Finish_Dialog(), -1);
    EXPECT_EQ(Show_Finish_Dialog(), 1);
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/finish_dialog.png", "finish_dialog"));
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/finish_again.png", "finish_dialog"));
}

// A question answers 1 for OK and 0 for break; an information box has no OK button and always
// gives 0 (a click where OK would be does nothing, its break button closes it).
TEST_F(Question_Session, QuestionAndInformationBox)
{
    Start("screenshot question_box\nclick 469 294\nclick 170 294\nclick 469 294\nclick 170 294\n");
    EXPECT_EQ(Show_Question_Dialog(QUESTION_KIND_OK, 360, 60, nullptr, nullptr, Two_Lines), 1);
    EXPECT_EQ(Show_Question_Dialog(QUESTION_KIND_CANCEL, 360, 60, nullptr, nullptr, Two_Lines), 0);
    EXPECT_EQ(Show_Question_Dialog(QUESTION_KIND_INFO, 360, 60, nullptr, nullptr, Two_Lines), 0);
    EXPECT_TRUE(Matches_Golden_File(Tmp_Dir() + "/question_box.png", "question_box"));
}

// Without a screen the boxes take a scripted answer or their default: a question with the mouse
// on OK confirms, one with the mouse on break does not, an information box gives 0, the finish
// dialog saves.
TEST(Question_Headless, DefaultsAndAnswers)
{
    Set_Event_Source(nullptr);
    EXPECT_EQ(Show_Question_Dialog(QUESTION_KIND_OK, 360, 60, nullptr, nullptr, Two_Lines), 1);
    EXPECT_EQ(Show_Question_Dialog(QUESTION_KIND_CANCEL, 360, 60, nullptr, nullptr, Two_Lines), 0);
    EXPECT_EQ(Show_Question_Dialog(QUESTION_KIND_INFO, 360, 60, nullptr, nullptr, Two_Lines), 0);
    EXPECT_EQ(Show_Finish_Dialog(), 1);
}
