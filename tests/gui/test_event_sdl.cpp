// The window source: the key table, typed text, the translation of window events and the
// clipboard text (pure functions, no display), and a window opened under SDL's dummy video driver.
#include "gui/event_source.h"
#include "window/sdl_keys.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Key_Case {
    SDL_Keycode key;
    Uint16 modifiers;
    int code;
};

// Codes of the program (256 + PC scan code for keys without a character): F1 0x3B, Home 0x47,
// Up 0x48, PgUp 0x49, Left 0x4B, Right 0x4D, End 0x4F, Down 0x50, PgDn 0x51, Ins 0x52, Del 0x53,
// Ctrl+End 0x75, Ctrl+Home 0x77, Shift+Tab 0x0F, F11 0x85, F12 0x86; Shift with Home, Left, Right
// and End (which mark text in a field) 512 + the scan code.
const Key_Case Key_Cases[] = {
    {SDLK_BACKSPACE, KMOD_NONE, 8},
    {SDLK_TAB, KMOD_NONE, 9},
    {SDLK_TAB, KMOD_LSHIFT, 256 + 0x0F},
    {SDLK_RETURN, KMOD_NONE, 13},
    {SDLK_KP_ENTER, KMOD_NUM, 13},
    {SDLK_ESCAPE, KMOD_NONE, 27},
    {SDLK_F1, KMOD_NONE, 315},
    {SDLK_F2, KMOD_NONE, 316},
    {SDLK_F10, KMOD_NONE, 324},
    {SDLK_F12, KMOD_NONE, 390},
    {SDLK_HOME, KMOD_NONE, 327},
    {SDLK_UP, KMOD_NONE, 328},
    {SDLK_PAGEUP, KMOD_NONE, 329},
    {SDLK_LEFT, KMOD_NONE, 331},
    {SDLK_RIGHT, KMOD_NONE, 333},
    {SDLK_END, KMOD_NONE, 335},
    {SDLK_DOWN, KMOD_NONE, 336},
    {SDLK_PAGEDOWN, KMOD_NONE, 337},
    {SDLK_INSERT, KMOD_NONE, 338},
    {SDLK_DELETE, KMOD_NONE, 339},
    {SDLK_END, KMOD_LCTRL, 373},
    {SDLK_HOME, KMOD_RCTRL, 375},
    {SDLK_HOME, KMOD_LSHIFT, 512 + 0x47},
    {SDLK_LEFT, KMOD_RSHIFT, 512 + 0x4B},
    {SDLK_RIGHT, KMOD_LSHIFT, 512 + 0x4D},
    {SDLK_END, KMOD_LSHIFT, 512 + 0x4F},
    {SDLK_KP_1, KMOD_LSHIFT, 512 + 0x4F},         // the keypad's End with Shift, NumLock off
    {SDLK_a, KMOD_LCTRL, 1},
    {SDLK_c, KMOD_LCTRL, 3},
    {SDLK_v, KMOD_RCTRL, 22},
    {SDLK_x, KMOD_LCTRL | KMOD_LSHIFT, 24},
    // Characters come as text only: plain, shifted and AltGr letters give no key code here.
    {SDLK_a, KMOD_NONE, 0},
    {SDLK_a, KMOD_LSHIFT, 0},
    {SDLK_SPACE, KMOD_NONE, 0},
    {SDLK_q, KMOD_MODE, 0},                       // AltGr+Q types '@' on a German layout
    {SDLK_q, KMOD_LCTRL | KMOD_RALT, 0},          // AltGr reported as Ctrl+Alt
    {SDLK_e, KMOD_LCTRL | KMOD_MODE, 0},          // AltGr+E types '€'
    // The keypad: navigation with NumLock off, digits (as text) with it on.
    {SDLK_KP_7, KMOD_NONE, 327},
    {SDLK_KP_3, KMOD_NONE, 337},
    {SDLK_KP_PERIOD, KMOD_NONE, 339},
    {SDLK_KP_7, KMOD_NUM, 0},
};

TEST(WindowKeys, TableGivesTheProgramsCodes)
{
    for (const Key_Case& c : Key_Cases)
        EXPECT_EQ(Key_Code_Of_Key(c.key, c.modifiers), c.code) << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
}

