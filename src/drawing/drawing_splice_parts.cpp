// Part drawings of the cover plates of a splice: the outer plate with its bolts and the two
// inner plates beneath it, with their length, bolt-spacing and edge chains, side by side in the
// list after the joint drawing.

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "drawing/drawing_internal.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws the figure of a splice's cover plates, with k as mm of structure per cm of paper. The
// outer plate lies between y = 0 and its width W, and the inner pair is placed below it or takes
// its place. Dimension chains come first, then the plates, and the bolts last so that they lie on
// top. A chain keeps a running position that is moved on after each link, so its links join
// without gaps. Row and column counts are held between 0 and JOINT_MAX_ROWS wherever they drive a
// loop, and an opened figure is closed on both ways out.
int Bounded(int n) { return std::clamp(n, 0, JOINT_MAX_ROWS); }

// A chain down the plate edge x through e2, the pitches across, and the rest to the width (its
// label placed by last_code).
void Draw_Edge_Chain(const Splice_Bolt_Layout_Record& lay, double x, double y0, double width, bool flange,
                     int last_code = 2)
{
    // The running position starts at the plate edge; step draws one link and moves it on, so the
    // order of the calls is the order on paper.
    double y = y0;
    auto step = [&](double d, int code) {
        Draw_GR_Dimension(x, y, x, y + d, DR_TEXT, code);
        y += d;
    };
    const int ny = Bounded(lay.columns);
    step(lay.e2, -2);
    for (int j = 1; j < ny; ++j) step(lay.p2, 0);
    if (flange) {
        // A flange has a second group of bolts beyond the web. The link between the groups is what
        // the edge distances and pitches leave: width 200, e2 = 30, two columns and p2 = 40 give
        // 200 - 60 - 80 = 60.
        const double spread = std::max(0, ny - 1) * lay.p2;
        step(width - 2 * lay.e2 - 2 * spread, 0);
        for (int j = 1; j < ny; ++j) step(lay.p2, 0);
    }
    // The last link takes whatever remains up to the plate edge, so the chain adds up to the full
    // width. It is left out when nothing remains.
    if (y0 + width - y > 0.001) Draw_GR_Dimension(x, y, x, y0 + width, DR_TEXT, last_code);
}

// Bolts of one layout from its plate end; a flange has each bolt's twin across the web.
void Draw_Plate_Bolts(const Splice_Bolt_Layout_Record& lay, double x_end, double dir, double y0, double width,
                      bool mirrored_pair)
{
    const Bolt_Record& b = lay.bolt;
    for (int i = 0; i < Bounded(lay.rows); ++i)
        for (int j = 0; j < Bounded(lay.columns); ++j) {
            // dir is 1 from the left end and -1 from the right end, so that rows are counted
            // inward from either end of the plate.
            const double x = x_end + dir * (lay.e1 + i * lay.p1);
            Draw_Sketch_Bolt_Plan(x, y0 + lay.e2 + j * lay.p2, b.D / 2, b.E / 2, b.D_P / 2, DR_BOLT,
                                      DR_BOLT_PATTERN, 0, 1);
            // The twin has the same distance from the opposite edge: with width 200 and e2 = 30
            // the first pair lies at 30 and 170. width must therefore be that of the whole flange
            // plate, not of one inner plate.
            if (mirrored_pair)
                Draw_Sketch_Bolt_Plan(x, y0 + width - lay.e2 - j * lay.p2, b.D / 2, b.E / 2, b.D_P / 2, DR_BOLT,
                                      DR_BOLT_PATTERN, 0, 1);
        }
}

void Draw_Beam_Ends(double m, double gap, double y1, double y2)
{
    // Beams that touch have no ends to show. Otherwise the two dashed lines stand half the gap to
    // either side of the middle m, and the line style goes back to solid.
    if (gap <= 0.001) return;
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Draw_GR_Line_Styled(m - gap / 2, y1, m - gap / 2, y2, 2, 1);
    Draw_GR_Line_Styled(m + gap / 2, y1, m + gap / 2, y2, 2, 1);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
}

}  // namespace

