// Escapes and font bytes of list text lines for the viewer: pieces with their style, the
// Unicode of each byte of the list font, and widths from the list layout's DejaVu metrics.
#include "gui/oli_runs.h"

#include "gui/dejavu_widths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char Escape_Byte = 0xCE;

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

// Bytes the list font shows as symbols in place of their cp850 glyph.
struct Font_Symbol {
    unsigned char byte;
    unsigned code_point;
};
const Font_Symbol List_Font_Symbols[] = {
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x2192}, {0x89, 0x2030}, {0x8C, 0x2300}, {0xA3, 0x0394},
    {0xB2, 0x03A3}, {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03C8}, {0xBE, 0x03B5},
    {0xC0, 0x03B3}, {0xC1, 0x03BE}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC9, 0x03C0},
    {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9}, {0xD2, 0x03C8}, {0xD3, 0x03B7},
    {0xD6, 0x03C4}, {0xDA, 0x03C6}, {0xEC, 0x221E}, {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248},
    {0xFA, 0x00B3}, {0xFD, 0x00B2}};

// Length of the escape at text[i]: 2 for "\xCE" and a letter, the whole "\xCE{...}" group.
std::size_t Escape_Length(const std::string& text, std::size_t i)
{
    if (i + 1 >= text.size()) return 1;
    if (text[i + 1] != '{') return 2;
    const std::size_t close = text.find('}', i + 2);
    return close == std::string::npos ? text.size() - i : close - i + 1;
}

// Numbers of a brace group after its letter, e.g. "C 1 230 0 0" or "\xCEL 0 -1 -1 0.5 0.5 ".
std::vector<double> Group_Numbers(const char* p)
{
    std::vector<double> numbers;
    for (;;) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) break;
        numbers.push_back(v);
        p = end;
    }
    return numbers;
}

// A brace group: colour, inline line or inline rectangle; false when it is none of them.
bool Apply_Group(const std::string& body, OLI_Run_Style* style, std::vector<OLI_Piece>* pieces)
{
    std::size_t k = 0;
    while (k < body.size() && body[k] == ' ') ++k;
    if (k < body.size() && body[k] == 'C') {
        const std::vector<double> n = Group_Numbers(body.c_str() + k + 1);
        if (n.size() == 4) {
            style->coloured = true;
            style->r = static_cast<unsigned char>(n[1] < 0 ? 0 : n[1] > 255 ? 255 : n[1]);
            style->g = static_cast<unsigned char>(n[2] < 0 ? 0 : n[2] > 255 ? 255 : n[2]);
            style->b = static_cast<unsigned char>(n[3] < 0 ? 0 : n[3] > 255 ? 255 : n[3]);
            return true;
        }
        if (n.size() == 1) {
            style->coloured = false;
            return true;
        }
        return false;
    }
    if (k + 1 < body.size() && static_cast<unsigned char>(body[k]) == Escape_Byte &&
        (body[k + 1] == 'L' || body[k + 1] == 'R')) {
        const std::vector<double> n = Group_Numbers(body.c_str() + k + 2);
        if (n.size() != 5) return false;
        OLI_Piece piece;
        piece.kind = body[k + 1] == 'L' ? OLI_Piece_Kind::Line : OLI_Piece_Kind::Rect;
        piece.style = *style;
        piece.code = static_cast<int>(n[0]);
        piece.x1 = n[1];
        piece.x2 = n[2];
        piece.y1 = n[3];
        piece.y2 = n[4];
        pieces->push_back(piece);
        return true;
    }
    return false;
}

// One escape letter; false when the viewer does not know it.
bool Apply_Letter(char letter, OLI_Run_Style* style, std::vector<OLI_Piece>* pieces)
{
    switch (letter) {
    case '\\': style->shift = -1; return true;
    case '/': style->shift = 1; return true;
    case 'r': {
        const OLI_Run_Style plain;
        style->bold = plain.bold;
        style->italic = plain.italic;
        style->underline = plain.underline;
        style->small = plain.small;
        style->shift = plain.shift;
        return true;
    }
    case 'H': case 'b': style->bold = true; return true;
    case 'B': style->bold = true; style->italic = true; return true;
    case 's': style->italic = true; return true;
    case '_': case 'u': style->underline = true; return true;
    case 'S': style->small = true; return true;
    case '@': return true;              // opens a numbered heading and its bookmark
    case 't': {
        OLI_Piece tab;
        tab.kind = OLI_Piece_Kind::Tab;
        tab.style = *style;
        pieces->push_back(tab);
        return true;
    }
    default: return false;
    }
}

void Append_Text(std::vector<OLI_Piece>* pieces, const OLI_Run_Style& style, char c)
{
    if (pieces->empty() || pieces->back().kind != OLI_Piece_Kind::Text ||
        std::memcmp(&pieces->back().style, &style, sizeof style) != 0) {
        OLI_Piece piece;
        piece.style = style;
        pieces->push_back(piece);
    }
    pieces->back().text += c;
}

} // namespace

std::vector<OLI_Piece> Split_OLI_Text(const std::string& line)
{
    std::vector<OLI_Piece> pieces;
    OLI_Run_Style style;
    std::size_t i = 0;
    while (i < line.size()) {
        if (static_cast<unsigned char>(line[i]) != Escape_Byte) {
            Append_Text(&pieces, style, line[i]);
            ++i;
            continue;
        }
        const std::size_t n = Escape_Length(line, i);
        const bool group = n > 1 && line[i + 1] == '{';
        const bool known = n == 1 ? false
                         : group ? line[i + n - 1] == '}' && Apply_Group(line.substr(i + 2, n > 3 ? n - 3 : 0), &style, &pieces)
                                              : Apply_Letter(line[i + 1], &style, &pieces);
        if (!known) {
            OLI_Piece marker;
            marker.kind = OLI_Piece_Kind::Marker;
            marker.text = line.substr(i, n);
            marker.style = style;
            pieces.push_back(marker);
        }
        i += n;
    }
    return pieces;
}

unsigned OLI_Font_Code_Point(unsigned char byte)
{
    for (const Font_Symbol& s : List_Font_Symbols)
        if (s.byte == byte) return s.code_point;
    if (byte >= 0x80) return CP850_High[byte - 0x80];
    if (byte < 0x20) return 0x20;     // control bytes show as a blank
    return byte;
}

void Append_UTF8(std::string* out, unsigned cp)
{
    if (cp < 0x80) {
        *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out += static_cast<char>(0xC0 | (cp >> 6));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (cp >> 12));
        *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string OLI_Text_To_UTF8(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) Append_UTF8(&out, OLI_Font_Code_Point(c));
    return out;
}

std::string Strip_OLI_Text(const std::string& line)
{
    std::string out;
    for (const OLI_Piece& piece : Split_OLI_Text(line))
        if (piece.kind == OLI_Piece_Kind::Text) out += piece.text;
        else if (piece.kind == OLI_Piece_Kind::Tab) out += ' ';
    return out;
}

int OLI_Display_Length(const std::string& line)
{
    int n = 0;
    for (const OLI_Piece& piece : Split_OLI_Text(line))
        if (piece.kind == OLI_Piece_Kind::Text) n += static_cast<int>(piece.text.size());
    return n;
}

double OLI_Text_Em(const std::string& bytes)
{
    long units = 0;
    for (unsigned char c : bytes) units += DejaVu_Advance[c] > 0 ? DejaVu_Advance[c] : DejaVu_Advance[' '];
    return static_cast<double>(units) / DejaVu_Units_Per_Em;
}
