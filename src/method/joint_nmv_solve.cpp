// M-N-V interaction: the linear program. The variables are the forces of the active rows; it
// maximises the load factor lambda along (dN, dM, dV) under the row, group, shear-tension and
// linearisation limits, solved by lp_solve 5.5 in row-entry mode, unscaled, and started from the
// basis of the previous program of the same shape. A second solve over the optima picks one
// distribution by a fixed rule, so that the answer depends on the program alone.
#include <lpsolve/lp_lib.h>
// lp_solve names its free row type FR, the name of a row's resistance here
#undef FR

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "method/joint_nmv.h"
#include "method/joint_nmv_solver.h"

const jointNMV_Solver_Calls jointNMV_LP_Solve_Calls = {
    make_lp,      set_maxim,        set_verbose,    set_upbo, set_add_rowmode, set_obj_fn,    get_Ncolumns,
    resize_lp,    add_constraintex, add_constraint, solve,    get_objective,   get_variables, delete_lp,
    add_columnex, default_basis,    set_scaling,    get_basis, set_basis, del_constraint, set_rh, set_mat,
};

jointNMV_Solver_Calls jointNMV_Solver = jointNMV_LP_Solve_Calls;
bool jointNMV_Reference_Solves = false;

namespace {

// One constraint of the program: its coefficients entry_column/entry_value[first .. first + count),
// its type and right-hand side; a dense one goes into a new model by add_constraint.
struct NMV_Constraint {
    bool dense;
    int type;
    double rh;
    int first, count;
};

// What step 5 decided and the columns of the program.
struct NMV_Program {
    const jointNMV_Model_Record* model;
    jointNMV_Work_Record* work;
    double dN, dM, dV, N0, M0, V0;  // dV >= 0 and V0 with the sign change of a negative dV
    double s_V;                     // sign of the shear results
    double tol;
    bool linear;                    // linearisation requested with a valid reference row
    double z_ref, B, k_ref;
    bool nm, v;                     // N/M part, shear part
    bool N_var, M_var, V_var;       // directions that vary
    bool N_fixed, M_fixed, V_fixed;
    int columns;
    int rows;
    int largest_group;
    double zmax;
    int* col_t;  // column of tension row i (0: none)
    int* col_c;
    int* col_v;
    double* row;    // dense row, index 0 unused
    int* colno;     // column numbers of a sparse row
    double* value;  // values of a sparse row
    double* objective;           // dense objective row, index 0 unused
    double* lambda_objective;    // the objective scaled to a largest coefficient of 1 (dense)
    double* tie_objective;       // minus the tie cost of the forces (dense)
    double* solve_objective;     // the scaled objective less a small multiple of the tie cost (dense)
    double* dense_matrix;        // the constraints row by row (rows x columns), for the optimality check
    double* basis_matrix;        // the transposed basis (rows x rows)
    double* duals;               // the duals of the rows
    NMV_Constraint* constraints;  // in the order they are added (row 1, 2, ...)
    int n_constraints, max_constraints;
    int* basis;                   // the basis of the first solve (1 + rows + columns)
    int* entry_column;            // the coefficients of the constraints one after another (of a dense one its nonzero ones)
    double* entry_value;
    int n_entries, max_entries;
    bool kept_shape;              // the program went into the kept model, whose shape it has
    bool reference;               // solved as the reference: a model of its own, lp_solve's defaults
};

bool On(int state) { return (state & NMV_STATE_OFF) == 0; }

// Side of z against the neutral axis: dir above it, -dir below it, 0 on it.
int Axis_Side(const jointNMV_Work_Record* work, double z)
{
  if (z > work->axis_z) return work->dir;
  if (z < work->axis_z) return -work->dir;
  return 0;
}

// Rows of the linearisation: active tension rows other than the reference row on its z0 side.
bool Is_Linearised_Row(const NMV_Program& p, int i)
{
  if (i == p.model->lin_row || !On(p.work->tension_state[i])) return false;
  const double z = p.model->tension_rows[i].z;
  return p.B >= 0.0 ? z >= p.z_ref : z <= p.z_ref;
}

void Set_Forces_And_Options(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  w->dN = m->dN, w->dM = m->dM, w->dV = m->dV;
  w->N0 = m->N0, w->M0 = m->M0, w->V0 = m->V0;
  p.dN = m->dN, p.dM = m->dM, p.N0 = m->N0, p.M0 = m->M0;
  p.s_V = 1.0, p.dV = m->dV, p.V0 = m->V0;
  if (m->dV < 0.0) p.s_V = -1.0, p.dV = -m->dV, p.V0 = -m->V0;
  p.tol = m->tolerance > 0.0 ? m->tolerance : 0.0;
  int options = m->options;
  if (std::fabs(p.dN) <= p.tol) options |= std::fabs(p.dM) <= p.tol ? NMV_NO_NM : NMV_N_FIXED;
  else if (std::fabs(p.dM) <= p.tol) options |= NMV_M_FIXED;
  if (p.dV <= p.tol) options |= NMV_NO_V | NMV_V_FIXED;
  if (options & (NMV_NO_NM | NMV_NO_V)) options |= NMV_NO_INTERACTION;
  p.linear = (options & NMV_LINEAR) && m->lin_row >= 0 && m->lin_row < m->n_tension;
  if (p.linear) {
    p.z_ref = m->tension_rows[m->lin_row].z;
    p.B = m->z0 - p.z_ref;
    p.k_ref = m->tension_rows[m->lin_row].Kini;
  }
  w->options = options;
}

void Set_Neutral_Axis(NMV_Program& p)
{
  jointNMV_Work_Record* w = p.work;
  if (!(w->options & NMV_AXIS)) {
    w->options &= ~NMV_AXIS_AUTO;
    return;
  }
  if (w->options & NMV_AXIS_AUTO) {
    int status = 0;
    jointNMV_Neutral_Axis_Elastic(p.model, 1e-6, &w->axis_z, &w->dir, &status);
  } else {
    w->axis_z = p.model->axis_z;
    w->dir = p.model->dir;
  }
}

void Activate_Tension_Rows(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  const bool axis = (w->options & NMV_AXIS) != 0;
  for (int i = 0; i < m->n_tension; ++i) {
    const jointNMV_Row_Record& r = m->tension_rows[i];
    if (r.flags & NMV_ROW_INACTIVE) {
      w->tension_state[i] = NMV_STATE_OFF | NMV_STATE_NO_SHEAR;
      w->shear_state[i] = NMV_STATE_OFF;
      continue;
    }
    const bool beyond_z0 = p.linear && i != m->lin_row && (p.B >= 0.0 ? r.z >= m->z0 : r.z <= m->z0);
    if (beyond_z0 || (axis && Axis_Side(w, r.z) <= 0)) {
      w->tension_state[i] |= NMV_STATE_OFF;
      if (r.flags & NMV_ROW_SHEAR_WITH_TENSION) {
        w->tension_state[i] |= NMV_STATE_NO_SHEAR;
        w->shear_state[i] |= NMV_STATE_OFF;
      }
    }
    if (r.FR <= 0.0) w->tension_state[i] |= NMV_STATE_OFF;
    if (r.FvR <= 0.0) {
      w->tension_state[i] |= NMV_STATE_NO_SHEAR;
      w->shear_state[i] |= NMV_STATE_OFF;
    }
  }
}

void Activate_Compression_Rows(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  const bool axis = (w->options & NMV_AXIS) != 0;
  for (int j = 0; j < m->n_compression; ++j) {
    const jointNMV_Row_Record& r = m->compression_rows[j];
    if ((r.flags & NMV_ROW_INACTIVE) || r.FR <= 0.0 || (axis && Axis_Side(w, r.z) >= 0))
      w->compression_state[j] |= NMV_STATE_OFF;
  }
}

// Rows first..last of a group, clipped to the rows that exist: a group may name rows beyond them.
void Clip_Group(const jointNMV_Group_Record& g, int n_rows, int* first, int* last)
{
  *first = g.first < 0 ? 0 : g.first;
  *last = g.last >= n_rows ? n_rows - 1 : g.last;
}

void Activate_Groups(const jointNMV_Group_Record* groups, int n_groups, int* group_state, int* row_state,
                     int n_rows)
{
  for (int g = 0; g < n_groups; ++g) {
    const jointNMV_Group_Record& grp = groups[g];
    if ((grp.flags & NMV_ROW_INACTIVE) || grp.last < grp.first) {
      group_state[g] |= NMV_STATE_OFF;
      continue;
    }
    if (grp.FR <= 0.0) {
      int first, last;
      Clip_Group(grp, n_rows, &first, &last);
      for (int k = first; k <= last; ++k) row_state[k] |= NMV_STATE_OFF;
      group_state[g] |= NMV_STATE_OFF;
    }
  }
}

// Second pass: a group whose rows are all off is off itself.
void Switch_Off_Empty_Groups(const jointNMV_Group_Record* groups, int n_groups, int* group_state,
                             const int* row_state, int n_rows)
{
  for (int g = 0; g < n_groups; ++g) {
    if (!On(group_state[g])) continue;
    int first, last;
    Clip_Group(groups[g], n_rows, &first, &last);
    bool any = false;
    for (int k = first; k <= last; ++k) any = any || On(row_state[k]);
    if (!any) group_state[g] |= NMV_STATE_OFF;
  }
}

int Count_On(const int* state, int n)
{
  int count = 0;
  for (int k = 0; k < n; ++k) count += On(state[k]) ? 1 : 0;
  return count;
}

void Activate_Rows(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  Activate_Tension_Rows(p);
  Activate_Compression_Rows(p);
  Activate_Groups(m->tension_groups, m->n_tension_groups, w->tension_group_state, w->tension_state, m->n_tension);
  Activate_Groups(m->compression_groups, m->n_compression_groups, w->compression_group_state, w->compression_state,
                  m->n_compression);
  Switch_Off_Empty_Groups(m->tension_groups, m->n_tension_groups, w->tension_group_state, w->tension_state,
                          m->n_tension);
  Switch_Off_Empty_Groups(m->compression_groups, m->n_compression_groups, w->compression_group_state,
                          w->compression_state, m->n_compression);
  w->active_tension = Count_On(w->tension_state, m->n_tension);
  w->active_compression = Count_On(w->compression_state, m->n_compression);
  w->active_shear = Count_On(w->shear_state, m->n_tension);
  w->active_tension_groups = Count_On(w->tension_group_state, m->n_tension_groups);
  w->active_compression_groups = Count_On(w->compression_group_state, m->n_compression_groups);
  w->active_interaction = 0;
  for (int i = 0; i < m->n_tension; ++i) {
    if (On(w->tension_state[i]) && On(w->shear_state[i])) ++w->active_interaction;
    else w->interaction_state[i] |= NMV_STATE_OFF;
  }
  bool keep_linear = false;
  if (p.linear && On(w->tension_state[m->lin_row]))
    for (int i = 0; i < m->n_tension; ++i) keep_linear = keep_linear || Is_Linearised_Row(p, i);
  if (!keep_linear) w->options &= ~(NMV_LINEAR | NMV_LINEAR_STIFF);
  if (w->active_tension == 0 && w->active_compression == 0) w->options |= NMV_NO_NM;
  if (w->active_shear == 0) w->options |= NMV_NO_V;
  if ((w->options & (NMV_NO_NM | NMV_NO_V)) || w->active_interaction == 0) w->options |= NMV_NO_INTERACTION;
}

void Size_Program(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  const jointNMV_Work_Record* w = p.work;
  const int o = w->options;
  p.nm = !(o & NMV_NO_NM);
  p.v = !(o & NMV_NO_V);
  p.N_fixed = p.nm && (o & NMV_N_FIXED);
  p.M_fixed = p.nm && (o & NMV_M_FIXED);
  p.V_fixed = p.v && (o & NMV_V_FIXED);
  p.N_var = p.nm && !p.N_fixed;
  p.M_var = p.nm && !p.M_fixed;
  p.V_var = p.v && !p.V_fixed;
  const int present = (p.nm ? 2 : 0) + (p.v ? 1 : 0);
  const int varying = (p.N_var ? 1 : 0) + (p.M_var ? 1 : 0) + (p.V_var ? 1 : 0);
  const int equilibrium = varying > 0 ? present - 1 : present;
  p.columns = (p.nm ? w->active_tension + w->active_compression : 0) + (p.v ? w->active_shear : 0);
  p.rows = equilibrium;
  p.largest_group = 0;
  if (p.nm) {
    p.rows += w->active_tension_groups + w->active_compression_groups;
    const jointNMV_Group_Record* kinds[2] = {m->tension_groups, m->compression_groups};
    const int counts[2] = {m->n_tension_groups, m->n_compression_groups};
    const int* states[2] = {w->tension_group_state, w->compression_group_state};
    const int n_rows[2] = {m->n_tension, m->n_compression};
    for (int k = 0; k < 2; ++k)
      for (int g = 0; g < counts[k]; ++g) {
        if (!On(states[k][g])) continue;
        int first, last;
        Clip_Group(kinds[k][g], n_rows[k], &first, &last);
        if (last - first + 1 > p.largest_group) p.largest_group = last - first + 1;
      }
    if (o & NMV_LINEAR)
      for (int i = 0; i < m->n_tension; ++i) p.rows += Is_Linearised_Row(p, i) ? 1 : 0;
  }
  if (!(o & NMV_NO_INTERACTION)) p.rows += w->active_interaction;
  ++p.rows;  // room for the row of the objective held at its optimum (two solves)
  p.zmax = 0.001;
  for (int i = 0; i < m->n_tension; ++i)
    if (!(m->tension_rows[i].flags & NMV_ROW_INACTIVE)) p.zmax = std::fmax(p.zmax, std::fabs(m->tension_rows[i].z));
  for (int j = 0; j < m->n_compression; ++j)
    if (!(m->compression_rows[j].flags & NMV_ROW_INACTIVE))
      p.zmax = std::fmax(p.zmax, std::fabs(m->compression_rows[j].z));
}

// The block of the buffers, kept per thread from solve to solve and grown when a program needs
// more: the load cases of a joint need the same, and a block taken from the heap and given back
// for every solve would cost more than building the program into it.
thread_local std::vector<double> buffer_block;

// One block: the dense row and the objectives (columns + 1 each), the sparse values, the
// coefficients of the constraints and the constraints (at most `columns` coefficients each), the
// matrices of the optimality check, the column numbers of a sparse row, the column of each row of
// the model and a basis.
void* Allocate_Buffers(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  const size_t n_dense = (size_t)p.columns + 1;
  const size_t n_sparse = (size_t)p.largest_group + 2;
  const size_t n_constraints = (size_t)p.rows;
  const size_t n_entries = n_constraints * (size_t)p.columns;
  const size_t n_check = n_entries + n_constraints * n_constraints + n_constraints;
  const size_t n_doubles = 5 * n_dense + n_sparse + n_entries + n_check;
  const size_t n_basis = 1 + n_constraints + (size_t)p.columns;
  const size_t n_ints = n_sparse + 2 * (size_t)m->n_tension + (size_t)m->n_compression + n_basis + n_entries;
  const size_t bytes = n_doubles * sizeof(double) + n_constraints * sizeof(NMV_Constraint) + n_ints * sizeof(int);
  static_assert(alignof(NMV_Constraint) <= alignof(double), "the constraints follow the doubles");
  try {
    if (buffer_block.size() * sizeof(double) < bytes) buffer_block.resize(bytes / sizeof(double) + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  void* block = buffer_block.data();
  p.row = static_cast<double*>(block);
  p.objective = p.row + n_dense;
  p.lambda_objective = p.objective + n_dense;
  p.tie_objective = p.lambda_objective + n_dense;
  p.solve_objective = p.tie_objective + n_dense;
  p.dense_matrix = p.solve_objective + n_dense;
  p.basis_matrix = p.dense_matrix + n_entries;
  p.duals = p.basis_matrix + n_constraints * n_constraints;
  p.value = p.duals + n_constraints;
  p.entry_value = p.value + n_sparse;
  p.constraints = reinterpret_cast<NMV_Constraint*>(p.entry_value + n_entries);
  p.colno = reinterpret_cast<int*>(p.constraints + n_constraints);
  p.col_t = p.colno + n_sparse;
  p.col_v = p.col_t + m->n_tension;
  p.col_c = p.col_v + m->n_tension;
  p.basis = p.col_c + m->n_compression;
  p.entry_column = p.basis + n_basis;
  p.max_constraints = (int)n_constraints;
  p.max_entries = (int)n_entries;
  int column = 0;
  for (int i = 0; i < m->n_tension; ++i) p.col_t[i] = p.nm && On(p.work->tension_state[i]) ? ++column : 0;
  for (int j = 0; j < m->n_compression; ++j) p.col_c[j] = p.nm && On(p.work->compression_state[j]) ? ++column : 0;
  for (int i = 0; i < m->n_tension; ++i) p.col_v[i] = p.v && On(p.work->shear_state[i]) ? ++column : 0;
  return block;
}

void Clear_Row(NMV_Program& p) { std::memset(p.row, 0, ((size_t)p.columns + 1) * sizeof(double)); }

// Dense row of the axial columns: tension row i gets a_t + b_t z_i, compression row j a_c + b_c z_j;
// shear columns get c_v.
void Fill_Row(NMV_Program& p, double a_t, double b_t, double a_c, double b_c, double c_v)
{
  const jointNMV_Model_Record* m = p.model;
  Clear_Row(p);
  for (int i = 0; i < m->n_tension; ++i) {
    if (p.col_t[i]) p.row[p.col_t[i]] = a_t + b_t * m->tension_rows[i].z;
    if (p.col_v[i]) p.row[p.col_v[i]] = c_v;
  }
  for (int j = 0; j < m->n_compression; ++j)
    if (p.col_c[j]) p.row[p.col_c[j]] = a_c + b_c * m->compression_rows[j].z;
}

// lambda = sum d_k F_k / sum d_k^2 over the varying directions
void Set_Objective(NMV_Program& p)
{
  const double S = (p.N_var ? p.dN * p.dN : 0.0) + (p.M_var ? p.dM * p.dM : 0.0) + (p.V_var ? p.dV * p.dV : 0.0);
  const double s = S > 0.0 ? 1.0 / S : 0.0;
  const double n = p.N_var ? p.dN * s : 0.0, mz = p.M_var ? p.dM * s : 0.0, v = p.V_var ? p.dV * s : 0.0;
  Fill_Row(p, n, mz, -n, -mz, v);
  std::memcpy(p.objective, p.row, ((size_t)p.columns + 1) * sizeof(double));
}

// The side of the tension flange: +1 when the moment (of the load's direction, else its constant
// part) puts the rows of larger z in tension, -1 when it puts those of smaller z; +1 without one.
double Tension_Side(const NMV_Program& p)
{
  if (std::fabs(p.dM) > p.tol) return p.dM > 0.0 ? 1.0 : -1.0;
  if (std::fabs(p.M0) > p.tol) return p.M0 > 0.0 ? 1.0 : -1.0;
  return 1.0;
}

// Rank of row i among the rows of a kind that have a column, counted from the row farthest along
// `side` (its z times side the largest). Rows of the same z count as numbered from the top: in
// their order from the top (side +1), in the reverse order from the bottom.
int Rank_Along(const jointNMV_Row_Record* rows, const int* columns, int n_rows, int i, double side)
{
  int rank = 0;
  const double at = side * rows[i].z;
  for (int k = 0; k < n_rows; ++k) {
    if (k == i || !columns[k]) continue;
    const double z = side * rows[k].z;
    if (z > at || (z == at && (side > 0.0 ? k < i : k > i))) ++rank;
  }
  return rank;
}

// The tie cost of the tension force of row i: 1 and a strictly concave, rising function of the
// row's distance from the tension flange (s = 0 at the row nearest it, 1 at the farthest), and a
// step of 1/64 for each row of the same place before it. Moving force from a row to the rows
// beside it, nearer and farther, in the ratio of their lever arms keeps N and M; of such
// distributions a concave cost takes the one that loads the nearer row most, and a cost linear
// in the place would leave them tied where the rows are equally spaced.
double Tension_Tie_Cost(const NMV_Program& p, int i, double side)
{
  const jointNMV_Model_Record* m = p.model;
  double nearest = -HUGE_VAL, farthest = HUGE_VAL;
  int same_place_before = 0;
  for (int k = 0; k < m->n_tension; ++k) {
    if (!p.col_t[k]) continue;
    nearest = std::fmax(nearest, side * m->tension_rows[k].z);
    farthest = std::fmin(farthest, side * m->tension_rows[k].z);
    if (k < i && m->tension_rows[k].z == m->tension_rows[i].z) ++same_place_before;
  }
  const double range = nearest - farthest;
  const double s = range > 0.0 ? (nearest - side * m->tension_rows[i].z) / range : 0.0;
  return 1.0 + s - 0.25 * s * s + same_place_before / 64.0;
}

// The cost the second solve minimises over the optima of the first: every force at 1 or more,
// the tension forces of the rows rising with their distance from the tension flange, the shear
// forces of the rows at 1 + rank/64 ranked from the far side, the compression forces of the
// flanges too. Among distributions of the same load factor it takes the one of the least forces,
// with no part that balances itself, and of those the one that loads the rows nearest the
// tension flange first in tension and the rows of the compression zone first in shear (their
// bolts carry no tension): one answer for a program whatever the solver's path.
void Set_Tie_Cost(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  const double side = Tension_Side(p);
  const double step = 1.0 / 64.0;
  std::memset(p.tie_objective, 0, ((size_t)p.columns + 1) * sizeof(double));
  for (int i = 0; i < m->n_tension; ++i) {
    if (p.col_t[i]) p.tie_objective[p.col_t[i]] = -Tension_Tie_Cost(p, i, side);
    if (p.col_v[i]) p.tie_objective[p.col_v[i]] = -(1.0 + step * Rank_Along(m->tension_rows, p.col_v, m->n_tension, i, -side));
  }
  for (int j = 0; j < m->n_compression; ++j)
    if (p.col_c[j])
      p.tie_objective[p.col_c[j]] = -(1.0 + step * Rank_Along(m->compression_rows, p.col_c, m->n_compression, j, -side));
}

// The objective a solve maximises: the load factor's, scaled to a largest coefficient of 1, less
// 2^-17 times the tie cost. A distribution of the highest load factor that has the least tie cost
// is the best for it; one of a lower load factor may be too, where lowering the load factor saves
// much tie cost, which the check of the basis against the load factor alone finds.
constexpr double TIE_WEIGHT = 1.0 / 131072.0;

void Set_Objectives(NMV_Program& p)
{
  Set_Tie_Cost(p);
  double largest = 0.0;
  for (int j = 1; j <= p.columns; ++j) largest = std::fmax(largest, std::fabs(p.objective[j]));
  const double k = largest > 0.0 ? 1.0 / largest : 1.0;
  p.lambda_objective[0] = p.solve_objective[0] = 0.0;
  for (int j = 1; j <= p.columns; ++j) {
    p.lambda_objective[j] = k * p.objective[j];
    p.solve_objective[j] = p.lambda_objective[j] + TIE_WEIGHT * p.tie_objective[j];
  }
}

// A new constraint with room for `count` coefficients; null when the program is fuller than sized.
NMV_Constraint* Open_Constraint(NMV_Program& p, bool dense, int count, int type, double rh)
{
  if (p.n_constraints >= p.max_constraints || p.n_entries + count > p.max_entries) return nullptr;
  NMV_Constraint* c = &p.constraints[p.n_constraints++];
  c->dense = dense, c->type = type, c->rh = rh, c->first = p.n_entries, c->count = 0;
  return c;
}

void Put_Entry(NMV_Program& p, NMV_Constraint* c, int column, double value)
{
  p.entry_column[p.n_entries] = column;
  p.entry_value[p.n_entries++] = value;
  ++c->count;
}

// The sparse row p.colno/p.value as it is, zeros too: a new model gets exactly these arrays.
bool Add_Sparse(NMV_Program& p, int count, int type, double rh)
{
  NMV_Constraint* c = Open_Constraint(p, false, count, type, rh);
  if (!c) return false;
  for (int k = 0; k < count; ++k) Put_Entry(p, c, p.colno[k], p.value[k]);
  return true;
}

// The dense row p.row (columns 1..columns) by its nonzero coefficients.
bool Add_Dense(NMV_Program& p, int type, double rh)
{
  NMV_Constraint* c = Open_Constraint(p, true, p.columns, type, rh);
  if (!c) return false;
  for (int j = 1; j <= p.columns; ++j)
    if (p.row[j] != 0.0) Put_Entry(p, c, j, p.row[j]);
  return true;
}

bool Add_Group_Rows(NMV_Program& p, const jointNMV_Group_Record* groups, int n_groups, const int* group_state,
                    const int* columns, int n_rows)
{
  for (int g = 0; g < n_groups; ++g) {
    if (!On(group_state[g])) continue;
    int first, last, count = 0;
    Clip_Group(groups[g], n_rows, &first, &last);
    for (int k = first; k <= last; ++k)
      if (columns[k]) p.colno[count] = columns[k], p.value[count++] = 1.0;
    if (!Add_Sparse(p, count, LE, groups[g].FR)) return false;
  }
  return true;
}

bool Add_Interaction_Rows(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  for (int i = 0; i < m->n_tension; ++i) {
    if (!On(p.work->interaction_state[i])) continue;
    const jointNMV_Row_Record& r = m->tension_rows[i];
    p.colno[0] = p.col_t[i], p.value[0] = m->tension_factor / r.FR;
    p.colno[1] = p.col_v[i], p.value[1] = m->shear_factor / r.FvR;
    if (!Add_Sparse(p, 2, LE, 1.0)) return false;
  }
  return true;
}

// Fixed directions, then the rows that keep the varying directions proportional to (dN, dM, dV).
bool Add_Equilibrium_Rows(NMV_Program& p)
{
  if (p.N_fixed) {
    Fill_Row(p, 1.0, 0.0, -1.0, 0.0, 0.0);
    if (!Add_Dense(p, EQ, p.N0)) return false;
  }
  if (p.M_fixed) {
    Fill_Row(p, 0.0, 1.0, 0.0, -1.0, 0.0);
    if (!Add_Dense(p, EQ, p.M0)) return false;
  }
  if (p.V_fixed) {
    Fill_Row(p, 0.0, 0.0, 0.0, 0.0, 1.0);
    if (!Add_Dense(p, EQ, p.V0)) return false;
  }
  if (!p.nm) return true;
  if (p.N_var && p.M_var) {  // dM N - dN M = dM N0 - dN M0
    const double r = 1.0 / std::sqrt(p.dN * p.zmax * p.dN * p.zmax + p.dM * p.dM);
    Fill_Row(p, r * p.dM, -r * p.dN, -r * p.dM, r * p.dN, 0.0);
    if (!Add_Dense(p, EQ, r * (p.dM * p.N0 - p.dN * p.M0))) return false;
  }
  if (p.N_var && p.V_var) {  // dV N - dN V = dV N0 - dN V0
    const double r = 1.0 / std::sqrt(p.dN * p.dN + p.dV * p.dV);
    Fill_Row(p, r * p.dV, 0.0, -r * p.dV, 0.0, -r * p.dN);
    if (!Add_Dense(p, EQ, r * (p.dV * p.N0 - p.dN * p.V0))) return false;
  }
  if (p.N_fixed && p.M_var && p.V_var) {  // dV M - dM V = dV M0 - dM V0
    const double r = 1.0 / std::sqrt(p.zmax * p.dV * p.zmax * p.dV + p.dM * p.dM);
    Fill_Row(p, 0.0, r * p.dV, 0.0, -r * p.dV, -r * p.dM);
    if (!Add_Dense(p, EQ, r * (p.dV * p.M0 - p.dM * p.V0))) return false;
  }
  return true;
}

// Rows between the reference row and z0 stay below the straight line from the reference row's
// force (or deformation Ft/Kini) to 0 at z0: EN 1993-1-8 6.2.7.2(9).
bool Add_Linearisation_Rows(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  const bool stiff = (p.work->options & NMV_LINEAR_STIFF) != 0;
  const double h0 = std::fabs(p.B);
  for (int i = 0; i < m->n_tension; ++i) {
    if (!Is_Linearised_Row(p, i)) continue;
    const double h = m->z0 - m->tension_rows[i].z;
    p.colno[0] = p.col_t[i];
    if (p.B * h <= 0.0) {
      p.value[0] = 1.0;
      if (!Add_Sparse(p, 1, EQ, 0.0)) return false;
      continue;
    }
    p.value[0] = stiff ? h0 * p.k_ref : h0;
    p.colno[1] = p.col_t[m->lin_row];
    p.value[1] = stiff ? -std::fabs(h) * m->tension_rows[i].Kini : -std::fabs(h);
    if (!Add_Sparse(p, 2, LE, 0.0)) return false;
  }
  return true;
}

// The objective and the constraints of the program, before any of it goes to the solver.
bool Make_Program(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  const jointNMV_Work_Record* w = p.work;
  Set_Objective(p);
  if (p.nm) {
    if (!Add_Group_Rows(p, m->tension_groups, m->n_tension_groups, w->tension_group_state, p.col_t, m->n_tension))
      return false;
    if (!Add_Group_Rows(p, m->compression_groups, m->n_compression_groups, w->compression_group_state, p.col_c,
                        m->n_compression))
      return false;
  }
  if (!(w->options & NMV_NO_INTERACTION) && !Add_Interaction_Rows(p)) return false;
  if (!Add_Equilibrium_Rows(p)) return false;
  if (p.nm && (w->options & NMV_LINEAR) && !Add_Linearisation_Rows(p)) return false;
  Set_Objectives(p);
  return true;
}

bool Set_Bounds(NMV_Program& p, _lprec* lp)
{
  const jointNMV_Model_Record* m = p.model;
  for (int i = 0; i < m->n_tension; ++i)
    if (p.col_t[i] && !jointNMV_Solver.set_upbo(lp, p.col_t[i], m->tension_rows[i].FR)) return false;
  for (int j = 0; j < m->n_compression; ++j)
    if (p.col_c[j] && !jointNMV_Solver.set_upbo(lp, p.col_c[j], m->compression_rows[j].FR)) return false;
  for (int i = 0; i < m->n_tension; ++i)
    if (p.col_v[i] && !jointNMV_Solver.set_upbo(lp, p.col_v[i], m->tension_rows[i].FvR)) return false;
  return true;
}

// The program into a model with its columns and no rows, in row-entry mode.
bool Build_Model(NMV_Program& p, _lprec* lp)
{
  if (!Set_Bounds(p, lp)) return false;
  jointNMV_Solver.set_add_rowmode(lp, TRUE);
  if (!jointNMV_Solver.set_obj_fn(lp, p.solve_objective)) return false;
  const int columns = jointNMV_Solver.get_Ncolumns(lp);
  if (!jointNMV_Solver.resize_lp(lp, p.rows, columns)) return false;
  for (int k = 0; k < p.n_constraints; ++k) {
    const NMV_Constraint& c = p.constraints[k];
    if (c.dense) {
      Clear_Row(p);
      for (int e = c.first; e < c.first + c.count; ++e) p.row[p.entry_column[e]] = p.entry_value[e];
      if (!jointNMV_Solver.add_constraint(lp, p.row, c.type, c.rh)) return false;
    } else if (!jointNMV_Solver.add_constraintex(lp, c.count, p.entry_value + c.first, p.entry_column + c.first,
                                                 c.type, c.rh)) {
      return false;
    }
  }
  jointNMV_Solver.set_add_rowmode(lp, FALSE);
  return true;
}

// What a value of the program is: an upper bound of column `column`, a coefficient of the
// objective, the right-hand side of constraint `row` or its coefficient in column `column`.
enum class Value_Kind { Bound, Objective, Rh, Coefficient };

// Calls `put` with each value of the program in a fixed order.
template <typename Put> void Walk_Values(const NMV_Program& p, Put put)
{
  const jointNMV_Model_Record* m = p.model;
  for (int i = 0; i < m->n_tension; ++i)
    if (p.col_t[i]) put(Value_Kind::Bound, 0, p.col_t[i], m->tension_rows[i].FR);
  for (int j = 0; j < m->n_compression; ++j)
    if (p.col_c[j]) put(Value_Kind::Bound, 0, p.col_c[j], m->compression_rows[j].FR);
  for (int i = 0; i < m->n_tension; ++i)
    if (p.col_v[i]) put(Value_Kind::Bound, 0, p.col_v[i], m->tension_rows[i].FvR);
  for (int j = 1; j <= p.columns; ++j) put(Value_Kind::Objective, 0, j, p.solve_objective[j]);
  for (int k = 0; k < p.n_constraints; ++k) {
    const NMV_Constraint& c = p.constraints[k];
    put(Value_Kind::Rh, k + 1, 0, c.rh);
    for (int e = c.first; e < c.first + c.count; ++e) put(Value_Kind::Coefficient, k + 1, p.entry_column[e], p.entry_value[e]);
  }
}

// The values a model was given, in the order of Walk_Values; none when they cannot be kept.
void Note_Values(const NMV_Program& p, std::vector<double>* held)
{
  held->clear();
  try {
    Walk_Values(p, [&](Value_Kind, int, int, double v) { held->push_back(v); });
  } catch (const std::bad_alloc&) {
    held->clear();
  }
}

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether the model was made by lp_solve itself, so that its matrix can be reached, and is not
// scaled: lp_solve scales a coefficient before it rounds it.
bool Solver_Made(_lprec* lp)
{
  return lp && jointNMV_Solver.make_lp == jointNMV_LP_Solve_Calls.make_lp && !lp->scaling_used;
}

// Sets a coefficient or the objective of a model lp_solve made with the value rounded here as
// lp_solve would round it, and its matrix's precision held at 0 for the call, which lp_solve takes
// as "store the value as it is". Only these two calls round; the bounds and right-hand sides take
// the precision otherwise and are set as they are.
template <typename Set> unsigned char Set_Rounded_Here(_lprec* lp, Set set)
{
  const double precision = lp->matA->epsvalue;
  lp->matA->epsvalue = 0.0;
  const unsigned char ok = set(precision);
  lp->matA->epsvalue = precision;
  return ok;
}

unsigned char Set_Coefficient(_lprec* lp, int row, int column, double v)
{
  if (!Solver_Made(lp)) return jointNMV_Solver.set_mat(lp, row, column, v);
  return Set_Rounded_Here(lp, [&](double precision) {
    return jointNMV_Solver.set_mat(lp, row, column, jointNMV_Stored_Coefficient(v, precision));
  });
}

unsigned char Set_Objective(_lprec* lp, const double* objective, int columns)
{
  if (!Solver_Made(lp)) return jointNMV_Solver.set_obj_fn(lp, const_cast<double*>(objective));
  thread_local std::vector<double> rounded;
  return Set_Rounded_Here(lp, [&](double precision) {
    rounded.assign(objective, objective + columns + 1);
    for (int j = 1; j <= columns; ++j) rounded[j] = jointNMV_Rounded_Value(objective[j], precision);
    return jointNMV_Solver.set_obj_fn(lp, rounded.data());
  });
}

// The values of the program into a model that holds one of the same shape, of which `held` are
// the values it was given (empty: not known): only those that changed are set, as setting a
// coefficient searches the model's column for it. The basis stays: the solve starts where the
// last program of the shape ended, which for the next load case of a joint side is at or near its
// optimum.
bool Set_Model_Values(NMV_Program& p, _lprec* lp, std::vector<double>* held)
{
  size_t at = 0;
  bool known = true, objective = false, ok = true;
  Walk_Values(p, [&](Value_Kind kind, int row, int column, double v) {
    known = known && at < held->size();
    const bool same = known && Same_Bits((*held)[at], v);
    if (known) (*held)[at] = v;
    ++at;
    if (same || !ok) return;
    switch (kind) {
      case Value_Kind::Bound: ok = jointNMV_Solver.set_upbo(lp, column, v); break;
      case Value_Kind::Objective: objective = true; break;
      case Value_Kind::Rh: ok = jointNMV_Solver.set_rh(lp, row, v); break;
      case Value_Kind::Coefficient: ok = Set_Coefficient(lp, row, column, v); break;
    }
  });
  if (ok && objective) ok = Set_Objective(lp, p.solve_objective, p.columns);
  if (!known || at != held->size()) Note_Values(p, held);
  return ok;
}

int Error_Of_Status(int status)
{
  switch (status) {
    case NOMEMORY: return NMV_ERROR_MEMORY;
    case INFEASIBLE: return NMV_ERROR_INFEASIBLE;
    case UNBOUNDED: return NMV_ERROR_UNBOUNDED;
    case DEGENERATE: return NMV_ERROR_DEGENERATE;
    case NUMFAILURE:
    case ACCURACYERROR: return NMV_ERROR_NUMERIC;
    default: return NMV_ERROR_BUILD;
  }
}

// The objective exceeds lambda by sum d_k k0 / sum d_k^2 when a varying direction has a constant part.
double Load_Factor(const NMV_Program& p, double objective)
{
  const double S = (p.N_var ? p.dN * p.dN : 0.0) + (p.M_var ? p.dM * p.dM : 0.0) + (p.V_var ? p.dV * p.dV : 0.0);
  if (S <= 0.0) return objective;
  const double offset = (p.N_var ? p.dN * p.N0 : 0.0) + (p.M_var ? p.dM * p.M0 : 0.0) + (p.V_var ? p.dV * p.V0 : 0.0);
  return objective - offset / S;
}

void Store_NM_Results(NMV_Program& p, const double* x)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  const double q = m->shear_factor > 0.0 ? 1.0 / m->shear_factor : 0.0;
  const double k_t = m->tension_factor;
  for (int i = 0; i < m->n_tension; ++i) {
    const jointNMV_Row_Record& r = m->tension_rows[i];
    if (!p.col_t[i]) {
      if (!(w->tension_state[i] & NMV_STATE_NO_SHEAR)) w->Vzug += r.FvR, w->Vmax += r.FvR, w->Vmin += r.FvR;
      continue;
    }
    const double Ft = x[p.col_t[i]];
    const double Ut = r.FR != 0.0 ? Ft / r.FR : 0.0;
    w->Ft_row[i] = Ft;
    w->Ut_row[i] = Ut;
    w->N += Ft;
    w->M += Ft * r.z;
    if (q > 0.0) {
      w->Vzug += r.FvR * q * (1.0 - k_t * Ut);
      w->Vmax += r.FvR * q * (1.0 - w->U * k_t * Ut);
    } else {
      w->Vzug += r.FvR;
      w->Vmax += r.FvR;
    }
    w->Vmin += Ft > p.tol ? r.FvR * (1.0 - k_t) : r.FvR;
    w->Ft += Ft;
    w->zt += Ft * r.z;
  }
  for (int j = 0; j < m->n_compression; ++j) {
    if (!p.col_c[j]) continue;
    const jointNMV_Row_Record& r = m->compression_rows[j];
    const double Fc = x[p.col_c[j]];
    w->Fc_row[j] = Fc;
    w->Uc_row[j] = r.FR != 0.0 ? Fc / r.FR : 0.0;
    w->N -= Fc;
    w->M -= Fc * r.z;
    w->Fc += Fc;
    w->zc += Fc * r.z;
  }
  if (w->Ft != 0.0) w->zt /= w->Ft;
  if (w->Fc != 0.0) w->zc /= w->Fc;
  if (w->Ft != 0.0 && w->Fc != 0.0) w->z = w->zt - w->zc;
  w->res_N = (w->N - m->N0) - w->scale * m->dN;
  w->res_M = (w->M - m->M0) - w->scale * m->dM;
}

double Group_Sum(const jointNMV_Group_Record& g, const double* forces, int n_rows)
{
  int first, last;
  Clip_Group(g, n_rows, &first, &last);
  double sum = 0.0;
  for (int k = first; k <= last; ++k) sum += forces[k];
  return sum;
}

void Store_Group_Results(NMV_Program& p)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  for (int g = 0; g < m->n_tension_groups; ++g)
    if (On(w->tension_group_state[g]) && m->tension_groups[g].FR != 0.0)
      w->Ut_group[g] = Group_Sum(m->tension_groups[g], w->Ft_row, m->n_tension) / m->tension_groups[g].FR;
  for (int g = 0; g < m->n_compression_groups; ++g)
    if (On(w->compression_group_state[g]) && m->compression_groups[g].FR != 0.0)
      w->Uc_group[g] = Group_Sum(m->compression_groups[g], w->Fc_row, m->n_compression) / m->compression_groups[g].FR;
}

void Store_Shear_Results(NMV_Program& p, const double* x)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  const bool interaction = !(w->options & NMV_NO_INTERACTION);
  for (int i = 0; i < m->n_tension; ++i) {
    if (!p.col_v[i]) continue;
    const jointNMV_Row_Record& r = m->tension_rows[i];
    const double v = x[p.col_v[i]];
    w->V_row[i] = p.s_V * v;
    w->Uv_row[i] = r.FvR != 0.0 ? v / r.FvR : 0.0;
    w->UNMV_row[i] = w->Uv_row[i];
    if (interaction && On(w->interaction_state[i])) {
      w->UNMV_row[i] = m->shear_factor * w->Uv_row[i];
      if (r.FR != 0.0) w->UNMV_row[i] += m->tension_factor * w->Ft_row[i] / r.FR;
    }
    w->V += p.s_V * v;
  }
  w->res_V = (w->V - m->V0) - w->scale * m->dV;
}

