// Pixel loops on the screen's pixels; shapes, glyphs and PNG files through the painter module.
#include "render/canvas.h"

#include "render/text_codec.h"

#include "files/file_beside.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Draws on a block of 32-bit pixels, either point by point or through the painter module. Lines,
// circles, rectangles, bit pictures and blits end in set_pixel, which applies the clip, the colour
// and the XOR mode. Thick lines, arcs and polygon interiors are first painted into a coverage mask
// as large as the clip and then go the same way. Text is drawn by the painter straight into the
// pixels, while clear, save and restore bypass the clip. The clip never reaches beyond the canvas,
// and set_pixel depends on that.
Pixel_Rect Normalised(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// A size below 1 becomes 1, so the canvas has at least one pixel and the first clip is not empty.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      clip_{0, 0, width_ - 1, height_ - 1}
{
    clear(0xFFFFFF);
}

std::uint32_t* Canvas::row(int y) const
{
    return const_cast<std::uint32_t*>(pixels_.data()) + static_cast<std::ptrdiff_t>(y) * width_;
}

Pixel_Image Canvas::surface() const
{
    return {reinterpret_cast<unsigned char*>(row(0)), width_, height_, width_ * 4};
}

void Canvas::set_clip(int x1, int y1, int x2, int y2)
{
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    // A rectangle wholly off the canvas gives an empty clip: on 100 columns, 150 to 200 becomes
    // 150 to 99, and set_pixel then refuses every point.
    clip_ = {std::max(0, r.x1), std::max(0, r.y1), std::min(width_ - 1, r.x2), std::min(height_ - 1, r.y2)};
}

std::uint32_t Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return row(y)[x] & 0xFFFFFF;
}

void Canvas::set_pixel(int x, int y)
{
    if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
    std::uint32_t& p = row(y)[x];
    // XOR touches only the colour bits, so the same drawing twice restores the pixel: 0xFFFFFF
    // with 0x0000FF gives 0xFFFF00, then 0xFFFFFF again. The top byte is kept at 0xFF.
    p = xor_ ? ((p ^ colour_) & 0xFFFFFF) | 0xFF000000u : colour_ | 0xFF000000u;
}

void Canvas::set_fill_pattern(const int* rows16)
{
    patterned_ = rows16 != nullptr;
    for (int i = 0; i < 16; ++i) fill_pattern_[i] = rows16 ? static_cast<std::uint16_t>(rows16[i]) : 0xFFFF;
}

void Canvas::fill_pixel(int x, int y)
{
    // The pattern is fixed to the canvas origin, so neighbouring fills join. Adding 16 after the
    // remainder keeps the index from going negative: x = -1 gives 15, x = 17 gives 1 and thus bit
    // 14.
    if (!patterned_ || (fill_pattern_[(y % 16 + 16) % 16] >> (15 - (x % 16 + 16) % 16) & 1u)) set_pixel(x, y);
}

void Canvas::clear(std::uint32_t rgb)
{
    for (int y = 0; y < height_; ++y) std::fill(row(y), row(y) + width_, rgb | 0xFF000000u);
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2)
{
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    for (int y = std::max(r.y1, clip_.y1); y <= std::min(r.y2, clip_.y2); ++y)
        for (int x = std::max(r.x1, clip_.x1); x <= std::min(r.x2, clip_.x2); ++x) fill_pixel(x, y);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    // Bresenham from the first end to the second, both ends set; the pattern runs along the steps.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // dy is held negative, so err combines both distances. From (0,0) to (3,1), err starts at 2
    // and the points are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy, step = 0;
    for (;;) {
        // step counts clipped points too, so the clip does not shift the pattern.
        if (pattern_ >> (31 - step % 32) & 1u) set_pixel(x1, y1);
        ++step;
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

template <class Draw> void Canvas::apply_shape(Draw draw, bool filled)
{
    const int w = clip_.x2 - clip_.x1 + 1, h = clip_.y2 - clip_.y1 + 1;
    const Paint_Functions* paint = Paint_Module(nullptr);
    if (w <= 0 || h <= 0 || !paint) return;
    const int stride = (w + 3) / 4 * 4;  // an A8 image's rows are whole 32-bit words
    std::vector<unsigned char> coverage(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h));
    draw(*paint, Coverage_Mask{coverage.data(), w, h, stride, clip_.x1, clip_.y1});
    // The antialiased edge becomes a yes or no at 128 of 255. Each pixel is visited once, so XOR
    // mode does not undo itself within a shape.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (coverage[static_cast<std::size_t>(y) * stride + x] >= 128) {
                if (filled) fill_pixel(clip_.x1 + x, clip_.y1 + y);
                else set_pixel(clip_.x1 + x, clip_.y1 + y);
            }
}

void Canvas::thick_line(int x1, int y1, int x2, int y2, int width)
{
    if (width <= 1) return line(x1, y1, x2, y2);
    apply_shape([&](const Paint_Functions& p, const Coverage_Mask& m) { p.mask_thick_line(m, x1, y1, x2, y2, width); },
                false);
}

