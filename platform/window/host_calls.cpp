// The program's functions as the module's code calls them, each through the table the program
// handed over when it loaded the module (gui/window_host.h).
#include "window/host_calls.h"

#include "gui/px.h"
#include "gui/zeb.h"
#include "render/canvas.h"

namespace {
const Window_Host* Host = nullptr;
}

void Set_Window_Host(const Window_Host* host) { Host = host; }

Canvas& Screen_Canvas(void) { return Host->screen_canvas(); }

Screen_Lock::Screen_Lock() { Host->lock_screen(); }

Screen_Lock::~Screen_Lock() { Host->unlock_screen(); }

Pixel_Image Canvas::surface() const { return Host->canvas_surface(*this); }

const char* ZEBGetFrameTitle(void) { return Host->frame_title(); }

const char* ZEBGetEnv(const char* name) { return Host->get_env(name); }
