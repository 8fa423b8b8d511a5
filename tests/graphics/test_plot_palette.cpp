// The sketch palette and the styled line, circle and ring elements.
#include <gtest/gtest.h>

#include "gr_capture.h"
#include "graphics/plot_palette.h"

// Pins the palette's slot numbers and colours, and the drawing text that the styled primitives
// write from them. Each test fills the palette first; the drawing tests then open a window on a
// GR_Capture, draw, and compare Bytes() as text, so spacing and record order matter. Skip() drops
// what has already been compared, which lets one capture serve several cases. Cases that must draw
// nothing are checked by an empty Bytes().
TEST(Plot_Palette, SlotsAndVariables)
{
    Init_Plot_Palette();
    int r, g, b;
    EXPECT_EQ(0, Get_Plot_Palette_Colour(6, &r, &g, &b));
    EXPECT_EQ(30, r);
    EXPECT_EQ(30, g);
    EXPECT_EQ(255, b);
    EXPECT_EQ(0, Get_Plot_Palette_Colour(19, &r, &g, &b));
    EXPECT_EQ(171, r);
    EXPECT_EQ(1, Get_Plot_Palette_Colour(20, &r, &g, &b));
    EXPECT_EQ(0, r + g + b);
    EXPECT_EQ(1, Get_Plot_Palette_Colour(-1, &r, &g, &b));
    EXPECT_EQ(1, Get_Plot_Palette_Colour(30, &r, &g, &b));
    EXPECT_EQ(6, Plot_Slot_Blue);
    EXPECT_EQ(13, Plot_Slot_Brown);
    EXPECT_EQ(19, Plot_Slot_Dark_Red);
    EXPECT_EQ(34, Plot_Fill_Pattern_34);
    EXPECT_EQ(59, Plot_Fill_Pattern_59);
    Init_Plot_Palette();
    EXPECT_EQ(6, Plot_Slot_Blue);
}

TEST(Plot_Palette, SlotColourOnlyForSetSlots)
{
    GR_Capture cap;
    Init_Plot_Palette();
    cap.Window(0, 0, 1, 1);
    Set_GR_Colour_Mode(1);
    // None of these slots has a colour, and the result must be no record rather than a black one.
    // Slot 0 below is black and does write its record, which tells the two cases apart.
    for (int slot : {-1, 30, 20, 29})
        Set_GR_Palette_Colour(slot);
    EXPECT_EQ("", cap.Bytes());
    Set_GR_Palette_Colour(0);
    EXPECT_EQ("50 0 0 0\n", cap.Bytes());
}

TEST(Plot_Palette, StyledLine)
{
    GR_Capture cap;
    Init_Plot_Palette();
    cap.Window(0, 0, 10, 10);
    Set_GR_Colour_Mode(1);
    // Slot 35 has no colour, yet the line is still drawn, just without a "50" colour record. Only
    // a negative width or slot, tried next, suppresses the line together with its surrounding
    // records.
    Draw_GR_Line_Styled(0, 0, 1, 1, 35, 1);
    EXPECT_EQ(" 30\n 52\n 4 1\n 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n", cap.Bytes());
    cap.Skip();
    Draw_GR_Line_Styled(0, 0, 1, 1, 4, -1);
    Draw_GR_Line_Styled(0, 0, 1, 1, -1, 1);
    EXPECT_EQ("", cap.Bytes());
    Draw_GR_Line_Styled(0, 0, 1, 1, 4, 2);
    EXPECT_EQ(" 30\n 52\n50 255 50 50\n 4 2\n 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n", cap.Bytes());
}

TEST(Plot_Palette, StyledCircle)
{
    GR_Capture cap;
    Init_Plot_Palette();
    cap.Window(0, 0, 10, 10);
    Set_GR_Colour_Mode(1);
    // A fill slot of -1 leaves out the pattern and polygon records but keeps the edges. The
    // outline starts at 5 + 2 = 7, in the colour of slot 6.
    Draw_GR_Circle_Styled(5, 5, 2, -1, 64, 2, 6);
    std::string bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 30\n 52\n 4 2\n50 30 30 255\n 1  7.000000 5.000000 "));
    EXPECT_EQ(32, Count_Lines_Starting(bytes, " 1  "));
    EXPECT_EQ(0, Count_Lines_Starting(bytes, " 18 "));
    cap.Skip();
    Draw_GR_Circle_Styled(5, 5, 2, 13, 64, -1, 6);
    bytes = cap.Bytes();
    EXPECT_EQ(0u, bytes.find(" 30\n 52\n50 128 64 0\n 20  64\n 18 32 7.000000 5.000000 "));
    // The width of -1 drops only the width record; the 32 edges are still written.
    EXPECT_EQ(32, Count_Lines_Starting(bytes, " 1  "));
    EXPECT_EQ(std::string::npos, bytes.find(" 4 "));
}

TEST(Plot_Palette, StyledRing)
{
    GR_Capture cap;
    Init_Plot_Palette();
    cap.Window(0, 0, 10, 10);
    // Unlike the circle, the ring draws nothing at all for a negative fill slot, or when width and
    // outline slot are both negative. A count of 65 is refused too.
    Draw_GR_Ring_Styled(0, 0, 2, 1, 65, 0, 64, 1, 0);
    Draw_GR_Ring_Styled(0, 0, 2, 1, 8, -1, 64, 1, 0);
    Draw_GR_Ring_Styled(0, 0, 2, 1, 8, 0, 64, -1, -1);
    // No corners: no polygon (a negative count would index before the point list).
    Draw_GR_Ring_Styled(0, 0, 2, 1, 0, 0, 64, 1, 0);
    Draw_GR_Ring_Styled(0, 0, 2, 1, -3, 0, 64, 1, 0);
    EXPECT_EQ("", cap.Bytes());
    // Four points of a disc: inner radius 0.
    Draw_GR_Ring_Styled(0, 0, 2, 0, 4, 0, 64, 1, 0);
    EXPECT_EQ(0u, cap.Bytes().find(" 30\n 20  64\n 18 4 2.000000 0.000000 0.000000 2.000000 -2.000000 0.000000 "));
    EXPECT_EQ(4, Count_Lines_Starting(cap.Bytes(), " 1  "));
    cap.Skip();
    // A ring of 4 + 4 points and the two joints at angle 0: 10 points, 4 + 4 + 1 edges.
    Draw_GR_Ring_Styled(0, 0, 2, 1, 4, 0, 64, 1, 0);
    const std::string bytes = cap.Bytes();
    EXPECT_NE(std::string::npos, bytes.find(" 18 10 2.000000 0.000000 "));
    // After the joint from (2, 0) to (1, 0) the inner circle runs backwards, so its next point is
    // (0, -1). The minus zero is a tiny negative cosine after rounding and belongs to the exact
    // text.
    EXPECT_NE(std::string::npos, bytes.find(" 2.000000 0.000000 1.000000 0.000000 -0.000000 -1.000000 "));
    EXPECT_EQ(9, Count_Lines_Starting(bytes, " 1  "));
    EXPECT_NE(std::string::npos, bytes.find(" 4 2\n"));
    cap.Skip();
    Draw_GR_Ring_Styled(0, 0, 2, 3, 4, 0, 64, 1, 0);  // inner radius beyond the outer: a disc
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 18 4 "));
}
