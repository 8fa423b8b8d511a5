// Weld detail views: fillet sections of a T-joint, flat weld angles, in-line butt joints.
#include <gtest/gtest.h>

#include "../graphics/gr_capture.h"
#include "fastener/weld.h"
#include "graphics/plot_palette.h"
#include "sketch/weld_detail.h"

namespace {

Weld_Record Fillet(double a, double angle)
{
    Weld_Record w{};
    w.Type = WELD_FILLET;
    w.A = a;
    w.Angle = angle;
    return w;
}

}  // namespace

TEST(Weld_Detail, RightAngleFilletLegsAreThroatTimesRootTwo)
{
    Init_Plot_Palette();
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    const Weld_Record w = Fillet(5, 90);
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &w, 1, 0, 10);
    // Left section of a 10 mm plate at x0 = 0: legs a / cos 45deg = 7.071 from (-5, 0).
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 18 3 -5.000000 -7.071068 -12.071068 0.000000 -5.000000 0.000000"))
        << cap.Bytes();
}

TEST(Weld_Detail, FlatWeldAnglesDrawNoJointInsteadOfDividingByZero)
{
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    for (double angle : {180.0, 179.8, 0.2}) {
        const Weld_Record w = Fillet(5, angle);
        Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &w, 0, 0, 10);
        EXPECT_EQ(" 4 2\n 4 1\n", cap.Bytes()) << angle;
        EXPECT_EQ(std::string::npos, cap.Bytes().find("nan"));
        cap.Skip();
    }
    const Weld_Record w = Fillet(5, 120);
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &w, 0, 0, 10);
    EXPECT_EQ(2, Count_Lines_Starting(cap.Bytes(), " 18 3"));
    EXPECT_EQ(std::string::npos, cap.Bytes().find("nan"));
}

TEST(Weld_Detail, InLineFullPenetrationButtWeld)
{
    GR_Capture cap;
    cap.Window(-100, 100, 100, -100);
    Weld_Record w{};
    w.Type = WELD_BUTT;
    w.Angle = 0;
    w.A = 10;
    w.Full_Penetration = 1;
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &w, 0, 0, 10);
    // Depth t2/2 = 5 from both faces, turned a quarter: two triangles, no leg dimensions.
    EXPECT_EQ(2, Count_Lines_Starting(cap.Bytes(), " 18 3"));
    EXPECT_EQ(0, Count_Lines_Starting(cap.Bytes(), " 30"));
}
