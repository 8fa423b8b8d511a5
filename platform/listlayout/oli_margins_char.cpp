// List layout stand-in: margins given in cm plus characters, written as a directive line for the
// list viewer like the other page-layout calls.
#include "listlayout/oli_layout.h"

#include "gui/zeb_stdio.h"
#include "gui/zeb.h"

void OLI_setMarginsChar(FILE* file, int mode, float left_cm, int left_chars, float right_cm, int right_chars)
{
    if (!file) return;
    const char* format = "#LAYOUT setMarginsChar 0x%x %.6g %d %.6g %d\n";
    const double left = left_cm, right = right_cm;
    if (ZEB_STDIO_FCT)
        static_cast<ZEB_Stdio_Functions*>(ZEB_STDIO_FCT)->fprintf(file, format, mode, left, left_chars, right, right_chars);
    else
        std::fprintf(file, format, mode, left, left_chars, right, right_chars);
}
