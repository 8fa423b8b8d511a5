// M-N-V interaction: records, the linear program (load factor and equilibrium against hand
// calculations), solver states and failed solver calls, the neutral axis and the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "method/joint_nmv.h"
#include "method/joint_nmv_solver.h"
#include "support/files.h"

namespace {

struct Row {
    double FR, FvR, z;
};

struct Group {
    double FR;
    int first, last;
};

// A model and a work record for the same counts, released at the end of the test.
struct NMV {
    jointNMV_Model_Record* model = nullptr;
    jointNMV_Work_Record* work = nullptr;

    NMV(const std::vector<Row>& tension, const std::vector<Row>& compression, const std::vector<Group>& groups = {})
    {
      const int nt = (int)tension.size(), nc = (int)compression.size(), ng = (int)groups.size();
      model = jointNMV_Create_Model(nt, nc, ng, 0);
      work = jointNMV_Create_Work(nt, nc, ng, 0);
      for (int i = 0; i < nt; ++i) {
        model->tension_rows[i].FR = tension[i].FR;
        model->tension_rows[i].FvR = tension[i].FvR;
        model->tension_rows[i].z = tension[i].z;
      }
      for (int j = 0; j < nc; ++j) {
        model->compression_rows[j].FR = compression[j].FR;
        model->compression_rows[j].z = compression[j].z;
      }
      for (int g = 0; g < ng; ++g) {
        model->tension_groups[g].FR = groups[g].FR;
        model->tension_groups[g].first = groups[g].first;
        model->tension_groups[g].last = groups[g].last;
      }
    }
    ~NMV()
    {
      jointNMV_Free_Model(model);
      jointNMV_Free_Work(work);
    }
    NMV(const NMV&) = delete;
    NMV& operator=(const NMV&) = delete;

    void Loads(double dN, double dM, double dV, double N0 = 0.0, double M0 = 0.0, double V0 = 0.0)
    {
      jointNMV_Clear_Loads(model);
      model->dN = dN, model->dM = dM, model->dV = dV;
      model->N0 = N0, model->M0 = M0, model->V0 = V0;
    }
    int Solve() { return jointNMV_Solve(model, work); }
};

// The limit state carries N0 + lambda dN, M0 + lambda dM, V0 + lambda dV, and the internal forces
// are those of the row forces (N = sum Ft - sum Fc, M = sum Ft z - sum Fc z, V = sum V).
void Expect_Equilibrium(const NMV& s)
{
  const jointNMV_Model_Record* m = s.model;
  const jointNMV_Work_Record* w = s.work;
  double N = 0.0, M = 0.0, V = 0.0;
  for (int i = 0; i < m->n_tension; ++i) {
    N += w->Ft_row[i];
    M += w->Ft_row[i] * m->tension_rows[i].z;
    V += w->V_row[i];
    EXPECT_LE(w->Ft_row[i], m->tension_rows[i].FR + 1e-6);
    EXPECT_GE(w->Ft_row[i], -1e-9);
    if (m->tension_rows[i].FvR > 0.0) {
      EXPECT_LE(std::fabs(w->V_row[i]), m->tension_rows[i].FvR + 1e-6);
    }
  }
  for (int j = 0; j < m->n_compression; ++j) {
    N -= w->Fc_row[j];
    M -= w->Fc_row[j] * m->compression_rows[j].z;
    EXPECT_LE(w->Fc_row[j], m->compression_rows[j].FR + 1e-6);
  }
  if (!(w->options & NMV_NO_NM)) {
    EXPECT_NEAR(w->N, N, 1e-6);
    EXPECT_NEAR(w->M, M, 1e-6);
    EXPECT_NEAR(N, m->N0 + w->scale * m->dN, 1e-6);
    EXPECT_NEAR(M, m->M0 + w->scale * m->dM, 1e-6);
    EXPECT_NEAR(w->res_N, 0.0, 1e-6);
    EXPECT_NEAR(w->res_M, 0.0, 1e-6);
  }
  if (!(w->options & NMV_NO_V)) {
    EXPECT_NEAR(w->V, V, 1e-6);
    EXPECT_NEAR(V, m->V0 + w->scale * m->dV, 1e-6);
    EXPECT_NEAR(w->res_V, 0.0, 1e-6);
  }
}

}  // namespace

TEST(JointNMVRecords, CreateGivesTheDefaults)
{
  jointNMV_Model_Record* m = jointNMV_Create_Model(2, 2, 0, 0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->n_tension, 2);
  EXPECT_EQ(m->n_compression, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(m->tension_rows[i].Kini, 100000.0);
    EXPECT_EQ(m->compression_rows[i].Kini, 100000.0);
    EXPECT_EQ(m->tension_rows[i].FR, 0.0);
    EXPECT_EQ(m->tension_rows[i].flags, 0);
  }
  EXPECT_EQ(m->tension_factor, 1.0 / 1.4);
  EXPECT_EQ(m->shear_factor, 1.0);
  EXPECT_EQ(m->tolerance, 1e-6);
  EXPECT_EQ(m->dir, 1);
  EXPECT_EQ(m->options, 0);
  jointNMV_Free_Model(m);
}

TEST(JointNMVRecords, NegativeCountsCountAsZero)
{
  jointNMV_Model_Record* m = jointNMV_Create_Model(-3, 2, -1, 1);
  jointNMV_Work_Record* w = jointNMV_Create_Work(-3, 2, -1, 1);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(m->n_tension, 0);
  EXPECT_EQ(m->n_tension_groups, 0);
  EXPECT_EQ(m->n_compression_groups, 1);
  EXPECT_EQ(w->n_tension, 0);
  EXPECT_EQ(w->active_compression, 2);
  EXPECT_EQ(w->active_compression_groups, 1);
  EXPECT_EQ(w->dir, 1);
  jointNMV_Free_Model(m);
  jointNMV_Free_Work(w);
}

TEST(JointNMVRecords, PlacedInACallersBlockTheyStartClearAndSolve)
{
  // One block serves case after case: whatever an earlier model left in it, a record placed
  // there has the defaults, and the group program of three rows gives its hand result (rows 0
  // and 1 share 150 kN: 100 * 0.5 + 50 * 0.4 + 100 * 0.3 = 100 kNm).
  const size_t model_bytes = jointNMV_Model_Bytes(3, 1, 1, 0), work_bytes = jointNMV_Work_Bytes(3, 1, 1, 0);
  EXPECT_GE(model_bytes, sizeof(jointNMV_Model_Record) + 4 * sizeof(jointNMV_Row_Record) + sizeof(jointNMV_Group_Record));
  EXPECT_EQ(jointNMV_Model_Bytes(-2, 1, 0, 0), jointNMV_Model_Bytes(0, 1, 0, 0));
  std::vector<double> model_block(model_bytes / sizeof(double) + 1, -7.5), work_block(work_bytes / sizeof(double) + 1, -7.5);
  EXPECT_EQ(jointNMV_Place_Model(nullptr, 3, 1, 1, 0), nullptr);
  EXPECT_EQ(jointNMV_Place_Work(nullptr, 3, 1, 1, 0), nullptr);
  for (int round = 0; round < 2; ++round) {
    jointNMV_Model_Record* m = jointNMV_Place_Model(model_block.data(), 3, 1, 1, 0);
    jointNMV_Work_Record* w = jointNMV_Place_Work(work_block.data(), 3, 1, 1, 0);
    ASSERT_EQ(static_cast<void*>(m), static_cast<void*>(model_block.data()));
    ASSERT_EQ(static_cast<void*>(w), static_cast<void*>(work_block.data()));
    EXPECT_EQ(m->options, 0);
    EXPECT_EQ(m->lin_row, 0);
    EXPECT_EQ(m->tension_rows[2].Kini, 100000.0);
    EXPECT_EQ(m->tension_groups[0].FR, 0.0);
    EXPECT_EQ(w->active_tension, 3);
    EXPECT_EQ(w->Ft_row[2], 0.0);
    const double z[3] = {0.5, 0.4, 0.3};
    for (int i = 0; i < 3; ++i) m->tension_rows[i].FR = 100.0, m->tension_rows[i].z = z[i];
    m->compression_rows[0].FR = 1000.0;
    m->tension_groups[0] = {150.0, 0, 1, 0};
    m->dM = 1.0;
    ASSERT_EQ(jointNMV_Solve(m, w), 1);
    EXPECT_NEAR(w->scale, 100.0, 1e-9);
    EXPECT_NEAR(w->Ft_row[0] + w->Ft_row[1], 150.0, 1e-9);
    // what the next round's placing must clear
    m->options = NMV_LINEAR;
    m->lin_row = 2;
  }
}

