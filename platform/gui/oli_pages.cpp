// Page layout of the output list: walks the blocks of a read list, keeps the vertical position,
// margins and stored positions that the layout directives set, breaks pages, and places every
// text run, rule and drawing on A4 pages. Text is measured with the list layout's DejaVu Sans
// advance widths, so that the pages come out the same on every machine.
#include "gui/oli_pages.h"

#include "gui/oli_grafic_layout.h"
#include "gui/oli_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Characters per line over the full width by paragraph style (the list writer's table).
int Chars_Per_Line(int style)
{
    static const int table[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    return style >= 0 && style <= 10 ? table[style] : 96;
}

constexpr double Average_Char_Em = 0.6;    // mean advance of DejaVu Sans text in em
constexpr double Line_Height_Em = 1.3;
constexpr double Tab_Unit_CM = 0.3;        // tab stops of kind 2 count in steps of 0.3 cm
constexpr double Table_Line_Style = 7;     // tables are set in the one-line table style
constexpr double Digit_Em = 1303.0 / 2048.0;
constexpr double Paragraph_Gap_CM = 0.19;  // after a paragraph chain (the writer's -0.19 cm)
constexpr double Table_Gap_CM = 0.8;       // after a table block (the literature heading moves back 0.8 cm)
constexpr double Grafic_Gap_CM = 0.3;      // after a graphic block (the writer moves back 0.3 cm)
constexpr double Title_Rule_Gap_CM = 0.08; // between a table's title lines and its top rule
constexpr double Grafic_Least_Shrink = 0.9; // a drawing shrunk to the rest of its page keeps 90 % of its size
const Page_Colour Marker_Colour = {0.85, 0.0, 0.0};

struct Stored_Position {
    bool used = false;
    int page = 0;
    double y = 0;
};

struct TOC_Slot {
    int page;
    std::size_t item;
    int entry;
    double right;
};

// Lines that introduce what follows (headings, bold captions, lines ending in a colon) and the
// first lines after the last of them: they do not end a page, but go over to the next page
// together, so that a caption never stands at a page's foot with its lines on the next.
struct Kept_Titles {
    bool active = false;
    int page = 0;
    std::size_t first_item = 0;        // the titles' first item on their page
    double top = 0;                    // y where they begin
    int lines_after = 0;               // lines laid out since the last introducing line
};

// An introducing line keeps with this many of the lines it introduces (a short block whole).
constexpr int Kept_Lines_After_Title = 3;

struct Layout_State {
    OLI_Pages* out = nullptr;
    int page = -1;
    double y = OLI_BODY_TOP_CM;
    double left = 0, right = 0;        // margins inside the body width
    std::vector<std::pair<double, double>> margin_stack;
    Stored_Position stored[10];
    double beside_bottom = -1;         // lowest y of a block before a stored position was restored
    bool just_restored = false;        // a restore came after the last block of output
    double max_right = 0;              // right end of the widest ruled table since resetMaxMargin
    std::vector<int> open_bookmarks;
    std::vector<TOC_Slot> toc;
    bool truncated = false;            // the page limit was reached: the rest is left out
    Kept_Titles kept;
};

Page& Current(Layout_State* s) { return s->out->pages[static_cast<std::size_t>(s->page)]; }

void Move_Item(Page_Item* item, double dy)
{
    item->y += dy;
    for (std::size_t i = 1; i < item->points.size(); i += 2) item->points[i] += dy;
}

// The titles at the foot of the page just left go to the top of the new page, with their
// bookmarks, and the output goes on below them.
void Carry_Kept_Titles(Layout_State* s, int from, double from_y)
{
    Kept_Titles& k = s->kept;
    std::vector<Page_Item>& old_items = s->out->pages[static_cast<std::size_t>(from)].items;
    if (k.first_item < old_items.size() && k.top > OLI_BODY_TOP_CM + 1e-9) {
        const double dy = OLI_BODY_TOP_CM - k.top;
        std::vector<Page_Item>& items = Current(s).items;
        for (std::size_t i = k.first_item; i < old_items.size(); ++i) {
            items.push_back(old_items[i]);
            Move_Item(&items.back(), dy);
        }
        old_items.resize(k.first_item);
        for (Outline_Entry& e : s->out->outline)
            if (e.page == from && e.y >= k.top - 1e-9) {
                e.page = s->page;
                e.y += dy;
            }
        s->y = from_y + dy;
    }
    k.page = s->page;
    k.first_item = 0;
    k.top = OLI_BODY_TOP_CM;
}

void New_Page(Layout_State* s)
{
    if (s->out->pages.size() >= OLI_PAGES_MAX) {
        s->truncated = true;
        s->y = OLI_BODY_TOP_CM;
        return;
    }
    const int from = s->page;
    const double from_y = s->y;
    s->out->pages.emplace_back();
    ++s->page;
    s->y = OLI_BODY_TOP_CM;
    s->beside_bottom = -1;
    if (s->kept.active && from >= 0 && s->kept.page == from) Carry_Kept_Titles(s, from, from_y);
}

// A heading ("╬@") or a caption set bold from its start ("╬H") with no value in it (no tab, no
// "="): the start of what follows, not a line of its own at a page's foot.
bool Is_Title_Line(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || (line.compare(start, 2, "\xCE@") != 0 && line.compare(start, 2, "\xCEH") != 0))
        return false;
    return line.find("\xCEt") == std::string::npos && line.find('=') == std::string::npos;
}

