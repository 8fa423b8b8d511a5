// DejaVu Sans through FreeType for cairo: the four faces are loaded once per process and kept
// for its whole run (cairo's faces refer to the FreeType faces and must not outlive them).
#include "render/cairo_fonts.h"

#include <cstdlib>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Hands out cairo faces from a table of six slots: 0 to 3 are DejaVu Sans, where bit 0 means bold
// and bit 1 oblique, and 4 and 5 are Mono, upright and bold. A getter's first call for a slot
// marks it as tried, starts FreeType if needed, and loads the file or a substitute. Later calls
// return what the slot holds, so a failed load is not repeated even if the font folder changes.
const char* const Default_Font_Dir = "/usr/share/fonts/truetype/dejavu";
const char* const Face_Files[6] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono.ttf",
                                   "DejaVuSansMono-Bold.ttf"};

FT_Library Library = nullptr;
cairo_font_face_t* Faces[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
bool Tried[6] = {false, false, false, false, false, false};

bool Start_FreeType(std::string* error)
{
    if (!Library && FT_Init_FreeType(&Library) != 0) {
        if (error) *error = "FreeType kann nicht gestartet werden";
        return false;
    }
    return true;
}

// Start_FreeType must have succeeded first, since FT_New_Face needs Library.
cairo_font_face_t* Load_Face(const std::string& path)
{
    FT_Face ft = nullptr;
    if (FT_New_Face(Library, path.c_str(), 0, &ft) != 0) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        // The cairo face goes first because it refers to the FreeType face. On success neither is
        // released here.
        cairo_font_face_destroy(face);
        FT_Done_Face(ft);
        return nullptr;
    }
    return face;
}

} // namespace

std::string DejaVu_Font_Dir(void)
{
    const char* dir = std::getenv("ZEB_FONT_DIR");
    return dir && *dir ? dir : Default_Font_Dir;
}

cairo_font_face_t* Get_DejaVu_Mono_Face(bool bold, std::string* error)
{
    const int face = bold ? 5 : 4;
    if (!Tried[face]) {
        Tried[face] = true;
        if (!Start_FreeType(error)) return nullptr;
        Faces[face] = Load_Face(DejaVu_Font_Dir() + "/" + Face_Files[face]);
        if (!Faces[face] && bold) {
            // The upright file goes into the bold slot as a face of its own, so the synthetic bold
            // does not touch slot 4.
            Faces[face] = Load_Face(DejaVu_Font_Dir() + "/" + Face_Files[4]);
            if (Faces[face]) cairo_ft_font_face_set_synthesize(Faces[face], CAIRO_FT_SYNTHESIZE_BOLD);
        }
    }
    if (!Faces[face] && error) *error = "Schrift DejaVu Sans Mono nicht gefunden in " + DejaVu_Font_Dir();
    return Faces[face];
}

cairo_font_face_t* Get_DejaVu_Face(int face, std::string* error)
{
    // Other numbers are folded into the four Sans slots, so the index stays in range: 5 becomes 1.
    face &= 3;
    if (Faces[face] || Tried[face]) {
        if (!Faces[face] && error) *error = "Schrift DejaVu Sans nicht gefunden";
        return Faces[face];
    }
    Tried[face] = true;
    if (!Start_FreeType(error)) return nullptr;
    const std::string folder = DejaVu_Font_Dir();
    Faces[face] = Load_Face(folder + "/" + Face_Files[face]);
    if (!Faces[face] && face != 0) {
        // No file of the slanted or bold face: the upright one, slanted or emboldened by cairo.
        unsigned synthesize = face & 2 ? static_cast<unsigned>(CAIRO_FT_SYNTHESIZE_OBLIQUE) : 0u;
        // Face 3 tries the bold file with a synthetic slant, then the regular file with both slant
        // and bold; face 1 ends at the regular file emboldened.
        Faces[face] = Load_Face(folder + "/" + Face_Files[face & 1]);
        if (!Faces[face]) {
            Faces[face] = Load_Face(folder + "/" + Face_Files[0]);
            synthesize |= face & 1 ? static_cast<unsigned>(CAIRO_FT_SYNTHESIZE_BOLD) : 0u;
        }
        if (Faces[face]) cairo_ft_font_face_set_synthesize(Faces[face], synthesize);
    }
    if (!Faces[face] && error) *error = "Schrift DejaVu Sans nicht gefunden in " + folder;
    return Faces[face];
}
