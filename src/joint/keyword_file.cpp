// Keyword text data files (see keyword_file.h).
#include "joint/keyword_file.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/basic_tools.h"
#include "text/cp850.h"
#include "base/readers.h"
#include "gui/zeb.h"
#include "base/text_time.h"

namespace {

// The fault of the last block reading, for the caller's message; empty when none.
std::string Keyword_Read_Error;

void Note_Keyword_Fault(int line, const std::string& what)
{
    if (Keyword_Read_Error.empty()) Keyword_Read_Error = "Zeile " + std::to_string(line) + ": " + what;
}

// Blank, tab and semicolon separate numbers: a tab typed between two numbers must never glue
// them into one token, or every later value of the block would shift by one place.
bool Is_Separator(char c)
{
    return c == ' ' || c == '\t' || c == ';';
}

bool Is_Line_End(char c)
{
    return c == '\0' || c == '\n' || c == '\r';
}

// One token converted as a single-precision number; a comma counts as decimal point. Only a
// token that is a decimal number as a whole is taken ("1x" is no number, not 1), and its value
// must be finite in single precision.
bool Convert_Token(std::string token, double* value)
{
    for (char& c : token)
        if (c == ',') c = '.';
    double number = 0.0;
    if (Parse_Double_Token(token.c_str(), &number) != 0) return false;
    if (std::fabs(number) > FLT_MAX) return false;   // before the cast, which would not be defined
    *value = static_cast<float>(number);
    return true;
}

// The token as the message shows it: quoted, long ones cut, the file's code page made readable.
std::string Shown_Keyword_Token(const std::string& token)
{
    return "\"" + Convert_CP850_To_UTF8(token.size() > 20 ? token.substr(0, 20) + "..." : token) + "\"";
}

// One whole line (a number is never split where a short line buffer would end), without its
// end; false at the end of the file. A line longer than KEYWORD_LINE_LIMIT is refused.
bool Read_Whole_Line(FILE* file, std::string* line, bool* too_long)
{
    line->clear();
    *too_long = false;
    char piece[KEYWORD_LINE_PIECE + 1];
    while (std::fgets(piece, sizeof piece, file)) {
        line->append(piece);   // a zero byte ends the piece's text
        const bool complete = !line->empty() && line->back() == '\n';
        if (line->size() - (complete ? 1 : 0) > static_cast<size_t>(KEYWORD_LINE_LIMIT)) {
            // The rest of the line is not read: the reading ends here.
            *too_long = true;
            return true;
        }
        if (complete) return true;
    }
    return !line->empty();
}

// The block reader both entry points share. Complete rows go to `rows` (per_row values each),
// their names to `names` (name_size bytes each, when names is set). at_key_line is set to the
// file position of the key line that ended the block, or -1.
struct Block_Reading {
    int per_row;
    int max_rows;
    char* names;
    int name_size;
    char key;
    std::vector<double> rows;
    int complete = 0;
    long at_key_line = -1;
};

// Reads the numbers of one data line into pending; a completed row moves to the reading.
// false at a bad token or when the row limit is reached.
bool Read_Data_Line(const std::string& line, int line_number, std::vector<double>* pending, int* pending_line,
                    Block_Reading* reading)
{
    const char* p = line.c_str();
    while (!Is_Line_End(*p)) {
        while (Is_Separator(*p)) ++p;
        if (Is_Line_End(*p)) break;
        const char* end = p;
        while (!Is_Line_End(*end) && !Is_Separator(*end)) ++end;
        const std::string token(p, end);
        double value = 0.0;
        if (!Convert_Token(token, &value)) {
            Note_Keyword_Fault(line_number, Shown_Keyword_Token(token) + " ist keine Zahl");
            return false;
        }
        if (pending->empty()) *pending_line = line_number;
        pending->push_back(value);
        p = end;
        if (static_cast<int>(pending->size()) < reading->per_row) continue;
        reading->rows.insert(reading->rows.end(), pending->begin(), pending->end());
        pending->clear();
        if (reading->names) {
            // The rest of the line is the row's name, not more numbers.
            while (Is_Separator(*p)) ++p;
            size_t length = std::strcspn(p, "\r\n");
            while (length > 0 && (p[length - 1] == ' ' || p[length - 1] == '\t')) --length;
            size_t room = static_cast<size_t>(reading->name_size - 1);
            if (length > room) length = room;
            char* name = reading->names + static_cast<size_t>(reading->complete) * reading->name_size;
            std::memcpy(name, p, length);
            name[length] = '\0';
            ++reading->complete;
            return reading->complete < reading->max_rows;
        }
        ++reading->complete;
        if (reading->complete >= reading->max_rows) return false;
    }
    return true;
}

void Read_Block(FILE* file, Block_Reading* reading)
{
    Keyword_Read_Error.clear();
    std::string line;
    int line_number = 0;
    int pending_line = 0;          // where the row being read began
    bool in_block = false;
    bool block_has_lines = false;
    std::vector<double> pending;   // the numbers of the row being read
    while (reading->complete < reading->max_rows) {
        long position = std::ftell(file);
        bool too_long = false;
        if (!Read_Whole_Line(file, &line, &too_long)) break;
        ++line_number;
        if (too_long) {
            Note_Keyword_Fault(line_number, "die Zeile ist länger als " + std::to_string(KEYWORD_LINE_LIMIT) +
                                                " Zeichen");
            return;
        }
        if (line[0] == '#') {
            if (in_block && block_has_lines) {
                reading->at_key_line = position;
                break;
            }
            // A key line before the block's first line opens (or keeps) only the block of the key.
            in_block = line[1] == reading->key;
            continue;
        }
        if (!in_block) continue;
        block_has_lines = true;
        if (!Read_Data_Line(line, line_number, &pending, &pending_line, reading)) return;
    }
    // Numbers left over make no combination: a truncated file is reported, never imported in part.
    if (!pending.empty())
        Note_Keyword_Fault(pending_line, "unvollständige Kombination, " + std::to_string(pending.size()) + " von " +
                                             std::to_string(reading->per_row) + " Werten");
}

}  // namespace

