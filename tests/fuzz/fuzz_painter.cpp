// What the painter module draws from files a user can change: the pages of an output list (with
// the PNG pictures embedded in it, which the painter decodes), the drawing of a plot file, a list
// picture "%FONT%\name.ocm" drawn into a bitmap, and a picture file the screen loads by its name.
// The first byte chooses; the rest is the file. Everything is painted small, into memory: the
// pixels stay within the image, whatever the bytes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/filenames.h"
#include "fuzz_support.h"
#include "gui/oli_pages.h"
#include "gui/oli_pictures.h"
#include "gui/oli_reader.h"
#include "gui/plot_reader.h"
#include "gui/plot_render.h"
#include "render/bmp_reader.h"
#include "render/paint_module.h"

namespace {

// As the list target does: the first bytes of a list and its first blocks reach every kind of
// item at a small part of the cost of a long list; at most two pages are painted.
constexpr std::size_t Parsed_Bytes = 1024;
constexpr std::size_t Laid_Out_Blocks = 8;
constexpr std::size_t Painted_Pages = 2;
// A page at 3 px/cm: 63 x 89 pixels.
constexpr double Pixels_Per_CM = 3.0;
constexpr int Picture_Width = 48, Picture_Height = 32;

const Paint_Functions* Painter()
{
    static const Paint_Functions* paint = [] {
        std::string error;
        const Paint_Functions* loaded = Paint_Module(&error);
        // Without the module or its face nothing is painted: that is no run of this target.
        FUZZ_ASSERT(loaded != nullptr && loaded->load_face(Paint_Sans, &error));
        return loaded;
    }();
    return paint;
}

void Paint(const Page& page, double pixels_per_cm, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height + 1, 0x5A5A5A5A);
    Painter()->draw_page(Pixel_Image{reinterpret_cast<unsigned char*>(pixels.data()), width, height, width * 4},
                         pixels_per_cm, page);
    // The word behind the image is never painted.
    FUZZ_ASSERT(pixels.back() == 0x5A5A5A5A);
}

void Paint_List(const std::string& bytes)
{
    OLI_Document document;
    std::string error;
    if (Parse_OLI_Document(bytes.substr(0, Parsed_Bytes), &document, &error) != 0)
        return;
    if (document.blocks.size() > Laid_Out_Blocks)
        document.blocks.erase(document.blocks.begin() + Laid_Out_Blocks, document.blocks.end());
    OLI_Pages pages;
    Layout_OLI_Pages(document, "", &pages);
    const int width = static_cast<int>(OLI_PAGE_WIDTH_CM * Pixels_Per_CM);
    const int height = static_cast<int>(OLI_PAGE_HEIGHT_CM * Pixels_Per_CM);
    for (std::size_t i = 0; i < std::min(pages.pages.size(), Painted_Pages); ++i)
        Paint(pages.pages[i], Pixels_Per_CM, width, height);
}

void Paint_Plot(const std::string& bytes)
{
    Plot_Document plot;
    std::string error;
    if (Parse_Plot_File(bytes, &plot, &error) != 0)
        return;
    Page page;
    Layout_Plot_Page(plot, &page);
    Paint(page, Pixels_Per_CM, 64, 64);
}

// The picture lies in the folder FONT names, as the installed pictures do.
void Paint_List_Picture(const std::string& bytes)
{
    [[maybe_unused]] static const bool folder = (setenv("FONT", Fuzz_Scratch_Dir().c_str(), 1), true);
    Fuzz_Write_File(Join_Path(Fuzz_Scratch_Dir(), "bild.ocm"), bytes);
    Bitmap bitmap;
    std::string error;
    if (Draw_List_Picture("%FONT%\\bild.ocm", Picture_Width, Picture_Height, &bitmap, &error) != 0) {
        FUZZ_ASSERT(!error.empty());
        return;
    }
    FUZZ_ASSERT(bitmap.width == Picture_Width && bitmap.height == Picture_Height);
    FUZZ_ASSERT(bitmap.pixels.size() == static_cast<std::size_t>(Picture_Width) * Picture_Height);
}

// A picture file as the screen's pictures are loaded: a size within the limits and a pixel for
// each place, or none.
void Load_Picture_File(const std::string& bytes)
{
    const std::string path = Join_Path(Fuzz_Scratch_Dir(), "bild.bmp");
    Fuzz_Write_File(path, bytes);
    Clear_Bitmap_Cache();
    if (const Bitmap* bitmap = Load_Bitmap(path)) {
        FUZZ_ASSERT(bitmap->width > 0 && bitmap->width <= 16384 && bitmap->height > 0 && bitmap->height <= 16384);
        FUZZ_ASSERT(bitmap->pixels.size() == static_cast<std::size_t>(bitmap->width) * bitmap->height);
    }
    Clear_Bitmap_Cache();
}

using Reader = void (*)(const std::string&);
const Reader Readers[] = {Paint_List, Paint_Plot, Paint_List_Picture, Load_Picture_File};

}  // namespace

// As the list target: a smaller quarantine of freed memory keeps the many small records of a
// list from taking fresh pages for every input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Painter();
    return Fuzz_Pass_Selected(Readers, data, size);
}
