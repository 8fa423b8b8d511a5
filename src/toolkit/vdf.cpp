// Versioned typed text data file: the writer and reader of blank-separated typed values with
// a data version per file and a structure version per record.
#include "toolkit/vdf.h"

#include "base/basic_tools.h"
#include "text/cp850.h"
#include "base/numeric.h"
#include "base/readers.h"
#include "toolkit/message.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

FILE *VDF_Read_File = nullptr;
FILE *VDF_Write_File = nullptr;
VDF_Version_Stack_Record VDF_Version_Stack = {};
const char VDF_Empty_Text_Marker[11] = "!\xA7$%&/()=?";

namespace {
const char *const Newer_Version_Text = "Alte Programmversion -> kann Daten nicht lesen!";
// Seven significant digits (12.5 as 1.250000e+01), as every file of this format holds them.
const char *const Double_Format = " %e ";
const int Number_Room = 64;

int Stream_Result(int printed) { return printed < 0 || std::ferror(VDF_Write_File) ? 1 : 0; }

// Bytes up to 0x20 and whole comment lines (a '#' up to the line end, however long) lie between
// items.
void Skip_VDF_Blanks(void)
{
    FILE *file = VDF_Read_File;
    for (;;) {
        int c = std::fgetc(file);
        if (c == EOF)
            return;
        if (c == '#') {
            while (c != EOF && c != '\n')
                c = std::fgetc(file);
            continue;
        }
        if (c > 0x20) {
            std::ungetc(c, file);
            return;
        }
    }
}

// Reads the next word (bytes above 0x20) to its end; the byte after it stays unread. 1 at the end
// of the file or when the word does not fit into capacity (then it is read to its end all the
// same and the destination is left empty). A null destination only skips the word.
int Read_Word(char *destination, size_t capacity)
{
    FILE *file = VDF_Read_File;
    Skip_VDF_Blanks();
    int c = std::fgetc(file);
    if (c == EOF)
        return 1;
    size_t n = 0;
    bool fits = true;
    for (; c != EOF && c > 0x20; c = std::fgetc(file)) {
        if (destination == nullptr)
            continue;
        if (n + 1 < capacity)
            destination[n++] = static_cast<char>(c);
        else
            fits = false;
    }
    if (c != EOF)
        std::ungetc(c, file);
    if (destination != nullptr && capacity > 0)
        destination[fits ? n : 0] = '\0';
    return fits ? 0 : 1;
}

int Read_Double_Word(double *value)
{
    char word[Number_Room];
    return Read_Word(word, sizeof word) || Parse_Double_Token(word, value) ? 1 : 0;
}

int Read_Int_Word(int *value)
{
    char word[Number_Room];
    long long v = 0;
    if (Read_Word(word, sizeof word) || Parse_Int_Token(word, INT_MIN, INT_MAX, &v))
        return 1;
    *value = static_cast<int>(v);
    return 0;
}

// The default of a missing int field: rounded half away from zero, kept within int.
int Round_Default(double value)
{
    double r = value < 0 ? value - 0.5 : value + 0.5;
    if (!(r > INT_MIN))
        return INT_MIN;
    if (!(r < INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

double Current_Version(void) { return VDF_Version_Stack.versions[VDF_Version_Stack.depth]; }

bool Is_Absent(double since) { return since > Current_Version(); }

// Texts and counted texts compare the versions rounded to hundredths.
bool Is_Present_Rounded(double since) { return Round_To_Decimals(Current_Version() - since, 2) >= 0; }

bool Is_Known_Type(char type)
{
    return type == 'c' || type == 'd' || type == 'i' || type == 's' || type == 't';
}

void Clear_Text(void *destination, size_t capacity)
{
    if (destination != nullptr && capacity > 0)
        static_cast<char *>(destination)[0] = '\0';
}

// A word the reader would not take back as one item: empty, split by a blank or a control byte,
// or taken for a comment.
bool Is_Writable_Word(const char *word)
{
    if (word == nullptr || word[0] == '\0' || word[0] == '#')
        return false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(word); *p; ++p)
        if (*p <= 0x20)
            return false;
    return true;
}

// Texts go to the file in cp850. Type t: at most 255 characters, blanks (and any other byte that
// would end the word) as 0x8C, an empty text as the marker.
int Write_Text(const char *text)
{
    if (text == nullptr || text[0] == '\0')
        return Stream_Result(std::fprintf(VDF_Write_File, " %s ", VDF_Empty_Text_Marker));
    std::string word = Convert_UTF8_To_CP850(text).substr(0, VDF_TEXT_LIMIT);
    if (word[0] == '#')
        return 1;
    for (char &c : word)
        if (static_cast<unsigned char>(c) <= 0x20)
            c = static_cast<char>(VDF_BLANK_CODE);
    return Stream_Result(std::fprintf(VDF_Write_File, " %s ", word.c_str()));
}

int Write_Word(const char *text)
{
    if (text == nullptr)
        return 1;
    std::string word = Convert_UTF8_To_CP850(text);
    return Is_Writable_Word(word.c_str()) ? Stream_Result(std::fprintf(VDF_Write_File, " %s ", word.c_str())) : 1;
}

// A word of type s or t (decoded) read in cp850 and handed over in UTF-8; 1 with the destination
// empty when it does not fit.
int Read_Text_Word(char *destination, size_t capacity, bool decode)
{
    if (capacity == 0)
        return 1;
    std::string raw(capacity, '\0');
    if (Read_Word(raw.data(), capacity)) {
        destination[0] = '\0';
        return 1;
    }
    raw.resize(std::strlen(raw.c_str()));
    if (decode) {
        Decode_VDF_Text(raw.data());
        raw.resize(std::strlen(raw.c_str()));
        if (raw == VDF_Empty_Text_Marker)
            raw.clear();
    }
    std::string text = Convert_CP850_To_UTF8(raw);
    if (text.size() + 1 > capacity) {
        destination[0] = '\0';
        return 1;
    }
    std::memcpy(destination, text.c_str(), text.size() + 1);
    return 0;
}

int Read_Present_Value(void *destination, char type, size_t capacity)
{
    switch (type) {
    case 'c': {
        if (capacity < 1)
            return 1;
        Skip_VDF_Blanks();
        int c = std::fgetc(VDF_Read_File);
        if (c == EOF)
            return 1;
        static_cast<char *>(destination)[0] = static_cast<char>(c);
        return 0;
    }
    case 'd': return Read_Double_Word(static_cast<double *>(destination));
    case 'i': return Read_Int_Word(static_cast<int *>(destination));
    case 's': return Read_Text_Word(static_cast<char *>(destination), capacity, false);
    case 't': return Read_Text_Word(static_cast<char *>(destination), capacity, true);
    default: return 1;
    }
}

// The version line: the number read as a whole token; only a strictly newer file is refused.
int Read_Version(double *version, double program_version)
{
    if (Read_Double_Word(version))
        return 1;
    if (*version > program_version) {
        Print_Message_In_Mode(MESSAGE_MODE_GUI, "%s", Newer_Version_Text);
        return 2;
    }
    return 0;
}
}

int Write_VDF_Header(FILE *stream, double data_version)
{
    VDF_Write_File = stream;
    if (stream == nullptr || !std::isfinite(data_version))
        return 1;
    return Stream_Result(std::fprintf(stream, " %lf  # Datenversionsnummer\n", data_version));
}

int Write_VDF_Struct_Version(double version)
{
    if (VDF_Write_File == nullptr || !std::isfinite(version))
        return 1;
    return Stream_Result(std::fprintf(VDF_Write_File, " %lf # Strukturversionsnummer\n", version));
}

int End_VDF_Struct_Write(void) { return 0; }

// A value its reader could not take back (a non-finite double, a word with a blank) is refused
// here rather than written.
int Write_VDF_Value(const void *value, char type)
{
    if (VDF_Write_File == nullptr || value == nullptr)
        return 1;
    switch (type) {
    case 'c': {
        char c[2] = {*static_cast<const char *>(value), '\0'};
        return Is_Writable_Word(c) ? Stream_Result(std::fprintf(VDF_Write_File, " %c ", c[0])) : 1;
    }
    case 'd': {
        double d = *static_cast<const double *>(value);
        return std::isfinite(d) ? Stream_Result(std::fprintf(VDF_Write_File, Double_Format, d)) : 1;
    }
    case 'i': return Stream_Result(std::fprintf(VDF_Write_File, " %d ", *static_cast<const int *>(value)));
    case 's': return Write_Word(static_cast<const char *>(value));
    case 't': return Write_Text(static_cast<const char *>(value));
    default: return 1;
    }
}

int Write_VDF_Placeholder(char type)
{
    if (VDF_Write_File == nullptr)
        return 1;
    switch (type) {
    case 'c': return Stream_Result(std::fprintf(VDF_Write_File, " * "));
    case 'd': return Stream_Result(std::fprintf(VDF_Write_File, Double_Format, -1.0));
    case 'i': return Stream_Result(std::fprintf(VDF_Write_File, " 0 "));
    case 's':
    case 't': return Stream_Result(std::fprintf(VDF_Write_File, " *** "));
    default: return 1;
    }
}

int Write_VDF_Counted_Text(char *const *text)
{
    if (VDF_Write_File == nullptr)
        return 1;
    std::string t = Convert_UTF8_To_CP850(text != nullptr && *text != nullptr ? *text : "");
    size_t n = t.size();
    if (n > static_cast<size_t>(VDF_COUNTED_TEXT_LIMIT))
        return 1;
    if (Stream_Result(std::fprintf(VDF_Write_File, " %d ", static_cast<int>(n))))
        return 1;
    if (n > 0 && std::fwrite(t.data(), 1, n, VDF_Write_File) != n)
        return 1;
    return Stream_Result(std::fprintf(VDF_Write_File, "\n"));
}

// Every line of the text becomes a comment line of its own: a line end inside the text would
// otherwise start a line that is read as data.
int Write_VDF_Comment(const char *text)
{
    if (VDF_Write_File == nullptr)
        return 1;
    std::string converted = Convert_UTF8_To_CP850(text != nullptr ? text : "");
    const char *line = converted.c_str();
    for (;;) {
        const char *end = std::strchr(line, '\n');
        int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
        if (Stream_Result(std::fprintf(VDF_Write_File, "# %.*s\n", n, line)))
            return 1;
        if (end == nullptr)
            return 0;
        line = end + 1;
    }
}

int End_VDF_Line(void)
{
    if (VDF_Write_File == nullptr)
        return 1;
    return Stream_Result(std::fprintf(VDF_Write_File, "\n"));
}

FILE *Get_VDF_Write_File(void) { return VDF_Write_File; }

int Encode_VDF_Text(char *text)
{
    if (text[0] == '\0') {
        text[0] = ' ';
        text[1] = '\0';
    }
    size_t n = std::strlen(text);
    for (size_t k = 0; k < n; ++k)
        if (text[k] == ' ')
            text[k] = static_cast<char>(VDF_BLANK_CODE);
    return static_cast<int>(n);
}

int Decode_VDF_Text(char *text)
{
    size_t n = std::strlen(text);
    for (size_t k = 0; k < n; ++k)
        if (static_cast<unsigned char>(text[k]) == VDF_BLANK_CODE)
            text[k] = ' ';
    if (n == 1 && text[0] == ' ')
        text[0] = '\0';
    return static_cast<int>(n);
}

int Read_VDF_Header(FILE *stream, double program_version)
{
    VDF_Read_File = stream;
    VDF_Version_Stack.depth = 0;
    VDF_Version_Stack.versions[0] = 0.0;
    if (stream == nullptr)
        return 1;
    double version = 0.0;
    if (Read_Double_Word(&version))
        return 1;
    VDF_Version_Stack.versions[0] = version;
    if (version == -1.0)
        return -1;
    if (version > program_version) {
        Print_Message_In_Mode(MESSAGE_MODE_GUI, "%s", Newer_Version_Text);
        return 2;
    }
    return 0;
}

// A nineteenth open structure does not fit the stack: refused with 1, the depth unchanged.
int Read_VDF_Struct_Version(double program_version)
{
    if (VDF_Read_File == nullptr || VDF_Version_Stack.depth >= VDF_STACK_SIZE - 1)
        return 1;
    ++VDF_Version_Stack.depth;
    double &entry = VDF_Version_Stack.versions[VDF_Version_Stack.depth];
    entry = 0.0;
    return Read_Version(&entry, program_version);
}

void End_VDF_Struct_Read(void)
{
    if (VDF_Version_Stack.depth > 0)
        --VDF_Version_Stack.depth;
}

double Get_VDF_Struct_Version(void) { return Current_Version(); }

void Set_VDF_Struct_Version(double version) { VDF_Version_Stack.versions[VDF_Version_Stack.depth] = version; }

int Read_VDF_Value(void *destination, char type, double since, double default_value, size_t capacity)
{
    if (VDF_Read_File == nullptr || destination == nullptr)
        return 1;
    Skip_VDF_Blanks();
    if (!Is_Absent(since))
        return Read_Present_Value(destination, type, capacity);
    switch (type) {
    case 'c':
    case 's':
    case 't': Clear_Text(destination, capacity); return 0;
    case 'd': *static_cast<double *>(destination) = default_value; return 0;
    case 'i': *static_cast<int *>(destination) = Round_Default(default_value); return 0;
    default: return 1;
    }
}

// A skipped word is read to its end whatever its length.
int Skip_VDF_Value(char type, double since)
{
    if (VDF_Read_File == nullptr)
        return 1;
    Skip_VDF_Blanks();
    if (Is_Absent(since))
        return Is_Known_Type(type) ? 0 : 1;
    switch (type) {
    case 'c': {
        char c = 0;
        return Read_Present_Value(&c, 'c', 1);
    }
    case 'd': {
        double d = 0;
        return Read_Double_Word(&d);
    }
    case 'i': {
        int i = 0;
        return Read_Int_Word(&i);
    }
    case 's':
    case 't': return Read_Word(nullptr, 0);
    default: return 1;
    }
}

int Skip_VDF_Value_Current(char type) { return Skip_VDF_Value(type, Current_Version()); }

int Read_VDF_Int(void)
{
    int value = 0;
    if (VDF_Read_File == nullptr || Read_Int_Word(&value))
        return 1;
    return value;
}

int Read_VDF_Int_Default(double since, double default_value)
{
    if (Is_Absent(since))
        return Round_Default(default_value);
    return Read_VDF_Int();
}

int Read_VDF_Text(char *destination, size_t capacity, double since, const char *default_text)
{
    if (destination == nullptr || capacity == 0)
        return 1;
    if (Is_Present_Rounded(since)) {
        if (VDF_Read_File == nullptr || Read_Text_Word(destination, capacity, true))
            return 1;
        return 0;
    }
    std::snprintf(destination, capacity, "%s", default_text != nullptr ? default_text : "");
    return 0;
}

// The length is a whole token up to VDF_COUNTED_TEXT_LIMIT (bytes of the file, cp850); one byte
// after it is skipped and exactly that many bytes follow, or the text is refused. A length of 0
// or less is no text.
int Read_VDF_Counted_Text(char **text, double since, const char *default_text)
{
    if (text == nullptr)
        return 1;
    Free_Counted_Mem(text);
    if (VDF_Read_File == nullptr)
        return 1;
    if (!Is_Present_Rounded(since)) {
        *text = Strdup_Counted(default_text);
        return 0;
    }
    int n = 0;
    if (Read_Int_Word(&n) || n > VDF_COUNTED_TEXT_LIMIT)
        return 1;
    std::fgetc(VDF_Read_File);
    if (n <= 0)
        return 0;
    std::string raw(static_cast<size_t>(n), '\0');
    if (std::fread(raw.data(), 1, raw.size(), VDF_Read_File) != raw.size())
        return 1;
    std::string utf8 = Convert_CP850_To_UTF8(raw);
    *text = static_cast<char *>(Realloc_Counted_Mem(nullptr, utf8.size() + 1, 0));
    std::memcpy(*text, utf8.c_str(), utf8.size() + 1);
    return 0;
}

long Tell_VDF_Read(void) { return VDF_Read_File != nullptr ? std::ftell(VDF_Read_File) : -1L; }

int Seek_VDF_Read(long offset)
{
    if (VDF_Read_File == nullptr)
        return 1;
    return std::fseek(VDF_Read_File, offset, SEEK_SET) == 0 ? 0 : 1;
}

FILE *Get_VDF_Read_File(void) { return VDF_Read_File; }
