// Weld labels of the printed joint drawing placed last in their window: the ink drawn so far is
// kept, and each label takes the first of its places (points along its weld, leader directions
// and lengths) whose text and symbol keep clear of every line and text before it, so that no
// label stands on a bolt, a plate edge, a dimension or another label.

#include <algorithm>
#include <cmath>

#include "drawing/drawing_internal.h"
#include "sketch/sketch_primitives.h"

namespace {

constexpr std::size_t INK_LINES_ROOM = 2048;
constexpr double Clearance_CM = 0.03;   // paper between a label and the ink beside it

// Points along the weld from its middle outwards (a single point: that point).
std::vector<double> Weld_Stations(const Drawing_Label_Request& r)
{
    if (std::hypot(r.x2 - r.x, r.y2 - r.y) < 1e-9) return {0.0};
    return {0.5, 0.35, 0.65, 0.2, 0.8, 0.1, 0.9};
}

// The preferred direction, then the one mirrored about the weld's horizontal, then about its
// vertical, then the opposite.
std::vector<int> Directions(int d) { return {d, d ^ 3, d ^ 1, d ^ 2}; }

// A box (grown by the clearance) that crosses no line and overlaps no text of the ink.
bool Is_Drawing_Box_Clear(const Drawing_Labels* labels, const GR_Ink_Box& box)
{
    const GR_Ink_Box grown = Grow_GR_Ink_Box(box, Clearance_CM * labels->k);
    const GR_Ink_Bounds near = Get_GR_Ink_Bounds(grown);
    const double touch = Get_GR_Ink_Touch_Width(near);
    for (const GR_Ink_Segment& l : labels->ink.lines)
        if (!GR_Ink_Bounds_Apart(Get_GR_Ink_Bounds(l), near, touch) && GR_Ink_Line_Crosses_Box(l, grown)) return false;
    for (const GR_Ink_Box& t : labels->ink.texts)
        if (!GR_Ink_Bounds_Apart(Get_GR_Ink_Bounds(t), near, touch) && GR_Ink_Boxes_Overlap(t, grown)) return false;
    return true;
}

bool Segments_Cross(const GR_Ink_Segment& a, const GR_Ink_Segment& b)
{
    auto side = [](const GR_Ink_Segment& s, double x, double y) {
        return (s.x2 - s.x1) * (y - s.y1) - (s.y2 - s.y1) * (x - s.x1);
    };
    const double d1 = side(a, b.x1, b.y1), d2 = side(a, b.x2, b.y2), d3 = side(b, a.x1, a.y1), d4 = side(b, a.x2, a.y2);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool Segment_Clear_Of_Texts(const Drawing_Labels* labels, const GR_Ink_Segment& s)
{
    const GR_Ink_Bounds near = Get_GR_Ink_Bounds(s);
    for (const GR_Ink_Box& t : labels->ink.texts) {
        const GR_Ink_Box grown = Grow_GR_Ink_Box(t, Clearance_CM * labels->k);
        const GR_Ink_Bounds bounds = Get_GR_Ink_Bounds(grown);
        if (!GR_Ink_Bounds_Apart(bounds, near, Get_GR_Ink_Touch_Width(bounds)) && GR_Ink_Line_Crosses_Box(s, grown))
            return false;
    }
    return true;
}

bool Segment_Clear_Of_Lines(const Drawing_Labels* labels, const GR_Ink_Segment& s)
{
    // The reference line may touch the leader it starts from: only a line crossing it counts.
    const GR_Ink_Box thin = Grow_GR_Ink_Box(Make_GR_Ink_Box(std::min(s.x1, s.x2), s.y1, std::max(s.x1, s.x2), s.y1),
                                            0.2 * Clearance_CM * labels->k);
    const GR_Ink_Bounds near = Get_GR_Ink_Bounds(thin);
    const double touch = Get_GR_Ink_Touch_Width(near);
    for (const GR_Ink_Segment& l : labels->ink.lines)
        if (!GR_Ink_Bounds_Apart(Get_GR_Ink_Bounds(l), near, touch) && GR_Ink_Line_Crosses_Box(l, thin)) return false;
    return true;
}

// The leader past its first 0.08 cm of paper, where it leaves the weld's own lines.
bool Leader_Clear_Of_Lines(const Drawing_Labels* labels, const GR_Ink_Segment& s)
{
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (length < 1e-9) return true;
    const double t = std::min(0.08 * labels->k / length, 0.5);
    const GR_Ink_Segment rest = {s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1), s.x2, s.y2};
    const GR_Ink_Bounds near = Get_GR_Ink_Bounds(rest);
    const GR_Ink_Box box = Make_GR_Ink_Box(near.x_lo, near.y_lo, near.x_hi, near.y_hi);
    const double touch = Get_GR_Ink_Touch_Width(near);
    for (const GR_Ink_Segment& l : labels->ink.lines)
        if (!GR_Ink_Bounds_Apart(Get_GR_Ink_Bounds(l), near, touch) && GR_Ink_Line_Crosses_Box(l, box) &&
            Segments_Cross(l, rest))
            return false;
    return true;
}

bool Is_Clear(const Drawing_Labels* labels, const Sketch_Label_Shape& shape)
{
    return Is_Drawing_Box_Clear(labels, shape.text) && Is_Drawing_Box_Clear(labels, shape.symbol) &&
           Segment_Clear_Of_Texts(labels, shape.leader) && Segment_Clear_Of_Texts(labels, shape.line) &&
           Segment_Clear_Of_Lines(labels, shape.line) && Leader_Clear_Of_Lines(labels, shape.leader);
}

// Knee offsets as multiples of the usual ones, shortest leaders first: steeper and flatter
// leaders find the room between bolts and flanges.
struct Reach {
    double x, y;
};

std::vector<Reach> Reaches()
{
    static const double across[] = {1, 1.5, 2, 3, 4, 5, 6, 7}, up[] = {1, 1.5, 2, 3, 4, 5};
    std::vector<Reach> reaches;
    for (double x : across)
        for (double y : up) reaches.push_back({x, y});
    std::stable_sort(reaches.begin(), reaches.end(),
                     [](const Reach& a, const Reach& b) { return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; });
    return reaches;
}

void Place(Drawing_Labels* labels, const Drawing_Label_Request& r)
{
    static const std::vector<Reach> reaches = Reaches();
    for (const Reach& reach : reaches)
        for (double t : Weld_Stations(r))
            for (int d : Directions(r.direction)) {
                const double x = r.x + t * (r.x2 - r.x), y = r.y + t * (r.y2 - r.y);
                if (!Is_Clear(labels, Get_Sketch_Weld_Label_Shape(x, y, r.a, d, labels->k, reach.x, reach.y, r.both)))
                    continue;
                Draw_Sketch_Weld_Label_Reach(x, y, r.a, d, labels->k, reach.x, reach.y, r.both, -1, 1, 0);
                return;
            }
    // Nowhere clear: where the weld asks for it.
    const double t = Weld_Stations(r).front();
    Draw_Sketch_Weld_Label_Reach(r.x + t * (r.x2 - r.x), r.y + t * (r.y2 - r.y), r.a, r.direction, labels->k, 1.0,
                                 1.0, r.both, -1, 1, 0);
}

}  // namespace

