// Row lines and rectangles inside "#SHOWTABLE" body lines, and the load-combination table with
// the factored sum of the load cases of every combination.
#include "graphics/oli_rows.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/oli_table.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"

namespace {

// Writes drawing escapes for lines and rectangles into table rows, and builds and prints the table
// of load combinations. For the table, the caller runs Init_OLI_Combination_Table, changes
// factors, numbers and names in the record, prints, and finally frees it. Printing turns the
// factors of each combination into a sum text, copies the texts into fixed-width character slots
// and passes these to OliTabelle. The sum texts also stay in module-wide state, where
// Get_OLI_Combination_Text finds them until the next table is printed.
constexpr int MAX_FACTOR_TEXT = 75;
constexpr size_t NAME_SLOT = 30;  // slots of 30 characters hold at most 29 of text
constexpr int MAX_PATTERN = 64;
constexpr int FILLED_CODE = 3840;
constexpr int COMBINATION_COLUMNS = 7;

// These texts are copies and belong to the table printed last, so they remain readable after that
// table has been freed.
std::vector<std::string> Combination_Texts;
// Stays -1 until a first table is printed. It must change together with Combination_Texts, because
// the getter checks its index against this count alone.
int Combination_Text_Count = -1;

double Clamp_01(double y)
{
    return y < 0.0 ? 0.0 : (y > 1.0 ? 1.0 : y);
}

void Put(FILE* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Put(FILE* list, const char* format, ...)
{
    if (list == nullptr)
        return;
    // Holds one escape with its numbers; anything beyond 255 characters is cut. The finished text
    // is then printed through "%s", so it is not read as a format again.
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Get_ZEB_Stdio()->fprintf(list, "%s", text);
}

// A pattern outside 0 to 64 falls back to 0. Filling adds 3840, so pattern 5 gives 5 when not
// filled and 3845 when filled.
int Rect_Code(int filled, int pattern)
{
    int code = pattern >= 0 && pattern <= MAX_PATTERN ? pattern : 0;
    return filled ? code + FILLED_CODE : code;
}

// A factor other than exactly 1 with its raised multiplication dot.
std::string Factor_Prefix(double factor)
{
    // The comparison is exact, so a factor that is merely close to 1 is still written out.
    if (factor == 1.0)
        return std::string();
    char buffer[128];
    return std::string(formatNumber(factor, 882, 20, 5, 2, buffer)) + "\xCE/.\xCEr";
}

// The name function receives the position d, counted from 0, while the fallback name uses the
// stored load case number. With number 7 at position 0 the function gets 0, and without a function
// the name is "Lf7".
std::string Load_Case_Name(const OLI_Combination_Table_Record& table, int d)
{
    if (table.load_case_name != nullptr) {
        const char* name = table.load_case_name(d);
        return name != nullptr ? name : "";
    }
    return "Lf" + std::to_string(table.load_case_numbers[d]);
}

// Load cases with equal factor pairs form a group: "1.35·Lf1+1.50·(Lf2+Lf3)".
std::string Factor_Text(const OLI_Combination_Table_Record& table, const OLI_Combination_Record& c)
{
    int n = table.load_cases;
    std::vector<char> taken(static_cast<size_t>(n), 0);
    std::string text;
    for (int d = 0; d < n; d++) {
        double a = c.first_factors[d];
        double b = c.second_factors[d];
        // A load case is left out if it already belongs to a group, if either factor is zero,
        // since the product would be zero, or if its number is -1.
        if (taken[static_cast<size_t>(d)] || a == 0.0 || b == 0.0 || table.load_case_numbers[d] == -1)
            continue;
        std::vector<int> group = {d};
        // Both factors must match exactly and in the same order. A pair 1.35 and 1 does not join a
        // pair 1 and 1.35, although the products are equal. Members may lie apart, and the group
        // appears where its first member stands.
        for (int k = d + 1; k < n; k++)
            if (!taken[static_cast<size_t>(k)] && table.load_case_numbers[k] != -1 && c.first_factors[k] == a &&
                c.second_factors[k] == b)
                group.push_back(k);
        for (int k : group)
            taken[static_cast<size_t>(k)] = 1;
        std::string factors = Factor_Prefix(a) + Factor_Prefix(b);
        // Parentheses are needed only where a factor applies to several names. With both factors
        // 1, two load cases read "Lf1+Lf2".
        bool parenthesis = group.size() > 1 && !factors.empty();
        std::string names;
        for (int k : group)
            names += Load_Case_Name(table, k) + "+";
        // The group holds at least load case d, so there is always a trailing plus sign to remove.
        names.pop_back();
        text += factors + (parenthesis ? "(" + names + ")" : names) + "+";
    }
    // If all load cases were left out the text is empty, and pop_back on an empty string would be
    // undefined.
    if (!text.empty())
        text.pop_back();
    return text;
}

// A text matrix of rows slots for the table writer.
std::vector<char> Text_Matrix(const std::vector<std::string>& texts, size_t slot)
{
    // Text i starts at i * slot, so with slots of 30 the third text starts at 60. The zero fill
    // and the copy limit of slot - 1 leave a terminator in every slot, and the extra byte keeps
    // the matrix non-empty when there are no texts.
    std::vector<char> matrix(texts.size() * slot + 1, '\0');
    for (size_t i = 0; i < texts.size(); i++)
        memcpy(&matrix[i * slot], texts[i].data(), std::min(texts[i].size(), slot - 1));
    return matrix;
}

// Column widths come from MT_String_Length, whereas slot sizes count bytes. The two can differ, so
// neither may stand in for the other.
int Widest(const std::vector<std::string>& texts)
{
    int widest = 0;
    for (const std::string& t : texts)
        widest = std::max(widest, MT_String_Length(t.c_str()));
    return widest;
}

// For a text column the decimals field carries the slot size in bytes. The data pointer is stored
// as it is, so the matrix behind it must live until the table has been written.
void Set_Text_Column(OLI_Table_Column_Record& col, const char* title, int width, int slot, void* data)
{
    snprintf(col.title, sizeof col.title, "%s", title);
    strcpy(col.kind, "TXT");
    col.width = width;
    col.decimals = slot;
    col.data = data;
}

}  // namespace

void Print_OLI_Row_Line(FILE* list, double x1, double x2, double y1, double y2)
{
    // The y values are limited to 0 to 1, while the x values pass through unchanged.
    Put(list, " \xCE{\xCEL 0 %f %f %f %f } ", x1, x2, Clamp_01(y1), Clamp_01(y2));
}

void Print_OLI_Row_Line_Full(FILE* list, double y)
{
    double c = Clamp_01(y);
    Put(list, " \xCE{\xCEL 0 -1 -1 %f %f }", c, c);
}

void Print_OLI_Row_Double_Line(FILE* list, double y)
{
    double c = Clamp_01(y);
    // The middle is limited first and the offset added afterwards, so the two lines stay 0.2 apart
    // even at the edge: y = 1 gives 0.9 and 1.1.
    Put(list, " \xCE{\xCEL 0 -1 -1 %f %f } ", c - 0.1, c - 0.1);
    Put(list, " \xCE{\xCEL 0 -1 -1 %f %f } ", c + 0.1, c + 0.1);
}

void Print_OLI_Row_Rect(FILE* list, int filled, int pattern, double x1, double x2, double y1, double y2)
{
    double a = Clamp_01(y1);
    double b = Clamp_01(y2);
    // The y values may come in either order: 0.8 and 0.2 are written as 0.2 and 0.8. The x values
    // are not sorted.
    Put(list, " \xCE{\xCER %d %f %f %f %f } ", Rect_Code(filled, pattern), x1, x2, std::min(a, b), std::max(a, b));
}

void Print_OLI_Row_Rect_Full(FILE* list, int filled, int pattern)
{
    Put(list, " \xCE{\xCER %d -1 -1 -1 -1} ", Rect_Code(filled, pattern));
}

int Init_OLI_Combination_Table(int load_cases, int combinations, OLI_Combination_Table_Record* table)
{
    if (table == nullptr)
        return 0;
    // Old pointers are overwritten without being released, so a table already in use must go
    // through Free_OLI_Combination_Table first.
    memset(table, 0, sizeof *table);
    // The name column is off by default, while the situation column is on because its switch stays
    // 0.
    table->without_names = 1;
    int n = std::max(load_cases, 0);
    int m = std::max(combinations, 0);
    // The counts are set before anything is allocated, because the cleanup after a failure walks
    // the records by the combinations count.
    table->load_cases = n;
    table->combinations = m;
    // One element more than needed is requested, so the size is not zero even for an empty table.
    table->load_case_numbers =
        static_cast<int*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "null", static_cast<size_t>(n) + 1, sizeof(int)));
    table->records = static_cast<OLI_Combination_Record*>(
        Calloc_ZEB_Mem(__FILE__, __LINE__, "null", static_cast<size_t>(m) + 1, sizeof(OLI_Combination_Record)));
    if (table->load_case_numbers == nullptr || table->records == nullptr) {
        Free_OLI_Combination_Table(table);
        return 0;
    }
    for (int d = 0; d < n; d++)
        table->load_case_numbers[d] = d + 1;
    for (int i = 0; i < m; i++) {
        OLI_Combination_Record& c = table->records[i];
        c.first_factors = static_cast<double*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "null", static_cast<size_t>(n) + 1, sizeof(double)));
        c.second_factors = static_cast<double*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "null", static_cast<size_t>(n) + 1, sizeof(double)));
        if (c.first_factors == nullptr || c.second_factors == nullptr) {
            Free_OLI_Combination_Table(table);
            return 0;
        }
        // With all factors at 1, an unchanged table prints plain sums such as "Lf1+Lf2".
        for (int d = 0; d < n; d++)
            c.first_factors[d] = c.second_factors[d] = 1.0;
    }
    return 1;
}

