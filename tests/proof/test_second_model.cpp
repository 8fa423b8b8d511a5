// The second computation model of frame corners: which corners get one, the derived beam splice
// and column splice, their forces per case, the merge into the joint model and the column
// splice's results taken over by the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "joint/joint_datacheck.h"
#include "joint/load_cases.h"
#include "proof/second_model.h"
#include "proof_fixtures.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// A frame corner of the default geometry (HE 280 A beam and column, right side only).
struct Corner {
    Proof_Joint p;
    Joint_Record second{};
    Corner(int variant, int joint_type) : p(2)
    {
        Joint_Record& j = p.j;
        Set_Joint_Geometry_Defaults(&j.geometry);
        j.geometry.config = JOINT_FRAME_CORNER;
        j.geometry.variant = variant;
        j.geometry.sides = JOINT_SIDE_RIGHT;
        j.geometry.side[0].joint_type = joint_type;
        std::snprintf(j.load_cases.section_cases[1].label, LOAD_CASE_LABEL_SIZE, "Wind");
        j.load_cases.section_cases[1].values[1] = 50 * kNm;
    }
    ~Corner()
    {
        Free_Joint_Results(&second);
        Free_Load_Cases(&second.load_cases);
    }
    Joint_Side_Record& Right() { return p.j.geometry.side[0]; }
};

}  // namespace

TEST(SecondModel, WhichCornersGetOne)
{
    struct Case { int config, variant, type, splice, option, kind; } cases[] = {
        {JOINT_FRAME_CORNER, 1, JOINT_WELDED, 1, 1, BEAM_SPLICE_MODEL},
        {JOINT_FRAME_CORNER, 1, JOINT_WELDED, 1, 0, SECOND_MODEL_NONE},      // option off
        {JOINT_FRAME_CORNER, 1, JOINT_WELDED, 0, 1, SECOND_MODEL_NONE},      // no splice in the beam
        {JOINT_FRAME_CORNER, 1, JOINT_END_PLATE, 1, 1, SECOND_MODEL_NONE},   // not welded
        {JOINT_FRAME_CORNER, 2, JOINT_WELDED, 1, 1, SECOND_MODEL_NONE},      // lying corner
        {JOINT_FRAME_CORNER, 3, JOINT_END_PLATE, 0, 0, COLUMN_SPLICE_MODEL},
        {JOINT_FRAME_CORNER, 3, JOINT_WELDED, 0, 0, COLUMN_SPLICE_MODEL},
        {JOINT_BEAM_TO_COLUMN, 1, JOINT_WELDED, 1, 1, SECOND_MODEL_NONE},
        {JOINT_COLUMN_HEAD, 3, JOINT_WELDED, 1, 1, SECOND_MODEL_NONE}};
    for (const Case& c : cases) {
        Proof_Joint p;
        Joint_Record& j = p.j;
        j.geometry.config = c.config;
        j.geometry.variant = c.variant;
        j.geometry.side[0].joint_type = c.type;
        j.geometry.side[0].beam_endplate_splice = c.splice;
        j.haunch_connection_proof = c.option;
        EXPECT_EQ(Get_Second_Model_Kind(&j), c.kind) << c.config << " " << c.variant << " " << c.type;
    }
}

