// messageprobe: a window session that shows one message of two lines (PrintMessage) and writes
// "bereit" before and "zu" after it on standard output, then asks a question whose default is
// "Nein" and writes "frage" before and the answer ("antwort Ja", "antwort Nein") after it. The
// message-box test drives it under Xvfb: each box must stay up until the person answers it.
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
    Init_Message();
    Set_Message_Title("Eingabedatei geändert");
    Fill_Message("Trotzdem speichern und beenden?");
    std::printf("frage\n");
    std::fflush(stdout);
    std::printf("antwort %s\n", Answer_is_Yes(0) ? "Ja" : "Nein");
    std::fflush(stdout);
    Exit_Grafik_Mode();
    return 0;
}
