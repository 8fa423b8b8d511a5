// Framed text blocks of the output list: eleven slots of collected lines, written as a one-cell
// table, paragraph lines or cell rows, or inside a rectangular frame drawn in the list.
#include "graphics/oli_block.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <initializer_list>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "graphics/oli_text.h"
#include "base/stdio_table.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "listlayout/oli_layout.h"

namespace {

// Collects printf lines in numbered slots and writes them to the list later. A slot is opened,
// filled by Printf_OLI_Text_Block and then written by Write_OLI_Text_Block or by one of the Flush
// functions, which draw a frame first; writing closes it again. Counts kept while filling give the
// frame its height and width before any text is written. The slots and the cell positions are
// static and shared by all callers.
constexpr int SLOTS = 11;
constexpr int MAX_LINES = 100;
constexpr int LINE_BYTES = 300;  // a line holds at most 299 characters
constexpr int BLANK_COMPARE = 99;
constexpr double LINE_CM = 0.38;
constexpr double SMALL_LINE_CM = 0.286;
constexpr double BLANK_ROW_CM = 0.19;
constexpr double CHAR_WIDTH_CM = 0.18;

struct Text_Slot {
    int open;
    int layout;  // 1 plain lines, 2 and 3 rows of two or three cells
    // Counted apart from blank_lines because the two differ in height; their sum is the number of
    // used entries in lines.
    int text_lines;
    int blank_lines;
    int widest;
    char lines[MAX_LINES][LINE_BYTES];
};

Text_Slot OLI_Text_Block_Slots[SLOTS];
bool Slots_Created = false;
// One set for all slots: the cell block opened last decides the positions.
double Cell_Positions[3] = {0.0, 50.0, -1.0};
char Blank_Compare[BLANK_COMPARE + 1];

Text_Slot* Slot(int slot)
{
    if (slot < 0 || slot >= SLOTS)
        return nullptr;
    // The setup runs on first use, since a zeroed slot would have layout 0. Is_Blank relies on it
    // too: its callers have all been through Slot first.
    if (!Slots_Created) {
        for (Text_Slot& s : OLI_Text_Block_Slots) {
            s.open = 0;
            s.layout = 1;
        }
        memset(Blank_Compare, ' ', BLANK_COMPARE);
        Blank_Compare[BLANK_COMPARE] = '\0';
        Slots_Created = true;
    }
    return &OLI_Text_Block_Slots[slot];
}

// An empty line counts as blank, and no more than the first 99 characters are compared.
bool Is_Blank(const char* line)
{
    size_t n = strlen(line);
    if (n > BLANK_COMPARE)
        n = BLANK_COMPARE;
    return strncmp(line, Blank_Compare, n) == 0;
}

int Put(FILE* list, const char* format, const char* text)
{
    return Get_ZEB_Stdio()->fprintf(list, format, text) >= 0;
}

void Write_Cell_Rows(Text_Slot& s, FILE* list)
{
    if (s.layout == 2)
        Start_OLI_Value_Rows_2(Cell_Positions[0], Cell_Positions[1]);
    else
        Start_OLI_Value_Rows_3(Cell_Positions[0], Cell_Positions[1], Cell_Positions[2]);
    int n = s.text_lines + s.blank_lines;
    for (int i = 0; i < n; i++) {
        if (Is_Blank(s.lines[i]))
            Add_OLI_Para_Space(BLANK_ROW_CM);
        else
            Printf_OLI_Value_Cell(list, "%s", s.lines[i]);
    }
    End_OLI_Value_Rows(list);
    // Open_OLI_Text_Block leaves the layout alone, so a plain block opened next in this slot
    // depends on this reset.
    s.layout = 1;
}

// One line of a plain block in the given line style; "+" lines continue the line before.
void Write_Styled_Line(FILE* list, int style, const char* line, int* item)
{
    if (Is_Blank(line)) {
        Put(list, "%s", " \n");
        return;
    }
    bool continued = line[0] == '+';
    const char* text = continued ? line + 1 : line;
    char number[32];
    switch (style) {
    case 1:
        Put(list, continued ? "   %s\n" : " \xCE/o\xCEr %s\n", text);
        break;
    case 2:
        if (continued) {
            Put(list, "    %s\n", text);
        } else {
            // Builds a format with the text still to come: item 3 gives "  3 %s". The prefix is
            // four columns wide, like the indent of continued lines, which do not advance the
            // count.
            snprintf(number, sizeof number, " %2d %%s\n", ++*item);
            Put(list, number, text);
        }
        break;
    case 3:
        Put(list, continued ? "     %s !\n" : " >>> %s !\n", text);
        break;
    case 4:
        // A continuation line is written too (without its "+"), as in every other style.
        Print_OLI_Text_Line(list, "%s", text);
        break;
    default:
        Put(list, " %s\n", text);
        break;
    }
}

void Write_Plain_Lines(Text_Slot& s, int style, FILE* list)
{
    // Styles 0 to 3 stand inside one table; other styles are written as lines of the list itself.
    bool table = style >= 0 && style <= 3;
    if (table)
        Put(list, "%s", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    int item = 0;
    int n = s.text_lines + s.blank_lines;
    for (int i = 0; i < n; i++)
        Write_Styled_Line(list, style, s.lines[i], &item);
    if (table)
        Put(list, "%s", "#END_OF_TEXT\n");
}

double Block_Height(const Text_Slot& s, double text_line_cm)
{
    double t = s.text_lines;
    double b = s.blank_lines;
    // Two cells share a row, so a text line counts half: 6 cells at 0.38 cm give (3 + 0.8) * 0.38
    // = 1.444 cm.
    if (s.layout == 2)
        return (t * 0.5 + 0.8) * text_line_cm + b * BLANK_ROW_CM;
    if (s.layout == 3)
        return (t / 3.0 + 0.8) * text_line_cm + b * BLANK_ROW_CM;
    return (t + 0.8) * text_line_cm + b * LINE_CM;
}

void Draw_Frame(FILE* list, double width, double height)
{
    Open_GR_Window_Uniform(list, 0, 0, width, height, 1, 0, nullptr);
    Draw_GR_Rect_Outline(0, 0, width, height);
    if (list != nullptr)
        Put(list, "%s", " -1\n");
}

void Flush_Framed(FILE* list, int slot, double width_cm, double text_line_cm, int style)
{
    Text_Slot* s = Slot(slot);
    if (s == nullptr || !s->open)
        return;
    double height = Block_Height(*s, text_line_cm);
    // A negative width asks for the width of the widest line: in a plain block 50 characters give
    // 50 * 0.18 = 9 cm.
    double width = width_cm < 0 ? s->widest * CHAR_WIDTH_CM : width_cm;
    if (list != nullptr) {
        OLI_reserveSpaceCM(list, height + 0.5);
        // The text follows at the top of the frame: the position before the frame is kept.
        int index = Alloc_OLI_Position_Index(list);
        Draw_Frame(list, width, height);
        // Without a free index the position stays after the frame. Restoring also releases the
        // index.
        if (index >= 0)
            Restore_OLI_Position(list, index);
        OLI_setYPositionCM(list, 1, BLANK_ROW_CM);
    } else {
        Draw_Frame(nullptr, width, height);
    }
    float left = OLI_Left_Margin_CM;
    if (list != nullptr)
        OLI_setMarginsCM(list, 1, left + 0.3, OLI_Right_Margin_CM);
    // Closes the slot even when there is no list, so each flush ends the block.
    Write_OLI_Text_Block(slot, style, list);
    if (list != nullptr)
        OLI_setMarginsCM(list, 1, left, OLI_Right_Margin_CM);
}

}  // namespace

// Opening an open slot again drops its lines by clearing the counts.
void Open_OLI_Text_Block(int slot)
{
    Text_Slot* s = Slot(slot);
    if (s == nullptr)
        return;
    s->open = 1;
    s->text_lines = 0;
    s->blank_lines = 0;
    s->widest = 0;
}

namespace {

// A block of rows of two or three cells: the layout is the number of cell positions.
void Open_Cell_Block(int slot, std::initializer_list<double> x_cm)
{
    Text_Slot* s = Slot(slot);
    if (s == nullptr)
        return;
    Open_OLI_Text_Block(slot);
    s->layout = static_cast<int>(x_cm.size());
    std::copy(x_cm.begin(), x_cm.end(), Cell_Positions);
}

}  // namespace

void Open_OLI_Text_Block_2(int slot, double x1_cm, double x2_cm)
{
    Open_Cell_Block(slot, {x1_cm, x2_cm});
}

void Open_OLI_Text_Block_3(int slot, double x1_cm, double x2_cm, double x3_cm)
{
    Open_Cell_Block(slot, {x1_cm, x2_cm, x3_cm});
}

int Is_OLI_Text_Block_Open(int slot)
{
    if (slot < 0 || slot >= SLOTS || !Slots_Created)
        return 0;
    return OLI_Text_Block_Slots[slot].open;
}

void Printf_OLI_Text_Block(int slot, const char* format, ...)
{
    Text_Slot* s = Slot(slot);
    // The 100 entries hold text and blank lines together; further lines are dropped without a
    // message.
    if (s == nullptr || !s->open || s->text_lines + s->blank_lines > MAX_LINES - 1 || format == nullptr)
        return;
    char text[512];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0)
        return;
    char* line = s->lines[s->text_lines + s->blank_lines];
    size_t length = std::min(strlen(text), static_cast<size_t>(LINE_BYTES - 1));
    memcpy(line, text, length);
    line[length] = '\0';
    // A blank line takes an entry but leaves the width alone, and it must not count as a cell in
    // the row tests below.
    if (Is_Blank(line)) {
        s->blank_lines++;
        return;
    }
    s->text_lines++;
    int width = MT_String_Length(line);
    // In cell rows only the last cell is measured. text_lines already includes this line, so in
    // layout 2 an even count marks the second cell.
    if (s->layout == 1)
        s->widest = std::max(s->widest, width);
    else if (s->layout == 2 && s->text_lines % 2 == 0)
        s->widest = std::max(s->widest, static_cast<int>(width + Cell_Positions[1]));
    else if (s->layout == 3 && s->text_lines % 3 == 0)
        s->widest = std::max(s->widest, static_cast<int>(width + Cell_Positions[2]));
}

