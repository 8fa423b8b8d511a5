// Tension-side details of an end-plate side: the bolt-row view of the end plate, as a figure of
// its own with its chains and row numbers, or embedded in the section view of the joint drawing.

#include <algorithm>
#include <cmath>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "drawing/drawing_internal.h"
#include "drawing/joint_drawing.h"
#include "joint/end_plate_layout.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_file.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_geometry.h"
#include "joint/joint_part_sizes.h"
#include "sketch/sketch_bolts.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws an end plate with its bolt rows and, as further figures, its welds.
// Draw_Sketch_Tension_Details is the entry: without a list it adds plate and bolts to a window
// that is already open, with a list it sets up to three figures side by side, chosen by bits 2, 4
// and 8 of the figure code. Get_Plate_View has to succeed first, since the helpers take plate
// size, overhangs and bolt gauges from it. Bolts, row numbers and pitch chain walk the rows alike,
// from the plate's top edge by e1 and then by the pitches, and so stay in line. Scales are mm per
// cm of paper.
constexpr double Row_Chain_Offset = 0.8;   // cm of paper from the plate's edge to the rows' chain

// The end plate as the view needs it, and the ribs beside a plate that ends at a flange.
struct Plate_View : End_Plate_Layout {
    // Height kept free above and below the beam for ribs; zero where none count.
    double rib_above, rib_below;
};

bool Get_Plate_View(const Joint_Geometry_Record* g, int side, Plate_View* v)
{
    const Joint_Side_Record& s = g->side[side];
    // A side without an end plate layout has no view, and the rib heights are then left unset.
    // Callers must not use the record after false.
    if (!Get_End_Plate_Layout(g, side, v)) return false;
    v->rib_above = v->rib_below = 0;
    // Ribs count toward the height when the plate lacks an overhang at one flange or both, since
    // they would otherwise stand outside the figure. A beam-to-column joint reserves their length
    // above and below, a splice below only.
    if (s.rib && !s.haunch_present && !s.beam_inclined && (v->o_top < 0.1 || v->o_bottom < 0.1)) {
        const double l_R = std::max(s.rib_plate.L, 0.0);
        if (g->config == JOINT_BEAM_TO_COLUMN) v->rib_above = v->rib_below = l_R;
        else if (g->config == JOINT_BEAM_SPLICE) v->rib_below = l_R;
    }
    return true;
}

void Draw_Bolt_Rows(const Joint_Side_Record& s, const Plate_View& v, double x_c, double y_top)
{
    const Bolt_Record& b = s.bolt;
    // The washer circle appears when the bolt has two washers; with any other number its radius is
    // 0.
    const double washer = b.Washers == 2 ? b.D_P / 2 : 0.0;
    // The first pass draws the half left of the middle, the second the right half, so that every
    // placement is mirrored by sign.
    for (int pass = 0; pass < 2; ++pass) {
        const double sign = pass == 0 ? -1.0 : 1.0;
        const double line = x_c + sign * v.w / 2;
        double y = y_top + v.e1;
        for (int i = 0; i < v.rows; ++i) {
            const int n = s.row_bolts[i];
            if (n > 0) {
                // A row of four fills both lines. Any other occupied row uses one line on each
                // side: the inner one if its flag is 1, else the outer one. With w = 100 and p2 =
                // 60 these lie 50 and 110 from the middle.
                if (n == 4 || s.row_flag[i] == 1)
                    Draw_Sketch_Bolt_Plan(line, y, b.D / 2, b.E / 2, washer, DR_BOLT, DR_BOLT_PATTERN, 0, 1);
                if (n == 4 || s.row_flag[i] != 1)
                    Draw_Sketch_Bolt_Plan(line + sign * v.p2, y, b.D / 2, b.E / 2, washer, DR_BOLT, DR_BOLT_PATTERN,
                                          0, 1);
            }
            // row_pitch[i] leads from row i to the next one, so none is read after the last row.
            // Rows without bolts still move y on and keep the later rows in place.
            if (i + 1 < v.rows) y += s.row_pitch[i];
        }
    }
}

