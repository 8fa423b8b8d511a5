// Names of the basic components, class texts and the "no plate" thickness test.
#include <gtest/gtest.h>

#include <string>

#include "component/component_names.h"

// All seven names are compared through the returned pointer. Because Get_GK_Name reuses its
// buffer, a caller must use or copy a name before asking for the next one.
TEST(ComponentNames, LongAndShortFormsShareOneBuffer)
{
    const char* name = Get_GK_Name(7, 1);
    EXPECT_STREQ(name, "Trägerflansch und -steg mit Druck");
    Get_GK_Name(19, 0);
    EXPECT_STREQ(name, "Schweißnaht");  // the second call overwrote the first text
    EXPECT_STREQ(Get_GK_Name(1, 0), "Stützenstegfeld mit Schubbeanspruchung");
    EXPECT_STREQ(Get_GK_Name(4, 1), "Stützenflansch mit Biegung");
    EXPECT_STREQ(Get_GK_Name(9, 1), "Blech mit Zug, Druck oder Schub");
    EXPECT_STREQ(Get_GK_Name(15, 0), "Stirnblech mit thermischer Trennschicht");
    EXPECT_STREQ(Get_GK_Name(20, 1), "Gevouteter Träger mit Druck");
}

TEST(ComponentNames, UnknownNumbersAreNamedByNumber)
{
    EXPECT_STREQ(Get_GK_Name(13, 0), "Grundkomponente 13");
    EXPECT_STREQ(Get_GK_Name(0, 0), "Grundkomponente 0");
    // The cast wraps -3 to a huge unsigned value, yet the text expected is "-3": the fallback has
    // to format the number as signed.
    EXPECT_STREQ(Get_GK_Name(static_cast<unsigned int>(-3), 1), "Grundkomponente -3");
}

TEST(ComponentNames, ClassTexts)
{
    // The array counts from zero, so the text of class 1 stands at index 0 and that of class 4 at
    // index 3.
    EXPECT_STREQ(Section_Class_Texts[0], "plastische Momententragfähigkeit, plastische Rotationskapazität");
    EXPECT_STREQ(Section_Class_Texts[3], "örtliches Beulen vor Erreichen der Streckgrenze");
}

TEST(ComponentNames, SmallPositiveMarksAbsentPlates)
{
    // Both ends are excluded: 0.001 and 2.499 give 0, while 0.002 and 2.4989 just inside give 1.
    const struct {
        double t;
        int expected;
    } cases[] = {{0.0, 0}, {0.001, 0}, {0.002, 1}, {2.0, 1}, {2.4989, 1}, {2.499, 0}, {4.0, 0}, {-1.0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Is_Small_Positive(c.t), c.expected) << c.t;
}

TEST(ComponentNames, ElasticModulusOfRectangle)
{
    // W = b h²/6 = 100 * 10²/6 = 1666.67, so the width comes first; swapped arguments would give
    // 16666.67.
    EXPECT_NEAR(Calc_W_El_Rect(100, 10), 10000.0 / 6.0, 1e-9);
}