// The pointer leads into the slot, whose text changes when the slot is filled again. The index is
// checked against the capacity, so the caller keeps below Count_OLI_Text_Block_Lines.
const char* Get_OLI_Text_Block_Line(int slot, int line)
{
    if (!Is_OLI_Text_Block_Open(slot) || line < 0 || line >= MAX_LINES)
        return "?????";
    return OLI_Text_Block_Slots[slot].lines[line];
}

int Count_OLI_Text_Block_Lines(int slot)
{
    Text_Slot* s = Slot(slot);
    return s == nullptr ? 0 : s->text_lines + s->blank_lines;
}

void Write_OLI_Text_Block(int slot, int line_style, FILE* list)
{
    Text_Slot* s = Slot(slot);
    if (s == nullptr || !s->open)
        return;
    if (list != nullptr) {
        if (s->layout == 2 || s->layout == 3)
            Write_Cell_Rows(*s, list);
        else
            Write_Plain_Lines(*s, line_style, list);
    }
    s->open = 0;
}

void Flush_OLI_Text_Block(FILE* list, int slot, double width_cm)
{
    Flush_Framed(list, slot, width_cm, LINE_CM, 0);
}

void Flush_OLI_Text_Block_B(FILE* list, int slot, double width_cm)
{
    Flush_Framed(list, slot, width_cm, SMALL_LINE_CM, 4);
}
