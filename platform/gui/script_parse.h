// The headless session's script: one command a line.
//   screen W H | move X Y | click X Y [right] | press X Y [right] | release X Y [right]
//   drag X1 Y1 X2 Y2 | key NAME|CODE [xN] | type "text" | wheel X Y N | wait MS
//   answer yes|no|ok|cancel|file PATH|menu N | window "title" open|closed | screenshot NAME | close
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <string>
#include <vector>

enum class Script_Op { Screen, Move, Click, Press, Release, Drag, Key, Type, Wheel, Wait, Answer, Window, Screenshot, Close };

struct Script_Command {
    Script_Op op = Script_Op::Close;
    int line = 0;
    int a = 0, b = 0, c = 0, d = 0;  // coordinates, counts, milliseconds, key code
    bool right = false;               // right button; for window: open
    std::string text;                 // typed text, answer, window title, screenshot name
    std::string source;               // the line as written (transcript)
};

// Key code of a key name (Enter, Esc, F1 ... F12, Up, Ctrl+A, or a number); -1 when unknown.
int Script_Key_Code(const std::string& name);
// Parses a whole script; false with "Zeile N: reason" in error at the first bad line.
bool Parse_Script(const std::string& text, std::vector<Script_Command>* commands, std::string* error);
