// The in-place field editors: one line of text in the fixed font (8 px a character) in a white
// box, with a caret; numbers are edited as text and read back with a decimal comma or point.
#include "gui/desktop_files.h"
#include "gui/input_internal.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

int LAST_SHEET_EDIT_KEY = 0;

namespace {

int Scroll_Max = 0;  // the next text editor's length, 0: its visible width

constexpr int Char_W = 8, Box_H = 19;

struct Editor {
    Pixel_Rect box;
    int chars;          // visible
    std::size_t max;    // bytes
    bool numeric;
    std::string text;
    std::size_t caret = 0, first = 0;
    bool marked = true; // the whole text, replaced by the first character typed
};

bool Accepts(const Editor& ed, int key)
{
    if (key < 32 || key > 255 || key == 127) return false;
    if (!ed.numeric) return true;
    return std::strchr("0123456789+-.,eE ", key) != nullptr;
}

void Draw_Editor(Editor& ed)
{
    if (ed.caret < ed.first) ed.first = ed.caret;
    if (ed.caret > ed.first + static_cast<std::size_t>(ed.chars)) ed.first = ed.caret - static_cast<std::size_t>(ed.chars);
    const int keep = pxQFgc();
    pxFgc(15);
    pxRect(ed.box.x1, ed.box.y1, ed.box.x2, ed.box.y2);
    Draw_Sunken(ed.box);
    const std::string shown = ed.text.substr(ed.first, static_cast<std::size_t>(ed.chars));
    Pop_RFont(0);
    if (ed.marked && !shown.empty()) {
        pxFgc(PS_TITLE_COLOUR);
        pxRect(ed.box.x1 + 4, ed.box.y1 + 3, ed.box.x1 + 3 + Char_W * static_cast<int>(shown.size()), ed.box.y2 - 3);
        pxFgc(15);
    } else {
        pxFgc(BLACK_CI);
    }
    pxText(ed.box.x1 + 4, ed.box.y1 + 14, shown.c_str());
    Push_RFont();
    const int cx = ed.box.x1 + 3 + Char_W * static_cast<int>(ed.caret - ed.first);
    pxFgc(BLACK_CI);
    pxLine(cx, ed.box.y1 + 3, cx, ed.box.y2 - 3);
    pxFgc(keep);
}

// Applies one key; false when the key ends the edit (*result, LAST_SHEET_EDIT_KEY set).
bool Key(Editor& ed, int key, const std::string& old, int* result)
{
    switch (key) {
    case ZEB_KEY_ENTER:
    case ZEB_KEY_TAB: *result = 1; LAST_SHEET_EDIT_KEY = key; return false;
    case ZEB_KEY_UP:
    case ZEB_KEY_DOWN: *result = 0; LAST_SHEET_EDIT_KEY = key; return false;
    case ZEB_KEY_ESC: ed.text = old; *result = 0; LAST_SHEET_EDIT_KEY = key; return false;
    case ZEB_KEY_LEFT: if (ed.caret > 0) --ed.caret; break;
    case ZEB_KEY_RIGHT: if (ed.caret < ed.text.size()) ++ed.caret; break;
    case ZEB_KEY_HOME: ed.caret = 0; break;
    case ZEB_KEY_END: ed.caret = ed.text.size(); break;
    case ZEB_KEY_BS:
        if (ed.marked) ed.text.clear(), ed.caret = 0;
        else if (ed.caret > 0) ed.text.erase(--ed.caret, 1);
        break;
    case ZEB_KEY_DEL:
        if (ed.marked) ed.text.clear(), ed.caret = 0;
        else if (ed.caret < ed.text.size()) ed.text.erase(ed.caret, 1);
        break;
    case 3: ZEBSetClipboardText(ed.text.c_str()); return true;  // Ctrl+C keeps the mark
    case 22: {  // Ctrl+V: the clipboard's first line, as far as the field takes it
        char clip[5000];
        const int n = ZEBGetClipboardText(clip, sizeof clip);
        if (ed.marked) ed.text.clear(), ed.caret = 0;
        for (int i = 0; i < n && clip[i] != '\n' && clip[i] != '\r'; ++i) {
            const int c = static_cast<unsigned char>(clip[i]);
            if (!Accepts(ed, c) || ed.text.size() >= ed.max) continue;
            ed.text.insert(ed.caret++, 1, static_cast<char>(c));
        }
        break;
    }
    default:
        if (!Accepts(ed, key)) return true;
        if (ed.marked) ed.text.clear(), ed.caret = 0;
        if (ed.text.size() < ed.max) ed.text.insert(ed.caret++, 1, static_cast<char>(key));
        break;
    }
    ed.marked = false;
    return true;
}

// Runs an editor until a key or a click ends it; the result as Short_Edit_Text.
int Run_Editor(Editor& ed)
{
    const std::string old = ed.text;
    ed.caret = ed.text.size();
    Pixel_Block under = Screen_Canvas().save(ed.box.x1, ed.box.y1, ed.box.x2, ed.box.y2);
    LAST_SHEET_EDIT_KEY = 0;
    int result = 0;
    for (bool going = true; going;) {
        Draw_Editor(ed);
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
                ed.marked = false;
                ed.caret = std::min(ed.text.size(), ed.first + static_cast<std::size_t>(std::max(0, (e.x - ed.box.x1 - 4 + Char_W / 2) / Char_W)));
            } else {
                Give_Back_Input(e);  // the sheet takes the click
                going = false;
            }
        }
    }
    Screen_Canvas().restore(under);
    Transcript("edit \"" + UTF8_Of_Screen_Text(ed.text) + "\" -> " + std::to_string(result) + " key " + std::to_string(LAST_SHEET_EDIT_KEY));
    return result;
}

Editor Make_Editor(int x, int y, int chars, std::size_t max, bool numeric, std::string text)
{
    Editor ed;
    ed.chars = std::max(1, chars);
    ed.box = {x, y, x + ed.chars * Char_W + 8, y + Box_H - 1};
    ed.max = max;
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

} // namespace

int Edit_Float_In(int x, int y, int chars, const char* format, double* value)
{
    if (value == nullptr) return 0;
    char shown[64];
    std::snprintf(shown, sizeof shown, format ? format : "%g", *value);
    std::string text = shown;
    text.erase(0, text.find_first_not_of(' '));
    Editor ed = Make_Editor(x, y, chars, 40, true, text);
    const int result = Run_Editor(ed);
    double v = 0.0;
    if (LAST_SHEET_EDIT_KEY != ZEB_KEY_ESC && Read_Number(ed.text, &v)) *value = v;
    return result;
}

int Short_Edit_Float(int x, int y, const char* format, double* value) { return Edit_Float_In(x, y, 10, format, value); }

void Set_Short_Edit_Text_Scrollmode(int max) { Scroll_Max = max > 0 ? max : 0; }

int Short_Edit_Text(int x, int y, char* buffer, int visible, int)
{
    const int max = Scroll_Max > 0 ? Scroll_Max : visible;
    Scroll_Max = 0;
    if (buffer == nullptr || max <= 0) return 0;
    Editor ed = Make_Editor(x, y, visible, static_cast<std::size_t>(max), false,
                            std::string(buffer, strnlen(buffer, static_cast<std::size_t>(max))));
    const int result = Run_Editor(ed);
    if (LAST_SHEET_EDIT_KEY != ZEB_KEY_ESC) std::memcpy(buffer, ed.text.c_str(), ed.text.size() + 1);
    return result;
}
