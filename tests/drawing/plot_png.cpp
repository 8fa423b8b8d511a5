// Renders a plot file's "-line"/"-point" and "-text" records with cairo, for looking at.

#include "plot_png.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Coordinates are plot units as read, y growing upward. The pen picks colour and width, and any
// type other than 0 is dashed.
struct Line {
    double x1, y1, x2, y2;
    int pen, type;
};

struct Text {
    double x, y, angle;
    int align;
    std::string text;
};

// The text between « and » (cp850 0xAE, 0xAF), umlauts left as they are.
std::string Between_Guillemets(const std::string& line)
{
    // First opening and last closing mark, so a closing mark inside the text stays part of it:
    // «a»b» gives a?b.
    const size_t a = line.find('\xAE'), b = line.rfind('\xAF');
    // Marks in the wrong order also give an empty text, which keeps the length b - a - 1 from
    // wrapping round.
    if (a == std::string::npos || b == std::string::npos || b <= a) return "";
    std::string out;
    // Cairo takes UTF-8, and a lone cp850 byte from 0x80 up would be an invalid string that puts
    // the context into an error state, so each becomes a question mark.
    for (char ch : line.substr(a + 1, b - a - 1)) out += static_cast<unsigned char>(ch) < 0x80 ? ch : '?';
    return out;
}

}  // namespace

// Reads all records before drawing, because the image size and the y flip need the extents of all
// lines.
int Render_Plot_File_PNG(const std::string& plot_path, const std::string& png_path, double pixels_per_mm)
{
    std::ifstream in(plot_path, std::ios::binary);
    if (!in) return 0;
    std::vector<Line> lines;
    std::vector<Text> texts;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("-line ", 0) == 0) {
            Line l{};
            int id, p, q, one;
            // Seven fields are enough; the eighth may be missing.
            if (std::sscanf(line.c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d %d", &id, &p, &l.x1, &l.y1, &q, &l.pen,
                            &l.type, &one) < 7)
                continue;
            std::string point;
            if (!std::getline(in, point)) break;
            if (std::sscanf(point.c_str(), "-point @%d %lf %lf", &q, &l.x2, &l.y2) == 3) lines.push_back(l);
        } else if (line.rfind("-text ", 0) == 0) {
            Text t{};
            int one, len, font, two, one2;
            if (std::sscanf(line.c_str(), "-text / %d %d %d %d %d %d %lf %lf %lf", &one, &len, &font, &two, &one2,
                            &t.align, &t.x, &t.y, &t.angle) < 9)
                continue;
            std::string body;
            if (!std::getline(in, body)) break;
            t.text = Between_Guillemets(body);
            texts.push_back(t);
        }
    }
    // Also guards lines[0] below; a file with texts alone gives no image.
    if (lines.empty()) return 0;
    double x0 = lines[0].x1, x1 = x0, y0 = lines[0].y1, y1 = y0;
    for (const Line& l : lines) {
        x0 = std::min({x0, l.x1, l.x2});
        x1 = std::max({x1, l.x1, l.x2});
        y0 = std::min({y0, l.y1, l.y2});
        y1 = std::max({y1, l.y1, l.y2});
    }
    const double margin = 40;
    // The margin is in pixels and not scaled: 100 mm at 2 pixels per mm gives 200 + 80 = 280.
    // Texts don't widen the extents.
    const int w = static_cast<int>((x1 - x0) * pixels_per_mm + 2 * margin);
    const int h = static_cast<int>((y1 - y0) * pixels_per_mm + 2 * margin);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Plot y grows upward: the paper's top is the largest y.
    auto X = [&](double x) { return margin + (x - x0) * pixels_per_mm; };
    auto Y = [&](double y) { return margin + (y1 - y) * pixels_per_mm; };
    for (const Line& l : lines) {
        const double grey = l.pen == 0 ? 0.35 : 0.0;
        cairo_set_source_rgb(cr, l.pen == 1 ? 0.1 : grey, l.pen == 1 ? 0.5 : grey, grey);
        cairo_set_line_width(cr, l.pen == 2 || l.pen == 3 ? 1.6 : 0.8);
        if (l.type != 0) {
            const double dash[] = {6.0, 3.0};
            cairo_set_dash(cr, dash, 2, 0);
        } else {
            // The dash stays set in the context, so a solid line after a dashed one must clear it.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        cairo_move_to(cr, X(l.x1), Y(l.y1));
        cairo_line_to(cr, X(l.x2), Y(l.y2));
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.8, 0, 0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (const Text& t : texts) {
        cairo_save(cr);
        // The anchor is set before the rotation, so the text turns about it; the other way round
        // the anchor itself would swing about the image's origin.
        cairo_move_to(cr, X(t.x), Y(t.y));
        // Cairo's y points down and its positive angles turn clockwise on the image, hence the
        // minus: 90 reads upward.
        cairo_rotate(cr, -t.angle * 3.14159265358979 / 180.0);
        cairo_show_text(cr, t.text.c_str());
        cairo_restore(cr);
    }
    // A surface that could not be created fails here too, which gives the result 0.
    const bool ok = cairo_surface_write_to_png(surface, png_path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return ok ? static_cast<int>(lines.size()) : 0;
}

// fontconfig, which cairo's text calls load, keeps its caches to the end of the process; the
// leak checker of a sanitizer build is told to leave them alone (the hook is unused otherwise).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
