// Plot file drawing: the entities become page items on a sheet of the plot's paper size plus a
// margin, drawn by the painter as the list pages are.
#include "gui/plot_render.h"

#include "gui/oli_grafic_layout.h"
#include "gui/oli_render.h"
#include "gui/oli_runs.h"

#include <cmath>
#include <cstdio>

namespace {

// Turns a Plot_Document into a single Page and has it written as SVG or PDF. Layout_Plot_Page
// hands the entities in their order to Add_Area, Add_Line or Add_Text, which append one Page_Item
// apiece; Plot_Mapping takes drawing units to page centimetres for all three. Pens, colours,
// fonts, fillings and line types are looked up by id, and an id missing from its table falls back
// to a default instead of failing.
constexpr double Pi = 3.14159265358979323846;
constexpr double Margin_CM = 1.0;
constexpr double Points_Per_CM = 72.0 / 2.54;
constexpr int Arc_Steps = 32;

// y grows upward in the drawing and downward on the page, so Y subtracts from the paper height.
// With scale 2, both origins 1 and a paper 40 cm high, (3, 4) lands at X = 1 + 6 + 1 = 8 and Y = 1
// + 40 - 9 = 32. The plot must outlive the mapping, which holds a pointer to it.
struct Plot_Mapping {
    const Plot_Document* plot;
    double X(double x) const { return Margin_CM + x * plot->scale + plot->origin_x; }
    double Y(double y) const { return Margin_CM + plot->paper_height - (y * plot->scale + plot->origin_y); }
};

Page_Colour Colour_Of_Index(const Plot_Document& plot, int index)
{
    const auto c = plot.colours.find(index);
    if (c == plot.colours.end() || c->second.size() != 3) return Page_Colour();
    return {c->second[0] / 255.0, c->second[1] / 255.0, c->second[2] / 255.0};
}

Page_Colour Pen_Colour(const Plot_Document& plot, int pen)
{
    const auto p = plot.pens.find(pen);
    return p == plot.pens.end() ? Page_Colour() : Colour_Of_Index(plot, p->second.colour);
}

// Points of the edge from a to b: straight, or a counterclockwise arc of radius a.bulge.
void Append_Edge(const Plot_Vertex& a, const Plot_Vertex& b, std::vector<double>* points)
{
    // b is left out, because the next edge of the contour begins with it.
    points->push_back(a.x);
    points->push_back(a.y);
    if (a.bulge == 0) return;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double chord = std::hypot(dx, dy);
    // The centre below is found by dividing by the chord, so coinciding ends stop here.
    if (chord < 1e-12) return;
    // A radius too small to span the chord is raised to half of it, which gives a half circle.
    // From (0, 0) to (6, 0) with bulge 5, d is 4 and the centre (3, 4), to the left of the edge.
    const double r = std::max(std::fabs(a.bulge), chord / 2);
    const double d = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
    const double cx = a.x + dx / 2 - dy / chord * d, cy = a.y + dy / 2 + dx / chord * d;
    const double start = std::atan2(a.y - cy, a.x - cx);
    // Full turns are added until end passes start, which makes the sweep counterclockwise: 90 to
    // -90 degrees becomes 90 to 270.
    double end = std::atan2(b.y - cy, b.x - cx);
    while (end <= start) end += 2 * Pi;
    for (int k = 1; k < Arc_Steps; ++k) {
        const double t = start + (end - start) * k / Arc_Steps;
        points->push_back(cx + r * std::cos(t));
        points->push_back(cy + r * std::sin(t));
    }
}

void Add_Area(const Plot_Document& plot, const Plot_Mapping& m, const Plot_Entity& e, Page* page)
{
    const auto f = plot.fillings.find(e.filling);
    Page_Item item;
    item.kind = Page_Item_Kind::Fill;
    // Stays 64 when the filling is missing, has no hatches or its first hatch is spaced below 0.05
    // mm.
    item.pattern = 64;
    if (f != plot.fillings.end() && !f->second.hatches.empty()) {
        const Plot_Hatch& h = f->second.hatches.front();
        item.colour = Pen_Colour(plot, h.pen);
        if (h.spacing >= 0.05) item.pattern = f->second.hatches.size() > 1 ? 2 : (f->second.angle < 0 ? 1 : 0x04);
    }
    for (const std::vector<Plot_Vertex>& contour : e.contours) {
        std::vector<double> points;
        // The remainder leads the last vertex back to the first and so closes the contour.
        for (std::size_t i = 0; i < contour.size(); ++i) Append_Edge(contour[i], contour[(i + 1) % contour.size()], &points);
        // Where a further contour starts, counted in numbers and not in points: behind an outer
        // contour of four straight edges a hole starts at 8.
        if (!item.points.empty()) item.contours.push_back(item.points.size());
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            item.points.push_back(m.X(points[i]));
            item.points.push_back(m.Y(points[i + 1]));
        }
    }
    page->items.push_back(item);
}

