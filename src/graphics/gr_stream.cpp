// The drawing state of the graphic stream and the lines every drawing block shares: the window
// header, element brackets, fill patterns, colours, dash patterns. Every line goes through
// Fprintf_If_Open, so a drawing with no current stream only updates the state.
#include "graphics/gr_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/basic_tools.h"
#include "base/numeric.h"
#include "graphics/gr_line_text.h"
#include "toolkit/gr_transform.h"
#include "graphics/plot_file.h"
#include "toolkit/message.h"

// Writes windows, elements and colours as opcode lines to GR_Stream and keeps GR_State, from which
// later calls take scale, rotation and axis directions. Open_GR_Window comes first for a drawing:
// it selects the stream and derives the state from the window's corners. Begin_GR_Element and
// End_GR_Element then bracket a piece of drawing and restore text angle, rotation and plot
// settings. The colour setters store the plain colour and pass it to Write_Colour_Line, which
// adjusts a copy. Push_GR_Stream diverts the lines to another file without touching the window
// state.
FILE* GR_Stream = nullptr;

// The values are positional and must follow the field order of GR_Drawing_State. Scales start at
// 1, so paper lengths can be converted before a window is opened without dividing by zero.
GR_Drawing_State GR_State = {
    1.0, 1.0, 1.0, 0.0, 0.0, false, false, 1.0, 0.0, 0, 0, 1, GR_VIEWER_LEVEL, {0, 0, 0}, 0.0, {0, 0, 0}, 0.0,
    0.0, 0.0, 0, 0, 0, 0};

