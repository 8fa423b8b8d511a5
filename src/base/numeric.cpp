// Numeric functions: rounding at n decimals (every comparison at a number of decimals goes
// through it), extremes, index sorts that treat values within 0.00001 as equal, table
// interpolation with clamping, digit count and a guarded power.
#include "base/numeric.h"
#include "base/basic_tools.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const double Powers_Of_Ten[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// The same powers as whole numbers, for a figure's units counted exactly.
constexpr std::uint64_t Ten_To_The[19] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                          10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                          100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                          100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                                          100000000000000000ULL, 1000000000000000000ULL};

bool Tie(double a, double b) { return a - b > -NUMERIC_TIE_TOLERANCE && a - b < NUMERIC_TIE_TOLERANCE; }

// Strict order with the tie tolerance; stable_sort stays within the array even though ties
// within the tolerance are not transitive.
bool Before(double a, double b, int ascending)
{
    if (Tie(a, b))
        return false;
    return ascending ? a < b : a > b;
}

void Fill_Index(int *index, int n)
{
    for (int i = 0; i < n; ++i)
        index[i] = i;
}

// Where v lies among n keys that ascend or descend: the segment [i, i + 1] holding it, or,
// without extrapolation, the end row it lies beyond (clamp).
struct Table_Position {
    int segment;
    int clamp;  // -1: interpolate in the segment
};

template <typename Key>
Table_Position Locate(int n, Key key, double v, int extrapolate)
{
    for (int i = 0; i + 1 < n; ++i) {
        double lo = std::min(key(i), key(i + 1)), hi = std::max(key(i), key(i + 1));
        if (v >= lo - NUMERIC_TIE_TOLERANCE && v <= hi + NUMERIC_TIE_TOLERANCE)
            return {i, -1};
    }
    bool ascending = key(0) <= key(n - 1);
    bool before_first = ascending ? v < key(0) : v > key(0);
    if (extrapolate)
        return {before_first ? 0 : n - 2, -1};
    return {0, before_first ? 0 : n - 1};
}

// Straight line through (x1, y1) and (x2, y2) at x; equal ys give y1, a vertical segment gives
// 1e100 with the sign of x.
double Interpolate_Linear(double x1, double y1, double x2, double y2, double x)
{
    if (Tie(y1, y2))
        return y1;
    if (Tie(x1, x2))
        return x >= 0.0 ? 1e100 : -1e100;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}
}

double Round_Utilisation(double U)
{
    return U > 1.0 && U <= 1.0 + SUM_EXCESS_SLACK ? 1.0 : U;
}

double Rate_Load(double a, double b)
{
    if (b > 0) return std::fabs(a) / b;
    return a != 0 ? 1000.0 : 0.0;
}

