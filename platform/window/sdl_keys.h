// The window's keyboard and pointer as the program reads them: one table from SDL key codes and
// modifiers to the program's key codes, typed text to sheet-font bytes, and SDL events to input
// events at the framebuffer's pixels. Pure functions, so they are tested without a display.
#pragma once

#include "gui/event_source.h"
#include "gui/key_map.h"
#include "render/text_codec.h"  // UTF8_Of_Screen_Text, the way back

#include <SDL.h>

#include <string>
#include <vector>

// The program's code of a key pressed with the modifiers (SDL_Keymod); 0 when the key gives no
// code of its own: printable characters come only from text input, so that a layout's umlauts
// and AltGr characters arrive once, as typed. Ctrl+letter gives 1…26 unless AltGr or Alt is held.
int Key_Code_Of_Key(SDL_Keycode key, Uint16 modifiers);
// The key codes of a piece of typed UTF-8 text, one per character.
std::vector<int> Key_Codes_Of_Text(const char* utf8);
// The input events of one SDL event, with window pixels divided by scale (the framebuffer's
// pixels); none for events that carry no input (focus, expose, keys that give only text).
std::vector<Input_Event> Input_Events_Of(const SDL_Event& event, int scale);
// Clipboard text from the desktop (UTF-8) to the program (screen text: sheet-font bytes); line
// ends and tabs are kept, other characters the sheet font lacks become '?'.
std::string Screen_Text_Of_UTF8(const char* utf8);
