// Smaller basic tools: version stamps, a text substitution in a file, the stack of the sheets'
// periodic callback, the installation test of the cross-section program and a few one-liners.
#include "base/basic_tools.h"
#include "base/filenames.h"
#include "base/numeric.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// The last entry is the callback in force; the ones below it wait until it is popped.
std::vector<Sheet_Callback> Callback_Stack;
int Callbacks_Active = 0;
int Plax_Tested = 0;
int Plax_Installed = 0;

// The stamp stands after the last blank before the final character ("... 3.12.a").
const char *Find_Stamp(const char *text)
{
    size_t n = std::strlen(text);
    // The search starts at the last but one character, so a blank at the very end is not taken as
    // the start of the stamp.
    for (size_t i = n > 1 ? n - 1 : 0; i-- > 0;)
        if (text[i] == ' ')
            return text + i + 1;
    return text;
}

// Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba" and adds 1 to
// count. The pattern must not be empty, or the search would never advance.
std::string Replace_All(const std::string &line, const char *pattern, const char *replacement,
                        int *count)
{
    std::string out;
    size_t plen = std::strlen(pattern);
    size_t from = 0;
    for (size_t at = line.find(pattern); at != std::string::npos; at = line.find(pattern, from)) {
        out.append(line, from, at - from);
        out += replacement;
        from = at + plen;
        ++*count;
    }
    out.append(line, from, std::string::npos);
    return out;
}

}

// The suffix buffer needs room for 5 bytes: up to four characters and the terminator.
void Parse_Version_Stamp(const char *text, int *first, int *second, char *suffix)
{
    *first = 0;
    *second = 0;
    std::strcpy(suffix, "???");
    if (text == nullptr)
        return;
    char sep1 = 0, sep2 = 0;
    char tail[5] = "";
    int read = std::sscanf(Find_Stamp(text), "%d%c%d%c%4s", first, &sep1, second, &sep2, tail);
    if (read < 1)
        *first = 0;
    if (read < 3)
        *second = 0;
    if (read == 5)
        std::snprintf(suffix, 5, "%s", tail);
}

int Compare_Version_Stamps(const char *a, const char *b)
{
    int a1, a2, b1, b2;
    char as[5], bs[5];
    Parse_Version_Stamp(a, &a1, &a2, as);
    Parse_Version_Stamp(b, &b1, &b2, bs);
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return std::strcmp(as, bs);
}

// Returns the number of replacements; 0 stands for no match as well as for a failure.
int Replace_In_Text_File(const char *path, const char *pattern, const char *replacement)
{
    if (path == nullptr || pattern == nullptr || *pattern == '\0' || replacement == nullptr)
        return 0;
    std::string source_name = Join_Path("", path);
    FILE *source = Open_Regular_File(source_name.c_str());
    if (source == nullptr)
        return 0;
    std::string copy_name;
    FILE *copy = Create_File_Beside(source_name, &copy_name);
    if (copy == nullptr) {
        std::fclose(source);
        return 0;
    }
    int count = 0;
    bool written = true;
    char line[255];
    // After a failed write the && skips the remaining calls, so nothing more is written or counted
    // while the source is read to its end.
    while (std::fgets(line, sizeof line, source) != nullptr)
        written = written && std::fputs(Replace_All(line, pattern, replacement, &count).c_str(), copy) >= 0;
    std::fclose(source);
    return Replace_File_By_Copy(copy, copy_name, source_name, written) ? count : 0;
}

void Push_Sheet_Callback(Sheet_Callback function)
{
    if (Callback_Stack.size() == Callback_Stack.capacity())
        Callback_Stack.reserve(Callback_Stack.size() + 10);
    Callback_Stack.push_back(function);
    Callbacks_Active = 1;
    Set_CallSometimesFunc_to_PS(function);
}

// The callback below takes over again; popping the last one, or an empty stack, leaves none set.
void Pop_Sheet_Callback(void)
{
    if (!Callback_Stack.empty())
        Callback_Stack.pop_back();
    Set_CallSometimesFunc_to_PS(Callback_Stack.empty() ? nullptr : Callback_Stack.back());
}

// The stack itself is kept, so that Resume_Sheet_Callbacks can set its top entry again.
void Suspend_Sheet_Callbacks(void)
{
    Set_CallSometimesFunc_to_PS(nullptr);
    Callbacks_Active = 0;
}

void Resume_Sheet_Callbacks(void)
{
    Callbacks_Active = 1;
    Set_CallSometimesFunc_to_PS(Callback_Stack.empty() ? nullptr : Callback_Stack.back());
}

void Clear_Sheet_Callbacks(void)
{
    Callback_Stack.clear();
    Callbacks_Active = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

int Is_Plax_Installed(void)
{
    if (!Plax_Tested) {
        const char *exec = ZEBGetEnv("EXEC");
        // A missing EXEC variable counts as not installed. Either answer is kept for the rest of
        // the run, so a later installation goes unnoticed.
        Plax_Installed = exec && access(Join_Path(exec, "V6-PLAX\\P.exe").c_str(), F_OK) == 0;
        Plax_Tested = 1;
    }
    return Plax_Installed;
}

// Returns the index of the last character kept, or -1 for null, empty or wholly blank text. A
// newline is stepped over but only blanks are overwritten: "ab \n" becomes "ab" and gives 1.
int Trim_Trailing_Blanks(char *text)
{
    if (text == nullptr)
        return -1;
    int i = static_cast<int>(std::strlen(text)) - 1;
    while (i >= 0 && (text[i] == '\n' || text[i] == '\0' || text[i] == ' ')) {
        if (text[i] == ' ')
            text[i] = '\0';
        --i;
    }
    return i;
}

double Interpolate_Unsorted(int n, const double *xs, const double *ys, double x)
{
    if (n < 1)
        return 0.0;
    if (n == 1)
        return ys[0];
    // Sorting indices instead of values leaves the caller's arrays untouched and keeps each x with
    // its y.
    std::vector<int> index(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        index[static_cast<size_t>(i)] = i;
    // Equal xs at 4 decimals keep their order in the array.
    std::stable_sort(index.begin(), index.end(), [xs](int a, int b) {
        return Round_To_Decimals(xs[a], 4) < Round_To_Decimals(xs[b], 4);
    });
    int k = 0;
    // Stopping at n - 2 keeps k + 1 valid, so an x outside the range is extrapolated along the
    // first or last segment. With xs {2, 0} and ys {20, 0}, x = 1 gives 10 and x = 3 gives 30.
    while (k < n - 2 && x > xs[index[static_cast<size_t>(k + 1)]])
        ++k;
    int a = index[static_cast<size_t>(k)], b = index[static_cast<size_t>(k + 1)];
    double dx = xs[b] - xs[a];
    // Two points at the same x have no slope: equal ys give that y, different ones a huge value
    // with the sign of x instead of a division by zero.
    if (dx == 0.0)
        return (ys[a] == ys[b]) ? ys[a] : (x >= 0.0 ? 1e100 : -1e100);
    return ys[a] + (ys[b] - ys[a]) * (x - xs[a]) / dx;
}

int Basic_Tools_True(void) { return 1; }
int Basic_Tools_False(void) { return 0; }
