// Loads the painter module on first use: cairo and the libraries it brings are mapped only by a
// run that draws something.
#include "render/paint_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace {

// The module by its full path in the build's folder: a bare name would send the loader through
// its search path, where a library of that name elsewhere could take the module's place.
constexpr const char* PAINT_MODULE = "libpaint.so";
constexpr const char* PAINT_MODULE_PATH = ZEB_PAINT_MODULE_DIR "/libpaint.so";

struct Loaded_Painter {
    const Paint_Functions* functions = nullptr;
    std::string error;
};

Loaded_Painter Load_Painter(void)
{
    Loaded_Painter loaded;
    void* module = dlopen(PAINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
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
