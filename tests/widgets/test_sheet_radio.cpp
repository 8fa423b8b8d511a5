// Radio buttons on a sheet: two buttons at (100, 100) and (100, 117) (circles 13 px, centres
// (106, 106) and (106, 123)); the chosen one carries a black mark at its centre, the other is
// white there. A click on the first one's text (x 118 onwards) chooses it.
#include "widgets/sheet_radio.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"

#include "sheet_script.h"

#include <gtest/gtest.h>

TEST(SheetRadio, ClickChoosesAndMarks)
{
    const struct {
        const char* why;
        const char* script;
        int hit, choice;
    } cases[] = {
        {"on the first text", "click 140 105\n", 1, 1},
        {"on the second circle", "click 103 120\n", 1, 2},
    };
    for (const auto& c : cases) {
        Start_Sheet_Script(c.script);
        int choice = 2;
        Sheet_Radio_Group group{&choice, 3, 0, {}};
        EXPECT_NE(Add_Radio_Button_to_PS(&group, 100, 100, 1, "gesamte Spalte", 4096), 0);
        EXPECT_NE(Add_Radio_Button_to_PS(&group, 100, 117, 2, "Zeilenausschnitt", 4096), 0);
        Activate_Prop_Sheet();
        Draw_Radio_Group(&group);
        EXPECT_EQ(Screen_Canvas().pixel(106, 123), 0x000000u) << c.why;
        EXPECT_EQ(Screen_Canvas().pixel(106, 106), 0xFFFFFFu) << c.why;
        EXPECT_EQ(Edit_Prop_Sheet(), 3) << c.why;
        EXPECT_EQ(Take_Radio_Group_Click(&group), c.hit) << c.why;
        EXPECT_EQ(choice, c.choice) << c.why;
        const int marked = c.choice == 1 ? 106 : 123, other = c.choice == 1 ? 123 : 106;
        EXPECT_EQ(Screen_Canvas().pixel(106, marked), 0x000000u) << c.why;
        EXPECT_EQ(Screen_Canvas().pixel(106, other), 0xFFFFFFu) << c.why;
        End_Sheet_Script();
    }
}

// A full group takes no further button.
TEST(SheetRadio, FullGroup)
{
    Start_Sheet_Script("close\n");
    int choice = 1;
    Sheet_Radio_Group group{&choice, 3, 0, {}};
    for (int i = 0; i < SHEET_RADIO_MAX; ++i)
        EXPECT_NE(Add_Radio_Button_to_PS(&group, 10, 10 + 17 * i, i + 1, "x", 4096), 0);
    EXPECT_EQ(Add_Radio_Button_to_PS(&group, 10, 300, 99, "x", 4096), 0);
    EXPECT_EQ(group.count, SHEET_RADIO_MAX);
    End_Sheet_Script();
}