TEST(JointNMVRecords, ClearLoadsAndResetKeepTheCounts)
{
  NMV s({{100, 50, 0.3}}, {{500, 0, 0.0}});
  s.model->tolerance = 0.5;
  s.Loads(1, 2, 3, 4, 5, 6);
  jointNMV_Clear_Loads(s.model);
  EXPECT_EQ(s.model->dN, 0.0);
  EXPECT_EQ(s.model->V0, 0.0);
  EXPECT_EQ(s.model->tolerance, 0.5);
  EXPECT_EQ(s.model->tension_rows[0].FR, 100.0);
  jointNMV_Reset_Model(s.model);
  EXPECT_EQ(s.model->tension_rows[0].FR, 0.0);
  EXPECT_EQ(s.model->tension_rows[0].Kini, 100000.0);
  EXPECT_EQ(s.model->tolerance, 1e-6);
  EXPECT_EQ(s.model->n_tension, 1);
  // none is ignored
  jointNMV_Reset_Model(nullptr);
  jointNMV_Clear_Loads(nullptr);
  jointNMV_Free_Model(nullptr);
  jointNMV_Free_Work(nullptr);
  jointNMV_Reset_Work(nullptr);
}

TEST(JointNMVRecords, WorkRecordOfOtherCountsFailsWithCode2)
{
  jointNMV_Model_Record* m = jointNMV_Create_Model(3, 2, 0, 0);
  jointNMV_Work_Record* w = jointNMV_Create_Work(3, 2, 1, 0);
  m->tension_rows[0].FR = 100.0;
  m->dM = 1.0;
  EXPECT_EQ(jointNMV_Solve(m, w), 0);
  EXPECT_EQ(w->error, NMV_ERROR_MODEL);
  EXPECT_EQ(jointNMV_Solve(nullptr, w), 0);
  EXPECT_EQ(w->error, NMV_ERROR_MODEL);
  EXPECT_EQ(jointNMV_Solve(m, nullptr), 0);
  jointNMV_Free_Model(m);
  jointNMV_Free_Work(w);
}

TEST(JointNMVSolve, ModelWithoutRowsIsSolvedWithNothing)
{
  NMV s({}, {});
  s.Loads(1, 1, 1);
  EXPECT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->error, 0);
  EXPECT_EQ(s.work->scale, 0.0);
  EXPECT_EQ(s.work->U, 0.0);
}

TEST(JointNMVSolve, PureBending)
{
  // two bolt rows at 0.5 m and 0.25 m of 100 kN, compression at the lower flange (z = 0):
  // M_lim = 100 * 0.5 + 100 * 0.25 = 75 kNm; the upper flange (z 0.625) stays without force
  NMV s({{100, 0, 0.5}, {100, 0, 0.25}}, {{500, 0, 0.625}, {500, 0, 0.0}});
  s.Loads(0.0, 2.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 37.5, 1e-9);
  EXPECT_NEAR(s.work->U, 1.0 / 37.5, 1e-12);
  EXPECT_EQ(s.work->options & (NMV_N_FIXED | NMV_NO_V | NMV_V_FIXED | NMV_NO_INTERACTION),
            NMV_N_FIXED | NMV_NO_V | NMV_V_FIXED | NMV_NO_INTERACTION);
  EXPECT_NEAR(s.work->Ft, 200.0, 1e-9);
  EXPECT_NEAR(s.work->zt, 0.375, 1e-12);
  EXPECT_NEAR(s.work->zc, 0.0, 1e-12);
  EXPECT_NEAR(s.work->z, 0.375, 1e-12);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, PureTension)
{
  // rows at +-0.2 m: M stays 0, so both carry the force of the weaker one: N_lim = 2 * 50
  NMV s({{100, 0, 0.2}, {50, 0, -0.2}}, {});
  s.Loads(1.0, 0.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_TRUE(s.work->options & NMV_M_FIXED);
  EXPECT_NEAR(s.work->scale, 100.0, 1e-9);
  EXPECT_NEAR(s.work->Ft_row[0], 50.0, 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, PureShearIsTheSumOfTheShearResistances)
{
  // lambda = sum FvR / |dV| over the active shear rows; the inactive row and the row without shear
  // resistance take no part
  NMV s({{100, 30, 0.3}, {100, 40, 0.2}, {100, 50, 0.1}, {100, 0, 0.0}}, {{500, 0, 0.0}});
  s.model->tension_rows[2].flags = NMV_ROW_INACTIVE;
  s.Loads(0.0, 0.0, 10.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 7.0, 1e-9);
  EXPECT_TRUE(s.work->options & NMV_NO_NM);
  EXPECT_TRUE(s.work->options & NMV_NO_INTERACTION);
  EXPECT_EQ(s.work->active_shear, 2);
  EXPECT_NEAR(s.work->V, 70.0, 1e-9);
  EXPECT_NEAR(s.work->Uv_row[0], 1.0, 1e-9);
  // Vzug without the N/M part: rows without the flags, also the one without shear resistance
  EXPECT_NEAR(s.work->Vzug, 70.0, 1e-9);
  Expect_Equilibrium(s);

  // a negative shear force: shear results negative, residual with the model's V0 and dV
  s.Loads(0.0, 0.0, -10.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 7.0, 1e-9);
  EXPECT_NEAR(s.work->V, -70.0, 1e-9);
  EXPECT_NEAR(s.work->V_row[1], -40.0, 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, BendingWithShearUnderTheShearTensionInteraction)
{
  // one row at 0.2 m, Ft,R 100, Fv,R 50; M = 0.2 Ft and V = lambda = M (dM = dV = 1):
  // 5/7 Ft/100 + V/50 <= 1 with Ft = 5 lambda gives 1/lambda = 5/7/20 + 1/50
  NMV s({{100, 50, 0.2}}, {{1000, 0, 0.0}});
  s.Loads(0.0, 1.0, 1.0);
  ASSERT_EQ(s.Solve(), 1);
  const double lambda = 1.0 / (5.0 / 7.0 / 20.0 + 1.0 / 50.0);
  EXPECT_NEAR(s.work->scale, lambda, 1e-6);
  EXPECT_EQ(s.work->active_interaction, 1);
  EXPECT_NEAR(s.work->UNMV_row[0], 1.0, 1e-9);
  // Vzug: shear left at the limit state, FvR (1 - 5/7 Ut)
  EXPECT_NEAR(s.work->Vzug, 50.0 * (1.0 - 5.0 / 7.0 * s.work->Ut_row[0]), 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, TensionWithBendingHasOneLoadFactorForManyForceSets)
{
  // N = 1, M = 0.1 per unit: rows at +-0.2 m of 100 kN, flanges there too. By hand,
  // a + 3 c1 = 3 b + c0 and N = a + b - c0 - c1 <= 133.33 (a = 100, b = 33.3 or a = b = 100,
  // c1 = 66.7): the load factor is unique, the row forces are not
  NMV s({{100, 0, 0.2}, {100, 0, -0.2}}, {{1000, 0, 0.2}, {1000, 0, -0.2}});
  s.Loads(1.0, 0.1, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 400.0 / 3.0, 1e-6);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, MomentAtAFixedNormalForce)
{
  // N0 = 100 kN tension held, M varies: rows 0.5 / 0.25 m (100 kN each), flange at 0:
  // both rows full, Fc = 100: M = 75
  NMV s({{100, 0, 0.5}, {100, 0, 0.25}}, {{500, 0, 0.0}});
  s.Loads(0.0, 1.0, 0.0, 100.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 75.0, 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, ConstantForcesInAVaryingDirection)
{
  // M0 = 25 of 75 kNm already acts: 50 remain for the variable part
  NMV s({{100, 0, 0.5}, {100, 0, 0.25}}, {{500, 0, 0.0}});
  s.Loads(0.0, 1.0, 0.0, 0.0, 25.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 50.0, 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, TensionGroupLimitsItsRows)
{
  // rows 0 and 1 share 150 kN: Ft0 = 100 (z 0.5), Ft1 = 50, Ft2 = 100 (z 0.3): M = 100
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}, {100, 0, 0.3}}, {{1000, 0, 0.0}}, {{150, 0, 1}});
  s.Loads(0.0, 1.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 100.0, 1e-9);
  EXPECT_NEAR(s.work->Ut_group[0], 1.0, 1e-9);
  Expect_Equilibrium(s);
  char text[80];
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 0, text, sizeof text, 0.0), 1);
  EXPECT_STREQ(text, "T0 T2 TG0-1");
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 1, text, sizeof text, 0.0), 1);
  EXPECT_STREQ(text, "T1 T3 TG1-2");
}