const char* Get_Keyword_Read_Error()
{
    return Keyword_Read_Error.c_str();
}

int Read_Keyword_Block_From(FILE* file, double* values, int* rows_out, int per_row, int stride,
                            int max_rows, char* names, int name_size, char key)
{
    if (per_row < 1 || per_row > KEYWORD_MAX_PER_ROW || stride < per_row) return 0;
    if (!file || !values || (names && name_size < 1)) return 0;
    Block_Reading reading{per_row, max_rows < 0 ? 0 : max_rows, names, name_size, key, {}, 0, -1};
    std::rewind(file);
    if (reading.max_rows > 0) Read_Block(file, &reading);
    for (int r = 0; r < reading.complete; ++r)
        for (int j = 0; j < per_row; ++j)
            values[static_cast<size_t>(r) * stride + j] = reading.rows[static_cast<size_t>(r) * per_row + j];
    *rows_out = reading.complete;
    return reading.complete > 0 ? 1 : 0;
}

int Read_Keyword_Block_Columns(FILE* file, double* column1, double* column2, double* column3,
                               int per_row, int* rows_out, int max_rows, char key)
{
    if (per_row < 1 || per_row > KEYWORD_MAX_PER_ROW) return 0;
    if (!file || !column1 || (per_row >= 2 && !column2) || (per_row >= 3 && !column3)) return 0;
    Block_Reading reading{per_row, max_rows < 0 ? 0 : max_rows, nullptr, 0, key, {}, 0, -1};
    if (reading.max_rows > 0) Read_Block(file, &reading);
    if (reading.at_key_line >= 0) std::fseek(file, reading.at_key_line, SEEK_SET);
    for (int r = 0; r < reading.complete; ++r) {
        const double* row = &reading.rows[static_cast<size_t>(r) * per_row];
        column1[r] = row[0];
        if (per_row >= 2) column2[r] = row[1];
        if (per_row >= 3) column3[r] = row[2];
    }
    *rows_out = reading.complete;
    return reading.complete > 0 ? 1 : 0;
}

int Write_Keyword_Block(FILE* file, const double* column1, const double* column2,
                        const double* column3, int per_row, int rows, const char* key)
{
    if (!file || per_row < 1 || per_row > 3 || !key) return 0;
    const double* columns[3] = {column1, column2, column3};
    if (rows > 0)
        for (int j = 0; j < per_row; ++j)
            if (!columns[j]) return 0;
    bool ok = std::fprintf(file, "#%s\n", key) >= 0;
    for (int r = 0; ok && r < rows; ++r) {
        for (int j = 0; ok && j < per_row; ++j) ok = std::fprintf(file, " %f", columns[j][r]) >= 0;
        ok = ok && std::fputs("\n", file) >= 0;
    }
    ok = ok && std::fputs("\n", file) >= 0;
    return ok && !std::ferror(file) ? 1 : 0;
}

namespace {

bool Write_Circle(FILE* file, const char* heading, double radius, int points)
{
    int n = points < 1 ? 32 : points;
    double step = 2.0 * M_PI / n;
    bool ok = std::fputs(heading, file) >= 0;
    for (int i = 0; ok && i < n; ++i)
        ok = std::fprintf(file, " %f %f\n", radius * std::cos(i * step), radius * std::sin(i * step)) >= 0;
    return ok && std::fputs("\n", file) >= 0;
}

}  // namespace

int Write_Ring_Section_Template_To(FILE* file, double outer_radius, double inner_radius,
                                   double outer_cover, double inner_cover, int line_reinforcement,
                                   int points)
{
    if (!file) return 0;
    // The comment lines carry the Windows code-page bytes of ö (0xF6) and ä (0xE4): the template
    // is read by the desktop's editors in that code page.
    bool ok = std::fputs("#Kommentar\n"
                         " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n"
                         " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
                         " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels eines Leerzeichens,\n"
                         " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4" "chsten Steuerwort gelesen.\n"
                         "\n",
                         file) >= 0;
    ok = ok && Write_Circle(file, "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", outer_radius, points);
    ok = ok && Write_Circle(file,
                            line_reinforcement
                                ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                                : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                            outer_radius - outer_cover, points);
    if (inner_radius > 0.01) {
        ok = ok && Write_Circle(file, "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", inner_radius, points);
        ok = ok && Write_Circle(file,
                                line_reinforcement
                                    ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                                    : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                                inner_radius + inner_cover, points);
    }
    return ok && !std::ferror(file) ? 1 : 0;
}

const char* Read_Text_Line(FILE* file, int length)
{
    static char buffer[256];
    const int limit = length < 0 ? 0 : (length > 255 ? 255 : length);
    // The line reader of the text helpers reads at most limit characters and drops the '\n'.
    if (limit == 0 || !Read_Text_Line(buffer, limit + 1, file)) buffer[0] = '\0';
    Trim_Trailing_Blanks(buffer);
    return buffer;
}

void Show_Read_Not_Possible()
{
    PrintMessage("Lesen z.Zt. nicht möglich");
}
