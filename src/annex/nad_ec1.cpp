// EN 1991 block of a national-annex set: table shapes from ZUZO-Tabs.def,
// values per set from ZUZO-Tabs.val (standard sets) or ZUZO-NADs.def (user
// sets), the option's choice of table set, comparison, copy and writer.
#include "annex/nad_ec1.h"
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include "annex/nad_io.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "gui/zeb.h"

namespace {

// Reads, compares, copies and writes the numeric tables of one EN 1991 block.
// Read_NAD_EC1_Table_Defs has to run first: it allocates the grids, and the values reader fills
// only tables that already exist. Find_NAD_EC1_Values then looks for a named set and hands the
// open file to Read_NAD_EC1_Values, which sorts the tagged sections into the block. The has_values
// mark of a table tells the writer, the comparison and the copy whether its numbers count. Table
// numbers start at 1 in the files and at index 0 in the block.
const int EC1_MAX_CELLS = 100000;  // bound of one table's grid
const int EC1_MAX_LAYOUT = 100000;  // bound of a layout position or size in pixels

// Strips CR as well as LF, so a set name from a file with Windows line ends still matches in
// Find_NAD_EC1_Values. The caller frees the copy.
char* Copy_Line(const char* line)
{
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return strdup(text.c_str());
}

// Also takes a half-read record: calloc left the members not yet read null, and free ignores null.
void Free_EC1_Table(NAD_EC1_Table_Record* table)
{
    if (!table) return;
    free(table->name);
    free(table->name2);
    free(table->title);
    free(table->word);
    free(table->values);
    free(table);
}

bool Is_Layout_Value(int v)
{
    return v >= -EC1_MAX_LAYOUT && v <= EC1_MAX_LAYOUT;
}

// One "#TAB n" definition; 0 when a line or number is missing or a value lies beyond its range.
int Read_EC1_Table_Def(FILE* file, NAD_EC1_Table_Record* t)
{
    // Expects a zeroed record. On a 0 return the strings read so far stay in it, and the caller
    // frees them with the record.
    char line[200];
    if (!fgets(line, sizeof line, file)) return 0;
    t->name = Copy_Line(line);
    if (!fgets(line, sizeof line, file)) return 0;
    t->name2 = Copy_Line(line);
    if (fscanf(file, "%d%d%d%d", &t->layout[0], &t->layout[1], &t->layout[2], &t->layout[3]) != 4)
        return 0;
    if (fscanf(file, "%d%d%d%d", &t->layout2[0], &t->layout2[1], &t->layout2[2], &t->layout2[3]) != 4)
        return 0;
    char word[200];
    if (fscanf(file, "%d%d%199s", &t->columns, &t->rows, word) != 3) return 0;
    t->word = strdup(word);
    // Layout values are screen positions and sizes: anything beyond them is a damaged definition.
    for (int i = 0; i < 4; i++)
        if (!Is_Layout_Value(t->layout[i]) || !Is_Layout_Value(t->layout2[i])) return 0;
    // The second position becomes an offset from the first: 340 with a first value of 100 is kept
    // as 240. The range check above comes first, so the difference stays within 200000 and cannot
    // overflow.
    t->layout2[0] -= t->layout[0];
    t->layout2[1] -= t->layout[1];
    if (t->columns <= 0 || t->rows <= 0 || (long)t->columns * t->rows > EC1_MAX_CELLS) return 0;
    // Cells start at zero, but has_values stays 0 until a values file fills the grid.
    t->values = (double*)calloc((size_t)t->columns * (size_t)t->rows, sizeof(double));
    return t->values != nullptr;
}

int Table_Number(const char* line, const char* key)
{
    size_t n = strlen(key);
    if (strncmp(line, key, n) != 0) return 0;
    // strtol, unlike atoi, has a defined result for a number beyond int; such a number names no table.
    const long number = strtol(line + n, nullptr, 10);
    return number >= INT_MIN && number <= INT_MAX ? (int)number : 0;
}

void Read_EC1_Table_Values(FILE* file, NAD_EC1_Table_Record* t, int n)
{
    char line[300];
    if (!fgets(line, sizeof line, file)) return;
    free(t->title);
    t->title = Copy_Line(line);
    // The numbers come row by row, matching the index k + j*columns. A missing number returns
    // before has_values is set.
    for (int i = 0; i < t->columns * t->rows; i++)
        if (fscanf(file, "%lf", &t->values[i]) != 1) return;
    t->has_values = 1;
    NAD_Trace_Printf("%d.", n);
}

void Read_EC1_Choices(FILE* file, NAD_EC1_Record* block)
{
    int count = 0, other = 0;
    if (fscanf(file, "%d%d", &count, &other) != 2) return;
    // Bounds the writes to table_choice. A negative count reads nothing, and surplus numbers stay
    // in the file, where the caller's loop passes over them as lines without a tag.
    if (count > NAD_EC1_TABLES) count = NAD_EC1_TABLES;
    for (int i = 0; i < count; i++)
        if (fscanf(file, "%d", &block->table_choice[i]) != 1) return;
}

std::string Values_Path(int file_number)
{
    // File number 0 selects the standard sets below DATA, another number the user sets in DRAM. An
    // empty result means the directory variable is not set, and Load_NAD_EC1_Values then returns
    // 0.
    const char* dir = ZEBGetEnv(file_number != 0 ? "DRAM" : "DATA");
    if (!dir) return "";
    return file_number != 0 ? Join_Path(dir, "ZUZO-NADs.def") : Join_Path(Join_Path(dir, "NAD"), "ZUZO-Tabs.val");
}

}  // namespace

