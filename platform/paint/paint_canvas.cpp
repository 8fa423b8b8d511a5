// The painter's work on the screen's pixels: shapes rasterised into coverage masks, glyphs drawn
// straight onto the pixels, and pixels written as a PNG file.
#include "paint/paint_internal.h"

#include "paint/paint_fonts.h"

#include <cmath>

namespace {

// Draws with cairo directly in memory the caller owns: lines, polygons and arcs become 8-bit
// coverage in a mask, while glyphs go in colour onto an image, which can also be written out as
// PNG. The three mask functions supply only their drawing steps to Paint_Mask, which sets up and
// closes the context. Glyphs and PNG output reach the pixels through Image_Surface, which the page
// drawing uses too. Callers outside get at the functions through the table filled by
// Add_Canvas_Functions.
constexpr double Pi = 3.14159265358979323846;

// A cairo context on the mask, its origin moved to the mask's place on the canvas.
template <class Draw> void Paint_Mask(const Coverage_Mask& mask, Draw draw)
{
    if (mask.width <= 0 || mask.height <= 0) return;
    // The surface works in mask.data itself and does not clear it, so new coverage is laid over
    // what is there. The stride must be one cairo accepts for A8.
    cairo_surface_t* m = cairo_image_surface_create_for_data(mask.data, CAIRO_FORMAT_A8, mask.width, mask.height, mask.stride);
    cairo_t* cr = cairo_create(m);
    // Lets the drawing steps use canvas coordinates: with x0 = 40, canvas column 43 lands in mask
    // column 3.
    cairo_translate(cr, -mask.x0, -mask.y0);
    draw(cr);
    cairo_destroy(cr);
    // Completes pending drawing before the caller reads mask.data.
    cairo_surface_flush(m);
    cairo_surface_destroy(m);
}

void Mask_Thick_Line(const Coverage_Mask& mask, int x1, int y1, int x2, int y2, int width)
{
    Paint_Mask(mask, [&](cairo_t* cr) {
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Whole numbers are pixel edges to cairo, so 0.5 moves to the pixel's centre: a level line
        // of width 3 at y = 10 then covers rows 9 to 11 exactly.
        cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
        cairo_stroke(cr);
    });
}

void Mask_Polygon(const Coverage_Mask& mask, int n, const int* xs, const int* ys)
{
    Paint_Mask(mask, [&](cairo_t* cr) {
        // Without antialiasing a pixel is either fully covered or not at all.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        // Pixel centres on the vertices: the outline's pixels belong to the polygon.
        for (int i = 0; i < n; ++i) cairo_line_to(cr, xs[i] + 0.5, ys[i] + 0.5);
        cairo_close_path(cr);
        // Keeps the path for the stroke, which adds the outer half pixel: between vertices 2 and 5
        // the fill spans 2.5 to 5.5, and the stroke widens it to 2 to 6, columns 2 to 5.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });
}

void Mask_Arc(const Coverage_Mask& mask, int x, int y, int r, double a1, double a2)
{
    // The angles are degrees. From 0 to 90 the arc runs from the right of the centre to the top;
    // where a2 is below a1, as from 270 to 0, cairo takes off a full turn and draws the remaining
    // quarter.
    Paint_Mask(mask, [&](cairo_t* cr) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);  // both ends set, as with lines
        // Screen y runs down: counter-clockwise on the screen is cairo's negative direction.
        cairo_arc_negative(cr, x + 0.5, y + 0.5, r, -a1 * Pi / 180.0, -a2 * Pi / 180.0);
        cairo_stroke(cr);
    });
}

void Draw_Glyphs(const Pixel_Image& image, const Glyph_Run& run)
{
    cairo_font_face_t* face = Get_DejaVu_Face(run.face, nullptr);
    if (face == nullptr || run.characters->empty()) return;
    cairo_surface_t* surface = Image_Surface(image);
    cairo_t* cr = cairo_create(surface);
    // The clip corners are inclusive, hence the + 1: 10 to 19 is 10 pixels. It is set before the
    // move and turn, so it stays upright in image pixels.
    cairo_rectangle(cr, run.clip_x1, run.clip_y1, run.clip_x2 - run.clip_x1 + 1, run.clip_y2 - run.clip_y1 + 1);
    cairo_clip(cr);
    cairo_translate(cr, run.x, run.baseline);
    cairo_rotate(cr, -run.angle);  // cairo turns clockwise on the y-down screen
    cairo_set_font_face(cr, face);
    cairo_matrix_t m;
    // The third value shears the glyphs: y is negative above the baseline, so the minus sign leans
    // them right. At 20 pixels and a tangent of 0.25, a point 20 pixels up moves 5 to the right.
    cairo_matrix_init(&m, run.pixels * run.x_scale, 0.0, -run.pixels * std::tan(run.slant), run.pixels, 0.0, 0.0);
    cairo_set_font_matrix(cr, &m);
    cairo_set_source_rgb(cr, (run.colour >> 16 & 0xFF) / 255.0, (run.colour >> 8 & 0xFF) / 255.0, (run.colour & 0xFF) / 255.0);
    // Depends on the face, matrix and rotation set above, so it is fetched after them. It belongs
    // to the context and is not destroyed here.
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    std::vector<cairo_glyph_t> glyphs;
    // Each entry contributes its first glyph, placed at its own offset along the baseline instead
    // of by cairo's advances. Offsets needs an entry for each character, empty ones included.
    for (std::size_t i = 0; i < run.characters->size(); ++i) {
        const std::string& utf8 = (*run.characters)[i];
        if (utf8.empty()) continue;
        cairo_glyph_t* g = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.c_str(), static_cast<int>(utf8.size()), &g, &count,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS && count > 0)
            glyphs.push_back({g[0].index, (*run.offsets)[i], 0.0});
        cairo_glyph_free(g);
    }
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

bool Write_PNG(const Pixel_Image& image, FILE* file)
{
    cairo_surface_t* surface = Image_Surface(image);
    Cairo_Sink sink{file, false};
    const bool written = cairo_surface_write_to_png_stream(surface, Write_Cairo_Bytes, &sink) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // Both tests are needed: Write_Cairo_Bytes reports success to cairo even when the file write
    // failed, so only the sink knows of that.
    return written && !sink.failed;
}

} // namespace

cairo_surface_t* Image_Surface(const Pixel_Image& image)
{
    return cairo_image_surface_create_for_data(image.data, CAIRO_FORMAT_RGB24, image.width, image.height, image.stride);
}

cairo_status_t Write_Cairo_Bytes(void* closure, const unsigned char* data, unsigned int length)
{
    Cairo_Sink* sink = static_cast<Cairo_Sink*>(closure);
    // A short count counts as failure, and once failed is set nothing more is written.
    if (!sink->failed) sink->failed = std::fwrite(data, 1, length, sink->file) != length;
    return CAIRO_STATUS_SUCCESS;
}

void Add_Canvas_Functions(Paint_Functions* f)
{
    f->mask_thick_line = Mask_Thick_Line;
    f->mask_polygon = Mask_Polygon;
    f->mask_arc = Mask_Arc;
    f->draw_glyphs = Draw_Glyphs;
    f->write_png = Write_PNG;
}