void Store_Results(NMV_Program& p, double objective, const double* x)
{
  const jointNMV_Model_Record* m = p.model;
  jointNMV_Work_Record* w = p.work;
  w->scale = Load_Factor(p, objective);
  // A load factor of 0 or below means the loads cannot be carried: never a small or negative U
  w->U = w->scale > 0.0 ? 1.0 / w->scale : NMV_U_NO_CAPACITY;
  if (p.nm) {
    Store_NM_Results(p, x);
    Store_Group_Results(p);
  } else {
    double sum = 0.0;
    for (int i = 0; i < m->n_tension; ++i)
      if (!(m->tension_rows[i].flags & (NMV_ROW_INACTIVE | NMV_ROW_SHEAR_WITH_TENSION))) sum += m->tension_rows[i].FvR;
    w->Vzug = w->Vmax = w->Vmin = sum;
  }
  if (p.v) Store_Shear_Results(p, x);
}

// The solver model kept between the solves of one thread. Making a model is what costs: lp_solve's
// make_lp sets up its settings and allocates its work arrays anew (and would look for an external
// BLAS library every time, which lp_solve_blas.cpp answers at once), where solving one of these
// small programs takes microseconds. Its shape (columns, and per constraint the type, the call and
// the columns of the coefficients) tells whether the next program only needs its values set: the
// load cases of one joint side give programs of one shape.
struct Kept_Model {
    _lprec* lp = nullptr;
    jointNMV_Solver_Calls calls{};  // the calls that made it, and that release it
    std::vector<int> shape;
    std::vector<double> values;     // the values it holds, in the order of Walk_Values
    Kept_Model() = default;
    Kept_Model(const Kept_Model&) = delete;
    Kept_Model& operator=(const Kept_Model&) = delete;
    ~Kept_Model() { Release(); }
    void Release()
    {
      if (lp) calls.delete_lp(lp);
      lp = nullptr;
      shape.clear();
      values.clear();
    }
};

