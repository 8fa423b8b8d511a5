// The desktop's windows on a real X display (run under Xvfb by run_xvfb.sh): FindZEBWindow in a
// window session finds open windows by the beginning of their names, whether the name is given
// as _NET_WM_NAME (UTF-8) or as WM_NAME (ISO 8859-1), below a window manager's frame and while
// iconified, but not a withdrawn one; ShowZEBProcessWindow raises the windows of a process.
#include "gui/event_source.h"
#include "gui/zeb.h"

#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A window of the test's own X connection with the names and properties a client sets.
struct Helper_Window {
    Display* d;
    Window w;

    struct Spec {
        const char* net_name = nullptr;    // _NET_WM_NAME, UTF-8
        const char* latin1_name = nullptr; // WM_NAME of type STRING
        long pid = 0;                      // _NET_WM_PID
        long wm_state = 0;                 // WM_STATE as a window manager sets it (1 normal, 3 iconic)
        bool mapped = true;
        Window parent = 0;                 // 0: the root
        int x = 10, y = 10;
    };

    Helper_Window(Display* display, const Spec& s) : d(display)
    {
        const Window parent = s.parent ? s.parent : DefaultRootWindow(d);
        w = XCreateSimpleWindow(d, parent, s.x, s.y, 200, 100, 0, 0, 0xFFFFFF);
        if (s.net_name)
            XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(s.net_name),
                            static_cast<int>(std::strlen(s.net_name)));
        if (s.latin1_name)
            XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(s.latin1_name),
                            static_cast<int>(std::strlen(s.latin1_name)));
        if (s.pid) {
            const long pid = s.pid;
            XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&pid), 1);
        }
        if (s.wm_state) {
            const long state[2] = {s.wm_state, None};
            const Atom wm_state = XInternAtom(d, "WM_STATE", False);
            XChangeProperty(d, w, wm_state, wm_state, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(state), 2);
        }
        if (s.mapped) XMapWindow(d, w);
        XSync(d, False);
    }
    ~Helper_Window()
    {
        XDestroyWindow(d, w);
        XSync(d, False);
    }
};

class X11_Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run under Xvfb: run_xvfb.sh)";
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "X display " << std::getenv("DISPLAY") << " not reachable";
        setenv("ZEB_GUI", "window", 1);
        setenv("ZEB_SCREEN", "640x480", 1);
        Set_Event_Source(nullptr);
        ASSERT_STREQ(Current_Event_Source().name(), "window");
    }
    void TearDown() override
    {
        Set_Event_Source(Make_None_Source());
        unsetenv("ZEB_GUI");
        unsetenv("ZEB_SCREEN");
        if (display_) XCloseDisplay(display_);
    }
    // The root's children from bottom to top.
    std::vector<Window> stacking()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n);
        std::vector<Window> order(children, children + n);
        if (children) XFree(children);
        return order;
    }
    std::size_t level(Window w)
    {
        const std::vector<Window> order = stacking();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == w) return i;
        return order.size();
    }

    Display* display_ = nullptr;
};

struct Look_Up {
    const char* title;
    int n;  // bytes of the title, as the callers count them
    int found;
};