// Typed text becomes sheet-font bytes (cp1252: ä E4, ö F6, ü FC, Ä C4, Ö D6, Ü DC, ß DF, € 80;
// the sheet font's alpha sits at E0); a character it lacks is '?', control bytes and broken
// UTF-8 give nothing.
TEST(WindowKeys, TypedTextAsSheetBytes)
{
    EXPECT_EQ(Key_Codes_Of_Text("äöüÄÖÜß"), (std::vector<int>{0xE4, 0xF6, 0xFC, 0xC4, 0xD6, 0xDC, 0xDF}));
    EXPECT_EQ(Key_Codes_Of_Text("@€{"), (std::vector<int>{'@', 0x80, '{'}));
    EXPECT_EQ(Key_Codes_Of_Text("α ж"), (std::vector<int>{0xE0, ' ', '?'}));
    EXPECT_EQ(Key_Codes_Of_Text("a\x01\xFF" "b"), (std::vector<int>{'a', 'b'}));
}

TEST(WindowKeys, ClipboardTextBothWays)
{
    EXPECT_EQ(Screen_Text_Of_UTF8("Träger\r\nα=5\tж"), "Tr\xE4ger\r\n\xE0=5\t?");
    EXPECT_EQ(UTF8_Of_Screen_Text("St\xFCtze \x80"), "Stütze €");
    EXPECT_EQ(UTF8_Of_Screen_Text("schon UTF-8: Stütze"), "schon UTF-8: Stütze");
}

SDL_Event Pointer(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

SDL_Event Wheel(int y, Uint32 direction, int x_at, int y_at)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    e.wheel.mouseX = x_at;
    e.wheel.mouseY = y_at;
    return e;
}

// Window pixels are divided by the scale; right button 2; the middle button gives nothing; a
// wheel notch away from the user is negative for the program (flipped devices report it
// inverted); a quit or the window's close button is a close.
TEST(WindowEvents, TranslatedToInputEvents)
{
    auto one = [](const SDL_Event& e, int scale) {
        const std::vector<Input_Event> events = Input_Events_Of(e, scale);
        EXPECT_EQ(events.size(), 1u);
        return events.empty() ? Input_Event{} : events[0];
    };
    Input_Event m = one(Pointer(SDL_MOUSEMOTION, 201, 101), 2);
    EXPECT_EQ(m.kind, Input_Kind::Move);
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.y, 50);
    Input_Event d = one(Pointer(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(d.kind, Input_Kind::Down);
    EXPECT_EQ(d.button, 2);
    EXPECT_EQ(d.x, 30);
    EXPECT_EQ(d.y, 40);
    Input_Event u = one(Pointer(SDL_MOUSEBUTTONUP, 30, 40), 1);
    EXPECT_EQ(u.kind, Input_Kind::Up);
    EXPECT_EQ(u.button, 1);
    EXPECT_TRUE(Input_Events_Of(Pointer(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_MIDDLE), 1).empty());

    Input_Event w = one(Wheel(1, SDL_MOUSEWHEEL_NORMAL, 300, 200), 2);
    EXPECT_EQ(w.kind, Input_Kind::Wheel);
    EXPECT_EQ(w.wheel, -1);
    EXPECT_EQ(w.x, 150);
    EXPECT_EQ(w.y, 100);
    EXPECT_EQ(one(Wheel(-2, SDL_MOUSEWHEEL_NORMAL, 0, 0), 1).wheel, 2);
    EXPECT_EQ(one(Wheel(1, SDL_MOUSEWHEEL_FLIPPED, 0, 0), 1).wheel, 1);
    EXPECT_TRUE(Input_Events_Of(Wheel(0, SDL_MOUSEWHEEL_NORMAL, 0, 0), 1).empty());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(one(quit, 1).kind, Input_Kind::Close);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(one(window, 1).kind, Input_Kind::Close);
    window.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_TRUE(Input_Events_Of(window, 1).empty());
}

TEST(WindowEvents, KeysAndTextOnce)
{
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_F1;
    const std::vector<Input_Event> f1 = Input_Events_Of(down, 1);
    ASSERT_EQ(f1.size(), 1u);
    EXPECT_EQ(f1[0].kind, Input_Kind::Key);
    EXPECT_EQ(f1[0].key, ZEB_KEY_F1);
    down.key.keysym.sym = SDLK_u;  // the ü key's down event: the character comes as text
    EXPECT_TRUE(Input_Events_Of(down, 1).empty());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "üß");
    const std::vector<Input_Event> typed = Input_Events_Of(text, 1);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].key, 0xFC);
    EXPECT_EQ(typed[1].key, 0xDF);
}

