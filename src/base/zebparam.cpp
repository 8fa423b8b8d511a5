// Parameter lists of exchange objects: three growable arrays of ints, doubles and strings,
// their copy, gather and scatter operations, and their layout in "#DXP_" files.
#include "base/zebparam.h"

#include <cstring>

#include "base/quoted.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "base/zeb_mem.h"

// Stores, copies and serialises positional int, double and string values, keeping each count in
// step with its array. Copying, scattering and reading first size the list through
// Resize_ZEBExport_Params, which zero-fills new slots, and then write by index. Resizing relies on
// the stored counts and pointers, so a new record must be zeroed by Init_ZEBExport_Params first;
// reading does this itself. The list owns its texts: storing duplicates them, while the getters
// hand out the stored pointers. Writing and reading share one layout: counts, ints, doubles, then
// quoted strings.
#define ZEB_MEM_HERE __FILE__, __LINE__, "null"

namespace {

const char Empty_Text[] = "";

// Counts read from a file size allocations: a list never holds more entries than this.
constexpr int MAX_FILE_COUNT = 100000;

// Returns 1 with the new size in place, or 0 with *array and *count as they were. It knows nothing
// of owned texts, so string slots must be emptied before a shrink.
template <typename T>
int Resize_Array(T** array, int* count, int n)
{
    if (n == *count)
        return 1;
    if (n < 1) {
        Free_ZEB_Mem(ZEB_MEM_HERE, *array);
        *array = nullptr;
        *count = 0;
        return 1;
    }
    // The result goes into a local first, so that a failed request does not overwrite the pointer
    // still held in *array.
    T* grown = static_cast<T*>(Realloc_ZEB_Mem(ZEB_MEM_HERE, *array, sizeof(T) * static_cast<size_t>(n)));
    if (grown == nullptr)
        return 0;
    // Growing from 2 to 5 entries clears slots 2, 3 and 4. String slots must start as null because
    // later code frees whatever a slot holds before storing into it.
    for (int i = *count; i < n; i++)
        grown[i] = T();
    *array = grown;
    *count = n;
    return 1;
}

// Only the texts go; the slots stay in the array as null, so the count remains valid.
void Free_Strings_From(ZEBExport_Param_Record* list, int from)
{
    for (int i = from < 0 ? 0 : from; i < list->n_string; i++) {
        Free_ZEB_Mem(ZEB_MEM_HERE, list->strings[i]);
        list->strings[i] = nullptr;
    }
}

// Size an array needs to hold every target index: the map {4, -1, 2} gives 5. Negative entries ask
// for no room, and without a map the targets are 0 to n - 1.
int Max_Target(const int* map, int n)
{
    if (map == nullptr)
        return n;
    int needed = 0;
    for (int i = 0; i < n; i++)
        if (map[i] + 1 > needed)
            needed = map[i] + 1;
    return needed;
}

int Larger(int a, int b)
{
    return a > b ? a : b;
}

// The format must take exactly one int; no line end is added here.
int Write_Line(FILE* file, const char* format, int value)
{
    return Get_ZEB_Stdio()->fprintf(file, format, value) >= 0;
}

}  // namespace

int Init_ZEBExport_Params(ZEBExport_Param_Record* list)
{
    if (list == nullptr)
        return 0;
    // Nothing is freed, so calling this on a filled list would lose its arrays.
    memset(list, 0, sizeof *list);
    return 1;
}

// Negative sizes count as 0. The arrays are resized one after the other, so after a failure the
// earlier ones may already have their new size.
int Resize_ZEBExport_Params(ZEBExport_Param_Record* list, int n_int, int n_double, int n_string)
{
    if (list == nullptr)
        return 0;
    if (!Resize_Array(&list->ints, &list->n_int, n_int < 0 ? 0 : n_int))
        return 0;
    if (!Resize_Array(&list->doubles, &list->n_double, n_double < 0 ? 0 : n_double))
        return 0;
    // The texts beyond the new end must go before the pointer array shrinks, or nothing would
    // refer to them any more.
    if (n_string < list->n_string)
        Free_Strings_From(list, n_string);
    return Resize_Array(&list->strings, &list->n_string, n_string < 0 ? 0 : n_string);
}

void Free_ZEBExport_Params(ZEBExport_Param_Record* list)
{
    if (list == nullptr)
        return;
    Free_Strings_From(list, 0);
    Free_ZEB_Mem(ZEB_MEM_HERE, list->ints);
    Free_ZEB_Mem(ZEB_MEM_HERE, list->doubles);
    Free_ZEB_Mem(ZEB_MEM_HERE, list->strings);
    // Zeroed counts and pointers leave an empty list that can be resized or freed again.
    memset(list, 0, sizeof *list);
}

void Clear_ZEBExport_Params_Values(ZEBExport_Param_Record* list)
{
    if (list == nullptr)
        return;
    for (int i = 0; i < list->n_int; i++)
        list->ints[i] = 0;
    for (int i = 0; i < list->n_double; i++)
        list->doubles[i] = 0.0;
    // The counts stay as they are; string slots become null, not empty texts.
    Free_Strings_From(list, 0);
}

