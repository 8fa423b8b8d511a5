// Look-up and reading of the list's "%FONT%\name.ocm" pictures for the list viewer.
#include "gui/oli_pictures.h"

#include "gui/bounded_file.h"
#include "gui/oli_grafic_layout.h"
#include "gui/zeb.h"
#include "render/bmp_reader.h"
#include "render/file_names.h"
#include "render/paint_module.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace {

// Resolves a list picture path to a label, a graphic block or pixels. The path is reduced to a
// plain file name, joined to the font folder, read up to a size limit and parsed with the same
// reader as a whole list, since a picture file is a small list stream. Draw_List_Picture builds on
// Read_List_Picture: it lays the block out as page items in cm and has the paint module draw them
// at the scale that fits the bitmap.
const std::string Font_Prefix = "%FONT%\\";

// The file name after "%FONT%\" when it is a plain name (no folder, no way up); empty otherwise.
std::string Font_File_Name(const std::string& path)
{
    // The prefix is compared without regard to case, and a path that is only the prefix is
    // refused, so a non-empty result always names something.
    if (path.size() <= Font_Prefix.size() || strncasecmp(path.c_str(), Font_Prefix.c_str(), Font_Prefix.size()) != 0)
        return {};
    const std::string name = path.substr(Font_Prefix.size());
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") return {};
    return name;
}

} // namespace

std::string List_Picture_Folder(void)
{
    const char* font = ZEBGetEnv("FONT");
    // A variable that is set but empty counts as not set and falls through to the next choice.
    if (font && *font) return font;
    const char* exec = ZEBGetEnv("EXEC");
    return exec && *exec ? std::string(exec) + "/FONT" : std::string();
}

std::string List_Picture_Label(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('\\') == std::string::npos ? 0 : path.find_last_of('\\') + 1);
    // A name that is just ".ocm" is kept, as removing the ending would leave an empty label.
    if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".ocm") == 0) name.resize(name.size() - 4);
    return name;
}

int Read_List_Picture(const std::string& path, OLI_Grafic_Record* picture, std::string* error)
{
    const std::string name = Font_File_Name(path);
    const std::string folder = List_Picture_Folder();
    if (name.empty() || folder.empty()) {
        if (error) *error = "Bild nicht im Schriftverzeichnis: " + path;
        return 1;
    }
    const std::string file = Find_File_Case_Insensitive(folder + "/" + name);
    std::string bytes;
    if (file.empty() || Read_Bounded_File(file.c_str(), OLI_PICTURE_FILE_MAX, "Das Bild", &bytes, error) != 0) {
        if (error && file.empty()) *error = "Bild nicht gefunden: " + folder + "/" + name;
        return 1;
    }
    OLI_Document document;
    if (Parse_OLI_Document(bytes, &document, error) != 0) return 1;
    // The first graphic block is taken, but only from a file without any damage; one unknown
    // opcode already counts as damage, so a partly read picture is never shown.
    for (const OLI_Block& block : document.blocks)
        if (block.kind == OLI_Block_Kind::Grafic && document.damaged == 0) {
            *picture = block.grafic;
            return 0;
        }
    if (error) *error = "Keine lesbare Grafik im Bild: " + file;
    return 1;
}

int Draw_List_Picture(const std::string& path, int w, int h, Bitmap* bitmap, std::string* error)
{
    OLI_Grafic_Record picture;
    if (Read_List_Picture(path, &picture, error) != 0) return 1;
    const Paint_Functions* paint = Paint_Module(error);
    if (!paint || !paint->load_face(Paint_Sans, error)) return 1;
    // The window may run in either direction, so its extent is the absolute difference of its
    // corners.
    const double w_cm = std::fabs(picture.x2 - picture.x1), h_cm = std::fabs(picture.y2 - picture.y1);
    if (w <= 0 || h <= 0 || w_cm <= 0 || h_cm <= 0) {
        if (error) *error = "Bild ohne Fläche: " + path;
        return 1;
    }
    // The smaller ratio lets the whole window fit: a 10 x 10 cm window in 200 x 100 pixels gives
    // min(20, 10) = 10 pixels per cm. The sheet is then 20 x 10 cm and the window starts at (20 -
    // 10) / 2 = 5 cm from the left and 0 from the top.
    const double pixels_per_cm = std::min(w / w_cm, h / h_cm);
    Page page;
    Layout_Grafic_Ops(picture, Grafic_Frame{(w / pixels_per_cm - w_cm) / 2, (h / pixels_per_cm - h_cm) / 2, 1.0},
                      &page.items);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    paint->draw_page(Pixel_Image{reinterpret_cast<unsigned char*>(pixels.data()), w, h, w * 4}, pixels_per_cm, page);
    bitmap->width = w;
    bitmap->height = h;
    bitmap->pixels.resize(pixels.size());
    // Only the low 24 bits go into the bitmap; the top byte of each painted pixel is dropped.
    std::transform(pixels.begin(), pixels.end(), bitmap->pixels.begin(), [](std::uint32_t p) { return p & 0xFFFFFFu; });
    return 0;
}
