// The help viewer: the program's help file (UTF-8, "@topic NAME Title" sections, paragraphs
// between blank lines, "* " bullets, [[topic|text]] links) shown topic by topic in a 640 × 480
// sheet, wrapped by the screen font's measured widths, with links, Back, Close and Esc; the text
// scrolls with the wheel, the slider and the keys Up, Down, PgUp, PgDn, Home and End.
#include "gui/help_view.h"

#include "gui/bounded_file.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "gui/zeb.h"
#include "render/file_names.h"
#include "render/screen_fonts.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

std::string Help_Path;

constexpr int Help_W = 640, Help_H = 480, Line_H = 16, Margin = 6;
constexpr int Code_Text = 1, Code_Back = 2, Code_Close = 3;
constexpr long Help_File_Limit = 4L << 20;

// A left arrow face for Back.
std::array<unsigned char, 4 * 21> Back_Bits()
{
    std::array<unsigned char, 4 * 21> b{};
    auto set = [&](int x, int y) { b[static_cast<std::size_t>(y * 4 + x / 8)] |= 0x80 >> (x % 8); };
    for (int x = 10; x <= 22; ++x) set(x, 10), set(x, 11);
    for (int i = 0; i <= 5; ++i) set(10 + i, 10 - i), set(10 + i, 11 + i);
    return b;
}
const std::array<unsigned char, 4 * 21> Back_Face_Bits = Back_Bits();
const Face_Raster_Record Back_Face{32, 21, 4, Back_Face_Bits.data()};

// A word of a paragraph with the topic it links to; glued: no blank before it (a full stop
// after a link), so it stays on the line of the word before and follows it without a gap.
struct Help_Word {
    Help_Run run;
    bool glued;
};

// The words of one piece of a paragraph (plain text or a link's text). after_word: the piece
// follows a word with no blank between (the text after "]]", a link right after a word).
void Add_Words(std::vector<Help_Word>* words, const std::string& text, const std::string& link, bool after_word)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words->push_back({{text.substr(start, end - start), link, 0}, start == 0 && after_word && !words->empty()});
        at = end;
    }
}

// Whether the paragraph has a word character just before position at (no blank, not its start).
bool After_Word(const std::string& paragraph, std::size_t at)
{
    return at > 0 && paragraph[at - 1] != ' ' && paragraph[at - 1] != '\t';
}

// The words of a paragraph, each with the topic it links to (empty: plain text).
std::vector<Help_Word> Words_Of(const std::string& paragraph)
{
    std::vector<Help_Word> words;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        const std::size_t open = paragraph.find("[[", at);
        const std::size_t close = open == std::string::npos ? std::string::npos : paragraph.find("]]", open);
        if (close == std::string::npos) {
            Add_Words(&words, paragraph.substr(at), "", After_Word(paragraph, at));
            break;
        }
        Add_Words(&words, paragraph.substr(at, open - at), "", After_Word(paragraph, at));
        const std::string inner = paragraph.substr(open + 2, close - open - 2);
        const std::size_t bar = inner.find('|');
        Add_Words(&words, bar == std::string::npos ? inner : inner.substr(bar + 1), bar == std::string::npos ? inner : inner.substr(0, bar),
                  After_Word(paragraph, open));
        at = close + 2;
    }
    return words;
}

int Run_Width(const Help_Run& r) { return Screen_Text_Width(ZEB_FONT_NORMAL, r.text.c_str(), -1); }

} // namespace

