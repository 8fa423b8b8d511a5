// screensmoke: a small screen of the GUI layer for the window smoke test and for a person trying
// the window: a row of four register tabs (a click selects one), F1 shows a help box, typed
// keys are echoed, Esc or the window's close button ends it. Runs on whichever event source the
// settings choose, so the same steps give the same screen scripted and in a window.
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <cstdio>
#include <string>

namespace {

constexpr int Tab_Width = 100, Tab_Top = 10, Tab_Bottom = 50;
const char* const Tabs[] = {"Träger", "Stütze", "Schrauben", "Lasten"};

void Draw_Screen(int selected, bool help, const std::string& typed)
{
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSFnt(0x1000);
    for (int i = 0; i < 4; ++i) {
        const int x1 = 10 + i * Tab_Width, x2 = x1 + Tab_Width - 4;
        pxFgc(Nearest_RGB_Color(i == selected ? 255 : 200, i == selected ? 255 : 200, i == selected ? 255 : 200));
        pxRect(x1, Tab_Top, x2, Tab_Bottom);
        pxFgc(BLACK_CI);
        pxBTxt(x1, Tab_Top, x2, Tab_Bottom, Tabs[i], -1, 0xC0 + 0x10 + 0x02);
    }
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(10, 60, NPIXEL_X - 11, NPIXEL_Y - 11);
    pxFgc(BLACK_CI);
    pxText(20, 80, ("Register " + std::to_string(selected + 1) + ": " + Tabs[selected]).c_str());
    pxSFnt(0);
    pxText(20, 104, ("Eingabe: " + typed).c_str());
    if (help) {
        pxFgc(Nearest_RGB_Color(255, 255, 200));
        pxRect(200, 140, 440, 220);
        pxFgc(BLACK_CI);
        pxLine(200, 140, 440, 140);
        pxLine(200, 220, 440, 220);
        pxLine(200, 140, 200, 220);
        pxLine(440, 140, 440, 220);
        pxSFnt(0x11000);
        pxBTxt(200, 140, 440, 220, "Hilfe: Verbindung α = 90°", -1, 0xC0 + 0x10 + 0x02);
    }
    pxFlsh();
}

} // namespace

int main()
{
    Init_Grafik_Mode();
    Reset_Screen(NPIXEL_X, NPIXEL_Y);
    ZEBSetFrameTitle("Position 1: Stirnplatte");
    int selected = 0;
    bool help = false;
    std::string typed;
    Draw_Screen(selected, help, typed);
    ZEB_Message message;
    InitZEBMessage(&message);
    for (;;) {
        const int kind = GetZEBMessage(ZEB_MSG_LEFT_DOWN | ZEB_MSG_KEY, &message);
        if (kind == ZEB_MSG_SYSTEM) break;
        if (kind == ZEB_MSG_LEFT_DOWN && message.y >= Tab_Top && message.y <= Tab_Bottom && message.x >= 10 &&
            message.x < 10 + 4 * Tab_Width) {
            selected = (message.x - 10) / Tab_Width;
            help = false;
        } else if (kind == ZEB_MSG_KEY) {
            if (message.key == ZEB_KEY_ESC) break;
            if (message.key == ZEB_KEY_F1) help = true;
            else if (message.key == ZEB_KEY_BS && !typed.empty()) typed.pop_back();
            else if (message.key >= 32 && message.key < 256 && typed.size() < 40) typed.push_back(static_cast<char>(message.key));
        }
        Draw_Screen(selected, help, typed);
    }
    Exit_Grafik_Mode();
    return 0;
}
