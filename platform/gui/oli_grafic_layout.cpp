// Graphic blocks of the output list on the page: walks the opcode lines with the drawing state
// they set (colour, line width, dash, fill pattern, text height and direction, element brackets)
// and turns lines, polygons, rectangles, texts and pictures into page items.
#include "gui/oli_grafic_layout.h"

#include "gui/oli_pictures.h"
#include "gui/oli_runs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Cap_Height_Em = 0.73;      // capital height of DejaVu Sans

struct Pen_State {
    Page_Colour colour;
    double width = 0.018;
    std::vector<double> dash;
    int pattern = 64;
    double em = 0;
    double direction = 0;                   // degrees, counterclockwise on the page
};

struct Mapping {
    const OLI_Grafic_Record* g;
    Grafic_Frame f;
    double xs, ys;                          // +1 or -1: direction of the window's axes
    bool in_picture;                        // a picture's own picture lines are not followed
    double X(double x) const { return f.left + (x - g->x1) * xs * f.scale; }
    double Y(double y) const { return f.top + (g->y2 - y) * ys * f.scale; }
};

// Angle on the page (counterclockwise, degrees) of a text direction of the stream. The writer
// has already turned it into the page's sense (an angle of the drawing times the handedness of
// the window), as the plot file's texts carry it: a window with a reversed axis does not mirror
// it a second time, so that a turned text reads the same way in the list as in the plot.
double Page_Angle(double degrees)
{
    return std::atan2(std::sin(degrees * Pi / 180.0), std::cos(degrees * Pi / 180.0)) * 180.0 / Pi;
}

double Line_Width_Of_Class(int width_class)
{
    static const double widths[] = {0.018, 0.018, 0.025, 0.035, 0.05};
    return width_class >= 0 && width_class <= 4 ? widths[width_class] : 0.05;
}

void Add_Polyline(std::vector<Page_Item>* items, const Pen_State& pen, const Mapping& m, std::vector<double> points)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Line;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        item.points.push_back(m.X(points[i]));
        item.points.push_back(m.Y(points[i + 1]));
    }
    item.width = pen.width * m.f.scale;
    item.dash = pen.dash;
    for (double& d : item.dash) d *= m.f.scale;
    item.colour = pen.colour;
    items->push_back(item);
}

void Add_Fill(std::vector<Page_Item>* items, const Pen_State& pen, const Mapping& m, const std::vector<double>& points)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Fill;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        item.points.push_back(m.X(points[i]));
        item.points.push_back(m.Y(points[i + 1]));
    }
    item.pattern = pen.pattern;
    item.colour = pen.colour;
    items->push_back(item);
}

void Add_Text_At(std::vector<Page_Item>* items, const Pen_State& pen, const Mapping& m, double x, double y,
                 int alignment, double direction, const std::string& bytes)
{
    const std::string plain = Strip_OLI_Text(bytes);
    Page_Item item;
    item.kind = Page_Item_Kind::Text;
    item.text = OLI_Text_To_UTF8(plain);
    item.size = pen.em * m.f.scale;
    item.advance = OLI_Run_Text_Em(plain, OLI_Run_Style()) * item.size;
    item.colour = pen.colour;
    item.angle = Page_Angle(direction);
    double dx = 0, dy = 0;
    Text_Anchor_Offset(alignment, item.advance, item.size, &dx, &dy);
    const double t = item.angle * Pi / 180.0;
    item.x = m.X(x) + dx * std::cos(t) + dy * std::sin(t);
    item.y = m.Y(y) - dx * std::sin(t) + dy * std::cos(t);
    items->push_back(item);
}

bool Is_PNG(const std::vector<unsigned char>& data)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return data.size() > 8 && std::equal(signature, signature + 8, data.begin());
}

