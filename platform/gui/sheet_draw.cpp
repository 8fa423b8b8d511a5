// Drawing the sheets: frame and title bar, the 3-D boxes of buttons and fields, the library's
// symbolic button faces, register outlines, sliders and float fields. Colours are the desktop
// scheme's (-15 face, -2 light edge, -3 shadow, -13 title bar, -9 title text, -6 frame) and the classic white 15.
#include "gui/sheet_model.h"

#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Paints sheets and their parts onto the screen canvas. Draw_Sheet lays down the face and title
// bar and then passes the elements in the order they were added to Draw_Element, which chooses the
// routine for each kind. Raised and sunken boxes are both built from Frame, with light and dark
// exchanged. Draw_Element remembers the pen colour and puts it back, so the inner helpers may
// change it freely. The stored rectangles are relative to the sheet and go through Screen_Rect
// before anything is drawn.
constexpr int Face_W = 32, Face_H = 21, Face_Row = 4;
constexpr int Tab_Band = 4;                    // rows of a tab's top band
constexpr std::uint32_t Tab_Highlight = 0xFFB000;  // the selected tab's band
using Face_Bits = std::array<unsigned char, Face_Row * Face_H>;

// The leftmost pixel of a byte is its highest bit: x = 10 lies in byte 1 with the mask 0x20.
// Points outside the face are dropped.
void Set_Bit(Face_Bits& b, int x, int y)
{
    if (x >= 0 && x < Face_W && y >= 0 && y < Face_H) b[static_cast<std::size_t>(y * Face_Row + x / 8)] |= 0x80 >> (x % 8);
}

// A cross of two 2-px diagonals in the middle 11 × 11 pixels.
Face_Bits Break_Bits()
{
    Face_Bits b{};
    for (int i = 0; i < 11; ++i)
        for (int t = 0; t < 2; ++t) {
            // This stroke falls from (10, 5) to (20, 15) and the next one from (20, 5) to (10,
            // 15); t adds the second pixel to the right.
            Set_Bit(b, 10 + i + t, 5 + i);
            Set_Bit(b, 20 - i + t, 5 + i);
        }
    return b;
}

// A tick: down from (10, 10) to (14, 14), then up to (22, 5), 2 px thick.
Face_Bits Ok_Bits()
{
    Face_Bits b{};
    for (int t = 0; t < 2; ++t) {
        // The two strokes share the point (14, 14), where the tick turns.
        for (int i = 0; i <= 4; ++i) Set_Bit(b, 10 + i, 10 + i + t);
        for (int i = 0; i <= 8; ++i) Set_Bit(b, 14 + i, 14 - i + t);
    }
    return b;
}

// Three dots of 3 × 3 pixels.
Face_Bits More_Bits()
{
    Face_Bits b{};
    // The dots start at columns 9, 15 and 21, on rows 9 to 11.
    for (int d = 0; d < 3; ++d)
        for (int y = 9; y < 12; ++y)
            for (int x = 0; x < 3; ++x) Set_Bit(b, 9 + 6 * d + x, y);
    return b;
}

// Must stay above the records below, which keep pointers into these arrays; objects in one file
// are built in the order they are written.
const Face_Bits Break_Face_Bits = Break_Bits(), Ok_Face_Bits = Ok_Bits(), More_Face_Bits = More_Bits();
const Face_Raster_Record Break_Face{Face_W, Face_H, Face_Row, Break_Face_Bits.data()};
const Face_Raster_Record Ok_Face{Face_W, Face_H, Face_Row, Ok_Face_Bits.data()};
const Face_Raster_Record More_Face{Face_W, Face_H, Face_Row, More_Face_Bits.data()};

// The colour a face is drawn in: the break face red, the OK face green, any other black.
int Face_Colour(const Face_Raster_Record* face)
{
    // Recognised by address, so a program's own face with the same pixels is still drawn in black.
    if (face == &Break_Face) return Nearest_RGB_Color(192, 0, 0);
    if (face == &Ok_Face) return Nearest_RGB_Color(0, 128, 0);
    return BLACK_CI;
}

