// Output-list table writer: "#SHOWTABLE" blocks from column records (widths, aligned heading
// lines, row filters, marked extremes, sum row, footnotes), the column allocator and row records.
#include "graphics/oli_table.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "graphics/oli_heading.h"
#include "base/oli_symbols.h"
#include "graphics/oli_text.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"
#include "toolkit/message.h"

// Renders one table as a single text block: OliTabelle copies the column records into work
// columns, chooses the rows, finds marked extremes and sums, and fixes the widths before any
// heading or cell is laid out. The header, body and optional sum row are joined in memory and
// written with one call, then footnotes and extra lines follow. Column allocation, the footnote
// list, the key column and the separator rows are shared state outside the call. Columns must be
// allocated and footnotes registered first, because too small an allocation ends the program and
// the longest footnote mark enters the widths.
const char OLI_Sum_Sign[] = SYM_SUM;
// Zero-based column index read by Select_Changes. A negative, out-of-range or non-numeric column
// simply switches the key test off. Print_OLI_Table sets it for one table and puts it back to -1.
int OLI_Table_Key_Column = -1;
// Borrowed array with one flag per row, or null for none. Body_Lines indexes it by place counted
// from the top of the table, not by data row, which matters when the order is reversed.
const int* OLI_Table_Separator_Rows = nullptr;

