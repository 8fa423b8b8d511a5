// Multi-line text editor item: layout, caret, selection, keys and clipboard.
// The text is UTF-8, as the program keeps its texts: a typed key (a byte of the sheet font) goes in
// as the UTF-8 of the character it shows, and the caret, the selection, BackSpace, Delete and the
// lines stand between characters, never inside one.
#include "widgets/text_editor.h"
#include "widgets/view_area.h"
#include "gui/desktop_files.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The editor whose item is being edited, null between editings. Set_Current_Editor sets it and
// Free_Text_Editor_State clears it. Get_Editor_Text_Width is also passed around as a plain
// function pointer with no editor argument, so it learns the font from here.
Text_Editor_State *Current_Editor = nullptr;

const int Key_Ctrl_A = 1, Key_Ctrl_C = 3, Key_Ctrl_V = 22, Key_Ctrl_X = 24;

// The bytes of the character at p: a well-formed UTF-8 sequence, else one byte, as the screen reads
// it (a terminated text: a sequence never runs past its end).
int Char_Bytes(const char *p)
{
    unsigned code_point = 0;
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // A malformed byte counts as one character, so a walk by Char_Bytes moves on by at least one
    // byte. The terminator yields 1 as well, so a caller has to test for the text's end before it
    // steps.
    const int n = *u >= 0x80 ? UTF8_Sequence(u, 4, &code_point) : 0;
    return n > 0 ? n : 1;
}

Text_Editor_State *State_Of(View_Area_Item_Record *item)
{
    // The cast is unchecked: it holds only for items whose user2 was set by
    // Add_Text_Editor_to_View_Area. Edit_Text_Editor_Item and Set_View_Item_Editor_Font test the
    // item's type before they come here.
    return item != nullptr ? static_cast<Text_Editor_State *>(item->user2) : nullptr;
}

// Width of n characters from p in the editor's font.
int Width(const Text_Editor_State *s, const char *p, int n)
{
    // Pop_RFont comes first and Push_RFont closes the pair, the order used throughout these
    // functions. A return between the two would leave the editor's font selected.
    Pop_RFont(s->font);
    const int w = Get_Editor_Text_Width(p, n);
    Push_RFont();
    return w;
}

bool Line_End_Char(char c) { return c == '\n' || c == '\0'; }

// Characters of the line that starts at p (its newline included), in the editor's font, which the
// layout has selected.
int Line_Length(const Text_Editor_State *s, const char *p)
{
    // The newline belongs to the line it ends, so the next line starts right behind it: "ab\ncd"
    // gives 2 + 1 = 3. The result is 0 only at the terminator, which Layout tests before it calls.
    const int n = Get_Wrapped_Line_Length(p, s->x2 - s->x1 - EDITOR_WRAP_MARGIN, Get_Editor_Text_Width);
    return n + (p[n] == '\n' ? 1 : 0);
}

void Grow_Line_Table(Text_Editor_State *s)
{
    // Quadruples the table. If the allocation fails, the old table and capacity stay as they are,
    // and Layout sees from the unchanged capacity that it has to stop.
    const int capacity = s->line_capacity * 4;
    auto **table = static_cast<char **>(std::calloc(static_cast<size_t>(capacity), sizeof(char *)));
    if (table == nullptr)
        return;
    std::copy(s->line_starts, s->line_starts + s->line_count, table);
    std::free(s->line_starts);
    s->line_starts = table;
    s->line_capacity = capacity;
}

// Rebuilds the line table from the text's start; a line starting at the terminator is the last.
void Layout(Text_Editor_State *s)
{
    // The entries point into the text, so an insertion or deletion makes them out of date until
    // the next Layout. The terminator gets an entry of its own: "ab" has starts 0 and 2, "ab\n"
    // has 0 and 3, and an empty text has one. With a complete table the last line holding text is
    // therefore line_count - 2, which the scroll limits and the Down key count on.
    s->line_count = 0;
    char *p = s->text;
    Pop_RFont(s->font);
    for (;;) {
        if (s->line_count >= s->line_capacity)
            Grow_Line_Table(s);
        if (s->line_count >= s->line_capacity)
            break;
        s->line_starts[s->line_count++] = p;
        if (*p == '\0')
            break;
        p += Line_Length(s, p);
    }
    Push_RFont();
}

