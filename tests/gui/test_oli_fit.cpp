// List viewer, lines that must fit: tab-set lines follow the list's tab stops and, where they
// run past the right margin, are fitted on their one line (the gaps before the stops shrink
// alike in every line of the paragraph, then the text) instead of wrapping a verdict onto a
// line of its own; bold runs measured with the bold face, so that a red mark after a long bold
// run stands clear of it on the rendered page.
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"
#include "gui/oli_render.h"
#include "gui/oli_runs.h"

#include "list_fixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

namespace {

// A paragraph of style 4 with the tab block (e.g. "0x0 2\n2 7\n1 8\n") and the list lines.
std::string Tab_Paragraph(const std::string& tabs, const std::string& lines)
{
    return "\n#SHOWPARA\n0x40\n4\n" + tabs + "-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

constexpr double Em_4 = 17.0 / 96 / 0.6;
constexpr double Body_Left = 2.5, Body_Right = 2.5 + 17.0;

// The body's text items (not the page head) of page 0.
std::vector<Page_Item> Body_Texts(const OLI_Pages& pages)
{
    std::vector<Page_Item> texts;
    for (const Page_Item& item : pages.pages.at(0).items)
        if (item.kind == Page_Item_Kind::Text && item.y > 2.4) texts.push_back(item);
    return texts;
}

const Page_Item& Item_With(const std::vector<Page_Item>& items, const std::string& text, double y)
{
    for (const Page_Item& item : items)
        if (item.text.find(text) != std::string::npos && std::fabs(item.y - y) < 1e-9) return item;
    static const Page_Item none;
    ADD_FAILURE() << text;
    return none;
}

// The stress table of a weld group: stops of kind 2 at 7, 13, 30, 47 and 64 steps of 0.3 cm
// (2.1, 3.9, 9.0, 14.1 and 19.2 cm); the verdict column at 14.1 cm runs some 5 cm past the 17 cm
// of the body. Each row stays one line with its verdict; the gaps shrink by one factor g, so
// every column moves to 2.5 + g * stop and the columns of both rows stay in line; the text keeps
// its size.
TEST(OliFit, TabSetLinesShrinkTheirGapsAlike)
{
    const std::string rows =
        " Naht 1, \xCEtPkt. 0: \xCEts = 273.14 N/mm2 \xCEt \xCEt-> U = 1.073  >  1  \xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}\n"
        " Naht 4, \xCEtPkt. 0: \xCEts = -226.34 N/mm2 \xCEtt = 30.17 N/mm2 \xCEt-> U = 0.901  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n";
    const OLI_Pages pages = Lay_Out(Tab_Paragraph("0x0 5\n2 7\n2 13\n2 30\n2 47\n2 64\n", rows));
    const std::vector<Page_Item> texts = Body_Texts(pages);
    std::set<double> baselines;
    for (const Page_Item& item : texts) {
        baselines.insert(item.y);
        EXPECT_LE(item.x + item.advance, Body_Right + 1e-6) << item.text;
        EXPECT_DOUBLE_EQ(item.size, Em_4) << item.text;
    }
    ASSERT_EQ(baselines.size(), 2u);
    const double first = *baselines.begin(), second = *baselines.rbegin();
    EXPECT_NEAR(Item_With(texts, "nicht ok", first).y, Item_With(texts, "Naht 1,", first).y, 1e-12);
    const double g = (Item_With(texts, "Pkt.", first).x - Body_Left) / 2.1;
    EXPECT_GT(g, 0.5);
    EXPECT_LT(g, 1.0);
    EXPECT_NEAR(Item_With(texts, "s = ", first).x, Body_Left + g * 3.9, 1e-6);
    EXPECT_NEAR(Item_With(texts, "t = 30.17", second).x, Body_Left + g * 9.0, 1e-6);
    EXPECT_NEAR(Item_With(texts, "->", first).x, Body_Left + g * 14.1, 1e-6);
    for (const char* column : {"Pkt.", "s = ", "->"})
        EXPECT_NEAR(Item_With(texts, column, first).x, Item_With(texts, column, second).x, 1e-9) << column;
}

// A line that fits keeps its stops exactly: kind 1 in cm, kind 2 in steps of 0.3 cm.
TEST(OliFit, FittingLineKeepsItsStops)
{
    const OLI_Pages pages = Lay_Out(Tab_Paragraph("0x0 2\n2 10\n1 8\n", " a\xCEtb\xCEtc\n"));
    const std::vector<Page_Item> texts = Body_Texts(pages);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[1].x, Body_Left + 3.0, 1e-9);
    EXPECT_NEAR(texts[2].x, Body_Left + 8.0, 1e-9);
}

// Past the right margin even with the gaps down to one blank: the line keeps its one baseline
// and its text is set smaller until it ends at the margin.
TEST(OliFit, TooLongTabSetLineShrinksItsText)
{
    std::string words;
    for (int i = 0; i < 30; ++i) words += " Wert" + std::to_string(i);
    const OLI_Pages pages = Lay_Out(Tab_Paragraph("0x2\n1 2\n", " A\xCEt" + words + "\n"));
    const std::vector<Page_Item> texts = Body_Texts(pages);
    ASSERT_FALSE(texts.empty());
    double right = 0;
    for (const Page_Item& item : texts) {
        EXPECT_DOUBLE_EQ(item.y, texts[0].y);
        EXPECT_LT(item.size, Em_4);
        right = std::max(right, item.x + item.advance);
    }
    EXPECT_LE(right, Body_Right + 1e-6);
    EXPECT_GT(right, Body_Right - 0.05);
}

// A plain line a few per cent too long is set slightly smaller on its one line, so that its
// last word (here the verdict "ok") does not stand alone on the next.
TEST(OliFit, SlightlyLongPlainLineIsNotWrapped)
{
    std::string line = " Nachweis";
    while (OLI_Text_Em(line) * Em_4 < 17.0 * 1.03) line += " Wert";
    line += " < 1 ok";
    const OLI_Pages pages = Lay_Out("\n#SHOWPARA\n0x0\n4\n-1\n" + line + "\n#END_OF_TEXT\n0x0\n-1\n");
    const std::vector<Page_Item> texts = Body_Texts(pages);
    ASSERT_FALSE(texts.empty());
    for (const Page_Item& item : texts) {
        EXPECT_DOUBLE_EQ(item.y, texts[0].y);
        EXPECT_GE(item.size, 0.85 * Em_4);
        EXPECT_LE(item.x + item.advance, Body_Right + 1e-6);
    }
}

struct Ink_Box {
    int left = 1 << 30, right = -1;
};

// Rendered at 300 dpi: the horizontal extent of the dark (black) and of the red ink.
void Find_Ink(const std::string& png, Ink_Box* black, Ink_Box* red)
{
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int body_top = static_cast<int>(2.4 / 2.54 * 300);   // below the page head
    for (int y = body_top; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t v;
            std::memcpy(&v, data + y * stride + 4 * x, 4);
            const int r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
            Ink_Box* box = r < 110 && g < 110 && b < 110 ? black : r > 150 && g < 120 && b < 120 ? red : nullptr;
            if (box) {
                box->left = std::min(box->left, x);
                box->right = std::max(box->right, x);
            }
        }
    cairo_surface_destroy(image);
}

// "Lk 1, ... Lk 6" in DejaVu Sans Bold is about 14 % wider than in the regular face; the red
// "!!" after it starts one bold blank behind the run's end and its ink stays clear of it.
TEST(OliFit, RedMarkAfterBoldRunDoesNotOverlapIt)
{
    const OLI_Pages pages = Lay_Out(
        "\n#SHOWPARA\n0x0\n4\n-1\n \xCEHMaximale Ausnutzung in Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6 "
        "\xCE{C 1 230 0 0}!!\xCE{C 768}\n#END_OF_TEXT\n0x0\n-1\n");
    std::vector<std::string> files;
    std::string error;
    ASSERT_EQ(Render_OLI_Pages_PNG(pages, Scratch_Path("bold_mark"), 300, &files, &error), 0) << error;
    Ink_Box black, red;
    Find_Ink(files.at(0), &black, &red);
    ASSERT_GE(black.right, 0);
    ASSERT_GE(red.right, 0);
    EXPECT_LT(black.right, red.left);
    const std::vector<Page_Item> texts = Body_Texts(pages);
    const Page_Item& run = Item_With(texts, "Lk 6", texts.at(0).y);
    EXPECT_EQ(run.face, Face_Bold);
    EXPECT_NEAR(run.advance, OLI_Run_Text_Em(Strip_OLI_Text("Maximale Ausnutzung in Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6 "),
                                             OLI_Run_Style{true}) * Em_4, 1e-9);
}

} // namespace
