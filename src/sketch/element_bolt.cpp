// Fastener views of the element sketches: side view through the plate package and plan view.
#include "sketch/element_bolt.h"

#include <initializer_list>

#include "base/basic_tools.h"
#include "fastener/bolt.h"
#include "fastener/bolt_tables.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws one fastener from its record, either from the side through a stack of layers or along its
// axis. The side view picks a routine by Kind and builds the shape from filled polygons, shank
// first, so that washers, nut and head cover it. Bolts and rivets are placed by the face between
// p1 and pm, pins by the middle of p1. The flag below is state shared by all callers: it switches
// the size label and also the line width of bolts, so whoever changes it for one fastener has to
// put it back.
int Bolt_Label_Flag = 1;
constexpr int STEEL_SLOT = 10, STEEL_PATTERN = 34;

// With the label flag off, bolts lose their heavy outline as well as their label.
void Heavy_Width() { Write_Sketch_Line_Width(Bolt_Label_Flag ? 2 : 1); }

// Without the outline the palette stays at the fill's slot, so the caller must set a colour before
// drawing lines; Black_Line does.
void Fill_Outline(int n, double* xs, double* ys, int pattern, int slot, bool outline = true)
{
    Set_GR_Fill_Pattern(pattern);
    Set_GR_Palette_Colour(slot);
    Draw_GR_Filled_Polygon(n, xs, ys);
    if (!outline) return;
    Set_GR_Palette_Colour(0);
    Draw_GR_Outline(n, xs, ys);
}

void Black_Line(double x1, double y1, double x2, double y2)
{
    Set_GR_Palette_Colour(0);
    Draw_GR_Line(x1, y1, x2, y2);
}

void Rect(double x1, double y1, double x2, double y2, int pattern, int slot)
{
    double xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Fill_Outline(4, xs, ys, pattern, slot);
}

// Hexagon head or nut seen across its corners, flank lines at +-d_e/4 with their chamfer Vs.
void Draw_Hex_Side(double x, double y0, double d_e, double h, double straight_from, double straight_to, int dir)
{
    // dir is 1 for a nut growing toward larger y and -1 for a head. A V is drawn only at an end
    // where the flank stops short of the face. With d_e = 36 the flanks are at x - 9 and x + 9,
    // and each V spreads 3 to either side.
    const double k = d_e / 12;
    for (double q : {x - d_e / 4, x + d_e / 4}) {
        Black_Line(q, y0 + dir * straight_from, q, y0 + dir * straight_to);
        if (straight_from > 0) {
            Black_Line(q, y0 + dir * straight_from, q - k, y0);
            Black_Line(q, y0 + dir * straight_from, q + k, y0);
        }
        if (straight_to < h) {
            Black_Line(q, y0 + dir * straight_to, q - k, y0 + dir * h);
            Black_Line(q, y0 + dir * straight_to, q + k, y0 + dir * h);
        }
    }
}

