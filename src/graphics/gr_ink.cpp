// The ink of a drawing kept for the placing of labels: lines and text boxes in drawing
// coordinates, and the overlap tests of boxes and lines (separating axes of convex outlines).
#include "graphics/gr_ink.h"

#include <algorithm>
#include <cmath>

#include "graphics/gr_stream.h"

namespace {

// Null while nothing is kept. Only the pointer is stored, so the caller's GR_Ink has to outlive
// the capture, until another pointer or null is set.
GR_Ink* Capture = nullptr;

constexpr double Char_Em = 0.6;      // mean advance of DejaVu Sans
constexpr double Cap_Em = 0.73;      // its capital height

void Project(const double* xs, const double* ys, int n, double ax, double ay, double* lo, double* hi)
{
    *lo = 1e300;
    *hi = -1e300;
    for (int i = 0; i < n; ++i) {
        const double p = xs[i] * ax + ys[i] * ay;
        *lo = std::min(*lo, p);
        *hi = std::max(*hi, p);
    }
}

// Convex outlines of n and m points overlap unless an edge normal of one separates them.
bool Convex_Overlap(const double* ax, const double* ay, int n, const double* bx, const double* by, int m)
{
    for (int pass = 0; pass < 2; ++pass) {
        const double* px = pass == 0 ? ax : bx;
        const double* py = pass == 0 ? ay : by;
        const int count = pass == 0 ? n : m;
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const double ex = px[j] - px[i], ey = py[j] - py[i];
            // Repeated points give a zero normal, on which both outlines project to 0 and would
            // count as separated. Skipping them lets a line of no length be tested as a point
            // against the box's normals.
            if (std::fabs(ex) + std::fabs(ey) < 1e-12) continue;
            double lo1, hi1, lo2, hi2;
            Project(ax, ay, n, -ey, ex, &lo1, &hi1);
            Project(bx, by, m, -ey, ex, &lo2, &hi2);
            // Outlines that only touch count as apart: boxes over x 0 … 2 and 2 … 4 project on the
            // axis (-1, 0) to -2 … 0 and -4 … -2, and -2 <= -2 separates them.
            if (hi1 <= lo2 || hi2 <= lo1) return false;
        }
    }
    return true;
}

}  // namespace

void Capture_GR_Ink(GR_Ink* ink) { Capture = ink; }

GR_Ink* Get_GR_Ink_Capture() { return Capture; }

GR_Ink_Box Get_GR_Ink_Text_Box(double x, double y, int alignment, double degrees, const std::string& text, double em)
{
    // The turn has to be taken off before the masks below read the alignment.
    if (alignment >= 256) {
        alignment -= 256;
        degrees += 90;
    }
    const double w = Char_Em * em * static_cast<double>(text.size()), cap = Cap_Em * em;
    const int H = alignment & 0x38, V = alignment & 0x07;
    // Offsets from the anchor to the start of the baseline, in paper cm. Four characters of 0.22
    // cm are 0.528 wide, so centred text starts at -0.264; other H values start at the anchor.
    const double a0 = H == 0x08 ? -w : H == 0x10 ? -w / 2 : 0.0;
    const double b0 = V == 0x04 ? -cap : V == 0x02 ? -cap / 2 : 0.0;
    // Along the baseline and up the glyphs on the paper (y upwards), then into the drawing's axes.
    const double t = degrees * M_PI / 180.0, ux = std::cos(t), uy = std::sin(t);
    // Unequal scales skew a turned box, so its corners need not stay right angles.
    const double sx = (GR_State.x_reversed ? -1.0 : 1.0) / GR_State.scale_x;
    const double sy = (GR_State.y_reversed ? -1.0 : 1.0) / GR_State.scale_y;
    const double along[4] = {a0, a0 + w, a0 + w, a0}, across[4] = {b0, b0, b0 + cap, b0 + cap};
    GR_Ink_Box box{};
    for (int i = 0; i < 4; ++i) {
        box.x[i] = x + (along[i] * ux - across[i] * uy) * sx;
        box.y[i] = y + (along[i] * uy + across[i] * ux) * sy;
    }
    return box;
}

