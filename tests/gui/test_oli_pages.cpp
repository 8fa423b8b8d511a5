// List viewer, page layout: tab stops, page breaks, reserved space, margins and stored
// positions, bookmarks and contents, the character grid of tables, graphic windows, markers.
#include "gui/oli_grafic_layout.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"

#include "list_fixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// The first text item of a page whose text is the given one.
const Page_Item* Find_Text(const OLI_Pages& pages, int page, const std::string& text)
{
    for (const Page_Item& item : pages.pages.at(static_cast<std::size_t>(page)).items)
        if (item.kind == Page_Item_Kind::Text && item.text == text) return &item;
    return nullptr;
}

std::string Paragraph(const std::string& lines) { return "\n#SHOWPARA\n0x0\n4\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n"; }

// Style 4 sets 96 characters on 17 cm; its em is the mean character width over 0.6, its line
// 1.3 em: 0.29514 cm and 0.38368 cm.
constexpr double Em_4 = 17.0 / 96 / 0.6;
constexpr double Line_4 = Em_4 * 1.3;

} // namespace

TEST(OliPages, StyleSizes)
{
    EXPECT_NEAR(OLI_Style_Em_CM(4), 0.29514, 1e-5);
    EXPECT_NEAR(OLI_Style_Em_CM(5), 17.0 / 73 / 0.6, 1e-12);
    EXPECT_NEAR(OLI_Style_Em_CM(99), OLI_Style_Em_CM(4), 1e-12);
}

// Stops of kind 2 count in steps of 0.3 cm (22 -> 6.6 cm), stops of kind 1 in cm; both from the
// left margin, also when the paragraph is indented.
TEST(OliPages, TabStops)
{
    const OLI_Pages pages = Lay_Out("#LAYOUT setMarginsCM 0x1 1 0\n\n#SHOWPARA\n0x60\n4\n2 0.3 2 0\n0x0 2\n2 22\n1 8.5\n-1\n"
                                    " A\xCEtB\xCEtC\n#END_OF_TEXT\n0x0\n-1\n");
    const Page_Item* a = Find_Text(pages, 0, "A");
    const Page_Item* b = Find_Text(pages, 0, "B");
    const Page_Item* c = Find_Text(pages, 0, "C");
    ASSERT_TRUE(a && b && c);
    EXPECT_NEAR(a->x, 2.5 + 1.0 + 0.3, 1e-9);
    EXPECT_NEAR(b->x, 2.5 + 1.0 + 6.6, 1e-9);
    EXPECT_NEAR(c->x, 2.5 + 1.0 + 8.5, 1e-9);
}

// 25.8 cm of body hold 67 lines of style 4 (25.8 / 0.38368 = 67.2): 150 lines fill three pages.
TEST(OliPages, PageBreaksByLines)
{
    std::string lines;
    for (int i = 1; i <= 150; ++i) lines += " Zeile " + std::to_string(i) + "\n";
    const OLI_Pages pages = Lay_Out(Paragraph(lines));
    ASSERT_EQ(pages.pages.size(), 3u);
    EXPECT_TRUE(Find_Text(pages, 0, "Zeile 67"));
    EXPECT_TRUE(Find_Text(pages, 1, "Zeile 68"));
    EXPECT_TRUE(Find_Text(pages, 2, "Zeile 150"));
    const Page_Item* first = Find_Text(pages, 1, "Zeile 68");
    EXPECT_NEAR(first->y, 2.4 + 0.78 * Line_4, 1e-9);
}

// Reserved space breaks the page only when it is not free; "#NEWPAGE" on an empty page and a
// " #NEWPAGE" text line of the opener do not leave empty pages.
TEST(OliPages, ReservedSpaceAndNewPage)
{
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += " x\n";
    // 60 lines end at 2.4 + 60 x 0.38368 = 25.42 cm (+0.19 gap): 2.5 cm fit, 3 cm do not.
    EXPECT_EQ(Lay_Out(Paragraph(lines) + "#LAYOUT reserveSpaceCM 2.5\n" + Paragraph(" y\n")).pages.size(), 1u);
    EXPECT_EQ(Lay_Out(Paragraph(lines) + "#LAYOUT reserveSpaceCM 3\n" + Paragraph(" y\n")).pages.size(), 2u);
    EXPECT_EQ(Lay_Out(Paragraph(" #NEWPAGE\n") + "#NEWPAGE\n" + Paragraph(" a\n") + "#NEWPAGE\n" + Paragraph(" b\n")).pages.size(), 2u);
}