std::vector<Help_Topic> Parse_Help_File(const std::string& text)
{
    std::vector<Help_Topic> topics;
    std::istringstream in(text);
    std::string line, paragraph;
    auto flush = [&]() {
        if (!topics.empty() && !paragraph.empty()) topics.back().paragraphs.push_back(paragraph);
        paragraph.clear();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("@topic ", 0) == 0) {
            flush();
            std::istringstream head(line.substr(7));
            Help_Topic t;
            head >> t.name;
            std::getline(head >> std::ws, t.title);
            if (t.title.empty()) t.title = t.name;
            topics.push_back(t);
        } else if (line.empty()) {
            flush();
        } else if (line.rfind("* ", 0) == 0) {
            flush();
            paragraph = "• " + line.substr(2);
            flush();
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    flush();
    return topics;
}

const Help_Topic* Find_Help_Topic(const std::vector<Help_Topic>& topics, const std::string& name)
{
    for (const Help_Topic& t : topics)
        if (t.name == name) return &t;
    return nullptr;
}

Help_Topic Unknown_Help_Topic(const std::vector<Help_Topic>& topics, const std::string& name)
{
    Help_Topic t;
    t.name = name;
    t.title = "Hilfethema nicht gefunden: " + name;
    t.paragraphs.push_back("Hilfethema nicht gefunden: " + name);
    for (const Help_Topic& known : topics) t.paragraphs.push_back("• [[" + known.name + "|" + known.title + "]]");
    return t;
}

Help_Topic Shown_Help_Topic(const std::vector<Help_Topic>& topics, const std::string& problem, const std::string& name)
{
    if (const Help_Topic* known = Find_Help_Topic(topics, name)) return *known;
    if (problem.empty()) return Unknown_Help_Topic(topics, name);
    Help_Topic t;
    t.name = name;
    t.title = "Hilfedatei nicht lesbar";
    t.paragraphs.push_back(problem);
    return t;
}

std::vector<std::vector<Help_Run>> Layout_Help_Topic(const Help_Topic& topic, int width)
{
    std::vector<std::vector<Help_Run>> lines;
    const int space = Screen_Text_Width(ZEB_FONT_NORMAL, " ", 1);
    for (const std::string& p : topic.paragraphs) {
        const std::vector<Help_Word> words = Words_Of(p);
        std::vector<Help_Run> line;
        int x = 0;
        for (std::size_t i = 0; i < words.size();) {
            // A word with the words glued to it is one piece: it breaks only before its first.
            std::size_t end = i + 1;
            int wide = Run_Width(words[i].run);
            for (; end < words.size() && words[end].glued; ++end) wide += Run_Width(words[end].run);
            if (!line.empty() && x + space + wide > width) {
                lines.push_back(line);
                line.clear();
                x = 0;
            }
            if (!line.empty()) x += space;
            for (; i < end; ++i) {
                Help_Run r = words[i].run;
                r.x = x;
                x += Run_Width(r);
                line.push_back(r);
            }
        }
        lines.push_back(line);
        lines.emplace_back();  // a blank line between paragraphs
    }
    return lines;
}

namespace {

struct Help_Page {
    std::vector<std::vector<Help_Run>> lines;
};

void Draw_Help_Text(int, int, int scroll_y, int x1, int y1, int x2, int y2, void* data)
{
    const Help_Page& page = *static_cast<const Help_Page*>(data);
    Draw_Text_Rows({x1, y1, x2, y2}, y1 + Margin + 12 - scroll_y, Line_H, page.lines.size(), [&](std::size_t i, int base) {
        const std::vector<Help_Run>& line = page.lines[i];
        for (std::size_t k = 0; k < line.size(); ++k) {
            const Help_Run& r = line[k];
            pxFgc(r.link.empty() ? BLACK_CI : Nearest_RGB_Color(0, 0, 192));
            pxText(x1 + Margin + r.x, base, r.text.c_str());
            if (r.link.empty()) continue;
            // A link of several words is underlined in one piece, the blanks between them too.
            const bool same_link_next = k + 1 < line.size() && line[k + 1].link == r.link;
            const int end = same_link_next ? line[k + 1].x : r.x + Run_Width(r);
            pxLine(x1 + Margin + r.x, base + 2, x1 + Margin + end, base + 2);
        }
    });
}

// The link under a point of the text area, empty for none.
std::string Link_At(const Help_Page& page, int x, int y, int sy)
{
    const int row = (y + sy - Margin) / Line_H;
    if (y + sy < Margin || row >= static_cast<int>(page.lines.size())) return "";
    for (const Help_Run& r : page.lines[static_cast<std::size_t>(row)])
        if (!r.link.empty() && x - Margin >= r.x && x - Margin <= r.x + Run_Width(r)) return r.link;
    return "";
}

} // namespace

std::vector<Help_Topic> Load_Help(std::string* problem)
{
    std::string bytes, error;
    // A name that no spelling finds is read as given, so that the problem names it missing.
    const std::string found = Find_File_Case_Insensitive(Help_Path), path = found.empty() ? Help_Path : found;
    if (Read_Bounded_File(path.c_str(), Help_File_Limit, "Hilfedatei", &bytes, &error) != 0) {
        if (problem) *problem = error;
        return {};
    }
    if (problem) problem->clear();
    return Parse_Help_File(bytes);
}

void Init_Helpview(const char* directory, const char* file)
{
    const std::string dir = directory ? directory : ".";
    Help_Path = dir + (dir.empty() || dir.back() == '/' || dir.back() == '\\' ? "" : "/") + (file ? file : "");
}

void Helpview(const char* topic)
{
    if (topic == nullptr || topic[0] == '\0') return;
    Transcript(std::string("help ") + topic);
    if (!Current_Event_Source().has_screen()) return;
    std::string problem;
    const std::vector<Help_Topic> topics = Load_Help(&problem);
    std::vector<std::string> history{topic};
    const auto [x1, y1, x2, y2] = Centred_Sheet_Rect(Help_W, Help_H);
    Help_Page page;
    for (;;) {
        const Help_Topic shown = Shown_Help_Topic(topics, problem, history.back());
        page.lines = Layout_Help_Topic(shown, Help_W - 20 - PS_SLIDER_WIDTH - 2 * Margin);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, ("Hilfe: " + shown.title).c_str(), 8, 1);
        const int tx1 = x1 + 8, ty1 = y1 + PS_TITLE_HEIGHT + 8, tx2 = x2 - 8 - PS_SLIDER_WIDTH, ty2 = y2 - 40;
        const int area = Add_Scrollable_Area_to_PS(tx1, ty1, tx2, ty2, 1, 0, 10, 10, Draw_Help_Text, &page, 1);
        Resize_Origin_of_Scrollable_Area_PS(area, tx2 - tx1 + 1, static_cast<int>(page.lines.size()) * Line_H + 2 * Margin);
        Set_VSlider_Speed(Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0), 0.1, 0.0);
        Set_Key_Scrolled_Area_PS(area);  // read on with PgDn and the arrows, as with the wheel
        Add_Escape_Area_to_PS(tx1, ty1, tx2, ty2, 1, Code_Text);
        Add_Single_Button_to_PS(x1 + 8, y2 - 30, history.size() > 1 ? 1 : 0, Code_Back, 0, &Back_Face, 0);
        Add_Single_Button_to_PS(x2 - 40, y2 - 30, 1, Code_Close, 0, SYMBOLIC_BREAK_RASTER, 0);
        Set_Windows_OK_Button(Code_Close);
        Activate_Prop_Sheet();
        std::string next;
        int r = 0;
        while (next.empty()) {
            r = Edit_Prop_Sheet();
            if (r == Code_Close || r == Code_Back) break;
            int sx = 0, sy = 0;
            Inquire_Scrollable_Area_PS(area, &sx, &sy);
            next = Link_At(page, M_XPOS - tx1, M_YPOS - ty1, sy);
            while (M_LEFT) Get_Mouse_Event();
        }
        Undefine_Prop_Sheet();
        if (r == Code_Close) return;
        if (r == Code_Back) {
            history.pop_back();
        } else {
            Transcript("help " + next);
            history.push_back(next);
        }
    }
}
