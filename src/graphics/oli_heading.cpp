// Numbered headings (1., 1.1., 2.3.1. ...) of the output list with their bookmarks, the layout
// state the list's table writers share, and escape-aware text tools of the list module.
#include "graphics/oli_heading.h"

#include "base/basic_tools.h"
#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "graphics/gr_stream.h"
#include "listlayout/oli_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

// Writes numbered headings to the list and keeps the numbering, margins and stored positions its
// other writers use. The Print functions format the text and pass it to Heading_From_Text, which
// handles bookmarks and lets Render_Heading choose between a paragraph and a drawn box by the
// viewer level. Both renderers step the same counters in Heading and, when they print, leave the
// left margin at the heading text, so that what follows is aligned with it. Init_OLI_Headings
// restarts the numbering. The later functions work on texts with escapes: they find open regions,
// replace text inside them and format comparisons.
float OLI_Left_Margin_CM = 0.0f;
float OLI_Right_Margin_CM = 0.0f;
double OLI_Right_Column_CM = 17.0;

namespace {

constexpr int Heading_Text_Size = 255;      // heading texts: at most 254 characters
constexpr int Box_Renderer_Max_Level = 334; // viewer levels up to this draw headings as boxes
constexpr double Line_Height_CM = 0.38;
constexpr double Small_Line_Height_CM = 0.286;
constexpr int Position_Slots = 10;
const char Heading_Escape[] = OLI_ESC "\x40";

struct OLI_Heading_State {
    // Number of levels whose widths make up the number column; a deeper heading raises it.
    int levels = 3;
    std::array<int, OLI_Heading_Max_Levels> kinds{1, 1, 1, 1, 1, 1};
    std::array<double, OLI_Heading_Max_Levels> widths{0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
    std::array<int, OLI_Heading_Max_Levels> counters{};
    int inline_option = 0;
    int plain_option = 0;
    int bookmark_depth = 2;
    int bookmark_close_depth = 3;
    // Level of the last bookmark from Close_Bookmarks_For, -1 before the first.
    int last_bookmarked_level = -1;
    char last_number[100] = "???";
    // 0 while Count_OLI_Heading runs: counters and bookmarks are handled but no text or spacing is
    // written.
    int paragraph_switch = 1;
};

OLI_Heading_State Heading;
double Extra_Left_Margin = 0.0;
int Table_Line_Style = 7;
int Zero_Trim = 0;
std::array<int, Position_Slots> Position_Used{};

double Level_Width(int kind) { return kind == 1 ? 0.28 : 0.48; }

void Apply_Margins(FILE* file)
{
    OLI_setMarginsCM(file, 1, OLI_Left_Margin_CM, OLI_Right_Margin_CM);
}

// Advances the counter of level e (1..6) and clears the deeper ones.
void Step_Counters(int e)
{
    Heading.levels = std::max({Heading.levels, 1, e});
    ++Heading.counters[e - 1];
    for (int i = e; i < OLI_Heading_Max_Levels; ++i) Heading.counters[i] = 0;
}

std::string Number_Text(int e)
{
    std::string number;
    char part[16];
    for (int i = 0; i < e; ++i) {
        std::snprintf(part, sizeof part, "%d.", Heading.counters[i]);
        number += part;
    }
    return number;
}

void Remember_Number(const std::string& number)
{
    std::snprintf(Heading.last_number, sizeof Heading.last_number, "%s", number.c_str());
}

// Width of the number column: the level widths in use plus a gap that narrows with more levels.
double Number_Column_Width()
{
    if (Heading.plain_option || Heading.inline_option) return 0.0;
    double width = 0.0;
    // With the default widths, three levels give 3 * 0.28 + 0.3 = 1.14 cm and four give 4 * 0.28 +
    // 0.2 = 1.32 cm.
    for (int i = 0; i < Heading.levels; ++i) width += Heading.widths[i];
    return width + (Heading.levels == 3 ? 0.3 : Heading.levels == 4 ? 0.2 : 0.35);
}

void Set_Heading_Bookmark(FILE* file, int e, bool bookmarks, int kind, const std::string& text)
{
    if (bookmarks && e <= Heading.bookmark_depth) OLI_setBookmark(file, kind, text.c_str());
}

void Render_Heading_Text(FILE* file, int level, const char* text, bool bookmarks, int kind)
{
    const int e = std::min(level, OLI_Heading_Max_Levels);
    Step_Counters(e);
    const int style = e == 1 ? 5 : 4;
    if (e == 1) Extra_Left_Margin = 0.0;
    if (!file) return;
    // The heading itself starts at the outer margin; the margin left by the heading before would
    // indent it.
    if (Heading.paragraph_switch) {
        OLI_Left_Margin_CM = static_cast<float>(Extra_Left_Margin);
        Apply_Margins(file);
        OLI_setYPositionCM(file, 1, 0.254);
        // Keep a heading from standing alone at the foot of a page.
        OLI_reserveSpaceCM(file, 3.0);
    }
    std::string line = text, bookmark = text;
    if (!Heading.plain_option) {
        const std::string number = Number_Text(e);
        Remember_Number(number);
        // "\xCEt" separates number and text in the column form and goes with the single tab stop
        // set below; the inline form has no column and takes a blank, as the bookmark does.
        line = Heading_Escape + number + (Heading.inline_option ? " " : "\xCEt") + text;
        bookmark = Heading_Escape + number + " " + text;
    }
    // Must follow Step_Counters, which may have raised the number of levels and so widened the
    // column.
    const double column = Number_Column_Width();
    // Comes before the switch is tested, so a heading that is only counted still gets its
    // bookmark.
    Set_Heading_Bookmark(file, e, bookmarks, kind, bookmark);
    if (!Heading.paragraph_switch) return;

    Set_OLI_Para_Style(style);
    if (column > 0.0) Set_OLI_Para_Tabs(17, nullptr, &column, 1);
    if (e == 1) {
        Printf_OLI(file, "\xCEH%s\xCEr\n", line.c_str());
        Add_OLI_Para_Space(0.1);
        End_OLI_Paragraph(file);
        OLI_setYPositionCM(file, 1, 0.1);
    } else {
        Printf_OLI(file, "%s\n", line.c_str());
        End_OLI_Paragraph(file);
    }
    // Text after the heading starts under the heading text.
    OLI_Left_Margin_CM = static_cast<float>(column + Extra_Left_Margin);
    Apply_Margins(file);
}

// One text line of the box renderer; with the bold effect it is written four times, shifted.
void Write_Box_Text(FILE* file, double x, double y, const std::string& text, bool bold)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    const int copies = bold ? 4 : 1;
    for (int k = 0; k < copies; ++k)
        io->fprintf(file, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01 * (k & 1), y + 0.01 * (k >> 1), text.c_str());
}

void Render_Heading_Box(FILE* file, int level, const char* text, bool bookmarks, int kind)
{
    const int e = std::min(level, OLI_Heading_Max_Levels);
    Step_Counters(e);
    const int style = e == 1 ? 5 : 4;
    const double height = e == 1 ? 0.8 : 0.7;
    const double baseline = e == 1 ? 0.2 : 0.1;
    const bool bold = e == 2 || e == 3;
    if (!file) return;
    const double column = Number_Column_Width();
    std::string last_line = text;
    if (Heading.inline_option && !Heading.plain_option) {
        const std::string number = Number_Text(e);
        Remember_Number(number);
        last_line = number + " " + text;
    }
    if (Heading.paragraph_switch) {
        OLI_Left_Margin_CM = 0.0f;
        Apply_Margins(file);
        OLI_reserveSpaceCM(file, 3.0);
        ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
        io->fprintf(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
        io->fprintf(file, "%d\n", -1);
        io->fprintf(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
        io->fprintf(file, " 7 %d\n", style);
        // Plain and inline headings are one text at the left edge; otherwise each number part gets
        // its own x, with 0.28 cm levels at 0, 0.28 and 0.56, and the text starts at the column.
        if (Heading.plain_option || Heading.inline_option) {
            Write_Box_Text(file, 0.0, baseline, last_line, bold);
        } else {
            char part[16];
            for (int i = 0; i < e; ++i) {
                std::snprintf(part, sizeof part, "%d.", Heading.counters[i]);
                Write_Box_Text(file, i * Heading.widths[i], baseline, part, bold);
            }
            Remember_Number(Number_Text(e));
            Write_Box_Text(file, column, baseline, last_line, bold);
        }
        io->fprintf(file, " -1\n");
    }
    Set_Heading_Bookmark(file, e, bookmarks, kind, last_line);
    if (bookmarks && e <= Heading.bookmark_depth) OLI_setBookmark(file, OLI_Bookmark_Box_Follow, "");
    if (!Heading.paragraph_switch) return;
    OLI_setYPositionCM(file, 1, -0.6);
    OLI_Left_Margin_CM = static_cast<float>(column);
    Apply_Margins(file);
}

void Render_Heading(FILE* file, int level, const char* text, bool bookmarks, int kind)
{
    if (Get_GR_Viewer_Level() > Box_Renderer_Max_Level)
        Render_Heading_Text(file, level, text, bookmarks, kind);
    else
        Render_Heading_Box(file, level, text, bookmarks, kind);
}

// Level 0: a bold paragraph in style 4 without number.
void Print_Plain_Heading(FILE* file, const char* text)
{
    const int style = Get_OLI_Para_Style();
    OLI_setYPositionCM(file, 1, 0.114);
    if (style != 4) Set_OLI_Para_Style(4);
    Printf_OLI(file, "\xCEH%s\xCEr\n", text);
    if (style != 4) Set_OLI_Para_Style(style);
    End_OLI_Paragraph(file);
}

// Closes the bookmarks of the levels the outline climbs back over; gives the bookmark kind.
int Close_Bookmarks_For(FILE* file, int level)
{
    // With the default depths the limit is min(2 - 1, 3) = 1, so only level 1 opens and closes
    // bookmarks; deeper headings get fixed ones and leave the last level unchanged.
    const int limit = std::min(Heading.bookmark_depth - 1, Heading.bookmark_close_depth);
    if (level < 1 || level > limit) return OLI_Bookmark_Fixed;
    const int last = Heading.last_bookmarked_level;
    // From level 3 back to level 1 closes 3 - 1 + 1 = 3 bookmarks, a heading of the same level
    // closes 1, and a deeper one closes none because it nests.
    const int closes = last == level ? 1 : last > level ? last - level + 1 : 0;
    for (int i = 0; i < closes; ++i) OLI_setBookmark(file, OLI_Bookmark_Close, nullptr);
    Heading.last_bookmarked_level = level;
    return OLI_Bookmark_Open;
}

int Heading_From_Text(FILE* file, int level, const char* text, bool bookmarks, bool close, int kind)
{
    if (!file || level < 0) return 0;
    // Closing comes before rendering, which sets the new bookmark; the kind found here replaces
    // the caller's.
    if (close) kind = Close_Bookmarks_For(file, level);
    if (level == 0) {
        if (Heading.paragraph_switch) Print_Plain_Heading(file, text);
        return 1;
    }
    Render_Heading(file, level, text, bookmarks, kind);
    if (level == 1 && Heading.paragraph_switch) OLI_setYPositionCM(file, 1, -0.19);
    return 1;
}

void Format_Heading(char* text, const char* format, va_list args)
{
    // A missing format or a formatting error gives an empty heading text; a longer text is cut to
    // 254 characters.
    if (!format || std::vsnprintf(text, Heading_Text_Size, format, args) < 0) text[0] = '\0';
}

// Formats the text and writes the heading; with no file or a negative level nothing is formatted.
int Heading_From_Format(FILE* file, int level, bool bookmarks, bool close, int kind, const char* format,
                        va_list args)
{
    if (!file || level < 0) return 0;
    char text[Heading_Text_Size];
    Format_Heading(text, format, args);
    return Heading_From_Text(file, level, text, bookmarks, close, kind);
}

// Turns a level into an index and pulls stray levels to the ends: 0 gives 0 and 9 gives 5.
int Clamp_Level(int level) { return std::clamp(level, 1, OLI_Heading_Max_Levels) - 1; }

const std::array<int, 11> Chars_Per_Line_By_Style = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

} // namespace

// Bit 0 of options selects the inline form and bit 1 the plain form, so 3 sets both. The bookmark
// depths are kept. A level count below 1 is raised by the first heading.
int Init_OLI_Headings(int levels, int kind, int options)
{
    Heading.counters.fill(0);
    Heading.levels = std::min(levels, OLI_Heading_Max_Levels);
    Heading.kinds.fill(kind);
    Heading.widths.fill(Level_Width(kind));
    Heading.last_bookmarked_level = -1;
    Heading.inline_option = options & 1;
    Heading.plain_option = (options >> 1) & 1;
    return Heading.inline_option;
}

void Set_OLI_Bookmark_Depth(int n) { Heading.bookmark_depth = n; }

void Set_OLI_Bookmark_Close_Depth(int n) { Heading.bookmark_close_depth = n; }

int Print_OLI_Heading(FILE* file, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Heading_From_Format(file, level, true, true, OLI_Bookmark_Fixed, format, args);
    va_end(args);
    return result;
}

// The caller's bookmark kind is used as it is: no bookmarks are closed and the last bookmarked
// level does not change.
int Print_OLI_Heading_Flags(FILE* file, int level, int bookmark_kind, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Heading_From_Format(file, level, true, false, bookmark_kind, format, args);
    va_end(args);
    return result;
}

int Print_OLI_Heading_No_Bookmark(FILE* file, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Heading_From_Format(file, level, false, false, OLI_Bookmark_Fixed, format, args);
    va_end(args);
    return result;
}

int Count_OLI_Heading(FILE* file, int level, const char* format, ...)
{
    char text[Heading_Text_Size];
    va_list args;
    va_start(args, format);
    // Print_OLI_Heading takes no va_list, so the text is formatted first and passed through "%s",
    // which keeps its percent signs.
    Format_Heading(text, format, args);
    va_end(args);
    Heading.paragraph_switch = 0;
    const int result = Print_OLI_Heading(file, level, "%s", text);
    Heading.paragraph_switch = 1;
    return result;
}

void Close_OLI_Bookmarks(FILE* file)
{
    for (int i = 0; i < Heading.last_bookmarked_level; ++i) OLI_setBookmark(file, OLI_Bookmark_Close, nullptr);
}

int Get_OLI_Heading_Counter(int level) { return Heading.counters[Clamp_Level(level)]; }

void Set_OLI_Heading_Counter(int level, int value) { Heading.counters[Clamp_Level(level)] = value; }

void Step_OLI_Heading_Counter(int level) { ++Heading.counters[Clamp_Level(level)]; }

// The array must hold as many entries as there are levels in use. Null keeps the kinds and just
// recomputes the widths.
void Set_OLI_Heading_Kinds(const int* kinds)
{
    for (int i = 0; kinds && i < Heading.levels; ++i) Heading.kinds[i] = kinds[i];
    for (int i = 0; i < OLI_Heading_Max_Levels; ++i) Heading.widths[i] = Level_Width(Heading.kinds[i]);
}

const char* Get_OLI_Heading_Number() { return Heading.last_number; }

void Set_OLI_Headings_Plain() { Heading.plain_option = 1; }

void Clear_OLI_Headings_Plain() { Heading.plain_option = 0; }

void Move_OLI_Lines(FILE* file, double n)
{
    if (file) OLI_setYPositionCM(file, 1, n * Line_Height_CM);
}

void Reserve_OLI_Lines(FILE* file, double n)
{
    if (file) OLI_reserveSpaceCM(file, n * Line_Height_CM);
}

void Reserve_OLI_Small_Lines(FILE* file, double n)
{
    if (file) OLI_reserveSpaceCM(file, n * Small_Line_Height_CM);
}

void Reset_OLI_Y_Position(FILE* file)
{
    if (file) OLI_setYPositionCM(file, 4, 0.0);
}

void Move_OLI_Y_CM(FILE* file, double cm)
{
    if (file) OLI_setYPositionCM(file, 1, cm);
}

void Set_OLI_Left_Margin(FILE* file, double cm)
{
    if (!file) return;
    OLI_Left_Margin_CM = static_cast<float>(cm);
    Apply_Margins(file);
}

void Set_OLI_Right_Margin(FILE* file, double cm)
{
    if (!file) return;
    OLI_Right_Margin_CM = static_cast<float>(cm);
    Apply_Margins(file);
}

double Get_OLI_Left_Margin() { return OLI_Left_Margin_CM; }

double Get_OLI_Right_Margin() { return OLI_Right_Margin_CM; }

double Get_OLI_Right_Column() { return OLI_Right_Column_CM; }

void Set_OLI_Right_Column(double cm) { OLI_Right_Column_CM = cm; }

void Set_OLI_Table_Line_Style(int style) { Table_Line_Style = style; }

int Get_OLI_Table_Line_Style() { return Table_Line_Style; }

int Get_OLI_Chars_Per_Line(int style)
{
    const int c = style >= 0 && style <= 10 ? Chars_Per_Line_By_Style[style] : 96;
    if (OLI_Right_Column_CM == 0.0) return c;
    // Scales the full line by the width left beside the margin: 106 characters, a 17 cm column and
    // a 1.7 cm margin give 106 * 15.3 / 17 = 95.4, rounded to 95.
    return static_cast<int>(std::lround(c * (OLI_Right_Column_CM - OLI_Left_Margin_CM) / OLI_Right_Column_CM));
}

int Get_OLI_Chars_Per_Line_Current() { return Get_OLI_Chars_Per_Line(Table_Line_Style); }

void Set_OLI_Zero_Trim(int on) { Zero_Trim = on; }

int Get_OLI_Zero_Trim() { return Zero_Trim; }

// Takes the lowest free slot and stores the current position in it. The slot stays taken until
// Restore_OLI_Position or one of the Free functions releases it; -1 means none, which the other
// position functions ignore.
int Alloc_OLI_Position_Index(FILE* file)
{
    if (!file) return -1;
    for (int i = 0; i < Position_Slots; ++i) {
        if (Position_Used[i]) continue;
        Position_Used[i] = 1;
        OLI_storeYPosition(file, i);
        return i;
    }
    Print_Console_Message("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

// Goes back and releases the slot, so it works once per allocation; Goto_OLI_Position keeps the
// slot for further jumps.
void Restore_OLI_Position(FILE* file, int index)
{
    if (!file || index < 0 || index >= Position_Slots) return;
    if (Position_Used[index]) OLI_restoreYPosition(file, index);
    Position_Used[index] = 0;
}

void Goto_OLI_Position(FILE* file, int index)
{
    if (!file || index < 0 || index >= Position_Slots) return;
    if (Position_Used[index]) OLI_restoreYPosition(file, index);
}

void Free_OLI_Position_Index(int index)
{
    if (index >= 0 && index < Position_Slots) Position_Used[index] = 0;
}

void Free_OLI_Position_Indices() { Position_Used.fill(0); }

namespace {

const char Format_Reset[] = OLI_RST;

// Start of the last occurrence of needle in text[0, end), or npos.
size_t Last_Before(const std::string& text, const char* needle, size_t end)
{
    const size_t n = std::strlen(needle);
    if (n == 0 || n > end) return std::string::npos;
    // rfind limits where a match starts, so end - n makes it finish by end; the test above keeps
    // the subtraction from wrapping.
    return text.rfind(needle, end - n);
}

// One reset ends all regions at once, so a region is open when its last escape comes after the
// last reset, or when there was no reset.
bool Region_Open(const std::string& text, const char* escape, size_t end)
{
    const size_t opened = Last_Before(text, escape, end);
    if (opened == std::string::npos) return false;
    const size_t closed = Last_Before(text, Format_Reset, end);
    return closed == std::string::npos || opened > closed;
}

// Escapes whose regions a replacement must open again, in the order they are written.
const std::array<const char*, 6> Reopened_Escapes = {OLI_SUB, OLI_SUP, OLI_UNDERLINE,
                                                      OLI_ESC "u", OLI_BOLD, OLI_ESC "s"};

// Compare sign on values rounded to the decimals; 0xF7 (as the int -9) when a is below b
// by no more than the tolerance.
int Compare_Sign(double a, double b, int decimals, double tolerance, bool with_tolerance)
{
    // Both values are rounded first, so 1.004 and 1.001 with 2 decimals compare as equal; the
    // difference is rounded again because subtracting rounded values can leave a binary remainder.
    const double d = Round_To_Decimals(Round_To_Decimals(a, decimals) - Round_To_Decimals(b, decimals), decimals);
    if (std::fabs(d) == 0.0) return '=';
    if (d > 0.0) return '>';
    // With a = 1.00, b = 1.02 and a tolerance of 0.03, 0.02 - 0.03 = -0.01 is not above zero, so
    // the tolerance sign is returned.
    if (with_tolerance && Round_To_Decimals(std::fabs(d) - tolerance, decimals) <= 0.0)
        return static_cast<signed char>(0xF7);
    return '<';
}

} // namespace

// position must point into text: the bytes from text up to it are copied and searched, and an
// escape starting at position does not count.
int Is_In_OLI_Escape(const char* text, const char* escape, const char* position)
{
    if (!text || !escape || !position || position < text) return 0;
    const std::string head(text, static_cast<size_t>(position - text));
    return Region_Open(head, escape, head.size()) ? 1 : 0;
}

int Is_In_OLI_Subscript(const char* text, const char* position)
{
    return Is_In_OLI_Escape(text, "\xCE\\", position);
}

int Is_In_OLI_Superscript(const char* text, const char* position)
{
    return Is_In_OLI_Escape(text, "\xCE/", position);
}

int Is_In_OLI_Underline(const char* text, const char* position)
{
    return Is_In_OLI_Escape(text, "\xCE_", position);
}

int Is_In_OLI_Bold(const char* text, const char* position)
{
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xCE escape.
    return Is_In_OLI_Escape(text, "\xCE" "b", position);
}

int Is_In_OLI_Small_s(const char* text, const char* position)
{
    return Is_In_OLI_Escape(text, "\xCEs", position);
}

// size is the whole buffer with its terminator; a longer result is cut to size - 1 bytes. An empty
// find changes nothing.
void Replace_OLI_Text(char* text, const char* find, const char* replacement, int size)
{
    if (!text || !find || !*find || !replacement || size < 1) return;
    const std::string original(text);
    const size_t n_find = std::strlen(find);
    std::string result;
    size_t from = 0;
    // The search runs in the copy of the old text, so a replacement that contains find is not
    // replaced again.
    for (size_t at = original.find(find); at != std::string::npos; at = original.find(find, from)) {
        result.append(original, from, at - from);
        result += replacement;
        // A replacement ending in "\xCEr" would end the formatting around it: open it again.
        for (const char* escape : Reopened_Escapes)
            if (Region_Open(original, escape, at)) result += escape;
        from = at + n_find;
    }
    result.append(original, from, std::string::npos);
    const size_t n = std::min(result.size(), static_cast<size_t>(size - 1));
    std::memcpy(text, result.data(), n);
    text[n] = '\0';
}

int Get_OLI_Compare_Sign(double a, double b, int decimals, double tolerance)
{
    return Compare_Sign(a, b, decimals, tolerance, true);
}

int Get_OLI_Compare_Sign_Plain(double a, double b, int decimals)
{
    return Compare_Sign(a, b, decimals, 0.0, false);
}

// Returns a static buffer that the next call overwrites. 1.2 and 1.5 with 1 decimal, no tolerance
// and the unit cm give "1.2 cm < 1.5 cm".
const char* Format_OLI_Compare(double a, double b, int decimals, double tolerance, int kind, const char* name,
                               const char* unit)
{
    static char buffer[512];
    char format[160];
    // The unit goes into a format: a percent sign in it must stay a percent sign.
    std::string unit_text = unit ? unit : "";
    // Stepping by 2 passes over both signs of a doubled pair, so an inserted one is not doubled
    // again.
    for (size_t at = unit_text.find('%'); at != std::string::npos; at = unit_text.find('%', at + 2))
        unit_text.insert(at, 1, '%');
    const int sign = Get_OLI_Compare_Sign(a, b, decimals, tolerance) & 0xFF;
    if (unit)
        std::snprintf(format, sizeof format, "%%.%df %.40s %%c %%.%df %.40s", decimals, unit_text.c_str(), decimals,
                      unit_text.c_str());
    else
        std::snprintf(format, sizeof format, "%%.%df %%c %%.%df", decimals, decimals);
    int n = std::snprintf(buffer, sizeof buffer, format, a, sign, b);
    if (!name || n < 0 || n >= static_cast<int>(sizeof buffer)) return buffer;

    const double d = Round_To_Decimals(a - b, decimals);
    bool append = false;
    double value = a;
    // Kinds 2 and 3 append the larger value, kind 4 and the default the smaller one. Each waits
    // for one side: kind 2 appends a when a is above b, kind 3 appends b when a is below b.
    switch (kind) {
    case 3: append = d < 0.0; value = b; break;
    case 4: append = d > 0.0; value = b; break;
    case 2: append = d > 0.0; break;
    default: append = d < 0.0; break;
    }
    if (!append) return buffer;
    std::snprintf(format, sizeof format, "  \x88 %%s = %%.%df %.40s", decimals, unit_text.c_str());
    std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), format, name, value);
    return buffer;
}

// Only trailing blanks are left out of the length; text itself is not changed.
int Get_Trimmed_Length(const char* text)
{
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}
