// The one solver context of the section analysis, shared by the solvers and their residual
// functions (which receive only the solver's arrays), and its evaluation counters.
#include "gensection/xmasque_solver.h"

XMASQUE_Solver_Context XMASQUE_Context = [] {
  XMASQUE_Solver_Context c{};
  c.Target_Util = 1.0;
  c.Design_Target = 1.0;
  c.Scale_N = c.Scale_My = c.Scale_Mz = c.Scale_4 = 1.0;
  c.Weight_A = c.Weight_B = 1.0;
  return c;
}();

void Reset_XMASQUE_Eval_Counters() { XMASQUE_Context.Eval_Count = XMASQUE_Context.Jac_Count = 0; }

void Get_XMASQUE_Eval_Counters(int* evaluations, int* jacobians) {
  if (evaluations) *evaluations = XMASQUE_Context.Eval_Count;
  if (jacobians) *jacobians = XMASQUE_Context.Jac_Count;
}

int Set_XMASQUE_Eval_Counting(int on) {
  int previous = XMASQUE_Context.Counting;
  XMASQUE_Context.Counting = on;
  return previous;
}
