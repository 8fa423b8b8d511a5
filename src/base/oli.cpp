// Paragraph writer of the output list: paragraph blocks ("#SHOWPARA", header, text lines,
// "#END_OF_TEXT" trailer) written through the stdio table's fprintf, so texts reach the list in cp850.
#include "base/oli.h"

#include "base/numeric.h"
#include "base/oli_lowlevel.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

const OLI_Para_Format_Record OLI_Para_Default_Format = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, {0, 0}, nullptr, nullptr,
};

namespace {

// Header flag bits that the writer recomputes from the record on every header.
constexpr int Flag_First_Hook = 0x1;
constexpr int Flag_Second_Hook = 0x2;
constexpr int Flag_Space = 0x10;
constexpr int Flag_Indents = 0x20;
constexpr int Flag_Tabs = 0x40;
constexpr int Flag_Int_Pair = 0x200;
constexpr int Flag_Line_Spacing = 0x400;
constexpr int Flag_Second_Space = 0x800;
constexpr int Recomputed_Flags = Flag_First_Hook | Flag_Second_Hook | Flag_Space | Flag_Indents | Flag_Tabs
                                 | Flag_Int_Pair | Flag_Line_Spacing | Flag_Second_Space;
constexpr int Caller_Flag_Bits = 0x8 | 0x80 | 0x100;

// Trailer flag bits.
constexpr int Trailer_Chain = 0x4;
constexpr int Trailer_Keep = 0x100;
constexpr int Trailer_Space = 0x1000;
constexpr int Trailer_Open_Mark = 0x2000;

enum { State_Uninit = 0, State_Closed = 1, State_Line_Start = 2, State_In_Line = 3 };

struct OLI_Para_State_Record {
    int state;
    OLI_Para_Format_Record next;
    OLI_Para_Format_Record open;
    int change_counter;
    int written_counter;
    int tab_count;  // 0 none, 1..100 stops, -1 one single special stop
    std::array<double, OLI_Max_Tabs> tab_positions;
    std::array<int, OLI_Max_Tabs> tab_kinds;
};

OLI_Para_State_Record OLI_Para_State{};

void Lazy_Start()
{
    if (OLI_Para_State.state != State_Uninit) return;
    OLI_Para_State.next = OLI_Para_Default_Format;
    OLI_Para_State.open = OLI_Para_Default_Format;
    OLI_Para_State.state = State_Closed;
    OLI_Para_State.tab_count = 0;
    OLI_Para_State.change_counter = 0;
    OLI_Para_State.written_counter = 0;
}

// The format of the next paragraph, the writer started if it was not.
OLI_Para_Format_Record& Next_Format()
{
    Lazy_Start();
    return OLI_Para_State.next;
}

// Different from the reference value; a NaN counts as equal.
bool Differs(double value, double reference) { return !std::isnan(value) && value != reference; }

bool Same_Bytes(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Byte-wise equality of two format records, field by field so that padding does not count.
bool Same_Format(const OLI_Para_Format_Record& a, const OLI_Para_Format_Record& b)
{
    return a.flags == b.flags && a.first_hook == b.first_hook && a.second_hook == b.second_hook
           && a.style == b.style && Same_Bytes(a.space_before, b.space_before)
           && Same_Bytes(a.second_space, b.second_space) && a.space_unit == b.space_unit
           && a.second_space_unit == b.second_space_unit && Same_Bytes(a.left_indent, b.left_indent)
           && Same_Bytes(a.second_indent, b.second_indent) && a.left_indent_unit == b.left_indent_unit
           && a.second_indent_unit == b.second_indent_unit && Same_Bytes(a.line_spacing, b.line_spacing)
           && a.int_pair[0] == b.int_pair[0] && a.int_pair[1] == b.int_pair[1] && a.tab_writer == b.tab_writer
           && a.hook_data == b.hook_data;
}

// Writes a text as it stands through the table's fprintf; false on a write error.
bool Put_Text(FILE* file, const char* text)
{
    return Get_ZEB_Stdio()->fprintf(file, "%s", text) >= 0;
}

bool Put(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Put(FILE* file, const char* format, ...)
{
    char line[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return Put_Text(file, line);
}

int Header_Flags(const OLI_Para_Format_Record& f)
{
    int flags = f.flags & ~Recomputed_Flags;
    if (f.first_hook) flags |= Flag_First_Hook;
    if (f.second_hook) flags |= Flag_Second_Hook;
    if (Differs(f.space_before, 0.0)) flags |= Flag_Space;
    if (Differs(f.left_indent, 0.0) || Differs(f.second_indent, 0.0)) flags |= Flag_Indents;
    if (f.tab_writer) flags |= Flag_Tabs;
    if (f.int_pair[0] || f.int_pair[1]) flags |= Flag_Int_Pair;
    if (Differs(f.line_spacing, 1.0)) flags |= Flag_Line_Spacing;
    if (Differs(f.second_space, 0.0)) flags |= Flag_Second_Space;
    return flags;
}

// Trailer flags word and space line of the closed paragraph; "-1" or the chained header follow.
bool Write_Trailer(FILE* file, bool chain, double space)
{
    int flags = chain ? Trailer_Chain : 0;
    if ((OLI_Para_State.open.flags & 0x80) && (OLI_Para_State.next.flags & 0x80)) flags |= Trailer_Keep;
    if (Differs(space, 0.0)) flags |= Trailer_Space;
    flags |= OLI_Para_State.open.flags & Trailer_Open_Mark;
    if (!Put_Text(file, "#END_OF_TEXT\n") || !Put(file, "0x%x\n", flags)) return false;
    return !(flags & Trailer_Space) || Put(file, "%d %.6g\n", 2, space);
}

void Reset_Next_Format()
{
    OLI_Para_State.next = OLI_Para_Default_Format;
    OLI_Para_State.tab_count = 0;
    ++OLI_Para_State.change_counter;
}

void Install_Tab_Writer()
{
    ++OLI_Para_State.change_counter;
    OLI_Para_State.next.tab_writer = Write_OLI_Para_Tabs;
}

// Opens the first paragraph after a close: opening, header with the pending space, "-1".
int Begin_Paragraph(FILE* file)
{
    if (Write_OLI_Para_Header(file, &OLI_Para_State.next, 1) != 0 || !Put_Text(file, "-1\n")) return -1;
    OLI_Para_State.state = State_Line_Start;
    OLI_Para_State.change_counter = 0;
    OLI_Para_State.written_counter = 0;
    OLI_Para_State.next.space_before = 0.0;
    OLI_Para_State.open = OLI_Para_State.next;
    return 0;
}

// Closes the open paragraph and chains the next one: its pending space goes into the trailer.
int Chain_Paragraph(FILE* file)
{
    if (OLI_Para_State.state == State_In_Line && !Put_Text(file, "\n")) return -1;
    OLI_Para_State.state = State_Line_Start;
    const double space = OLI_Para_State.next.space_before;
    OLI_Para_State.next.space_before = 0.0;
    if (!Write_Trailer(file, true, space)) return -1;
    if (Write_OLI_Para_Header(file, &OLI_Para_State.next, 0) != 0 || !Put_Text(file, "-1\n")) return -1;
    OLI_Para_State.open = OLI_Para_State.next;
    OLI_Para_State.written_counter = OLI_Para_State.change_counter;
    return 0;
}

// A format set since the open paragraph was written: the next line opens a chained paragraph.
bool Format_Waits()
{
    return !Same_Format(OLI_Para_State.open, OLI_Para_State.next) ||
           OLI_Para_State.written_counter != OLI_Para_State.change_counter;
}

// Text lines: each list line begins with one blank; a line feed ends it.
int Write_Text(FILE* file, const char* text)
{
    for (const char* p = text; *p;) {
        const char* end = std::strchr(p, '\n');
        const size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (OLI_Para_State.state != State_In_Line) {
            if (!Put_Text(file, " ")) return -1;
            OLI_Para_State.state = State_In_Line;
        }
        if (n && Get_ZEB_Stdio()->fprintf(file, "%.*s", static_cast<int>(n), p) < 0) return -1;
        if (!end) break;
        if (!Put_Text(file, "\n")) return -1;
        OLI_Para_State.state = State_Line_Start;
        p = end + 1;
    }
    return 0;
}

// Formats into a stack buffer of 1000 bytes and, for a longer text, into a heap buffer of its
// length: a long text is written whole instead of being dropped.
bool Format_Text(std::vector<char>& heap, char* small, size_t small_size, const char*& text,
                 const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, small_size, format, copy);
    va_end(copy);
    if (n < 0) return false;
    text = small;
    if (static_cast<size_t>(n) < small_size) return true;
    heap.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(heap.data(), heap.size(), format, args);
    text = heap.data();
    return true;
}

} // namespace

int Keep_OLI_Caption_With_Next(FILE* file, int lines_after)
{
    if (!file) return -1;
    Lazy_Start();
    // Within a line there is no place for a reserve: the caption is not a line of its own.
    if (OLI_Para_State.state == State_In_Line) return 0;
    // A format change waiting for the next line opens its paragraph first, so that the reserve
    // stands before the caption and not before the end of the paragraph above it.
    if (OLI_Para_State.state == State_Line_Start && Format_Waits() && Chain_Paragraph(file) != 0) return -1;
    OLI_reserveSpaceCM(file, OLI_Caption_Line_CM * (1 + std::max(lines_after, 1)));
    return 0;
}

int Printf_OLI(FILE* file, const char* format, ...)
{
    if (!file || !format) return -1;
    char small[1000];
    std::vector<char> heap;
    const char* text = nullptr;
    va_list args;
    va_start(args, format);
    const bool formatted = Format_Text(heap, small, sizeof small, text, format, args);
    va_end(args);
    if (!formatted) return -1;

    Lazy_Start();
    switch (OLI_Para_State.state) {
    case State_Closed:
        if (Begin_Paragraph(file) != 0) return -1;
        break;
    case State_Line_Start:
    case State_In_Line:
        if (Format_Waits() && Chain_Paragraph(file) != 0) return -1;
        break;
    default:
        return -1;
    }
    return Write_Text(file, text);
}

int End_OLI_Paragraph(FILE* file)
{
    if (OLI_Para_State.state == State_Uninit) {
        Lazy_Start();
        OLI_Para_State.change_counter = 1;
        return -1;
    }
    if (OLI_Para_State.state == State_Closed || !file) {
        Reset_Next_Format();
        return -1;
    }
    bool ok = OLI_Para_State.state != State_In_Line || Put_Text(file, "\n");
    ok = ok && Write_Trailer(file, false, OLI_Para_State.next.space_before) && Put_Text(file, "-1\n");
    Reset_Next_Format();
    OLI_Para_State.state = State_Closed;
    return ok ? 0 : -1;
}

int Write_OLI_Para_Header(FILE* file, const OLI_Para_Format_Record* format, int with_opening)
{
    if (!file) return -1;
    const OLI_Para_Format_Record& f = format ? *format : OLI_Para_Default_Format;
    const int flags = Header_Flags(f);
    if (with_opening && !Put_Text(file, "\n#SHOWPARA\n")) return -1;
    if (!Put(file, "0x%x\n", flags)) return -1;
    if ((flags & Flag_First_Hook) && !f.first_hook(file, f.hook_data)) return -1;
    if ((flags & Flag_Second_Hook) && !f.second_hook(file, f.hook_data)) return -1;
    if (!Put(file, "%d\n", f.style)) return -1;
    if ((flags & Flag_Space) && !Put(file, "%d %.6g\n", Get_OLI_Unit_Code(f.space_unit), f.space_before)) return -1;
    if ((flags & Flag_Indents)
        && !Put(file, "%d %.6g %d %.6g\n", Get_OLI_Unit_Code(f.left_indent_unit), f.left_indent,
                Get_OLI_Unit_Code(f.second_indent_unit), f.second_indent))
        return -1;
    if ((flags & Flag_Tabs) && !f.tab_writer(file, f.hook_data)) return -1;
    if ((flags & Flag_Line_Spacing) && !Put(file, "%.6g\n", f.line_spacing)) return -1;
    if ((flags & Flag_Second_Space)
        && !Put(file, "%d %.6g\n", Get_OLI_Unit_Code(f.second_space_unit), f.second_space))
        return -1;
    if ((flags & Flag_Int_Pair) && !Put(file, "%d %d\n", f.int_pair[0], f.int_pair[1])) return -1;
    return 0;
}

int Write_OLI_Para_Tabs(FILE* file, void*)
{
    const int count = OLI_Para_State.tab_count;
    if (count < 0) {
        if (!Put(file, "0x%x\n", 2)) return 0;
        return Put(file, "%d %.6g\n", Get_OLI_Unit_Code(OLI_Para_State.tab_kinds[0]), OLI_Para_State.tab_positions[0])
                   ? 1 : 0;
    }
    if (!Put(file, "0x%x %d\n", 0, count)) return 0;
    for (int i = 0; i < count; ++i)
        if (!Put(file, "%d %.6g\n", Get_OLI_Unit_Code(OLI_Para_State.tab_kinds[i]), OLI_Para_State.tab_positions[i]))
            return 0;
    return 1;
}

void Reset_OLI_Para_Format()
{
    if (OLI_Para_State.state == State_Uninit) {
        Lazy_Start();
        OLI_Para_State.change_counter = 1;
        return;
    }
    Reset_Next_Format();
}

void Set_OLI_Para_Style(int style)
{
    Next_Format().style = style;
}

int Get_OLI_Para_Style()
{
    return Next_Format().style;
}

void Add_OLI_Para_Space(double cm)
{
    Next_Format().space_before += cm;
}

void Set_OLI_Para_Indent(double cm)
{
    Next_Format().left_indent = cm;
}

double Get_OLI_Para_Indent()
{
    return Next_Format().left_indent;
}

void Add_OLI_Para_Indent(double cm)
{
    Next_Format().left_indent += cm;
}

void Set_OLI_Para_Second_Indent(double value)
{
    Next_Format().second_indent = value;
}

double Get_OLI_Para_Second_Indent()
{
    return Next_Format().second_indent;
}

void Set_OLI_Para_Second_Space(double value)
{
    Next_Format().second_space = value;
}

double Get_OLI_Para_Second_Space()
{
    return Next_Format().second_space;
}

void Set_OLI_Para_Line_Spacing(double value)
{
    Next_Format().line_spacing = value;
}

double Get_OLI_Para_Line_Spacing()
{
    return Next_Format().line_spacing;
}

void Set_OLI_Para_Flag_Bits(int bits)
{
    OLI_Para_Format_Record& next = Next_Format();
    next.flags = (next.flags & ~Caller_Flag_Bits) | (bits & Caller_Flag_Bits);
}

void Set_OLI_Open_Para_Flag()
{
    Lazy_Start();
    OLI_Para_State.open.flags |= Trailer_Open_Mark;
}

int Clear_OLI_Para_Tabs()
{
    const int previous = OLI_Para_State.tab_count;
    if (previous != 0) {
        OLI_Para_State.tab_count = 0;
        Install_Tab_Writer();
    }
    return previous;
}

int Set_OLI_Para_Tabs(int kind, const int* kinds, const double* positions, int n)
{
    if (n <= 0 || !positions) return Clear_OLI_Para_Tabs();
    n = std::min(n, OLI_Max_Tabs);
    OLI_Para_State.tab_count = n;
    for (int i = 0; i < n; ++i) {
        OLI_Para_State.tab_positions[i] = positions[i];
        OLI_Para_State.tab_kinds[i] = kinds ? kinds[i] : kind;
    }
    Install_Tab_Writer();
    return n;
}

int Set_OLI_Para_Single_Tab(int kind, double position)
{
    if (!(position > 0.0)) return Clear_OLI_Para_Tabs();
    OLI_Para_State.tab_count = -1;
    OLI_Para_State.tab_positions[0] = position;
    OLI_Para_State.tab_kinds[0] = kind;
    Install_Tab_Writer();
    return kind;
}

void Init_ZEB_Stdio()
{
    Set_ZEB_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

// Relation signs of a proof a <= b or a >= b, compared in single precision so that values
// differing only beyond it count as equal. 0xF3 and 0xF2 are the list font's <= and >=.
const char* Get_Relation_Sign_LE(float a, float b)
{
    if (a < b) return "<";
    if (a == b) return SYM_LE;
    return ">";
}

const char* Get_Relation_Sign_GE(float a, float b)
{
    if (a > b) return ">";
    if (a == b) return SYM_GE;
    return "<";
}

const char* Get_Printed_Sign_LE(double a, int a_decimals, double b, int b_decimals)
{
    const int order = Compare_Printed_Values(a, a_decimals, b, b_decimals);
    return order < 0 ? "<" : order == 0 ? SYM_LE : ">";
}

const char* Get_Printed_Sign_GE(double a, int a_decimals, double b, int b_decimals)
{
    const int order = Compare_Printed_Values(a, a_decimals, b, b_decimals);
    return order > 0 ? ">" : order == 0 ? SYM_GE : "<";
}

namespace {

// side: the order of the figures that reads "beyond" (1: a above b, -1: a below b). The figures
// must not say other than the check decided: beyond, they part on that side; within, they do not
// stand on it. From the decimals given, the first figures that say it: those in the order of the
// values (Get_Printed_Pair), else those at the decimals reached. Where the values lie as the check
// decided, no other decimals show more than the finer of the two. Where they do not, each figure
// takes the same number of decimals more (beyond: figures that print alike part) or fewer (within
// by the check's tolerance, as a check held by a tolerance: 14.008 against 14.00 prints 14.0
// against 14.0, not 14.01 > 14.00); where none help, the figures keep their decimals.
Printed_Check Get_Decided_Check(double a, int a_decimals, double b, int b_decimals, bool beyond, int side)
{
    const auto decided = [&](int order) { return beyond ? order == side : order != side; };
    const bool values_beyond = (a - b) * side > 0.0;
    const int step = beyond ? 1 : -1;
    for (int d_a = a_decimals, d_b = b_decimals;
         std::min(d_a, d_b) >= 0 && std::max(d_a, d_b) <= MOST_PRINTED_DECIMALS; d_a += step, d_b += step) {
        const Printed_Pair pair = Get_Printed_Pair(a, d_a, b, d_b);
        if (decided(pair.order)) return {pair.a_decimals, pair.b_decimals, ""};
        if (decided(Compare_Printed_Values(a, d_a, b, d_b))) return {d_a, d_b, ""};
        if (!values_beyond) break;
    }
    return {a_decimals, b_decimals, ""};
}

}  // namespace

Printed_Check Get_Printed_Check_LE(double a, int a_decimals, double b, int b_decimals, bool beyond)
{
    Printed_Check c = Get_Decided_Check(a, a_decimals, b, b_decimals, beyond, 1);
    c.sign = Get_Printed_Sign_LE(a, c.a_decimals, b, c.b_decimals);
    return c;
}

Printed_Check Get_Printed_Check_GE(double a, int a_decimals, double b, int b_decimals, bool beyond)
{
    Printed_Check c = Get_Decided_Check(a, a_decimals, b, b_decimals, beyond, -1);
    c.sign = Get_Printed_Sign_GE(a, c.a_decimals, b, c.b_decimals);
    return c;
}

int Get_Shown_Decimals(double value, int least)
{
    constexpr int given_most = 6;
    int decimals = least;
    while (decimals < given_most && Compare_Printed_Values(value, decimals, value, given_most) != 0) ++decimals;
    return decimals;
}

const char* Format_Static_String(const char* format, ...)
{
    static char buffer[100];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n > 99) buffer[0] = '\0';
    return buffer;
}

namespace {

// Code page 850 to Windows-1252. The control bytes 0x0F, 0x14 and 0x15 show as the signs
// their glyphs carry; box drawing and shading, which Windows-1252 lacks, become + - and the
// broken bar, the double low line '_', the dotless i 'i', and the no-break space 0xFF a blank.
const std::array<unsigned char, 256> CP850_To_ANSI = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA4,
    0x10, 0x11, 0x12, 0x13, 0xB6, 0xA7, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x2B, 0x2B, 0x2B, 0xA6, 0x2B, 0xC1, 0xC2, 0xC0, 0xA9, 0x2B, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x2B, 0x2B, 0xA6, 0xCC, 0x2B,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x2B, 0x20,
};

// Length of the escape at p: "\xCE" and one character, or a brace group up to its "}";
// a group that meets a line feed first ends before it, so the line feed stays.
size_t Escape_Span(const char* p)
{
    if (p[1] == '\0') return 1;
    if (p[1] != '{') return 2;
    size_t k = 2;
    while (p[k] && p[k] != '}' && p[k] != '\n') ++k;
    return p[k] == '}' ? k + 1 : k;
}

} // namespace

void Strip_OLI_Escapes(char* text, int strip, int to_ansi)
{
    if (!text) return;
    if (strip) {
        char* out = text;
        for (const char* p = text; *p;) {
            if (static_cast<unsigned char>(*p) == 0xCE) {
                p += Escape_Span(p);
                continue;
            }
            *out++ = *p++;
        }
        *out = '\0';
    }
    if (to_ansi)
        for (char* p = text; *p; ++p)
            *p = static_cast<char>(CP850_To_ANSI[static_cast<unsigned char>(*p)]);
}
