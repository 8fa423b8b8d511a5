// px* calls on the screen canvas: colours, shapes, text, masks, save blocks and pictures.
#include "gui/px.h"

#include "gui/zeb.h"
#include "render/file_names.h"
#include "render/font_metrics.h"
#include "render/palette.h"
#include "render/screen_fonts.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

// Forwards the px* drawing calls to one shared canvas that is created on first use. A typical call
// takes the recursive lock, adds a line to the test trace if one is set, then changes the canvas
// state or its pixels. Colour, clip, fill pattern, line pattern and XOR mode persist between
// calls, so a caller sets them before the shapes they should affect. Screen text passes through a
// decoder, glyph offsets and an alignment step, while graphic text has its own size, spacing and
// angle state. Saved rectangles stay in a map here or in the caller's buffer until they are put
// back.
int BLACK_CI = 0;
int WHITE_CI = 0;

namespace {

// Empty until Screen_Canvas is first called; Reset_Screen replaces the object, so a Canvas
// reference must not be kept across a reset.
std::unique_ptr<Canvas> Screen;
// The palette index last given to pxFgc. The canvas holds only the converted RGB value, so the
// index is kept here for pxQFgc.
int Colour = 0;
int Buffer_Mode = 0;
// Keyed by the normalised corners x1, y1, x2, y2, so each rectangle has at most one saved block.
std::map<std::tuple<int, int, int, int>, Pixel_Block> Saved_Blocks;
// Graphic text state. The height is that of a capital: DejaVu Sans capitals are 1493 of 2048
// units high, so the em is height × 2048 / 1493.
struct Graphic_Text {
    // The angle is in radians. Expansion widens the characters but not the gaps between them, and
    // spacing is a fraction of the height.
    double expansion = 1.0, spacing = 0.0, height = 12.0, angle = 0.0, slant = 0.0;
};
Graphic_Text Graphic;
constexpr double Capital_Units = 1493.0;

constexpr double Quarter_Turn = 1.57079632679489661923;
// Indexed by the style of pxSLn, one bit a pixel from bit 31 down. 0xF0F0F0F0, for example, gives
// four pixels on and four off.
const unsigned Line_Patterns[6] = {0xFFFFFFFFu, 0xAAAAAAAAu, 0xFFFF18FFu, 0xFFF0FFF0u, 0xF0F0F0F0u, 0xFFE01C00u};

int Face_Of(const Screen_Font& font)
{
    // The bold face number depends on the family: 3 in a fixed-advance font, 1 in a proportional
    // one. Other face numbers take the regular weight.
    if (font.fixed_advance > 0) return font.face == 3 ? Paint_Mono_Bold : Paint_Mono;
    return font.face == 1 ? Paint_Sans_Bold : Paint_Sans;
}

// Recursive because, for example, pxText holds it while Draw_Text and Screen_Canvas take it again
// on the same thread; a plain mutex would deadlock there.
std::recursive_mutex Screen_Mutex;

std::vector<std::string>* Trace_Lines = nullptr;

// One line of the call trace, when a test has set one.
__attribute__((format(printf, 1, 2))) void Trace(const char* format, ...)
{
    if (Trace_Lines == nullptr) return;
    char line[256];
    va_list args;
    va_start(args, format);
    // A longer line is cut to 255 characters plus the terminator. Traces of unbounded length, such
    // as points and mask bytes, are therefore built as strings instead.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Trace_Lines->emplace_back(line);
}

void Trace_Points(const char* name, int n, const int* xs, const int* ys)
{
    // Returns before any string is built, so drawing without a trace costs only this test.
    if (Trace_Lines == nullptr) return;
    std::string line = std::string(name) + " " + std::to_string(n);
    // With a null array the line carries just the name and the count.
    for (int i = 0; xs && ys && i < n; ++i) line += " " + std::to_string(xs[i]) + "," + std::to_string(ys[i]);
    Trace_Lines->push_back(line);
}

void Trace_Text(const char* name, int x1, int y1, int x2, int y2, const char* text, int n, int code)
{
    if (Trace_Lines == nullptr) return;
    std::string t = text == nullptr ? "" : text;
    // A negative n means the whole text; otherwise the copy is cut to n bytes, as the text need
    // not end there.
    if (n >= 0 && t.size() > static_cast<std::size_t>(n)) t.resize(static_cast<std::size_t>(n));
    Trace("%s %d,%d %d,%d \"%s\" %d %d f%d", name, x1, y1, x2, y2, t.c_str(), n, code, Get_RFont());
}

} // namespace

