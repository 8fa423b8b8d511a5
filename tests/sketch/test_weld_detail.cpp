// Weld detail views: fillet sections of a T-joint, flat weld angles, in-line butt joints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../graphics/gr_capture.h"
#include "fastener/weld.h"
#include "graphics/gr_dimension.h"
#include "graphics/plot_palette.h"
#include "sketch/weld_detail.h"

namespace {

// The test window of the detail views, 200 mm square about the joint.
struct Detail_Capture : GR_Capture {
    Detail_Capture() { Window(-100, 100, 100, -100); }
};

// The plates of a joint at (0, 0), numbered 1 and 2, the dimensions at x = -60 (left in-line
// plate), y = -40 (right-angled standing plate) and x = 50.
void Draw_Plates(const Weld_Record& w, double t_f, double t1, double t2)
{
    Draw_Weld_Detail_Plates(nullptr, 10, 0, 0, &w, 0, t_f, t1, t2, 1, 2, -60, -40, 50);
}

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
    Detail_Capture cap;
    const Weld_Record w = Fillet(5, 90);
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &w, 1, 0, 10);
    // Left section of a 10 mm plate at x0 = 0: legs a / cos 45deg = 7.071 from (-5, 0).
    EXPECT_NE(std::string::npos, cap.Bytes().find(" 18 3 -5.000000 -7.071068 -12.071068 0.000000 -5.000000 0.000000"))
        << cap.Bytes();
}

