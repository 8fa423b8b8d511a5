// Position title file: number and title of the position in one of two layouts (three lines, or
// "number: title" on one line). Lines are read with fixed limits; the rest of a longer line is
// skipped so that it is never taken for the next line.
#include "frame/position_text.h"
#include "frame/start_record.h"
#include "files/regular_file.h"

#include <cstring>
#include <string>

Position_Text_Record Position_Text = {"", ""};

namespace {
// What stands under the title's name when it is no title file that can be read; empty otherwise.
std::string Title_Refusal;
const int Line_1_Max = 100;
const int Line_2_Max = 10;
const int Line_3_Max = 100;

// Reads one line of at most max characters without its end; the rest of a longer line is read
// and dropped. The end is the line feed and a carriage return before it (or before the end of the
// file): a title file saved with CR LF line ends gives the same number and title, also where the
// carriage return falls on the limit. false at the end of the file.
bool Read_Limited_Line(FILE *file, char *buffer, int max)
{
    if (std::fgets(buffer, max + 1, file) == nullptr)
        return false;
    size_t n = std::strlen(buffer);
    int after = '\n';
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
    } else if (static_cast<int>(n) == max) {
        int c = after = std::fgetc(file);
        while (c != EOF && c != '\n')
            c = std::fgetc(file);
    } else {
        after = EOF;
    }
    if (n > 0 && buffer[n - 1] == '\r' && (after == '\n' || after == EOF))
        buffer[n - 1] = '\0';
    return true;
}

// Copies at most max characters of a line read without its end.
void Copy_Field(char *dest, const char *src, int max)
{
    size_t n = strnlen(src, static_cast<size_t>(max));
    std::memcpy(dest, src, n);
    dest[n] = '\0';
}

// "number:title": the number takes at most 6 characters before the first colon, the title what
// follows the colon (its blank included) up to the line's end, at most 50.
void Split_One_Line(const char *line)
{
    const char *colon = std::strchr(line, ':');
    size_t number_length = colon ? static_cast<size_t>(colon - line) : std::strlen(line);
    if (number_length > POSITION_NUMBER_MAX)
        number_length = POSITION_NUMBER_MAX;
    std::memcpy(Position_Text.number, line, number_length);
    Position_Text.number[number_length] = '\0';
    if (colon == nullptr)
        return;
    size_t title_length = std::strlen(colon + 1);
    if (title_length > POSITION_TITLE_MAX)
        title_length = POSITION_TITLE_MAX;
    std::memcpy(Position_Text.title, colon + 1, title_length);
    Position_Text.title[title_length] = '\0';
}

int Read_Position_Lines(FILE *file)
{
    char line1[Line_1_Max + 2], line2[Line_2_Max + 2], line3[Line_3_Max + 2];
    if (!Read_Limited_Line(file, line1, Line_1_Max))
        return 1;
    if (!Read_Limited_Line(file, line2, Line_2_Max)) {
        Split_One_Line(line1);
        return 0;
    }
    Copy_Field(Position_Text.number, line2, POSITION_NUMBER_MAX);
    if (!Read_Limited_Line(file, line3, Line_3_Max))
        return 1;
    Copy_Field(Position_Text.title, line3, POSITION_TITLE_MAX);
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
    Regular_File_Refusal refusal;
    FILE *file = Open_Regular_File(path, &refusal);
    if (file == nullptr) {
        // A missing title leaves the position without one; anything else under its name is refused.
        if (refusal.state != REGULAR_FILE_MISSING)
            Title_Refusal = std::string(path) + " " + refusal.reason;
        return 1;
    }
    int result = Read_Position_Lines(file);
    std::fclose(file);
    return result;
}

const char *Get_Position_Text_Refusal() { return Title_Refusal.c_str(); }

int Read_Position_Text(const char *identifier)
{
    char name[TITLE_FILE_PREFIX_MAX + START_SUFFIX_SIZE];
    Make_Position_Text_File_Name(name, sizeof name, identifier, TypV_IM_Start.title_suffix);
    return Read_Position_Text_File(name);
}
