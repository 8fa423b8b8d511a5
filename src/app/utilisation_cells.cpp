// Utilisation cells and legend items of the output list's tables.

#include "app/utilisation_cells.h"

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"

void Print_Utilisation_Cell(FILE* list, double governing, double value)
{
    if (!list) return;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    // A governing value below -1.1 switches the marking off: even zero or a negative value is then
    // printed as a plain number.
    if (governing < -1.1) {
        io->fprintf(list, " %7.3lf", value);
    } else if (value > 0.0001) {
        // The margin leaves 1.0005 uncoloured, while 1.002 turns red.
        const bool red = value > 1.001;
        const bool governs = value > governing - 0.0001 && value < governing + 0.0001;
        io->fprintf(list, " %s%s%7.3lf%s%s", red ? Get_OLI_Colour_Red() : "", governs ? OLI_ESC "u" : "",
                    value, governs ? OLI_RST : "", red ? Get_OLI_Colour_Reset() : "");
    } else if (value > -0.0001) {
        io->fprintf(list, "   ---  ");
    } else {
        // NaN also ends here, as it fails both comparisons above; the text fills the same eight
        // columns as a number.
        io->fprintf(list, "%s  Fehler%s", Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    }
}

int Print_OLI_List_Item(FILE* list, int i, int n, const char* text)
{
    if (!list || !text || !*text) return 0;
    if (n < 1) n = 3;
    // With n = 3, items 1 and 2 follow a separator and item 3 starts a new line.
    if (i > 0) Printf_OLI(list, "%s", i % n == 0 ? "\n" : ";  ");
    Printf_OLI(list, "%s", text);
    return 1;
}
