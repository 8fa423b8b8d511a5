// Where input comes from, behind one interface, chosen by ZEB_GUI (README):
//   none   (default; refresh run, unit tests): every wait reports a close, boxes go to stderr;
//   script (default when ZEB_GUI_SCRIPT names a script): headless, virtual clock, one command a
//          line; a script that ends while the program waits ends the process with exit code 3;
//   window (default in graphics mode when a display is present): SDL2, a person at the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class Input_Kind { Move, Down, Up, Wheel, Key, Close };

struct Input_Event {
    Input_Kind kind = Input_Kind::Close;
    int x = 0, y = 0;
    int button = 1;  // 1 left, 2 right
    int key = 0;
    int wheel = 0;   // notches, negative = away from the user
};

constexpr int ZEB_SCRIPT_EXHAUSTED_EXIT = 3;

class Event_Source {
public:
    virtual ~Event_Source() = default;
    // The next event within timeout_ms (< 0: no limit); false when the time ran out.
    virtual bool wait(Input_Event& event, int timeout_ms) = 0;
    virtual std::int64_t now_ms() = 0;
    virtual void sleep_ms(int ms) = 0;
    // What a window does with the screen and the pointer; the headless sources keep nothing.
    virtual void present() {}                 // shows the framebuffer when it changed
    virtual void warp(int, int) {}            // puts the pointer at a framebuffer pixel
    virtual void cursor(int) {}               // 0 arrow, 6 busy, 18 hand
    virtual void pointer(bool) {}             // the pointer shown (true) or hidden
    virtual void confine(bool, int, int, int, int) {}  // on: pointer kept in x1, y1 … x2, y2
    virtual void title(const std::string&) {}
    // The desktop's clipboard as screen text; false: the process keeps its own.
    virtual bool clipboard(std::string*) { return false; }
    virtual bool set_clipboard(const std::string&) { return false; }
    // The answer to a box, file dialog or menu when the next command gives one.
    virtual std::optional<std::string> take_answer() { return {}; }
    // What the session says about a window whose title starts with the first n bytes of title.
    virtual int find_window(const std::string&, int) { return 0; }
    // Brings the windows of process pid to the front; 1 when it has one the session can see.
    virtual int show_process_window(int) { return 0; }
    virtual const char* name() const = 0;
    // The screen size the session asks for before anything is drawn (a script's first line; a
    // window: the configured size within the display's usable bounds).
    virtual bool screen_size(int*, int*) const { return false; }
    // Whether a person (or a script standing for one) sees the screen: sheets and boxes are shown.
    virtual bool has_screen() const { return false; }
};

// The source of this process, made on first use from the settings.
Event_Source& Current_Event_Source(void);
// Replaces the source (tests); nullptr goes back to the settings' choice on next use.
void Set_Event_Source(std::unique_ptr<Event_Source> source);
std::unique_ptr<Event_Source> Make_None_Source(void);
// The window source (SDL2) on the screen canvas; nullptr with the reason in error when no window
// can be opened. scale: window pixels per framebuffer pixel. The window and its libraries are a
// module of their own, loaded on the first call.
std::unique_ptr<Event_Source> Make_Window_Source(int scale, std::string* error);
// Called when the program enters (on) or leaves its graphics mode: inside it a display present
// (DISPLAY or WAYLAND_DISPLAY) makes the window the default source; outside, the default stays
// none, so a refresh run never opens a window.
void Enter_Screen_Mode(bool on);
bool Display_Present(void);
// A script source from a script's text; nullptr with the reason in error when it does not parse.
// Screenshots go to shot_dir.
std::unique_ptr<Event_Source> Make_Script_Source(const std::string& script, const std::string& shot_dir,
                                                 std::string* error);
// One line of the session transcript (ZEB_GUI_LOG), when a transcript is kept.
void Transcript(const std::string& line);
// The transcript goes to path from now on (tests); empty stops it.
void Set_Transcript(const std::string& path);
