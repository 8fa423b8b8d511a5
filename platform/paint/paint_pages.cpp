// Drawing of laid-out pages with cairo: onto an image (the PNG pages, the list viewer) or into a
// PDF (with the outline of bookmarks) or SVG document. The page items carry cm.
#include "paint/paint_internal.h"

#include "gui/oli_pages.h"
#include "paint/paint_fonts.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Points_Per_CM = 72.0 / 2.54;

void Set_Colour(cairo_t* cr, const Page_Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// The item's points as a path; contours start new closed sub-paths (holes fill even-odd).
void Path_Of(cairo_t* cr, const Page_Item& item, bool closed)
{
    cairo_new_path(cr);
    std::size_t next_contour = 0;
    for (std::size_t i = 0; i + 1 < item.points.size(); i += 2) {
        const bool starts = i == 0 || (next_contour < item.contours.size() && item.contours[next_contour] == i);
        if (starts && i > 0) {
            if (closed) cairo_close_path(cr);
            ++next_contour;
        }
        starts ? cairo_move_to(cr, item.points[i], item.points[i + 1]) : cairo_line_to(cr, item.points[i], item.points[i + 1]);
    }
    if (closed) cairo_close_path(cr);
}

void Draw_Text(cairo_t* cr, const Page_Item& item)
{
    cairo_font_face_t* face = Get_DejaVu_Face(item.face & 3, nullptr);
    if (!face || item.text.empty()) return;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, item.size);
    Set_Colour(cr, item.colour);
    cairo_translate(cr, item.x, item.y);
    if (item.angle != 0) cairo_rotate(cr, -item.angle * Pi / 180.0);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, item.text.c_str());
    if (item.underline) {
        cairo_set_line_width(cr, item.size * 0.06);
        cairo_move_to(cr, 0, item.size * 0.14);
        cairo_line_to(cr, item.advance, item.size * 0.14);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

struct Byte_Reader {
    const std::vector<unsigned char>* data;
    std::size_t at;
};

cairo_status_t Read_Bytes(void* closure, unsigned char* out, unsigned int length)
{
    auto* r = static_cast<Byte_Reader*>(closure);
    if (r->at + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

void Draw_Image(cairo_t* cr, const Page_Item& item)
{
    Byte_Reader reader{&item.png, 0};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(Read_Bytes, &reader);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(image) > 0 &&
        cairo_image_surface_get_height(image) > 0) {
        cairo_save(cr);
        cairo_translate(cr, item.x, item.y);
        cairo_scale(cr, item.w / cairo_image_surface_get_width(image), item.h / cairo_image_surface_get_height(image));
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(image);
}

// Fills the current path with a fill pattern of the list (0 white, 64 solid, 49 to 63 solid,
// others hatched over a light tint of the colour). Lengths in the context's units (cm).
void Fill_With_Pattern(cairo_t* cr, int pattern, const Page_Colour& colour)
{
    if (pattern == 0) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        return;
    }
    if (pattern >= 49 || pattern < 0) {
        Set_Colour(cr, colour);
        cairo_fill(cr);
        return;
    }
    // Hatches: the direction turns with the pattern number, the spacing widens with it.
    double x1, y1, x2, y2, seen_x1, seen_y1, seen_x2, seen_y2;
    cairo_save(cr);
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    // The lines cover the part of the area that can be seen (the clip before the area joins it
    // lies within the page): an area of a damaged plot can reach 1e300 cm, and lines 0.08 cm apart
    // over its own extents would never end.
    cairo_clip_extents(cr, &seen_x1, &seen_y1, &seen_x2, &seen_y2);
    x1 = std::max(x1, seen_x1);
    y1 = std::max(y1, seen_y1);
    x2 = std::min(x2, seen_x2);
    y2 = std::min(y2, seen_y2);
    cairo_clip_preserve(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.15);
    cairo_fill(cr);
    Set_Colour(cr, colour);
    cairo_set_line_width(cr, 0.008);
    const double spacing = 0.08 + 0.04 * ((pattern / 4) % 4);
    const int kind = pattern % 4;
    const double size = x2 > x1 && y2 > y1 ? (x2 - x1) + (y2 - y1) : 0.0;
    for (int direction = 0; direction < 2 && size > 0; ++direction) {
        if ((kind == 0 && direction == 1) || (kind == 1 && direction == 0)) continue;
        if (kind == 3 && direction == 1) continue;
        const double slope = kind == 3 ? 0.0 : direction == 0 ? 1.0 : -1.0;
        for (double t = -size; t <= size; t += spacing) {
            if (slope == 0.0) {
                cairo_move_to(cr, x1, y1 + t);
                cairo_line_to(cr, x2, y1 + t);
            } else {
                cairo_move_to(cr, x1 + t, y1);
                cairo_line_to(cr, x1 + t + slope * size, y1 + size);
            }
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

// Draws the items of one page; the context's user unit must be one cm.
void Draw_Page_Items(cairo_t* cr, const Page& page)
{
    // Glyphs advance by the font's own metrics, not rounded to pixels, so that a run drawn on a
    // PNG page is as long as the list layout measured it.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const Page_Item& item : page.items) {
        switch (item.kind) {
        case Page_Item_Kind::Text: Draw_Text(cr, item); break;
        case Page_Item_Kind::Line:
            Path_Of(cr, item, false);
            Set_Colour(cr, item.colour);
            cairo_set_line_width(cr, item.width);
            cairo_set_dash(cr, item.dash.empty() ? nullptr : item.dash.data(), static_cast<int>(item.dash.size()), 0);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        case Page_Item_Kind::Fill:
            Path_Of(cr, item, true);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Fill_With_Pattern(cr, item.pattern, item.colour);
            break;
        case Page_Item_Kind::Image: Draw_Image(cr, item); break;
        }
    }
}

void Draw_Page(const Pixel_Image& image, double pixels_per_cm, const Page& page)
{
    cairo_surface_t* surface = Image_Surface(image);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, pixels_per_cm, pixels_per_cm);
    Draw_Page_Items(cr, page);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

void Add_Outline(cairo_surface_t* surface, const std::vector<Outline_Entry>& outline)
{
    std::vector<int> ids;
    for (const Outline_Entry& e : outline) {
        char link[100];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", e.page + 1, 0.0, e.y * Points_Per_CM);
        const int parent = e.parent >= 0 && e.parent < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(e.parent)]
                                                                                  : CAIRO_PDF_OUTLINE_ROOT;
        ids.push_back(cairo_pdf_surface_add_outline(surface, parent, e.title.c_str(), link,
                                                    e.parent < 0 ? CAIRO_PDF_OUTLINE_FLAG_OPEN : cairo_pdf_outline_flags_t(0)));
    }
}

// cairo's status of a document: where it ran out of memory, the program's memory-shortage exit (its
// new handler, as operator new calls it) ends the run as any other shortage does; without one, or
// where it returns, the status stands.
cairo_status_t Document_Status(cairo_status_t status)
{
    if (status == CAIRO_STATUS_NO_MEMORY)
        if (const std::new_handler shortage = std::get_new_handler()) shortage();
    return status;
}

// The pages are drawn one by one until a write fails or cairo is in error (cairo never sees a write
// fail: Write_Cairo_Bytes). A surface in error is neither finished nor destroyed: cairo 1.16 ends
// the program in an assertion when it finishes a PDF surface that ran out of memory ("Unexpected
// error.", "_cairo_array_index_const"), and destroying it finishes it; its memory goes with the
// process. status gets cairo's reason, or is left empty when a write failed (the file's own error
// says why).
bool Write_Document(const Page_Document& d, FILE* file, std::string* status)
{
    Cairo_Sink sink{file, false};
    cairo_surface_t* surface = d.pdf ? cairo_pdf_surface_create_for_stream(Write_Cairo_Bytes, &sink, d.width, d.height)
                                     : cairo_svg_surface_create_for_stream(Write_Cairo_Bytes, &sink, d.width, d.height);
    if (d.pdf && d.title) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, d.title);
    if (d.pdf && d.creator) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, d.creator);
    if (d.pdf && d.outline) Add_Outline(surface, *d.outline);
    cairo_t* cr = cairo_create(surface);
    for (const Page& page : *d.pages) {
        if (sink.failed || cairo_status(cr) != CAIRO_STATUS_SUCCESS) break;
        cairo_save(cr);
        cairo_scale(cr, Points_Per_CM, Points_Per_CM);
        Draw_Page_Items(cr, page);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_status_t result = Document_Status(cairo_status(cr));
    cairo_destroy(cr);
    if (result == CAIRO_STATUS_SUCCESS) result = Document_Status(cairo_surface_status(surface));
    if (result == CAIRO_STATUS_SUCCESS) {
        cairo_surface_finish(surface);
        result = Document_Status(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
    }
    if (status) *status = sink.failed ? std::string() : cairo_status_to_string(result);
    return result == CAIRO_STATUS_SUCCESS && !sink.failed;
}

} // namespace

void Add_Page_Functions(Paint_Functions* f)
{
    f->draw_page = Draw_Page;
    f->write_document = Write_Document;
}