namespace {
constexpr double Two_Pi = 6.283185307179586;

// One slot, not a stack: a second push before the pop loses the first stream. A pop before the
// first push leaves no current stream.
FILE* Saved_Stream = nullptr;

bool Caption_Present(const GR_Caption_Record* captions, int i) { return captions->captions[i][0] != '\0'; }

// Three presence flags go out first, then a line for each caption present, so a reader knows how
// many follow. With only the first and third set, " 1 0 1" is followed by two text lines.
void Write_Caption_Group(const GR_Caption_Record* captions, int first)
{
    Fprintf_If_Open(GR_Stream, " %d %d %d\n", Caption_Present(captions, first) ? 1 : 0,
                    Caption_Present(captions, first + 1) ? 1 : 0, Caption_Present(captions, first + 2) ? 1 : 0);
    for (int i = first; i < first + 3; i++)
        if (Caption_Present(captions, i)) {
            // The record's 80 bytes need not hold a NUL: never read past them.
            const std::string caption(captions->captions[i],
                                      strnlen(captions->captions[i], GR_CAPTION_SIZE - 1));
            Fprintf_If_Open(GR_Stream, " %s\n", caption.c_str());
        }
}

// The window turned by the negative rotation: the bounding box of its corners, each axis kept
// in the direction the caller gave it.
void Turn_Window(double* x1, double* y1, double* x2, double* y2, double rotation)
{
    // The corners run round the rectangle, so xs[i] and ys[i] must stay paired for the turn.
    double xs[4] = {*x1, *x2, *x2, *x1};
    double ys[4] = {*y1, *y1, *y2, *y2};
    Transform_Points(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    // The last argument picks the smallest (0) or largest (1) value. A window 0..4 by 0..2 with a
    // quarter-turn rotation gets a box 2 wide and 4 high.
    const double x_min = xs[Find_Index_Of_Extreme(4, xs, 0)];
    const double x_max = xs[Find_Index_Of_Extreme(4, xs, 1)];
    const double y_min = ys[Find_Index_Of_Extreme(4, ys, 0)];
    const double y_max = ys[Find_Index_Of_Extreme(4, ys, 1)];
    // The directions are read before the corners are overwritten below; later they would describe
    // the new box.
    const bool x_up = *x1 < *x2;
    const bool y_up = *y1 < *y2;
    *x1 = x_up ? x_min : x_max;
    *x2 = x_up ? x_max : x_min;
    *y1 = y_up ? y_min : y_max;
    *y2 = y_up ? y_max : y_min;
}

int Clamp_Channel(int v) { return std::clamp(v, 0, 255); }

// One channel of the standard HSL conversion; p and q are the lowest and highest channel values
// and t is the hue in turns. With p = 0 and q = 1, t = 1/12 lies on the rising edge and gives 0.5,
// while t = 1/3 gives the full 1.
double Hue_To_Channel(double p, double q, double t)
{
    // One wrap each way is enough, because callers shift a hue between 0 and 1 by a third at most.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

void Write_Colour_Line(const char* opcode, const int rgb[3], double lightness)
{
    // Works on copies, so the stored colour stays unadjusted and successive lightness changes do
    // not add up.
    int r = rgb[0], g = rgb[1], b = rgb[2];
    Adjust_RGB_Lightness(&r, &g, &b, lightness);
    if (GR_State.colour_mode)
        GR_Line_Text(opcode).Text(" ").Integer(r).Text(" ").Integer(g).Text(" ").Integer(b).Text("\n").Write(GR_Stream);
}

// Both pointers must address the coordinates themselves, x at index 0 and y at 1. For 1 against 2
// the result is -1 ascending and 1 descending; equal values give 0 either way, so the other
// coordinate does not break ties.
int Compare_Coordinate(const void* a, const void* b, int index, int ascending)
{
    const double va = static_cast<const double*>(a)[index];
    const double vb = static_cast<const double*>(b)[index];
    if (va == vb)
        return 0;
    return (va < vb) == (ascending != 0) ? -1 : 1;
}
}  // namespace

void Turn_GR_Point(double* x, double* y) { Transform_Points(x, y, 1, 0.0, 0.0, GR_State.rotation, 1.0); }

void Open_GR_Window(FILE* list, double x1, double y1, double x2, double y2, double scale_x, double scale_y,
                    double rotation, const GR_Caption_Record* captions)
{
    GR_State.dimension_chain_flag = 0;
    // Set before the header lines below, which already go to the new list.
    GR_Stream = list;
    GR_State.scale_x = scale_x;
    GR_State.scale_y = scale_y;
    GR_State.largest_scale = std::max(scale_x, scale_y);
    GR_State.rotation = rotation;
    GR_State.text_angle = 0.0;
    // A rotation below 0.0005 rad keeps the window as given but still turns every point drawn.
    if (Round_To_Decimals(std::fabs(rotation), 3) != 0.0)
        Turn_Window(&x1, &y1, &x2, &y2, rotation);
    // Taken after the turn, so it belongs to the window written out. A y is mirrored by
    // subtracting it from this sum: in a window from 10 to 0, 3 becomes 7.
    GR_State.mirror_sum = y1 + y2;
    // An axis whose ends coincide counts as reversed.
    GR_State.x_reversed = !(x2 > x1);
    GR_State.y_reversed = !(y2 > y1);
    // Reversing both axes is a half turn and keeps the sense of angles; reversing just one mirrors
    // them, so angles change sign.
    GR_State.handedness = GR_State.x_reversed == GR_State.y_reversed ? 1.0 : -1.0;
    if (captions != nullptr) {
        Fprintf_If_Open(GR_Stream, "#SHOWGRAFIC\n");
        Write_Caption_Group(captions, 0);
        Write_Caption_Group(captions, 3);
    } else {
        // Without captions both flag groups are still written, which keeps the header's line
        // layout the same.
        Fprintf_If_Open(GR_Stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    }
    Fprintf_If_Open(GR_Stream, "%d\n", -1);
    // The order is x1 x2 y1 y2, not corner by corner, and the values are scaled to paper.
    Fprintf_If_Open(GR_Stream, "%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y, y2 * scale_y);
}

void Open_GR_Window_Uniform(FILE* list, double x1, double y1, double x2, double y2, double scale, double rotation,
                            const GR_Caption_Record* captions)
{
    Open_GR_Window(list, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Open_GR_Window_Plain(FILE* list, double x1, double y1, double x2, double y2, double scale_x, double scale_y)
{
    Open_GR_Window(list, x1, y1, x2, y2, scale_x, scale_y, 0.0, nullptr);
}

// The saved values have a single slot, so an inner bracket overwrites those of an outer one.
// Nesting restores correctly only if nothing saved has changed between the two Begin calls.
void Begin_GR_Element()
{
    GR_Line_Text(GR_State.colour_mode ? " 30\n 52\n" : " 30\n").Write(GR_Stream);
    GR_State.saved_text_angle = GR_State.text_angle;
    GR_State.saved_rotation = GR_State.rotation;
    // Plot settings are saved and restored only while a plot file is open, so it must not be
    // opened within a bracket: End_GR_Element would put back old values.
    if (Plot_File != nullptr) {
        GR_State.saved_pen = Plot_State.pen;
        GR_State.saved_filling = Plot_State.filling;
        GR_State.saved_linetype = Plot_State.linetype;
        GR_State.saved_font = Plot_State.font;
    }
}

void End_GR_Element()
{
    // The closing 53 pairs with the 52 of Begin_GR_Element, so the colour mode must be the same at
    // both ends.
    GR_Line_Text(GR_State.colour_mode ? " 31\n 53\n" : " 31\n").Write(GR_Stream);
    GR_State.text_angle = GR_State.saved_text_angle;
    GR_State.rotation = GR_State.saved_rotation;
    if (Plot_File != nullptr) {
        Plot_State.pen = GR_State.saved_pen;
        Plot_State.filling = GR_State.saved_filling;
        Plot_State.linetype = GR_State.saved_linetype;
        Plot_State.font = GR_State.saved_font;
    }
}

void Write_GR_Fill_Line(int pattern)
{
    GR_Line_Text(" 20  ").Integer(GR_State.fill_switch ? pattern : 0).Text("\n").Write(GR_Stream);
}

void Set_GR_Fill_Pattern(int pattern) { Write_GR_Fill_Line(pattern); }

void Clear_GR_Fill_Pattern() { Fprintf_If_Open(GR_Stream, " 20  0\n"); }

// Affects later fill lines only; nothing is written here.
void Set_GR_Fill_Enabled(int on) { GR_State.fill_switch = on; }

void Set_GR_Colour_Mode(int on) { GR_State.colour_mode = on; }

int Get_GR_Colour_Mode() { return GR_State.colour_mode; }

// The colour is stored even while colour mode is off. Switching the mode on writes no line by
// itself, so the colour must be set again to reach the stream.
void Set_GR_RGB_Colour(int r, int g, int b)
{
    GR_State.colour[0] = r;
    GR_State.colour[1] = g;
    GR_State.colour[2] = b;
    Write_Colour_Line("50", GR_State.colour, GR_State.lightness);
}

// HSL lightness scaled by (1 + percentage/100); lightness 0 is black.
void Adjust_RGB_Lightness(int* r, int* g, int* b, double percentage)
{
    const double rf = *r / 255.0, gf = *g / 255.0, bf = *b / 255.0;
    const double max = std::max({rf, gf, bf});
    const double min = std::min({rf, gf, bf});
    double l = (max + min) / 2;
    double s = 0, h = 0;
    // Greys have no hue and would divide by zero here; they keep s = 0.
    if (max != min) {
        const double d = max - min;
        s = l <= 0.5 ? d / (max + min) : d / (2 - max - min);
        if (max == rf)
            h = (gf - bf) / d + (gf < bf ? 6 : 0);
        else if (max == gf)
            h = (bf - rf) / d + 2;
        else
            h = (rf - gf) / d + 4;
        // The hue was counted in sixths of the circle, with 6 added above to avoid negatives; this
        // turns it into 0..1.
        h /= 6;
    }
    // Scaling leaves black black, whatever the percentage. Pure red (255, 0, 0) has l = 0.5; +50
    // makes it 0.75 and gives (255, 128, 128), -50 makes it 0.25 and gives (128, 0, 0).
    l *= 1 + percentage * 0.01;
    l = std::clamp(l, 0.0, 1.0);
    double rn, gn, bn;
    if (l <= 0) {
        rn = gn = bn = 0;
    } else if (s == 0) {
        rn = gn = bn = l;
    } else {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        rn = Hue_To_Channel(p, q, h + 1.0 / 3);
        gn = Hue_To_Channel(p, q, h);
        bn = Hue_To_Channel(p, q, h - 1.0 / 3);
    }
    *r = static_cast<int>(std::lround(rn * 255));
    *g = static_cast<int>(std::lround(gn * 255));
    *b = static_cast<int>(std::lround(bn * 255));
}

void Set_GR_Lightness(double percentage)
{
    // The current colour is written again at once, so the new percentage applies without another
    // colour call.
    GR_State.lightness = percentage;
    Write_Colour_Line("50", GR_State.colour, GR_State.lightness);
}

void Set_GR_Packed_Colour(int packed)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    Set_GR_RGB_Colour(r, g, b);
}

void Set_GR_Second_RGB_Colour(int r, int g, int b)
{
    GR_State.second_colour[0] = r;
    GR_State.second_colour[1] = g;
    GR_State.second_colour[2] = b;
    Write_Colour_Line("51", GR_State.second_colour, GR_State.second_lightness);
}

void Set_GR_Second_Packed_Colour(int packed)
{
    int r, g, b;
    Unpack_RGB(packed, &r, &g, &b);
    Set_GR_Second_RGB_Colour(r, g, b);
}

void Set_GR_Second_Lightness(double percentage)
{
    GR_State.second_lightness = percentage;
    Write_Colour_Line("51", GR_State.second_colour, GR_State.second_lightness);
}

// Red is the lowest byte. Clamping first keeps an excess from spilling into the next channel:
// (300, 16, 1) packs as 255 + 4096 + 65536 = 69887.
int Pack_RGB(int r, int g, int b) { return Clamp_Channel(r) | Clamp_Channel(g) << 8 | Clamp_Channel(b) << 16; }

void Unpack_RGB(int packed, int* r, int* g, int* b)
{
    *r = packed & 0xFF;
    *g = (packed >> 8) & 0xFF;
    *b = (packed >> 16) & 0xFF;
}

void Write_GR_Code_59()
{
    if (GR_State.colour_mode)
        Fprintf_If_Open(GR_Stream, "59\n");
}

void Write_GR_Code_60()
{
    if (GR_State.colour_mode)
        Fprintf_If_Open(GR_Stream, "60\n");
}

void Write_GR_Code_61()
{
    if (GR_State.colour_mode)
        Fprintf_If_Open(GR_Stream, "61\n");
}

// Outside colour mode nothing goes out, not even the fill line. With the fill switch off the whole
// sequence is still written, but with pattern 0.
void Set_GR_Fill_Colour_Pattern(int code, int pattern)
{
    if (!GR_State.colour_mode)
        return;
    Fprintf_If_Open(GR_Stream, "61\n");
    Fprintf_If_Open(GR_Stream, "62 %d\n", code);
    Fprintf_If_Open(GR_Stream, "59\n");
    if (GR_State.fill_switch)
        Fprintf_If_Open(GR_Stream, " 20  %d\n", pattern);
    else
        Fprintf_If_Open(GR_Stream, "20 0\n");
    Fprintf_If_Open(GR_Stream, "60\n");
}

// The first number is the count of lengths in the string and must match it; a count of 0 ends
// dashing.
void Set_GR_Dash_Pattern(int kind)
{
    switch (kind) {
    case 1:
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        break;
    case 2:
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        break;
    case 3:
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
        break;
    case 4:
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.01 0.28", 0);
        break;
    default:
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 0, " ", 0);
        break;
    }
}

int Get_GR_Viewer_Level() { return GR_State.viewer_level; }

void Set_GR_Viewer_Level(int level) { GR_State.viewer_level = level; }

double Get_GR_Text_Angle() { return GR_State.text_angle; }

void Set_GR_Text_Angle(double angle)
{
    // In a window mirrored on one axis the angle is negated to keep the text's direction. Only
    // values above a full turn are reduced; negative ones stay.
    double a = angle * GR_State.handedness;
    while (a > Two_Pi)
        a -= Two_Pi;
    GR_State.text_angle = a;
}

void Push_GR_Stream(FILE* file)
{
    Saved_Stream = GR_Stream;
    GR_Stream = file;
}

void Pop_GR_Stream() { GR_Stream = Saved_Stream; }

void Paper_To_Drawing_Lengths(double paper, double* along_x, double* along_y)
{
    *along_x = paper / GR_State.scale_x;
    *along_y = paper / GR_State.scale_y;
}

void Drawing_To_Paper_Point(double* x, double* y)
{
    // The turn must precede the scaling: with unequal scales the other order gives a different
    // point.
    Turn_GR_Point(x, y);
    *x *= GR_State.scale_x;
    *y *= GR_State.scale_y;
}

// Tries the scales from the largest drawing to the smallest. The tighter direction decides: a
// ratio of 0.025 fails 1/25 = 0.04 but exceeds 1/50 = 0.02, so index 3 is returned. The comparison
// is strict, so an exact fit moves on to the next scale.
int Choose_GR_Print_Scale(double width, double height, double extent_x, double extent_y)
{
    static const int Denominators[] = {5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400, 500, 750, 1000, 1500};
    const double ratio = std::min(width / (100 * extent_x), height / (100 * extent_y));
    const int count = static_cast<int>(sizeof Denominators / sizeof Denominators[0]);
    for (int i = 0; i < count; i++)
        if (ratio > 1.0 / Denominators[i])
            return i;
    Set_Message_Mode(0);
    Print_Message_Formatted("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                                  "  -> Geometriedaten überprüfen und korrigieren.");
    // Callers must check for -1 before using the result as an index.
    return -1;
}

int Compare_Points_X_Asc(const void* a, const void* b) { return Compare_Coordinate(a, b, 0, 1); }
int Compare_Points_X_Desc(const void* a, const void* b) { return Compare_Coordinate(a, b, 0, 0); }
int Compare_Points_Y_Asc(const void* a, const void* b) { return Compare_Coordinate(a, b, 1, 1); }
int Compare_Points_Y_Desc(const void* a, const void* b) { return Compare_Coordinate(a, b, 1, 0); }
