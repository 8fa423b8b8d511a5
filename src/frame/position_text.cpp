// Position title file: number and title of the position in one of two layouts (three lines, or
// "number: title" on one line), in cp850 or UTF-8 with any editor's line ends. Lines are cut to
// fixed limits; the rest of a longer line is dropped so that it is never taken for the next line.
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
// Lines the last reading found (0 to 3), and the characters of a UTF-8 title that cp850 lacks.
int Title_Lines = 0;
std::string Title_Lacking;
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
// a character beyond ASCII; else as cp850, the desktop's code page (German cp850 text is no UTF-8:
// its umlauts are continuation bytes without a lead byte before them).
bool Is_UTF8_Title(const std::vector<std::string> &lines)
{
    bool beyond_ascii = false;
    for (const std::string &line : lines) {
        for (unsigned cp : Decode_UTF8(line, Broken_Byte)) {
            if (cp == Broken_Byte) return false;
            beyond_ascii = beyond_ascii || cp >= 0x80;
        }
    }
    return beyond_ascii;
}

// A character of a line as the fields hold it: its cp850 byte, or for a character of a UTF-8 file
// that cp850 lacks the list's stand-in naming it ("<U+2013>" for "–"), which is also that of a
// byte that is no part of a character (the replacement character's); lacking is then the character
// in UTF-8. A cut keeps a stand-in whole or leaves it out, never "<U+20" of "<U+2013>".
struct Title_Character {
    std::string cp850, lacking;
};
using Title_Line = std::vector<Title_Character>;

Title_Line Characters_Of_CP850(const std::string &line)
{
    Title_Line characters;
    for (char c : line) characters.push_back({std::string(1, c), ""});
    return characters;
}

// Converted as every text of the list is.
Title_Line Characters_Of_UTF8(const std::string &line)
{
    Title_Line characters;
    for (unsigned cp : Decode_UTF8(line, Broken_Byte)) {
        std::string utf8;
        Append_UTF8(&utf8, cp == Broken_Byte ? 0xFFFD : cp);
        const bool held = cp != Broken_Byte && Is_CP850_Character(cp);
        characters.push_back({Convert_UTF8_To_CP850(utf8), held ? "" : utf8});
    }
    return characters;
}

// The characters of a line that max bytes hold; a NUL byte ends its text, as it ends the fields
// it fills.
Title_Line Cut_Line(const Title_Line &line, size_t max)
{
    Title_Line cut;
    size_t bytes = 0;
    for (const Title_Character &c : line) {
        if (c.cp850.front() == '\0' || bytes + c.cp850.size() > max) break;
        bytes += c.cp850.size();
        cut.push_back(c);
    }
    return cut;
}

// Copies at most max bytes of a line's characters, and notes each character cp850 lacks that the
// field holds, once.
void Copy_Field(char *dest, const Title_Line &line, int max)
{
    std::string text;
    for (const Title_Character &c : Cut_Line(line, static_cast<size_t>(max))) {
        text += c.cp850;
        if (!c.lacking.empty() && Title_Lacking.find(c.lacking) == std::string::npos) Title_Lacking += c.lacking;
    }
    std::memcpy(dest, text.data(), text.size());
    dest[text.size()] = '\0';
}

// "number:title": the number takes at most 6 characters before the first colon, the title what
// follows the colon (its blank included) up to the line's end, at most 50.
void Split_One_Line(const Title_Line &line)
{
    const auto colon = std::find_if(line.begin(), line.end(), [](const Title_Character &c) { return c.cp850 == ":"; });
    Copy_Field(Position_Text.number, Title_Line(line.begin(), colon), POSITION_NUMBER_MAX);
    if (colon != line.end()) Copy_Field(Position_Text.title, Title_Line(colon + 1, line.end()), POSITION_TITLE_MAX);
}

// Number and title from the file's bytes: a byte-order mark is no part of the text and says
// that the file is UTF-8, whose characters become the cp850 bytes every writer of the program
// expects.
int Read_Position_Lines(std::string_view bytes)
{
    const bool marked = bytes.substr(0, Byte_Order_Mark.size()) == Byte_Order_Mark;
    if (marked) bytes.remove_prefix(Byte_Order_Mark.size());
    const std::vector<std::string> raw = Split_Title_Lines(bytes);
    Title_Lines = static_cast<int>(raw.size());
    const bool utf8 = marked || Is_UTF8_Title(raw);
    const size_t max[3] = {Line_1_Max, Line_2_Max, Line_3_Max};
    std::vector<Title_Line> lines;
    for (const std::string &line : raw)
        lines.push_back(Cut_Line(utf8 ? Characters_Of_UTF8(line) : Characters_Of_CP850(line), max[lines.size()]));
    if (lines.empty())
        return 1;
    if (lines.size() == 1) {
        Split_One_Line(lines[0]);
        return 0;
    }
    Copy_Field(Position_Text.number, lines[1], POSITION_NUMBER_MAX);
    if (lines.size() < 3)
        return 1;
    Copy_Field(Position_Text.title, lines[2], POSITION_TITLE_MAX);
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

int Read_Position_Text(const char *identifier)
{
    char name[TITLE_FILE_PREFIX_MAX + START_SUFFIX_SIZE];
    Make_Position_Text_File_Name(name, sizeof name, identifier, TypV_IM_Start.title_suffix);
    return Read_Position_Text_File(name);
}