void Free_NAD_EC1_Tables(NAD_EC1_Record* block)
{
    if (!block) return;
    // Clearing each pointer lets the definitions be read again into the same block, and a second
    // call finds nothing to free. The block itself stays with its owner.
    for (auto& table : block->tables) {
        Free_EC1_Table(table);
        table = nullptr;
    }
}

int Read_NAD_EC1_Table_Defs(NAD_EC1_Record* block)
{
    const char* data = ZEBGetEnv("DATA");
    if (!block || !data) return 0;
    FILE* file = Open_Regular_File(Join_Path(Join_Path(data, "NAD"), "ZUZO-Tabs.def").c_str());
    if (!file) return 0;
    // Frees the tables of an earlier read, so the pointers in the block must be null or valid
    // before this call.
    Free_NAD_EC1_Tables(block);
    memset(block->table_choice, 0, sizeof block->table_choice);
    int count = 0;
    char line[200];
    while (fgets(line, sizeof line, file)) {
        int n = Table_Number(line, "#TAB");
        // Lines without a tag give 0 and are skipped here, among them the line end that the number
        // reads of a definition leave behind.
        if (n < 1 || n > NAD_EC1_TABLES) continue;
        auto* table = (NAD_EC1_Table_Record*)calloc(1, sizeof(NAD_EC1_Table_Record));
        if (!table) break;
        // A repeated number replaces the earlier table, so the last definition in the file holds.
        Free_EC1_Table(block->tables[n - 1]);
        block->tables[n - 1] = table;
        if (!Read_EC1_Table_Def(file, table)) {
            // an incomplete definition is no table
            Free_EC1_Table(table);
            block->tables[n - 1] = nullptr;
            break;
        }
        count++;
    }
    fclose(file);
    return count;
}

void Read_NAD_EC1_Values(FILE* file, NAD_EC1_Record* block)
{
    NAD_Trace_Printf(" EC1: reading ... ");
    char line[300];
    // Remembers where the next line starts, so that a "#NAD" line can be given back. Without the
    // seek the search loop in Find_NAD_EC1_Values would miss the set that follows.
    long position = ftell(file);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, "#NAD", 4) == 0) {
            fseek(file, position, SEEK_SET);  // the next block is the caller's
            break;
        }
        if (strncmp(line, "~DATA", 5) == 0) {
            int ignored = 0;
            if (fscanf(file, "%d%d%d", &ignored, &block->data_a, &block->data_b) != 3) break;
        } else if (Table_Number(line, "~TAB") == 99) {
            Read_EC1_Choices(file, block);
            NAD_Trace_Printf("99");
        } else {
            int n = Table_Number(line, "~TAB");
            // A section for a table without a definition is ignored; its title and numbers then
            // pass through the loop as lines without a tag.
            if (n >= 1 && n <= NAD_EC1_TABLES && block->tables[n - 1])
                Read_EC1_Table_Values(file, block->tables[n - 1], n);
        }
        position = ftell(file);
    }
    NAD_Trace_Printf("\n");
}

// A block belongs to the set whose name is the whole line after "#NAD"; a
// comparison over the requested name's length only would let "A" load "AB".
int Find_NAD_EC1_Values(const char* path, const char* set_name, NAD_EC1_Record* block)
{
    if (!path || !set_name || !block) return 0;
    FILE* file = Open_Regular_File(path);
    if (!file) return 0;
    NAD_Trace_Printf(" EC1: searching %s\n", set_name);
    char line[300];
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, "#NAD", 4) != 0) continue;
        if (!fgets(line, sizeof line, file)) break;
        char* name = Copy_Line(line);
        bool match = name && strcmp(name, set_name) == 0;
        free(name);
        // The search goes on after a match, so with two blocks of the same name the later one is
        // read over the earlier.
        if (match && fscanf(file, "%d", &block->table_set) == 1) Read_NAD_EC1_Values(file, block);
    }
    fclose(file);
    // 1 says that the file could be opened, not that the set was found in it.
    return 1;
}

int Init_NAD_EC1(NAD_EC1_Record* block)
{
    if (!block) return 0;
    // Set before loading, so a standard set without a "~DATA" section keeps 2 for both.
    block->data_a = block->data_b = 2;
    return Load_NAD_EC1_Values(0, "EC-Standardparameter", block);
}

int Load_NAD_EC1_Values(int file_number, const char* set_name, NAD_EC1_Record* block)
{
    std::string path = Values_Path(file_number);
    if (path.empty()) return 0;
    return Find_NAD_EC1_Values(path.c_str(), set_name, block);
}

