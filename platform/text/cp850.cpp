// Code page 850 conversion of UTF-8 texts for the output list and the data files, and text from a
// file made visible for a terminal and the list. The table gives the Unicode code point of each
// cp850 byte 0x80..0xFF.
#include "text/cp850.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Entry i belongs to byte 0x80 + i. The table is indexed to decode and searched to encode, so the
// order of its entries is the mapping in both directions.
const std::array<std::uint16_t, 128> CP850_High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,};

// The cp850 byte of a code point, or -1 when cp850 has none.
int CP850_Byte(std::uint32_t cp)
{
    // ASCII, control characters included, keeps its number; the rest is searched: U+00E4 is entry
    // 4 and gives 0x84.
    if (cp < 0x80) return static_cast<int>(cp);
    for (std::size_t i = 0; i < CP850_High.size(); ++i)
        if (CP850_High[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

bool Is_Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 sequence of 2 to 4 bytes at text[i];
// returns its length, 0 when the bytes there are not such a sequence.
std::size_t Decode_UTF8(std::string_view text, std::size_t i, std::uint32_t& cp)
{
    // The index i must lie inside the text, as this byte is read unchecked.
    const auto c0 = static_cast<unsigned char>(text[i]);
    std::size_t n;
    std::uint32_t min;
    // min is the smallest code point that needs n bytes; the check at the end uses it to turn down
    // overlong forms. ASCII and stray continuation bytes return 0 here.
    if (c0 >= 0xC2 && c0 <= 0xDF) { n = 2; cp = c0 & 0x1F; min = 0x80; }
    else if (c0 >= 0xE0 && c0 <= 0xEF) { n = 3; cp = c0 & 0x0F; min = 0x800; }
    else if (c0 >= 0xF0 && c0 <= 0xF4) { n = 4; cp = c0 & 0x07; min = 0x10000; }
    else return 0;
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!Is_Continuation(c)) return 0;
        // cp is built up in place, so after a return of 0 it may hold a partial value. Callers use
        // it only when the length is above 0, or set it anew.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not well-formed.
    if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}

void Append_UTF8(std::string& out, std::uint32_t cp)
{
    // Shorter forms are tried first, so each code point gets its shortest encoding. U+2013 takes
    // three bytes: 0xE0 | 2, 0x80 | 0, 0x80 | 0x13, that is E2 80 93.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A character cp850 lacks, named by its code point: a file in cp850 cannot hold it, and its UTF-8
// bytes read as cp850 would show three other letters ("–" as "ÔÇô").
void Append_Stand_In(std::string& out, std::uint32_t cp) { out += Stand_In_Of(cp); }

} // namespace

std::string Convert_UTF8_To_CP850(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // A run of ASCII stays as it is, in one piece (a list's text is mostly ASCII).
        std::size_t ascii = i;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
        out.append(text.data() + i, ascii - i);
        i = ascii;
        // Needed when the text ends in ASCII: Decode_UTF8 would otherwise read behind its last
        // byte.
        if (i == text.size()) break;
        std::uint32_t cp = 0;
        const std::size_t n = Decode_UTF8(text, i, cp);
        // A byte outside any UTF-8 sequence is copied as it is, so single bytes that are cp850
        // already survive the conversion.
        if (n == 0) {
            out += text[i];
            ++i;
            continue;
        }
        // C3 A4 becomes the one byte 0x84, while E2 80 93, which cp850 lacks, becomes the eight
        // characters <U+2013>. The result can thus be longer than the reserved size.
        const int b = CP850_Byte(cp);
        if (b >= 0) out += static_cast<char>(b);
        else Append_Stand_In(out, cp);
        i += n;
    }
    return out;
}

std::string Convert_CP850_To_UTF8(std::string_view text)
{
    std::string out;
    // A quarter more is only a first guess at the room, since bytes from 0x80 on grow to two or
    // three; the string still grows when that is too little.
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        Append_UTF8(out, c < 0x80 ? c : CP850_High[c - 0x80]);
    }
    return out;
}

bool Is_CP850_Character(unsigned code_point) { return CP850_Byte(code_point) >= 0; }

bool Has_Character_Beyond_CP850(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = static_cast<unsigned char>(text[i]) < 0x80 ? 0 : Decode_UTF8(text, i, cp);
        if (n > 0 && CP850_Byte(cp) < 0) return true;
        i += n > 0 ? n : 1;
    }
    return false;
}

bool Is_UTF8_Beyond_ASCII(std::string_view text)
{
    bool beyond = false;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = Decode_UTF8(text, i, cp);
        // A single malformed byte settles it for the whole text, even after valid sequences. Empty
        // and purely ASCII texts also give false, as beyond is never set.
        if (n == 0) return false;
        beyond = true;
        i += n;
    }
    return beyond;
}

bool Is_Shown_By_Stand_In(unsigned code_point)
{
    // The ranges are the control characters below the blank, then DEL with the controls up to
    // U+009F. Newline and tab are among them, which is why Make_Lines_Visible takes the newlines
    // out before it calls Make_Text_Visible.
    return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) || code_point == 0x256C;
}

