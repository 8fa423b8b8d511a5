// Small text-file helpers of the national-annex module: writing through the
// program's stdio table, trace lines, and token readers of set-file bodies.
#include "annex/nad_io.h"
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include "annex/nad_set.h"
#include "base/readers.h"
#include "base/stdio_table.h"

int NAD_Trace = 0;

int NAD_Fprintf(FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text;
    const bool formatted = Format_Vargs(text, format, args);
    va_end(args);
    if (!formatted) return -1;
    return Get_ZEB_Stdio()->fprintf(file, "%s", text.c_str());
}

void NAD_Trace_Printf(const char* format, ...)
{
    if (!NAD_Trace) return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

// Whole tokens only: "1e", "0x1f", "nan" or a number beyond range make the set unreadable
// instead of passing as another value. A word that is no number stays unread, as the set reader
// probes for optional values before a section line ("#NAD") that the next step must find; such a
// probe is no failure, and the read error it noted goes (a set is often read in the middle of
// reading a position, whose own first failure is the one to report).
template <typename T, typename Reader>
int Read_NAD_Token(FILE* file, T* value, Reader read)
{
    const bool noted_before = *Get_Read_Error() != '\0';
    const long start = ftell(file);
    if (read(file, value) == 0) return 1;
    if (!noted_before) Clear_Read_Error();
    if (start >= 0) fseek(file, start, SEEK_SET);
    return 0;
}

int Read_NAD_Int(FILE* file, int* value)
{
    return Read_NAD_Token(file, value, Read_Int_Token);
}

int Read_NAD_Double(FILE* file, double* value)
{
    return Read_NAD_Token(file, value, Read_Double_Token);
}

int Read_NAD_Doubles(FILE* file, double* values, int n)
{
    for (int i = 0; i < n; i++)
        if (!Read_NAD_Double(file, &values[i])) return 0;
    return 1;
}

int Read_NAD_Ints(FILE* file, std::initializer_list<int*> fields)
{
    for (int* field : fields)
        if (!Read_NAD_Int(file, field)) return 0;
    return 1;
}

int Read_NAD_Doubles(FILE* file, std::initializer_list<double*> fields)
{
    for (double* field : fields)
        if (!Read_NAD_Double(file, field)) return 0;
    return 1;
}

int NAD_Values_Differ(const double* x, const double* y, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (std::fabs(x[i] - y[i]) > NAD_EQUAL_TOL) return 1;
    return 0;
}

void Copy_NAD_Text(char* field, int size, const char* text)
{
    if (size < 1) return;
    snprintf(field, (size_t)size, "%s", text ? text : "");
}
