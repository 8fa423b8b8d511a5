// Popup menus with sub-menus, and the picker of special characters: both are popup sheets of
// escape areas. A script answers them with "answer menu N" (N from 1; 0 chooses nothing).
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Shows each choice as a popup sheet with one escape area per entry, numbered from 1, and turns
// the number that Edit_Prop_Sheet returns into a result. Run_Menu handles one menu level and
// Choose the row picked there; Choose calls Run_Menu again for a sub-menu, so levels nest by
// recursion. Outside is the number that stands for a click beside the sheet. A script's answer is
// taken before a sheet is defined, and without a screen nothing is chosen.
constexpr int Row_H = 18, Outside = 0x7FFF;

// "menu N" from the script when that is the next command: N, else nothing.
std::optional<int> Scripted_Choice(void)
{
    std::optional<std::string> answer = Current_Event_Source().take_answer();
    if (!answer) return {};
    // An answer of another kind counts as 0 and chooses nothing; only when there is no answer at
    // all does the menu go on to the screen.
    if (answer->rfind("menu ", 0) != 0) return 0;
    return std::atoi(answer->c_str() + 5);
}

void Draw_Rows(const Menue_Record& m, int x1, int y1, int x2, int lit)
{
    Pop_RFont(ZEB_FONT_NORMAL);
    for (int i = 0; i < m.count; ++i) {
        const Menue_Entry& e = m.entries[i];
        const int top = y1 + 2 + i * Row_H;
        pxFgc(i == lit && e.enabled ? PS_TITLE_COLOUR : -15);
        pxRect(x1 + 2, top, x2 - 2, top + Row_H - 1);
        pxFgc(!e.enabled ? -3 : i == lit ? -9 : BLACK_CI);
        pxText(x1 + 8, top + 13, e.text ? e.text : "");
        if (e.sub) pxText(x2 - 12, top + 13, ">");
    }
    Push_RFont();
}

int Run_Menu(Menue_Record* m, int x, int y);

// A chosen entry: its sub-menu beside it, else its action. The result as Menue_Manager's.
int Choose(Menue_Record* m, int i, int x2, int top)
{
    Menue_Entry& e = m->entries[i];
    if (!e.enabled) return 0;
    if (e.sub) {
        const int inner = Run_Menu(e.sub, x2 - 4, top);
        // Row and sub-row share one number: entry 2 in the sub-menu of row 3 gives 302. A sub-menu
        // left without a choice gives 0 for the whole menu.
        return inner > 0 ? 100 * (i + 1) + inner : 0;
    }
    if (e.action) e.action();
    return i + 1;
}

int Run_Menu(Menue_Record* m, int x, int y)
{
    if (m == nullptr || m->count <= 0) return 0;
    if (std::optional<int> n = Scripted_Choice()) {
        Transcript("menu -> " + std::to_string(*n));
        return *n >= 1 && *n <= m->count ? Choose(m, *n - 1, x, y) : 0;
    }
    if (!Current_Event_Source().has_screen()) return 0;
    const int w = std::max(1, m->width) * 7 + 24, h = m->count * Row_H + 4;
    int x1 = x, y1 = y, x2 = x + w - 1, y2 = y + h - 1;
    // Gets the corners by pointer and may change them, so the areas, the rows and a sub-menu's
    // place are reckoned from them only afterwards.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", m->count + 1, 0);
    for (int i = 0; i < m->count; ++i) {
        // Each area covers exactly the row that Draw_Rows paints: with i = 2 both run from y1 + 38
        // to y1 + 55.
        Add_Escape_Area_to_PS(x1 + 2, y1 + 2 + i * Row_H, x2 - 2, y1 + 1 + (i + 1) * Row_H, 1, i + 1);
        Set_Escape_Area_to_MouseMoveEvent();
    }
    Set_ClickOutsideEvent_to_PS(Outside);
    Set_Windows_OK_Button(Outside);
    Activate_Prop_Sheet();
    Draw_Rows(*m, x1, y1, x2, -1);
    int result = 0;
    for (;;) {
        const int r = Edit_Prop_Sheet();
        if (r == Outside) break;
        if (hitkey() >= 0) {  // a key over the menu: Esc closes it, Enter takes the lit row
            const int key = getkey();
            if (key == ZEB_KEY_ESC) break;
            if (key != ZEB_KEY_ENTER) continue;
        } else if (!M_LEFT) {
            // No button is down, so the pointer only moved onto the row: light it and go on.
            Draw_Rows(*m, x1, y1, x2, r - 1);
            continue;
        }
        while (M_LEFT) Get_Mouse_Event();
        // A click on a disabled row leaves the menu open.
        if (!m->entries[r - 1].enabled) continue;
        Draw_Rows(*m, x1, y1, x2, r - 1);
        // Runs while this sheet is still defined, so a sub-menu's sheet is taken down before its
        // parent's.
        result = Choose(m, r - 1, x2, y1 + 2 + (r - 1) * Row_H);
        break;
    }
    Undefine_Prop_Sheet();
    return result;
}

