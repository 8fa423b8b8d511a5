// Code pages of the sheet font (cp1252) and the list font (cp850), and UTF-8.
#include "render/text_codec.h"

#include <cstring>

namespace {

// Code page 850, bytes 0x80..0xFF.
const unsigned short CP850_High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Code page 1252, bytes 0x80..0x9F (0 where it has no character); 0xA0..0xFF are Latin-1.
const unsigned short CP1252_80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// One exception to a code page: the byte, and the character shown or measured in its place.
struct Font_Symbol {
    unsigned char byte;
    unsigned code_point;
};

// Bytes the list font shows as symbols in place of their cp850 glyph.
const Font_Symbol List_Font_Symbols[] = {
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x2192}, {0x89, 0x2030}, {0x8C, 0x2300}, {0xA3, 0x0394},
    {0xB2, 0x03A3}, {0xB8, 0x03C8}, {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03C8}, {0xBE, 0x03B5},
    {0xC0, 0x03B3}, {0xC1, 0x03BE}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC9, 0x03C0},
    {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9}, {0xD2, 0x03C8}, {0xD3, 0x03B7},
    {0xD6, 0x03C4}, {0xDA, 0x03C6}, {0xEC, 0x221E}, {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248},
    {0xFA, 0x00B3}, {0xFD, 0x00B2}};

// The symbols the list layout measures with their own advance; every other byte with its cp850 one.
const Font_Symbol List_Measure_Symbols[] = {
    {0x88, 0x2192}, {0x8C, 0x2300}, {0xB2, 0x2211}, {0xEC, 0x221E},
    {0xF2, 0x2265}, {0xF3, 0x2264}, {0xFA, 0x00B3}};

// Greek letters of the sheet font in place of cp1252 letters.
const Font_Symbol Sheet_Font_Symbols[] = {
    {0xC0, 0x03B3}, {0xE0, 0x03B1}, {0xB0, 0x03B8}, {0xC5, 0x03BB}, {0xC7, 0x03BD},
    {0xC6, 0x03BC}, {0xA3, 0x0394}, {0xCB, 0x03C1}, {0xBB, 0x03B2}, {0xC1, 0x03B7},
    // The joint drawing's angle labels (αv, αb) write α as 0xBA; α typed or chosen stays 0xE0.
    {0xBA, 0x03B1}};

} // namespace

// The table starts at byte 0x80, so 0x84 reads entry 4, U+00E4.
unsigned CP850_Code_Point(unsigned char byte)
{
    return byte >= 0x80 ? CP850_High[byte - 0x80] : byte;
}

unsigned List_Font_Code_Point(unsigned char byte)
{
    // The symbols are searched before the code page, as they replace characters it also has: 0x86
    // gives U+2225, where plain cp850 has U+00E5.
    for (const Font_Symbol& s : List_Font_Symbols)
        if (s.byte == byte) return s.code_point;
    if (byte >= 0x80) return CP850_High[byte - 0x80];
    if (byte < 0x20) return 0x20;  // control bytes show as a blank
    return byte;
}

// Measuring and drawing may differ for the same byte. 0xB2 is drawn as U+03A3 but measured as
// U+2211, and 0x86 is drawn as U+2225 but measured with the advance of U+00E5. Using
// List_Font_Code_Point here would shift the list's layout.
unsigned List_Measure_Code_Point(unsigned char byte)
{
    for (const Font_Symbol& s : List_Measure_Symbols)
        if (s.byte == byte) return s.code_point;
    return CP850_Code_Point(byte);
}

unsigned Screen_Byte_Code_Point(unsigned char byte)
{
    // The Greek exceptions come first; otherwise 0xE0 would come out as the Latin letter U+00E0
    // instead of alpha.
    for (const Font_Symbol& s : Sheet_Font_Symbols)
        if (s.byte == byte) return s.code_point;
    if (byte >= 0x80 && byte < 0xA0) return CP1252_80[byte - 0x80];
    // ASCII bytes and those from 0xA0 on have the same number as their Latin-1 character, so 0xE4
    // is U+00E4 without a table.
    return byte;
}