void Set_Px_Trace(std::vector<std::string>* trace)
{
    const Screen_Lock lock;
    // The vector stays the caller's and must live until another trace or null is set.
    Trace_Lines = trace;
}

Screen_Lock::Screen_Lock() { Screen_Mutex.lock(); }
Screen_Lock::~Screen_Lock() { Screen_Mutex.unlock(); }

Canvas& Screen_Canvas(void)
{
    // The lock covers creation and is released on return, so a caller that draws through the
    // reference holds its own Screen_Lock meanwhile.
    const Screen_Lock lock;
    if (!Screen) Screen = std::make_unique<Canvas>(NPIXEL_X, NPIXEL_Y);
    return *Screen;
}

void Reset_Screen(int width, int height)
{
    const Screen_Lock lock;
    // The global size follows the new canvas, so code that reads NPIXEL_X and NPIXEL_Y agrees with
    // the surface.
    NPIXEL_X = width;
    NPIXEL_Y = height;
    Screen = std::make_unique<Canvas>(width, height);
    Colour = 0;
    // Blocks saved from the former screen must not be restored onto the new one.
    Saved_Blocks.clear();
    Graphic = Graphic_Text{};
}

void pxFgc(int colour)
{
    const Screen_Lock lock;
    Colour = colour;
    Trace("pxFgc %d", colour);
    // The canvas works in RGB, so the index is converted here, once for each colour change.
    Screen_Canvas().set_colour(Palette_RGB(colour));
}
int pxQFgc(void) { return Colour; }
void pxQFgc(int* colour) { if (colour) *colour = Colour; }
void pxRect(int x1, int y1, int x2, int y2)
{
    const Screen_Lock lock;
    Trace("pxRect %d,%d %d,%d", x1, y1, x2, y2);
    Screen_Canvas().fill_rect(x1, y1, x2, y2);
}
void pxLine(int x1, int y1, int x2, int y2)
{
    const Screen_Lock lock;
    Trace("pxLine %d,%d %d,%d", x1, y1, x2, y2);
    Screen_Canvas().line(x1, y1, x2, y2);
}
void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    const Screen_Lock lock;
    Trace("pxTkLn %d,%d %d,%d %d", x1, y1, x2, y2, width);
    Screen_Canvas().thick_line(x1, y1, x2, y2, width);
}
void pxFill(int n, const int* xs, const int* ys)
{
    const Screen_Lock lock;
    Trace_Points("pxFill", n, xs, ys);
    // Points beyond PX_FILL_POINTS are dropped, though the trace still lists them. Null arrays or
    // a count of zero or less draw nothing.
    if (xs && ys && n > 0) Screen_Canvas().polygon(n > PX_FILL_POINTS ? PX_FILL_POINTS : n, xs, ys);
}
void pxCrcl(int x, int y, int r)
{
    const Screen_Lock lock;
    Trace("pxCrcl %d,%d %d", x, y, r);
    Screen_Canvas().circle(x, y, r);
}
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    const Screen_Lock lock;
    Trace("pxTri %d,%d %d,%d %d,%d", x1, y1, x2, y2, x3, y3);
    const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    Screen_Canvas().polygon(3, xs, ys);
}
void pxArc(int x, int y, int r, double a1, double a2)
{
    const Screen_Lock lock;
    Trace("pxArc %d,%d %d %g %g", x, y, r, a1, a2);
    Screen_Canvas().arc(x, y, r, a1, a2);
}
// A null pattern has the same effect as pxSFA(0): solid fills.
void pxSUFA(const int* pattern) { const Screen_Lock lock; Screen_Canvas().set_fill_pattern(pattern); }
// A style other than 0 leaves the current pattern in force.
void pxSFA(int style) { const Screen_Lock lock; if (style == 0) Screen_Canvas().set_fill_pattern(nullptr); }
void pxQVwp(int* x1, int* y1, int* x2, int* y2)
{
    const Screen_Lock lock;
    const Pixel_Rect r = Screen_Canvas().clip();
    if (x1) *x1 = r.x1;
    // Each output pointer may be null when the caller does not need that side.
    if (y1) *y1 = r.y1;
    if (x2) *x2 = r.x2;
    if (y2) *y2 = r.y2;
}
void pxDot(int x, int y)
{
    const Screen_Lock lock;
    Trace("pxDot %d,%d", x, y);
    Screen_Canvas().set_pixel(x, y);
}
// Only 3 switches XOR on; any other mode goes back to plain copying.
void pxSBop(int mode) { const Screen_Lock lock; Screen_Canvas().set_xor(mode == 3); }
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row)
{
    const Screen_Lock lock;
    if (Trace_Lines != nullptr) {
        // The corners may come in either order, so the row count is taken from the normalised
        // rectangle. Rows 0 to 15 at 2 bytes each give 32 bytes, all of which rows must hold.
        const Pixel_Rect r = Normalised(x1, y1, x2, y2);
        std::string line = "pxMask " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
                           std::to_string(y2);
        char byte[8];
        for (int i = 0; rows != nullptr && i < (r.y2 - r.y1 + 1) * bytes_per_row; ++i) {
            std::snprintf(byte, sizeof byte, " %02X", rows[i]);
            line += byte;
        }
        Trace_Lines->push_back(line + " " + std::to_string(bytes_per_row));
    }
    Screen_Canvas().mask(x1, y1, x2, y2, rows, bytes_per_row);
}
void pxSLn(int style)
{
    const Screen_Lock lock;
    Trace("pxSLn %d", style);
    // The range test keeps the table index within 0 to 5; an unknown style draws solid.
    Screen_Canvas().set_line_pattern(style >= 0 && style < 6 ? Line_Patterns[style] : Line_Patterns[0]);
}
void pxSULn(unsigned pattern) { const Screen_Lock lock; Screen_Canvas().set_line_pattern(pattern); }

