// The in-place field editors: one line of text in the fixed font (8 px a character) in a white
// box, with a caret; numbers are edited as text and read back with a decimal comma or point.
// What a field cannot take is refused with a message, never dropped without a word.
// A field holds characters, one code point for each character it shows: the caller's text (UTF-8,
// where a byte outside UTF-8 is one of the sheet font) is decoded once when the field opens and
// written back as UTF-8 once when it is left, so that the caret, a click, the mark, BackSpace,
// Delete, the clipboard and the length all count characters, never the bytes that hold them.
#include "text/cp850.h"
#include "text/value_range.h"
#include "gui/desktop_files.h"
#include "gui/input_internal.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

int LAST_SHEET_EDIT_KEY = 0;

namespace {

int Scroll_Max = 0;  // the next text editor's length in characters, 0: its visible width
int Next_Buffer_Size = 0;  // the bytes of the next text editor's buffer, 0: its length and the terminator
int Next_Code_Page = 0;  // the next text editor's file code page, 0: any character
// The next number editor's range.
bool Next_Range_Set = false;
Value_Range Next_Range{};
std::string Next_Range_Unit;
Short_Edit_Float_Check Next_Check = nullptr;  // the next number editor's check beside its range
int Next_Width = 0;                           // the next number editor's least width in characters

constexpr int Char_W = 8, Box_H = 19;
constexpr std::size_t Number_Chars = 40;  // a number field's text

using Field_Text = std::vector<unsigned>;  // one code point a character

// The place before character i.
template <typename Text> auto Place(Text& text, std::size_t i) { return text.begin() + static_cast<std::ptrdiff_t>(i); }

// The marked text runs from the anchor to the caret (either way round); none while they meet.
// At the start the whole text is marked, so that the first character typed replaces it.
struct Editor {
    Pixel_Rect box;
    int chars;          // visible
    std::size_t max;    // characters
    std::size_t bytes;  // the text's UTF-8 fits in them (the caller's buffer, its terminator apart)
    bool numeric;
    Field_Text text;
    std::size_t caret = 0, anchor = 0, first = 0;
    int code_page = 0;  // of the file the text goes to; 0 any
    bool told_full = false, told_character = false;
    bool clicked_out = false;  // a click outside ended the edit: ending_click
    Input_Event ending_click;