// A heading and a caption set bold from their start are not left at the foot of a page: with the
// lines after them they go to the next page, the heading's bookmark too. 65 lines end at
// 2.4 + 65 x 0.38368 = 27.34 cm: one more line fits, two do not.
TEST(OliPages, TitlesGoToTheNextPageWithTheLinesAfterThem)
{
    std::string lines;
    for (int i = 0; i < 65; ++i) lines += " x\n";
    const OLI_Pages headed = Lay_Out(Paragraph(lines) + "#LAYOUT setBookmark 16 \xAE\xCE@2.2. Anschlusstragf\x84higkeit\xAF\n" +
                                     Paragraph(" \xCE@2.2. Anschlusstragf\x84higkeit\n") + "#LAYOUT reserveSpaceCM 3\n" +
                                     Paragraph(" \xCE@2.2.1. Biegetragf\x84higkeit\n Reihe 1\n"));
    ASSERT_EQ(headed.pages.size(), 2u);
    const Page_Item* heading = Find_Text(headed, 1, "2.2. Anschlusstragfähigkeit");
    ASSERT_TRUE(heading);
    EXPECT_NEAR(heading->y, 2.4 + 0.78 * Line_4, 1e-9);
    EXPECT_TRUE(Find_Text(headed, 1, "2.2.1. Biegetragfähigkeit"));
    ASSERT_EQ(headed.outline.size(), 1u);
    EXPECT_EQ(headed.outline[0].page, 1);
    EXPECT_NEAR(headed.outline[0].y, 2.4, 1e-9);
    // A caption as a paragraph's first line, the paragraph broken after it: the caption goes over.
    const OLI_Pages caption = Lay_Out(Paragraph(lines) + Paragraph(" \xCEHTeilschnittgr\x94\xE1" "en\n M = 83.10 kNm\n N = 297.25 kN\n"));
    ASSERT_EQ(caption.pages.size(), 2u);
    EXPECT_TRUE(Find_Text(caption, 1, "Teilschnittgrößen"));
    // A line with a value in it is no caption: it stays where it falls.
    const OLI_Pages value = Lay_Out(Paragraph(lines) + Paragraph(" \xCEHM = 83.10 kNm\n N = 297.25 kN\n"));
    EXPECT_TRUE(Find_Text(value, 0, "M = 83.10 kNm"));
}

// A line that ends in a colon introduces the lines after it and keeps with the first three of
// them (a short block whole), also across a reserve between them; a line with a colon inside it
// introduces nothing. n lines and the paragraph gap end at 2.4 + n x 0.38368 + 0.19 cm of the
// 28.2 cm the body reaches.
TEST(OliPages, LinesEndingInAColonGoWithTheLinesTheyIntroduce)
{
    std::string lines;
    for (int i = 0; i < 64; ++i) lines += " x\n";
    const OLI_Pages block = Lay_Out(Paragraph(lines) + Paragraph(" \xCEHErgebnis:\n Naht 1\n Max: a = 1\n b = 2\n"));
    ASSERT_EQ(block.pages.size(), 2u);
    for (const char* line : {"Ergebnis:", "Naht 1", "Max: a = 1", "b = 2"}) EXPECT_TRUE(Find_Text(block, 1, line)) << line;
    // A caption, a line, a reserve that breaks the page, a second introducing line: both go over.
    std::string more;
    for (int i = 0; i < 63; ++i) more += " x\n";
    const OLI_Pages chain = Lay_Out(Paragraph(more) + Paragraph(" \xCEH\x8Equivalenter T-Stummelflansch (Schraubengruppe 1):\n"
                                                              " hier: n = 2\n#LAYOUT reserveSpaceCM 1.2\n"
                                                              " wirksame L\x84nge (St\x81tzenflansch):\n") +
                                    Paragraph(" Modus 1: l = 363.2 mm\n Modus 2: l = 363.2 mm\n"));
    ASSERT_EQ(chain.pages.size(), 2u);
    for (const char* line : {"Äquivalenter T-Stummelflansch (Schraubengruppe 1):", "hier: n = 2", "wirksame Länge (Stützenflansch):"})
        EXPECT_TRUE(Find_Text(chain, 1, line)) << line;
    // Three lines after the introducing one end the keeping: the fourth breaks where it falls.
    std::string fewer;
    for (int i = 0; i < 62; ++i) fewer += " x\n";
    const OLI_Pages long_block = Lay_Out(Paragraph(fewer) + Paragraph(" Schrauben:\n a\n b\n c\n d\n"));
    ASSERT_EQ(long_block.pages.size(), 2u);
    EXPECT_TRUE(Find_Text(long_block, 0, "Schrauben:"));
    EXPECT_TRUE(Find_Text(long_block, 1, "d"));
    const OLI_Pages value = Lay_Out(Paragraph(lines) + Paragraph(" Naht 1: a = 5 mm\n b\n c\n d\n"));
    EXPECT_TRUE(Find_Text(value, 0, "Naht 1: a = 5 mm"));
}

