// Dimension chains from point lists, the hatched band and leader texts of the drawing library.
#include "graphics/gr_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/basic_tools.h"
#include "base/geometry.h"
#include "base/ptr_array.h"
#include "base/zeb_mem.h"
#include "graphics/gr_dimension.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"
#include "graphics/plot_file.h"

namespace {
// Neighbours closer than this along the line count as one position in Draw_GR_Dimension_Chain_XY,
// so a doubled point yields no zero-length dimension.
constexpr double Pair_Tolerance = 0.00001;

// The list stores untyped pointers; each item must be a block of two doubles, x then y, as
// Add_GR_Point allocates it.
double* Point_At(const Ptr_Array_Record* list, int i) { return static_cast<double*>(Get_Ptr_Array_Item(list, i)); }

// The dimension operation chosen by the unit text; "cm" with a unit factor of 0 draws nothing.
double Draw_Unit_Dimension(const char* unit, const double* a, const double* b, double h, double factor, int mode)
{
    // The factor is read in this branch only. A null unit passes both tests and ends up in metres,
    // like an unknown text.
    if (unit != nullptr && std::strcmp(unit, "cm") == 0)
        return Draw_GR_Dimension_Units_Checked(a[0], a[1], b[0], b[1], h, factor, mode);
    if (unit != nullptr && std::strcmp(unit, "mm") == 0)
        return Draw_GR_Dimension(a[0], a[1], b[0], b[1], h, mode);
    return Draw_GR_Dimension_Metres(a[0], a[1], b[0], b[1], h, mode);
}

// Frees the points before the array that holds their addresses. On an emptied list the loop does
// not run, which lets Draw_GR_Dimension_Chain call this again after the chain has consumed its
// list.
void Free_Points(Ptr_Array_Record* list)
{
    for (int i = 0; i < Get_Ptr_Array_Count(list); i++)
        Free_ZEB_Mem(__FILE__, __LINE__, "GR point", Point_At(list, i));
    Clear_Ptr_Array(list);
}

// Where the ray from (x, y) in direction (dx, dy) first meets one of the segments.
bool Ray_Hit(double x, double y, double dx, double dy, const double* xs, const double* ys, int n, double* hx,
             double* hy)
{
    // A negative value means no hit yet; accepted distances are positive, so the two cannot be
    // confused.
    double best = -1;
    for (int i = 0; i < n; i++) {
        // The modulo joins the last corner to the first, so the n points form a closed outline.
        const int j = (i + 1) % n;
        const double ex = xs[j] - xs[i], ey = ys[j] - ys[i];
        const double det = dx * ey - dy * ex;
        // A determinant near 0 means the segment is parallel to the ray or has no length, and the
        // divisions below would fail.
        if (std::fabs(det) < 1e-12)
            continue;
        // Solves start + t * direction = corner + u * edge by cross products. From (1, 0) in
        // direction (0, 1) against the edge (2, 3) to (0, 3), det is 2, t = 6 / 2 = 3 and u = 0.5,
        // so the hit is (1, 3).
        const double t = ((xs[i] - x) * ey - (ys[i] - y) * ex) / det;
        const double u = ((xs[i] - x) * dy - (ys[i] - y) * dx) / det;
        // The lower limit on t drops an edge the ray starts on, as the strokes of the hatched band
        // do. The slack on u keeps a ray through a corner from slipping between two edges.
        if (t > 1e-9 && u >= -1e-9 && u <= 1 + 1e-9 && (best < 0 || t < best))
            best = t;
    }
    // Without a hit, hx and hy stay unset, so the caller must test the result before reading them.
    if (best < 0)
        return false;
    *hx = x + best * dx;
    *hy = y + best * dy;
    return true;
}

// The leader text and the marked one: leader, underline and the text, one element.
void Draw_Leader(double x0, double y0, double x1, double y1, double h, const std::string& raw, bool marked,
                 int no_mark)
{
    std::string text = Clean_GR_Text(raw.c_str());
    // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    const int n = GR_Text_Length(text);
    // Divides the text height by the scale to get drawing units, in which all offsets below are
    // measured.
    const double unit = h / GR_State.scale_y;
    Begin_GR_Element();
    if (marked)
        Fprintf_If_Open(GR_Stream, " 13 %lf\n", h);
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 1);
    Set_GR_Dash_Pattern(0);
    // The underline length is estimated from the character count. With 8 characters and a unit of
    // 0.25 it is 9 * 0.25 = 2.25 for the plain text and 10 * 0.82 * 0.25 = 2.05 for the marked
    // one.
    const double xe = marked ? x1 + (n + 2) * 0.82 * unit : x1 + (n + 1) * unit;
    // The leader runs to whichever end of the underline is nearer to the named point, so it does
    // not cross under the text.
    const bool to_end = Calc_Distance(x0, y0, x1, y1) > Calc_Distance(x0, y0, xe, y1);
    if (Plot_File != nullptr) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    Draw_GR_Line(x0, y0, to_end ? xe : x1, y1);
    Draw_GR_Line(x1, y1, xe, y1);
    // With y reversed the offset changes sign, and the text and its triangle change sides of the
    // underline in drawing coordinates together.
    const double side = GR_State.y_reversed ? -1.0 : 1.0;
    const double ty = y1 + side * 0.2 * unit;
    if (marked) {
        Draw_GR_Text_Box_Aligned(x1 + 0.1 * unit, ty, 2, 3, text.c_str());
        Write_GR_Fill_Line(1);
        if (no_mark == 0) {
            // The mark is a right-angled triangle behind the text with both legs one unit long. It
            // is filled first and outlined afterwards, so the outline lies on top.
            const double xt = x1 + 0.96 * n * unit;
            double xs[3] = {xt, xt + unit, xt};
            double ys[3] = {ty, ty, ty + side * unit};
            if (Plot_File != nullptr)
                Set_Plot_Filling(0);
            Write_GR_Triangle(xs, ys);
            Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
            Draw_GR_Outline(3, xs, ys);
        }
    } else if (to_end) {
        // The plain text is anchored 0.6 units inside the end the leader meets, and the alignment
        // code changes with that end.
        Draw_GR_Text_Box_Aligned(xe - 0.6 * unit, ty, 2, 1, text.c_str());
    } else {
        Draw_GR_Text_Box_Aligned(x1 + 0.6 * unit, ty, 2, 3, text.c_str());
    }
    End_GR_Element();
}
}  // namespace