// The bottom and right lines come second, so their colour wins where the pairs meet. The pen keeps
// the second colour afterwards, and callers put their own back.
void Frame(const Pixel_Rect& r, int top_left, int bottom_right)
{
    pxFgc(top_left);
    pxLine(r.x1, r.y1, r.x2, r.y1);
    pxLine(r.x1, r.y1, r.x1, r.y2);
    pxFgc(bottom_right);
    pxLine(r.x1, r.y2, r.x2, r.y2);
    pxLine(r.x2, r.y1, r.x2, r.y2);
}

Pixel_Rect Shrunk(const Pixel_Rect& r, int n) { return {r.x1 + n, r.y1 + n, r.x2 - n, r.y2 - n}; }

// A triangle pointing up (0), down (1), left (2) or right (3) in the middle of a box.
void Arrow(const Pixel_Rect& r, int way, bool active)
{
    const int cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    pxFgc(active ? BLACK_CI : -3);
    // Four lines of 1, 3, 5 and 7 pixels, starting at the tip; for the upward arrow the tip is at
    // cy - 2 and the base at cy + 1.
    for (int i = 0; i < 4; ++i) {
        switch (way) {
        case 0: pxLine(cx - i, cy - 2 + i, cx + i, cy - 2 + i); break;
        case 1: pxLine(cx - i, cy + 2 - i, cx + i, cy + 2 - i); break;
        case 2: pxLine(cx - 2 + i, cy - i, cx - 2 + i, cy + i); break;
        default: pxLine(cx + 2 - i, cy - i, cx + 2 - i, cy + i); break;
        }
    }
}

// The band along the inside of a tab's top edge: the selected tab's in the highlight colour, the
// others' in the colour of their face a little lower (the face comes from the program's picture).
void Draw_Tab_Band(const Pixel_Rect& t, bool selected)
{
    Canvas& c = Screen_Canvas();
    for (int x = t.x1 + 2; x <= t.x2 - 2; ++x) {
        // The sample comes from row t.y1 + 7, below the band's rows t.y1 + 2 to t.y1 + 5, so
        // drawing again never picks up an earlier highlight.
        c.set_colour(selected ? Tab_Highlight : c.pixel(x, t.y1 + Tab_Band + 3));
        for (int y = t.y1 + 2; y < t.y1 + 2 + Tab_Band; ++y) c.set_pixel(x, y);
    }
}

void Draw_Register(Sheet& s, const Element& reg)
{
    const Pixel_Rect r = Screen_Rect(s, reg);
    const int line = r.y1 + reg.tab_height;
    // An empty range, so the loop at the end opens no gap when no visible tab is selected.
    int gap1 = 0, gap2 = -1;
    for (std::size_t i = 0; i < s.elems.size(); ++i) {
        const Element& m = s.elems[i];
        // Members are matched by the address of their register, so reg must be the element inside
        // s.elems and not a copy.
        if (m.kind != Elem_Kind::Member || &s.elems[static_cast<std::size_t>(m.parent)] != &reg || m.activity == 0) continue;
        const Pixel_Rect t = Screen_Rect(s, m);
        pxFgc(m.activity > 0 ? -6 : -3);
        pxLine(t.x1, t.y1 + 2, t.x1, line);
        pxLine(t.x1 + 2, t.y1, t.x2 - 2, t.y1);
        pxLine(t.x2, t.y1 + 2, t.x2, line);
        // Single dots join the shortened edges and round off the corners.
        pxDot(t.x1 + 1, t.y1 + 1);
        pxDot(t.x2 - 1, t.y1 + 1);
        const bool selected = static_cast<int>(i) == reg.code;
        Draw_Tab_Band(t, selected);
        if (selected) gap1 = t.x1 + 1, gap2 = t.x2 - 1;
    }
    pxFgc(-6);
    pxLine(r.x1, line, r.x2, line);
    pxLine(r.x1, line, r.x1, r.y2);
    pxLine(r.x2, line, r.x2, r.y2);
    pxLine(r.x1, r.y2, r.x2, r.y2);
    // The selected tab opens into the page: the line below it takes the colour just above it.
    Canvas& c = Screen_Canvas();
    // Has to follow the page outline, which has just drawn its line straight across below the
    // selected tab.
    for (int x = gap1; x <= gap2; ++x) {
        c.set_colour(c.pixel(x, line - 1));
        c.set_pixel(x, line);
    }
}

