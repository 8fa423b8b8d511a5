// Numeric functions of the library: rounding at n decimals, extremes, index sorts with a tie
// tolerance, table interpolation, digit count and guarded power.
#pragma once

// Two values count as equal when their difference lies strictly inside this tolerance.
constexpr double NUMERIC_TIE_TOLERANCE = 0.00001;

double Round_To_Decimals(double x, int n);
// A utilisation within a millionth above 1 is 1: the floating noise of a load and a resistance
// whose figures are equal. Anything above that is an excess and is kept as it is, however little,
// so that it fails and its line can show it. Every other value, NaN included, is returned as it is.
constexpr double SUM_EXCESS_SLACK = 1e-6;
double Round_Utilisation(double U);
// |a| / b, a load over its resistance; a missing resistance (b <= 0) gives 1000 for a load and 0
// for none, so that a grade without strength or a partial factor of 0 fails visibly instead of
// dividing by zero.
double Rate_Load(double a, double b);

// a / b, or 0 where b is 0: the value of a part without area or stiffness.
double Divide_Or_Zero(double a, double b);
int Find_Index_Of_Extreme(int n, const double *values, int find_max);

void Sort_Index_Ascending(const double *values, int *index, int n);
void Sort_Index_By_Values(int n, const double *values, int *index, int ascending);
void Sort_Index_By_Ints(int n, const int *ints, int *index, int ascending);
void Sort_Doubles(int n, double *values, int ascending);
int Sort_Unique_Doubles(int n, double *values, int ascending, int decimals);
void Sort_Value_Pairs(int n, double *keys, int ascending, double *seconds, int subsort, int decimals);
void Swap_Doubles(double *a, double *b);

double Interpolate_Table(const double *table, int rows, int stride, double x, int x_column,
                         int y_column, int extrapolate);
double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate);

int Count_Digits(double a);
double Power_Positive(double x, double y);

// Number texts of the list's tables without the general formatter (a table of many load cases
// prints thousands of them). Room for every double, sign and decimals included.
constexpr int FIXED_TEXT_ROOM = 352;
// The common case of a number text without the general conversion: the value with 0 to 6
// decimals as printf's "%.<decimals>f" prints it, for 2^-20 <= |value| < 2^40 and zero. Returns
// the length of the text written at out (at most 40 bytes, no terminating zero), 0 for every
// other value or count of decimals.
unsigned Format_Fixed_Fast(char *out, double value, int decimals);
// The value as printf's "%<width>.<decimals>lf" prints it: std::to_chars rounds as printf does;
// "inf" and "nan" as printf has them. Returns text.
const char *Format_Fixed(char (&text)[FIXED_TEXT_ROOM], double value, int width, int decimals);
// The figure the list shows for value with "%.<decimals>lf", as strtod reads that text back, to
// the last bit and the sign of a zero ("-0.00"): two values that print alike give the same figure.
// Counted on the number (the exact binary value rounded half to even, as printf rounds it) up to
// PRINTED_VALUE_EXACT_DECIMALS; beyond, through the text. NaN and the infinities stay as they are.
double Get_Printed_Value(double value, int decimals);
// The most decimals whose figure Get_Printed_Value counts without text: 10^18 is the largest power
// of ten a 64-bit count holds.
constexpr int PRINTED_VALUE_EXACT_DECIMALS = 18;
// Decimals beyond these part no two values the list compares: a double holds no more that matter,
// and a load above 0.001 N against nothing prints apart from 0 at 9 decimals in kNm (scale 1e-6).
constexpr int MOST_PRINTED_DECIMALS = 15;
// -1, 0 or 1: the figure of a ("%.<a_decimals>lf") below, equal to or above that of b.
int Compare_Printed_Values(double a, int a_decimals, double b, int b_decimals);
// Two figures printed side by side with the order of their values as far as the finer decimals
// show it: the decimals given, or both the finer where the coarser figure of one would turn the
// order ("2.6 < 2.63" of 2.64 and 2.63 prints "2.64 > 2.63"). order is that of the figures chosen.
struct Printed_Pair {
    int a_decimals, b_decimals;
    int order;
};
Printed_Pair Get_Printed_Pair(double a, int a_decimals, double b, int b_decimals);
// The number as printf's "%-<width>d" prints it. Returns text.
const char *Format_Int_Left(char (&text)[32], int value, int width);