// A reserve written before a paragraph's first line splits nothing off: the space before the
// paragraph still stands above its first line.
TEST(OliPages, ReserveBeforeTheFirstLineKeepsTheSpaceBefore)
{
    const OLI_Pages plain = Lay_Out(Paragraph(" a\n") + "\n#SHOWPARA\n0x10\n4\n2 0.6\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n");
    const OLI_Pages reserved =
        Lay_Out(Paragraph(" a\n") + "\n#SHOWPARA\n0x10\n4\n2 0.6\n-1\n#LAYOUT reserveSpaceCM 0.8\n b\n#END_OF_TEXT\n0x0\n-1\n");
    const Page_Item* b = Find_Text(plain, 0, "b");
    const Page_Item* kept = Find_Text(reserved, 0, "b");
    ASSERT_TRUE(b && kept);
    EXPECT_NEAR(kept->y, b->y, 1e-9);
    EXPECT_GT(b->y, Find_Text(plain, 0, "a")->y + Line_4 + 0.5);
}

// A drawing a little too tall for the rest of the page is drawn there up to a tenth smaller; one
// that would lose more goes to the next page at its size.
TEST(OliPages, DrawingShrunkByATenthAtMostToTheRestOfThePage)
{
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += " x\n";
    // 40 lines and the paragraph gap end at 2.4 + 40 x 0.38368 + 0.19 = 17.9372 cm: 10.2628 cm left.
    const double rest = 28.2 - (2.4 + 40 * Line_4 + 0.19);
    auto drawing = [](double h) {
        char window[64];
        std::snprintf(window, sizeof window, "0 10 %f 0", h);
        return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n" + std::string(window) + "\n 1 0 0 10 " + std::to_string(h) + "\n-1\n";
    };
    const OLI_Pages near = Lay_Out(Paragraph(lines) + drawing(rest / 0.95));
    ASSERT_EQ(near.pages.size(), 1u);
    const Page_Item* line = nullptr;   // the drawing's diagonal, not the page head's rule
    for (const Page_Item& item : near.pages[0].items)
        if (item.kind == Page_Item_Kind::Line && item.points.size() == 4 && item.points[1] > 2) line = &item;
    ASSERT_TRUE(line);
    EXPECT_NEAR(std::fabs(line->points[3] - line->points[1]), rest, 1e-6);
    EXPECT_EQ(Lay_Out(Paragraph(lines) + drawing(rest / 0.85)).pages.size(), 2u);
}

// Bookmarks: 16 opens (later entries hang below it until 17 closes it), 0 sets a leaf.
TEST(OliPages, OutlineFromBookmarks)
{
    const OLI_Pages pages = Lay_Out("#LAYOUT setBookmark 16 \xAE\xCE@1. Eingabe\xAF\n" + Paragraph(" a\n") +
                                    "#LAYOUT setBookmark 0 \xAE\xCE@1.1. Werkstoffe\xAF\n#NEWPAGE\n" + Paragraph(" b\n") +
                                    "#LAYOUT setBookmark 17\n#LAYOUT setBookmark 16 \xAE\xCE@2. St\x81tze\xAF\n" +
                                    Paragraph(" c\n"));
    ASSERT_EQ(pages.outline.size(), 3u);
    EXPECT_EQ(pages.outline[0].title, "1. Eingabe");
    EXPECT_EQ(pages.outline[0].parent, -1);
    EXPECT_EQ(pages.outline[1].title, "1.1. Werkstoffe");
    EXPECT_EQ(pages.outline[1].parent, 0);
    EXPECT_EQ(pages.outline[1].page, 0);
    EXPECT_EQ(pages.outline[2].title, "2. Stütze");
    EXPECT_EQ(pages.outline[2].parent, -1);
    EXPECT_EQ(pages.outline[2].page, 1);
}

