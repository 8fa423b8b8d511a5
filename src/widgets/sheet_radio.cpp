// Radio buttons on a property sheet, built from escape areas and drawn circles.
#include "widgets/sheet_radio.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"

#include <cmath>
#include <cstring>

namespace {

// Characters of a UTF-8 text (continuation bytes not counted).
int Characters(const char *text)
{
    int n = 0;
    for (const char *p = text; *p != '\0'; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
            ++n;
    return n;
}

void Disc(int cx, int cy, int r)
{
    for (int dy = -r; dy <= r; ++dy) {
        const int dx = static_cast<int>(std::floor(std::sqrt(static_cast<double>(r * r - dy * dy)) + 0.5));
        pxLine(cx - dx, cy + dy, cx + dx, cy + dy);
    }
}

} // namespace

int Add_Radio_Button_to_PS(Sheet_Radio_Group *group, int x, int y, int value, const char *text, int font)
{
    if (group == nullptr || group->count >= SHEET_RADIO_MAX)
        return 0;
    const char *t = text != nullptr ? text : "";
    // The area takes the circle and the text (7 px a character), the height of the circle and a
    // little more, so two buttons 17 px apart meet without overlapping.
    const int x2 = x + 18 + 7 * Characters(t);
    group->buttons[group->count++] = Sheet_Radio_Button{x, y, x2, value};
    Draw_Funny_Text_to_PS(x + 18, y + 11, t, font, 2);
    return Add_Escape_Area_to_PS(x, y, x2, y + SHEET_RADIO_SIZE + 2, 1, group->code);
}

void Draw_Radio_Group(const Sheet_Radio_Group *group)
{
    if (group == nullptr)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int keep = pxQFgc();
    const int r = SHEET_RADIO_SIZE / 2;
    for (int i = 0; i < group->count; ++i) {
        const Sheet_Radio_Button &b = group->buttons[i];
        const int cx = b.x + dx + r, cy = b.y + dy + r;
        pxFgc(15);
        Disc(cx, cy, r);
        pxFgc(-6);  // the frame in the colour of the sheets' frames
        pxCrcl(cx, cy, r);
        if (group->choice != nullptr && *group->choice == b.value) {
            pxFgc(BLACK_CI);
            Disc(cx, cy, 2);
        }
    }
    pxFgc(keep);
}

int Take_Radio_Group_Click(Sheet_Radio_Group *group)
{
    if (group == nullptr)
        return 0;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x = M_XPOS - dx, y = M_YPOS - dy;
    int hit = 0;
    for (int i = 0; i < group->count; ++i) {
        const Sheet_Radio_Button &b = group->buttons[i];
        if (x >= b.x && y >= b.y && y <= b.y + SHEET_RADIO_SIZE + 2 && x <= b.x2) {
            if (group->choice != nullptr)
                *group->choice = b.value;
            hit = 1;
            break;
        }
    }
    while (M_LEFT)
        Get_Mouse_Event();
    Draw_Radio_Group(group);
    return hit;
}
