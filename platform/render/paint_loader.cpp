// Loads the painter module on first use: cairo and the libraries it brings are mapped only by a
// run that draws something.
#include "render/paint_module.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

// The module by its full path in the build's folder: a bare name would send the loader through
// its search path, where a library of that name elsewhere could take the module's place.
constexpr const char* PAINT_MODULE = "libpaint.so";
constexpr const char* PAINT_MODULE_PATH = ZEB_PAINT_MODULE_DIR "/libpaint.so";

struct Loaded_Painter {
    const Paint_Functions* functions = nullptr;
    std::string error;
};

// Room in the address space for more than the module and the libraries it brings take (some 11
// MiB): dlopen tells a failure only in words ("failed to map segment from shared object"), so a
// shortage is known by a reservation of that room failing for want of memory.
constexpr size_t Painter_Room = 16u << 20;

bool Is_Address_Space_Short(void)
{
    void* room = mmap(nullptr, Painter_Room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return errno == ENOMEM;
    munmap(room, Painter_Room);
    return false;
}

Loaded_Painter Load_Painter(void)
{
    Loaded_Painter loaded;
    void* module = dlopen(PAINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    // A module that finds no memory to be mapped ends the run by the program's memory-shortage exit
    // (its new handler, as operator new calls it), not as a painter that is missing.
    if (!module && Is_Address_Space_Short())
        if (const std::new_handler shortage = std::get_new_handler()) shortage();
    if (!module) {
        const char* reason = dlerror();
        loaded.error = reason ? reason : PAINT_MODULE;
    } else if (auto open = reinterpret_cast<Open_Paint_Function>(dlsym(module, "Open_Paint_Module"))) {
        loaded.functions = open(DejaVu_Font_Dir());
    } else {
        loaded.error = std::string(PAINT_MODULE) + ": Open_Paint_Module fehlt";
    }
    if (!loaded.functions) std::fprintf(stderr, "Zeichenmodul nicht geladen: %s\n", loaded.error.c_str());
    return loaded;
}

} // namespace

const Paint_Functions* Paint_Module(std::string* error)
{
    static std::once_flag once;
    static Loaded_Painter painter;
    std::call_once(once, [] { painter = Load_Painter(); });
    if (!painter.functions && error) *error = "Zeichenmodul nicht geladen: " + painter.error;
    return painter.functions;
}

std::string DejaVu_Font_Dir(void)
{
    const char* dir = std::getenv("ZEB_FONT_DIR");
    return dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
}
