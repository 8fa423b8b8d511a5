// Loads the window module when a window is first asked for. The window libraries (SDL2 with its
// video, sound and input back ends, Xlib) are many: a run without a screen never loads them. The
// module takes the screen layer's functions from the table handed to it, as the program exports
// none of its own.
#include "gui/event_source.h"

#include "gui/px.h"
#include "gui/window_host.h"
#include "gui/zeb.h"
#include "render/canvas.h"

#include <dlfcn.h>

#include <memory>
#include <vector>

namespace {

// The module by its full path in the build's folder: a bare name would send the loader through
// its search path, where a library of that name elsewhere could take the module's place.
constexpr const char* WINDOW_MODULE = "libwindow.so";
constexpr const char* WINDOW_MODULE_PATH = ZEB_WINDOW_MODULE_DIR "/libwindow.so";

// The screen locks the module holds, innermost last (a Screen_Lock of its own code each).
std::vector<std::unique_ptr<Screen_Lock>> Module_Locks;

const Window_Host Host = {
    [] () -> Canvas& { return Screen_Canvas(); },
    [] { Module_Locks.push_back(std::make_unique<Screen_Lock>()); },
    [] { Module_Locks.pop_back(); },
    [] (const Canvas& canvas) { return canvas.surface(); },
    [] { return ZEBGetFrameTitle(); },
    [] (const char* name) { return ZEBGetEnv(name); },
};

Open_Window_Function Window_Entry(std::string* error)
{
    static Open_Window_Function entry = nullptr;
    if (entry) return entry;
    void* module = dlopen(WINDOW_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = dlerror();
        if (error) *error = reason ? reason : WINDOW_MODULE;
        return nullptr;
    }
    entry = reinterpret_cast<Open_Window_Function>(dlsym(module, "Open_Window_Source"));
    if (!entry && error) *error = std::string(WINDOW_MODULE) + ": Open_Window_Source fehlt";
    return entry;
}

}  // namespace

std::unique_ptr<Event_Source> Make_Window_Source(int scale, std::string* error)
{
    const Open_Window_Function open = Window_Entry(error);
    return open ? std::unique_ptr<Event_Source>(open(&Host, scale, error)) : nullptr;
}
