// Utilisation cells and legend items of the output list's tables.

#include "frame/utilisation_cells.h"
#include "base/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "base/utilisation_rule.h"

namespace {
// One cell of eight characters, the number shown with the given decimals: unmarked below a governing
// value of -1.1; else underlined when the value equals the governing value, red when asked for, the
// zero text within 0.0001 of zero and the red "  Fehler" for a failed (negative) check.
void Print_Cell(FILE* list, double governing, double value, double shown, int decimals, bool red, const char* zero)
{
    if (!list) return;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    char number[FIXED_TEXT_ROOM];
    if (governing < -1.1) {
        io->fprintf(list, " %s", Format_Fixed(number, shown, 7, decimals));
    } else if (value > 0.0001) {
        const bool governs = std::fabs(value - governing) < 0.0001;
        std::string cell = " ";
        if (red) cell += Get_OLI_Colour_Red();
        if (governs) cell += OLI_ESC "u";
        cell += Format_Fixed(number, shown, 7, decimals);
        if (governs) cell += OLI_RST;
        if (red) cell += Get_OLI_Colour_Reset();
        io->fprintf(list, "%s", cell.c_str());
    } else if (value > -0.0001) {
        io->fprintf(list, "%s", zero);
    } else {
        io->fprintf(list, "%s  Fehler%s", Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    }
}
}

void Print_Case_Number_Cell(FILE* list, int number)
{
    char text[32];
    Get_ZEB_Stdio()->fprintf(list, " %s", Format_Int_Left(text, number, 4));
}

void Print_Utilisation_Cell(FILE* list, double governing, double value, double tolerance)
{
    Print_Cell(list, governing, value, Get_Utilisation_Figure(value), 3, Is_Utilisation_Exceeded(value, tolerance),
               "   ---  ");
}

void Print_Utilisation_Cell_2(FILE* list, double governing, double value)
{
    Print_Cell(list, governing, value, value, 2, false, "    --- ");
}

int Print_OLI_List_Item(FILE* list, int i, int n, const char* text)
{
    if (!list || !text || !*text) return 0;
    if (n < 1) n = 3;
    if (i > 0) Printf_OLI(list, "%s", i % n == 0 ? "\n" : ";  ");
    Printf_OLI(list, "%s", text);
    return 0;
}