int Caret_Line(const Text_Editor_State *s)
{
    // Takes the last line that starts at or before the caret. A caret exactly on a line start thus
    // belongs to that line and not to the end of the one before, which is why End and the mouse
    // stop short of the next start.
    int line = 0;
    for (int i = 0; i < s->line_count; ++i)
        if (s->line_starts[i] <= s->caret)
            line = i;
    return line;
}

int Line_Chars(const Text_Editor_State *s, int line)
{
    // Counts bytes, not characters, and includes the line's newline. The terminator's own line
    // gives 0.
    if (line + 1 < s->line_count)
        return static_cast<int>(s->line_starts[line + 1] - s->line_starts[line]);
    return static_cast<int>(std::strlen(s->line_starts[line]));
}

void Set_Rect(Text_Editor_State *s, int x1, int y1, int x2, int y2)
{
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
}

void Redraw(Text_Editor_State *s)
{
    Draw_Editor_Text(s->item, s->x1, s->y1, s->x2, s->y2);
}

void Caret_Line_In(Text_Editor_State *s, int colour)
{
    pxFgc(colour);
    pxLine(s->caret_x, s->caret_y - 10, s->caret_x, s->caret_y + 4);
}

void Keep_Caret_In_Text(Text_Editor_State *s)
{
    // The highest place is before the last byte: in "ab\n", length 3, the caret gets to offset 2,
    // in front of the closing newline. The max keeps the upper bound from falling below the text's
    // start when the text is empty, as std::clamp needs ordered bounds. The length must be up to
    // date.
    char *last = s->text + std::max(0, s->length - 1);
    s->caret = std::clamp(s->caret, s->text, last);
}

// The start of the character before p, counted from the text's start, where a character begins.
char *Previous_Char(const Text_Editor_State *s, char *p)
{
    // Walks forward because malformed bytes count as single characters, so only a count from the
    // start finds the same borders as the other walks. For "aü" and p at offset 3, q visits 0 and
    // 1 and the result is 1. At the text's start it returns the start itself.
    char *previous = s->text;
    for (char *q = s->text; q < p; q += Char_Bytes(q))
        previous = q;
    return previous;
}

// Puts one character in at the caret in place of the selection, or refuses it, told once an
// editing, when the file of the text cannot hold it; a full buffer takes nothing more.
void Insert_Character(Text_Editor_State *s, unsigned code_point)
{
    if (code_point == 0)
        return;
    // Refusal is decided before the selection is deleted, so a refused character leaves the
    // selected text in place. A newline skips the code page test.
    if (code_point != '\n' && !Code_Page_Holds_Character(Get_View_Area_Text_Code_Page(), code_point)) {
        if (!s->told_refused)
            Tell_Refused_Character(code_point);
        s->told_refused = 1;
        return;
    }
    if (s->sel_start != s->sel_end)
        Delete_Editor_Selection(s);
    std::string bytes;
    Append_UTF8(&bytes, code_point);
    const int n = static_cast<int>(bytes.size());
    // Tested after the selection is gone, since its deletion brings the length up to date and the
    // freed bytes count as room. The length may reach the capacity with the terminator behind it,
    // so the buffer needs capacity + 1 bytes.
    if (s->length + n > s->capacity)
        return;
    std::memmove(s->caret + n, s->caret, std::strlen(s->caret) + 1);
    std::memcpy(s->caret, bytes.data(), bytes.size());
    s->caret += n;
    s->length += n;
}

void Refresh_Caret(Text_Editor_State *s)
{
    Erase_Editor_Caret(s);
    Show_Editor_Caret_Line(s);
    Draw_Editor_Caret(s);
}

void Paste(Text_Editor_State *s)
{
    // The selection goes before the clipboard is read, so it is removed even when the clipboard
    // has no text.
    Delete_Editor_Selection(s);
    std::vector<char> buffer(EDITOR_CLIPBOARD_MAX + 1, '\0');
    ZEBGetClipboardText(buffer.data(), EDITOR_CLIPBOARD_MAX + 1);
    // A carriage return is a new line, as the Enter key is.
    for (unsigned code_point : Decode_Screen_Text(buffer.data(), EDITOR_CLIPBOARD_MAX)) {
        // Only a completely full buffer ends the pasting. With one byte left, a two-byte "ü" is
        // dropped by Insert_Character, but a following "a" still goes in.
        if (s->length >= s->capacity)
            break;
        Insert_Character(s, code_point == '\r' ? '\n' : code_point);
    }
}