TEST(JointNMVSolve, GroupsWithoutResistanceOrRowsSwitchOff)
{
  // group 0 (FR 0) switches rows 0 and 1 off; group 1 has only those rows and is off too;
  // group 2 names rows beyond the model and keeps row 2
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}, {100, 0, 0.3}}, {{1000, 0, 0.0}}, {{0, 0, 1}, {500, 1, 1}, {80, 2, 9}});
  s.Loads(0.0, 1.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->tension_state[0] & NMV_STATE_OFF, NMV_STATE_OFF);
  EXPECT_EQ(s.work->tension_group_state[1] & NMV_STATE_OFF, NMV_STATE_OFF);
  EXPECT_EQ(s.work->active_tension_groups, 1);
  EXPECT_NEAR(s.work->scale, 0.3 * 80.0, 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, LinearisationKeepsTheRowsBelowAStraightLine)
{
  // compression at the lower flange (z0 = 0), reference row 0 at 0.5 m: Ft1 <= 0.4/0.5 Ft0,
  // Ft2 <= 0.3/0.5 Ft0: M = 50 + 0.4 * 80 + 0.3 * 60 = 100 instead of 120
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}, {100, 0, 0.3}}, {{1000, 0, 0.0}});
  s.Loads(0.0, 1.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 120.0, 1e-9);
  s.model->options = NMV_LINEAR;
  s.model->lin_row = 0;
  s.model->z0 = 0.0;
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_TRUE(s.work->options & NMV_LINEAR);
  EXPECT_NEAR(s.work->scale, 100.0, 1e-9);
  Expect_Equilibrium(s);
  char text[80];
  jointNMV_Governing_Text(s.model, s.work, 0, text, sizeof text, 0.0);
  EXPECT_STREQ(text, "T0 L1 L2");

  // stiffness-weighted: deformations Ft/Kini on the line; Kini0 = 2, Kini1 = 1, Kini2 = 1:
  // Ft1 <= 0.4/(0.5 * 2) Ft0 = 40, Ft2 <= 30
  s.model->options = NMV_LINEAR | NMV_LINEAR_STIFF;
  s.model->tension_rows[0].Kini = 2.0;
  s.model->tension_rows[1].Kini = 1.0;
  s.model->tension_rows[2].Kini = 1.0;
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 50.0 + 0.4 * 40.0 + 0.3 * 30.0, 1e-9);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, LinearisationWithoutRowsOnTheZ0SideIsCleared)
{
  // reference row 2 is the lowest row: nothing lies between it and z0 = 0
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}, {100, 0, 0.3}}, {{1000, 0, 0.0}});
  s.Loads(0.0, 1.0, 0.0);
  s.model->options = NMV_LINEAR | NMV_LINEAR_STIFF;
  s.model->lin_row = 2;
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->options & (NMV_LINEAR | NMV_LINEAR_STIFF), 0);
  EXPECT_NEAR(s.work->scale, 120.0, 1e-9);
  // a reference row out of range: cleared as well
  s.model->lin_row = 7;
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->options & NMV_LINEAR, 0);
}

TEST(JointNMVSolve, RowBeyondZ0LosesShearOnlyWithItsFlag)
{
  // z0 = 0.35 above reference row 2 (z 0.3): rows 0 and 1 lie beyond z0 and lose their tension
  NMV s({{100, 20, 0.5}, {100, 20, 0.4}, {100, 20, 0.3}}, {{1000, 0, 0.0}});
  s.model->tension_rows[0].flags = NMV_ROW_SHEAR_WITH_TENSION;
  s.model->options = NMV_LINEAR;
  s.model->lin_row = 2;
  s.model->z0 = 0.35;
  s.Loads(0.0, 0.0, 1.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->tension_state[0], NMV_STATE_OFF | NMV_STATE_NO_SHEAR);
  EXPECT_EQ(s.work->shear_state[0], NMV_STATE_OFF);
  EXPECT_EQ(s.work->tension_state[1], NMV_STATE_OFF);
  EXPECT_EQ(s.work->shear_state[1], 0);
  EXPECT_EQ(s.work->active_shear, 2);
  EXPECT_NEAR(s.work->scale, 40.0, 1e-9);
}

TEST(JointNMVSolve, TensionRowWithoutResistanceKeepsItsShear)
{
  NMV s({{0, 30, 0.3}, {100, 20, 0.2}}, {{1000, 0, 0.0}});
  s.Loads(0.0, 1.0, 1.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->tension_state[0], NMV_STATE_OFF);
  EXPECT_EQ(s.work->shear_state[0], 0);
  EXPECT_EQ(s.work->interaction_state[0], NMV_STATE_OFF);
  EXPECT_EQ(s.work->active_interaction, 1);
  Expect_Equilibrium(s);
}

TEST(JointNMVSolve, LoadFactorZeroOrBelowIsNoCapacity)
{
  // N0 = 200 held by the two rows at +-0.5 m: no moment is left (lambda = 0)
  NMV s({{100, 0, 0.5}, {100, 0, -0.5}}, {});
  s.Loads(0.0, 1.0, 0.0, 200.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, 0.0, 1e-9);
  EXPECT_EQ(s.work->U, 1e10);
  // N0 = 400 forces M = 50 - 150 = -100 against dM = +1: lambda = -100; U = 1/lambda would be
  // -0.01 and pass as a utilisation: it is no capacity as well
  s.model->tension_rows[1].FR = 300.0;
  s.Loads(0.0, 1.0, 0.0, 400.0);
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_NEAR(s.work->scale, -100.0, 1e-6);
  EXPECT_EQ(s.work->U, 1e10);
  EXPECT_GT(s.work->U, 1e9);
}

struct Solver_State_Case {
    const char* name;
    int status;
    int error;
};

TEST(JointNMVSolve, InfeasibleAndUnboundedProgramsGiveTheirCodes)
{
  // N0 = 1000 kN tension that the rows cannot carry: infeasible
  NMV s({{100, 0, 0.5}, {100, 0, 0.25}}, {{500, 0, 0.0}});
  s.Loads(0.0, 1.0, 0.0, 1000.0);
  EXPECT_EQ(s.Solve(), 0);
  EXPECT_EQ(s.work->error, NMV_ERROR_INFEASIBLE);
  EXPECT_EQ(s.work->scale, 0.0);
  EXPECT_EQ(s.work->Ft_row[0], 0.0);
  EXPECT_EQ(s.work->N0, 1000.0);  // what was determined before the failure stays

  // rows without an upper bound (lp_solve's infinity): unbounded
  NMV u({{1e30, 0, 0.2}, {1e30, 0, -0.2}}, {});
  u.Loads(1.0, 0.0, 0.0);
  EXPECT_EQ(u.Solve(), 0);
  EXPECT_EQ(u.work->error, NMV_ERROR_UNBOUNDED);
  EXPECT_EQ(u.work->U, 0.0);
}

