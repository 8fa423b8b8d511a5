/*
 * Pins how utilisations travel from single checks to the caller's joint. A check's value is merged
 * into its side's U_Side and from there into the case's U_Joint, where -1 marks a failed check and
 * outranks positive values. The copy tests cover the way in, where a joint's input is taken over
 * without its results, and the way back, where a model's results are written into the caller's
 * joint for the sides that have any. The last test fixes the order in which a side's record is
 * flattened into an array of doubles, which its readers address by index.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "proof_fixtures.h"

TEST(MergeRule, FailureStaysAndLargerPositiveWins)
{
    struct Case { double m, x, expected; } cases[] = {
        {-1.0, 0.8, -1.0}, {0.8, -1.0, -1.0}, {0.8, 0.5, 0.8}, {0.5, 0.8, 0.8},
        {0.0, 0.0, 0.0},   {-1.0, -0.5, -0.5}, {0.3, -0.0005, 0.3}};
    for (const Case& c : cases) {
        double m = c.m;
        Merge_Utilisation(&m, c.x);
        EXPECT_DOUBLE_EQ(m, c.expected) << c.m << " <- " << c.x;
    }
}

TEST(MergeRule, SideMergesIntoTheCase)
{
    Load_Case_Result_Record r{};
    Merge_Side_Utilisation(&r, 0, 0.7);
    Merge_Side_Utilisation(&r, 1, -1.0);
    // Side 1 has already failed, so this larger value may raise side 0 from 0.7 to 0.9 but must
    // not lift U_Joint from -1.
    Merge_Side_Utilisation(&r, 0, 0.9);
    EXPECT_DOUBLE_EQ(r.side[0].U_Side, 0.9);
    EXPECT_DOUBLE_EQ(r.side[1].U_Side, -1.0);
    EXPECT_DOUBLE_EQ(r.U_Joint, -1.0);
}

// Every check of a side reaches its U_Side and the case's U_Joint once the side is folded: each
// field alone at 1.2 gives U_Side 1.2; a failed one (-1) outranks a larger positive one; folding
// again changes nothing. The intermediate plate stays out: its own check merges it into both models'
// sides, after the fold where it lies between the joint and its second model.
TEST(MergeRule, FoldTakesEveryCheckOfTheSide)
{
    using Field = double Joint_Side_Summary_Record::*;
    // Pointers to members let one loop set a single check at a time. The list is kept by hand: a
    // check newly added to the fold is covered here only once its field is entered.
    const Field fields[] = {
        &Joint_Side_Summary_Record::U_Stress_Beam,    &Joint_Side_Summary_Record::U_CT_Beam,
        &Joint_Side_Summary_Record::U_Stress_Column,  &Joint_Side_Summary_Record::U_CT_Column,
        &Joint_Side_Summary_Record::U_Stress_Haunch,  &Joint_Side_Summary_Record::U_CT_Haunch,
        &Joint_Side_Summary_Record::U_Thermal_Layer,  &Joint_Side_Summary_Record::U_Thermal_Layer_Bolts,
        &Joint_Side_Summary_Record::U_Bending,        &Joint_Side_Summary_Record::U_Bolt_Shear,
        &Joint_Side_Summary_Record::U_Bolt_Shear_Leg2, &Joint_Side_Summary_Record::U_Column_Web_Shear,
        &Joint_Side_Summary_Record::U_Shear_Plastic,  &Joint_Side_Summary_Record::U_End_Plate_Shear,
        &Joint_Side_Summary_Record::U_Welds,          &Joint_Side_Summary_Record::U_Neck_Welds,
        &Joint_Side_Summary_Record::U_Stiffeners,     &Joint_Side_Summary_Record::U_Partial_Forces,
        &Joint_Side_Summary_Record::U_Buckling,       &Joint_Side_Summary_Record::U_Shear_Panel,
        &Joint_Side_Summary_Record::U_Splice_Stress,  &Joint_Side_Summary_Record::U_Splice_CT,
        &Joint_Side_Summary_Record::U_Splice_Plates};
    for (const Field f : fields) {
        for (int side : {0, 1}) {
            Load_Case_Result_Record r{};
            // An earlier, smaller U_Side shows that the fold merges into what is there: 0.4 and
            // 1.2 give 1.2.
            r.side[side].U_Side = 0.4;
            r.side[side].*f = 1.2;
            Fold_Side_Utilisations(&r, side);
            EXPECT_DOUBLE_EQ(r.side[side].U_Side, 1.2);
            EXPECT_DOUBLE_EQ(r.U_Joint, 1.2);
            EXPECT_DOUBLE_EQ(r.side[1 - side].U_Side, 0.0);
            // The field under test still holds 1.2, so the failure has to win over it. When that
            // field is U_Bending itself, the 1.2 is simply overwritten.
            r.side[side].U_Bending = -1.0;
            Fold_Side_Utilisations(&r, side);
            EXPECT_DOUBLE_EQ(r.side[side].U_Side, -1.0);
            Fold_Side_Utilisations(&r, side);
            EXPECT_DOUBLE_EQ(r.side[side].U_Side, -1.0);
            EXPECT_DOUBLE_EQ(r.U_Joint, -1.0);
        }
    }
    // A plate value of 1.5 would replace 0.4 if the fold read it, so an unchanged U_Side proves
    // that it does not.
    Load_Case_Result_Record r{};
    r.side[0].U_Side = 0.4;
    r.side[0].U_Intermediate_Plate = 1.5;
    Fold_Side_Utilisations(&r, 0);
    EXPECT_DOUBLE_EQ(r.side[0].U_Side, 0.4);
}

// A resistance of 0 or 0.001 gives 0 instead of a huge or infinite quotient, and so does the tiny
// action 0.05 against 100. Near the limit, 1000.0005/1000 = 1.0000005 becomes exactly 1, while
// 1000.5/1000 stays 1.0005, so a real excess is not hidden.
TEST(RatioRule, GuardsRoundsAndCapsNearOne)
{
    struct Case { double E, R, U; } cases[] = {
        {100, 0.001, 0.0},   {100, 0.0, 0.0},    {0.05, 100, 0.0},     {1000.0005, 1000, 1.0}, {1000.5, 1000, 1.0005},
        {1001, 1000, 1.001}, {1000, 1000, 1.0}, {500, 1000, 0.5}, {1200, 1000, 1.2}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Ratio_Utilisation(c.E, c.R), c.U) << c.E << "/" << c.R;
}

// The target starts with three cases and a stale 0.7, so the copy has to replace its arrays as
// well as its count. The single case it gets is all zero and belongs to the target alone: the
// source still counts 0. A governing_case of -1 means that none has been found yet.
TEST(CopyJoint, ZeroCountGetsOneClearedCaseAndTheSourceStays)
{
    Proof_Joint src;
    Free_Load_Cases(&src.j.load_cases);        // count 0, no arrays
    Proof_Joint dst(3);
    dst.Side(0).U_Side = 0.7;
    Copy_Joint(&src.j, &dst.j);
    EXPECT_EQ(src.j.load_cases.count, 0);
    ASSERT_EQ(dst.j.load_cases.count, 1);
    ASSERT_NE(Get_Active_Load_Cases(&dst.j.load_cases), nullptr);
    EXPECT_EQ(Is_Load_Case_Nonzero(&dst.j.load_cases, 0), 0);
    EXPECT_EQ(dst.Side(0).U_Side, 0.0);
    EXPECT_EQ(dst.j.governing_case, -1);
}

TEST(CopyJoint, CopiesInputAndResetsSummary)
{
    Proof_Joint src(2);
    src.j.weld_proofs = 0;
    src.j.geometry.config = JOINT_BEAM_SPLICE;
    src.j.load_cases.section_cases[1].values[1] = 5e7;
    src.j.max_utilisation = 0.9;
    src.Side(1).U_Side = 0.9;
    Proof_Joint dst;
    // Stale results in the target, next to the 0.9 in the source: neither may show after the copy,
    // which carries over input only.
    dst.j.max_utilisation = 0.4;
    dst.j.results_flag = 1;
    Copy_Joint(&src.j, &dst.j);
    Copy_Joint(&src.j, &dst.j);    // the second copy frees the first array (checked by ASan)
    EXPECT_EQ(dst.j.weld_proofs, 0);
    EXPECT_EQ(dst.j.geometry.config, JOINT_BEAM_SPLICE);
    EXPECT_EQ(dst.j.load_cases.count, 2);
    EXPECT_EQ(dst.j.load_cases.section_cases[1].values[1], 5e7);
    EXPECT_EQ(dst.j.max_utilisation, 0.0);
    EXPECT_EQ(dst.j.results_flag, 0);
    EXPECT_EQ(dst.Side(1).U_Side, 0.0);
    EXPECT_EQ(src.Side(1).U_Side, 0.9);
}

// Follows a model from input copy to result storage. Only the array of the source's load kind is
// allocated, the other two stay null. Prepare_Joint_Cases resets the summary values without
// reserving storage, which comes only with Alloc_Joint_Results, so code that needs results or
// summaries must call that first.
TEST(CopyJoint, ModelHoldsOnlyTheRowsOfTheKindAndPreparedCasesNoArrays)
{
    Proof_Joint src(3);
    src.j.load_cases.section_cases[2].values[4] = -3e7;
    Joint_Record model{};
    Init_Joint(&model);
    Copy_Joint_Input(&src.j, &model);
    EXPECT_EQ(model.load_cases.count, 3);
    ASSERT_NE(model.load_cases.section_cases, nullptr);
    EXPECT_EQ(model.load_cases.section_cases[2].values[4], -3e7);
    EXPECT_EQ(model.load_cases.node_cases, nullptr);
    EXPECT_EQ(model.load_cases.plane_cases, nullptr);
    // A model whose cases are computed one at a time reserves no record or summary per case.
    model.max_utilisation = 0.8;
    Prepare_Joint_Cases(&model);
    EXPECT_EQ(model.results, nullptr);
    EXPECT_EQ(model.summaries, nullptr);
    EXPECT_EQ(model.max_utilisation, 0.0);
    EXPECT_EQ(model.governing_case, -1);
    Alloc_Joint_Results(&model);
    ASSERT_NE(model.results, nullptr);
    ASSERT_NE(model.summaries, nullptr);
    // This record is a plain local without the fixture around it, so the test releases its results
    // and load cases itself.
    Free_Joint_Results(&model);
    Free_Load_Cases(&model.load_cases);
}

// The caller gets min(V_j_Rd, V_ep_Rd), with 0 read as no end-plate value: 200 and 150 kN give
// 150, 200 and 0 give 200. The 90 kN in V_j_b_Rd is smaller than all of these yet does not lower
// the result; it is returned in its own field.
TEST(CopyBack, ShearResistanceTakesTheSmallerEndPlateValue)
{
    struct Case { double V_j, V_ep, caller; } cases[] = {
        {200e3, 150e3, 150e3}, {200e3, 0.0, 200e3}, {200e3, 250e3, 200e3}};
    for (const Case& c : cases) {
        Proof_Joint model, caller;
        model.Summary(0)->V_j_Rd = c.V_j;
        model.Summary(0)->V_ep_Rd = c.V_ep;
        model.Summary(0)->V_j_b_Rd = 90e3;   // the bolts of a cleat's second leg
        model.Summary(0)->U_Side = 0.6;
        model.Summary(0)->Splice_Web.U_Section = 0.4;
        model.Summary(0)->Splice_Web.N_Part = 5e3;   // not returned
        Set_Case_U_Joint(model.j, 0, 0.6);
        model.j.governing_case = 1;
        model.j.side_max_value[0] = 5e9;
        model.j.input_state = 1;
        Copy_Back_Joint_Results(&model.j, &caller.j);
        EXPECT_EQ(caller.Summary(0)->V_j_Rd, c.caller);
        EXPECT_EQ(caller.Summary(0)->V_j_b_Rd, 90e3);
        // The minimum is formed in the caller's copy only; the model keeps its own value.
        EXPECT_EQ(model.Summary(0)->V_j_Rd, c.V_j);
        EXPECT_EQ(caller.Summary(0)->U_Side, 0.6);
        EXPECT_EQ(caller.Summary(0)->Splice_Web.U_Section, 0.4);
        EXPECT_EQ(caller.Summary(0)->Splice_Web.N_Part, 0.0);
        EXPECT_EQ(caller.j.summaries->Get_U_Joint(0), 0.6);
        EXPECT_EQ(caller.j.governing_case, 1);
        EXPECT_EQ(caller.j.side_max_value[0], 5e9);
        // The model's input_state of 1 is not handed back.
        EXPECT_EQ(caller.j.input_state, 0);
        // One side only: the left side stays all zero.
        EXPECT_EQ(caller.Summary(0, 1)->U_Side, 0.0);
    }
}

// The sides that carry results go back; a side the joint does not have stays cleared in the
// caller, whatever its record in the model holds. Both beams of a cover-plate splice go back.
TEST(CopyBack, OnlyTheSidesWithResults)
{
    // The last two rows differ only in joint type: with JOINT_SIDE_RIGHT set, a splice with an end
    // plate returns one side, one with cover plates both.
    struct Case { int config, sides, type; double right, left; } cases[] = {
        {JOINT_BEAM_TO_COLUMN, JOINT_SIDE_RIGHT, JOINT_END_PLATE, 0.6, 0.0},
        {JOINT_BEAM_TO_COLUMN, JOINT_SIDE_LEFT, JOINT_END_PLATE, 0.0, 0.7},
        {JOINT_BEAM_TO_COLUMN, JOINT_SIDES_BOTH, JOINT_END_PLATE, 0.6, 0.7},
        {JOINT_BEAM_SPLICE, JOINT_SIDE_RIGHT, JOINT_END_PLATE, 0.6, 0.0},
        {JOINT_BEAM_SPLICE, JOINT_SIDE_RIGHT, JOINT_COVER_PLATES, 0.6, 0.7},
    };
    for (const Case& c : cases) {
        Proof_Joint model(2), caller(2);
        model.j.geometry.config = c.config;
        model.j.geometry.sides = c.sides;
        model.j.geometry.side[0].joint_type = c.type;
        // Both sides are filled in both cases whatever the configuration, so a zero in the caller
        // can only come from the choice of sides.
        for (int k = 0; k < 2; ++k) {
            model.Summary(k, 0)->U_Side = 0.6;
            model.Summary(k, 1)->U_Side = 0.7;
            model.Summary(k, 1)->S_j_ini = 5e9;
        }
        Copy_Back_Joint_Results(&model.j, &caller.j);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(caller.Summary(k, 0)->U_Side, c.right) << c.config << " " << c.sides << " " << c.type;
            EXPECT_EQ(caller.Summary(k, 1)->U_Side, c.left) << c.config << " " << c.sides << " " << c.type;
            EXPECT_EQ(caller.Summary(k, 1)->S_j_ini, c.left > 0 ? 5e9 : 0.0);
        }
    }
}

// The end-plate shear and a welded column's neck welds follow phi_j: every check that can give a
// typed joint's case its U is among the values.
TEST(TypedResults, TwentySevenValuesInTheirOrder)
{
    Joint_Side_Result_Record r{};
    // The order of this array is the contract: entry i must come out as v[i]. A new value needs
    // its place here and a matching TYPED_RESULT_VALUES, or the static_assert stops the build.
    double* fields[] = {&r.U_Stress_Beam, &r.U_CT_Beam, &r.U_Stress_Column, &r.U_CT_Column,
                        &r.U_Stress_Haunch, &r.U_CT_Haunch, &r.M_j_Rd, &r.N_j_t_Rd, &r.N_j_c_Rd,
                        &r.V_j_Rd, &r.M_c_Rd_Beam, &r.U_Bending, &r.U_Bolt_Shear,
                        &r.U_Bolt_Shear_Leg2, &r.U_Column_Web_Shear, &r.U_Shear_Plastic, &r.U_Welds,
                        &r.U_Stiffeners, &r.U_Partial_Forces, &r.U_Buckling, &r.U_Shear_Panel,
                        &r.U_Second_Model, &r.U_Side, &r.S_j, &r.phi_j_Ed, &r.U_End_Plate_Shear,
                        &r.U_Neck_Welds};
    static_assert(std::size(fields) == TYPED_RESULT_VALUES, "one field per value");
    // Distinct values 1, 2, 3 and so on make two swapped fields show up at their index.
    for (int i = 0; i < TYPED_RESULT_VALUES; ++i) *fields[i] = i + 1;
    r.V_pl_Rd = 5.5;    // smaller than V_j_Rd = 10: the tenth value
    double v[TYPED_RESULT_VALUES];
    Get_Typed_Result_Values(&r, v);
    for (int i = 0; i < TYPED_RESULT_VALUES; ++i) EXPECT_EQ(v[i], i == 9 ? 5.5 : i + 1) << i;
}
