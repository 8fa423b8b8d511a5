// Position title file: number and title of the position in one of two layouts (three lines, or
// "number: title" on one line), in cp850, UTF-8 or UTF-16 with any editor's line ends. Lines are
// cut to fixed limits; the rest of a longer line is dropped so that it is never taken for the next
// line.
#include "frame/position_text.h"
#include "frame/start_record.h"
#include "files/regular_file.h"
#include "render/text_codec.h"
#include "text/cp850.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

Position_Text_Record Position_Text = {"", ""};

namespace {
// What stands under the title's name when it is no title file that can be read; empty otherwise.
std::string Title_Refusal;
// Lines the last reading found (0 to 3), the characters of a UTF-8 title that cp850 lacks, and the
// number and the title as their lines give them when the 6 bytes of the number or the 50 of the
// title do not hold them whole.
int Title_Lines = 0;
std::string Title_Lacking;
std::string Title_Number_Written;
std::string Title_Title_Written;
const int Line_1_Max = 100;
const int Line_2_Max = 10;
const int Line_3_Max = 100;
const std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";
// A code point no UTF-8 sequence gives: marks a byte that is no part of one.
const unsigned Broken_Byte = 0x110000;

// The first three lines of the file's bytes, without their ends. A line ends at a line feed, at
// a carriage return and line feed, or at a lone carriage return (the line end of editors on older
// systems); the last line needs no end.
std::vector<std::string> Split_Title_Lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size() && lines.size() < 3) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++start;
    }
    return lines;
}

// A file without a byte-order mark is read as UTF-8 when each of its lines is UTF-8 and one holds
// a character beyond ASCII; else as cp850, the desktop's code page.
bool Is_UTF8_Title(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) text += line + '\n';
    return Is_UTF8_Beyond_ASCII(text);
}

// The 16-bit units of UTF-16 text (the editors of some systems save text so, "Unicode"), low byte
// first or high byte first.
unsigned UTF16_Unit(std::string_view bytes, size_t i, bool big_endian)
{
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (first << 8) | second : (second << 8) | first;
}

// Whether bytes without a byte-order mark are UTF-16 of that byte order: an even count, no unit
// 0, and at least half of the units characters below U+0100 (a title is mostly Latin letters, each
// a unit whose other byte is 0). A cp850 or UTF-8 title holds no such zero bytes; a NUL it may hold
// is one unit among many that are not.
bool Is_UTF16_Of_Order(std::string_view bytes, bool big_endian)
{
    if (bytes.empty() || bytes.size() % 2 != 0) return false;
    size_t latin = 0;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned unit = UTF16_Unit(bytes, i, big_endian);
        if (unit == 0) return false;
        if (unit < 0x100) ++latin;
    }
    return 2 * latin >= bytes.size() / 2;
}

// UTF-16 text in UTF-8; a surrogate without its partner is a broken character (U+FFFD).
std::string UTF8_Of_UTF16(std::string_view bytes, bool big_endian)
{
    std::string utf8;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned cp = UTF16_Unit(bytes, i, big_endian);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const unsigned low = UTF16_Unit(bytes, i + 2, big_endian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        Append_UTF8(&utf8, cp);
    }
    return utf8;
}

// A UTF-16 file (with its byte-order mark, FF FE or FE FF, or without one) as UTF-8; false for
// any other file.
bool Read_UTF16_Title(std::string_view bytes, std::string *utf8)
{
    const bool little_marked = bytes.substr(0, 2) == "\xFF\xFE", big_marked = bytes.substr(0, 2) == "\xFE\xFF";
    if (little_marked || big_marked) {
        *utf8 = UTF8_Of_UTF16(bytes.substr(2), big_marked);
        return true;
    }
    for (bool big_endian : {false, true}) {
        if (!Is_UTF16_Of_Order(bytes, big_endian)) continue;
        *utf8 = UTF8_Of_UTF16(bytes, big_endian);
        return true;
    }
    return false;
}

// A character of a line as the fields hold it: its cp850 byte; for a character the list cannot
// carry as it is (a control character, "╬" whose byte is the list's escape) or that cp850 lacks,
// the list's stand-in naming it ("<U+001B>", "<U+2013>" for "–"), which is also that of a byte
// of a UTF-8 file that is no part of a character (the replacement character's); lacking is then
// a character cp850 lacks in UTF-8. A cut keeps a stand-in whole or leaves it out, never "<U+20"
// of "<U+2013>". written is the character as the file gives it, in UTF-8 (a stand-in as itself).
struct Title_Character {
    std::string cp850, lacking, written;
};
using Title_Line = std::vector<Title_Character>;

Title_Character Character_Of(unsigned cp)
{
    std::string utf8;
    Append_UTF8(&utf8, cp);
    if (Is_Shown_By_Stand_In(cp)) return {Stand_In_Of(cp), "", Stand_In_Of(cp)};
    if (Is_CP850_Character(cp)) return {Convert_UTF8_To_CP850(utf8), "", utf8};
    return {Stand_In_Of(cp), utf8, utf8};
}

// A NUL character ends its line's text, as it ends the fields it fills.
Title_Line Characters_Of_CP850(const std::string &line)
{
    Title_Line characters;
    for (char c : line) {
        if (c == '\0') break;
        characters.push_back(Character_Of(CP850_Code_Point(static_cast<unsigned char>(c))));
    }
    return characters;
}

// Converted as every text of the list is.
Title_Line Characters_Of_UTF8(const std::string &line)
{
    Title_Line characters;
    for (unsigned cp : Decode_UTF8(line, Broken_Byte)) {
        if (cp == 0) break;
        characters.push_back(Character_Of(cp == Broken_Byte ? 0xFFFD : cp));
    }
    return characters;
}