void Draw_Plate_And_Layer(int fill_slot, int fill_pattern, const Joint_Side_Record& s, const Plate_View& v,
                          double x_c, double y_top, FILE* plot, bool embedded, bool layer_centred = false)
{
    const int outline = fill_slot == 0 ? 2 : 0;
    if (fill_slot == 0) fill_pattern = 0;
    // Layer and pen are switched in the plot file for the embedded view alone, and are set to 1
    // again at the end for whatever the joint drawing adds next.
    if (plot && embedded) {
        Set_Plot_Layer(0);
        Set_Plot_Pen(3);
    }
    const double x_l = x_c - v.b_p / 2;
    double xs[4] = {x_l, x_l + v.b_p, x_l + v.b_p, x_l}, ys[4] = {y_top, y_top, y_top + v.h_p, y_top + v.h_p};
    Draw_Sketch_Polygon(4, xs, ys, fill_slot, fill_pattern, 2, outline);
    if (s.thermal_layer && s.thermal_layer_plate.T > 0.1) {
        const double b = s.thermal_layer_plate.B, l = s.thermal_layer_plate.L;
        // The layer is either centred on the plate's height or set at its given distance from the
        // top: a plate of 400 and a layer of 360 centred leave 20 at both ends.
        const double y = layer_centred ? y_top + (v.h_p - l) / 2 : y_top + s.thermal_layer_edge;
        // The layer is drawn as a dashed outline after the plate, whose fill would otherwise cover
        // it. The style is set back to solid below.
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Draw_GR_Line_Styled(x_c - b / 2, y, x_c + b / 2, y, 2, 2);
        Draw_GR_Line_Styled(x_c + b / 2, y, x_c + b / 2, y + l, 2, 2);
        Draw_GR_Line_Styled(x_c + b / 2, y + l, x_c - b / 2, y + l, 2, 2);
        Draw_GR_Line_Styled(x_c - b / 2, y + l, x_c - b / 2, y, 2, 2);
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
    }
    if (plot && embedded) {
        Set_Plot_Layer(1);
        Set_Plot_Pen(1);
    }
}

void Draw_Row_View_Chains(const Joint_Side_Record& s, const Plate_View& v, double x_c, double y_top, double W,
                          double H, double k)
{
    const double x_l = x_c - v.b_p / 2;
    // Below the plate the gauge chain comes first and the full plate width 0.6 cm of paper beneath
    // it, so that the parts and their sum can be compared.
    Draw_Plate_Gauge_Chain(v, x_c, H + 0.6 * k);
    Draw_GR_Dimension(x_l + v.b_p, H + 1.2 * k, x_l, H + 1.2 * k, DR_TEXT, 0);
    // The rows' chain stands clear of the row numbers beside the plate's edge.
    const double xv = W + Row_Chain_Offset * k;
    double yr = y_top + v.e1;
    // The chain begins with the distance from the upper edge to the first row and ends with that
    // from the last row to the lower edge; the full height stands 0.6 cm further out.
    Draw_GR_Dimension(xv, y_top, xv, yr, DR_TEXT, -2);
    for (int i = 0; i + 1 < v.rows; ++i) {
        Draw_GR_Dimension(xv, yr, xv, yr + s.row_pitch[i], DR_TEXT, 0);
        yr += s.row_pitch[i];
    }
    Draw_GR_Dimension(xv, yr, xv, y_top + v.h_p, DR_TEXT, 2);
    Draw_GR_Dimension(xv + 0.6 * k, y_top, xv + 0.6 * k, y_top + v.h_p, DR_TEXT, -2);
}

}  // namespace

void Draw_Plate_Gauge_Chain(const End_Plate_Layout& v, double x_c, double y)
{
    // The chain runs from the right edge to the left. Its links should add up to the plate width:
    // e2 = 40, p2 = 60 and w = 100 with four bolts per row give 40 + 60 + 100 + 60 + 40 = 300.
    // With fewer per row the two p2 links are left out.
    double x = x_c + v.b_p / 2;
    auto step = [&](double len, int code) {
        Draw_GR_Dimension(x, y, x - len, y, DR_TEXT, code);
        x -= len;
    };
    step(v.e2, -2);
    if (v.per_row == 4) step(v.p2, 0);
    step(v.w, 0);
    if (v.per_row == 4) step(v.p2, 0);
    step(v.e2, 2);
}

