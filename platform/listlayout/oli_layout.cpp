// List layout library stand-in: directive lines for the page layout of the output list, text
// measurement with the advance widths of DejaVu Sans, and list tables read back and shown.
#include "listlayout/oli_layout.h"

#include "gui/oli_pages.h"
#include "gui/zeb_stdio.h"
#include "render/dejavu_widths.h"
#include "gui/zeb.h"
#include "text/cp850.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

struct OLI_Table_Record {
    std::vector<std::string> rows;
};

namespace {

constexpr unsigned char Escape_Byte = 0xCE;

OLI_Table_Colours_Record Table_Colours = {0xF0F0F0, 0xF0F0F0, 0x000000, 0x808080, 0};

// One directive line through the stdio table that the program handed over; before the
// hand-over the line is written as it stands.
void Write_Directive(FILE* file, const char* format, ...)
{
    if (!file) return;
    char line[600];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (ZEB_STDIO_FCT)
        static_cast<ZEB_Stdio_Functions*>(ZEB_STDIO_FCT)->fprintf(file, "#LAYOUT %s\n", line);
    else
        std::fprintf(file, "#LAYOUT %s\n", line);
}

// Length of the escape that starts at text[i] (0 when none): "\xCE" with one character,
// or a brace group "\xCE{...}" up to and including its "}" (or the end of the text).
size_t Escape_Length(const unsigned char* text, size_t i)
{
    if (text[i] != Escape_Byte) return 0;
    if (text[i + 1] == 0) return 1;
    if (text[i + 1] != '{') return 2;
    size_t k = i + 2;
    while (text[k] && text[k] != '}') ++k;
    return text[k] ? k - i + 1 : k - i;
}

// Length of a well-formed UTF-8 sequence of 2 to 4 bytes at text[i], else 1.
size_t Character_Length(const unsigned char* text, size_t i)
{
    const unsigned char c = text[i];
    size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
    for (size_t k = 1; k < n; ++k)
        if ((text[i + k] & 0xC0) != 0x80) return 1;
    return n;
}

} // namespace

void OLI_setYPositionCM(FILE* file, int mode, double cm)
{
    Write_Directive(file, "setYPositionCM %d %.6g", mode, cm);
}

void OLI_reserveSpaceCM(FILE* file, double cm)
{
    Write_Directive(file, "reserveSpaceCM %.6g", cm);
}

void OLI_setMarginsCM(FILE* file, int mode, double left, double right)
{
    Write_Directive(file, "setMarginsCM 0x%x %.6g %.6g", mode, left, right);
}

void OLI_pushMargins(FILE* file)
{
    Write_Directive(file, "pushMargins");
}

void OLI_popMargins(FILE* file, int flags)
{
    Write_Directive(file, "popMargins 0x%x", flags);
}

void OLI_resetMaxMargin(FILE* file)
{
    Write_Directive(file, "resetMaxMargin");
}

void OLI_storeYPosition(FILE* file, int index)
{
    Write_Directive(file, "storeYPosition %d", index);
}

void OLI_restoreYPosition(FILE* file, int index)
{
    Write_Directive(file, "restoreYPosition %d", index);
}

int OLI_setFlags(FILE* file, int flags)
{
    Write_Directive(file, "setFlags 0x%x", flags);
    return file ? 1 : 0;
}

void OLI_setBookmark(FILE* file, int kind, const char* text)
{
    if (!text) {
        Write_Directive(file, "setBookmark %d", kind);
        return;
    }
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    Write_Directive(file, "setBookmark %d \xAE%.500s\xAF", kind, line.c_str());
}

void OLI_setConvertionFlags(FILE* file, int on)
{
    Write_Directive(file, "setConvertionFlags %d", on);
}

void OLI_setLayout(FILE* file, int layout)
{
    Write_Directive(file, "setLayout %d", layout);
}

int MT_String_Length(const char* text)
{
    if (!text) return 0;
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    int count = 0;
    size_t i = 0;
    while (t[i]) {
        if (const size_t e = Escape_Length(t, i)) {
            i += e;
            continue;
        }
        i += Character_Length(t, i);
        ++count;
    }
    return count;
}

double MT_String_Width_CM(const char* text, double points)
{
    if (!text) return 0.0;
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    long units = 0;
    size_t i = 0;
    while (t[i]) {
        if (const size_t e = Escape_Length(t, i)) {
            i += e;
            continue;
        }
        units += DejaVu_Advance[t[i]];
        ++i;
    }
    // One point is 1/72 inch, 2.54 cm.
    return static_cast<double>(units) / DejaVu_Units_Per_Em * points * 2.54 / 72.0;
}

bool MT_Fits_List_Line(const char* text, int style, double indent_cm)
{
    return text && OLI_Line_Width_CM(text, style) <= OLI_BODY_WIDTH_CM - indent_cm + 1e-6;
}

int getOLITableColours(OLI_Table_Colours_Record* record)
{
    if (!record) return 0;
    *record = Table_Colours;
    return 1;
}

void setOLITableColours(const OLI_Table_Colours_Record* record)
{
    if (record) Table_Colours = *record;
}

namespace {

// One line of at most OLI_TABLE_ROW_MAX characters without its line feed; false at the end.
bool Read_Table_Line(FILE* file, std::string& line)
{
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file))
        if (line.size() < static_cast<size_t>(OLI_TABLE_ROW_MAX)) line += static_cast<char>(c);
    return true;
}

} // namespace

OLI_Table_Record* readOLITableFromFILE(FILE* file)
{
    if (!file) return nullptr;
    std::string line;
    while (Read_Table_Line(file, line) && line != "#SHOWTABLE") {
    }
    if (line != "#SHOWTABLE") return nullptr;
    // Two header lines: the table's flags and its column layout.
    if (!Read_Table_Line(file, line) || !Read_Table_Line(file, line)) return nullptr;
    auto* table = new OLI_Table_Record;
    while (Read_Table_Line(file, line) && line != "#END_OF_TEXT")
        table->rows.push_back(line.empty() || line[0] != ' ' ? line : line.substr(1));
    return table;
}

int OLI_Table_Row_Count(const OLI_Table_Record* table)
{
    return table ? static_cast<int>(table->rows.size()) : 0;
}

const char* OLI_Table_Row(const OLI_Table_Record* table, int row)
{
    if (!table || row < 0 || row >= OLI_Table_Row_Count(table)) return nullptr;
    return table->rows[static_cast<size_t>(row)].c_str();
}

void deleteOLITable(OLI_Table_Record* table)
{
    delete table;
}

int OLITablePropSheet(const OLI_Table_Record* table, const char* title, const OLI_Table_Sheet_Params*)
{
    if (!table) return -1;
    Print_Visible(stderr, "[Tabelle] %s\n", title ? title : "");
    for (const std::string& row : table->rows) Print_Visible(stderr, "  %s\n", row.c_str());
    std::fflush(stderr);
    return 0;
}
