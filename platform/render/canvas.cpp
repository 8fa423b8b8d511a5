// Pixel loops and cairo shapes on the screen surface.
#include "render/canvas.h"

#include "render/text_codec.h"

#include "base/filenames.h"
#include "render/cairo_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

Pixel_Rect Normalised(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)),
      clip_{0, 0, width_ - 1, height_ - 1}
{
    clear(0xFFFFFF);
}

Canvas::~Canvas() { cairo_surface_destroy(surface_); }

std::uint32_t* Canvas::row(int y) const
{
    unsigned char* data = cairo_image_surface_get_data(surface_);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

void Canvas::set_clip(int x1, int y1, int x2, int y2)
{
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    clip_ = {std::max(0, r.x1), std::max(0, r.y1), std::min(width_ - 1, r.x2), std::min(height_ - 1, r.y2)};
}

std::uint32_t Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    return row(y)[x] & 0xFFFFFF;
}

void Canvas::set_pixel(int x, int y)
{
    if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
    std::uint32_t& p = row(y)[x];
    p = xor_ ? ((p ^ colour_) & 0xFFFFFF) | 0xFF000000u : colour_ | 0xFF000000u;
}

void Canvas::set_fill_pattern(const int* rows16)
{
    patterned_ = rows16 != nullptr;
    for (int i = 0; i < 16; ++i) fill_pattern_[i] = rows16 ? static_cast<std::uint16_t>(rows16[i]) : 0xFFFF;
}

void Canvas::fill_pixel(int x, int y)
{
    if (!patterned_ || (fill_pattern_[(y % 16 + 16) % 16] >> (15 - (x % 16 + 16) % 16) & 1u)) set_pixel(x, y);
}

void Canvas::clear(std::uint32_t rgb)
{
    cairo_surface_flush(surface_);
    for (int y = 0; y < height_; ++y) std::fill(row(y), row(y) + width_, rgb | 0xFF000000u);
    cairo_surface_mark_dirty(surface_);
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2)
{
    cairo_surface_flush(surface_);
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    for (int y = std::max(r.y1, clip_.y1); y <= std::min(r.y2, clip_.y2); ++y)
        for (int x = std::max(r.x1, clip_.x1); x <= std::min(r.x2, clip_.x2); ++x) fill_pixel(x, y);
    cairo_surface_mark_dirty(surface_);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    cairo_surface_flush(surface_);
    // Bresenham from the first end to the second, both ends set; the pattern runs along the steps.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, step = 0;
    for (;;) {
        if (pattern_ >> (31 - step % 32) & 1u) set_pixel(x1, y1);
        ++step;
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
    cairo_surface_mark_dirty(surface_);
}

template <class Draw> void Canvas::apply_shape(Draw draw, bool filled)
{
    const int w = clip_.x2 - clip_.x1 + 1, h = clip_.y2 - clip_.y1 + 1;
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(m);
    cairo_translate(cr, -clip_.x1, -clip_.y1);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(m);
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(m);
    const int stride = cairo_image_surface_get_stride(m);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[y * stride + x] >= 128) {
                if (filled) fill_pixel(clip_.x1 + x, clip_.y1 + y);
                else set_pixel(clip_.x1 + x, clip_.y1 + y);
            }
    cairo_surface_mark_dirty(surface_);
    cairo_surface_destroy(m);
}

void Canvas::thick_line(int x1, int y1, int x2, int y2, int width)
{
    if (width <= 1) return line(x1, y1, x2, y2);
    apply_shape([&](cairo_t* cr) {
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
        cairo_stroke(cr);
    }, false);
}

void Canvas::polygon(int n, const int* xs, const int* ys)
{
    if (n < 1) return;
    apply_shape([&](cairo_t* cr) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        // Pixel centres on the vertices: the outline's pixels belong to the polygon.
        for (int i = 0; i < n; ++i) cairo_line_to(cr, xs[i] + 0.5, ys[i] + 0.5);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }, true);
    // The edges as 1-px lines, so that a flat or thin polygon still shows.
    if (!xor_ && !patterned_)
        for (int i = 0; i < n; ++i) line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Canvas::circle(int cx, int cy, int r)
{
    cairo_surface_flush(surface_);
    if (r <= 0) {
        set_pixel(cx, cy);
    } else {
        // Midpoint circle: eight symmetric pixels a step, each set once.
        int x = r, y = 0, err = 1 - r;
        while (x >= y) {
            const int px[8] = {cx + x, cx - x, cx + x, cx - x, cx + y, cx - y, cx + y, cx - y};
            const int py[8] = {cy + y, cy + y, cy - y, cy - y, cy + x, cy + x, cy - x, cy - x};
            for (int i = 0; i < 8; ++i) {
                bool seen = false;
                for (int j = 0; j < i; ++j) seen = seen || (px[j] == px[i] && py[j] == py[i]);
                if (!seen) set_pixel(px[i], py[i]);
            }
            ++y;
            if (err < 0) err += 2 * y + 1;
            else --x, err += 2 * (y - x) + 1;
        }
    }
    cairo_surface_mark_dirty(surface_);
}

void Canvas::arc(int x, int y, int r, double a1, double a2)
{
    const double pi = 3.14159265358979323846;
    apply_shape([&](cairo_t* cr) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);  // both ends set, as with lines
        // Screen y runs down: counter-clockwise on the screen is cairo's negative direction.
        cairo_arc_negative(cr, x + 0.5, y + 0.5, r, -a1 * pi / 180.0, -a2 * pi / 180.0);
        cairo_stroke(cr);
    }, false);
}