std::string Stand_In_Of(unsigned code_point)
{
    char name[16];
    // At least four hex digits, more where the number needs them. Even eight digits make 12
    // characters and the zero, which fits the 16 bytes.
    std::snprintf(name, sizeof name, "<U+%04X>", code_point);
    return name;
}

std::string Make_Text_Visible(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t cp = 0;
        std::size_t n = Decode_UTF8(text, i, cp);
        // ASCII arrives here too, as Decode_UTF8 returns 0 for it. A high byte is read as cp850
        // just to judge it: a lone 0xCE stands for U+256C and so is shown as <U+256C>.
        if (n == 0) {
            const auto c = static_cast<unsigned char>(text[i]);
            cp = c < 0x80 ? c : CP850_High[c - 0x80];
            n = 1;
        }
        if (Is_Shown_By_Stand_In(cp)) out += Stand_In_Of(cp);
        else out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string Make_Lines_Visible(std::string_view text)
{
    std::string visible;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further newline find returns npos, and min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        visible += Make_Text_Visible(text.substr(start, end - start));
        // A newline is written only where the text had one, so a last line without it stays
        // without it. A carriage return is no line end here and shows as <U+000D>.
        if (end < text.size()) visible += '\n';
        start = end + 1;
    }
    return visible;
}

namespace {
// One character of a text as Make_Lines_Visible shows it: its shown bytes and its own.
struct Visible_Unit {
    std::string shown;
    // A view into the text given to Visible_Units, which must outlive the units.
    std::string_view own;
};

std::vector<Visible_Unit> Visible_Units(std::string_view text)
{
    std::vector<Visible_Unit> units;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // Units are cut at the same places as in Make_Text_Visible, with newlines kept, so their
        // shown parts joined equal Make_Lines_Visible of the whole text.
        // Restore_Unedited_Stand_Ins depends on that.
        if (text[i] != '\n') {
            std::uint32_t cp = 0;
            n = Decode_UTF8(text, i, cp);
            if (n == 0) n = 1;
        }
        const std::string_view own = text.substr(i, n);
        units.push_back({text[i] == '\n' ? std::string(own) : Make_Text_Visible(own), own});
        i += n;
    }
    return units;
}
}  // namespace

// The edit is found by comparing the shown form of the original with the edited text from both
// ends. Units untouched at the front and back give back their own bytes, and what lies between
// comes from the edited text. With original bytes a, 1B, b shown as a<U+001B>b and edited to
// a<U+001B>c, the result is a, 1B, c.
std::string Restore_Unedited_Stand_Ins(std::string_view original, std::string_view edited)
{
    const std::vector<Visible_Unit> units = Visible_Units(original);
    std::string shown;
    for (const Visible_Unit& u : units) shown += u.shown;
    const std::size_t most = std::min(shown.size(), edited.size());
    std::size_t prefix = 0;
    while (prefix < most && shown[prefix] == edited[prefix]) ++prefix;
    // The suffix may use only what the prefix left over, or repeated characters would count twice:
    // shortening "aa" to "a" gives prefix 1 and suffix 0.
    std::size_t suffix = 0;
    while (suffix < most - prefix && shown[shown.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) ++suffix;
    // Whole units only: a unit the edit reaches into is the edit's.
    std::size_t front = 0, front_shown = 0;
    while (front < units.size() && front_shown + units[front].shown.size() <= prefix)
        front_shown += units[front++].shown.size();
    std::size_t back = units.size(), back_shown = 0;
    while (back > front && back_shown + units[back - 1].shown.size() <= suffix) back_shown += units[--back].shown.size();
    std::string result;
    for (std::size_t k = 0; k < front; ++k) result += units[k].own;
    // front_shown and back_shown are at most prefix and suffix, whose sum never exceeds the edited
    // length, so the subtraction cannot wrap below zero.
    result += edited.substr(front_shown, edited.size() - front_shown - back_shown);
    for (std::size_t k = back; k < units.size(); ++k) result += units[k].own;
    return result;
}

int Print_Visible(std::FILE* stream, const char* format, ...)
{
    va_list args, copy;
    va_start(args, format);
    // The arguments are walked twice, once to measure and once to write, and a va_list is used up
    // by the first walk; hence the copy.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One byte more than the measured length, for the zero that vsnprintf writes; after an error
    // or an empty result a single byte is enough.
    std::vector<char> text(n > 0 ? static_cast<std::size_t>(n) + 1 : 1, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // A format error is reported only after both argument lists are closed, and nothing is written
    // to the stream.
    if (n < 0) return -1;
    const std::string visible = Make_Lines_Visible(std::string_view(text.data(), static_cast<std::size_t>(n)));
    return std::fwrite(visible.data(), 1, visible.size(), stream) == visible.size() ? static_cast<int>(visible.size()) : -1;
}
