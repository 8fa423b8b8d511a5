// List writers of the print control: remarks, running list items and utilisation cells.
#include "app/print_control_list.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/stdio_table.h"
#include "app/user_comment.h"
#include "gui/zeb.h"

namespace {
void Print_Cell(FILE *file, double governing, double value, const char *format, bool red_above_one,
                const char *zero)
{
    ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
    char number[32];
    if (governing < -1.1) {
        std::snprintf(number, sizeof number, format, value);
        io->fprintf(file, " %s", number);
    } else if (value > 0.0001) {
        const bool red = red_above_one && value > 1.001;
        const bool governs = std::fabs(value - governing) <= 0.0001;
        std::snprintf(number, sizeof number, format, value);
        io->fprintf(file, " %s%s%s%s%s", red ? Get_OLI_Colour_Red() : "", governs ? "\xCEu" : "", number,
                    governs ? "\xCEr" : "", red ? Get_OLI_Colour_Reset() : "");
    } else if (value >= -0.0001) {
        io->fprintf(file, "%s", zero);
    } else {
        io->fprintf(file, "%s  Fehler%s", Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    }
}
}

int Print_OLI_Remarks(FILE *file, const char *text)
{
    if (!file || !text || !*text) return 0;
    Printf_OLI(file, "\xCEHVorbemerkungen\n");
    Wrap_OLI_Comment_Text(file, text);
    Add_OLI_Para_Space(0.3);
    return 0;
}

int Print_OLI_List_Item(FILE *file, int i, int n, const char *text)
{
    if (!file || !text || !*text) return 0;
    if (n < 1) n = 3;
    if (i > 0) Printf_OLI(file, "%s", i % n == 0 ? "\n" : ";  ");
    Printf_OLI(file, "%s", text);
    return 0;
}

void Print_Utilisation_Cell(FILE *file, double governing, double value)
{
    if (file) Print_Cell(file, governing, value, "%7.3lf", true, "   ---  ");
}

void Print_Utilisation_Cell_2(FILE *file, double governing, double value)
{
    if (file) Print_Cell(file, governing, value, "%7.2lf", false, "    --- ");
}