double Divide_Or_Zero(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

double Round_To_Decimals(double x, int n)
{
    assert(n >= 0);
    if (n <= 13) {
        double p = Powers_Of_Ten[n];
        return std::floor(x * p + 0.5) / p;
    }
    // Beyond 13 decimals the scaled value no longer fits a double's mantissa: go through text.
    char format[16], text[200];
    std::snprintf(format, sizeof format, "%%.%dlf", n);
    std::snprintf(text, sizeof text, format, x + std::pow(10.0, -n - 6));
    return std::atof(text);
}

int Find_Index_Of_Extreme(int n, const double *values, int find_max)
{
    if (n < 2)
        return 0;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (find_max ? values[i] > values[best] : values[i] < values[best])
            best = i;
    return best;
}

void Sort_Index_By_Values(int n, const double *values, int *index, int ascending)
{
    if (n < 1)
        return;
    Fill_Index(index, n);
    std::stable_sort(index, index + n,
                     [=](int a, int b) { return Before(values[a], values[b], ascending); });
}

void Sort_Index_Ascending(const double *values, int *index, int n)
{
    Sort_Index_By_Values(n, values, index, 1);
}

void Sort_Index_By_Ints(int n, const int *ints, int *index, int ascending)
{
    if (n < 1)
        return;
    Fill_Index(index, n);
    std::stable_sort(index, index + n, [=](int a, int b) {
        return ascending ? ints[a] < ints[b] : ints[a] > ints[b];
    });
}

void Sort_Doubles(int n, double *values, int ascending)
{
    if (n < 1)
        return;
    std::stable_sort(values, values + n, [=](double a, double b) { return Before(a, b, ascending); });
}

int Sort_Unique_Doubles(int n, double *values, int ascending, int decimals)
{
    if (n < 1)
        return 0;
    Sort_Doubles(n, values, ascending);
    double *sorted = static_cast<double *>(Realloc_Counted_Mem(nullptr, sizeof(double) * n, 0));
    std::copy(values, values + n, sorted);
    int count = 1;
    for (int i = 1; i < n; ++i)
        if (Round_To_Decimals(sorted[i] - sorted[i - 1], decimals) != 0.0)
            values[count++] = sorted[i];
    Free_Counted_Mem(&sorted);
    return count;
}

void Sort_Value_Pairs(int n, double *keys, int ascending, double *seconds, int subsort, int decimals)
{
    if (n < 1)
        return;
    std::vector<double> k(keys, keys + n), s(seconds, seconds + n);
    std::vector<int> index(static_cast<size_t>(n));
    Sort_Index_By_Values(n, k.data(), index.data(), ascending);
    if (subsort > 0) {
        for (int i = 0; i < n;) {
            int j = i;
            while (j + 1 < n && Round_To_Decimals(k[index[j + 1]] - k[index[j]], decimals) == 0.0)
                ++j;
            if (j > i)
                std::stable_sort(index.begin() + i, index.begin() + j + 1,
                                 [&](int a, int b) { return Before(s[a], s[b], 1); });
            i = j + 1;
        }
    }
    for (int i = 0; i < n; ++i) {
        keys[i] = k[index[i]];
        seconds[i] = s[index[i]];
    }
}

void Swap_Doubles(double *a, double *b) { std::swap(*a, *b); }

double Interpolate_Table(const double *table, int rows, int stride, double x, int x_column,
                         int y_column, int extrapolate)
{
    if (rows < 1)
        return 0.0;
    auto X = [=](int i) { return table[i * stride + x_column]; };
    auto Y = [=](int i) { return table[i * stride + y_column]; };
    if (rows == 1)
        return Y(0);
    Table_Position p = Locate(rows, X, x, extrapolate);
    if (p.clamp >= 0)
        return Y(p.clamp);
    int i = p.segment;
    return Interpolate_Linear(X(i), Y(i), X(i + 1), Y(i + 1), x);
}

double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate)
{
    if (rows < 1 || columns < 1)
        return 0.0;
    const double *body = table + columns + 1;
    auto Column_Value = [=](int c) {
        return Interpolate_Table(body, rows, columns + 1, x, 0, c + 1, extrapolate);
    };
    if (columns == 1)
        return Column_Value(0);
    auto Key = [=](int c) { return table[c + 1]; };
    Table_Position p = Locate(columns, Key, y, extrapolate);
    if (p.clamp >= 0)
        return Column_Value(p.clamp);
    int c = p.segment;
    return Interpolate_Linear(Key(c), Column_Value(c), Key(c + 1), Column_Value(c + 1), y);
}

int Count_Digits(double a)
{
    if (a <= 0.0)
        return 1;
    int digits = 0;
    double v = a;
    do {
        v *= 0.1;
        ++digits;
    } while (Round_To_Decimals(v, 8) >= 1.0);
    return digits;
}

double Power_Positive(double x, double y)
{
    if (x <= 0.0)
        return 0.0;
    if (y == 2.0)
        return x * x;
    return std::pow(x, y);
}

namespace {

// The units of the last decimal that "%.<decimals>f" prints for a finite magnitude below 2^52 (0
// to 18 decimals): the magnitude is m * 2^-shift exactly (m the 53-bit mantissa), so m * 10^d holds
// in 53 + 60 bits; it is rounded to the nearest whole number, ties to even, as printf rounds the
// exact binary value in the default rounding mode. A shift of 128 or more leaves less than half a
// unit.
unsigned __int128 Count_Printed_Units(double magnitude, int decimals)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    constexpr std::uint64_t Hidden_Bit = std::uint64_t{1} << 52;
    const std::uint64_t mantissa = biased == 0 ? bits : (bits & (Hidden_Bit - 1)) | Hidden_Bit;
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    if (shift >= 128) return 0;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * Ten_To_The[decimals];
    unsigned __int128 units = scaled >> shift;
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    return units;
}

}  // namespace

