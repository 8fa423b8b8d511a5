// Data-file string helpers and the block version check.
// Only the blank (byte 32) counts as a blank here: tabs and line ends are left as they are.
#include "base/datafile.h"

#include "base/readers.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "text/cp850.h"

#include <algorithm>
#include <cctype>
#include <cstring>

int Refresh_Mode = 0;

int Check_Data_Version(int file_version, int program_version, int kind)
{
    if (file_version <= program_version) return 1;
    if (kind == Data_Kind_Quiet || Refresh_Mode) return 0;
    if (kind == Data_Kind_Input)
        PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                     "Bitte aktualisieren Sie das Programm.");
    else
        PrintMessage("!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                     "Bitte fordern Sie eine neue Programmversion an.");
    return 0;
}

int Check_Block_Version(FILE* file, int version, int program_version, int kind, const char* block)
{
    if (version >= 0 && Check_Data_Version(version, program_version, kind)) return 1;
    Note_Input_Error(file, "Version %s = %d (zulässig: 0 bis %d%s)", block, version, program_version,
                     version > program_version ? "; die Datei ist neuer als das Programm" : "");
    return 0;
}

int Replace_Blank_By_Tilde(char* text)
{
    for (char* p = text; p && *p; ++p)
        if (*p == ' ') *p = '~';
    return 1;
}

int Replace_Tilde_By_Blank(char* text)
{
    if (!text || !*text) return 0;
    int other = 0;
    for (char* p = text; *p; ++p) {
        if (*p == '~') *p = ' ';
        else other = 1;
    }
    return other;
}

// Removes trailing, then leading blanks; the rest moves to the front.
static void Strip_Blanks(char* text)
{
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    size_t lead = 0;
    while (text[lead] == ' ') ++lead;
    if (lead) std::memmove(text, text + lead, n - lead + 1);
}

int Trim_String(char* text)
{
    if (!text || !*text) return 0;
    Strip_Blanks(text);
    return 1;
}

int Remove_All_Blanks(char* text)
{
    if (!text || !*text) return 0;
    Strip_Blanks(text);
    if (!*text) return 0;
    char* out = text;
    for (const char* p = text; *p; ++p)
        if (*p != ' ') *out++ = *p;
    *out = '\0';
    return 1;
}

void Pad_String_To_Width(char* text, int n)
{
    if (!text || n < 1) return;
    const size_t len = ::strnlen(text, static_cast<size_t>(n - 1));
    std::memset(text + len, ' ', static_cast<size_t>(n - 1) - len);
    text[n - 1] = '\0';
}

void Upcase_String(char* text)
{
    if (!text) return;
    for (char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 'a' && c <= 'z') *p = static_cast<char>(std::toupper(c));
    }
}

int Write_String_Field(FILE* file, char* text, int size)
{
    if (!file || !text || size < 1) return 1;
    Pad_String_To_Width(text, size);
    Replace_Blank_By_Tilde(text);
    return Get_ZEB_Stdio()->fprintf(file, " %s", text) < 0 ? 1 : 0;
}

// The word is read byte by byte into the field's width: a longer word never overruns the record.
int Read_String_Field(FILE* file, char* buffer, int size)
{
    if (!file || !buffer || size < 1) return 1;
    buffer[0] = '\0';
    // A file is read by one thread at a time: its bytes are taken without the stream's lock.
    int c;
    do c = getc_unlocked(file);
    while (c != EOF && Is_C_Locale_Blank(c));
    if (c == EOF) return 1;
    int stored = 0;
    for (; c != EOF && !Is_C_Locale_Blank(c); c = getc_unlocked(file))
        if (stored < size - 1) buffer[stored++] = static_cast<char>(c);
    if (c != EOF) std::ungetc(c, file);
    buffer[stored] = '\0';
    Replace_Tilde_By_Blank(buffer);
    Trim_String(buffer);
    return 0;
}