// A line that introduces the lines after it: a title, or a line whose text ends in a colon
// ("Ergebnis:", "wirksame Länge des T-Stummelflanschs (Stützenflansch):").
bool Is_Introducing_Line(const std::string& line)
{
    if (Is_Title_Line(line)) return true;
    const std::string text = Strip_OLI_Text(line);
    const std::size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && text[end] == ':';
}

// Before an introducing line: the kept lines begin here unless they began already, and the
// count of the lines it introduces starts again.
void Keep_Title(Layout_State* s, double top)
{
    if (!s->kept.active) s->kept = {true, s->page, Current(s).items.size(), top, 0};
    s->kept.lines_after = 0;
}

// After a line that an introducing line keeps with it: enough of them end the keeping.
void Count_Kept_Line(Layout_State* s)
{
    if (s->kept.active && ++s->kept.lines_after >= Kept_Lines_After_Title) s->kept.active = false;
}

bool Page_Is_Empty(Layout_State* s) { return Current(s).items.empty() && s->y <= OLI_BODY_TOP_CM + 1e-9; }

// Breaks the page unless h cm are free below the current position.
void Ensure_Space(Layout_State* s, double h)
{
    if (s->y + h > OLI_BODY_BOTTOM_CM && s->y > OLI_BODY_TOP_CM + 1e-9) New_Page(s);
}

double Area_Left(const Layout_State* s) { return OLI_BODY_LEFT_CM + s->left; }
double Area_Right(const Layout_State* s) { return OLI_BODY_LEFT_CM + OLI_BODY_WIDTH_CM - s->right; }

Page_Colour Colour_Of(const OLI_Run_Style& style)
{
    if (!style.coloured) return Page_Colour();
    return {style.r / 255.0, style.g / 255.0, style.b / 255.0};
}

int Face_Of(const OLI_Run_Style& style)
{
    return (style.bold ? Face_Bold : Face_Regular) | (style.italic ? Face_Italic : Face_Regular);
}

// Em of a run in a line whose em is base; sub- and superscripts and small text are smaller.
double Run_Em(double base, const OLI_Run_Style& style)
{
    return base * (style.small ? 0.8 : 1.0) * (style.shift != 0 ? 0.7 : 1.0);
}

// Baseline shift of sub- and superscripts (down positive).
double Run_Shift(double base, const OLI_Run_Style& style)
{
    return style.shift < 0 ? 0.22 * base : style.shift > 0 ? -0.36 * base : 0.0;
}

double Run_Width(const std::string& bytes, double base, const OLI_Run_Style& style)
{
    return OLI_Run_Text_Em(bytes, style) * Run_Em(base, style);
}

void Add_Text(Layout_State* s, const std::string& bytes, double x, double baseline, double base,
              const OLI_Run_Style& style)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Text;
    item.text = OLI_Text_To_UTF8(bytes);
    item.x = x;
    item.y = baseline + Run_Shift(base, style);
    item.size = Run_Em(base, style);
    item.advance = Run_Width(bytes, base, style);
    item.face = Face_Of(style);
    item.underline = style.underline;
    item.colour = Colour_Of(style);
    // Runs that continue each other on one baseline become one text item.
    std::vector<Page_Item>& items = Current(s).items;
    if (!items.empty()) {
        Page_Item& last = items.back();
        if (last.kind == Page_Item_Kind::Text && last.face == item.face && last.size == item.size &&
            last.y == item.y && last.underline == item.underline && last.angle == 0 &&
            last.colour.r == item.colour.r && last.colour.g == item.colour.g && last.colour.b == item.colour.b &&
            std::fabs(last.x + last.advance - item.x) < 1e-6) {
            last.text += item.text;
            last.advance += item.advance;
            return;
        }
    }
    Current(s).items.push_back(item);
}

void Add_Marker_Text(Layout_State* s, const std::string& utf8, double x, double baseline, double em)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Text;
    item.text = utf8;
    item.x = x;
    item.y = baseline;
    item.size = em;
    item.face = Face_Bold;
    item.colour = Marker_Colour;
    item.advance = UTF8_Text_Em(utf8, true) * em;
    Current(s).items.push_back(item);
    ++s->out->markers;
}

void Add_Line(Layout_State* s, double x1, double y1, double x2, double y2, double width, Page_Colour colour)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Line;
    item.points = {x1, y1, x2, y2};
    item.width = width;
    item.colour = colour;
    Current(s).items.push_back(item);
}

void Add_Box(Layout_State* s, double x1, double y1, double x2, double y2, int pattern, Page_Colour colour)
{
    Page_Item item;
    item.kind = Page_Item_Kind::Fill;
    item.points = {x1, y1, x2, y1, x2, y2, x1, y2};
    item.pattern = pattern;
    item.colour = colour;
    Current(s).items.push_back(item);
}

