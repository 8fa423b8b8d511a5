// Output-list table writer: the "#SHOWTABLE" block built from column records with computed
// widths, aligned heading lines, row filters, marked extremes, sum row and footnotes.
#pragma once
#include <cstdio>
#include <string>

struct OLI_Table_Column_Record {
    char group_title[100];  // "=" continues the group title of the column before
    char title[75];         // leading "-" left-aligned, "+" right-aligned, else centred
    char kind[45];          // "TXT", "CHAR", "GEW", "ZZ", or the unit of a numeric column
    int width;              // least width in characters
    int decimals;           // numeric: decimals; TXT: text slot length; ZZ: first row number
    void* data;
    int stride;             // > 0: bytes from one row's value to the next
    double factor;
    int mark1;              // extreme kind printed underlined
    int mark2;              // extreme kind printed bold
    int* bold_rows;
    int sum;
    int* footnotes;
};

// Reinforcement bars of a "GEW" column: one 304-byte record per row.
struct OLI_Bar_Record {
    int count;           // 0 prints nothing, negative "---"
    int bundle;          // bars per bundle; 2 or more prints "%der Bnd."
    int diameter_index;  // into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
    char reserved[292];
};
static_assert(sizeof(OLI_Bar_Record) == 304, "a bar record holds 304 bytes");

struct OLI_Table_Rows_Record {
    int flags;
    int* printed_rows;
    int* underline_rows;
    int* separator_rows;
    int key_column;
};

// Special values of numeric table data.
constexpr double OLI_MINUS_INFINITY = -1e100;
constexpr double OLI_INFINITY = 1e100;
constexpr double OLI_NOT_EXISTING = 2e100;   // "n.e."
constexpr double OLI_NO_VALUE = -2e100;      // "---"
constexpr double OLI_AUTO_VALUE = 3e100;     // "auto"
constexpr double OLI_EMPTY_CELL = -3e100;    // blank cell

enum {
    OLI_TAB_NO_UNITS = 0x1,
    OLI_TAB_SKIP_ZERO_ROWS = 0x2,
    OLI_TAB_NO_VMOVE = 0x4,
    OLI_TAB_LONG = 0x8,
    OLI_TAB_CHANGE_FILTER = 0x10,
    OLI_TAB_WIDEN_VALUES = 0x20,
    OLI_TAB_LAYOUT_FLAGS = 0x40,
    OLI_TAB_NO_TITLE_WIDTH = 0x80,
    OLI_TAB_EXTREMES_FILTER = 0x100,
    OLI_TAB_REVERSE = 0x200,
    OLI_TAB_LAYOUT_BEFORE = 0x400
};

extern const char OLI_Sum_Sign[];
extern int OLI_Table_Key_Column;
extern const int* OLI_Table_Separator_Rows;

// A caller that allocated fewer columns than it prints (Alloc_OLI_Table_Columns) ends the program
// with the message and OLI_TABLE_ABORT_EXIT_CODE: a list without the table would pass for complete.
constexpr int OLI_TABLE_ABORT_EXIT_CODE = 3;
void OliTabelle(FILE* list, int columns, int rows, const OLI_Table_Column_Record* cols, const int* printed_rows,
               const int* underline_rows, int extreme_selector, int flags, const int* title_counts,
               const char* const* title_lines, int extra_count, const char* const* extra_lines);
// The array is reallocated with Realloc_ZEB_Mem; the caller frees it with Free_ZEB_Mem.
OLI_Table_Column_Record* Alloc_OLI_Table_Columns(int n, OLI_Table_Column_Record** cols);
int Is_OLI_Table_Number_Column(const OLI_Table_Column_Record* col);
int Get_OLI_Text_Width(const char* text);
void Add_OLI_Table_Footnote(int number, const char* mark, const char* text);
int Count_OLI_Table_Footnotes();
void Clear_OLI_Table_Footnotes();
void Set_OLI_Table_Long_Rows(int rows);
void Init_OLI_Table_Rows(OLI_Table_Rows_Record* sel, int rows);
void Free_OLI_Table_Rows(OLI_Table_Rows_Record* sel);
void Print_OLI_Table(FILE* list, int rows, int columns, const OLI_Table_Column_Record* cols,
                     const OLI_Table_Rows_Record* sel);
// Cell texts as the table writer forms them (without the leading blank of the cell): a numeric
// value times factor with the special values, right-aligned in width; a reinforcement-bar record.
std::string Format_OLI_Table_Number(double value, double factor, int width, int decimals, const char* unit);
std::string Format_OLI_Table_Bars(const OLI_Bar_Record* bars, int width);
