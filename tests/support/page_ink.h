// Test support for drawings as the viewer puts them on paper: the ink box of each text (its
// baseline, advance and capital height, turned with the text) and the straight pieces of every
// drawn line, with the tests whether two boxes overlap and whether a line crosses a box.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gui/oli_pages.h"

struct Ink_Box {
    std::string text;
    double size = 0;                    // em, cm
    double angle = 0;                   // degrees, counterclockwise on the page
    std::array<double, 8> corner{};     // baseline start, baseline end, top end, top start (x, y)
    double Ux() const { return std::cos(angle * M_PI / 180.0); }
    double Uy() const { return -std::sin(angle * M_PI / 180.0); }
};

struct Ink_Segment {
    double x1, y1, x2, y2;
};

struct Page_Ink {
    std::vector<Ink_Box> texts;
    std::vector<Ink_Segment> lines;
};

// Capital and digit height of DejaVu Sans in em: the ink of labels, which have no descenders
// worth counting.
constexpr double Ink_Cap_Height_Em = 0.73;

inline Ink_Box Ink_Box_Of(const Page_Item& item)
{
    Ink_Box b;
    b.text = item.text;
    b.size = item.size;
    b.angle = item.angle;
    const double ux = b.Ux(), uy = b.Uy(), vx = uy, vy = -ux;   // v: toward the top of the glyphs
    const double a = item.advance, h = Ink_Cap_Height_Em * item.size;
    b.corner = {item.x,
                item.y,
                item.x + a * ux,
                item.y + a * uy,
                item.x + a * ux + h * vx,
                item.y + a * uy + h * vy,
                item.x + h * vx,
                item.y + h * vy};
    return b;
}

inline Page_Ink Ink_Of(const std::vector<Page_Item>& items)
{
    Page_Ink ink;
    for (const Page_Item& item : items) {
        if (item.kind == Page_Item_Kind::Text && !item.text.empty() &&
            item.text.find_first_not_of(' ') != std::string::npos)
            ink.texts.push_back(Ink_Box_Of(item));
        if (item.kind == Page_Item_Kind::Line)
            for (std::size_t i = 0; i + 3 < item.points.size(); i += 2)
                ink.lines.push_back({item.points[i], item.points[i + 1], item.points[i + 2], item.points[i + 3]});
    }
    return ink;
}

// The box drawn in by margin on every side (a negative margin widens it).
inline Ink_Box Inset(Ink_Box b, double margin)
{
    const double ux = b.Ux(), uy = b.Uy(), vx = uy, vy = -ux;
    const double du[4] = {margin, -margin, -margin, margin}, dv[4] = {margin, margin, -margin, -margin};
    for (int i = 0; i < 4; ++i) {
        b.corner[2 * i] += du[i] * ux + dv[i] * vx;
        b.corner[2 * i + 1] += du[i] * uy + dv[i] * vy;
    }
    return b;
}

namespace ink_detail {
inline void Project(const double* pts, int n, double ax, double ay, double* lo, double* hi)
{
    *lo = 1e300;
    *hi = -1e300;
    for (int i = 0; i < n; ++i) {
        const double p = pts[2 * i] * ax + pts[2 * i + 1] * ay;
        *lo = std::min(*lo, p);
        *hi = std::max(*hi, p);
    }
}

// Separating axes of two convex polygons (the edge normals of both).
inline bool Convex_Overlap(const double* a, int na, const double* b, int nb)
{
    for (int pass = 0; pass < 2; ++pass) {
        const double* p = pass == 0 ? a : b;
        const int n = pass == 0 ? na : nb;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const double ex = p[2 * j] - p[2 * i], ey = p[2 * j + 1] - p[2 * i + 1];
            if (std::fabs(ex) + std::fabs(ey) < 1e-12) continue;
            double lo1, hi1, lo2, hi2;
            Project(a, na, -ey, ex, &lo1, &hi1);
            Project(b, nb, -ey, ex, &lo2, &hi2);
            if (hi1 <= lo2 || hi2 <= lo1) return false;
        }
    }
    return true;
}
}  // namespace ink_detail

inline bool Boxes_Overlap(const Ink_Box& a, const Ink_Box& b)
{
    return ink_detail::Convex_Overlap(a.corner.data(), 4, b.corner.data(), 4);
}

inline bool Line_Crosses_Box(const Ink_Segment& s, const Ink_Box& b)
{
    const double seg[4] = {s.x1, s.y1, s.x2, s.y2};
    return ink_detail::Convex_Overlap(seg, 2, b.corner.data(), 4);
}

// Where the box lies along its own baseline direction, from the start of another box's baseline.
inline double Along(const Ink_Box& from, double x, double y)
{
    return (x - from.corner[0]) * from.Ux() + (y - from.corner[1]) * from.Uy();
}