namespace {

void Draw_Row_Numbers(const Joint_Side_Record& s, const Plate_View& v, double x_c, double y_top, double k)
{
    const double x_l = x_c - v.b_p / 2;
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    // The numbers follow the same walk as Draw_Bolt_Rows, so each one stands level with its row.
    double y = y_top + v.e1;
    for (int i = 0; i < v.rows; ++i) {
        Set_GR_Palette_Colour(6);
        Draw_GR_Text_Printf(x_l - 0.15 * k, y, 4, 4, "%d", i + 1);
        Set_GR_Palette_Colour(4);
        // Rows are counted from the top on the left and from the bottom on the right, for tension
        // above and below. Of four rows the uppermost is 1 on the left and 4 on the right; colours
        // 6 and 4 tie the numbers to their captions.
        Draw_GR_Text_Printf(x_l + v.b_p + 0.15 * k, y, 4, 4, "%d", v.rows - i);
        if (i + 1 < v.rows) y += s.row_pitch[i];
    }
    Fprintf_If_Open(GR_Stream, " 7 %d\n", 10);
    Set_GR_Palette_Colour(6);
    Draw_GR_Text_Printf(x_l - 0.15 * k, y_top - 0.05 * k, 2, 3, "oben Zug");
    Set_GR_Palette_Colour(4);
    Draw_GR_Text_Printf(x_l + v.b_p + 0.15 * k, y_top + v.h_p + 0.05 * k, 0, 1, "unten Zug");
    Set_GR_Palette_Colour(0);
}

// One chain of a flange width f against the plate width across the view.
void Draw_Width_Chain(double f, double b_p, double x_c, double y)
{
    const double x_l = x_c - b_p / 2;
    // A plate wider than the flange shows its overhang on both sides: f = 200 on a plate of 220
    // gives 10, 200 and 10. In the opposite case the plate is the middle link, and within 0.1 of
    // each other one dimension serves for both.
    if (f + 0.1 < b_p) {
        Draw_GR_Dimension(x_c - f / 2, y, x_l, y, DR_TEXT, 2);
        Draw_GR_Dimension(x_c + b_p / 2, y, x_c + f / 2, y, DR_TEXT, -2);
        Draw_GR_Dimension(x_c + f / 2, y, x_c - f / 2, y, DR_TEXT, 0);
    } else if (f - 0.1 > b_p) {
        Draw_GR_Dimension(x_l, y, x_c - f / 2, y, DR_TEXT, 2);
        Draw_GR_Dimension(x_c + f / 2, y, x_c + b_p / 2, y, DR_TEXT, -2);
        Draw_GR_Dimension(x_c + b_p / 2, y, x_l, y, DR_TEXT, 0);
    } else {
        Draw_GR_Dimension(x_c + f / 2, y, x_c - f / 2, y, DR_TEXT, 0);
    }
}

// The triangular ribs the weld view shows: a side neither haunched nor inclined.
bool Has_View_Ribs(const Joint_Side_Record& s) { return s.rib && !s.haunch_present && !s.beam_inclined; }

// Triangular ribs seen edge-on on the plate's face, with their welds; the upper one only at a
// typed beam-to-column joint.
void Draw_View_Ribs(const Joint_Geometry_Record* g, const Joint_Side_Record& s, double x_c, double y_t, double y_b,
                    double k)
{
    if (!Has_View_Ribs(s)) return;
    // a is the throat of the weld and w its leg, which is what the triangles and bands are drawn
    // with: a throat of 5 shows as about 7.07.
    const double t = s.rib_plate.T, l = s.rib_plate.L, a = s.rib_weld, w = a * DR_SQRT2;
    const double c = Get_Rib_Snipe(&s, s.weld_flange_top.A);
    // edge is the flange's outer face and dir the way the rib stands off it, -1 up and 1 down. One
    // body thus serves both ribs, with the weld quadrants mirrored by upper.
    auto rib = [&](double edge, double dir, bool upper) {
        if (a > 0.1) {
            Draw_Sketch_Weld_Triangle(x_c - t / 2, edge, w, upper ? 1 : 2, DR_WELD, 1, 0);
            Draw_Sketch_Weld_Label_Double(x_c - t / 2 - 0.7 * a, edge + dir * 0.7 * a, a, upper ? 1 : 2, k, -1, 1, 0);
            Draw_Sketch_Weld_Triangle(x_c + t / 2, edge, w, upper ? 0 : 3, DR_WELD, 1, 0);
            // The weld along the plate starts beyond the snipe c and ends at the rib's length l.
            // For the upper rib y1 is the larger value, hence the min and max in the rectangles.
            const double y1 = edge + dir * c, y2 = edge + dir * l, y_mid = edge + dir * (c + l) / 2;
            Draw_Sketch_Rect(x_c - t / 2 - w, std::min(y1, y2), x_c - t / 2, std::max(y1, y2), DR_WELD, 59, 1, DR_WELD);
            Draw_Sketch_Weld_Label(x_c - t / 2 - w, y_mid, a, upper ? 1 : 2, k, -1, 1, 0);
            Draw_Sketch_Rect(x_c + t / 2, std::min(y1, y2), x_c + t / 2 + w, std::max(y1, y2), DR_WELD, 59, 1, DR_WELD);
            Draw_Sketch_Weld_Label(x_c + t / 2 + w, y_mid, a, upper ? 0 : 3, k, -1, 1, 0);
        }
        // The rib itself is drawn last and also when it has no weld thick enough to show.
        Draw_Sketch_Rect(x_c - t / 2, std::min(edge, edge + dir * l), x_c + t / 2, std::max(edge, edge + dir * l),
                         DR_STIFFENER, DR_STIFFENER_PATTERN, 2, 0);
    };
    if (g->config == JOINT_BEAM_TO_COLUMN) rib(y_t, -1.0, true);
    rib(y_b, 1.0, false);
}

// The weld view: the plate face with every fillet weld of the beam, labelled, and the beam cut.
// The splice weld view of a haunched rolled beam is the same figure with single width
// dimensions, the haunch flange's welds at the haunch angle and the web thickness dimensioned.
double Draw_Weld_View(int fill_slot, int fill_pattern, const Joint_Geometry_Record* g, int side, const Plate_View& v,
                      double k, FILE* list, bool splice)
{
    const Joint_Side_Record& s = g->side[side];
    // The section where the beam meets the plate is used if it has been set, otherwise the plain
    // beam. It can be deeper than the beam, so this view may come out at another scale than the
    // row view.
    const Profile_Record& p = s.joint_section.H > 0.001 ? s.joint_section : s.beam;
    const double W = std::max({p.B_FO, p.B_FU, v.b_p});
    const double H = std::max(v.rib_above + v.rib_below + p.H, v.h_p);
    if (W < 1 || H < 1) return 0.0;
    // A given k fixes the scale. Otherwise the figure is fitted into about 3.3 by 9 cm of paper.
    const double sx = k >= 0.001 ? 1 / k : Calc_Sketch_Scale(W, H, 16.0 / 3 - 2, 22.0 / 2 - 2, 1);
    k = 1 / sx;
    Open_Drawing_Figure(list, -0.4 * k, H + 1.6 * k, W + 1.6 * k, -0.4 * k, sx);
    Drawing_Labels labels;
    // Labels are gathered while the welds are drawn and placed near the end, once the space taken
    // by everything else is settled.
    Begin_Drawing_Labels(&labels, k);
    const double x_c = W / 2;
    // Upper face of the beam: below the plate's overhang if there is one, else below the space
    // kept for a rib. The plate's top edge follows from it and lies at 0 whenever the overhang is
    // positive.
    const double y_t = v.o_top > 0 ? v.o_top : v.rib_above;
    const double y_top = y_t - v.o_top, y_b = y_t + p.H;
    const bool haunched = Is_Haunched_Rolled_Beam(s);
    double y = H + 0.6 * k;
    // Flanges of equal width need one chain. If they differ, the upper flange's chain comes first
    // and pushes the lower one's down by 0.6 cm.
    if (std::fabs(p.B_FO - p.B_FU) > 0.1) {
        if (splice) Draw_GR_Dimension(x_c + p.B_FO / 2, y, x_c - p.B_FO / 2, y, DR_TEXT, 0);
        else Draw_Width_Chain(p.B_FO, v.b_p, x_c, y);
        y += 0.6 * k;
    }
    if (splice) Draw_GR_Dimension(x_c + p.B_FU / 2, y, x_c - p.B_FU / 2, y, DR_TEXT, 0);
    else Draw_Width_Chain(p.B_FU, v.b_p, x_c, y);
    // x moves outward by 0.6 cm after each group of vertical dimensions, so that haunch, ribs and
    // plate never share a line.
    double x = W + 0.6 * k;
    if (haunched) {
        // The member's depth in the joint plane, then the haunch below it.
        const double y_m = y_t + Calc_Member_Height_Inclined(&s);
        Draw_GR_Dimension(x, y_t, x, y_m, DR_TEXT, -2);
        Draw_GR_Dimension(x, y_m, x, y_b, DR_TEXT, 2);
        x += 0.6 * k;
    }
    // The ribs' length wherever the view draws them, whether or not they stand beyond the plate.
    if (!splice && Has_View_Ribs(s)) {
        const double l_R = std::max(s.rib_plate.L, 0.0);
        if (g->config == JOINT_BEAM_TO_COLUMN) Draw_GR_Dimension(x, y_t, x, y_t - l_R, DR_TEXT, -2);
        Draw_GR_Dimension(x, y_b, x, y_b + l_R, DR_TEXT, -2);
        x += 0.6 * k;
    }
    // Overhang above, depth of the section and overhang below form one chain along the plate's
    // height; an overhang of 0.1 or less gets no link.
    if (v.o_top > 0.1) Draw_GR_Dimension(x, y_top, x, y_t, DR_TEXT, -2);
    Draw_GR_Dimension(x, y_t, x, y_b, DR_TEXT, 0);
    if (v.o_bottom > 0.1) Draw_GR_Dimension(x, y_b, x, y_top + v.h_p, DR_TEXT, 2);
    Draw_Plate_And_Layer(fill_slot, fill_pattern, s, v, x_c, y_top, nullptr, false, true);
    const Weld_Band_View bands{x_c, y_t, v.b_p, v.h_p, v.o_top, v.o_bottom, true, k, &labels};
    const double alpha = s.beam_inclined ? s.beam_angle * DR_DEG : 0.0;
    // The upper angle is the beam's own slope, 0 for a straight beam. The second one is the haunch
    // angle in the splice view and the same slope otherwise.
    Draw_Beam_Weld_Bands(s, p, alpha, splice ? s.haunch_angle * DR_DEG : alpha, bands);
    if (!splice) Draw_View_Ribs(g, s, x_c, y_t, y_b, k);
    if (haunched) {
        Draw_Haunched_Beam_Cut(g, s, y_b, Get_Section_Cut_Options(x_c, y_t, k, DR_BODY));
    } else {
        Draw_Section_Cut(&p, x_c, y_t, k, DR_BODY);
    }
    if (splice) Draw_GR_Dimension(x_c + p.T_W / 2, y_t + 0.75 * p.H, x_c - p.T_W / 2, y_t + 0.75 * p.H, DR_TEXT, -2);
    // The welds' labels last, clear of the cut, the plate's edges and the dimensions.
    Place_Drawing_Labels(&labels);
    End_Drawing_Labels(&labels);
    Close_Drawing_Figure();
    // Width used on paper in cm: the window has margins of 0.4 and 1.6 beside the plate, and
    // another 0.4 separates it from the next figure.
    return W * sx + 2.4;
}

}  // namespace