namespace {
void Draw_Text(int x, int y, const char* text, int n, int quarter_turns)
{
    const Screen_Lock lock;
    const int id = Get_RFont();
    const std::vector<unsigned> cps = Decode_Screen_Text(text, n);
    // The pen offsets are computed here and handed to the canvas with the characters, so spacing
    // follows the selected screen font and not the face that paints it.
    const std::vector<double> offsets = Screen_Glyph_Offsets(id, cps, nullptr);
    const Screen_Font font = Screen_Font_Of(id);
    Screen_Canvas().text(x, y, Face_Of(font), font.pixels, cps, offsets, Quarter_Turn * quarter_turns);
}
} // namespace

void pxText(int x, int y, const char* text, int n)
{
    const Screen_Lock lock;
    Trace_Text("pxText", x, y, x, y, text, n, 0);
    Draw_Text(x, y, text, n, 0);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int n, int code)
{
    const Screen_Lock lock;
    Trace_Text("pxBTxt", x1, y1, x2, y2, text, n, code);
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    // If several turn bits are set, the largest turn wins.
    const int turns = (code & 0x400) ? 3 : (code & 0x200) ? 2 : (code & 0x100) ? 1 : 0;
    // Alignment in the frame of the text: a box turned with it (sides swapped by a quarter turn).
    const int w = (turns & 1) ? r.y2 - r.y1 : r.x2 - r.x1;
    const int h = (turns & 1) ? r.x2 - r.x1 : r.y2 - r.y1;
    const Screen_Font font = Screen_Font_Of(Get_RFont());
    const int width = Screen_Text_Width(Get_RFont(), text, n);
    // The bare base centres both ways; the point code 0x11 starts the text at x1.
    const bool centred = (code & 0xFF) == 0xC0;
    // Start of the text along its own direction. With w = 100 and a width of 41, right gives 60,
    // so the text covers 60 to 100, and centre gives 30. The code 0x11 is tested first because it
    // contains the centre bit 0x10.
    const int lx = (code & 0xFF) == 0x11 ? 0
                   : (code & 0x20)       ? w - width + 1
                   : (code & 0x10) || centred ? (w + 1 - width) / 2
                                              : 0;
    const int descent = font.line - font.ascent;
    // Baseline measured down from the top of the turned box. With h = 20, ascent 12 and descent 4,
    // top gives 12, middle 10 + 4 = 14 and bottom 17.
    const int ly = (code & 0x04)                ? font.ascent
                   : (code & 0x02) || centred ? (h + 1) / 2 + (font.ascent - descent) / 2
                                              : h - descent + 1;
    // Maps the pair lx, ly back to the screen. After one quarter turn the text runs up the screen,
    // so lx is subtracted from the bottom edge and ly is added to the left edge.
    switch (turns) {
    case 1: Draw_Text(r.x1 + ly, r.y2 - lx, text, n, 1); break;   // reads upwards
    case 2: Draw_Text(r.x2 - lx, r.y2 - ly, text, n, 2); break;   // upside down
    case 3: Draw_Text(r.x2 - ly, r.y1 + lx, text, n, 3); break;   // reads downwards
    default: Draw_Text(r.x1 + lx, r.y1 + ly, text, n, 0); break;
    }
}

