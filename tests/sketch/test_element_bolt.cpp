// Bolt element views: the rivet's shank in side view is a filled polygon outlined in black, as
// every filled shape of the element views is, not a bare filled box.
#include <gtest/gtest.h>

#include "sketch_test_util.h"

#include <string>

#include "../graphics/gr_capture.h"
#include "fastener/bolt.h"
#include "sketch/element_bolt.h"

// A rivet with hole d0 = 22 at x = 100 through a head-side layer p1 = 10 above y = 50 and a
// nut-side layer p2 = 12 below it (no middle layer), in a window of 1 cm per mm: the shank is
// the rectangle x = 100 -+ 11 = 89 .. 111 from y - p1 = 40 to y + p2 = 62. It is filled as the
// polygon (89, 40), (89, 62), (111, 62), (111, 40) and then outlined over the same points, so its
// two ends across the shank are drawn as well; no box (opcode 24) is written.
TEST(ElementBolt, RivetShankIsAnOutlinedPolygon)
{
    GR_Capture capture;
    capture.Window(0, 100, 200, 0);
    Bolt_Record rivet{};
    rivet.Kind = BOLT_KIND_RIVET;
    rivet.Hole_D = 22;
    Set_Bolt_Label_Flag(1);
    Draw_Element_Bolt_Side(nullptr, 100, 100, 50, &rivet, 10, 12, 0, 0, 0);
    const std::string bytes = capture.Bytes();
    EXPECT_EQ(0, Count_Lines_Starting(bytes, " 24 "));
    const size_t fill = bytes.find(" 18 4 89.000000 40.000000 89.000000 62.000000 111.000000 62.000000 "
                                   "111.000000 40.000000");
    ASSERT_NE(std::string::npos, fill) << bytes;
    // In the steel's pattern 34.
    EXPECT_NE(std::string::npos, bytes.rfind(" 20  34", fill));
    for (const char* edge : {" 1  89.000000 40.000000 89.000000 62.000000\n",
                             " 1  89.000000 62.000000 111.000000 62.000000\n",
                             " 1  111.000000 62.000000 111.000000 40.000000\n",
                             " 1  89.000000 40.000000 111.000000 40.000000\n"})
        EXPECT_NE(std::string::npos, bytes.find(edge, fill)) << edge;
}
