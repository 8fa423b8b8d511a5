// The result table's equilibrium of the member-end forces about the joint node: sums closed by
// hand for an inclined beam at a column and for a column head whose cuts lie at the head's
// inclination, in every sign convention of the load kinds; the rows and the joints that get no table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/oli_marks.h"
#include "joint/joint_geometry.h"
#include "proof/result_table.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// I-section of height h with its centroid at mid-height.
void Set_Section(Profile_Record* p, double h)
{
    p->H = h;
    p->Z_S = h / 2;
}

// Beam-to-column joint, right side only: IPE 300 (h 300, z_s 150) rising away from the column by
// 10°, end plate t_p = 20 mm, on a column of h_c = 300 (z_c = 150) with its cuts d_st = 300 apart;
// the equilibrium output on.
void Make_Inclined_Beam_Joint(Joint_Record* j)
{
    Joint_Geometry_Record& g = j->geometry;
    g.config = JOINT_BEAM_TO_COLUMN;
    g.sides = JOINT_SIDE_RIGHT;
    Set_Section(&g.column.profile, 300);
    g.column.stiffener_spacing = 300;
    Joint_Side_Record& s = g.side[0];
    Set_Section(&s.beam, 300);
    s.beam_inclined = 1;
    s.beam_angle = s.haunch_angle = s.joint_angle = 10;
    s.joint_type = JOINT_END_PLATE;
    s.end_plate.T = 20;
    j->result_table_mode = 1;
}

// Column head, variant 1, both sides: two horizontal IPE 300 on end plates (t_p 20), the left one's
// top edge Δ = 50 mm lower, on a column of h_c = 300 (z_c = 150) with its cuts d_st = 300 apart.
void Make_Column_Head(Joint_Record* j)
{
    Joint_Geometry_Record& g = j->geometry;
    g.config = JOINT_COLUMN_HEAD;
    g.variant = 1;
    g.sides = JOINT_SIDES_BOTH;
    g.side_offset = 50;
    Set_Section(&g.column.profile, 300);
    g.column.stiffener_spacing = 300;
    for (Joint_Side_Record& s : g.side) {
        Set_Section(&s.beam, 300);
        s.joint_type = JOINT_END_PLATE;
        s.end_plate.T = 20;
    }
    j->result_table_mode = 1;
}

// N, M, V (kN, kNm) of the four member ends b, b2, c, c2 into case k.
void Set_Case(Joint_Record* j, int k, std::initializer_list<double> values)
{
    double* v = Get_Active_Load_Cases(&j->load_cases)[k].values;
    int i = 0;
    for (double x : values) {
        v[i] = x * (i % 3 == 1 ? kNm : kN);
        ++i;
    }
}

std::string Table_Of(Proof_Joint& p)
{
    Restart_OLI_Writer();
    List_Capture list;
    Print_Result_Table(&p.j, list.file);
    return list.Text();
}

}  // namespace

