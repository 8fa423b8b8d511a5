// Catalogue of typed end-plate connections: reading the four tables, loading a row by its id
// and filtering the rows of a profile by bolt, arrangement, end-plate kind and overhang.
#include "app/typv_catalogue.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <cstring>
#include <strings.h>

#include "frame/print_control.h"
#include "app/typv_choice.h"
#include "text/cp850.h"
#include "base/datafile.h"
#include "base/readers.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"
#include "base/text_time.h"

TypV_IM_Table TypV_IM_Catalogue[TYPV_IM_TABLES] = {};
int TypV_IM_Filter_List[TYPV_IM_FILTER_SIZE] = {};

namespace {
struct Table_Key {
    const char *file;
    int grade_index, bolt_class_index;
};
const Table_Key Table_Keys[TYPV_IM_TABLES] = {{"EC3_TypV_IM_S235_109.dat", 0, 6},
                                              {"EC3_TypV_IM_S355_109.dat", 2, 6},
                                              {"EC3_TypV_IM_S235_88.dat", 0, 5},
                                              {"EC3_TypV_IM_S355_88.dat", 2, 5}};

void Free_Table(TypV_IM_Table *table)
{
    Free_ZEB_Mem(__FILE__, __LINE__, "catalogue", table->rows);
    table->rows = nullptr;
    table->count = 0;
    table->source[0] = '\0';
}

// The source line that follows the rows: the last line of the file when it starts with the key.
// Only the file's tail is read, so a reader that stops at one row finds it too; a longer line is
// cut, and its cp850 text turns into UTF-8 on the way in.
void Read_Source(FILE *file, char *source)
{
    source[0] = '\0';
    char tail[1024];
    if (std::fseek(file, 0, SEEK_END) != 0) return;
    const long size = std::ftell(file);
    if (size <= 0) return;
    const long start = size > static_cast<long>(sizeof tail) - 1 ? size - static_cast<long>(sizeof tail) + 1 : 0;
    if (std::fseek(file, start, SEEK_SET) != 0) return;
    const size_t got = std::fread(tail, 1, sizeof tail - 1, file);
    tail[got] = '\0';
    size_t end = got;
    while (end > 0 && (tail[end - 1] == '\n' || tail[end - 1] == '\r')) --end;
    tail[end] = '\0';
    const char *newline = std::strrchr(tail, '\n');
    if (!newline) return;
    const char *line = newline + 1;
    const size_t key = std::strlen(TYPV_IM_SOURCE_KEY);
    if (std::strncmp(line, TYPV_IM_SOURCE_KEY, key) != 0) return;
    // Every cp850 character takes at most three UTF-8 bytes: the field holds the cut line whole.
    const std::string cut(line, std::min<size_t>(std::strlen(line), TYPV_IM_SOURCE_SIZE / 3 - 1));
    std::snprintf(source, TYPV_IM_SOURCE_SIZE, "%s", Convert_CP850_To_UTF8(cut.c_str() + key).c_str());
}

int Read_Row(FILE *file, TypV_IM_Row_Record *r)
{
    if (Read_Int_Token(file, &r->id)) return 1;
    if (Read_Bounded_Name(file, r->profile, sizeof r->profile)) return 1;
    double *const plate[] = {&r->t_p, &r->b_p, &r->h_p};
    if (Read_Double_Tokens(file, plate, 3)) return 1;
    if (Read_Bounded_Name(file, r->bolt, sizeof r->bolt)) return 1;
    double *const rest[] = {&r->e_1,    &r->p_1[0], &r->p_1[1], &r->p_1[2], &r->p_1[3], &r->p_1[4], &r->p_1[5],
                            &r->p_1[6], &r->p_1[7], &r->p_1[8], &r->u_1,    &r->w,      &r->p_2,    &r->a_f,
                            &r->a_w};
    if (Read_Double_Tokens(file, rest, 15)) return 1;
    return Read_Int_Token(file, &r->code);
}

// The table file opened with its row count read; null when it cannot be opened or the count is
// out of range (the read error says which).
FILE *Open_Table(const char *directory, int k, int *n)
{
    Regular_File_Refusal refusal;
    FILE *file = Open_Regular_File(Join_Path(directory ? directory : "", Table_Keys[k].file).c_str(), &refusal);
    if (!file) {
        Note_Read_Error(nullptr, "die Datei %s", refusal.reason.c_str());
        return nullptr;
    }
    if (Read_Int_Token_In(file, n, 1, TYPV_IM_MAX_CATALOGUE_ROWS)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

void Upcase_Row_Names(TypV_IM_Row_Record *row)
{
    Upcase_String(row->profile);
    Upcase_String(row->bolt);
}

// A damaged file drops the whole table: no rows are better than a partial table.
int Read_Table(const char *directory, int k)
{
    TypV_IM_Table *table = &TypV_IM_Catalogue[k];
    Free_Table(table);
    int n = 0;
    FILE *file = Open_Table(directory, k, &n);
    if (!file) return 1;
    auto *rows = static_cast<TypV_IM_Row_Record *>(
        Calloc_ZEB_Mem(__FILE__, __LINE__, "catalogue", static_cast<size_t>(n), sizeof(TypV_IM_Row_Record)));
    if (!rows) Exit_On_Memory_Shortage();
    for (int i = 0; i < n; ++i)
        if (Read_Row(file, &rows[i])) {
            std::fclose(file);
            Free_ZEB_Mem(__FILE__, __LINE__, "catalogue", rows);
            return 1;
        }
    Read_Source(file, table->source);
    std::fclose(file);
    for (int i = 0; i < n; ++i) Upcase_Row_Names(&rows[i]);
    table->rows = rows;
    table->count = n;
    return 0;
}

const TypV_IM_Row_Record *Find_Row(const TypV_IM_Table *table, int id)
{
    for (int i = 0; i < table->count; ++i)
        if (table->rows[i].id == id) return &table->rows[i];
    return nullptr;
}

// Distance of the last bolt row from the bottom edge and projection below the beam.
bool Passes_Overhang(const TypV_IM_Row_Record *r, int overhang)
{
    if (overhang < 0 || overhang > 2) return true;
    double e_b = r->h_p - r->e_1;
    for (int i = 0; i < TYPV_IM_PITCHES && r->p_1[i] >= 0.001; ++i) e_b -= r->p_1[i];
    const double u_2 = r->h_p - r->u_1 - Get_Profile_Height_By_Name(r->profile);
    switch (overhang) {
    case 0: return r->u_1 < r->e_1 && u_2 < e_b;
    case 1: return r->e_1 < r->u_1 && u_2 < e_b;
    default: return r->e_1 < r->u_1 && e_b < u_2;
    }
}

bool Differs(const TypV_IM_Row_Record *r, const TypV_IM_Row_Record *key, int bit)
{
    if (bit == 2) return strcasecmp(r->bolt, key->bolt) != 0;
    if (bit == 1) return r->code != key->code;
    return r->code / 10 != key->code / 10;
}
}

int Read_Bounded_Name(FILE *file, char *field, int size)
{
    char buffer[256];
    if (std::fscanf(file, "%255s", buffer) != 1) return 1;
    const int next = std::fgetc(file);
    if (next != EOF) std::ungetc(next, file);
    if ((next != EOF && !std::isspace(next)) || static_cast<int>(std::strlen(buffer)) >= size) return 1;
    std::strcpy(field, buffer);
    return 0;
}

int Read_TypV_IM_Catalogue_From(const char *directory)
{
    int failed = 0;
    for (int k = 0; k < TYPV_IM_TABLES; ++k) failed |= Read_Table(directory, k);
    return failed ? 1 : 0;
}

int Read_TypV_IM_Catalogue() { return Read_TypV_IM_Catalogue_From(CurOb_Privat_Datapath()); }

namespace {
// Reads n rows; 1 at the first that cannot be read.
int Skip_Rows(FILE *file, int n)
{
    TypV_IM_Row_Record row{};
    for (int i = 0; i < n; ++i)
        if (Read_Row(file, &row)) return 1;
    return 0;
}

// The source line of a file whose rows were read up to the row a refresh run computes. A file
// cut off after that row would pass for the whole table: where the source line is not at its end,
// the rows after the row are read as well, and a table that lacks some is damaged.
int Read_Source_After_Row(FILE *file, int rows_left, char *source)
{
    const long after_row = std::ftell(file);
    Read_Source(file, source);
    if (source[0]) return 0;
    return after_row < 0 || std::fseek(file, after_row, SEEK_SET) != 0 || Skip_Rows(file, rows_left);
}
}

int Find_TypV_IM_Table_Row(int k, int id)
{
    if (k < 0 || k >= TYPV_IM_TABLES) return 1;
    TypV_IM_Table *table = &TypV_IM_Catalogue[k];
    Free_Table(table);
    int n = 0;
    FILE *file = Open_Table(CurOb_Privat_Datapath(), k, &n);
    if (!file) return 1;
    TypV_IM_Row_Record row{};
    int read = 0;
    bool found = false;
    for (; read < n && !found; ++read) {
        if (Read_Row(file, &row)) {
            std::fclose(file);
            return 1;
        }
        found = row.id == id;
    }
    if (found && Read_Source_After_Row(file, n - read, table->source)) {
        std::fclose(file);
        return 1;
    }
    std::fclose(file);
    if (found) {
        auto *rows = static_cast<TypV_IM_Row_Record *>(
            Calloc_ZEB_Mem(__FILE__, __LINE__, "catalogue", 1, sizeof(TypV_IM_Row_Record)));
        if (!rows) Exit_On_Memory_Shortage();
        rows[0] = row;
        Upcase_Row_Names(&rows[0]);
        table->rows = rows;
        table->count = 1;
    }
    return 0;
}

void Free_TypV_IM_Catalogue()
{
    for (TypV_IM_Table &table : TypV_IM_Catalogue) Free_Table(&table);
}

int Get_TypV_IM_Table_Index(int grade_index, int bolt_class_index)
{
    for (int k = 0; k < TYPV_IM_TABLES; ++k)
        if (Table_Keys[k].grade_index == grade_index && Table_Keys[k].bolt_class_index == bolt_class_index)
            return k;
    return -1;
}

const char *Get_TypV_IM_Table_File(int k) { return k >= 0 && k < TYPV_IM_TABLES ? Table_Keys[k].file : ""; }

const char *Get_TypV_IM_Table_Source(int k) { return k >= 0 && k < TYPV_IM_TABLES ? TypV_IM_Catalogue[k].source : ""; }

int Load_TypV_IM_Row(TypV_IM_Row_Record *row, int grade_index, int bolt_class_index)
{
    if (!row) return 1;
    const int k = Get_TypV_IM_Table_Index(grade_index, bolt_class_index);
    if (k < 0) return 0;
    const int id = row->id;
    Clear_TypV_IM_Row(row);
    row->id = id;
    if (id == 0 || TypV_IM_Catalogue[k].count == 0) return 1;
    const TypV_IM_Row_Record *found = Find_Row(&TypV_IM_Catalogue[k], id);
    if (!found) return 1;
    *row = *found;
    return 0;
}

int *Filter_TypV_IM_Rows(const TypV_IM_Row_Record *key, int grade_index, int bolt_class_index, int overhang,
                         int mode)
{
    std::memset(TypV_IM_Filter_List, 0, sizeof TypV_IM_Filter_List);
    const int k = Get_TypV_IM_Table_Index(grade_index, bolt_class_index);
    if (k < 0 || !key) return nullptr;
    const TypV_IM_Table *table = &TypV_IM_Catalogue[k];
    // The rows of one profile, each kept with its id (the table's names are upper case; a position
    // may name its row "ipe300"); a row is judged by every row of its id.
    const TypV_IM_Row_Record *listed[TYPV_IM_FILTER_SIZE];
    int n = 0;
    for (int i = 0; i < table->count && n < TYPV_IM_FILTER_SIZE; ++i)
        if (strcasecmp(table->rows[i].profile, key->profile) == 0) listed[n++] = &table->rows[i];
    int kept = 0;
    for (int j = 0; j < n; ++j) {
        const int id = listed[j]->id;
        bool struck = false;
        for (int i = 0; i < table->count && !struck; ++i) {
            const TypV_IM_Row_Record *r = &table->rows[i];
            if (r->id != id) continue;
            for (int bit : {2, 1, 4})
                if ((mode & bit) && Differs(r, key, bit)) struck = true;
            if (!struck && !Passes_Overhang(r, overhang)) struck = true;
        }
        if (!struck) TypV_IM_Filter_List[kept++] = id;
    }
    return TypV_IM_Filter_List[0] >= 1 ? TypV_IM_Filter_List : nullptr;
}

int Copy_TypV_IM_Row(const TypV_IM_Row_Record *source, TypV_IM_Row_Record *destination)
{
    if (source && destination && source != destination) *destination = *source;
    return 0;
}

int Clear_TypV_IM_Row(TypV_IM_Row_Record *row)
{
    if (row) *row = TypV_IM_Row_Record{};
    return 0;
}

int Count_TypV_IM_Pitches(const TypV_IM_Row_Record *row, double threshold)
{
    int n = 0;
    while (n < TYPV_IM_PITCHES && row->p_1[n] >= threshold) ++n;
    return n;
}

bool Is_TypV_IM_Arrangement(int code) { return code >= 0 && code <= 32 && code % 10 <= 2; }

int Get_TypV_IM_Kind(int code)
{
    if (code >= 10 && code <= 12) return 1;
    if (code >= 20 && code <= 22) return 2;
    if (code >= 30 && code <= 32) return 3;
    return 0;
}