// The characters of a line that max bytes of a field hold.
Title_Line Cut_Line(const Title_Line &line, size_t max)
{
    Title_Line cut;
    size_t bytes = 0;
    for (const Title_Character &c : line) {
        if (bytes + c.cp850.size() > max) break;
        bytes += c.cp850.size();
        cut.push_back(c);
    }
    return cut;
}

// Copies at most max bytes of a line's characters, and notes each character cp850 lacks that the
// field holds, once. Returns whether the field holds the whole line.
bool Copy_Field(char *dest, const Title_Line &line, int max)
{
    std::string text;
    const Title_Line cut = Cut_Line(line, static_cast<size_t>(max));
    for (const Title_Character &c : cut) {
        text += c.cp850;
        if (!c.lacking.empty() && Title_Lacking.find(c.lacking) == std::string::npos) Title_Lacking += c.lacking;
    }
    std::memcpy(dest, text.data(), text.size());
    dest[text.size()] = '\0';
    return cut.size() == line.size();
}

// A field its bytes cut (a stand-in takes 8: a number "7–8" holds "7" alone, a title of 60
// letters its first 50) is kept as the file gives it, so that a run can say what the list leaves
// out.
void Copy_Told_Field(char *dest, const Title_Line &line, int max, std::string *written)
{
    if (Copy_Field(dest, line, max)) return;
    for (const Title_Character &c : line) *written += c.written;
}

void Copy_Number(const Title_Line &line)
{
    Copy_Told_Field(Position_Text.number, line, POSITION_NUMBER_MAX, &Title_Number_Written);
}

void Copy_Title(const Title_Line &line)
{
    Copy_Told_Field(Position_Text.title, line, POSITION_TITLE_MAX, &Title_Title_Written);
}

// "number: title": the number takes at most 6 characters before the first colon, the title what
// follows the colon up to the line's end, at most 50. The one blank after the colon parts the two,
// as the list's head " POS. number: title" does.
void Split_One_Line(const Title_Line &line)
{
    const auto colon = std::find_if(line.begin(), line.end(), [](const Title_Character &c) { return c.cp850 == ":"; });
    Copy_Number(Title_Line(line.begin(), colon));
    if (colon == line.end()) return;
    auto title = colon + 1;
    if (title != line.end() && title->cp850 == " ") ++title;
    Copy_Title(Title_Line(title, line.end()));
}

// Number and title from the file's bytes: a byte-order mark is no part of the text and says that
// the file is UTF-8 (or UTF-16), whose characters become the cp850 bytes every writer of the
// program expects.
int Read_Position_Lines(std::string_view bytes)
{
    std::string from_utf16;
    const bool utf16 = Read_UTF16_Title(bytes, &from_utf16);
    if (utf16) bytes = from_utf16;
    const bool utf8_marked = bytes.substr(0, Byte_Order_Mark.size()) == Byte_Order_Mark;
    if (utf8_marked) bytes.remove_prefix(Byte_Order_Mark.size());
    const bool marked = utf16 || utf8_marked;
    const std::vector<std::string> raw = Split_Title_Lines(bytes);
    Title_Lines = static_cast<int>(raw.size());
    const bool utf8 = marked || Is_UTF8_Title(raw);
    const size_t max[3] = {Line_1_Max, Line_2_Max, Line_3_Max};
    std::vector<Title_Line> lines;
    for (const std::string &line : raw) {
        lines.push_back(utf8 ? Characters_Of_UTF8(line) : Characters_Of_CP850(line));
        if (lines.back().size() > max[lines.size() - 1]) lines.back().resize(max[lines.size() - 1]);
    }
    if (lines.empty())
        return 1;
    if (lines.size() == 1) {
        Split_One_Line(lines[0]);
        return 0;
    }
    Copy_Number(lines[1]);
    if (lines.size() < 3)
        return 1;
    Copy_Title(lines[2]);
    return 0;
}
}

// A shorter identifier is taken whole: the name never reaches beyond its end.
void Make_Position_Text_File_Name(char *buffer, int size, const char *identifier,
                                  const char *suffix)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%.*s%s", TITLE_FILE_PREFIX_MAX,
                  identifier ? identifier : "", suffix ? suffix : "");
}

int Read_Position_Text_File(const char *path)
{
    Position_Text.number[0] = '\0';
    Position_Text.title[0] = '\0';
    Title_Refusal.clear();
    Title_Lacking.clear();
    Title_Number_Written.clear();
    Title_Title_Written.clear();
    Title_Lines = 0;
    Regular_File_Refusal refusal;
    std::string bytes;
    if (Read_Regular_File(path, Regular_File_Limit, &bytes, &refusal) != 0) {
        // A missing title leaves the position without one; anything else under its name is refused.
        if (refusal.state != REGULAR_FILE_MISSING)
            Title_Refusal = std::string(path) + " " + refusal.reason;
        return 1;
    }
    return Read_Position_Lines(bytes);
}

const char *Get_Position_Text_Refusal() { return Title_Refusal.c_str(); }

int Get_Position_Text_Lines() { return Title_Lines; }

const char *Get_Position_Text_Lacking() { return Title_Lacking.c_str(); }

const char *Get_Position_Text_Number_Written() { return Title_Number_Written.c_str(); }

const char *Get_Position_Text_Title_Written() { return Title_Title_Written.c_str(); }

int Read_Position_Text(const char *identifier)
{
    char name[TITLE_FILE_PREFIX_MAX + START_SUFFIX_SIZE];
    Make_Position_Text_File_Name(name, sizeof name, identifier, TypV_IM_Start.title_suffix);
    return Read_Position_Text_File(name);
}