    bool Marked() const { return anchor != caret; }
    std::size_t Mark_Begin() const { return std::min(anchor, caret); }
    std::size_t Mark_End() const { return std::max(anchor, caret); }
    void Move_Caret(std::size_t to, bool marking)
    {
        caret = std::min(to, text.size());
        if (!marking) anchor = caret;
    }
    void Erase_Marked()
    {
        const std::size_t begin = Mark_Begin();
        text.erase(Place(text, begin), Place(text, Mark_End()));
        Move_Caret(begin, false);
    }
    // BackSpace takes the character before the caret, Delete the one after it.
    void Erase_Character(std::size_t at)
    {
        text.erase(Place(text, at));
        Move_Caret(at, false);
    }
};

// Printable characters; a number field takes them all, so that what was typed is seen and refused
// as a whole when it is no number. Control characters (a tab pasted) are passed over.
bool Printable(unsigned code_point)
{
    return code_point >= 32 && code_point != 127 && (code_point < 0x80 || code_point >= 0xA0);
}

std::string UTF8_Of_Range(const Field_Text& text, std::size_t from, std::size_t to)
{
    return UTF8_Of(Field_Text(Place(text, from), Place(text, to)));
}

std::string UTF8_Of_Field(const Field_Text& text) { return UTF8_Of_Range(text, 0, text.size()); }

// The message collected, drawn over the whole screen whatever an editor clipped it to.
void Draw_Editor_Message(void)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQVwp(&x1, &y1, &x2, &y2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Message();
    pxView(x1, y1, x2, y2);
}

// A field full by its characters says how many it takes; one whose buffer is full first (a field
// of a record that keeps a byte a character, where an umlaut takes two) says that.
void Tell_Field_Full(Editor& ed)
{
    if (ed.told_full) return;
    ed.told_full = true;
    Init_Message();
    Set_Message_Title("Eingabe");
    if (ed.text.size() >= ed.max)
        Fill_Message(("Das Feld nimmt höchstens " + std::to_string(ed.max) + " Zeichen auf.").c_str());
    else
        Fill_Message("Das Feld ist voll: Umlaute und Sonderzeichen belegen darin mehr Platz als andere Zeichen.");
    Fill_Message("Weitere Zeichen werden nicht übernommen.");
    Draw_Editor_Message();
}

// Puts one character in at the caret, or refuses it with the reason told once an edit.
void Insert_Character(Editor& ed, unsigned code_point)
{
    if (!Printable(code_point)) return;
    if (!Code_Page_Holds_Character(ed.code_page, code_point)) {
        if (!ed.told_character) Tell_Refused_Character(code_point);
        ed.told_character = true;
        return;
    }
    ed.Erase_Marked();
    std::string added;
    Append_UTF8(&added, code_point);
    if (ed.text.size() >= ed.max || UTF8_Of_Field(ed.text).size() + added.size() > ed.bytes) {
        Tell_Field_Full(ed);
        return;
    }
    ed.text.insert(Place(ed.text, ed.caret), code_point);
    ed.Move_Caret(ed.caret + 1, false);
}

// A typed key is a byte of the sheet font: the character it shows goes in.
void Insert_Key(Editor& ed, int key)
{
    if (key > 0 && key <= 255) Insert_Character(ed, Screen_Byte_Code_Point(static_cast<unsigned char>(key)));
}

void Draw_Editor(Editor& ed)
{
    if (ed.caret < ed.first) ed.first = ed.caret;
    if (ed.caret > ed.first + static_cast<std::size_t>(ed.chars)) ed.first = ed.caret - static_cast<std::size_t>(ed.chars);
    const int keep = pxQFgc();
    pxFgc(15);
    pxRect(ed.box.x1, ed.box.y1, ed.box.x2, ed.box.y2);
    Draw_Sunken(ed.box);
    // The part that shows, in three pieces: before the mark, the mark (white on the title colour),
    // after it; each piece stands at its characters' place in the fixed font.
    const std::size_t last = std::min(ed.text.size(), ed.first + static_cast<std::size_t>(ed.chars));
    const std::size_t begin = std::clamp(ed.Mark_Begin(), ed.first, last), end = std::clamp(ed.Mark_End(), begin, last);
    const auto x_of = [&](std::size_t i) { return ed.box.x1 + 4 + Char_W * static_cast<int>(i - ed.first); };
    Pop_RFont(0);
    if (begin < end) {
        pxFgc(PS_TITLE_COLOUR);
        pxRect(x_of(begin), ed.box.y1 + 3, x_of(end) - 1, ed.box.y2 - 3);
    }
    for (const auto& [from, to, colour] : {std::tuple{ed.first, begin, BLACK_CI}, std::tuple{begin, end, 15},
                                           std::tuple{end, last, BLACK_CI}}) {
        if (from >= to) continue;
        pxFgc(colour);
        pxText(x_of(from), ed.box.y1 + 14, UTF8_Of_Range(ed.text, from, to).c_str());
    }
    Push_RFont();
    const int cx = ed.box.x1 + 3 + Char_W * static_cast<int>(ed.caret - ed.first);
    pxFgc(BLACK_CI);
    pxLine(cx, ed.box.y1 + 3, cx, ed.box.y2 - 3);
    pxFgc(keep);
}

// Applies one key; false when the key ends the edit (*result, LAST_SHEET_EDIT_KEY set).
bool Key(Editor& ed, int key, const Field_Text& old, int* result)
{
    switch (key) {
    case ZEB_KEY_ENTER:
    case ZEB_KEY_TAB: *result = 1; LAST_SHEET_EDIT_KEY = key; return false;
    case ZEB_KEY_UP:
    case ZEB_KEY_DOWN: *result = 0; LAST_SHEET_EDIT_KEY = key; return false;
    case ZEB_KEY_ESC: ed.text = old; *result = 0; LAST_SHEET_EDIT_KEY = key; return false;
    case ZEB_KEY_LEFT:
    case ZEB_KEY_SHIFT_LEFT: ed.Move_Caret(ed.caret > 0 ? ed.caret - 1 : 0, key == ZEB_KEY_SHIFT_LEFT); break;
    case ZEB_KEY_RIGHT:
    case ZEB_KEY_SHIFT_RIGHT: ed.Move_Caret(ed.caret + 1, key == ZEB_KEY_SHIFT_RIGHT); break;
    case ZEB_KEY_HOME:
    case ZEB_KEY_SHIFT_HOME: ed.Move_Caret(0, key == ZEB_KEY_SHIFT_HOME); break;
    case ZEB_KEY_END:
    case ZEB_KEY_SHIFT_END: ed.Move_Caret(ed.text.size(), key == ZEB_KEY_SHIFT_END); break;
    // The help of the sheet the field is on; the edit goes on where it was.
    case ZEB_KEY_F1: Show_Sheet_Help(); break;
    case ZEB_KEY_BS:
        if (ed.Marked()) ed.Erase_Marked();
        else if (ed.caret > 0) ed.Erase_Character(ed.caret - 1);
        break;
    case ZEB_KEY_DEL:
        if (ed.Marked()) ed.Erase_Marked();
        else if (ed.caret < ed.text.size()) ed.Erase_Character(ed.caret);
        break;
    case 3:  // Ctrl+C: the marked text (all of it when nothing is marked); the mark stays
        ZEBSetClipboardText(
            (ed.Marked() ? UTF8_Of_Range(ed.text, ed.Mark_Begin(), ed.Mark_End()) : UTF8_Of_Field(ed.text)).c_str());
        break;
    case 22: {  // Ctrl+V: the clipboard's first line in place of the mark, as far as the field takes it
        char clip[5000];
        ZEBGetClipboardText(clip, sizeof clip);
        ed.Erase_Marked();
        for (unsigned code_point : Decode_Screen_Text(clip, -1)) {
            if (code_point == '\n' || code_point == '\r') break;
            Insert_Character(ed, code_point);
        }
        break;
    }
    default: Insert_Key(ed, key); break;
    }
    return true;
}

// Runs an editor until a key or a click ends it; the result as Short_Edit_Text. Keys typed ahead
// (already waiting in the queue when the editor opens, as for the next field after Enter) are
// taken first, in the order they were typed.
int Run_Editor(Editor& ed)
{
    const Field_Text old = ed.text;
    ed.anchor = 0;
    ed.caret = ed.text.size();
    Pixel_Block under = Screen_Canvas().save(ed.box.x1, ed.box.y1, ed.box.x2, ed.box.y2);
    LAST_SHEET_EDIT_KEY = 0;
    int result = 0;
    for (bool going = true; going;) {
        Draw_Editor(ed);
        int typed = 0;
        if (Take_Queued_Key(&typed)) {
            going = Key(ed, typed, old, &result);
            continue;
        }
        Input_Event e;
        const int kind = Wait_Input(&e, -1);
        if (kind == ZEB_MSG_SYSTEM) {  // a close: as Esc, and the close stays for the sheet
            ed.text = old;
            LAST_SHEET_EDIT_KEY = ZEB_KEY_ESC;
            going = false;
        } else if (kind == ZEB_MSG_KEY) {
            Drop_Key();
            going = Key(ed, e.key, old, &result);
        } else if (kind == ZEB_MSG_LEFT_DOWN || kind == ZEB_MSG_RIGHT_DOWN) {
            if (Inside(ed.box, e.x, e.y)) {
                ed.Move_Caret(ed.first + static_cast<std::size_t>(std::max(0, (e.x - ed.box.x1 - 4 + Char_W / 2) / Char_W)), false);
            } else {
                ed.clicked_out = true;  // the sheet takes the click when the edit is kept
                ed.ending_click = e;
                going = false;
            }
        }
    }
    Screen_Canvas().restore(under);
    Transcript("edit \"" + UTF8_Of_Field(ed.text) + "\" -> " + std::to_string(result) + " key " + std::to_string(LAST_SHEET_EDIT_KEY));
    return result;
}

// The click that ended an edit goes to the sheet; after a refusal's message it is dropped.
void Hand_On_Click(const Editor& ed)
{
    if (ed.clicked_out) Give_Back_Input(ed.ending_click);
}

Editor Make_Editor(int x, int y, int chars, std::size_t max, std::size_t bytes, bool numeric, Field_Text text)
{
    Editor ed;
    ed.chars = std::max(1, chars);
    ed.box = {x, y, x + ed.chars * Char_W + 8, y + Box_H - 1};
    ed.max = max;
    ed.bytes = bytes;
    ed.numeric = numeric;
    ed.text = std::move(text);
    if (ed.text.size() > ed.max) ed.text.resize(ed.max);
    return ed;
}

// A number written with a decimal comma or point, blanks around it; false for anything else.
bool Read_Number(std::string text, double* value)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(start, &end);
    if (end == start || errno == ERANGE) return false;
    while (*end == ' ') ++end;
    if (*end != '\0') return false;
    *value = v;
    return true;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A typed number refused: no number at all, outside the range, one with a fraction where the range
// takes whole numbers, or in it but refused by the field's check with its lines; the old value
// stays.
void Refuse_Number(const std::string& typed, bool is_number, double value, const Value_Range* range,
                   const char* refusal)
{
    const std::string shown = Trimmed(typed);
    Init_Message();
    Set_Message_Title("Eingabefehler");
    if (refusal) {
        const std::string lines = refusal;
        for (std::size_t start = 0; start <= lines.size();) {
            const std::size_t end = std::min(lines.find('\n', start), lines.size());
            Fill_Message(lines.substr(start, end - start).c_str());
            start = end + 1;
        }
    } else if (!is_number) {
        Fill_Message(shown.empty() ? "Es wurde keine Zahl eingegeben." : ("„" + shown + "“ ist keine Zahl.").c_str());
    } else if (range && range->whole && value != std::floor(value) && value >= range->low && value <= range->high) {
        Fill_Message(("Der Wert " + shown + " ist keine ganze Zahl.").c_str());
    } else {
        Fill_Message(("Der Wert " + shown + (range && range->unit && *range->unit ? std::string(" ") + range->unit : "") +
                      " liegt außerhalb des zulässigen Bereichs.").c_str());
    }
    if (range && !refusal) Fill_Message(("Zulässig: " + Value_Range_Text(*range)).c_str());
    Fill_Message("Der bisherige Wert bleibt erhalten.");
    Draw_Editor_Message();
}

} // namespace

