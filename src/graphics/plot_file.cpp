// The plot file: header with its tables, entity records and the selectors of pen, filling, line
// type, font and layer. Entity coordinates are turned like the stream's but not scaled; the
// window's reversed y axis is mirrored here (y' = y1 + y2 - y).
#include "graphics/plot_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <string>

#include "base/basic_tools.h"
#include "base/filenames.h"
#include "graphics/gr_line_text.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text_bytes.h"
#include "toolkit/gr_transform.h"
#include "toolkit/message.h"

// Builds a drawing as a text file of tables followed by entity records. Open_Plot_File takes a
// stream, either the caller's own or the pending copy from Create_Plot_File, writes the tables and
// resets the selectors. The Write_ functions then append entities to Plot_File, taking pen,
// filling, line type, font and the next free ids from the shared Plot_State. Failed writes do not
// stop the output; Note collects them until Close_Plot_File turns them into a result. A pending
// copy reaches its final name only when Commit_Plot_File follows a successful close, and
// Discard_Plot_File gives it up instead.
FILE* Plot_File = nullptr;

// The initializers are positional, so they have to follow the member order of Plot_State_Record.
Plot_State_Record Plot_State = {1.0, 0, 0, 0, 0, 1, 1, 5};

namespace {
// A plot file made by Create_Plot_File: its final name and the copy written beside it, kept open
// (and so locked) from creation to commit; finished once Close_Plot_File found it complete.
struct Pending_Plot_Record {
    // Null means nothing is pending. Close_Plot_File compares its stream with this one to tell a
    // pending copy from a caller's own file.
    FILE* copy = nullptr;
    std::string copy_path;
    std::string path;
    bool finished = false;
};

Pending_Plot_Record Pending;
// Stays set across later successful writes; only Open_Plot_File clears it, so one lost record
// condemns the whole file.
bool Write_Failed = false;
// errno of the last plot file that could not be created, completed or moved over its name.
int Plot_Error = 0;

// Every record goes through here: a failed write is remembered for the close.
void Note(int written)
{
    if (written < 0)
        Write_Failed = true;
}

// Must be applied exactly once, since a second pass restores the original: with a mirror sum of
// 100, 30 becomes 70 and 70 becomes 30. Write_Polygon_Contour mirrors by itself, while
// Write_Area_Edge and Write_Circle_Contour expect y already mirrored.
double Mirror_Y(double y) { return GR_State.y_reversed ? GR_State.mirror_sum - y : y; }

// The bound is exclusive. With a bound of 42, 50 becomes 41, 41 stays, and -3 becomes below_zero.
int Clamp_Selector(int value, int below_zero, int bound)
{
    if (value < 0)
        return below_zero;
    return value >= bound ? bound - 1 : value;
}

// n is the highest colour number and must be at least 5, because the first five rows are written
// whatever n is. Pens and fillings also cover colour 0, hence n + 1 sets of each.
void Write_Plot_Tables(FILE* file, int n)
{
    Note(Fprintf_If_Open(file, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n", n));
    // Greys in steps of 20: colour 6 is 20 20 20 and colour 17 is 240 240 240, the last that stays
    // within 255.
    for (int k = 6; k <= n; k++)
        Note(Fprintf_If_Open(file, "%d  %d %d %d\n", k, 20 * (k - 5), 20 * (k - 5), 20 * (k - 5)));
    Note(Fprintf_If_Open(file, "-pens %d\n", 7 * (n + 1)));
    // Seven widths per colour, so a pen number is 7 * colour + width index. For colour 2 these are
    // pens 14 to 20, with 17 the 0.5 width and 20 the 0.02 one. Set_Plot_Pen and the fillings
    // below rely on this numbering.
    for (int c = 0; c <= n; c++)
        Note(Fprintf_If_Open(file,
                             " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                             " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                             7 * c, c, 7 * c + 1, c, 7 * c + 2, c, 7 * c + 3, c, 7 * c + 4, c, 7 * c + 5, c,
                             7 * c + 6, c));
    Note(Fprintf_If_Open(file, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n"));
    // The announced count has to agree with the rows that follow: twelve with fixed ids 0 to 11
    // and two whose ids come from constants.
    Note(Fprintf_If_Open(file, "-fonts %d\n", PLOT_FONT_COUNT));
    Note(Fprintf_If_Open(file, " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
                               " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"));
    Note(Fprintf_If_Open(file, " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
                               " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"));
    Note(Fprintf_If_Open(file, " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
                               " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"));
    Note(Fprintf_If_Open(file, " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
                               " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"));
    Note(Fprintf_If_Open(file, " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
                               " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"));
    Note(Fprintf_If_Open(file, " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                               " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"));
    Note(Fprintf_If_Open(file, " %d « 0.15  normal  » 0 0 1.500000 0.700000 3.000000 0.000000 1\n"
                               " %d « 0.25  normal  » 0 0 2.500000 0.700000 3.000000 0.000000 1\n",
                         PLOT_FONT_RAISED_TENTH, PLOT_FONT_SECTION_LETTER));
    Note(Fprintf_If_Open(file, "-fillings %d\n", 3 * (n + 1)));
    // Three fillings per colour, numbered from 3 * c: colour 2 has 6, 7 and 8. The first two refer
    // to that colour's 0.02 pen, 7 * c + 6, the third to its 0.18 pen, 7 * c.
    for (int c = 0; c <= n; c++) {
        Note(Fprintf_If_Open(file, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6));
        Note(Fprintf_If_Open(file, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1, 7 * c + 6,
                             7 * c + 6));
        Note(Fprintf_If_Open(file, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c));
    }
}

// " 0 ( @line ( @point x y ) #next pen": the common start of an area edge.
GR_Line_Text Edge_Start(int line_id, int point_id, double x, double y, int next_point)
{
    GR_Line_Text edge;
    // An id after @ introduces an element and one after # refers to a point introduced elsewhere,
    // so callers must hand out each id once per file.
    edge.Text(" 0 ( @").Integer(line_id).Text(" ( @").Integer(point_id).Numbers({x, y});
    edge.Text(" ) #").Integer(next_point).Text(" ").Integer(Plot_State.pen);
    return edge;
}

// One edge of an area: the start point inline, the end point by its id.
void Write_Area_Edge(int line_id, int point_id, double x, double y, int next_point, const char* tail, double arc)
{
    // Without a tail the edge ends in the arc value; with one, the tail replaces those last fields
    // and arc is ignored.
    if (tail == nullptr)
        Note(Edge_Start(line_id, point_id, x, y, next_point).Text(" 0 0 ").Number(arc).Text(" )\n").Write(Plot_File));
    else
        Note(Edge_Start(line_id, point_id, x, y, next_point).Text(" 0 ").Text(tail).Text(" )\n").Write(Plot_File));
}

// Two half-circle edges from the top and the bottom of a circle, each carrying the radius.
void Write_Circle_Contour(double x, double y, double r)
{
    const int L = Plot_State.line_id;
    const int P = Plot_State.point_id;
    // The second edge points back to the first point, which closes the circle. With point_id 7 the
    // edges run 7 to 8 and 8 to 7, and 9 is the next free id.
    Write_Area_Edge(L, P, x, y + r, P + 1, nullptr, r);
    Write_Area_Edge(L + 1, P + 1, x, y - r, P, nullptr, r);
    Plot_State.line_id += 2;
    Plot_State.point_id += 2;
}

// A filling of -1 switches areas off. Callers test this before writing anything, so a skipped area
// uses up no ids.
bool Areas_Written() { return Plot_File != nullptr && Plot_State.filling >= 0; }

// The edges of one closed contour, each pointing to the next vertex, the last to the first.
void Write_Polygon_Contour(int n, const double* xs, const double* ys, const char* tail)
{
    const int L = Plot_State.line_id;
    const int P = Plot_State.point_id;
    // With n = 4 and P = 10 the edges point to 11, 12, 13 and back to 10. The counters move only
    // after the loop because every id is computed from L and P.
    for (int i = 0; i < n; i++)
        Write_Area_Edge(L + i, P + i, xs[i], Mirror_Y(ys[i]), i + 1 < n ? P + i + 1 : P, tail, 0.0);
    Plot_State.line_id += n;
    Plot_State.point_id += n;
}
}  // namespace

// A null file is accepted: it detaches the current plot file, and the entity writers then return
// early. The scale is stored even then, and it must be set before the header is written, which
// divides by it.
void Open_Plot_File(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                    const char* title_format, ...)
{
    va_list args;
    va_start(args, title_format);
    const std::string title = Format_GR_Text_V(title_format, args);
    va_end(args);
    Plot_File = file;
    Plot_State.scale = scale;
    Write_Failed = false;
    if (file == nullptr)
        return;
    // All four corners are turned, because a rotated window's extent can come from any of them; a
    // quarter turn makes a 10 by 4 window 4 by 10.
    double xs[4] = {x1, x2, x1, x2};
    double ys[4] = {y1, y1, y2, y2};
    Transform_Points(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
    double x_min = xs[0], x_max = xs[0], y_min = ys[0], y_max = ys[0];
    for (int i = 1; i < 4; i++) {
        x_min = std::min(x_min, xs[i]);
        x_max = std::max(x_max, xs[i]);
        y_min = std::min(y_min, ys[i]);
        y_max = std::max(y_max, ys[i]);
    }
    // 0.0 - v, not -v: an extent starting at 0 has the origin 0, never "-0.000000".
    Write_Plot_Header(file, title.c_str(), 0.0 - x_min, 0.0 - y_min, (x_max - x_min) * scale, (y_max - y_min) * scale);
    Note(Fprintf_If_Open(file, "*ENTITIES\n"));
    Note(Fprintf_If_Open(file, "-setcoorsys 0\n"));
    Note(Fprintf_If_Open(file, "-setlayer %d\n", 0));
    // These calls only change Plot_State and write nothing; the values reach the file with each
    // later entity. The layer above is different, being a record of its own.
    Set_Plot_Linetype(0);
    Set_Plot_Font(0);
    Set_Plot_Pen(0);
    Set_Plot_Filling(0);
}

// Reads Plot_State.scale and colour_sets, so both must be set beforehand. The origin comes in
// unscaled and is multiplied here, while the paper size is expected already scaled.
void Write_Plot_Header(FILE* file, const char* title, double origin_x, double origin_y, double paper_width,
                       double paper_height)
{
    const std::string clean = Clean_GR_Text(title);
    Note(Fprintf_If_Open(file, "kest-DrawShow (1.0)A\n%s\n%lf %lf\n0\n\n", clean.c_str(), paper_width, paper_height));
    Note(Fprintf_If_Open(file, "*TABLES\n"));
    Write_Plot_Tables(file, Plot_State.colour_sets);
    // Scale 1 gives 1:100 and scale 2 gives 1:50. The output is rounded to whole numbers, so scale
    // 3 is written as 1:33.
    const double denominator = 100.0 / Plot_State.scale;
    Note(Fprintf_If_Open(file, "-coordinates 1\n"));
    Note(Fprintf_If_Open(file, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", denominator, denominator,
                         origin_x * Plot_State.scale, origin_y * Plot_State.scale));
    // Five layers, 0 to 4, matching the bound in Set_Plot_Layer.
    Note(Fprintf_If_Open(file, "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
                               " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n"
                               " 4 «Folie 5» 1 1 «Texte»\n"));
    Note(Fprintf_If_Open(file, "*EOT\n\n"));
    // Ids start again for each file, so entities must not be written before the header.
    Plot_State.point_id = 1;
    Plot_State.line_id = 1;
}

namespace {
// Said with the cause that errno holds (a full disk), which the message keeps.
void Report_Plot_Not_Written(const std::string& path)
{
    // Saved before the message is built, since the calls in between may change errno.
    Plot_Error = errno;
    Print_Message_Formatted("Die Plotdatei \"%s\" konnte nicht geschrieben werden%s.", path.c_str(),
                            File_Error_Note(Plot_Error).c_str());
}
}

// The returned stream still belongs to Pending: pass it to Open_Plot_File and end it with
// Close_Plot_File and Commit_Plot_File or Discard_Plot_File, never with fclose. Null means an
// empty path or a failed creation.
FILE* Create_Plot_File(const char* path)
{
    // Only one copy can be pending, so an earlier uncommitted one is given up first, even when the
    // new path turns out empty.
    Discard_Plot_File();
    if (path == nullptr || *path == '\0')
        return nullptr;
    Pending.path = path;
    Pending.copy = Create_File_Beside(Pending.path, &Pending.copy_path);
    if (Pending.copy == nullptr) {
        Plot_Error = errno;
        Print_Message_Formatted("Die Plotdatei \"%s\" kann nicht angelegt werden%s.", path,
                                File_Error_Note(Plot_Error).c_str());
        Pending = Pending_Plot_Record();
    }
    return Pending.copy;
}

// Returns 1 on failure and 0 on success or when no file is open. A caller's own stream is closed
// here, whereas the pending copy stays open for the commit.
int Close_Plot_File()
{
    if (Plot_File == nullptr)
        return 0;
    Note(Fprintf_If_Open(Plot_File, "*EOI\n\n"));
    FILE* file = Plot_File;
    Plot_File = nullptr;
    if (file != Pending.copy) {
        // The error flag must be read before fclose, after which the stream may not be touched. In
        // the return, fclose stands first in the condition so that it runs even when a failure is
        // already known.
        const bool failed = std::ferror(file) != 0 || Write_Failed;
        return std::fclose(file) != 0 || failed ? 1 : 0;
    }
    // Flushing forces buffered records out, so a full disk shows up here and not after the file
    // has been declared finished.
    if (std::fflush(file) != 0 || std::ferror(file) != 0 || Write_Failed) {
        // Copied because Discard_Plot_File resets Pending, and the path with it, before the report
        // needs it.
        const std::string path = Pending.path;
        Discard_Plot_File();
        Report_Plot_Not_Written(path);
        return 1;
    }
    Pending.finished = true;
    return 0;
}

int Is_Plot_File_Finished() { return Pending.finished ? 1 : 0; }

// Returns 0 when no finished file is waiting, 1 when the name was replaced and -1 when that
// failed. Pending is cleared in both of the latter cases, so a failed commit cannot be repeated.
int Commit_Plot_File()
{
    if (!Pending.finished)
        return 0;
    const int replaced = Replace_File_By_Copy(Pending.copy, Pending.copy_path, Pending.path, true);
    if (!replaced)
        Report_Plot_Not_Written(Pending.path);
    Pending = Pending_Plot_Record();
    return replaced ? 1 : -1;
}

// Success does not reset this value, so it is meaningful only after a call that reported failure.
int Get_Plot_File_Error() { return Plot_Error; }

void Discard_Plot_File()
{
    // Otherwise Plot_File would keep pointing to a stream that is being given up. A caller's own
    // plot file is left attached.
    if (Pending.copy != nullptr && Plot_File == Pending.copy)
        Plot_File = nullptr;
    // Also reached with nothing pending, so Replace_File_By_Copy has to accept a null copy.
    Replace_File_By_Copy(Pending.copy, Pending.copy_path, Pending.path, false);
    Pending = Pending_Plot_Record();
}

void Set_Plot_Pen(int pen) { Plot_State.pen = Clamp_Selector(pen, 0, 7 * (Plot_State.colour_sets + 1)); }

// Any negative number becomes -1, the value that suppresses areas. With five colour sets the valid
// fillings are 0 to 17.
void Set_Plot_Filling(int filling) { Plot_State.filling = Clamp_Selector(filling, -1, 3 * (Plot_State.colour_sets + 1)); }

void Set_Plot_Linetype(int linetype) { Plot_State.linetype = Clamp_Selector(linetype, 0, 4); }

void Set_Plot_Font(int font) { Plot_State.font = Clamp_Selector(font, 0, PLOT_FONT_COUNT); }

void Set_Plot_Layer(int layer) { Note(Fprintf_If_Open(Plot_File, "-setlayer %d\n", Clamp_Selector(layer, 0, 5))); }

// The start point is written inside the line record, the end point as a separate point record that
// the line refers to. With point_id 5 the line takes 5 and 6 and leaves 7 free.
void Write_Plot_Line(double x1, double y1, double x2, double y2)
{
    if (Plot_File == nullptr)
        return;
    const int P = Plot_State.point_id;
    GR_Line_Text line;
    line.Text("-line @").Integer(Plot_State.line_id).Text(" ( @").Integer(P).Numbers({x1, Mirror_Y(y1)});
    line.Text(" ) #").Integer(P + 1).Text(" ").Integer(Plot_State.pen).Text(" ").Integer(Plot_State.linetype);
    line.Text(" 1 0.0\n-point @").Integer(P + 1).Numbers({x2, Mirror_Y(y2)}).Text("\n");
    Note(line.Write(Plot_File));
    Plot_State.line_id += 1;
    Plot_State.point_id += 2;
}

void Write_Plot_Polygon_Area(int n, const double* xs, const double* ys)
{
    if (!Areas_Written() || n < 1)
        return;
    Note(Fprintf_If_Open(Plot_File, "-area / 0 %d\n %d", Plot_State.filling, n));
    Write_Polygon_Contour(n, xs, ys, "1 0.0");
}

void Write_Plot_Holed_Area(int n, const double* xs, const double* ys, int hole_count, const int* hole_ns,
                           const double* const* hole_xs, const double* const* hole_ys, int circle_count,
                           const double* circle_xs, const double* circle_ys, const double* radii,
                           const char* edge_tail)
{
    if (!Areas_Written() || n < 1)
        return;
    // Polygonal holes and circles are announced as one number, so the outline must be followed by
    // exactly that many contours, each led by its edge count.
    Note(Fprintf_If_Open(Plot_File, "-area / %d %d\n %d", hole_count + circle_count, Plot_State.filling, n));
    Write_Polygon_Contour(n, xs, ys, edge_tail);
    for (int h = 0; h < hole_count; h++) {
        Note(Fprintf_If_Open(Plot_File, " %d", hole_ns[h]));
        Write_Polygon_Contour(hole_ns[h], hole_xs[h], hole_ys[h], edge_tail);
    }
    for (int c = 0; c < circle_count; c++) {
        // A circle counts as two edges, the two halves that Write_Circle_Contour writes.
        Note(Fprintf_If_Open(Plot_File, " %d", 2));
        Write_Circle_Contour(circle_xs[c], Mirror_Y(circle_ys[c]), radii[c]);
    }
}

void Write_Plot_Rect_Area(double x1, double y1, double x2, double y2)
{
    if (!Areas_Written())
        return;
    y1 = Mirror_Y(y1);
    y2 = Mirror_Y(y2);
    const int L = Plot_State.line_id;
    const int P = Plot_State.point_id;
    Note(Fprintf_If_Open(Plot_File, "-area / 0 %d\n %d", Plot_State.filling, 4));
    // The corners run around the rectangle, changing one coordinate at a time; going straight from
    // x1, y1 to x2, y2 would make the outline cross itself.
    Write_Area_Edge(L, P, x1, y1, P + 1, "0 0.0", 0.0);
    Write_Area_Edge(L + 1, P + 1, x1, y2, P + 2, "0 0.0", 0.0);
    Write_Area_Edge(L + 2, P + 2, x2, y2, P + 3, "0 0.0", 0.0);
    // The closing edge refers back to P. It has the same fields as the three before it, with its
    // coordinates fixed at four decimals.
    Note(Fprintf_If_Open(Plot_File, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", L + 3, P + 3, x2, y1, P,
                         Plot_State.pen));
    Plot_State.line_id += 4;
    Plot_State.point_id += 4;
}

void Write_Plot_Disc_Area(double x, double y, double r)
{
    if (!Areas_Written())
        return;
    Open_Plot_Group();
    Note(Fprintf_If_Open(Plot_File, "-area / 0 %d\n %d", Plot_State.filling, 2));
    Write_Circle_Contour(x, Mirror_Y(y), r);
    Close_Plot_Group();
}

void Write_Plot_Ring_Area(double x, double y, double r_outer, double r_inner)
{
    if (!Areas_Written())
        return;
    // Mirrored once here for both circles, which therefore share the same centre.
    y = Mirror_Y(y);
    Open_Plot_Group();
    // The 1 announces a single hole, so the outer circle must come first and the inner one second.
    Note(Fprintf_If_Open(Plot_File, "-area / 1 %d\n", Plot_State.filling));
    Note(Fprintf_If_Open(Plot_File, " %d", 2));
    Write_Circle_Contour(x, y, r_outer);
    Note(Fprintf_If_Open(Plot_File, " %d", 2));
    Write_Circle_Contour(x, y, r_inner);
    Close_Plot_Group();
}

void Write_Plot_Text(const char* text, int alignment, double x, double y, double angle, const char* angle_text)
{
    if (Plot_File == nullptr)
        return;
    const std::string clean = Clean_GR_Text(text);
    // Measured on the cleaned text because that is what gets written below; the record carries one
    // more than this length.
    const int length = GR_Text_Length(clean) + 1;
    GR_Line_Text head("-text / 1 ");
    head.Integer(length).Text(" ").Integer(Plot_State.font).Text(" 2 1 ").Integer(alignment).Numbers({x, Mirror_Y(y)});
    // A given angle_text is written as it stands and takes the place of the numeric angle.
    if (angle_text == nullptr) head.Numbers({angle});
    else head.Text(" ").Text(angle_text);
    Note(head.Text(" 1.2 0. 0.\n").Write(Plot_File));
    Note(Fprintf_If_Open(Plot_File, "    «%s»\n", clean.c_str()));
}

// Nothing tracks open groups, so each call needs its own Close_Plot_Group, as in the disc and ring
// writers.
void Open_Plot_Group() { Note(Fprintf_If_Open(Plot_File, "-opengroup\n")); }

void Close_Plot_Group() { Note(Fprintf_If_Open(Plot_File, "-closegroup\n")); }