int Has_ZEBExport_Param_Values(const ZEBExport_Param_Record* list)
{
    if (list == nullptr)
        return 0;
    for (int i = 0; i < list->n_int; i++)
        if (list->ints[i] != 0)
            return 1;
    for (int i = 0; i < list->n_double; i++)
        if (list->doubles[i] != 0.0)
            return 1;
    // Only the pointer is tested, so a stored empty text counts as a value.
    for (int i = 0; i < list->n_string; i++)
        if (list->strings[i] != nullptr)
            return 1;
    return 0;
}

int Copy_ZEBExport_Params(ZEBExport_Param_Record* destination, const ZEBExport_Param_Record* source)
{
    if (destination == nullptr)
        return 0;
    // A null source empties the destination and counts as success.
    if (source == nullptr) {
        Free_ZEBExport_Params(destination);
        return 1;
    }
    if (!Resize_ZEBExport_Params(destination, source->n_int, source->n_double, source->n_string))
        return 0;
    if (source->n_int > 0)
        memcpy(destination->ints, source->ints, sizeof(int) * static_cast<size_t>(source->n_int));
    if (source->n_double > 0)
        memcpy(destination->doubles, source->doubles, sizeof(double) * static_cast<size_t>(source->n_double));
    int ok = 1;
    for (int i = 0; i < source->n_string; i++) {
        // Slots that survived the resize may still hold the destination's old texts.
        Free_ZEB_Mem(ZEB_MEM_HERE, destination->strings[i]);
        destination->strings[i] = nullptr;
        if (source->strings[i] == nullptr)
            continue;
        destination->strings[i] = Strdup_ZEB_Mem(ZEB_MEM_HERE, source->strings[i]);
        // One failed duplicate does not stop the loop: the other strings are still copied, and the
        // result tells that the copy is incomplete.
        if (destination->strings[i] == nullptr)
            ok = 0;
    }
    return ok;
}

int Get_ZEBExport_Param_Int(const ZEBExport_Param_Record* list, int i)
{
    if (list == nullptr || i < 0 || i >= list->n_int)
        return 0;
    return list->ints[i];
}

double Get_ZEBExport_Param_Double(const ZEBExport_Param_Record* list, int i)
{
    if (list == nullptr || i < 0 || i >= list->n_double)
        return 0.0;
    return list->doubles[i];
}

const char* Get_ZEBExport_Param_String(const ZEBExport_Param_Record* list, int i)
{
    if (list == nullptr || i < 0 || i >= list->n_string)
        return Empty_Text;
    // A slot in range may be null, whereas a position out of range gives the empty text. The
    // pointer still belongs to the list.
    return list->strings[i];
}

// With 2 stored ints and n_int = 4, outputs 0 and 1 come from the list and 2 and 3 from
// int_defaults[2] and [3], or 0 without defaults. A null output array skips its kind.
int Get_ZEBExport_Params_Into(const ZEBExport_Param_Record* list, int* int_out, const int* int_defaults, int n_int,
                              double* double_out, const double* double_defaults, int n_double,
                              const char** string_out, const char* const* string_defaults, int n_string)
{
    if (list == nullptr)
        return 0;
    for (int i = 0; int_out != nullptr && i < n_int; i++)
        int_out[i] = i < list->n_int ? list->ints[i] : (int_defaults != nullptr ? int_defaults[i] : 0);
    for (int i = 0; double_out != nullptr && i < n_double; i++)
        double_out[i] = i < list->n_double ? list->doubles[i] : (double_defaults != nullptr ? double_defaults[i] : 0.0);
    for (int i = 0; string_out != nullptr && i < n_string; i++)
        string_out[i] = i < list->n_string ? list->strings[i]
                                           : (string_defaults != nullptr ? string_defaults[i] : Empty_Text);
    return 1;
}

