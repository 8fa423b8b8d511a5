// messageprobe: a window session that shows one message of two lines (PrintMessage) and writes
// "bereit" before and "zu" after it on standard output. The message-box test drives it under
// Xvfb: the box must stay up until the person closes it.
#include "gui/px.h"
#include "gui/zeb.h"

#include <cstdio>

int main()
{
    Init_Grafik_Mode();
    ZEBSetFrameTitle("Meldungsprobe");
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
    std::printf("bereit\n");
    std::fflush(stdout);
    PrintMessage("Effiziente Verbindung wurde gefunden.\nZweite Zeile");
    std::printf("zu\n");
    std::fflush(stdout);
    Exit_Grafik_Mode();
    return 0;
}