TEST(Weld_Detail, FlatWeldAnglesDrawNoJointInsteadOfDividingByZero)
{
    Detail_Capture cap;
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
    Detail_Capture cap;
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

namespace {

// The bytes a dimension with these end points writes (mm of the test window, text 0.1).
std::string Dimension_Bytes(double x1, double y1, double x2, double y2, int mode)
{
    Detail_Capture cap;
    Draw_GR_Dimension(x1, y1, x2, y2, 0.1, mode);
    return cap.Bytes();
}

}  // namespace

TEST(Weld_Detail_Plates, RightAngledFilletJointPlatesAndDimensions)
{
    Init_Plot_Palette();
    const Weld_Record w = Fillet(5, 90);
    const std::string base_dim = Dimension_Bytes(50, 0, 50, 20, 2), web_dim = Dimension_Bytes(5, -40, -5, -40, 2);
    Detail_Capture cap;
    Draw_Plates(w, 0, 20, 10);
    const std::string b = cap.Bytes();
    // D' = 5 / cos 45deg = 7.07; the plates stand out by max(1.2 D', 1.5 x 20) = 30 from the
    // standing plate's faces at -5 and 5.
    EXPECT_NE(std::string::npos, b.find(" 18 4 -35.000000 0.000000 -35.000000 20.000000 35.000000 20.000000 "
                                        "35.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 4 -5.000000 0.000000 -5.000000 -30.000000 5.000000 -30.000000 "
                                        "5.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(base_dim)) << b;
    // Right angle: the thickness of the standing plate horizontally at y = -40, right to left.
    EXPECT_NE(std::string::npos, b.find(web_dim)) << b;
    EXPECT_EQ(0, b.find(" 4 2\n"));
    EXPECT_NE(std::string::npos, b.rfind(" 4 1\n"));
    EXPECT_EQ(2, Count_Lines_Starting(b, " 18 4"));  // no packing plate
}

TEST(Weld_Detail_Plates, PackingPlateThinOrThickAgainstTheWeldHeight)
{
    Init_Plot_Palette();
    const Weld_Record w = Fillet(5, 90);  // H' = 5 / cos 45deg x sin 90deg = 7.07
    const std::string packing_dim = Dimension_Bytes(50, -5, 50, 0, -2);
    Detail_Capture cap;
    Draw_Plates(w, 5, 20, 10);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 -5.000000 0.000000 -5.000000 -5.000000 5.000000 -5.000000 "
                                        "5.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(packing_dim)) << b;
    cap.Skip();
    // 10 > H': the packing plate reaches 2a = 10 beyond the standing plate, which stands out
    // 30 + 10 above it.
    Draw_Plates(w, 10, 20, 10);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 -15.000000 -10.000000 -15.000000 0.000000 15.000000 0.000000 "
                                        "15.000000 -10.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 4 -5.000000 -10.000000 -5.000000 -50.000000 5.000000 -50.000000 "
                                        "5.000000 -10.000000")) << b;
}

TEST(Weld_Detail_Plates, InclinedAndInLineJoints)
{
    Init_Plot_Palette();
    // Thickness across the inclined plate from three quarters of its right edge.
    const double Sx = -5 + 10 / std::sin(2 * M_PI / 3) + 0.75 * 30 / std::tan(2 * M_PI / 3), Sy = -22.5;
    EXPECT_NEAR(-6.443376, Sx, 1e-6);
    const std::string inclined_dim =
        Dimension_Bytes(Sx, Sy, Sx - 10 * std::sin(2 * M_PI / 3), Sy - 10 * std::cos(2 * M_PI / 3), 2);
    const std::string left_dim = Dimension_Bytes(-60, 0, -60, 20, 2), right_dim = Dimension_Bytes(50, 0, 50, 12, 2);
    Detail_Capture cap;
    // 60deg: footprint w = 10 / sin 120deg = 11.547; the plate leans by 30 x cot 120deg = -17.32.
    const Weld_Record w60 = Fillet(5, 60);
    Draw_Plates(w60, 0, 20, 10);
    std::string b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 -5.000000 0.000000 -22.320508 -30.000000 -10.773503 -30.000000 "
                                        "6.547005 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(inclined_dim)) << b;
    cap.Skip();
    // In line: both plates stand out 1.5 x 20 from the joint.
    Weld_Record butt = Fillet(5, 0);
    butt.Type = WELD_BUTT;
    Draw_Plates(butt, 0, 20, 12);
    b = cap.Bytes();
    EXPECT_NE(std::string::npos, b.find(" 18 4 -30.000000 0.000000 -30.000000 20.000000 0.000000 20.000000 "
                                        "0.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(" 18 4 0.000000 0.000000 0.000000 12.000000 30.000000 12.000000 "
                                        "30.000000 0.000000")) << b;
    EXPECT_NE(std::string::npos, b.find(left_dim)) << b;
    EXPECT_NE(std::string::npos, b.find(right_dim)) << b;
    cap.Skip();
    // A fillet weld at an angle below 0.1 has no plates to draw.
    const Weld_Record flat = Fillet(5, 0.05);
    Draw_Plates(flat, 0, 20, 12);
    EXPECT_EQ(" 4 2\n 4 1\n", cap.Bytes());
}

// A packing plate under a weld of no throat carries no packing-plate welds on either side: the
// four sections are the two fillets of leg 0 at the standing plate's feet.
TEST(Weld_Detail, NoPackingPlateWeldsWithoutAThroat)
{
    Init_Plot_Palette();
    Detail_Capture cap;
    const Weld_Record none = Fillet(0, 90);
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &none, 0, 5, 10);
    EXPECT_EQ(2, Count_Lines_Starting(cap.Bytes(), " 18 3")) << cap.Bytes();
    // With a = 5 the height on the standing plate is H = 5 / cos 45deg sin 90deg = 7.07 > 5: the
    // packing plate lies under the welds and carries none of its own.
    cap.Skip();
    const Weld_Record fillet = Fillet(5, 90);
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &fillet, 0, 5, 10);
    EXPECT_EQ(2, Count_Lines_Starting(cap.Bytes(), " 18 3")) << cap.Bytes();
    // A 10 mm packing plate is thicker: the welds sit on it and it is welded to the base plate
    // with sections of legs H placed 2a = 10 outside the standing plate, four in all.
    cap.Skip();
    Draw_Weld_Detail_Welds(nullptr, 10, 0, 0, &fillet, 0, 10, 10);
    EXPECT_EQ(4, Count_Lines_Starting(cap.Bytes(), " 18 3")) << cap.Bytes();
}