// The selection when there is one, else the character at (none: nothing is deleted).
void Delete_Selection_Or_Char(Text_Editor_State *s, char *at)
{
    if (s->sel_start == s->sel_end) {
        if (at == nullptr)
            return;
        // Makes the single character a selection for a moment, so that BackSpace, Delete and
        // cutting share one way of removing text. A two-byte character goes as a whole.
        s->sel_start = at;
        s->sel_end = at + Char_Bytes(at);
    }
    Delete_Editor_Selection(s);
}

} // namespace

// The buffer stays the caller's: it is edited in place, not copied, and must live as long as the
// item. Only the state and its line table are allocated here.
void Add_Text_Editor_to_View_Area(int number, int x1, int y1, int x2, int y2, char *buffer, int capacity,
                                  int text_colour, int background, int frame_flag, int *active)
{
    View_Area_Record *area = Get_View_Area_Record(number);
    if (area == nullptr || buffer == nullptr)
        return;
    auto *state = static_cast<Text_Editor_State *>(std::calloc(1, sizeof(Text_Editor_State)));
    if (state == nullptr)
        return;
    state->line_capacity = EDITOR_FIRST_LINE_CAPACITY;
    state->line_starts = static_cast<char **>(std::calloc(EDITOR_FIRST_LINE_CAPACITY, sizeof(char *)));
    // The item is appended only once both allocations have succeeded, so a failed one leaves no
    // item without a state in the area.
    View_Area_Item_Record *item = state->line_starts != nullptr ? Append_View_Area_Item(area) : nullptr;
    if (item == nullptr) {
        Free_Text_Editor_State(state);
        return;
    }
    state->font = EDITOR_DEFAULT_FONT;
    state->text_colour = text_colour;
    state->erase_colour = background;
    state->capacity = capacity;
    state->length = static_cast<int>(std::strlen(buffer));
    state->text = buffer;
    state->caret = buffer;
    state->item = item;
    item->type = VIEW_ITEM_TEXT_EDITOR;
    item->x1 = x1;
    item->y1 = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->text = buffer;
    item->colour = text_colour;
    item->aux = background;
    item->extra = frame_flag;
    item->active_flag = active;
    item->user2 = state;
    area->extent_w = std::max(area->extent_w, x2 + 4);
    area->extent_h = std::max(area->extent_h, y2 + 4);
}

void Set_View_Item_Editor_Font(int number, int font)
{
    View_Area_Record *area = Get_View_Area_Record(number);
    // Works on the item added last, so it has to be called right after
    // Add_Text_Editor_to_View_Area, before another item follows.
    if (area == nullptr || area->last_item == nullptr || area->last_item->type != VIEW_ITEM_TEXT_EDITOR)
        return;
    if (Text_Editor_State *s = State_Of(area->last_item))
        s->font = font;
}

void Free_Text_Editor_State(Text_Editor_State *state)
{
    if (state == nullptr)
        return;
    // Cleared before the memory goes, because width measuring would otherwise read the freed
    // state. The text is not freed, as it belongs to the caller.
    if (Current_Editor == state)
        Current_Editor = nullptr;
    std::free(state->line_starts);
    std::free(state);
}

void Set_Current_Editor(View_Area_Item_Record *item, int x1, int y1, int x2, int y2)
{
    Text_Editor_State *s = State_Of(item);
    // Set before Layout runs, since the measuring there takes the font from Current_Editor. A null
    // item, as at the end of an editing, just leaves no current editor.
    Current_Editor = s;
    if (s == nullptr)
        return;
    Set_Rect(s, x1, y1, x2, y2);
    s->erase_colour = item->aux;
    s->text_colour = item->colour;
    s->text = item->text;
    s->item = item;
    // Text pointer, colours and length are taken from the item afresh, so changes the caller made
    // between two editings are picked up.
    s->length = static_cast<int>(std::strlen(s->text));
    s->caret = s->text;
    s->caret_x = 0;
    s->sel_start = s->sel_end = nullptr;
    Layout(s);
}

Text_Editor_State *Get_Current_Editor(void)
{
    return Current_Editor;
}