void Draw_Bolt_Side(double size, double x, double y, const Bolt_Record* b, double p1, double p2, double pm,
                    int thread_in_p1)
{
    const double d = b->D, d_e = b->E, t_k = b->T_K, t_m = b->T_M, t_p = b->T_P, d_p = b->D_P;
    // The washer under the head needs Washers == 2, the one under the nut does not. A countersunk
    // end has no washer, so its thickness drops out of all positions below.
    double Wh = b->Washers == 2 ? t_p : 0.0, Wn = t_p;
    const bool cs_head = b->Countersunk && b->T_K_S > 0.001, cs_nut = b->Countersunk && b->T_M_S > 0.001;
    if (cs_head) Wh = 0.0;
    if (cs_nut) Wn = 0.0;
    const bool nut = p2 > 0.001 && !cs_nut;
    const double ys = y - p1 - Wh;
    // Without p2 the shank ends open at y + pm, and a countersunk nut ends it flush with p2.
    // Otherwise it passes washer and nut: with y = 0, pm = 0, p2 = 12, T_P = 3, T_K = 13, T_M = 16
    // and D = 20, ye is 37.5 and the tip 40.5.
    double ye = y + pm, K = 0.0;
    if (p2 > 0.001 && cs_nut) {
        ye = y + pm + p2;
    } else if (p2 > 0.001) {
        ye = y + pm + p2 + Wn + 0.5 * t_k + t_m;
        K = 0.15 * d;
    }
    Heavy_Width();
    double sx[6] = {x - d / 2, x - d / 2, x - d / 2 + K, x + d / 2 - K, x + d / 2, x + d / 2};
    double sy[6] = {ys, ye, ye + K, ye + K, ye, ys};
    // A shank without p2 is cut off, so only its two sides are drawn and its end stays open.
    Fill_Outline(6, sx, sy, STEEL_PATTERN, STEEL_SLOT, p2 > 0.001);
    if (p2 <= 0.001) {
        Black_Line(x - d / 2, ys, x - d / 2, ye);
        Black_Line(x + d / 2, ys, x + d / 2, ye);
    }
    if (K > 0.001) {
        Write_Sketch_Line_Width(1);
        // The thread starts in the middle of p1 or of p2, depending on which layer it may reach.
        // For injection bolts it starts at the outer face of p2, which keeps it out of the plates.
        double yt = thread_in_p1 ? y - p1 / 2 : y + pm + p2 / 2;
        if (b->Kind == BOLT_KIND_INJECTION) yt = y + pm + p2;
        Black_Line(x - d / 2, yt, x + d / 2, yt);
        Black_Line(x - d / 2, ye, x + d / 2, ye);
        Black_Line(x - (d / 2 - K), yt, x - (d / 2 - K), ye + K);
        Black_Line(x + (d / 2 - K), yt, x + (d / 2 - K), ye + K);
        Black_Line(x - d / 2 + K, yt, x - d / 2, yt - K);
        Black_Line(x + d / 2 - K, yt, x + d / 2, yt - K);
    }
    Heavy_Width();
    if (t_p > 0.001 && nut) Rect(x - d_p / 2, y + pm + p2, x + d_p / 2, y + pm + p2 + t_p, 26, 4);
    if (Wh > 0.001) Rect(x - d_p / 2, y - p1 - t_p, x + d_p / 2, y - p1, 26, 4);
    if (nut) {
        const double yn = y + pm + p2 + Wn, k = d_e / 12;
        double nx[8] = {x - d_e / 2, x - d_e / 2, x - d_e / 2 + k, x + d_e / 2 - k,
                        x + d_e / 2, x + d_e / 2, x + d_e / 2 - k, x - d_e / 2 + k};
        double ny[8] = {yn + 0.85 * t_m, yn + 0.15 * t_m, yn, yn, yn + 0.15 * t_m, yn + 0.85 * t_m, yn + t_m, yn + t_m};
        Fill_Outline(8, nx, ny, STEEL_PATTERN, STEEL_SLOT);
        Draw_Hex_Side(x, yn, d_e, t_m, 0.15 * t_m, 0.85 * t_m, 1);
    } else if (p2 > 0.001) {
        // Only a countersunk nut gets here. Its wide side lies flush in the outer face of p2 and
        // it narrows to the shank over T_M_S.
        const double yT = y + pm + p2;
        double nx[4] = {x - d / 2, x - b->Countersunk_Head_D / 2, x + b->Countersunk_Head_D / 2, x + d / 2};
        double ny[4] = {yT - b->T_M_S, yT, yT, yT - b->T_M_S};
        Fill_Outline(4, nx, ny, STEEL_PATTERN, STEEL_SLOT);
    }
    const double yh = y - p1 - Wh;
    if (!cs_head) {
        const double k = d_e / 12;
        double hx[8] = {x - d_e / 2, x - d_e / 2, x - d_e / 2 + k, x + d_e / 2 - k,
                        x + d_e / 2, x + d_e / 2, x + d_e / 2 - k, x - d_e / 2 + k};
        double hy[8] = {yh, yh - 0.8 * t_k, yh - t_k, yh - t_k, yh - 0.8 * t_k, yh, yh, yh};
        Fill_Outline(8, hx, hy, STEEL_PATTERN, STEEL_SLOT);
        Draw_Hex_Side(x, yh, d_e, t_k, 0.0, 0.8 * t_k, -1);
    } else {
        // The countersunk head is the mirror image, sunk into p1 from its outer face by T_K_S.
        double hx[4] = {x - b->Countersunk_Head_D / 2, x - d / 2, x + d / 2, x + b->Countersunk_Head_D / 2};
        double hy[4] = {y - p1, y - p1 + b->T_K_S, y - p1 + b->T_K_S, y - p1};
        Fill_Outline(4, hx, hy, STEEL_PATTERN, STEEL_SLOT);
    }
    // A size index outside the table has no name: no label rather than an empty one.
    if (Bolt_Label_Flag && !b->User_Dimensions && b->Size_Index >= 0 && b->Size_Index < BOLT_SIZE_COUNT) {
        Fprintf_If_Open(GR_Stream, " 7 %d\n", 7);
        Set_GR_Palette_Colour(0);
        Draw_GR_Text_Printf(x, yh - t_k - 0.05 * size, 2, 4, "M%-3.0f", Get_Bolt_Diameter(b->Size_Index, 0.0, 0));
        Fprintf_If_Open(GR_Stream, " 7 %d\n", 9);
    }
    Write_Sketch_Line_Width(1);
}

