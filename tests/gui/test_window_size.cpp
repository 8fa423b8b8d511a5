// The window session's screen size (the settings' size within the display's usable bounds, at most
// 1600 × 1200) and the matching of desktop window names; the wiring under SDL's dummy video driver,
// whose one display is 1024 × 768.
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/window_size.h"
#include "window/window_names.h"
#include "gui/zeb.h"
#include "render/canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Size_Case {
    bool configured;
    Screen_Extent setting;
    Screen_Extent usable;
    int scale;
    Screen_Extent screen;
};

// Each side: min(setting, usable / scale rounded down, 1600 or 1200), at least 320.
const Size_Case Size_Cases[] = {
    {false, {}, {1920, 1050}, 1, {1600, 1050}},          // no setting: the display, up to 1600 wide
    {false, {}, {1280, 1024}, 1, {1280, 1024}},
    {false, {}, {2560, 1600}, 1, {1600, 1200}},
    {false, {}, {3840, 2160}, 2, {1600, 1080}},          // 2160 / 2 = 1080
    {false, {}, {2880, 1755}, 2, {1440, 877}},           // 1755 / 2 = 877.5: whole pixels
    {false, {}, {0, 0}, 1, {1600, 1200}},                // bounds not known: the limit
    {false, {}, {1024, 768}, 4, {320, 320}},             // 256 × 192 is below the least side
    {true, {1280, 1024}, {1920, 1080}, 1, {1280, 1024}},  // a setting within the display stays
    {true, {1280, 1024}, {1366, 728}, 1, {1280, 728}},    // a laptop's work area cuts the height
    {true, {1920, 1200}, {2560, 1440}, 1, {1600, 1200}},  // never above 1600 × 1200
    {true, {800, 600}, {1024, 768}, 2, {512, 384}},
    {true, {640, 480}, {0, 0}, 3, {640, 480}},
    {true, {400, 320}, {600, 500}, 2, {320, 320}},        // 300 × 250 is below the least side
};

TEST(WindowScreenSize, SettingWithinDisplayAndLimit)
{
    for (const Size_Case& c : Size_Cases) {
        const Screen_Extent s = Window_Screen_Size(c.configured ? &c.setting : nullptr, c.usable, c.scale);
        EXPECT_EQ(s.width, c.screen.width) << c.setting.width << " " << c.usable.width << "/" << c.scale;
        EXPECT_EQ(s.height, c.screen.height) << c.setting.height << " " << c.usable.height << "/" << c.scale;
    }
}

struct Name_Case {
    const char* name;   // the window's name, UTF-8
    const char* title;  // what the program asks for
    int n;              // its first n bytes
    bool match;
};

const Name_Case Name_Cases[] = {
    {"ZEB - Bauteilauswahl", "ZEB - Bauteilauswahl", 20, true},
    {"ZEB - Bauteilauswahl [Träger]", "ZEB - Bauteilauswahl", 20, true},  // the title's beginning
    {"ZEB - Bauteil", "ZEB - Bauteilauswahl", 20, false},                  // shorter than asked
    {"ZEB - Bauteil", "ZEB - Bauteilauswahl", 13, true},
    {"zeb - bauteilauswahl", "ZEB - Bauteilauswahl", 20, false},           // letter case counts
    {"Fenster: ZEB - Bauteilauswahl", "ZEB - Bauteilauswahl", 20, false},  // not at the start
    // "ZEB - Schnittgrößenauswahl": 26 characters, 28 bytes in UTF-8.
    {"ZEB - Schnittgrößenauswahl", "ZEB - Schnittgrößenauswahl", 28, true},
    {"ZEB - Schnittgrossenauswahl", "ZEB - Schnittgrößenauswahl", 28, false},
    {"ZEB - Schnittgrößenauswahl", "ZEB - Schnittgr\xF6\xDF" "enauswahl", 26, true},  // cp1252 bytes
    {"ZEB - Planbearbeitung", "ZEB - Planbearbeitung", -1, true},          // n < 0: the whole title
    {"ZEB - Planbearbeitung", "ZEB - Plan", 40, true},                     // n beyond the end
    {"", "ZEB", 3, false},
};

TEST(WindowNames, TitleBeginningMatches)
{
    for (const Name_Case& c : Name_Cases)
        EXPECT_EQ(Window_Name_Matches(c.name, c.title, c.n), c.match) << c.name << " / " << c.title << " " << c.n;
}

