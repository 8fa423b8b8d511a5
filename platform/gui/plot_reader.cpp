// Plot file reader: the four header lines, then the "*TABLES" and "*ENTITIES" sections read as a
// stream of blank-separated tokens, where «...» is one token. Records the reader does not know
// are skipped up to the next record and counted.
#include "gui/plot_reader.h"

#include "gui/bounded_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Turns the bytes of a plot file into a Plot_Document. Parse_Plot_File checks the head line by
// line, cuts the rest into Tokens and walks them record by record: Read_Table fills the document's
// maps, Read_Entities its list of entities. The readers share one cursor, Tokens::next, and report
// a bad field by returning false; the two record loops then call Skip_Record, which counts the
// record and moves on to the next record name. Lines get their end coordinates after the last
// entity is read, because the points they name come later in the file.
constexpr char Quote_Open = '\xAE';
constexpr char Quote_Close = '\xAF';
// Bounds the vertex count a file may claim for one contour, since Read_Area allocates the contour
// from that number before it reads a vertex.
constexpr std::size_t Contour_Max = 100000;

struct Tokens {
    std::vector<std::string> items;
    std::size_t next = 0;

    bool At_End() const { return next >= items.size(); }
    // At the end this refers to a static empty string, so callers need no test of their own before
    // looking.
    const std::string& Peek() const
    {
        static const std::string none;
        return At_End() ? none : items[next];
    }
    std::string Take() { return At_End() ? std::string() : items[next++]; }
    // The next field of a record; a record name is never taken as a field, so that a short
    // record does not swallow the next one.
    std::string Take_Field();
};

// A quoted token keeps its marks: Take_Text knows it by them, and a text such as «-abc» does not
// look like a record name. A quote left open ends at the line break, so it spoils one token and
// not the rest of the file; Take_Text refuses it for want of the closing mark.
void Split_Tokens(const std::string& text, std::size_t from, Tokens* tokens)
{
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        if (c == Quote_Open) {
            while (j < text.size() && text[j] != Quote_Close && text[j] != '\n') ++j;
            if (j < text.size() && text[j] == Quote_Close) ++j;
        } else {
            while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n' && text[j] != '\r') ++j;
        }
        tokens->items.push_back(text.substr(i, j - i));
        i = j;
    }
}

// A record name: "-" followed by a letter (numbers such as "-45.0" are not names).
bool Is_Record(const std::string& token)
{
    return (token.size() > 1 && token[0] == '-' && std::isalpha(static_cast<unsigned char>(token[1]))) ||
           (!token.empty() && token[0] == '*');
}

std::string Tokens::Take_Field()
{
    // On a record name or at the end the cursor stays put and an empty string comes back. Number,
    // Take_Id and Take_Text turn that down, so a short record fails right there and the name is
    // still next for the record loop.
    return At_End() || Is_Record(Peek()) ? std::string() : items[next++];
}

