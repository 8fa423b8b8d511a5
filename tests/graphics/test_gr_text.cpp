// Graphic texts: alignment numbers, turned and unturned anchors, text direction, the plot text
// record, and the substitution of the delimiter bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "gr_capture.h"
#include "graphics/gr_text.h"
#include "graphics/gr_text_bytes.h"

// Horizontal and vertical alignment codes, with the number expected in the stream and the one
// expected in the plot file.
struct Alignment_Case {
    int h, v, number, plot;
};

TEST(GR_Text, AlignmentNumbers)
{
    // The horizontal code picks a base, 201, 209 or 225, and the vertical code adds 0, 1 or 3. For
    // (4, 1) that is 209 + 3 = 212, and in the plot file 4 + 2 = 6. The unknown pair (7, 9) falls
    // back to different places: 225 in the stream, but 5 in the plot file, which is the number of
    // (4, 4).
    const Alignment_Case cases[] = {{0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
                                    {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, {7, 9, 225, 5}};
    for (const Alignment_Case& c : cases) {
        EXPECT_EQ(c.number, Get_GR_Alignment_Number(c.h, c.v)) << c.h << " " << c.v;
        EXPECT_EQ(c.plot, Get_Plot_Alignment(c.h, c.v)) << c.h << " " << c.v;
    }
}

TEST(GR_Text, PrintfTextInStreamAndPlotFile)
{
    GR_Capture cap;
    // The scale 0.1 acts on the stream, where (10, 20) is written as (1, 2); the plot file keeps
    // the unscaled coordinates.
    cap.Window(0, 0, 100, 100, 0.1, 0.1);
    cap.Plot(0, 0, 100, 100);
    Draw_GR_Text_Printf(10, 20, 2, 3, "F%s=%d", "t", 12);
    Draw_GR_Text_Printf(10, 20, 4, 1, "%s", "B");
    Draw_GR_Text_Printf(10, 20, 7, 9, "%s", "C");
    // The literals are split after the opening delimiter because a hex escape takes in every hex
    // digit that follows: the F of the text would otherwise become part of the escape.
    EXPECT_EQ(" 9 1.000000 2.000000 1.000000 2.000000 225 \xAE" "Ft=12\xAF\n"
              " 9 1.000000 2.000000 1.000000 2.000000 212 \xAE" "B\xAF\n"
              " 9 1.000000 2.000000 1.000000 2.000000 225 \xAE" "C\xAF\n",
              cap.Bytes());
    // The second number of a plot record is the text length plus one: 6 for the five characters of
    // Ft=12, 2 for a single letter.
    EXPECT_EQ("-text / 1 6 0 2 1 7 10.000000 20.000000 0.000000 1.2 0. 0.\n    \xAE" "Ft=12\xAF\n"
              "-text / 1 2 0 2 1 6 10.000000 20.000000 0.000000 1.2 0. 0.\n    \xAE" "B\xAF\n"
              "-text / 1 2 0 2 1 5 10.000000 20.000000 0.000000 1.2 0. 0.\n    \xAE" "C\xAF\n",
              cap.Plot_Bytes());
}

TEST(GR_Text, QuarterTurnedWindowTurnsOnlyTheDirectedKinds)
{
    GR_Capture cap;
    // The directed kinds turn the point (10, 0) to (0, -10), scale it by 2 to (0, -20) and write
    // the angle -90 first. Draw_GR_Text_At just scales, giving (20, 0), and writes no angle line.
    cap.Window(0, 0, 20, 10, 2, 2, M_PI / 2);
    Draw_GR_Text_Angled(10, 0, "x");
    Draw_GR_Text_At(10, 0, "y");
    Draw_GR_Text_Angled_At(10, 0, "z");
    EXPECT_EQ(" 14 -90.000000 0\n 10 0.000000 -20.000000 0.000000 -20.000000 210 \xAEx\xAF\n"
              " 2 20.000000 0.000000 \xAEy\xAF\n"
              " 14 -90.000000 0\n 3 0.000000 -20.000000 \xAEz\xAF\n",
              cap.Bytes());
}

TEST(GR_Text, FixedKindsAndTheirPlotAngles)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    cap.Plot(0, 0, 100, 100);
    // The font shows up as the third number of every plot record below.
    Set_Plot_Font(4);
    Draw_GR_Text_Centred(1, 2, "a");
    Draw_GR_Text_Centred_H(1, 2, "b");
    // The plot file gives this text the same alignment 5 as the centred one and tells it apart by
    // the angle 90; the stream uses the number 466 instead.
    Draw_GR_Text_Vertical(1, 2, "c");
    Draw_GR_Text_Start_Middle(1, 2, "d");
    Draw_GR_Text_End_Middle(1, 2, "e");
    // An empty text still produces a record in both outputs, with nothing between the delimiters
    // and a plot length of 1.
    Draw_GR_Text_At(1, 2, "");
    EXPECT_EQ(" 9 1.000000 2.000000 1.000000 2.000000 210 \xAE" "a\xAF\n"
              " 9 1.000000 2.000000 1.000000 2.000000 212 \xAE" "b\xAF\n"
              " 9 1.000000 2.000000 1.000000 2.000000 466 \xAE" "c\xAF\n"
              " 9 1.000000 2.000000 1.000000 2.000000 226 \xAE" "d\xAF\n"
              " 9 1.000000 2.000000 1.000000 2.000000 202 \xAE" "e\xAF\n"
              " 2 1.000000 2.000000 \xAE\xAF\n",
              cap.Bytes());
    EXPECT_EQ("-text / 1 2 4 2 1 5 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE" "a\xAF\n"
              "-text / 1 2 4 2 1 6 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE" "b\xAF\n"
              "-text / 1 2 4 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    \xAE" "c\xAF\n"
              "-text / 1 2 4 2 1 8 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE" "d\xAF\n"
              "-text / 1 2 4 2 1 2 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE" "e\xAF\n"
              "-text / 1 1 4 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE\xAF\n",
              cap.Plot_Bytes());
}

TEST(GR_Text, PlotTextMirroredInAReversedWindow)
{
    GR_Capture cap;
    cap.Window(0, 100, 100, 0);
    cap.Plot(0, 100, 100, 0);
    // The plot file gets y mirrored between the window limits, 100 + 0 - 30 = 70, while x stays 5.
    Draw_GR_Text_Angled(5, 30, "M");
    EXPECT_EQ("-text / 1 2 0 2 1 5 5.000000 70.000000 0.000000 1.2 0. 0.\n    \xAEM\xAF\n", cap.Plot_Bytes());
}

TEST(GR_Text, DelimitersAndLineEndsInATextAreSubstituted)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    cap.Plot(0, 0, 100, 100);
    // A delimiter inside the text would be taken for its start or end, and a line end would break
    // the record, so guillemets become angle brackets and both line-end characters become blanks.
    // The raw delimiter byte at the end is replaced too. The sharp s shrinks to one byte, giving
    // 13 characters and the plot length 14.
    Draw_GR_Text_At(0, 0, "Pos «7»\nMaß\r\xAE");
    EXPECT_EQ(" 2 0.000000 0.000000 \xAEPos <7> Ma\xE1 <\xAF\n", cap.Bytes());
    EXPECT_EQ("-text / 1 14 0 2 1 7 0.000000 0.000000 0. 1.2 0. 0.\n    \xAEPos <7> Ma\xE1 <\xAF\n", cap.Plot_Bytes());
}

TEST(GR_Text, FormattedTextsAreCutAt255Characters)
{
    EXPECT_EQ(std::string(255, 'a'), Format_GR_Text("%s", std::string(400, 'a').c_str()));
    EXPECT_EQ(255, GR_Text_Length(Format_GR_Text("%s", std::string(300, '\xC4' == 0 ? 'x' : 'x').c_str())));
    std::string umlauts;
    // Each umlaut takes two bytes in UTF-8, so this makes 300 characters in 600 bytes. The limit
    // counts characters: 255 of them are 510 bytes, whereas a cut at 255 bytes would split the
    // 128th umlaut.
    for (int i = 0; i < 300; i++)
        umlauts += "ä";
    const std::string cut = Format_GR_Text("%s", umlauts.c_str());
    EXPECT_EQ(255, GR_Text_Length(cut));
    EXPECT_EQ(510u, cut.size());  // whole two-byte characters
}