namespace {

int deleted = 0;
int status_to_return = 0;
void Counting_Delete(_lprec* lp)
{
  ++deleted;
  jointNMV_LP_Solve_Calls.delete_lp(lp);
}
unsigned char Failing_Upbo(_lprec*, int, double) { return 0; }
unsigned char Failing_Obj(_lprec*, double*) { return 0; }
unsigned char Failing_Resize(_lprec*, int, int) { return 0; }
unsigned char Failing_Constraintex(_lprec*, int, double*, int*, int, double) { return 0; }
unsigned char Failing_Constraint(_lprec*, double*, int, double) { return 0; }
unsigned char Failing_Variables(_lprec*, double*) { return 0; }
_lprec* No_Model(int, int) { return nullptr; }
int made = 0;
_lprec* Counting_Make(int rows, int columns)
{
  ++made;
  return jointNMV_LP_Solve_Calls.make_lp(rows, columns);
}
int Status_Solve(_lprec*) { return status_to_return; }

struct Solver_Fixture : ::testing::Test {
    void SetUp() override
    {
      deleted = 0;
      made = 0;
      jointNMV_Solver = jointNMV_LP_Solve_Calls;
      jointNMV_Solver.delete_lp = Counting_Delete;
    }
    void TearDown() override { jointNMV_Solver = jointNMV_LP_Solve_Calls; }
};

// A solver call replaced by one that fails.
struct Solver_Call_Case {
    const char* name;
    void (*install)();
};

// Bending with a group, an interaction row and the N row: every kind of solver call is made.
void Expect_Failure(int code)
{
  NMV s({{100, 50, 0.5}, {100, 50, 0.25}}, {{500, 0, 0.0}}, {{150, 0, 1}});
  s.Loads(0.0, 1.0, 1.0);
  EXPECT_EQ(s.Solve(), 0);
  EXPECT_EQ(s.work->error, code);
  EXPECT_EQ(s.work->scale, 0.0);
  EXPECT_EQ(s.work->U, 0.0);
  EXPECT_EQ(s.work->Ft_row[0], 0.0);
  EXPECT_EQ(s.work->V, 0.0);
}

}  // namespace

using JointNMVSolverCalls = Solver_Fixture;

TEST_F(JointNMVSolverCalls, EveryFailedCallGivesCode3AndDeletesTheModel)
{
  const Solver_Call_Case cases[] = {
      {"set_upbo", [] { jointNMV_Solver.set_upbo = Failing_Upbo; }},
      {"set_obj_fn", [] { jointNMV_Solver.set_obj_fn = Failing_Obj; }},
      {"resize_lp", [] { jointNMV_Solver.resize_lp = Failing_Resize; }},
      {"add_constraintex", [] { jointNMV_Solver.add_constraintex = Failing_Constraintex; }},
      {"add_constraint", [] { jointNMV_Solver.add_constraint = Failing_Constraint; }},
      {"get_variables", [] { jointNMV_Solver.get_variables = Failing_Variables; }},
  };
  for (const Solver_Call_Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.install();
    Expect_Failure(NMV_ERROR_BUILD);
    EXPECT_EQ(deleted, 1);
  }
}

TEST_F(JointNMVSolverCalls, OneModelServesTheSolvesOfAThreadAndAFailureDropsIt)
{
  // programs of 4, 2 and 2 columns in turn, each against its hand value: bending 75 / 2 = 37.5
  // (rows 100 kN at 0.5 m and 0.25 m), tension 2 * 50 / 1 = 100 (rows at +-0.2 m, the weaker
  // 50 kN), shear (30 + 40) / 10 = 7; nothing of one program may be left in the next
  NMV bending({{100, 0, 0.5}, {100, 0, 0.25}}, {{500, 0, 0.625}, {500, 0, 0.0}});
  bending.Loads(0.0, 2.0, 0.0);
  NMV tension({{100, 0, 0.2}, {50, 0, -0.2}}, {});
  tension.Loads(1.0, 0.0, 0.0);
  NMV shear({{100, 30, 0.3}, {100, 40, 0.2}}, {{500, 0, 0.0}});
  shear.Loads(0.0, 0.0, 10.0);
  jointNMV_Solver.make_lp = Counting_Make;
  struct Case {
      NMV* program;
      double scale;
  };
  const Case cases[] = {{&bending, 37.5}, {&tension, 100.0}, {&shear, 7.0}, {&bending, 37.5},
                        {&shear, 7.0},    {&tension, 100.0}, {&bending, 37.5}};
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.scale);
      ASSERT_EQ(c.program->Solve(), 1);
      EXPECT_NEAR(c.program->work->scale, c.scale, 1e-9);
      Expect_Equilibrium(*c.program);
    }
  EXPECT_NEAR(bending.work->Ft_row[0], 100.0, 1e-9);
  EXPECT_NEAR(bending.work->Fc_row[1], 200.0, 1e-9);
  EXPECT_NEAR(tension.work->Ft_row[0], 50.0, 1e-9);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(deleted, 0);

  // another solve call: the kept model goes through the delete that came with it, the failed
  // one is deleted, so is the model of the reference solve that tried the program again, and the
  // next solve makes a new model
  status_to_return = 2;
  jointNMV_Solver.solve = Status_Solve;
  EXPECT_EQ(bending.Solve(), 0);
  EXPECT_EQ(bending.work->error, NMV_ERROR_INFEASIBLE);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(deleted, 3);
  jointNMV_Solver.solve = jointNMV_LP_Solve_Calls.solve;
  ASSERT_EQ(shear.Solve(), 1);
  EXPECT_NEAR(shear.work->scale, 7.0, 1e-9);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(deleted, 3);
  jointNMV_Release_Kept_Model();
  EXPECT_EQ(deleted, 4);
  jointNMV_Release_Kept_Model();
  EXPECT_EQ(deleted, 4);
}

namespace {

// Fails the first solve with the status it is given, then solves as lp_solve does.
int solves_to_fail = 0;
int Failing_Solve(_lprec* lp)
{
  if (solves_to_fail > 0) {
    --solves_to_fail;
    return status_to_return;
  }
  return jointNMV_LP_Solve_Calls.solve(lp);
}

}  // namespace

TEST_F(JointNMVSolverCalls, AProgramTheKeptModelDoesNotSolveIsSolvedAsTheReference)
{
  // the row at 0.5 m limits M to 50 kNm; a kept, unscaled model that fails on it (a numerical
  // failure, an infeasible or degenerate answer) leaves the program to a reference solve in a
  // model of its own, which gives the answer
  NMV s({{100, 0, 0.5}}, {{500, 0, 0.0}});
  s.Loads(0.0, 1.0, 0.0);
  jointNMV_Solver.make_lp = Counting_Make;
  jointNMV_Solver.solve = Failing_Solve;
  // lp_solve's statuses: numerical failure 5, infeasible 2, degenerate 4
  for (const int status : {5, 2, 4}) {
    SCOPED_TRACE(status);
    ASSERT_EQ(s.Solve(), 1);
    status_to_return = status;
    solves_to_fail = 1;
    const int made_before = made;
    ASSERT_EQ(s.Solve(), 1);
    EXPECT_EQ(s.work->error, NMV_ERROR_NONE);
    EXPECT_NEAR(s.work->scale, 50.0, 1e-9);
    EXPECT_NEAR(s.work->Ft_row[0], 100.0, 1e-9);
    EXPECT_EQ(made, made_before + 1);
  }
  // a failure of the reference itself is the program's answer
  status_to_return = 5;
  solves_to_fail = 2;
  EXPECT_EQ(s.Solve(), 0);
  EXPECT_EQ(s.work->error, NMV_ERROR_NUMERIC);
  jointNMV_Solver.solve = jointNMV_LP_Solve_Calls.solve;
  jointNMV_Release_Kept_Model();
}

TEST_F(JointNMVSolverCalls, NoSolverModelIsOutOfMemory)
{
  jointNMV_Solver.make_lp = No_Model;
  Expect_Failure(NMV_ERROR_MEMORY);
  EXPECT_EQ(deleted, 0);
}

TEST_F(JointNMVSolverCalls, SolverStatesMapToTheErrorCodes)
{
  const Solver_State_Case cases[] = {
      {"no memory", -2, NMV_ERROR_MEMORY},   {"suboptimal", 1, NMV_ERROR_BUILD},
      {"infeasible", 2, NMV_ERROR_INFEASIBLE}, {"unbounded", 3, NMV_ERROR_UNBOUNDED},
      {"degenerate", 4, NMV_ERROR_DEGENERATE}, {"numerical failure", 5, NMV_ERROR_NUMERIC},
      {"user abort", 6, NMV_ERROR_BUILD},    {"timeout", 7, NMV_ERROR_BUILD},
      {"presolved", 9, NMV_ERROR_BUILD},     {"accuracy error", 25, NMV_ERROR_NUMERIC},
  };
  jointNMV_Solver.solve = Status_Solve;
  for (const Solver_State_Case& c : cases) {
    SCOPED_TRACE(c.name);
    deleted = 0;
    status_to_return = c.status;
    Expect_Failure(c.error);
    // a status of the solve is tried once more in a model of its own, the reference
    const bool retried = c.error == NMV_ERROR_INFEASIBLE || c.error == NMV_ERROR_UNBOUNDED ||
                         c.error == NMV_ERROR_DEGENERATE || c.error == NMV_ERROR_NUMERIC;
    EXPECT_EQ(deleted, retried ? 2 : 1);
  }
}