Drawing_Labels::~Drawing_Labels() { End_Drawing_Labels(this); }

void Begin_Drawing_Labels(Drawing_Labels* labels, double k)
{
    labels->k = k;
    labels->ink = GR_Ink();
    // A joint's window draws some two thousand lines (a dimension's end dot alone is a circle of
    // 32): room for them from the start spares the copies of a growing list and the fresh memory
    // each copy touches, which costs a short run more than the copying.
    labels->ink.lines.reserve(INK_LINES_ROOM);
    labels->waiting.clear();
    Capture_GR_Ink(&labels->ink);
}

void End_Drawing_Labels(Drawing_Labels* labels)
{
    if (Get_GR_Ink_Capture() == &labels->ink) Capture_GR_Ink(nullptr);
}

void Place_Drawing_Labels(Drawing_Labels* labels)
{
    std::vector<Drawing_Label_Request> waiting;
    waiting.swap(labels->waiting);
    for (const Drawing_Label_Request& r : waiting)
        if (r.a >= 0.001) Place(labels, r);
}


void Draw_Drawing_Label(const Drawing_Context* c, double x, double y, double a, int direction, bool both)
{
    Draw_Drawing_Label_Along(c, x, y, x, y, a, direction, both);
}

void Draw_Drawing_Label_Along(const Drawing_Context* c, double x, double y, double x2, double y2, double a,
                              int direction, bool both)
{
    if (c->labels) {
        c->labels->waiting.push_back({x, y, x2, y2, a, direction, both});
        return;
    }
    if (both) Draw_Sketch_Weld_Label_Double(x, y, a, direction, c->k, -1, 1, 0);
    else Draw_Sketch_Weld_Label(x, y, a, direction, c->k, -1, 1, 0);
}