void Draw_Sketch_Flange_Web_Parts(int fill_slot, int fill_pattern, const Splice_Plates_Record* r, double k, double w,
                                  double h, double gap, int part, FILE* list, int flags)
{
    if (!list || !r || k < 0.001 || (!r->outer_present && !r->inner_present)) return;
    Init_Plot_Palette();
    // Without a fill colour the plates also lose their pattern, and the outer plate is outlined in
    // slot 2 instead of 0.
    const int outline = fill_slot == 0 ? 2 : 0;
    if (fill_slot == 0) fill_pattern = 0;
    // Inner plates are drawn for a flange, not for the web (part 1), and need bit 4 of flags as
    // well as both plates present. The window is then 0.4 k deeper.
    const bool inner = (flags & 4) && r->outer_present && r->inner_present && part != 1;
    Open_Drawing_Figure(list, -k, h + k + (inner ? 0.4 * k : 0.0), w + k, -k, 1 / k);
    Set_GR_Palette_Colour(DR_FLANGE);
    const char* titles[] = {"Obergurt", "Steg", "Untergurt"};
    // Clamping keeps an unexpected part number inside the table of three titles.
    Draw_GR_Text_Printf(w / 2, -k, 0, 4, "%s", titles[std::clamp(part, 0, 2)]);
    Set_GR_Palette_Colour(0);

    const double m = w / 2, L = r->outer_plate.L, W = r->outer_plate.B;
    const Splice_Bolt_Layout_Record& l1 = r->layout_left;
    const Splice_Bolt_Layout_Record& l2 = r->layout_right;
    const bool flange = part != 1;
    Draw_GR_Dimension(m + L / 2, -0.4 * k, m - L / 2, -0.4 * k, DR_TEXT, 2);
    const double x_left = m - L / 2 - 0.4 * k;
    // With equal layouts the chain on the right speaks for both ends, so the left side shows just
    // the full width.
    if (Is_Equal_Bolt_Layout(&l1, &l2)) Draw_GR_Dimension(x_left, 0, x_left, W, DR_TEXT, 2);
    else Draw_Edge_Chain(l1, x_left, 0, W, flange);
    // Bolt spacings along the plate, from its left end.
    double x = m - L / 2;
    const double y = W + 0.6 * k;
    auto step = [&](double d, int code) {
        Draw_GR_Dimension(x + d, y, x, y, DR_TEXT, code);
        x += d;
    };
    step(l1.e1, 2);
    for (int i = 1; i < Bounded(l1.rows); ++i) step(l1.p1, 0);
    // Distance from a plate end to its innermost bolt row: e1 = 40, three rows and p1 = 70 give
    // 180.
    const double inner_1 = l1.e1 + std::max(0, Bounded(l1.rows) - 1) * l1.p1;
    const double inner_2 = l2.e1 + std::max(0, Bounded(l2.rows) - 1) * l2.p1;
    // With a gap the chain stops at the end of the left beam: L = 600, gap = 10 and 180 up to the
    // last row leave 300 - 5 - 180 = 115. Without one it runs on to the right end, with one link
    // of 600 - 180 - 180 = 240 between the two bolt groups.
    if (gap > 0.1) {
        step(L / 2 - gap / 2 - inner_1, -2);
    } else {
        step(L - inner_1 - inner_2, 0);
        for (int i = 1; i < Bounded(l2.rows); ++i) step(l2.p1, 0);
        step(l2.e1, -2);
    }
    Draw_Edge_Chain(l2, m + L / 2 + 0.8 * k, 0, W, flange);

    if (!r->outer_present) {
        Close_Drawing_Figure();
        return;
    }
    const bool outer = flags & 2;
    if (outer) {
        double xs[4] = {m - L / 2, m + L / 2, m + L / 2, m - L / 2}, ys[4] = {0, 0, W, W};
        Draw_Sketch_Polygon(4, xs, ys, fill_slot, fill_pattern, 2, outline);
        Draw_Beam_Ends(m, gap, 0, W);
        Draw_Plate_Bolts(l1, m - L / 2, 1.0, 0, W, flange);
        Draw_Plate_Bolts(l2, m + L / 2, -1.0, 0, W, flange);
    }
    if (inner) {
        // Below the outer plate, or in its place when it is not drawn.
        const double y0 = outer ? W + k : 0.0, Li = r->inner_plate.L, Wi = r->inner_plate.B;
        // The two inner plates lie flush with the upper and lower edge of a strip as wide as the
        // outer plate, which leaves the web's place free: W = 200 and Wi = 80 start them at 0 and
        // 120.
        for (double y1 : {y0, y0 + W - Wi}) {
            double ix[4] = {m - Li / 2, m + Li / 2, m + Li / 2, m - Li / 2}, iy[4] = {y1, y1, y1 + Wi, y1 + Wi};
            Draw_Sketch_Polygon(4, ix, iy, fill_slot, fill_pattern, 2, 0);
            Draw_Beam_Ends(m, gap, y1, y1 + Wi);
        }
        // The bolts are still placed from the ends and width of the outer plate, because the same
        // bolts pass through both layers. Mirroring fills the second inner plate.
        Draw_Plate_Bolts(l1, m - L / 2, 1.0, y0, W, true);
        Draw_Plate_Bolts(l2, m + L / 2, -1.0, y0, W, true);
        Draw_Edge_Chain(l2, m + Li / 2 + 0.8 * k, y0, Wi, false);
        const double xl = m - Li / 2 - 0.4 * k;
        // Clear width between the two inner plates, from the lower edge of the first to the upper
        // edge of the second.
        Draw_GR_Dimension(xl, y0 + Wi, xl, y0 + W - Wi, DR_TEXT, 2);
        if (Is_Equal_Bolt_Layout(&l1, &l2)) Draw_GR_Dimension(xl, y0, xl, y0 + Wi, DR_TEXT, -2);
        else Draw_Edge_Chain(l1, xl, y0, Wi, false, 0);
    }
    Close_Drawing_Figure();
}
