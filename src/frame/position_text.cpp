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

// A line of a UTF-8 file in cp850, converted as every text of the list is: a character cp850
// lacks becomes the list's stand-in that names it ("<U+2013>" for "–"), and a byte that is no part
// of a character that of the replacement character; the characters they stand for are noted once
// each.
std::string CP850_Of_UTF8_Line(const std::string &line)
{
    std::string out;
    for (unsigned cp : Decode_UTF8(line, Broken_Byte)) {
        std::string utf8;
        Append_UTF8(&utf8, cp == Broken_Byte ? 0xFFFD : cp);
        out += Convert_UTF8_To_CP850(utf8);
        if (cp != Broken_Byte && Is_CP850_Character(cp)) continue;
        if (Title_Lacking.find(utf8) == std::string::npos) Title_Lacking += utf8;
    }
    return out;
}

// At most max characters of a line; a NUL byte ends its text, as it ends the fields it fills.
std::string Cut_Line(const std::string &line, int max)
{
    return line.substr(0, std::min(line.find('\0'), static_cast<size_t>(max)));
}

// Copies at most max characters of a line read without its end.
void Copy_Field(char *dest, const std::string &src, int max)
{
    size_t n = std::min(src.size(), static_cast<size_t>(max));
    std::memcpy(dest, src.data(), n);
    dest[n] = '\0';
}

// "number:title": the number takes at most 6 characters before the first colon, the title what
// follows the colon (its blank included) up to the line's end, at most 50.
void Split_One_Line(const std::string &line)
{
    const size_t colon = line.find(':');
    Copy_Field(Position_Text.number, line.substr(0, colon), POSITION_NUMBER_MAX);
    if (colon != std::string::npos)
        Copy_Field(Position_Text.title, line.substr(colon + 1), POSITION_TITLE_MAX);
}

// Number and title from the file's bytes: a byte-order mark is no part of the text and says
// that the file is UTF-8, whose characters become the cp850 bytes every writer of the program
// expects.
int Read_Position_Lines(std::string_view bytes)
{
    const bool marked = bytes.substr(0, Byte_Order_Mark.size()) == Byte_Order_Mark;
    if (marked) bytes.remove_prefix(Byte_Order_Mark.size());
    std::vector<std::string> lines = Split_Title_Lines(bytes);
    Title_Lines = static_cast<int>(lines.size());
    if (marked || Is_UTF8_Title(lines))
        for (std::string &line : lines) line = CP850_Of_UTF8_Line(line);
    const int max[3] = {Line_1_Max, Line_2_Max, Line_3_Max};
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = Cut_Line(lines[i], max[i]);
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
