// Load cases of a joint: allocation, copy, conversion between the load kinds, compaction and
// the text block (version 6) with the conversions of every older block.
#include "joint/load_cases.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "base/datafile.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"
#include "base/text_time.h"
#include "widgets/desktop_tools.h"

namespace {

// A force or moment counts when its magnitude exceeds this (N or N mm).
constexpr double FORCE_TOLERANCE = 0.001;

Load_Case_Row_Record** Array_Of_Kind_Index(Load_Cases_Record* record, int index)
{
    switch (index) {
    case 0: return &record->section_cases;
    case 1: return &record->node_cases;
    case 2: return &record->plane_cases;
    default: return nullptr;
    }
}

// A row as a new array holds it: no label (a blank) and no force.
void Set_Blank_Row(Load_Case_Row_Record* row)
{
    *row = Load_Case_Row_Record{};
    std::strcpy(row->label, " ");
}

Load_Case_Row_Record* Alloc_Load_Case_Rows(int count)
{
    auto* rows = static_cast<Load_Case_Row_Record*>(
        Calloc_ZEB_Mem(__FILE__, __LINE__, "Load_Case_Rows", static_cast<size_t>(count),
                       sizeof(Load_Case_Row_Record)));
    if (!rows) Exit_On_Memory_Shortage();
    for (int i = 0; i < count; ++i) Set_Blank_Row(&rows[i]);
    return rows;
}

void Replace_Load_Case_Rows(Load_Case_Row_Record** array, int count)
{
    Free_ZEB_Mem(__FILE__, __LINE__, "Load_Case_Rows", *array);
    *array = nullptr;
    *array = Alloc_Load_Case_Rows(count);
}

void Copy_Load_Case_Rows(const Load_Case_Row_Record* src, Load_Case_Row_Record* dst, int count)
{
    if (!src || !dst) return;
    for (int i = 0; i < count; ++i) dst[i] = src[i];
}


// Case number n of an array. The label is padded to 40 characters of cp850 in the file and keeps
// up to longest_label of them (a character cp850 lacks as its stand-in): a label as a file's reader
// takes it back is written whole. The record's label stays as it is: only the engineer changes it.
int Write_Load_Case_Row(FILE* file, const Load_Case_Row_Record* row, int n, int longest_label)
{
    // An array that was never allocated holds blank rows.
    Load_Case_Row_Record blank;
    if (!row) {
        Set_Blank_Row(&blank);
        row = &blank;
    }
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    const std::string field = Make_String_Field(row->label, LOAD_CASE_LABEL_FILE_WIDTH, longest_label, true,
                                                "Bezeichnung der Lastkombination " + std::to_string(n));
    const bool written = io->fprintf(file, " %d", 0) >= 0 && Write_String_Field_Word(file, field) == 0 &&
                         io->fprintf(file, "\n") >= 0;
    if (!written) return 1;
    const double* v = row->values;
    for (int g = 0; g < 4; ++g)
        if (io->fprintf(file, " %lf %lf %lf", v[3 * g], v[3 * g + 1], v[3 * g + 2]) < 0) return 1;
    return io->fprintf(file, "\n") < 0 ? 1 : 0;
}

// The first place where a case leaves the lines the writer gives it: its number and label alone
// on one line, its values on the next. Words are read across lines, so a blank in a label or a
// missing value shifts every later word and the read fails only a line or more further on; that
// failure then names this place.
struct Case_Layout {
    bool broken = false;
    long offset = -1;        // where it broke (ftell), -1 when the file cannot tell
    std::string what;
    int values = 0;          // values of the current case read so far
    int expected = 0;        // values a case of the current array has
};

void Note_Layout(FILE* file, Case_Layout* layout, const std::string& what)
{
    if (layout->broken) return;
    layout->broken = true;
    layout->offset = std::ftell(file);
    layout->what = what;
}

// The read failed: its place is named after the place where the cases went wrong.
void Name_Layout_Break(FILE* file, const Case_Layout& layout)
{
    if (!layout.broken) return;
    const std::string later = Get_Read_Error();
    Clear_Read_Error();
    Note_Read_Error_At(file, layout.offset, "%s%s%s", layout.what.c_str(), later.empty() ? "" : "; danach ",
                       later.c_str());
}

// The label token is read bounded (47 characters) and comes back as UTF-8, which the field holds
// whole (Decode_Load_Case_Label).
// A token longer than the 47 characters the record keeps is cut, and the cut is noted while changes
// are noted (base/datafile.h) under the case's number n, the token as the file holds it (up to the
// reader's 1135 bytes) and as the record keeps it: a save that writes the loads anew names it first.
int Read_Load_Case_Label(FILE* file, char* label, Case_Layout* layout, int n)
{
    int ignored = 0;
    if (Read_Int_Token(file, &ignored)) return 1;
    if (Line_Ends_Here(file)) Note_Layout(file, layout, "die Bezeichnung der Lastkombination fehlt");
    char raw[LOAD_CASE_LABEL_TOKEN_SIZE];
    if (Read_String_Field(file, raw, sizeof raw) != 0) return 1;
    if (!Line_Ends_Here(file))
        Note_Layout(file, layout, "Leerzeichen in der Bezeichnung der Lastkombination (in der Datei steht dafür '~')");
    const std::string whole = Decode_Load_Case_Label(raw);
    const std::string text = whole.substr(0, UTF8_Prefix_Bytes(whole.c_str(), LOAD_CASE_LABEL_CHARS));
    if (text != whole) Note_String_Field_Change("Bezeichnung der Lastkombination " + std::to_string(n), whole, text);
    Set_Load_Case_Label(label, text);
    layout->values = 0;
    return 0;
}

}  // namespace