void Add_Line(const Plot_Document& plot, const Plot_Mapping& m, const Plot_Entity& e, Page* page)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Line;
    item.points = {m.X(e.x1), m.Y(e.y1), m.X(e.x2), m.Y(e.y2)};
    const auto pen = plot.pens.find(e.pen);
    // Widths and dashes come in mm and the page is in cm, hence the division by 10.
    item.width = (pen == plot.pens.end() ? 0.18 : pen->second.width_mm) / 10.0;
    item.colour = Pen_Colour(plot, e.pen);
    const auto type = plot.line_types.find(e.line_type);
    if (type != plot.line_types.end())
        for (double length : type->second) item.dash.push_back(length / 10.0);
    page->items.push_back(item);
}

void Add_Text(const Plot_Document& plot, const Plot_Mapping& m, const Plot_Entity& e, Page* page)
{
    const auto font = plot.fonts.find(e.font);
    const Plot_Font f = font == plot.fonts.end() ? Plot_Font() : font->second;
    Page_Item item;
    item.kind = Page_Item_Kind::Text;
    item.text = OLI_Text_To_UTF8(e.text);
    item.size = f.size / 10.0;
    item.face = f.slant != 0 ? Face_Italic : Face_Regular;
    item.advance = OLI_Text_Em(e.text) * item.size;
    item.angle = e.angle;
    // Alignment 1..9: rows end at / centred on / start at the anchor; columns stand on it,
    // centred on it, hang below it.
    const int a = e.alignment >= 1 && e.alignment <= 9 ? e.alignment - 1 : 4;
    static const int horizontal[3] = {0x08, 0x10, 0x20}, vertical[3] = {0x01, 0x02, 0x04};
    double dx = 0, dy = 0;
    // Alignment 7 makes a 6, so 0x20 | 0x01: the text starts at the anchor and stands on it.
    Text_Anchor_Offset(horizontal[a / 3] | vertical[a % 3], item.advance, item.size, &dx, &dy);
    const double t = item.angle * Pi / 180.0;
    // The offset turns with the text: at 90 degrees a positive dx moves it up the page.
    item.x = m.X(e.x1) + dx * std::cos(t) + dy * std::sin(t);
    item.y = m.Y(e.y1) - dx * std::sin(t) + dy * std::cos(t);
    page->items.push_back(item);
}

} // namespace

void Layout_Plot_Page(const Plot_Document& plot, Page* page)
{
    const Plot_Mapping m{&plot};
    for (const Plot_Entity& e : plot.entities) {
        if (e.kind == Plot_Entity_Kind::Area) Add_Area(plot, m, e, page);
        else if (e.kind == Plot_Entity_Kind::Line) Add_Line(plot, m, e, page);
        else Add_Text(plot, m, e, page);
    }
}

int Render_Plot_Document(const Plot_Document& plot, const std::string& output, std::string* error)
{
    std::vector<Page> pages(1);
    Layout_Plot_Page(plot, &pages[0]);
    const bool svg = output.size() > 4 && output.compare(output.size() - 4, 4, ".svg") == 0;
    // Must live until the write is done, since the document keeps a pointer into it.
    const std::string title = OLI_Text_To_UTF8(plot.title);
    const Page_Document document{!svg, (plot.paper_width + 2 * Margin_CM) * Points_Per_CM,
                                 (plot.paper_height + 2 * Margin_CM) * Points_Per_CM, &pages, nullptr, title.c_str(), nullptr};
    return Write_Page_Document(document, output, "Die Zeichnung", error);
}

int Render_Plot_File(const std::string& plot_path, const std::string& output, std::string* error)
{
    Plot_Document plot;
    if (Read_Plot_File(plot_path.c_str(), &plot, error) != 0) return 1;
    return Render_Plot_Document(plot, output, error);
}