void Add_GR_Ink_Line(double x1, double y1, double x2, double y2)
{
    if (Capture) Capture->lines.push_back({x1, y1, x2, y2});
}

void Add_GR_Ink_Text(double x, double y, int alignment, double degrees, const std::string& text)
{
    // Blank texts, such as the " " a dimension passes for no tenth, leave no box that would keep
    // labels away.
    if (Capture && text.find_first_not_of(' ') != std::string::npos)
        Capture->texts.push_back(Get_GR_Ink_Text_Box(x, y, alignment, degrees, text, GR_INK_TEXT_EM));
}

GR_Ink_Bounds Get_GR_Ink_Bounds(const GR_Ink_Box& b)
{
    // The braced list makes std::minmax return values; its two-argument form returns references.
    const auto [x_lo, x_hi] = std::minmax({b.x[0], b.x[1], b.x[2], b.x[3]});
    const auto [y_lo, y_hi] = std::minmax({b.y[0], b.y[1], b.y[2], b.y[3]});
    return {x_lo, x_hi, y_lo, y_hi};
}

double Get_GR_Ink_Touch_Width(const GR_Ink_Bounds& b)
{
    // The 1.0 keeps the width at 1e-9 or more near the origin; coordinates up to 5000 give 5e-6.
    return 1e-9 * std::max({1.0, std::fabs(b.x_lo), std::fabs(b.x_hi), std::fabs(b.y_lo), std::fabs(b.y_hi)});
}

bool GR_Ink_Boxes_Overlap(const GR_Ink_Box& a, const GR_Ink_Box& b) { return Convex_Overlap(a.x, a.y, 4, b.x, b.y, 4); }

bool GR_Ink_Line_Crosses_Box(const GR_Ink_Segment& s, const GR_Ink_Box& b)
{
    const double xs[2] = {s.x1, s.x2}, ys[2] = {s.y1, s.y2};
    // The segment is an outline of two points, so one lying wholly inside the box also counts as
    // crossing.
    return Convex_Overlap(xs, ys, 2, b.x, b.y, 4);
}

GR_Ink_Box Grow_GR_Ink_Box(const GR_Ink_Box& b, double margin)
{
    double ex = b.x[1] - b.x[0], ey = b.y[1] - b.y[0], fx = b.x[3] - b.x[0], fy = b.y[3] - b.y[0];
    const double le = std::hypot(ex, ey), lf = std::hypot(fx, fy);
    if (le < 1e-12 && lf < 1e-12) return Make_GR_Ink_Box(b.x[0] - margin, b.y[0] - margin, b.x[0] + margin, b.y[0] + margin);
    // A box without width or height borrows the missing direction, at right angles to the other.
    // The second case relies on e already having unit length.
    if (le < 1e-12) ex = fy / lf, ey = -fx / lf;
    else ex /= le, ey /= le;
    if (lf < 1e-12) fx = -ey, fy = ex;
    else fx /= lf, fy /= lf;
    // Signs in corner order, pushing each corner outwards along both edges: 0 … 4 by 0 … 1 with
    // margin 0.5 becomes -0.5 … 4.5 by -0.5 … 1.5.
    const double du[4] = {-1, 1, 1, -1}, dv[4] = {-1, -1, 1, 1};
    GR_Ink_Box g = b;
    for (int i = 0; i < 4; ++i) {
        g.x[i] += margin * (du[i] * ex + dv[i] * fx);
        g.y[i] += margin * (du[i] * ey + dv[i] * fy);
    }
    return g;
}

GR_Ink_Box Make_GR_Ink_Box(double x1, double y1, double x2, double y2)
{
    // Same corner order as a text box, which Grow_GR_Ink_Box relies on for its edge directions.
    return {{x1, x2, x2, x1}, {y1, y1, y2, y2}};
}