// Settings restored after each window test; the process's source goes back to none.
struct Window_Settings {
    Window_Settings()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("ZEB_GUI_SCRIPT");
    }
    ~Window_Settings()
    {
        Set_Event_Source(Make_None_Source());
        unsetenv("ZEB_GUI");
        unsetenv("ZEB_SCALE");
        unsetenv("SDL_VIDEODRIVER");
        Reset_Input();
    }
};

SDL_Window* Open_Window()
{
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// A window under SDL's dummy video driver (no display; skipped where this SDL has none): the window
// is the screen times the scale, shows the framebuffer, takes the title as UTF-8 and hands
// window events to the program's waits at framebuffer pixels.
TEST(WindowSource, OffscreenWindowShowsTheScreenAndTakesInput)
{
    Window_Settings settings;
    Reset_Screen(64, 48);
    Screen_Canvas().clear(0x204080);
    ZEBSetFrameTitle("Position 1: Tr\xE4ger");
    std::string error;
    std::unique_ptr<Event_Source> source = Make_Window_Source(2, &error);
    if (!source) GTEST_SKIP() << "no dummy video driver: " << error;
    EXPECT_STREQ(source->name(), "window");
    EXPECT_TRUE(source->has_screen());
    SDL_Window* window = Open_Window();
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 96);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Position 1: Träger");

    // The framebuffer reaches the window's renderer, each pixel twice in each direction.
    Screen_Canvas().set_colour(0xFF0000);
    Screen_Canvas().fill_rect(10, 5, 10, 5);
    source->present();
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    ASSERT_NE(renderer, nullptr);
    Uint32 pixels[4] = {};
    const SDL_Rect spot{20, 10, 2, 2};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &spot, SDL_PIXELFORMAT_RGB888, pixels, 8), 0) << SDL_GetError();
    for (Uint32 p : pixels) EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u);
    const SDL_Rect next{22, 10, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &next, SDL_PIXELFORMAT_RGB888, pixels, 4), 0);
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x204080u);

    // Window events arrive through the waits; no event within the time: the wait times out.
    Input_Event e;
    while (source->wait(e, 0)) {
    }
    SDL_Event motion = Pointer(SDL_MOUSEMOTION, 41, 21);
    motion.motion.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&motion);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ä");
    SDL_PushEvent(&text);
    ASSERT_TRUE(source->wait(e, 0));
    EXPECT_EQ(e.kind, Input_Kind::Move);
    EXPECT_EQ(e.x, 20);
    EXPECT_EQ(e.y, 10);
    ASSERT_TRUE(source->wait(e, 0));
    EXPECT_EQ(e.kind, Input_Kind::Key);
    EXPECT_EQ(e.key, 0xE4);
    EXPECT_FALSE(source->wait(e, 0));

    // The pointer hidden and shown again (the rubber band hides it while it draws).
    source->pointer(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    source->pointer(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// ZEB_GUI=window forces the window; otherwise it is the default only in graphics mode with a
// display present, so a refresh run (no graphics mode) never opens one.
TEST(WindowSource, ChosenBySettings)
{
    Window_Settings settings;
    Reset_Screen(32, 24);
    setenv("ZEB_GUI", "window", 1);
    setenv("ZEB_SCALE", "3", 1);
    Set_Event_Source(nullptr);
    if (std::string(Current_Event_Source().name()) != "window") GTEST_SKIP() << "no dummy video driver";
    int w = 0, h = 0;
    SDL_GetWindowSize(Open_Window(), &w, &h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 72);

    unsetenv("ZEB_GUI");
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    setenv("DISPLAY", ":99", 1);
    Exit_Grafik_Mode();  // whatever graphics mode a test before this one left on
    Set_Event_Source(nullptr);
    EXPECT_STREQ(Current_Event_Source().name(), "none");  // no graphics mode yet
    Init_Grafik_Mode();
    EXPECT_STREQ(Current_Event_Source().name(), "window");
    Exit_Grafik_Mode();
    EXPECT_STREQ(Current_Event_Source().name(), "none");  // graphics mode left
    unsetenv("DISPLAY");
    Init_Grafik_Mode();
    EXPECT_STREQ(Current_Event_Source().name(), "none");  // graphics mode, but no display
    Exit_Grafik_Mode();
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

} // namespace