// A picture the viewer cannot show: a small red frame at the top left of its box with the
// picture's name in it, so that the page says what is missing without standing in its place.
void Add_Missing_Picture(std::vector<Page_Item>* items, double left, double top, const std::string& name)
{
    constexpr double em = 0.22, pad = 0.08;
    const Page_Colour red = {0.85, 0.0, 0.0};
    const std::string text = OLI_Text_To_UTF8(name);
    Page_Item label;
    label.kind = Page_Item_Kind::Text;
    label.text = text;
    label.size = em;
    label.advance = UTF8_Text_Em(text, false) * em;
    label.colour = red;
    label.x = left + pad;
    label.y = top + pad + Cap_Height_Em * em;
    Page_Item frame;
    frame.kind = Page_Item_Kind::Line;
    const double right = left + label.advance + 2 * pad, bottom = top + Cap_Height_Em * em + 2 * pad;
    frame.points = {left, top, right, top, right, bottom, left, bottom, left, top};
    frame.width = 0.015;
    frame.colour = red;
    items->push_back(frame);
    items->push_back(label);
}

void Layout_Ops(const OLI_Grafic_Record& grafic, const Grafic_Frame& frame, bool in_picture, std::vector<Page_Item>* items);

// A picture of the font folder drawn into the box (page cm), as large as its window fits,
// centred.
void Add_Named_Picture(std::vector<Page_Item>* items, const OLI_Grafic_Record& picture, double left, double top,
                       double w, double h)
{
    const double pw = std::fabs(picture.x2 - picture.x1), ph = std::fabs(picture.y2 - picture.y1);
    const double scale = pw > 0 && ph > 0 ? std::min(w / pw, h / ph) : 0.0;
    if (!(scale > 0)) return;
    Layout_Ops(picture, {left + (w - pw * scale) / 2, top + (h - ph * scale) / 2, scale}, true, items);
}

void Add_Picture(std::vector<Page_Item>* items, const OLI_Grafic_Op& op, const Mapping& m)
{
    const OLI_Grafic_Record& g = *m.g;
    double x1 = g.x1, y1 = g.y1, x2 = g.x2, y2 = g.y2;
    if (op.code == 75 && op.numbers.size() >= 3) {
        const int flags = static_cast<int>(op.numbers[0]);
        std::size_t k = 3;
        if (flags & 0x30) ++k;
        if (flags & 0x1) k += 2;
        x1 = op.numbers[1];
        y1 = op.numbers[2];
        const bool sized = (flags & 0xE) && op.numbers.size() >= k + 2;
        x2 = x1 + (sized ? op.numbers[k] : 10.0);
        y2 = y1 + (sized ? op.numbers[k + 1] : 10.0);
    }
    if (op.code == 75 && Is_PNG(op.data)) {
        Page_Item item;
        item.kind = Page_Item_Kind::Image;
        item.png = op.data;
        item.x = std::min(m.X(x1), m.X(x2));
        item.y = std::min(m.Y(y1), m.Y(y2));
        item.w = std::fabs(m.X(x2) - m.X(x1));
        item.h = std::fabs(m.Y(y2) - m.Y(y1));
        items->push_back(item);
        return;
    }
    const double left = std::min(m.X(x1), m.X(x2)), top = std::min(m.Y(y1), m.Y(y2));
    OLI_Grafic_Record picture;
    if (op.code == 27 && !m.in_picture && Read_List_Picture(op.text, &picture, nullptr) == 0) {
        Add_Named_Picture(items, picture, left, top, std::fabs(m.X(x2) - m.X(x1)), std::fabs(m.Y(y2) - m.Y(y1)));
        return;
    }
    Add_Missing_Picture(items, left, top, List_Picture_Label(op.text));
}

bool Has(const OLI_Grafic_Op& op, std::size_t n) { return op.numbers.size() >= n; }