namespace {

// Heading positions stop growing here. Fields of columns starting further right are appended
// without padding.
constexpr int MAX_HEADING_POSITION = 256;
constexpr int MAX_TEXT_CELL = 1000;
// Layout flags sent around tables; what they mean is the layout library's.
constexpr int LAYOUT_FLAGS_280 = 0x280;
constexpr int LAYOUT_FLAGS_380 = 0x380;
// Height reserved for each footnote and each extra line.
constexpr double FOOTNOTE_LINE_CM = 0.286;
// Looked up by the diameter_index of a bar record, so the order is part of the data format and
// must not be sorted: index 6 gives 20, index 10 gives 18.
const double Bar_Diameters[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// A registered footnote stays in the list across tables until Clear_OLI_Table_Footnotes is called.
struct Footnote {
    std::string mark;
    std::string text;
    // Rows refer to a footnote by this number through the column's footnotes array, where 0 means
    // no footnote.
    int number;
    // Counts the cells that printed the mark. Write_Footnotes leaves out entries still at 0.
    int uses;
};

// Column count of the latest successful Alloc_OLI_Table_Columns call. OliTabelle refuses tables
// with more columns than this.
int Allocated_Columns = 0;
// From this many rows on, OliTabelle sends the 0x280 layout flags even when the caller did not ask
// for them.
int Long_Table_Rows = 100;
std::vector<Footnote> Footnotes;

enum Column_Kind { KIND_NUMBER, KIND_TEXT, KIND_CHAR, KIND_BARS, KIND_ROW_NUMBER };

// TXT and GEW are matched as prefixes because a unit may follow them, while CHAR and ZZ must match
// exactly. Everything else, even an empty kind, is a numeric column whose kind is its unit text.
Column_Kind Kind_Of(const OLI_Table_Column_Record& col)
{
    if (strncmp(col.kind, "TXT", 3) == 0)
        return KIND_TEXT;
    if (strncmp(col.kind, "GEW", 3) == 0)
        return KIND_BARS;
    if (strcmp(col.kind, "CHAR") == 0)
        return KIND_CHAR;
    if (strcmp(col.kind, "ZZ") == 0)
        return KIND_ROW_NUMBER;
    return KIND_NUMBER;
}

// Unit text of a column: the kind of a numeric column; TXT and GEW carry it from the fifth character.
std::string Unit_Of(const OLI_Table_Column_Record& col)
{
    switch (Kind_Of(col)) {
    case KIND_NUMBER:
        return std::string(col.kind, strnlen(col.kind, sizeof col.kind));
    case KIND_TEXT:
    case KIND_BARS:
        // Skips the three-letter tag and one separator, so "TXT cm" yields "cm". The strnlen
        // bounds keep the read inside the array if the text fills it without a terminator.
        return strnlen(col.kind, sizeof col.kind) > 4 ? std::string(col.kind + 4, strnlen(col.kind + 4, sizeof col.kind - 4))
                                                        : std::string();
    default:
        return std::string();
    }
}

// Special values are recognised on the raw value, the difference rounded to 2 decimals.
bool Is_Value(double v, double special)
{
    return fabs(v - special) < 0.005;
}

// Infinities are deliberately not in this set: they still take part in the search for extremes and
// can win it.
bool Is_Skipped_Special(double v)
{
    return Is_Value(v, OLI_NOT_EXISTING) || Is_Value(v, OLI_NO_VALUE) || Is_Value(v, OLI_AUTO_VALUE) ||
           Is_Value(v, OLI_EMPTY_CELL);
}

// The wider set, infinities included, is used where a value has no digits to measure or must not
// be underlined.
bool Is_Special(double v)
{
    return Is_Skipped_Special(v) || Is_Value(v, OLI_INFINITY) || Is_Value(v, OLI_MINUS_INFINITY);
}

// Pads by display width, not by byte count, since cell text can contain control codes. Text that
// is already too wide is returned uncut.
std::string Right_Aligned(const std::string& text, int width)
{
    int display = MT_String_Length(text.c_str());
    return display < width ? std::string(static_cast<size_t>(width - display), ' ') + text : text;
}

std::string Blanks(int n)
{
    return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

// A column prepared for one table: its values gathered, marks found, width computed.
struct Work_Column {
    // A copy of the record, but its data, footnotes and bold_rows pointers still refer to the
    // caller's arrays, which must outlive the call.
    OLI_Table_Column_Record col;
    Column_Kind kind;
    std::string unit;
    std::vector<double> values;  // numeric columns: one raw value per row
    // Rows to underline. mark2_rows holds the rows to print bold.
    std::vector<int> mark1_rows;
    std::vector<int> mark2_rows;
    // Excludes the blank in front of the cell, so a column occupies width + 1 characters in the
    // heading positions and column boundaries.
    int width;
    int span;  // own width plus the widths (+1 each) of following "=" columns
    // Total of the values after the factor is applied. It is computed only for numeric columns
    // with the record's sum flag set.
    double sum;
};

// A positive stride is a distance in bytes, which lets a column point into an array of structures:
// stride 24 puts row 3 at byte 72. Zero or a negative stride means the values are packed at
// packed_size.
const unsigned char* Row_Address(const OLI_Table_Column_Record& col, int row, size_t packed_size)
{
    size_t step = col.stride > 0 ? static_cast<size_t>(col.stride) : packed_size;
    return static_cast<const unsigned char*>(col.data) + step * static_cast<size_t>(row);
}

void Gather_Values(Work_Column& w, int rows)
{
    // Without data the column keeps zeros, so later code can index every row.
    w.values.assign(static_cast<size_t>(rows), 0.0);
    if (w.col.data == nullptr)
        return;
    // Copied bytewise because a caller's stride may place a double at an address that is not
    // aligned for it.
    for (int r = 0; r < rows; r++)
        memcpy(&w.values[static_cast<size_t>(r)], Row_Address(w.col, r, sizeof(double)), sizeof(double));
}

// Rows of the extreme of one mark kind over the printed rows; special values are skipped.
std::vector<int> Find_Mark_Rows(const std::vector<double>& v, const std::vector<char>& printed, int kind)
{
    std::vector<int> found;
    if (kind == 0)
        return found;
    // Appends at most one row per call. The comparisons are strict, so the first of several equal
    // values gets the mark, and nothing is appended when no printed row has a usable value.
    auto pick = [&](auto better) {
        int best = -1;
        for (size_t r = 0; r < v.size(); r++) {
            if (!printed[r] || Is_Skipped_Special(v[r]))
                continue;
            if (best < 0 || better(v[r], v[static_cast<size_t>(best)]))
                best = static_cast<int>(r);
        }
        if (best >= 0)
            found.push_back(best);
    };
    auto greatest = [](double a, double b) { return a > b; };
    auto smallest = [](double a, double b) { return a < b; };
    auto greatest_abs = [](double a, double b) { return fabs(a) > fabs(b); };
    auto smallest_abs = [](double a, double b) { return fabs(a) < fabs(b); };
    // Kind 3 marks two rows, the smallest and the greatest absolute value. These may be the same
    // row, which does no harm because Contains only asks for membership. Kind 1 and unlisted kinds
    // fall to the greatest value.
    switch (kind) {
    case 2:
        pick(greatest_abs);
        break;
    case 3:
        pick(smallest_abs);
        pick(greatest_abs);
        break;
    case -1:
        pick(smallest);
        break;
    case -2:
        pick(smallest_abs);
        break;
    default:
        pick(greatest);
        break;
    }
    return found;
}

bool Contains(const std::vector<int>& rows, int r)
{
    for (int x : rows)
        if (x == r)
            return true;
    return false;
}

// ---- row selection -------------------------------------------------------------------------

void Select_Min_Max(const Work_Column& w, std::vector<char>& mask)
{
    // Starts from row 0 and therefore needs at least one row, which OliTabelle ensures. For equal
    // values the first row is kept.
    size_t lo = 0, hi = 0;
    for (size_t r = 1; r < w.values.size(); r++) {
        if (w.values[r] < w.values[lo])
            lo = r;
        if (w.values[r] > w.values[hi])
            hi = r;
    }
    mask[lo] = mask[hi] = 1;
}

// Turning points, sign changes and changes against a constant key column are kept.
void Select_Changes(const std::vector<Work_Column>& work, int c, std::vector<char>& mask)
{
    const Work_Column& w = work[static_cast<size_t>(c)];
    const std::vector<double>& v = w.values;
    int n = static_cast<int>(v.size());
    int dec = w.col.decimals;
    // The key stays null unless the chosen column is numeric, because only numeric columns have
    // their values gathered.
    const Work_Column* key = nullptr;
    if (OLI_Table_Key_Column >= 0 && OLI_Table_Key_Column < static_cast<int>(work.size()) &&
        work[static_cast<size_t>(OLI_Table_Key_Column)].kind == KIND_NUMBER)
        key = &work[static_cast<size_t>(OLI_Table_Key_Column)];
    // Inner rows only: the first and the last row are selected anyway.
    for (int i = 1; i < n - 1; i++) {
        // Differences are rounded to the column's decimals so that changes too small to show do
        // not count. With 2 decimals, 1.00, 1.004, 1.00 has no turning point.
        double before = Round_To_Decimals(v[i] - v[i - 1], dec);
        double after = Round_To_Decimals(v[i + 1] - v[i], dec);
        // Both differences must be non-zero and differ in sign. For 1, 3, 2 they are 2 and -1, so
        // the row with 3 is kept.
        if (before != 0.0 && after != 0.0 && ((before < 0 && after >= 0) || (before >= 0 && after < 0)))
            mask[static_cast<size_t>(i)] = 1;
        // Keeps the rows on both sides of a sign change, such as -1 and 2. A zero between them
        // does not count as a sign change here.
        if (v[i] != 0.0 && v[i - 1] != 0.0 && ((v[i] < 0) != (v[i - 1] < 0)))
            mask[static_cast<size_t>(i - 1)] = mask[static_cast<size_t>(i)] = 1;
        // An unchanged key with a changed value is a jump at one place, for example 10 and 20 both
        // at key 5. Both rows are kept so that the jump shows in the table.
        if (key != nullptr && key->values[static_cast<size_t>(i)] == key->values[static_cast<size_t>(i - 1)] &&
            before != 0.0)
            mask[static_cast<size_t>(i - 1)] = mask[static_cast<size_t>(i)] = 1;
    }
}

std::vector<char> Select_Rows(const std::vector<Work_Column>& work, int rows, int flags, const int* printed_rows)
{
    bool filtered = (flags & (OLI_TAB_CHANGE_FILTER | OLI_TAB_EXTREMES_FILTER)) != 0;
    // Filters start from an empty mask and add rows; without a filter every row starts selected.
    std::vector<char> mask(static_cast<size_t>(rows), filtered ? 0 : 1);
    // Either filter keeps the minimum and maximum row of each numeric column. The extremes filter
    // alone selects nothing when the table has no numeric column.
    if (filtered) {
        for (const Work_Column& w : work)
            if (w.kind == KIND_NUMBER)
                Select_Min_Max(w, mask);
    }
    if (flags & OLI_TAB_CHANGE_FILTER) {
        mask[0] = mask[static_cast<size_t>(rows - 1)] = 1;
        for (size_t c = 0; c < work.size(); c++)
            if (work[c].kind == KIND_NUMBER)
                Select_Changes(work, static_cast<int>(c), mask);
    }
    // Applied last so that the caller's choice wins: a 0 here removes even a row a filter has
    // kept. A null array restricts nothing.
    for (int r = 0; printed_rows != nullptr && r < rows; r++)
        if (printed_rows[r] == 0)
            mask[static_cast<size_t>(r)] = 0;
    return mask;
}

// ---- widths and heading lines --------------------------------------------------------------

int Longest_Mark()
{
    // Considers all registered footnotes, used or not. Compute_Width and Body_Lines call it
    // separately and must get the same answer, so the list may not change between them.
    int longest = 0;
    for (const Footnote& f : Footnotes)
        longest = std::max(longest, MT_String_Length(f.mark.c_str()));
    return longest;
}

// A leading '-' or '+' is an alignment code that Heading_Field strips, so it must not count
// towards the title's width.
const char* Printed_Title(const OLI_Table_Column_Record& col)
{
    return (col.title[0] == '-' || col.title[0] == '+') ? col.title + 1 : col.title;
}

// Returns the value with its sign, not its magnitude, so that a minus sign is included when the
// width is measured. When every printed row is special, found stays false and the result means
// nothing.
double Greatest_Abs_Printed(const Work_Column& w, const std::vector<char>& printed, bool* found)
{
    double best = 0.0;
    *found = false;
    for (size_t r = 0; r < w.values.size(); r++) {
        if (!printed[r] || Is_Special(w.values[r]))
            continue;
        if (!*found || fabs(w.values[r]) > fabs(best))
            best = w.values[r];
        *found = true;
    }
    return best;
}

// The record's width is a minimum, and the later steps only enlarge it. Needs the final row mask,
// since unprinted values must not widen the column.
void Compute_Width(Work_Column& w, size_t index, int flags, const std::vector<char>& printed)
{
    w.width = w.col.width;
    if (!(flags & OLI_TAB_NO_TITLE_WIDTH)) {
        // Every column but the first adds one character, so that neighbouring titles do not touch.
        w.width = std::max(w.width, Get_OLI_Text_Width(Printed_Title(w.col)) + (index > 0 ? 1 : 0));
        if (!w.unit.empty())
            w.width = std::max(w.width, Get_OLI_Text_Width(w.unit.c_str()) + 1);
    }
    bool found = false;
    if ((flags & OLI_TAB_WIDEN_VALUES) && w.kind == KIND_NUMBER) {
        double v = Greatest_Abs_Printed(w, printed, &found);
        if (found) {
            int len = static_cast<int>(Format_OLI_Table_Number(v, w.col.factor, 0, w.col.decimals, w.unit.c_str()).size());
            w.width = std::max(w.width, len + 1);
        }
    }
    // Added last, on top of the other demands, because the marks need room beside the cell text.
    // Number_Cell takes the same amount off the front of the number again.
    if (w.col.footnotes != nullptr)
        w.width += Longest_Mark();
}

// Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Half_Away(double x)
{
    return static_cast<int>(x < 0 ? -floor(-x + 0.5) : floor(x + 0.5));
}

// One heading field: the text centred (or left or right aligned) in span + 1 characters.
std::string Heading_Field(const char* raw, const Work_Column& w, int span, bool integer_rule)
{
    // '-' sets the text left after one blank, '+' sets it flush right, and without either it is
    // centred. Unit texts pass through here too, so a unit beginning with one of these signs is
    // treated the same way.
    char align = raw[0] == '-' || raw[0] == '+' ? raw[0] : 'c';
    const char* text = align == 'c' ? raw : raw + 1;
    int tw = Get_OLI_Text_Width(text);
    int before;
    if (align == '-')
        before = 1;
    else if (align == '+')
        before = span + 1 - tw;
    else {
        // For span 8 and a text of 3, 2.5 rounds to 3 blanks before, which leaves 3 after and
        // fills the 9 characters.
        before = Half_Away((span - tw) / 2.0);
        // Over a number with decimals the title stands over the integer digits.
        if (integer_rule && w.kind == KIND_NUMBER && w.col.decimals > 0)
            before = std::max(before, w.width - w.col.decimals - tw);
    }
    // Text wider than the field gets no blanks and runs past its end.
    before = std::max(before, 0);
    int after = std::max(span + 1 - before - tw, 0);
    return "\xCEr" + Blanks(before) + text + Blanks(after);
}

// Appends a field at the column's running position (capped at 256), padding with blanks.
void Append_At(std::string& line, int& position, int start, const std::string& field, int field_width)
{
    // The position counts displayed characters and is kept apart from line.size(), because fields
    // also contain control bytes that take no room.
    start = std::min(start, MAX_HEADING_POSITION);
    if (position < start) {
        line += Blanks(start - position);
        position = start;
    }
    line += field;
    position += field_width;
}

struct Heading_Lines {
    bool has_group = false;
    std::string group;
    std::string title;
    std::string unit;
};

// Needs width and span of every column, so Compute_Width and Compute_Spans must have run. All
// lines share one start position per column, which keeps them aligned.
Heading_Lines Build_Headings(const std::vector<Work_Column>& work)
{
    Heading_Lines h;
    int start = 0;
    int group_pos = 0, title_pos = 0, unit_pos = 0;
    bool group_started = false;
    for (size_t c = 0; c < work.size(); c++) {
        const Work_Column& w = work[c];
        int field_width = w.width + 1;
        // "=" continues the group on its left and an empty title has no group. Neither adds a
        // field; the gap is padded when the next titled group is appended.
        bool titled_group = w.col.group_title[0] != '\0' && strcmp(w.col.group_title, "=") != 0;
        if (titled_group) {
            h.has_group = true;
            std::string field = Heading_Field(w.col.group_title, w, w.span, false);
            // The first group takes its column's start as the current position, so Append_At puts
            // no blanks before it. They are added once at the end.
            if (!group_started) {
                group_pos = start;
                group_started = true;
            }
            Append_At(h.group, group_pos, start, field, w.span + 1);
        }
        Append_At(h.title, title_pos, start, Heading_Field(w.col.title, w, w.width, true), field_width);
        std::string unit = w.kind == KIND_CHAR || w.kind == KIND_ROW_NUMBER ? std::string() : w.unit;
        Append_At(h.unit, unit_pos, start, Heading_Field(unit.c_str(), w, w.width, true), field_width);
        start = std::min(start + field_width, MAX_HEADING_POSITION);
    }
    if (h.has_group) {
        // The group line starts at the first titled column: blanks stand before it.
        int first = 0;
        for (const Work_Column& w : work) {
            if (w.col.group_title[0] != '\0' && strcmp(w.col.group_title, "=") != 0)
                break;
            first = std::min(first + w.width + 1, MAX_HEADING_POSITION);
        }
        // If two untitled columns of widths 4 and 8 come first, 5 + 9 = 14 blanks go in front.
        h.group = Blanks(first) + h.group;
    }
    return h;
}

// Must follow the width computation of all columns. Width 6 followed by "=" columns of 5 and 7
// gives 6 + 6 + 8 = 20.
void Compute_Spans(std::vector<Work_Column>& work)
{
    for (size_t c = 0; c < work.size(); c++) {
        work[c].span = work[c].width;
        for (size_t k = c + 1; k < work.size() && strcmp(work[k].col.group_title, "=") == 0; k++)
            work[c].span += work[k].width + 1;
    }
}

// ---- cells ---------------------------------------------------------------------------------

// The text matrix has slots of the larger of the record's width field and its slot length.
std::string Text_Of_Row(const OLI_Table_Column_Record& col, int row)
{
    if (col.data == nullptr)
        return std::string();
    // Uses the record's own width, not the computed one, because widening for a heading must not
    // change where the rows lie in memory. Width 10 with slot length 21 puts row 2 at byte 42.
    size_t slot = static_cast<size_t>(std::max(col.width, col.decimals));
    if (slot == 0)
        return std::string();
    const char* p = reinterpret_cast<const char*>(Row_Address(col, row, slot));
    size_t limit = col.stride > 0 ? static_cast<size_t>(col.stride) : slot;
    // A slot filled to its last byte has no terminator, so the read is bounded by the slot or
    // stride.
    return std::string(p, strnlen(p, limit));
}

std::string Text_Cell(const Work_Column& w, int row)
{
    std::string text = Text_Of_Row(w.col, row);
    if (text.size() >= MAX_TEXT_CELL)
        text = "?????";
    int room = w.width - 1;
    // Bytes are dropped from the end until the displayed width fits, since byte count and display
    // width can differ.
    while (!text.empty() && MT_String_Length(text.c_str()) > room)
        text.pop_back();
    // Two blanks plus width - 1 characters make up the usual width + 1.
    return "  " + text + Blanks(room - MT_String_Length(text.c_str()));
}

std::string Char_Cell(const Work_Column& w, int row)
{
    std::string cell = " " + Blanks(w.width);
    // Puts the single character in the middle: for width 5 it lands at index 3 of a 6-character
    // cell.
    if (w.col.data != nullptr && w.width > 0)
        cell[1 + static_cast<size_t>(w.width / 2)] = static_cast<char>(*Row_Address(w.col, row, 1));
    return cell;
}

enum Mark { MARK_NONE, MARK_UNDERLINE, MARK_BOLD };

// The separating blank stays outside the markup, so an underline does not run into the gap between
// columns.
std::string Marked(const std::string& text, Mark mark)
{
    if (mark == MARK_UNDERLINE)
        return " \xCEu" + text + "\xCEr";
    // The literal is split because 'b' is a hexadecimal digit and would otherwise be read as part
    // of the \xCE escape.
    if (mark == MARK_BOLD)
        return " \xCE" "b" + text + "\xCEr";
    return " " + text;
}

// Up to two cells share one mark. The -1 defaults match no cell, so an unsuccessful search needs
// no special handling.
struct Extreme_Cells {
    int column = -1;  // -1: none
    int row = -1;
    int column2 = -1;
    int row2 = -1;
    Mark mark = MARK_NONE;
};

// The caller must pass *column as -1, which doubles as the sign that nothing has been found yet.
// An only_column of -1 searches all numeric columns.
void Find_Table_Extreme(const std::vector<Work_Column>& work, const std::vector<char>& printed, int only_column,
                        bool greatest, int* column, int* row)
{
    double best = 0.0;
    for (size_t r = 0; r < printed.size(); r++) {
        if (!printed[r])
            continue;
        for (size_t c = 0; c < work.size(); c++) {
            if (work[c].kind != KIND_NUMBER || (only_column >= 0 && static_cast<int>(c) != only_column))
                continue;
            double raw = work[c].values[r];
            if (Is_Skipped_Special(raw))
                continue;
            // Special values are tested before the factor, but cells are compared after it, so
            // columns with different factors compete by their scaled values.
            double v = raw * work[c].col.factor;
            // Strict comparison in row order: of equal values, the topmost row wins, then the
            // leftmost column.
            if (*column < 0 || (greatest ? v > best : v < best)) {
                best = v;
                *column = static_cast<int>(c);
                *row = static_cast<int>(r);
            }
        }
    }
}

Extreme_Cells Select_Extreme_Cells(const std::vector<Work_Column>& work, const std::vector<char>& printed, int x)
{
    Extreme_Cells e;
    int columns = static_cast<int>(work.size());
    // Selector 0 marks nothing. In a table of 5 columns, 3 makes the greatest value of the third
    // column bold and -3 the smallest, while 7 lies outside the columns and underlines the
    // greatest value of the whole table.
    if (x == 0)
        return e;
    // The fixed codes are tested before the column numbers, so they keep their meaning however
    // many columns there are.
    if (x == 9999 || x == 999999) {
        Find_Table_Extreme(work, printed, -1, true, &e.column, &e.row);
        Find_Table_Extreme(work, printed, -1, false, &e.column2, &e.row2);
        e.mark = x == 999999 ? MARK_BOLD : MARK_UNDERLINE;
    } else if (x == 999 || x == -999) {
        Find_Table_Extreme(work, printed, -1, x > 0, &e.column, &e.row);
        e.mark = MARK_BOLD;
    } else if (x >= 1 && x <= columns) {
        Find_Table_Extreme(work, printed, x - 1, true, &e.column, &e.row);
        e.mark = MARK_BOLD;
    } else if (x <= -1 && x >= -columns) {
        Find_Table_Extreme(work, printed, -x - 1, false, &e.column, &e.row);
        e.mark = MARK_BOLD;
    } else {
        Find_Table_Extreme(work, printed, -1, x > 0, &e.column, &e.row);
        e.mark = MARK_UNDERLINE;
    }
    return e;
}

Mark Extreme_Mark(const Extreme_Cells& e, int c, int r)
{
    if ((e.column == c && e.row == r) || (e.column2 == c && e.row2 == r))
        return e.mark;
    return MARK_NONE;
}

// Appends the raised footnote mark of a row and fills up to the longest mark's width.
std::string Footnote_Mark(const Work_Column& w, int row, int longest)
{
    // Must be called only for a column with a footnotes array. Number 0 or an unregistered number
    // yields blanks alone, so the following columns stay in line.
    int number = w.col.footnotes[row];
    std::string mark;
    for (Footnote& f : Footnotes)
        if (number != 0 && f.number == number) {
            mark = f.mark;
            // Write_Footnotes relies on this count, so the cells must be built before the
            // footnotes are written.
            f.uses++;
            break;
        }
    return "\xCE/" + mark + "\xCEr" + Blanks(longest - MT_String_Length(mark.c_str()));
}

std::string Number_Cell(const Work_Column& w, size_t c, int r, const Extreme_Cells& e, int longest)
{
    // Row numbers start at the decimals field, but at least at 1: with 5 the rows count 5, 6, 7.
    // The number follows the data row, so filtered rows leave gaps and a reversed table counts
    // down.
    double raw = w.kind == KIND_ROW_NUMBER ? std::max(w.col.decimals, 1) + r : w.values[static_cast<size_t>(r)];
    std::string text = w.kind == KIND_ROW_NUMBER ? formatNumber(raw, 16, w.width, 0, 0)
                                                 : Format_OLI_Table_Number(raw, w.col.factor, w.width, w.col.decimals,
                                                                           w.unit.c_str());
    // The width already includes room for the mark, so that many leading characters are removed.
    // With width 10 and a longest mark of 2, 8 characters of number and 2 of mark remain.
    if (w.col.footnotes != nullptr)
        text.erase(0, std::min(text.size(), static_cast<size_t>(longest)));
    Mark mark = MARK_NONE;
    bool special = w.kind == KIND_NUMBER && Is_Special(raw);
    // Underlining for mark1 goes before bold for mark2 or bold_rows. Special values are not
    // underlined but may be bold.
    if (w.kind == KIND_NUMBER && Contains(w.mark1_rows, r) && !special)
        mark = MARK_UNDERLINE;
    else if ((w.kind == KIND_NUMBER && Contains(w.mark2_rows, r)) || (w.col.bold_rows != nullptr && w.col.bold_rows[r]))
        mark = MARK_BOLD;
    Mark extreme = Extreme_Mark(e, static_cast<int>(c), r);
    // An underlined table extreme replaces a bold mark, whereas a bold one applies only to a cell
    // that has no mark yet.
    if (extreme == MARK_UNDERLINE && !special)
        mark = MARK_UNDERLINE;
    else if (extreme == MARK_BOLD && mark == MARK_NONE)
        mark = MARK_BOLD;
    return Marked(text, mark);
}

std::string Cell(const Work_Column& w, size_t c, int r, const Extreme_Cells& e, int longest)
{
    std::string cell;
    switch (w.kind) {
    case KIND_NUMBER:
    case KIND_ROW_NUMBER:
        cell = Number_Cell(w, c, r, e, longest);
        break;
    case KIND_TEXT:
        cell = Text_Cell(w, r);
        break;
    case KIND_CHAR:
        cell = Char_Cell(w, r);
        break;
    case KIND_BARS:
        cell = " " + (w.col.data != nullptr
                          ? Format_OLI_Table_Bars(reinterpret_cast<const OLI_Bar_Record*>(Row_Address(
                                                      w.col, r, sizeof(OLI_Bar_Record))),
                                                  w.width)
                          : Blanks(w.width));
        break;
    }
    // Appended for every column kind, outside the cell's own markup.
    if (w.col.footnotes != nullptr)
        cell += Footnote_Mark(w, r, longest);
    return cell;
}

bool Is_Zero_Row(const std::vector<Work_Column>& work, int r)
{
    bool any = false;
    for (const Work_Column& w : work) {
        if (w.kind != KIND_NUMBER)
            continue;
        any = true;
        // Judged as printed, after factor and rounding: 0.004 with 2 decimals counts as zero.
        if (Round_To_Decimals(w.values[static_cast<size_t>(r)] * w.col.factor, w.col.decimals) != 0.0)
            return false;
    }
    // A row with no numeric column is never a zero row; otherwise tables of pure text would lose
    // all their rows.
    return any;
}

// ---- sums ----------------------------------------------------------------------------------

void Compute_Sum(Work_Column& w)
{
    w.sum = 0.0;
    // Runs over all rows, so rows hidden by a filter or by printed_rows still count in the sum.
    for (double v : w.values) {
        double product = v * w.col.factor;
        // A single product of this value makes the whole sum not existing and ends the loop, while
        // the no-value and empty-cell products below are merely left out.
        if (fabs(product - OLI_NOT_EXISTING) < 0.0005) {
            w.sum = OLI_NOT_EXISTING;
            return;
        }
        if (Is_Value(product, OLI_NO_VALUE) || Is_Value(product, OLI_EMPTY_CELL))
            continue;
        w.sum += product;
    }
}

std::string Sum_Row(const std::vector<Work_Column>& work)
{
    std::string line;
    bool sign_placed = false;
    for (const Work_Column& w : work) {
        std::string cell;
        if (!w.col.sum) {
            cell = Blanks(w.width);
            // The sum sign goes once, into the first column that has no sum and a positive width.
            // If every column is summed, no sign appears.
            if (!sign_placed && w.width > 0) {
                // In a row-number column it stands at the right edge, elsewhere at the second
                // character, or at the first if the width is 1.
                size_t at = w.kind == KIND_ROW_NUMBER ? static_cast<size_t>(w.width - 1) : std::min<size_t>(1, w.width - 1);
                cell.replace(at, 1, OLI_Sum_Sign);
                sign_placed = true;
            }
        } else if (Is_Value(w.sum, OLI_NOT_EXISTING)) {
            cell = Right_Aligned("n.e.", w.width);
        } else {
            // The factor is 1.0 because Compute_Sum has already applied the column's factor.
            cell = Format_OLI_Table_Number(w.sum, 1.0, w.width, w.col.decimals, w.unit.c_str());
        }
        line += " " + cell;
    }
    return line + " \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n";
}

// ---- writing -------------------------------------------------------------------------------

int Put_Line(FILE* list, const std::string& line)
{
    // Passing the text through "%s" keeps percent signs in titles or cells from being read as
    // format directives.
    return Get_ZEB_Stdio()->fprintf(list, "%s", line.c_str()) >= 0;
}

std::string Block_Head(const std::vector<Work_Column>& work, const Heading_Lines& h, int flags,
                       const int* title_counts, const char* const* title_lines)
{
    std::string head = "#SHOWTABLE\n";
    char line[128];
    if (title_counts != nullptr && title_lines != nullptr) {
        snprintf(line, sizeof line, " %d %d %d\n", title_counts[0], title_counts[1], title_counts[2]);
        head += line;
        // title_lines must hold as many entries as the three counts together: 2, 0 and 1 take
        // three lines. Negative counts add nothing, and a null entry prints an empty line.
        int n = std::max(title_counts[0], 0) + std::max(title_counts[1], 0) + std::max(title_counts[2], 0);
        for (int i = 0; i < n; i++)
            head += std::string(" ") + (title_lines[i] != nullptr ? title_lines[i] : "") + "\n";
    } else {
        head += " 0 0 0\n";
    }
    int columns = static_cast<int>(work.size());
    // The figures must agree with what follows: the number of heading lines above the units,
    // whether a unit line comes, and the number of column boundaries.
    snprintf(line, sizeof line, (flags & OLI_TAB_NO_UNITS) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", h.has_group ? 2 : 1,
             columns - 1);
    head += line;
    if (flags & OLI_TAB_LONG) {
        snprintf(line, sizeof line, " 0 0 0 0 0 0 0 %d", 2);
        head += line;
    }
    head += "\n";
    if (columns >= 2) {
        int boundary = 0;
        for (int c = 0; c < columns - 1; c++) {
            // Running totals with the last column left out: widths 4, 8 and 6 give the boundaries
            // 5 and 14.
            boundary += work[static_cast<size_t>(c)].width + 1;
            snprintf(line, sizeof line, " %f", static_cast<double>(boundary));
            head += line;
        }
        head += "\n";
    }
    if (h.has_group)
        head += " " + h.group + "\n";
    head += " " + h.title + "\n";
    if (!(flags & OLI_TAB_NO_UNITS))
        head += " " + h.unit + "\n";
    return head;
}

std::string Body_Lines(const std::vector<Work_Column>& work, const std::vector<char>& printed, int rows, int flags,
                       const int* underline_rows, const Extreme_Cells& extremes)
{
    // The rows are collected first so that the loop below knows which one is printed last.
    std::vector<int> order;
    for (int k = 0; k < rows; k++) {
        int r = (flags & OLI_TAB_REVERSE) ? rows - 1 - k : k;
        if (printed[static_cast<size_t>(r)] && !((flags & OLI_TAB_SKIP_ZERO_ROWS) && Is_Zero_Row(work, r)))
            order.push_back(r);
    }
    int longest = Longest_Mark();
    std::string body;
    for (size_t k = 0; k < order.size(); k++) {
        int r = order[k];
        // Turns the data row into its place from the top: with 10 rows reversed, row 9 has
        // position 0. Rows left out still count.
        int position = (flags & OLI_TAB_REVERSE) ? rows - 1 - r : r;
        for (size_t c = 0; c < work.size(); c++)
            body += Cell(work[c], c, r, extremes, longest);
        if (OLI_Table_Separator_Rows != nullptr && OLI_Table_Separator_Rows[position])
            body += "\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }";
        // Indexed by data row, unlike the separator flags. The last printed row gets no underline.
        if (underline_rows != nullptr && underline_rows[r] && k + 1 < order.size())
            body += " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
        body += "\n";
    }
    return body;
}

void Write_Footnotes(FILE* list)
{
    if (Footnotes.empty())
        return;
    // Reserves room for every registered footnote, an upper limit because unused ones are not
    // printed.
    OLI_reserveSpaceCM(list, static_cast<double>(Footnotes.size()) * FOOTNOTE_LINE_CM);
    OLI_setYPositionCM(list, 1, -0.114);
    for (const Footnote& f : Footnotes)
        if (f.uses > 0)
            Print_OLI_Text_Line(list, "\xCE/%s\xCEr %s", f.mark.c_str(), f.text.c_str());
    OLI_setYPositionCM(list, 1, 0.228);
    OLI_setMarginsCM(list, 1, OLI_Left_Margin_CM, OLI_Right_Margin_CM);
}

// Null entries print as empty lines, so the number of lines always matches the reserved space.
void Write_Extra_Lines(FILE* list, int extra_count, const char* const* extra_lines)
{
    if (extra_count <= 0 || extra_lines == nullptr)
        return;
    OLI_reserveSpaceCM(list, extra_count * FOOTNOTE_LINE_CM);
    OLI_setYPositionCM(list, 1, -0.19);
    for (int i = 0; i < extra_count; i++)
        Print_OLI_Text_Line(list, "%s", extra_lines[i] != nullptr ? extra_lines[i] : "");
    OLI_setYPositionCM(list, 1, 0.19);
}

std::vector<Work_Column> Prepare_Columns(int columns, int rows, const OLI_Table_Column_Record* cols)
{
    std::vector<Work_Column> work(static_cast<size_t>(columns));
    for (int c = 0; c < columns; c++) {
        Work_Column& w = work[static_cast<size_t>(c)];
        w.col = cols[c];
        w.kind = Kind_Of(w.col);
        w.unit = Unit_Of(w.col);
        w.sum = 0.0;
        // Non-numeric columns get zeros as well, so each column has one value per row.
        if (w.kind == KIND_NUMBER)
            Gather_Values(w, rows);
        else
            w.values.assign(static_cast<size_t>(rows), 0.0);
    }
    return work;
}

}  // namespace

std::string Format_OLI_Table_Number(double value, double factor, int width, int decimals, const char* unit)
{
    // Special values are recognised before the factor is applied, since scaling would turn them
    // into ordinary numbers.
    if (Is_Value(value, OLI_MINUS_INFINITY))
        return Right_Aligned("-\xEC ", width);
    if (Is_Value(value, OLI_INFINITY))
        return Right_Aligned(" \xEC ", width);
    if (Is_Value(value, OLI_NOT_EXISTING))
        return Right_Aligned("n.e. ", width);
    if (Is_Value(value, OLI_NO_VALUE))
        return Right_Aligned("---", width);
    if (Is_Value(value, OLI_AUTO_VALUE))
        return Right_Aligned("auto", width);
    if (Is_Value(value, OLI_EMPTY_CELL))
        return Right_Aligned("    ", width);
    // Areas in cm² that vanish print a dash in the middle of the cell.
    if (unit != nullptr && strstr(unit, "cm\xCE/2") != nullptr && fabs(value) < 1e-8 && width > 0) {
        std::string cell = Blanks(width);
        cell[static_cast<size_t>(width / 2)] = '-';
        return cell;
    }
    char buffer[512];
    // Limits the requested field to 400 characters, below the 512 bytes of the buffer.
    int w = std::min(std::max(width, 0), 400);
    return formatNumber(value * factor, decimals == 0 ? 16 : 0, w, 0, decimals, buffer);
}

std::string Format_OLI_Table_Bars(const OLI_Bar_Record* bars, int width)
{
    // No bars print as blanks, a negative count prints dashes.
    if (bars == nullptr || bars->count == 0)
        return Blanks(width);
    if (bars->count < 0)
        return Right_Aligned("---", width);
    int i = bars->diameter_index;
    // An index outside the table prints diameter 0 instead of reading past the array.
    double diameter = i >= 0 && i < 12 ? Bar_Diameters[i] : 0.0;
    char text[128];
    // Count 4, index 6 and bundle 2 print the 4, the sign, 20 and "2er Bnd."; below a bundle of 2
    // the last part is dropped.
    if (bars->bundle >= 2)
        snprintf(text, sizeof text, " \xCE" "b%s%d %s %.0f %der Bnd.\xCEr", "", bars->count, "\x8C", diameter,
                 bars->bundle);
    else
        snprintf(text, sizeof text, " \xCE" "b%s%d %s %.0f\xCEr", "", bars->count, "\x8C", diameter);
    return Right_Aligned(text, width);
}

void OliTabelle(FILE* list, int columns, int rows, const OLI_Table_Column_Record* cols, const int* printed_rows,
                const int* underline_rows, int extreme_selector, int flags, const int* title_counts,
                const char* const* title_lines, int extra_count, const char* const* extra_lines)
{
    // Nothing is printed for unusable input, but the closing layout flags are still sent if
    // requested, as at the normal end. The code below relies on at least one row and one column.
    if (list == nullptr || columns < 1 || rows < 1 || cols == nullptr) {
        if (list != nullptr && (flags & OLI_TAB_LAYOUT_FLAGS))
            OLI_setFlags(list, LAYOUT_FLAGS_380);
        return;
    }
    // Compares with the latest allocation, not with the array passed in, and ends the whole
    // program on a mismatch.
    if (Allocated_Columns < columns) {
        Set_Message_Mode(0);
        Print_Message_Formatted("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        std::exit(OLI_TABLE_ABORT_EXIT_CODE);
    }
    std::vector<Work_Column> work = Prepare_Columns(columns, rows, cols);
    // OLI_TAB_LAYOUT_BEFORE takes precedence over both other conditions. With the default limit, a
    // table of 100 rows counts as long and one of 99 does not.
    if (flags & OLI_TAB_LAYOUT_BEFORE)
        OLI_setFlags(list, LAYOUT_FLAGS_380);
    else if ((flags & OLI_TAB_LAYOUT_FLAGS) || rows >= Long_Table_Rows)
        OLI_setFlags(list, LAYOUT_FLAGS_280);

    // Rows come first because marks, widths and table extremes look only at printed rows.
    std::vector<char> printed = Select_Rows(work, rows, flags, printed_rows);
    bool any_sum = false;
    for (size_t c = 0; c < work.size(); c++) {
        Work_Column& w = work[c];
        if (w.kind == KIND_NUMBER) {
            w.mark1_rows = Find_Mark_Rows(w.values, printed, w.col.mark1);
            w.mark2_rows = Find_Mark_Rows(w.values, printed, w.col.mark2);
            if (w.col.sum)
                Compute_Sum(w);
        }
        any_sum = any_sum || w.col.sum != 0;
        Compute_Width(w, c, flags, printed);
    }
    // Spans add up the widths of following columns, so this cannot move into the loop above.
    Compute_Spans(work);
    Heading_Lines headings = Build_Headings(work);
    Extreme_Cells extremes = Select_Extreme_Cells(work, printed, extreme_selector);

    if (!(flags & OLI_TAB_NO_VMOVE))
        OLI_setYPositionCM(list, 1, 0.1);
    std::string block = Block_Head(work, headings, flags, title_counts, title_lines);
    block += Body_Lines(work, printed, rows, flags, underline_rows, extremes);
    if (any_sum)
        block += Sum_Row(work);
    block += "#END_OF_TEXT\n";
    Put_Line(list, block);
    if (!(flags & OLI_TAB_NO_VMOVE))
        OLI_setYPositionCM(list, 1, -0.4);
    // Comes after the body, whose cells have counted which footnotes were used.
    Write_Footnotes(list);
    Write_Extra_Lines(list, extra_count, extra_lines);
    if (flags & OLI_TAB_LAYOUT_FLAGS)
        OLI_setFlags(list, LAYOUT_FLAGS_380);
}

OLI_Table_Column_Record* Alloc_OLI_Table_Columns(int n, OLI_Table_Column_Record** cols)
{
    // *cols must be null or a block from the same allocator. On failure the caller's pointer and
    // the recorded column count stay as they were.
    if (cols == nullptr || n < 1)
        return nullptr;
    auto* grown = static_cast<OLI_Table_Column_Record*>(
        Realloc_ZEB_Mem(__FILE__, __LINE__, "null", *cols, sizeof(OLI_Table_Column_Record) * static_cast<size_t>(n)));
    if (grown == nullptr)
        return nullptr;
    *cols = grown;
    // All records are reset, including ones filled before, so enlarging an array loses its
    // contents. Each starts as a packed row-number column that counts from 1.
    for (int i = 0; i < n; i++) {
        OLI_Table_Column_Record& c = grown[i];
        memset(&c, 0, sizeof c);
        strcpy(c.title, "Nr");
        strcpy(c.kind, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
    }
    Allocated_Columns = n;
    return grown;
}

int Is_OLI_Table_Number_Column(const OLI_Table_Column_Record* col)
{
    return col != nullptr && Kind_Of(*col) == KIND_NUMBER;
}

int Get_OLI_Text_Width(const char* text)
{
    if (text == nullptr)
        return 0;
    // Characters set small inside a subscript or superscript take 0.8 of a width.
    int small = 0;
    bool inside = false;
    for (const char* p = text; *p != '\0'; p++) {
        // A control byte and the code after it are never counted as small characters, and '{'
        // skips everything up to '}'. A control byte at the very end counts as an ordinary
        // character.
        if (static_cast<unsigned char>(*p) == 0xCE && p[1] != '\0') {
            p++;
            if (*p == '\\' || *p == '/')
                inside = true;
            else if (*p == 'r')
                inside = false;
            else if (*p == '{')
                while (p[1] != '\0' && *p != '}')
                    p++;
            continue;
        }
        if (inside)
            small++;
    }
    // The discount is cut down to whole characters: 3 small ones save nothing, 5 save one.
    return MT_String_Length(text) - static_cast<int>(0.2 * small);
}

void Add_OLI_Table_Footnote(int number, const char* mark, const char* text)
{
    // Marks keep at most 9 bytes and texts 199.
    std::string m = mark != nullptr ? std::string(mark).substr(0, 9) : std::string();
    // The first registration wins: an entry with a known mark or a known number is silently
    // ignored.
    for (const Footnote& f : Footnotes)
        if (f.mark == m || f.number == number)
            return;
    Footnotes.push_back({m, text != nullptr ? std::string(text).substr(0, 199) : std::string(), number, 0});
}

int Count_OLI_Table_Footnotes()
{
    return static_cast<int>(Footnotes.size());
}

void Clear_OLI_Table_Footnotes()
{
    Footnotes.clear();
    Footnotes.shrink_to_fit();
}

void Set_OLI_Table_Long_Rows(int rows)
{
    // With a limit of 1 or less every table counts as long, since a printed table has at least one
    // row.
    Long_Table_Rows = rows;
}

// Overwrites printed_rows without freeing it, so a record in use must go through
// Free_OLI_Table_Rows first.
void Init_OLI_Table_Rows(OLI_Table_Rows_Record* sel, int rows)
{
    if (sel == nullptr)
        return;
    sel->flags = 0;
    sel->printed_rows = nullptr;
    if (rows > 0) {
        sel->printed_rows = static_cast<int*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "null", static_cast<size_t>(rows), sizeof(int)));
        // If the allocation fails the pointer stays null, which Select_Rows reads as no
        // restriction, so all rows are printed.
        for (int r = 0; sel->printed_rows != nullptr && r < rows; r++)
            sel->printed_rows[r] = 1;
    }
    sel->underline_rows = nullptr;
    sel->separator_rows = nullptr;
    sel->key_column = -1;
}

// Releases only printed_rows, the one array Init_OLI_Table_Rows allocates. Underline and separator
// arrays remain the caller's.
void Free_OLI_Table_Rows(OLI_Table_Rows_Record* sel)
{
    if (sel == nullptr)
        return;
    Free_ZEB_Mem(__FILE__, __LINE__, "null", sel->printed_rows);
    sel->printed_rows = nullptr;
}

void Print_OLI_Table(FILE* list, int rows, int columns, const OLI_Table_Column_Record* cols,
                     const OLI_Table_Rows_Record* sel)
{
    OLI_Table_Rows_Record own;
    const OLI_Table_Rows_Record* s = sel;
    // Without a selection a temporary one that prints all rows is used, and only that one is freed
    // at the end.
    if (s == nullptr) {
        Init_OLI_Table_Rows(&own, rows);
        s = &own;
    }
    // OliTabelle has no parameters for these two, so they travel through the globals and are reset
    // afterwards to keep them out of the next table.
    OLI_Table_Separator_Rows = s->separator_rows;
    OLI_Table_Key_Column = s->key_column;
    const int no_titles[3] = {0, 0, 0};
    // OliTabelle takes columns before rows, the reverse of the order used here.
    OliTabelle(list, columns, rows, cols, s->printed_rows, s->underline_rows, 0, s->flags, no_titles, nullptr, 0,
               nullptr);
    OLI_Table_Separator_Rows = nullptr;
    OLI_Table_Key_Column = -1;
    if (sel == nullptr)
        Free_OLI_Table_Rows(&own);
}