// A box of a single point: the text is aligned about x, y. With code 0x20 and a width of 41 it
// starts at x - 40 and ends on x.
void pxRTxt(int x, int y, const char* text, int n, int code) { pxBTxt(x, y, x, y, text, n, code); }
void pxSFnt(int font)
{
    Trace("pxSFnt %d", font);
    Set_RFont(font);
}
void pxView(int x1, int y1, int x2, int y2) { const Screen_Lock lock; Screen_Canvas().set_clip(x1, y1, x2, y2); }
int pxBuff(int mode)
{
    const Screen_Lock lock;
    const int former = Buffer_Mode;
    // -1 is a pure query and changes nothing. The mode is only remembered here; drawing does not
    // depend on it.
    if (mode != -1) Buffer_Mode = mode;
    return former;
}
// Every drawing is written into the screen's pixels at once: nothing waits to be flushed.
void pxFlsh(void) {}
void pxQCR(int colour, int* r, int* g, int* b)
{
    // The value is packed as 0xRRGGBB, so red is in bits 16 to 23.
    const std::uint32_t v = Palette_RGB(colour);
    if (r) *r = static_cast<int>(v >> 16 & 0xFF);
    if (g) *g = static_cast<int>(v >> 8 & 0xFF);
    if (b) *b = static_cast<int>(v & 0xFF);
}
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    const Screen_Lock lock;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    // Saving the same rectangle again replaces its earlier block; saves do not stack.
    Saved_Blocks[{r.x1, r.y1, r.x2, r.y2}] = Screen_Canvas().save(r.x1, r.y1, r.x2, r.y2);
}
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    const Screen_Lock lock;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    // The rectangle must equal the saved one, though its corners may be swapped: a save of 30,40
    // 10,20 is found by 10,20 30,40. A part of a saved rectangle is not found, and nothing is
    // drawn.
    auto it = Saved_Blocks.find({r.x1, r.y1, r.x2, r.y2});
    if (it == Saved_Blocks.end()) return;
    Screen_Canvas().restore(it->second);
    // A block serves one restore; a second call for the same rectangle does nothing until it is
    // saved again.
    Saved_Blocks.erase(it);
}
int pxQSvR(int x1, int y1, int x2, int y2)
{
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    // Both edges are inclusive, hence the + 1: 10,10 to 19,14 is 10 × 5 pixels, 200 bytes.
    return (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1) * 4;
}
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer)
{
    const Screen_Lock lock;
    if (buffer == nullptr) return;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    const Canvas& c = Screen_Canvas();
    // The buffer needs the size given by pxQSvR and the alignment of a 32-bit integer. Its size is
    // not passed, so it cannot be checked here.
    auto* out = static_cast<std::uint32_t*>(buffer);
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x) *out++ = c.pixel(x, y);
}
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer)
{
    const Screen_Lock lock;
    if (buffer == nullptr) return;
    Pixel_Block block;
    block.r = Normalised(x1, y1, x2, y2);
    const auto* in = static_cast<const std::uint32_t*>(buffer);
    // The byte count divided by 4 is the pixel count, so the buffer must come from pxSvRc with a
    // rectangle of the same size.
    block.pixels.assign(in, in + pxQSvR(x1, y1, x2, y2) / 4);
    Screen_Canvas().restore(block);  // the pixels off the screen are left out
}

