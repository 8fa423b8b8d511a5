// Colour lightness through hue, saturation and lightness: RGB to HSL, the lightness scaled, and
// back by the sextant of the hue.
#include "toolkit/colour_lightness.h"

#include "gui/px.h"

#include <algorithm>
#include <cmath>

namespace {

struct HSL {
    double h, s, l;
};

HSL To_HSL(double r, double g, double b)
{
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2.0;
    const double d = mx - mn;
    if (l <= 0.0 || d <= 0.0)
        return {0.0, 0.0, l};
    const double s = l <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
    const double r1 = (mx - r) / d, g1 = (mx - g) / d, b1 = (mx - b) / d;
    double h = 0.0;
    if (r == mx)
        h = g == mn ? 5.0 + b1 : 1.0 - g1;
    else if (g == mx)
        h = b == mn ? 1.0 + r1 : 3.0 - b1;
    else
        h = r == mn ? 3.0 + g1 : 5.0 - r1;
    h /= 6.0;
    // A pure red with equal green and blue comes out at h = 1, the same hue as 0: without the
    // wrap its sextant would be 6, which the conversion back has no row for.
    if (h >= 1.0)
        h -= 1.0;
    return {h, s, l};
}

void From_HSL(const HSL &c, double *r, double *g, double *b)
{
    const double v = c.l <= 0.5 ? c.l * (1.0 + c.s) : c.l + c.s - c.l * c.s;
    if (v <= 0.0) {
        *r = *g = *b = 0.0;
        return;
    }
    const double m = 2.0 * c.l - v, sv = (v - m) / v, h6 = 6.0 * c.h;
    const int k = static_cast<int>(h6);
    const double f = h6 - k, vsf = v * sv * f, mid1 = m + vsf, mid2 = v - vsf;
    switch (k) {
    case 0: *r = v, *g = mid1, *b = m; break;
    case 1: *r = mid2, *g = v, *b = m; break;
    case 2: *r = m, *g = v, *b = mid1; break;
    case 3: *r = m, *g = mid2, *b = v; break;
    case 4: *r = mid1, *g = m, *b = v; break;
    default: *r = v, *g = m, *b = mid2; break;
    }
}

int To_Component(double x) { return static_cast<int>(std::lround(x * 255.0)); }

} // namespace

void Scale_RGB_Lightness(int *r, int *g, int *b, double p)
{
    const double scale = 1.0 / 255.0;
    HSL c = To_HSL(*r * scale, *g * scale, *b * scale);
    c.l *= 1.0 + 0.01 * p;
    double R = 0.0, G = 0.0, B = 0.0;
    From_HSL(c, &R, &G, &B);
    *r = To_Component(R);
    *g = To_Component(G);
    *b = To_Component(B);
}

int Scale_Colour_Lightness(int colour, double p)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Scale_RGB_Lightness(&r, &g, &b, p);
    return Nearest_RGB_Color(r, g, b);
}