void Draw_Slider(Sheet& s, const Element& e)
{
    const Slider_Parts p = Slider_Layout(s, e);
    const bool vertical = e.kind == Elem_Kind::VSlider;
    // When the whole extent fits into the view there is nothing to scroll: the arrows turn to the
    // shadow colour and the thumb is left out.
    const bool active = e.activity > 0 && p.extent > p.view;
    pxFgc(Nearest_RGB_Color(224, 224, 224));
    pxRect(p.track.x1, p.track.y1, p.track.x2, p.track.y2);
    for (const Pixel_Rect& b : {p.back, p.forward}) Draw_Button(b, nullptr, false, true);
    Arrow(p.back, vertical ? 0 : 2, active);
    Arrow(p.forward, vertical ? 1 : 3, active);
    if (active) Draw_Button(p.thumb, nullptr, false, true);
}

void Draw_Float(Sheet& s, const Element& e)
{
    const Pixel_Rect r = Screen_Rect(s, e);
    pxFgc(15);
    pxRect(r.x1, r.y1, r.x2, r.y2);
    Draw_Sunken(r);
    // Pop_RFont with the font comes before the text and Push_RFont after it; the calls are paired
    // like this throughout.
    Pop_RFont(0);
    pxFgc(e.activity > 0 ? BLACK_CI : -3);
    const std::string text = Float_Text(e);
    pxText(r.x1 + 4, r.y1 + 14, text.c_str());
    Push_RFont();
    if (!e.stepped) return;
    const int mid = (r.y1 + r.y2) / 2;
    // The two step boxes stand outside the field's own rectangle, 10 pixels wide on its right, one
    // above the other.
    const Pixel_Rect up{r.x2 + 1, r.y1, r.x2 + 10, mid}, down{r.x2 + 1, mid + 1, r.x2 + 10, r.y2};
    for (const Pixel_Rect& b : {up, down}) Draw_Button(b, nullptr, false, true);
    Arrow(up, 0, e.activity > 0);
    Arrow(down, 1, e.activity > 0);
}

} // namespace

const Face_Raster_Record* const SYMBOLIC_BREAK_RASTER = &Break_Face;
const Face_Raster_Record* const SYMBOLIC_OK_RASTER = &Ok_Face;
const Face_Raster_Record* const SYMBOLIC_MORE_RASTER = &More_Face;

void Draw_Raised(const Pixel_Rect& r, bool pressed)
{
    const int keep = pxQFgc();
    Frame(r, pressed ? BLACK_CI : 15, pressed ? 15 : BLACK_CI);
    // The inner ring needs a box at least 4 pixels wide and high; a smaller one gets the outer
    // ring alone.
    if (r.x2 - r.x1 > 2 && r.y2 - r.y1 > 2) Frame(Shrunk(r, 1), pressed ? -3 : -15, pressed ? -15 : -3);
    pxFgc(keep);
}

// The reverse of a raised box: dark at the top and left, light at the bottom and right, so the
// inside looks lower.
void Draw_Sunken(const Pixel_Rect& r)
{
    const int keep = pxQFgc();
    Frame(r, -3, 15);
    if (r.x2 - r.x1 > 2 && r.y2 - r.y1 > 2) Frame(Shrunk(r, 1), BLACK_CI, -15);
    pxFgc(keep);
}