namespace {

// The em of the graphic text's height, in pixels.
double Graphic_Em(void) { return Graphic.height * Metric_Units_Per_Em / Capital_Units; }

// Pen offsets along the baseline and the whole width, in pixels.
std::vector<double> Graphic_Offsets(const std::vector<unsigned>& cps, double* width)
{
    const double em = Graphic_Em();
    std::vector<double> offsets;
    double pen = 0.0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        // The gap comes before each character except the first, so the width has no trailing gap.
        // With height 10 and spacing 0.2, three characters get two gaps of 2 pixels.
        if (i > 0) pen += Graphic.spacing * Graphic.height;
        offsets.push_back(pen);
        pen += Face_Advance_Units(Metric_Sans, cps[i]) * em / Metric_Units_Per_Em * Graphic.expansion;
    }
    *width = pen;
    return offsets;
}

// A point of the text's frame (x along the baseline, y down) on the screen, turned by the angle.
void Turned(double x, double y, double* sx, double* sy)
{
    *sx = x * std::cos(Graphic.angle) + y * std::sin(Graphic.angle);
    *sy = -x * std::sin(Graphic.angle) + y * std::cos(Graphic.angle);
}
} // namespace

// Zero or a negative factor falls back to the normal width, so characters can neither vanish nor
// run backwards.
void pxExpF(double expansion) { Graphic.expansion = expansion > 0.0 ? expansion : 1.0; }
void pxSpac(double spacing) { Graphic.spacing = spacing; }
// Zero or a negative height falls back to the starting 12, which keeps the em positive.
void pxChH(double height) { Graphic.height = height > 0.0 ? height : 12.0; }
void pxOrnt(double angle, double slant)
{
    Graphic.angle = angle;
    Graphic.slant = slant;
}