void Canvas::polygon(int n, const int* xs, const int* ys)
{
    if (n < 1) return;
    // The edge lines below are left out in XOR mode, where they would flip interior pixels back,
    // and under a fill pattern, where they would fill its gaps.
    apply_shape([&](const Paint_Functions& p, const Coverage_Mask& m) { p.mask_polygon(m, n, xs, ys); }, true);
    // The edges as 1-px lines, so that a flat or thin polygon still shows.
    if (!xor_ && !patterned_)
        for (int i = 0; i < n; ++i) line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Canvas::circle(int cx, int cy, int r)
{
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
                // At y = 0 and at x = y the eight points fall together in pairs; setting one twice
                // would undo it in XOR mode.
                for (int j = 0; j < i; ++j) seen = seen || (px[j] == px[i] && py[j] == py[i]);
                if (!seen) set_pixel(px[i], py[i]);
            }
            ++y;
            // err tells whether x must shrink: r = 3 visits (3,0), (3,1), (2,2) and stops once x
            // is below y.
            if (err < 0) err += 2 * y + 1;
            else --x, err += 2 * (y - x) + 1;
        }
    }
}

void Canvas::arc(int x, int y, int r, double a1, double a2)
{
    apply_shape([&](const Paint_Functions& p, const Coverage_Mask& m) { p.mask_arc(m, x, y, r, a1, a2); }, false);
}

void Canvas::mask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row)
{
    if (bits == nullptr || bytes_per_row <= 0) return;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    // A rectangle wider than the stored row is cut: 2 bytes cover 16 columns even if it spans 20.
    // The caller provides bytes_per_row bytes for every row of the rectangle.
    const int columns = std::min(r.x2 - r.x1 + 1, bytes_per_row * 8);
    for (int y = r.y1; y <= r.y2; ++y)
        for (int i = 0; i < columns; ++i) {
            const unsigned char byte = bits[static_cast<std::size_t>(y - r.y1) * bytes_per_row + i / 8];
            if (byte >> (7 - i % 8) & 1u) set_pixel(r.x1 + i, y);
        }
}

void Canvas::text(double x, double baseline, int face, double pixels, const std::vector<unsigned>& code_points,
                  const std::vector<double>& offsets, double angle, double x_scale, double slant)
{
    const Paint_Functions* paint = code_points.empty() ? nullptr : Paint_Module(nullptr);
    if (!paint) return;
    // Control characters have no glyph.
    std::vector<std::string> characters(code_points.size());
    // A control character keeps an empty string, so characters and offsets still share their
    // indexes.
    for (std::size_t i = 0; i < code_points.size(); ++i)
        if (code_points[i] >= 0x20) Append_UTF8(&characters[i], code_points[i]);
    paint->draw_glyphs(surface(), Glyph_Run{x, baseline, face, pixels, &characters, &offsets, angle, x_scale, slant,
                                            colour_, clip_.x1, clip_.y1, clip_.x2, clip_.y2});
}

Pixel_Block Canvas::save(int x1, int y1, int x2, int y2) const
{
    Pixel_Block block;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    block.r = {std::max(0, r.x1), std::max(0, r.y1), std::min(width_ - 1, r.x2), std::min(height_ - 1, r.y2)};
    for (int y = block.r.y1; y <= block.r.y2; ++y)
        for (int x = block.r.x1; x <= block.r.x2; ++x) block.pixels.push_back(row(y)[x]);
    return block;
}

void Canvas::restore(const Pixel_Block& block)
{
    std::size_t i = 0;
    // i advances for points off the canvas too, so the remaining pixels keep their places.
    for (int y = block.r.y1; y <= block.r.y2; ++y)
        for (int x = block.r.x1; x <= block.r.x2; ++x, ++i)
            if (i < block.pixels.size() && x >= 0 && y >= 0 && x < width_ && y < height_) row(y)[x] = block.pixels[i];
}

void Canvas::blit(const Bitmap* bitmap, Pixel_Rect src, Pixel_Rect dst, long key)
{
    dst = Normalised(dst.x1, dst.y1, dst.x2, dst.y2);
    const std::uint32_t keep = colour_;
    const bool keep_xor = xor_;
    // The loop borrows colour_ and set_pixel to get the clip; XOR is switched off so that the
    // picture's own colours arrive, and both settings are put back at the end.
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
    const int sw = src.x2 - src.x1 + 1, sh = src.y2 - src.y1 + 1;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // Nearest pixel by integer division: 2 source columns over 4 target columns give 0, 0,
            // 1, 1.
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
}

bool Canvas::write_png(const std::string& path) const
{
    const Paint_Functions* paint = Paint_Module(nullptr);
    if (!paint) return false;
    std::string temporary;
    FILE* file = Create_File_Beside(path, &temporary);
    if (file == nullptr) return false;
    const bool written = paint->write_png(surface(), file);
    // Called after a failed write as well, with written telling it so; only a result of 1 counts
    // as success.
    return Replace_File_By_Copy(file, temporary, path, written) == 1;
}