namespace {
bool Noting_Changes = false;
bool Whole_Fields = false;
std::vector<String_Field_Change> Changes;

// A text as the engineer reads it in a message: without the blanks around it.
std::string Without_Blanks_Around(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The length of a cp850 field longer than `most` bytes cut to fit them: where the cut would split a
// stand-in "<U+XXXX>" of a character cp850 lacks, the field ends before it, as "<U+20A" would read
// back as text that names no character. A stand-in holds no '<', so only the last "<U+" that begins
// before the cut can reach beyond it.
size_t Cut_Before_Stand_In(const std::string& field, size_t most)
{
    const size_t open = most == 0 ? std::string::npos : field.rfind("<U+", most - 1);
    if (open == std::string::npos) return most;
    size_t close = open + 3;
    while (close < field.size() && close - open - 3 < 6 && std::isxdigit(static_cast<unsigned char>(field[close])))
        ++close;
    const bool stand_in = close - open - 3 >= 4 && close < field.size() && field[close] == '>';
    return stand_in && close >= most ? open : most;
}

// The text without the blanks at its end.
std::string Without_Trailing_Blanks(std::string text)
{
    const size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

}  // namespace

std::string Cut_Field_Text(const std::string& text, size_t most)
{
    if (text.size() <= most) return text;
    return Without_Trailing_Blanks(text.substr(0, Cut_Before_Stand_In(text, most)));
}

void Set_Whole_String_Fields(bool on) { Whole_Fields = on; }

void Note_String_Field_Change(const std::string& what, const std::string& text, const std::string& written)
{
    if (!Noting_Changes) return;
    const String_Field_Change change = {what, Without_Blanks_Around(text), Without_Blanks_Around(written)};
    const auto same = [&](const String_Field_Change& c) { return c.what == change.what && c.text == change.text; };
    if (std::none_of(Changes.begin(), Changes.end(), same)) Changes.push_back(change);
}

std::string Make_String_Field(const char* text, int width, int longest, bool pad, const std::string& what)
{
    const std::string given = text ? text : "";
    if (Whole_Fields) return Without_Trailing_Blanks(given);
    std::string field = Convert_UTF8_To_CP850(given);
    const size_t n = static_cast<size_t>(std::max(width, 1));
    const size_t most = std::max(static_cast<size_t>(std::max(longest, 1)), n);
    // Blanks beyond the field's width are padding, not text (a table pads a label to the longest its
    // field takes); the field is padded to its width again below. A character cp850 lacks is written
    // as its stand-in, and a '~' of the text reads back as a blank: the text then changes too.
    const size_t last = field.find_last_not_of(' ');
    if (field.size() > n) field.resize(last == std::string::npos ? n : std::max(n, last + 1));
    bool changed = Has_Character_Beyond_CP850(given) || given.find('~') != std::string::npos;
    if (field.size() > most) {
        changed = true;
        field = Cut_Field_Text(field, most);
    }
    if (pad && field.size() < n) field.resize(n, ' ');
    if (field.empty()) field.push_back(' ');
    std::replace(field.begin(), field.end(), ' ', '~');
    if (changed) {
        std::string written = field;
        std::replace(written.begin(), written.end(), '~', ' ');
        Note_String_Field_Change(what, given, Convert_CP850_To_UTF8(written));
    }
    return field;
}

int Write_String_Field_Word(FILE* file, const std::string& field)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (!file || io->fputc(' ', file) == EOF) return 1;
    return io->fwrite(field.data(), 1, field.size(), file) == field.size() ? 0 : 1;
}

void Begin_String_Field_Changes()
{
    Changes.clear();
    Noting_Changes = true;
}

std::vector<String_Field_Change> End_String_Field_Changes()
{
    Noting_Changes = false;
    std::vector<String_Field_Change> changes;
    changes.swap(Changes);
    return changes;
}

std::vector<std::string> Describe_String_Field_Changes(const std::vector<String_Field_Change>& changes)
{
    std::vector<std::string> lines;
    for (const String_Field_Change& c : changes)
        lines.push_back(Make_Text_Visible(c.what + ": „" + c.text + "“ wird zu „" + c.written + "“"));
    return lines;
}