namespace {
// A button's face, its coloured layout under its 1-bit face when it has one; pressed, both one
// pixel right and down, the layout kept inside the frame.
void Draw_Button_With(const Pixel_Rect& r, const Face_Raster_Record* face, const Pixel_Block* layout, bool pressed,
                      bool active)
{
    pxFgc(-15);
    pxRect(r.x1, r.y1, r.x2, r.y2);
    const int shift = pressed ? 1 : 0;
    // An empty layout counts as none, which is the state Snap_Colored_Layout_of_Single_Button
    // leaves for a button off the screen.
    if (layout != nullptr && !layout->pixels.empty()) {
        Canvas& c = Screen_Canvas();
        const std::uint32_t keep = c.colour();
        std::size_t i = 0;
        for (int y = layout->r.y1; y <= layout->r.y2; ++y)
            for (int x = layout->r.x1; x <= layout->r.x2; ++x, ++i) {
                const int sx = r.x1 + x + shift, sy = r.y1 + y + shift;
                // Skips what a pressed button's shift would push onto the 2-pixel frame, and what
                // the pixel list does not hold. The index advances in the loop header, so a
                // skipped pixel does not put the rest out of step.
                if (sx > r.x2 - 2 || sy > r.y2 - 2 || i >= layout->pixels.size()) continue;
                c.set_colour(layout->pixels[i] & 0xFFFFFFu);
                c.set_pixel(sx, sy);
            }
        c.set_colour(keep);
    }
    Draw_Raised(r, pressed);
    // Without a face the result is the plain raised or pressed box, as used for sliders and sheet
    // faces.
    if (face == nullptr || face->rows == nullptr) return;
    pxFgc(active ? Face_Colour(face) : -3);
    // The end coordinates are inclusive, hence the - 1, and the face moves by the same shift as
    // the layout.
    pxMask(r.x1 + shift, r.y1 + shift, r.x1 + shift + face->w - 1, r.y1 + shift + face->h - 1, face->rows, face->bytes_per_row);
}

// There is one hint at a time; below holds the screen under it until Hide_Button_Hint puts it
// back.
struct Hint_State {
    bool shown = false;
    Pixel_Block below;
};
Hint_State Hint;
} // namespace

void Draw_Button(const Pixel_Rect& r, const Face_Raster_Record* face, bool pressed, bool active)
{
    Draw_Button_With(r, face, nullptr, pressed, active);
}

void Draw_Button_Element(const Sheet& s, const Element& b, bool pressed)
{
    const Pixel_Rect r = Screen_Rect(s, b);
    Draw_Button_With(r, b.face, &b.layout, pressed, b.activity > 0);
    if (!b.is_default) return;
    const int keep = pxQFgc();
    // The default button's black outline lies one pixel outside its rectangle, so repainting the
    // button alone does not remove it.
    Frame({r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1}, BLACK_CI, BLACK_CI);
    pxFgc(keep);
}

void Draw_Button_Frame(const Pixel_Rect& r, bool pressed) { Draw_Raised(r, pressed); }

// The frame surrounds the area with 2 pixels on each side, so the contents never share pixels with
// it.
Pixel_Rect Area_Frame_Rect(const Sheet& s, const Element& area)
{
    const Pixel_Rect r = Screen_Rect(s, area);
    return {r.x1 - 2, r.y1 - 2, r.x2 + 2, r.y2 + 2};
}

// The box: 5 px of white either side of the text, one line of the normal font high plus 5, its
// top 20 px below the pointer, moved left or up to stay 8 px inside the screen; black frame.
void Show_Button_Hint(const std::string& text)
{
    // An older hint goes first; otherwise the save below would catch it and its own saved
    // background would be lost.
    Hide_Button_Hint();
    Pop_RFont(ZEB_FONT_NORMAL);
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text.c_str(), -1, box);
    const int width = box[1] - box[0];
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + width + 10, bottom = top + RFONT_HEIGHT + 5;
    // On a screen 640 wide the right edge is held at 631, and the left edge moves along so the box
    // keeps its width.
    if (right >= NPIXEL_X - 8) right = NPIXEL_X - 9, left = right - width - 10;
    if (bottom >= NPIXEL_Y - 8) bottom = NPIXEL_Y - 9, top = bottom - (RFONT_HEIGHT + 5);
    // Saved once the position is final and before the box is painted.
    Hint.below = Screen_Canvas().save(left, top, right, bottom);
    Hint.shown = true;
    const int keep = pxQFgc();
    pxFgc(15);
    pxRect(left, top, right, bottom);
    pxFgc(BLACK_CI);
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(left, bottom, right, bottom);
    pxLine(left, top, left, bottom);
    pxText(left + 5, top + RFONT_HEIGHT, text.c_str());
    pxFgc(keep);
    Push_RFont();
    pxFlsh();
}

void Hide_Button_Hint(void)
{
    if (!Hint.shown) return;
    Screen_Canvas().restore(Hint.below);
    Hint.shown = false;
    pxFlsh();
}

