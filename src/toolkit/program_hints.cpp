// Program hints page: three centred lines with the number of switched-off hints, the button that
// switches them on again, and the framed explanation.
#include "toolkit/program_hints.h"
#include "toolkit/model_view.h"
#include "toolkit/labels.h"
#include "toolkit/view_lines.h"

#include "base/basic_tools.h"
#include "gui/px.h"
#include "widgets/view_area.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Builds a settings page that counts the switched-off hints and offers a button to switch them on
// again. The button is given the address of Hints_Reactivate, and the request is carried out only
// when the page is built the next time. That build first sets the caller's flags, then counts
// them, so text and button already show the new state.
int Hints_Reactivate = 0;

namespace {

const int Button_W = 212, Box_W = 365;

// A normal-font line centred on the page; its label counts 3 pixels wider than it measures.
void Centred_Line(int width, int y, const char *text, bool bold)
{
    // With a width of 400 and a text measuring 97, the label counts 100 and starts at x = 150.
    const int label = Get_Text_Width_In_Font(text, TOOLKIT_FONT_NORMAL) + 3;
    const int x = Round_To_Pixel((width - label) / 2.0);
    if (bold)
        Add_Style2_Text_Run(x, y, text, &Toolkit_Always_Active);
    else
        Add_Text_Run_to_View_Area(x, y, text, &Toolkit_Always_Active);
}

void Add_Explanation(int width)
{
    static const char *const Lines[] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                                        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                                        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
                                        "führen."};
    const int F = Round_To_Pixel((width - Box_W) / 2.0);
    // The box reaches to F + 362, or further when the explanation is wider in the screen's small
    // font, so that no line runs over its frame.
    int right = F + 362;
    // With F = 20 the box ends at 382; a line measuring 360 needs 20 + 5 + 360 + 3 = 388 and moves
    // the edge there.
    for (const char *line : Lines)
        right = std::max(right, F + 5 + Get_Text_Width_In_Font(line, Text_Font_Flags + TOOLKIT_FONT_SMALL_STEP) + 3);
    Set_Text_Colour(Nearest_Color_Index(0, 95, 0));
    Set_Back_Colour(Nearest_Color_Index(240, 240, 240));
    Add_Filled_Box(F - 3, 202, right, 262);
    Add_Box_Outline(F - 3, 202, right, 262);
    const char *caption = "Programmhinweise";
    const int w = Get_Text_Width_In_Font(caption, Text_Font_Flags);
    Set_Back_Colour(Nearest_Color_Index(255, 251, 240));
    // This box covers the piece of the frame at y = 202 behind the caption, so it must be drawn
    // after the outline and before the caption.
    Add_Filled_Box(F + 2, 210, F + 5 + w + 3, 193);
    Add_Style2_Text_Run(F + 5, 205, caption, &Toolkit_Always_Active);
    // The lines stand at 221, 231, 241 and 251; a fifth at 261 would touch the frame at 262.
    for (int k = 0; k < 4; ++k)
        Add_Small_Text_Run(F + 5, 221 + 10 * k, Lines[k], &Toolkit_Always_Active);
}

} // namespace

void Add_Program_Hints_Page(int area, Program_Hint_Flags *flags, int width)
{
    // Static because the button receives its address, which must stay valid after this function
    // returns.
    static int Button_Active = 0;
    Begin_View_Area_Output(area);
    if (Hints_Reactivate == 1)
        for (int &f : flags->shown)
            f = 1;
    // Cleared so that one request acts once; otherwise each later build would switch the hints on
    // again.
    Hints_Reactivate = 0;
    int d = 0;
    for (int f : flags->shown)
        d += f == 0;
    Set_Text_Font_Flags(TOOLKIT_FONT_NORMAL);
    Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    const std::string first = std::string("Von insgesamt ") + Get_German_Count_Word(PROGRAM_HINT_COUNT) +
                              " möglichen Programmhinweisen " + (d <= 1 ? "ist" : "sind");
    Centred_Line(width, 50, first.c_str(), false);
    Set_Text_Colour(Nearest_Color_Index(0, 95, 0));
    const std::string count = Get_German_Count_Word(d);
    Centred_Line(width, 75, count.c_str(), true);
    Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Centred_Line(width, 100, "deaktiviert.", false);
    char hint[64];
    // Gives "1 Hinweis wieder aktivieren" for one and "3 Hinweise wieder aktivieren" for three.
    std::snprintf(hint, sizeof hint, "%d %s wieder aktivieren", d, d >= 2 ? "Hinweise" : "Hinweis");
    Button_Active = d > 0 ? 1 : 0;
    Add_Picture_Button_to_View_Area(area, Round_To_Pixel((width - Button_W) / 2.0), 130, Button_W, 21,
                                    "but_hinweise_reaktivieren.bmp", 0, Nearest_Color_Index(255, 251, 240),
                                    TOOLKIT_CLICK_CURSOR, hint, 1, &Hints_Reactivate, &Button_Active);
    Add_Explanation(width);
}

void Program_Hints_Idle(void) {}
