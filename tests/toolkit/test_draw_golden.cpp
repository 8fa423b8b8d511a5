// A model-view drawing against its golden screenshot: a reinforced-concrete section in metres with
// chained and overall dimensions, a hatched slab, an arrow, a pair of axes and view texts.
#include "toolkit/model_view.h"
#include "toolkit/view_dimension.h"

#include "gui/px.h"

#include <gtest/gtest.h>

#include "support/golden.h"

namespace {

// 500 pixels a metre, model y downwards as on the screen; the section's top left corner (0, 0)
// lies at the pixel (100, 70).
void Draw_Section_Scene(void)
{
    Set_Model_View_Transform(-0.2, -0.14, 0.0, 500.0, 500.0);
    const int grey = Nearest_RGB_Color(220, 220, 220);
    const int red = Nearest_RGB_Color(176, 0, 0);
    const int blue = Nearest_RGB_Color(4, 2, 252);

    pxFgc(grey);
    Fill_View_Rect(0.0, 0.0, 0.3, 0.5);
    pxFgc(BLACK_CI);
    Set_Model_View_Line_Width(2);
    Draw_View_Rect(0.0, 0.0, 0.3, 0.5);
    // The stirrup, dashed, 3 cm inside the edges.
    Set_Model_View_Line_Width(1);
    Set_Model_View_Line_Style(3);
    Draw_View_Rect_Centred(0.15, 0.25, 0.24, 0.44);
    Set_Model_View_Line_Style(0);
    pxFgc(red);
    const double bars[4][2] = {{0.045, 0.045}, {0.255, 0.045}, {0.045, 0.455}, {0.255, 0.455}};
    for (const auto &b : bars)
        Fill_View_Circle(b[0], b[1], 0.008);

    // Dimensions below (drawn right to left, the text above the line), on the right (top to
    // bottom, the text left of the line reading upwards) and above (kind 1: x in pixels).
    pxFgc(BLACK_CI);
    Draw_View_Dimension_Metric(2, 0.045, 0.56, 0.0, 0.56, 30);
    Draw_View_Dimension_Metric(2, 0.255, 0.56, 0.045, 0.56, 30);
    Draw_View_Dimension_Metric(2, 0.3, 0.56, 0.255, 0.56, 30);
    Draw_View_Dimension_Metric(2, 0.3, 0.63, 0.0, 0.63, 65);
    Draw_View_Dimension_Metric(2, 0.36, 0.0, 0.36, 0.5, 30);
    Draw_View_Dimension(2, 0.36, 0.455, 0.36, 0.5, "4", "5", 30);
    Draw_View_Dimension(1, 250.0, -0.06, 100.0, -0.06, "b", "", 30);  // x in pixels

    // A hatched slab beside it with a load arrow and a span of 2.345 m drawn at a tenth.
    Set_Model_View_Transform(-0.2, -0.14, 0.0, 500.0, 500.0);
    Set_Wave_Fill_Pattern();
    pxFgc(blue);
    Fill_View_Bar(0.45, 0.25, 0.70, 0.25, 0.04, nullptr);
    pxSFA(0);
    static const int stripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                    0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
    Fill_View_Bar(0.45, 0.32, 0.70, 0.40, 0.03, stripes);
    pxFgc(BLACK_CI);
    Set_Model_View_Line_Width(3);
    Draw_View_Arrow(0.575, 0.08, 0.575, 0.225, 0.03, 0.02, 1);
    Set_Model_View_Line_Width(1);
    Draw_View_Arrow(0.65, 0.08, 0.65, 0.225, 0.03, 0.02, 0);
    Draw_View_Dimension(2, 0.70, 0.47, 0.45, 0.47, "2.34", "5", 20);
    Set_Model_View_Line_Width(3);
    Draw_View_Dot(0.45, 0.25);
    Draw_View_Dot(0.70, 0.25);
    Set_Model_View_Line_Width(1);

    // Axes at the lower left, the texts of the section.
    Draw_View_Axes(0.45, 0.60, "y", "z", 40.0, 40.0, 0.0, 500.0);
    Draw_View_Text_Bold(-0.18, -0.115, "Querschnitt C30/37", 0x1000);
    Draw_View_Text_Plain(0.45, 0.0, "Bewehrung 4 Ø 16", 0x1002);
    Draw_View_Text_Right(0.70, 0.53, "Spannweite", 0x11000);
    Draw_View_Text(0.45, 0.53, "l =", 0x1000, 0);
    Draw_View_Text_Aligned(0.15, 0.25, "Beton", 0x1000, 4, 4);
    Set_Model_View_Transform(0, 0, 0, 1, 1);
}

TEST(DrawGolden, SectionWithDimensionsAndTexts)
{
    Reset_Screen(480, 420);
    Draw_Section_Scene();
    EXPECT_TRUE(Matches_Golden(Screen_Canvas().surface(), "draw_section_dimensions"));
    Reset_Screen(1280, 1024);
}

} // namespace
