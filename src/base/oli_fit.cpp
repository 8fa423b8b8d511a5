// Lines of the output list that keep to its width: measured with the list layout's fixed metrics as
// the pages set them, so that a writer breaks a long formula between its parts itself.
#include "base/oli_fit.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "listlayout/oli_layout.h"
#include "text/cp850.h"

namespace {

// Blanks as wide as the text set in the list font: a continuation line starts under the text
// that follows it.
std::string Blanks_As_Wide_As(const std::string& text)
{
    const double points = 10.0;  // any size: the ratio of the widths is what counts
    const double blank = MT_String_Width_CM(" ", points);
    const double width = MT_String_Width_CM(Convert_UTF8_To_CP850(text).c_str(), points);
    return std::string(static_cast<std::size_t>(std::lround(width / blank)), ' ');
}

}  // namespace

std::string Format_OLI_Part_Args(const char* format, va_list args)
{
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

std::string Format_OLI_Part(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_OLI_Part_Args(format, args);
    va_end(args);
    return text;
}

bool Fits_OLI_Para_Line(const std::string& line)
{
    return MT_Fits_List_Line(Convert_UTF8_To_CP850(line).c_str(), Get_OLI_Para_Style(), Get_OLI_Para_Indent());
}

void Print_OLI_Formula_Parts(FILE* file, const std::string& head, const std::vector<std::string>& parts)
{
    Print_OLI_Formula_Parts(file, head, parts, {}, true);
}

void Print_OLI_Formula_Parts(FILE* file, const std::string& head, const std::vector<std::string>& parts,
                             const std::vector<std::string>& joins, bool end_line)
{
    const auto join = [&](std::size_t k) { return k < joins.size() ? joins[k] : std::string("  "); };
    // What every line starts with: a head's tab to the paragraph's stop, or the line prefix.
    std::string lead;
    if (head.compare(0, std::strlen(OLI_TAB), OLI_TAB) == 0) lead = OLI_TAB;
    else if (head.compare(0, std::strlen(OLI_Line_Prefix), OLI_Line_Prefix) == 0) lead = OLI_Line_Prefix;
    const std::string under = (lead.empty() ? OLI_Line_Prefix : lead) + Blanks_As_Wide_As(head.substr(lead.size()));
    const std::string apart = (lead.empty() ? OLI_Line_Prefix : lead) + "  ";
    std::string line = head, indent;
    bool first = true;
    // Where not even the first part fits beside the head, the head stands on a line of its own and
    // the parts follow under it, two blanks in.
    std::size_t k0 = 0;
    while (k0 < parts.size() && parts[k0].empty()) ++k0;
    if (k0 < parts.size() && !Fits_OLI_Para_Line(head + parts[k0])) {
        Printf_OLI(file, "%s\n", head.substr(0, head.find_last_not_of(' ') + 1).c_str());
        line = indent = apart;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].empty()) continue;
        if (first || Fits_OLI_Para_Line(line + join(k) + parts[k])) {
            line += (first ? "" : join(k)) + parts[k];
            first = false;
            continue;
        }
        Printf_OLI(file, "%s\n", line.c_str());
        // The continuation lines stand under the first part where all the rest fits there.
        if (indent.empty()) {
            std::string rest = under;
            for (std::size_t j = k; j < parts.size(); ++j)
                if (!parts[j].empty()) rest += (j == k ? "" : join(j)) + parts[j];
            indent = Fits_OLI_Para_Line(rest) ? under : apart;
        }
        line = indent + parts[k];
    }
    Printf_OLI(file, end_line ? "%s\n" : "%s", line.c_str());
}