// Inline line or rectangle of a text or table row: x in character units of width unit from the
// row's left edge (-1 -1: the whole row), y in row heights from the row's top.
void Add_Inline_Figure(Layout_State* s, const OLI_Piece& piece, double left, double row_width, double unit,
                       double top, double row_height)
{
    const bool whole = piece.x1 < 0 && piece.x2 < 0;
    const double x1 = whole ? left : left + piece.x1 * unit;
    const double x2 = whole ? left + row_width : left + piece.x2 * unit;
    const Page_Colour colour = Colour_Of(piece.style);
    if (piece.kind == OLI_Piece_Kind::Line) {
        Add_Line(s, x1, top + piece.y1 * row_height, x2, top + piece.y2 * row_height, 0.02, colour);
        return;
    }
    const bool whole_height = piece.y1 < 0 && piece.y2 < 0;
    const double ya = whole_height ? top : top + std::min(piece.y1, piece.y2) * row_height;
    const double yb = whole_height ? top + row_height : top + std::max(piece.y1, piece.y2) * row_height;
    const int pattern = piece.code % 3840 > 64 ? 0 : piece.code % 3840;
    if (piece.code >= 3840) {
        Add_Box(s, x1, ya, x2, yb, pattern, colour);
    } else {
        Page_Item item;
        item.kind = Page_Item_Kind::Line;
        item.points = {x1, ya, x2, ya, x2, yb, x1, yb, x1, ya};
        item.width = 0.015;
        item.colour = colour;
        Current(s).items.push_back(item);
    }
}

// ---- paragraph lines ---------------------------------------------------------------------

struct Atom {
    OLI_Piece piece;               // Text pieces here hold one word or one run of blanks
    bool blank = false;
};

std::vector<Atom> Atoms_Of(const std::vector<OLI_Piece>& pieces)
{
    std::vector<Atom> atoms;
    for (const OLI_Piece& piece : pieces) {
        if (piece.kind != OLI_Piece_Kind::Text) {
            atoms.push_back({piece, false});
            continue;
        }
        std::size_t i = 0;
        while (i < piece.text.size()) {
            const bool blank = piece.text[i] == ' ';
            std::size_t j = i;
            while (j < piece.text.size() && (piece.text[j] == ' ') == blank) ++j;
            Atom atom{piece, blank};
            atom.piece.text = piece.text.substr(i, j - i);
            atoms.push_back(atom);
            i = j;
        }
    }
    return atoms;
}

struct Text_Frame {
    double start;                  // x of the first character of a line
    double right;                  // right edge for wrapping
    double tab_origin;             // x from which tab stops count (the left margin)
    const std::vector<OLI_Tab_Stop>* tabs;
    double em;
    double line_height;
    bool bold;                     // title lines of tables are set bold
    double gap_scale = 1;          // a fitted paragraph: its tab stops moved towards the tab origin
};

std::vector<Atom> Line_Atoms(const std::string& line, const Text_Frame& f)
{
    std::vector<Atom> atoms = Atoms_Of(Split_OLI_Text(line));
    if (f.bold)
        for (Atom& a : atoms) a.piece.style.bold = true;
    return atoms;
}

bool Has_Tab(const std::vector<Atom>& atoms)
{
    return std::any_of(atoms.begin(), atoms.end(), [](const Atom& a) { return a.piece.kind == OLI_Piece_Kind::Tab; });
}

// Page x of the tab stops, ascending.
std::vector<double> Tab_Positions(const Text_Frame& f)
{
    std::vector<double> at;
    if (f.tabs)
        for (const OLI_Tab_Stop& t : *f.tabs)
            at.push_back(f.tab_origin + ((t.kind & 3) == 1 ? t.position : t.position * Tab_Unit_CM));
    std::sort(at.begin(), at.end());
    return at;
}

// One list line set on one baseline without wrapping. A line that does not fit at its natural
// size is fitted: the gaps before its tab stops shrink first (every tab keeps the stop it reached
// at natural size, so the columns of a paragraph stay in line), then its text.
struct Line_Setting {
    std::vector<int> stops;        // per tab of the line: the stop reached at natural size, -1 past the last
    bool fitted = false;           // stops is filled and the scales apply
    double run_scale = 1;          // em of the text
};

// Sets the atoms from the line's start; with s the runs become page items at top, without s the
// line is only measured. Returns the x where the line ends. At natural size the stops reached are
// recorded in setting.
double Set_Line(Layout_State* s, const std::vector<Atom>& atoms, const Text_Frame& f, Line_Setting* setting, double top)
{
    const std::vector<double> stops = Tab_Positions(f);
    const double em = f.em * setting->run_scale;
    const double blank = OLI_Text_Em(" ") * em;
    const double baseline = top + 0.78 * f.line_height;
    double x = f.start;
    bool placed = false;
    std::size_t tab = 0;
    for (const Atom& a : atoms) {
        const OLI_Piece& p = a.piece;
        if (p.kind == OLI_Piece_Kind::Tab) {
            if (!setting->fitted) {
                const auto next = std::upper_bound(stops.begin(), stops.end(), x + 1e-6);
                setting->stops.push_back(next == stops.end() ? -1 : static_cast<int>(next - stops.begin()));
                x = next == stops.end() ? x + blank : *next;
            } else {
                const int k = tab < setting->stops.size() ? setting->stops[tab] : -1;
                const double at = k < 0 ? x : f.tab_origin + f.gap_scale * (stops[static_cast<std::size_t>(k)] - f.tab_origin);
                x = std::max(at, x + blank);
            }
            ++tab;
            continue;
        }
        if (p.kind == OLI_Piece_Kind::Line || p.kind == OLI_Piece_Kind::Rect) {
            if (s) Add_Inline_Figure(s, p, f.start, f.right - f.start, em * Average_Char_Em, top, f.line_height);
            continue;
        }
        if (p.kind == OLI_Piece_Kind::Marker) {
            if (s) Add_Marker_Text(s, "[?]", x, baseline, em);
            x += UTF8_Text_Em("[?]", true) * em;
            placed = true;
            continue;
        }
        // Blanks before the first word are left out, blanks inside a line stay in the text run.
        if (s && (placed || !a.blank)) Add_Text(s, p.text, x, baseline, em, p.style);
        x += Run_Width(p.text, em, p.style);
        placed = placed || !a.blank;
    }
    return x;
}

