// The hybrid solver: input checks, convergence by the caller's test, stall, divergence, the
// iteration limit and the step hook.
#include <gtest/gtest.h>

#include <cmath>

#include "gensection/nonlinear_solver.h"

namespace {

int Hook_Calls = 0;

// x² = 4, y = 1; stops by its own residual test.
void Converging(int*, double* x, double* f, double* J, int* ld, int* iflag) {
  if (*iflag == 1) {
    f[0] = x[0] * x[0] - 4, f[1] = x[1] - 1;
    if (f[0] * f[0] + f[1] * f[1] <= 1e-20) *iflag = -1;
  } else if (*iflag == 2) {
    J[0] = 2 * x[0], J[1] = 0, J[*ld] = 0, J[*ld + 1] = 1;
  } else if (*iflag == 3) {
    ++Hook_Calls;
  }
}

// x² + 1 has no root: the solver stalls at x = 0.
void Stalling(int*, double* x, double* f, double* J, int*, int* iflag) {
  if (*iflag == 1) f[0] = x[0] * x[0] + 1;
  if (*iflag == 2) J[0] = 2 * x[0];
}

// exp(-x) approaches 0 only as x runs away.
void Diverging(int*, double* x, double* f, double* J, int*, int* iflag) {
  if (*iflag == 1) f[0] = std::exp(-x[0]);
  if (*iflag == 2) J[0] = -std::exp(-x[0]);
}

// atan(x) = 0 from far away; the hook limits every step to 0.5.
void Limited(int*, double* x, double* f, double* J, int*, int* iflag) {
  if (*iflag == 1) {
    f[0] = std::atan(x[0]);
    if (std::fabs(f[0]) < 1e-12) *iflag = -1;
  } else if (*iflag == 2) {
    J[0] = 1 / (1 + x[0] * x[0]);
  } else if (*iflag == 3) {
    ++Hook_Calls;
    EXPECT_LE(std::fabs(x[0]), 10.0);
    if (std::fabs(f[0]) > 0.5) f[0] = f[0] > 0 ? 0.5 : -0.5;
  }
}

struct Solve_Run {
  int info, iterations, maxfev;
  double x[2];
};

Solve_Run Solve(Nonlinear_System_Fcn fcn, int n, double x0, int maxfev, int lwa, double tol = 1e-12) {
  Solve_Run r{-99, -99, maxfev, {x0, 0}};
  double f[2], J[4], wa[20];
  int ld = n;
  Solve_Nonlinear_System(fcn, &n, r.x, f, J, &ld, &tol, &r.maxfev, &r.info, wa, &lwa, &r.iterations);
  return r;
}

}  // namespace

TEST(NonlinearSolver, BadInputIsRefused) {
  EXPECT_EQ(Solve(Converging, 2, 1, 50, 14).info, 0);
  Solve_Run r = Solve(Converging, 2, 1, 50, 15);
  EXPECT_EQ(r.info, -1);
  double f[1], J[1], wa[7], x[1] = {1}, tol = -1;
  int n = 1, ld = 1, maxfev = 5, info = 9, it = 9, lwa = 7;
  Solve_Nonlinear_System(Stalling, &n, x, f, J, &ld, &tol, &maxfev, &info, wa, &lwa, &it);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(it, 0);
}

TEST(NonlinearSolver, ConvergesByTheCallersTest) {
  Hook_Calls = 0;
  Solve_Run r = Solve(Converging, 2, 1, 0, 15);
  EXPECT_EQ(r.maxfev, 200);
  EXPECT_EQ(r.info, -1);
  EXPECT_NEAR(r.x[0], 2, 1e-10);  // the point that met the test, not the previous iterate
  EXPECT_NEAR(r.x[1], 1, 1e-10);
  EXPECT_GE(r.iterations, 2);
  EXPECT_GT(Hook_Calls, 0);
}

TEST(NonlinearSolver, StallIsNotConvergence) {
  Solve_Run r = Solve(Stalling, 1, 3, 200, 7, 1e-14);
  EXPECT_EQ(r.info, 4);
}

TEST(NonlinearSolver, DivergenceEndsAtTheIterationLimit) {
  Solve_Run r = Solve(Diverging, 1, 0, 10, 7, 1e-14);
  EXPECT_EQ(r.info, 2);
  EXPECT_EQ(r.iterations, 10);
  EXPECT_GT(r.x[0], 5);
}

TEST(NonlinearSolver, StepHookShortensTheSteps) {
  Hook_Calls = 0;
  Solve_Run r = Solve(Limited, 1, 10, 200, 7);
  EXPECT_EQ(r.info, -1);
  EXPECT_NEAR(r.x[0], 0, 1e-10);
  EXPECT_GE(Hook_Calls, 19);  // from 10 to 0 in steps of at most 0.5
}