int Get_Wrapped_Line_Length(const char *p, int wrap_width, int (*width)(const char *text, int n))
{
    // Prefixes grow by whole characters: last is where the character measured last begins, end
    // where it ends.
    int last = 0, end = Char_Bytes(p);
    // The line end is tested first, so the width is not asked for a prefix that runs over the
    // terminator. With the fixed font and a wrap width of 40, five characters take 37 px and six
    // take 45, so "ab cdef" stops with last = 5.
    while (!Line_End_Char(p[last]) && width(p, end) <= wrap_width) {
        last = end;
        end += Char_Bytes(p + end);
    }
    if (Line_End_Char(p[last]))
        return last;
    // Looks back for a blank, which stays on the upper line: "ab cdef" with last = 5 finds it at 2
    // and returns 3. The character that no longer fits counts too, so in "ab cd ef" the blank at 5
    // gives 6. A blank at offset 0 is not taken, as it would make a line of its own.
    for (int k = last; k > 0; --k)
        if (p[k] == ' ')
            return k + 1;
    // Without a blank the line breaks between characters. If not even the first one fits, it still
    // gets a line, so that Layout moves forward.
    return last > 0 ? last : end;
}

int Get_Editor_Text_Width(const char *text, int n)
{
    // The fixed font: 8 px a character (however many bytes of UTF-8 it takes), less the 3 px after
    // the last.
    if (Current_Editor != nullptr && Current_Editor->font == 0) {
        // Counting bytes would make accented text too wide: "für" has 4 bytes but 3 characters, so
        // 8 × 3 - 3 = 21.
        const int chars = static_cast<int>(Decode_Screen_Text(text, n).size());
        return chars > 0 ? 8 * chars - 3 : 0;
    }
    int box[4] = {0, 0, 0, 0};
    Get_Editor_Text_Extent(text, n, box);
    return box[1] - box[0];
}

void Get_Editor_Text_Extent(const char *text, int n, int box[4])
{
    box[0] = box[1] = box[2] = box[3] = 0;
    if (text == nullptr || n <= 0)
        return;
    pxQTxX(text, n, box);
}