TEST(SecondModel, BeamSpliceFromTheEndPlateSpliceInTheBeam)
{
    Corner c(1, JOINT_WELDED);
    Joint_Side_Record& r = c.Right();
    r.beam_endplate_splice = 1;
    r.beam_splice_plate.T = 25;
    r.beam_splice_plate.B = 280;                    // as the beam check sets it: the wider flange
    r.beam_splice_e2 = 35, r.beam_splice_eo = 60, r.beam_splice_p = 150;
    r.beam_splice_values[0] = 8, r.beam_splice_values[1] = 5, r.beam_splice_values[2] = 7;
    r.beam_angle = r.haunch_angle = 5.0;
    Joint_Record& m = c.p.j;
    m.beam_section_proof = m.shear_field_proof = m.plate_buckling_proof = m.web_stiffener_proof = 1;
    m.haunch_connection_proof = 1;
    m.bending_resistance = m.partial_forces = m.shear_bolts = 0;
    m.aux_switch_a = m.section_proofs = 1;
    m.nonzero_case_count = 1;
    Build_Second_Model(&m, &m, &c.second, BEAM_SPLICE_MODEL);
    const Joint_Geometry_Record& g = c.second.geometry;
    const Joint_Side_Record& s = g.side[0];
    EXPECT_EQ(g.config, JOINT_BEAM_SPLICE);
    EXPECT_EQ(s.joint_type, JOINT_END_PLATE);
    EXPECT_EQ(g.derived_splice_model, 1);
    EXPECT_DOUBLE_EQ(s.end_plate.T, 25.0);
    EXPECT_EQ(s.rows, 2);
    EXPECT_EQ(s.bolts_per_row, 2);
    EXPECT_EQ(s.tension_rows_top, 2);
    EXPECT_DOUBLE_EQ(s.e2, 35.0);
    EXPECT_DOUBLE_EQ(s.e_top, 60.0);
    EXPECT_DOUBLE_EQ(s.row_pitch[0], 150.0);
    EXPECT_DOUBLE_EQ(s.weld_flange_top.A, 8.0);
    EXPECT_DOUBLE_EQ(s.weld_web.A, 5.0);
    EXPECT_DOUBLE_EQ(s.weld_flange_bottom.A, 7.0);
    EXPECT_DOUBLE_EQ(s.end_plate_overhang_top, 0.0);
    EXPECT_DOUBLE_EQ(s.end_plate_overhang_bottom, 0.0);
    EXPECT_DOUBLE_EQ(s.beam_angle, 0.0);       // the splice sits square in the beam
    EXPECT_DOUBLE_EQ(s.haunch_angle, 0.0);
    EXPECT_EQ(s.beam_endplate_splice, 0);
    // No stiffness, shear panel, buckling, stiffener proof or splice model of its own; with
    // neither the force proof nor the partial forces the splice proves bending and shear.
    EXPECT_EQ(c.second.beam_section_proof + c.second.shear_field_proof + c.second.plate_buckling_proof +
                  c.second.web_stiffener_proof + c.second.haunch_connection_proof, 0);
    EXPECT_EQ(c.second.bending_resistance, 1);
    EXPECT_EQ(c.second.shear_bolts, 1);
    // Its load cases: the model's count in the plane array, labels kept, no forces yet.
    EXPECT_EQ(c.second.load_cases.kind, LOAD_KIND_PLANE);
    ASSERT_EQ(c.second.load_cases.count, 2);
    EXPECT_STREQ(c.second.load_cases.plane_cases[1].label, "Wind");
    EXPECT_EQ(c.second.load_cases.plane_cases[1].values[1], 0.0);
    // Only the plane cases are held: a row of each other kind per case would be read by nothing.
    EXPECT_EQ(c.second.load_cases.section_cases, nullptr);
    EXPECT_EQ(c.second.load_cases.node_cases, nullptr);
    EXPECT_EQ(c.second.nonzero_case_count, 1);
    EXPECT_EQ(c.second.input_state, 1);
    // The model keeps its own splice.
    EXPECT_EQ(m.geometry.config, JOINT_FRAME_CORNER);
    EXPECT_EQ(m.geometry.side[0].beam_endplate_splice, 1);
}

