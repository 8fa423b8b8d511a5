// Reader of the output list: splits the list bytes into bounded lines and reads the blocks the
// list writers produce. A block that does not follow its grammar keeps what was read and is
// followed by a Damaged block; reading goes on at the next line that opens a block.
#include "gui/oli_reader.h"

#include "gui/bounded_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Turns the bytes of a list into a sequence of blocks in file order. Split_Lines cuts the bytes
// into lines held by one Line_Source, whose read position all readers share and move forward
// through Take. Read_Blocks looks at the line that opens a block and hands over to the reader for
// paragraphs, tables, graphics or directives, each of which must consume exactly its own lines,
// because the next block is expected right behind them. When a reader fails, a Damaged block marks
// the place and Skip_To_Block moves on to the next opening line. Parse_OLI_Document accepts the
// result if at least one block has real content.
constexpr unsigned char Quote_Open = 0xAE;   // « in cp850
constexpr unsigned char Quote_Close = 0xAF;  // »
// A table with more rows than this is refused as unreadable, while a graphic beyond its limit
// keeps its first operations and is still read to its end.
constexpr std::size_t Table_Rows_Max = 200000;
constexpr std::size_t Grafic_Ops_Max = 500000;
constexpr double Polygon_Points_Max = 100000;

struct Line_Source {
    std::vector<std::string> lines;
    std::vector<bool> cut;
    std::size_t next = 0;
    std::vector<int> cut_taken;    // numbers of cut lines read since the last block ended

    bool At_End() const { return next >= lines.size(); }
    const std::string& Peek() const { return lines[next]; }
    int Number() const { return static_cast<int>(next) + 1; }
};

// Stores at most OLI_READ_LINE_MAX bytes per line; the rest up to the line feed is dropped and the
// line flagged as cut. Both CR LF and plain LF endings are accepted.
void Split_Lines(const std::string& bytes, Line_Source* source)
{
    std::string line;
    bool cut = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            source->lines.push_back(line);
            source->cut.push_back(cut);
            line.clear();
            cut = false;
        } else if (line.size() < OLI_READ_LINE_MAX) {
            line += c;
        } else {
            cut = true;
        }
    }
    // A last line without a line feed still counts, while a file that ends with one gets no extra
    // empty line.
    if (!line.empty() || cut) {
        source->lines.push_back(line);
        source->cut.push_back(cut);
    }
}

bool Starts_With(const std::string& text, const char* prefix)
{
    // A text shorter than the prefix compares unequal, so no length check is needed first.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A line that opens a block of the list at the top level.
bool Opens_Block(const std::string& line)
{
    return line == "#SHOWPARA" || line == "#SHOWTABLE" || line == "#SHOWGRAFIC" || line == "#CONTENTS" ||
           line == "#NEWPAGE" || Starts_With(line, "#LAYOUT ");
}

// Numbers of a line read with strtod (hex "0x.." allowed); false when a token is not a number.
bool Read_Numbers(const std::string& line, std::vector<double>* numbers)
{
    // An empty or blank line succeeds with no numbers, so callers have to check the count. "0x1000
    // -1.5" gives 4096 and -1.5; "12abc" fails, because the 12 is read and then "abc" is no
    // number.
    numbers->clear();
    const char* p = line.c_str();
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (*p == 0) return true;
        char* end = nullptr;
        double value;
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
            value = static_cast<double>(std::strtol(p, &end, 16));
        else
            value = std::strtod(p, &end);
        // Lengths of a list are centimetres: a value beyond a million is garbage, not a length.
        if (end == p || !std::isfinite(value) || std::fabs(value) > 1e6) return false;
        numbers->push_back(value);
        p = end;
    }
}

bool Read_Exact(const std::string& line, std::size_t count, std::vector<double>* numbers)
{
    return Read_Numbers(line, numbers) && numbers->size() == count;
}

