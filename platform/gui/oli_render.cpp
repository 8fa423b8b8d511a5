// Drawing of list pages with cairo into PDF (with the outline of bookmarks) and PNG pages.
// The page items carry cm; one cm of the page is 72/2.54 PDF points.
#include "gui/oli_render.h"

#include "render/cairo_fonts.h"
#include "render/cairo_stream.h"
#include "base/filenames.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cmath>
#include <cstdio>
#include <cstring>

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
    cairo_font_face_t* face = Get_DejaVu_Face(item.face, nullptr);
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

} // namespace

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
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_clip_preserve(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.15);
    cairo_fill(cr);
    Set_Colour(cr, colour);
    cairo_set_line_width(cr, 0.008);
    const double spacing = 0.08 + 0.04 * ((pattern / 4) % 4);
    const int kind = pattern % 4;
    const double size = (x2 - x1) + (y2 - y1);
    for (int direction = 0; direction < 2; ++direction) {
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

cairo_surface_t* Create_Surface_Beside(bool pdf, const std::string& path, double width, double height, FILE** file,
                                       std::string* temporary)
{
    *file = Create_File_Beside(path, temporary);
    if (*file == nullptr) return cairo_image_surface_create(CAIRO_FORMAT_INVALID, 0, 0);
    return pdf ? cairo_pdf_surface_create_for_stream(Write_Cairo_Bytes, *file, width, height)
               : cairo_svg_surface_create_for_stream(Write_Cairo_Bytes, *file, width, height);
}

int Write_Pages_Surface(cairo_surface_t* surface, const std::vector<Page>& pages, FILE* file,
                        const std::string& temporary, const std::string& path, const char* what, std::string* error)
{
    cairo_t* cr = cairo_create(surface);
    for (const Page& page : pages) {
        cairo_save(cr);
        cairo_scale(cr, Points_Per_CM, Points_Per_CM);
        Draw_Page_Items(cr, page);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (!Replace_File_By_Copy(file, temporary, path, status == CAIRO_STATUS_SUCCESS)) {
        if (error) *error = std::string(what) + " kann nicht geschrieben werden: " + path + " (" + cairo_status_to_string(status) + ")";
        return 1;
    }
    return 0;
}

int Render_OLI_Pages_PDF(const OLI_Pages& pages, const std::string& path, std::string* error)
{
    if (!Get_DejaVu_Face(0, error)) return 1;
    FILE* file = nullptr;
    std::string temporary;
    cairo_surface_t* surface = Create_Surface_Beside(true, path, OLI_PAGE_WIDTH_CM * Points_Per_CM,
                                                     OLI_PAGE_HEIGHT_CM * Points_Per_CM, &file, &temporary);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, pages.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "typverb_im Ausgabeliste");
    std::vector<int> ids;
    for (const Outline_Entry& e : pages.outline) {
        char link[100];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", e.page + 1, 0.0, e.y * Points_Per_CM);
        const int parent = e.parent >= 0 && e.parent < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(e.parent)]
                                                                                  : CAIRO_PDF_OUTLINE_ROOT;
        ids.push_back(cairo_pdf_surface_add_outline(surface, parent, e.title.c_str(), link,
                                                    e.parent < 0 ? CAIRO_PDF_OUTLINE_FLAG_OPEN : cairo_pdf_outline_flags_t(0)));
    }
    return Write_Pages_Surface(surface, pages.pages, file, temporary, path, "Die PDF-Datei", error);
}

int Render_OLI_Pages_PNG(const OLI_Pages& pages, const std::string& prefix, double dpi,
                         std::vector<std::string>* files, std::string* error)
{
    if (!Get_DejaVu_Face(0, error)) return 1;
    const double pixels_per_cm = dpi / 2.54;
    const int width = static_cast<int>(std::lround(OLI_PAGE_WIDTH_CM * pixels_per_cm));
    const int height = static_cast<int>(std::lround(OLI_PAGE_HEIGHT_CM * pixels_per_cm));
    for (std::size_t i = 0; i < pages.pages.size(); ++i) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, pixels_per_cm, pixels_per_cm);
        Draw_Page_Items(cr, pages.pages[i]);
        cairo_destroy(cr);
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "-%03zu.png", i + 1);
        const std::string name = prefix + suffix;
        std::string temporary;
        FILE* file = Create_File_Beside(name, &temporary);
        const bool written =
            file != nullptr && cairo_surface_write_to_png_stream(surface, Write_Cairo_Bytes, file) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        if (!Replace_File_By_Copy(file, temporary, name, written)) {
            if (error) *error = "Die Bilddatei kann nicht geschrieben werden: " + name;
            return 1;
        }
        if (files) files->push_back(name);
    }
    return 0;
}

int Render_OLI_List_PDF(const std::string& list, const std::string& pdf, const std::string& head_title,
                        OLI_Render_Result* result, std::string* error)
{
    OLI_Document document;
    if (Read_OLI_Document(list.c_str(), &document, error) != 0) return 1;
    OLI_Pages pages;
    Layout_OLI_Pages(document, head_title, &pages);
    if (result) {
        result->pages = static_cast<int>(pages.pages.size());
        result->markers = pages.markers;
    }
    return Render_OLI_Pages_PDF(pages, pdf, error);
}

std::string Replace_File_Extension(const std::string& path, const char* extension)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? path.substr(0, dot) : path) + extension;
}
