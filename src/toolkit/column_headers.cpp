// Column headers and legend: columns placed from left to right, their symbols centred over each
// column in bold with the index as a subscript, unit lines in grey and the rule below.
#include "toolkit/column_headers.h"
#include "toolkit/model_view.h"
#include "toolkit/labels.h"
#include "toolkit/view_lines.h"

#include "base/basic_tools.h"
#include "gui/px.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Lays out table headers from an array of column records and draws them above a base line y.
// Adding a column fixes its x from the widths and gaps already in the set, so columns go in from
// left to right and before drawing; a width changed later does not move the columns behind it.
// Drawing works through the current text colour and font flags, which the version taking a set
// puts back and the two others leave changed.
const int Column_Start = 8;  // the first column's x after the set's start

// Cuts the text to size - 1 bytes and ends it with a zero, so index[10] keeps nine; a null pointer
// gives an empty field, which the drawing code treats as absent.
void Copy_Text(char *to, const char *from, std::size_t size) { std::snprintf(to, size, "%s", from ? from : ""); }

// The symbols (and unit lines) of the columns, centred at x_of(column) + width / 2.
template <typename Centre_Of>
void Add_Symbols(int count, const Column_Header_Record *columns, int symbol_y, bool two_lines, int y,
                 Centre_Of centre_of)
{
    Set_Text_Font_Flags(TOOLKIT_FONT_NORMAL | TOOLKIT_FONT_BOLD);
    Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    for (int i = 0; i < count; ++i) {
        const Column_Header_Record &c = columns[i];
        const int centre = centre_of(c);
        if (c.index[0] != '\0')
            Add_Aligned_Text_With_Small_Text_Unchecked(centre, symbol_y, c.symbol, c.index, 2, 4, &Toolkit_Always_Active);
        else
            Add_Aligned_Text(centre, symbol_y, c.symbol, 2, 4, &Toolkit_Always_Active);
    }
    if (!two_lines)
        return;
    Set_Text_Font_Flags(TOOLKIT_FONT_NORMAL);
    Set_Text_Colour(Nearest_Color_Index(160, 160, 164));
    for (int i = 0; i < count; ++i)
        Add_Aligned_Text(centre_of(columns[i]), y - 15, columns[i].unit_line, 2, 4, &Toolkit_Always_Active);
}

void Add_Rule(int x1, int x2, int y)
{
    Set_Lines_Enabled(1);
    Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Add_Transformed_Line(x1, y - 9, x2, y - 9);
}

} // namespace

Column_Header_Record *Add_Column_Header(Column_Set_Record *set, const char *description, const char *symbol,
                                        const char *index, const char *unit_line, int value, int width, int gap)
{
    Column_Header_Record &c = set->columns[set->count];
    Copy_Text(c.description, description, sizeof c.description);
    Copy_Text(c.symbol, symbol, sizeof c.symbol);
    Copy_Text(c.index, index, sizeof c.index);
    Copy_Text(c.unit_line, unit_line, sizeof c.unit_line);
    c.value = value;
    // Taken before count goes up, so the sum covers the earlier columns alone: with start_x 0, a
    // first column of width 40 and gap 5 gets x = 8, the next one 53.
    c.x = Get_Column_Set_Width(set);
    c.width = width;
    c.gap = gap;
    ++set->count;
    return &c;
}

int Get_Column_Set_Width(const Column_Set_Record *set)
{
    int width = set->start_x + Column_Start;
    for (int i = 0; i < set->count; ++i)
        width += set->columns[i].width + set->columns[i].gap;
    return width;
}

void Free_Column_Set(Column_Set_Record *set)
{
    set->count = 0;
    Free_Counted_Mem(&set->columns);
}

void Add_Column_Headers(int x, int y, const Column_Set_Record *set)
{
    const int colour = Text_Colour, flags = Text_Font_Flags;
    bool two_lines = false;
    // One unit line in any column lifts all symbols from y - 16 to y - 31, so they stay level with
    // each other.
    for (int i = 0; i < set->count; ++i)
        two_lines = two_lines || set->columns[i].unit_line[0] != '\0';
    Add_Symbols(set->count, set->columns, two_lines ? y - 31 : y - 16, two_lines, y,
                [x](const Column_Header_Record &c) { return x - 4 + c.x + Round_To_Pixel(c.width / 2.0); });
    // min_rule_end is compared as an absolute x, not relative to the set: x = 100 and a set width
    // of 88 end the rule at 188, while a min_rule_end of 250 stretches it to 250.
    const int end = x + Get_Column_Set_Width(set);
    Add_Rule(x, std::max(end, set->min_rule_end), y);
    Text_Colour = colour;
    Text_Font_Flags = flags;
}

void Add_Two_Line_Column_Headers(int x, int y, int, int count, const Column_Header_Record *columns)
{
    Add_Symbols(count, columns, y - 31, true, y,
                [x](const Column_Header_Record &c) { return x + c.x + Round_To_Pixel(c.width / 2.0); });
    // Takes the last record as the rightmost column; for an empty array the test avoids reading
    // columns[-1] and the rule gets no length.
    const int end = count > 0 ? x + columns[count - 1].x + columns[count - 1].width + columns[count - 1].gap : x;
    Add_Rule(x, end, y);
    Set_Text_Font_Flags(TOOLKIT_FONT_NORMAL);
    Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
}

void Add_Column_Legend(int x, int y, int count, const Column_Header_Record *columns)
{
    Set_Text_Colour(Nearest_Color_Index(128, 128, 128));
    Set_Text_Font_Flags(TOOLKIT_FONT_NORMAL);
    // The descriptions share one left edge, estimated from the longest symbol: five letters with a
    // two-letter index need 5 * 8 + 2 * 6 + 5 = 57.
    int d = 50;
    for (int i = 0; i < count; ++i)
        if (columns[i].description[0] != '\0')
            d = std::max(d, 8 * static_cast<int>(std::strlen(columns[i].symbol)) +
                                6 * static_cast<int>(std::strlen(columns[i].index)) + 5);
    for (int i = 0; i < count; ++i) {
        const Column_Header_Record &c = columns[i];
        // Skipped before y moves on, so a column without a description leaves no empty row.
        if (c.description[0] == '\0')
            continue;
        if (c.index[0] != '\0')
            Add_Text_With_Small_Text_Unchecked(x, y, c.symbol, c.index, &Toolkit_Always_Active);
        else
            Add_Text_Run_to_View_Area(x, y, c.symbol, &Toolkit_Always_Active);
        Add_Text_Run_to_View_Area(x + d, y, c.description, &Toolkit_Always_Active);
        y += 18;
    }
}