thread_local Kept_Model kept_model;
thread_local unsigned two_step_solves = 0;

bool Same_Calls(const jointNMV_Solver_Calls& a, const jointNMV_Solver_Calls& b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Calls `put` with each number of the program's shape in turn; false as soon as `put` says so.
template <typename Put> bool Walk_Shape(const NMV_Program& p, Put put)
{
  if (!put(p.columns) || !put(p.n_constraints)) return false;
  for (int k = 0; k < p.n_constraints; ++k) {
    const NMV_Constraint& c = p.constraints[k];
    if (!put(c.type) || !put(c.dense ? 1 : 0) || !put(c.count)) return false;
    for (int e = c.first; e < c.first + c.count; ++e)
      if (!put(p.entry_column[e])) return false;
  }
  return true;
}

bool Same_Shape(const NMV_Program& p, const std::vector<int>& shape)
{
  size_t at = 0;
  return Walk_Shape(p, [&](int v) { return at < shape.size() && shape[at++] == v; }) && at == shape.size();
}

// The shape of the program a model now holds; none when it cannot be kept (no memory).
void Keep_Shape(const NMV_Program& p)
{
  kept_model.shape.clear();
  try {
    Walk_Shape(p, [](int v) {
      kept_model.shape.push_back(v);
      return true;
    });
  } catch (const std::bad_alloc&) {
    kept_model.shape.clear();
  }
}

// Brings a solved model back to what make_lp(0, columns) gives: every row and column deleted, the
// columns added again empty and the slack basis, so that nothing of one program is carried into
// one of another shape.
bool Reset_Model(_lprec* lp, int columns)
{
  if (!jointNMV_Solver.resize_lp(lp, 0, 0)) return false;
  for (int j = 0; j < columns; ++j)
    if (!jointNMV_Solver.add_columnex(lp, 0, nullptr, nullptr)) return false;
  jointNMV_Solver.default_basis(lp);
  return jointNMV_Solver.get_Ncolumns(lp) == columns;
}

// A new model of `columns` columns, unscaled unless it is a reference solve's; null when none can
// be made.
_lprec* Make_Model(int columns, bool reference)
{
  _lprec* lp = jointNMV_Solver.make_lp(0, columns);
  if (!lp) return nullptr;
  jointNMV_Solver.set_maxim(lp);
  jointNMV_Solver.set_verbose(lp, 1);
  if (!reference) jointNMV_Solver.set_scaling(lp, SCALE_NONE);
  return lp;
}

// The kept model reset for a program of `columns` columns, or a new one; null when none can be
// made. *reused tells which.
_lprec* Take_Model(int columns, bool reference, bool* reused)
{
  _lprec* lp = kept_model.lp;
  kept_model.lp = nullptr;
  kept_model.shape.clear();
  *reused = lp && Reset_Model(lp, columns);
  if (*reused) return lp;
  if (lp) jointNMV_Solver.delete_lp(lp);
  return Make_Model(columns, reference);
}

// A model that solved is kept for the next program with the shape of this one; one that failed
// in any way is deleted, as its state is not known, and so is every model of a reference solve.
void Give_Back_Model(const NMV_Program& p, _lprec* lp, int error)
{
  if (error != NMV_ERROR_NONE || p.reference) {
    jointNMV_Solver.delete_lp(lp);
    kept_model.shape.clear();
    return;
  }
  if (p.kept_shape) {
    kept_model.lp = lp;
    return;
  }
  kept_model.Release();
  kept_model.lp = lp;
  kept_model.calls = jointNMV_Solver;
  Keep_Shape(p);
  Note_Values(p, &kept_model.values);
}

// Puts the program into the kept model when it has the same shape, else builds it in the kept
// model reset or in a new one (always a new one for a reference solve); null when no model can be
// made (*error says why).
_lprec* Load_Program(NMV_Program& p, int* error)
{
  if (kept_model.lp && (p.reference || !Same_Calls(kept_model.calls, jointNMV_Solver)))
    kept_model.Release();
  *error = NMV_ERROR_NONE;
  if (kept_model.lp && Same_Shape(p, kept_model.shape)) {
    _lprec* lp = kept_model.lp;
    kept_model.lp = nullptr;
    p.kept_shape = true;
    if (!Set_Model_Values(p, lp, &kept_model.values)) *error = NMV_ERROR_BUILD;
    return lp;
  }
  bool reused = false;
  _lprec* lp = Take_Model(p.columns, p.reference, &reused);
  if (!lp) {
    *error = NMV_ERROR_MEMORY;
    return nullptr;
  }
  if (!Build_Model(p, lp)) *error = NMV_ERROR_BUILD;
  return lp;
}

// A force within a hair of a bound is the bound: the solver's path leaves its last bits, and the
// list prints the rows and flanges that reach their limit and those that carry nothing.
double Snap_To_Bounds(double x, double upper)
{
  const double hair = 1e-9 * std::fmax(std::fabs(upper), 1.0);
  if (std::fabs(x) <= hair) return 0.0;
  if (upper > 0.0 && std::fabs(x - upper) <= hair) return upper;
  return x;
}

void Snap_Solution(const NMV_Program& p, double* x)
{
  const jointNMV_Model_Record* m = p.model;
  for (int i = 0; i < m->n_tension; ++i) {
    if (p.col_t[i]) x[p.col_t[i]] = Snap_To_Bounds(x[p.col_t[i]], m->tension_rows[i].FR);
    if (p.col_v[i]) x[p.col_v[i]] = Snap_To_Bounds(x[p.col_v[i]], m->tension_rows[i].FvR);
  }
  for (int j = 0; j < m->n_compression; ++j)
    if (p.col_c[j]) x[p.col_c[j]] = Snap_To_Bounds(x[p.col_c[j]], m->compression_rows[j].FR);
}

// The constraints as a dense matrix, row k the coefficients of constraint k.
void Fill_Dense_Matrix(const NMV_Program& p)
{
  const int n = p.columns;
  std::memset(p.dense_matrix, 0, (size_t)p.n_constraints * n * sizeof(double));
  for (int k = 0; k < p.n_constraints; ++k) {
    const NMV_Constraint& c = p.constraints[k];
    for (int e = c.first; e < c.first + c.count; ++e)
      p.dense_matrix[(size_t)k * n + p.entry_column[e] - 1] += p.entry_value[e];
  }
}

// Solves a * y = b in place (b becomes y) for the n x n matrix a (row-major) by Gaussian
// elimination with partial pivoting; false when a is singular.
bool Solve_Dense(double* a, double* b, int n)
{
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(a[(size_t)r * n + col]) > std::fabs(a[(size_t)pivot * n + col])) pivot = r;
    if (!(std::fabs(a[(size_t)pivot * n + col]) > 1e-12)) return false;
    if (pivot != col) {
      for (int k = 0; k < n; ++k) std::swap(a[(size_t)col * n + k], a[(size_t)pivot * n + k]);
      std::swap(b[col], b[pivot]);
    }
    for (int r = col + 1; r < n; ++r) {
      const double f = a[(size_t)r * n + col] / a[(size_t)col * n + col];
      if (f == 0.0) continue;
      for (int k = col; k < n; ++k) a[(size_t)r * n + k] -= f * a[(size_t)col * n + k];
      b[r] -= f * b[col];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    double sum = b[r];
    for (int k = r + 1; k < n; ++k) sum -= a[(size_t)r * n + k] * b[k];
    b[r] = sum / a[(size_t)r * n + r];
  }
  return true;
}