// The contents page lists every bookmark with the page it ends up on; the body starts on a new
// page; every page has the head with the position title and "Seite n von N".
TEST(OliPages, ContentsAndPageHeads)
{
    const OLI_Pages pages = Lay_Out_Fixture("small.OLI");
    ASSERT_EQ(pages.pages.size(), 3u);
    EXPECT_EQ(pages.title, "POS. 7: Trägerstoß IPE 300");
    std::vector<std::string> numbers;
    for (const Page_Item& item : pages.pages[0].items)
        if (item.kind == Page_Item_Kind::Text && item.text.size() == 1 && item.x > 19) numbers.push_back(item.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "2", "3"}));
    EXPECT_TRUE(Find_Text(pages, 1, "1. Nachweise"));
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(Find_Text(pages, p, "POS. 7: Trägerstoß IPE 300"));
        EXPECT_TRUE(Find_Text(pages, p, "Seite " + std::to_string(p + 1) + " von 3"));
    }
}

// Table rows stand on a grid of 17/106 cm per character: a word starts at its column.
TEST(OliPages, TableGrid)
{
    const OLI_Pages pages = Lay_Out("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 4.000000\n \xCEr Lk \xCEr      M  \n"
                                    " \xCEr    \xCEr    kNm  \n   1    120.5\n#END_OF_TEXT\n");
    const double u = 17.0 / 106;
    const Page_Item* value = Find_Text(pages, 0, "120.5");
    ASSERT_TRUE(value);
    EXPECT_NEAR(value->x, 2.5 + 7 * u, 1e-9);
    EXPECT_NEAR(value->size, u * 2048 / 1303, 1e-9);
    // The column rule at 4 characters.
    bool rule = false;
    for (const Page_Item& item : pages.pages[0].items)
        if (item.kind == Page_Item_Kind::Line && std::abs(item.points[0] - (2.5 + 4 * u)) < 1e-9 &&
            std::abs(item.points[2] - item.points[0]) < 1e-12)
            rule = true;
    EXPECT_TRUE(rule);
}

// A block beside another (the product banner) moves the text after it below the block's end.
TEST(OliPages, StoredPositionAndSideBlock)
{
    const OLI_Pages pages = Lay_Out("#LAYOUT storeYPosition 0\n#LAYOUT setMarginsCM 0x1 13 0\n"
                                    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESBanner\n#END_OF_TEXT\n"
                                    "#LAYOUT restoreYPosition 0\n#LAYOUT setMarginsCM 0x1 0 0\n" + Paragraph(" Text\n"));
    const Page_Item* banner = Find_Text(pages, 0, "Banner");
    const Page_Item* text = Find_Text(pages, 0, "Text");
    ASSERT_TRUE(banner && text);
    EXPECT_NEAR(banner->x, 2.5 + 13, 1e-9);
    EXPECT_GT(text->y, banner->y + 0.8);
}

// A margin moved back further than the page edge (the component sketches' footnote moves it back
// by 8 cm) stops at the edge: the text after it starts there, as after a margin of 0.
TEST(OliPages, MarginBackBeyondThePageEdgeStopsThere)
{
    const OLI_Pages pages = Lay_Out("#LAYOUT setMarginsCM 0x1 3.1 0\n" + Paragraph(" Beside\n") +
                                    "#LAYOUT setMarginsCM 0x1 -8 0\n" + Paragraph(" Text\n"));
    const Page_Item* beside = Find_Text(pages, 0, "Beside");
    const Page_Item* text = Find_Text(pages, 0, "Text");
    ASSERT_TRUE(beside && text);
    EXPECT_NEAR(beside->x, 2.5 + 3.1, 1e-9);
    EXPECT_NEAR(text->x, 2.5, 1e-9);
}