// Each point gets its own block, so sorting the list can reorder the points through their
// pointers.
int Add_GR_Point(Ptr_Array_Record* list, double x, double y)
{
    double* point = static_cast<double*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "GR point", 2 * sizeof(double)));
    if (point == nullptr)
        return 0;
    point[0] = x;
    point[1] = y;
    if (Insert_Ptr_Array_Item(list, Get_Ptr_Array_Count(list), point) == nullptr) {
        // The list did not take the point, so it is freed here; otherwise nothing would hold its
        // address.
        Free_ZEB_Mem(__FILE__, __LINE__, "GR point", point);
        return 0;
    }
    return 1;
}

// The points are projected onto the line and ordered along it (for a line at angle 0 this is
// the order of x), so that a chain at any angle measures neighbours only.
double Draw_GR_Dimension_Chain_Along(Ptr_Array_Record* list, const char* unit, double x0, double y0, double angle,
                                     double h, double factor, int mode)
{
    const int n = Get_Ptr_Array_Count(list);
    // With fewer than two points the list is left as it is, and its points still belong to the
    // caller.
    if (n < 2)
        return 0;
    // The base point is turned into the same frame as the points. There the line is horizontal, so
    // its y0 is the height shared by every point on it.
    Transform_Points(&x0, &y0, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < n; i++) {
        double* p = Point_At(list, i);
        Transform_Points(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        // Overwriting y is the projection. For a line at 90 degrees through x = 1, the point (3,
        // 5) comes back from the reverse turn as (1, 5).
        p[1] = y0;
    }
    Sort_Ptr_Array(list, Compare_Points_X_Asc);  // x in the frame of the line
    for (int i = 0; i < n; i++) {
        double* p = Point_At(list, i);
        Untransform_Points(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
    }
    double result = 0;
    // n points give n - 1 dimensions; the result is the largest value any of them returned, and
    // never below 0.
    for (int i = 0; i + 1 < n; i++)
        result = std::max(result, Draw_Unit_Dimension(unit, Point_At(list, i), Point_At(list, i + 1), h, factor, mode));
    Free_Points(list);
    return result;
}

double Draw_GR_Dimension_Chain(int n, const double* xs, const double* ys, double x0, double y0, double angle,
                               double h, int mode)
{
    Ptr_Array_Record list{};
    for (int i = 0; i < n; i++)
        Add_GR_Point(&list, xs[i], ys[i]);
    // The "mm" branch does not read the factor, so 0 is passed for it.
    const double result = Draw_GR_Dimension_Chain_Along(&list, "mm", x0, y0, angle, h, 0, mode);
    Free_Points(&list);  // a single point is left to free
    return result;
}

double Draw_GR_Dimension_Chain_XY(Ptr_Array_Record* list, const char* unit, int kind, double c, double h,
                                  double factor, int mode)
{
    const int n = Get_Ptr_Array_Count(list);
    // The check on kind protects the index into Orders. On this early return the list is neither
    // changed nor freed.
    if (n < 2 || kind < 0 || kind > 3)
        return 0;
    static const Ptr_Array_Compare_Fct Orders[4] = {Compare_Points_X_Desc, Compare_Points_Y_Desc,
                                                     Compare_Points_X_Asc, Compare_Points_Y_Asc};
    Sort_Ptr_Array(list, Orders[kind]);
    // Must match the table above: even kinds sort by x and odd ones by y, and this index picks the
    // same coordinate from a point.
    const int along = kind % 2;  // 0: the pair differs in x, the line lies at y = c
    double result = 0;
    for (int i = 0; i + 1 < n; i++) {
        double* a = Point_At(list, i);
        double* b = Point_At(list, i + 1);
        // For x values 0, 0.000005 and 4 the first pair is skipped and a single dimension runs
        // from 0.000005 to 4.
        if (std::fabs(a[along] - b[along]) < Pair_Tolerance)
            continue;
        // Only the coordinate that was not sorted by is overwritten, so the order along the chain
        // holds while the points are moved onto the line.
        a[1 - along] = c;
        b[1 - along] = c;
        result = std::max(result, Draw_Unit_Dimension(unit, a, b, h, factor, mode));
    }
    Free_Points(list);
    return result;
}

void Draw_GR_Hatched_Band(double x1, double y1, double x2, double y2, double w, int mode)
{
    const double a = Calc_Direction_Angle(x1, y1, x2, y2);
    const double nx = -std::sin(a), ny = std::cos(a);
    // Corners 2 and 3 start on the line itself, so a mode outside 0 to 3 leaves a band without
    // width.
    double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y2, y2, y1};
    if (mode >= 0 && mode <= 3) {
        // Modes 0 and 1 put the band left of the line, 2 and 3 right of it; modes 0 and 2 cut
        // the first end at 45 degrees, 1 and 3 the second.
        const double side = mode < 2 ? 1.0 : -1.0;
        const bool cut_first = mode % 2 == 0;
        // About the square root of 2 times w, the length a 45 degree edge needs to reach the full
        // width. For a line from (0, 0) to (10, 0) with w = 1 and mode 0, the far corners become
        // (10, 1) and about (0.997, 0.997).
        const double cut = 1.41 * w;
        const double a1 = a + side * M_PI / 4, a2 = a + M_PI - side * M_PI / 4;
        xs[2] = cut_first ? x2 + side * w * nx : x2 + cut * std::cos(a2);
        ys[2] = cut_first ? y2 + side * w * ny : y2 + cut * std::sin(a2);
        xs[3] = cut_first ? x1 + cut * std::cos(a1) : x1 + side * w * nx;
        ys[3] = cut_first ? y1 + cut * std::sin(a1) : y1 + side * w * ny;
    }
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 6 %lf\n", 0.0);
    Fprintf_If_Open(GR_Stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Write_GR_Fill_Line(45);
    if (Plot_File != nullptr) {
        // The hatching: strokes across the band every half width, each ending on its boundary.
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        const double L = Calc_Distance(x1, y1, x2, y2);
        const double step = w / 2;
        const double side = (mode == 2 || mode == 3) ? -1.0 : 1.0;
        // The strokes leave out both ends: for length 10 and w = 1 they stand at 0.5, 1.0 and so
        // on up to 9.5. The test on step prevents an endless loop when w is 0 or negative.
        for (double t = step; step > 0 && t < L; t += step) {
            const double bx = x1 + t * std::cos(a), by = y1 + t * std::sin(a);
            double hx, hy;
            // At a cut end the ray meets the slanted edge first, which shortens the stroke to fit
            // the band.
            if (Ray_Hit(bx, by, side * nx, side * ny, xs, ys, 4, &hx, &hy)) {
                double px[2] = {bx, hx}, py[2] = {by, hy};
                // The hit is found in unrotated coordinates, where the corners are given; only the
                // finished stroke is turned by the drawing's rotation.
                Transform_Points(px, py, 2, 0.0, 0.0, GR_State.rotation, 1.0);
                Write_Plot_Line(px[0], py[0], px[1], py[1]);
            }
        }
    }
    {
        // The band itself goes to the stream only: its hatching stands for it in the plot file.
        Plot_File_Hold hold;
        // The enclosing block limits the life of the hold, so it ends before the element is
        // closed.
        if (GR_State.fill_switch)
            Write_GR_Polygon(4, xs, ys);
    }
    End_GR_Element();
}

void Draw_GR_Leader_Text(double x0, double y0, double x1, double y1, double h, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_GR_Text_V(format, args);
    va_end(args);
    // The last argument has no effect here, because the mark is considered only for marked texts.
    Draw_Leader(x0, y0, x1, y1, h, text, false, 1);
}

void Draw_GR_Leader_Text_Marked(double x0, double y0, double x1, double y1, int no_mark, double h,
                                const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_GR_Text_V(format, args);
    va_end(args);
    Draw_Leader(x0, y0, x1, y1, h, text, true, no_mark);
}