// Largest factor in [low, 1] for which fits(factor) holds (fits grows with the factor); low when
// none does.
template <typename Fits>
double Largest_Fitting(double low, Fits fits)
{
    if (fits(1.0)) return 1.0;
    double lo = low, hi = 1.0;
    for (int i = 0; i < 30 && hi - lo > 1e-4; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

// How far the tab stops of a frame must move towards the tab origin for the line to fit at its
// natural text size: 1 when it fits as it stands, 0 when it does not fit even then.
double Gap_Scale_For(const std::vector<Atom>& atoms, Text_Frame f)
{
    Line_Setting natural;
    if (Set_Line(nullptr, atoms, f, &natural, 0) <= f.right + 1e-6) return 1.0;
    natural.fitted = true;
    return Largest_Fitting(0.0, [&](double g) {
        f.gap_scale = g;
        return Set_Line(nullptr, atoms, f, &natural, 0) <= f.right + 1e-6;
    });
}

// The setting of a line in its frame; a line too long at the smallest text allowed is set at
// that size (the caller wraps it when it may).
Line_Setting Fit_Line(const std::vector<Atom>& atoms, const Text_Frame& f, double smallest)
{
    Line_Setting setting;
    const double end = Set_Line(nullptr, atoms, f, &setting, 0);
    if (end <= f.right + 1e-6 && f.gap_scale >= 1.0) return setting;
    setting.fitted = true;
    setting.run_scale = Largest_Fitting(smallest, [&](double r) {
        Line_Setting trial = setting;
        trial.run_scale = r;
        return Set_Line(nullptr, atoms, f, &trial, 0) <= f.right + 1e-6;
    });
    return setting;
}

// Smallest text of a fitted line: a tab-set line is never wrapped; a plain line only a little too
// long is set a little smaller rather than leave its last word (a verdict, a unit) alone.
constexpr double Smallest_Tab_Run = 0.3;
constexpr double Smallest_Plain_Run = 0.85;

// Lays out one list line without tabs, wrapping at the right edge, from the current y; y ends below it.
void Wrap_Text_Line(Layout_State* s, const std::vector<Atom>& atoms, const Text_Frame& f)
{
    std::size_t i = 0;
    bool wrapped = false;              // a continuation line drops the blanks at the break
    do {
        Ensure_Space(s, f.line_height);
        if (s->truncated) return;
        const double top = s->y;
        const double baseline = top + 0.78 * f.line_height;
        double x = f.start;
        bool placed = false;
        for (; i < atoms.size(); ++i) {
            const Atom& a = atoms[i];
            const OLI_Piece& p = a.piece;
            if (p.kind == OLI_Piece_Kind::Line || p.kind == OLI_Piece_Kind::Rect) {
                Add_Inline_Figure(s, p, f.start, f.right - f.start, f.em * Average_Char_Em, top, f.line_height);
                continue;
            }
            if (p.kind == OLI_Piece_Kind::Marker) {
                Add_Marker_Text(s, "[?]", x, baseline, f.em);
                x += UTF8_Text_Em("[?]", true) * f.em;
                placed = true;
                continue;
            }
            const double w = Run_Width(p.text, f.em, p.style);
            if (a.blank) {
                if (placed) Add_Text(s, p.text, x, baseline, f.em, p.style);
                if (placed || !wrapped || x > f.start) x += w;
                continue;
            }
            if (placed && x + w > f.right + 1e-6) {            // wrap before this word
                wrapped = true;
                break;
            }
            Add_Text(s, p.text, x, baseline, f.em, p.style);
            x += w;
            placed = true;
        }
        s->y += f.line_height;
    } while (i < atoms.size());
}

// Lays out one list line from the current y; y ends below it.
void Layout_Text_Line(Layout_State* s, const std::string& line, const Text_Frame& f)
{
    const std::vector<Atom> atoms = Line_Atoms(line, f);
    const bool tabbed = Has_Tab(atoms);
    Line_Setting setting = Fit_Line(atoms, f, tabbed ? Smallest_Tab_Run : Smallest_Plain_Run);
    if (!tabbed && Set_Line(nullptr, atoms, f, &setting, 0) > f.right + 1e-6) {
        Wrap_Text_Line(s, atoms, f);
        return;
    }
    Ensure_Space(s, f.line_height);
    if (s->truncated) return;
    Set_Line(s, atoms, f, &setting, s->y);
    s->y += f.line_height;
}

// The one gap scale of a paragraph's tab stops: the smallest its tab-set lines need.
double Paragraph_Gap_Scale(const OLI_Paragraph_Record& p, const Text_Frame& f)
{
    double g = 1.0;
    for (const std::string& line : p.lines) {
        const std::vector<Atom> atoms = Line_Atoms(line, f);
        if (Has_Tab(atoms)) g = std::min(g, Gap_Scale_For(atoms, f));
    }
    return g;
}

double Style_Line_Height(int style) { return OLI_Style_Em_CM(style) * Line_Height_Em; }

void Layout_Paragraph(Layout_State* s, const OLI_Paragraph_Record& p, bool chain_ends)
{
    const double top = s->y;
    s->y = std::max(OLI_BODY_TOP_CM, s->y + p.space_before);
    const double em = OLI_Style_Em_CM(p.style);
    const double indent = std::clamp(p.left_indent, -Area_Left(s) + 0.5, Area_Right(s) - Area_Left(s) - 1.0);
    Text_Frame frame{Area_Left(s) + indent, Area_Right(s), Area_Left(s), &p.tabs, em,
                     Style_Line_Height(p.style) * (p.line_spacing > 0.2 && p.line_spacing < 5 ? p.line_spacing : 1.0),
                     false};
    frame.gap_scale = Paragraph_Gap_Scale(p, frame);
    bool text = false;
    for (const std::string& line : p.lines) {
        if (line == "#NEWPAGE") {
            s->kept.active = false;
            if (!Page_Is_Empty(s)) New_Page(s);
            continue;
        }
        const bool title = Is_Introducing_Line(line);
        if (title) Keep_Title(s, text ? s->y : top);
        Layout_Text_Line(s, line, frame);
        if (!title) Count_Kept_Line(s);
        text = true;
    }
    s->y = std::max(OLI_BODY_TOP_CM, s->y + p.space_after);
    if (chain_ends && text) s->y += Paragraph_Gap_CM;
}

// ---- tables ------------------------------------------------------------------------------

struct Table_Geometry {
    double left, unit, em, row_height, width;
    std::vector<double> rules;     // x of the column separators
};

// One table row on the character grid: every word starts at its column; glyphs inside a word
// keep their own widths, so right-aligned numbers end on the grid as the writer aligned them.
void Layout_Grid_Row(Layout_State* s, const std::string& row, const Table_Geometry& g)
{
    const double top = s->y;
    const double baseline = top + 0.78 * g.row_height;
    int column = 0;
    double x = g.left;
    bool in_word = false;
    for (const OLI_Piece& p : Split_OLI_Text(row)) {
        if (p.kind == OLI_Piece_Kind::Line || p.kind == OLI_Piece_Kind::Rect) {
            Add_Inline_Figure(s, p, g.left, g.width, g.unit, top, g.row_height);
            continue;
        }
        if (p.kind == OLI_Piece_Kind::Marker) {
            Add_Marker_Text(s, "[?]", g.left + column * g.unit, baseline, g.em);
            column += 3;
            in_word = false;
            continue;
        }
        if (p.kind == OLI_Piece_Kind::Tab) {
            ++column;
            in_word = false;
            continue;
        }
        std::size_t i = 0;
        while (i < p.text.size()) {
            if (p.text[i] == ' ') {
                ++column;
                ++i;
                in_word = false;
                continue;
            }
            std::size_t j = i;
            while (j < p.text.size() && p.text[j] != ' ') ++j;
            if (!in_word) x = g.left + column * g.unit;
            const std::string word = p.text.substr(i, j - i);
            Add_Text(s, word, x, baseline, g.em, p.style);
            x += Run_Width(word, g.em, p.style);
            column += static_cast<int>(j - i);
            in_word = true;
            i = j;
        }
    }
    s->y += g.row_height;
}

void Close_Table_Segment(Layout_State* s, const Table_Geometry& g, double top)
{
    if (g.rules.empty()) return;
    const Page_Colour grey = {0.35, 0.35, 0.35};
    Add_Line(s, g.left, top, g.left + g.width, top, 0.02, grey);
    Add_Line(s, g.left, s->y, g.left + g.width, s->y, 0.02, grey);
    for (double x : g.rules) Add_Line(s, x, top, x, s->y, 0.01, grey);
}

void Layout_Table_Titles(Layout_State* s, const OLI_Table_Block_Record& t)
{
    std::size_t k = 0;
    static const int styles[3] = {5, 4, 3};
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < t.title_counts[kind] && k < t.titles.size(); ++i, ++k) {
            const int style = styles[kind];
            Text_Frame frame{Area_Left(s), Area_Right(s), Area_Left(s), nullptr, OLI_Style_Em_CM(style),
                             Style_Line_Height(style), kind < 2};
            Layout_Text_Line(s, t.titles[k], frame);
        }
}

void Layout_Table(Layout_State* s, const OLI_Table_Block_Record& t)
{
    Layout_Table_Titles(s, t);
    // The subscripts of a title line reach below its line: the ruled table starts below them.
    if (!t.titles.empty() && !t.rows.empty() && t.separators >= 0) s->y += Title_Rule_Gap_CM;
    if (t.rows.empty()) {
        s->y += Table_Gap_CM;
        return;
    }
    // A one-cell table: its lines run across the full width like text lines.
    if (t.separators < 0) {
        Text_Frame frame{Area_Left(s), Area_Right(s), Area_Left(s), nullptr, OLI_Style_Em_CM(4), Style_Line_Height(4), false};
        for (const std::string& row : t.rows) Layout_Text_Line(s, row, frame);
        s->y += Table_Gap_CM;
        return;
    }
    int chars = 1;
    for (const std::string& row : t.rows) chars = std::max(chars, OLI_Display_Length(row));
    if (!t.positions.empty()) chars = std::max(chars, static_cast<int>(std::ceil(t.positions.back())) + 1);
    const double available = Area_Right(s) - Area_Left(s);
    Table_Geometry g;
    g.left = Area_Left(s);
    g.unit = std::min(OLI_BODY_WIDTH_CM / Chars_Per_Line(static_cast<int>(Table_Line_Style)), available / chars);
    g.em = g.unit / Digit_Em;
    g.row_height = g.em * 1.22;
    g.width = chars * g.unit;
    if (t.separators > 0)
        for (double pos : t.positions) g.rules.push_back(g.left + pos * g.unit);
    if (t.separators == 0) g.rules.push_back(g.left);   // a table of one column keeps its frame
    s->max_right = std::max(s->max_right, g.left + g.width - OLI_BODY_LEFT_CM);
    const std::size_t head = static_cast<std::size_t>(std::min<int>(t.heading_lines + t.unit_lines,
                                                                    static_cast<int>(t.rows.size())));
    // Heading and unit lines stay with the first body row, a caption before them too; the rows
    // after them break where they fall.
    Ensure_Space(s, g.row_height * static_cast<double>(std::min(head + 1, t.rows.size())));
    s->kept.active = false;
    double top = s->y;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        if (s->y + g.row_height > OLI_BODY_BOTTOM_CM && s->y > OLI_BODY_TOP_CM + 1e-9) {
            Close_Table_Segment(s, g, top);
            New_Page(s);
            if (s->truncated) return;
            top = s->y;
            if (r >= head)
                for (std::size_t h = 0; h < head; ++h) Layout_Grid_Row(s, t.rows[h], g);
            if (head > 0 && r >= head && !g.rules.empty())
                Add_Line(s, g.left, s->y, g.left + g.width, s->y, 0.015, {0.35, 0.35, 0.35});
        }
        Layout_Grid_Row(s, t.rows[r], g);
        if (r + 1 == head && !g.rules.empty())
            Add_Line(s, g.left, s->y, g.left + g.width, s->y, 0.015, {0.35, 0.35, 0.35});
    }
    Close_Table_Segment(s, g, top);
    s->y += Table_Gap_CM;
}