// Whether the basis the solver ended in is optimal for the load factor alone (the scaled
// objective, without the tie cost): then the solution has the highest load factor, and of those
// distributions the least tie cost. The duals y of the rows solve B^T y = c_B (the row activity r
// of a row enters the basis as the column -e_k, at a cost of 0); a column at its lower bound may
// not gain (reduced cost c_j - y A_j at most 0), one at its upper bound may not gain by going down,
// and the activity of a row held at its limit may not gain by leaving it (y_k at least 0 at the
// limit of a <= row, at most 0 at that of a >= row).
bool Optimal_For_Load_Factor(const NMV_Program& p, _lprec* lp)
{
  const int m = p.n_constraints, n = p.columns;
  const double tolerance = 1e-10;
  if (!jointNMV_Solver.get_basis(lp, p.basis, TRUE)) return false;
  Fill_Dense_Matrix(p);
  std::memset(p.basis_matrix, 0, (size_t)m * m * sizeof(double));
  for (int k = 0; k < m; ++k) {
    const int v = std::abs(p.basis[1 + k]);
    if (v < 1 || v > m + n) return false;
    if (v <= m) {
      p.basis_matrix[(size_t)k * m + v - 1] = -1.0;
      p.duals[k] = 0.0;
    } else {
      for (int i = 0; i < m; ++i) p.basis_matrix[(size_t)k * m + i] = p.dense_matrix[(size_t)i * n + v - m - 1];
      p.duals[k] = p.lambda_objective[v - m];
    }
  }
  if (!Solve_Dense(p.basis_matrix, p.duals, m)) return false;
  for (int k = m + 1; k <= m + n; ++k) {
    const int v = std::abs(p.basis[k]);
    const bool lower = p.basis[k] < 0;
    if (v <= m) {
      const int type = p.constraints[v - 1].type;
      const double y = p.duals[v - 1];
      if ((type == LE && y < -tolerance) || (type == GE && y > tolerance)) return false;
    } else {
      const int j = v - m;
      double reduced = p.lambda_objective[j];
      for (int i = 0; i < m; ++i) reduced -= p.duals[i] * p.dense_matrix[(size_t)i * n + j - 1];
      if (lower ? reduced > tolerance : reduced < -tolerance) return false;
    }
  }
  return true;
}

