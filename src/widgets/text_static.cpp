// Static text buffers of the widget kit: trim, pad, blank and question-mark swaps and the
// code-page converters between Windows ANSI (1252), cp850 and HTML. Each operation owns one
// buffer of 512 bytes that its next call overwrites.
#include "base/text_time.h"

#include <cstdio>
#include <cstring>

namespace {
// One row per convertible letter: its byte in Windows ANSI, its byte in cp850 and its HTML entity.
// Bytes without a row pass through the converters unchanged.
struct Letter_Codes {
    unsigned char ansi;
    unsigned char cp850;
    const char *html;
};
// Ä Ö Ü ß ä ö ü
const Letter_Codes Letters[] = {{0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"},
                                {0xDC, 0x9A, "&Uuml;"}, {0xDF, 0xE1, "&szlig;"},
                                {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"},
                                {0xFC, 0x81, "&uuml;"}};
// The longest entity in Letters has 7 characters, so output of 503 grows to 510 at most and its
// terminator still fits. A longer entity in the table needs a lower limit.
const int Html_Limit = 503;

// Null becomes an empty text and a longer text is cut to TEXT_STATIC_SIZE - 1 characters. text
// must not point into buffer, as snprintf does not allow overlapping source and target.
void Copy_Static(char *buffer, const char *text)
{
    std::snprintf(buffer, TEXT_STATIC_SIZE, "%s", text ? text : "");
}

// The same table serves both directions: 0xE4 becomes 0x84 towards cp850, and 0x84 becomes 0xE4 on
// the way back.
unsigned char Convert_Letter(unsigned char c, bool to_cp850)
{
    for (const Letter_Codes &l : Letters)
        if (c == (to_cp850 ? l.ansi : l.cp850))
            return to_cp850 ? l.cp850 : l.ansi;
    return c;
}

const char *Convert_Static(char *buffer, const char *text, bool to_cp850)
{
    Copy_Static(buffer, text);
    // Converting in place works because one byte always replaces one byte, so the length stays the
    // same.
    for (char *p = buffer; *p != '\0'; ++p)
        *p = static_cast<char>(Convert_Letter(static_cast<unsigned char>(*p), to_cp850));
    return buffer;
}

// Returns the length of the text, not the number of characters swapped; null gives 0.
int Swap_Char(char *text, char from, char to)
{
    if (text == nullptr)
        return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == from)
            text[n] = to;
    return n;
}
}

const char *Trim_Text_Static(const char *text)
{
    static char buffer[TEXT_STATIC_SIZE];
    Copy_Static(buffer, text);
    size_t n = std::strlen(buffer);
    while (n > 0 && buffer[n - 1] == ' ')
        buffer[--n] = '\0';
    // Leading blanks are skipped by moving the start, so the result may point into the middle of
    // the buffer. Tabs and line feeds are kept.
    const char *start = buffer;
    while (*start == ' ')
        ++start;
    return start;
}

const char *Pad_Text_Static(const char *text, int n)
{
    static char buffer[TEXT_STATIC_SIZE];
    if (n > TEXT_STATIC_SIZE - 1)
        n = TEXT_STATIC_SIZE - 1;
    if (n < 0)
        n = 0;
    // n is both the minimum width and the precision: with n = 4, "ab" becomes "ab" plus two blanks
    // and "abcdef" becomes "abcd".
    std::snprintf(buffer, sizeof buffer, "%-*.*s", n, n, text ? text : "");
    return buffer;
}

int Get_Trimmed_Text_Length(const char *text)
{
    if (text == nullptr)
        return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

int Blanks_To_Question_Marks(char *text) { return Swap_Char(text, ' ', '?'); }
int Question_Marks_To_Blanks(char *text) { return Swap_Char(text, '?', ' '); }

const char *Ansi_To_Cp850_Static(const char *text)
{
    static char buffer[TEXT_STATIC_SIZE];
    return Convert_Static(buffer, text, true);
}

const char *Cp850_To_Ansi_Static(const char *text)
{
    static char buffer[TEXT_STATIC_SIZE];
    return Convert_Static(buffer, text, false);
}

// Stops once the output is longer than 503 characters, so that one more entity still fits.
const char *Cp850_To_Html_Static(const char *text)
{
    static char buffer[TEXT_STATIC_SIZE];
    buffer[0] = '\0';
    size_t used = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text ? text : "");
         *p != '\0' && used <= static_cast<size_t>(Html_Limit); ++p) {
        const char *entity = nullptr;
        for (const Letter_Codes &l : Letters)
            if (*p == l.cp850)
                entity = l.html;
        // snprintf returns the entity's length, which moves used onto the terminator, where the
        // next character goes.
        if (entity != nullptr)
            used += static_cast<size_t>(std::snprintf(buffer + used, sizeof buffer - used, "%s", entity));
        else
            buffer[used++] = static_cast<char>(*p);
        buffer[used] = '\0';
    }
    return buffer;
}
