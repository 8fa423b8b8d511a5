// Parser of the headless session's script.
#include "gui/script_parse.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <strings.h>

namespace {

// Turns the text of a session script into a list of commands, one for each line that is neither
// blank nor a comment, and stops at the first line it cannot accept. Parse_Script gives every line
// its own stream; the first word chooses the branch, and the small readers then take the operands
// from that same stream, each going on where the last one stopped. Key names pass through a table
// that Script_Key_Code searches before it tries other spellings.
struct Key_Name {
    const char* name;
    int code;
};
// 256 + the PC scan code for keys without a character, as the program's code compares them.
const Key_Name Key_Names[] = {
    {"BS", 8},       {"Tab", 9},        {"Enter", 13},     {"Esc", 27},      {"Space", 32},
    {"F1", 315},     {"F2", 316},       {"F3", 317},       {"F4", 318},      {"F5", 319},
    {"F6", 320},     {"F7", 321},       {"F8", 322},       {"F9", 323},      {"F10", 324},
    {"Home", 327},   {"Up", 328},       {"PgUp", 329},     {"Left", 331},    {"Right", 333},
    {"End", 335},    {"Down", 336},     {"PgDn", 337},     {"Ins", 338},     {"Del", 339},
    {"Ctrl+End", 373}, {"Ctrl+Home", 375}, {"Shift+Home", 583}, {"Shift+Left", 587}, {"Shift+Right", 589},
    {"Shift+End", 591}};

// Takes the next word only if all of it is a decimal number: "12x" fails because strtol stops at
// the x. On failure *v keeps its old value.
bool Int_Word(std::istringstream& in, int* v)
{
    std::string w;
    if (!(in >> w)) return false;
    char* end = nullptr;
    const long n = std::strtol(w.c_str(), &end, 10);
    // The range is checked while the value is still a long, so the cast below cannot cut it. A
    // number too big for strtol comes back as the largest or smallest long and fails here too.
    if (end == w.c_str() || *end != '\0' || n < -1000000 || n > 1000000) return false;
    *v = static_cast<int>(n);
    return true;
}

// A quoted text ("..." with \" and \\) or the rest of the line.
bool Quoted(std::istringstream& in, std::string* out)
{
    in >> std::ws;
    // Without an opening quote the whole rest of the line is the text, inner blanks included, and
    // nothing is left in the stream for further operands.
    if (in.peek() != '"') {
        std::getline(in, *out);
        return !out->empty();
    }
    in.get();
    out->clear();
    for (int c; (c = in.get()) != EOF;) {
        if (c == '"') return true;
        // A backslash is dropped only before a quote or another backslash; in C:\tmp it stays as
        // written.
        if (c == '\\' && (in.peek() == '"' || in.peek() == '\\')) c = in.get();
        *out += static_cast<char>(c);
    }
    // The line ended before the closing quote.
    return false;
}

// Uses up a word if there is one, so it belongs at the end of a branch.
bool Rest_Empty(std::istringstream& in)
{
    std::string w;
    return !(in >> w);
}

} // namespace

// The order of the attempts decides: table names in any case, then Ctrl with a letter, then a
// number, then a single character. So "5" is the code 5, not the character, while "a" gives 97.
int Script_Key_Code(const std::string& name)
{
    for (const Key_Name& k : Key_Names)
        if (strcasecmp(k.name, name.c_str()) == 0) return k.code;
    // Ctrl+A gives 1 and Ctrl+Z gives 26; longer names such as Ctrl+End were already found in the
    // table.
    if (name.size() == 6 && strncasecmp(name.c_str(), "Ctrl+", 5) == 0 && std::isalpha(static_cast<unsigned char>(name[5])))
        return std::toupper(static_cast<unsigned char>(name[5])) - 'A' + 1;
    char* end = nullptr;
    const long n = std::strtol(name.c_str(), &end, 10);
    if (!name.empty() && *end == '\0' && n > 0 && n < 1024) return static_cast<int>(n);
    if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) return name[0];
    return -1;
}

