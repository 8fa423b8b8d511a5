// The sketch palette and the styled primitives: one element each around a basic primitive,
// coloured by palette slot. Slots out of range or unset leave the current colour.
#include "graphics/plot_palette.h"

#include <cmath>
#include <vector>

#include "base/basic_tools.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"

// Zero-initialised until Init_Plot_Palette runs. Since a slot counts as set when no channel is
// negative, all 30 slots would read as black before that, and each slot id would be 0.
Plot_Palette_Slot Plot_Palette[PLOT_PALETTE_SLOTS];

int Plot_Slot_Black, Plot_Slot_White, Plot_Slot_Grey, Plot_Slot_Light_Red, Plot_Slot_Red, Plot_Slot_Light_Blue,
    Plot_Slot_Blue, Plot_Slot_Dark_Blue, Plot_Slot_Light_Green, Plot_Slot_Dark_Green, Plot_Slot_Green,
    Plot_Slot_Light_Yellow, Plot_Slot_Yellow, Plot_Slot_Brown, Plot_Slot_Olive, Plot_Slot_Light_Grey,
    Plot_Slot_Slate, Plot_Slot_Pale_Grey, Plot_Slot_Purple, Plot_Slot_Dark_Red;

int Plot_Fill_Pattern_34, Plot_Fill_Pattern_43, Plot_Fill_Pattern_26, Plot_Fill_Pattern_59;

namespace {
// Ties a colour to the address of the global that receives its index, so a slot's colour and its
// id can't drift apart.
struct Slot_Definition {
    Plot_Palette_Slot colour;
    int* id;
};

// Position decides the slot number: the first entry becomes slot 0, the last slot 19. Inserting or
// reordering entries renumbers the ids after them, so callers must use the Plot_Slot_ variables
// rather than literal numbers.
const Slot_Definition Slot_Table[] = {
    {{0, 0, 0}, &Plot_Slot_Black},          {{255, 255, 255}, &Plot_Slot_White},
    {{110, 110, 110}, &Plot_Slot_Grey},     {{255, 100, 100}, &Plot_Slot_Light_Red},
    {{255, 50, 50}, &Plot_Slot_Red},        {{125, 125, 255}, &Plot_Slot_Light_Blue},
    {{30, 30, 255}, &Plot_Slot_Blue},       {{30, 30, 150}, &Plot_Slot_Dark_Blue},
    {{100, 255, 100}, &Plot_Slot_Light_Green}, {{0, 98, 0}, &Plot_Slot_Dark_Green},
    {{30, 150, 30}, &Plot_Slot_Green},      {{255, 255, 100}, &Plot_Slot_Light_Yellow},
    {{255, 255, 50}, &Plot_Slot_Yellow},    {{128, 64, 0}, &Plot_Slot_Brown},
    {{128, 128, 0}, &Plot_Slot_Olive},      {{224, 224, 224}, &Plot_Slot_Light_Grey},
    {{72, 69, 126}, &Plot_Slot_Slate},      {{233, 233, 233}, &Plot_Slot_Pale_Grey},
    {{165, 75, 165}, &Plot_Slot_Purple},    {{171, 12, 36}, &Plot_Slot_Dark_Red},
};

constexpr double Bias = 0.5555555555555556;  // 5/9
constexpr double Snap_Tolerance = 0.001;
constexpr int Ring_Max_Points = 64;
constexpr int Ring_Outline_Width = 2;

bool Slot_Set(int slot)
{
    // The unsigned cast folds both bounds into one test: -1 turns into a huge value and fails just
    // as 30 does.
    if (static_cast<unsigned>(slot) >= PLOT_PALETTE_SLOTS)
        return false;
    const Plot_Palette_Slot& p = Plot_Palette[slot];
    return p.r >= 0 && p.g >= 0 && p.b >= 0;
}
}  // namespace

void Init_Plot_Palette()
{
    const int defined = static_cast<int>(sizeof Slot_Table / sizeof Slot_Table[0]);
    // Slots past the table, 20 to 29, get negative channels, which Slot_Set reads as unset.
    for (int i = 0; i < PLOT_PALETTE_SLOTS; i++)
        Plot_Palette[i] = i < defined ? Slot_Table[i].colour : Plot_Palette_Slot{-1, -1, -1};
    for (int i = 0; i < defined; i++)
        *Slot_Table[i].id = i;
    Plot_Fill_Pattern_34 = 34;
    Plot_Fill_Pattern_43 = 43;
    Plot_Fill_Pattern_26 = 26;
    Plot_Fill_Pattern_59 = 59;
}

void Set_GR_Palette_Colour(int slot)
{
    if (Slot_Set(slot))
        Set_GR_RGB_Colour(Plot_Palette[slot].r, Plot_Palette[slot].g, Plot_Palette[slot].b);
}

int Get_Plot_Palette_Colour(int slot, int* r, int* g, int* b)
{
    *r = *g = *b = 0;
    // The outputs are already 0 here, which is also the colour of the black slot, so only the
    // result tells the two apart.
    if (!Slot_Set(slot))
        return 1;
    *r = Plot_Palette[slot].r;
    *g = Plot_Palette[slot].g;
    *b = Plot_Palette[slot].b;
    return 0;
}