// The answer in two solves, where the one solve's basis was not optimal for the load factor alone:
// the load factor's objective maximised, then the tie cost minimised under a further row that
// holds that objective at its optimum, from the first one's optimal basis. The row gives way by a
// relative 1e-9 of the optimum and 1e-11 of the sum of its terms: the solver's tolerances lie
// within it, where the terms cancel too. The row goes again, and the model is left as the program
// set it, with the basis the one solve ended in.
int Solve_In_Two_Steps(NMV_Program& p, _lprec* lp)
{
  if (!jointNMV_Solver.get_basis(lp, p.basis, TRUE) || !Set_Objective(lp, p.lambda_objective, p.columns))
    return NMV_ERROR_BUILD;
  int status = jointNMV_Solver.solve(lp);
  if (status != OPTIMAL) return Error_Of_Status(status);
  if (!jointNMV_Solver.get_variables(lp, p.row + 1)) return NMV_ERROR_BUILD;
  const double optimum = jointNMV_Solver.get_objective(lp);
  double terms = 0.0;
  for (int j = 1; j <= p.columns; ++j) terms += std::fabs(p.lambda_objective[j] * p.row[j]);
  const double bound = optimum - 1e-9 * std::fabs(optimum) - 1e-11 * terms;
  if (!jointNMV_Solver.add_constraint(lp, p.lambda_objective, GE, bound) ||
      !Set_Objective(lp, p.tie_objective, p.columns))
    return NMV_ERROR_BUILD;
  status = jointNMV_Solver.solve(lp);
  if (status != OPTIMAL) return Error_Of_Status(status);
  if (!jointNMV_Solver.get_variables(lp, p.row + 1) || !jointNMV_Solver.del_constraint(lp, p.n_constraints + 1) ||
      !Set_Objective(lp, p.solve_objective, p.columns) || !jointNMV_Solver.set_basis(lp, p.basis, TRUE))
    return NMV_ERROR_BUILD;
  return NMV_ERROR_NONE;
}

