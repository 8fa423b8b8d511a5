// The joint drawing of every sample position as the engineer reads it on paper, in the list and
// in the plot file: a turned dimension carries its raised tenth after the number, a chain of
// dimensions adds up to the total beside it, no label crosses a line or another label, the
// section view carries its title, and four-bolt rows have their gauges dimensioned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "sample_drawing.h"
#include "sample_run.h"

namespace {

struct Sample_Drawing {
    std::string stem;
    OLI_Document document;
    std::vector<const OLI_Grafic_Record*> blocks;
    std::string plot;
};

std::vector<Sample_Drawing> Sample_Drawings()
{
    std::vector<Sample_Drawing> drawings;
    for (const Sample& s : Sample_Positions()) {
        const Sample_Run& run = Run_Sample(s);
        Sample_Drawing d;
        d.stem = s.stem;
        std::string error;
        EXPECT_EQ(Read_OLI_Document(run.list.c_str(), &d.document, &error), 0) << error;
        d.plot = run.plot;
        drawings.push_back(std::move(d));
    }
    for (Sample_Drawing& d : drawings) d.blocks = Joint_Drawing_Blocks(d.document);
    return drawings;
}

const std::vector<Sample_Drawing>& Drawings()
{
    static const std::vector<Sample_Drawing> drawings = Sample_Drawings();
    return drawings;
}

std::string Where(const std::string& stem, std::size_t block) { return stem + " block " + std::to_string(block); }

TEST(Sample_Drawing, EveryListHasItsJointDrawingAndPlot)
{
    ASSERT_FALSE(Drawings().empty());
    for (const Sample_Drawing& d : Drawings()) {
        EXPECT_FALSE(d.blocks.empty()) << d.stem;
        EXPECT_FALSE(d.plot.empty()) << d.stem;
    }
}

// "10⁷" turned by 90° reads 10.7: the raised 7 stands after the 0, not on the 1.
TEST(Sample_Drawing, TurnedDimensionTextsCarryTheirTenthAfterTheNumber)
{
    int turned = 0;
    for (const Sample_Drawing& d : Drawings()) {
        for (std::size_t b = 0; b < d.blocks.size(); ++b)
            for (const Drawn_Dimension& dim : Drawn_Dimensions(*d.blocks[b])) {
                if (dim.tenth.find_first_not_of(' ') == std::string::npos) continue;
                turned += std::fabs(std::fabs(dim.main_item.angle) - 90) < 1;
                EXPECT_TRUE(dim.tenth_after) << Where(d.stem, b) << ": " << dim.main << " " << dim.tenth << " at "
                                             << dim.main_item.angle << "°";
            }
        const std::vector<Page_Item> plot = Drawn_Plot_Items(d.plot);
        for (std::size_t i = 0; i + 1 < plot.size(); ++i) {
            const Page_Item &a = plot[i], &b = plot[i + 1];
            if (a.kind != Page_Item_Kind::Text || b.kind != Page_Item_Kind::Text || !Is_Number_Text(a.text) ||
                b.text.size() != 1 || !Is_Number_Text(b.text) || std::fabs(a.angle - b.angle) > 0.01 ||
                std::hypot(b.x - a.x, b.y - a.y) > a.advance + 2 * a.size)
                continue;   // a number with the digit of its tenth beside it (row numbers stand apart)
            EXPECT_TRUE(Stands_After(a, b)) << d.stem << " plot: " << a.text << " " << b.text << " at " << a.angle << "°";
        }
    }
    EXPECT_GT(turned, 0) << "no turned dimension with a tenth in the samples";
}

// A dimension whose span is covered by a run of dimensions on a parallel line: the run's values,
// as they read, add up to it.
TEST(Sample_Drawing, ChainsAddUpToTheirTotals)
{
    int chains = 0;
    for (const Sample_Drawing& d : Drawings())
        for (std::size_t b = 0; b < d.blocks.size(); ++b) {
            const std::vector<Drawn_Dimension> dims = Drawn_Dimensions(*d.blocks[b]);
            struct Span {
                bool vertical;
                double line, lo, hi, value;
            };
            std::vector<Span> spans;
            for (const Drawn_Dimension& m : dims) {
                const bool vertical = std::fabs(m.x1 - m.x2) < 1e-4, horizontal = std::fabs(m.y1 - m.y2) < 1e-4;
                if (vertical == horizontal) continue;
                spans.push_back({vertical, vertical ? m.x1 : m.y1, vertical ? std::min(m.y1, m.y2) : std::min(m.x1, m.x2),
                                 vertical ? std::max(m.y1, m.y2) : std::max(m.x1, m.x2), m.Read()});
            }
            for (const Span& total : spans) {
                std::vector<const Span*> others;
                for (const Span& s : spans)
                    if (s.vertical == total.vertical && std::fabs(s.line - total.line) > 1e-4) others.push_back(&s);
                // Walk a run from the total's start to its end on each other line.
                for (const Span* start : others) {
                    if (std::fabs(start->lo - total.lo) > 1e-3) continue;
                    double at = start->hi, sum = start->value;
                    std::ostringstream parts;
                    parts << start->value;
                    int n = 1;
                    while (at < total.hi - 1e-3) {
                        const Span* next = nullptr;
                        for (const Span* s : others)
                            if (std::fabs(s->line - start->line) < 1e-4 && std::fabs(s->lo - at) < 1e-3) next = s;
                        if (!next) break;
                        at = next->hi;
                        sum += next->value;
                        parts << " + " << next->value;
                        ++n;
                    }
                    if (n < 2 || std::fabs(at - total.hi) > 1e-3) continue;
                    ++chains;
                    EXPECT_NEAR(sum, total.value, 0.05) << Where(d.stem, b) << ": " << parts.str() << " for " << total.value;
                }
            }
        }
    EXPECT_GT(chains, 0) << "no dimension chain with its total in the samples";
}

// Every label of the drawing, a text of the list's blocks and of the plot, stands clear of the
// drawn lines and of the other labels (its ink box drawn in by 0.01 cm, so that a text standing
// on its own leader line does not count).
std::vector<std::string> Crossings(const std::vector<Page_Item>& items)
{
    const Page_Ink ink = Ink_Of(items);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < ink.texts.size(); ++i) {
        const Ink_Box box = Inset(ink.texts[i], 0.01);
        for (const Ink_Segment& s : ink.lines)
            if (Line_Crosses_Box(s, box)) {
                std::ostringstream what;
                what << "\"" << box.text << "\" crosses the line (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", "
                     << s.y2 << ")";
                found.push_back(what.str());
                break;
            }
        for (std::size_t j = i + 1; j < ink.texts.size(); ++j)
            if (Boxes_Overlap(box, Inset(ink.texts[j], 0.01)))
                found.push_back("\"" + box.text + "\" overlaps \"" + ink.texts[j].text + "\"");
    }
    return found;
}

