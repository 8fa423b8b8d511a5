// Powell's hybrid method through MINPACK's hybrj. The step hook, the iteration count and the
// iteration limit are built on hybrj's own callbacks: its progress calls (iflag 0 at the start of
// every inner iteration) give the current iterate; every later function call is the trial
// point x - p of the dogleg step p, which the caller's hook may change before it is evaluated.
#include "gensection/nonlinear_solver.h"

#include <climits>
#include <cstring>
#include <vector>

#include <cminpack.h>

namespace {

constexpr int LIMIT_STOP = -1000000;  // our own stop at the iteration limit

// State of the one running solve (the solver is not re-entrant).
struct Solve_State {
  Nonlinear_System_Fcn Fcn;
  int N;
  int Limit;
  int Iterations;
  bool Seen_Progress;
  int Progress_Calls;
  std::vector<double> X_Current;  // iterate of the last progress call
  std::vector<double> Step;
  bool Stopped;                   // the caller's function stopped the solve at a trial point
  std::vector<double> Stop_X, Stop_F;
};

Solve_State State;

int Callback(void*, int n, const double* x, double* fvec, double* fjac, int ldfjac, int iflag) {
  Solve_State& s = State;
  if (iflag == 0) {
    // Progress call: a changed iterate means the last step was accepted.
    if (!s.Seen_Progress) {
      s.Seen_Progress = true;
      s.Iterations = 1;
    } else if (std::memcmp(s.X_Current.data(), x, n * sizeof(double)) != 0) {
      ++s.Iterations;
    }
    std::memcpy(s.X_Current.data(), x, n * sizeof(double));
    // The limit is tested after each iteration, as hybrj tests its own count.
    return ++s.Progress_Calls > 1 && s.Iterations >= s.Limit ? LIMIT_STOP : 0;
  }
  int flag = iflag;
  // x of a function call is hybrj's own trial array (work memory we handed in): the hook's
  // changed step moves the trial point there, so hybrj takes the changed point on acceptance.
  double* point = const_cast<double*>(x);
  if (iflag == 1 && s.Seen_Progress) {
    for (int j = 0; j < n; ++j) s.Step[j] = s.X_Current[j] - point[j];
    int hook = 3;
    s.Fcn(&n, s.X_Current.data(), s.Step.data(), fjac, &ldfjac, &hook);
    if (hook < 0) return hook;
    for (int j = 0; j < n; ++j) point[j] = s.X_Current[j] - s.Step[j];
  }
  s.Fcn(&n, point, fvec, fjac, &ldfjac, &flag);
  if (flag < 0 && iflag == 1) {
    // hybrj keeps its last accepted iterate on a stop; the caller's test was met here.
    s.Stopped = true;
    s.Stop_X.assign(point, point + n);
    s.Stop_F.assign(fvec, fvec + n);
  }
  return flag < 0 ? flag : 0;
}

}  // namespace

void Solve_Nonlinear_System(Nonlinear_System_Fcn fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                            double* tol, int* maxfev, int* info, double* wa, int* lwa, int* iterations) {
  if (info) *info = 0;
  if (iterations) *iterations = 0;
  if (!fcn || !n || !x || !fvec || !fjac || !ldfjac || !tol || !maxfev || !info || !wa || !lwa) return;
  int N = *n;
  if (N <= 0 || *ldfjac < N || *tol < 0 || *lwa < N * (N + 13) / 2) return;
  if (*maxfev < 1) *maxfev = 200;
  double* diag = wa;
  for (int j = 0; j < N; ++j) diag[j] = 1.0;
  int lr = N * (N + 1) / 2, nfev = 0, njev = 0;
  State = Solve_State{fcn, N, *maxfev, 0, false, 0, std::vector<double>(N), std::vector<double>(N), false, {}, {}};
  // The iteration limit is ours; hybrj's own count of function calls only guards against a
  // hook that keeps every step from being accepted.
  int calls = *maxfev > INT_MAX / 100 - 100 ? INT_MAX : 100 * *maxfev + 100;
  int r = hybrj(Callback, nullptr, N, x, fvec, fjac, *ldfjac, *tol, calls, diag, 2, 100.0, 1, &nfev, &njev, wa + 6 * N,
                lr, wa + N, wa + 2 * N, wa + 3 * N, wa + 4 * N, wa + 5 * N);
  if (r < 0 && r != LIMIT_STOP && State.Stopped) {
    std::memcpy(x, State.Stop_X.data(), N * sizeof(double));
    std::memcpy(fvec, State.Stop_F.data(), N * sizeof(double));
  }
  if (r == LIMIT_STOP) r = 2;
  if (r == 5) r = 4;
  *info = r;
  if (iterations) *iterations = State.Iterations;
}