// ---- graphic blocks ----------------------------------------------------------------------

void Layout_Grafic(Layout_State* s, const OLI_Grafic_Record& g)
{
    const double em = OLI_Style_Em_CM(4);
    const double caption_height = Style_Line_Height(4);
    const double available = Area_Right(s) - Area_Left(s);
    const double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
    const double captions = caption_height * static_cast<double>(g.captions_top.size() + g.captions_bottom.size());
    // A drawing wider than the text area or taller than a page is shrunk to fit.
    const double room = OLI_BODY_BOTTOM_CM - OLI_BODY_TOP_CM - captions;
    double scale = std::min({1.0, w > 0 ? available / w : 1.0, h > 0 && room > 1 ? room / h : 1.0});
    // A drawing a little too tall for the rest of the page is drawn up to a tenth smaller there,
    // rather than leave the page blank below the text before it.
    const double rest = OLI_BODY_BOTTOM_CM - s->y - captions;
    if (h > 0 && h * scale > rest && rest >= Grafic_Least_Shrink * h * scale && s->y > OLI_BODY_TOP_CM + 1e-9)
        scale = rest / h;
    if (h * scale + captions <= OLI_BODY_BOTTOM_CM - OLI_BODY_TOP_CM) Ensure_Space(s, h * scale + captions);
    Text_Frame frame{Area_Left(s), Area_Right(s), Area_Left(s), nullptr, em, caption_height, false};
    for (const std::string& caption : g.captions_top) Layout_Text_Line(s, caption, frame);
    Grafic_Frame gf{Area_Left(s), s->y, scale};
    Layout_Grafic_Ops(g, gf, &Current(s).items);
    if (g.unknown_ops > 0) {
        char text[80];
        std::snprintf(text, sizeof text, "[%d unbekannte Grafikzeile(n)]", g.unknown_ops);
        Add_Marker_Text(s, text, Area_Left(s), s->y + em, em);
    }
    s->y += h * scale;
    for (const std::string& caption : g.captions_bottom) Layout_Text_Line(s, caption, frame);
    s->y += Grafic_Gap_CM;
    s->kept.active = false;
}