void Apply_Op(const OLI_Grafic_Op& op, const Mapping& m, Pen_State* pen, std::vector<Pen_State>* saved,
              std::vector<Page_Item>* items)
{
    const std::vector<double>& n = op.numbers;
    switch (op.code) {
    case 1:
        if (Has(op, 4)) Add_Polyline(items, *pen, m, {n[0], n[1], n[2], n[3]});
        break;
    case 2:
        if (Has(op, 2)) Add_Text_At(items, *pen, m, n[0], n[1], 0xC0 + 0x20 + 0x01, 0, op.text);
        break;
    case 3:
        if (Has(op, 2)) Add_Text_At(items, *pen, m, n[0], n[1], 0xC0 + 0x20 + 0x01, pen->direction, op.text);
        break;
    case 9:
    case 10:
        if (Has(op, 5)) {
            const int code = static_cast<int>(n[4]);
            const double turned = code >= 256 ? 90.0 : 0.0;
            Add_Text_At(items, *pen, m, n[0], n[1], code % 256, (op.code == 10 ? pen->direction : 0.0) + turned, op.text);
        }
        break;
    case 4:
        if (Has(op, 1)) pen->width = Line_Width_Of_Class(static_cast<int>(n[0]));
        break;
    case 6:
        if (Has(op, 1) && n[0] > 0 && n[0] < 1) pen->width = n[0];
        break;
    case 7:
        if (Has(op, 1)) pen->em = OLI_Style_Em_CM(static_cast<int>(n[0]));
        break;
    case 13:
        if (Has(op, 1) && n[0] > 0 && n[0] < 10) pen->em = n[0];
        break;
    case 14:
        if (Has(op, 1)) pen->direction = n[0];
        break;
    case 18:
        if (Has(op, 1) && n[0] >= 3 && op.numbers.size() >= 1 + 2 * static_cast<std::size_t>(n[0]))
            Add_Fill(items, *pen, m, std::vector<double>(n.begin() + 1, n.begin() + 1 + 2 * static_cast<long>(n[0])));
        break;
    case 20:
        if (Has(op, 1)) pen->pattern = static_cast<int>(n[0]);
        break;
    case 24:
        if (Has(op, 4)) Add_Fill(items, *pen, m, {n[0], n[1], n[2], n[1], n[2], n[3], n[0], n[3]});
        break;
    case 27:
    case 75:
        Add_Picture(items, op, m);
        break;
    case 30:
        saved->push_back(*pen);
        break;
    case 31:
        if (!saved->empty()) {
            *pen = saved->back();
            saved->pop_back();
        }
        break;
    case 38: {
        pen->dash.clear();
        const std::size_t count = Has(op, 1) && n[0] > 0 ? static_cast<std::size_t>(n[0]) : 0;
        for (std::size_t k = 1; k <= count && k < n.size(); ++k) pen->dash.push_back(n[k]);
        break;
    }
    case 50:
        if (Has(op, 3)) pen->colour = {n[0] / 255.0, n[1] / 255.0, n[2] / 255.0};
        break;
    default:
        break;                 // settings without a drawing of their own (8, 16, 23, 51 ... 62)
    }
}

} // namespace

void Text_Anchor_Offset(int alignment, double advance, double em, double* dx, double* dy)
{
    const int h = alignment & 0x38, v = alignment & 0x07;
    *dx = h == 0x08 ? -advance : h == 0x10 ? -advance / 2 : 0.0;
    *dy = v == 0x04 ? Cap_Height_Em * em : v == 0x02 ? Cap_Height_Em * em / 2 : 0.0;
}

namespace {
void Layout_Ops(const OLI_Grafic_Record& grafic, const Grafic_Frame& frame, bool in_picture, std::vector<Page_Item>* items)
{
    Mapping m{&grafic, frame, grafic.x2 >= grafic.x1 ? 1.0 : -1.0, grafic.y2 >= grafic.y1 ? 1.0 : -1.0, in_picture};
    Pen_State pen;
    pen.em = OLI_Style_Em_CM(4);
    std::vector<Pen_State> saved;
    for (const OLI_Grafic_Op& op : grafic.ops) Apply_Op(op, m, &pen, &saved, items);
}
} // namespace

void Layout_Grafic_Ops(const OLI_Grafic_Record& grafic, const Grafic_Frame& frame, std::vector<Page_Item>* items)
{
    Layout_Ops(grafic, frame, false, items);
}