// The special characters offered: the sheet font's Greek symbols, then cp1252 signs.
const unsigned char Special_Bytes[] = {0xE0, 0xBB, 0xC0, 0xA3, 0xC1, 0xB0, 0xC5, 0xC6, 0xC7, 0xCB,
                                       0xB2, 0xB3, 0xB1, 0xD8, 0xBD, 0xBC, 0xA7, 0xB5, 0xD7, 0xF7};
constexpr int Special_Count = sizeof Special_Bytes, Cell = 24, Per_Row = 10;

} // namespace

int Menue_Manager(Menue_Record* menu)
{
    const int r = Run_Menu(menu, M_XPOS, M_YPOS);
    Transcript("menu = " + std::to_string(r));
    return r;
}

int Get_UserSelected_SpecialCharacter(void)
{
    if (std::optional<int> n = Scripted_Choice()) {
        const int b = *n >= 1 && *n <= Special_Count ? Special_Bytes[*n - 1] : -1;
        Transcript("special -> " + std::to_string(b));
        return b;
    }
    if (!Current_Event_Source().has_screen()) return -1;
    // Rounds up, so a last row that is not full still gets room: (20 + 9) / 10 = 2.
    const int rows = (Special_Count + Per_Row - 1) / Per_Row;
    int x1 = M_XPOS, y1 = M_YPOS, x2 = x1 + Per_Row * Cell + 11, y2 = y1 + PS_TITLE_HEIGHT + rows * Cell + 11;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Sonderzeichen", Special_Count + 1, 1);
    const int top = y1 + PS_TITLE_HEIGHT + 6;
    // With i = 13 the cell lies in column 3 of the second row: x1 + 78, top + 24.
    auto cell_x = [&](int i) { return x1 + 6 + (i % Per_Row) * Cell; };  // a cell's top left corner
    auto cell_y = [&](int i) { return top + (i / Per_Row) * Cell; };
    for (int i = 0; i < Special_Count; ++i)
        Add_Escape_Area_to_PS(cell_x(i), cell_y(i), cell_x(i) + Cell - 1, cell_y(i) + Cell - 1, 1, i + 1);
    Set_ClickOutsideEvent_to_PS(Outside);
    Set_Windows_OK_Button(Outside);
    Activate_Prop_Sheet();
    Pop_RFont(0x1001);
    for (int i = 0; i < Special_Count; ++i) {
        const int cx = cell_x(i), cy = cell_y(i);
        pxFgc(15);
        pxRect(cx + 1, cy + 1, cx + Cell - 2, cy + Cell - 2);
        pxFgc(BLACK_CI);
        const char text[2] = {static_cast<char>(Special_Bytes[i]), '\0'};
        pxBTxt(cx, cy, cx + Cell - 1, cy + Cell - 1, text, 1, 0xC0 | 0x10 | 0x02);
    }
    Push_RFont();
    // Any number but a cell's or Outside just waits again, so the index below stays within
    // Special_Bytes.
    int r = Outside;
    do {
        r = Edit_Prop_Sheet();  // Esc has no button here: only a cell, outside or the close
    } while (r != Outside && (r < 1 || r > Special_Count));
    while (M_LEFT) Get_Mouse_Event();
    Undefine_Prop_Sheet();
    const int b = r == Outside ? -1 : Special_Bytes[r - 1];
    Transcript("special -> " + std::to_string(b));
    return b;
}
