// Keyword text data files (see keyword_file.h).
#include "joint/keyword_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/basic_tools.h"
#include "gui/zeb.h"
#include "widgets/text_time.h"

namespace {

bool Is_Separator(char c)
{
    return c == ' ' || c == ';';
}

bool Is_Line_End(char c)
{
    return c == '\0' || c == '\n' || c == '\r';
}

// One token converted as a single-precision number; a comma counts as decimal point. A token
// whose start is no number, or whose value is not finite in single precision, is refused.
bool Convert_Token(const char* begin, const char* end, double* value)
{
    char token[KEYWORD_LINE_PIECE + 1];
    size_t length = static_cast<size_t>(end - begin);
    std::memcpy(token, begin, length);
    token[length] = '\0';
    for (size_t i = 0; i < length; ++i)
        if (token[i] == ',') token[i] = '.';
    char* stop = nullptr;
    errno = 0;
    float number = std::strtof(token, &stop);
    if (stop == token || errno == ERANGE || !std::isfinite(number)) return false;
    *value = number;
    return true;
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

void Read_Block(FILE* file, Block_Reading* reading)
{
    char line[KEYWORD_LINE_PIECE + 1];
    bool in_block = false;
    bool block_has_lines = false;
    std::vector<double> pending;   // the numbers of the row being read
    while (reading->complete < reading->max_rows) {
        long position = std::ftell(file);
        if (!std::fgets(line, sizeof line, file)) return;
        if (line[0] == '#') {
            if (in_block && block_has_lines) {
                reading->at_key_line = position;
                return;
            }
            // A key line before the block's first line opens (or keeps) only the block of the key.
            in_block = line[1] == reading->key;
            continue;
        }
        if (!in_block) continue;
        block_has_lines = true;
        const char* p = line;
        while (!Is_Line_End(*p)) {
            while (Is_Separator(*p)) ++p;
            if (Is_Line_End(*p)) break;
            const char* end = p;
            while (!Is_Line_End(*end) && !Is_Separator(*end)) ++end;
            double value = 0.0;
            if (!Convert_Token(p, end, &value)) return;   // the whole file ends here
            pending.push_back(value);
            p = end;
            if (static_cast<int>(pending.size()) < reading->per_row) continue;
            reading->rows.insert(reading->rows.end(), pending.begin(), pending.end());
            pending.clear();
            if (reading->names) {
                // The rest of the line is the row's name, not more numbers.
                while (Is_Separator(*p)) ++p;
                size_t length = std::strcspn(p, "\r\n");
                while (length > 0 && p[length - 1] == ' ') --length;
                size_t room = static_cast<size_t>(reading->name_size - 1);
                if (length > room) length = room;
                char* name = reading->names + static_cast<size_t>(reading->complete) * reading->name_size;
                std::memcpy(name, p, length);
                name[length] = '\0';
                ++reading->complete;
                break;
            }
            ++reading->complete;
            if (reading->complete >= reading->max_rows) return;
        }
    }
}

}  // namespace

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