// The whole token must be a number: "12a" fails because strtod stops at the a. value is
// overwritten before the checks, so it may be used only after true.
bool Number(const std::string& token, double* value)
{
    if (token.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(token.c_str(), &end);
    // Coordinates and sizes are finite; a NaN or an infinity would poison the whole drawing.
    return end && *end == 0 && std::isfinite(*value) && std::fabs(*value) < 1e12;
}

bool Take_Number(Tokens* t, double* value) { return Number(t->Take_Field(), value); }

bool Take_Int(Tokens* t, int* value)
{
    double v;
    // The range keeps the cast to int defined. A fraction is cut off toward zero, so 2.9 reads as
    // 2.
    if (!Take_Number(t, &v) || v < -1e9 || v > 1e9) return false;
    *value = static_cast<int>(v);
    return true;
}

bool Take_Text(Tokens* t, std::string* text)
{
    const std::string token = t->Take_Field();
    // The two marks are the least a text needs, so «» is accepted and gives an empty one.
    if (token.size() < 2 || token.front() != Quote_Open || token.back() != Quote_Close) return false;
    *text = token.substr(1, token.size() - 2);
    return true;
}

bool Expect(Tokens* t, const char* token) { return t->Take_Field() == token; }

// Point id tokens "@12" and references "#12".
bool Take_Id(Tokens* t, char mark, int* id)
{
    const std::string token = t->Take_Field();
    if (token.size() < 2 || token[0] != mark) return false;
    char* end = nullptr;
    *id = static_cast<int>(std::strtol(token.c_str() + 1, &end, 10));
    return *end == 0;
}

void Skip_Record(Tokens* t, Plot_Document* plot)
{
    // The callers have already taken the record's name, so the loop stops at the following one. It
    // takes nothing when a field was missing and the next name already stands at the cursor.
    ++plot->unknown;
    while (!t->At_End() && !Is_Record(t->Peek())) t->Take();
}

// ---- tables ------------------------------------------------------------------------------

bool Read_Table(Tokens* t, const std::string& name, Plot_Document* plot)
{
    int count;
    // Rows stored before a failure stay in the document, and a repeated id replaces the earlier
    // row.
    if (!Take_Int(t, &count) || count < 0 || count > 10000) return false;
    for (int row = 0; row < count; ++row) {
        int id;
        if (!Take_Int(t, &id)) return false;
        if (name == "-colors") {
            int r, g, b;
            if (!Take_Int(t, &r) || !Take_Int(t, &g) || !Take_Int(t, &b)) return false;
            plot->colours[id] = {r, g, b};
        } else if (name == "-pens") {
            Plot_Pen pen;
            if (!Take_Number(t, &pen.width_mm) || !Take_Int(t, &pen.colour)) return false;
            plot->pens[id] = pen;
        } else if (name == "-linetypes") {
            int pairs, flag;
            if (!Take_Int(t, &pairs) || !Take_Int(t, &flag) || pairs < 0 || pairs > 20) return false;
            // Two lengths belong to a pair, so 3 pairs mean 6 numbers. Zero pairs store an empty
            // list, which gives a line without dashes.
            std::vector<double> dash(static_cast<std::size_t>(2 * pairs));
            for (double& d : dash)
                if (!Take_Number(t, &d)) return false;
            plot->line_types[id] = dash;
        } else if (name == "-fonts") {
            std::string font_name;
            double v[7];
            if (!Take_Text(t, &font_name)) return false;
            for (double& x : v)
                if (!Take_Number(t, &x)) return false;
            // The third number is the text height and the sixth the slant; the others are read to
            // keep the cursor in step.
            plot->fonts[id] = {v[2], v[5]};
        } else if (name == "-fillings") {
            Plot_Filling filling;
            int families;
            if (!Take_Number(t, &filling.angle) || !Take_Int(t, &families) || families < 0 || families > 10) return false;
            for (int f = 0; f < families; ++f) {
                double offset, spacing, flag;
                int pen;
                if (!Take_Number(t, &offset) || !Take_Number(t, &spacing) || !Take_Int(t, &pen) || !Take_Number(t, &flag))
                    return false;
                filling.hatches.push_back({spacing, pen});
            }
            plot->fillings[id] = filling;
        } else if (name == "-coordinates") {
            std::string scale_text;
            double v[10];
            if (!Take_Text(t, &scale_text)) return false;
            for (double& x : v)
                if (!Take_Number(t, &x)) return false;
            // System 0 sets the mapping of the whole drawing. A first number of 50 gives a scale
            // of 2, so one drawing unit covers 2 cm on paper. With zero or less the scale and
            // origin stay as they were.
            if (id == 0 && v[0] > 0) {
                plot->scale = 100.0 / v[0];
                plot->origin_x = v[2];
                plot->origin_y = v[3];
            }
        } else if (name == "-layers") {
            // The fields are read and checked to get past the row; nothing of a layer is stored.
            std::string a, b;
            int on, visible;
            if (!Take_Text(t, &a) || !Take_Int(t, &on) || !Take_Int(t, &visible) || !Take_Text(t, &b)) return false;
        } else {
            // Reached on the first row, after its id was taken. An unknown table with a count of 0
            // has no rows and passes as read.
            return false;
        }
    }
    return true;
}

// ---- entities ----------------------------------------------------------------------------

// "0 ( @L ( @P x y ) #Q pen a b bulge )": one edge of an area from point P.
bool Read_Edge(Tokens* t, Plot_Vertex* v)
{
    // The && chain takes the fields from left to right, so its order is the file's order. The ids
    // and the pen are checked for form and dropped: a contour follows the sequence of its edges,
    // not the references. "0 ( @5 ( @1 2 3 ) #2 1 0 0 0 )" yields x 2, y 3 and bulge 0.
    int line, point, next, pen, a, b;
    return Take_Int(t, &a) && Expect(t, "(") && Take_Id(t, '@', &line) && Expect(t, "(") && Take_Id(t, '@', &point) &&
           Take_Number(t, &v->x) && Take_Number(t, &v->y) && Expect(t, ")") && Take_Id(t, '#', &next) &&
           Take_Int(t, &pen) && Take_Int(t, &a) && Take_Int(t, &b) && Take_Number(t, &v->bulge) && Expect(t, ")");
}

bool Read_Area(Tokens* t, Plot_Entity* e)
{
    int holes;
    if (!Expect(t, "/") || !Take_Int(t, &holes) || !Take_Int(t, &e->filling) || holes < 0 || holes > 1000) return false;
    // Runs once more than there are holes, because the outer contour comes first.
    for (int c = 0; c <= holes; ++c) {
        int n;
        if (!Take_Int(t, &n) || n < 1 || static_cast<std::size_t>(n) > Contour_Max) return false;
        std::vector<Plot_Vertex> contour(static_cast<std::size_t>(n));
        for (Plot_Vertex& v : contour)
            if (!Read_Edge(t, &v)) return false;
        e->contours.push_back(contour);
    }
    return true;
}

bool Read_Line(Tokens* t, Plot_Entity* e)
{
    int line, point, a;
    double b;
    return Take_Id(t, '@', &line) && Expect(t, "(") && Take_Id(t, '@', &point) && Take_Number(t, &e->x1) &&
           Take_Number(t, &e->y1) && Expect(t, ")") && Take_Id(t, '#', &e->end_point) && Take_Int(t, &e->pen) &&
           Take_Int(t, &e->line_type) && Take_Int(t, &a) && Take_Number(t, &b);
}

bool Read_Text(Tokens* t, Plot_Entity* e)
{
    double v[12];
    if (!Expect(t, "/")) return false;
    for (double& x : v)
        if (!Take_Number(t, &x)) return false;
    e->font = static_cast<int>(v[2]);
    e->alignment = static_cast<int>(v[5]);
    e->x1 = v[6];
    e->y1 = v[7];
    e->angle = v[8];
    return Take_Text(t, &e->text);
}

void Read_Entities(Tokens* t, Plot_Document* plot)
{
    std::map<int, std::pair<double, double>> points;
    while (!t->At_End()) {
        const std::string name = t->Take();
        // A fresh entity for each record, stored only when its reader succeeds, so a record that
        // fails halfway leaves nothing behind.
        Plot_Entity e;
        bool ok = true;
        double x, y;
        int id;
        if (name == "*EOI") break;
        if (name == "-line") {
            e.kind = Plot_Entity_Kind::Line;
            ok = Read_Line(t, &e);
            if (ok) plot->entities.push_back(e);
        } else if (name == "-point") {
            ok = Take_Id(t, '@', &id) && Take_Number(t, &x) && Take_Number(t, &y);
            // A repeated id replaces the earlier point, also for lines already read, as they are
            // resolved after the loop.
            if (ok) points[id] = {x, y};
        } else if (name == "-area") {
            e.kind = Plot_Entity_Kind::Area;
            ok = Read_Area(t, &e);
            if (ok) plot->entities.push_back(e);
        } else if (name == "-text") {
            e.kind = Plot_Entity_Kind::Text;
            ok = Read_Text(t, &e);
            if (ok) plot->entities.push_back(e);
        } else if (name == "-setlayer" || name == "-setcoorsys") {
            ok = Take_Int(t, &id);
        } else if (name == "-opengroup" || name == "-closegroup") {
        } else {
            // Also reached by a field left over from a record longer than its reader expects; the
            // leftover then counts as one unknown record.
            ok = false;
        }
        if (!ok) Skip_Record(t, plot);
    }
    // A line names its end point; the "-point" record after it holds the coordinates.
    for (Plot_Entity& e : plot->entities) {
        if (e.kind != Plot_Entity_Kind::Line) continue;
        const auto p = points.find(e.end_point);
        if (p == points.end()) {
            // Without its point the line stays in the list with zero length and is counted in
            // unknown.
            e.x2 = e.x1;
            e.y2 = e.y1;
            ++plot->unknown;
        } else {
            e.x2 = p->second.first;
            e.y2 = p->second.second;
        }
    }
}

// The first four lines: identification, title, paper size, a zero.
bool Read_Head(const std::string& bytes, Plot_Document* plot, std::size_t* end)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    // Three lines are taken whole, because a title may hold blanks; the fourth is left to the
    // token stream.
    while (lines.size() < 3 && i < bytes.size()) {
        std::size_t j = bytes.find('\n', i);
        if (j == std::string::npos) j = bytes.size();
        std::string line = bytes.substr(i, std::min<std::size_t>(j - i, 1000));
        // Lets a file with CR LF line ends match the identification below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        i = j + 1;
    }
    if (lines.size() < 3 || lines[0] != "kest-DrawShow (1.0)A") return false;
    plot->title = lines[1];
    char* p = nullptr;
    // p stops behind the first number and the second conversion goes on from there: "60 40" gives
    // 60 and 40. A missing number reads as 0, which the size test refuses.
    plot->paper_width = std::strtod(lines[2].c_str(), &p);
    plot->paper_height = std::strtod(p, nullptr);
    *end = i;
    return plot->paper_width > 0 && plot->paper_height > 0 && plot->paper_width < 1e4 && plot->paper_height < 1e4;
}

} // namespace