void Draw_Editor_Text(View_Area_Item_Record *item, int x1, int y1, int x2, int y2)
{
    Text_Editor_State *s = State_Of(item);
    if (s == nullptr)
        return;
    Set_Rect(s, x1, y1, x2, y2);
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int colour = pxQFgc();
    // Clips to the overlap of the present view and the inside of the frame. The min and max pairs
    // accept the view's corners in either order; the old view is put back at the end.
    pxView(std::max(std::min(vx1, vx2), x1 + 1), std::max(std::min(vy1, vy2), y1 + 1),
           std::min(std::max(vx1, vx2), x2 - 1), std::min(std::max(vy1, vy2), y2 - 1));
    pxFgc(item->aux);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // This is the row offset of the lowest row, not the number of rows: the loop below draws rows
    // 0 to visible_lines, so a value of 5 shows six lines. The scrolling code relies on the same
    // meaning.
    s->visible_lines = (y2 - y1 - 22) / EDITOR_LINE_PITCH;
    // Each drawing rebuilds the line table, which is how the table catches up after the text has
    // changed.
    Layout(s);
    Pop_RFont(s->font);
    const int selection = Nearest_RGB_Color(153, 180, 209);
    for (int i = s->first_line; i < s->line_count; ++i) {
        const int row = i - s->first_line;
        if (row > s->visible_lines)
            break;
        const char *start = s->line_starts[i];
        const int chars = Line_Chars(s, i);
        const char *end = start + chars;
        const int baseline = y1 + EDITOR_FIRST_BASELINE + EDITOR_LINE_PITCH * row;
        // The bar is painted before the text, which it would otherwise cover. Both ends are
        // measured from the line's start; a selection that reaches back to the start or beyond
        // begins at x1 + 8 instead.
        if (s->sel_start != s->sel_end && s->sel_start <= end && start <= s->sel_end) {
            const char *a = std::max<const char *>(start, s->sel_start);
            const char *b = std::min<const char *>(end, s->sel_end);
            const int left = a == start ? x1 + 8 : x1 + EDITOR_TEXT_INDENT + Get_Editor_Text_Width(start, static_cast<int>(a - start)) + 1;
            const int right = x1 + EDITOR_TEXT_INDENT + Get_Editor_Text_Width(start, static_cast<int>(b - start)) + 1;
            pxFgc(selection);
            pxRect(left, baseline - 10, right, baseline + 2);
        }
        if (chars > 0 && start[0] != '\n') {
            const int shown = chars - (start[chars - 1] == '\n' ? 1 : 0);
            pxFgc(s->text_colour);
            pxText(x1 + EDITOR_TEXT_INDENT, baseline, start, shown);
        }
    }
    // The repainting has wiped the caret off the screen. Without this, the next erase would draw a
    // background line across the fresh text. Whoever wants the caret visible must call
    // Draw_Editor_Caret after a redraw.
    s->caret_x = 0;
    Push_RFont();
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

void Erase_Editor_Caret(Text_Editor_State *s)
{
    if (s == nullptr || s->caret_x == 0)
        return;
    Caret_Line_In(s, s->erase_colour);
    s->caret_x = 0;
}

void Draw_Editor_Caret(Text_Editor_State *s)
{
    if (s == nullptr || s->line_count == 0)
        return;
    Erase_Editor_Caret(s);
    const int line = Caret_Line(s);
    if (line < s->first_line || line > s->first_line + s->visible_lines)
        return;
    const char *start = s->line_starts[line];
    int x = s->x1 + EDITOR_TEXT_INDENT;
    if (s->caret != start)
        x += Width(s, start, static_cast<int>(s->caret - start)) + 2;
    s->caret_x = x;
    s->caret_y = s->y1 + EDITOR_FIRST_BASELINE + EDITOR_LINE_PITCH * (line - s->first_line);
    Caret_Line_In(s, Nearest_RGB_Color(0, 0, 255));
}

void Show_Editor_Caret_Line(Text_Editor_State *s)
{
    if (s == nullptr)
        return;
    const int line = Caret_Line(s);
    if (line < s->first_line)
        s->first_line = line;
    else if (line > s->first_line + s->visible_lines)
        s->first_line = line - s->visible_lines;
    Redraw(s);
}

void Set_Editor_Caret_From_Mouse(Text_Editor_State *s, int mouse_x, int mouse_y)
{
    if (s == nullptr || s->line_count == 0)
        return;
    const int line = std::clamp((mouse_y - s->y1 - 7) / EDITOR_LINE_PITCH + s->first_line, 0, s->line_count - 1);
    char *start = s->line_starts[line];
    if (line == s->line_count - 1) {
        // The empty line after the final newline: before that newline.
        s->caret = start > s->text ? start - 1 : start;
        return;
    }
    const int chars = Line_Chars(s, line);
    int k = 0, previous_k = 0, previous = 0;
    // Stops at the first character border right of the mouse and takes the nearer of it and the
    // one before. With borders at 108 and 116, a mouse at 111 goes to 108, while 112 is a tie and
    // goes to 116. On a wrapped line the end itself is avoided, because that place is already the
    // start of the next line.
    for (; k < chars && !Line_End_Char(start[k]); k += Char_Bytes(start + k)) {
        const int boundary = s->x1 + EDITOR_TEXT_INDENT + Width(s, start, k) + 2;
        if (boundary > mouse_x) {
            if (k > 0 && mouse_x - previous < boundary - mouse_x)
                k = previous_k;
            break;
        }
        previous = boundary;
        previous_k = k;
    }
    // Beyond the line's text: before its last character (its newline, or the blank it wraps at).
    s->caret = k < chars ? start + k : Previous_Char(s, start + chars);
}

void Move_Editor_Caret(Text_Editor_State *s, int dx, int dy)
{
    if (s == nullptr)
        return;
    Clear_Editor_Selection(s);
    for (; dx > 0 && *s->caret != '\0'; --dx)
        s->caret += Char_Bytes(s->caret);
    for (; dx < 0 && s->caret > s->text; ++dx)
        s->caret = Previous_Char(s, s->caret);
    Keep_Caret_In_Text(s);
    if (dy != 0) {
        const int i = Caret_Line(s);
        // The table's last entry is the terminator's, so line_count - 2 is the lowest line that
        // Down may leave from.
        if ((dy < 0 && i == 0) || (dy > 0 && i >= s->line_count - 2))
            return;
        // Keeps the caret's column in pixels, not in characters: the walk in the target line stops
        // at the first place whose width + 2 reaches d, or at the line's end.
        const int d = Width(s, s->line_starts[i], static_cast<int>(s->caret - s->line_starts[i]));
        const int target = std::clamp(i + dy, 0, s->line_count - 1);
        char *start = s->line_starts[target];
        char *next = target + 1 < s->line_count ? s->line_starts[target + 1] : nullptr;
        char *p = start;
        while (!Line_End_Char(*p) && (next == nullptr || p < next) &&
               Width(s, start, static_cast<int>(p - start)) + 2 < d)
            p += Char_Bytes(p);
        s->caret = p;
    }
    Keep_Caret_In_Text(s);
    Refresh_Caret(s);
}

// Changes the text, the caret and the length only. The line table and the screen follow with the
// caller's next Redraw.
void Insert_Editor_Char(Text_Editor_State *s, int character)
{
    if (s == nullptr)
        return;
    // Typed or picked: Enter is a new line, any other key the sheet font's character.
    Insert_Character(s, character == 13 ? '\n' : Screen_Byte_Code_Point(static_cast<unsigned char>(character)));
}

void Delete_Editor_Selection(Text_Editor_State *s)
{
    if (s == nullptr || s->sel_start == s->sel_end)
        return;
    const size_t removed = static_cast<size_t>(s->sel_end - s->sel_start);
    const size_t tail = std::strlen(s->sel_end);
    // Moves the tail with its terminator and then clears the freed bytes. In "abcdef" without
    // "bc", "def" goes to offset 1, the terminator to 4, and offsets 5 and 6 are set to zero. The
    // selection must have its start before its end, or the sizes are wrong.
    std::memmove(s->sel_start, s->sel_end, tail + 1);
    std::memset(s->sel_start + tail + 1, 0, removed);
    s->caret = s->sel_start;
    s->sel_start = s->sel_end = nullptr;
    Erase_Editor_Caret(s);
    // The selection pointers are already cleared, so no bar is drawn, and the table is rebuilt
    // before Show_Editor_Caret_Line searches it.
    Redraw(s);
    Show_Editor_Caret_Line(s);
    Draw_Editor_Caret(s);
    s->length = static_cast<int>(std::strlen(s->text));
}

void Clear_Editor_Selection(Text_Editor_State *s)
{
    if (s != nullptr)
        s->sel_start = s->sel_end = nullptr;
}

void Copy_Text_Range_to_Clipboard(const char *start, const char *end)
{
    // An empty selection leaves the clipboard's present content alone. The copy below is needed
    // because the range has no terminator of its own.
    if (start == nullptr || end == nullptr || end <= start)
        return;
    ZEBSetClipboardText(std::string(start, end).c_str());
}

void Draw_Editor_Scroll_Marks(Text_Editor_State *s)
{
    if (s == nullptr)
        return;
    const int colour = pxQFgc();
    if (s->capacity > 0) {
        pxFgc(Nearest_RGB_Color(255, 140, 140));
        // The share of the buffer in use, computed in double because an integer division would
        // give 0 until the buffer is full. 500 of 1000 bytes in a width of 207 gives 100 px.
        const int fill = static_cast<int>(static_cast<double>(s->length) / s->capacity * (s->x2 - s->x1 - 7));
        pxRect(s->x1 + 2, s->y2 - 3, s->x1 + 2 + fill, s->y2 - 2);
    }
    // More than one line is required because line_count - 1 is the divisor. With h = 200, 21
    // entries, first_line 5 and visible_lines 9, the mark runs from 50 to 150.
    if (s->visible_lines < s->line_count && s->line_count > 1) {
        const double h = s->y2 - s->y1 - 4;
        const double lines = s->line_count - 1;
        pxFgc(Nearest_RGB_Color(88, 199, 143));
        pxRect(s->x2 - 3, s->y1 + 2 + static_cast<int>(h * s->first_line / lines), s->x2 - 2,
               s->y1 + 2 + static_cast<int>((s->visible_lines + s->first_line + 1) / lines * h));
    }
    pxFgc(colour);
}

void Handle_Editor_Key(Text_Editor_State *s, int key)
{
    if (s == nullptr)
        return;
    char *last = s->text + std::max(0, s->length - 1);
    // Shift with Home, End and the arrows moves the caret as the key alone does.
    key = Unshifted_Key(key);
    // Branches that return have done their own drawing; those that break go through the common
    // redraw at the end.
    switch (key) {
    case Key_Ctrl_A:
        s->sel_start = s->text;
        // Ends before the last byte, so the closing newline stays outside the selection and
        // survives a cut.
        s->sel_end = last;
        s->caret = s->sel_end;
        Redraw(s);
        Draw_Editor_Caret(s);
        return;
    case Key_Ctrl_C:
        Copy_Text_Range_to_Clipboard(s->sel_start, s->sel_end);
        return;
    case Key_Ctrl_X:
        Copy_Text_Range_to_Clipboard(s->sel_start, s->sel_end);
        Delete_Editor_Selection(s);
        return;
    case Key_Ctrl_V:
        Paste(s);
        break;
    case ZEB_KEY_LEFT: Move_Editor_Caret(s, -1, 0); return;
    case ZEB_KEY_RIGHT: Move_Editor_Caret(s, 1, 0); return;
    case ZEB_KEY_UP: Move_Editor_Caret(s, 0, -1); return;
    case ZEB_KEY_DOWN: Move_Editor_Caret(s, 0, 1); return;
    case ZEB_KEY_PGUP: Move_Editor_Caret(s, 0, -s->visible_lines); return;
    case ZEB_KEY_PGDN: Move_Editor_Caret(s, 0, s->visible_lines); return;
    case ZEB_KEY_HOME:
    case ZEB_KEY_END: {
        Clear_Editor_Selection(s);
        const int line = Caret_Line(s);
        char *start = s->line_starts[line];
        if (key == ZEB_KEY_HOME || line == s->line_count - 1)
            s->caret = start;
        else
            s->caret = Previous_Char(s, start + Line_Chars(s, line));
        Keep_Caret_In_Text(s);
        Show_Editor_Caret_Line(s);
        Draw_Editor_Caret(s);
        return;
    }
    case ZEB_KEY_CTRL_HOME:
    case ZEB_KEY_CTRL_END:
        Clear_Editor_Selection(s);
        s->caret = key == ZEB_KEY_CTRL_HOME ? s->text : last;
        Show_Editor_Caret_Line(s);
        Draw_Editor_Caret(s);
        return;
    case ZEB_KEY_BS:
        Delete_Selection_Or_Char(s, s->caret > s->text ? Previous_Char(s, s->caret) : nullptr);
        break;
    case ZEB_KEY_DEL:
        // Delete alone does nothing at the last place, so it cannot take away the closing newline.
        Delete_Selection_Or_Char(s, s->caret < last ? s->caret : nullptr);
        break;
    case ZEB_KEY_F1:
        // The help of the sheet the editor is on; the editing goes on where it was.
        Show_Sheet_Help();
        break;
    default:
        if (key == ZEB_KEY_ENTER || (key >= 32 && key <= 255))
            Insert_Editor_Char(s, key);
        break;
    }
    // The order matters: Redraw rebuilds the line table, Show_Editor_Caret_Line uses it to scroll
    // and redraws, and the caret comes last because each redraw wipes it.
    Redraw(s);
    Show_Editor_Caret_Line(s);
    Draw_Editor_Caret(s);
}

namespace {

bool Inside(const Text_Editor_State *s, int x, int y)
{
    return x >= s->x1 && x <= s->x2 && y >= s->y1 && y <= s->y2;
}

// A press inside the editor: the caret goes there; dragging selects, scrolling at the edges.
void Select_By_Drag(Text_Editor_State *s, int press_x, int press_y)
{
    Erase_Editor_Caret(s);
    Set_Editor_Caret_From_Mouse(s, press_x, press_y);
    Draw_Editor_Caret(s);
    char *anchor = s->caret;
    bool dragged = false;
    ZEB_Message message;
    InitZEBMessage(&message);
    // The timer lets the loop run on while the mouse rests beyond an edge, so the scrolling
    // continues without movement.
    message.wait_ms = 50;
    for (;;) {
        const int kind = GetZEBMessage(ZEB_MSG_TIMER | ZEB_MSG_MOVE | ZEB_MSG_LEFT_UP, &message);
        if (kind == ZEB_MSG_LEFT_UP || kind == ZEB_MSG_SYSTEM)
            break;
        const int x = message.x, y = message.y;
        // Up to 5 px in both directions still counts as a click. Once passed, the threshold no
        // longer applies, so a drag may return to where it began.
        if (!dragged && std::abs(x - press_x) <= 5 && std::abs(y - press_y) <= 5)
            continue;
        dragged = true;
        // Scrolls down only until the last text line, line_count - 2, is in the lowest row. It
        // comes before the caret is placed, since the mouse position is read against first_line.
        if (y >= s->y2 && s->first_line + s->visible_lines < s->line_count - 2) {
            ++s->first_line;
            Redraw(s);
            ZEBSleep(50);
        } else if (y <= s->y1 && s->first_line > 0) {
            --s->first_line;
            Redraw(s);
            ZEBSleep(50);
        }
        Set_Editor_Caret_From_Mouse(s, x, y);
        if (s->caret != anchor) {
            // Dragging backwards puts the caret before the anchor, so the two are ordered here;
            // drawing and deleting expect the start first.
            s->sel_start = std::min(anchor, s->caret);
            s->sel_end = std::max(anchor, s->caret);
            Redraw(s);
            Draw_Editor_Caret(s);
        }
    }
    if (!dragged || s->sel_start == s->sel_end)
        Clear_Editor_Selection(s);
}

} // namespace

// The context menu's action: a special character chosen by the user goes into the current editor
// (none chosen: nothing).
void Insert_Special_Character(void)
{
    // A menu action has no arguments, so the editor comes from Current_Editor. The menu branch of
    // Edit_Text_Editor_Item redraws afterwards.
    Text_Editor_State *s = Get_Current_Editor();
    if (s == nullptr)
        return;
    const int character = Get_UserSelected_SpecialCharacter();
    if (character < 0)
        return;
    Erase_Editor_Caret(s);
    Insert_Editor_Char(s, character);
}

// Runs the whole editing in its own message loop and returns 0 when it is over: after a press
// outside or a system message. The view and the font are changed at the start, so both must be put
// back on the way out.
int Edit_Text_Editor_Item(View_Area_Item_Record *item, int area_x1, int area_y1, int area_x2, int area_y2, int x1,
                          int y1, int x2, int y2)
{
    if (item == nullptr || item->type != VIEW_ITEM_TEXT_EDITOR || State_Of(item) == nullptr)
        return 0;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(std::max(area_x1, x1), std::max(area_y1, y1), std::min(area_x2, x2), std::min(area_y2, y2));
    Set_Current_Editor(item, x1, y1, x2, y2);
    Text_Editor_State *s = Get_Current_Editor();
    s->told_refused = 0;
    Pop_RFont(s->font);
    Redraw(s);
    Set_Editor_Caret_From_Mouse(s, M_XPOS, M_YPOS);
    Draw_Editor_Caret(s);
    Draw_Editor_Scroll_Marks(s);
    ZEB_Message message;
    InitZEBMessage(&message);
    // Takes the release of the press that opened the editor, before the loop starts.
    GetZEBMessage(ZEB_MSG_LEFT_UP, &message);

    for (;;) {
        const int kind = GetZEBMessage(ZEB_MSG_KEY | ZEB_MSG_WHEEL | ZEB_MSG_RIGHT_DOWN | ZEB_MSG_LEFT_DOWN, &message);
        if (kind == ZEB_MSG_SYSTEM)
            break;
        if (M_SCROLL != 0) {
            if (M_SCROLL < 0 && s->first_line + s->visible_lines < s->line_count - 2) {
                ++s->first_line;
                // The caret moves along with the wheel, because Move_Editor_Caret scrolls to the
                // caret's line and would pull the view back if the caret stayed behind.
                Move_Editor_Caret(s, 0, 1);
            } else if (M_SCROLL > 0 && s->first_line > 0) {
                --s->first_line;
                Move_Editor_Caret(s, 0, -1);
            }
            Redraw(s);
            Draw_Editor_Caret(s);
            // The wheel is tested before the message kind, so a value left standing would scroll
            // again at the next message, whatever it was.
            M_SCROLL = 0;
        } else if (kind == ZEB_MSG_LEFT_DOWN) {
            // A click outside ends the editing and is then the sheet's: one click on a button
            // beside the editor presses it.
            if (!Inside(s, message.x, message.y)) {
                Give_Back_ZEB_Press(&message);
                break;
            }
            Select_By_Drag(s, message.x, message.y);
        } else if (kind == ZEB_MSG_RIGHT_DOWN) {
            Menue_Entry entry = {"Sonderzeichen", "_SPEC", 1, Insert_Special_Character, nullptr};
            Menue_Record menu = {13, 1, &entry};
            Menue_Manager(&menu);
            Redraw(s);
            Show_Editor_Caret_Line(s);
            Draw_Editor_Caret(s);
        } else if (kind == ZEB_MSG_KEY) {
            Handle_Editor_Key(s, message.key);
        }
        // Drawn again after each message, as the marks lie inside the area that a redraw fills.
        Draw_Editor_Scroll_Marks(s);
    }

    Erase_Editor_Caret(s);
    // The item is left showing its top, without caret or selection.
    s->first_line = 0;
    Clear_Editor_Selection(s);
    Redraw(s);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    // Comes after the last Redraw, which still needs Current_Editor to measure the text.
    Set_Current_Editor(nullptr, 0, 0, 0, 0);
    return 0;
}