unsigned Format_Fixed_Fast(char *out, double value, int decimals)
{
    const double magnitude = std::fabs(value);
    if (decimals < 0 || decimals > 6 || !(magnitude < 0x1p40) || (magnitude != 0 && magnitude < 0x1p-20))
        return 0;
    // Below 2^40 with at most six decimals the units hold in 64 bits.
    const std::uint64_t scale = Ten_To_The[decimals];
    const auto units = static_cast<std::uint64_t>(Count_Printed_Units(magnitude, decimals));
    char *end = out;
    if (std::signbit(value))
        *end++ = '-';
    end = std::to_chars(end, out + 40, units / scale).ptr;
    if (decimals == 0)
        return static_cast<unsigned>(end - out);
    *end++ = '.';
    std::uint64_t fraction = units % scale;
    for (int i = decimals - 1; i >= 0; i--) {
        end[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return static_cast<unsigned>(end + decimals - out);
}

const char *Format_Fixed(char (&text)[FIXED_TEXT_ROOM], double value, int width, int decimals)
{
    char digits[FIXED_TEXT_ROOM];
    size_t length = Format_Fixed_Fast(digits, value, decimals);
    if (length == 0 && std::isfinite(value) && decimals >= 0 && decimals <= 17) {
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (r.ec == std::errc()) length = static_cast<size_t>(r.ptr - digits);
    }
    const size_t pad = width > 0 && length < static_cast<size_t>(width) ? static_cast<size_t>(width) - length : 0;
    // inf, nan and what does not fit: as printf has them.
    if (length == 0 || pad + length >= sizeof text) {
        std::snprintf(text, sizeof text, "%*.*lf", width, decimals, value);
        return text;
    }
    std::memset(text, ' ', pad);
    std::memcpy(text + pad, digits, length);
    text[pad + length] = '\0';
    return text;
}

double Get_Printed_Value(double value, int decimals)
{
    // printf takes a negative precision as none given: six decimals.
    if (decimals < 0) decimals = 6;
    const double magnitude = std::fabs(value);
    // A magnitude of 2^52 or more is a whole number, printed as it is at any decimals.
    if (!(magnitude < 0x1p52) || value == 0.0) return value;
    if (decimals > PRINTED_VALUE_EXACT_DECIMALS) {
        char text[FIXED_TEXT_ROOM];
        return std::strtod(Format_Fixed(text, value, 0, decimals), nullptr);
    }
    // Below 2^53 units and 10^d are exact doubles, and their quotient is rounded once, to the double
    // nearest the figure, as strtod reads it. From 2^53 units on, the figure lies closer to value than
    // half the step between doubles there: strtod reads value back.
    const unsigned __int128 units = Count_Printed_Units(magnitude, decimals);
    if (units >= (static_cast<unsigned __int128>(1) << 53)) return value;
    const double figure = static_cast<double>(units) / Powers_Of_Ten[decimals];
    return std::signbit(value) ? -figure : figure;
}

int Compare_Printed_Values(double a, int a_decimals, double b, int b_decimals)
{
    const double x = Get_Printed_Value(a, a_decimals), y = Get_Printed_Value(b, b_decimals);
    return x < y ? -1 : x == y ? 0 : 1;
}

Printed_Pair Get_Printed_Pair(double a, int a_decimals, double b, int b_decimals)
{
    const int d = std::max(a_decimals, b_decimals);
    const int order = Compare_Printed_Values(a, d, b, d);
    if (Compare_Printed_Values(a, a_decimals, b, b_decimals) == order) return {a_decimals, b_decimals, order};
    return {d, d, order};
}

const char *Format_Int_Left(char (&text)[32], int value, int width)
{
    const std::to_chars_result r = std::to_chars(text, text + 16, value);
    size_t length = static_cast<size_t>(r.ptr - text);
    while (width > 0 && length < static_cast<size_t>(width) && length < sizeof text - 1) text[length++] = ' ';
    text[length] = '\0';
    return text;
}
