// The single entry to Powell's hybrid method with a user Jacobian (MINPACK's hybrj), with a
// step hook (request 3), the iteration count as output and a limit on the iterations.
#pragma once

// fcn(n, x, fvec, fjac, ldfjac, iflag): iflag 1 fills fvec at x, 2 the Jacobian (column-major),
// 3 may change the proposed step handed in place of fvec (the trial point is x - step);
// setting iflag negative stops the solver.
typedef void (*Nonlinear_System_Fcn)(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// info: 0 bad input; 1 relative step below tol; 2 iteration limit; 3 tol too small; 4 no good
// progress; negative when fcn stopped the solver. Work length at least n·(n + 13)/2.
void Solve_Nonlinear_System(Nonlinear_System_Fcn fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                            double* tol, int* maxfev, int* info, double* wa, int* lwa, int* iterations);