std::string Without_Blank(const std::string& line)
{
    // Takes off one blank at most, so further indentation of a text line is kept.
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

// Both numbers are always passed; a format with a single %d simply ignores the second.
std::string Message(const char* format, int a, int b = 0)
{
    char text[200];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Adds the visible marker and raises the damage count together, so every Damaged block is counted.
void Add_Damaged(OLI_Document* document, int line, const std::string& message)
{
    OLI_Block block;
    block.kind = OLI_Block_Kind::Damaged;
    block.line = line;
    block.text = message;
    document->blocks.push_back(std::move(block));
    ++document->damaged;
}

// ---- layout directives -------------------------------------------------------------------

bool Read_Directive(const std::string& line, OLI_Directive_Record* d)
{
    // The caller has already checked the prefix, which is cut off here without another test.
    std::string rest = line.substr(std::strlen("#LAYOUT "));
    // The cast matters where char is signed: the byte 0xAE is then a negative char and would not
    // equal the unsigned constant.
    const std::size_t open = rest.find(static_cast<char>(Quote_Open));
    if (open != std::string::npos) {
        // The text runs to the last closing quote, so closing quotes inside it are kept. What
        // follows the last one is ignored.
        const std::size_t close = rest.rfind(static_cast<char>(Quote_Close));
        if (close == std::string::npos || close < open) return false;
        d->has_text = true;
        d->text = rest.substr(open + 1, close - open - 1);
        rest = rest.substr(0, open);
    }
    const std::size_t blank = rest.find(' ');
    // Without a blank the whole rest is the name and the number list stays empty. For
    // "setMarginsCM 1 2" the name ends at the blank and the numbers are 1 and 2.
    d->name = rest.substr(0, blank);
    static const char* const names[] = {"setYPositionCM", "reserveSpaceCM", "setMarginsCM", "pushMargins",
                                        "popMargins", "resetMaxMargin", "storeYPosition", "restoreYPosition",
                                        "setFlags", "setBookmark", "setConvertionFlags", "setLayout", "setMarginsChar"};
    bool known = false;
    // A name outside the table makes the directive unreadable, so a new directive has to be added
    // here before it can reach the page layout.
    for (const char* n : names) known = known || d->name == n;
    if (!known) return false;
    return Read_Numbers(blank == std::string::npos ? std::string() : rest.substr(blank), &d->numbers);
}

// A "#LAYOUT" line as a block of its own, or a damaged block when it cannot be read.
void Add_Directive(OLI_Document* document, const std::string& line, int number)
{
    // The record may be half filled when reading fails; it is then discarded with this local block
    // and only the marker is added.
    OLI_Block block;
    block.kind = OLI_Block_Kind::Directive;
    block.line = number;
    if (Read_Directive(line, &block.directive))
        document->blocks.push_back(std::move(block));
    else
        Add_Damaged(document, number, Message("[Layoutanweisung unlesbar, Zeile %d]", number));
}

// ---- paragraphs --------------------------------------------------------------------------

bool Take(Line_Source* source, std::string* line)
{
    if (source->At_End()) return false;
    // The number is noted before next moves on, and the marker is added later by Read_Blocks, so
    // that it stands behind the block instead of splitting it.
    if (source->cut[source->next]) source->cut_taken.push_back(source->Number());
    *line = source->lines[source->next++];
    return true;
}

// The next line as exactly count numbers.
bool Take_Numbers(Line_Source* source, std::size_t count, std::vector<double>* numbers)
{
    std::string line;
    return Take(source, &line) && Read_Exact(line, count, numbers);
}

// A line with one number announces a single stop, a line with two gives the number of stops in the
// second, from 0 to 100. Each stop then has a line of its own with two numbers.
bool Read_Tab_Block(Line_Source* source, OLI_Paragraph_Record* p)
{
    std::string line;
    std::vector<double> v;
    if (!Take(source, &line) || !Read_Numbers(line, &v) || v.empty()) return false;
    p->has_tab_block = true;
    int count = 1;                       // "0x2": one single stop
    if (v.size() == 2) count = static_cast<int>(v[1]);
    else if (v.size() != 1) return false;
    if (count < 0 || count > 100) return false;
    for (int i = 0; i < count; ++i) {
        if (!Take_Numbers(source, 2, &v)) return false;
        p->tabs.push_back({static_cast<int>(v[0]), v[1]});
    }
    return true;
}

// Header from the flags word to the "-1" that ends it.
bool Read_Para_Header(Line_Source* source, OLI_Paragraph_Record* p)
{
    std::string line;
    std::vector<double> v;
    // The flags word must be written in hex; a plain decimal number here means that the reader is
    // not at a paragraph header.
    if (!Take(source, &line) || !Read_Exact(line, 1, &v) || !Starts_With(line, "0x")) return false;
    p->flags = static_cast<int>(v[0]);
    // Header hooks write lines of their own that the viewer cannot delimit.
    if (p->flags & 0x3) return false;
    if (!Take_Numbers(source, 1, &v)) return false;
    p->style = static_cast<int>(v[0]);
    // Each flag bit tells whether a further line is present, and the lines come in the order
    // tested here, not in the order of the bits. With flags 0x30 the line of the space before
    // comes first, then the one with the two indents, then "-1". Testing in another order would
    // read one line as the other.
    if (p->flags & 0x10) {
        if (!Take_Numbers(source, 2, &v)) return false;
        p->space_before = v[1];
    }
    if (p->flags & 0x20) {
        if (!Take_Numbers(source, 4, &v)) return false;
        p->left_indent = v[1];
        p->second_indent = v[3];
    }
    if ((p->flags & 0x40) && !Read_Tab_Block(source, p)) return false;
    if (p->flags & 0x400) {
        if (!Take_Numbers(source, 1, &v)) return false;
        p->line_spacing = v[0];
    }
    if (p->flags & 0x800) {
        if (!Take_Numbers(source, 2, &v)) return false;
        p->second_space = v[1];
    }
    // These two numbers are not kept, but the line has to be consumed so that the closing "-1" is
    // found.
    if ((p->flags & 0x200) && !Take_Numbers(source, 2, &v)) return false;
    return Take(source, &line) && line == "-1";
}

void Add_Paragraph(OLI_Document* document, int line, const OLI_Paragraph_Record& p)
{
    OLI_Block block;
    block.kind = OLI_Block_Kind::Paragraph;
    block.line = line;
    block.paragraph = p;
    document->blocks.push_back(std::move(block));
}

// "#SHOWPARA" and the chain of paragraphs that follows it. false: damaged (the good part added).
bool Read_Paragraph_Chain(Line_Source* source, OLI_Document* document)
{
    // Each pass reads one paragraph: header, text lines, "#END_OF_TEXT", trailer flags and perhaps
    // a space line. Trailer flag 0x4 means that the next header follows directly, without another
    // "#SHOWPARA"; without the flag a "-1" line ends the chain.
    for (;;) {
        const int first = source->Number();
        OLI_Paragraph_Record p;
        if (!Read_Para_Header(source, &p)) {
            Add_Damaged(document, first, Message("[Absatzkopf unlesbar, Zeile %d]", first));
            return false;
        }
        std::string line;
        while (!source->At_End() && source->Peek() != "#END_OF_TEXT") {
            // Layout calls made while the paragraph is open stand between its lines: the
            // paragraph is split there and goes on with the same format after the directive.
            if (Starts_With(source->Peek(), "#LAYOUT ")) {
                // The split-off part is a copy, so its "goes on" flag 0x4 does not reach p, whose
                // own trailer has yet to be read.
                OLI_Paragraph_Record part = p;
                part.trailer_flags = 0x4;
                // A directive before the paragraph's first line splits nothing off: the space
                // before the paragraph stays for its lines.
                if (!part.lines.empty()) {
                    Add_Paragraph(document, first, part);
                    p.lines.clear();
                    // The first part has already taken the space before the paragraph; keeping it
                    // would insert it again at every directive.
                    p.space_before = 0;
                }
                const int number = source->Number();
                Take(source, &line);
                Add_Directive(document, line, number);
                continue;
            }
            // The opening line is left unread, so that Read_Blocks finds it as the start of the
            // next block after the damage is marked.
            if (Opens_Block(source->Peek())) break;
            Take(source, &line);
            p.lines.push_back(Without_Blank(line));
        }
        if (source->At_End() || source->Peek() != "#END_OF_TEXT") {
            // The text read so far is kept and the marker is placed behind it.
            Add_Paragraph(document, first, p);
            Add_Damaged(document, source->Number(), Message("[Absatz ohne Ende, Zeile %d]", first));
            return false;
        }
        Take(source, &line);
        std::vector<double> v;
        const bool flags_read = Take(source, &line) && Read_Exact(line, 1, &v) && Starts_With(line, "0x");
        if (flags_read) p.trailer_flags = static_cast<int>(v[0]);
        // The space line exists only with trailer flag 0x1000; without that flag the condition is
        // met and nothing more is read. The short-circuit keeps v[1] from being used before its
        // line was read.
        const bool space_read = flags_read && (!(p.trailer_flags & 0x1000) || Take_Numbers(source, 2, &v));
        if (space_read && (p.trailer_flags & 0x1000)) p.space_after = v[1];
        if (!space_read) {
            Add_Paragraph(document, first, p);
            Add_Damaged(document, source->Number(), Message("[Absatzende unlesbar, Zeile %d]", source->Number()));
            return false;
        }
        Add_Paragraph(document, first, p);
        if (!(p.trailer_flags & 0x4)) {
            if (Take(source, &line) && line == "-1") return true;
            Add_Damaged(document, source->Number(), Message("[Absatzende unlesbar, Zeile %d]", source->Number()));
            return false;
        }
    }
}

// ---- tables ------------------------------------------------------------------------------

bool Read_Table(Line_Source* source, OLI_Table_Block_Record* t)
{
    std::string line;
    std::vector<double> v;
    // The line holds the sizes of three title groups, whose lines follow in one run. Counts 1 0 2
    // mean three title lines, the first for group one and the other two for group three; titles
    // keeps them in a single list that title_counts divides.
    if (!Take_Numbers(source, 3, &v)) return false;
    int total = 0;
    for (int k = 0; k < 3; ++k) {
        if (v[k] < 0 || v[k] > 1000) return false;
        t->title_counts[k] = static_cast<int>(v[k]);
        total += t->title_counts[k];
    }
    for (int i = 0; i < total; ++i) {
        if (!Take(source, &line) || Opens_Block(line)) return false;
        t->titles.push_back(Without_Blank(line));
    }
    // At least four numbers are needed; an optional fifth gives the number of separators, whose
    // positions then stand together on the next line.
    if (!Take(source, &line) || !Read_Numbers(line, &v) || v.size() < 4) return false;
    t->heading_lines = static_cast<int>(v[0]);
    t->unit_lines = static_cast<int>(v[1]);
    if (t->heading_lines < 0 || t->unit_lines < 0 || t->heading_lines > 100 || t->unit_lines > 100) return false;
    // A block of title lines only ends with its column line " 0 0 0 0".
    if (v[2] == 0 && v[3] == 0 && v.size() == 4) return true;
    if (v.size() >= 5) {
        if (v[4] < 0 || v[4] > 500) return false;
        t->separators = static_cast<int>(v[4]);
        if (t->separators > 0) {
            if (!Take(source, &line) || !Read_Exact(line, static_cast<std::size_t>(t->separators), &t->positions))
                return false;
        }
    }
    // Reaching the end of the file leaves the loop as well, and the Take below then fails, so a
    // table without "#END_OF_TEXT" is unreadable.
    while (!source->At_End() && source->Peek() != "#END_OF_TEXT") {
        if (Opens_Block(source->Peek()) || t->rows.size() >= Table_Rows_Max) return false;
        Take(source, &line);
        t->rows.push_back(Without_Blank(line));
    }
    return Take(source, &line);
}

// ---- graphic blocks ----------------------------------------------------------------------

bool Read_Caption_Group(Line_Source* source, std::vector<std::string>* captions)
{
    std::string line;
    std::vector<double> v;
    if (!Take_Numbers(source, 3, &v)) return false;
    // Each flag other than 0 stands for one caption line, so 1 0 1 is followed by two. Captions
    // are stored without a gap, and which flag one belonged to is not recorded.
    for (double flag : v) {
        if (flag == 0) continue;
        if (!Take(source, &line) || Opens_Block(line)) return false;
        captions->push_back(Without_Blank(line));
    }
    return true;
}

// Known opcodes of the graphic stream.
bool Is_Known_Opcode(int code)
{
    // An opcode not listed here is left out of the block and counted in unknown_ops, which marks
    // the document as damaged.
    static const int known[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 16, 18, 20, 23, 24, 27,
                                30, 31, 38, 50, 51, 52, 53, 59, 60, 61, 62, 75};
    for (int k : known)
        if (k == code) return true;
    return false;
}

int Hex_Digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The "{hex ... }" byte block that follows a picture line with embedded bytes.
bool Read_Picture_Bytes(Line_Source* source, std::vector<unsigned char>* data)
{
    std::string line;
    bool first = true;
    while (Take(source, &line)) {
        std::size_t i = 0;
        // The opening brace has to be the very first character after the picture line; later lines
        // go straight on with digits.
        if (first) {
            if (line.empty() || line[0] != '{') return false;
            i = 1;
            first = false;
        }
        for (; i < line.size(); ++i) {
            // The block ends at the brace, and anything behind it on the same line is ignored.
            if (line[i] == '}') return true;
            if (line[i] == ' ') continue;
            // Two digits make one byte, as in "1F" = 1 * 16 + 15 = 31. Blanks may stand between
            // pairs but not inside one, and a pair may not be divided between two lines.
            const int hi = Hex_Digit(line[i]);
            const int lo = i + 1 < line.size() ? Hex_Digit(line[i + 1]) : -1;
            if (hi < 0 || lo < 0 || data->size() >= OLI_READ_PICTURE_MAX) return false;
            data->push_back(static_cast<unsigned char>(hi * 16 + lo));
            ++i;
        }
    }
    return false;
}

// The points of a polygon written one "x y" line each after its " 18 n" line (the section
// sketches write it so): appended to the polygon's numbers. False when a line is no point.
bool Read_Point_Lines(Line_Source* source, std::size_t count, std::vector<double>* numbers)
{
    std::string line;
    std::vector<double> v;
    for (std::size_t k = 0; k < count; ++k) {
        if (source->At_End() || Opens_Block(source->Peek())) return false;
        Take(source, &line);
        if (!Read_Numbers(line, &v) || v.size() != 2) return false;
        // The count stays at the front and the points follow it: " 18 3" and three point lines
        // give 1 + 3 * 2 = 7 numbers.
        numbers->insert(numbers->end(), v.begin(), v.end());
    }
    return true;
}

// One opcode line: numbers up to the text, the «text» or, for pictures, the rest of the line.
bool Parse_Op(const std::string& line, OLI_Grafic_Op* op)
{
    std::string head = line;
    const std::size_t open = line.find(static_cast<char>(Quote_Open));
    // The quoted text is taken off first, so that digits and blanks in it are not read as numbers
    // of the operation. Only what stands before the opening quote is parsed further.
    if (open != std::string::npos) {
        const std::size_t close = line.rfind(static_cast<char>(Quote_Close));
        if (close == std::string::npos || close < open) return false;
        op->text = line.substr(open + 1, close - open - 1);
        head = line.substr(0, open);
    }
    const char* p = head.c_str();
    char* end = nullptr;
    // The first number is the opcode and is stored apart; numbers starts with the value after it.
    const long code = std::strtol(p, &end, 10);
    if (end == p) return false;
    op->code = static_cast<int>(code);
    p = end;
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (*p == 0) break;
        const double value = std::strtod(p, &end);
        if (end != p && (!std::isfinite(value) || std::fabs(value) > 1e6)) return false;
        // A token that is no number is accepted only for opcode 27 without quoted text, where it
        // begins a path that may itself contain blanks.
        if (end == p) {
            if (op->code != 27 || open != std::string::npos) return false;
            op->text = p;              // " 27 0 h %FONT%\name": the path runs to the line end
            break;
        }
        op->numbers.push_back(value);
        p = end;
    }
    return true;
}

// Header and opcode lines up to " -1". 0 complete, 1 header unreadable, 2 no end.
int Read_Grafic(Line_Source* source, OLI_Grafic_Record* g)
{
    std::string line;
    std::vector<double> v;
    // Both caption groups are always present, the top one first, even when all their flags are 0.
    if (!Read_Caption_Group(source, &g->captions_top) || !Read_Caption_Group(source, &g->captions_bottom))
        return 1;
    if (!Take(source, &line) || !Read_Numbers(line, &v) || v.empty()) return 1;
    // A leading -999 marks the longer header with flags and kind; otherwise the first number is
    // the kind itself and flags keeps its default. With flag 0x10000 a line of four numbers
    // follows, which is consumed but not kept.
    if (v[0] == -999) {
        if (v.size() != 3) return 1;
        g->flags = static_cast<int>(v[1]);
        g->kind = static_cast<int>(v[2]);
        if ((g->flags & 0x10000) && !Take_Numbers(source, 4, &v)) return 1;
    } else {
        g->kind = static_cast<int>(v[0]);
    }
    if (!Take(source, &line) || !Read_Numbers(line, &v) || v.size() < 4) return 1;
    // The window is written as both x values followed by both y values, not as two corner points.
    g->x1 = v[0];
    g->x2 = v[1];
    g->y1 = v[2];
    g->y2 = v[3];
    while (!source->At_End()) {
        if (Opens_Block(source->Peek())) return 2;
        Take(source, &line);
        std::vector<double> end;
        // The end test comes before the opcode is parsed, since a lone -1 would otherwise be
        // counted as an unknown opcode.
        if (Read_Numbers(line, &end) && end.size() == 1 && end[0] == -1) return 0;
        if (line.empty()) continue;
        OLI_Grafic_Op op;
        if (!Parse_Op(line, &op) || !Is_Known_Opcode(op.code)) {
            ++g->unknown_ops;
            continue;
        }
        // Flag 0x1000 of a picture line: its bytes follow in a "{...}" block.
        if (op.code == 75 && !op.numbers.empty() && (static_cast<int>(op.numbers[0]) & 0x1000) &&
            !Read_Picture_Bytes(source, &op.data)) {
            ++g->unknown_ops;
            continue;
        }
        // A polygon line with nothing but its count has its points on the following lines; one
        // that carries more numbers already holds them and must not consume further lines.
        if (op.code == 18 && op.numbers.size() == 1 && op.numbers[0] >= 1 && op.numbers[0] <= Polygon_Points_Max &&
            !Read_Point_Lines(source, static_cast<std::size_t>(op.numbers[0]), &op.numbers)) {
            ++g->unknown_ops;
            continue;
        }
        // Operations beyond the limit are still parsed, so that the end of the block is found and
        // reading goes on behind it.
        if (g->ops.size() < Grafic_Ops_Max) g->ops.push_back(op);
    }
    return 2;
}

// Skips lines up to the next one that opens a block; returns how many were skipped.
int Skip_To_Block(Line_Source* source)
{
    // Moves next directly instead of using Take, so cut lines in a skipped part get no marker of
    // their own.
    int skipped = 0;
    while (!source->At_End() && !Opens_Block(source->Peek())) {
        ++source->next;
        ++skipped;
    }
    return skipped;
}

void Read_Blocks(Line_Source* source, OLI_Document* document)
{
    while (!source->At_End()) {
        // Markers for cut lines of the previous block are added here, before the next block is
        // read. Those of the last block are left for Parse_OLI_Document, as the loop has then
        // ended.
        for (int cut : source->cut_taken) Add_Damaged(document, cut, Message("[Zeile %d gekürzt]", cut));
        source->cut_taken.clear();
        const int number = source->Number();
        std::string line;
        Take(source, &line);
        if (line.empty()) continue;
        OLI_Block block;
        block.line = number;
        if (line == "#SHOWPARA") {
            if (!Read_Paragraph_Chain(source, document)) Skip_To_Block(source);
        } else if (line == "#SHOWTABLE") {
            block.kind = OLI_Block_Kind::Table;
            if (Read_Table(source, &block.table)) {
                document->blocks.push_back(std::move(block));
            } else {
                // The partly read table is dropped as a whole and only the marker takes its place,
                // unlike a paragraph, which keeps its text.
                Add_Damaged(document, number, Message("[Tabelle unlesbar, Zeile %d]", number));
                Skip_To_Block(source);
            }
        } else if (line == "#SHOWGRAFIC") {
            block.kind = OLI_Block_Kind::Grafic;
            const int result = Read_Grafic(source, &block.grafic);
            if (result == 1) {
                Add_Damaged(document, number, Message("[Grafik unlesbar, Zeile %d]", number));
                Skip_To_Block(source);
                continue;
            }
            // Unknown operations raise the damage count by one per graphic, however many there
            // are, and add no marker block.
            if (block.grafic.unknown_ops > 0) ++document->damaged;
            document->blocks.push_back(std::move(block));
            // A graphic without its end line is kept with the operations read so far. No skipping
            // is needed, because reading stopped at an opening line or at the end of the file.
            if (result == 2) Add_Damaged(document, number, Message("[Grafik ohne Ende, Zeile %d]", number));
        } else if (line == "#CONTENTS") {
            block.kind = OLI_Block_Kind::Contents;
            std::string title;
            // The title line is optional: if the next line opens a block, it is left for the loop
            // and the title stays empty.
            if (!source->At_End() && !Opens_Block(source->Peek()) && Take(source, &title)) block.text = Without_Blank(title);
            // The first contents title that is not empty stays the document's title; later ones
            // only go into their own blocks.
            if (document->contents_title.empty()) document->contents_title = block.text;
            document->blocks.push_back(std::move(block));
        } else if (line == "#NEWPAGE") {
            block.kind = OLI_Block_Kind::New_Page;
            document->blocks.push_back(std::move(block));
        } else if (Starts_With(line, "#LAYOUT ")) {
            Add_Directive(document, line, number);
        } else if (line == "#END_OF_TEXT") {
            continue;                  // the end of a list or a stray block end: nothing to show
        } else {
            const int skipped = Skip_To_Block(source) + 1;
            Add_Damaged(document, number, Message("[unlesbarer Teil der Liste: %d Zeile(n) ab Zeile %d]", skipped, number));
        }
    }
}

} // namespace

int Parse_OLI_Document(const std::string& bytes, OLI_Document* document, std::string* error)
{
    *document = OLI_Document();
    Line_Source source;
    Split_Lines(bytes, &source);
    Read_Blocks(&source, document);
    for (int cut : source.cut_taken) Add_Damaged(document, cut, Message("[Zeile %d gekürzt]", cut));
    // Markers and directives alone do not make a list, so any other kind of file is refused here,
    // although document still holds its markers.
    for (const OLI_Block& block : document->blocks)
        if (block.kind != OLI_Block_Kind::Damaged && block.kind != OLI_Block_Kind::Directive) return 0;
    if (error) *error = "Die Datei enthält keine Ausgabeliste.";
    return 1;
}

// The document is cleared before the file is opened, so a failed read leaves it empty and not with
// the blocks of an earlier list.
int Read_OLI_Document(const char* path, OLI_Document* document, std::string* error)
{
    *document = OLI_Document();
    std::string bytes;
    if (Read_Bounded_File(path, OLI_READ_FILE_MAX, "Die Liste", &bytes, error) != 0) return 1;
    return Parse_OLI_Document(bytes, document, error);
}
