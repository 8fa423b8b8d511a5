// The none and script event sources, the choice between them and the transcript.
#include "gui/event_source.h"

#include "files/regular_file.h"
#include "gui/key_map.h"
#include "gui/px.h"
#include "gui/script_parse.h"
#include "gui/zeb.h"
#include "render/text_codec.h"
#include "text/cp850.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <vector>

namespace {

// Holds the process's one event source, made on first use from the environment, and writes the
// transcript. The none source answers each wait with a close, while the script source turns a
// queue of commands into events on a virtual clock. Its wait hands out queued events first, then
// uses up a scripted pause, and only then takes the next command. Entering or leaving graphics
// mode drops a source chosen by default, so that the choice is made again under the new mode.
std::unique_ptr<Event_Source> Source;
bool Source_By_Default = false;  // made from the settings without ZEB_GUI or a script
bool Screen_Mode = false;        // the program entered its graphics mode
std::string Transcript_Path;
// True once the path is settled, by the environment or by Set_Transcript; the environment is then
// not consulted again.
bool Transcript_Read = false;

// For runs without a person: a wait never blocks, whatever its timeout, and its close lets a loop
// waiting for input come to an end. Clock and sleep are real here, unlike the script's.
class None_Source : public Event_Source {
public:
    bool wait(Input_Event& event, int) override
    {
        event = Input_Event{};
        event.kind = Input_Kind::Close;
        return true;
    }
    std::int64_t now_ms() override
    {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    void sleep_ms(int ms) override
    {
        if (ms <= 0) return;
        timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
        // nanosleep writes the remaining time back into t, so a sleep interrupted by a signal goes
        // on with the rest. 1500 ms starts as 1 s and 500000000 ns.
        while (nanosleep(&t, &t) != 0) {
        }
    }
    const char* name() const override { return "none"; }
};

// Plays a parsed script. commands_ holds what is still to come, pending_ the events already made
// from a command, and waiting_ the rest of a pause. Time passes only through waits and sleeps, so
// a run does not depend on the machine's speed.
class Script_Source : public Event_Source {
public:
    // A first line "screen W H" sizes the screen at once, before the program lays out its sheet.
    Script_Source(std::vector<Script_Command> commands, std::string shot_dir)
        : commands_(commands.begin(), commands.end()), shot_dir_(std::move(shot_dir))
    {
        if (commands_.empty() || commands_.front().op != Script_Op::Screen) return;
        width_ = commands_.front().a;
        height_ = commands_.front().b;
        // Taken here and not in wait, which would be too late for a program that asks for the size
        // first; the command is then removed so that it runs once.
        take(commands_.front());
        commands_.pop_front();
    }
    bool screen_size(int* w, int* h) const override
    {
        if (width_ <= 0) return false;
        *w = width_, *h = height_;
        return true;
    }

    bool wait(Input_Event& event, int timeout_ms) override
    {
        int left = timeout_ms;  // of this wait, in virtual time
        for (;;) {
            // One command may make several events, as a click does; they all go out before a pause
            // or another command is looked at.
            if (!pending_.empty()) {
                event = pending_.front();
                pending_.pop_front();
                return true;
            }
            if (waiting_ > 0) {
                // A scripted pause: the clock runs on with the pointer still; the wait times out
                // when the pause outlasts it, else the next command comes within it.
                if (left >= 0 && waiting_ >= left) {
                    // With a pause of 120 and waits of 50 ms, the first two time out and leave 70,
                    // then 20; the third adds 20 to the clock, has 30 left and goes on to the next
                    // command. A wait without limit passes the whole pause at once.
                    waiting_ -= left;
                    clock_ += left;
                    return false;
                }
                clock_ += waiting_;
                if (left >= 0) left -= waiting_;
                waiting_ = 0;
                continue;
            }
            if (commands_.empty()) {
                Transcript("script ended while waiting");
                std::fprintf(stderr, "script ended while waiting\n");
                // _Exit runs no destructors or exit handlers and need not flush stdio, so open
                // output is flushed by hand first.
                std::fflush(nullptr);
                std::_Exit(ZEB_SCRIPT_EXHAUSTED_EXIT);
            }
            // Some commands make no event, such as a screenshot or a window state; the loop then
            // simply goes on. The command is removed only after take, which works on a reference
            // to it.
            take(commands_.front());
            commands_.pop_front();
        }
    }
    std::int64_t now_ms() override { return clock_; }
    void sleep_ms(int ms) override { clock_ += ms > 0 ? ms : 0; }
    std::optional<std::string> take_answer() override
    {
        // An answer counts only as the next command (after window states, which need no input).
        take_window_states();
        // Any other command stays in the queue for the next wait, and the caller learns that no
        // answer was given.
        if (commands_.empty() || commands_.front().op != Script_Op::Answer) return {};
        std::string answer = commands_.front().text;
        // Logged here and not through take, which would report the answer as not asked for.
        Transcript("> " + commands_.front().source);
        commands_.pop_front();
        return answer;
    }
    int find_window(const std::string& title, int n) override
    {
        take_window_states();
        // A negative n compares the whole title, and a larger one is capped at its length. With n
        // = 4, "Plot 1" finds an open window "Plot 2".
        const std::size_t len = n < 0 ? title.size() : std::min(title.size(), static_cast<std::size_t>(n));
        for (const auto& w : windows_)
            if (w.second && w.first.compare(0, len, title, 0, len) == 0) return 1;
        return 0;
    }
    const char* name() const override { return "script"; }
    bool has_screen() const override { return true; }

private:
    // Applies window states at the head of the queue before a query is answered. It stops at the
    // first other command, so input keeps its place in the script.
    void take_window_states()
    {
        while (!commands_.empty() && commands_.front().op == Script_Op::Window) {
            take(commands_.front());
            commands_.pop_front();
        }
    }

