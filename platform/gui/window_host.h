// The program's functions that the window module calls, handed to it in one table when it is
// loaded: the program exports none of its own symbols, and the module takes nothing else from it.
#pragma once

#include <string>

class Canvas;
class Event_Source;
struct Pixel_Image;

struct Window_Host {
    Canvas& (*screen_canvas)();                      // Screen_Canvas
    void (*lock_screen)();                           // what a Screen_Lock takes, nested as they nest
    void (*unlock_screen)();
    Pixel_Image (*canvas_surface)(const Canvas& canvas);  // Canvas::surface
    const char* (*frame_title)();                    // ZEBGetFrameTitle
    const char* (*get_env)(const char* name);        // ZEBGetEnv
};

// The module's one entry, looked up by name: the window source on the program's screen, nullptr
// with the reason in error when no window can be opened.
using Open_Window_Function = Event_Source* (*)(const Window_Host* host, int scale, std::string* error);