TEST(WindowNames, Latin1NamesAsUTF8)
{
    EXPECT_EQ(UTF8_Of_Latin1("St\xFCtze \xD6" "ffnung \xDF"), "Stütze Öffnung ß");
    EXPECT_EQ(UTF8_Of_Latin1("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
    EXPECT_EQ(UTF8_Of_Latin1(""), "");
}

// Settings restored after each test; the process's source goes back to none.
struct Dummy_Window {
    Dummy_Window()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ZEB_GUI", "window", 1);
        unsetenv("ZEB_GUI_SCRIPT");
        for (const char* name : {"ZEB_SCREEN", "ZEB_SCREEN_WIDTH", "ZEB_SCREEN_HEIGHT", "ZEB_SCALE"}) unsetenv(name);
        Set_Event_Source(nullptr);
    }
    ~Dummy_Window()
    {
        Exit_Grafik_Mode();
        Set_Event_Source(Make_None_Source());
        for (const char* name : {"ZEB_GUI", "SDL_VIDEODRIVER", "ZEB_SCREEN", "ZEB_SCREEN_WIDTH", "ZEB_SCREEN_HEIGHT",
                                 "ZEB_SCALE"})
            unsetenv(name);
        Reset_Input();
        Reset_Screen(640, 480);
    }
};

SDL_Window* Open_Window()
{
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

struct Wiring_Case {
    const char* screen;  // ZEB_SCREEN, nullptr: unset
    const char* scale;   // ZEB_SCALE, nullptr: unset
    int width, height;   // the screen's size in graphics mode
    int x, y;            // the window's place: centred on the display (no frame here)
};

// The dummy display is 1024 × 768; x = (1024 - window width) / 2, y = (768 - window height) / 2.
const Wiring_Case Wiring_Cases[] = {
    {nullptr, nullptr, 1024, 768, 0, 0},   // no setting: the display's bounds (below 1600 × 1200)
    {"1400x1000", nullptr, 1024, 768, 0, 0},
    {"800x600", nullptr, 800, 600, 112, 84},
    {"1024x400", nullptr, 1024, 400, 0, 184},
    {nullptr, "2", 512, 384, 0, 0},
    {"800x600", "2", 512, 384, 0, 0},
    {"640x480", "2", 512, 384, 0, 0},
    {"480x320", "2", 480, 320, 32, 64},    // a 960 × 640 window
};

// Entering graphics mode in a window session gives the screen its size before anything is laid
// out: NPIXEL_X × NPIXEL_Y, the canvas and the window (times the scale) agree, and the window is
// placed wholly on the display.
TEST(WindowScreenSize, GraphicsModeTakesTheDisplaysBounds)
{
    for (const Wiring_Case& c : Wiring_Cases) {
        Dummy_Window session;
        if (c.screen) setenv("ZEB_SCREEN", c.screen, 1);
        if (c.scale) setenv("ZEB_SCALE", c.scale, 1);
        Init_RFont();
        Init_Grafik_Mode();
        if (std::string(Current_Event_Source().name()) != "window") GTEST_SKIP() << "no dummy video driver";
        const int scale = c.scale ? std::atoi(c.scale) : 1;
        const std::string label = std::string(c.screen ? c.screen : "-") + " scale " + std::to_string(scale);
        EXPECT_EQ(NPIXEL_X, c.width) << label;
        EXPECT_EQ(NPIXEL_Y, c.height) << label;
        EXPECT_EQ(Screen_Canvas().width(), c.width) << label;
        EXPECT_EQ(Screen_Canvas().height(), c.height) << label;
        Current_Event_Source().present();
        int w = 0, h = 0;
        SDL_GetWindowSize(Open_Window(), &w, &h);
        EXPECT_EQ(w, c.width * scale) << label;
        EXPECT_EQ(h, c.height * scale) << label;
        int x = -1, y = -1;
        SDL_GetWindowPosition(Open_Window(), &x, &y);
        EXPECT_EQ(x, c.x) << label;
        EXPECT_EQ(y, c.y) << label;
    }
}

// Outside a window session, and in one without an X display, the size and the window look-up
// stay as they were: the settings' size, and no window found.
TEST(WindowScreenSize, OtherSessionsKeepTheSettings)
{
    setenv("ZEB_SCREEN", "1400x1000", 1);
    unsetenv("ZEB_GUI");
    unsetenv("ZEB_GUI_SCRIPT");
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Set_Event_Source(nullptr);
    Init_RFont();
    Init_Grafik_Mode();
    EXPECT_STREQ(Current_Event_Source().name(), "none");
    EXPECT_EQ(NPIXEL_X, 1400);
    EXPECT_EQ(NPIXEL_Y, 1000);
    EXPECT_EQ(Screen_Canvas().width(), 1400);
    Exit_Grafik_Mode();
    unsetenv("ZEB_SCREEN");
    {
        Dummy_Window session;
        Init_Grafik_Mode();
        if (std::string(Current_Event_Source().name()) != "window") GTEST_SKIP() << "no dummy video driver";
        EXPECT_EQ(FindZEBWindow("ZEB - Bauteilauswahl", 20), 0);
        EXPECT_EQ(ShowZEBProcessWindow(1, 4), 0);
    }
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

} // namespace