TEST(SecondModel, ColumnSpliceTurnsTheColumnIntoTheBeam)
{
    // The beam meets the column at 10 degrees; the end plate (t = 20; or the intermediate plate,
    // t = 40, by half its thickness) shifts its overhangs by
    // s = 20 / tan(10 deg - 90 deg) = -20 tan 10 deg = -3.5265.
    struct Case { int type; double t_plate; } cases[] = {{JOINT_END_PLATE, 20.0}, {JOINT_WELDED, 40.0}};
    for (const Case& cs : cases) {
        Corner c(3, cs.type);
        Joint_Record& caller = c.p.j;
        Joint_Side_Record& r = c.Right();
        r.end_plate.T = 20;
        r.end_plate_overhang_top = r.end_plate_overhang_bottom = 40;
        caller.geometry.intermediate_plate.T = cs.t_plate;
        caller.geometry.intermediate_overhang_top = caller.geometry.intermediate_overhang_bottom = 40;
        caller.aux_switch_a = 0;
        Proof_Joint model(2);
        Copy_Joint(&caller, &model.j);
        model.j.geometry.side[0].joint_angle = 10.0;
        Build_Second_Model(&caller, &model.j, &c.second, COLUMN_SPLICE_MODEL);
        const Joint_Geometry_Record& g = c.second.geometry;
        const Joint_Side_Record& s = g.side[0];
        const double shift = -20.0 * std::tan(10.0 * M_PI / 180.0);
        const double top = cs.type == JOINT_END_PLATE ? s.end_plate_overhang_top : g.intermediate_overhang_top;
        const double bottom = cs.type == JOINT_END_PLATE ? s.end_plate_overhang_bottom : g.intermediate_overhang_bottom;
        EXPECT_NEAR(shift, -3.5265, 1e-4);
        EXPECT_NEAR(top, 40.0 + shift, 1e-9) << cs.type;
        EXPECT_NEAR(bottom, 40.0 - shift, 1e-9) << cs.type;
        EXPECT_DOUBLE_EQ(s.beam.H, caller.geometry.column.profile.H);
        EXPECT_EQ(g.config, JOINT_FRAME_CORNER);
        EXPECT_EQ(c.second.input_state, 0);   // the proof option is off
    }
}

TEST(SecondModel, ForcesOfTheCaseAtTheSplice)
{
    Joint_Record second{};
    Init_Joint(&second);
    Init_Load_Cases(&second.load_cases, 2, LOAD_KIND_PLANE);
    Joint_Side_Result_Record r{};
    r.N_d = 1 * kN, r.M_d = 2 * kNm, r.V_d = 3 * kN;
    r.N_vd = 10 * kN, r.M_vd = 20 * kNm, r.V_vd = 30 * kN;
    r.N_c = -40 * kN, r.M_c = 50 * kNm, r.V_c = 60 * kN;
    struct Case { int kind, mirrored; double N, M, V; } cases[] = {
        {BEAM_SPLICE_MODEL, 0, 10 * kN, 20 * kNm, 30 * kN},
        {BEAM_SPLICE_MODEL, 1, 10 * kN, 20 * kNm, 30 * kN},
        {COLUMN_SPLICE_MODEL, 0, -40 * kN, 50 * kNm, 60 * kN},
        {COLUMN_SPLICE_MODEL, 1, -40 * kN, -50 * kNm, -60 * kN}};
    for (const Case& c : cases) {
        r.mirrored = c.mirrored;
        Set_Second_Model_Forces(c.kind, &r, &second, 1);
        const double* v = second.load_cases.plane_cases[1].values;
        EXPECT_EQ(v[0], c.N);
        EXPECT_EQ(v[1], c.M);
        EXPECT_EQ(v[2], c.V);
        EXPECT_EQ(second.load_cases.plane_cases[0].values[1], 0.0);   // other cases untouched
    }
    Set_Second_Model_Forces(BEAM_SPLICE_MODEL, &r, &second, 2);       // no such case: nothing
    Free_Load_Cases(&second.load_cases);
}

TEST(SecondModel, MergeIntoTheModelsCase)
{
    struct Case { double model_U, second_U; bool resistance_failed; double expected; } cases[] = {
        {0.5, 0.8, false, 0.8},
        {0.8, 0.5, false, 0.8},
        {0.5, -1.0, false, -1.0},
        {-1.0, 0.9, false, -1.0},   // a failure once found stays
        {0.5, 0.3, true, -1.0}};    // the splice's resistance failed
    for (const Case& c : cases) {
        Load_Case_Result_Record model{}, second{};
        model.U_Joint = c.model_U;
        second.U_Joint = c.second_U;
        second.side[0].U_Side = 0.7;
        second.side[0].U_Stress_Beam = 0.6;
        second.side[0].U_CT_Beam = 0.4;
        Merge_Second_Model_Case(BEAM_SPLICE_MODEL, &model, &second, 0, c.resistance_failed);
        EXPECT_EQ(model.U_Joint, c.expected) << c.model_U << " " << c.second_U;
        EXPECT_EQ(model.side[0].U_Second_Model, 0.7);
        EXPECT_EQ(second.side[0].U_Stress_Beam, 0.6);   // the beam splice keeps its beam stresses
    }
    Load_Case_Result_Record model{}, second{};
    second.side[1].U_Side = 0.45;
    second.side[1].U_Stress_Beam = 0.6;
    second.side[1].U_CT_Beam = 0.4;
    Merge_Second_Model_Case(COLUMN_SPLICE_MODEL, &model, &second, 1, false);
    EXPECT_EQ(model.side[1].U_Second_Model, 0.45);
    EXPECT_EQ(model.side[0].U_Second_Model, 0.0);
    EXPECT_EQ(second.side[1].U_Stress_Column, 0.6);
    EXPECT_EQ(second.side[1].U_CT_Column, 0.4);
    EXPECT_EQ(second.side[1].U_Stress_Beam, 0.0);
    EXPECT_EQ(second.side[1].U_CT_Beam, 0.0);
}