// Expects screen coordinates: Draw_Element and Decorate both shift the rectangle beforehand.
void Draw_Decoration(const Element& e)
{
    const int keep = pxQFgc();
    const Pixel_Rect& r = e.r;
    switch (e.kind) {
    case Elem_Kind::Decor_Area:
        if (e.code == 4) Draw_Sunken(r);
        else Draw_Raised(r, false);
        break;
    case Elem_Kind::Decor_Text:
        // For a text the width field carries the font.
        Pop_RFont(e.width);
        pxFgc(BLACK_CI);
        pxText(r.x1, r.y1, e.text.c_str());
        Push_RFont();
        break;
    case Elem_Kind::Decor_Line:
        pxFgc(e.code == 4 ? -3 : BLACK_CI);
        pxLine(r.x1, r.y1, r.x2, r.y2);
        if (e.code == 4) {  // etched: shadow over light
            pxFgc(15);
            pxLine(r.x1, r.y1 + 1, r.x2, r.y2 + 1);
        }
        break;
    default: break;
    }
    pxFgc(keep);
}

namespace {
// The bar lies 2 pixels inside the sheet's frame and is exactly PS_TITLE_HEIGHT rows high.
Pixel_Rect Title_Bar_Of(const Pixel_Rect& r) { return {r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y1 + 1 + PS_TITLE_HEIGHT}; }
} // namespace

Pixel_Rect Title_Bar(const Sheet& s)
{
    // A sheet without a bar gets an empty rectangle, in which Inside finds no point.
    if (!s.a || s.frameless) return {0, 0, -1, -1};
    return Title_Bar_Of(Screen_Rect(s));
}

void Draw_Sheet_Face(const Pixel_Rect& r, const char* title)
{
    const int keep = pxQFgc();
    Draw_Button(r, nullptr, false, true);  // a plain raised face
    // Null means no bar at all; an empty title still gets its bar.
    if (title != nullptr) {
        const Pixel_Rect t = Title_Bar_Of(r);
        pxFgc(PS_TITLE_COLOUR);
        pxRect(t.x1, t.y1, t.x2, t.y2);
        Pop_RFont(0x11000);
        pxFgc(-9);
        pxText(t.x1 + 6, t.y1 + 15, title);
        Push_RFont();
    }
    pxFgc(keep);
}