void pxQGTX(const char* text, int n, int xs[4], int ys[4])
{
    double w = 0.0;
    Graphic_Offsets(Decode_Screen_Text(text, n), &w);
    // Corners in the text's own frame, where y grows downwards, so the capital tops are at
    // -height. The slant is not counted. With w = 50, height 12 and a quarter turn they become
    // 0,0, 0,-50, -12,-50 and -12,0.
    const double corners[4][2] = {{0.0, 0.0}, {w, 0.0}, {w, -Graphic.height}, {0.0, -Graphic.height}};
    for (int i = 0; i < 4; ++i) {
        double sx = 0.0, sy = 0.0;
        Turned(corners[i][0], corners[i][1], &sx, &sy);
        xs[i] = static_cast<int>(std::lround(sx));
        ys[i] = static_cast<int>(std::lround(sy));
    }
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int n, int code)
{
    const Screen_Lock lock;
    const Pixel_Rect r = Normalised(x1, y1, x2, y2);
    const std::vector<unsigned> cps = Decode_Screen_Text(text, n);
    double w = 0.0;
    const std::vector<double> offsets = Graphic_Offsets(cps, &w);
    // The aligned point on the screen: an edge or the middle of the box, which is not turned with
    // the text.
    const double ax = (code & 0x20) ? r.x2 : (code & 0x10) ? (r.x1 + r.x2) / 2.0 : r.x1;
    const double ay = (code & 0x04) ? r.y1 : (code & 0x02) ? (r.y1 + r.y2) / 2.0 : r.y2;
    // Offset from the aligned point to the start of the baseline, still in the text's frame. For a
    // centred text with w = 40 it is -20.
    const double dx = (code & 0x20) ? -w : (code & 0x10) ? -w / 2.0 : 0.0;
    const double dy = (code & 0x04) ? Graphic.height : (code & 0x02) ? Graphic.height / 2.0 : 0.0;
    double sx = 0.0, sy = 0.0;
    // The offset is turned before it is added, so the text pivots about the aligned point and not
    // about its own start.
    Turned(dx, dy, &sx, &sy);
    Screen_Canvas().text(ax + sx, ay + sy, Paint_Sans, Graphic_Em(), cps, offsets, Graphic.angle,
                         Graphic.expansion, Graphic.slant);
}

int Nearest_Color_Index(int r, int g, int b) { return Palette_Index(r, g, b); }
int Nearest_RGB_Color(int r, int g, int b) { return Palette_Index(r, g, b); }
int GetZEBColor(int desktop_colour)
{
    // Palette_RGB gets desktop-scheme colours as negative numbers, so 5 and -5 both ask for -5.
    // The RGB value is then matched to a palette index that pxFgc can use.
    const std::uint32_t v = Palette_RGB(desktop_colour < 0 ? desktop_colour : -desktop_colour);
    return Palette_Index(static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF));
}

namespace {
// The program names its pictures bare ("Buttons.bmp", "NAD\\Buttons.bmp"): such a name that is
// not found from the working folder is looked for in the program's folder (EXEC).
std::string Picture_Path(const char* file)
{
    const std::string name = file;
    // An empty name, an absolute path and a name found from the working folder are returned as
    // given.
    if (name.empty() || name[0] == '/' || !Find_File_Case_Insensitive(name).empty()) return name;
    const char* exec = ZEBGetEnv("EXEC");
    // Without EXEC the bare name is returned, and the load is tried with that.
    return exec ? std::string(exec) + "/" + name : name;
}
} // namespace

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1,
                                 int x2, int y2, int, int, int r, int g, int b)
{
    const Screen_Lock lock;
    const Bitmap* bitmap = file ? Load_Bitmap(Picture_Path(file)) : nullptr;
    // A negative component means no transparent colour, marked by -1, because 0 is a valid key
    // (black). For example 255, 0, 255 packs to 0xFF00FF.
    const long key = (r < 0 || g < 0 || b < 0) ? -1 : static_cast<long>(r << 16 | g << 8 | b);
    Screen_Canvas().blit(bitmap, {sx1, sy1, sx2, sy2}, {x1, y1, x2, y2}, key);
}
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag, int r, int g, int b)
{
    // The four -1 values select the whole picture as the source.
    pxDrawPartialTransparentDIB(file, -1, -1, -1, -1, x1, y1, x2, y2, mode, flag, r, g, b);
}
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2)
{
    // The negative colour switches transparency off, so every pixel of the picture counts as
    // opaque.
    pxDrawPartialTransparentDIB(file, -1, -1, -1, -1, x1, y1, x2, y2, 0, 0, -1, -1, -1);
}