double Draw_Sketch_Tension_Details(int fill_slot, int fill_pattern, const Joint_Geometry_Record* geometry, double x0,
                                   double y0, double k, int side, const Joint_Side_Result_Record* results,
                                   FILE* list, int figure_code, FILE* plot)
{
    // Nothing is drawn if results are passed in; the pointer has to be null for this view.
    if (!geometry || results || side < 0 || side > 1) return 0.0;
    Plate_View v;
    if (!Get_Plate_View(geometry, side, &v)) return 0.0;
    const Joint_Side_Record& s = geometry->side[side];
    Init_Plot_Palette();
    if (!list) {
        // The embedded view draws at the scale of the open window, so k must be given, and it
        // consists of the row view alone. The 0.0 returned says that no width of the list was
        // used.
        if (k < 0.001 || !(figure_code & 2)) return 0.0;
        // y0 is the beam's upper face, so the plate starts higher by its overhang.
        Draw_Plate_And_Layer(fill_slot, fill_pattern, s, v, x0, y0 - v.o_top, plot, true);
        Draw_Bolt_Rows(s, v, x0, y0 - v.o_top);
        return 0.0;
    }
    const Profile_Record& p = s.beam;
    const double W = std::max({p.B_FO, p.B_FU, v.b_p});
    const double H = std::max(v.rib_above + v.rib_below + p.H, v.h_p);
    if (W < 1 || H < 1) return 0.0;
    const double sx = k >= 0.001 ? 1 / k : Calc_Sketch_Scale(W, H, 16.0 / 3 - 2, 22.0 / 2 - 2, 1);
    const double k_fig = 1 / sx;
    // The height is stored before the first figure, so that the later ones can return to it and
    // stand beside the first instead of below.
    OLI_storeYPosition(list, 1);
    double width = 0;
    if (figure_code & 2) {
        Write_Details_Heading(list, geometry, side, H * sx + 3.0);
        Open_Drawing_Figure(list, -0.4 * k_fig, H + 1.6 * k_fig, W + (Row_Chain_Offset + 1.0) * k_fig, -0.4 * k_fig,
                            sx);
        const double x_c = W / 2;
        // The plate starts at the window's top if it stands above the beam. Otherwise it moves
        // down by the rib's space and by the amount it falls short of the beam's face.
        const double y_top = v.o_top > 0 ? 0.0 : v.rib_above - v.o_top;
        Draw_Row_View_Chains(s, v, x_c, y_top, W, H, k_fig);
        Draw_Plate_And_Layer(fill_slot, fill_pattern, s, v, x_c, y_top, nullptr, false);
        Draw_Bolt_Rows(s, v, x_c, y_top);
        Draw_Row_Numbers(s, v, x_c, y_top, k_fig);
        Close_Drawing_Figure();
        // Margins of 0.4 on the left and of the chain offset plus 1.0 on the right, with 0.4 to
        // the next figure, make up the amounts added to the scaled width.
        width += W * sx + 1.8 + Row_Chain_Offset;
    }
    if (figure_code & 4) {
        // Going back up and moving the margin is needed only behind an earlier figure. The margin
        // is the sum of the widths so far.
        if (width > 0) {
            OLI_restoreYPosition(list, 1);
            OLI_setMarginsCM(list, 1, width, 0);
        }
        // The caller's k is passed on, not the fitted k_fig, so that with k = 0 the weld view
        // finds a scale for its own section.
        width += Draw_Weld_View(fill_slot, fill_pattern, geometry, side, v, k, list, false);
    }
    // Bit 8 asks for the haunch's weld view at the splice; sides without a haunched rolled beam
    // skip it even when the bit is set.
    if ((figure_code & 8) && Is_Haunched_Rolled_Beam(s)) {
        if (width > 0) {
            OLI_restoreYPosition(list, 1);
            OLI_setMarginsCM(list, 1, width, 0);
        }
        width += Draw_Weld_View(fill_slot, fill_pattern, geometry, side, v, k, list, true);
    }
    End_Figure_Block(list);
    return width;
}
