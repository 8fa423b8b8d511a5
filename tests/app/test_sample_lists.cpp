// Every sample position of data/sample (whichever are there) computed by the program and its
// list rendered as the engineer reads it: no text line of the PDF starts with a verdict torn
// from its line ("1 ok", "1 nicht ok") or is a lone unit, no word runs past the right margin,
// and the list's pictures are drawn, none shown as missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "sample_run.h"

namespace {

constexpr double Points_Per_CM = 72.0 / 2.54;
constexpr double Body_Right_CM = 2.5 + 17.0;

// A line that begins with the tail of a verdict ("< 1 ok", "1 nicht ok !!") or with a unit standing
// alone.
bool Starts_With_Torn_Verdict(const std::string &line)
{
    static const std::regex torn(
        R"(^\s*(([<>=≤≥]\s*)?1\s+(nicht )?ok|(mm|cm|cm²|cm³|cm4|kN|kNm|N/mm²|MNm/rad|kNm/rad|kN/cm)\s*(,.*)?$))");
    return std::regex_search(line, torn);
}

TEST(Sample_Lists, NoVerdictTornFromItsLineAndNothingPastTheMargin)
{
    const std::vector<Sample> samples = Sample_Positions();
    ASSERT_FALSE(samples.empty());
    for (const Sample &s : samples) {
        const Sample_Run &run = Run_Sample(s);
        const std::string boxes = run.dir + "/boxes.html";
        ASSERT_EQ(Run_Program({"pdftotext", "-bbox", run.pdf, boxes}).status, 0) << s.stem;
        std::istringstream lines(run.text);
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            EXPECT_FALSE(Starts_With_Torn_Verdict(line)) << s.stem << ": \"" << line << "\"";
            ++count;
        }
        EXPECT_GT(count, 50) << s.stem;
        const std::string words = Read_File(boxes);
        const std::regex word(R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto m = std::sregex_iterator(words.begin(), words.end(), word); m != std::sregex_iterator(); ++m)
            EXPECT_LE(std::stod((*m)[1]), Body_Right_CM * Points_Per_CM + 1.0) << s.stem << ": " << (*m)[2];
        const std::string &all = run.text;
        EXPECT_EQ(all.find("schnittgr_"), std::string::npos) << s.stem << ": a picture is missing";
        EXPECT_EQ(all.find("%FONT%"), std::string::npos) << s.stem;
        if (Read_File(run.list).find("schnittgr_") != std::string::npos) {
            EXPECT_NE(all.find("KoS"), std::string::npos) << s.stem << ": sign convention not drawn";
        }
    }
}

// The texts of a page below the page head, as lines: the items of one baseline, top to bottom.
std::vector<std::vector<const Page_Item *>> Body_Lines(const Page &page)
{
    std::vector<const Page_Item *> texts;
    for (const Page_Item &item : page.items)
        if (item.kind == Page_Item_Kind::Text && item.angle == 0 && item.y > OLI_BODY_TOP_CM &&
            item.text.find_first_not_of(' ') != std::string::npos)
            texts.push_back(&item);
    std::sort(texts.begin(), texts.end(), [](const Page_Item *a, const Page_Item *b) { return a->y < b->y; });
    std::vector<std::vector<const Page_Item *>> lines;
    for (const Page_Item *t : texts) {
        if (lines.empty() || t->y - lines.back().front()->y > 0.15) lines.emplace_back();
        lines.back().push_back(t);
    }
    return lines;
}

// A heading never stands alone at the foot of a page: below every heading of the outline its page
// holds more text, and no page but the last ends with a line set wholly bold (a caption such as
// "Teilschnittgrößen" or "Rotationssteifigkeit") away from the figures.
TEST(Sample_Lists, HeadingsGoWithTheLinesThatFollowThem)
{
    for (const Sample &s : Sample_Positions()) {
        const OLI_Pages pages = Sample_Pages(Run_Sample(s));
        for (const Outline_Entry &e : pages.outline) {
            ASSERT_LT(static_cast<std::size_t>(e.page), pages.pages.size());
            const auto lines = Body_Lines(pages.pages[static_cast<std::size_t>(e.page)]);
            int below = 0;
            for (const auto &line : lines) below += line.front()->y > e.y + 1.0;
            EXPECT_GT(below, 0) << s.stem << ": \"" << e.title << "\" alone at the foot of page " << e.page + 1;
        }
        for (std::size_t p = 0; p + 1 < pages.pages.size(); ++p) {
            const auto lines = Body_Lines(pages.pages[p]);
            if (lines.empty()) continue;
            bool bold = true;
            std::string text;
            for (const Page_Item *item : lines.back()) {
                bold = bold && item->face == Face_Bold && item->colour.r + item->colour.g + item->colour.b < 0.01;
                text += item->text;
            }
            EXPECT_FALSE(bold) << s.stem << ": page " << p + 1 << " ends with \"" << text << "\"";
        }
    }
}

// Sample 4's joint drawing stands on the page of its load table, drawn a little smaller there,
// rather than leave that page blank below the table.
TEST(Sample_Lists, DrawingFillsThePageOfTheLoadTable)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const OLI_Pages pages = Sample_Pages(Run_Sample(s));
        int table = -1, drawing = -1;
        for (std::size_t p = 0; p < pages.pages.size(); ++p)
            for (const Page_Item &item : pages.pages[p].items) {
                if (item.text.find("Schnittgrößen im Anschnitt der Verbindung") != std::string::npos && table < 0)
                    table = static_cast<int>(p);
                if (item.text == "Schnitt A-A" && drawing < 0) drawing = static_cast<int>(p);
            }
        EXPECT_GE(table, 0);
        EXPECT_EQ(drawing, table);
    }
}

// What the samples show a newcomer: samples 1 and 2 the input parameters with the strengths of
// the materials, the material safety factors and the code references; sample 4 the governing
// combination in detail with its basic components.
TEST(Sample_Lists, SamplesPrintWhatAnEngineerFiles)
{
    for (const Sample &s : Sample_Positions()) {
        const std::string &text = Run_Sample(s).text;
        if (s.stem == "TV01_01" || s.stem == "TV01_02") {
            for (const char *shown : {"Eingabeprotokoll", "Streckgrenze", "fub", "Materialsicherheitsbeiwerte", "γM0",
                                      "DIN EN 1993-1-8"})
                EXPECT_NE(text.find(shown), std::string::npos) << s.stem << ": " << shown;
        }
        if (s.stem == "TV01_04") {
            for (const char *shown : {"Grundkomponenten", "Gk 5: Stirnblech mit Biegung", "Gk 10: Schrauben mit Zugbeanspruchung"})
                EXPECT_NE(text.find(shown), std::string::npos) << s.stem << ": " << shown;
        }
    }
}

} // namespace
