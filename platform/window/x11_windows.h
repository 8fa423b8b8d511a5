// The desktop's windows by name on an X display: whether a window whose title begins with a given
// text is open, and bringing a process's window to the front. Used by the window source; where
// the build has no Xlib or the session no X display, nothing is found and nothing is raised.
#pragma once

#include <memory>
#include <string>

class X11_Windows {
public:
    // Connects to the display DISPLAY names; without one the object answers 0 to everything.
    X11_Windows();
    ~X11_Windows();
    X11_Windows(const X11_Windows&) = delete;
    X11_Windows& operator=(const X11_Windows&) = delete;
    bool connected() const;
    // 1 when an open window (shown or iconified) has a name matching title's first n bytes.
    int find(const std::string& title, int n);
    // Raises and activates the open windows of process pid (_NET_WM_PID); 1 when there was one.
    int raise_process(int pid);

private:
    struct Display_Link;
    std::unique_ptr<Display_Link> link_;
};
