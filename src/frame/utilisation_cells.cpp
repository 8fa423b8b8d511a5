// Utilisation cells and legend items of the output list's tables.

#include "frame/utilisation_cells.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"

namespace {
// The value as "%7.<decimals>f" prints it (std::to_chars rounds as printf does), without the
// general formatter: a table of many load cases prints thousands of cells.
void Format_Cell_Number(char (&number)[32], double value, int decimals)
{
    char digits[sizeof number - 1];
    const std::to_chars_result r =
        std::isfinite(value) ? std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
                             : std::to_chars_result{digits, std::errc::invalid_argument};
    if (r.ec != std::errc()) {
        // "inf", "nan" and values beyond the cell's room as printf has them.
        std::snprintf(number, sizeof number, decimals == 3 ? "%7.3lf" : "%7.2lf", value);
        return;
    }
    const size_t length = static_cast<size_t>(r.ptr - digits);
    const size_t pad = length < 7 ? 7 - length : 0;
    std::memset(number, ' ', pad);
    std::memcpy(number + pad, digits, length);
    number[pad + length] = '\0';
}

// One cell of eight characters, its number with the given decimals: unmarked below a governing value of
// -1.1; else underlined when equal to the governing value, red above 1.001 when asked for, the
// zero text within 0.0001 of zero and the red "  Fehler" for a failed (negative) check.
void Print_Cell(FILE* list, double governing, double value, int decimals, bool red_above_one, const char* zero)
{
    if (!list) return;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    char number[32];
    if (governing < -1.1) {
        Format_Cell_Number(number, value, decimals);
        io->fprintf(list, " %s", number);
    } else if (value > 0.0001) {
        const bool red = red_above_one && value > 1.001;
        const bool governs = std::fabs(value - governing) < 0.0001;
        Format_Cell_Number(number, value, decimals);
        io->fprintf(list, " %s%s%s%s%s", red ? Get_OLI_Colour_Red() : "", governs ? OLI_ESC "u" : "", number,
                    governs ? OLI_RST : "", red ? Get_OLI_Colour_Reset() : "");
    } else if (value > -0.0001) {
        io->fprintf(list, "%s", zero);
    } else {
        io->fprintf(list, "%s  Fehler%s", Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    }
}
}

void Print_Utilisation_Cell(FILE* list, double governing, double value)
{
    Print_Cell(list, governing, value, 3, true, "   ---  ");
}

void Print_Utilisation_Cell_2(FILE* list, double governing, double value)
{
    Print_Cell(list, governing, value, 2, false, "    --- ");
}

int Print_OLI_List_Item(FILE* list, int i, int n, const char* text)
{
    if (!list || !text || !*text) return 0;
    if (n < 1) n = 3;
    if (i > 0) Printf_OLI(list, "%s", i % n == 0 ? "\n" : ";  ");
    Printf_OLI(list, "%s", text);
    return 0;
}