TEST_F(X11_Session, FindsOpenWindowsByTheBeginningOfTheirNames)
{
    Helper_Window::Spec select;
    select.net_name = "ZEB - Bauteilauswahl";
    Helper_Window::Spec sections;  // an older client: WM_NAME in ISO 8859-1 only
    sections.latin1_name = "ZEB - Schnittgr\xF6\xDF" "enauswahl";
    Helper_Window::Spec withdrawn;
    withdrawn.net_name = "ZEB - Planbearbeitung";
    withdrawn.mapped = false;
    Helper_Window::Spec iconic;
    iconic.net_name = "ZEB - Lastbearbeitung";
    iconic.mapped = false;
    iconic.wm_state = IconicState;
    Helper_Window::Spec frame;  // a window manager's frame: no name of its own
    Helper_Window select_window(display_, select), sections_window(display_, sections);
    Helper_Window withdrawn_window(display_, withdrawn), iconic_window(display_, iconic);
    Helper_Window frame_window(display_, frame);
    Helper_Window::Spec client;  // the managed client inside the frame
    client.net_name = "ZEB - Profilmanager";
    client.latin1_name = "ZEB - Profilmanager";
    client.wm_state = NormalState;
    client.parent = frame_window.w;
    client.x = client.y = 0;
    Helper_Window client_window(display_, client);

    const Look_Up cases[] = {
        {"ZEB - Bauteilauswahl", 20, 1},
        {"ZEB - Bauteil", 13, 1},
        {"ZEB - Bauteilauswahlen", 22, 0},
        {"zeb - bauteilauswahl", 20, 0},
        {"ZEB - Schnittgrößenauswahl", 28, 1},  // 26 characters, 28 bytes
        {"ZEB - Schnittgrössenauswahl", 28, 0},
        {"ZEB - Planbearbeitung", 21, 0},        // withdrawn: not open
        {"ZEB - Lastbearbeitung", 21, 1},        // iconified: still open
        {"ZEB - Profilmanager", 19, 1},          // below a frame
        {"ZEB - Stützenauswahl", 21, 0},
    };
    for (const Look_Up& c : cases) EXPECT_EQ(FindZEBWindow(c.title, c.n), c.found) << c.title;

    {
        Helper_Window::Spec later;
        later.net_name = "ZEB - Stützenauswahl";
        Helper_Window later_window(display_, later);
        EXPECT_EQ(FindZEBWindow("ZEB - Stützenauswahl", 21), 1);  // opened since the last look
    }
    EXPECT_EQ(FindZEBWindow("ZEB - Stützenauswahl", 21), 0);  // and closed again
}

TEST_F(X11_Session, RaisesTheWindowsOfAProcess)
{
    Helper_Window::Spec first, second;
    first.net_name = "Bildbetrachter";
    first.pid = 4242;
    second.net_name = "Anderes Programm";
    second.pid = 4343;
    Helper_Window below(display_, first), above(display_, second);
    ASSERT_LT(level(below.w), level(above.w));
    EXPECT_EQ(ShowZEBProcessWindow(4242, 4), 1);
    EXPECT_GT(level(below.w), level(above.w));
    EXPECT_EQ(ShowZEBProcessWindow(4343, 4), 1);
    EXPECT_LT(level(below.w), level(above.w));
    EXPECT_EQ(ShowZEBProcessWindow(5555, 4), 0);  // no window of that process
    EXPECT_EQ(ShowZEBProcessWindow(0, 4), 0);
}

// Another program's real window: the small stand-in screen opened in its own window session
// (SDL sets its name and process id) is found while it runs and raised by its process id.
TEST_F(X11_Session, FindsAnotherProgramsWindow)
{
    const char* arguments[] = {SCREENSMOKE_PATH, nullptr};
    const int pid = ZEBSpawnv(2, SCREENSMOKE_PATH, arguments);
    ASSERT_GT(pid, 0);
    // The window comes when the program has started; polled as the tool starters poll.
    int tries = 0;
    while (!FindZEBWindow("Position 1: Stirnplatte", 23) && ++tries < 200) ZEBSleep(50);
    EXPECT_EQ(FindZEBWindow("Position 1: Stirnplatte", 23), 1);
    EXPECT_EQ(FindZEBWindow("Position 1", 10), 1);
    EXPECT_EQ(FindZEBWindow("Position 2", 10), 0);
    EXPECT_EQ(ShowZEBProcessWindow(pid, 4), 1);
    kill(pid, SIGTERM);
    int status = 0;
    for (tries = 0; CheckZEBProcess(pid, &status) == 0 && tries < 200; ++tries) ZEBSleep(50);
    EXPECT_EQ(FindZEBWindow("Position 1: Stirnplatte", 23), 0);
}

} // namespace