// Text set beside a figure by tab stops comes right after the restore (no margin of its own): it
// starts level with the figure, and mode 4 then puts what follows below the lower of the two.
TEST(OliPages, RestoredTextBesideFigureAndModeFourEndsTheBlock)
{
    const OLI_Pages pages = Lay_Out("#LAYOUT storeYPosition 1\n" + Paragraph(" Tall\n Tall\n Tall\n Tall\n") +
                                    "#LAYOUT restoreYPosition 1\n" + Paragraph(" Beside\n") +
                                    "#LAYOUT setYPositionCM 4 0\n" + Paragraph(" After\n"));
    const Page_Item* tall = Find_Text(pages, 0, "Tall");
    const Page_Item* beside = Find_Text(pages, 0, "Beside");
    const Page_Item* after = Find_Text(pages, 0, "After");
    ASSERT_TRUE(tall && beside && after);
    EXPECT_NEAR(beside->y, tall->y, 1e-9);
    EXPECT_GT(after->y, tall->y + 1.5);
}

// Text held clear of a figure at the right by a right margin of its own stays beside it over
// several blocks (a heading and its table), level with the figure; the full width again and mode 4
// put what follows below the lower of the two.
TEST(OliPages, TextWithARightMarginStaysBesideTheFigure)
{
    const OLI_Pages pages =
        Lay_Out("#LAYOUT storeYPosition 1\n#LAYOUT setMarginsCM 0x1 14 0\n" +
                Paragraph(" Sketch\n Sketch\n Sketch\n Sketch\n Sketch\n Sketch\n") +
                "#LAYOUT restoreYPosition 1\n#LAYOUT setMarginsCM 0x1 0 3.2\n" + Paragraph(" Title\n") +
                Paragraph(" Row\n") + "#LAYOUT setMarginsCM 0x1 0 0\n#LAYOUT setYPositionCM 4 0\n" +
                Paragraph(" After\n"));
    const Page_Item* sketch = Find_Text(pages, 0, "Sketch");
    const Page_Item* title = Find_Text(pages, 0, "Title");
    const Page_Item* row = Find_Text(pages, 0, "Row");
    const Page_Item* after = Find_Text(pages, 0, "After");
    ASSERT_TRUE(sketch && title && row && after);
    EXPECT_NEAR(title->y, sketch->y, 1e-9);
    EXPECT_LT(row->y, sketch->y + 5 * Line_4);
    EXPECT_GT(after->y, sketch->y + 5 * Line_4);
}

// Window with y running downwards (y1 10, y2 0): y = 0 is the top edge; with y upwards the
// top edge is y2. A centred text hanging below its anchor (212) moves left by half its width
// and down by the capital height.
TEST(OliPages, GraficWindowMapping)
{
    OLI_Grafic_Record g;
    g.x1 = 0, g.x2 = 20, g.y1 = 10, g.y2 = 0;
    OLI_Grafic_Op line;
    line.code = 1;
    line.numbers = {0, 0, 4, 2};
    g.ops.push_back(line);
    std::vector<Page_Item> items;
    Layout_Grafic_Ops(g, {3.0, 5.0, 1.0}, &items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].points, (std::vector<double>{3, 5, 7, 7}));

    g.x2 = 8, g.y1 = 0, g.y2 = 6;
    OLI_Grafic_Op text;
    text.code = 9;
    text.numbers = {4, 1, 4, 1, 212};
    text.text = "b = 150";
    g.ops = {text};
    items.clear();
    Layout_Grafic_Ops(g, {3.0, 5.0, 0.5}, &items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].x, 3 + 2 - items[0].advance / 2, 1e-9);
    EXPECT_NEAR(items[0].y, 5 + 2.5 + 0.73 * items[0].size, 1e-9);
}

// The text direction of " 14" is already on the page's sense (the writer multiplied the drawing's
// angle by the window's handedness), as the plot file carries it: 90 reads upwards in every
// window, with y running up or down and x reversed, and a turned " 9" text (code + 256) too.
TEST(OliPages, TextDirectionIsThePagesInEveryWindow)
{
    struct Window {
        double x1, x2, y1, y2;
    };
    for (const Window w : {Window{0, 20, 0, 10}, Window{0, 20, 10, 0}, Window{20, 0, 0, 10}, Window{20, 0, 10, 0}}) {
        OLI_Grafic_Record g;
        g.x1 = w.x1, g.x2 = w.x2, g.y1 = w.y1, g.y2 = w.y2;
        OLI_Grafic_Op direction, text, turned;
        direction.code = 14;
        direction.numbers = {-270, 0};
        text.code = 10;
        text.numbers = {4, 1, 4, 1, 210};
        text.text = "10";
        turned.code = 9;
        turned.numbers = {4, 1, 4, 1, 210 + 256};
        turned.text = "HE300B";
        g.ops = {direction, text, turned};
        std::vector<Page_Item> items;
        Layout_Grafic_Ops(g, {0.0, 0.0, 1.0}, &items);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NEAR(items[0].angle, 90, 1e-9) << w.x1 << " " << w.y1;
        EXPECT_NEAR(items[1].angle, 90, 1e-9) << w.x1 << " " << w.y1;
    }
}