// One answer for the program: the distribution of the highest load factor that has the least tie
// cost. One solve finds it where its basis is optimal for the load factor alone, else two.
int Solve_Program(NMV_Program& p, _lprec* lp)
{
  const int status = jointNMV_Solver.solve(lp);
  if (status != OPTIMAL) return Error_Of_Status(status);
  Clear_Row(p);
  // the column values land at index 1.., as the columns are numbered
  if (!jointNMV_Solver.get_variables(lp, p.row + 1)) return NMV_ERROR_BUILD;
  if (Optimal_For_Load_Factor(p, lp)) return NMV_ERROR_NONE;
  ++two_step_solves;
  return Solve_In_Two_Steps(p, lp);
}

// The objective's value of a solution.
double Objective_Of(const NMV_Program& p, const double* x)
{
  double sum = 0.0;
  for (int j = 1; j <= p.columns; ++j) sum += p.objective[j] * x[j];
  return sum;
}

// Solves the built program in a model and reads it.
int Solve_In_Model(NMV_Program& p)
{
  int error = NMV_ERROR_NONE;
  p.kept_shape = false;
  _lprec* lp = Load_Program(p, &error);
  if (!lp) return error;
  if (error == NMV_ERROR_NONE) error = Solve_Program(p, lp);
  if (error == NMV_ERROR_NONE) {
    Snap_Solution(p, p.row);
    Store_Results(p, Objective_Of(p, p.row), p.row);
  }
  Give_Back_Model(p, lp, error);
  return error;
}

