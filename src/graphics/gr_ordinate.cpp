// The ordinate diagram of the drawing library. The points are built in the frame of the base
// line (parallel to x there) and turned back; it draws without an element of its own.
#include "graphics/gr_ordinate.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"

namespace {
double* New_Doubles(int n)
{
    return n > 0 ? static_cast<double*>(Realloc_Counted_Mem(nullptr, sizeof(double) * n, 1)) : nullptr;
}

// A value label at the ends and where the slope changes sign (a slope of 0 counts as positive).
bool Turns(double before, double after) { return (before < 0) != (after < 0); }

// The order matters: the pattern-0 disc goes down first, then its circle and the sign on top. The
// fill line written here stays in force, so the diagram's area has to be written before any mark.
// A value of 0 gets a plus.
void Draw_Sign_Mark(double x, double y, double value)
{
    const double d = 0.25 / GR_State.scale_y;
    Write_GR_Fill_Line(0);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    Draw_GR_Disc(x, y, d);
    Draw_GR_Arc(x, y, d, 0.0, 360.0);
    Draw_GR_Text_Printf(x, y, 4, 4, "%c", value >= 0 ? '+' : '-');
}
}  // namespace

// Overwrites both array pointers without freeing them, so a record that already owns arrays must
// be freed first. With n below 1 the arrays are null, and until the base line is set its zero
// length keeps the diagram from being drawn.
void Init_GR_Ordinate_Diagram(GR_Ordinate_Diagram_Record* record, int n)
{
    std::memset(record->name, 0, sizeof record->name);
    record->fill_pattern = 11;
    record->x1 = record->y1 = record->x2 = record->y2 = 0;
    record->reference_line = 1;
    record->setting = 2;
    record->n = n;
    record->stations = New_Doubles(n);
    record->values = New_Doubles(n);
    record->value_scale = 1.0;
    record->label_offset = 0.3;
    record->decimals = 2;
    record->sign_flag = 1;
}

// The destination must be initialised, because its own arrays are resized or freed here.
void Copy_GR_Ordinate_Diagram(GR_Ordinate_Diagram_Record* destination, const GR_Ordinate_Diagram_Record* source)
{
    // Kept aside because the struct assignment replaces these pointers with the source's; without
    // them the old blocks would be lost and both records would own the same arrays.
    double* stations = destination->stations;
    double* values = destination->values;
    *destination = *source;
    if (source->n < 1) {
        Free_Counted_Mem(&stations);
        Free_Counted_Mem(&values);
        destination->stations = destination->values = nullptr;
        return;
    }
    const size_t bytes = sizeof(double) * source->n;
    destination->stations = static_cast<double*>(Realloc_Counted_Mem(stations, bytes, 0));
    destination->values = static_cast<double*>(Realloc_Counted_Mem(values, bytes, 0));
    std::memcpy(destination->stations, source->stations, bytes);
    std::memcpy(destination->values, source->values, bytes);
}

void Free_GR_Ordinate_Diagram(GR_Ordinate_Diagram_Record* record)
{
    Free_Counted_Mem(&record->stations);
    Free_Counted_Mem(&record->values);
}

