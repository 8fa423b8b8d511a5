// The bar-area picker in scripted sessions on a 640 × 480 screen: the sheet centred at first
// ((211, 75) to (428, 404)), counts stepped with the field arrows, the areas and the total
// against hand values, the place and the counts kept for the next opening.
#include "toolkit/bar_rules.h"
#include "gui/px.h"
#include "support/golden.h"
#include "../widgets/sheet_script.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <string>

namespace {

struct Picker_Session {
    explicit Picker_Session(const std::string &script)
    {
        Start_Sheet_Script(script);
        Undefine_Prop_Sheet();
    }
    ~Picker_Session() { End_Sheet_Script(); }
};

void Forget_Picker(void)
{
    for (double &c : Bar_Counts)
        c = 0.0;
    Bar_Picker_Centre = {0, 0, 0};
}

// The upper step arrow of row i's count field (the field from y 75 + 42 + 25 i, 18 high).
std::string Step_Up(int row, int times, int dx = 0, int dy = 0)
{
    std::string s;
    for (int k = 0; k < times; ++k)
        s += "click " + std::to_string(253 + dx) + " " + std::to_string(75 + 45 + 25 * row + dy) + "\n";
    return s;
}

} // namespace

// First opening: every count 0, every line and the total 0.00 cm²; "abbrechen" gives −1.
TEST(BarPicker, FirstOpeningShowsZeros)
{
    Forget_Picker();
    Picker_Session s("screenshot picker_first_shot\nclick 239 386\n");
    EXPECT_DOUBLE_EQ(Pick_Bar_Area(), -1.0);
    EXPECT_EQ(Bar_Picker_Centre.x, 320);
    EXPECT_EQ(Bar_Picker_Centre.y, 240);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("picker_first_shot.png"), "picker_first"));
}

// 2 Ø12 and 3 Ø20: 2·π/4·1.44 cm² = 2.26 cm², 3·π/4·4 cm² = 9.42 cm², in m² rounded to 6 decimals
// 0.000226 + 0.000942 = 0.001168 (11.68 cm²), which "übernehmen" returns.
TEST(BarPicker, CountsGiveTheAreasAndTheTotal)
{
    Forget_Picker();
    Picker_Session s(Step_Up(3, 2) + Step_Up(6, 3) + "screenshot picker_counts_shot\nclick 406 387\n");
    EXPECT_NEAR(Pick_Bar_Area(), 0.001168, 1e-12);
    EXPECT_DOUBLE_EQ(Bar_Counts[3], 2.0);
    EXPECT_DOUBLE_EQ(Bar_Counts[6], 3.0);
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("picker_counts_shot.png"), "picker_counts"));
}

// A count of 99 stays 99 (the step's maximum); a cancelled opening keeps its counts; a sheet moved
// by 50, 50 reopens there, where its buttons now are.
TEST(BarPicker, CountsAndPlaceAreKept)
{
    Forget_Picker();
    Bar_Counts[0] = 98.0;
    {
        Picker_Session s(Step_Up(0, 2) + Step_Up(8, 1) + "drag 300 85 350 135\nclick 289 436\n");
        EXPECT_DOUBLE_EQ(Pick_Bar_Area(), -1.0);
    }
    EXPECT_DOUBLE_EQ(Bar_Counts[0], 99.0);
    EXPECT_DOUBLE_EQ(Bar_Counts[8], 1.0);
    EXPECT_EQ(Bar_Picker_Centre.x, 370);
    EXPECT_EQ(Bar_Picker_Centre.y, 290);
    // 99 Ø6: 99·2.827433e-5 = 2.799159e-3 → 0.002799; 1 Ø28: 6.157522e-4 → 0.000616.
    Picker_Session s("click 456 437\n");
    EXPECT_NEAR(Pick_Bar_Area(), 0.002799 + 0.000616, 1e-12);
}