TEST(OliPages, TextAnchorOffsets)
{
    struct Case {
        int alignment;
        double dx, dy;
    };
    const Case cases[] = {{201, -10, 0}, {202, -10, 0.365}, {204, -10, 0.73}, {209, -5, 0},
                          {210, -5, 0.365}, {212, -5, 0.73}, {225, 0, 0}, {226, 0, 0.365}, {228, 0, 0.73}};
    for (const Case& c : cases) {
        double dx, dy;
        Text_Anchor_Offset(c.alignment, 10, 1, &dx, &dy);
        EXPECT_NEAR(dx, c.dx, 1e-12) << c.alignment;
        EXPECT_NEAR(dy, c.dy, 1e-12) << c.alignment;
    }
}

// Damaged parts become red markers; the good text around them is laid out.
TEST(OliPages, MarkersForDamagedParts)
{
    const OLI_Pages pages = Lay_Out_Fixture("garbled.OLI");
    EXPECT_EQ(pages.markers, 5);
    const Page_Item* marker = Find_Text(pages, 0, "▶ [Absatzkopf unlesbar, Zeile 14]");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->colour.r, 0.85);
    EXPECT_TRUE(Find_Text(pages, 0, "[1 unbekannte Grafikzeile(n)]"));
    EXPECT_TRUE(Find_Text(pages, 0, "Letzter Absatz ist gut."));
}

// Blanks at the start of a list line indent it (651 of 2048 em each); a line longer than the
// width wraps at a blank and the continuation starts at the paragraph's left edge.
TEST(OliPages, LeadingBlanksAndWrapping)
{
    std::string words;
    for (int i = 0; i < 40; ++i) words += " Wort" + std::to_string(i);
    const OLI_Pages pages = Lay_Out(Paragraph("    abc\n" + words + "\n"));
    const Page_Item* indented = Find_Text(pages, 0, "abc");
    ASSERT_TRUE(indented);
    EXPECT_NEAR(indented->x, 2.5 + 3 * 651.0 / 2048 * Em_4, 1e-9);
    int starts = 0;
    double last_y = 0;
    for (const Page_Item& item : pages.pages[0].items)
        if (item.kind == Page_Item_Kind::Text && item.text.rfind("Wort", 0) == 0 && std::abs(item.x - 2.5) < 1e-9) {
            ++starts;
            EXPECT_GT(item.y, last_y);
            last_y = item.y;
        }
    EXPECT_GE(starts, 2);
    for (const Page_Item& item : pages.pages[0].items) {
        if (item.kind == Page_Item_Kind::Text && item.y > 2.4 && item.y < 27) {
            EXPECT_LE(item.x + item.advance, 19.5 + 0.5);
        }
    }
}

// A list longer than the page limit is cut with a marker on the last page instead of filling
// memory; a paragraph of absurd indent and space stays on the sheet.
TEST(OliPages, PageLimitAndAbsurdLengths)
{
    std::string lines;
    for (std::size_t i = 0; i < 68 * (OLI_PAGES_MAX + 5); ++i) lines += " x\n";
    const OLI_Pages pages = Lay_Out(Paragraph(lines));
    ASSERT_EQ(pages.pages.size(), OLI_PAGES_MAX);
    EXPECT_TRUE(Find_Text(pages, static_cast<int>(OLI_PAGES_MAX) - 1, "▶ [Liste nach 2000 Seiten abgeschnitten]"));
    const OLI_Pages odd = Lay_Out("\n#SHOWPARA\n0x30\n4\n2 -900000\n2 900000 2 0\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    const Page_Item* text = Find_Text(odd, 0, "Text");
    ASSERT_TRUE(text);
    EXPECT_LT(text->x, 19.5);
    EXPECT_GT(text->y, 2.4);
    OLI_Document d;
    std::string error;
    EXPECT_EQ(Parse_OLI_Document("\n#SHOWPARA\n0x10\n4\n2 nan\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n", &d, &error), 1);
}