void Set_NAD_EC1_Option(NAD_EC1_Record* block, int option)
{
    if (!block) return;
    block->table_set = option ? 2 : 1;
    // A non-zero option empties table 9 (index 8), zero empties table 8 (index 7). Only title and
    // mark go: the grid stays allocated, and the writer skips the table.
    NAD_EC1_Table_Record* off = block->tables[option ? 8 : 7];
    if (!off) return;
    free(off->title);
    off->title = nullptr;
    off->has_values = 0;
}

void Write_NAD_EC1_Tables(FILE* file, const NAD_EC1_Record* block)
{
    if (!file || !block) return;
    NAD_Fprintf(file, "~DATA\n%d %d %d\n\n", 1, block->data_a, block->data_b);
    for (int n = 1; n <= NAD_EC1_TABLES; n++) {
        const NAD_EC1_Table_Record* t = block->tables[n - 1];
        if (!t || !t->has_values) continue;
        NAD_Fprintf(file, "~TAB%d\n%s\n", n, t->title ? t->title : "");
        for (int j = 0; j < t->rows; j++) {
            // Three decimals are stored, so 0.12345 comes back as 0.123.
            for (int k = 0; k < t->columns; k++) NAD_Fprintf(file, " %6.3f", t->values[k + j * t->columns]);
            NAD_Fprintf(file, "\n");
        }
        NAD_Fprintf(file, "\n");
    }
    // The count and a second number come before the choices, because Read_EC1_Choices reads two
    // numbers first.
    NAD_Fprintf(file, "~TAB99\n %d 0", NAD_EC1_TABLES);
    for (int choice : block->table_choice) NAD_Fprintf(file, " %d", choice);
    NAD_Fprintf(file, "\n\n");
}

// Written beside the target and renamed over it; appending copies the old
// blocks first. 1 when written, 0 otherwise.
int Write_NAD_EC1_File(int append, const char* set_name, const NAD_EC1_Record* block)
{
    const char* dram = ZEBGetEnv("DRAM");
    if (!dram || !block) return 0;
    std::string path = Join_Path(dram, "ZUZO-NADs.def");
    std::string temp;
    FILE* out = Create_File_Beside(path, &temp);
    if (!out) return 0;
    // When no old file can be opened, appending starts a new file with this one block.
    FILE* old = append ? Open_Regular_File(path.c_str()) : nullptr;
    if (old) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, old)) > 0) fwrite(buffer, 1, n, out);
        fclose(old);
    }
    // Name and table_set follow "#NAD" in the order Find_NAD_EC1_Values reads them.
    NAD_Fprintf(out, "#NAD\n%s\n%d\n\n", set_name ? set_name : "", block->table_set);
    Write_NAD_EC1_Tables(out, block);
    // The error mark of a stream stays set, so this one test covers the copied blocks as well as
    // the new one.
    return Replace_File_By_Copy(out, temp, path, !ferror(out));
}

int Equal_NAD_EC1(const NAD_EC1_Record* a, const NAD_EC1_Record* b)
{
    if (!a || !b) return 1;
    for (int n = 0; n < NAD_EC1_TABLES; n++) {
        const NAD_EC1_Table_Record* x = a->tables[n];
        const NAD_EC1_Table_Record* y = b->tables[n];
        // A table that only one block has is not counted as a difference. Titles and table_set are
        // not compared either.
        if (!x || !y) continue;
        if (x->has_values != y->has_values) return 1;
        if (!x->has_values) continue;
        if (x->columns != y->columns || x->rows != y->rows) return 1;
        if (NAD_Values_Differ(x->values, y->values, (size_t)(x->columns * x->rows))) return 1;
    }
    if (memcmp(a->table_choice, b->table_choice, sizeof a->table_choice) != 0) return 1;
    return a->data_a != b->data_a || a->data_b != b->data_b;
}

void Copy_NAD_EC1(NAD_EC1_Record* dest, const NAD_EC1_Record* src)
{
    if (!dest || !src) return;
    for (int n = 0; n < NAD_EC1_TABLES; n++) {
        NAD_EC1_Table_Record* d = dest->tables[n];
        const NAD_EC1_Table_Record* s = src->tables[n];
        if (!d) continue;
        // Values go only into a grid of the same shape; otherwise the target table is marked
        // empty. The memcpy size relies on this test.
        if (s && s->has_values && s->columns == d->columns && s->rows == d->rows) {
            free(d->title);
            // The copy gets its own title, German for "user-defined, editable", instead of the
            // source's, so each block frees its own strings.
            d->title = strdup("benutzerdefiniert, editierbar");
            memcpy(d->values, s->values, sizeof(double) * (size_t)d->columns * (size_t)d->rows);
            d->has_values = 1;
        } else {
            d->has_values = 0;
        }
    }
    memcpy(dest->table_choice, src->table_choice, sizeof dest->table_choice);
    dest->data_a = src->data_a;
    dest->data_b = src->data_b;
}
