// The lp_solve 5.5 calls of the M-N-V linear program, held in one table so that every way a call can
// fail is reachable: the table points at lp_solve itself; a test may put its own function in a slot.
#pragma once

struct _lprec;

struct jointNMV_Solver_Calls {
    _lprec* (*make_lp)(int rows, int columns);
    void (*set_maxim)(_lprec* lp);
    void (*set_verbose)(_lprec* lp, int verbose);
    unsigned char (*set_upbo)(_lprec* lp, int column, double value);
    unsigned char (*set_add_rowmode)(_lprec* lp, unsigned char turn_on);
    unsigned char (*set_obj_fn)(_lprec* lp, double* row);
    int (*get_Ncolumns)(_lprec* lp);
    unsigned char (*resize_lp)(_lprec* lp, int rows, int columns);
    unsigned char (*add_constraintex)(_lprec* lp, int count, double* row, int* column_numbers, int type, double rh);
    unsigned char (*add_constraint)(_lprec* lp, double* row, int type, double rh);
    int (*solve)(_lprec* lp);
    double (*get_objective)(_lprec* lp);
    unsigned char (*get_variables)(_lprec* lp, double* values);
    void (*delete_lp)(_lprec* lp);
    // Reuse of a solved model for the next program
    unsigned char (*add_columnex)(_lprec* lp, int count, double* column, int* row_numbers);
    void (*default_basis)(_lprec* lp);
    void (*set_scaling)(_lprec* lp, int mode);
    unsigned char (*get_basis)(_lprec* lp, int* basis, unsigned char nonbasic);
    unsigned char (*set_basis)(_lprec* lp, int* basis, unsigned char nonbasic);
    unsigned char (*del_constraint)(_lprec* lp, int row);
    // Reuse of a model of the same shape (only the values are set again), and the second solve
    unsigned char (*set_rh)(_lprec* lp, int row, double value);
    unsigned char (*set_mat)(_lprec* lp, int row, int column, double value);
};

// The calls of lp_solve itself, and the table jointNMV_Solve uses (a copy of them at start). A model
// is kept per thread between solves while the table stays the same; a changed table releases it
// through the calls that made it. A program of the same shape as the kept model's last one (the
// same columns, constraint types and places of the coefficients: the load cases of one joint
// side) only sets its values into it and starts from the basis the last one ended in; any other is
// built anew in it. The kept model is not scaled: the programs are small and their coefficients
// (kN, m and ratios of resistances) lie within a few decades, where lp_solve's scaling pass costs
// more than the solve.
extern const jointNMV_Solver_Calls jointNMV_LP_Solve_Calls;
extern jointNMV_Solver_Calls jointNMV_Solver;

// The reference of the kept, unscaled and warm-started solves: every program solved in a model
// of its own with lp_solve's default settings (its scaling included), from the slack basis. The
// answer is the same either way within the digits the list prints; tests compare the two.
extern bool jointNMV_Reference_Solves;

// The programs of this thread whose answer took two solves: their one solve's basis was not
// optimal for the load factor alone (the tie cost had traded some of it).
unsigned jointNMV_Two_Step_Solves();

// lp_solve rounds each value it is given for the objective or a coefficient to the precision of its
// matrix (1e-12 by default) relative to the value's binary mantissa, with frexp, log10, pow and
// modf for every value: half of what setting a value costs. The values set into the kept model are
// rounded by these two functions to the same bits instead, and given to lp_solve with that precision
// held at 0. jointNMV_Rounded_Value is the value lp_solve keeps of an objective's coefficient;
// jointNMV_Stored_Coefficient that of a constraint's, where what rounds to the precision or below
// is 0 (the coefficient is removed).
double jointNMV_Rounded_Value(double value, double precision);
double jointNMV_Stored_Coefficient(double value, double precision);

// Deletes the model this thread keeps between solves (through the calls that made it); the next
// solve makes a new one. Threads release theirs when they end.
void jointNMV_Release_Kept_Model();