    Input_Event at(Input_Kind kind, int x, int y, int button = 1)
    {
        Input_Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = button;
        return e;
    }

    // Carries out one command: input is queued in pending_, while screen size, window states and
    // screenshots take effect at once. The caller removes the command from the queue.
    void take(const Script_Command& c)
    {
        Transcript("> " + c.source);
        const int button = c.right ? 2 : 1;
        switch (c.op) {
        case Script_Op::Screen: Reset_Screen(c.a, c.b); break;
        case Script_Op::Move: pending_.push_back(at(Input_Kind::Move, c.a, c.b)); break;
        case Script_Op::Click:
            pending_.push_back(at(Input_Kind::Down, c.a, c.b, button));
            pending_.push_back(at(Input_Kind::Up, c.a, c.b, button));
            break;
        case Script_Op::Press: pending_.push_back(at(Input_Kind::Down, c.a, c.b, button)); break;
        case Script_Op::Release: pending_.push_back(at(Input_Kind::Up, c.a, c.b, button)); break;
        case Script_Op::Drag:
            pending_.push_back(at(Input_Kind::Down, c.a, c.b));
            // A halfway point, so that the program sees motion with the button down before the
            // end: from 10, 20 to 30, 60 it is 20, 40.
            pending_.push_back(at(Input_Kind::Move, (c.a + c.c) / 2, (c.b + c.d) / 2));
            pending_.push_back(at(Input_Kind::Move, c.c, c.d));
            pending_.push_back(at(Input_Kind::Up, c.c, c.d));
            break;
        case Script_Op::Key:
            // b is the repeat count; a count of 0 makes no event.
            for (int i = 0; i < c.b; ++i) key(c.a);
            break;
        case Script_Op::Type:
            // The text is decoded to characters first, and each of them becomes one key event.
            for (unsigned cp : Decode_Screen_Text(c.text.c_str(), -1)) key(Key_Of_Character(cp));
            break;
        case Script_Op::Wheel: {
            Input_Event e = at(Input_Kind::Wheel, c.a, c.b);
            e.wheel = c.c;
            pending_.push_back(e);
            break;
        }
        // Nothing is overwritten: wait reaches a new command only when the previous pause is used
        // up.
        case Script_Op::Wait: waiting_ = c.a; break;
        // Reached when a wait meets an answer that no box or menu took; it is logged and dropped,
        // and the script goes on.
        case Script_Op::Answer: Transcript("answer not asked for: " + c.text); break;
        case Script_Op::Window: {
            // For this command, right says whether the window is open. A closed window keeps its
            // entry with false, which find_window passes over.
            auto known = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.first == c.text; });
            if (known != windows_.end()) known->second = c.right;
            else windows_.emplace_back(c.text, c.right);
            break;
        }
        case Script_Op::Screenshot: {
            const Screen_Lock lock;
            // Adds ".png" unless the name already ends in it: "plot" and "plot.png" both give
            // "plot.png".
            const std::string path = shot_dir_ + "/" + c.text + (c.text.size() > 4 && c.text.compare(c.text.size() - 4, 4, ".png") == 0 ? "" : ".png");
            Transcript(Screen_Canvas().write_png(path) ? "screenshot " + path : "screenshot failed " + path);
            break;
        }
        case Script_Op::Close: pending_.push_back(at(Input_Kind::Close, 0, 0)); break;
        }
    }

    void key(int code)
    {
        Input_Event e;
        e.kind = Input_Kind::Key;
        e.key = code;
        pending_.push_back(e);
    }

    std::deque<Script_Command> commands_;
    std::deque<Input_Event> pending_;
    std::vector<std::pair<std::string, bool>> windows_;
    std::string shot_dir_;
    std::int64_t clock_ = 0;
    int waiting_ = 0;
    int width_ = 0, height_ = 0;  // from the first line, 0 without one
};

