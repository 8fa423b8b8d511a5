// Screen preview of imported sections on the screen canvas: plate strips of a thin-walled section,
// contour and hole of a thick-walled one, the kind filter and the clip.
#include <gtest/gtest.h>

#include <string>

#include "material/qimport.h"
#include "gui/px.h"
#include "render/canvas.h"
#include "render/palette.h"

namespace {

std::uint32_t RGB_Of(int r, int g, int b) { return Palette_RGB(Nearest_Color_Index(r, g, b)); }

QImport_Section_Record* Entry_With(const std::string& text, int kind) {
  QImport_Section_Record* e = New_QImport_Section();
  e->Kind = kind;
  EXPECT_EQ(Set_QImport_Section_Text(e, text.data(), int(text.size())), 1);
  return e;
}

class QImport_Preview_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Free_All_QImport_Sections();
    Reset_Screen(120, 120);
  }
  void TearDown() override { Free_All_QImport_Sections(); }
  std::uint32_t At(int x, int y) { return Screen_Canvas().pixel(x, y); }
};

// Rectangle (10, 10)-(110, 110) without margin: scale 100 px, origin at (60, 60). A strip along y
// from -1 to 1, 0.2 thick, covers the rows 50 to 70 and is cut at the rectangle.
TEST_F(QImport_Preview_Test, PlateStripsFilledOutlinedAndClipped) {
  QImport_Section_Record* e = Entry_With("\nPICTURE 1\n-1 0 1 0 0.2\n", 1);
  int before[4], after[4];
  pxQVwp(&before[0], &before[1], &before[2], &before[3]);
  ASSERT_EQ(Draw_QImport_Preview(e, 10, 10, 110, 110, 0, 3), 1);
  EXPECT_EQ(At(60, 60), RGB_Of(128, 192, 192));
  EXPECT_EQ(At(60, 50), RGB_Of(64, 96, 128));
  EXPECT_EQ(At(60, 70), RGB_Of(64, 96, 128));
  EXPECT_EQ(At(60, 30), RGB_Of(255, 251, 240));
  EXPECT_EQ(At(5, 60), 0xFFFFFFu);  // outside the rectangle: untouched
  EXPECT_EQ(At(115, 60), 0xFFFFFFu);
  pxQVwp(&after[0], &after[1], &after[2], &after[3]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]);
}

// Margin 10: inner area 80 px; the square ±0.4 spans ±32 px, its hole ±0.1 spans ±8 px.
TEST_F(QImport_Preview_Test, ContourWithHole) {
  QImport_Section_Record* e = Entry_With(
      "\nPICTURE 1\n4\n-0.4 -0.4\n0.4 -0.4\n0.4 0.4\n-0.4 0.4\n4\n-0.1 -0.1\n0.1 -0.1\n0.1 0.1\n-0.1 0.1\n", 2);
  ASSERT_EQ(Draw_QImport_Preview(e, 10, 10, 110, 110, 10, 2), 1);
  EXPECT_EQ(At(80, 60), RGB_Of(200, 200, 170));
  EXPECT_EQ(At(60, 60), RGB_Of(255, 251, 240));  // the hole
  EXPECT_EQ(At(20, 60), RGB_Of(255, 251, 240));  // outside the contour
  EXPECT_EQ(At(28, 60), RGB_Of(0, 0, 0));        // the contour's left edge
  EXPECT_EQ(At(52, 60), RGB_Of(0, 0, 0));        // the hole's left edge
}

TEST_F(QImport_Preview_Test, OnlyTheBackgroundWhenNothingIsDrawn) {
  QImport_Section_Record* thin = Entry_With("\nPICTURE 1\n-1 0 1 0 0.2\n", 1);
  QImport_Section_Record* bare = Entry_With("\nNODES 1\n1 0 0\n", 1);
  struct Case {
    const QImport_Section_Record* entry;
    int filter;
  } cases[] = {{thin, 2}, {bare, 3}, {nullptr, 3}};
  for (const Case& c : cases) {
    Reset_Screen(120, 120);
    EXPECT_EQ(Draw_QImport_Preview(c.entry, 10, 10, 110, 110, 0, c.filter), 0);
    EXPECT_EQ(At(60, 60), RGB_Of(255, 251, 240));
    EXPECT_EQ(At(5, 5), 0xFFFFFFu);
  }
}

}  // namespace