int Edit_Float_In(int x, int y, int chars, const char* format, double* value)
{
    const bool ranged = Next_Range_Set;
    Value_Range range = Next_Range;
    const std::string unit = Next_Range_Unit;
    range.unit = unit.c_str();
    Next_Range_Set = false;
    const Short_Edit_Float_Check check = Next_Check;
    Next_Check = nullptr;
    if (value == nullptr) return 0;
    char shown[64];
    std::snprintf(shown, sizeof shown, format ? format : "%g", *value);
    const Field_Text text = Decode_Screen_Text(shown + std::strspn(shown, " "), -1);
    for (;;) {
        Editor ed = Make_Editor(x, y, chars, Number_Chars, 4 * Number_Chars, true, text);
        const int result = Run_Editor(ed);
        if (LAST_SHEET_EDIT_KEY == ZEB_KEY_ESC) return result;
        // The text as shown, not typed over (the focus passed through with Enter, Tab or a click):
        // no edit. The value keeps its own digits, which the format may show rounded (a force of
        // 95123.456789 N shown as 95.12 kN would come back as 95120 N).
        if (ed.text == text) {
            Hand_On_Click(ed);
            return result;
        }
        const std::string typed = UTF8_Of_Field(ed.text);
        double v = 0.0;
        const bool is_number = Read_Number(typed, &v);
        const bool in_range = is_number && (!ranged || Is_In_Value_Range(range, v));
        const char* refusal = in_range && check ? check(value, v) : nullptr;
        if (in_range && !refusal) {
            *value = v;
            Hand_On_Click(ed);
            return result;
        }
        Refuse_Number(typed, is_number, v, ranged ? &range : nullptr, refusal);
        // Left by a click, the field is done with (the click goes with the message). Left by a key,
        // it is edited again from the value in use: what is typed on after the message goes in.
        if (ed.clicked_out || Close_Requested()) return 0;
    }
}