TEST(SecondModel, ModelTakesOverTheColumnStressesAndTheSmallerStiffness)
{
    struct Case { double S, S_ini, S2, S2_ini, phi2, S_exp, S_ini_exp, phi_exp; } cases[] = {
        {20e9, 40e9, 15e9, 30e9, 0.002, 15e9, 30e9, 0.002},   // smaller: taken with its companions
        {20e9, 40e9, 25e9, 50e9, 0.002, 20e9, 40e9, 0.001},   // larger: kept
        {20e9, 40e9, 0.0, 0.0, 0.0, 20e9, 40e9, 0.001},       // not computed by the splice: kept
        {20e9, 40e9, -1.0, 0.0, 0.0, -1.0, 0.0, 0.0},         // failed in the splice: taken
        {0.0, 40e9, 0.0, 30e9, 0.0, 0.0, 30e9, 0.001},        // only S_j,ini: the smaller one
        {0.0, 40e9, 0.0, 50e9, 0.0, 0.0, 40e9, 0.001}};
    for (const Case& c : cases) {
        Proof_Joint model(1), second(1);
        {
            Side_Summary_Edit r = model.Summary(0);
            r.S_j = c.S, r.S_j_ini = c.S_ini, r.phi_j_Ed = 0.001;
        }
        {
            Side_Summary_Edit r2 = second.Summary(0);
            r2.S_j = c.S2, r2.S_j_ini = c.S2_ini, r2.phi_j_Ed = c.phi2;
            r2.U_Stress_Column = 0.55, r2.U_CT_Column = 0.35;
        }
        Take_Over_Column_Splice_Results(&model.j, &second.j);
        const Joint_Side_Summary_Record r = model.j.summaries->Get_Side(0, 0);
        EXPECT_EQ(r.S_j, c.S_exp) << c.S << " " << c.S2;
        EXPECT_EQ(r.S_j_ini, c.S_ini_exp) << c.S << " " << c.S2;
        EXPECT_EQ(r.phi_j_Ed, c.phi_exp) << c.S << " " << c.S2;
        EXPECT_EQ(r.U_Stress_Column, 0.55);
        EXPECT_EQ(r.U_CT_Column, 0.35);
    }
}

TEST(SecondModel, Titles)
{
    Proof_Joint p;
    Joint_Record& j = p.j;
    j.geometry.side[0].joint_type = JOINT_WELDED;
    j.geometry.side[1].joint_type = JOINT_END_PLATE;
    EXPECT_STREQ(Get_Model_Title(BEAM_SPLICE_MODEL, &j), "Anschluss Träger-Stütze");
    EXPECT_STREQ(Get_Second_Model_Title(BEAM_SPLICE_MODEL, &j, 0), "Stirnblechstoß");
    EXPECT_STREQ(Get_Model_Title(COLUMN_SPLICE_MODEL, &j), "Trägerstoß");
    EXPECT_STREQ(Get_Second_Model_Title(COLUMN_SPLICE_MODEL, &j, 0), "Stützenstoß");
    EXPECT_STREQ(Get_Second_Model_Title(COLUMN_SPLICE_MODEL, &j, 1), "Stirnblechstoß (Stütze)");
    j.geometry.side[0].joint_type = JOINT_END_PLATE;
    EXPECT_STREQ(Get_Model_Title(COLUMN_SPLICE_MODEL, &j), "Stirnblechstoß (Träger)");
    EXPECT_STREQ(Get_Model_Title(SECOND_MODEL_NONE, &j), "");
}