TEST(JointNMVAxis, ElasticAxisOfThreeRows)
{
  // tension rows 0.5 and 0.4, compression row 0, all Kini 1: under +M the axis is the mean 0.3
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}}, {{100, 0, 0.0}});
  for (int i = 0; i < 2; ++i) s.model->tension_rows[i].Kini = 1.0;
  s.model->compression_rows[0].Kini = 1.0;
  s.Loads(0.0, 1.0, 0.0);
  double h = -1.0;
  int d = 0, status = -1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(s.model, 1e-6, &h, &d, &status), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_NEAR(h, 0.3, 1e-12);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(status, 0);

  // under -M: 0.45, direction -1, one wrong row and ties
  s.Loads(0.0, -1.0, 0.0);
  testing::internal::CaptureStdout();
  jointNMV_Neutral_Axis_Elastic(s.model, 1e-6, &h, &d, &status);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "jointNMV_Neutral_Axis_Elastic: M0 = 0.0000, N0 = 0.0000, dM = -1.0000, dN = 0.0000, h = 0.4500, "
            "dir = -1, wrong = 1, same = 3\n");
  EXPECT_NEAR(h, 0.45, 1e-12);
  EXPECT_EQ(d, -1);
  EXPECT_EQ(status, 3);
}

TEST(JointNMVAxis, AllRowsInactiveAndMissingModel)
{
  NMV s({{100, 0, 0.5}}, {{100, 0, 0.0}});
  s.model->tension_rows[0].flags = NMV_ROW_INACTIVE;
  s.model->compression_rows[0].flags = NMV_ROW_INACTIVE;
  s.Loads(0.0, 1.0, 0.0);
  double h = -1.0;
  int d = 5, status = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(s.model, 1e-6, &h, &d, &status), 1);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("wrong = 3, same = 0"), std::string::npos) << out;
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(nullptr, 1e-6, &h, &d, &status), 0);
  EXPECT_EQ(status, 0);
}

TEST(JointNMVAxis, RowsWithoutStiffnessGiveAnAxisAtInfinity)
{
  NMV s({{100, 0, 0.5}}, {{100, 0, 0.0}});
  s.model->tension_rows[0].Kini = 0.0;
  s.model->compression_rows[0].Kini = 0.0;
  s.Loads(0.0, 1.0, 0.0);
  double h = 0.0;
  int best_d = 0, best_w = 3, t = 0;
  jointNMV_Check_Neutral_Axis(s.model, 0.0, 0.25, &h, &best_d, &best_w, &t);
  EXPECT_EQ(h, 1e10);
}

TEST(JointNMVAxis, RowSideAndStiffnessSums)
{
  EXPECT_EQ(jointNMV_Row_Side(0.5, 1, 0.3, 1.0), 1);
  EXPECT_EQ(jointNMV_Row_Side(0.1, 1, 0.3, 1.0), -1);
  EXPECT_EQ(jointNMV_Row_Side(0.1, 2, 0.3, 1.0), 1);
  EXPECT_EQ(jointNMV_Row_Side(0.3, 2, 0.3, -1.0), 0);
  EXPECT_EQ(jointNMV_Row_Side(0.5, 1, 0.3, -1.7), -1);  // d truncated to -1

  // rows active at e = 0.2, d = +1: tension row 0.5 (Kini 2) and compression row 0 (Kini 1)
  NMV s({{100, 0, 0.5}, {100, 0, 0.1}}, {{100, 0, 0.0}});
  s.model->tension_rows[0].Kini = 2.0;
  s.model->tension_rows[1].Kini = 1.0;
  s.model->compression_rows[0].Kini = 1.0;
  double a, b, c;
  EXPECT_EQ(jointNMV_Axis_Stiffness_Sums(s.model, 0.2, 1.0, &a, &b, &c), 1);
  EXPECT_NEAR(a, 2.0 * 0.09 + 0.04, 1e-12);
  EXPECT_NEAR(b, 2.0 * 0.5 * 0.3 + 0.0, 1e-12);
  EXPECT_NEAR(c, -(2.0 * 0.3 - 0.2) / 0.2, 1e-12);
  EXPECT_EQ(jointNMV_Axis_Stiffness_Sums(nullptr, 0.2, 1.0, &a, &b, &c), 0);
  EXPECT_EQ(a, 0.0);
}

TEST(JointNMVSolve, AutomaticNeutralAxisSwitchesRowsOff)
{
  // axis at 0.3 (elastic): the tension rows above act, the compression row below; the tension row
  // at 0.1 lies on the compression side and takes no tension
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}, {100, 0, 0.1}}, {{1000, 0, 0.0}});
  for (int i = 0; i < 3; ++i) s.model->tension_rows[i].Kini = 1.0;
  s.model->compression_rows[0].Kini = 1.0;
  s.model->options = NMV_AXIS | NMV_AXIS_AUTO;
  s.Loads(0.0, 1.0, 0.0);
  testing::internal::CaptureStdout();
  ASSERT_EQ(s.Solve(), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(s.work->dir, 1);
  EXPECT_EQ(s.work->tension_state[2] & NMV_STATE_OFF, NMV_STATE_OFF);
  EXPECT_NEAR(s.work->scale, 90.0, 1e-9);
  Expect_Equilibrium(s);

  // a given axis at 0.45: only the row at 0.5 is in tension
  s.model->options = NMV_AXIS;
  s.model->axis_z = 0.45;
  s.model->dir = 1;
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(s.work->options & NMV_AXIS_AUTO, 0);
  EXPECT_NEAR(s.work->scale, 50.0, 1e-9);
}

TEST(JointNMVReport, GoverningTextOfTheWorkedCase)
{
  // row 0 at its resistance, row 1 without force, compression row half used: "T0 -T1"
  NMV s({{100, 0, 0.5}, {100, 0, 0.2}}, {{400, 0, 0.0}});
  s.Solve();
  s.work->options = NMV_NO_V | NMV_NO_INTERACTION;
  s.work->Ut_row[0] = 1.0;
  s.work->Ut_row[1] = 0.0;
  s.work->Uc_row[0] = 0.5;
  s.work->tension_state[0] = s.work->tension_state[1] = s.work->compression_state[0] = 0;
  char text[40];
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 0, text, sizeof text, 0.0), 1);
  EXPECT_STREQ(text, "T0 -T1");
  // a label that does not fit is cut, the text stays terminated within the capacity
  char small[5] = "xxxx";
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 0, small, sizeof small, 0.0), 1);
  EXPECT_STREQ(small, "T0 -");
  // capacity 1: empty text, result 1; no text or no room: 0
  char one[1] = {'x'};
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 0, one, 1, 0.0), 1);
  EXPECT_EQ(one[0], '\0');
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 0, nullptr, 10, 0.0), 0);
  EXPECT_EQ(jointNMV_Governing_Text(s.model, s.work, 0, text, 0, 0.0), 0);
  EXPECT_EQ(jointNMV_Governing_Text(s.model, nullptr, 0, text, sizeof text, 0.0), 1);
  EXPECT_STREQ(text, "");
}