// Appends to the list without clearing it, so the commands before a bad line stay in it when the
// result is false. The error pointer may be null, the list may not.
bool Parse_Script(const std::string& text, std::vector<Script_Command>* commands, std::string* error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline removes only the line feed; a carriage return left over would end up in unquoted
        // texts and in the source.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string word;
        // The line is already counted here, so skipped lines do not shift the numbers in the
        // messages. A # after a command is an operand, not a comment.
        if (!(in >> word) || word[0] == '#') continue;
        Script_Command c{};
        c.op = Script_Op::Close;
        c.line = number;
        c.source = line;
        bool ok = true;
        if (word == "screen") {
            c.op = Script_Op::Screen;
            ok = Int_Word(in, &c.a) && Int_Word(in, &c.b) && c.a >= 320 && c.b >= 200 && c.a <= 4096 && c.b <= 4096 && Rest_Empty(in);
        } else if (word == "move" || word == "click" || word == "press" || word == "release") {
            c.op = word == "move" ? Script_Op::Move : word == "click" ? Script_Op::Click
                 : word == "press" ? Script_Op::Press : Script_Op::Release;
            ok = Int_Word(in, &c.a) && Int_Word(in, &c.b);
            std::string w;
            if (ok && in >> w) {
                // The only third word allowed is "right", and a move takes none.
                ok = c.op != Script_Op::Move && w == "right" && Rest_Empty(in);
                c.right = true;
            }
        } else if (word == "drag") {
            c.op = Script_Op::Drag;
            ok = Int_Word(in, &c.a) && Int_Word(in, &c.b) && Int_Word(in, &c.c) && Int_Word(in, &c.d) && Rest_Empty(in);
        } else if (word == "key") {
            c.op = Script_Op::Key;
            std::string name, times;
            ok = static_cast<bool>(in >> name) && (c.a = Script_Key_Code(name)) > 0;
            c.b = 1;
            // The repeat count is optional and written like x3, from 1 to 1000; without it the key
            // counts once.
            if (ok && in >> times)
                ok = times.size() > 1 && times[0] == 'x' && (c.b = std::atoi(times.c_str() + 1)) > 0 && c.b <= 1000 && Rest_Empty(in);
        } else if (word == "type") {
            c.op = Script_Op::Type;
            ok = Quoted(in, &c.text) && Rest_Empty(in);
        } else if (word == "wheel") {
            c.op = Script_Op::Wheel;
            ok = Int_Word(in, &c.a) && Int_Word(in, &c.b) && Int_Word(in, &c.c) && c.c != 0 && Rest_Empty(in);
        } else if (word == "wait") {
            c.op = Script_Op::Wait;
            ok = Int_Word(in, &c.a) && c.a >= 0 && Rest_Empty(in);
        } else if (word == "answer") {
            c.op = Script_Op::Answer;
            std::string kind;
            ok = static_cast<bool>(in >> kind);
            if (ok && (kind == "file" || kind == "menu")) {
                std::string value;
                ok = Quoted(in, &value);
                // Kind and value share one field with a blank between them: answer menu 3 becomes
                // "menu 3".
                c.text = kind + " " + value;
                if (ok && kind == "menu") ok = Script_Key_Code(value) > 0 || value == "0";
            } else {
                ok = ok && (kind == "yes" || kind == "no" || kind == "ok" || kind == "cancel") && Rest_Empty(in);
                c.text = kind;
            }
        } else if (word == "window") {
            c.op = Script_Op::Window;
            std::string state;
            // The title needs its quotes here: unquoted, it would swallow the state word and the
            // line would fail.
            ok = Quoted(in, &c.text) && static_cast<bool>(in >> state) && (state == "open" || state == "closed") && Rest_Empty(in);
            c.right = state == "open";
        } else if (word == "screenshot") {
            c.op = Script_Op::Screenshot;
            // The name is a plain one: shot.png passes, out/shot.png and a..b do not.
            ok = static_cast<bool>(in >> c.text) && Rest_Empty(in) && c.text.find('/') == std::string::npos &&
                 c.text.find("..") == std::string::npos;
        } else if (word == "close") {
            c.op = Script_Op::Close;
            ok = Rest_Empty(in);
        } else {
            if (error) *error = "Zeile " + std::to_string(number) + ": unbekannter Befehl \"" + word + "\"";
            return false;
        }
        if (!ok) {
            if (error) *error = "Zeile " + std::to_string(number) + ": fehlerhafter Befehl \"" + line + "\"";
            return false;
        }
        commands->push_back(c);
    }
    return true;
}