std::string Folder_Of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// ZEB_SCALE: window pixels per framebuffer pixel, 1 to 4 (high-density screens take 2).
int Window_Scale(const char* setting)
{
    // Text that is no number reads as 0 and so becomes 1; 9 becomes 4.
    const int scale = setting ? std::atoi(setting) : 1;
    return scale < 1 ? 1 : scale > 4 ? 4 : scale;
}

std::unique_ptr<Event_Source> Source_From_Settings()
{
    const char* gui = ZEBGetEnv("ZEB_GUI");
    const char* script = ZEBGetEnv("ZEB_GUI_SCRIPT");
    // ZEB_GUI wins over a script's name, and a script over the display. A window comes by default
    // only in graphics mode with a display present.
    const std::string kind = gui ? gui : script ? "script" : Screen_Mode && Display_Present() ? "window" : "none";
    Source_By_Default = !gui && !script;
    if (kind == "script") {
        // A script that is missing, unreadable or wrong ends the process with code 2, whereas a
        // window that cannot open falls back to the none source.
        if (!script) {
            std::fprintf(stderr, "ZEB_GUI=script ohne ZEB_GUI_SCRIPT\n");
            std::exit(2);
        }
        // A script is small, and a regular file: a pipe under its name is refused at once.
        std::string text, error;
        Regular_File_Refusal refusal;
        // At most 4 MiB. A refusal fills error, which skips the parsing below; a parse error lands
        // in the same string, so one message serves both.
        if (Read_Regular_File(script, 4LL << 20, &text, &refusal) != 0) error = refusal.reason;
        const char* shots = ZEBGetEnv("ZEB_GUI_SHOTS");
        std::unique_ptr<Event_Source> source =
            error.empty() ? Make_Script_Source(text, shots ? shots : Folder_Of(script), &error) : nullptr;
        if (!source) {
            Print_Visible(stderr, "Skript %s: %s\n", script, error.c_str());
            std::exit(2);
        }
        return source;
    }
    if (kind == "window") {
        const char* scale = ZEBGetEnv("ZEB_SCALE");
        std::string error;
        if (std::unique_ptr<Event_Source> window = Make_Window_Source(Window_Scale(scale), &error)) return window;
        Print_Visible(stderr, "Kein Fenster: %s; ohne Bildschirm weiter\n", error.c_str());
        return Make_None_Source();
    }
    if (kind != "none") Print_Visible(stderr, "ZEB_GUI=%s: unbekannt, ohne Bildschirm weiter\n", kind.c_str());
    return Make_None_Source();
}

} // namespace

Event_Source& Current_Event_Source(void)
{
    if (!Source) Source = Source_From_Settings();
    return *Source;
}

void Set_Event_Source(std::unique_ptr<Event_Source> source)
{
    // The former source is destroyed here, so references from Current_Event_Source must not be
    // kept across this call. With nullptr the next use chooses anew.
    Source = std::move(source);
    Source_By_Default = false;
}

void Enter_Screen_Mode(bool on)
{
    // Set before the new choice, because Source_From_Settings reads it.
    Screen_Mode = on;
    // A source the settings chose by default is chosen again; one named or set stays.
    if (Source && Source_By_Default) Source.reset();
    // On leaving, no source is made yet; the next use chooses one.
    if (!on) return;
    // The source is chosen now, so that the screen has the session's size (a window's within the
    // display) before the program lays out its sheets.
    int w = NPIXEL_X, h = NPIXEL_Y;
    // The screen is reset only when the source asks for a size and it differs from the canvas's
    // present one.
    if (Current_Event_Source().screen_size(&w, &h) && (w != Screen_Canvas().width() || h != Screen_Canvas().height()))
        Reset_Screen(w, h);
}

bool Display_Present(void) { return ZEBGetEnv("DISPLAY") != nullptr || ZEBGetEnv("WAYLAND_DISPLAY") != nullptr; }

std::unique_ptr<Event_Source> Make_None_Source(void) { return std::make_unique<None_Source>(); }

std::unique_ptr<Event_Source> Make_Script_Source(const std::string& script, const std::string& shot_dir,
                                                 std::string* error)
{
    std::vector<Script_Command> commands;
    if (!Parse_Script(script, &commands, error)) return nullptr;
    return std::make_unique<Script_Source>(std::move(commands), shot_dir);
}

void Set_Transcript(const std::string& path)
{
    Transcript_Path = path;
    // Marks the path as settled, so that the first line written does not replace it with
    // ZEB_GUI_LOG.
    Transcript_Read = true;
}

void Transcript(const std::string& line)
{
    if (!Transcript_Read) {
        const char* log = ZEBGetEnv("ZEB_GUI_LOG");
        Transcript_Path = log ? log : "";
        Transcript_Read = true;
    }
    if (Transcript_Path.empty()) return;
    // Opened and closed for each line, so that what was logged is in the file even when the
    // process ends through _Exit. A file that cannot be opened loses the line without a message.
    if (FILE* f = std::fopen(Transcript_Path.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}