// ---- directives, bookmarks, contents -----------------------------------------------------

void Add_Bookmark(Layout_State* s, int kind, const std::string& text)
{
    if (kind == 17) {
        if (!s->open_bookmarks.empty()) s->open_bookmarks.pop_back();
        return;
    }
    if (kind != 0 && kind != 16) return;      // 15 follows a box heading's bookmark: nothing
    Outline_Entry entry;
    entry.title = OLI_Text_To_UTF8(Strip_OLI_Text(text));
    entry.parent = s->open_bookmarks.empty() ? -1 : s->open_bookmarks.back();
    entry.page = s->page;
    entry.y = s->y;
    s->out->outline.push_back(entry);
    if (kind == 16) s->open_bookmarks.push_back(static_cast<int>(s->out->outline.size()) - 1);
}

void Leave_Side_Block(Layout_State* s)
{
    if (s->beside_bottom > s->y) s->y = s->beside_bottom;
    s->beside_bottom = -1;
}

void Apply_Directive(Layout_State* s, const OLI_Directive_Record& d)
{
    const std::vector<double>& n = d.numbers;
    if (d.name == "setYPositionCM" && n.size() == 2) {
        // Mode 1 moves; mode 4 ends a block of figures and text side by side: the output goes
        // on below the lowest of them.
        if (n[0] == 1) s->y = std::max(OLI_BODY_TOP_CM, s->y + n[1]);
        else if (n[0] == 4) Leave_Side_Block(s);
    } else if (d.name == "reserveSpaceCM" && n.size() == 1) {
        Ensure_Space(s, n[0]);
    } else if (d.name == "setMarginsCM" && n.size() == 3) {
        s->just_restored = false;  // a margin of its own decides where the next block goes
        s->left = std::clamp(n[1], 0.0, OLI_BODY_WIDTH_CM - 1.0);
        s->right = std::clamp(n[2], 0.0, OLI_BODY_WIDTH_CM - 1.0 - s->left);
    } else if (d.name == "pushMargins") {
        s->margin_stack.emplace_back(s->left, s->right);
    } else if (d.name == "popMargins") {
        if (!s->margin_stack.empty()) {
            s->left = s->margin_stack.back().first;
            s->right = s->margin_stack.back().second;
            s->margin_stack.pop_back();
        }
    } else if (d.name == "setMarginsChar" && n.size() == 5) {
        // Characters of the table grid added to the lengths; mode 0x80000 measures the left margin
        // from the widest table since resetMaxMargin, so that the next table stands beside it.
        const double unit = OLI_BODY_WIDTH_CM / Chars_Per_Line(static_cast<int>(Table_Line_Style));
        const double base = (static_cast<int>(n[0]) & 0x80000) ? s->max_right : 0.0;
        s->just_restored = false;
        s->left = std::clamp(base + n[1] + n[2] * unit, 0.0, OLI_BODY_WIDTH_CM - 1.0);
        s->right = std::clamp(n[3] + n[4] * unit, 0.0, OLI_BODY_WIDTH_CM - 1.0 - s->left);
    } else if (d.name == "resetMaxMargin") {
        Leave_Side_Block(s);
        s->max_right = 0;
    } else if (d.name == "storeYPosition" && n.size() == 1 && n[0] >= 0 && n[0] < 10) {
        s->stored[static_cast<int>(n[0])] = {true, s->page, s->y};
    } else if (d.name == "restoreYPosition" && n.size() == 1 && n[0] >= 0 && n[0] < 10) {
        const Stored_Position& p = s->stored[static_cast<int>(n[0])];
        // Text beside a block goes back up only on the page where the block began.
        if (p.used && p.page == s->page) {
            s->beside_bottom = std::max(s->beside_bottom, s->y);
            s->y = p.y;
            s->just_restored = true;
        }
    } else if (d.name == "setBookmark" && !n.empty()) {
        Add_Bookmark(s, static_cast<int>(n[0]), d.text);
    }
}