// The box is as wide as the field shows the value (its format's width, or the width set for a field
// that shows a text in its place), at least 4 characters: wider, it would cover what stands right of
// the field (a unit, the next cell).
int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    char shown[64] = "";
    if (value != nullptr) std::snprintf(shown, sizeof shown, format ? format : "%g", *value);
    const int chars = std::max({4, static_cast<int>(std::strlen(shown)), Next_Width});
    Next_Width = 0;
    return Edit_Float_In(x, y, chars, format, value);
}

void Set_Short_Edit_Float_Width(int chars) { Next_Width = chars; }

void Set_Short_Edit_Float_Range(const Value_Range* range)
{
    Next_Range_Set = range != nullptr;
    if (!range) return;
    Next_Range = *range;
    Next_Range_Unit = range->unit ? range->unit : "";
}

void Set_Short_Edit_Float_Check(Short_Edit_Float_Check check) { Next_Check = check; }

void Set_Short_Edit_Text_Scrollmode(int max) { Scroll_Max = max > 0 ? max : 0; }

void Set_Short_Edit_Text_Code_Page(int code_page) { Next_Code_Page = code_page; }

int Code_Page_Holds_Character(int code_page, unsigned code_point)
{
    return code_page != 850 || (code_point != 0 && Is_CP850_Character(code_point)) ? 1 : 0;
}