void Canvas::mask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row)
{
    if (bits == nullptr || bytes_per_row <= 0) return;
    cairo_surface_flush(surface_);
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    const int columns = std::min(r.x2 - r.x1 + 1, bytes_per_row * 8);
    for (int y = r.y1; y <= r.y2; ++y)
        for (int i = 0; i < columns; ++i) {
            const unsigned char byte = bits[static_cast<std::size_t>(y - r.y1) * bytes_per_row + i / 8];
            if (byte >> (7 - i % 8) & 1u) set_pixel(r.x1 + i, y);
        }
    cairo_surface_mark_dirty(surface_);
}

void Canvas::text(double x, double baseline, cairo_font_face_t* face, double pixels,
                  const std::vector<unsigned>& code_points, const std::vector<double>& offsets,
                  double angle, double x_scale, double slant)
{
    if (face == nullptr || code_points.empty()) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_rectangle(cr, clip_.x1, clip_.y1, clip_.x2 - clip_.x1 + 1, clip_.y2 - clip_.y1 + 1);
    cairo_clip(cr);
    cairo_translate(cr, x, baseline);
    cairo_rotate(cr, -angle);  // cairo turns clockwise on the y-down screen
    cairo_set_font_face(cr, face);
    cairo_matrix_t m;
    cairo_matrix_init(&m, pixels * x_scale, 0.0, -pixels * std::tan(slant), pixels, 0.0, 0.0);
    cairo_set_font_matrix(cr, &m);
    cairo_set_source_rgb(cr, (colour_ >> 16 & 0xFF) / 255.0, (colour_ >> 8 & 0xFF) / 255.0, (colour_ & 0xFF) / 255.0);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    std::vector<cairo_glyph_t> glyphs;
    for (std::size_t i = 0; i < code_points.size(); ++i) {
        std::string utf8;
        const unsigned cp = code_points[i];
        if (cp < 0x20) continue;
        Append_UTF8(&utf8, cp);
        cairo_glyph_t* g = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.c_str(), static_cast<int>(utf8.size()), &g, &count,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS && count > 0)
            glyphs.push_back({g[0].index, offsets[i], 0.0});
        cairo_glyph_free(g);
    }
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_destroy(cr);
}

Pixel_Block Canvas::save(int x1, int y1, int x2, int y2) const
{
    Pixel_Block block;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    block.r = {std::max(0, r.x1), std::max(0, r.y1), std::min(width_ - 1, r.x2), std::min(height_ - 1, r.y2)};
    cairo_surface_flush(surface_);
    for (int y = block.r.y1; y <= block.r.y2; ++y)
        for (int x = block.r.x1; x <= block.r.x2; ++x) block.pixels.push_back(row(y)[x]);
    return block;
}

void Canvas::restore(const Pixel_Block& block)
{
    cairo_surface_flush(surface_);
    std::size_t i = 0;
    for (int y = block.r.y1; y <= block.r.y2; ++y)
        for (int x = block.r.x1; x <= block.r.x2; ++x, ++i)
            if (i < block.pixels.size() && x >= 0 && y >= 0 && x < width_ && y < height_) row(y)[x] = block.pixels[i];
    cairo_surface_mark_dirty(surface_);
}

void Canvas::blit(const Bitmap* bitmap, Pixel_Rect src, Pixel_Rect dst, long key)
{
    dst = Normalised(dst.x1, dst.y1, dst.x2, dst.y2);
    const std::uint32_t keep = colour_;
    const bool keep_xor = xor_;
    xor_ = false;
    if (bitmap == nullptr || bitmap->width <= 0) {
        colour_ = 0xFF00FF;
        line(dst.x1, dst.y1, dst.x2, dst.y2);
        line(dst.x1, dst.y2, dst.x2, dst.y1);
        colour_ = keep;
        xor_ = keep_xor;
        return;
    }
    const int dw = dst.x2 - dst.x1 + 1, dh = dst.y2 - dst.y1 + 1;
    // A corner without an extent (x2 or y2 negative): the picture from that corner at its own
    // size, as large as the target; what lies beyond the picture is left as it is.
    const bool unscaled = src.x1 >= 0 && src.y1 >= 0 && (src.x2 < 0 || src.y2 < 0);
    if (unscaled) src = {src.x1, src.y1, src.x1 + dw - 1, src.y1 + dh - 1};
    else if (src.x1 < 0 || src.y1 < 0) src = {0, 0, bitmap->width - 1, bitmap->height - 1};
    else src = Normalised(std::clamp(src.x1, 0, bitmap->width - 1), std::clamp(src.y1, 0, bitmap->height - 1),
                     std::clamp(src.x2, 0, bitmap->width - 1), std::clamp(src.y2, 0, bitmap->height - 1));
    cairo_surface_flush(surface_);
    const int sw = src.x2 - src.x1 + 1, sh = src.y2 - src.y1 + 1;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            const int bx = src.x1 + static_cast<int>(static_cast<long>(x) * sw / dw);
            const int by = src.y1 + static_cast<int>(static_cast<long>(y) * sh / dh);
            if (bx >= bitmap->width || by >= bitmap->height) continue;
            const std::uint32_t v = bitmap->pixels[static_cast<std::size_t>(by) * bitmap->width + bx];
            if (key >= 0 && v == static_cast<std::uint32_t>(key)) continue;
            colour_ = v;
            set_pixel(dst.x1 + x, dst.y1 + y);
        }
    colour_ = keep;
    xor_ = keep_xor;
    cairo_surface_mark_dirty(surface_);
}

bool Canvas::write_png(const std::string& path) const
{
    cairo_surface_flush(surface_);
    std::string temporary;
    FILE* file = Create_File_Beside(path, &temporary);
    if (file == nullptr) return false;
    const bool written = cairo_surface_write_to_png_stream(surface_, Write_Cairo_Bytes, file) == CAIRO_STATUS_SUCCESS;
    return Replace_File_By_Copy(file, temporary, path, written) == 1;
}
