// List writers of the print control: remarks, running list items and utilisation cells.
#include "app/print_control_list.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"

namespace {
constexpr int COMMENT_WRAP_WIDTH = 600;   // pixels of the list font

int Text_Width(const char *text, int n)
{
    int box[4];
    pxQTxX(text, n, box);
    return box[1] - box[0];
}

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

void Wrap_OLI_Comment_Text(FILE *file, const char *text)
{
    if (!file || !text) return;
    const char *p = text;
    while (*p) {
        int n = 0;
        if (*p != '\n') {
            int len = 1;
            while (p[len - 1] && p[len - 1] != '\n' && Text_Width(p, len) <= COMMENT_WRAP_WIDTH) ++len;
            if (!p[len - 1] || p[len - 1] == '\n') {
                n = len - 1;
            } else {
                // Too wide: the line ends after the nearest blank before, else it is cut here.
                n = len - 1;
                for (int k = len - 2; k > 0; --k)
                    if (p[k] == ' ') {
                        n = k + 1;
                        break;
                    }
                if (n < 1) n = 1;
            }
        }
        std::string line(p, static_cast<size_t>(n));
        if (line.empty()) Printf_OLI(file, " \n");
        else Printf_OLI(file, "%s\n", line.c_str());
        p += n;
        if (*p == '\n') ++p;
    }
}
