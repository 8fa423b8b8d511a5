// Window names on an X display through Xlib (built where Xlib is found, ZEB_HAVE_X11). The tree
// under each root window is walked with XQueryTree down to the managed client windows (those with
// WM_STATE; without a window manager, the root's children); their names are read from
// _NET_WM_NAME (UTF-8) or else WM_NAME (ISO 8859-1, or UTF-8 / compound text where a client
// says so).
#include "window/x11_windows.h"

#include "window/window_names.h"

#include "render/text_codec.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#ifdef ZEB_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#ifdef ZEB_HAVE_X11

namespace {

// A window may go away while the tree is walked: its error must not end the program (Xlib's
// default handler exits). Errors are ignored while one of these lives.
int Ignore_X_Error(Display*, XErrorEvent*) { return 0; }

struct Quiet_Errors {
    Quiet_Errors() : former(XSetErrorHandler(Ignore_X_Error)) {}
    ~Quiet_Errors() { XSetErrorHandler(former); }
    int (*former)(Display*, XErrorEvent*);
};

constexpr int Deepest_Frame = 4;  // window-manager frames nest a few levels at most

} // namespace

struct X11_Windows::Display_Link {
    Display* display = nullptr;
    Atom wm_state = None, net_wm_name = None, utf8_string = None, net_wm_pid = None, net_active = None;

    // One property as bytes; false when the window has none (or is gone).
    bool property(Window w, Atom name, std::string* value, Atom* type, int* format)
    {
        unsigned char* data = nullptr;
        unsigned long items = 0, after = 0;
        if (XGetWindowProperty(display, w, name, 0, 1024, False, AnyPropertyType, type, format, &items, &after,
                               &data) != Success ||
            *type == None) {
            if (data) XFree(data);
            return false;
        }
        const std::size_t unit = *format == 8 ? 1 : *format == 16 ? sizeof(short) : sizeof(long);
        value->assign(reinterpret_cast<const char*>(data), items * unit);
        XFree(data);
        return true;
    }

    long first_long(Window w, Atom name, bool* found)
    {
        std::string v;
        Atom type = None;
        int format = 0;
        *found = property(w, name, &v, &type, &format) && format == 32 && v.size() >= sizeof(long);
        long first = 0;
        if (*found) std::memcpy(&first, v.data(), sizeof first);
        return first;
    }

    // The window's name as UTF-8; false when it has none.
    bool name(Window w, std::string* utf8)
    {
        Atom type = None;
        int format = 0;
        if (property(w, net_wm_name, utf8, &type, &format) && format == 8) return true;
        std::string raw;
        if (!property(w, XA_WM_NAME, &raw, &type, &format) || format != 8) return false;
        if (type == XA_STRING) {
            *utf8 = UTF8_Of_Latin1(raw);
            return true;
        }
        if (type == utf8_string) {
            *utf8 = raw;
            return true;
        }
        XTextProperty text{};  // compound text: Xlib converts
        text.value = reinterpret_cast<unsigned char*>(raw.data());
        text.encoding = type;
        text.format = format;
        text.nitems = raw.size();
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &text, &list, &count) < Success || count < 1 || !list) return false;
        *utf8 = list[0];
        XFreeStringList(list);
        return true;
    }

    // Shown, or iconified (WM_STATE IconicState); a withdrawn window is not open.
    bool open(Window w)
    {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display, w, &a)) return false;
        if (a.map_state != IsUnmapped) return true;
        bool found = false;
        return first_long(w, wm_state, &found) == IconicState && found;
    }

    // Calls visit for each client window: managed windows, and without a window manager the
    // root's children themselves.
    void clients(const std::function<void(Window)>& visit)
    {
        for (int s = 0; s < ScreenCount(display); ++s) walk(RootWindow(display, s), 0, visit);
    }

    void walk(Window parent, int depth, const std::function<void(Window)>& visit)
    {
        Window root = 0, up = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, parent, &root, &up, &children, &count)) return;
        const std::vector<Window> list(children, children + count);
        if (children) XFree(children);
        for (Window w : list) {
            bool managed = false;
            first_long(w, wm_state, &managed);
            if (managed || depth == 0) visit(w);
            if (!managed && depth < Deepest_Frame) walk(w, depth + 1, visit);
        }
    }
};

X11_Windows::X11_Windows()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    link_ = std::make_unique<Display_Link>();
    link_->display = display;
    link_->wm_state = XInternAtom(display, "WM_STATE", False);
    link_->net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    link_->utf8_string = XInternAtom(display, "UTF8_STRING", False);
    link_->net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
    link_->net_active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
}

X11_Windows::~X11_Windows()
{
    if (link_) XCloseDisplay(link_->display);
}

bool X11_Windows::connected() const { return link_ != nullptr; }

int X11_Windows::find(const std::string& title, int n)
{
    if (!link_) return 0;
    Quiet_Errors quiet;
    int found = 0;
    link_->clients([&](Window w) {
        std::string name;
        if (!found && link_->name(w, &name) && Window_Name_Matches(name, title, n) && link_->open(w)) found = 1;
    });
    XSync(link_->display, False);
    return found;
}

int X11_Windows::raise_process(int pid)
{
    if (!link_ || pid <= 0) return 0;
    Quiet_Errors quiet;
    int raised = 0;
    link_->clients([&](Window w) {
        bool has_pid = false;
        if (link_->first_long(w, link_->net_wm_pid, &has_pid) != pid || !has_pid || !link_->open(w)) return;
        XMapRaised(link_->display, w);  // also shows an iconified window again
        // A window manager raises and focuses on request (EWMH); without one the request is unread.
        XWindowAttributes a{};
        if (XGetWindowAttributes(link_->display, w, &a)) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = link_->net_active;
            e.xclient.format = 32;
            e.xclient.data.l[0] = 1;  // from an application
            e.xclient.data.l[1] = CurrentTime;
            XSendEvent(link_->display, a.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        }
        raised = 1;
    });
    XSync(link_->display, False);
    return raised;
}

#else  // built without Xlib: no display to ask

struct X11_Windows::Display_Link {};
X11_Windows::X11_Windows() = default;
X11_Windows::~X11_Windows() = default;
bool X11_Windows::connected() const { return false; }
int X11_Windows::find(const std::string&, int) { return 0; }
int X11_Windows::raise_process(int) { return 0; }

#endif
