// The screen's pixels: 32-bit words as cairo's RGB24 images keep them, with the pixel rules of the
// screen calls. Rectangles are integer and inclusive at both ends, in either corner order; 1-px
// lines are set pixel by pixel (both ends set), so they are exact; thick lines, polygons, arcs and
// text are rasterised by the painter module (loaded on the first of them) and antialiased.
// Every drawing honours the clip rectangle and the XOR mode.
#pragma once

#include "render/bmp_reader.h"
#include "render/paint_module.h"

#include <cstdint>
#include <string>
#include <vector>

struct Pixel_Rect {
    int x1, y1, x2, y2;  // inclusive, x1 <= x2 and y1 <= y2 once normalised
};
Pixel_Rect Normalised(int x1, int y1, int x2, int y2);

struct Pixel_Block {
    Pixel_Rect r{0, 0, -1, -1};
    std::vector<std::uint32_t> pixels;
};

class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels in place (valid until the canvas is drawn on again or destroyed).
    Pixel_Image surface() const;

    void set_colour(std::uint32_t rgb) { colour_ = rgb; }
    std::uint32_t colour() const { return colour_; }
    void set_xor(bool on) { xor_ = on; }
    bool xor_mode() const { return xor_; }
    // Bit pattern of 1-px lines, bit 31 first, repeated along the line; 0xFFFFFFFF solid.
    void set_line_pattern(std::uint32_t pattern) { pattern_ = pattern ? pattern : 0xFFFFFFFFu; }
    // 16 × 16 fill pattern of filled rectangles and polygons (bit 15 leftmost); nullptr solid.
    void set_fill_pattern(const int* rows16);
    void set_clip(int x1, int y1, int x2, int y2);
    void reset_clip() { clip_ = {0, 0, width_ - 1, height_ - 1}; }
    Pixel_Rect clip() const { return clip_; }

    std::uint32_t pixel(int x, int y) const;  // 0xRRGGBB, 0 outside
    void set_pixel(int x, int y);             // in the colour (or XOR), inside the clip only
    void clear(std::uint32_t rgb);
    void fill_rect(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    void thick_line(int x1, int y1, int x2, int y2, int width);
    void polygon(int n, const int* xs, const int* ys);
    void circle(int x, int y, int r);
    // Arc of a circle from angle a1 to a2 (degrees, counter-clockwise from the x axis, y up).
    void arc(int x, int y, int r, double a1, double a2);
    // 1-bit picture: rows of bytes_per_row bytes, the high bit leftmost; set bits in the colour.
    void mask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row);
    // Glyphs of a face (Paint_Face) at the given pen offsets from (x, baseline), the line turned by
    // angle (radians, counter-clockwise on the screen) about that point. Each glyph is widened
    // by x_scale and slanted by slant (radians, tops to the right); the offsets are not scaled.
    void text(double x, double baseline, int face, double pixels,
              const std::vector<unsigned>& code_points, const std::vector<double>& offsets,
              double angle = 0.0, double x_scale = 1.0, double slant = 0.0);
    // save keeps the part of the rectangle on the canvas; restore puts a block's pixels back
    // where they lie on the canvas (those off it are left out).
    Pixel_Block save(int x1, int y1, int x2, int y2) const;
    void restore(const Pixel_Block& block);
    // Part src of a picture stretched into dst (nearest pixel); src x1 < 0 takes the whole
    // picture; a src corner with x2 or y2 negative takes the picture from that corner unscaled,
    // dst's size (what lies beyond the picture stays). Pixels of colour key (when key >= 0) stay
    // transparent. A missing picture (nullptr) is drawn as a magenta cross.
    void blit(const Bitmap* bitmap, Pixel_Rect src, Pixel_Rect dst, long key);
    bool write_png(const std::string& path) const;

private:
    // Sets every pixel of the clip where a shape that draw() paints into a coverage mask covers
    // at least half.
    template <class Draw> void apply_shape(Draw draw, bool filled);
    void fill_pixel(int x, int y);  // set_pixel where the fill pattern has its bit
    std::uint32_t* row(int y) const;

    int width_, height_;
    std::vector<std::uint32_t> pixels_;  // rows of width_ words
    std::uint32_t colour_ = 0;
    bool xor_ = false;
    std::uint32_t pattern_ = 0xFFFFFFFFu;
    Pixel_Rect clip_;
    bool patterned_ = false;
    std::uint16_t fill_pattern_[16] = {};
};