void Draw_Rivet_Side(double x, double y, const Bolt_Record* b, double p1, double p2, double pm)
{
    // A rivet is drawn filling its hole, so the hole diameter sets the shank and the 1.4 * d0
    // heads. With d0 = 20 each head stands out 14 beyond the plates.
    const double d0 = b->Hole_D;
    Write_Sketch_Line_Width(2);
    // The shank filled and outlined as every filled shape of these views, then the heads.
    Rect(x - d0 / 2, y - p1, x + d0 / 2, y + pm + p2, STEEL_PATTERN, STEEL_SLOT);
    Set_GR_Palette_Colour(STEEL_SLOT);
    Draw_GR_Sector(x, y - p1, 1.4 * d0, 180, 180);
    Draw_GR_Sector(x, y + pm + p2, 1.4 * d0, 0, 180);
    Black_Line(x - d0 / 2, y - p1, x - d0 / 2, y + pm + p2);
    Black_Line(x + d0 / 2, y - p1, x + d0 / 2, y + pm + p2);
    for (double ye : {y - p1, y + pm + p2}) {
        Black_Line(x - d0 / 2, ye, x - 0.7 * d0, ye);
        Black_Line(x + d0 / 2, ye, x + 0.7 * d0, ye);
    }
    Draw_GR_Arc(x, y - p1, 1.4 * d0, 180, 180);
    Draw_GR_Arc(x, y + pm + p2, 1.4 * d0, 0, 180);
    Draw_GR_Dimension(x + d0 / 2, y - p1 / 2, x - d0 / 2, y - p1 / 2, 0.1, 2);
    Write_Sketch_Line_Width(1);
}

void Draw_Pin_Side(double x, double y, const Bolt_Record* b, double p1, double p2, double c)
{
    const double dp = b->Pin_D, k = 0.15 * dp;
    // Here y is the middle of p1, so the pin is symmetrical about it. With p1 = 30, c = 2, p2 = 20
    // and dp = 40, yb and yt lie 57 from y, and the chamfer k = 6 brings the ends to 63.
    const double yb = y - p1 / 2 - c - p2 - dp / 2, yt = yb + p1 + 2 * c + 2 * p2 + dp;
    Write_Sketch_Line_Width(2);
    double xs[8] = {x - dp / 2, x - dp / 2, x - dp / 2 + k, x + dp / 2 - k, x + dp / 2, x + dp / 2, x + dp / 2 - k, x - dp / 2 + k};
    double ys[8] = {yb, yt, yt + k, yt + k, yt, yb, yb - k, yb - k};
    Fill_Outline(8, xs, ys, STEEL_PATTERN, STEEL_SLOT);
    Draw_GR_Dimension(x - dp / 2, y, x + dp / 2, y, 0.1, 2);
    Draw_GR_Dimension(x - b->Hole_D / 2, yt, x + b->Hole_D / 2, yt, 0.1, 2);
    Write_Sketch_Line_Width(1);
}

}  // namespace

int Set_Bolt_Label_Flag(int on) { return Bolt_Label_Flag = on; }
int Get_Bolt_Label_Flag() { return Bolt_Label_Flag; }

void Draw_Element_Bolt_Side(FILE*, double size, double x, double y, const Bolt_Record* bolt, double p1, double p2,
                            double pm, double c, int thread_in_p1)
{
    // size and thread_in_p1 matter only to bolts and c only to pins; an unknown kind draws
    // nothing.
    switch (bolt->Kind) {
    case BOLT_KIND_BOLT: case BOLT_KIND_INJECTION: Draw_Bolt_Side(size, x, y, bolt, p1, p2, pm, thread_in_p1); break;
    case BOLT_KIND_RIVET: Draw_Rivet_Side(x, y, bolt, p1, p2, pm); break;
    case BOLT_KIND_PIN: Draw_Pin_Side(x, y, bolt, p1, p2, c); break;
    default: break;
    }
}

void Draw_Element_Bolt_Plan(FILE*, double offset, double x, double y, const Bolt_Record* b, int with_dimensions)
{
    const double d_e = b->E, R = d_e / 2;
    Heavy_Width();
    // The washer goes first because the hexagon has to cover its middle.
    if (b->Washers == 2 && b->T_P > 0.001) {
        Set_GR_Fill_Pattern(26);
        Set_GR_Palette_Colour(13);
        Draw_GR_Disc(x, y, b->D_P);
        Set_GR_Palette_Colour(0);
        Draw_GR_Arc(x, y, b->D_P, 0, 360);
        if (with_dimensions)
            Draw_GR_Dimension(x + offset + d_e / 2, y - b->D_P / 2, x + offset + d_e / 2, y + b->D_P / 2, 0.1, 2);
    }
    // The hexagon has corners at distance R, with 0.866 standing for half the root of 3. For E =
    // 36 the corners are at 18 and the flats at 15.6 from the axis.
    double xs[6] = {x - R, x - R / 2, x + R / 2, x + R, x + R / 2, x - R / 2};
    double ys[6] = {y, y + 0.866 * R, y + 0.866 * R, y, y - 0.866 * R, y - 0.866 * R};
    Fill_Outline(6, xs, ys, STEEL_PATTERN, STEEL_SLOT);
    if (with_dimensions)
        Draw_GR_Dimension(x + d_e / 2, y + offset / 2 + d_e / 2, x - d_e / 2, y + offset / 2 + d_e / 2, 0.1, 2);
    Write_Sketch_Line_Width(1);
    // The shank is hidden behind the hexagon, hence the dashed circle; the solid line is restored
    // for later drawing.
    Set_GR_Dash_Pattern(1);
    Draw_GR_Arc(x, y, b->D, 0, 360);
    Write_Sketch_Solid_Line();
}
