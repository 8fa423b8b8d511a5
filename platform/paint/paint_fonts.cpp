// DejaVu Sans through FreeType for cairo: the faces are loaded once per process and kept for its
// whole run (cairo's faces refer to the FreeType faces and must not outlive them); and the
// unscaled advances of the font files, from which the committed metrics table is made.
#include "paint/paint_fonts.h"

#include "paint/paint_internal.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Supplies DejaVu faces for drawing and, separately, measures glyph advances in font units.
// Get_DejaVu_Face loads a face on its first request, through Load_Or_Synthesize and Load_Face, and
// answers later requests from the arrays below. Set_DejaVu_Folder must therefore come before the
// first request. Measure_Advances shares none of this state and works on the files it is given.
const char* const Face_Files[6] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                   "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono.ttf",
                                   "DejaVuSansMono-Bold.ttf"};

std::string Folder;
FT_Library Library = nullptr;
cairo_font_face_t* Faces[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Tells a face that failed to load from one not yet asked for, as both are null in Faces.
bool Tried[6] = {false, false, false, false, false, false};

cairo_font_face_t* Load_Face(const char* file)
{
    FT_Face ft = nullptr;
    if (FT_New_Face(Library, (Folder + "/" + file).c_str(), 0, &ft) != 0) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        // The cairo face refers to ft, so it goes first. On success ft stays open, because cairo
        // does not close it.
        cairo_font_face_destroy(face);
        FT_Done_Face(ft);
        return nullptr;
    }
    return face;
}

// A face from its own file, else from the upright (or regular) file made bold or slanted by cairo.
cairo_font_face_t* Load_Or_Synthesize(int face)
{
    cairo_font_face_t* loaded = Load_Face(Face_Files[face]);
    if (loaded || face == Paint_Sans || face == Paint_Mono) return loaded;
    // Handled before the bit tests below, which fit only the four Sans faces: 5 & 1 would pick the
    // bold Sans file.
    if (face == Paint_Mono_Bold) {
        loaded = Load_Face(Face_Files[Paint_Mono]);
        if (loaded) cairo_ft_font_face_set_synthesize(loaded, CAIRO_FT_SYNTHESIZE_BOLD);
        return loaded;
    }
    // Bit 1 means slanted and bit 0 bold. Face 3 without its file tries the bold file with a
    // slant, then the regular file with both slant and emboldening.
    unsigned synthesize = face & 2 ? static_cast<unsigned>(CAIRO_FT_SYNTHESIZE_OBLIQUE) : 0u;
    loaded = Load_Face(Face_Files[face & 1]);
    if (!loaded) {
        loaded = Load_Face(Face_Files[Paint_Sans]);
        synthesize |= face & 1 ? static_cast<unsigned>(CAIRO_FT_SYNTHESIZE_BOLD) : 0u;
    }
    if (loaded) cairo_ft_font_face_set_synthesize(loaded, synthesize);
    return loaded;
}

} // namespace

void Set_DejaVu_Folder(const std::string& folder) { Folder = folder; }

cairo_font_face_t* Get_DejaVu_Face(int face, std::string* error)
{
    // An unknown number gets the regular Sans face, not an error.
    if (face < 0 || face > Paint_Mono_Bold) face = Paint_Sans;
    if (!Tried[face]) {
        // Set before loading, so a missing font is looked for on disk only once.
        Tried[face] = true;
        if (!Library && FT_Init_FreeType(&Library) != 0) {
            if (error) *error = "FreeType kann nicht gestartet werden";
            return nullptr;
        }
        Faces[face] = Load_Or_Synthesize(face);
    }
    // Also reached when an earlier attempt failed, so each caller that passes error gets the
    // reason. The face returned stays owned by the cache; callers do not destroy it.
    if (!Faces[face] && error)
        *error = std::string(face >= Paint_Mono ? "Schrift DejaVu Sans Mono" : "Schrift DejaVu Sans") + " nicht gefunden in " + Folder;
    return Faces[face];
}

namespace {

bool Load_Face_Checked(int face, std::string* error) { return Get_DejaVu_Face(face, error) != nullptr; }

bool Measure_Advances(const std::vector<std::string>& files, const std::vector<unsigned>& code_points,
                      std::vector<int>* units, std::string* error)
{
    // A FreeType instance of its own, so closing it below leaves the cached drawing faces intact.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        if (error) *error = "FreeType kann nicht gestartet werden";
        return false;
    }
    std::vector<FT_Face> faces(files.size(), nullptr);
    bool ok = true;
    for (std::size_t f = 0; f < files.size() && ok; ++f)
        if (FT_New_Face(library, files[f].c_str(), 0, &faces[f]) != 0) {
            if (error) *error = "Schrift nicht lesbar: " + files[f];
            ok = false;
        }
    units->clear();
    // The result runs file by file: with 3 code points, the third one of the second file is at 1 *
    // 3 + 2 = 5. After an unreadable file it stays empty.
    for (std::size_t f = 0; f < files.size() && ok; ++f)
        for (unsigned cp : code_points) {
            // Code point 0 asks for glyph 0, the missing-glyph shape, which FreeType also returns
            // for characters the font lacks.
            const FT_UInt glyph = cp == 0 ? 0 : FT_Get_Char_Index(faces[f], cp);
            // A glyph that fails to load adds 0, so the later values keep their positions.
            units->push_back(FT_Load_Glyph(faces[f], glyph, FT_LOAD_NO_SCALE) == 0
                                 ? static_cast<int>(faces[f]->glyph->advance.x) : 0);
        }
    for (FT_Face face : faces)
        if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

} // namespace

void Add_Font_Functions(Paint_Functions* f)
{
    f->load_face = Load_Face_Checked;
    f->measure_advances = Measure_Advances;
}