// Titles and depths of the bookmarks in list order, as the outline will hold them.
std::vector<std::pair<std::string, int>> Bookmark_Entries(const OLI_Document& document)
{
    std::vector<std::pair<std::string, int>> entries;
    int depth = 0;
    for (const OLI_Block& b : document.blocks) {
        if (b.kind != OLI_Block_Kind::Directive || b.directive.name != "setBookmark" || b.directive.numbers.empty())
            continue;
        const int kind = static_cast<int>(b.directive.numbers[0]);
        if (kind == 17 && depth > 0) --depth;
        if (kind != 0 && kind != 16) continue;
        entries.emplace_back(Strip_OLI_Text(b.directive.text), depth);
        if (kind == 16) ++depth;
    }
    return entries;
}

void Layout_Contents(Layout_State* s, const OLI_Block& block, const OLI_Document& document, bool first)
{
    Text_Frame title{Area_Left(s), Area_Right(s), Area_Left(s), nullptr, OLI_Style_Em_CM(5), Style_Line_Height(5), true};
    Layout_Text_Line(s, block.text, title);
    const std::vector<std::pair<std::string, int>> entries = Bookmark_Entries(document);
    if (!first || entries.empty()) return;
    s->y += 0.3;
    Text_Frame head{Area_Left(s), Area_Right(s), Area_Left(s), nullptr, OLI_Style_Em_CM(4), Style_Line_Height(4), true};
    Layout_Text_Line(s, "Inhalt", head);
    s->y += 0.1;
    const double em = OLI_Style_Em_CM(4);
    const double lh = Style_Line_Height(4);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        Text_Frame line{Area_Left(s) + 0.6 * entries[k].second, Area_Right(s) - 1.2, Area_Left(s), nullptr, em, lh, false};
        Layout_Text_Line(s, entries[k].first, line);
        OLI_Run_Style plain;
        Add_Text(s, "?", Area_Right(s), s->y - 0.22 * lh, em, plain);
        s->toc.push_back({s->page, Current(s).items.size() - 1, static_cast<int>(k), Area_Right(s)});
    }
    New_Page(s);
}