// What the solver's path may cause: a status of the solve itself, not of the model or memory.
bool Solve_Status_Error(int error)
{
  return error == NMV_ERROR_INFEASIBLE || error == NMV_ERROR_UNBOUNDED || error == NMV_ERROR_DEGENERATE ||
         error == NMV_ERROR_NUMERIC;
}

// Builds, solves and reads the program. A program that the kept, unscaled model does not solve
// is solved once more as the reference, in a model of its own with lp_solve's scaling from the
// slack basis: the warm start and the missing scaling may not cost a case its answer.
int Run_Program(NMV_Program& p)
{
  if (!Make_Program(p)) return NMV_ERROR_BUILD;
  p.reference = jointNMV_Reference_Solves;
  int error = Solve_In_Model(p);
  if (!Solve_Status_Error(error) || p.reference) return error;
  p.reference = true;
  return Solve_In_Model(p);
}

}  // namespace

void jointNMV_Release_Kept_Model() { kept_model.Release(); }

namespace {

// The whole part of a value in [0, 2^63), exactly, without a call into the maths library.
double Whole_Part(double x) { return double(static_cast<long long>(x)); }

// The binary mantissa in [0.5, 1) and the exponent of a positive normal value (frexp).
double Mantissa(double x, int* exponent)
{
  if (x < 2.2250738585072014e-308) return std::frexp(x, exponent);
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  *exponent = int((bits >> 52) & 0x7FF) - 1022;
  bits = (bits & ~(std::uint64_t(0x7FF) << 52)) | (std::uint64_t(1022) << 52);
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// x * 2^e, exact as ldexp where the power and the result are normal numbers.
double Scaled_By_Power_Of_Two(double x, int e)
{
  if (e < -1000 || e > 1000) return std::ldexp(x, e);
  const std::uint64_t bits = std::uint64_t(e + 1023) << 52;
  double power;
  std::memcpy(&power, &bits, sizeof power);
  return x * power;
}

}  // namespace

double jointNMV_Rounded_Value(double value, double precision)
{
  if (precision == 0.0) return value;
  const long long sign = value < 0.0 ? -1 : 1;
  value = std::fabs(value);
  if (value < precision) return 0.0;
  // From 2^52 on every value is whole (infinity too); NaN stays NaN.
  if (std::isnan(value)) return value;
  if (!(value < 4503599627370496.0) || value == Whole_Part(value)) return value * double(sign);
  const double shifted = value + precision;
  if (shifted - Whole_Part(shifted) < precision) return double(sign * static_cast<long long>(value + 0.5));
  // The binary mantissa lies in [0.5, 1), whose exponent of ten lp_solve takes as 0: the
  // precision applies to it unchanged.
  int exponent = 0;
  value = Mantissa(value, &exponent);
  const double steps = value / precision + 0.5;
  value = steps < 4503599627370496.0 ? Whole_Part(steps) : steps;
  value *= double(sign) * precision;
  return exponent != 0 ? Scaled_By_Power_Of_Two(value, exponent) : value;
}

double jointNMV_Stored_Coefficient(double value, double precision)
{
  const double rounded = jointNMV_Rounded_Value(value, precision);
  return std::fabs(rounded) > precision ? rounded : 0.0;
}

unsigned jointNMV_Two_Step_Solves() { return two_step_solves; }

int jointNMV_Solve(const jointNMV_Model_Record* model, jointNMV_Work_Record* work)
{
  if (!work) return 0;
  jointNMV_Reset_Work(work);
  if (!model || model->n_tension != work->n_tension || model->n_compression != work->n_compression ||
      model->n_tension_groups != work->n_tension_groups ||
      model->n_compression_groups != work->n_compression_groups) {
    work->error = NMV_ERROR_MODEL;
    return 0;
  }
  if (model->n_tension + model->n_compression <= 0) return 1;
  NMV_Program p{};
  p.model = model;
  p.work = work;
  Set_Forces_And_Options(p);
  if ((work->options & NMV_NO_NM) && (work->options & NMV_NO_V)) return 1;
  Set_Neutral_Axis(p);
  Activate_Rows(p);
  if ((work->options & NMV_NO_NM) && (work->options & NMV_NO_V)) return 1;
  Size_Program(p);
  if (!Allocate_Buffers(p)) {
    work->error = NMV_ERROR_MEMORY;
    return 0;
  }
  work->error = Run_Program(p);
  return work->error == NMV_ERROR_NONE ? 1 : 0;
}
