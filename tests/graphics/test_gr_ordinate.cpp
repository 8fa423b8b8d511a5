// The ordinate diagram: labels at the ends and where the curve turns, sign marks, positions.
#include <gtest/gtest.h>

#include "base/basic_tools.h"
#include "gr_capture.h"
#include "graphics/gr_ordinate.h"
#include "graphics/gr_text.h"

namespace {
struct Diagram {
    GR_Ordinate_Diagram_Record d;
    explicit Diagram(std::initializer_list<double> values)
    {
        Init_GR_Ordinate_Diagram(&d, static_cast<int>(values.size()));
        d.x2 = 10;
        int i = 0;
        for (double v : values) {
            d.stations[i] = 5.0 * i;
            d.values[i++] = v;
        }
    }
    ~Diagram() { Free_GR_Ordinate_Diagram(&d); }
};

int Labels(const std::string& bytes) { return Count_Lines_Starting(bytes, " 9 "); }
}  // namespace

TEST(GR_Ordinate, DefaultsAndCopy)
{
    Diagram a({1, 2});
    EXPECT_EQ(11, a.d.fill_pattern);
    EXPECT_EQ(1, a.d.reference_line);
    EXPECT_EQ(2, a.d.setting);
    EXPECT_EQ(0.3, a.d.label_offset);
    EXPECT_EQ(2, a.d.decimals);
    EXPECT_EQ(1, a.d.sign_flag);
    Diagram b({7});
    Copy_GR_Ordinate_Diagram(&b.d, &a.d);
    EXPECT_EQ(2, b.d.n);
    EXPECT_NE(a.d.values, b.d.values);
    EXPECT_EQ(2.0, b.d.values[1]);
    Diagram none({});
    EXPECT_EQ(nullptr, none.d.stations);
    Copy_GR_Ordinate_Diagram(&b.d, &none.d);
    EXPECT_EQ(nullptr, b.d.values);
}

TEST(GR_Ordinate, TurningStationGetsLabelAndSignMark)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Diagram up({1, 3, 2});
    const int blocks = Get_Alloc_Count();
    Draw_GR_Ordinate_Diagram(&up.d);
    EXPECT_EQ(blocks, Get_Alloc_Count());  // the work arrays are given back
    EXPECT_EQ(3 + 1, Labels(cap.Bytes()));  // three values and one sign
    EXPECT_EQ(1, Count_Lines_Starting(cap.Bytes(), " 18 32 "));
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 210 \xAE+\xAF"));
    cap.Skip();
    Diagram down({3, 1, 2});
    Draw_GR_Ordinate_Diagram(&down.d);
    EXPECT_EQ(3 + 2, Labels(cap.Bytes()));  // marks at the first station and the middle one
    EXPECT_EQ(2, Count_Lines_Starting(cap.Bytes(), " 18 32 "));
}

TEST(GR_Ordinate, PositionsAndTexts)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100);
    Diagram d({12, 12});
    d.d.stations[1] = 50;  // beyond the base line: drawn at point 2
    d.d.decimals = 0;
    d.d.sign_flag = 0;
    Draw_GR_Ordinate_Diagram(&d.d);
    const std::string bytes = cap.Bytes();
    // Sign flag 0: positive ordinates to the left of the direction, here upwards.
    EXPECT_NE(std::string::npos, bytes.find(" 1  10.000000 0.000000 10.000000 12.000000\n"));
    EXPECT_NE(std::string::npos, bytes.find(" 9 10.000000 12.300000 10.000000 12.300000 210 \xAE" "12\xAF\n"));
    // The dashed reference line 0.1 beside the base line.
    EXPECT_NE(std::string::npos, bytes.find(" 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n"));
}

TEST(GR_Ordinate, TooShortOnPaperDrawsNothing)
{
    GR_Capture cap;
    cap.Window(0, 0, 100, 100, 0.01, 0.01);
    Diagram d({1, 2});
    d.d.x2 = 5;  // 0.05 paper cm
    Draw_GR_Ordinate_Diagram(&d.d);
    EXPECT_EQ("", cap.Bytes());
}