// Any file with a good head returns 0, however many records were skipped; plot->unknown tells the
// caller about those. error may be null here.
int Parse_Plot_File(const std::string& bytes, Plot_Document* plot, std::string* error)
{
    *plot = Plot_Document();
    std::size_t body = 0;
    if (!Read_Head(bytes, plot, &body)) {
        if (error) *error = "Die Datei ist keine Plotdatei (Kopf \"kest-DrawShow (1.0)A\" mit Papiergröße fehlt).";
        return 1;
    }
    Tokens t;
    Split_Tokens(bytes, body, &t);
    int zero;
    if (!Take_Int(&t, &zero)) ++plot->unknown;
    while (!t.At_End()) {
        // Each pass takes at least this token, so the loop ends even when Skip_Record finds
        // nothing to skip.
        const std::string name = t.Take();
        if (name == "*TABLES" || name == "*EOT") continue;
        if (name == "*ENTITIES") {
            Read_Entities(&t, plot);
            break;
        }
        // Is_Record is asked first, so that a stray field is not tried as the name of a table.
        if (!Is_Record(name) || !Read_Table(&t, name, plot)) Skip_Record(&t, plot);
    }
    return 0;
}

int Read_Plot_File(const char* path, Plot_Document* plot, std::string* error)
{
    *plot = Plot_Document();
    std::string bytes;
    if (Read_Bounded_File(path, PLOT_READ_FILE_MAX, "Die Plotdatei", &bytes, error) != 0) return 1;
    return Parse_Plot_File(bytes, plot, error);
}