// Page numbers of the contents, known once every page is laid out.
void Fill_Contents_Pages(Layout_State* s)
{
    for (const TOC_Slot& slot : s->toc) {
        if (slot.entry >= static_cast<int>(s->out->outline.size())) continue;
        Page_Item& item = s->out->pages[static_cast<std::size_t>(slot.page)].items[slot.item];
        const std::string number = std::to_string(s->out->outline[static_cast<std::size_t>(slot.entry)].page + 1);
        item.text = number;
        item.advance = UTF8_Text_Em(number, false) * item.size;
        item.x = slot.right - item.advance;
    }
}

void Add_Page_Heads(OLI_Pages* out)
{
    const double em = OLI_Style_Em_CM(3);
    const std::size_t count = out->pages.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<Page_Item>& items = out->pages[i].items;
        Page_Item title;
        title.text = out->title;
        title.x = OLI_BODY_LEFT_CM;
        title.y = 1.55;
        title.size = em;
        title.face = Face_Bold;
        items.push_back(title);
        char number[64];
        std::snprintf(number, sizeof number, "Seite %zu von %zu", i + 1, count);
        Page_Item page = title;
        page.text = number;
        page.face = Face_Regular;
        page.advance = UTF8_Text_Em(number, false) * em;
        page.x = OLI_BODY_LEFT_CM + OLI_BODY_WIDTH_CM - page.advance;
        items.push_back(page);
        Page_Item rule;
        rule.kind = Page_Item_Kind::Line;
        rule.points = {OLI_BODY_LEFT_CM, 1.75, OLI_BODY_LEFT_CM + OLI_BODY_WIDTH_CM, 1.75};
        rule.width = 0.02;
        rule.colour = {0.4, 0.4, 0.4};
        items.push_back(rule);
    }
}

void Layout_Damaged(Layout_State* s, const std::string& message)
{
    const double em = OLI_Style_Em_CM(4);
    Ensure_Space(s, Style_Line_Height(4));
    Add_Marker_Text(s, "\xE2\x96\xB6 " + message, Area_Left(s), s->y + 0.78 * Style_Line_Height(4), em);
    s->y += Style_Line_Height(4);
}

} // namespace

double OLI_Style_Em_CM(int style)
{
    return OLI_BODY_WIDTH_CM / Chars_Per_Line(style) / Average_Char_Em;
}

double OLI_Line_Width_CM(const std::string& line, int style)
{
    const Text_Frame f{0, OLI_BODY_WIDTH_CM, 0, nullptr, OLI_Style_Em_CM(style), Style_Line_Height(style), false};
    Line_Setting natural;
    return Set_Line(nullptr, Line_Atoms(line, f), f, &natural, 0);
}

void Layout_OLI_Pages(const OLI_Document& document, const std::string& head_title, OLI_Pages* pages)
{
    *pages = OLI_Pages();
    pages->title = !head_title.empty() ? head_title : OLI_Text_To_UTF8(Strip_OLI_Text(document.contents_title));
    Layout_State s;
    s.out = pages;
    New_Page(&s);
    bool first_contents = true;
    for (std::size_t i = 0; i < document.blocks.size() && !s.truncated; ++i) {
        const OLI_Block& b = document.blocks[i];
        // Output across the whole width ends a side-by-side block, except the block that directly
        // follows the restore with no margin set between: an overlay on a figure, or text set beside
        // it by tab stops. Text held clear of a figure by a margin of its own stays beside it.
        const bool side_ends = b.kind != OLI_Block_Kind::Directive && s.left == 0 && s.right == 0 &&
                               s.beside_bottom >= 0 && !s.just_restored;
        if (side_ends) Leave_Side_Block(&s);
        if (b.kind != OLI_Block_Kind::Directive) s.just_restored = false;
        switch (b.kind) {
        case OLI_Block_Kind::Paragraph: {
            const bool chain_ends = !(b.paragraph.trailer_flags & 0x4);
            Layout_Paragraph(&s, b.paragraph, chain_ends);
            break;
        }
        case OLI_Block_Kind::Table: Layout_Table(&s, b.table); break;
        case OLI_Block_Kind::Grafic: Layout_Grafic(&s, b.grafic); break;
        case OLI_Block_Kind::Contents:
            Layout_Contents(&s, b, document, first_contents);
            first_contents = false;
            break;
        case OLI_Block_Kind::Directive: Apply_Directive(&s, b.directive); break;
        case OLI_Block_Kind::New_Page:
            s.kept.active = false;
            if (!Page_Is_Empty(&s)) New_Page(&s);
            break;
        case OLI_Block_Kind::Damaged: Layout_Damaged(&s, b.text); break;
        }
    }
    if (s.truncated) {
        s.truncated = false;
        s.y = OLI_BODY_BOTTOM_CM - Style_Line_Height(4);
        char text[80];
        std::snprintf(text, sizeof text, "[Liste nach %zu Seiten abgeschnitten]", OLI_PAGES_MAX);
        Layout_Damaged(&s, text);
    }
    Fill_Contents_Pages(&s);
    Add_Page_Heads(pages);
}
