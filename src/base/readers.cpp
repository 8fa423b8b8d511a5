// Line and number readers: one line parsed into ints or doubles, or numbers read across lines.
// Elements the file does not supply become 0; results say how much was read.
#include "base/readers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <string>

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


namespace {

// Longest token taken for a number: "-1.234567890123456789e+308" and more fit.
constexpr int TOKEN_ROOM = 64;

std::string Read_Error;
bool Read_Error_Is_Input = false;

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits at p; false when there is none.
bool Skip_Digits(const char*& p)
{
    const char* start = p;
    while (Is_Digit(*p))
        p++;
    return p != start;
}

// [+-]digits[.digits][(e|E)[+-]digits], or [+-].digits: the decimal forms the files are written in.
bool Is_Decimal(const char* token, bool integer)
{
    const char* p = token;
    if (*p == '+' || *p == '-')
        p++;
    bool digits = Skip_Digits(p);
    if (integer)
        return digits && *p == '\0';
    if (*p == '.') {
        p++;
        digits = Skip_Digits(p) || digits;
    }
    if (!digits)
        return false;
    if (*p == 'e' || *p == 'E') {
        p++;
        if (*p == '+' || *p == '-')
            p++;
        if (!Skip_Digits(p))
            return false;
    }
    return *p == '\0';
}

// The 1-based line of a byte offset of a seekable file, 0 when the file cannot tell.
long Line_Of_Offset(FILE* file, long offset)
{
    const long here = ftell(file);
    if (offset < 0 || here < 0 || fseek(file, 0, SEEK_SET) != 0)
        return 0;
    long line = 1;
    for (long i = 0; i < offset; i++) {
        const int c = fgetc(file);
        if (c == EOF)
            break;
        if (c == '\n')
            line++;
    }
    fseek(file, here, SEEK_SET);
    return line;
}

void Note_At(FILE* file, long offset, const std::string& what, bool input_error = false)
{
    if (!Read_Error.empty())
        return;
    const long line = file ? Line_Of_Offset(file, offset) : 0;
    Read_Error = line > 0 ? "Zeile " + std::to_string(line) + ": " + what : what;
    Read_Error_Is_Input = input_error;
}

// The token as it may be shown on a terminal: control and non-ASCII bytes as '?', cut at 32.
std::string Shown_Token(const char* token)
{
    std::string shown;
    for (const char* p = token; *p && shown.size() < 32; p++)
        shown += (*p > ' ' && *p < 0x7F) ? *p : '?';
    return "\"" + shown + "\"";
}

// Reads the next word; the blank after it stays unread. false at the end of the file.
// length: the bytes of the word read (all of them where it is too long); too_long: the word did
// not fit and is no number. The word's offset is asked of the file only for a note (Token_Offset):
// a position asked for every word would cost a system call each. A file is read by one thread at
// a time: its bytes are taken without the stream's lock, which would cost more than the byte.
bool Read_Token(FILE* file, char* token, long* length, bool* too_long)
{
    int c = getc_unlocked(file);
    while (c != EOF && Is_C_Locale_Blank(c))
        c = getc_unlocked(file);
    if (c == EOF)
        return false;
    int n = 0;
    *length = 0;
    *too_long = false;
    for (; c != EOF && !Is_C_Locale_Blank(c); c = getc_unlocked(file)) {
        ++*length;
        if (n < TOKEN_ROOM - 1)
            token[n++] = static_cast<char>(c);
        else
            *too_long = true;
    }
    if (c != EOF)
        ungetc(c, file);
    token[n] = '\0';
    return true;
}

// Where the word just read of `length` bytes starts.
long Token_Offset(FILE* file, long length)
{
    const long here = ftell(file);
    return here < 0 ? -1 : here - length;
}

// What a note says of a word that is no value of the field: "Abstand = \"1e\" ist keine Zahl", or
// without a field "\"1e\" ist keine Zahl".
std::string Word_Note(const char* field, const std::string& what)
{
    return field ? std::string(field) + " = " + what : what;
}

// The token of the next number, or 1 with the failure noted (naming the field when there is one).
int Next_Token(FILE* file, char* token, long* length, const char* field)
{
    if (file == nullptr)
        return 1;
    bool too_long = false;
    if (!Read_Token(file, token, length, &too_long)) {
        Note_At(file, ftell(file), field ? std::string(field) + " fehlt (Dateiende)" : "Zahl fehlt (Dateiende)");
        return 1;
    }
    if (too_long) {
        Note_At(file, Token_Offset(file, *length), Word_Note(field, Shown_Token(token) + "... ist zu lang für eine Zahl"));
        return 1;
    }
    return 0;
}

}  // namespace

