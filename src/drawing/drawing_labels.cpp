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

// The grid's cells along one axis; a line's bounds reaching more cells than this (a member's edge
// across the window) keep it out of the cells.
constexpr int GRID_CELLS = 32;
constexpr int WIDE_CELLS = 16;

bool Finite(const GR_Ink_Bounds& b)
{
    return std::isfinite(b.x_lo) && std::isfinite(b.x_hi) && std::isfinite(b.y_lo) && std::isfinite(b.y_hi);
}

// The cell of a coordinate along one axis, clamped to the grid (per_cell: cells per drawing unit).
int Cell_Of(double v, double origin, double per_cell)
{
    const double k = std::floor((v - origin) * per_cell);
    if (!(k > 0)) return 0;
    return k >= GRID_CELLS - 1 ? GRID_CELLS - 1 : int(k);
}

// Lays the grid over the lines the ink holds now.
void Lay_Ink_Grid(const GR_Ink& ink, Ink_Line_Grid* grid)
{
    *grid = Ink_Line_Grid{};
    grid->lines = ink.lines.size();
    GR_Ink_Bounds all{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    for (const GR_Ink_Segment& l : ink.lines) {
        const GR_Ink_Bounds b = Get_GR_Ink_Bounds(l);
        if (!Finite(b)) continue;
        all = {std::min(all.x_lo, b.x_lo), std::max(all.x_hi, b.x_hi), std::min(all.y_lo, b.y_lo),
               std::max(all.y_hi, b.y_hi)};
    }
    grid->x0 = std::isfinite(all.x_lo) ? all.x_lo : 0.0;
    grid->y0 = std::isfinite(all.y_lo) ? all.y_lo : 0.0;
    const double width = all.x_hi - all.x_lo, height = all.y_hi - all.y_lo;
    grid->per_cell_x = width > 0 ? GRID_CELLS / width : 1.0;
    grid->per_cell_y = height > 0 ? GRID_CELLS / height : 1.0;
    // Each line's cells, counted, then filled in (worked out twice rather than kept: a short run
    // pays more for fresh memory than for the arithmetic).
    struct Span {
        int i0, i1, j0, j1;
    };
    const auto span_of = [&](std::size_t n) {
        const GR_Ink_Bounds b = Get_GR_Ink_Bounds(ink.lines[n]);
        if (!Finite(b)) return Span{0, -1, 0, -1};
        const Span s{Cell_Of(b.x_lo, grid->x0, grid->per_cell_x),
                     Cell_Of(b.x_hi, grid->x0, grid->per_cell_x),
                     Cell_Of(b.y_lo, grid->y0, grid->per_cell_y),
                     Cell_Of(b.y_hi, grid->y0, grid->per_cell_y)};
        return (s.i1 - s.i0 + 1) * (s.j1 - s.j0 + 1) > WIDE_CELLS ? Span{0, -1, 0, -1} : s;
    };
    grid->first.assign(std::size_t(GRID_CELLS) * GRID_CELLS + 1, 0);
    for (std::size_t n = 0; n < grid->lines; ++n) {
        const Span s = span_of(n);
        if (s.i1 < s.i0) {
            grid->wide.push_back(int(n));
            continue;
        }
        for (int j = s.j0; j <= s.j1; ++j)
            for (int i = s.i0; i <= s.i1; ++i) ++grid->first[std::size_t(j * GRID_CELLS + i) + 1];
    }
    for (std::size_t c = 1; c < grid->first.size(); ++c) grid->first[c] += grid->first[c - 1];
    grid->entries.resize(std::size_t(grid->first.back()));
    // first[c] runs on as cell c fills, to where cell c + 1 begins; then each goes back one.
    for (std::size_t n = 0; n < grid->lines; ++n) {
        const Span s = span_of(n);
        for (int j = s.j0; j <= s.j1; ++j)
            for (int i = s.i0; i <= s.i1; ++i) {
                int& at = grid->first[std::size_t(j * GRID_CELLS + i)];
                grid->entries[std::size_t(at++)] = int(n);
            }
    }
    for (std::size_t c = grid->first.size() - 1; c > 0; --c) grid->first[c] = grid->first[c - 1];
    grid->first[0] = 0;
}

// Whether a line of the ink not apart from `near` (by the touch width) meets `blocks`: the lines of
// the grid's cells about `near` (a cell more on every side, against the rounding at the cells'
// edges), its wide lines and the lines drawn after it. A line standing in several of the cells is
// asked again: the answer is the same.
template <class Blocks>
bool Any_Line_Near(const Drawing_Labels* labels, const GR_Ink_Bounds& near, double touch, Blocks blocks)
{
    const std::vector<GR_Ink_Segment>& lines = labels->ink.lines;
    const Ink_Line_Grid& grid = labels->grid;
    auto test = [&](std::size_t n) {
        const GR_Ink_Segment& l = lines[n];
        return !GR_Ink_Bounds_Apart(Get_GR_Ink_Bounds(l), near, touch) && blocks(l);
    };
    const std::size_t indexed = std::min(grid.lines, lines.size());
    if (indexed > 0 && Finite(near)) {
        for (int n : grid.wide)
            if (test(std::size_t(n))) return true;
        const int i0 = std::max(Cell_Of(near.x_lo - touch, grid.x0, grid.per_cell_x) - 1, 0);
        const int i1 = std::min(Cell_Of(near.x_hi + touch, grid.x0, grid.per_cell_x) + 1, GRID_CELLS - 1);
        const int j0 = std::max(Cell_Of(near.y_lo - touch, grid.y0, grid.per_cell_y) - 1, 0);
        const int j1 = std::min(Cell_Of(near.y_hi + touch, grid.y0, grid.per_cell_y) + 1, GRID_CELLS - 1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const std::size_t c = std::size_t(j * GRID_CELLS + i);
                for (int e = grid.first[c]; e < grid.first[c + 1]; ++e)
                    if (test(std::size_t(grid.entries[std::size_t(e)]))) return true;
            }
    } else {
        for (std::size_t n = 0; n < indexed; ++n)
            if (test(n)) return true;
    }
    for (std::size_t n = indexed; n < lines.size(); ++n)
        if (test(n)) return true;
    return false;
}

// A box (grown by the clearance) that crosses no line and overlaps no text of the ink.
bool Is_Drawing_Box_Clear(const Drawing_Labels* labels, const GR_Ink_Box& box)
{
    const GR_Ink_Box grown = Grow_GR_Ink_Box(box, Clearance_CM * labels->k);
    const GR_Ink_Bounds near = Get_GR_Ink_Bounds(grown);
    const double touch = Get_GR_Ink_Touch_Width(near);
    if (Any_Line_Near(labels, near, touch, [&](const GR_Ink_Segment& l) { return GR_Ink_Line_Crosses_Box(l, grown); }))
        return false;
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
    return !Any_Line_Near(labels, near, touch, [&](const GR_Ink_Segment& l) { return GR_Ink_Line_Crosses_Box(l, thin); });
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
    return !Any_Line_Near(labels, near, touch, [&](const GR_Ink_Segment& l) {
        return GR_Ink_Line_Crosses_Box(l, box) && Segments_Cross(l, rest);
    });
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
    labels->grid = Ink_Line_Grid{};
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
    Lay_Ink_Grid(labels->ink, &labels->grid);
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