// The file's code page is cp850, one byte a character; UTF-8 of another program or an editor holds
// "Größte" in 8 bytes, which as cp850 would be "GrÃ¶ÃŸte". German cp850 text is no UTF-8: its
// umlauts are continuation bytes without a lead byte before them.
std::string Decode_Load_Case_Label(const std::string& token)
{
    return Is_UTF8_Beyond_ASCII(token) ? token : Convert_CP850_To_UTF8(token);
}

void Set_Load_Case_Label(char* label, const std::string& text)
{
    size_t n = text.size();
    if (n > LOAD_CASE_LABEL_SIZE - 1) {
        n = LOAD_CASE_LABEL_SIZE - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(label, text.data(), n);
    label[n] = '\0';
}

namespace {

int Read_Values(FILE* file, double* values, int n, Case_Layout* layout)
{
    for (int i = 0; i < n; ++i) {
        if (layout->values > 0 && Line_Ends_Here(file))
            Note_Layout(file, layout, "die Zeile der Lastkombination endet nach " + std::to_string(layout->values) +
                                          " von " + std::to_string(layout->expected) + " Zahlen");
        if (Read_Double_Token(file, &values[i])) return 1;
        ++layout->values;
    }
    return 0;
}

// Values of a plane case in a block of the version: the b2 triple was four numbers up to
// version 2, the c1 triple came with version 1 and the c2 triple with version 2.
int Plane_Case_Value_Count(int version)
{
    return 3 + (version <= 2 ? 4 : 3) + (version >= 1 ? 3 : 0) + (version >= 2 ? 3 : 0);
}

// The b2 triple and the column triples of a plane case changed their layout with the versions.
int Read_Plane_Case_Values(FILE* file, double* v, int version, Case_Layout* layout)
{
    if (Read_Values(file, v, 3, layout)) return 1;
    if (version <= 2) {
        double old[4] = {};  // m, n, a skipped value, q
        if (Read_Values(file, old, 4, layout)) return 1;
        const double m = old[0], n = old[1], q = old[3];
        v[3] = n;
        v[4] = m;
        v[5] = q;
    } else if (Read_Values(file, v + 3, 3, layout)) {
        return 1;
    }
    if (version <= 0) return 0;
    if (Read_Values(file, v + 6, 3, layout)) return 1;
    if (version == 1) return 0;
    return Read_Values(file, v + 9, 3, layout);
}

// Blocks up to version 4 held only the column shear force in the c2 triple's first place.
void Move_Old_Column_Shear(Load_Case_Row_Record* row)
{
    row->values[11] = row->values[9];
    row->values[9] = 0.0;
    row->values[10] = 0.0;
}

int Read_Load_Case(FILE* file, Load_Case_Row_Record* row, int n, int array, int version, Case_Layout* layout)
{
    if (Read_Load_Case_Label(file, row->label, layout, n)) return 1;
    layout->expected = array < 2 ? LOAD_CASE_VALUE_COUNT : Plane_Case_Value_Count(version);
    const int failed = array < 2 ? Read_Values(file, row->values, LOAD_CASE_VALUE_COUNT, layout)
                                 : Read_Plane_Case_Values(file, row->values, version, layout);
    if (failed) return 1;
    if (!Line_Ends_Here(file))
        Note_Layout(file, layout, "mehr als " + std::to_string(layout->expected) + " Zahlen in der Zeile der Lastkombination");
    if (version <= 4) Move_Old_Column_Shear(row);
    return 0;
}

int Read_Load_Case_Arrays(FILE* file, Load_Cases_Record* record, int version)
{
    Case_Layout layout;
    for (int a = 0; a < 3; ++a) {
        Load_Case_Row_Record* rows = *Array_Of_Kind_Index(record, a);
        for (int i = 0; i < record->count; ++i)
            if (Read_Load_Case(file, &rows[i], i + 1, a, version, &layout)) {
                Name_Layout_Break(file, layout);
                return 1;
            }
    }
    return 0;
}

int Read_Load_Cases_Body(FILE* file, Load_Cases_Record* record)
{
    int version = 0;
    if (Read_Int_Token(file, &version) ||
        !Check_Block_Version(file, version, LOAD_CASES_VERSION, Data_Kind_Input, "der Lastkombinationen"))
        return 1;
    int kind = 0, count = 0;
    if (Read_Code_Token(file, &kind, "Lastart", {0, 1, 2, 3, 4},
                        "0 = Schnittgrößen im Anschnitt, 1 = Knotenschnittgrößen, 2 = Schnittgrößen senkrecht zur "
                        "Anschlussebene, 3 = nur Tragfähigkeiten, 4 = Schnittgrößen im Anschnitt mit Vorzeichen der Statik") ||
        Read_Int_Token(file, &count))
        return 1;
    if (count > LOAD_CASES_MAX_COUNT) {
        Note_Read_Error(file, "%d Lastkombinationen, höchstens %d sind möglich", count, LOAD_CASES_MAX_COUNT);
        return 1;
    }
    Init_Load_Cases(record, count, kind);
    // The count 0 is an emptied table (Has_No_Load_Cases): its one case follows all the same.
    record->emptied = count <= 0;
    if (version >= 4 && Read_Int_Token(file, &record->aux_option)) return 1;
    if (version >= 6 && Read_Int_Token(file, &record->unhaunched_axis)) return 1;
    return Read_Load_Case_Arrays(file, record, version);
}

}  // namespace

// Cuts the label after `width` characters (UTF-8: continuation bytes are no characters of their
// own) and pads it with blanks to exactly `width` characters.
void Fit_Load_Case_Label(char* label, int width)
{
    size_t pos = 0;
    int chars = 0;
    while (label[pos] != '\0') {
        const auto c = static_cast<unsigned char>(label[pos]);
        if ((c & 0xC0) != 0x80) {
            if (chars == width) break;
            ++chars;
        }
        ++pos;
    }
    while (chars < width && pos + 1 < LOAD_CASE_LABEL_SIZE) {
        label[pos++] = ' ';
        ++chars;
    }
    label[pos] = '\0';
}

void Init_Load_Cases(Load_Cases_Record* record, int n, int kind)
{
    if (!record) return;
    record->aux_option = 0;
    record->unhaunched_axis = 0;
    record->emptied = 0;
    record->count = n > 0 ? n : 1;
    record->kind = kind;
    for (int a = 0; a < 3; ++a) Replace_Load_Case_Rows(Array_Of_Kind_Index(record, a), record->count);
}

void Drop_Inactive_Load_Cases(Load_Cases_Record* record)
{
    if (!record) return;
    const Load_Case_Row_Record* active = Get_Active_Load_Cases(record);
    for (int a = 0; a < 3; ++a) {
        Load_Case_Row_Record** array = Array_Of_Kind_Index(record, a);
        if (*array == active) continue;
        Free_ZEB_Mem(__FILE__, __LINE__, "Load_Case_Rows", *array);
        *array = nullptr;
    }
}

void Free_Load_Cases(Load_Cases_Record* record)
{
    if (!record) return;
    for (int a = 0; a < 3; ++a) {
        Load_Case_Row_Record** array = Array_Of_Kind_Index(record, a);
        Free_ZEB_Mem(__FILE__, __LINE__, "Load_Case_Rows", *array);
        *array = nullptr;
    }
    record->count = 0;
}

void Copy_Load_Cases(const Load_Cases_Record* source, Load_Cases_Record* destination)
{
    if (!source || !destination || source == destination) return;
    Init_Load_Cases(destination, source->count, source->kind);
    destination->aux_option = source->aux_option;
    destination->unhaunched_axis = source->unhaunched_axis;
    destination->emptied = source->emptied;
    // A source without cases (count 0) leaves the destination's one zero case as it is.
    int n = source->count < destination->count ? source->count : destination->count;
    Copy_Load_Case_Rows(source->section_cases, destination->section_cases, n);
    Copy_Load_Case_Rows(source->node_cases, destination->node_cases, n);
    Copy_Load_Case_Rows(source->plane_cases, destination->plane_cases, n);
}

void Init_Active_Load_Cases(Load_Cases_Record* record, int n, int kind)
{
    if (!record) return;
    Free_Load_Cases(record);
    record->aux_option = 0;
    record->unhaunched_axis = 0;
    record->emptied = 0;
    record->count = n > 0 ? n : 1;
    record->kind = kind;
    Load_Case_Row_Record** array = Array_Of_Kind_Index(record, Get_Load_Kind_Array_Index(kind));
    if (array) *array = Alloc_Load_Case_Rows(record->count);
}

void Copy_Active_Load_Cases(const Load_Cases_Record* source, Load_Cases_Record* destination)
{
    if (!source || !destination || source == destination) return;
    Init_Active_Load_Cases(destination, source->count, source->kind);
    destination->aux_option = source->aux_option;
    destination->unhaunched_axis = source->unhaunched_axis;
    destination->emptied = source->emptied;
    // A source without cases (count 0) leaves the destination's one blank case.
    const int n = source->count < destination->count ? source->count : destination->count;
    Copy_Load_Case_Rows(Get_Active_Load_Cases(source), Get_Active_Load_Cases(destination), n);
}

void Convert_Load_Cases(Load_Cases_Record* record, int from, int to)
{
    if (!record || from == to) return;
    Load_Case_Row_Record** src = Array_Of_Kind_Index(record, from);
    Load_Case_Row_Record** dst = Array_Of_Kind_Index(record, to);
    if (!src || !dst) return;
    Replace_Load_Case_Rows(dst, record->count);
    Copy_Load_Case_Rows(*src, *dst, record->count);
}

void Carry_Load_Cases_To_Kind(Load_Cases_Record* record, int from_kind)
{
    if (!record) return;
    const int from = Get_Load_Kind_Array_Index(from_kind), to = Get_Load_Kind_Array_Index(record->kind);
    if (from >= 0 && to >= 0) Convert_Load_Cases(record, from, to);
}

void Resize_Load_Cases(Load_Cases_Record* record, int n)
{
    if (!record) return;
    const int count = n > 0 ? n : 1;
    for (int a = 0; a < 3; ++a) {
        Load_Case_Row_Record** array = Array_Of_Kind_Index(record, a);
        Load_Case_Row_Record* rows = Alloc_Load_Case_Rows(count);
        Copy_Load_Case_Rows(*array, rows, std::min(record->count, count));
        Free_ZEB_Mem(__FILE__, __LINE__, "Load_Case_Rows", *array);
        *array = rows;
    }
    record->count = count;
}

bool Has_Load_Case_Label(const Load_Cases_Record* record, const std::string& label)
{
    const auto trimmed = [](std::string text) {
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    const std::string wanted = trimmed(label);
    for (int a = 0; a < 3; ++a) {
        const Load_Case_Row_Record* rows = *Array_Of_Kind_Index(const_cast<Load_Cases_Record*>(record), a);
        for (int i = 0; rows && i < record->count; ++i)
            if (trimmed(std::string(rows[i].label, strnlen(rows[i].label, LOAD_CASE_LABEL_SIZE))) == wanted) return true;
    }
    return false;
}

int Write_Load_Cases(FILE* file, Load_Cases_Record* record, int longest_label)
{
    if (!file || !record) return 1;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (io->fprintf(file, " %d\n", LOAD_CASES_VERSION) < 0) return 1;
    if (io->fprintf(file, " %d %d %d %d\n", record->kind, Has_No_Load_Cases(record) ? 0 : record->count,
                    record->aux_option, record->unhaunched_axis) < 0)
        return 1;
    for (int a = 0; a < 3; ++a) {
        Load_Case_Row_Record* rows = *Array_Of_Kind_Index(record, a);
        for (int i = 0; i < record->count; ++i)
            if (Write_Load_Case_Row(file, rows ? &rows[i] : nullptr, i + 1, longest_label)) return 1;
    }
    return 0;
}

// A failed read keeps the arrays the header sized with what was read up to the failing field;
// the caller resets its record.
int Read_Load_Cases(FILE* file, Load_Cases_Record* record)
{
    if (!file || !record) return 1;
    return Read_Load_Cases_Body(file, record);
}

Load_Case_Row_Record* Get_Active_Load_Cases(const Load_Cases_Record* record)
{
    if (!record) return nullptr;
    switch (Get_Load_Kind_Array_Index(record->kind)) {
    case 0: return record->section_cases;
    case 1: return record->node_cases;
    case 2: return record->plane_cases;
    default: return nullptr;
    }
}

int Is_Load_Case_Nonzero(const Load_Cases_Record* record, int i)
{
    const Load_Case_Row_Record* rows = Get_Active_Load_Cases(record);
    if (!rows || i < 0 || i >= record->count) return 0;
    return Is_Load_Case_Row_Empty(rows[i]) ? 0 : 1;
}

int Count_Nonzero_Load_Cases(const Load_Cases_Record* record)
{
    int n = 0;
    for (int i = 0; record && i < record->count; ++i) n += Is_Load_Case_Nonzero(record, i);
    return n;
}

void Compact_Load_Cases(Load_Cases_Record* record)
{
    Load_Case_Row_Record* rows = Get_Active_Load_Cases(record);
    if (!rows) return;
    int i = 0;
    while (i < record->count) {
        if (!Is_Load_Case_Row_Empty(rows[i]) || record->count == 1) {
            ++i;
            continue;
        }
        for (int k = i; k + 1 < record->count; ++k) rows[k] = rows[k + 1];
        --record->count;
    }
}

const char* Get_Load_Kind_Sign_Picture(int kind)
{
    return kind == LOAD_KIND_NODE             ? "schnittgr_statik_1"
           : kind == LOAD_KIND_SECTION_STATICS ? "schnittgr_statik_2"
                                               : "schnittgr_ec3";
}

bool Is_Load_Case_Row_Empty(const Load_Case_Row_Record& row)
{
    for (double v : row.values)
        if (std::fabs(v) > FORCE_TOLERANCE) return false;
    return true;
}

bool Is_Load_Case_Row_Blank(const Load_Case_Row_Record& row)
{
    return Is_Load_Case_Row_Empty(row) && std::strspn(row.label, " ") == strnlen(row.label, sizeof row.label);
}

bool Has_No_Load_Cases(const Load_Cases_Record* record)
{
    if (!record || !record->emptied || record->count != 1) return false;
    if (const Load_Case_Row_Record* active = Get_Active_Load_Cases(record)) return Is_Load_Case_Row_Blank(active[0]);
    for (const Load_Case_Row_Record* rows : {record->section_cases, record->node_cases, record->plane_cases})
        if (rows && !Is_Load_Case_Row_Blank(rows[0])) return false;
    return true;
}

int Get_Load_Kind_Array_Index(int kind)
{
    switch (kind) {
    case LOAD_KIND_SECTION:
    case LOAD_KIND_SECTION_STATICS: return 0;
    case LOAD_KIND_NODE: return 1;
    case LOAD_KIND_PLANE: return 2;
    default: return -1;
    }
}
