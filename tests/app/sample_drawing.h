// Test support for the joint drawing of the sample lists as the engineer reads it on paper: the
// drawing's graphic blocks of the list (the elevation with its section view, the details
// figure), each dimension of them with the points it measures and the value its texts read as
// the viewer places them, and the drawn texts and lines of a block or of the plot file.
#pragma once

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "gui/oli_grafic_layout.h"
#include "gui/oli_reader.h"
#include "gui/plot_render.h"
#include "support/page_ink.h"

// The joint drawing's blocks: the elevation with its section view (the block that carries the
// bolt label "S235,M20,10.9", or "M22,8.8" where the column's grade is not the joint's) and the
// figures that follow it up to the next text other than their heading "Details …".
inline std::vector<const OLI_Grafic_Record*> Joint_Drawing_Blocks(const OLI_Document& document)
{
    std::vector<const OLI_Grafic_Record*> blocks;
    for (const OLI_Block& b : document.blocks) {
        if (b.kind == OLI_Block_Kind::Paragraph && !blocks.empty()) {
            bool heading = false;
            for (const std::string& line : b.paragraph.lines) heading = heading || line.find("Details") != std::string::npos;
            if (!heading) break;
        }
        if (b.kind != OLI_Block_Kind::Grafic) continue;
        static const std::regex bolt_label(R"(^(S\d{3},)?M\d+,\d+\.\d.*)");
        bool elevation = false;
        for (const OLI_Grafic_Op& op : b.grafic.ops) elevation = elevation || std::regex_match(op.text, bolt_label);
        if (elevation || !blocks.empty()) blocks.push_back(&b.grafic);
    }
    return blocks;
}

// The block as the viewer draws it, at the top left of the page.
inline std::vector<Page_Item> Drawn_Items(const OLI_Grafic_Record& g)
{
    std::vector<Page_Item> items;
    Layout_Grafic_Ops(g, {0.0, 0.0, 1.0}, &items);
    return items;
}

inline std::vector<Page_Item> Drawn_Plot_Items(const std::string& path)
{
    Plot_Document plot;
    std::string error;
    Page page;
    if (Read_Plot_File(path.c_str(), &plot, &error) == 0) Layout_Plot_Page(plot, &page);
    return page.items;
}

inline bool Is_Number_Text(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// One dimension of a block: the points it measures (paper cm of the window), its main text and
// raised tenth, the drawn main and tenth texts, and the value an engineer reads off them: the
// tenth counts only where it stands after the number along its line of reading.
struct Drawn_Dimension {
    double x1, y1, x2, y2;
    std::string main, tenth;
    Page_Item main_item, tenth_item;
    bool tenth_after = false;
    double Read() const
    {
        const double whole = std::atof(main.c_str());
        return tenth_after && Is_Number_Text(tenth) ? whole + std::atof(tenth.c_str()) / 10.0 : whole;
    }
};

// The tenth is read as a fraction of the number it follows: it starts behind the number's end
// along the text direction and its own text does not reach back into the number.
inline bool Stands_After(const Page_Item& main, const Page_Item& tenth)
{
    const Ink_Box a = Ink_Box_Of(main), b = Ink_Box_Of(tenth);
    return Along(a, b.corner[0], b.corner[1]) >= main.advance - 0.02 * main.size && !Boxes_Overlap(Inset(a, 0.005), Inset(b, 0.005));
}

// The dimensions of a block: each element (" 30" … " 31") whose first line is the dimension
// line, overshooting the measured points by the text size h = 0.1 cm, and whose " 10" text is a
// number followed by its tenth (" 3").
inline std::vector<Drawn_Dimension> Drawn_Dimensions(const OLI_Grafic_Record& g)
{
    constexpr double h = 0.1;
    std::vector<Drawn_Dimension> dims;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < g.ops.size(); ++i) {
        if (g.ops[i].code == 30) open.push_back(i);
        if (g.ops[i].code != 31 || open.empty()) continue;
        const std::size_t first = open.back();
        open.pop_back();
        OLI_Grafic_Record element = g;
        element.ops.assign(g.ops.begin() + static_cast<long>(first), g.ops.begin() + static_cast<long>(i) + 1);
        int lines = 0, mains = 0, tenths = 0;
        Drawn_Dimension d{};
        for (const OLI_Grafic_Op& op : element.ops) {
            if (op.code == 30 && &op != &element.ops.front()) lines = -100;     // holds elements of its own
            if (op.code == 1 && op.numbers.size() >= 4 && lines++ == 0) {
                const double dx = op.numbers[2] - op.numbers[0], dy = op.numbers[3] - op.numbers[1];
                const double l = std::hypot(dx, dy);
                if (l < 2 * h) lines = -100;
                else {
                    d.x1 = op.numbers[0] + h * dx / l;
                    d.y1 = op.numbers[1] + h * dy / l;
                    d.x2 = op.numbers[2] - h * dx / l;
                    d.y2 = op.numbers[3] - h * dy / l;
                }
            }
            if (op.code == 10 && Is_Number_Text(op.text)) {
                d.main = op.text;
                ++mains;
            }
            if (op.code == 3 && mains == 1) {
                d.tenth = op.text;
                ++tenths;
            }
        }
        if (lines < 3 || mains != 1 || tenths != 1) continue;
        std::vector<Page_Item> items;
        Layout_Grafic_Ops(element, {0.0, 0.0, 1.0}, &items);
        std::vector<const Page_Item*> texts;
        for (const Page_Item& item : items)
            if (item.kind == Page_Item_Kind::Text) texts.push_back(&item);
        if (texts.size() != 2) continue;
        d.main_item = *texts[0];
        d.tenth_item = *texts[1];
        d.tenth_after = Stands_After(d.main_item, d.tenth_item);
        dims.push_back(d);
    }
    return dims;
}
