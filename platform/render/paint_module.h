// The painter: everything drawn with cairo (thick lines, polygons and arcs on the screen's pixels,
// glyphs, PNG files, list pages as images, PDF and SVG documents) lives in the shared module of
// platform/paint, loaded when the first of it is asked for. A run that paints nothing, as the
// refresh run, thus never loads cairo, FreeType, fontconfig or the X libraries cairo brings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Page;
struct Outline_Entry;

// Pixels as the screen keeps them: rows of stride bytes, each pixel a native 32-bit word
// 0xFFRRGGBB (cairo's RGB24).
struct Pixel_Image {
    unsigned char* data;
    int width, height, stride;
};

// A cleared one-byte coverage mask (rows of stride bytes, stride a multiple of 4) whose pixel
// (0, 0) lies at (x0, y0) of the canvas; a shape painted into it covers a pixel from 128 on.
struct Coverage_Mask {
    unsigned char* data;
    int width, height, stride;
    int x0, y0;
};

// Faces: the four of DejaVu Sans in the page face numbers (regular, bold, italic, bold italic),
// then DejaVu Sans Mono upright and bold (the screen's fixed font).
enum Paint_Face { Paint_Sans = 0, Paint_Sans_Bold, Paint_Sans_Italic, Paint_Sans_Bold_Italic, Paint_Mono, Paint_Mono_Bold };

// Glyphs at pen offsets from (x, baseline), the line turned by angle (radians, counter-clockwise
// on the screen) about that point; each glyph widened by x_scale and slanted by slant (radians,
// tops to the right). characters holds each glyph's UTF-8 (empty: left out).
struct Glyph_Run {
    double x, baseline;
    int face;
    double pixels;
    const std::vector<std::string>* characters;
    const std::vector<double>* offsets;
    double angle, x_scale, slant;
    std::uint32_t colour;            // 0xRRGGBB
    int clip_x1, clip_y1, clip_x2, clip_y2;  // inclusive
};

// A PDF or SVG document of pages (one cm of a page is 72/2.54 points).
struct Page_Document {
    bool pdf;                        // false: SVG
    double width, height;            // points
    const std::vector<Page>* pages;
    const std::vector<Outline_Entry>* outline;  // PDF bookmarks; nullptr none
    const char* title;               // PDF title (UTF-8); nullptr none
    const char* creator;             // PDF creator; nullptr none
};

struct Paint_Functions {
    void (*mask_thick_line)(const Coverage_Mask& mask, int x1, int y1, int x2, int y2, int width);
    void (*mask_polygon)(const Coverage_Mask& mask, int n, const int* xs, const int* ys);
    // Arc from angle a1 to a2 (degrees, counter-clockwise from the x axis, y up), 1 px wide.
    void (*mask_arc)(const Coverage_Mask& mask, int x, int y, int r, double a1, double a2);
    void (*draw_glyphs)(const Pixel_Image& image, const Glyph_Run& run);
    bool (*write_png)(const Pixel_Image& image, FILE* file);
    // The page on white at that many pixels a cm.
    void (*draw_page)(const Pixel_Image& image, double pixels_per_cm, const Page& page);
    // Writes the document into file; false with cairo's reason in status, or with status empty
    // when a write to the file failed (the file's own error says why).
    bool (*write_document)(const Page_Document& document, FILE* file, std::string* status);
    // Whether the face can be loaded; false with the German reason in error.
    bool (*load_face)(int face, std::string* error);
    // Unscaled advances (font units) of the code points in each font file, face by face
    // (units[face * code_points.size() + i]; 0 for a glyph that cannot be loaded); false with the
    // reason in error when a file cannot be read.
    bool (*measure_advances)(const std::vector<std::string>& files, const std::vector<unsigned>& code_points,
                             std::vector<int>* units, std::string* error);
};

// The module's entry: its functions, the DejaVu files taken from font_dir.
using Open_Paint_Function = const Paint_Functions* (*)(const std::string& font_dir);

// The painter, loaded on the first call; nullptr when the module cannot be loaded, with the reason
// in error (and, once, on standard error).
const Paint_Functions* Paint_Module(std::string* error);
// Folder of the DejaVu files: ZEB_FONT_DIR when set and not empty, else the Debian folder.
std::string DejaVu_Font_Dir(void);