// *code_point is written only on success, so a caller may preset it and keep that value when 0
// comes back.
int UTF8_Sequence(const unsigned char* s, int n, unsigned* code_point)
{
    if (n <= 0) return 0;
    // The lead byte alone fixes the length. 0xC0 and 0xC1 could only start overlong forms, and
    // bytes from 0xF5 on would exceed U+10FFFF. An ASCII byte also yields 0, so callers handle it
    // themselves.
    const int len = (s[0] >= 0xC2 && s[0] <= 0xDF) ? 2 : (s[0] >= 0xE0 && s[0] <= 0xEF) ? 3
                  : (s[0] >= 0xF0 && s[0] <= 0xF4) ? 4 : 0;
    // A sequence cut off by the end of the range counts as none, and the bytes behind the range
    // are never read.
    if (len == 0 || len > n) return 0;
    // The shift leaves the lead byte's payload: mask 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. Each further byte adds six bits: E2 82 AC grows from 0x02 over 0x82 to 0x20AC.
    unsigned v = s[0] & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        v = (v << 6) | (s[i] & 0x3F);
    }
    // Overlong three- and four-byte forms and surrogates are not UTF-8: bytes of the sheet font.
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) ||
        (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    *code_point = v;
    return len;
}

std::vector<unsigned> Decode_Screen_Text(const char* text, int n) { return Decode_Text(text, n, Screen_Byte_Code_Point); }

// Here n counts characters, not bytes, and a negative n gives 0, unlike in the decoders, where it
// means the whole text.
int Screen_Text_Prefix_Bytes(const char* text, int n)
{
    if (text == nullptr) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const int all = static_cast<int>(std::strlen(text));
    int bytes = 0;
    for (int chars = 0; chars < n && bytes < all; ++chars) {
        unsigned cp = 0;
        // This must step exactly as Decode_Text does, or a byte position found here would not
        // match the character index there. A letter written C3 A4 advances two bytes, the same
        // letter as the single byte E4 only one.
        const int len = s[bytes] >= 0x80 ? UTF8_Sequence(s + bytes, all - bytes, &cp) : 0;
        bytes += len > 0 ? len : 1;
    }
    return bytes;
}

std::vector<unsigned> Decode_Text(const char* text, int n, unsigned (*byte_code_point)(unsigned char))
{
    std::vector<unsigned> out;
    if (text == nullptr) return out;
    const int all = static_cast<int>(std::strlen(text));
    // n is a limit in bytes, and a terminating zero before it ends the text earlier.
    if (n < 0 || n > all) n = all;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < n;) {
        unsigned cp = 0;
        // Only the n bytes asked for are offered. When the limit splits a sequence, its first
        // bytes are read as font bytes: C3 A4 with n = 1 gives the sheet font's U+00C3.
        const int len = s[i] >= 0x80 ? UTF8_Sequence(s + i, n - i, &cp) : 0;
        if (len > 0) {
            out.push_back(cp);
            i += len;
        } else {
            out.push_back(byte_code_point(s[i]));
            ++i;
        }
    }
    return out;
}

std::vector<unsigned> Decode_UTF8(const std::string& text, unsigned broken)
{
    std::vector<unsigned> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    // The length comes from the string, not from a terminating zero, so zero bytes inside the text
    // are decoded as characters.
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n;) {
        unsigned cp = s[i];
        // cp starts as the byte itself, which is already right for ASCII; UTF8_Sequence replaces
        // it only for a whole sequence.
        const int len = cp < 0x80 ? 1 : UTF8_Sequence(s + i, n - i, &cp);
        if (len > 0) out.push_back(cp);
        else if (broken != 0) out.push_back(broken);
        // After a byte that fits nowhere, decoding resumes at the very next one, so one broken
        // byte does not swallow the valid text behind it.
        i += len > 0 ? len : 1;
    }
    return out;
}

void Append_UTF8(std::string* out, unsigned cp)
{
    // The value's size picks the number of bytes, and the payload is dealt out in groups of six
    // bits from the top. U+00E4 becomes C3 A4: 0xC0 | 3, then 0x80 | 0x24.
    if (cp < 0x80) {
        *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out += static_cast<char>(0xC0 | (cp >> 6));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out += static_cast<char>(0xE0 | (cp >> 12));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (cp >> 18));
        *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string UTF8_Of(const std::vector<unsigned>& code_points)
{
    std::string out;
    for (unsigned cp : code_points) Append_UTF8(&out, cp);
    return out;
}

std::string UTF8_Of_Screen_Text(const std::string& text)
{
    // Sequences that are already UTF-8 come back unchanged, while a single sheet byte such as 0xE0
    // becomes the two bytes CE B1 of alpha. Decoding still ends at a zero byte inside the text,
    // whatever size() says.
    return UTF8_Of(Decode_Screen_Text(text.c_str(), static_cast<int>(text.size())));
}