void Free_OLI_Combination_Table(OLI_Combination_Table_Record* table)
{
    if (table == nullptr)
        return;
    // The factor arrays must go before the records that hold their pointers. The names in the
    // records are not released here and remain the caller's.
    for (int i = 0; table->records != nullptr && i < table->combinations; i++) {
        Free_ZEB_Mem(__FILE__, __LINE__, "null", table->records[i].first_factors);
        Free_ZEB_Mem(__FILE__, __LINE__, "null", table->records[i].second_factors);
    }
    Free_ZEB_Mem(__FILE__, __LINE__, "null", table->records);
    Free_ZEB_Mem(__FILE__, __LINE__, "null", table->load_case_numbers);
    // With records at null, a later print call returns at once, and the zero counts keep loops off
    // the released arrays.
    table->records = nullptr;
    table->load_case_numbers = nullptr;
    table->combinations = 0;
    table->load_cases = 0;
}

void Print_OLI_Combination_Table(FILE* list, OLI_Combination_Table_Record* table)
{
    if (table == nullptr || table->records == nullptr)
        return;
    int m = table->combinations;
    std::vector<std::string> factors;
    size_t slot_length = 0;
    for (int i = 0; i < m; i++) {
        factors.push_back(Factor_Text(*table, table->records[i]));
        slot_length = std::max(slot_length, factors.back().size());
    }
    // The slot length is the longest text in bytes, at most 75. The stored texts are cut to it, so
    // a longer sum loses its end in the table and in Get_OLI_Combination_Text alike.
    slot_length = std::min<size_t>(slot_length, MAX_FACTOR_TEXT);
    int factor_width = std::min(Widest(factors) + 1, MAX_FACTOR_TEXT);
    Combination_Texts.clear();
    for (const std::string& f : factors)
        Combination_Texts.push_back(f.substr(0, slot_length));
    Combination_Text_Count = m;

    std::vector<std::string> names, situations;
    for (int i = 0; i < m; i++) {
        const OLI_Combination_Record& c = table->records[i];
        names.push_back(std::string(c.name != nullptr ? c.name : "???").substr(0, NAME_SLOT - 1));
        const char* s = table->situation_name != nullptr ? table->situation_name(c.situation) : nullptr;
        situations.push_back(std::string(s != nullptr ? s : "???").substr(0, NAME_SLOT - 1));
    }
    // The return comes after the texts are stored, so a call without a list still prepares them
    // for Get_OLI_Combination_Text.
    if (list == nullptr)
        return;
    if (m > 10)
        OLI_setFlags(list, 0x280);
    // The factor matrix gets slots of the size the table writer reads (width or slot length).
    size_t factor_slot = std::max(slot_length, static_cast<size_t>(factor_width)) + 1;
    std::vector<char> factor_matrix = Text_Matrix(Combination_Texts, factor_slot);
    std::vector<char> name_matrix = Text_Matrix(names, NAME_SLOT);
    std::vector<char> situation_matrix = Text_Matrix(situations, NAME_SLOT);
    OLI_Table_Column_Record* cols = nullptr;
    if (Alloc_OLI_Table_Columns(COMBINATION_COLUMNS, &cols) != nullptr) {
        // Counts the columns actually used, so optional ones leave no gap. At most four of the
        // seven allocated are filled.
        int n = 0;
        snprintf(cols[n].title, sizeof cols[n].title, "LK");
        cols[n++].width = 3;
        if (!table->without_names)
            Set_Text_Column(cols[n++], "Bezeichnung", Widest(names) + 1, NAME_SLOT, name_matrix.data());
        if (!table->without_situations)
            Set_Text_Column(cols[n++], "Bemessungssit.", Widest(situations) + 1, NAME_SLOT, situation_matrix.data());
        Set_Text_Column(cols[n++], "Faktorisierung", factor_width, static_cast<int>(factor_slot),
                        factor_matrix.data());
        OliTabelle(list, n, m, cols, nullptr, nullptr, 0, table->long_table ? 9 : 1, nullptr, nullptr, 0, nullptr);
        // Only the column array is released here. The matrices are local vectors and stay valid
        // throughout the OliTabelle call.
        Free_ZEB_Mem(__FILE__, __LINE__, "null", cols);
    }
    OLI_setFlags(list, 0x380);
}

const char* Get_OLI_Combination_Text(int i)
{
    if (i < 0 || i >= Combination_Text_Count)
        return "???";
    // The pointer is valid until the next table is printed, which clears and refills the texts.
    return Combination_Texts[static_cast<size_t>(i)].c_str();
}