void Draw_Text_Rows(const Pixel_Rect& area, int first_base, int row_h, std::size_t rows,
                    const std::function<void(std::size_t, int)>& draw_row)
{
    pxFgc(15);
    pxRect(area.x1, area.y1, area.x2, area.y2);
    // Limits drawing to the area, so a row that is only partly visible is cut at the edge; the
    // last line opens the whole screen again.
    pxView(area.x1, area.y1, area.x2, area.y2);
    Pop_RFont(ZEB_FONT_NORMAL);
    for (std::size_t i = 0; i < rows; ++i) {
        const int base = first_base + static_cast<int>(i) * row_h;
        // Passes over rows that lie entirely outside: with an area from row 100 to 199 and rows of
        // 16, a base of 84 is skipped and a base of 100 is drawn.
        if (base >= area.y1 && base - row_h <= area.y2) draw_row(i, base);
    }
    Push_RFont();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// Works out the parts of a slider in screen coordinates from the area it belongs to, so the thumb
// follows the area's position without a copy of its own.
Slider_Parts Slider_Layout(const Sheet& s, const Element& slider)
{
    Slider_Parts p;
    const Element& area = s.elems[static_cast<std::size_t>(slider.parent)];
    const Pixel_Rect r = Screen_Rect(s, slider);
    const bool vertical = slider.kind == Elem_Kind::VSlider;
    const int n = PS_SLIDER_WIDTH;
    if (vertical) {
        p.back = {r.x1, r.y1, r.x2, r.y1 + n - 1};
        p.forward = {r.x1, r.y2 - n + 1, r.x2, r.y2};
        p.track = {r.x1, r.y1 + n, r.x2, r.y2 - n};
        p.view = area.r.y2 - area.r.y1 + 1, p.extent = area.extent_h, p.pos = area.sy;
    } else {
        p.back = {r.x1, r.y1, r.x1 + n - 1, r.y2};
        p.forward = {r.x2 - n + 1, r.y1, r.x2, r.y2};
        p.track = {r.x1 + n, r.y1, r.x2 - n, r.y2};
        p.view = area.r.x2 - area.r.x1 + 1, p.extent = area.extent_w, p.pos = area.sx;
    }
    const int length = vertical ? p.track.y2 - p.track.y1 + 1 : p.track.x2 - p.track.x1 + 1;
    // The thumb is to the track as the view is to the extent: a track of 100, a view of 50 and an
    // extent of 200 give 25. It never falls below 8, and the inner max keeps the upper limit from
    // dropping under the lower one, which clamp requires.
    const int thumb = p.extent > 0 ? std::clamp(length * p.view / std::max(1, p.extent), 8, std::max(8, length)) : length;
    const int room = std::max(0, length - thumb);
    // In the same example the room is 75, so position 75 of 150 puts the thumb at 37, and position
    // 150 puts it at the end of the track. The test also keeps the divisor above zero.
    const int at = p.extent > p.view ? room * p.pos / (p.extent - p.view) : 0;
    p.thumb = vertical ? Pixel_Rect{p.track.x1, p.track.y1 + at, p.track.x2, p.track.y1 + at + thumb - 1}
                       : Pixel_Rect{p.track.x1 + at, p.track.y1, p.track.x1 + at + thumb - 1, p.track.y2};
    return p;
}

void Draw_Element(Sheet& s, int index)
{
    Element& e = s.elems[static_cast<std::size_t>(index)];
    if (e.activity == 0) return;
    const int keep = pxQFgc();
    switch (e.kind) {
    case Elem_Kind::Register: Draw_Register(s, e); break;
    // A tab is not drawn alone, because the line below it and the gap in that line belong to the
    // whole register.
    case Elem_Kind::Member: Draw_Register(s, s.elems[static_cast<std::size_t>(e.parent)]); break;
    case Elem_Kind::Button: Draw_Button_Element(s, e, false); break;
    case Elem_Kind::Help: {
        const Pixel_Rect r = Screen_Rect(s, e);
        Draw_Button(r, nullptr, false, true);
        Pop_RFont(0x11000);
        pxFgc(BLACK_CI);
        pxBTxt(r.x1, r.y1, r.x2, r.y2, "?", 1, 0xC0 | 0x10 | 0x02);
        Push_RFont();
        break;
    }
    case Elem_Kind::Scroll:
        if (e.framed) Draw_Sunken(Area_Frame_Rect(s, e));
        if (e.draw) {
            const Pixel_Rect r = Screen_Rect(s, e);
            // The program's function gets the element's handle, the scroll position and the area
            // in screen coordinates. The handle is right only while s.depth matches the sheet's
            // place in the stack.
            e.draw(Element_Handle(s.depth, index), e.sx, e.sy, r.x1, r.y1, r.x2, r.y2, e.data);
        }
        break;
    case Elem_Kind::VSlider:
    case Elem_Kind::HSlider: Draw_Slider(s, e); break;
    case Elem_Kind::Float: Draw_Float(s, e); break;
    case Elem_Kind::Decor_Area:
    case Elem_Kind::Decor_Text:
    case Elem_Kind::Decor_Line: {
        // Shifts a copy, since the stored rectangle has to stay relative to the sheet for the next
        // drawing.
        Element shown = e;
        shown.r = Screen_Rect(s, e);
        Draw_Decoration(shown);
        break;
    }
    case Elem_Kind::Escape: break;
    }
    pxFgc(keep);
}

void Draw_Sheet(Sheet& s)
{
    const int keep = pxQFgc();
    // A frameless sheet gets neither face nor title, so what is already on the screen stays
    // visible behind its elements.
    if (!s.frameless) Draw_Sheet_Face(Screen_Rect(s), s.a ? s.title.c_str() : nullptr);
    // Later elements paint over earlier ones. Members are left out because their register draws
    // them, and each would otherwise draw the whole register again.
    for (std::size_t i = 0; i < s.elems.size(); ++i)
        if (s.elems[i].kind != Elem_Kind::Member) Draw_Element(s, static_cast<int>(i));
    pxFgc(keep);
}
