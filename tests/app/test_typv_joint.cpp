// The general joint built from a catalogue row: plate, welds, bolt rows by arrangement code,
// the row count rule, column stiffeners, mirroring, the bolt size index and the grade of each part.
#include "typv_fixture.h"

#include <cstring>
#include <vector>

#include "app/typv_joint.h"
#include "material/profile.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "proof/neck_weld_proof.h"

namespace {
class Joint_Build : public TypV_Test {
protected:
    void TearDown() override
    {
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        TypV_Test::TearDown();
    }
    std::vector<int> Row_Bolts() const
    {
        const Joint_Side_Record &s = joint.geometry.side[0];
        return std::vector<int>(s.row_bolts, s.row_bolts + s.rows);
    }
    std::vector<int> Row_Flags() const
    {
        const Joint_Side_Record &s = joint.geometry.side[0];
        return std::vector<int>(s.row_flag, s.row_flag + s.rows);
    }
    Joint_Record joint{};
};

// Worked example IPE 300 / M20 / 10.9 / S235, flush plate (row 10049).
TEST_F(Joint_Build, FlushPlateOfIPE300)
{
    Choose_Row(10049);
    EXPECT_EQ(Make_TypV_IM_Joint(&record, &joint), 0);
    const Joint_Side_Record &s = joint.geometry.side[0];
    EXPECT_EQ(joint.geometry.config, 1);
    EXPECT_EQ(joint.geometry.sides, 0);
    EXPECT_EQ(s.joint_type, 1);
    EXPECT_NEAR(s.beam.H, 300, 1e-3);
    EXPECT_DOUBLE_EQ(s.end_plate.T, 20);
    EXPECT_DOUBLE_EQ(s.end_plate.B, 160);
    EXPECT_DOUBLE_EQ(s.end_plate_overhang_top, 10);
    EXPECT_NEAR(s.end_plate_overhang_bottom, 320 - 10 - 300, 1e-3);
    EXPECT_EQ(s.bolts_per_row, 2);
    EXPECT_EQ(s.rows, 3);
    EXPECT_DOUBLE_EQ(s.e2, 27.5);          // (160 - 105) / 2
    EXPECT_DOUBLE_EQ(s.e_top, 55);
    EXPECT_DOUBLE_EQ(s.row_pitch[0], 105);
    EXPECT_DOUBLE_EQ(s.row_pitch[1], 105);
    EXPECT_DOUBLE_EQ(s.weld_flange_top.A, 5);
    EXPECT_DOUBLE_EQ(s.weld_web.A, 4);
    EXPECT_DOUBLE_EQ(s.weld_flange_bottom.A, 5);
    EXPECT_EQ(Row_Bolts(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(joint.bolt.Size_Index, 6);
    EXPECT_EQ(joint.bolt.Class_Index, 6);
    EXPECT_EQ(joint.splice_shear_proof, 1);
    EXPECT_EQ(joint.component_mask, 0xC0EFF);
    EXPECT_EQ(joint.geometry.opt_check_bolt_distances, 2);
    EXPECT_EQ(joint.geometry.opt_mnv_interaction, 0);   // load kind 3
}

struct Arrangement_Case {
    int code, rows;
    double p_2;
    std::vector<int> bolts, flags;
};

TEST_F(Joint_Build, BoltsPerRowByArrangement)
{
    const Arrangement_Case cases[] = {
        {22, 5, 60, {4, 4, 2, 2, 2}, {0, 0, 1, 1, 1}},
        {20, 3, 60, {4, 2, 2}, {0, 1, 1}},
        {30, 5, 60, {4, 2, 2, 2, 4}, {0, 1, 1, 1, 0}},
        {31, 4, 60, {4, 4, 2, 4}, {0, 0, 1, 0}},
        {32, 6, 60, {4, 4, 2, 2, 4, 4}, {0, 0, 1, 1, 0, 0}},
        {12, 5, 0, {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}},
        {10, 3, 60, {4, 4, 4}, {0, 0, 0}},
    };
    Choose_Row(11486);   // HEB400 M24 with four bolts per row: inner gauge 90 on the plate of 300
    for (const Arrangement_Case &c : cases) {
        SCOPED_TRACE(c.code);
        record.row.code = c.code;
        record.row.p_2 = c.p_2;
        for (int i = 0; i < TYPV_IM_PITCHES; ++i) record.row.p_1[i] = i < c.rows - 1 ? 80 : 0;
        Init_Joint_Side(&joint.geometry.side[0]);
        Set_TypV_IM_Bolt_Rows(record.row, c.code, &joint.geometry.side[0]);
        EXPECT_EQ(Row_Bolts(), c.bolts);
        EXPECT_EQ(Row_Flags(), c.flags);
        const double e_2 = (300 - 90) / 2.0 - c.p_2;
        EXPECT_DOUBLE_EQ(joint.geometry.side[0].e2, e_2);
        EXPECT_DOUBLE_EQ(joint.geometry.side[0].w2, c.p_2);
        // The built joint keeps the bolts of each row through its data check.
        Make_TypV_IM_Joint(&record, &joint);
        EXPECT_EQ(Row_Bolts(), c.bolts);
    }
}

// The row count stops at the first zero pitch, as the pitch copy does.
TEST_F(Joint_Build, RowCountStopsAtTheFirstZeroPitch)
{
    Choose_Row(10049);
    record.row.p_1[0] = 80;
    record.row.p_1[1] = 0;
    record.row.p_1[2] = 90;
    Make_TypV_IM_Joint(&record, &joint);
    EXPECT_EQ(joint.geometry.side[0].rows, 2);
    EXPECT_DOUBLE_EQ(joint.geometry.side[0].row_pitch[0], 80);
    record.row.p_1[1] = 0.005;   // one threshold for count and copy: 80, 0.005, 90
    Init_Joint_Side(&joint.geometry.side[0]);
    Set_TypV_IM_Bolt_Rows(record.row, 0, &joint.geometry.side[0]);
    EXPECT_EQ(joint.geometry.side[0].rows, 4);
    EXPECT_DOUBLE_EQ(joint.geometry.side[0].row_pitch[1], 0.005);
    EXPECT_DOUBLE_EQ(joint.geometry.side[0].row_pitch[2], 90);
}

TEST_F(Joint_Build, MirroredRow)
{
    Choose_Row(10050);   // IPE300 extended at the top: pitches 75, 105, 105
    record.mirrored = 1;
    Make_TypV_IM_Joint(&record, &joint);
    const Joint_Side_Record &s = joint.geometry.side[0];
    EXPECT_DOUBLE_EQ(s.row_pitch[0], 105);
    EXPECT_DOUBLE_EQ(s.row_pitch[1], 105);
    EXPECT_DOUBLE_EQ(s.row_pitch[2], 75);
    EXPECT_DOUBLE_EQ(s.end_plate_overhang_bottom, 65);
    EXPECT_NEAR(s.end_plate_overhang_top, 375 - 65 - 300, 1e-3);
    // The former bottom end distance: 375 - 35 - 285 = 55.
    EXPECT_NEAR(s.e_top, 55, 1e-3);
    EXPECT_NEAR(s.e_bottom, 35, 1e-3);
}

TEST_F(Joint_Build, ColumnAndStiffeners)
{
    Choose_Row(10049);
    record.connection_type = 0;
    Set_Profile_By_Name(&record.column, "HE100B");
    record.stiffeners = 1;
    Make_TypV_IM_Joint(&record, &joint);
    const Joint_Column_Record &c = joint.geometry.column;
    EXPECT_EQ(std::string(c.profile.Name).substr(0, 7), "HE100B ");
    EXPECT_EQ(c.stiffeners, 1);
    EXPECT_NEAR(c.stiffener_plate.T, 10.7, 1e-3);
    EXPECT_DOUBLE_EQ(c.stiffener_weld_flange, 5);
    EXPECT_DOUBLE_EQ(c.stiffener_weld_web, 4);
    record.connection_type = 1;
    Make_TypV_IM_Joint(&record, &joint);
    EXPECT_NE(std::strstr(joint.geometry.column.profile.Name, "HE280A"), nullptr);
}

TEST_F(Joint_Build, BoltSizeIndexAndNoRow)
{
    EXPECT_EQ(Get_TypV_IM_Bolt_Size_Index("M12"), 4);
    EXPECT_EQ(Get_TypV_IM_Bolt_Size_Index("M27"), 9);
    EXPECT_EQ(Get_TypV_IM_Bolt_Size_Index("M36"), 11);
    EXPECT_EQ(Get_TypV_IM_Bolt_Size_Index("M8"), -1);
    EXPECT_EQ(Get_TypV_IM_Bolt_Size_Index(""), -1);
    EXPECT_EQ(Make_TypV_IM_Joint(&record, nullptr), 0);
    EXPECT_EQ(Make_TypV_IM_Joint(&record, &joint), 1);   // no row chosen
}

// f_y and f_u a part is computed with (N/mm²).
struct Strengths {
    double f_y, f_u;
};

struct Column_Grade_Case {
    const char *name;
    int joint_grade;          // 0 S235, 2 S355
    void (*set_column)(Profile_Record *column);
    bool own;                 // the column names a grade of its own
    Strengths column, stiffener;
};

void HEB400_S235(Profile_Record *c)
{
    Set_Profile_By_Name(c, "HEB400");
    c->Material.Grade_Index = 0;
}

void HEB400_S355(Profile_Record *c)
{
    Set_Profile_By_Name(c, "HEB400");
    c->Material.Grade_Index = 2;
}

// Row 27 of the grade table is a stainless grade that exists only with the engineer's values: an
// index of it without them names no grade.
void HEB400_No_Grade(Profile_Record *c)
{
    Set_Profile_By_Name(c, "HEB400");
    c->Material.Grade_Index = 27;
    c->Material.User_Values = 0;
}

void HEB400_User_Grade(Profile_Record *c)
{
    Set_Profile_By_Name(c, "HEB400");
    Material_Record &m = c->Material;
    m.User_Values = 1;
    m.Fy_40 = 300, m.Fu_40 = 440, m.Fy_80 = 280, m.Fu_80 = 420, m.Fy_Over_80 = 260, m.Fu_Over_80 = 400;
}

// A welded I 400 x 300 with 45 mm flanges: its thickest wall lies in the range 40 < t <= 80 mm.
void Welded_Thick_S235(Profile_Record *c)
{
    Init_Profile(c);
    c->Kind = 0;
    c->Shape_Type = 4;
    c->H = 400, c->B_FO = c->B_FU = 300, c->T_W = 20, c->T_FO = c->T_FU = 45;
    c->A_O = c->A_U = 8;
    Set_Material_Default(&c->Material);
    Check_Profile(c, nullptr, 0, "");
}

// Row 10062 (of S355: IPE 400, 20 mm end plate; of S235: IPE 330) with stiffeners of t_fb on
// columns of their own grade: the beam and the end plate take the joint's grade, the column the
// column's, its stiffeners (no grade of their own in the position) the weaker of the two, each for
// its thickness range (EN 1993-1-1 Table 3.1: S235 235/360 up to 40 mm, 215/360 above; S355
// 355/490); a column that names no grade takes the joint's.
TEST_F(Joint_Build, ColumnKeepsItsOwnGrade)
{
    const Strengths S235{235, 360}, S355{355, 490};
    const Column_Grade_Case cases[] = {
        {"S235 column, S355 joint", 2, HEB400_S235, true, S235, S235},
        {"S355 column, S355 joint", 2, HEB400_S355, true, S355, S355},
        {"S355 column, S235 joint", 0, HEB400_S355, true, S355, S235},
        {"no grade, S355 joint", 2, HEB400_No_Grade, false, S355, S355},
        {"user grade, S355 joint", 2, HEB400_User_Grade, true, {300, 440}, {300, 440}},
        {"45 mm flanges of S235, S355 joint", 2, Welded_Thick_S235, true, {215, 360}, S235},
    };
    for (const Column_Grade_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Choose_Row(10062, c.joint_grade, 5);
        record.connection_type = 0;
        record.stiffeners = 1;
        c.set_column(&record.column);
        Material_Record grade;
        EXPECT_EQ(Get_TypV_IM_Column_Grade(&record, &grade), c.own ? 1 : 0);
        ASSERT_EQ(Make_TypV_IM_Joint(&record, &joint), 0);
        const Strengths joint_grade = c.joint_grade == 2 ? S355 : S235;
        const Joint_Side_Record &s = joint.geometry.side[0];
        const Joint_Column_Record &col = joint.geometry.column;
        for (const Material_Record *m : {&s.beam.Material, &s.end_plate.Material}) {
            EXPECT_DOUBLE_EQ(m->Fy, joint_grade.f_y);
            EXPECT_DOUBLE_EQ(m->Fu, joint_grade.f_u);
        }
        EXPECT_DOUBLE_EQ(col.profile.Material.Fy, c.column.f_y);
        EXPECT_DOUBLE_EQ(col.profile.Material.Fu, c.column.f_u);
        EXPECT_NEAR(col.stiffener_plate.T, s.beam.T_FU, 1e-3);
        EXPECT_DOUBLE_EQ(col.stiffener_plate.Material.Fy, c.stiffener.f_y);
        EXPECT_DOUBLE_EQ(col.stiffener_plate.Material.Fu, c.stiffener.f_u);
        // One grade for every part stays the joint's common grade; else each part keeps its own.
        const bool one_grade = c.column.f_y == joint_grade.f_y && c.stiffener.f_y == joint_grade.f_y;
        EXPECT_EQ(joint.common_material, one_grade ? 1 : 0);
        EXPECT_EQ(joint.geometry.common_material_copy, joint.common_material);
        // The proof driver gives out the joint's grade again before it computes: the column keeps its own.
        Set_Joint_Standard_Options(&joint);
        EXPECT_DOUBLE_EQ(joint.geometry.column.profile.Material.Fy, c.column.f_y);
        EXPECT_DOUBLE_EQ(joint.geometry.column.stiffener_plate.Material.Fy, c.stiffener.f_y);
    }
}
}

// The throat a column's fillet neck welds start from when the column is made a welded one: at the
// joint the two welds carry the beam flange's force across their axis, as much as the web carries,
// q = t_w·f_y/gamma_M0, each half of it. By the directional method (EN 1993-1-8 4.5.3.2) a force
// q/2 across a 45° throat a gives sigma_perp = tau_perp = q/(2·√2·a), and (4.1),
// (sigma_perp² + 3·tau_perp²)^1/2 = q/(√2·a) <= f_u/(beta_w·gamma_M2), asks
// a >= t_w·f_y·beta_w·gamma_M2/(√2·f_u·gamma_M0) (gamma_M0 = 1.0, gamma_M2 = 1.25 of the German
// annex), rounded up to whole mm and at least 3 mm (4.5.2(2)):
// S235 (235/360, beta_w 0.8), t_w = 11 (HE 300 B): 11·235·0.8·1.25/(√2·360) = 5.08 → 6;
// S355 (355/490, beta_w 0.9), t_w = 11: 11·355·0.9·1.25/(√2·490) = 6.34 → 7; S235, t_w = 5:
// 2.31 → 3; S235 with a 45 mm web (215/360 above 40 mm): 45·215·0.8·1.25/(√2·360) = 19.004 → 20.
TEST_F(Joint_Build, NeckWeldStartsFromTheFlangeForceItCarriesAcross)
{
    const struct {
        int grade;
        double t_w, a;
    } cases[] = {{0, 11.0, 6.0}, {2, 11.0, 7.0}, {0, 5.0, 3.0}, {0, 45.0, 20.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t_w);
        Choose_Row(10049, c.grade, 6);
        record.connection_type = 0;
        Init_Profile(&record.column);
        record.column.Kind = 0;
        record.column.Shape_Type = 5;
        record.column.H = 300, record.column.B_FO = record.column.B_FU = 300, record.column.T_W = c.t_w;
        record.column.T_FO = record.column.T_FU = 19;
        record.column.Rolled = 0;
        record.column.Material.User_Values = 0;
        record.column.Material.Grade_Index = c.grade;
        EXPECT_TRUE(Has_Fillet_Neck_Welds(record.column));
        EXPECT_DOUBLE_EQ(Get_TypV_IM_Neck_Weld_Throat(&record), c.a);
    }
    record.column.Full_Pen_O = 2;
    EXPECT_FALSE(Has_Fillet_Neck_Welds(record.column));
}
