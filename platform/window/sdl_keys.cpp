// The window's one key table (SDL key and modifiers to the program's key codes: 256 + the PC
// scan code for keys without a character) and the translation of SDL events to input events.
#include "window/sdl_keys.h"

#include "gui/mouse_keys.h"
#include "render/text_codec.h"

namespace {

struct Key_Row {
    SDL_Keycode key;
    int plain, shift, ctrl;  // 0: no code with that modifier (the plain one is taken)
};

// Keys without a character. The keypad's navigation keys count only with NumLock off (with it
// on they type digits as text).
constexpr Key_Row Keys[] = {
    {SDLK_BACKSPACE, ZEB_KEY_BS, 0, 0},
    {SDLK_TAB, ZEB_KEY_TAB, 256 + 15, 0},
    {SDLK_RETURN, ZEB_KEY_ENTER, 0, 0},
    {SDLK_KP_ENTER, ZEB_KEY_ENTER, 0, 0},
    {SDLK_ESCAPE, ZEB_KEY_ESC, 0, 0},
    {SDLK_F1, ZEB_KEY_F1, 0, 0},
    {SDLK_F2, 316, 0, 0},
    {SDLK_F3, 317, 0, 0},
    {SDLK_F4, 318, 0, 0},
    {SDLK_F5, 319, 0, 0},
    {SDLK_F6, 320, 0, 0},
    {SDLK_F7, 321, 0, 0},
    {SDLK_F8, 322, 0, 0},
    {SDLK_F9, 323, 0, 0},
    {SDLK_F10, 324, 0, 0},
    {SDLK_F11, 256 + 0x85, 0, 0},
    {SDLK_F12, 256 + 0x86, 0, 0},
    {SDLK_HOME, ZEB_KEY_HOME, ZEB_KEY_SHIFT_HOME, ZEB_KEY_CTRL_HOME},
    {SDLK_UP, ZEB_KEY_UP, 0, 256 + 0x8D},
    {SDLK_PAGEUP, ZEB_KEY_PGUP, 0, 256 + 0x84},
    {SDLK_LEFT, ZEB_KEY_LEFT, ZEB_KEY_SHIFT_LEFT, 256 + 0x73},
    {SDLK_RIGHT, ZEB_KEY_RIGHT, ZEB_KEY_SHIFT_RIGHT, 256 + 0x74},
    {SDLK_END, ZEB_KEY_END, ZEB_KEY_SHIFT_END, ZEB_KEY_CTRL_END},
    {SDLK_DOWN, ZEB_KEY_DOWN, 0, 256 + 0x91},
    {SDLK_PAGEDOWN, ZEB_KEY_PGDN, 0, 256 + 0x76},
    {SDLK_INSERT, 256 + 0x52, 0, 0},
    {SDLK_DELETE, ZEB_KEY_DEL, 0, 0},
};

// The keypad with NumLock off, as the navigation key printed on it.
constexpr SDL_Keycode Keypad[][2] = {
    {SDLK_KP_7, SDLK_HOME}, {SDLK_KP_8, SDLK_UP},       {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_4, SDLK_LEFT}, {SDLK_KP_6, SDLK_RIGHT},    {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN}, {SDLK_KP_3, SDLK_PAGEDOWN}, {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
};

Input_Event Key_Event(int code)
{
    Input_Event e;
    e.kind = Input_Kind::Key;
    e.key = code;
    return e;
}

Input_Event Pointer_Event(Input_Kind kind, int x, int y, int scale)
{
    Input_Event e;
    e.kind = kind;
    e.x = x / scale;
    e.y = y / scale;
    return e;
}

} // namespace

int Key_Code_Of_Key(SDL_Keycode key, Uint16 modifiers)
{
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & (KMOD_ALT | KMOD_MODE)) != 0;  // Alt, or AltGr (right Alt, mode switch)
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    if (!(modifiers & KMOD_NUM))
        for (const auto& pad : Keypad)
            if (pad[0] == key) key = pad[1];
    for (const Key_Row& row : Keys) {
        if (row.key != key) continue;
        if (ctrl && !alt && row.ctrl) return row.ctrl;
        if (shift && row.shift) return row.shift;
        return row.plain;
    }
    // Ctrl+letter as the control character; with AltGr held the layout types its character.
    if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z) return static_cast<int>(key - SDLK_a) + 1;
    return 0;
}

std::vector<int> Key_Codes_Of_Text(const char* utf8)
{
    std::vector<int> codes;
    for (unsigned cp : Decode_UTF8(utf8, 0))
        if (cp >= 0x20 && cp != 0x7F) codes.push_back(Key_Of_Character(cp));
    return codes;
}

std::vector<Input_Event> Input_Events_Of(const SDL_Event& event, int scale)
{
    if (scale < 1) scale = 1;
    std::vector<Input_Event> events;
    switch (event.type) {
    case SDL_QUIT: events.push_back(Input_Event{}); break;  // the default event is a close
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.push_back(Input_Event{});
        break;
    case SDL_KEYDOWN:
        if (const int code = Key_Code_Of_Key(event.key.keysym.sym, event.key.keysym.mod)) events.push_back(Key_Event(code));
        break;
    case SDL_TEXTINPUT:
        for (int code : Key_Codes_Of_Text(event.text.text)) events.push_back(Key_Event(code));
        break;
    case SDL_MOUSEMOTION:
        events.push_back(Pointer_Event(Input_Kind::Move, event.motion.x, event.motion.y, scale));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
        Input_Event e = Pointer_Event(event.type == SDL_MOUSEBUTTONDOWN ? Input_Kind::Down : Input_Kind::Up,
                                      event.button.x, event.button.y, scale);
        e.button = event.button.button == SDL_BUTTON_LEFT ? 1 : 2;
        events.push_back(e);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // SDL counts a notch away from the user as +1; the program counts it negative.
        int notches = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) break;
        Input_Event e = Pointer_Event(Input_Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, scale);
        e.wheel = -notches;
        events.push_back(e);
        break;
    }
    default: break;
    }
    return events;
}

std::string Screen_Text_Of_UTF8(const char* utf8)
{
    std::string text;
    for (unsigned cp : Decode_UTF8(utf8, 0)) text.push_back(static_cast<char>(Key_Of_Character(cp)));
    return text;
}