int Parse_Int_Token(const char* token, long long min, long long max, long long* value)
{
    if (token == nullptr || !Is_Decimal(token, true))
        return 1;
    errno = 0;
    const long long v = strtoll(token, nullptr, 10);
    if (errno == ERANGE || v < min || v > max)
        return 1;
    *value = v;
    return 0;
}

namespace {

// The value of a decimal token of at most 15 significant digits and a decimal point shift of at
// most 22 places, as the files are written ("%lf"): its digits make an integer below 2^53 and the
// shift a power of ten that a double holds exactly, so one correctly rounded multiplication or
// division gives the double nearest to the decimal, which is what strtod gives. false for every
// other token (an exponent among them, and a sign or point without a digit): what it takes is a
// decimal number by Is_Decimal too.
bool Parse_Short_Decimal(const char* token, double* value)
{
    static const double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = token;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        p++;
    long long digits = 0;
    int significant = 0, decimals = 0;
    bool point = false, any_digit = false;
    for (; *p != '\0'; p++) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (!Is_Digit(*p))
            return false;
        any_digit = true;
        if (point)
            decimals++;
        if (digits == 0 && *p == '0')
            continue;
        if (++significant > 15)
            return false;
        digits = digits * 10 + (*p - '0');
    }
    if (!any_digit || decimals > 22)
        return false;
    const double v = static_cast<double>(digits) / Powers[decimals];
    *value = negative ? -v : v;
    return true;
}

}  // namespace

int Parse_Double_Token(const char* token, double* value)
{
    if (token == nullptr)
        return 1;
    if (Parse_Short_Decimal(token, value))
        return 0;
    if (!Is_Decimal(token, false))
        return 1;
    const double v = strtod(token, nullptr);
    // Underflow gives a value next to 0, which is in range; overflow gives infinity.
    if (!std::isfinite(v))
        return 1;
    *value = v;
    return 0;
}

namespace {

// The next token as an int within min and max, or 1 with a read error noted (naming the field
// when there is one); `length` gives the place of the token for a later note of its value.
int Read_Int_Within(FILE* file, int* value, long long min, long long max, long* length, const char* field = nullptr)
{
    char token[TOKEN_ROOM];
    if (Next_Token(file, token, length, field))
        return 1;
    long long v = 0;
    if (Parse_Int_Token(token, min, max, &v) == 0) {
        *value = static_cast<int>(v);
        return 0;
    }
    const bool integer = Is_Decimal(token, true);
    Note_At(file, Token_Offset(file, *length),
            Word_Note(field, Shown_Token(token) + (integer ? " liegt nicht zwischen " + std::to_string(min) + " und " +
                                                                 std::to_string(max)
                                                           : " ist keine ganze Zahl")));
    return 1;
}

int Read_Double_At(FILE* file, double* value, long* length, const char* field = nullptr)
{
    char token[TOKEN_ROOM];
    if (Next_Token(file, token, length, field))
        return 1;
    if (Parse_Double_Token(token, value) == 0)
        return 0;
    Note_At(file, Token_Offset(file, *length),
            Word_Note(field, Shown_Token(token) + (Is_Decimal(token, false) ? " liegt außerhalb des Zahlenbereichs"
                                                                             : " ist keine Zahl")));
    return 1;
}

std::string Format_Note(const char* format, va_list args)
{
    char text[512];
    vsnprintf(text, sizeof text, format, args);
    return text;
}

int Refuse_Field_Value(FILE* file, long length, const char* field, const std::string& value, const std::string& allowed)
{
    Note_At(file, Token_Offset(file, length), std::string(field) + " = " + value + " (zulässig: " + allowed + ")", true);
    return 1;
}

}  // namespace