TEST(JointNMVReport, PrintWorkOfPureBending)
{
  NMV s({{100, 20, 0.5}, {100, 0, 0.25}}, {{500, 0, 0.625}, {500, 0, 0.0}}, {{300, 0, 1}});
  s.Loads(0.0, 1.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  FILE* file = std::tmpfile();
  jointNMV_Print_Work(file, "Biegung", s.model, s.work);
  EXPECT_EQ(File_Bytes(file),
            "\n Biegung\n"
            " konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000\n"
            " veraenderliche Schnittgroessen: dN = 0.0000, dM = 1.0000, dV = 0.0000\n"
            " Ausnutzung: U = 0.0133\n"
            " Laststeigerungsfaktor: scale = 75.0000\n"
            " Grenzschnittgroessen: N = 0.0000, M = 75.0000, V = 0.0000, Vzug = 5.7143, Vmax = 19.8095, Vmin = 5.7143\n"
            " Zugkraft: Ft = 200.0000 bei zt = 0.3750\n"
            " Druckkraft: Fc = 200.0000 bei zc = 0.0000\n"
            " Hebelarm: z = 0.3750\n"
            " Gleichgewicht: N = 0, M = 0, V = 0\n"
            " Zug[0]: Ft = 100.0000, FtR = 100.0000, z = 0.5000, U = 1.0000\n"
            " Zug[1]: Ft = 100.0000, FtR = 100.0000, z = 0.2500, U = 1.0000\n"
            " Druck[0]: Fc = 0.0000, FcR = 500.0000, z = 0.6250, U = 0.0000\n"
            " Druck[1]: Fc = 200.0000, FcR = 500.0000, z = 0.0000, U = 0.4000\n"
            " *** keine V-Ergebnisse ***\n"
            " Zuggruppe[0]: von 0 bis 1: FtR = 300.0000, U = 0.6667\n");
  std::fclose(file);

  // a failed solution prints only its code
  s.Loads(0.0, 1.0, 0.0, 1000.0);
  EXPECT_EQ(s.Solve(), 0);
  file = std::tmpfile();
  jointNMV_Print_Work(file, nullptr, s.model, s.work);
  EXPECT_EQ(File_Bytes(file),
            "\n konstante Schnittgroessen: N0 = 1000.0000, M0 = 0.0000, V0 = 0.0000\n"
            " veraenderliche Schnittgroessen: dN = 0.0000, dM = 1.0000, dV = 0.0000\n"
            "*** Fehler 5 ***\n");
  std::fclose(file);
}

TEST(JointNMVReport, PrintWorkOfTheLinearisation)
{
  NMV s({{100, 0, 0.5}, {100, 0, 0.4}}, {{1000, 0, 0.0}});
  s.model->options = NMV_LINEAR;
  s.Loads(0.0, 1.0, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  FILE* file = std::tmpfile();
  jointNMV_Print_Work(file, nullptr, s.model, s.work);
  const std::string text = File_Bytes(file);
  std::fclose(file);
  EXPECT_NE(text.find(" Linearisierung: von Zug[0] nach z0 = 0.0000\n"
                      " Linear[1]: Ft * h0 - Ft[0] * h = 80.0000 * 0.5000 - 100.0000 * 0.4000 = 0.0000 <= 0.0\n"),
            std::string::npos)
      << text;
}

TEST(JointNMVLimits, CoarseScanHoldsTheFourAxisPoints)
{
  // symmetric section: rows at +-0.2 m of 100 kN, flanges of 300 kN at +-0.25 m
  NMV s({{100, 0, 0.2}, {100, 0, -0.2}}, {{300, 0, 0.25}, {300, 0, -0.25}});
  jointNMV_Limits_Record* limits = jointNMV_Limits_Coarse(s.model, s.work, 0.0);
  ASSERT_NE(limits, nullptr);
  ASSERT_EQ(limits->count, 4);
  // +M with N = 0: both rows full and 200 kN in the flange at -0.25 (it lies further out than
  // the row at -0.2): 100 * 0.2 - 100 * 0.2 + 200 * 0.25 = 50
  EXPECT_NEAR(limits->points[0].M, 50.0, 1e-6);
  EXPECT_NEAR(limits->points[0].N, 0.0, 1e-6);
  EXPECT_NEAR(limits->points[1].N, 200.0, 1e-6);   // +N
  EXPECT_NEAR(limits->points[2].M, -50.0, 1e-6);   // -M
  EXPECT_NEAR(limits->points[3].N, -600.0, 1e-6);  // -N
  EXPECT_NEAR(limits->maxN, 200.0, 1e-6);
  EXPECT_NEAR(limits->minN, -600.0, 1e-6);
  FILE* file = std::tmpfile();
  jointNMV_Print_Limits(file, "Seite 1", limits, 1);
  EXPECT_EQ(File_Bytes(file),
            "\n Seite 1 M/N-Interaktion:\n"
            " minN = -600.0000, minM = -50.0000, minVzug = 0.0000\n"
            " maxN = 200.0000, maxM = 50.0000, maxVzug = 0.0000\n"
            "   1: N = 0.0000, M = 50.0000, Vzug = 0.0000\n"
            "   2: N = 200.0000, M = 0.0000, Vzug = 0.0000\n"
            "   3: N = 0.0000, M = -50.0000, Vzug = 0.0000\n"
            "   4: N = -600.0000, M = 0.0000, Vzug = 0.0000\n");
  std::fclose(file);
  jointNMV_Free_Limits(limits);
}

TEST(JointNMVLimits, RefinedScanFindsTheCornersOfThePolygon)
{
  NMV s({{100, 0, 0.2}, {100, 0, -0.2}}, {{300, 0, 0.25}, {300, 0, -0.25}});
  jointNMV_Limits_Record* limits = jointNMV_Limits_Refined(s.model, s.work, 0.0);
  ASSERT_NE(limits, nullptr);
  // the section is the sum of four segments (one per row): a polygon of eight corners
  EXPECT_EQ(limits->count, 8);
  // every point lies on the boundary: solving towards it gives a load factor of 1
  for (int k = 0; k < limits->count; ++k) {
    SCOPED_TRACE(k);
    s.Loads(limits->points[k].N, limits->points[k].M, 0.0);
    ASSERT_EQ(s.Solve(), 1);
    EXPECT_NEAR(s.work->scale, 1.0, 1e-6);
  }
  // the corner of full tension in row 0.2 and the flange at -0.25 in compression:
  // N = 100 - 300 = -200, M = 20 + 75 = 95 is a vertex of the polygon
  bool corner = false;
  for (int k = 0; k < limits->count; ++k)
    corner = corner || (std::fabs(limits->points[k].N + 200.0) < 0.01 && std::fabs(limits->points[k].M - 95.0) < 0.01);
  EXPECT_TRUE(corner);
  FILE* file = std::tmpfile();
  jointNMV_Print_Limit_Edges(file, nullptr, limits, s.model, s.work, 0);
  const std::string text = File_Bytes(file);
  std::fclose(file);
  EXPECT_EQ(text.rfind("\n M/N-Interaktion-Limits:\n   0-  1: ", 0), 0u) << text;
  jointNMV_Free_Limits(limits);
  EXPECT_EQ(jointNMV_Scan_Limits(nullptr, s.work, 0, 0.0), nullptr);
}

TEST(JointNMVReport, PrintWorkOfShearRowsAndTheStiffLinearisation)
{
  // bending with shear: one interaction row per row with tension and shear
  NMV s({{100, 50, 0.2}, {100, 0, 0.1}}, {{1000, 0, 0.0}});
  s.Loads(0.0, 1.0, 1.0);
  ASSERT_EQ(s.Solve(), 1);
  FILE* file = std::tmpfile();
  jointNMV_Print_Work(file, nullptr, s.model, s.work);
  std::string text = File_Bytes(file);
  std::fclose(file);
  char line[160];
  std::snprintf(line, sizeof line, " Schub[0]: V = %.4f, FvR = 50.0000, U = %.4f, UNMV = 1.0000\n", s.work->V_row[0],
                s.work->Uv_row[0]);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  EXPECT_NE(text.find(" Schub[1]: FvR = 0.0000 *** inaktiv ***\n"), std::string::npos) << text;

  // stiffness variant: Ft1 h0 K0 - Ft0 h K1 with Kini 2 and 1 (Ft1 <= 0.1/(0.2 * 2) Ft0 = 25)
  NMV l({{100, 0, 0.2}, {100, 0, 0.1}}, {{1000, 0, 0.0}});
  l.model->options = NMV_LINEAR | NMV_LINEAR_STIFF;
  l.model->tension_rows[0].Kini = 2.0;
  l.model->tension_rows[1].Kini = 1.0;
  l.Loads(0.0, 1.0, 0.0);
  ASSERT_EQ(l.Solve(), 1);
  EXPECT_NEAR(l.work->scale, 20.0 + 2.5, 1e-9);
  file = std::tmpfile();
  jointNMV_Print_Work(file, nullptr, l.model, l.work);
  text = File_Bytes(file);
  std::fclose(file);
  // the difference is 0 within rounding: printed 0.0000 or -0.0000
  const size_t at = text.find(" Linear[1]: Ft * h0 * K0,ini - Ft[0] * h * Kini = 25.0000 * 0.2000 * 2.0000 - 100.0000 * "
                              "0.1000 * 1.0000 = ");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_NE(text.find("0.0000 <= 0.0\n", at), std::string::npos) << text;
}

TEST(JointNMVRecords, ResetWorkClearsTheLastSolution)
{
  NMV s({{100, 20, 0.5}}, {{500, 0, 0.0}});
  s.Loads(0.0, 1.0, 1.0);
  ASSERT_EQ(s.Solve(), 1);
  ASSERT_GT(s.work->scale, 0.0);
  s.work->dir = -1;
  s.work->axis_z = 0.3;
  jointNMV_Reset_Work(s.work);
  EXPECT_EQ(s.work->scale, 0.0);
  EXPECT_EQ(s.work->U, 0.0);
  EXPECT_EQ(s.work->Ft_row[0], 0.0);
  EXPECT_EQ(s.work->V_row[0], 0.0);
  EXPECT_EQ(s.work->interaction_state[0], 0);
  EXPECT_EQ(s.work->options, 0);
  EXPECT_EQ(s.work->dir, 1);
  EXPECT_EQ(s.work->axis_z, 0.0);
  EXPECT_EQ(s.work->active_shear, 1);
  EXPECT_EQ(s.work->n_tension, 1);
}

namespace {

int set_mat_calls = 0;
unsigned char Counting_Set_Mat(_lprec* lp, int row, int column, double value)
{
  ++set_mat_calls;
  return jointNMV_LP_Solve_Calls.set_mat(lp, row, column, value);
}
bool fail_set_values = false;
unsigned char Failing_Set_Rh(_lprec* lp, int row, double value)
{
  return fail_set_values ? 0 : jointNMV_LP_Solve_Calls.set_rh(lp, row, value);
}
unsigned char Failing_Set_Mat(_lprec* lp, int row, int column, double value)
{
  return fail_set_values ? 0 : jointNMV_LP_Solve_Calls.set_mat(lp, row, column, value);
}

// Everything a solve leaves in the work record, as numbers.
std::vector<double> Work_Values(const jointNMV_Work_Record* w)
{
  std::vector<double> values;
  const int nt = w->n_tension, nc = w->n_compression, ntg = w->n_tension_groups;
  for (const double* a : {w->Ft_row, w->V_row, w->Ut_row, w->Uv_row, w->UNMV_row}) values.insert(values.end(), a, a + nt);
  for (const double* a : {w->Fc_row, w->Uc_row}) values.insert(values.end(), a, a + nc);
  values.insert(values.end(), w->Ut_group, w->Ut_group + ntg);
  for (const int* a : {w->tension_state, w->shear_state, w->interaction_state}) values.insert(values.end(), a, a + nt);
  values.insert(values.end(), w->compression_state, w->compression_state + nc);
  values.insert(values.end(), w->tension_group_state, w->tension_group_state + ntg);
  values.insert(values.end(), {w->N, w->M, w->V, w->Vzug, w->Vmax, w->Vmin, w->Ft, w->Fc, w->zt, w->zc, w->z, w->U,
                               w->scale, w->axis_z, double(w->options), double(w->error), double(w->dir)});
  return values;
}

// Two solutions alike within 1e-9 of each value (at least of 1): far below the digits the list
// prints, and far above what the solver's path leaves in the last bits. The residuals are left
// out: they are rounding errors themselves.
bool Same_Solution(const std::vector<double>& a, const std::vector<double>& b)
{
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (!(std::fabs(a[k] - b[k]) <= 1e-9 * std::fmax(1.0, std::fabs(b[k])))) return false;
  return true;
}

// One load case of the table: directions, constant parts, a linearisation about a flange and a
// changed row resistance (as the axial force changes a component).
struct Table_Case {
  double dN, dM, dV, N0, M0, V0;
  int lin_row;   // -1: none
  double FR_0;   // resistance of the top row
};

// Cases of an extended end plate: bending both ways, with tension, compression and shear,
// directions that vanish (fixed N, M or V), constant parts, linearisations and resistances that
// change from case to case; runs of cases of one program shape, broken by others.
std::vector<Table_Case> Load_Case_Table()
{
  std::vector<Table_Case> cases;
  unsigned state = 12345u;
  auto next = [&](int n) {
    state = state * 1103515245u + 12345u;
    return int((state >> 16) % unsigned(n));
  };
  for (int k = 0; k < 400; ++k) {
    Table_Case c{};
    c.dN = next(5) == 0 ? 0.0 : (next(201) - 100) * 0.9;
    c.dM = next(9) == 0 ? 0.0 : (next(401) - 200) * 0.37;
    c.dV = next(4) == 0 ? 0.0 : (next(201) - 100) * 1.3;
    if (next(6) == 0) c.N0 = (next(101) - 50) * 0.5, c.M0 = (next(101) - 50) * 0.1, c.V0 = next(41) * 0.5;
    c.lin_row = next(5) == 0 ? next(3) : -1;
    c.FR_0 = next(3) == 0 ? 150.0 + next(50) : 180.0;
    cases.push_back(c);
  }
  return cases;
}

void Set_Table_Case(NMV& s, const Table_Case& c)
{
  s.Loads(c.dN, c.dM, c.dV, c.N0, c.M0, c.V0);
  s.model->tension_rows[0].FR = c.FR_0;
  s.model->options = c.lin_row >= 0 ? NMV_LINEAR : 0;
  s.model->lin_row = c.lin_row;
  s.model->z0 = 0.0;
}

// Rows of an extended end plate (kN, m from the lower flange), the two flanges and two groups.
NMV* Make_End_Plate()
{
  return new NMV({{180, 90, 0.36}, {200, 90, 0.26}, {200, 90, 0.17}, {160, 90, 0.08}, {0, 90, 0.0}},
                 {{700, 0, 0.29}, {650, 0, 0.0}}, {{330, 0, 1}, {520, 1, 3}});
}

}  // namespace

TEST_F(JointNMVSolverCalls, AKeptModelSolvesEveryCaseAsTheReferenceSolve)
{
  // each case solved as the reference (a model of its own, lp_solve's scaling, the slack basis)
  // and again in the sequence, where a case of the shape of the one before only sets the values
  // that changed into the kept model and starts from the basis the last one ended in: the
  // solutions agree within 1e-9 (the shear of the rows, which the load factor leaves open, and
  // the tension of the rows where groups leave it open, too); the sequence must really take
  // that path and make a model only after a failed solve (which deletes its model)
  const std::vector<Table_Case> cases = Load_Case_Table();
  std::unique_ptr<NMV> s(Make_End_Plate());
  std::vector<std::vector<double>> reference;
  std::vector<int> solved;
  int ok = 0;
  jointNMV_Reference_Solves = true;
  for (const Table_Case& c : cases) {
    Set_Table_Case(*s, c);
    solved.push_back(s->Solve());
    ok += solved.back();
    if (solved.back()) Expect_Equilibrium(*s);
    reference.push_back(Work_Values(s->work));
  }
  jointNMV_Reference_Solves = false;
  EXPECT_GT(ok, 300);
  jointNMV_Release_Kept_Model();
  SetUp();
  jointNMV_Solver.make_lp = Counting_Make;
  jointNMV_Solver.set_mat = Counting_Set_Mat;
  set_mat_calls = 0;
  int differing = 0, kept_cases = 0;
  for (size_t k = 0; k < cases.size(); ++k) {
    Set_Table_Case(*s, cases[k]);
    const int made_before = made, set_mat_before = set_mat_calls;
    EXPECT_EQ(s->Solve(), solved[k]) << "case " << k;
    if (!Same_Solution(Work_Values(s->work), reference[k])) ++differing;
    if (made == made_before && set_mat_calls > set_mat_before) ++kept_cases;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(kept_cases, 50);
  // a new model for the first case and after each failed one, and one for its reference solve
  EXPECT_LE(made, 2 * ((int)cases.size() - ok) + 1);
  jointNMV_Release_Kept_Model();
}

TEST_F(JointNMVSolverCalls, AFailedValueCallInAKeptModelGivesCode3AndDeletesIt)
{
  const Solver_Call_Case cases[] = {
      {"set_rh", [] { jointNMV_Solver.set_rh = Failing_Set_Rh; }},
      {"set_mat", [] { jointNMV_Solver.set_mat = Failing_Set_Mat; }},
  };
  NMV s({{100, 50, 0.5}, {100, 50, 0.25}}, {{500, 0, 0.0}}, {{150, 0, 1}});
  for (const Solver_Call_Case& c : cases) {
    SCOPED_TRACE(c.name);
    jointNMV_Release_Kept_Model();
    SetUp();
    jointNMV_Solver.make_lp = Counting_Make;
    c.install();
    fail_set_values = false;
    s.Loads(0.0, 1.0, 1.0);
    ASSERT_EQ(s.Solve(), 1);
    // another moment and another limit of the group: coefficients and a right-hand side change
    fail_set_values = true;
    s.Loads(0.0, 2.0, 1.0);
    s.model->tension_groups[0].FR = 140.0;
    EXPECT_EQ(s.Solve(), 0);
    EXPECT_EQ(s.work->error, NMV_ERROR_BUILD);
    EXPECT_EQ(deleted, 1);
    fail_set_values = false;
    // the next solve makes a new model: rows 50 kN at 0.5 m and 0.25 m with shear, M:V = 2:1
    ASSERT_EQ(s.Solve(), 1);
    EXPECT_EQ(made, 2);
    Expect_Equilibrium(s);
    s.model->tension_groups[0].FR = 150.0;
  }
  jointNMV_Release_Kept_Model();
}

namespace {

// The report of a solution, the rows' forces with it, without its line of the residuals of the
// equilibrium: they are rounding errors, in the last bits of the forces.
std::string Work_Report(const NMV& s)
{
  FILE* file = std::tmpfile();
  jointNMV_Print_Work(file, nullptr, s.model, s.work);
  std::string text = File_Bytes(file);
  std::fclose(file);
  const size_t at = text.find(" Gleichgewicht:");
  if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
  return text;
}

}  // namespace

TEST_F(JointNMVSolverCalls, ADegenerateProgramHasOneAnswerOnEveryPath)
{
  // rows of 100 kN at 0.5 m and 0.3 m and a shear row at 0 m, each 40 kN in shear, the flange at
  // 0 m: bending gives M = 100 * 0.5 + 100 * 0.3 = 80 kNm at full tension, and V = 0.2 * 80 = 16 kN;
  // the rows in tension keep (1 - 1/1.4) * 40 = 11.4 kN of shear each, the shear row 40 kN, so any
  // split of the 16 kN among them carries the same load factor. The rule loads the rows farthest
  // from the tension flange first in shear: all of it in the shear row.
  NMV s({{100, 40, 0.5}, {100, 40, 0.3}, {0, 40, 0.0}}, {{1000, 0, 0.0}});
  NMV other({{100, 0, 0.5}}, {{500, 0, 0.0}});
  other.Loads(0.0, 1.0, 0.0);
  jointNMV_Solver.make_lp = Counting_Make;
  jointNMV_Solver.set_mat = Counting_Set_Mat;
  const auto solve = [&](double dV) {
    s.Loads(0.0, 1.0, dV);
    EXPECT_EQ(s.Solve(), 1);
    return Work_Report(s);
  };
  // a new model
  jointNMV_Release_Kept_Model();
  const std::string fresh = solve(0.2);
  EXPECT_NEAR(s.work->scale, 80.0, 1e-9);
  EXPECT_NEAR(s.work->V_row[2], 16.0, 1e-9);
  EXPECT_EQ(s.work->V_row[0], 0.0);
  EXPECT_EQ(s.work->V_row[1], 0.0);
  EXPECT_EQ(made, 1);
  // the kept model, reset after a program of another shape
  ASSERT_EQ(other.Solve(), 1);
  EXPECT_EQ(solve(0.2), fresh);
  EXPECT_EQ(made, 1);
  // started from the basis of another load case of the same shape (V = 0.6 * 80 = 48 kN: the
  // shear row full and 8 kN in the row at 0.3 m, the next farthest), only its values set
  solve(0.6);
  EXPECT_NEAR(s.work->V_row[2], 40.0, 1e-9);
  EXPECT_NEAR(s.work->V_row[1], 8.0, 1e-9);
  set_mat_calls = 0;
  EXPECT_EQ(solve(0.2), fresh);
  EXPECT_GT(set_mat_calls, 0);
  EXPECT_EQ(made, 1);
  // the reference: a model of its own, scaled by lp_solve
  jointNMV_Reference_Solves = true;
  EXPECT_EQ(solve(0.2), fresh);
  jointNMV_Reference_Solves = false;
  EXPECT_EQ(made, 2);
  jointNMV_Release_Kept_Model();
}

TEST_F(JointNMVSolverCalls, EquallySpacedRowsInTensionLoadTheRowNearestTheTensionFlangeFirst)
{
  // rows of 100 kN at 0.3, 0.2 and 0.1 m, 105 mm apart as on the extended joint, in one group of
  // 150 kN; a flange at 0 m. N with M = 0.2 N: the group limits the load factor to 150 with the
  // resultant at the middle row, so F1 = F3 = a and F2 = 150 - 2a carry it for any a from 0 to 75.
  // The nearest row takes the most it can: 75, 0, 75 kN, on every path.
  NMV s({{100, 0, 0.3}, {100, 0, 0.2}, {100, 0, 0.1}}, {{1e4, 0, 0.0}}, {{150, 0, 2}});
  NMV other({{100, 0, 0.5}}, {{500, 0, 0.0}});
  other.Loads(0.0, 1.0, 0.0);
  const auto expect = [&](const char* path) {
    SCOPED_TRACE(path);
    s.Loads(1.0, 0.2, 0.0);
    ASSERT_EQ(s.Solve(), 1);
    EXPECT_NEAR(s.work->scale, 150.0, 1e-9);
    EXPECT_NEAR(s.work->Ft_row[0], 75.0, 1e-9);
    EXPECT_NEAR(s.work->Ft_row[1], 0.0, 1e-9);
    EXPECT_NEAR(s.work->Ft_row[2], 75.0, 1e-9);
    EXPECT_NEAR(s.work->Fc_row[0], 0.0, 1e-9);
  };
  jointNMV_Release_Kept_Model();
  expect("a new model");
  ASSERT_EQ(other.Solve(), 1);
  expect("the kept model after another shape");
  // from the basis of a case with the resultant nearer the top (rows 1 and 2 full, row 3 empty)
  s.Loads(1.0, 0.25, 0.0);
  ASSERT_EQ(s.Solve(), 1);
  expect("warm started");
  jointNMV_Reference_Solves = true;
  expect("the reference");
  jointNMV_Reference_Solves = false;
  jointNMV_Release_Kept_Model();
}

TEST_F(JointNMVSolverCalls, AnAnswerThatTradedLoadFactorForTieCostIsSolvedInTwoSteps)
{
  // a row of 100 kN at 0.5 m and a flange 5 micrometres below it, N = 0: M = 5e-6 Ft, so the load
  // factor is 100 * 5e-6 = 5e-4 at the row's limit; each 5e-6 of it costs 2 kN of force, which
  // the one solve's small tie cost outweighs (it gives up the load factor), and the answer takes
  // two solves: the same as the reference's. The terms of the load factor cancel to 1/200000 of
  // their size, which the second solve's tolerance follows (a relative 1e-5 here).
  NMV s({{100, 0, 0.5}}, {{1e4, 0, 0.5 - 5e-6}});
  s.Loads(0.0, 1.0, 0.0);
  const unsigned before = jointNMV_Two_Step_Solves();
  ASSERT_EQ(s.Solve(), 1);
  EXPECT_EQ(jointNMV_Two_Step_Solves(), before + 1);
  const auto expect = [&](const char* path) {
    SCOPED_TRACE(path);
    EXPECT_NEAR(s.work->scale, 5e-4, 5e-9);
    EXPECT_NEAR(s.work->Ft_row[0], 100.0, 1e-3);
    EXPECT_NEAR(s.work->Fc_row[0], 100.0, 1e-3);
  };
  expect("two solves");
  // the model is left as the program set it: the next solve of the shape starts from it
  ASSERT_EQ(s.Solve(), 1);
  expect("kept model");
  jointNMV_Reference_Solves = true;
  ASSERT_EQ(s.Solve(), 1);
  jointNMV_Reference_Solves = false;
  expect("reference");
  EXPECT_EQ(jointNMV_Two_Step_Solves(), before + 3);
  jointNMV_Release_Kept_Model();
}