// The inclined beam by hand (EC 3-1-8 convention: N compression, M tension at the top):
//   r = z_s / cos 10° = 152.314 mm (member axis distance), the beam's system line at the column face
//   e_3 = d_st - r - t_p tan 10° = 300 - 152.314 - 3.527 = 144.159 mm above the lower cut, the node
//   e_2 = e_3 - e_1 tan 10° = 144.159 - 150 * 0.17633 = 117.710 mm above it (e_1 = h_c - z_c = 150).
//   Beam: N_b = 50 kN, V_b = 100 kN, M_b = 80 kNm on its axis, turned to the column face:
//   N_d = 50 cos 10° - 100 sin 10° = 31.8756 kN, V_d = 50 sin 10° + 100 cos 10° = 107.1632 kN.
//   The column below balances it: N_c = V_d = 107.1632 kN, V_c = N_d = 31.8756 kN and, about the
//   node, M_c = M_b + e_1 V_d - (e_1 tan 10°) N_d - e_2 V_c
//             = 80 + 150 * 107.1632e-3 - 26.449 * 31.8756e-3 - 117.710 * 31.8756e-3 = 91.4793 kNm.
//   As node forces (at the node): M_j,b = M_b + e_1 V_b / cos 10° = 80 + 15.2314 = 95.2314 kNm and
//   M_j,c = M_c + e_2 V_c = 91.4793 + 3.7521 = 95.2314 kNm. Statics negates N and M everywhere and V
//   of the left beam and the column below.
TEST(ResultTable, InclinedBeamClosesWithItsAxisDistanceInEveryConvention)
{
    const struct {
        int kind;
        std::initializer_list<double> values;
    } cases[] = {
        {LOAD_KIND_SECTION, {50, 80, 100, 0, 0, 0, 107.1632, 91.4793, 31.8756, 0, 0, 0}},
        {LOAD_KIND_SECTION_STATICS, {-50, -80, 100, 0, 0, 0, -107.1632, -91.4793, -31.8756, 0, 0, 0}},
        {LOAD_KIND_NODE, {-50, -95.2314, 100, 0, 0, 0, -107.1632, -95.2314, -31.8756, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Proof_Joint p(1);
        Make_Inclined_Beam_Joint(&p.j);
        p.j.load_cases.kind = c.kind;
        Set_Case(&p.j, 0, c.values);
        double sums[3];
        Calc_Node_Equilibrium(&p.j, 0, sums);
        EXPECT_NEAR(sums[0], 0.0, 0.5) << c.kind;
        EXPECT_NEAR(sums[1], 0.0, 0.5) << c.kind;
        EXPECT_NEAR(sums[2], 0.0, 100.0) << c.kind;
    }
    // Without the column's moment the node keeps M_c: ΣM = -91.479 kNm, the forces still balance.
    Proof_Joint p(1);
    Make_Inclined_Beam_Joint(&p.j);
    Set_Case(&p.j, 0, {50, 80, 100, 0, 0, 0, 107.1632, 0, 31.8756, 0, 0, 0});
    double sums[3];
    Calc_Node_Equilibrium(&p.j, 0, sums);
    EXPECT_NEAR(sums[2], -91.4793 * kNm, 100.0);
}

// The column head by hand: α_c = atan(Δ / h_c) = atan(50 / 300) = 9.4623° (sin 0.164399, cos
// 0.986394); the left beam's system line meets the column axis Δ = 50 mm below the node (axis
// offset (Δ + z_s) - z_s), the right one's end stands at (150, 0), the left one's at (-150, -50).
// Forces perpendicular to the connection planes: right N_d = 30 kN, V_d = 100 kN, M_d = 60 kNm;
// left N_d2 = 30 kN, V_d2 = 80 kN, M_d2 = 40 kNm. The column's cut at the head's inclination carries
// N_c normal to it and V_c along it: ΣV = 0 and ΣH = 0 give N_c = 180 cos α_c = 177.5509 kN and
// V_c = 180 sin α_c = 29.5918 kN (their resultant is 180 kN straight up, through the column axis);
// about the node ΣM = -60 - 150 * 0.100 + 40 + 150 * 0.080 + 50 * 0.030 + M_c = 0: M_c = 21.5 kNm.
TEST(ResultTable, ColumnHeadClosesAtTheHeadsInclinationAndTheAxisOffset)
{
    Proof_Joint p(1);
    Make_Column_Head(&p.j);
    ASSERT_NEAR(Calc_Column_Head_Angle(&p.j.geometry, 0), std::atan(50.0 / 300.0), 1e-12);
    ASSERT_NEAR(Calc_Beam_Axis_Offset(&p.j.geometry), 50.0, 1e-9);
    p.j.load_cases.kind = LOAD_KIND_PLANE;
    Set_Case(&p.j, 0, {30, 60, 100, 30, 40, 80, 177.5509, 21.5, 29.5918, 0, 0, 0});
    double sums[3];
    Calc_Node_Equilibrium(&p.j, 0, sums);
    EXPECT_NEAR(sums[0], 0.0, 0.5);
    EXPECT_NEAR(sums[1], 0.0, 0.5);
    EXPECT_NEAR(sums[2], 0.0, 100.0);
    // The left beam's normal force on its line 50 mm below the node: without it ΣH = +30 kN and
    // ΣM = -50 * 0.030 = -1.5 kNm.
    Set_Case(&p.j, 0, {30, 60, 100, 0, 40, 80, 177.5509, 21.5, 29.5918, 0, 0, 0});
    Calc_Node_Equilibrium(&p.j, 0, sums);
    EXPECT_NEAR(sums[0], -30 * kN, 0.5);
    EXPECT_NEAR(sums[2], -1.5 * kNm, 100.0);
}

// One row per case: the magnitudes of ΣH, ΣV (kN) and ΣM (kNm), "ok" within 1 kN and 1 kNm, the blue
// "!!" beyond; with one side the table holds the equilibrium alone.
TEST(ResultTable, RowsGiveTheSumsAndTheirVerdict)
{
    Proof_Joint p(2);
    Make_Inclined_Beam_Joint(&p.j);
    Set_Case(&p.j, 0, {50, 80, 100, 0, 0, 0, 107.1632, 91.4793, 31.8756, 0, 0, 0});
    Set_Case(&p.j, 1, {50, 80, 100, 0, 0, 0, 107.1632, 0, 31.8756, 0, 0, 0});
    const std::string text = Table_Of(p);
    const std::string expected = std::string("#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 4.5 4.5 4.5\n") +
                                 "            Gleichgewicht  \n"
                                 " Lk      \xB2H      \xB2V      \xB2M\n"
                                 " --      kN      kN      kNm              \n"
                                 " 1      0.00    0.00    0.00  " + Get_OLI_Mark_Ok() + " \n"
                                 " 2      0.00    0.00   91.48  " + Get_OLI_Mark_Blue_Alert() + " \n"
                                 "#END_OF_TEXT\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("Gleichgewichtstoleranzen 1 kN / 1 kNm"), std::string::npos) << text;
}

TEST(ResultTable, JointsWithoutTheTableLeaveTheListUnchanged)
{
    const struct {
        const char* what;
        int config, result_table_mode, column_end;
    } cases[] = {
        {"one side, equilibrium output off", JOINT_BEAM_TO_COLUMN, 0, 0},
        {"one side, column-end option on", JOINT_BEAM_TO_COLUMN, 1, 1},
        {"beam splice", JOINT_BEAM_SPLICE, 1, 0},
        {"frame corner", JOINT_FRAME_CORNER, 1, 0},
    };
    for (const auto& c : cases) {
        Proof_Joint p(1);
        Make_Inclined_Beam_Joint(&p.j);
        p.j.geometry.config = c.config;
        p.j.result_table_mode = c.result_table_mode;
        p.j.aux_switch_b = c.column_end;
        Set_Case(&p.j, 0, {50, 80, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(Table_Of(p), "") << c.what;
    }
}
