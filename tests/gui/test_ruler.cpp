// The ruler of the GUI stand-in: bands on the edges asked for, marks at round world values found
// through the caller's transforms (mirrored ones too), numbered marks every fifth, nothing without
// a viewport or a transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/px.h"
#include "gui/ruler.h"
#include "gui/zeb.h"

namespace {

// 2 px per mm: world x 0 at column 100, world y 0 at row 50; x runs to the left when mirrored.
bool Mirrored = false;
int To_Column(float x) { return static_cast<int>(Mirrored ? 300 - 2 * x : 100 + 2 * x); }
int To_Row(float y) { return static_cast<int>(50 + 2 * y); }
float From_Column(int c) { return Mirrored ? (300 - c) / 2.0f : (c - 100) / 2.0f; }
float From_Row(int r) { return (r - 50) / 2.0f; }

constexpr std::uint32_t GROUND = 0xEDE4CB, MARKS = 0xA88939;

class Ruler : public ::testing::Test {
protected:
    int ground = 0, marks = 0;
    void SetUp() override
    {
        Reset_Screen(400, 300);
        Init_RFont();
        Reset_Lineal();
        Mirrored = false;
        ground = Nearest_RGB_Color(0xED, 0xE4, 0xCB);
        marks = Nearest_RGB_Color(0xA8, 0x89, 0x39);
    }
    void TearDown() override
    {
        Reset_Lineal();
        Reset_Screen(1280, 1024);
    }
    // The viewport (80, 30)-(320, 270) with bands 17 px wide and small marks 4 px long.
    void Set_All(int edges)
    {
        Set_Lineal_Type(edges);
        Set_Lineal_Color(ground, marks, 4);
        Set_Lineal_Viewport(17, 80, 30, 320, 270);
        Set_Lineal_Transform(To_Column, To_Row, From_Column, From_Row);
    }
    static std::uint32_t At(int x, int y) { return Screen_Canvas().pixel(x, y); }
    // The columns of the top band's row y painted in the marks' colour between x1 and x2.
    // The width of the number's ink in the top band within 15 px of a column.
    static int Number_Width(int at)
    {
        int left = 1 << 20, right = -1;
        for (int y = 31; y <= 37; ++y)
            for (int x = at - 15; x <= at + 15; ++x)
                if (At(x, y) != GROUND && At(x, y) != 0xFFFFFFu) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right < 0 ? 0 : right - left + 1;
    }
    static std::vector<int> Mark_Columns(int y, int x1, int x2)
    {
        std::vector<int> at;
        for (int x = x1; x <= x2; ++x)
            if (At(x, y) == MARKS) at.push_back(x);
        return at;
    }
};

// The top band alone runs over the whole 240 px, world -10 to 110 mm: a numbered mark every
// 50 px would be 25 mm, rounded to 50 mm; small marks every 10 mm = 20 px. The marks stand on the
// band's inner edge (row 46), 8 px long at 0, 50 and 100 mm, 4 px at the others; the ends of the
// band (-10 and 110 mm) carry none.
TEST_F(Ruler, MarksAtRoundValuesAlongTheTopBand)
{
    Set_All(1);
    Draw_Lineal();
    EXPECT_EQ(At(110, 40), GROUND);   // between the marks, above their ends
    EXPECT_EQ(At(150, 38), GROUND);
    const std::vector<int> all = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300};
    EXPECT_EQ(Mark_Columns(43, 81, 319), all);
    EXPECT_EQ(Mark_Columns(40, 81, 319), std::vector<int>({100, 200, 300}));
    // The frame in the marks' colour, no band on the other edges.
    EXPECT_EQ(At(90, 30), MARKS);
    EXPECT_EQ(At(320, 40), MARKS);
    EXPECT_EQ(At(85, 150), 0xFFFFFFu);
    EXPECT_EQ(At(150, 265), 0xFFFFFFu);
    EXPECT_GT(Number_Width(300), Number_Width(100));
    EXPECT_GT(Number_Width(100), 0);
}

// A mirrored transform: world 0 at column 300, 50 mm at 200 and 100 mm at 100.
TEST_F(Ruler, MirroredTransform)
{
    Mirrored = true;
    Set_All(1);
    Draw_Lineal();
    EXPECT_EQ(Mark_Columns(40, 81, 319), std::vector<int>({100, 200, 300}));
    EXPECT_EQ(Mark_Columns(43, 81, 319).size(), 11u);
    // "100" at the left, "0" at the right.
    EXPECT_GT(Number_Width(100), Number_Width(300));
    EXPECT_GT(Number_Width(300), 0);
}

// The left band (x 80 to 96) is marked in the world's y: row 50 + 2 y, marks on its inner edge
// x = 96; the four bands leave the sketch's rectangle inside them white.
TEST_F(Ruler, FourBands)
{
    Set_All(15);
    Draw_Lineal();
    for (int row : {50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250})
        EXPECT_EQ(At(94, row), MARKS) << row;
    EXPECT_EQ(At(94, 60), GROUND);
    EXPECT_EQ(At(90, 150), MARKS);   // 50 mm is numbered: its mark is 8 px long
    EXPECT_EQ(At(90, 130), GROUND);
    // Right and bottom bands carry their marks on their inner edges too.
    EXPECT_EQ(At(305, 150), MARKS);
    EXPECT_EQ(At(200, 255), MARKS);
    EXPECT_EQ(At(200, 150), 0xFFFFFFu);
}

TEST_F(Ruler, NothingWithoutViewportOrTransform)
{
    Set_Lineal_Type(15);
    Set_Lineal_Color(ground, marks, 4);
    Set_Lineal_Transform(To_Column, To_Row, From_Column, From_Row);
    Draw_Lineal();
    Reset_Lineal();
    Set_Lineal_Type(15);
    Set_Lineal_Viewport(17, 80, 30, 320, 270);
    Draw_Lineal();
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3) ASSERT_EQ(At(x, y), 0xFFFFFFu) << x << " " << y;
}

// The numbers: "0" and "50" above the numbered marks of the top band, in the marks' colour.
TEST_F(Ruler, NumbersOverTheNumberedMarks)
{
    Set_All(1);
    Draw_Lineal();
    auto inked = [](int x1, int x2) {
        int n = 0;
        for (int y = 31; y <= 37; ++y)
            for (int x = x1; x <= x2; ++x) n += At(x, y) != GROUND && At(x, y) != 0xFFFFFFu ? 1 : 0;
        return n;
    };
    EXPECT_GT(inked(96, 104), 0);    // "0"
    EXPECT_GT(inked(192, 208), 0);   // "50"
    EXPECT_EQ(inked(140, 160), 0);   // no number at a small mark
}

}  // namespace