void Draw_GR_Ordinate_Diagram(const GR_Ordinate_Diagram_Record* d)
{
    const double L = Calc_Distance(d->x1, d->y1, d->x2, d->y2);
    const int n = d->n;
    // Leaves before anything is allocated or written. A base line of 5 units at scale_y = 0.01
    // measures 0.05 on paper and is skipped.
    if (L * GR_State.scale_y < 0.1 || n < 1 || d->stations == nullptr || d->values == nullptr)
        return;
    const double a = Calc_Direction_Angle(d->x1, d->y1, d->x2, d->y2);
    double bx[2] = {d->x1, d->x2}, by[2] = {d->y1, d->y2};
    // Turning by the base line's angle gives both ends the same y, so ordinates become plain y
    // offsets from y0.
    Transform_Points(bx, by, 2, 0.0, 0.0, a, 1.0);
    const double y0 = by[0];
    const double s = d->sign_flag ? -1.0 : 1.0;
    const double offset = d->label_offset / GR_State.scale_y;
    // Per station: foot, curve point, label point; the curve is the polygon, closed by points 2
    // and 1. Counted blocks, freed at the end.
    double* foot_x = New_Doubles(n);
    double* foot_y = New_Doubles(n);
    double* curve_x = New_Doubles(n + 2);
    double* curve_y = New_Doubles(n + 2);
    double* label_x = New_Doubles(n);
    double* label_y = New_Doubles(n);
    for (int i = 0; i < n; i++) {
        // A station past the end is drawn at point 2: with L = 5, station 5.2 lands at 5.
        const double x = bx[0] + std::min(d->stations[i], L);
        const double y = y0 + s * d->value_scale * d->values[i];
        foot_x[i] = x;
        foot_y[i] = y0;
        curve_x[i] = x;
        curve_y[i] = y;
        label_x[i] = x;
        // With a positive value_scale the label lies beyond the ordinate's end on either side. For
        // s = -1 and value_scale 0.1, value 3 ends at y0 - 0.3 with its label at y0 - 0.3 -
        // offset; value -3 mirrors this.
        label_y[i] = d->values[i] > 0 ? y + s * offset : y - s * offset;
    }
    curve_x[n] = bx[1];
    curve_y[n] = by[1];
    curve_x[n + 1] = bx[0];
    curve_y[n + 1] = by[0];
    Untransform_Points(foot_x, foot_y, n, 0.0, 0.0, a, 1.0);
    Untransform_Points(curve_x, curve_y, n + 2, 0.0, 0.0, a, 1.0);
    Untransform_Points(label_x, label_y, n, 0.0, 0.0, a, 1.0);

    Set_GR_Dash_Pattern(0);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    if (d->fill_pattern >= 0)
        Set_GR_Fill_Pattern(d->fill_pattern);
    // Write_GR_Polygon does not test fill_switch, and it turns the points back before returning,
    // so the outline can use the same arrays.
    if (GR_State.fill_switch)
        Write_GR_Polygon(n + 2, curve_x, curve_y);
    Draw_GR_Outline(n + 2, curve_x, curve_y);
    // Builds the number format once: decimals = 2 gives "%.2f".
    const std::string format = Format_GR_Text("%%.%df", d->decimals);
    double before = 0;
    for (int i = 0; i < n; i++) {
        // The last station has no following slope and repeats the previous one; as an end it is
        // labelled without a turn test.
        const double after = i + 1 < n ? d->values[i + 1] - d->values[i] : before;
        Draw_GR_Line(foot_x[i], foot_y[i], curve_x[i], curve_y[i]);
        const bool end = i == 0 || i == n - 1;
        // Values 0, 4, 1 have slopes 4 and -3, so the middle station turns. In 0, 2, 2, 1 the flat
        // piece counts as rising and the turn falls on the second 2.
        const bool turning = !end && Turns(before, after);
        if (end || turning)
            Draw_GR_Text_Aligned(label_x[i], label_y[i], 4, 4, Format_GR_Text(format.c_str(), d->values[i]).c_str());
        // The first station gets a mark only when the curve falls from there; the last gets none.
        if (turning || (i == 0 && after < 0))
            Draw_Sign_Mark((foot_x[i] + curve_x[i]) / 2, (foot_y[i] + curve_y[i]) / 2, d->values[i]);
        before = after;
    }
    Set_GR_Dash_Pattern(0);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 3);
    Draw_GR_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->reference_line) {
        double rx[2] = {d->x1, d->x2}, ry[2] = {d->y1, d->y2};
        Transform_Points(rx, ry, 2, 0.0, 0.0, a, 1.0);
        // Shifted in the turned frame, so the line stays parallel to the base line at 0.1 on
        // paper, on the side where positive values lie when sign_flag is set.
        ry[0] -= 0.1 / GR_State.scale_y;
        ry[1] -= 0.1 / GR_State.scale_y;
        Untransform_Points(rx, ry, 2, 0.0, 0.0, a, 1.0);
        Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
        Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Draw_GR_Line(rx[0], ry[0], rx[1], ry[1]);
    }
    for (double** block : {&foot_x, &foot_y, &curve_x, &curve_y, &label_x, &label_y})
        Free_Counted_Mem(block);
}
