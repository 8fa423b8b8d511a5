// Escapes and font bytes of list text lines for the viewer: pieces with their style, the
// Unicode of each byte of the list font, and widths from the list layout's DejaVu metrics.
#include "gui/oli_runs.h"

#include "render/dejavu_widths.h"
#include "render/font_metrics.h"
#include "render/text_codec.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Unsigned, so a char of the text must be cast to unsigned char before the comparison; where char
// is signed the byte would otherwise be negative and never match.
constexpr unsigned char Escape_Byte = 0xCE;

// Length of the escape at text[i]: 2 for "\xCE" and a letter, the whole "\xCE{...}" group.
std::size_t Escape_Length(const std::string& text, std::size_t i)
{
    // An escape byte at the end of the line has no letter and counts as length 1, which
    // Split_OLI_Text turns into a marker.
    if (i + 1 >= text.size()) return 1;
    if (text[i + 1] != '{') return 2;
    // The first '}' ends the group, so groups do not nest. Without one the rest of the line
    // belongs to the escape.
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
        // strtod skips blanks itself and leaves end at p when no number follows; that ends the
        // loop at the end of the string or at the first other character. "1 230 0 0" gives four
        // numbers.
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
            // Clamped before the cast, since converting a double outside the range of unsigned
            // char is undefined. "C 1 300 -5 20" gives the colour 255, 0, 20; the first number is
            // not used.
            style->r = static_cast<unsigned char>(n[1] < 0 ? 0 : n[1] > 255 ? 255 : n[1]);
            style->g = static_cast<unsigned char>(n[2] < 0 ? 0 : n[2] > 255 ? 255 : n[2]);
            style->b = static_cast<unsigned char>(n[3] < 0 ? 0 : n[3] > 255 ? 255 : n[3]);
            return true;
        }
        // A single number ends the colour. The old r, g and b remain in the style but no longer
        // count as set.
        if (n.size() == 1) {
            style->coloured = false;
            return true;
        }
        return false;
    }
    // The letter here has its own escape byte inside the braces. Split_OLI_Text steps over the
    // group as a whole, so this inner byte is not read as a second escape.
    if (k + 1 < body.size() && static_cast<unsigned char>(body[k]) == Escape_Byte &&
        (body[k + 1] == 'L' || body[k + 1] == 'R')) {
        const std::vector<double> n = Group_Numbers(body.c_str() + k + 2);
        if (n.size() != 5) return false;
        OLI_Piece piece;
        piece.kind = body[k + 1] == 'L' ? OLI_Piece_Kind::Line : OLI_Piece_Kind::Rect;
        piece.style = *style;
        // The order is code, x1, x2, y1, y2: "0 -1 -1 0.5 0.5" is code 0 across the whole width
        // with both y values at 0.5.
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
    // The shift is set and not added up, so a subscript directly after a superscript gives -1 and
    // not 0.
    case '\\': style->shift = -1; return true;
    case '/': style->shift = 1; return true;
    case 'r': {
        // Resets everything except the colour, which lasts until a colour group with one number or
        // the end of the line. The other letters only switch a style on, so this is the way back
        // to plain text.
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
    case 'T': style->small = true; return true;   // a note after a table entry: "(unten)", "(oben)"
    // Known but without effect on the style or the pieces; returning true keeps it from being
    // shown as a marker.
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

// Adds one character to the last piece when that is text of the same style, else opens a new
// piece. A text piece is therefore never empty, and a tab, line or marker in between separates two
// runs.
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

// Walks the line once with one current style: plain bytes go to Append_Text, escapes change the
// style or add a piece of their own. Each piece copies the style in force at its place, so later
// escapes do not reach back.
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
        // The check for '}' rejects a group that was never closed. The body drops the escape byte
        // and both braces, hence n - 3; an empty group has n = 3 and an empty body, which
        // Apply_Group refuses.
        const bool known = n == 1 ? false
                         : group ? line[i + n - 1] == '}' && Apply_Group(line.substr(i + 2, n > 3 ? n - 3 : 0), &style, &pieces)
                                              : Apply_Letter(line[i + 1], &style, &pieces);
        if (!known) {
            // The marker keeps the raw escape, including its 0xCE byte, and the style stays as it
            // was, so the text after it goes on unchanged.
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

unsigned OLI_Font_Code_Point(unsigned char byte) { return List_Font_Code_Point(byte); }

// Converts byte by byte and does not interpret escapes: a line that still has them must go through
// Split_OLI_Text or Strip_OLI_Text first, or their bytes appear as characters.
std::string OLI_Text_To_UTF8(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) Append_UTF8(&out, OLI_Font_Code_Point(c));
    return out;
}

std::string Strip_OLI_Text(const std::string& line)
{
    std::string out;
    // A tab becomes one blank so that the words around it stay apart; lines, rectangles and
    // markers vanish.
    for (const OLI_Piece& piece : Split_OLI_Text(line))
        if (piece.kind == OLI_Piece_Kind::Text) out += piece.text;
        else if (piece.kind == OLI_Piece_Kind::Tab) out += ' ';
    return out;
}

// Counts one character per byte of the text pieces. Tabs add nothing here, so "a", a tab escape
// and "b" count 2, while Strip_OLI_Text returns three bytes.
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
    // A byte without a positive advance in the table counts as wide as a blank. The sum stays in
    // whole font units and is divided once at the end.
    for (unsigned char c : bytes) units += DejaVu_Advance[c] > 0 ? DejaVu_Advance[c] : DejaVu_Advance[' '];
    return static_cast<double>(units) / DejaVu_Units_Per_Em;
}

namespace {
// The advance of every byte of the list font in a face (font units), looked up once: the layout
// measures each run several times while it fits a line.
using Byte_Advances = std::array<int, 256>;

const Byte_Advances& Byte_Advances_Of(int face)
{
    // Built on the first call for all faces and bytes, then only read. The face is used as an
    // index unchecked, so it must lie from 0 to Metric_Face_Count - 1.
    static const std::array<Byte_Advances, Metric_Face_Count> advances = [] {
        std::array<Byte_Advances, Metric_Face_Count> table{};
        for (int f = 0; f < Metric_Face_Count; ++f)
            for (int byte = 0; byte < 256; ++byte)
                table[f][byte] = Face_Advance_Units(f, OLI_Font_Code_Point(static_cast<unsigned char>(byte)));
        return table;
    }();
    return advances[face];
}
}

// Only bold and italic matter here, as they choose the face. Small and shift leave the result
// alone, so the caller has to multiply by the size at which the run is really drawn.
double OLI_Run_Text_Em(const std::string& bytes, const OLI_Run_Style& style)
{
    const int face = style.bold ? (style.italic ? Metric_Sans_Bold_Oblique : Metric_Sans_Bold)
                                : (style.italic ? Metric_Sans_Oblique : Metric_Sans);
    const Byte_Advances& advance = Byte_Advances_Of(face);
    long units = 0;
    for (unsigned char c : bytes) units += advance[c];
    return static_cast<double>(units) / Metric_Units_Per_Em;
}

// Takes UTF-8 and not list bytes, so the text is decoded to code points and does not pass through
// the list font's mapping.
double UTF8_Text_Em(const std::string& text, bool bold)
{
    return Face_Text_Em(bold ? Metric_Sans_Bold : Metric_Sans, Decode_UTF8(text, 0xFFFD));
}