void Tell_Refused_Character(unsigned code_point)
{
    std::string character;
    Append_UTF8(&character, code_point);
    Init_Message();
    Set_Message_Title("Eingabe");
    Fill_Message(("Das Zeichen „" + character + "“ kann in der Positionsdatei nicht gespeichert werden").c_str());
    Fill_Message("(Zeichensatz cp850) und wird nicht übernommen.");
    Draw_Editor_Message();
}

void Set_Short_Edit_Text_Buffer_Size(int bytes) { Next_Buffer_Size = bytes > 0 ? bytes : 0; }

int Short_Edit_Text(int x, int y, char* buffer, int visible, int)
{
    const int max = Scroll_Max > 0 ? Scroll_Max : visible;
    const int size = Next_Buffer_Size > 0 ? Next_Buffer_Size : max + 1;
    const int code_page = Next_Code_Page;
    Scroll_Max = 0;
    Next_Buffer_Size = 0;
    Next_Code_Page = 0;
    if (buffer == nullptr || max <= 0) return 0;
    // A record that keeps its texts padded with blanks to the field's length (a load's label, a
    // profile's name) hands over text and padding: the editor edits the text, the padding is room
    // to type into, and the text goes back padded to the characters it came with, as far as the
    // buffer holds them. A text that does not end inside the buffer's bytes goes back cut, edited
    // or not.
    const std::size_t stored = strnlen(buffer, static_cast<std::size_t>(size));
    const bool cut = stored >= static_cast<std::size_t>(size);
    const std::size_t room = static_cast<std::size_t>(size - 1), most = static_cast<std::size_t>(max);
    const Field_Text held = Decode_Screen_Text(buffer, static_cast<int>(std::min(stored, room)));
    std::size_t length = held.size();
    while (length > 0 && held[length - 1] == ' ') --length;
    const Field_Text text(held.begin(), Place(held, length));
    const std::size_t padded = length < held.size() ? std::min(held.size(), most) : 0;
    Editor ed = Make_Editor(x, y, visible, most, room, false, text);
    ed.code_page = code_page;
    const int result = Run_Editor(ed);
    // A text left as it was stays in the buffer as it was, byte for byte: passing through a field
    // is no edit.
    if (LAST_SHEET_EDIT_KEY != ZEB_KEY_ESC && (ed.text != text || cut)) {
        std::string edited = UTF8_Of_Field(ed.text);
        for (std::size_t n = ed.text.size(); n < padded && edited.size() < room; ++n) edited += ' ';
        std::memcpy(buffer, edited.c_str(), edited.size() + 1);
    }
    Hand_On_Click(ed);
    return result;
}
