// The on-screen joint drawing of a typed joint carries its catalogue row: the end plate's
// overhang, bolt rows and height in the elevation, and the edge distances, gauges and width
// across the plate in the end view, each at its row value times the scale.
#include "typv_fixture.h"

#include "app/typv_joint.h"
#include "graphics/plot_palette.h"
#include "joint/end_plate_layout.h"
#include "screen/screen_dims_fixture.h"
#include "screen/screen_end_view.h"

namespace {

class Screen_Chain_Rows : public TypV_Test {
protected:
    void TearDown() override
    {
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        Reset_Screen(1280, 1024);
        TypV_Test::TearDown();
    }
    Joint_Record joint{};
};

int R(double mm) { return Round_To_Int_Bias(0.5 * mm); }   // 0.5 px per mm

// Rows: 10049 IPE 300 flush plate (3 rows, two bolts), 10050 IPE 300 extended at the top,
// 11486 HEB 400 with four bolts a row. The frame is laid out by hand as in the screen tests
// (scale 0.5, connection face x 150, beam top y 60, end view from x 300, y2 = 499).
TEST_F(Screen_Chain_Rows, ChainsCarryTheRowsDimensions)
{
    for (int id : {10049, 10050, 11486}) {
        SCOPED_TRACE(id);
        Choose_Row(id);
        const TypV_IM_Row_Record r = record.row;
        ASSERT_EQ(Make_TypV_IM_Joint(&record, &joint), 0);
        const Joint_Geometry_Record* g = &joint.geometry;
        End_Plate_Layout e;
        ASSERT_TRUE(Get_End_Plate_Layout(g, 0, &e));
        EXPECT_DOUBLE_EQ(e.w, r.w);   // the gauge between the inner bolt columns
        Reset_Screen(600, 500);
        Screen_Frame f;
        Screen_Side side;
        Fill_Dims_Frame(g, &f, &side);
        f.x2 = 599;
        f.y2 = 499;
        Draw_Screen_Elevation_Dimensions(&f, &side, 1);
        Draw_Screen_End_View_Dimensions(&f, &side);
        // Elevation: u1 at x 180, rows at 220, hp at 260, from the plate's top y_u.
        const int y_u = 60 - R(r.u_1);
        EXPECT_TRUE(Has_Tick(180, y_u));
        EXPECT_TRUE(Has_Tick(180, 60));
        EXPECT_TRUE(Has_Tick(260, y_u + R(r.h_p)));
        int y = y_u + R(r.e_1);
        EXPECT_TRUE(Has_Tick(220, y));
        for (int i = 0; i < TYPV_IM_PITCHES && r.p_1[i] > 0.001; ++i) {
            y += R(r.p_1[i]);
            EXPECT_TRUE(Has_Tick(220, y)) << "pitch " << i;
        }
        // End view across the plate: e2, p2 with four bolts, and b_p along the bottom.
        const double b = std::max({g->side[0].beam.B_FO, g->side[0].beam.B_FU, r.b_p});
        const int x_l = 300 + Round_To_Int_Bias(0.25 * b) - R(0.5 * r.b_p);
        const int x_r = x_l + 2 * R(0.5 * r.b_p);
        const double e2 = (r.b_p - r.w) / 2 - r.p_2;
        // The plate's left edge carries e2 and b_p in one line; its right edge e2 and, unless a
        // pixel of rounding parts them, b_p.
        const int x_bp = x_l + R(r.b_p);
        EXPECT_TRUE(Has_Stop(x_l, 454, 494));
        EXPECT_TRUE(Has_Stop(x_r, 454, x_bp == x_r ? 494 : 474));
        if (x_bp != x_r) {
            EXPECT_TRUE(Has_Stop(x_bp, 474, 494));
        }
        EXPECT_TRUE(Has_Stop(x_l + R(e2), 454, 474));
        EXPECT_TRUE(Has_Stop(x_r - R(e2), 454, 474));
        if (r.p_2 > 0.001) {
            EXPECT_TRUE(Has_Stop(x_l + R(e2) + R(r.p_2), 454, 474));
            EXPECT_TRUE(Has_Stop(x_r - R(e2) - R(r.p_2), 454, 474));
        }
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        joint = Joint_Record{};
    }
}

}  // namespace
