// keyecho: a window session that writes the code of every key the program receives, one decimal
// number a line on standard output, after a first line "bereit" once it waits for input. Esc
// (written too) or the window's close button ends it. The keyboard test drives it under Xvfb.
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <cstdio>

int main()
{
    Init_Grafik_Mode();
    ZEBSetFrameTitle("Tastaturprobe");
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
    ZEB_Message message;
    InitZEBMessage(&message);
    std::printf("bereit\n");
    std::fflush(stdout);
    for (;;) {
        const int kind = GetZEBMessage(ZEB_MSG_KEY, &message);
        if (kind == ZEB_MSG_SYSTEM) break;
        if (kind != ZEB_MSG_KEY) continue;
        std::printf("%d\n", message.key);
        std::fflush(stdout);
        if (message.key == ZEB_KEY_ESC) break;
    }
    Exit_Grafik_Mode();
    return 0;
}