// Entry i moves source[source_map[i]] to list[target_map[i]]; a null map means position i. Source
// map {2, 0} with target map {5, 1} puts source 2 into slot 5 and source 0 into slot 1.
int Set_ZEBExport_Params_From(ZEBExport_Param_Record* list, const int* int_source, const int* int_source_map,
                              int n_int, const int* int_target_map, const double* double_source,
                              const int* double_source_map, int n_double, const int* double_target_map,
                              const char* const* string_source, const int* string_source_map, int n_string,
                              const int* string_target_map)
{
    if (list == nullptr)
        return 0;
    // Taking the larger of the present and the needed size means the list only grows, so entries
    // no map names keep their values.
    if (!Resize_ZEBExport_Params(list, Larger(list->n_int, Max_Target(int_target_map, n_int)),
                                 Larger(list->n_double, Max_Target(double_target_map, n_double)),
                                 Larger(list->n_string, Max_Target(string_target_map, n_string))))
        return 0;
    for (int i = 0; int_source != nullptr && i < n_int; i++) {
        int t = int_target_map != nullptr ? int_target_map[i] : i;
        int s = int_source_map != nullptr ? int_source_map[i] : i;
        if (t >= 0 && s >= 0)
            list->ints[t] = int_source[s];
    }
    for (int i = 0; double_source != nullptr && i < n_double; i++) {
        int t = double_target_map != nullptr ? double_target_map[i] : i;
        int s = double_source_map != nullptr ? double_source_map[i] : i;
        if (t >= 0 && s >= 0)
            list->doubles[t] = double_source[s];
    }
    int ok = 1;
    // Unlike the number loops this one also runs without a source: a missing source text or a
    // negative source index clears the target slot instead of leaving it alone.
    for (int i = 0; i < n_string; i++) {
        int t = string_target_map != nullptr ? string_target_map[i] : i;
        int s = string_source_map != nullptr ? string_source_map[i] : i;
        if (t < 0)
            continue;
        Free_ZEB_Mem(ZEB_MEM_HERE, list->strings[t]);
        list->strings[t] = nullptr;
        if (s < 0 || string_source == nullptr || string_source[s] == nullptr)
            continue;
        list->strings[t] = Strdup_ZEB_Mem(ZEB_MEM_HERE, string_source[s]);
        if (list->strings[t] == nullptr)
            ok = 0;
    }
    return ok;
}

int Write_ZEBExport_Params(FILE* file, const ZEBExport_Param_Record* list)
{
    if (file == nullptr || list == nullptr)
        return 0;
    // A count without its array is written as 0, so the count line matches the values that follow.
    int n_int = list->ints != nullptr ? list->n_int : 0;
    int n_double = list->doubles != nullptr ? list->n_double : 0;
    int n_string = list->strings != nullptr ? list->n_string : 0;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (io->fprintf(file, "%d %d %d\n", n_int, n_double, n_string) < 0)
        return 0;
    for (int i = 0; i < n_int; i++)
        if (!Write_Line(file, " %d", list->ints[i]))
            return 0;
    if (n_int > 0 && io->fprintf(file, "\n") < 0)
        return 0;
    // Seven significant digits are kept: 1234567.89 is written as 1.234568e+06, so a value read
    // back can differ slightly.
    for (int i = 0; i < n_double; i++)
        if (io->fprintf(file, " %.6e", list->doubles[i]) < 0)
            return 0;
    if (n_double > 0 && io->fprintf(file, "\n") < 0)
        return 0;
    for (int i = 0; i < n_string; i++) {
        if (Write_Quoted_String(file, list->strings[i]) != 0 || io->fprintf(file, "\n") < 0)
            return 0;
    }
    return 1;
}

// A negative n_int, n_double or n_string means the file holds no count of that kind: 3, -1, 2
// reads two counts and no doubles. After a failure the list may be partly filled and still needs
// freeing.
int Read_ZEBExport_Params(FILE* file, int n_int, int n_double, int n_string, ZEBExport_Param_Record* list,
                          int use_file_counts)
{
    if (file == nullptr || list == nullptr)
        return 0;
    Init_ZEBExport_Params(list);
    int wanted[3] = {n_int, n_double, n_string};
    int counts[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++) {
        if (wanted[k] < 0)
            continue;
        if (fscanf(file, " %d", &counts[k]) != 1)
            return 0;
        // A garbled or hostile count must not size an allocation: refuse the list.
        if (counts[k] < 0 || counts[k] > MAX_FILE_COUNT)
            return 0;
    }
    int sizes[3];
    // With 3 ints wanted and 5 in the file, the list gets 3 slots unless use_file_counts is set;
    // with only 2 in the file, the third slot stays 0.
    for (int k = 0; k < 3; k++)
        sizes[k] = use_file_counts ? counts[k] : (wanted[k] < 0 ? 0 : wanted[k]);
    if (!Resize_ZEBExport_Params(list, sizes[0], sizes[1], sizes[2]))
        return 0;
    // The values come from another program's file: a value is taken only when its whole word is
    // a decimal number in range, never "nan", "inf", "0x1p3" or an int beyond the int range, which
    // would reach the joint's forces as they stand.
    for (int i = 0; i < counts[0]; i++) {
        int value;
        if (Read_Int_Token(file, &value) != 0)
            return 0;
        // Surplus values are read and dropped, because the doubles start only after the last int.
        if (i < list->n_int)
            list->ints[i] = value;
    }
    for (int i = 0; i < counts[1]; i++) {
        double value;
        if (Read_Double_Token(file, &value) != 0)
            return 0;
        if (i < list->n_double)
            list->doubles[i] = value;
    }
    int read = 0;
    for (; read < counts[2]; read++) {
        char buffer[100];
        // A file that ends where a string should stand is truncated, not an empty string.
        if (Read_Quoted_String(file, buffer) == 0 && feof(file))
            break;
        if (read >= list->n_string)
            continue;
        list->strings[read] = Strdup_ZEB_Mem(ZEB_MEM_HERE, buffer);
        if (list->strings[read] == nullptr)
            break;
    }
    // A truncated file or a failed duplicate leaves the loop early, so read falls short of the
    // count.
    return read == counts[2];
}
