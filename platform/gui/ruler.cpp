// The ruler of the GUI library: bands along the edges of a screen rectangle with marks at round
// world values (1, 2 or 5 times a power of ten), numbered marks every fifth, found through the
// caller's world-screen transforms.
#include "gui/ruler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/px.h"
#include "gui/zeb.h"

namespace {

struct Lineal_State {
    int edges = 0;
    int ground = 0, marks = 0, mark_length = 4;
    int band = 0;
    bool viewport = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Lineal_To_Screen_Fct to_column = nullptr, to_row = nullptr;
    Lineal_From_Screen_Fct from_column = nullptr, from_row = nullptr;
};

Lineal_State Lineal;

// Numbered marks stand at least this far apart on the screen.
constexpr int NUMBER_SPACING_PX = 50;

// The smallest 1, 2 or 5 times a power of ten that is not below v (v > 0).
double Round_Step(double v)
{
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= v * (1 - 1e-9)) return m * power;
    return 10.0 * power;
}

// One band: its rectangle, whether it runs across the screen (top, bottom), and on which side the
// drawing lies (the marks stand on that edge).
struct Band {
    int x1, y1, x2, y2;
    bool across;
    bool drawing_after;   // the drawing lies below (across) or right of the band
};

// The number of a mark, centred on it; left out where it would reach over the band's end.
void Draw_Number(const Band& b, int at, double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) std::snprintf(text, sizeof text, "%.*f", decimals, 0.0);
    int box[4];
    pxQTxX(text, -1, box);
    const int half = (box[1] - box[0]) / 2 + 1;
    const int p1 = b.across ? b.x1 : b.y1, p2 = b.across ? b.x2 : b.y2;
    if (at - half <= p1 || at + half >= p2) return;
    const int L = 2 * Lineal.mark_length;
    if (b.across) {
        const int top = b.drawing_after ? b.y1 + 1 : b.y1 + L + 1;
        const int bottom = b.drawing_after ? b.y2 - L - 1 : b.y2 - 1;
        pxBTxt(at - 30, top, at + 30, bottom, text, -1, 0x10 | 0x02);
    } else {
        // Along the band, reading upwards.
        const int left = b.drawing_after ? b.x1 + 1 : b.x1 + L + 1;
        const int right = b.drawing_after ? b.x2 - L - 1 : b.x2 - 1;
        pxBTxt(left, at - 30, right, at + 30, text, -1, 0x100 | 0x10 | 0x02);
    }
}

void Draw_Mark(const Band& b, int at, int length)
{
    if (b.across) {
        const int y = b.drawing_after ? b.y2 : b.y1;
        pxLine(at, y, at, b.drawing_after ? y - length : y + length);
    } else {
        const int x = b.drawing_after ? b.x2 : b.x1;
        pxLine(x, at, b.drawing_after ? x - length : x + length, at);
    }
}

void Draw_Band(const Band& b)
{
    pxFgc(Lineal.ground);
    pxRect(b.x1, b.y1, b.x2, b.y2);
    pxFgc(Lineal.marks);
    pxLine(b.x1, b.y1, b.x2, b.y1);
    pxLine(b.x2, b.y1, b.x2, b.y2);
    pxLine(b.x2, b.y2, b.x1, b.y2);
    pxLine(b.x1, b.y2, b.x1, b.y1);
    // The band's own stretch of the screen in world values, in either direction.
    const int p1 = b.across ? b.x1 : b.y1, p2 = b.across ? b.x2 : b.y2;
    Lineal_From_Screen_Fct from = b.across ? Lineal.from_column : Lineal.from_row;
    Lineal_To_Screen_Fct to = b.across ? Lineal.to_column : Lineal.to_row;
    const double w1 = from(p1), w2 = from(p2);
    const double lo = std::min(w1, w2), hi = std::max(w1, w2);
    if (!(hi > lo) || p2 <= p1) return;
    const double step = Round_Step((hi - lo) * NUMBER_SPACING_PX / (p2 - p1));
    const double minor = step / 5;
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    const long first = static_cast<long>(std::ceil(lo / minor - 1e-9));
    const long last = static_cast<long>(std::floor(hi / minor + 1e-9));
    for (long i = first; i <= last; ++i) {
        const double w = static_cast<double>(i) * minor;
        const int at = to(static_cast<float>(w));
        if (at <= p1 || at >= p2) continue;
        const bool numbered = i % 5 == 0;
        pxFgc(Lineal.marks);
        Draw_Mark(b, at, numbered ? 2 * Lineal.mark_length : Lineal.mark_length);
        if (numbered) Draw_Number(b, at, w, decimals);
    }
}

}  // namespace

void Set_Lineal_Type(int edges) { Lineal.edges = edges; }

void Set_Lineal_Color(int ground, int marks, int mark_length)
{
    Lineal.ground = ground;
    Lineal.marks = marks;
    Lineal.mark_length = std::max(1, mark_length);
}

void Set_Lineal_Viewport(int band, int x1, int y1, int x2, int y2)
{
    Lineal.band = band;
    Lineal.x1 = std::min(x1, x2);
    Lineal.x2 = std::max(x1, x2);
    Lineal.y1 = std::min(y1, y2);
    Lineal.y2 = std::max(y1, y2);
    Lineal.viewport = true;
}

void Set_Lineal_Transform(Lineal_To_Screen_Fct to_column, Lineal_To_Screen_Fct to_row,
                          Lineal_From_Screen_Fct from_column, Lineal_From_Screen_Fct from_row)
{
    Lineal.to_column = to_column;
    Lineal.to_row = to_row;
    Lineal.from_column = from_column;
    Lineal.from_row = from_row;
}

void Draw_Lineal(void)
{
    const Lineal_State& l = Lineal;
    if (!l.viewport || l.band < 1 || !l.to_column || !l.to_row || !l.from_column || !l.from_row) return;
    const int keep = pxQFgc();
    Pop_RFont(ZEB_FONT_SMALL);
    const int d = l.band - 1;
    // The across bands run between the upright ones, so that each corner belongs to one band.
    const int inner_x1 = (l.edges & 4) ? l.x1 + l.band : l.x1, inner_x2 = (l.edges & 8) ? l.x2 - l.band : l.x2;
    if (l.edges & 1) Draw_Band({inner_x1, l.y1, inner_x2, l.y1 + d, true, true});
    if (l.edges & 2) Draw_Band({inner_x1, l.y2 - d, inner_x2, l.y2, true, false});
    if (l.edges & 4) Draw_Band({l.x1, l.y1, l.x1 + d, l.y2, false, true});
    if (l.edges & 8) Draw_Band({l.x2 - d, l.y1, l.x2, l.y2, false, false});
    Push_RFont();
    pxFgc(keep);
}

void Reset_Lineal(void) { Lineal = Lineal_State{}; }