TEST(Sample_Drawing, LabelsCrossNoLineAndNoOtherLabel)
{
    for (const Sample_Drawing& d : Drawings()) {
        for (std::size_t b = 0; b < d.blocks.size(); ++b)
            for (const std::string& crossing : Crossings(Drawn_Items(*d.blocks[b])))
                ADD_FAILURE() << Where(d.stem, b) << ": " << crossing;
        for (const std::string& crossing : Crossings(Drawn_Plot_Items(d.plot)))
            ADD_FAILURE() << d.stem << " plot: " << crossing;
    }
}

// Every sample's section view carries its title, with a column or at a splice.
TEST(Sample_Drawing, SectionViewCarriesItsTitle)
{
    for (const Sample_Drawing& d : Drawings()) {
        ASSERT_FALSE(d.blocks.empty()) << d.stem;
        bool titled = false;
        for (const OLI_Grafic_Op& op : d.blocks.front()->ops) titled = titled || op.text == "Schnitt A-A";
        EXPECT_TRUE(titled) << d.stem;
    }
}

// Sample 3 has rows of four bolts (w = 90, p2 = 65, e2 = 40 across its 300 mm plate): the section
// view dimensions them across the plate.
TEST(Sample_Drawing, FourBoltRowsHaveTheirGaugesDimensioned)
{
    const Sample_Drawing* three = nullptr;
    for (const Sample_Drawing& d : Drawings())
        if (d.stem == "TV01_03") three = &d;
    ASSERT_NE(three, nullptr);
    std::vector<double> across;
    for (const Drawn_Dimension& dim : Drawn_Dimensions(*three->blocks.front()))
        if (std::fabs(dim.y1 - dim.y2) < 1e-4) across.push_back(dim.Read());
    std::sort(across.begin(), across.end());
    for (double gauge : {40.0, 65.0, 90.0})
        EXPECT_GE(std::count(across.begin(), across.end(), gauge), gauge == 90.0 ? 1 : 2) << gauge;
}

// Sample 4's column (HE 400 B, r = 27 mm) has web stiffeners 127.25 mm wide, (300 - 13.5)/2 less
// twice their 8 mm flange welds: the details show them cut through the column with their corner
// snipes 1.5 r = 40.5 mm and the width 127.25 - 40.5 = 86.75 mm they keep at the flange, the widths
// of the stiffener proof.
TEST(Sample_Drawing, StiffenerSnipesAreDrawnWithTheWidthsOfTheProof)
{
    const Sample_Drawing* four = nullptr;
    for (const Sample_Drawing& d : Drawings())
        if (d.stem == "TV01_04") four = &d;
    ASSERT_NE(four, nullptr);
    const OLI_Grafic_Record* cut = nullptr;
    for (const OLI_Grafic_Record* block : four->blocks)
        for (const OLI_Grafic_Op& op : block->ops)
            if (op.text == "Stegsteifen (Schnitt)") cut = block;
    ASSERT_NE(cut, nullptr);
    std::vector<double> widths;
    for (const Drawn_Dimension& dim : Drawn_Dimensions(*cut)) widths.push_back(dim.Read());
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (std::vector<double>{40.5, 86.8, 127.3}));
}

}  // namespace
