// Line and number readers: one line parsed into ints or doubles, or numbers read across lines.
// Elements the file does not supply become 0; results say how much was read.
#include "base/readers.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// A line is read with room for 200 bytes: a longer line comes in parts of 199 characters.
constexpr int LINE_ROOM = 200;

template <typename T>
void Zero_Tail(T* values, int from, int n)
{
    for (int i = from; i < n; i++)
        values[i] = 0;
}

// Parses up to n numbers of one line; a token that is not a number ends the parse.
template <typename T>
int Parse_Line_Numbers(const char* line, const char* conversion, T* values, int n)
{
    const char* p = line;
    int stored = 0;
    while (stored < n) {
        while (*p != '\0' && isspace(static_cast<unsigned char>(*p)))
            p++;
        T value = 0;
        if (*p == '\0' || sscanf(p, conversion, &value) != 1)
            break;
        while (*p != '\0' && !isspace(static_cast<unsigned char>(*p)))
            p++;
        values[stored++] = value;
    }
    return stored;
}

template <typename T>
int Read_Line_Numbers(FILE* file, const char* conversion, T* values, int n)
{
    char line[LINE_ROOM];
    if (file == nullptr || fgets(line, sizeof line, file) == nullptr) {
        if (values != nullptr)
            Zero_Tail(values, 0, n);
        return 0;
    }
    if (n <= 0 || values == nullptr)
        return 1;
    Zero_Tail(values, Parse_Line_Numbers(line, conversion, values, n), n);
    return 1;
}

template <typename T>
int Read_Stream_Numbers(FILE* file, const char* conversion, T* values, int n)
{
    if (file == nullptr || values == nullptr || n < 1)
        return 0;
    int count = 0;
    while (count < n && fscanf(file, conversion, &values[count]) == 1)
        count++;
    Zero_Tail(values, count, n);
    return count;
}

}  // namespace

int Read_Line_Doubles(FILE* file, double* values, int n)
{
    return Read_Line_Numbers(file, "%lf", values, n);
}

int Read_Line_Ints(FILE* file, int* values, int n)
{
    return Read_Line_Numbers(file, "%i", values, n);
}

int Read_Doubles(FILE* file, double* values, int n)
{
    return Read_Stream_Numbers(file, " %lf", values, n);
}

int Read_Ints(FILE* file, int* values, int n)
{
    return Read_Stream_Numbers(file, " %i", values, n);
}

int Are_Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return 0;
    return 1;
}