int Read_Code_Token(FILE* file, int* value, const char* field, std::initializer_list<int> codes, const char* allowed)
{
    int v = 0;
    long length = 0;
    if (Read_Int_Within(file, &v, INT_MIN, INT_MAX, &length, field))
        return 1;
    for (int code : codes)
        if (v == code) {
            *value = v;
            return 0;
        }
    return Refuse_Field_Value(file, length, field, std::to_string(v), allowed);
}

int Read_Flag_Token(FILE* file, int* value, const char* field)
{
    return Read_Code_Token(file, value, field, {0, 1}, "0, 1");
}

int Read_Int_Token_Field(FILE* file, int* value, const char* field, int min, int max, const char* allowed)
{
    int v = 0;
    long length = 0;
    if (Read_Int_Within(file, &v, INT_MIN, INT_MAX, &length, field))
        return 1;
    if (v >= min && v <= max) {
        *value = v;
        return 0;
    }
    return Refuse_Field_Value(file, length, field, std::to_string(v),
                              allowed ? allowed : std::to_string(min) + " bis " + std::to_string(max));
}

int Read_Double_Token_Field(FILE* file, double* value, const char* field, const Value_Range& range)
{
    double v = 0;
    long length = 0;
    if (Read_Double_At(file, &v, &length, field))
        return 1;
    if (Is_In_Value_Range(range, v)) {
        *value = v;
        return 0;
    }
    const std::string unit = range.unit && *range.unit ? std::string(" ") + range.unit : "";
    return Refuse_Field_Value(file, length, field, Value_Range_Refused_Number(range, v) + unit, Value_Range_Text(range));
}

int Read_Int_Token_In(FILE* file, int* value, int min, int max)
{
    long length = 0;
    return Read_Int_Within(file, value, min, max, &length);
}

int Read_Int_Token(FILE* file, int* value)
{
    return Read_Int_Token_In(file, value, INT_MIN, INT_MAX);
}

int Read_Double_Token(FILE* file, double* value)
{
    long length = 0;
    return Read_Double_At(file, value, &length);
}

int Read_Int_Token_Named(FILE* file, int* value, const char* field)
{
    long length = 0;
    return Read_Int_Within(file, value, INT_MIN, INT_MAX, &length, field);
}

int Read_Double_Token_Named(FILE* file, double* value, const char* field)
{
    long length = 0;
    return Read_Double_At(file, value, &length, field);
}

int Read_Int_Tokens(FILE* file, int* const* fields, int n)
{
    for (int i = 0; i < n; i++)
        if (Read_Int_Token(file, fields[i]))
            return 1;
    return 0;
}

int Read_Double_Tokens(FILE* file, double* const* fields, int n)
{
    for (int i = 0; i < n; i++)
        if (Read_Double_Token(file, fields[i]))
            return 1;
    return 0;
}

void Clear_Read_Error()
{
    Read_Error.clear();
    Read_Error_Is_Input = false;
}

bool Is_Read_Error_An_Input_Error() { return !Read_Error.empty() && Read_Error_Is_Input; }

void Note_Input_Error(FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_Note(format, args);
    va_end(args);
    Note_At(file, file ? ftell(file) : -1, text, true);
}

void Note_Read_Error(FILE* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_Note(format, args);
    va_end(args);
    Note_At(file, file ? ftell(file) : -1, text);
}

void Note_Read_Error_At(FILE* file, long offset, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_Note(format, args);
    va_end(args);
    Note_At(file, offset, text);
}

void Note_Input_Error_At(FILE* file, long offset, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_Note(format, args);
    va_end(args);
    Note_At(file, offset, text, true);
}

// Unlocked like the word reader: a file is read by one thread at a time.
int Line_Ends_Here(FILE* file)
{
    int c = getc_unlocked(file);
    while (c == ' ' || c == '\t' || c == '\r')
        c = getc_unlocked(file);
    if (c == EOF)
        return 1;
    ungetc(c, file);
    return c == '\n' ? 1 : 0;
}

const char* Get_Read_Error() { return Read_Error.c_str(); }

int Are_Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return 0;
    return 1;
}
