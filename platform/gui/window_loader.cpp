// Loads the window module when a window is first asked for. The window libraries (SDL2 with its
// video, sound and input back ends, Xlib) are many: a run without a screen never loads them.
#include "gui/event_source.h"

#include <dlfcn.h>

namespace {

// The module's name, found through the program's run path; a loader that does not see that path
// (a sanitizer's interceptor makes itself the caller of dlopen) finds it in the build's folder.
constexpr const char* WINDOW_MODULE = "libwindow.so";
constexpr const char* WINDOW_MODULE_PATH = ZEB_WINDOW_MODULE_DIR "/libwindow.so";

using Open_Function = Event_Source* (*)(int scale, std::string* error);

Open_Function Window_Entry(std::string* error)
{
    static Open_Function entry = nullptr;
    if (entry) return entry;
    void* module = dlopen(WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) module = dlopen(WINDOW_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = dlerror();
        if (error) *error = reason ? reason : WINDOW_MODULE;
        return nullptr;
    }
    entry = reinterpret_cast<Open_Function>(dlsym(module, "Open_Window_Source"));
    if (!entry && error) *error = std::string(WINDOW_MODULE) + ": Open_Window_Source fehlt";
    return entry;
}

}  // namespace

std::unique_ptr<Event_Source> Make_Window_Source(int scale, std::string* error)
{
    const Open_Function open = Window_Entry(error);
    return open ? std::unique_ptr<Event_Source>(open(scale, error)) : nullptr;
}