void Draw_GR_Line_Styled(double x1, double y1, double x2, double y2, int slot, int width_class)
{
    // Only negative arguments suppress the line. A slot of 30 or more, or an unset one, still
    // draws, in whatever colour is current.
    if (slot < 0 || width_class < 0)
        return;
    Begin_GR_Element();
    Set_GR_Palette_Colour(slot);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", width_class);
    Draw_GR_Line(x1, y1, x2, y2);
    End_GR_Element();
}

void Draw_GR_Circle_Styled(double x, double y, double radius, int fill_slot, int fill_pattern, int width_class,
                           int outline_slot)
{
    Begin_GR_Element();
    if (fill_slot >= 0) {
        Set_GR_Palette_Colour(fill_slot);
        Set_GR_Fill_Pattern(fill_pattern);
        Draw_GR_Disc(x, y, 2 * radius);
    }
    // With a negative width class neither width nor colour is set, yet the arc below is still
    // drawn: it takes the fill colour if a valid fill slot was set, else the colour current before
    // the call.
    if (width_class >= 0) {
        Fprintf_If_Open(GR_Stream, " 4 %d\n", width_class);
        Set_GR_Palette_Colour(outline_slot);
    }
    Draw_GR_Arc(x, y, 2 * radius, 0.0, 360.0);
    End_GR_Element();
}

void Draw_GR_Ring_Styled(double x, double y, double r_outer, double r_inner, int n, int fill_slot, int fill_pattern,
                         int outline_switch, int outline_slot)
{
    // Leaves before the element is opened, so Begin and End stay paired, and before n divides the
    // full turn. A negative switch or outline slot alone still gives a filled ring without
    // outline.
    if (fill_slot < 0 || n > Ring_Max_Points || (outline_switch < 0 && outline_slot < 0) || n < 1)
        return;
    Begin_GR_Element();
    const double step = 6.283185307179586 / n;
    // Both radii may be negative, provided the inner one is nearer zero. Otherwise the shape is
    // filled as a plain disc polygon.
    const bool inner = (0 < r_inner && r_inner < r_outer) || (r_outer < r_inner && r_inner < 0);
    std::vector<double> xs, ys;
    for (int i = 0; i < n; i++) {
        xs.push_back(x + r_outer * std::cos(i * step));
        ys.push_back(y + r_outer * std::sin(i * step));
    }
    // One polygon holds both circles: the outer one is closed at angle 0, a step leads to the
    // inner one, and that runs backwards to leave the hole open. For n = 4, points 0 to 3 are
    // outer, 4 repeats point 0, 5 starts the inner circle and 6 to 9 go round it back to angle 0:
    // 2n + 2 points.
    if (inner) {
        xs.push_back(x + r_outer);
        ys.push_back(y);
        xs.push_back(x + r_inner);
        ys.push_back(y);
        for (int i = n - 1; i >= 0; i--) {
            xs.push_back(x + r_inner * std::cos(i * step));
            ys.push_back(y + r_inner * std::sin(i * step));
        }
    }
    Set_GR_Palette_Colour(fill_slot);
    Set_GR_Fill_Pattern(fill_pattern);
    Draw_GR_Filled_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data());
    // The switch only turns the outline on; its value isn't used as a width.
    if (outline_switch >= 0 && outline_slot >= 0) {
        Set_GR_Palette_Colour(outline_slot);
        Fprintf_If_Open(GR_Stream, " 4 %d\n", Ring_Outline_Width);
        // The modulo closes the circle: for n = 4 the last edge runs from point 3 to point 0. The
        // step between the circles, points n to n + 1, gets no line.
        for (int i = 1; i <= n; i++)
            Draw_GR_Line(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n]);
        if (inner) {
            for (int i = n + 1; i < 2 * n + 1; i++)
                Draw_GR_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
            Draw_GR_Line(xs[2 * n + 1], ys[2 * n + 1], xs[n + 1], ys[n + 1]);
        }
    }
    End_GR_Element();
}

// Rounding the magnitude and restoring the sign keeps it symmetric: 2.45 gives 3 and -2.45 gives
// -3, while 2.44 gives 2. The result must fit an int.
int Round_To_Int_Bias(double x)
{
    const int s = x < 0 ? -1 : 1;
    return s * static_cast<int>(std::trunc(std::fabs(x) + Bias));
}

// The comparisons are strict and the three bands don't overlap, so their order doesn't matter:
// 0.9995 becomes 1, 0.998 stays. Snap_Extended in screen_draw.cpp relies on other values coming
// back unchanged to tell whether snapping took place.
double Snap_Unit_Value(double x)
{
    if (std::fabs(x) < Snap_Tolerance)
        return 0.0;
    if (std::fabs(x - 1) < Snap_Tolerance)
        return 1.0;
    if (std::fabs(x + 1) < Snap_Tolerance)
        return -1.0;
    return x;
}
