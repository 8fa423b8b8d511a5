// The beam, plate and bolt stages as the screen joint drawing runs them from its entry, for a
// typed beam-to-column joint with an end plate at a given scale.
#include "screen_stage_fixture.h"

namespace {

using Stages_Entry = Stage_Test;

// Given scale 0.5 in the area (200, 100)-(580, 380): the reference line 10 px inside, so the
// side's origin is (210, 110). End plate from x 210 to 210 + R(10) = 220, y from 110 - R(25) = 85
// to 85 + R(150) = 235; bolt rows at 110 - 25 + R(40) = 125 and 125 + R(70) = 195 from the end
// plate's face 220 to the column flange's inner face 210 - R(8) = 202; the beam starts at 220 with
// its upper flange from y 110 to 115 and its lower flange from 205 to 210.
TEST_F(Stages_Entry, TypedEndPlateJointThroughTheEntry)
{
    Set_Screen_Sketch_Mode(1, 0);
    EXPECT_EQ(Draw_Joint_Sketch_Screen(200, 100, 580, 380, 0.5, &g), 280);
    const int grey_violet = Nearest_Color_Index(192, 192, 214), blue_grey = Nearest_Color_Index(196, 196, 255);
    const int pale_green = Nearest_Color_Index(219, 232, 219), black = Nearest_Color_Index(0, 0, 0);
    EXPECT_TRUE(Is(215, 150, grey_violet));
    EXPECT_TRUE(Is(215, 85, black));
    EXPECT_TRUE(Is(215, 235, black));
    EXPECT_TRUE(Is(206, 125, pale_green));
    EXPECT_TRUE(Is(206, 195, pale_green));
    EXPECT_TRUE(Is(300, 112, blue_grey));
    EXPECT_TRUE(Is(300, 207, blue_grey));
    Set_Screen_Sketch_Mode(0, 0);
}

}  // namespace
